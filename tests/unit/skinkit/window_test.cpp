// A framework window as a real window under Wine: built from its layout on creation, without a
// caption, and left where its creator put it.
#include "skinkit/resource/SkinFiles.h"
#include "skinkit/window/WindowImplBase.h"

#include "TestSkin.h"

#include <gtest/gtest.h>

namespace {

// Returns an empty skinFolder() and names mainframe.xml as its skin file, which the test makes
// readable by pointing the global skin folder at the test skin.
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
    // Position 230,170 and size 300 by 200 are given at creation, and the checks below expect the
    // same left and top after the layout is built.
    ASSERT_NE(window.create(nullptr, L"layout", WS_OVERLAPPEDWINDOW, 0, 230, 170, 300, 200), nullptr);
    RECT rc{};
    ::GetWindowRect(window.hwnd(), &rc);
    EXPECT_EQ(rc.left, 230);
    EXPECT_EQ(rc.top, 170);
    // WS_OVERLAPPEDWINDOW asks for a caption, yet the created window has none.
    EXPECT_EQ(::GetWindowLongW(window.hwnd(), GWL_STYLE) & WS_CAPTION, 0);
    // A control named title exists, so the layout file was read and built during creation.
    EXPECT_NE(window.manager().findControl(L"title"), nullptr);
    ::DestroyWindow(window.hwnd());
    // Resets the global skin folder so later tests do not read the test skin.
    SkinKit::setSkinFolder(L"");
}

// Counts the ends of windows that delete themselves, the way the program's windows do.
class SelfDeletingWindow : public SkinKit::CWindowWnd {
public:
    // ends is held by reference so the count outlives the object, which deletes itself in
    // onFinalMessage.
    SelfDeletingWindow(const wchar_t* className, bool failCreate, int& ends)
        : className_(className), failCreate_(failCreate), ends_(ends) {}
    const wchar_t* windowClassName() const override { return className_; }
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Returning -1 from WM_CREATE makes window creation fail and the half-made window be
        // destroyed, and the test expects exactly one end from that path.
        if (message == WM_CREATE && failCreate_) return -1;
        return CWindowWnd::handleMessage(message, wParam, lParam);
    }
    void onFinalMessage(HWND) override {
        ++ends_;
        // ends_ is incremented before delete this, since no member may be touched afterwards.
        delete this;
    }

private:
    // Private, so instances must be made with new and can only be destroyed by onFinalMessage.
    ~SelfDeletingWindow() override = default;
    const wchar_t* className_;
    bool failCreate_;
    int& ends_;
};

LRESULT CALLBACK refuseCreation(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Returning FALSE from WM_NCCREATE makes CreateWindowEx fail before WM_CREATE is ever sent.
    if (message == WM_NCCREATE) return FALSE;
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST(WindowCreationFailure, TheObjectEndsExactlyOnceWhetherOrNotAWindowEverTookIt) {
    // After WM_NCCREATE: the window is destroyed during creation and its final message ends it.
    int ends = 0;
    // Made with new because onFinalMessage deletes it; after create returns null the pointer must
    // not be used.
    auto* late = new SelfDeletingWindow(L"KorvelTestFailingCreate", true, ends);
    EXPECT_EQ(late->create(nullptr, L"", WS_POPUP, 0, 0, 0, 10, 10), nullptr);
    EXPECT_EQ(ends, 1);

    // Before WM_NCCREATE: a class of that name that refuses every window, so no message ever
    // reaches the object; create ends it itself and keeps the error.
    WNDCLASSEXW wc = {sizeof wc};
    wc.lpfnWndProc = &refuseCreation;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"KorvelTestRefusedClass";
    // Registers this class name with refuseCreation as its procedure, so creating a window of this
    // class is refused at WM_NCCREATE.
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
    // No end while the window lives; DestroyWindow delivers the final message synchronously, so
    // the count is 1 immediately after.
    EXPECT_EQ(ends, 0);
    ::DestroyWindow(hwnd);
    EXPECT_EQ(ends, 1);
}

// A framework window built from markup given in place of a file name.
class MarkupWindow : public SkinKit::WindowImplBase {
public:
    explicit MarkupWindow(std::wstring markup) : markup_(std::move(markup)) {}
    const wchar_t* windowClassName() const override { return L"KorvelTestMarkupWindow"; }
    std::wstring skinFolder() override { return L""; }
    std::wstring skinFile() override { return markup_; }

private:
    std::wstring markup_;
};

TEST(WindowAttributes, OpacityAndNoActivateReachTheNativeWindow) {
    // The checks below expect opacity to become WS_EX_LAYERED with alpha 128, and noactivate to
    // become WS_EX_NOACTIVATE.
    MarkupWindow window(LR"(<Window size="120,80" opacity="128" noactivate="true"><VerticalLayout /></Window>)");
    ASSERT_NE(window.create(nullptr, L"attributes", WS_POPUP, 0, 10, 10, 120, 80), nullptr);
    const LONG ex = ::GetWindowLongW(window.hwnd(), GWL_EXSTYLE);
    EXPECT_TRUE(ex & WS_EX_LAYERED);
    EXPECT_TRUE(ex & WS_EX_NOACTIVATE);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(::GetLayeredWindowAttributes(window.hwnd(), nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 128);
    EXPECT_TRUE(flags & LWA_ALPHA);
    // A left click in the client area asks WM_MOUSEACTIVATE whether to activate, and MA_NOACTIVATE
    // leaves the active window unchanged.
    EXPECT_EQ(::SendMessageW(window.hwnd(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(window.hwnd()),
                             MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
              MA_NOACTIVATE);
    window.showWindow(true, true);  // asked with focus, shown without activation
    EXPECT_TRUE(::IsWindowVisible(window.hwnd()));
    EXPECT_NE(::GetActiveWindow(), window.hwnd());
    ::DestroyWindow(window.hwnd());

    // Without the attributes: neither style.
    MarkupWindow plain(LR"(<Window size="120,80"><VerticalLayout /></Window>)");
    ASSERT_NE(plain.create(nullptr, L"plain", WS_POPUP, 0, 10, 10, 120, 80), nullptr);
    EXPECT_EQ(::GetWindowLongW(plain.hwnd(), GWL_EXSTYLE) & (WS_EX_LAYERED | WS_EX_NOACTIVATE), 0);
    ::DestroyWindow(plain.hwnd());
}

TEST(NativeEdit, TheEditBoxTakesTheControlsFontPaddingAndColours) {
    MarkupWindow window(LR"(<Window size="300,80">
      <Font id="0" name="Tahoma" size="12" default="true" />
      <Font id="3" name="Tahoma" size="18" />
      <VerticalLayout><Edit name="path" height="40" font="3" textpadding="12,0,14,0" textcolor="FFF2F5F8"
        nativebkcolor="FF12161E" caretcolor="FF3FA4EA" /></VerticalLayout></Window>)");
    ASSERT_NE(window.create(nullptr, L"edit", WS_POPUP | WS_VISIBLE, 0, 10, 10, 300, 80), nullptr);
    SkinKit::CManagerUI& pm = window.manager();
    pm.layout(300, 80);
    pm.setFocus(pm.findControl(L"path"));
    // The markup has a single Edit, so the first EDIT child found is the native box of the control
    // named path.
    HWND edit = ::FindWindowExW(window.hwnd(), nullptr, L"EDIT", nullptr);
    ASSERT_NE(edit, nullptr);

    // The box uses the HFONT of font id 3 from the markup, not the default font 0.
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(edit, WM_GETFONT, 0, 0)), pm.getFont(3)->handle.get());
    RECT rc;
    ::GetWindowRect(edit, &rc);
    ::MapWindowPoints(nullptr, window.hwnd(), reinterpret_cast<POINT*>(&rc), 2);
    // textpadding 12,0,14,0 insets the box, putting its left edge at 12 and its right edge at 300
    // minus 14, which is 286.
    EXPECT_EQ(rc.left, 12);
    EXPECT_EQ(rc.right, 300 - 14);

    HDC dc = ::GetDC(edit);
    // The parent answers WM_CTLCOLOREDIT by setting the DC's colours and returning a brush; ARGB
    // FF12161E becomes RGB 0x12,0x16,0x1E, with the alpha byte dropped.
    const LRESULT brush = ::SendMessageW(window.hwnd(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                         reinterpret_cast<LPARAM>(edit));
    EXPECT_NE(brush, 0);
    EXPECT_EQ(::GetBkColor(dc), RGB(0x12, 0x16, 0x1E));
    EXPECT_EQ(::GetTextColor(dc), RGB(0xF2, 0xF5, 0xF8));
    ::ReleaseDC(edit, dc);
    ::DestroyWindow(window.hwnd());
}

}  // namespace
