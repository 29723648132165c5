#include "StandinRecord.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <cwchar>

#include "utility/handle/UniqueHandle.h"
#include "utility/text/Utf.h"

namespace standin {

// Skips the first token, whether quoted or ending at a blank, then the blanks after it; for `"C:\a
// b\x.exe"  -q` it returns `-q`. With no arguments it returns an empty string.
std::wstring rawArguments() {
    const wchar_t* p = ::GetCommandLineW();
    if (*p == L'"') {
        ++p;
        while (*p && *p != L'"') ++p;
        if (*p) ++p;
    } else {
        while (*p && *p != L' ' && *p != L'\t') ++p;
    }
    while (*p == L' ' || *p == L'\t') ++p;
    return p;
}

std::wstring ownFolder() {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    // With no backslash, find_last_of returns npos and npos + 1 wraps to 0, so the folder is
    // empty.
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

void record(const wchar_t* program, const std::vector<std::pair<std::string, std::wstring>>& extra) {
    wchar_t cwd[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, cwd);
    FILETIME ft;
    ::GetSystemTimeAsFileTime(&ft);
    ULARGE_INTEGER t;
    t.LowPart = ft.dwLowDateTime;
    t.HighPart = ft.dwHighDateTime;
    // FILETIME counts 100 ns units since 1601; subtracting the 1601-to-1970 offset and dividing by
    // 10000 gives Unix milliseconds.
    const long long unixMs = static_cast<long long>((t.QuadPart - 116444736000000000ULL) / 10000ULL);

    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    auto text = [&w](const std::wstring& value) {
        std::string utf8 = utility::toUtf8(value);
        w.String(utf8.c_str(), static_cast<rapidjson::SizeType>(utf8.size()));
    };
    w.StartObject();
    w.Key("program");
    text(program);
    w.Key("args");
    text(rawArguments());
    w.Key("time");
    w.Int64(unixMs);
    w.Key("pid");
    w.Uint(::GetCurrentProcessId());
    w.Key("cwd");
    text(cwd);
    for (const auto& [key, value] : extra) {
        w.Key(key.c_str());
        text(value);
    }
    w.EndObject();
    std::string line = std::string(out.GetString(), out.GetSize()) + "\n";

    // Several stand-ins may record at once: append under an exclusive open, retrying briefly.
    std::wstring path = ownFolder() + L"standins.jsonl";
    // Share mode 0 makes a second open fail while another writer holds the file; after 100 tries
    // 20 ms apart, about 2 s, the line is dropped.
    for (int attempt = 0; attempt < 100; ++attempt) {
        utility::UniqueFileHandle file(::CreateFileW(path.c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_ALWAYS,
                                                     FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file) {
            DWORD written = 0;
            ::WriteFile(file.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
            return;
        }
        ::Sleep(20);
    }
}

long envNumber(const wchar_t* name, long fallback) {
    std::wstring value = envText(name, L"");
    // Text without leading digits yields 0 rather than the fallback.
    return value.empty() ? fallback : std::wcstol(value.c_str(), nullptr, 10);
}

std::wstring envText(const wchar_t* name, const std::wstring& fallback) {
    wchar_t buffer[1024];
    DWORD n = ::GetEnvironmentVariableW(name, buffer, 1024);
    // A value of 1024 or more characters doesn't fit the buffer, so it is treated as unset.
    return (n > 0 && n < 1024) ? std::wstring(buffer, n) : fallback;
}

}  // namespace standin
