#pragma once
// One RAII template for every kind of Win32 handle: an alias per kind, never a raw close call
// in application code. The destructor keeps GetLastError intact so that a caller can still log
// the error of the call that failed before the handle went out of scope.
#include <windows.h>
#include <wininet.h>

#include <utility>

namespace utility {

// Traits: the handle type, its "none" value and how it is released.
template <typename Traits>
class UniqueAny {
public:
    using Type = typename Traits::Type;

    UniqueAny() = default;
    explicit UniqueAny(Type value) : value_(value) {}
    UniqueAny(const UniqueAny&) = delete;
    UniqueAny& operator=(const UniqueAny&) = delete;
    UniqueAny(UniqueAny&& other) noexcept : value_(other.release()) {}
    UniqueAny& operator=(UniqueAny&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    ~UniqueAny() { reset(); }

    Type get() const { return value_; }
    bool valid() const { return value_ != Traits::invalid(); }
    explicit operator bool() const { return valid(); }

    Type release() {
        Type v = value_;
        value_ = Traits::invalid();
        return v;
    }

    void reset(Type value = Traits::invalid()) {
        if (valid()) {
            DWORD lastError = ::GetLastError();
            Traits::close(value_);
            ::SetLastError(lastError);
        }
        value_ = value;
    }

    // For APIs that fill a handle through an out pointer.
    Type* put() {
        reset();
        return &value_;
    }

private:
    Type value_ = Traits::invalid();
};

template <typename T, void (*Close)(T)>
struct NullTraits {
    using Type = T;
    static T invalid() { return nullptr; }
    static void close(T value) { Close(value); }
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
    static void close(HANDLE h) { ::CloseHandle(h); }
};
}  // namespace detail

// Kernel objects whose "none" is NULL: threads, processes, events, mutexes.
using UniqueHandle = UniqueAny<NullTraits<HANDLE, detail::closeHandle>>;
// Kernel objects whose "none" is INVALID_HANDLE_VALUE: files, tool-help snapshots.
using UniqueFileHandle = UniqueAny<detail::FileHandleTraits>;
using UniqueRegKey = UniqueAny<NullTraits<HKEY, detail::regCloseKey>>;
using UniqueInternet = UniqueAny<NullTraits<HINTERNET, detail::internetCloseHandle>>;
using UniqueGdiObject = UniqueAny<NullTraits<HGDIOBJ, detail::deleteGdiObject>>;
using UniqueDc = UniqueAny<NullTraits<HDC, detail::deleteDc>>;
using UniqueIcon = UniqueAny<NullTraits<HICON, detail::destroyIcon>>;
using UniqueWindow = UniqueAny<NullTraits<HWND, detail::destroyWindow>>;
using UniqueModule = UniqueAny<NullTraits<HMODULE, detail::freeLibrary>>;
// Memory from GlobalAlloc, e.g. for the clipboard (released once the clipboard takes it).
using UniqueGlobal = UniqueAny<NullTraits<HGLOBAL, detail::globalFree>>;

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
