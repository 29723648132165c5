/*
 * Keeps the start-up settings in one function-local static: the instance handle, the kernel's
 * major version and the language loader. setInstance must come first, since instancePath,
 * readProgramResource and the colour file read all depend on the instance. loadSkinArchive then
 * fills the archive store from an embedded resource and calls the loader.
 */
#include "skinkit/resource/SkinResources.h"

#include "skinkit/resource/SkinArchive.h"
#include "skinkit/theme/Theme.h"
#include "utility/system/SystemInfo.h"

namespace SkinKit {

namespace {
struct Settings {
    HINSTANCE instance = nullptr;
    int osMajor = 0;
    std::function<void(const std::wstring&)> languageLoader;
};
Settings& settings() {
    static Settings s;
    return s;
}

}  // namespace

void setInstance(HINSTANCE instance) {
    settings().instance = instance;
    settings().osMajor = static_cast<int>(utility::kernelWindowsVersion().major);
    // colors.ini is looked for next to the program, which needs the instance recorded just above.
    loadThemeColors(instancePath() + L"colors.ini");
}

HINSTANCE instance() { return settings().instance; }
int osMajorVersion() { return settings().osMajor; }

std::wstring instancePath() {
    if (settings().instance == nullptr) return {};
    wchar_t path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameW(settings().instance, path, MAX_PATH);
    // The folder keeps its trailing separator: "C:\App\setup.exe" gives "C:\App\".
    std::wstring folder(path, length);
    size_t slash = folder.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash + 1);
}

void setLanguageTableLoader(std::function<void(const std::wstring&)> loader) {
    settings().languageLoader = std::move(loader);
}

bool readProgramResource(LPCWSTR type, LPCWSTR name, const void*& data, size_t& size) {
    HMODULE module = settings().instance;
    HRSRC found = FindResourceW(module, name, type);
    if (found == nullptr) return false;
    HGLOBAL loaded = LoadResource(module, found);
    DWORD length = SizeofResource(module, found);
    // The bytes belong to the loaded module and are not copied, so data stays valid only while the
    // module stays loaded.
    const void* locked = loaded ? LockResource(loaded) : nullptr;
    if (locked == nullptr || length == 0) return false;
    data = locked;
    size = length;
    return true;
}

void loadSkinArchive(int resourceId, const std::wstring& languageFileName) {
    const void* data = nullptr;
    size_t size = 0;
    if (readProgramResource(L"ZIPRES", MAKEINTRESOURCEW(resourceId), data, size)) {
        // The decoder's result is dropped; the language loader runs whether or not the archive
        // unpacked.
        unpackSevenZip(static_cast<const uint8_t*>(data), size, SkinArchive::instance());
    }
    if (settings().languageLoader) settings().languageLoader(languageFileName);
}

}  // namespace SkinKit
