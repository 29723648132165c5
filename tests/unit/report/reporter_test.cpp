// The collection reporter and the measurement client against the local analytics recorder.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include <curl/curl.h>

#include "report/DeviceId.h"
#include "net/CurlGlobal.h"
#include "report/WireFormat.h"
#include "report/KVReporter.h"
#include "report/MeasurementClient.h"
#include "tests/support/Recorder.h"
#include "utility/log/Log.h"
#include "utility/text/Utf.h"

using namespace testservers;

struct KVReporterTestAccess {
    static std::timed_mutex& lock(KVReporter& reporter) { return reporter.lock_; }
    static size_t queued(KVReporter& reporter) {
        std::lock_guard<std::timed_mutex> hold(reporter.lock_);
        return reporter.queue_.size();
    }
};

namespace {

const char* kUpload = "/collection/biz/upload";
const char* kMeasure = "/mp/collect";

class Reporting : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        CurlGlobal::init();
        if (!address("DIR").empty()) common::openRunLog(wide(dir() + "reporter-run.log"));
    }
    // Whether the run log shows text within a few seconds (its writer has its own thread).
    static bool logShows(const std::string& text) {
        for (DWORD start = ::GetTickCount(); ::GetTickCount() - start < 30000; ::Sleep(50))
            if (readFile(dir() + "reporter-run.log").find(text) != std::string::npos) return true;
        return false;
    }
    static void TearDownTestSuite() { CurlGlobal::cleanupWhenIdle(); }
    void SetUp() override {
        if (address("RECORDER").empty()) GTEST_SKIP() << "needs tests/servers/run-with-servers.sh";
        ::DeleteFileA((dir() + "recorded.jsonl").c_str());
        ::DeleteFileA((dir() + "hold_mp").c_str());
    }
    void TearDown() override { ::DeleteFileA((dir() + "hold_mp").c_str()); }
    static void hold(const char* text) {
        FILE* f = std::fopen((dir() + "hold_mp").c_str(), "wb");
        std::fputs(text, f);
        std::fclose(f);
    }
    static std::vector<std::string> eventKeys(const Recorded& r) {
        std::vector<std::string> keys;
        for (auto& e : r.json->GetArray()) keys.push_back(e["eventKey"].GetString());
        return keys;
    }
};

}  // namespace

TEST_F(Reporting, EventsReportedBetweenPassesGoOutInOneSignedUpload) {
    KVReporter reporter(1500);
    reporter.setCollectionHost(wide(address("RECORDER")));
    // Before init: kept for the first pass (and no pass can split them, however slow the machine).
    reporter.report(L"run_downloader");
    reporter.report(L"download_success");
    reporter.report(L"download_duration", [](rapidjson::Value& p, auto& a) { p.AddMember("duration", 1234, a); });
    reporter.init(L"oid7", L"2-abc", L"tw");
    auto uploads = waitForRecords(kUpload, 1, 30000);
    ASSERT_EQ(uploads.size(), 1u);
    const Recorded& up = uploads[0];
    EXPECT_TRUE(up.signatureOk) << header(up, "timestamp") << " " << header(up, "signature");
    EXPECT_EQ(eventKeys(up), (std::vector<std::string>{"run_downloader", "download_success", "download_duration"}));
    // Header lines in order: the content type, then time stamp and signature.
    std::vector<std::string> names;
    for (auto& h : up.headers) names.push_back(h.first);
    auto at = [&](const char* n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_LT(at("Content-Type"), at("timestamp"));
    EXPECT_LT(at("timestamp"), at("signature"));
    EXPECT_EQ(header(up, "Content-Type"), "application/json;charset=UTF-8");
    const auto& first = (*up.json)[0];
    EXPECT_EQ(first["properties"]["openid"].GetString(), std::string("oid7"));
    EXPECT_EQ(first["properties"]["mnq_mac"].GetString(), std::string("2-abc"));
    EXPECT_EQ(first["timestamp"].GetUint64() % 1000, 0u);
    EXPECT_EQ((*up.json)[2]["properties"]["duration"].GetInt(), 1234);
    std::string eventId = first["eventId"].GetString();
    EXPECT_EQ(eventId.size(), 36u);
    EXPECT_NE(eventId, (*up.json)[1]["eventId"].GetString());

    // An empty pass sends nothing; the next event goes out in the next pass.
    ::Sleep(1700);
    reporter.report(L"install_success");
    uploads = waitForRecords(kUpload, 2, 30000);
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(eventKeys(uploads[1]), std::vector<std::string>{"install_success"});
    EXPECT_TRUE(uploads[1].signatureOk);
    reporter.stop();
    EXPECT_EQ(waitForRecords(kUpload, 3, 300).size(), 2u);
}

TEST_F(Reporting, StopSendsEverythingQueuedInALastPass) {
    KVReporter reporter;  // 20-second passes: only the stop sends
    reporter.setCollectionHost(wide(address("RECORDER")));
    reporter.init(L"oid", L"", L"en");
    for (const wchar_t* name : {L"a", L"b", L"\u4e2d\u6587"}) reporter.report(name);
    // The last pass itself is the outcome: it went out before stop returned. (How long stop may
    // wait is the worker slot's bound, tested with the slots.)
    reporter.stop();
    auto uploads = waitForRecords(kUpload, 1, 0);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_TRUE(uploads[0].signatureOk);  // signed with n = 3
    EXPECT_EQ(eventKeys(uploads[0]), (std::vector<std::string>{"a", "b", "\xE4\xB8\xAD\xE6\x96\x87"}));
}

TEST_F(Reporting, AnUnreachableEndpointLosesOnlyItsBatch) {
    KVReporter reporter(500);
    reporter.setCollectionHost(wide(address("BLACKHOLE")));
    reporter.init(L"oid", L"", L"en");
    reporter.report(L"lost");
    // Once the pass has taken "lost" it has read the host; it then waits for its connection.
    for (DWORD start = ::GetTickCount(); KVReporterTestAccess::queued(reporter) && ::GetTickCount() - start < 60000;)
        ::Sleep(20);
    reporter.setCollectionHost(wide(address("RECORDER")));
    reporter.report(L"kept");
    auto uploads = waitForRecords(kUpload, 1, 60000);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(eventKeys(uploads[0]), std::vector<std::string>{"kept"});
    reporter.stop();
}

TEST_F(Reporting, MeasurementQueueDropsThe101stWhileReportNowStillSends) {
    MeasurementClient client;
    client.setEndpoint(wide(address("RECORDER")), L"G-ABCDEF1234", L"aB3_-xYz0123456789abcd");
    hold("queued");
    client.report(L"first", L"queued");
    for (DWORD start = ::GetTickCount(); client.pending() && ::GetTickCount() - start < 30000;) ::Sleep(10);
    ASSERT_EQ(client.pending(), 0u);  // the worker has taken it and waits on the server
    for (int i = 0; i < 101; ++i) client.report(L"e" + std::to_wstring(i), L"queued");
    EXPECT_EQ(client.pending(), 100u);

    client.reportNow(L"userCancel", L"\u00e9t\u00e9");
    auto now = waitForRecords(kMeasure, 1, 100);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].query, "measurement_id=G-ABCDEF1234&api_secret=aB3_-xYz0123456789abcd");
    EXPECT_EQ(now[0].body, "{\"client_id\":\"" + utility::toUtf8(client.clientId()) +
                               "\",\"events\":[{\"name\":\"userCancel\",\"params\":{\"event_category\":\"2.2\","
                               "\"event_label\":\"\xC3\xA9t\xC3\xA9\"}}]}");

    ::DeleteFileA((dir() + "hold_mp").c_str());
    auto all = waitForRecords(kMeasure, 102, 30000);
    ASSERT_EQ(all.size(), 102u);
    std::set<std::string> names;
    for (auto& r : all) names.insert((*r.json)["events"][0]["name"].GetString());
    EXPECT_TRUE(names.count("first") && names.count("e0") && names.count("e99"));
    EXPECT_FALSE(names.count("e100"));
}

TEST_F(Reporting, NothingIsSentAfterTeardownBeganAndDestructionNeverWaitsLong) {
    auto client = std::make_unique<MeasurementClient>();
    client->setEndpoint(wide(address("RECORDER")), L"G-ABCDEF1234", L"aB3_-xYz0123456789abcd");
    hold("slow");
    client->report(L"inflight", L"slow");
    for (DWORD start = ::GetTickCount(); client->pending() && ::GetTickCount() - start < 30000;) ::Sleep(10);
    client->disable();
    client->report(L"late", L"x");
    client->reportNow(L"lateNow", L"x");
    DWORD started = ::GetTickCount();
    client.reset();  // a post is still running: it finishes on its own
    // It waits a bounded 1000 ms, never for the post the server holds for up to 60 s; the
    // margin is for a loaded machine.
    EXPECT_LT(::GetTickCount() - started, 20000u);
    ::DeleteFileA((dir() + "hold_mp").c_str());
    auto all = waitForRecords(kMeasure, 1, 30000);
    ASSERT_EQ(all.size(), 1u);
    ::Sleep(1000);  // room for a wrongly sent late event to arrive
    all = waitForRecords(kMeasure, 2, 0);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ((*all[0].json)["events"][0]["name"].GetString(), std::string("inflight"));
}

TEST_F(Reporting, AnEventThatCannotGetTheQueueLockIsDroppedWithALogLine) {
    KVReporter reporter;
    std::promise<void> locked, release;
    std::thread holder([&] {
        std::lock_guard<std::timed_mutex> hold(KVReporterTestAccess::lock(reporter));
        locked.set_value();
        release.get_future().wait();
    });
    locked.get_future().wait();
    reporter.report(L"crowded_out");  // gives up after its bounded wait
    release.set_value();
    holder.join();
    EXPECT_EQ(KVReporterTestAccess::queued(reporter), 0u);
    EXPECT_TRUE(logShows("KVReporter::report"));
    EXPECT_TRUE(logShows("event crowded_out dropped: queue lock not free after 1000 ms"));
    reporter.report(L"kept");
    EXPECT_EQ(KVReporterTestAccess::queued(reporter), 1u);
}

TEST(DeviceIdentity, MadeFromThisMachinesAdapters) {
    std::vector<std::wstring> addresses = report::collectAdapterAddresses();
    std::wstring id = report::computeDeviceId();
    EXPECT_EQ(id, report::deviceIdFromAddresses(addresses));
    if (!addresses.empty()) {
        EXPECT_GE(id.size(), 32u);
    }
}
