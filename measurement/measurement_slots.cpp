/*
 * Copies a finished working curve out to the shared records, either into one of six measurement
 * slots or into a comparison slot of the box simulation, and moves the ends of a curve's range.
 * The small mapping functions tie together target text, slot number and display choice, and 0
 * means no slot in each of them. The writers overwrite `MeasurementSlots`, `SlotOffsets` and
 * `BoxSimulationSlot` in place, while the limits work only on the arrays and indices passed in.
 */
#include "measurement/measurement_slots.h"

#include "core/frequency_grid.h"
#include "core/shared_records.h"

namespace measurement {

// The length test comes first, so that both characters exist when they are read. "Z2" gives 2 and
// "S2" gives 2 + 3 = 5; lower case letters give 0.
int slotOfTarget(const std::string& target) {
    if (target.size() != 2 || target[1] < '1' || target[1] > '3') return 0;
    const int number = target[1] - '0';
    if (target[0] == 'Z') return number;
    if (target[0] == 'S') return number + 3;
    return 0;
}

int displayChoiceOfSlot(int k) { return k <= 3 ? k + 4 : k - 2; }

// Inverse of `displayChoiceOfSlot`: slot 4 is choice 2 and slot 1 is choice 5, so the responses
// come before the impedances. Change both together.
int slotOfDisplayChoice(int choice) {
    if (choice >= 2 && choice <= 4) return choice + 2;
    if (choice >= 5 && choice <= 7) return choice - 4;
    return 0;
}

int kindOfSlot(int k) { return k <= 3 ? 2 : 1; }

std::string emptySlotText(int k, bool english) {
    return english ? measurementSlotName(k, true) +
                         " is empty - import a measurement first (Loudspeaker > measurement import)"
                   : measurementSlotName(k, false) +
                         " ist leer - zuerst eine Messung importieren (Lautsprecher > Messdatenimport)";
}

bool WriteMeasurementSlot(const std::string& target, const WorkingCurve& curve, bool withPhase) {
    const int k = slotOfTarget(target);
    if (k == 0 || !curve.exportable()) return false;
    TMeasurementSlot& slot = MeasurementSlots[std::size_t(k)];
    const bool response = k >= 4;
    const double add = response ? curve.correction : 0;
    // Set before the loop, which reads it to decide between copying phases and clearing old ones
    // to 0.
    slot.HasPhase = toBool32(withPhase && curve.hasPhase);
    for (std::size_t i = 0; i < std::size_t(kGridPoints); ++i) {
        slot.Values[i] = curve.level[i] + add;
        slot.Phase[i] = slot.HasPhase ? curve.phase[i] : 0;
    }
    slot.FirstIndex = curve.first;
    slot.LastIndex = curve.last;
    slot.MinValue = curve.minLevel + add;
    slot.MaxValue = curve.maxLevel + add;
    slot.MeanValue = curve.meanLevel;
    // `SlotOffsets` is indexed by display choice, not by slot: slot 4 writes element 2, slot 1
    // element 5.
    if (response)
        SlotOffsets[std::size_t(k - 2)] = SlotOffsets[1];
    else
        SlotOffsets[std::size_t(k + 4)] = 0;
    slot.Used = toBool32(curve.valid);
    return true;
}

void writeComparisonSlot(int n, const WorkingCurve& curve, double offset, const std::string& description) {
    if (n < 1 || n > 6) return;
    const std::size_t s = std::size_t(n);
    resultvalues& values = BoxSimulationSlot.ResultValues[s];
    values.SPL = offset;
    auto& levels = BoxSimulationSlot.ResultCurves[s];
    const double low = IndexToFrequency(curve.first);
    const double high = IndexToFrequency(curve.last);
    // Here the index is the frequency in Hz, so each level is looked up through the grid. A level
    // of 90 with offset 88 and correction 1 stores 3.
    for (int f = 1; f <= 1000; ++f) {
        if (f < low || f > high)
            levels[std::size_t(f)] = -100;
        else
            levels[std::size_t(f)] = curve.level[std::size_t(FrequencyToIndex(f))] - offset + curve.correction;
    }
    levels[0] = 1.0;
    values.BoxType = BoxMeasurement;
    values.DriverCount = 1;
    values.Description = description;
    values.RMSpower = 1.0;
    BoxSimulationSlot.ResultGrid[s][0] = 0;
}

bool applyFrequencyLimits(GridArray& values, GridArray& phases, int& first, int& last, double fmin, double fmax,
                          bool upperInclusive) {
    if (first < 0 || last < 0 || first > kGridLastIndex || last > kGridLastIndex) return false;
    int newFirst = first;
    int newLast = last;
    // Both limits need fmin < fmax, so 50 with 0 applies neither, while 0 with 500 applies the
    // upper one alone.
    const bool lower = fmin >= 1 && fmin < fmax;
    const bool upper = fmax > 20 && fmin < fmax && (upperInclusive ? fmax <= 100000 : fmax < 100000);
    const int a = lower ? FrequencyToIndex(fmin) : first;
    const int b = upper ? FrequencyToIndex(fmax) : last;
    if (lower) newFirst = a;
    if (upper) newLast = b;
    if (newFirst > newLast || (newFirst == first && newLast == last)) return false;
    // Stretch with the edge values as they were before the change.
    const double firstValue = values[std::size_t(first)];
    const double firstPhase = phases[std::size_t(first)];
    const double lastValue = values[std::size_t(last)];
    const double lastPhase = phases[std::size_t(last)];
    // Runs only when the range grows downwards. A cut just moves the index and leaves the old
    // values in the arrays; a later stretch overwrites them with the edge value.
    for (int i = newFirst; i < first; ++i) {
        values[std::size_t(i)] = firstValue;
        phases[std::size_t(i)] = firstPhase;
    }
    for (int i = last + 1; i <= newLast; ++i) {
        values[std::size_t(i)] = lastValue;
        phases[std::size_t(i)] = lastPhase;
    }
    first = newFirst;
    last = newLast;
    return true;
}

}  // namespace measurement
