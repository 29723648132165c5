/*
 * Builds skinned message boxes. createMessageBox makes a MessageBoxWindow from a layout file, and
 * the show functions fill in its icon, title, text, close action and buttons, then focus the
 * default button. Each box holds its owner from construction and gives it back through
 * releaseOwner before any action runs. It registers its text while it lives, so showBox refuses a
 * second box with the same text. The window deletes itself on its final message.
 */
#include "ui/msg/MessageBox.h"

#include "model/LanguageTable.h"
#include "skinkit/controls/CContainerUI.h"
#include "skinkit/theme/Theme.h"
#include "utility/log/Log.h"

#include <optional>

namespace msg {

SK_BEGIN_MSG_MAP(MessageBoxWindow, SkinKit::WindowImplBase)
SK_ON_NOTIFY(L"click", L"closebtn", MessageBoxWindow::onCloseButton)
SK_ON_NOTIFY(L"click", L"", MessageBoxWindow::onButton)
SK_END_MSG_MAP()

namespace {

const wchar_t* const kBoxFace = L"微软雅黑";

}  // namespace

// holdOwner runs even for a null owner, but m_ownerHeld is true only for a real one, so
// releaseOwner calls msg::releaseOwner only when there is an owner to give back.
MessageBoxWindow::MessageBoxWindow(HWND owner, std::wstring layout) : m_owner(owner), m_layout(std::move(layout)) {
    holdOwner(owner);
    m_ownerHeld = owner != nullptr;
}

// Only text that setContent actually registered is unregistered. releaseOwner does nothing here if
// a button or onClose already gave the owner back.
MessageBoxWindow::~MessageBoxWindow() {
    if (m_registered) unregisterContent(m_content);
    releaseOwner();
}

// Clearing the flag before the call means that repeated calls (a button click, then onClose, then
// the destructor) give the owner back exactly once.
void MessageBoxWindow::releaseOwner() {
    if (!m_ownerHeld) return;
    m_ownerHeld = false;
    msg::releaseOwner(m_owner);
}

void MessageBoxWindow::initWindow() {
    // Font 100 becomes the default. Ids 0 to 3 use the same face at sizes 12, 14, 16 and 18 and
    // differ from font 100 in the last flag.
    m_pm.addFont(100, kBoxFace, 12, false, false, false, false);
    m_pm.setDefaultFont(100);
    for (int id = 0; id < 4; ++id) m_pm.addFont(id, kBoxFace, 12 + 2 * id, false, false, false, true);
    m_icon = find<SkinKit::CControlUI>(L"msgiconimage");
    m_title = find<SkinKit::CControlUI>(L"titlelabel");
    m_text = find<SkinKit::CControlUI>(L"descriptlabel");
    m_buttonBar = find<SkinKit::CContainerUI>(L"bottombar");
}

void MessageBoxWindow::onFinalMessage(HWND hwnd) {
    WindowImplBase::onFinalMessage(hwnd);
    delete this;
}

// handled stays FALSE so the base class still carries out the close; this handler only gives the
// owner back first.
LRESULT MessageBoxWindow::onClose(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    releaseOwner();
    handled = FALSE;
    return 0;
}

void MessageBoxWindow::onCloseButton(SkinKit::NotifyMsg& msg) {
    releaseOwner();
    if (m_closeAction) m_closeAction();
    WindowImplBase::onClick(msg);
}

// A sender that is not a CSelectionUI skips the action and goes straight to the base click
// handling.
void MessageBoxWindow::onButton(SkinKit::NotifyMsg& msg) {
    if (auto* button = dynamic_cast<CSelectionUI*>(msg.sender)) {
        releaseOwner();
        // The box is hidden and the owner given back before the action runs, so whatever the
        // action shows appears with this box already out of view.
        showWindow(false);
        // The action may open another box; this one stays alive until its posted close.
        std::function<void()> action = button->spec().action;
        if (action) action();
        close(1);
    }
    WindowImplBase::onClick(msg);
}

void MessageBoxWindow::setIcon(const std::wstring& path) {
    if (!path.empty()) {
        if (m_icon) m_icon->setAttribute(L"bkimage", path);
        return;
    }
    if (m_icon) m_icon->setVisible(false);
    if (m_text) m_text->setAttribute(L"width", L"340");
}

void MessageBoxWindow::setTitle(const std::wstring& text) {
    if (m_title) m_title->setText(text);
}

// Setting the text again moves the registration: the old text is unregistered before the new text
// is stored, and m_registered keeps registerContent's answer for the destructor.
void MessageBoxWindow::setContent(const std::wstring& text) {
    if (m_text) {
        m_text->setAttribute(L"align", L"center");
        m_text->setAttribute(L"valign", L"vcenter");
        m_text->setAttribute(L"multiline", L"true");
        m_text->setAttribute(L"showhtml", L"true");
        m_text->setText(text);
    }
    if (m_registered) unregisterContent(m_content);
    m_content = text;
    m_registered = registerContent(text);
}

void MessageBoxWindow::setCloseAction(std::function<void()> action) { m_closeAction = std::move(action); }

// Each button goes in before the bar's last item, which stays at the end. For a bar holding one
// item X, adding A gives [A, X] and then adding B gives [A, B, X]. A bar with no items cannot take
// the button, so it is deleted here.
void MessageBoxWindow::insertButton(CSelectionUI* button) {
    LOG_TAG("MessageBoxWindow::insertButton");
    SkinKit::CContainerUI* bar = m_buttonBar;
    if (!bar || bar->count() == 0) {
        delete button;
        writeLog(kLogTag, __LINE__, L"layout %s has no bottombar", m_layout.c_str());
        return;
    }
    bar->addAt(button, bar->count() - 1);
    m_pm.invalidate(SkinKit::kWholeWindow);
}

// Example: with [Cancel, OK(primary)], the loop first picks Cancel, then replaces it with OK and
// stops.
void MessageBoxWindow::focusDefaultButton() {
    SkinKit::CContainerUI* bar = m_buttonBar;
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

// The window is created at zero position and size, then centered and shown. On failure the caller
// gets null and must not touch the box.
IMessageBox* createMessageBox(HWND owner, const std::wstring& layout) {
    LOG_TAG("createMessageBox");
    auto* box = new MessageBoxWindow(owner, layout);
    if (!box->create(owner, L"", WS_POPUP | WS_BORDER | WS_SYSMENU, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, 0, 0, 0, 0)) {
        writeLog(kLogTag, __LINE__, L"box window not created! error = %lu", ::GetLastError());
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
    // The cast holds because createMessageBox only makes MessageBoxWindow objects. Focus comes
    // last, after every button is in.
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

// Kinds 0 to 2 share the notice image and 3 gives the OK image. Any other kind gives an empty
// path, which makes showBox choose the no-icon layout.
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
