#pragma once
// What a control keeps for one image attribute, and the parsing of the description
// mini-language (file='a.png' source='0,0,10,10' corner='4,4,4,4' mask='#FFFF00FF' ...).
#include "skinkit/attr/AttributeValues.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace SkinKit {

struct ImageEntry;

struct ImageDrawSpec {
    std::wstring description;
    std::wstring enlargedDescription;
    std::wstring imageName;
    std::wstring resourceType;
    bool parsed = false;
    // Whether the image was found when first needed. The entry itself is looked up again on
    // every draw, never kept: the table may replace or remove it.
    bool found = false;
    Rect dest;
    Rect source;
    Rect corner;
    uint32_t mask = 0;
    uint8_t fade = 255;
    bool hole = false;
    bool xtiled = false;
    bool ytiled = false;
    bool hsl = false;

    // A new description: forget what was parsed.
    void set(std::wstring_view value);
    void setEnlarged(std::wstring_view value);
    bool empty() const { return description.empty() && enlargedDescription.empty(); }
};

// Reads a description into spec (image name, resource type, rectangles, flags). Pairs read
// before a syntax error stay applied; a plain value is a file name.
void parseImageDescription(std::wstring_view description, ImageDrawSpec& spec);

// Equal frames side by side in one image file, e.g. a button's normal, hot and pushed looks.
struct ImageStrip {
    std::wstring_view file;
    int frameWidth = 0;
    int frameHeight = 0;
    int firstLeft = 0;             // where the first frame starts
    std::wstring_view corner;      // "l,t,r,b" for nine-part drawing, or empty
};
// The description of frame index of strip: "file='..' source='l,0,r,h'" and its corner, if any.
std::wstring stripFrame(const ImageStrip& strip, int index);

// The destination of an image inside a control: the control, or dest moved to the control's
// top-left, each edge cut to the control's right and bottom.
Rect imageDestination(const Rect& control, const Rect& dest);

}  // namespace SkinKit
