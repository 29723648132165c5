/*
 * Turns a window's control tree into the tree a screen reader walks, recomputed from the live
 * controls on every call. accessibleRole decides which controls are exposed. A control with role
 * None is skipped, and its exposed descendants are lifted into the nearest exposed ancestor, the
 * same ancestor accessibleParent climbs to. Links inside HTML labels become extra nodes under
 * their label, told apart by a link index. Each node's numeric id combines the control's serial
 * and link index, and findAccessible decodes it by walking the whole tree. Description,
 * navigation, hit testing, default actions and event numbers all read that same flattened shape.
 */
#include "skinkit/accessibility/AccessibleTree.h"

#include "skinkit/controls/CButtonUI.h"
#include "skinkit/controls/CComboDropListUI.h"
#include "skinkit/controls/CComboUI.h"
#include "skinkit/controls/CContainerUI.h"
#include "skinkit/controls/CEditUI.h"
#include "skinkit/controls/COptionUI.h"
#include "skinkit/controls/CProgressUI.h"
#include "skinkit/controls/CRichEditUI.h"
#include "skinkit/controls/CScrollBarUI.h"
#include "skinkit/controls/CSliderUI.h"
#include "skinkit/controls/CTabLayoutUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/core/TextResolver.h"
#include "skinkit/render/FormattedText.h"

#include <algorithm>
#include <climits>
#include <cwctype>

namespace SkinKit {

namespace {

// Ids leave room for a control's links after its own: id = serial * kIdStride + link + 1.
constexpr long kIdStride = 64;

// dynamic_cast of a null pointer yields null, so callers may pass parent() of a root control
// without checking it first.
template <typename T>
const T* as(const CControlUI* control) {
    return dynamic_cast<const T*>(control);
}

// An empty rectangle acts as nothing: uniting with it returns the other rectangle unchanged.
Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Counts links by the highest index plus one, not by boxes, because linkRect shows one link may
// own several boxes. Example: boxes with indexes 0, 0 and 1 give 2. The cap at kIdStride - 1 keeps
// link + 1 at most 63, so a link's id never reaches the next serial.
int linkCount(const CControlUI& control) {
    const auto* label = as<CLabelUI>(&control);
    if (!label || !label->showHtml()) return 0;
    int count = 0;
    for (const LinkBox& box : label->links()) count = std::max(count, box.index + 1);
    return std::min<int>(count, kIdStride - 1);
}

// A button drawn as bare text under the hand cursor reads as a link.
bool looksLikeLink(const CButtonUI& button) {
    const StateImages& images = button.stateImages();
    return button.showsHandCursor() && images.normal.empty() && images.hot.empty() && button.bkColor() == 0 &&
           button.bkImage().empty();
}

// Only direct children are checked, so the close button must sit in the container itself for it to
// count as a title bar.
bool holdsCloseButton(const CContainerUI& container) {
    for (int i = 0; i < container.count(); ++i) {
        if (container.itemAt(i)->name() == L"closebtn") return true;
    }
    return false;
}

// Only HTML labels are parsed as formatted text; every other control's text just has its
// whitespace collapsed.
std::wstring ownText(const CControlUI& control) {
    const auto* label = as<CLabelUI>(&control);
    return plainAccessibleText(control.displayText(), label && label->showHtml());
}

// The tool tip is passed through resolveText before its whitespace is collapsed; a control without
// one gives an empty text.
std::wstring tooltipText(const CControlUI& control) {
    return control.tooltip().empty() ? std::wstring() : plainAccessibleText(resolveText(control.tooltip()), false);
}

// Every control of the tree, hidden ones and scroll bars included.
template <typename Visit>
bool walk(CControlUI* control, const Visit& visit) {
    if (!control) return false;
    if (visit(control)) return true;
    if (auto* container = dynamic_cast<CContainerUI*>(control)) {
        for (int i = 0; i < container->count(); ++i) {
            if (walk(container->itemAt(i), visit)) return true;
        }
        if (walk(container->verticalScrollBar(), visit)) return true;
        if (walk(container->horizontalScrollBar(), visit)) return true;
    }
    return false;
}

// Only visible scroll bars are exposed, and they come after the container's items.
void addScrollBars(CControlUI* control, std::vector<AccessibleNode>& out) {
    auto* container = dynamic_cast<CContainerUI*>(control);
    if (!container) return;
    for (CScrollBarUI* bar : {container->verticalScrollBar(), container->horizontalScrollBar()}) {
        if (bar && bar->isVisible()) out.push_back(AccessibleNode{bar});
    }
}

// control (visible) or, when it is not exposed, its exposed descendants.
void collectExposed(CControlUI* control, std::vector<AccessibleNode>& out) {
    // An invisible control hides its whole subtree. An exposed control is added on its own; its
    // children are listed only when a reader asks for them.
    if (!control || !control->isVisible()) return;
    if (accessibleRole(*control) != AccessibleRole::None) {
        out.push_back(AccessibleNode{control});
        return;
    }
    if (auto* container = dynamic_cast<CContainerUI*>(control)) {
        for (int i = 0; i < container->count(); ++i) collectExposed(container->itemAt(i), out);
        addScrollBars(container, out);
    }
}

// A check box without text of its own is named by the label right after it in its row.
std::wstring neighbourLabelText(const CControlUI& control) {
    // Only the very next item of the same row counts, and only when it is visible static text;
    // anything else leaves the box unnamed.
    const auto* row = as<CContainerUI>(control.parent());
    if (!row) return {};
    const int at = row->indexOf(&control);
    if (at < 0 || at + 1 >= row->count()) return {};
    const CControlUI* next = row->itemAt(at + 1);
    if (!next->isVisible() || accessibleRole(*next) != AccessibleRole::StaticText) return {};
    return ownText(*next);
}

// The first visible static text in the bar wins; a bar without one falls back to the window title.
std::wstring titleBarText(const AccessibleWindow& window, const CContainerUI& bar) {
    for (int i = 0; i < bar.count(); ++i) {
        const CControlUI* item = bar.itemAt(i);
        if (item->isVisible() && accessibleRole(*item) == AccessibleRole::StaticText) return ownText(*item);
    }
    return window.title;
}

// Maps the value onto 0 to 100 of its own range. Example: range 0 to 200 with value 50 gives 50 *
// 100 / 200 = 25, so "25%". An empty or reversed range gives 0%, and values outside the range are
// clamped.
std::wstring percentText(const CProgressUI& bar) {
    const long span = static_cast<long>(bar.maxValue()) - bar.minValue();
    long percent = span <= 0 ? 0 : (static_cast<long>(bar.value()) - bar.minValue()) * 100 / span;
    percent = std::clamp(percent, 0L, 100L);
    return std::to_wstring(percent) + L"%";
}

// A control with no area counts as off screen. Touching edges count as outside: a control whose
// right edge equals an ancestor's left edge is off screen.
bool isOffscreen(const CControlUI& control) {
    const Rect& r = control.pos();
    if (r.empty()) return true;
    // Scrolled out of (or laid out beyond) one of its containers.
    for (const CControlUI* up = control.parent(); up; up = up->parent()) {
        const Rect& p = up->pos();
        if (r.right <= p.left || r.left >= p.right || r.bottom <= p.top || r.top >= p.bottom) return true;
    }
    return false;
}

// The control itself is included, so any disabled control on the way up to the root makes it
// unavailable.
bool ancestorsEnabled(const CControlUI& control) {
    for (const CControlUI* c = &control; c; c = c->parent()) {
        if (!c->isEnabled()) return false;
    }
    return true;
}

// Focusable needs four things: the control takes focus and keys, it is enabled through its
// ancestors, and it is shown. Focused needs both the window holding the keyboard and the manager's
// focus. A combo item is selected when it is the current selection, and invisible while the box is
// shut. In the open drop list, every row is focusable, and the highlighted row is hot tracked
// (focused only when the window holds the keyboard).
unsigned controlState(const AccessibleWindow& window, const CControlUI& control, AccessibleRole role) {
    unsigned state = 0;
    const bool enabled = ancestorsEnabled(control);
    if (!enabled) state |= kStateUnavailable;
    if (!control.isShown()) state |= kStateInvisible | kStateOffscreen;
    else if (isOffscreen(control)) state |= kStateOffscreen;
    if (control.isFocusable() && control.isKeyboardEnabled() && enabled && control.isShown()) {
        state |= kStateFocusable;
    }
    if (window.keyboard && window.manager && window.manager->focus() == &control) state |= kStateFocused;
    if (const auto* button = as<CButtonUI>(&control)) {
        if (button->state() & CButtonUI::kHot) state |= kStateHotTracked;
        if (button->state() & CButtonUI::kPushed) state |= kStatePressed;
    }
    if (const auto* option = as<COptionUI>(&control); option && option->isSelected()) state |= kStateChecked;
    switch (role) {
        case AccessibleRole::Link:
            state |= kStateLinked;
            break;
        case AccessibleRole::StaticText:
        case AccessibleRole::ProgressBar:
            state |= kStateReadOnly;
            break;
        case AccessibleRole::Text:
            if (const auto* edit = as<CEditUI>(&control)) {
                if (edit->isReadOnly()) state |= kStateReadOnly;
                if (edit->isPassword()) state |= kStateProtected;
            } else {
                state |= kStateReadOnly;  // the text view shows text only
            }
            break;
        case AccessibleRole::ComboBox:
            state |= kStateHasPopup;
            state |= as<CComboUI>(&control)->isDropDownOpen() ? kStateExpanded : kStateCollapsed;
            break;
        case AccessibleRole::ListItem: {
            state |= kStateSelectable;
            if (const auto* combo = as<CComboUI>(control.parent())) {
                if (combo->indexOf(&control) == combo->currentSelection()) state |= kStateSelected;
                if (!combo->isDropDownOpen()) state |= kStateInvisible | kStateOffscreen;
            } else if (const auto* list = as<CComboDropListUI>(control.parent())) {
                // A row of the open box: the highlight is where the keys are.
                const int index = list->indexOf(&control);
                if (index == list->selectedIndex()) state |= kStateSelected;
                if (index == list->hotIndex()) state |= (window.keyboard ? kStateFocused : 0u) | kStateHotTracked;
                state |= kStateFocusable;
            }
            break;
        }
        default:
            break;
    }
    return state;
}

// For check buttons and combos, the text follows the current state, so it names what the action
// will do next. Roles without an action get an empty text.
std::wstring defaultActionOf(const CControlUI& control, AccessibleRole role) {
    switch (role) {
        case AccessibleRole::PushButton:
            return L"Press";
        case AccessibleRole::Link:
            return L"Jump";
        case AccessibleRole::CheckButton:
            return as<COptionUI>(&control)->isSelected() ? L"Uncheck" : L"Check";
        case AccessibleRole::RadioButton:
            return L"Check";
        case AccessibleRole::ComboBox:
            return as<CComboUI>(&control)->isDropDownOpen() ? L"Close" : L"Open";
        case AccessibleRole::ListItem:
            return L"Select";
        default:
            return {};
    }
}

// Unites every box carrying the link's index; an index with no boxes gives an empty rectangle.
Rect linkRect(const CLabelUI& label, int link) {
    Rect r;
    for (const LinkBox& box : label.links()) {
        if (box.index == link) r = unite(r, box.rect);
    }
    return r;
}

// Puts the centre in left and top, leaving right and bottom zero; only left and top are read.
// Division truncates, so (0,0)-(5,5) centres at (2,2).
Rect centreOf(const Rect& r) { return Rect{(r.left + r.right) / 2, (r.top + r.bottom) / 2, 0, 0}; }

// A link is located by its boxes. An item of a closed combo gets an empty rectangle, so
// accLocation reports nothing for it. Everything else uses its layout position.
Rect locationOf(const AccessibleNode& node) {
    if (node.link >= 0) {
        if (const auto* label = as<CLabelUI>(node.control)) return linkRect(*label, node.link);
        return {};
    }
    if (const auto* combo = as<CComboUI>(node.control->parent()); combo && !combo->isDropDownOpen()) return {};
    return node.control->pos();
}

}  // namespace

// Formatted text is parsed into runs and joined, with each line break as a space. Whitespace is
// then collapsed to single spaces and trimmed at both ends. space is set only once something has
// been written, and a space is emitted only before a following character. Example: "  Save \n now
// " becomes "Save now".
std::wstring plainAccessibleText(const std::wstring& text, bool formatted) {
    std::wstring joined;
    if (formatted) {
        for (const TextRun& run : parseFormattedText(text)) joined += run.lineBreak ? std::wstring(L" ") : run.text;
    } else {
        joined = text;
    }
    std::wstring out;
    bool space = false;
    for (wchar_t c : joined) {
        if (std::iswspace(static_cast<wint_t>(c))) {
            space = !out.empty();
            continue;
        }
        if (space) out += L' ';
        space = false;
        out += c;
    }
    return out;
}

// The window node has no control and gets 0, the same value as CHILDID_SELF. Example: serial 3
// gives 3 * 64 - 1 + 1 = 192 for the control itself and 193 for its link 0.
long accessibleId(const AccessibleNode& node) {
    if (!node.control) return 0;
    return static_cast<long>(node.control->accessibleSerial()) * kIdStride + node.link + 1;
}

// Reverses accessibleId: 193 gives serial 193 / 64 = 3 and link 193 % 64 - 1 = 0, while 192 gives
// link -1, the control itself. The walk also covers hidden controls and scroll bars, so an id
// keeps resolving while its control is hidden. A link index the label no longer has fails just
// like a missing serial.
std::optional<AccessibleNode> findAccessible(const AccessibleWindow& window, long id) {
    if (id == 0) return AccessibleNode{};
    if (id < 0 || !window.manager) return std::nullopt;
    const unsigned long serial = static_cast<unsigned long>(id / kIdStride);
    const int link = static_cast<int>(id % kIdStride) - 1;
    CControlUI* found = nullptr;
    walk(window.manager->root(), [&](CControlUI* control) {
        if (control->accessibleSerial() != serial) return false;
        found = control;
        return true;
    });
    if (!found || link >= linkCount(*found)) return std::nullopt;
    return AccessibleNode{found, link};
}

// The first matching test wins, so a control's place counts before its kind. Anything directly
// inside a tab layout is a property page, and anything inside a combo or its drop list is a list
// item. Plain labels, containers and other controls are exposed only when they have text or a tool
// tip. The exception is a container holding the close button, which is always a title bar.
AccessibleRole accessibleRole(const CControlUI& control) {
    if (as<CTabLayoutUI>(control.parent())) return AccessibleRole::PropertyPage;
    if (as<CComboUI>(control.parent()) || as<CComboDropListUI>(control.parent())) return AccessibleRole::ListItem;
    if (as<CComboDropListUI>(&control)) return AccessibleRole::List;
    if (as<CScrollBarUI>(&control)) return AccessibleRole::ScrollBar;
    if (as<CComboUI>(&control)) return AccessibleRole::ComboBox;
    if (as<CTabLayoutUI>(&control)) return AccessibleRole::PageTabList;
    if (as<CRichEditUI>(&control) || as<CEditUI>(&control)) return AccessibleRole::Text;
    if (as<CSliderUI>(&control)) return AccessibleRole::Slider;
    if (as<CProgressUI>(&control)) return AccessibleRole::ProgressBar;
    if (const auto* option = as<COptionUI>(&control)) {
        return option->group().empty() ? AccessibleRole::CheckButton : AccessibleRole::RadioButton;
    }
    if (const auto* button = as<CButtonUI>(&control)) {
        return looksLikeLink(*button) ? AccessibleRole::Link : AccessibleRole::PushButton;
    }
    const bool named = !ownText(control).empty() || !tooltipText(control).empty();
    if (as<CLabelUI>(&control)) {
        if (!ownText(control).empty()) return AccessibleRole::StaticText;
        return named ? AccessibleRole::Graphic : AccessibleRole::None;
    }
    if (const auto* container = as<CContainerUI>(&control)) {
        if (holdsCloseButton(*container)) return AccessibleRole::TitleBar;
        return named ? AccessibleRole::Grouping : AccessibleRole::None;
    }
    return named ? AccessibleRole::Graphic : AccessibleRole::None;
}

// The window node is a dialog or a client, named by the window title. It is focused when the
// window holds the keyboard and no control has focus.
AccessibleInfo describeAccessible(const AccessibleWindow& window, const AccessibleNode& node) {
    AccessibleInfo info;
    if (node.isWindow()) {
        info.role = window.dialog ? AccessibleRole::Dialog : AccessibleRole::Client;
        info.name = window.title;
        // A box without a title of its own is named by its title bar.
        if (info.name.empty() && window.manager) {
            for (const AccessibleNode& child : accessibleChildren(window, node)) {
                if (const auto* bar = as<CContainerUI>(child.control);
                    bar && accessibleRole(*bar) == AccessibleRole::TitleBar) {
                    info.name = titleBarText(window, *bar);
                    break;
                }
            }
        }
        info.state = kStateFocusable;
        if (!window.enabled) info.state |= kStateUnavailable;
        if (window.keyboard && window.manager && window.manager->focus() == nullptr) info.state |= kStateFocused;
        return info;
    }
    const CControlUI& control = *node.control;
    // Link nodes exist only for controls whose linkCount is above zero, which only HTML labels
    // have, so this cast holds. The name joins every run that carries this link index.
    if (node.link >= 0) {
        const auto& label = static_cast<const CLabelUI&>(control);
        info.role = AccessibleRole::Link;
        for (const TextRun& run : parseFormattedText(label.displayText())) {
            if (run.linkIndex == node.link) info.name += run.text;
        }
        info.name = plainAccessibleText(info.name, false);
        info.value = label.linkContent(node.link);
        info.state = kStateLinked | (control.isShown() ? 0u : kStateInvisible | kStateOffscreen);
        if (!ancestorsEnabled(control)) info.state |= kStateUnavailable;
        info.defaultAction = L"Jump";
        info.location = locationOf(node);
        return info;
    }
    info.role = accessibleRole(control);
    const std::wstring text = ownText(control);
    const std::wstring tip = tooltipText(control);
    switch (info.role) {
        case AccessibleRole::Text:
            // The text is the value; the name comes from the tool tip.
            info.name = tip;
            // A password edit never exposes its text as a value; any other text control reports
            // its raw text.
            if (const auto* edit = as<CEditUI>(&control); !(edit && edit->isPassword())) info.value = control.text();
            break;
        case AccessibleRole::ComboBox: {
            const auto& combo = static_cast<const CComboUI&>(control);
            info.name = tip;
            if (combo.currentSelection() >= 0) info.value = plainAccessibleText(combo.itemText(combo.currentSelection()), false);
            break;
        }
        case AccessibleRole::ProgressBar:
        case AccessibleRole::Slider:
            info.name = tip;
            info.value = percentText(static_cast<const CProgressUI&>(control));
            break;
        case AccessibleRole::ScrollBar: {
            const auto& bar = static_cast<const CScrollBarUI&>(control);
            info.name = bar.isHorizontal() ? L"Horizontal" : L"Vertical";
            // The position is reported as a share of the range. Example: position 30 in range 120
            // gives 25%, and a range of 0 gives 0%.
            const long percent = bar.range() > 0 ? static_cast<long>(bar.scrollPos()) * 100 / bar.range() : 0;
            info.value = std::to_wstring(percent) + L"%";
            break;
        }
        case AccessibleRole::TitleBar:
            info.name = titleBarText(window, static_cast<const CContainerUI&>(control));
            break;
        case AccessibleRole::CheckButton:
        case AccessibleRole::RadioButton:
            // Falls back from the control's own text to its tool tip, and then to the label right
            // after it in its row.
            info.name = !text.empty() ? text : !tip.empty() ? tip : neighbourLabelText(control);
            break;
        case AccessibleRole::PageTabList:
        case AccessibleRole::PropertyPage:
            info.name = tip;
            break;
        default:
            info.name = !text.empty() ? text : tip;
            break;
    }
    // The tool tip becomes the description only when it differs from the name, so a reader does
    // not hear it twice.
    if (!tip.empty() && tip != info.name) info.description = tip;
    info.state = controlState(window, control, info.role);
    info.defaultAction = defaultActionOf(control, info.role);
    // The shortcut character is upper-cased after "Alt+", so 'f' becomes "Alt+F".
    if (control.shortcut() != 0) {
        info.shortcut = std::wstring(L"Alt+") + static_cast<wchar_t>(std::towupper(static_cast<wint_t>(control.shortcut())));
    }
    info.location = locationOf(node);
    return info;
}

// Children come in a fixed order, starting with the label's links. After them, a combo lists all
// its items whether visible or not. A tab layout lists only its selected page, and only when that
// page is visible. Any other container lists its exposed items, then its visible scroll bars. Link
// nodes have no children, and a window without a manager has none.
std::vector<AccessibleNode> accessibleChildren(const AccessibleWindow& window, const AccessibleNode& node) {
    std::vector<AccessibleNode> out;
    if (!window.manager) return out;
    if (node.isWindow()) {
        if (CControlUI* root = window.manager->root()) collectExposed(root, out);
        return out;
    }
    if (node.link >= 0) return out;
    CControlUI* control = node.control;
    for (int i = 0; i < linkCount(*control); ++i) out.push_back(AccessibleNode{control, i});
    if (auto* combo = dynamic_cast<CComboUI*>(control)) {
        for (int i = 0; i < combo->count(); ++i) out.push_back(AccessibleNode{combo->itemAt(i)});
        return out;
    }
    if (auto* tabs = dynamic_cast<CTabLayoutUI*>(control)) {
        CControlUI* page = tabs->itemAt(tabs->selectedIndex());
        if (page && page->isVisible()) out.push_back(AccessibleNode{page});
        return out;
    }
    if (auto* container = dynamic_cast<CContainerUI*>(control)) {
        for (int i = 0; i < container->count(); ++i) collectExposed(container->itemAt(i), out);
        addScrollBars(container, out);
    }
    return out;
}

// The window node is its own parent, which ends any climb that reaches it. A link's parent is its
// label. Any other control's parent is its nearest exposed ancestor, or the window node when none
// is exposed.
AccessibleNode accessibleParent(const AccessibleWindow& window, const AccessibleNode& node) {
    if (node.isWindow()) return node;
    if (node.link >= 0) return AccessibleNode{node.control};
    for (CControlUI* up = node.control->parent(); up; up = up->parent()) {
        if (accessibleRole(*up) != AccessibleRole::None) return AccessibleNode{up};
    }
    return AccessibleNode{};
}

// First and last child come straight from accessibleChildren. Next and previous step through the
// parent's children, so a node not among them, such as an unselected tab page, has neither. The
// window node has no siblings.
std::optional<AccessibleNode> navigateAccessible(const AccessibleWindow& window, const AccessibleNode& from,
                                                 AccessibleDirection direction) {
    if (direction == AccessibleDirection::FirstChild || direction == AccessibleDirection::LastChild) {
        const std::vector<AccessibleNode> children = accessibleChildren(window, from);
        if (children.empty()) return std::nullopt;
        return direction == AccessibleDirection::FirstChild ? children.front() : children.back();
    }
    if (from.isWindow()) return std::nullopt;
    const std::vector<AccessibleNode> siblings = accessibleChildren(window, accessibleParent(window, from));
    const auto at = std::find(siblings.begin(), siblings.end(), from);
    if (at == siblings.end()) return std::nullopt;
    if (direction == AccessibleDirection::Next) {
        if (at + 1 == siblings.end()) return std::nullopt;
        return *(at + 1);
    }
    if (direction == AccessibleDirection::Previous) {
        if (at == siblings.begin()) return std::nullopt;
        return *(at - 1);
    }
    // Up, down, left, right: the nearest sibling whose centre lies that way.
    const Rect c = centreOf(locationOf(from));
    std::optional<AccessibleNode> best;
    long bestDistance = LONG_MAX;
    for (const AccessibleNode& sibling : siblings) {
        if (sibling == from) continue;
        const Rect s = centreOf(locationOf(sibling));
        const long dx = s.left - c.left, dy = s.top - c.top;
        const bool that = (direction == AccessibleDirection::Up && dy < 0) ||
                          (direction == AccessibleDirection::Down && dy > 0) ||
                          (direction == AccessibleDirection::Left && dx < 0) ||
                          (direction == AccessibleDirection::Right && dx > 0);
        if (!that) continue;
        // The squared distance between centres picks the nearest, and ties keep the earlier
        // sibling. Example: from (10,10), a sibling at (10,40) lies Down at distance 900 and beats
        // one at (30,40) at 1300.
        const long distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = sibling;
        }
    }
    return best;
}

// Works in client coordinates, and a point outside the root's rectangle finds nothing. From the
// control under the point it climbs to the first shown, exposed control. Inside a label it returns
// the link under the point, when that link is counted. When no control on the way is exposed, the
// point belongs to the window node.
std::optional<AccessibleNode> accessibleAt(const AccessibleWindow& window, int x, int y) {
    if (!window.manager || !window.manager->root()) return std::nullopt;
    const Rect& all = window.manager->root()->pos();
    if (x < all.left || x >= all.right || y < all.top || y >= all.bottom) return std::nullopt;
    for (CControlUI* c = window.manager->findControl(x, y); c; c = c->parent()) {
        if (!c->isShown() || accessibleRole(*c) == AccessibleRole::None) continue;
        if (const auto* label = as<CLabelUI>(c)) {
            const int link = label->linkAt(x, y);
            if (link >= 0 && link < linkCount(*c)) return AccessibleNode{c, link};
        }
        return AccessibleNode{c};
    }
    return AccessibleNode{};
}

// Fails for the window node, a disabled window, and hidden or disabled controls. A link sends its
// label a "link" notification carrying the link index. Buttons and option boxes are activated. An
// open combo is closed and a shut one activated. A drop-list row is chosen through the list, and a
// combo item is selected directly unless it is disabled.
bool doAccessibleDefaultAction(const AccessibleWindow& window, const AccessibleNode& node) {
    if (node.isWindow() || !window.enabled || !window.manager) return false;
    CControlUI* control = node.control;
    if (!control->isShown() || !ancestorsEnabled(*control)) return false;
    if (node.link >= 0) {
        window.manager->sendNotify(control, L"link", node.link, 0);
        return true;
    }
    switch (accessibleRole(*control)) {
        case AccessibleRole::PushButton:
        case AccessibleRole::Link:
        case AccessibleRole::CheckButton:
        case AccessibleRole::RadioButton:
            return control->activate();
        case AccessibleRole::ComboBox: {
            auto* combo = static_cast<CComboUI*>(control);
            if (combo->isDropDownOpen()) {
                combo->closeDropDown();
                return true;
            }
            return combo->activate();
        }
        case AccessibleRole::ListItem: {
            if (auto* list = dynamic_cast<CComboDropListUI*>(control->parent())) return list->choose(list->indexOf(control));
            auto* combo = dynamic_cast<CComboUI*>(control->parent());
            if (!combo || !combo->isItemEnabled(combo->indexOf(control))) return false;
            combo->selectItem(combo->indexOf(control), true);
            return true;
        }
        default:
            return false;
    }
}

// Only a node whose described state is focusable is tried. Success is judged by whether the
// manager's focus actually landed on the control afterwards.
bool focusAccessible(const AccessibleWindow& window, const AccessibleNode& node) {
    if (node.isWindow() || node.link >= 0 || !window.enabled || !window.manager) return false;
    if (!(describeAccessible(window, node).state & kStateFocusable)) return false;
    window.manager->setFocus(node.control);
    return window.manager->focus() == node.control;
}

// A text change on an edit or a combo maps to a value change, since their text is reported as the
// value; on any other control it is a name change. An enum value outside the listed ones gives 0.
unsigned accessibleEventFor(const CControlUI& control, AccessibleChange change) {
    switch (change) {
        case AccessibleChange::Focus:
            return kEventFocus;
        case AccessibleChange::State:
            return kEventStateChange;
        case AccessibleChange::Value:
            return kEventValueChange;
        case AccessibleChange::Shown:
            return kEventShow;
        case AccessibleChange::Hidden:
            return kEventHide;
        case AccessibleChange::Text:
            switch (accessibleRole(control)) {
                case AccessibleRole::Text:
                case AccessibleRole::ComboBox:
                    return kEventValueChange;
                default:
                    return kEventNameChange;
            }
    }
    return 0;
}

}  // namespace SkinKit
