#include "skinkit/controls/CLabelUI.h"

#include "skinkit/core/CManagerUI.h"
#include "skinkit/core/TextResolver.h"
#include "skinkit/render/IRender.h"

#include <utility>

namespace SkinKit {

void CLabelUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    auto has = [&](const wchar_t* word) { return value.find(word) != std::wstring_view::npos; };
    if (name == L"align") {
        // A value naming several takes the last one tested.
        if (has(L"left")) m_textStyle = (m_textStyle & ~(kTextCenter | kTextRight)) | kTextLeft;
        if (has(L"center")) m_textStyle = (m_textStyle & ~(kTextLeft | kTextRight)) | kTextCenter;
        if (has(L"right")) m_textStyle = (m_textStyle & ~(kTextLeft | kTextCenter)) | kTextRight;
    } else if (name == L"valign") {
        if (has(L"top")) m_textStyle = (m_textStyle & ~(kTextVCenter | kTextBottom)) | kTextTop;
        if (has(L"vcenter")) m_textStyle = (m_textStyle & ~kTextBottom) | kTextVCenter;
        if (has(L"bottom")) m_textStyle = (m_textStyle & ~kTextVCenter) | kTextBottom;
    } else if (name == L"endellipsis") {
        m_textStyle = parseBool(value) ? (m_textStyle | kTextEndEllipsis) : (m_textStyle & ~kTextEndEllipsis);
    } else if (name == L"font") {
        m_font = parseInt(value);
    } else if (name == L"textcolor") {
        m_textColor = parseColor(value);
    } else if (name == L"disabledtextcolor") {
        m_disabledTextColor = parseColor(value);
    } else if (name == L"textpadding") {
        m_textPadding = parseRect(value);
    } else if (name == L"multiline") {
        if (parseBool(value)) {
            m_textStyle = (m_textStyle & ~kTextSingleLine) | kTextWordBreak;
        } else {
            m_textStyle = (m_textStyle & ~kTextWordBreak) | kTextSingleLine;
        }
    } else if (name == L"showhtml") {
        m_showHtml = parseBool(value);
    } else if (keepIfKnown({L"enabledeffect", L"enabledluminous", L"luminousfuzzy", L"gradientangle",
                            L"gradientlength", L"minwidthex", L"maxwidthex", L"enabledstroke", L"enabledshadow",
                            L"shadowoffset", L"textcolor1", L"textshadowcolora", L"textshadowcolorb",
                            L"strokecolor"},
                           name, value)) {
    } else {
        CControlUI::setAttribute(name, value);
    }
}

uint32_t CLabelUI::currentTextColor() const {
    if (!m_enabled) {
        if (m_disabledTextColor != 0) return m_disabledTextColor;
        return m_manager ? m_manager->settings().disabledFontColor : 0xFFA7A6AA;
    }
    if (m_textColor != 0) return m_textColor;
    return m_manager ? m_manager->settings().defaultFontColor : 0xFF000000;
}

void CLabelUI::drawTextIn(IRender& render, const Rect& area, const std::wstring& text, uint32_t color) {
    if (text.empty() || area.empty()) return;
    const FontInfo* font = m_manager ? m_manager->fontOrDefault(m_font) : nullptr;
    unsigned style = m_textStyle | kTextNoPrefix;
    if (rightToLeftReading()) {
        // Paragraphs (wrapped text) of a right-to-left language start at the right. The layout
        // itself is not mirrored, so one-line texts keep their side: a label stays next to the
        // check box or icon at its left.
        style |= kTextRtlReading;
        if ((style & kTextWordBreak) && !(style & (kTextCenter | kTextRight))) style |= kTextRight;
    }
    if (m_showHtml) {
        LinkStyle links(m_manager ? m_manager->settings().linkFontColor : 0xFF0000FF);
        links.hoverColor = m_manager ? m_manager->settings().linkHoverFontColor : 0;
        links.hotLink = m_hotLink;
        m_links = render.formattedText(area, text, color, font, style, links);
    } else {
        render.text(area, text, color, font, style);
    }
}

void CLabelUI::paintText(IRender& render) {
    Rect area{m_rect.left + m_textPadding.left, m_rect.top + m_textPadding.top, m_rect.right - m_textPadding.right,
              m_rect.bottom - m_textPadding.bottom};
    drawTextIn(render, area, displayText(), currentTextColor());
}

std::wstring CLabelUI::linkContent(int index) const {
    return m_showHtml ? SkinKit::linkContent(parseFormattedText(displayText()), index) : std::wstring();
}

void CLabelUI::doEvent(ControlEvent& event) {
    if (!m_showHtml) {
        CControlUI::doEvent(event);
        return;
    }
    const int link = linkAt(event.mouse.x, event.mouse.y);
    switch (event.type) {
        case EventType::MouseMove:
        case EventType::MouseEnter:
            if (link != m_hotLink) {
                m_hotLink = link;
                invalidate();
            }
            break;
        case EventType::MouseLeave:
            if (m_hotLink != -1) {
                m_hotLink = -1;
                invalidate();
            }
            break;
        case EventType::ButtonDown:
        case EventType::DoubleClick:
            m_pressedLink = link;
            if (link >= 0) return;
            break;
        case EventType::ButtonUp: {
            const int pressed = std::exchange(m_pressedLink, -1);
            if (pressed >= 0) {
                // Released off the link it was pressed on: nothing happens.
                if (pressed == link && m_enabled && m_manager) m_manager->sendNotify(this, L"link", link, 0);
                return;
            }
            break;
        }
        default:
            break;
    }
    CControlUI::doEvent(event);
}

}  // namespace SkinKit
