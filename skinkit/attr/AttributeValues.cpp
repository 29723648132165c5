/*
 * Parses attribute text without reading past the given view. parseInt and parseHex are the base
 * readers and report where they stopped; parseRect uses that position to step from value to value,
 * and parseSize, parseCoordinate and parseColor build on these readers. Out-of-range numbers are
 * clamped or saturated instead of overflowing, and text that does not parse yields 0.
 */
#include "skinkit/attr/AttributeValues.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <string>

namespace SkinKit {

namespace {
bool isSpace(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\v' || c == L'\f';
}
int hexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}
wchar_t lower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; }
}  // namespace

int parseInt(std::wstring_view text, size_t* end) {
    size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) negative = text[i++] == L'-';
    size_t digitsStart = i;
    long long value = 0;
    while (i < text.size() && text[i] >= L'0' && text[i] <= L'9') {
        // Once value passes INT_MAX, digits stop being added, so the long long cannot overflow;
        // the loop still consumes them, so end lands after the whole number: "99999999999" gives
        // INT_MAX with end 11.
        if (value <= INT_MAX) value = value * 10 + (text[i] - L'0');
        ++i;
    }
    if (i == digitsStart) {
        if (end) *end = 0;
        return 0;
    }
    if (end) *end = i;
    // Negating before the range checks lets "-2147483648" reach INT_MIN exactly, while longer
    // negative numbers clamp to it.
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

uint32_t parseHex(std::wstring_view text, size_t* end) {
    size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    // The prefix is skipped only when a hex digit follows it, so "0x" alone, or "0xG", reads as 0
    // with end 1.
    if (i + 2 < text.size() && text[i] == L'0' && (text[i + 1] == L'x' || text[i + 1] == L'X') &&
        hexDigit(text[i + 2]) >= 0) {
        i += 2;
    }
    size_t digitsStart = i;
    uint64_t value = 0;
    while (i < text.size() && hexDigit(text[i]) >= 0) {
        value = (value << 4) | static_cast<uint64_t>(hexDigit(text[i]));
        if (value > 0xFFFFFFFFull) value = 0xFFFFFFFFull;  // saturate like the C runtime
        ++i;
    }
    if (end) *end = i == digitsStart ? 0 : i;
    return static_cast<uint32_t>(value);
}

int parseCoordinate(std::wstring_view text) { return std::clamp(parseInt(text), -kMaxCoordinate, kMaxCoordinate); }

// For example, 3000000000 becomes 1073741824.
int clampToLayout(long long value) {
    constexpr long long kLimit = 1LL << 30;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

Rect parseRect(std::wstring_view text) {
    int values[4] = {0, 0, 0, 0};
    size_t pos = 0;
    for (int& v : values) {
        // A value that fails to parse gives used 0, so pos still moves past one character; once
        // pos passes the end, the remaining values stay 0: "1,2" gives {1, 2, 0, 0}.
        if (pos > text.size()) break;
        size_t used = 0;
        v = std::clamp(parseInt(text.substr(pos), &used), -kMaxCoordinate, kMaxCoordinate);
        pos += used + 1;  // the number, then one separator
    }
    return Rect{values[0], values[1], values[2], values[3]};
}

Size parseSize(std::wstring_view text) {
    Rect r = parseRect(text);
    return Size{r.left, r.top};
}

uint32_t parseColor(std::wstring_view text, bool skipSpace) {
    size_t i = 0;
    // With skipSpace, any run of white space and '#' is dropped. Without it, only a '#' at the
    // very start is dropped, so " #FF" reads as 0: parseHex skips the space but stops at the '#'.
    if (skipSpace) {
        while (i < text.size() && (isSpace(text[i]) || text[i] == L'#')) ++i;
    } else if (!text.empty() && text[0] == L'#') {
        i = 1;
    }
    return parseHex(text.substr(i));
}

bool parseBool(std::wstring_view text) { return text == L"true"; }

bool parseBoolNoCase(std::wstring_view text) { return equalsNoCase(text, L"true"); }

bool equalsNoCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::optional<Align> parseAlign(std::wstring_view value, AlignAxis axis) {
    const bool horizontal = axis == AlignAxis::Horizontal;
    auto has = [value](const wchar_t* word) { return value.find(word) != std::wstring_view::npos; };
    if (has(horizontal ? L"center" : L"vcenter")) return Align::Center;
    if (has(horizontal ? L"right" : L"bottom")) return Align::End;
    if (has(horizontal ? L"left" : L"top")) return Align::Start;
    return std::nullopt;
}

Fractions parseFractions(std::wstring_view text) {
    double parts[4] = {0, 0, 0, 0};
    size_t start = 0;
    for (double& part : parts) {
        if (start > text.size()) break;
        const size_t comma = text.find(L',', start);
        // The piece is copied into a std::wstring because wcstod needs a null-terminated string,
        // and the view may run on into the next part.
        const std::wstring piece(text.substr(start, comma == std::wstring_view::npos ? std::wstring_view::npos
                                                                                   : comma - start));
        part = std::wcstod(piece.c_str(), nullptr);
        if (!(part >= -10 && part <= 10)) part = 0;  // NaN and absurd fractions read as 0
        // After the last comma, start jumps past the end, so later parts stay 0: "0.5,1" gives
        // {0.5, 1, 0, 0}.
        start = comma == std::wstring_view::npos ? text.size() + 1 : comma + 1;
    }
    return Fractions{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace SkinKit
