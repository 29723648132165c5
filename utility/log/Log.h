#pragma once
// writeLog: the one logging call. tag is the calling function's qualified name as the source
// spells it ("DownloaderModel::init"), line its source line (__LINE__), format a wide printf
// format with the Windows rules ("%s" takes a wide string) on every build. Safe from any
// thread; does nothing until start-up has installed the line sink.
#include <cstdarg>
#include <cstddef>
#include <string>

void writeLog(const char* tag, int line, const wchar_t* format, ...);

namespace common {

// Installs the run log's line sink, once; later calls are ignored.
void installLogSink();

// Start-up's whole run-log set-up: installs the sink and opens the process's LogFile at path.
void openRunLog(const std::wstring& path);

constexpr size_t kLogMessageUnits = 8192;

// Formats like writeLog into a zero-filled buffer: at most 8191 units and the NUL; a longer
// message is cut.
void formatLogMessage(wchar_t (&buffer)[kLogMessageUnits], const wchar_t* format, va_list args);

}  // namespace common
