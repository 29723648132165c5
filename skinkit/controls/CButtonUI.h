#pragma once
#include "skinkit/controls/CLabelUI.h"

namespace SkinKit {

// A label with state images and colours. Its doEvent turns the manager's events into the hot,
// pushed and focused states, and a press released over it (or Space or Return) into "click".
class CButtonUI : public CLabelUI {
public:
    CButtonUI();
    std::wstring_view getClass() const override { return L"Button"; }
    void setAttribute(std::wstring_view name, std::wstring_view value) override;

    enum State : unsigned { kHot = 1, kPushed = 2, kFocused = 4, kCaptureLost = 8 };
    unsigned state() const { return m_state; }
    void setState(unsigned state) { m_state = state; }
    bool showsHandCursor() const { return m_showCursor; }
    const StateImages& stateImages() const { return m_images; }
    Cursor cursorAt(int x, int y) const override {
        return m_showCursor && m_enabled ? Cursor::Hand : CLabelUI::cursorAt(x, y);
    }

    // Hot on hover, pushed while the left button is held over it; "click" on release inside,
    // on Space or Return while focused, and on its shortcut.
    void doEvent(ControlEvent& event) override;
    bool isFocusable() const override { return true; }
    bool activate() override;

protected:
    void paintBkColor(IRender& render) override;
    void paintStatusImage(IRender& render, const Rect& paintRect) override;
    uint32_t currentTextColor() const override;

    unsigned m_state = 0;
    StateImages m_images;
    ImageDrawSpec m_foreImage, m_hotForeImage, m_standardImage, m_redImage;
    int m_fadeDelta = 0;
    uint32_t m_hotBkColor = 0, m_pushedBkColor = 0, m_disabledBkColor = 0;
    uint32_t m_hotTextColor = 0, m_pushedTextColor = 0, m_focusedTextColor = 0, m_hotBorderColor = 0;
    bool m_showCursor = false;
    bool m_showRed = false;
    bool m_drawMultiLine = false;
};

}  // namespace SkinKit
