/*
 * Exercises the start-up path that unpacks a skin archive from the test executable's resources
 * into the shared store and then hands a language file name to a loader. It also checks the
 * program-folder path and the colors.ini theme override. The first test installs a capturing
 * loader that records the file name and the store size at the moment of the call, which shows the
 * archive is unpacked before the language table is loaded. The theme test resets the colour table
 * before and after, because that table is process-wide.
 */
#include "skinkit/resource/SkinArchive.h"
#include "skinkit/resource/SkinFiles.h"
#include "skinkit/resource/SkinResources.h"
#include "skinkit/theme/Theme.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(SkinResources, StartUpUnpacksTheEmbeddedArchiveThenLoadsTheLanguageTable) {
    std::wstring languageFile;
    size_t filesWhenLoaded = 0;
    SkinKit::setLanguageTableLoader([&](const std::wstring& name) {
        languageFile = name;
        filesWhenLoaded = SkinKit::SkinArchive::instance().fileCount();
    });
    SkinKit::setInstance(GetModuleHandleW(nullptr));
    // The folder does not exist, so it is rejected and files can come only from the unpacked
    // archive.
    SkinKit::setSkinFolder(SkinKit::instancePath() + L"skin");  // no such folder next to the test
    SkinKit::loadSkinArchive(129, L"multi_language.tsv");

    EXPECT_EQ(languageFile, L"multi_language.tsv");
    // More than five files were already stored when the loader ran, so unpacking finished before
    // the language table was asked for.
    EXPECT_GT(filesWhenLoaded, 5u);
    EXPECT_TRUE(SkinKit::skinFolder().empty());
    std::vector<uint8_t> layout = SkinKit::readSkinFile(L"mainframe.xml");
    ASSERT_FALSE(layout.empty());
    EXPECT_EQ(std::string(layout.begin(), layout.begin() + 5), "<?xml");
    EXPECT_FALSE(SkinKit::readSkinFile(L"language\\downloader_en.xml").empty());
    EXPECT_GE(SkinKit::osMajorVersion(), 5);

    // A missing resource leaves the store as it was and still loads the language table.
    languageFile.clear();
    size_t before = SkinKit::SkinArchive::instance().fileCount();
    SkinKit::loadSkinArchive(130, L"other.tsv");
    EXPECT_EQ(languageFile, L"other.tsv");
    EXPECT_EQ(SkinKit::SkinArchive::instance().fileCount(), before);
}

TEST(SkinResources, InstancePathIsTheProgramFolder) {
    SkinKit::setInstance(GetModuleHandleW(nullptr));
    wchar_t module[MAX_PATH];
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    std::wstring path = SkinKit::instancePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), L'\\');
    // rfind with position 0 only matches at the start, so this checks that the module's full path
    // begins with the returned folder.
    EXPECT_EQ(std::wstring(module).rfind(path, 0), 0u);
}

TEST(Theme, ColorsIniIsReadWhenPresent) {
    auto folder = std::filesystem::temp_directory_path() / "skinkit_theme_test";
    std::filesystem::create_directories(folder);
    std::wstring ini = (folder / "colors.ini").wstring();
    SkinKit::resetThemeColors();
    SkinKit::loadThemeColors(ini);  // no file: the built-in table stays
    EXPECT_EQ(SkinKit::themeColor(4), 0xFFF5F5F5u);

    std::ofstream(folder / "colors.ini") << "[setting]\r\ncontent=FF102030\r\ntoolbar=\r\n";
    // The file sets content and leaves toolbar with no value, so only some entries change.
    SkinKit::loadThemeColors(ini);
    EXPECT_EQ(SkinKit::themeColor(4), 0xFF102030u);
    EXPECT_EQ(SkinKit::themeColor(0), 0xFF06061Fu);
    EXPECT_EQ(SkinKit::themeColor(3), 0xFF06061Fu);
    SkinKit::resetThemeColors();
    std::filesystem::remove_all(folder);
}

}  // namespace
