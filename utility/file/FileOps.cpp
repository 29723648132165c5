/*
 * Wraps single Win32 and shell calls for creating folders, moving, deleting and sizing files, and
 * finding the executable and the roaming application-data folder. moduleFolder is built from
 * modulePath and parentFolderOf.
 */
#include "utility/file/FileOps.h"

#include <shlobj.h>
#include <shlwapi.h>

#include "utility/handle/UniqueHandle.h"
#include "utility/log/Log.h"

namespace utility::ufile {

bool makeDir(const std::wstring& path) {
    LOG_TAG("utility::ufile::makeDir");
    // shell32's create-folder function (ordinal 165) creates all missing parents.
    using CreateFolder = int(WINAPI*)(HWND, LPCWSTR);
    // The address is looked up once per process and kept in a static. GetModuleHandleW does not
    // load shell32, so it must already be in the process.
    static const auto createFolder = reinterpret_cast<CreateFolder>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"shell32.dll"), MAKEINTRESOURCEA(165))));
    // A missing function is reported as ERROR_PROC_NOT_FOUND, so it takes the same logged failure
    // path as any other error code.
    int result = createFolder ? createFolder(nullptr, path.c_str()) : static_cast<int>(ERROR_PROC_NOT_FOUND);
    // The function returns a Win32 error code rather than a BOOL, so success is ERROR_SUCCESS.
    if (result == ERROR_SUCCESS || result == ERROR_ALREADY_EXISTS) return true;
    writeLog(kLogTag, __LINE__, L"make dir failed! error = %d.", result);
    return false;
}

bool moveFile(const std::wstring& from, const std::wstring& to, DWORD flags) {
    LOG_TAG("utility::ufile::moveFile");
    if (::MoveFileExW(from.c_str(), to.c_str(), flags)) return true;
    writeLog(kLogTag, __LINE__, L"move file from [ %s ] to [ %s ] flag = %d failed! error = %d.",
             from.c_str(), to.c_str(), static_cast<int>(flags), static_cast<int>(::GetLastError()));
    return false;
}

bool removeFile(const std::wstring& path) {
    LOG_TAG("utility::ufile::removeFile");
    if (::DeleteFileW(path.c_str())) return true;
    writeLog(kLogTag, __LINE__, L"removeFile file from [ %s ] error = %d.", path.c_str(),
             static_cast<int>(::GetLastError()));
    return false;
}

bool pathExists(const std::wstring& path) { return ::PathFileExistsW(path.c_str()) != FALSE; }

bool fileSize(const std::wstring& path, int64_t& size) {
    // With read sharing only, the open fails while another handle has the file open for writing,
    // and the function returns false. size is written only on success.
    UniqueFileHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    LARGE_INTEGER value;
    if (!::GetFileSizeEx(file.get(), &value)) return false;
    size = value.QuadPart;
    return true;
}

std::wstring modulePath() {
    wchar_t buffer[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return buffer;
}

// Example: "C:\app\run.exe" gives "C:\app\".
std::wstring moduleFolder() { return parentFolderOf(modulePath()); }

std::wstring roamingAppDataFolder() {
    wchar_t buffer[MAX_PATH] = {};
    // SHGFP_TYPE_CURRENT asks for the folder's present location, which may differ from its default
    // one.
    if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer))) return std::wstring();
    return buffer;
}

}  // namespace utility::ufile
