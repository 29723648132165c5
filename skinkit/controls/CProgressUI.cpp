/*
 * Draws a progress bar. Attributes set the range, value, direction and fill look, and painting
 * fills the part of the control that matches the value's place within min..max.
 */
#include "skinkit/controls/CProgressUI.h"

#include "skinkit/render/IRender.h"

#include <algorithm>

namespace SkinKit {

CProgressUI::CProgressUI() { m_textStyle = kTextSingleLine | kTextVCenter | kTextCenter; }

void CProgressUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    if (name == L"foreimage") setImage(m_foreImage, value);
    else if (name == L"forecolor") m_foreColor = parseColor(value);
    else if (name == L"hor") m_horizontal = parseBool(value);
    else if (name == L"min") m_min = parseInt(value);
    else if (name == L"max") m_max = parseInt(value);
    else if (name == L"value") m_value = parseInt(value);
    else CLabelUI::setAttribute(name, value);
}

Rect CProgressUI::filledRect() const {
    Rect filled = m_rect;
    // Long long keeps max-min and width*done from overflowing. The value is clamped into 0..range,
    // and an empty or reversed range fills nothing.
    long long range = static_cast<long long>(m_max) - m_min;
    long long done = std::clamp<long long>(static_cast<long long>(m_value) - m_min, 0, std::max<long long>(range, 0));
    if (range <= 0) done = 0, range = 1;
    if (m_horizontal) {
        // Example: width 200, min 0, max 50, value 20 gives right = left + 200*20/50 = left + 80.
        // Vertical bars grow up from the bottom.
        filled.right = m_rect.left + static_cast<int>(m_rect.width() * done / range);
    } else {
        filled.top = m_rect.bottom - static_cast<int>(m_rect.height() * done / range);
    }
    return filled;
}

void CProgressUI::paintStatusImage(IRender& render, const Rect& paintRect) {
    Rect filled = filledRect();
    if (filled.empty()) return;
    // A fore colour of 0 draws no fill, but the fore image may still be drawn.
    if (m_foreColor != 0) render.fillRect(filled, m_foreColor);
    if (m_foreImage.empty()) return;
    // The fore image is drawn over the filled part only.
    render.pushClip(filled);
    drawImage(render, paintRect, m_foreImage);
    render.popClip();
}

}  // namespace SkinKit
