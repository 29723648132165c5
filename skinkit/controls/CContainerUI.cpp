#include "skinkit/controls/CContainerUI.h"

#include "skinkit/controls/StackLayout.h"
#include "skinkit/render/IRender.h"

#include <algorithm>
#include <cmath>

namespace SkinKit {

void CContainerUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    auto alignOf = [](std::wstring_view v, const wchar_t* center, const wchar_t* end) {
        if (v.find(center) != std::wstring_view::npos) return Align::Center;
        if (v.find(end) != std::wstring_view::npos) return Align::End;
        return Align::Start;
    };
    if (name == L"inset") {
        m_inset = parseRect(value);
    } else if (name == L"mousechild") {
        m_mouseChild = parseBool(value);
    } else if (name == L"vscrollbar") {
        m_vscrollbar = parseBool(value);
    } else if (name == L"vscrollbarstyle") {
        m_vscrollbarStyle.assign(value);
    } else if (name == L"hscrollbar") {
        m_hscrollbar = parseBool(value);
    } else if (name == L"hscrollbarstyle") {
        m_hscrollbarStyle.assign(value);
    } else if (name == L"childpadding") {
        m_childPadding = parseCoordinate(value);
    } else if (name == L"childalign") {
        m_childAlign = alignOf(value, L"center", L"right");
    } else if (name == L"childvalign") {
        m_childVAlign = alignOf(value, L"vcenter", L"bottom");
    } else {
        CControlUI::setAttribute(name, value);
    }
}

void CContainerUI::setManager(CManagerUI* manager, CControlUI* parent) {
    CControlUI::setManager(manager, parent);
    for (auto& item : m_items) item->setManager(manager, this);
}

bool CContainerUI::add(CControlUI* control) { return addAt(control, count()); }

bool CContainerUI::addAt(CControlUI* control, int index) {
    if (control == nullptr || index < 0 || index > count()) return false;
    m_items.insert(m_items.begin() + index, std::unique_ptr<CControlUI>(control));
    control->setManager(m_manager, this);
    return true;
}

bool CContainerUI::remove(CControlUI* control) {
    int index = indexOf(control);
    if (index < 0) return false;
    m_items.erase(m_items.begin() + index);
    return true;
}

CControlUI* CContainerUI::itemAt(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return m_items[static_cast<size_t>(index)].get();
}

int CContainerUI::indexOf(const CControlUI* control) const {
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].get() == control) return static_cast<int>(i);
    }
    return -1;
}

Rect CContainerUI::innerRect() const {
    return Rect{clampToLayout(static_cast<long long>(m_rect.left) + m_inset.left),
                clampToLayout(static_cast<long long>(m_rect.top) + m_inset.top),
                clampToLayout(static_cast<long long>(m_rect.right) - m_inset.right),
                clampToLayout(static_cast<long long>(m_rect.bottom) - m_inset.bottom)};
}

void CContainerUI::placeFloat(CControlUI& child) const {
    const double width = m_rect.width();
    const double height = m_rect.height();
    const auto& f = child.floatFractions();
    Size xy = child.fixedXY();
    long long left = static_cast<long long>(m_rect.left) + xy.cx;
    long long top = static_cast<long long>(m_rect.top) + xy.cy;
    long long right = left + child.fixedWidth();
    long long bottom = top + child.fixedHeight();
    left += std::llround(width * f.left);
    top += std::llround(height * f.top);
    right += std::llround(width * f.right);
    bottom += std::llround(height * f.bottom);
    child.setPos(Rect{clampToLayout(left), clampToLayout(top), clampToLayout(right), clampToLayout(bottom)});
}

void CContainerUI::setPos(const Rect& rect) {
    CControlUI::setPos(rect);
    const Rect inner = innerRect();
    for (auto& item : m_items) {
        CControlUI& child = *item;
        if (!child.isVisible()) continue;
        if (child.isFloat()) {
            placeFloat(child);
            continue;
        }
        // Over the whole inner area less padding, or the fixed size at its top-left.
        const Rect& p = child.padding();
        Rect r{inner.left + p.left, inner.top + p.top, inner.right - p.right, inner.bottom - p.bottom};
        if (child.fixedWidth() > 0) r.right = r.left + child.fixedWidth();
        if (child.fixedHeight() > 0) r.bottom = r.top + child.fixedHeight();
        child.setPos(r);
    }
}

CControlUI* CContainerUI::findByName(std::wstring_view name) {
    if (CControlUI* found = CControlUI::findByName(name)) return found;
    for (auto& item : m_items) {
        if (CControlUI* found = item->findByName(name)) return found;
    }
    return nullptr;
}

void CContainerUI::paintChildren(IRender& render, const Rect& clip) {
    Rect inner = innerRect();
    Rect childClip{std::max(clip.left, inner.left), std::max(clip.top, inner.top), std::min(clip.right, inner.right),
                   std::min(clip.bottom, inner.bottom)};
    for (auto& item : m_items) {
        CControlUI& child = *item;
        if (!child.isVisible()) continue;
        // Floating children may lie outside the inset; they are cut to the container only.
        const Rect& cut = child.isFloat() ? clip : childClip;
        if (cut.empty()) continue;
        render.pushClip(cut);
        child.paint(render, cut);
        render.popClip();
    }
}

void CContainerUI::stackChildren(bool vertical) {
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
        if (vertical) {
            items.push_back(StackItem{child.fixedHeight(), child.minHeight(), child.maxHeight(), child.fixedWidth(),
                                      child.minWidth(), child.maxWidth(), p.top, p.bottom, p.left, p.right});
        } else {
            items.push_back(StackItem{child.fixedWidth(), child.minWidth(), child.maxWidth(), child.fixedHeight(),
                                      child.minHeight(), child.maxHeight(), p.left, p.right, p.top, p.bottom});
        }
        stacked.push_back(&child);
    }
    // A vertical stack aligns across by "childalign", a horizontal one by "childvalign".
    Align across = vertical ? m_childAlign : m_childVAlign;
    StackAlign align = across == Align::Center ? StackAlign::Center
                       : across == Align::End  ? StackAlign::End
                                               : StackAlign::Start;
    std::vector<StackSlot> slots =
        vertical ? stackItems(items, inner.top, inner.height(), inner.left, inner.width(), m_childPadding, align)
                 : stackItems(items, inner.left, inner.width(), inner.top, inner.height(), m_childPadding, align);
    for (size_t i = 0; i < stacked.size(); ++i) {
        const StackSlot& s = slots[i];
        if (vertical) {
            stacked[i]->setPos(Rect{s.crossStart, s.mainStart, s.crossStart + s.crossSize, s.mainStart + s.mainSize});
        } else {
            stacked[i]->setPos(Rect{s.mainStart, s.crossStart, s.mainStart + s.mainSize, s.crossStart + s.crossSize});
        }
    }
}

}  // namespace SkinKit
