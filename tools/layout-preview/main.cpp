// layout-preview: builds one layout of a skin for a language and renders it off-screen into a
// PNG file, without a window. Runs under Wine; the skin's authors and the tests use it.
//
//   layout-preview.exe --layout mainframe.xml --out shot.png [--skin FOLDER] [--archive FILE.7z]
//                      [--lang en_US] [--size WIDTHxHEIGHT]
#include "model/LanguageTable.h"
#include "skinkit/builder/CLayoutBuilder.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/core/TextResolver.h"
#include "skinkit/render/OffscreenRender.h"
#include "skinkit/resource/SkinArchive.h"
#include "skinkit/resource/SkinFiles.h"
#include "skinkit/resource/SkinResources.h"
#include "utility/handle/UniqueAny.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <windows.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace {

// Exit code 2 marks bad arguments, apart from 1 for failures while running.
int usage() {
    std::fwprintf(stderr,
                  L"usage: layout-preview --layout NAME --out FILE.png [--skin FOLDER] [--archive FILE.7z]\n"
                  L"                      [--lang en_US] [--size WIDTHxHEIGHT]\n");
    return 2;
}

bool writeFile(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    utility::UniqueCFile file(_wfopen(path.c_str(), L"wb"));
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    return std::fclose(file.release()) == 0 && written;  // closed here: its result says whether the bytes reached the disk
}

// Called by stb_image_write with each chunk of PNG output; context is the vector passed as its
// second argument.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::map<std::wstring, std::wstring> options;
    // Arguments are read as flag-value pairs; a repeated flag keeps its last value, and unknown
    // flags are ignored.
    for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    // An even argc means an odd number of arguments, so one flag lacks its value: three arguments
    // give argc 4 and print usage.
    if (argc % 2 == 0 || !options.count(L"--layout") || !options.count(L"--out")) return usage();
    const std::wstring language = options.count(L"--lang") ? options[L"--lang"] : L"en_US";

    SkinKit::setInstance(GetModuleHandleW(nullptr));
    if (options.count(L"--archive")) {
        std::vector<uint8_t> archive;
        if (!SkinKit::readDiskFile(options[L"--archive"], archive)) {
            std::fwprintf(stderr, L"cannot read %ls\n", options[L"--archive"].c_str());
            return 1;
        }
        int result = SkinKit::unpackSevenZip(archive.data(), archive.size(), SkinKit::SkinArchive::instance());
        // A bad archive is reported but not fatal, so the run goes on with whatever was unpacked.
        if (result != 0) std::fwprintf(stderr, L"archive error %d (files before it kept)\n", result);
    }
    if (options.count(L"--skin")) {
        SkinKit::setSkinFolder(options[L"--skin"]);
        // An empty folder after setSkinFolder is taken as the folder not being found.
        if (SkinKit::skinFolder().empty()) {
            std::fwprintf(stderr, L"no skin folder %ls\n", options[L"--skin"].c_str());
            return 1;
        }
    }

    std::vector<uint8_t> table = SkinKit::readSkinFile(L"multi_language.tsv");
    std::map<std::wstring, std::wstring> texts =
        parseLanguageTable(std::string_view(reinterpret_cast<const char*>(table.data()), table.size()), language);
    // Captures texts by reference; texts lives until wmain returns, past the build and the render.
    // Keys missing from the table resolve to nullopt.
    SkinKit::setTextResolver([&texts](const std::wstring& key) -> std::optional<std::wstring> {
        auto found = texts.find(key);
        if (found == texts.end()) return std::nullopt;
        return found->second;
    });

    SkinKit::CManagerUI manager;
    SkinKit::CLayoutBuilder builder;
    SkinKit::CControlUI* root = builder.create(options[L"--layout"], L"", nullptr, &manager);
    if (root == nullptr) {
        wchar_t message[1024], location[1024];
        // Each message is written into a 1024-character buffer.
        builder.getLastErrorMessage(message, 1024);
        builder.getLastErrorLocation(location, 1024);
        std::fwprintf(stderr, L"cannot build %ls: %ls at: %ls\n", options[L"--layout"].c_str(), message, location);
        return 1;
    }
    manager.attachRoot(root);

    SkinKit::Size size = manager.settings().initialSize;
    if (options.count(L"--size")) {
        // The parsed size overrides the skin's initial size; swscanf stops at the first mismatch,
        // so "800" changes only the width.
        std::swscanf(options[L"--size"].c_str(), L"%dx%d", &size.cx, &size.cy);
    }
    // Either side outside 1..8192 falls back to 400x300: --size 10000x500 renders at 400x300.
    if (size.cx <= 0 || size.cy <= 0 || size.cx > 8192 || size.cy > 8192) size = SkinKit::Size{400, 300};

    SkinKit::RenderTarget target;
    if (!SkinKit::renderManager(manager, target, size.cx, size.cy)) {
        std::fwprintf(stderr, L"cannot paint %dx%d\n", size.cx, size.cy);
        return 1;
    }
    // Four bytes per pixel, so each row is size.cx * 4 bytes, the stride passed below.
    std::vector<uint8_t> rgba = SkinKit::unpremultipliedRgba(target);
    std::vector<uint8_t> png;
    // stbi_write_png_to_func returns 0 on failure; writeFile runs only once the whole PNG is in
    // png.
    if (!stbi_write_png_to_func(appendBytes, &png, size.cx, size.cy, 4, rgba.data(), size.cx * 4) ||
        !writeFile(options[L"--out"], png)) {
        std::fwprintf(stderr, L"cannot write %ls\n", options[L"--out"].c_str());
        return 1;
    }
    std::fwprintf(stdout, L"%ls: %dx%d, %d texts in %ls\n", options[L"--out"].c_str(), size.cx, size.cy,
                  static_cast<int>(texts.size()), language.c_str());
    return 0;
}
