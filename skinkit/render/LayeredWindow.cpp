/*
 * Pushes a finished off-screen bitmap to a window as its whole content with UpdateLayeredWindow,
 * first adding the layered style, which that call needs.
 */
#include "skinkit/render/LayeredWindow.h"

namespace SkinKit {

bool updateLayeredWindow(HWND window, const RenderTarget& target, BYTE opacity) {
    if (window == nullptr || target.dc() == nullptr) return false;
    LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if ((style & WS_EX_LAYERED) == 0) SetWindowLongPtrW(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
    RECT bounds{};
    if (!GetWindowRect(window, &bounds)) return false;
    POINT position{bounds.left, bounds.top};
    SIZE size{target.width(), target.height()};
    POINT source{0, 0};
    // AC_SRC_ALPHA blends by each pixel's own alpha, so the target's pixels must be premultiplied;
    // opacity then scales the whole window.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, opacity, AC_SRC_ALPHA};
    return UpdateLayeredWindow(window, nullptr, &position, &size, target.dc(), &source, 0, &blend, ULW_ALPHA) != FALSE;
}

}  // namespace SkinKit
