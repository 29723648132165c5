/*
 * Formats the progress pages' texts and bar values from byte counts and percents. byteCountText
 * and the helpers give the size texts, packageProgressView and gameProgressView assemble each
 * page's view, and installProgressStep drives the install animation through a counter the caller
 * keeps between ticks.
 */
#include "ui/ProgressTexts.h"

#include <cstdio>

namespace progress {

namespace {

constexpr double kMiB = 1048576.0;

// "%0.2f" of a value rounded to single precision first.
std::wstring twoDecimals(double value) {
    // volatile forces the value through a float in memory, so it is rounded to single precision
    // even where wider registers are used.
    volatile float rounded = static_cast<float>(value);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%0.2f", static_cast<double>(rounded));
    // The buffer holds only digits, signs and points, widened one char per unit.
    return std::wstring(buffer, buffer + std::char_traits<char>::length(buffer));
}

std::wstring decimal(int64_t value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    return std::wstring(buffer, buffer + std::char_traits<char>::length(buffer));
}

}  // namespace

std::wstring byteCountText(int64_t received) {
    // Examples: 1048576 gives "1.00M", 1536 gives "1.50KB", 1023 gives "1023B".
    if (received > 1048575) return twoDecimals(static_cast<double>(received) / kMiB) + L"M";
    if (received >= 1024) return twoDecimals(static_cast<double>(received) / 1024.0) + L"KB";
    return decimal(received) + L"B";
}

PackageProgressView packageProgressView(int percent, int64_t received, int64_t total, const std::wstring& downloading,
                                        bool arabicRegion) {
    PackageProgressView view;
    // The total is always in MiB: 13107200 of 367001600 gives "12.50M/350.00M".
    view.bytesText = byteCountText(received) + L"/" + twoDecimals(static_cast<double>(total) / kMiB) + L"M";
    view.percentText = downloading + L"(";
    if (!arabicRegion) view.percentText += decimal(percent) + L"%)";
    // Rounded to single precision through memory: x87 code would keep 100 x 0.63 as 62.99...
    volatile float product = static_cast<float>(percent) * 0.63f;
    float value = product;
    // Example: percent 42 gives 26.46 and a bar of 26. Percent 1 gives 0.63, below 1, so 1, then
    // raised to 3 unless the region is "ar".
    if (value < 1.0f) value = static_cast<float>(percent);
    if (!arabicRegion && value < 3.0f) value = 3.0f;
    view.bar = static_cast<int>(value);
    return view;
}

GameProgressView gameProgressView(int64_t received, int64_t total, const std::wstring& downloading,
                                  const std::wstring& displayName, int requestNumber, int requestCount) {
    // No length (-1) gives a negative percent, as the window shows it; a zero length none.
    const int percent =
        total == 0 ? 0 : static_cast<int>(static_cast<double>(received) / static_cast<double>(total) * 100.0);
    GameProgressView view;
    view.text = downloading + L" " + displayName;
    if (requestCount >= 2)
        view.text += L" (" + decimal(requestNumber) + L"/" + decimal(requestCount) + L")\uFF1A";
    else
        view.text += L"\uFF1A";
    // Below 1 MiB the received part is shown in whole KB (integer division).
    if (received / 1048576 != 0)
        view.text += decimal(received / 1048576) + L"M / ";
    else
        view.text += decimal(received / 1024) + L"KB / ";
    view.text += decimal(total / 1048576) + L"M (<c #268fd6>" + decimal(percent) + L"%</c>)";
    // 1 and 2 show as 3, and 100 or more holds at 99. Zero and negative percents pass through
    // unchanged.
    if (percent == 1 || percent == 2)
        view.bar = 3;
    else if (percent < 100)
        view.bar = percent;
    else
        view.bar = 99;
    return view;
}

int installProgressStep(int& counter) {
    // Counter 34 gives 98. At 36 the bar is 100, and every later call resets the counter to 36, so
    // the bar stays at 100.
    if (counter > 35) counter = 36;
    const int bar = counter + 64;
    counter += 2;
    return bar;
}

}  // namespace progress
