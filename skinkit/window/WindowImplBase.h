#pragma once
// The base of every skinned window: builds itself from its layout file on creation, has no
// native frame (caption dragging and resizing borders come from the layout), finds its
// minimise/maximise/restore/close buttons by name, closes on Escape, and routes
// notifications through its message map. Windows override handleCustomMessage for their own
// window messages.
#include "skinkit/builder/CLayoutBuilder.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/notify/CNotifyPump.h"
#include "skinkit/window/CWindowWnd.h"
#include "skinkit/window/ManagerWindow.h"

#include <string>

namespace SkinKit {

class WindowImplBase : public CWindowWnd,
                       public CNotifyPump,
                       public INotifyUI,
                       public IMessageFilterUI,
                       public IDialogBuilderCallback {
public:
    WindowImplBase();
    ~WindowImplBase() override;

    UINT classStyle() const override { return CS_DBLCLKS; }
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void onFinalMessage(HWND hwnd) override;

    virtual void initWindow() {}
    // Default buttons by name: "closebtn", "minbtn", "maxbtn", "restorebtn".
    virtual void onClick(NotifyMsg& msg);
    virtual std::wstring skinFolder() = 0;
    virtual std::wstring skinFile() = 0;
    // Escape closes with result 1 (handled); anything else is not handled.
    virtual LRESULT respondDefaultKey(WPARAM key);

    virtual LRESULT onClose(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT onDestroy(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT onNcActivate(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT onNcCalcSize(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT onNcPaint(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT onNcHitTest(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT onGetMinMaxInfo(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT onMouseWheel(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT onMouseHover(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT onSize(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT onChar(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT onSysCommand(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT onCreate(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT onKeyDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT onKillFocus(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT onSetFocus(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT onLButtonDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT onLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT onMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT handleCustomMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LONG windowStyle() const;

    // INotifyUI: the message-map dispatch.
    void notify(NotifyMsg& msg) override;
    // IMessageFilterUI: Return and Escape go to respondDefaultKey; never marks handled.
    intptr_t messageHandler(unsigned message, uintptr_t wParam, intptr_t lParam, bool& handled) override;
    // IDialogBuilderCallback: no controls of its own.
    CControlUI* createControl(std::wstring_view tag) override { return nullptr; }

    CManagerUI& manager() { return m_pm; }
    // For boxes over another window: reads as a dialog, and readers hear it opened.
    void announceDialog() { m_pmWindow.accessibility().announceDialog(); }
    // A control of the layout by name and type; logs when the layout lacks it.
    template <typename T>
    T* find(const wchar_t* name) {
        T* control = dynamic_cast<T*>(m_pm.findControl(name));
        if (!control) logMissingControl(name);
        return control;
    }

    // The text of the fatal box when a layout cannot be built.
    static std::wstring loadFailureText(const wchar_t* location, const wchar_t* message);

    SK_DECLARE_MSG_MAP()

protected:
    void logMissingControl(const wchar_t* name);

    CManagerUI m_pm;
    ManagerWindow m_pmWindow{m_pm};
};

}  // namespace SkinKit
