/*
 * Runs the model's one-time start-up. It parses campaign values from the executable's own file
 * name, then settles the region and locale, the analytics pair, the install folder, the ad id,
 * package requests from the command line and the two analytics channels. It starts the URL worker
 * last. The order matters: the pair is read from ConfigImp after its region is set, and the
 * reporters are configured once openId_ and region_ are final.
 */
#include <cwchar>

#include "model/ConfigImp.h"
#include "model/DownloaderModel.h"
#include "model/LanguageCodes.h"
#include "model/LaunchParameters.h"
#include "report/KVReporter.h"
#include "utility/file/FileOps.h"
#include "utility/log/Log.h"
#include "utility/text/AsciiText.h"

void DownloaderModel::init(const wchar_t* commandLine) {
    LOG_TAG("DownloaderModel::init");
    ConfigImp& config = ConfigImp::instance();

    // The campaign's parameters travel in the program's own file name.
    const std::wstring name = utility::ufile::fileNameOf(utility::ufile::modulePath(), false);
    writeLog(kLogTag, __LINE__, L"DownloaderModel exe filename= %s", name.c_str());
    const FileNameParameters file = parseFileNameParameters(name);
    if (file.present) {
        writeLog(kLogTag, __LINE__, L"type: %s, package:%s, openID:%s google id %s", file.type.c_str(),
                 file.package.c_str(), file.openId.c_str(), file.googleId.c_str());
        writeLog(kLogTag, __LINE__, L"model. type: %s, language %s package:%s, openID:%s",
                 file.type.c_str(), file.language.c_str(), file.package.c_str(), file.openId.c_str());
        // Only a model open id of "100" gives way to the file name's; the initial "166" does not.
        if (!file.openId.empty() && openId_ == L"100") openId_ = file.openId;
        // Only codes of one to three characters are taken. "ens" sets only the configuration's
        // region to "en" and leaves region_ empty, so the locale is then detected from the system
        // below.
        if (!file.language.empty() && file.language.size() <= 3) {
            if (file.language == L"ens") {
                config.setRegion(L"en");
            } else {
                config.setRegion(file.language);
                region_ = file.language;
            }
        }
        // A package name of five characters or fewer is ignored, and the default stays.
        if (file.package.size() > 5) package_ = file.package;
        googleId_ = file.googleId;
        // The match is case-insensitive. An unknown or empty type leaves the variant unchanged,
        // which is V9 on a fresh configuration.
        const std::wstring type = utility::lowerAscii(file.type);
        if (type == L"korvel4")
            config.setPlayer4();
        else if (type == L"korvel64")
            config.setPlayer64();
        else if (type == L"korvel3")
            config.setPlayer3();
        else if (type == L"korvel9")
            config.setPlayer9();
    }

    // A region from the file name fixes the locale. Otherwise the locale is detected and region_
    // derived from it, but ConfigImp's region is left as it was ("tw" initially), and the pair
    // read below follows ConfigImp.
    if (!region_.empty()) {
        locale_ = localeOfRegion(region_);
    } else {
        locale_ = detectLocale();
        region_ = regionOfLocale(locale_);
    }
    writeLog(kLogTag, __LINE__, L"region is %s, locale is %s", region_.c_str(), locale_.c_str());

    // The analytics pair of the region at start; a later language change keeps it.
    measurementId_ = config.getMeasurementId();
    apiSecret_ = config.getApiSecret();

    writeLog(kLogTag, __LINE__, L"openid is %s, package is %s", openId_.c_str(), package_.c_str());

    _calcInstallPath();

    // wcstol gives 0 for a non-numeric id, so only ids 2001 through 2999 change the ad id; the
    // initial "166" keeps the default.
    const long openIdNumber = std::wcstol(openId_.c_str(), nullptr, 10);
    if (openIdNumber >= 2001 && openIdNumber <= 2999) config.setAdId(L"Korvel Installer_200");
    writeLog(kLogTag, __LINE__, L"ad id : %s", config.getAdId().c_str());

    // A null commandLine skips this step. Missing keys read as empty strings, and a request is
    // kept only with a non-empty apkurl, so each call adds at most one.
    if (commandLine) {
        const std::map<std::wstring, std::wstring> pairs = parseCommandLine(commandLine);
        if (!pairs.empty()) {
            auto valueOf = [&pairs](const wchar_t* key) {
                auto found = pairs.find(key);
                return found == pairs.end() ? std::wstring() : found->second;
            };
            PackageRequest request;
            request.displayName = valueOf(L"name");
            request.packageName = valueOf(L"package");
            request.apkUrl = valueOf(L"apkurl");
            writeLog(kLogTag, __LINE__, L"cmdline is %s, %s, %s", request.displayName.c_str(),
                     request.packageName.c_str(), request.apkUrl.c_str());
            if (!request.apkUrl.empty()) packageRequests_.push_back(std::move(request));
        }
    }

    // Both analytics channels share the device identity, computed here on first need.
    measurement_.setEndpoint(config.getMeasurementHost(), measurementId_, apiSecret_);
    KVReporter& reporter = KVReporter::instance();
    reporter.setCollectionHost(config.getCollectionHost());
    reporter.init(openId_, measurement_.clientId(), region_);

    // Comes last, so the worker starts only after every value above is in place.
    _startUrlWorker();
}
