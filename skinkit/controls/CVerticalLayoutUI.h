#pragma once
#include "skinkit/controls/CContainerUI.h"

namespace SkinKit {

// Stacks its visible, non-floating children from top to bottom.
class CVerticalLayoutUI : public CContainerUI {
public:
    std::wstring_view getClass() const override { return L"VerticalLayout"; }
    void setAttribute(std::wstring_view name, std::wstring_view value) override;
    void setPos(const Rect& rect) override;

protected:
    int m_sepHeight = 0;
    bool m_sepImm = false;
};

}  // namespace SkinKit
