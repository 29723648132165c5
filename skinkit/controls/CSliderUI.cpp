/*
 * Stores the thumb attributes as set and passes every other attribute to the progress bar.
 */
#include "skinkit/controls/CSliderUI.h"

namespace SkinKit {

void CSliderUI::setAttribute(std::wstring_view name, std::wstring_view value) {
    if (keepIfKnown({L"thumbimage", L"thumbhotimage", L"thumbpushedimage", L"thumbsize", L"thumbcolor", L"step", L"imm"}, name, value)) return;
    CProgressUI::setAttribute(name, value);
}

}  // namespace SkinKit
