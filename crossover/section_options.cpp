/*
 * Collects what surrounds a section's own ladder: the exported correction networks, the speaker as
 * model or measurement, and the curves imported for it. Imports fill the section's curves and
 * record their descriptions in CrossoverExchange; a run then combines ticks and available sources
 * into networks and a grid range, which the simulation queries index by index. Imports must
 * therefore come before beginSectionRun. CrossoverExchange is shared global state, and each branch
 * works on its own elements of it.
 */
#include "crossover/section_options.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/frequency_grid.h"
#include "core/slot_names.h"
#include "frame/window_frame.h"

namespace crossover {

namespace {
std::size_t at(int i) { return std::size_t(i); }
}  // namespace

// Reports only what is available, not what is ticked: the three networks are looked up in the
// branch's exports, the two speaker curves in the section itself.
SectionOptions optionSources(int branch, const SectionCurves& curves) {
    const std::size_t b = at(branch);
    SectionOptions s;
    s.eq = CrossoverExchange.EqExport[b].present();
    s.pad = CrossoverExchange.PadExport[b].PadExported != False32;
    s.impCorr = CrossoverExchange.ImpCorrExport[b].present();
    s.speakerImpedance = curves.impedance.imported;
    s.speakerResponse = curves.response.imported;
    return s;
}

// Without an equalizer only the pad's series resistor remains; that is 0 by default, so an unused
// option behaves as a direct connection.
TComplex OptionNetworks::seriesAt(int i) const {
    if (!eq) return {padR1, 0};
    return {eq->ImpedanceReal[at(i)] + padR1, eq->ImpedanceImag[at(i)]};
}

// Absent branches are replaced by kOpenCircuit instead of being left out, so the same two parallel
// steps serve every combination of options. omega matters only for the speaker model, since a
// measured impedance already belongs to its grid index.
TComplex OptionNetworks::loadAt(int i, double omega) const {
    const TComplex zk = impCorr ? TComplex{impCorr->ImpedanceReal[at(i)], impCorr->ImpedanceImag[at(i)]}
                                : TComplex{kOpenCircuit, 0};
    // Le is in µH, hence the division by 1e6: 500 µH at omega 6283 gives a reactance of about 3.14
    // ohm.
    const TComplex zl = impedance ? TComplex{impedance->re[at(i)], impedance->im[at(i)]} : TComplex{Z, omega * Le / 1e6};
    return ComplexParallel(ComplexParallel(zl, {padR2, 0}), zk);
}

// An option takes effect only when it is ticked and its source exists; otherwise the neutral
// default of OptionNetworks stays. The pad values are copied, but the other sources are held as
// pointers into CrossoverExchange and curves, so the result must not outlive curves and sees later
// changes to either.
OptionNetworks optionNetworks(int branch, const SectionOptions& checked, const SectionCurves& curves, double z,
                              double le) {
    const std::size_t b = at(branch);
    OptionNetworks n;
    n.Z = z;
    n.Le = le;
    const TPadExport& pad = CrossoverExchange.PadExport[b];
    if (checked.pad && pad.PadExported != False32) {
        n.padR1 = pad.R1;
        n.padR2 = pad.R2;
    }
    if (checked.eq && CrossoverExchange.EqExport[b].present()) n.eq = &CrossoverExchange.EqExport[b];
    if (checked.impCorr && CrossoverExchange.ImpCorrExport[b].present()) n.impCorr = &CrossoverExchange.ImpCorrExport[b];
    if (checked.speakerImpedance && curves.impedance.imported) n.impedance = &curves.impedance;
    return n;
}

// Intersects the full range with each ticked curve: inside the full range, a response over 100 to
// 800 and an impedance over 50 to 900 leave 100 to 800. It goes by the ticks alone, so a ticked
// curve must have been imported. Curves that do not overlap give a start above the end.
GridRange simulatedRange(const SectionOptions& checked, const SectionCurves& curves) {
    GridRange r{FrequencyToIndex(2), FrequencyToIndex(100000)};
    if (checked.speakerResponse) {
        r.start = std::max(r.start, curves.response.first);
        r.end = std::min(r.end, curves.response.last);
    }
    if (checked.speakerImpedance) {
        r.start = std::max(r.start, curves.impedance.first);
        r.end = std::min(r.end, curves.impedance.last);
    }
    return r;
}

SectionRun beginSectionRun(int branch, const SectionOptions& checked, const SectionCurves& curves, double z, double le,
                           SectionResponse& out) {
    out.Level[0] = 0;
    out.Phase[0] = 0;
    // The speaker response is missing from this test on purpose: it is added to the finished
    // result and does not load the network.
    SectionRun run{!checked.eq && !checked.pad && !checked.impCorr && !checked.speakerImpedance,
                   optionNetworks(branch, checked, curves, z, le), simulatedRange(checked, curves)};
    out.start = run.range.start;
    out.end = run.range.end;
    // These are the branch's working frequencies, replaced on each run; publishSection later
    // copies them to the published elements, so it depends on this having run first.
    CrossoverExchange.CrossoverLowerFrequency[branch] = IndexToFrequency(run.range.start);
    CrossoverExchange.CrossoverUpperFrequency[branch] = IndexToFrequency(run.range.end);
    return run;
}

namespace {

/// Keeps the branch's working description and the correction networks' name for it equal.
void setImpedanceText(int branch, const std::string& text) {
    CrossoverExchange.CrossoverImpedanceText[at(branch + 1)] = text;
    CrossoverExchange.CrossoverImpedanceFiles[at(branch + 1)] = text;
}
void setResponseText(int branch, const std::string& text) {
    CrossoverExchange.CrossoverResponseText[at(branch + 1)] = text;
    CrossoverExchange.CrossoverResponseFiles[at(branch + 1)] = text;
}

}  // namespace

// Converts magnitude and phase to real and imaginary parts, so the load can be computed without
// trigonometry at each point: 8 ohm at 60 degrees becomes 4 + j6.93. The imported mark is cleared
// first and set again only after the data is complete, so a failed import leaves the curve
// unavailable.
ImportOutcome importSpeakerImpedance(int branch, int k, SpeakerImpedanceCurve& curve) {
    curve.imported = false;
    if (k < 1 || k > 3 || !MeasurementSlots[at(k)].Used) return ImportOutcome::NoData;
    const TMeasurementSlot& slot = MeasurementSlots[at(k)];
    const bool hasPhase = slot.HasPhase != False32;
    // The slot's limits are clamped to the grid, because they index the fixed arrays directly.
    const int first = std::max(0, slot.FirstIndex);
    const int last = std::min(kGridLastIndex, slot.LastIndex);
    for (int i = first; i <= last; ++i) {
        const double magnitude = slot.Values[at(i)];
        const double phi = hasPhase ? slot.Phase[at(i)] * std::numbers::pi / 180 : 0;
        curve.re[at(i)] = magnitude * std::cos(phi);
        curve.im[at(i)] = magnitude * std::sin(phi);
    }
    curve.first = first;
    curve.last = last;
    curve.imported = true;
    // File names are stored in another order than the slots: impedance slots 1 to 3 use names 5 to
    // 7, and response slots 4 to 6 use names 2 to 4.
    setImpedanceText(branch, SlotFileNames[at(k + 4)]);
    return hasPhase ? ImportOutcome::Imported : ImportOutcome::ImportedWithoutPhase;
}

ImportOutcome importSpeakerResponse(int branch, int k, SpeakerResponseCurve& curve) {
    curve.imported = false;
    if (k < 4 || k > 6 || !MeasurementSlots[at(k)].Used) {
        curve.first = curve.last = 0;
        return ImportOutcome::NoData;
    }
    const TMeasurementSlot& slot = MeasurementSlots[at(k)];
    const int first = std::max(0, slot.FirstIndex);
    const int last = std::min(kGridLastIndex, slot.LastIndex);
    for (int i = first; i <= last; ++i) {
        // Makes the level relative to the slot's maximum: 92 dB with a maximum of 95 dB becomes -3
        // dB.
        curve.level[at(i)] = slot.Values[at(i)] - slot.MaxValue;
        curve.phase[at(i)] = slot.Phase[at(i)];
    }
    curve.hasPhase = slot.HasPhase != False32;
    curve.first = first;
    curve.last = last;
    curve.imported = true;
    setResponseText(branch, SlotFileNames[at(k - 2)]);
    return ImportOutcome::Imported;
}

// Takes the levels as they are, without shifting their maximum to 0 dB. The range is not clamped
// here, so the caller must pass frequencies whose indices fit the curve arrays.
ImportOutcome importBoxSimulation(int branch, int n, SpeakerResponseCurve& curve, BoxImportRange range) {
    curve.imported = false;
    // Element 0 of a result row is a mark, not a level: a value up to 0.5 means the row is empty.
    if (n < 1 || n > 6 || BoxSimulationSlot.ResultGrid[at(n)][0] <= 0.5) {
        curve.first = curve.last = 0;
        return ImportOutcome::NoData;
    }
    const GridArrayX& row = BoxSimulationSlot.ResultGrid[at(n)];
    const int first = FrequencyToIndex(range.lowHz);
    const int last = FrequencyToIndex(range.highHz);
    for (int i = first; i <= last; ++i) {
        curve.level[at(i)] = row[at(resultGridElement(i))];
        // Overwrites the phase that an earlier measurement may have left in the same curve.
        curve.phase[at(i)] = 0;
    }
    curve.first = first;
    curve.last = last;
    curve.imported = true;
    setResponseText(branch, "Box-Simulation " + std::to_string(n));
    return ImportOutcome::Imported;
}

// Maps the list position to the numbering of each source: item 4 is response slot 5, item 7 is box
// simulation 2. An item outside 0 to 11 returns false without a message, while an empty slot tells
// the user first.
bool importListItem(int branch, int item, SectionCurves& curves, BoxImportRange boxRange) {
    ImportOutcome outcome = ImportOutcome::NoData;
    if (item >= 0 && item <= 2)
        outcome = importSpeakerImpedance(branch, item + 1, curves.impedance);
    else if (item >= 3 && item <= 5)
        outcome = importSpeakerResponse(branch, item + 1, curves.response);
    else if (item >= 6 && item <= 11)
        outcome = importBoxSimulation(branch, item - 5, curves.response, boxRange);
    else
        return false;
    // This is only a warning: the curve is in place and the function still returns true.
    if (outcome == ImportOutcome::ImportedWithoutPhase)
        frame::tell("no phase values found, result is not exact", "Keine Phasenwerte, Ergebnis ungenau");
    if (outcome == ImportOutcome::NoData) frame::tell(emptySlotMessage(item, true), emptySlotMessage(item, false));
    return outcome != ImportOutcome::NoData;
}

namespace {

/// The name of an import list item: the slot and its number in the main window's panel.
std::string slotName(int item, bool english) {
    if (item <= 5) return measurementSlotName(item + 1, english);
    return (english ? "box simulation " : "Box-Simulation ") + std::to_string(item - 5);
}

}  // namespace

std::string emptySlotMessage(int item, bool english) {
    const std::string slot = slotName(item, english);
    if (item <= 5) {
        return english ? slot + " holds no measurement: import one first (loudspeaker > measurement import)"
                       : slot + " enthält keine Messung: zuerst eine importieren (Lautsprecher > Messdatenimport)";
    }
    return english ? slot + " holds no simulation: export one from a box window first (its export list)"
                   : slot + " enthält keine Simulation: zuerst eine aus einem Boxfenster exportieren (dessen Exportliste)";
}

std::vector<std::string> importListItems(bool english) {
    std::vector<std::string> items;
    // The position in this list is the item number importListItem expects, so the count and order
    // here must match its ranges.
    for (int item = 0; item < 12; ++item) items.push_back(slotName(item, english));
    return items;
}

}  // namespace crossover
