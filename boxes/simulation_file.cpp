/*
 * Builds the parts of a simulation text file that do not depend on the box type and finds them
 * again when such a file is read. A box window writes the driver block, adds its own mounting line
 * and rows, and ends with the response table. On reading, the scan locates the mounting line and
 * the table heading, and these two positions divide the file into driver block and box rows. Line
 * numbers count from 1.
 */
#include "boxes/simulation_file.h"

#include "core/frequency_grid.h"
#include "core/number_text.h"

namespace boxes {

namespace {

// Only this many lines are read, so the mounting line, the box rows and the table heading must lie
// within them; most of the response table is left unread.
constexpr int kScanLines = 100;

}  // namespace

void SimulationFileBuilder::addHeaderAndDriver(const TDriverParams& d) {
    addTitleLine();
    addQuoted(d.manufactor + style().separator + d.name);
    addTextRow("Comment", d.comment);
    addNumberRow("Qts", formatFixed(d.Qts, 3));
    addNumberRow("Qes", formatFixed(d.Qes, 3));
    addNumberRow("Qms", formatFixed(d.Qms, 3));
    addPlainRow("useQesQms", yesNoText(d.useQesQms != 0));
    addNumberRow("fs (Hz)", formatFixed(d.fs, 2));
    addNumberRow("Vas (l)", formatFixed(d.Vas, 1));
    addNumberRow("DC-resistance Re (Ohm)", formatFixed(d.Re, 2));
    addNumberRow("Diameter (cm)", formatFixed(d.dia, 1));
    addNumberRow("Chassis Displacement (l)", formatFixed(d.vol, 2));
    addNumberRow("Chassis Inductivity (uH)", formatFixed(d.Le, 0));
    addNumberRow("RMS-power (W)", formatFixed(d.RMSpower, 0));
    addNumberRow("SPL (dB)", formatFixed(d.SPL, 2));
    // The optional rows come last, so the rows before them keep their positions whether or not
    // these are written.
    if (d.useXparameter != 0) addNumberRow(d.Xparameter, d.Xvalue);
    if (!d.manulink.empty()) addTextRow("manulink", d.manulink);
    if (!d.datalink.empty()) addTextRow("datalink", d.datalink);
}

void SimulationFileBuilder::addResponseTable(const std::function<double(double)>& level) {
    const SimulationTextStyle& s = style();
    addBlank();
    addQuoted("f (Hz)" + s.separator + "level (dB)");
    const auto row = [&](const std::string& f, double l) { addLine(f + s.separator + s.number(formatFixed(l, 2))); };
    // The plain style writes 1000 rows at whole hertz. The export variant follows the frequency
    // grid from 1 to 1000 Hz, both ends included, and writes the frequency with one decimal.
    if (!s.exportVariant) {
        for (int f = 1; f <= 1000; ++f) row(std::to_string(f), level(f));
        return;
    }
    for (int i = FrequencyToIndex(1); i <= FrequencyToIndex(1000); ++i) {
        const double f = IndexToFrequency(i);
        row(s.number(formatFixed(f, 1)), level(f));
    }
}

const char* yesNoText(bool value) { return value ? "yes/ja" : "no/nein"; }

SimulationFileScan scanSimulationFile(const std::string& path,
                                      const std::function<bool(const std::string&)>& isMountingLine) {
    SimulationFileScan scan;
    auto lines = readTextFileLines(path, kScanLines);
    scan.fileFound = lines.has_value();
    if (lines) scan.lines = std::move(*lines);
    // Short and missing files are filled up with empty lines, so every line number from 1 to 100
    // can be asked for.
    scan.lines.resize(kScanLines);
    if (!scan.fileFound) return scan;

    // When a heading or mounting line occurs more than once, the last one counts.
    for (int n = 1; n <= kScanLines; ++n) {
        const std::string& text = scan.line(n);
        if (text.starts_with("f (Hz)")) scan.tableLine = n;
        if (isMountingLine(text)) scan.mountingLine = n;
    }
    if (scan.line(1).find("Korvalde simulations file,") != std::string::npos) scan.score += 10;
    if (scan.mountingLine >= 8 && scan.mountingLine <= 30) scan.score += 1;
    // The table has to follow the mounting line, because the box rows are read from between the
    // two.
    if (scan.tableLine > scan.mountingLine && scan.tableLine < kScanLines) scan.score += 1;
    return scan;
}

std::vector<std::string> driverBlockLines(const SimulationFileScan& scan) {
    std::vector<std::string> lines;
    for (int n = 1; n < scan.mountingLine; ++n) lines.push_back(scan.line(n));
    // At least 20 lines are handed on; a shorter block is filled up with empty ones.
    if (lines.size() < 20) lines.resize(20);
    return lines;
}

std::string boxRowValue(const std::string& line) {
    const std::size_t tab = line.find('\t');
    // Without a tab, or with the tab first or last, there is no label or no value and the result
    // is empty. "Ql", a tab and "10" give "10".
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) return {};
    return line.substr(tab + 1);
}

}  // namespace boxes
