#pragma once
#include "skinkit/controls/CVerticalLayoutUI.h"

namespace SkinKit {

// A list; stacks its parts vertically.
class CListUI : public CVerticalLayoutUI {
public:
    std::wstring_view getClass() const override { return L"List"; }
};

}  // namespace SkinKit
