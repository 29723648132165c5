#pragma once
// The installer's main window, built from "mainframe.xml" (pages and event routing come with
// the main window's own work). Created with new by DownloadImpl; deletes itself at its final
// message, after telling its creator through onEnded so the creator drops its pointer.
#include "skinkit/window/WindowImplBase.h"

#include <functional>

class CMainFrame : public SkinKit::WindowImplBase {
public:
    CMainFrame() = default;

    const wchar_t* windowClassName() const override { return L"KorvelInstallerFrame"; }
    std::wstring skinFolder() override { return L""; }
    std::wstring skinFile() override { return L"mainframe.xml"; }

    // Called once, on the UI thread, just before the object deletes itself.
    std::function<void()> onEnded;

protected:
    ~CMainFrame() override = default;
    LRESULT onDestroy(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
    void onFinalMessage(HWND hwnd) override;
};
