#include "skinkit/image/JpegTableCheck.h"

namespace SkinKit {

namespace {
constexpr uint8_t kMarkerPrefix = 0xFF;
constexpr uint8_t kHuffmanTables = 0xC4;
constexpr int kMaxCodes = 256;

// Reads like the decoder does: past the end every byte is 0.
uint8_t byteAt(const uint8_t* bytes, size_t size, size_t at) { return at < size ? bytes[at] : 0; }

// The segment starts with its 16-bit length; tables follow while the length lasts, each a
// class/id byte, 16 code counts and the codes' values.
bool segmentFits(const uint8_t* bytes, size_t size, size_t at) {
    long remaining = (long(byteAt(bytes, size, at)) << 8 | byteAt(bytes, size, at + 1)) - 2;
    at += 2;
    while (remaining > 0 && at < size) {
        int codes = 0;
        for (size_t i = 0; i < 16; ++i) codes += byteAt(bytes, size, at + 1 + i);
        if (codes > kMaxCodes) return false;
        at += 17 + static_cast<size_t>(codes);
        remaining -= 17 + codes;
    }
    return true;
}
}  // namespace

bool jpegHuffmanTablesFit(const uint8_t* bytes, size_t size) {
    for (size_t i = 0; i + 1 < size; ++i) {
        if (bytes[i] != kMarkerPrefix) continue;
        size_t j = i + 1;
        while (j < size && bytes[j] == kMarkerPrefix) ++j;  // fill bytes before a marker
        if (j < size && bytes[j] == kHuffmanTables && !segmentFits(bytes, size, j + 1)) return false;
        i = j - 1;
    }
    return true;
}

}  // namespace SkinKit
