#pragma once
#include "skinkit/controls/CControlUI.h"

namespace SkinKit {

// A scroll bar; keeps its settings (scrolling comes with the window layer).
class CScrollBarUI : public CControlUI {
public:
    std::wstring_view getClass() const override { return L"ScrollBar"; }
    void setAttribute(std::wstring_view name, std::wstring_view value) override;
};

}  // namespace SkinKit
