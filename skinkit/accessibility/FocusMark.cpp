/*
 * Draws the keyboard-focus mark: focusMarkRect grows the focused control's rectangle by
 * kFocusMarkWidth, and paintFocusMark cuts that to the painted area and strokes two one-pixel
 * borders, one inside the other, under a clip pushed and popped around them.
 */
#include "skinkit/accessibility/FocusMark.h"

#include "skinkit/controls/CControlUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/render/IRender.h"

#include <algorithm>

namespace SkinKit {

namespace {
constexpr uint32_t kOuterColor = 0xFFFFFFFF;
constexpr uint32_t kInnerColor = 0xFF101418;
}  // namespace

Rect focusMarkRect(const CControlUI& control) {
    const Rect& r = control.pos();
    return Rect{r.left - kFocusMarkWidth, r.top - kFocusMarkWidth, r.right + kFocusMarkWidth,
                r.bottom + kFocusMarkWidth};
}

void paintFocusMark(const CManagerUI& manager, IRender& render, const Rect& area) {
    const CControlUI* focus = manager.focus();
    if (!manager.focusMarkShown() || !focus || !focus->isShown() || focus->pos().empty()) return;
    // Kept inside the window: a control at its edge still shows the whole mark.
    const Rect outer = focusMarkRect(*focus).intersect(area);
    // The inner border sits one pixel inside the outer one, so a mark cut to under 4 pixels across
    // is skipped; for example, a control at the window's edge with 1 pixel showing gives an outer
    // rectangle 3 wide.
    if (outer.right - outer.left < 2 * kFocusMarkWidth || outer.bottom - outer.top < 2 * kFocusMarkWidth) return;
    const Rect inner{outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1};
    render.pushClip(area);
    render.border(outer, 1, kOuterColor, Size{}, 0);
    render.border(inner, 1, kInnerColor, Size{}, 0);
    render.popClip();
}

}  // namespace SkinKit
