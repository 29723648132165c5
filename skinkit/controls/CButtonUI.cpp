/*
 * Implements a button on top of CLabelUI: attributes for state images, fore images and per-state
 * colours, painting that picks them from the current state, and event handling that drives that
 * state. doEvent keeps m_state as bit flags (hot, pushed, focused, capture lost) and invalidates
 * only when they change. paintBkColor, paintStatusImage and currentTextColor read those flags with
 * the same precedence, pushed before hot. A press released over the button, or Space or Return,
 * calls activate, which sends "click" through the manager after the label's own activate agrees.
 */
#include "skinkit/controls/CButtonUI.h"

#include "skinkit/controls/VirtualKeys.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/render/IRender.h"

namespace SkinKit {

// Button text defaults to one line centred both ways; a "textstyle"-like attribute handled by the
// label can still change it.
CButtonUI::CButtonUI() { m_textStyle = kTextSingleLine | kTextVCenter | kTextCenter; }

void CButtonUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    // The state image set gets the first chance at each attribute; names it does not take fall
    // through to the comparisons below, which are case-sensitive.
    if (m_images.set(name, value)) return;
    if (name == L"foreimage") setImage(m_foreImage, value);
    else if (name == L"hotforeimage") setImage(m_hotForeImage, value);
    else if (name == L"standardimage") setImage(m_standardImage, value);
    else if (name == L"foreEnlargeImage") setEnlargedImage(m_foreImage, value);
    else if (name == L"hotforeEnlargeImage") setEnlargedImage(m_hotForeImage, value);
    else if (name == L"standardEnlargeImage") setEnlargedImage(m_standardImage, value);
    else if (name == L"redFilePath") setImage(m_redImage, value);
    else if (name == L"redFilePathEnlarge") setEnlargedImage(m_redImage, value);
    else if (name == L"fadedelta") m_fadeDelta = parseInt(value);
    else if (name == L"hotbkcolor") m_hotBkColor = parseColor(value);
    else if (name == L"pushbkcolor") m_pushedBkColor = parseColor(value);
    else if (name == L"disabledbkcolor") m_disabledBkColor = parseColor(value);
    else if (name == L"hottextcolor") m_hotTextColor = parseColor(value);
    else if (name == L"pushedtextcolor") m_pushedTextColor = parseColor(value);
    else if (name == L"focusedtextcolor") m_focusedTextColor = parseColor(value);
    else if (name == L"hotbordercolor") m_hotBorderColor = parseColor(value);
    else if (name == L"showcursor") m_showCursor = parseBool(value);
    else if (name == L"showred") m_showRed = parseBool(value);
    else if (name == L"drawmulline") m_drawMultiLine = parseBool(value);
    else CLabelUI::setAttribute(name, value);
}

void CButtonUI::paintBkColor(IRender& render) {
    uint32_t color = 0;
    // Disabled beats pushed, which beats hot; a colour of 0 counts as unset and leaves the label's
    // own background painting.
    if (!m_enabled) color = m_disabledBkColor;
    else if (m_state & kPushed) color = m_pushedBkColor;
    else if (m_state & kHot) color = m_hotBkColor;
    if (color != 0) {
        render.fillRect(m_rect, color);
        return;
    }
    CLabelUI::paintBkColor(render);
}

void CButtonUI::paintStatusImage(IRender& render, const Rect& paintRect) {
    // Layers are drawn in order, each over the previous: the state image, the standard image, the
    // hot or plain fore image, then the red image when showred is on.
    drawStateImage(render, paintRect, m_images,
                   m_images.forState(m_enabled, m_state & kPushed, m_state & kHot, m_state & kFocused));
    if (!m_standardImage.empty()) drawImage(render, paintRect, m_standardImage);
    // Without a hot fore image the plain fore image is drawn even while hot.
    if ((m_state & kHot) && !m_hotForeImage.empty()) {
        drawImage(render, paintRect, m_hotForeImage);
    } else {
        drawImage(render, paintRect, m_foreImage);
    }
    if (m_showRed) drawImage(render, paintRect, m_redImage);
}

uint32_t CButtonUI::currentTextColor() const {
    // When enabled, pushed beats hot, which beats focused, and any unset (0) colour falls through
    // to the next; disabled buttons always use the label's colour.
    if (m_enabled) {
        if ((m_state & kPushed) && m_pushedTextColor != 0) return m_pushedTextColor;
        if ((m_state & kHot) && m_hotTextColor != 0) return m_hotTextColor;
        if ((m_state & kFocused) && m_focusedTextColor != 0) return m_focusedTextColor;
    }
    return CLabelUI::currentTextColor();
}

void CButtonUI::doEvent(ControlEvent& event) {
    // A disabled button, or one that ignores the mouse, still tracks focus, but every other event
    // goes straight to the label.
    if (!m_enabled || !m_mouse) {
        if (event.type != EventType::SetFocus && event.type != EventType::KillFocus) {
            CLabelUI::doEvent(event);
            return;
        }
    }
    // The state before the event is kept so that only a real change of flags repaints, at the end
    // of the switch.
    const unsigned before = m_state;
    switch (event.type) {
        case EventType::SetFocus:
            m_state |= kFocused;
            break;
        case EventType::KillFocus:
            m_state &= ~kFocused;
            break;
        case EventType::MouseEnter:
            m_state |= kHot;
            break;
        case EventType::MouseLeave:
            m_state &= ~kHot;
            break;
        case EventType::ButtonDown:
        case EventType::DoubleClick:
            // A double click only presses again; its release clicks.
            if (contains(event.mouse.x, event.mouse.y)) m_state |= kPushed;
            break;
        case EventType::MouseMove:
            // While captured the button shows pushed only with the pointer over it.
            if (m_state & kPushed) {
                // For example, holding the button down and dragging out clears pushed and sets
                // kCaptureLost; dragging back in swaps them again, so releasing outside never
                // clicks.
                if (!contains(event.mouse.x, event.mouse.y)) m_state = (m_state & ~kPushed) | kCaptureLost;
            } else if ((m_state & kCaptureLost) && contains(event.mouse.x, event.mouse.y)) {
                m_state = (m_state & ~kCaptureLost) | kPushed;
            }
            break;
        case EventType::ButtonUp: {
            const bool wasPushed = (m_state & kPushed) != 0;
            // Both flags are cleared on every release, so a new press always starts from a plain
            // state.
            m_state &= ~(kPushed | kCaptureLost);
            if (wasPushed && contains(event.mouse.x, event.mouse.y)) {
                // This path repaints itself and returns, skipping the state comparison below.
                invalidate();
                activate();
                return;
            }
            break;
        }
        case EventType::RightButtonDown:
            if (m_manager) m_manager->sendNotify(this, L"rightbuttondown");
            return;
        case EventType::ContextMenu:
            // The window message parameters travel unchanged with the "menu" notification.
            if (m_manager) m_manager->sendNotify(this, L"menu", static_cast<intptr_t>(event.wParam), event.lParam);
            return;
        case EventType::KeyDown:
            // Space and Return click only when keyboard input is enabled; any other key goes to
            // the label.
            if (m_keyboard && (event.key == VirtualKey::kSpace || event.key == VirtualKey::kReturn)) {
                activate();
                return;
            }
            CLabelUI::doEvent(event);
            return;
        case EventType::SetCursor:
            return;  // the manager picks the hand for "showcursor"
        default:
            CLabelUI::doEvent(event);
            return;
    }
    if (m_state != before) invalidate();
}

bool CButtonUI::activate() {
    // The base class decides whether the button can be activated; "click" is sent only when it
    // agrees.
    if (!CLabelUI::activate()) return false;
    if (m_manager) m_manager->sendNotify(this, L"click");
    return true;
}

}  // namespace SkinKit
