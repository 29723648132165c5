/*
 * Implements the combo's drop-down popup. open maps the combo's rectangle to the screen, sizes the
 * box from its rows and the combo's drop box size, places it within the monitor's work area, then
 * creates, lays out, shows and focuses it. Every way of closing goes through releaseCombo, which
 * clears m_combo first so the combo hears dropDownClosed once, and ends in onFinalMessage, which
 * tells the owner and deletes the box; m_closing keeps beginClose from posting twice.
 */
#include "skinkit/window/ComboDropBox.h"

#include "utility/log/Log.h"

#include <algorithm>

namespace SkinKit {

ComboDropBox::ComboDropBox(ManagerWindow& owner, CComboUI& combo)
    : m_owner(&owner), m_combo(&combo), m_list(new CComboDropListUI(combo)) {
    m_pm.attachRoot(m_list);
}

ComboDropBox* ComboDropBox::open(ManagerWindow& owner, CComboUI& combo) {
    LOG_TAG("ComboDropBox::open");
    // The box is owned by the top-level window, so it stays above that window and is destroyed
    // with it.
    HWND ownerWindow = ::GetAncestor(owner.hwnd(), GA_ROOT);
    if (!ownerWindow) return nullptr;
    const Rect& r = combo.pos();
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    ::MapWindowPoints(owner.hwnd(), nullptr, corners, 2);
    const Rect onScreen{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    MONITORINFO mi = {sizeof mi};
    RECT screenRect = {onScreen.left, onScreen.top, onScreen.right, onScreen.bottom};
    ::GetMonitorInfoW(::MonitorFromRect(&screenRect, MONITOR_DEFAULTTONEAREST), &mi);
    const Rect work{mi.rcWork.left, mi.rcWork.top, mi.rcWork.right, mi.rcWork.bottom};

    auto* box = new ComboDropBox(owner, combo);
    // The box is as tall as its rows, never taller than "dropboxsize" asks.
    Size size = combo.dropBoxSize();
    const int content = box->m_list->contentHeight();
    // E.g. a drop box height of 150 with rows 240 high gives 150, rows 90 high give 90, and a
    // height of 0 or less takes the rows' height.
    size.cy = size.cy > 0 ? std::min(size.cy, content) : content;
    const Rect place = CComboUI::dropBoxPlacement(onScreen, size, work);
    if (!box->create(ownerWindow, L"", WS_POPUP | WS_CLIPCHILDREN, WS_EX_TOOLWINDOW, place.left, place.top,
                     place.width(), place.height())) {
        writeLog(kLogTag, __LINE__, L"cannot create the drop-down box: %lu", ::GetLastError());
        return nullptr;  // its final message has deleted the box
    }
    // Attached only after creation succeeds, so a failed box never enters the list of manager
    // windows.
    box->m_pmWindow.attach(box->m_hwnd);
    box->m_pm.layout(place.width(), place.height());
    box->m_list->setHot(box->m_list->hotIndex(), true);
    ::ShowWindow(box->m_hwnd, SW_SHOWNORMAL);
    box->m_pm.setFocus(box->m_list);
    return box;
}

void ComboDropBox::releaseCombo() {
    CComboUI* combo = m_combo;
    m_combo = nullptr;
    m_list->detachCombo();
    // The combo is told last, after the list no longer refers to it.
    if (combo) combo->dropDownClosed();
}

void ComboDropBox::beginClose() {
    if (m_closing) return;
    m_closing = true;
    releaseCombo();
    // Not now: the box may be in the middle of handling a click on one of its rows.
    ::PostMessageW(m_hwnd, WM_CLOSE, 0, 0);
}

void ComboDropBox::destroyNow() {
    // Marked closing so a deactivation arriving during DestroyWindow does not post another close.
    m_closing = true;
    releaseCombo();
    if (::IsWindow(m_hwnd)) ::DestroyWindow(m_hwnd);
}

LRESULT ComboDropBox::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) beginClose();
            break;
        case WM_MOUSEWHEEL: {
            const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
            // Three rows per notch, upward for a positive delta: one notch of 120 with 20-pixel
            // rows scrolls by -60.
            m_list->scrollBy(-notches * 3 * m_list->rowHeight());
            return 0;
        }
        case WM_CLOSE: {
            // Give the activation back to the owner rather than to whichever window is next.
            HWND owner = ::GetWindow(m_hwnd, GW_OWNER);
            if (owner && ::GetActiveWindow() == m_hwnd) ::SetActiveWindow(owner);
            ::DestroyWindow(m_hwnd);
            return 0;
        }
        default:
            break;
    }
    LRESULT result = 0;
    // Messages the box's own manager does not take get default processing.
    if (m_pmWindow.messageHandler(message, wParam, lParam, result)) return result;
    return CWindowWnd::handleMessage(message, wParam, lParam);
}

void ComboDropBox::onFinalMessage(HWND) {
    releaseCombo();
    m_pmWindow.detach();
    if (m_owner) m_owner->dropBoxGone(this);
    // The last statement: no member may be touched after it.
    delete this;
}

}  // namespace SkinKit
