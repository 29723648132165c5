/*
 * On Windows the system code page conversion is left to utility::fromAnsi.
 */
#include "skinkit/markup/AnsiText.h"

#include "utility/text/Ansi.h"

namespace SkinKit {

std::wstring ansiToWide(std::string_view text) { return utility::fromAnsi(text); }

}  // namespace SkinKit
