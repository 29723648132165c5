/*
 * Widens each byte to the code point of the same value, which is Latin-1.
 */
#include "skinkit/markup/AnsiText.h"

namespace SkinKit {

std::wstring ansiToWide(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (char c : text) out.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace SkinKit
