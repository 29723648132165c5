/*
 * Converts with the two-call Win32 pattern: the first call measures the result, and the second
 * fills a string of exactly that size.
 */
#include "utility/text/Ansi.h"

#include <windows.h>

namespace utility {

std::string toAnsi(std::wstring_view text) {
    // Empty input returns empty without calling the system. Lengths above 0x7FFFFFFF are refused
    // because the calls take an int length.
    if (text.empty() || text.size() > 0x7FFFFFFF) return {};
    const int length = static_cast<int>(text.size());
    int needed = ::WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return {};
    std::string out(static_cast<size_t>(needed), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text.data(), length, &out[0], needed, nullptr, nullptr);
    return out;
}

std::wstring fromAnsi(std::string_view text) {
    if (text.empty() || text.size() > 0x7FFFFFFF) return {};
    const int length = static_cast<int>(text.size());
    int needed = ::MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    if (needed <= 0) return {};
    std::wstring out(static_cast<size_t>(needed), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text.data(), length, &out[0], needed);
    return out;
}

}  // namespace utility
