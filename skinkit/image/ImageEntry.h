#pragma once
// One decoded image: 32-bit premultiplied pixels, top-down, blue-green-red-alpha. On Windows
// the pixels live in a DIB section that the entry owns; elsewhere in plain memory.
#include "utility/handle/UniqueAny.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace SkinKit {

// The DIB section holding an entry's pixels on Windows (an HBITMAP); none elsewhere.
struct BitmapHandleTraits {
    using Type = void*;
    static void* invalid() { return nullptr; }
    static void close(void* bitmap);
};
using UniqueBitmapHandle = utility::UniqueAny<BitmapHandleTraits>;

struct ImageEntry {
    ImageEntry() = default;
    ImageEntry(const ImageEntry&) = delete;
    ImageEntry& operator=(const ImageEntry&) = delete;

    UniqueBitmapHandle bitmap;
    uint32_t* pixels = nullptr;  // 0xAARRGGBB values, premultiplied
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    bool useHsl = false;
    std::wstring resourceType;
    uint32_t mask = 0;
    std::vector<uint32_t> hslCopy;  // untouched pixels for the HSL adjustment

    // Pixel storage of width by height; false when it cannot be made.
    bool allocate(int w, int h);

private:
    std::vector<uint32_t> m_memory;  // used off Windows
};

using ImageEntryPtr = std::unique_ptr<ImageEntry>;

// Converts 8-bit RGBA to the entry's premultiplied form, then clears pixels equal to mask.
void convertRgbaPixels(const uint8_t* rgba, ImageEntry& entry, uint32_t mask);

// Decodes an image (see the skin lookup): resource type empty reads the skin; "*COLOR*" makes
// a 1-by-1 image of the colour named; another type reads the program's resource. Falls back
// to the name as a disk path. Null when nothing is found or the bytes do not decode.
ImageEntryPtr loadImage(const std::wstring& name, const std::wstring& resourceType, uint32_t mask);
// Decodes bytes already read.
ImageEntryPtr decodeImage(const uint8_t* bytes, size_t size, uint32_t mask);

}  // namespace SkinKit
