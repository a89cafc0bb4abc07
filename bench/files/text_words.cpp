// Words, numbers and paths of the bench's text files.
#include "text_words.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace bench {

bool SplitWords(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                word += c;
            continue;
        }
        if (c == '#')
            break;
        if (c == '"') {
            quoted = true;
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return false;
    if (inWord)
        words.push_back(word);
    return true;
}

bool ParseInteger(const std::string& word, int64_t& value) {
    if (word.empty())
        return false;
    // Decimal unless it says 0x: a leading zero is no octal prefix ("010" is ten, as written).
    const size_t digits = word[0] == '-' || word[0] == '+' ? 1 : 0;
    const bool hexadecimal =
        word.compare(digits, 2, "0x") == 0 || word.compare(digits, 2, "0X") == 0;
    // strtoll would skip leading blanks; words have none, and a blank after a sign is junk.
    if (digits < word.size() && std::isspace(static_cast<unsigned char>(word[digits])))
        return false;
    char* end = nullptr;
    errno = 0;
    const long long parsed = std::strtoll(word.c_str(), &end, hexadecimal ? 16 : 10);
    if (errno != 0 || end == word.c_str() || *end != '\0')
        return false;
    value = parsed;
    return true;
}

bool ParseReal(const std::string& word, double& value) {
    if (word == "nan" || word == "NaN") {
        value = std::nan("");
        return true;
    }
    if (word == "inf" || word == "-inf") {
        value = word[0] == '-' ? -INFINITY : INFINITY;
        return true;
    }
    if (word.empty())
        return false;
    char* end = nullptr;
    const double parsed = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0')
        return false;
    value = parsed;
    return true;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

std::string JoinPath(const std::string& folder, const std::string& path) {
    const bool absolute = (!path.empty() && (path[0] == '/' || path[0] == '\\')) ||
                          (path.size() > 1 && path[1] == ':');
    if (absolute || folder.empty())
        return path;
    return folder + "/" + path;
}

bool SameWordAnyCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string LowerCase(std::string word) {
    for (char& c : word)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

} // namespace bench
