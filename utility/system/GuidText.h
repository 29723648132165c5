#pragma once
// The reporter's GUID text: "%08X_%04X_%04x_%02X%02X_%02X%02X%02X%02X%02X%02X", underscores for
// hyphens, no braces, the third group in lower case. Platform-free.
#include <cstdint>
#include <string>

namespace utility {

std::wstring formatGuidText(uint32_t data1, uint16_t data2, uint16_t data3, const uint8_t (&data4)[8]);

}  // namespace utility
