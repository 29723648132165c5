#pragma once
// One worker slot: runs one body on one thread and stops it with a bounded wait. Started,
// asked to stop and stopped by its owner on the UI thread; never copied.
#include <windows.h>

#include <atomic>

#include "threads/Runable.h"
#include "utility/handle/UniqueHandle.h"

struct WorkerThread {
    WorkerThread() = default;
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    ~WorkerThread() { stop(0); }

    // Starts body on a new thread and takes it. False (body not taken) if a thread exists.
    bool start(Runable* body);
    // Asks the body to return: sets the flag and signals the stop event.
    void requestStop();
    bool isStopRequested() const { return stopRequested.load(); }
    // The body may sleep on this (auto-reset) event until a stop is requested.
    HANDLE stopEventHandle() const { return stopEvent.get(); }
    // Waits up to timeoutMs for the thread; a thread still running then is terminated (exit
    // code -1) and the shutdown watchdog is armed. Releases the body. The slot can start again.
    void stop(DWORD timeoutMs);
    bool running() const;

    Runable* body = nullptr;
    utility::UniqueHandle thread;
    utility::UniqueHandle stopEvent;
    std::atomic<bool> stopRequested{false};
};
