#pragma once
#include "skinkit/controls/CContainerUI.h"

namespace SkinKit {

// A container with a see-through background; laid out as a plain container.
class CTransBkContainerUI : public CContainerUI {
public:
    std::wstring_view getClass() const override { return L"TransBkContainer"; }
};

}  // namespace SkinKit
