#pragma once
#include "skinkit/controls/CLabelUI.h"

namespace SkinKit {

// Text that may carry links (formatted text); drawn by its label base.
class CTextUI : public CLabelUI {
public:
    std::wstring_view getClass() const override { return L"Text"; }
};

}  // namespace SkinKit
