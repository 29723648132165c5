#pragma once
#include "skinkit/controls/COptionUI.h"

namespace SkinKit {

// An option used as a check box: without a "group", activating it toggles it.
class CCheckBoxUI : public COptionUI {
public:
    std::wstring_view getClass() const override { return L"CheckBox"; }
    bool isChecked() const { return isSelected(); }
    void setChecked(bool checked) { setSelected(checked); }
};

}  // namespace SkinKit
