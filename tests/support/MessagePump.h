#pragma once
// The message loop of a test program's thread, run until a condition holds.
#include <windows.h>

// Dispatches the calling thread's messages until done() is true (returns true) or timeoutMs
// have passed (returns false).
template <typename Done>
bool pumpUntil(Done done, DWORD timeoutMs = 5000) {
    const ULONGLONG end = ::GetTickCount64() + timeoutMs;
    while (!done()) {
        if (::GetTickCount64() > end) return false;
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}
