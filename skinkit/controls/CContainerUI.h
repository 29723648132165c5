#pragma once
// A control with children. Owns them; draws them over its own background, cut to its inset
// area. A plain container lays every child over its whole inner area.
// Scroll bars ("vscrollbar", "hscrollbar") are made with the window's "VScrollBar" and
// "HScrollBar" default lists and then the "vscrollbarstyle"/"hscrollbarstyle" lists; a bar
// shows only while the content is larger than the view, and then takes its room from the
// view's right (or bottom) edge. Children are laid out over the whole content, moved by the
// scroll position and cut to the view. The wheel scrolls three lines a notch (the system's
// setting), the arrow, page, Home and End keys that reach the container scroll too.
#include "skinkit/controls/CControlUI.h"

#include <memory>
#include <vector>

namespace SkinKit {

class CScrollBarUI;

class CContainerUI : public CControlUI {
public:
    CContainerUI();
    ~CContainerUI() override;
    std::wstring_view getClass() const override { return L"Container"; }
    bool isContainer() const override { return true; }
    void setAttribute(std::wstring_view name, std::wstring_view value) override;
    void setManager(CManagerUI* manager, CControlUI* parent) override;

    // Takes ownership; false (and the control is not taken) when control is null.
    virtual bool add(CControlUI* control);
    bool addAt(CControlUI* control, int index);
    bool remove(CControlUI* control);
    int count() const { return static_cast<int>(m_items.size()); }
    CControlUI* itemAt(int index) const;
    int indexOf(const CControlUI* control) const;

    const Rect& inset() const { return m_inset; }
    int childPadding() const { return m_childPadding; }
    Align childAlign() const { return m_childAlign; }
    Align childVAlign() const { return m_childVAlign; }
    bool isMouseChildEnabled() const { return m_mouseChild; }

    void setPos(const Rect& rect) override;
    CControlUI* findByName(std::wstring_view name) override;
    CControlUI* findControlAt(int x, int y) override;
    void collectTabStops(std::vector<CControlUI*>& out) override;
    CControlUI* findByShortcut(wchar_t key) override;
    void doEvent(ControlEvent& event) override;

    // ---- scrolling
    void enableScrollBar(bool vertical, bool horizontal);
    CScrollBarUI* verticalScrollBar() const { return m_vbar.get(); }
    CScrollBarUI* horizontalScrollBar() const { return m_hbar.get(); }
    // Position and range in pixels (0 on an axis without a visible bar).
    Size scrollPos() const;
    Size scrollRange() const;
    // Moves the content (clamped to the range), lays the children out again and repaints.
    virtual void setScrollPos(Size pos);
    // Steps along the vertical axis, or the horizontal one when only that can scroll.
    void lineUp() { scrollBy(-scrollLine(primaryAxisVertical())); }
    void lineDown() { scrollBy(scrollLine(primaryAxisVertical())); }
    void pageUp() { scrollBy(-pageStep()); }
    void pageDown() { scrollBy(pageStep()); }
    void homeUp() { scrollBy(-0x3FFFFFFF); }
    void endDown() { scrollBy(0x3FFFFFFF); }
    // Scrolls the least that brings rect (window coordinates, e.g. a child's) into the view.
    void ensureVisible(const Rect& rect);
    // A bar of this container was moved by the user.
    virtual void scrollBarMoved(CScrollBarUI* bar);

protected:
    void paintChildren(IRender& render, const Rect& clip) override;
    // Lays the visible children out one after another, top to bottom or left to right, and
    // the floating ones by their own position.
    void stackChildren(bool vertical);
    // The rectangle less the inset.
    Rect innerRect() const;
    // The inner rectangle less the visible scroll bars: where the children show.
    Rect viewRect() const;
    // Shows the bars that content needs inside area, sets their range and page, places them
    // along area's right and bottom edges and gives back the view (area less those bars).
    Rect fitScrollBars(const Rect& area, Size content);
    // One line of scrolling on an axis (the bar's line size; text views use their lines).
    virtual int scrollLine(bool vertical) const;
    bool primaryAxisVertical() const;
    int pageStep() const;
    // Scrolls the primary axis by delta pixels; false when it could not move.
    bool scrollBy(int delta);
    // Places a floating child by its fixed position and size relative to the container's
    // top-left, plus its fractions of the container's size.
    void placeFloat(CControlUI& child) const;

    std::vector<std::unique_ptr<CControlUI>> m_items;
    Rect m_inset;
    int m_childPadding = 0;
    Align m_childAlign = Align::Start;
    Align m_childVAlign = Align::Start;
    bool m_mouseChild = true;
    bool m_vscrollbar = false;
    bool m_hscrollbar = false;
    std::wstring m_vscrollbarStyle;
    std::wstring m_hscrollbarStyle;
    std::unique_ptr<CScrollBarUI> m_vbar;
    std::unique_ptr<CScrollBarUI> m_hbar;
    int m_wheelRest = 0;  // wheel movement not yet worth a line (a fraction of a notch)

private:
    CScrollBarUI* makeScrollBar(bool horizontal);
    void paintScrollBars(IRender& render, const Rect& clip);
};

}  // namespace SkinKit
