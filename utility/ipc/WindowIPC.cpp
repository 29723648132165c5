/*
 * Implements both ends of the window channel. create registers the class and makes a hidden popup
 * whose WM_NCCREATE stores this object in the window's user data. endpointProc later reads that
 * pointer back to route messages to the handler. open and post serve the sending side and touch
 * only found_. The destructor clears the user data before endpoint_ destroys the window, so late
 * messages reach no one.
 */
#include "utility/ipc/WindowIPC.h"

#include "utility/log/Log.h"

namespace utility {

WindowIPC::~WindowIPC() {
    // The window may outlive this object only until here: its user data points back at us.
    if (endpoint_ && ::IsWindow(endpoint_.get()))
        ::SetWindowLongPtrW(endpoint_.get(), GWLP_USERDATA, 0);
    else
        (void)endpoint_.release();  // already gone with its thread
}

// handler_ is assigned only after CreateWindowExW returns, so on a first call no message sent
// during creation reaches the handler.
bool WindowIPC::create(const std::wstring& className, IWindowIPCHandle* handler) {
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &WindowIPC::endpointProc;
    wc.hInstance = instance;
    wc.lpszClassName = className.c_str();
    ::RegisterClassExW(&wc);  // an existing class of that name is used as it is

    // this travels as lpCreateParams to WM_NCCREATE, which stores the new window in endpoint_
    // before CreateWindowExW returns.
    if (!::CreateWindowExW(0, className.c_str(), L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, this)) {
        (void)endpoint_.release();  // set while the window was being made, destroyed by the system since
        return false;
    }
    handler_ = handler;
    return true;
}

bool WindowIPC::open(const std::wstring& className, const std::wstring& windowName) {
    LOG_TAG("utility::WindowIPC::open");
    ::SetLastError(0);
    // Empty names are passed as null so that they match any class or title; the last error was
    // zeroed first so that only an error this search sets, other than ERROR_FILE_NOT_FOUND, gets
    // logged.
    found_ = ::FindWindowExW(nullptr, nullptr, className.empty() ? nullptr : className.c_str(),
                             windowName.empty() ? nullptr : windowName.c_str());
    if (found_) return true;
    DWORD error = ::GetLastError();
    if (error != 0 && error != ERROR_FILE_NOT_FOUND)
        writeLog(kLogTag, __LINE__, L"className:%s, windowName:%s, error:%d", className.c_str(),
                 windowName.c_str(), static_cast<int>(error));
    return false;
}

bool WindowIPC::post(UINT message, WPARAM wParam, LPARAM lParam) const {
    // found_ is whatever open last found; if that window has closed since, PostMessageW fails and
    // this returns false.
    return found_ && ::PostMessageW(found_, message, wParam, lParam);
}

LRESULT CALLBACK WindowIPC::endpointProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<WindowIPC*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // endpoint_ owns the window from its first message, which is why a failed creation must
        // release rather than destroy it.
        self->endpoint_.reset(hwnd);
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    }
    // The test is strictly above WM_USER: WM_USER + 1 is routed, WM_USER itself goes to
    // DefWindowProcW. Routed messages are answered with 0 whatever the handler returns.
    if (message > WM_USER || message == WM_COPYDATA) {
        auto* self = reinterpret_cast<WindowIPC*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        // The stored pointer is used only while its endpoint_ still names this window, so cleared
        // user data drops the message.
        if (self && self->endpoint_.get() == hwnd && self->handler_) self->handler_->onHandleWindowIPC(message, wParam, lParam);
        return 0;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace utility
