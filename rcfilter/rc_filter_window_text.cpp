// The RC filter window's simulation text file in its two variants: the
// state of the window as entry lines, then the table of the current kind.

#include <cmath>

#include "core/folders.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "core/shared_records.h"
#include "core/text_file.h"
#include "frame/hand_overs.h"
#include "frame/window_frame.h"
#include "rcfilter/rc_filter_window.h"

using namespace platform;
using namespace rcf;

namespace {

// Indexed with the type minus 1, so the order has to follow the type numbers 1 to 10. Type 4, for
// example, takes the fourth entry, the RC high-pass.
const char* const kTypeNames[] = {
    "RC low-pass / RC-Tiefpass",         "RCR low-pass / RCR-Tiefpass",     "RIAA-Standard",
    "RC high-pass / RC-Hochpass",        "RCR high-pass / RCR-Hochpass",    "RIAA-Filter real",
    "CRRC band-pass / CRRC-Bandpass",    "RC-RC low-pass / RC-RC-Tiefpass", "CR-CR high-pass / CR-CR-Hochpass",
    "RCCR band-pass / RCCR-Bandpass"};
// Indexed with the simulation kind minus 1, for kinds 1 to 7.
const char* const kKindNames[] = {"Frequency response / Frequenzgang",
                                  "Rising edge tau-based / Steigende Flanke taubasiert",
                                  "Rising edge time-based / Steigende Flanke zeitbasiert",
                                  "Falling edge tau-based / Fallende Flanke taubasiert",
                                  "Falling edge time-based / Fallende Flanke zeitbasiert",
                                  "Sine signal periode-based / Sinussignal periodenbasiert",
                                  "Sine signal time-based / Sinussignal zeitbasiert"};

/// The labels of a quantity's value and unit lines.
struct QuantityLabels {
    const char* value;
    const char* unit;
};
// Fc2 is handled by the default branch, so a quantity added later would be labelled fc2 until it
// gets a case of its own.
QuantityLabels labelsOf(Quantity q) {
    switch (q) {
    case R1: return {"R1 value / R1-Wert", "R1 unit / R1-Einheit"};
    case R2: return {"R2 value / R2-Wert", "R2 unit / R2-Einheit"};
    case R3: return {"R3 value / R3-Wert", "R3 unit / R3-Einheit"};
    case C0: return {"C0 value / C0-Wert", "C0 unit / C0-Einheit"};
    case C1: return {"C1 value / C1-Wert", "C1 unit / C1-Einheit"};
    case C2: return {"C2 value / C2-Wert", "C2 unit / C2-Einheit"};
    case Tau1: return {"Tau1 value / Tau1-Wert", "Tau1 unit / Tau1-Einheit"};
    case Tau2: return {"Tau2 value / Tau2-Wert", "Tau2 unit / Tau2-Einheit"};
    case Tau3: return {"Tau3 value / Tau3-Wert", "Tau3 unit / Tau3-Einheit"};
    case Fc1: return {"fc1 value / fg1-Wert", "fc1 unit / fg1-Einheit"};
    default: return {"fc2 value / fg2-Wert", "fc2 unit / fg2-Einheit"};
    }
}

/// The quantities of a type in the file's order.
std::vector<Quantity> fileOrder(int type) {
    // The default branch serves the four two-stage types 7 to 10, which share the same eight
    // quantities. C0 and R3 occur only in the real RIAA filter, Tau3 in both RIAA types.
    switch (type) {
    case RcLowPass: return {R1, C2, Tau1, Fc1};
    case RcrLowPass: return {R1, C2, R2, Tau1, Fc1};
    case RiaaStandard: return {C1, R1, C2, R2, Tau1, Fc1, Tau2, Fc2, Tau3};
    case RcHighPass: return {C1, R2, Tau2, Fc2};
    case RcrHighPass: return {C1, R1, R2, Tau2, Fc2};
    case RiaaReal: return {C0, C1, R1, C2, R2, R3, Tau1, Fc1, Tau2, Fc2, Tau3};
    default: return {C1, R1, C2, R2, Tau1, Fc1, Tau2, Fc2};
    }
}

// Pads to two digits for the numbers written here: 4 becomes "04" and 10 stays "10".
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

// Builds the complete file in memory: the window's settings as labelled rows, a blank line, then
// one table for the current simulation kind. Inputs are taken from the edits as typed, curves from
// State, so the two agree only while State.SimulationValid holds. WriteRcSimulationFile checks
// that before calling.
std::vector<std::string> TRCForm::simulationTextLines(bool exportVariant) const {
    const IniFile ini = SettingsStore();
    ReadCsvSettings(ini);
    const bool withPhase = keys::ExportPhase.read(ini);
    const int step = ExportResolutionStep(keys::ExportResolution.read(ini));
    const SimulationTextStyle style = simulationTextStyle(exportVariant);
    TextFileBuilder b(style);
    const auto number = [&](double v, int decimals) { return style.number(formatFixed(v, decimals)); };
    // Typed values may carry a decimal comma. "4,7" is handed to the builder as "4.7", so the rows
    // start from one notation whatever the user typed.
    const auto fromEdit = [&](const Edit& e) { return CommaToPoint(e.text()); };
    // The separator goes between fields and not after the last one: three fields get two
    // separators. Every row must therefore have as many fields as its header, or the columns
    // shift.
    const auto table = [&](const std::vector<std::string>& fields) {
        std::string line;
        for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? style.separator : "") + fields[i];
        b.addLine(line);
    };
    const int type = State.FilterType, kind = State.CurrentSimulationKind;

    b.addTitleLine();
    b.addBlank();
    b.addQuoted("RC-Filter");
    b.addTextRow("Filter-Nr.", twoDigits(type));
    b.addTextRow("Filter-Type", kTypeNames[type - 1]);
    b.addTextRow("Simulation-Nr.", twoDigits(kind));
    b.addTextRow("Simulation-Type", kKindNames[kind - 1]);
    b.addTextRow("Definition-Nr.", std::to_string(ScrollBar1->position()));
    b.addTextRow("Definition variant / Definitionsvariante", LabelVariante->caption());
    b.addQuoted("Component values / Bauteilwerte:");
    b.addNumberRow("Uinp value / Uins-Wert", fromEdit(*Edit1));
    b.addTextRow("Uinp unit / Uins-Einheit", LabelUinu->caption());
    b.addNumberRow("UinRMS value / Uineff-Wert", fromEdit(*Edit2));
    b.addTextRow("UinRMS unit / Uineff-Einheit", LabelUinRMSu->caption());
    b.addTextRow("Uinset", CheckBoxURMS->checked() ? "UinRMS" : "Uinp");
    for (Quantity q : fileOrder(type)) {
        // With C0 switched off, a single remark replaces its value and unit rows, so a number left
        // in the disabled field does not look like part of the network.
        if (q == C0 && !CheckBoxC0->checked()) {
            b.addQuoted("without C0 / ohne C0");
            continue;
        }
        const ValueControls c = controlsOf(q);
        b.addNumberRow(labelsOf(q).value, fromEdit(*c.edit));
        b.addTextRow(labelsOf(q).unit, rcFileUnit(c.unit->caption()));
    }
    if (kind == FrequencyResponse) {
        // The number of steps is written even when it is 0. Their descriptions follow only when
        // the box that adds them to the simulation is checked.
        b.addTextRow("Additional filter-steps / Zusatzfilterschritte", std::to_string(FilterChain.StepCount));
        if (FilterChain.StepCount > 0 && CheckBox2->checked()) {
            // The main window's list: a title line and a value line per step.
            const std::vector<std::string> listed = frame::filterChainLines();
            // The list is filled separately from the step counter. Should it hold fewer lines than
            // expected, the missing ones become empty rows instead of an access past the end.
            const auto line = [&](std::size_t i) { return CommaToPoint(i < listed.size() ? listed[i] : ""); };
            for (std::size_t n = 1; n <= std::size_t(FilterChain.StepCount); ++n) {
                b.addNumberRow("Add. filter-step info1", line(2 * n - 2));
                b.addNumberRow("Add. filter-step info2", line(2 * n - 1));
            }
        }
    }
    if (kind == SineOverPeriod || kind == SineOverTime) {
        b.addNumberRow("Input frequency / Eingangsfrequenz", fromEdit(*EditSimuFreq));
        b.addTextRow("frequency unit / Frequenzeinheit", Label2->caption());
    }
    if (overTime(kind)) {
        b.addTextRow("Time range / Zeitbereich", Labeltimerange->caption());
        b.addTextRow("Time decade / Zeitdekade", std::to_string(ScrollBar2->position()));
    }
    b.addBlank();

    // The input column of the edge tables. The row with i = -1 lies before the edge: a rising edge
    // shows 0 there and 100 from i = 0 on, a falling edge 100 and then 0.
    const bool rising = kind == RisingOverTau || kind == RisingOverTime;
    const auto input = [&](int i) { return std::string(i < 0 ? (rising ? "0" : "100") : (rising ? "100" : "0")); };
    switch (kind) {
    case FrequencyResponse: {
        const bool riaa = type == RiaaStandard || type == RiaaReal;
        std::vector<std::string> header{"Frequ (Hz)", "Level (dB)", "Level (mV rms)"};
        if (withPhase) header.push_back("Phase (°)");
        if (riaa) header.push_back("RIAA-delta (dB)");
        table(header);
        for (int i = 0; i < kGridPoints; ++i) {
            // Thins the grid to every step-th point but keeps both ends, so the table covers the
            // whole frequency range even when the last index is not a multiple of `step`. `step`
            // must not be 0, as it is a divisor.
            if (!(i == 0 || i == kGridLastIndex || i % step == 0)) continue;
            const std::size_t at = std::size_t(i);
            const double f = IndexToFrequency(i);
            const double level = State.Shown.level[at];
            // From 100 Hz up the frequency has no decimals, so it needs no decimal sign from the
            // style. The third field turns the level into millivolts, with InputRms in volts: -20
            // dB at 0.707 V gives 0.1 * 0.707 * 1000 = 70.7.
            std::vector<std::string> row{f >= 100 ? formatFixed(f, 0) : number(f, 1), number(level, 2),
                                         number(std::pow(10.0, level / 20) * State.InputRms * 1000, 2)};
            // The optional fields are added under the same conditions and in the same order as
            // their headers above. The RIAA field is the deviation from the reference curve at the
            // same grid index.
            if (withPhase) row.push_back(number(State.Shown.phase[at], 2));
            if (riaa) row.push_back(number(level - State.RiaaReference[at], 2));
            table(row);
        }
        break;
    }
    case RisingOverTau:
    case FallingOverTau:
        table({"Time (tau)", "Time (us)", "Uin (%)", "Uout (%)", "Uout (mV peak)"});
        // Runs from -0.01 to 10 tau in steps of 0.01, 1002 rows including the one before the edge.
        for (int i = -1; i <= 1000; ++i) {
            const double x = i / 100.0, out = State.EdgeCurve[EdgeIndexOfTau(x)];
            // EdgeTau is in milliseconds, hence the factor 1000 for microseconds: 1 tau of 0.075
            // ms is listed as 75. The output is in percent and InputPeak in volts, so 1 V at 50 %
            // gives 1 * 50 * 10 = 500 mV.
            table({number(x, 2), number(x * State.EdgeTau * 1000, 2), input(i), number(out, 2),
                   number(State.InputPeak * out * 10, 2)});
        }
        break;
    case RisingOverTime:
    case FallingOverTime:
        table({"Time (us)", "Time (tau)", "Uin (%)", "Uout (%)", "Uout (mV peak)"});
        for (int i = -1; i <= 1000; ++i) {
            // `t` is in seconds and TimePerDivision in milliseconds; i = 1000 is the end of the
            // tenth division. With 0.1 ms per division that is 0.001 s, listed as 1000 us, and
            // with a tau of 0.1 ms as 10 tau.
            const double t = i / 100.0 * State.TimePerDivision / 1000;
            const double out = State.EdgeCurve[EdgeIndexOfTime(t, State.TimePerDivision)];
            table({number(t * 1000000, 2), number(t / State.EdgeTau * 1000, 2), input(i), number(out, 2),
                   number(State.InputPeak * out * 10, 2)});
        }
        break;
    case SineOverPeriod:
        table({"Angle (°)", "Uin (%)", "Uout (%)", "Uout (mV peak)"});
        for (int k = PeriodSamples::lo; k <= PeriodSamples::hi; ++k) {
            // The samples are a quarter of a degree apart, so k = 360 stands for 90° and an input
            // of 100 %. The input is computed here from the angle, while the time-based table
            // reads it from the stored samples.
            const double a = k / 4.0, out = State.Sine.periodOutput[k];
            table({number(a, 1), number(100 * std::sin(a / 180 * 3.14159265358979323846), 3), number(out, 3),
                   number(State.InputPeak * out * 10, 3)});
        }
        break;
    default: {
        const double p = periodsInView(State.TimePerDivision, State.SimulationFrequency);
        // The warning stands above the table, but the table is written all the same.
        if (underSampled(State.TimePerDivision, State.SimulationFrequency)) {
            b.addLine(formatFixed(p, 0) + " periods inside this simulation lead to under-sampling! / " +
                      formatFixed(p, 0) + " Perioden in der Simulation führen zu einer Unterabtastung!");
            b.addLine("");
        }
        table({"Time (us)", "Uin (%)", "Uout (%)", "Uout (mV peak)"});
        for (int k = TimeSamples::lo; k <= TimeSamples::hi; ++k) {
            const double out = State.Sine.timeOutput[k];
            // One sample is a hundredth of a division. With TimePerDivision in milliseconds, k *
            // 10 * TimePerDivision is in microseconds: k = 100 at 0.1 ms gives 100.
            table({number(k * 10 * State.TimePerDivision, 3), number(State.Sine.timeInput[k], 3), number(out, 3),
                   number(State.InputPeak * out * 10, 3)});
        }
        break;
    }
    }
    return b.lines();
}

void TRCForm::WriteRcSimulationFile(const std::string& fileName, bool exportVariant) {
    // A file of an invalid network would hold the edits as typed above the curves of an older one.
    if (!State.SimulationValid) {
        frame::tell("no valid simulation, file not written", "keine gültige Simulation, Datei nicht geschrieben");
        return;
    }
    // The folder warning comes before the write and does not stop it.
    WarnIfProtectedFolder(fileName);
    frame::writeTextFileReported(fileName, simulationTextLines(exportVariant));
}
