#pragma once
// Text in the system's ANSI code page, which libcurl and a few old formats use (Win32 build).
#include <string>
#include <string_view>

namespace utility {

// Characters the code page lacks become its default character.
std::string toAnsi(std::wstring_view text);
std::wstring fromAnsi(std::string_view text);

}  // namespace utility
