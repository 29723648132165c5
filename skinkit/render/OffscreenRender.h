#pragma once
// Paints a manager's tree into a render target: the layered background image first, then
// the controls. Used by windows for double buffering and by the layout preview.
#include "skinkit/render/GdiRender.h"

namespace SkinKit {

class CManagerUI;

// Lays the tree out over width by height and paints it; false when nothing can be painted.
bool renderManager(CManagerUI& manager, RenderTarget& target, int width, int height);

// A premultiplied bitmap in rows of 0xAARRGGBB as straight RGBA bytes (for PNG files).
std::vector<uint8_t> unpremultipliedRgba(const RenderTarget& target);

}  // namespace SkinKit
