/*
 * Passes the user's default UI language identifier to localeOfLanguageId.
 */
#include <windows.h>

#include "model/LanguageCodes.h"

std::wstring detectLocale() { return localeOfLanguageId(::GetUserDefaultUILanguage()); }
