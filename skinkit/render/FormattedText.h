#pragma once
// The framework's formatting tags in label texts: <b> <i> <u> <c #rrggbb> <f id> <a ...> and
// the line break <n>, each closed by its end tag (</b> ...). Unknown tags are kept as text.
// Platform-free.
#include <cstdint>
#include <string>
#include <vector>

namespace SkinKit {

struct TextRun {
    std::wstring text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool link = false;
    bool hasColor = false;
    uint32_t color = 0;  // 0xRRGGBB
    int font = -1;
    std::wstring linkTarget;
    int linkIndex = -1;  // which <a> the run belongs to, counted from 0 in text order
    bool lineBreak = false;  // a run that only breaks the line
};

std::vector<TextRun> parseFormattedText(const std::wstring& text);

// What link index of the text points at: the target written in its tag, or, for a tag
// without one, the link's own text. Empty when there is no such link.
std::wstring linkContent(const std::vector<TextRun>& runs, int index);

}  // namespace SkinKit
