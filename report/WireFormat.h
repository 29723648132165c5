#pragma once
// What goes on the wire for both analytics channels, built from plain inputs. Platform-free:
// the Win32 side supplies the clock, the GUIDs and the adapter addresses.
//
// Texts are put into the documents as UTF-8, so every text arrives as the UTF-8 form of the
// wide text that was reported, whatever the system's ANSI code page can represent.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "report/ReportEvent.h"

namespace report {

// The reporting version shared by both bodies.
constexpr const char* kReportVersion = "2.2";
constexpr const char* kSignatureSalt = "qelbrant*timestamp=";

// Lower-case hexadecimal MD5 digest (32 digits) of bytes.
std::string md5Hex(const std::string& bytes);

// ---- measurement protocol ----

// "https://" + host + "/mp/collect?measurement_id=" + id + "&api_secret=" + secret, unescaped.
std::string measurementUrl(const std::wstring& host, const std::wstring& measurementId, const std::wstring& apiSecret);
// {"client_id":..,"events":[{"name":..,"params":{"event_category":"2.2","event_label":..}}]}
std::string measurementBody(const std::wstring& clientId, const std::wstring& name, const std::wstring& label);

// ---- collection upload ----

struct CollectionIdentity {
    std::wstring openid;
    std::wstring deviceId;
    std::wstring language;
};

// "https://" + host + "/collection/biz/upload".
std::string collectionUrl(const std::wstring& host);
// The batch as a compact JSON array, one object per event in order. Calls each event's filler
// and makeEventId once per event.
std::string collectionBody(const std::vector<ReportEvent>& events, const CollectionIdentity& identity,
                           const std::function<std::wstring()>& makeEventId);
// The upload's time stamp T: seconds × 1000 plus the tick counter's last three digits.
uint64_t requestTimestamp(uint64_t secondsSinceEpoch, uint32_t tickCount);
// The text that is digested for the signature: salt, T, n × 1024.
std::string signatureText(uint64_t timestamp, int eventCount);
// S: the last 8 digits of the MD5 of signatureText.
std::string signature(uint64_t timestamp, int eventCount);
// The two extra header lines of an upload: "timestamp: T", "signature: S".
std::vector<std::string> collectionHeaders(uint64_t timestamp, const std::string& signature);

// ---- device identity ----

// Twelve upper-case hex digits of the first six bytes; empty when all eight bytes are zero
// (such an adapter is skipped).
std::wstring adapterAddressText(const std::array<uint8_t, 8>& address);
// Sorted, joined with "|", MD5; "%x-" count prefix for two or more entries; empty for none.
std::wstring deviceIdFromAddresses(std::vector<std::wstring> addresses);

}  // namespace report
