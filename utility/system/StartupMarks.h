#pragma once
// Start-up figures for the start-up benchmark (scripts/bench-startup.sh). When the variable
// KORVEL_STARTUP_MARKS names a file, the process appends lines to it: at its first paint the
// moment the paint ended and the process's creation time, at its end its peak working set.
// Times are FILETIME ticks (100 ns since 1601, UTC), as GetProcessTimes gives them. Without the
// variable nothing is written; a failed write is ignored.
namespace utility {

// Only the first call of the process writes; call it where a window's paint has ended.
void markFirstPaint();
// Call once, at the end of the run.
void markPeakWorkingSet();

}  // namespace utility
