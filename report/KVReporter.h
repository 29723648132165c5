#pragma once
// The collection-event reporter: a process-wide queue of named events, emptied by its own
// worker into one signed upload per pass (every 20 seconds, and once more at stop).
#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "report/ReportEvent.h"
#include "threads/WorkerThread.h"
#include "utility/handle/UniqueHandle.h"

class KVReporter {
public:
    static constexpr DWORD kPassIntervalMs = 20000;
    static constexpr DWORD kStopWaitMs = 3000;

    // The process's reporter (static storage: constructed before start-up, destroyed at exit).
    static KVReporter& instance();

    explicit KVReporter(DWORD passIntervalMs = kPassIntervalMs);
    ~KVReporter();
    KVReporter(const KVReporter&) = delete;
    KVReporter& operator=(const KVReporter&) = delete;

    // Any thread, any time (also before init): queues the event. Waits for the queue lock a
    // bounded time only; an event that cannot get it is dropped with a run-log line.
    void report(const wchar_t* name, PropertyFiller filler = PropertyFiller());
    // The "host[:port]" of the collection endpoint; model set-up gives it before init.
    void setCollectionHost(const std::wstring& host);
    // UI thread, once: keeps the identity and starts the worker.
    void init(const std::wstring& openid, const std::wstring& deviceId, const std::wstring& language);
    // UI thread, once at teardown: one last pass sends what is queued, within 3000 ms.
    void stop();

private:
    friend struct KVReporterTestAccess;

    // One upload of the whole queue: its body, its number of events and where it goes.
    struct Batch {
        std::wstring host;
        std::string body;
        int count = 0;
    };

    // Each pass sends the whole queue in one upload.
    void _threadReport();
    // Empties the queue into one upload's batch.
    Batch _takeQueued();

    const DWORD passIntervalMs_;
    std::timed_mutex lock_;
    std::vector<ReportEvent> queue_;
    WorkerThread worker_;
    utility::UniqueHandle wakeEvent_;
    std::wstring openid_, deviceId_, language_;
    std::mutex hostLock_;
    std::wstring collectionHost_;
    std::atomic<bool> stop_{false};
};
