/*
 * Handles UTF-16 whatever the width of wchar_t. With a 2-byte wchar_t, units pass through
 * unchanged. With a wider wchar_t, surrogate pairs are joined into one code point and stray
 * surrogates are replaced. cutToUtf16Units counts lengths in UTF-16 units in both cases.
 */
#include "skinkit/markup/Utf16Units.h"

#include <cstdint>
#include <vector>

namespace SkinKit {

namespace {
constexpr bool kWideIsUtf16 = sizeof(wchar_t) == 2;

bool isHighSurrogate(uint32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(uint32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
}  // namespace

std::wstring cutToUtf16Units(std::wstring_view text, size_t maxUnits) {
    size_t units = 0;
    size_t i = 0;
    while (i < text.size()) {
        uint32_t c = static_cast<uint32_t>(text[i]);
        size_t width = 1;   // wide characters this code point takes
        size_t needed = 1;  // UTF-16 units it takes
        if (kWideIsUtf16) {
            // A lone high surrogate, like any unpaired unit, counts as one unit and one character.
            if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(static_cast<uint32_t>(text[i + 1]))) {
                width = needed = 2;
            }
        } else if (c > 0xFFFF) {
            needed = 2;
        }
        // Example: with maxUnits 3, "ab" followed by U+1F600 needs 1 + 1 + 2 = 4 units, so the
        // result is "ab".
        if (units + needed > maxUnits) break;
        units += needed;
        i += width;
    }
    return std::wstring(text.substr(0, i));
}

std::wstring utf16UnitsToWide(const uint16_t* units, size_t count) {
    std::wstring out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        uint32_t unit = units[i];
        if (kWideIsUtf16) {
            out.push_back(static_cast<wchar_t>(unit));
        } else if (isHighSurrogate(unit) && i + 1 < count && isLowSurrogate(units[i + 1])) {
            uint32_t low = units[++i];
            // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            out.push_back(static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            out.push_back(static_cast<wchar_t>(0xFFFD));
        } else {
            out.push_back(static_cast<wchar_t>(unit));
        }
    }
    return out;
}

std::wstring utf16BytesToWide(const unsigned char* bytes, size_t size, bool bigEndian) {
    // size / 2 units are read, so a 5-byte input yields 2 units and its last byte is ignored.
    std::vector<uint16_t> units(size / 2);
    for (size_t i = 0; i < units.size(); ++i) {
        // Big-endian bytes 00 41 and little-endian bytes 41 00 both give U+0041.
        units[i] = bigEndian ? static_cast<uint16_t>((bytes[2 * i] << 8) | bytes[2 * i + 1])
                             : static_cast<uint16_t>((bytes[2 * i + 1] << 8) | bytes[2 * i]);
    }
    return utf16UnitsToWide(units.data(), units.size());
}

}  // namespace SkinKit
