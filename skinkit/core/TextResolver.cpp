/*
 * Holds the process's language lookup and its right-to-left flag, and turns "@key" texts into
 * translations.
 */
#include "skinkit/core/TextResolver.h"

namespace SkinKit {

namespace {
TextLookup& resolverSlot() {
    static TextLookup resolver;
    return resolver;
}
}  // namespace

void setTextResolver(TextLookup resolver) {
    resolverSlot() = std::move(resolver);
}

std::wstring resolveText(const std::wstring& text) {
    // Example: "@" alone and "Save" come back unchanged, while "@save" asks the resolver for
    // "save".
    if (text.size() <= 1 || text[0] != L'@' || !resolverSlot()) return text;
    std::wstring key = text.substr(1);
    std::optional<std::wstring> found = resolverSlot()(key);
    // A missing key (or an empty text) draws the text as written.
    if (!found || found->empty()) return text;
    return *found;
}

namespace {
bool g_rightToLeft = false;
}  // namespace

void setRightToLeftReading(bool rightToLeft) { g_rightToLeft = rightToLeft; }
bool rightToLeftReading() { return g_rightToLeft; }

bool isRightToLeftLanguage(const std::wstring& localeCode) {
    // The language is the text before the first underscore, or the whole code when there is none,
    // so "fa_IR" gives "fa". Matching is case-sensitive.
    const std::wstring language = localeCode.substr(0, localeCode.find(L'_'));
    for (const wchar_t* rtl : {L"ar", L"fa", L"he", L"iw", L"ur", L"ps", L"ug", L"yi"}) {
        if (language == rtl) return true;
    }
    return false;
}

}  // namespace SkinKit
