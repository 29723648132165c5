#pragma once
// The native side of a window's CManagerUI: painting through an off-screen target (or
// UpdateLayeredWindow for layered windows), mouse, keys and timers turned into the manager's
// input calls, the asynchronous notification message, and the pre-translation that the
// message loop runs for every message.
#include "skinkit/accessibility/WindowAccessibility.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/render/GdiRender.h"
#include "utility/handle/UniqueHandle.h"

#include <windows.h>

namespace SkinKit {

// Posted to deliver queued asynchronous notifications.
constexpr UINT kAsyncNotifyMessage = WM_APP + 1;
// The repaint timer of layered windows.
constexpr UINT_PTR kLayeredTimerId = 0x2000;

class ComboDropBox;

class ManagerWindow : public ManagerHost {
public:
    explicit ManagerWindow(CManagerUI& manager) : m_manager(manager) {}
    ~ManagerWindow() override;
    ManagerWindow(const ManagerWindow&) = delete;
    ManagerWindow& operator=(const ManagerWindow&) = delete;

    // Binds the manager to hwnd and joins the process-wide list (until detach).
    void attach(HWND hwnd);
    void detach();
    HWND hwnd() const { return m_hwnd; }
    CManagerUI& manager() { return m_manager; }

    // Applies the window attributes that change the native window: layered drawing or the
    // whole-window "opacity" when the window can have them, and "noactivate".
    void applyLayered();

    // The manager's handling of a window message; true with result when it took it.
    bool messageHandler(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Filters, Tab, Alt shortcuts; true when the message must not be dispatched.
    bool preMessageHandler(const MSG& msg);

    // For the message loop: call for every message before TranslateMessage/DispatchMessage.
    static bool translateMessage(MSG* msg);
    static ManagerWindow* forWindow(HWND hwnd);

    // ManagerHost
    void invalidate(const Rect& rect) override;
    void captureMouse(bool capture) override;
    void takeKeyboardFocus() override;
    bool startTimer(unsigned nativeId, unsigned elapseMs) override;
    void stopTimer(unsigned nativeId) override;
    void startNativeEdit(CEditUI* edit) override;
    void endNativeEdit(CEditUI* edit) override;
    bool openDropDown(CComboUI* combo) override;
    void closeDropDown(CComboUI* combo) override;
    // The open drop-down box has gone; a new one may open.
    void dropBoxGone(ComboDropBox* box);
    bool setClipboardText(const std::wstring& text) override;
    void accessibleChanged(CControlUI* control, AccessibleChange change) override {
        m_accessibility.changed(control, change);
    }
    // The window as assistive technology reads and drives it.
    WindowAccessibility& accessibility() { return m_accessibility; }

private:
    // The routes of messageHandler, one per message.
    LRESULT onEraseBackground(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onPaint(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onSize(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    // The layered repaint timer, else the manager's timers.
    LRESULT onTimer(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onGetObject(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onAsyncNotify(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onMouseHover(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onMouseLeave(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onActivate(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onActivateApp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    // WM_LBUTTONDOWN and WM_LBUTTONDBLCLK.
    LRESULT onLButtonDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onRButtonDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onContextMenu(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onCaptureChanged(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onSetCursor(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onMouseWheel(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onKeyDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onChar(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    // WM_CTLCOLOREDIT and WM_CTLCOLORSTATIC: the native edit box's colours.
    LRESULT onEditColor(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onMouseActivate(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    // The native edit box's text changes.
    LRESULT onCommand(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT onGetMinMaxInfo(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);

    void paint();
    void paintLayered();
    void markStartupPaint();
    // "windowinit", once, after the first paint.
    void sendWindowInit();
    // The tool tip of the control under the pointer, in a tool tip window made on first use.
    void showTooltip();
    void hideTooltip();
    void trackMouse(DWORD flags);
    bool translateAccelerators(MSG* msg);

    CManagerUI& m_manager;
    HWND m_hwnd = nullptr;
    WindowAccessibility m_accessibility{m_manager};
    RenderTarget m_target;
    bool m_layered = false;
    bool m_layeredDirty = true;
    bool m_windowInitSent = false;
    bool m_trackingMouse = false;
    utility::UniqueWindow m_tooltip;
    bool m_tooltipShown = false;
    // The control being edited and its native edit box (a child of the window).
    CEditUI* m_editing = nullptr;
    utility::UniqueWindow m_editWindow;
    // The edit box's background ("nativebkcolor") and its caret's bitmap ("caretcolor").
    utility::UniqueGdiObject m_editBrush;
    utility::UniqueGdiObject m_caretBitmap;
    void colorEditCaret();
    // The one drop-down box of this window, open or closing.
    ComboDropBox* m_dropBox = nullptr;
    static LRESULT CALLBACK editProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
};

}  // namespace SkinKit
