#pragma once
// Splitting paths as text, for '\' and '/' alike. Platform-free.
#include <string>
#include <string_view>

namespace utility::ufile {

// The text after the last backslash (or, if none, the last slash); empty if neither occurs.
// Without keepExtension the text from the last full stop on is removed.
std::wstring fileNameOf(std::wstring_view path, bool keepExtension);

// The folder of path, ending with its separator: one trailing separator is dropped first.
// Empty for paths of one character or less, or without any separator.
std::wstring parentFolderOf(std::wstring_view path);

}  // namespace utility::ufile
