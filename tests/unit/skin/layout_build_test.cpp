// Every layout of the skin built by the program's own builder from the packed archive: no tag
// the framework does not know, every element a control, every image it names loaded by the
// framework, and, laid out at the window's size, every visible control inside the window.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "skinkit/builder/CLayoutBuilder.h"
#include "skinkit/controls/CContainerUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/image/ImageEntry.h"
#include "skinkit/markup/CMarkupDoc.h"
#include "skinkit/resource/SkinArchive.h"
#include "utility/text/Utf.h"

namespace {

using namespace SkinKit;
using utility::toUtf8;

// One window to build: its markup file and the width and height it must declare, which the layout
// tests also use as the size to lay it out at.
struct Window {
    const wchar_t* file;
    int width, height;
};
// Each entry is built, checked and laid out by the loops below, so a window missing from this list
// is not covered by these tests.
const Window kWindows[] = {
    {L"mainframe.xml", 640, 400},          {L"downloaderbox.xml", 436, 236},
    {L"protocolwnd.xml", 610, 480},        {L"protocolwnd_xp.xml", 574, 444},
    {L"common/xml_messagebox.xml", 436, 266}, {L"common/xml_messagebox_noicon.xml", 436, 266},
    {L"common/xml_messagebox2.xml", 436, 336}, {L"common/xml_traynotice.xml", 336, 156},
};

// The program's store, filled from the archive the build packs, as at start-up.
void loadPackedSkin() {
    // The lambda runs once per process, so the program's single store is filled only on the first
    // call and every later test reuses it; the result is false when the file is missing or empty
    // or when unpacking returns non-zero.
    static const bool loaded = [] {
        std::ifstream in(KORVEL_SKIN_ARCHIVE, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return !bytes.empty() && unpackSevenZip(bytes.data(), bytes.size(), SkinArchive::instance()) == 0;
    }();
    ASSERT_TRUE(loaded) << "cannot unpack " << KORVEL_SKIN_ARCHIVE;
}

// One layout built by the program's builder; the manager owns the tree once attached.
struct Built {
    // Members are destroyed in reverse order, so the builder goes before the manager that holds
    // the tree.
    CManagerUI manager;
    CLayoutBuilder builder;
    CControlUI* root = nullptr;
};

// Builds into a fresh manager and passes the callback on so unknown tags reach it; the root is
// attached only when building succeeded, so a failed build comes back with a null root and the
// markup's error left in the builder for the caller to print.
std::unique_ptr<Built> build(const wchar_t* file, IDialogBuilderCallback* callback = nullptr) {
    auto built = std::make_unique<Built>();
    built->root = built->builder.create(file, L"", callback, &built->manager);
    if (built->root) built->manager.attachRoot(built->root);
    return built;
}

// Fails the test for any tag the framework leaves to the program.
class NoUnknownTags : public IDialogBuilderCallback {
public:
    // Records the tag and returns null, so the builder gets no control for it; the test then
    // reports every recorded tag as a failure.
    CControlUI* createControl(std::wstring_view tag) override {
        unknown.emplace_back(tag);
        return nullptr;
    }
    std::vector<std::wstring> unknown;
};

// Pre-order walk: the control itself first, then, for containers only, each item in index order,
// recursively.
void forEachControl(CControlUI* control, const std::function<void(CControlUI*)>& visit) {
    visit(control);
    if (auto* container = dynamic_cast<CContainerUI*>(control))
        for (int i = 0; i < container->count(); ++i) forEachControl(container->itemAt(i), visit);
}

// Control elements of the markup (not the window's resources), counting included files.
int controlElements(const CMarkupNode& node) {
    // Tags of window resources, which build no control; they are not counted, but every child is
    // still walked, so controls nested under them are counted.
    static const std::set<std::wstring, std::less<>> resources = {L"Window", L"Font", L"Default", L"Image",
                                                                   L"Include", L"MultiLanguage"};
    int n = 0;
    for (CMarkupNode child = node.firstChild(); child.isValid(); child = child.nextSibling()) {
        if (!resources.count(child.name())) ++n;
        n += controlElements(child);
    }
    return n;
}

// File names of image descriptions: file='...' or the whole value.
std::wstring imageFile(std::wstring_view description) {
    // For file='a.png' corner='2,2,2,2' the name is a.png; a value with no '=', such as bg.png, is
    // the file itself; any other value with '=' gives an empty name, which the image test erases.
    // With no closing quote the rest of the value is taken, because substr clamps the length.
    size_t at = description.find(L"file='");
    if (at == std::wstring_view::npos) return description.find(L'=') == std::wstring_view::npos ? std::wstring(description) : L"";
    size_t end = description.find(L'\'', at + 6);
    return std::wstring(description.substr(at + 6, end - at - 6));
}

// Walks the node, its following siblings and all their descendants; names are lower-cased, so
// bkimage and BkImage both match, but a name must be longer than the bare word image and must not
// contain enlarge.
void collectImages(const CMarkupNode& node, std::set<std::wstring>& out) {
    for (CMarkupNode n = node; n.isValid(); n = n.nextSibling()) {
        for (int i = 0; i < n.attributeCount(); ++i) {
            std::wstring name(n.attributeName(i));
            for (auto& c : name) c = static_cast<wchar_t>(towlower(c));
            bool image = name.size() > 5 && name.compare(name.size() - 5, 5, L"image") == 0;
            if (image && name.find(L"enlarge") == std::wstring::npos) out.insert(imageFile(n.attributeValue(i)));
        }
        collectImages(n.firstChild(), out);
    }
}

// The built tree must hold as many controls as the parsed markup has control elements, and the
// manager must keep the window size the list gives.
TEST(LayoutBuild, EveryLayoutBuildsEveryElementIntoAKnownControl) {
    loadPackedSkin();
    for (const Window& w : kWindows) {
        SCOPED_TRACE(toUtf8(w.file));
        NoUnknownTags callback;
        auto b = build(w.file, &callback);
        // On a null root the parser's message and location are printed, and the test stops there,
        // skipping the later windows.
        ASSERT_NE(b->root, nullptr) << toUtf8(b->builder.markup().errorMessage()) << " at "
                                    << toUtf8(b->builder.markup().errorLocation());
        for (const auto& tag : callback.unknown) ADD_FAILURE() << "unknown tag " << toUtf8(tag);
        int built = 0;
        forEachControl(b->root, [&](CControlUI*) { ++built; });
        EXPECT_EQ(built, controlElements(b->builder.markup().root()));
        EXPECT_TRUE(b->manager.settings().initialSize == (Size{w.width, w.height}));
    }
}

// The defaults are looked up in the manager after the main window is built, so they must have been
// registered from markup that the build read.
TEST(LayoutBuild, ScrollBarDefaultsReachTheWindowsThatIncludeThem) {
    loadPackedSkin();
    auto b = build(L"mainframe.xml");
    ASSERT_NE(b->root, nullptr);
    EXPECT_NE(b->manager.defaultAttributeList(L"VScrollBar"), nullptr);
    EXPECT_NE(b->manager.defaultAttributeList(L"HScrollBar"), nullptr);
}

TEST(LayoutBuild, EveryImageOfEveryLayoutLoadsThroughTheFramework) {
    loadPackedSkin();
    for (const Window& w : kWindows) {
        SCOPED_TRACE(toUtf8(w.file));
        auto b = build(w.file);
        ASSERT_NE(b->root, nullptr);
        std::set<std::wstring> images;
        collectImages(b->builder.markup().root(), images);
        // Values that name no file come back as empty names; the single empty entry is removed so
        // only real files are loaded.
        images.erase(L"");
        for (const auto& image : images) {
            // Each name is loaded through the manager as the program would load it; a null entry
            // means the file was not found or not decoded, and a zero width or height means it
            // decoded to nothing.
            const ImageEntry* entry = b->manager.getOrAddImage(image, L"", 0);
            ASSERT_NE(entry, nullptr) << toUtf8(image) << " not found or not decoded";
            EXPECT_GT(entry->width, 0);
            EXPECT_GT(entry->height, 0);
        }
    }
}

TEST(LayoutBuild, LaidOutAtItsSizeEveryVisibleControlStaysInsideTheWindow) {
    loadPackedSkin();
    for (const Window& w : kWindows) {
        SCOPED_TRACE(toUtf8(w.file));
        auto b = build(w.file);
        ASSERT_NE(b->root, nullptr);
        // Positions are only meaningful after layout at the window's own size.
        b->manager.layout(w.width, w.height);
        forEachControl(b->root, [&](CControlUI* c) {
            // A control counts as hidden when it or any ancestor is hidden; hidden controls are
            // skipped.
            for (CControlUI* p = c; p; p = p->parent())
                if (!p->isVisible()) return;
            const Rect& r = c->pos();
            // Every edge must lie within 0..width and 0..height, with no negative width or height;
            // closebtn on the main window at 600,0,640,40 passes at 640 by 400.
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= w.width && r.bottom <= w.height && r.left <= r.right &&
                        r.top <= r.bottom)
                << toUtf8(c->name().empty() ? std::wstring(c->getClass()) : c->name()) << " at " << r.left << ","
                << r.top << "," << r.right << "," << r.bottom;
        });
    }
}

// Expected rectangles follow the markup's sizes: logoControl is 300 by 64 with left (640 − 300) /
// 2 = 170, and installnowbtn is 160 by 44 with left (640 − 160) / 2 = 240.
TEST(LayoutBuild, TheMainWindowPlacesItsKeyControlsWhereTheDesignPutsThem) {
    loadPackedSkin();
    auto b = build(L"mainframe.xml");
    ASSERT_NE(b->root, nullptr);
    b->manager.layout(640, 400);
    struct Case {
        const wchar_t* name;
        Rect rect;
    };
    const Case cases[] = {
        {L"bgImageControl", {0, 0, 640, 400}},   {L"logoControl", {170, 100, 470, 164}},
        {L"titlebar", {0, 0, 640, 40}},          {L"closebtn", {600, 0, 640, 40}},
        {L"minbtn", {560, 0, 600, 40}},          {L"installnowbtn", {240, 270, 400, 314}},
        {L"acceptprotocolopt", {24, 354, 40, 370}},
    };
    for (const Case& c : cases) {
        // Looked up by name in the laid-out tree; a missing control stops the test.
        CControlUI* control = b->manager.findControl(c.name);
        ASSERT_NE(control, nullptr) << toUtf8(c.name);
        EXPECT_EQ(control->pos(), c.rect) << toUtf8(c.name);
    }
}

}  // namespace
