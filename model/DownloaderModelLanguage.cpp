/*
 * Keeps the model's locale and region and fills its text bundle from a markup language file.
 * changeLanguage sets the locale and hands the derived region to the configuration. It then reads
 * the configured language file through the skin reader and passes its UTF-8 bytes, as wide text,
 * to loadLanguage, which copies each String element into bundle_. bundleText looks ids up there.
 */
#include "model/ConfigImp.h"
#include "model/DownloaderModel.h"
#include "model/LanguageCodes.h"
#include "skinkit/markup/CMarkupDoc.h"
#include "utility/log/Log.h"
#include "utility/text/Utf.h"

void DownloaderModel::setLanguage(const std::wstring& locale) {
    locale_ = locale;
    // The region comes from the shared table, so "ko_KR" gives "kr" and an unknown locale gives
    // "en".
    region_ = regionOfLocale(locale);
}

bool DownloaderModel::loadLanguage(const std::wstring& text) {
    LOG_TAG("DownloaderModel::loadLanguage");
    const int length = static_cast<int>(text.size());
    writeLog(kLogTag, __LINE__, L"load language length %d", length);
    SkinKit::CMarkupDoc doc;
    if (!doc.load(text)) {
        writeLog(kLogTag, __LINE__, L"language load from string error. length:%d, error:%d",
                 length, static_cast<int>(::GetLastError()));
        writeLog(kLogTag, __LINE__, L"%s at [%s]", doc.errorMessage().c_str(),
                 doc.errorLocation().c_str());
        return false;
    }
    SkinKit::CMarkupNode root = doc.root();
    if (!root.isValid()) {
        writeLog(kLogTag, __LINE__, L"load language error. root is null");
        return false;
    }
    for (SkinKit::CMarkupNode node = root.firstChild(); node.isValid(); node = node.nextSibling()) {
        if (node.name() != L"String") continue;
        std::wstring value(node.value());
        std::wstring id(node.attributeValue(L"id"));
        // Elements without text or id are skipped. The bundle is never cleared here, so ids from
        // an earlier file stay and a repeated id takes the later value.
        if (!value.empty() && !id.empty()) bundle_[id] = std::move(value);
    }
    return true;
}

void DownloaderModel::changeLanguage(const std::wstring& locale, const SkinFileReader& readSkin) {
    LOG_TAG("DownloaderModel::changeLanguage");
    setLanguage(locale);
    ConfigImp& config = ConfigImp::instance();
    config.setRegion(region_);
    const std::wstring path = config.getLanguageFile();
    // Up to three reads and parses, and the first one that parses returns. After three failures
    // the locale and region stay changed while the bundle is left as it was.
    for (int attempt = 0; attempt < 3; ++attempt) {
        writeLog(kLogTag, __LINE__, L"load language %s", path.c_str());
        std::string bytes;
        if (readSkin && readSkin(path, bytes)) {
            if (loadLanguage(utility::fromUtf8(bytes))) return;
        } else {
            writeLog(kLogTag, __LINE__, L"get resource error. %d",
                     static_cast<int>(::GetLastError()));
        }
        ::Sleep(0);
    }
}

std::optional<std::wstring> DownloaderModel::bundleText(const std::wstring& id) const {
    auto found = bundle_.find(id);
    if (found == bundle_.end()) return std::nullopt;
    return found->second;
}
