#pragma once
// The local fixed drives as the system reports them, and desktop shortcuts. Every failed query
// gives a neutral value (not hot-plug, not solid-state, 0 MiB, rating 0) and logs nothing.
// Stateless; any thread (createShortcut needs COM on the calling thread).
#include <windows.h>

#include <string>
#include <vector>

#include "utility/disk/DriveRules.h"

namespace helper::disk {

// Roots ("C:\") of the fixed, non-hot-plug drives, in the system's order.
std::vector<std::wstring> fixedDrives();
// drive: a root or the letter and colon. A device that cannot be asked counts as not hot-plug;
// one that does not answer counts as hot-plug.
bool isHotplugDrive(const std::wstring& drive);
// drive: the letter and colon ("C:"). TRIM enabled.
bool isSolidState(const std::wstring& drive);
// Free MiB for the caller on the drive of path (its first three characters); 0 when unknown.
double freeMiB(const std::wstring& path);
// freeMiB, but 0 on a file system other than "FAT32" or "NTFS".
double usableFreeMiB(const std::wstring& path);
// The drive's rating for a large installation; solidState receives the TRIM answer.
double driveRating(const std::wstring& root, bool& solidState);
// The best rated fixed drive (earlier on ties), or empty with solidState untouched.
std::wstring bestDriveRoot(bool& solidState);
// isValidInstallPath over the system's free-space answer.
bool isValidInstallPath(const std::wstring& path);
// Saves desktop\name.lnk (replacing one of that name); failures are logged, not returned.
void createShortcut(const std::wstring& name, const std::wstring& iconPath, const std::wstring& workingFolder,
                    const std::wstring& target, const std::wstring& arguments);

}  // namespace helper::disk
