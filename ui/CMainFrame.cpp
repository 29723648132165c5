#include "ui/CMainFrame.h"

#include "model/DownloaderModel.h"
#include "model/LanguageTable.h"
#include "report/KVReporter.h"
#include "ui/DownloaderBox.h"
#include "ui/msg/MessageBox.h"
#include "utility/system/SystemInfo.h"

SK_BEGIN_MSG_MAP(CMainFrame, SkinKit::WindowImplBase)
SK_ON_NOTIFY(L"click", L"closebtn", CMainFrame::onCloseClick)
SK_END_MSG_MAP()

void CMainFrame::onCloseClick(SkinKit::NotifyMsg&) {
    if (m_downloadStartTick == 0 || m_percent >= 100) {
        showExitBox(hwnd(), m_percent);
        return;
    }
    msg::ButtonSpec closeButton{textOf("download_close"), [this] { leaveDuringDownload(); }, false};
    msg::ButtonSpec browserButton{textOf("downloadBybrowser"),
                                  [this] {
                                      utility::openUrl(DownloaderModel::instance()->playerUrl());
                                      leaveDuringDownload();
                                  },
                                  true};
    msg::showNoticeBox2(hwnd(), closeButton, browserButton, textOf("MSGBox_noice"), textOf("download_slowtip"));
}

void CMainFrame::leaveDuringDownload() {
    KVReporter::instance().report(L"cancel_download");
    showWindow(false);
    close(1);
    ::PostQuitMessage(0);
}

LRESULT CMainFrame::onDestroy(UINT, WPARAM, LPARAM, BOOL& handled) {
    // The window's end is the run's end: shut the model down and leave the message loop.
    DownloaderModel::instance()->uninit();
    DownloaderModel::destroyInstance();
    ::PostQuitMessage(0);
    handled = FALSE;
    return 0;
}

void CMainFrame::onFinalMessage(HWND hwnd) {
    WindowImplBase::onFinalMessage(hwnd);
    if (onEnded) onEnded();
    delete this;
}
