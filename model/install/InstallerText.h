#pragma once
// The texts the installation and the starts hand to the emulator's programs. Platform-free.
#include <string>

namespace install {

// "-silence -downloader -openid=<id>[ -language=<region>] -path="<folder>"[ -googleid=<id>]".
// The folder goes in unchanged, so its usual closing backslash stands right before the quote:
// the installer package reads it that way.
std::wstring installerParameters(const std::wstring& openId, const std::wstring& region,
                                 const std::wstring& installFolder, const std::wstring& googleId);

// A double-quoted program, then a space and the parameters when there are any.
std::wstring quotedCommandLine(const std::wstring& program, const std::wstring& parameters);

// The command line of a start with the shell's token: the program alone when there are no
// parameters, else quoted as above.
std::wstring tokenCommandLine(const std::wstring& program, const std::wstring& parameters);
// Longest command line a start with the shell's token accepts.
constexpr size_t kTokenCommandLineMax = 1022;

// The emulator's start parameters for the game's package: "downloadpackage=<p>|package=<p>",
// or empty when there is no package.
std::wstring playerPackageParameters(const std::wstring& package);

// The emulator's start parameters on a game installed by the console tool: "package=<p>".
std::wstring playerGameParameters(const std::wstring& package);

// The console tool's parameters that install one package file into the emulator:
// installapk --index 0 --filename "<file>" --wait --hide. The file goes in unchanged, so a
// doubled backslash after an install folder's closing one stays.
std::wstring consoleParameters(const std::wstring& packageFile);
// How long one console tool call may take before the next package goes on.
constexpr unsigned long kConsoleWaitMs = 120000;

// The emulator's processes that must not run while it is being installed, in the order they
// are ended.
constexpr const wchar_t* kEmulatorProcessNames[] = {L"zqplayer.exe", L"zqmultiplayer.exe",
                                                    L"zqmultiplayerex.exe", L"bugreport.exe"};
// taskkill's parameters that end every process of name with its children.
std::wstring taskkillParameters(const std::wstring& name);

// The emulator's data folder: the install folder directly followed by "data\" (no separator is
// added, the install folder normally ends with one).
std::wstring dataFolderOf(const std::wstring& installFolder);

// The game's desktop shortcut, made from the install folder as it is (with its closing
// backslash the paths hold a doubled one, which Windows accepts).
struct GameShortcut {
    std::wstring name;
    std::wstring iconPath;
    std::wstring workingFolder;
    std::wstring target;
    std::wstring arguments;
};
GameShortcut gameShortcut(const std::wstring& installFolder);

// What the installer tells the game launcher.
constexpr const wchar_t* kGameStartParameters = L"from=kvinstall";
// The emulator's main window class.
constexpr const wchar_t* kPlayerWindowClass = L"KorvelMainFrame";

}  // namespace install
