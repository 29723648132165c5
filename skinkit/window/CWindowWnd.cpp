/*
 * Binds a C++ object to a native window. create registers the class and passes a Creation record
 * on its stack through CreateWindowExW; windowProc takes the object from it on WM_NCCREATE, stores
 * it in GWLP_USERDATA and routes later messages to the virtual handleMessage. On WM_NCDESTROY the
 * binding is removed and onFinalMessage runs; the record's ended flag tells create whether that
 * already happened, so onFinalMessage runs once whether creation succeeds or fails.
 */
#include "skinkit/window/CWindowWnd.h"

#include <algorithm>
#include <string>

#include "utility/log/Log.h"

namespace SkinKit {

namespace {
// Class registration and window creation use the executable's module, not the instance recorded by
// setInstance.
HINSTANCE moduleInstance() { return ::GetModuleHandleW(nullptr); }
}  // namespace

bool CWindowWnd::registerWindowClass() {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.style = classStyle();
    wc.lpfnWndProc = &CWindowWnd::windowProc;
    wc.hInstance = moduleInstance();
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = windowClassName();
    // A second registration of the same class fails with ERROR_CLASS_ALREADY_EXISTS, which counts
    // as success, so each object of a class can call this.
    return ::RegisterClassExW(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND CWindowWnd::create(HWND parent, const wchar_t* name, DWORD style, DWORD exStyle, int x, int y, int cx, int cy) {
    LOG_TAG("SkinKit::CWindowWnd::create");
    const std::wstring className = windowClassName();
    HWND hwnd = nullptr;
    Creation creation{this};
    if (registerWindowClass()) {
        // Set before CreateWindowExW so a WM_NCDESTROY arriving inside that call can mark the
        // record ended.
        m_creation = &creation;
        hwnd = ::CreateWindowExW(exStyle, className.c_str(), name ? name : L"", style, x, y, cx, cy, parent, nullptr,
                                 moduleInstance(), &creation);
        if (hwnd) {
            m_creation = nullptr;  // the window exists, so its object does too
            return hwnd;
        }
    }
    // Read before logging, which may change the last error; it is restored for the caller below.
    const DWORD error = ::GetLastError();
    writeLog(kLogTag, __LINE__, L"window of class %s not created! error = %lu", className.c_str(),
             error);
    // A window destroyed during its creation has had its final message; otherwise no window
    // ever took the object, and it ends here the same way.
    if (!creation.ended) {
        m_creation = nullptr;
        onFinalMessage(nullptr);
    }
    ::SetLastError(error);
    return nullptr;
}

LRESULT CALLBACK CWindowWnd::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWindowWnd* self;
    if (message == WM_NCCREATE) {
        // lpCreateParams is create's Creation record; m_hwnd is set before any later message, so
        // handleMessage can use it from WM_NCCREATE on.
        self = static_cast<Creation*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams)->window;
        self->m_hwnd = hwnd;
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        // Messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object and go
        // to DefWindowProcW.
        self = reinterpret_cast<CWindowWnd*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (message == WM_NCDESTROY && self) {
            // The previous procedure sees WM_NCDESTROY first; only then is the binding removed and
            // onFinalMessage called, which may delete the object, so nothing touches self after
            // it.
            LRESULT result = ::CallWindowProcW(self->m_oldWndProc, hwnd, message, wParam, lParam);
            ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            self->m_hwnd = nullptr;
            if (self->m_creation) {
                self->m_creation->ended = true;
                self->m_creation = nullptr;
            }
            self->onFinalMessage(hwnd);
            return result;
        }
    }
    if (self) return self->handleMessage(message, wParam, lParam);
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CWindowWnd::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // m_oldWndProc defaults to DefWindowProcW, so unhandled messages get default processing.
    return ::CallWindowProcW(m_oldWndProc, m_hwnd, message, wParam, lParam);
}

void CWindowWnd::showWindow(bool show, bool takeFocus) {
    if (!::IsWindow(m_hwnd)) return;
    // A window that takes no activation ("noactivate") is shown without it too.
    if (::GetWindowLongW(m_hwnd, GWL_EXSTYLE) & WS_EX_NOACTIVATE) takeFocus = false;
    ::ShowWindow(m_hwnd, show ? (takeFocus ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE) : SW_HIDE);
}

void CWindowWnd::close(UINT result) {
    // Posted rather than sent, so the close happens after the current message returns.
    if (::IsWindow(m_hwnd)) ::PostMessageW(m_hwnd, WM_CLOSE, result, 0);
}

void CWindowWnd::centerWindow() {
    if (!::IsWindow(m_hwnd)) return;
    RECT rc;
    ::GetWindowRect(m_hwnd, &rc);
    const int width = rc.right - rc.left, height = rc.bottom - rc.top;
    HWND owner = ::GetWindow(m_hwnd, GW_OWNER);
    if (!owner) owner = ::GetParent(m_hwnd);
    MONITORINFO mi = {sizeof mi};
    ::GetMonitorInfoW(::MonitorFromWindow(owner ? owner : m_hwnd, MONITOR_DEFAULTTONEAREST), &mi);
    const RECT& work = mi.rcWork;
    RECT centre = work;
    if (owner && ::IsWindowVisible(owner) && !::IsIconic(owner)) ::GetWindowRect(owner, &centre);
    int x = (centre.left + centre.right - width) / 2;
    int y = (centre.top + centre.bottom - height) / 2;
    // Clamped inside the work area, the left and top edges winning for a window larger than it:
    // work 0 to 1920, width 800 and x 1500 give 1120.
    x = std::max<int>(work.left, std::min<int>(x, work.right - width));
    y = std::max<int>(work.top, std::min<int>(y, work.bottom - height));
    ::SetWindowPos(m_hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWindowWnd::setIcon(UINT resourceId) {
    auto load = [&](int metric) {
        int size = ::GetSystemMetrics(metric);
        // LR_SHARED icons belong to the system and are not destroyed by this object.
        return static_cast<HICON>(::LoadImageW(moduleInstance(), MAKEINTRESOURCEW(resourceId), IMAGE_ICON, size, size,
                                               LR_DEFAULTCOLOR | LR_SHARED));
    };
    m_bigIcon = load(SM_CXICON);
    m_smallIcon = load(SM_CXSMICON);
    ::SendMessageW(m_hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_bigIcon));
    ::SendMessageW(m_hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_smallIcon));
}

}  // namespace SkinKit
