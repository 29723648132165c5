#pragma once
// Finding a skin file by name: the skin folder on disk first, then the unpacked archive.
// Set up once on the UI thread at start-up; read-only afterwards.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace SkinKit {

// Stores path (with a trailing backslash added unless it ends with one or a slash) when
// something exists there; otherwise the skin folder becomes empty.
void setSkinFolder(const std::wstring& path);
const std::wstring& skinFolder();

// A copy of the named file's bytes, or empty when it is found nowhere. An absolute name
// ("C:...") is tried on disk as given; a relative one in the skin folder (when set) and then
// in the archive, backslashes read as slashes. Empty or unreadable disk files are passed over.
std::vector<uint8_t> readSkinFile(std::wstring_view name);

// The whole file, false when it is missing, empty, not a plain file, larger than kMaxDiskFile
// or cannot be read completely.
constexpr long long kMaxDiskFile = 64LL << 20;
bool readDiskFile(const std::wstring& path, std::vector<uint8_t>& out);
// True when a file or folder of exactly this path exists.
bool diskPathExists(const std::wstring& path);

}  // namespace SkinKit
