/*
 * Reads skin source files from the folder that KORVEL_SKIN_DIR names and turns the tab-separated
 * language table into nested maps. languageTexts reads the table with readSkinSource, splitCrLf
 * cuts it into rows, and splitTabs cuts each row into cells.
 */
#include "skin_files.h"

#include <fstream>
#include <iterator>

namespace skintest {

std::string readSkinSource(const std::string& relativePath) {
    std::ifstream in(std::string(KORVEL_SKIN_DIR) + "/" + relativePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> splitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// "x\t\ty" gives x, an empty cell and y; a line without tabs, even an empty one, gives a single
// cell.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return cells;
}

std::map<std::string, std::map<std::string, std::string>> languageTexts() {
    // The first row supplies locale codes and the second is skipped; from the third on, cell 1 is
    // the key and each cell from 2 is stored under the code in the same column. Cells beyond the
    // codes are ignored, and fewer than three rows give an empty table.
    std::map<std::string, std::map<std::string, std::string>> texts;
    auto lines = splitCrLf(readSkinSource("multi_language.tsv"));
    if (lines.size() < 3) return texts;
    auto codes = splitTabs(lines[0]);
    for (size_t i = 2; i < lines.size(); ++i) {
        auto cells = splitTabs(lines[i]);
        for (size_t c = 2; c < cells.size() && c < codes.size(); ++c) texts[cells[1]][codes[c]] = cells[c];
    }
    return texts;
}

}  // namespace skintest
