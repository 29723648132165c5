/*
 * Holds the skin's unpacked files in one process-wide map and fills it from a 7z archive in memory
 * with the 7-Zip C decoder. unpackSevenZip puts a seekable memory stream under a look-ahead
 * buffer, opens the archive database and hands each non-empty file to put. Every decoder
 * allocation passes through a size-capped allocator. put stores names as given, while find turns
 * backslashes into slashes before its exact lookup.
 */
#include "skinkit/resource/SkinArchive.h"

#include "skinkit/markup/Utf16Units.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

extern "C" {
#include "7z.h"
#include "7zCrc.h"
}

namespace SkinKit {

SkinArchive& SkinArchive::instance() {
    static SkinArchive store;
    return store;
}

void SkinArchive::put(std::wstring name, std::vector<uint8_t> bytes) {
    // A repeated name replaces the bytes stored earlier.
    m_files[std::move(name)] = std::move(bytes);
}

const std::vector<uint8_t>* SkinArchive::find(std::wstring_view name) const {
    std::wstring key(name);
    // Only the lookup key is changed; the map still compares exactly, so case matters.
    std::replace(key.begin(), key.end(), L'\\', L'/');
    auto it = m_files.find(key);
    return it == m_files.end() ? nullptr : &it->second;
}

namespace {

// The skin unpacks to a few megabytes; a header that asks for more is broken, and refusing
// it keeps a damaged archive from taking the process's memory.
constexpr size_t kMaxAllocation = 64u << 20;

void* cappedAlloc(ISzAllocPtr, size_t size) {
    // A null return is how the decoder learns of a refused allocation; a request of zero bytes
    // also gets null.
    if (size == 0 || size > kMaxAllocation) return nullptr;
    return std::malloc(size);
}
void cappedFree(ISzAllocPtr, void* address) { std::free(address); }
const ISzAlloc kAlloc = {cappedAlloc, cappedFree};

// A read-and-seek stream over bytes in memory.
struct MemoryStream {
    ISeekInStream vt;
    const uint8_t* data;
    size_t size;
    size_t pos;
};

SRes memoryRead(ISeekInStreamPtr p, void* buf, size_t* size) {
    auto* self = Z7_CONTAINER_FROM_VTBL(p, MemoryStream, vt);
    // Reads stop at the end of the data; a read there copies nothing and returns SZ_OK with a size
    // of zero, which marks the end of the stream.
    size_t count = std::min(*size, self->size - self->pos);
    if (count > 0) std::memcpy(buf, self->data + self->pos, count);
    self->pos += count;
    *size = count;
    return SZ_OK;
}

SRes memorySeek(ISeekInStreamPtr p, Int64* pos, ESzSeek origin) {
    auto* self = Z7_CONTAINER_FROM_VTBL(p, MemoryStream, vt);
    Int64 base = 0;
    switch (origin) {
    case SZ_SEEK_SET: base = 0; break;
    case SZ_SEEK_CUR: base = static_cast<Int64>(self->pos); break;
    case SZ_SEEK_END: base = static_cast<Int64>(self->size); break;
    default: return SZ_ERROR_PARAM;
    }
    Int64 target = base + *pos;
    // Seeking before the start or past the end fails, but exactly to the end is allowed: size 100,
    // SZ_SEEK_END with *pos 0 gives 100.
    if (target < 0 || static_cast<UInt64>(target) > self->size) return SZ_ERROR_READ;
    self->pos = static_cast<size_t>(target);
    *pos = target;
    return SZ_OK;
}

}  // namespace

int unpackSevenZip(const uint8_t* data, size_t size, SkinArchive& store) {
    static std::once_flag crcTable;
    // The decoder's CRC checks need the shared table, built once per process even when several
    // threads unpack.
    std::call_once(crcTable, [] { CrcGenerateTable(); });
    if (data == nullptr || size == 0) return SZ_ERROR_NO_ARCHIVE;

    MemoryStream stream{{memoryRead, memorySeek}, data, size, 0};
    CLookToRead2 look{};
    LookToRead2_CreateVTable(&look, False);
    std::vector<Byte> lookBuffer(1 << 14);
    look.buf = lookBuffer.data();
    look.bufSize = lookBuffer.size();
    look.realStream = &stream.vt;
    LookToRead2_INIT(&look);

    CSzArEx db;
    SzArEx_Init(&db);
    // On failure result is non-zero, the loop never runs, and db is still freed below.
    SRes result = SzArEx_Open(&db, &look.vt, &kAlloc, &kAlloc);

    // The decoder keeps the current solid block decoded between calls; each file's CRC is
    // checked as it is cut out of it.
    UInt32 blockIndex = 0xFFFFFFFF;
    Byte* block = nullptr;
    size_t blockSize = 0;
    std::vector<uint16_t> nameUnits;
    for (UInt32 i = 0; result == SZ_OK && i < db.NumFiles; ++i) {
        if (SzArEx_IsDir(&db, i) || SzArEx_GetFileSize(&db, i) == 0) continue;
        size_t offset = 0;
        size_t fileSize = 0;
        // offset and fileSize come back locating file i inside block; when the file lies in
        // another solid block the call replaces block through kAlloc.
        result = SzArEx_Extract(&db, &look.vt, i, &blockIndex, &block, &blockSize, &offset, &fileSize,
                                &kAlloc, &kAlloc);
        if (result != SZ_OK) break;
        size_t nameLength = SzArEx_GetFileNameUtf16(&db, i, nullptr);
        nameUnits.assign(nameLength, 0);
        SzArEx_GetFileNameUtf16(&db, i, nameUnits.data());
        while (!nameUnits.empty() && nameUnits.back() == 0) nameUnits.pop_back();
        store.put(utf16UnitsToWide(nameUnits.data(), nameUnits.size()),
                  std::vector<uint8_t>(block + offset, block + offset + fileSize));
    }
    kAlloc.Free(&kAlloc, block);
    SzArEx_Free(&db, &kAlloc);
    return result;
}

}  // namespace SkinKit
