#pragma once
// What the accessible objects of one window share with it: cut when the window goes, so
// objects still held by a reader answer "not connected" instead of reaching a dead tree.
// UI thread only (calls from readers in other processes arrive through its message loop).
#include "skinkit/accessibility/AccessibleTree.h"

#include <windows.h>

namespace SkinKit {

struct AccessibleLink {
    HWND hwnd = nullptr;
    CManagerUI* manager = nullptr;
    bool dialog = false;

    bool connected() const { return hwnd && manager && ::IsWindow(hwnd); }
    // The window as the tree needs it: its title and whether it takes input now.
    AccessibleWindow window() const;
};

}  // namespace SkinKit
