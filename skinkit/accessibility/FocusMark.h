#pragma once
// The mark around the control that has the keyboard focus. It shows once the keyboard moved
// the focus (Tab, a shortcut) and hides again when the mouse is pressed, so pointer users
// keep the skin's own look. Platform-free: the window layer paints it last, over the tree.
#include "skinkit/attr/AttributeValues.h"

namespace SkinKit {

class CControlUI;
class CManagerUI;
class IRender;

// Where the mark of control goes: its rectangle grown by kFocusMarkWidth on every side.
constexpr int kFocusMarkWidth = 2;
Rect focusMarkRect(const CControlUI& control);

// Draws the mark of the manager's focused control, cut to area, when the mark shows: a light
// line outside a dark one, so it stands out on dark and light skins alike.
void paintFocusMark(const CManagerUI& manager, IRender& render, const Rect& area);

}  // namespace SkinKit
