/*
 * Builds one message-box button from a ButtonSpec. Fixed size, padding, font and HTML attributes
 * come first, then one of four image strips and text colours, chosen by the remote look and the
 * spec's primary flag. The one-argument constructor gives the ordinary look.
 */
#include "ui/msg/CSelectionUI.h"

#include "skinkit/image/ImageDrawSpec.h"

namespace msg {

CSelectionUI::CSelectionUI(const ButtonSpec& spec) : CSelectionUI(spec, false) {}

CSelectionUI::CSelectionUI(const ButtonSpec& spec, bool remoteLook) : m_spec(spec) {
    setText(spec.text);
    setAttribute(L"height", L"30");
    setAttribute(L"valign", L"vcenter");
    setAttribute(L"textpadding", L"20,0,20,0");
    setAttribute(L"padding", L"10,0,10,0");
    setAttribute(L"showcursor", L"true");
    setAttribute(L"minwidthex", L"100");
    setAttribute(L"font", L"1");
    setAttribute(L"minwidth", L"90");
    setAttribute(L"showhtml", L"true");
    // Normal, hot and pushed looks side by side in one file.
    SkinKit::ImageStrip strip;
    const wchar_t* color;
    // Four looks in all: ordinary primary and secondary, remote primary and secondary. The remote
    // secondary shares the ordinary secondary's geometry and colour.
    if (!remoteLook && spec.primary) {
        strip = {L"common\\btn_bg_default.png", 20, 28, 0, L"6,6,6,6"};
        color = L"0xFF000000";
    } else if (!remoteLook) {
        strip = {L"common\\btn_bg.png", 20, 28, 0, L"6,6,6,6"};
        color = L"0xFF17171A";
    } else if (spec.primary) {
        strip = {L"remote\\btn_32.png", 16, 32, 16, L"6,6,6,6"};
        color = L"0xFFFFFFFF";
    } else {
        strip = {L"remote\\btn_cancel.png", 20, 28, 0, L"6,6,6,6"};
        color = L"0xFF17171A";
    }
    setAttribute(L"normalimage", SkinKit::stripFrame(strip, 0));
    setAttribute(L"hotimage", SkinKit::stripFrame(strip, 1));
    setAttribute(L"pushedimage", SkinKit::stripFrame(strip, 2));
    setAttribute(L"textcolor", color);
}

}  // namespace msg
