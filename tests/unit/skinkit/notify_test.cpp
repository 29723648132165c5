/*
 * Exercises notification delivery in two layers: CNotifyPump message maps, declared with the SK_
 * macros, that route a NotifyMsg by its type and sender name through a class's own table and then
 * its base tables; and CManagerUI, which hands each sent record first to the sender's delegates
 * and then to the registered notifiers, either at once or through a queue emptied by
 * deliverQueued. Handlers append to a calls or log vector, so each test compares the exact
 * sequence of deliveries. Virtual windows let a pump registered under a name take records
 * addressed to it first.
 */
#include "skinkit/controls/CButtonUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/notify/CNotifyPump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace SkinKit;

namespace {

// A window-like class with a base: the base takes any click and "closebtn"; the derived
// class names one button, and has an any-sender entry before a named one.
class BasePump : public CNotifyPump {
public:
    // Every handler of this pump and its subclass appends here, so the list shows which entries
    // ran and in what order.
    std::vector<std::wstring> calls;
    void onAnyClick(NotifyMsg& msg) { calls.push_back(L"base-any:" + msg.sender->name()); }
    void onBaseTimer(NotifyMsg&) { calls.push_back(L"base-timer"); }
    SK_DECLARE_MSG_MAP()
};
// An empty control name makes an entry match any sender; this table chains to CNotifyPump's.
SK_BEGIN_MSG_MAP(BasePump, CNotifyPump)
SK_ON_NOTIFY(L"click", L"", BasePump::onAnyClick)
SK_ON_NOTIFY(L"timer", L"", BasePump::onBaseTimer)
SK_END_MSG_MAP()

// A second base so the derived handlers sit at a non-zero offset from CNotifyPump.
struct Padding {
    virtual ~Padding() = default;
    int filler[7] = {};
};

// Padding comes first so the BasePump part sits at a non-zero offset; handlers that append ownTag
// show they ran on the DerivedPump object itself.
class DerivedPump : public Padding, public BasePump {
public:
    void onInstall(NotifyMsg& msg) { calls.push_back(L"install:" + msg.type + ownTag); }
    void onAnyClickFirst(NotifyMsg&) { calls.push_back(L"derived-any-first"); }
    void onAnyClickLast(NotifyMsg&) { calls.push_back(L"derived-any-last"); }
    // Bound with SK_ON_NOTIFY_PARAMS, so it receives the record's wParam and lParam instead of the
    // record.
    void onItemSelect(intptr_t wParam, intptr_t lParam) {
        calls.push_back(L"itemselect:" + std::to_wstring(wParam) + L"," + std::to_wstring(lParam) + ownTag);
    }
    void onOkOnly(NotifyMsg&) { calls.push_back(L"ok-only"); }
    // The "!" in a recorded call confirms the member was read through the right object.
    std::wstring ownTag = L"!";
    SK_DECLARE_MSG_MAP()
};
// Entry order matters: any-sender click entries on both sides of the named one show that a name
// match is preferred and that, among any-sender entries, the last one is used.
SK_BEGIN_MSG_MAP(DerivedPump, BasePump)
SK_ON_NOTIFY(L"click", L"", DerivedPump::onAnyClickFirst)
SK_ON_NOTIFY(L"click", L"installnowbtn", DerivedPump::onInstall)
SK_ON_NOTIFY(L"click", L"", DerivedPump::onAnyClickLast)
SK_ON_NOTIFY_PARAMS(L"itemselect", L"combo", DerivedPump::onItemSelect)
SK_ON_NOTIFY(L"selectchanged", L"okbtn", DerivedPump::onOkOnly)
SK_END_MSG_MAP()

NotifyMsg record(const wchar_t* type, CControlUI* sender, intptr_t w = 0, intptr_t l = 0) {
    // Fills only type, sender and the two parameters; every other field keeps its default.
    NotifyMsg msg;
    msg.type = type;
    msg.sender = sender;
    msg.wParam = w;
    msg.lParam = l;
    return msg;
}

// Returns a heap button the caller owns; the tests hold these in unique_ptr.
CButtonUI* named(const wchar_t* name) {
    auto* b = new CButtonUI;
    b->setName(name);
    return b;
}

}  // namespace

TEST(MessageMap, RoutesByTypeNameAndBaseChain) {
    std::unique_ptr<CButtonUI> install(named(L"installnowbtn")), other(named(L"other")), combo(named(L"combo")),
        ok(named(L"okbtn")), cancel(named(L"cancelbtn"));
    struct Case {
        const wchar_t* type;
        CControlUI* sender;
        intptr_t w, l;
        std::vector<std::wstring> expected;
    } cases[] = {
        // the named entry wins over any-sender entries before and after it
        {L"click", install.get(), 0, 0, {L"install:click!"}},
        // else the last any-sender entry of the class's own table, not the base's
        {L"click", other.get(), 0, 0, {L"derived-any-last"}},
        // signature 1 gets the record's wParam and lParam, on the derived object
        {L"itemselect", combo.get(), 3, -1, {L"itemselect:3,-1!"}},
        // the derived table has no timer entry: the base map takes it
        {L"timer", other.get(), 0, 0, {L"base-timer"}},
        // a type only named in the derived table: other senders' records are dropped
        {L"selectchanged", ok.get(), 0, 0, {L"ok-only"}},
        {L"selectchanged", cancel.get(), 0, 0, {}},
        // types are compared with case; an unknown type is dropped
        {L"Click", install.get(), 0, 0, {}},
        {L"itemselect", other.get(), 1, 2, {}},
    };
    // A new pump per case, so calls starts empty each time.
    for (const Case& c : cases) {
        DerivedPump pump;
        NotifyMsg msg = record(c.type, c.sender, c.w, c.l);
        pump.notifyPump(msg);
        EXPECT_EQ(pump.calls, c.expected) << c.type << L" from " << c.sender->name();
    }
}

TEST(MessageMap, BaseAloneTakesEveryClickAndTablesEndWithTheEmptyEntry) {
    std::unique_ptr<CButtonUI> install(named(L"installnowbtn"));
    BasePump pump;
    NotifyMsg msg = record(L"click", install.get());
    pump.notifyPump(msg);
    EXPECT_EQ(pump.calls, std::vector<std::wstring>{L"base-any:installnowbtn"});

    // The chain runs DerivedPump, BasePump, CNotifyPump, then nullptr; CNotifyPump's table is only
    // the end entry, and DerivedPump's five entries are followed by an end entry with empty type
    // and name.
    const MsgMap* map = DerivedPump().getMessageMap();
    ASSERT_EQ(map, &DerivedPump::messageMap);
    EXPECT_EQ(map->base, &BasePump::messageMap);
    EXPECT_EQ(map->base->base, &CNotifyPump::messageMap);
    EXPECT_EQ(map->base->base->base, nullptr);
    EXPECT_EQ(CNotifyPump::messageMap.entries[0].signature, kSigEnd);
    int count = 0;
    while (map->entries[count].signature != kSigEnd) ++count;
    EXPECT_EQ(count, 5);
    EXPECT_STREQ(map->entries[count].type, L"");
    EXPECT_STREQ(map->entries[count].controlName, L"");
}

TEST(MessageMap, VirtualWindowsTakeTheirRecordsFirstByNameWithoutCase) {
    std::unique_ptr<CButtonUI> install(named(L"installnowbtn"));
    DerivedPump window;
    BasePump page;
    // Virtual window names are compared without case, so adding "pageone" after "PageOne" is
    // refused.
    ASSERT_TRUE(window.addVirtualWnd(L"PageOne", &page));
    EXPECT_FALSE(window.addVirtualWnd(L"pageone", &page));

    NotifyMsg msg = record(L"click", install.get());
    msg.virtualWindow = L"PAGEONE";
    // The record names the page in upper case, yet the page's maps take it and the window's own
    // maps never see it.
    window.notifyPump(msg);
    EXPECT_EQ(page.calls, std::vector<std::wstring>{L"base-any:installnowbtn"});
    EXPECT_TRUE(window.calls.empty());

    // the virtual window's maps do not take "itemselect": the window's own maps do
    NotifyMsg pick = record(L"itemselect", install.get());
    pick.virtualWindow = L"pageone";
    window.notifyPump(pick);
    EXPECT_TRUE(window.calls.empty());  // named "combo" only
    EXPECT_TRUE(window.removeVirtualWnd(L"PAGEone"));
    msg.virtualWindow = L"pageone";
    window.notifyPump(msg);
    // After removal the same record falls to the window's own table, where the named install entry
    // wins.
    EXPECT_EQ(window.calls, std::vector<std::wstring>{L"install:click!"});
}

namespace {
// Logs tag:type:sender name:wParam,lParam, with "-" for a record that has no sender.
struct Recorder : INotifyUI {
    std::wstring tag;
    std::vector<std::wstring>* log;
    Recorder(std::wstring t, std::vector<std::wstring>* l) : tag(std::move(t)), log(l) {}
    void notify(NotifyMsg& msg) override {
        log->push_back(tag + L":" + msg.type + L":" + (msg.sender ? msg.sender->name() : L"-") + L":" +
                       std::to_wstring(msg.wParam) + L"," + std::to_wstring(msg.lParam));
    }
};
}  // namespace

// Notifiers are called in the order they were added, so second's "b" lines come before first's "a"
// lines; adding one twice is refused.
TEST(Notifications, NotifiersInRegistrationOrderAndTheQueuePostsOnce) {
    std::vector<std::wstring> log;
    Recorder first(L"a", &log), second(L"b", &log);
    CManagerUI manager;
    auto* root = new CButtonUI;
    root->setName(L"btn");
    manager.attachRoot(root);
    EXPECT_TRUE(manager.addNotifier(&second));
    EXPECT_TRUE(manager.addNotifier(&first));
    EXPECT_FALSE(manager.addNotifier(&first));
    int posts = 0;
    // The poster counts its calls; the comma expression increments and then returns true.
    manager.notifications().setPoster([&] { return ++posts, true; });
    manager.notifications().setLastMouse({12, 34});

    manager.sendNotify(root, L"click");
    EXPECT_EQ(log, (std::vector<std::wstring>{L"b:click:btn:0,0", L"a:click:btn:0,0"}));
    log.clear();

    // Both queued sends share one post, since only a send to an empty queue posts; nothing is
    // delivered until deliverQueued, which keeps send order.
    manager.sendNotify(root, L"itemselect", 2, 1, true);
    manager.sendNotify(root, L"tabselect", 0, 1, true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(posts, 1);
    manager.notifications().deliverQueued();
    EXPECT_EQ(log, (std::vector<std::wstring>{L"b:itemselect:btn:2,1", L"a:itemselect:btn:2,1",
                                              L"b:tabselect:btn:0,1", L"a:tabselect:btn:0,1"}));
    manager.sendNotify(root, L"click", 0, 0, true);
    EXPECT_EQ(posts, 2);  // a new post after the queue was emptied

    // The record queued before this removal reaches only first, so the notifier list is read at
    // delivery, not when queuing.
    EXPECT_TRUE(manager.removeNotifier(&second));
    log.clear();
    manager.notifications().deliverQueued();
    EXPECT_EQ(log, std::vector<std::wstring>{L"a:click:btn:0,0"});
}

TEST(Notifications, RecordCarriesMouseTimeAndVirtualWindow) {
    struct Keep : INotifyUI {
        NotifyMsg last;
        void notify(NotifyMsg& msg) override { last = msg; }
    } keep;
    CManagerUI manager;
    auto* root = new CButtonUI;
    root->setAttribute(L"virtualwnd", L"page");
    manager.attachRoot(root);
    manager.addNotifier(&keep);
    manager.notifications().setLastMouse({5, 7});
    // The record's timestamp must fall within 5000 of a tick count read just before sending.
    uint32_t before = notifyTickCount();
    manager.sendNotify(root, L"click");
    EXPECT_EQ(keep.last.mouse.x, 5);
    EXPECT_EQ(keep.last.mouse.y, 7);
    EXPECT_LT(keep.last.timestamp - before, 5000u);
    EXPECT_TRUE(keep.last.virtualWindow.empty());  // the manager uses no virtual windows
    // Only after setUsesVirtualWindows(true) is the sender's virtualWindow() copied into the
    // record; root got one through the virtualwnd attribute.
    manager.notifications().setUsesVirtualWindows(true);
    manager.sendNotify(root, L"click");
    EXPECT_EQ(keep.last.virtualWindow, root->virtualWindow());
    EXPECT_FALSE(keep.last.virtualWindow.empty());
}

TEST(Notifications, ADeletedControlsQueuedRecordsAreDropped) {
    std::vector<std::wstring> log;
    Recorder rec(L"r", &log);
    CManagerUI manager;
    auto* root = new CButtonUI;
    manager.attachRoot(root);
    manager.addNotifier(&rec);
    auto* doomed = new CButtonUI;
    doomed->setManager(&manager, nullptr);
    // doomed's record is queued ahead of root's, yet deleting doomed before delivery drops it;
    // root has no name, so its line shows an empty sender.
    manager.sendNotify(doomed, L"click", 0, 0, true);
    manager.sendNotify(root, L"click", 0, 0, true);
    delete doomed;
    manager.notifications().deliverQueued();
    EXPECT_EQ(log, std::vector<std::wstring>{L"r:click::0,0"});
}

TEST(Notifications, TheSendersDelegatesComeBeforeTheNotifiersAlsoForQueuedRecords) {
    std::vector<std::wstring> log;
    Recorder first(L"n1", &log), second(L"n2", &log);
    CManagerUI manager;
    auto* root = new CButtonUI;
    root->setName(L"btn");
    manager.attachRoot(root);
    manager.addNotifier(&first);
    manager.addNotifier(&second);
    manager.notifications().setPoster([] { return true; });
    auto* other = new CButtonUI;  // a control without delegates is unaffected by root's
    other->setName(L"other");
    other->setManager(&manager, root);
    // Delegates run in the order added and before any notifier; d1 sets lParam to 9, so both
    // notifiers log 9 for root's record while other's record keeps 0.
    root->addNotifyDelegate([&](NotifyMsg& msg) {
        log.push_back(L"d1:" + msg.type + L":" + std::to_wstring(msg.wParam));
        msg.lParam = 9;  // later receivers see what a delegate changed
    });
    root->addNotifyDelegate([&](NotifyMsg& msg) { log.push_back(L"d2:" + msg.type); });

    manager.sendNotify(root, L"click");
    manager.sendNotify(other, L"click");
    EXPECT_EQ(log, (std::vector<std::wstring>{L"d1:click:0", L"d2:click", L"n1:click:btn:0,9", L"n2:click:btn:0,9",
                                              L"n1:click:other:0,0", L"n2:click:other:0,0"}));
    log.clear();
    // A queued record runs the delegates only at delivery, and d1's change to lParam again reaches
    // the notifiers.
    manager.sendNotify(root, L"itemselect", 3, 0, true);
    EXPECT_TRUE(log.empty());  // queued: nobody, delegates included, sees it before delivery
    manager.notifications().deliverQueued();
    EXPECT_EQ(log, (std::vector<std::wstring>{L"d1:itemselect:3", L"d2:itemselect", L"n1:itemselect:btn:3,9",
                                              L"n2:itemselect:btn:3,9"}));
    delete other;
}
