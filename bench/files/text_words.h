// Words, numbers and paths of the bench's text files (scenario and controls files share them).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// Splits a line into words at blanks; "double quotes" keep blanks inside one word. A '#' outside
// quotes starts a comment. Returns false for an unclosed quote.
bool SplitWords(const std::string& line, std::vector<std::string>& words);

// Whole-number and real-number words; they reject trailing junk. Numbers may be written in
// decimal or, with 0x, in hexadecimal; reals also take "nan" and "inf".
bool ParseInteger(const std::string& word, int64_t& value);
bool ParseReal(const std::string& word, double& value);

// Whether two words are the same but for the case of ASCII letters, and a word in lower case:
// names of gauges, modules, controls and keys are matched so, as the simulator matches them.
bool SameWordAnyCase(const std::string& a, const std::string& b);
std::string LowerCase(std::string word);

// The folder part of a path ("." when it has none), and a path joined to a folder unless it is
// already absolute.
std::string FolderOf(const std::string& path);
std::string JoinPath(const std::string& folder, const std::string& path);

} // namespace bench
