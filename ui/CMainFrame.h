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

    // The title bar's close button: the leave box before the download and once it succeeded;
    // while it runs or after it failed, the choice to stop or to fetch the package in the
    // browser instead.
    void onCloseClick(SkinKit::NotifyMsg& msg);

    // The download stage the close button looks at: the tick the download was accepted at
    // (0: never) and its percent (100 once it succeeded).
    void setDownloadStarted(unsigned long tick) { m_downloadStartTick = tick; }
    void setPercent(int percent) { m_percent = percent; }

    // Called once, on the UI thread, just before the object deletes itself.
    std::function<void()> onEnded;

    SK_DECLARE_MSG_MAP()

protected:
    ~CMainFrame() override = default;
    LRESULT onDestroy(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
    void onFinalMessage(HWND hwnd) override;

private:
    // Leaving during the download: report it, hide and close the window, end the loop.
    void leaveDuringDownload();

    unsigned long m_downloadStartTick = 0;
    int m_percent = 0;
};
