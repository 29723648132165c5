#pragma once
#include "skinkit/controls/CLabelUI.h"

namespace SkinKit {

// A date shown as text.
class CDateTimeUI : public CLabelUI {
public:
    std::wstring_view getClass() const override { return L"DateTime"; }
};

}  // namespace SkinKit
