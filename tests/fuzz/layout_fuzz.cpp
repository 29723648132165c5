// A whole layout: parse, build with a manager (fonts, defaults, window attributes, every control
// class), lay out at a size taken from the input and paint into a recording surface. Includes
// reach a small skin in memory: "self.xml" is the layout itself and "inc.xml" the part of the
// input after its first byte 0x01, so an input can include itself or another layout.
#include "skinkit/builder/CLayoutBuilder.h"
#include "skinkit/controls/CControlUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/render/IRender.h"
#include "skinkit/resource/SkinArchive.h"
#include "utility/text/Utf.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {
struct NullRender : SkinKit::IRender {
    void fillRect(const SkinKit::Rect&, uint32_t) override {}
    void gradient(const SkinKit::Rect&, uint32_t, uint32_t, bool) override {}
    void border(const SkinKit::Rect&, int, uint32_t, SkinKit::Size, int) override {}
    void image(const SkinKit::ImageDraw& draw) override {
        // A source outside the image would read past its pixels.
        if (draw.image && (draw.source.right > draw.image->width || draw.source.bottom > draw.image->height))
            __builtin_trap();
    }
    void text(const SkinKit::Rect&, const std::wstring&, uint32_t, const SkinKit::FontInfo*, unsigned) override {}
    struct FixedMeasure : SkinKit::TextMeasure {
        int width(const SkinKit::TextRun&, const std::wstring& text) override { return 7 * int(text.size()); }
        int lineHeight() override { return 12; }
    };
    std::vector<SkinKit::LinkBox> formattedText(const SkinKit::Rect& rect, const std::wstring& text, uint32_t,
                                                const SkinKit::FontInfo*, unsigned style,
                                                const SkinKit::LinkStyle&) override {
        FixedMeasure measure;
        return SkinKit::layoutFormattedText(text, rect, style, measure).links;
    }
    void pushClip(const SkinKit::Rect&) override {}
    void popClip() override {}
};
}  // namespace

#include "skinkit/image/ImageEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    const size_t split = text.find('\x01');
    const std::string_view included = split == std::string_view::npos ? std::string_view() : text.substr(split + 1);
    text = text.substr(0, split);
    std::wstring markup = L"<" + utility::fromUtf8(text);
    SkinKit::SkinArchive& skin = SkinKit::SkinArchive::instance();
    const std::string self = "<" + std::string(text);
    skin.put(L"self.xml", std::vector<uint8_t>(self.begin(), self.end()));
    skin.put(L"inc.xml", std::vector<uint8_t>(included.begin(), included.end()));
    SkinKit::CManagerUI manager;
    SkinKit::CLayoutBuilder builder;
    SkinKit::CControlUI* root = builder.create(markup, L"", nullptr, &manager);
    if (root == nullptr) return 0;
    manager.attachRoot(root);
    int width = data[0] * 4, height = data[1] * 4;
    manager.layout(width, height);
    NullRender render;
    root->paint(render, SkinKit::Rect{0, 0, width, height});
    return 0;
}
