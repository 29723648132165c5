#pragma once
// writeLog: the one logging call. tag is the calling function's qualified name as the source
// spells it ("DownloaderModel::init"), line its source line (__LINE__), format a wide printf
// format with the Windows rules ("%s" takes a wide string) on every build. Safe from any
// thread; does nothing until start-up has installed the line sink.
#include <cstdarg>
#include <cstddef>
#include <string>

void writeLog(const char* tag, int line, const wchar_t* format, ...);

// LOG_TAG("DownloaderModel::init") at the top of a function body declares kLogTag, the tag of
// that function's lines (lambdas inside it use it too). The build fails when the name's last
// part is not the enclosing function's own name, so a line moved into another function cannot
// keep the old function's tag.
#define LOG_TAG(name)                                 \
    static constexpr const char kLogTag[] = name;     \
    static_assert(::common::tagNamesFunction(kLogTag, __func__), "the log tag names another function")

namespace common {

// True when tag is function, or a qualified name ending in "::" and function.
constexpr bool tagNamesFunction(const char* tag, const char* function) {
    size_t tagLength = 0, functionLength = 0;
    while (tag[tagLength] != '\0') ++tagLength;
    while (function[functionLength] != '\0') ++functionLength;
    if (functionLength == 0 || functionLength > tagLength) return false;
    const size_t start = tagLength - functionLength;
    for (size_t i = 0; i < functionLength; ++i) {
        if (tag[start + i] != function[i]) return false;
    }
    return start == 0 || (start >= 2 && tag[start - 1] == ':' && tag[start - 2] == ':');
}

// Installs the run log's line sink, once; later calls are ignored.
void installLogSink();

// Start-up's whole run-log set-up: installs the sink and opens the process's LogFile at path.
void openRunLog(const std::wstring& path);

constexpr size_t kLogMessageUnits = 8192;

// Formats like writeLog into a zero-filled buffer: at most 8191 units and the NUL; a longer
// message is cut.
void formatLogMessage(wchar_t (&buffer)[kLogMessageUnits], const wchar_t* format, va_list args);

}  // namespace common
