/*
 * Implements the behaviour every control shares: reading named attributes into fields, painting in
 * a fixed layer order, drawing images through the manager's image table, and routing input up the
 * parent chain. setAttribute is virtual, and applyAttributeList feeds each pair to it, so a
 * subclass's names are reached as well. paint draws the background colour, background image,
 * status image, text, border, children and finally the cover, with each layer over the ones before
 * it. Every use of the manager is guarded, so a control without one sends no notifications,
 * repaints nothing and finds no images.
 */
#include "skinkit/controls/CControlUI.h"

#include "skinkit/core/CManagerUI.h"
#include "skinkit/core/TextResolver.h"
#include "skinkit/image/ImageEntry.h"
#include "skinkit/render/IRender.h"
#include "skinkit/theme/Theme.h"

#include <algorithm>
#include <cwctype>

namespace SkinKit {

namespace {
// A process-wide counter: the first call returns 1 and each later call returns one more.
unsigned long nextAccessibleSerial() {
    static unsigned long last = 0;
    return ++last;
}
}  // namespace

CControlUI::CControlUI() : m_accessibleSerial(nextAccessibleSerial()) {}
// Only a control that was given a manager through setManager reports its destruction.
CControlUI::~CControlUI() {
    if (m_manager) m_manager->controlGone(this);
}

// The cover gets this control as its parent, so events the cover does not use bubble here.
void CControlUI::setManager(CManagerUI* manager, CControlUI* parent) {
    m_manager = manager;
    m_parent = parent;
    if (m_cover) m_cover->setManager(manager, this);
}

std::wstring CControlUI::displayText() const { return resolveText(m_text); }

// An unchanged text returns early and raises no accessibility event; an "@key" text is stored as
// the key and resolved only by displayText.
void CControlUI::setText(std::wstring_view text) {
    if (m_text == text) return;
    m_text.assign(text);
    accessibleChanged(AccessibleChange::Text);
}

void CControlUI::setVisible(bool visible) {
    if (m_visible == visible) return;
    m_visible = visible;
    accessibleChanged(visible ? AccessibleChange::Shown : AccessibleChange::Hidden);
}

void CControlUI::accessibleChanged(AccessibleChange change) {
    if (m_manager) m_manager->accessibleChanged(this, change);
}

// The cover takes exactly the same rectangle, so it lies over the whole control.
void CControlUI::setPos(const Rect& rect) {
    m_rect = rect;
    if (m_cover) m_cover->setPos(rect);
}

const std::wstring* CControlUI::customAttribute(std::wstring_view name) const {
    auto it = m_custom.find(name);
    return it == m_custom.end() ? nullptr : &it->second;
}

const std::wstring* CControlUI::keptAttribute(std::wstring_view name) const {
    auto it = m_kept.find(name);
    return it == m_kept.end() ? nullptr : &it->second;
}

// The fallback to normal happens only when drawImage returns false (the image was not found). A
// found image lying outside the paint area counts as drawn, so nothing falls back then.
void CControlUI::drawStateImage(IRender& render, const Rect& paintRect, StateImages& images, ImageDrawSpec* chosen) {
    if (chosen == nullptr || !drawImage(render, paintRect, *chosen)) drawImage(render, paintRect, images.normal);
}

void CControlUI::setEnlargedImage(ImageDrawSpec& spec, std::wstring_view value) {
    if (enlargedImages()) spec.setEnlarged(value);
}

// Names are compared exactly. A repeated name overwrites the stored value, unlike m_custom, where
// the first value stays.
bool CControlUI::keepIfKnown(std::initializer_list<const wchar_t*> names, std::wstring_view name,
                             std::wstring_view value) {
    for (const wchar_t* known : names) {
        if (name == known) {
            m_kept[std::wstring(name)] = std::wstring(value);
            return true;
        }
    }
    return false;
}

// reset destroys the previous cover before the new one is attached with this control as its
// parent.
void CControlUI::setCover(CControlUI* cover) {
    m_cover.reset(cover);
    if (m_cover) m_cover->setManager(m_manager, this);
}

CControlUI* CControlUI::findByName(std::wstring_view name) {
    if (m_name == name) return this;
    return m_cover ? m_cover->findByName(name) : nullptr;
}

// For "pos" with left 10, top 20, right 110 and bottom 60, fixedXY becomes (10,20), width 100 and
// height 40. A later "width" or "height" attribute overrides these, because attributes apply in
// order.
void CControlUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    if (name == L"pos") {
        Rect r = parseRect(value);
        m_fixedXY = Size{r.left, r.top};
        m_fixedWidth = r.right - r.left;
        m_fixedHeight = r.bottom - r.top;
    } else if (name == L"padding") {
        m_padding = parseRect(value);
    } else if (name == L"bkcolor" || name == L"bkcolor1") {
        m_bkColor = parseColor(value, true);
    } else if (name == L"bkcolor2") {
        m_bkColor2 = parseColor(value, true);
    } else if (name == L"bkcolor3") {
        m_bkColor3 = parseColor(value, true);
    } else if (name == L"bkcolorIndex") {
        m_bkColor = themeColor(parseInt(value));
    } else if (name == L"bordercolor") {
        m_borderColor = parseColor(value);
    } else if (name == L"focusbordercolor") {
        m_focusBorderColor = parseColor(value);
    } else if (name == L"colorhsl") {
        m_colorHsl = parseBool(value);
    } else if (name == L"bordersize") {
        // A comma means per-side widths. m_borderSize is then set to 0, so paintBorder takes the
        // per-side path. A single value clears the sides instead.
        if (value.find(L',') != std::wstring_view::npos) {
            m_borderSides = parseRect(value);
            m_borderSize = 0;
        } else {
            m_borderSize = parseCoordinate(value);
            m_borderSides = Rect();
        }
    } else if (name == L"borderstyle") {
        m_borderStyle = parseInt(value);
    } else if (name == L"borderround") {
        m_borderRound = parseSize(value);
    } else if (name == L"bkimage") {
        m_bkImage.set(value);
    } else if (name == L"bkEnlargeimage") {
        // Without enlarged images the enlarged description is not stored at all.
        if (enlargedImages()) m_bkImage.setEnlarged(value);
    } else if (name == L"width") {
        m_fixedWidth = parseCoordinate(value);
    } else if (name == L"height") {
        m_fixedHeight = parseCoordinate(value);
    } else if (name == L"minwidth") {
        m_minWidth = parseCoordinate(value);
    } else if (name == L"minheight") {
        m_minHeight = parseCoordinate(value);
    } else if (name == L"maxwidth") {
        m_maxWidth = parseCoordinate(value);
    } else if (name == L"maxheight") {
        m_maxHeight = parseCoordinate(value);
    } else if (name == L"name") {
        m_name.assign(value);
    } else if (name == L"text") {
        setText(value);
    } else if (name == L"tooltip") {
        m_tooltip.assign(value);
    } else if (name == L"userdata") {
        m_userData.assign(value);
    } else if (name == L"tag") {
        m_tag = parseInt(value);
    } else if (name == L"enabled") {
        m_enabled = parseBool(value);
    } else if (name == L"mouse") {
        m_mouse = parseBool(value);
    } else if (name == L"keyboard") {
        m_keyboard = parseBool(value);
    } else if (name == L"visible") {
        // Goes through setVisible so that assistive technology hears of the change.
        setVisible(parseBool(value));
    } else if (name == L"float") {
        // A plain value is a bool. Comma-separated fractions both set the fractions and turn float
        // on.
        if (value.find(L',') == std::wstring_view::npos) {
            m_float = parseBool(value);
        } else {
            m_floatFractions = parseFractions(value);
            m_float = true;
        }
    } else if (name == L"shortcut") {
        // Only the first character is kept; an empty value clears the shortcut. findByShortcut
        // compares it upper-cased.
        m_shortcut = value.empty() ? 0 : value[0];
    } else if (name == L"menu") {
        m_menu = parseBool(value);
    } else if (name == L"virtualwnd") {
        m_virtualWindow.assign(value);
    } else {
        // emplace leaves an existing entry untouched, so a repeated unknown name keeps its first
        // value.
        m_custom.emplace(std::wstring(name), std::wstring(value));  // the first value stays
    }
}

// Whitespace is skipped only before a name, and trailing spaces are trimmed from the name. In
// a="1" b = "2", the pair a is applied, but the space after b's '=' is not a quote, so parsing
// stops there. A value ends at the next quote, so a value cannot contain one.
void CControlUI::applyAttributeList(std::wstring_view list) {
    size_t pos = 0;
    const size_t n = list.size();
    for (;;) {
        while (pos < n && (list[pos] == L' ' || list[pos] == L'\t' || list[pos] == L'\r' || list[pos] == L'\n')) ++pos;
        if (pos >= n) return;
        size_t nameStart = pos;
        while (pos < n && list[pos] != L'=') ++pos;
        if (pos >= n) return;
        std::wstring_view name = list.substr(nameStart, pos - nameStart);
        while (!name.empty() && name.back() == L' ') name.remove_suffix(1);
        ++pos;
        if (pos >= n || list[pos] != L'"') return;
        ++pos;
        size_t close = list.find(L'"', pos);
        if (close == std::wstring_view::npos) return;
        setAttribute(name, list.substr(pos, close - pos));
        pos = close + 1;
    }
}

void CControlUI::paint(IRender& render, const Rect& paintRect) {
    if (!m_visible) return;
    const Rect clip = paintRect.intersect(m_rect);
    // An empty clip skips every layer, including the children and the cover.
    if (clip.empty()) return;
    paintBkColor(render);
    paintBkImage(render, clip);
    paintStatusImage(render, clip);
    paintText(render);
    paintBorder(render);
    paintChildren(render, clip);
    if (m_cover) m_cover->paint(render, clip);
}

void CControlUI::paintBkColor(IRender& render) {
    // A zero first colour draws nothing, even when bkcolor2 or bkcolor3 are set.
    if (m_bkColor == 0) return;
    if (m_bkColor2 == 0) {
        render.fillRect(m_rect, m_bkColor);
    } else if (m_bkColor3 == 0) {
        render.gradient(m_rect, m_bkColor, m_bkColor2, true);
    } else {
        // Three colours split the rectangle at half its height. For a height of 41, the upper band
        // is 20 rows from colour 1 to colour 2, and the lower band is 21 rows from colour 2 to
        // colour 3.
        Rect upper = m_rect, lower = m_rect;
        upper.bottom = lower.top = m_rect.top + m_rect.height() / 2;
        render.gradient(upper, m_bkColor, m_bkColor2, true);
        render.gradient(lower, m_bkColor2, m_bkColor3, true);
    }
}

void CControlUI::paintBkImage(IRender& render, const Rect& paintRect) { drawImage(render, paintRect, m_bkImage); }

void CControlUI::paintBorder(IRender& render) {
    uint32_t color = m_borderColor;
    if (color == 0) return;
    // A uniform size takes precedence, and the per-side widths are used only when the size is 0.
    // Strips that meet at a corner overlap there and fill it twice.
    if (m_borderSize > 0) {
        render.border(m_rect, m_borderSize, color, m_borderRound, m_borderStyle);
        return;
    }
    // Per-side widths: each side a filled strip.
    const Rect& s = m_borderSides;
    if (s.left > 0) render.fillRect(Rect{m_rect.left, m_rect.top, m_rect.left + s.left, m_rect.bottom}, color);
    if (s.top > 0) render.fillRect(Rect{m_rect.left, m_rect.top, m_rect.right, m_rect.top + s.top}, color);
    if (s.right > 0) render.fillRect(Rect{m_rect.right - s.right, m_rect.top, m_rect.right, m_rect.bottom}, color);
    if (s.bottom > 0) render.fillRect(Rect{m_rect.left, m_rect.bottom - s.bottom, m_rect.right, m_rect.bottom}, color);
}

bool CControlUI::drawImage(IRender& render, const Rect& paintRect, ImageDrawSpec& spec, int stripIndex) {
    if (spec.empty()) return false;
    // The description is parsed and the image registered only once per spec. The enlarged
    // description is chosen when enlarged images are on and one was given. Clearing parsed is what
    // makes a spec re-read.
    if (!spec.parsed) {
        spec.parsed = true;
        const std::wstring& description =
            enlargedImages() && !spec.enlargedDescription.empty() ? spec.enlargedDescription : spec.description;
        parseImageDescription(description, spec);
        spec.found = m_manager && m_manager->getOrAddImage(spec.imageName, spec.resourceType, spec.mask, spec.hsl);
    }
    // Through the table on every draw: an entry replaced under the same name since is drawn
    // anew, one removed is not drawn.
    const ImageEntry* image = spec.found && m_manager ? m_manager->getImage(spec.imageName) : nullptr;
    // An image that is missing from the table, or a control without a manager, gives false, so
    // drawStateImage falls back.
    if (image == nullptr) return false;

    Rect source = spec.source;
    if (stripIndex >= 0) {
        // The image is cut into four equal columns. For a width of 100 the quarter is 25, so index
        // 2 takes x from 50 to 75. With a width of 102, the 2 leftover columns are never shown.
        int quarter = image->width / 4;
        source = Rect{quarter * stripIndex, 0, quarter * (stripIndex + 1), image->height};
    } else if (source.allZero()) {
        source = Rect{0, 0, image->width, image->height};
    }
    // The source is clamped to the image, so a description that names a larger rectangle reads no
    // further than the image's edge.
    source.right = std::min(source.right, image->width);
    source.bottom = std::min(source.bottom, image->height);

    Rect dest = imageDestination(m_rect, spec.dest);
    // Found but off-screen still returns true: the image exists, there is simply nothing to draw
    // here.
    if (dest.intersect(m_rect).empty() || dest.intersect(paintRect).empty()) return true;

    ImageDraw draw;
    draw.image = image;
    draw.dest = dest;
    draw.source = source;
    draw.corner = spec.corner;
    draw.fade = spec.fade;
    draw.hole = spec.hole;
    draw.xtiled = spec.xtiled;
    draw.ytiled = spec.ytiled;
    render.image(draw);
    return true;
}

void CControlUI::doEvent(ControlEvent& event) {
    switch (event.type) {
        case EventType::Timer:
            if (m_manager) m_manager->sendNotify(this, L"timer", static_cast<intptr_t>(event.wParam), event.lParam);
            return;
        case EventType::ContextMenu:
            // The context menu is consumed only by an enabled control that has "menu" set;
            // otherwise it bubbles to the parent.
            if (m_menu && m_enabled && m_manager) {
                m_manager->sendNotify(this, L"menu", static_cast<intptr_t>(event.wParam), event.lParam);
                return;
            }
            break;
        case EventType::SetFocus:
        case EventType::KillFocus:
            // Repaints so that a focus-dependent look, such as the focus border colour, follows
            // the focus change.
            invalidate();
            return;
        case EventType::MouseEnter:
        case EventType::MouseLeave:
        case EventType::SetCursor:
            return;
        default:
            break;
    }
    // Mouse and keys this control does not use go to its parent.
    if (m_parent) m_parent->doEvent(event);
}

CControlUI* CControlUI::findControlAt(int x, int y) {
    // contains excludes the right and bottom edges. A control with the mouse off returns null even
    // when the point is inside it.
    if (!m_visible || !contains(x, y)) return nullptr;
    return m_mouse ? this : nullptr;
}

void CControlUI::collectTabStops(std::vector<CControlUI*>& out) {
    // Checks only this control's own flags; it does not check whether its ancestors are visible.
    if (m_visible && m_enabled && m_keyboard && isFocusable()) out.push_back(this);
}

CControlUI* CControlUI::findByShortcut(wchar_t key) {
    if (!m_visible || !m_enabled || m_shortcut == 0) return nullptr;
    // The key arrives already upper case, so a stored 'a' matches 'A'.
    return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(m_shortcut))) == key ? this : nullptr;
}

// The base action does nothing beyond the check: it reports whether the control is shown through
// every ancestor and enabled.
bool CControlUI::activate() { return isShown() && m_enabled; }

bool CControlUI::isFocused() const { return m_manager && m_manager->focus() == this; }

void CControlUI::setFocus() {
    if (m_manager) m_manager->setFocus(this);
}

void CControlUI::setEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // The manager hears of the disabling before the repaint and accessibility event; enabling a
    // control does not notify it.
    if (!enabled && m_manager) m_manager->controlDisabled(this);
    invalidate();
    accessibleChanged(AccessibleChange::State);
}

void CControlUI::invalidate() {
    if (m_manager) m_manager->invalidate(m_rect);
}

bool CControlUI::isShown() const {
    // Walks up the parent chain, so one hidden ancestor hides the control.
    for (const CControlUI* c = this; c; c = c->m_parent) {
        if (!c->m_visible) return false;
    }
    return true;
}

}  // namespace SkinKit
