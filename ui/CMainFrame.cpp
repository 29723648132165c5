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
#include "skinkit/controls/CTabLayoutUI.h"
#include "skinkit/resource/SkinFiles.h"
#include "ui/msg/MessageBox.h"
#include "utility/disk/DiskSurvey.h"
#include "utility/log/Log.h"
#include "utility/system/SystemInfo.h"

namespace {

constexpr const wchar_t* kFontFace = L"\u5FAE\u8F6F\u96C5\u9ED1";

BOOL CALLBACK takeFirstResource(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR found) {
    *reinterpret_cast<HRSRC*>(found) = ::FindResourceW(module, name, type);
    return FALSE;
}

// The licence text: the program's first resource of type "TXT" as UTF-16; empty without one.
std::wstring licenceText() {
    HRSRC found = nullptr;
    ::EnumResourceNamesW(nullptr, L"TXT", takeFirstResource, reinterpret_cast<LONG_PTR>(&found));
    if (!found) return std::wstring();
    HGLOBAL data = ::LoadResource(nullptr, found);
    const DWORD size = ::SizeofResource(nullptr, found);
    const auto* text = static_cast<const wchar_t*>(data ? ::LockResource(data) : nullptr);
    return text ? std::wstring(text, size / sizeof(wchar_t)) : std::wstring();
}

}  // namespace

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

CMainFrame::~CMainFrame() = default;

LRESULT CMainFrame::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kApkInstallTimer) onApkInstallTimer();
    return WindowImplBase::handleMessage(message, wParam, lParam);
}

void CMainFrame::findControls() {
    m_controls.mainTab = find<SkinKit::CTabLayoutUI>(L"maintab");
    m_controls.pathEdit = find<SkinKit::CEditUI>(L"pathedit");
    m_controls.customPathSection = find<SkinKit::CControlUI>(L"userdefinitionsui");
    m_controls.pathErrorRow = find<SkinKit::CControlUI>(L"errorpathnoticeui");
    m_controls.acceptProtocol = find<SkinKit::COptionUI>(L"acceptprotocolopt");
    m_controls.installNow = find<SkinKit::CButtonUI>(L"installnowbtn");
    m_controls.customPathButton = find<SkinKit::CButtonUI>(L"userdefinitionBtn");
    m_controls.customPathLayout = find<SkinKit::CControlUI>(L"userdefinitionLayout");
    m_controls.backLayout = find<SkinKit::CControlUI>(L"backLayout");
    m_controls.languageCombo = find<SkinKit::CComboUI>(L"languageCombo");
    m_controls.loadingLabel = find<SkinKit::CLabelUI>(L"loadingprogresslabel");
    m_controls.downloadBytesLabel = find<SkinKit::CLabelUI>(L"downloadProgressLabel");
    m_controls.installBar = find<SkinKit::CProgressUI>(L"installprogressbar");
    m_controls.apkLabel = find<SkinKit::CLabelUI>(L"apkinstallprogresslabel");
    m_controls.apkBar = find<SkinKit::CProgressUI>(L"apkinstallprogressbar");
}

void CMainFrame::initWindow() {
    findControls();
    // Fonts 0 to 6 in the window's face, 12 + 2 x id pixels; the layout's own ids are replaced.
    for (int id = 0; id <= 6; ++id) m_pm.addFont(id, kFontFace, 12 + 2 * id, false, false, false, true);
    m_pm.setDefaultFont(0);

    refreshStartPage();
    ::SetWindowTextW(m_hwnd, textOf("Title_wndTitle").c_str());
    DownloaderModel* model = DownloaderModel::instance();
    if (m_controls.pathEdit) m_controls.pathEdit->setText(model->installDir());
    bindModelCallbacks();
    m_languageCode = model->locale();

    const bool variant9 = ConfigImp::instance().variant() == Variant::V9;
    if (auto* logo9 = find<SkinKit::CControlUI>(L"logoControl9")) logo9->setVisible(variant9);
    if (auto* logo = find<SkinKit::CControlUI>(L"logoControl")) logo->setVisible(!variant9);

    if (auto* homepage = dynamic_cast<SkinKit::CButtonUI*>(m_pm.findControl(L"homepageBtn"))) {
        homepage->setAttribute(L"textcolor", L"FFFFFFFF");
        homepage->setText(ConfigImp::instance().getHomePage());
    }
    wchar_t link[256] = {};
    ::_snwprintf(link, 255, L"<u>%s</u>", textOf("protocol_accept_btn").c_str());
    setControlText(L"protocollinkbtn", link);
    repaint();
}

void CMainFrame::setControlText(const wchar_t* name, const std::wstring& text) {
    if (SkinKit::CControlUI* control = m_pm.findControl(name)) control->setText(text);
}

void CMainFrame::repaint() {
    if (m_hwnd) m_pmWindow.invalidate(SkinKit::Rect{0, 0, 0x7FFF, 0x7FFF});
    if (m_hwnd) ::InvalidateRect(m_hwnd, nullptr, FALSE);
}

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
        if (!valid) {
            const wchar_t* error = L"file='error_edit_bg.png' source='0,0,10,10' corner='4,4,4,4'";
            m_controls.pathEdit->setAttribute(L"normalimage", error);
            m_controls.pathEdit->setAttribute(L"hotimage", error);
            m_controls.pathEdit->setAttribute(L"focusedimage", error);
        } else {
            m_controls.pathEdit->setAttribute(L"normalimage",
                                              L"file='browse_button.png' source='0,0,28,28' corner='4,4,4,4'");
            m_controls.pathEdit->setAttribute(L"hotimage",
                                              L"file='browse_button.png' source='28,0,56,28' corner='4,4,4,4'");
            m_controls.pathEdit->setAttribute(L"focusedimage",
                                              L"file='browse_button.png' source='56,0,84,28' corner='4,4,4,4'");
        }
    }
    repaint();
}

void CMainFrame::applyTexts() {
    static const struct {
        const wchar_t* control;
        const char* key;
    } kTexts[] = {
        {L"progress_install_label", "progress_install_label"},
        {L"progress_finish_label", "progress_finish_label"},
        {L"loadingprogresslabel", "progress_downloading_label"},
        {L"pathErrorLabel", "Label_path_error"},
        {L"LicenseAgreementText", "protocol_accept"},
        {L"protocollinkbtn", "protocol_accept_btn"},
        {L"tastenowbtn", "Button_start_player"},
        {L"confirmprotocolbtn", "sure"},
        {L"installnowbtn", "Button_install_fast"},
        {L"userdefinitionBtn", "Button_install_define"},
        {L"backBtn", "Button_install_back"},
        {L"browsebtn", "browser"},
    };
    for (const auto& entry : kTexts) setControlText(entry.control, textOf(entry.key));
    if (auto* homepage = dynamic_cast<SkinKit::CButtonUI*>(m_pm.findControl(L"homepageBtn"))) {
        homepage->setAttribute(L"textcolor", L"FFFFFFFF");
        homepage->setText(ConfigImp::instance().getHomePage());
    }
    repaint();
}

void CMainFrame::bindModelCallbacks() {
    DownloaderModel* model = DownloaderModel::instance();
    model->onProgress = [this](int percent, int received, int total) { onProgress(percent, received, total); };
    model->onCurlProgress = [this](int percent) { onCurlProgress(percent); };
    model->onDownloadSuccess = [this] { onDownloadSuccess(); };
    model->onDownloadFail = [this] { onDownloadFail(); };
    model->onInstallFinished = [this](bool ok) { onInstallFinished(ok); };
}

void CMainFrame::onInstallNowClick(SkinKit::NotifyMsg&) {
    if (!checkBeforeInstall()) return;
    selectPage(2);
    if (m_controls.languageCombo) m_controls.languageCombo->setVisible(false);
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
    showWindow(false);
    ::PostQuitMessage(0);
}

void CMainFrame::onLanguageComSelected(SkinKit::NotifyMsg& msg) {
    if (!m_controls.languageCombo) return;
    m_languageCode = m_controls.languageCombo->itemUserData(static_cast<int>(msg.wParam));
    DownloaderModel::instance()->changeLanguage(m_languageCode, [](const std::wstring& name, std::string& bytes) {
        std::vector<uint8_t> data = SkinKit::readSkinFile(name);
        bytes.assign(data.begin(), data.end());
        return !data.empty();
    });
    ::SetWindowTextW(m_hwnd, textOf("Title_wndTitle").c_str());
    setControlText(L"titlename", textOf("titlename"));
    setControlText(L"protocoledit", licenceText());
    applyTexts();
}

LRESULT CMainFrame::onDestroy(UINT, WPARAM, LPARAM, BOOL& handled) {
    if (m_apkInstallTimerId != 0) {
        ::KillTimer(m_hwnd, m_apkInstallTimerId);
        m_apkInstallTimerId = 0;
    }
    m_installProgressTimer.kill();
    // The model goes with the window, so none of its callbacks can reach a dead window.
    DownloaderModel::instance()->uninit();
    DownloaderModel::destroyInstance();
    UiDispatcher::instance()->cancel(ownerKey());
    stopGameWorker();
    handled = FALSE;
    return 0;
}

void CMainFrame::onFinalMessage(HWND hwnd) {
    WindowImplBase::onFinalMessage(hwnd);
    if (onEnded) onEnded();
    delete this;
    ::PostQuitMessage(0);
}
