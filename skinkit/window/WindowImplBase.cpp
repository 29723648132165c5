/*
 * Gives a skinned top-level window with no native caption. On WM_CREATE it strips the caption,
 * builds the control tree from the skin file, and binds it to the manager through the
 * ManagerWindow. handleMessage passes each message through up to four stages, each reached only
 * when the one before leaves it unhandled: its own switch of virtual handlers, then
 * handleCustomMessage, then the manager's messageHandler, then CWindowWnd's default handling. The
 * non-client handlers make the whole window client area, and the layout's settings drive
 * hit-testing, sizing limits and the rounded region. "click" notifications from buttons named
 * closebtn, minbtn, maxbtn or restorebtn close the window or change its size.
 */
#include "skinkit/window/WindowImplBase.h"

#include "skinkit/controls/CControlUI.h"
#include "utility/handle/UniqueHandle.h"
#include "utility/log/Log.h"

#include <windowsx.h>

#include <string_view>

namespace SkinKit {

// Routes "click" notifications to onClick; notify hands every notification to this map through
// notifyPump.
SK_BEGIN_MSG_MAP(WindowImplBase, CNotifyPump)
SK_ON_NOTIFY(L"click", L"", WindowImplBase::onClick)
SK_END_MSG_MAP()

namespace {

// Uses the monitor nearest the window, so a window that lies on no monitor still gets a work area,
// in screen coordinates.
RECT monitorWorkArea(HWND hwnd) {
    // cbSize must be set before GetMonitorInfoW reads the structure; if the call fails, rcWork
    // stays all zero.
    MONITORINFO mi = {sizeof mi};
    ::GetMonitorInfoW(::MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &mi);
    return mi.rcWork;
}

}  // namespace

WindowImplBase::WindowImplBase() = default;

WindowImplBase::~WindowImplBase() {
    // The tree may outlive this object's vtable only through the manager: cut the host first.
    m_pmWindow.detach();
}

std::wstring WindowImplBase::loadFailureText(const wchar_t* location, const wchar_t* message) {
    return std::wstring(L"load resource errr. location:") + location + L" msg:" + message;
}

void WindowImplBase::logMissingControl(const wchar_t* name) {
    LOG_TAG("WindowImplBase::logMissingControl");
    writeLog(kLogTag, __LINE__, L"layout %s lacks the control %s", skinFile().c_str(), name);
}

// Reports the current style minus WS_CAPTION, matching what onCreate sets.
LONG WindowImplBase::windowStyle() const { return ::GetWindowLongW(m_hwnd, GWL_STYLE) & ~WS_CAPTION; }

void WindowImplBase::notify(NotifyMsg& msg) { notifyPump(msg); }

// Only Return and Escape key-downs reach respondDefaultKey, and its result is dropped. handled is
// left as the caller set it, and the return value is always 0.
intptr_t WindowImplBase::messageHandler(unsigned message, uintptr_t wParam, intptr_t lParam, bool& handled) {
    if (message == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE)) respondDefaultKey(wParam);
    return 0;
}

// Escape closes the window with code 1 and returns TRUE. Return and any other key return FALSE and
// do nothing.
LRESULT WindowImplBase::respondDefaultKey(WPARAM key) {
    if (key == VK_ESCAPE) {
        close(1);
        return TRUE;
    }
    return FALSE;
}

// A notification with no sender is ignored. Minimise, maximise and restore go through
// WM_SYSCOMMAND, so onSysCommand also swaps the max and restore buttons.
void WindowImplBase::onClick(NotifyMsg& msg) {
    if (!msg.sender) return;
    const std::wstring& name = msg.sender->name();
    if (name == L"closebtn") close(1);
    else if (name == L"minbtn") ::SendMessageW(m_hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    else if (name == L"maxbtn") ::SendMessageW(m_hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    else if (name == L"restorebtn") ::SendMessageW(m_hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
}

// Undoes what onCreate registered: the pre-message filter, the notifier and the manager's binding
// to the window.
void WindowImplBase::onFinalMessage(HWND hwnd) {
    m_pm.removePreMessageFilter(this);
    m_pm.removeNotifier(this);
    m_pmWindow.detach();
}

LRESULT WindowImplBase::onCreate(UINT, WPARAM, LPARAM, BOOL& handled) {
    LOG_TAG("WindowImplBase::onCreate");
    LONG style = ::GetWindowLongW(m_hwnd, GWL_STYLE);
    // The style drops the caption and adds clip flags, so painting the window does not draw over
    // child or sibling windows.
    style &= ~WS_CAPTION;
    ::SetWindowLongW(m_hwnd, GWL_STYLE, style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    // The frame goes at the client area's size; the window stays where its creator put it
    // (the client rectangle's origin is always 0,0 and would move it to the screen's corner).
    RECT rc;
    ::GetClientRect(m_hwnd, &rc);
    ::SetWindowPos(m_hwnd, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    // The manager is bound to the window before the layout is built and its root attached.
    m_pmWindow.attach(m_hwnd);
    m_pm.addPreMessageFilter(this);

    CLayoutBuilder builder;
    CControlUI* root = builder.create(skinFile(), L"", this, &m_pm);
    // When the build fails, the builder's error text goes to the log and to a message box.
    // ExitProcess(1) then ends the process, so onCreate does not return. Each buffer holds at most
    // 1024 characters.
    if (!root) {
        wchar_t message[1024] = {}, location[1024] = {};
        builder.getLastErrorMessage(message, 1024);
        builder.getLastErrorLocation(location, 1024);
        writeLog(kLogTag, __LINE__, L"cannot build %s: %s at %s", skinFile().c_str(), message,
                 location);
        ::MessageBoxW(nullptr, loadFailureText(location, message).c_str(), L"SkinKit", MB_OK | MB_ICONERROR);
        ::ExitProcess(1);
    }
    m_pm.attachRoot(root);
    m_pm.addNotifier(this);
    // The layout's size becomes the window's.
    const Size initial = m_pm.settings().initialSize;
    // Applied only when both sides are positive; otherwise the size taken from the client
    // rectangle stays.
    if (initial.cx > 0 && initial.cy > 0) {
        ::SetWindowPos(m_hwnd, nullptr, 0, 0, initial.cx, initial.cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    }
    // Runs after the final size is set and before initWindow.
    m_pmWindow.applyLayered();
    initWindow();
    // Leaving handled TRUE keeps WM_CREATE from the manager and from the default handling.
    handled = TRUE;
    return 0;
}

LRESULT WindowImplBase::onClose(UINT, WPARAM, LPARAM, BOOL& handled) {
    handled = FALSE;
    return 0;
}

LRESULT WindowImplBase::onDestroy(UINT, WPARAM, LPARAM, BOOL& handled) {
    handled = FALSE;
    return 0;
}

// When the window is minimised, handled is set to FALSE so the message goes on. Otherwise handled
// stays TRUE and no default non-client painting runs. Deactivation (wParam 0) returns TRUE so it
// proceeds; activation returns FALSE.
LRESULT WindowImplBase::onNcActivate(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
    if (::IsIconic(m_hwnd)) {
        handled = FALSE;
        return 0;
    }
    return wParam == 0 ? TRUE : FALSE;
}

// Returning 0 without changing rgrc[0] leaves the whole window as client area. When maximised, all
// three rectangles become the work area, so the window covers it and not the whole monitor.
LRESULT WindowImplBase::onNcCalcSize(UINT, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    // The whole window is client area; maximised, it is the monitor's work area.
    if (wParam && ::IsZoomed(m_hwnd)) {
        auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
        RECT work = monitorWorkArea(m_hwnd);
        params->rgrc[0] = work;
        params->rgrc[1] = work;
        params->rgrc[2] = work;
        return WVR_REDRAW;
    }
    return 0;
}

// There is no non-client area, so nothing is painted, and handled stays TRUE.
LRESULT WindowImplBase::onNcPaint(UINT, WPARAM, LPARAM, BOOL&) { return 0; }

// lParam holds screen coordinates, which are turned into client coordinates so they can be
// compared with sizeBox and caption.
LRESULT WindowImplBase::onNcHitTest(UINT, WPARAM, LPARAM lParam, BOOL&) {
    POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ::ScreenToClient(m_hwnd, &pt);
    RECT client;
    ::GetClientRect(m_hwnd, &client);

    // Resize borders are tested only when the window is not maximised. The top and bottom bands
    // are checked first so corners win. With sizeBox 4 on every side and a 300x200 client, point
    // (298,1) gives HTTOPRIGHT.
    if (!::IsZoomed(m_hwnd)) {
        const Rect& box = m_pm.settings().sizeBox;
        if (pt.y < client.top + box.top) {
            if (pt.x < client.left + box.left) return HTTOPLEFT;
            if (pt.x > client.right - box.right) return HTTOPRIGHT;
            return HTTOP;
        }
        if (pt.y > client.bottom - box.bottom) {
            if (pt.x < client.left + box.left) return HTBOTTOMLEFT;
            if (pt.x > client.right - box.right) return HTBOTTOMRIGHT;
            return HTBOTTOM;
        }
        if (pt.x < client.left + box.left) return HTLEFT;
        if (pt.x > client.right - box.right) return HTRIGHT;
    }

    // Inside the caption band, a point on a control other than Button, Option or Text drags the
    // window. A point over no control, or over one of those classes, stays HTCLIENT.
    const Rect& caption = m_pm.settings().caption;
    if (pt.x >= client.left + caption.left && pt.x < client.right - caption.right && pt.y >= caption.top &&
        pt.y < caption.bottom) {
        CControlUI* control = m_pm.findControl(pt.x, pt.y);
        if (control && !equalsNoCase(control->getClass(), L"Button") && !equalsNoCase(control->getClass(), L"Option") &&
            !equalsNoCase(control->getClass(), L"Text")) {
            return HTCAPTION;
        }
    }
    return HTCLIENT;
}

LRESULT WindowImplBase::onGetMinMaxInfo(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    MONITORINFO mi = {sizeof mi};
    ::GetMonitorInfoW(::MonitorFromWindow(m_hwnd, MONITOR_DEFAULTTONEAREST), &mi);
    // ptMaxPosition is relative to the monitor's origin. With a 40-pixel taskbar on the left, x
    // becomes 40 and the maximised size excludes the taskbar.
    info->ptMaxPosition.x = mi.rcWork.left - mi.rcMonitor.left;
    info->ptMaxPosition.y = mi.rcWork.top - mi.rcMonitor.top;
    info->ptMaxSize.x = mi.rcWork.right - mi.rcWork.left;
    info->ptMaxSize.y = mi.rcWork.bottom - mi.rcWork.top;
    const Size& minInfo = m_pm.settings().minInfo;
    // A minimum track size below 1 leaves the system's default in place.
    if (minInfo.cx >= 1) info->ptMinTrackSize.x = minInfo.cx;
    if (minInfo.cy >= 1) info->ptMinTrackSize.y = minInfo.cy;
    handled = FALSE;  // the manager adds "maxinfo"
    return 0;
}

LRESULT WindowImplBase::onMouseWheel(UINT, WPARAM, LPARAM, BOOL& handled) {
    handled = FALSE;
    return 0;
}

LRESULT WindowImplBase::onMouseHover(UINT, WPARAM, LPARAM, BOOL& handled) {
    handled = FALSE;
    return 0;
}

LRESULT WindowImplBase::onSize(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
    const Size round = m_pm.settings().roundCorner;
    // Skipped when the window is minimised or both corner radii are 0. The region is built in
    // window-relative coordinates, and 1 is added to each extent.
    if (wParam != SIZE_MINIMIZED && (round.cx != 0 || round.cy != 0)) {
        RECT rc;
        ::GetWindowRect(m_hwnd, &rc);
        utility::UniqueGdiObject region(
            ::CreateRoundRectRgn(0, 0, rc.right - rc.left + 1, rc.bottom - rc.top + 1, round.cx, round.cy));
        // Once set, the window owns the region; a region it refused stays ours to delete.
        if (region && ::SetWindowRgn(m_hwnd, static_cast<HRGN>(region.get()), TRUE)) (void)region.release();
    }
    handled = FALSE;
    return 0;
}

LRESULT WindowImplBase::onChar(UINT, WPARAM, LPARAM, BOOL& handled) {
    handled = FALSE;
    return 0;
}

LRESULT WindowImplBase::onSysCommand(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    // The low four bits of wParam are masked off before comparing. Close is turned into WM_CLOSE
    // so it takes the onClose path, and default handling is not run.
    if ((wParam & 0xFFF0) == SC_CLOSE) {
        ::SendMessageW(m_hwnd, WM_CLOSE, 0, 0);
        return 0;
    }
    const bool wasZoomed = ::IsZoomed(m_hwnd) != FALSE;
    // Default handling runs here, and handled stays TRUE so it does not run a second time.
    // Comparing the zoom state before and after shows whether the max and restore buttons must
    // swap.
    LRESULT result = CWindowWnd::handleMessage(message, wParam, lParam);
    const bool zoomed = ::IsZoomed(m_hwnd) != FALSE;
    if (wasZoomed != zoomed) {
        CControlUI* maxButton = m_pm.findControl(L"maxbtn");
        if (!maxButton) maxButton = m_pm.findControl(L"maxbtnxx");
        CControlUI* restoreButton = m_pm.findControl(L"restorebtn");
        if (!restoreButton) restoreButton = m_pm.findControl(L"restorebtnxx");
        // The swap happens only when both buttons exist, under either name. The whole window is
        // then invalidated.
        if (maxButton && restoreButton) {
            maxButton->setVisible(!zoomed);
            restoreButton->setVisible(zoomed);
            m_pm.invalidate(kWholeWindow);
        }
    }
    return result;
}

LRESULT WindowImplBase::onKeyDown(UINT, WPARAM, LPARAM, BOOL& handled) {
    handled = FALSE;
    return 0;
}

LRESULT WindowImplBase::onKillFocus(UINT, WPARAM, LPARAM, BOOL& handled) {
    handled = FALSE;
    return 0;
}

LRESULT WindowImplBase::onSetFocus(UINT, WPARAM, LPARAM, BOOL& handled) {
    handled = FALSE;
    return 0;
}

LRESULT WindowImplBase::onLButtonDown(UINT, WPARAM, LPARAM, BOOL& handled) {
    handled = FALSE;
    return 0;
}

LRESULT WindowImplBase::onLButtonUp(UINT, WPARAM, LPARAM, BOOL& handled) {
    handled = FALSE;
    return 0;
}

LRESULT WindowImplBase::onMouseMove(UINT, WPARAM, LPARAM, BOOL& handled) {
    handled = FALSE;
    return 0;
}

LRESULT WindowImplBase::handleCustomMessage(UINT, WPARAM, LPARAM, BOOL& handled) {
    handled = FALSE;
    return 0;
}

LRESULT WindowImplBase::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // handled starts TRUE, so any handler that does not reset it ends the chain with its own
    // result. onCreate, onNcCalcSize, onNcPaint, onNcHitTest, onSysCommand, and onNcActivate when
    // not minimised, work this way.
    BOOL handled = TRUE;
    LRESULT result = 0;
    switch (message) {
        case WM_CREATE: result = onCreate(message, wParam, lParam, handled); break;
        case WM_CLOSE: result = onClose(message, wParam, lParam, handled); break;
        case WM_DESTROY: result = onDestroy(message, wParam, lParam, handled); break;
        case WM_NCACTIVATE: result = onNcActivate(message, wParam, lParam, handled); break;
        case WM_NCCALCSIZE: result = onNcCalcSize(message, wParam, lParam, handled); break;
        case WM_NCPAINT: result = onNcPaint(message, wParam, lParam, handled); break;
        case WM_NCHITTEST: result = onNcHitTest(message, wParam, lParam, handled); break;
        case WM_GETMINMAXINFO: result = onGetMinMaxInfo(message, wParam, lParam, handled); break;
        case WM_MOUSEWHEEL: result = onMouseWheel(message, wParam, lParam, handled); break;
        case WM_MOUSEHOVER: result = onMouseHover(message, wParam, lParam, handled); break;
        case WM_SIZE: result = onSize(message, wParam, lParam, handled); break;
        case WM_CHAR: result = onChar(message, wParam, lParam, handled); break;
        case WM_SYSCOMMAND: result = onSysCommand(message, wParam, lParam, handled); break;
        case WM_KEYDOWN: result = onKeyDown(message, wParam, lParam, handled); break;
        case WM_KILLFOCUS: result = onKillFocus(message, wParam, lParam, handled); break;
        case WM_SETFOCUS: result = onSetFocus(message, wParam, lParam, handled); break;
        case WM_LBUTTONDOWN: result = onLButtonDown(message, wParam, lParam, handled); break;
        case WM_LBUTTONUP: result = onLButtonUp(message, wParam, lParam, handled); break;
        case WM_MOUSEMOVE: result = onMouseMove(message, wParam, lParam, handled); break;
        default: handled = FALSE; break;
    }
    if (handled) return result;
    result = handleCustomMessage(message, wParam, lParam, handled);
    if (handled) return result;
    // The manager sees a message only after this class and handleCustomMessage both pass it on.
    // CWindowWnd's default handling runs only when the manager also declines it.
    if (m_pmWindow.messageHandler(message, wParam, lParam, result)) return result;
    return CWindowWnd::handleMessage(message, wParam, lParam);
}

}  // namespace SkinKit
