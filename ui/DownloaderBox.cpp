/*
 * Builds and runs the leave-confirmation box. showExitBox replaces any open box, creates the new
 * one over the owner, and disables the owner through the shared owner book; initWindow fills in
 * the texts and button looks. Clicks go to onYes, which reports userCancel, closes the box, hides
 * and minimises the owner and quits the message loop, or to onNo, which only closes; "btnSure"
 * also closes. When the window is gone, onFinalMessage runs the final action set by showExitBox
 * and then deletes the box.
 */
#include "ui/DownloaderBox.h"

#include "model/DownloaderModel.h"
#include "model/LanguageTable.h"
#include "skinkit/controls/CButtonUI.h"
#include "skinkit/controls/CControlUI.h"
#include "skinkit/image/ImageDrawSpec.h"
#include "ui/msg/BoxOwners.h"
#include "ui/msg/MessageBox.h"
#include "utility/log/Log.h"

#include <memory>

namespace {
// The one open box; cleared by its own final action or when a new box replaces it.
DownloaderBox* g_exitBox = nullptr;

void setText(SkinKit::CControlUI* control, const char* key) {
    if (control) control->setText(textOf(key));
}
void setImages(SkinKit::CControlUI* control, const wchar_t* file) {
    if (!control) return;
    const SkinKit::ImageStrip strip{file, 100, 32};
    const wchar_t* states[] = {L"normalimage", L"hotimage", L"pushedimage"};
    // Frames 0, 1 and 2 of the strip become the normal, hot and pushed images.
    for (int i = 0; i < 3; ++i) control->setAttribute(states[i], SkinKit::stripFrame(strip, i));
}
}  // namespace

SK_BEGIN_MSG_MAP(DownloaderBox, SkinKit::WindowImplBase)
SK_ON_NOTIFY(L"click", L"btnLeft", DownloaderBox::onYes)
SK_ON_NOTIFY(L"click", L"btnRight", DownloaderBox::onNo)
SK_ON_NOTIFY(L"click", L"btnSure", DownloaderBox::onNo)
SK_END_MSG_MAP()

DownloaderBox* openExitBox() { return g_exitBox; }

void DownloaderBox::onYes(SkinKit::NotifyMsg&) {
    showWindow(false);
    DownloaderModel* model = DownloaderModel::instance();
    // The cancel is reported with the user's open id before anything closes. CloseWindow minimises
    // the owner rather than destroying it.
    model->reportNow(L"userCancel", model->openId());
    close(1);
    if (m_owner) {
        ::ShowWindow(m_owner, SW_HIDE);
        ::CloseWindow(m_owner);
    }
    ::PostQuitMessage(0);
}

void DownloaderBox::onNo(SkinKit::NotifyMsg&) { close(1); }

void DownloaderBox::initWindow() {
    using SkinKit::CButtonUI;
    using SkinKit::CControlUI;
    CButtonUI* yes = find<CButtonUI>(L"btnLeft");
    m_no = find<CButtonUI>(L"btnRight");
    setText(find<CControlUI>(L"titlelabel"), "MSGBox_noice");
    setText(yes, "Yes");
    setText(m_no, "No");
    setText(find<CButtonUI>(L"btnSure"), "Yes");
    setText(find<CControlUI>(L"descriptlabel"), "MsgBox_exit");
    setImages(yes, L"button_box_cancel.png");
    setImages(m_no, L"button_box_hot.png");
}

void DownloaderBox::onFinalMessage(HWND hwnd) {
    WindowImplBase::onFinalMessage(hwnd);
    // The final action runs before delete, and it only compares the box pointer with g_exitBox,
    // never dereferences it.
    if (m_finalAction) m_finalAction();
    delete this;
}

void showExitBox(HWND owner, int percent) {
    LOG_TAG("showExitBox");
    if (g_exitBox) {
        // The old box is forgotten before the new one is stored, so its final action finds
        // g_exitBox pointing elsewhere and leaves the new box registered.
        g_exitBox->close(1);
        g_exitBox = nullptr;
    }
    auto* box = new DownloaderBox();
    g_exitBox = box;
    // Whether this box disabled the owner: a box that failed to be created never did.
    auto ownerHeld = std::make_shared<bool>(false);
    box->m_finalAction = [box, owner, ownerHeld] {
        if (g_exitBox == box) g_exitBox = nullptr;
        // Through the shared book: a general box still open on the owner keeps it disabled.
        if (*ownerHeld) msg::releaseOwner(owner);
        if (owner) {
            ::BringWindowToTop(owner);
            ::ShowWindow(owner, SW_SHOW);
        }
    };
    if (!box->create(owner, L"", 0, 0, 0, 0, 0, 0)) {
        writeLog(kLogTag, __LINE__, L"leave box not created! error = %lu", ::GetLastError());
        // Returning before holdOwner leaves ownerHeld false, so the final action releases nothing
        // it never held.
        return;  // its final message has forgotten and deleted the box
    }
    box->m_owner = owner;
    box->m_percent = percent;
    box->centerWindow();
    box->showWindow(true, true);
    box->announceDialog();
    // The keys start on "No", the answer that keeps the installation going.
    if (box->m_no) box->m_no->setFocus();
    // The owner is held only after the box is shown, and the flag is set with it, so each release
    // matches exactly one hold.
    msg::holdOwner(owner);
    *ownerHeld = true;
}
