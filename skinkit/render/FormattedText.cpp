/*
 * Splits tagged label text into runs of one style each, using a style stack. Each known opening
 * tag pushes a copy of the top style with one attribute added, and each end tag pops. Text between
 * tags is flushed as a run under the top style. Unknown or unterminated tags stay as literal text,
 * and linkContent reads a link back out of the runs.
 */
#include "skinkit/render/FormattedText.h"

#include "skinkit/attr/AttributeValues.h"

namespace SkinKit {

std::vector<TextRun> parseFormattedText(const std::wstring& text) {
    std::vector<TextRun> runs;
    std::vector<TextRun> styles{TextRun{}};  // the style stack; the top applies
    int links = 0;
    std::wstring pending;
    // Emits the gathered text before any style change, so a run never spans two styles; adjacent
    // tags with nothing between them make no run.
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun run = styles.back();
        run.text = std::move(pending);
        pending.clear();
        runs.push_back(std::move(run));
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != L'<') {
            pending.push_back(text[i++]);
            continue;
        }
        size_t close = text.find(L'>', i);
        // A '<' with no '>' after it makes the rest of the text literal.
        if (close == std::wstring::npos) {
            pending.append(text, i, std::wstring::npos);
            break;
        }
        std::wstring tag = text.substr(i + 1, close - i - 1);
        bool ending = !tag.empty() && tag[0] == L'/';
        std::wstring name = ending ? tag.substr(1) : tag;
        std::wstring argument;
        size_t space = name.find(L' ');
        if (space != std::wstring::npos) {
            argument = name.substr(space + 1);
            name.resize(space);
        }
        bool known = name == L"b" || name == L"i" || name == L"u" || name == L"c" || name == L"f" || name == L"a" ||
                     name == L"n";
        if (!known) {
            pending.append(text, i, close - i + 1);
            i = close + 1;
            continue;
        }
        flush();
        i = close + 1;
        if (name == L"n") {
            TextRun br;
            br.lineBreak = true;
            runs.push_back(br);
            continue;
        }
        if (ending) {
            // The base style is never popped, so a stray end tag does nothing. An end tag pops the
            // top whatever its name: in "<b><i>x</b>y", y stays bold but is no longer italic.
            if (styles.size() > 1) styles.pop_back();
            continue;
        }
        TextRun style = styles.back();
        if (name == L"b") style.bold = true;
        else if (name == L"i") style.italic = true;
        else if (name == L"u") style.underline = true;
        else if (name == L"c") {
            style.hasColor = true;
            // The alpha byte is dropped; hasColor is what tells a set black from no colour.
            style.color = parseColor(argument, true) & 0xFFFFFF;
        } else if (name == L"f") {
            style.font = parseInt(argument);
        } else if (name == L"a") {
            style.link = true;
            style.linkTarget = argument;
            // Tags nested inside an <a> copy this style, so every run of one link shares its
            // index.
            style.linkIndex = links++;
        }
        styles.push_back(style);
    }
    flush();
    return runs;
}

std::wstring linkContent(const std::vector<TextRun>& runs, int index) {
    std::wstring shown;
    for (const TextRun& run : runs) {
        // A negative index matches nothing, since runs outside links carry -1. The first run of
        // the link that has a written target returns that target; otherwise the texts of all the
        // link's runs are joined.
        if (run.linkIndex != index || index < 0) continue;
        if (!run.linkTarget.empty()) return run.linkTarget;
        shown += run.text;
    }
    return shown;
}

}  // namespace SkinKit
