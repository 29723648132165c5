// Every text the windows show from the language table, in all nineteen languages, measured
// with the control's real font through GDI: it must fit its control (single-line controls in
// their width, wrapping ones in their height). A failure names key, language and overflow.
//
// Sizes come from the layouts: where a control declares its width the table below must agree
// with it, so a layout change cannot silently outgrow the numbers here. Controls that take
// the space left by their siblings carry the width the stacking rules give them.
#include <gtest/gtest.h>
#include <windows.h>

#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include "skin_files.h"
#include "skinkit/markup/CMarkupDoc.h"
#include "utility/handle/UniqueHandle.h"
#include "utility/text/Utf.h"

namespace {

using SkinKit::CMarkupDoc;
using SkinKit::CMarkupNode;
using utility::toUtf8;

const wchar_t kFace[] = L"\u5FAE\u8F6F\u96C5\u9ED1";

struct Font {
    int size;
    bool bold;
};

// The fonts windows use once shown: the main window re-creates ids 0 to 6 as 12 + 2 x id
// pixels; the boxes declare 12, 14, 16 and 18; id 10 is 16 bold.
Font fontOf(int id) {
    if (id == 10) return {16, true};
    return {12 + 2 * id, false};
}

// key -> locale -> text.
const std::map<std::string, std::map<std::string, std::string>>& texts() {
    static const auto table = skintest::languageTexts();
    return table;
}

std::vector<std::string> locales() {
    std::vector<std::string> out;
    for (const auto& [code, text] : texts().at("titlename")) out.push_back(code);
    return out;
}

class Measure {
public:
    Measure() : dc_(::CreateCompatibleDC(nullptr)) {}

    // Width of one line, or height when wrapped into width.
    SIZE text(const std::wstring& text, Font font, int wrapWidth = 0) {
        utility::ScopedSelectObject select(dc_.get(), fontOf(font));
        RECT r{0, 0, wrapWidth > 0 ? wrapWidth : 10000, 0};
        UINT flags = DT_CALCRECT | DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
        ::DrawTextW(dc_.get(), text.c_str(), static_cast<int>(text.size()), &r, flags);
        return SIZE{r.right - r.left, r.bottom - r.top};
    }

    // The characters of text that the face itself has no glyph for (they would be measured as
    // boxes), as a text.
    std::wstring missingGlyphs(const std::wstring& text, Font font) {
        utility::ScopedSelectObject select(dc_.get(), fontOf(font));
        std::vector<WORD> glyphs(text.size());
        ::GetGlyphIndicesW(dc_.get(), text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                           GGI_MARK_NONEXISTING_GLYPHS);
        std::wstring missing;
        for (size_t i = 0; i < text.size(); ++i)
            if (glyphs[i] == 0xFFFF && missing.find(text[i]) == std::wstring::npos) missing += text[i];
        return missing;
    }

private:
    HGDIOBJ fontOf(Font font) {
        auto& handle = fonts_[font.size * 2 + (font.bold ? 1 : 0)];
        if (!handle)
            handle.reset(::CreateFontW(-font.size, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                       DEFAULT_PITCH, kFace));
        return handle.get();
    }

    utility::UniqueDc dc_;
    std::map<int, utility::UniqueGdiObject> fonts_;
};

Measure& measure() {
    static Measure m;
    return m;
}

CMarkupNode findNamed(CMarkupNode node, const std::wstring& name) {
    for (CMarkupNode n = node; n.isValid(); n = n.nextSibling()) {
        if (n.attributeValue(L"name") == name && n.name() != L"Font" && n.name() != L"Default") return n;
        CMarkupNode inner = findNamed(n.firstChild(), name);
        if (inner.isValid()) return inner;
    }
    return {};
}

struct Placement {
    const char* layout;
    const char* control;
    std::vector<const char*> keys;
    int width;           // space for the text (the control's width less its text padding)
    int margin;          // breathing room kept on each side, for buttons drawn on images
    int wrapHeight = 0;  // > 0: the control wraps, and the text must fit this height
    const wchar_t* suffix = L"";  // what the program appends after the text
};

std::map<std::string, std::unique_ptr<CMarkupDoc>>& docs() {
    static std::map<std::string, std::unique_ptr<CMarkupDoc>> d;
    return d;
}

CMarkupNode controlOf(const Placement& p) {
    auto& doc = docs()[p.layout];
    if (!doc) {
        doc = std::make_unique<CMarkupDoc>();
        std::string bytes = skintest::readSkinSource(p.layout);
        doc->loadFromBytes(bytes.data(), bytes.size());
    }
    return findNamed(doc->root(), utility::fromUtf8(p.control));
}

const std::vector<Placement>& placements() {
    static const std::vector<Placement> list = {
        // The main window.
        {"mainframe.xml", "titlename", {"titlename"}, 200, 0},
        {"mainframe.xml", "browsebtn", {"browser"}, 104, 8},
        // 456 inside the path section, less the 18 of the icon and the label's padding of 8.
        {"mainframe.xml", "pathErrorLabel", {"Label_path_error"}, 430, 0},
        // Up to two lines inside the button's text padding: the quick-install label is long in
        // several languages.
        {"mainframe.xml", "installnowbtn", {"Button_install_fast", "Button_install_now"}, 148, 0, 40},
        {"mainframe.xml", "LicenseAgreementText", {"protocol_accept"}, 150, 0},
        {"mainframe.xml", "protocollinkbtn", {"protocol_accept_btn"}, 180, 0},
        {"mainframe.xml", "userdefinitionBtn", {"Button_install_define"}, 150, 0},
        {"mainframe.xml", "backBtn", {"Button_install_back"}, 150, 0},
        {"mainframe.xml", "confirmprotocolbtn", {"sure"}, 160, 8},
        // 480 between the page's insets, less the 170 of the byte counter.
        {"mainframe.xml", "loadingprogresslabel", {"Label_downloading"}, 310, 0, 0, L"(100%)"},
        {"mainframe.xml", "loadingprogresslabel", {"progress_downloading_label"}, 310, 0},
        // The byte counter is hidden while the package installs.
        {"mainframe.xml", "loadingprogresslabel", {"Label_installing_waiting"}, 480, 0},
        {"mainframe.xml", "progress_install_label", {"progress_install_label"}, 480, 0},
        {"mainframe.xml", "progress_finish_label", {"progress_finish_label"}, 480, 0},
        {"mainframe.xml", "tipInstallLabel", {"go_homePage"}, 180, 0},
        {"mainframe.xml", "apkinstallprogresslabel", {"progress_downloading_label", "Label_installingapp_waiting"},
         480, 0, 0, L" Moonvale Legends"},
        {"mainframe.xml", "apkinstallprogresslabel", {"progress_downloading_label2"}, 480, 0, 0,
         L" Moonvale Legends (2/2)\uFF1A1023M / 1024M (99%)"},
        {"mainframe.xml", "tastenowbtn", {"Button_start_player"}, 160, 8},
        // The leave box: a 400-wide panel; the title row less its padding and the close button.
        {"downloaderbox.xml", "titlelabel", {"MSGBox_noice"}, 332, 0},
        {"downloaderbox.xml", "descriptlabel", {"MsgBox_exit"}, 380, 0, 60},
        {"downloaderbox.xml", "btnLeft", {"Yes"}, 100, 8},
        {"downloaderbox.xml", "btnRight", {"No"}, 100, 8},
        {"downloaderbox.xml", "btnSure", {"Yes"}, 100, 8},
        // The message boxes: titles, and the contents the program shows in each kind.
        {"common/xml_messagebox.xml", "titlelabel", {"MSGBox_noice", "path_noice", "MsgBox_error"}, 332, 0},
        {"common/xml_messagebox.xml", "descriptlabel",
         {"MsgBox_accept_protocol", "MsgBox_error_path", "MsgBox_disk_notEnough", "download_error_tip2",
          "download_slowtip"},
         382, 0, 62},
        {"common/xml_messagebox_noicon.xml", "titlelabel", {"MSGBox_noice", "path_noice"}, 332, 0},
        {"common/xml_messagebox_noicon.xml", "descriptlabel", {"change_path_tip", "path_ssd", "path_more"}, 382, 0,
         80},
        // The licence window.
        {"protocolwnd.xml", "titlelabel", {"protocol_accept_btn"}, 500, 0},
        {"protocolwnd.xml", "rejectbtn", {"Reject"}, 120, 8},
        {"protocolwnd.xml", "acceptbtn", {"Accept"}, 120, 8},
    };
    return list;
}

TEST(TextFit, PlacementsAgreeWithTheLayouts) {
    for (const Placement& p : placements()) {
        SCOPED_TRACE(std::string(p.layout) + " " + p.control);
        CMarkupNode n = controlOf(p);
        ASSERT_TRUE(n.isValid()) << "control missing";
        std::wstring width(n.attributeValue(L"width"));
        int left = 0, top = 0, right = 0, bottom = 0;
        std::wstring padding(n.attributeValue(L"textpadding"));
        if (!padding.empty()) {
            ASSERT_EQ(swscanf(padding.c_str(), L"%d,%d,%d,%d", &left, &top, &right, &bottom), 4);
        }
        if (!width.empty()) {
            EXPECT_EQ(std::stoi(width) - left - right, p.width);
        }
        if (p.wrapHeight > 0) {
            EXPECT_EQ(n.attributeValue(L"multiline"), L"true");
        }
        std::wstring height(n.attributeValue(L"height"));
        if (p.wrapHeight > 0 && !height.empty()) {
            EXPECT_LE(p.wrapHeight, std::stoi(height) - top - bottom);
        }
    }
}

// The sizes above mean something only if the texts are measured with their own letters: the
// skin's face must have a glyph for every character of every left-to-right language. Right-to-left
// texts are drawn by the framework in a face that has their letters, so they are left out.
TEST(TextFit, TheSkinFaceHasTheLettersOfEveryLeftToRightLanguage) {
    for (const std::string& code : locales()) {
        if (code == "ar_IL" || code == "fa_IR") continue;
        std::wstring missing;
        for (const auto& [key, byCode] : texts()) {
            for (wchar_t c : measure().missingGlyphs(utility::fromUtf8(byCode.at(code)), fontOf(0)))
                if (missing.find(c) == std::wstring::npos) missing += c;
        }
        EXPECT_TRUE(missing.empty()) << code << " is measured with boxes for \"" << toUtf8(missing) << "\"";
    }
}

TEST(TextFit, EveryTextFitsItsControlInEveryLanguage) {
    for (const Placement& p : placements()) {
        CMarkupNode n = controlOf(p);
        ASSERT_TRUE(n.isValid()) << p.layout << " " << p.control;
        std::wstring fontAttr(n.attributeValue(L"font"));
        Font font = fontOf(fontAttr.empty() ? 0 : std::stoi(fontAttr));
        int room = p.width - 2 * p.margin;
        for (const char* key : p.keys) {
            for (const std::string& code : locales()) {
                std::wstring text = utility::fromUtf8(texts().at(key).at(code)) + p.suffix;
                if (p.wrapHeight > 0) {
                    // The drawn text shows the escape as written; the format only fills %s.
                    SIZE s = measure().text(text, font, room);
                    EXPECT_LE(s.cy, p.wrapHeight) << key << " in " << code << " overflows " << p.layout << " "
                                                  << p.control << " by " << s.cy - p.wrapHeight << " px in height";
                    // A word wider than the control cannot wrap.
                    EXPECT_LE(s.cx, room) << key << " in " << code << " has a word wider than " << p.layout << " "
                                          << p.control << " by " << s.cx - room << " px";
                } else {
                    SIZE s = measure().text(text, font);
                    EXPECT_LE(s.cx, room) << key << " in " << code << " overflows " << p.layout << " " << p.control
                                          << " by " << s.cx - room << " px";
                }
            }
        }
    }
}

// Box buttons size themselves to their text (at least 90 wide, 20 of text padding and 10 of
// padding on each side, font 14 px): the pairs the program shows must fit the 400-wide row.
TEST(TextFit, MessageBoxButtonPairsFitTheirRow) {
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {"sure", "cancel"}, {"path_ok", "path_not"}, {"download_close", "downloadBybrowser"}, {"Yes", "No"}};
    for (const auto& [left, right] : pairs) {
        for (const std::string& code : locales()) {
            int total = 0;
            for (const char* key : {left, right}) {
                int text = measure().text(utility::fromUtf8(texts().at(key).at(code)), fontOf(1)).cx;
                total += std::max(90, text + 40) + 20;
            }
            EXPECT_LE(total, 400) << left << " + " << right << " in " << code << " overflow the row by "
                                  << total - 400 << " px";
        }
    }
}

}  // namespace
