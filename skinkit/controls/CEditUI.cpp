#include "skinkit/controls/CEditUI.h"

#include "skinkit/controls/CButtonUI.h"
#include "skinkit/render/IRender.h"

namespace SkinKit {

CEditUI::CEditUI() { m_textStyle = kTextSingleLine | kTextVCenter | kTextLeft; }

void CEditUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    if (name == L"readonly") m_readOnly = parseBool(value);
    else if (name == L"numberonly") m_numberOnly = parseBool(value);
    else if (name == L"password") m_password = parseBool(value);
    else if (name == L"autoselall") m_autoSelectAll = parseBool(value);
    else if (name == L"maxchar") m_maxChars = parseInt(value);
    else if (name == L"normalimage") setImage(m_normalImage, value);
    else if (name == L"hotimage") setImage(m_hotImage, value);
    else if (name == L"focusedimage") setImage(m_focusedImage, value);
    else if (name == L"disabledimage") setImage(m_disabledImage, value);
    else if (name == L"standardimage") setImage(m_standardImage, value);
    else if (name == L"normalEnlargeImage") setEnlargedImage(m_normalImage, value);
    else if (name == L"hotEnlargeImage") setEnlargedImage(m_hotImage, value);
    else if (name == L"focusedEnlargeImage") setEnlargedImage(m_focusedImage, value);
    else if (name == L"disabledEnlargeImage") setEnlargedImage(m_disabledImage, value);
    else if (name == L"standardEnlargeImage") setEnlargedImage(m_standardImage, value);
    else if (name == L"nativebkcolor") m_nativeBkColor = parseColor(value);
    else if (name == L"caretcolor") m_caretColor = parseColor(value);
    else if (name == L"hotbordercolor") m_hotBorderColor = parseColor(value);
    else CLabelUI::setAttribute(name, value);
}

void CEditUI::paintStatusImage(IRender& render, const Rect& paintRect) {
    bool drawn = false;
    if (!m_enabled) drawn = drawImage(render, paintRect, m_disabledImage);
    else if (m_state & CButtonUI::kFocused) drawn = drawImage(render, paintRect, m_focusedImage);
    else if (m_state & CButtonUI::kHot) drawn = drawImage(render, paintRect, m_hotImage);
    if (!drawn) drawImage(render, paintRect, m_normalImage);
    if (!m_standardImage.empty()) drawImage(render, paintRect, m_standardImage);
}

void CEditUI::paintText(IRender& render) {
    std::wstring shown = m_password ? std::wstring(m_text.size(), L'*') : displayText();
    Rect area{m_rect.left + m_textPadding.left, m_rect.top + m_textPadding.top, m_rect.right - m_textPadding.right,
              m_rect.bottom - m_textPadding.bottom};
    drawTextIn(render, area, shown, currentTextColor());
}

}  // namespace SkinKit
