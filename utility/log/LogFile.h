#pragma once
// The run log's file: callers append finished lines to a bounded in-memory queue under a short
// lock; one writer thread moves them into the file every 500 ms (sooner when 10240 bytes are
// pending) and keeps the file below 50 MiB by cutting it to its last 2 MiB.
#include "utility/handle/UniqueAny.h"

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace common {

class LogFile {
public:
    static constexpr size_t kQueueLimit = 10240;
    static constexpr int64_t kCutThreshold = 52428800;  // 50 MiB
    static constexpr int64_t kCutKeep = 2097152;        // 2 MiB

    // The process's log file: made once by open() and never destroyed; null until then.
    static LogFile* instance();
    // Creates the process's log file for path unless the path is empty or one exists already.
    static void open(const std::wstring& path);

    // Opens path and starts the writer. Instances besides the process's one exist only in
    // tests; destroying one stops its writer after a last write cycle.
    explicit LogFile(std::wstring path, bool startWriter = true);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Queues one finished line, or drops it when more than kQueueLimit bytes are pending.
    // Never waits for the disk. Safe from any thread.
    void append(std::string_view line);

    // Asks the writer for a write cycle now and waits up to timeoutMs for the queue to be
    // written. The process calls it once at its very end, so its last lines are not lost.
    void flush(int timeoutMs);

    // Starts the writer of an instance made with startWriter = false (tests fill the queue
    // first to see exactly which lines are kept).
    void startWriter();

private:
    void writerLoop();
    void openFile();
    void writePending();
    void cutIfTooLarge();

    bool stopRequested_ = false;
    bool flushRequested_ = false;
    std::string pending_;
    // Timed, so that a thread forcibly ended while appending cannot block later callers.
    std::timed_mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable_any drained_;
    std::thread writer_;
    utility::UniqueCFile file_;
    std::wstring path_;
};

}  // namespace common
