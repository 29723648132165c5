#include "model/DownloaderModel.h"

#include "threads/UiDispatcher.h"
#include "utility/ipc/WindowIPC.h"
#include "utility/log/Log.h"
#include "utility/system/SystemInfo.h"

namespace {
DownloaderModel* g_model = nullptr;
}

DownloaderModel* DownloaderModel::instance() {
    if (!g_model) g_model = new DownloaderModel();
    return g_model;
}

void DownloaderModel::destroyInstance() {
    delete g_model;
    g_model = nullptr;
}

bool DownloaderModel::popupExistPwnd() {
    LOG_TAG("DownloaderModel::popupExistPwnd");
    // The mutex is never owned or waited on: only its existence is tested.
    instanceMutex_ = utility::createNamedMutex(kSingleInstanceKey, false, true);
    if (instanceMutex_) {
        writeLog(kLogTag, __LINE__, L"wnd not exist");
        return false;
    }
    utility::WindowIPC ipc;
    if (ipc.open(kSingleInstanceKey, L"")) ipc.post(kBringToFrontMessage, 0, 0);
    writeLog(kLogTag, __LINE__, L"wnd exist");
    return true;
}

DownloaderModel::~DownloaderModel() {
    uninit();
}

void DownloaderModel::uninit() {
    playerUrlTimer_.kill();
    // Before the bounded waits for the workers: a second start from now on is a first instance
    // (its request to come to the front would reach a window that is going away).
    instanceMutex_.reset();
    _stopDownload();
    measurement_.disable();
    if (UiDispatcher* dispatcher = UiDispatcher::instance()) dispatcher->cancel(postOwner());
}
