#pragma once
// Layered windows: the painted bitmap becomes the window's content with per-pixel alpha.
#include "skinkit/render/GdiRender.h"

#include <windows.h>

namespace SkinKit {

// Makes window layered if it is not yet and shows target's pixels at the window's position,
// scaled by opacity (0-255). False, with the system error left for the caller, on failure.
bool updateLayeredWindow(HWND window, const RenderTarget& target, BYTE opacity);

}  // namespace SkinKit
