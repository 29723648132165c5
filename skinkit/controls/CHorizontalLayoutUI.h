#pragma once
#include "skinkit/controls/CContainerUI.h"

namespace SkinKit {

// Stacks its visible, non-floating children from left to right.
class CHorizontalLayoutUI : public CContainerUI {
public:
    std::wstring_view getClass() const override { return L"HorizontalLayout"; }
    void setAttribute(std::wstring_view name, std::wstring_view value) override;
    void setPos(const Rect& rect) override;

protected:
    int m_sepWidth = 0;
    bool m_sepImm = false;
};

}  // namespace SkinKit
