/*
 * Implements buttons that stay selected. Attributes set the group, the selection and the
 * selected-state images and colours. Painting prefers the selected looks over the button's own,
 * and activation toggles or selects. Selecting a grouped option walks the whole control tree from
 * the manager's root, gathering every option with the same group name, and unselects the others
 * without notifying. Changes are reported through the manager as "selectchanged".
 */
#include "skinkit/controls/COptionUI.h"

#include "skinkit/controls/CContainerUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/render/IRender.h"

#include <vector>

namespace SkinKit {

namespace {

// Depth-first walk that collects every COptionUI with the given group, including ones nested in
// containers. The calling option is collected too, so the caller must skip it.
void collectOptions(CControlUI* control, const std::wstring& group, std::vector<COptionUI*>& out) {
    if (!control) return;
    if (auto* option = dynamic_cast<COptionUI*>(control); option && option->group() == group) out.push_back(option);
    if (auto* container = dynamic_cast<CContainerUI*>(control)) {
        for (int i = 0; i < container->count(); ++i) collectOptions(container->itemAt(i), group, out);
    }
}

}  // namespace

void COptionUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    // "selected" unselects other group members only if "group" was set earlier and a manager
    // exists, so attribute order matters; it never notifies.
    if (name == L"group") m_group.assign(value);
    else if (name == L"selected") setSelected(parseBool(value));
    else if (name == L"selectedimage") setImage(m_selectedImage, value);
    else if (name == L"selectedhotimage") setImage(m_selectedHotImage, value);
    else if (name == L"selecteddisabledimage") setImage(m_selectedDisabledImage, value);
    else if (name == L"foreimage") setImage(m_foreImage, value);
    else if (name == L"selectedEnlargeImage") setEnlargedImage(m_selectedImage, value);
    else if (name == L"selectedhotEnlargeImage") setEnlargedImage(m_selectedHotImage, value);
    else if (name == L"selectedDisabledEnlargeImage") setEnlargedImage(m_selectedDisabledImage, value);
    else if (name == L"foreEnlargeImage") setEnlargedImage(m_foreImage, value);
    else if (name == L"selectedbkcolor") m_selectedBkColor = parseColor(value);
    else if (name == L"selectedtextcolor") m_selectedTextColor = parseColor(value);
    else CButtonUI::setAttribute(name, value);
}

void COptionUI::paintBkColor(IRender& render) {
    // A selected background colour of 0 counts as unset and falls back to the button's background.
    if (m_selected && m_selectedBkColor != 0) {
        render.fillRect(m_rect, m_selectedBkColor);
        return;
    }
    CButtonUI::paintBkColor(render);
}

void COptionUI::paintStatusImage(IRender& render, const Rect& paintRect) {
    if (m_selected) {
        // A disabled option tries the selected-disabled image and a hot one the selected-hot
        // image; if that draws nothing, the plain selected image is tried.
        bool drawn = false;
        if (!m_enabled) drawn = drawImage(render, paintRect, m_selectedDisabledImage);
        else if (m_state & kHot) drawn = drawImage(render, paintRect, m_selectedHotImage);
        if (!drawn) drawn = drawImage(render, paintRect, m_selectedImage);
        // The fore image is drawn here only over a selected image. If no selected image drew, the
        // button's own status painting is used instead.
        if (drawn) {
            drawImage(render, paintRect, m_foreImage);
            return;
        }
    }
    CButtonUI::paintStatusImage(render, paintRect);
}

uint32_t COptionUI::currentTextColor() const {
    if (m_selected && m_selectedTextColor != 0) return m_selectedTextColor;
    return CButtonUI::currentTextColor();
}

void COptionUI::setSelected(bool selected, bool notify) {
    // Returning when unchanged ends the recursion: group members already off return at once.
    if (m_selected == selected) return;
    m_selected = selected;
    // The group is cleared only when turning on; unselecting leaves the other options alone.
    if (selected && !m_group.empty() && m_manager) {
        std::vector<COptionUI*> options;
        collectOptions(m_manager->root(), m_group, options);
        for (COptionUI* other : options) {
            // Others are unselected without notify, so only this option reports the change.
            if (other != this) other->setSelected(false, false);
        }
    }
    invalidate();
    accessibleChanged(AccessibleChange::State);
    // A grouped option that turns off sends nothing; an ungrouped one notifies both ways.
    if (notify && m_manager && (m_group.empty() || selected)) m_manager->sendNotify(this, L"selectchanged");
}

bool COptionUI::activate() {
    // If the button refuses activation, the selection stays as it is.
    if (!CButtonUI::activate()) return false;
    // A grouped option only turns on; an ungrouped one (a check box) toggles.
    setSelected(m_group.empty() ? !m_selected : true, true);
    return true;
}

}  // namespace SkinKit
