#pragma once
// The installer's main window. Created with new by DownloadImpl; deletes itself at its final
// message, after telling its creator through onFinalMessage so the creator drops its pointer.
#include <windows.h>

#include <functional>

class CMainFrame {
public:
    CMainFrame() = default;
    CMainFrame(const CMainFrame&) = delete;
    CMainFrame& operator=(const CMainFrame&) = delete;

    HWND create(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle);
    HWND hwnd() const { return hwnd_; }

    // Called once, on the UI thread, just before the object deletes itself.
    std::function<void()> onFinalMessage;

private:
    ~CMainFrame() = default;
    static LRESULT CALLBACK windowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handleMessage(UINT, WPARAM, LPARAM);
    void paint();

    HWND hwnd_ = nullptr;
};
