#pragma once
// Narrow text in the system code page as a wide string (Latin-1 where there is no system
// code page, off Windows).
#include <string>
#include <string_view>

namespace SkinKit {

std::wstring ansiToWide(std::string_view text);

}  // namespace SkinKit
