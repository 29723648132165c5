// A framework window's IAccessible as a reader in the same process gets it: through
// AccessibleObjectFromWindow, with its children, events whose child ids lead back to the
// control, reference counting, and objects that outlive their control and their window.
#include "skinkit/controls/CContainerUI.h"
#include "skinkit/controls/CProgressUI.h"
#include "skinkit/resource/SkinFiles.h"
#include "skinkit/window/WindowImplBase.h"

#include "TestSkin.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>
#include <vector>

namespace {

// A window whose controls come from mainframe.xml, resolved against the skin folder that SetUp
// sets globally.
class LayoutWindow : public SkinKit::WindowImplBase {
public:
    const wchar_t* windowClassName() const override { return L"KorvelTestAccessibleWindow"; }
    std::wstring skinFolder() override { return L""; }
    std::wstring skinFile() override { return L"mainframe.xml"; }
};

// The child-id argument that IAccessible methods take; CHILDID_SELF addresses the object itself.
// It owns nothing, so it needs no VariantClear.
VARIANT id(long value) {
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

// Returns an empty string on any failure or null BSTR, so a test cannot tell a failed call from an
// empty name. The text is copied with the BSTR's stored length and the BSTR is freed.
std::wstring nameOf(IAccessible* acc, long child = CHILDID_SELF) {
    BSTR name = nullptr;
    if (acc->get_accName(id(child), &name) != S_OK || !name) return L"";
    std::wstring out(name, ::SysStringLen(name));
    ::SysFreeString(name);
    return out;
}

// Like nameOf, but for get_accValue; an empty result may mean failure.
std::wstring valueOf(IAccessible* acc, long child = CHILDID_SELF) {
    BSTR value = nullptr;
    if (acc->get_accValue(id(child), &value) != S_OK || !value) return L"";
    std::wstring out(value, ::SysStringLen(value));
    ::SysFreeString(value);
    return out;
}

// Returns -1, which matches no ROLE_SYSTEM_ constant, when the call fails or the role is not a
// VT_I4.
long roleOf(IAccessible* acc) {
    VARIANT role;
    ::VariantInit(&role);
    return SUCCEEDED(acc->get_accRole(id(CHILDID_SELF), &role)) && role.vt == VT_I4 ? role.lVal : -1;
}

struct Event {
    DWORD event;
    HWND hwnd;
    LONG object;
    LONG child;
};
// The hook callback gets no context pointer, so events go to a global. Out-of-context hooks are
// delivered to this thread only while it retrieves messages, so only pump fills this vector.
std::vector<Event> g_events;
void CALLBACK recordEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
    g_events.push_back(Event{event, hwnd, object, child});
}

// Dispatches every queued message, then sleeps 10 ms, until ms have passed. The unsigned
// subtraction keeps the elapsed time right across a GetTickCount wrap.
void pump(DWORD ms) {
    const DWORD start = ::GetTickCount();
    MSG msg;
    while (::GetTickCount() - start < ms) {
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
        ::Sleep(10);
    }
}

class AccessibleWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        SkinKit::setSkinFolder(testSkinFolder());
        // The popup sits at screen (40,30), which the location test adds to each control's client
        // position.
        ASSERT_NE(window.create(nullptr, L"Test window", WS_POPUP | WS_VISIBLE, 0, 40, 30, 200, 120), nullptr);
        pump(50);  // laid out by its first paint
        // OBJID_CLIENT is a negative constant, so it is cast to the DWORD the function takes.
        ASSERT_EQ(::AccessibleObjectFromWindow(window.hwnd(), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                               reinterpret_cast<void**>(&root)),
                  S_OK);
    }
    // root is released before the window is destroyed; the window is destroyed only if a test has
    // not already done so.
    void TearDown() override {
        if (root) root->Release();
        if (::IsWindow(window.hwnd())) ::DestroyWindow(window.hwnd());
        SkinKit::setSkinFolder(L"");
        ::CoUninitialize();
    }
    // The count from get_accChildCount sizes the buffer for AccessibleChildren. Each entry must be
    // a full object (VT_DISPATCH), not a bare child id. QueryInterface gives the caller a
    // reference of its own, and VariantClear drops the buffer's, so every returned pointer must go
    // through release.
    std::vector<IAccessible*> children(IAccessible* acc) {
        long count = 0;
        acc->get_accChildCount(&count);
        std::vector<VARIANT> items(static_cast<size_t>(count));
        long got = 0;
        EXPECT_EQ(::AccessibleChildren(acc, 0, count, items.data(), &got), S_OK);
        std::vector<IAccessible*> out;
        for (long i = 0; i < got; ++i) {
            EXPECT_EQ(items[i].vt, VT_DISPATCH);
            IAccessible* child = nullptr;
            if (items[i].vt == VT_DISPATCH) items[i].pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&child));
            ::VariantClear(&items[i]);
            if (child) out.push_back(child);
        }
        return out;
    }
    static void release(std::vector<IAccessible*>& objects) {
        for (IAccessible* object : objects) object->Release();
        objects.clear();
    }

    LayoutWindow window;
    IAccessible* root = nullptr;
};

TEST_F(AccessibleWindowTest, TheClientAreaExposesItsControlsWhereTheyAreOnTheScreen) {
    EXPECT_EQ(roleOf(root), ROLE_SYSTEM_CLIENT);
    EXPECT_EQ(nameOf(root), L"Test window");
    std::vector<IAccessible*> top = children(root);
    ASSERT_EQ(top.size(), 3u);  // the title bar, the body text, the progress bar (the image has no name)
    EXPECT_EQ(roleOf(top[0]), ROLE_SYSTEM_TITLEBAR);
    EXPECT_EQ(roleOf(top[1]), ROLE_SYSTEM_STATICTEXT);
    EXPECT_EQ(nameOf(top[1]), L"Korvel & friends");
    EXPECT_EQ(roleOf(top[2]), ROLE_SYSTEM_PROGRESSBAR);
    EXPECT_EQ(valueOf(top[2]), L"40%");
    long left = 0, topEdge = 0, width = 0, height = 0;
    // accLocation gives screen coordinates: a control at client x=10 would report left=50.
    ASSERT_EQ(top[2]->accLocation(&left, &topEdge, &width, &height, id(CHILDID_SELF)), S_OK);
    const SkinKit::Rect place = window.manager().findControl(L"progress")->pos();
    EXPECT_EQ(left, 40 + place.left);
    EXPECT_EQ(topEdge, 30 + place.top);
    EXPECT_EQ(width, place.width());
    // Hit testing on the screen gives the object under the point.
    VARIANT hit;
    ::VariantInit(&hit);
    // The point lies 2 pixels inside the progress bar's top-left corner, so it falls within its
    // bounds.
    ASSERT_EQ(root->accHitTest(left + 2, topEdge + 2, &hit), S_OK);
    ASSERT_EQ(hit.vt, VT_DISPATCH);
    IAccessible* under = nullptr;
    hit.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&under));
    ::VariantClear(&hit);
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(roleOf(under), ROLE_SYSTEM_PROGRESSBAR);
    under->Release();
    // The parent of the title bar's close button is the title bar; the client's is the window.
    std::vector<IAccessible*> bar = children(top[0]);
    ASSERT_EQ(bar.size(), 2u);
    IDispatch* parent = nullptr;
    // get_accParent hands back a referenced IDispatch, which is released once the IAccessible has
    // been obtained from it.
    ASSERT_EQ(bar[1]->get_accParent(&parent), S_OK);
    IAccessible* parentAcc = nullptr;
    parent->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&parentAcc));
    parent->Release();
    EXPECT_EQ(roleOf(parentAcc), ROLE_SYSTEM_TITLEBAR);
    parentAcc->Release();
    // Above the client area: the system's own object of the window.
    ASSERT_EQ(root->get_accParent(&parent), S_OK);
    ASSERT_NE(parent, nullptr);
    parent->Release();
    release(bar);
    release(top);
}

TEST_F(AccessibleWindowTest, EventsNameTheControlByAnIdThatLeadsBackToIt) {
    // The range NAMECHANGE..VALUECHANGE also takes the event ids that lie between them. Process 0
    // and thread 0 mean every window, so events are filtered by hwnd below.
    HWINEVENTHOOK hook = ::SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, recordEvent, 0,
                                           0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    g_events.clear();
    auto* progress = dynamic_cast<SkinKit::CProgressUI*>(window.manager().findControl(L"progress"));
    // Value, then name, then value: the three events are expected in that order, the first and
    // last from the same control.
    progress->setValue(60);
    window.manager().findControl(L"body")->setText(L"Installing");
    progress->setValue(70);
    // Out-of-context events arrive only while messages are pumped.
    pump(200);
    ::UnhookWinEvent(hook);
    std::vector<Event> ours;
    for (const Event& e : g_events) {
        if (e.hwnd == window.hwnd()) ours.push_back(e);
    }
    ASSERT_EQ(ours.size(), 3u);
    EXPECT_EQ(ours[0].event, static_cast<DWORD>(EVENT_OBJECT_VALUECHANGE));
    EXPECT_EQ(ours[1].event, static_cast<DWORD>(EVENT_OBJECT_NAMECHANGE));
    EXPECT_EQ(ours[0].object, OBJID_CLIENT);
    EXPECT_EQ(ours[0].child, ours[2].child);  // the same control, the same id
    EXPECT_NE(ours[0].child, ours[1].child);
    // Resolving the id from the first event gives "70%", the current value rather than the value
    // at event time, so the id reaches the live control.
    EXPECT_EQ(valueOf(root, ours[0].child), L"70%");
    EXPECT_EQ(nameOf(root, ours[1].child), L"Installing");
    IAccessible* fromEvent = nullptr;
    VARIANT child;
    // The returned VARIANT holds either a child id of the returned object or CHILDID_SELF when the
    // control's own object comes back; the next line handles both.
    ASSERT_EQ(::AccessibleObjectFromEvent(window.hwnd(), static_cast<DWORD>(OBJID_CLIENT),
                                          static_cast<DWORD>(ours[1].child), &fromEvent, &child),
              S_OK);
    EXPECT_EQ(nameOf(fromEvent, child.vt == VT_I4 ? child.lVal : CHILDID_SELF), L"Installing");
    fromEvent->Release();
}

TEST_F(AccessibleWindowTest, ObjectsCountTheirReferencesAndOutliveTheirControlAndWindow) {
    std::vector<IAccessible*> top = children(root);
    ASSERT_EQ(top.size(), 3u);
    // children() left exactly one reference, so AddRef reports 2 and Release brings it back to 1.
    EXPECT_EQ(top[1]->AddRef(), 2u);
    EXPECT_EQ(top[1]->Release(), 1u);
    IEnumVARIANT* items = nullptr;
    ASSERT_EQ(root->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&items)), S_OK);
    VARIANT item;
    ULONG fetched = 0;
    ASSERT_EQ(items->Reset(), S_OK);  // the same object: AccessibleChildren left its cursor at the end
    // Skipping two of the three children leaves one for Next; the following Next finds none and
    // returns S_FALSE with nothing fetched.
    ASSERT_EQ(items->Skip(2), S_OK);
    ASSERT_EQ(items->Next(1, &item, &fetched), S_OK);
    EXPECT_EQ(fetched, 1u);
    ::VariantClear(&item);
    EXPECT_EQ(items->Next(1, &item, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);
    items->Release();

    // The body text leaves the tree: its object says so, the rest still answers.
    auto* rootControl = dynamic_cast<SkinKit::CContainerUI*>(window.manager().root());
    // Removing the body empties the object held in top[1], while the root now counts 2 children
    // instead of 3.
    ASSERT_TRUE(rootControl->remove(window.manager().findControl(L"body")));
    BSTR name = nullptr;
    EXPECT_EQ(top[1]->get_accName(id(CHILDID_SELF), &name), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(valueOf(top[2]), L"40%");
    long count = 0;
    EXPECT_EQ(root->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 2);

    // The window goes: every object held answers that it is no longer connected.
    ::DestroyWindow(window.hwnd());
    EXPECT_EQ(root->get_accName(id(CHILDID_SELF), &name), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(root->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(top[2]->accDoDefaultAction(id(CHILDID_SELF)), CO_E_OBJNOTCONNECTED);
    VARIANT state;
    EXPECT_EQ(top[0]->get_accState(id(CHILDID_SELF), &state), CO_E_OBJNOTCONNECTED);
    release(top);
}

}  // namespace
