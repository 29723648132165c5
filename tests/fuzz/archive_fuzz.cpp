// The 7z reader on any bytes: it must stop at the first error without reading past the input
// or asking for unbounded memory.
#include "skinkit/resource/SkinArchive.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SkinKit::SkinArchive store;
    SkinKit::unpackSevenZip(data, size, store);
    for (const auto& [name, bytes] : store.files()) {
        if (bytes.empty()) __builtin_trap();  // folders and empty files stay out
    }
    return 0;
}
