#pragma once
// Holds one dispatcher timer (UiDispatcher::setTimer): 0 when not running, killed when the
// holder goes away. UI thread only.
#include <windows.h>

#include <functional>

class UiTimer {
public:
    UiTimer() = default;
    UiTimer(const UiTimer&) = delete;
    UiTimer& operator=(const UiTimer&) = delete;
    ~UiTimer() { kill(); }

    // Replaces a running timer; false when the dispatcher refused the new one.
    bool start(UINT elapseMs, std::function<void()> function);
    void kill();
    bool running() const { return id_ != 0; }

private:
    UINT_PTR id_ = 0;
};
