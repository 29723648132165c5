/*
 * Creates a 32-bit DIB section whose rows run top-down and hands back its pixel pointer. If either
 * the handle or the pixel memory is missing, *bits is nulled and an empty object is returned, so
 * callers test either one.
 */
#include "skinkit/render/DibSection.h"

namespace SkinKit {

utility::UniqueGdiObject makeDib(int width, int height, uint32_t** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* memory = nullptr;
    utility::UniqueGdiObject made(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0));
    if (!made || memory == nullptr) {
        *bits = nullptr;
        return {};
    }
    *bits = static_cast<uint32_t*>(memory);
    return made;
}

}  // namespace SkinKit
