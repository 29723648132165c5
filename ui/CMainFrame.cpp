#include "ui/CMainFrame.h"

#include "model/DownloaderModel.h"
#include "utility/handle/UniqueHandle.h"
#include "utility/log/Log.h"

namespace {
constexpr const wchar_t* kClassName = L"KorvelInstallerFrame";
constexpr int kWidth = 640;
constexpr int kHeight = 400;
}  // namespace

HWND CMainFrame::create(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle) {
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &CMainFrame::windowProc;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    ::RegisterClassExW(&wc);
    ::CreateWindowExW(exStyle, kClassName, title ? title : L"", style, 0, 0, kWidth, kHeight, parent, nullptr,
                      instance, this);
    if (!hwnd_) writeLog("CMainFrame::create", __LINE__, L"CreateWindowExW failed! error = %lu", ::GetLastError());
    return hwnd_;
}

LRESULT CALLBACK CMainFrame::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CMainFrame* self;
    if (message == WM_NCCREATE) {
        self = static_cast<CMainFrame*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<CMainFrame*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    }
    if (!self) return ::DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        LRESULT result = ::DefWindowProcW(hwnd, message, wParam, lParam);
        if (self->onFinalMessage) self->onFinalMessage();
        delete self;
        return result;
    }
    return self->handleMessage(message, wParam, lParam);
}

LRESULT CMainFrame::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCHITTEST: {
        // The whole window drags like a caption: it has no frame of its own.
        LRESULT hit = ::DefWindowProcW(hwnd_, message, wParam, lParam);
        return hit == HTCLIENT ? HTCAPTION : hit;
    }
    case WM_PAINT:
        paint();
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) ::PostMessageW(hwnd_, WM_CLOSE, 1, 0);
        return 0;
    case WM_DESTROY:
        // The window's end is the run's end: shut the model down and leave the message loop.
        DownloaderModel::instance()->uninit();
        DownloaderModel::destroyInstance();
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcW(hwnd_, message, wParam, lParam);
    }
}

void CMainFrame::paint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(hwnd_, &ps);
    RECT rc;
    ::GetClientRect(hwnd_, &rc);
    utility::UniqueGdiObject background(::CreateSolidBrush(RGB(0x1B, 0x22, 0x2C)));
    ::FillRect(dc, &rc, static_cast<HBRUSH>(background.get()));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(0xFF, 0xFF, 0xFF));
    ::DrawTextW(dc, L"Korvel Installer", -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    ::EndPaint(hwnd_, &ps);
}
