// skin-window-probe --skin FOLDER --layout NAME --log FILE
//                   [--box notice|slow|noicon|leave] [--boxtext KEY] [--lang en_US] [--combo NAME]
//                   [--at X,Y]
// Shows one window built from the layout (and, with --box, a message box or the leave box
// over it, texts in the given language, the box's text that of KEY) and writes "type sender wParam lParam" for every
// notification, "close RESULT" on WM_CLOSE and "ready" after the first paint; a combo's
// "itemselect" adds "chosen NAME USERDATA". --combo shows that combo, filled with a few
// languages when the layout gives it no items; --at places the window's top-left on the screen.
// It also writes the boxes of every link once painted ("linkbox NAME INDEX LEFT TOP RIGHT
// BOTTOM"), what a clicked link points at ("linkcontent TEXT"), the text of a tool tip while
// one is shown ("tooltip TEXT", "tooltip-hidden") and whether the cursor is the hand
// ("cursor hand", "cursor other").
// --textfile FILE --textedit NAME sets the UTF-8 text of FILE into that control. Before "ready"
// it writes "bar OWNER v|h RANGE" for every visible scroll bar; each "scroll" adds "scrolled
// OWNER POSITION FIRSTLINE" (the first visible line of a text view, else -1); closing adds
// "clipboard TEXT" (the clipboard's text, line breaks as \n).
// --show NAME,NAME... makes hidden controls visible. --box-delay MS opens the box that much later. --page TAB:INDEX selects a page of a tab layout; --progress BAR:LABEL then moves that
// progress bar by 10 every 500 ms up to its end and shows "NN%" in the label, as a download
// would. The window's controls are readable by assistive technology (accessible-tree).
// Exit code: the close result.
#include "skinkit/controls/CComboUI.h"
#include "skinkit/controls/CContainerUI.h"
#include "skinkit/controls/CControlUI.h"
#include "skinkit/controls/CLabelUI.h"
#include "skinkit/controls/CProgressUI.h"
#include "skinkit/controls/CTabLayoutUI.h"
#include "skinkit/controls/CRichEditUI.h"
#include "skinkit/controls/CScrollBarUI.h"
#include "skinkit/resource/SkinFiles.h"
#include "skinkit/resource/SkinResources.h"
#include "skinkit/window/WindowImplBase.h"
#include "model/LanguageTable.h"
#include "skinkit/core/TextResolver.h"
#include "ui/DownloaderBox.h"
#include "ui/msg/MessageBox.h"
#include "utility/text/Utf.h"

#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace {

FILE* g_log = nullptr;
int g_exitCode = 0;

void logLine(const std::wstring& line) {
    if (!g_log) return;
    std::fwprintf(g_log, L"%ls\n", line.c_str());
    std::fflush(g_log);
}

void logLinks(SkinKit::CControlUI* control) {
    if (auto* label = dynamic_cast<SkinKit::CLabelUI*>(control)) {
        for (const SkinKit::LinkBox& link : label->links()) {
            const SkinKit::Rect& r = link.rect;
            logLine(L"linkbox " + label->name() + L" " + std::to_wstring(link.index) + L" " + std::to_wstring(r.left) +
                    L" " + std::to_wstring(r.top) + L" " + std::to_wstring(r.right) + L" " + std::to_wstring(r.bottom));
        }
    }
    if (auto* container = dynamic_cast<SkinKit::CContainerUI*>(control)) {
        for (int i = 0; i < container->count(); ++i) logLinks(container->itemAt(i));
    }
}

// Watches the cursor and this thread's tool tip windows as a user sees them.
std::wstring g_shownTip;
BOOL CALLBACK findShownTip(HWND hwnd, LPARAM found) {
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 64);
    if (std::wstring(name) != TOOLTIPS_CLASSW || !::IsWindowVisible(hwnd)) return TRUE;
    wchar_t text[1024] = {};
    TOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.lpszText = text;
    if (::SendMessageW(hwnd, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool))) {
        *reinterpret_cast<std::wstring*>(found) = text;
    }
    return FALSE;
}
HCURSOR g_cursor = nullptr;
void CALLBACK watchTips(HWND, UINT, UINT_PTR, DWORD) {
    CURSORINFO cursor = {sizeof cursor};
    if (::GetCursorInfo(&cursor) && cursor.hCursor != g_cursor) {
        g_cursor = cursor.hCursor;
        logLine(g_cursor == ::LoadCursorW(nullptr, IDC_HAND) ? L"cursor hand" : L"cursor other");
    }
    std::wstring shown;
    ::EnumThreadWindows(::GetCurrentThreadId(), findShownTip, reinterpret_cast<LPARAM>(&shown));
    if (shown == g_shownTip) return;
    g_shownTip = shown;
    logLine(shown.empty() ? L"tooltip-hidden" : L"tooltip " + shown);
}

class ProbeWindow : public SkinKit::WindowImplBase {
public:
    explicit ProbeWindow(std::wstring layout) : m_layout(std::move(layout)) {}
    const wchar_t* windowClassName() const override { return L"SkinWindowProbe"; }
    std::wstring skinFolder() override { return L""; }
    std::wstring skinFile() override { return m_layout; }

    void notify(SkinKit::NotifyMsg& msg) override {
        logLine(msg.type + L" " + (msg.sender ? msg.sender->name() : L"-") + L" " + std::to_wstring(msg.wParam) +
                L" " + std::to_wstring(msg.lParam));
        if (msg.type == L"windowinit") {
            logLinks(m_pm.root());
            logBars(m_pm.root());
            logLine(L"ready");
        }
        if (msg.type == L"link") {
            if (auto* label = dynamic_cast<SkinKit::CLabelUI*>(msg.sender)) {
                logLine(L"linkcontent " + label->linkContent(static_cast<int>(msg.wParam)));
            }
        }
        if (auto* bar = dynamic_cast<SkinKit::CScrollBarUI*>(msg.sender); bar && msg.type == L"scroll") {
            auto* view = dynamic_cast<SkinKit::CRichEditUI*>(bar->owner());
            logLine(L"scrolled " + (bar->owner() ? bar->owner()->name() : L"-") + L" " + std::to_wstring(bar->scrollPos()) +
                    L" " + std::to_wstring(view ? view->firstVisibleLine() : -1));
        }
        if (msg.type == L"killfocus" && msg.sender) logLine(L"text " + msg.sender->name() + L" " + msg.sender->text());
        if (auto* combo = dynamic_cast<SkinKit::CComboUI*>(msg.sender); combo && msg.type == L"itemselect") {
            logLine(L"chosen " + combo->name() + L" " + combo->itemUserData(static_cast<int>(msg.wParam)));
        }
        WindowImplBase::notify(msg);
    }
    LRESULT onClose(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) override {
        logClipboard();
        logLine(L"close " + std::to_wstring(wParam));
        g_exitCode = static_cast<int>(wParam);
        return WindowImplBase::onClose(message, wParam, lParam, handled);
    }
    LRESULT onDestroy(UINT, WPARAM, LPARAM, BOOL& handled) override {
        ::PostQuitMessage(0);
        handled = FALSE;
        return 0;
    }

private:
    static void logBars(SkinKit::CControlUI* control) {
        auto* container = dynamic_cast<SkinKit::CContainerUI*>(control);
        if (!container) return;
        for (SkinKit::CScrollBarUI* bar : {container->verticalScrollBar(), container->horizontalScrollBar()}) {
            if (bar && bar->isVisible()) {
                logLine(L"bar " + container->name() + (bar->isHorizontal() ? L" h " : L" v ") + std::to_wstring(bar->range()));
            }
        }
        for (int i = 0; i < container->count(); ++i) logBars(container->itemAt(i));
    }
    void logClipboard() {
        if (!::OpenClipboard(hwnd())) return;
        if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
            if (auto* text = static_cast<const wchar_t*>(::GlobalLock(data))) {
                std::wstring line = L"clipboard ";
                for (const wchar_t* c = text; *c; ++c) {
                    if (*c == L'\r') continue;
                    line += *c == L'\n' ? std::wstring(L"\\n") : std::wstring(1, *c);
                }
                ::GlobalUnlock(data);
                logLine(line);
            }
        }
        ::CloseClipboard();
    }

    std::wstring m_layout;
};

}  // namespace

// The box of --box, at start or --box-delay ms later.
std::wstring g_box;
std::string g_boxText;  // the language key of the box's text (--boxtext)
HWND g_owner = nullptr;
void openBox() {
    const std::wstring text = textOf(g_boxText.empty() ? "MsgBox_exit" : g_boxText.c_str());
    if (g_box == L"notice") {
        msg::showNoticeBox2(g_owner, msg::confirmButton({}), {textOf("No"), {}, false}, textOf("MSGBox_noice"), text);
    } else if (g_box == L"slow") {
        // The close button's choice during the download, as the main window shows it.
        msg::showNoticeBox2(g_owner, {textOf("download_close"), {}, false}, {textOf("downloadBybrowser"), {}, true},
                            textOf("MSGBox_noice"), textOf("download_slowtip"));
    } else if (g_box == L"noicon") {
        msg::showMessageBox(L"", textOf("MSGBox_noice"), text, g_owner, msg::confirmButton({}));
    } else if (g_box == L"leave") {
        showExitBox(g_owner, 40);
    }
}
void CALLBACK openBoxLater(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    openBox();
}

// The download the probe plays for --progress.
SkinKit::CProgressUI* g_bar = nullptr;
SkinKit::CControlUI* g_barLabel = nullptr;
void CALLBACK stepProgress(HWND, UINT, UINT_PTR, DWORD) {
    if (!g_bar || g_bar->value() >= g_bar->maxValue()) return;
    g_bar->setValue(std::min(g_bar->value() + 10, g_bar->maxValue()));
    g_bar->invalidate();
    if (g_barLabel) g_barLabel->setText(std::to_wstring(g_bar->value()) + L"%");
}

int wmain(int argc, wchar_t** argv) {
    std::map<std::wstring, std::wstring> options;
    for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    if (!options.count(L"--skin") || !options.count(L"--layout")) return 2;
    if (options.count(L"--log")) g_log = _wfopen(options[L"--log"].c_str(), L"w, ccs=UTF-8");
    // Readers in other processes reach the window's accessible objects through COM.
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    SkinKit::setInstance(::GetModuleHandleW(nullptr));
    SkinKit::setSkinFolder(options[L"--skin"]);

    ProbeWindow window(options[L"--layout"]);
    if (!window.create(nullptr, L"probe", WS_POPUP | WS_VISIBLE, 0, 100, 100, 0, 0)) return 3;
    if (options.count(L"--at")) {
        const SkinKit::Size at = SkinKit::parseSize(options[L"--at"]);
        ::SetWindowPos(window.hwnd(), nullptr, at.cx, at.cy, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    if (options.count(L"--lang")) {
        loadLanguageTable(L"multi_language.tsv", options[L"--lang"], [](const std::wstring& name, std::string& bytes) {
            std::vector<uint8_t> data = SkinKit::readSkinFile(name);
            bytes.assign(data.begin(), data.end());
            return !data.empty();
        });
        SkinKit::setTextResolver([](const std::wstring& key) { return findText(key).value_or(key); });
        SkinKit::setRightToLeftReading(SkinKit::isRightToLeftLanguage(options[L"--lang"]));
    }
    if (options.count(L"--combo")) {
        if (auto* combo = dynamic_cast<SkinKit::CComboUI*>(window.manager().findControl(options[L"--combo"]))) {
            if (combo->itemCount() == 0) {
                const wchar_t* languages[][2] = {{L"English", L"en_US"},     {L"Deutsch", L"de_DE"},
                                                 {L"Fran\u00e7ais", L"fr_FR"}, {L"\u65e5\u672c\u8a9e", L"ja_JP"},
                                                 {L"\u0627\u0644\u0639\u0631\u0628\u064a\u0629", L"ar_AE"},
                                                 {L"\u0e44\u0e17\u0e22", L"th_TH"},   {L"Portugu\u00eas", L"pt_BR"},
                                                 {L"\u0420\u0443\u0441\u0441\u043a\u0438\u0439", L"ru_RU"},
                                                 {L"\u7e41\u9ad4\u4e2d\u6587", L"zh_TW"}};
                for (const auto& language : languages) combo->addItem(language[0], language[1]);
                combo->selectItem(0, false);
            }
            combo->setVisible(true);
            window.manager().invalidate(SkinKit::Rect{0, 0, 0x7FFF, 0x7FFF});
        }
    }
    if (options.count(L"--textfile") && options.count(L"--textedit")) {
        if (FILE* file = _wfopen(options[L"--textfile"].c_str(), L"rb")) {
            std::string bytes;
            char chunk[4096];
            for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
            std::fclose(file);
            if (auto* control = window.manager().findControl(options[L"--textedit"])) control->setText(utility::fromUtf8(bytes));
        }
    }
    auto split = [](const std::wstring& value) {
        const size_t colon = value.find(L':');
        return std::make_pair(value.substr(0, colon), colon == std::wstring::npos ? L"" : value.substr(colon + 1));
    };
    if (options.count(L"--show")) {
        std::wstring names = options[L"--show"] + L",";
        for (size_t at = 0, comma; (comma = names.find(L',', at)) != std::wstring::npos; at = comma + 1) {
            if (auto* control = window.manager().findControl(names.substr(at, comma - at))) control->setVisible(true);
        }
        window.manager().invalidate(SkinKit::Rect{0, 0, 0x7FFF, 0x7FFF});
    }
    if (options.count(L"--page")) {
        const auto [tab, index] = split(options[L"--page"]);
        if (auto* tabs = dynamic_cast<SkinKit::CTabLayoutUI*>(window.manager().findControl(tab))) {
            tabs->selectItem(std::stoi(index));
        }
    }
    if (options.count(L"--progress")) {
        const auto [bar, label] = split(options[L"--progress"]);
        g_bar = dynamic_cast<SkinKit::CProgressUI*>(window.manager().findControl(bar));
        g_barLabel = window.manager().findControl(label);
        ::SetTimer(nullptr, 0, 500, stepProgress);
    }
    g_box = options.count(L"--box") ? options[L"--box"] : L"";
    if (options.count(L"--boxtext")) g_boxText = utility::toUtf8(options[L"--boxtext"]);
    g_owner = window.hwnd();
    if (options.count(L"--box-delay")) {
        ::SetTimer(nullptr, 0, static_cast<UINT>(std::stoi(options[L"--box-delay"])), openBoxLater);
    } else {
        openBox();
    }
    ::SetTimer(nullptr, 0, 100, watchTips);
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (SkinKit::ManagerWindow::translateMessage(&msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    logLine(L"exit " + std::to_wstring(g_exitCode));
    if (g_log) std::fclose(g_log);
    return g_exitCode;
}
