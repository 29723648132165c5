// Both analytics wire formats, byte for byte, from plain inputs.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "report/WireFormat.h"
#include "utility/system/GuidText.h"

using namespace report;

// Eighty bytes is longer than one 64-byte block, so the third vector checks that the digest state
// carries across blocks.
TEST(Md5, MatchesTheReferenceVectors) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5Hex("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
              "57edf4a22be3c955ac49da2e2107b67a");
}

TEST(Signature, DigestsSaltTimestampAndEventCountTimes1024) {
    struct Case {
        uint64_t t;
        int n;
        const char* text;
        const char* signature;
    } cases[] = {
        {1700000000123ull, 1, "qelbrant*timestamp=17000000001231024", "3eb26aa5"},
        {1700000000123ull, 2, "qelbrant*timestamp=17000000001232048", "fd337388"},
        {1765540000999ull, 3, "qelbrant*timestamp=17655400009993072", "8baa6e97"},
    };
    // signatureText appends n * 1024 to the timestamp digits with no separator, so n = 2 gives
    // 2048 and n = 3 gives 3072. The text and the digest are checked apart, so each can fail on
    // its own.
    for (const Case& c : cases) {
        EXPECT_EQ(signatureText(c.t, c.n), c.text);
        EXPECT_EQ(signature(c.t, c.n), c.signature) << c.text;
    }
    // The time stamp header comes before the signature header, and each is a complete "name:
    // value" line.
    EXPECT_EQ(collectionHeaders(1700000000123ull, "3eb26aa5"),
              (std::vector<std::string>{"timestamp: 1700000000123", "signature: 3eb26aa5"}));
}

TEST(Timestamp, AddsTheTickCountersLastThreeDigits) {
    // Milliseconds come from the tick count modulo 1000, added to seconds times 1000: 123456789
    // gives 789, 5 gives 005, and 0xFFFFFFFF (4294967295) gives 295.
    EXPECT_EQ(requestTimestamp(1700000000ull, 123456789u), 1700000000789ull);
    EXPECT_EQ(requestTimestamp(1700000000ull, 5u), 1700000000005ull);
    EXPECT_EQ(requestTimestamp(1700000000ull, 0xFFFFFFFFu), 1700000000295ull);
}

TEST(EventId, GuidGroupsJoinedByUnderscoresThirdInLowerCase) {
    const uint8_t tail[8] = {0xB3, 0x1D, 0x00, 0xDD, 0x01, 0x06, 0x62, 0xDA};
    // Only the third group is lower case, so 0x0A1B becomes 0a1b. The tail's first two bytes form
    // the fourth group and the other six the fifth.
    EXPECT_EQ(utility::formatGuidText(0x6B29FC40, 0xCA47, 0x0A1B, tail), L"6B29FC40_CA47_0a1b_B31D_00DD010662DA");
}

TEST(DeviceId, SortedJoinedDigestWithCountPrefix) {
    // The first six bytes print as upper-case hex pairs, and eight zero bytes give an empty text.
    EXPECT_EQ(adapterAddressText({0x0A, 0x00, 0x27, 0x00, 0x00, 0x01, 0, 0}), L"0A0027000001");
    EXPECT_EQ(adapterAddressText({0, 0, 0, 0, 0, 0, 0, 0}), L"");
    // Only the first six bytes count, but a non-zero seventh keeps the adapter.
    EXPECT_EQ(adapterAddressText({0, 0, 0, 0, 0, 0, 0x11, 0}), L"000000000000");

    // Two or more addresses give the count, a dash and a 32-digit digest. One address gives the
    // bare digest, and none gives an empty id.
    EXPECT_EQ(deviceIdFromAddresses({L"0A0027000001", L"00155D01AB02"}), L"2-fdfbdf192a0b8396a18a797ffe9ad484");
    EXPECT_EQ(deviceIdFromAddresses({L"0A0027000001"}), L"4e2b17a3090ec94883a93101170bad47");
    EXPECT_EQ(deviceIdFromAddresses({}), L"");
    // Eighteen addresses show that the count is written in hex: 18 is 0x12, so the id starts with
    // 12- and has 3 + 32 = 35 characters.
    std::vector<std::wstring> eighteen(18, L"0A0027000001");
    std::wstring id = deviceIdFromAddresses(eighteen);
    EXPECT_EQ(id.substr(0, 3), L"12-");
    EXPECT_EQ(id.size(), 35u);
}

TEST(MeasurementProtocol, UrlAndBody) {
    EXPECT_EQ(measurementUrl(L"mp.example.test", L"G-ABCDEF1234", L"aB3_-xYz0123456789abcd"),
              "https://mp.example.test/mp/collect?measurement_id=G-ABCDEF1234&api_secret=aB3_-xYz0123456789abcd");
    EXPECT_EQ(measurementBody(L"2-fdfb", L"download_run", L"openid42"),
              R"({"client_id":"2-fdfb","events":[{"name":"download_run","params":{"event_category":"2.2","event_label":"openid42"}}]})");
    // Non-ASCII arrives as UTF-8; quotes, backslashes and control characters are escaped.
    EXPECT_EQ(measurementBody(L"", L"userCancel", L"\u00e9\u4e2d\"\\\n\x01"),
              "{\"client_id\":\"\",\"events\":[{\"name\":\"userCancel\",\"params\":{\"event_category\":\"2.2\","
              "\"event_label\":\"\xC3\xA9\xE4\xB8\xAD\\\"\\\\\\n\\u0001\"}}]}");
}

TEST(CollectionUpload, WholeBatchInReportOrder) {
    CollectionIdentity identity{L"oid", L"2-fdfbdf192a0b8396a18a797ffe9ad484", L"tw"};
    std::vector<ReportEvent> events;
    events.push_back({L"download_success", 1700000000000ull, nullptr});
    events.push_back({L"download_duration", 1700000001000ull, [](rapidjson::Value& p, auto& a) {
                          p.AddMember("duration", 65432, a);
                      }});
    events.push_back({L"\u4e2d", 1700000001000ull, {}});
    int ids = 0;
    // The id source runs once per event in order, giving ID1 to ID3. An extra property writer
    // appends after the shared properties, and nullptr or an empty function adds none.
    std::string body = collectionBody(events, identity, [&ids] { return L"ID" + std::to_wstring(++ids); });
    const std::string props =
        R"("properties":{"mnq_version":"2.2","mnq_mac":"2-fdfbdf192a0b8396a18a797ffe9ad484",)"
        R"("device_id":"2-fdfbdf192a0b8396a18a797ffe9ad484","openid":"oid","language":"tw","downloader_package":1)";
    EXPECT_EQ(body, "[{\"appId\":1,\"eventId\":\"ID1\",\"eventKey\":\"download_success\",\"timestamp\":1700000000000," +
                        props + "}},{\"appId\":1,\"eventId\":\"ID2\",\"eventKey\":\"download_duration\","
                                "\"timestamp\":1700000001000," +
                        props + ",\"duration\":65432}},{\"appId\":1,\"eventId\":\"ID3\",\"eventKey\":\"\xE4\xB8\xAD\","
                                "\"timestamp\":1700000001000," +
                        props + "}}]");
    // An empty batch gives an empty array even without an id source.
    EXPECT_EQ(collectionBody({}, identity, nullptr), "[]");
    EXPECT_EQ(collectionUrl(L"localhost:8443"), "https://localhost:8443/collection/biz/upload");
}
