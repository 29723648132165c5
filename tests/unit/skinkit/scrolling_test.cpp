// Scroll bars, scrolling containers, the wheel and the text view, over a real built tree
// without a native window.
#include "BuildInto.h"
#include "skinkit/controls/CButtonUI.h"
#include "skinkit/controls/CRichEditUI.h"
#include "skinkit/controls/CScrollBarUI.h"
#include "skinkit/controls/CVerticalLayoutUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/render/TextMeasure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace SkinKit;

namespace {

struct Host : ManagerHost {
    std::vector<unsigned> running;  // native timer ids
    std::wstring clipboard;
    void invalidate(const Rect&) override {}
    void captureMouse(bool) override {}
    void takeKeyboardFocus() override {}
    bool startTimer(unsigned id, unsigned) override {
        running.push_back(id);
        return true;
    }
    void stopTimer(unsigned id) override { running.erase(std::remove(running.begin(), running.end(), id), running.end()); }
    bool setClipboardText(const std::wstring& text) override {
        clipboard = text;
        return true;
    }
};

struct Log : INotifyUI {
    std::vector<std::wstring> lines;
    void notify(NotifyMsg& msg) override {
        if (msg.type == L"scroll") lines.push_back(msg.type + L":" + std::to_wstring(msg.wParam));
    }
    std::vector<std::wstring> take() { return std::exchange(lines, {}); }
};

// A list of ten 30-high buttons in a 100-high scrolling layout, a short list that fits, a
// scroll bar of its own, and a text view.
const wchar_t* kMarkup =
    LR"(<Window size="200,400">
  <Font id="0" name="DejaVu Sans" size="12" default="true" />
  <Default name="VScrollBar" value="width=&quot;10&quot; showbutton1=&quot;false&quot; showbutton2=&quot;false&quot;" />
  <VerticalLayout name="root">
    <VerticalLayout name="list" height="100" vscrollbar="true">
      <Button name="b0" height="30" /><Button name="b1" height="30" /><Button name="b2" height="30" />
      <Button name="b3" height="30" /><Button name="b4" height="30" /><Button name="b5" height="30" />
      <Button name="b6" height="30" /><Button name="b7" height="30" /><Button name="b8" height="30" />
      <Button name="b9" height="30" />
    </VerticalLayout>
    <VerticalLayout name="short" height="50" vscrollbarstyle="width=&quot;14&quot;" vscrollbar="true">
      <Button name="s0" height="20" />
    </VerticalLayout>
    <ScrollBar name="bar" height="10" hor="true" range="50" linesize="5" />
    <RichEdit name="edit" vscrollbar="true" bordersize="1" bordercolor="FF000000" textpadding="4,2,4,2" />
  </VerticalLayout>
</Window>)";

struct Fixture {
    Host host;
    Log log;
    CManagerUI manager;
    Fixture() {
        EXPECT_NE(buildInto(manager, host, kMarkup, 200, 400), nullptr);
        manager.addNotifier(&log);
    }
    template <typename T>
    T* find(const wchar_t* name) {
        return dynamic_cast<T*>(manager.findControl(name));
    }
    CContainerUI* list() { return find<CContainerUI>(L"list"); }
    CScrollBarUI* listBar() { return list()->verticalScrollBar(); }
    void wheel(int x, int y, int delta, unsigned lines = 3) { manager.mouseWheel(x, y, delta, lines, 0); }
    // Fires every running control timer once.
    void tick() {
        for (unsigned id : std::vector<unsigned>(host.running)) manager.timerFired(id);
    }
};

std::wstring nameAt(Fixture& f, int x, int y) {
    CControlUI* c = f.manager.findControl(x, y);
    return c ? c->name() : L"";
}

}  // namespace

TEST(Scrolling, ContainerShowsItsBarOnlyWhenTheContentIsTaller) {
    Fixture f;
    CScrollBarUI* bar = f.listBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->pos(), (Rect{190, 0, 200, 100}));  // the width from the window's default list
    EXPECT_EQ(bar->range(), 200);
    EXPECT_EQ(bar->pageSize(), 100);
    EXPECT_EQ(f.find<CControlUI>(L"b0")->pos(), (Rect{0, 0, 190, 30}));  // beside the bar
    // the thumb shows a third of the rail, and a minimum when the part is tiny
    EXPECT_EQ(bar->thumbRect(), (Rect{190, 0, 200, 33}));

    auto* shortList = f.find<CContainerUI>(L"short");
    ASSERT_NE(shortList->verticalScrollBar(), nullptr);
    EXPECT_FALSE(shortList->verticalScrollBar()->isVisible());
    EXPECT_EQ(shortList->verticalScrollBar()->thickness(), 14);  // its own style over the default
    EXPECT_EQ(f.find<CControlUI>(L"s0")->pos().right, 200);      // no room taken
    EXPECT_EQ(nameAt(f, 195, 110), L"s0");

    // one pixel short: still a bar; all of them fitting: none
    f.list()->setPos(Rect{0, 0, 200, 299});
    EXPECT_TRUE(f.listBar()->isVisible());
    EXPECT_EQ(f.listBar()->range(), 1);
    f.list()->setPos(Rect{0, 0, 200, 300});
    EXPECT_FALSE(f.listBar()->isVisible());
    EXPECT_EQ(f.find<CControlUI>(L"b0")->pos().right, 200);
}

TEST(Scrolling, ScrolledChildrenMoveAndOnlyTheVisibleOnesAreHit) {
    Fixture f;
    f.listBar()->setScrollPos(45);
    EXPECT_EQ(f.log.take(), std::vector<std::wstring>{L"scroll:45"});
    EXPECT_EQ(f.find<CControlUI>(L"b1")->pos(), (Rect{0, -15, 190, 15}));
    EXPECT_EQ(nameAt(f, 50, 5), L"b1");
    EXPECT_EQ(nameAt(f, 50, 99), L"b4");
    EXPECT_EQ(nameAt(f, 50, 105), L"s0");  // b5 lies there, scrolled out of the list's view
    EXPECT_EQ(nameAt(f, 195, 50), L"");    // the bar itself (unnamed)
    EXPECT_EQ(f.manager.findControl(195, 50), f.listBar());
    // a new layout keeps the position; it is clamped to the range
    f.manager.layout(200, 400);
    EXPECT_EQ(f.find<CControlUI>(L"b1")->pos().top, -15);
    f.list()->setScrollPos(Size{0, 999});
    EXPECT_EQ(f.list()->scrollPos(), (Size{0, 200}));
    EXPECT_EQ(f.find<CControlUI>(L"b9")->pos(), (Rect{0, 70, 190, 100}));
    EXPECT_TRUE(f.log.take().empty());  // moved by the program: no notification
}

TEST(Scrolling, ThumbFollowsTheDragAndTheRailPagesUntilTheThumbReachesThePointer) {
    Fixture f;
    // drag: the thumb travels 67 pixels for a range of 200
    f.manager.buttonDown(195, 10, 0, false);
    f.manager.mouseMove(195, 43, 0);
    EXPECT_EQ(f.list()->scrollPos().cy, 98);
    f.manager.mouseMove(195, 300, 0);  // far past the end, still held
    EXPECT_EQ(f.list()->scrollPos().cy, 200);
    f.manager.mouseMove(195, 10, 0);
    EXPECT_EQ(f.list()->scrollPos().cy, 0);
    f.manager.buttonUp(195, 10, 0);
    f.manager.mouseMove(195, 50, 0);  // released: moving no longer scrolls
    EXPECT_EQ(f.list()->scrollPos().cy, 0);
    f.log.take();

    // the rail below the thumb: a page (the view less a line) at once, then repeating
    f.manager.buttonDown(195, 90, 0, false);
    EXPECT_EQ(f.list()->scrollPos().cy, 92);
    ASSERT_EQ(f.host.running.size(), 1u);
    f.tick();
    EXPECT_EQ(f.list()->scrollPos().cy, 184);
    f.tick();  // the thumb is under the pointer now: it stops
    EXPECT_EQ(f.list()->scrollPos().cy, 184);
    EXPECT_TRUE(f.host.running.empty());
    f.manager.buttonUp(195, 90, 0);
    EXPECT_EQ(f.log.take(), (std::vector<std::wstring>{L"scroll:92", L"scroll:184"}));
}

TEST(Scrolling, ButtonsStepALineAndRepeatWhileHeld) {
    Fixture f;
    auto* bar = f.find<CScrollBarUI>(L"bar");
    ASSERT_NE(bar, nullptr);
    const Rect r = bar->pos();
    EXPECT_EQ(bar->button1Rect(), (Rect{r.left, r.top, r.left + 10, r.bottom}));
    EXPECT_EQ(bar->thumbRect().width(), 16);  // no page: the least thumb
    const int y = r.top + 5;
    f.manager.buttonDown(r.right - 5, y, 0, false);
    EXPECT_EQ(bar->scrollPos(), 5);
    f.tick();
    f.tick();
    EXPECT_EQ(bar->scrollPos(), 15);
    f.manager.buttonUp(r.right - 5, y, 0);
    EXPECT_TRUE(f.host.running.empty());
    f.manager.buttonDown(r.left + 5, y, 0, false);
    f.manager.buttonUp(r.left + 5, y, 0);
    EXPECT_EQ(bar->scrollPos(), 10);
    EXPECT_EQ(f.log.take(), (std::vector<std::wstring>{L"scroll:5", L"scroll:10", L"scroll:15", L"scroll:10"}));
}

TEST(Scrolling, WheelGoesUpToTheNearestContainerThatCanScroll) {
    Fixture f;
    f.wheel(50, 65, -120);  // over b2: the list scrolls three lines of 8
    EXPECT_EQ(f.list()->scrollPos().cy, 24);
    f.wheel(50, 65, 240);
    EXPECT_EQ(f.list()->scrollPos().cy, 0);
    // two half notches scroll as far as one notch
    f.wheel(50, 65, -60);
    f.wheel(50, 65, -60);
    EXPECT_EQ(f.list()->scrollPos().cy, 24);
    // the system's "a screen a notch": a page
    f.wheel(50, 65, -120, 0xFFFFFFFF);
    EXPECT_EQ(f.list()->scrollPos().cy, 24 + 92);
    // over the short list, which cannot scroll, nothing else moves
    f.wheel(50, 110, -120);
    EXPECT_EQ(f.list()->scrollPos().cy, 24 + 92);
    EXPECT_EQ(f.find<CContainerUI>(L"short")->scrollPos(), (Size{0, 0}));
}

TEST(Scrolling, KeysOfAFocusedChildScrollItsContainer) {
    Fixture f;
    f.find<CControlUI>(L"b0")->setFocus();
    f.manager.keyDown(0x28, 0);  // down
    EXPECT_EQ(f.list()->scrollPos().cy, 8);
    f.manager.keyDown(0x22, 0);  // page down
    EXPECT_EQ(f.list()->scrollPos().cy, 100);
    f.manager.keyDown(0x23, 0);  // end
    EXPECT_EQ(f.list()->scrollPos().cy, 200);
    f.manager.keyDown(0x26, 0);  // up
    EXPECT_EQ(f.list()->scrollPos().cy, 192);
    f.manager.keyDown(0x24, 0);  // home
    EXPECT_EQ(f.list()->scrollPos().cy, 0);
}

TEST(Scrolling, TabbingToAControlOutOfSightScrollsItIntoView) {
    Fixture f;
    f.find<CControlUI>(L"b0")->setFocus();
    for (int i = 0; i < 5; ++i) f.manager.setNextTabControl(true);
    EXPECT_TRUE(f.find<CControlUI>(L"b5")->isFocused());
    EXPECT_EQ(f.list()->scrollPos().cy, 80);  // b5 (150 to 180) just at the bottom
    EXPECT_EQ(f.find<CControlUI>(L"b5")->pos().bottom, 100);
    for (int i = 0; i < 5; ++i) f.manager.setNextTabControl(false);
    EXPECT_EQ(f.list()->scrollPos().cy, 0);  // back to b0 at the top
    f.manager.setNextTabControl(true);       // b1 is in sight: nothing moves
    EXPECT_EQ(f.list()->scrollPos().cy, 0);
}

namespace {

std::wstring licenceText() {
    std::wstring text;
    for (int i = 0; i < 30; ++i) {
        text += L"Section " + std::to_wstring(i) +
                L". The licensee may install and use the software on any number of computers it owns.\r\n\r\n";
    }
    text += L"許可された者はソフトウェアを所有するコンピュータにインストールして使用することができます。";
    return text;
}

// Every line fits the text area, measured as the view measures it.
void expectLinesFit(const CRichEditUI& edit, const FontInfo* font) {
    std::vector<int> advances;
    measureAdvances(font, edit.shownText(), advances);
    for (const TextLine& line : edit.lines()) {
        size_t end = line.end;
        while (end > line.start && edit.shownText()[end - 1] == L' ') --end;
        int width = 0;
        for (size_t i = line.start; i < end; ++i) width += advances[i];
        if (end > line.start + 1) {
            EXPECT_LE(width, edit.textRect().width()) << edit.shownText().substr(line.start, end - line.start);
        }
    }
}

}  // namespace

TEST(Scrolling, TextViewWrapsScrollsByLinesAndKeepsItsTopLineWhenResized) {
    Fixture f;
    auto* edit = f.find<CRichEditUI>(L"edit");
    ASSERT_NE(edit, nullptr);
    edit->setText(licenceText());
    const Rect at = edit->pos();
    EXPECT_EQ(at, (Rect{0, 160, 200, 400}));
    ASSERT_TRUE(edit->verticalScrollBar()->isVisible());
    // inside the border, beside the bar, less the padding
    EXPECT_EQ(edit->textRect(), (Rect{5, 163, 200 - 1 - 10 - 4, 400 - 3}));
    expectLinesFit(*edit, f.manager.defaultFont());
    const int lh = edit->lineHeight();
    EXPECT_EQ(edit->verticalScrollBar()->range(),
              static_cast<int>(edit->lines().size()) * lh + 4 - (400 - 160 - 2));

    f.wheel(100, 300, -120);
    EXPECT_EQ(edit->firstVisibleLine(), 3);
    f.wheel(100, 300, -240);
    EXPECT_EQ(edit->firstVisibleLine(), 9);
    const size_t top = edit->lines()[9].start;

    // narrower and wider: the line holding the same character stays at the top
    for (int width : {120, 190, 200}) {
        SCOPED_TRACE(width);
        edit->setPos(Rect{0, 160, width, 400});
        expectLinesFit(*edit, f.manager.defaultFont());
        const auto& lines = edit->lines();
        const size_t first = static_cast<size_t>(edit->firstVisibleLine());
        ASSERT_LT(first + 1, lines.size());
        EXPECT_LE(lines[first].start, top);
        EXPECT_LT(top, lines[first + 1].start);
        EXPECT_EQ(edit->scrollPos().cy % lh, 0);
    }

    // keys when focused; new text starts at its top
    edit->setFocus();
    f.manager.keyDown(0x23, 0);
    EXPECT_EQ(edit->scrollPos().cy, edit->verticalScrollBar()->range());
    f.manager.keyDown(0x24, 0);
    EXPECT_EQ(edit->scrollPos().cy, 0);
    f.manager.keyDown(0x28, 0);
    EXPECT_EQ(edit->firstVisibleLine(), 1);
    edit->setText(L"short");
    EXPECT_EQ(edit->firstVisibleLine(), 0);
    EXPECT_FALSE(edit->verticalScrollBar()->isVisible());
    ASSERT_EQ(edit->lines().size(), 1u);
}

TEST(Scrolling, TextViewSelectsWithTheMouseAndCopiesWithItsLineBreaks) {
    Fixture f;
    auto* edit = f.find<CRichEditUI>(L"edit");
    edit->setText(L"alpha beta\r\ngamma");
    const Rect text = edit->textRect();
    const int lh = edit->lineHeight();
    // press before the first character, drag past the end of the second line
    f.manager.mouseMove(text.left, text.top + 1, 0);
    f.manager.buttonDown(text.left, text.top + 1, 0, false);
    EXPECT_TRUE(edit->isFocused());
    f.manager.mouseMove(text.right - 1, text.top + lh + 1, 0);
    f.manager.buttonUp(text.right - 1, text.top + lh + 1, 0);
    EXPECT_EQ(edit->selectedText(), L"alpha beta\r\ngamma");
    f.manager.keyDown(L'C', kKeyControl);
    EXPECT_EQ(f.host.clipboard, L"alpha beta\r\ngamma");

    // a double click takes the word; Shift+click extends from the anchor
    const size_t beta = edit->offsetAt(text.left + 1, text.top + 1);
    EXPECT_EQ(beta, 0u);
    const int x = text.left + (text.width() > 0 ? 1 : 0);
    f.manager.buttonDown(x, text.top + 1, 0, true);
    f.manager.buttonUp(x, text.top + 1, 0);
    EXPECT_EQ(edit->selectedText(), L"alpha");
    f.manager.buttonDown(text.right - 1, text.top + lh + 1, kKeyShift, false);
    f.manager.buttonUp(text.right - 1, text.top + lh + 1, kKeyShift);
    EXPECT_EQ(edit->selectedText(), L"alpha beta\r\ngamma");

    // a click clears it; Ctrl+A takes everything; nothing selected copies nothing
    f.manager.buttonDown(text.left, text.top + 1, 0, false);
    f.manager.buttonUp(text.left, text.top + 1, 0);
    EXPECT_EQ(edit->selectedText(), L"");
    f.host.clipboard.clear();
    f.manager.keyDown(L'C', kKeyControl);
    EXPECT_EQ(f.host.clipboard, L"");
    f.manager.keyDown(L'A', kKeyControl);
    EXPECT_EQ(edit->selectionEnd(), edit->shownText().size());
    EXPECT_EQ(edit->selectionStart(), 0u);
}

TEST(Scrolling, HorizontalAndBothBarsShareTheCornerAndScrollTheirOwnAxis) {
    Host host;
    CManagerUI manager;
    CControlUI* root = buildInto(manager, host,
        LR"(<Window size="300,300">
  <Default name="VScrollBar" value="width=&quot;10&quot;" />
  <Default name="HScrollBar" value="height=&quot;6&quot; linesize=&quot;20&quot;" />
  <VerticalLayout name="root">
    <HorizontalLayout name="row" height="50" hscrollbar="true">
      <Button name="r0" width="80" /><Button name="r1" width="80" /><Button name="r2" width="80" />
    </HorizontalLayout>
    <Container name="both" width="100" height="100" vscrollbar="true" hscrollbar="true">
      <Control name="big" width="300" height="300" />
    </Container>
    <Container name="across" width="100" height="100" vscrollbar="true" hscrollbar="true">
      <Control name="wide" width="300" height="97" />
    </Container>
  </VerticalLayout>
</Window>)",
        200, 300);
    ASSERT_NE(root, nullptr);
    auto* row = dynamic_cast<CContainerUI*>(manager.findControl(L"row"));
    auto* both = dynamic_cast<CContainerUI*>(manager.findControl(L"both"));
    auto* across = dynamic_cast<CContainerUI*>(manager.findControl(L"across"));

    // a row wider than the window: a bar along its bottom, the children above it
    ASSERT_TRUE(row->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(row->verticalScrollBar());
    EXPECT_EQ(row->horizontalScrollBar()->pos(), (Rect{0, 44, 200, 50}));
    EXPECT_EQ(row->scrollRange(), (Size{40, 0}));
    EXPECT_EQ(manager.findControl(L"r0")->pos(), (Rect{0, 0, 80, 44}));
    manager.mouseWheel(100, 20, -120, 1, 0);  // only the row's axis can move: one line of 20
    EXPECT_EQ(row->scrollPos(), (Size{20, 0}));
    EXPECT_EQ(manager.findControl(L"r0")->pos().left, -20);
    manager.findControl(L"r1")->setFocus();
    manager.keyDown(0x25, 0);  // left, from a focused child
    EXPECT_EQ(row->scrollPos(), (Size{0, 0}));
    manager.keyDown(0x27, 0);  // right
    manager.keyDown(0x27, 0);
    EXPECT_EQ(row->scrollPos(), (Size{40, 0}));

    // both ways: each bar leaves the other the corner
    EXPECT_EQ(both->verticalScrollBar()->pos(), (Rect{90, 50, 100, 144}));
    EXPECT_EQ(both->horizontalScrollBar()->pos(), (Rect{0, 144, 90, 150}));
    EXPECT_EQ(both->scrollRange(), (Size{210, 206}));
    both->setScrollPos(Size{15, 25});
    EXPECT_EQ(manager.findControl(L"big")->pos(), (Rect{-15, 25, 285, 325}));

    // fits in height until the horizontal bar takes its room: then both show
    EXPECT_TRUE(across->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(across->verticalScrollBar()->isVisible());
    EXPECT_EQ(across->scrollRange(), (Size{210, 3}));
}

TEST(Scrolling, TextViewOnOneLineScrollsSideways) {
    Host host;
    CManagerUI manager;
    CControlUI* root = buildInto(manager, host,
        LR"(<Window size="100,40">
  <Font id="0" name="DejaVu Sans" size="12" default="true" />
  <RichEdit name="line" multiline="false" hscrollbar="true" hscrollbarstyle="height=&quot;6&quot;" />
</Window>)",
        100, 40);
    ASSERT_NE(root, nullptr);
    auto* edit = dynamic_cast<CRichEditUI*>(root);
    edit->setText(L"a line far too long to be shown in a hundred pixels\nsecond");
    ASSERT_EQ(edit->lines().size(), 2u);  // not wrapped
    ASSERT_TRUE(edit->horizontalScrollBar()->isVisible());
    const int range = edit->horizontalScrollBar()->range();
    EXPECT_GT(range, 100);
    const size_t before = edit->offsetAt(50, 5);
    edit->setScrollPos(Size{range, 0});
    EXPECT_GT(edit->offsetAt(50, 5), before + 10);  // the same point now shows later text
    EXPECT_EQ(edit->offsetAt(99, 5), edit->lines()[0].end);
}
