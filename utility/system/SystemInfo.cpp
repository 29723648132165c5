/*
 * Thin wrappers over Win32 calls that return plain values or owned handles. Functions that older
 * systems may lack are looked up at run time, with a fallback call or a zero result when they are
 * absent.
 */
#include "utility/system/SystemInfo.h"

#include <objbase.h>
#include <shellapi.h>

#include "utility/system/GuidText.h"
#include "utility/handle/UniqueHandle.h"

namespace utility {

WindowsVersion reportedWindowsVersion() {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    OSVERSIONINFOEXW extended = {};
    extended.dwOSVersionInfoSize = sizeof extended;
    // The extended structure is tried first; if the call rejects its size, the plain structure is
    // tried next.
    if (::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&extended)))
        return WindowsVersion{extended.dwMajorVersion, extended.dwMinorVersion};
    OSVERSIONINFOW plain = {};
    plain.dwOSVersionInfoSize = sizeof plain;
    if (::GetVersionExW(&plain)) return WindowsVersion{plain.dwMajorVersion, plain.dwMinorVersion};
#pragma GCC diagnostic pop
    return WindowsVersion{};
}

WindowsVersion kernelWindowsVersion() {
    using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    auto rtlGetVersion = ntdll ? reinterpret_cast<RtlGetVersionFn>(
                                     reinterpret_cast<void*>(::GetProcAddress(ntdll, "RtlGetVersion")))
                               : nullptr;
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    // RtlGetVersion returns an NTSTATUS, where 0 means success.
    if (rtlGetVersion && rtlGetVersion(&info) == 0) return WindowsVersion{info.dwMajorVersion, info.dwMinorVersion};
    return WindowsVersion{};
}

// Zeros from an unknown version count as not Vista or later.
bool isVistaOrLater() { return reportedWindowsVersion().major > 5; }

bool is64BitSystem() {
    SYSTEM_INFO info = {};
    using NativeInfo = void(WINAPI*)(LPSYSTEM_INFO);
    // GetNativeSystemInfo reports the machine's architecture even to a 32-bit process on a 64-bit
    // system, where GetSystemInfo would report x86.
    auto native = reinterpret_cast<NativeInfo>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32"), "GetNativeSystemInfo")));
    if (native)
        native(&info);
    else
        ::GetSystemInfo(&info);
    return info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64 ||
           info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_IA64;
}

std::wstring newGuidText() {
    GUID guid;
    if (FAILED(::CoCreateGuid(&guid))) return std::wstring();
    uint8_t data4[8];
    // Copied because formatGuidText takes a reference to exactly eight uint8_t.
    for (int i = 0; i < 8; ++i) data4[i] = guid.Data4[i];
    return formatGuidText(guid.Data1, guid.Data2, guid.Data3, data4);
}

UniqueHandle createNamedMutex(const std::wstring& name, bool initialOwner, bool failIfExists) {
    UniqueHandle mutex(::CreateMutexW(nullptr, initialOwner, name.c_str()));
    // For an existing name, CreateMutexW still returns a handle to that mutex; reset closes it so
    // the caller gets none.
    if (mutex && ::GetLastError() == ERROR_ALREADY_EXISTS && failIfExists) mutex.reset();
    return mutex;
}

void bringToFront(HWND window) {
    if (::IsIconic(window)) ::SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    // A topmost window is only shown, since the toggle below would clear its topmost state.
    if (::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) {
        ::ShowWindow(window, SW_SHOW);
        return;
    }
    ::SetForegroundWindow(window);
    ::BringWindowToTop(window);
    // Going topmost and then not-topmost lifts the window above others while leaving it an
    // ordinary window.
    const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW;
    ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, flags);
    ::SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, flags);
}

bool openUrl(const std::wstring& url) {
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"open";
    info.lpFile = url.c_str();
    info.nShow = SW_SHOW;
    if (::ShellExecuteExW(&info)) {
        // Taken over only so that the process handle requested by SEE_MASK_NOCLOSEPROCESS is
        // closed on return.
        UniqueHandle process(info.hProcess);
        return true;
    }
    auto result = reinterpret_cast<INT_PTR>(::ShellExecuteW(nullptr, L"open", L"iexplore.exe", url.c_str(), nullptr, SW_SHOW));
    // ShellExecuteW results above 32 mean success; smaller values are error codes.
    return result > 32;
}

}  // namespace utility
