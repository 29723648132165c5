#pragma once
// A native window owned by an object: registers its class, creates the window with the
// object bound to it, and routes every message to handleMessage until WM_NCDESTROY, after
// which onFinalMessage runs (the object may delete itself there).
#include <windows.h>

namespace SkinKit {

class CWindowWnd {
public:
    CWindowWnd() = default;
    virtual ~CWindowWnd() = default;
    CWindowWnd(const CWindowWnd&) = delete;
    CWindowWnd& operator=(const CWindowWnd&) = delete;

    HWND hwnd() const { return m_hwnd; }
    operator HWND() const { return m_hwnd; }

    // The new window, or null. A failure is logged with its error (kept as the last error) and
    // ends the object exactly as a window's end does: onFinalMessage has run once (with a null
    // handle when no window was ever bound to the object) and may have deleted it, so a caller
    // never touches the object after a null result.
    HWND create(HWND parent, const wchar_t* name, DWORD style, DWORD exStyle, int x = CW_USEDEFAULT,
                int y = CW_USEDEFAULT, int cx = CW_USEDEFAULT, int cy = CW_USEDEFAULT);
    // SW_SHOWNORMAL with focus, SW_SHOWNOACTIVATE without (always for a window with
    // WS_EX_NOACTIVATE); SW_HIDE when show is false.
    void showWindow(bool show = true, bool takeFocus = true);
    // Posts WM_CLOSE with result as wParam when the window exists.
    void close(UINT result = IDOK);
    // Over the owner, or over the work area when there is none or it is minimised; kept
    // inside the work area.
    void centerWindow();
    // Large and small icons of the system sizes from the program's icon resource.
    void setIcon(UINT resourceId);

    virtual const wchar_t* windowClassName() const = 0;
    virtual const wchar_t* superClassName() const { return nullptr; }
    virtual UINT classStyle() const { return 0; }
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void onFinalMessage(HWND hwnd) {}

protected:
    // Lives on create's stack while CreateWindowExW runs.
    struct Creation {
        CWindowWnd* window;
        bool ended = false;  // WM_NCDESTROY came during creation: onFinalMessage has run
    };

    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    bool registerWindowClass();

    HWND m_hwnd = nullptr;
    WNDPROC m_oldWndProc = ::DefWindowProcW;
    bool m_subclassed = false;
    Creation* m_creation = nullptr;
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
};

}  // namespace SkinKit
