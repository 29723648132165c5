/*
 * Fills a LogClock from the local wall clock and the calling thread's id, using GetLocalTime on
 * Windows and gettimeofday with localtime_r elsewhere.
 */
#include "utility/log/LogLine.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/time.h>
#include <time.h>
#include <unistd.h>
#endif

namespace common {

LogClock currentLogClock() {
    LogClock c;
#ifdef _WIN32
    SYSTEMTIME st;
    ::GetLocalTime(&st);
    c.month = st.wMonth;
    c.day = st.wDay;
    c.hour = st.wHour;
    c.minute = st.wMinute;
    c.second = st.wSecond;
    c.millisecond = st.wMilliseconds;
    c.threadId = ::GetCurrentThreadId();
#else
    timeval tv;
    ::gettimeofday(&tv, nullptr);
    tm local;
    ::localtime_r(&tv.tv_sec, &local);
    // tm_mon counts from 0, so January (0) becomes 1, matching SYSTEMTIME's wMonth.
    c.month = local.tm_mon + 1;
    c.day = local.tm_mday;
    c.hour = local.tm_hour;
    c.minute = local.tm_min;
    c.second = local.tm_sec;
    // Microseconds are truncated to milliseconds: 999999 becomes 999.
    c.millisecond = static_cast<int>(tv.tv_usec / 1000);
    c.threadId = static_cast<uint32_t>(::gettid());
#endif
    return c;
}

}  // namespace common
