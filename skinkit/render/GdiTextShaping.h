#pragma once
// Text through the system's shaping: what the GDI renderer measures and draws text with.
// Right-to-left text is shaped and ordered by one script analysis for both measuring and
// drawing, so that a piece fills exactly the place the layout gave it.
#include "skinkit/render/TextLayout.h"
#include "utility/handle/UniqueHandle.h"

#include <string>

#include <windows.h>

namespace SkinKit {

struct FontInfo;

// The font's system object, or the default GUI font when there is none.
HGDIOBJ fontHandleOrDefault(const FontInfo* font);

// Right-to-left text in a font without its letters (the skin's CJK face) is neither shaped nor
// ordered by the system's text drawing: such text takes a face that has them, at the same size
// and style. Faces made here live for the process.
HGDIOBJ fontForText(HDC dc, HGDIOBJ font, const std::wstring& text);

// The width of text as drawn in the DC's font: shaped, which for joined scripts is narrower than
// the sum of the letters' own widths.
int shapedWidth(HDC dc, const std::wstring& text);

// Draws one placed piece at the left of area in the DC's font: right-to-left pieces shaped and
// ordered as shapedWidth measured them; the others as they are.
void drawPiece(HDC dc, const RECT& area, const std::wstring& text, bool rightToLeft);

// Measures with the system's text measuring; one font per style of the base font, made once.
class GdiMeasure : public TextMeasure {
public:
    GdiMeasure(HDC dc, HGDIOBJ baseFont);
    // The run's font, or a face with the letters of text when the run's font lacks them.
    HGDIOBJ fontFor(const TextRun& run, const std::wstring& text);
    int width(const TextRun& run, const std::wstring& text) override;
    int lineHeight() override;

private:
    HDC m_dc;
    HGDIOBJ m_base;
    LOGFONTW m_description{};
    utility::UniqueGdiObject m_fonts[8];
};

}  // namespace SkinKit
