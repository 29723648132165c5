#pragma once
// The skin's files unpacked into memory: name ("common/close.png", "/" between folders) to
// bytes. Names compare exactly, so archive lookups are case-sensitive. Platform-free.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace SkinKit {

class SkinArchive {
public:
    // The process-wide store that loadSkinArchive fills once at start-up.
    static SkinArchive& instance();

    void put(std::wstring name, std::vector<uint8_t> bytes);
    // Backslashes in the name are read as slashes. Null when absent.
    const std::vector<uint8_t>* find(std::wstring_view name) const;
    size_t fileCount() const { return m_files.size(); }
    const std::map<std::wstring, std::vector<uint8_t>, std::less<>>& files() const { return m_files; }

private:
    std::map<std::wstring, std::vector<uint8_t>, std::less<>> m_files;
};

// Unpacks a 7z archive held in memory into the store, file by file in archive order, leaving
// out folders and empty files. Every file's CRC-32 is checked when the archive records one.
// The first error (bad signature, unsupported method, data or CRC error, out of memory) ends
// the extraction; files stored before it stay. Returns 0 or the decoder's error code.
int unpackSevenZip(const uint8_t* data, size_t size, SkinArchive& store);

}  // namespace SkinKit
