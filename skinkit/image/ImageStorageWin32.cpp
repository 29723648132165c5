#include "skinkit/image/ImageEntry.h"

#include "utility/handle/UniqueHandle.h"

#include <windows.h>

namespace SkinKit {

ImageEntry::~ImageEntry() {
    utility::UniqueGdiObject owned(static_cast<HGDIOBJ>(bitmap));  // the entry owns its DIB
}

bool ImageEntry::allocate(int w, int h) {
    if (w <= 0 || h <= 0) return false;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP made = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (made == nullptr || bits == nullptr) return false;
    bitmap = made;
    pixels = static_cast<uint32_t*>(bits);
    width = w;
    height = h;
    return true;
}

}  // namespace SkinKit
