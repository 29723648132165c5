/*
 * Splits path text by plain searches, with no file-system access.
 */
#include "utility/file/PathText.h"

namespace utility::ufile {

std::wstring fileNameOf(std::wstring_view path, bool keepExtension) {
    // A backslash takes priority: in "a/b\c/d" the last backslash wins, giving "c/d". A slash
    // counts only when no backslash occurs.
    size_t sep = path.rfind(L'\\');
    if (sep == std::wstring_view::npos) sep = path.rfind(L'/');
    if (sep == std::wstring_view::npos) return std::wstring();
    std::wstring_view name = path.substr(sep + 1);
    if (!keepExtension) {
        size_t dot = name.rfind(L'.');
        if (dot != std::wstring_view::npos) name = name.substr(0, dot);
    }
    return std::wstring(name);
}

std::wstring parentFolderOf(std::wstring_view path) {
    if (path.size() < 2) return std::wstring();
    // Example: "C:\a\b\" loses its trailing backslash and yields "C:\a\".
    if (path.back() == L'\\' || path.back() == L'/') path.remove_suffix(1);
    size_t sep = path.rfind(L'\\');
    if (sep == std::wstring_view::npos) sep = path.rfind(L'/');
    if (sep == std::wstring_view::npos) return std::wstring();
    return std::wstring(path.substr(0, sep + 1));
}

}  // namespace utility::ufile
