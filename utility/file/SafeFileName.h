#pragma once
// Text from outside the program (a campaign's command line) turned into one plain file name.
// Platform-free.
#include <cstddef>
#include <string>
#include <string_view>

namespace utility::ufile {

// Long enough for any real title, short enough that a folder, the name and an extension such as
// ".apk.tmp" stay within the classic path limit.
constexpr size_t kSafeFileNameMax = 80;

// A copy of text that names one file inside whatever folder it is joined to: path separators,
// drive and stream colons, wildcards, quotes, angle brackets, pipes and control characters
// become '_'; spaces at either end and dots at the end are dropped (Windows drops them
// itself, so "name." would name "name"); a reserved device name (CON, NUL, COM1, LPT1, ...,
// also with an extension) gets a leading '_'; at most maxLength UTF-16 units, never ending in
// half a surrogate pair. Empty when nothing usable remains (".", "..", blanks).
std::wstring safeFileName(std::wstring_view text, size_t maxLength = kSafeFileNameMax);

}  // namespace utility::ufile
