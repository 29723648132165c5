#include "ui/msg/MessageBox.h"

#include "model/LanguageTable.h"
#include "skinkit/controls/CContainerUI.h"
#include "skinkit/image/ImageDrawSpec.h"
#include "skinkit/theme/Theme.h"
#include "utility/log/Log.h"

#include <map>
#include <optional>
#include <set>

namespace msg {

namespace {

std::set<std::wstring>& openContents() {
    static std::set<std::wstring> contents;
    return contents;
}

std::map<HWND, int>& heldOwners() {
    static std::map<HWND, int> owners;
    return owners;
}

const wchar_t* const kBoxFace = L"微软雅黑";

}  // namespace

void holdOwner(HWND owner) {
    if (!owner) return;
    ++heldOwners()[owner];
    ::EnableWindow(owner, FALSE);
}

void releaseOwner(HWND owner) {
    if (!owner) return;
    auto it = heldOwners().find(owner);
    if (it != heldOwners().end() && --it->second > 0) return;  // another box still holds it
    if (it != heldOwners().end()) heldOwners().erase(it);
    ::EnableWindow(owner, TRUE);
}

bool isContentOpen(const std::wstring& content) { return openContents().count(content) != 0; }

CSelectionUI::CSelectionUI(const ButtonSpec& spec) : CSelectionUI(spec, false) {}

CSelectionUI::CSelectionUI(const ButtonSpec& spec, bool remoteLook) : m_spec(spec) {
    setText(spec.text);
    setAttribute(L"height", L"30");
    setAttribute(L"valign", L"vcenter");
    setAttribute(L"textpadding", L"20,0,20,0");
    setAttribute(L"padding", L"10,0,10,0");
    setAttribute(L"showcursor", L"true");
    setAttribute(L"minwidthex", L"100");
    setAttribute(L"font", L"1");
    setAttribute(L"minwidth", L"90");
    setAttribute(L"showhtml", L"true");
    // Normal, hot and pushed looks side by side in one file.
    SkinKit::ImageStrip strip;
    const wchar_t* color;
    if (!remoteLook && spec.primary) {
        strip = {L"common\\btn_bg_default.png", 20, 28, 0, L"6,6,6,6"};
        color = L"0xFF000000";
    } else if (!remoteLook) {
        strip = {L"common\\btn_bg.png", 20, 28, 0, L"6,6,6,6"};
        color = L"0xFF17171A";
    } else if (spec.primary) {
        strip = {L"remote\\btn_32.png", 16, 32, 16, L"6,6,6,6"};
        color = L"0xFFFFFFFF";
    } else {
        strip = {L"remote\\btn_cancel.png", 20, 28, 0, L"6,6,6,6"};
        color = L"0xFF17171A";
    }
    setAttribute(L"normalimage", SkinKit::stripFrame(strip, 0));
    setAttribute(L"hotimage", SkinKit::stripFrame(strip, 1));
    setAttribute(L"pushedimage", SkinKit::stripFrame(strip, 2));
    setAttribute(L"textcolor", color);
}

MessageBoxWindow::MessageBoxWindow(HWND owner, std::wstring layout) : m_owner(owner), m_layout(std::move(layout)) {
    holdOwner(owner);
    m_ownerHeld = owner != nullptr;
}

MessageBoxWindow::~MessageBoxWindow() {
    if (m_registered) openContents().erase(m_content);
    releaseOwner();
}

void MessageBoxWindow::releaseOwner() {
    if (!m_ownerHeld) return;
    m_ownerHeld = false;
    msg::releaseOwner(m_owner);
}

void MessageBoxWindow::initWindow() {
    m_pm.addFont(100, kBoxFace, 12, false, false, false, false);
    m_pm.setDefaultFont(100);
    for (int id = 0; id < 4; ++id) m_pm.addFont(id, kBoxFace, 12 + 2 * id, false, false, false, true);
}

void MessageBoxWindow::onFinalMessage(HWND hwnd) {
    WindowImplBase::onFinalMessage(hwnd);
    delete this;
}

LRESULT MessageBoxWindow::onClose(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    releaseOwner();
    handled = FALSE;
    return 0;
}

void MessageBoxWindow::notify(SkinKit::NotifyMsg& msg) {
    if (msg.type == L"click" && msg.sender) {
        if (msg.sender->name() == L"closebtn") {
            releaseOwner();
            if (m_closeAction) m_closeAction();
        } else if (auto* button = dynamic_cast<CSelectionUI*>(msg.sender)) {
            releaseOwner();
            showWindow(false);
            // The action may open another box; this one stays alive until its posted close.
            std::function<void()> action = button->spec().action;
            if (action) action();
            close(1);
        }
    }
    WindowImplBase::notify(msg);
}

void MessageBoxWindow::setIcon(const std::wstring& path) {
    SkinKit::CControlUI* icon = m_pm.findControl(L"msgiconimage");
    if (!path.empty()) {
        if (icon) icon->setAttribute(L"bkimage", path);
        return;
    }
    if (icon) icon->setVisible(false);
    if (SkinKit::CControlUI* text = m_pm.findControl(L"descriptlabel")) text->setAttribute(L"width", L"340");
}

void MessageBoxWindow::setTitle(const std::wstring& text) {
    if (SkinKit::CControlUI* title = m_pm.findControl(L"titlelabel")) title->setText(text);
}

void MessageBoxWindow::setContent(const std::wstring& text) {
    if (SkinKit::CControlUI* label = m_pm.findControl(L"descriptlabel")) {
        label->setAttribute(L"align", L"center");
        label->setAttribute(L"valign", L"vcenter");
        label->setAttribute(L"multiline", L"true");
        label->setAttribute(L"showhtml", L"true");
        label->setText(text);
    }
    if (m_registered) openContents().erase(m_content);
    m_content = text;
    m_registered = openContents().insert(text).second;
}

void MessageBoxWindow::setCloseAction(std::function<void()> action) { m_closeAction = std::move(action); }

void MessageBoxWindow::insertButton(CSelectionUI* button) {
    auto* bar = dynamic_cast<SkinKit::CContainerUI*>(m_pm.findControl(L"bottombar"));
    if (!bar || bar->count() == 0) {
        delete button;
        writeLog("MessageBoxWindow::insertButton", __LINE__, L"layout %s has no bottombar", m_layout.c_str());
        return;
    }
    bar->addAt(button, bar->count() - 1);
    m_pm.invalidate(SkinKit::kWholeWindow);
}

void MessageBoxWindow::focusDefaultButton() {
    auto* bar = dynamic_cast<SkinKit::CContainerUI*>(m_pm.findControl(L"bottombar"));
    CSelectionUI* chosen = nullptr;
    for (int i = 0; bar && i < bar->count(); ++i) {
        auto* button = dynamic_cast<CSelectionUI*>(bar->itemAt(i));
        if (!button) continue;
        if (!chosen) chosen = button;
        if (button->spec().primary) {
            chosen = button;
            break;
        }
    }
    if (chosen) chosen->setFocus();
}

void MessageBoxWindow::addButton(const ButtonSpec& spec) { insertButton(new CSelectionUI(spec)); }

void MessageBoxWindow::addRemoteButton(const ButtonSpec& spec) { insertButton(new CSelectionUIRemote(spec)); }

IMessageBox* createMessageBox(HWND owner, const std::wstring& layout) {
    auto* box = new MessageBoxWindow(owner, layout);
    if (!box->create(owner, L"", WS_POPUP | WS_BORDER | WS_SYSMENU, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, 0, 0, 0, 0)) {
        writeLog("createMessageBox", __LINE__, L"box window not created! error = %lu", ::GetLastError());
        return nullptr;  // the window's final message has deleted the box
    }
    box->centerWindow();
    box->showWindow(true, true);
    return box;
}

namespace {

void showBox(const std::wstring& icon, const std::wstring& title, const std::wstring& content,
             std::function<void()>* closeAction, HWND owner, const ButtonSpec* first, const ButtonSpec* second) {
    // The registry keeps a second box with the same text away while the first is open.
    if (isContentOpen(content)) return;
    IMessageBox* box = createMessageBox(
        owner, icon.empty() ? L"common/xml_messagebox_noicon.xml" : L"common/xml_messagebox.xml");
    if (!box) return;
    box->setIcon(icon);
    box->setTitle(title);
    box->setContent(content);
    if (closeAction) box->setCloseAction(*closeAction);
    if (first) box->addButton(*first);
    if (second) box->addButton(*second);
    auto* window = static_cast<MessageBoxWindow*>(box);
    window->announceDialog();
    window->focusDefaultButton();
}

}  // namespace

void showMessageBox(const std::wstring& icon, const std::wstring& title, const std::wstring& content, HWND owner,
                    const ButtonSpec& button) {
    showBox(icon, title, content, nullptr, owner, &button, nullptr);
}

void showMessageBox2(const std::wstring& icon, const std::wstring& title, const std::wstring& content, HWND owner,
                     const ButtonSpec& button1, const ButtonSpec& button2) {
    showBox(icon, title, content, nullptr, owner, &button1, &button2);
}

void showMessageBoxEx(const std::wstring& icon, const std::wstring& title, const std::wstring& content,
                      std::function<void()> closeAction, HWND owner, const ButtonSpec& button1,
                      const ButtonSpec& button2) {
    showBox(icon, title, content, &closeAction, owner, &button1, &button2);
}

void showNoticeBox(HWND owner, const ButtonSpec& button, const std::wstring& title, const std::wstring& content) {
    showMessageBox(messageIconPath(2), title, content, owner, button);
}

void showNoticeBox2(HWND owner, const ButtonSpec& button1, const ButtonSpec& button2, const std::wstring& title,
                    const std::wstring& content) {
    showMessageBox2(messageIconPath(2), title, content, owner, button1, button2);
}

std::wstring messageIconPath(int kind) {
    // Built once: the enlarged mode of the first use holds for the process.
    static const std::wstring notice =
        SkinKit::enlargedImages() ? L"commonEnalarge/msg_noice48.png" : L"common/msg_noice48.png";
    switch (kind) {
        case 0:
        case 1:
        case 2:
            return notice;
        case 3:
            return L"common/msg_ok48.png";
        default:
            return L"";
    }
}

ButtonSpec confirmButton(std::function<void()> action) {
    // The tables carry no "confirm": rather than the bare English key in every language, the
    // table's own "sure" stands in until a table gives the key a text.
    std::optional<std::wstring> text = findText(L"confirm");
    if (!text || *text == L"confirm") text = textOf("sure");
    return ButtonSpec{*text, std::move(action), true};
}

}  // namespace msg
