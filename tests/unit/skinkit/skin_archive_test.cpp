/*
 * Checks how an embedded 7z archive is unpacked into a SkinArchive store and how skin files are
 * then looked up, first in an optional folder on disk and then in the store. The first three tests
 * unpack the fixture byte arrays into a fresh local store and check which names resolve. The
 * folder tests instead share the process-wide SkinArchive::instance(), filled once per suite, and
 * point the skin folder at a temporary directory that each test creates and removes. TearDown
 * resets the skin folder to empty so no later test reads from a deleted directory.
 */
#include "skinkit/resource/SkinArchive.h"
#include "skinkit/resource/SkinFiles.h"

#include "skin_archives.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using SkinKit::SkinArchive;

namespace {

constexpr int kCrcError = 3;  // the decoder's SZ_ERROR_CRC

// Copies the bytes unchanged into a narrow string, so file contents can be compared with text
// literals and printed by gtest on failure.
std::string text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(SkinArchive, UnpacksEveryFileWithSlashNamesAndLeavesOutFoldersAndEmptyFiles) {
    SkinArchive store;
    ASSERT_EQ(SkinKit::unpackSevenZip(kGoodArchive, sizeof kGoodArchive, store), 0);
    // The count equals the number of listed names exactly, so together with the loop below it
    // proves nothing else is stored, such as the folder entry or the empty file.
    EXPECT_EQ(store.fileCount(), std::size(kArchiveOrder));
    for (const wchar_t* name : kArchiveOrder) EXPECT_NE(store.find(name), nullptr) << name;
    EXPECT_EQ(store.find(L"empty.txt"), nullptr);
    EXPECT_EQ(store.find(L"common"), nullptr);

    const auto* layout = store.find(L"mainframe.xml");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(text(*layout).substr(0, 5), "<?xml");
    // Backslashes find the slash entry; letter case must match exactly.
    EXPECT_EQ(store.find(L"common\\shadow_bottom.png"), store.find(L"common/shadow_bottom.png"));
    EXPECT_NE(store.find(L"common\\shadow_bottom.png"), nullptr);
    EXPECT_EQ(store.find(L"Common/shadow_bottom.png"), nullptr);
    EXPECT_EQ(store.find(L"MAINFRAME.XML"), nullptr);
}

TEST(SkinArchive, BadCrcInTheMiddleKeepsTheFilesBeforeIt) {
    SkinArchive store;
    EXPECT_EQ(SkinKit::unpackSevenZip(kBadCrcArchive, sizeof kBadCrcArchive, store), kCrcError);
    const int count = static_cast<int>(std::size(kArchiveOrder));
    // The damaged entry must be neither first nor last, so the loop checks both files kept before
    // it and files dropped after it.
    ASSERT_GT(kBadCrcIndex, 0);
    ASSERT_LT(kBadCrcIndex, count - 1);
    for (int i = 0; i < count; ++i) {
        // Entry i is present exactly when it comes before the damaged one; if kBadCrcIndex were 2,
        // entries 0 and 1 would be found and every later one missing.
        EXPECT_EQ(store.find(kArchiveOrder[i]) != nullptr, i < kBadCrcIndex) << i;
    }
}

TEST(SkinArchive, BrokenInputLeavesTheStoreEmptyOrPartial) {
    std::vector<uint8_t> bytes(kGoodArchive, kGoodArchive + sizeof kGoodArchive);
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
    };
    // Keeps only the first half of the bytes, cutting off the archive's tail.
    std::vector<uint8_t> truncated(bytes.begin(), bytes.begin() + bytes.size() / 2);
    std::vector<uint8_t> badSignature = bytes;
    // Overwrites the first signature byte so the input is no longer recognised as a 7z archive.
    badSignature[0] = 'X';
    std::vector<uint8_t> flipped = bytes;
    flipped[40] ^= 0x55;  // inside the packed stream
    const Case cases[] = {{"empty", {}}, {"truncated", truncated}, {"signature", badSignature},
                          {"packed data", flipped}, {"text", {'h', 'e', 'l', 'l', 'o'}}};
    for (const Case& c : cases) {
        SkinArchive store;
        EXPECT_NE(SkinKit::unpackSevenZip(c.data.data(), c.data.size(), store), 0) << c.what;
        // Fewer than all files is the only promise, since a failure may still leave earlier
        // entries stored, as the bad-CRC test shows.
        EXPECT_LT(store.fileCount(), std::size(kArchiveOrder)) << c.what;
    }
}

class SkinFolderTest : public ::testing::Test {
protected:
    // Runs once for the suite, filling the shared instance that readSkinFile falls back to in
    // every test of this fixture.
    static void SetUpTestSuite() {
        SkinKit::unpackSevenZip(kGoodArchive, sizeof kGoodArchive, SkinArchive::instance());
    }
    void SetUp() override {
        // The random seed keeps the path fixed within one run; the common subfolder is created so
        // files can be written under it.
        folder_ = std::filesystem::temp_directory_path() /
                  ("skinkit_override_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(folder_ / "common");
    }
    void TearDown() override {
        SkinKit::setSkinFolder(L"");
        std::error_code ignored;
        // The error_code overload makes a failed removal silent instead of throwing out of
        // TearDown.
        std::filesystem::remove_all(folder_, ignored);
    }
    void write(const std::filesystem::path& relative, const std::string& content) {
        // Binary mode writes the content byte for byte; an empty string leaves a zero-length file,
        // which readSkinFile passes over in favour of the archive.
        std::ofstream(folder_ / relative, std::ios::binary) << content;
    }
    std::filesystem::path folder_;
};

TEST_F(SkinFolderTest, FolderFilesWinOverTheArchiveExceptEmptyOnes) {
    write("mainframe.xml", "<Window/>");
    write("scrollbar.xml", "");
    write("common/Button_States.png", "disk");
    SkinKit::setSkinFolder(folder_.wstring());
    ASSERT_FALSE(SkinKit::skinFolder().empty());
    // The stored folder ends in a backslash even though the path passed in has no trailing
    // separator.
    EXPECT_EQ(SkinKit::skinFolder().back(), L'\\');

    EXPECT_EQ(text(SkinKit::readSkinFile(L"mainframe.xml")), "<Window/>");
    // The scrollbar.xml on disk is empty, so the archive's copy is returned instead.
    EXPECT_EQ(text(SkinKit::readSkinFile(L"scrollbar.xml")), text(*SkinArchive::instance().find(L"scrollbar.xml")));
    // A name that is not in the folder falls through to the archive.
    EXPECT_EQ(SkinKit::readSkinFile(L"nine.png"), *SkinArchive::instance().find(L"nine.png"));
    // A name that differs from the archive entry only by case is found on disk.
    EXPECT_EQ(text(SkinKit::readSkinFile(L"common\\Button_States.png")), "disk");
    EXPECT_TRUE(SkinKit::readSkinFile(L"missing.png").empty());
#ifdef _WIN32
    // A name with a drive is read from disk as given, skin folder or not.
    EXPECT_EQ(text(SkinKit::readSkinFile((folder_ / "mainframe.xml").wstring())), "<Window/>");
#endif
}

TEST_F(SkinFolderTest, WithoutAFolderOnlyTheArchiveIsAsked) {
    SkinKit::setSkinFolder((folder_ / "does-not-exist").wstring());
    // A folder that does not exist is rejected, leaving the skin folder empty.
    EXPECT_TRUE(SkinKit::skinFolder().empty());
    EXPECT_FALSE(SkinKit::readSkinFile(L"common\\shadow_bottom.png").empty());
    // With no disk folder only the archive is searched, where case must match, so the capitalised
    // name finds nothing.
    EXPECT_TRUE(SkinKit::readSkinFile(L"Common/shadow_bottom.png").empty());
    EXPECT_TRUE(SkinKit::readSkinFile(L"").empty());
}

}  // namespace
