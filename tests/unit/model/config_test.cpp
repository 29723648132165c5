// The variant and region tables: folder names, registry keys, package URLs, pages, bundles and
// analytics pairs, over test endpoints so that every host is seen to come from the build settings.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "model/ConfigImp.h"
#include "utility/text/Utf.h"

namespace {

// Every field gets its own test host, so each address checked below shows which field it came
// from. The initialiser follows the field order of Endpoints, and the trailing {} is the analytics
// array that the loop fills.
Endpoints testEndpoints() {
    Endpoints e = {L"release.test", L"package.test:8443", L"cdn.test", L"mp.test", L"collect.test", L"licence.test",
                   L"home-cn.test", L"home-tw.test", L"home.test", L"home-kr.test", L"home-vn.test",
                   L"home-th.test", L"home-pt.test", L"home-fr.test", L"home-ar.test", L"home-fa.test",
                   L"home-de.test", L"home-id.test", L"home-ru.test", L"home-jp.test", L"home-es.test",
                   L"social.test", L"cafe.test", L"ru-social.test", L"microblog.test", {}};
    // The loop reads ids[i] for every i below kAnalyticsPairCount, so this array needs at least
    // that many entries; it holds fourteen.
    static const wchar_t* const ids[] = {L"G-TW00000000", L"G-KR00000000", L"G-VN00000000", L"G-TH00000000",
                                         L"G-RU00000000", L"G-PT00000000", L"G-JP00000000", L"G-ID00000000",
                                         L"G-FR00000000", L"G-ES00000000", L"G-DE00000000", L"G-AR00000000",
                                         L"G-FA00000000", L"G-OTHER00000"};
    // Every pair shares the secret "secret", which is why getApiSecret is expected to be "secret"
    // in every region.
    for (int i = 0; i < kAnalyticsPairCount; ++i) e.analytics[i] = {ids[i], L"secret"};
    return e;
}

// Built once when the program starts; each test constructs its own ConfigImp over it.
const Endpoints kTest = testEndpoints();

// Maps each of the four Variant values to its setter; any other value leaves the config as
// constructed.
void setVariant(ConfigImp& config, Variant variant) {
    switch (variant) {
        case Variant::V4: config.setPlayer4(); break;
        case Variant::V64: config.setPlayer64(); break;
        case Variant::V9: config.setPlayer9(); break;
        case Variant::V3: config.setPlayer3(); break;
    }
}

}  // namespace

// Before any setter is called, the config holds variant 9 and region "tw". getInstallerPath
// inserts a backslash between the folder and the file name.
TEST(ConfigImp, StartsAsVariant9InTaiwan) {
    ConfigImp config(kTest);
    EXPECT_EQ(config.variant(), Variant::V9);
    EXPECT_EQ(config.region(), L"tw");
    EXPECT_EQ(config.getAdId(), L"Downloader");
    EXPECT_EQ(config.getFolderName(), L"Korvel9\\");
    EXPECT_EQ(config.getBrandFolder(), L"Korvel\\Korvel9\\");
    EXPECT_EQ(config.getRegKey(), L"Software\\Olvend\\Korvel9");
    EXPECT_EQ(config.getPlayerUrl(), L"https://package.test:8443/download/package/Korvel9.0.exe");
    EXPECT_EQ(config.getInstallerPath(L"D:\\x"), L"D:\\x\\Korvel.exe");
    EXPECT_EQ(config.getLanguageFile(), L"language\\downloader_tw.xml");
    EXPECT_EQ(config.getProductName(), L"Korvel");
}

// In the cn column the addresses use the release host, the installer is kvinst.exe and the brand
// folder and key are the home-market ones. Every other region uses the package host with its port
// and Korvel.exe. Variant 4's folder outside cn is only "4.0\", and variant 3's key differs
// between the two columns.
TEST(ConfigImp, VariantTablesPerRegionColumn) {
    struct Case {
        Variant variant;
        const wchar_t* region;
        const wchar_t* folder;
        const wchar_t* brand;
        const wchar_t* regKey;
        const wchar_t* url;
        const wchar_t* installer;
    } cases[] = {
        {Variant::V4, L"cn", L"Korvel4.0\\", L"Nimbara\\Korvel4.0\\", L"Software\\nimbara\\Korvel",
         L"https://release.test/download/release/kvinst4.0.exe", L"F\\kvinst.exe"},
        {Variant::V4, L"kr", L"4.0\\", L"Korvel\\Korvel4.0\\", L"Software\\Olvend\\Korvel",
         L"https://package.test:8443/download/package/Korvel4.0.exe", L"F\\Korvel.exe"},
        {Variant::V64, L"cn", L"Korvel64\\", L"Nimbara\\Korvel64\\", L"Software\\nimbara\\Korvel64",
         L"https://release.test/download/release/kvinst64.exe", L"F\\kvinst.exe"},
        {Variant::V64, L"en", L"Korvel64\\", L"Korvel\\Korvel64\\", L"Software\\Olvend\\Korvel64",
         L"https://package.test:8443/download/package/Korvel64.exe", L"F\\Korvel.exe"},
        {Variant::V9, L"cn", L"Korvel9\\", L"Nimbara\\Korvel9\\", L"Software\\nimbara\\Korvel9",
         L"https://release.test/download/release/kvinst9.exe", L"F\\kvinst.exe"},
        {Variant::V3, L"cn", L"Korvel3.0\\", L"Nimbara\\Korvel3.0\\", L"Software\\Merrow2\\zqplayer",
         L"https://release.test/download/release/kvinst3.0.exe", L"F\\kvinst.exe"},
        {Variant::V3, L"tw", L"Korvel3.0\\", L"Korvel\\Korvel3.0\\", L"Software\\Merrow\\Korvel",
         L"https://package.test:8443/download/package/Korvel3.0.exe", L"F\\Korvel.exe"},
        // Region codes are case-sensitive: "CN" is an international region.
        {Variant::V4, L"CN", L"4.0\\", L"Korvel\\Korvel4.0\\", L"Software\\Olvend\\Korvel",
         L"https://package.test:8443/download/package/Korvel4.0.exe", L"F\\Korvel.exe"},
    };
    // A fresh config per case keeps an earlier case's variant or region from carrying over.
    for (const Case& c : cases) {
        ConfigImp config(kTest);
        setVariant(config, c.variant);
        config.setRegion(c.region);
        // The trace names region and folder, because "cn" alone appears in several cases.
        SCOPED_TRACE(utility::toUtf8(std::wstring(c.region) + L" " + c.folder));
        EXPECT_EQ(config.variant(), c.variant);
        EXPECT_EQ(config.getFolderName(), c.folder);
        EXPECT_EQ(config.getBrandFolder(), c.brand);
        EXPECT_EQ(config.getRegKey(), c.regKey);
        EXPECT_EQ(config.getPlayerUrl(), c.url);
        EXPECT_EQ(config.getInstallerPath(L"F"), c.installer);
    }
}

// Each setter replaces the variant instead of adding to it, in any order.
TEST(ConfigImp, SettersKeepOneVariantAndLaterOnesWin) {
    ConfigImp config(kTest);
    config.setPlayer4();
    config.setPlayer64();
    EXPECT_EQ(config.variant(), Variant::V64);
    config.setPlayer3();
    EXPECT_EQ(config.variant(), Variant::V3);
    config.setPlayer4();
    EXPECT_EQ(config.variant(), Variant::V4);
    config.setPlayer9();
    EXPECT_EQ(config.variant(), Variant::V9);
    // The 32-bit warning's download address is the 4.0 package outside the home market.
    EXPECT_EQ(config.playerUrlOf(Variant::V4, L"tw"), L"https://package.test:8443/download/package/Korvel4.0.exe");
}

// cn pages use plain http, and its community page is its home page. Regions without pages of their
// own fall back to home.test and social.test. "it" has no bundle and takes "en", while "tr" has
// one. cn shares the TW pair, and every region without a pair of its own takes the last one.
TEST(ConfigImp, PagesBundlesAndAnalyticsFollowTheRegion) {
    struct Case {
        const wchar_t* region;
        const wchar_t* home;
        const wchar_t* community;
        const wchar_t* bundle;
        const wchar_t* measurementId;
    } cases[] = {
        {L"cn", L"http://home-cn.test/", L"http://home-cn.test/", L"cn", L"G-TW00000000"},
        {L"tw", L"https://home-tw.test/", L"https://social.test/KorvelPlayer.TW", L"tw", L"G-TW00000000"},
        {L"kr", L"https://home-kr.test/", L"https://cafe.test/korvelplayer", L"kr", L"G-KR00000000"},
        {L"vn", L"https://home-vn.test/", L"https://social.test/KorvelPlayer.VN", L"vn", L"G-VN00000000"},
        {L"fr", L"https://home-fr.test/", L"https://social.test/KorvelPlayer.FR", L"fr", L"G-FR00000000"},
        {L"fa", L"https://home-fa.test/", L"https://social.test/KorvelPlayer.FA", L"fa", L"G-FA00000000"},
        {L"ru", L"https://home-ru.test/", L"https://ru-social.test/korvelplayer", L"ru", L"G-RU00000000"},
        {L"jp", L"https://home-jp.test/", L"https://microblog.test/KorvelPlayerJP", L"jp", L"G-JP00000000"},
        {L"es", L"https://home-es.test/", L"https://social.test/KorvelPlayer", L"es", L"G-ES00000000"},
        // "tr" has a bundle of its own but no pages and no pair of its own.
        {L"tr", L"https://home.test/", L"https://social.test/KorvelPlayer", L"tr", L"G-OTHER00000"},
        {L"en", L"https://home.test/", L"https://social.test/KorvelPlayer", L"en", L"G-OTHER00000"},
        {L"it", L"https://home.test/", L"https://social.test/KorvelPlayer", L"en", L"G-OTHER00000"},
        {L"TW", L"https://home.test/", L"https://social.test/KorvelPlayer", L"en", L"G-OTHER00000"},
    };
    // A fresh config per region, so only setRegion differs from the defaults.
    for (const Case& c : cases) {
        ConfigImp config(kTest);
        config.setRegion(c.region);
        SCOPED_TRACE(utility::toUtf8(c.region));
        EXPECT_EQ(config.getHomePage(), c.home);
        EXPECT_EQ(config.getCommunityUrl(), c.community);
        EXPECT_EQ(config.getLanguageFile(), std::wstring(L"language\\downloader_") + c.bundle + L".xml");
        EXPECT_EQ(config.getMeasurementId(), c.measurementId);
        EXPECT_EQ(config.getApiSecret(), L"secret");
    }
}

// The doubled slash after "cdn" is part of the expected address.
TEST(ConfigImp, FixedAddressesUseTheirHosts) {
    ConfigImp config(kTest);
    EXPECT_EQ(config.getFixedPlayerUrl(), L"https://cdn.test/cdn//f1243fb21aaafbdce3f1b97bd1e3cf1d.exe");
    EXPECT_EQ(config.getLicenceUrl(), L"https://licence.test/protocol.html");
    EXPECT_EQ(config.getMeasurementHost(), L"mp.test");
    EXPECT_EQ(config.getCollectionHost(), L"collect.test");
}

// The production build settings: fourteen pairs of the form the analytics service accepts.
TEST(ConfigImp, ProductionAnalyticsPairsAreWellFormed) {
    // regex_match must cover the whole text: "G-" followed by exactly ten capitals or digits, and
    // a secret of exactly 22 such characters.
    const std::regex id("G-[A-Z0-9]{10}");
    const std::regex secret("[A-Za-z0-9_-]{22}");
    // The set drops repeats, so its size equals the pair count only when every measurement id
    // differs.
    std::set<std::string> ids;
    for (const AnalyticsPair& pair : buildEndpoints().analytics) {
        std::string idText = utility::toUtf8(pair.measurementId);
        EXPECT_TRUE(std::regex_match(idText, id)) << idText;
        EXPECT_TRUE(std::regex_match(utility::toUtf8(pair.apiSecret), secret)) << utility::toUtf8(pair.apiSecret);
        ids.insert(idText);
    }
    EXPECT_EQ(ids.size(), static_cast<size_t>(kAnalyticsPairCount));
    // instance() hands out one shared object, and its hosts come from the production build
    // settings.
    EXPECT_EQ(&ConfigImp::instance(), &ConfigImp::instance());
    EXPECT_EQ(ConfigImp::instance().getMeasurementHost(), std::wstring(buildEndpoints().measurementHost));
}
