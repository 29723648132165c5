#pragma once
// Texts that name language keys ("@key"): looked up when drawn, kept as written otherwise.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace SkinKit {

// The lookup of the current language: the text of a key, or nothing when the key is missing
// (a text may well equal its key, as "Yes" does).
using TextLookup = std::function<std::optional<std::wstring>(const std::wstring& key)>;
void setTextResolver(TextLookup resolver);

// The text to draw: for "@key" (longer than one character) the translation, or the text as
// written when the key is missing or no resolver is set; any other text unchanged.
std::wstring resolveText(const std::wstring& text);

// The current language reads right to left: texts are laid out from the right, and wrapped
// text aligned to the left is drawn at the right instead (centred and right-aligned text and
// one-line texts stay where the layout puts them).
void setRightToLeftReading(bool rightToLeft);
bool rightToLeftReading();
// Locale codes ("ar_IL", "fa_IR", ...) of languages written right to left.
bool isRightToLeftLanguage(const std::wstring& localeCode);

}  // namespace SkinKit
