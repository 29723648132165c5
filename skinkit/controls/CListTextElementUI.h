#pragma once
#include "skinkit/controls/CListLabelElementUI.h"

namespace SkinKit {

// A list row showing texts per column.
class CListTextElementUI : public CListLabelElementUI {
public:
    std::wstring_view getClass() const override { return L"ListTextElement"; }
};

}  // namespace SkinKit
