// Stand-in for the game launcher: records its parameters and ends.
#include <windows.h>

#include "StandinRecord.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    standin::record(L"qsarena.exe");
    return 0;
}
