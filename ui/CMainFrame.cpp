#include "ui/CMainFrame.h"

#include "model/DownloaderModel.h"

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
