#pragma once
// Starting a program with the rights of the signed-in user rather than the elevated
// installer's: the token of the Windows shell's process, used with CreateProcessWithTokenW.
#include <windows.h>

#include <string>

#include "utility/handle/UniqueHandle.h"

// A primary token duplicated from the shell's process (the Windows folder's "explorer.exe"),
// or none when no shell process can be found or opened. The caller owns it.
utility::UniqueHandle getShellToken();

// Starts program with parameters under the shell's token and does not wait. 0 on success; -1
// when the command line is longer than 1022 characters, there is no shell token,
// CreateProcessWithTokenW is missing or fails (GetLastError then holds the cause).
int startWithShellToken(const std::wstring& program, const std::wstring& parameters);
