// The language table parser on any bytes, for a locale named by the first byte.
#include "model/LanguageTable.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const wchar_t* const kCodes[] = {L"en_US", L"zh_TW", L"ar_SA", L"", L"xx"};
    auto table = parseLanguageTable(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1),
                                    kCodes[data[0] % 5]);
    size_t total = 0;
    for (const auto& [key, text] : table) total += key.size() + text.size();
    return total == size_t(-1);
}
