// The model under Wine: the command line and the display language at start, the install folder
// from the test prefix's real registry, and the string bundles through the markup parser.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdio>

#include "model/ConfigImp.h"
#include "model/DownloaderModel.h"
#include "model/InstallPath.h"
#include "model/LanguageCodes.h"
#include "utility/disk/DiskSurvey.h"
#include "utility/file/FileOps.h"
#include "utility/system/SystemInfo.h"
#include "utility/text/Utf.h"

// Gives the tests direct access to members of DownloaderModel: the install-path calculation run on
// its own, a named mutex put in place of the model's instance mutex, and the download worker so a
// test can start its own job on it.
struct DownloaderModelTestAccess {
    static void calcInstallPath(DownloaderModel& model) { model._calcInstallPath(); }
    static void holdInstanceMutex(DownloaderModel& model, const wchar_t* key) {
        model.instanceMutex_ = utility::createNamedMutex(key, false, true);
    }
    static WorkerThread& downloadWorker(DownloaderModel& model) { return model.downloadWorker_; }
};

namespace {

// The four HKEY_CURRENT_USER keys the install-path tests write or expect; reset() deletes each
// tree, so every test starts without any of them in the Wine prefix.
const wchar_t* const kKeys[] = {L"Software\\Merrow\\zqplayer-tw", L"Software\\Merrow\\zqplayer-kr",
                                L"Software\\Olvend\\Korvel9", L"Software\\Olvend\\Korvel"};

bool keyExists(const wchar_t* key) {
    utility::UniqueRegKey handle;
    return ::RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, handle.put()) == ERROR_SUCCESS;
}

// Returns 999 when the key cannot be opened, and keeps 999 if the query fails, so a missing key
// never passes a comparison with 0.
DWORD valueCount(const wchar_t* key) {
    utility::UniqueRegKey handle;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, handle.put()) != ERROR_SUCCESS) return 999;
    DWORD values = 999;
    ::RegQueryInfoKeyW(handle.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                       nullptr, nullptr);
    return values;
}

// Creates the key if needed and writes InstallDir as REG_SZ; the size counts the terminating null,
// so L"E:\\Emu\\" (7 characters) is written as 8 wchar_t, 16 bytes. A failed ASSERT here returns
// from this helper only, not from the calling test.
void setInstallDir(const wchar_t* key, const std::wstring& folder) {
    utility::UniqueRegKey handle;
    ASSERT_EQ(::RegCreateKeyW(HKEY_CURRENT_USER, key, handle.put()), ERROR_SUCCESS);
    ASSERT_EQ(::RegSetValueExW(handle.get(), L"InstallDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                               static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
}

// reset() runs at both ends: it deletes the keys, puts the configuration back to variant 9 in
// region "tw" and destroys the model singleton, so the next model() call builds a fresh one that
// no earlier test has touched.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    void reset() {
        for (const wchar_t* key : kKeys) ::RegDeleteTreeW(HKEY_CURRENT_USER, key);
        ConfigImp::instance().setPlayer9();
        ConfigImp::instance().setRegion(L"tw");
        DownloaderModel::destroyInstance();
    }
    DownloaderModel& model() { return *DownloaderModel::instance(); }
};

}  // namespace

TEST_F(ModelTest, TeardownClosesTheInstanceMutexBeforeWaitingForItsWorkers) {
    // A second start during the teardown looks for the mutex; it must be gone while the workers
    // are still being waited for. The worker here ends as soon as it sees the mutex gone.
    const wchar_t* key = L"{KorvelTest-teardown-order}";
    // Opens the mutex only to see whether it exists and closes the handle before returning; a
    // handle kept open here would itself keep the named mutex alive and the check could never see
    // it gone.
    auto exists = [key] {
        utility::UniqueHandle mutex(::OpenMutexW(SYNCHRONIZE, FALSE, key));
        return static_cast<bool>(mutex);
    };
    DownloaderModelTestAccess::holdInstanceMutex(model(), key);
    ASSERT_TRUE(exists());
    std::atomic<bool> goneWhileWorking{false};
    // The job polls every 5 ms for up to 10 s; if uninit() waited for the workers before closing
    // the mutex, the loop would run to its end and goneWhileWorking would stay false.
    ASSERT_TRUE(DownloaderModelTestAccess::downloadWorker(model()).start(new FunctionRunable([&] {
        for (DWORD start = ::GetTickCount(); ::GetTickCount() - start < 10000; ::Sleep(5)) {
            if (!exists()) {
                goneWhileWorking = true;
                return;
            }
        }
    })));
    model().uninit();
    EXPECT_TRUE(goneWhileWorking);
    EXPECT_FALSE(exists());
}

// Both the Taiwan regional key and the Korvel9 key hold a folder; the regional one wins, and no
// default folder is proposed once an earlier installation is found.
TEST_F(ModelTest, EarlierRegionalInstallationOfVariant9InTaiwan) {
    setInstallDir(L"Software\\Merrow\\zqplayer-tw", L"E:\\Emu\\");
    setInstallDir(L"Software\\Olvend\\Korvel9", L"F:\\Other\\");
    DownloaderModelTestAccess::calcInstallPath(model());
    EXPECT_EQ(model().installDir(), L"E:\\Emu\\");
    EXPECT_EQ(model().defaultInstallDir(), L"");
}

// Variant 4 reads Software\Olvend\Korvel and ignores the regional key even though it holds a
// folder.
TEST_F(ModelTest, Variant4SkipsTheRegionalKey) {
    setInstallDir(L"Software\\Merrow\\zqplayer-tw", L"E:\\Emu\\");
    setInstallDir(L"Software\\Olvend\\Korvel", L"D:\\Korvel4\\");
    ConfigImp::instance().setPlayer4();
    DownloaderModelTestAccess::calcInstallPath(model());
    EXPECT_EQ(model().installDir(), L"D:\\Korvel4\\");
}

// With region "kr" and no keys, the calculation creates the Korean regional key and the Korvel9
// key without values, leaves the Taiwan key alone, and proposes the best drive's root plus
// "Korvel\Korvel9\".
TEST_F(ModelTest, FirstRunCreatesTheKeysEmptyAndProposesTheBestDrive) {
    ConfigImp::instance().setRegion(L"kr");
    DownloaderModelTestAccess::calcInstallPath(model());
    EXPECT_TRUE(keyExists(L"Software\\Merrow\\zqplayer-kr"));
    EXPECT_TRUE(keyExists(L"Software\\Olvend\\Korvel9"));
    EXPECT_FALSE(keyExists(L"Software\\Merrow\\zqplayer-tw"));
    EXPECT_EQ(valueCount(L"Software\\Merrow\\zqplayer-kr"), 0u);
    EXPECT_EQ(valueCount(L"Software\\Olvend\\Korvel9"), 0u);
    bool solidState = false;
    const std::wstring root = helper::disk::bestDriveRoot(solidState);
    EXPECT_EQ(model().defaultInstallDir(), root + L"Korvel\\Korvel9\\");
    EXPECT_EQ(model().installDir(), model().defaultInstallDir());
    EXPECT_EQ(model().bestDriveIsSolidState(), solidState);
}

// 1023 characters read back whole, while 1024 read as empty; the REG_EXPAND_SZ value is then
// returned as its stored text.
TEST_F(ModelTest, InstallDirValuesThatDoNotFitAreEmpty) {
    setInstallDir(L"Software\\Olvend\\Korvel9", std::wstring(1023, L'x'));
    EXPECT_EQ(readInstallDir(L"Software\\Olvend\\Korvel9").size(), 1023u);
    setInstallDir(L"Software\\Olvend\\Korvel9", std::wstring(1024, L'x'));
    EXPECT_EQ(readInstallDir(L"Software\\Olvend\\Korvel9"), L"");
    // Any type is read as text.
    utility::UniqueRegKey handle;
    ASSERT_EQ(::RegCreateKeyW(HKEY_CURRENT_USER, L"Software\\Olvend\\Korvel9", handle.put()), ERROR_SUCCESS);
    const wchar_t expand[] = L"C:\\Emu";
    ::RegSetValueExW(handle.get(), L"InstallDir", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(expand), sizeof expand);
    EXPECT_EQ(readInstallDir(L"Software\\Olvend\\Korvel9"), L"C:\\Emu");
}

// The test program's name carries no file-name parameters, so the locale and region come from the
// display language, the configuration keeps the "tw" and V9 that reset() set, and the open id and
// package take the values checked here. The one quoted string of three pairs becomes a single
// package request with both flags clear.
TEST_F(ModelTest, InitWithoutFileNameParametersTakesTheDisplayLanguageAndTheCommandLine) {
    model().init(L"\"Name =My Game|package=com.example.game|apkurl=https://example.test/g.apk\"");
    EXPECT_EQ(model().locale(), detectLocale());
    EXPECT_EQ(model().region(), regionOfLocale(detectLocale()));
    EXPECT_EQ(ConfigImp::instance().region(), L"tw");
    EXPECT_EQ(ConfigImp::instance().variant(), Variant::V9);
    EXPECT_EQ(model().openId(), L"166");
    EXPECT_EQ(model().package(), L"com.qsarena.pcemu");
    EXPECT_EQ(model().measurementId(), ConfigImp::instance().getMeasurementId());
    ASSERT_EQ(model().packageRequests().size(), 1u);
    const PackageRequest& request = model().packageRequests()[0];
    EXPECT_EQ(request.displayName, L"My Game");
    EXPECT_EQ(request.packageName, L"com.example.game");
    EXPECT_EQ(request.apkUrl, L"https://example.test/g.apk");
    EXPECT_FALSE(request.flags[0] || request.flags[1]);

    // Each destroyInstance() lets model() build a new model. The pairs without "apkurl" and a null
    // command line both give no request.
    DownloaderModel::destroyInstance();
    model().init(L"name=a|package=b");
    EXPECT_TRUE(model().packageRequests().empty());
    DownloaderModel::destroyInstance();
    model().init(nullptr);
    EXPECT_TRUE(model().packageRequests().empty());
}

namespace {
// UTF-8 bytes with a two-byte sequence and an escaped ampersand; the Other element, the empty id
// and the empty text are entries the loader must not keep.
const char kBundle[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<StringBundle ver=\"100\">\n"
    "  <String id=\"facebook\">Facebook</String>\n"
    "  <String id=\"sure\">S\xC3\xBBr &amp; certain</String>\n"
    "  <Other id=\"ignored\">x</Other>\n"
    "  <String id=\"\">no id</String>\n"
    "  <String id=\"empty\"></String>\n"
    "</StringBundle>\n";
}  // namespace

// Loading only adds or replaces: the second bundle replaces "sure" and keeps "facebook", while
// markup that does not close and empty text fail and leave the earlier texts in place.
TEST_F(ModelTest, BundlesLoadThroughTheMarkupParserAndOnlyAdd) {
    EXPECT_TRUE(model().loadLanguage(utility::fromUtf8(kBundle)));
    EXPECT_EQ(model().bundleText(L"sure"), std::wstring(L"S\u00FBr & certain"));
    EXPECT_EQ(model().bundleText(L"facebook"), std::wstring(L"Facebook"));
    EXPECT_FALSE(model().bundleText(L"ignored"));
    EXPECT_FALSE(model().bundleText(L"empty"));
    EXPECT_TRUE(model().loadLanguage(L"<StringBundle><String id=\"sure\">Sure</String></StringBundle>"));
    EXPECT_EQ(model().bundleText(L"sure"), std::wstring(L"Sure"));
    EXPECT_EQ(model().bundleText(L"facebook"), std::wstring(L"Facebook"));
    EXPECT_FALSE(model().loadLanguage(L"<StringBundle><String id=\"a\">x</StringBundle>"));
    EXPECT_FALSE(model().loadLanguage(L""));
    EXPECT_EQ(model().bundleText(L"sure"), std::wstring(L"Sure"));
}

// The reader fails twice and then answers, so the third of three reads of the same file succeeds.
// The locale "fr_FR" gives region "fr" and the bundle name built from it.
TEST_F(ModelTest, LanguageChangeLoadsTheRegionsBundleInThreeAttempts) {
    std::vector<std::wstring> asked;
    int failuresLeft = 2;
    SkinFileReader flaky = [&](const std::wstring& name, std::string& bytes) {
        asked.push_back(name);
        if (failuresLeft-- > 0) return false;
        bytes = kBundle;
        return true;
    };
    model().changeLanguage(L"fr_FR", flaky);
    EXPECT_EQ(model().locale(), L"fr_FR");
    EXPECT_EQ(model().region(), L"fr");
    EXPECT_EQ(ConfigImp::instance().region(), L"fr");
    EXPECT_EQ(ConfigImp::instance().getLanguageFile(), L"language\\downloader_fr.xml");
    EXPECT_EQ(asked, std::vector<std::wstring>(3, L"language\\downloader_fr.xml"));
    EXPECT_EQ(model().bundleText(L"facebook"), std::wstring(L"Facebook"));

    // A bundle that never parses is tried three times and then left alone.
    int reads = 0;
    // "nl_NL" is mapped to region "en"; a bundle that never parses is read exactly three times and
    // the region stays "en".
    model().changeLanguage(L"nl_NL", [&](const std::wstring& name, std::string& bytes) {
        ++reads;
        EXPECT_EQ(name, L"language\\downloader_en.xml");
        bytes = "<StringBundle>";
        return true;
    });
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(model().region(), L"en");
}

namespace {
std::wstring besideTest(const wchar_t* name) { return utility::ufile::moduleFolder() + name; }

// Binary mode keeps "\r\n" as written; a failed open returns from this helper only.
void writeFile(const std::wstring& path, const std::string& bytes) {
    FILE* out = _wfopen(path.c_str(), L"wb");
    ASSERT_NE(out, nullptr);
    fwrite(bytes.data(), 1, bytes.size(), out);
    fclose(out);
}
}  // namespace

// With no file beside the program, the skin is read once. An empty file there makes the load fail
// without asking the skin, and textOf then returns the key itself. A file with zh_CN and en_US
// columns gives the en_US text, and the skin is still not asked.
TEST(LanguageTableFile, TheFileBesideTheProgramDecidesBeforeTheSkin) {
    const wchar_t* name = L"korvel_table_test.tsv";
    const std::wstring path = besideTest(name);
    int skinReads = 0;
    SkinFileReader skin = [&](const std::wstring& asked, std::string& bytes) {
        ++skinReads;
        EXPECT_EQ(asked, name);
        bytes = "Code\tlanguage_code\ten_US\r\nLanguage\tlanguage_name\tEnglish\r\nLabel\tsure\tFrom skin\r\n";
        return true;
    };
    clearLanguageTable();
    ::DeleteFileW(path.c_str());
    EXPECT_TRUE(loadLanguageTable(name, L"en_US", skin));
    EXPECT_EQ(skinReads, 1);
    EXPECT_EQ(findText(L"sure"), std::wstring(L"From skin"));

    // An empty file beside the program: nothing is loaded and the skin is not asked.
    clearLanguageTable();
    writeFile(path, "");
    EXPECT_FALSE(loadLanguageTable(name, L"en_US", skin));
    EXPECT_EQ(skinReads, 1);
    EXPECT_FALSE(findText(L"sure"));
    EXPECT_EQ(textOf("sure"), L"sure");

    clearLanguageTable();
    writeFile(path, "Code\tlanguage_code\tzh_CN\ten_US\r\nLanguage\tlanguage_name\tx\tEnglish\r\nLabel\tsure\tcn\tLocal\r\n");
    EXPECT_TRUE(loadLanguageTable(name, L"en_US", skin));
    EXPECT_EQ(skinReads, 1);
    EXPECT_EQ(findText(L"sure"), std::wstring(L"Local"));
    ::DeleteFileW(path.c_str());
    clearLanguageTable();
}
