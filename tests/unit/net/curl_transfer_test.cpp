// The libcurl path against the local test servers. libcurl's global set-up is start-up's job;
// the fixture does it once for the program, as start-up does.
#include <gtest/gtest.h>

#include <windows.h>

#include <thread>
#include <vector>

#include "net/KVCurlDownloader.h"
#include "net/CurlGlobal.h"
#include "tests/support/TestServers.h"
#include "utility/log/Log.h"

using namespace testservers;

namespace {

class CurlTransfer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        CurlGlobal::init();
        if (!address("DIR").empty()) common::openRunLog(wide(dir() + "curl-run.log"));
    }
    static void TearDownTestSuite() { CurlGlobal::cleanupWhenIdle(); }
    void SetUp() override {
        if (address("HTTPS").empty()) GTEST_SKIP() << "needs tests/servers/run-with-servers.sh";
        target = dir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".bin";
        ::DeleteFileA(target.c_str());
    }
    static std::string files(const std::string& query) { return "https://" + address("HTTPS") + "/files/c.exe?" + query; }
    std::string target;
};

struct Report {
    int percent;
    DWORD tick;
};

}  // namespace

TEST_F(CurlTransfer, CertificatesAreVerifiedWithBestEffortRevocation) {
    // Wine's Schannel does not verify for libcurl, so the settings themselves are the check.
    const auto& options = KVCurlDownloader::tlsOptions();
    auto valueOf = [&](CURLoption option) {
        for (const auto& o : options)
            if (o.option == option) return o.value;
        return -1L;
    };
    EXPECT_EQ(valueOf(CURLOPT_SSL_VERIFYPEER), 1L);
    EXPECT_EQ(valueOf(CURLOPT_SSL_VERIFYHOST), 2L);
    EXPECT_EQ(valueOf(CURLOPT_SSL_OPTIONS), static_cast<long>(CURLSSLOPT_REVOKE_BEST_EFFORT));
}

TEST_F(CurlTransfer, DownloadReportsAtMostOnceASecondAndNever100) {
    std::vector<Report> reports;
    const size_t size = 3 * 1000 * 1000;
    ASSERT_TRUE(KVCurlDownloader::downloadFile(wide(target), files("size=3000000&rate=900000"),
                                               [&](int p) { reports.push_back({p, ::GetTickCount()}); }));
    EXPECT_EQ(readFile(target), pattern(size));
    ASSERT_GE(reports.size(), 2u);
    for (size_t i = 0; i < reports.size(); ++i) {
        EXPECT_GE(reports[i].percent, 0);
        EXPECT_LE(reports[i].percent, 99);
        if (i) {
            EXPECT_GE(reports[i].percent, reports[i - 1].percent);
            EXPECT_GT(reports[i].tick - reports[i - 1].tick, 950u);
        }
    }
}

TEST_F(CurlTransfer, DownloadWithoutLengthCompletesWithoutProgress) {
    // Over plain HTTP: Wine's Schannel reports a receive failure for a TLS body that ends with
    // the connection, even after the server's close message (the WinINet tests cover HTTPS).
    int reports = 0;
    ASSERT_TRUE(KVCurlDownloader::downloadFile(wide(target),
                                               "http://" + address("HTTP") + "/files/c.exe?size=2500000&nolength=1&rate=1500000",
                                               [&](int) { ++reports; }));
    EXPECT_EQ(readFile(target), pattern(2500000));
    EXPECT_EQ(reports, 0);
}

TEST_F(CurlTransfer, DownloadFollowsRedirectsAndKeepsOnlyA2xxAnswer) {
    ASSERT_TRUE(KVCurlDownloader::downloadFile(wide(target), files("size=1000&redirect=5"), nullptr));
    EXPECT_EQ(readFile(target), pattern(1000));
    EXPECT_FALSE(KVCurlDownloader::downloadFile(wide(target), files("size=1000&redirect=6"), nullptr));
    // Every answer but 2xx after the redirects fails and leaves no file, also an error page as
    // large as a package and a previous download at the path.
    for (const char* query : {"status=404", "status=500&size=1500000", "redirect=2&status=403", "status=303",
                              "status=401"}) {
        SCOPED_TRACE(query);
        ASSERT_TRUE(KVCurlDownloader::downloadFile(wide(target), files("size=1000"), nullptr));
        EXPECT_FALSE(KVCurlDownloader::downloadFile(wide(target), files(query), nullptr));
        EXPECT_EQ(::GetFileAttributesA(target.c_str()), INVALID_FILE_ATTRIBUTES);
    }
}

TEST_F(CurlTransfer, FileThatCannotBeCreatedFailsBeforeAnyRequest) {
    std::string missing = dir() + "no-such-folder\\x.bin";
    EXPECT_FALSE(KVCurlDownloader::downloadFile(wide(missing), files("size=10&marker=uncreatable"), nullptr));
    EXPECT_EQ(requestLog().find("marker=uncreatable"), std::string::npos);
}

TEST_F(CurlTransfer, PreviousFileIsEmptiedAndAFailedTransferKeepsThePart) {
    ASSERT_TRUE(KVCurlDownloader::downloadFile(wide(target), files("size=200000"), nullptr));
    EXPECT_FALSE(KVCurlDownloader::downloadFile(wide(target), files("size=100000&cut=30000"), nullptr));
    EXPECT_EQ(readFile(target), pattern(30000));
}

TEST_F(CurlTransfer, PostReturnsTheReplyOfAnyStatusWithTheHeadersInOrder) {
    for (int status : {200, 404, 500}) {
        SCOPED_TRACE(status);
        std::string response = "untouched";
        ASSERT_TRUE(KVCurlDownloader::postRequest("https://" + address("RECORDER") + "/echo?status=" +
                                                      std::to_string(status),
                                                  "{\"a\":1}", {"timestamp: 17", "signature: abcdef01"}, response));
        auto type = response.find("Content-Type: application/json;charset=UTF-8\n");
        auto stamp = response.find("timestamp: 17\n");
        auto sig = response.find("signature: abcdef01\n");
        EXPECT_NE(type, std::string::npos) << response;
        EXPECT_LT(type, stamp);
        EXPECT_LT(stamp, sig);
        EXPECT_NE(sig, std::string::npos);
        EXPECT_EQ(response.substr(response.find("\n\n") + 2), "{\"a\":1}");
    }
}

TEST_F(CurlTransfer, PostSendsAnAnsiBodyAsUtf8) {
    // The text "é€" in this system's ANSI code page, where it can be written.
    const wchar_t* text = L"\u00e9\u20ac";
    char ansi[16] = {};
    BOOL lossy = FALSE;
    int n = ::WideCharToMultiByte(CP_ACP, 0, text, -1, ansi, sizeof ansi, nullptr, &lossy);
    if (n <= 1 || lossy) GTEST_SKIP() << "the ANSI code page cannot hold the sample";
    std::string response;
    ASSERT_TRUE(KVCurlDownloader::postRequest("https://" + address("RECORDER") + "/echo", std::string("x") + ansi,
                                              {}, response));
    EXPECT_NE(response.find("Content-Length: 6\n"), std::string::npos) << response;
    EXPECT_EQ(response.substr(response.find("\n\n") + 2), "x\xC3\xA9\xE2\x82\xAC");
}

TEST_F(CurlTransfer, PostToAHostThatNeverAnswersFailsAfterTheConnectTimeout) {
    std::string response = "untouched";
    DWORD started = ::GetTickCount();
    EXPECT_FALSE(KVCurlDownloader::postRequest("https://" + address("BLACKHOLE") + "/mp/collect", "{}", {}, response));
    DWORD elapsed = ::GetTickCount() - started;
    // The connect time-out is the behaviour: not before 8 s; the upper bound leaves a loaded
    // machine its margin while still telling it from a transfer that waits for ever.
    EXPECT_GE(elapsed, 7500u);
    EXPECT_LE(elapsed, 30000u);
    EXPECT_EQ(response, "untouched");
}

TEST_F(CurlTransfer, GlobalStateStaysWhileATransferRunsAndIsNeverUsedOnceReleased) {
    // A stalled download stands for a measurement post left running at exit.
    std::thread transfer([&] { KVCurlDownloader::downloadFile(wide(target), files("size=200000&stall=2"), nullptr); });
    for (DWORD start = ::GetTickCount(); CurlGlobal::runningTransfers() == 0 && ::GetTickCount() - start < 20000;)
        ::Sleep(10);
    EXPECT_EQ(CurlGlobal::runningTransfers(), 1u);
    EXPECT_FALSE(CurlGlobal::cleanupWhenIdle());  // kept: the transfer is inside libcurl
    transfer.join();
    EXPECT_EQ(readFile(target), pattern(200000));  // and it finished on live global state

    EXPECT_TRUE(CurlGlobal::cleanupWhenIdle());
    std::string response = "untouched";
    EXPECT_FALSE(KVCurlDownloader::postRequest("https://" + address("HTTPS") + "/echo", "{}", {}, response));
    EXPECT_EQ(response, "untouched");
    EXPECT_TRUE(CurlGlobal::init());  // the suite's other tests go on
}
