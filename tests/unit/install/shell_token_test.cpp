// Starting a program with the shell's token, under Wine's own shell process.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "model/install/ShellToken.h"
#include "utility/file/FileOps.h"

namespace {

std::wstring standinFolder() {
    // The build tree's stand-ins, seen from Wine through the Z: drive.
    std::string unix = KORVEL_STANDIN_DIR;
    std::wstring folder = L"Z:";
    for (char c : unix) folder += c == '/' ? L'\\' : static_cast<wchar_t>(c);
    return folder + L"\\";
}

std::string readAll(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Wine's desktop runs its shell from the system folder; the signed-in user's shell is the one in
// the Windows folder, so the suite starts that one (Wine's real explorer) for its tests.
class ShellToken : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        wchar_t folder[MAX_PATH] = {};
        ::GetWindowsDirectoryW(folder, MAX_PATH);
        std::wstring commandLine = std::wstring(L"\"") + folder + L"\\explorer.exe\"";
        STARTUPINFOW startup = {};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION started = {};
        if (::CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
            shell_.reset(started.hProcess);
            utility::UniqueHandle thread(started.hThread);
            ::WaitForInputIdle(shell_.get(), 5000);
        }
    }
    static void TearDownTestSuite() {
        if (shell_) ::TerminateProcess(shell_.get(), 0);
        shell_.reset();
    }
    static utility::UniqueHandle shell_;
};
utility::UniqueHandle ShellToken::shell_;

}  // namespace

TEST_F(ShellToken, TheShellsTokenIsAPrimaryToken) {
    utility::UniqueHandle token = getShellToken();
    ASSERT_TRUE(token.valid());
    TOKEN_TYPE type = TokenImpersonation;
    DWORD length = 0;
    ASSERT_TRUE(::GetTokenInformation(token.get(), TokenType, &type, sizeof(type), &length));
    EXPECT_EQ(type, TokenPrimary);
}

TEST_F(ShellToken, StartsTheProgramWithItsParameters) {
    const std::wstring record = standinFolder() + L"standins.jsonl";
    size_t before = readAll(record).size();
    const std::wstring marker = L"from=kvinstall token=" + std::to_wstring(::GetTickCount());
    ASSERT_EQ(startWithShellToken(standinFolder() + L"qsarena.exe", marker), 0);
    std::string text;
    for (int i = 0; i < 100; ++i) {
        text = readAll(record);
        if (text.size() > before && text.find("token=") != std::string::npos) break;
        ::Sleep(100);
    }
    std::string narrow(marker.begin(), marker.end());
    EXPECT_NE(text.substr(before).find("\"args\":\"" + narrow + "\""), std::string::npos) << text.substr(before);
}

TEST_F(ShellToken, RefusesCommandLinesLongerThan1022) {
    std::wstring program = standinFolder() + L"qsarena.exe";
    // The quotes and the space count too.
    std::wstring fits(1022 - program.size() - 3, L'x');
    std::wstring tooLong = fits + L"x";
    EXPECT_EQ(startWithShellToken(program, tooLong), -1);
    EXPECT_EQ(startWithShellToken(L"Z:\\no\\such\\program.exe", L"a"), -1);
}
