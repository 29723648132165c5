#pragma once
// Draws into a 32-bit premultiplied top-down bitmap: colours, gradients and borders in
// software, images through AlphaBlend, text through the system text drawing rendered as a
// coverage mask, so that text keeps correct alpha on layered windows.
#include "skinkit/render/IRender.h"
#include "utility/handle/UniqueHandle.h"

#include <cstdint>
#include <functional>
#include <vector>

#include <windows.h>

namespace SkinKit {

// A bitmap of its own with a memory device context: one per window for double buffering, or
// one for an off-screen picture.
class RenderTarget {
public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    // (Re)makes the bitmap when the size changes; cleared to transparent either way.
    bool resize(int width, int height);
    void clear();
    HDC dc() const { return m_dc.get(); }
    HBITMAP bitmap() const { return static_cast<HBITMAP>(m_bitmap.get()); }
    uint32_t* pixels() const { return m_pixels; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    void release();
    utility::UniqueDc m_dc;
    utility::UniqueGdiObject m_bitmap;
    HGDIOBJ m_previous = nullptr;  // the DC's own bitmap while ours is selected
    uint32_t* m_pixels = nullptr;
    int m_width = 0;
    int m_height = 0;
};

class GdiRender : public IRender {
public:
    explicit GdiRender(RenderTarget& target);

    void fillRect(const Rect& rect, uint32_t color) override;
    void gradient(const Rect& rect, uint32_t first, uint32_t second, bool vertical) override;
    void border(const Rect& rect, int size, uint32_t color, Size round, int style) override;
    void image(const ImageDraw& draw) override;
    void text(const Rect& rect, const std::wstring& text, uint32_t color, const FontInfo* font,
              unsigned style) override;
    std::vector<LinkBox> formattedText(const Rect& rect, const std::wstring& text, uint32_t color,
                                       const FontInfo* font, unsigned style, const LinkStyle& links) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;

private:
    Rect clipped(const Rect& rect) const;
    void applyClip();
    void blendPixel(uint32_t& dest, uint32_t premultiplied);
    // Lays text out (formatted or plain) with the system's measuring and draws its pieces;
    // gives where its links went.
    std::vector<LinkBox> drawLayout(const Rect& rect, const std::wstring& text, bool formatted, uint32_t color,
                                    HGDIOBJ baseFont, unsigned style, const LinkStyle& links);
    // Whether every line of plain text, measured shaped and unwrapped, stays inside rect's width.
    bool fitsUnbroken(const Rect& rect, const std::wstring& text, HGDIOBJ baseFont, unsigned style);
    // Draws part of an image (source rectangle) stretched over dest.
    void blit(const ImageEntry& image, const Rect& dest, const Rect& source, uint8_t fade);
    // Text as coverage: drawn white on black in a scratch bitmap, then blended in colour.
    void drawCoverage(const Rect& rect, uint32_t color, const std::function<void(HDC, const RECT&)>& drawWhite);

    RenderTarget& m_target;
    std::vector<Rect> m_clips;
};

}  // namespace SkinKit
