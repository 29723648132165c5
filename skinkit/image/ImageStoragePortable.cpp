/*
 * Keeps an image's pixels in a zero-filled vector that the entry owns, and closing a bitmap handle
 * releases nothing.
 */
#include "skinkit/image/ImageEntry.h"

namespace SkinKit {

void BitmapHandleTraits::close(void*) {}

bool ImageEntry::allocate(int w, int h) {
    if (w <= 0 || h <= 0) return false;
    m_memory.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    pixels = m_memory.data();
    width = w;
    height = h;
    return true;
}

}  // namespace SkinKit
