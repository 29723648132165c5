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
    // Makes page index the visible one; false when there is no such page.
    bool selectItem(int index);

private:
    int m_selected = -1;
};

}  // namespace SkinKit
