#pragma once
// The process-wide theme colours that controls name by index ("bkcolorIndex"), and the two
// switches that change how a layout looks: enlarged images and the HSL adjustment (both off
// for the installer's whole run).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace SkinKit {

// Colour texts (AARRGGBB), index 0 first.
const std::vector<std::wstring>& themeColorTexts();
// The colour at index; 0 (no colour) past the end or when the text is not hexadecimal.
uint32_t themeColor(int index);

// Replaces the table by the seven keys of the "setting" section, read through readValue
// (which returns an empty text for a missing key); missing or empty keys take their defaults.
void loadThemeColors(const std::function<std::wstring(const wchar_t* key)>& readValue);
// Reads "colors.ini" at this path when it exists; otherwise the table stays as it is.
void loadThemeColors(const std::wstring& iniPath);
// Back to the built-in table.
void resetThemeColors();

bool enlargedImages();
void setEnlargedImagesForTests(bool on);

}  // namespace SkinKit
