#pragma once
// Runs bodies on the UI thread: once, posted from any thread under an owner key (window
// message 8888 to a message-only window), or repeatedly on a timer. An owner that goes away
// first stops its workers and then cancels its key, so no body of its runs afterwards.
#include <windows.h>

#include <functional>

#include "threads/OwnerLedger.h"
#include "threads/Runable.h"
#include "threads/TimerLedger.h"

class UiDispatcher {
public:
    using Owner = OwnerLedger::Owner;
    static constexpr UINT kPostMessage = 8888;

    // Creates the process's dispatcher on the calling (UI) thread; later calls are ignored.
    static void create();
    // The process's dispatcher, or null before create().
    static UiDispatcher* instance();

    // Any thread. Takes body; false if the message could not be posted (body released).
    bool post(Owner owner, Runable* body);
    bool post(Owner owner, std::function<void()> function);
    // Any thread. The owner's queued and later posts are dropped.
    void cancel(Owner owner);
    // Any thread. Posts under the process-wide key that is never cancelled.
    bool postGlobal(std::function<void()> function);

    // UI thread. Runs body every elapseMs until killTimer; returns its identifier, or 0 (body
    // released) for a zero elapse, a null body or a SetTimer failure.
    UINT_PTR setTimer(UINT elapseMs, Runable* body);
    // UI thread. Stops a timer and releases its body (once the body's run returns when it
    // kills its own timer); an unknown identifier is ignored.
    void killTimer(UINT_PTR id);

    DWORD uiThreadId() const { return uiThreadId_; }
    HWND window() const { return window_; }

private:
    UiDispatcher();
    static LRESULT CALLBACK windowProc(HWND, UINT, WPARAM, LPARAM);

    OwnerLedger owners_;
    DWORD uiThreadId_ = 0;
    HWND window_ = nullptr;
    // Touched on the UI thread only.
    TimerLedger timers_;
    UINT_PTR lastTimerId_ = 0;
};
