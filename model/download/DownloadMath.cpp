/*
 * Integer helpers for download progress and timing.
 */
#include "model/download/DownloadMath.h"

namespace download {

bool progressDue(uint32_t now, uint32_t lastReport) {
    return now >= static_cast<uint32_t>(lastReport + 1000u);
}

int64_t shownTotal(int64_t received, int64_t total) {
    if (total != -1) return total;
    return received >= kAssumedTotal ? received + 1024 : kAssumedTotal;
}

int progressPercent(int64_t received, int64_t total) {
    if (total <= 0) return 0;
    return static_cast<int>(static_cast<double>(received) / static_cast<double>(total) * 100.0);
}

int roundedElapsedSeconds(uint32_t startTick, uint32_t endTick) {
    uint32_t seconds = (endTick - startTick) / 1000u;
    // Adding 29 before dividing rounds up: 45000 ms gives 45 s, (45 + 29) / 30 = 2, so 60.
    return static_cast<int>((seconds + 29u) / 30u * 30u);
}

}  // namespace download
