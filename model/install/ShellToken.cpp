/*
 * Finds the running Windows shell process, duplicates its token as a primary token, and starts a
 * program under that token with CreateProcessWithTokenW, loaded at run time from ADVAPI32.dll.
 * getShellToken walks a process snapshot and matches each process's image path, or else its bare
 * executable name, against the Windows folder's explorer.exe. startWithShellToken checks the
 * command line's length first, then takes the token, and closes the started process's handles at
 * once.
 */
#include "model/install/ShellToken.h"

#include <tlhelp32.h>

#include <vector>

#include "model/install/InstallerText.h"

namespace {

// The image path of a process (the path of its first module), or empty.
std::wstring imagePathOf(DWORD processId) {
    // A module snapshot of another process can fail; the caller then falls back to the process
    // snapshot's executable name.
    utility::UniqueFileHandle modules(::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId));
    if (!modules) return L"";
    MODULEENTRY32W entry = {};
    entry.dwSize = sizeof(entry);
    if (!::Module32FirstW(modules.get(), &entry)) return L"";
    return entry.szExePath;
}

std::wstring shellPath() {
    wchar_t folder[MAX_PATH] = {};
    UINT length = ::GetWindowsDirectoryW(folder, MAX_PATH);
    // A zero result is a failure, and one at or above MAX_PATH means the buffer was too small.
    // Either gives an empty path, which no image path equals, so only the bare-name match is left.
    if (length == 0 || length >= MAX_PATH) return L"";
    return std::wstring(folder, length) + L"\\explorer.exe";
}

using CreateProcessWithTokenFn = BOOL(WINAPI*)(HANDLE, DWORD, LPCWSTR, LPWSTR, DWORD, LPVOID, LPCWSTR,
                                               LPSTARTUPINFOW, LPPROCESS_INFORMATION);

}  // namespace

utility::UniqueHandle getShellToken() {
    const std::wstring shell = shellPath();
    utility::UniqueFileHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return {};
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more; more = ::Process32NextW(snapshot.get(), &entry)) {
        // A process that cannot be opened with full access is skipped before its image is looked
        // up.
        utility::UniqueHandle process(::OpenProcess(PROCESS_ALL_ACCESS, FALSE, entry.th32ProcessID));
        if (!process) continue;
        std::wstring image = imagePathOf(entry.th32ProcessID);
        if (image.empty()) image = entry.szExeFile;
        if (image != shell && image != L"explorer.exe") continue;

        utility::UniqueHandle token;
        // The first matching process decides the result: if its token cannot be opened or
        // duplicated, the search ends with no token and no other shell process is tried.
        if (!::OpenProcessToken(process.get(), TOKEN_DUPLICATE, token.put())) return {};
        utility::UniqueHandle primary;
        if (!::DuplicateTokenEx(token.get(), TOKEN_ALL_ACCESS, nullptr, SecurityImpersonation, TokenPrimary,
                                primary.put()))
            return {};
        return primary;
    }
    return {};
}

int startWithShellToken(const std::wstring& program, const std::wstring& parameters) {
    std::wstring commandLine = install::tokenCommandLine(program, parameters);
    // A line longer than kTokenCommandLineMax returns -1 before any token is taken.
    if (commandLine.size() > install::kTokenCommandLineMax) return -1;
    utility::UniqueHandle token = getShellToken();
    if (!token) return -1;
    utility::UniqueModule advapi(::LoadLibraryW(L"ADVAPI32.dll"));
    if (!advapi) return -1;
    auto createWithToken =
        reinterpret_cast<CreateProcessWithTokenFn>(
        reinterpret_cast<void*>(::GetProcAddress(advapi.get(), "CreateProcessWithTokenW")));
    if (!createWithToken) return -1;

    // CreateProcessWithTokenW takes a non-const command line, so a writable copy with a closing
    // null is passed.
    std::vector<wchar_t> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back(L'\0');
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started = {};
    if (!createWithToken(token.get(), LOGON_WITH_PROFILE, nullptr, buffer.data(), 0, nullptr, nullptr, &startup,
                         &started))
        return -1;
    // Both handles are wrapped only so they close on return; the started process is not waited
    // for.
    utility::UniqueHandle thread(started.hThread);
    utility::UniqueHandle process(started.hProcess);
    return 0;
}
