/*
 * Writes the total crossover as export text and brings single sections back in from text files or
 * an ini section. The export puts a description block per branch before the total's rows. Text
 * import takes two steps: the reader fills a SectionImport that starts as a copy of the published
 * section, and the commit then writes it to the exchange, so a refused file changes nothing there.
 * The ini reader writes to the exchange itself, once enough values are usable. Both imports keep
 * the curve's first and last grid index in element 0 of level and phase.
 */
#include "crossover/total_crossover_files.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"

namespace crossover {

namespace {

/// A table row the sum can take: a frequency above 0 up to 1 MHz, a level
/// within -2000..+1000 dB (the sum raises 10 to it) and a phase within ±100000°.
bool rowInRange(double f, double levelDb, double phaseDeg) {
    // Written as positive comparisons so that a NaN in any of the three fails the test and is
    // turned away with the out-of-range values.
    return f > 0 && f <= 1e6 && levelDb >= -2000 && levelDb <= 1000 && std::fabs(phaseDeg) <= 1e5;
}

/// The text without blanks, tabs and line ends at either end.
std::string trimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // A text of blanks alone has no first character to start from; past this test the search from
    // the end must find one too.
    if (first == std::string::npos) return "";
    // Last minus first plus 1 is the length: " a b " has first 1 and last 3, which gives the 3
    // characters "a b".
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// The texts of one section's block in the export.
struct BlockTexts {
    const char* membership;
    const char* reversed;
    const char* level;
    const char* position;
    const char* order;
    // In the order of elements 1 to 4 of the parts record, so the high pass starts with its
    // capacitor where the other two start with their coil.
    const char* parts[4];
    const char* impedance;
    const char* key;        ///< "LP", "BP", "HP"
    const char* german;     ///< "Tiefpass"
    const char* english;    ///< "low pass"
    const char* shortDe;    ///< "TP"
    // Text for a section without a pad; the text for a used pad is put together from the German
    // and English names in sectionBlock.
    const char* padOff;
    const char* impCorOn;
    const char* impCorOff;
};

// Indexed by branch number, low pass, band pass, high pass, like the branch arrays of the
// exchange; the order of the rows must stay in step with them.
const BlockTexts kBlocks[3] = {
    {" Tiefpass / low pass", "Tiefpass verpolt / low pass with reverse polarity", "Tiefpass Pegel / low pass level (dB) ",
     "Tiefpass Zusatzsabstand (mm) / low pass add. distance (mm) ", "Tiefpass Ordnung / low pass order ",
     {"Tiefpass L1 / low pass L1 (mH) ", "Tiefpass C1 / low pass C1 (uF) ", "Tiefpass L2 / low pass L2 (mH) ",
      "Tiefpass C2 / low pass C2 (uF) "},
     "Tiefpass Z / low pass Z (Ohm) ", "LP", "Tiefpass", "low pass", "TP",
     "Tiefpass ohne Daempfung / no low pass Pad ",
     "Tiefpass Impedanzkorrektur benutzt / low pass impedance correction used",
     "Tiefpass ohne Impedanzkorrektur / low pass without impedance correction"},
    {" Bandpass / band pass", "Bandpass verpolt / band pass with reverse polarity",
     "Bandpass Pegel / band pass level (dB) ", "Bandpass Zusatzsabstand (mm) / band pass add. distance (mm) ",
     "Bandpass Ordnung / band pass order ",
     {"Bandpass L1 / band pass L1 (mH) ", "Bandpass C1 / band pass C1 (uF) ", "Bandpass L2 / band pass L2 (mH) ",
      "Bandpass C2 / band pass C2 (uF) "},
     "Bandpass Z / band pass Z (Ohm) ", "BP", "Bandpass", "band pass", "BP",
     "Bandpass ohne Daempfung / no band pass Pad ",
     "Bandass Impedanzkorrektur benutzt / band pass impedance correction used",
     "Bandpass ohne Impedanzkorrektur / band pass without impedance correction"},
    {" Hochpass / high pass ", "Hochpass verpolt / high pass with reverse polarity ",
     "Hochpass Pegel / high pass level (dB) ", "Hochpass Zusatzsabstand (mm) / high pass add. distance (mm) ",
     "Hochpass Ordnung / high pass order ",
     {"Hochpass C1 / high pass C1 (uF) ", "Hochpass L1 / high pass L1 (mH) ", "Hochpass C2 / high pass C2 (uF) ",
      "Hochpass L2 / high pass L2 (mH) "},
     "Hochpass Z / high pass Z (Ohm) ", "HP", "Hochpass", "high pass", "HP",
     "Hochpass ohne Daempfung / no high pass Pad ",
     "Hochpass Impedanzkorrektur benutzt / high pass impedance correction used",
     "Hochpass ohne Impedanzkorrektur / high pass without impedance correction"},
};

/// A variant code as a whole number: halves to even, any size or NaN
/// converted without failing (a code outside the names gets none).
long long variantCode(double v) { return std::isfinite(v) ? roundHalfEven(v) : 0; }

// Appends one line per call, with the quotes, separator and number mode taken from the style. It
// holds references only, so the style and the line list must outlive it.
class ExportWriter {
public:
    ExportWriter(const SimulationTextStyle& style, std::vector<std::string>& lines) : s_(style), lines_(lines) {}

    void quoted(const std::string& text) { lines_.push_back(s_.quoteOpen + text + s_.quoteClose); }
    void open(const std::string& text) { lines_.push_back(s_.quoteOpen + text); }
    // The value stands between two closing quotes: the first ends the label, the second ends the
    // line.
    void labelled(const std::string& label, const std::string& value) {
        lines_.push_back(s_.quoteOpen + label + s_.quoteClose + value + s_.quoteClose);
    }
    void keyed(const std::string& key, const std::string& value) {
        lines_.push_back(s_.quoteOpen + key + s_.separator + value + s_.quoteClose);
    }
    // A code outside 1 to 3 is still written as a number, with an empty name after it; the range
    // test also guards the index into the three names.
    void variant(const std::string& label, long long code, const char* const names[3]) {
        const std::string name = code >= 1 && code <= 3 ? names[code - 1] : "";
        lines_.push_back(s_.quoteOpen + label + s_.separator + std::to_string(code) + s_.separator + name);
    }
    // The leading 1 or 0 tells whether the section is part of the sum, so an excluded section
    // still leaves its line in the export.
    void membership(bool included, const std::string& text) {
        lines_.push_back(s_.quoteOpen + (included ? "1" : "0") + s_.quoteOpen + text + s_.quoteClose);
    }
    void empty() { lines_.emplace_back(); }
    /// A number with `decimals` decimals through the variant's number mode.
    std::string fixed(double v, int decimals) const { return s_.number(formatFixed(v, decimals)); }
    /// Three significant digits through the variant's number mode.
    std::string significant(double v) const { return s_.number(CommaToPoint(FormatSignificant(v, 3))); }

private:
    const SimulationTextStyle& s_;
    std::vector<std::string>& lines_;
};

// Writes the description of branch b: its window controls, its parts, then correction circuits and
// speaker files, each with a line saying that it is not used when that is so.
void sectionBlock(ExportWriter& w, int b, const TotalBranchControls& c, const TCrossoverExchange& x) {
    const BlockTexts& t = kBlocks[b];
    w.membership(c.include, t.membership);
    // A section left out of the sum gets its membership line and nothing more.
    if (!c.include) return;
    if (c.reversed) w.quoted(t.reversed);
    // The bar counts half decibels, so a bar of -7 is written as -3.5 dB.
    w.labelled(t.level, formatFixed(c.levelBar / 2.0, 1));
    // The bar value itself, the additional distance; the 1000 mm that branchDistanceMm adds are
    // covered by the distance line at the head of the export.
    w.labelled(t.position, std::to_string(c.positionBar));
    const auto& parts = x.CrossoverParts[std::size_t(b)];
    w.labelled(t.order, formatFixed(parts[0], 0));
    // Element 0 holds the order, so label k belongs to element k + 1; element 5, the impedance,
    // follows with one decimal.
    for (int k = 0; k < 4; ++k) w.labelled(t.parts[k], w.fixed(parts[std::size_t(k + 1)], 3));
    w.labelled(t.impedance, w.fixed(parts[5], 1));

    const std::string key = t.key;
    const std::string de = t.german;
    const std::string en = t.english;
    const TCrossoverOptions& o = x.CrossoverOptions;
    if (o.UseEQ[std::size_t(b)] != 0) {
        static const char* const names[3] = {"RC", "RL", "RLC"};
        const auto& p = x.CrossoverEqParts[std::size_t(b)];
        w.quoted(de + " mit EQ / " + en + " with EQ ");
        // Element 0 of the equaliser record is the variant code, 1 to 3 for the names above; the
        // part values start at element 1.
        w.variant("EQ-" + de + " Variante / " + en + " EQ variant ", variantCode(p[0]), names);
        w.keyed(key + "EQR1 (Ohm)", w.significant(p[1]));
        w.keyed(key + "EQL1 (mH)", w.significant(p[2]));
        w.keyed(key + "EQL1Ri (Ohm)", w.significant(p[3]));
        w.keyed(key + "EQC1 (uF)", w.significant(p[4]));
    } else {
        w.quoted(de + " ohne EQ / " + en + " without EQ");
    }
    if (o.UsePad[std::size_t(b)] != 0) {
        const TPadParts& p = x.CrossoverPadParts[std::size_t(b)];
        w.open(de + " Daempfung benutzt / " + en + " Pad used");
        w.keyed(key + "PadR1 (Ohm)", w.significant(p.R1));
        w.keyed(key + "PadR2 (Ohm)", w.significant(p.R2));
    } else {
        w.quoted(t.padOff);
    }
    if (o.UseImpCor[std::size_t(b)] != 0) {
        static const char* const names[3] = {"RC", "RLC", "RLC+RC"};
        const auto& p = x.CrossoverImpCorrParts[std::size_t(b)];
        w.open(t.impCorOn);
        // Here too element 0 is the variant code, but with its own list of names: code 2 means RLC
        // here and RL for the equaliser.
        w.variant(de + " Impedanzkorrektur-Variante / " + en + " Impedance correction variant:", variantCode(p[0]),
                  names);
        w.keyed(key + "IcR1 (Ohm)", w.significant(p[1]));
        w.keyed(key + "IcL1 (Ohm)", w.significant(p[2]));
        w.keyed(key + "IcL1Ri (Ohm)", "0");
        w.keyed(key + "IcC1 (uF)", w.significant(p[4]));
        w.keyed(key + "IcR2 (Ohm)", w.significant(p[5]));
        w.keyed(key + "IcC2 (uF)", w.significant(p[6]));
    } else {
        w.open(t.impCorOff);
    }
    const std::string shortDe = t.shortDe;
    // The file texts of the three sections lie in slots 5 to 7, hence b + 5; the import reads and
    // writes the same slots. An empty text means that no speaker file is in use.
    const std::string& impedance = x.CrossoverImpedanceText[std::size_t(b + 5)];
    if (impedance.empty()) {
        w.open("keine reale LS-Impedanz am " + shortDe + " / no real speaker imp. respsonse on " + key);
    } else {
        w.open("reale LS-Impedanz am " + shortDe + " benutzt / real speaker imp. response on " + key + " used");
        w.keyed(key + " LS impedance file:", impedance);
    }
    const std::string& response = x.CrossoverResponseText[std::size_t(b + 5)];
    if (response.empty()) {
        w.open("kein realer LS-Frequenzgang am " + shortDe + " / no real speaker freq. respsonse on " + key);
    } else {
        w.open("realer LS-Frequenzgang am " + shortDe + " benutzt / real speaker freq. response on " + key + " used");
        w.keyed(key + " LS SPL file:", response);
    }
}

}  // namespace

// Builds the whole export in line order: title, distance settings, the three section blocks, the
// column header, the rows and the closing "---". It only reads the exchange, so the sum has to
// have been run before for the total branch and the range to be current.
std::vector<std::string> totalExportLines(const SimulationTextStyle& style, const FilterExportSettings& settings,
                                          const TotalInputs& in, const TCrossoverExchange& x, const TotalRange& range) {
    std::vector<std::string> lines;
    ExportWriter w(style, lines);
    const std::string& sep = style.separator;
    lines.push_back(style.titleLine());
    w.quoted("Gesamtweiche / total passive crossover");
    w.empty();
    w.quoted(in.distance ? "1m Abstand beruecksichtigt / 1m distance considered"
                         : "1m Abstand ignoriert / 1m distance ignored");
    w.quoted(in.distanceLevel ? "Pegel bei Abstand beruecksichtigt / distance considered level"
                              : "Pegel bei Abstand ignoriert / distance ignored level");
    w.quoted("bestehend aus / contains of");
    for (int b = 0; b < 3; ++b) {
        if (b > 0) w.empty();
        sectionBlock(w, b, in.branch[std::size_t(b)], x);
    }
    // The two index lines are left out of the export variant; range holds the limits as the last
    // sum narrowed them.
    if (!style.exportVariant) {
        w.empty();
        w.keyed("findexmin", std::to_string(range.first));
        w.keyed("findexmax", std::to_string(range.last));
    }
    w.empty();
    w.empty();
    lines.push_back("f (Hz)" + sep + "level (db) " + sep + " phase (°) ");

    // The rows cover the overlap of the chosen limits and the summed range. With no overlap lo
    // exceeds hi, the loop does not run and the header is followed directly by "---".
    const int lo = std::max(settings.lowerIndex, range.first);
    const int hi = std::min(settings.upperIndex, range.last);
    // A step of 0 or less becomes 1, which also keeps the modulo below from dividing by zero.
    const int step = std::max(settings.step, 1);
    const GridArrayX& level = x.CrossoverLevel[CrossoverBranch::Total];
    const GridArrayX& phase = x.CrossoverPhase[CrossoverBranch::Total];
    for (int i = std::max(lo, 0); i <= hi && i <= 3690; ++i) {
        // The end points are written whatever the step, the points between only at multiples of
        // it: limits 5 and 23 with step 10 give the indices 5, 10, 20 and 23.
        if (i != lo && i != hi && i % step != 0) continue;
        const double f = IndexToFrequency(i);
        // Below 100 Hz one decimal is kept and goes through the number mode; from 100 Hz on the
        // frequency is a whole number and needs no decimal mark.
        std::string row = f < 100 ? w.fixed(f, 1) : formatFixed(f, 0);
        row += sep + w.fixed(level[std::size_t(i)], 1);
        // The exchange holds phases in radians; the text carries degrees, which readSectionImport
        // turns back.
        if (settings.phase) row += sep + w.fixed(phase[std::size_t(i)] * 180 / std::numbers::pi, 1);
        lines.push_back(row);
    }
    lines.push_back("---");
    return lines;
}

// ---- reading a section file ---------------------------------------------------------

int branchFileKind(const std::vector<std::string>& firstLines) {
    auto untabbed = [&](std::size_t k) {
        // A line that is not there counts as empty, so a file of one line or none can be tested
        // too.
        std::string s = k < firstLines.size() ? firstLines[k] : "";
        std::replace(s.begin(), s.end(), '\t', ' ');
        return s;
    };
    const std::string line1 = untabbed(0);
    const std::string line2 = untabbed(1);
    // The start of -10 keeps the result negative when the title is missing, whichever phrase
    // follows: a band pass phrase alone gives -10 + 2 = -8.
    int kind = line1.find("Korvalde simulations file,") != std::string::npos ? 0 : -10;
    const char* phrases[4] = {" passive low pass filter", " passive band pass filter", " passive high pass filter",
                              " total passive crossover"};
    for (int k = 0; k < 4; ++k)
        if (line2.find(phrases[k]) != std::string::npos) kind += k + 1;
    return kind;
}

// Separate from the refusal of a damaged file: a file can be read without a fault and still be too
// short or lack its findexmin line. Both counts must exceed 1000, so exactly 1000 rows are not
// enough. Element 0 of the parts must be above 0; it keeps the published value when the file
// brings none.
bool SectionImport::complete() const {
    return fault == SectionImportFault::None && values > 1000 && rows > 1000 && findexmin && parts[0] > 0;
}

// The sentence for the user, empty when there is no fault. The line number counts from 1 and
// includes blank lines, so it matches what a text editor shows.
std::string sectionImportFaultText(const SectionImport& s, bool english) {
    const std::string line = std::to_string(s.faultLine);
    std::string what;
    switch (s.fault) {
    case SectionImportFault::None: return "";
    case SectionImportFault::NoEndLine:
        what = english ? "the file ends without its closing line \"---\" (cut short?)"
                       : "die Datei endet ohne ihre Schlusszeile \"---\" (abgeschnitten?)";
        break;
    case SectionImportFault::NoNumber:
        what = english ? "frequency, level or phase is no number or out of range"
                       : "Frequenz, Pegel oder Phase ist keine Zahl oder außerhalb des Bereichs";
        break;
    case SectionImportFault::Order:
        what = english ? "the frequency is not above the line before" : "die Frequenz liegt nicht über der der Zeile davor";
        break;
    }
    return english ? "line " + line + ": " + what + ". The file is not imported; the section in use stays."
                   : "Zeile " + line + ": " + what + ". Die Datei wird nicht importiert; der bisherige Abschnitt bleibt.";
}

namespace {

/// Where a description key's value goes.
enum class Target { Part, EqVariant, Eq, PadR1, PadR2, ImpVariant, Imp, ImpedanceFile, ResponseFile, Findexmin };
// One description key, matched against the start of a line, and where its value goes. The element
// differs by branch: "L1 (mH)" goes to element 1 for low and band pass but to element 2 for the
// high pass, whose first part is the capacitor.
struct KeyRow {
    const char* key;
    Target target;
    std::array<int, 3> element;   ///< per branch; -1 not read
    // Set for codes: the value then ends at the next tab, so that a name following the code does
    // not spoil the number test.
    bool integer = false;
};

// Searched from the top, and the first row that fits a line takes it, so a key that begins with
// another key would have to stand before it. Element 0 of the parts comes from the order for low
// and high pass, but from the filter type for the band pass.
const KeyRow kKeys[] = {
    {"Ordnung / order", Target::Part, {0, -1, 0}, true},
    {"Filtertyp / filter type", Target::Part, {-1, 0, -1}, true},
    {"LS imped. (ohm)", Target::Part, {5, 5, 5}},
    {"LS imped. (uH)", Target::Part, {6, 8, 6}},
    {"L1 (mH)", Target::Part, {1, 1, 2}},
    {"L1 (Ohm)", Target::Part, {7, 9, 7}},
    {"C1 (uF)", Target::Part, {2, 2, 1}},
    {"L2 (mH)", Target::Part, {3, 3, 4}},
    {"L2 (Ohm)", Target::Part, {8, 10, 8}},
    {"C2 (uF)", Target::Part, {4, 4, 3}},
    {"L3 (mH)", Target::Part, {-1, 6, -1}},
    {"L3 (Ohm)", Target::Part, {-1, 11, -1}},
    {"C3 (uF)", Target::Part, {-1, 7, -1}},
    {"EQ-Variante / EQ variant", Target::EqVariant, {0, 0, 0}, true},
    {"EQR1 (Ohm)", Target::Eq, {1, 1, 1}},
    {"EQL1 (mH)", Target::Eq, {2, 2, 2}},
    {"EQL1Ri (Ohm)", Target::Eq, {3, 3, 3}},
    {"EQC1 (uF)", Target::Eq, {4, 4, 4}},
    {"PadR1 (Ohm)", Target::PadR1, {0, 0, 0}},
    {"PadR2 (Ohm)", Target::PadR2, {0, 0, 0}},
    {"Impedanzkorrektur-Variante / Impedance correction variant", Target::ImpVariant, {0, 0, 0}, true},
    {"IcR1 (Ohm)", Target::Imp, {1, 1, 1}},
    {"IcL1 (Ohm)", Target::Imp, {2, 2, 2}},
    {"IcL1Ri (Ohm)", Target::Imp, {3, 3, 3}},
    {"IcC1 (uF)", Target::Imp, {4, 4, 4}},
    {"IcR2 (Ohm)", Target::Imp, {5, 5, 5}},
    {"IcC2 (uF)", Target::Imp, {6, 6, 6}},
    {"LS impedance file", Target::ImpedanceFile, {0, 0, 0}},
    {"LS SPL file", Target::ResponseFile, {0, 0, 0}},
    {"findexmin", Target::Findexmin, {0, 0, 0}},
};

}  // namespace

// Reads a section file for branch b into a new SectionImport; x is only read. A null result means
// that there is no usable table, a result with a fault names the first bad line, and a result
// without one still has to pass complete() before it is committed.
std::unique_ptr<SectionImport> readSectionImport(int b, const std::vector<std::string>& allLines,
                                                 const TCrossoverExchange& x) {
    const std::size_t n = allLines.size();
    // Line numbers from 1: the header h is the last "f (Hz)" line, the rows run to n - 1.
    std::size_t h = 0;
    for (std::size_t k = 1; k <= n; ++k)
        if (allLines[k - 1].starts_with("f (Hz)")) h = k;
    if (h == 0 || !(n - 1 > h + 1)) return nullptr;

    auto s = std::make_unique<SectionImport>();
    const std::size_t bb = std::size_t(b);
    // Starting from the published values means that grid points no row hits, and parts the file
    // does not name, keep what they have.
    s->level = x.CrossoverLevel[bb];
    s->phase = x.CrossoverPhase[bb];
    s->parts = x.CrossoverParts[bb];
    s->eq = x.CrossoverEqParts[bb];
    s->impCorr = x.CrossoverImpCorrParts[bb];
    s->pad = x.CrossoverPadParts[bb];
    s->impedanceText = x.CrossoverImpedanceText[bb + 5];
    s->responseText = x.CrossoverResponseText[bb + 5];

    // A damaged or truncated file is refused at its first faulty line, before anything is taken.
    auto refuse = [&s](std::size_t line, SectionImportFault fault) {
        s->faultLine = int(line);
        s->fault = fault;
        return std::move(s);
    };
    // Checked before the rows, so a file cut off at its end is reported as such and not by a
    // half-written last row.
    if (trimBlanks(allLines[n - 1]) != "---") return refuse(n, SectionImportFault::NoEndLine);
    bool firstSeen = false;
    double previousFrequency = 0;
    // The last line, n, is the closing one and is not a row; line k is element k - 1 of the
    // vector.
    for (std::size_t k = h + 1; k <= n - 1; ++k) {
        const std::string& line = allLines[k - 1];
        if (trimBlanks(line).empty()) continue;
        ++s->rows;
        const std::size_t tab = line.find('\t');
        const std::string freq = line.substr(0, tab);
        const std::string rest = tab == std::string::npos ? "" : line.substr(tab + 1);
        const std::size_t tab2 = rest.find('\t');
        const std::string levelText = rest.substr(0, tab2);
        // The phase column may be missing, as in an export without phase; the row then counts with
        // phase 0.
        const std::string phaseText = tab2 == std::string::npos ? "0" : rest.substr(tab2 + 1);
        if (!(IsNumberText(freq) && IsNumberText(levelText) && IsNumberText(phaseText)) ||
            !rowInRange(ParseNumber(freq), ParseNumber(levelText), ParseNumber(phaseText)))
            return refuse(k, SectionImportFault::NoNumber);
        // Frequencies must rise strictly, so a repeated frequency is refused as well. The first
        // row has nothing to be compared with.
        if (firstSeen && !(ParseNumber(freq) > previousFrequency)) return refuse(k, SectionImportFault::Order);
        previousFrequency = ParseNumber(freq);
        int g = -1;
        if (IsNumberText(freq)) {
            g = FrequencyToIndex(ParseNumber(freq));
            if (!firstSeen) s->firstIndex = g;
            firstSeen = true;
            // Neighbouring rows can fall on the same grid index, in which case the later row
            // overwrites the earlier one; the maximum keeps the upper limit from moving back.
            s->lastIndex = std::max(s->lastIndex, g);
            ++s->values;
        }
        // Element 0 is kept free of curve values because the commit stores the index limits there.
        // A row on index 1 or above thus adds three to the value count: frequency, level and
        // phase.
        if (g >= 1) {
            if (IsNumberText(levelText)) {
                s->level[std::size_t(g)] = ParseNumber(levelText);
                ++s->values;
            }
            if (IsNumberText(phaseText)) {
                s->phase[std::size_t(g)] = ParseNumber(phaseText) * std::numbers::pi / 180;
                ++s->values;
            }
        }
    }

    bool seen[std::size(kKeys)] = {};
    // Covers the lines from the second to the one before the column header; the title line is left
    // out.
    for (std::size_t k = 2; k + 1 <= h; ++k) {
        const std::string& line = allLines[k - 1];
        for (std::size_t r = 0; r < std::size(kKeys); ++r) {
            const KeyRow& row = kKeys[r];
            if (row.element[bb] < 0 || !line.starts_with(row.key)) continue;
            // A key counts as seen even when its value is no number; the target then keeps the
            // published value instead of being cleared below.
            seen[r] = true;
            const std::size_t tab = line.find('\t');
            // Without a tab the whole line serves as the value. The file texts take everything
            // after the first tab.
            std::string value = tab == std::string::npos ? line : line.substr(tab + 1);
            if (row.integer) value = value.substr(0, value.find('\t'));
            const bool ok = row.integer ? IsSmallIntegerText(value) : IsNumberText(value);
            const double v = ok ? ParseNumber(value) : 0;
            const std::size_t e = std::size_t(row.element[bb]);
            switch (row.target) {
            case Target::Part: if (ok) s->parts[e] = v; break;
            // The presence of the variant line switches the equaliser on; the other equaliser
            // lines only bring values. PadR1 and the impedance correction variant do the same for
            // their circuits.
            case Target::EqVariant: s->useEq = true; if (ok) s->eq[0] = v; break;
            case Target::Eq: if (ok) s->eq[e] = v; break;
            case Target::PadR1: s->usePad = true; if (ok) s->pad.R1 = v; break;
            case Target::PadR2: if (ok) s->pad.R2 = v; break;
            case Target::ImpVariant: s->useImpCor = true; if (ok) s->impCorr[0] = v; break;
            case Target::Imp: if (ok) s->impCorr[e] = v; break;
            case Target::ImpedanceFile: s->useLsz = true; s->impedanceText = value; break;
            case Target::ResponseFile: s->useLsspl = true; s->responseText = value; break;
            case Target::Findexmin: s->findexmin = true; break;
            }
            break;
        }
    }
    // The correction and speaker keys no line carries clear their targets.
    for (std::size_t r = 0; r < std::size(kKeys); ++r) {
        if (seen[r]) continue;
        const std::size_t e = std::size_t(std::max(kKeys[r].element[bb], 0));
        switch (kKeys[r].target) {
        case Target::EqVariant: case Target::Eq: s->eq[e] = 0; break;
        case Target::PadR1: s->pad.R1 = 0; break;
        case Target::PadR2: s->pad.R2 = 0; break;
        case Target::ImpVariant: case Target::Imp: s->impCorr[e] = 0; break;
        case Target::ImpedanceFile: s->impedanceText.clear(); break;
        case Target::ResponseFile: s->responseText.clear(); break;
        default: break;
        }
    }
    return s;
}

// Publishes a read section as branch b. It does not look at the fault or at complete(), so that
// test belongs to the caller.
void commitSectionImport(int b, const SectionImport& s, TCrossoverExchange& x) {
    const std::size_t bb = std::size_t(b);
    x.CrossoverLevel[bb] = s.level;
    x.CrossoverPhase[bb] = s.phase;
    // Has to follow the copy of the arrays, which would otherwise overwrite the limits in element
    // 0.
    x.CrossoverLevel[bb][0] = s.firstIndex;
    x.CrossoverPhase[bb][0] = s.lastIndex;
    x.CrossoverParts[bb] = s.parts;
    x.CrossoverEqParts[bb] = s.eq;
    x.CrossoverImpCorrParts[bb] = s.impCorr;
    x.CrossoverPadParts[bb] = s.pad;
    x.CrossoverOptions.UseEQ[bb] = toBool32(s.useEq);
    x.CrossoverOptions.UsePad[bb] = toBool32(s.usePad);
    x.CrossoverOptions.UseImpCor[bb] = toBool32(s.useImpCor);
    x.CrossoverOptions.UseLSZ[bb] = toBool32(s.useLsz);
    x.CrossoverOptions.UseLSSPL[bb] = toBool32(s.useLsspl);
    x.CrossoverImpedanceText[bb + 5] = s.impedanceText;
    x.CrossoverResponseText[bb + 5] = s.responseText;
    // The limits are published a second time as frequencies, in slots 4 to 6 by branch, while the
    // file texts use slots 5 to 7.
    x.CrossoverLowerFrequency[bb + 4] = IndexToFrequency(s.firstIndex);
    x.CrossoverUpperFrequency[bb + 4] = IndexToFrequency(s.lastIndex);
}

namespace {

const char* const kSectionNames[3] = {"lowpass", "bandpass", "highpass"};

// The codes a stored section may carry: a fixed list for the band pass, 1 to 4 for low and high
// pass. The default 0 of a missing entry fails in both cases.
bool validSectionOrder(int b, int order) {
    if (b == CrossoverBranch::BandPass)
        return order == 2 || order == 4 || order == 41 || order == 42 || order == 43 || order == 6;
    return order > 0 && order < 5;
}

/// One stored point of a section's curve.
struct StoredPoint {
    double f;
    double level;   ///< dB
    double phase;   ///< radians
};

}  // namespace

// Reads branch b from its ini section. Nothing in x is changed before the count of valid values is
// reached; after that level, phase, parts and limits are replaced, while correction circuits,
// options and file texts stay as they are.
SectionConfigRead readSectionConfig(int b, const platform::IniFile& ini, TCrossoverExchange& x) {
    const std::size_t bb = std::size_t(b);
    const std::string section = kSectionNames[bb];
    if (ini.readString(section, "key", "0") != "1") return SectionConfigRead::NoSection;
    int valid = 0;
    const int order = ini.readInteger(section, "order", 0);
    if (validSectionOrder(b, order)) ++valid;
    // Works on a copy, so entries missing from the ini and the elements from 6 on keep their
    // published values.
    std::array<double, 12> parts = x.CrossoverParts[bb];
    parts[0] = order;
    static const char* const ladderKeys[5] = {"coil1", "cap1", "coil2", "cap2", "imp"};
    // The high pass lists the capacitor first, so that key k again belongs to element k + 1 of the
    // parts.
    static const char* const highPassKeys[5] = {"cap1", "coil1", "cap2", "coil2", "imp"};
    const char* const* keys = b == CrossoverBranch::HighPass ? highPassKeys : ladderKeys;
    for (std::size_t k = 0; k < 5; ++k) {
        const std::string text = ini.readString(section, keys[k], "?");
        if (IsNumberText(text)) parts[k + 1] = ParseNumber(text);
    }
    std::vector<StoredPoint> points;
    for (int n = kExportFirstNumber; n <= kExportLastNumber; ++n) {
        const std::string v = ini.readString(section, "V" + std::to_string(n), "?");
        const std::string p = ini.readString(section, "P" + std::to_string(n), "?");
        // A value the sum cannot take counts as none, as in the text import.
        const bool hasLevel = IsNumberText(v) && rowInRange(1, ParseNumber(v), 0);
        const bool hasPhase = IsNumberText(p) && rowInRange(1, 0, ParseNumber(p));
        valid += int(hasLevel) + int(hasPhase);
        if (hasLevel)
            points.push_back({double(ExportFrequency(n)), ParseNumber(v),
                              hasPhase ? ParseNumber(p) * std::numbers::pi / 180 : 0.0});
    }
    // The count is the order plus a level and a phase per point. On export numbers 10 to 290 that
    // is 1 + 281 + 281 = 563, so one missing value is enough to refuse the section.
    if (valid < 563 || points.empty()) return SectionConfigRead::TooFew;

    // The stored points lie on the coarse export grid; the sum reads the fine grid.
    GridArrayX& level = x.CrossoverLevel[bb];
    GridArrayX& phase = x.CrossoverPhase[bb];
    const int first = FrequencyToIndex(points.front().f);
    const int last = FrequencyToIndex(points.back().f);
    for (std::size_t k = 0; k < points.size(); ++k) {
        const StoredPoint& a = points[k];
        // The last point is paired with itself, so its stretch is a single index with t = 0 and
        // holds its own values.
        const StoredPoint& z = k + 1 < points.size() ? points[k + 1] : a;
        const int from = FrequencyToIndex(a.f);
        const int to = FrequencyToIndex(z.f);
        // The phase turns the short way round between two points.
        const double turn = std::remainder(z.phase - a.phase, 2 * std::numbers::pi);
        // Both ends are included, so neighbouring stretches share an index; the later one writes
        // its own starting value there, which puts the stored phase back after a turn past 180°.
        for (int g = from; g <= to; ++g) {
            // The share of the way on a logarithmic frequency axis. Between -3 dB at 1000 Hz and
            // -5 dB at 1100 Hz, 1050 Hz gives t = ln 1.05 / ln 1.1 = 0.51 and so about -4.02 dB.
            // The test on the indices avoids dividing by ln 1 = 0 at the last point.
            const double t = to > from ? std::log(IndexToFrequency(g) / a.f) / std::log(z.f / a.f) : 0.0;
            level[std::size_t(g)] = a.level + t * (z.level - a.level);
            phase[std::size_t(g)] = a.phase + t * turn;
        }
    }
    // Written after the curve, in the same form as the text import leaves it: the first index with
    // the level, the last with the phase.
    level[0] = first;
    phase[0] = last;
    x.CrossoverParts[bb] = parts;
    x.CrossoverLowerFrequency[bb + 4] = IndexToFrequency(first);
    x.CrossoverUpperFrequency[bb + 4] = IndexToFrequency(last);
    return SectionConfigRead::Read;
}

}  // namespace crossover
