/*
 * Maps layout tags to new controls, first through a fixed table of framework tags and then through
 * plug-in creators. createBuiltInControl scans the table in order, comparing without regard to
 * case, and calls the matching entry's maker. addPluginCreator appends to a process-wide list that
 * createPluginControl walks in insertion order until one creator returns a control. The layout
 * builder asks the table first, so a plug-in creator is only consulted for tags the table does not
 * know.
 */
#include "skinkit/builder/ControlFactory.h"

#include "skinkit/attr/AttributeValues.h"
#include "skinkit/controls/CActiveXUI.h"
#include "skinkit/controls/CButtonUI.h"
#include "skinkit/controls/CCheckBoxUI.h"
#include "skinkit/controls/CChildLayoutUI.h"
#include "skinkit/controls/CComboUI.h"
#include "skinkit/controls/CDateTimeUI.h"
#include "skinkit/controls/CEditUI.h"
#include "skinkit/controls/CGifAnimUI.h"
#include "skinkit/controls/CHorizontalLayoutUI.h"
#include "skinkit/controls/CListContainerElementUI.h"
#include "skinkit/controls/CListHBoxElementUI.h"
#include "skinkit/controls/CListHeaderItemUI.h"
#include "skinkit/controls/CListHeaderUI.h"
#include "skinkit/controls/CListTextElementUI.h"
#include "skinkit/controls/CListUI.h"
#include "skinkit/controls/COptionUI.h"
#include "skinkit/controls/CProgressUI.h"
#include "skinkit/controls/CRichEditUI.h"
#include "skinkit/controls/CScrollBarUI.h"
#include "skinkit/controls/CSliderUI.h"
#include "skinkit/controls/CTabLayoutUI.h"
#include "skinkit/controls/CTextUI.h"
#include "skinkit/controls/CTileLayoutUI.h"
#include "skinkit/controls/CTransBkContainerUI.h"
#include "skinkit/controls/CTreeNodeUI.h"
#include "skinkit/controls/CTreeViewUI.h"
#include "skinkit/controls/CVerticalLayoutUI.h"
#include "skinkit/controls/CWebBrowserUI.h"

#include <vector>

namespace SkinKit {

namespace {
// One instantiation per control type gives each table entry a plain function pointer that
// default-constructs that type.
template <typename T>
CControlUI* make() {
    return new T();
}

// Pairs a tag name with the function that makes its control.
struct TagEntry {
    const wchar_t* tag;
    CControlUI* (*create)();
};

// Several tags share a type: VBox, HBox, ComboBox and Tree are other names for VerticalLayout,
// HorizontalLayout, Combo and TreeView. The first matching entry wins.
const TagEntry kTags[] = {
    {L"Control", make<CControlUI>},
    {L"Container", make<CContainerUI>},
    {L"VerticalLayout", make<CVerticalLayoutUI>},
    {L"VBox", make<CVerticalLayoutUI>},
    {L"HorizontalLayout", make<CHorizontalLayoutUI>},
    {L"HBox", make<CHorizontalLayoutUI>},
    {L"TabLayout", make<CTabLayoutUI>},
    {L"TileLayout", make<CTileLayoutUI>},
    {L"ChildLayout", make<CChildLayoutUI>},
    {L"TransBkContainer", make<CTransBkContainerUI>},
    {L"Label", make<CLabelUI>},
    {L"Text", make<CTextUI>},
    {L"Button", make<CButtonUI>},
    {L"Option", make<COptionUI>},
    {L"CheckBox", make<CCheckBoxUI>},
    {L"Edit", make<CEditUI>},
    {L"RichEdit", make<CRichEditUI>},
    {L"Combo", make<CComboUI>},
    {L"ComboBox", make<CComboUI>},
    {L"Progress", make<CProgressUI>},
    {L"Slider", make<CSliderUI>},
    {L"ScrollBar", make<CScrollBarUI>},
    {L"List", make<CListUI>},
    {L"ListHeader", make<CListHeaderUI>},
    {L"ListHeaderItem", make<CListHeaderItemUI>},
    {L"ListTextElement", make<CListTextElementUI>},
    {L"ListLabelElement", make<CListLabelElementUI>},
    {L"ListHBoxElement", make<CListHBoxElementUI>},
    {L"ListContainerElement", make<CListContainerElementUI>},
    {L"TreeView", make<CTreeViewUI>},
    {L"Tree", make<CTreeViewUI>},
    {L"TreeNode", make<CTreeNodeUI>},
    {L"DateTime", make<CDateTimeUI>},
    {L"WebBrowser", make<CWebBrowserUI>},
    {L"ActiveX", make<CActiveXUI>},
    {L"GifAnim", make<CGifAnimUI>},
};

// The list lives in a function-local static, so it is constructed on first use and exists even
// when creators are added during static initialisation of other files.
std::vector<ControlCreator>& creators() {
    static std::vector<ControlCreator> list;
    return list;
}
}  // namespace

CControlUI* createBuiltInControl(std::wstring_view tag) {
    // A linear scan over the table; the match ignores case, so "button" and "BUTTON" both make a
    // CButtonUI.
    for (const TagEntry& entry : kTags) {
        if (equalsNoCase(tag, entry.tag)) return entry.create();
    }
    return nullptr;
}

void addPluginCreator(ControlCreator creator) { creators().push_back(std::move(creator)); }

CControlUI* createPluginControl(std::wstring_view tag) {
    for (const ControlCreator& creator : creators()) {
        // An earlier creator that returns a control hides every later creator for that tag; one
        // that returns null passes the tag on.
        if (CControlUI* control = creator(tag)) return control;
    }
    return nullptr;
}

}  // namespace SkinKit
