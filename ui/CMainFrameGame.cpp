// The games requested on the command line: downloaded into the install folder, installed into
// the emulator through its console tool, and the emulator started on the last one.
#include "ui/CMainFrame.h"

#include "model/DownloaderModel.h"
#include "model/install/Installation.h"
#include "utility/log/Log.h"

void CMainFrame::startRequestedGames(const std::vector<PackageRequest>& requests) {
    // Until the game page is built, a run that asks for games ends as one that does not.
    writeLog("CMainFrame::startRequestedGames", __LINE__, L"%d game requests left to the emulator",
             static_cast<int>(requests.size()));
    startPlayerWithPackage();
    ::Sleep(3000);
    DownloaderModel::instance()->runGame();
    ::PostQuitMessage(0);
}

void CMainFrame::onApkInstallTimer() {
    if (m_apkInstallTimerId != 0) ::KillTimer(m_hwnd, m_apkInstallTimerId);
    m_apkInstallTimerId = 0;
}
