/*
 * Turns one crossover section into text, either as a simulation file built line by line or as
 * numbered curve keys in a configuration section. Option rows take their ticks from the caller but
 * their part values from CrossoverExchange at the moment of the call, so the exchange must still
 * hold what the simulation used. The table takes its range from the response, and the export
 * settings can only narrow or thin it. A file is built in the order title, option rows, table,
 * because each call appends lines.
 */
#include "crossover/section_files.h"

#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "core/shared_records.h"

namespace crossover {

// Each stored choice goes through a translating function before use, so the fields hold a real
// step and grid indices. The CSV settings are not part of the result: ReadCsvSettings stores them
// globally, so calling this also changes how later files are written.
FilterExportSettings readFilterExportSettings(const platform::IniFile& ini) {
    FilterExportSettings s;
    s.phase = keys::ExportPhase.read(ini);
    s.step = ExportResolutionStep(keys::ExportResolution.read(ini));
    s.lowerIndex = FrequencyToIndex(ExportLowerFrequency(keys::ExportLowerFrequency.read(ini)));
    // The upper limit is kept in kHz and the lower one is not, so only this one is scaled: 20
    // becomes 20000 before the index lookup.
    s.upperIndex = FrequencyToIndex(1000.0 * ExportUpperFrequencyKhz(keys::ExportUpperFrequency.read(ini)));
    ReadCsvSettings(ini);
    return s;
}

FilterFileBuilder::FilterFileBuilder(SimulationTextStyle style, FilterExportSettings settings)
    : TextFileBuilder(std::move(style)), settings_(settings) {}

void FilterFileBuilder::addTitle(const std::string& sectionLine) {
    addTitleLine();
    addQuoted(sectionLine);
}

namespace {
// Variants count from 1, so 2 picks names[1]; a number outside 1 to 3 gives an empty name instead
// of reading past the array.
const char* variantName(int variant, const char* const names[3]) {
    return variant >= 1 && variant <= 3 ? names[variant - 1] : "";
}
}  // namespace

void FilterFileBuilder::addOptionRows(int branch, const SectionOptions& checked, const OptionRowStyle& rowStyle) {
    const std::size_t b = std::size_t(branch);
    const SimulationTextStyle& st = style();
    auto flag = [&](const std::string& text) { addLine(rowStyle.openFlags ? st.quoteOpen + text : st.quoted(text)); };
    auto variantRow = [&](const std::string& label, const std::string& value) {
        if (rowStyle.openFlags)
            addLine(st.quoteOpen + label + st.separator + value);
        else
            addTextRow(label, value);
    };
    const TCrossoverExchange& x = CrossoverExchange;
    const std::string& s = st.separator;
    if (checked.eq) {
        static const char* const names[3] = {"RC", "RL", "RLC"};
        const auto& p = x.EqExport[b].Parts;
        // Element 0 of an exported network is its variant and the parts follow from element 1. An
        // equalizer with 2 here yields the value "2", the separator and "RL".
        const int variant = int(p[0]);
        flag("EQ benutzt / EQ used");
        variantRow("EQ-Variante / EQ variant:", formatFixed(variant, 0) + s + variantName(variant, names));
        addPartRow("EQR1 (Ohm)", p[1]);
        addPartRow("EQL1 (mH)", p[2]);
        addPartRow("EQL1Ri (Ohm)", p[3]);
        addPartRow("EQC1 (uF)", p[4]);
    }
    if (checked.pad) {
        flag("Daempfung benutzt / Pad used");
        addPartRow("PadR1 (Ohm)", x.PadExport[b].R1);
        addPartRow("PadR2 (Ohm)", x.PadExport[b].R2);
    }
    if (checked.impCorr) {
        static const char* const names[3] = {"RC", "RLC", "RLC+RC"};
        const auto& p = x.ImpCorrExport[b].Parts;
        const int variant = int(p[0]);
        flag("Impedanzkorrektur benutzt / impedance correction used");
        variantRow("Impedanzkorrektur-Variante / Impedance correction variant:",
                   formatFixed(variant, 0) + s + variantName(variant, names));
        addPartRow("IcR1 (Ohm)", p[1]);
        // The label the total crossover's import looks for, though L1 is in mH.
        addPartRow("IcL1 (Ohm)", p[2]);
        addTextRow("IcL1Ri (Ohm)", "0");
        addPartRow("IcC1 (uF)", p[4]);
        addPartRow("IcR2 (Ohm)", p[5]);
        addPartRow("IcC2 (uF)", p[6]);
    }
    if (checked.speakerImpedance) {
        flag("reale LS-Impedanz benutzt / real speaker imp. response used");
        // The text arrays are shifted by one against the branch: branch 0 has its working
        // description in element 1.
        addTextRow("LS impedance file:", x.CrossoverImpedanceText[b + 1]);
    }
    if (checked.speakerResponse) {
        flag(rowStyle.responseFlag);
        addTextRow("LS SPL file:", x.CrossoverResponseText[b + 1]);
    }
}

void FilterFileBuilder::addTable(const SectionResponse& response, bool valid) {
    const SimulationTextStyle& st = style();
    const std::string& s = st.separator;
    int first = valid ? response.start : 0;
    // An end of -1 lies below any start, so the loop runs zero times and only the header and the
    // closing line are written.
    int last = valid ? response.end : -1;
    if (!st.exportVariant) {
        addBlank();
        addWholeRow("findexmin", valid ? first : 0);
        addWholeRow("findexmax", valid ? last : 0);
        addBlank();
        addBlank();
    } else {
        // Intersects the run with the export range; if the two do not overlap, first ends up above
        // last and the table has no rows.
        first = std::max(first, settings_.lowerIndex);
        last = std::min(last, settings_.upperIndex);
    }
    std::string header = "f (Hz)" + s + "level (dB)";
    if (settings_.phase) header += s + "phase (grad/degrees)";
    addQuoted(header);
    // A step of 0 would make the modulo below divide by zero, hence the lower bound of 1.
    const int step = st.exportVariant ? std::max(1, settings_.step) : 1;
    const auto numberText = [&](const std::string& pointText) { return st.number(pointText); };
    for (int i = first; i <= last; ++i) {
        // Both ends are always written, and between them the multiples of step counted from grid
        // index 0, not from first. With first 5, last 23 and step 10 the rows are 5, 10, 20 and
        // 23.
        if (i != first && i != last && i % step != 0) continue;
        const double f = IndexToFrequency(i);
        std::string line = f < 100 ? numberText(formatFixed(f, 1)) : formatFixed(f, 0);
        line += s + numberText(formatFixed(response.Level[std::size_t(i)], 1));
        if (settings_.phase) line += s + numberText(formatFixed(response.Phase[std::size_t(i)], 1));
        addLine(line);
    }
    addLine("---");
}

void writeCurveKeys(platform::IniText& text, const std::string& section, const SectionResponse& response) {
    for (int n = kExportFirstNumber; n <= kExportLastNumber; ++n) {
        const int f = ExportFrequency(n);
        const int i = FrequencyToIndex(f);
        // A point outside the last run would carry another design's values.
        if (!response.inRange(i)) continue;
        const std::string k = std::to_string(n);
        // The key stores the export frequency itself, while level and phase come from the grid
        // point chosen for it. Skipped points leave gaps in the numbering.
        text.set(section, "f" + k, std::to_string(f));
        text.set(section, "V" + k, formatFixed(response.Level[std::size_t(i)], 2));
        text.set(section, "P" + k, formatFixed(response.Phase[std::size_t(i)], 1));
    }
}

}  // namespace crossover
