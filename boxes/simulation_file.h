#pragma once
// The simulation text file of the box windows: line 1, the driver line and
// the driver block, the mounting line, the module's box rows and the
// response table, in the text variant (TAB, readable again) or the export
// variant (separators and quotes of the CSV settings); and the scan that
// finds the parts of such a file again.

#include <functional>
#include <string>
#include <vector>

#include "core/shared_records.h"
#include "core/text_file.h"

namespace boxes {

/// The lines of one box simulation text file, in the order they are added:
/// the rows every simulation file shares (core/text_file.h) and the box's
/// own blocks.
class SimulationFileBuilder : public TextFileBuilder {
public:
    using TextFileBuilder::TextFileBuilder;

    /// Line 1, the line manufacturer SEP name and the driver block of `driver`.
    void addHeaderAndDriver(const TDriverParams& driver);
    /// The table of a valid design: a blank line, the quoted line "f (Hz)"
    /// SEP "level (dB)" and the rows f SEP level (2 decimals): at 1..1000 Hz
    /// in the text variant, at the grid points from 1 to 1000 Hz (f with
    /// one decimal) in the export variant.
    void addResponseTable(const std::function<double(double)>& level);
};

/// "yes/ja" or "no/nein".
const char* yesNoText(bool value);

/// Where the parts of a simulation text file lie, by line number (1-based,
/// 0 = not found), in its first 100 lines.
struct SimulationFileScan {
    bool fileFound = false;
    /// Lines 1..100 as elements 0..99; missing lines are empty.
    std::vector<std::string> lines;
    int mountingLine = 0;   ///< the last line the module recognises as its mounting line
    int tableLine = 0;      ///< the last line that starts with "f (Hz)"
    /// -10, +10 for "Korvalde simulations file," in line 1, +1 for a
    /// mounting line in 8..30, +1 for a table line after it and before line 100.
    int score = -10;
    /// Line n (1-based).
    const std::string& line(int n) const { return lines[std::size_t(n - 1)]; }
};
SimulationFileScan scanSimulationFile(const std::string& path,
                                      const std::function<bool(const std::string&)>& isMountingLine);

/// The lines before the mounting line, padded with empty lines to 20: what
/// `AdoptDriverFromSimulationFile` reads.
std::vector<std::string> driverBlockLines(const SimulationFileScan& scan);
/// The value of a box row: the text after its first TAB; empty when the
/// TAB is missing, the first or the last character.
std::string boxRowValue(const std::string& line);

}  // namespace boxes
