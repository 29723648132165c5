#pragma once
// Where a game requested on the command line lands in the install folder. Platform-free.
#include <string>

#include "model/LaunchParameters.h"

namespace install {

// The files of one package request, with the install folder used as it is (normally with its
// closing backslash, so the paths hold a doubled one, which Windows accepts). The display name
// and package name come from the command line: they reach the paths only as made-safe file
// names, so no request can name a file outside the folder, a device or an invalid file.
struct GameFiles {
    std::wstring packageFile;   // folder\<name>.apk
    std::wstring tempFile;      // the package file + ".tmp", what the download writes
    std::wstring iconFile;      // folder\<package name>.ico, the shortcut's icon when it exists
    std::wstring shortcutName;  // <name>, the desktop shortcut's file name without ".lnk"
};

// <name> is the made-safe display name; without a usable one, the made-safe package name, and
// without that either, "game".
GameFiles gameFiles(const std::wstring& installFolder, const PackageRequest& request);

}  // namespace install
