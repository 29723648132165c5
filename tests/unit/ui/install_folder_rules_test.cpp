// The start page's install path: the folder a choice becomes, its tidying, and the advice.
#include <gtest/gtest.h>

#include "ui/InstallFolderRules.h"
#include "utility/disk/DriveRules.h"
#include "utility/text/AsciiText.h"

using namespace installfolder;

namespace {

const BrandNames kVariant9{L"Korvel\\Korvel9\\", L"Korvel9\\", L"Korvel"};

bool isDriveRoot(const std::wstring& path) { return path.size() == 3 && path[1] == L':' && path[2] == L'\\'; }

// Drives C: and D: exist and have space; any other drive cannot be read.
bool isValid(const std::wstring& path) {
    return helper::disk::isValidInstallPath(path, [](const std::wstring& root) {
        const std::wstring drive = utility::lowerAscii(root.substr(0, 2));
        return drive == L"c:" || drive == L"d:";
    });
}

}  // namespace

TEST(InstallFolderRules, ChosenPathBecomesTheEmulatorsFolder) {
    const struct {
        const wchar_t* chosen;
        const wchar_t* folder;
    } cases[] = {
        {L"D:\\", L"D:\\Korvel\\Korvel9\\"},                 // a drive root
        {L"D:", L"D:\\Korvel\\Korvel9\\"},                   // the closing backslash makes it a root
        {L"D:\\Games\\", L"D:\\Games\\Korvel\\Korvel9\\"},   // an unrelated folder
        {L"D:\\Games", L"D:\\Games\\Korvel\\Korvel9\\"},
        {L"D:\\Games\\Korvel9\\", L"D:\\Games\\Korvel9\\"},  // names the product already
        {L"D:\\zqplayer", L"D:\\zqplayer\\"},                // the emulator's own folder name
        {L"D:\\Nimbara\\", L"D:\\Nimbara\\Korvel9\\"},       // the maker's folder itself
        {L"D:\\NIMBARA", L"D:\\NIMBARA\\Korvel9\\"},
        // Another "nimbara" earlier: the first occurrence decides, so not the maker's folder.
        {L"D:\\nimbara\\Nimbara\\", L"D:\\nimbara\\Nimbara\\Korvel\\Korvel9\\"},
        {L"D:\\a//b", L"D:\\a\\b\\Korvel\\Korvel9\\"},       // valid, so tidied
        {L"D:\\\\x\\\\y", L"D:\\x\\y\\Korvel\\Korvel9\\"},
        {L"E:\\X\\", L"E:\\X\\Korvel\\Korvel9\\"},           // no such drive: kept untidied
        {L"D:\\a?b", L"D:\\a?b\\Korvel\\Korvel9\\"},         // forbidden character: kept
        {L"korvel\\x\\", L"korvel\\x\\Korvel\\Korvel9\\"},   // case-sensitive product search
        {L"", L"Korvel\\Korvel9\\"},                         // nothing chosen: a relative, invalid folder
    };
    for (const auto& c : cases) {
        EXPECT_EQ(deriveInstallFolder(c.chosen, kVariant9, isDriveRoot, isValid), c.folder) << c.chosen;
    }
    EXPECT_FALSE(isValid(L"Korvel\\Korvel9\\"));
}

TEST(InstallFolderRules, TidyingSeparatorsAndBlanks) {
    const struct {
        const wchar_t* path;
        const wchar_t* tidy;
    } cases[] = {
        {L"D:/a//b", L"D:\\a\\b\\"},
        {L"  D:\\a  ", L"D:\\a\\"},
        {L"\tD:\\a", L"\tD:\\a\\"},  // only U+0020 counts as a blank
        {L"D:\\\\\\a", L"D:\\\\a\\"},  // three in a row: the scan resumes after the first pair
        {L"D:\\a\\", L"D:\\a\\"},
        {L"   ", L""},
        {L"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(tidyInstallPath(c.path), c.tidy) << c.path;
}

TEST(InstallFolderRules, AdviceForAChosenPath) {
    const std::wstring proposal = L"D:\\Korvel\\Korvel9\\";
    const struct {
        const char* name;
        bool advise;
        const wchar_t* path;
        const wchar_t* defaultFolder;
        const wchar_t* previous;
        bool bestIsSolidState;
        bool pathIsSolidState;
        double freeMiB;
        Advice advice;
        const wchar_t* chosenDrive;
        const wchar_t* targetDrive;
        const wchar_t* targetFolder;
    } cases[] = {
        {"same drive, even with little space", true, L"D:\\x\\", proposal.c_str(), L"", true, false, 10,
         Advice::SameDrive, L"D", L"", L""},
        {"lower-case letter counts as another drive", true, L"d:\\x\\", proposal.c_str(), L"", false, false, 10,
         Advice::FreeSpace, L"d", L"D", proposal.c_str()},
        {"hard disk while the proposal is solid-state", true, L"E:\\X\\", proposal.c_str(), L"", true, false,
         90000, Advice::SolidState, L"E", L"D", proposal.c_str()},
        {"no solid-state advice the second time", false, L"E:\\X\\", proposal.c_str(), L"", true, false, 90000,
         Advice::None, L"E", L"", L""},
        {"second time with little space", false, L"E:\\X\\", proposal.c_str(), L"", true, false, 17407.9,
         Advice::FreeSpace, L"E", L"D", proposal.c_str()},
        {"another solid-state drive with room", true, L"E:\\X\\", proposal.c_str(), L"", true, true, 17408,
         Advice::None, L"E", L"", L""},
        {"earlier installation: back to the previous folder", true, L"E:\\X\\", L"", L"F:\\Emu\\", true, false, 0,
         Advice::FreeSpace, L"E", L"F", L"F:\\Emu\\"},
        {"a proposal without drive is never the same drive", true, L"Ko\\x", L"Ko", L"", false, false, 20000,
         Advice::None, L"K", L"", L""},
    };
    for (const auto& c : cases) {
        int solidStateAsked = 0, freeAsked = 0;
        AdviceFacts facts;
        facts.advise = c.advise;
        facts.path = c.path;
        facts.defaultFolder = c.defaultFolder;
        facts.previousFolder = c.previous;
        facts.bestDriveIsSolidState = c.bestIsSolidState;
        facts.pathIsSolidState = [&] { ++solidStateAsked; return c.pathIsSolidState; };
        facts.usableFreeMiB = [&] { ++freeAsked; return c.freeMiB; };
        const AdviceResult result = adviseOn(facts);
        EXPECT_EQ(result.advice, c.advice) << c.name;
        EXPECT_EQ(result.chosenDrive, c.chosenDrive) << c.name;
        EXPECT_EQ(result.targetDrive, c.targetDrive) << c.name;
        EXPECT_EQ(result.targetFolder, c.targetFolder) << c.name;
        // The drive is asked only when the answer matters.
        if (c.advice == Advice::SameDrive) EXPECT_EQ(solidStateAsked + freeAsked, 0) << c.name;
        if (c.advice == Advice::SolidState) EXPECT_EQ(freeAsked, 0) << c.name;
    }
}

TEST(InstallFolderRules, PlaceholdersTakeDriveLettersInOrder) {
    EXPECT_EQ(fillPlaceholders(L"HDD (Disk %s) ... SSD (Disk %s)?", {L"E", L"D"}), L"HDD (Disk E) ... SSD (Disk D)?");
    EXPECT_EQ(fillPlaceholders(L"use %s, not %s", {L"F"}), L"use F, not ");
    EXPECT_EQ(fillPlaceholders(L"100% sure", {}), L"100% sure");
    EXPECT_EQ(fillPlaceholders(std::wstring(300, L'x') + L"%s", {L"E"}).size(), 255u);
}
