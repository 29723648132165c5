// Switching the pages of a tab layout.
#include "skinkit/builder/CLayoutBuilder.h"
#include "skinkit/controls/CTabLayoutUI.h"
#include "skinkit/core/CManagerUI.h"

#include "NotifyLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace SkinKit;

using Log = NotifyLog;

// The TabLayout is the root itself, as the dynamic_cast below shows, and its pages are indexed 0
// to 2; the third page is a bare button, so it can be both a page and the focused control.
TEST(TabLayout, SelectItemSendsTabSelectOnChangeOnlyAndTheFocusLeavesTheHiddenPage) {
    CManagerUI manager;
    CLayoutBuilder builder;
    CControlUI* root = builder.create(LR"(<Window size="200,100"><TabLayout name="tabs" selectedid="1">
        <HorizontalLayout name="p0"><Button name="b0" /></HorizontalLayout>
        <HorizontalLayout name="p1"><Button name="b1" /></HorizontalLayout>
        <Button name="p2" /></TabLayout></Window>)",
                                      L"", nullptr, &manager);
    ASSERT_NE(root, nullptr);
    manager.attachRoot(root);
    // Lays out first so the shown page's position can be checked against the full 200 by 100
    // window.
    manager.layout(200, 100);
    Log log;
    manager.addNotifier(&log);
    auto* tabs = dynamic_cast<CTabLayoutUI*>(root);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->selectedIndex(), 1);  // the layout's choice sends nothing

    manager.setFocus(manager.findControl(L"b1"));
    // take() empties the log, dropping the events from setFocus so only those caused by selectItem
    // are compared.
    log.take();
    EXPECT_TRUE(tabs->selectItem(2));
    // Focus leaves the hidden page before tabselect is sent, and tabselect carries the new index 2
    // followed by the old index 1.
    EXPECT_EQ(log.take(), (std::vector<std::wstring>{L"killfocus:b1:0,0", L"tabselect:tabs:2,1"}));
    EXPECT_EQ(manager.focus(), nullptr);
    EXPECT_FALSE(tabs->itemAt(1)->isVisible());
    EXPECT_TRUE(tabs->itemAt(2)->isVisible());
    EXPECT_EQ(tabs->itemAt(2)->pos(), (Rect{0, 0, 200, 100}));

    EXPECT_TRUE(tabs->selectItem(2));  // the visible page again
    // Out-of-range indices return false, and reselecting the current page succeeds without sending
    // anything, so the index stays 2.
    EXPECT_FALSE(tabs->selectItem(3));
    EXPECT_FALSE(tabs->selectItem(-1));
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(tabs->selectedIndex(), 2);

    // a page that is itself the focused control, and a control deep in a page
    manager.setFocus(manager.findControl(L"p2"));
    log.take();
    EXPECT_TRUE(tabs->selectItem(0));
    EXPECT_EQ(log.take(), (std::vector<std::wstring>{L"killfocus:p2:0,0", L"tabselect:tabs:0,2"}));
    manager.setFocus(manager.findControl(L"b0"));
    log.take();
    EXPECT_TRUE(tabs->selectItem(1));
    EXPECT_EQ(log.take(), (std::vector<std::wstring>{L"killfocus:b0:0,0", L"tabselect:tabs:1,0"}));
}
