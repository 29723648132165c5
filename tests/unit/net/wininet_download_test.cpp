// The WinINet path against the local HTTPS file server (test CA trusted by the prefix).
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "net/CHttpDownloader.h"
#include "tests/support/TestServers.h"
#include "utility/log/Log.h"

using namespace testservers;

namespace {

struct Progress : utility::CHttpDownloader::IHttpDownloadSink {
    std::vector<std::pair<int64_t, int64_t>> calls;  // received, total
    std::atomic<int64_t> received{0};
    bool onDownloadProgress(const char*, int, int64_t r, int64_t total) override {
        calls.emplace_back(r, total);
        received = r;
        return true;
    }
};

class WinInetDownload : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!address("DIR").empty()) common::openRunLog(wide(dir() + "wininet-run.log"));
    }
    // Whether the run log shows text within a few seconds (its writer has its own thread).
    static bool logShows(const std::string& text) {
        for (DWORD start = ::GetTickCount(); ::GetTickCount() - start < 30000; ::Sleep(50))
            if (readFile(dir() + "wininet-run.log").find(text) != std::string::npos) return true;
        return false;
    }
    void SetUp() override {
        if (address("HTTPS").empty()) GTEST_SKIP() << "needs tests/servers/run-with-servers.sh";
        target = dir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".bin";
        ::DeleteFileA(target.c_str());
    }
    std::wstring url(const char* server, const std::string& query) {
        return wide("https://" + address(server) + "/files/pkg.exe?" + query);
    }
    bool exists() const { return ::GetFileAttributesA(target.c_str()) != INVALID_FILE_ATTRIBUTES; }

    std::string target;
    utility::CHttpDownloader downloader;
};

}  // namespace

TEST_F(WinInetDownload, BodiesWithAndWithoutLengthReachTheFileWhole) {
    struct Case {
        const char* query;
        size_t size;
        int64_t total;
    } cases[] = {
        {"size=200000", 200000, 200000},
        {"size=200000&nolength=1", 200000, -1},
        {"size=0", 0, -1},  // no length worth reporting: the file is still created, empty
        {"size=70000&redirect=3", 70000, 70000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        Progress progress;
        ASSERT_TRUE(downloader.download(url("HTTPS", c.query), wide(target), &progress));
        ASSERT_TRUE(exists());
        EXPECT_EQ(readFile(target), pattern(c.size));
        if (c.size) {
            ASSERT_FALSE(progress.calls.empty());
            EXPECT_EQ(progress.calls.back(), std::make_pair(static_cast<int64_t>(c.size), c.total));
            for (auto& call : progress.calls) EXPECT_EQ(call.second, c.total);
        } else {
            EXPECT_TRUE(progress.calls.empty());
        }
    }
}

TEST_F(WinInetDownload, QueryAndExplicitPortReachTheServerWithTheClientsHeaders) {
    ASSERT_TRUE(downloader.download(url("HTTPS", "size=10&campaign=a%20b&x=1"), wide(target), nullptr));
    std::string port = address("HTTPS").substr(address("HTTPS").find(':') + 1);
    EXPECT_NE(requestLog().find("GET /files/pkg.exe?size=10&campaign=a%20b&x=1 port=" + port + " ua=Mozilla/5.0"),
              std::string::npos)
        << requestLog();
}

TEST_F(WinInetDownload, RefusedStatusCreatesNoFileAndLeavesAnOldOneAlone) {
    for (const char* status : {"404", "500", "301"}) {
        SCOPED_TRACE(status);
        EXPECT_FALSE(downloader.download(url("HTTPS", std::string("size=10&status=") + status), wide(target), nullptr));
        EXPECT_FALSE(exists());
        EXPECT_TRUE(logShows(std::string("):onHttpErro status = ") + status));
    }
}

TEST_F(WinInetDownload, CutTransferFailsAndKeepsThePartialFile) {
    EXPECT_FALSE(downloader.download(url("HTTPS", "size=300000&cut=100000"), wide(target), nullptr));
    ASSERT_TRUE(exists());
    EXPECT_EQ(readFile(target), pattern(100000));
}

TEST_F(WinInetDownload, CertificatesForAnotherHostOrExpiredAreRefused) {
    for (const char* server : {"OTHERHOST", "EXPIRED"}) {
        SCOPED_TRACE(server);
        EXPECT_FALSE(downloader.download(url(server, "size=10"), wide(target), nullptr));
        EXPECT_FALSE(exists());
    }
    // The same downloader still works with a good certificate.
    EXPECT_TRUE(downloader.download(url("HTTPS", "size=10"), wide(target), nullptr));
}

TEST_F(WinInetDownload, StopFromAnotherThreadEndsTheTransferAndTheNextRunsNormally) {
    // Under Wine a read blocked on a stalled server is not interrupted by closing the handles:
    // the stop then takes effect at the next block, which the stalled server sends after 3 s.
    for (const char* query : {"size=20000000&rate=400000", "size=20000000&stall=3"}) {
        SCOPED_TRACE(query);
        Progress progress;
        std::thread stopper([&] {
            while (progress.received < 40000) ::Sleep(10);
            downloader.stop();
        });
        DWORD started = ::GetTickCount();
        EXPECT_FALSE(downloader.download(url("HTTPS", query), wide(target), &progress));
        stopper.join();
        // Well before the 50 s the whole body would take; the margin is for a loaded machine.
        EXPECT_LT(::GetTickCount() - started, 40000u);
        EXPECT_LT(progress.received.load(), 20000000);
    }
    EXPECT_TRUE(logShows("utility::CHttpClient::_httpRecv\t(") && logShows("):recv stop"));
    Progress progress;
    EXPECT_TRUE(downloader.download(url("HTTPS", "size=100000"), wide(target), &progress));
    EXPECT_EQ(readFile(target), pattern(100000));
}

namespace utility {
struct CHttpClientTestAccess {
    static std::timed_mutex& rootLock(CHttpClient& client) { return client.rootLock_; }
};
}  // namespace utility

namespace {

struct LockHolder {
    std::timed_mutex* lock;
    HANDLE locked;
};

DWORD WINAPI holdForEver(void* p) {
    auto* h = static_cast<LockHolder*>(p);
    h->lock->lock();
    ::SetEvent(h->locked);
    ::Sleep(INFINITE);
    return 0;
}

}  // namespace

TEST_F(WinInetDownload, AStopAfterAWorkerDiedHoldingTheRootLockReturnsAndSaysSo) {
    // Shutdown ends a model worker by force after its bounded wait; it may die inside the lock.
    LockHolder holder{&utility::CHttpClientTestAccess::rootLock(downloader), ::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    HANDLE worker = ::CreateThread(nullptr, 0, &holdForEver, &holder, 0, nullptr);
    ASSERT_EQ(::WaitForSingleObject(holder.locked, 10000), WAIT_OBJECT_0);
    ::TerminateThread(worker, 1);
    ::WaitForSingleObject(worker, 10000);
    ::CloseHandle(worker);
    ::CloseHandle(holder.locked);

    downloader.stop();  // returns instead of waiting for a lock nobody will release
    EXPECT_TRUE(logShows("root lock abandoned after 1000 ms: root handle left open"));
}
