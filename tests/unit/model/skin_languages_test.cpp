// The program's own language loading over the real skin, read from the packed archive the way
// the program reads it: the table in every language, and (Win32) every region's string bundle.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "model/LanguageCodes.h"
#include "model/LanguageTable.h"
#include "skinkit/resource/SkinArchive.h"
#include "skinkit/resource/SkinFiles.h"
#include "utility/text/Utf.h"
#ifdef _WIN32
#include "model/ConfigImp.h"
#include "model/DownloaderModel.h"
#endif

namespace {

// The nineteen locales each parse of the table is checked against.
const wchar_t* const kLocales[] = {L"zh_CN", L"zh_TW", L"en_US", L"ko_KR", L"vi_VN", L"th_TH", L"in_ID",
                                   L"ja_JP", L"ru_RU", L"pt_PT", L"es_ES", L"ar_IL", L"tr_TR", L"fr_FR",
                                   L"de_DE", L"it_IT", L"fa_IR", L"ms_MY", L"uk_UA"};

// Adapts SkinKit::readSkinFile to the reader shape the language loaders take; an empty result is
// reported as a failed read.
bool readFromSkin(const std::wstring& name, std::string& bytes) {
    std::vector<uint8_t> data = SkinKit::readSkinFile(name);
    if (data.empty()) return false;
    bytes.assign(data.begin(), data.end());
    return true;
}

class SkinLanguages : public ::testing::Test {
protected:
    // Unpacks the archive at KORVEL_SKIN_ARCHIVE once for the whole suite into the SkinArchive
    // singleton that readSkinFile serves from; the unpack returns 0 on success.
    static void SetUpTestSuite() {
        std::ifstream in(KORVEL_SKIN_ARCHIVE, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes.empty()) << KORVEL_SKIN_ARCHIVE;
        ASSERT_EQ(SkinKit::unpackSevenZip(bytes.data(), bytes.size(), SkinKit::SkinArchive::instance()), 0);
    }
    // The language table is shared state, so each test clears it on the way out and later tests
    // start without its texts.
    void TearDown() override { clearLanguageTable(); }
};

}  // namespace

// Every locale must yield all 62 keys, each with a non-empty text; the zh_CN table is kept to
// check the fallback below.
TEST_F(SkinLanguages, TheTableLoadsEveryKeyInEveryLanguage) {
    std::map<std::wstring, std::wstring> chinese;
    for (const wchar_t* locale : kLocales) {
        SCOPED_TRACE(utility::toUtf8(locale));
        std::string bytes;
        ASSERT_TRUE(readFromSkin(L"multi_language.tsv", bytes));
        auto table = parseLanguageTable(bytes, locale);
        EXPECT_EQ(table.size(), 62u);
        for (const auto& entry : table) EXPECT_FALSE(entry.second.empty()) << utility::toUtf8(entry.first);
        if (std::wstring(locale) == L"zh_CN") chinese = table;
    }
    // The whole load through the skin lookup, as start-up does it.
    ASSERT_TRUE(loadLanguageTableFrom({}, L"multi_language.tsv", readFromSkin, L"en_US"));
    EXPECT_EQ(findText(L"Title_wndTitle"), std::wstring(L"Korvel Installer"));
    EXPECT_EQ(textOf("MsgBox_xp"),
              L"This version is not compatible with current Windows system\\r\\nPlease update to versions higher "
              L"than Win 7 and reinstall");
    // A display language without a column (Hindi) shows the first language's texts.
    clearLanguageTable();
    ASSERT_TRUE(loadLanguageTableFrom({}, L"multi_language.tsv", readFromSkin, localeOfLanguageId(0x0439)));
    EXPECT_EQ(findText(L"Title_wndTitle"), chinese[L"Title_wndTitle"]);
}

#ifdef _WIN32
// Each region gets a fresh model. A single read shows the region's bundle parsed on the first
// attempt, and the language file name is built as "language\downloader_" + region + ".xml".
TEST_F(SkinLanguages, EveryRegionsBundleLoadsThroughTheLanguageChange) {
    const wchar_t* const regions[] = {L"ar", L"cn", L"de", L"en", L"es", L"fa", L"fr", L"id",
                                      L"jp", L"kr", L"pt", L"ru", L"th", L"tr", L"tw", L"vn"};
    for (const wchar_t* region : regions) {
        SCOPED_TRACE(utility::toUtf8(region));
        DownloaderModel::destroyInstance();
        DownloaderModel& model = *DownloaderModel::instance();
        int reads = 0;
        model.changeLanguage(localeOfRegion(region), [&reads](const std::wstring& name, std::string& bytes) {
            ++reads;
            return readFromSkin(name, bytes);
        });
        EXPECT_EQ(reads, 1);
        EXPECT_EQ(ConfigImp::instance().getLanguageFile(), std::wstring(L"language\\downloader_") + region + L".xml");
        EXPECT_TRUE(model.bundleText(L"facebook"));
        EXPECT_TRUE(model.bundleText(L"Title_wndTitle"));
    }
    // Restores the model and the "tw" region that the other suites expect.
    DownloaderModel::destroyInstance();
    ConfigImp::instance().setRegion(L"tw");
}
#endif
