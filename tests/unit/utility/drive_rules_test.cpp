// Rating and choosing drives, and checking typed install paths: the rules over surveyed facts.
#include <gtest/gtest.h>

#include "utility/disk/DriveRules.h"
#include "utility/text/Utf.h"

using namespace helper::disk;

namespace {
DriveFacts drive(double freeMiB, const wchar_t* fileSystem, bool solidState) {
    DriveFacts facts;
    facts.freeKnown = true;
    facts.freeMiB = freeMiB;
    facts.fileSystemKnown = fileSystem != nullptr;
    facts.fileSystem = fileSystem ? fileSystem : L"";
    facts.solidState = solidState;
    return facts;
}
}  // namespace

TEST(DriveRules, RatingTable) {
    struct Case {
        DriveFacts facts;
        double rating;
        double usable;
    } cases[] = {
        {drive(50000, L"NTFS", false), 50000, 50000},
        {drive(20000, L"NTFS", true), 20000000, 20000},
        {drive(17408, L"NTFS", true), 17408, 17408},          // the bonus needs more than 17408
        {drive(17408.9, L"NTFS", true), 17408.9, 17408.9},    // whole MiB decide
        {drive(17409, L"FAT32", true), 17409000, 17409},
        {drive(30000, L"exFAT", true), 0, 0},
        {drive(30000, L"ntfs", false), 0, 0},                 // names are exact
        {drive(30000, nullptr, false), 30000, 30000},         // an unreadable name counts as usable
        {DriveFacts{}, 0, 0},                                 // free space unknown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utility::toUtf8(c.facts.fileSystem) + " " + std::to_string(c.facts.freeMiB));
        EXPECT_DOUBLE_EQ(ratingOf(c.facts), c.rating);
        EXPECT_DOUBLE_EQ(usableFreeMiBOf(c.facts), c.usable);
        EXPECT_EQ(isUsableDrive(c.facts), c.facts.freeKnown && c.rating > 0);
    }
}

TEST(DriveRules, BestDriveIsTheStrictlyHighestAndTheEarlierOnTies) {
    // A solid-state D: with 20 GiB wins over a hard disk C: with 500 GiB.
    EXPECT_EQ(bestRatingIndex({ratingOf(drive(512000, L"NTFS", false)), ratingOf(drive(20480, L"NTFS", true))}), 1u);
    EXPECT_EQ(bestRatingIndex({ratingOf(drive(50000, L"NTFS", false)), ratingOf(drive(20000, L"NTFS", true))}), 1u);
    EXPECT_EQ(bestRatingIndex({700, 700}), 0u);
    // An exFAT drive rates 0, loses to any NTFS drive with space, but is chosen when alone.
    EXPECT_EQ(bestRatingIndex({ratingOf(drive(90000, L"exFAT", false)), ratingOf(drive(1, L"NTFS", false))}), 1u);
    EXPECT_EQ(bestRatingIndex({ratingOf(drive(90000, L"exFAT", false))}), 0u);
    EXPECT_EQ(bestRatingIndex({}), 0u);
}

TEST(DriveRules, NormalizePath) {
    EXPECT_EQ(normalizePath(L"D:/Games//Apps/"), L"d:\\games\\apps");
    EXPECT_EQ(normalizePath(L"\\\\\\Server\\\\\\x\\\\\\"), L"server\\x");
    EXPECT_EQ(normalizePath(L"C:\\"), L"c:");
    EXPECT_EQ(normalizePath(L"///"), L"");
    EXPECT_EQ(normalizePath(L""), L"");
}

TEST(DriveRules, InstallPathCases) {
    // Drives c: and e: have free space; d: exists but is full; others do not exist.
    std::vector<std::wstring> asked;
    FreeSpaceQuery hasFreeSpace = [&](const std::wstring& root) {
        asked.push_back(root);
        return root == L"c:\\" || root == L"e:\\";
    };
    struct Case {
        const wchar_t* path;
        bool valid;
    } cases[] = {
        {L"C:\\a", true},
        {L"  C:/Games//Korvel/  ", true},
        {L"E:\\Program Files\\Korvel", true},
        {L"C:\\", false},                      // normalised to "c:"
        {L"C:\\Program Files\\ \\x", false},   // an empty component
        {L"C:\\a?b", false},
        {L"C:\\a\\b:c", false},
        {L"C:\\a<b>", false},
        {L"D:\\a", false},                     // no free space
        {L"Q:\\a", false},                     // no such drive
        {L"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utility::toUtf8(c.path));
        EXPECT_EQ(isValidInstallPath(c.path, hasFreeSpace), c.valid);
    }
    EXPECT_EQ(asked.front(), L"c:\\");
    EXPECT_TRUE(hasInvalidPathChar(L"a|b"));
    EXPECT_TRUE(hasInvalidPathChar(L"\""));
    EXPECT_FALSE(hasInvalidPathChar(L"a b\\c.d"));
}
