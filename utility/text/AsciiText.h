#pragma once
// Small text rules shared by the parsers of names, command lines and paths. Platform-free.
#include <string>
#include <string_view>

namespace utility {

// ASCII letters lowered; everything else kept (the rules compare ASCII keys and drive paths).
std::wstring lowerAscii(std::wstring_view text);
// text without any of blanks at either end.
std::wstring_view trimmed(std::wstring_view text, std::wstring_view blanks);

}  // namespace utility
