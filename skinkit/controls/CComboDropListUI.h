#pragma once
// The content of a combo's drop-down box: one row per item of the combo, drawn with the
// combo's item attributes and styled by its "dropbox" attributes, scrolled when the rows do not
// fit. It is the root of the box's own manager; the window layer makes the box around it.
// Rows follow the mouse; Up, Down, Page Up, Page Down, Home, End and letters move the highlight
// over the enabled rows, Return or a click chooses, Escape closes without a change.
#include "skinkit/controls/CComboUI.h"

namespace SkinKit {

struct FontInfo;

class CComboDropListUI : public CContainerUI {
public:
    // Rows of the combo's items as they are now; the selected one is highlighted.
    explicit CComboDropListUI(CComboUI& combo);
    std::wstring_view getClass() const override { return L"ComboDropList"; }

    // The combo until the box starts closing; input is ignored from then on.
    CComboUI* combo() const { return m_combo; }
    void detachCombo() { m_combo = nullptr; }

    // Height that shows every row (at least one), with the inset.
    int contentHeight() const;
    int rowHeight() const { return m_rowHeight; }
    int selectedIndex() const { return m_selected; }
    int hotIndex() const { return m_hot; }
    // Highlights row index (-1: none); with reveal the list scrolls to show it whole.
    void setHot(int index, bool reveal);
    int scrollOffset() const { return m_scroll; }
    // Scrolls by pixels (positive: down), kept within the rows.
    void scrollBy(int pixels);
    // Closes the box and selects the item in the combo (with "itemselect" when it changed);
    // false for a row that cannot be chosen.
    bool choose(int index);
    // Closes the box without a change.
    void dismiss();

    // Row drawing settings taken from the combo.
    const ComboItemStyle& style() const { return m_style; }
    const FontInfo* font() const { return m_font; }
    uint32_t defaultTextColor() const { return m_defaultTextColor; }
    uint32_t linkColor() const { return m_linkColor; }

    void doEvent(ControlEvent& event) override;
    bool isFocusable() const override { return true; }
    void setPos(const Rect& rect) override;
    CControlUI* findControlAt(int x, int y) override;

protected:
    void paintChildren(IRender& render, const Rect& clip) override;

private:
    int maxScroll() const;
    bool scrolls() const { return maxScroll() > 0; }
    // The next enabled row from the highlight, steps rows away in that direction (clamped).
    int enabledFrom(int start, int step) const;
    int visibleRows() const;

    CComboUI* m_combo;
    ComboItemStyle m_style;
    const FontInfo* m_font = nullptr;
    uint32_t m_defaultTextColor = 0xFF000000;
    uint32_t m_linkColor = 0xFF0000FF;
    int m_rowHeight;
    int m_selected;
    int m_hot;
    int m_scroll = 0;
};

}  // namespace SkinKit
