/*
 * Appends start-up figures to the file the marks variable names. Each mark formats one line into a
 * stack buffer, and appendMark opens, appends to and closes the file on every call. Both times in
 * the paint mark are FILETIME ticks from the same epoch, so they can be subtracted directly.
 */
#include "utility/system/StartupMarks.h"

#include <windows.h>
#include <psapi.h>

#include <cstdio>

#include "utility/handle/UniqueHandle.h"

namespace utility {

namespace {

constexpr wchar_t kMarksVariable[] = L"KORVEL_STARTUP_MARKS";

unsigned long long ticksOf(const FILETIME& time) {
    return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// The precise clock where the system has it (Windows 8 and later), else the plain one.
unsigned long long now() {
    using PreciseTime = void(WINAPI*)(LPFILETIME);
    // Looked up once, on the first call; null where the system lacks the function.
    static const auto precise = reinterpret_cast<PreciseTime>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32"), "GetSystemTimePreciseAsFileTime")));
    FILETIME time;
    if (precise)
        precise(&time);
    else
        ::GetSystemTimeAsFileTime(&time);
    return ticksOf(time);
}

void appendMark(const char* text, int length) {
    wchar_t path[MAX_PATH];
    const DWORD size = ::GetEnvironmentVariableW(kMarksVariable, path, MAX_PATH);
    // A result of MAX_PATH or more is the length needed and nothing was copied, so such a path is
    // skipped.
    if (size == 0 || size >= MAX_PATH) return;
    // FILE_APPEND_DATA puts each write at the end, and OPEN_ALWAYS creates the file on first use.
    UniqueFileHandle file(::CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return;
    DWORD written = 0;
    ::WriteFile(file.get(), text, static_cast<DWORD>(length), &written, nullptr);
}

}  // namespace

void markFirstPaint() {
    static bool marked = false;
    if (marked) return;
    marked = true;
    const unsigned long long painted = now();
    FILETIME created, exited, kernel, user;
    if (!::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user)) return;
    char line[96];
    // Two 20-digit numbers make at most 58 characters, well inside 96.
    const int length = std::snprintf(line, sizeof line, "created %llu\npainted %llu\n", ticksOf(created), painted);
    appendMark(line, length);
}

void markPeakWorkingSet() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (!::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters)) return;
    char line[64];
    const int length = std::snprintf(line, sizeof line, "peak_working_set %lu\n",
                                     static_cast<unsigned long>(counters.PeakWorkingSetSize));
    appendMark(line, length);
}

}  // namespace utility
