// accessible-tree --class NAME [--out FILE] [--wait MS] COMMAND...
// Reads a window of another process the way a screen reader does: through
// AccessibleObjectFromWindow and the IAccessible it gets back. The window is the first visible
// top-level window of class NAME (waiting up to --wait ms for it). Commands run in order:
//   --dump                 the client area's tree, one node a line, indented by depth:
//                          ROLE "NAME" value="V" desc="D" action="A" state=a,b at=L,T,W,H id=N
//   --do ROLE:NAME         the default action of the first node with that role and name
//   --focus ROLE:NAME      gives that node the keyboard focus
//   --listen MS            writes the window's events for MS ms ("event KIND ROLE "NAME" value="V"
//                          id=N"); the events are watched from the start, so those of earlier
//                          commands show here
//   --gone MS              waits up to MS ms for the window to go ("gone" or "still there")
// Writes "ready" once it found the window and "end" last. Exit code: 0, 2 for bad arguments,
// 3 when no window was found, 4 when the window gave no IAccessible.
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Stays stdout unless --out opens a file; the file is closed at the end of wmain.
FILE* g_out = stdout;

void writeLine(const std::wstring& line) {
    std::fwprintf(g_out, L"%ls\n", line.c_str());
    // Flushing after each line lets a process reading the output see each line as soon as it is
    // written.
    std::fflush(g_out);
}

// Roles not in the switch print as "role" followed by their number, so every node still gets a
// role word; findNode matches roles against this same text.
std::wstring roleName(long role) {
    switch (role) {
        case ROLE_SYSTEM_TITLEBAR: return L"titlebar";
        case ROLE_SYSTEM_SCROLLBAR: return L"scrollbar";
        case ROLE_SYSTEM_WINDOW: return L"window";
        case ROLE_SYSTEM_CLIENT: return L"client";
        case ROLE_SYSTEM_DIALOG: return L"dialog";
        case ROLE_SYSTEM_GROUPING: return L"grouping";
        case ROLE_SYSTEM_LINK: return L"link";
        case ROLE_SYSTEM_LISTITEM: return L"listitem";
        case ROLE_SYSTEM_PROPERTYPAGE: return L"propertypage";
        case ROLE_SYSTEM_GRAPHIC: return L"graphic";
        case ROLE_SYSTEM_STATICTEXT: return L"statictext";
        case ROLE_SYSTEM_TEXT: return L"text";
        case ROLE_SYSTEM_PUSHBUTTON: return L"pushbutton";
        case ROLE_SYSTEM_CHECKBUTTON: return L"checkbutton";
        case ROLE_SYSTEM_RADIOBUTTON: return L"radiobutton";
        case ROLE_SYSTEM_COMBOBOX: return L"combobox";
        case ROLE_SYSTEM_PROGRESSBAR: return L"progressbar";
        case ROLE_SYSTEM_SLIDER: return L"slider";
        case ROLE_SYSTEM_PAGETABLIST: return L"pagetablist";
        default: return L"role" + std::to_wstring(role);
    }
}

// Joins the names of the set bits with commas, in table order. Bits not in the table are dropped,
// so a state of zero gives an empty string and the line reads "state= at=...".
std::wstring stateNames(long state) {
    static const std::pair<long, const wchar_t*> names[] = {
        {STATE_SYSTEM_UNAVAILABLE, L"unavailable"}, {STATE_SYSTEM_SELECTED, L"selected"},
        {STATE_SYSTEM_FOCUSED, L"focused"},         {STATE_SYSTEM_PRESSED, L"pressed"},
        {STATE_SYSTEM_CHECKED, L"checked"},         {STATE_SYSTEM_READONLY, L"readonly"},
        {STATE_SYSTEM_HOTTRACKED, L"hottracked"},   {STATE_SYSTEM_DEFAULT, L"default"},
        {STATE_SYSTEM_EXPANDED, L"expanded"},       {STATE_SYSTEM_COLLAPSED, L"collapsed"},
        {STATE_SYSTEM_INVISIBLE, L"invisible"},     {STATE_SYSTEM_OFFSCREEN, L"offscreen"},
        {STATE_SYSTEM_FOCUSABLE, L"focusable"},     {STATE_SYSTEM_SELECTABLE, L"selectable"},
        {STATE_SYSTEM_LINKED, L"linked"},           {STATE_SYSTEM_PROTECTED, L"protected"},
        {STATE_SYSTEM_HASPOPUP, L"haspopup"},
    };
    std::wstring out;
    for (const auto& [bit, name] : names) {
        if (!(state & bit)) continue;
        if (!out.empty()) out += L',';
        out += name;
    }
    return out;
}

// A VT_I4 VARIANT that addresses the object itself; callers overwrite lVal with a child id to
// address a simple element through its parent.
VARIANT self() {
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = CHILDID_SELF;
    return v;
}

// A text property, read by getter (an IAccessible get_acc... call filling the BSTR).
template <typename Getter>
std::wstring readText(Getter getter) {
    BSTR text = nullptr;
    const HRESULT hr = getter(&text);
    // A failed call or a null BSTR gives an empty string. The length comes from SysStringLen, so
    // embedded nulls are kept. SysFreeString does nothing on null, so it needs no check.
    std::wstring out = SUCCEEDED(hr) && text ? std::wstring(text, ::SysStringLen(text)) : std::wstring();
    ::SysFreeString(text);
    return out;
}

// What a reader learns of one object (its own node).
struct Node {
    long role = 0;
    long state = 0;
    std::wstring name, value, description, action;
    long left = 0, top = 0, width = 0, height = 0;
};

// Each property that fails keeps its default: empty text, role and state 0, location 0. Role and
// state are taken only when they come back as VT_I4, and VariantClear empties v before its reuse.
// The result of accLocation is not checked.
Node read(IAccessible* acc, VARIANT child) {
    Node n;
    n.name = readText([&](BSTR* text) { return acc->get_accName(child, text); });
    n.value = readText([&](BSTR* text) { return acc->get_accValue(child, text); });
    n.description = readText([&](BSTR* text) { return acc->get_accDescription(child, text); });
    n.action = readText([&](BSTR* text) { return acc->get_accDefaultAction(child, text); });
    VARIANT v;
    ::VariantInit(&v);
    if (SUCCEEDED(acc->get_accRole(child, &v)) && v.vt == VT_I4) n.role = v.lVal;
    ::VariantClear(&v);
    if (SUCCEEDED(acc->get_accState(child, &v)) && v.vt == VT_I4) n.state = v.lVal;
    ::VariantClear(&v);
    acc->accLocation(&n.left, &n.top, &n.width, &n.height, child);
    return n;
}

std::wstring describe(const Node& n) {
    // The name is always printed in quotes, even when empty; value, description and action appear
    // only when non-empty.
    std::wstring line = roleName(n.role) + L" \"" + n.name + L"\"";
    if (!n.value.empty()) line += L" value=\"" + n.value + L"\"";
    if (!n.description.empty()) line += L" desc=\"" + n.description + L"\"";
    if (!n.action.empty()) line += L" action=\"" + n.action + L"\"";
    line += L" state=" + stateNames(n.state);
    line += L" at=" + std::to_wstring(n.left) + L"," + std::to_wstring(n.top) + L"," + std::to_wstring(n.width) + L"," +
            std::to_wstring(n.height);
    return line;
}

// The children as objects (a simple element comes back as an id of its parent: then the
// parent answers for it).
struct Child {
    // Holds one reference that whoever receives the Child must Release.
    IAccessible* object = nullptr;  // owned
    long id = CHILDID_SELF;
};

// Asks for get_accChildCount entries but uses only the got entries AccessibleChildren filled. A
// dispatch item is queried for IAccessible; a VT_I4 item becomes the parent itself, with an added
// reference and the child id. Items of other types, or whose query fails, are skipped.
std::vector<Child> childrenOf(IAccessible* acc) {
    std::vector<Child> out;
    long count = 0;
    if (FAILED(acc->get_accChildCount(&count)) || count <= 0) return out;
    std::vector<VARIANT> items(static_cast<size_t>(count));
    long got = 0;
    if (FAILED(::AccessibleChildren(acc, 0, count, items.data(), &got))) return out;
    for (long i = 0; i < got; ++i) {
        VARIANT& item = items[static_cast<size_t>(i)];
        Child c;
        if (item.vt == VT_DISPATCH && item.pdispVal) {
            item.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&c.object));
        } else if (item.vt == VT_I4) {
            acc->AddRef();
            c.object = acc;
            c.id = item.lVal;
        }
        ::VariantClear(&item);
        if (c.object) out.push_back(c);
    }
    return out;
}

// Visits every node, depth first; stop by returning true.
bool walk(IAccessible* acc, long id, int depth, const std::function<bool(IAccessible*, long, int)>& visit) {
    // Visits the node before its children. A simple element has no object of its own, so it has no
    // children to walk.
    if (visit(acc, id, depth)) return true;
    if (id != CHILDID_SELF) return false;
    for (Child& child : childrenOf(acc)) {
        const bool stop = walk(child.object, child.id, depth + 1, visit);
        // Each child object is released after its subtree is walked; the visitor must AddRef
        // anything it keeps.
        child.object->Release();
        if (stop) return true;
    }
    return false;
}

// Set in wmain before the hook is installed; onEvent uses g_process to keep only the target
// window's process.
HWND g_window = nullptr;
DWORD g_process = 0;

// An out-of-context hook: the system calls this on this thread only while it pumps messages, which
// is why --listen and --gone run pump.
void CALLBACK onEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
    if (!hwnd) return;
    DWORD process = 0;
    ::GetWindowThreadProcessId(hwnd, &process);
    if (process != g_process) return;
    const wchar_t* kind = nullptr;
    switch (event) {
        case EVENT_SYSTEM_DIALOGSTART: kind = L"dialogstart"; break;
        case EVENT_OBJECT_FOCUS: kind = L"focus"; break;
        case EVENT_OBJECT_STATECHANGE: kind = L"statechange"; break;
        case EVENT_OBJECT_VALUECHANGE: kind = L"valuechange"; break;
        case EVENT_OBJECT_NAMECHANGE: kind = L"namechange"; break;
        case EVENT_OBJECT_SHOW: kind = L"show"; break;
        case EVENT_OBJECT_HIDE: kind = L"hide"; break;
        default: return;
    }
    // Only events for the client object pass, except dialogstart, which passes for any object and
    // then reads the client area of the window it names.
    if (object != OBJID_CLIENT && event != EVENT_SYSTEM_DIALOGSTART) return;
    IAccessible* acc = nullptr;
    VARIANT at;
    ::VariantInit(&at);
    std::wstring line = std::wstring(L"event ") + kind;
    if (event == EVENT_SYSTEM_DIALOGSTART) {
        // A box opened: what its client area says about itself.
        if (SUCCEEDED(::AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                   reinterpret_cast<void**>(&acc)))) {
            line += L" " + describe(read(acc, self()));
            acc->Release();
        }
    } else if (SUCCEEDED(::AccessibleObjectFromEvent(hwnd, static_cast<DWORD>(object), static_cast<DWORD>(child), &acc,
                                                     &at))) {
        line += L" " + describe(read(acc, at)) + L" id=" + std::to_wstring(child);
        acc->Release();
    } else {
        // When the object cannot be read, the child id is still written so the event is not lost.
        line += L" id=" + std::to_wstring(child) + L" unreadable";
    }
    ::VariantClear(&at);
    writeLine(line);
}

struct FindWindow {
    std::wstring className;
    HWND found = nullptr;
};

BOOL CALLBACK findVisible(HWND hwnd, LPARAM data) {
    auto* find = reinterpret_cast<FindWindow*>(data);
    wchar_t name[256] = {};
    ::GetClassNameW(hwnd, name, 256);
    // The class argument may hold several names joined by "|", for example "A|B" matching either.
    // The bars on both sides make only whole names match, so "Box" does not match inside
    // "DialogBox".
    const std::wstring wanted = L"|" + find->className + L"|";
    if (wanted.find(L"|" + std::wstring(name) + L"|") == std::wstring::npos || !::IsWindowVisible(hwnd)) return TRUE;
    find->found = hwnd;
    // Returning FALSE stops EnumWindows at the first visible match.
    return FALSE;
}

HWND findWindow(const std::wstring& className, DWORD waitMs) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        FindWindow find{className};
        ::EnumWindows(findVisible, reinterpret_cast<LPARAM>(&find));
        // It looks at least once, even with a wait of 0. Unsigned subtraction keeps the elapsed
        // time right when the tick count wraps.
        if (find.found || ::GetTickCount() - start > waitMs) return find.found;
        ::Sleep(50);
    }
}

// Waits for input or the time left, then dispatches everything queued so hook callbacks run. It
// returns once ms have passed; with 0 it returns at once.
void pump(DWORD ms) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        const DWORD gone = ::GetTickCount() - start;
        if (gone >= ms) return;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, ms - gone, QS_ALLINPUT);
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

// "ROLE:NAME" → the first matching node (object and id, the object owned by the caller).
bool findNode(IAccessible* root, const std::wstring& spec, Child& found) {
    const size_t colon = spec.find(L':');
    // Without a colon the whole spec is the name and any role matches; "pushbutton:OK" needs both.
    // Names match exactly and case-sensitively.
    const std::wstring role = colon == std::wstring::npos ? L"" : spec.substr(0, colon);
    const std::wstring name = colon == std::wstring::npos ? spec : spec.substr(colon + 1);
    return walk(root, CHILDID_SELF, 0, [&](IAccessible* acc, long id, int) {
        VARIANT child = self();
        child.lVal = id;
        const Node n = read(acc, child);
        if (n.name != name || (!role.empty() && roleName(n.role) != role)) return false;
        // walk releases child objects after visiting them, so this extra reference is the one the
        // caller owns.
        acc->AddRef();
        found.object = acc;
        found.id = id;
        return true;
    });
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring className, outPath;
    DWORD waitMs = 10000;
    std::vector<std::pair<std::wstring, std::wstring>> commands;
    // Options are parsed before any output. An unknown option, or a known one without its value,
    // exits with 2. A repeated --class, --out or --wait overrides the earlier one.
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == L"--class" && hasValue) className = argv[++i];
        else if (arg == L"--out" && hasValue) outPath = argv[++i];
        else if (arg == L"--wait" && hasValue) waitMs = static_cast<DWORD>(std::wcstoul(argv[++i], nullptr, 10));
        else if (arg == L"--dump") commands.emplace_back(arg, L"");
        else if ((arg == L"--do" || arg == L"--focus" || arg == L"--listen" || arg == L"--gone") && hasValue)
            commands.emplace_back(arg, argv[++i]);
        else return 2;
    }
    if (className.empty()) return 2;
    if (!outPath.empty()) {
        // The ccs flag makes fwprintf write the wide text as UTF-8.
        g_out = _wfopen(outPath.c_str(), L"w, ccs=UTF-8");
        if (!g_out) return 2;
    }
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    g_window = findWindow(className, waitMs);
    if (!g_window) {
        writeLine(L"no window");
        return 3;
    }
    ::GetWindowThreadProcessId(g_window, &g_process);
    // Installed before any command runs, so --listen also reports events caused by earlier
    // commands. If it fails, hook is null, no events arrive, and the commands still run.
    HWINEVENTHOOK hook = ::SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, onEvent, 0, 0,
                                           WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    IAccessible* root = nullptr;
    if (FAILED(::AccessibleObjectFromWindow(g_window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                            reinterpret_cast<void**>(&root))) ||
        !root) {
        writeLine(L"no accessible object");
        return 4;
    }
    writeLine(L"ready");
    // Commands run in the order given.
    for (const auto& [command, value] : commands) {
        if (command == L"--dump") {
            walk(root, CHILDID_SELF, 0, [](IAccessible* acc, long id, int depth) {
                VARIANT child = self();
                child.lVal = id;
                writeLine(std::wstring(static_cast<size_t>(depth) * 2, L' ') + describe(read(acc, child)));
                return false;
            });
        } else if (command == L"--do" || command == L"--focus") {
            Child node;
            if (!findNode(root, value, node)) {
                writeLine(L"not found " + value);
                continue;
            }
            VARIANT child = self();
            child.lVal = node.id;
            const HRESULT hr = command == L"--do" ? node.object->accDoDefaultAction(child)
                                                  : node.object->accSelect(SELFLAG_TAKEFOCUS, child);
            node.object->Release();
            wchar_t code[16];
            // The HRESULT is printed as eight hex digits; for example, S_OK prints as 00000000.
            std::swprintf(code, 16, L"%08lx", static_cast<unsigned long>(hr));
            writeLine((command == L"--do" ? L"did " : L"focused ") + value + L" " + code);
        } else if (command == L"--listen") {
            pump(static_cast<DWORD>(std::wcstoul(value.c_str(), nullptr, 10)));
        } else if (command == L"--gone") {
            const DWORD limit = static_cast<DWORD>(std::wcstoul(value.c_str(), nullptr, 10));
            const DWORD start = ::GetTickCount();
            while (::IsWindow(g_window) && ::GetTickCount() - start < limit) pump(50);
            writeLine(::IsWindow(g_window) ? L"still there" : L"gone");
        }
    }
    root->Release();
    if (hook) ::UnhookWinEvent(hook);
    writeLine(L"end");
    ::CoUninitialize();
    if (g_out != stdout) std::fclose(g_out);
    return 0;
}
