/*
 * Pure string rules behind the start page's path choice. deriveInstallFolder turns a chosen path
 * into the install folder and tidies it with tidyInstallPath; adviseOn picks one piece of advice
 * from the facts the window gathers; fillPlaceholders builds the advice texts. The system is
 * reached only through the functions passed in, so every rule runs on plain strings.
 */
#include "ui/InstallFolderRules.h"

#include "utility/text/AsciiText.h"

namespace installfolder {

namespace {

// The first occurrence of needle after the path's first character (one at 0 counts as none).
bool occursAfterStart(const std::wstring& text, const std::wstring& needle) {
    const size_t at = text.find(needle);
    // A match at index 0 is ignored.
    return at != std::wstring::npos && at > 0;
}

std::wstring firstCharacter(const std::wstring& text) { return text.substr(0, 1); }

}  // namespace

std::wstring deriveInstallFolder(const std::wstring& path, const BrandNames& names, const PathQuery& isRoot,
                                 const PathQuery& isValid) {
    std::wstring folder = path;
    if (!folder.empty() && folder.back() != L'\\') folder += L'\\';

    const std::wstring lowered = utility::lowerAscii(folder);
    // Example: in "D:\Games\Nimbara\" the match is at 9, and 9 + 7 + 1 equals the size 17, so only
    // the variant folder is appended.
    const size_t maker = lowered.find(L"nimbara");
    if (isRoot(folder)) {
        folder += names.brandFolder;
    } else if (maker != std::wstring::npos && maker + 7 + 1 == folder.size()) {
        // The maker's folder itself: only the variant's folder goes below it.
        folder += names.folderName;
    } else if (!occursAfterStart(folder, names.productName) && !occursAfterStart(folder, L"zqplayer")) {
        folder += names.brandFolder;
    }
    if (isValid(folder)) folder = tidyInstallPath(folder);
    return folder;
}

std::wstring tidyInstallPath(const std::wstring& path) {
    std::wstring text = path;
    for (wchar_t& c : text) {
        if (c == L'/') c = L'\\';
    }
    // Resuming two past the replaced pair skips the backslash left behind, so four in a row become
    // three: "a\\\\b" gives "a\\\b".
    for (size_t at = text.find(L"\\\\"); at != std::wstring::npos; at = text.find(L"\\\\", at + 2)) {
        text.replace(at, 2, L"\\");
    }
    const size_t first = text.find_first_not_of(L' ');
    // An all-blank path gives an empty result, with no backslash added.
    if (first == std::wstring::npos) return std::wstring();
    text = text.substr(first, text.find_last_not_of(L' ') - first + 1);
    if (text.back() != L'\\') text += L'\\';
    return text;
}

AdviceResult adviseOn(const AdviceFacts& facts) {
    AdviceResult result;
    result.chosenDrive = firstCharacter(facts.path);
    const std::wstring& proposal = facts.defaultFolder;
    // The drive comparison is exact, so "d:" does not match "D:". It runs before the advise flag
    // is read, so SameDrive wins even when advice is off.
    if (proposal.size() >= 3 && facts.path.compare(0, 2, proposal, 0, 2) == 0 && facts.path.size() >= 2) {
        result.advice = Advice::SameDrive;
        return result;
    }
    if (facts.advise && facts.bestDriveIsSolidState && !proposal.empty() &&
        !(facts.pathIsSolidState && facts.pathIsSolidState())) {
        result.advice = Advice::SolidState;
        result.targetFolder = proposal;
        result.targetDrive = firstCharacter(proposal);
        return result;
    }
    // A missing query counts as zero free space. Example: 10000 MiB is below 17408, so the
    // proposal, or else the previous folder, is offered.
    const double freeMiB = facts.usableFreeMiB ? facts.usableFreeMiB() : 0.0;
    if (freeMiB < kAdviceFreeMiB) {
        result.advice = Advice::FreeSpace;
        result.targetFolder = proposal.empty() ? facts.previousFolder : proposal;
        result.targetDrive = firstCharacter(result.targetFolder);
    }
    return result;
}

std::wstring fillPlaceholders(const std::wstring& text, const std::vector<std::wstring>& values, size_t capacity) {
    std::wstring out;
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A "%" not followed by "s" is copied as is; a "%s" with no value left is dropped.
        if (text[i] == L'%' && i + 1 < text.size() && text[i + 1] == L's') {
            if (next < values.size()) out += values[next];
            ++next;
            ++i;
        } else {
            out += text[i];
        }
    }
    // With the default 256 the text keeps at most 255 units; a capacity of 0 cuts nothing.
    if (capacity > 0 && out.size() > capacity - 1) out.resize(capacity - 1);
    return out;
}

}  // namespace installfolder
