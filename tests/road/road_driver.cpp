// Drives the installer's road without any window: start-up as the program does it, the
// package download, the installation task and the final starts, with the window's callbacks
// recorded as JSON lines for the tests. Settings come from the environment, so the command
// line reaches the model's init unchanged:
//   KORVEL_ROAD_RECORD       file the callbacks are appended to (required)
//   KORVEL_ROAD_INSTALL_DIR  install folder, as the path page would set it
//   KORVEL_ROAD_STEPS        "full" (default), "download", "install", "starts" (the end of a
//                            run only), "teardown=<ms>" (the model is torn down that long
//                            after the download started) or "install-then-leave" (the model is
//                            torn down and destroyed right after the installation started)
//   KORVEL_ROAD_START_TWICE  "1": the install action runs twice
//   KORVEL_ROAD_NO_URL       "1": the URL worker's result is taken back before the download
//                            starts, as if it had found no URL
#include <winsock2.h>
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "model/DownloaderModel.h"
#include "model/install/Installation.h"
#include "net/CurlGlobal.h"
#include "report/KVReporter.h"
#include "tests/support/MessagePump.h"
#include "threads/DetachedTask.h"
#include "threads/UiDispatcher.h"
#include "utility/file/FileOps.h"
#include "utility/log/Log.h"
#include "utility/log/LogFile.h"
#include "utility/text/Utf.h"

namespace {

std::wstring env(const wchar_t* name) {
    wchar_t value[1024] = {};
    DWORD length = ::GetEnvironmentVariableW(name, value, 1024);
    return length > 0 && length < 1024 ? std::wstring(value, length) : std::wstring();
}

std::wstring g_recordPath;

// One JSON line per callback, with the tick it ran at.
void record(const std::string& fields) {
    FILE* file = _wfopen(g_recordPath.c_str(), L"ab");
    if (!file) return;
    std::fprintf(file, "{%s, \"tick\": %lu, \"thread\": %lu}\n", fields.c_str(), ::GetTickCount(),
                 ::GetCurrentThreadId());
    std::fclose(file);
}

std::string jsonText(const std::wstring& text) {
    std::string out = "\"";
    for (char c : utility::toUtf8(text)) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The desktop's game shortcut as the shell reads it back.
void recordShortcut() {
    wchar_t desktop[MAX_PATH] = {};
    ::SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, desktop);
    const std::wstring file = std::wstring(desktop) + L"\\Moonvale.lnk";
    IShellLinkW* link = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(&link))))
        return;
    IPersistFile* persist = nullptr;
    wchar_t target[MAX_PATH] = {}, folder[MAX_PATH] = {}, icon[MAX_PATH] = {}, arguments[MAX_PATH] = {};
    int iconIndex = -1;
    bool loaded = SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))) &&
                  SUCCEEDED(persist->Load(file.c_str(), STGM_READ));
    if (loaded) {
        link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
        link->GetWorkingDirectory(folder, MAX_PATH);
        link->GetIconLocation(icon, MAX_PATH, &iconIndex);
        link->GetArguments(arguments, MAX_PATH);
    }
    if (persist) persist->Release();
    link->Release();
    record("\"cb\": \"shortcut\", \"file\": " + jsonText(file) + ", \"loaded\": " + (loaded ? "true" : "false") +
           ", \"target\": " + jsonText(target) + ", \"folder\": " + jsonText(folder) + ", \"icon\": " +
           jsonText(icon) + ", \"iconIndex\": " + std::to_string(iconIndex) + ", \"arguments\": " +
           jsonText(arguments));
}

}  // namespace

struct DownloaderModelTestAccess {
    static void forgetPlayerUrl(DownloaderModel& model) {
        model.urlWorker_.stop(INFINITE);
        std::lock_guard<std::mutex> hold(model.playerUrlLock_);
        model.playerUrl_.clear();
    }
};

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR commandLine, int) {
    ::CoInitialize(nullptr);
    WSADATA wsa;
    ::WSAStartup(MAKEWORD(2, 2), &wsa);
    g_recordPath = env(L"KORVEL_ROAD_RECORD");
    if (g_recordPath.empty()) return 2;

    std::wstring logFolder = utility::ufile::roamingAppDataFolder() + L"\\downloader\\";
    utility::ufile::makeDir(logFolder);
    common::installLogSink();
    UiDispatcher::create();
    common::LogFile::open(logFolder + L"downloader.log");
    CurlGlobal::init();

    DownloaderModel* model = DownloaderModel::instance();
    model->popupExistPwnd();
    model->init(commandLine ? commandLine : L"");
    if (!env(L"KORVEL_ROAD_INSTALL_DIR").empty()) model->setInstallDir(env(L"KORVEL_ROAD_INSTALL_DIR"));
    record("\"cb\": \"init\", \"installDir\": " + jsonText(model->installDir()));

    enum class Outcome { none, success, fail } outcome = Outcome::none;
    bool installFinished = false;
    model->onProgress = [](int percent, int received, int total) {
        record("\"cb\": \"progress\", \"percent\": " + std::to_string(percent) + ", \"received\": " +
               std::to_string(received) + ", \"total\": " + std::to_string(total));
    };
    model->onCurlProgress = [](int percent) { record("\"cb\": \"curlProgress\", \"percent\": " + std::to_string(percent)); };
    model->onDownloadSuccess = [&] {
        record("\"cb\": \"downloadSuccess\"");
        outcome = Outcome::success;
    };
    model->onDownloadFail = [&] {
        record("\"cb\": \"downloadFail\"");
        outcome = Outcome::fail;
    };
    model->onInstallFinished = [&](bool started) {
        record(std::string("\"cb\": \"installFinished\", \"started\": ") + (started ? "true" : "false"));
        installFinished = true;
    };

    const std::wstring steps = env(L"KORVEL_ROAD_STEPS").empty() ? L"full" : env(L"KORVEL_ROAD_STEPS");
    if (steps == L"starts") {
        startPlayerWithPackage();
        ::Sleep(3000);
        model->runGame();
    } else if (steps == L"install") {
        model->startInstallation();
        pumpUntil([&] { return installFinished; }, 300000);
        recordShortcut();
    } else if (steps == L"install-then-leave") {
        // The user closes the window while the installer runs: the window's end takes the model
        // down, and the teardown after the loop makes a fresh one, as the program does.
        model->startInstallation();
        model->uninit();
        DownloaderModel::destroyInstance();
        model = DownloaderModel::instance();
        record("\"cb\": \"left\"");
        pumpUntil([] { return detachedTaskCount() == 0; }, 300000);
        recordShortcut();
    } else {
        if (env(L"KORVEL_ROAD_NO_URL") == L"1") DownloaderModelTestAccess::forgetPlayerUrl(*model);
        model->startDownloadPlayer();
        if (env(L"KORVEL_ROAD_START_TWICE") == L"1") model->startDownloadPlayer();
        if (steps.rfind(L"teardown=", 0) == 0) {
            pumpUntil([] { return false; }, static_cast<DWORD>(_wtoi(steps.c_str() + 9)));
            const DWORD begin = ::GetTickCount();
            model->uninit();
            record("\"cb\": \"uninit\", \"ms\": " + std::to_string(::GetTickCount() - begin));
            // Whatever the stopped worker had posted must not run any more.
            pumpUntil([] { return false; }, 1500);
        } else {
            pumpUntil([&] { return outcome != Outcome::none; }, 600000);
            if (outcome == Outcome::success && steps == L"full") {
                model->startInstallation();
                pumpUntil([&] { return installFinished; }, 300000);
                recordShortcut();
                // The end of a run without package requests, as the window does it.
                startPlayerWithPackage();
                ::Sleep(3000);
                model->runGame();
            }
        }
    }
    record("\"cb\": \"done\"");
    // The measurement client's worker sends what is queued before the teardown disables it.
    pumpUntil([] { return false; }, 1500);

    model->uninit();
    DownloaderModel::destroyInstance();
    KVReporter::instance().stop();
    CurlGlobal::cleanupWhenIdle();
    if (common::LogFile* log = common::LogFile::instance()) log->flush(1000);
    ::CoUninitialize();
    return 0;
}
