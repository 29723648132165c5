#pragma once
// Input the manager hands to a control: mouse, keys, focus and timers, already in the
// window's client coordinates.
#include "skinkit/notify/NotifyMsg.h"

#include <cstdint>

namespace SkinKit {

enum class EventType {
    MouseEnter,
    MouseLeave,
    MouseMove,
    ButtonDown,
    ButtonUp,
    DoubleClick,
    RightButtonDown,
    ContextMenu,
    ScrollWheel,
    KeyDown,
    Char,
    SysKey,
    SetFocus,
    KillFocus,
    Timer,
    SetCursor,
};

// Modifier keys held during the event.
enum KeyState : unsigned { kKeyShift = 1, kKeyControl = 2, kKeyAlt = 4 };

struct ControlEvent {
    EventType type = EventType::MouseMove;
    CControlUI* sender = nullptr;
    uint32_t timestamp = 0;
    NotifyPoint mouse;
    wchar_t key = 0;       // virtual key (key events) or character (Char)
    unsigned keyState = 0;
    uintptr_t wParam = 0;  // timer id for Timer
    intptr_t lParam = 0;
};

}  // namespace SkinKit
