#pragma once
#include "skinkit/controls/CHorizontalLayoutUI.h"

namespace SkinKit {

// The header row of a list.
class CListHeaderUI : public CHorizontalLayoutUI {
public:
    std::wstring_view getClass() const override { return L"ListHeader"; }
};

}  // namespace SkinKit
