#pragma once
// INI files with the semantics the program's files rely on: sections and
// keys compared without regard to case, the first occurrence wins, values
// trimmed, everything else in the file kept as it is. The file is opened
// afresh for every operation; it is Windows-1252 text with CR LF on disk
// (either line end is read) and UTF-8 inside the program. Every write
// replaces the file atomically and throws IniFileError when it fails, so
// that a failure is reported and never leaves half a file.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class IniFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IniText;
namespace detail {
class ReadView;
}

class IniFile {
public:
    explicit IniFile(std::string path);
    /// The file read once: every read of the returned object answers from
    /// that reading, so that a window reading many keys looks the file up on
    /// disk once; a write through it writes the file and reads afresh after.
    static IniFile snapshot(std::string path);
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
    /// Many edits in one read, edit and atomic write (a curve of a thousand
    /// keys is one write, not a thousand).
    void update(const std::function<void(IniText&)>& edit);
    /// Section names in file order.
    std::vector<std::string> readSections() const;
    /// Key names of one section in file order (first occurrences).
    std::vector<std::string> readSection(const std::string& section) const;
    /// "key=value" lines of one section in file order (first occurrences).
    std::vector<std::string> readSectionValues(const std::string& section) const;

    /// Decimal mark used by writeFloat (the operating system's mark on
    /// Windows); '.' unless set.
    static void setFloatDecimalMark(char mark);
    static char floatDecimalMark();
    /// How often a read has looked a file up on disk since the program
    /// started (each read checks whether the file changed); the benchmarks count them.
    static unsigned long long diskChecks();

private:
    std::shared_ptr<const detail::ReadView> view() const;
    std::string path_;
    std::shared_ptr<const detail::ReadView> snapshot_;
};

/// The text of an INI file as every IniFile operation reads and edits it:
/// lines kept as they are, lookups by the rules above. IniFile parses one
/// per operation; tests and the fuzz targets use it directly.
class IniText {
public:
    IniText() = default;
    /// Bytes of a file: UTF-8 when they form UTF-8 with a multi-byte
    /// character (a file edited in a UTF-8 editor), else Windows-1252.
    explicit IniText(std::string_view fileBytes);

    /// The trimmed value (surrounding quotes removed), or nothing when the key is missing.
    std::optional<std::string> value(const std::string& section, const std::string& key) const;
    bool hasSection(const std::string& section) const;
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(const std::string& section) const;
    std::vector<std::string> keyValues(const std::string& section) const;

    void set(const std::string& section, const std::string& key, const std::string& value);
    /// "1" or "0", as IniFile::writeBool writes them.
    void setBool(const std::string& section, const std::string& key, bool value);
    void setInt(const std::string& section, const std::string& key, int value);
    /// The text IniFile::writeFloat writes (its decimal mark).
    void setFloat(const std::string& section, const std::string& key, double value);
    /// True when something was removed.
    bool eraseSection(const std::string& section);
    bool deleteKey(const std::string& section, const std::string& key);

    /// The file's bytes: Windows-1252, every line ended by CR LF.
    std::string bytes() const;
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;   ///< UTF-8, without line ends
};

/// Files larger than this are never read (bytes).
inline constexpr std::uintmax_t kMaxReadableFileSize = 64u << 20;
/// Why the file at `path` is not read: not a regular file (a folder, a FIFO,
/// a device), or larger than `kMaxReadableFileSize`. A file that does not
/// exist, or one that can be read, gives None.
enum class UnreadableFile { None, NotRegular, TooLarge };
UnreadableFile unreadableFile(const std::string& path);

/// Replaces the file at `path` by `bytes` as every IniFile write does: a
/// temporary file beside it, flushed to disk, renamed over it. Throws
/// IniFileError naming the file and leaves the old file untouched on failure.
void writeFileAtomically(const std::string& path, const std::string& bytes);

/// The platform's float-to-text conversion: up to 15 significant digits,
/// trailing zeros dropped, an exponent ("1E-5", "1E15") only for very small
/// or very large magnitudes, `mark` as the decimal mark.
std::string formatFloatGeneral(double value, char mark);

}  // namespace platform
