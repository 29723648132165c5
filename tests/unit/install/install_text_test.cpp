// The texts handed to the emulator's programs, and the download's progress and time arithmetic.
#include <gtest/gtest.h>

#include "model/download/DownloadMath.h"
#include "model/install/GameFiles.h"
#include "model/install/InstallerText.h"

using namespace install;

TEST(InstallerParameters, OptionalPartsAndTheFolderQuotedWithItsClosingBackslash) {
    struct Case {
        const wchar_t* region;
        const wchar_t* googleId;
        const wchar_t* expected;
    } cases[] = {
        {L"en", L"", LR"(-silence -downloader -openid=166 -language=en -path="D:\Korvel\Korvel9\")"},
        {L"", L"", LR"(-silence -downloader -openid=166 -path="D:\Korvel\Korvel9\")"},
        {L"tw", L"G-ABC_x", LR"(-silence -downloader -openid=166 -language=tw -path="D:\Korvel\Korvel9\" -googleid=G-ABC_x)"},
        {L"", L"G-1", LR"(-silence -downloader -openid=166 -path="D:\Korvel\Korvel9\" -googleid=G-1)"},
    };
    // The region labels a failing case; for the two empty regions the googleId tells them apart.
    for (const Case& c : cases)
        EXPECT_EQ(installerParameters(L"166", c.region, LR"(D:\Korvel\Korvel9\)", c.googleId), c.expected) << c.region;
}

// quotedCommandLine always quotes the program, even with no parameters.
TEST(CommandLines, QuotingOfProgramAndParameters) {
    EXPECT_EQ(quotedCommandLine(LR"(C:\a b\Korvel.exe)", L"-x"), LR"("C:\a b\Korvel.exe" -x)");
    EXPECT_EQ(quotedCommandLine(LR"(C:\a b\Korvel.exe)", L""), LR"("C:\a b\Korvel.exe")");
    // Without parameters the token start passes the program bare, as the shell would.
    EXPECT_EQ(tokenCommandLine(LR"(C:\a b\zqplayer.exe)", L""), LR"(C:\a b\zqplayer.exe)");
    // With parameters, the token start quotes the program as quotedCommandLine does.
    EXPECT_EQ(tokenCommandLine(LR"(C:\a b\zqplayer.exe)", L"package=x"), LR"("C:\a b\zqplayer.exe" package=x)");
    // /F forces the end, /IM selects by image name and /T takes the process's children too.
    EXPECT_EQ(taskkillParameters(L"zqplayer.exe"), L"/F /IM zqplayer.exe /T");
}

// The same package name fills both keys, joined by '|'; no package gives no parameters at all.
TEST(PlayerParameters, PackageTwiceOrNothing) {
    EXPECT_EQ(playerPackageParameters(L"com.qsarena.pcemu"),
              L"downloadpackage=com.qsarena.pcemu|package=com.qsarena.pcemu");
    EXPECT_EQ(playerPackageParameters(L""), L"");
}

// gameShortcut appends "\" and the file name without looking at the folder's closing backslash, so
// a folder that already ends in one yields a doubled separator.
TEST(GameShortcut, PathsFromTheInstallFolderAsItIs) {
    GameShortcut s = gameShortcut(LR"(D:\Korvel\Korvel9\)");
    EXPECT_EQ(s.name, L"Moonvale");
    EXPECT_EQ(s.target, LR"(D:\Korvel\Korvel9\\qsarena.exe)");
    EXPECT_EQ(s.iconPath, LR"(D:\Korvel\Korvel9\\game.ico)");
    EXPECT_EQ(s.workingFolder, LR"(D:\Korvel\Korvel9\)");
    EXPECT_EQ(s.arguments, L"");
    EXPECT_EQ(dataFolderOf(LR"(D:\Korvel\Korvel9\)"), LR"(D:\Korvel\Korvel9\data\)");
    // dataFolderOf appends "data\" directly, so a folder without a closing backslash runs into
    // "data".
    EXPECT_EQ(dataFolderOf(LR"(D:\Korvel9)"), LR"(D:\Korvel9data\)");  // no separator added
}

TEST(GameRequests, ConsoleToolAndEmulatorParameters) {
    // The folder's closing backslash and the added one both stay inside the quotes.
    EXPECT_EQ(consoleParameters(LR"(D:\Korvel\Korvel9\\Moonvale.apk)"),
              LR"(installapk --index 0 --filename "D:\Korvel\Korvel9\\Moonvale.apk" --wait --hide)");
    EXPECT_EQ(consoleParameters(LR"(C:\Korvel Games\x y.apk)"),
              LR"(installapk --index 0 --filename "C:\Korvel Games\x y.apk" --wait --hide)");
    EXPECT_EQ(playerGameParameters(L"com.qsarena.pcemu"), L"package=com.qsarena.pcemu");
}

// Names pass through these rules, traced by the cases: '\', '/' and ':' become '_' ("C:\Windows\x"
// gives "C__Windows_x"), reserved device names gain a leading '_' ("CON" gives "_CON"), and a
// trailing dot is dropped. ".." and " . " are not usable names, so the package name, and after it
// "game", takes over. The icon is named after the package, and there is none without one.
TEST(GameRequests, FilesStayInTheInstallFolderWhateverTheNames) {
    const std::wstring folder = LR"(D:\Korvel\Korvel9\)";
    struct Case {
        const wchar_t* displayName;
        const wchar_t* packageName;
        const wchar_t* name;  // the package file's and the shortcut's name
        const wchar_t* icon;  // the icon file's name, empty for none
    } cases[] = {
        {L"Moonvale", L"com.qsarena.pcemu", L"Moonvale", L"com.qsarena.pcemu.ico"},
        {LR"(..\..\x)", L"com.a", L".._.._x", L"com.a.ico"},
        {L"CON", L"com.a", L"_CON", L"com.a.ico"},
        {L"a/b", L"com.a", L"a_b", L"com.a.ico"},
        {L"name.", L"com.a", L"name", L"com.a.ico"},
        {LR"(C:\Windows\x)", LR"(..\..\evil)", L"C__Windows_x", L".._.._evil.ico"},
        // Without a usable display name the package names the file; without either, "game".
        {L"", L"com.a", L"com.a", L"com.a.ico"},
        {L"..", L"nul", L"_nul", L"_nul.ico"},
        {L" . ", L"", L"game", L""},
    };
    for (const Case& c : cases) {
        PackageRequest request;
        request.apkUrl = L"https://localhost/x.apk";
        request.displayName = c.displayName;
        request.packageName = c.packageName;
        GameFiles files = gameFiles(folder, request);
        // The folder already ends in a backslash, so the expected paths carry the same doubled
        // separator.
        EXPECT_EQ(files.packageFile, folder + L"\\" + c.name + L".apk") << c.displayName;
        EXPECT_EQ(files.tempFile, folder + L"\\" + c.name + L".apk.tmp") << c.displayName;
        EXPECT_EQ(files.shortcutName, c.name) << c.displayName;
        // *c.icon is false for an empty string, which means no icon file is expected.
        EXPECT_EQ(files.iconFile, *c.icon ? folder + L"\\" + c.icon : std::wstring()) << c.displayName;
    }
}

// The expected values behave like whole seconds, truncated, rounded up to a multiple of 30: 500 ms
// is 0 s and gives 0, 1200 ms is 1 s and gives 30, 31000 ms is 31 s and gives 60. In the wrap case
// 0x2000 - 0xFFFFF000 is 0x3000, or 12288 ms, which is 12 s and gives 30.
TEST(DownloadMath, ElapsedRoundsUpToHalfMinutes) {
    struct Case {
        uint32_t ms;
        int seconds;
    } cases[] = {{0, 0}, {500, 0}, {1200, 30}, {30999, 30}, {31000, 60}, {61000, 90}};
    for (const Case& c : cases) EXPECT_EQ(download::roundedElapsedSeconds(1000, 1000 + c.ms), c.seconds) << c.ms;
    // Across the tick counter's wrap.
    EXPECT_EQ(download::roundedElapsedSeconds(0xFFFFF000u, 0x00002000u), 30);
}

// Progress is due once 1000 ms have passed since the last report: 5999 - 5000 = 999 is not due,
// 6000 - 5000 is. Across the wrap, 0x100 - 0xFFFFFF00 = 0x200 (512 ms) is not due, while 0x300
// gives 0x400 (1024 ms) and is.
TEST(DownloadMath, ProgressOncePerSecondAndUnknownLengthStaysBelowHundred) {
    EXPECT_TRUE(download::progressDue(5000, 0));
    EXPECT_FALSE(download::progressDue(5999, 5000));
    EXPECT_TRUE(download::progressDue(6000, 5000));
    EXPECT_FALSE(download::progressDue(0x00000100u, 0xFFFFFF00u));  // 512 ms across the wrap
    EXPECT_TRUE(download::progressDue(0x00000300u, 0xFFFFFF00u));

    // A known length (2000) is shown as the total, whatever has been received.
    EXPECT_EQ(download::shownTotal(10, 2000), 2000);
    // An unknown length (-1) is shown as 300000000 while little has arrived; once received reaches
    // that figure, the total sits just above it, so the percentage stops at 99.
    EXPECT_EQ(download::shownTotal(150000000, -1), 300000000);
    EXPECT_EQ(download::progressPercent(150000000, download::shownTotal(150000000, -1)), 50);
    EXPECT_EQ(download::shownTotal(300000000, -1), 300001024);
    EXPECT_EQ(download::progressPercent(300000000, download::shownTotal(300000000, -1)), 99);
    EXPECT_EQ(download::progressPercent(5000000000LL, download::shownTotal(5000000000LL, -1)), 99);
    // The percentage truncates (1 of 3 gives 33), and a zero total gives 0 instead of dividing by
    // zero.
    EXPECT_EQ(download::progressPercent(1, 3), 33);
    EXPECT_EQ(download::progressPercent(0, 0), 0);
}
