/*
 * Judges gathered DriveFacts: whether a drive is usable, how it rates, and which rating is best.
 * It also checks a typed install path after normalizing it. The functions keep no state, and the
 * free-space test comes in as a callback, so the rules run without touching the system.
 */
#include "utility/disk/DriveRules.h"

#include "utility/text/AsciiText.h"

namespace helper::disk {

namespace {

// The rating a solid-state drive needs to exceed for its bonus.
constexpr long long kSolidStateBonusMiB = 17408;

std::wstring trimSpaces(const std::wstring& text) { return std::wstring(utility::trimmed(text, L" ")); }

}  // namespace

bool isUsableDrive(const DriveFacts& facts) {
    if (!facts.freeKnown) return false;
    // A file system that cannot be read counts as usable.
    return !facts.fileSystemKnown || facts.fileSystem == L"FAT32" || facts.fileSystem == L"NTFS";
}

double usableFreeMiBOf(const DriveFacts& facts) { return isUsableDrive(facts) ? facts.freeMiB : 0; }

double ratingOf(const DriveFacts& facts) {
    double rating = usableFreeMiBOf(facts);
    // The cast truncates to whole MiB before the comparison, so 17408.9 MiB gets no bonus. A
    // solid-state drive with 20000 MiB free rates 20,000,000.
    if (rating > 0 && facts.solidState && static_cast<long long>(rating) > kSolidStateBonusMiB) rating *= 1000;
    return rating;
}

size_t bestRatingIndex(const std::vector<double>& ratings) {
    size_t best = ratings.size();
    double bestRating = -1;
    for (size_t i = 0; i < ratings.size(); ++i) {
        if (ratings[i] > bestRating) {
            bestRating = ratings[i];
            best = i;
        }
    }
    return best;
}

std::wstring normalizePath(const std::wstring& path) {
    std::wstring p = utility::lowerAscii(path);
    for (wchar_t& c : p)
        if (c == L'/') c = L'\\';
    // Each match removes one backslash and the search resumes at the same index, so a run of three
    // backslashes shrinks to two and then to one.
    for (size_t at = p.find(L"\\\\"); at != std::wstring::npos; at = p.find(L"\\\\", at)) p.erase(at, 1);
    size_t first = p.find_first_not_of(L'\\');
    if (first == std::wstring::npos) return std::wstring();
    // Leading and trailing backslashes are cut; a path made only of backslashes becomes empty.
    return p.substr(first, p.find_last_not_of(L'\\') - first + 1);
}

bool hasInvalidPathChar(const std::wstring& text) { return text.find_first_of(L"/:*?\"<>|") != std::wstring::npos; }

bool isValidInstallPath(const std::wstring& path, const FreeSpaceQuery& hasFreeSpace) {
    // Example: "D:/Games//App" becomes "d:\games\app". Its root "d:\" is asked for free space, and
    // "games\app" is then checked.
    const std::wstring p = trimSpaces(normalizePath(path));
    if (p.size() < 3) return false;
    if (!hasFreeSpace || !hasFreeSpace(p.substr(0, 3))) return false;
    std::wstring rest = trimSpaces(p.substr(3));
    // The drive's colon lies in the first three characters, so only the rest is checked for
    // forbidden characters.
    if (hasInvalidPathChar(rest)) return false;
    for (size_t sep = rest.find(L'\\'); sep != std::wstring::npos; sep = rest.find(L'\\')) {
        if (trimSpaces(rest.substr(0, sep)).empty()) return false;
        rest = rest.substr(sep + 1);
    }
    return true;
}

}  // namespace helper::disk
