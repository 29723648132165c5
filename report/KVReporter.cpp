#include "report/KVReporter.h"

#include <time.h>

#include <chrono>

#include "net/KVCurlDownloader.h"
#include "report/DeviceId.h"
#include "report/WireFormat.h"
#include "utility/log/Log.h"
#include "utility/text/Utf.h"

namespace {
// A caller never waits longer than this for the queue; the worker holds it only to build a batch.
constexpr auto kQueueLockWait = std::chrono::milliseconds(1000);
}  // namespace

KVReporter& KVReporter::instance() {
    static KVReporter reporter;
    return reporter;
}

KVReporter::KVReporter(DWORD passIntervalMs) : passIntervalMs_(passIntervalMs) {}

KVReporter::~KVReporter() { worker_.stop(0); }

void KVReporter::report(const wchar_t* name, PropertyFiller filler) {
    LOG_TAG("KVReporter::report");
    ReportEvent event;
    event.name = name ? name : L"";
    event.time = static_cast<uint64_t>(::_time64(nullptr)) * 1000;
    event.filler = std::move(filler);
    std::unique_lock<std::timed_mutex> lock(lock_, kQueueLockWait);
    if (!lock.owns_lock()) {
        writeLog(kLogTag, __LINE__, L"event %s dropped: queue lock not free after %d ms", event.name.c_str(),
                 static_cast<int>(kQueueLockWait.count()));
        return;
    }
    queue_.push_back(std::move(event));
}

void KVReporter::setCollectionHost(const std::wstring& host) {
    std::lock_guard<std::mutex> lock(hostLock_);
    collectionHost_ = host;
}

void KVReporter::init(const std::wstring& openid, const std::wstring& deviceId, const std::wstring& language) {
    openid_ = openid;
    deviceId_ = deviceId;
    language_ = language;
    wakeEvent_.reset(::CreateEventW(nullptr, FALSE, FALSE, nullptr));
    worker_.start(new MemberFuncRunable<KVReporter>(this, &KVReporter::_threadReport));
}

void KVReporter::stop() {
    stop_ = true;
    if (wakeEvent_) ::SetEvent(wakeEvent_.get());
    worker_.stop(kStopWaitMs);
}

void KVReporter::_threadReport() {
    LOG_TAG("KVReporter::_threadReport");
    // Stop is tested after each pass only: a stop that comes before the first pass still gets
    // its last pass (the wake event is set then, so it runs at once).
    do {
        writeLog(kLogTag, __LINE__, L"waitfor event");
        ::WaitForSingleObject(wakeEvent_.get(), passIntervalMs_);
        writeLog(kLogTag, __LINE__, L"event comming");
        const Batch batch = _takeQueued();
        if (batch.body.size() < 6) {
            writeLog(kLogTag, __LINE__, L"no body");
            continue;
        }
        const uint64_t timestamp =
            report::requestTimestamp(static_cast<uint64_t>(::_time64(nullptr)), ::GetTickCount());
        const std::string signature = report::signature(timestamp, batch.count);
        if (signature.size() != 8) {
            writeLog(kLogTag, __LINE__, L"md5 calc error!!");
            continue;
        }
        writeLog(kLogTag, __LINE__, L"post report quest");
        std::string response;
        KVCurlDownloader::postUtf8Request(report::collectionUrl(batch.host), batch.body,
                                          report::collectionHeaders(timestamp, signature), response);
        writeLog(kLogTag, __LINE__, L"report ret:%s", utility::fromUtf8(response).c_str());
    } while (!stop_);
}

KVReporter::Batch KVReporter::_takeQueued() {
    Batch batch;
    // The host before the batch: whoever sees the queue taken knows where this batch goes.
    {
        std::lock_guard<std::mutex> lock(hostLock_);
        batch.host = collectionHost_;
    }
    // Fillers and event ids are made with the queue locked: fillers only add properties.
    std::lock_guard<std::timed_mutex> lock(lock_);
    batch.count = static_cast<int>(queue_.size());
    batch.body = report::collectionBody(queue_, {openid_, deviceId_, language_}, &report::makeEventId);
    queue_.clear();
    return batch;
}
