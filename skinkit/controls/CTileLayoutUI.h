#pragma once
#include "skinkit/controls/CContainerUI.h"

namespace SkinKit {

// Tiles; laid out as a plain container.
class CTileLayoutUI : public CContainerUI {
public:
    std::wstring_view getClass() const override { return L"TileLayout"; }
};

}  // namespace SkinKit
