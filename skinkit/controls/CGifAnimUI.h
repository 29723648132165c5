#pragma once
#include "skinkit/controls/CControlUI.h"

namespace SkinKit {

// An animated image; draws what every control draws.
class CGifAnimUI : public CControlUI {
public:
    std::wstring_view getClass() const override { return L"GifAnim"; }
};

}  // namespace SkinKit
