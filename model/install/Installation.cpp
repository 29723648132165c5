// Silent installation of the downloaded package, the game's shortcut, and the starts of the
// emulator and the game at the end of the run.
#include "model/install/Installation.h"

#include "model/ConfigImp.h"
#include "model/DownloaderModel.h"
#include "model/install/InstallerText.h"
#include "model/install/ShellToken.h"
#include "report/KVReporter.h"
#include "threads/DetachedTask.h"
#include "threads/UiDispatcher.h"
#include "utility/disk/DiskSurvey.h"
#include "utility/file/FileOps.h"
#include "utility/handle/ComOwners.h"
#include "utility/log/Log.h"
#include "utility/process/Process.h"
#include "utility/system/SystemInfo.h"

void killEmulatorProcesses() {
    // One snapshot is taken before any process is ended, so only names seen running at that moment
    // get a taskkill call; four running names can take up to four 2000 ms waits.
    const auto running = processSnapshot();
    for (const wchar_t* name : install::kEmulatorProcessNames) {
        if (running.count(name) == 0) continue;
        utility::process::execute(L"taskkill", install::taskkillParameters(name), false, 2000);
    }
}

bool runInstaller(const std::wstring& installerFile, const std::wstring& parameters, uint32_t downloadStartTick) {
    utility::UniqueHandle process = utility::process::create(installerFile, parameters, true);
    // Failing to create the process is the only false result; the caller still makes the shortcut
    // and the data folder afterwards.
    if (!process) {
        KVReporter::instance().report(L"install_fail");
        return false;
    }
    // A wait that runs out is reported as a failure but still returns true, because the process
    // did start; any other wait result also lands in the failure branch.
    if (::WaitForSingleObject(process.get(), kInstallerWaitMs) == WAIT_OBJECT_0) {
        KVReporter::instance().report(L"install_success");
        // Unsigned subtraction stays right across one GetTickCount wrap: a start of 0xFFFFFF00 and
        // a current tick of 0x100 give 0x200, which is 512 ms.
        const int duration = static_cast<int>(::GetTickCount() - downloadStartTick);
        KVReporter::instance().report(L"downloader_full_duration", [duration](rapidjson::Value& properties,
                                                                   rapidjson::Document::AllocatorType& allocator) {
            properties.AddMember("duration", duration, allocator);
        });
    } else {
        KVReporter::instance().report(L"install_fail");
    }
    return true;
}

void createGameShortcut(const std::wstring& installFolder) {
    const install::GameShortcut s = install::gameShortcut(installFolder);
    helper::disk::createShortcut(s.name, s.iconPath, s.workingFolder, s.target, s.arguments);
}

void DownloaderModel::startInstallation() {
    InstallJob job;
    job.folder = installDir_;
    job.openId = openId_;
    job.region = region_;
    job.googleId = googleId_;
    job.installerFile = ConfigImp::instance().getInstallerPath(installDir_);
    // The start tick is read once with load(), so the task keeps the value from the moment the
    // installation began.
    job.downloadStartTick = downloadStartTick_.load();
    // The model is touched only by bodies that run on the UI thread under its key: once the
    // model is gone its key is cancelled and they are dropped.
    ModelPoster toModel = [model = this, owner = postOwner()](std::function<void(DownloaderModel&)> step) {
        UiDispatcher::instance()->post(owner, [model, step = std::move(step)] { step(*model); });
    };
    // The job and the poster are moved into the detached task, so after this returns the task can
    // reach the model only through toModel.
    runDetached([job = std::move(job), toModel = std::move(toModel)] { _threadInsPlayer(job, toModel); });
}

void DownloaderModel::_threadInsPlayer(const InstallJob& job, const ModelPoster& toModel) {
    LOG_TAG("DownloaderModel::_threadInsPlayer");
    const std::wstring parameters = install::installerParameters(job.openId, job.region, job.folder, job.googleId);
    writeLog(kLogTag, __LINE__, L"install player param: %s", parameters.c_str());
    // The emulator processes are ended on every run, before the installer file is checked and
    // before the installer runs.
    killEmulatorProcesses();
    // A missing installer file is only reported, with the label openId plus "_1" posted to the
    // model; the run still goes on to runInstaller.
    if (!utility::ufile::pathExists(job.installerFile)) {
        const std::wstring label = job.openId + L"_1";
        toModel([label](DownloaderModel& model) { model.report(L"download_installPlayerNotExit", label); });
    }
    const bool started = runInstaller(job.installerFile, parameters, job.downloadStartTick);

    {
        const utility::ScopedComInit com;  // the shell-link objects need COM on this thread
        createGameShortcut(job.folder);
    }

    // The data folder is made whether or not the installer started, after the shortcut.
    utility::ufile::makeDir(install::dataFolderOf(job.folder));
    toModel([started](DownloaderModel& model) {
        // The handler is read on the UI thread when the step runs, so a handler that is set or
        // cleared after the task began is the one that is called.
        if (model.onInstallFinished) model.onInstallFinished(started);
    });
}

void DownloaderModel::runPlayer(const std::wstring& parameters) {
    LOG_TAG("DownloaderModel::runPlayer");
    const std::wstring player = installDir_ + L"\\zqplayer.exe";
    const utility::WindowsVersion version = utility::reportedWindowsVersion();
    // Without an elevated installer's rights where the shell's token can be had (6.2 and later:
    // the manifest declares no compatibility, so later systems report 6.2 too).
    if (version.major >= 6 && version.minor >= 2) {
        writeLog(kLogTag, __LINE__, L"runPlayer no amdin");
        // A result of 0 means the emulator started under the shell's token. On -1 the last error
        // is logged and the ordinary shell start below runs instead.
        if (startWithShellToken(player, parameters) == 0) return;
        writeLog(kLogTag, __LINE__, L"runPlayer no amdin error %d", ::GetLastError());
    }
    utility::process::shell(player, parameters, true, false);
}

void DownloaderModel::runGame() {
    LOG_TAG("DownloaderModel::runGame");
    utility::process::shell(installDir_ + L"\\qsarena.exe", install::kGameStartParameters, true, false);
    ::Sleep(2000);
    // Only the first top-level window of kPlayerWindowClass that FindWindowExW returns is
    // minimized.
    if (HWND player = ::FindWindowExW(nullptr, nullptr, install::kPlayerWindowClass, nullptr)) {
        writeLog(kLogTag, __LINE__, L"has player hwnd");
        ::ShowWindow(player, SW_MINIMIZE);
    }
}

void startPlayerWithPackage() {
    DownloaderModel* model = DownloaderModel::instance();
    // A model without a package gives empty parameters, so the emulator starts with none.
    model->runPlayer(install::playerPackageParameters(model->package()));
}
