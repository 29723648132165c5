#pragma once
// Owners for COM: the thread's initialisation, interface pointers and task-allocator memory.
#include "utility/handle/UniqueHandle.h"

#include <windows.h>
#include <objbase.h>

namespace utility {

// COM for the calling thread for one scope: initialised on construction, uninitialised on
// destruction only when the initialisation succeeded (as COM requires of every successful call,
// S_FALSE included).
class ScopedComInit {
public:
    explicit ScopedComInit(DWORD model = COINIT_APARTMENTTHREADED) : result_(::CoInitializeEx(nullptr, model)) {}
    ScopedComInit(const ScopedComInit&) = delete;
    ScopedComInit& operator=(const ScopedComInit&) = delete;
    ~ScopedComInit() {
        if (SUCCEEDED(result_)) ::CoUninitialize();
    }

    bool succeeded() const { return SUCCEEDED(result_); }
    HRESULT result() const { return result_; }

private:
    HRESULT result_;
};

namespace detail {
template <typename T>
void releaseCom(T* object) {
    object->Release();
}
template <typename T>
void coTaskMemFree(T* memory) {
    ::CoTaskMemFree(memory);
}
}  // namespace detail

// One reference to a COM object, released with the owner.
template <typename T>
using UniqueCom = UniqueAny<Win32NullTraits<T*, detail::releaseCom<T>>>;
// Memory the callee allocated with the COM task allocator, e.g. an item id list.
template <typename T>
using UniqueCoTaskMem = UniqueAny<Win32NullTraits<T*, detail::coTaskMemFree<T>>>;

}  // namespace utility
