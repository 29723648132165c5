#pragma once
// The record a control sends when something happens to it ("click", "selectchanged", ...),
// and the interface of the objects that receive such records.
#include <cstdint>
#include <string>

namespace SkinKit {

class CControlUI;

struct NotifyPoint {
    int x = 0;
    int y = 0;
};

struct NotifyMsg {
    std::wstring type;
    std::wstring virtualWindow;  // the sender's virtual window, when the manager uses them
    CControlUI* sender = nullptr;
    uint32_t timestamp = 0;      // tick count at sending
    NotifyPoint mouse;           // last mouse position, client coordinates
    intptr_t wParam = 0;
    intptr_t lParam = 0;
};

class INotifyUI {
public:
    virtual ~INotifyUI() = default;
    virtual void notify(NotifyMsg& msg) = 0;
};

// Milliseconds since an arbitrary start, wrapping like the system tick count.
uint32_t notifyTickCount();

}  // namespace SkinKit
