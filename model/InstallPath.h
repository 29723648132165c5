#pragma once
// The folder of an earlier installation, as the registry keeps it.
#include <string>

// The "InstallDir" value of key under HKEY_CURRENT_USER (whatever its type), or empty. The key is
// opened with RegCreateKeyW, so a missing key is created, empty.
std::wstring readInstallDir(const std::wstring& key);
