#include "skinkit/render/TextWrap.h"

#include <algorithm>

namespace SkinKit {

bool breaksAnywhere(wchar_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals to unified ideographs, kana
           (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x0E00 && c <= 0x0E7F);    // Thai
}

namespace {

bool isSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == 0x3000; }

// Punctuation that must not begin a line (it closes what stands before it).
bool closing(wchar_t c) {
    static constexpr std::wstring_view kClosing = L",.;:!?)]}%\u3001\u3002\uFF0C\uFF0E\uFF1A\uFF1B\uFF01\uFF1F"
                                                  L"\uFF09\u300D\u300F\u3011\u3009\u300B\u3015\uFF5D\u201D\u2019"
                                                  L"\u30FC\u3005\u2026\u30FB";
    return kClosing.find(c) != std::wstring_view::npos;
}

// Punctuation that must not end a line (it opens what follows).
bool opening(wchar_t c) {
    static constexpr std::wstring_view kOpening = L"([{\uFF08\u300C\u300E\u3010\u3008\u300A\u3014\uFF5B\u201C\u2018";
    return kOpening.find(c) != std::wstring_view::npos;
}

bool lowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A line may begin at i (i > lineStart).
bool canBreakBefore(std::wstring_view text, size_t i, size_t lineStart) {
    const wchar_t c = text[i], prev = text[i - 1];
    if (isSpace(c) || lowSurrogate(c)) return false;
    if (isSpace(prev)) return true;
    if (closing(c) || opening(prev)) return false;
    if (prev == L'-' && i >= lineStart + 2 && !isSpace(text[i - 2]) && text[i - 2] != L'-') return true;
    return breaksAnywhere(prev) || breaksAnywhere(c);
}

void wrapParagraph(std::wstring_view text, const std::vector<int>& advances, int maxWidth, size_t from, size_t to,
                   std::vector<TextLine>& out) {
    auto advance = [&](size_t i) { return i < advances.size() ? std::max(0, advances[i]) : 0; };
    size_t lineStart = from;
    long long width = 0;
    size_t lastBreak = std::string_view::npos;
    size_t i = from;
    while (i < to) {
        if (i > lineStart && canBreakBefore(text, i, lineStart)) lastBreak = i;
        // Spaces hang past the edge: they never push a line over.
        if (maxWidth > 0 && !isSpace(text[i]) && i > lineStart && width + advance(i) > maxWidth) {
            size_t cut = lastBreak != std::string_view::npos ? lastBreak : i;
            if (cut == i && lowSurrogate(text[i]) && i - 1 > lineStart) --cut;  // keep a pair together
            out.push_back(TextLine{lineStart, cut});
            lineStart = cut;
            lastBreak = std::string_view::npos;
            width = 0;
            for (size_t k = cut; k < i; ++k) width += advance(k);
            continue;
        }
        width += advance(i);
        ++i;
    }
    out.push_back(TextLine{lineStart, to});
}

}  // namespace

std::vector<TextLine> wrapText(std::wstring_view text, const std::vector<int>& advances, int maxWidth) {
    std::vector<TextLine> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != L'\r' && text[i] != L'\n') continue;
        wrapParagraph(text, advances, maxWidth, start, i, lines);
        if (i + 1 < text.size() && text[i] == L'\r' && text[i + 1] == L'\n') ++i;
        start = i + 1;
    }
    return lines;
}

size_t lineOfOffset(const std::vector<TextLine>& lines, size_t offset) {
    if (lines.empty()) return 0;
    // The first line that starts after offset; the one before it holds offset.
    auto after = std::upper_bound(lines.begin(), lines.end(), offset,
                                  [](size_t value, const TextLine& line) { return value < line.start; });
    if (after == lines.begin()) return 0;
    return static_cast<size_t>(after - lines.begin()) - 1;
}

}  // namespace SkinKit
