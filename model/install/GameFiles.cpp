/*
 * Derives one package request's file paths and shortcut name from its made-safe names, with
 * fallbacks so the package file and the shortcut never go without a name.
 */
#include "model/install/GameFiles.h"

#include "utility/file/SafeFileName.h"

namespace install {

GameFiles gameFiles(const std::wstring& installFolder, const PackageRequest& request) {
    using utility::ufile::safeFileName;
    std::wstring name = safeFileName(request.displayName);
    if (name.empty()) name = safeFileName(request.packageName);
    if (name.empty()) name = L"game";
    std::wstring iconName = safeFileName(request.packageName);

    GameFiles files;
    files.packageFile = installFolder + L"\\" + name + L".apk";
    files.tempFile = files.packageFile + L".tmp";
    // An unusable package name gives no icon path at all, rather than a bare ".ico" file in the
    // folder.
    files.iconFile = iconName.empty() ? std::wstring() : installFolder + L"\\" + iconName + L".ico";
    files.shortcutName = name;
    return files;
}

}  // namespace install
