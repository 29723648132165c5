#pragma once
#include "skinkit/controls/CContainerUI.h"

namespace SkinKit {

// Shows only the child at the selected index, over the whole inner area.
class CTabLayoutUI : public CContainerUI {
public:
    std::wstring_view getClass() const override { return L"TabLayout"; }
    void setAttribute(std::wstring_view name, std::wstring_view value) override;
    bool add(CControlUI* control) override;
    void setPos(const Rect& rect) override;

    int selectedIndex() const { return m_selected; }
    // Makes page index the visible one and sends "tabselect" (new index, old index) when the
    // page changes; the focus leaves a control of the page hidden. False when there is no
    // such page; selecting the visible page again changes and sends nothing.
    bool selectItem(int index);

private:
    bool showPage(int index);

    int m_selected = -1;
};

}  // namespace SkinKit
