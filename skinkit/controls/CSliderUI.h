#pragma once
#include "skinkit/controls/CProgressUI.h"

namespace SkinKit {

// A progress bar with a thumb; keeps the thumb settings.
class CSliderUI : public CProgressUI {
public:
    std::wstring_view getClass() const override { return L"Slider"; }
    void setAttribute(std::wstring_view name, std::wstring_view value) override;
};

}  // namespace SkinKit
