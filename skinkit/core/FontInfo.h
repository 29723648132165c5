#pragma once
#include "utility/handle/UniqueAny.h"

#include <string>

namespace SkinKit {

// The system font object: an HFONT on Windows, released by the platform's file; none elsewhere.
struct FontHandleTraits {
    using Type = void*;
    static void* invalid() { return nullptr; }
    static void close(void* font);
};
using UniqueFontHandle = utility::UniqueAny<FontHandleTraits>;

// One font of a window's font table (or of the shared one).
struct FontInfo {
    int id = -1;
    std::wstring face;
    int size = 12;  // pixels
    bool bold = false;
    bool underline = false;
    bool italic = false;
    UniqueFontHandle handle;
    int textHeight = 0;      // measured on the window's device context

    FontInfo() = default;
    FontInfo(const FontInfo&) = delete;
    FontInfo& operator=(const FontInfo&) = delete;
    // Creates the system font for the fields above (nothing to create off Windows).
    void create();
};

}  // namespace SkinKit
