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
    void gradient(const SkinKit::Rect& rect, uint32_t first, uint32_t, bool) override {
        fills.push_back(rect);
        fillColors.push_back(first);
    }
    void border(const SkinKit::Rect&, int, uint32_t, SkinKit::Size, int) override {}
    void image(const SkinKit::ImageDraw& draw) override { images.push_back(draw); }
    void text(const SkinKit::Rect& rect, const std::wstring& text, uint32_t color, const SkinKit::FontInfo*,
              unsigned style) override {
        texts.push_back({rect, text, color, style});
    }
    void formattedText(const SkinKit::Rect& rect, const std::wstring& text, uint32_t color, const SkinKit::FontInfo*,
                       unsigned style, uint32_t) override {
        texts.push_back({rect, text, color, style});
    }
    void pushClip(const SkinKit::Rect&) override {}
    void popClip() override {}
};
