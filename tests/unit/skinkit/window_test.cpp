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

}  // namespace
