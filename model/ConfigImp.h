#pragma once
// The product variant and the region, and every answer that depends on them: folder names,
// registry keys, package URLs, web pages, the language bundle and the analytics pair.
// Platform-free. One process-wide instance (instance()), created on first use, never destroyed.
// Written on the UI thread only; read from any thread: every getter returns a fresh copy.
#include <mutex>
#include <string>

#include "model/Endpoints.h"

enum class Variant { V3, V4, V64, V9 };

class ConfigImp {
public:
    static ConfigImp& instance();

    // A fresh configuration with the initial values (tests use their own).
    explicit ConfigImp(const Endpoints& endpoints = buildEndpoints());
    ConfigImp(const ConfigImp&) = delete;
    ConfigImp& operator=(const ConfigImp&) = delete;

    // Each setter leaves at most one of the variant flags set.
    void setPlayer4();
    void setPlayer64();
    void setPlayer9();
    void setPlayer3();
    Variant variant() const;

    // Market code: "cn" selects the home-market tables; compared exactly, case-sensitively.
    std::wstring region() const;
    void setRegion(const std::wstring& region);
    std::wstring getAdId() const;
    void setAdId(const std::wstring& adId);

    std::wstring getFolderName() const;
    // Relative, with a trailing backslash ("Korvel\Korvel9\").
    std::wstring getBrandFolder() const;
    std::wstring getProductName() const { return L"Korvel"; }
    std::wstring getPlayerUrl() const;
    // The package URL of any variant and region; the 32-bit warning's "jump_download" opens
    // playerUrlOf(Variant::V4, L"tw").
    std::wstring playerUrlOf(Variant variant, const std::wstring& region) const;
    // folder + "\kvinst.exe" ("cn") or folder + "\Korvel.exe".
    std::wstring getInstallerPath(const std::wstring& folder) const;
    // Under HKEY_CURRENT_USER; its value "InstallDir" holds an earlier installation's folder.
    std::wstring getRegKey() const;
    std::wstring getHomePage() const;
    std::wstring getCommunityUrl() const;
    // "language\downloader_" + region (or "en") + ".xml", a skin path.
    std::wstring getLanguageFile() const;
    std::wstring getMeasurementId() const;
    std::wstring getApiSecret() const;

    // Addresses that do not depend on the variant or region.
    std::wstring getLicenceUrl() const;
    // The URL worker's fixed package URL (on the game publisher's content-delivery host).
    std::wstring getFixedPlayerUrl() const;
    // Bare hosts (maybe with ":port") of the two analytics endpoints.
    std::wstring getMeasurementHost() const { return endpoints_.measurementHost; }
    std::wstring getCollectionHost() const { return endpoints_.collectionHost; }

private:
    const AnalyticsPair& pair() const;

    const Endpoints& endpoints_;
    mutable std::mutex mutex_;  // guards the fields below
    std::wstring region_ = L"tw";
    std::wstring adId_ = L"Downloader";
    bool is4_ = false;
    bool is64_ = false;
    bool is9_ = true;
};
