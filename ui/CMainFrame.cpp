/*
 * Routes the wizard window's control notifications and timer messages to their handlers, builds
 * the start page, switches pages and tears the window down. initWindow finds the layout's controls
 * once. Every other method reads them through m_controls and skips any that are null.
 * refreshStartPage re-derives the start page from the model's install folder and the licence
 * option. The path mode is not stored: it is read back from whether the custom-path button is
 * hidden. The model reaches the window through the callbacks bound in bindModelCallbacks;
 * onDestroy destroys the model and cancels posted bodies, and onFinalMessage deletes the object.
 */
#include "ui/CMainFrame.h"

#include "model/ConfigImp.h"
#include "model/DownloaderModel.h"
#include "model/LanguageTable.h"
#include "model/install/Installation.h"
#include "report/KVReporter.h"
#include "skinkit/controls/CButtonUI.h"
#include "skinkit/controls/CComboUI.h"
#include "skinkit/controls/CEditUI.h"
#include "skinkit/controls/COptionUI.h"
#include "skinkit/controls/CProgressUI.h"
#include "skinkit/controls/CRichEditUI.h"
#include "skinkit/controls/CTabLayoutUI.h"
#include "skinkit/image/ImageDrawSpec.h"
#include "skinkit/resource/SkinFiles.h"
#include "ui/msg/MessageBox.h"
#include "utility/disk/DiskSurvey.h"
#include "utility/log/Log.h"
#include "utility/system/SystemInfo.h"

namespace {

// The face given to fonts 0 to 6 in initWindow.
constexpr const wchar_t* kFontFace = L"\u5FAE\u8F6F\u96C5\u9ED1";

// Enumeration callback: stores the handle of the first name it is given. Returning FALSE stops the
// enumeration, so later names of the type are never seen.
BOOL CALLBACK takeFirstResource(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR found) {
    *reinterpret_cast<HRSRC*>(found) = ::FindResourceW(module, name, type);
    return FALSE;
}

// The licence text: the program's first resource of type "TXT" as UTF-16; empty without one.
std::wstring licenceText() {
    // A null module means the running executable. If there is no resource of the type, found stays
    // null and an empty string is returned.
    HRSRC found = nullptr;
    ::EnumResourceNamesW(nullptr, L"TXT", takeFirstResource, reinterpret_cast<LONG_PTR>(&found));
    if (!found) return std::wstring();
    HGLOBAL data = ::LoadResource(nullptr, found);
    const DWORD size = ::SizeofResource(nullptr, found);
    const auto* text = static_cast<const wchar_t*>(data ? ::LockResource(data) : nullptr);
    // The length comes from the resource size, not from a terminator. For example, 10 bytes give 5
    // characters; an odd trailing byte is dropped.
    return text ? std::wstring(text, size / sizeof(wchar_t)) : std::wstring();
}

}  // namespace

// Each entry maps a notify type and a control name to a handler. protocollinkbtn and
// confirmprotocolbtn share onProtocolClick, so both open the licence URL.
SK_BEGIN_MSG_MAP(CMainFrame, SkinKit::WindowImplBase)
SK_ON_NOTIFY(L"click", L"installnowbtn", CMainFrame::onInstallNowClick)
SK_ON_NOTIFY(L"click", L"userdefinitionBtn", CMainFrame::onCustomPathClick)
SK_ON_NOTIFY(L"click", L"backBtn", CMainFrame::onBackClick)
SK_ON_NOTIFY(L"killfocus", L"pathedit", CMainFrame::onPathEditKillFocus)
SK_ON_NOTIFY(L"click", L"browsebtn", CMainFrame::onBrowseClick)
SK_ON_NOTIFY(L"click", L"protocollinkbtn", CMainFrame::onProtocolClick)
SK_ON_NOTIFY(L"click", L"joinfacebookBtn", CMainFrame::onCommunityClick)
SK_ON_NOTIFY(L"click", L"closebtn", CMainFrame::onCloseClick)
SK_ON_NOTIFY(L"click", L"homepageBtn", CMainFrame::onHomepageClick)
SK_ON_NOTIFY(L"click", L"tastenowbtn", CMainFrame::onStartClick)
SK_ON_NOTIFY(L"click", L"confirmprotocolbtn", CMainFrame::onProtocolClick)
SK_ON_NOTIFY(L"selectchanged", L"acceptprotocolopt", CMainFrame::onAcceptProtocolChanged)
SK_ON_NOTIFY(L"itemselect", L"languageCombo", CMainFrame::onLanguageComSelected)
SK_END_MSG_MAP()

CMainFrame::CMainFrame() : m_ownerKey(this) {}

// The destructor is protected, so the object ends only through its own delete in onFinalMessage.
CMainFrame::~CMainFrame() = default;

LRESULT CMainFrame::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Timer 800 drives the animation step. The message still goes on to the base class, like every
    // other message.
    if (message == WM_TIMER && wParam == kApkInstallTimer) onApkInstallTimer();
    return WindowImplBase::handleMessage(message, wParam, lParam);
}

void CMainFrame::findControls() {
    using namespace SkinKit;
    m_controls.mainTab = find<CTabLayoutUI>(L"maintab");
    m_controls.titleName = find<CLabelUI>(L"titlename");
    m_controls.logo9 = find<CControlUI>(L"logoControl9");
    m_controls.logo = find<CControlUI>(L"logoControl");
    m_controls.languageCombo = find<CComboUI>(L"languageCombo");
    m_controls.pathEdit = find<CEditUI>(L"pathedit");
    m_controls.browseButton = find<CButtonUI>(L"browsebtn");
    m_controls.customPathSection = find<CControlUI>(L"userdefinitionsui");
    m_controls.pathErrorRow = find<CControlUI>(L"errorpathnoticeui");
    m_controls.pathErrorLabel = find<CLabelUI>(L"pathErrorLabel");
    m_controls.acceptProtocol = find<COptionUI>(L"acceptprotocolopt");
    m_controls.licenceLabel = find<CLabelUI>(L"LicenseAgreementText");
    m_controls.protocolLink = find<CButtonUI>(L"protocollinkbtn");
    m_controls.installNow = find<CButtonUI>(L"installnowbtn");
    m_controls.customPathButton = find<CButtonUI>(L"userdefinitionBtn");
    m_controls.customPathLayout = find<CControlUI>(L"userdefinitionLayout");
    m_controls.backButton = find<CButtonUI>(L"backBtn");
    m_controls.backLayout = find<CControlUI>(L"backLayout");
    m_controls.protocolEdit = find<CRichEditUI>(L"protocoledit");
    m_controls.confirmProtocol = find<CButtonUI>(L"confirmprotocolbtn");
    m_controls.loadingLabel = find<CLabelUI>(L"loadingprogresslabel");
    m_controls.downloadBytesLabel = find<CLabelUI>(L"downloadProgressLabel");
    m_controls.installBar = find<CProgressUI>(L"installprogressbar");
    m_controls.installLabel = find<CLabelUI>(L"progress_install_label");
    m_controls.finishLabel = find<CLabelUI>(L"progress_finish_label");
    m_controls.homepage = find<CButtonUI>(L"homepageBtn");
    m_controls.apkLabel = find<CLabelUI>(L"apkinstallprogresslabel");
    m_controls.apkBar = find<CProgressUI>(L"apkinstallprogressbar");
    m_controls.startButton = find<CButtonUI>(L"tastenowbtn");
}

void CMainFrame::initWindow() {
    // Must run first, because every later step reads m_controls.
    findControls();
    // Fonts 0 to 6 in the window's face, 12 + 2 x id pixels; the layout's own ids are replaced.
    for (int id = 0; id <= 6; ++id) m_pm.addFont(id, kFontFace, 12 + 2 * id, false, false, false, true);
    // Font 0 is 12 pixels (12 + 2 x 0); the largest, id 6, is 24.
    m_pm.setDefaultFont(0);

    // This already puts the model's folder into the edit when it differs, so the setText below
    // only repeats it.
    refreshStartPage();
    ::SetWindowTextW(m_hwnd, textOf("Title_wndTitle").c_str());
    DownloaderModel* model = DownloaderModel::instance();
    if (m_controls.pathEdit) m_controls.pathEdit->setText(model->installDir());
    // Bound only after the controls are found, because the callbacks update them.
    bindModelCallbacks();
    m_languageCode = model->locale();

    // Only one of the two logos is visible: logoControl9 for variant V9, logoControl otherwise.
    const bool variant9 = ConfigImp::instance().variant() == Variant::V9;
    if (m_controls.logo9) m_controls.logo9->setVisible(variant9);
    if (m_controls.logo) m_controls.logo->setVisible(!variant9);

    showHomepageLink();
    wchar_t link[256] = {};
    ::_snwprintf(link, 255, L"<u>%s</u>", textOf("protocol_accept_btn").c_str());
    setControlText(m_controls.protocolLink, link);
    repaint();
}

void CMainFrame::setControlText(SkinKit::CControlUI* control, const std::wstring& text) {
    if (control) control->setText(text);
}

void CMainFrame::showHomepageLink() {
    if (!m_controls.homepage) return;
    m_controls.homepage->setAttribute(L"textcolor", L"FFFFFFFF");
    m_controls.homepage->setText(ConfigImp::instance().getHomePage());
}

void CMainFrame::repaint() {
    // Both invalidations wait for a window handle, so calls made before creation do nothing.
    if (m_hwnd) m_pmWindow.invalidate(SkinKit::kWholeWindow);
    if (m_hwnd) ::InvalidateRect(m_hwnd, nullptr, FALSE);
}

// custom true shows the path section and the back layout, hides the custom-path button and labels
// the install button "Button_install_now". false reverses all three and uses
// "Button_install_fast".
void CMainFrame::showCustomPath(bool custom) {
    if (m_controls.customPathSection) m_controls.customPathSection->setVisible(custom);
    if (m_controls.customPathLayout) m_controls.customPathLayout->setVisible(!custom);
    if (m_controls.backLayout) m_controls.backLayout->setVisible(custom);
    if (m_controls.installNow)
        m_controls.installNow->setText(textOf(custom ? "Button_install_now" : "Button_install_fast"));
    repaint();
}

void CMainFrame::selectPage(int index) {
    if (m_controls.mainTab) m_controls.mainTab->selectItem(index);
    m_currentPage = index;
    // The custom mode is on exactly when its button is hidden.
    showCustomPath(m_controls.customPathLayout && !m_controls.customPathLayout->isVisible());
}

void CMainFrame::refreshStartPage() {
    const std::wstring folder = DownloaderModel::instance()->installDir();
    const bool valid = helper::disk::isValidInstallPath(folder);
    if (m_controls.pathEdit && m_controls.pathEdit->text() != folder) m_controls.pathEdit->setText(folder);
    if (m_controls.pathErrorRow) m_controls.pathErrorRow->setVisible(!valid);
    if (m_controls.installNow)
        m_controls.installNow->setEnabled(valid && m_controls.acceptProtocol && m_controls.acceptProtocol->isSelected());
    showCustomPath(m_controls.customPathLayout && !m_controls.customPathLayout->isVisible());
    if (m_controls.pathEdit) {
        // Normal, hot and focused: the browse look's three frames, or the error look in all three.
        const SkinKit::ImageStrip browseLook{L"browse_button.png", 28, 28, 0, L"4,4,4,4"};
        const SkinKit::ImageStrip errorLook{L"error_edit_bg.png", 10, 10, 0, L"4,4,4,4"};
        const wchar_t* states[] = {L"normalimage", L"hotimage", L"focusedimage"};
        // The looks are set on every refresh, so the edit follows each change of validity.
        for (int i = 0; i < 3; ++i)
            m_controls.pathEdit->setAttribute(states[i], valid ? SkinKit::stripFrame(browseLook, i)
                                                               : SkinKit::stripFrame(errorLook, 0));
    }
    repaint();
}

void CMainFrame::applyTexts() {
    const struct {
        SkinKit::CControlUI* control;
        const char* key;
    } texts[] = {
        {m_controls.installLabel, "progress_install_label"},
        {m_controls.finishLabel, "progress_finish_label"},
        {m_controls.loadingLabel, "progress_downloading_label"},
        {m_controls.pathErrorLabel, "Label_path_error"},
        {m_controls.licenceLabel, "protocol_accept"},
        {m_controls.protocolLink, "protocol_accept_btn"},
        {m_controls.startButton, "Button_start_player"},
        {m_controls.confirmProtocol, "sure"},
        {m_controls.installNow, "Button_install_fast"},
        {m_controls.customPathButton, "Button_install_define"},
        {m_controls.backButton, "Button_install_back"},
        {m_controls.browseButton, "browser"},
    };
    // Keys are looked up in the language loaded at the time of the call. Entries whose control is
    // null are skipped by setControlText.
    for (const auto& entry : texts) setControlText(entry.control, textOf(entry.key));
    showHomepageLink();
    repaint();
}

void CMainFrame::bindModelCallbacks() {
    DownloaderModel* model = DownloaderModel::instance();
    // The lambdas capture this. onDestroy uninitialises and destroys the model, so they are not
    // called after the window is gone.
    model->onProgress = [this](int percent, int received, int total) { onProgress(percent, received, total); };
    model->onCurlProgress = [this](int percent) { onCurlProgress(percent); };
    model->onDownloadSuccess = [this] { onDownloadSuccess(); };
    model->onDownloadFail = [this] { onDownloadFail(); };
    model->onInstallFinished = [this](bool ok) { onInstallFinished(ok); };
}

void CMainFrame::onInstallNowClick(SkinKit::NotifyMsg&) {
    // On a refused check a box has already said why, and the page stays as it is.
    if (!checkBeforeInstall()) return;
    selectPage(2);
    // The combo is hidden once the download starts, so the language cannot change from here on.
    if (m_controls.languageCombo) m_controls.languageCombo->setVisible(false);
    // The start tick is taken before the download starts, so the measured time includes its
    // start-up.
    m_downloadStartTick = ::GetTickCount();
    DownloaderModel::instance()->startDownloadPlayer();
    KVReporter::instance().report(L"start_downloader");
    repaint();
}

void CMainFrame::onCustomPathClick(SkinKit::NotifyMsg&) { showCustomPath(true); }

void CMainFrame::onBackClick(SkinKit::NotifyMsg&) { showCustomPath(false); }

void CMainFrame::onAcceptProtocolChanged(SkinKit::NotifyMsg&) { refreshStartPage(); }

void CMainFrame::onProtocolClick(SkinKit::NotifyMsg&) { utility::openUrl(ConfigImp::instance().getLicenceUrl()); }

void CMainFrame::onCommunityClick(SkinKit::NotifyMsg&) { utility::openUrl(ConfigImp::instance().getCommunityUrl()); }

void CMainFrame::onHomepageClick(SkinKit::NotifyMsg&) {
    utility::openUrl(ConfigImp::instance().getHomePage());
    DownloaderModel::instance()->report(L"Download_googleDriver", L"downloadingPage");
}

void CMainFrame::onStartClick(SkinKit::NotifyMsg&) {
    startPlayerWithPackage();
    // The window is only hidden here. Ending the message loop leads to its destruction.
    showWindow(false);
    ::PostQuitMessage(0);
}

void CMainFrame::onLanguageComSelected(SkinKit::NotifyMsg& msg) {
    if (!m_controls.languageCombo) return;
    // wParam carries the selected item's index, and that item's user data is the language code.
    m_languageCode = m_controls.languageCombo->itemUserData(static_cast<int>(msg.wParam));
    // The loader copies a skin file's bytes into the string. It reports failure when the file
    // reads as empty.
    DownloaderModel::instance()->changeLanguage(m_languageCode, [](const std::wstring& name, std::string& bytes) {
        std::vector<uint8_t> data = SkinKit::readSkinFile(name);
        bytes.assign(data.begin(), data.end());
        return !data.empty();
    });
    ::SetWindowTextW(m_hwnd, textOf("Title_wndTitle").c_str());
    setControlText(m_controls.titleName, textOf("titlename"));
    // The licence text is reloaded from the resource and set after the language change, along with
    // the title and the other texts.
    setControlText(m_controls.protocolEdit, licenceText());
    applyTexts();
}

LRESULT CMainFrame::onDestroy(UINT, WPARAM, LPARAM, BOOL& handled) {
    // Both timers are stopped first, so no timer step reaches a window being torn down.
    if (m_apkInstallTimerId != 0) {
        ::KillTimer(m_hwnd, m_apkInstallTimerId);
        m_apkInstallTimerId = 0;
    }
    m_installProgressTimer.kill();
    // The model goes with the window, so none of its callbacks can reach a dead window.
    DownloaderModel::instance()->uninit();
    DownloaderModel::destroyInstance();
    // Drops bodies already posted under this window's key, so none runs against the destroyed
    // window.
    UiDispatcher::instance()->cancel(ownerKey());
    // Waits at most kGameWorkerStopMs for the game worker before ending it.
    stopGameWorker();
    // FALSE lets the base class handle the destroy message as well.
    handled = FALSE;
    return 0;
}

void CMainFrame::onFinalMessage(HWND hwnd) {
    WindowImplBase::onFinalMessage(hwnd);
    // The creator is told while the object still exists. After the delete no member is touched;
    // ending the loop needs none.
    if (onEnded) onEnded();
    delete this;
    ::PostQuitMessage(0);
}
