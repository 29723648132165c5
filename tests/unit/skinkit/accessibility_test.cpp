// What assistive technology reads from a built tree and what it can do with it: roles, names,
// values and states, stable ids, hit tests and navigation, default actions through the click
// path, the change events, and the keyboard focus mark.
#include "BuildInto.h"
#include "NotifyLog.h"
#include "RecordingRender.h"
#include "skinkit/accessibility/AccessibleTree.h"
#include "skinkit/accessibility/FocusMark.h"
#include "skinkit/controls/CButtonUI.h"
#include "skinkit/controls/CComboDropListUI.h"
#include "skinkit/controls/CComboUI.h"
#include "skinkit/controls/CContainerUI.h"
#include "skinkit/controls/COptionUI.h"
#include "skinkit/controls/CProgressUI.h"
#include "skinkit/controls/CScrollBarUI.h"
#include "skinkit/controls/CTabLayoutUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/core/TextResolver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <string>
#include <vector>

using namespace SkinKit;

namespace {

// Stands in for the window around the manager. It keeps each accessible change as the control's
// name and the change kind, in the order they arrive, and each repaint request, so tests can
// compare both. Timers always report success, and mouse capture and keyboard focus requests are
// ignored.
struct Host : ManagerHost {
    std::vector<std::pair<std::wstring, AccessibleChange>> changes;
    std::vector<Rect> invalidated;
    void invalidate(const Rect& rect) override { invalidated.push_back(rect); }
    void captureMouse(bool) override {}
    void takeKeyboardFocus() override {}
    bool startTimer(unsigned, unsigned) override { return true; }
    void stopTimer(unsigned) override {}
    void accessibleChanged(CControlUI* control, AccessibleChange change) override {
        changes.emplace_back(control->name(), change);
    }
};

// The start page of an installer in small: a title bar, a tab layout whose first page has a
// hidden path section, the install button, a check box named by the label after it, a
// formatted link button and a bare-text button; the second page a progress bar and its label.
const wchar_t* kMarkup =
    LR"(<Window size="400,300" caption="0,0,0,40">
  <VerticalLayout name="root">
    <HorizontalLayout name="titlebar" height="40">
      <Label name="titlename" text="" width="100" />
      <Control />
      <Button name="minbtn" width="40" tooltip="@minimize_tip" normalimage="min.png" />
      <Button name="closebtn" width="40" tooltip="@download_close" normalimage="close.png" />
    </HorizontalLayout>
    <TabLayout name="maintab">
      <VerticalLayout>
        <VerticalLayout name="pathsection" height="40" visible="false">
          <Edit name="pathedit" text="C:\Games" />
        </VerticalLayout>
        <Button name="installnowbtn" height="40" text="@Button_install_fast" normalimage="install.png" />
        <HorizontalLayout name="protocolrow" height="30">
          <Option name="acceptprotocolopt" width="20" selected="true" />
          <Label name="accepttext" width="150" text="&lt;b&gt;Read&lt;/b&gt; and   agree" showhtml="true" />
          <Button name="protocollinkbtn" width="120" text="&lt;u&gt;User Agreement&lt;/u&gt;" showhtml="true" showcursor="true" />
          <Button name="userdefinitionBtn" width="100" text="@Button_install_define" showcursor="true" tooltip="Pick a folder" />
        </HorizontalLayout>
        <Label name="linklabel" height="40" text="see &lt;a https://example.test/&gt;the page&lt;/a&gt; or &lt;a&gt;help&lt;/a&gt;" showhtml="true" />
        <Control />
      </VerticalLayout>
      <VerticalLayout>
        <Label name="loadingprogresslabel" height="30" text="Downloading" />
        <Progress name="installprogressbar" height="10" min="0" max="200" value="50" />
      </VerticalLayout>
    </TabLayout>
  </VerticalLayout>
</Window>)";

// Stands in for the language table: markup texts written as @key are looked up here, and a key not
// listed resolves to nothing. This is why the title buttons' @ tool tips read 'Minimize' and
// 'Close'.
const std::map<std::wstring, std::wstring> kTexts = {
    {L"minimize_tip", L"Minimize"},
    {L"download_close", L"Close"},
    {L"Button_install_fast", L"Quick install"},
    {L"Button_install_define", L"Custom install"},
};

// Builds kMarkup into a 400 by 300 manager behind Host, logs its notifications and describes it as
// a window titled "Korvel Installer"; that title is the name the tree gives both the window and
// the title bar. The resolver is set before building and cleared in the destructor, so the lookup
// table does not outlive the fixture.
struct Fixture {
    Host host;
    NotifyLog log;
    CManagerUI manager;
    AccessibleWindow window;
    Fixture() {
        setTextResolver([](const std::wstring& key) -> std::optional<std::wstring> {
            auto it = kTexts.find(key);
            if (it == kTexts.end()) return std::nullopt;
            return it->second;
        });
        EXPECT_NE(buildInto(manager, host, kMarkup, 400, 300), nullptr);
        // Added after the build, so the log holds only what the test's own actions notify.
        manager.addNotifier(&log);
        window.manager = &manager;
        window.title = L"Korvel Installer";
        paint();  // links get their boxes when drawn
    }
    ~Fixture() { setTextResolver(nullptr); }
    // Draws the whole client area into a throwaway recorder; only what painting leaves on the
    // controls, such as the label's link boxes, is kept.
    void paint() {
        RecordingRender render;
        manager.root()->paint(render, Rect{0, 0, 400, 300});
    }
    CControlUI* find(const wchar_t* name) { return manager.findControl(name); }
    template <typename T>
    T* get(const wchar_t* name) {
        return dynamic_cast<T*>(manager.findControl(name));
    }
    // A node holding just the control stands for the control itself; tests build {linklabel, 1} by
    // hand to reach the label's 'help' link.
    AccessibleNode node(const wchar_t* name) { return AccessibleNode{find(name)}; }
    AccessibleInfo info(const wchar_t* name) { return describeAccessible(window, node(name)); }

    // "role name [= value] {states}" for a node and, indented, its children.
    void dump(const AccessibleNode& n, int depth, std::vector<std::wstring>& out) {
        const AccessibleInfo i = describeAccessible(window, n);
        std::wstring line(static_cast<size_t>(depth) * 2, L' ');
        line += std::to_wstring(static_cast<int>(i.role)) + L" '" + i.name + L"'";
        if (!i.value.empty()) line += L" = " + i.value;
        if (i.state & kStateUnavailable) line += L" unavailable";
        if (i.state & kStateChecked) line += L" checked";
        if (i.state & kStateFocusable) line += L" focusable";
        if (i.state & kStateLinked) line += L" linked";
        out.push_back(line);
        for (const AccessibleNode& child : accessibleChildren(window, n)) dump(child, depth + 1, out);
    }
    std::vector<std::wstring> tree() {
        std::vector<std::wstring> out;
        // The empty node stands for the window itself: it is the depth-0 line, described as the
        // client named by window.title.
        dump(AccessibleNode{}, 0, out);
        return out;
    }
};

// Gives the same numeric form dump writes, so expected lines can be built from role names.
std::wstring role(AccessibleRole r) { return std::to_wstring(static_cast<int>(r)); }

TEST(AccessibleTree, ExposesWhatAUserSeesWithRowsAndSpacersLeftOut) {
    Fixture f;
    const std::wstring client = role(AccessibleRole::Client), bar = role(AccessibleRole::TitleBar),
                       button = role(AccessibleRole::PushButton), tabs = role(AccessibleRole::PageTabList),
                       page = role(AccessibleRole::PropertyPage), check = role(AccessibleRole::CheckButton),
                       text = role(AccessibleRole::StaticText), link = role(AccessibleRole::Link);
    // Reading the expected tree: the root layout and protocolrow are not exposed, so the row's
    // four controls sit straight under the page. The hidden path section, the empty title label
    // and both spacers are missing. The check box takes its name from the label after it, with the
    // bold tags dropped and three spaces read as one. Buttons marked showcursor read as links, and
    // the label's two links are its children, valued by their address or, lacking one, by their
    // own text.
    EXPECT_EQ(f.tree(), (std::vector<std::wstring>{
                            client + L" 'Korvel Installer' focusable",
                            L"  " + bar + L" 'Korvel Installer'",
                            L"    " + button + L" 'Minimize' focusable",
                            L"    " + button + L" 'Close' focusable",
                            L"  " + tabs + L" ''",
                            L"    " + page + L" ''",
                            L"      " + button + L" 'Quick install' focusable",
                            L"      " + check + L" 'Read and agree' checked focusable",
                            L"      " + text + L" 'Read and agree'",
                            L"      " + link + L" 'User Agreement' focusable linked",
                            L"      " + link + L" 'Custom install' focusable linked",
                            L"      " + text + L" 'see the page or help'",
                            L"        " + link + L" 'the page' = https://example.test/ linked",
                            L"        " + link + L" 'help' = help linked",
                        }));
    // The tool tip becomes the description only when it is not already the name; minbtn has no
    // text, so its tool tip names it.
    EXPECT_EQ(f.info(L"userdefinitionBtn").description, L"Pick a folder");
    EXPECT_EQ(f.info(L"minbtn").description, L"");  // the tool tip is already the name
    EXPECT_EQ(f.info(L"installnowbtn").defaultAction, L"Press");
    // The option starts selected, so its action is to uncheck it.
    EXPECT_EQ(f.info(L"acceptprotocolopt").defaultAction, L"Uncheck");

    // Another page: its controls, the progress as a percentage of its range.
    static_cast<CTabLayoutUI*>(f.find(L"maintab"))->selectItem(1);
    const std::vector<std::wstring> second = f.tree();
    // Eight lines: window, title bar, two buttons, tab list, page, label and bar. A value of 50 in
    // the range 0 to 200 reads as 25%.
    ASSERT_EQ(second.size(), 8u);
    EXPECT_EQ(second[6], L"      " + text + L" 'Downloading'");
    EXPECT_EQ(second[7], L"      " + role(AccessibleRole::ProgressBar) + L" '' = 25%");
    // A hidden control is still found by its id, and reads as invisible.
    const AccessibleInfo hidden = f.info(L"installnowbtn");
    EXPECT_TRUE(hidden.state & kStateInvisible);
    // Being hidden also takes away the focusable state.
    EXPECT_FALSE(hidden.state & kStateFocusable);

    // The edit of the path section: its text is its value.
    f.find(L"pathsection")->setVisible(true);
    static_cast<CTabLayoutUI*>(f.find(L"maintab"))->selectItem(0);
    const AccessibleInfo edit = f.info(L"pathedit");
    EXPECT_EQ(edit.role, AccessibleRole::Text);
    EXPECT_EQ(edit.value, L"C:\\Games");
    EXPECT_EQ(edit.name, L"");
}

// Ids survive page switches and map back to the same node through findAccessible, and a label and
// its link get different ids. Id 0 maps to the empty node, the window; a negative id, an id past
// the label's links and a removed control's id map to nothing.
TEST(AccessibleTree, IdsStayWithTheirControlAndDieWithIt) {
    Fixture f;
    const long install = accessibleId(f.node(L"installnowbtn"));
    const long link = accessibleId(AccessibleNode{f.find(L"linklabel"), 1});
    EXPECT_NE(install, 0);
    // A link inside a label gets an id of its own, apart from the label's.
    EXPECT_NE(link, accessibleId(f.node(L"linklabel")));
    static_cast<CTabLayoutUI*>(f.find(L"maintab"))->selectItem(1);
    static_cast<CTabLayoutUI*>(f.find(L"maintab"))->selectItem(0);
    EXPECT_EQ(accessibleId(f.node(L"installnowbtn")), install);
    ASSERT_TRUE(findAccessible(f.window, install));
    EXPECT_EQ(findAccessible(f.window, install)->control, f.find(L"installnowbtn"));
    EXPECT_EQ(*findAccessible(f.window, link), (AccessibleNode{f.find(L"linklabel"), 1}));
    EXPECT_EQ(findAccessible(f.window, 0), AccessibleNode{});
    EXPECT_FALSE(findAccessible(f.window, link + 5));  // a link the label does not have
    EXPECT_FALSE(findAccessible(f.window, -7));

    // Removing a control from its row drops its id; a control added afterwards gets an id above
    // the removed one.
    auto* row = static_cast<CContainerUI*>(f.find(L"protocolrow"));
    const long removed = accessibleId(f.node(L"userdefinitionBtn"));
    row->remove(f.find(L"userdefinitionBtn"));
    EXPECT_FALSE(findAccessible(f.window, removed));
    auto* added = new CButtonUI;
    row->add(added);
    EXPECT_GT(accessibleId(AccessibleNode{added}), removed);  // never given out again
}

// Rule mirrors the program's coupling, so the test can see a default action's notifications change
// another control's state.
TEST(AccessibleTree, DefaultActionsGoThroughTheClickPathAndRespectDisabledState) {
    Fixture f;
    // The window's own rule: the install button is enabled only while the licence is accepted.
    struct Rule : INotifyUI {
        CManagerUI* manager;
        void notify(NotifyMsg& msg) override {
            if (msg.type == L"selectchanged") {
                manager->findControl(L"installnowbtn")
                    ->setEnabled(static_cast<COptionUI*>(manager->findControl(L"acceptprotocolopt"))->isSelected());
            }
        }
    } rule;
    rule.manager = &f.manager;
    f.manager.addNotifier(&rule);

    // Trace: the option starts selected. Its default action goes through the click path, logging
    // click and then selectchanged, and leaves it unchecked. Rule then disables the install
    // button, whose action fails and logs nothing.
    EXPECT_TRUE(doAccessibleDefaultAction(f.window, f.node(L"acceptprotocolopt")));
    EXPECT_EQ(f.log.take(), (std::vector<std::wstring>{L"click:acceptprotocolopt:0,0",
                                                       L"selectchanged:acceptprotocolopt:0,0"}));
    EXPECT_FALSE(f.info(L"acceptprotocolopt").state & kStateChecked);
    EXPECT_TRUE(f.info(L"installnowbtn").state & kStateUnavailable);
    EXPECT_FALSE(doAccessibleDefaultAction(f.window, f.node(L"installnowbtn")));
    EXPECT_TRUE(f.log.take().empty());

    // Checking the option again lets Rule re-enable install, so its click goes through. The action
    // on {linklabel, 1} notifies link with wParam 1, the same index the node carries.
    EXPECT_TRUE(doAccessibleDefaultAction(f.window, f.node(L"acceptprotocolopt")));
    EXPECT_TRUE(doAccessibleDefaultAction(f.window, f.node(L"installnowbtn")));
    EXPECT_TRUE(doAccessibleDefaultAction(f.window, AccessibleNode{f.find(L"linklabel"), 1}));
    EXPECT_EQ(f.log.take(), (std::vector<std::wstring>{L"click:acceptprotocolopt:0,0",
                                                       L"selectchanged:acceptprotocolopt:0,0",
                                                       L"click:installnowbtn:0,0", L"link:linklabel:1,0"}));

    // No action on what has none, is hidden, or while a box holds the window.
    EXPECT_FALSE(doAccessibleDefaultAction(f.window, f.node(L"accepttext")));
    // The empty node is the window, and pathedit sits in the hidden path section; neither has an
    // action to take.
    EXPECT_FALSE(doAccessibleDefaultAction(f.window, AccessibleNode{}));
    EXPECT_FALSE(doAccessibleDefaultAction(f.window, f.node(L"pathedit")));
    // While the window is disabled, both the action and the focus request are refused, and neither
    // logs a notification.
    f.window.enabled = false;
    EXPECT_FALSE(doAccessibleDefaultAction(f.window, f.node(L"installnowbtn")));
    EXPECT_FALSE(focusAccessible(f.window, f.node(L"installnowbtn")));
    EXPECT_TRUE(f.log.take().empty());
    f.window.enabled = true;
    // Focus goes to an enabled button, which then reads as focused; a plain label cannot take it.
    EXPECT_TRUE(focusAccessible(f.window, f.node(L"installnowbtn")));
    EXPECT_TRUE(f.info(L"installnowbtn").state & kStateFocused);
    EXPECT_FALSE(focusAccessible(f.window, f.node(L"accepttext")));
    f.window.keyboard = false;  // another window has the keyboard: nothing here is focused
    EXPECT_FALSE(f.info(L"installnowbtn").state & kStateFocused);
}

// Hit tests use window coordinates as laid out at 400 by 300. A point on a control that is not
// exposed answers with its exposed parent.
TEST(AccessibleTree, HitTestingAndNavigationFollowTheExposedTree) {
    Fixture f;
    const Rect install = f.find(L"installnowbtn")->pos();
    EXPECT_EQ(accessibleAt(f.window, install.left + 5, install.top + 5), f.node(L"installnowbtn"));
    const Rect label = f.find(L"accepttext")->pos();
    EXPECT_EQ(accessibleAt(f.window, label.left + 2, label.top + 2), f.node(L"accepttext"));
    // The label's last link box is 'help', which answers as {linklabel, 1}.
    const LinkBox& help = f.get<CLabelUI>(L"linklabel")->links().back();
    EXPECT_EQ(accessibleAt(f.window, help.rect.left + 1, help.rect.top + 1),
              (AccessibleNode{f.find(L"linklabel"), 1}));
    // Spacers are not exposed: the page or the title bar around them answers.
    CControlUI* firstPage = f.get<CTabLayoutUI>(L"maintab")->itemAt(0);
    // The point (2, 290) falls in the first page's trailing spacer. The point (150, 20) falls in
    // the title bar's spacer, which spans x 100 to 320 between the 100-wide label and the buttons
    // at 320 and 360. The point (500, 10) lies to the right of the 400-wide window.
    EXPECT_EQ(accessibleAt(f.window, 2, 290), AccessibleNode{firstPage});
    EXPECT_EQ(accessibleAt(f.window, 150, 20), f.node(L"titlebar"));
    EXPECT_FALSE(accessibleAt(f.window, 500, 10));

    // The title bar's parent is the empty node because the root layout is not exposed, and a
    // page's parent is the tab layout.
    EXPECT_EQ(accessibleParent(f.window, f.node(L"minbtn")), f.node(L"titlebar"));
    EXPECT_EQ(accessibleParent(f.window, f.node(L"titlebar")), AccessibleNode{});
    EXPECT_EQ(accessibleParent(f.window, f.node(L"installnowbtn")), AccessibleNode{firstPage});
    EXPECT_EQ(accessibleParent(f.window, AccessibleNode{firstPage}), f.node(L"maintab"));
    using D = AccessibleDirection;
    // Next and Right both reach closebtn. Previous finds nothing because the empty title label
    // before minbtn is not exposed.
    EXPECT_EQ(navigateAccessible(f.window, f.node(L"minbtn"), D::Next), f.node(L"closebtn"));
    EXPECT_EQ(navigateAccessible(f.window, f.node(L"minbtn"), D::Right), f.node(L"closebtn"));
    EXPECT_FALSE(navigateAccessible(f.window, f.node(L"minbtn"), D::Previous));
    // The row below the full-width install button lays out the option at x 0 to 20, the label at
    // 20 to 170, protocollinkbtn at 170 to 290 and the custom button at 290 to 390; Down is
    // expected to give protocollinkbtn.
    EXPECT_EQ(navigateAccessible(f.window, f.node(L"installnowbtn"), D::Down), f.node(L"protocollinkbtn"));
    // The window's first exposed child is the title bar, because the root layout above it is
    // skipped.
    EXPECT_EQ(navigateAccessible(f.window, AccessibleNode{}, D::FirstChild), f.node(L"titlebar"));
    EXPECT_EQ(navigateAccessible(f.window, f.node(L"titlebar"), D::LastChild), f.node(L"closebtn"));
}

TEST(AccessibleTree, ChangesRaiseTheEventOfTheControlsRole) {
    Fixture f;
    // Cleared so that only the changes made below are compared.
    f.host.changes.clear();
    f.manager.setNextTabControl(true);                                          // focus: minbtn
    static_cast<COptionUI*>(f.find(L"acceptprotocolopt"))->setSelected(false);  // state
    f.find(L"installnowbtn")->setEnabled(false);                                // state
    f.get<CProgressUI>(L"installprogressbar")->setValue(120);                  // value
    f.get<CProgressUI>(L"installprogressbar")->setValue(120);                  // unchanged: nothing
    f.find(L"loadingprogresslabel")->setText(L"Installing");                    // text
    f.find(L"loadingprogresslabel")->setText(L"Installing");
    f.find(L"pathsection")->setVisible(true);
    using C = AccessibleChange;
    // Only six entries: the second setValue(120) and the second setText change nothing, so they
    // raise nothing.
    EXPECT_EQ(f.host.changes, (std::vector<std::pair<std::wstring, C>>{{L"minbtn", C::Focus},
                                                                       {L"acceptprotocolopt", C::State},
                                                                       {L"installnowbtn", C::State},
                                                                       {L"installprogressbar", C::Value},
                                                                       {L"loadingprogresslabel", C::Text},
                                                                       {L"pathsection", C::Shown}}));
    // A label's text is its name and an edit's text is its value, so the same Text change maps to
    // different events.
    EXPECT_EQ(accessibleEventFor(*f.find(L"loadingprogresslabel"), C::Text), kEventNameChange);
    EXPECT_EQ(accessibleEventFor(*f.find(L"pathedit"), C::Text), kEventValueChange);
    EXPECT_EQ(accessibleEventFor(*f.find(L"installprogressbar"), C::Value), kEventValueChange);
    EXPECT_EQ(accessibleEventFor(*f.find(L"minbtn"), C::Focus), kEventFocus);
    EXPECT_EQ(accessibleEventFor(*f.find(L"acceptprotocolopt"), C::State), kEventStateChange);
    // A value of 120 in the range 0 to 200 reads as 60%.
    EXPECT_EQ(f.info(L"installprogressbar").value, L"60%");
}

// A combo and a container that scrolls its five 40-pixel buttons in 100 pixels.
const wchar_t* kListsMarkup =
    LR"(<Window size="300,200">
  <VerticalLayout name="root">
    <Combo name="langcombo" height="30" tooltip="Language">
      <ListLabelElement text="English" />
      <ListLabelElement text="Deutsch" />
      <ListLabelElement text="Nihongo" />
    </Combo>
    <VerticalLayout name="scroller" height="100" vscrollbar="true">
      <Button name="b0" height="40" text="zero" />
      <Button name="b1" height="40" text="one" />
      <Button name="b2" height="40" text="two" />
      <Button name="b3" height="40" text="three" />
      <Button name="b4" height="40" text="four" />
    </VerticalLayout>
    <Control />
  </VerticalLayout>
</Window>)";

TEST(AccessibleTree, CombosReadTheirChoiceAndItemsAndScrolledOutChildrenReadOffscreen) {
    Host host;
    NotifyLog log;
    CManagerUI manager;
    ASSERT_NE(buildInto(manager, host, kListsMarkup, 300, 200), nullptr);
    manager.addNotifier(&log);
    AccessibleWindow window{&manager};
    auto* combo = dynamic_cast<CComboUI*>(manager.findControl(L"langcombo"));
    // English is picked before reading, so the combo has a value.
    combo->selectItem(0, false);

    // The tool tip names the combo, and its value is the picked item's text.
    AccessibleInfo info = describeAccessible(window, AccessibleNode{combo});
    EXPECT_EQ(info.role, AccessibleRole::ComboBox);
    EXPECT_EQ(info.name, L"Language");
    EXPECT_EQ(info.value, L"English");
    EXPECT_EQ(info.state & (kStateCollapsed | kStateHasPopup | kStateFocusable),
              kStateCollapsed | kStateHasPopup | kStateFocusable);
    EXPECT_EQ(info.defaultAction, L"Open");
    const std::vector<AccessibleNode> items = accessibleChildren(window, AccessibleNode{combo});
    ASSERT_EQ(items.size(), 3u);
    const AccessibleInfo first = describeAccessible(window, items[0]);
    EXPECT_EQ(first.role, AccessibleRole::ListItem);
    EXPECT_EQ(first.name, L"English");
    EXPECT_TRUE(first.state & kStateSelected);
    EXPECT_TRUE(first.state & kStateInvisible);  // the box is closed
    // Choosing an item is what picking it from the box does.
    host.changes.clear();
    EXPECT_TRUE(doAccessibleDefaultAction(window, items[2]));
    // In both itemselect notifications here, the parameters read as the new index and then the one
    // selected before: 2,0 after English, and later 1,2 after Nihongo.
    EXPECT_EQ(log.take(), (std::vector<std::wstring>{L"itemselect:langcombo:2,0"}));
    EXPECT_EQ(describeAccessible(window, AccessibleNode{combo}).value, L"Nihongo");
    EXPECT_EQ(host.changes, (std::vector<std::pair<std::wstring, AccessibleChange>>{{L"langcombo", AccessibleChange::Value}}));

    // The rows of an open box, in the box's own window: a list whose highlight is its focus.
    Host boxHost;
    CManagerUI box;
    // A drop list built from the combo and attached to a second manager stands for the open box in
    // its own window; it is laid out 150 wide and 3 × 24 = 72 high.
    auto* list = new CComboDropListUI(*combo);
    box.attachRoot(list);
    box.setHost(&boxHost);
    box.layout(150, 3 * 24);
    AccessibleWindow boxWindow{&box};
    const std::vector<AccessibleNode> rows = accessibleChildren(boxWindow, AccessibleNode{list});
    // The box window's only exposed child is the list itself.
    ASSERT_EQ(accessibleChildren(boxWindow, AccessibleNode{}), (std::vector<AccessibleNode>{AccessibleNode{list}}));
    EXPECT_EQ(describeAccessible(boxWindow, AccessibleNode{list}).role, AccessibleRole::List);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(describeAccessible(boxWindow, rows[1]).name, L"Deutsch");
    // Nihongo, picked above, starts as both selected and focused, so the highlight begins on the
    // selection.
    EXPECT_EQ(describeAccessible(boxWindow, rows[2]).state & (kStateSelected | kStateFocused),
              kStateSelected | kStateFocused);
    // Moving the highlight to Deutsch raises a Focus change in the box's own host, not the main
    // one.
    list->setHot(1, true);
    ASSERT_FALSE(boxHost.changes.empty());
    EXPECT_EQ(boxHost.changes.back().second, AccessibleChange::Focus);
    EXPECT_TRUE(describeAccessible(boxWindow, rows[1]).state & kStateFocused);
    EXPECT_TRUE(doAccessibleDefaultAction(boxWindow, rows[1]));
    EXPECT_EQ(log.take(), (std::vector<std::wstring>{L"itemselect:langcombo:1,2"}));

    // Scrolled: the children beyond the view read offscreen, the bar gives the position.
    auto* scroller = dynamic_cast<CContainerUI*>(manager.findControl(L"scroller"));
    // The scroller's bar is expected as the last exposed child of the scroller's parent, so it is
    // read from there.
    const std::vector<AccessibleNode> inside = accessibleChildren(window, AccessibleNode{scroller->parent()});
    ASSERT_EQ(inside.back(), AccessibleNode{scroller->verticalScrollBar()});
    const AccessibleInfo bar = describeAccessible(window, inside.back());
    EXPECT_EQ(bar.role, AccessibleRole::ScrollBar);
    EXPECT_EQ(bar.value, L"0%");
    auto offscreen = [&](const wchar_t* name) {
        return (describeAccessible(window, AccessibleNode{manager.findControl(name)}).state & kStateOffscreen) != 0;
    };
    EXPECT_FALSE(offscreen(L"b0"));
    EXPECT_TRUE(offscreen(L"b4"));
    scroller->endDown();
    EXPECT_TRUE(offscreen(L"b0"));
    EXPECT_FALSE(offscreen(L"b4"));
    EXPECT_EQ(describeAccessible(window, inside.back()).value, L"100%");
}

// The mark is drawn only after keyboard navigation, as two borders. The outer one is the focused
// control's rectangle grown by 2 on each side and cut to the window; the inner one is inset by 1
// inside it.
TEST(FocusMark, ShowsAfterTheKeyboardMovesTheFocusAndHidesOnAMousePress) {
    Fixture f;
    auto marks = [&] {
        RecordingRender render;
        paintFocusMark(f.manager, render, Rect{0, 0, 400, 300});
        std::vector<Rect> rects;
        for (const auto& border : render.borders) rects.push_back(border.rect);
        return rects;
    };
    f.manager.setFocus(f.find(L"installnowbtn"));  // a program's choice: no mark yet
    EXPECT_TRUE(marks().empty());
    f.host.invalidated.clear();
    f.manager.setNextTabControl(true);  // Tab: the check box
    // The option sits at x 0, so the grown rectangle starts at -2 and the drawn one is cut to 0.
    const Rect box = f.find(L"acceptprotocolopt")->pos();
    const Rect grown{box.left - 2, box.top - 2, box.right + 2, box.bottom + 2};
    const Rect shown{0, grown.top, grown.right, grown.bottom};  // the check box is at the window's left edge
    EXPECT_EQ(marks(), (std::vector<Rect>{shown, Rect{shown.left + 1, shown.top + 1, shown.right - 1, shown.bottom - 1}}));
    // The old and new marks are repainted.
    const Rect install = focusMarkRect(*f.find(L"installnowbtn"));
    // install is the previous focus's mark rectangle, and grown, left uncut at -2, is the new one;
    // both must be among the repaint requests.
    EXPECT_NE(std::find(f.host.invalidated.begin(), f.host.invalidated.end(), install), f.host.invalidated.end());
    EXPECT_NE(std::find(f.host.invalidated.begin(), f.host.invalidated.end(), grown), f.host.invalidated.end());
    // The close button at the window's edge: its mark stays inside the window.
    f.manager.setFocus(f.find(L"closebtn"));
    EXPECT_EQ(marks().front().right, 400);
    EXPECT_EQ(marks().front().top, 0);
    // A press and release at (200, 290), on the first page's spacer, hides the mark.
    f.manager.buttonDown(200, 290, 0, false);
    f.manager.buttonUp(200, 290, 0);
    EXPECT_TRUE(marks().empty());
}

}  // namespace
