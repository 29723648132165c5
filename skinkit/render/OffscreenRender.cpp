/*
 * Paints a manager's tree into a render target in a fixed order: resize, layout, the layered
 * background image, the root control, then the focus mark. A second function turns the target's
 * premultiplied pixels into straight RGBA bytes.
 */
#include "skinkit/render/OffscreenRender.h"

#include "skinkit/accessibility/FocusMark.h"
#include "skinkit/controls/CControlUI.h"
#include "skinkit/core/CManagerUI.h"

namespace SkinKit {

namespace {
// Draws the window's layered image over the whole client area, as a control would.
class BackgroundControl : public CControlUI {
public:
    // The control takes area as its own rectangle before drawImage runs.
    void drawLayered(IRender& render, ImageDrawSpec& spec, const Rect& area) {
        m_rect = area;
        drawImage(render, area, spec);
    }
};
}  // namespace

bool renderManager(CManagerUI& manager, RenderTarget& target, int width, int height) {
    if (!target.resize(width, height)) return false;
    // Layout only runs after the resize has succeeded, so a failed resize returns false with the
    // tree's layout untouched.
    manager.layout(width, height);
    GdiRender render(target);
    Rect area{0, 0, width, height};
    WindowSettings& settings = manager.settings();
    if (!settings.layeredImage.empty()) {
        BackgroundControl background;
        background.setManager(&manager, nullptr);
        background.drawLayered(render, settings.layeredImage, area);
    }
    if (CControlUI* root = manager.root()) root->paint(render, area);
    // The focus mark is painted last so it lies above every control.
    paintFocusMark(manager, render, area);
    return true;
}

std::vector<uint8_t> unpremultipliedRgba(const RenderTarget& target) {
    // Four bytes per pixel; the product is taken in size_t so large targets cannot overflow int.
    std::vector<uint8_t> out(size_t(target.width()) * size_t(target.height()) * 4);
    for (size_t i = 0; i < out.size() / 4; ++i) {
        uint32_t px = target.pixels()[i];
        uint32_t a = px >> 24;
        // Straight colour is c*255/a, capped at 255. For example, premultiplied red 64 at alpha
        // 128 gives 64*255/128 = 127, and pixels with alpha 0 become 0.
        auto straight = [&](uint32_t c) { return a == 0 ? 0u : std::min<uint32_t>(255, c * 255 / a); };
        out[4 * i] = static_cast<uint8_t>(straight((px >> 16) & 0xFF));
        out[4 * i + 1] = static_cast<uint8_t>(straight((px >> 8) & 0xFF));
        out[4 * i + 2] = static_cast<uint8_t>(straight(px & 0xFF));
        out[4 * i + 3] = static_cast<uint8_t>(a);
    }
    return out;
}

}  // namespace SkinKit
