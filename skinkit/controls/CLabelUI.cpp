/*
 * Parses label attributes into text style bits, font, colours and padding. It draws the text
 * either plain or as formatted text, keeping the formatted text's link boxes in m_links. linkAt
 * hit-tests those boxes, and doEvent uses it to track the hot link and the pressed link and to
 * send "link". fittedWidth measures the plain text so a stacking parent can size the label.
 * currentTextColor picks a colour by enabled state, falling back to the manager's settings.
 */
#include "skinkit/controls/CLabelUI.h"

#include "skinkit/core/CManagerUI.h"
#include "skinkit/core/TextResolver.h"
#include "skinkit/render/FormattedText.h"
#include "skinkit/render/IRender.h"
#include "skinkit/render/TextLayout.h"
#include "skinkit/render/TextMeasure.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace SkinKit {

void CLabelUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    // Only the horizontal alignment bits are cleared before the new one is ORed in, so vertical
    // alignment and the other flags survive.
    if (name == L"align") {
        // A value naming none of the words keeps the alignment as it was.
        if (const auto align = parseAlign(value, AlignAxis::Horizontal))
            m_textStyle = (m_textStyle & ~(kTextLeft | kTextCenter | kTextRight)) | horizontalTextStyle(*align);
    } else if (name == L"valign") {
        if (const auto align = parseAlign(value, AlignAxis::Vertical))
            m_textStyle = (m_textStyle & ~(kTextTop | kTextVCenter | kTextBottom)) | verticalTextStyle(*align);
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
        // Multiline swaps single-line for word break and back, so the two bits are never both set
        // by this attribute.
        if (parseBool(value)) {
            m_textStyle = (m_textStyle & ~kTextSingleLine) | kTextWordBreak;
        } else {
            m_textStyle = (m_textStyle & ~kTextWordBreak) | kTextSingleLine;
        }
    } else if (name == L"showhtml") {
        m_showHtml = parseBool(value);
    } else if (name == L"minwidthex" || name == L"maxwidthex") {
        (name == L"minwidthex" ? m_minWidthEx : m_maxWidthEx) = parseInt(value);
        keepIfKnown({L"minwidthex", L"maxwidthex"}, name, value);
    } else if (keepIfKnown({L"enabledeffect", L"enabledluminous", L"luminousfuzzy", L"gradientangle",
                            L"gradientlength", L"enabledstroke", L"enabledshadow",
                            L"shadowoffset", L"textcolor1", L"textshadowcolora", L"textshadowcolorb",
                            L"strokecolor"},
                           name, value)) {
    } else {
        // Reached only by names not listed above that keepIfKnown also rejects; the empty branch
        // keeps the accepted effect names away from CControlUI.
        CControlUI::setAttribute(name, value);
    }
}

int CLabelUI::fittedWidth() const {
    // A fixed width wins. With neither limit set the label is not fitted, and m_fixedWidth is
    // returned either way.
    if (m_fixedWidth > 0 || (m_minWidthEx <= 0 && m_maxWidthEx <= 0)) return m_fixedWidth;
    // As wide as its text and padding, but at least "minwidthex" and at most "maxwidthex".
    std::wstring text = displayText();
    // Formatting tags take no room, so with showhtml only the runs' text is measured.
    if (m_showHtml) {
        std::wstring plain;
        for (const TextRun& run : parseFormattedText(text)) plain += run.text;
        text = std::move(plain);
    }
    std::vector<int> advances;
    measureAdvances(m_manager ? m_manager->fontOrDefault(m_font) : nullptr, text, advances);
    // The sum is kept in long long so long texts cannot overflow int, and negative advances count
    // as zero. Example: padding 4+4 and advances 7,7,7 give 29. With minwidthex 40 that becomes
    // 40; with maxwidthex 20 it becomes 20. Min is applied before max, so if min exceeds max, max
    // wins.
    long long width = static_cast<long long>(m_textPadding.left) + m_textPadding.right;
    for (int advance : advances) width += std::max(0, advance);
    if (width < m_minWidthEx) width = m_minWidthEx;
    if (m_maxWidthEx > 0 && width > m_maxWidthEx) width = m_maxWidthEx;
    return clampToLayout(width);
}

uint32_t CLabelUI::currentTextColor() const {
    // Colour 0 means unset. A disabled label uses its own colour, then the manager's setting, and
    // the fixed fallback only when there is no manager.
    if (!m_enabled) {
        if (m_disabledTextColor != 0) return m_disabledTextColor;
        return m_manager ? m_manager->settings().disabledFontColor : 0xFFA7A6AA;
    }
    if (m_textColor != 0) return m_textColor;
    return m_manager ? m_manager->settings().defaultFontColor : 0xFF000000;
}

void CLabelUI::drawTextIn(IRender& render, const Rect& area, const std::wstring& text, uint32_t color) {
    // Empty text or an empty area draws nothing and leaves m_links as it was.
    if (text.empty() || area.empty()) return;
    const FontInfo* font = m_manager ? m_manager->fontOrDefault(m_font) : nullptr;
    unsigned style = m_textStyle | kTextNoPrefix;
    if (rightToLeftReading()) {
        // Paragraphs (wrapped text) of a right-to-left language start at the right. The layout
        // itself is not mirrored, so one-line texts keep their side: a label stays next to the
        // check box or icon at its left.
        if ((style & kTextWordBreak) && !(style & (kTextCenter | kTextRight))) style |= kTextRight;
        // A text without right-to-left letters (a path, a number) reads left to right: read
        // from the right, a path's closing backslash would stand at its left end.
        if (hasRightToLeftText(text)) style |= kTextRtlReading;
    }
    // Each formatted draw replaces m_links with the boxes the renderer returns; linkAt and
    // cursorAt then hit-test those.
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
    // The index is looked up in a fresh parse of displayText(), not in m_links. Without showhtml
    // the result is empty.
    return m_showHtml ? SkinKit::linkContent(parseFormattedText(displayText()), index) : std::wstring();
}

void CLabelUI::doEvent(ControlEvent& event) {
    // Plain labels pass every event straight to CControlUI.
    if (!m_showHtml) {
        CControlUI::doEvent(event);
        return;
    }
    // The hit test runs once, before the switch, for every event type.
    const int link = linkAt(event.mouse.x, event.mouse.y);
    switch (event.type) {
        case EventType::MouseMove:
        case EventType::MouseEnter:
            // Only a change of hot link repaints, so moving within one link does not.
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
            // A press on a link is consumed; a press elsewhere records -1 and goes on to
            // CControlUI.
            m_pressedLink = link;
            if (link >= 0) return;
            break;
        case EventType::ButtonUp: {
            // std::exchange reads and clears the pressed link in one step, so each press yields at
            // most one notification.
            const int pressed = std::exchange(m_pressedLink, -1);
            if (pressed >= 0) {
                // Released off the link it was pressed on: nothing happens.
                if (pressed == link && m_enabled && m_manager) m_manager->sendNotify(this, L"link", link, 0);
                // The release is consumed whenever a link was pressed, whether or not "link" was
                // sent.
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
