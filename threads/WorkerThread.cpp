/*
 * Runs a slot's body on a _beginthreadex thread; the slot, not the thread, owns the body, and stop
 * waits for or terminates the thread before releasing it, since the body may still be executing. A
 * thread whose body returned keeps its handle until stop, so start refuses the slot until then.
 */
#include "threads/WorkerThread.h"

#include <process.h>

#include "threads/ShutdownWatchdog.h"
#include "utility/log/Log.h"

namespace {
unsigned __stdcall workerProc(void* body) {
    static_cast<Runable*>(body)->run();
    return 0;
}
}  // namespace

bool WorkerThread::start(Runable* newBody) {
    LOG_TAG("WorkerThread::start");
    if (thread) return false;
    Runable::release(body);  // left by an earlier start whose thread never came up
    stopRequested = false;
    // Created before the thread starts, so the body can fetch stopEventHandle as soon as it runs.
    stopEvent.reset(::CreateEventW(nullptr, FALSE, FALSE, nullptr));
    body = newBody;
    uintptr_t h = ::_beginthreadex(nullptr, 0, &workerProc, body, 0, nullptr);
    // On failure thread stays empty and true is still returned; the body stays in the slot until
    // the next start or stop releases it.
    if (!h) writeLog(kLogTag, __LINE__, L"_beginthreadex failed! errno = %d", errno);
    thread.reset(reinterpret_cast<HANDLE>(h));
    return true;
}

void WorkerThread::requestStop() {
    stopRequested = true;
    if (stopEvent) ::SetEvent(stopEvent.get());
}

bool WorkerThread::running() const {
    return thread && ::WaitForSingleObject(thread.get(), 0) == WAIT_TIMEOUT;
}

void WorkerThread::stop(DWORD timeoutMs) {
    if (thread) {
        if (::WaitForSingleObject(thread.get(), timeoutMs) == WAIT_TIMEOUT) {
            // Arm first: the terminated thread may hold a lock the rest of shutdown needs.
            ShutdownWatchdog::arm();
            ::TerminateThread(thread.get(), static_cast<DWORD>(-1));
            ::WaitForSingleObject(thread.get(), 1000);
        }
        thread.reset();
    }
    Runable::release(body);
    body = nullptr;
    stopEvent.reset();
}
