#pragma once
// Small system queries and actions shared by several parts. None of them logs or keeps state.
#include <windows.h>

#include <string>

#include "utility/handle/UniqueHandle.h"

namespace utility {

struct WindowsVersion {
    DWORD major = 0;
    DWORD minor = 0;
};
// The version as GetVersionExW reports it to this program: its manifest declares no
// compatibility, so later systems say 6.2. Zeros if unknown.
WindowsVersion reportedWindowsVersion();
// The kernel's own record (RtlGetVersion), which no manifest changes. Zeros if unknown.
WindowsVersion kernelWindowsVersion();
// Major version above 5.
bool isVistaOrLater();
// Processor architecture AMD64 (9) or IA64 (6) as GetNativeSystemInfo reports it.
bool is64BitSystem();
// A fresh GUID as text (see formatGuidText); empty if CoCreateGuid fails.
std::wstring newGuidText();
// CreateMutexW; with failIfExists, none when the mutex already existed. The caller owns it.
UniqueHandle createNamedMutex(const std::wstring& name, bool initialOwner, bool failIfExists);
// Restores a minimised window and raises it above others without leaving it topmost.
void bringToFront(HWND window);
// Opens url in the user's browser, falling back to the system's old browser.
bool openUrl(const std::wstring& url);

}  // namespace utility
