// Image decoding and the pixel conversion with a mask taken from the input.
#include "skinkit/image/ImageEntry.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    uint32_t mask = uint32_t(data[0]) << 24 | uint32_t(data[1]) << 16 | uint32_t(data[2]) << 8 | data[3];
    SkinKit::ImageEntryPtr image = SkinKit::decodeImage(data + 4, size - 4, mask);
    if (image && (image->width <= 0 || image->height <= 0 || image->pixels == nullptr)) __builtin_trap();
    return 0;
}
