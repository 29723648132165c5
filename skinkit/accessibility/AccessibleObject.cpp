/*
 * Serves a reader's IAccessible and IEnumVARIANT calls for one node of a window's accessibility
 * tree. Nothing is cached. Every call first resolves its VARIANT through resolve, which checks the
 * shared link and takes a fresh AccessibleWindow snapshot. It then asks the tree functions
 * (findAccessible, describeAccessible, accessibleChildren and the rest) for the answer. Nodes
 * handed back are new AccessibleObject instances sharing the same link, so they all answer "not
 * connected" together once the window goes. The enumerator cursor is per-object state that Next,
 * Skip, Reset and Clone move.
 */
#include "skinkit/accessibility/AccessibleObject.h"

#include "skinkit/core/CManagerUI.h"

#include <string>

namespace SkinKit {

// The tree's role, state and event numbers are cast straight to the values readers see, so these
// checks tie the enums to the system constants at compile time.
static_assert(static_cast<int>(AccessibleRole::PushButton) == ROLE_SYSTEM_PUSHBUTTON, "role numbers");
static_assert(static_cast<int>(AccessibleRole::PageTabList) == ROLE_SYSTEM_PAGETABLIST, "role numbers");
static_assert(kStateFocusable == STATE_SYSTEM_FOCUSABLE && kStateHasPopup == STATE_SYSTEM_HASPOPUP, "state bits");
static_assert(kEventValueChange == EVENT_OBJECT_VALUECHANGE && kEventDialogStart == EVENT_SYSTEM_DIALOGSTART,
              "event numbers");

namespace {

// Wraps one text as a caller-owned BSTR. A null out pointer gives E_INVALIDARG. An empty text
// leaves *out null and returns S_FALSE. A failed allocation gives E_OUTOFMEMORY.
HRESULT textResult(const std::wstring& text, BSTR* out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (text.empty()) return S_FALSE;
    *out = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// Writes a plain long (a child id, a role or a set of state bits) into a VARIANT as VT_I4.
void setId(VARIANT* out, long id) {
    ::VariantInit(out);
    out->vt = VT_I4;
    out->lVal = id;
}

}  // namespace

// Builds the snapshot the tree functions read; keyboard gates every Focused state bit they report.
AccessibleWindow AccessibleLink::window() const {
    AccessibleWindow window;
    window.manager = manager;
    window.dialog = dialog;
    window.enabled = ::IsWindowEnabled(hwnd) != FALSE;
    // The keyboard is with the window itself or with the native edit box of a control in it.
    const HWND keyboard = ::GetFocus();
    window.keyboard = keyboard && (keyboard == hwnd || ::IsChild(hwnd, keyboard));
    // The length gets one extra slot for the terminator, then the string is cut back to the count
    // GetWindowTextW actually copied. The title's whitespace is then collapsed by
    // plainAccessibleText.
    const int length = ::GetWindowTextLengthW(hwnd);
    if (length > 0) {
        std::wstring title(static_cast<size_t>(length) + 1, L'\0');
        title.resize(static_cast<size_t>(::GetWindowTextW(hwnd, title.data(), length + 1)));
        window.title = plainAccessibleText(title, false);
    }
    return window;
}

AccessibleObject* AccessibleObject::create(std::shared_ptr<AccessibleLink> link, long id) {
    return new AccessibleObject(std::move(link), id);
}

// IUnknown, IDispatch and IAccessible all map to the IAccessible base, so the three IIDs yield the
// same pointer; IEnumVARIANT yields the other base.
HRESULT AccessibleObject::QueryInterface(REFIID riid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
        *out = static_cast<IAccessible*>(this);
    } else if (riid == IID_IEnumVARIANT) {
        *out = static_cast<IEnumVARIANT*>(this);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG AccessibleObject::AddRef() { return static_cast<ULONG>(::InterlockedIncrement(&m_refs)); }

// Deletes the object when the last reference goes, which also drops its share of the link.
ULONG AccessibleObject::Release() {
    const LONG left = ::InterlockedDecrement(&m_refs);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

// No type information is offered, so readers must use the IAccessible vtable rather than Invoke.
HRESULT AccessibleObject::GetTypeInfoCount(UINT* count) {
    if (!count) return E_INVALIDARG;
    *count = 0;
    return S_OK;
}
HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
}

// Every call passes through here, so a closed window or a removed control surfaces as
// CO_E_OBJNOTCONNECTED before anything else is read. Any VT_I4 id of the window is accepted, not
// only this node's children. An id that no longer decodes to a node gives E_INVALIDARG.
HRESULT AccessibleObject::resolve(const VARIANT& child, AccessibleWindow& window, AccessibleNode& node) const {
    if (!m_link->connected()) return CO_E_OBJNOTCONNECTED;
    window = m_link->window();
    std::optional<AccessibleNode> self = findAccessible(window, m_id);
    if (!self) return CO_E_OBJNOTCONNECTED;  // the control has gone
    if (child.vt == VT_EMPTY || (child.vt == VT_I4 && child.lVal == CHILDID_SELF)) {
        node = *self;
        return S_OK;
    }
    if (child.vt != VT_I4) return E_INVALIDARG;
    std::optional<AccessibleNode> other = findAccessible(window, child.lVal);
    if (!other) return E_INVALIDARG;
    node = *other;
    return S_OK;
}

// info keeps its old contents when resolution fails.
HRESULT AccessibleObject::describe(const VARIANT& child, AccessibleInfo& info) const {
    AccessibleWindow window;
    AccessibleNode node;
    const HRESULT hr = resolve(child, window, node);
    if (SUCCEEDED(hr)) info = describeAccessible(window, node);
    return hr;
}

// Nulls the out pointer before resolving, so a failed call leaves it null. field selects which
// text of AccessibleInfo is returned, so the name, value, description, shortcut and default action
// getters all share this one path.
HRESULT AccessibleObject::describeText(const VARIANT& child, std::wstring AccessibleInfo::*field, BSTR* out) const {
    if (out) *out = nullptr;
    AccessibleInfo info;
    if (HRESULT hr = describe(child, info); FAILED(hr)) return hr;
    return textResult(info.*field, out);
}

// A node that is this object's own comes back as CHILDID_SELF. Any other node becomes a new object
// with one reference, and that reference passes to the caller through the VARIANT.
void AccessibleObject::toVariant(const AccessibleNode& node, VARIANT* out) const {
    const long id = accessibleId(node);
    if (id == m_id) {
        setId(out, CHILDID_SELF);
        return;
    }
    ::VariantInit(out);
    out->vt = VT_DISPATCH;
    out->pdispVal = static_cast<IAccessible*>(create(m_link, id));
}

// The parent is always an object, never a child id. The client node's parent is the system's own
// window object. Any other node's parent is a fresh object for its nearest exposed ancestor, which
// may be the client node (id 0).
HRESULT AccessibleObject::get_accParent(IDispatch** parent) {
    if (!parent) return E_INVALIDARG;
    *parent = nullptr;
    AccessibleWindow window;
    AccessibleNode node;
    const VARIANT self = {};
    if (HRESULT hr = resolve(self, window, node); FAILED(hr)) return hr;
    if (node.isWindow()) {
        // Above the client area: the system's object of the window itself.
        return ::AccessibleObjectFromWindow(m_link->hwnd, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                            reinterpret_cast<void**>(parent));
    }
    *parent = static_cast<IAccessible*>(create(m_link, accessibleId(accessibleParent(window, node))));
    return S_OK;
}

HRESULT AccessibleObject::get_accChildCount(long* count) {
    if (!count) return E_INVALIDARG;
    *count = 0;
    AccessibleWindow window;
    AccessibleNode node;
    const VARIANT self = {};
    if (HRESULT hr = resolve(self, window, node); FAILED(hr)) return hr;
    *count = static_cast<long>(accessibleChildren(window, node).size());
    return S_OK;
}

// Any id the window knows resolves here, and the answer is always a full object, even for the node
// this object already stands for.
HRESULT AccessibleObject::get_accChild(VARIANT child, IDispatch** out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    AccessibleWindow window;
    AccessibleNode node;
    if (HRESULT hr = resolve(child, window, node); FAILED(hr)) return hr;
    *out = static_cast<IAccessible*>(create(m_link, accessibleId(node)));
    return S_OK;
}

HRESULT AccessibleObject::get_accName(VARIANT child, BSTR* name) {
    return describeText(child, &AccessibleInfo::name, name);
}

HRESULT AccessibleObject::get_accValue(VARIANT child, BSTR* value) {
    return describeText(child, &AccessibleInfo::value, value);
}

HRESULT AccessibleObject::get_accDescription(VARIANT child, BSTR* description) {
    return describeText(child, &AccessibleInfo::description, description);
}

HRESULT AccessibleObject::get_accRole(VARIANT child, VARIANT* role) {
    if (!role) return E_INVALIDARG;
    ::VariantInit(role);
    AccessibleInfo info;
    if (HRESULT hr = describe(child, info); FAILED(hr)) return hr;
    setId(role, static_cast<long>(info.role));
    return S_OK;
}

HRESULT AccessibleObject::get_accState(VARIANT child, VARIANT* state) {
    if (!state) return E_INVALIDARG;
    ::VariantInit(state);
    AccessibleInfo info;
    if (HRESULT hr = describe(child, info); FAILED(hr)) return hr;
    setId(state, static_cast<long>(info.state));
    return S_OK;
}

// Help is never provided. The node is still resolved so that a dead object answers
// CO_E_OBJNOTCONNECTED rather than S_FALSE.
HRESULT AccessibleObject::get_accHelp(VARIANT child, BSTR* help) {
    AccessibleWindow window;
    AccessibleNode node;
    if (HRESULT hr = resolve(child, window, node); FAILED(hr)) return hr;
    return textResult(L"", help);
}

// Help topics are not provided: both outs are cleared and S_FALSE is returned without looking at
// the link.
HRESULT AccessibleObject::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
    if (file) *file = nullptr;
    if (topic) *topic = 0;
    return S_FALSE;
}

HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return describeText(child, &AccessibleInfo::shortcut, shortcut);
}

// Returns S_FALSE with an empty VARIANT when the window does not hold the keyboard. When no
// control has focus, only the client node reports itself. Otherwise the focused control is
// returned wherever it sits in the window, not only when it lies under this node.
HRESULT AccessibleObject::get_accFocus(VARIANT* focus) {
    if (!focus) return E_INVALIDARG;
    ::VariantInit(focus);
    AccessibleWindow window;
    AccessibleNode node;
    const VARIANT self = {};
    if (HRESULT hr = resolve(self, window, node); FAILED(hr)) return hr;
    if (!window.keyboard) return S_FALSE;
    CControlUI* focused = window.manager->focus();
    if (!focused) {
        if (node.isWindow()) setId(focus, CHILDID_SELF);
        return node.isWindow() ? S_OK : S_FALSE;
    }
    toVariant(AccessibleNode{focused}, focus);
    return S_OK;
}

// Only the first child whose described state has kStateSelected is returned, so a reader sees at
// most one selection per node.
HRESULT AccessibleObject::get_accSelection(VARIANT* selection) {
    if (!selection) return E_INVALIDARG;
    ::VariantInit(selection);
    AccessibleWindow window;
    AccessibleNode node;
    const VARIANT self = {};
    if (HRESULT hr = resolve(self, window, node); FAILED(hr)) return hr;
    for (const AccessibleNode& child : accessibleChildren(window, node)) {
        if (describeAccessible(window, child).state & kStateSelected) {
            toVariant(child, selection);
            return S_OK;
        }
    }
    return S_FALSE;
}

HRESULT AccessibleObject::get_accDefaultAction(VARIANT child, BSTR* action) {
    return describeText(child, &AccessibleInfo::defaultAction, action);
}

// Flags other than take-focus and take-selection are rejected, after resolution. Each requested
// step runs even when an earlier one failed, because the call stands before && done. Any failed
// step turns the result into S_FALSE.
HRESULT AccessibleObject::accSelect(long flags, VARIANT child) {
    AccessibleWindow window;
    AccessibleNode node;
    if (HRESULT hr = resolve(child, window, node); FAILED(hr)) return hr;
    if (flags & ~(SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION)) return E_INVALIDARG;
    bool done = true;
    if (flags & SELFLAG_TAKEFOCUS) done = focusAccessible(window, node) && done;
    if (flags & SELFLAG_TAKESELECTION) {
        // Only a combo's items can be chosen; choosing one is what picking it from the box does.
        done = accessibleRole(*node.control) == AccessibleRole::ListItem && doAccessibleDefaultAction(window, node) &&
               done;
    }
    return done ? S_OK : S_FALSE;
}

// The client node uses the window's client rectangle; a control uses its layout position, also in
// client coordinates. Only the top-left corner is mapped to the screen, since width and height do
// not change. An empty location, such as an item of a closed combo, gives zeros and S_FALSE.
HRESULT AccessibleObject::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
    if (!left || !top || !width || !height) return E_INVALIDARG;
    *left = *top = *width = *height = 0;
    AccessibleWindow window;
    AccessibleNode node;
    if (HRESULT hr = resolve(child, window, node); FAILED(hr)) return hr;
    RECT r;
    if (node.isWindow()) {
        ::GetClientRect(m_link->hwnd, &r);
    } else {
        const Rect place = describeAccessible(window, node).location;
        if (place.empty()) return S_FALSE;
        r = RECT{place.left, place.top, place.right, place.bottom};
    }
    POINT corner = {r.left, r.top};
    ::ClientToScreen(m_link->hwnd, &corner);
    *left = corner.x;
    *top = corner.y;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
}

// The eight NAVDIR values map one to one onto AccessibleDirection. Any other direction is
// E_INVALIDARG, and a direction with nothing that way is S_FALSE.
HRESULT AccessibleObject::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (!end) return E_INVALIDARG;
    ::VariantInit(end);
    AccessibleWindow window;
    AccessibleNode node;
    if (HRESULT hr = resolve(start, window, node); FAILED(hr)) return hr;
    AccessibleDirection way;
    switch (direction) {
        case NAVDIR_UP: way = AccessibleDirection::Up; break;
        case NAVDIR_DOWN: way = AccessibleDirection::Down; break;
        case NAVDIR_LEFT: way = AccessibleDirection::Left; break;
        case NAVDIR_RIGHT: way = AccessibleDirection::Right; break;
        case NAVDIR_NEXT: way = AccessibleDirection::Next; break;
        case NAVDIR_PREVIOUS: way = AccessibleDirection::Previous; break;
        case NAVDIR_FIRSTCHILD: way = AccessibleDirection::FirstChild; break;
        case NAVDIR_LASTCHILD: way = AccessibleDirection::LastChild; break;
        default: return E_INVALIDARG;
    }
    std::optional<AccessibleNode> found = navigateAccessible(window, node, way);
    if (!found) return S_FALSE;
    toVariant(*found, end);
    return S_OK;
}

// The reader passes screen coordinates but the tree works in client coordinates, so the point is
// converted before the search.
HRESULT AccessibleObject::accHitTest(long x, long y, VARIANT* child) {
    if (!child) return E_INVALIDARG;
    ::VariantInit(child);
    AccessibleWindow window;
    AccessibleNode node;
    const VARIANT self = {};
    if (HRESULT hr = resolve(self, window, node); FAILED(hr)) return hr;
    POINT at = {x, y};
    ::ScreenToClient(m_link->hwnd, &at);
    std::optional<AccessibleNode> found = accessibleAt(window, at.x, at.y);
    if (!found) return S_FALSE;
    // Only this node or what lies within it.
    for (AccessibleNode up = *found;; up = accessibleParent(window, up)) {
        if (up == node) {
            toVariant(*found, child);
            return S_OK;
        }
        // accessibleParent returns the window node for itself, so the climb ends there. The
        // comparison with node comes first, so the client object still claims a hit that climbed
        // all the way to the window.
        if (up.isWindow()) return S_FALSE;
    }
}

HRESULT AccessibleObject::accDoDefaultAction(VARIANT child) {
    AccessibleWindow window;
    AccessibleNode node;
    if (HRESULT hr = resolve(child, window, node); FAILED(hr)) return hr;
    // The action may close the window: keep this object and its link alive through it.
    AddRef();
    std::shared_ptr<AccessibleLink> link = m_link;
    const bool done = doAccessibleDefaultAction(window, node);
    // Release may delete this object, so nothing after it touches a member; the result comes from
    // the local done.
    Release();
    return done ? S_OK : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleObject::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT AccessibleObject::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }

// Every slot is initialised first, so unfilled entries stay VT_EMPTY. The children list is rebuilt
// on each call and m_cursor indexes into it, so a tree change between calls shifts what comes
// next. Each item is a new object owned by the caller, and fetching fewer than count gives
// S_FALSE.
HRESULT AccessibleObject::Next(ULONG count, VARIANT* items, ULONG* fetched) {
    if (fetched) *fetched = 0;
    if (!items) return E_INVALIDARG;
    for (ULONG i = 0; i < count; ++i) ::VariantInit(&items[i]);
    AccessibleWindow window;
    AccessibleNode node;
    const VARIANT self = {};
    if (HRESULT hr = resolve(self, window, node); FAILED(hr)) return hr;
    const std::vector<AccessibleNode> children = accessibleChildren(window, node);
    ULONG done = 0;
    while (done < count && m_cursor < children.size()) {
        items[done].vt = VT_DISPATCH;
        items[done].pdispVal = static_cast<IAccessible*>(create(m_link, accessibleId(children[m_cursor])));
        ++done;
        ++m_cursor;
    }
    if (fetched) *fetched = done;
    return done == count ? S_OK : S_FALSE;
}

// Moves the cursor by count against the current number of children. Passing the end clamps the
// cursor to that number and returns S_FALSE.
HRESULT AccessibleObject::Skip(ULONG count) {
    AccessibleWindow window;
    AccessibleNode node;
    const VARIANT self = {};
    if (HRESULT hr = resolve(self, window, node); FAILED(hr)) return hr;
    const size_t total = accessibleChildren(window, node).size();
    m_cursor += count;
    if (m_cursor <= total) return S_OK;
    m_cursor = static_cast<ULONG>(total);
    return S_FALSE;
}

HRESULT AccessibleObject::Reset() {
    m_cursor = 0;
    return S_OK;
}

// The copy shares the link and node and starts at the same cursor, then moves independently of
// this one.
HRESULT AccessibleObject::Clone(IEnumVARIANT** out) {
    if (!out) return E_INVALIDARG;
    AccessibleObject* copy = create(m_link, m_id);
    copy->m_cursor = m_cursor;
    *out = static_cast<IEnumVARIANT*>(copy);
    return S_OK;
}

}  // namespace SkinKit
