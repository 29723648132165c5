/*
 * Reads the adapters' hardware addresses from GetAdaptersInfo with a size query followed by a
 * fill. Each address is formatted through adapterAddressText and the list goes to
 * deviceIdFromAddresses, while event ids come from a new GUID.
 */
#include "report/DeviceId.h"

#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>

#include <array>

#include "report/WireFormat.h"
#include "utility/handle/UniqueHandle.h"
#include "utility/system/SystemInfo.h"

namespace report {
std::vector<std::wstring> collectAdapterAddresses() {
    std::vector<std::wstring> addresses;
    ULONG size = 0;
    // With no buffer the call only reports the size it needs, signalled as ERROR_BUFFER_OVERFLOW.
    DWORD result = ::GetAdaptersInfo(nullptr, &size);
    if ((result != ERROR_SUCCESS && result != ERROR_BUFFER_OVERFLOW) || size == 0) return addresses;
    const utility::UniqueGlobal buffer(::GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, size));
    if (!buffer) return addresses;
    auto* list = static_cast<IP_ADAPTER_INFO*>(buffer.get());
    if (::GetAdaptersInfo(list, &size) != ERROR_SUCCESS) return addresses;
    for (const IP_ADAPTER_INFO* adapter = list; adapter; adapter = adapter->Next) {
        std::array<uint8_t, 8> address{};
        // All eight bytes are copied; adapterAddressText drops an all-zero address and formats the
        // first six bytes.
        for (size_t i = 0; i < address.size(); ++i) address[i] = adapter->Address[i];
        std::wstring text = adapterAddressText(address);
        if (!text.empty()) addresses.push_back(text);
    }
    return addresses;
}

std::wstring computeDeviceId() { return deviceIdFromAddresses(collectAdapterAddresses()); }

std::wstring makeEventId() { return utility::newGuidText(); }

}  // namespace report
