/*
 * Starts other programs three ways: shell hands a file to ShellExecuteW, optionally with the
 * elevation verb; create launches a process directly and returns its process handle; execute runs
 * create and optionally waits for a zero exit code. processSnapshot lists running processes by
 * executable name. Each attempt and each failure is written to the run log together with the
 * thread's last error.
 */
#include "utility/process/Process.h"

#include <shellapi.h>
#include <tlhelp32.h>

#include "utility/log/Log.h"
#include "utility/system/SystemInfo.h"

namespace utility::process {

bool shell(const std::wstring& file, const std::wstring& parameters, bool runAs, bool show) {
    LOG_TAG("utility::process::shell");
    writeLog(kLogTag, __LINE__, L"shell filename = [%s], param = [%s], runas = %d, show = %d",
             file.c_str(), parameters.c_str(), runAs ? 1 : 0, show ? 1 : 0);
    // "runas" is used only when the reported major version is above 5; otherwise the plain "open"
    // verb is used even when runAs is set.
    const wchar_t* verb = runAs && reportedWindowsVersion().major > 5 ? L"runas" : L"open";
    HINSTANCE result = ::ShellExecuteW(nullptr, verb, file.c_str(), parameters.c_str(), nullptr, show ? SW_SHOW : SW_HIDE);
    writeLog(kLogTag, __LINE__, L"shellEx ret . lastError = %d", static_cast<int>(::GetLastError()));
    // ShellExecuteW returns a value above 32 on success and an error code of 32 or below on
    // failure.
    if (reinterpret_cast<INT_PTR>(result) > 32) return true;
    writeLog(kLogTag, __LINE__, L"shellEx failed!!! lastError = %d", static_cast<int>(::GetLastError()));
    return false;
}

UniqueHandle create(const std::wstring& file, const std::wstring& parameters, bool show, DWORD* processId) {
    LOG_TAG("utility::process::create");
    writeLog(kLogTag, __LINE__, L"createProcess filename = [%s], param = [%s], show = %d",
             file.c_str(), parameters.c_str(), show ? 1 : 0);
    // The path is always quoted so that one with spaces starts; the parameters go as given.
    std::wstring commandLine = L"\"" + file + L"\"";
    // For file C:\a b\x.exe and parameters -q the line becomes "C:\a b\x.exe" -q.
    if (!parameters.empty()) commandLine += L" " + parameters;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = show ? SW_SHOW : SW_HIDE;
    PROCESS_INFORMATION info = {};
    // CreateProcessW may write into the command-line buffer, so it receives the string's own
    // writable storage; handles are not inherited and the child gets a new console.
    if (!::CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr, nullptr,
                          &startup, &info)) {
        writeLog(kLogTag, __LINE__, L"createProcess failed!!! lastError = %d",
                 static_cast<int>(::GetLastError()));
        return UniqueHandle();
    }
    // The thread handle is owned only so that it is closed when this returns; the caller receives
    // just the process handle, or an empty one on failure.
    UniqueHandle thread(info.hThread);
    if (processId) *processId = info.dwProcessId;
    return UniqueHandle(info.hProcess);
}

bool execute(const std::wstring& file, const std::wstring& parameters, bool show, DWORD timeoutMs) {
    LOG_TAG("utility::process::execute");
    UniqueHandle process = create(file, parameters, show);
    if (!process) {
        writeLog(kLogTag, __LINE__, L"execute failed!!! last error = %d",
                 static_cast<int>(::GetLastError()));
        return false;
    }
    // A zero timeout means start without waiting, and that counts as success.
    if (timeoutMs == 0) return true;
    bool result = false;
    switch (::WaitForSingleObject(process.get(), timeoutMs)) {
        case WAIT_OBJECT_0: {
            DWORD exitCode = static_cast<DWORD>(-1);  // an unreadable code counts as failure
            ::GetExitCodeProcess(process.get(), &exitCode);
            // Only exit code 0 is success; on a timeout or a failed wait the result stays false
            // and the child keeps running, since nothing here ends it.
            result = exitCode == 0;
            writeLog(kLogTag, __LINE__, L"execute exitcode = %d lastError = %d",
                     static_cast<int>(exitCode), static_cast<int>(::GetLastError()));
            break;
        }
        case WAIT_TIMEOUT:
            writeLog(kLogTag, __LINE__, L"execute timeout!!!");
            break;
        default:
            writeLog(kLogTag, __LINE__, L"execute failed!!! lastError = %d",
                     static_cast<int>(::GetLastError()));
            break;
    }
    return result;
}

}  // namespace utility::process

// Keyed by executable name, so when several processes share a name only the first one the snapshot
// reports is kept, because emplace ignores duplicate keys. An empty map means the snapshot failed
// or listed nothing.
std::map<std::wstring, uint32_t> processSnapshot() {
    std::map<std::wstring, uint32_t> processes;
    // CreateToolhelp32Snapshot signals failure with INVALID_HANDLE_VALUE rather than null, so the
    // snapshot uses UniqueFileHandle.
    utility::UniqueFileHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return processes;
    PROCESSENTRY32W entry = {};
    // dwSize must be set before Process32FirstW reads the entry.
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more; more = ::Process32NextW(snapshot.get(), &entry))
        processes.emplace(entry.szExeFile, entry.th32ProcessID);
    return processes;
}
