// Attribute values and image descriptions: every value reader, the description parser, the
// formatted-text parser and attribute lists applied to each control class.
#include "skinkit/attr/AttributeValues.h"
#include "skinkit/builder/ControlFactory.h"
#include "skinkit/controls/CControlUI.h"
#include "skinkit/image/ImageDrawSpec.h"
#include "skinkit/render/FormattedText.h"
#include "utility/text/Utf.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::wstring text = utility::fromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    SkinKit::parseInt(text);
    SkinKit::parseHex(text);
    SkinKit::parseRect(text);
    SkinKit::parseSize(text);
    SkinKit::parseColor(text, true);
    SkinKit::parseColor(text, false);
    SkinKit::ImageDrawSpec spec;
    SkinKit::parseImageDescription(text, spec);
    SkinKit::imageDestination(SkinKit::Rect{0, 0, 100, 100}, spec.dest);
    SkinKit::parseFormattedText(text);

    static const wchar_t* const kTags[] = {L"Control", L"VerticalLayout", L"HorizontalLayout", L"TabLayout",
                                           L"Label", L"Button", L"Option", L"Edit", L"RichEdit", L"Combo",
                                           L"Progress", L"ScrollBar", L"Slider"};
    std::unique_ptr<SkinKit::CControlUI> control(SkinKit::createBuiltInControl(kTags[size % std::size(kTags)]));
    control->applyAttributeList(text);
    // The same text as the value of every attribute name it holds before an "=".
    size_t equals = text.find(L'=');
    if (equals != std::wstring::npos) control->setAttribute(text.substr(0, equals), text.substr(equals + 1));
    control->setPos(SkinKit::Rect{0, 0, 300, 200});
    return 0;
}
