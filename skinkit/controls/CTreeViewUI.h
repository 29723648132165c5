#pragma once
#include "skinkit/controls/CListUI.h"

namespace SkinKit {

// A tree; stacks its nodes vertically.
class CTreeViewUI : public CListUI {
public:
    std::wstring_view getClass() const override { return L"TreeView"; }
};

}  // namespace SkinKit
