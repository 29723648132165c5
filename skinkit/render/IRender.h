#pragma once
// What controls ask of a drawing surface. Controls decide what to draw where (platform-free);
// the surface (GDI on Windows, a recorder in tests) does the pixels.
#include "skinkit/attr/AttributeValues.h"
#include "skinkit/render/TextLayout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SkinKit {

struct ImageEntry;
struct FontInfo;

// Text style flags; the values are the system's DrawText flags.
enum TextStyle : unsigned {
    kTextLeft = 0x0,
    kTextCenter = 0x1,
    kTextRight = 0x2,
    kTextTop = 0x0,
    kTextVCenter = 0x4,
    kTextBottom = 0x8,
    kTextWordBreak = 0x10,
    kTextSingleLine = 0x20,
    kTextNoPrefix = 0x800,
    kTextEndEllipsis = 0x8000,
    kTextRtlReading = 0x20000,  // the paragraph reads right to left
};

// The text style flag of an alignment across one axis.
constexpr unsigned horizontalTextStyle(Align align) {
    return align == Align::Center ? kTextCenter : align == Align::End ? kTextRight : kTextLeft;
}
constexpr unsigned verticalTextStyle(Align align) {
    return align == Align::Center ? kTextVCenter : align == Align::End ? kTextBottom : kTextTop;
}

struct ImageDraw {
    const ImageEntry* image = nullptr;
    Rect dest;     // on the surface
    Rect source;   // in the image, already cut to its size
    Rect corner;
    uint8_t fade = 255;
    bool hole = false;
    bool xtiled = false;
    bool ytiled = false;
};

// How formatted text draws its links: their colour, and the link under the mouse (-1: none)
// in the hover colour.
struct LinkStyle {
    LinkStyle(uint32_t linkColor = 0xFF0000FF) : color(linkColor) {}
    uint32_t color;
    uint32_t hoverColor = 0;
    int hotLink = -1;
};

class IRender {
public:
    virtual ~IRender() = default;
    // Colours are 0xAARRGGBB, not premultiplied.
    virtual void fillRect(const Rect& rect, uint32_t color) = 0;
    virtual void gradient(const Rect& rect, uint32_t first, uint32_t second, bool vertical) = 0;
    virtual void border(const Rect& rect, int size, uint32_t color, Size round, int style) = 0;
    virtual void image(const ImageDraw& draw) = 0;
    virtual void text(const Rect& rect, const std::wstring& text, uint32_t color, const FontInfo* font,
                      unsigned style) = 0;
    // Formatted text: <b> <i> <u> <c #rrggbb> <f id> <a> <n> tags. Gives where its links were
    // drawn.
    virtual std::vector<LinkBox> formattedText(const Rect& rect, const std::wstring& text, uint32_t color,
                                               const FontInfo* font, unsigned style, const LinkStyle& links) = 0;
    // Drawing is cut to this rectangle until the matching pop.
    virtual void pushClip(const Rect& rect) = 0;
    virtual void popClip() = 0;
};

}  // namespace SkinKit
