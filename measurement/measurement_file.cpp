#include "measurement/measurement_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "platform/text_codec.h"

namespace measurement {

const char* const kImportFilter =
    "REW (*.txt)|*.txt;*.TXT|ARTA (*.txt)|*.txt;*.TXT|FRD (*.frd)|*.frd;*.FRD|ZMA (*.zma)|*.zma;*.ZMA";

FileFormat formatOfFilterIndex(int filterIndex) {
    switch (filterIndex) {
    case 2: return FileFormat::Arta;
    case 3: return FileFormat::Frd;
    case 4: return FileFormat::Zma;
    default: return FileFormat::Rew;
    }
}

namespace {

/// Replaces the first `what` of `text` by `by`; false when there is none.
bool replaceFirst(std::string& text, const std::string& what, const char* by) {
    const std::size_t at = text.find(what);
    if (at == std::string::npos) return false;
    text.replace(at, what.size(), by);
    return true;
}

/// The first `what` becomes "X", the next "Y".
void markPair(std::string& text, const std::string& what) {
    replaceFirst(text, what, "X");
    replaceFirst(text, what, "Y");
}

void appendYYWithoutY(std::string& text) {
    if (text.find('Y') == std::string::npos) text += "YY";
}

}  // namespace

std::string MarkColumnsBySeparator(std::string line) {
    markPair(line, "; ");
    markPair(line, ", ");
    markPair(line, " ");
    markPair(line, "\t");
    appendYYWithoutY(line);
    return line;
}

std::string MarkColumnsByDigits(std::string line) {
    // The pattern: every character that can belong to a number is '0', every other a blank.
    std::string pattern = line;
    for (char& c : pattern) {
        const bool numberChar = c == '-' || c == '.' || (c >= '0' && c <= '9');
        c = numberChar ? '0' : ' ';
    }
    std::string result;
    for (int number = 1; number <= 3; ++number) {
        // Positions counted from 1, 0 for none.
        const std::size_t first = pattern.find('0');
        const std::size_t end = pattern.find("0 ");
        const std::size_t from = first == std::string::npos ? 0 : first + 1;
        std::size_t to = end == std::string::npos ? 0 : end + 1;
        if (number == 3 && end == std::string::npos) to = pattern.size();
        if (from > 0 && from < to) {
            const std::string text = line.substr(from - 1, to - from + 1);
            if (number == 1) result += text + "X";
            if (number == 2) result += text;
            if (number == 3) result += "Y" + text;
            line.erase(0, to);
            pattern.erase(0, to);
        }
    }
    appendYYWithoutY(result);
    return result;
}

std::string MarkTabColumns(std::string line) {
    // Leading and trailing separators stand for no column; a run of TABs
    // and blanks between two fields is one separator.
    const auto isSeparator = [](char c) { return c == ' ' || c == '\t'; };
    std::string marked;
    int separators = 0;
    std::size_t i = 0;
    while (i < line.size() && isSeparator(line[i])) ++i;
    while (i < line.size()) {
        if (!isSeparator(line[i])) {
            marked.push_back(line[i++]);
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && isSeparator(line[end])) ++end;
        if (end == line.size()) break;
        const std::string run = line.substr(i, end - i);
        if (separators < 2)
            marked += separators == 0 ? "X" : "Y";
        else
            marked += run;
        ++separators;
        i = end;
    }
    appendYYWithoutY(marked);
    return marked;
}

std::string markColumns(FileFormat format, const std::string& line) {
    switch (format) {
    case FileFormat::Rew: return MarkColumnsBySeparator(line);
    case FileFormat::Arta: return MarkColumnsByDigits(line);
    case FileFormat::Frd:
    case FileFormat::Zma: return MarkTabColumns(line);
    }
    return MarkTabColumns(line);
}

namespace {

bool isDecimalMark(char c) { return c == ',' || c == '.'; }

/// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

/// The full decimal reading of a number text (its mark at `mark`), as the
/// edits read it: a value beyond the double range is no number, one below
/// it is 0, and so is minus zero. Only a decimal comma needs a copy.
[[gnu::noinline]] bool fullNumberValue(std::string_view text, std::size_t mark, double& value) {
    char small[64];
    std::string large;
    const char* from = text.data();
    if (mark != std::string_view::npos && text[mark] == ',') {
        char* copy = small;
        if (text.size() > sizeof small) {
            large.assign(text);
            copy = large.data();
        } else {
            std::memcpy(small, text.data(), text.size());
        }
        copy[mark] = '.';
        from = copy;
    }
    value = 0;
    const auto [ptr, ec] = std::from_chars(from, from + text.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        const std::string_view integer = text.substr(0, mark);
        if (integer.find_first_of("123456789") != std::string_view::npos) return false;
        value = 0;
    } else if (ec != std::errc()) {
        value = 0;
    }
    if (value == 0) value = 0.0;   // minus zero too
    return true;
}

/// `IsNumberText` and `ParseNumber` of the edits in one pass: whether the
/// text is a number, and then its value. With `exponent` given, an 'e' or
/// 'E' ends the pass: no number, and `*exponent` is where it stands.
///
/// Most texts have few digits: their digits as one integer m <= 2^53 and a
/// power 10^k <= 10^22 are both exact doubles, so m / 10^k, rounded once,
/// is the double nearest to the text, as the full decimal reading gives it.
/// Any other text takes the full reading.
inline bool numberTextValue(std::string_view text, double& value, std::size_t* exponent = nullptr) {
    const std::size_t size = text.size();
    const auto digitAt = [&](std::size_t i) { return i < size && text[i] >= '0' && text[i] <= '9'; };
    // [-]digits[mark digits], the digits also gathered as one integer (it
    // wraps beyond 19 digits, where it is not used).
    const bool negative = size > 0 && text[0] == '-';
    std::uint64_t mantissa = 0;
    std::size_t i = negative ? 1 : 0;
    for (; digitAt(i); ++i) mantissa = mantissa * 10 + std::uint64_t(text[i] - '0');
    std::size_t digits = i - (negative ? 1 : 0);
    std::size_t mark = std::string_view::npos;
    if (i < size && isDecimalMark(text[i])) {
        mark = i++;
        for (; digitAt(i); ++i) mantissa = mantissa * 10 + std::uint64_t(text[i] - '0');
        digits += i - mark - 1;
    }
    if (i < size) {
        if (exponent != nullptr && (text[i] == 'e' || text[i] == 'E')) *exponent = i;
        return false;
    }
    if (digits == 0 || isDecimalMark(text.back())) return false;
    if (size > 2 && text[0] == '0' && !isDecimalMark(text[1])) return false;
    const std::size_t decimals = mark == std::string_view::npos ? 0 : size - mark - 1;
    if (digits > 19 || mantissa > (std::uint64_t(1) << 53) || decimals >= kExactPowersOfTen.size())
        return fullNumberValue(text, mark, value);
    value = mantissa == 0 ? 0.0 : double(mantissa) / kExactPowersOfTen[decimals];
    if (negative && mantissa != 0) value = -value;
    return true;
}

/// `measuredNumber` of a text with an exponent at `e` (after a leading '+').
[[gnu::noinline]] bool numberWithExponent(std::string_view mantissa, std::size_t e, double& value) {
    std::string_view power = mantissa.substr(e + 1);
    mantissa = mantissa.substr(0, e);
    const bool negativePower = !power.empty() && power[0] == '-';
    if (!power.empty() && (power[0] == '+' || power[0] == '-')) power.remove_prefix(1);
    double unused = 0;
    if (power.empty() || power.size() > 4 || !numberTextValue(mantissa, unused) ||
        !std::all_of(power.begin(), power.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // The mantissa with '.' as its mark, read with its exponent in one go.
    char small[96];
    std::string large;
    char* clean = small;
    if (mantissa.size() + 2 + power.size() > sizeof small) {
        large.resize(mantissa.size() + 2 + power.size());
        clean = large.data();
    }
    std::memcpy(clean, mantissa.data(), mantissa.size());
    const std::size_t mark = mantissa.find_last_of(".,");
    if (mark != std::string_view::npos) clean[mark] = '.';
    std::size_t length = mantissa.size();
    clean[length++] = 'e';
    if (negativePower) clean[length++] = '-';
    std::memcpy(clean + length, power.data(), power.size());
    length += power.size();
    value = 0;
    const auto [ptr, ec] = std::from_chars(clean, clean + length, value);
    return ec == std::errc() && ptr == clean + length && std::isfinite(value);
}

/// `measuredNumber` of a part of a line: whether it is a number, and then its value.
inline bool measuredNumberOf(std::string_view text, double& value) {
    std::string_view mantissa = text;
    if (mantissa.size() > 1 && mantissa[0] == '+' && mantissa[1] != '-') mantissa.remove_prefix(1);
    // Without an exponent the pass over the text is all; one stops at its 'e'.
    std::size_t e = std::string_view::npos;
    if (numberTextValue(mantissa, value, &e)) return true;
    return e != std::string_view::npos && numberWithExponent(mantissa, e, value);
}

}  // namespace

std::optional<double> measuredNumber(const std::string& text) {
    double value = 0;
    if (!measuredNumberOf(text, value)) return std::nullopt;
    return value;
}

ColumnFields splitMarkedColumns(const std::string& marked) {
    ColumnFields fields;
    const std::size_t x = marked.find('X');
    const std::size_t y = marked.find('Y');
    fields.frequency = x == std::string::npos ? "A" : marked.substr(0, x);
    if (y == std::string::npos) {
        fields.value = "B";
    } else {
        const std::size_t from = x == std::string::npos ? 0 : x + 1;
        fields.value = y >= from ? marked.substr(from, y - from) : "";
    }
    if (marked.empty())
        fields.phase = "C";
    else
        fields.phase = y == std::string::npos ? "" : marked.substr(y + 1);
    return fields;
}

namespace {

/// The lines of a stream, each kept to `kMaxLineLength` bytes, read in
/// large blocks and handed out as views into the block: no copy of a line
/// unless it spans two blocks.
class LineReader {
public:
    /// `bytes`: what the stream holds, when it can tell (-1 when not); a
    /// small text needs no large block.
    LineReader(std::istream& in, std::int64_t bytes)
        : in_(in.good() ? in.rdbuf() : nullptr),
          bufferBytes_(bytes < 0 ? kBufferBytes
                                 : std::clamp(std::size_t(bytes) + 1, kSmallBufferBytes, kBufferBytes)),
          buffer_(std::make_unique_for_overwrite<char[]>(bufferBytes_)),
          atEnd_(in_ == nullptr) {}

    /// The next line without its LF or CR LF, valid until the next call;
    /// false at the end of the stream. The bytes beyond the limit are skipped.
    bool next(std::string_view& line) {
        // The line begins at `begin_`; when it runs on past a block, only
        // its first `kMaxLineLength` bytes are kept for it.
        std::size_t searchFrom = begin_;
        for (;;) {
            const char* data = buffer_.get();
            if (const void* lf = std::memchr(data + searchFrom, '\n', end_ - searchFrom)) {
                const std::size_t at = std::size_t(static_cast<const char*>(lf) - data);
                line = keptLine(begin_, at);
                begin_ = at + 1;
                return true;
            }
            if (atEnd_) {
                // The last line, without LF; nothing at all at the end of the stream.
                if (begin_ == end_) {
                    line = {};
                    return false;
                }
                line = keptLine(begin_, end_);
                begin_ = end_;
                return true;
            }
            // The kept part of the unfinished line to the front, then the next block behind it.
            const std::size_t pending = std::min(end_ - begin_, kMaxLineLength);
            std::memmove(buffer_.get(), data + begin_, pending);
            begin_ = 0;
            end_ = pending;
            searchFrom = pending;
            const std::streamsize got = in_->sgetn(buffer_.get() + end_, std::streamsize(bufferBytes_ - end_));
            if (got <= 0) atEnd_ = true;
            else end_ += std::size_t(got);
        }
    }

private:
    /// The kept part of an unfinished line and the block read behind it;
    /// a small text's block holds the whole text.
    static constexpr std::size_t kBufferBytes = kMaxLineLength + (std::size_t(1) << 17);
    static constexpr std::size_t kSmallBufferBytes = kMaxLineLength + 4096;

    /// [from, to) kept to `kMaxLineLength` bytes, without a CR at its end.
    std::string_view keptLine(std::size_t from, std::size_t to) const {
        std::size_t kept = std::min(to - from, kMaxLineLength);
        if (kept > 0 && buffer_[from + kept - 1] == '\r') --kept;
        return std::string_view(buffer_.get() + from, kept);
    }

    std::streambuf* in_;
    std::size_t bufferBytes_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;   ///< the first unread byte
    std::size_t end_ = 0;     ///< past the last byte read
    bool atEnd_;
};

std::string asUtf8(const std::string& bytes) {
    return platform::looksLikeUtf8(bytes) ? bytes : platform::cp1252ToUtf8(bytes);
}

/// Header window, column title and kind texts of the formats with a header.
struct HeaderRule {
    int window;
    const char* title;
    const char* responseText;
    const char* impedanceText;
};
const HeaderRule kRewHeader{24, "* Freq(Hz)", "SPL(dB)", "Z(Ohms)"};
const HeaderRule kArtaHeader{20, "Frequency(Hz)", "Magnitude(dB)", "Impedance(Ohm"};

/// Comment lines of FRD and ZMA files: the first character after leading
/// blanks is '*', '#' or ';'.
bool isCommentLine(std::string_view line) {
    const std::size_t at = line.find_first_not_of(" \t");
    return at != std::string::npos && (line[at] == '*' || line[at] == '#' || line[at] == ';');
}

/// The three fields of a data line, as `splitMarkedColumns` gives them.
struct FieldViews {
    std::string_view frequency;
    std::string_view value;
    std::string_view phase;
};

/// What a byte is to `plainFields`: part of a field, a separator, or one
/// that only the format's splitter handles.
enum ByteClass : std::uint8_t { kFieldByte = 0, kSeparatorByte = 1, kSplitterByte = 2 };
constexpr std::array<std::uint8_t, 256> byteClasses(bool rew) {
    std::array<std::uint8_t, 256> classes{};
    classes[' '] = kSeparatorByte;
    classes['\t'] = rew ? kSplitterByte : kSeparatorByte;
    classes['X'] = classes['Y'] = kSplitterByte;
    if (rew) classes[';'] = classes[','] = kSplitterByte;
    return classes;
}
constexpr std::array<std::uint8_t, 256> kRewBytes = byteClasses(true);
constexpr std::array<std::uint8_t, 256> kTabBytes = byteClasses(false);

/// The fields of a trimmed REW, FRD or ZMA line whose splitter would only
/// turn its first two separators into the marks: no 'X' or 'Y' in it, and
/// in REW no other separator than blanks ("; ", ", " and TABs need the
/// splitter). A separator is one blank in REW, a run of blanks and TABs in
/// FRD and ZMA. Nothing for any other line.
std::optional<FieldViews> plainFields(FileFormat format, std::string_view line) {
    if (format == FileFormat::Arta) return std::nullopt;
    const bool rew = format == FileFormat::Rew;
    const std::array<std::uint8_t, 256>& classes = rew ? kRewBytes : kTabBytes;
    const auto classOf = [&](std::size_t i) { return classes[static_cast<unsigned char>(line[i])]; };
    // [begin, end) of the first two separators, in one pass over the line.
    std::size_t begin[2] = {0, 0}, end[2] = {0, 0};
    int separators = 0;
    for (std::size_t i = 0; i < line.size();) {
        const std::uint8_t k = classOf(i);
        if (k == kFieldByte) {
            ++i;
            continue;
        }
        if (k == kSplitterByte) return std::nullopt;
        const std::size_t from = i++;
        if (!rew)
            while (i < line.size() && classOf(i) == kSeparatorByte) ++i;
        if (separators < 2) {
            begin[separators] = from;
            end[separators] = i;
            ++separators;
        }
    }
    // Without a separator the marked text is the line and "YY", with one "aXbYY".
    if (separators == 0) return FieldViews{"A", line, "Y"};
    if (separators == 1) return FieldViews{line.substr(0, begin[0]), line.substr(end[0]), "Y"};
    return FieldViews{line.substr(0, begin[0]), line.substr(end[0], begin[1] - end[0]), line.substr(end[1])};
}

/// `line` without the blanks and TABs at either end.
std::string_view trimmedLine(std::string_view line) {
    const auto separator = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t from = 0, to = line.size();
    while (from < to && separator(line[from])) ++from;
    while (to > from && separator(line[to - 1])) --to;
    return line.substr(from, to - from);
}

void storeDataLine(ImportedPoints& p, FileFormat format, std::string_view line, long double& sum) {
    const int n = p.lineCount + 1;
    p.lineCount = n;
    // Blanks and TABs at either end stand for no column (a line ending in a TAB keeps its phase).
    const std::string_view trimmed = trimmedLine(line);
    double f = 0, v = 0, ph = 0;
    bool isF = false, isV = false, isP = false;
    if (const std::optional<FieldViews> fields = plainFields(format, trimmed)) {
        isF = measuredNumberOf(fields->frequency, f);
        isV = measuredNumberOf(fields->value, v);
        isP = measuredNumberOf(fields->phase, ph);
    } else {
        const ColumnFields marked = splitMarkedColumns(markColumns(format, std::string(trimmed)));
        isF = measuredNumberOf(marked.frequency, f);
        isV = measuredNumberOf(marked.value, v);
        isP = measuredNumberOf(marked.phase, ph);
    }
    // A frequency without a value is no point: it would map as 0 dB or 0 ohm.
    const bool hasF = isF && isV;
    const bool hasV = hasF;
    const bool hasP = hasF && isP;
    p.frequency.push_back(hasF ? f : 0);
    p.level.push_back(hasV ? v : 0);
    p.phase.push_back(hasP ? ph : 0);
    p.hasFrequency.push_back(hasF ? 1 : 0);
    const std::size_t i = std::size_t(n);
    if (hasF) {
        ++p.frequencyCount;
        if (p.frequency[i] <= p.lowestFrequency) p.lowestFrequency = p.frequency[i];
        if (p.frequency[i] >= p.highestFrequency) p.highestFrequency = p.frequency[i];
    }
    if (hasV) {
        ++p.valueCount;
        sum += p.level[i];
        if (p.level[i] < p.minLevel) p.minLevel = p.level[i];
        if (p.level[i] > p.maxLevel) p.maxLevel = p.level[i];
    }
    if (hasP) {
        ++p.phaseCount;
        if (p.phase[i] < p.minPhase) p.minPhase = p.phase[i];
        if (p.phase[i] > p.maxPhase) p.maxPhase = p.phase[i];
    }
}

/// Bytes left in a stream that can tell (a file, a text); -1 for one that cannot.
std::int64_t bytesLeft(std::istream& in) {
    std::streambuf* buffer = in.good() ? in.rdbuf() : nullptr;
    if (buffer == nullptr) return -1;
    const std::streampos here = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
    if (here == std::streampos(-1)) return -1;
    const std::streampos end = buffer->pubseekoff(0, std::ios::end, std::ios::in);
    buffer->pubseekpos(here, std::ios::in);
    return end == std::streampos(-1) ? -1 : std::int64_t(end - here);
}

/// Room for every line a reading pass can keep of a large file of `bytes`
/// bytes: a line takes one byte at least, and each kept line stands for
/// `divider` lines. A small file's points grow as they come.
void reserveLines(ImportedPoints& p, std::int64_t bytes, int divider) {
    if (bytes < (std::int64_t(1) << 16)) return;
    const std::size_t lines = std::size_t(std::min<std::int64_t>(kMaxReadingPasses, bytes / divider + 1)) + 1;
    p.frequency.reserve(lines);
    p.level.reserve(lines);
    p.phase.reserve(lines);
    p.hasFrequency.reserve(lines);
}

/// Gives back the room that a file of long lines left mostly empty.
void releaseUnusedRoom(ImportedPoints& p) {
    if (p.frequency.capacity() / 2 <= p.frequency.size()) return;
    p.frequency.shrink_to_fit();
    p.level.shrink_to_fit();
    p.phase.shrink_to_fit();
    p.hasFrequency.shrink_to_fit();
}

}  // namespace

ImportedPoints readMeasurementStream(std::istream& in, FileFormat format, int divider) {
    ImportedPoints p;
    const bool headed = format == FileFormat::Rew || format == FileFormat::Arta;
    const HeaderRule& rule = format == FileFormat::Arta ? kArtaHeader : kRewHeader;
    if (format == FileFormat::Frd) p.kind = KindResponse;
    if (format == FileFormat::Zma) p.kind = KindImpedance;
    divider = std::clamp(divider, 1, 10);
    long double sum = 0;   // wide enough for 100000 values near the double range
    const std::int64_t bytes = bytesLeft(in);
    reserveLines(p, bytes, divider);
    LineReader lines(in, bytes);
    std::string_view line;
    std::string_view dropped;
    int pass = 0;
    for (; pass < kMaxReadingPasses; ++pass) {
        if (!lines.next(line)) break;
        const int lineNumber = pass + 1;
        if (lineNumber <= 24) p.headLines.push_back(asUtf8(std::string(line)));
        bool dataLine = !headed;
        if (headed) {
            if (lineNumber <= rule.window) {
                if (line.rfind(rule.title, 0) == 0) {
                    p.headerFound = true;
                    p.dataStart = lineNumber + 1;
                }
                if (line.find(rule.responseText) != std::string::npos) p.kind = KindResponse;
                if (line.find(rule.impedanceText) != std::string::npos) p.kind = KindImpedance;
            }
            dataLine = p.headerFound && lineNumber >= p.dataStart;
        }
        if (!dataLine) continue;
        if (!headed && isCommentLine(line)) continue;
        storeDataLine(p, format, line, sum);
        for (int skip = 1; skip < divider; ++skip)
            if (!lines.next(dropped)) break;
    }
    if (pass >= kMaxReadingPasses && lines.next(line)) p.truncated = true;
    p.meanLevel = p.valueCount > 0 ? double(sum / p.valueCount) : 0;
    releaseUnusedRoom(p);
    return p;
}

std::optional<ImportedPoints> readMeasurementFile(const std::string& path, FileFormat format, int divider) {
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    if (!in) return std::nullopt;
    return readMeasurementStream(in, format, divider);
}

std::optional<FileFormat> guessMeasurementFormat(const std::vector<std::string>& headLines,
                                                 const std::string& fileName) {
    // The extension of an FRD or ZMA file first: their comment lines may well name the columns.
    std::string extension = std::filesystem::u8path(fileName).extension().string();
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".frd") return FileFormat::Frd;
    if (extension == ".zma") return FileFormat::Zma;
    for (std::size_t i = 0; i < headLines.size() && i < 24; ++i) {
        if (headLines[i].rfind(kRewHeader.title, 0) == 0) return FileFormat::Rew;
        if (i < 20 && headLines[i].rfind(kArtaHeader.title, 0) == 0) return FileFormat::Arta;
    }
    return std::nullopt;
}

std::int64_t GetFileSizeBytes(const std::string& path) {
    std::error_code error;
    const auto file = std::filesystem::u8path(path);
    if (!std::filesystem::is_regular_file(file, error)) return -1;
    const auto size = std::filesystem::file_size(file, error);
    return error ? -1 : std::int64_t(size);
}

namespace {

/// The LFs in [from, from + size): blocks of a fixed length, which the
/// compiler counts many bytes at a time, then the rest one by one.
std::int64_t countLineFeeds(const char* from, std::size_t size) {
    constexpr std::size_t kBlock = 256;
    std::int64_t count = 0;
    std::size_t i = 0;
    for (; i + kBlock <= size; i += kBlock) {
        unsigned inBlock = 0;
        for (std::size_t j = 0; j < kBlock; ++j) inBlock += from[i + j] == '\n' ? 1U : 0U;
        count += inBlock;
    }
    return count + std::count(from + i, from + size, '\n');
}

}  // namespace

std::int64_t countFileLines(const std::string& path) {
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    if (!in) return -1;
    std::int64_t lines = 0;
    char last = '\n';
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        const std::streamsize got = in.gcount();
        lines += countLineFeeds(buffer, std::size_t(got));
        last = buffer[got - 1];
    }
    if (last != '\n') ++lines;
    return lines;
}

// ---- grid mapping ---------------------------------------------------------------

namespace {

/// A phase in degrees brought into -180..180.
double wrappedPhase(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped > 180) wrapped -= 360;
    if (wrapped < -180) wrapped += 360;
    return wrapped;
}

/// One frequency of the file: the mean of its lines when it stands twice.
struct FilePoint {
    double f;
    double level;
    double phase;
};

/// The lines with a numeric frequency in order of frequency, lines of one
/// frequency merged into their mean: a file written out of order maps as
/// the same file in order.
std::vector<FilePoint> orderedPoints(const ImportedPoints& p) {
    std::vector<FilePoint> lines;
    lines.reserve(std::size_t(p.frequencyCount));
    for (int k = 1; k <= p.lineCount; ++k) {
        const std::size_t i = std::size_t(k);
        if (p.hasFrequency[i]) lines.push_back({p.frequency[i], p.level[i], p.phase[i]});
    }
    const auto byFrequency = [](const FilePoint& a, const FilePoint& b) { return a.f < b.f; };
    if (!std::is_sorted(lines.begin(), lines.end(), byFrequency)) std::stable_sort(lines.begin(), lines.end(), byFrequency);
    // Merged in place: a merged point is written where its lines were read or before.
    std::size_t merged = 0;
    for (std::size_t from = 0; from < lines.size();) {
        std::size_t to = from;
        double level = 0, phase = 0;
        // Phases about the first line's, so that 179 and -179 degrees meet at 180.
        bool wraps = false;
        for (; to < lines.size() && lines[to].f == lines[from].f; ++to) {
            level += lines[to].level;
            const double step = lines[to].phase - lines[from].phase;
            wraps = wraps || std::fabs(step) > 180;
            phase += lines[from].phase + (std::fabs(step) > 180 ? wrappedPhase(step) : step);
        }
        const double count = double(to - from);
        lines[merged++] = {lines[from].f, level / count, wraps ? wrappedPhase(phase / count) : phase / count};
        from = to;
    }
    lines.resize(merged);
    return lines;
}

/// The phase between two points: across a wrap (a step of more than 180
/// degrees) along the short way round, wrapped back into -180..180.
double interpolatePhase(const FilePoint& a, const FilePoint& b, double f) {
    const double step = b.phase - a.phase;
    if (std::fabs(step) <= 180) return LinearInterpolate(a.f, a.phase, b.f, b.phase, f);
    const double unwrapped = b.phase - 360.0 * std::round(step / 360.0);
    return wrappedPhase(LinearInterpolate(a.f, a.phase, b.f, unwrapped, f));
}

/// The lines with a frequency where they stand, when they are one unbroken
/// run of rising frequencies: what `orderedPoints` would make of them, without
/// the copy. Its merge of a single line is the line itself, but for minus zero,
/// which it turns into zero as 0 + x does.
class RisingRun {
public:
    explicit RisingRun(const ImportedPoints& p) : p_(p) {}

    /// Whether the lines with a frequency form such a run.
    bool found() {
        const auto has = [&](int k) { return p_.hasFrequency[std::size_t(k)] != 0; };
        int k = 1;
        while (k <= p_.lineCount && !has(k)) ++k;
        first_ = std::size_t(k);
        for (; k <= p_.lineCount && has(k); ++k)
            if (std::size_t(k) > first_ && !(p_.frequency[std::size_t(k)] > p_.frequency[std::size_t(k) - 1])) return false;
        count_ = std::size_t(k) - first_;
        for (; k <= p_.lineCount; ++k)
            if (has(k)) return false;
        return true;
    }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    FilePoint operator[](std::size_t k) const {
        const std::size_t i = first_ + k;
        return {p_.frequency[i], p_.level[i] + 0.0, p_.phase[i] + 0.0};
    }
    FilePoint front() const { return (*this)[0]; }
    FilePoint back() const { return (*this)[count_ - 1]; }

private:
    const ImportedPoints& p_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

/// The walk of `mapToGrid` over points in order of frequency.
template <class Points>
GridCurve mapPoints(const Points& points, bool interpolate) {
    GridCurve curve;
    if (points.empty()) return curve;
    const double lowest = points.front().f;
    const double highest = points.back().f;
    // The grid frequencies from lowest to highest; the first point at or
    // above each only moves up with them.
    const GridArray& grid = FrequencyGrid();
    std::size_t hi = 0;
    for (auto at = std::lower_bound(grid.begin(), grid.end(), lowest); at != grid.end() && *at <= highest; ++at) {
        const double f = *at;
        const std::size_t gi = std::size_t(at - grid.begin());
        const int i = int(gi);
        ++curve.mapped;
        if (curve.first == -1) curve.first = i;
        curve.last = i;
        while (points[hi].f < f) ++hi;
        const FilePoint above = points[hi];
        const FilePoint below = points[hi > 0 ? hi - 1 : 0];
        if (above.f == f || hi == 0) {
            curve.level[gi] = above.level;
            curve.phase[gi] = above.phase;
        } else if (!interpolate) {
            // The nearest point, the lower one on ties.
            const FilePoint& k = f - below.f <= above.f - f ? below : above;
            curve.level[gi] = k.level;
            curve.phase[gi] = k.phase;
        } else {
            curve.level[gi] = LinearInterpolate(below.f, below.level, above.f, above.level, f);
            curve.phase[gi] = interpolatePhase(below, above, f);
        }
    }
    if (curve.mapped == 0) return curve;

    // The edges: below when the lowest frequency lies between two grid points,
    // above when the highest is past the middle between them.
    if (lowest > IndexToFrequency(0) && lowest < IndexToFrequency(curve.first)) {
        --curve.first;
        curve.level[std::size_t(curve.first)] = points.front().level;
        curve.phase[std::size_t(curve.first)] = points.front().phase;
        ++curve.mapped;
    }
    if (curve.last < kGridLastIndex && highest < IndexToFrequency(kGridLastIndex) &&
        highest >= (IndexToFrequency(curve.last) + IndexToFrequency(curve.last + 1)) / 2) {
        ++curve.last;
        curve.level[std::size_t(curve.last)] = points.back().level;
        curve.phase[std::size_t(curve.last)] = points.back().phase;
        ++curve.mapped;
    }
    return curve;
}

}  // namespace

GridCurve mapToGrid(const ImportedPoints& p, bool interpolate) {
    if (p.frequencyCount == 0) return GridCurve{};
    // Files come in order almost always: then their lines are read where they stand.
    if (RisingRun run(p); run.found()) return mapPoints(run, interpolate);
    return mapPoints(orderedPoints(p), interpolate);
}

}  // namespace measurement
