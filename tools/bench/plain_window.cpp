// The yardstick of the start-up benchmark: the least a Win32 program does to show one plain
// window of the installer's size (640 x 400, a popup like the installer's, centred on the
// work area, filled white). It marks its first paint the way the installer does (see
// utility/system/StartupMarks.h) and ends on Escape or when closed.
// With --hidden it shows nothing and runs until it is ended: the benchmark keeps one running so
// that Wine's desktop process stays up between the starts it times, as Windows' shell does.
#include <windows.h>

#include "utility/system/StartupMarks.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = ::BeginPaint(hwnd, &ps);
            ::FillRect(dc, &ps.rcPaint, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
            ::EndPaint(hwnd, &ps);
            utility::markFirstPaint();
            return 0;
        }
        case WM_KEYDOWN:
            if (wParam == VK_ESCAPE) ::DestroyWindow(hwnd);
            return 0;
        case WM_DESTROY:
            ::PostQuitMessage(0);
            return 0;
        default:
            return ::DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int) {
    const bool hidden = commandLine && ::lstrcmpW(commandLine, L"--hidden") == 0;
    WNDCLASSEXW windowClass = {sizeof windowClass};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"KorvelPlainWindow";
    if (!::RegisterClassExW(&windowClass)) return 1;

    RECT work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    HWND hwnd = ::CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                  work.left + (work.right - work.left - kWidth) / 2,
                                  work.top + (work.bottom - work.top - kHeight) / 2, kWidth, kHeight, nullptr,
                                  nullptr, instance, nullptr);
    if (!hwnd) return 1;
    if (!hidden) {
        ::ShowWindow(hwnd, SW_SHOWNORMAL);
        ::SetForegroundWindow(hwnd);
    }

    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    utility::markPeakWorkingSet();
    return 0;
}
