/*
 * Exercises the image layer end to end. Files are loaded and decoded into premultiplied pixel
 * entries, and a manager's cache stores them by name. Text descriptions are parsed into draw
 * specs, and controls hand those specs to a recording renderer. The ImageTest fixture points the
 * skin folder at the test skin before each test and resets it and the text resolver afterwards,
 * because both settings outlive a single manager. The JPEG check runs on raw bytes read straight
 * from the test image folder rather than through the skin.
 */
#include "RecordingRender.h"

#include "skinkit/builder/CLayoutBuilder.h"
#include "skinkit/controls/CLabelUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/core/TextResolver.h"
#include "skinkit/image/ImageDrawSpec.h"
#include "skinkit/image/ImageEntry.h"
#include "skinkit/image/JpegTableCheck.h"
#include "skinkit/resource/SkinFiles.h"
#include "skinkit/theme/Theme.h"

#include "TestSkin.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

using namespace SkinKit;

namespace {

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override { setSkinFolder(testSkinFolder()); }
    void TearDown() override {
        setSkinFolder(L"");
        setTextResolver(nullptr);
    }
};

// alpha_red.png is a 3×1 image: a half-transparent red, an opaque magenta and an opaque third
// pixel. Only the magenta pixel equals the mask 0xFFFF00FF, so only it becomes 0. The
// premultiplied red keeps its value because the mask is compared per pixel.
TEST_F(ImageTest, PixelsArePremultipliedAndTheMaskClearsOnlyItsColour) {
    ImageEntryPtr plain = loadImage(L"alpha_red.png", L"", 0);
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(plain->width, 3);
    ASSERT_EQ(plain->height, 1);
    // Premultiplying scales each channel by alpha: 255 × 128 / 255 = 128, so the red channel is
    // stored as 0x80 beside alpha 0x80.
    EXPECT_EQ(plain->pixels[0], 0x80800000u);  // red 255 at alpha 128 stored as red 128
    EXPECT_EQ(plain->pixels[1], 0xFFFF00FFu);
    EXPECT_EQ(plain->pixels[2], 0xFF0000FFu);
    EXPECT_TRUE(plain->hasAlpha);

    ImageEntryPtr masked = loadImage(L"alpha_red.png", L"", 0xFFFF00FF);
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->pixels[0], 0x80800000u);
    EXPECT_EQ(masked->pixels[1], 0u);
    EXPECT_EQ(masked->pixels[2], 0xFF0000FFu);
    EXPECT_EQ(masked->mask, 0xFFFF00FFu);

    // A source with no transparent pixels reports hasAlpha false, so drawing code can treat it as
    // opaque.
    ImageEntryPtr opaque = loadImage(L"common\\button_states.png", L"", 0);
    ASSERT_NE(opaque, nullptr);
    EXPECT_FALSE(opaque->hasAlpha);
}

TEST_F(ImageTest, ColourImagesAndFailures) {
    // The *COLOR* type makes the name be read as a colour and become a single opaque 1×1 pixel of
    // that value.
    ImageEntryPtr color = loadImage(L"#FF336699", L"*COLOR*", 0);
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->width, 1);
    EXPECT_EQ(color->height, 1);
    EXPECT_EQ(color->pixels[0], 0xFF336699u);
    EXPECT_FALSE(color->hasAlpha);

    // Each failure, whether a missing file, a file that is no image, or bytes too short to decode,
    // gives a null entry rather than an empty one.
    EXPECT_EQ(loadImage(L"missing.png", L"", 0), nullptr);
    EXPECT_EQ(loadImage(L"mainframe.xml", L"", 0), nullptr);  // not an image
    const uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_EQ(decodeImage(junk, sizeof junk, 0), nullptr);
}

TEST_F(ImageTest, TheCacheReplacesAnEntryOfTheSameName) {
    CManagerUI manager;
    const ImageEntry* first = manager.addImage(L"nine.png", L"", 0, false);
    ASSERT_NE(first, nullptr);
    // A cached name is returned as is: the different mask passed here is ignored and the first
    // entry comes back.
    EXPECT_EQ(manager.getOrAddImage(L"nine.png", L"", 0xFFFF00FF), first);  // cached: no reload
    // An explicit addImage under an existing name replaces the entry, and the lookup then yields
    // the new one with its mask. With the fourth argument true, the entry also carries an HSL
    // copy: 144 = 12 × 12 values, one per pixel of nine.png.
    const ImageEntry* second = manager.addImage(L"nine.png", L"", 0xFFFF00FF, true);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(manager.getImage(L"nine.png"), second);
    EXPECT_EQ(second->mask, 0xFFFF00FFu);
    EXPECT_EQ(second->hslCopy.size(), 144u);
    EXPECT_EQ(manager.addImage(L"", L"", 0, false), nullptr);
    EXPECT_EQ(manager.addImage(L"missing.png", L"", 0, false), nullptr);

    // The fifth argument puts the entry in a table shared by every manager, so a fresh manager
    // finds it. clearSharedImages empties that table so later tests do not see it.
    const ImageEntry* shared = manager.addImage(L"alpha_red.png", L"", 0, false, true);
    CManagerUI other;
    EXPECT_EQ(other.getImage(L"alpha_red.png"), shared);
    CManagerUI::clearSharedImages();
}

TEST(ImageDescription, PairsKeysAndStops) {
    struct Case {
        const wchar_t* text;
        const wchar_t* name;
        Rect dest, source, corner;
        uint32_t mask;
        const wchar_t* type;
    };
    // In the second case the value runs straight into the next key with no space, so dest and mask
    // are both left unread. An unterminated quote or a key with no value leaves that field empty.
    // An empty file value makes the whole text the name, though dest is still read. A later file
    // key leaves resourceType empty. Keys are case-sensitive, so File is not a key and the whole
    // text becomes the name.
    const Case cases[] = {
        {L"progressbar_bg.png", L"progressbar_bg.png", {}, {}, {}, 0, L""},
        {L"file='shadow.png'dest='0,0,610,480' mask='0xffff00ff'", L"shadow.png", {}, {}, {}, 0, L""},
        {L"file='installnow_bg.png' source='0,0,10,10' corner='4,4,4,4' mask='0xffff00ff'", L"installnow_bg.png",
         {}, {0, 0, 10, 10}, {4, 4, 4, 4}, 0xFFFF00FF, L""},
        {L"  file = 'a.png'  dest='1,2,3,4' scale9='1,1,1,1'", L"a.png", {1, 2, 3, 4}, {}, {1, 1, 1, 1}, 0, L""},
        {L"file='a.png' dest='1,2,3,4", L"a.png", {}, {}, {}, 0, L""},
        {L"file='a.png' source=", L"a.png", {}, {}, {}, 0, L""},
        {L"file='' dest='1,1,2,2'", L"file='' dest='1,1,2,2'", {1, 1, 2, 2}, {}, {}, 0, L""},
        {L"color='#FF102030'", L"#FF102030", {}, {}, {}, 0, L"*COLOR*"},
        {L"res='12' restype='PNG'", L"12", {}, {}, {}, 0, L"PNG"},
        {L"restype='PNG' file='b.png'", L"b.png", {}, {}, {}, 0, L""},
        {L"File='a.png'", L"File='a.png'", {}, {}, {}, 0, L""},
    };
    for (const Case& c : cases) {
        ImageDrawSpec spec;
        parseImageDescription(c.text, spec);
        EXPECT_EQ(spec.imageName, c.name) << c.text;
        EXPECT_EQ(spec.dest, c.dest) << c.text;
        EXPECT_EQ(spec.source, c.source) << c.text;
        EXPECT_EQ(spec.corner, c.corner) << c.text;
        EXPECT_EQ(spec.mask, c.mask) << c.text;
        EXPECT_EQ(spec.resourceType, c.type) << c.text;
    }
    ImageDrawSpec flags;
    // fade is clamped to 255, so 300 reads as 255.
    parseImageDescription(L"file='x' fade='300' hole='true' xtiled='true' ytiled='false'", flags);
    EXPECT_EQ(flags.fade, 255);
    EXPECT_TRUE(flags.hole);
    EXPECT_TRUE(flags.xtiled);
    EXPECT_FALSE(flags.ytiled);
    // An empty dest gives the whole rect. Otherwise dest is offset from the rect's corner and cut
    // to it: left 10 + 5 = 15, top 10 + 5 = 15, right 10 + 100 = 110 cut to 50, bottom 10 + 10 =
    // 20.
    EXPECT_EQ(imageDestination({10, 10, 50, 30}, {}), (Rect{10, 10, 50, 30}));
    EXPECT_EQ(imageDestination({10, 10, 50, 30}, {5, 5, 100, 10}), (Rect{15, 15, 50, 20}));
}

// Builds markup into manager (which then owns the tree) and lays it out at width by height.
CControlUI* laidOut(CManagerUI& manager, const wchar_t* markup, int width, int height) {
    CLayoutBuilder builder;
    CControlUI* root = builder.create(markup, L"", nullptr, &manager);
    if (root == nullptr) return nullptr;
    // The manager takes the root before layout, so the tree is sized at width by height and freed
    // with the manager.
    manager.attachRoot(root);
    manager.layout(width, height);
    return root;
}

TEST(ImageDescription, FramesOfAStrip) {
    const ImageStrip boxButton{L"remote\\btn_32.png", 16, 32, 16, L"6,6,6,6"};
    // Frames sit side by side, so frame 2 of 16-wide frames starting at 16 begins at 16 + 2 × 16 =
    // 48. A corner is written only when the strip has one.
    EXPECT_EQ(stripFrame(boxButton, 0), L"file='remote\\btn_32.png' source='16,0,32,32' corner='6,6,6,6'");
    EXPECT_EQ(stripFrame(boxButton, 2), L"file='remote\\btn_32.png' source='48,0,64,32' corner='6,6,6,6'");
    EXPECT_EQ(stripFrame(ImageStrip{L"yes.png", 100, 32}, 1), L"file='yes.png' source='100,0,200,32'");
    // What it writes reads back as the frame it names.
    ImageDrawSpec spec;
    parseImageDescription(stripFrame(boxButton, 1), spec);
    EXPECT_EQ(spec.imageName, L"remote\\btn_32.png");
    EXPECT_EQ(spec.source, (Rect{32, 0, 48, 32}));
    EXPECT_EQ(spec.corner, (Rect{6, 6, 6, 6}));
}

TEST_F(ImageTest, ControlsDrawTheirImagesAsDescribed) {
    CManagerUI manager;
    CControlUI* root = laidOut(manager, LR"(<Window><VerticalLayout>
        <Control name="nine" height="40" bkimage="file='nine.png' source='0,0,100,100' corner='4,4,4,4' mask='#FFFF00FF' fade='128'"/>
        <Control name="placed" height="20" bkimage="file='nine.png' dest='2,3,500,10'"/>
        <Control name="missing" height="20" bkimage="missing.png" bkcolor="#FF112233"/>
      </VerticalLayout></Window>)", 60, 80);
    ASSERT_NE(root, nullptr);
    RecordingRender render;
    root->paint(render, Rect{0, 0, 60, 80});
    // Only two images draw, because the third control's file is missing.
    ASSERT_EQ(render.images.size(), 2u);
    const ImageDraw& nine = render.images[0];
    // The source 0,0,100,100 is cut to the 12×12 image. The mask in #AARRGGBB form clears the
    // magenta centre pixel at row 6, column 6.
    EXPECT_EQ(nine.dest, (Rect{0, 0, 60, 40}));
    EXPECT_EQ(nine.source, (Rect{0, 0, 12, 12}));  // cut to the image
    EXPECT_EQ(nine.corner, (Rect{4, 4, 4, 4}));
    EXPECT_EQ(nine.fade, 128);
    ASSERT_NE(nine.image, nullptr);
    EXPECT_EQ(nine.image->pixels[6 * 12 + 6], 0u);  // the masked magenta centre pixel
    // The second control lies at y 40, so its dest 2,3,500,10 becomes left 2, top 43, bottom 50,
    // with the right edge cut to the control's 60.
    EXPECT_EQ(render.images[1].dest, (Rect{2, 43, 60, 50}));
    // The missing image adds no draw, but the control still fills its bkcolor, which is the only
    // fill in the tree.
    EXPECT_EQ(render.fills.size(), 1u);  // the missing image draws nothing, its colour still does
}

TEST_F(ImageTest, AControlDrawsAnImageReplacedOrRemovedUnderItSafely) {
    CManagerUI manager;
    CControlUI* root = laidOut(manager, LR"(<Window><Control bkimage="file='nine.png'"/></Window>)", 40, 40);
    ASSERT_NE(root, nullptr);
    RecordingRender first;
    root->paint(first, Rect{0, 0, 40, 40});
    ASSERT_EQ(first.images.size(), 1u);

    // The name gets a new entry (the old one is freed): the control draws the new one.
    const ImageEntry* replacement = manager.addImage(L"nine.png", L"", 0xFFFF00FF, false);
    ASSERT_NE(replacement, nullptr);
    RecordingRender second;
    root->paint(second, Rect{0, 0, 40, 40});
    ASSERT_EQ(second.images.size(), 1u);
    EXPECT_EQ(second.images[0].image, replacement);
    EXPECT_EQ(second.images[0].source, (Rect{0, 0, 12, 12}));

    // After removal the control finds no entry under the name and draws nothing.
    manager.removeImage(L"nine.png");
    RecordingRender third;
    root->paint(third, Rect{0, 0, 40, 40});
    EXPECT_TRUE(third.images.empty());
}

TEST_F(ImageTest, EnlargedTwinsAreUsedOnlyWhileTheSwitchIsOn) {
    const wchar_t* markup = LR"(<Window><VerticalLayout>
        <Control height="10" bkimage="alpha_red.png" bkEnlargeimage="nine.png"/>
        <Button height="10" normalimage="alpha_red.png" normalEnlargeImage="nine.png"/>
        <Control height="10" bkEnlargeimage="nine.png"/>
      </VerticalLayout></Window>)";
    // Each pass builds a fresh tree with the switch set. With the switch on, every enlarged
    // attribute is drawn (nine.png, 12 wide), including the third control, which has only an
    // enlarged image. With it off, the two plain 3-wide images draw and the third control draws
    // nothing.
    for (bool enlarged : {false, true}) {
        setEnlargedImagesForTests(enlarged);
        CManagerUI manager;
        CLayoutBuilder builder;
        CControlUI* root = builder.create(markup, L"", nullptr, &manager);
        ASSERT_NE(root, nullptr);
        manager.attachRoot(root);
        manager.layout(40, 30);
        RecordingRender render;
        root->paint(render, Rect{0, 0, 40, 30});
        ASSERT_EQ(render.images.size(), enlarged ? 3u : 2u) << enlarged;
        for (const ImageDraw& draw : render.images) EXPECT_EQ(draw.image->width, enlarged ? 12 : 3) << enlarged;
    }
    // The switch is reset so later tests draw plain images.
    setEnlargedImagesForTests(false);
}

TEST_F(ImageTest, LanguageKeysAreDrawnTranslatedButReadAsTheKey) {
    setTextResolver([](const std::wstring& key) -> std::optional<std::wstring> {
        if (key == L"title") return L"Korvel Installer";
        if (key == L"Yes") return L"Yes";  // a text equal to its key is still a translation
        return std::nullopt;
    });
    CManagerUI manager;
    CLayoutBuilder builder;
    CControlUI* root = builder.create(LR"(<Window><VerticalLayout>
        <Label name="t" text="@title" height="20"/><Label name="m" text="@missing" height="20"/>
        <Label name="at" text="@" height="20"/><Label name="amp" text="A &amp; B" height="20"/>
        <Label name="yes" text="@Yes" height="20"/>
      </VerticalLayout></Window>)", L"", nullptr, &manager);
    ASSERT_NE(root, nullptr);
    manager.attachRoot(root);
    manager.layout(100, 100);
    // text() keeps the key as written; only painting resolves it.
    EXPECT_EQ(manager.findControl(L"t")->text(), L"@title");
    RecordingRender render;
    root->paint(render, Rect{0, 0, 100, 100});
    // A key with no translation and a lone @ are drawn as written. The XML &amp; becomes a single
    // ampersand, drawn with kTextNoPrefix so it is not taken as a shortcut prefix. A resolver
    // result equal to its key still replaces the @ form.
    ASSERT_EQ(render.texts.size(), 5u);
    EXPECT_EQ(render.texts[0].text, L"Korvel Installer");
    EXPECT_EQ(render.texts[1].text, L"@missing");
    EXPECT_EQ(render.texts[2].text, L"@");
    EXPECT_EQ(render.texts[3].text, L"A & B");
    EXPECT_TRUE(render.texts[3].style & kTextNoPrefix);
    EXPECT_EQ(render.texts[4].text, L"Yes");
}

// The test image directory is a build-time macro; Windows builds put a Z: drive in front of it. A
// file that cannot be opened yields an empty vector, which the size check below then rejects.
std::vector<uint8_t> fixtureBytes(const char* name) {
#ifdef _WIN32
    std::ifstream in(std::string("Z:") + KORVEL_TEST_IMAGES_DIR + "/" + name, std::ios::binary);
#else
    std::ifstream in(std::string(KORVEL_TEST_IMAGES_DIR) + "/" + name, std::ios::binary);
#endif
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The decoder writes past its Huffman table when a table declares more than 256 codes: such
// JPEG data is refused, while well-formed JPEG (and other formats) still decode.
TEST(JpegTables, AHuffmanTableOfMoreThan256CodesIsRefusedBeforeDecoding) {
    std::vector<uint8_t> jpeg = fixtureBytes("tiny.jpg");
    ASSERT_GT(jpeg.size(), 100u);
    // The unmodified file must pass the check and decode, here to an 8-pixel-wide image, so that
    // any refusal below comes only from the edited counts.
    EXPECT_TRUE(jpegHuffmanTablesFit(jpeg.data(), jpeg.size()));
    ImageEntryPtr decoded = decodeImage(jpeg.data(), jpeg.size(), 0);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width, 8);

    // The scan stops at the first FF C4 pair, the table marker, and dht holds the index of its C4
    // byte. The copy below ends just before that byte, so fill bytes are inserted between the FF
    // and the C4.
    size_t dht = 0;
    for (size_t i = 0; i + 1 < jpeg.size() && !dht; ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC4) dht = i + 1;
    ASSERT_NE(dht, 0u);
    struct Case {
        const char* what;
        std::vector<uint8_t> prefix;  // bytes put before the marker (fill bytes)
        int counts;                   // the first table's 16 counts, all this value
        bool fits;
    };
    const Case cases[] = {
        {"16 x 16 = 256 codes", {}, 16, true},
        {"16 x 17 = 272 codes", {}, 17, false},
        {"the same behind fill bytes", {0xFF, 0xFF}, 17, false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes(jpeg.begin(), jpeg.begin() + dht);
        bytes.insert(bytes.end(), c.prefix.begin(), c.prefix.end());
        bytes.insert(bytes.end(), jpeg.begin() + dht, jpeg.end());
        // From the C4, one marker byte, two length bytes and the class/id byte come first, so the
        // table's 16 counts start 4 bytes on. Setting all of them to 16 declares 256 codes, and
        // setting them to 17 declares 272.
        const size_t counts = dht + c.prefix.size() + 4;  // marker, length (2), class/id
        std::fill(bytes.begin() + counts, bytes.begin() + counts + 16, uint8_t(c.counts));
        EXPECT_EQ(jpegHuffmanTablesFit(bytes.data(), bytes.size()), c.fits) << c.what;
        // Only the refused variants are decoded, to show that decodeImage returns null for them
        // too.
        if (!c.fits) EXPECT_EQ(decodeImage(bytes.data(), bytes.size(), 0), nullptr) << c.what;
    }
}

}  // namespace

