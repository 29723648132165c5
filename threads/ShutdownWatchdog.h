#pragma once
// Keeps shutdown bounded after a thread had to be ended by force.
//
// A thread terminated at the end of its bounded wait may die holding a lock: one of ours (the
// run log's queue, the reporter's queue) or the C runtime's heap lock. Our own queue locks are
// taken with bounded waits, but the heap lock cannot be. So the first forced termination arms
// this watchdog: if the process has not ended kGraceMs later, the watchdog ends it with exit
// code 0 (what wWinMain returns on every path). kGraceMs is longer than all the bounded waits
// that can follow (reporter 3000 ms, two model workers 1000 ms each), so a shutdown that is
// merely slow is never cut short.
//
// The watchdog thread is created at start-up and only released by arm(), so arming needs no
// allocation and no lock. Without prepare() (unit tests) arm() does nothing.
#include <windows.h>

namespace ShutdownWatchdog {

constexpr DWORD kGraceMs = 8000;

// Creates the sleeping watchdog thread; call once at start-up on the UI thread.
void prepare();
// Starts the countdown; later calls do nothing.
void arm();
// True once arm() has been called in a prepared process.
bool armed();

}  // namespace ShutdownWatchdog
