#pragma once
// What a Win32 test needs to reach the local test servers that tests/servers/run-with-servers.sh
// started for it: their "localhost:port" addresses and the shared work folder.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace testservers {

// "localhost:port" of a server (HTTPS, OTHERHOST, EXPIRED, HTTP, BLACKHOLE, RECORDER); empty
// when the test was started without the servers.
inline std::string address(const char* name) {
    const char* value = std::getenv((std::string("KORVEL_TEST_") + name).c_str());
    return value ? value : "";
}

inline std::wstring wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// The servers' work folder in Windows form, with a trailing backslash.
inline std::string dir() { return address("DIR") + "\\"; }

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The file server's body: byte i is i % 251.
inline std::string pattern(size_t size) {
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>(i % 251);
    return body;
}

// The file server's request log ("GET /files/...?... port=N ua=...", one line per request).
inline std::string requestLog() { return readFile(dir() + "requests.log"); }

}  // namespace testservers
