#pragma once
// Splitting command lines into words and writing values as one output line.

#include <string>
#include <utility>
#include <vector>

namespace drive {

/// Without leading and trailing blanks.
std::string trim(const std::string& s);
/// The first word and the rest of the line after it (blanks inside kept).
std::pair<std::string, std::string> firstWord(const std::string& s);
std::vector<std::string> words(const std::string& s);
/// Throws CommandError when `s` is not a whole number.
int toInt(const std::string& s);
bool isInt(const std::string& s);
/// One line of output: line breaks shown as "\n".
std::string oneLine(const std::string& s);
/// "\n" in a script line stands for a line break.
std::string unescapeLines(const std::string& s);

}  // namespace drive
