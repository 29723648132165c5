#pragma once
#include "skinkit/controls/CContainerUI.h"

namespace SkinKit {

// Rich text; the read-only view and editing come with the window layer. Keeps its settings.
class CRichEditUI : public CContainerUI {
public:
    std::wstring_view getClass() const override { return L"RichEdit"; }
    void setAttribute(std::wstring_view name, std::wstring_view value) override;
};

}  // namespace SkinKit
