#pragma once
// A read-only text view, drawn by the framework itself (so it shows on layered windows): the
// plain text wrapped to the width less "textpadding", in "font" and "textcolor", each line
// aligned by "align"; scrolled by its vertical bar, the wheel and the keys; text selected
// with the mouse (double click: a word; Shift extends), Ctrl+A selects all, Ctrl+C copies.
// Typing is not supported: "readonly", "password", "rich" and the "want..." switches are kept
// as set.
#include "skinkit/controls/CContainerUI.h"
#include "skinkit/render/TextWrap.h"

#include <algorithm>
#include <string>
#include <vector>

namespace SkinKit {

struct FontInfo;

class CRichEditUI : public CContainerUI {
public:
    std::wstring_view getClass() const override { return L"RichEdit"; }
    void setAttribute(std::wstring_view name, std::wstring_view value) override;
    // New text (CR LF, LF or CR between paragraphs) shows from its top, unselected.
    void setText(std::wstring_view text) override;
    bool isFocusable() const override { return true; }
    bool wantsTab() const override { return m_wantTab; }
    Cursor cursorAt(int, int) const override { return m_enabled ? Cursor::Text : Cursor::Arrow; }
    void setPos(const Rect& rect) override;
    void doEvent(ControlEvent& event) override;

    // The text as shown (a language key resolved, tabs as spaces) and its lines as laid out.
    const std::wstring& shownText() const { return m_shown; }
    const std::vector<TextLine>& lines() const { return m_lines; }
    int lineHeight() const { return m_lineHeight; }
    // The line at the top of the view.
    int firstVisibleLine() const;
    // Where the text is drawn: inside the border, less the bar and the padding.
    Rect textRect() const;

    // Selection as character offsets into shownText(); the anchor stays when it is extended.
    size_t selectionStart() const { return std::min(m_anchor, m_caret); }
    size_t selectionEnd() const { return std::max(m_anchor, m_caret); }
    void setSelection(size_t anchor, size_t caret);
    void selectAll() { setSelection(0, m_shown.size()); }
    std::wstring selectedText() const;
    // The selection to the clipboard; false when nothing is selected or the window refused.
    bool copy();
    // The character nearest to the point (window coordinates).
    size_t offsetAt(int x, int y) const;

protected:
    void paintText(IRender& render) override;
    int scrollLine(bool vertical) const override;

private:
    bool m_wantTab = false;
    void refresh();
    void rewrap(int width, size_t topOffset);
    Rect frameRect() const;
    int lineWidth(size_t line) const;
    int lineLeft(size_t line, const Rect& text) const;
    int advanceSum(size_t from, size_t to) const;

    int m_font = -1;
    uint32_t m_textColor = 0;
    Rect m_textPadding;
    unsigned m_align = 0;  // kTextLeft, kTextCenter or kTextRight
    bool m_multiline = true;

    std::wstring m_shown;
    bool m_textDirty = true;
    bool m_resetTop = false;
    const FontInfo* m_measuredFont = nullptr;
    bool m_measured = false;
    std::vector<int> m_advances;
    std::vector<TextLine> m_lines;
    int m_wrapWidth = -1;
    int m_lineHeight = 16;
    int m_keepTopLine = -1;  // the line to show at the top after a re-wrap

    size_t m_anchor = 0;
    size_t m_caret = 0;
    bool m_selecting = false;
};

}  // namespace SkinKit
