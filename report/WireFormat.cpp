/*
 * Builds what the reporters send: measurement URLs and bodies, collection URLs, bodies and signed
 * headers, and device ids derived from adapter addresses. JSON is assembled with rapidjson in one
 * Document's allocator and written without whitespace, and all text goes out as UTF-8. md5Hex
 * underlies both the collection signature and the device id.
 */
#include "report/WireFormat.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "utility/text/Utf.h"

extern "C" {
#include "Md5.h"
}

namespace report {
namespace {

using rapidjson::Document;
using rapidjson::Value;

// The bytes are copied into the allocator's storage, so the value does not point into the
// temporary utf8 string.
Value textValue(const std::wstring& text, Document::AllocatorType& allocator) {
    std::string utf8 = utility::toUtf8(text);
    Value value;
    value.SetString(utf8.data(), static_cast<rapidjson::SizeType>(utf8.size()), allocator);
    return value;
}

// Writes members in insertion order with no whitespace, as in {"a":1,"b":[2]}.
std::string compact(const Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// Used for host, id and secret text, which are inserted into URLs as they are; for ASCII input
// UTF-8 is the same bytes.
std::string narrow(const std::wstring& ascii) { return utility::toUtf8(ascii); }

}  // namespace

// Each of the 16 digest bytes becomes two lower-case hex digits, high nibble first, so byte 0x3A
// gives "3a" and the result has 32 characters.
std::string md5Hex(const std::string& bytes) {
    CMd5 md5;
    Md5_Init(&md5);
    Md5_Update(&md5, reinterpret_cast<const Byte*>(bytes.data()), bytes.size());
    Byte digest[MD5_DIGEST_SIZE];
    Md5_Final(&md5, digest);
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (Byte b : digest) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
    return out;
}

std::string measurementUrl(const std::wstring& host, const std::wstring& measurementId, const std::wstring& apiSecret) {
    return "https://" + narrow(host) + "/mp/collect?measurement_id=" + narrow(measurementId) +
           "&api_secret=" + narrow(apiSecret);
}

// Produces
// {"client_id":id,"events":[{"name":name,"params":{"event_category":kReportVersion,"event_label":label}}]},
// one event per request.
std::string measurementBody(const std::wstring& clientId, const std::wstring& name, const std::wstring& label) {
    Document doc(rapidjson::kObjectType);
    auto& a = doc.GetAllocator();
    Value params(rapidjson::kObjectType);
    params.AddMember("event_category", Value(kReportVersion, a), a);
    params.AddMember("event_label", textValue(label, a), a);
    Value event(rapidjson::kObjectType);
    event.AddMember("name", textValue(name, a), a);
    event.AddMember("params", params, a);
    Value events(rapidjson::kArrayType);
    events.PushBack(event, a);
    doc.AddMember("client_id", textValue(clientId, a), a);
    doc.AddMember("events", events, a);
    return compact(doc);
}

std::string collectionUrl(const std::wstring& host) { return "https://" + narrow(host) + "/collection/biz/upload"; }

std::string collectionBody(const std::vector<ReportEvent>& events, const CollectionIdentity& identity,
                           const std::function<std::wstring()>& makeEventId) {
    Document doc(rapidjson::kArrayType);
    auto& a = doc.GetAllocator();
    for (const ReportEvent& e : events) {
        Value properties(rapidjson::kObjectType);
        // The fixed properties are added before the filler runs, so the filler's members follow
        // them.
        properties.AddMember("mnq_version", Value(kReportVersion, a), a);
        properties.AddMember("mnq_mac", textValue(identity.deviceId, a), a);
        properties.AddMember("device_id", textValue(identity.deviceId, a), a);
        properties.AddMember("openid", textValue(identity.openid, a), a);
        properties.AddMember("language", textValue(identity.language, a), a);
        properties.AddMember("downloader_package", 1, a);
        if (e.filler) e.filler(properties, a);

        Value object(rapidjson::kObjectType);
        object.AddMember("appId", 1, a);
        // makeEventId is called once per event; with no function the event id is empty.
        object.AddMember("eventId", textValue(makeEventId ? makeEventId() : std::wstring(), a), a);
        object.AddMember("eventKey", textValue(e.name, a), a);
        // e.time already holds milliseconds and is written as an unsigned 64-bit JSON number.
        object.AddMember("timestamp", Value(static_cast<uint64_t>(e.time)), a);
        object.AddMember("properties", properties, a);
        doc.PushBack(object, a);
    }
    return compact(doc);
}

uint64_t requestTimestamp(uint64_t secondsSinceEpoch, uint32_t tickCount) {
    // Example: 1000 seconds with tick count 123456 gives 1000456; the tick count supplies the
    // sub-second digits, not the clock's own milliseconds.
    return secondsSinceEpoch * 1000 + tickCount % 1000;
}

std::string signatureText(uint64_t timestamp, int eventCount) {
    char buffer[64];
    // Timestamp and eventCount * 1024 in decimal, appended to kSignatureSalt: timestamp 1000456
    // with 3 events gives the salt followed by 10004563072.
    std::snprintf(buffer, sizeof buffer, "%" PRIu64 "%d", timestamp, eventCount * 1024);
    return std::string(kSignatureSalt) + buffer;
}

std::string signature(uint64_t timestamp, int eventCount) {
    // Keeps the last 8 of md5Hex's 32 digits, the length KVReporter checks for.
    return md5Hex(signatureText(timestamp, eventCount)).substr(24);
}

std::vector<std::string> collectionHeaders(uint64_t timestamp, const std::string& signatureDigits) {
    return {"timestamp: " + std::to_string(timestamp), "signature: " + signatureDigits};
}

std::wstring adapterAddressText(const std::array<uint8_t, 8>& address) {
    // An all-zero address counts as no address; otherwise only the first six bytes are formatted.
    if (std::all_of(address.begin(), address.end(), [](uint8_t b) { return b == 0; })) return std::wstring();
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X%02X%02X", address[0], address[1], address[2], address[3],
                  address[4], address[5]);
    // Twelve characters: six bytes as two upper-case hex digits each.
    return std::wstring(buffer, buffer + 12);
}

std::wstring deviceIdFromAddresses(std::vector<std::wstring> addresses) {
    if (addresses.empty()) return std::wstring();
    // Sorting makes the id independent of the order in which the adapters are listed.
    std::sort(addresses.begin(), addresses.end());
    std::wstring joined;
    for (size_t i = 0; i < addresses.size(); ++i) {
        if (i) joined += L'|';
        joined += addresses[i];
    }
    std::string digest = md5Hex(utility::toUtf8(joined));
    std::string id;
    // With two or more addresses the count in hex and a dash come before the digest: three
    // addresses give "3-" plus 32 digits, while a single address gives the digest alone.
    if (addresses.size() >= 2) {
        char prefix[24];
        std::snprintf(prefix, sizeof prefix, "%zx-", addresses.size());
        id = prefix;
    }
    id += digest;
    // Widened one char at a time, which is exact because id holds only ASCII.
    return std::wstring(id.begin(), id.end());
}

}  // namespace report
