#pragma once
#include "skinkit/controls/CControlUI.h"

namespace SkinKit {

// A place for an embedded browser; draws what every control draws.
class CWebBrowserUI : public CControlUI {
public:
    std::wstring_view getClass() const override { return L"WebBrowser"; }
};

}  // namespace SkinKit
