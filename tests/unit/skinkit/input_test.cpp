// The manager's input logic over a real built tree, without a native window.
#include "BuildInto.h"
#include "skinkit/controls/CButtonUI.h"
#include "skinkit/controls/COptionUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/core/TextResolver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace SkinKit;

namespace {

// Counts mouse captures, releases and focus requests, and records each started timer as (native
// id, interval) and each stopped one. With timersWork false, startTimer fails and records nothing.
struct Host : ManagerHost {
    int captures = 0, releases = 0, focusTaken = 0;
    std::vector<std::pair<unsigned, unsigned>> started;
    std::vector<unsigned> stopped;
    bool timersWork = true;
    void invalidate(const Rect&) override {}
    void captureMouse(bool capture) override { ++(capture ? captures : releases); }
    void takeKeyboardFocus() override { ++focusTaken; }
    bool startTimer(unsigned id, unsigned ms) override {
        if (timersWork) started.emplace_back(id, ms);
        return timersWork;
    }
    void stopTimer(unsigned id) override { stopped.push_back(id); }
};

// Records every notification, focus ones included, as type:sender, adding the two parameters when
// either is non-zero.
struct Log : INotifyUI {
    std::vector<std::wstring> lines;
    void notify(NotifyMsg& msg) override {
        std::wstring line = msg.type + L":" + msg.sender->name();
        if (msg.wParam || msg.lParam) line += L":" + std::to_wstring(msg.wParam) + L"," + std::to_wstring(msg.lParam);
        lines.push_back(line);
    }
    std::vector<std::wstring> take() { return std::exchange(lines, {}); }
};

// Two buttons side by side over a label; three options of one group and a check box below.
const wchar_t* kMarkup =
    LR"(<Window size="300,200">
  <VerticalLayout name="root">
    <HorizontalLayout height="40">
      <Button name="okbtn" width="100" shortcut="o" />
      <Label name="caption" width="100" />
      <Button name="offbtn" width="100" enabled="false" />
    </HorizontalLayout>
    <HorizontalLayout height="40">
      <Option name="a" width="60" group="g" selected="true" />
      <Option name="b" width="60" group="g" />
      <Option name="c" width="60" group="g" />
      <CheckBox name="check" width="60" />
    </HorizontalLayout>
    <Control />
  </VerticalLayout>
</Window>)";

struct Fixture {
    Host host;  // outlives the manager: dying controls stop their timers through it
    Log log;
    CManagerUI manager;
    explicit Fixture(const wchar_t* markup = kMarkup) {
        EXPECT_NE(buildInto(manager, host, markup, 300, 200), nullptr);
        manager.addNotifier(&log);
    }
    void click(int x, int y) {
        manager.mouseMove(x, y, 0);
        manager.buttonDown(x, y, 0, false);
        manager.buttonUp(x, y, 0);
    }
    // Gives null when no control has the name or when it is of another type.
    template <typename T>
    T* find(const wchar_t* name) {
        return dynamic_cast<T*>(manager.findControl(name));
    }
};

}  // namespace

TEST(ManagerInput, ButtonClicksOnceOnReleaseInsideAndShowsItsStates) {
    Fixture f;
    auto* ok = f.find<CButtonUI>(L"okbtn");
    ASSERT_NE(ok, nullptr);
    f.manager.mouseMove(10, 10, 0);
    // Hovering alone sets kHot. The press adds kPushed, captures the mouse once and gives the
    // button focus. Releasing inside sends one click and releases the capture.
    EXPECT_EQ(ok->state() & CButtonUI::kHot, CButtonUI::kHot);
    f.manager.buttonDown(10, 10, 0, false);
    EXPECT_TRUE(ok->state() & CButtonUI::kPushed);
    EXPECT_EQ(f.host.captures, 1);
    EXPECT_EQ(f.log.take(), std::vector<std::wstring>{L"setfocus:okbtn"});
    f.manager.buttonUp(10, 10, 0);
    EXPECT_EQ(f.log.take(), std::vector<std::wstring>{L"click:okbtn"});
    EXPECT_FALSE(ok->state() & CButtonUI::kPushed);
    EXPECT_EQ(f.host.releases, 1);

    // pressed, dragged off and released outside: no click; back over it before release: click
    f.manager.buttonDown(10, 10, 0, false);
    // Leaving the button while pressed drops kPushed, and a release there sends nothing. Coming
    // back before the release restores kPushed, so that release clicks.
    f.manager.mouseMove(150, 10, 0);
    EXPECT_FALSE(ok->state() & CButtonUI::kPushed);
    f.manager.buttonUp(150, 10, 0);
    f.manager.buttonDown(10, 10, 0, false);
    f.manager.mouseMove(150, 10, 0);
    f.manager.mouseMove(20, 10, 0);
    EXPECT_TRUE(ok->state() & CButtonUI::kPushed);
    f.manager.buttonUp(20, 10, 0);
    EXPECT_EQ(f.log.take(), std::vector<std::wstring>{L"click:okbtn"});

    // hovering elsewhere clears hot; a disabled button neither presses nor clicks
    f.manager.mouseMove(150, 10, 0);
    EXPECT_FALSE(ok->state() & CButtonUI::kHot);
    f.click(250, 10);
    EXPECT_TRUE(f.log.take().empty());

    // keyboard: Space and Return on the focused button, Alt+O as its shortcut
    f.manager.keyDown(0x20, 0);
    f.manager.keyDown(0x0D, 0);
    f.manager.keyDown(L'A', 0);
    EXPECT_TRUE(f.manager.activateShortcut(L'O'));
    EXPECT_FALSE(f.manager.activateShortcut(L'Q'));
    EXPECT_EQ(f.log.take(), (std::vector<std::wstring>{L"click:okbtn", L"click:okbtn", L"click:okbtn"}));
}

TEST(ManagerInput, OptionGroupSwitchesWithOneSelectChangedAndCheckBoxToggles) {
    Fixture f;
    auto* a = f.find<COptionUI>(L"a");
    auto* b = f.find<COptionUI>(L"b");
    auto* check = f.find<COptionUI>(L"check");
    ASSERT_TRUE(a && b && check);
    EXPECT_TRUE(a->isSelected());
    // The second row spans y 40 to 80 and b sits at x 60 to 120. Only the newly selected option
    // sends selectchanged; a is cleared silently.
    f.click(70, 50);  // b
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(f.log.take(), (std::vector<std::wstring>{L"setfocus:b", L"click:b", L"selectchanged:b"}));
    f.click(70, 50);  // again: already selected, nothing changes
    EXPECT_EQ(f.log.take(), std::vector<std::wstring>{L"click:b"});
    // The check box spans x 180 to 240. Each click toggles it and sends selectchanged, so two
    // clicks leave it unselected.
    f.click(190, 50);
    f.click(190, 50);
    EXPECT_FALSE(check->isSelected());
    EXPECT_EQ(f.log.take(), (std::vector<std::wstring>{L"killfocus:b", L"setfocus:check", L"click:check",
                                                         L"selectchanged:check", L"click:check",
                                                         L"selectchanged:check"}));
}

TEST(ManagerInput, TabWalksTheStopsInOrderAndFocusMovesWithNotifications) {
    Fixture f;
    std::vector<std::wstring> order;
    for (int i = 0; i < 6; ++i) {
        // Six forward steps over five stops come back to okbtn. One backward step from there wraps
        // to check.
        ASSERT_TRUE(f.manager.setNextTabControl(true));
        order.push_back(f.manager.focus()->name());
    }
    // the disabled button and the label are skipped; the walk wraps
    EXPECT_EQ(order, (std::vector<std::wstring>{L"okbtn", L"a", L"b", L"c", L"check", L"okbtn"}));
    ASSERT_TRUE(f.manager.setNextTabControl(false));
    EXPECT_EQ(f.manager.focus()->name(), L"check");
    f.log.take();
    // A disabled target takes no focus, so the manager ends with none and sends only the old
    // focus's killfocus.
    f.manager.setFocus(f.manager.findControl(L"offbtn"));  // disabled: only loses the old focus
    EXPECT_EQ(f.manager.focus(), nullptr);
    EXPECT_EQ(f.log.take(), std::vector<std::wstring>{L"killfocus:check"});
}

TEST(ManagerInput, TabStaysInAShownEnabledTextViewThatWantsIt) {
    Fixture f(LR"(<Window size="300,200"><VerticalLayout>
      <RichEdit name="wants" height="50" wanttab="true" />
      <RichEdit name="plain" height="50" />
      <Button name="btn" height="30" />
    </VerticalLayout></Window>)");
    // Tab stays only in the focused control that asks for it, and only while that control is both
    // enabled and visible.
    f.manager.setFocus(f.find<CControlUI>(L"wants"));
    EXPECT_FALSE(f.manager.tabMovesFocus());
    f.manager.setFocus(f.find<CControlUI>(L"plain"));
    EXPECT_TRUE(f.manager.tabMovesFocus());
    f.manager.setFocus(f.find<CControlUI>(L"btn"));
    EXPECT_TRUE(f.manager.tabMovesFocus());
    // Focused, then disabled or hidden: Tab moves on again.
    CControlUI* wants = f.find<CControlUI>(L"wants");
    f.manager.setFocus(wants);
    wants->setEnabled(false);
    EXPECT_TRUE(f.manager.tabMovesFocus());
    wants->setEnabled(true);
    f.manager.setFocus(wants);
    wants->setVisible(false);
    EXPECT_TRUE(f.manager.tabMovesFocus());
}

TEST(ManagerInput, WindowSizeLimitsTakeEachValueOnItsOwn) {
    // minInfo keeps its 150 even though its width is 0, and the -1 in maxinfo ends up as 0 while
    // its 640 stays.
    Fixture f(LR"(<Window size="300,200" mininfo="0,150" maxinfo="640,-1"><Control /></Window>)");
    EXPECT_EQ(f.manager.settings().minInfo.cx, 0);
    EXPECT_EQ(f.manager.settings().minInfo.cy, 150);
    EXPECT_EQ(f.manager.settings().maxInfo.cx, 640);
    EXPECT_EQ(f.manager.settings().maxInfo.cy, 0);
}

TEST(ManagerInput, ControlTimersGetNativeIdsAndRestartOnlyWhenKilled) {
    Fixture f;
    CControlUI* ok = f.manager.findControl(L"okbtn");
    CControlUI* a = f.manager.findControl(L"a");
    // Native ids are handed out in order of first start: okbtn's timer 7 gets 1, and a's timer 7
    // gets 2. Starting a running timer again returns false and starts nothing.
    EXPECT_TRUE(f.manager.setTimer(ok, 7, 100));
    EXPECT_FALSE(f.manager.setTimer(ok, 7, 100));  // running
    EXPECT_TRUE(f.manager.setTimer(a, 7, 50));
    ASSERT_EQ(f.host.started.size(), 2u);
    EXPECT_EQ(f.host.started[0].first, 1u);
    EXPECT_EQ(f.host.started[1].first, 2u);
    // Firing native id 2 notifies a with its own id 7 as the first parameter. An id the manager
    // never gave out returns false.
    EXPECT_TRUE(f.manager.timerFired(2));
    EXPECT_FALSE(f.manager.timerFired(9));
    EXPECT_EQ(f.log.take(), std::vector<std::wstring>{L"timer:a:7,0"});
    EXPECT_TRUE(f.manager.killTimer(ok, 7));
    EXPECT_FALSE(f.manager.timerFired(1));
    // A killed timer no longer fires, and restarting it reuses its native id 1. When the host
    // cannot start a timer, setTimer returns false and nothing is notified.
    EXPECT_TRUE(f.manager.setTimer(ok, 7, 30));  // killed: started again with its native id
    EXPECT_EQ(f.host.started.back().first, 1u);
    f.host.timersWork = false;
    EXPECT_FALSE(f.manager.setTimer(ok, 8, 30));
    EXPECT_TRUE(f.log.take().empty());
}

TEST(ManagerInput, RightButtonAndContextMenuReachButtonsAndControlsThatAskForAMenu) {
    // A row of: a button, an option, a label asking for a menu, a plain label, a disabled
    // button; below, a plain label inside a layout that asks for a menu.
    Fixture f(LR"(<Window size="300,100"><VerticalLayout>
      <HorizontalLayout height="40">
        <Button name="btn" width="60" /><Option name="opt" width="60" />
        <Label name="menulabel" width="60" menu="true" /><Label name="plain" width="60" />
        <Button name="off" width="60" enabled="false" />
      </HorizontalLayout>
      <HorizontalLayout name="menurow" menu="true"><Label name="inner" width="60" /></HorizontalLayout>
    </VerticalLayout></Window>)");
    struct Case {
        int x, y;
        std::vector<std::wstring> rightDown, menu;
    } cases[] = {
        {10, 10, {L"rightbuttondown:btn"}, {L"menu:btn:7,8"}},
        {70, 10, {L"rightbuttondown:opt"}, {L"menu:opt:7,8"}},
        {130, 10, {}, {L"menu:menulabel:7,8"}},
        {190, 10, {}, {}},
        {250, 10, {}, {}},                       // disabled: nothing at all
        {30, 60, {}, {L"menu:menurow:7,8"}},      // a plain child asks its parent
    };
    // rightbuttondown reaches only the button and the option. menu, carrying the two values as
    // parameters, reaches them and any control asking for a menu. A plain label that asks for none
    // gets nothing, and the disabled button gets nothing at all. A plain child inside a layout
    // that asks for a menu passes it to that layout.
    for (const Case& c : cases) {
        f.manager.rightButtonDown(c.x, c.y, 0);
        EXPECT_EQ(f.log.take(), c.rightDown) << c.x << "," << c.y;
        f.manager.contextMenu(c.x, c.y, 7, 8);
        EXPECT_EQ(f.log.take(), c.menu) << c.x << "," << c.y;
    }

    // From the keyboard the focused control gets it, wherever the pointer is.
    f.manager.setFocus(f.manager.findControl(L"opt"));
    f.log.take();
    // With the last argument true the position is ignored and the focused control receives the
    // menu. With no focus, nothing is sent.
    f.manager.contextMenu(-1, -1, 5, -1, true);
    EXPECT_EQ(f.log.take(), std::vector<std::wstring>{L"menu:opt:5,-1"});
    f.manager.setFocus(nullptr);
    f.log.take();
    f.manager.contextMenu(-1, -1, 5, -1, true);
    EXPECT_TRUE(f.log.take().empty());
}

TEST(ManagerInput, TheToolTipIsThatOfTheEnabledControlUnderThePointerInTheCurrentLanguage) {
    Fixture f(LR"(<Window size="300,40"><HorizontalLayout>
        <Button name="keyed" width="60" tooltip="@Tip_install" />
        <Button name="missing" width="60" tooltip="@Tip_nowhere" />
        <Label name="plain" width="60" tooltip="Just text" />
        <Button name="off" width="60" enabled="false" tooltip="Never shown" />
        <Label name="none" width="60" />
      </HorizontalLayout></Window>)");
    // The resolver is set after the tree is built, yet the first tip still comes out translated,
    // so tips are resolved when they are read. A key with no translation comes back as written.
    setTextResolver([](const std::wstring& key) -> std::optional<std::wstring> {
        if (key == L"Tip_install") return L"Installs the emulator";
        return std::nullopt;
    });
    struct Case {
        int x;
        std::wstring tip;
    } cases[] = {
        {10, L"Installs the emulator"}, {70, L"@Tip_nowhere"}, {130, L"Just text"}, {190, L""}, {250, L""},
    };
    for (const Case& c : cases) {
        f.manager.mouseMove(c.x, 10, 0);
        EXPECT_EQ(f.manager.tooltipText(), c.tip) << c.x;
    }
    f.manager.mouseMove(10, 10, 0);
    // Disabling the control under the pointer, or the pointer leaving the window, empties the tip.
    // The resolver is reset here because this plain TEST has no fixture to do it.
    f.manager.findControl(L"keyed")->setEnabled(false);  // disabled under the pointer: no tip
    EXPECT_EQ(f.manager.tooltipText(), L"");
    f.manager.mouseLeave();
    EXPECT_EQ(f.manager.tooltipText(), L"");
    setTextResolver(nullptr);
}
