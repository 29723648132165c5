// The run log: exact line layout, literal messages, the queue limit, the UTF-16 reset and the
// 50 MiB cut. File tests use private LogFile instances on temporary files.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "utility/log/Log.h"
#include "utility/log/LogFile.h"
#include "utility/log/LogLine.h"
#include "utility/text/Utf.h"

namespace {

// A fresh path for this run: earlier runs may have left files behind.
std::string tempPath(const std::string& name) {
    // Falls back from TEMP to TMPDIR to /tmp, so the file tests run on Windows and elsewhere.
    const char* dir = std::getenv("TEMP");
    if (!dir) dir = std::getenv("TMPDIR");
    if (!dir) dir = "/tmp";
    // Static, so the steady-clock count is taken once and shared by every path in this run. Names
    // therefore differ between runs but stay fixed within one.
    static const auto run = std::chrono::steady_clock::now().time_since_epoch().count();
    std::string path = std::string(dir) + "/korvel_" + name + "_" + std::to_string(run);
    // Removes any leftover file with this name, so each test starts from a missing file.
    std::remove(path.c_str());
    return path;
}

std::wstring wide(const std::string& s) { return utility::fromUtf8(s); }

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Feeds a variadic list to formatLogMessage, writing into a zeroed buffer of kLogMessageUnits
// units. The result is then converted to UTF-8 for comparison.
std::string formatted(const wchar_t* format, ...) {
    wchar_t buffer[common::kLogMessageUnits] = {};
    va_list args;
    va_start(args, format);
    common::formatLogMessage(buffer, format, args);
    va_end(args);
    return utility::toUtf8(buffer);
}

}  // namespace

// Fields are separated by tabs: month-day, time with milliseconds, the thread id padded to four
// digits, the tag, and the line number in parentheses. The message and CRLF follow; for example,
// threadId 412 is written as 0412.
TEST(RunLogLine, HasTheExactByteLayout) {
    common::LogClock clock;
    clock.month = 3;
    clock.day = 7;
    clock.hour = 14;
    clock.minute = 5;
    clock.second = 9;
    clock.millisecond = 42;
    clock.threadId = 412;
    common::LogStream stream(clock, "utility::ufile::makeDir", 238);
    stream << std::wstring_view(L"make dir failed! error = 5.");
    EXPECT_EQ(std::string(stream.finish()),
              "03-07\t14:05:09.042\t0412\tutility::ufile::makeDir\t(238):make dir failed! error = 5.\r\n");
}

TEST(RunLogLine, ThreadIdHasAtLeastFourDigitsAndMessageIsUtf8) {
    common::LogClock clock;
    clock.month = 12;
    clock.day = 31;
    clock.hour = 23;
    clock.minute = 59;
    clock.second = 58;
    clock.millisecond = 999;
    // Six digits exceed the four-digit minimum and are written in full.
    clock.threadId = 123456;
    common::LogStream stream(clock, "wWinMain", 7);
    stream << std::wstring_view(L"\u4E2D\u6587 \u00E9");
    EXPECT_EQ(std::string(stream.finish()), "12-31\t23:59:58.999\t123456\twWinMain\t(7):\xE4\xB8\xAD\xE6\x96\x87 \xC3\xA9\r\n");
}

TEST(RunLogLine, OverlongMessageIsCutWholeAndKeepsItsLineEnd) {
    common::LogStream stream(common::LogClock{}, "tag", 1);
    // 20000 units of é need 40000 UTF-8 bytes, far more than the line capacity, so the message
    // must be cut.
    std::wstring message(20000, L'\u00E9');  // two UTF-8 bytes each
    stream << std::wstring_view(message);
    std::string line(stream.finish());
    EXPECT_LE(line.size(), common::LogStream::kCapacity);
    // The line is filled to within three bytes of capacity, so the cut drops only what no longer
    // fits.
    EXPECT_GT(line.size(), common::LogStream::kCapacity - 4);
    ASSERT_GE(line.size(), 4u);
    EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
    // No split sequence before the line end.
    EXPECT_EQ(line.substr(line.size() - 4, 2), "\xC3\xA9");
}

// The check behind LOG_TAG: a tag names the function it is written in, bare or qualified, and
// a function whose name only ends like the tag's last part is another function.
TEST(RunLogTag, NamesOnlyTheFunctionItIsWrittenIn) {
    const struct {
        const char* tag;
        const char* function;
        bool names;
    } cases[] = {
        {"wWinMain", "wWinMain", true},
        {"DownloaderModel::init", "init", true},
        {"utility::ufile::makeDir", "makeDir", true},
        {"WindowImplBase::~WindowImplBase", "~WindowImplBase", true},
        {"KVCurlDownloader::postRequest", "postUtf8Request", false},
        {"KVReporter::_threadReport", "_sendQueued", false},
        {"DownloaderModel::reinit", "init", false},
        {"DownloadImpl:entrance", "entrance", false},
        {"init", "DownloaderModel", false},
        {"", "init", false},
        {"init", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(common::tagNamesFunction(c.tag, c.function), c.names) << c.tag << " in " << c.function;
    }
    // tagNamesFunction is constexpr, so the same check runs at compile time. "A::b" names b, but
    // not ab, whose name merely ends in b.
    static_assert(common::tagNamesFunction("A::b", "b") && !common::tagNamesFunction("A::b", "ab"),
                  "usable while compiling, where LOG_TAG checks it");
}

TEST(RunLogFormat, FollowsWindowsWideRulesAndKeepsPercentLiteralInArguments) {
    // Follows the wide printf rules of Windows: %s takes a wide string and %lld a 64-bit value.
    EXPECT_EQ(formatted(L"path %s, n = %d, big = %lld", L"C:\\x y", 42, 5000000000LL),
              "path C:\\x y, n = 42, big = 5000000000");
    // A URL with percent-encoding passed as an argument reaches the text unchanged.
    EXPECT_EQ(formatted(L"url = %s", L"https://h/a%41b%s"), "url = https://h/a%41b%s");
    EXPECT_EQ(formatted(L"100%% done"), "100% done");
}

TEST(RunLogFormat, OverlongMessageIsCutAt8191Units) {
    std::wstring big(10000, L'x');
    std::string out = formatted(L"%s", big.c_str());
    // One unit of the buffer is left for the terminating zero. Each x is one UTF-8 byte, so the
    // byte count equals the unit count.
    EXPECT_EQ(out.size(), common::kLogMessageUnits - 1);
}

TEST(RunLogFile, AppendsToAnExistingFileAndEmptiesAUtf16One) {
    std::string kept = tempPath("kept");
    writeAll(kept, "earlier run\r\n");
    {
        common::LogFile file(wide(kept));
        file.append("line one\r\n");
    }
    EXPECT_EQ(readAll(kept), "earlier run\r\nline one\r\n");

    std::string utf16 = tempPath("utf16");
    // The bytes FF FE begin a UTF-16 little-endian file. LogFile empties such a file instead of
    // appending UTF-8 to it.
    writeAll(utf16, std::string("\xFF\xFE" "a\0b\0", 6));
    {
        common::LogFile file(wide(utf16));
        file.append("fresh\r\n");
    }
    EXPECT_EQ(readAll(utf16), "fresh\r\n");
    std::remove(kept.c_str());
    std::remove(utf16.c_str());
}

TEST(RunLogFile, QueueBeyondItsLimitDropsWholeLines) {
    std::string path = tempPath("burst");
    std::vector<std::string> lines;
    {
        // With the writer not started, every append only queues, so the queue limit decides what
        // survives.
        common::LogFile file(wide(path), /*startWriter=*/false);
        for (int i = 0; i < 400; ++i) {
            std::string line = "line " + std::to_string(i) + " " + std::string(40, 'a' + i % 26) + "\r\n";
            file.append(line);
            lines.push_back(line);
        }
        file.startWriter();
    }
    // Lines are kept while no more than the limit is pending; the one that crosses it is kept.
    std::string expected;
    for (const auto& line : lines) {
        if (expected.size() > common::LogFile::kQueueLimit) break;
        expected += line;
    }
    EXPECT_EQ(readAll(path), expected);
    std::remove(path.c_str());
}

TEST(RunLogFile, ConcurrentWritersNeverMixLines) {
    std::string path = tempPath("threads");
    {
        common::LogFile file(wide(path));
        // Two threads each append 3000 lines of 60 identical characters. Any interleaving inside a
        // line would produce a mix of a and b.
        auto writer = [&file](char c) {
            for (int i = 0; i < 3000; ++i) file.append(std::string(60, c) + "\r\n");
        };
        std::thread a(writer, 'a'), b(writer, 'b');
        a.join();
        b.join();
    }
    std::string content = readAll(path);
    ASSERT_FALSE(content.empty());
    // getline strips only the \n, so each line read back still ends in \r.
    std::regex whole("^(a{60}|b{60})\r$");
    std::istringstream in(content);
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        EXPECT_TRUE(std::regex_match(line, whole)) << "mixed line: " << line.substr(0, 80);
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST(RunLogFile, FileOf50MiBIsCutToItsLast2MiBAgainOnEveryCut) {
    std::string path = tempPath("cut");
    // Fills the file to exactly the threshold, so the first append triggers a cut.
    std::string body(static_cast<size_t>(common::LogFile::kCutThreshold), 'x');
    writeAll(path, body);
    {
        common::LogFile file(wide(path));
        file.append("after first cut\r\n");
        // Gives the background writer time to cut the file and write the line. The file then holds
        // only the last kCutKeep bytes, ending with the new line.
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        std::string content = readAll(path);
        ASSERT_EQ(content.size(), static_cast<size_t>(common::LogFile::kCutKeep));
        EXPECT_EQ(content.substr(content.size() - 17), "after first cut\r\n");

        // Another program grows the shared file past the threshold again.
        {
            // A separate stream grows the file past the threshold while the LogFile stays open.
            // The next append must cut again, and the kept tail now starts inside the added block
            // of y.
            std::ofstream grow(path, std::ios::binary | std::ios::app);
            std::string more(static_cast<size_t>(common::LogFile::kCutThreshold), 'y');
            grow.write(more.data(), static_cast<std::streamsize>(more.size()));
        }
        file.append("after second cut\r\n");
    }
    std::string content = readAll(path);
    ASSERT_EQ(content.size(), static_cast<size_t>(common::LogFile::kCutKeep));
    EXPECT_EQ(content.substr(content.size() - 18), "after second cut\r\n");
    EXPECT_EQ(content[0], 'y');
    std::remove(path.c_str());
}

TEST(RunLogFile, EmptyPathOpensNothing) {
    // An empty path creates no instance, so writeLog has no sink and drops the message.
    common::LogFile::open(L"");
    EXPECT_EQ(common::LogFile::instance(), nullptr);
    writeLog("tag", 1, L"dropped before any sink: %d", 1);  // must not crash
}

TEST(RunLogFile, FlushWritesTheQueueBeforeTheNextCycle) {
    std::string path = tempPath("flush");
    {
        common::LogFile file(wide(path));
        // By this point the writer thread is waiting for its next cycle. flush must write the
        // queued line without waiting for that cycle.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the writer is now waiting
        file.append("last words\r\n");
        file.flush(1000);
        EXPECT_EQ(readAll(path), "last words\r\n");
    }
    std::remove(path.c_str());
}
