#pragma once
// Regions ("tw", "en") and locales ("zh_TW", "en_US"): the one mapping both ways, and the
// locale of a Windows display language. Platform-free.
#include <cstdint>
#include <string>

// The locale of a region; "en_US" for a region not in the table.
std::wstring localeOfRegion(const std::wstring& region);
// The region of a locale; "en" for a locale not in the table.
std::wstring regionOfLocale(const std::wstring& locale);
// The locale of a display language identifier, by its primary language (10 low bits):
// every Chinese gives "zh_TW", a language not in the table "en_US".
std::wstring localeOfLanguageId(uint16_t languageId);

// The locale of the user's Windows display language (Win32 build only).
std::wstring detectLocale();
