#include "skinkit/render/TextLayout.h"

#include "skinkit/render/IRender.h"
#include "skinkit/render/TextWrap.h"

#include <algorithm>

namespace SkinKit {

namespace {

// The end of the piece that starts at start.
size_t pieceEnd(const std::wstring& text, size_t start) {
    if (breaksAnywhere(text[start])) return start + 1;
    size_t end = start;
    while (end < text.size() && text[end] != L' ' && !breaksAnywhere(text[end])) ++end;
    while (end < text.size() && text[end] == L' ') ++end;
    return end;
}

}  // namespace

FormattedLayout layoutFormattedText(const std::wstring& text, const Rect& rect, unsigned style, TextMeasure& measure) {
    FormattedLayout layout;
    layout.runs = parseFormattedText(text);
    const int lineHeight = std::max(1, measure.lineHeight());
    const bool wrap = (style & kTextWordBreak) != 0;

    // 1. Measure the pieces and place them on lines, x relative to the line's start.
    std::vector<int> lineOf;
    std::vector<int> lineWidths(1, 0);
    for (size_t r = 0; r < layout.runs.size(); ++r) {
        const TextRun& run = layout.runs[r];
        if (run.lineBreak) {
            lineWidths.push_back(0);
            continue;
        }
        for (size_t start = 0; start < run.text.size();) {
            const size_t end = pieceEnd(run.text, start);
            PlacedPiece piece{run.text.substr(start, end - start), r, {}};
            const int width = std::max(0, measure.width(run, piece.text));
            if (wrap && lineWidths.back() > 0 && lineWidths.back() + width > rect.width()) lineWidths.push_back(0);
            piece.box = Rect{lineWidths.back(), 0, lineWidths.back() + width, lineHeight};
            lineOf.push_back(static_cast<int>(lineWidths.size()) - 1);
            lineWidths.back() += width;
            layout.pieces.push_back(std::move(piece));
            start = end;
        }
    }

    // 2. Align the block vertically and each line horizontally, as plain text is.
    const int blockHeight = lineHeight * static_cast<int>(lineWidths.size());
    int top = rect.top;
    if (style & kTextVCenter) top = rect.top + (rect.height() - blockHeight) / 2;
    if (style & kTextBottom) top = rect.bottom - blockHeight;
    for (size_t i = 0; i < layout.pieces.size(); ++i) {
        const int line = lineOf[i];
        const int room = rect.width() - lineWidths[static_cast<size_t>(line)];
        int left = rect.left;
        if (style & kTextCenter) left += room / 2;
        else if (style & kTextRight) left += room;
        Rect& box = layout.pieces[i].box;
        box = Rect{left + box.left, top + line * lineHeight, left + box.right, top + (line + 1) * lineHeight};
    }

    // 3. The links' boxes: neighbouring pieces of one link on one line make one box.
    for (const PlacedPiece& piece : layout.pieces) {
        const int index = layout.runs[piece.run].linkIndex;
        if (index < 0) continue;
        if (!layout.links.empty()) {
            LinkBox& last = layout.links.back();
            if (last.index == index && last.rect.top == piece.box.top && last.rect.right == piece.box.left) {
                last.rect.right = piece.box.right;
                continue;
            }
        }
        layout.links.push_back(LinkBox{index, piece.box});
    }
    return layout;
}

int linkAt(const std::vector<LinkBox>& links, int x, int y) {
    for (const LinkBox& link : links) {
        const Rect& r = link.rect;
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return link.index;
    }
    return -1;
}

}  // namespace SkinKit
