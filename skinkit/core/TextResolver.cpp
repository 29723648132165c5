#include "skinkit/core/TextResolver.h"

namespace SkinKit {

namespace {
std::function<std::wstring(const std::wstring&)>& resolverSlot() {
    static std::function<std::wstring(const std::wstring&)> resolver;
    return resolver;
}
}  // namespace

void setTextResolver(std::function<std::wstring(const std::wstring&)> resolver) {
    resolverSlot() = std::move(resolver);
}

std::wstring resolveText(const std::wstring& text) {
    if (text.size() <= 1 || text[0] != L'@' || !resolverSlot()) return text;
    std::wstring key = text.substr(1);
    std::wstring found = resolverSlot()(key);
    // The lookup answers a missing key with the key itself: draw the text as written.
    if (found.empty() || found == key) return text;
    return found;
}

}  // namespace SkinKit
