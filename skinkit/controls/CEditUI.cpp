/*
 * Runs a one-line text field. Attributes set the edit settings, state images, standard image and
 * colours; any name not handled here goes on to CLabelUI. Focus events set or clear the focused
 * bit and ask the window host to start or end native editing. Hover events set the hot bit.
 * Painting draws the state image, then the standard image over it, then the text, masked when the
 * field is a password.
 */
#include "skinkit/controls/CEditUI.h"

#include "skinkit/controls/CButtonUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/render/IRender.h"

namespace SkinKit {

// Edits start one-line, vertically centred and left-aligned. The "align", "valign" and "multiline"
// attributes, handled by CLabelUI, can still change this.
CEditUI::CEditUI() { m_textStyle = kTextSingleLine | kTextVCenter | kTextLeft; }

void CEditUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    if (name == L"readonly") m_readOnly = parseBool(value);
    else if (name == L"numberonly") m_numberOnly = parseBool(value);
    else if (name == L"password") m_password = parseBool(value);
    else if (name == L"autoselall") m_autoSelectAll = parseBool(value);
    else if (name == L"maxchar") m_maxChars = parseInt(value);
    else if (m_images.set(name, value)) return;
    else if (name == L"standardimage") setImage(m_standardImage, value);
    else if (name == L"standardEnlargeImage") setEnlargedImage(m_standardImage, value);
    else if (name == L"nativebkcolor") m_nativeBkColor = parseColor(value);
    else if (name == L"caretcolor") m_caretColor = parseColor(value);
    else if (name == L"hotbordercolor") m_hotBorderColor = parseColor(value);
    else CLabelUI::setAttribute(name, value);
}

void CEditUI::paintStatusImage(IRender& render, const Rect& paintRect) {
    const bool focused = m_state & CButtonUI::kFocused;
    drawStateImage(render, paintRect, m_images,
                   m_images.forState(m_enabled, false, !focused && (m_state & CButtonUI::kHot), focused));
    // The standard image comes after the state image, so it lies on top in every state.
    if (!m_standardImage.empty()) drawImage(render, paintRect, m_standardImage);
}

void CEditUI::paintText(IRender& render) {
    // A password shows one asterisk per character of m_text, not of displayText(); "abc" shows as
    // "***".
    std::wstring shown = m_password ? std::wstring(m_text.size(), L'*') : displayText();
    drawTextIn(render, textArea(), shown, currentTextColor());
}

void CEditUI::doEvent(ControlEvent& event) {
    // Without a manager or host, focus still changes the state and repaints, but no native editor
    // opens.
    ManagerHost* host = m_manager ? m_manager->host() : nullptr;
    switch (event.type) {
        case EventType::SetFocus:
            m_state |= CButtonUI::kFocused;
            // The focused bit is set even when disabled; only the native editing needs the control
            // to be enabled.
            if (host && m_enabled) host->startNativeEdit(this);
            invalidate();
            return;
        case EventType::KillFocus:
            m_state &= ~CButtonUI::kFocused;
            // Ending is requested whenever there is a host, even if a disabled control never
            // started editing.
            if (host) host->endNativeEdit(this);
            invalidate();
            return;
        case EventType::MouseEnter:
            m_state |= CButtonUI::kHot;
            invalidate();
            return;
        case EventType::MouseLeave:
            m_state &= ~CButtonUI::kHot;
            invalidate();
            return;
        // Mouse buttons and moves are swallowed here, so CLabelUI's link tracking never runs for
        // an edit, even with "showhtml".
        case EventType::ButtonDown:
        case EventType::ButtonUp:
        case EventType::MouseMove:
            return;
        default:
            CLabelUI::doEvent(event);
    }
}

}  // namespace SkinKit
