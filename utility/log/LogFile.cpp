#include "utility/log/LogFile.h"

#include <chrono>
#include <memory>
#include <vector>

#ifdef _WIN32
#include <share.h>
#else
#include "utility/text/Utf.h"
#endif

namespace common {

namespace {

LogFile* g_instance = nullptr;

// How long an append may wait for the queue lock before it drops its line. The writer holds
// the lock for a whole write cycle (disk work included), so this is generous; its only job is
// to bound the wait when the holder was a thread ended by force during shutdown.
constexpr auto kAppendLockWait = std::chrono::milliseconds(2000);

// "a+b", shared for reading and writing with other processes.
utility::UniqueCFile openShared(const std::wstring& path, bool truncate) {
#ifdef _WIN32
    if (truncate) {
        const utility::UniqueCFile emptied(::_wfsopen(path.c_str(), L"wb", _SH_DENYNO));
    }
    return utility::UniqueCFile(::_wfsopen(path.c_str(), L"a+b", _SH_DENYNO));
#else
    std::string narrow = utility::toUtf8(path);
    if (truncate) {
        const utility::UniqueCFile emptied(std::fopen(narrow.c_str(), "wb"));
    }
    return utility::UniqueCFile(std::fopen(narrow.c_str(), "a+b"));
#endif
}

int64_t tell(std::FILE* f) {
#ifdef _WIN32
    return ::_ftelli64(f);
#else
    return ::ftello(f);
#endif
}

int seek(std::FILE* f, int64_t offset, int origin) {
#ifdef _WIN32
    return ::_fseeki64(f, offset, origin);
#else
    return ::fseeko(f, offset, origin);
#endif
}

}  // namespace

LogFile* LogFile::instance() { return g_instance; }

void LogFile::open(const std::wstring& path) {
    if (path.empty() || g_instance) return;
    g_instance = new LogFile(path);  // lives for the whole process, never destroyed
}

LogFile::LogFile(std::wstring path, bool start) : path_(std::move(path)) {
    pending_.reserve(kQueueLimit * 2);
    if (start) startWriter();
}

LogFile::~LogFile() {
    {
        std::lock_guard<std::timed_mutex> lock(mutex_);
        stopRequested_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable()) writer_.join();
}

void LogFile::startWriter() {
    if (!writer_.joinable()) writer_ = std::thread(&LogFile::writerLoop, this);
}

void LogFile::append(std::string_view line) {
    std::unique_lock<std::timed_mutex> lock(mutex_, kAppendLockWait);
    if (!lock.owns_lock()) return;
    if (pending_.size() > kQueueLimit) return;  // the writer is behind: the line is lost
    pending_.append(line);
    bool full = pending_.size() >= kQueueLimit;
    lock.unlock();
    if (full) wake_.notify_one();
}

void LogFile::flush(int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::unique_lock<std::timed_mutex> lock(mutex_, deadline);
    if (!lock.owns_lock() || pending_.empty() || !writer_.joinable()) return;
    flushRequested_ = true;
    wake_.notify_one();
    drained_.wait_until(lock, deadline, [this] { return pending_.empty(); });
}

void LogFile::openFile() {
    file_ = openShared(path_, false);
    if (!file_) return;
    unsigned char bom[2] = {0, 0};
    // A UTF-16 file left by an old version: start it afresh as UTF-8.
    if (std::fread(bom, 1, 2, file_.get()) == 2 && bom[0] == 0xFF && bom[1] == 0xFE) {
        file_.reset();
        file_ = openShared(path_, true);
        return;
    }
    std::clearerr(file_.get());
    seek(file_.get(), 0, SEEK_END);
}

void LogFile::writerLoop() {
    openFile();
    std::unique_lock<std::timed_mutex> lock(mutex_);
    for (;;) {
        wake_.wait_for(lock, std::chrono::milliseconds(500),
                       [this] { return stopRequested_ || flushRequested_ || pending_.size() >= kQueueLimit; });
        if (!pending_.empty()) {
            writePending();
            cutIfTooLarge();
        }
        flushRequested_ = false;
        drained_.notify_all();
        if (stopRequested_) return;
    }
}

void LogFile::writePending() {
    if (file_) {
        std::fwrite(pending_.data(), 1, pending_.size(), file_.get());
        std::fflush(file_.get());
    }
    pending_.clear();
}

void LogFile::cutIfTooLarge() {
    if (!file_) return;
    seek(file_.get(), 0, SEEK_END);
    int64_t size = tell(file_.get());
    if (size < kCutThreshold) return;
    std::vector<char> kept(static_cast<size_t>(kCutKeep), 0);
    seek(file_.get(), size - kCutKeep, SEEK_SET);
    size_t got = std::fread(kept.data(), 1, kept.size(), file_.get());
    file_.reset();  // closed before the same path is opened again, truncated
    file_ = openShared(path_, true);
    if (file_) {
        std::fwrite(kept.data(), 1, got, file_.get());
        std::fflush(file_.get());
    }
}

}  // namespace common
