#pragma once
// UTF-8 <-> wide conversion that works whatever the width of wchar_t (UTF-16 on Windows,
// UTF-32 on Linux). Invalid input becomes U+FFFD; nothing is ever read past the input.
#include <string>
#include <string_view>

namespace utility {

std::string toUtf8(std::wstring_view text);
std::wstring fromUtf8(std::string_view text);

// Writes the UTF-8 form of text into out, stopping before the first code point that does not
// fit into capacity bytes (a cut never splits a sequence). Returns the bytes written; no NUL.
size_t toUtf8Bounded(std::wstring_view text, char* out, size_t capacity);

}  // namespace utility
