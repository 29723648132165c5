#pragma once
// What assistive technology sees of a window: which controls it exposes, and for each its
// role, name, description, value, states, place and default action, with an id that stays the
// same for the control's whole life. Platform-free: the window layer (AccessibleObject) hands
// these out through the system's accessibility interface, whose numbers the enums below use.
#include "skinkit/accessibility/AccessibleChange.h"
#include "skinkit/attr/AttributeValues.h"

#include <optional>
#include <string>
#include <vector>

namespace SkinKit {

class CControlUI;
class CManagerUI;

// The system's role numbers.
enum class AccessibleRole : int {
    None = 0,
    TitleBar = 0x01,
    ScrollBar = 0x03,
    Window = 0x09,
    Client = 0x0A,
    Dialog = 0x12,
    Grouping = 0x14,
    Link = 0x1E,
    List = 0x21,
    ListItem = 0x22,
    PropertyPage = 0x26,
    Graphic = 0x28,
    StaticText = 0x29,
    Text = 0x2A,
    PushButton = 0x2B,
    CheckButton = 0x2C,
    RadioButton = 0x2D,
    ComboBox = 0x2E,
    ProgressBar = 0x30,
    Slider = 0x33,
    PageTabList = 0x3C,
};

// The system's state bits.
enum AccessibleState : unsigned {
    kStateUnavailable = 0x1,
    kStateSelected = 0x2,
    kStateFocused = 0x4,
    kStatePressed = 0x8,
    kStateChecked = 0x10,
    kStateReadOnly = 0x40,
    kStateHotTracked = 0x80,
    kStateDefault = 0x100,
    kStateExpanded = 0x200,
    kStateCollapsed = 0x400,
    kStateInvisible = 0x8000,
    kStateOffscreen = 0x10000,
    kStateFocusable = 0x100000,
    kStateSelectable = 0x200000,
    kStateLinked = 0x400000,
    kStateProtected = 0x20000000,
    kStateHasPopup = 0x40000000,
};

// The system's event numbers.
enum AccessibleEvent : unsigned {
    kEventDialogStart = 0x0010,
    kEventShow = 0x8002,
    kEventHide = 0x8003,
    kEventFocus = 0x8005,
    kEventStateChange = 0x800A,
    kEventNameChange = 0x800C,
    kEventValueChange = 0x800E,
};

// One thing assistive technology sees: the window's client area (no control), a control, or
// one link of a control's formatted text.
struct AccessibleNode {
    CControlUI* control = nullptr;
    int link = -1;
    bool isWindow() const { return control == nullptr; }
    bool operator==(const AccessibleNode& other) const { return control == other.control && link == other.link; }
    bool operator!=(const AccessibleNode& other) const { return !(*this == other); }
};

// The window around the tree: what the layout cannot know.
struct AccessibleWindow {
    CManagerUI* manager = nullptr;
    std::wstring title;   // the window's own title
    bool dialog = false;  // a box over another window
    bool enabled = true;  // a disabled window (a box is open over it) takes no actions
    bool keyboard = true;  // the window has the keyboard: only then is anything in it focused
};

struct AccessibleInfo {
    AccessibleRole role = AccessibleRole::None;
    std::wstring name;
    std::wstring description;
    std::wstring value;
    unsigned state = 0;
    std::wstring defaultAction;
    std::wstring shortcut;  // "Alt+X"
    Rect location;          // in client coordinates; empty when it has no place on screen
};

enum class AccessibleDirection { Up, Down, Left, Right, Next, Previous, FirstChild, LastChild };

// The id of a node: 0 for the window; for a control a number of its own for its whole life,
// its links numbered right after it. Never reused within a process.
long accessibleId(const AccessibleNode& node);
// The node of an id in the window, hidden controls included; nothing when no such node lives.
std::optional<AccessibleNode> findAccessible(const AccessibleWindow& window, long id);

// The role a control has, None when it is not exposed (a layout row, a spacer, an empty label).
AccessibleRole accessibleRole(const CControlUI& control);
AccessibleInfo describeAccessible(const AccessibleWindow& window, const AccessibleNode& node);

// The shown children in reading order: exposed controls, with rows and spacers between them
// left out (their exposed descendants take their place), the selected page of a tab layout,
// a combo's items (and the rows of its open drop-down box), a label's links and visible scroll
// bars.
std::vector<AccessibleNode> accessibleChildren(const AccessibleWindow& window, const AccessibleNode& node);
AccessibleNode accessibleParent(const AccessibleWindow& window, const AccessibleNode& node);
std::optional<AccessibleNode> navigateAccessible(const AccessibleWindow& window, const AccessibleNode& from,
                                                 AccessibleDirection direction);
// The deepest exposed node at (x, y) in client coordinates; nothing outside the window.
std::optional<AccessibleNode> accessibleAt(const AccessibleWindow& window, int x, int y);

// Does what a click (or choosing the item) does, through the same path; false when the node
// has no default action or cannot act now (disabled, hidden, or the window is disabled).
bool doAccessibleDefaultAction(const AccessibleWindow& window, const AccessibleNode& node);
// Gives the node the keyboard focus; false when it cannot take it.
bool focusAccessible(const AccessibleWindow& window, const AccessibleNode& node);

// The event a change of control raises (0 for none).
unsigned accessibleEventFor(const CControlUI& control, AccessibleChange change);

// The text a reader speaks for a text that may carry formatting tags: tags left out, line
// breaks and runs of white space as one space, trimmed.
std::wstring plainAccessibleText(const std::wstring& text, bool formatted);

}  // namespace SkinKit
