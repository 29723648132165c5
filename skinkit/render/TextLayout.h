#pragma once
// Places the runs of formatted text on lines inside a rectangle: word wrapping, line breaks,
// the alignment of plain text, and the rectangles of every link. Measuring is the caller's
// (the system's text measuring when drawing, fixed widths in tests), so the placing and the
// hit testing of links stay platform-free.
#include "skinkit/attr/AttributeValues.h"
#include "skinkit/render/FormattedText.h"

#include <string>
#include <vector>

namespace SkinKit {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Width of text drawn in the run's style.
    virtual int width(const TextRun& run, const std::wstring& text) = 0;
    // Height of one line (the base font's).
    virtual int lineHeight() = 0;
};

// One piece of a run that is never split (a word with its trailing spaces, or one character of
// a script written without spaces), at its place.
struct PlacedPiece {
    std::wstring text;
    size_t run = 0;  // index into FormattedLayout::runs
    Rect box;
    bool rightToLeft = false;  // drawn right to left (a word of a right-to-left script)
};

// Where a link is drawn; a link broken over lines has one box per line.
struct LinkBox {
    int index = -1;
    Rect rect;
};

struct FormattedLayout {
    std::vector<TextRun> runs;
    std::vector<PlacedPiece> pieces;
    std::vector<LinkBox> links;
};

// style: the TextStyle flags (alignment, vertical alignment, word break, right-to-left
// reading). Words of right-to-left scripts are ordered from the right, and within a paragraph
// that reads right to left the words of left-to-right scripts and numbers keep their order.
FormattedLayout layoutFormattedText(const std::wstring& text, const Rect& rect, unsigned style, TextMeasure& measure);
// The same for text without tags: one run, with its line feeds as line breaks.
FormattedLayout layoutPlainText(const std::wstring& text, const Rect& rect, unsigned style, TextMeasure& measure);

// Characters of scripts written right to left (Hebrew, Arabic and their presentation forms).
bool isRightToLeftChar(wchar_t c);
bool hasRightToLeftText(const std::wstring& text);

// The link whose box holds (x, y), or -1.
int linkAt(const std::vector<LinkBox>& links, int x, int y);

}  // namespace SkinKit
