#pragma once
// The installer model: one process-wide instance, created on first use on the UI thread and
// destroyed at shutdown (by the main window's destruction, and once more by DownloadImpl).
#include <windows.h>

#include "utility/handle/UniqueHandle.h"

// Name of the single-instance mutex and window class of the window-message endpoint.
constexpr const wchar_t* kSingleInstanceKey = L"{2266E930-7040-4A6B-B7C8-E44663785cdd}";
// Posted by a second instance to the first's endpoint: bring the main window to the front.
constexpr UINT kBringToFrontMessage = 11123;

class DownloaderModel {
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

    // The owner key of the model's UI-thread posts.
    const void* postOwner() const { return &instanceMutex_; }

private:
    DownloaderModel() = default;
    DownloaderModel(const DownloaderModel&) = delete;
    DownloaderModel& operator=(const DownloaderModel&) = delete;

    utility::UniqueHandle instanceMutex_;
};
