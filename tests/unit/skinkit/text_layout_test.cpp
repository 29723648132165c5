// Formatted text placed on lines with fixed-width measuring, and its links under the mouse of
// a real built tree: hit testing, the hover state and the "link" notification.
#include "skinkit/builder/CLayoutBuilder.h"
#include "skinkit/controls/CLabelUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/core/TextResolver.h"
#include "skinkit/render/TextLayout.h"

#include "RecordingRender.h"

#include "NotifyLog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace SkinKit;

namespace {

using Measure = RecordingRender::FixedMeasure;  // 10 pixels a character, lines 20 high

std::vector<std::wstring> linkTexts(const FormattedLayout& layout) {
    std::vector<std::wstring> out;
    for (const LinkBox& link : layout.links) out.push_back(std::to_wstring(link.index));
    return out;
}

TEST(TextLayout, LinksAreNumberedInTextOrderAndKeepTheirTargets) {
    auto runs = parseFormattedText(L"<a https://x.example/1>first</a> then <b><a>second <i>link</i></a></b> <a>x");
    EXPECT_EQ(linkContent(runs, 0), L"https://x.example/1");
    EXPECT_EQ(linkContent(runs, 1), L"second link");  // no target: the link's own text, styled parts included
    EXPECT_EQ(linkContent(runs, 2), L"x");            // an unclosed link runs to the end
    EXPECT_EQ(linkContent(runs, 3), L"");
    EXPECT_EQ(linkContent(runs, -1), L"");
}

TEST(TextLayout, PiecesWrapAlignAndLinksGetOneBoxPerLine) {
    Measure measure;
    // "Read " 50, "the " 40, "licence" 70, " " 10, "now" 30: 200 in all, in a box 130 wide.
    const std::wstring text = L"Read <a>the licence</a> now";
    struct Case {
        unsigned style;
        std::vector<Rect> linkBoxes;
    } cases[] = {
        // one line, left: the link from x 50 to 160
        {kTextSingleLine, {{60, 5, 170, 25}}},
        // wrapped: "Read the " (90) and "licence now" (110); the link breaks over the lines
        {kTextWordBreak, {{60, 5, 100, 25}, {10, 25, 80, 45}}},
        // wrapped and centred: lines start at (130 - 90) / 2 and (130 - 110) / 2
        {kTextWordBreak | kTextCenter, {{80, 5, 120, 25}, {20, 25, 90, 45}}},
        // wrapped, right and at the bottom (two lines, 40 high, in 60)
        {kTextWordBreak | kTextRight | kTextBottom, {{100, 25, 140, 45}, {30, 45, 100, 65}}},
    };
    for (const Case& c : cases) {
        FormattedLayout layout = layoutFormattedText(text, Rect{10, 5, 140, 65}, c.style, measure);
        std::vector<Rect> boxes;
        for (const LinkBox& link : layout.links) {
            EXPECT_EQ(link.index, 0);
            boxes.push_back(link.rect);
        }
        EXPECT_EQ(boxes, c.linkBoxes) << "style " << c.style;
    }
    FormattedLayout two = layoutFormattedText(L"<a>ab</a><a>cd</a><n><a>e</a>", Rect{0, 0, 100, 40}, 0, measure);
    EXPECT_EQ(linkTexts(two), (std::vector<std::wstring>{L"0", L"1", L"2"}));  // touching links stay apart
    EXPECT_EQ(linkAt(two.links, 19, 0), 0);
    EXPECT_EQ(linkAt(two.links, 20, 19), 1);
    EXPECT_EQ(linkAt(two.links, 5, 25), 2);
    EXPECT_EQ(linkAt(two.links, 40, 5), -1);
    EXPECT_EQ(linkAt(two.links, 5, 40), -1);
}

// The pieces of a one-line layout from left to right, trimmed, with "<" marking those drawn
// right to left.
std::wstring visual(const std::wstring& text, unsigned style) {
    Measure measure;
    FormattedLayout layout = layoutFormattedText(text, Rect{0, 0, 1000, 20}, style, measure);
    std::vector<const PlacedPiece*> pieces;
    for (const PlacedPiece& piece : layout.pieces) pieces.push_back(&piece);
    std::sort(pieces.begin(), pieces.end(), [](auto* a, auto* b) { return a->box.left < b->box.left; });
    std::wstring out;
    for (const PlacedPiece* piece : pieces) {
        std::wstring word = piece->text.substr(0, piece->text.find_last_not_of(L' ') + 1);
        out += (out.empty() ? L"" : L"|") + word + (piece->rightToLeft ? L"<" : L"");
    }
    return out;
}

TEST(TextLayout, RightToLeftWordsAreOrderedFromTheRightAndLeftToRightGroupsKeepTheirOrder) {
    struct Case {
        const wchar_t* text;
        unsigned style;
        const wchar_t* expected;
    } cases[] = {
        // Arabic words inside English: the Arabic pair reads from the right
        {L"one دو سه four", 0, L"one|سه<|دو<|four"},
        // the same in a right-to-left paragraph: the first word at the right
        {L"one دو سه four", kTextRtlReading, L"four|سه<|دو<|<|one"},
        // a name and a number inside Arabic keep their own order; the space after them goes
        // with the Arabic that follows ("<": a piece of spaces only, read from the right)
        {L"ا Korvel 123 ب", kTextRtlReading, L"ب<|<|Korvel||123|ا<"},
        // a drive letter before an Arabic word: its gap stands between the two
        {L"القرص C، هل", kTextRtlReading, L"هل<|<|C،|القرص<"},
        // a piece without letters between Arabic words goes with them
        {L"ا - ب", 0, L"ب<|-<|ا<"},
        // formatting does not change the order (the space between two tags is a piece of its own)
        {L"ا <b>ب</b> <a>ج</a>", kTextRtlReading, L"ج<|<|ب<|ا<"},
        // left-to-right text alone is untouched in either paragraph
        {L"Install <b>now</b>", kTextRtlReading, L"Install||now"},
    };
    for (const Case& c : cases) EXPECT_EQ(visual(c.text, c.style), c.expected) << c.expected;

    // Right-aligned and wrapped, a right-to-left paragraph fills each line from the right; a
    // link over two Arabic words makes one box. Pieces: 30, 30, 20, 10 (a space, which never
    // begins a line) | 30.
    Measure measure;
    FormattedLayout layout = layoutFormattedText(L"اب <a>جد هو</a> زحط",
                                                 Rect{0, 0, 80, 40}, kTextRtlReading | kTextRight | kTextWordBreak,
                                                 measure);
    ASSERT_EQ(layout.pieces.size(), 5u);
    EXPECT_EQ(layout.pieces[0].box, (Rect{50, 0, 80, 20}));  // first word at the right edge
    EXPECT_EQ(layout.pieces[1].box, (Rect{20, 0, 50, 20}));
    EXPECT_EQ(layout.pieces[2].box, (Rect{0, 0, 20, 20}));
    EXPECT_EQ(layout.pieces[4].box, (Rect{50, 20, 80, 40}));  // the second line again from the right edge
    ASSERT_EQ(layout.links.size(), 1u);
    EXPECT_EQ(layout.links[0].rect, (Rect{0, 0, 50, 20}));
}

using Log = NotifyLog;

struct NoHost : ManagerHost {
    std::vector<Rect> invalidated;
    void invalidate(const Rect& r) override { invalidated.push_back(r); }
    void captureMouse(bool) override {}
    void takeKeyboardFocus() override {}
    bool startTimer(unsigned, unsigned) override { return true; }
    void stopTimer(unsigned) override {}
};

TEST(TextLinks, ClickOnALinkSendsItsIndexAndHoverPaintsIt) {
    NoHost host;
    Log log;
    CManagerUI manager;
    CLayoutBuilder builder;
    // Text at (0,0)-(300,20): "See " 0-40, link 0 "terms" 40-90, " and " 90-140, link 1 "privacy" 140-210.
    CControlUI* root = builder.create(
        LR"(<Window size="300,60" linkhoverfontcolor="#FFFF0000"><VerticalLayout>
          <Text name="t" height="20" showhtml="true" valign="top"
                text="See &lt;a https://k.example/terms&gt;terms&lt;/a&gt; and &lt;a&gt;privacy&lt;/a&gt;"/>
          <Text name="plain" height="20" valign="top" text="See &lt;a&gt;terms&lt;/a&gt;"/>
        </VerticalLayout></Window>)",
        L"", nullptr, &manager);
    ASSERT_NE(root, nullptr);
    manager.attachRoot(root);
    manager.layout(300, 60);
    manager.setHost(&host);
    manager.addNotifier(&log);
    auto* text = dynamic_cast<CLabelUI*>(manager.findControl(L"t"));
    ASSERT_NE(text, nullptr);
    RecordingRender render;
    root->paint(render, Rect{0, 0, 300, 60});

    // Hover: the link under the pointer is hot, has the hand and is drawn in the hover colour.
    manager.mouseMove(60, 10, 0);
    EXPECT_EQ(text->hotLink(), 0);
    EXPECT_EQ(manager.hotControl()->cursorAt(60, 10), CControlUI::Cursor::Hand);
    EXPECT_EQ(manager.hotControl()->cursorAt(20, 10), CControlUI::Cursor::Arrow);
    EXPECT_FALSE(host.invalidated.empty());
    render.linkStyles.clear();
    root->paint(render, Rect{0, 0, 300, 60});
    ASSERT_EQ(render.linkStyles.size(), 1u);  // the other text is drawn plain
    EXPECT_EQ(render.linkStyles[0].hotLink, 0);
    EXPECT_EQ(render.linkStyles[0].hoverColor, 0xFFFF0000u);
    manager.mouseMove(20, 10, 0);
    EXPECT_EQ(text->hotLink(), -1);
    manager.mouseMove(150, 10, 0);
    EXPECT_EQ(text->hotLink(), 1);
    manager.mouseLeave();
    EXPECT_EQ(text->hotLink(), -1);

    auto press = [&](int downX, int upX, int y = 10) {
        manager.mouseMove(downX, y, 0);
        manager.buttonDown(downX, y, 0, false);
        manager.mouseMove(upX, y, 0);
        manager.buttonUp(upX, y, 0);
    };
    press(150, 200);  // on "privacy" and released on it
    press(60, 85);    // on "terms"
    press(60, 150);   // pressed on "terms", released on "privacy": nothing
    press(20, 60);    // pressed beside the links: nothing
    press(60, 60, 30);  // the plain text has no links
    EXPECT_EQ(log.take(), (std::vector<std::wstring>{L"link:t:1,0", L"link:t:0,0"}));
    EXPECT_EQ(text->linkContent(0), L"https://k.example/terms");
    EXPECT_EQ(text->linkContent(1), L"privacy");

    text->setEnabled(false);  // a disabled text neither clicks nor shows the hand
    press(60, 60);
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(text->cursorAt(60, 10), CControlUI::Cursor::Arrow);
}

}  // namespace

namespace {

TEST(TextDirection, RightToLeftLanguagesReadTheirTextFromTheRightAndMoveOnlyWrappedLeftTextToTheRight) {
    EXPECT_TRUE(isRightToLeftLanguage(L"ar_IL"));
    EXPECT_TRUE(isRightToLeftLanguage(L"fa_IR"));
    EXPECT_FALSE(isRightToLeftLanguage(L"en_US"));
    EXPECT_FALSE(isRightToLeftLanguage(L"fr_FR"));  // "fa" must be the whole language part
    EXPECT_FALSE(isRightToLeftLanguage(L""));

    CManagerUI manager;
    CLayoutBuilder builder;
    CControlUI* root = builder.create(
        LR"(<Window size="100,200"><VerticalLayout>
          <Label height="20" text="سطر"/>
          <Label height="20" text="ملفوف" multiline="true"/>
          <Label height="20" text="وسط" multiline="true" align="center"/>
          <Label height="20" text="يمين" align="right"/>
          <Label height="20" text="&lt;b&gt;نص&lt;/b&gt;" multiline="true" showhtml="true"/>
          <Edit height="20" text="C:\Korvel\Korvel9\"/>
          <Label height="20" text="12 KB / 300 MB" multiline="true"/>
        </VerticalLayout></Window>)",
        L"", nullptr, &manager);
    ASSERT_NE(root, nullptr);
    manager.attachRoot(root);
    manager.layout(100, 200);
    auto styles = [&] {
        RecordingRender render;
        root->paint(render, Rect{0, 0, 100, 200});
        std::vector<unsigned> out;
        for (const auto& text : render.texts) out.push_back(text.style & (kTextRtlReading | kTextCenter | kTextRight));
        return out;
    };
    EXPECT_EQ(styles(), (std::vector<unsigned>{0, 0, kTextCenter, kTextRight, 0, 0, 0}));
    setRightToLeftReading(true);
    // A path or a number without right-to-left letters keeps reading left to right, so a
    // path's closing backslash stays at its right end; wrapped, it still moves to the right.
    EXPECT_EQ(styles(), (std::vector<unsigned>{kTextRtlReading, kTextRtlReading | kTextRight,
                                               kTextRtlReading | kTextCenter, kTextRtlReading | kTextRight,
                                               kTextRtlReading | kTextRight, 0, kTextRight}));
    setRightToLeftReading(false);
}

}  // namespace
