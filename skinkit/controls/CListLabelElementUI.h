#pragma once
#include "skinkit/controls/CLabelUI.h"

namespace SkinKit {

// A list row showing one text.
class CListLabelElementUI : public CLabelUI {
public:
    std::wstring_view getClass() const override { return L"ListLabelElement"; }
};

}  // namespace SkinKit
