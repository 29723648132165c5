// Text through the system's shaping: right-to-left pieces measured and drawn by one script
// analysis, and a face with the letters where the skin's face lacks them.
#include "skinkit/render/GdiTextShaping.h"

#include "skinkit/core/FontInfo.h"
#include "skinkit/render/FormattedText.h"

#include <usp10.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace SkinKit {

namespace {

// A shaping analysis of one string, freed with the string's analysis API.
void freeScriptAnalysis(SCRIPT_STRING_ANALYSIS analysis) { ScriptStringFree(&analysis); }
using UniqueScriptAnalysis =
    utility::UniqueAny<utility::NullTraits<SCRIPT_STRING_ANALYSIS, freeScriptAnalysis>>;

// Only the right-to-left letters are checked: a glyph index of 0xFFFF under
// GGI_MARK_NONEXISTING_GLYPHS means the font lacks that letter. No such letters, or a failed
// query, counts as covered, so the font is kept.
bool coversRightToLeft(HDC dc, HGDIOBJ font, const std::wstring& text) {
    std::wstring letters;
    for (wchar_t c : text) {
        if (isRightToLeftChar(c)) letters.push_back(c);
    }
    if (letters.empty()) return true;
    utility::ScopedSelectObject selected(dc, font);
    std::vector<WORD> glyphs(letters.size());
    if (GetGlyphIndicesW(dc, letters.c_str(), static_cast<int>(letters.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
        return true;
    }
    return std::none_of(glyphs.begin(), glyphs.end(), [](WORD g) { return g == 0xFFFF; });
}

}  // namespace

// A FontInfo without a handle, or no FontInfo, falls back to the stock GUI font.
HGDIOBJ fontHandleOrDefault(const FontInfo* font) {
    return font && font->handle ? static_cast<HGDIOBJ>(font->handle.get()) : GetStockObject(DEFAULT_GUI_FONT);
}

HGDIOBJ fontForText(HDC dc, HGDIOBJ font, const std::wstring& text) {
    // Text without right-to-left letters, or a font that has them all, keeps the given font.
    if (!hasRightToLeftText(text) || coversRightToLeft(dc, font, text)) return font;
    LOGFONTW description{};
    if (!GetObjectW(font, sizeof description, &description)) return font;
    // Replacements are cached for the life of the process, keyed by height, width, weight, italic
    // and underline, so base fonts with the same metrics share one. A key whose search found
    // nothing is cached empty and returns the given font from then on, without searching again.
    static std::map<std::tuple<LONG, LONG, LONG, BYTE, BYTE>, utility::UniqueGdiObject> made;
    auto key = std::make_tuple(description.lfHeight, description.lfWidth, description.lfWeight, description.lfItalic,
                               description.lfUnderline);
    auto found = made.find(key);
    if (found != made.end()) return found->second ? found->second.get() : font;
    utility::UniqueGdiObject chosen;
    // Candidate faces are tried in this order, and the first that has every right-to-left letter
    // of this text wins.
    for (const wchar_t* face : {L"Tahoma", L"Segoe UI", L"Arial", L"Microsoft Sans Serif", L"DejaVu Sans"}) {
        LOGFONTW candidate = description;
        // The face name is cut to fit the field, and the last slot is always set to the
        // terminator.
        wcsncpy(candidate.lfFaceName, face, LF_FACESIZE - 1);
        candidate.lfFaceName[LF_FACESIZE - 1] = 0;
        candidate.lfCharSet = DEFAULT_CHARSET;
        utility::UniqueGdiObject tried(CreateFontIndirectW(&candidate));
        if (tried && coversRightToLeft(dc, tried.get(), text)) {
            chosen = std::move(tried);
            break;
        }
    }
    HGDIOBJ result = chosen ? chosen.get() : font;
    made.emplace(key, std::move(chosen));
    return result;
}

// Right-to-left text is measured through a script analysis, so joined letters count at their
// shaped width; length*3/2+16 is the glyph buffer size given to it. Other text, or a failed
// analysis, uses the plain extent in the selected font.
int shapedWidth(HDC dc, const std::wstring& text) {
    if (hasRightToLeftText(text)) {
        UniqueScriptAnalysis analysis;
        const int length = static_cast<int>(text.size());
        if (SUCCEEDED(ScriptStringAnalyse(dc, text.c_str(), length, length * 3 / 2 + 16, -1, SSA_GLYPHS | SSA_FALLBACK,
                                          0, nullptr, nullptr, nullptr, nullptr, nullptr, analysis.put()))) {
            const SIZE* size = ScriptString_pSize(analysis.get());
            if (size && size->cx >= 0) return size->cx;
        }
    }
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    return extent.cx;
}

// A right-to-left piece is shaped at bidi level 1 and drawn from the area's top left. If shaping
// fails, ExtTextOutW draws it in right-to-left reading order. A left-to-right piece is one
// unclipped line from the top left.
void drawPiece(HDC dc, const RECT& area, const std::wstring& text, bool rightToLeft) {
    if (rightToLeft) {
        SCRIPT_STATE state{};
        state.uBidiLevel = 1;
        UniqueScriptAnalysis analysis;
        const int length = static_cast<int>(text.size());
        if (SUCCEEDED(ScriptStringAnalyse(dc, text.c_str(), length, length * 3 / 2 + 16, -1,
                                          SSA_GLYPHS | SSA_FALLBACK | SSA_RTL, 0, nullptr, &state, nullptr, nullptr,
                                          nullptr, analysis.put()))) {
            ScriptStringOut(analysis.get(), area.left, area.top, 0, nullptr, 0, 0, FALSE);
            return;
        }
        ExtTextOutW(dc, area.left, area.top, ETO_RTLREADING, nullptr, text.c_str(), static_cast<UINT>(text.size()),
                    nullptr);
        return;
    }
    RECT r = area;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP | DT_NOCLIP);
}

// The base font's description is read once; fontFor derives styled variants from it.
GdiMeasure::GdiMeasure(HDC dc, HGDIOBJ baseFont) : m_dc(dc), m_base(baseFont) {
    GetObjectW(baseFont, sizeof m_description, &m_description);
}

HGDIOBJ GdiMeasure::fontFor(const TextRun& run, const std::wstring& text) {
    // Three bits pick the style variant, and a link counts as underlined; bold italic, for
    // example, gives key 3.
    const int key = (run.bold ? 1 : 0) | (run.italic ? 2 : 0) | (run.underline || run.link ? 4 : 0);
    HGDIOBJ font = m_base;
    if (key != 0) {
        // Each variant is made once per measure object and reused. If creation fails, the slot
        // stays empty, the base font is used, and creation is tried again on the next call.
        if (!m_fonts[key]) {
            LOGFONTW description = m_description;
            if (run.bold) description.lfWeight = FW_BOLD;
            if (run.italic) description.lfItalic = TRUE;
            if (run.underline || run.link) description.lfUnderline = TRUE;
            m_fonts[key].reset(CreateFontIndirectW(&description));
        }
        if (m_fonts[key]) font = m_fonts[key].get();
    }
    // The styled font may still be swapped for one that has this piece's right-to-left letters.
    return fontForText(m_dc, font, text);
}

int GdiMeasure::width(const TextRun& run, const std::wstring& text) {
    utility::ScopedSelectObject selected(m_dc, fontFor(run, text));
    return shapedWidth(m_dc, text);
}

// Line height is the base font's cell height, whatever the run styles.
int GdiMeasure::lineHeight() {
    utility::ScopedSelectObject selected(m_dc, m_base);
    TEXTMETRICW metrics{};
    GetTextMetricsW(m_dc, &metrics);
    return metrics.tmHeight;
}

}  // namespace SkinKit
