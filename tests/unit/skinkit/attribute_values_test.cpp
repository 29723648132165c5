/*
 * Tests the free parsers that turn skin attribute strings into integers, rectangles, sizes,
 * colours, booleans, alignments and fractions, along with rectangle intersection, the process-wide
 * theme colour table and the formatted-text tag parser. Apart from the theme test, each test calls
 * pure functions with literal input and checks the result. The theme test resets the shared table
 * before and after, so later tests, including layout builds that read colours by index, see the
 * built-in values.
 */
#include "skinkit/attr/AttributeValues.h"
#include "skinkit/theme/Theme.h"

#include <gtest/gtest.h>

#include <optional>

using namespace SkinKit;

namespace {

TEST(AttributeValues, NumbersRectanglesAndSizes) {
    // parseInt skips leading blanks, stops at the first non-digit so a unit suffix is ignored,
    // gives 0 for unreadable or empty text, and clamps overflow to the int maximum.
    EXPECT_EQ(parseInt(L"  -12px"), -12);
    EXPECT_EQ(parseInt(L"abc"), 0);
    EXPECT_EQ(parseInt(L""), 0);
    EXPECT_EQ(parseInt(L"99999999999"), 2147483647);
    // Missing trailing fields and empty fields between commas both become 0, and blanks after
    // commas are accepted.
    EXPECT_EQ(parseRect(L"38,45,0,0"), (Rect{38, 45, 0, 0}));
    EXPECT_EQ(parseRect(L"1, 2, 3, 4"), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(parseRect(L"1,2"), (Rect{1, 2, 0, 0}));
    EXPECT_EQ(parseRect(L"1,,3,4"), (Rect{1, 0, 3, 4}));
    EXPECT_EQ(parseRect(L""), (Rect{}));
    EXPECT_EQ(parseSize(L"610,480"), (Size{610, 480}));
}

TEST(AttributeValues, ColoursAndBooleans) {
    // The same eight hex digits are read with a "#" prefix, a "0x" prefix or no prefix, and
    // unreadable text gives 0.
    EXPECT_EQ(parseColor(L"#FF336699"), 0xFF336699u);
    EXPECT_EQ(parseColor(L"FF336699"), 0xFF336699u);
    EXPECT_EQ(parseColor(L"0xffff00ff"), 0xFFFF00FFu);
    EXPECT_EQ(parseColor(L"zz"), 0u);
    // Leading white space is rejected unless the second argument allows it.
    EXPECT_EQ(parseColor(L" #FF000001"), 0u);  // white space only where allowed
    EXPECT_EQ(parseColor(L" #FF000001", true), 0xFF000001u);
    EXPECT_EQ(parseColor(L"#"), 0u);
    // parseBool matches only the exact lowercase word; parseBoolNoCase ignores case but still
    // accepts no synonyms.
    EXPECT_TRUE(parseBool(L"true"));
    EXPECT_FALSE(parseBool(L"True"));
    EXPECT_TRUE(parseBoolNoCase(L"TRUE"));
    EXPECT_FALSE(parseBoolNoCase(L"yes"));
}

TEST(AttributeValues, AlignmentWordsAndFractions) {
    // One row per input: the text, the axis it is read for, and the expected alignment, or nullopt
    // when no word of that axis is found.
    struct Case {
        const wchar_t* value;
        AlignAxis axis;
        std::optional<Align> expected;
    };
    const Case cases[] = {
        {L"left", AlignAxis::Horizontal, Align::Start},
        {L"center", AlignAxis::Horizontal, Align::Center},
        {L"right", AlignAxis::Horizontal, Align::End},
        {L"vcenter", AlignAxis::Horizontal, Align::Center},  // the word is found inside another
        {L"left right", AlignAxis::Horizontal, Align::End},
        {L"center right", AlignAxis::Horizontal, Align::Center},
        {L"", AlignAxis::Horizontal, std::nullopt},
        {L"middle", AlignAxis::Horizontal, std::nullopt},
        {L"top", AlignAxis::Vertical, Align::Start},
        {L"center", AlignAxis::Vertical, std::nullopt},  // vertical centre is "vcenter" only
        {L"vcenter", AlignAxis::Vertical, Align::Center},
        {L"bottom", AlignAxis::Vertical, Align::End},
    };
    // The value is streamed into the failure message so a failing row names itself.
    for (const Case& c : cases) EXPECT_EQ(parseAlign(c.value, c.axis), c.expected) << c.value;

    const Fractions some = parseFractions(L"0.5,0.25,1,-1");
    EXPECT_EQ(some.left, 0.5);
    EXPECT_EQ(some.top, 0.25);
    EXPECT_EQ(some.right, 1);
    EXPECT_EQ(some.bottom, -1);
    // Each field falls back to 0 on its own: NaN and values beyond 10 are rejected, "x" is
    // unreadable, and the fourth field is absent.
    const Fractions bad = parseFractions(L"nan,11,x");  // NaN, beyond 10, unreadable, missing
    EXPECT_EQ(bad.left, 0);
    EXPECT_EQ(bad.top, 0);
    EXPECT_EQ(bad.right, 0);
    EXPECT_EQ(bad.bottom, 0);
}

TEST(AttributeValues, RectangleIntersection) {
    // Worked: x runs from max(0,5)=5 to min(10,20)=10 and y from max(0,-5)=0 to min(10,8)=8.
    EXPECT_EQ((Rect{0, 0, 10, 10}.intersect(Rect{5, -5, 20, 8})), (Rect{5, 0, 10, 8}));
    // Rectangles that only share the edge x=10 have zero width in common, so the result is empty.
    EXPECT_TRUE((Rect{0, 0, 10, 10}.intersect(Rect{10, 0, 20, 10})).empty());  // touching edges only
    EXPECT_EQ((Rect{3, 4, 5, 6}.intersect(kWholeWindow)), (Rect{3, 4, 5, 6}));
}

TEST(Theme, BuiltInTableAndFileValues) {
    resetThemeColors();
    // Valid indexes run from 0 to 6, matching the seven texts counted below; 7 and -1 fall outside
    // and read as 0.
    EXPECT_EQ(themeColor(4), 0xFFF5F5F5u);
    EXPECT_EQ(themeColor(7), 0u);
    EXPECT_EQ(themeColor(-1), 0u);

    // A file with only "content": every other key takes the file's default, not the built-in value.
    loadThemeColors([](const wchar_t* key) { return std::wstring(key) == L"content" ? L"FF102030" : L""; });
    EXPECT_EQ(themeColor(4), 0xFF102030u);
    EXPECT_EQ(themeColor(0), 0xFF06061Fu);
    EXPECT_EQ(themeColor(6), 0xFF36364Du);
    EXPECT_EQ(themeColorTexts().size(), 7u);

    loadThemeColors([](const wchar_t* key) { return std::wstring(key) == L"toolbar" ? L"not-hex" : L""; });
    // A value that is not hex leaves its index at 0 rather than falling back to a default.
    EXPECT_EQ(themeColor(3), 0u);
    resetThemeColors();
}

}  // namespace

#include "skinkit/render/FormattedText.h"

namespace {

TEST(FormattedText, TagsBecomeStyledRuns) {
    // The input mixes nested <u> and <c>, a <n> break, <b>, an unknown tag and a bare ampersand,
    // which together yield five runs.
    auto runs = SkinKit::parseFormattedText(L"Read <u><c #1E90FF>the licence</c></u><n><b>now</b> <x>&");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, L"Read ");
    EXPECT_FALSE(runs[0].underline);
    EXPECT_EQ(runs[1].text, L"the licence");
    EXPECT_TRUE(runs[1].underline);
    EXPECT_TRUE(runs[1].hasColor);
    // The colour is kept as the six hex digits written, with no alpha added.
    EXPECT_EQ(runs[1].color, 0x1E90FFu);
    EXPECT_TRUE(runs[2].lineBreak);
    EXPECT_EQ(runs[3].text, L"now");
    EXPECT_TRUE(runs[3].bold);
    EXPECT_EQ(runs[4].text, L" <x>&");  // unknown tags stay text
    EXPECT_FALSE(runs[4].bold);
    // Unmatched closing tags are dropped, and a tag left open at the end stays as literal text.
    EXPECT_EQ(SkinKit::parseFormattedText(L"</b></b>unclosed <b").back().text, L"unclosed <b");
}

}  // namespace
