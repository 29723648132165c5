/*
 * Reads the language table file from the program's folder into a LocalTableFile and hands it, with
 * the skin reader, to loadLanguageTableFrom.
 */
#include <windows.h>

#include "model/LanguageTable.h"
#include "utility/file/FileOps.h"
#include "utility/handle/UniqueHandle.h"

namespace {

LocalTableFile readBesideProgram(const std::wstring& name) {
    LocalTableFile file;
    utility::UniqueFileHandle handle(::CreateFileW((utility::ufile::moduleFolder() + name).c_str(), GENERIC_READ,
                                                   FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                                   nullptr));
    // Any failure to open, not only absence, leaves the state Missing, which lets the skin's copy
    // be used.
    if (!handle) return file;
    file.state = LocalTableFile::Unusable;
    LARGE_INTEGER size;
    // An empty file or one over 4 MiB stays Unusable, the same limit loadLanguageTableFrom checks.
    if (!::GetFileSizeEx(handle.get(), &size) || size.QuadPart <= 0 || size.QuadPart > 4 * 1024 * 1024) return file;
    file.bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    if (!::ReadFile(handle.get(), &file.bytes[0], static_cast<DWORD>(file.bytes.size()), &read, nullptr) ||
        read != file.bytes.size()) {
        // A short or failed read keeps no partial bytes.
        file.bytes.clear();
        return file;
    }
    file.state = LocalTableFile::Read;
    return file;
}

}  // namespace

bool loadLanguageTable(const std::wstring& name, std::wstring_view languageCode, const SkinFileReader& readSkin) {
    return loadLanguageTableFrom(readBesideProgram(name), name, readSkin, languageCode);
}
