#pragma once
// Character widths and line height of a font (null: the system's default GUI font), for text
// the controls lay out themselves. The Win32 build asks GDI; the host build uses a fixed
// model (half the font size per character, the full size for wide scripts).
#include "skinkit/core/FontInfo.h"

#include <string_view>
#include <vector>

namespace SkinKit {

// advances gets one width per character of text; line breaks measure 0 and a tab four spaces.
void measureAdvances(const FontInfo* font, std::wstring_view text, std::vector<int>& advances);
int fontLineHeight(const FontInfo* font);

}  // namespace SkinKit
