/*
 * Holds a manual-reset event and a thread parked on it: prepare creates both unless the event
 * exists, arm signals the event a single time, and the thread then sleeps kGraceMs and ends the
 * process with exit code 0.
 */
#include "threads/ShutdownWatchdog.h"

#include "utility/handle/UniqueHandle.h"

namespace ShutdownWatchdog {
namespace {

// Lives until the process ends, on purpose.
HANDLE g_armEvent = nullptr;
volatile LONG g_armed = 0;

DWORD WINAPI watchdogProc(void*) {
    ::WaitForSingleObject(g_armEvent, INFINITE);
    ::Sleep(kGraceMs);
    ::TerminateProcess(::GetCurrentProcess(), 0);
    return 0;
}

}  // namespace

void prepare() {
    if (g_armEvent) return;
    g_armEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!g_armEvent) return;
    // The handle is closed when this goes out of scope, but the thread keeps running; its 64 KiB
    // stack is only reserved.
    utility::UniqueHandle thread(::CreateThread(nullptr, 64 * 1024, &watchdogProc, nullptr,
                                                STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
}

void arm() {
    if (g_armEvent && ::InterlockedExchange(&g_armed, 1) == 0) ::SetEvent(g_armEvent);
}

bool armed() { return g_armed != 0; }

}  // namespace ShutdownWatchdog
