#pragma once
// The program's own resources by type and name (a name starting with a decimal digit is read
// as a number). Empty off Windows and when the resource is missing.
#include <cstdint>
#include <string>
#include <vector>

namespace SkinKit {

std::vector<uint8_t> programResourceBytes(const std::wstring& type, const std::wstring& name);

}  // namespace SkinKit
