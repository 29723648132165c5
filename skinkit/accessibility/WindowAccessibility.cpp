/*
 * Connects a framework window to the system's accessibility interface through one shared
 * AccessibleLink that holds the window handle and the manager. attach fills the link in, and
 * getObject and changed do nothing until it holds a handle. detach empties the link that
 * handed-out objects share and starts a fresh one, so those objects stay alive but are cut off.
 */
#include "skinkit/accessibility/WindowAccessibility.h"

#include "skinkit/accessibility/AccessibleObject.h"
#include "skinkit/controls/CControlUI.h"
#include "utility/handle/ComOwners.h"

namespace SkinKit {

WindowAccessibility::WindowAccessibility(CManagerUI& manager)
    : m_manager(manager), m_link(std::make_shared<AccessibleLink>()) {}

WindowAccessibility::~WindowAccessibility() { detach(); }

void WindowAccessibility::attach(HWND hwnd) {
    m_link->hwnd = hwnd;
    m_link->manager = &m_manager;
}

void WindowAccessibility::detach() {
    // Objects readers still hold keep the old link and find it cut; a new window gets a new one.
    if (!m_link->hwnd) return;
    // The dialog flag survives detach, so a window that is attached again still reads as a dialog.
    const bool dialog = m_link->dialog;
    m_link->hwnd = nullptr;
    m_link->manager = nullptr;
    m_link = std::make_shared<AccessibleLink>();
    m_link->dialog = dialog;
}

bool WindowAccessibility::getObject(WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // The object id is read as a signed 32-bit value from the low half of lParam, so it matches
    // the negative OBJID_CLIENT whatever the upper bits hold.
    if (!m_link->hwnd || static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT) return false;
    // Id 0 is the window node, the root of the tree.
    const utility::UniqueCom<AccessibleObject> client(AccessibleObject::create(m_link, 0));
    result = ::LresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(client.get()));
    return true;
}

void WindowAccessibility::changed(CControlUI* control, AccessibleChange change) {
    if (!m_link->hwnd || !control) return;
    const unsigned event = accessibleEventFor(*control, change);
    if (event != 0) {
        ::NotifyWinEvent(event, m_link->hwnd, OBJID_CLIENT, accessibleId(AccessibleNode{control}));
    }
}

void WindowAccessibility::announceDialog() {
    m_link->dialog = true;
    // The flag is set even before attach, but the start event needs a handle.
    if (m_link->hwnd) ::NotifyWinEvent(EVENT_SYSTEM_DIALOGSTART, m_link->hwnd, OBJID_WINDOW, CHILDID_SELF);
}

}  // namespace SkinKit
