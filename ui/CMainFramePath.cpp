// The start page's install path: typed or chosen in the folder dialog, turned into the
// emulator's folder, with advice about solid-state drives and free space, and the check made
// when the install button is pressed.
#include "ui/CMainFrame.h"

#include <shlobj.h>
#include <shlwapi.h>

#include "model/ConfigImp.h"
#include "model/DownloaderModel.h"
#include "model/LanguageTable.h"
#include "skinkit/controls/CEditUI.h"
#include "skinkit/controls/COptionUI.h"
#include "ui/InstallFolderRules.h"
#include "ui/msg/MessageBox.h"
#include "utility/disk/DiskSurvey.h"
#include "utility/handle/ComOwners.h"
#include "utility/log/Log.h"

namespace {

// Asks the shell dialog for file-system folders only, with an edit box for typing a path and the
// new dialog style.
constexpr UINT kFolderDialogFlags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE;  // 0x51

// Opens the dialog on the folder passed as callback data.
int CALLBACK folderDialogCallback(HWND dialog, UINT message, LPARAM, LPARAM data) {
    // The message arrives once the dialog is ready; TRUE tells the dialog that data is a path
    // string rather than an item list, so the folder named by the initial buffer is preselected.
    if (message == BFFM_INITIALIZED) ::SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, data);
    return 0;
}

// Read from the configuration on each call, in the order of BrandNames' fields.
installfolder::BrandNames brandNames() {
    ConfigImp& config = ConfigImp::instance();
    return {config.getBrandFolder(), config.getFolderName(), config.getProductName()};
}

}  // namespace

// With a folder already set, a box warns before changing it: only "sure" opens the dialog, and
// cancel leaves everything as it is. With no folder yet, the dialog opens at once.
void CMainFrame::onBrowseClick(SkinKit::NotifyMsg&) {
    if (DownloaderModel::instance()->installDir().empty()) {
        openFolderDialog();
        return;
    }
    msg::showMessageBox2(L"", textOf("MSGBox_noice"), textOf("change_path_tip"), m_hwnd,
                         msg::ButtonSpec{textOf("sure"), [this] { openFolderDialog(); }, false},
                         msg::ButtonSpec{textOf("cancel"), nullptr, true});
}

void CMainFrame::openFolderDialog() {
    wchar_t displayName[MAX_PATH] = {};
    // The callback receives this buffer by pointer through lParam, so the dialog starts on drive
    // C; the buffer stays alive because the dialog is modal and returns before this function does.
    wchar_t initial[MAX_PATH] = L"C:";
    const std::wstring title = textOf("Label_choice_path");
    BROWSEINFOW info = {};
    info.hwndOwner = m_hwnd;
    info.pszDisplayName = displayName;
    info.lpszTitle = title.c_str();
    info.ulFlags = kFolderDialogFlags;
    info.lpfn = folderDialogCallback;
    info.lParam = reinterpret_cast<LPARAM>(initial);
    utility::UniqueCoTaskMem<ITEMIDLIST> chosen(::SHBrowseForFolderW(&info));
    if (!chosen) return;  // cancelled
    wchar_t path[MAX_PATH] = {};
    const bool converted = ::SHGetPathFromIDListW(chosen.get(), path);
    // The item list is freed as soon as its path has been read. A folder with no file-system path
    // fails the conversion, and nothing changes.
    chosen.reset();
    if (converted) changePathClac(true, path);
}

void CMainFrame::onPathEditKillFocus(SkinKit::NotifyMsg&) {
    // Applies the typed text with the advice on. Text equal to the stored folder returns early
    // inside changePathClac.
    if (m_controls.pathEdit) changePathClac(true, m_controls.pathEdit->text());
}

// Stores the new folder first and then picks at most one advice box. A path equal to the stored,
// already derived folder is taken as no change and gets no advice.
void CMainFrame::changePathClac(bool advise, const std::wstring& path) {
    LOG_TAG("CMainFrame::changePathClac");
    DownloaderModel* model = DownloaderModel::instance();
    if (path == model->installDir()) return;
    // Read before setInstallPath overwrites it; the free-space advice falls back to it when there
    // is no proposed folder.
    const std::wstring previous = model->installDir();
    setInstallPath(path);

    installfolder::AdviceFacts facts;
    facts.advise = advise;
    facts.path = path;
    facts.defaultFolder = model->defaultInstallDir();
    facts.previousFolder = previous;
    facts.bestDriveIsSolidState = model->bestDriveIsSolidState();
    // These are lambdas, so adviseOn runs the disk queries only when it reaches their tests. They
    // capture path by reference, which is valid because adviseOn returns before this call does.
    // The substring is the drive, e.g. "D:" from "D:\Games".
    facts.pathIsSolidState = [&path] { return helper::disk::isSolidState(path.substr(0, 2)); };
    facts.usableFreeMiB = [&path] { return helper::disk::usableFreeMiB(path); };
    const installfolder::AdviceResult result = installfolder::adviseOn(facts);

    switch (result.advice) {
    case installfolder::Advice::None:
        break;
    // SameDrive is decided before any space check, so a path on the proposal's drive never gets
    // the free-space advice.
    case installfolder::Advice::SameDrive:
        writeLog(kLogTag, __LINE__, L"same best path");
        break;
    case installfolder::Advice::SolidState: {
        const std::wstring text =
            installfolder::fillPlaceholders(textOf("path_ssd"), {result.chosenDrive, result.targetDrive});
        const std::wstring target = result.targetFolder;
        // "No" (or closing the box) asks again without this advice, so the space advice can follow.
        auto keepChoice = [this, path] { changePathClac(false, path); };
        msg::showMessageBoxEx(L"", textOf("path_noice"), text, keepChoice, m_hwnd,
                              msg::ButtonSpec{textOf("path_ok"), [this, target] { setInstallPath(target); }, true},
                              msg::ButtonSpec{textOf("path_not"), keepChoice, false});
        break;
    }
    case installfolder::Advice::FreeSpace: {
        // The log text matches kAdviceFreeMiB: 17408 MiB is 17 × 1024. "path_ok" moves to the
        // offered folder; "path_not" and closing keep the choice without asking again.
        writeLog(kLogTag, __LINE__, L"left 17G");
        const std::wstring text = installfolder::fillPlaceholders(textOf("path_more"), {result.targetDrive});
        const std::wstring target = result.targetFolder;
        msg::showMessageBoxEx(L"", textOf("path_noice"), text, nullptr, m_hwnd,
                              msg::ButtonSpec{textOf("path_ok"), [this, target] { setInstallPath(target); }, true},
                              msg::ButtonSpec{textOf("path_not"), nullptr, false});
        break;
    }
    }
}

// Derives the folder the path becomes, stores it, shows it in the edit box and refreshes the page.
// For example, "D:" gets a closing backslash inside deriveInstallFolder, PathIsRootW accepts
// "D:\", and the brand folder is appended to it.
void CMainFrame::setInstallPath(const std::wstring& path) {
    LOG_TAG("CMainFrame::setInstallPath");
    DownloaderModel* model = DownloaderModel::instance();
    if (path == model->installDir()) return;
    const std::wstring folder = installfolder::deriveInstallFolder(
        path, brandNames(), [](const std::wstring& candidate) { return ::PathIsRootW(candidate.c_str()) != FALSE; },
        [](const std::wstring& candidate) { return helper::disk::isValidInstallPath(candidate); });
    writeLog(kLogTag, __LINE__, L"install path %s", folder.c_str());
    model->setInstallDir(folder);
    if (m_controls.pathEdit) m_controls.pathEdit->setText(folder);
    refreshStartPage();
}

// The checks run in order and the first failure picks the message: the protocol box missing or
// unticked, an invalid folder, then less than 1024 MiB free (the plain free count, not the usable
// one). Returns true only when all pass; otherwise it shows one notice and returns false.
bool CMainFrame::checkBeforeInstall() {
    const char* problem = nullptr;
    const std::wstring folder = DownloaderModel::instance()->installDir();
    if (!m_controls.acceptProtocol || !m_controls.acceptProtocol->isSelected())
        problem = "MsgBox_accept_protocol";
    else if (!helper::disk::isValidInstallPath(folder))
        problem = "MsgBox_error_path";
    else if (helper::disk::freeMiB(folder) < installfolder::kInstallFreeMiB)
        problem = "MsgBox_disk_notEnough";
    if (!problem) return true;
    msg::showNoticeBox(m_hwnd, msg::confirmButton(nullptr), textOf("MsgBox_error"), textOf(problem));
    return false;
}
