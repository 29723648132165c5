// Stand-in for the emulator's console tool: records each call ("installapk ...") and ends.
#include <windows.h>

#include "StandinRecord.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    standin::record(L"zqconsole.exe");
    ::Sleep(static_cast<DWORD>(standin::envNumber(L"KORVEL_STANDIN_CONSOLE_MS", 0)));
    return 0;
}
