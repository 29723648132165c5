// Input behaviour of the controls: hit testing, focus, tab stops, shortcuts and the button
// family. The manager feeds the events; windows see the results as notifications.
#include "skinkit/controls/CButtonUI.h"
#include "skinkit/controls/CContainerUI.h"
#include "skinkit/controls/CEditUI.h"
#include "skinkit/controls/COptionUI.h"
#include "skinkit/controls/CScrollBarUI.h"
#include "skinkit/controls/VirtualKeys.h"
#include "skinkit/core/CManagerUI.h"

#include <cwctype>

namespace SkinKit {

namespace {

// Walks the whole subtree depth first, the starting control included, and gathers every option
// whose group equals the given one; containers are descended through their items, and a null
// control adds nothing.
void collectOptions(CControlUI* control, const std::wstring& group, std::vector<COptionUI*>& out) {
    if (!control) return;
    if (auto* option = dynamic_cast<COptionUI*>(control); option && option->group() == group) out.push_back(option);
    if (auto* container = dynamic_cast<CContainerUI*>(control)) {
        for (int i = 0; i < container->count(); ++i) collectOptions(container->itemAt(i), group, out);
    }
}

}  // namespace

// Timer events always end here as a "timer" notification with the timer id in wParam. Context
// menus notify only for an enabled control with a menu and a manager, and otherwise fall through
// to the parent. Focus changes only repaint, while enter, leave and cursor events stop here.
void CControlUI::doEvent(ControlEvent& event) {
    switch (event.type) {
        case EventType::Timer:
            if (m_manager) m_manager->sendNotify(this, L"timer", static_cast<intptr_t>(event.wParam), event.lParam);
            return;
        case EventType::ContextMenu:
            if (m_menu && m_enabled && m_manager) {
                m_manager->sendNotify(this, L"menu", static_cast<intptr_t>(event.wParam), event.lParam);
                return;
            }
            break;
        case EventType::SetFocus:
        case EventType::KillFocus:
            invalidate();
            return;
        case EventType::MouseEnter:
        case EventType::MouseLeave:
        case EventType::SetCursor:
            return;
        default:
            break;
    }
    // Mouse and keys this control does not use go to its parent.
    if (m_parent) m_parent->doEvent(event);
}

// A control with the mouse switched off is never returned itself, so the containing control's own
// test decides the hit.
CControlUI* CControlUI::findControlAt(int x, int y) {
    if (!m_visible || !contains(x, y)) return nullptr;
    return m_mouse ? this : nullptr;
}

// Only the control's own visibility is checked here; containers keep hidden or disabled subtrees
// out before their children are asked.
void CControlUI::collectTabStops(std::vector<CControlUI*>& out) {
    if (m_visible && m_enabled && m_keyboard && isFocusable()) out.push_back(this);
}

// The key is compared against the upper-cased shortcut, so it must arrive in upper case: a
// shortcut of 'o' matches 'O' but not 'o'. A shortcut of 0 means none.
CControlUI* CControlUI::findByShortcut(wchar_t key) {
    if (!m_visible || !m_enabled || m_shortcut == 0) return nullptr;
    return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(m_shortcut))) == key ? this : nullptr;
}

// Only reports whether the control can act: true when it and every ancestor are visible and it is
// enabled. Derived controls do their work after this check passes.
bool CControlUI::activate() { return isShown() && m_enabled; }

bool CControlUI::isFocused() const { return m_manager && m_manager->focus() == this; }

void CControlUI::setFocus() {
    if (m_manager) m_manager->setFocus(this);
}

// Setting the same value does nothing. On disabling, the manager is told first, so it drops the
// control from focus, hot and pressed before the repaint.
void CControlUI::setEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    if (!enabled && m_manager) m_manager->controlDisabled(this);
    invalidate();
    accessibleChanged(AccessibleChange::State);
}

void CControlUI::invalidate() {
    if (m_manager) m_manager->invalidate(m_rect);
}

// Visibility is inherited: one hidden ancestor hides the control.
bool CControlUI::isShown() const {
    for (const CControlUI* c = this; c; c = c->m_parent) {
        if (!c->m_visible) return false;
    }
    return true;
}

// The scroll bars are asked before the children because they lie over them.
CControlUI* CContainerUI::findControlAt(int x, int y) {
    if (!m_visible || !contains(x, y)) return nullptr;
    // The scroll bars lie over the children; children scrolled out of the view are not hit.
    for (CScrollBarUI* bar : {m_vbar.get(), m_hbar.get()}) {
        if (bar && bar->isVisible() && bar->isMouseEnabled() && bar->contains(x, y)) return bar;
    }
    // Without visible scroll bars the view is an empty rectangle, but it is then never consulted,
    // because the skip below needs scrolled to be true.
    const bool scrolled = (m_vbar && m_vbar->isVisible()) || (m_hbar && m_hbar->isVisible());
    const Rect view = scrolled ? viewRect() : Rect{};
    const bool inView = x >= view.left && x < view.right && y >= view.top && y < view.bottom;
    if (m_mouseChild) {
        // Later children are drawn over earlier ones: ask them first.
        for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
            // When scrolled, a point outside the view skips every non-floating child; floating
            // children can still be hit there.
            if (scrolled && !inView && !(*it)->isFloat()) continue;
            if (CControlUI* found = (*it)->findControlAt(x, y)) return found;
        }
    }
    // With the mouse off, the container gives null so the pointer reaches whatever is beneath it.
    return m_mouse ? this : nullptr;
}

// The order is depth first: the container itself, then each child's subtree in item order. This
// order is the Tab order.
void CContainerUI::collectTabStops(std::vector<CControlUI*>& out) {
    if (!m_visible || !m_enabled) return;
    CControlUI::collectTabStops(out);
    for (auto& item : m_items) item->collectTabStops(out);
}

// The first match in the same depth-first order wins, so two controls with one shortcut resolve to
// the earlier one.
CControlUI* CContainerUI::findByShortcut(wchar_t key) {
    if (!m_visible || !m_enabled) return nullptr;
    if (CControlUI* self = CControlUI::findByShortcut(key)) return self;
    for (auto& item : m_items) {
        if (CControlUI* found = item->findByShortcut(key)) return found;
    }
    return nullptr;
}

void CButtonUI::doEvent(ControlEvent& event) {
    // A disabled or mouse-less button still tracks focus for its look; every other event goes to
    // the label base.
    if (!m_enabled || !m_mouse) {
        if (event.type != EventType::SetFocus && event.type != EventType::KillFocus) {
            CLabelUI::doEvent(event);
            return;
        }
    }
    // Kept to repaint only when one of the state bits actually changed.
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
        // While pushed, dragging out swaps kPushed for kCaptureLost, and dragging back in swaps it
        // back. So press, leave and return shows pushed again, and releasing then still clicks.
        case EventType::MouseMove:
            // While captured the button shows pushed only with the pointer over it.
            if (m_state & kPushed) {
                if (!contains(event.mouse.x, event.mouse.y)) m_state = (m_state & ~kPushed) | kCaptureLost;
            } else if ((m_state & kCaptureLost) && contains(event.mouse.x, event.mouse.y)) {
                m_state = (m_state & ~kCaptureLost) | kPushed;
            }
            break;
        case EventType::ButtonUp: {
            // Both press bits clear on any release. A click needs the press to have started inside
            // and the release to land inside.
            const bool wasPushed = (m_state & kPushed) != 0;
            m_state &= ~(kPushed | kCaptureLost);
            if (wasPushed && contains(event.mouse.x, event.mouse.y)) {
                // The repaint is done here because the return skips the change check at the end.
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
            if (m_manager) m_manager->sendNotify(this, L"menu", static_cast<intptr_t>(event.wParam), event.lParam);
            return;
        case EventType::KeyDown:
            // Space or Return click only when keyboard input is enabled; other keys go to the
            // label base.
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

// "click" is sent only when the base check passes, so a hidden or disabled button stays silent.
bool CButtonUI::activate() {
    if (!CLabelUI::activate()) return false;
    if (m_manager) m_manager->sendNotify(this, L"click");
    return true;
}

void COptionUI::setSelected(bool selected, bool notify) {
    // The early return ends the recursion: options the group walk deselects that are already off
    // stop at once.
    if (m_selected == selected) return;
    m_selected = selected;
    if (selected && !m_group.empty() && m_manager) {
        std::vector<COptionUI*> options;
        // The search starts at the manager's root, so a group spans the whole window across
        // containers; without a manager no other option is cleared.
        collectOptions(m_manager->root(), m_group, options);
        for (COptionUI* other : options) {
            if (other != this) other->setSelected(false, false);
        }
    }
    invalidate();
    accessibleChanged(AccessibleChange::State);
    // An ungrouped option notifies on both changes; a grouped one only when turned on. The options
    // it cleared were called with notify false and stay silent.
    if (notify && m_manager && (m_group.empty() || selected)) m_manager->sendNotify(this, L"selectchanged");
}

// "click" is sent before "selectchanged". Activating a grouped option that is already on sends
// only "click", since setSelected(true) returns at once.
bool COptionUI::activate() {
    if (!CButtonUI::activate()) return false;
    // A grouped option only turns on; an ungrouped one (a check box) toggles.
    setSelected(m_group.empty() ? !m_selected : true, true);
    return true;
}

// Shares the button's state bits. Gaining focus opens the host's native editor only while enabled;
// losing focus closes it in every case.
void CEditUI::doEvent(ControlEvent& event) {
    ManagerHost* host = m_manager ? m_manager->host() : nullptr;
    switch (event.type) {
        case EventType::SetFocus:
            m_state |= CButtonUI::kFocused;
            if (host && m_enabled) host->startNativeEdit(this);
            invalidate();
            return;
        case EventType::KillFocus:
            m_state &= ~CButtonUI::kFocused;
            if (host) host->endNativeEdit(this);
            invalidate();
            return;
        case EventType::MouseEnter:
            m_state |= CButtonUI::kHot;
            invalidate();
            return;
        case EventType::MouseLeave:
            m_state &= ~CButtonUI::kHot;
            invalidate();
            return;
        // Mouse buttons and moves stop here and do not reach the parent.
        case EventType::ButtonDown:
        case EventType::ButtonUp:
        case EventType::MouseMove:
            return;
        default:
            CLabelUI::doEvent(event);
    }
}

}  // namespace SkinKit
