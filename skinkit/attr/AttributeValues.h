#pragma once
// The value formats of layout attributes, in one place for every control. Each reader takes
// the whole value and never reads past it; what does not parse reads as 0.
#include <cstdint>
#include <optional>
#include <string_view>

namespace SkinKit {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool allZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // The part both rectangles cover; empty() when they do not meet.
    Rect intersect(const Rect& o) const {
        return Rect{left > o.left ? left : o.left, top > o.top ? top : o.top, right < o.right ? right : o.right,
                    bottom < o.bottom ? bottom : o.bottom};
    }
    bool operator==(const Rect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const Rect& o) const { return !(*this == o); }
};

// Larger than any window: invalidating it repaints the whole window.
inline constexpr Rect kWholeWindow{0, 0, 0x7FFF, 0x7FFF};

struct Size {
    int cx = 0;
    int cy = 0;
    bool operator==(const Size& o) const { return cx == o.cx && cy == o.cy; }
};

// Decimal with the C runtime's rules: leading white space, a sign, leading digits, else 0.
// Reads from the start of text and tells where the number ended.
int parseInt(std::wstring_view text, size_t* end = nullptr);
// Hexadecimal with an optional "0x"; leading digits only, else 0.
uint32_t parseHex(std::wstring_view text, size_t* end = nullptr);

// A length or position: an integer kept within +-kMaxCoordinate, so that layout arithmetic on
// any value a layout can hold stays inside int.
constexpr int kMaxCoordinate = 1000000;
int parseCoordinate(std::wstring_view text);
// Layout results are kept within +-2^30 so that sums of two of them still fit an int.
int clampToLayout(long long value);

// Four coordinates (left, top, right, bottom), each followed by one separator character.
Rect parseRect(std::wstring_view text);
// Two coordinates (cx, cy) the same way.
Size parseSize(std::wstring_view text);
// AARRGGBB, optionally after "#"; with skipSpace also after white space.
uint32_t parseColor(std::wstring_view text, bool skipSpace = false);
// True only for the exact text "true".
bool parseBool(std::wstring_view text);
// "true" in any letter case (window, font and image element attributes).
bool parseBoolNoCase(std::wstring_view text);
// Where content sits across one axis.
enum class Align { Start, Center, End };
enum class AlignAxis { Horizontal, Vertical };
// The words "left", "center", "right" (horizontal) or "top", "vcenter", "bottom" (vertical),
// looked for anywhere in the value; of several, the centre word wins, then the end word. None
// when the value names none of them.
std::optional<Align> parseAlign(std::wstring_view value, AlignAxis axis);

// Four fractions separated by commas (a floating control's "float" value: left, top, right,
// bottom of the parent's size). A missing or unreadable part, NaN, or a part beyond +-10 reads as 0.
struct Fractions {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};
Fractions parseFractions(std::wstring_view text);

// Compares ASCII letters without case.
bool equalsNoCase(std::wstring_view a, std::wstring_view b);

}  // namespace SkinKit
