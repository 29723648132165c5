#pragma once
// The language table: every visible text of the windows, looked up by key, in the one language
// chosen when the table was loaded. Platform-free. Process-wide; safe from any thread.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Parses "multi_language.tsv" (UTF-8, TAB-separated cells, line 1 the locale codes, line 2 the
// language names, then kind, key and one text per language). The column of languageCode is
// used, or the first language's when no column has that code. Empty when the header is wrong.
std::map<std::wstring, std::wstring> parseLanguageTable(std::string_view data, std::wstring_view languageCode);

// The table file beside the program, as its reader found it.
struct LocalTableFile {
    enum State { Missing, Unusable, Read };  // Unusable: empty, over 4 MiB or not read whole
    State state = Missing;
    std::string bytes;
};
// Reads a skin file (a loose file in the skin folder, else the archive's entry); false when absent.
using SkinFileReader = std::function<bool(const std::wstring& name, std::string& bytes)>;

// The file beside the program wins; only a missing one lets the skin's copy (over 10 bytes) be
// used. The entries found are added to the table. False when nothing was parsed.
bool loadLanguageTableFrom(const LocalTableFile& local, const std::wstring& name, const SkinFileReader& readSkin,
                           std::wstring_view languageCode);

// Win32 build: the whole load of name, with the file beside the program read first.
bool loadLanguageTable(const std::wstring& name, std::wstring_view languageCode, const SkinFileReader& readSkin);

std::optional<std::wstring> findText(const std::wstring& key);
// The text of key, or the key itself, which is then stored as its own text.
std::wstring textOf(const char* key);
// Empties the table (tests).
void clearLanguageTable();
