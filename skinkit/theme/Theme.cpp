/*
 * Keeps the theme colour table as AARRGGBB texts in a static vector, seeded from the built-in
 * table and replaced whole by loadThemeColors or resetThemeColors. themeColor parses its entry on
 * every call, so nothing parsed is cached.
 */
#include "skinkit/theme/Theme.h"

#include "skinkit/attr/AttributeValues.h"

namespace SkinKit {

namespace {
const std::vector<std::wstring> kBuiltIn = {
    L"FF16171F", L"FF20203A", L"FF21212E", L"FF2E3956", L"FFF5F5F5", L"FFEAEAEB", L"FFEAEAEB",
};

struct ThemeKey {
    const wchar_t* key;
    const wchar_t* fallback;
};
// In index order; a missing key takes the file's default, not the built-in table's value.
const ThemeKey kKeys[] = {
    {L"mainToolbar", L"FF06061F"},      {L"mainContent", L"FF20203A"}, {L"mainToolbarPopup", L"FF1F1F39"},
    {L"toolbar", L"FF06061F"},          {L"content", L"FF20203A"},     {L"setupLeftBar", L"FF20203A"},
    {L"setupBottomBar", L"FF36364D"},
};

std::vector<std::wstring>& table() {
    static std::vector<std::wstring> colors = kBuiltIn;
    return colors;
}

bool& enlargedSwitch() {
    static bool on = false;
    return on;
}
}  // namespace

const std::vector<std::wstring>& themeColorTexts() { return table(); }

uint32_t themeColor(int index) {
    if (index < 0 || static_cast<size_t>(index) >= table().size()) return 0;
    return parseHex(table()[static_cast<size_t>(index)]);
}

void loadThemeColors(const std::function<std::wstring(const wchar_t*)>& readValue) {
    std::vector<std::wstring> colors;
    for (const ThemeKey& key : kKeys) {
        std::wstring value = readValue(key.key);
        // A key read as empty takes its fallback, so the loaded table always has exactly one entry
        // per key, seven in all.
        colors.push_back(value.empty() ? std::wstring(key.fallback) : value);
    }
    // The table is replaced only after every key has been read.
    table() = std::move(colors);
}

void resetThemeColors() { table() = kBuiltIn; }

bool enlargedImages() { return enlargedSwitch(); }
// Only this test switch writes the flag that enlargedImages reads.
void setEnlargedImagesForTests(bool on) { enlargedSwitch() = on; }

}  // namespace SkinKit
