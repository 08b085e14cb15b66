/*
 * Splits and converts the text of command lines, and escapes line breaks so that a value fits on
 * one line of output. These functions keep no state; toInt is the one that throws, and its
 * CommandError becomes an error line in the driver.
 */
#include "drive/line_words.h"

#include <charconv>
#include <sstream>

#include "drive/driver.h"

namespace drive {

// Also removes the carriage return that getline leaves on lines ending in CR LF.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::pair<std::string, std::string> firstWord(const std::string& s) {
    const auto start = s.find_first_not_of(" \t");
    if (start == std::string::npos) return {};
    const auto end = s.find_first_of(" \t", start);
    if (end == std::string::npos) return {s.substr(start), {}};
    const auto rest = s.find_first_not_of(" \t", end);
    // Skips the blanks between word and rest, but keeps those further on: "a  b  c" gives "a" and
    // "b  c".
    return {s.substr(start, end - start), rest == std::string::npos ? std::string() : s.substr(rest)};
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool isInt(const std::string& s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string must be used up and fit an int: "-3" passes, while "12a", "+5" and an empty
    // string do not.
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

int toInt(const std::string& s) {
    if (!isInt(s)) throw CommandError("not a number: '" + s + "'");
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

std::string oneLine(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

std::string unescapeLines(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A backslash before another character, or at the very end, is kept as it is.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace drive
