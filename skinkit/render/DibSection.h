#pragma once
// The one way the framework makes pixel memory the system can draw with.
#include "utility/handle/UniqueHandle.h"

#include <cstdint>

#include <windows.h>

namespace SkinKit {

// A 32-bit top-down DIB section of width by height; *bits receives its pixels (0xAARRGGBB).
// Empty, with *bits null, when it cannot be made.
utility::UniqueGdiObject makeDib(int width, int height, uint32_t** bits);

}  // namespace SkinKit
