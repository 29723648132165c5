// The campaign parameters carried by the program's file name and its command line.
#include <gtest/gtest.h>

#include "model/LaunchParameters.h"
#include "utility/file/PathText.h"
#include "utility/text/AsciiText.h"
#include "utility/text/Utf.h"

TEST(LaunchParameters, SplittingKeepsEmptyPiecesAndTrimsSpacesOnly) {
    using Pieces = std::vector<std::wstring>;
    EXPECT_EQ(splitText(L"a||b|", L"|"), (Pieces{L"a", L"", L"b", L""}));
    EXPECT_EQ(splitText(L" a \t| b ", L"|"), (Pieces{L"a \t", L"b"}));
    EXPECT_EQ(splitText(L"", L"|"), Pieces{});
    EXPECT_EQ(splitText(L"abc", L""), Pieces{});
    EXPECT_EQ(splitText(L"abc", L"|"), Pieces{L"abc"});
}

TEST(LaunchParameters, FileNameCases) {
    struct Case {
        const wchar_t* path;
        bool present;
        const wchar_t* type;
        const wchar_t* language;
        const wchar_t* openId;
        const wchar_t* package;
        const wchar_t* googleId;
    } cases[] = {
        // Five or more pieces, third not all digits: package, open id, Google id, last ignored.
        {L"C:\\d\\korvel64_kr_com.example.game_2100_G-ABC_1.exe", true, L"korvel64", L"kr", L"2100",
         L"com.example.game", L"G-ABC"},
        // Third all digits: open id, then the Google id from the fourth piece, joined with "_".
        {L"C:\\d\\korvel4_ens_123_xyz_abc_(1).exe", true, L"korvel4", L"ens", L"123", L"", L"xyz_abc"},
        // Four pieces: the fourth is ignored.
        {L"C:\\d\\KORVEL3_tw_5_x.exe", true, L"KORVEL3", L"tw", L"5", L"", L""},
        // Exactly five pieces with a package: the Google id is empty.
        {L"C:/d/korvel9_jp_com.a.b_77_9.exe", true, L"korvel9", L"jp", L"77", L"com.a.b", L""},
        // An empty third piece counts as all digits.
        {L"C:\\d\\korvel9_de__g1_g2_z.exe", true, L"korvel9", L"de", L"", L"", L"g1_g2"},
        // Spaces around pieces are trimmed; dots before the extension belong to the name.
        {L"C:\\d\\ korvel64 _ vn _com.x.y_88_g_z.1.exe", true, L"korvel64", L"vn", L"88", L"com.x.y", L"g"},
        {L"C:\\d\\korvel64_kr_x.exe", false, L"", L"", L"", L"", L""},
        {L"C:\\d\\downloader.exe", false, L"", L"", L"", L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utility::toUtf8(c.path));
        FileNameParameters p = parseFileNameParameters(utility::ufile::fileNameOf(c.path, false));
        EXPECT_EQ(p.present, c.present);
        EXPECT_EQ(p.type, c.type);
        EXPECT_EQ(p.language, c.language);
        EXPECT_EQ(p.openId, c.openId);
        EXPECT_EQ(p.package, c.package);
        EXPECT_EQ(p.googleId, c.googleId);
    }
    EXPECT_EQ(utility::lowerAscii(L"KORVEL3"), L"korvel3");
}

TEST(LaunchParameters, CommandLineCases) {
    using Pairs = std::map<std::wstring, std::wstring>;
    struct Case {
        const wchar_t* commandLine;
        Pairs pairs;
    } cases[] = {
        // One quoted string of three pairs: the quotes go, keys are trimmed and lower-cased.
        {L"\"Name =My Game|package= com.a.b |apkurl=https://h/x.apk?a=b\"",
         {{L"name", L"My Game"}, {L"package", L"com.a.b"}, {L"apkurl", L"https://h/x.apk?a=b"}}},
        // No "apkurl"; a piece without "=" and one with an empty key are skipped; later wins.
        {L"name=a|junk|=v|package=p1|PACKAGE=p2", {{L"name", L"a"}, {L"package", L"p2"}}},
        // Five characters or fewer keep their quotes.
        {L"\"a=b\"", {{L"\"a", L"b\""}}},
        // Only one quote at each end is removed.
        {L"\"\"name=x\"\"", {{L"\"name", L"x\""}}},
        {L"", {}},
        {L"no pairs at all", {}},
        // Only spaces are trimmed: a TAB stays part of the key or value.
        {L"name\t= a\t|\tpackage=p", {{L"name\t", L"a\t"}, {L"\tpackage", L"p"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utility::toUtf8(c.commandLine));
        EXPECT_EQ(parseCommandLine(c.commandLine), c.pairs);
    }
}
