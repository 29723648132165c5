/*
 * Measures advances and line height with GDI in a throwaway memory DC holding the font, or the
 * default GUI font. Each paragraph is measured in one call, and the running extents are
 * differenced into per-character widths, so effects between neighbouring characters show up in
 * those widths.
 */
#include "skinkit/render/TextMeasure.h"

#include "skinkit/render/GdiTextShaping.h"
#include "utility/handle/UniqueHandle.h"

#include <algorithm>
#include <climits>

#include <windows.h>

namespace SkinKit {

void measureAdvances(const FontInfo* font, std::wstring_view text, std::vector<int>& advances) {
    advances.assign(text.size(), 0);
    utility::UniqueDc dc(CreateCompatibleDC(nullptr));
    // Without a DC every advance stays 0.
    if (!dc) return;
    utility::ScopedSelectObject selected(dc.get(), fontHandleOrDefault(font));
    SIZE space{};
    GetTextExtentPoint32W(dc.get(), L" ", 1, &space);
    // One call per paragraph: GDI gives the running extent after every character.
    std::vector<int> extents;
    size_t start = 0;
    // The loop runs up to i == size, so the last paragraph is measured even with no line break
    // after it; CR and LF keep 0.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != L'\r' && text[i] != L'\n') continue;
        // GDI takes an int length, so very long paragraphs are capped.
        const int count = static_cast<int>(std::min<size_t>(i - start, INT_MAX / 2));
        if (count > 0) {
            extents.assign(static_cast<size_t>(count), 0);
            SIZE total{};
            if (GetTextExtentExPointW(dc.get(), text.data() + start, count, INT_MAX, nullptr, extents.data(), &total)) {
                int previous = 0;
                for (int k = 0; k < count; ++k) {
                    // An advance is the difference between running extents: extents 7, 15, 20 give
                    // 7, 8, 5. A step back is clamped to 0.
                    advances[start + static_cast<size_t>(k)] = std::max(0, extents[static_cast<size_t>(k)] - previous);
                    previous = extents[static_cast<size_t>(k)];
                }
            }
        }
        start = i + 1;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        // Tabs are set after measuring and overwrite GDI's width with four spaces' width.
        if (text[i] == L'\t') advances[i] = 4 * space.cx;
    }
}

int fontLineHeight(const FontInfo* font) {
    if (font && font->textHeight > 0) return font->textHeight;
    utility::UniqueDc dc(CreateCompatibleDC(nullptr));
    // 16 is used when no DC or metrics are available.
    if (!dc) return 16;
    utility::ScopedSelectObject selected(dc.get(), fontHandleOrDefault(font));
    TEXTMETRICW metrics{};
    return GetTextMetricsW(dc.get(), &metrics) ? std::max<int>(1, metrics.tmHeight) : 16;
}

}  // namespace SkinKit
