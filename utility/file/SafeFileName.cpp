#include "utility/file/SafeFileName.h"

#include "utility/text/AsciiText.h"

namespace utility::ufile {

namespace {

bool forbiddenInName(wchar_t c) {
    if (static_cast<unsigned long>(c) < 0x20) return true;
    return std::wstring_view(L"<>:\"/\\|?*").find(c) != std::wstring_view::npos;
}

void dropTrailingDotsAndSpaces(std::wstring& name) {
    while (!name.empty() && (name.back() == L'.' || name.back() == L' ')) name.pop_back();
}

// Windows opens the device instead of a file for these stems, whatever extension follows
// (and trailing spaces before it are ignored): "CON.apk" and "nul .txt" are devices too.
bool isReservedDeviceName(const std::wstring& name) {
    std::wstring stem = lowerAscii(std::wstring_view(name).substr(0, name.find(L'.')));
    while (!stem.empty() && stem.back() == L' ') stem.pop_back();
    for (const wchar_t* device : {L"con", L"prn", L"aux", L"nul", L"conin$", L"conout$"})
        if (stem == device) return true;
    if (stem.size() == 4 && (stem.compare(0, 3, L"com") == 0 || stem.compare(0, 3, L"lpt") == 0)) {
        wchar_t digit = stem[3];
        // Digits 0 to 9 and the superscripts one, two and three.
        return (digit >= L'0' && digit <= L'9') || digit == L'\u00B9' || digit == L'\u00B2' || digit == L'\u00B3';
    }
    return false;
}

void truncateTo(std::wstring& name, size_t maxLength) {
    if (name.size() <= maxLength) return;
    name.resize(maxLength);
    // Where wchar_t is UTF-16, a lone high surrogate would be an invalid name.
    if (!name.empty() && static_cast<unsigned long>(name.back()) >= 0xD800 &&
        static_cast<unsigned long>(name.back()) <= 0xDBFF)
        name.pop_back();
}

}  // namespace

std::wstring safeFileName(std::wstring_view text, size_t maxLength) {
    std::wstring name;
    name.reserve(text.size());
    for (wchar_t c : text) name += forbiddenInName(c) ? L'_' : c;

    size_t first = name.find_first_not_of(L' ');
    name.erase(0, first == std::wstring::npos ? name.size() : first);
    dropTrailingDotsAndSpaces(name);
    truncateTo(name, maxLength);
    dropTrailingDotsAndSpaces(name);

    if (isReservedDeviceName(name)) {
        name.insert(name.begin(), L'_');
        truncateTo(name, maxLength);
        dropTrailingDotsAndSpaces(name);
    }
    return name;
}

}  // namespace utility::ufile
