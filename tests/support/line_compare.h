#pragma once
// Comparing output line by line and naming the first line that differs,
// optionally with a tolerance on the integers of a line (the coordinates of
// a canvas dump).

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace testfiles {

/// The words of a line: blanks split, except inside a quoted text ("a b",
/// with \" inside); a quote inside a word (font="DejaVu Sans"/8) counts too.
inline std::vector<std::string> lineWords(const std::string& line) {
    std::vector<std::string> out;
    std::string word;
    bool quoted = false, any = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '\\' && i + 1 < line.size()) {
            word += {c, line[++i]};
        } else if (c == '"') {
            quoted = !quoted;
            word += c;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) out.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) out.push_back(word);
    return out;
}

inline bool isInteger(const std::string& s, long& value) {
    if (s.empty()) return false;
    char* end = nullptr;
    value = std::strtol(s.c_str(), &end, 10);
    return end == s.c_str() + s.size() && (std::isdigit(static_cast<unsigned char>(s.back())) != 0);
}

/// Equal, or the same words where every pair of integers differs by at most `tolerance`.
inline bool sameLine(const std::string& expected, const std::string& actual, int tolerance) {
    if (expected == actual) return true;
    if (tolerance <= 0) return false;
    const auto e = lineWords(expected), a = lineWords(actual);
    if (e.size() != a.size()) return false;
    for (std::size_t i = 0; i < e.size(); ++i) {
        long x = 0, y = 0;
        if (isInteger(e[i], x) && isInteger(a[i], y)) {
            if (std::labs(x - y) > tolerance) return false;
        } else if (e[i] != a[i]) {
            return false;
        }
    }
    return true;
}

/// Nothing when the lines agree; else which line differs and how.
inline std::optional<std::string> firstDifference(const std::vector<std::string>& expected,
                                                  const std::vector<std::string>& actual, int tolerance = 0) {
    for (std::size_t i = 0; i < expected.size() || i < actual.size(); ++i) {
        const std::string where = "line " + std::to_string(i + 1) + ": ";
        if (i >= actual.size()) return where + "expected '" + expected[i] + "', but the output ended";
        if (i >= expected.size()) return where + "unexpected '" + actual[i] + "'";
        if (!sameLine(expected[i], actual[i], tolerance))
            return "line " + std::to_string(i + 1) + ":\n  expected '" + expected[i] + "'\n  got      '" + actual[i] + "'";
    }
    return std::nullopt;
}

/// The lines of a text, without the line ends (CR LF or LF).
inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace testfiles
