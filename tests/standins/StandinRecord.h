#pragma once
// Shared by the stand-ins of the emulator's programs: each call appends one JSON line to
// "standins.jsonl" in the program's own folder, which the tests read.
#include <windows.h>

#include <string>
#include <vector>

namespace standin {

// The command line after the program's own (quoted or bare) name, exactly as passed.
std::wstring rawArguments();
// The folder of the running program, ending with a backslash.
std::wstring ownFolder();
// Appends {"program", "args", "time", "pid", "cwd", extra...} to the record file.
void record(const wchar_t* program, const std::vector<std::pair<std::string, std::wstring>>& extra = {});
// An environment setting as a number, or fallback.
long envNumber(const wchar_t* name, long fallback);
std::wstring envText(const wchar_t* name, const std::wstring& fallback);

}  // namespace standin
