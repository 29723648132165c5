#include "skinkit/controls/CHorizontalLayoutUI.h"

#include "skinkit/controls/StackLayout.h"

namespace SkinKit {

void CHorizontalLayoutUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    if (name == L"sepwidth") {
        m_sepWidth = parseInt(value);
    } else if (name == L"sepimm") {
        m_sepImm = parseBool(value);
    } else {
        CContainerUI::setAttribute(name, value);
    }
}

void CHorizontalLayoutUI::setPos(const Rect& rect) {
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
        items.push_back(StackItem{child.fixedWidth(), child.minWidth(), child.maxWidth(), child.fixedHeight(),
                                  child.minHeight(), child.maxHeight(), p.left, p.right, p.top, p.bottom});
        stacked.push_back(&child);
    }
    auto align = m_childVAlign == Align::Center ? StackAlign::Center
                 : m_childVAlign == Align::End  ? StackAlign::End
                                                : StackAlign::Start;
    auto slots = stackItems(items, inner.left, inner.width(), inner.top, inner.height(), m_childPadding, align);
    for (size_t i = 0; i < stacked.size(); ++i) {
        const StackSlot& s = slots[i];
        stacked[i]->setPos(Rect{s.mainStart, s.crossStart, s.mainStart + s.mainSize, s.crossStart + s.crossSize});
    }
}

}  // namespace SkinKit
