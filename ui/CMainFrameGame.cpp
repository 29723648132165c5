// The games requested on the command line: each downloaded into the install folder on the
// window's game worker, installed into the emulator through its console tool, and the emulator
// started on the last one. The worker never touches a control or the model: it works on copies
// taken on the UI thread, and every step it takes reaches the window as a body posted under the
// window's owner key, so a window destroyed meanwhile simply drops them.
#include "ui/CMainFrame.h"

#include "model/DownloaderModel.h"
#include "model/LanguageTable.h"
#include "model/install/GameFiles.h"
#include "model/install/InstallerText.h"
#include "net/KVCurlDownloader.h"
#include "skinkit/controls/CProgressUI.h"
#include "utility/disk/DiskSurvey.h"
#include "utility/file/FileOps.h"
#include "utility/handle/ComOwners.h"
#include "utility/log/Log.h"
#include "utility/process/Process.h"
#include "utility/text/Ansi.h"

namespace {

// The game-installation animation's counter: process-wide and never reset, so the animation
// runs once per run.
int g_apkInstallAnimation = 0;

constexpr UINT kApkInstallElapseMs = 500;
constexpr DWORD kAnimationHeadStartMs = 500;
constexpr DWORD kMoveReplacing = MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED;

}  // namespace

void CMainFrame::startRequestedGames(const std::vector<PackageRequest>& requests) {
    LOG_TAG("CMainFrame::startRequestedGames");
    const PackageRequest& first = requests.front();
    writeLog(kLogTag, __LINE__, L"%d game requests, the first %s",
             static_cast<int>(requests.size()), first.displayName.c_str());
    selectPage(3);
    // The name is shown as given; only the files made from it use a made-safe copy.
    setControlText(m_controls.apkLabel, textOf("progress_downloading_label") + L" " + first.displayName);
    m_displayName = first.displayName;
    startGameDownload();
    repaint();
}

void CMainFrame::startGameDownload() {
    if (m_gameWorker.thread) return;  // once per window: the worker reads the copies below
    m_currentRequestNumber = 0;
    DownloaderModel* model = DownloaderModel::instance();
    m_gameFolder = model->installDir();
    m_gameRequests = model->packageRequests();
    m_gameWorker.start(new MemberFuncRunable<CMainFrame>(this, &CMainFrame::_threadDownloadApk));
}

void CMainFrame::stopGameWorker() {
    LOG_TAG("CMainFrame::stopGameWorker");
    // The transfer ends when its handles close; waits end on the worker's stop event. A libcurl
    // fall-back cannot be interrupted and ends with the bounded wait.
    m_gameWorker.requestStop();
    m_gameDownloader.stop();
    if (m_gameWorker.thread && ::WaitForSingleObject(m_gameWorker.thread.get(), kGameWorkerStopMs) == WAIT_TIMEOUT)
        writeLog(kLogTag, __LINE__, L"game worker still running after %u ms: ended",
                 static_cast<unsigned>(kGameWorkerStopMs));
    m_gameWorker.stop(0);
}

bool CMainFrame::postToWindow(std::function<void()> step) {
    if (m_gameWorker.isStopRequested()) return false;
    return UiDispatcher::instance()->post(ownerKey(), std::move(step));
}

void CMainFrame::_threadDownloadApk() {
    LOG_TAG("CMainFrame::_threadDownloadApk");
    const std::wstring& folder = m_gameFolder;  // copies of the UI thread's, unchanged while this runs
    const std::vector<PackageRequest>& requests = m_gameRequests;

    for (const PackageRequest& request : requests) {
        if (!postToWindow([this] { countRequest(); })) return;
        downloadGame(request, install::gameFiles(folder, request));
    }

    if (!postToWindow([this] { startApkInstallAnimation(); })) return;
    if (HANDLE stop = m_gameWorker.stopEventHandle()) ::WaitForSingleObject(stop, kAnimationHeadStartMs);
    if (m_gameWorker.isStopRequested()) return;

    std::wstring lastPackage;
    {
        const utility::ScopedComInit com;  // the shell-link objects need COM on this thread
        for (const PackageRequest& request : requests) {
            if (m_gameWorker.isStopRequested()) return;
            const install::GameFiles files = install::gameFiles(folder, request);
            if (!files.iconFile.empty() && utility::ufile::pathExists(files.iconFile)) {
                writeLog(kLogTag, __LINE__, L"create short cut %s",
                         request.displayName.c_str());
                helper::disk::createShortcut(files.shortcutName, files.iconFile, folder, folder + L"\\zqplayer.exe",
                                             install::playerGameParameters(request.packageName));
            }
            installIntoEmulator(folder, files.packageFile);
            lastPackage = request.packageName;
        }
    }
    postToWindow([this, lastPackage] { finishGameInstall(lastPackage); });
}

void CMainFrame::downloadGame(const PackageRequest& request, const install::GameFiles& files) {
    // A step of the game worker, logged under the worker body's name like the rest of its run.
    static constexpr const char kLogTag[] = "CMainFrame::_threadDownloadApk";
    if (m_gameWorker.isStopRequested()) return;
    if (utility::ufile::pathExists(files.tempFile)) utility::ufile::removeFile(files.tempFile);
    bool placed = false;
    if (m_gameDownloader.download(request.apkUrl, files.tempFile, this)) {
        placed = utility::ufile::moveFile(files.tempFile, files.packageFile, kMoveReplacing);
    } else if (!m_gameWorker.isStopRequested()) {
        writeLog(kLogTag, __LINE__, L"download by net failed, by curl: %s",
                 request.apkUrl.c_str());
        auto percent = [this](int value) { postToWindow([this, value] { setApkBar(value); }); };
        if (KVCurlDownloader::downloadFile(files.tempFile, utility::toAnsi(request.apkUrl), percent))
            placed = utility::ufile::moveFile(files.tempFile, files.packageFile, kMoveReplacing);
    }
    writeLog(kLogTag, __LINE__, L"download %s %s", files.packageFile.c_str(),
             placed ? L"done" : L"failed");
    // A transfer that failed on both paths leaves nothing half-written behind.
    if (!placed && utility::ufile::pathExists(files.tempFile)) utility::ufile::removeFile(files.tempFile);
}

void CMainFrame::installIntoEmulator(const std::wstring& folder, const std::wstring& packageFile) {
    // A step of the game worker, logged under the worker body's name like the rest of its run.
    static constexpr const char kLogTag[] = "CMainFrame::_threadDownloadApk";
    // The console tool's outcome is not examined: a package that did not install, or an install
    // still running when the wait ends, does not stop the run. The wait also ends on a stop.
    utility::UniqueHandle console =
        utility::process::create(folder + L"\\zqconsole.exe", install::consoleParameters(packageFile), false);
    if (!console) return;
    HANDLE waits[] = {console.get(), m_gameWorker.stopEventHandle()};
    const DWORD count = waits[1] ? 2 : 1;
    const DWORD waited = ::WaitForMultipleObjects(count, waits, FALSE, install::kConsoleWaitMs);
    if (waited == WAIT_TIMEOUT)
        writeLog(kLogTag, __LINE__, L"console tool still running after %u ms",
                 static_cast<unsigned>(install::kConsoleWaitMs));
    else if (waited == WAIT_OBJECT_0 + 1)
        writeLog(kLogTag, __LINE__, L"the window ended while the console tool runs");
}

void CMainFrame::countRequest() {
    ++m_currentRequestNumber;
}

void CMainFrame::setApkBar(int value) {
    if (m_controls.apkBar) m_controls.apkBar->setValue(value);
    repaint();
}

void CMainFrame::startApkInstallAnimation() {
    LOG_TAG("CMainFrame::startApkInstallAnimation");
    setControlText(m_controls.apkLabel, textOf("Label_installingapp_waiting") + L" " + m_displayName);
    m_apkInstallTimerId = ::SetTimer(m_hwnd, kApkInstallTimer, kApkInstallElapseMs, nullptr);
    if (m_apkInstallTimerId == 0)
        writeLog(kLogTag, __LINE__, L"SetTimer failed %d",
                 static_cast<int>(::GetLastError()));
    repaint();
}

void CMainFrame::onApkInstallTimer() {
    const int old = g_apkInstallAnimation;
    g_apkInstallAnimation = old + 1;
    if (old < 2) {
        g_apkInstallAnimation = 3;
    } else if (g_apkInstallAnimation > 97) {
        g_apkInstallAnimation = 98;
        if (m_apkInstallTimerId != 0) ::KillTimer(m_hwnd, m_apkInstallTimerId);
        m_apkInstallTimerId = 0;
    }
    setApkBar(g_apkInstallAnimation);
}

void CMainFrame::finishGameInstall(const std::wstring& package) {
    const std::wstring folder = DownloaderModel::instance()->installDir();
    utility::process::shell(folder + L"\\zqplayer.exe", install::playerGameParameters(package), true, false);
    showWindow(false);
    ::PostQuitMessage(0);
}
