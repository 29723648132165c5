#pragma once
#include "skinkit/controls/CContainerUI.h"

namespace SkinKit {

// A container filled from another layout file; laid out as a plain container.
class CChildLayoutUI : public CContainerUI {
public:
    std::wstring_view getClass() const override { return L"ChildLayout"; }
};

}  // namespace SkinKit
