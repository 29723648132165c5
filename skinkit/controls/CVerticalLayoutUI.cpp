#include "skinkit/controls/CVerticalLayoutUI.h"

#include "skinkit/controls/StackLayout.h"

namespace SkinKit {

void CVerticalLayoutUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    if (name == L"sepheight") {
        m_sepHeight = parseInt(value);
    } else if (name == L"sepimm") {
        m_sepImm = parseBool(value);
    } else {
        CContainerUI::setAttribute(name, value);
    }
}

void CVerticalLayoutUI::setPos(const Rect& rect) {
    CControlUI::setPos(rect);
    const Rect inner = innerRect();
    std::vector<CControlUI*> stacked;
    std::vector<StackItem> items;
    for (auto& item : m_items) {
        CControlUI& child = *item;
        if (!child.isVisible()) continue;
        if (child.isFloat()) {
            placeFloat(child);
            continue;
        }
        const Rect& p = child.padding();
        items.push_back(StackItem{child.fixedHeight(), child.minHeight(), child.maxHeight(), child.fixedWidth(),
                                  child.minWidth(), child.maxWidth(), p.top, p.bottom, p.left, p.right});
        stacked.push_back(&child);
    }
    auto align = m_childAlign == Align::Center ? StackAlign::Center
                 : m_childAlign == Align::End  ? StackAlign::End
                                               : StackAlign::Start;
    auto slots = stackItems(items, inner.top, inner.height(), inner.left, inner.width(), m_childPadding, align);
    for (size_t i = 0; i < stacked.size(); ++i) {
        const StackSlot& s = slots[i];
        stacked[i]->setPos(Rect{s.crossStart, s.mainStart, s.crossStart + s.crossSize, s.mainStart + s.mainSize});
    }
}

}  // namespace SkinKit
