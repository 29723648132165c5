#pragma once
#include "skinkit/controls/CButtonUI.h"

namespace SkinKit {

// A button that stays selected; selecting one option of a group turns the group's others off.
class COptionUI : public CButtonUI {
public:
    std::wstring_view getClass() const override { return L"Option"; }
    void setAttribute(std::wstring_view name, std::wstring_view value) override;

    const std::wstring& group() const { return m_group; }
    bool isSelected() const { return m_selected; }
    // With notify, "selectchanged" goes out when the state changes (for a grouped option only
    // when it becomes selected); selecting a grouped option unselects the rest of its group
    // quietly.
    virtual void setSelected(bool selected, bool notify = false);
    bool activate() override;

protected:
    void paintBkColor(IRender& render) override;
    void paintStatusImage(IRender& render, const Rect& paintRect) override;
    uint32_t currentTextColor() const override;

    std::wstring m_group;
    bool m_selected = false;
    ImageDrawSpec m_selectedImage, m_selectedHotImage, m_selectedDisabledImage;
    uint32_t m_selectedBkColor = 0;
    uint32_t m_selectedTextColor = 0;
};

}  // namespace SkinKit
