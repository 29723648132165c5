#include "model/LanguageTable.h"

#include <mutex>
#include <vector>

#include "utility/text/Utf.h"

namespace {

// A cell is converted into a buffer of this many UTF-16 units, NUL included.
constexpr size_t kCellUnits = 512;
constexpr size_t kMaxLocalFile = 4 * 1024 * 1024;
constexpr size_t kMinSkinFile = 10;

size_t utf16Units(const std::wstring& text) {
    if constexpr (sizeof(wchar_t) == 2) return text.size();
    size_t units = 0;
    for (wchar_t c : text) units += static_cast<uint32_t>(c) > 0xFFFF ? 2 : 1;
    return units;
}

// Reads the line starting at pos (after any TAB, CR and LF) into cells; false at the end of
// the data or at a NUL where the line would begin. A NUL inside a line stays in its cell.
bool readLine(std::string_view data, size_t& pos, std::vector<std::wstring>& cells) {
    cells.clear();
    while (pos < data.size() && (data[pos] == '\t' || data[pos] == '\r' || data[pos] == '\n')) ++pos;
    if (pos >= data.size() || data[pos] == '\0') return false;
    size_t end = data.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = data.size();
    std::string_view line = data.substr(pos, end - pos);
    pos = end;
    size_t start = 0;
    while (start < line.size()) {
        size_t tab = line.find('\t', start);
        std::string_view cell = line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        std::wstring text = utility::fromUtf8(cell);
        if (utf16Units(text) >= kCellUnits) text.clear();
        cells.push_back(std::move(text));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return true;
}

std::mutex g_mutex;
std::map<std::wstring, std::wstring> g_table;

}  // namespace

std::map<std::wstring, std::wstring> parseLanguageTable(std::string_view data, std::wstring_view languageCode) {
    std::map<std::wstring, std::wstring> table;
    size_t pos = 0;
    std::vector<std::wstring> codes, names, cells;
    if (!readLine(data, pos, codes) || codes.size() < 2) return table;
    if (!readLine(data, pos, names) || names.size() < 2 || names[1] != L"language_name") return table;
    // Columns 0 and 1 are the row's kind and key, never a language, whatever their header says.
    size_t column = 2;
    for (size_t i = 2; i < codes.size(); ++i) {
        if (codes[i] == languageCode) {
            column = i;
            break;
        }
    }
    while (readLine(data, pos, cells))
        if (cells.size() > column) table[cells[1]] = cells[column];
    return table;
}

bool loadLanguageTableFrom(const LocalTableFile& local, const std::wstring& name, const SkinFileReader& readSkin,
                           std::wstring_view languageCode) {
    std::string skinBytes;
    std::string_view data;
    if (local.state == LocalTableFile::Read && !local.bytes.empty() && local.bytes.size() <= kMaxLocalFile) {
        data = local.bytes;
    } else if (local.state != LocalTableFile::Missing) {
        return false;
    } else if (readSkin && readSkin(name, skinBytes) && skinBytes.size() > kMinSkinFile) {
        data = skinBytes;
    } else {
        return false;
    }
    std::map<std::wstring, std::wstring> parsed = parseLanguageTable(data, languageCode);
    std::lock_guard<std::mutex> lock(g_mutex);
    for (auto& entry : parsed) g_table[entry.first] = std::move(entry.second);
    return !parsed.empty();
}

std::optional<std::wstring> findText(const std::wstring& key) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto found = g_table.find(key);
    if (found == g_table.end()) return std::nullopt;
    return found->second;
}

std::wstring textOf(const char* key) {
    std::wstring wide = utility::fromUtf8(key ? key : "");
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_table.emplace(wide, wide).first->second;
}

void clearLanguageTable() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_table.clear();
}
