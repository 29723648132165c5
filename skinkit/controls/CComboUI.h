#pragma once
#include "skinkit/controls/CContainerUI.h"

namespace SkinKit {

// A drop-down choice; the list box comes with the window layer. Keeps its settings.
class CComboUI : public CContainerUI {
public:
    std::wstring_view getClass() const override { return L"Combo"; }
    void setAttribute(std::wstring_view name, std::wstring_view value) override;
};

}  // namespace SkinKit
