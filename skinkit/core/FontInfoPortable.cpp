/*
 * Without a system font, the text height simply equals the pixel size.
 */
#include "skinkit/core/FontInfo.h"

namespace SkinKit {

void FontHandleTraits::close(void*) {}

void FontInfo::create() { textHeight = size; }

}  // namespace SkinKit
