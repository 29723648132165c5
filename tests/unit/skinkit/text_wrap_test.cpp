// Breaking plain text into lines, with every character 10 wide.
#include "skinkit/render/TextWrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace SkinKit;

namespace {

std::vector<std::wstring> wrapped(const std::wstring& text, int width) {
    std::vector<int> advances(text.size(), 10);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' || text[i] == L'\n') advances[i] = 0;
    }
    std::vector<std::wstring> out;
    for (const TextLine& line : wrapText(text, advances, width)) out.push_back(text.substr(line.start, line.end - line.start));
    return out;
}

}  // namespace

TEST(TextWrap, BreaksLinesWhereTheTextAllows) {
    struct Case {
        const wchar_t* text;
        int width;
        std::vector<std::wstring> lines;
    };
    const Case cases[] = {
        // spaces hang past the edge and stay with the line before the break
        {L"the quick brown fox", 100, {L"the quick ", L"brown fox"}},
        // a word wider than the line is cut between characters
        {L"abcdefghijklmnopqrstuvwxy", 100, {L"abcdefghij", L"klmnopqrst", L"uvwxy"}},
        {L"see supercalifragilistic now", 100, {L"see ", L"supercalif", L"ragilistic ", L"now"}},
        // after a hyphen inside a word
        {L"well-known words", 60, {L"well-", L"known ", L"words"}},
        // scripts without spaces break between characters...
        {L"中文没有空格的句子很长", 50, {L"中文没有空", L"格的句子很", L"长"}},
        {L"Hello世界", 60, {L"Hello世", L"界"}},
        // ...but not before closing punctuation or after opening punctuation
        {L"一二三四，五六", 40, {L"一二三", L"四，五六"}},
        {L"一二三「四五", 40, {L"一二三", L"「四五"}},
        // paragraphs end at CR LF, LF and CR; empty ones stay as empty lines
        {L"a\r\n\r\nb\nc\rd", 100, {L"a", L"", L"b", L"c", L"d"}},
        {L"a\n", 100, {L"a", L""}},
        {L"", 100, {L""}},
        // no width: only the paragraph ends break
        {L"aaa bbb ccc ddd", 0, {L"aaa bbb ccc ddd"}},
        // narrower than one character: still one character a line
        {L"abc", 5, {L"a", L"b", L"c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << " case " << (&c - cases));
        EXPECT_EQ(wrapped(c.text, c.width), c.lines);
    }
}

TEST(TextWrap, KeepsASurrogatePairOnOneLine) {
    std::wstring text = L"abcd";
    text.push_back(static_cast<wchar_t>(0xD83D));
    text.push_back(static_cast<wchar_t>(0xDE00));
    EXPECT_EQ(wrapped(text, 50), (std::vector<std::wstring>{L"abcd", text.substr(4)}));
}

TEST(TextWrap, FindsTheLineOfAnOffset) {
    const std::wstring text = L"one two\r\n\r\nthree four five";
    const std::vector<int> advances(text.size(), 10);
    const std::vector<TextLine> lines = wrapText(text, advances, 60);
    ASSERT_EQ(lines.size(), 6u);  // "one ", "two", "", "three ", "four ", "five"
    EXPECT_EQ(lineOfOffset(lines, 0), 0u);
    EXPECT_EQ(lineOfOffset(lines, 4), 1u);   // 't' of two
    EXPECT_EQ(lineOfOffset(lines, 9), 2u);   // the empty paragraph
    EXPECT_EQ(lineOfOffset(lines, 11), 3u);  // 't' of three
    EXPECT_EQ(lineOfOffset(lines, text.size()), lines.size() - 1);
    EXPECT_EQ(lineOfOffset({}, 3), 0u);
}
