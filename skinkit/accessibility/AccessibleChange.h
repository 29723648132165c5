#pragma once
// What a control tells assistive technology about itself when it changes. The window layer
// turns each into the system's event for the control's role.

namespace SkinKit {

enum class AccessibleChange {
    Focus,  // the control took the keyboard focus
    State,  // checked, enabled or expanded changed
    Text,   // its text changed (a label's name, an edit's value)
    Value,  // a progress bar's or a combo's value changed
    Shown,
    Hidden,
};

}  // namespace SkinKit
