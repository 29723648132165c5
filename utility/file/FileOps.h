#pragma once
// File and folder helpers over Win32. makeDir, moveFile and removeFile log their failures with
// the system error; the others report only by their result.
#include <windows.h>

#include <cstdint>
#include <string>

#include "utility/file/PathText.h"

namespace utility::ufile {

// Creates path and every missing parent; an existing folder is success.
bool makeDir(const std::wstring& path);
// MoveFileExW with flags (callers use MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED).
bool moveFile(const std::wstring& from, const std::wstring& to, DWORD flags);
// DeleteFileW; a missing file is a failure (logged with error 2).
bool removeFile(const std::wstring& path);
// Files and folders alike.
bool pathExists(const std::wstring& path);
bool fileSize(const std::wstring& path, int64_t& size);
// The running executable's folder, ending with a backslash.
std::wstring moduleFolder();
// The running executable's full path.
std::wstring modulePath();
// The current user's roaming application-data folder, no trailing backslash; empty on failure.
std::wstring roamingAppDataFolder();

}  // namespace utility::ufile
