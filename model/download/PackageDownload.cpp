// The emulator package download: the URL worker and its timer, the two WinINet attempts into a
// temporary file, the libcurl fall-back, progress to the window and the outcome's events.
#include <windows.h>

#include "model/ConfigImp.h"
#include "model/DownloaderModel.h"
#include "model/download/DownloadMath.h"
#include "net/KVCurlDownloader.h"
#include "report/KVReporter.h"
#include "threads/Runable.h"
#include "utility/file/FileOps.h"
#include "utility/log/Log.h"
#include "utility/text/Ansi.h"

namespace {

// Ticks of the player URL timer in this process; never reset.
int g_playerUrlTicks = 0;

}  // namespace

void DownloaderModel::_startUrlWorker() {
    urlWorker_.start(new MemberFuncRunable<DownloaderModel>(this, &DownloaderModel::_threadGetPlayerUrl));
}

void DownloaderModel::_threadGetPlayerUrl() {
    std::wstring url = ConfigImp::instance().getFixedPlayerUrl();
    std::lock_guard<std::mutex> hold(playerUrlLock_);
    playerUrl_ = url;
}

std::wstring DownloaderModel::playerUrl() const {
    std::lock_guard<std::mutex> hold(playerUrlLock_);
    return playerUrl_;
}

void DownloaderModel::startDownloadPlayer() {
    LOG_TAG("DownloaderModel::startDownloadPlayer");
    if (!playerUrl().empty()) {
        if (downloadWorker_.thread) return;  // one download per process
        downloadFolder_ = installDir_;
        downloadWorker_.start(new MemberFuncRunable<DownloaderModel>(this, &DownloaderModel::_threadDownloadPlayer));
        return;
    }
    writeLog(kLogTag, __LINE__, L"start downloader. bug getting player url");
    if (!playerUrlTimer_.running()) playerUrlTimer_.start(1000, [this] { _onPlayerUrlTimer(); });
}

void DownloaderModel::_onPlayerUrlTimer() {
    ++g_playerUrlTicks;
    if (g_playerUrlTicks < 4 && playerUrl().empty()) return;
    // The URL worker sets the URL at once; from the fourth tick on it is waited for.
    urlWorker_.stop(INFINITE);
    if (playerUrl().empty()) {
        {
            std::lock_guard<std::mutex> hold(playerUrlLock_);
            playerUrl_ = ConfigImp::instance().getPlayerUrl();
        }
        report(L"download_defaultUrl", openId_);
    }
    startDownloadPlayer();
    playerUrlTimer_.kill();
}

void DownloaderModel::_threadDownloadPlayer() {
    LOG_TAG("DownloaderModel::_threadDownloadPlayer");
    writeLog(kLogTag, __LINE__, L"download player");
    const std::wstring folder = downloadFolder_;
    if (!utility::ufile::pathExists(folder)) utility::ufile::makeDir(folder);
    lastProgressTick_ = 0;
    const std::wstring path = ConfigImp::instance().getInstallerPath(folder);
    downloadStartTick_ = ::GetTickCount();

    bool ok = _downloadByNet(path);
    if (!ok) {
        writeLog(kLogTag, __LINE__, L"download by kvcurl");
        const void* owner = postOwner();
        // libcurl takes its URL in the system's ANSI code page.
        ok = KVCurlDownloader::downloadFile(path, utility::toAnsi(playerUrl()), [this, owner](int percent) {
            UiDispatcher::instance()->post(owner, [this, percent] {
                if (onCurlProgress) onCurlProgress(percent);
            });
        });
        // An error status fails the transfer; a file answered with 200 must still be package-sized.
        int64_t size = 0;
        if (ok) ok = utility::ufile::fileSize(path, size) && size >= download::kMinimumCurlPackage;
    }
    const uint32_t endTick = ::GetTickCount();

    if (ok) {
        UiDispatcher::instance()->post(postOwner(), [this] {
            if (onDownloadSuccess) onDownloadSuccess();
        });
        KVReporter::instance().report(L"download_success");
        const int duration = static_cast<int>(::GetTickCount() - downloadStartTick_.load());
        KVReporter::instance().report(L"download_duration", [duration](rapidjson::Value& properties,
                                                            rapidjson::Document::AllocatorType& allocator) {
            properties.AddMember("duration", duration, allocator);
        });
    } else {
        UiDispatcher::instance()->post(postOwner(), [this] {
            if (onDownloadFail) onDownloadFail();
        });
        KVReporter::instance().report(L"download_fail");
    }
    writeLog(kLogTag, __LINE__, L"download finished, success = %d, elapse = %d",
             ok ? 1 : 0, download::roundedElapsedSeconds(downloadStartTick_.load(), endTick));
}

bool DownloaderModel::_downloadByNet(const std::wstring& path) {
    LOG_TAG("DownloaderModel::_downloadByNet");
    lastProgressTick_ = 0;
    const std::wstring url = playerUrl();
    writeLog(kLogTag, __LINE__, L"start download player playerurl is %s", url.c_str());
    const std::wstring tmp = path + L".tmp";
    utility::ufile::removeFile(tmp);

    bool ok = httpDownloader_.download(url, tmp, this);
    if (!ok) {
        // The second attempt is a whole new transfer that truncates the temporary file.
        httpDownloader_.stop();
        ok = httpDownloader_.download(url, tmp, this);
    }
    // A package that cannot be moved into place is no package: the installation would find
    // none, so this path has failed and libcurl gets its turn.
    if (ok && !utility::ufile::moveFile(tmp, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) ok = false;
    if (!ok) {
        writeLog(kLogTag, __LINE__, L"download file error file = %s", path.c_str());
        return false;
    }
    writeLog(kLogTag, __LINE__, L"download file success file = %s", path.c_str());
    return true;
}

bool DownloaderModel::onDownloadProgress(const char*, int, int64_t received, int64_t total) {
    const uint32_t now = ::GetTickCount();
    if (!download::progressDue(now, lastProgressTick_)) return true;
    lastProgressTick_ = now;
    const int64_t shown = download::shownTotal(received, total);
    UiDispatcher::instance()->post(postOwner(), [this, received, shown] {
        const int percent = download::progressPercent(received, shown);
        if (onProgress) onProgress(percent, static_cast<int>(received), static_cast<int>(shown));
    });
    return true;
}

void DownloaderModel::_stopDownload() {
    playerUrlTimer_.kill();
    urlWorker_.stop(1000);
    downloadWorker_.stop(1000);
    httpDownloader_.stop();
}
