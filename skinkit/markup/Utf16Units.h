#pragma once
// UTF-16 facts that hold whatever the width of wchar_t: limits counted in UTF-16 units and
// UTF-16 bytes turned into a wide string.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace SkinKit {

// The longest prefix of text that fits into maxUnits UTF-16 units, never splitting a pair.
std::wstring cutToUtf16Units(std::wstring_view text, size_t maxUnits);

// UTF-16 bytes (little-endian unless bigEndian) as a wide string; an odd last byte is dropped,
// and off Windows an unpaired surrogate becomes U+FFFD.
std::wstring utf16BytesToWide(const unsigned char* bytes, size_t size, bool bigEndian);

// UTF-16 code units as a wide string, with the same rules.
std::wstring utf16UnitsToWide(const uint16_t* units, size_t count);

}  // namespace SkinKit
