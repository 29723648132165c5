// A small program for the process-control tests: process_helper <exit code> [sleep ms] [record file]
// sleeps, writes its own command line to the record file, and exits with the code.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int wmain(int argc, wchar_t** argv) {
    int code = argc > 1 ? _wtoi(argv[1]) : 0;
    if (argc > 2) ::Sleep(static_cast<DWORD>(_wtoi(argv[2])));
    if (argc > 3) {
        FILE* record = _wfopen(argv[3], L"wb");
        if (record) {
            const wchar_t* line = ::GetCommandLineW();
            fwrite(line, sizeof(wchar_t), wcslen(line), record);
            fclose(record);
        }
    }
    return code;
}
