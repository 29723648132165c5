#pragma once
// The start page's rules for a chosen install path: the folder it becomes, how it is tidied,
// and which advice the choice deserves. Platform-free; the window feeds the system's answers
// (drive roots, validity, solid-state and free-space facts) in as plain values or functions.
#include <functional>
#include <string>
#include <vector>

namespace installfolder {

// The product's folder names, from the configuration.
struct BrandNames {
    std::wstring brandFolder;  // maker and variant folder, "Korvel\Korvel9\"
    std::wstring folderName;   // the variant folder alone, "Korvel9\"
    std::wstring productName;  // "Korvel"
};

using PathQuery = std::function<bool(const std::wstring& path)>;

// The folder a chosen path becomes: a closing backslash; a drive root gets the brand folder;
// the maker's own folder ("...\nimbara\", the first occurrence, any case) gets the variant
// folder; a path naming neither the product nor "zqplayer" after its first character gets the
// brand folder. A valid result is tidied; an invalid one is kept as it is.
std::wstring deriveInstallFolder(const std::wstring& path, const BrandNames& names, const PathQuery& isRoot,
                                 const PathQuery& isValid);

// "/" to "\", each "\\" pair to one (the scan resumes after the pair), blanks (U+0020 only) cut
// at both ends, a closing backslash unless empty.
std::wstring tidyInstallPath(const std::wstring& path);

// The advice a path chosen on the start page deserves.
enum class Advice {
    None,        // enough space: nothing to say
    SameDrive,   // on the proposed folder's drive (first two characters, exact case)
    SolidState,  // a hard disk chosen while the proposal lies on a solid-state drive
    FreeSpace,   // less than 17408 MiB usable
};

struct AdviceFacts {
    bool advise = true;                 // false: the solid-state advice is skipped
    std::wstring path;                  // the chosen path
    std::wstring defaultFolder;         // the proposal, empty after an earlier installation
    std::wstring previousFolder;        // the install folder before this choice
    bool bestDriveIsSolidState = false;
    std::function<bool()> pathIsSolidState;  // asked only when it matters
    std::function<double()> usableFreeMiB;   // asked only when it matters
};

struct AdviceResult {
    Advice advice = Advice::None;
    // For the texts and the "move it" action: the drive letters and the folder offered instead.
    std::wstring chosenDrive;  // first character of the path
    std::wstring targetDrive;  // first character of the folder offered
    std::wstring targetFolder;
};

constexpr double kAdviceFreeMiB = 17408.0;
constexpr double kInstallFreeMiB = 1024.0;

AdviceResult adviseOn(const AdviceFacts& facts);

// text with each "%s" replaced by the next of values in order (a missing value: empty), cut to
// capacity - 1 units as the fixed buffers of the boxes cut it.
std::wstring fillPlaceholders(const std::wstring& text, const std::vector<std::wstring>& values,
                              size_t capacity = 256);

}  // namespace installfolder
