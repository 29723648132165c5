/*
 * Reads the separator settings, and lays the children out left to right each time the layout's
 * position is set, after storing its own rectangle.
 */
#include "skinkit/controls/CHorizontalLayoutUI.h"

namespace SkinKit {

void CHorizontalLayoutUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    if (name == L"sepwidth") {
        m_sepWidth = parseCoordinate(value);
    } else if (name == L"sepimm") {
        m_sepImm = parseBool(value);
    } else {
        CContainerUI::setAttribute(name, value);
    }
}

void CHorizontalLayoutUI::setPos(const Rect& rect) {
    CControlUI::setPos(rect);
    stackChildren(false);
}

}  // namespace SkinKit
