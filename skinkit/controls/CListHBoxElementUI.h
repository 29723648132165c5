#pragma once
#include "skinkit/controls/CHorizontalLayoutUI.h"

namespace SkinKit {

// A list row made of controls side by side.
class CListHBoxElementUI : public CHorizontalLayoutUI {
public:
    std::wstring_view getClass() const override { return L"ListHBoxElement"; }
};

}  // namespace SkinKit
