#include "skinkit/core/FontInfo.h"

namespace SkinKit {

FontInfo::~FontInfo() = default;

void FontInfo::create() { textHeight = size; }

}  // namespace SkinKit
