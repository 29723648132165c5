// Stand-in for the emulator's full installer package ("Korvel.exe" / "kvinst.exe"). It reads
// its parameters the way the installer writes them (the quoted install folder may end with a
// backslash right before its closing quote, so no argv splitting), records them, takes its time
// (KORVEL_STANDIN_INSTALL_MS, default 300), places the other stand-ins and "game.ico" into the
// folder, sets "InstallDir" under HKCU\KORVEL_STANDIN_REGKEY (default the variant 9 key) and
// exits with KORVEL_STANDIN_EXIT_CODE (default 0).
#include <windows.h>
#include <shlobj.h>

#include <string>

#include "StandinRecord.h"
#include "installer_resources.h"
#include "utility/handle/UniqueHandle.h"

namespace {

// The value of "-name=" up to the next space, or of -name="..." up to the closing quote.
std::wstring option(const std::wstring& args, const std::wstring& name) {
    std::wstring key = L"-" + name + L"=";
    size_t at = args.find(key);
    if (at == std::wstring::npos) return L"";
    size_t begin = at + key.size();
    if (begin < args.size() && args[begin] == L'"') {
        size_t end = args.find(L'"', begin + 1);
        return args.substr(begin + 1, end == std::wstring::npos ? std::wstring::npos : end - begin - 1);
    }
    size_t end = args.find(L' ', begin);
    return args.substr(begin, end == std::wstring::npos ? std::wstring::npos : end - begin);
}

bool extract(int id, const std::wstring& path) {
    HRSRC found = ::FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_RCDATA);
    HGLOBAL loaded = found ? ::LoadResource(nullptr, found) : nullptr;
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (!bytes) return false;
    utility::UniqueFileHandle file(
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file && ::WriteFile(file.get(), bytes, ::SizeofResource(nullptr, found), &written, nullptr);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    std::wstring args = standin::rawArguments();
    std::wstring folder = option(args, L"path");
    standin::record(L"installer", {{"openid", option(args, L"openid")},
                                   {"language", option(args, L"language")},
                                   {"googleid", option(args, L"googleid")},
                                   {"path", folder},
                                   {"silence", args.find(L"-silence") != std::wstring::npos ? L"1" : L"0"}});
    ::Sleep(static_cast<DWORD>(standin::envNumber(L"KORVEL_STANDIN_INSTALL_MS", 300)));
    if (folder.empty()) return 2;

    std::wstring dir = folder;
    while (!dir.empty() && dir.back() == L'\\') dir.pop_back();
    ::SHCreateDirectoryExW(nullptr, dir.c_str(), nullptr);
    const struct {
        int id;
        const wchar_t* name;
    } files[] = {{IDR_STANDIN_PLAYER, L"zqplayer.exe"},
                 {IDR_STANDIN_CONSOLE, L"zqconsole.exe"},
                 {IDR_STANDIN_LAUNCHER, L"qsarena.exe"},
                 {IDR_STANDIN_GAME_ICON, L"game.ico"}};
    for (const auto& f : files) extract(f.id, dir + L"\\" + f.name);

    std::wstring key = standin::envText(L"KORVEL_STANDIN_REGKEY", L"Software\\Olvend\\Korvel9");
    utility::UniqueRegKey hkey;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, hkey.put(), nullptr) ==
        ERROR_SUCCESS) {
        ::RegSetValueExW(hkey.get(), L"InstallDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                         static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
    }
    standin::record(L"installer", {{"event", L"done"}});
    return static_cast<int>(standin::envNumber(L"KORVEL_STANDIN_EXIT_CODE", 0));
}
