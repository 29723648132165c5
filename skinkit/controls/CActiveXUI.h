#pragma once
#include "skinkit/controls/CControlUI.h"

namespace SkinKit {

// A place for an embedded object; draws what every control draws.
class CActiveXUI : public CControlUI {
public:
    std::wstring_view getClass() const override { return L"ActiveX"; }
};

}  // namespace SkinKit
