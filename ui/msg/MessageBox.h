#pragma once
// Skinned message boxes: an optional icon, a title, a formatted text and a row of buttons,
// each with its own action. Boxes are modeless and topmost; their owner takes no input while
// any box of it is open. Two boxes with the same text are never open at once.
#include "skinkit/window/WindowImplBase.h"
#include "ui/msg/BoxOwners.h"
#include "ui/msg/CSelectionUI.h"

#include <functional>
#include <string>

namespace SkinKit {
class CContainerUI;
}

namespace msg {

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    // An empty path hides the icon and narrows the text to 340.
    virtual void setIcon(const std::wstring& path) = 0;
    virtual void setTitle(const std::wstring& text) = 0;
    virtual void setContent(const std::wstring& text) = 0;
    virtual void setCloseAction(std::function<void()> action) = 0;
    // Buttons line up left to right in the order they are added.
    virtual void addButton(const ButtonSpec& spec) = 0;
    virtual void addRemoteButton(const ButtonSpec& spec) = 0;
};

class MessageBoxWindow : public SkinKit::WindowImplBase, public IMessageBox {
public:
    // Disables owner (it stays disabled while any box of it is open).
    MessageBoxWindow(HWND owner, std::wstring layout);

    const wchar_t* windowClassName() const override { return L"MessageBoxWindow"; }
    std::wstring skinFolder() override { return L""; }
    std::wstring skinFile() override { return m_layout; }
    void initWindow() override;
    void onFinalMessage(HWND hwnd) override;
    LRESULT onClose(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) override;

    void setIcon(const std::wstring& path) override;
    void setTitle(const std::wstring& text) override;
    void setContent(const std::wstring& text) override;
    void setCloseAction(std::function<void()> action) override;
    void addButton(const ButtonSpec& spec) override;
    void addRemoteButton(const ButtonSpec& spec) override;

    // The keys start on the first primary button (else the first button): Return answers it.
    void focusDefaultButton();

    HWND owner() const { return m_owner; }
    const std::wstring& content() const { return m_content; }

protected:
    ~MessageBoxWindow() override;
    // Gives the owner back: once per box, and enabled only when no other box of it is open.
    void releaseOwner();

private:
    // The title bar's close button runs the close action; a box button runs its own action.
    void onCloseButton(SkinKit::NotifyMsg& msg);
    void onButton(SkinKit::NotifyMsg& msg);
    void insertButton(CSelectionUI* button);

    HWND m_owner;
    bool m_ownerHeld = false;
    std::function<void()> m_closeAction;
    std::wstring m_content;
    bool m_registered = false;
    std::wstring m_layout;
    // The layout's controls, found once when the window is made; null (and logged) when missing.
    SkinKit::CControlUI* m_icon = nullptr;
    SkinKit::CControlUI* m_title = nullptr;
    SkinKit::CControlUI* m_text = nullptr;
    SkinKit::CContainerUI* m_buttonBar = nullptr;

    SK_DECLARE_MSG_MAP()
};

IMessageBox* createMessageBox(HWND owner, const std::wstring& layout);
void showMessageBox(const std::wstring& icon, const std::wstring& title, const std::wstring& content, HWND owner,
                    const ButtonSpec& button);
void showMessageBox2(const std::wstring& icon, const std::wstring& title, const std::wstring& content, HWND owner,
                     const ButtonSpec& button1, const ButtonSpec& button2);
void showMessageBoxEx(const std::wstring& icon, const std::wstring& title, const std::wstring& content,
                      std::function<void()> closeAction, HWND owner, const ButtonSpec& button1,
                      const ButtonSpec& button2);
void showNoticeBox(HWND owner, const ButtonSpec& button, const std::wstring& title, const std::wstring& content);
void showNoticeBox2(HWND owner, const ButtonSpec& button1, const ButtonSpec& button2, const std::wstring& title,
                    const std::wstring& content);
std::wstring messageIconPath(int kind);
ButtonSpec confirmButton(std::function<void()> action);

}  // namespace msg
