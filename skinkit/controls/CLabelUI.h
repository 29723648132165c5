#pragma once
#include "skinkit/controls/CControlUI.h"

namespace SkinKit {

// A control that draws its text: font, colours, alignment, padding, one or many lines,
// optionally with the framework's formatting tags.
class CLabelUI : public CControlUI {
public:
    std::wstring_view getClass() const override { return L"Label"; }
    void setAttribute(std::wstring_view name, std::wstring_view value) override;

    unsigned textStyle() const { return m_textStyle; }
    int font() const { return m_font; }
    uint32_t textColor() const { return m_textColor; }
    uint32_t disabledTextColor() const { return m_disabledTextColor; }
    const Rect& textPadding() const { return m_textPadding; }
    bool showHtml() const { return m_showHtml; }

protected:
    void paintText(IRender& render) override;
    // The colour text is drawn in now (state colours of derived classes come first).
    virtual uint32_t currentTextColor() const;
    void drawTextIn(IRender& render, const Rect& area, const std::wstring& text, uint32_t color);

    unsigned m_textStyle = 0x4 | 0x20;  // vertically centred, one line
    int m_font = -1;
    uint32_t m_textColor = 0;
    uint32_t m_disabledTextColor = 0;
    Rect m_textPadding;
    bool m_showHtml = false;
};

}  // namespace SkinKit
