// Text conversion, path splitting and the GUID text: platform-free helpers.
#include <gtest/gtest.h>

#include "utility/file/PathText.h"
#include "utility/file/SafeFileName.h"
#include "utility/system/GuidText.h"
#include "utility/text/Utf.h"

using utility::ufile::fileNameOf;
using utility::ufile::parentFolderOf;
using utility::ufile::safeFileName;

TEST(Utf, RoundTripsEveryPlaneAndReplacesInvalidInput) {
    std::wstring text = L"a\u00E9\u4E2D";
    // Builds U+1F600 as one unit where wchar_t is 32-bit, or as the surrogate pair D83D DE00 where
    // it is 16-bit. Either form encodes to the same four bytes, F0 9F 98 80.
    text += static_cast<wchar_t>(0x1F600 > WCHAR_MAX ? 0xD83D : 0x1F600);
    if (sizeof(wchar_t) == 2) text += static_cast<wchar_t>(0xDE00);
    EXPECT_EQ(utility::toUtf8(text), "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
    EXPECT_EQ(utility::fromUtf8("a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"), text);
    // Truncated sequence, stray continuation byte, overlong encoding.
    EXPECT_EQ(utility::fromUtf8("\xE4\xB8"), L"\uFFFD\uFFFD");
    EXPECT_EQ(utility::fromUtf8("\x80x"), L"\uFFFDx");
    EXPECT_EQ(utility::fromUtf8("\xC0\xAF"), L"\uFFFD\uFFFD");
}

TEST(Utf, BoundedConversionNeverSplitsASequence) {
    char out[5];
    // Each of the two characters needs three bytes, and the second does not fit in the 5-byte
    // buffer. So only the first is written, and the count is 3; a zero-size buffer gets 0.
    EXPECT_EQ(utility::toUtf8Bounded(L"\u4E2D\u6587", out, sizeof out), 3u);
    EXPECT_EQ(utility::toUtf8Bounded(L"ab", out, 0), 0u);
}

TEST(PathText, FileNamesAndParentFolders) {
    struct Case {
        const wchar_t* path;
        const wchar_t* name;
        const wchar_t* nameWithExtension;
        const wchar_t* parent;
    } cases[] = {
        {L"C:\\x\\setup.1.exe", L"setup.1", L"setup.1.exe", L"C:\\x\\"},
        {L"C:/a/b/tool.exe", L"tool", L"tool.exe", L"C:/a/b/"},
        {L"C:\\x\\y\\", L"", L"", L"C:\\x\\"},
        {L"C:\\x\\noext", L"noext", L"noext", L"C:\\x\\"},
        {L"plain.txt", L"", L"", L""},
        {L"\\", L"", L"", L""},
        {L"", L"", L"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileNameOf(c.path, false), c.name) << c.path;
        EXPECT_EQ(fileNameOf(c.path, true), c.nameWithExtension) << c.path;
        EXPECT_EQ(parentFolderOf(c.path), c.parent) << c.path;
    }
}

TEST(SafeFileName, HostileNamesBecomeOnePlainFileName) {
    struct Case {
        std::wstring text;
        const wchar_t* name;
    } cases[] = {
        {L"Moonvale", L"Moonvale"},
        {L"\u6708\u5149 Valley", L"\u6708\u5149 Valley"},
        {L".hidden", L".hidden"},
        // Separators, parent steps, drives, shares and streams.
        {L"..\\..\\x", L".._.._x"},
        {L"../../x", L".._.._x"},
        {L"a/b", L"a_b"},
        {L"C:\\Windows\\evil", L"C__Windows_evil"},
        {L"C:evil", L"C_evil"},
        {L"\\\\server\\share\\x", L"__server_share_x"},
        {L"name:stream", L"name_stream"},
        // Characters Windows forbids, controls and an embedded NUL.
        {L"a<b>c\"d|e?f*g", L"a_b_c_d_e_f_g"},
        {std::wstring(L"a\tb\nc\0d", 7), L"a_b_c_d"},
        // Windows drops trailing dots and spaces itself.
        {L"name.", L"name"},
        {L"name. . ", L"name"},
        {L"  spaced  ", L"spaced"},
        // Nothing usable left.
        {L"", L""},
        {L".", L""},
        {L"..", L""},
        {L"...  ", L""},
        {L"   ", L""},
        // Reserved device names, in any case, with an extension or spaces before it.
        {L"CON", L"_CON"},
        {L"con", L"_con"},
        {L"Nul.txt", L"_Nul.txt"},
        {L"NUL .apk", L"_NUL .apk"},
        {L"AUX ", L"_AUX"},
        {L"prn.", L"_prn"},
        {L"COM1", L"_COM1"},
        {L"com0", L"_com0"},
        {L"LPT9", L"_LPT9"},
        {L"COM\u00B9", L"_COM\u00B9"},
        {L"CONIN$", L"_CONIN$"},
        {L"conout$.x", L"_conout$.x"},
        // Near misses stay as they are.
        {L"COM10", L"COM10"},
        {L"CONSOLE", L"CONSOLE"},
        {L"LPT", L"LPT"},
        {L"xNUL", L"xNUL"},
        {L"_CON", L"_CON"},
    };
    for (const Case& c : cases) EXPECT_EQ(safeFileName(c.text), c.name) << utility::toUtf8(c.text);
}

TEST(SafeFileName, LongNamesAreCutWithoutLeavingATrailingDotOrHalfACharacter) {
    // 200 characters are cut to kSafeFileNameMax.
    EXPECT_EQ(safeFileName(std::wstring(200, L'x')), std::wstring(utility::ufile::kSafeFileNameMax, L'x'));
    // Where the cut leaves the dot, and any space, at the end, these are trimmed as well.
    EXPECT_EQ(safeFileName(std::wstring(79, L'x') + L". tail"), std::wstring(79, L'x'));
    // With a limit of 3, "_NUL" would take four units, so the name is cut to "_NU".
    EXPECT_EQ(safeFileName(L"NUL", 3), L"_NU");  // the added underscore stays within the limit
    if (sizeof(wchar_t) == 2) {
        std::wstring text = std::wstring(79, L'x');
        text += static_cast<wchar_t>(0xD83D);  // U+1F600 as a surrogate pair across the limit
        text += static_cast<wchar_t>(0xDE00);
        // A high surrogate left last by the cut is dropped, together with its low half.
        EXPECT_EQ(safeFileName(text), std::wstring(79, L'x'));
    }
}

TEST(GuidText, UnderscoresNoBracesAndLowerCaseThirdGroup) {
    const uint8_t data4[8] = {0xB3, 0x1D, 0x00, 0xDD, 0x01, 0x06, 0x62, 0xDA};
    // Data1 and Data2 are upper-case hex, and Data3 is lower-case, so 0x0A1B gives "0a1b". The
    // eight bytes form groups of 4 and 12 upper-case digits, all joined by underscores.
    std::wstring text = utility::formatGuidText(0x6B29FC40, 0xCA47, 0x0A1B, data4);
    EXPECT_EQ(text, L"6B29FC40_CA47_0a1b_B31D_00DD010662DA");
    const uint8_t hex4[8] = {0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67, 0x89};
    EXPECT_EQ(utility::formatGuidText(0xDEADBEEF, 0xABCD, 0xABCD, hex4), L"DEADBEEF_ABCD_abcd_ABCD_EF0123456789");
}
