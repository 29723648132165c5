/*
 * Finds a resource in the program by type and name and copies its bytes into a vector the caller
 * owns. An empty name or a failed lookup gives an empty vector.
 */
#include "skinkit/platform/ProgramResources.h"

#include "skinkit/attr/AttributeValues.h"
#include "skinkit/resource/SkinResources.h"

namespace SkinKit {

std::vector<uint8_t> programResourceBytes(const std::wstring& type, const std::wstring& name) {
    if (name.empty()) return {};
    LPCWSTR id = name.c_str();
    // A leading digit makes the whole name parse as a number, which is passed as an integer
    // identifier instead of a string name.
    if (name[0] >= L'0' && name[0] <= L'9') id = MAKEINTRESOURCEW(parseInt(name));
    const void* data = nullptr;
    size_t size = 0;
    if (!readProgramResource(type.c_str(), id, data, size)) return {};
    const auto* bytes = static_cast<const uint8_t*>(data);
    return std::vector<uint8_t>(bytes, bytes + size);
}

}  // namespace SkinKit
