/*
 * Implements the open box of a combo: a container of ComboRowUI rows, one per combo item, with its
 * own scrolling, highlight and keyboard handling. The constructor copies the combo's item style,
 * row height and selection, so the box works from a snapshot taken when it opens. setPos stacks
 * the rows at m_scroll, and setHot, scrollBy and enabledFrom move the highlight and keep it
 * visible. Rows reach back to their parent list for style, hot and selected state; choosing a row
 * or pressing Escape goes through the combo's closeDropDown, and after that doEvent does nothing
 * once m_combo is cleared.
 */
#include "skinkit/controls/CComboDropListUI.h"

#include "skinkit/controls/VirtualKeys.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/render/IRender.h"

#include <algorithm>

namespace SkinKit {

using namespace VirtualKey;

namespace {

// Width in pixels of the scroll thumb; rows are narrowed by this plus two pixels whenever the box
// scrolls.
constexpr int kThumbWidth = 4;
// Odd rows of an "itemaltbk" list are shaded this much darker.
constexpr uint32_t kAltShade = 0x18000000;

// One item of the combo as a row of the box: its text and enabled state as they were when the
// box opened, drawn in the row's state (hot, selected, disabled).
class ComboRowUI : public CControlUI {
public:
    // Text and enabled state are copied once, so changes to the combo's items while the box is
    // open do not show in it.
    ComboRowUI(int index, const CControlUI& item, const ComboItemStyle& style) : m_index(index) {
        m_text = item.displayText();
        m_enabled = item.isEnabled();
        m_bkImage.set(style.bkImage);
        m_selectedImage.set(style.selectedImage);
        m_hotImage.set(style.hotImage);
        m_disabledImage.set(style.disabledImage);
    }
    std::wstring_view getClass() const override { return L"ComboRow"; }

    void doEvent(ControlEvent& event) override {
        switch (event.type) {
            case EventType::MouseEnter:
                // Hover moves the highlight without scrolling, so the rows do not slide under the
                // pointer.
                list().setHot(m_index, false);
                return;
            case EventType::ButtonDown:
            case EventType::DoubleClick:
            case EventType::MouseMove:
            case EventType::MouseLeave:
                return;
            case EventType::ButtonUp:
                // Only a release inside the row chooses it; presses and moves are swallowed so the
                // base control does not act on them.
                if (contains(event.mouse.x, event.mouse.y)) list().choose(m_index);
                return;
            default:
                CControlUI::doEvent(event);  // keys and the wheel go to the list
        }
    }

protected:
    // Rows are only ever added to a CComboDropListUI by its constructor, which is what this cast
    // relies on.
    CComboDropListUI& list() const { return *static_cast<CComboDropListUI*>(m_parent); }
    bool hot() const { return list().hotIndex() == m_index; }
    bool selected() const { return list().selectedIndex() == m_index; }

    void paintBkColor(IRender& render) override {
        const ComboItemStyle& s = list().style();
        uint32_t color = s.bkColor;
        // Disabled beats selected, which beats hot; a zero style colour means unset and falls
        // through to the next.
        if (!m_enabled) color = s.disabledBkColor;
        else if (selected() && s.selectedBkColor != 0) color = s.selectedBkColor;
        else if (hot() && s.hotBkColor != 0) color = s.hotBkColor;
        if (color != 0) render.fillRect(m_rect, color);
        // The shade is drawn over whatever background the row got, so odd rows stay darker in
        // every state.
        if (s.altBk && (m_index % 2) == 1) render.fillRect(m_rect, kAltShade);
    }

    void paintStatusImage(IRender& render, const Rect& paintRect) override {
        // The selected row keeps its look while the highlight moves over the others.
        if (!m_enabled) drawImage(render, paintRect, m_disabledImage);
        else if (selected() && drawImage(render, paintRect, m_selectedImage)) return;
        else if (hot()) drawImage(render, paintRect, m_hotImage);
    }

    void paintText(IRender& render) override {
        const ComboItemStyle& s = list().style();
        uint32_t color = s.textColor;
        if (!m_enabled) color = s.disabledTextColor;
        else if (selected() && s.selectedTextColor != 0) color = s.selectedTextColor;
        else if (hot() && s.hotTextColor != 0) color = s.hotTextColor;
        // When the chosen state colour is zero, the style's text colour is used, and if that is
        // zero too, the manager's default font colour copied at opening.
        if (color == 0) color = s.textColor != 0 ? s.textColor : list().defaultTextColor();
        const Rect& p = s.textPadding;
        // The text area is the row inset by the style's padding; with padding wider than the row,
        // area is empty and nothing is drawn.
        Rect area{m_rect.left + p.left, m_rect.top + p.top, m_rect.right - p.right, m_rect.bottom - p.bottom};
        if (m_text.empty() || area.empty()) return;
        const unsigned style = s.align | kTextVCenter | kTextSingleLine | kTextEndEllipsis | kTextNoPrefix;
        if (s.showHtml) render.formattedText(area, m_text, color, list().font(), style, list().linkColor());
        else render.text(area, m_text, color, list().font(), style);
    }

    void paintBorder(IRender& render) override {
        const ComboItemStyle& s = list().style();
        if (s.hLineSize > 0 && s.hLineColor != 0) {
            // The horizontal line runs along the bottom edge of the row, the vertical one along
            // its right edge, each only with both a size and a colour.
            render.fillRect(Rect{m_rect.left, m_rect.bottom - s.hLineSize, m_rect.right, m_rect.bottom}, s.hLineColor);
        }
        if (s.vLineSize > 0 && s.vLineColor != 0) {
            render.fillRect(Rect{m_rect.right - s.vLineSize, m_rect.top, m_rect.right, m_rect.bottom}, s.vLineColor);
        }
    }

private:
    int m_index;
    ImageDrawSpec m_selectedImage, m_hotImage, m_disabledImage;
};

}  // namespace

// The current selection starts as both the selected and the highlighted row.
CComboDropListUI::CComboDropListUI(CComboUI& combo)
    : m_combo(&combo),
      m_style(combo.itemStyle()),
      m_rowHeight(combo.itemHeight()),
      m_selected(combo.currentSelection()),
      m_hot(combo.currentSelection()) {
    if (CManagerUI* owner = combo.manager()) {
        m_font = owner->fontOrDefault(m_style.font);
        m_defaultTextColor = owner->settings().defaultFontColor;
        m_linkColor = owner->settings().linkFontColor;
    }
    // The combo's drop box attributes can override the box's inset, colours and border before the
    // rows are made.
    applyAttributeList(combo.dropBoxAttributes());
    // Rows stay inside a border the box draws.
    const int border = borderSize();
    // An inset left at zero by the attributes takes the border size on every side, so a 1-pixel
    // border gives an inset of 1 all round.
    if (m_inset.allZero() && border > 0) m_inset = Rect{border, border, border, border};
    for (int i = 0; i < combo.itemCount(); ++i) add(new ComboRowUI(i, *combo.itemAt(i), m_style));
}

int CComboDropListUI::contentHeight() const {
    // An empty combo still opens a box one row high rather than a sliver.
    return std::max(count(), 1) * m_rowHeight + m_inset.top + m_inset.bottom;
}

int CComboDropListUI::maxScroll() const {
    // For example, 10 rows of 20 pixels in a 120-pixel inner area scroll at most 200 - 120 = 80
    // pixels; a box taller than its rows gives 0.
    return std::max(0, count() * m_rowHeight - std::max(0, innerRect().height()));
}

// Used as the page size for Page Up and Page Down; 120 / 20 gives 6, and it is never below 1 even
// for a zero row height.
int CComboDropListUI::visibleRows() const { return std::max(1, innerRect().height() / std::max(1, m_rowHeight)); }

void CComboDropListUI::setPos(const Rect& rect) {
    CControlUI::setPos(rect);
    // A resize can lower maxScroll, so the offset is clamped before the rows are placed.
    m_scroll = std::clamp(m_scroll, 0, maxScroll());
    const Rect inner = innerRect();
    const int right = scrolls() ? inner.right - kThumbWidth - 2 : inner.right;
    for (int i = 0; i < count(); ++i) {
        // Rows are laid out at full height starting above the inner area by m_scroll, so rows
        // scrolled out sit outside it.
        const int top = inner.top - m_scroll + i * m_rowHeight;
        itemAt(i)->setPos(Rect{inner.left, top, right, top + m_rowHeight});
    }
}

CControlUI* CComboDropListUI::findControlAt(int x, int y) {
    const Rect inner = innerRect();
    // Rows scrolled under the border are not there to be clicked.
    if (x < inner.left || x >= inner.right || y < inner.top || y >= inner.bottom) {
        // Points outside the inner area, such as the border, hit the box itself rather than a row
        // behind it.
        return CControlUI::findControlAt(x, y);
    }
    return CContainerUI::findControlAt(x, y);
}

void CComboDropListUI::paintChildren(IRender& render, const Rect& clip) {
    CContainerUI::paintChildren(render, clip);
    if (!scrolls()) return;
    const Rect inner = innerRect();
    const int total = count() * m_rowHeight;
    const int height = inner.height();
    // For example, a 120-pixel area over 200 pixels of rows gives a 120 × 120 / 200 = 72-pixel
    // thumb, never less than 12.
    const int thumb = std::max(12, height * height / std::max(1, total));
    // The thumb travels height - thumb pixels as m_scroll goes from 0 to maxScroll; with the
    // numbers above, a scroll of 80 places it 48 pixels down, touching the bottom.
    const int top = inner.top + (height - thumb) * m_scroll / std::max(1, maxScroll());
    // The strip beside the rows is the rows' background unless the box has one of its own.
    if (m_bkColor == 0 && m_style.bkColor != 0) {
        render.fillRect(Rect{inner.right - kThumbWidth - 2, inner.top, inner.right, inner.bottom}, m_style.bkColor);
    }
    uint32_t color = m_style.textColor != 0 ? m_style.textColor : m_defaultTextColor;
    // The thumb is the text colour with its alpha replaced by 0x80, so it is drawn half
    // transparent.
    color = (color & 0x00FFFFFF) | 0x80000000;
    render.fillRect(Rect{inner.right - kThumbWidth - 1, top, inner.right - 1, top + thumb}, color);
}

void CComboDropListUI::setHot(int index, bool reveal) {
    // Only -1 (no highlight) and existing row indexes are accepted; anything else is ignored
    // without a repaint.
    if (index < -1 || index >= count()) return;
    if (index != m_hot) {
        m_hot = index;
        invalidate();
        // Readers follow the highlight as the keyboard's place in the open box.
        if (index >= 0 && m_manager) m_manager->accessibleChanged(itemAt(index), AccessibleChange::Focus);
    }
    if (!reveal || index < 0) return;
    const int visible = innerRect().height();
    const int top = index * m_rowHeight;
    int scroll = m_scroll;
    // For example, row 7 of 20-pixel rows starts at 140; with a 120-pixel view at scroll 0 its
    // bottom, 160, is past 120, so the scroll becomes 160 - 120 = 40.
    if (top < scroll) scroll = top;
    else if (top + m_rowHeight > scroll + visible) scroll = top + m_rowHeight - visible;
    if (scroll != m_scroll) scrollBy(scroll - m_scroll);
}

void CComboDropListUI::scrollBy(int pixels) {
    const int scroll = std::clamp(m_scroll + pixels, 0, maxScroll());
    if (scroll == m_scroll) return;
    m_scroll = scroll;
    // Rows are re-placed only once the box has a position; before that only the offset changes.
    if (!m_rect.empty()) setPos(m_rect);
    invalidate();
}

bool CComboDropListUI::choose(int index) {
    // The combo pointer is copied first because closeDropDown detaches this list, and the
    // selection is made through the copy afterwards.
    CComboUI* combo = m_combo;
    // A disabled or out-of-range index, including -1, is refused and leaves the box open for the
    // caller to decide.
    if (!combo || !combo->isItemEnabled(index)) return false;
    combo->closeDropDown();  // detaches this list
    combo->selectItem(index, true);
    return true;
}

void CComboDropListUI::dismiss() {
    if (m_combo) m_combo->closeDropDown();
}

int CComboDropListUI::enabledFrom(int start, int step) const {
    if (count() == 0) return -1;
    // The start is clamped into the rows, so a Page Down past the end searches from the last row.
    int i = std::clamp(start, 0, count() - 1);
    const int direction = step >= 0 ? 1 : -1;
    // The nearest enabled row at or beyond the target, else the nearest before it.
    for (int j = i; j >= 0 && j < count(); j += direction) {
        if (itemAt(j)->isEnabled()) return j;
    }
    for (int j = i - direction; j >= 0 && j < count(); j -= direction) {
        if (itemAt(j)->isEnabled()) return j;
    }
    return -1;
}

void CComboDropListUI::doEvent(ControlEvent& event) {
    if (!m_combo) return;  // closing
    if (event.type == EventType::Char) {
        // Typed characters search the row texts from the current highlight, skipping disabled
        // rows, and move the highlight with scrolling to the match.
        const int next = CComboUI::typeAhead(
            count(), m_hot, event.key, [this](int i) { return itemAt(i)->text(); },
            [this](int i) { return itemAt(i)->isEnabled(); });
        if (next >= 0) setHot(next, true);
        return;
    }
    if (event.type != EventType::KeyDown) {
        CContainerUI::doEvent(event);
        return;
    }
    const int page = visibleRows();
    // -2 marks keys that never set a target; any negative result leaves the highlight where it is.
    int target = -2;
    switch (event.key) {
        case kEscape:
            dismiss();
            return;
        case kReturn:
            // Return with no highlight or a disabled one closes the box without changing the
            // selection.
            if (!choose(m_hot)) dismiss();
            return;
        case kUp:
            // With nothing highlighted, Up and Down both go to the first enabled row.
            target = m_hot < 0 ? enabledFrom(0, 1) : enabledFrom(m_hot - 1, -1);
            break;
        case kDown:
            target = m_hot < 0 ? enabledFrom(0, 1) : enabledFrom(m_hot + 1, 1);
            break;
        case kPageUp:
            // A missing highlight counts as row 0, so Page Up from nothing searches backward from
            // row 0 and, finding nothing there, forward.
            target = enabledFrom(std::max(m_hot, 0) - page, -1);
            break;
        case kPageDown:
            target = enabledFrom(std::max(m_hot, 0) + page, 1);
            break;
        case kHome:
            target = enabledFrom(0, 1);
            break;
        case kEnd:
            target = enabledFrom(count() - 1, -1);
            break;
        default:
            CContainerUI::doEvent(event);
            return;
    }
    if (target >= 0) setHot(target, true);
}

}  // namespace SkinKit
