/*
 * Reads the vertical layout's two separator attributes and, on each placement, takes the new
 * rectangle and then has the container stack its children.
 */
#include "skinkit/controls/CVerticalLayoutUI.h"

namespace SkinKit {

void CVerticalLayoutUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    if (name == L"sepheight") {
        m_sepHeight = parseCoordinate(value);
    } else if (name == L"sepimm") {
        m_sepImm = parseBool(value);
    } else {
        CContainerUI::setAttribute(name, value);
    }
}

void CVerticalLayoutUI::setPos(const Rect& rect) {
    CControlUI::setPos(rect);
    stackChildren(true);
}

}  // namespace SkinKit
