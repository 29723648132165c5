/*
 * Draws onto a RenderTarget's premultiplied 32-bit pixels. Fills, gradients and square borders are
 * blended per pixel in software, limited by a clip stack that is also set on the DC as a region
 * for system calls. Images go through AlphaBlend, whole, tiled or in nine parts. Text is drawn
 * white on black in a scratch bitmap, whose brightness becomes the alpha used to blend the colour
 * in. Formatted text, and most right-to-left text, goes through the shaping layout and is drawn
 * piece by piece.
 */
#include "skinkit/render/GdiRender.h"

#include "skinkit/core/FontInfo.h"
#include "skinkit/image/ImageEntry.h"
#include "skinkit/render/DibSection.h"
#include "skinkit/render/FormattedText.h"
#include "skinkit/render/GdiTextShaping.h"
#include "utility/handle/UniqueHandle.h"

#include <algorithm>

namespace SkinKit {

namespace {

// Scales alpha by extraAlpha/255, then each channel by the new alpha. For example, 0x80FF0000 with
// extraAlpha 255 keeps alpha 128, and red becomes 255*128/255 = 128, giving 0x80800000.
uint32_t premultiply(uint32_t argb, uint32_t extraAlpha = 255) {
    uint32_t a = ((argb >> 24) * extraAlpha) / 255;
    uint32_t r = ((argb >> 16) & 0xFF) * a / 255;
    uint32_t g = ((argb >> 8) & 0xFF) * a / 255;
    uint32_t b = (argb & 0xFF) * a / 255;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace

// ---- RenderTarget ----------------------------------------------------------------------

RenderTarget::~RenderTarget() { release(); }

void RenderTarget::release() {
    // The bitmap goes back out of the DC first: a selected bitmap cannot be deleted.
    if (m_dc && m_previous) SelectObject(m_dc.get(), m_previous);
    m_previous = nullptr;
    m_dc.reset();
    m_bitmap.reset();
    m_pixels = nullptr;
    // A zero size makes the next resize rebuild at whatever size it asks for.
    m_width = m_height = 0;
}

bool RenderTarget::resize(int width, int height) {
    // A zero or negative size is refused and leaves the current bitmap untouched.
    if (width <= 0 || height <= 0) return false;
    // Only a new size, or a target not yet made, rebuilds; the same size keeps the bitmap and only
    // clears it.
    if (width != m_width || height != m_height || !m_dc) {
        release();
        m_dc.reset(CreateCompatibleDC(nullptr));
        if (!m_dc) return false;
        m_bitmap = makeDib(width, height, &m_pixels);
        if (!m_bitmap) {
            release();
            return false;
        }
        // The DC's own bitmap is kept so release can put it back before ours is deleted.
        m_previous = SelectObject(m_dc.get(), m_bitmap.get());
        m_width = width;
        m_height = height;
    }
    clear();
    return true;
}

void RenderTarget::clear() {
    // Zero is transparent in premultiplied form.
    if (m_pixels) std::fill(m_pixels, m_pixels + size_t(m_width) * size_t(m_height), 0u);
}

// ---- GdiRender -------------------------------------------------------------------------

GdiRender::GdiRender(RenderTarget& target) : m_target(target) {}

// Only the top clip is needed, because each stack entry already holds the intersection of all
// clips below it.
Rect GdiRender::clipped(const Rect& rect) const {
    Rect out = rect.intersect(Rect{0, 0, m_target.width(), m_target.height()});
    if (!m_clips.empty()) out = out.intersect(m_clips.back());
    return out;
}

void GdiRender::pushClip(const Rect& rect) {
    // Intersecting with the entry below means popping restores the outer clip exactly.
    Rect next = m_clips.empty() ? rect : m_clips.back().intersect(rect);
    m_clips.push_back(next);
    applyClip();
}

void GdiRender::popClip() {
    if (!m_clips.empty()) m_clips.pop_back();
    applyClip();
}

void GdiRender::applyClip() {
    if (m_clips.empty()) {
        SelectClipRgn(m_target.dc(), nullptr);
        return;
    }
    const Rect& c = m_clips.back();
    // Right and bottom are raised to at least left and top, so an empty intersection gives an
    // empty region. SelectClipRgn keeps its own copy, so the region handle can be freed at scope
    // end.
    utility::UniqueGdiObject region(CreateRectRgn(c.left, c.top, std::max(c.left, c.right), std::max(c.top, c.bottom)));
    SelectClipRgn(m_target.dc(), static_cast<HRGN>(region.get()));
}

// Source-over for premultiplied colours: each channel is src + dest*(255-a)/255, capped at 255.
// For example, 0x80800000 over opaque white gives alpha 128+127 = 255, red 128+127 = 255, and
// green and blue 0+127, so 0xFFFF7F7F.
void GdiRender::blendPixel(uint32_t& dest, uint32_t src) {
    uint32_t a = src >> 24;
    if (a == 255) {
        dest = src;
        return;
    }
    if (a == 0) return;
    uint32_t inv = 255 - a;
    auto channel = [&](int shift) {
        uint32_t s = (src >> shift) & 0xFF;
        uint32_t d = (dest >> shift) & 0xFF;
        return std::min<uint32_t>(255, s + d * inv / 255) << shift;
    };
    dest = channel(24) | channel(16) | channel(8) | channel(0);
}

void GdiRender::fillRect(const Rect& rect, uint32_t color) {
    Rect r = clipped(rect);
    // A fully transparent colour draws nothing; any other colour is premultiplied once for the
    // whole rectangle.
    if (r.empty() || (color >> 24) == 0) return;
    uint32_t src = premultiply(color);
    for (int y = r.top; y < r.bottom; ++y) {
        uint32_t* row = m_target.pixels() + size_t(y) * size_t(m_target.width());
        for (int x = r.left; x < r.right; ++x) blendPixel(row[x], src);
    }
}

void GdiRender::gradient(const Rect& rect, uint32_t first, uint32_t second, bool vertical) {
    Rect r = clipped(rect);
    if (r.empty()) return;
    // span comes from the unclipped rectangle, so the ramp stays put when only part is visible.
    // Step 0 gives first and step span gives second. For example, a vertical ramp 11 high has span
    // 10, so row 5 is halfway; the max keeps a one-pixel rectangle from dividing by zero.
    int span = std::max(1, vertical ? rect.height() - 1 : rect.width() - 1);
    auto mix = [&](int step) {
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            int a = (first >> shift) & 0xFF, b = (second >> shift) & 0xFF;
            // All four channels, alpha included, are interpolated straight and then premultiplied.
            out |= uint32_t(a + (b - a) * step / span) << shift;
        }
        return premultiply(out);
    };
    for (int y = r.top; y < r.bottom; ++y) {
        uint32_t* row = m_target.pixels() + size_t(y) * size_t(m_target.width());
        for (int x = r.left; x < r.right; ++x) {
            blendPixel(row[x], mix(vertical ? y - rect.top : x - rect.left));
        }
    }
}

void GdiRender::border(const Rect& rect, int size, uint32_t color, Size round, int style) {
    // A zero or negative width draws nothing.
    if (size <= 0) return;
    if (round.cx > 0 && round.cy > 0) {
        // A rounded outline drawn as coverage, so its edge keeps its alpha.
        drawCoverage(rect, color, [&](HDC dc, const RECT& area) {
            utility::UniqueGdiObject pen(CreatePen(PS_SOLID, size, RGB(255, 255, 255)));
            utility::ScopedSelectObject selectPen(dc, pen.get());
            utility::ScopedSelectObject selectBrush(dc, GetStockObject(NULL_BRUSH));
            // The pen straddles its outline, so the figure is inset to keep the stroke inside
            // rect. Size 3 insets 1 on every side; size 4 insets 2 at the top left and 1 at the
            // bottom right.
            RoundRect(dc, area.left + size / 2, area.top + size / 2, area.right - (size - 1) / 2,
                      area.bottom - (size - 1) / 2, round.cx, round.cy);
        });
        return;
    }
    // Top and bottom strips take the full width; the side strips fit between them, so no corner
    // pixel is blended twice.
    fillRect(Rect{rect.left, rect.top, rect.right, rect.top + size}, color);
    fillRect(Rect{rect.left, rect.bottom - size, rect.right, rect.bottom}, color);
    fillRect(Rect{rect.left, rect.top + size, rect.left + size, rect.bottom - size}, color);
    fillRect(Rect{rect.right - size, rect.top + size, rect.right, rect.bottom - size}, color);
}

void GdiRender::blit(const ImageEntry& image, const Rect& dest, const Rect& source, uint8_t fade) {
    if (dest.empty() || source.empty() || !image.bitmap) return;
    utility::UniqueDc imageDc(CreateCompatibleDC(m_target.dc()));
    if (!imageDc) return;
    utility::ScopedSelectObject selected(imageDc.get(), static_cast<HGDIOBJ>(image.bitmap.get()));
    // fade is AlphaBlend's constant alpha, applied on top of the image's per-pixel alpha, which
    // AC_SRC_ALPHA takes as premultiplied.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, fade, AC_SRC_ALPHA};
    AlphaBlend(m_target.dc(), dest.left, dest.top, dest.width(), dest.height(), imageDc.get(), source.left,
               source.top, source.width(), source.height(), blend);
}

void GdiRender::image(const ImageDraw& draw) {
    if (draw.image == nullptr) return;
    // Flushes batched system drawing before and after the blits, because the same pixels are also
    // written directly by the software fills.
    GdiFlush();
    const Rect& d = draw.dest;
    const Rect& s = draw.source;
    const Rect& c = draw.corner;
    auto tile = [&](const Rect& dest, const Rect& source) {
        if (!draw.xtiled && !draw.ytiled) {
            blit(*draw.image, dest, source, draw.fade);
            return;
        }
        // A tiled axis steps by the source size and trims the last tile and its source to what is
        // left; an untiled axis covers the destination in one step and stretches. For example,
        // dest width 25 tiled from a source 10 wide gives tiles of 10, 10 and 5, the last reading
        // 5 source columns.
        int stepX = draw.xtiled ? source.width() : dest.width();
        int stepY = draw.ytiled ? source.height() : dest.height();
        // A zero or negative step would never advance the loops.
        if (stepX <= 0 || stepY <= 0) return;
        for (int y = dest.top; y < dest.bottom; y += stepY) {
            for (int x = dest.left; x < dest.right; x += stepX) {
                int w = std::min(stepX, dest.right - x), h = std::min(stepY, dest.bottom - y);
                Rect part{x, y, x + w, y + h};
                Rect from = source;
                if (draw.xtiled) from.right = from.left + w;
                if (draw.ytiled) from.bottom = from.top + h;
                blit(*draw.image, part, from, draw.fade);
            }
        }
    };
    // With no corners, the whole image is drawn or tiled in one go.
    if (c.allZero()) {
        tile(d, s);
        GdiFlush();
        return;
    }
    // Nine parts: corners keep their size, edges stretch one way, the centre both ways.
    const int dx[4] = {d.left, d.left + c.left, d.right - c.right, d.right};
    const int dy[4] = {d.top, d.top + c.top, d.bottom - c.bottom, d.bottom};
    const int sx[4] = {s.left, s.left + c.left, s.right - c.right, s.right};
    const int sy[4] = {s.top, s.top + c.top, s.bottom - c.bottom, s.bottom};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1) {
                // hole leaves the centre out, so only the frame is drawn.
                if (draw.hole) continue;
                tile(Rect{dx[1], dy[1], dx[2], dy[2]}, Rect{sx[1], sy[1], sx[2], sy[2]});
                continue;
            }
            // Corners and edges are stretched to their cells; only the centre can tile.
            blit(*draw.image, Rect{dx[col], dy[row], dx[col + 1], dy[row + 1]},
                 Rect{sx[col], sy[row], sx[col + 1], sy[row + 1]}, draw.fade);
        }
    }
    GdiFlush();
}

void GdiRender::drawCoverage(const Rect& rect, uint32_t color,
                             const std::function<void(HDC, const RECT&)>& drawWhite) {
    Rect visible = clipped(rect);
    if (visible.empty() || rect.empty()) return;
    const int w = rect.width(), h = rect.height();
    uint32_t* bits = nullptr;
    // The scratch bitmap covers the whole unclipped rectangle, so drawWhite draws from 0,0 as if
    // unclipped, and only the visible part is blended.
    utility::UniqueGdiObject scratch = makeDib(w, h, &bits);
    utility::UniqueDc dc(CreateCompatibleDC(m_target.dc()));
    if (!scratch || !dc || bits == nullptr) return;
    {
        utility::ScopedSelectObject selected(dc.get(), scratch.get());
        std::fill(bits, bits + size_t(w) * size_t(h), 0u);
        SetBkMode(dc.get(), TRANSPARENT);
        SetTextColor(dc.get(), RGB(255, 255, 255));
        RECT area{0, 0, w, h};
        drawWhite(dc.get(), area);
        // Flushed so the system's drawing is really in bits before they are read.
        GdiFlush();
    }
    for (int y = visible.top; y < visible.bottom; ++y) {
        uint32_t* row = m_target.pixels() + size_t(y) * size_t(m_target.width());
        const uint32_t* cover = bits + size_t(y - rect.top) * size_t(w);
        for (int x = visible.left; x < visible.right; ++x) {
            uint32_t px = cover[x - rect.left];
            // The brightest of red, green and blue is the coverage. For example, 0x00804020 gives
            // 128, so the colour's alpha is scaled by 128/255 before blending.
            uint32_t level = std::max({(px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF});
            if (level == 0) continue;
            blendPixel(row[x], premultiply(color, level));
        }
    }
}

void GdiRender::text(const Rect& rect, const std::wstring& text, uint32_t color, const FontInfo* font,
                     unsigned style) {
    if (text.empty()) return;
    if ((color >> 24) == 0) color |= 0xFF000000;  // a colour written without alpha is opaque
    HGDIOBJ handle = fontHandleOrDefault(font);
    // Left-to-right text, and right-to-left text that needs an ellipsis and does not fit, take the
    // system path below.
    if (hasRightToLeftText(text) && (!(style & kTextEndEllipsis) || fitsUnbroken(rect, text, handle, style))) {
        // Placed by our own layout, which measures shaped words. The system's drawing below cuts
        // with an ellipsis, but it measures right-to-left letters unjoined, wider than they are
        // drawn, so it gets only a text that is really wider than its room.
        drawLayout(rect, text, false, color, handle, style & ~kTextEndEllipsis, LinkStyle());
        return;
    }
    drawCoverage(rect, color, [&](HDC dc, const RECT& area) {
        // fontForText may swap in a face that has right-to-left letters the given font lacks.
        utility::ScopedSelectObject selected(dc, fontForText(dc, handle, text));
        RECT box = area;
        // DT_NOPREFIX keeps '&' as a literal character instead of underlining the next letter.
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, style | DT_NOPREFIX);
    });
}

// Lays the text out with word breaking off and checks that every piece stays within rect
// horizontally. Failing to make a DC counts as not fitting, which sends the text to the system
// path.
bool GdiRender::fitsUnbroken(const Rect& rect, const std::wstring& text, HGDIOBJ baseFont, unsigned style) {
    utility::UniqueDc measureDc(CreateCompatibleDC(m_target.dc()));
    if (!measureDc) return false;
    GdiMeasure measure(measureDc.get(), baseFont);
    const FormattedLayout layout = layoutPlainText(text, rect, style & ~kTextWordBreak, measure);
    for (const PlacedPiece& piece : layout.pieces) {
        if (piece.box.left < rect.left || piece.box.right > rect.right) return false;
    }
    return true;
}

std::vector<LinkBox> GdiRender::drawLayout(const Rect& rect, const std::wstring& text, bool formatted, uint32_t color,
                                           HGDIOBJ baseFont, unsigned style, const LinkStyle& links) {
    utility::UniqueDc measureDc(CreateCompatibleDC(m_target.dc()));
    if (!measureDc) return {};
    GdiMeasure measure(measureDc.get(), baseFont);
    // formatted chooses whether tags are parsed; otherwise the text is laid out as it stands.
    FormattedLayout layout = formatted ? layoutFormattedText(text, rect, style, measure)
                                       : layoutPlainText(text, rect, style, measure);
    for (const PlacedPiece& piece : layout.pieces) {
        const TextRun& run = layout.runs[piece.run];
        // A run's own colour gets full alpha. A link ignores run colours: it takes hoverColor when
        // it is the hot link and a hover colour is set, and the link colour otherwise.
        uint32_t pieceColor = run.hasColor ? (0xFF000000 | run.color) : color;
        if (run.link) {
            pieceColor = run.linkIndex == links.hotLink && links.hoverColor ? links.hoverColor : links.color;
            if ((pieceColor >> 24) == 0) pieceColor |= 0xFF000000;
        }
        // The same font the layout measured with is used, so drawn pieces match their measured
        // boxes.
        HGDIOBJ pieceFont = measure.fontFor(run, piece.text);
        // Room beside the piece: a glyph may reach past the measured width (an italic overhang,
        // a joiner the system draws wider than it measures) and must not be cut off.
        const int slack = piece.box.height();
        const Rect room{piece.box.left - slack, piece.box.top, piece.box.right + slack, piece.box.bottom};
        drawCoverage(room, pieceColor, [&](HDC dc, const RECT& area) {
            utility::ScopedSelectObject selected(dc, pieceFont);
            RECT at{area.left + slack, area.top, area.right - slack, area.bottom};
            drawPiece(dc, at, piece.text, piece.rightToLeft);
        });
    }
    // The link boxes computed by the layout are handed back to the caller.
    return std::move(layout.links);
}

std::vector<LinkBox> GdiRender::formattedText(const Rect& rect, const std::wstring& text, uint32_t color,
                                              const FontInfo* font, unsigned style, const LinkStyle& links) {
    if (text.empty()) return {};
    // A colour without alpha is made opaque, as in text.
    if ((color >> 24) == 0) color |= 0xFF000000;
    HGDIOBJ baseHandle = fontHandleOrDefault(font);
    return drawLayout(rect, text, true, color, baseHandle, style, links);
}

}  // namespace SkinKit
