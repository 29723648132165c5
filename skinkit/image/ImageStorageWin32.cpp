/*
 * Backs an image entry with a bitmap made by makeDib, which the entry then owns, and points pixels
 * at the bits makeDib reports.
 */
#include "skinkit/image/ImageEntry.h"

#include "skinkit/render/DibSection.h"
#include "utility/handle/UniqueHandle.h"

#include <windows.h>

namespace SkinKit {

void BitmapHandleTraits::close(void* bitmap) { utility::UniqueGdiObject owned(static_cast<HGDIOBJ>(bitmap)); }

bool ImageEntry::allocate(int w, int h) {
    if (w <= 0 || h <= 0) return false;
    uint32_t* bits = nullptr;
    utility::UniqueGdiObject made = makeDib(w, h, &bits);
    if (!made) return false;
    // Ownership moves into bitmap only after makeDib succeeds, so a failure leaves the entry
    // unchanged.
    bitmap.reset(made.release());
    pixels = bits;
    width = w;
    height = h;
    return true;
}

}  // namespace SkinKit
