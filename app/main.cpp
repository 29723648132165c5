// Process entry: COM and Winsock, the run log, the single instance, the message loop and the
// ordered shutdown. Every path returns 0, except a run whose main window could not be created (1).
#include <winsock2.h>
#include <windows.h>

#include "app/DownloadImpl.h"
#include "skinkit/window/ManagerWindow.h"
#include "threads/ShutdownWatchdog.h"
#include "threads/UiDispatcher.h"
#include "utility/file/FileOps.h"
#include "utility/handle/ComOwners.h"
#include "utility/log/Log.h"
#include "utility/log/LogFile.h"
#include "utility/system/StartupMarks.h"

namespace {

void setUpRunLog() {
    std::wstring folder = utility::ufile::roamingAppDataFolder() + L"\\downloader\\";
    if (!utility::ufile::pathExists(folder)) utility::ufile::makeDir(folder);
    common::installLogSink();
    UiDispatcher::create();
    common::LogFile::open(folder + L"downloader.log");
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int) {
    LOG_TAG("wWinMain");
    int exitCode = 0;
    {
        // COM ends after the application and before the last lines of the run log are flushed.
        const utility::ScopedComInit com(COINIT_APARTMENTTHREADED);
        if (!com.succeeded()) {
            ::MessageBoxW(nullptr, L"error", L"error1", MB_OK);
            return 0;
        }
        // Never cleaned up: a post left running by its bounded wait at shutdown may still use
        // sockets until the process ends.
        WSADATA wsa;
        ::WSAStartup(MAKEWORD(2, 2), &wsa);

        ShutdownWatchdog::prepare();
        setUpRunLog();
        writeLog(kLogTag, __LINE__, L"\r\n\r\n start run");

        DownloadImpl app;
        if (app.entrance(instance, commandLine ? commandLine : L"")) {
            MSG msg;
            while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
                if (SkinKit::ManagerWindow::translateMessage(&msg)) continue;
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
        }
        app.shutdown();
        exitCode = app.exitCode();
    }
    // Lines of the last half second would otherwise die with the process.
    if (common::LogFile* log = common::LogFile::instance()) log->flush(1000);
    utility::markPeakWorkingSet();
    return exitCode;
}
