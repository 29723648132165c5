#pragma once
// Two instances talk through a hidden window whose class name is a fixed key. The receiving
// end (create) opens the endpoint on the calling thread and hands every message above WM_USER
// (and WM_COPYDATA) to its handler on that thread; the sending end (open, post) finds the
// endpoint of another instance by class name and posts to it.
#include "utility/handle/UniqueHandle.h"

#include <windows.h>

#include <string>

namespace utility {

class IWindowIPCHandle {
public:
    virtual LRESULT onHandleWindowIPC(UINT message, WPARAM wParam, LPARAM lParam) = 0;

protected:
    ~IWindowIPCHandle() = default;
};

class WindowIPC {
public:
    WindowIPC() = default;
    WindowIPC(const WindowIPC&) = delete;
    WindowIPC& operator=(const WindowIPC&) = delete;
    ~WindowIPC();

    // Receiving end: registers className (reusing an existing class) and creates the hidden
    // endpoint window with handler. False if the window could not be created.
    bool create(const std::wstring& className, IWindowIPCHandle* handler);
    // Sending end: finds a top-level window by class name (and window name, if not empty).
    bool open(const std::wstring& className, const std::wstring& windowName);
    // Posts to the window found by open. False when nothing was found or the post failed.
    bool post(UINT message, WPARAM wParam, LPARAM lParam) const;

    HWND endpointWindow() const { return endpoint_.get(); }
    HWND foundWindow() const { return found_; }

private:
    static LRESULT CALLBACK endpointProc(HWND, UINT, WPARAM, LPARAM);

    UniqueWindow endpoint_;  // destroyed with this object: its user data points back at us
    IWindowIPCHandle* handler_ = nullptr;
    HWND found_ = nullptr;
};

}  // namespace utility
