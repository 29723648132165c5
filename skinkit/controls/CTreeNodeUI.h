#pragma once
#include "skinkit/controls/CListContainerElementUI.h"

namespace SkinKit {

// One node of a tree; child nodes are added to it.
class CTreeNodeUI : public CListContainerElementUI {
public:
    std::wstring_view getClass() const override { return L"TreeNode"; }
};

}  // namespace SkinKit
