// The manager's input logic without the native window: hit testing, hot and pressed
// controls, focus and tab order, shortcuts, control timers and filter lists.
#include "skinkit/accessibility/FocusMark.h"
#include "skinkit/controls/CContainerUI.h"
#include "skinkit/controls/CControlUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/core/TextResolver.h"

#include <algorithm>

namespace SkinKit {

namespace {

// Refuses null and items already present, returning false, so a filter registered twice runs once.
template <typename T>
bool addOnce(std::vector<T*>& list, T* item) {
    if (!item || std::find(list.begin(), list.end(), item) != list.end()) return false;
    list.push_back(item);
    return true;
}

// Removes only the first equal entry; false when the item is absent.
template <typename T>
bool removeFrom(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

CControlUI* CManagerUI::findControl(int x, int y) const { return m_root ? m_root->findControlAt(x, y) : nullptr; }

// A null control is ignored, so callers can pass m_hot, m_pressed or m_focus without checking
// them.
void CManagerUI::sendEvent(CControlUI* control, EventType type, int x, int y, unsigned keyState, wchar_t key,
                           uintptr_t wParam, intptr_t lParam) {
    if (!control) return;
    ControlEvent event;
    event.type = type;
    event.sender = control;
    event.timestamp = notifyTickCount();
    event.mouse = NotifyPoint{x, y};
    event.key = key;
    event.keyState = keyState;
    event.wParam = wParam;
    event.lParam = lParam;
    control->doEvent(event);
}

// The window takes keyboard focus even when the focus does not change, unless noActivate is set.
void CManagerUI::setFocus(CControlUI* control) {
    if (m_host && !m_settings.noActivate) m_host->takeKeyboardFocus();
    if (control == m_focus) return;
    if (CControlUI* old = m_focus) {
        if (m_focusMarkShown) invalidate(focusMarkRect(*old));
        // The field is cleared before KillFocus is sent, so the old control's handlers already see
        // no focus.
        m_focus = nullptr;
        sendEvent(old, EventType::KillFocus, 0, 0, 0);
        sendNotify(old, L"killfocus");
    }
    // A control of another manager, or one hidden or disabled, is refused, and focus is then left
    // empty; setFocus(nullptr) clears it the same way.
    if (control && control->manager() == this && control->isShown() && control->isEnabled()) {
        m_focus = control;
        if (m_focusMarkShown) invalidate(focusMarkRect(*control));
        accessibleChanged(control, AccessibleChange::Focus);
        sendEvent(control, EventType::SetFocus, 0, 0, 0);
        sendNotify(control, L"setfocus");
    }
}

// Repaints the focused control's mark area when the mark turns on or off.
void CManagerUI::showFocusMark(bool shown) {
    if (m_focusMarkShown == shown) return;
    m_focusMarkShown = shown;
    if (m_focus) invalidate(focusMarkRect(*m_focus));
}

// Tab moves focus unless the focused control is shown, enabled and wants Tab for itself.
bool CManagerUI::tabMovesFocus() const {
    return !(m_focus && m_focus->isShown() && m_focus->isEnabled() && m_focus->wantsTab());
}

bool CManagerUI::setNextTabControl(bool forward) {
    if (!m_root) return false;
    std::vector<CControlUI*> stops;
    m_root->collectTabStops(stops);
    if (stops.empty()) return false;
    showFocusMark(true);
    // Focus outside the stops starts at the first (forward) or the last (backward). Otherwise the
    // index wraps: with 3 stops, forward from 2 gives (2+1)%3 = 0, and backward from 0 gives
    // (0+3-1)%3 = 2.
    auto it = std::find(stops.begin(), stops.end(), m_focus);
    size_t next;
    if (it == stops.end()) {
        next = forward ? 0 : stops.size() - 1;
    } else {
        size_t at = static_cast<size_t>(it - stops.begin());
        next = forward ? (at + 1) % stops.size() : (at + stops.size() - 1) % stops.size();
    }
    setFocus(stops[next]);
    // Tabbing to a control scrolled out of sight brings it into view, innermost container first.
    for (CControlUI* child = m_focus; child && child->parent(); child = child->parent()) {
        if (auto* container = dynamic_cast<CContainerUI*>(child->parent())) container->ensureVisible(child->pos());
    }
    return true;
}

// Disabled controls never become hot. The leave is sent before the enter, and every move is then
// sent to the hot control.
void CManagerUI::mouseMove(int x, int y, unsigned keyState) {
    m_notify.setLastMouse(NotifyPoint{x, y});
    // While a control holds the button, it alone follows the pointer.
    if (m_pressed) {
        sendEvent(m_pressed, EventType::MouseMove, x, y, keyState);
        return;
    }
    CControlUI* now = findControl(x, y);
    if (now && !now->isEnabled()) now = nullptr;
    if (now != m_hot) {
        CControlUI* old = m_hot;
        m_hot = now;
        sendEvent(old, EventType::MouseLeave, x, y, keyState);
        sendEvent(m_hot, EventType::MouseEnter, x, y, keyState);
    }
    sendEvent(m_hot, EventType::MouseMove, x, y, keyState);
}

void CManagerUI::mouseLeave() {
    // Returns while a button is held, because buttonUp releases the capture and the next move
    // recomputes the hot control.
    if (m_pressed) return;  // captured: the release will tell
    CControlUI* old = m_hot;
    m_hot = nullptr;
    NotifyPoint last = m_notify.lastMouse();
    sendEvent(old, EventType::MouseLeave, last.x, last.y, 0);
}

void CManagerUI::buttonDown(int x, int y, unsigned keyState, bool doubleClick) {
    m_notify.setLastMouse(NotifyPoint{x, y});
    CControlUI* control = findControl(x, y);
    // Any click hides the focus mark; Tab and shortcuts show it again.
    showFocusMark(false);
    if (!control || control->manager() != this) return;
    if (!control->isEnabled()) return;
    // The control is recorded and the mouse captured before focus moves, so moves and the release
    // reach it even outside.
    m_pressed = control;
    if (m_host) m_host->captureMouse(true);
    if (control->isFocusable() && control->isKeyboardEnabled()) setFocus(control);
    else if (m_host && !m_settings.noActivate) m_host->takeKeyboardFocus();
    // setFocus may have ended the control (a killfocus handler): check before using it.
    if (m_pressed == control) sendEvent(control, doubleClick ? EventType::DoubleClick : EventType::ButtonDown, x, y, keyState);
}

void CManagerUI::buttonUp(int x, int y, unsigned keyState) {
    m_notify.setLastMouse(NotifyPoint{x, y});
    // m_pressed is cleared before ButtonUp is sent; a release without a press sends to null, which
    // sendEvent ignores.
    CControlUI* control = m_pressed;
    m_pressed = nullptr;
    if (m_host) m_host->captureMouse(false);
    sendEvent(control, EventType::ButtonUp, x, y, keyState);
}

void CManagerUI::rightButtonDown(int x, int y, unsigned keyState) {
    m_notify.setLastMouse(NotifyPoint{x, y});
    CControlUI* control = findControl(x, y);
    if (control && control->isEnabled()) sendEvent(control, EventType::RightButtonDown, x, y, keyState);
}

// From the keyboard the menu targets the focused control at its centre: a rect of (10,20,110,60)
// gives (60,40).
void CManagerUI::contextMenu(int x, int y, uintptr_t wParam, intptr_t lParam, bool fromKeyboard) {
    CControlUI* control = fromKeyboard ? m_focus : findControl(x, y);
    if (fromKeyboard && control) {
        const Rect& r = control->pos();
        x = (r.left + r.right) / 2;
        y = (r.top + r.bottom) / 2;
    }
    if (control && control->isEnabled()) sendEvent(control, EventType::ContextMenu, x, y, 0, 0, wParam, lParam);
}

// No wheel events go out while a button is held. The lines per notch travel in wParam and the
// delta in lParam.
void CManagerUI::mouseWheel(int x, int y, int delta, unsigned linesPerNotch, unsigned keyState) {
    m_notify.setLastMouse(NotifyPoint{x, y});
    if (delta == 0) return;
    CControlUI* control = m_pressed ? nullptr : findControl(x, y);
    sendEvent(control, EventType::ScrollWheel, x, y, keyState, 0, linesPerNotch, delta);
}

// False without focus lets the caller handle the key; the last pointer position goes with the key
// event.
bool CManagerUI::keyDown(wchar_t virtualKey, unsigned keyState) {
    if (!m_focus) return false;
    NotifyPoint last = m_notify.lastMouse();
    sendEvent(m_focus, EventType::KeyDown, last.x, last.y, keyState, virtualKey);
    return true;
}

bool CManagerUI::charInput(wchar_t ch, unsigned keyState) {
    if (!m_focus) return false;
    NotifyPoint last = m_notify.lastMouse();
    sendEvent(m_focus, EventType::Char, last.x, last.y, keyState, ch);
    return true;
}

bool CManagerUI::sysKeyDown(wchar_t virtualKey, unsigned keyState) {
    if (!m_focus) return false;
    NotifyPoint last = m_notify.lastMouse();
    sendEvent(m_focus, EventType::SysKey, last.x, last.y, keyState, virtualKey);
    return true;
}

// Any match counts as handled even if activate refuses it, and focus is moved before the control
// acts.
bool CManagerUI::activateShortcut(wchar_t key) {
    if (!m_root) return false;
    CControlUI* control = m_root->findByShortcut(key);
    if (!control) return false;
    showFocusMark(true);
    control->setFocus();
    control->activate();
    return true;
}

// Empty rectangles are never sent to the host.
void CManagerUI::invalidate(const Rect& rect) {
    if (m_host && !rect.empty()) m_host->invalidate(rect);
}

// Empty when nothing is hot, the hot control is disabled or it has no tooltip; otherwise the
// tooltip passes through resolveText.
std::wstring CManagerUI::tooltipText() const {
    if (!m_hot || !m_hot->isEnabled() || m_hot->tooltip().empty()) return {};
    return resolveText(m_hot->tooltip());
}

// For a control that is going away: every reference is dropped without sending it events, and its
// timers are stopped and forgotten.
void CManagerUI::controlGone(CControlUI* control) {
    m_notify.forgetSender(control);
    if (m_focus == control) m_focus = nullptr;
    if (m_hot == control) m_hot = nullptr;
    if (m_pressed == control) {
        m_pressed = nullptr;
        if (m_host) m_host->captureMouse(false);
    }
    killTimers(control);
}

// Unlike controlGone, losing focus runs through setFocus, so KillFocus and "killfocus" are sent,
// and timers are kept.
void CManagerUI::controlDisabled(CControlUI* control) {
    if (m_focus == control) setFocus(nullptr);
    if (m_hot == control) m_hot = nullptr;
    if (m_pressed == control) {
        m_pressed = nullptr;
        if (m_host) m_host->captureMouse(false);
    }
}

// A live timer with the same control and id fails. A killed one restarts under its old native id.
bool CManagerUI::setTimer(CControlUI* control, unsigned timerId, unsigned elapseMs) {
    if (!control || !m_host) return false;
    for (ControlTimer& timer : m_timers) {
        if (timer.control == control && timer.timerId == timerId) {
            if (!timer.killed) return false;
            if (!m_host->startTimer(timer.nativeId, elapseMs)) return false;
            timer.killed = false;
            return true;
        }
    }
    // New native ids follow (last + 1) % 255: after 254 comes 0.
    m_lastNativeTimerId = (m_lastNativeTimerId + 1) % 255;
    if (!m_host->startTimer(m_lastNativeTimerId, elapseMs)) return false;
    m_timers.push_back(ControlTimer{control, timerId, m_lastNativeTimerId, false});
    return true;
}

// The entry is kept and only marked killed, so setTimer can reuse its native id. The result is
// true even when the timer was already killed.
bool CManagerUI::killTimer(CControlUI* control, unsigned timerId) {
    for (ControlTimer& timer : m_timers) {
        if (timer.control == control && timer.timerId == timerId) {
            if (!timer.killed && m_host) m_host->stopTimer(timer.nativeId);
            timer.killed = true;
            return true;
        }
    }
    return false;
}

// Drops every entry of the control, stopping live ones first.
void CManagerUI::killTimers(CControlUI* control) {
    auto gone = std::remove_if(m_timers.begin(), m_timers.end(), [&](const ControlTimer& timer) {
        if (timer.control != control) return false;
        if (!timer.killed && m_host) m_host->stopTimer(timer.nativeId);
        return true;
    });
    m_timers.erase(gone, m_timers.end());
}

// The first live entry with that native id gets a Timer event carrying its own timer id; false
// leaves the id to the caller.
bool CManagerUI::timerFired(unsigned nativeId) {
    for (const ControlTimer& timer : m_timers) {
        if (timer.nativeId == nativeId && !timer.killed) {
            NotifyPoint last = m_notify.lastMouse();
            sendEvent(timer.control, EventType::Timer, last.x, last.y, 0, 0, timer.timerId, 0);
            return true;
        }
    }
    return false;
}

bool CManagerUI::addPreMessageFilter(IMessageFilterUI* filter) { return addOnce(m_preFilters, filter); }
bool CManagerUI::removePreMessageFilter(IMessageFilterUI* filter) { return removeFrom(m_preFilters, filter); }
bool CManagerUI::addTranslateAccelerator(ITranslateAccelerator* accelerator) {
    return addOnce(m_accelerators, accelerator);
}
bool CManagerUI::removeTranslateAccelerator(ITranslateAccelerator* accelerator) {
    return removeFrom(m_accelerators, accelerator);
}

}  // namespace SkinKit
