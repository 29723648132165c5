#pragma once
#include "skinkit/controls/COptionUI.h"

namespace SkinKit {

// An option that toggles on its own (check-box behaviour comes with the window layer).
class CCheckBoxUI : public COptionUI {
public:
    std::wstring_view getClass() const override { return L"CheckBox"; }
    bool isChecked() const { return isSelected(); }
    void setChecked(bool checked) { setSelected(checked); }
};

}  // namespace SkinKit
