#pragma once
// One run-log line, byte for byte: "MM-DD\tHH:MM:SS.mmm\tTTTT\ttag\t(line):message\r\n",
// the message in UTF-8.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace common {

struct LogClock {
    int month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    uint32_t threadId = 0;
};

// Local time and thread of the caller (GetLocalTime / GetCurrentThreadId on Windows).
LogClock currentLogClock();

// Builds one line in a fixed buffer inside the object, so building allocates nothing; the
// destructor hands the finished line to the process's LogFile (dropped if none is open).
// A line is at most kCapacity bytes: a longer message is cut at a code-point boundary and the
// line still ends with CR LF.
class LogStream {
public:
    static constexpr size_t kCapacity = 10240;

    LogStream(const char* tag, int line);
    LogStream(const LogClock& clock, const char* tag, int line);
    LogStream(const LogStream&) = delete;
    LogStream& operator=(const LogStream&) = delete;
    ~LogStream();

    LogStream& operator<<(std::wstring_view message);
    LogStream& operator<<(std::string_view utf8);

    // Ends the line with CR LF (once) and returns its bytes.
    std::string_view finish();

private:
    void append(const char* bytes, size_t size);

    char buffer_[kCapacity];
    size_t used_ = 0;
    bool finished_ = false;
};

}  // namespace common
