#pragma once
#include "skinkit/controls/CVerticalLayoutUI.h"

namespace SkinKit {

// A list row holding controls.
class CListContainerElementUI : public CVerticalLayoutUI {
public:
    std::wstring_view getClass() const override { return L"ListContainerElement"; }
};

}  // namespace SkinKit
