#pragma once
// What the progress pages show for a download: the texts and the bar values. Platform-free;
// the window supplies the language table's texts.
#include <cstdint>
#include <string>

namespace progress {

// Page 2 during the emulator package's download.
struct PackageProgressView {
    std::wstring bytesText;    // right label: "12.50M/350.00M"
    std::wstring percentText;  // left label: downloading + "(42%)", or only "(" in the region "ar"
    int bar = 0;               // the download's share of the bar (about 63 at the end)
};

// received below 1024: the count and "B"; below 1048576: KiB and "KB"; else MiB and "M", two
// decimals after a round to single precision.
std::wstring byteCountText(int64_t received);

PackageProgressView packageProgressView(int percent, int64_t received, int64_t total, const std::wstring& downloading,
                                        bool arabicRegion);

// Page 3 during a game's download.
struct GameProgressView {
    std::wstring text;  // formatted text: the percent in the accent colour
    int bar = 0;
};

// requestNumber of requestCount (the counter is shown only for two or more); total -1 when
// the server gave no length. Decimal numbers without grouping.
GameProgressView gameProgressView(int64_t received, int64_t total, const std::wstring& downloading,
                                  const std::wstring& displayName, int requestNumber, int requestCount);

// The installation's animation on page 2: one step of the 1500 ms timer. Returns the bar
// value; the counter climbs by two and holds at 36 (64, 66 ... 98, then 100).
int installProgressStep(int& counter);

}  // namespace progress
