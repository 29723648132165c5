/*
 * Lays out, selects in and draws the read-only text view. setAttribute and setText mark the text
 * dirty. setPos then runs refresh, which re-measures each character's advance, and rewrap, which
 * splits the text into lines, before it sizes the scroll bars. m_shown, m_advances and m_lines are
 * shared by offsetAt, lineWidth and paintText, which index advances by offsets into m_shown, so
 * refresh must come before rewrap. The selection is a pair of such offsets; mouse events move it
 * and key chords select all or copy. Painting visits only the lines from the top of the view down
 * to the bottom of the text rectangle.
 */
#include "skinkit/controls/CRichEditUI.h"

#include "skinkit/controls/CScrollBarUI.h"
#include "skinkit/controls/VirtualKeys.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/render/IRender.h"
#include "skinkit/render/TextMeasure.h"

#include <algorithm>

namespace SkinKit {

namespace {

// Each tab becomes four spaces, so offsets into the shown text differ from offsets into the stored
// text: "a\tb" shows as "a    b", six characters long. Text without a tab comes back unchanged.
std::wstring tabsAsSpaces(const std::wstring& text) {
    if (text.find(L'\t') == std::wstring::npos) return text;
    std::wstring out;
    out.reserve(text.size() + 16);
    for (wchar_t c : text) {
        if (c == L'\t') out.append(4, L' ');
        else out.push_back(c);
    }
    return out;
}

// Anything but a space, CR, LF or U+3000 (ideographic space) belongs to a word; tabs have already
// become spaces by the time this runs.
bool isWordChar(wchar_t c) { return c != L' ' && c != L'\r' && c != L'\n' && c != 0x3000; }

}  // namespace

// Attributes that change layout fall through to the end and mark the text dirty. "wanttab" and the
// passive switches return early without a re-layout, and every other name goes to the container.
void CRichEditUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    if (name == L"font") {
        m_font = parseInt(value);
    } else if (name == L"textcolor") {
        m_textColor = parseColor(value);
    } else if (name == L"textpadding") {
        m_textPadding = parseRect(value);
    } else if (name == L"align") {
        // An alignment that does not parse falls back to Align::Start.
        m_align = horizontalTextStyle(parseAlign(value, AlignAxis::Horizontal).value_or(Align::Start));
    } else if (name == L"multiline") {
        m_multiline = parseBool(value);
    } else if (name == L"wanttab") {
        m_wantTab = parseBool(value);
        // The value is also stored as set; the early return skips the dirty flag because tab
        // handling does not change wrapping.
        keepIfKnown({L"wanttab"}, name, value);
        return;
    } else if (keepIfKnown({L"autovscroll", L"autohscroll", L"wantreturn", L"wantctrlreturn", L"transparent",
                            L"rich", L"readonly", L"password"},
                           name, value)) {
        return;
    } else {
        CContainerUI::setAttribute(name, value);
        return;
    }
    m_textDirty = true;  // how the text is laid out changed
}

// The selection collapses to offset 0, and m_resetTop makes the next rewrap put the first line at
// the top of the view.
void CRichEditUI::setText(std::wstring_view text) {
    CContainerUI::setText(text);
    m_textDirty = true;
    m_resetTop = true;
    m_anchor = m_caret = 0;
    // When the control already has a rectangle, it is laid out again now; otherwise layout waits
    // for the first setPos.
    if (!m_rect.empty()) setPos(m_rect);
    invalidate();
}

// ---- layout

Rect CRichEditUI::frameRect() const {
    // A border narrows the frame only when it has a colour, and a uniform m_borderSize takes
    // precedence over the per-side sizes: size 2 on (0,0,100,50) gives (2,2,98,48).
    Rect frame = m_rect;
    if (m_borderColor != 0) {
        const Rect sides = m_borderSize > 0 ? Rect{m_borderSize, m_borderSize, m_borderSize, m_borderSize} : m_borderSides;
        frame = Rect{frame.left + sides.left, frame.top + sides.top, frame.right - sides.right, frame.bottom - sides.bottom};
    }
    return frame;
}

Rect CRichEditUI::textRect() const {
    Rect view = frameRect();
    // Visible bars take their thickness from the right and bottom edges before the padding is
    // removed.
    if (m_vbar && m_vbar->isVisible()) view.right -= m_vbar->thickness();
    if (m_hbar && m_hbar->isVisible()) view.bottom -= m_hbar->thickness();
    return Rect{view.left + m_textPadding.left, view.top + m_textPadding.top, view.right - m_textPadding.right,
                view.bottom - m_textPadding.bottom};
}

// Re-measures only when the text, the font or the lack of any earlier measurement calls for it.
// Text that starts with "@" and is longer than one character is resolved again on every call,
// because its display text can change without setText. Setting m_wrapWidth to -1 makes the next
// rewrap rebuild its lines even at the same width.
void CRichEditUI::refresh() {
    const FontInfo* font = m_manager ? m_manager->fontOrDefault(m_font) : nullptr;
    bool dirty = m_textDirty || font != m_measuredFont || !m_measured;
    if (m_text.size() > 1 && m_text[0] == L'@') {
        // A language key: the language may have changed since.
        std::wstring now = tabsAsSpaces(displayText());
        if (now != m_shown) {
            m_shown = std::move(now);
            dirty = true;
        }
    } else if (m_textDirty) {
        // Plain text is copied into m_shown only when it changed.
        m_shown = tabsAsSpaces(m_text);
    }
    if (!dirty) return;
    m_textDirty = false;
    m_measured = true;
    m_measuredFont = font;
    measureAdvances(font, m_shown, m_advances);
    // The line height stays at least 1, so the divisions in firstVisibleLine, offsetAt and
    // paintText never divide by zero.
    m_lineHeight = std::max(1, fontLineHeight(font));
    m_wrapWidth = -1;
    // The new shown text may be shorter, so both selection ends are pulled back inside it.
    m_anchor = std::min(m_anchor, m_shown.size());
    m_caret = std::min(m_caret, m_shown.size());
}

void CRichEditUI::rewrap(int width, size_t topOffset) {
    // Skips when the width is unusable, or when it equals the last wrap width and lines already
    // exist.
    if (width <= 0 || (width == m_wrapWidth && !m_lines.empty())) return;
    // Without multiline, 0 is passed in place of the view width.
    m_lines = wrapText(m_shown, m_advances, m_multiline ? width : 0);
    m_wrapWidth = width;
    // The line that was at the top stays at the top: found again by its first character.
    m_keepTopLine = m_resetTop ? 0 : static_cast<int>(lineOfOffset(m_lines, topOffset));
}

int CRichEditUI::firstVisibleLine() const { return m_lineHeight > 0 ? scrollPos().cy / m_lineHeight : 0; }

int CRichEditUI::scrollLine(bool vertical) const { return vertical ? m_lineHeight : CContainerUI::scrollLine(false); }

// Before re-measuring, records the pixel scroll position and the first character of the top line,
// so that after a re-wrap the same text can return to the top. m_keepTopLine is reset to -1, so
// only a rewrap in this call sets it; if no rewrap runs, the old pixel position is kept.
void CRichEditUI::setPos(const Rect& rect) {
    CControlUI::setPos(rect);
    const int keepPos = scrollPos().cy;
    size_t topOffset = 0;
    // The index is clamped because the view may be scrolled past the last line.
    if (!m_lines.empty()) topOffset = m_lines[std::min(m_lines.size() - 1, static_cast<size_t>(firstVisibleLine()))].start;
    refresh();
    const Rect frame = frameRect();
    const int padX = m_textPadding.left + m_textPadding.right;
    const int padY = m_textPadding.top + m_textPadding.bottom;
    m_keepTopLine = -1;
    // Computes the content size for the scroll bars. Width counts the widest line only in
    // single-line mode. Height is the number of lines times the line height plus the padding,
    // computed in long long and clamped.
    auto content = [&] {
        int widest = 0;
        if (!m_multiline) {
            for (size_t i = 0; i < m_lines.size(); ++i) widest = std::max(widest, lineWidth(i));
        }
        return Size{clampToLayout(static_cast<long long>(widest) + padX),
                    clampToLayout(static_cast<long long>(m_lines.size()) * m_lineHeight + padY)};
    };
    // 1. Wrap beside the bar if it shows now, else over the whole width; 2. when that turns
    // out wrong, wrap once more to the width the bar leaves.
    int width = frame.width() - padX;
    if (m_vbar && m_vbar->isVisible()) width -= m_vbar->thickness();
    rewrap(width, topOffset);
    Rect view = fitScrollBars(frame, content());
    if (view.width() - padX != width) {
        rewrap(view.width() - padX, topOffset);
        view = fitScrollBars(frame, content());
    }
    // The reset-to-top request survives until a layout with a usable width has wrapped, so text
    // set before the control is sized still starts at its top.
    if (frame.width() - padX > 0) m_resetTop = false;
    if (m_vbar && m_vbar->isVisible()) {
        m_vbar->setLineSize(m_lineHeight);
        const int wanted = m_keepTopLine >= 0 ? m_keepTopLine * m_lineHeight : keepPos;
        m_vbar->setScrollPos(wanted, false);
    }
}

// ---- measuring within lines

int CRichEditUI::advanceSum(size_t from, size_t to) const {
    // Sums in long long and clamps the total; indices beyond the measured advances add nothing.
    long long sum = 0;
    for (size_t i = from; i < to && i < m_advances.size(); ++i) sum += m_advances[i];
    return clampToLayout(sum);
}

// Trailing spaces and breaks are left out, so centred or right-aligned text is not pushed left;
// "ab  " measures as "ab".
int CRichEditUI::lineWidth(size_t line) const {
    const TextLine& l = m_lines[line];
    size_t end = l.end;
    while (end > l.start && !isWordChar(m_shown[end - 1])) --end;  // trailing spaces hang
    return advanceSum(l.start, end);
}

// The line is shifted by the horizontal scroll and then aligned in the text width. A line wider
// than the view has negative spare room and starts left of text.left.
int CRichEditUI::lineLeft(size_t line, const Rect& text) const {
    const int x = text.left - scrollPos().cx;
    if (m_align == kTextCenter) return x + (text.width() - lineWidth(line)) / 2;
    if (m_align == kTextRight) return x + text.width() - lineWidth(line);
    return x;
}

// A point above the first row returns the first line's start, and a point below the last row
// returns the last line's end. Within a row, a character is chosen when x lies before its
// midpoint: at edge 10 with advance 8, any x below 14 returns that offset.
size_t CRichEditUI::offsetAt(int x, int y) const {
    if (m_lines.empty() || m_lineHeight <= 0) return 0;
    const Rect text = textRect();
    const long long fromTop = static_cast<long long>(y) - text.top + scrollPos().cy;
    // Negative values are handled separately because integer division truncates toward zero; -5/16
    // would give row 0.
    const long long row = fromTop < 0 ? -1 : fromTop / m_lineHeight;
    if (row < 0) return m_lines.front().start;
    if (row >= static_cast<long long>(m_lines.size())) return m_lines.back().end;
    const TextLine& line = m_lines[static_cast<size_t>(row)];
    int edge = lineLeft(static_cast<size_t>(row), text);
    for (size_t i = line.start; i < line.end; ++i) {
        const int advance = i < m_advances.size() ? m_advances[i] : 0;
        if (x < edge + advance / 2) return i;
        edge += advance;
    }
    return line.end;
}

// ---- selection

void CRichEditUI::setSelection(size_t anchor, size_t caret) {
    // Both ends are clamped to the shown text, and nothing is repainted when neither end changes.
    anchor = std::min(anchor, m_shown.size());
    caret = std::min(caret, m_shown.size());
    if (anchor == m_anchor && caret == m_caret) return;
    m_anchor = anchor;
    m_caret = caret;
    invalidate();
}

std::wstring CRichEditUI::selectedText() const {
    // Both ends are clamped, so a stale selection can never make substr throw.
    const size_t from = std::min(selectionStart(), m_shown.size());
    return m_shown.substr(from, std::min(selectionEnd(), m_shown.size()) - from);
}

bool CRichEditUI::copy() {
    // Needs a non-empty selection and a host window to hold the clipboard.
    if (selectionStart() == selectionEnd() || !m_manager || !m_manager->host()) return false;
    return m_manager->host()->setClipboardText(selectedText());
}

// ---- input

void CRichEditUI::doEvent(ControlEvent& event) {
    // A disabled view passes every event to the container, so it cannot be selected in.
    if (!m_enabled) {
        CContainerUI::doEvent(event);
        return;
    }
    switch (event.type) {
        case EventType::ButtonDown: {
            const size_t at = offsetAt(event.mouse.x, event.mouse.y);
            // With Shift the anchor stays and only the caret moves; otherwise both collapse to the
            // clicked offset and a drag begins.
            setSelection((event.keyState & kKeyShift) ? m_anchor : at, at);
            m_selecting = true;
            return;
        }
        // Spreads both ways over characters of the same class (word or space), stopping at a line
        // feed: in "ab cd", clicking 'c' at offset 3 selects 3 to 5. Past the end the selection is
        // empty there. Ending the drag keeps the next move from shrinking it.
        case EventType::DoubleClick: {
            // The word (or the run of spaces) under the pointer.
            const size_t at = offsetAt(event.mouse.x, event.mouse.y);
            size_t from = at, to = at;
            if (at < m_shown.size()) {
                const bool word = isWordChar(m_shown[at]);
                while (from > 0 && isWordChar(m_shown[from - 1]) == word && m_shown[from - 1] != L'\n') --from;
                while (to < m_shown.size() && isWordChar(m_shown[to]) == word && m_shown[to] != L'\n') ++to;
            }
            setSelection(from, to);
            m_selecting = false;
            return;
        }
        case EventType::MouseMove: {
            if (!m_selecting) return;
            // Past the top or bottom edge the view follows.
            const Rect text = textRect();
            // The view scrolls one line per move event while the pointer is outside the text
            // rectangle.
            if (event.mouse.y < text.top) scrollBy(-m_lineHeight);
            else if (event.mouse.y >= text.bottom) scrollBy(m_lineHeight);
            setSelection(m_anchor, offsetAt(event.mouse.x, event.mouse.y));
            return;
        }
        case EventType::ButtonUp:
            m_selecting = false;
            return;
        case EventType::KeyDown:
            // Only Ctrl+A, Ctrl+C and Ctrl+Insert are handled here; all other keys go to the
            // container below.
            if (event.keyState & kKeyControl) {
                if (event.key == VirtualKey::kA) {
                    selectAll();
                    return;
                }
                if (event.key == VirtualKey::kC || event.key == VirtualKey::kInsert) {
                    copy();
                    return;
                }
            }
            break;
        default:
            break;
    }
    // Unhandled events, such as the wheel and the navigation keys, go to the container, which does
    // the scrolling.
    CContainerUI::doEvent(event);
}

// ---- drawing

void CRichEditUI::paintText(IRender& render) {
    if (m_lines.empty() || m_lineHeight <= 0) return;
    const Rect text = textRect();
    if (text.empty()) return;
    const FontInfo* font = m_manager ? m_manager->fontOrDefault(m_font) : nullptr;
    // A text colour of 0 means none was set, so the manager's default is used, or opaque black
    // without a manager; a disabled view uses the disabled colour instead.
    uint32_t color = m_textColor != 0 ? m_textColor : (m_manager ? m_manager->settings().defaultFontColor : 0xFF000000);
    if (!m_enabled && m_manager) color = m_manager->settings().disabledFontColor;
    const uint32_t selected = m_manager ? m_manager->settings().selectedColor : 0xFFBAE4FF;
    // Translucent, so that light text on a dark view stays readable over it.
    const uint32_t highlight = (selected & 0x00FFFFFF) | (isFocused() ? 0x60000000u : 0x38000000u);
    const size_t selFrom = selectionStart(), selTo = selectionEnd();

    render.pushClip(text);
    const int scrollY = scrollPos().cy;
    // Lines above the view are skipped by dividing the scroll position by the line height.
    size_t first = static_cast<size_t>(std::max(0, scrollY / m_lineHeight));
    for (size_t i = first; i < m_lines.size(); ++i) {
        const int y = text.top + static_cast<int>(static_cast<long long>(i) * m_lineHeight - scrollY);
        if (y >= text.bottom) break;
        const TextLine& line = m_lines[i];
        const int left = lineLeft(i, text);
        // The highlight covers the part of the selection that lies on this line. When the
        // selection runs past the line's end, it grows by a third of a line height, at least 2
        // pixels, to show that the break is selected.
        if (selFrom < selTo && selFrom <= line.end && selTo > line.start) {
            const size_t a = std::max(selFrom, line.start), b = std::min(selTo, line.end);
            int x0 = left + advanceSum(line.start, a);
            int x1 = x0 + advanceSum(a, b);
            if (selTo > line.end) x1 += std::max(2, m_lineHeight / 3);  // the line break is selected too
            render.fillRect(Rect{x0, y, x1, y + m_lineHeight}, highlight);
        }
        const int width = lineWidth(i);
        // A line that is blank or holds only spaces draws no text, though its highlight above is
        // still drawn.
        if (width <= 0) continue;
        std::wstring piece = m_shown.substr(line.start, line.end - line.start);
        // The text rectangle is one line height wider than the measured width, which leaves slack
        // beyond the last glyph.
        render.text(Rect{left, y, left + width + m_lineHeight, y + m_lineHeight}, piece, color, font,
                    kTextLeft | kTextTop | kTextSingleLine | kTextNoPrefix);
    }
    // Pairs with the pushClip above.
    render.popClip();
}

}  // namespace SkinKit
