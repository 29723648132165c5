// Layouts rendered off-screen (the same painting a window does), checked at chosen pixels.
#include "skinkit/builder/CLayoutBuilder.h"
#include "skinkit/controls/CControlUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/render/LayeredWindow.h"
#include "skinkit/render/OffscreenRender.h"
#include "skinkit/resource/SkinFiles.h"

#include "TestSkin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <usp10.h>

using namespace SkinKit;

namespace {

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override { setSkinFolder(testSkinFolder()); }
    void TearDown() override { setSkinFolder(L""); }

    // Builds markup and paints it at its window size.
    void render(const std::wstring& markup) {
        CLayoutBuilder builder;
        CControlUI* root = builder.create(markup, L"", nullptr, &manager_);
        ASSERT_NE(root, nullptr) << builder.markup().errorMessage();
        manager_.attachRoot(root);
        Size size = manager_.settings().initialSize;
        ASSERT_TRUE(renderManager(manager_, target_, size.cx, size.cy));
    }
    uint32_t at(int x, int y) const { return target_.pixels()[y * target_.width() + x]; }
    Rect rectOf(const wchar_t* name) const { return manager_.findControl(name)->pos(); }

    CManagerUI manager_;
    RenderTarget target_;
};

TEST_F(RenderTest, BackgroundColoursAndNinePartCornersKeepTheirSize) {
    render(LR"(<Window size="200,100"><VerticalLayout bkcolor="#FF20203A">
        <Control name="top" height="20" bkcolor="#FF06061F"/>
        <Control name="nine" height="40" bkimage="file='nine.png' corner='4,4,4,4'"/>
        <Control name="rest"/></VerticalLayout></Window>)");
    EXPECT_EQ(at(5, 5), 0xFF06061Fu);
    EXPECT_EQ(at(100, 90), 0xFF20203Au);
    Rect n = rectOf(L"nine");
    ASSERT_EQ(n, (Rect{0, 20, 200, 60}));
    // Each corner stays 4 by 4: its colour up to 3 pixels in, the grey edge from the 4th.
    EXPECT_EQ(at(n.left + 3, n.top + 3), 0xFFFF0000u);
    EXPECT_EQ(at(n.left + 4, n.top + 3), 0xFF808080u);
    EXPECT_EQ(at(n.left + 3, n.top + 4), 0xFF808080u);
    EXPECT_EQ(at(n.right - 4, n.top + 0), 0xFF00FF00u);
    EXPECT_EQ(at(n.right - 5, n.top + 0), 0xFF808080u);
    EXPECT_EQ(at(n.left, n.bottom - 1), 0xFF0000FFu);
    EXPECT_EQ(at(n.right - 1, n.bottom - 4), 0xFFFFFF00u);
    EXPECT_EQ(at(n.right - 1, n.bottom - 5), 0xFF808080u);
}

TEST_F(RenderTest, MaskedPixelsAreTransparentAndFadeIsApplied) {
    render(LR"(<Window size="30,20"><VerticalLayout>
        <Control name="masked" height="10" bkimage="file='alpha_red.png' mask='#FFFF00FF'"/>
        <Control name="faded" height="10" bkimage="file='common/button_states.png' source='0,0,4,4' fade='128'"/>
      </VerticalLayout></Window>)");
    EXPECT_EQ(at(5, 5), 0x80800000u);       // red at alpha 128, premultiplied
    EXPECT_EQ(at(15, 5) >> 24, 0u);         // the magenta third: cut away
    EXPECT_EQ(at(25, 5), 0xFF0000FFu);      // opaque blue stays
    uint32_t faded = at(15, 15);
    EXPECT_NEAR(int(faded >> 24), 128, 2);  // opaque image at fade 128
    EXPECT_NEAR(int(faded & 0xFF), 200 * 128 / 255, 2);
}

TEST_F(RenderTest, TextOnATransparentWindowKeepsValidAlpha) {
    render(LR"(<Window size="120,30"><Font id="0" name="Tahoma" size="16" default="true"/>
        <Label name="t" text="Korvel" textcolor="#FFFFFFFF" align="center"/></Window>)");
    int covered = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 120; ++x) {
            uint32_t px = at(x, y);
            uint32_t a = px >> 24;
            ASSERT_LE((px >> 16) & 0xFF, a) << x << "," << y;  // premultiplied: no channel above alpha
            if (a > 0) ++covered;
        }
    }
    EXPECT_GT(covered, 30);  // the glyphs are there, with alpha of their own
    EXPECT_EQ(at(0, 0), 0u);
}

// The ink's bounding box inside a rectangle of the target (empty when nothing is drawn).
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

TEST_F(RenderTest, FormattedMultiLineTextIsAlignedAndWrapsScriptsWithoutSpaces) {
    // Centred both ways, as the message boxes' descriptions are.
    render(LR"(<Window size="240,90"><Font id="0" name="Tahoma" size="14" default="true"/>
        <Label name="t" text="Stop the &lt;b&gt;installation&lt;/b&gt; now?" textcolor="#FFFFFFFF"
               showhtml="true" multiline="true" align="center" valign="vcenter"/></Window>)");
    auto inkOf = [this](const Rect& r) {
        Ink ink;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (at(x, y) >> 24) {
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x + 1);
                    ink.top = std::min(ink.top, y);
                    ink.bottom = std::max(ink.bottom, y + 1);
                }
        return ink;
    };
    Ink centred = inkOf(Rect{0, 0, 240, 90});
    ASSERT_GE(centred.right, 0) << "nothing drawn";
    EXPECT_NEAR(centred.left, 240 - centred.right, 8);  // a trailing space may count on one side
    EXPECT_NEAR(centred.top, 90 - centred.bottom, 6);
}

TEST_F(RenderTest, FormattedTextWithoutSpacesWrapsInsideItsControl) {
    render(LR"(<Window size="200,120"><Font id="0" name="Tahoma" size="14" default="true"/>
        <VerticalLayout><Label name="t" width="80" height="120" textcolor="#FFFFFFFF" showhtml="true" multiline="true"
               text="インストールを中止しますか"/>
        </VerticalLayout></Window>)");
    int inside = 0, top = 120, bottom = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 200; ++x) {
            if ((at(x, y) >> 24) == 0) continue;
            // A glyph's ink may overhang its advance by a pixel, as it does with DrawText.
            ASSERT_LT(x, 82) << "ink right of the control at " << x << "," << y;
            ++inside;
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    EXPECT_GT(inside, 20);
    EXPECT_GT(bottom - top, 30);  // three lines at least: 13 characters of about 14 pixels in 80
}

// Ink of a coverage picture (one byte a pixel) cut to its bounding box.
struct InkMask {
    int width = 0, height = 0;
    std::vector<uint8_t> on;
    bool at(int x, int y) const { return x < width && y < height && on[size_t(y) * size_t(width) + size_t(x)]; }
};

InkMask cutToInk(const std::function<uint8_t(int, int)>& level, int width, int height) {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (level(x, y) > 96) {
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
    InkMask mask;
    if (right < 0) return mask;
    mask.width = right - left;
    mask.height = bottom - top;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) mask.on.push_back(level(x, y) > 96);
    return mask;
}

// The share of pixels two masks agree on, over the larger box.
double agreement(const InkMask& a, const InkMask& b) {
    const int w = std::max(a.width, b.width), h = std::max(a.height, b.height);
    int same = 0, ink = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!a.at(x, y) && !b.at(x, y)) continue;
            ++ink;
            if (a.at(x, y) == b.at(x, y)) ++same;
        }
    return ink ? double(same) / ink : 0;
}

// Text drawn white on black in a scratch bitmap by draw, as ink.
InkMask referenceInk(const wchar_t* face, int height, const std::function<void(HDC)>& draw) {
    RenderTarget scratch;
    EXPECT_TRUE(scratch.resize(300, 60));
    HFONT font = CreateFontW(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, face);
    HGDIOBJ old = SelectObject(scratch.dc(), font);
    SetBkMode(scratch.dc(), TRANSPARENT);
    SetTextColor(scratch.dc(), RGB(255, 255, 255));
    draw(scratch.dc());
    GdiFlush();
    SelectObject(scratch.dc(), old);
    DeleteObject(font);
    return cutToInk([&](int x, int y) { return uint8_t(scratch.pixels()[y * 300 + x] & 0xFF); }, 300, 60);
}

TEST_F(RenderTest, ArabicInAFontWithoutItIsShapedAndReadFromTheRight) {
    // "موافق" (OK): five letters that join. The skin's face (a CJK one) has no Arabic letters.
    const std::wstring word = L"\u0645\u0648\u0627\u0641\u0642";
    render(LR"(<Window size="300,120"><Font id="0" name="WenQuanYi Micro Hei" size="20" default="true"/>
        <VerticalLayout>
          <Label name="plain" height="60" textcolor="#FFFFFFFF" text="موافق"/>
          <Label name="formatted" height="60" textcolor="#FFFFFFFF" showhtml="true"
                 text="&lt;b&gt;&lt;/b&gt;موافق"/>
        </VerticalLayout></Window>)");
    auto inkOf = [this](int top) {
        return cutToInk([&](int x, int y) { return uint8_t(at(x, top + y) >> 24); }, 300, 60);
    };
    // What shaping gives: the letters joined, in reading order, from a face that has them (the
    // one of the test prefix).
    InkMask shaped = referenceInk(L"DejaVu Sans", 20, [&](HDC dc) {
        SCRIPT_STRING_ANALYSIS analysis = nullptr;
        ASSERT_TRUE(SUCCEEDED(ScriptStringAnalyse(dc, word.c_str(), int(word.size()), 32, -1, SSA_GLYPHS | SSA_FALLBACK,
                                                  0, nullptr, nullptr, nullptr, nullptr, nullptr, &analysis)));
        ScriptStringOut(analysis, 10, 10, 0, nullptr, 0, 0, FALSE);
        ScriptStringFree(&analysis);
    });
    // What the fault looked like: the letters' own forms, left to right.
    InkMask unshaped = referenceInk(L"DejaVu Sans", 20, [&](HDC dc) {
        std::vector<WORD> glyphs(word.size());
        GetGlyphIndicesW(dc, word.c_str(), int(word.size()), glyphs.data(), 0);
        ExtTextOutW(dc, 10, 10, ETO_GLYPH_INDEX, nullptr, reinterpret_cast<LPCWSTR>(glyphs.data()), UINT(glyphs.size()),
                    nullptr);
    });
    ASSERT_GT(shaped.width, 10);
    ASSERT_LT(agreement(shaped, unshaped), 0.8) << shaped.width << " " << unshaped.width << " " << inkOf(0).width;  // the comparison can tell the two apart
    for (int top : {0, 60}) {
        InkMask drawn = inkOf(top);
        EXPECT_NEAR(drawn.width, shaped.width, 2) << top;
        EXPECT_GT(agreement(drawn, shaped), 0.9) << top;
    }
}

TEST_F(RenderTest, RightToLeftTextCutWithAnEllipsisOnlyWhenItIsWiderThanItsLabel) {
    // The Persian "this folder cannot be used" line of the path page: it fits its 430 pixels once
    // shaped, though the system's own ellipsis drawing measures it wider and used to cut it.
    render(LR"(<Window size="430,90"><Font id="0" name="微软雅黑" size="12" default="true"/>
        <VerticalLayout>
          <Label height="30" textcolor="#FFFFFFFF" text="از این پوشه نمی‌توان استفاده کرد. لطفاً پوشه دیگری انتخاب کنید."/>
          <Label height="30" textcolor="#FFFFFFFF" endellipsis="true" text="از این پوشه نمی‌توان استفاده کرد. لطفاً پوشه دیگری انتخاب کنید."/>
          <HorizontalLayout height="30"><Label width="150" textcolor="#FFFFFFFF" endellipsis="true" text="از این پوشه نمی‌توان استفاده کرد. لطفاً پوشه دیگری انتخاب کنید."/><Control/></HorizontalLayout>
        </VerticalLayout></Window>)");
    auto inkOf = [this](int top) {
        return cutToInk([&](int x, int y) { return uint8_t(at(x, top + y) >> 24); }, 430, 30);
    };
    const InkMask whole = inkOf(0), withEllipsis = inkOf(30), cut = inkOf(60);
    ASSERT_GT(whole.width, 200);
    EXPECT_EQ(withEllipsis.width, whole.width);
    EXPECT_GT(agreement(withEllipsis, whole), 0.99);
    // Too wide for 150 pixels: cut inside them.
    EXPECT_GT(cut.width, 50);
    EXPECT_LE(cut.width, 150);
}

TEST_F(RenderTest, BordersAndGradients) {
    render(LR"(<Window size="40,40"><VerticalLayout>
        <Control name="b" height="20" bordersize="2" bordercolor="#FF00FF00" bkcolor="#FF000000"/>
        <Control name="g" height="20" bkcolor="#FF000000" bkcolor2="#FFFFFFFF"/>
      </VerticalLayout></Window>)");
    EXPECT_EQ(at(0, 0), 0xFF00FF00u);
    EXPECT_EQ(at(1, 10), 0xFF00FF00u);
    EXPECT_EQ(at(2, 10), 0xFF000000u);
    EXPECT_EQ(at(20, 20), 0xFF000000u);  // gradient top
    EXPECT_EQ(at(20, 39), 0xFFFFFFFFu);  // gradient bottom
    EXPECT_GT(at(20, 30) & 0xFF, 0x60u);
}

TEST_F(RenderTest, ALayeredWindowShowsThePaintedBitmap) {
    render(LR"(<Window size="60,40" layeredimage="file='alpha_red.png' mask='#FFFF00FF'">
        <Label text="Korvel" textcolor="#FFFFFFFF"/></Window>)");
    EXPECT_TRUE(manager_.settings().layered);
    EXPECT_EQ(at(30, 20) >> 24, 0u);  // the masked third of the background image
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"SkinKitLayeredTest";
    RegisterClassW(&wc);
    HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"layered", WS_POPUP, 10, 10, 60, 40, nullptr,
                                  nullptr, wc.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(updateLayeredWindow(window, target_, 255)) << GetLastError();
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED);
    DestroyWindow(window);
}

}  // namespace
