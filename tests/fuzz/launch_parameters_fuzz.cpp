// The launch parameters on any text: the program's path as a campaign link saved it, cut into
// its file-name parameters, and the command line cut into its pairs. The input is UTF-8; its
// first byte chooses whether the text is a whole path (the file name is taken from it) or the
// file name itself. Aborts when a result breaks what the parsers promise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/LaunchParameters.h"
#include "utility/file/PathText.h"
#include "utility/text/AsciiText.h"
#include "utility/text/Utf.h"

namespace {

void check(bool promise) {
    if (!promise) std::abort();
}

bool contains(std::wstring_view text, std::wstring_view part) { return text.find(part) != std::wstring_view::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::wstring text = utility::fromUtf8(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

    const std::wstring name = (data[0] & 1) ? utility::ufile::fileNameOf(text, false) : text;
    const FileNameParameters file = parseFileNameParameters(name);
    const size_t pieces = splitText(name, L"_").size();
    check(file.present == (pieces >= 4));
    if (file.present) {
        // Every value is one piece of the name (the Google id several, joined again), so none is
        // longer than the name, and none but the Google id holds the separator.
        for (const std::wstring* value : {&file.type, &file.language, &file.openId, &file.package, &file.googleId})
            check(value->size() <= name.size());
        for (const std::wstring* value : {&file.type, &file.language, &file.openId, &file.package})
            check(!contains(*value, L"_"));
    } else {
        check(file.type.empty() && file.language.empty() && file.openId.empty() && file.package.empty() &&
              file.googleId.empty());
    }

    for (const auto& [key, value] : parseCommandLine(text)) {
        check(!key.empty() && key == utility::lowerAscii(key));
        check(key.front() != L' ' && key.back() != L' ' && !contains(key, L"=") && !contains(key, L"|"));
        check(!contains(value, L"|"));
        check(value.empty() || (value.front() != L' ' && value.back() != L' '));
    }
    return 0;
}
