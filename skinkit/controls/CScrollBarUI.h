#pragma once
// A scroll bar: two step buttons at its ends (each optional), the rail between them and the
// thumb on the rail, whose length shows the visible part of the whole. Positions run from 0
// to the range; the page is the visible extent. Dragging the thumb follows the pointer;
// pressing a button steps a line, pressing the rail a page, both repeating while held. Every
// change of position by the user sends "scroll" (wParam: the new position) and tells the
// owning container.
#include "skinkit/controls/CControlUI.h"

namespace SkinKit {

class CContainerUI;

class CScrollBarUI : public CControlUI {
public:
    std::wstring_view getClass() const override { return L"ScrollBar"; }
    void setAttribute(std::wstring_view name, std::wstring_view value) override;

    // The container the bar scrolls (null for a bar on its own).
    void setOwner(CContainerUI* owner) { m_owner = owner; }
    CContainerUI* owner() const { return m_owner; }

    bool isHorizontal() const { return m_horizontal; }
    void setHorizontal(bool horizontal) { m_horizontal = horizontal; }
    int range() const { return m_range; }
    void setRange(int range);
    int scrollPos() const { return m_pos; }
    // Clamps to [0, range]; notify: send "scroll" and tell the owner when it moved.
    void setScrollPos(int pos, bool notify = true);
    int pageSize() const { return m_page; }
    void setPageSize(int page) { m_page = page < 0 ? 0 : page; }
    int lineSize() const { return m_lineSize; }
    void setLineSize(int size) { m_lineSize = size > 0 ? size : 1; }
    // The thickness across the bar: its fixed width (vertical) or height (horizontal).
    int thickness() const;

    void lineUp() { setScrollPos(m_pos - m_lineSize); }
    void lineDown() { setScrollPos(m_pos + m_lineSize); }
    void pageUp() { setScrollPos(m_pos - pageStep()); }
    void pageDown() { setScrollPos(m_pos + pageStep()); }

    // The parts, in window coordinates, as laid out for the current rectangle and position.
    Rect button1Rect() const;
    Rect button2Rect() const;
    Rect railRect() const;
    Rect thumbRect() const;

    void setPos(const Rect& rect) override;
    void doEvent(ControlEvent& event) override;

protected:
    void paintBkImage(IRender& render, const Rect& paintRect) override;
    void paintStatusImage(IRender& render, const Rect& paintRect) override;

private:
    enum Part { kNone, kButton1, kButton2, kRailBefore, kRailAfter, kThumb };
    struct PartLook {
        uint32_t color = 0;
        ImageDrawSpec normal, hot, pushed, disabled;
    };
    Part partAt(int x, int y) const;
    int pageStep() const;
    // One step of the held part; false when it has nothing left to do.
    bool repeatStep();
    void drawPart(IRender& render, const Rect& paintRect, const Rect& part, PartLook& look, Part which);
    bool setLook(std::wstring_view prefix, PartLook& look, std::wstring_view name, std::wstring_view value);

    CContainerUI* m_owner = nullptr;
    bool m_horizontal = false;
    int m_range = 100;
    int m_pos = 0;
    int m_page = 0;
    int m_lineSize = 8;
    bool m_showButton1 = true;
    bool m_showButton2 = true;
    PartLook m_button1, m_button2, m_thumb, m_rail, m_bk;

    Part m_hot = kNone;
    Part m_pressed = kNone;
    NotifyPoint m_pressPoint;  // where the thumb was taken
    int m_pressPos = 0;        // the position then
    NotifyPoint m_lastMouse;
    bool m_repeating = false;  // the repeat timer runs at its fast rate
};

}  // namespace SkinKit
