// Downloads one URL into one file through one transfer path and prints the figures:
//   download_bench wininet|curl URL PATH
// Output: "<path> <bytes> <seconds> <MiB/s> <peak working set MiB>".
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <string>

#include "net/CHttpDownloader.h"
#include "net/KVCurlDownloader.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: download_bench wininet|curl URL PATH\n");
        return 2;
    }
    // Any mode other than wininet takes the curl path.
    const std::wstring mode = argv[1], url = argv[2], path = argv[3];
    LARGE_INTEGER frequency, start, end;
    ::QueryPerformanceFrequency(&frequency);
    bool ok = false;
    ::curl_global_init(CURL_GLOBAL_ALL);
    ::QueryPerformanceCounter(&start);
    if (mode == L"wininet") {
        utility::CHttpDownloader downloader;
        ok = downloader.download(url, path, nullptr);
    } else {
        // The URL is narrowed one character at a time into a std::string.
        ok = KVCurlDownloader::downloadFile(path, std::string(url.begin(), url.end()), nullptr);
    }
    ::QueryPerformanceCounter(&end);
    ::curl_global_cleanup();
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    ::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
    // The size is read from the file on disk even when the download failed, and a failed lookup
    // leaves it 0. Example: high half 1 and low half 0 give 4294967296 bytes.
    const double bytes = static_cast<double>((static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
    const double seconds = static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart;
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof memory;
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &memory, sizeof memory);
    // Example: 104857600 bytes in 2 s print 50.0 MiB/s; the peak working set covers the whole run
    // of the process, set-up included.
    std::printf("%-8ls %s %.0f bytes in %.2f s: %.1f MiB/s, peak working set %.1f MiB\n", mode.c_str(),
                ok ? "ok    " : "FAILED", bytes, seconds, bytes / seconds / 1048576.0,
                memory.PeakWorkingSetSize / 1048576.0);
    return ok ? 0 : 1;
}
