// What the progress pages show for a download: labels and bar values.
#include <gtest/gtest.h>

#include "ui/ProgressTexts.h"

using namespace progress;

// The bytes text uses B below 1024, KB below 1048576 and M from there on, each with two decimals.
// The unit is picked before rounding, so 1048575 bytes reads "1024.00KB".
TEST(ProgressTexts, PackageDownloadLabelsAndBar) {
    const std::wstring downloading = L"Downloading...";
    const struct {
        int percent;
        int64_t received, total;
        bool arabic;
        const wchar_t* bytes;
        const wchar_t* percentText;
        // The bar value is percent times 63 / 100, truncated: 50 gives 31. Outside "ar" it is
        // raised to at least 3.
        int bar;
    } cases[] = {
        {0, 5000, 400000000, false, L"4.88KB/381.47M", L"Downloading...(0%)", 3},
        {50, 200000000, 400000000, false, L"190.73M/381.47M", L"Downloading...(50%)", 31},  // 31.5 truncated
        {1, 4000000, 400000000, false, L"3.81M/381.47M", L"Downloading...(1%)", 3},  // 0.63 < 1, raised to 3
        {1, 4000000, 400000000, true, L"3.81M/381.47M", L"Downloading...(", 1},       // no floor in "ar"
        {50, 200000000, 400000000, true, L"190.73M/381.47M", L"Downloading...(", 31},
        {100, 367001600, 367001600, false, L"350.00M/350.00M", L"Downloading...(100%)", 63},
        {3, 13107200, 367001600, false, L"12.50M/350.00M", L"Downloading...(3%)", 3},
        {0, 655360, 367001600, false, L"640.00KB/350.00M", L"Downloading...(0%)", 3},
        {0, 512, 367001600, false, L"512B/350.00M", L"Downloading...(0%)", 3},
        {0, 1024, 367001600, false, L"1.00KB/350.00M", L"Downloading...(0%)", 3},
        {0, 1048575, 367001600, false, L"1024.00KB/350.00M", L"Downloading...(0%)", 3},
        {0, 1048576, 367001600, false, L"1.00M/350.00M", L"Downloading...(0%)", 3},
    };
    for (const auto& c : cases) {
        // In "ar" the percent text stops after "(", while the bar keeps the same scale without the
        // floor of 3.
        const PackageProgressView view = packageProgressView(c.percent, c.received, c.total, downloading, c.arabic);
        EXPECT_EQ(view.bytesText, c.bytes) << c.received;
        EXPECT_EQ(view.percentText, c.percentText) << c.received;
        EXPECT_EQ(view.bar, c.bar) << c.percent << (c.arabic ? " ar" : "");
    }
}

// The received amount is shown in whole M from 1 MiB upward and in KB below that. The percent is
// received × 100 / total, truncated, so 12 of 345 gives 3.
TEST(ProgressTexts, GameDownloadLine) {
    const int64_t MiB = 1048576;
    const struct {
        int64_t received, total;
        int number, count;
        const wchar_t* text;
        // The bar follows the percent but is capped at 99 and raised to 3 when the percent is
        // nonzero. A percent of 0 leaves the bar at 0.
        int bar;
    } cases[] = {
        {MiB, 2 * MiB, 1, 1, L"Downloading Moonvale\uFF1A1M / 2M (<c #268fd6>50%</c>)", 50},
        {MiB / 2, 2 * MiB, 1, 1, L"Downloading Moonvale\uFF1A512KB / 2M (<c #268fd6>25%</c>)", 25},
        {12 * MiB, 345 * MiB, 1, 1, L"Downloading Moonvale\uFF1A12M / 345M (<c #268fd6>3%</c>)", 3},
        {MiB, 2 * MiB, 1, 2, L"Downloading Moonvale (1/2)\uFF1A1M / 2M (<c #268fd6>50%</c>)", 50},
        {2 * MiB, 2 * MiB, 2, 2, L"Downloading Moonvale (2/2)\uFF1A2M / 2M (<c #268fd6>100%</c>)", 99},
        {3 * MiB, 200 * MiB, 1, 1, L"Downloading Moonvale\uFF1A3M / 200M (<c #268fd6>1%</c>)", 3},
        {0, 2 * MiB, 1, 1, L"Downloading Moonvale\uFF1A0KB / 2M (<c #268fd6>0%</c>)", 0},
        // No length (-1): "0M" as the total and the negative percent, on the bar too.
        {5, -1, 1, 1, L"Downloading Moonvale\uFF1A0KB / 0M (<c #268fd6>-500%</c>)", -500},
    };
    for (const auto& c : cases) {
        const GameProgressView view = gameProgressView(c.received, c.total, L"Downloading", L"Moonvale", c.number,
                                                       c.count);
        EXPECT_EQ(view.text, c.text) << c.received << " of " << c.total;
        EXPECT_EQ(view.bar, c.bar) << c.received << " of " << c.total;
    }
}

// The counter carries the state between calls. The first 18 calls climb from 64 to 98 in steps of
// 2, and every call after that returns 100.
TEST(ProgressTexts, InstallationAnimationClimbsToNinetyEightThenHoldsAtHundred) {
    int counter = 0;
    std::vector<int> bars;
    for (int step = 0; step < 21; ++step) bars.push_back(installProgressStep(counter));
    std::vector<int> expected;
    for (int value = 64; value <= 98; value += 2) expected.push_back(value);
    expected.insert(expected.end(), {100, 100, 100});
    EXPECT_EQ(bars, expected);
}
