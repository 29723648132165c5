/*
 * Finds the installation folder from the InstallDir value under the current user's registry. For
 * the tw and kr regions, when the variant is neither V4 nor V64, the older regional keys are tried
 * first, then the configuration's key. If neither gives a value, a brand folder on the drive
 * chosen by the disk survey is used.
 */
#include "model/InstallPath.h"

#include <windows.h>

#include "model/ConfigImp.h"
#include "model/DownloaderModel.h"
#include "utility/disk/DiskSurvey.h"
#include "utility/handle/UniqueHandle.h"
#include "utility/log/Log.h"

std::wstring readInstallDir(const std::wstring& key) {
    utility::UniqueRegKey handle;
    if (::RegCreateKeyW(HKEY_CURRENT_USER, key.c_str(), handle.put()) != ERROR_SUCCESS) return std::wstring();
    constexpr DWORD kUnits = 1024;
    wchar_t buffer[kUnits] = {};
    // RegQueryValueExW takes the size in bytes, so the 1024 wide units are offered as 2048 bytes.
    DWORD size = sizeof buffer;
    if (::RegQueryValueExW(handle.get(), L"InstallDir", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size) !=
        ERROR_SUCCESS)
        return std::wstring();
    // A value that fills the buffer without its terminating NUL does not fit.
    size_t length = wcsnlen(buffer, kUnits);
    if (length == kUnits) return std::wstring();
    return std::wstring(buffer, length);
}

void DownloaderModel::_calcInstallPath() {
    LOG_TAG("DownloaderModel::_calcInstallPath");
    ConfigImp& config = ConfigImp::instance();
    const Variant variant = config.variant();
    const std::wstring region = config.region();
    // Earlier regional editions of the emulator kept their folder under keys of their own.
    if (variant != Variant::V4 && variant != Variant::V64) {
        if (region == L"tw")
            installDir_ = readInstallDir(L"Software\\Merrow\\zqplayer-tw");
        else if (region == L"kr")
            installDir_ = readInstallDir(L"Software\\Merrow\\zqplayer-kr");
    }
    // Also reached when an older regional key was read but held no value.
    if (installDir_.empty()) installDir_ = readInstallDir(config.getRegKey());
    writeLog(kLogTag, __LINE__, L"read from reg: path is %s", installDir_.c_str());
    // An earlier installation's folder is kept exactly as stored.
    if (!installDir_.empty()) return;
    std::wstring root = helper::disk::bestDriveRoot(bestDriveIsSolidState_);
    // Only this fall-back sets defaultInstallDir_; a folder taken from the registry leaves it
    // untouched.
    defaultInstallDir_ = root + config.getBrandFolder();
    installDir_ = defaultInstallDir_;
    writeLog(kLogTag, __LINE__, L"get install path from MaxFreeSpace: %s",
             installDir_.c_str());
}
