// Process control under Wine, with a small helper program built beside this test.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

#include "utility/file/FileOps.h"
#include "utility/process/Process.h"
#include "utility/system/SystemInfo.h"

namespace {

// The helper is looked up beside the running test module; moduleFolder ends with a backslash, so
// the file name is simply appended.
std::wstring helper() { return utility::ufile::moduleFolder() + L"process_helper.exe"; }

// Gives each test its own folder by putting a fresh GUID text after the prefix. The result ends
// with a backslash, so callers append file names directly.
std::wstring tempFolder(const wchar_t* name) {
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    std::wstring folder = std::wstring(temp) + name + utility::newGuidText() + L"\\";
    utility::ufile::makeDir(folder);
    return folder;
}

// Reads one wchar_t at a time, so the result is exactly the UTF-16 units the helper wrote with
// fwrite. A missing file yields an empty string, which then fails the comparison.
std::wstring readWide(const std::wstring& path) {
    std::wstring text;
    FILE* in = _wfopen(path.c_str(), L"rb");
    if (!in) return text;
    wchar_t unit;
    while (fread(&unit, sizeof unit, 1, in) == 1) text += unit;
    fclose(in);
    return text;
}

// Cleanup used only when taskkill fails: it terminates the process with code 9 and waits up to 5
// s. If the id no longer opens, it does nothing.
void endProcess(uint32_t id) {
    utility::UniqueHandle process(::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
    if (!process) return;
    ::TerminateProcess(process.get(), 9);
    ::WaitForSingleObject(process.get(), 5000);
}

}  // namespace

// With a wait, execute succeeds only when the helper exits with 0, and the helper exits with its
// first argument. So "0" passes and "3" fails.
TEST(Process, ExecuteTellsTheExitCode) {
    EXPECT_TRUE(utility::process::execute(helper(), L"0", false, 20000));
    EXPECT_FALSE(utility::process::execute(helper(), L"3", false, 20000));
    EXPECT_TRUE(utility::process::execute(helper(), L"0", false, INFINITE));
    // Without a wait, a start is success whatever the program does later.
    EXPECT_TRUE(utility::process::execute(helper(), L"7", false, 0));
    // A program that does not exist cannot start, so execute fails.
    EXPECT_FALSE(utility::process::execute(helper() + L".missing", L"0", false, 20000));
}

TEST(Process, ATimeOutFailsAndLeavesTheProcessRunning) {
    // The copy has a distinct file name, so the snapshot and taskkill match only this process.
    const std::wstring folder = tempFolder(L"korvel_sleeper_");
    const std::wstring sleeper = folder + L"korvel_sleeper.exe";
    ASSERT_TRUE(::CopyFileW(helper().c_str(), sleeper.c_str(), FALSE));
    // A 30 s sleep against a 300 ms wait makes execute time out and return false while the helper
    // keeps running.
    EXPECT_FALSE(utility::process::execute(sleeper, L"0 30000", false, 300));
    auto running = processSnapshot();
    auto found = running.find(L"korvel_sleeper.exe");
    ASSERT_NE(found, running.end());
    // Ending a program by name through the system's taskkill, hidden, within 2 s. (Wine's
    // taskkill refuses "/T" with exit code 1, so the tree option is left out here.)
    bool killed = utility::process::execute(L"taskkill", L"/F /IM korvel_sleeper.exe", false, 2000);
    // Ends the sleeper directly so it does not outlive the test; the next line still records the
    // taskkill failure.
    if (!killed) endProcess(found->second);
    EXPECT_TRUE(killed);
    EXPECT_EQ(processSnapshot().count(L"korvel_sleeper.exe"), 0u);
}

TEST(Process, CreateQuotesAPathWithSpacesAndPassesParametersAsGiven) {
    // Spaces in the folder and file names force create to quote the program path on the command
    // line.
    const std::wstring folder = tempFolder(L"korvel dir with spaces ");
    const std::wstring program = folder + L"helper copy.exe";
    ASSERT_TRUE(::CopyFileW(helper().c_str(), program.c_str(), FALSE));
    const std::wstring record = folder + L"record.txt";
    DWORD id = 0;
    // The arguments "0 0 <record>" make the helper exit at once with 0, after writing its own
    // command line to the record file.
    utility::UniqueHandle process = utility::process::create(program, L"0 0 \"" + record + L"\"", false, &id);
    ASSERT_TRUE(process);
    EXPECT_NE(id, 0u);
    ASSERT_EQ(::WaitForSingleObject(process.get(), 20000), WAIT_OBJECT_0);
    // The recorded line is the quoted program path, one space, then the parameters exactly as
    // given.
    EXPECT_EQ(readWide(record), L"\"" + program + L"\" 0 0 \"" + record + L"\"");
}

TEST(Process, SnapshotFindsARunningHelperByItsFileName) {
    DWORD id = 0;
    utility::UniqueHandle process = utility::process::create(helper(), L"0 30000", false, &id);
    ASSERT_TRUE(process);
    auto running = processSnapshot();
    auto found = running.find(L"process_helper.exe");
    ASSERT_NE(found, running.end());
    // Names are compared exactly.
    EXPECT_EQ(running.count(L"PROCESS_HELPER.EXE"), 0u);
    ::TerminateProcess(process.get(), 9);
    ::WaitForSingleObject(process.get(), 5000);
    running = processSnapshot();
    EXPECT_EQ(running.count(L"process_helper.exe"), 0u);
}

TEST(Process, ShellStartsThroughTheShell) {
    const std::wstring folder = tempFolder(L"korvel_shell_");
    const std::wstring record = folder + L"record.txt";
    // shell does not wait, so the test polls for the record file up to 100 times at 100 ms, about
    // 10 s in all.
    EXPECT_TRUE(utility::process::shell(helper(), L"0 0 \"" + record + L"\"", false, false));
    for (int i = 0; i < 100 && !utility::ufile::pathExists(record); ++i) ::Sleep(100);
    EXPECT_TRUE(utility::ufile::pathExists(record));
    // A missing program makes shell report failure.
    EXPECT_FALSE(utility::process::shell(folder + L"missing.exe", L"", false, false));
}
