#include "skinkit/controls/CComboUI.h"

namespace SkinKit {

void CComboUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    if (keepIfKnown({L"textpadding", L"showtext", L"showtextcolor", L"textcolor", L"hotbkcolor", L"pushedbkcolor", L"normalimage", L"hotimage", L"pushedimage", L"focusedimage", L"disabledimage", L"normalEnlargeImage", L"hotEnlargeImage", L"pushedEnlargeImage", L"focusedEnlargeImage", L"disabledEnlargeImage", L"dropbox", L"dropboxsize", L"itemheight", L"itemfont", L"itemalign", L"itemtextpadding", L"itemtextcolor", L"itembkcolor", L"itembkimage", L"itemaltbk", L"itemselectedtextcolor", L"itemselectedbkcolor", L"itemselectedimage", L"itemhottextcolor", L"itemhotbkcolor", L"itemhotimage", L"itemdisabledtextcolor", L"itemdisabledbkcolor", L"itemdisabledimage", L"itemvlinesize", L"itemvlinecolor", L"itemhlinesize", L"itemhlinecolor", L"itemshowhtml"}, name, value)) return;
    CContainerUI::setAttribute(name, value);
}

}  // namespace SkinKit
