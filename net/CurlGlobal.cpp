/*
 * Counts libcurl transfers admitted while the library is initialised, so curl_global_cleanup runs
 * only when none is running. A Transfer made after a cleanup is not counted.
 */
#include "net/CurlGlobal.h"

#include <curl/curl.h>

#include <mutex>

#include "utility/log/Log.h"

namespace CurlGlobal {
namespace {

struct State {
    std::mutex mutex;
    size_t running = 0;
    bool released = false;
};

// Never destroyed: a detached transfer may end after the process's static objects.
State& state() {
    static State* s = new State();
    return *s;
}

}  // namespace

bool init() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // init() ignores the running count. A successful init after a cleanup clears released, so new
    // Transfers are counted again.
    if (::curl_global_init(CURL_GLOBAL_ALL) != CURLE_OK) return false;
    s.released = false;
    return true;
}

bool cleanupWhenIdle() {
    LOG_TAG("CurlGlobal::cleanupWhenIdle");
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Any admitted Transfer still alive blocks the cleanup; the caller gets false and may try
    // again later.
    if (s.running != 0) {
        writeLog(kLogTag, __LINE__, L"curl_global_cleanup skipped: %d transfers still running",
                 static_cast<int>(s.running));
        return false;
    }
    ::curl_global_cleanup();
    s.released = true;
    return true;
}

size_t runningTransfers() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.running;
}

Transfer::Transfer() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // After a cleanup, a new Transfer leaves the count alone, and its destructor then does
    // nothing.
    if (s.released) return;
    ++s.running;
    admitted_ = true;
}

Transfer::~Transfer() {
    if (!admitted_) return;
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    --s.running;
}

}  // namespace CurlGlobal
