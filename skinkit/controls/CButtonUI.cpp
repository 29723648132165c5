#include "skinkit/controls/CButtonUI.h"

#include "skinkit/render/IRender.h"

namespace SkinKit {

CButtonUI::CButtonUI() { m_textStyle = kTextSingleLine | kTextVCenter | kTextCenter; }

void CButtonUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    if (m_images.set(name, value)) return;
    if (name == L"foreimage") setImage(m_foreImage, value);
    else if (name == L"hotforeimage") setImage(m_hotForeImage, value);
    else if (name == L"standardimage") setImage(m_standardImage, value);
    else if (name == L"foreEnlargeImage") setEnlargedImage(m_foreImage, value);
    else if (name == L"hotforeEnlargeImage") setEnlargedImage(m_hotForeImage, value);
    else if (name == L"standardEnlargeImage") setEnlargedImage(m_standardImage, value);
    else if (name == L"redFilePath") setImage(m_redImage, value);
    else if (name == L"redFilePathEnlarge") setEnlargedImage(m_redImage, value);
    else if (name == L"fadedelta") m_fadeDelta = parseInt(value);
    else if (name == L"hotbkcolor") m_hotBkColor = parseColor(value);
    else if (name == L"pushbkcolor") m_pushedBkColor = parseColor(value);
    else if (name == L"disabledbkcolor") m_disabledBkColor = parseColor(value);
    else if (name == L"hottextcolor") m_hotTextColor = parseColor(value);
    else if (name == L"pushedtextcolor") m_pushedTextColor = parseColor(value);
    else if (name == L"focusedtextcolor") m_focusedTextColor = parseColor(value);
    else if (name == L"hotbordercolor") m_hotBorderColor = parseColor(value);
    else if (name == L"showcursor") m_showCursor = parseBool(value);
    else if (name == L"showred") m_showRed = parseBool(value);
    else if (name == L"drawmulline") m_drawMultiLine = parseBool(value);
    else CLabelUI::setAttribute(name, value);
}

void CButtonUI::paintBkColor(IRender& render) {
    uint32_t color = 0;
    if (!m_enabled) color = m_disabledBkColor;
    else if (m_state & kPushed) color = m_pushedBkColor;
    else if (m_state & kHot) color = m_hotBkColor;
    if (color != 0) {
        render.fillRect(m_rect, color);
        return;
    }
    CLabelUI::paintBkColor(render);
}

void CButtonUI::paintStatusImage(IRender& render, const Rect& paintRect) {
    drawStateImage(render, paintRect, m_images,
                   m_images.forState(m_enabled, m_state & kPushed, m_state & kHot, m_state & kFocused));
    if (!m_standardImage.empty()) drawImage(render, paintRect, m_standardImage);
    if ((m_state & kHot) && !m_hotForeImage.empty()) {
        drawImage(render, paintRect, m_hotForeImage);
    } else {
        drawImage(render, paintRect, m_foreImage);
    }
    if (m_showRed) drawImage(render, paintRect, m_redImage);
}

uint32_t CButtonUI::currentTextColor() const {
    if (m_enabled) {
        if ((m_state & kPushed) && m_pushedTextColor != 0) return m_pushedTextColor;
        if ((m_state & kHot) && m_hotTextColor != 0) return m_hotTextColor;
        if ((m_state & kFocused) && m_focusedTextColor != 0) return m_focusedTextColor;
    }
    return CLabelUI::currentTextColor();
}

}  // namespace SkinKit
