// The disk survey and desktop shortcuts under Wine, on the test prefix's own drives.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>

#include "utility/disk/DiskSurvey.h"
#include "utility/file/FileOps.h"
#include "utility/system/SystemInfo.h"

using namespace helper::disk;

TEST(DiskSurvey, FixedDrivesAndFreeSpaceOfThePrefix) {
    std::vector<std::wstring> drives = fixedDrives();
    // The prefix has C: (its own folder) and Z: (the root of the machine), both fixed. Wine's C:
    // device opens but does not answer the hot-plug query, which counts as hot-plug; Z:'s device
    // cannot be opened, which counts as not hot-plug.
    EXPECT_EQ(::GetDriveTypeW(L"C:\\"), static_cast<UINT>(DRIVE_FIXED));
    EXPECT_TRUE(isHotplugDrive(L"C:"));
    EXPECT_FALSE(isHotplugDrive(L"Z:\\"));
    EXPECT_FALSE(isSolidState(L"C:"));
    EXPECT_EQ(drives, std::vector<std::wstring>{L"Z:\\"});

    ULARGE_INTEGER available;
    ASSERT_TRUE(::GetDiskFreeSpaceExW(L"C:\\", &available, nullptr, nullptr));
    const double expected = static_cast<double>(available.QuadPart) / 1048576.0;
    const double measured = freeMiB(L"C:\\windows\\system32");  // only the first three characters count
    EXPECT_GT(measured, 0);
    EXPECT_NEAR(measured, expected, 64);  // other programs write meanwhile
    EXPECT_EQ(freeMiB(L"Q:\\nothing"), 0);
    // Both drives of the prefix are usable: C: reports NTFS, Z:'s file system cannot be read.
    EXPECT_NEAR(usableFreeMiB(L"C:\\"), measured, 64);
    EXPECT_NEAR(usableFreeMiB(L"Z:\\"), freeMiB(L"Z:\\"), 64);
    EXPECT_EQ(usableFreeMiB(L"Q:\\"), 0);

    bool solidState = true;
    std::wstring best = bestDriveRoot(solidState);
    EXPECT_NE(std::find(drives.begin(), drives.end(), best), drives.end());
    bool bestSolid = true;
    double bestRating = driveRating(best, bestSolid);
    EXPECT_EQ(bestSolid, solidState);
    for (const std::wstring& root : drives) {
        bool ssd = false;
        EXPECT_LE(driveRating(root, ssd), bestRating + 64);  // free space moves while other programs write
    }
}

TEST(DiskSurvey, InstallPathsOnRealDrives) {
    EXPECT_TRUE(isValidInstallPath(L"C:\\a"));
    EXPECT_TRUE(isValidInstallPath(L"c:/Korvel/Korvel9/"));
    EXPECT_FALSE(isValidInstallPath(L"C:\\"));
    EXPECT_FALSE(isValidInstallPath(L"C:\\a?b"));
    // A drive letter that does not exist.
    EXPECT_FALSE(isValidInstallPath(L"Q:\\a"));
}

TEST(DiskSurvey, ShortcutReadsBackThroughTheShellLink) {
    ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    wchar_t desktop[MAX_PATH] = {};
    ASSERT_TRUE(SUCCEEDED(::SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, desktop)));
    const std::wstring name = L"Korvel test " + utility::newGuidText();
    const std::wstring lnk = std::wstring(desktop) + L"\\" + name + L".lnk";
    const std::wstring target = utility::ufile::modulePath();
    const std::wstring folder = utility::ufile::moduleFolder();

    // An earlier file of the same name is replaced.
    createShortcut(name, L"C:\\windows\\system32\\notepad.exe", L"C:\\windows", L"C:\\windows\\notepad.exe", L"");
    createShortcut(name, folder + L"game.ico", folder, target, L"-pkg com.example.game");
    ASSERT_TRUE(utility::ufile::pathExists(lnk));

    IShellLinkW* link = nullptr;
    ASSERT_TRUE(SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                             reinterpret_cast<void**>(&link))));
    IPersistFile* file = nullptr;
    ASSERT_TRUE(SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))));
    ASSERT_TRUE(SUCCEEDED(file->Load(lnk.c_str(), STGM_READ)));
    wchar_t text[MAX_PATH] = {};
    ASSERT_TRUE(SUCCEEDED(link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH)));
    EXPECT_EQ(lstrcmpiW(text, target.c_str()), 0) << "target";
    ASSERT_TRUE(SUCCEEDED(link->GetArguments(text, MAX_PATH)));
    EXPECT_STREQ(text, L"-pkg com.example.game");
    ASSERT_TRUE(SUCCEEDED(link->GetWorkingDirectory(text, MAX_PATH)));
    EXPECT_EQ(lstrcmpiW(text, folder.c_str()), 0) << "working folder";
    int icon = -1;
    ASSERT_TRUE(SUCCEEDED(link->GetIconLocation(text, MAX_PATH, &icon)));
    EXPECT_EQ(lstrcmpiW(text, (folder + L"game.ico").c_str()), 0) << "icon";
    EXPECT_EQ(icon, 0);
    file->Release();
    link->Release();
    ::DeleteFileW(lnk.c_str());
    ::CoUninitialize();
}
