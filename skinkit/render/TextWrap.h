#pragma once
// Plain text broken into lines no wider than a width. Paragraphs end at CR LF, LF or CR;
// a line breaks after spaces (which hang past the edge), after a hyphen inside a word, and
// between the characters of scripts written without spaces, except before closing and after
// opening punctuation; a word wider than the line is cut between characters. Platform-free:
// the caller measures the characters.
#include <cstddef>
#include <string_view>
#include <vector>

namespace SkinKit {

struct TextLine {
    size_t start = 0;  // first character
    size_t end = 0;    // one past the last, before the paragraph's line break
    bool operator==(const TextLine& o) const { return start == o.start && end == o.end; }
};

// advances[i] is the width of text[i] (a missing entry counts 0). maxWidth <= 0 only breaks
// at the paragraph ends. Always at least one line.
std::vector<TextLine> wrapText(std::wstring_view text, const std::vector<int>& advances, int maxWidth);

// The line holding character offset (the last line for offsets past the text).
size_t lineOfOffset(const std::vector<TextLine>& lines, size_t offset);

// A character of a script that may break between any two characters (CJK, kana, Hangul, Thai).
bool breaksAnywhere(wchar_t c);

}  // namespace SkinKit
