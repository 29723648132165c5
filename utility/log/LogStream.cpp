/*
 * Builds a run-log line in LogStream's own buffer. The constructor writes time, thread, tag and
 * source line, the << operators add the message, and the destructor passes finish()'s bytes to the
 * process's LogFile. Every write is bounded by kCapacity minus kLineEnd, so finish can always add
 * CR LF.
 */
#include <cstdio>
#include <cstring>

#include "utility/log/LogFile.h"
#include "utility/log/LogLine.h"
#include "utility/text/Utf.h"

namespace common {

namespace {
// Two bytes of every line stay reserved for its CR LF.
constexpr size_t kLineEnd = 2;
}

LogStream::LogStream(const char* tag, int line) : LogStream(currentLogClock(), tag, line) {}

LogStream::LogStream(const LogClock& c, const char* tag, int line) {
    int n = std::snprintf(buffer_, kCapacity - kLineEnd, "%02d-%02d\t%02d:%02d:%02d.%03d\t%04u\t", c.month, c.day,
                          c.hour, c.minute, c.second, c.millisecond, static_cast<unsigned>(c.threadId));
    // A negative snprintf result, an encoding error, leaves the header empty instead of moving
    // used_ backwards.
    used_ = n > 0 ? static_cast<size_t>(n) : 0;
    if (tag) append(tag, std::strlen(tag));
    char tail[32];
    n = std::snprintf(tail, sizeof tail, "\t(%d):", line);
    if (n > 0) append(tail, static_cast<size_t>(n));
}

LogStream::~LogStream() {
    if (LogFile* file = LogFile::instance()) file->append(finish());
}

void LogStream::append(const char* bytes, size_t size) {
    if (finished_) return;
    // With 10200 bytes used, room is 10240 - 2 - 10200 = 38, so a 100-byte tag keeps only its
    // first 38 bytes.
    size_t room = kCapacity - kLineEnd - used_;
    if (size > room) size = room;
    std::memcpy(buffer_ + used_, bytes, size);
    used_ += size;
}

LogStream& LogStream::operator<<(std::wstring_view message) {
    // The wide message is converted straight into the remaining room, with no intermediate string;
    // the return value is the number of bytes written.
    if (!finished_) used_ += utility::toUtf8Bounded(message, buffer_ + used_, kCapacity - kLineEnd - used_);
    return *this;
}

LogStream& LogStream::operator<<(std::string_view utf8) {
    append(utf8.data(), utf8.size());
    return *this;
}

std::string_view LogStream::finish() {
    if (!finished_) {
        // These two bytes were kept free by every earlier write, so they never overrun the buffer.
        buffer_[used_++] = '\r';
        buffer_[used_++] = '\n';
        finished_ = true;
    }
    return std::string_view(buffer_, used_);
}

}  // namespace common
