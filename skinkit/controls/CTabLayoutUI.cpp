#include "skinkit/controls/CTabLayoutUI.h"

namespace SkinKit {

void CTabLayoutUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    if (name == L"selectedid") selectItem(parseInt(value));
    CContainerUI::setAttribute(name, value);  // also passed on
}

bool CTabLayoutUI::add(CControlUI* control) {
    if (!CContainerUI::add(control)) return false;
    // The first page is shown until another is selected.
    if (m_selected < 0) {
        m_selected = 0;
    } else {
        control->setVisible(false);
    }
    return true;
}

bool CTabLayoutUI::selectItem(int index) {
    if (index < 0 || index >= count()) return false;
    m_selected = index;
    for (int i = 0; i < count(); ++i) itemAt(i)->setVisible(i == index);
    if (!m_rect.empty()) setPos(m_rect);
    return true;
}

void CTabLayoutUI::setPos(const Rect& rect) {
    CControlUI::setPos(rect);
    CControlUI* page = itemAt(m_selected);
    if (page == nullptr || !page->isVisible()) return;
    const Rect inner = innerRect();
    const Rect& p = page->padding();
    page->setPos(Rect{inner.left + p.left, inner.top + p.top, inner.right - p.right, inner.bottom - p.bottom});
}

}  // namespace SkinKit
