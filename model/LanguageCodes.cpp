/*
 * Maps between regions and locales through one pair table, and picks a locale for a Windows
 * language identifier through a second table keyed by its primary language.
 */
#include "model/LanguageCodes.h"

#include <map>

namespace {

struct CodePair {
    const wchar_t* region;
    const wchar_t* locale;
};

// Both lookups scan in order and take the first match, so region "in" gives "hi_IN" while locale
// "in_ID" gives region "id".
const CodePair kCodes[] = {
    {L"tw", L"zh_TW"}, {L"kr", L"ko_KR"}, {L"vn", L"vi_VN"}, {L"th", L"th_TH"}, {L"ru", L"ru_RU"},
    {L"pt", L"pt_PT"}, {L"tr", L"tr_TR"}, {L"es", L"es_ES"}, {L"ar", L"ar_IL"}, {L"jp", L"ja_JP"},
    {L"fa", L"fa_IR"}, {L"in", L"hi_IN"}, {L"de", L"de_DE"}, {L"fr", L"fr_FR"}, {L"id", L"in_ID"},
    {L"cn", L"zh_CN"}, {L"it", L"it_IT"}, {L"en", L"en_US"}, {L"my", L"ms_MY"}, {L"ua", L"uk_UA"},
};

}  // namespace

std::wstring localeOfRegion(const std::wstring& region) {
    for (const CodePair& code : kCodes)
        if (region == code.region) return code.locale;
    return L"en_US";
}

std::wstring regionOfLocale(const std::wstring& locale) {
    for (const CodePair& code : kCodes)
        if (locale == code.locale) return code.region;
    return L"en";
}

std::wstring localeOfLanguageId(uint16_t languageId) {
    // Built on first use and kept for the process.
    static const std::map<unsigned, const wchar_t*> kDisplayLanguages = {
        {0x12, L"ko_KR"}, {0x09, L"en_US"}, {0x2A, L"vi_VN"}, {0x1E, L"th_TH"}, {0x19, L"ru_RU"},
        {0x22, L"uk_UA"}, {0x16, L"pt_PT"}, {0x1F, L"tr_TR"}, {0x0A, L"es_ES"}, {0x0C, L"fr_FR"},
        {0x07, L"de_DE"}, {0x11, L"ja_JP"}, {0x21, L"in_ID"}, {0x01, L"ar_IL"}, {0x29, L"fa_IR"},
        {0x39, L"hi_IN"}, {0x10, L"it_IT"}, {0x3E, L"ms_MY"},
    };
    // For example 0x0412 keeps 0x12 and gives "ko_KR"; identifiers that differ only above the low
    // 10 bits give the same locale.
    const unsigned primary = languageId & 0x3FFu;
    if (primary == 0x04) return L"zh_TW";
    auto found = kDisplayLanguages.find(primary);
    return found == kDisplayLanguages.end() ? L"en_US" : found->second;
}
