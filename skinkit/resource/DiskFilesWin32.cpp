/*
 * Win32 disk access for skin files: reads a whole file into a vector with one ReadFile call, and
 * tests whether a path names anything at all.
 */
#include "skinkit/resource/SkinFiles.h"

#include "utility/handle/UniqueHandle.h"

#include <windows.h>

namespace SkinKit {

bool readDiskFile(const std::wstring& path, std::vector<uint8_t>& out) {
    utility::UniqueFileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    LARGE_INTEGER size{};
    // A zero-length file fails here too, and the size cap keeps the DWORD cast below from
    // truncating, since kMaxDiskFile is far under 4 GiB.
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0 || size.QuadPart > kMaxDiskFile) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
        read != bytes.size()) {
        return false;
    }
    // out is assigned only on success, so a failed read leaves the caller's vector as it was.
    out = std::move(bytes);
    return true;
}

bool diskPathExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace SkinKit
