/*
 * Splits campaign text into pieces. The program's file name is cut at underscores into type,
 * language, ids and package, and the command line is cut at bars into key and value pairs.
 */
#include "model/LaunchParameters.h"

#include "utility/text/AsciiText.h"

using utility::lowerAscii;
using utility::trimmed;

namespace {

std::wstring joined(const std::vector<std::wstring>& pieces, size_t first, size_t end) {
    std::wstring text;
    for (size_t i = first; i < end; ++i) {
        // Puts back the underscores splitText removed, so pieces "x" and "y" give "x_y"; an empty
        // range gives empty text.
        if (i > first) text += L'_';
        text += pieces[i];
    }
    return text;
}

}  // namespace

std::vector<std::wstring> splitText(std::wstring_view text, std::wstring_view separator) {
    std::vector<std::wstring> pieces;
    if (text.empty() || separator.empty()) return pieces;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        std::wstring_view piece = text.substr(start, at == std::wstring_view::npos ? std::wstring_view::npos : at - start);
        pieces.emplace_back(trimmed(piece, L" "));
        if (at == std::wstring_view::npos) break;
        // Moving past the whole separator lets longer separators work; "a||b" split at "|" gives
        // "a", "" and "b".
        start = at + separator.size();
    }
    return pieces;
}

bool isAllDigits(std::wstring_view text) {
    for (wchar_t c : text)
        if (c < L'0' || c > L'9') return false;
    return true;
}

FileNameParameters parseFileNameParameters(std::wstring_view name) {
    FileNameParameters result;
    const std::vector<std::wstring> pieces = splitText(name, L"_");
    if (pieces.size() < 4) return result;
    result.present = true;
    result.type = pieces[0];
    result.language = pieces[1];
    if (pieces.size() == 4) {
        result.openId = pieces[2];
    } else if (isAllDigits(pieces[2])) {
        result.openId = pieces[2];
        result.googleId = joined(pieces, 3, pieces.size() - 1);
    } else {
        // Otherwise the third piece is the package: "t_en_pkg_42_g_(1)" gives package "pkg", open
        // id "42" and Google id "g".
        result.package = pieces[2];
        result.openId = pieces[3];
        result.googleId = joined(pieces, 4, pieces.size() - 1);
    }
    return result;
}

std::map<std::wstring, std::wstring> parseCommandLine(std::wstring_view commandLine) {
    std::map<std::wstring, std::wstring> pairs;
    if (commandLine.size() > 5) {
        if (commandLine.front() == L'"') commandLine.remove_prefix(1);
        if (!commandLine.empty() && commandLine.back() == L'"') commandLine.remove_suffix(1);
    }
    for (const std::wstring& piece : splitText(commandLine, L"|")) {
        // Only the first "=" splits, so "a=b=c" maps "a" to "b=c".
        size_t equals = piece.find(L'=');
        if (equals == std::wstring::npos) continue;
        std::wstring key = lowerAscii(trimmed(std::wstring_view(piece).substr(0, equals), L" "));
        if (key.empty()) continue;
        pairs[key] = std::wstring(trimmed(std::wstring_view(piece).substr(equals + 1), L" "));
    }
    return pairs;
}
