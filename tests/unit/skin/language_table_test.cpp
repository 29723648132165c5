// The skin's language table: its exact file format, the key order the program relies on,
// the English texts the product quotes, and translations that keep every placeholder.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "skin_files.h"

namespace {

using skintest::readSkinSource;
using skintest::splitCrLf;
using skintest::splitTabs;

// These give the column order of the 19 language cells that follow each row's two leading cells,
// so a language's cell index is its position here plus 2.
const std::vector<std::string> kCodes = {"zh_CN", "zh_TW", "en_US", "ko_KR", "vi_VN", "th_TH", "in_ID",
                                         "ja_JP", "ru_RU", "pt_PT", "es_ES", "ar_IL", "tr_TR", "fr_FR",
                                         "de_DE", "it_IT", "fa_IR", "ms_MY", "uk_UA"};
// Native language names, in the same order as kCodes; they fill the second header row.
const std::vector<std::string> kNames = {"简体中文", "繁體中文", "English", "한국어", "Tiếng Việt", "ไทย",
                                         "Indonesia", "日本語", "Русский", "Português", "Español", "العربية",
                                         "Türkçe", "Français", "Deutsch", "Italiano", "فارسی", "Malaysia",
                                         "Українська"};
// The 62 keys, in the order they must appear from the third line on. With the two header rows this
// makes the 64 lines the format test demands.
const std::vector<std::string> kKeys = {
    "Title_wndTitle", "Label_installing_waiting", "Label_getversion_info", "Label_downloading",
    "Button_install_now", "Button_install_fast", "Button_start_player", "MsgBox_error", "MsgBox_xp",
    "MsgBox_32", "jump_download", "do_exit", "change_path_tip", "path_noice", "path_more", "path_ssd",
    "path_ok", "path_not", "MsgBox_accept_protocol", "MsgBox_error_path", "MsgBox_disk_notEnough",
    "Label_choice_path", "MSGBox_noice", "MsgBox_exit", "sure", "cancel", "browser", "Label_path_error",
    "Button_install_define", "Button_install_back", "protocol_accept", "protocol_accept_btn",
    "progress_downloading_label", "progress_downloading_label2", "progress_download_label",
    "progress_install_label", "progress_finish_label", "Label_installingapp_waiting", "homepage", "error",
    "download_error_content", "go_homePage", "installing_exit_tip", "Reject", "Accept", "Yes", "No",
    "accept_protocol", "titlename", "installSucess", "googleDriver_downloadingPage",
    "googleDriver_downloadLow", "googleDriver_downloadError", "install_error_tip", "download_error_tip",
    "reDownload", "download_error_tip2", "downloadBybrowser", "download_slowtip", "download_close",
    "facebook_tip", "minimize_tip"};

// Cell 0 holds the row kind and cell 1 the key, so zh_CN sits at 2, zh_TW at 3 and en_US at 4.
constexpr size_t kEnglish = 4;  // cell index of "en_US"

struct Table {
    std::string bytes;
    std::vector<std::vector<std::string>> rows;
};

const Table& table() {
    // The table is built once on first use by a function-local static and shared by every test.
    // rowOf returns pointers into these rows, and they stay valid for the whole run.
    static const Table t = [] {
        Table result;
        result.bytes = readSkinSource("multi_language.tsv");
        for (const std::string& line : splitCrLf(result.bytes)) result.rows.push_back(splitTabs(line));
        return result;
    }();
    return t;
}

const std::vector<std::string>* rowOf(const std::string& key) {
    for (const auto& row : table().rows)
        if (row.size() > 1 && row[1] == key) return &row;
    return nullptr;
}

// UTF-16 units of a UTF-8 text: the loader converts each cell into a 512-unit buffer.
size_t utf16Units(const std::string& utf8) {
    size_t units = 0;
    for (unsigned char c : utf8) {
        // Continuation bytes (10xxxxxx) add nothing. A lead byte of 0xF0 or above starts a
        // four-byte sequence, which needs a surrogate pair; "中" (three bytes) counts as 1.
        if ((c & 0xC0) == 0x80) continue;
        units += (c >= 0xF0) ? 2 : 1;
    }
    return units;
}

size_t countOf(const std::string& text, const std::string& needle) {
    size_t n = 0;
    // Matches are counted without overlap because the search resumes after the whole needle.
    // "%s%s" holds two "%s", and "%" counts every percent sign, including the one in each %s.
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
    return n;
}

TEST(LanguageTable, FileFormatIsUtf8WithCrLfAndTwentyOneCellsOnSixtyFourLines) {
    const std::string& bytes = table().bytes;
    ASSERT_FALSE(bytes.empty()) << "multi_language.tsv not found in " << KORVEL_SKIN_DIR;
    // compare returns non-zero when the first three bytes are not the UTF-8 byte-order mark, so
    // the file must start without one.
    EXPECT_NE(bytes.compare(0, 3, "\xEF\xBB\xBF"), 0) << "no byte-order mark";
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Line breaks must be CR LF pairs both ways: every LF needs a CR before it and every CR
        // needs an LF after it. The index guards keep the neighbour reads inside the string.
        if (bytes[i] == '\n') ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        if (bytes[i] == '\r') ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
        ASSERT_NE(bytes[i], '\0') << "NUL at byte " << i;
    }
    ASSERT_EQ(table().rows.size(), 64u);
    for (size_t line = 0; line < table().rows.size(); ++line) {
        const auto& row = table().rows[line];
        ASSERT_EQ(row.size(), 21u) << "line " << line + 1;
        for (size_t cell = 0; cell < row.size(); ++cell) {
            EXPECT_FALSE(row[cell].empty()) << "line " << line + 1 << " cell " << cell;
            // A cell must stay strictly below the 512-unit buffer, measured in UTF-16 units rather
            // than bytes, so a long CJK text is not overcounted.
            EXPECT_LT(utf16Units(row[cell]), 512u) << "line " << line + 1 << " cell " << cell << " is too long";
        }
    }
}

TEST(LanguageTable, HeaderRowsNameTheColumnsInOrder) {
    // Asserting the line count first means the fixed row indexes below run only on a table of the
    // expected shape.
    ASSERT_EQ(table().rows.size(), 64u);
    std::vector<std::string> codes = {"Code", "language_code"};
    codes.insert(codes.end(), kCodes.begin(), kCodes.end());
    std::vector<std::string> names = {"Language", "language_name"};
    names.insert(names.end(), kNames.begin(), kNames.end());
    // A header row holds the row kind and key, then one cell per language in kCodes order.
    EXPECT_EQ(table().rows[0], codes);
    EXPECT_EQ(table().rows[1], names);
}

TEST(LanguageTable, KeysAreLabelsInTheProgramsOrder) {
    ASSERT_EQ(table().rows.size(), 64u);
    for (size_t i = 0; i < kKeys.size(); ++i) {
        const auto& row = table().rows[i + 2];
        ASSERT_GE(row.size(), 2u);
        EXPECT_EQ(row[0], "Label") << "line " << i + 3;
        EXPECT_EQ(row[1], kKeys[i]) << "line " << i + 3;
    }
}

TEST(LanguageTable, EnglishTextsAreExactlyAsTheProductQuotesThem) {
    struct Case {
        const char* key;
        const char* english;
    };
    // Backslash sequences are four characters in the file; no escaping exists.
    const Case cases[] = {
        {"Title_wndTitle", "Korvel Installer"},
        {"titlename", "Korvel"},
        {"MsgBox_xp",
         "This version is not compatible with current Windows system\\r\\nPlease update to versions higher "
         "than Win 7 and reinstall"},
        {"MsgBox_32", "This version is not compatible with 32-bit system, please download the recommended version"},
        {"change_path_tip",
         "Installed data can not be read if you change the installation path, are you sure you want to change "
         "the path?"},
        {"path_more",
         "There is not enough space available on this disk for installation, it's recommended to use Disk %s, "
         "do you want to change the path?"},
        {"path_ssd",
         "HDD (Disk %s) may lead to game stuttering, please choose SSD (Disk %s) for better performance, do you "
         "want to change the path?"},
        {"protocol_accept", "Read and agree to Korvel"},
        {"download_error_tip2", "Failed to download simulator kernel, please use browser to try"},
        {"download_slowtip", "Slow download? Download faster with browser"},
        {"Label_downloading", "Downloading..."},
        {"Label_installing_waiting", "Installing, please wait"},
        {"progress_downloading_label2", "Downloading"},
        {"downloadBybrowser", "Download by browser"},
        {"download_close", "Close"},
        {"MSGBox_noice", "Prompt"},
        {"path_noice", "Installation tips"},
        {"Label_choice_path", "Please select file path"},
        {"MsgBox_error", "Error"},
        {"MsgBox_accept_protocol", "Please accept protocol"},
        {"MsgBox_error_path", "Error file path"},
        {"MsgBox_disk_notEnough", "Disk space not enough"},
        {"MsgBox_exit", "Do you want to stop the installation?"},
    };
    for (const Case& c : cases) {
        // Rows are found by key rather than by position, so this check does not depend on the key
        // order tested above.
        const auto* row = rowOf(c.key);
        ASSERT_NE(row, nullptr) << c.key;
        // This guards the index into the English cell for a row with too few cells.
        ASSERT_GT(row->size(), kEnglish);
        EXPECT_EQ((*row)[kEnglish], c.english) << c.key;
    }
}

// The window formats "path_more" and "path_ssd" with drive letters, and the system boxes keep the
// written line break: a translation that loses or adds a placeholder shows garbage or reads past
// its arguments.
TEST(LanguageTable, EveryLanguageKeepsThePlaceholdersOfTheEnglishText) {
    for (const std::string& key : kKeys) {
        const auto* row = rowOf(key);
        ASSERT_NE(row, nullptr) << key;
        const std::string& english = (*row)[kEnglish];
        // Cells from 2 on include the English cell itself, which trivially matches; cell 2 maps to
        // kCodes[0].
        for (size_t cell = 2; cell < row->size(); ++cell) {
            const std::string& text = (*row)[cell];
            const std::string& code = kCodes[cell - 2];
            EXPECT_EQ(countOf(text, "%s"), countOf(english, "%s")) << key << " in " << code;
            // Counting every % catches a stray or doubled percent that the %s count misses. The
            // next count compares the four-character \r\n sequence written literally in the file.
            EXPECT_EQ(countOf(text, "%"), countOf(english, "%")) << key << " in " << code << ": stray %";
            EXPECT_EQ(countOf(text, "\\r\\n"), countOf(english, "\\r\\n")) << key << " in " << code;
        }
    }
}

// A foreign column that repeats the English text is usually an untranslated placeholder; only
// words that these languages really use unchanged may stay.
TEST(LanguageTable, ForeignColumnsAreTranslated) {
    // Keys whose text may stay the same in every language are skipped. The comparison is exact
    // bytes, so a change in case or spacing alone passes as translated.
    const std::set<std::string> sameEverywhere = {"titlename", "sure", "No", "MsgBox_error", "error", "homepage"};
    for (const std::string& key : kKeys) {
        if (sameEverywhere.count(key)) continue;
        const auto* row = rowOf(key);
        ASSERT_NE(row, nullptr) << key;
        for (size_t cell = 2; cell < row->size(); ++cell) {
            // The English cell would always equal itself.
            if (cell == kEnglish) continue;
            EXPECT_NE((*row)[cell], (*row)[kEnglish]) << key << " in " << kCodes[cell - 2] << " is still English";
        }
    }
}

}  // namespace
