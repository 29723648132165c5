#pragma once
// What the manager's input logic needs from its native window. The Win32 window layer
// implements it; tests may implement it over nothing.
#include "skinkit/accessibility/AccessibleChange.h"
#include "skinkit/attr/AttributeValues.h"

#include <string>

namespace SkinKit {

class CComboUI;
class CControlUI;
class CEditUI;

class ManagerHost {
public:
    virtual ~ManagerHost() = default;
    virtual void invalidate(const Rect& rect) = 0;
    virtual void captureMouse(bool capture) = 0;
    // The window takes the keyboard focus (the manager skips this for "noactivate").
    virtual void takeKeyboardFocus() = 0;
    virtual bool startTimer(unsigned nativeId, unsigned elapseMs) = 0;
    virtual void stopTimer(unsigned nativeId) = 0;
    // A native edit box over the control's rectangle while it is being edited; ending it
    // gives back the text typed. Hosts without native editing keep the text as it is.
    virtual void startNativeEdit(CEditUI* edit) {}
    virtual void endNativeEdit(CEditUI* edit) {}
    // A combo's drop-down box: a popup owned by the window showing a CComboDropListUI of the
    // combo; false when none can be shown now. Closing tells the combo at once (dropDownClosed)
    // and lets the message loop finish; the box never calls the combo afterwards.
    virtual bool openDropDown(CComboUI* combo) { return false; }
    virtual void closeDropDown(CComboUI* combo) {}
    // Puts text on the system clipboard; false when it could not.
    virtual bool setClipboardText(const std::wstring& text) { return false; }
    // A control changed in a way assistive technology hears about.
    virtual void accessibleChanged(CControlUI* control, AccessibleChange change) {}
};

// Pre-translation hooks of a window (key filters) and accelerator tables.
class IMessageFilterUI {
public:
    virtual ~IMessageFilterUI() = default;
    virtual intptr_t messageHandler(unsigned message, uintptr_t wParam, intptr_t lParam, bool& handled) = 0;
};

class ITranslateAccelerator {
public:
    virtual ~ITranslateAccelerator() = default;
    // msg: the native message record; true when the accelerator took it.
    virtual bool translateAccelerator(const void* msg) = 0;
};

}  // namespace SkinKit
