#pragma once
#include "skinkit/controls/CLabelUI.h"

namespace SkinKit {

// One column header of a list.
class CListHeaderItemUI : public CLabelUI {
public:
    std::wstring_view getClass() const override { return L"ListHeaderItem"; }
};

}  // namespace SkinKit
