#pragma once
// Reading the skin's source files in the tests.
#include <map>
#include <string>
#include <vector>

namespace skintest {

// The whole file under the skin folder, as bytes; empty when it cannot be read.
std::string readSkinSource(const std::string& relativePath);

// Lines of a CR LF text (the line ends are checked separately); a final CR LF ends the last line.
std::vector<std::string> splitCrLf(const std::string& text);

std::vector<std::string> splitTabs(const std::string& line);

// The skin's language table as key -> locale -> text (UTF-8); empty when it cannot be read.
std::map<std::string, std::map<std::string, std::string>> languageTexts();

}  // namespace skintest
