#include "utility/log/Log.h"

#include <atomic>
#include <cwchar>

#include "utility/log/LogFile.h"
#include "utility/log/LogLine.h"

namespace common {

namespace {

using LineSink = void (*)(const char* tag, int line, const wchar_t* message);
std::atomic<LineSink> g_sink{nullptr};

void runLogSink(const char* tag, int line, const wchar_t* message) {
    LogStream stream(tag, line);
    stream << std::wstring_view(message);
}

#ifndef _WIN32
// glibc's wide printf reads "%s" as a narrow string; the system's formats follow the Windows
// rule (wide), so the host build rewrites %s / %c to %ls / %lc and %S to %s.
std::wstring hostFormat(const wchar_t* format) {
    std::wstring out;
    for (const wchar_t* p = format; *p; ++p) {
        out.push_back(*p);
        if (*p != L'%') continue;
        ++p;
        if (!*p) break;
        if (*p == L'%') {
            out.push_back(*p);
            continue;
        }
        bool sized = false;
        while (*p && std::wcschr(L"-+ #0123456789.*hlLjztIq", *p)) {
            if (std::wcschr(L"hlLjztIq", *p)) sized = true;
            out.push_back(*p++);
        }
        if (!*p) break;
        if (!sized && (*p == L's' || *p == L'c')) out.push_back(L'l');
        out.push_back(*p == L'S' ? L's' : (*p == L'C' ? L'c' : *p));
    }
    return out;
}
#endif

}  // namespace

void formatLogMessage(wchar_t (&buffer)[kLogMessageUnits], const wchar_t* format, va_list args) {
#ifdef _WIN32
    // msvcrt's own formatter: "%s" is wide in wide formats. A cut message returns -1 and the
    // last unit stays the zero it was filled with.
    ::_vsnwprintf(buffer, kLogMessageUnits - 1, format, args);
#else
    std::wstring converted = hostFormat(format);
    std::vswprintf(buffer, kLogMessageUnits, converted.c_str(), args);
#endif
    buffer[kLogMessageUnits - 1] = L'\0';
}

void installLogSink() {
    LineSink expected = nullptr;
    g_sink.compare_exchange_strong(expected, &runLogSink);
}

void openRunLog(const std::wstring& path) {
    installLogSink();
    LogFile::open(path);
}

}  // namespace common

void writeLog(const char* tag, int line, const wchar_t* format, ...) {
    auto sink = common::g_sink.load(std::memory_order_acquire);
    if (!sink || !format) return;
    wchar_t message[common::kLogMessageUnits] = {};
    va_list args;
    va_start(args, format);
    common::formatLogMessage(message, format, args);
    va_end(args);
    sink(tag, line, message);
}
