// Prints the skin's figures: unpacking the archive in memory, building and laying out the
// largest layout, and decoding every image. Figures, not pass/fail.
//   skin_bench.exe ARCHIVE.7z
#include "skinkit/builder/CLayoutBuilder.h"
#include "skinkit/controls/CControlUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/image/ImageEntry.h"
#include "skinkit/resource/SkinArchive.h"
#include "skinkit/resource/SkinFiles.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Elapsed time as a fractional count of milliseconds.
double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool isImageName(const std::wstring& name) {
    auto dot = name.rfind(L'.');
    std::wstring ext = dot == std::wstring::npos ? L"" : name.substr(dot);
    // Also true for a name with no dot, or whose last dot lies in a folder name: "img/logo" and
    // "a.b/logo" both count, and each then joins the decode pass as decodable or not. With no '/',
    // rfind gives npos and npos + 1 wraps to 0, so that test is false.
    return ext == L".png" || ext == L".jpg" || ext == L".jpeg" || ext == L".bmp" ||
           (dot == std::wstring::npos || dot < name.rfind(L'/') + 1);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fwprintf(stderr, L"usage: skin_bench ARCHIVE.7z\n");
        return 2;
    }
    std::vector<uint8_t> archive;
    if (!SkinKit::readDiskFile(argv[1], archive)) {
        std::fwprintf(stderr, L"cannot read %ls\n", argv[1]);
        return 1;
    }

    const int unpackRounds = 20;
    size_t files = 0, bytes = 0;
    auto start = Clock::now();
    // Each round unpacks into a fresh store; the file and byte counts are those of the last round,
    // and the printed time is the average per round.
    for (int i = 0; i < unpackRounds; ++i) {
        SkinKit::SkinArchive store;
        SkinKit::unpackSevenZip(archive.data(), archive.size(), store);
        files = store.fileCount();
        bytes = 0;
        for (const auto& entry : store.files()) bytes += entry.second.size();
    }
    std::wprintf(L"unpack in memory: %.2f ms (archive %zu bytes -> %zu files, %zu bytes)\n",
                 millisecondsSince(start) / unpackRounds, archive.size(), files, bytes);

    // Unpacked once more into the shared instance, which the layout builder and the decode pass
    // read from.
    SkinKit::unpackSevenZip(archive.data(), archive.size(), SkinKit::SkinArchive::instance());
    std::wstring largest;
    size_t largestSize = 0;
    for (const auto& [name, content] : SkinKit::SkinArchive::instance().files()) {
        // Picks the biggest top-level .xml file as the largest layout; names containing '/' lie in
        // folders and are skipped.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, L".xml") == 0 && name.find(L'/') == std::wstring::npos &&
            content.size() > largestSize) {
            largest = name;
            largestSize = content.size();
        }
    }
    if (!largest.empty()) {
        const int buildRounds = 50;
        int built = 0;
        start = Clock::now();
        for (int i = 0; i < buildRounds; ++i) {
            SkinKit::CManagerUI manager;
            SkinKit::CLayoutBuilder builder;
            SkinKit::CControlUI* root = builder.create(largest, L"", nullptr, &manager);
            // A failed build is left out of built, but its time still counts toward the average
            // over all 50 rounds.
            if (root == nullptr) continue;
            manager.attachRoot(root);
            SkinKit::Size size = manager.settings().initialSize;
            // A zero or negative dimension in the skin's initial size falls back to 640 or 480 on
            // its own.
            manager.layout(size.cx > 0 ? size.cx : 640, size.cy > 0 ? size.cy : 480);
            ++built;
        }
        std::wprintf(L"build and lay out %ls (%zu bytes, images decoded on first paint): %.2f ms (%d of %d built)\n",
                     largest.c_str(), largestSize, millisecondsSince(start) / buildRounds, built, buildRounds);
    }

    int images = 0, failed = 0;
    // Decoding is timed once over all images, not averaged.
    start = Clock::now();
    for (const auto& [name, content] : SkinKit::SkinArchive::instance().files()) {
        if (!isImageName(name)) continue;
        SkinKit::ImageEntryPtr image = SkinKit::decodeImage(content.data(), content.size(), 0);
        image ? ++images : ++failed;
    }
    std::wprintf(L"decode all images: %.2f ms (%d images, %d not decodable)\n", millisecondsSince(start), images,
                 failed);
    return 0;
}
