#pragma once
// A framework window as assistive technology sees it: answers WM_GETOBJECT for the client
// area with an IAccessible over the control tree (AccessibleTree) and raises the system's
// events when controls change. Objects handed out may outlive the window; from detach on
// they answer that they are no longer connected.
#include "skinkit/accessibility/AccessibleChange.h"

#include <windows.h>

#include <memory>

namespace SkinKit {

class CControlUI;
class CManagerUI;
struct AccessibleLink;

class WindowAccessibility {
public:
    explicit WindowAccessibility(CManagerUI& manager);
    ~WindowAccessibility();
    WindowAccessibility(const WindowAccessibility&) = delete;
    WindowAccessibility& operator=(const WindowAccessibility&) = delete;

    void attach(HWND hwnd);
    void detach();
    // WM_GETOBJECT: true with the result when the request is for the client area.
    bool getObject(WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Raises the event of change for control (nothing before attach).
    void changed(CControlUI* control, AccessibleChange change);
    // The window is a box over another one: its client area reads as a dialog, and readers
    // are told it opened. Call once its texts and buttons are in place.
    void announceDialog();

private:
    CManagerUI& m_manager;
    std::shared_ptr<AccessibleLink> m_link;
};

}  // namespace SkinKit
