/*
 * Prints the GUID fields as ASCII into a fixed buffer, then widens each character into the
 * returned string.
 */
#include "utility/system/GuidText.h"

#include <cstdio>

namespace utility {

std::wstring formatGuidText(uint32_t d1, uint16_t d2, uint16_t d3, const uint8_t (&d4)[8]) {
    char buffer[64];
    // The output is always 36 characters (32 hex digits and four underscores), well inside the
    // 64-byte buffer.
    std::snprintf(buffer, sizeof buffer, "%08X_%04X_%04x_%02X%02X_%02X%02X%02X%02X%02X%02X", static_cast<unsigned>(d1),
                  static_cast<unsigned>(d2), static_cast<unsigned>(d3), d4[0], d4[1], d4[2], d4[3], d4[4], d4[5], d4[6],
                  d4[7]);
    return std::wstring(buffer, buffer + std::char_traits<char>::length(buffer));
}

}  // namespace utility
