/*
 * Keeps INI text as a list of lines, answers lookups from it, edits it in place and stores it as
 * Windows-1252 bytes. Reads go through a process-wide cache of indexed files, checked against what
 * stat reports for the path; a missing or unreadable file reads as an empty one. Edits bypass the
 * cache: they load the bytes afresh, change the lines in memory and swap the result in by renaming
 * a temporary file, throwing IniFileError on failure. Both routes classify lines with the same
 * parser and fold case with the same function, which keeps indexed and line-by-line lookups in
 * agreement.
 */
#include "platform/ini_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "platform/text_codec.h"

namespace platform {

namespace {

// Line ends need no place here, because the IniText constructor has already cut them off the
// lines.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The result points into the storage of `s`, so it must not outlive that text. A string of blanks
// gives an empty view.
std::string_view trimmed(std::string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Folds A to Z only; bytes of multi-byte UTF-8 characters pass unchanged, so names that differ in
// the case of an accented letter are different names. ReadView's index and sameName must both use
// this folding, or the two kinds of lookup would disagree.
char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    }
    return true;
}

/// Line ends inside a name or value would split the line on disk.
std::string oneLine(std::string_view s) {
    // Each character is replaced on its own, so a CR LF pair becomes two blanks and the length
    // stays the same.
    std::string out(s);
    for (char& c : out) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return out;
}

enum class LineKind { Other, Section, Key };

// Both views point into the line that was parsed; copy them before that line is changed or erased.
struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;    ///< section name or key, trimmed
    std::string_view value;   ///< trimmed value of a key line
};

// Only the first '=' splits, so "a=b=c" is key "a" with value "b=c". A ';' starts a comment only
// at the front of the line: "a=1 ; x" has the value "1 ; x". Lines without '=' or with nothing
// before it are Other, which lookups skip and edits leave in place.
ParsedLine parseLine(std::string_view line) {
    ParsedLine p;
    const std::string_view t = trimmed(line);
    if (t.empty() || t.front() == ';') return p;
    if (t.front() == '[') {
        const std::size_t close = t.find(']');
        p.kind = LineKind::Section;
        // For "[ab]" the bracket is at 3, so two characters are taken from index 1. Without a
        // closing bracket the rest of the line is the name; text after the bracket is ignored.
        p.name = trimmed(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        return p;
    }
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return p;
    const std::string_view key = trimmed(t.substr(0, eq));
    if (key.empty()) return p;
    p.kind = LineKind::Key;
    p.name = key;
    p.value = trimmed(t.substr(eq + 1));
    return p;
}

/// Lines [begin, end) of the first section called `section`; begin is the
/// header's index. begin == npos when there is no such section.
struct SectionRange {
    std::size_t header = std::string::npos;
    std::size_t end = 0;
    bool found() const { return header != std::string::npos; }
};

// A header of whatever name ends the range, even one that repeats the same name, so later sections
// with that name are not seen. With "[A]", "x=1", "[B]" a search for "a" gives header 0 and end 2.
SectionRange findSection(const std::vector<std::string>& lines, const std::string& section) {
    SectionRange r;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ParsedLine p = parseLine(lines[i]);
        if (p.kind != LineKind::Section) continue;
        if (r.found()) {
            r.end = i;
            return r;
        }
        if (sameName(p.name, section)) r.header = i;
    }
    if (r.found()) r.end = lines.size();
    return r;
}

// For a range that was not found, npos + 1 wraps to 0 and `end` is 0, so the loop does not run and
// the result is npos.
std::size_t findKey(const std::vector<std::string>& lines, const SectionRange& r, const std::string& key) {
    for (std::size_t i = r.header + 1; i < r.end; ++i) {
        const ParsedLine p = parseLine(lines[i]);
        if (p.kind == LineKind::Key && sameName(p.name, key)) return i;
    }
    return std::string::npos;
}

// Removes one matching pair and trims nothing inside it, which is how a value can keep blanks at
// its ends. A lone quote character is too short to be a pair and stays.
std::string_view withoutQuotes(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// Takes an optional sign, then decimal digits, or hex digits after "0x" or "$"; "-$10" gives -16.
// `out` is written only on success.
bool parseInteger(std::string_view text, int& out) {
    std::string_view t = trimmed(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    int base = 10;
    // At least one character must follow the prefix. A bare "0x" is therefore parsed as decimal,
    // stops at the 'x' and is rejected.
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t.remove_prefix(2);
    } else if (t.size() > 1 && t[0] == '$') {
        base = 16;
        t.remove_prefix(1);
    }
    unsigned long long magnitude = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), magnitude, base);
    // The whole text must be consumed, so "12px" fails, as does a magnitude too large for 64 bits.
    // A second sign fails too, because from_chars accepts none for an unsigned type.
    if (t.empty() || ec != std::errc() || ptr != t.data() + t.size()) return false;
    long long v;
    if (base == 16 && !negative && magnitude > unsigned(INT_MAX) && magnitude <= 0xFFFFFFFFULL) {
        v = (long long)(int)(unsigned)magnitude;  // "$FFFFFFFF" is -1, as a 32-bit hex text means
    } else if (magnitude > 0x80000000ULL) {
        return false;
    } else {
        // The magnitude is at most 2147483648 here, one more than INT_MAX, so that "-2147483648"
        // gets through. The same number without the minus is turned away by the range check below.
        v = negative ? -(long long)magnitude : (long long)magnitude;
    }
    if (v < INT_MIN || v > INT_MAX) return false;
    out = int(v);
    return true;
}

// Every comma becomes a point, so there is no thousands separator: "1,234.5" turns into "1.234.5",
// parsing stops at the second point and the text is refused. `out` may already have been changed
// when this returns false, so callers must ignore it then.
bool parseFloat(std::string_view text, double& out) {
    std::string t(trimmed(text));
    for (char& c : t) {
        if (c == ',') c = '.';
    }
    // Plain decimal notation only: from_chars would also take "inf" and "nan".
    bool digit = false;
    for (const char c : t) {
        if (c >= '0' && c <= '9') digit = true;
        else if (c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') return false;
    }
    if (!digit) return false;
    const char* b = t.data();
    // from_chars takes a leading '-' but no '+', so the plus is skipped by hand. The next check
    // stops "++3" and "+-3" from passing once that first sign is gone.
    if (*b == '+') ++b;
    if (*b == '+' || (*b == '-' && b != t.data())) return false;
    const auto [ptr, ec] = std::from_chars(b, t.data() + t.size(), out);
    return ec == std::errc() && ptr == t.data() + t.size();
}

// ---- files --------------------------------------------------------------

/// The file's bytes; nothing when it does not exist. `error` gets errno of
/// any other failure (a folder, a FIFO or device: EINVAL; a file beyond
/// kMaxReadableFileSize: EFBIG; no permission), 0 on success. A FIFO is
/// opened without waiting for a writer, so that it cannot block.
std::optional<std::string> readBytes(const std::string& path, int& error) {
    error = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A missing file is not an error, which lets an edit start from empty text and create it.
        // Other failures must be reported, or editFile would take an unreadable file for an empty
        // one and overwrite it.
        if (errno != ENOENT && errno != ENOTDIR) error = errno;
        return std::nullopt;
    }
    struct stat st {};
    // Asks about the open descriptor rather than the path, so the answer concerns the very file
    // that is read below, even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (!S_ISREG(st.st_mode))
        error = EINVAL;
    else if (std::uintmax_t(st.st_size) > kMaxReadableFileSize)
        error = EFBIG;
    if (error != 0) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char buf[65536];
    for (;;) {
        if (bytes.size() > kMaxReadableFileSize) {
            // It grew while it was read.
            error = EFBIG;
            ::close(fd);
            return std::nullopt;
        }
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // A signal arrived before any data was read; the read is simply repeated.
            if (errno == EINTR) continue;
            error = errno;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buf, std::size_t(n));
    }
    ::close(fd);
    return bytes;
}

}  // namespace

// Looks at type and size through stat without opening the file, so a path that cannot be looked up
// gives None too.
UnreadableFile unreadableFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return UnreadableFile::None;
    if (!S_ISREG(st.st_mode)) return UnreadableFile::NotRegular;
    if (std::uintmax_t(st.st_size) > kMaxReadableFileSize) return UnreadableFile::TooLarge;
    return UnreadableFile::None;
}

namespace {

// Drops the error on purpose of the read side: with no lines to find, callers get their default
// values. Edits call readBytes themselves and do look at the error.
IniText loadForReading(const std::string& path) {
    int error = 0;
    const auto bytes = readBytes(path, error);
    return bytes ? IniText(*bytes) : IniText();
}

}  // namespace

namespace detail {

/// A file read for lookups: its text and an index of the keys of each
/// section's first occurrence, with the same results as IniText's lookups.
class ReadView {
public:
    explicit ReadView(IniText text) : text_(std::move(text)) {
        // Points at the key map of the section being indexed, and is null before the first header
        // and inside a repeated section, whose keys are thus left out. The pointer stays valid
        // while keys_ grows, since an unordered_map does not move its elements when it rehashes.
        std::unordered_map<std::string, std::size_t>* current = nullptr;
        // Must use the member: the parameter has been moved from by now.
        const auto& lines = text_.lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const ParsedLine p = parseLine(lines[i]);
            if (p.kind == LineKind::Section) {
                // The entry is made at the header, so hasSection is true for a section without
                // keys as well.
                const auto [it, added] = keys_.try_emplace(lowerName(p.name));
                current = added ? &it->second : nullptr;
            } else if (p.kind == LineKind::Key && current) {
                // try_emplace keeps an existing entry, so the first of several equal keys wins, as
                // in findKey.
                current->try_emplace(lowerName(p.name), i);
            }
        }
    }
    const IniText& text() const { return text_; }
    std::optional<std::string> value(const std::string& section, const std::string& key) const {
        const auto s = keys_.find(lowerName(section));
        if (s == keys_.end()) return std::nullopt;
        const auto k = s->second.find(lowerName(key));
        if (k == s->second.end()) return std::nullopt;
        // The index holds only line numbers; the line is parsed again for its value, and the
        // result is a copy that does not depend on this view.
        return std::string(withoutQuotes(parseLine(text_.lines()[k->second]).value));
    }
    bool hasSection(const std::string& section) const { return keys_.count(lowerName(section)) != 0; }

private:
    static std::string lowerName(std::string_view name) {
        std::string out(name);
        for (char& c : out) c = asciiLower(c);
        return out;
    }
    IniText text_;
    /// Lower-case section name, then lower-case key, to its line.
    std::unordered_map<std::string, std::unordered_map<std::string, std::size_t>> keys_;
};

}  // namespace detail

using detail::ReadView;

namespace {

/// The last views of the files read, each with what identified the file when
/// it was read. Windows re-read the settings file at every paint; a large
/// file is parsed again only when it changed. A file changed within the
/// timestamp resolution of the moment it was read is read again each time
/// (the same size and time could hide a second change).
class ReadCache {
public:
    // The returned pointer shares ownership, so a view stays usable by its holder after the cache
    // has dropped or replaced it. Loading happens under the mutex, so threads that miss at the
    // same time read one after the other.
    std::shared_ptr<const ReadView> view(const std::string& path) {
        ++checks;
        struct stat st {};
        // Nothing is stored for a path that cannot be looked up, so a file created later is found
        // by the next read.
        if (::stat(path.c_str(), &st) != 0) return std::make_shared<const ReadView>(IniText());
        // Taken before the file is read. If the file changes in between, the entry carries the
        // older identity, the next stat differs and the file is read again.
        const Identity id{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec,
                          st.st_ctim.tv_sec * 1'000'000'000LL + st.st_ctim.tv_nsec};
        std::lock_guard lock(mutex_);
        auto it = entries_.find(path);
        if (it != entries_.end() && it->second.id == id && it->second.trusted) return it->second.view;
        const long long readAt = nowNs();
        auto view = std::make_shared<const ReadView>(loadForReading(path));
        // At 16 paths a new one empties the whole map, which bounds the memory held without
        // tracking use. A known path only replaces its own entry.
        if (entries_.size() >= 16 && it == entries_.end()) entries_.clear();
        // With the 50 ms slack, a file changed at 1000 ms and read at 1030 ms is not trusted, as
        // 1000 is not below 980; read at 1100 ms it is, as 1000 is below 1050. The later of both
        // times counts, because a program can set the modification time back but not the change
        // time.
        entries_[path] = Entry{id, view, std::max(id.mtimeNs, id.ctimeNs) < readAt - kTimestampSlackNs};
        return view;
    }
    // Atomic because view() counts before taking the mutex and diskChecks() reads it without the
    // mutex.
    std::atomic<unsigned long long> checks{0};

private:
    static constexpr long long kTimestampSlackNs = 50'000'000;   // well above the file systems' timestamp steps
    struct Identity {
        dev_t dev;
        ino_t ino;
        off_t size;
        long long mtimeNs;
        long long ctimeNs;   ///< a change of access rights too
        bool operator==(const Identity&) const = default;
    };
    struct Entry {
        Identity id;
        std::shared_ptr<const ReadView> view;
        bool trusted;
    };
    static long long nowNs() {
        timespec t {};
        ::clock_gettime(CLOCK_REALTIME, &t);
        return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
    }
    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
};

// Built at first use and shared by all IniFile objects in the process.
ReadCache& readCache() {
    static ReadCache cache;
    return cache;
}

std::shared_ptr<const ReadView> readView(const std::string& path) { return readCache().view(path); }

/// The file a write replaces: the target of a symbolic link, so that the link stays.
std::string writeTarget(const std::string& path) {
    std::error_code ec;
    // canonical follows a chain of links to the final file. Renaming over the link's own name
    // would replace the link by a regular file.
    if (std::filesystem::is_symlink(path, ec)) {
        const auto target = std::filesystem::canonical(path, ec);
        if (!ec) return target.string();
    }
    return path;
}

// Takes the error as a value because unlink may change errno before the message is built. The
// message names the path the caller gave, not the resolved target or the temporary file.
[[noreturn]] void failWrite(const std::string& path, int error, const std::string& tmp) {
    if (!tmp.empty()) ::unlink(tmp.c_str());
    throw IniFileError("Cannot write the file " + path + ": " + std::strerror(error));
}

}  // namespace

void writeFileAtomically(const std::string& path, const std::string& bytes) {
    static std::atomic<unsigned> counter{0};
    const std::string target = writeTarget(path);
    // The temporary file lies beside the target because rename cannot cross file systems. Process
    // id and counter keep names apart between processes and between writes in one process.
    const std::string tmp = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);

    // O_EXCL makes the open fail if that name already exists, instead of writing into someone
    // else's file.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) failWrite(path, errno, "");

    struct stat st {};
    // The rename brings in a new file, so the old one's permission bits are copied first. When
    // there is no old file, 0666 reduced by the umask stands.
    if (::stat(target.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);

    std::size_t done = 0;
    // write may accept fewer bytes than asked for, so the loop goes on from `done` until all are
    // out.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved before close, which may overwrite errno.
            const int e = errno;
            ::close(fd);
            failWrite(path, e, tmp);
        }
        done += std::size_t(n);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on a file with missing contents.
    if (::fsync(fd) != 0) {
        const int e = errno;
        ::close(fd);
        failWrite(path, e, tmp);
    }
    // Some file systems report a failed write only at close, so this result counts as part of the
    // write.
    if (::close(fd) != 0) failWrite(path, errno, tmp);
    if (::rename(tmp.c_str(), target.c_str()) != 0) failWrite(path, errno, tmp);

    // Make the rename itself durable; a failure here loses nothing already written.
    const std::string dir = std::filesystem::path(target).parent_path().string();
    // A bare name such as "settings.ini" has an empty parent path and lies in the working
    // directory.
    const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

namespace {

// `edit` changes the text and returns whether there is anything to store. On false nothing is
// written, so deleting a key from a missing file does not create that file.
template <typename Edit>
void editFile(const std::string& path, Edit edit) {
    int error = 0;
    const auto before = readBytes(path, error);
    if (error != 0) throw IniFileError("Cannot read the file " + path + ": " + std::strerror(error));
    IniText text = before ? IniText(*before) : IniText();
    if (!edit(text)) return;
    // Compared as bytes, not as lines: a file with bare LF ends or a UTF-8 byte order mark differs
    // from its normal form and is rewritten even if the edit changed no value.
    std::string after = text.bytes();
    // A file that already holds exactly this is left alone: rewriting it
    // would change nothing but cost a flush to the disk.
    if (before && *before == after) return;
    // The renamed file has a different inode from the one it replaces, so the cache's identity
    // check notices the write.
    writeFileAtomically(path, after);
}

// One mark for the whole process, used by IniFile::writeFloat and IniText::setFloat. Reading does
// not depend on it, since parseFloat takes both marks.
char& decimalMark() {
    static char mark = '.';
    return mark;
}

}  // namespace

// ---- IniText ------------------------------------------------------------

IniText::IniText(std::string_view fileBytes) {
    std::string_view raw = fileBytes;
    // The three bytes of the UTF-8 byte order mark settle the encoding and are removed, so they do
    // not become part of the first line. bytes() does not put them back.
    const bool bom = raw.size() >= 3 && raw.substr(0, 3) == "\xEF\xBB\xBF";
    if (bom) raw.remove_prefix(3);
    const std::string text = (bom || looksLikeUtf8(raw)) ? std::string(raw) : cp1252ToUtf8(raw);

    std::size_t start = 0;
    // CR LF, a lone LF and a lone CR each end one line: "a\r\n\r\nb" gives "a", an empty line and
    // "b".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines_.emplace_back(text, start, i - start);
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Keeps a last line that has no line end. Text that does end in one adds no empty line here,
    // so loading and saving do not grow the file.
    if (start < text.size()) lines_.emplace_back(text, start);
}

std::optional<std::string> IniText::value(const std::string& section, const std::string& key) const {
    const SectionRange r = findSection(lines_, section);
    if (!r.found()) return std::nullopt;
    const std::size_t i = findKey(lines_, r, key);
    if (i == std::string::npos) return std::nullopt;
    return std::string(withoutQuotes(parseLine(lines_[i]).value));
}

bool IniText::hasSection(const std::string& section) const { return findSection(lines_, section).found(); }

std::vector<std::string> IniText::sections() const {
    std::vector<std::string> out;
    for (const std::string& line : lines_) {
        const ParsedLine p = parseLine(line);
        if (p.kind != LineKind::Section) continue;
        bool seen = false;
        // Compares with every name collected so far; the spelling of the first occurrence is the
        // one returned.
        for (const std::string& s : out) seen = seen || sameName(s, p.name);
        if (!seen) out.emplace_back(p.name);
    }
    return out;
}

std::vector<std::string> IniText::keys(const std::string& section) const {
    std::vector<std::string> out;
    const SectionRange r = findSection(lines_, section);
    if (!r.found()) return out;
    for (std::size_t i = r.header + 1; i < r.end; ++i) {
        const ParsedLine p = parseLine(lines_[i]);
        if (p.kind != LineKind::Key) continue;
        bool seen = false;
        for (const std::string& k : out) seen = seen || sameName(k, p.name);
        if (!seen) out.emplace_back(p.name);
    }
    return out;
}

// Values keep their quotes here, unlike in value(): a line Name="A" is returned with them.
std::vector<std::string> IniText::keyValues(const std::string& section) const {
    std::vector<std::string> out;
    const SectionRange r = findSection(lines_, section);
    if (!r.found()) return out;
    for (const std::string& key : keys(section)) {
        // findKey cannot miss, because keys() took the name from this same range by the same
        // comparison.
        const ParsedLine p = parseLine(lines_[findKey(lines_, r, key)]);
        out.push_back(std::string(p.name) + "=" + std::string(p.value));
    }
    return out;
}

void IniText::setBool(const std::string& section, const std::string& key, bool value) {
    set(section, key, value ? "1" : "0");
}

void IniText::setInt(const std::string& section, const std::string& key, int value) {
    set(section, key, std::to_string(value));
}

void IniText::setFloat(const std::string& section, const std::string& key, double value) {
    set(section, key, formatFloatGeneral(value, IniFile::floatDecimalMark()));
}

// Only the first matching key of the first matching section is changed, the one lookups return.
// Line ends are replaced before the search, so the names looked for are the ones that would be
// written.
void IniText::set(const std::string& section, const std::string& key, const std::string& value) {
    const std::string sec = oneLine(trimmed(section));
    const std::string k = oneLine(trimmed(key));
    const std::string v = oneLine(value);
    const SectionRange r = findSection(lines_, sec);
    if (!r.found()) {
        lines_.push_back("[" + sec + "]");
        lines_.push_back(k + "=" + v);
        return;
    }
    const std::size_t i = findKey(lines_, r, k);
    if (i != std::string::npos) {
        // Keeps the key's spelling from the file but not its spacing: "Key = 3" set to 4 becomes
        // "Key=4". The name is copied into a new string before the assignment overwrites the line
        // it points into.
        lines_[i] = std::string(parseLine(lines_[i]).name) + "=" + v;
        return;
    }
    // After the section's last line that is not blank, so that the blank
    // lines before the next section stay where they are.
    std::size_t at = r.end;
    while (at > r.header + 1 && trimmed(lines_[at - 1]).empty()) --at;
    // With "[A]", "x=1", an empty line and "[B]", `end` is 3 and `at` steps back to 2, so the key
    // lands right after "x=1". In a section without other lines it goes directly below the header.
    lines_.insert(lines_.begin() + std::ptrdiff_t(at), k + "=" + v);
}

bool IniText::eraseSection(const std::string& section) {
    bool erased = false;
    // Searches again after each removal, since the indices have shifted. Every section of that
    // name must go, or a later duplicate would become the first and show up in lookups.
    for (SectionRange r = findSection(lines_, section); r.found(); r = findSection(lines_, section)) {
        lines_.erase(lines_.begin() + std::ptrdiff_t(r.header), lines_.begin() + std::ptrdiff_t(r.end));
        erased = true;
    }
    return erased;
}

bool IniText::deleteKey(const std::string& section, const std::string& key) {
    const SectionRange r = findSection(lines_, section);
    if (!r.found()) return false;
    bool deleted = false;
    // Runs from the end so that an erase does not move lines still to be checked. All duplicates
    // in the section go, or the next one would take the deleted key's place.
    for (std::size_t i = r.end; i-- > r.header + 1;) {
        const ParsedLine p = parseLine(lines_[i]);
        if (p.kind == LineKind::Key && sameName(p.name, key)) {
            lines_.erase(lines_.begin() + std::ptrdiff_t(i));
            deleted = true;
        }
    }
    return deleted;
}

std::string IniText::bytes() const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return utf8ToCp1252(text);
}

// ---- IniFile ------------------------------------------------------------

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

// Goes through the cache like any read, so taking a snapshot of an unchanged file need not parse
// it again.
IniFile IniFile::snapshot(std::string path) {
    IniFile file(std::move(path));
    file.snapshot_ = readView(file.path_);
    return file;
}

// Without a snapshot each call looks the file up on disk, so two reads in a row may see different
// versions of it.
std::shared_ptr<const ReadView> IniFile::view() const { return snapshot_ ? snapshot_ : readView(path_); }

unsigned long long IniFile::diskChecks() { return readCache().checks.load(); }

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
    // value() returns its own string, so nothing refers to the view once this expression has
    // released it.
    return view()->value(section, key).value_or(defaultValue);
}

int IniFile::readInteger(const std::string& section, const std::string& key, int defaultValue) const {
    const auto text = view()->value(section, key);
    int v = 0;
    return text && parseInteger(*text, v) ? v : defaultValue;
}

double IniFile::readFloat(const std::string& section, const std::string& key, double defaultValue) const {
    const auto text = view()->value(section, key);
    double v = 0;
    return text && parseFloat(*text, v) ? v : defaultValue;
}

// Goes through the integer parser, so "$0" is false and "-1" is true, while words such as "true"
// give the default.
bool IniFile::readBool(const std::string& section, const std::string& key, bool defaultValue) const {
    const auto text = view()->value(section, key);
    int v = 0;
    return text && parseInteger(*text, v) ? v != 0 : defaultValue;
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
    // Dropped before the edit, so that later reads go to the disk even when the write throws.
    snapshot_.reset();
    editFile(path_, [&](IniText& t) {
        t.set(section, key, value);
        return true;
    });
}

void IniFile::writeInteger(const std::string& section, const std::string& key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeFloat(const std::string& section, const std::string& key, double value) {
    writeString(section, key, formatFloatGeneral(value, floatDecimalMark()));
}

void IniFile::writeBool(const std::string& section, const std::string& key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

bool IniFile::sectionExists(const std::string& section) const { return view()->hasSection(section); }

bool IniFile::valueExists(const std::string& section, const std::string& key) const {
    return view()->value(section, key).has_value();
}

void IniFile::eraseSection(const std::string& section) {
    snapshot_.reset();
    editFile(path_, [&](IniText& t) { return t.eraseSection(section); });
}

void IniFile::deleteKey(const std::string& section, const std::string& key) {
    snapshot_.reset();
    editFile(path_, [&](IniText& t) { return t.deleteKey(section, key); });
}

// The edit always counts as a change, but editFile still skips the write when the bytes come out
// equal. If `edit` throws, nothing has been written.
void IniFile::update(const std::function<void(IniText&)>& edit) {
    snapshot_.reset();
    editFile(path_, [&](IniText& t) {
        edit(t);
        return true;
    });
}

std::vector<std::string> IniFile::readSections() const { return view()->text().sections(); }

std::vector<std::string> IniFile::readSection(const std::string& section) const {
    return view()->text().keys(section);
}

std::vector<std::string> IniFile::readSectionValues(const std::string& section) const {
    return view()->text().keyValues(section);
}

void IniFile::setFloatDecimalMark(char mark) { decimalMark() = mark; }
char IniFile::floatDecimalMark() { return decimalMark(); }

// ---- float text ---------------------------------------------------------

std::string formatFloatGeneral(double value, char mark) {
    // NaN is the one value unequal to itself. The texts for it and for the infinities contain
    // letters parseFloat refuses, so reading them back gives the caller's default.
    if (value != value) return "NAN";
    // Negative zero compares equal to zero and so loses its sign here.
    if (value == 0) return "0";
    if (value > 1.7976931348623157e308) return "INF";
    if (value < -1.7976931348623157e308) return "-INF";
    char buf[64];
    // Precision 15 in general format switches to an exponent from 1E15 up and below 0.0001; 100000
    // stays "100000".
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    // "1.5e+20" and "1e-05" become "1.5E20" and "1E-5".
    const std::size_t e = s.find('e');
    if (e != std::string::npos) {
        std::string mantissa = s.substr(0, e);
        std::string exponent = s.substr(e + 1);
        const bool negative = !exponent.empty() && exponent.front() == '-';
        // A plus is dropped and a minus kept in `negative`, so that leading zeros can be stripped:
        // "-05" becomes "5" and is joined again as "E-5".
        if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) exponent.erase(0, 1);
        while (exponent.size() > 1 && exponent.front() == '0') exponent.erase(0, 1);
        s = mantissa + "E" + (negative ? "-" : "") + exponent;
    }
    // Done last, on the finished text; to_chars writes '.' whatever the locale is.
    for (char& c : s) {
        if (c == '.') c = mark;
    }
    return s;
}

}  // namespace platform
