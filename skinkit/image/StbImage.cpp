// stb_image's implementation, compiled on its own: its sanitizer exemptions (below, in
// skinkit/CMakeLists.txt) then cover the third-party decoder and none of our code.
#include <cstdlib>

namespace {
// Skin images are small; a header that claims a huge picture or stream is refused before any
// memory is taken for it.
constexpr size_t kMaxDecodeAllocation = 256u << 20;
void* decodeMalloc(size_t size) { return size > kMaxDecodeAllocation ? nullptr : std::malloc(size); }
void* decodeRealloc(void* p, size_t size) { return size > kMaxDecodeAllocation ? nullptr : std::realloc(p, size); }
}  // namespace

#define STBI_MALLOC(size) decodeMalloc(size)
#define STBI_REALLOC(p, size) decodeRealloc(p, size)
#define STBI_FREE(p) std::free(p)
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
// The decoder's PNM reader overruns its buffer on 16-bit data with a crafted header (found by our
// fuzzer); no skin uses the format, so it is left out rather than trusted.
#define STBI_NO_PNM
#define STBI_MAX_DIMENSIONS (1 << 14)
#define STBI_ASSERT(x) ((void)0)
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
