// A framework window as a real window under Wine: built from its layout on creation, without a
// caption, and left where its creator put it.
#include "skinkit/resource/SkinFiles.h"
#include "skinkit/window/WindowImplBase.h"

#include "TestSkin.h"

#include <gtest/gtest.h>

namespace {

class LayoutWindow : public SkinKit::WindowImplBase {
public:
    const wchar_t* windowClassName() const override { return L"KorvelTestLayoutWindow"; }
    std::wstring skinFolder() override { return L""; }
    std::wstring skinFile() override { return L"mainframe.xml"; }
    void onFinalMessage(HWND hwnd) override { WindowImplBase::onFinalMessage(hwnd); }
};

TEST(LayoutWindowCreation, TheWindowKeepsThePlaceItWasCreatedAtAndLosesItsCaption) {
    SkinKit::setSkinFolder(testSkinFolder());
    LayoutWindow window;
    ASSERT_NE(window.create(nullptr, L"layout", WS_OVERLAPPEDWINDOW, 0, 230, 170, 300, 200), nullptr);
    RECT rc{};
    ::GetWindowRect(window.hwnd(), &rc);
    EXPECT_EQ(rc.left, 230);
    EXPECT_EQ(rc.top, 170);
    EXPECT_EQ(::GetWindowLongW(window.hwnd(), GWL_STYLE) & WS_CAPTION, 0);
    EXPECT_NE(window.manager().findControl(L"title"), nullptr);
    ::DestroyWindow(window.hwnd());
    SkinKit::setSkinFolder(L"");
}

// Counts the ends of windows that delete themselves, the way the program's windows do.
class SelfDeletingWindow : public SkinKit::CWindowWnd {
public:
    SelfDeletingWindow(const wchar_t* className, bool failCreate, int& ends)
        : className_(className), failCreate_(failCreate), ends_(ends) {}
    const wchar_t* windowClassName() const override { return className_; }
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CREATE && failCreate_) return -1;
        return CWindowWnd::handleMessage(message, wParam, lParam);
    }
    void onFinalMessage(HWND) override {
        ++ends_;
        delete this;
    }

private:
    ~SelfDeletingWindow() override = default;
    const wchar_t* className_;
    bool failCreate_;
    int& ends_;
};

LRESULT CALLBACK refuseCreation(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) return FALSE;
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST(WindowCreationFailure, TheObjectEndsExactlyOnceWhetherOrNotAWindowEverTookIt) {
    // After WM_NCCREATE: the window is destroyed during creation and its final message ends it.
    int ends = 0;
    auto* late = new SelfDeletingWindow(L"KorvelTestFailingCreate", true, ends);
    EXPECT_EQ(late->create(nullptr, L"", WS_POPUP, 0, 0, 0, 10, 10), nullptr);
    EXPECT_EQ(ends, 1);

    // Before WM_NCCREATE: a class of that name that refuses every window, so no message ever
    // reaches the object; create ends it itself and keeps the error.
    WNDCLASSEXW wc = {sizeof wc};
    wc.lpfnWndProc = &refuseCreation;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"KorvelTestRefusedClass";
    ASSERT_NE(::RegisterClassExW(&wc), 0);
    ends = 0;
    auto* early = new SelfDeletingWindow(L"KorvelTestRefusedClass", false, ends);
    EXPECT_EQ(early->create(nullptr, L"", WS_POPUP, 0, 0, 0, 10, 10), nullptr);
    EXPECT_EQ(ends, 1);
    ::UnregisterClassW(L"KorvelTestRefusedClass", ::GetModuleHandleW(nullptr));

    // And a window that is created ends once, at its destruction.
    ends = 0;
    auto* fine = new SelfDeletingWindow(L"KorvelTestFineWindow", false, ends);
    HWND hwnd = fine->create(nullptr, L"", WS_POPUP, 0, 0, 0, 10, 10);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(ends, 0);
    ::DestroyWindow(hwnd);
    EXPECT_EQ(ends, 1);
}

}  // namespace
