// Page 2's progress of the emulator's download and installation, the game page's download
// progress, the choices when the download fails or the user closes the window, and the end of
// the installation.
#include "ui/CMainFrame.h"

#include "model/ConfigImp.h"
#include "model/DownloaderModel.h"
#include "model/LanguageTable.h"
#include "model/download/DownloadMath.h"
#include "model/install/Installation.h"
#include "report/KVReporter.h"
#include "skinkit/controls/CLabelUI.h"
#include "skinkit/controls/CProgressUI.h"
#include "ui/DownloaderBox.h"
#include "ui/ProgressTexts.h"
#include "ui/msg/MessageBox.h"
#include "utility/log/Log.h"
#include "utility/system/SystemInfo.h"

void CMainFrame::onProgress(int percent, int received, int total) {
    // Nothing is drawn until bytes have arrived and the total is known.
    if (received == 0 || total == 0) return;
    const progress::PackageProgressView view = progress::packageProgressView(
        percent, received, total, textOf("Label_downloading"), ConfigImp::instance().region() == L"ar");
    if (m_controls.downloadBytesLabel) m_controls.downloadBytesLabel->setText(view.bytesText);
    if (m_controls.loadingLabel) m_controls.loadingLabel->setText(view.percentText);
    if (m_controls.installBar) m_controls.installBar->setValue(view.bar);
    // m_percent stays at least 1 once bytes arrive. Only onDownloadSuccess sets 100, which
    // onCloseClick treats as finished.
    m_percent = percent < 1 ? 1 : percent;
    repaint();
}

void CMainFrame::onCurlProgress(int percent) {
    // The bar never shows less than 3.
    if (m_controls.installBar) m_controls.installBar->setValue(percent < 3 ? 3 : percent);
    repaint();
}

void CMainFrame::onDownloadSuccess() {
    if (m_controls.loadingLabel) m_controls.loadingLabel->setText(textOf("Label_installing_waiting"));
    if (m_controls.downloadBytesLabel) m_controls.downloadBytesLabel->setVisible(false);
    // Any earlier animation timer is stopped before the new one starts, so only one steps the bar.
    m_installProgressTimer.kill();
    m_percent = 100;
    DownloaderModel::instance()->startInstallation();
    m_installProgressTimer.start(kInstallProgressElapseMs, [this] { stepInstallProgress(); });
    m_installProgressCounter = 0;
    repaint();
}

void CMainFrame::stepInstallProgress() {
    // Each tick shows 64, 66 … 98, then stays at 100 (see installProgressStep).
    const int bar = progress::installProgressStep(m_installProgressCounter);
    if (m_controls.installBar) m_controls.installBar->setValue(bar);
    repaint();
}

void CMainFrame::onDownloadFail() {
    // "Yes" opens the player page in the browser; "No" only closes the notice.
    msg::ButtonSpec browser{textOf("Yes"), [] { utility::openUrl(DownloaderModel::instance()->playerUrl()); }, true};
    msg::ButtonSpec no{textOf("No"), nullptr, false};
    msg::showNoticeBox2(m_hwnd, browser, no, textOf("MSGBox_noice"), textOf("download_error_tip2"));
}

void CMainFrame::onInstallFinished(bool ok) {
    m_installProgressTimer.kill();
    // The animation stops; the bar is set to full only on success. Pending package requests take
    // over and return early. Otherwise the player starts, then after a 3 s wait the game runs and
    // the message loop is told to quit.
    if (ok && m_controls.installBar) m_controls.installBar->setValue(100);
    repaint();
    const std::vector<PackageRequest> requests = DownloaderModel::instance()->packageRequests();
    if (!requests.empty()) {
        startRequestedGames(requests);
        return;
    }
    startPlayerWithPackage();
    ::Sleep(3000);
    DownloaderModel::instance()->runGame();
    ::PostQuitMessage(0);
}

void CMainFrame::onCloseClick(SkinKit::NotifyMsg&) {
    // The ordinary leave box appears before a download starts (tick 0) or once m_percent has
    // reached 100. During a download, the box offers leaving or the browser page, and both paths
    // leave through leaveDuringDownload.
    if (m_downloadStartTick == 0 || m_percent >= 100) {
        showExitBox(m_hwnd, m_percent);
        return;
    }
    msg::ButtonSpec closeButton{textOf("download_close"), [this] { leaveDuringDownload(); }, false};
    msg::ButtonSpec browserButton{textOf("downloadBybrowser"),
                                  [this] {
                                      utility::openUrl(DownloaderModel::instance()->playerUrl());
                                      leaveDuringDownload();
                                  },
                                  true};
    msg::showNoticeBox2(m_hwnd, closeButton, browserButton, textOf("MSGBox_noice"), textOf("download_slowtip"));
}

void CMainFrame::leaveDuringDownload() {
    // The cancel is reported before the window hides and closes; the quit message then ends the
    // loop.
    KVReporter::instance().report(L"cancel_download");
    showWindow(false);
    close(1);
    ::PostQuitMessage(0);
}

bool CMainFrame::onDownloadProgress(const char*, int, int64_t received, int64_t total) {
    // The downloader forgets a stop that came before its transfer began; the window's does not.
    if (m_gameWorker.isStopRequested()) return false;
    const uint32_t now = ::GetTickCount();
    // Updates are throttled by progressDue against m_lastGameProgressTick, but the last chunk
    // (received equal to total) always passes, so the end is shown. The drawing is posted to the
    // UI dispatcher rather than done here.
    if (!download::progressDue(now, m_lastGameProgressTick) && received < total) return true;
    m_lastGameProgressTick = now;
    UiDispatcher::instance()->post(ownerKey(), [this, received, total] { showApkProgress(received, total); });
    return true;
}

void CMainFrame::showApkProgress(int64_t received, int64_t total) {
    // The request count decides whether the "(n/m)" counter appears: only for two or more.
    const int count = static_cast<int>(DownloaderModel::instance()->packageRequests().size());
    const progress::GameProgressView view = progress::gameProgressView(
        received, total, textOf("progress_downloading_label2"), m_displayName, m_currentRequestNumber, count);
    if (m_controls.apkLabel) m_controls.apkLabel->setText(view.text);
    if (m_controls.apkBar) m_controls.apkBar->setValue(view.bar);
    repaint();
}
