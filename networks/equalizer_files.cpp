/*
 * Builds the lines of a simulation's text file: a head saying which measured curves, pad and
 * correction took part, the parts in use, then a table over the frequency grid. The text style
 * decides separator and quoting, and the export settings narrow the table only when that style is
 * the export variant. The contents are borrowed for the call: simulation must be set, the other
 * pointers only where their option is on.
 */
#include "networks/equalizer_files.h"

#include <algorithm>

#include "core/frequency_grid.h"
#include "core/number_text.h"

namespace eq {

std::vector<std::string> simulationFileLines(const SimulationTextStyle& st, const ExportSettings& settings,
                                             const FileContents& c) {
    TextFileBuilder b(st);
    const auto num = [&](double v, int decimals) { return st.number(formatFixed(v, decimals)); };
    const std::string& sep = st.separator;
    b.addTitleLine();
    b.addQuoted("passiver Equalizer / passive EQ filter");
    if (c.options.useImpedance) {
        b.addQuoted("LS imped. from measurement");
        b.addLine(st.quoteOpen + "measurement comment : " + c.measurement->ZComment);
    } else {
        b.addLine(st.row("LS imped. (ohm)", num(c.parts.Re, 1)));
        b.addLine(st.row("LS inductivity (uH)", formatFixed(c.parts.Le, 0)));
    }
    if (c.options.useResponse) {
        b.addQuoted("LS frequency response from measurement");
        b.addLine(st.quoteOpen + "measurement comment : " + c.measurement->SplComment);
    }
    if (c.options.usePad) {
        b.addQuoted("LS with attenuation (pad)");
        b.addLine(st.row("R1 (ohm)", num(c.pad->R1, 2)));
        if (c.pad->PadHasShunt != False32) b.addLine(st.row("R2 (ohm)", num(c.pad->R2, 2)));
    }
    if (c.options.useCorrection) {
        const auto& p = c.correction->Parts;
        // Element 0 of the real part holds the correction's type instead of an impedance; adding
        // 0.5 rounds it before the cast truncates. 1 is RC, 2 is RLC, and another value writes
        // both groups of parts.
        const int type = int(c.correction->ImpedanceReal[0] + 0.5);
        const char* typeText = type == 1 ? "RC" : type == 2 ? "RLC" : "RLC and RC";
        b.addQuoted("LS with impedance correction");
        b.addLine(st.quoteOpen + "impedance correction type: " + typeText);
        if (type != 1) {
            b.addLine(st.row("R1 (ohm) ", num(p[1], 2)));
            b.addLine(st.row("L (mH) ", num(p[2], 3)));
            b.addLine(st.row("C1 (uF) ", num(p[4], 2)));
        }
        if (type != 2) {
            b.addLine(st.row("R2 (ohm) ", num(p[5], 2)));
            b.addLine(st.row("C2 (uF) ", num(p[6], 2)));
        }
    }
    static const char* const variantNames[] = {"RC", "RL", "RLC"};
    // The names stand in the order of the Variant values, which count from 1.
    b.addLine(st.quoted("used EQ type: ") + variantNames[int(c.variant) - 1]);
    b.addLine(st.row("C (uF)", FormatSignificant(c.parts.C, 3)));
    b.addLine(st.row("coil / Spule L (uH)", FormatSignificant(c.parts.L, 3)));
    b.addLine(st.row("coil / Spule L Ri (Ohm)", FormatSignificant(c.parts.Ri, 3)));
    b.addLine(st.row("R (ohm)", FormatSignificant(c.parts.R, 3)));
    b.addBlank();
    std::string header = "f (Hz)" + sep + "level (dB)";
    if (settings.phase) header += sep + "phase (grad/degrees)";
    b.addQuoted(header);
    const Simulation& s = *c.simulation;
    int first = s.FirstIndex;
    int last = s.LastIndex;
    int step = 1;
    if (st.exportVariant) {
        // The export limits can only narrow the simulated range, and a step of at least 1 keeps
        // the modulo below from dividing by zero.
        first = std::max(first, settings.lowerIndex);
        last = std::min(last, settings.upperIndex);
        step = std::max(1, settings.step);
    }
    for (int i = first; i <= last; ++i) {
        // Both ends are written whatever the step; between them the multiples of step count from
        // index 0. First 101, last 110 and step 4 give 101, 104, 108 and 110.
        if (i != first && i != last && i % step != 0) continue;
        const double f = IndexToFrequency(i);
        std::string row = f < 100 ? num(f, 1) : formatFixed(f, 0);
        row += sep + num(s.Level[std::size_t(i)], 1);
        if (settings.phase) row += sep + num(s.Phase[std::size_t(i)], 1);
        b.addLine(row);
    }
    b.addLine("---");
    return b.lines();
}

}  // namespace eq
