/*
 * Records each drawing request instead of drawing, so tests can inspect what a control painted.
 * Fills and gradients land in fills, each with a matching fillColors entry; borders keep their
 * rect, size and colour; images and plain texts are stored as given. Formatted text is recorded
 * too, and is also laid out with a fixed measure, so the link boxes it returns have real
 * positions. Clipping is ignored, so every recorded rectangle is unclipped.
 */
#pragma once
// A drawing surface that writes down what controls ask of it.
#include "skinkit/render/IRender.h"

#include <string>
#include <vector>

struct RecordingRender : SkinKit::IRender {
    struct Text {
        SkinKit::Rect rect;
        std::wstring text;
        uint32_t color;
        unsigned style;
    };
    std::vector<SkinKit::Rect> fills;
    std::vector<uint32_t> fillColors;  // beside fills, one for each
    std::vector<SkinKit::ImageDraw> images;
    std::vector<Text> texts;

    void fillRect(const SkinKit::Rect& rect, uint32_t color) override {
        fills.push_back(rect);
        fillColors.push_back(color);
    }
    // A gradient counts as a fill in its first colour, which keeps fills and fillColors the same
    // length.
    void gradient(const SkinKit::Rect& rect, uint32_t first, uint32_t, bool) override {
        fills.push_back(rect);
        fillColors.push_back(first);
    }
    struct Border {
        SkinKit::Rect rect;
        int size;
        uint32_t color;
    };
    std::vector<Border> borders;
    void border(const SkinKit::Rect& rect, int size, uint32_t color, SkinKit::Size, int) override {
        borders.push_back({rect, size, color});
    }
    void image(const SkinKit::ImageDraw& draw) override { images.push_back(draw); }
    void text(const SkinKit::Rect& rect, const std::wstring& text, uint32_t color, const SkinKit::FontInfo*,
              unsigned style) override {
        texts.push_back({rect, text, color, style});
    }
    // Formatted text is laid out for real, every character 10 pixels wide and lines 20 high.
    struct FixedMeasure : SkinKit::TextMeasure {
        // With this measure "help" is 10 × 4 = 40 pixels wide, whatever the run's font.
        int width(const SkinKit::TextRun&, const std::wstring& text) override { return 10 * int(text.size()); }
        int lineHeight() override { return 20; }
    };
    std::vector<SkinKit::LinkStyle> linkStyles;
    std::vector<SkinKit::LinkBox> formattedText(const SkinKit::Rect& rect, const std::wstring& text, uint32_t color,
                                                const SkinKit::FontInfo*, unsigned style,
                                                const SkinKit::LinkStyle& links) override {
        // Recorded like plain text, then laid out for real; only the link boxes of that layout are
        // returned.
        texts.push_back({rect, text, color, style});
        linkStyles.push_back(links);
        FixedMeasure measure;
        return SkinKit::layoutFormattedText(text, rect, style, measure).links;
    }
    void pushClip(const SkinKit::Rect&) override {}
    void popClip() override {}
};
