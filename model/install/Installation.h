#pragma once
// The installation task's steps and the final starts, beside DownloaderModel's own members.
#include <windows.h>

#include <cstdint>
#include <string>

// How long the installer package may run before the installation counts as failed.
constexpr DWORD kInstallerWaitMs = 180000;

// Ends every running emulator process (taskkill, 2000 ms each), in the fixed order.
void killEmulatorProcesses();

// Runs the installer package with parameters in a new console and waits up to
// kInstallerWaitMs for it, reporting "install_success" and "downloader_full_duration" (since
// downloadStartTick) or "install_fail". True when the process was created, even if it then
// outlived the wait; its exit code is not read.
bool runInstaller(const std::wstring& installerFile, const std::wstring& parameters, uint32_t downloadStartTick);

// The game's desktop shortcut for installFolder. Needs COM on the calling thread.
void createGameShortcut(const std::wstring& installFolder);

// What the installation task needs, copied from the model on the UI thread when it starts: the
// task never reaches the model from its own thread.
struct InstallJob {
    std::wstring folder;
    std::wstring openId;
    std::wstring region;
    std::wstring googleId;
    std::wstring installerFile;
    uint32_t downloadStartTick = 0;
};

// UI thread: the emulator on the run's game package.
void startPlayerWithPackage();
