#pragma once
#include "skinkit/controls/CLabelUI.h"

namespace SkinKit {

// A one-line text field. Taking the focus asks the window (ManagerHost) for a native edit box
// over it, losing it takes the typed text back; this class keeps the settings, follows the hot
// and focused states and draws the state image and the text.
class CEditUI : public CLabelUI {
public:
    CEditUI();
    std::wstring_view getClass() const override { return L"Edit"; }
    void setAttribute(std::wstring_view name, std::wstring_view value) override;

    bool isReadOnly() const { return m_readOnly; }
    bool isNumberOnly() const { return m_numberOnly; }
    bool isPassword() const { return m_password; }
    bool selectsAllOnFocus() const { return m_autoSelectAll; }
    int maxChars() const { return m_maxChars; }
    uint32_t nativeBkColor() const { return m_nativeBkColor; }
    uint32_t caretColor() const { return m_caretColor; }
    // Where the text stands: the control less its "textpadding".
    Rect textArea() const {
        return Rect{m_rect.left + m_textPadding.left, m_rect.top + m_textPadding.top, m_rect.right - m_textPadding.right,
                    m_rect.bottom - m_textPadding.bottom};
    }
    // The colour the text is drawn in now, which the native edit box takes too.
    uint32_t editingTextColor() const { return currentTextColor(); }
    void setState(unsigned state) { m_state = state; }

    // Focus opens the native editing and leaving it closes it; the text is then the typed one.
    void doEvent(ControlEvent& event) override;
    bool isFocusable() const override { return true; }

protected:
    void paintStatusImage(IRender& render, const Rect& paintRect) override;
    void paintText(IRender& render) override;

    bool m_readOnly = false;
    bool m_numberOnly = false;
    bool m_password = false;
    bool m_autoSelectAll = false;
    int m_maxChars = 255;
    unsigned m_state = 0;  // CButtonUI::State values
    StateImages m_images;  // an edit is never pushed: focused goes before hot
    ImageDrawSpec m_standardImage;
    uint32_t m_nativeBkColor = 0;
    uint32_t m_caretColor = 0;
    uint32_t m_hotBorderColor = 0;
};

}  // namespace SkinKit
