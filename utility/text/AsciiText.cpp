/*
 * Locale-free text helpers. Lowering touches only A to Z, and trimming returns a view into the
 * caller's text, which must outlive it.
 */
#include "utility/text/AsciiText.h"

namespace utility {

std::wstring lowerAscii(std::wstring_view text) {
    std::wstring lower(text);
    for (wchar_t& c : lower)
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    return lower;
}

std::wstring_view trimmed(std::wstring_view text, std::wstring_view blanks) {
    size_t first = text.find_first_not_of(blanks);
    if (first == std::wstring_view::npos) return std::wstring_view();
    // Example: "  ab " with blanks " " gives first 2 and last 3, so length 2: "ab".
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace utility
