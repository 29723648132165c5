#pragma once
// An alias of UniqueAny per kind of Win32 handle, never a raw close call in application code.
// Releasing keeps GetLastError intact so that a caller can still log the error of the call that
// failed before the handle went out of scope.
#include "utility/handle/UniqueAny.h"

#include <windows.h>
#include <wininet.h>

namespace utility {

// Releases through Close and keeps the thread's last error as it was.
template <typename T, void (*Close)(T)>
struct Win32NullTraits {
    using Type = T;
    static T invalid() { return nullptr; }
    static void close(T value) {
        const DWORD lastError = ::GetLastError();
        Close(value);
        ::SetLastError(lastError);
    }
};

namespace detail {
inline void closeHandle(HANDLE h) { ::CloseHandle(h); }
inline void regCloseKey(HKEY h) { ::RegCloseKey(h); }
inline void internetCloseHandle(HINTERNET h) { ::InternetCloseHandle(h); }
inline void deleteGdiObject(HGDIOBJ h) { ::DeleteObject(h); }
inline void deleteDc(HDC h) { ::DeleteDC(h); }
inline void destroyIcon(HICON h) { ::DestroyIcon(h); }
inline void destroyWindow(HWND h) { ::DestroyWindow(h); }
inline void freeLibrary(HMODULE h) { ::FreeLibrary(h); }
inline void globalFree(HGLOBAL h) { ::GlobalFree(h); }

struct FileHandleTraits {
    using Type = HANDLE;
    static HANDLE invalid() { return INVALID_HANDLE_VALUE; }
    static void close(HANDLE h) { Win32NullTraits<HANDLE, closeHandle>::close(h); }
};
}  // namespace detail

// Kernel objects whose "none" is NULL: threads, processes, events, mutexes.
using UniqueHandle = UniqueAny<Win32NullTraits<HANDLE, detail::closeHandle>>;
// Kernel objects whose "none" is INVALID_HANDLE_VALUE: files, tool-help snapshots.
using UniqueFileHandle = UniqueAny<detail::FileHandleTraits>;
using UniqueRegKey = UniqueAny<Win32NullTraits<HKEY, detail::regCloseKey>>;
using UniqueInternet = UniqueAny<Win32NullTraits<HINTERNET, detail::internetCloseHandle>>;
using UniqueGdiObject = UniqueAny<Win32NullTraits<HGDIOBJ, detail::deleteGdiObject>>;
using UniqueDc = UniqueAny<Win32NullTraits<HDC, detail::deleteDc>>;
using UniqueIcon = UniqueAny<Win32NullTraits<HICON, detail::destroyIcon>>;
using UniqueWindow = UniqueAny<Win32NullTraits<HWND, detail::destroyWindow>>;
using UniqueModule = UniqueAny<Win32NullTraits<HMODULE, detail::freeLibrary>>;
// Memory from GlobalAlloc, e.g. for the clipboard (released once the clipboard takes it).
using UniqueGlobal = UniqueAny<Win32NullTraits<HGLOBAL, detail::globalFree>>;

// A window's DC from GetDC (the screen's for a null window) for one scope.
class ScopedWindowDc {
public:
    explicit ScopedWindowDc(HWND window = nullptr) : window_(window), dc_(::GetDC(window)) {}
    ScopedWindowDc(const ScopedWindowDc&) = delete;
    ScopedWindowDc& operator=(const ScopedWindowDc&) = delete;
    ~ScopedWindowDc() {
        if (dc_) ::ReleaseDC(window_, dc_);
    }
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// One WM_PAINT's BeginPaint and its EndPaint, for one scope.
class ScopedPaint {
public:
    explicit ScopedPaint(HWND window) : window_(window), dc_(::BeginPaint(window, &paint_)) {}
    ScopedPaint(const ScopedPaint&) = delete;
    ScopedPaint& operator=(const ScopedPaint&) = delete;
    ~ScopedPaint() {
        const DWORD lastError = ::GetLastError();
        ::EndPaint(window_, &paint_);
        ::SetLastError(lastError);
    }
    HDC dc() const { return dc_; }
    // The part of the client area that needs painting.
    const RECT& area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_ = {};
    HDC dc_;
};

// The clipboard opened for one scope and closed with it; opened() says whether it opened.
class ScopedClipboard {
public:
    explicit ScopedClipboard(HWND owner) : opened_(::OpenClipboard(owner) != FALSE) {}
    ScopedClipboard(const ScopedClipboard&) = delete;
    ScopedClipboard& operator=(const ScopedClipboard&) = delete;
    ~ScopedClipboard() {
        if (!opened_) return;
        const DWORD lastError = ::GetLastError();
        ::CloseClipboard();
        ::SetLastError(lastError);
    }
    bool opened() const { return opened_; }

private:
    bool opened_;
};

// Selects a GDI object into a DC for one scope and restores the previous one.
class ScopedSelectObject {
public:
    ScopedSelectObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
    ScopedSelectObject(const ScopedSelectObject&) = delete;
    ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;
    ~ScopedSelectObject() {
        if (previous_) ::SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace utility
