#pragma once
#include "skinkit/controls/CControlUI.h"
#include "skinkit/render/TextLayout.h"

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

    // Links of formatted text, as last drawn. A click released on the link it was pressed on
    // sends "link" with the link's index; the receiver decides what to do with its content.
    int linkAt(int x, int y) const { return m_showHtml ? SkinKit::linkAt(m_links, x, y) : -1; }
    int hotLink() const { return m_hotLink; }
    const std::vector<LinkBox>& links() const { return m_links; }
    // The target written in link index's tag, or the link's text when the tag has none.
    std::wstring linkContent(int index) const;
    Cursor cursorAt(int x, int y) const override {
        return m_enabled && linkAt(x, y) >= 0 ? Cursor::Hand : Cursor::Arrow;
    }
    void doEvent(ControlEvent& event) override;
    // With "minwidthex" or "maxwidthex" and no fixed width, a stacking parent gives the label
    // the width of its text and text padding, kept within those two.
    int fittedWidth() const override;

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
    std::vector<LinkBox> m_links;
    int m_hotLink = -1;
    int m_minWidthEx = 0;
    int m_maxWidthEx = 0;
    int m_pressedLink = -1;
};

}  // namespace SkinKit
