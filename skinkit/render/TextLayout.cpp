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

enum class Strong { None, Left, Right };

// The direction of a piece: that of its first letter or digit.
Strong strongOf(const std::wstring& text) {
    for (wchar_t c : text) {
        if (isRightToLeftChar(c)) return Strong::Right;
        const bool letterOrDigit = (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') ||
                                   (c >= 0x00C0 && c < 0x2000) || (c >= 0x2E80 && c < 0xFE00 && !(c >= 0x3000 && c <= 0x303F)) ||
                                   (c >= 0xFF10 && c < 0xFFF0);
        if (letterOrDigit) return Strong::Left;
    }
    return Strong::None;
}

// Orders the pieces of one line from left to right by embedding levels: right-to-left words
// are odd, left-to-right words in a right-to-left paragraph even above it, and pieces without
// letters take the direction around them (or the paragraph's). Runs are reversed from the
// highest level down, as the bidirectional algorithm does.
std::vector<size_t> visualOrder(const std::vector<PlacedPiece>& pieces, const std::vector<size_t>& line, bool rtl,
                                std::vector<int>& levels) {
    const int paragraph = rtl ? 1 : 0;
    std::vector<Strong> strong;
    for (size_t index : line) strong.push_back(strongOf(pieces[index].text));
    levels.assign(line.size(), paragraph);
    for (size_t i = 0; i < line.size(); ++i) {
        Strong s = strong[i];
        if (s == Strong::None) {
            Strong before = Strong::None, after = Strong::None;
            for (size_t j = i; j-- > 0;) if (strong[j] != Strong::None) { before = strong[j]; break; }
            for (size_t j = i + 1; j < line.size(); ++j) if (strong[j] != Strong::None) { after = strong[j]; break; }
            if (before == after) s = before;
        }
        if (s == Strong::Right) levels[i] = 1;
        else if (s == Strong::Left) levels[i] = rtl ? 2 : 0;
    }
    std::vector<size_t> order(line.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const int highest = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
    for (int level = highest; level >= 1; --level) {
        for (size_t i = 0; i < order.size();) {
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < order.size() && levels[order[end]] >= level) ++end;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
    }
    return order;
}

}  // namespace

bool isRightToLeftChar(wchar_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool hasRightToLeftText(const std::wstring& text) {
    return std::any_of(text.begin(), text.end(), isRightToLeftChar);
}

namespace {

FormattedLayout placeRuns(std::vector<TextRun> runs, const Rect& rect, unsigned style, TextMeasure& measure) {
    FormattedLayout layout;
    layout.runs = std::move(runs);
    const int lineHeight = std::max(1, measure.lineHeight());
    const bool wrap = (style & kTextWordBreak) != 0;
    const bool rtl = (style & kTextRtlReading) != 0;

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
            size_t end = pieceEnd(run.text, start);
            // In a right-to-left paragraph the spaces after a left-to-right word are a piece of
            // their own: they then stand on the side of the text that follows (a drive letter
            // before an Arabic word keeps its gap there, not against the word before it).
            const size_t wordEnd = run.text.find_last_not_of(L' ', end - 1) + 1;
            const bool spacesOnly = wordEnd <= start;
            if (rtl && !spacesOnly && wordEnd < end && strongOf(run.text.substr(start, wordEnd - start)) == Strong::Left)
                end = wordEnd;
            PlacedPiece piece{run.text.substr(start, end - start), r, {}};
            const int width = std::max(0, measure.width(run, piece.text));
            // Spaces never begin a line.
            if (wrap && !spacesOnly && lineWidths.back() > 0 && lineWidths.back() + width > rect.width())
                lineWidths.push_back(0);
            piece.box = Rect{lineWidths.back(), 0, lineWidths.back() + width, lineHeight};
            lineOf.push_back(static_cast<int>(lineWidths.size()) - 1);
            lineWidths.back() += width;
            layout.pieces.push_back(std::move(piece));
            start = end;
        }
    }

    // 2. Order the pieces of each line for reading direction.
    std::vector<std::vector<size_t>> lines(lineWidths.size());
    for (size_t i = 0; i < layout.pieces.size(); ++i) lines[static_cast<size_t>(lineOf[i])].push_back(i);
    for (const std::vector<size_t>& line : lines) {
        std::vector<int> levels;
        const std::vector<size_t> order = visualOrder(layout.pieces, line, rtl, levels);
        int x = 0;
        for (size_t at : order) {
            PlacedPiece& piece = layout.pieces[line[at]];
            const int width = piece.box.width();
            piece.box.left = x;
            piece.box.right = x + width;
            piece.rightToLeft = (levels[at] % 2) == 1;
            x += width;
        }
    }

    // 3. Align the block vertically and each line horizontally, as plain text is.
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

    // 4. The links' boxes: neighbouring pieces of one link on one line make one box (in a
    // right-to-left line the next piece of a link sits left of the one before).
    for (const PlacedPiece& piece : layout.pieces) {
        const int index = layout.runs[piece.run].linkIndex;
        if (index < 0) continue;
        if (!layout.links.empty()) {
            LinkBox& last = layout.links.back();
            if (last.index == index && last.rect.top == piece.box.top &&
                (last.rect.right == piece.box.left || last.rect.left == piece.box.right)) {
                last.rect.left = std::min(last.rect.left, piece.box.left);
                last.rect.right = std::max(last.rect.right, piece.box.right);
                continue;
            }
        }
        layout.links.push_back(LinkBox{index, piece.box});
    }
    return layout;
}

}  // namespace

FormattedLayout layoutFormattedText(const std::wstring& text, const Rect& rect, unsigned style, TextMeasure& measure) {
    return placeRuns(parseFormattedText(text), rect, style, measure);
}

FormattedLayout layoutPlainText(const std::wstring& text, const Rect& rect, unsigned style, TextMeasure& measure) {
    std::vector<TextRun> runs;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        size_t stop = end > start && text[end - 1] == L'\r' ? end - 1 : end;
        if (!runs.empty()) {
            TextRun lineBreak;
            lineBreak.lineBreak = true;
            runs.push_back(lineBreak);
        }
        TextRun run;
        run.text = text.substr(start, stop - start);
        runs.push_back(std::move(run));
        start = end + 1;
    }
    return placeRuns(std::move(runs), rect, style, measure);
}

int linkAt(const std::vector<LinkBox>& links, int x, int y) {
    for (const LinkBox& link : links) {
        const Rect& r = link.rect;
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return link.index;
    }
    return -1;
}

}  // namespace SkinKit
