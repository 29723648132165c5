#include "skinkit/image/ImageEntry.h"

#include "skinkit/attr/AttributeValues.h"
#include "skinkit/image/JpegTableCheck.h"
#include "skinkit/platform/ProgramResources.h"
#include "skinkit/resource/SkinFiles.h"

#include <cstdlib>

#include <stb_image.h>

namespace {
// Skin images are small: a header that claims a huge picture is refused before decoding.
constexpr long long kMaxImagePixels = 1LL << 22;
}  // namespace

namespace SkinKit {

void convertRgbaPixels(const uint8_t* rgba, ImageEntry& entry, uint32_t mask) {
    const size_t count = static_cast<size_t>(entry.width) * static_cast<size_t>(entry.height);
    for (size_t i = 0; i < count; ++i) {
        uint32_t r = rgba[4 * i], g = rgba[4 * i + 1], b = rgba[4 * i + 2], a = rgba[4 * i + 3];
        if (a != 255) {
            r = r * a / 255;
            g = g * a / 255;
            b = b * a / 255;
            entry.hasAlpha = true;
        }
        uint32_t pixel = (a << 24) | (r << 16) | (g << 8) | b;
        if (pixel == mask) {
            pixel = 0;
            entry.hasAlpha = true;
        }
        entry.pixels[i] = pixel;
    }
    entry.mask = mask;
}

ImageEntryPtr decodeImage(const uint8_t* bytes, size_t size, uint32_t mask) {
    if (bytes == nullptr || size == 0 || size > 0x7FFFFFFF) return nullptr;
    // JPEG data starts with a marker (0xFF, then any fill bytes); no other format does.
    if (bytes[0] == 0xFF && !jpegHuffmanTablesFit(bytes, size)) return nullptr;
    int width = 0, height = 0, channels = 0;
    // A window's images are at most a few hundred pixels a side; a header claiming more than
    // four million pixels is refused before decoding.
    if (!stbi_info_from_memory(bytes, static_cast<int>(size), &width, &height, &channels) ||
        static_cast<long long>(width) * height > kMaxImagePixels) {
        return nullptr;
    }
    stbi_uc* rgba = stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channels, 4);
    if (rgba == nullptr) return nullptr;
    auto entry = std::make_unique<ImageEntry>();
    bool made = entry->allocate(width, height);
    if (made) convertRgbaPixels(rgba, *entry, mask);
    stbi_image_free(rgba);
    return made ? std::move(entry) : nullptr;
}

ImageEntryPtr loadImage(const std::wstring& name, const std::wstring& resourceType, uint32_t mask) {
    if (resourceType == L"*COLOR*") {
        uint32_t color = parseColor(name);
        auto entry = std::make_unique<ImageEntry>();
        if (!entry->allocate(1, 1)) return nullptr;
        uint8_t rgba[4] = {uint8_t(color >> 16), uint8_t(color >> 8), uint8_t(color), uint8_t(color >> 24)};
        convertRgbaPixels(rgba, *entry, mask);
        entry->resourceType = resourceType;
        return entry;
    }
    std::vector<uint8_t> bytes;
    if (resourceType.empty()) {
        bytes = readSkinFile(name);
    } else {
        bytes = programResourceBytes(resourceType, name);
    }
    if (bytes.empty() && !readDiskFile(name, bytes)) return nullptr;
    ImageEntryPtr entry = decodeImage(bytes.data(), bytes.size(), mask);
    if (entry) entry->resourceType = resourceType;
    return entry;
}

}  // namespace SkinKit
