/*
 * Builds the plain strings handed to the installer package, the emulator, the console tool,
 * taskkill and the shortcut maker. Each function only joins its inputs with fixed text, with no
 * escaping of quotes inside the values.
 */
#include "model/install/InstallerText.h"

namespace install {

std::wstring installerParameters(const std::wstring& openId, const std::wstring& region,
                                 const std::wstring& installFolder, const std::wstring& googleId) {
    std::wstring text = L"-silence -downloader -openid=" + openId;
    // With region "en" and an empty googleId, the result is -silence -downloader -openid=<id>
    // -language=en -path="<folder>".
    if (!region.empty()) text += L" -language=" + region;
    text += L" -path=\"" + installFolder + L"\"";
    if (!googleId.empty()) text += L" -googleid=" + googleId;
    return text;
}

std::wstring quotedCommandLine(const std::wstring& program, const std::wstring& parameters) {
    std::wstring text = L"\"" + program + L"\"";
    if (!parameters.empty()) text += L" " + parameters;
    return text;
}

std::wstring tokenCommandLine(const std::wstring& program, const std::wstring& parameters) {
    // Without parameters the program goes in unquoted, so a path with spaces then stands bare as
    // the whole command line.
    return parameters.empty() ? program : quotedCommandLine(program, parameters);
}

std::wstring playerPackageParameters(const std::wstring& package) {
    if (package.empty()) return L"";
    // The same package fills both keys, joined by "|".
    return L"downloadpackage=" + package + L"|package=" + package;
}

std::wstring playerGameParameters(const std::wstring& package) {
    return L"package=" + package;
}

std::wstring consoleParameters(const std::wstring& packageFile) {
    return L"installapk --index 0 --filename \"" + packageFile + L"\" --wait --hide";
}

std::wstring taskkillParameters(const std::wstring& name) {
    return L"/F /IM " + name + L" /T";
}

std::wstring dataFolderOf(const std::wstring& installFolder) {
    return installFolder + L"data\\";
}

GameShortcut gameShortcut(const std::wstring& installFolder) {
    // The icon, the working folder and the target all come from the folder; the arguments stay
    // empty.
    return {L"Moonvale", installFolder + L"\\game.ico", installFolder, installFolder + L"\\qsarena.exe", L""};
}

}  // namespace install
