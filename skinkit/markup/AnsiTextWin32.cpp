#include "skinkit/markup/AnsiText.h"

#include <windows.h>

namespace SkinKit {

std::wstring ansiToWide(std::string_view text) {
    if (text.empty() || text.size() > 0x7FFFFFFF) return {};
    int length = static_cast<int>(text.size());
    int needed = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    if (needed <= 0) return {};
    std::wstring out(static_cast<size_t>(needed), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, out.data(), needed);
    return out;
}

}  // namespace SkinKit
