// Regions and locales, the display-language rule and the language table.
#include <gtest/gtest.h>

#include "model/LanguageCodes.h"
#include "model/LanguageTable.h"
#include "utility/text/Utf.h"

TEST(LanguageCodes, RegionsAndLocalesMapBothWays) {
    EXPECT_EQ(localeOfRegion(L"kr"), L"ko_KR");
    EXPECT_EQ(localeOfRegion(L"id"), L"in_ID");
    EXPECT_EQ(localeOfRegion(L"in"), L"hi_IN");
    EXPECT_EQ(localeOfRegion(L"KR"), L"en_US");
    EXPECT_EQ(localeOfRegion(L"xx"), L"en_US");
    EXPECT_EQ(regionOfLocale(L"ja_JP"), L"jp");
    EXPECT_EQ(regionOfLocale(L"uk_UA"), L"ua");
    EXPECT_EQ(regionOfLocale(L"nl_NL"), L"en");
    EXPECT_EQ(regionOfLocale(L""), L"en");
}

TEST(LanguageCodes, DisplayLanguageCases) {
    struct Case {
        uint16_t languageId;
        const wchar_t* locale;
        const wchar_t* region;
    } cases[] = {
        {0x0407, L"de_DE", L"de"},  // German
        {0x0804, L"zh_TW", L"tw"},  // Chinese (Simplified) too
        {0x0404, L"zh_TW", L"tw"},
        {0x0413, L"en_US", L"en"},  // Dutch has no column
        {0x0439, L"hi_IN", L"in"},
        {0x0421, L"in_ID", L"id"},
        {0x0C0A, L"es_ES", L"es"},
        {0x0416, L"pt_PT", L"pt"},  // Brazilian Portuguese: the primary language decides
        {0x0000, L"en_US", L"en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languageId);
        EXPECT_EQ(localeOfLanguageId(c.languageId), c.locale);
        EXPECT_EQ(regionOfLocale(localeOfLanguageId(c.languageId)), c.region);
    }
}

namespace {

const char kTable[] =
    "Code\tlanguage_code\tzh_CN\tzh_TW\ten_US\tde_DE\r\n"
    "Language\tlanguage_name\t\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87\tx\tEnglish\tDeutsch\r\n"
    "Label\tTitle_wndTitle\tcn-title\ttw-title\tKorvel Installer\tKorvel-Installationsprogramm\r\n"
    "Label\tMsgBox_xp\tcn\ttw\tLine one\\r\\nLine two\r\n"  // no German cell: skipped for de_DE
    "\r\n\r\n\t\tLabel\tsure\tcn-sure\ttw-sure\tSure\tOK\n"       // blank lines and leading TABs
    "Label\tempty\t\t\t\tleer";                                 // last line without line end

std::map<std::wstring, std::wstring> parse(const std::string& data, const wchar_t* code) {
    return parseLanguageTable(data, code);
}

}  // namespace

TEST(LanguageTable, PicksTheColumnOfTheCurrentLanguage) {
    auto en = parse(kTable, L"en_US");
    EXPECT_EQ(en.size(), 4u);
    EXPECT_EQ(en[L"Title_wndTitle"], L"Korvel Installer");
    // Backslash sequences stay as written.
    EXPECT_EQ(en[L"MsgBox_xp"], L"Line one\\r\\nLine two");
    EXPECT_EQ(en[L"sure"], L"Sure");
    EXPECT_EQ(en[L"empty"], L"");

    auto de = parse(kTable, L"de_DE");
    EXPECT_EQ(de.count(L"MsgBox_xp"), 0u);
    EXPECT_EQ(de[L"Title_wndTitle"], L"Korvel-Installationsprogramm");
    EXPECT_EQ(de[L"empty"], L"leer");

    // A locale without a column takes the first language's.
    auto hi = parse(kTable, L"hi_IN");
    EXPECT_EQ(hi[L"Title_wndTitle"], L"cn-title");
    EXPECT_EQ(hi[L"sure"], L"cn-sure");
}

TEST(LanguageTable, BrokenHeadersLoadNothing) {
    const char* const broken[] = {
        "Code\tlanguage_code\ten_US\r\nLanguage\tname\tEnglish\r\nLabel\tsure\tSure\r\n",  // not language_name
        "Code\tlanguage_code\ten_US\r\nLanguage\r\nLabel\tsure\tSure\r\n",                   // one cell in line 2
        "Code\r\nLanguage\tlanguage_name\tEnglish\r\nLabel\tsure\tSure\r\n",                 // one cell in line 1
        "Code\tlanguage_code\ten_US\r\n",                                                      // no line 2
        "",
    };
    for (const char* data : broken) {
        SCOPED_TRACE(data);
        EXPECT_TRUE(parse(data, L"en_US").empty());
    }
}

TEST(LanguageTable, CellsThatDoNotFitAndNulBytes) {
    std::string table = "Code\tlanguage_code\ten_US\r\nLanguage\tlanguage_name\tEnglish\r\n";
    table += "Label\tlong\t" + std::string(511, 'x') + "\r\n";
    table += "Label\ttoolong\t" + std::string(512, 'x') + "\r\n";
    // A NUL inside a line ends neither the line nor the table; one where a line begins ends it.
    table += std::string("Label\tinner\tone\0two\r\n", 21);
    table += "Label\tlast\tseen\r\n";
    table += std::string("\0Label\tafter\tnul\r\n", 18);
    auto en = parseLanguageTable(table, L"en_US");
    EXPECT_EQ(en[L"long"].size(), 511u);
    EXPECT_EQ(en[L"toolong"], L"");  // 512 units and the NUL do not fit the cell buffer
    EXPECT_EQ(en[L"inner"], std::wstring(L"one\0two", 7));
    EXPECT_EQ(en[L"last"], L"seen");
    EXPECT_EQ(en.count(L"after"), 0u);
    // After line separators the NUL still stands where a line begins.
    auto cut = parseLanguageTable(std::string("Code\tlanguage_code\ten_US\r\nLanguage\tlanguage_name\tEnglish\r\n"
                                              "Label\tsure\tSure\r\n\t\r\n\0Label\tno\tNo\r\n", 92),
                                  L"en_US");
    EXPECT_EQ(cut.size(), 1u);
}

TEST(LanguageTable, LocaleCodesNeverSelectTheKindOrKeyColumn) {
    // The header's first cell does not fit its buffer and reads as empty; an empty locale code
    // must not pick it, or a one-cell row would be looked up by a key it does not have.
    std::string table = std::string(600, 'c') + "\tlanguage_code\ten_US\r\nLanguage\tlanguage_name\tEnglish\r\n"
                        "Label\r\nLabel\tsure\tSure\r\n";
    for (const wchar_t* code : {L"", L"language_code", L"en_US"}) {
        SCOPED_TRACE(utility::toUtf8(code));
        auto parsed = parseLanguageTable(table, code);
        ASSERT_EQ(parsed.size(), 1u);  // the one-cell row has no key
        EXPECT_EQ(parsed[L"sure"], L"Sure");
    }
}

TEST(LanguageTable, BesideTheProgramFirstThenTheSkin) {
    const std::string skinTable = kTable;
    int skinReads = 0;
    SkinFileReader skin = [&](const std::wstring& name, std::string& bytes) {
        ++skinReads;
        EXPECT_EQ(name, L"multi_language.tsv");
        bytes = skinTable;
        return true;
    };

    // An empty (or oversized, or short-read) file beside the program: nothing, and no skin.
    clearLanguageTable();
    EXPECT_FALSE(loadLanguageTableFrom({LocalTableFile::Unusable, ""}, L"multi_language.tsv", skin, L"en_US"));
    EXPECT_EQ(skinReads, 0);
    EXPECT_FALSE(findText(L"sure"));
    EXPECT_FALSE(loadLanguageTableFrom({LocalTableFile::Read, std::string(4 * 1024 * 1024 + 1, 'x')},
                                       L"multi_language.tsv", skin, L"en_US"));
    EXPECT_EQ(skinReads, 0);

    // A missing file: the skin's copy.
    EXPECT_TRUE(loadLanguageTableFrom({}, L"multi_language.tsv", skin, L"en_US"));
    EXPECT_EQ(skinReads, 1);
    EXPECT_EQ(findText(L"sure"), std::wstring(L"Sure"));

    // A readable file beside the program wins over the skin.
    clearLanguageTable();
    std::string local = "Code\tlanguage_code\ten_US\r\nLanguage\tlanguage_name\tEnglish\r\nLabel\tsure\tLocal\r\n";
    EXPECT_TRUE(loadLanguageTableFrom({LocalTableFile::Read, local}, L"multi_language.tsv", skin, L"en_US"));
    EXPECT_EQ(skinReads, 1);
    EXPECT_EQ(findText(L"sure"), std::wstring(L"Local"));

    // A skin copy of 10 bytes or less is not parsed.
    clearLanguageTable();
    SkinFileReader tiny = [](const std::wstring&, std::string& bytes) { bytes = "Code\tx\r\n"; return true; };
    EXPECT_FALSE(loadLanguageTableFrom({}, L"multi_language.tsv", tiny, L"en_US"));
    clearLanguageTable();
}

TEST(LanguageTable, TextOfAMissingKeyIsTheKeyAndIsStored) {
    clearLanguageTable();
    EXPECT_FALSE(findText(L"no_such_key"));
    EXPECT_EQ(textOf("no_such_key"), L"no_such_key");
    EXPECT_EQ(findText(L"no_such_key"), std::wstring(L"no_such_key"));
    EXPECT_EQ(textOf("no_such_key"), L"no_such_key");

    ASSERT_TRUE(loadLanguageTableFrom({LocalTableFile::Read, kTable}, L"multi_language.tsv", nullptr, L"zh_CN"));
    EXPECT_EQ(textOf("Title_wndTitle"), L"cn-title");
    EXPECT_EQ(utility::toUtf8(*findText(L"Title_wndTitle")), "cn-title");
    clearLanguageTable();
}
