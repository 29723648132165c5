#include "skinkit/controls/CRichEditUI.h"

namespace SkinKit {

void CRichEditUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    if (keepIfKnown({L"vscrollbar", L"autovscroll", L"hscrollbar", L"autohscroll", L"wanttab", L"wantreturn", L"wantctrlreturn", L"transparent", L"rich", L"multiline", L"readonly", L"password", L"align", L"font", L"textcolor", L"textpadding"}, name, value)) return;
    CContainerUI::setAttribute(name, value);
}

}  // namespace SkinKit
