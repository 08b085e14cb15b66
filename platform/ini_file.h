#pragma once
// INI files with the semantics the program's files rely on: sections and
// keys compared without regard to case, the first occurrence wins, values
// trimmed, everything else in the file kept as it is. The file is opened
// afresh for every operation; it is Windows-1252 text with CR LF on disk
// (either line end is read) and UTF-8 inside the program. Every write
// replaces the file atomically and throws IniFileError when it fails, so
// that a failure is reported and never leaves half a file.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class IniFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IniFile {
public:
    explicit IniFile(std::string path);
    const std::string& fileName() const { return path_; }

    std::string readString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    /// Decimal or 0x hex integer; the default when missing or not a number.
    int readInteger(const std::string& section, const std::string& key, int defaultValue) const;
    /// Accepts ',' or '.' as decimal mark; the default when missing or not a number.
    double readFloat(const std::string& section, const std::string& key, double defaultValue) const;
    /// "0" is false, any other integer true; the default when missing or not an integer.
    bool readBool(const std::string& section, const std::string& key, bool defaultValue) const;

    void writeString(const std::string& section, const std::string& key, const std::string& value);
    void writeInteger(const std::string& section, const std::string& key, int value);
    /// Written with the decimal mark of the settings locale (see setFloatDecimalMark).
    void writeFloat(const std::string& section, const std::string& key, double value);
    /// "1" or "0".
    void writeBool(const std::string& section, const std::string& key, bool value);

    bool sectionExists(const std::string& section) const;
    bool valueExists(const std::string& section, const std::string& key) const;
    void eraseSection(const std::string& section);
    void deleteKey(const std::string& section, const std::string& key);
    /// Section names in file order.
    std::vector<std::string> readSections() const;
    /// Key names of one section in file order (first occurrences).
    std::vector<std::string> readSection(const std::string& section) const;
    /// "key=value" lines of one section in file order (first occurrences).
    std::vector<std::string> readSectionValues(const std::string& section) const;

    /// Decimal mark used by writeFloat (the operating system's mark on the
    /// original platform); '.' unless set.
    static void setFloatDecimalMark(char mark);
    static char floatDecimalMark();

private:
    std::string path_;
};

}  // namespace platform
