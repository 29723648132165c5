/*
 * Posts measurement events through KVCurlDownloader, either on the calling thread or through a
 * detached worker that is started on demand and drains a bounded queue. All mutable data lives in
 * a State held by shared_ptr, which the worker holds too, so the worker can outlive the client.
 * mutex guards the queue and the stop and workerRunning flags, and identityMutex guards the
 * endpoint and the cached client id.
 */
#include "report/MeasurementClient.h"

#include <windows.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "net/KVCurlDownloader.h"
#include "report/DeviceId.h"
#include "report/WireFormat.h"

namespace {
// How long destruction waits for a running post before leaving it to finish alone.
constexpr auto kStopWait = std::chrono::milliseconds(1000);
}  // namespace

struct MeasurementClient::State {
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable ended;
    std::deque<std::pair<std::wstring, std::wstring>> queue;
    bool stop = false;
    bool workerRunning = false;
    std::atomic<bool> busy{false};
    std::atomic<bool> disabled{false};

    std::mutex identityMutex;
    std::wstring clientId, host, measurementId, apiSecret;

    // Recomputed on each call while the result is empty, so a machine whose adapters gave no id is
    // asked again later.
    std::wstring ensureClientId() {
        std::lock_guard<std::mutex> lock(identityMutex);
        if (clientId.empty()) clientId = report::computeDeviceId();
        return clientId;
    }

    // ensureClientId runs before identityMutex is taken here, because it locks that same
    // non-recursive mutex itself.
    void post(const std::wstring& name, const std::wstring& label) {
        std::wstring id = ensureClientId();
        std::string url, body;
        {
            std::lock_guard<std::mutex> lock(identityMutex);
            url = report::measurementUrl(host, measurementId, apiSecret);
        }
        body = report::measurementBody(id, name, label);
        std::string response;
        KVCurlDownloader::postUtf8Request(url, body, {}, response);
    }

    static void run(std::shared_ptr<State> self) {
        for (;;) {
            // Done outside the queue mutex, so callers of report are not held up by the adapter
            // query.
            self->ensureClientId();
            std::unique_lock<std::mutex> lock(self->mutex);
            self->wake.wait(lock, [&] { return !self->queue.empty() || self->stop; });
            // Stop wins over a non-empty queue: events still queued at destruction are dropped.
            if (self->stop) break;
            auto task = std::move(self->queue.front());
            self->queue.pop_front();
            // Unlocked for the post, so report can keep queueing and the destructor can set stop
            // meanwhile.
            lock.unlock();
            self->busy = true;
            self->post(task.first, task.second);
            self->busy = false;
        }
        std::lock_guard<std::mutex> lock(self->mutex);
        // Cleared under mutex and then signalled; this is what the destructor's wait_for observes.
        self->workerRunning = false;
        self->ended.notify_all();
    }
};

MeasurementClient::MeasurementClient() : state_(std::make_shared<State>()) {}

MeasurementClient::~MeasurementClient() {
    std::unique_lock<std::mutex> lock(state_->mutex);
    state_->stop = true;
    state_->wake.notify_all();
    // Waits at most kStopWait (1000 ms); a worker still inside post then keeps State alive through
    // its own shared_ptr.
    state_->ended.wait_for(lock, kStopWait, [&] { return !state_->workerRunning; });
}

void MeasurementClient::setEndpoint(const std::wstring& host, const std::wstring& measurementId,
                                    const std::wstring& apiSecret) {
    std::lock_guard<std::mutex> lock(state_->identityMutex);
    state_->host = host;
    state_->measurementId = measurementId;
    state_->apiSecret = apiSecret;
}

std::wstring MeasurementClient::clientId() { return state_->ensureClientId(); }

void MeasurementClient::report(const std::wstring& name, const std::wstring& label) {
    if (state_->disabled) return;
    std::lock_guard<std::mutex> lock(state_->mutex);
    // With 100 events queued (kMaxPending) or a stop in progress, the new event is dropped without
    // notice.
    if (state_->queue.size() >= kMaxPending || state_->stop) return;
    state_->queue.emplace_back(name, label);
    state_->wake.notify_one();
    if (!state_->workerRunning) {
        // Set under the lock before the thread starts, so concurrent first reports start only one
        // worker.
        state_->workerRunning = true;
        std::thread(&State::run, state_).detach();
    }
}

void MeasurementClient::reportNow(const std::wstring& name, const std::wstring& label) {
    if (state_->disabled) return;
    // Blocks the caller for the whole POST and bypasses the queue, its limit and the stop flag.
    state_->post(name, label);
}

void MeasurementClient::disable() { state_->disabled = true; }

size_t MeasurementClient::pending() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->queue.size();
}
