/*
 * Reads theme colours from an ini file's "setting" section with GetPrivateProfileStringW.
 */
#include "skinkit/theme/Theme.h"

#include "skinkit/resource/SkinFiles.h"

#include <windows.h>

namespace SkinKit {

void loadThemeColors(const std::wstring& iniPath) {
    if (!diskPathExists(iniPath)) return;
    loadThemeColors([&](const wchar_t* key) {
        wchar_t buffer[1024] = {};
        // The empty default makes a missing key read as empty, which loadThemeColors replaces with
        // that key's fallback.
        GetPrivateProfileStringW(L"setting", key, L"", buffer, 1024, iniPath.c_str());
        return std::wstring(buffer);
    });
}

}  // namespace SkinKit
