/*
 * Tests CLayoutBuilder, which turns skin markup, given inline or as a file name, into a control
 * tree and fills its CManagerUI with window settings, fonts, default attribute lists and images.
 * The build helper puts manager, builder and root in one heap object whose destructor hands any
 * root it still holds to the manager. Tests that look controls up by name attach the root
 * themselves and null the field. Other tests cover the built-in tag table, plugin creators and
 * callbacks for unknown tags, attribute order, includes, theme colours by index, and the error
 * message and location reported when markup is bad or breaks a nesting, include or control limit.
 */
#include "skinkit/builder/CLayoutBuilder.h"
#include "skinkit/builder/ControlFactory.h"
#include "skinkit/controls/CButtonUI.h"
#include "skinkit/controls/CContainerUI.h"
#include "skinkit/controls/CTabLayoutUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/resource/SkinArchive.h"
#include "skinkit/resource/SkinFiles.h"
#include "skinkit/theme/Theme.h"

#include "TestSkin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace SkinKit;

namespace {

// The manager is declared first, so it is destroyed after the builder; the destructor passes it
// the root only if a test did not already attach it.
struct Built {
    CManagerUI manager;
    CLayoutBuilder builder;
    CControlUI* root = nullptr;
    ~Built() {
        if (root) manager.attachRoot(root);  // the manager frees the tree
    }
};

// The empty second argument and the optional callback go straight to create; the markup may be
// inline XML or a file name, as the missing-layout case shows.
std::unique_ptr<Built> build(const std::wstring& markup, IDialogBuilderCallback* callback = nullptr) {
    auto built = std::make_unique<Built>();
    built->root = built->builder.create(markup, L"", callback, &built->manager);
    return built;
}

// Each pair is a tag and the class name it must produce; aliases such as VBox, hbox, ComboBox and
// Tree map to the canonical class.
TEST(LayoutBuilder, EveryTagOfTheTableMakesItsClass) {
    const std::pair<const wchar_t*, const wchar_t*> tags[] = {
        {L"Control", L"Control"}, {L"Container", L"Container"}, {L"VerticalLayout", L"VerticalLayout"},
        {L"VBox", L"VerticalLayout"}, {L"HorizontalLayout", L"HorizontalLayout"}, {L"hbox", L"HorizontalLayout"},
        {L"TabLayout", L"TabLayout"}, {L"TileLayout", L"TileLayout"}, {L"ChildLayout", L"ChildLayout"},
        {L"TransBkContainer", L"TransBkContainer"}, {L"Label", L"Label"}, {L"Text", L"Text"},
        {L"Button", L"Button"}, {L"Option", L"Option"}, {L"CheckBox", L"CheckBox"}, {L"Edit", L"Edit"},
        {L"RichEdit", L"RichEdit"}, {L"Combo", L"Combo"}, {L"ComboBox", L"Combo"}, {L"Progress", L"Progress"},
        {L"Slider", L"Slider"}, {L"ScrollBar", L"ScrollBar"}, {L"List", L"List"}, {L"ListHeader", L"ListHeader"},
        {L"ListHeaderItem", L"ListHeaderItem"}, {L"ListTextElement", L"ListTextElement"},
        {L"ListLabelElement", L"ListLabelElement"}, {L"ListHBoxElement", L"ListHBoxElement"},
        {L"ListContainerElement", L"ListContainerElement"}, {L"TreeView", L"TreeView"}, {L"Tree", L"TreeView"},
        {L"TreeNode", L"TreeNode"}, {L"DateTime", L"DateTime"}, {L"WebBrowser", L"WebBrowser"},
        {L"ActiveX", L"ActiveX"}, {L"GifAnim", L"GifAnim"},
    };
    for (const auto& [tag, cls] : tags) {
        std::unique_ptr<CControlUI> control(createBuiltInControl(tag));
        ASSERT_NE(control, nullptr) << tag;
        EXPECT_EQ(control->getClass(), cls) << tag;
    }
    EXPECT_EQ(createBuiltInControl(L"Nonsense"), nullptr);
}

TEST(LayoutBuilder, WindowFontsDefaultsAndAttributeOrder) {
    // This window exercises clamping (opacity 300), rejected fonts (a negative id and a font with
    // no name), a Default list for Button, entity decoding and a duplicated attribute.
    auto b = build(LR"(<Window size="610,480" caption="0,0,0,40" MinInfo="300,200" maxinfo="0,0" opacity="300" custom="x">
  <Font id="0" name="Tahoma" size="13" bold="TRUE" default="true"/>
  <Font id="-1" name="Bad"/>
  <Font id="2"/>
  <Default name="Button" value="height=&quot;30&quot; width=&quot;10&quot; tooltip=&quot;from default&quot;"/>
  <VerticalLayout name="root">
    <Button name="b" width="20" text="&apos;quoted&apos;"/>
    <Control name="c" pos="38,45,0,0" width="534" extra="first" extra="second"/>
  </VerticalLayout>
</Window>)");
    ASSERT_NE(b->root, nullptr) << b->builder.markup().errorMessage();
    const WindowSettings& s = b->manager.settings();
    EXPECT_EQ(s.initialSize, (Size{610, 480}));
    EXPECT_EQ(s.caption, (Rect{0, 0, 0, 40}));
    EXPECT_EQ(s.minInfo, (Size{300, 200}));
    EXPECT_EQ(s.maxInfo, (Size{0, 0}));
    // Opacity above 255 is clamped to 255.
    EXPECT_EQ(s.opacity, 255);
    ASSERT_NE(b->manager.customWindowAttribute(L"custom"), nullptr);

    const FontInfo* font = b->manager.getFont(0);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->face, L"Tahoma");
    EXPECT_EQ(font->size, 13);
    EXPECT_TRUE(font->bold);
    // default="true" makes this font the manager's default font.
    EXPECT_EQ(b->manager.defaultFont(), font);
    EXPECT_EQ(b->manager.getFont(2), nullptr);
    EXPECT_EQ(b->manager.getFont(-1), nullptr);

    EXPECT_EQ(b->root->name(), L"root");
    // Attaching makes findControl work; nulling the field keeps ~Built from attaching the same
    // tree a second time.
    b->manager.attachRoot(b->root);
    b->root = nullptr;
    auto* button = dynamic_cast<CButtonUI*>(b->manager.findControl(L"b"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->fixedHeight(), 30);  // from the default list
    // The default list is applied first, so its width of 10 is overwritten by the element's own
    // width of 20.
    EXPECT_EQ(button->fixedWidth(), 20);   // the element's own attribute comes after it
    EXPECT_EQ(button->tooltip(), L"from default");
    EXPECT_EQ(button->text(), L"'quoted'");

    CControlUI* c = b->manager.findControl(L"c");
    ASSERT_NE(c, nullptr);
    // The first two numbers of pos become the fixed position; the width attribute that follows
    // sets the width.
    EXPECT_EQ(c->fixedXY(), (Size{38, 45}));
    EXPECT_EQ(c->fixedWidth(), 534);
    ASSERT_NE(c->customAttribute(L"extra"), nullptr);
    // For a repeated attribute, the first occurrence is the one kept.
    EXPECT_EQ(*c->customAttribute(L"extra"), L"first");
    b->manager.attachRoot(nullptr);
}

// selectedid="1" only works if the three pages exist when it is applied; the pages that are not
// selected are hidden.
TEST(LayoutBuilder, TabLayoutGetsItsChildrenBeforeItsAttributes) {
    auto b = build(LR"(<Window><TabLayout name="tabs" selectedid="1">
        <Control name="p0"/><Control name="p1"/><Control name="p2"/></TabLayout></Window>)");
    ASSERT_NE(b->root, nullptr);
    auto* tabs = dynamic_cast<CTabLayoutUI*>(b->root);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_FALSE(tabs->itemAt(0)->isVisible());
    EXPECT_TRUE(tabs->itemAt(1)->isVisible());
    EXPECT_FALSE(tabs->itemAt(2)->isVisible());
    ASSERT_NE(tabs->customAttribute(L"selectedid"), nullptr);  // also passed on
}

// A minimal control whose only role is to report its own class name.
struct CustomControl : CControlUI {
    std::wstring_view getClass() const override { return L"Custom"; }
};

// Records every tag it is asked about and builds only "Custom".
struct Callback : IDialogBuilderCallback {
    std::vector<std::wstring> asked;
    CControlUI* createControl(std::wstring_view tag) override {
        asked.emplace_back(tag);
        return tag == L"Custom" ? new CustomControl : nullptr;
    }
};

TEST(LayoutBuilder, UnknownTagsLeaveNoTraceAndTheCallbackMakesItsOwn) {
    // A plugin creator that answers only "PluginThing".
    addPluginCreator([](std::wstring_view tag) -> CControlUI* {
        return tag == L"PluginThing" ? new CustomControl : nullptr;
    });
    Callback callback;
    auto b = build(LR"(<Window><HorizontalLayout>
        <Mystery name="m"><Control name="inside"/></Mystery>
        <Custom name="custom"/>
        <PluginThing name="plugin"/>
        <Control name="cov" cover="true"/>
        <MultiLanguage><Control name="never"/></MultiLanguage>
      </HorizontalLayout></Window>)", &callback);
    ASSERT_NE(b->root, nullptr);
    auto* box = dynamic_cast<CContainerUI*>(b->root);
    ASSERT_NE(box, nullptr);
    // Two children remain: Mystery is unknown, so it is dropped with its child, MultiLanguage is
    // skipped with its content, and the cover control is held apart as the cover rather than as an
    // item.
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemAt(0)->name(), L"custom");
    EXPECT_EQ(box->itemAt(1)->name(), L"plugin");
    EXPECT_EQ(box->findByName(L"inside"), nullptr);
    EXPECT_EQ(box->findByName(L"never"), nullptr);
    ASSERT_NE(box->cover(), nullptr);
    EXPECT_EQ(box->cover()->name(), L"cov");
    // The callback is asked only about tags the built-in table and plugin creators do not make;
    // MultiLanguage never reaches it.
    EXPECT_EQ(callback.asked, (std::vector<std::wstring>{L"Mystery", L"Custom"}));
}

// Seventy attributes c0 to c69 are written, so only c0 to c63 survive and c64 is the first one
// dropped.
TEST(LayoutBuilder, KeepsTheFirst64AttributesOfAControl) {
    std::wstring markup = L"<Window><Control";
    for (int i = 0; i < 70; ++i) markup += L" c" + std::to_wstring(i) + L"=\"v\"";
    markup += L"/></Window>";
    auto b = build(markup);
    ASSERT_NE(b->root, nullptr);
    EXPECT_EQ(b->root->customAttributes().size(), 64u);
    EXPECT_EQ(b->root->customAttribute(L"c64"), nullptr);
}

TEST(LayoutBuilder, ParseErrorsAreReadableAndBuildNothing) {
    auto b = build(L"<Window><Control text='single'/></Window>");
    EXPECT_EQ(b->root, nullptr);
    wchar_t message[1024], location[1024];
    b->builder.getLastErrorMessage(message, 1024);
    b->builder.getLastErrorLocation(location, 1024);
    // Single-quoted values are not accepted, and the location is the rest of the text from where
    // parsing stopped.
    EXPECT_STREQ(message, L"Expected attribute value");
    EXPECT_STREQ(location, L"'single'/></Window>");

    auto missing = build(L"no_such_layout.xml");
    EXPECT_EQ(missing->root, nullptr);
}

// The skin folder is set process-wide and reset at the end so later builds do not resolve files
// from it.
TEST(LayoutBuilder, IncludeOfADefaultsFileFillsTheWindowTables) {
    setSkinFolder(testSkinFolder());
    ASSERT_FALSE(skinFolder().empty());
    // The Include fills the manager's default lists and images without adding a control, so the
    // element after it becomes the root.
    auto b = build(LR"(<Window><Include source="scrollbar.xml"/><VerticalLayout name="after"/></Window>)");
    ASSERT_NE(b->root, nullptr);
    EXPECT_EQ(b->root->name(), L"after");
    const std::wstring* defaults = b->manager.defaultAttributeList(L"vscrollbar");
    ASSERT_NE(defaults, nullptr);
    EXPECT_NE(defaults->find(L"width=\"8\""), std::wstring::npos);
    EXPECT_NE(b->manager.getImage(L"common/shadow_bottom.png"), nullptr);

    // The same through a layout file with several includes and a count.
    auto c = build(LR"(<Window><VerticalLayout name="list"><Include source="row.xml" count="3"/></VerticalLayout></Window>)");
    ASSERT_NE(c->root, nullptr);
    auto* list = dynamic_cast<CContainerUI*>(c->root);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 3);
    setSkinFolder(L"");
}

TEST(LayoutBuilder, ThemeColoursByIndex) {
    resetThemeColors();
    // The index is resolved at build time; index 7 is out of range, so that control's colour is 0.
    auto b = build(LR"(<Window><VerticalLayout bkcolorIndex="4"><Control name="none" bkcolorIndex="7"/></VerticalLayout></Window>)");
    ASSERT_NE(b->root, nullptr);
    EXPECT_EQ(b->root->bkColor(), 0xFFF5F5F5u);
    EXPECT_EQ(b->root->findByName(L"none")->bkColor(), 0u);
    loadThemeColors([](const wchar_t* key) { return std::wstring(key) == L"content" ? L"FF102030" : L""; });
    auto c = build(LR"(<Window><VerticalLayout bkcolorIndex="4"/></Window>)");
    EXPECT_EQ(c->root->bkColor(), 0xFF102030u);
    // The new table only reaches builds made after it was loaded.
    EXPECT_EQ(b->root->bkColor(), 0xFFF5F5F5u);  // controls already built keep theirs
    resetThemeColors();
}

// Archive entries are bytes, so the narrow markup is copied byte for byte.
std::vector<uint8_t> bytesOf(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Opens the given number of VerticalLayouts and then closes them all, giving nesting of exactly
// that depth.
std::wstring nested(int levels) {
    std::wstring markup = L"<Window>";
    for (int i = 0; i < levels; ++i) markup += L"<VerticalLayout>";
    for (int i = 0; i < levels; ++i) markup += L"</VerticalLayout>";
    return markup + L"</Window>";
}

TEST(LayoutBuilder, BadSkinsFailWithTheLimitTheyBrokeInsteadOfCrashingOrHanging) {
    // The entries go into the process-wide archive singleton and stay there for later builds.
    SkinArchive& archive = SkinArchive::instance();
    archive.put(L"limits/self.xml", bytesOf(R"(<VerticalLayout><Include source="limits/self.xml"/></VerticalLayout>)"));
    archive.put(L"limits/one.xml", bytesOf("<Window><Button/></Window>"));
    archive.put(L"limits/many.xml",
                bytesOf(R"(<Window><HorizontalLayout><Include source="limits/one.xml" count="1000"/></HorizontalLayout></Window>)"));
    // Each case gives markup, the message it must report, and the text reported as the location of
    // the failure.
    struct Case {
        std::wstring markup;
        const wchar_t* message;
        const wchar_t* location;
    } cases[] = {
        // A layout that includes itself.
        {LR"(<Window><Include source="limits/self.xml"/></Window>)", L"Include nested too deeply", L"limits/self.xml"},
        {LR"(<Window><HorizontalLayout><Include source="limits/one.xml" count="100000000"/></HorizontalLayout></Window>)",
         L"Include count too large", L"100000000"},
        // Includes multiplying each other's counts.
        {LR"(<Window><VerticalLayout><Include source="limits/many.xml" count="1000"/></VerticalLayout></Window>)",
         L"Too many controls", L"Button"},
        {nested(CLayoutBuilder::kMaxNesting + 1), L"Elements nested too deeply", L"VerticalLayout"},
        {nested(100000), L"Elements nested too deeply", L"VerticalLayout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.message);
        auto b = build(c.markup);
        EXPECT_EQ(b->root, nullptr);
        wchar_t message[1024], location[1024];
        b->builder.getLastErrorMessage(message, 1024);
        b->builder.getLastErrorLocation(location, 1024);
        EXPECT_STREQ(message, c.message);
        EXPECT_STREQ(location, c.location);
    }

    // Right at the limits a layout still builds.
    auto deep = build(nested(CLayoutBuilder::kMaxNesting));
    EXPECT_NE(deep->root, nullptr);
    auto wide = build(LR"(<Window><HorizontalLayout><Include source="limits/one.xml" count="1000"/></HorizontalLayout></Window>)");
    ASSERT_NE(wide->root, nullptr);
    EXPECT_EQ(dynamic_cast<CContainerUI*>(wide->root)->count(), 1000);
}

}  // namespace
