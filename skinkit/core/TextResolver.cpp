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
    if (text.size() <= 1 || text[0] != L'@' || !resolverSlot()) return text;
    std::wstring key = text.substr(1);
    std::optional<std::wstring> found = resolverSlot()(key);
    // A missing key (or an empty text) draws the text as written.
    if (!found || found->empty()) return text;
    return *found;
}

}  // namespace SkinKit
