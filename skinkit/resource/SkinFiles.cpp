/*
 * Resolves a skin file name to bytes, trying disk (an absolute path or the skin folder) before the
 * unpacked archive.
 */
#include "skinkit/resource/SkinFiles.h"

#include "skinkit/resource/SkinArchive.h"

namespace SkinKit {

namespace {
std::wstring& folderSetting() {
    static std::wstring folder;
    return folder;
}
}  // namespace

void setSkinFolder(const std::wstring& path) {
    std::wstring& folder = folderSetting();
    if (path.empty() || !diskPathExists(path)) {
        folder.clear();
        return;
    }
    folder = path;
    // E.g. "D:\skin" becomes "D:\skin\", so readSkinFile can append a relative name directly.
    if (folder.back() != L'\\' && folder.back() != L'/') folder.push_back(L'\\');
}

const std::wstring& skinFolder() { return folderSetting(); }

std::vector<uint8_t> readSkinFile(std::wstring_view name) {
    std::vector<uint8_t> bytes;
    if (name.empty()) return bytes;
    // A second character ':' counts as absolute; a failed disk read still falls through to the
    // archive under the same name.
    if (name.size() > 1 && name[1] == L':') {
        if (readDiskFile(std::wstring(name), bytes)) return bytes;
    } else if (!skinFolder().empty()) {
        if (readDiskFile(skinFolder() + std::wstring(name), bytes)) return bytes;
    }
    if (const auto* stored = SkinArchive::instance().find(name)) bytes = *stored;
    return bytes;
}

}  // namespace SkinKit
