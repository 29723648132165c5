// The combo and its drop-down list over a real built tree, without native windows: the host
// opens the list in a manager of its own as the window layer does.
#include "BuildInto.h"
#include "skinkit/controls/CComboDropListUI.h"
#include "skinkit/controls/CComboUI.h"
#include "skinkit/controls/VirtualKeys.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/core/TextResolver.h"

#include "RecordingRender.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace SkinKit;

namespace {

using namespace VirtualKey;

struct Log : INotifyUI {
    std::vector<std::wstring> lines;
    void notify(NotifyMsg& msg) override {
        if (msg.type == L"setfocus" || msg.type == L"killfocus") return;
        std::wstring line = msg.type + L":" + msg.sender->name();
        if (msg.wParam || msg.lParam) line += L":" + std::to_wstring(msg.wParam) + L"," + std::to_wstring(msg.lParam);
        lines.push_back(line);
    }
    std::vector<std::wstring> take() { return std::exchange(lines, {}); }
};

// The box: a manager whose root is the combo's list, as the window layer makes it.
struct Box {
    struct Quiet : ManagerHost {
        void invalidate(const Rect&) override {}
        void captureMouse(bool) override {}
        void takeKeyboardFocus() override {}
        bool startTimer(unsigned, unsigned) override { return true; }
        void stopTimer(unsigned) override {}
    } host;
    CManagerUI manager;
    CComboDropListUI* list;
    bool closing = false;
    Box(CComboUI& combo, int height) : list(new CComboDropListUI(combo)) {
        manager.attachRoot(list);
        manager.setHost(&host);
        manager.layout(combo.pos().width(), height);
        list->setHot(list->hotIndex(), true);
        manager.setFocus(list);
    }
    void key(wchar_t k) { manager.keyDown(k, 0); }
    void click(int x, int y) {
        manager.mouseMove(x, y, 0);
        manager.buttonDown(x, y, 0, false);
        manager.buttonUp(x, y, 0);
    }
};

struct Host : ManagerHost {
    std::unique_ptr<Box> box;
    int boxHeight = 200;
    bool canOpen = true;
    int opened = 0;
    void invalidate(const Rect&) override {}
    void captureMouse(bool) override {}
    void takeKeyboardFocus() override {}
    bool startTimer(unsigned, unsigned) override { return true; }
    void stopTimer(unsigned) override {}
    bool openDropDown(CComboUI* combo) override {
        if (!canOpen || box) return false;
        box = std::make_unique<Box>(*combo, boxHeight);
        ++opened;
        return true;
    }
    void closeDropDown(CComboUI* combo) override {
        if (!box || box->list->combo() != combo || box->closing) return;
        box->closing = true;
        box->list->detachCombo();
        combo->dropDownClosed();
    }
    // The message loop finishes the close.
    void finishClose() {
        if (box && box->closing) box.reset();
    }
};

// A combo of four languages (the third one disabled) over a button.
const wchar_t* kMarkup =
    LR"(<Window size="300,200">
  <VerticalLayout name="root">
    <Combo name="lang" height="30" itemheight="20" dropbox="bkcolor=&quot;#FF101010&quot; bordersize=&quot;2&quot;">
      <ListLabelElement name="en" text="English" userdata="en_US" />
      <ListLabelElement text="@lang_de" userdata="de_DE" />
      <ListLabelElement text="Off" userdata="xx_XX" enabled="false" />
      <ListLabelElement text="Nihongo" userdata="ja_JP" />
    </Combo>
    <Button name="ok" height="30" />
    <Control />
  </VerticalLayout>
</Window>)";

struct Fixture {
    Host host;
    Log log;
    CManagerUI manager;
    CComboUI* combo = nullptr;
    explicit Fixture(const wchar_t* markup = kMarkup) {
        EXPECT_NE(buildInto(manager, host, markup, 300, 200), nullptr);
        manager.addNotifier(&log);
        combo = dynamic_cast<CComboUI*>(manager.findControl(L"lang"));
        EXPECT_NE(combo, nullptr);
    }
    ~Fixture() {
        // Boxes go before the tree, as owned windows go before their owner's controls.
        if (host.box) host.box->list->detachCombo();
        host.box.reset();
    }
    void click(int x, int y) {
        manager.mouseMove(x, y, 0);
        manager.buttonDown(x, y, 0, false);
        manager.buttonUp(x, y, 0);
    }
    Box& box() { return *host.box; }
};

}  // namespace

TEST(Combo, ItemsComeFromTheLayoutAndTheApiWithTextAndUserData) {
    Fixture f;
    CComboUI& c = *f.combo;
    ASSERT_EQ(c.itemCount(), 4);
    EXPECT_EQ(c.currentSelection(), -1);
    EXPECT_EQ(c.itemText(1), L"@lang_de");  // the key form stays
    EXPECT_EQ(c.itemUserData(3), L"ja_JP");
    EXPECT_FALSE(c.isItemEnabled(2));
    EXPECT_EQ(c.itemText(4), L"");
    EXPECT_EQ(c.itemUserData(-1), L"");

    EXPECT_EQ(c.addItem(L"Francais", L"fr_FR"), 4);
    EXPECT_EQ(c.itemUserData(4), L"fr_FR");
    // the selection stays on its item when an item before it goes, and is none when it goes
    ASSERT_TRUE(c.selectItem(3, false));
    EXPECT_TRUE(c.removeItem(0));
    EXPECT_EQ(c.currentSelection(), 2);
    EXPECT_EQ(c.itemUserData(2), L"ja_JP");
    EXPECT_TRUE(c.removeItem(2));
    EXPECT_EQ(c.currentSelection(), -1);
    EXPECT_FALSE(c.removeItem(7));
    c.removeAllItems();
    EXPECT_EQ(c.itemCount(), 0);
    EXPECT_TRUE(f.log.take().empty());
    // an empty combo still opens a box of one (empty) row
    f.click(10, 10);
    ASSERT_TRUE(f.host.box);
    EXPECT_EQ(f.box().list->contentHeight(), 20 + 2 * 2);
    f.box().key(kReturn);
    EXPECT_FALSE(c.isDropDownOpen());
    EXPECT_EQ(f.log.take(), std::vector<std::wstring>{L"dropdown:lang"});
}

TEST(Combo, SelectItemSendsItemSelectWithNewAndOldIndexOnlyWhenTheItemChanges) {
    Fixture f;
    struct Step {
        int index;
        bool notify;
        bool accepted;
        int current;
        const wchar_t* sent;  // empty: nothing
    };
    const Step steps[] = {
        {1, true, true, 1, L"itemselect:lang:1,-1"},
        {1, true, true, 1, L""},  // the same item again
        {3, true, true, 3, L"itemselect:lang:3,1"},
        {0, false, true, 0, L""},  // the program's quiet choice
        {2, true, true, 2, L"itemselect:lang:2,0"},  // a disabled item may still be set by the program
        {4, true, false, 2, L""},
        {-2, true, false, 2, L""},
        {-1, true, true, -1, L""},  // cleared: no item to report
        {0, true, true, 0, L"itemselect:lang:0,-1"},  // from none
    };
    for (const Step& s : steps) {
        EXPECT_EQ(f.combo->selectItem(s.index, s.notify), s.accepted) << s.index;
        EXPECT_EQ(f.combo->currentSelection(), s.current) << s.index;
        std::vector<std::wstring> sent = f.log.take();
        if (*s.sent) {
            EXPECT_EQ(sent, std::vector<std::wstring>{s.sent}) << s.index;
        } else {
            EXPECT_TRUE(sent.empty()) << s.index;
        }
    }
}

TEST(Combo, PressTogglesTheBoxAndKeysOpenItOrStepThroughEnabledItems) {
    Fixture f;
    f.click(10, 10);
    ASSERT_TRUE(f.host.box);
    EXPECT_TRUE(f.combo->isDropDownOpen());
    EXPECT_EQ(f.log.take(), std::vector<std::wstring>{L"dropdown:lang"});
    f.click(10, 10);  // a second press closes it, and opens nothing
    EXPECT_FALSE(f.combo->isDropDownOpen());
    EXPECT_TRUE(f.box().closing);
    f.host.finishClose();
    EXPECT_TRUE(f.log.take().empty());
    EXPECT_EQ(f.host.opened, 1);

    // the combo has the focus from the press: keys on the closed combo
    ASSERT_EQ(f.manager.focus(), f.combo);
    f.manager.keyDown(kDown, 0);  // from none: the first item
    f.manager.keyDown(kDown, 0);
    f.manager.keyDown(kDown, 0);  // skips the disabled one
    f.manager.keyDown(kDown, 0);  // at the end: nothing
    f.manager.keyDown(kUp, 0);
    f.manager.charInput(L'E', 0);  // the item whose drawn text starts with the letter
    f.manager.charInput(L'x', 0);
    f.manager.charInput(L'@', 0);  // a language key is drawn translated, here as written
    EXPECT_EQ(f.log.take(), (std::vector<std::wstring>{L"itemselect:lang:0,-1", L"itemselect:lang:1,0",
                                                         L"itemselect:lang:3,1", L"itemselect:lang:1,3",
                                                         L"itemselect:lang:0,1", L"itemselect:lang:1,0"}));
    for (wchar_t key : {kSpace, kReturn, kF4}) {
        f.manager.keyDown(key, 0);
        EXPECT_TRUE(f.combo->isDropDownOpen()) << int(key);
        f.box().key(kEscape);
        f.host.finishClose();
    }
    f.manager.sysKeyDown(kDown, 0);  // Alt+Down
    EXPECT_TRUE(f.combo->isDropDownOpen());
    f.box().key(kEscape);
    f.host.finishClose();
    EXPECT_EQ(f.log.take(), std::vector<std::wstring>(4, L"dropdown:lang"));
    EXPECT_EQ(f.combo->currentSelection(), 1);

    // a window that can show no box, and a disabled combo: nothing opens, nothing is sent
    f.host.canOpen = false;
    f.click(10, 10);
    f.host.canOpen = true;
    f.combo->setEnabled(false);
    f.click(10, 10);
    f.manager.keyDown(kSpace, 0);
    EXPECT_FALSE(f.combo->isDropDownOpen());
    EXPECT_TRUE(f.log.take().empty());
}

TEST(ComboDropList, KeysMoveTheHighlightReturnOrAClickChoosesEscapeChangesNothing) {
    Fixture f;
    f.combo->selectItem(1, false);
    f.click(10, 10);
    f.log.take();
    Box* box = &f.box();
    EXPECT_EQ(box->list->hotIndex(), 1);  // the selected row is highlighted
    box->key(kDown);                      // over the disabled row
    EXPECT_EQ(box->list->hotIndex(), 3);
    box->key(kUp);
    box->key(kHome);
    EXPECT_EQ(box->list->hotIndex(), 0);
    // letters: the next row starting with one, round the end; a disabled row is no stop
    box->manager.charInput(L'n', 0);
    EXPECT_EQ(box->list->hotIndex(), 3);
    box->manager.charInput(L'O', 0);
    EXPECT_EQ(box->list->hotIndex(), 3);
    box->manager.charInput(L'e', 0);
    EXPECT_EQ(box->list->hotIndex(), 0);
    box->key(kReturn);
    EXPECT_TRUE(box->closing);
    EXPECT_FALSE(f.combo->isDropDownOpen());
    EXPECT_EQ(f.log.take(), std::vector<std::wstring>{L"itemselect:lang:0,1"});
    box->key(kEnd);  // a closing box takes no more input
    box->key(kReturn);
    f.host.finishClose();
    EXPECT_TRUE(f.log.take().empty());

    // Escape closes without a change
    f.click(10, 10);
    f.box().key(kEnd);
    f.box().key(kEscape);
    EXPECT_FALSE(f.combo->isDropDownOpen());
    f.host.finishClose();
    EXPECT_EQ(f.log.take(), std::vector<std::wstring>{L"dropdown:lang"});
    EXPECT_EQ(f.combo->currentSelection(), 0);

    // rows are 20 high inside the 2-pixel border: a click on the fourth row chooses it, a click
    // on the disabled row does nothing, choosing the selected row again closes and sends nothing
    f.click(10, 10);
    f.box().click(50, 2 + 2 * 20 + 5);
    EXPECT_TRUE(f.combo->isDropDownOpen());
    f.box().click(50, 2 + 3 * 20 + 5);
    EXPECT_FALSE(f.combo->isDropDownOpen());
    f.host.finishClose();
    f.click(10, 10);
    f.box().click(50, 2 + 3 * 20 + 5);
    f.host.finishClose();
    EXPECT_EQ(f.log.take(), (std::vector<std::wstring>{L"dropdown:lang", L"itemselect:lang:3,0", L"dropdown:lang"}));
    EXPECT_EQ(f.combo->currentSelection(), 3);
}

TEST(ComboDropList, TakesTheDropBoxAttributesAndScrollsToKeepTheHighlightInView) {
    Fixture f;
    for (int i = 0; i < 8; ++i) f.combo->addItem(L"more " + std::to_wstring(i), L"");
    f.combo->selectItem(11, false);
    f.host.boxHeight = 2 + 3 * 20 + 2;  // three rows show
    f.click(10, 10);
    CComboDropListUI& list = *f.box().list;
    EXPECT_EQ(list.bkColor(), 0xFF101010u);
    EXPECT_EQ(list.contentHeight(), 12 * 20 + 4);
    EXPECT_EQ(list.scrollOffset(), 12 * 20 - 3 * 20);  // the selected last row in view
    f.box().key(kHome);
    EXPECT_EQ(list.scrollOffset(), 0);
    f.box().key(kPageDown);
    EXPECT_EQ(list.hotIndex(), 3);
    EXPECT_EQ(list.scrollOffset(), 20);
    list.scrollBy(-1000);
    EXPECT_EQ(list.scrollOffset(), 0);
    list.scrollBy(1000);
    EXPECT_EQ(list.scrollOffset(), 12 * 20 - 3 * 20);
    // the row under a point follows the scrolling; the border is no row
    EXPECT_EQ(list.findControlAt(50, 2 + 5), list.itemAt(9));
    EXPECT_EQ(list.findControlAt(50, 1), &list);
}

TEST(ComboDropBox, GoesUnderTheComboOrAboveItAndStaysInTheWorkArea) {
    const Rect work{0, 0, 800, 600};
    struct Case {
        Rect combo;
        Size box;
        Rect expected;
    };
    const Case cases[] = {
        {{100, 100, 220, 128}, {0, 150}, {100, 128, 220, 278}},    // width 0: the combo's
        {{100, 100, 220, 128}, {300, 150}, {100, 128, 400, 278}},  // a wider box
        {{100, 500, 220, 528}, {0, 150}, {100, 350, 220, 500}},    // no room below: above
        {{700, 100, 780, 128}, {200, 100}, {600, 128, 800, 228}},  // kept inside on the right
        {{-50, 100, 70, 128}, {0, 100}, {0, 128, 120, 228}},       // and on the left
        {{100, 200, 220, 228}, {0, 500}, {100, 228, 220, 600}},    // fits nowhere: more room below
        {{100, 400, 220, 428}, {0, 500}, {100, 0, 220, 400}},      // fits nowhere: more room above
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CComboUI::dropBoxPlacement(c.combo, c.box, work), c.expected)
            << c.combo.left << "," << c.combo.top << " " << c.box.cx << "x" << c.box.cy;
    }
}

TEST(Combo, AComboThatGoesClosesItsBoxFirst) {
    Fixture f;
    f.click(10, 10);
    ASSERT_TRUE(f.host.box);
    auto* root = dynamic_cast<CContainerUI*>(f.manager.root());
    ASSERT_NE(root, nullptr);
    root->remove(f.combo);  // deletes it
    EXPECT_TRUE(f.box().closing);
    EXPECT_EQ(f.box().list->combo(), nullptr);
    f.box().key(kReturn);  // nothing left to reach
    f.host.finishClose();
}

TEST(Combo, DrawsTheSelectedItemsTextAndTheRowsInTheirStates) {
    setTextResolver([](const std::wstring& key) -> std::optional<std::wstring> {
        if (key == L"lang_de") return L"Deutsch";
        return std::nullopt;
    });
    Fixture f(LR"(<Window size="300,200"><VerticalLayout>
      <Combo name="lang" height="30" textpadding="5,0,20,0" textcolor="#FFEEEEEE" itemheight="20"
             itemtextcolor="#FF111111" itemselectedtextcolor="#FF222222" itemhottextcolor="#FF333333"
             itemdisabledtextcolor="#FF444444" itembkcolor="#FF050505" itemselectedbkcolor="#FF00AA00"
             itemhotbkcolor="#FF0000AA" itemdisabledbkcolor="#FFAA0000" itemhlinesize="1" itemhlinecolor="#FF999999"
             itemtextpadding="4,0,4,0" dropbox="bordersize=&quot;2&quot;">
        <ListLabelElement text="English" /><ListLabelElement text="@lang_de" />
        <ListLabelElement text="Off" enabled="false" /><ListLabelElement text="Nihongo" />
      </Combo><Control /></VerticalLayout></Window>)");
    f.combo->selectItem(1, false);
    RecordingRender shown;
    f.combo->paint(shown, f.combo->pos());
    ASSERT_EQ(shown.texts.size(), 1u);
    EXPECT_EQ(shown.texts[0].text, L"Deutsch");  // the selected item's text, translated
    EXPECT_EQ(shown.texts[0].rect, (Rect{5, 0, 280, 30}));
    EXPECT_EQ(shown.texts[0].color, 0xFFEEEEEEu);

    f.click(10, 10);
    f.box().key(kDown);  // the highlight leaves the selected row, over the disabled one
    RecordingRender rows;
    CComboDropListUI& list = *f.box().list;
    list.paint(rows, list.pos());
    ASSERT_EQ(rows.texts.size(), 4u);
    const uint32_t textColors[] = {0xFF111111, 0xFF222222, 0xFF444444, 0xFF333333};
    const uint32_t bkColors[] = {0xFF050505, 0xFF00AA00, 0xFFAA0000, 0xFF0000AA};
    for (int i = 0; i < 4; ++i) {
        const Rect row{2, 2 + 20 * i, 298, 22 + 20 * i};
        EXPECT_EQ(rows.texts[i].rect, (Rect{row.left + 4, row.top, row.right - 4, row.bottom})) << i;
        EXPECT_EQ(rows.texts[i].color, textColors[i]) << i;
        // each row: its background, then its line along the bottom
        bool background = false, line = false;
        for (size_t k = 0; k < rows.fills.size(); ++k) {
            background |= rows.fills[k] == row && rows.fillColors[k] == bkColors[i];
            line |= rows.fills[k] == Rect{row.left, row.bottom - 1, row.right, row.bottom} &&
                    rows.fillColors[k] == 0xFF999999u;
        }
        EXPECT_TRUE(background) << i;
        EXPECT_TRUE(line) << i;
    }
    EXPECT_EQ(rows.texts[1].text, L"Deutsch");
    setTextResolver(nullptr);
}
