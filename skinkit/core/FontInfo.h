#pragma once
#include <string>

namespace SkinKit {

// One font of a window's font table (or of the shared one).
struct FontInfo {
    int id = -1;
    std::wstring face;
    int size = 12;  // pixels
    bool bold = false;
    bool underline = false;
    bool italic = false;
    void* handle = nullptr;  // HFONT on Windows, owned
    int textHeight = 0;      // measured on the window's device context

    FontInfo() = default;
    FontInfo(const FontInfo&) = delete;
    FontInfo& operator=(const FontInfo&) = delete;
    ~FontInfo();
    // Creates the system font for the fields above (nothing to create off Windows).
    void create();
};

}  // namespace SkinKit
