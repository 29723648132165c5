// System queries under Wine: GUID text, the named mutex, version and architecture.
#include <gtest/gtest.h>
#include <windows.h>

#include <cwctype>

#include "utility/file/FileOps.h"
#include "utility/system/SystemInfo.h"

// The expected text is 32 hex digits with underscores at 8, 13, 18 and 23 in place of hyphens, and
// no braces. The third group, 14 to 17, has no upper-case letters, while the first group has no
// lower-case ones.
TEST(SystemInfo, NewGuidTextIsThirtySixCharactersWithUnderscoresAndALowerThirdGroup) {
    std::wstring a = utility::newGuidText(), b = utility::newGuidText();
    ASSERT_EQ(a.size(), 36u);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.find_first_of(L"-{}"), std::wstring::npos);
    for (size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(a[i], L'_') << a;
    for (size_t i = 14; i < 18; ++i) EXPECT_FALSE(std::iswupper(a[i])) << a;
    for (size_t i = 0; i < 8; ++i) EXPECT_FALSE(std::iswlower(a[i])) << a;
}

TEST(SystemInfo, NamedMutexWithFailIfExistsRefusesASecondCreation) {
    const std::wstring name = L"KorvelTest-mutex-" + utility::newGuidText();
    utility::UniqueHandle first = utility::createNamedMutex(name, false, true);
    ASSERT_TRUE(first);
    // While the first handle is open, the fail-if-exists form refuses; the plain form opens the
    // existing mutex instead. That returned handle is a temporary that closes at once, so after
    // reset no handle remains and creation succeeds again.
    EXPECT_FALSE(utility::createNamedMutex(name, false, true));
    EXPECT_TRUE(utility::createNamedMutex(name, false, false));
    first.reset();
    EXPECT_TRUE(utility::createNamedMutex(name, false, true));
}

TEST(SystemInfo, VersionAndArchitectureAreThoseOfTheTestPrefix) {
    // These values hold for the 32-bit Wine prefix the tests run in.
    EXPECT_TRUE(utility::isVistaOrLater());
    // The test prefix is a 32-bit Windows (WINEARCH=win32).
    EXPECT_FALSE(utility::is64BitSystem());
}

TEST(FileOps, MakeDirCreatesEveryParentAndAcceptsAnExistingFolder) {
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    std::wstring root = std::wstring(temp) + L"korvel_mkdir_" + utility::newGuidText();
    std::wstring deep = root + L"\\a\\b\\c";
    // makeDir creates every missing level, and on an existing folder it returns true again.
    EXPECT_TRUE(utility::ufile::makeDir(deep));
    EXPECT_TRUE(utility::ufile::pathExists(deep));
    EXPECT_TRUE(utility::ufile::makeDir(deep));
    // Removing a file that does not exist reports failure.
    EXPECT_FALSE(utility::ufile::removeFile(root + L"\\missing.txt"));
    EXPECT_EQ(utility::ufile::moduleFolder().back(), L'\\');
    EXPECT_FALSE(utility::ufile::roamingAppDataFolder().empty());
}
