#pragma once
// The application object: lives for the whole run as a local of wWinMain, owns the run's
// start-up and shutdown order and answers the window-message endpoint.
#include <windows.h>

#include <string>

#include "utility/ipc/WindowIPC.h"

class CMainFrame;

class DownloadImpl : public utility::IWindowIPCHandle {
public:
    DownloadImpl() = default;
    DownloadImpl(const DownloadImpl&) = delete;
    DownloadImpl& operator=(const DownloadImpl&) = delete;

    // False when another instance is running or the main window could not be created (nothing
    // is shown then, and the message loop is skipped).
    bool entrance(HINSTANCE instance, const std::wstring& commandLine);
    // Creates the main window on the first call; shows it, brings it to the front and warns
    // about an unsuitable system.
    void showMainFrame();
    LRESULT onHandleWindowIPC(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The ordered teardown after the message loop.
    void shutdown();
    // The process's exit code: 1 when the main window could not be created, else 0.
    int exitCode() const { return mainFrameFailed_ ? 1 : 0; }

private:
    // The start-up's warnings for a system the emulator does not run on, over the main window:
    // Windows XP or older, and a 32-bit system for the 64-bit variants (with the offer of the
    // 32-bit variant's package in the browser).
    void warnOldWindows(HWND mainWindow);
    void offer32BitPackage(HWND mainWindow);

    utility::WindowIPC windowIpc_;
    CMainFrame* mainFrame_ = nullptr;
    // Set once the main window has deleted itself: a late request to show it does nothing.
    bool mainFrameEnded_ = false;
    bool mainFrameFailed_ = false;
    bool curlInitialised_ = false;
};
