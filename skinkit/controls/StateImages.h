#pragma once
// The state images of controls the pointer and the keyboard act on (buttons, combos, edits):
// one description per state, each with its enlarged twin, and the rule for which one shows.
#include "skinkit/image/ImageDrawSpec.h"

#include <string_view>

namespace SkinKit {

struct StateImages {
    ImageDrawSpec normal, hot, pushed, focused, disabled;

    // "normalimage", "hotimage", "pushedimage", "focusedimage", "disabledimage" and their
    // "...EnlargeImage" twins; false for any other name.
    bool set(std::wstring_view name, std::wstring_view value);
    // The image the state asks for: disabled, else pushed, hot, focused in this order; null
    // for the normal state. The caller falls back to the normal image when it cannot draw it.
    ImageDrawSpec* forState(bool enabled, bool isPushed, bool isHot, bool isFocused);
};

}  // namespace SkinKit
