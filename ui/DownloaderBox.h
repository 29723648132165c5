#pragma once
// The leave-confirmation box of the main window: "Yes" reports the cancel and ends the run,
// "No" closes it. At most one is open; a new one replaces it.
#include "skinkit/controls/CButtonUI.h"
#include "skinkit/window/WindowImplBase.h"

#include <functional>

class DownloaderBox : public SkinKit::WindowImplBase {
public:
    DownloaderBox() = default;

    const wchar_t* windowClassName() const override { return L"box"; }
    UINT classStyle() const override { return CS_VREDRAW | CS_HREDRAW; }
    std::wstring skinFolder() override { return L""; }
    std::wstring skinFile() override { return L"downloaderbox.xml"; }
    // Finds the box's controls once and fills in their texts and looks.
    void initWindow() override;
    void onFinalMessage(HWND hwnd) override;

    void onYes(SkinKit::NotifyMsg& msg);
    void onNo(SkinKit::NotifyMsg& msg);

    HWND m_owner = nullptr;
    int m_percent = 0;
    std::function<void()> m_finalAction;
    SkinKit::CButtonUI* m_no = nullptr;  // the answer that keeps the installation going

    SK_DECLARE_MSG_MAP()

protected:
    ~DownloaderBox() override = default;
};

void showExitBox(HWND owner, int percent);
// The open leave box, or null.
DownloaderBox* openExitBox();
