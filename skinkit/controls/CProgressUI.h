#pragma once
#include "skinkit/controls/CLabelUI.h"

namespace SkinKit {

// A bar filled to value between min and max, with a colour or a fore image.
class CProgressUI : public CLabelUI {
public:
    CProgressUI();
    std::wstring_view getClass() const override { return L"Progress"; }
    void setAttribute(std::wstring_view name, std::wstring_view value) override;

    int minValue() const { return m_min; }
    int maxValue() const { return m_max; }
    int value() const { return m_value; }
    void setValue(int value) {
        if (value == m_value) return;
        m_value = value;
        accessibleChanged(AccessibleChange::Value);
    }
    bool isHorizontal() const { return m_horizontal; }
    // The filled part of the control for the current value.
    Rect filledRect() const;

protected:
    void paintStatusImage(IRender& render, const Rect& paintRect) override;

    ImageDrawSpec m_foreImage;
    uint32_t m_foreColor = 0;
    bool m_horizontal = true;
    int m_min = 0;
    int m_max = 100;
    int m_value = 0;
};

}  // namespace SkinKit
