#pragma once
// The identities the analytics requests carry, read from this machine.
#include <string>
#include <vector>

namespace report {

// The hardware addresses of the network adapters as GetAdaptersInfo lists them, as twelve
// upper-case hex digits each; adapters without an address are skipped. Empty on any failure.
std::vector<std::wstring> collectAdapterAddresses();
// The device identity of the adapters' addresses (see deviceIdFromAddresses); may be empty.
std::wstring computeDeviceId();
// A fresh event id from a new GUID; empty if no GUID could be made.
std::wstring makeEventId();

}  // namespace report
