#pragma once
// The test skin folder (tests/fixtures/skin), as a path the program under test can open.
#include <string>

inline std::wstring testSkinFolder() {
#ifdef _WIN32
    return L"Z:" KORVEL_TEST_SKIN_DIR_W;
#else
    return KORVEL_TEST_SKIN_DIR_W;
#endif
}
