// What the measurement window hands on: the measurement slots, a measured
// response in a comparison slot, and the limits that cut or stretch a curve.

#include <gtest/gtest.h>

#include "core/frequency_grid.h"
#include "core/shared_records.h"
#include "measurement/measurement_slots.h"

namespace {

using namespace measurement;

// The slots, their offsets and the box simulation record are globals shared by the whole test
// program. The fixture resets them on both sides of a test, so no test sees leftovers and none
// leaves any behind.
class Slots : public ::testing::Test {
protected:
    void SetUp() override { resetSharedRecords(); }
    void TearDown() override { resetSharedRecords(); }

    /// A curve from 20 Hz to 20 kHz: level 80 + i / 100, phase -i / 100.
    static WorkingCurve curve(int kind) {
        // Level and phase depend on the index alone, so a value copied from the wrong grid point
        // shows at once: index 1000 holds level 90 and phase -10.
        WorkingCurve c;
        c.first = FrequencyToIndex(20);
        c.last = FrequencyToIndex(20000);
        for (int i = c.first; i <= c.last; ++i) {
            c.level[std::size_t(i)] = 80 + i / 100.0;
            c.phase[std::size_t(i)] = -i / 100.0;
        }
        c.valid = true;
        c.hasPhase = true;
        c.kind = kind;
        // These three figures are set by hand and do not match the samples, whose highest level is
        // 108.9 at index 2890. A test can thus tell a figure that was carried over from one
        // recomputed out of the curve.
        c.minLevel = 75;
        c.maxLevel = 95;
        c.meanLevel = 88;
        return c;
    }
};

TEST_F(Slots, TargetsAndDisplayChoicesNameTheSlots) {
    // Z1 to Z3 map to slots 1 to 3 and S1 to S3 to slots 4 to 6. An unknown letter, a number out
    // of range, a missing number or an empty text gives 0, which means no slot.
    const std::pair<const char*, int> targets[] = {{"Z1", 1}, {"Z3", 3}, {"S1", 4}, {"S3", 6},
                                                   {"S4", 0}, {"X1", 0}, {"Z", 0},  {"", 0}};
    for (const auto& [text, slot] : targets) EXPECT_EQ(slotOfTarget(text), slot) << text;
    // The two mappings must undo each other. Display choices are numbered differently from slots:
    // slot 1 is choice 5, slot 4 is choice 2, and choice 1 belongs to no slot.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(slotOfDisplayChoice(displayChoiceOfSlot(k)), k);
    EXPECT_EQ(displayChoiceOfSlot(1), 5);
    EXPECT_EQ(displayChoiceOfSlot(4), 2);
    EXPECT_EQ(slotOfDisplayChoice(1), 0);
}

TEST_F(Slots, AResponseGoesInWithItsCorrectionAndTheOffsetOfTheImport) {
    WorkingCurve c = curve(1);
    c.correction = 3;
    // Offsets are indexed by display choice, not by slot. Entry 1 belongs to the import, and S2,
    // which is slot 5, receives it in entry 3.
    SlotOffsets[1] = 92.5;
    ASSERT_TRUE(WriteMeasurementSlot("S2", c, true));
    const TMeasurementSlot& slot = MeasurementSlots[5];
    EXPECT_TRUE(slot.Used);
    EXPECT_TRUE(slot.HasPhase);
    EXPECT_EQ(slot.FirstIndex, 190);
    EXPECT_EQ(slot.LastIndex, 2890);
    EXPECT_DOUBLE_EQ(slot.Values[1000], c.level[1000] + 3);
    EXPECT_DOUBLE_EQ(slot.Phase[1000], c.phase[1000]);
    // The correction of 3 shifts the limits together with the samples: 75 becomes 78 and 95
    // becomes 98.
    EXPECT_DOUBLE_EQ(slot.MinValue, 78);
    EXPECT_DOUBLE_EQ(slot.MaxValue, 98);
    EXPECT_DOUBLE_EQ(slot.MeanValue, 88);
    EXPECT_DOUBLE_EQ(SlotOffsets[3], 92.5);
}

TEST_F(Slots, AnImpedanceGoesInPlainWithoutOffsetAndPhaseOnlyWhenWanted) {
    // Kind 2 is an impedance, so the correction set below must have no effect: index 1000 stays at
    // 90 and the maximum at 95.
    WorkingCurve c = curve(2);
    c.correction = 3;
    SlotOffsets[1] = 40;
    // Entry 5 is the offset of Z1. It starts at 7 so that the 0 expected below proves the write
    // clears it.
    SlotOffsets[5] = 7;
    ASSERT_TRUE(WriteMeasurementSlot("Z1", c, false));
    const TMeasurementSlot& slot = MeasurementSlots[1];
    EXPECT_DOUBLE_EQ(slot.Values[1000], c.level[1000]);
    EXPECT_DOUBLE_EQ(slot.MaxValue, 95);
    EXPECT_FALSE(slot.HasPhase);
    // The curve does have a phase, but the last argument declines it, so the phase array stays all
    // zero.
    EXPECT_EQ(slot.Phase, GridArray{});
    EXPECT_DOUBLE_EQ(SlotOffsets[5], 0);
}

TEST_F(Slots, NothingIsWrittenWithoutARangeOrTarget) {
    WorkingCurve c = curve(1);
    EXPECT_FALSE(WriteMeasurementSlot("Q1", c, true));
    // A range whose first and last index are equal counts as empty and is refused.
    c.last = c.first;
    EXPECT_FALSE(WriteMeasurementSlot("S1", c, true));
    EXPECT_FALSE(MeasurementSlots[4].Used);
    c = curve(1);
    c.valid = false;   // written, but not marked used
    EXPECT_TRUE(WriteMeasurementSlot("S1", c, true));
    EXPECT_FALSE(MeasurementSlots[4].Used);
}

TEST_F(Slots, AMeasuredResponseFillsAComparisonSlotRelativeToItsOffset) {
    WorkingCurve c = curve(1);
    c.correction = 2;
    // Element 0 of a stored curve is a marker, not a level; the entry must lose it once a
    // measurement takes over this slot.
    BoxSimulationSlot.ResultGrid[2][0] = 1.0;   // an earlier box export
    BoxSimulationSlot.ResultGrid[2][500] = 77;
    writeComparisonSlot(2, c, 90, "W8: Import ohne avg.");
    const auto& levels = BoxSimulationSlot.ResultCurves[2];
    const resultvalues& v = BoxSimulationSlot.ResultValues[2];
    EXPECT_EQ(levels[0], 1.0L);
    // Elements from 1 on are addressed by frequency in Hz. Those below the 20 Hz start of the
    // curve are filled with -100.
    EXPECT_EQ(levels[1], -100.0L);
    EXPECT_EQ(levels[19], -100.0L);
    // The stored level is relative to the offset of 90 with the correction of 2 added: 81.9 - 90 +
    // 2 = -6.1.
    EXPECT_DOUBLE_EQ(double(levels[20]), c.level[190] - 90 + 2);
    EXPECT_DOUBLE_EQ(double(levels[1000]), c.level[std::size_t(FrequencyToIndex(1000))] - 90 + 2);
    EXPECT_EQ(v.BoxType, BoxMeasurement);
    EXPECT_EQ(v.DriverCount, 1);
    EXPECT_EQ(v.RMSpower, 1.0L);
    EXPECT_EQ(v.SPL, 90.0L);
    EXPECT_EQ(v.Description, "W8: Import ohne avg.");
    EXPECT_EQ(BoxSimulationSlot.ResultGrid[2][0], 0) << "the box curve of the earlier export is no longer offered";
}

TEST_F(Slots, LimitsCutOrStretchOrAreIgnoredOrRefused) {
    struct Case {
        const char* what;
        double fmin, fmax;
        bool inclusive;
        double firstHz, lastHz;   ///< expected range; 20 and 20000 unchanged
    };
    // The lower and upper limits are judged separately. With 12 and 20 the lower one applies,
    // since 12 < 20, while the upper one is dropped for not exceeding 20. With 50000 and 100000
    // the upper one is dropped as the grid's end, which would leave the start above 20000, so the
    // range stays as it was.
    const Case cases[] = {
        {"initial texts count as 0", 0, 0, false, 20, 20000},
        {"cut both", 50, 5000, false, 50, 5000},
        {"stretch down", 12, 20000, false, 12, 20000},
        {"stretch up to the grid's end, slots only", 20, 100000, true, 20, 100000},
        {"100 kHz is ignored for the import", 20, 100000, false, 20, 20000},
        {"an upper limit of 20 Hz or less is ignored", 12, 20, false, 12, 20000},
        {"a lower limit needs fmin < fmax", 30, 0, false, 20, 20000},
        {"first above last is refused", 50000, 100000, false, 20, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkingCurve w = curve(1);
        // The limits change the arrays in place, so the expected end values come from this copy.
        const GridArray before = w.level;
        applyFrequencyLimits(w.level, w.phase, w.first, w.last, c.fmin, c.fmax, c.inclusive);
        EXPECT_EQ(w.first, FrequencyToIndex(c.firstHz));
        EXPECT_EQ(w.last, FrequencyToIndex(c.lastHz));
        // Stretching holds the old end value instead of extrapolating: the level at 12 Hz is that
        // of index 190, and the phase is -190 / 100 = -1.9.
        if (c.firstHz < 20) {
            EXPECT_DOUBLE_EQ(w.level[std::size_t(FrequencyToIndex(c.firstHz))], before[190]);
            EXPECT_DOUBLE_EQ(w.phase[std::size_t(FrequencyToIndex(c.firstHz))], -1.9);
        }
        if (c.lastHz > 20000) {
            EXPECT_DOUBLE_EQ(w.level[kGridLastIndex], before[2890]);
        }
    }
}

}  // namespace
