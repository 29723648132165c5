/*
 * Implements the base container, which owns its children through unique_ptr in m_items and hands
 * them its manager. It lays them out either overlaid, through setPos, or stacked, through
 * stackChildren and stackItems. Optional vertical and horizontal scroll bars are recomputed on
 * every layout by fitScrollBars. A scroll position shifts and widens the area the children are
 * placed in, so any scroll change lays the container out again with setPos(m_rect). Wheel and key
 * scrolling, hit testing, tab stop collection and shortcut search all respect the bars and the
 * children's visibility.
 */
#include "skinkit/controls/CContainerUI.h"

#include "skinkit/controls/CScrollBarUI.h"
#include "skinkit/controls/StackLayout.h"
#include "skinkit/controls/VirtualKeys.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/render/IRender.h"

#include <algorithm>
#include <cmath>

namespace SkinKit {

CContainerUI::CContainerUI() = default;
CContainerUI::~CContainerUI() = default;

void CContainerUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    if (name == L"inset") {
        m_inset = parseRect(value);
    } else if (name == L"mousechild") {
        m_mouseChild = parseBool(value);
    } else if (name == L"vscrollbar") {
        // Each scroll bar attribute changes only its own axis and keeps the other axis as it is.
        enableScrollBar(parseBool(value), m_hscrollbar);
    } else if (name == L"vscrollbarstyle") {
        // The style is kept for a bar made later and also applied to a bar that already exists.
        m_vscrollbarStyle.assign(value);
        if (m_vbar) m_vbar->applyAttributeList(value);
    } else if (name == L"hscrollbar") {
        enableScrollBar(m_vscrollbar, parseBool(value));
    } else if (name == L"hscrollbarstyle") {
        m_hscrollbarStyle.assign(value);
        if (m_hbar) m_hbar->applyAttributeList(value);
    } else if (name == L"childpadding") {
        m_childPadding = parseCoordinate(value);
    } else if (name == L"childalign") {
        m_childAlign = parseAlign(value, AlignAxis::Horizontal).value_or(Align::Start);
    } else if (name == L"childvalign") {
        m_childVAlign = parseAlign(value, AlignAxis::Vertical).value_or(Align::Start);
    } else {
        CControlUI::setAttribute(name, value);
    }
}

void CContainerUI::setManager(CManagerUI* manager, CControlUI* parent) {
    CControlUI::setManager(manager, parent);
    // Children and bars share the container's manager, with the container as their parent.
    for (auto& item : m_items) item->setManager(manager, this);
    if (m_vbar) m_vbar->setManager(manager, this);
    if (m_hbar) m_hbar->setManager(manager, this);
}

bool CContainerUI::add(CControlUI* control) { return addAt(control, count()); }

bool CContainerUI::addAt(CControlUI* control, int index) {
    // An index equal to count() appends. On a null control or a bad index, false is returned and
    // the control is not taken.
    if (control == nullptr || index < 0 || index > count()) return false;
    m_items.insert(m_items.begin() + index, std::unique_ptr<CControlUI>(control));
    control->setManager(m_manager, this);
    return true;
}

bool CContainerUI::remove(CControlUI* control) {
    int index = indexOf(control);
    if (index < 0) return false;
    // Erasing the unique_ptr destroys the child.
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
    // The edges are computed in long long and then passed through clampToLayout, so large insets
    // cannot overflow int.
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
    // The fixed offset and size come first, then each edge is moved by a fraction of the
    // container's size. Example: a container 200 wide at x 0, an offset of 10, a fixed width of 50
    // and left and right fractions of 0.5 give left 110 and right 160.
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
    // 1. The content: the largest fixed child with its padding.
    Size content;
    // Children overlay each other, so the content is the largest child, not the sum. Hidden and
    // floating children do not count.
    for (auto& item : m_items) {
        const CControlUI& child = *item;
        if (!child.isVisible() || child.isFloat()) continue;
        const Rect& p = child.padding();
        content.cx = std::max(content.cx, clampToLayout(static_cast<long long>(child.fixedWidth()) + p.left + p.right));
        content.cy = std::max(content.cy, clampToLayout(static_cast<long long>(child.fixedHeight()) + p.top + p.bottom));
    }
    // 2. The view less the bars it needs; on a scrolling axis the children get the whole
    // content, moved by the scroll position.
    const Rect view = fitScrollBars(innerRect(), content);
    const Size at = scrollPos();
    Rect inner = view;
    // scrollPos reports 0 for a hidden bar, so only an axis with a visible bar is shifted.
    // Example: a view 100 high, content 300 and a scroll of 50 give inner.top at view.top-50 and a
    // height of 300.
    if (at.cx > 0 || (m_hbar && m_hbar->isVisible())) {
        inner.left -= at.cx;
        inner.right = inner.left + std::max(view.width(), content.cx);
    }
    if (at.cy > 0 || (m_vbar && m_vbar->isVisible())) {
        inner.top -= at.cy;
        inner.bottom = inner.top + std::max(view.height(), content.cy);
    }
    // 3. Each child over the whole area less padding, or at its fixed size at its top-left.
    for (auto& item : m_items) {
        CControlUI& child = *item;
        if (!child.isVisible()) continue;
        if (child.isFloat()) {
            placeFloat(child);
            continue;
        }
        const Rect& p = child.padding();
        Rect r{inner.left + p.left, inner.top + p.top, inner.right - p.right, inner.bottom - p.bottom};
        // A fixed size overrides stretching and is anchored at the top-left of the padded area.
        if (child.fixedWidth() > 0) r.right = r.left + child.fixedWidth();
        if (child.fixedHeight() > 0) r.bottom = r.top + child.fixedHeight();
        child.setPos(r);
    }
}

CControlUI* CContainerUI::findByName(std::wstring_view name) {
    // The search is depth-first, checking the container itself before its children in order.
    if (CControlUI* found = CControlUI::findByName(name)) return found;
    for (auto& item : m_items) {
        if (CControlUI* found = item->findByName(name)) return found;
    }
    return nullptr;
}

void CContainerUI::paintChildren(IRender& render, const Rect& clip) {
    Rect inner = viewRect();
    // Non-floating children are cut to the view, so they cannot draw over the inset or the bars.
    // The bars are painted last, over them.
    const Rect childClip = clip.intersect(inner);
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
    paintScrollBars(render, clip);
}

void CContainerUI::paintScrollBars(IRender& render, const Rect& clip) {
    for (CScrollBarUI* bar : {m_vbar.get(), m_hbar.get()}) {
        if (!bar || !bar->isVisible()) continue;
        render.pushClip(clip);
        bar->paint(render, clip);
        render.popClip();
    }
}

void CContainerUI::stackChildren(bool vertical) {
    Rect inner = innerRect();
    std::vector<CControlUI*> stacked;
    std::vector<StackItem> items;
    // Each visible, non-floating child becomes a StackItem whose main axis and cross axis are
    // swapped by orientation. stacked is kept in the same order, so slot i belongs to child i.
    for (auto& item : m_items) {
        CControlUI& child = *item;
        if (!child.isVisible()) continue;
        if (child.isFloat()) {
            placeFloat(child);
            continue;
        }
        const Rect& p = child.padding();
        const int width = child.fittedWidth();
        if (vertical) {
            items.push_back(StackItem{child.fixedHeight(), child.minHeight(), child.maxHeight(), width,
                                      child.minWidth(), child.maxWidth(), p.top, p.bottom, p.left, p.right});
        } else {
            items.push_back(StackItem{width, child.minWidth(), child.maxWidth(), child.fixedHeight(),
                                      child.minHeight(), child.maxHeight(), p.left, p.right, p.top, p.bottom});
        }
        stacked.push_back(&child);
    }
    // With scroll bars: the content is the fixed (or least) sizes stacked, and the widest
    // child across; a scrolling axis lays the children out over the whole content.
    if (m_vbar || m_hbar) {
        // Gaps count n-1 paddings. Example: three children with a fixed height of 20, no child
        // padding and a padding of 5 give 10 + 60 = 70.
        long long along = items.empty() ? 0 : static_cast<long long>(m_childPadding) * (static_cast<long long>(items.size()) - 1);
        long long across = 0;
        for (const StackItem& it : items) {
            // The upper bound is raised to at least the minimum, so a maximum below the minimum
            // cannot invert the clamp. An unfixed child counts at its minimum.
            const int size = it.fixedMain > 0 ? std::clamp(it.fixedMain, it.minMain, std::max(it.minMain, it.maxMain)) : it.minMain;
            along += static_cast<long long>(size) + it.padBefore + it.padAfter;
            const int cross = it.fixedCross > 0 ? it.fixedCross : it.minCross;
            across = std::max(across, static_cast<long long>(cross) + it.padCrossBefore + it.padCrossAfter);
        }
        const Size content = vertical ? Size{clampToLayout(across), clampToLayout(along)}
                                      : Size{clampToLayout(along), clampToLayout(across)};
        const Rect view = fitScrollBars(inner, content);
        const Size at = scrollPos();
        inner = view;
        if (m_hbar && m_hbar->isVisible()) {
            inner.left -= at.cx;
            inner.right = inner.left + std::max(view.width(), content.cx);
        }
        if (m_vbar && m_vbar->isVisible()) {
            inner.top -= at.cy;
            inner.bottom = inner.top + std::max(view.height(), content.cy);
        }
    }
    // A vertical stack aligns across by "childalign", a horizontal one by "childvalign".
    Align across = vertical ? m_childAlign : m_childVAlign;
    // Any alignment other than Center or End stacks from the start.
    StackAlign align = across == Align::Center ? StackAlign::Center
                       : across == Align::End  ? StackAlign::End
                                               : StackAlign::Start;
    std::vector<StackSlot> slots =
        vertical ? stackItems(items, inner.top, inner.height(), inner.left, inner.width(), m_childPadding, align)
                 : stackItems(items, inner.left, inner.width(), inner.top, inner.height(), m_childPadding, align);
    // This relies on stackItems returning one slot per item, in the same order.
    for (size_t i = 0; i < stacked.size(); ++i) {
        const StackSlot& s = slots[i];
        if (vertical) {
            stacked[i]->setPos(Rect{s.crossStart, s.mainStart, s.crossStart + s.crossSize, s.mainStart + s.mainSize});
        } else {
            stacked[i]->setPos(Rect{s.mainStart, s.crossStart, s.mainStart + s.mainSize, s.crossStart + s.crossSize});
        }
    }
}

// ---- scrolling

CScrollBarUI* CContainerUI::makeScrollBar(bool horizontal) {
    auto* bar = new CScrollBarUI;
    bar->setOwner(this);
    bar->setManager(m_manager, this);
    if (m_manager) {
        // The manager's defaults for the bar class go first and the container's own style
        // overrides them. The orientation is set after both, so neither style can change it.
        if (const std::wstring* defaults = m_manager->defaultAttributeList(horizontal ? L"HScrollBar" : L"VScrollBar")) {
            bar->applyAttributeList(*defaults);
        }
    }
    const std::wstring& style = horizontal ? m_hscrollbarStyle : m_vscrollbarStyle;
    if (!style.empty()) bar->applyAttributeList(style);
    bar->setHorizontal(horizontal);
    // A new bar also starts with a range of 0, so it has no effect until fitScrollBars finds the
    // content too big.
    bar->setVisible(false);  // until the content needs it
    bar->setRange(0);
    return bar;
}

void CContainerUI::enableScrollBar(bool vertical, bool horizontal) {
    m_vscrollbar = vertical;
    m_hscrollbar = horizontal;
    // An existing bar is kept, with its scroll position, when it is enabled again. Disabling
    // destroys it. Layout is redone only when the container already has a rect.
    if (vertical && !m_vbar) m_vbar.reset(makeScrollBar(false));
    if (!vertical) m_vbar.reset();
    if (horizontal && !m_hbar) m_hbar.reset(makeScrollBar(true));
    if (!horizontal) m_hbar.reset();
    if (!m_rect.empty()) setPos(m_rect);
}

Rect CContainerUI::fitScrollBars(const Rect& area, Size content) {
    if (!m_vbar && !m_hbar) return area;
    const int vThick = m_vbar ? m_vbar->thickness() : 0;
    const int hThick = m_hbar ? m_hbar->thickness() : 0;
    // A horizontal bar can make the vertical one needed. Example: an area of 100x100, content of
    // 105x95 and bars 10 thick give needV false, then needH true (105 > 100). The content's 95 is
    // then more than the 90 left, so needV becomes true.
    bool needV = m_vbar && content.cy > area.height();
    const bool needH = m_hbar && content.cx > area.width() - (needV ? vThick : 0);
    if (m_vbar && !needV && needH && content.cy > area.height() - hThick) needV = true;
    Rect view = area;
    // max keeps the view from inverting when a bar is thicker than the area.
    if (needV) view.right = std::max(view.left, view.right - vThick);
    if (needH) view.bottom = std::max(view.top, view.bottom - hThick);
    if (m_vbar) {
        m_vbar->setVisible(needV);
        m_vbar->setPageSize(view.height());
        // The page size is the view's size, and the range is the overflow beyond it. Each bar runs
        // along its edge up to the other bar's edge, which leaves the corner square uncovered when
        // both are shown.
        m_vbar->setRange(needV ? std::max(0, content.cy - view.height()) : 0);
        m_vbar->setPos(Rect{view.right, area.top, area.right, view.bottom});
    }
    if (m_hbar) {
        m_hbar->setVisible(needH);
        m_hbar->setPageSize(view.width());
        m_hbar->setRange(needH ? std::max(0, content.cx - view.width()) : 0);
        m_hbar->setPos(Rect{area.left, view.bottom, view.right, area.bottom});
    }
    return view;
}

Rect CContainerUI::viewRect() const {
    // This uses the visibility from the last fitScrollBars, so it matches the layout last done.
    Rect view = innerRect();
    if (m_vbar && m_vbar->isVisible()) view.right = std::max(view.left, view.right - m_vbar->thickness());
    if (m_hbar && m_hbar->isVisible()) view.bottom = std::max(view.top, view.bottom - m_hbar->thickness());
    return view;
}

Size CContainerUI::scrollPos() const {
    // A hidden bar counts as position 0 and range 0, even if it holds an older value.
    return Size{m_hbar && m_hbar->isVisible() ? m_hbar->scrollPos() : 0,
                m_vbar && m_vbar->isVisible() ? m_vbar->scrollPos() : 0};
}

Size CContainerUI::scrollRange() const {
    return Size{m_hbar && m_hbar->isVisible() ? m_hbar->range() : 0,
                m_vbar && m_vbar->isVisible() ? m_vbar->range() : 0};
}

void CContainerUI::setScrollPos(Size pos) {
    if (m_vbar) m_vbar->setScrollPos(pos.cy, false);
    if (m_hbar) m_hbar->setScrollPos(pos.cx, false);
    // Moving the bars alone does not move the children, so the layout is redone.
    if (!m_rect.empty()) setPos(m_rect);
    invalidate();
}

void CContainerUI::ensureVisible(const Rect& rect) {
    const Rect view = viewRect();
    // The scroll moves by the smallest amount that brings the rect in. For a rect taller than the
    // view, the min keeps its start in sight. Example: a view from 0 to 100 and a rect from 80 to
    // 250 give a delta of min(150, 80) = 80.
    auto bring = [](CScrollBarUI* bar, int start, int end, int viewStart, int viewEnd) {
        if (!bar || !bar->isVisible()) return;
        int delta = 0;
        if (start < viewStart) delta = start - viewStart;
        else if (end > viewEnd) delta = std::min(end - viewEnd, start - viewStart);
        if (delta != 0) bar->setScrollPos(bar->scrollPos() + delta);
    };
    bring(m_vbar.get(), rect.top, rect.bottom, view.top, view.bottom);
    bring(m_hbar.get(), rect.left, rect.right, view.left, view.right);
}

void CContainerUI::scrollBarMoved(CScrollBarUI*) {
    // Any change from a bar lays the children out again at the new position.
    if (!m_rect.empty()) setPos(m_rect);
    invalidate();
}

int CContainerUI::scrollLine(bool vertical) const {
    const CScrollBarUI* bar = vertical ? m_vbar.get() : m_hbar.get();
    // An axis without a bar falls back to a fixed 8.
    return bar ? bar->lineSize() : 8;
}

bool CContainerUI::primaryAxisVertical() const {
    const Size range = scrollRange();
    // Vertical is the default, and horizontal is chosen only when just the horizontal bar has a
    // range.
    return range.cy > 0 || range.cx == 0;
}

int CContainerUI::pageStep() const {
    const bool vertical = primaryAxisVertical();
    const CScrollBarUI* bar = vertical ? m_vbar.get() : m_hbar.get();
    const int line = scrollLine(vertical);
    // Example: a page of 100 and a line of 8 step by 92. A page smaller than two lines still steps
    // by one line.
    return bar ? std::max(line, bar->pageSize() - line) : line;
}

bool CContainerUI::scrollBy(int delta) {
    CScrollBarUI* bar = primaryAxisVertical() ? m_vbar.get() : m_hbar.get();
    if (!bar || !bar->isVisible()) return false;
    const int before = bar->scrollPos();
    // The sum is widened and clamped to 0..range so a large delta cannot overflow. The result
    // tells whether the position actually moved.
    bar->setScrollPos(static_cast<int>(std::clamp<long long>(static_cast<long long>(before) + delta, 0, bar->range())));
    return bar->scrollPos() != before;
}

void CContainerUI::doEvent(ControlEvent& event) {
    const Size range = scrollRange();
    const bool canScroll = range.cx > 0 || range.cy > 0;
    if (event.type == EventType::ScrollWheel && canScroll) {
        // lParam: the wheel's turn (120 a notch, positive away from the user); wParam: lines a
        // notch, or a page for the system's "one screen" setting.
        const long long turn = -static_cast<long long>(event.lParam);
        const unsigned perNotch = static_cast<unsigned>(event.wParam);
        if (perNotch >= 0x10000) {
            m_wheelRest += static_cast<int>(turn);
            const int pages = m_wheelRest / 120;
            m_wheelRest -= pages * 120;
            scrollBy(pages * pageStep());
        } else {
            // The product is bounded before it is narrowed to int.
            m_wheelRest += static_cast<int>(std::clamp<long long>(turn * perNotch, -0x10000000LL, 0x10000000LL));
            const int lines = m_wheelRest / 120;
            m_wheelRest -= lines * 120;
            if (lines != 0) scrollBy(lines * scrollLine(primaryAxisVertical()));
        }
        return;
    }
    // Keys scroll only a container with something to scroll. Left and Right need a visible
    // horizontal bar, and otherwise go on to the control.
    if (event.type == EventType::KeyDown && canScroll) {
        switch (event.key) {
            case VirtualKey::kUp:
                lineUp();
                return;
            case VirtualKey::kDown:
                lineDown();
                return;
            case VirtualKey::kPageUp:
                pageUp();
                return;
            case VirtualKey::kPageDown:
                pageDown();
                return;
            case VirtualKey::kHome:
                homeUp();
                return;
            case VirtualKey::kEnd:
                endDown();
                return;
            case VirtualKey::kLeft:
            case VirtualKey::kRight:
                if (m_hbar && m_hbar->isVisible()) {
                    const int line = scrollLine(false);
                    m_hbar->setScrollPos(m_hbar->scrollPos() + (event.key == VirtualKey::kLeft ? -line : line));
                    return;
                }
                break;
            default:
                break;
        }
    }
    CControlUI::doEvent(event);
}

CControlUI* CContainerUI::findControlAt(int x, int y) {
    if (!m_visible || !contains(x, y)) return nullptr;
    // The scroll bars lie over the children; children scrolled out of the view are not hit.
    for (CScrollBarUI* bar : {m_vbar.get(), m_hbar.get()}) {
        if (bar && bar->isVisible() && bar->isMouseEnabled() && bar->contains(x, y)) return bar;
    }
    const bool scrolled = (m_vbar && m_vbar->isVisible()) || (m_hbar && m_hbar->isVisible());
    // Without bars, inView is not used. With bars, non-floating children outside the view are
    // skipped.
    const Rect view = scrolled ? viewRect() : Rect{};
    const bool inView = x >= view.left && x < view.right && y >= view.top && y < view.bottom;
    if (m_mouseChild) {
        // Later children are drawn over earlier ones: ask them first.
        for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
            if (scrolled && !inView && !(*it)->isFloat()) continue;
            if (CControlUI* found = (*it)->findControlAt(x, y)) return found;
        }
    }
    // When no child is hit, the container itself answers only when it takes the mouse.
    return m_mouse ? this : nullptr;
}

void CContainerUI::collectTabStops(std::vector<CControlUI*>& out) {
    // A hidden or disabled container hides its whole subtree. Otherwise it comes before its
    // children, in order.
    if (!m_visible || !m_enabled) return;
    CControlUI::collectTabStops(out);
    for (auto& item : m_items) item->collectTabStops(out);
}

CControlUI* CContainerUI::findByShortcut(wchar_t key) {
    if (!m_visible || !m_enabled) return nullptr;
    // The container's own shortcut is checked before its children's, and the first match wins.
    if (CControlUI* self = CControlUI::findByShortcut(key)) return self;
    for (auto& item : m_items) {
        if (CControlUI* found = item->findByShortcut(key)) return found;
    }
    return nullptr;
}

}  // namespace SkinKit
