#pragma once
// The package download's arithmetic: progress throttling and percent, and the rounded elapsed
// time of its log line. Platform-free; ticks are GetTickCount milliseconds.
#include <cstdint>

namespace download {

// Length assumed when the server gives none.
constexpr int64_t kAssumedTotal = 300000000;
// Smallest package the libcurl path accepts.
constexpr int64_t kMinimumCurlPackage = 1048576;

// A progress report is due once a second: now is not below last + 1000 (unsigned arithmetic,
// as the tick counter wraps).
bool progressDue(uint32_t now, uint32_t lastReport);

// The total to show: total itself, or for an unknown total (-1) 300000000, and received + 1024
// once that many bytes have arrived, so the percent stays below 100.
int64_t shownTotal(int64_t received, int64_t total);

// received / total * 100 in double arithmetic, truncated; 0 for a total of 0 or less.
int progressPercent(int64_t received, int64_t total);

// Whole seconds between the ticks rounded up to a multiple of 30 (0 s: 0; 1-30 s: 30; 31 s: 60).
int roundedElapsedSeconds(uint32_t startTick, uint32_t endTick);

}  // namespace download
