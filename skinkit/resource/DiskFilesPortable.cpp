/*
 * Reads skin files off Windows with the standard library. The wide path becomes UTF-8 with
 * slashes, stat checks that it is a regular file no larger than kMaxDiskFile, and then the whole
 * file is read at once.
 */
#include "skinkit/resource/SkinFiles.h"

#include "utility/text/Utf.h"

#include <fstream>
#include <sys/stat.h>

namespace SkinKit {

// Off Windows (host tests and fuzzers) paths are UTF-8 and backslashes are folder separators.
namespace {
std::string nativePath(const std::wstring& path) {
    std::string narrow = utility::toUtf8(path);
    for (char& c : narrow) {
        if (c == '\\') c = '/';
    }
    return narrow;
}
}  // namespace

bool readDiskFile(const std::wstring& path, std::vector<uint8_t>& out) {
    struct stat info;
    std::string native = nativePath(path);
    // The checks run before the file is opened, so folders and oversized files are refused without
    // reading.
    if (stat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxDiskFile) return false;
    std::ifstream file(native, std::ios::binary | std::ios::ate);
    if (!file) return false;
    std::streamoff size = file.tellg();
    // An empty file counts as a failure, and so does a failed tellg.
    if (size <= 0) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return false;
    // out is replaced only after a full read; on any failure it keeps its old contents.
    out = std::move(bytes);
    return true;
}

bool diskPathExists(const std::wstring& path) {
    struct stat info;
    // Any existing path counts here, folders included.
    return stat(nativePath(path).c_str(), &info) == 0;
}

}  // namespace SkinKit
