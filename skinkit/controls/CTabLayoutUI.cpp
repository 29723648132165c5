#include "skinkit/controls/CTabLayoutUI.h"

#include "skinkit/core/CManagerUI.h"

namespace SkinKit {

namespace {
bool isWithin(const CControlUI* control, const CControlUI* ancestor) {
    for (const CControlUI* c = control; c; c = c->parent()) {
        if (c == ancestor) return true;
    }
    return false;
}
}  // namespace

void CTabLayoutUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    // The layout's choice of page is no change the window has to hear about.
    if (name == L"selectedid") showPage(parseInt(value));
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

bool CTabLayoutUI::showPage(int index) {
    if (index < 0 || index >= count()) return false;
    m_selected = index;
    for (int i = 0; i < count(); ++i) itemAt(i)->setVisible(i == index);
    if (!m_rect.empty()) setPos(m_rect);
    return true;
}

bool CTabLayoutUI::selectItem(int index) {
    if (index < 0 || index >= count()) return false;
    const int old = m_selected;
    if (index == old) return true;
    showPage(index);
    if (m_manager) {
        // Keys must not reach a control nobody can see.
        CControlUI* oldPage = itemAt(old);
        if (oldPage && isWithin(m_manager->focus(), oldPage)) m_manager->setFocus(nullptr);
        m_manager->invalidate(m_rect);
        m_manager->sendNotify(this, L"tabselect", index, old);
    }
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
