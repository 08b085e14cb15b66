#pragma once
// Measured curves from the text files of measuring programs: REW and ARTA
// text exports, FRD files (frequency response) and ZMA files (impedance),
// one point a line (frequency in Hz, value in dB or ohm, optional phase in
// degrees). The column splitters, the reading pass over a file and the
// mapping of the points onto `FrequencyGrid`. Plain functions without a
// window, shared by every window that reads such a file.
//
// The files come from anywhere: every line is untrusted. A line is kept to
// `kMaxLineLength` bytes (the rest is skipped), at most `kMaxReadingPasses`
// lines are read, and a field counts only when it is a number.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"

namespace measurement {

/// The formats in the order of the open dialog's filter (its filter index).
enum class FileFormat { Rew = 1, Arta = 2, Frd = 3, Zma = 4 };
/// The filter index 1..4 as a format; any other index reads as REW.
FileFormat formatOfFilterIndex(int filterIndex);
/// The open dialog's filter: REW, ARTA, FRD, ZMA.
extern const char* const kImportFilter;

/// What a file holds: 0 not recognised, 1 frequency response (dB), 2 impedance (ohm).
enum ImportKindCode { KindUnknown = 0, KindResponse = 1, KindImpedance = 2 };

/// Reading passes of one import: lines beyond are not read.
constexpr int kMaxReadingPasses = 100000;
/// Bytes kept of one line; a longer line is cut there.
constexpr std::size_t kMaxLineLength = 4096;

// ---- column splitters ----------------------------------------------------------
// Each turns a data line into a marked text: "X" after the first column,
// "Y" before the third, "YY" appended when there is no "Y".

/// REW: "; ", then ", ", then a blank, then a TAB: the first of each becomes
/// "X", the next "Y".
std::string MarkColumnsBySeparator(std::string line);
/// ARTA: up to three numbers of at least two characters ('-', '.' and
/// digits), the first two followed by a blank.
std::string MarkColumnsByDigits(std::string line);
/// FRD, ZMA: columns separated by TABs or runs of blanks (or both),
/// leading and trailing ones ignored: the first separator "X", the next "Y";
/// any later one stays as it is.
std::string MarkTabColumns(std::string line);
/// The splitter of a format.
std::string markColumns(FileFormat format, const std::string& line);

/// The three fields of a marked text: before the first "X" ("A" when there
/// is none), between the first "X" and the first "Y" ("B" without a "Y"),
/// after the first "Y" ("C" for an empty text).
struct ColumnFields {
    std::string frequency;
    std::string value;
    std::string phase;
};
ColumnFields splitMarkedColumns(const std::string& marked);

/// A field of a measurement file as a number: the number rule of the edits
/// (either decimal mark), and beyond it a leading '+' and an exponent ("e"
/// or "E", optionally signed) as measuring programs write them. Nothing for
/// a text that is no number or whose value is not finite.
std::optional<double> measuredNumber(const std::string& text);

// ---- the reading pass --------------------------------------------------------------

/// The points of one file, indexed by the data-line number n = 1, 2, ...
/// (element 0 unused). A field that is not a number stores 0 and is not
/// counted; `hasFrequency` tells which lines gave a frequency.
struct ImportedPoints {
    std::vector<double> frequency{0};
    std::vector<double> level{0};
    std::vector<double> phase{0};
    std::vector<char> hasFrequency{0};
    int lineCount = 0;        ///< `FileLineCount`: the last n
    int frequencyCount = 0;   ///< lines whose frequency field is a number
    int valueCount = 0;
    int phaseCount = 0;
    double lowestFrequency = 100000;
    double highestFrequency = 0;
    double minLevel = 100000;
    double maxLevel = -100000;
    double meanLevel = 0;     ///< mean of the numeric values, 0 without one
    double minPhase = 100000;
    double maxPhase = -100000;
    int kind = KindUnknown;
    bool headerFound = false;             ///< REW, ARTA: the column title was found
    int dataStart = 0;                    ///< the pass after the column title
    std::vector<std::string> headLines;   ///< the first 24 lines, as UTF-8
    bool truncated = false;               ///< reading stopped before the end of the file
};

/// Reads `in` in the format, keeping every `divider`-th data line (1..10):
/// the header and kind rules of the format, the split, the counts and the
/// extremes. Lines end with LF or CR LF; Windows-1252 or UTF-8.
ImportedPoints readMeasurementStream(std::istream& in, FileFormat format, int divider);
/// The same from a file; nothing when it cannot be opened.
std::optional<ImportedPoints> readMeasurementFile(const std::string& path, FileFormat format, int divider);

/// The format a file looks like: the name's extension ".frd" or ".zma", else
/// a REW column title ("* Freq(Hz)" opening one of the first 24 lines) or an
/// ARTA one ("Frequency(Hz)" in the first 20); nothing when it cannot tell.
std::optional<FileFormat> guessMeasurementFormat(const std::vector<std::string>& headLines,
                                                 const std::string& fileName);

/// Size in bytes, -1 when the file is not found.
std::int64_t GetFileSizeBytes(const std::string& path);
/// Lines of a file (a last line without line end counts, an empty file has
/// none); -1 when it cannot be read.
std::int64_t countFileLines(const std::string& path);

// ---- the grid mapping ------------------------------------------------------------------

/// The points on `FrequencyGrid`: 0 outside `first`..`last` (-1 when nothing
/// was mapped), `mapped` grid points.
struct GridCurve {
    GridArray level{};
    GridArray phase{};
    int first = -1;
    int last = -1;
    int mapped = 0;
};
/// Each grid frequency within the file's range takes the nearest data line
/// (the first on ties), or with `interpolate` the straight line through it
/// and its neighbour towards the grid frequency; then the edge rules extend
/// the range by one point below (the lowest frequency lies between two grid
/// points) and above (the highest is past the middle). Lines without a
/// numeric frequency take no part. Nothing is mapped from an empty range.
GridCurve mapToGrid(const ImportedPoints& points, bool interpolate);

}  // namespace measurement
