// Stand-in for the emulator's console tool: records each call exactly as made ("installapk
// --index 0 --filename "<file>" --wait --hide") with the size the named file has at that moment
// ("-1" when it is missing), then takes KORVEL_STANDIN_CONSOLE_MS (default 0; a test makes it
// outlast the caller's wait) and ends.
#include <windows.h>

#include <string>

#include "StandinRecord.h"

namespace {

// The quoted value after "--filename ", or empty.
std::wstring fileArgument(const std::wstring& args) {
    const std::wstring key = L"--filename \"";
    size_t at = args.find(key);
    if (at == std::wstring::npos) return L"";
    size_t begin = at + key.size();
    size_t end = args.find(L'"', begin);
    return args.substr(begin, end == std::wstring::npos ? std::wstring::npos : end - begin);
}

std::wstring sizeOf(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (path.empty() || !::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return L"-1";
    ULARGE_INTEGER size;
    size.LowPart = data.nFileSizeLow;
    size.HighPart = data.nFileSizeHigh;
    return std::to_wstring(size.QuadPart);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    std::wstring file = fileArgument(standin::rawArguments());
    standin::record(L"zqconsole.exe", {{"file", file}, {"file_size", sizeOf(file)}});
    ::Sleep(static_cast<DWORD>(standin::envNumber(L"KORVEL_STANDIN_CONSOLE_MS", 0)));
    return 0;
}
