/*
 * Checks CMarkupDoc, which parses markup from wide text or from encoded bytes into a tree read
 * through CMarkupNode handles. A load either builds the tree or records an error message plus the
 * input left where parsing stopped, and on failure both the doc and its root report invalid. Nodes
 * are walked by firstChild, nextSibling, parent and child, and expose a name, a text value and
 * attributes by index or by name. Several tests reuse one doc, so each load replaces the earlier
 * tree and error.
 */
#include "skinkit/markup/CMarkupDoc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using SkinKit::CMarkupDoc;
using SkinKit::CMarkupNode;

namespace {

struct ErrorCase {
    const wchar_t* markup;
    const wchar_t* message;
    const wchar_t* location;
};

TEST(MarkupDoc, EachParseErrorHasItsMessageAndLocation) {
    // The location is the unparsed tail of the input where parsing failed, empty once input ran
    // out; single-quoted values, a space between / and >, and end tags that differ only in case
    // are all rejected.
    const ErrorCase cases[] = {
        {L"", L"Expected start tag", L""},
        {L"just text", L"Expected start tag", L""},
        {L"<>", L"Error parsing element name", L">"},
        {L"<a b>", L"Error while parsing attributes", L">"},
        {L"<a =\"1\"/>", L"Error while parsing attributes", L"=\"1\"/>"},
        {L"<a b='1'/>", L"Expected attribute value", L"'1'/>"},
        {L"<a b=\"1/>", L"Error while parsing attribute string", L"1/>"},
        {L"<a b=\"1\" / >", L"Expected start-tag closing", L"/ >"},
        {L"<a b=\"1\"", L"Expected start-tag closing", L""},
        {L"<a>text", L"Expected end-tag start", L""},
        {L"<a><b></a></b>", L"Unmatched closing tag", L"</a></b>"},
        {L"<a></a", L"Unmatched closing tag", L"</a"},
        {L"<a></A>", L"Unmatched closing tag", L"</A>"},
        {L"<a><b x=\"1\"></b><c></a>", L"Unmatched closing tag", L"</a>"},
    };
    // A fresh doc per case keeps one case's error from carrying into the next.
    for (const auto& c : cases) {
        CMarkupDoc doc;
        EXPECT_FALSE(doc.load(c.markup)) << c.markup;
        EXPECT_EQ(doc.errorMessage(), c.message) << c.markup;
        EXPECT_EQ(doc.errorLocation(), c.location) << c.markup;
        EXPECT_FALSE(doc.isValid()) << c.markup;
        EXPECT_FALSE(doc.root().isValid()) << c.markup;
    }
}

// The location starts at the failing quote and is cut to 49 units: that quote plus 48 of the 80 x
// characters.
TEST(MarkupDoc, ErrorLocationKeeps49UnitsAndCopiesFitTheBuffer) {
    std::wstring tail(80, L'x');
    CMarkupDoc doc;
    ASSERT_FALSE(doc.load(L"<a b='" + tail + L"'/>"));
    EXPECT_EQ(doc.errorLocation(), L"'" + std::wstring(48, L'x'));

    wchar_t small[9];
    // With room for 9 units the copy keeps 8 characters plus the terminator, cutting the message
    // to "Expected".
    doc.copyErrorMessage(small, 9);
    EXPECT_EQ(std::wstring(small), L"Expected");
    doc.copyErrorMessage(small, 0);  // no room: nothing written, no crash
    wchar_t big[1024];
    doc.copyErrorLocation(big, 1024);
    EXPECT_EQ(std::wstring(big), doc.errorLocation());
}

// The XML declaration and comments are skipped even when a comment holds tag-like text, the text
// hello becomes the layout's value, a space before > in an end tag is accepted, and a second
// top-level element becomes the root's next sibling.
TEST(MarkupDoc, BuildsTheTreeInDocumentOrder) {
    CMarkupDoc doc;
    ASSERT_TRUE(doc.load(LR"(<?xml version="1.0" encoding="utf-8"?>
<!-- a comment with <tags> inside -->
<Window size="610,480" caption="0,0,0,40">
  <Font id="0" name="Tahoma" size="12" />
  <VerticalLayout name="root" >hello<Label text="a" /><!-- c --><Button text="b"></Button >
  </VerticalLayout>
</Window>
<Second/>)")) << doc.errorMessage();
    CMarkupNode root = doc.root();
    ASSERT_TRUE(root.isValid());
    EXPECT_EQ(root.name(), L"Window");
    EXPECT_EQ(root.attributeCount(), 2);
    EXPECT_EQ(root.attributeName(1), L"caption");
    EXPECT_EQ(root.attributeValue(L"size"), L"610,480");
    EXPECT_FALSE(root.parent().isValid());
    EXPECT_EQ(root.nextSibling().name(), L"Second");

    CMarkupNode font = root.firstChild();
    EXPECT_EQ(font.name(), L"Font");
    EXPECT_FALSE(font.hasChildren());
    CMarkupNode layout = font.nextSibling();
    EXPECT_EQ(layout.name(), L"VerticalLayout");
    EXPECT_EQ(layout.value(), L"hello");
    EXPECT_EQ(layout.parent().name(), L"Window");
    std::vector<std::wstring> names;
    for (CMarkupNode n = layout.firstChild(); n.isValid(); n = n.nextSibling()) {
        names.emplace_back(n.name());
        EXPECT_EQ(n.parent().name(), L"VerticalLayout");
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Label", L"Button"}));
    EXPECT_EQ(root.child(L"VerticalLayout").child(L"Button").attributeValue(L"text"), L"b");
    // child() matches names with case, so the lower-case spelling finds nothing.
    EXPECT_FALSE(root.child(L"verticallayout").isValid());
    EXPECT_FALSE(layout.nextSibling().isValid());
    EXPECT_TRUE(root.attributeValue(L"missing").empty());
    EXPECT_FALSE(root.hasAttribute(L"missing"));
    // Attribute indexes past the end or below zero give empty strings.
    EXPECT_TRUE(root.attributeName(7).empty());
    EXPECT_TRUE(root.attributeValue(-1).empty());
}

// Only the five named entities are replaced, each once, so &amp;amp; becomes &amp;; &copy;, a lone
// &, a trailing & and the numeric &#65; stay as written, and the spaces around the text are kept.
TEST(MarkupDoc, EntitiesAreReplacedAndOtherAmpersandsKept) {
    CMarkupDoc doc;
    ASSERT_TRUE(doc.load(LR"(<a v="file=&apos;x.png&apos; &lt;b&gt; &quot;q&quot; &amp;amp; &copy; & end&">  t&amp;t  &#65;</a>)"));
    EXPECT_EQ(doc.root().attributeValue(L"v"), L"file='x.png' <b> \"q\" &amp; &copy; & end&");
    EXPECT_EQ(doc.root().value(), L"  t&t  &#65;");
}

TEST(MarkupDoc, KeepsTheFirst64AttributesOfAnElement) {
    std::wstring markup = L"<Control";
    // Seventy attributes a0 to a69 are written; only the first 64, indexes 0 to 63, are kept.
    for (int i = 0; i < 70; ++i) markup += L" a" + std::to_wstring(i) + L"=\"" + std::to_wstring(i) + L"\"";
    markup += L"/>";
    CMarkupDoc doc;
    ASSERT_TRUE(doc.load(markup));
    ASSERT_EQ(doc.root().attributeCount(), 64);
    EXPECT_EQ(doc.root().attributeName(63), L"a63");
    EXPECT_EQ(doc.root().attributeValue(L"a63"), L"63");
    EXPECT_FALSE(doc.root().hasAttribute(L"a64"));
    // Attributes past the limit are still checked.
    ASSERT_FALSE(doc.load(markup.substr(0, markup.size() - 2) + L" bad='1'/>"));
    // Cutting the last two characters removes "/>", so the badly quoted attribute lands after the
    // seventieth.
    EXPECT_EQ(doc.errorMessage(), L"Expected attribute value");
}

TEST(MarkupDoc, DecodesUtf8Utf16AndAnsiBytes) {
    CMarkupDoc doc;
    const unsigned char utf8[] = {0xEF, 0xBB, 0xBF, '<', 'a', ' ', 't', '=', '"', 0xE4, 0xB8, 0xAD, '"', '/', '>'};
    // The same doc loads UTF-8 with a byte-order mark, UTF-16 in either byte order told apart by
    // its mark, and single-byte text.
    ASSERT_TRUE(doc.loadFromBytes(utf8, sizeof utf8));
    EXPECT_EQ(doc.root().attributeValue(L"t"), L"\u4E2D");

    const unsigned char le[] = {0xFF, 0xFE, '<', 0, 'b', 0, '>', 0, 0x2D, 0x4E, '<', 0, '/', 0, 'b', 0, '>', 0};
    ASSERT_TRUE(doc.loadFromBytes(le, sizeof le, CMarkupDoc::Encoding::Utf16));
    EXPECT_EQ(doc.root().value(), L"\u4E2D");

    const unsigned char be[] = {0xFE, 0xFF, 0, '<', 0, 'c', 0xD8, 0x3D, 0xDE, 0x00, 0, '/', 0, '>'};
    ASSERT_TRUE(doc.loadFromBytes(be, sizeof be, CMarkupDoc::Encoding::Utf16)) << doc.errorMessage();
    EXPECT_EQ(doc.root().name(), std::wstring(L"c") + std::wstring(L"\U0001F600"));

    const unsigned char noMark[] = {'<', 0, 'b', 0, '/', 0, '>', 0};
    // With Encoding::Utf16 and no byte-order mark the load fails and the doc is left invalid.
    EXPECT_FALSE(doc.loadFromBytes(noMark, sizeof noMark, CMarkupDoc::Encoding::Utf16));
    EXPECT_FALSE(doc.isValid());

    const unsigned char ansi[] = {'<', 'a', ' ', 'v', '=', '"', 'x', '"', '/', '>'};
    ASSERT_TRUE(doc.loadFromBytes(ansi, sizeof ansi, CMarkupDoc::Encoding::Ansi));
    EXPECT_EQ(doc.root().attributeValue(L"v"), L"x");
    EXPECT_FALSE(doc.loadFromBytes(nullptr, 0));
}

TEST(MarkupDoc, DeepNestingAndReloadAreSafe) {
    std::wstring deep;
    // 100000 nested elements must load with every level kept, counted here by walking firstChild.
    for (int i = 0; i < 100000; ++i) deep += L"<a>";
    for (int i = 0; i < 100000; ++i) deep += L"</a>";
    CMarkupDoc doc;
    ASSERT_TRUE(doc.load(deep));
    CMarkupNode n = doc.root();
    int depth = 0;
    while (n.isValid()) {
        ++depth;
        n = n.firstChild();
    }
    EXPECT_EQ(depth, 100000);
    ASSERT_TRUE(doc.load(L"<b/>"));
    EXPECT_EQ(doc.root().name(), L"b");
    // A successful load leaves the error message empty.
    EXPECT_TRUE(doc.errorMessage().empty());
}

}  // namespace
