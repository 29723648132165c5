#pragma once
// The installer's wizard window, built from "mainframe.xml": the start page (install button,
// licence acceptance, install path), the progress of the emulator's download and installation,
// and the game page of runs that ask for games. Created with new by DownloadImpl; deletes itself
// at its final message, after telling its creator through onEnded, and ends the message loop.
// Everything runs on the UI thread except onDownloadProgress (the game downloader's worker).
//
// The code is split by concern, one file each: CMainFrame.cpp (routing, pages, start-up and
// destruction), CMainFramePath.cpp (the install path and its advice), CMainFrameProgress.cpp
// (progress, failure and leave choices, the end of the installation) and CMainFrameGame.cpp
// (the games requested on the command line).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/LaunchParameters.h"
#include "net/CHttpDownloader.h"
#include "skinkit/window/WindowImplBase.h"
#include "threads/UiDispatcher.h"
#include "threads/UiTimer.h"
#include "threads/WorkerThread.h"

namespace install {
struct GameFiles;
}  // namespace install

namespace SkinKit {
class CButtonUI;
class CComboUI;
class CEditUI;
class CLabelUI;
class COptionUI;
class CProgressUI;
class CRichEditUI;
class CTabLayoutUI;
}  // namespace SkinKit

class CMainFrame : public SkinKit::WindowImplBase, public utility::CHttpDownloader::IHttpDownloadSink {
public:
    // Win32 timer of the game-installation animation.
    static constexpr UINT_PTR kApkInstallTimer = 800;
    static constexpr UINT kInstallProgressElapseMs = 1500;

    CMainFrame();

    const wchar_t* windowClassName() const override { return L"cmainframe"; }
    UINT classStyle() const override { return CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_SAVEBITS; }
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void onFinalMessage(HWND hwnd) override;
    void initWindow() override;
    std::wstring skinFolder() override { return L""; }
    std::wstring skinFile() override { return L"mainframe.xml"; }

    // Called once, on the UI thread, just before the object deletes itself.
    std::function<void()> onEnded;

    // ---- pages (CMainFrame.cpp)
    // Shows or hides the path section; the install button names the mode.
    void showCustomPath(bool custom);
    void selectPage(int index);
    // Re-derives the start page from the model's install folder and the licence option.
    void refreshStartPage();
    // The language-dependent texts of the controls.
    void applyTexts();
    // Installs the window's handlers as the model's callbacks (replacing earlier ones).
    void bindModelCallbacks();

    // ---- message map handlers
    void onInstallNowClick(SkinKit::NotifyMsg& msg);
    void onCustomPathClick(SkinKit::NotifyMsg& msg);
    void onBackClick(SkinKit::NotifyMsg& msg);
    void onPathEditKillFocus(SkinKit::NotifyMsg& msg);
    void onBrowseClick(SkinKit::NotifyMsg& msg);
    void onProtocolClick(SkinKit::NotifyMsg& msg);
    void onCommunityClick(SkinKit::NotifyMsg& msg);
    // The title bar's close button: the leave box before the download and once it succeeded;
    // while it runs or after it failed, the choice to stop or to fetch the package in the
    // browser instead.
    void onCloseClick(SkinKit::NotifyMsg& msg);
    void onHomepageClick(SkinKit::NotifyMsg& msg);
    void onStartClick(SkinKit::NotifyMsg& msg);
    void onAcceptProtocolChanged(SkinKit::NotifyMsg& msg);
    void onLanguageComSelected(SkinKit::NotifyMsg& msg);

    // ---- install path (CMainFramePath.cpp)
    // Derives the install folder from a chosen path and stores it in the model and the edit.
    void setInstallPath(const std::wstring& path);
    // Applies a chosen path, then advises (solid-state, free space) when advise is true.
    void changePathClac(bool advise, const std::wstring& path);
    // The system's folder dialog, opening on drive C; a chosen folder goes to changePathClac.
    void openFolderDialog();
    // Licence accepted, a valid folder, at least 1024 MiB free; otherwise a box says why.
    bool checkBeforeInstall();

    // ---- progress and choices (CMainFrameProgress.cpp); the model calls them on the UI thread.
    void onProgress(int percent, int received, int total);
    void onCurlProgress(int percent);
    void onDownloadSuccess();
    void onDownloadFail();
    void onInstallFinished(bool ok);
    // IHttpDownloadSink, on the game downloader's worker: posts showApkProgress at most once a
    // second (always for the last block); never stops the transfer.
    bool onDownloadProgress(const char* data, int length, int64_t received, int64_t total) override;
    // The game page's line and bar for a game download.
    void showApkProgress(int64_t received, int64_t total);

    // ---- games requested on the command line (CMainFrameGame.cpp)
    // The end of the installation when the run asks for games: page 3 and their download.
    void startRequestedGames(const std::vector<PackageRequest>& requests);
    void startGameDownload();
    void _threadDownloadApk();
    void countRequest();
    void startApkInstallAnimation();
    void finishGameInstall(const std::wstring& package);
    // Timer 800: one step of the game-installation animation.
    void onApkInstallTimer();
    // The window's end: the game transfer is stopped and the worker waited for at most
    // kGameWorkerStopMs (then ended), so it never outlives the window it posts to.
    void stopGameWorker();
    static constexpr DWORD kGameWorkerStopMs = 1000;

    SK_DECLARE_MSG_MAP()

protected:
    ~CMainFrame() override;
    LRESULT onDestroy(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) override;

private:
    // The layout's controls, found once in initWindow; a control the layout lacks stays null
    // and is a line in the run log.
    struct Controls {
        SkinKit::CTabLayoutUI* mainTab = nullptr;
        SkinKit::CLabelUI* titleName = nullptr;
        SkinKit::CControlUI* logo9 = nullptr;
        SkinKit::CControlUI* logo = nullptr;
        SkinKit::CComboUI* languageCombo = nullptr;
        // the start page
        SkinKit::CEditUI* pathEdit = nullptr;
        SkinKit::CButtonUI* browseButton = nullptr;
        SkinKit::CControlUI* customPathSection = nullptr;
        SkinKit::CControlUI* pathErrorRow = nullptr;
        SkinKit::CLabelUI* pathErrorLabel = nullptr;
        SkinKit::COptionUI* acceptProtocol = nullptr;
        SkinKit::CLabelUI* licenceLabel = nullptr;
        SkinKit::CButtonUI* protocolLink = nullptr;
        SkinKit::CButtonUI* installNow = nullptr;
        SkinKit::CButtonUI* customPathButton = nullptr;
        SkinKit::CControlUI* customPathLayout = nullptr;
        SkinKit::CButtonUI* backButton = nullptr;
        SkinKit::CControlUI* backLayout = nullptr;
        // the licence page
        SkinKit::CRichEditUI* protocolEdit = nullptr;
        SkinKit::CButtonUI* confirmProtocol = nullptr;
        // the progress page
        SkinKit::CLabelUI* loadingLabel = nullptr;
        SkinKit::CLabelUI* downloadBytesLabel = nullptr;
        SkinKit::CProgressUI* installBar = nullptr;
        SkinKit::CLabelUI* installLabel = nullptr;
        SkinKit::CLabelUI* finishLabel = nullptr;
        SkinKit::CButtonUI* homepage = nullptr;
        // the game page
        SkinKit::CLabelUI* apkLabel = nullptr;
        SkinKit::CProgressUI* apkBar = nullptr;
        // the start-the-emulator page
        SkinKit::CButtonUI* startButton = nullptr;
    };
    void findControls();
    // Sets a control's text when the layout has the control.
    static void setControlText(SkinKit::CControlUI* control, const std::wstring& text);
    // "homepageBtn", when the layout has it: white, showing the region's home page.
    void showHomepageLink();
    // Repaints the whole window after its controls changed.
    void repaint();
    // Leaving during the download: report it, hide and close the window, end the loop.
    void leaveDuringDownload();
    // One step of the install-progress timer.
    void stepInstallProgress();
    // The owner key of every body posted to this window.
    UiDispatcher::Owner ownerKey() const { return m_ownerKey; }

    // ---- the game worker's own steps (CMainFrameGame.cpp)
    // Posts a step to the window under its owner key; false once the worker was asked to stop.
    bool postToWindow(std::function<void()> step);
    // WinINet into the ".tmp" file, else libcurl, then moved into place; failures are logged.
    void downloadGame(const PackageRequest& request, const install::GameFiles& files);
    // The console tool on one package file, waited for up to its limit or a stop.
    void installIntoEmulator(const std::wstring& folder, const std::wstring& packageFile);
    void setApkBar(int value);

    int m_currentPage = 0;
    UiTimer m_installProgressTimer;
    int m_installProgressCounter = 0;
    int m_percent = 0;
    WorkerThread m_gameWorker;
    utility::CHttpDownloader m_gameDownloader;
    UiDispatcher::Owner m_ownerKey;
    uint32_t m_lastGameProgressTick = 0;
    int m_currentRequestNumber = 0;
    UINT_PTR m_apkInstallTimerId = 0;
    std::wstring m_displayName;
    uint32_t m_downloadStartTick = 0;
    std::wstring m_languageCode;
    // The game worker's copies of the install folder and the requests, taken on the UI thread
    // before it starts and left alone while it runs.
    std::wstring m_gameFolder;
    std::vector<PackageRequest> m_gameRequests;

    Controls m_controls;
};
