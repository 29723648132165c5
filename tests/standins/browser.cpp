// Stand-in for the user's web browser, registered in the test prefix for http and https:
// records the address it was asked to open and ends, so no test opens a real browser.
#include <windows.h>

#include "StandinRecord.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    standin::record(L"browser.exe");
    return 0;
}
