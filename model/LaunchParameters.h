#pragma once
// What a campaign puts into the program's file name and command line. Platform-free: the text
// rules only; DownloaderModel::init applies them to the model and the configuration.
#include <map>
#include <string>
#include <string_view>
#include <vector>

// One game to fetch into the emulator instead of the default game.
struct PackageRequest {
    std::wstring apkUrl;
    std::wstring packageName;
    std::wstring displayName;  // as given: not yet safe to use in a path
    std::wstring extra[6];     // never set
    bool flags[2] = {false, false};
};

// Cuts text at every separator; each piece is trimmed of U+0020 and kept, even when empty,
// the piece after the last separator included. Empty text or separator gives no pieces.
std::vector<std::wstring> splitText(std::wstring_view text, std::wstring_view separator);

// Every character a decimal digit; the empty text counts as all digits.
bool isAllDigits(std::wstring_view text);

struct FileNameParameters {
    bool present = false;  // at least four pieces
    std::wstring type;
    std::wstring language;
    std::wstring openId;
    std::wstring package;
    std::wstring googleId;
};

// name is the file name without folder and extension, cut into pieces at "_"; the last piece
// is never used, so a copy suffix such as "(1)" does not disturb the others.
FileNameParameters parseFileNameParameters(std::wstring_view name);

// The command line without the program name: over 5 characters one leading and then one
// trailing double quote are removed; items "key=value" separated by "|", keys trimmed and
// lower-cased, values trimmed (of U+0020 only, like the pieces); pieces without "=" or with an empty key are skipped; a later
// key replaces an earlier one.
std::map<std::wstring, std::wstring> parseCommandLine(std::wstring_view commandLine);
