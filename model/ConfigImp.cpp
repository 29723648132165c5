/*
 * Turns the variant flags and the region into folder names, registry keys, package URLs, web
 * pages, the language file and the analytics pair, using fixed tables. rowOf gives eight strings
 * per variant. Each getter then takes the home-market column when region() equals "cn", else the
 * other column. Hosts come from the Endpoints given at construction, and https() joins them to the
 * tables' paths. The mutex guards only the region, the ad id and the three flags. Getters that
 * need both the variant and the region read them as two separately locked calls.
 */
#include "model/ConfigImp.h"

#include "utility/log/Log.h"

namespace {

// Each pair holds the "cn" value first and the value for every other region second. Folder entries
// end in a backslash; paths start with a slash so https() can append them to a bare host.
struct VariantRow {
    const wchar_t* folderCn;
    const wchar_t* folderOther;
    const wchar_t* brandCn;
    const wchar_t* brandOther;
    const wchar_t* regKeyCn;
    const wchar_t* regKeyOther;
    const wchar_t* pathCn;
    const wchar_t* pathOther;
};

// The rows are function-local statics, built once, so the returned reference stays valid for the
// whole process. Variant::V3, and any value outside the enum, falls out of the switch and gets v3.
const VariantRow& rowOf(Variant variant) {
    static const VariantRow v4 = {L"Korvel4.0\\", L"4.0\\", L"Nimbara\\Korvel4.0\\", L"Korvel\\Korvel4.0\\",
                                  L"Software\\nimbara\\Korvel", L"Software\\Olvend\\Korvel",
                                  L"/download/release/kvinst4.0.exe", L"/download/package/Korvel4.0.exe"};
    static const VariantRow v64 = {L"Korvel64\\", L"Korvel64\\", L"Nimbara\\Korvel64\\", L"Korvel\\Korvel64\\",
                                   L"Software\\nimbara\\Korvel64", L"Software\\Olvend\\Korvel64",
                                   L"/download/release/kvinst64.exe", L"/download/package/Korvel64.exe"};
    static const VariantRow v9 = {L"Korvel9\\", L"Korvel9\\", L"Nimbara\\Korvel9\\", L"Korvel\\Korvel9\\",
                                  L"Software\\nimbara\\Korvel9", L"Software\\Olvend\\Korvel9",
                                  L"/download/release/kvinst9.exe", L"/download/package/Korvel9.0.exe"};
    static const VariantRow v3 = {L"Korvel3.0\\", L"Korvel3.0\\", L"Nimbara\\Korvel3.0\\", L"Korvel\\Korvel3.0\\",
                                  L"Software\\Merrow2\\zqplayer", L"Software\\Merrow\\Korvel",
                                  L"/download/release/kvinst3.0.exe", L"/download/package/Korvel3.0.exe"};
    switch (variant) {
        case Variant::V4: return v4;
        case Variant::V64: return v64;
        case Variant::V9: return v9;
        case Variant::V3: break;
    }
    return v3;
}

std::wstring https(const wchar_t* host, const wchar_t* path) { return std::wstring(L"https://") + host + path; }

}  // namespace

// The static is initialised once, even if the first calls race. It uses the default Endpoints
// argument of the constructor.
ConfigImp& ConfigImp::instance() {
    static ConfigImp* config = new ConfigImp();  // lives to the end of the process
    return *config;
}

// Stores a reference, not a copy, so the Endpoints passed in must outlive this object.
ConfigImp::ConfigImp(const Endpoints& endpoints) : endpoints_(endpoints) {}

void ConfigImp::setPlayer4() {
    LOG_TAG("ConfigImp::setPlayer4");
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // All three flags change under one lock, so variant() never sees two of them set; the
        // commas only sequence the assignments.
        is4_ = true, is64_ = false, is9_ = false;
    }
    writeLog(kLogTag, __LINE__, L"player is 4");
}

void ConfigImp::setPlayer64() {
    LOG_TAG("ConfigImp::setPlayer64");
    {
        std::lock_guard<std::mutex> lock(mutex_);
        is4_ = false, is64_ = true, is9_ = false;
    }
    writeLog(kLogTag, __LINE__, L"player is 64");
}

void ConfigImp::setPlayer9() {
    std::lock_guard<std::mutex> lock(mutex_);
    is4_ = false, is64_ = false, is9_ = true;
}

void ConfigImp::setPlayer3() {
    std::lock_guard<std::mutex> lock(mutex_);
    // V3 is the state with no flag set, which variant() reports as its fallback.
    is4_ = false, is64_ = false, is9_ = false;
}

// Checks V4, then V64, then V9, and answers V3 when none is set. The initial flags (is9_ true)
// give V9.
Variant ConfigImp::variant() const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (is4_) return Variant::V4;
    if (is64_) return Variant::V64;
    if (is9_) return Variant::V9;
    return Variant::V3;
}

std::wstring ConfigImp::region() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return region_;
}

void ConfigImp::setRegion(const std::wstring& region) {
    std::lock_guard<std::mutex> lock(mutex_);
    region_ = region;
}

std::wstring ConfigImp::getAdId() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return adId_;
}

void ConfigImp::setAdId(const std::wstring& adId) {
    std::lock_guard<std::mutex> lock(mutex_);
    adId_ = adId;
}

// Only V4's row has different folder names in its two columns; for V64, V9 and V3 the region does
// not change the answer.
std::wstring ConfigImp::getFolderName() const {
    const VariantRow& row = rowOf(variant());
    return region() == L"cn" ? row.folderCn : row.folderOther;
}

std::wstring ConfigImp::getBrandFolder() const {
    const VariantRow& row = rowOf(variant());
    return region() == L"cn" ? row.brandCn : row.brandOther;
}

std::wstring ConfigImp::getPlayerUrl() const { return playerUrlOf(variant(), region()); }

// Takes the variant from the argument, not the flags, so a caller can ask for V4's package
// whatever variant is configured. Any region other than "cn", including the empty string, gets the
// package host.
std::wstring ConfigImp::playerUrlOf(Variant variant, const std::wstring& region) const {
    const VariantRow& row = rowOf(variant);
    return region == L"cn" ? https(endpoints_.releaseHost, row.pathCn) : https(endpoints_.packageHost, row.pathOther);
}

// The folder is used as given; one that already ends in a backslash gets a doubled separator.
std::wstring ConfigImp::getInstallerPath(const std::wstring& folder) const {
    return folder + (region() == L"cn" ? L"\\kvinst.exe" : L"\\Korvel.exe");
}

std::wstring ConfigImp::getRegKey() const {
    const VariantRow& row = rowOf(variant());
    return region() == L"cn" ? row.regKeyCn : row.regKeyOther;
}

namespace {

// homeHost and communityHost point to members of Endpoints and are resolved against endpoints_
// with .*, so the table holds no host strings.
struct RegionPages {
    const wchar_t* region;
    const wchar_t* Endpoints::*homeHost;
    const wchar_t* Endpoints::*communityHost;
    const wchar_t* communityPath;
};

// Regions with pages of their own; every other region takes the international main pages.
const RegionPages kRegionPages[] = {
    {L"tw", &Endpoints::homeHostTw, &Endpoints::socialHost, L"/KorvelPlayer.TW"},
    {L"kr", &Endpoints::homeHostKr, &Endpoints::cafeHost, L"/korvelplayer"},
    {L"vn", &Endpoints::homeHostVn, &Endpoints::socialHost, L"/KorvelPlayer.VN"},
    {L"th", &Endpoints::homeHostTh, &Endpoints::socialHost, L"/KorvelPlayer.TH"},
    {L"pt", &Endpoints::homeHostPt, &Endpoints::socialHost, L"/KorvelPlayer.PT"},
    {L"fr", &Endpoints::homeHostFr, &Endpoints::socialHost, L"/KorvelPlayer.FR"},
    {L"ar", &Endpoints::homeHostAr, &Endpoints::socialHost, L"/KorvelPlayer.AR"},
    {L"fa", &Endpoints::homeHostFa, &Endpoints::socialHost, L"/KorvelPlayer.FA"},
    {L"de", &Endpoints::homeHostDe, &Endpoints::socialHost, L"/KorvelPlayer.DE"},
    {L"id", &Endpoints::homeHostId, &Endpoints::socialHost, L"/KorvelPlayer.ID"},
    {L"ru", &Endpoints::homeHostRu, &Endpoints::ruSocialHost, L"/korvelplayer"},
    {L"jp", &Endpoints::homeHostJp, &Endpoints::microblogHost, L"/KorvelPlayerJP"},
    {L"es", &Endpoints::homeHostEs, &Endpoints::socialHost, L"/KorvelPlayer"},
};

// A linear, exact, case-sensitive search. It returns nullptr for any unlisted region, such as
// "cn", "tr", "en" or the empty string.
const RegionPages* pagesOf(const std::wstring& region) {
    for (const RegionPages& pages : kRegionPages)
        if (region == pages.region) return &pages;
    return nullptr;
}

}  // namespace

// "cn" is checked first and gets plain http on the home-market host. Listed regions get their own
// host. Unlisted ones, such as "tr", fall back to homeHostIntl. Every result ends in "/".
std::wstring ConfigImp::getHomePage() const {
    const std::wstring current = region();
    if (current == L"cn") return std::wstring(L"http://") + endpoints_.homeHostCn + L"/";
    const RegionPages* pages = pagesOf(current);
    return https(pages ? endpoints_.*(pages->homeHost) : endpoints_.homeHostIntl, L"/");
}

// For "cn" the community link is the home page itself. An unlisted region gets socialHost with the
// generic path. "kr" gets cafeHost with its own path instead of socialHost.
std::wstring ConfigImp::getCommunityUrl() const {
    const std::wstring current = region();
    if (current == L"cn") return std::wstring(L"http://") + endpoints_.homeHostCn + L"/";
    const RegionPages* pages = pagesOf(current);
    if (!pages) return https(endpoints_.socialHost, L"/KorvelPlayer");
    return https(endpoints_.*(pages->communityHost), pages->communityPath);
}

// The loop visits every entry, and a match replaces the default "en". So "tr" gives
// "language\downloader_tr.xml", while "en" or an unknown code gives the English file.
std::wstring ConfigImp::getLanguageFile() const {
    static const wchar_t* const kBundles[] = {L"cn", L"tw", L"kr", L"vn", L"th", L"ru", L"pt", L"fr",
                                              L"jp", L"es", L"id", L"ar", L"fa", L"tr", L"de"};
    const std::wstring current = region();
    std::wstring name = L"en";
    for (const wchar_t* bundle : kBundles)
        if (current == bundle) name = bundle;
    return L"language\\downloader_" + name + L".xml";
}

// "cn" shares the "tw" entry. Any region not in kPairs, such as "tr", uses kPairOther. The
// reference points into endpoints_, so it lives as long as those Endpoints do.
const AnalyticsPair& ConfigImp::pair() const {
    static const struct {
        const wchar_t* region;
        AnalyticsPairIndex index;
    } kPairs[] = {
        {L"cn", kPairTw}, {L"tw", kPairTw}, {L"kr", kPairKr}, {L"vn", kPairVn}, {L"th", kPairTh},
        {L"ru", kPairRu}, {L"pt", kPairPt}, {L"jp", kPairJp}, {L"id", kPairId}, {L"fr", kPairFr},
        {L"es", kPairEs}, {L"de", kPairDe}, {L"ar", kPairAr}, {L"fa", kPairFa},
    };
    const std::wstring current = region();
    for (const auto& entry : kPairs)
        if (current == entry.region) return endpoints_.analytics[entry.index];
    return endpoints_.analytics[kPairOther];
}

// Each getter looks the region up again; a region change between the two calls could give an id
// and a secret from different pairs.
std::wstring ConfigImp::getMeasurementId() const { return pair().measurementId; }
std::wstring ConfigImp::getApiSecret() const { return pair().apiSecret; }

std::wstring ConfigImp::getLicenceUrl() const { return https(endpoints_.licenceHost, L"/protocol.html"); }

// Like the licence page, this URL does not depend on the variant or the region.
std::wstring ConfigImp::getFixedPlayerUrl() const {
    return https(endpoints_.gameCdnHost, L"/cdn//f1243fb21aaafbdce3f1b97bd1e3cf1d.exe");
}
