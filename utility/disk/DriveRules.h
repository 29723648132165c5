#pragma once
// The disk survey's rules over facts already gathered: rating and choosing a drive, and
// checking a typed install path. Platform-free; the Win32 survey in DiskSurvey.h feeds them.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace helper::disk {

// What the survey learnt about one drive; a failed query leaves its "known" flag false.
struct DriveFacts {
    bool freeKnown = false;
    double freeMiB = 0;
    bool fileSystemKnown = false;
    std::wstring fileSystem;
    bool solidState = false;
};

// Free space known and a file system that is "FAT32", "NTFS" or could not be read.
bool isUsableDrive(const DriveFacts& facts);
// Free MiB, or 0 when unknown or when the file system is known and neither "FAT32" nor "NTFS".
double usableFreeMiBOf(const DriveFacts& facts);
// usableFreeMiBOf, times 1000 for a solid-state drive with more than 17408 MiB free (whole MiB).
double ratingOf(const DriveFacts& facts);
// Index of the strictly highest rating, the earlier one on ties (a lone 0 still wins);
// ratings.size() when the list is empty.
size_t bestRatingIndex(const std::vector<double>& ratings);

// Lower case, "/" to "\", no doubled, leading or trailing backslashes.
std::wstring normalizePath(const std::wstring& path);
// Any of / : * ? " < > |
bool hasInvalidPathChar(const std::wstring& text);
// Tells whether the drive of root ("c:\" or "c:" and the rest) reports space free to the caller.
using FreeSpaceQuery = std::function<bool(const std::wstring& root)>;
// A drive with free space and a non-empty folder path without forbidden characters.
bool isValidInstallPath(const std::wstring& path, const FreeSpaceQuery& hasFreeSpace);

}  // namespace helper::disk
