#pragma once
// Starting other programs and seeing which run. Each launch logs what it starts and every
// failure with the system's last error. No shared state; any thread.
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>

#include "utility/handle/UniqueHandle.h"

namespace utility::process {

// ShellExecuteW with "runas" (Vista and later, when runAs) or "open"; show maps to SW_SHOW/SW_HIDE.
bool shell(const std::wstring& file, const std::wstring& parameters, bool runAs, bool show);
// CreateProcessW of "\"file\" parameters" in a new console. The caller owns the returned
// process handle (none on failure); processId, when given, receives the process's id.
UniqueHandle create(const std::wstring& file, const std::wstring& parameters, bool show,
                    DWORD* processId = nullptr);
// create, then with timeoutMs 0 no wait (true once started); otherwise true only when the
// process ends within timeoutMs (INFINITE: no limit) with exit code 0. A process that times
// out is left running.
bool execute(const std::wstring& file, const std::wstring& parameters, bool show, DWORD timeoutMs);

}  // namespace utility::process

// Executable file name (as the system reports it, case-sensitive) -> one of its process ids.
std::map<std::wstring, uint32_t> processSnapshot();
