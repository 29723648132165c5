/*
 * Maps the state image attribute names to the five per-state image descriptions through a table of
 * member pointers. It also picks which description a control's current state asks for.
 */
#include "skinkit/controls/StateImages.h"

#include "skinkit/theme/Theme.h"

namespace SkinKit {

bool StateImages::set(std::wstring_view name, std::wstring_view value) {
    struct Slot {
        const wchar_t* image;
        const wchar_t* enlarged;
        ImageDrawSpec StateImages::*spec;
    };
    // Each row pairs an attribute name and its enlarged twin with the member they write, so a
    // sixth state needs only one more row.
    static const Slot slots[] = {
        {L"normalimage", L"normalEnlargeImage", &StateImages::normal},
        {L"hotimage", L"hotEnlargeImage", &StateImages::hot},
        {L"pushedimage", L"pushedEnlargeImage", &StateImages::pushed},
        {L"focusedimage", L"focusedEnlargeImage", &StateImages::focused},
        {L"disabledimage", L"disabledEnlargeImage", &StateImages::disabled},
    };
    for (const Slot& slot : slots) {
        if (name == slot.image) {
            (this->*slot.spec).set(value);
            return true;
        }
        // A twin name is still reported as handled when enlarged images are off, so the caller
        // does not pass it on as unknown.
        if (name == slot.enlarged) {
            // The twin counts only while enlarged images are on.
            if (enlargedImages()) (this->*slot.spec).setEnlarged(value);
            return true;
        }
    }
    return false;
}

// Disabled outranks everything, so a disabled button that is also pushed shows the disabled image;
// a pushed and hot one shows pushed.
ImageDrawSpec* StateImages::forState(bool enabled, bool isPushed, bool isHot, bool isFocused) {
    if (!enabled) return &disabled;
    if (isPushed) return &pushed;
    if (isHot) return &hot;
    if (isFocused) return &focused;
    return nullptr;
}

}  // namespace SkinKit
