#include "measurement/measurement_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"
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
    std::erase(line, ' ');
    markPair(line, "\t");
    appendYYWithoutY(line);
    return line;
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

/// One line of at most `kMaxLineLength` bytes without its LF or CR LF;
/// false at the end of the stream. The bytes beyond the limit are skipped.
bool readLimitedLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (!buffer) return false;
    bool any = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) break;
        any = true;
        if (c == '\n') break;
        if (line.size() < kMaxLineLength) line.push_back(char(c));
    }
    if (!any) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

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

/// A number text whose value is finite (a field of hundreds of digits is not).
bool isFiniteNumber(const std::string& text) { return IsNumberText(text) && std::isfinite(ParseNumber(text)); }

void storeDataLine(ImportedPoints& p, FileFormat format, const std::string& line, double& sum) {
    const int n = p.lineCount + 1;
    p.lineCount = n;
    const ColumnFields fields = splitMarkedColumns(markColumns(format, line));
    const bool hasF = isFiniteNumber(fields.frequency);
    const bool hasV = isFiniteNumber(fields.value);
    const bool hasP = isFiniteNumber(fields.phase);
    p.frequency.push_back(hasF ? ParseNumber(fields.frequency) : 0);
    p.level.push_back(hasV ? ParseNumber(fields.value) : 0);
    p.phase.push_back(hasP ? ParseNumber(fields.phase) : 0);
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

}  // namespace

ImportedPoints readMeasurementStream(std::istream& in, FileFormat format, int divider) {
    ImportedPoints p;
    const bool headed = format == FileFormat::Rew || format == FileFormat::Arta;
    const HeaderRule& rule = format == FileFormat::Arta ? kArtaHeader : kRewHeader;
    if (format == FileFormat::Frd) p.kind = KindResponse;
    if (format == FileFormat::Zma) p.kind = KindImpedance;
    divider = std::clamp(divider, 1, 10);
    double sum = 0;
    std::string line;
    std::string dropped;
    int pass = 0;
    for (; pass < kMaxReadingPasses; ++pass) {
        if (!readLimitedLine(in, line)) break;
        const int lineNumber = pass + 1;
        if (lineNumber <= 24) p.headLines.push_back(asUtf8(line));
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
        storeDataLine(p, format, line, sum);
        for (int skip = 1; skip < divider; ++skip)
            if (!readLimitedLine(in, dropped)) break;
    }
    if (pass >= kMaxReadingPasses && readLimitedLine(in, line)) p.truncated = true;
    p.meanLevel = p.valueCount > 0 ? sum / p.valueCount : 0;
    return p;
}

std::optional<ImportedPoints> readMeasurementFile(const std::string& path, FileFormat format, int divider) {
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    if (!in) return std::nullopt;
    return readMeasurementStream(in, format, divider);
}

std::int64_t GetFileSizeBytes(const std::string& path) {
    std::error_code error;
    const auto file = std::filesystem::u8path(path);
    if (!std::filesystem::is_regular_file(file, error)) return -1;
    const auto size = std::filesystem::file_size(file, error);
    return error ? -1 : std::int64_t(size);
}

std::int64_t countFileLines(const std::string& path) {
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    if (!in) return -1;
    std::int64_t lines = 0;
    char last = '\n';
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        const std::streamsize got = in.gcount();
        lines += std::count(buffer, buffer + got, '\n');
        last = buffer[got - 1];
    }
    if (last != '\n') ++lines;
    return lines;
}

// ---- grid mapping ---------------------------------------------------------------

namespace {

/// The data lines with a numeric frequency, ordered by frequency and then
/// by line, so that a bisection finds the nearest line of each grid point.
struct FrequencyIndex {
    struct Entry {
        double f;
        int line;
        int runStart;   ///< position of the first entry of the same frequency
    };
    std::vector<Entry> entries;
    std::vector<int> previous;   ///< per line: the line before it with a frequency, 0 none
    std::vector<int> next;       ///< per line: the line after it with a frequency, 0 none

    explicit FrequencyIndex(const ImportedPoints& p) {
        const int n = p.lineCount;
        previous.assign(std::size_t(n) + 2, 0);
        next.assign(std::size_t(n) + 2, 0);
        for (int k = 1; k <= n; ++k)
            if (p.hasFrequency[std::size_t(k)]) entries.push_back({p.frequency[std::size_t(k)], k, 0});
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.f < b.f || (a.f == b.f && a.line < b.line); });
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i].runStart = i > 0 && entries[i - 1].f == entries[i].f ? entries[i - 1].runStart : int(i);
        int last = 0;
        for (int k = 1; k <= n; ++k) {
            previous[std::size_t(k)] = last;
            if (p.hasFrequency[std::size_t(k)]) last = k;
        }
        last = 0;
        for (int k = n; k >= 1; --k) {
            next[std::size_t(k)] = last;
            if (p.hasFrequency[std::size_t(k)]) last = k;
        }
    }

    /// The line nearest to f, the first line on ties.
    int nearest(double f) const {
        const auto at = std::lower_bound(entries.begin(), entries.end(), f,
                                         [](const Entry& e, double value) { return e.f < value; });
        if (at == entries.begin()) return at->line;
        const Entry& below = entries[std::size_t(std::prev(at)->runStart)];
        if (at == entries.end()) return below.line;
        const double dBelow = f - below.f;
        const double dAbove = at->f - f;
        if (dBelow < dAbove) return below.line;
        if (dAbove < dBelow) return at->line;
        return std::min(below.line, at->line);
    }
};

}  // namespace

GridCurve mapToGrid(const ImportedPoints& p, bool interpolate) {
    GridCurve curve;
    if (p.frequencyCount == 0) return curve;
    const FrequencyIndex index(p);
    const auto F = [&](int k) { return p.frequency[std::size_t(k)]; };
    const auto L = [&](int k) { return p.level[std::size_t(k)]; };
    const auto P = [&](int k) { return p.phase[std::size_t(k)]; };
    for (int i = 0; i <= kGridLastIndex; ++i) {
        const double f = IndexToFrequency(i);
        const std::size_t gi = std::size_t(i);
        if (f < p.lowestFrequency || f > p.highestFrequency) continue;
        ++curve.mapped;
        if (curve.first == -1) curve.first = i;
        curve.last = i;
        const int k = index.nearest(f);
        if (!interpolate) {
            curve.level[gi] = L(k);
            curve.phase[gi] = P(k);
            continue;
        }
        int a = k;
        int b = k;
        if (F(k) <= f) {
            if (index.next[std::size_t(k)] > 0) b = index.next[std::size_t(k)];
        } else if (index.previous[std::size_t(k)] > 0) {
            a = index.previous[std::size_t(k)];
        }
        // Two lines of one frequency give no slope: the nearest line's own values.
        if (a == b || IsZero(F(b) - F(a))) {
            curve.level[gi] = L(k);
            curve.phase[gi] = P(k);
        } else {
            curve.level[gi] = LinearInterpolate(F(a), L(a), F(b), L(b), f);
            curve.phase[gi] = LinearInterpolate(F(a), P(a), F(b), P(b), f);
        }
    }
    if (curve.mapped == 0) return curve;

    // The edges: below when the lowest frequency lies between two grid points,
    // above when the highest is past the middle between them.
    const int firstLine = index.entries.empty() ? 1 : (p.hasFrequency[1] ? 1 : index.next[1]);
    int lastLine = p.lineCount;
    if (!p.hasFrequency[std::size_t(lastLine)]) lastLine = index.previous[std::size_t(lastLine)];
    if (p.lowestFrequency > IndexToFrequency(0) && p.lowestFrequency < IndexToFrequency(curve.first)) {
        --curve.first;
        curve.level[std::size_t(curve.first)] = L(firstLine);
        curve.phase[std::size_t(curve.first)] = P(firstLine);
        ++curve.mapped;
    }
    if (curve.last < kGridLastIndex && p.highestFrequency < IndexToFrequency(kGridLastIndex) &&
        p.highestFrequency >= (IndexToFrequency(curve.last) + IndexToFrequency(curve.last + 1)) / 2) {
        ++curve.last;
        curve.level[std::size_t(curve.last)] = L(lastLine);
        curve.phase[std::size_t(curve.last)] = P(lastLine);
        ++curve.mapped;
    }
    return curve;
}

}  // namespace measurement
