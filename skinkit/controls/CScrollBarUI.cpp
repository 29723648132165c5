/*
 * Provides the scroll bar's geometry, input and drawing. Each part's rectangle is computed on
 * demand from m_rect, m_range, m_page and m_pos, so hit testing, dragging and painting use the
 * same layout. Pressing a button or the rail steps once right away and starts a timer: its first
 * tick comes after 400 ms, then it repeats every 50 ms until repeatStep makes no progress or the
 * button is released. A thumb drag maps pointer travel to position through the thumb's free travel
 * along the rail. Drawing swaps m_rect for each part while that part is drawn.
 */
#include "skinkit/controls/CScrollBarUI.h"

#include "skinkit/controls/CContainerUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/render/IRender.h"

#include <algorithm>

namespace SkinKit {

namespace {
// The id of the timer that repeats a held button or rail.
constexpr unsigned kRepeatTimer = 1;
constexpr unsigned kRepeatDelayMs = 400;  // before a held button starts repeating
constexpr unsigned kRepeatRateMs = 50;
// Shortest thumb length, though never longer than the rail itself.
constexpr int kMinThumb = 16;
constexpr int kDefaultThickness = 16;
// Thumb and buttons drawn when the skin gives them no look at all.
constexpr uint32_t kPlainThumb = 0xA0808890;
constexpr uint32_t kPlainThumbHot = 0xC0A0A8B0;
}  // namespace

// Matches the prefix first, then the rest of the name: "thumbhotimage" under "thumb" sets the hot
// image. Returns false so the caller can try the next prefix or the general attributes; "bkcolor"
// is excluded so it reaches CControlUI.
bool CScrollBarUI::setLook(std::wstring_view prefix, PartLook& look, std::wstring_view name, std::wstring_view value) {
    if (name.substr(0, prefix.size()) != prefix) return false;
    std::wstring_view rest = name.substr(prefix.size());
    // "bkcolor" is the control's own background colour, not a part's.
    if (rest == L"color" && prefix != L"bk") look.color = parseColor(value);
    else if (rest == L"normalimage") setImage(look.normal, value);
    else if (rest == L"hotimage") setImage(look.hot, value);
    else if (rest == L"pushedimage") setImage(look.pushed, value);
    else if (rest == L"disabledimage") setImage(look.disabled, value);
    else return false;
    return true;
}

void CScrollBarUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    if (setLook(L"button1", m_button1, name, value) || setLook(L"button2", m_button2, name, value) ||
        setLook(L"thumb", m_thumb, name, value) || setLook(L"rail", m_rail, name, value) ||
        setLook(L"bk", m_bk, name, value)) {
        return;
    }
    if (name == L"hor") m_horizontal = parseBool(value);
    else if (name == L"linesize") setLineSize(parseCoordinate(value));
    else if (name == L"range") setRange(parseCoordinate(value));
    else if (name == L"value") setScrollPos(parseCoordinate(value), false);
    else if (name == L"showbutton1") m_showButton1 = parseBool(value);
    else if (name == L"showbutton2") m_showButton2 = parseBool(value);
    else if (keepIfKnown({L"scrollunit"}, name, value)) return;
    else CControlUI::setAttribute(name, value);
}

// A negative range becomes 0, and the position is pulled back into the range without notifying
// anyone.
void CScrollBarUI::setRange(int range) {
    m_range = std::max(0, range);
    if (m_pos > m_range) m_pos = m_range;
    invalidate();
}

// Clamps first: with range 100, 130 becomes 100. An unchanged position does nothing; otherwise the
// owner is told before the "scroll" notification is sent.
void CScrollBarUI::setScrollPos(int pos, bool notify) {
    pos = std::clamp(pos, 0, m_range);
    if (pos == m_pos) return;
    m_pos = pos;
    invalidate();
    if (!notify) return;
    if (m_owner) m_owner->scrollBarMoved(this);
    if (m_manager) m_manager->sendNotify(this, L"scroll", m_pos, 0);
}

int CScrollBarUI::thickness() const {
    const int fixed = m_horizontal ? m_fixedHeight : m_fixedWidth;
    return fixed > 0 ? fixed : kDefaultThickness;
}

int CScrollBarUI::pageStep() const { return std::max(m_lineSize, m_page - m_lineSize); }

void CScrollBarUI::setPos(const Rect& rect) { CControlUI::setPos(rect); }

// ---- geometry: a vertical bar is worked out in (along, across) and turned for horizontal

Rect CScrollBarUI::button1Rect() const {
    // A hidden button is a zero-size rectangle at the start corner, so the rail begins at the
    // bar's edge.
    if (!m_showButton1) return Rect{m_rect.left, m_rect.top, m_rect.left, m_rect.top};
    if (m_horizontal) {
        // Each button is square, as long as the bar is thick, but no longer than the bar.
        return Rect{m_rect.left, m_rect.top, std::min(m_rect.right, m_rect.left + m_rect.height()), m_rect.bottom};
    }
    return Rect{m_rect.left, m_rect.top, m_rect.right, std::min(m_rect.bottom, m_rect.top + m_rect.width())};
}

Rect CScrollBarUI::button2Rect() const {
    if (!m_showButton2) return Rect{m_rect.right, m_rect.bottom, m_rect.right, m_rect.bottom};
    if (m_horizontal) {
        return Rect{std::max(m_rect.left, m_rect.right - m_rect.height()), m_rect.top, m_rect.right, m_rect.bottom};
    }
    return Rect{m_rect.left, std::max(m_rect.top, m_rect.bottom - m_rect.width()), m_rect.right, m_rect.bottom};
}

Rect CScrollBarUI::railRect() const {
    const Rect b1 = button1Rect(), b2 = button2Rect();
    // std::max keeps the rail from having negative length when the buttons overlap on a short bar.
    if (m_horizontal) return Rect{b1.right, m_rect.top, std::max(b1.right, b2.left), m_rect.bottom};
    return Rect{m_rect.left, b1.bottom, m_rect.right, std::max(b1.bottom, b2.top)};
}

// Length is rail × page / (range + page): a rail of 100 with page 300 and range 100 gives 75.
// Offset is travel × pos / range, so pos 50 gives 25 × 50 / 100 = 12. With range 0 the thumb fills
// the rail.
Rect CScrollBarUI::thumbRect() const {
    const Rect rail = railRect();
    const int railLength = m_horizontal ? rail.width() : rail.height();
    const long long whole = static_cast<long long>(m_range) + m_page;
    int length = railLength;
    if (m_range > 0) {
        length = whole > 0 ? static_cast<int>(static_cast<long long>(railLength) * m_page / whole) : 0;
        length = std::min(railLength, std::max(length, std::min(kMinThumb, railLength)));
    }
    const int travel = railLength - length;
    const int offset = m_range > 0 ? static_cast<int>(static_cast<long long>(travel) * m_pos / m_range) : 0;
    if (m_horizontal) return Rect{rail.left + offset, rail.top, rail.left + offset + length, rail.bottom};
    return Rect{rail.left, rail.top + offset, rail.right, rail.top + offset + length};
}

// Buttons are tested first; with range 0 the rail and thumb do not respond. The rail is split at
// the thumb's leading edge.
CScrollBarUI::Part CScrollBarUI::partAt(int x, int y) const {
    auto in = [&](const Rect& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; };
    if (in(button1Rect())) return kButton1;
    if (in(button2Rect())) return kButton2;
    if (m_range <= 0) return kNone;
    const Rect thumb = thumbRect();
    if (in(thumb)) return kThumb;
    if (!in(railRect())) return kNone;
    return (m_horizontal ? x < thumb.left : y < thumb.top) ? kRailBefore : kRailAfter;
}

// ---- input

bool CScrollBarUI::repeatStep() {
    // Reports whether the position moved; at either end nothing moves, so the timer stops.
    const int before = m_pos;
    switch (m_pressed) {
        case kButton1:
            lineUp();
            break;
        case kButton2:
            lineDown();
            break;
        case kRailBefore:
        case kRailAfter: {
            // Paging stops once the thumb has reached the pointer.
            if (partAt(m_lastMouse.x, m_lastMouse.y) != m_pressed) return false;
            if (m_pressed == kRailBefore) pageUp();
            else pageDown();
            break;
        }
        default:
            return false;
    }
    return m_pos != before;
}

void CScrollBarUI::doEvent(ControlEvent& event) {
    if (!m_enabled) {
        CControlUI::doEvent(event);
        return;
    }
    switch (event.type) {
        case EventType::ButtonDown:
        // A double click counts as another press, so fast clicks each take a step.
        case EventType::DoubleClick: {
            m_lastMouse = event.mouse;
            m_pressed = partAt(event.mouse.x, event.mouse.y);
            if (m_pressed == kThumb) {
                m_pressPoint = event.mouse;
                m_pressPos = m_pos;
            } else if (m_pressed != kNone) {
                repeatStep();
                // The timer starts at the slow delay, and m_repeating stays false until the first
                // tick switches it to the fast rate.
                m_repeating = false;
                if (m_manager) m_manager->setTimer(this, kRepeatTimer, kRepeatDelayMs);
            }
            invalidate();
            return;
        }
        case EventType::MouseMove: {
            m_lastMouse = event.mouse;
            if (m_pressed == kThumb) {
                const Rect rail = railRect(), thumb = thumbRect();
                // The pointer's distance from the press point is scaled by range over free travel:
                // travel 25, range 100 and 5 pixels moved give press position + 20. With no free
                // travel the thumb does not move.
                const int travel = m_horizontal ? rail.width() - thumb.width() : rail.height() - thumb.height();
                const int moved = m_horizontal ? event.mouse.x - m_pressPoint.x : event.mouse.y - m_pressPoint.y;
                if (travel > 0) {
                    setScrollPos(m_pressPos + static_cast<int>(static_cast<long long>(moved) * m_range / travel));
                }
                return;
            }
            // Hot tracking is paused while a part is held, so that part keeps its pressed look.
            if (m_pressed == kNone) {
                const Part hot = partAt(event.mouse.x, event.mouse.y);
                if (hot != m_hot) {
                    m_hot = hot;
                    invalidate();
                }
            }
            return;
        }
        case EventType::ButtonUp:
            m_pressed = kNone;
            if (m_manager) m_manager->killTimer(this, kRepeatTimer);
            // After release, the hot part is taken from the release point, or none when the
            // pointer is outside the bar.
            m_hot = contains(event.mouse.x, event.mouse.y) ? partAt(event.mouse.x, event.mouse.y) : kNone;
            invalidate();
            return;
        case EventType::MouseEnter:
            return;
        case EventType::MouseLeave:
            if (m_hot != kNone) {
                m_hot = kNone;
                invalidate();
            }
            return;
        case EventType::Timer:
            // Other timers go to the base class.
            if (event.wParam != kRepeatTimer) break;
            // The first successful tick replaces the delay timer with the fast repeat timer.
            if (!repeatStep()) {
                if (m_manager) m_manager->killTimer(this, kRepeatTimer);
            } else if (!m_repeating && m_manager) {
                m_repeating = true;
                m_manager->killTimer(this, kRepeatTimer);
                m_manager->setTimer(this, kRepeatTimer, kRepeatRateMs);
            }
            return;
        default:
            break;
    }
    CControlUI::doEvent(event);
}

// ---- drawing

void CScrollBarUI::drawPart(IRender& render, const Rect& paintRect, const Rect& part, PartLook& look, Part which) {
    // Empty parts, such as hidden buttons, are skipped. The image is chosen from disabled, then
    // pushed, then hot, then normal, each only when it is set. A state image that fails to draw
    // falls back to normal. A thumb with no colour and no image drawn gets a plain fill.
    if (part.empty()) return;
    // Images are placed relative to the control: draw each part as if it were the control.
    const Rect whole = m_rect;
    m_rect = part;
    ImageDrawSpec* image = &look.normal;
    if (!m_enabled && !look.disabled.empty()) image = &look.disabled;
    else if (which != kNone && m_pressed == which && !look.pushed.empty()) image = &look.pushed;
    else if (which != kNone && m_hot == which && !look.hot.empty()) image = &look.hot;
    if (look.color != 0) render.fillRect(part, look.color);
    bool drawn = drawImage(render, paintRect, *image);
    if (!drawn && image != &look.normal) drawn = drawImage(render, paintRect, look.normal);
    m_rect = whole;
    if (!drawn && look.color == 0 && &look == &m_thumb) {
        render.fillRect(part, m_hot == kThumb || m_pressed == kThumb ? kPlainThumbHot : kPlainThumb);
    }
}

void CScrollBarUI::paintBkImage(IRender& render, const Rect& paintRect) {
    CControlUI::paintBkImage(render, paintRect);
    // The background takes its hot look when any part is hot, and its pushed look when any part is
    // held.
    const Part whole = m_pressed != kNone ? m_pressed : m_hot;
    PartLook& bk = m_bk;
    ImageDrawSpec* image = &bk.normal;
    if (!m_enabled && !bk.disabled.empty()) image = &bk.disabled;
    else if (m_pressed != kNone && !bk.pushed.empty()) image = &bk.pushed;
    else if (whole != kNone && !bk.hot.empty()) image = &bk.hot;
    if (bk.color != 0) render.fillRect(m_rect, bk.color);
    drawImage(render, paintRect, *image);
}

// Draws the buttons, then the rail, then the thumb last so it sits on top. The rail shows a hot or
// pushed state only for its own halves, and the thumb is drawn only when there is a range to
// scroll.
void CScrollBarUI::paintStatusImage(IRender& render, const Rect& paintRect) {
    if (m_showButton1) drawPart(render, paintRect, button1Rect(), m_button1, kButton1);
    if (m_showButton2) drawPart(render, paintRect, button2Rect(), m_button2, kButton2);
    const Part railState = m_pressed == kRailBefore || m_pressed == kRailAfter ? m_pressed : m_hot;
    drawPart(render, paintRect, railRect(), m_rail, railState == kRailBefore || railState == kRailAfter ? railState : kNone);
    if (m_range > 0) drawPart(render, paintRect, thumbRect(), m_thumb, kThumb);
}

}  // namespace SkinKit
