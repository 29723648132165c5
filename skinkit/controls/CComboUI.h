#pragma once
// A drop-down choice. Its items are its children (list elements from the layout, or added
// through addItem); they are not laid out or drawn in the combo itself but in its drop-down
// box, a popup the window layer opens (ManagerHost::openDropDown) with a CComboDropListUI.
#include "skinkit/controls/CContainerUI.h"

#include <cwctype>
#include <string>

namespace SkinKit {

// How the rows of the drop-down box look (the combo's "item..." attributes).
struct ComboItemStyle {
    int height = 0;  // 0: kDefaultComboItemHeight
    int font = -1;
    unsigned align = 0;  // kTextLeft, kTextCenter or kTextRight
    Rect textPadding;
    uint32_t textColor = 0, bkColor = 0;
    uint32_t selectedTextColor = 0, selectedBkColor = 0;
    uint32_t hotTextColor = 0, hotBkColor = 0;
    uint32_t disabledTextColor = 0, disabledBkColor = 0;
    uint32_t vLineColor = 0, hLineColor = 0;
    int vLineSize = 0, hLineSize = 0;
    bool altBk = false;
    bool showHtml = false;
    std::wstring bkImage, selectedImage, hotImage, disabledImage;
};

constexpr int kDefaultComboItemHeight = 24;

class CComboUI : public CContainerUI {
public:
    CComboUI();
    ~CComboUI() override;
    std::wstring_view getClass() const override { return L"Combo"; }
    void setAttribute(std::wstring_view name, std::wstring_view value) override;

    // ---- items
    int itemCount() const { return count(); }
    // Appends a list element with this text and user data; gives its index.
    int addItem(std::wstring_view text, std::wstring_view userData = {});
    // Removes one item (false when there is none at index); the selection stays on the same
    // item, or becomes none when that item goes. No notification either way.
    bool removeItem(int index);
    void removeAllItems();
    // Text as set ("@key" stays the key) and user data; empty when there is no such item.
    std::wstring itemText(int index) const;
    std::wstring itemUserData(int index) const;
    bool isItemEnabled(int index) const;

    // ---- selection: -1 is none
    int currentSelection() const { return m_current < count() ? m_current : -1; }
    // Selects item index (-1 clears). With notify, a change to an item sends "itemselect"
    // (new index, old index); choosing the selected item again changes and sends nothing.
    // False for an index that is neither -1 nor an item.
    bool selectItem(int index, bool notify = true);

    // ---- the drop-down box
    bool isDropDownOpen() const { return m_dropOpen; }
    // Asks the window for the box and sends "dropdown"; false when it is open already, the
    // combo cannot take input or the window can show no box.
    bool openDropDown();
    // Asks the window to close the box (finished by the message loop).
    void closeDropDown();
    // The window's word that the box is closing; nothing of the box is used after it.
    void dropDownClosed();
    const ComboItemStyle& itemStyle() const { return m_itemStyle; }
    int itemHeight() const { return m_itemStyle.height > 0 ? m_itemStyle.height : kDefaultComboItemHeight; }
    // "dropbox": attributes of the box's list; "dropboxsize": width (0: the combo's) and height.
    const std::wstring& dropBoxAttributes() const { return m_dropBoxAttributes; }
    Size dropBoxSize() const { return m_dropBoxSize; }
    // Where the box goes on the screen: under the combo, or above it when it would leave the
    // work area below and there is more room above; the side with more room when it fits on
    // neither, cut to that room; moved sideways into the work area.
    static Rect dropBoxPlacement(const Rect& comboOnScreen, Size box, const Rect& workArea);

    // The next of count items after index after (wrapping round) that is enabled and whose
    // text starts with ch, letter case aside; -1 when there is none.
    template <typename TextAt, typename EnabledAt>
    static int typeAhead(int count, int after, wchar_t ch, TextAt textAt, EnabledAt enabledAt) {
        if (ch <= L' ' || count <= 0) return -1;
        const wint_t wanted = std::towupper(static_cast<wint_t>(ch));
        for (int step = 1; step <= count; ++step) {
            const int i = ((after < 0 ? -1 : after) + step) % count;
            const std::wstring text = textAt(i);
            if (!text.empty() && enabledAt(i) && std::towupper(static_cast<wint_t>(text[0])) == wanted) return i;
        }
        return -1;
    }

    // ---- input: a press toggles the box; Space, Return, F4 and Alt+Down open it; Up and Down
    // choose the previous or next enabled item while it is closed, and a letter the next item
    // starting with it.
    void doEvent(ControlEvent& event) override;
    bool isFocusable() const override { return true; }
    bool activate() override;
    void setEnabled(bool enabled) override;
    void setVisible(bool visible) override;
    void setPos(const Rect& rect) override;
    CControlUI* findControlAt(int x, int y) override;
    void collectTabStops(std::vector<CControlUI*>& out) override;
    CControlUI* findByShortcut(wchar_t key) override;

protected:
    void paintBkColor(IRender& render) override;
    void paintStatusImage(IRender& render, const Rect& paintRect) override;
    void paintText(IRender& render) override;
    void paintChildren(IRender& render, const Rect& clip) override {}

private:
    enum State : unsigned { kHot = 1, kPushed = 2, kFocused = 4 };
    void setState(unsigned state);
    // The next enabled item from the selection in direction step (+1 or -1); -1 when none.
    int nextEnabled(int step) const;

    int m_current = -1;
    bool m_dropOpen = false;
    unsigned m_state = 0;
    Rect m_textPadding;
    bool m_showText = true;
    uint32_t m_showTextColor = 0, m_textColor = 0, m_hotBkColor = 0, m_pushedBkColor = 0;
    StateImages m_images;
    std::wstring m_dropBoxAttributes;
    Size m_dropBoxSize;
    ComboItemStyle m_itemStyle;
};

}  // namespace SkinKit
