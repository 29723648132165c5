// Run-log benchmark: the cost of one writeLog call with the writer running, and the highest
// line rate the writer keeps up with before lines are dropped. Prints figures; passes nothing.
// Usage: log_bench [folder]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "utility/log/Log.h"
#include "utility/log/LogFile.h"
#include "utility/text/Utf.h"

namespace {

using Clock = std::chrono::steady_clock;

size_t countLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return static_cast<size_t>(std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
}

// A typical line: a download progress message with a path.
void logOne(int i) {
    writeLog("DownloaderModel::_threadDownloadPlayer", __LINE__, L"download percent = %d, file = %s", i,
             L"C:\\Program Files\\Korvel\\KorvelFullInstaller.exe.tmp");
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : ".";
    std::string costPath = folder + "/log_bench_cost.log";
    std::remove(costPath.c_str());
    common::openRunLog(utility::fromUtf8(costPath));

    // 1. Cost of one call: batches of 20 calls, spaced so the queue never fills (no drops).
    std::vector<double> perCall;
    for (int batch = 0; batch < 400; ++batch) {
        auto begin = Clock::now();
        for (int i = 0; i < 20; ++i) logOne(i);
        auto end = Clock::now();
        perCall.push_back(std::chrono::duration<double, std::micro>(end - begin).count() / 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::sort(perCall.begin(), perCall.end());
    std::printf("writeLog cost: median %.2f us, p90 %.2f us per call (%zu batches of 20)\n",
                perCall[perCall.size() / 2], perCall[perCall.size() * 9 / 10], perCall.size());

    // 2. Sustained rate: private log files paced at rising rates for one second each.
    const int rates[] = {500, 1000, 2000, 5000, 10000, 20000, 50000, 100000};
    int best = 0;
    for (int rate : rates) {
        std::string path = folder + "/log_bench_rate.log";
        std::remove(path.c_str());
        size_t sent = 0;
        {
            common::LogFile file(utility::fromUtf8(path));
            std::string line = "12-12\t13:00:00.000\t0042\tDownloaderModel::_threadDownloadPlayer\t(321):"
                               "download percent = 42, file = C:\\Program Files\\Korvel\\KorvelFullInstaller.exe.tmp\r\n";
            auto begin = Clock::now();
            const auto step = std::chrono::nanoseconds(1000000000LL / rate);
            auto next = begin;
            while (Clock::now() - begin < std::chrono::seconds(1)) {
                file.append(line);
                ++sent;
                next += step;
                while (Clock::now() < next) std::this_thread::yield();
            }
        }
        size_t kept = countLines(path);
        std::printf("  %6d lines/s offered: %zu sent, %zu written, %zu dropped\n", rate, sent, kept, sent - kept);
        if (kept == sent) best = rate;
        std::remove(path.c_str());
    }
    std::printf("writer keeps up without drops up to: %d lines/s (%zu-byte lines)\n", best, static_cast<size_t>(118));
    return 0;
}
