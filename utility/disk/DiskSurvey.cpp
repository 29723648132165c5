/*
 * Asks Win32 about local drives and passes the answers to the platform-free rules in DriveRules.
 * factsOf gathers free space and file system, and driveRating adds the TRIM answer only for a
 * usable drive. bestDriveRoot rates every drive from fixedDrives and picks one with
 * bestRatingIndex. Device queries open the volume through openVolume, whose handle owner closes it
 * at scope end. createShortcut is separate: it builds a shell link through COM and saves it on the
 * desktop.
 */
#include "utility/disk/DiskSurvey.h"

#include <shlobj.h>
#include <shobjidl.h>
#include <winioctl.h>

#include "utility/handle/ComOwners.h"
#include "utility/log/Log.h"

namespace helper::disk {

namespace {

utility::UniqueFileHandle openVolume(const std::wstring& drive) {
    // Only the first two characters are kept, so "C:\" and "C:" both become the device path
    // \\.\C:.
    std::wstring device = L"\\\\.\\" + drive.substr(0, 2);
    return utility::UniqueFileHandle(::CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE,
                                                   FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                                   nullptr));
}

// Free space and file system of the drive of path; the solid-state test is the caller's.
DriveFacts factsOf(const std::wstring& path) {
    DriveFacts facts;
    // The first three characters give the root; for example, "D:\games" becomes "D:\".
    const std::wstring root = path.substr(0, 3);
    ULARGE_INTEGER available;
    if (::GetDiskFreeSpaceExW(root.c_str(), &available, nullptr, nullptr)) {
        facts.freeKnown = true;
        facts.freeMiB = static_cast<double>(available.QuadPart) / 1048576.0;
    }
    // The length passed matches the array. The volume name and serial number are not requested.
    wchar_t fileSystem[1024] = {};
    if (::GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, nullptr, nullptr, fileSystem, 1024)) {
        facts.fileSystemKnown = true;
        facts.fileSystem = fileSystem;
    }
    return facts;
}

}  // namespace

std::vector<std::wstring> fixedDrives() {
    std::vector<std::wstring> drives;
    // The first call, made with no buffer, returns the length needed including the final
    // terminator. The zero-filled extra element keeps the list double-terminated.
    DWORD length = ::GetLogicalDriveStringsW(0, nullptr);
    if (length == 0) return drives;
    std::vector<wchar_t> buffer(length + 1, L'\0');
    DWORD written = ::GetLogicalDriveStringsW(length, buffer.data());
    // A result larger than the buffer means the drive set grew between the two calls, and the list
    // is given up rather than read in part.
    if (written == 0 || written > length) return drives;
    // The buffer holds null-terminated roots such as "C:\" followed by an empty string, and each
    // step jumps over one root and its terminator.
    for (const wchar_t* root = buffer.data(); *root; root += wcslen(root) + 1) {
        if (::GetDriveTypeW(root) != DRIVE_FIXED) continue;
        // A drive whose type is fixed but whose device reports removable media or hot-plug is
        // dropped too.
        if (isHotplugDrive(root)) continue;
        drives.emplace_back(root);
    }
    return drives;
}

bool isHotplugDrive(const std::wstring& drive) {
    utility::UniqueFileHandle volume = openVolume(drive);
    if (!volume) return false;
    STORAGE_HOTPLUG_INFO info = {};
    DWORD returned = 0;
    if (!::DeviceIoControl(volume.get(), IOCTL_STORAGE_GET_HOTPLUG_INFO, nullptr, 0, &info, sizeof info, &returned,
                           nullptr))
        return true;
    return info.MediaRemovable != 0 || info.DeviceHotplug != 0;
}

bool isSolidState(const std::wstring& drive) {
    utility::UniqueFileHandle volume = openVolume(drive);
    if (!volume) return false;
    STORAGE_PROPERTY_QUERY query = {};
    query.PropertyId = static_cast<STORAGE_PROPERTY_ID>(8);  // StorageDeviceTrimProperty
    query.QueryType = PropertyStandardQuery;
    struct {
        DWORD Version;
        DWORD Size;
        BOOLEAN TrimEnabled;
    } trim = {};
    DWORD returned = 0;
    if (!::DeviceIoControl(volume.get(), IOCTL_STORAGE_QUERY_PROPERTY, &query, 12, &trim, 12, &returned, nullptr))
        return false;
    return trim.TrimEnabled == 1;
}

double freeMiB(const std::wstring& path) {
    ULARGE_INTEGER available;
    // This uses the same root rule as factsOf but has no file-system check, so a drive with any
    // file system reports its space here.
    if (!::GetDiskFreeSpaceExW(path.substr(0, 3).c_str(), &available, nullptr, nullptr)) return 0;
    return static_cast<double>(available.QuadPart) / 1048576.0;
}

double usableFreeMiB(const std::wstring& path) { return usableFreeMiBOf(factsOf(path)); }

// solidState is reset before any query, so the caller always gets a defined value.
// facts.solidState is also set because ratingOf reads it.
double driveRating(const std::wstring& root, bool& solidState) {
    DriveFacts facts = factsOf(root);
    solidState = false;
    // Only a usable drive is asked about TRIM (it opens the device).
    if (isUsableDrive(facts)) solidState = facts.solidState = isSolidState(root.substr(0, 2));
    return ratingOf(facts);
}

// ratings and solid stay index-parallel to drives. With no drives, bestRatingIndex returns
// drives.size(), which the check below turns into an empty root.
std::wstring bestDriveRoot(bool& solidState) {
    std::vector<std::wstring> drives = fixedDrives();
    std::vector<double> ratings;
    std::vector<bool> solid;
    for (const std::wstring& root : drives) {
        bool ssd = false;
        ratings.push_back(driveRating(root, ssd));
        solid.push_back(ssd);
    }
    size_t best = bestRatingIndex(ratings);
    if (best >= drives.size()) return std::wstring();
    solidState = solid[best];
    return drives[best];
}

bool isValidInstallPath(const std::wstring& path) {
    // The lambda receives the first three characters of the normalized path, for example "d:\"
    // from "D:/Games/App". It answers true only when the call succeeds and reports a nonzero
    // number of bytes free to the caller.
    return isValidInstallPath(path, [](const std::wstring& root) {
        ULARGE_INTEGER available;
        return ::GetDiskFreeSpaceExW(root.c_str(), &available, nullptr, nullptr) == TRUE && available.QuadPart != 0;
    });
}

void createShortcut(const std::wstring& name, const std::wstring& iconPath, const std::wstring& workingFolder,
                    const std::wstring& target, const std::wstring& arguments) {
    LOG_TAG("helper::disk::createShortcut");
    utility::UniqueCoTaskMem<ITEMIDLIST> desktopId;
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOPDIRECTORY, desktopId.put()))) {
        writeLog(kLogTag, __LINE__, L"install 1 of create shortcut failed!");
        return;
    }
    wchar_t desktop[MAX_PATH] = {};
    const BOOL gotPath = ::SHGetPathFromIDListW(desktopId.get(), desktop);
    desktopId.reset();
    if (!gotPath) {
        writeLog(kLogTag, __LINE__, L"install 2 of create shortcut failed!");
        return;
    }
    utility::UniqueCom<IShellLinkW> link;
    // COM must be initialized on the calling thread; otherwise this step fails and its message is
    // logged.
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(link.put())))) {
        writeLog(kLogTag, __LINE__, L"install 3 of create shortcut failed!");
        return;
    }
    utility::UniqueCom<IPersistFile> file;
    if (FAILED(link.get()->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.put())))) {
        writeLog(kLogTag, __LINE__, L"install 4 of create shortcut failed!");
        return;
    }
    link.get()->SetWorkingDirectory(workingFolder.c_str());
    link.get()->SetPath(target.c_str());
    if (!arguments.empty()) link.get()->SetArguments(arguments.c_str());
    link.get()->SetIconLocation(iconPath.c_str(), 0);
    // The link is written to desktop\name.lnk. TRUE makes the saved file the link's current file.
    file.get()->Save((std::wstring(desktop) + L"\\" + name + L".lnk").c_str(), TRUE);
}

}  // namespace helper::disk
