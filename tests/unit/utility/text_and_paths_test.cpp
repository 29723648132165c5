// Text conversion, path splitting and the GUID text: platform-free helpers.
#include <gtest/gtest.h>

#include "utility/file/PathText.h"
#include "utility/system/GuidText.h"
#include "utility/text/Utf.h"

using utility::ufile::fileNameOf;
using utility::ufile::parentFolderOf;

TEST(Utf, RoundTripsEveryPlaneAndReplacesInvalidInput) {
    std::wstring text = L"a\u00E9\u4E2D";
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

TEST(GuidText, UnderscoresNoBracesAndLowerCaseThirdGroup) {
    const uint8_t data4[8] = {0xB3, 0x1D, 0x00, 0xDD, 0x01, 0x06, 0x62, 0xDA};
    std::wstring text = utility::formatGuidText(0x6B29FC40, 0xCA47, 0x0A1B, data4);
    EXPECT_EQ(text, L"6B29FC40_CA47_0a1b_B31D_00DD010662DA");
    const uint8_t hex4[8] = {0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67, 0x89};
    EXPECT_EQ(utility::formatGuidText(0xDEADBEEF, 0xABCD, 0xABCD, hex4), L"DEADBEEF_ABCD_abcd_ABCD_EF0123456789");
}
