// Stand-in for the emulator: records its parameters and keeps a window of the emulator's main
// window class until it is closed or ended. The window takes the show state its starter asked
// for, as Windows gives a program's first ShowWindow: the installer starts the emulator hidden,
// so it does not stand over the installer's window until the run minimises it.
#include <windows.h>

#include "StandinRecord.h"

namespace {
LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    if (message == WM_SIZE) {
        // One record per minimising: a hidden window that is minimised is sized twice.
        static bool minimized = false;
        if (wParam == SIZE_MINIMIZED && !minimized) standin::record(L"zqplayer.exe", {{"event", L"minimized"}});
        minimized = wParam == SIZE_MINIMIZED;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}
}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int show) {
    standin::record(L"zqplayer.exe", {{"event", L"start"}});
    WNDCLASSW wc = {};
    wc.lpfnWndProc = &windowProc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
    wc.lpszClassName = L"KorvelMainFrame";
    ::RegisterClassW(&wc);
    HWND hwnd = ::CreateWindowExW(0, L"KorvelMainFrame", L"Korvel", WS_OVERLAPPEDWINDOW, 100, 100, 480, 320, nullptr,
                                  nullptr, instance, nullptr);
    ::ShowWindow(hwnd, show);
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}
