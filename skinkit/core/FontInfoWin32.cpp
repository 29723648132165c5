/*
 * Makes and releases the Windows font behind a FontInfo and measures its text height on a memory
 * device context.
 */
#include "skinkit/core/FontInfo.h"

#include "utility/handle/UniqueHandle.h"

#include <windows.h>

namespace SkinKit {

void FontHandleTraits::close(void* font) { utility::UniqueGdiObject owned(static_cast<HGDIOBJ>(font)); }

void FontInfo::create() {
    LOGFONTW description{};
    // Starting from the stock GUI font gives every field not set below that font's value.
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
    lstrcpynW(description.lfFaceName, face.c_str(), LF_FACESIZE);
    description.lfCharSet = DEFAULT_CHARSET;
    // A negative height asks for the character height in pixels.
    description.lfHeight = -size;
    if (bold) description.lfWeight += FW_BOLD;
    description.lfUnderline = underline ? TRUE : FALSE;
    description.lfItalic = italic ? TRUE : FALSE;
    HFONT made = CreateFontIndirectW(&description);
    // On failure, the handle and textHeight stay as they were.
    if (made == nullptr) return;
    handle.reset(made);
    utility::UniqueDc measure(CreateCompatibleDC(nullptr));
    if (!measure) return;
    // This is declared after measure, so it is destroyed first and the font is deselected before
    // the context is freed.
    utility::ScopedSelectObject selected(measure.get(), made);
    TEXTMETRICW metrics{};
    if (GetTextMetricsW(measure.get(), &metrics)) textHeight = metrics.tmHeight;
}

}  // namespace SkinKit
