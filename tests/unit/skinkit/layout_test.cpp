// Golden layouts: markup in, every named control's rectangle out.
#include "skinkit/builder/CLayoutBuilder.h"
#include "skinkit/controls/CContainerUI.h"
#include "skinkit/core/CManagerUI.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace SkinKit;

namespace {

// Writes one "name left,top,right,bottom" line per named, visible control, depth first, so each
// golden string lists a parent before its children.
void dump(CControlUI* control, std::wostringstream& out) {
    // Unnamed or hidden controls get no line but are still walked into, so a nameless wrapper's
    // named children still appear.
    if (!control->name().empty() && control->isVisible()) {
        const Rect& r = control->pos();
        out << control->name() << L' ' << r.left << L',' << r.top << L',' << r.right << L',' << r.bottom << L'\n';
    }
    // Only CContainerUI subclasses are recursed into, and their items are visited in index order.
    if (auto* container = dynamic_cast<CContainerUI*>(control)) {
        for (int i = 0; i < container->count(); ++i) dump(container->itemAt(i), out);
    }
}

// Builds the markup into a control tree, lays it out at width by height and returns the dump, or
// the parser's error text if building fails.
std::wstring layOut(const std::wstring& markup, int width, int height) {
    CManagerUI manager;
    CLayoutBuilder builder;
    // Markup is recognised by its first character being "<".
    CControlUI* root = builder.create(markup.substr(markup.find(L'<')), L"", nullptr, &manager);
    // Returning the parser message makes a markup mistake show up in the failed comparison instead
    // of a null root being used.
    if (root == nullptr) return L"error: " + builder.markup().errorMessage();
    manager.attachRoot(root);
    // The root gets the whole width by height area, which is why each outermost named layout dumps
    // as 0,0,width,height.
    manager.layout(width, height);
    std::wostringstream out;
    dump(root, out);
    return out.str();
}

// One golden case: a label printed on failure, the markup, the layout size, and the expected dump,
// with a newline after every line.
struct Golden {
    const char* what;
    const wchar_t* markup;
    int width, height;
    const wchar_t* expected;
};

// Worked cases: 101 minus the fixed 20 and 30 leaves 51 for b and d, so b gets 25 and d, the last
// sharer, 26. With inset 5,6,7,8 the inner area is 5,6,93,92, so a (padding 1,2,3,4) spans 6,8 to
// 90,18 and b starts at 18+4+4=26. Floats are placed from the container's own rectangle, not its
// inset. In the label case 400 minus 100, 150 and four paddings of 10 leaves 110, so s1 and s2 get
// 55 each.
const Golden kGolden[] = {
    {"fixed and shared heights; the last sharer takes the rounding rest", LR"(
<Window><VerticalLayout name="v">
  <Control name="a" height="20"/><Control name="b"/><Control name="c" height="30"/><Control name="d"/>
</VerticalLayout></Window>)", 100, 101,
     L"v 0,0,100,101\na 0,0,100,20\nb 0,20,100,45\nc 0,45,100,75\nd 0,75,100,101\n"},
    {"inset, padding and childpadding", LR"(
<Window><VerticalLayout name="v" inset="5,6,7,8" childpadding="4">
  <Control name="a" height="10" padding="1,2,3,4"/><Control name="b"/>
</VerticalLayout></Window>)", 100, 100,
     L"v 0,0,100,100\na 6,8,90,18\nb 5,26,93,92\n"},
    {"fixed widths aligned left, centre and right", LR"(
<Window><VerticalLayout><VerticalLayout name="l" height="10"><Control name="l1" width="20"/></VerticalLayout>
  <VerticalLayout name="c" height="10" childalign="center"><Control name="c1" width="20"/></VerticalLayout>
  <VerticalLayout name="r" height="10" childalign="right"><Control name="r1" width="20"/></VerticalLayout>
</VerticalLayout></Window>)", 100, 30,
     L"l 0,0,100,10\nl1 0,0,20,10\nc 0,10,100,20\nc1 40,10,60,20\nr 0,20,100,30\nr1 80,20,100,30\n"},
    {"min and max limit fixed sizes and widths; widths never pass the inner width", LR"(
<Window><VerticalLayout name="v">
  <Control name="a" height="5" minheight="12"/><Control name="b" height="50" maxheight="20"/>
  <Control name="c" height="10" maxwidth="30"/><Control name="d" height="10" width="500"/>
  <Control name="e" height="10" width="10" minwidth="25"/>
</VerticalLayout></Window>)", 100, 100,
     L"v 0,0,100,100\na 0,0,100,12\nb 0,12,100,32\nc 0,32,30,42\nd 0,42,100,52\ne 0,52,25,62\n"},
    {"shares never below zero when fixed sizes overflow", LR"(
<Window><VerticalLayout name="v"><Control name="a" height="80"/><Control name="b"/><Control name="c" height="40"/></VerticalLayout></Window>)",
     50, 100, L"v 0,0,50,100\na 0,0,50,80\nb 0,80,50,80\nc 0,80,50,120\n"},
    {"horizontal: widths shared, vertical alignment", LR"(
<Window><HorizontalLayout name="h" childvalign="vcenter" childpadding="2">
  <Control name="a" width="10" height="10"/><Control name="b"/><Control name="c" height="4"/>
</HorizontalLayout></Window>)", 100, 20,
     L"h 0,0,100,20\na 0,5,10,15\nb 12,0,55,20\nc 57,8,100,12\n"},
    {"floats with position and fractions; invisible children take no room", LR"(
<Window><VerticalLayout name="v" inset="10,10,10,10">
  <Control name="f" float="true" pos="5,6,25,16"/>
  <Control name="g" float="0.5,0.5,0.5,0.5" pos="-10,-10,10,10"/>
  <Control name="hidden" visible="false" height="30"/>
  <Control name="a"/>
</VerticalLayout></Window>)", 200, 100,
     L"v 0,0,200,100\nf 5,6,25,16\ng 90,40,110,60\na 10,10,190,90\n"},
    {"labels with minwidthex take their text's width (tags left out), kept within minwidthex and maxwidthex", LR"(
<Window><HorizontalLayout name="h">
  <Control name="s1"/>
  <Button name="a" text="&lt;b&gt;OK&lt;/b&gt;" showhtml="true" minwidthex="100" textpadding="20,0,20,0" padding="10,0,10,0"/>
  <Button name="b" text="Download in the browser" minwidthex="100" maxwidthex="150" textpadding="20,0,20,0" padding="10,0,10,0"/>
  <Control name="s2"/>
</HorizontalLayout></Window>)", 400, 30,
     L"h 0,0,400,30\ns1 0,0,55,30\na 65,0,165,30\nb 185,0,335,30\ns2 345,0,400,30\n"},
    {"tab pages fill the inner area; only the selected one shows", LR"(
<Window><TabLayout name="t" inset="1,2,3,4" selectedid="1">
  <Control name="p0"/><VerticalLayout name="p1"><Control name="x" height="10"/></VerticalLayout>
</TabLayout></Window>)", 50, 50,
     L"t 0,0,50,50\np1 1,2,47,46\nx 1,2,47,12\n"},
};

// layOut builds a new manager and tree for each case, and EXPECT_EQ carries on after a mismatch,
// so every failing case is reported with its label.
TEST(StackLayout, GoldenLayouts) {
    for (const Golden& g : kGolden) {
        EXPECT_EQ(layOut(g.markup, g.width, g.height), g.expected) << g.what;
    }
}

}  // namespace
