// The markup parser on any bytes: UTF-8, ANSI or UTF-16 by the first byte; the tree it builds
// is walked in full.
#include "skinkit/markup/CMarkupDoc.h"

#include <cstddef>
#include <cstdint>

namespace {
// Adds up the lengths of every name, value and attribute of this node and its siblings, then of
// their children down to depth 200; the total only matters in that each accessor has to run to
// produce it.
size_t walk(const SkinKit::CMarkupNode& node, int depth) {
    size_t total = 0;
    for (SkinKit::CMarkupNode n = node; n.isValid(); n = n.nextSibling()) {
        total += n.name().size() + n.value().size();
        for (int i = 0; i < n.attributeCount(); ++i) total += n.attributeName(i).size() + n.attributeValue(i).size();
        // Looking up "name" runs the keyed attribute lookup, next to the indexed reads of the loop
        // above.
        total += n.attributeValue(L"name").size();
        if (n.parent().isValid()) total += 1;
        // The depth cap keeps recursion bounded when the input nests elements very deeply.
        if (depth < 200) total += walk(n.firstChild(), depth + 1);
    }
    return total;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    SkinKit::CMarkupDoc doc;
    // The first byte picks the decoding by its remainder mod 3; for example 0x05 gives 2, which
    // means UTF-16.
    auto encoding = data[0] % 3 == 0   ? SkinKit::CMarkupDoc::Encoding::Utf8
                    : data[0] % 3 == 1 ? SkinKit::CMarkupDoc::Encoding::Ansi
                                       : SkinKit::CMarkupDoc::Encoding::Utf16;
    if (doc.loadFromBytes(data + 1, size - 1, encoding)) {
        walk(doc.root(), 0);
    } else {
        // The 16-character buffers exercise the copies that must cut long messages short; the trap
        // then holds the message to at most 99 characters and the location to at most 49.
        wchar_t buffer[16];
        doc.copyErrorMessage(buffer, 16);
        doc.copyErrorLocation(buffer, 16);
        if (doc.errorMessage().size() > 99 || doc.errorLocation().size() > 49) __builtin_trap();
    }
    return 0;
}
