#pragma once
// The files of the total crossover: the text export of the summed response
// with the description of the three sections (text and export variant),
// and the reading of a section's simulation text file back into its
// branch. Plain functions on lines; the window chooses the files, asks its
// questions and writes the lines.

#include <memory>
#include <string>
#include <vector>

#include "core/shared_records.h"
#include "core/text_file.h"
#include "platform/ini_file.h"
#include "crossover/section_files.h"
#include "crossover/total_crossover.h"

namespace crossover {

/// The lines of the total's export: head, the three section blocks, the
/// total's range (text variant), the table thinned by `settings` within the
/// total's range, "---". `in` tells which sections are included, their
/// polarity, level and position bars and the two distance options.
std::vector<std::string> totalExportLines(const SimulationTextStyle& style, const FilterExportSettings& settings,
                                          const TotalInputs& in, const TCrossoverExchange& x, const TotalRange& range);

/// What `ImportBranchFile` makes of a file's first lines: -10 not ours, else
/// 0 plus 1 (low pass), 2 (band pass), 3 (high pass) and 4 (the total) for
/// each phrase of line 2 (tabs read as blanks).
int branchFileKind(const std::vector<std::string>& firstLines);

/// Why a section file is refused: the first faulty line's kind.
enum class SectionImportFault {
    None,
    NoEndLine,   ///< the last line is not "---": the file was cut short
    NoNumber,    ///< a table row with a frequency, level or phase that is no number or out of all range
    Order,       ///< a table row whose frequency is not above the row before
};

/// A section read from its simulation text file, complete before anything
/// of the branch changes.
struct SectionImport {
    GridArrayX level{};   ///< dB, element i at grid index i
    GridArrayX phase{};   ///< radians
    int firstIndex = 0;
    int lastIndex = 0;
    std::array<double, 12> parts{};
    std::array<double, 8> eq{};
    std::array<double, 8> impCorr{};
    TPadParts pad;
    bool useEq = false;
    bool usePad = false;
    bool useImpCor = false;
    bool useLsz = false;
    bool useLsspl = false;
    std::string impedanceText;
    std::string responseText;
    int rows = 0;
    int values = 0;
    bool findexmin = false;
    SectionImportFault fault = SectionImportFault::None;
    int faultLine = 0;   ///< from 1
    /// No fault, more than 1000 values and rows, the "findexmin" line, and
    /// an order (band pass: filter type) above 0.
    bool complete() const;
};
/// The message of a refused file, naming its line; empty without a fault.
std::string sectionImportFaultText(const SectionImport& s, bool english);

/// Reads the lines of a section file for branch `b` on top of the branch's
/// present curves and parts: the rows after the last "f (Hz)" header up to
/// the closing "---", the description keys before it. Nothing (empty
/// pointer) when there is no header or fewer than two data rows; a `fault`
/// at the first line that is cut short, no number or out of order.
std::unique_ptr<SectionImport> readSectionImport(int b, const std::vector<std::string>& lines,
                                                 const TCrossoverExchange& x);
/// Takes a complete import as branch `b`: curves, range, parts, networks,
/// flags and texts, and the published range in Hz.
void commitSectionImport(int b, const SectionImport& s, TCrossoverExchange& x);

/// What `readSectionConfig` found.
enum class SectionConfigRead {
    NoSection,   ///< the section's "key" is not "1"
    TooFew,      ///< fewer than 563 valid items: the branch is left as it was
    Read,        ///< the branch holds the section
};
/// Reads section [lowpass], [bandpass] or [highpass] (b = 0, 1, 2) of a
/// configuration file into branch b: "order" into the parts record's element
/// 0 (valid for 1..4; the band pass 2, 4, 41, 42, 43 or 6), the numeric part
/// keys ("coil1", "cap1", "coil2", "cap2", "imp"; the high pass "cap1",
/// "coil1", "cap2", "coil2", "imp") into elements 1..5, and the curve keys
/// "V" and "P" + n (n = 10..290 of `ExportFrequencyGrid`, dB and degrees).
/// With at least 563 valid items (the order and each numeric V and P) the
/// curve is laid onto `FrequencyGrid` (level and phase linear over log f
/// between the stored points, the phase the short way round) and the branch
/// is published on that range; with fewer nothing of the branch changes.
SectionConfigRead readSectionConfig(int b, const platform::IniFile& ini, TCrossoverExchange& x);

}  // namespace crossover
