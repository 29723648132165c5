#pragma once
// A control with children. Owns them; draws them over its own background, cut to its inset
// area. A plain container lays every child over its whole inner area.
#include "skinkit/controls/CControlUI.h"

#include <memory>
#include <vector>

namespace SkinKit {

class CContainerUI : public CControlUI {
public:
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
    enum class Align { Start, Center, End };
    Align childAlign() const { return m_childAlign; }
    Align childVAlign() const { return m_childVAlign; }
    bool isMouseChildEnabled() const { return m_mouseChild; }

    void setPos(const Rect& rect) override;
    CControlUI* findByName(std::wstring_view name) override;
    CControlUI* findControlAt(int x, int y) override;
    void collectTabStops(std::vector<CControlUI*>& out) override;
    CControlUI* findByShortcut(wchar_t key) override;

protected:
    void paintChildren(IRender& render, const Rect& clip) override;
    // Lays the visible children out one after another, top to bottom or left to right, and
    // the floating ones by their own position.
    void stackChildren(bool vertical);
    // The rectangle less the inset.
    Rect innerRect() const;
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
};

}  // namespace SkinKit
