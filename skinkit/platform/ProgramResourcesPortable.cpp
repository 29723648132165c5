/*
 * Off Windows there are no program resources, so every lookup gives empty bytes.
 */
#include "skinkit/platform/ProgramResources.h"

namespace SkinKit {

std::vector<uint8_t> programResourceBytes(const std::wstring&, const std::wstring&) { return {}; }

}  // namespace SkinKit
