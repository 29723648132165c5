// The skin's layouts as written: each parses with the program's markup parser, carries the
// windows, controls and sizes the program looks up by name, names only images that the packed
// skin archive holds and that decode, and uses only language keys that the table has.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "skin_files.h"
#include "skinkit/markup/CMarkupDoc.h"
#include "skinkit/image/ImageEntry.h"
#include "skinkit/resource/SkinArchive.h"
#include "utility/text/Utf.h"

namespace {

using SkinKit::CMarkupDoc;
using SkinKit::CMarkupNode;
using utility::toUtf8;

// Every layout the source checks read, including scrollbar.xml, which the scroll-bar test reads
// for its Default elements and which is not built as a window.
const std::vector<std::string> kLayouts = {
    "mainframe.xml",          "downloaderbox.xml",          "protocolwnd.xml",
    "protocolwnd_xp.xml",     "scrollbar.xml",              "common/xml_messagebox.xml",
    "common/xml_messagebox_noicon.xml", "common/xml_messagebox2.xml", "common/xml_traynotice.xml"};

// Parsed state of one layout file; parsed is false both when the file is missing or empty and when
// the parser rejects it, and doc then holds the error message and location.
struct Layout {
    std::string bytes;
    CMarkupDoc doc;
    bool parsed = false;
};

// Each file is read and parsed at most once per process, and later calls return the cached entry;
// std::map never moves its elements on insertion, so references returned earlier stay valid while
// other files are added.
Layout& layout(const std::string& file) {
    static std::map<std::string, Layout> cache;
    auto it = cache.find(file);
    if (it != cache.end()) return it->second;
    Layout& l = cache[file];
    l.bytes = skintest::readSkinSource(file);
    l.parsed = !l.bytes.empty() && l.doc.loadFromBytes(l.bytes.data(), l.bytes.size());
    return l;
}

// Depth-first and pre-order: visits a node, then its subtree, then each following sibling with its
// subtree, so passing a document root covers the whole document.
void walk(CMarkupNode node, const std::function<void(CMarkupNode)>& visit) {
    for (CMarkupNode n = node; n.isValid(); n = n.nextSibling()) {
        visit(n);
        walk(n.firstChild(), visit);
    }
}

// Returns the first element in document order whose name attribute matches; Font and Default
// elements also carry a name, as the scroll-bar defaults show, so they are skipped. An invalid
// node comes back when nothing matches.
CMarkupNode findNamed(const std::string& file, const std::wstring& name) {
    CMarkupNode found;
    walk(layout(file).doc.root(), [&](CMarkupNode n) {
        if (!found.isValid() && n.attributeValue(L"name") == name && n.name() != L"Font" && n.name() != L"Default")
            found = n;
    });
    return found;
}

// name="value" pairs of an attribute list (the value of a "Default" element), entities already gone.
std::vector<std::pair<std::wstring, std::wstring>> attributeList(std::wstring_view text) {
    // Scans for each =" in turn: the name runs from just after the last space before it, and the
    // value up to the next double quote. For width="5" height="6" the pairs are width and 5, then
    // height and 6; text with no further =" or with an unclosed value ends the scan.
    std::vector<std::pair<std::wstring, std::wstring>> out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eq = text.find(L"=\"", pos);
        if (eq == std::wstring_view::npos) break;
        size_t nameStart = text.find_last_of(L' ', eq);
        // A space found before pos belongs to an earlier pair, so the name starts at pos instead.
        nameStart = (nameStart == std::wstring_view::npos || nameStart < pos) ? pos : nameStart + 1;
        size_t end = text.find(L'"', eq + 2);
        if (end == std::wstring_view::npos) break;
        out.emplace_back(std::wstring(text.substr(nameStart, eq - nameStart)),
                         std::wstring(text.substr(eq + 2, end - eq - 2)));
        pos = end + 1;
    }
    return out;
}

// Case-insensitive: names that end in image and are longer than it, such as bkimage or hotimage,
// match; the bare name image does not, and names containing enlarge are left out.
bool isImageAttribute(const std::wstring& name) {
    std::wstring lower;
    for (wchar_t c : name) lower += static_cast<wchar_t>(towlower(c));
    if (lower.find(L"enlarge") != std::wstring::npos) return false;  // only used in the enlarged mode
    return lower.size() > 5 && lower.compare(lower.size() - 5, 5, L"image") == 0;
}

// The file an image description names: file='...' (or the whole value), backslashes as slashes.
std::string imageFileOf(const std::wstring& description) {
    // For file='common\x.png' corner='4,4,4,4' the name is common/x.png, and a value with no '='
    // is taken whole; with no closing quote the rest of the value is taken.
    std::wstring name = description;
    size_t at = description.find(L"file='");
    if (at != std::wstring::npos) {
        size_t end = description.find(L'\'', at + 6);
        name = description.substr(at + 6, end == std::wstring::npos ? std::wstring::npos : end - at - 6);
    } else if (description.find(L'=') != std::wstring::npos) {
        return "";  // a colour or resource description, not a file
    }
    // Backslashes become slashes so the names match the archive's entry names, which the archive
    // test finds by forward-slash paths, and the keys of the expected-size table.
    for (auto& c : name)
        if (c == L'\\') c = L'/';
    return toUtf8(name);
}

// Every attribute of the layout, including those inside "Default" attribute lists.
std::vector<std::pair<std::wstring, std::wstring>> allAttributes(const std::string& file) {
    // Both the raw value attribute of a Default element and each pair inside it are returned, so
    // image names and language keys set only through defaults are checked as well.
    std::vector<std::pair<std::wstring, std::wstring>> out;
    walk(layout(file).doc.root(), [&](CMarkupNode n) {
        for (int i = 0; i < n.attributeCount(); ++i) {
            out.emplace_back(std::wstring(n.attributeName(i)), std::wstring(n.attributeValue(i)));
            if (n.name() == L"Default" && n.attributeName(i) == L"value")
                for (auto& pair : attributeList(n.attributeValue(i))) out.push_back(pair);
        }
    });
    return out;
}

// A missing file stops the test at once; a parse failure is reported with the parser's message and
// location, and the root-name check is then skipped for that file.
TEST(LayoutSources, EveryLayoutParsesWithAWindowRoot) {
    for (const auto& file : kLayouts) {
        Layout& l = layout(file);
        ASSERT_FALSE(l.bytes.empty()) << file << " missing";
        EXPECT_TRUE(l.parsed) << file << ": " << toUtf8(l.doc.errorMessage()) << " at "
                              << toUtf8(l.doc.errorLocation());
        if (l.parsed) EXPECT_EQ(l.doc.root().name(), L"Window") << file;
    }
}

TEST(LayoutSources, WindowsHaveTheirSizesAndCaptions) {
    struct Case {
        const char* file;
        const wchar_t* attribute;
        const wchar_t* value;
    };
    const Case cases[] = {
        {"mainframe.xml", L"size", L"640,400"},
        {"mainframe.xml", L"mininfo", L"600,400"},
        {"mainframe.xml", L"caption", L"0,0,220,180"},
        {"common/xml_messagebox.xml", L"size", L"436,266"},
        {"common/xml_messagebox.xml", L"caption", L"0,0,0,266"},
        {"common/xml_messagebox_noicon.xml", L"size", L"436,266"},
        {"common/xml_messagebox_noicon.xml", L"caption", L"0,0,0,266"},
        {"common/xml_messagebox2.xml", L"size", L"436,336"},
        {"downloaderbox.xml", L"size", L"436,236"},
        {"protocolwnd.xml", L"size", L"610,480"},
    };
    // Values are compared as exact text, so a size written as 640, 400 with a space would fail.
    for (const Case& c : cases)
        EXPECT_EQ(layout(c.file).doc.root().attributeValue(c.attribute), c.value) << c.file << " " << toUtf8(c.attribute);
    // Only the presence of the shadow file, written with its backslash, is required somewhere in
    // the layered image description.
    EXPECT_NE(layout("common/xml_messagebox.xml").doc.root().attributeValue(L"layeredimage").find(
                  L"common\\shadow_bottom.png"),
              std::wstring_view::npos);
}

TEST(LayoutSources, ControlsTheProgramFindsByNameExistWithTheirTagsAndSizes) {
    struct Case {
        const char* file;
        const wchar_t* name;
        const wchar_t* tag;
        std::map<std::wstring, std::wstring> attributes;
    };
    const std::vector<Case> cases = {
        {"mainframe.xml", L"rootContainer", nullptr, {{L"bkimage", L"root_back.png"}}},
        {"mainframe.xml", L"bgImageControl", nullptr, {{L"bkimage", L"bg.png"}, {L"width", L"640"}, {L"height", L"400"}}},
        {"mainframe.xml", L"logoControl9", nullptr, {{L"bkimage", L"bg_logo9.png"}, {L"width", L"340"}, {L"height", L"64"}, {L"visible", L"false"}}},
        {"mainframe.xml", L"logoControl", nullptr, {{L"bkimage", L"bg_logo.png"}, {L"width", L"300"}, {L"height", L"64"}}},
        {"mainframe.xml", L"titlebar", nullptr, {{L"height", L"40"}}},
        {"mainframe.xml", L"titlename", L"Label", {{L"text", L""}}},
        {"mainframe.xml", L"languageCombo", L"Combo", {{L"visible", L"false"}}},
        {"mainframe.xml", L"joinfacebookBtn", L"Button", {{L"visible", L"false"}, {L"tooltip", L"@facebook_tip"}}},
        {"mainframe.xml", L"minbtn", L"Button", {{L"tooltip", L"@minimize_tip"}}},
        {"mainframe.xml", L"closebtn", L"Button", {{L"tooltip", L"@download_close"}}},
        {"mainframe.xml", L"maintab", L"TabLayout", {}},
        {"mainframe.xml", L"userdefinitionsui", nullptr, {{L"visible", L"false"}}},
        {"mainframe.xml", L"pathedit", L"Edit", {}},
        {"mainframe.xml", L"browsebtn", L"Button", {{L"text", L"@browser"}}},
        {"mainframe.xml", L"errorpathnoticeui", nullptr, {}},
        {"mainframe.xml", L"pathErrorLabel", L"Label", {{L"text", L"@Label_path_error"}}},
        {"mainframe.xml", L"protocoleLayout", L"HorizontalLayout", {}},
        {"mainframe.xml", L"acceptprotocolopt", L"Option", {{L"selected", L"true"}}},
        {"mainframe.xml", L"LicenseAgreementText", L"Label", {{L"text", L"@protocol_accept"}, {L"showhtml", L"true"}}},
        {"mainframe.xml", L"protocollinkbtn", L"Button", {{L"showhtml", L"true"}}},
        {"mainframe.xml", L"userdefinitionLayout", nullptr, {}},
        {"mainframe.xml", L"userdefinitionBtn", L"Button", {{L"text", L"@Button_install_define"}}},
        {"mainframe.xml", L"backLayout", nullptr, {{L"visible", L"false"}}},
        {"mainframe.xml", L"backBtn", L"Button", {{L"text", L"@Button_install_back"}}},
        {"mainframe.xml", L"installnowbtn", L"Button", {{L"text", L"@Button_install_fast"}, {L"width", L"160"}, {L"height", L"44"}}},
        {"mainframe.xml", L"protocoledit", L"RichEdit", {{L"readonly", L"true"}}},
        {"mainframe.xml", L"confirmprotocolbtn", L"Button", {{L"text", L"@sure"}}},
        {"mainframe.xml", L"loadingprogresslabel", L"Label", {}},
        {"mainframe.xml", L"installprogressbar", L"Progress", {{L"min", L"0"}, {L"max", L"100"}}},
        {"mainframe.xml", L"progress_install_label", L"Label", {}},
        {"mainframe.xml", L"progress_finish_label", L"Label", {{L"visible", L"false"}}},
        {"mainframe.xml", L"downloadProgressLabel", L"Label", {{L"align", L"right"}}},
        {"mainframe.xml", L"homepageBtn", L"Button", {}},
        {"mainframe.xml", L"tipInstallLabel", L"Label", {}},
        {"mainframe.xml", L"apkinstallprogresslabel", L"Label", {{L"showhtml", L"true"}}},
        {"mainframe.xml", L"apkfilenamelabel", L"Label", {}},
        {"mainframe.xml", L"apkinstallprogressbar", L"Progress", {{L"min", L"0"}, {L"max", L"100"}}},
        {"mainframe.xml", L"tastenowbtn", L"Button", {{L"text", L"@Button_start_player"}}},
        {"downloaderbox.xml", L"rootLayout", nullptr, {{L"width", L"400"}, {L"height", L"200"}}},
        {"downloaderbox.xml", L"titlelabel", L"Label", {}},
        {"downloaderbox.xml", L"closebtn", L"Button", {}},
        {"downloaderbox.xml", L"descriptlabel", L"Label", {{L"width", L"380"}, {L"height", L"60"}, {L"font", L"1"}, {L"multiline", L"true"}, {L"showhtml", L"true"}}},
        {"downloaderbox.xml", L"bottombar", nullptr, {}},
        {"downloaderbox.xml", L"btnLeft", L"Button", {{L"width", L"100"}, {L"height", L"32"}, {L"padding", L"90,0,0,0"}}},
        {"downloaderbox.xml", L"btnRight", L"Button", {{L"width", L"100"}, {L"height", L"32"}, {L"padding", L"20,0,0,0"}}},
        {"downloaderbox.xml", L"bottombar2", nullptr, {{L"visible", L"false"}}},
        {"downloaderbox.xml", L"btnSure", L"Button", {{L"padding", L"150,0,0,0"}}},
        {"protocolwnd.xml", L"protocoledit", L"RichEdit", {}},
        {"protocolwnd_xp.xml", L"protocoledit", L"RichEdit", {}},
    };
    // Each case finds the control by its name attribute; a null tag skips the element-name check,
    // and only the listed attributes are compared, as exact text.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + toUtf8(c.name));
        CMarkupNode n = findNamed(c.file, c.name);
        ASSERT_TRUE(n.isValid()) << "missing";
        if (c.tag) EXPECT_EQ(n.name(), c.tag);
        for (const auto& [attribute, value] : c.attributes)
            EXPECT_EQ(n.attributeValue(attribute), value) << toUtf8(attribute);
    }
    // maintab must have exactly eight direct child elements; their own children are not counted.
    EXPECT_EQ([] {
        int pages = 0;
        for (CMarkupNode n = findNamed("mainframe.xml", L"maintab").firstChild(); n.isValid(); n = n.nextSibling()) ++pages;
        return pages;
    }(), 8);
}

TEST(LayoutSources, MessageBoxesHaveTheirPartsAndTwoSpacersInTheButtonRow) {
    for (const char* file : {"common/xml_messagebox.xml", "common/xml_messagebox_noicon.xml", "common/xml_messagebox2.xml"}) {
        SCOPED_TRACE(file);
        for (const wchar_t* name : {L"rootLayout", L"titlelabel", L"closebtn", L"msgiconimage", L"descriptlabel"})
            EXPECT_TRUE(findNamed(file, name).isValid()) << toUtf8(name);
        // Buttons are inserted before the row's last child: it must hold exactly the two spacers.
        CMarkupNode bar = findNamed(file, L"bottombar");
        ASSERT_TRUE(bar.isValid());
        int children = 0;
        for (CMarkupNode n = bar.firstChild(); n.isValid(); n = n.nextSibling()) {
            EXPECT_EQ(n.name(), L"Control");
            ++children;
        }
        EXPECT_EQ(children, 2);
        // These values are required of all three message boxes; the sizes checked after the loop
        // apply to single files only.
        EXPECT_EQ(findNamed(file, L"closebtn").attributeValue(L"width"), L"34");
        EXPECT_EQ(findNamed(file, L"msgiconimage").attributeValue(L"bkimage"), L"common/msg_noice48.png");
    }
    EXPECT_EQ(findNamed("common/xml_messagebox.xml", L"rootLayout").attributeValue(L"width"), L"400");
    EXPECT_EQ(findNamed("common/xml_messagebox.xml", L"rootLayout").attributeValue(L"height"), L"230");
    EXPECT_EQ(findNamed("common/xml_messagebox.xml", L"descriptlabel").attributeValue(L"width"), L"382");
    EXPECT_EQ(findNamed("common/xml_messagebox_noicon.xml", L"descriptlabel").attributeValue(L"height"), L"80");
}

TEST(LayoutSources, ScrollBarDefaultsAreDefined) {
    std::set<std::wstring> defaults;
    // Collects the name of every Default element in the file; the set must equal exactly the two
    // scroll-bar names, so an extra or a missing default fails.
    walk(layout("scrollbar.xml").doc.root(), [&](CMarkupNode n) {
        if (n.name() == L"Default") defaults.insert(std::wstring(n.attributeValue(L"name")));
    });
    EXPECT_EQ(defaults, (std::set<std::wstring>{L"VScrollBar", L"HScrollBar"}));
}

// The archive the build packs from the skin folder, exactly as the program embeds it.
const SkinKit::SkinArchive& packedSkin() {
    // Unpacked once into a store of its own rather than the program's shared instance; any failure
    // is reported by whichever test first calls this.
    static const SkinKit::SkinArchive archive = [] {
        std::ifstream in(KORVEL_SKIN_ARCHIVE, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SkinKit::SkinArchive store;
        EXPECT_FALSE(bytes.empty()) << "no packed skin at " << KORVEL_SKIN_ARCHIVE;
        EXPECT_EQ(SkinKit::unpackSevenZip(bytes.data(), bytes.size(), store), 0);
        return store;
    }();
    return archive;
}

TEST(LayoutSources, ThePackedArchiveHoldsEverySkinFileUnchanged) {
    namespace fs = std::filesystem;
    size_t files = 0;
    // Every regular file under the skin folder must be in the archive under its path relative to
    // the folder, with forward slashes, and with identical bytes.
    for (const auto& entry : fs::recursive_directory_iterator(fs::u8path(KORVEL_SKIN_DIR))) {
        if (!entry.is_regular_file()) continue;
        std::string relative = entry.path().lexically_relative(fs::u8path(KORVEL_SKIN_DIR)).generic_u8string();
        SCOPED_TRACE(relative);
        const auto* packed = packedSkin().find(utility::fromUtf8(relative));
        ASSERT_NE(packed, nullptr) << "not in the archive";
        std::string source = skintest::readSkinSource(relative);
        EXPECT_TRUE(source == std::string(packed->begin(), packed->end())) << "bytes differ";
        ++files;
    }
    // With every file on disk found, equal counts mean the archive holds no extra entries.
    EXPECT_EQ(packedSkin().fileCount(), files);
    // The whole interface ships inside a web installer: the archive stays well below the size
    // of the interface it replaces (about 820 KB).
    EXPECT_LT(fs::file_size(fs::u8path(KORVEL_SKIN_ARCHIVE)), 820u * 1024u);
}

TEST(LayoutSources, EveryNamedImageIsInThePackedArchiveAndDecodes) {
    std::set<std::string> images;
    // Names come from every image attribute of every layout, including those inside Default
    // attribute lists; empty values are skipped.
    for (const auto& file : kLayouts)
        for (const auto& [name, value] : allAttributes(file))
            if (isImageAttribute(name) && !value.empty()) images.insert(imageFileOf(value));
    // The images the program itself names for the message boxes and the path field.
    for (const char* file : {"common/btn_bg.png", "common/btn_bg_default.png", "button_box_cancel.png",
                             "button_box_hot.png", "browse_button.png", "error_edit_bg.png", "common/msg_noice48.png"})
        images.insert(file);
    images.erase("");
    // More than twenty distinct names must be collected, so a collection that silently matches
    // nothing fails.
    ASSERT_GT(images.size(), 20u);
    // Only these images have their pixel size checked; the rest need only be present and decode.
    const std::map<std::string, std::pair<int, int>> sizes = {
        {"bg.png", {640, 400}},           {"bg_logo.png", {300, 64}},      {"bg_logo9.png", {340, 64}},
        {"browse_button.png", {84, 28}},  {"common/btn_bg.png", {60, 28}}, {"common/btn_bg_default.png", {60, 28}},
        {"button_box_cancel.png", {300, 32}}, {"button_box_hot.png", {300, 32}}, {"common/msg_noice48.png", {48, 48}}};
    for (const auto& image : images) {
        SCOPED_TRACE(image);
        // The archive is searched with the UTF-8 name turned back into a wide string, the same
        // lookup as in the archive test.
        const auto* bytes = packedSkin().find(utility::fromUtf8(image));
        ASSERT_NE(bytes, nullptr) << "not in the packed skin";
        SkinKit::ImageEntryPtr decoded = SkinKit::decodeImage(bytes->data(), bytes->size(), 0);
        ASSERT_NE(decoded, nullptr) << "does not decode";
        auto expected = sizes.find(image);
        if (expected != sizes.end()) {
            EXPECT_EQ(decoded->width, expected->second.first);
            EXPECT_EQ(decoded->height, expected->second.second);
        }
    }
}

TEST(LayoutSources, TextsAndTooltipsNameKeysOfTheLanguageTable) {
    std::set<std::wstring> keys;
    // The keys are the first-level keys of the table.
    for (const auto& [key, texts] : skintest::languageTexts()) keys.insert(utility::fromUtf8(key));
    // The table must hold exactly 62 keys, as the bundle test also requires.
    ASSERT_EQ(keys.size(), 62u);
    // A text or tooltip starting with @ and longer than one character names a key, so @browser
    // must match the key browser; plain texts are not checked.
    for (const auto& file : kLayouts)
        for (const auto& [name, value] : allAttributes(file))
            if ((name == L"text" || name == L"tooltip") && value.size() > 1 && value[0] == L'@')
                EXPECT_TRUE(keys.count(value.substr(1))) << file << ": " << toUtf8(value) << " is not in the table";
}

}  // namespace
