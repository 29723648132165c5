#pragma once
// A combo's drop-down box: a borderless popup owned by the combo's top-level window, placed
// under the combo (or above it), with a manager of its own whose root is a CComboDropListUI,
// so its rows are drawn like every other control. It takes the activation while open and
// closes on a choice, on Escape, and when it loses the activation (a click elsewhere).
#include "skinkit/controls/CComboDropListUI.h"
#include "skinkit/window/CWindowWnd.h"
#include "skinkit/window/ManagerWindow.h"

namespace SkinKit {

class ComboDropBox : public CWindowWnd {
public:
    // Creates and shows the box of combo, owned by owner's window; null when it cannot.
    static ComboDropBox* open(ManagerWindow& owner, CComboUI& combo);

    CComboUI* combo() const { return m_combo; }
    CComboDropListUI* list() const { return m_list; }
    // Lets go of the combo (telling it the box is closing) and posts the close; only once.
    void beginClose();
    // The owner is going away: the window goes now.
    void destroyNow();

    const wchar_t* windowClassName() const override { return L"SkinKitComboDropBox"; }
    UINT classStyle() const override { return CS_DBLCLKS; }
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Tells the owner and deletes the box.
    void onFinalMessage(HWND hwnd) override;

private:
    ComboDropBox(ManagerWindow& owner, CComboUI& combo);
    void releaseCombo();

    ManagerWindow* m_owner;
    CComboUI* m_combo;
    CComboDropListUI* m_list;  // owned by m_pm
    bool m_closing = false;
    CManagerUI m_pm;
    ManagerWindow m_pmWindow{m_pm};
};

}  // namespace SkinKit
