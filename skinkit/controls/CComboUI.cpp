/*
 * Implements the combo on top of the container: attributes fill the combo's own fields and the row
 * style, items are the container's children, and selection is kept in m_current with "itemselect"
 * sent for changes the user makes. The drop-down box is a handshake with the window host.
 * openDropDown sets m_dropOpen only after the host accepts. Closing goes through closeDropDown,
 * which asks the host and then calls dropDownClosed to clear the flag and the pushed state.
 * Layout, hit testing, tab stops, shortcuts and child painting skip the children, so the combo
 * acts as one control.
 */
#include "skinkit/controls/CComboUI.h"

#include "skinkit/controls/CListLabelElementUI.h"
#include "skinkit/controls/VirtualKeys.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/render/IRender.h"

#include <algorithm>

namespace SkinKit {

using namespace VirtualKey;

CComboUI::CComboUI() = default;

// Only the host is told here; dropDownClosed is not called, because the combo's own state is going
// away with it.
CComboUI::~CComboUI() {
    // The box must not outlive the combo it shows.
    if (m_dropOpen && m_manager && m_manager->host()) m_manager->host()->closeDropDown(this);
}

void CComboUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    // Order matters: any name that m_images.set accepts returns there and never reaches the
    // dropbox or item branches below it, and a name that matches nothing goes on to the container.
    ComboItemStyle& s = m_itemStyle;
    if (name == L"textpadding") m_textPadding = parseRect(value);
    else if (name == L"showtext") m_showText = parseBool(value);
    else if (name == L"showtextcolor") m_showTextColor = parseColor(value);
    else if (name == L"textcolor") m_textColor = parseColor(value);
    else if (name == L"hotbkcolor") m_hotBkColor = parseColor(value);
    else if (name == L"pushedbkcolor") m_pushedBkColor = parseColor(value);
    else if (m_images.set(name, value)) return;
    else if (name == L"dropbox") m_dropBoxAttributes.assign(value);
    else if (name == L"dropboxsize") m_dropBoxSize = parseSize(value);
    else if (name == L"itemheight") s.height = parseCoordinate(value);
    else if (name == L"itemfont") s.font = parseInt(value);
    else if (name == L"itemalign") s.align = horizontalTextStyle(parseAlign(value, AlignAxis::Horizontal).value_or(Align::Start));
    else if (name == L"itemtextpadding") s.textPadding = parseRect(value);
    else if (name == L"itemtextcolor") s.textColor = parseColor(value);
    else if (name == L"itembkcolor") s.bkColor = parseColor(value);
    else if (name == L"itembkimage") s.bkImage.assign(value);
    else if (name == L"itemaltbk") s.altBk = parseBool(value);
    else if (name == L"itemselectedtextcolor") s.selectedTextColor = parseColor(value);
    else if (name == L"itemselectedbkcolor") s.selectedBkColor = parseColor(value);
    else if (name == L"itemselectedimage") s.selectedImage.assign(value);
    else if (name == L"itemhottextcolor") s.hotTextColor = parseColor(value);
    else if (name == L"itemhotbkcolor") s.hotBkColor = parseColor(value);
    else if (name == L"itemhotimage") s.hotImage.assign(value);
    else if (name == L"itemdisabledtextcolor") s.disabledTextColor = parseColor(value);
    else if (name == L"itemdisabledbkcolor") s.disabledBkColor = parseColor(value);
    else if (name == L"itemdisabledimage") s.disabledImage.assign(value);
    else if (name == L"itemvlinesize") s.vLineSize = parseCoordinate(value);
    else if (name == L"itemvlinecolor") s.vLineColor = parseColor(value);
    else if (name == L"itemhlinesize") s.hLineSize = parseCoordinate(value);
    else if (name == L"itemhlinecolor") s.hLineColor = parseColor(value);
    else if (name == L"itemshowhtml") s.showHtml = parseBool(value);
    else CContainerUI::setAttribute(name, value);
}

// ---- items

int CComboUI::addItem(std::wstring_view text, std::wstring_view userData) {
    // add appends at count(), which never fails for a non-null control, so the new item is always
    // the last index and the container owns it.
    auto* item = new CListLabelElementUI();
    item->setText(text);
    item->setAttribute(L"userdata", userData);
    add(item);
    return count() - 1;
}

bool CComboUI::removeItem(int index) {
    CControlUI* item = itemAt(index);
    if (!item) return false;
    if (m_dropOpen) closeDropDown();  // the box shows the items as they were
    remove(item);
    // The selection follows its item: with the selection at 3, removing 1 leaves it at 2, removing
    // 3 makes it -1, and removing 5 keeps 3.
    if (m_current == index) m_current = -1;
    else if (m_current > index) --m_current;
    invalidate();
    return true;
}

void CComboUI::removeAllItems() {
    if (m_dropOpen) closeDropDown();
    // Clearing m_items destroys every child directly rather than removing them one by one through
    // remove.
    m_items.clear();
    m_current = -1;
    invalidate();
}

std::wstring CComboUI::itemText(int index) const {
    const CControlUI* item = itemAt(index);
    return item ? item->text() : std::wstring();
}

std::wstring CComboUI::itemUserData(int index) const {
    const CControlUI* item = itemAt(index);
    return item ? item->userData() : std::wstring();
}

bool CComboUI::isItemEnabled(int index) const {
    const CControlUI* item = itemAt(index);
    return item && item->isEnabled() && item->isVisible();
}

bool CComboUI::selectItem(int index, bool notify) {
    // The valid range is -1 to count()-1. With no items, only -1 is accepted.
    if (index < -1 || index >= count()) return false;
    const int old = currentSelection();
    // Reselecting the current index returns true without invalidating or notifying.
    if (index == old) return true;
    m_current = index;
    invalidate();
    accessibleChanged(AccessibleChange::Value);
    // Clearing the choice is the program's own doing: there is no item to report.
    if (notify && index >= 0 && m_manager) m_manager->sendNotify(this, L"itemselect", index, old);
    return true;
}

// The walk stops at either end and does not wrap. For example, with items 0 to 3, item 2 disabled,
// the selection at 1 and step +1, it returns 3. With the selection at 3 and step +1, it returns
// -1.
int CComboUI::nextEnabled(int step) const {
    const int from = currentSelection();
    if (from < 0) {
        // Nothing chosen yet: either key picks the first item that can be chosen.
        for (int i = 0; i < count(); ++i) {
            if (isItemEnabled(i)) return i;
        }
        return -1;
    }
    for (int i = from + step; i >= 0 && i < count(); i += step) {
        if (isItemEnabled(i)) return i;
    }
    return -1;
}

// ---- the drop-down box

bool CComboUI::openDropDown() {
    // The guards keep a second box from opening and keep a disabled, hidden or detached combo from
    // asking for one.
    if (m_dropOpen || !m_enabled || !isShown() || !m_manager) return false;
    ManagerHost* host = m_manager->host();
    if (!host || !host->openDropDown(this)) return false;
    // The flag and the pushed look are set only after the host has agreed, so they match a box
    // that exists.
    m_dropOpen = true;
    setState(m_state | kPushed);
    accessibleChanged(AccessibleChange::State);
    m_manager->sendNotify(this, L"dropdown");
    return true;
}

void CComboUI::closeDropDown() {
    if (!m_dropOpen) return;
    if (m_manager && m_manager->host()) m_manager->host()->closeDropDown(this);
    // If the host reports the close back through dropDownClosed while handling the request, the
    // call here finds the flag already cleared and does nothing.
    dropDownClosed();  // a host without the box has nothing to tell
}

void CComboUI::dropDownClosed() {
    if (!m_dropOpen) return;
    m_dropOpen = false;
    setState(m_state & ~kPushed);
    accessibleChanged(AccessibleChange::State);
}

// Example: the combo spans y 476 to 500 in a work area from 0 to 700. The space below is 200 and
// above is 476. A 150-high box fits below, with top 500. A 300-high box does not fit, and below is
// less than above, so it goes above with top 176. When both sides have equal room, below wins.
Rect CComboUI::dropBoxPlacement(const Rect& combo, Size box, const Rect& work) {
    const int width = box.cx > 0 ? box.cx : combo.width();
    int height = std::max(box.cy, 0);
    const int below = work.bottom - combo.bottom;
    const int above = combo.top - work.top;
    int top;
    if (height <= below || below >= above) {
        height = std::min(height, std::max(below, 0));
        top = combo.bottom;
    } else {
        height = std::min(height, std::max(above, 0));
        top = combo.top - height;
    }
    int left = combo.left;
    // First the right edge is pulled in, then the left edge is clamped. A box wider than the work
    // area therefore ends up aligned to work.left.
    if (left + width > work.right) left = work.right - width;
    if (left < work.left) left = work.left;
    return Rect{left, top, left + width, top + height};
}

// ---- input

void CComboUI::setState(unsigned state) {
    // The early return avoids repainting when no state bit changes.
    if (state == m_state) return;
    m_state = state;
    invalidate();
}

void CComboUI::doEvent(ControlEvent& event) {
    // While disabled, every event except KillFocus goes to the container. KillFocus still runs
    // here so that the focused look is cleared.
    if (!m_enabled && event.type != EventType::KillFocus) {
        CContainerUI::doEvent(event);
        return;
    }
    switch (event.type) {
        case EventType::SetFocus:
            setState(m_state | kFocused);
            return;
        case EventType::KillFocus:
            setState(m_state & ~kFocused);
            return;
        case EventType::MouseEnter:
            setState(m_state | kHot);
            return;
        case EventType::MouseLeave:
            setState(m_state & ~kHot);
            return;
        case EventType::ButtonDown:
        case EventType::DoubleClick:
            // Only a press inside the combo toggles the box. Any other press is consumed without
            // effect.
            if (!contains(event.mouse.x, event.mouse.y)) return;
            if (m_dropOpen) closeDropDown();
            else openDropDown();
            return;
        case EventType::ButtonUp:
        // These are swallowed so the container does not handle them.
        case EventType::MouseMove:
            return;
        case EventType::KeyDown:
            switch (event.key) {
                case kSpace:
                case kReturn:
                case kF4:
                    openDropDown();
                    return;
                case kUp:
                case kDown: {
                    // Up and Down select the adjacent enabled item straight away with a
                    // notification. When nothing is enabled in that direction, the selection
                    // stays.
                    int next = nextEnabled(event.key == kDown ? 1 : -1);
                    if (next >= 0) selectItem(next, true);
                    return;
                }
                default:
                    break;
            }
            break;
        case EventType::Char: {
            // Example: with items "Apple", "Banana" and "avocado", the selection at 0 and the key
            // 'a', the search starts at 1 and returns 2. itemAt is never null here because
            // typeAhead only asks for indices below count().
            int next = typeAhead(
                count(), currentSelection(), event.key, [this](int i) { return itemAt(i)->displayText(); },
                [this](int i) { return isItemEnabled(i); });
            if (next >= 0) selectItem(next, true);
            return;
        }
        case EventType::SysKey:
            if (event.key == kDown) {
                openDropDown();
                return;
            }
            break;
        default:
            break;
    }
    CContainerUI::doEvent(event);
}

bool CComboUI::activate() {
    if (!CContainerUI::activate()) return false;
    // This returns true once the base activation has succeeded, even when the box could not be
    // opened.
    openDropDown();
    return true;
}

void CComboUI::setEnabled(bool enabled) {
    // The box is closed first so that it does not stay open for a combo that can no longer take
    // input.
    if (!enabled) closeDropDown();
    CContainerUI::setEnabled(enabled);
}

void CComboUI::setVisible(bool visible) {
    if (!visible) closeDropDown();
    CContainerUI::setVisible(visible);
}

// The plain control versions are used on purpose, so that the children are never positioned, hit,
// tabbed to or searched for shortcuts inside the combo.
void CComboUI::setPos(const Rect& rect) { CControlUI::setPos(rect); }

CControlUI* CComboUI::findControlAt(int x, int y) { return CControlUI::findControlAt(x, y); }

void CComboUI::collectTabStops(std::vector<CControlUI*>& out) { CControlUI::collectTabStops(out); }

CControlUI* CComboUI::findByShortcut(wchar_t key) { return CControlUI::findByShortcut(key); }

// ---- drawing

void CComboUI::paintBkColor(IRender& render) {
    uint32_t color = 0;
    // A color of 0 means unset. Pushed takes precedence over hot, and with neither set the
    // container's own background is used.
    if (m_enabled && (m_state & kPushed)) color = m_pushedBkColor;
    else if (m_enabled && (m_state & kHot)) color = m_hotBkColor;
    if (color != 0) {
        render.fillRect(m_rect, color);
        return;
    }
    CContainerUI::paintBkColor(render);
}

void CComboUI::paintStatusImage(IRender& render, const Rect& paintRect) {
    drawStateImage(render, paintRect, m_images,
                   m_images.forState(m_enabled, m_state & kPushed, m_state & kHot, m_state & kFocused));
}

void CComboUI::paintText(IRender& render) {
    if (!m_showText) return;
    const CControlUI* item = itemAt(currentSelection());
    if (!item) return;
    const std::wstring text = item->displayText();
    Rect area{m_rect.left + m_textPadding.left, m_rect.top + m_textPadding.top, m_rect.right - m_textPadding.right,
              m_rect.bottom - m_textPadding.bottom};
    if (text.empty() || area.empty()) return;
    // Color fallback chain: the show color, then the text color. While disabled, the manager's
    // disabled color replaces it. A result that is still 0 falls back to the default font color,
    // or opaque black without a manager.
    uint32_t color = m_showTextColor != 0 ? m_showTextColor : m_textColor;
    if (!m_enabled && m_manager) color = m_manager->settings().disabledFontColor;
    if (color == 0) color = m_manager ? m_manager->settings().defaultFontColor : 0xFF000000;
    // The selected text uses the same font index as the rows of the box.
    const FontInfo* font = m_manager ? m_manager->fontOrDefault(m_itemStyle.font) : nullptr;
    render.text(area, text, color, font, kTextSingleLine | kTextVCenter | kTextEndEllipsis | kTextNoPrefix);
}

}  // namespace SkinKit
