/*
 * A fixed, platform-free font model: half the font size per character, the full size for scripts
 * that break anywhere, four half-widths for a tab, and 0 for CR and LF.
 */
#include "skinkit/render/TextMeasure.h"
#include "skinkit/render/TextWrap.h"

#include <algorithm>

namespace SkinKit {

namespace {
// A null font counts as size 12 and any font as at least 2, so a narrow character is never 0 wide;
// size 13 gives 6.
int sizeOf(const FontInfo* font) { return font ? std::max(2, font->size) : 12; }
}  // namespace

void measureAdvances(const FontInfo* font, std::wstring_view text, std::vector<int>& advances) {
    const int size = sizeOf(font);
    advances.assign(text.size(), 0);
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\r' || c == L'\n') continue;
        advances[i] = c == L'\t' ? 4 * (size / 2) : breaksAnywhere(c) ? size : size / 2;
    }
}

int fontLineHeight(const FontInfo* font) {
    return font && font->textHeight > 0 ? font->textHeight : sizeOf(font);
}

}  // namespace SkinKit
