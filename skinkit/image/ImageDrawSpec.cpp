/*
 * Stores and parses image descriptions. set and setEnlarged keep the raw texts and mark the parse
 * stale. parseImageDescription fills a spec's name, resource type, rectangles and flags. Two
 * helpers build the description of one strip frame and place an image inside a control.
 */
#include "skinkit/image/ImageDrawSpec.h"

#include <algorithm>

namespace SkinKit {

void ImageDrawSpec::set(std::wstring_view value) {
    // The enlarged text survives a new normal description. Every other field, parsed and found
    // included, goes back to its default.
    std::wstring enlarged = enlargedDescription;
    *this = ImageDrawSpec();
    description.assign(value);
    enlargedDescription = std::move(enlarged);
}

void ImageDrawSpec::setEnlarged(std::wstring_view value) {
    enlargedDescription.assign(value);
    // Only the two flags are cleared. The parsed fields keep their values until the next parse
    // overwrites them.
    parsed = false;
    found = false;
}

namespace {
bool isSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }
}  // namespace

void parseImageDescription(std::wstring_view text, ImageDrawSpec& spec) {
    // Every output is reset first, and the whole text becomes the default name, so "a.png", which
    // has no '=', stops at the first check and stays the file name.
    spec.imageName.assign(text);
    spec.resourceType.clear();
    spec.dest = spec.source = spec.corner = Rect();
    spec.mask = 0;
    spec.fade = 255;
    spec.hole = spec.xtiled = spec.ytiled = spec.hsl = false;

    bool isResource = false;
    std::wstring resourceType;
    size_t pos = 0;
    const size_t n = text.size();
    while (pos < n) {
        while (pos < n && isSpace(text[pos])) ++pos;
        size_t keyStart = pos;
        while (pos < n && text[pos] != L'=' && !isSpace(text[pos])) ++pos;
        std::wstring_view key = text.substr(keyStart, pos - keyStart);
        while (pos < n && isSpace(text[pos])) ++pos;
        if (pos >= n || text[pos] != L'=') break;
        ++pos;
        while (pos < n && isSpace(text[pos])) ++pos;
        // A value must sit in single quotes. A missing quote ends parsing, and the pairs read
        // before it stay applied.
        if (pos >= n || text[pos] != L'\'') break;
        ++pos;
        size_t close = text.find(L'\'', pos);
        if (close == std::wstring_view::npos) break;
        std::wstring_view value = text.substr(pos, close - pos);
        pos = close + 1;
        // Empty values and unknown keys change nothing. Keys compare case-sensitively.
        if (!value.empty()) {
            if (key == L"file") {
                spec.imageName.assign(value);
                isResource = false;
            } else if (key == L"res") {
                spec.imageName.assign(value);
                isResource = true;
            } else if (key == L"restype") {
                resourceType.assign(value);
            } else if (key == L"color") {
                spec.imageName.assign(value);
                spec.resourceType = L"*COLOR*";
            } else if (key == L"dest") {
                spec.dest = parseRect(value);
            } else if (key == L"source") {
                spec.source = parseRect(value);
            } else if (key == L"corner" || key == L"scale9") {
                spec.corner = parseRect(value);
            } else if (key == L"mask") {
                spec.mask = parseColor(value);
            } else if (key == L"fade") {
                spec.fade = static_cast<uint8_t>(std::clamp(parseInt(value), 0, 255));
            } else if (key == L"hole") {
                spec.hole = parseBool(value);
            } else if (key == L"xtiled") {
                spec.xtiled = parseBool(value);
            } else if (key == L"ytiled") {
                spec.ytiled = parseBool(value);
            } else if (key == L"hsl") {
                spec.hsl = parseBool(value);
            }
        }
        // Only a space after a closing quote lets another pair follow.
        if (pos >= n || text[pos] != L' ') break;
    }
    // restype counts only when res came after any file key. "res='IDB_OK' restype='PNG'" gives
    // "PNG", while "file='a.png' restype='PNG'" leaves the type empty.
    if (isResource) spec.resourceType = resourceType;
}

std::wstring stripFrame(const ImageStrip& strip, int index) {
    // Example: firstLeft 0, frameWidth 20, frameHeight 16 and index 2 give left 40 and source
    // '40,0,60,16'.
    const int left = strip.firstLeft + index * strip.frameWidth;
    std::wstring out = L"file='";
    out.append(strip.file);
    out += L"' source='" + std::to_wstring(left) + L",0," + std::to_wstring(left + strip.frameWidth) + L"," +
           std::to_wstring(strip.frameHeight) + L"'";
    if (!strip.corner.empty()) {
        out += L" corner='";
        out.append(strip.corner);
        out += L"'";
    }
    return out;
}

Rect imageDestination(const Rect& control, const Rect& dest) {
    // An all-zero dest means the image fills the whole control.
    if (dest.allZero()) return control;
    Rect out{control.left + dest.left, control.top + dest.top, control.left + dest.right, control.top + dest.bottom};
    // Only the right and bottom edges are cut. Control (10,10,110,60) with dest (5,5,200,20) gives
    // (15,15,210,30), then (15,15,110,30).
    out.right = std::min(out.right, control.right);
    out.bottom = std::min(out.bottom, control.bottom);
    return out;
}

}  // namespace SkinKit
