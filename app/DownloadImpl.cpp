#include "app/DownloadImpl.h"

#include "app/resources/resource.h"
#include "model/ConfigImp.h"
#include "model/DownloaderModel.h"
#include "model/LanguageTable.h"
#include "net/CurlGlobal.h"
#include "report/KVReporter.h"
#include "skinkit/core/TextResolver.h"
#include "skinkit/resource/SkinFiles.h"
#include "skinkit/resource/SkinResources.h"
#include "ui/CMainFrame.h"
#include "ui/msg/MessageBox.h"
#include "utility/file/FileOps.h"
#include "utility/log/Log.h"
#include "utility/system/SystemInfo.h"

#include <functional>

namespace {
// A box's action that closes the installer through its main window.
std::function<void()> closeInstaller(HWND mainWindow) {
    return [mainWindow] { ::PostMessageW(mainWindow, WM_CLOSE, 1, 0); };
}
}  // namespace

bool DownloadImpl::entrance(HINSTANCE instance, const std::wstring& commandLine) {
    LOG_TAG("DownloadImpl::entrance");
    DownloaderModel* model = DownloaderModel::instance();
    if (model->popupExistPwnd()) {
        writeLog(kLogTag, __LINE__, L"It's exist");
        return false;
    }
    writeLog(kLogTag, __LINE__, L"path %s", utility::ufile::moduleFolder().c_str());

    curlInitialised_ = CurlGlobal::init();

    model->init(commandLine.c_str());

    // The UI framework: instance, language, skin folder (used only when it exists), then the
    // embedded skin archive and the language table in the model's language.
    SkinKit::setInstance(instance);
    const std::wstring locale = model->locale().empty() ? L"en_US" : model->locale();
    SkinKit::setSkinFolder(utility::ufile::moduleFolder() + L"skin");
    SkinKit::setTextResolver(&findText);
    SkinKit::setRightToLeftReading(SkinKit::isRightToLeftLanguage(locale));
    SkinKit::setLanguageTableLoader([locale](const std::wstring& fileName) {
        loadLanguageTable(fileName, locale, [](const std::wstring& name, std::string& bytes) {
            std::vector<uint8_t> data = SkinKit::readSkinFile(name);
            bytes.assign(data.begin(), data.end());
            return !data.empty();
        });
    });
    SkinKit::loadSkinArchive(IDR_SKIN_ARCHIVE, L"multi_language.tsv");

    showMainFrame();
    if (mainFrameFailed_) return false;

    if (!windowIpc_.create(kSingleInstanceKey, this))
        writeLog(kLogTag, __LINE__, L"window ipc create failed! error = %lu", ::GetLastError());

    model->report(L"download_run", model->openId());
    KVReporter::instance().report(L"run_downloader");
    return true;
}

void DownloadImpl::showMainFrame() {
    LOG_TAG("DownloadImpl::showMainFrame");
    writeLog(kLogTag, __LINE__, L"create main");
    if (mainFrameEnded_) return;

    const bool modernWindows = utility::isVistaOrLater();
    if (!mainFrame_) {
        DWORD style = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
        if (!modernWindows) style |= WS_SYSMENU | WS_THICKFRAME;
        auto* frame = new CMainFrame();
        frame->onEnded = [this]() {
            mainFrame_ = nullptr;
            mainFrameEnded_ = true;
        };
        if (!frame->create(nullptr, L"", style, 0, 0, 0, 0, 0)) {
            // Logged by the framework; the frame has ended and deleted itself. A run without
            // its window has nothing to do: it ends with exit code 1.
            writeLog(kLogTag, __LINE__, L"main window not created! error = %lu", ::GetLastError());
            mainFrameFailed_ = true;
            return;
        }
        mainFrame_ = frame;
        frame->setIcon(IDI_DOWNLOADER);
        frame->centerWindow();  // no owner: the work area of its monitor
    }
    HWND hwnd = mainFrame_->hwnd();
    ::ShowWindow(hwnd, SW_SHOWNORMAL);
    ::BringWindowToTop(hwnd);
    utility::bringToFront(hwnd);

    // On every call, so an unsuitable system is told again each time the window comes up. The
    // boxes are modeless: the wizard waits behind them, disabled, until one is answered.
    if (!modernWindows) {
        warnOldWindows(hwnd);
        return;
    }
    if (utility::is64BitSystem()) return;
    writeLog(kLogTag, __LINE__, L"32 system!!!");
    const Variant variant = ConfigImp::instance().variant();
    if (variant == Variant::V64 || variant == Variant::V9) offer32BitPackage(hwnd);
}

void DownloadImpl::warnOldWindows(HWND mainWindow) {
    // The table writes this text's line break as the characters \r\n: shown as a break.
    std::wstring text = textOf("MsgBox_xp");
    for (size_t at = text.find(L"\\r\\n"); at != std::wstring::npos; at = text.find(L"\\r\\n", at + 1))
        text.replace(at, 4, L"\n");
    msg::showNoticeBox(mainWindow, msg::ButtonSpec{textOf("sure"), closeInstaller(mainWindow), true},
                       textOf("MsgBox_error"), text);
}

void DownloadImpl::offer32BitPackage(HWND mainWindow) {
    const std::wstring packageUrl = ConfigImp::instance().playerUrlOf(Variant::V4, L"tw");
    const std::function<void()> close = closeInstaller(mainWindow);
    msg::showNoticeBox2(mainWindow, msg::ButtonSpec{textOf("do_exit"), close, false},
                        msg::ButtonSpec{textOf("jump_download"),
                                        [packageUrl, close] {
                                            utility::openUrl(packageUrl);
                                            close();
                                        },
                                        true},
                        textOf("MsgBox_error"), textOf("MsgBox_32"));
}

LRESULT DownloadImpl::onHandleWindowIPC(UINT message, WPARAM wParam, LPARAM lParam) {
    LOG_TAG("DownloadImpl::onHandleWindowIPC");
    writeLog(kLogTag, __LINE__, L"onHandleWindowIPC, msg = %d", static_cast<int>(message));
    if (message == kBringToFrontMessage) showMainFrame();
    return 0;
}

void DownloadImpl::shutdown() {
    if (mainFrame_ && ::IsWindow(mainFrame_->hwnd())) ::ShowWindow(mainFrame_->hwnd(), SW_HIDE);
    KVReporter::instance().stop();
    // In a normal run the window has already destroyed the model; this makes a fresh one and
    // shuts it down again, which is harmless and covers runs that never showed a window.
    DownloaderModel::instance()->uninit();
    DownloaderModel::destroyInstance();
    // A measurement post left running by its bounded wait may still be inside libcurl: then the
    // global state stays (the process is ending anyway).
    if (curlInitialised_) CurlGlobal::cleanupWhenIdle();
}
