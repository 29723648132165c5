#include "skinkit/controls/CScrollBarUI.h"

namespace SkinKit {

void CScrollBarUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    if (keepIfKnown({L"button1color", L"button1normalimage", L"button1hotimage", L"button1pushedimage", L"button1disabledimage", L"button2color", L"button2normalimage", L"button2hotimage", L"button2pushedimage", L"button2disabledimage", L"thumbcolor", L"thumbnormalimage", L"thumbhotimage", L"thumbpushedimage", L"thumbdisabledimage", L"railnormalimage", L"railhotimage", L"railpushedimage", L"raildisabledimage", L"bknormalimage", L"bkhotimage", L"bkpushedimage", L"bkdisabledimage", L"hor", L"linesize", L"range", L"value", L"scrollunit", L"showbutton1", L"showbutton2"}, name, value)) return;
    CControlUI::setAttribute(name, value);
}

}  // namespace SkinKit
