// The sixteen string bundles: each parses with the program's markup parser, has the same 51
// ids, and carries the texts of its own region's language.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "skin_files.h"
#include "skinkit/markup/CMarkupDoc.h"
#include "utility/text/Utf.h"

namespace {

using SkinKit::CMarkupDoc;
using SkinKit::CMarkupNode;

// Region of each bundle and the table column its texts come from.
const std::map<std::string, std::string> kBundleLanguage = {
    {"ar", "ar_IL"}, {"cn", "zh_CN"}, {"de", "de_DE"}, {"en", "en_US"}, {"es", "es_ES"}, {"fa", "fa_IR"},
    {"fr", "fr_FR"}, {"id", "in_ID"}, {"jp", "ja_JP"}, {"kr", "ko_KR"}, {"pt", "pt_PT"}, {"ru", "ru_RU"},
    {"th", "th_TH"}, {"tr", "tr_TR"}, {"tw", "zh_TW"}, {"vn", "vi_VN"}};

// What one bundle file yielded: ids keeps document order and repeats, while texts keeps one text
// per id, the last one read.
struct Bundle {
    bool parsed = false;
    std::wstring error;
    std::wstring rootName;
    std::wstring version;
    std::vector<std::wstring> ids;  // in document order
    std::map<std::wstring, std::wstring> texts;
    std::vector<std::wstring> otherElements;
};

Bundle readBundle(const std::string& region) {
    // Reads language/downloader_<region>.xml as UTF-8. The error text is filled even on success,
    // and only the root's direct children are examined, each one that is not String being recorded
    // by name.
    Bundle b;
    std::string bytes = skintest::readSkinSource("language/downloader_" + region + ".xml");
    CMarkupDoc doc;
    b.parsed = doc.loadFromBytes(bytes.data(), bytes.size(), CMarkupDoc::Encoding::Utf8);
    b.error = doc.errorMessage() + L" at " + doc.errorLocation();
    if (!b.parsed) return b;
    CMarkupNode root = doc.root();
    b.rootName = std::wstring(root.name());
    b.version = std::wstring(root.attributeValue(L"ver"));
    for (CMarkupNode n = root.firstChild(); n.isValid(); n = n.nextSibling()) {
        if (n.name() != L"String") {
            b.otherElements.emplace_back(n.name());
            continue;
        }
        std::wstring id(n.attributeValue(L"id"));
        b.ids.push_back(id);
        b.texts[id] = std::wstring(n.value());
    }
    return b;
}

// kBundleLanguage is a std::map, so bundles run in region order and the first, ar, sets the
// reference; every later bundle must list the same ids in the same order.
TEST(StringBundles, EachParsesAsAStringBundleWithTheSame51Ids) {
    std::vector<std::wstring> reference;
    for (const auto& [region, locale] : kBundleLanguage) {
        SCOPED_TRACE("downloader_" + region + ".xml");
        Bundle b = readBundle(region);
        ASSERT_TRUE(b.parsed) << utility::toUtf8(b.error);
        EXPECT_EQ(b.rootName, L"StringBundle");
        EXPECT_EQ(b.version, L"100");
        EXPECT_TRUE(b.otherElements.empty());
        EXPECT_EQ(b.ids.size(), 51u);
        // A set smaller than the list means some id repeats.
        EXPECT_EQ(std::set<std::wstring>(b.ids.begin(), b.ids.end()).size(), b.ids.size()) << "duplicate id";
        for (const auto& id : b.ids) {
            EXPECT_FALSE(id.empty());
            EXPECT_FALSE(b.texts[id].empty()) << utility::toUtf8(id) << " has no text";
        }
        if (reference.empty()) reference = b.ids;
        EXPECT_EQ(b.ids, reference) << "ids differ from the first bundle's";
    }
}

// Apart from the one id skipped below, every id of the English bundle must be a key of the table,
// and 50 must match, which with that id accounts for all 51.
TEST(StringBundles, IdsAreFacebookAndKeysOfTheLanguageTable) {
    auto table = skintest::languageTexts();
    ASSERT_EQ(table.size(), 62u);
    Bundle b = readBundle("en");
    ASSERT_TRUE(b.parsed);
    size_t fromTable = 0;
    for (const auto& id : b.ids) {
        if (id == L"facebook") continue;
        EXPECT_TRUE(table.count(utility::toUtf8(id))) << utility::toUtf8(id) << " is not a key of the language table";
        fromTable += table.count(utility::toUtf8(id));
    }
    EXPECT_EQ(fromTable, 50u);
    EXPECT_TRUE(b.texts.count(L"facebook"));
}

TEST(StringBundles, TextsAreThoseOfTheBundlesOwnLanguage) {
    auto table = skintest::languageTexts();
    for (const auto& [region, locale] : kBundleLanguage) {
        SCOPED_TRACE("downloader_" + region + ".xml");
        Bundle b = readBundle(region);
        ASSERT_TRUE(b.parsed);
        for (const auto& [id, text] : b.texts) {
            if (id == L"facebook") continue;
            // operator[] gives an empty expected text when the key or the locale column is
            // missing, so such an id fails unless its text is empty too, which the first test
            // already forbids.
            std::wstring expected = utility::fromUtf8(table[utility::toUtf8(id)][locale]);
            // The licence link carries its own underline tags in the bundles.
            if (id == L"protocol_accept_btn") expected = L"<u>" + expected + L"</u>";
            EXPECT_EQ(text, expected) << utility::toUtf8(id);
        }
    }
}

}  // namespace
