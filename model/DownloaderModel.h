#pragma once
// The installer model: one process-wide instance, created on first use on the UI thread and
// destroyed at shutdown (by the main window's destruction, and once more by DownloadImpl).
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "model/LanguageTable.h"
#include "model/LaunchParameters.h"
#include "model/install/Installation.h"
#include "net/CHttpDownloader.h"
#include "report/MeasurementClient.h"
#include "threads/UiDispatcher.h"
#include "threads/UiTimer.h"
#include "threads/WorkerThread.h"
#include "utility/handle/UniqueHandle.h"

// Name of the single-instance mutex and window class of the window-message endpoint.
constexpr const wchar_t* kSingleInstanceKey = L"{2266E930-7040-4A6B-B7C8-E44663785cdd}";
// Posted by a second instance to the first's endpoint: bring the main window to the front.
constexpr UINT kBringToFrontMessage = 11123;

class DownloaderModel : public utility::CHttpDownloader::IHttpDownloadSink {
public:
    // The process's model, created on first use. UI thread only.
    static DownloaderModel* instance();
    // Destroys the process's model and clears the reference; the next instance() makes a new one.
    static void destroyInstance();

    // Single-instance guard: true when another instance runs (it has been asked to come to
    // the front); false when this is the first instance, which then holds the mutex until uninit.
    bool popupExistPwnd();

    // The model's own shutdown: timers killed, mutex closed, workers stopped with bounded waits,
    // pending UI-thread posts cancelled. Safe to call more than once.
    void uninit();

    // Measurement-protocol events: queued to the client's worker (any thread; at most 100
    // pending), or sent before returning. Neither sends anything once teardown has begun.
    void report(const std::wstring& name, const std::wstring& label) { measurement_.report(name, label); }
    void reportNow(const std::wstring& name, const std::wstring& label) { measurement_.reportNow(name, label); }

    // The owner key of the model's UI-thread posts.
    const void* postOwner() const { return &instanceMutex_; }

    // Once, on the UI thread, before any window: reads the launch parameters from the program's
    // file name and commandLine (without the program name; may be null), sets the variant and
    // region in ConfigImp, the region and locale, the analytics pair and the install folder.
    void init(const wchar_t* commandLine);

    // The region becomes regionOfLocale(locale).
    void setLanguage(const std::wstring& locale);
    // Adds the String elements of a bundle (XML text) to the bundle store; false when it does
    // not parse or has no root.
    bool loadLanguage(const std::wstring& text);
    // The language list's choice: setLanguage, the configuration follows the region (web pages,
    // not the analytics pair), and the region's bundle is read through readSkin (three attempts).
    // The language table and the texts shown do not change.
    void changeLanguage(const std::wstring& locale, const SkinFileReader& readSkin);

    // Copies, for any Part; UI thread.
    std::wstring openId() const { return openId_; }
    // The emulator package's URL once the URL worker fixed it (empty before).
    std::wstring playerUrl() const;
    std::wstring package() const { return package_; }
    std::wstring googleId() const { return googleId_; }
    std::wstring region() const { return region_; }
    std::wstring locale() const { return locale_; }
    // The analytics pair copied at start (for the measurement client).
    std::wstring measurementId() const { return measurementId_; }
    std::wstring apiSecret() const { return apiSecret_; }
    std::wstring installDir() const { return installDir_; }
    // The window's path page replaces the install folder.
    void setInstallDir(const std::wstring& folder) { installDir_ = folder; }
    // Set only when no earlier installation was found.
    std::wstring defaultInstallDir() const { return defaultInstallDir_; }
    bool bestDriveIsSolidState() const { return bestDriveIsSolidState_; }
    const std::vector<PackageRequest>& packageRequests() const { return packageRequests_; }
    std::optional<std::wstring> bundleText(const std::wstring& id) const;

    // Package download (model/download). UI thread: starts the download worker once per process;
    // without a package URL yet, waits for it on the player URL timer first.
    void startDownloadPlayer();
    // WinINet progress, on the download worker; throttled to one UI-thread report a second.
    bool onDownloadProgress(const char* data, int length, int64_t received, int64_t total) override;
    // GetTickCount when the download worker began its transfer (0 before).
    uint32_t downloadStartTick() const { return downloadStartTick_.load(); }

    // Installation (model/install). UI thread: copies the run's values and starts
    // _threadInsPlayer as a detached task, which ends the emulator's processes, runs the package
    // silently, makes the game's shortcut and the data folder, and posts onInstallFinished. The
    // task never reaches the model from its thread, so the model may go away while it runs.
    void startInstallation();
    // UI thread: starts the installed emulator with parameters, unelevated where possible.
    void runPlayer(const std::wstring& parameters);
    // UI thread: starts the game launcher, waits 2 s and minimises the emulator's window.
    void runGame();

    // Set by the window before the download or the installation; called on the UI thread only.
    std::function<void(int percent, int received, int total)> onProgress;
    std::function<void(int percent)> onCurlProgress;
    std::function<void()> onDownloadSuccess;
    std::function<void()> onDownloadFail;
    std::function<void(bool started)> onInstallFinished;

private:
    friend struct DownloaderModelTestAccess;

    // init's last step: the URL worker fixes the package URL.
    void _startUrlWorker();
    void _threadGetPlayerUrl();
    void _onPlayerUrlTimer();
    void _threadDownloadPlayer();
    // Hands a step to the UI thread under the model's key; dropped once the model is gone.
    using ModelPoster = std::function<void(std::function<void(DownloaderModel&)>)>;
    // The installation task's body, on its own thread: static, so it cannot reach the model.
    static void _threadInsPlayer(const InstallJob& job, const ModelPoster& toModel);
    bool _downloadByNet(const std::wstring& path);
    // Teardown of the download: timer killed, workers stopped (1000 ms each), WinINet stopped.
    void _stopDownload();

    // Reuses an earlier installation's folder, else proposes one on the best drive.
    void _calcInstallPath();

    DownloaderModel() = default;
    // A model destroyed without uninit still stops its workers with the bounded waits.
    virtual ~DownloaderModel();
    DownloaderModel(const DownloaderModel&) = delete;
    DownloaderModel& operator=(const DownloaderModel&) = delete;

    utility::UniqueHandle instanceMutex_;
    std::wstring package_ = L"com.qsarena.pcemu";
    std::wstring openId_ = L"166";
    std::wstring googleId_;
    std::wstring region_;
    std::wstring locale_;
    std::wstring measurementId_;
    std::wstring apiSecret_;
    std::wstring installDir_;
    std::wstring defaultInstallDir_;
    bool bestDriveIsSolidState_ = false;
    std::vector<PackageRequest> packageRequests_;
    std::map<std::wstring, std::wstring> bundle_;
    MeasurementClient measurement_;

    mutable std::mutex playerUrlLock_;
    std::wstring playerUrl_;
    WorkerThread urlWorker_;
    WorkerThread downloadWorker_;
    UiTimer playerUrlTimer_;
    utility::CHttpDownloader httpDownloader_;
    // The install folder as it was when the download was started.
    std::wstring downloadFolder_;
    uint32_t lastProgressTick_ = 0;
    std::atomic<uint32_t> downloadStartTick_{0};
};
