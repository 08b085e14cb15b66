// The equalizer's numbers: the three networks against worked examples,
// the attenuator, the correction and the measured curves, the proposals,
// the steppers, the imports, the export record, the chart's labels and
// read-out, and the simulation text file.

#include <gtest/gtest.h>

#include <cmath>

#include "core/frequency_grid.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "networks/equalizer.h"
#include "networks/equalizer_chart.h"
#include "networks/equalizer_files.h"

namespace {

using namespace eq;
using eq::Parts;

// These empty records stand for "nothing imported, nothing exported". The tests pass them wherever
// an input should play no part, so a deviation comes from the parts or options of that case alone.
const Measurement kNoMeasurement{};
const TPadExport kNoPad{};
const TNetworkExport kNoCorrection{};

// It checks neither SimulationValid nor the simulated range. An invalid simulation holds 0, which
// reads like a lossless 0 dB, so the tests assert validity before trusting a level.
double levelAt(const Simulation& s, double f) { return s.Level[std::size_t(FrequencyToIndex(f))]; }
// A voltage ratio, hence the factor 20: 8 / 18 gives -7.04 dB.
double dB(double ratio) { return 20 * std::log10(ratio); }

TEST(EqualizerSimulation, NetworksAgainstTheirDividers) {
    // RLC tuned to 1 kHz (the proposal for fm = 1000 Hz): at resonance only R
    // is left, a divider 8 / (8 + 10); far from it the block is a short.
    const Parts rlc{.Re = 8, .Le = 0, .R = 10, .L = 806.3, .Ri = 0, .C = 31.416};
    // 806.3 µH and 31.416 µF give 1 / (2 pi sqrt(L C)) = 1000 Hz. With default options no pad,
    // correction or measurement is applied.
    const Simulation s = SimulateEqualizer(Variant::RLC, rlc, {}, kNoMeasurement, kNoPad, kNoCorrection);
    ASSERT_TRUE(s.SimulationValid);
    // Without a measured curve the whole range is simulated; the measured impedance further down
    // narrows it.
    EXPECT_EQ(s.FirstIndex, 10);
    EXPECT_EQ(s.LastIndex, 3690);
    EXPECT_NEAR(levelAt(s, 1000), dB(8.0 / 18), 0.01);
    // 20 Hz and 50 kHz both lie a factor of 50 from resonance. The coil at 20 Hz and the capacitor
    // at 50 kHz each come to about 0.1 ohm, so next to nothing is lost across the block.
    EXPECT_NEAR(levelAt(s, 20), 0, 0.1);
    EXPECT_NEAR(levelAt(s, 50000), 0, 0.1);

    // Each frequency is chosen so that the reactive part is practically open or short and the
    // expected level is a divider of resistors alone. For instance, 1 µF at 10 Hz is about 15.9
    // kohm beside 16 ohm, and 100 µH at 2 Hz is about 1.3 milliohm, which leaves 2 ohm parallel to
    // 16 ohm, or 1.78 ohm. A value of -1 marks a part the variant does not use.
    struct Case {
        const char* what;
        Variant variant;
        Parts parts;
        double f;
        double expected;
    } cases[] = {
        // RC: below the corner the capacitor is open, R divides.
        {"RC low", Variant::RC, {.Re = 8, .Le = 0, .R = 16, .L = -1, .Ri = -1, .C = 1}, 10, dB(8.0 / 24)},
        {"RC high", Variant::RC, {.Re = 8, .Le = 0, .R = 16, .L = -1, .Ri = -1, .C = 1e4}, 20000, 0},
        // RL: the coil shorts R at low frequencies, its Ri stays.
        {"RL low", Variant::RL, {.Re = 8, .Le = 0, .R = 16, .L = 100, .Ri = 2, .C = -1}, 2, dB(8.0 / (8 + 32.0 / 18))},
        {"RL high", Variant::RL, {.Re = 8, .Le = 0, .R = 16, .L = 1e5, .Ri = 0, .C = -1}, 20000, dB(8.0 / 24)},
    };
    // A failed ASSERT ends the whole test, so the case's name is printed to tell which row stopped
    // it.
    for (const Case& c : cases) {
        const Simulation r = SimulateEqualizer(c.variant, c.parts, {}, kNoMeasurement, kNoPad, kNoCorrection);
        ASSERT_TRUE(r.SimulationValid) << c.what;
        EXPECT_NEAR(levelAt(r, c.f), c.expected, 0.02) << c.what;
    }
}

TEST(EqualizerSimulation, InvalidInputsComputeNothing) {
    const Parts good{.Re = 8, .Le = 0, .R = 16, .L = 100, .Ri = 0, .C = 10};
    // Each row spoils a single part its variant needs. The limits differ: C and Re must be above
    // 0, while Ri and Le may be 0 and fail only when negative.
    struct Case {
        Variant variant;
        Parts parts;
    } cases[] = {
        {Variant::RC, {.Re = 8, .Le = 0, .R = 16, .L = -1, .Ri = -1, .C = 0}},
        {Variant::RL, {.Re = 8, .Le = 0, .R = 16, .L = 100, .Ri = -1, .C = -1}},
        {Variant::RLC, {.Re = 0, .Le = 0, .R = 16, .L = 100, .Ri = 0, .C = 10}},
        {Variant::RLC, {.Re = 8, .Le = -1, .R = 16, .L = 100, .Ri = 0, .C = 10}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(SimulateEqualizer(c.variant, c.parts, {}, kNoMeasurement, kNoPad, kNoCorrection).SimulationValid);
    }
    // The variant's unused parts do not count.
    EXPECT_TRUE(partsValid(Variant::RC, {.Re = 8, .Le = 0, .R = 16, .L = -1, .Ri = -1, .C = 10}));
    EXPECT_TRUE(partsValid(Variant::RLC, good));
    // std::nullopt means "leave the label alone" and differs from the empty string, which clears
    // it for RC in the next test. Merging the two would change what the window shows.
    EXPECT_EQ(resonanceText(Variant::RLC, {.Re = 8, .Le = 0, .R = 16, .L = 100, .Ri = 0, .C = 0}, true), std::nullopt)
        << "invalid RLC inputs keep the label";
}

TEST(EqualizerSimulation, ResonanceLabel) {
    const Parts rlc{.Re = 8, .Le = 0, .R = 10, .L = 806.3, .Ri = 0, .C = 31.416};
    EXPECT_EQ(resonanceText(Variant::RLC, rlc, true), "resonance frequency 1000 Hz");
    EXPECT_EQ(resonanceText(Variant::RLC, rlc, false), "Resonanzfrequenz  1000 Hz");
    Parts lossy = rlc;
    // With 10 ohm and 806.3 µH, (Ri / L)² is about 1.54e8, while 1 / (L C) is about 3.95e7, so the
    // root for the resonance frequency would be taken of a negative number.
    lossy.Ri = 10;   // (Ri / L)² above 1 / (L C): no resonance
    EXPECT_EQ(resonanceText(Variant::RLC, lossy, true), "Ri!");
    // A missing resonance concerns the label only; the same parts still simulate.
    EXPECT_TRUE(SimulateEqualizer(Variant::RLC, lossy, {}, kNoMeasurement, kNoPad, kNoCorrection).SimulationValid);
    EXPECT_EQ(resonanceText(Variant::RC, rlc, true), "");
}

TEST(EqualizerSimulation, AttenuatorCorrectionAndMeasuredCurves) {
    // At 10 Hz the 1 µF capacitor is as good as open, so every low-frequency level below is a
    // divider of the 8 ohm resistor, the load and whatever is added.
    const Parts rc{.Re = 8, .Le = 0, .R = 8, .L = -1, .Ri = -1, .C = 1};
    // A one-resistor attenuator is a series resistor only: 8 / (8 + 8 + 4) at low f.
    const TPadExport pad{.R1 = 4, .R2 = 1e8, .PadExported = True32, .PadHasShunt = False32};
    const Simulation padded = SimulateEqualizer(Variant::RC, rc, {.usePad = true}, kNoMeasurement, pad, kNoCorrection);
    EXPECT_NEAR(levelAt(padded, 10), dB(8.0 / 20), 0.02);
    // The pad is exported but not ticked, so it must not count: 8 / 16 is -6.02 dB, against -7.96
    // dB with the 4 ohm in series.
    const Simulation unticked = SimulateEqualizer(Variant::RC, rc, {}, kNoMeasurement, pad, kNoCorrection);
    EXPECT_NEAR(levelAt(unticked, 10), dB(8.0 / 16), 0.02);

    // A correction of 8 ohm in parallel halves the load: 4 / (4 + 8).
    TNetworkExport correction;
    correction.ImpedanceReal.fill(8);
    // Element 0 is not an impedance but the type number, as exportNetwork also writes it. It has
    // to be set after fill, which overwrites it.
    correction.ImpedanceReal[0] = 1;
    const Simulation corrected =
        SimulateEqualizer(Variant::RC, rc, {.useCorrection = true}, kNoMeasurement, kNoPad, correction);
    EXPECT_NEAR(levelAt(corrected, 10), dB(4.0 / 12), 0.02);

    // A measured impedance narrows the range; one of zero gives the floor, never -inf.
    Measurement m;
    // ZReal and ZImag stay at zero on purpose. With both the range and the flag set, the record
    // counts as a measurement of 0 ohm, the input that would otherwise lead to the logarithm of
    // zero.
    m.ZFirstIndex = FrequencyToIndex(20);
    m.ZLastIndex = FrequencyToIndex(20000);
    m.ZImported = true;
    const Simulation zeroLoad = SimulateEqualizer(Variant::RC, rc, {.useImpedance = true}, m, kNoPad, kNoCorrection);
    EXPECT_EQ(zeroLoad.FirstIndex, m.ZFirstIndex);
    EXPECT_EQ(zeroLoad.LastIndex, m.ZLastIndex);
    EXPECT_EQ(levelAt(zeroLoad, 100), -1000);

    // A response without phase adds its level and keeps the network's phase.
    Measurement response;
    response.SplLevel.fill(3);
    // The phase is filled in although SplHasPhase is still false. If the simulation used it
    // regardless of the flag, the comparison of phases below would be off by 90°.
    response.SplPhase.fill(90);
    response.SplFirstIndex = 0;
    response.SplLastIndex = 3690;
    response.SplImported = true;
    // The response is handed over here too, but its option is off, so this is the network by
    // itself and the reference for both later runs.
    const Simulation alone = SimulateEqualizer(Variant::RC, rc, {}, response, kNoPad, kNoCorrection);
    const Simulation cascaded = SimulateEqualizer(Variant::RC, rc, {.useResponse = true}, response, kNoPad,
                                                  kNoCorrection);
    const std::size_t i = std::size_t(FrequencyToIndex(500));
    EXPECT_NEAR(cascaded.Level[i], alone.Level[i] + 3, 1e-9);
    EXPECT_EQ(cascaded.Phase[i], alone.Phase[i]);
    // Only the flag changes, so the 90° that now appear come from honouring it.
    response.SplHasPhase = true;
    const Simulation withPhase =
        SimulateEqualizer(Variant::RC, rc, {.useResponse = true}, response, kNoPad, kNoCorrection);
    EXPECT_NEAR(withPhase.Phase[i], alone.Phase[i] + 90, 1e-6);

    // Not added onto an invalid simulation.
    const Simulation invalid = SimulateEqualizer(Variant::RC, {.Re = 8, .Le = 0, .R = 8, .L = -1, .Ri = -1, .C = 0},
                                                 {.useResponse = true}, response, kNoPad, kNoCorrection);
    EXPECT_FALSE(invalid.SimulationValid);
    // A response added in spite of the invalid parts would leave 3 here.
    EXPECT_EQ(invalid.Level[i], 0);
}

TEST(EqualizerProposal, PartsFromTheWish) {
    // L and C resonate at 1000 Hz. A 50 % band is 500 Hz wide, which asks for a Q of 1000 / 500 =
    // 2; with sqrt(L / C) = 5.07 ohm that gives R = 10.13, shown as 10.1. The last argument
    // selects the decimal point or the comma.
    const Proposal rlc = proposeParts(Variant::RLC, 8, 1000, 50, true);
    EXPECT_EQ(rlc.C, "31.4");
    EXPECT_EQ(rlc.L, "806.3");
    EXPECT_EQ(rlc.Ri, "0");
    EXPECT_EQ(rlc.R, "10.1");
    EXPECT_EQ(proposeParts(Variant::RLC, 8, 1000, 50, false).C, "31,4");
    // R is twice the 8 ohm, and C puts the corner at fm: 1 / (2 pi * 1000 * 16) is 9.95 µF. L is
    // no part of this variant, so it has no text at all.
    const Proposal rc = proposeParts(Variant::RC, 8, 1000, 50, false);
    EXPECT_EQ(rc.R, "16,0");
    EXPECT_EQ(rc.C, "9,9");
    EXPECT_EQ(rc.L, std::nullopt);
    // Twice 8.3 is 16.6, shown as 17. L follows from the unrounded value: 16.6 / (2 pi * 1000) is
    // 2642.0 µH, whereas the rounded 17 would give about 2706.
    const Proposal rl = proposeParts(Variant::RL, 8.3, 1000, 50, false);
    EXPECT_EQ(rl.R, "17") << "no decimals and no comma";
    EXPECT_EQ(rl.L, "2642,0");
    // A centre frequency of exactly 10 Hz is already too low for a proposal, and an impedance of 0
    // leaves nothing to scale from.
    EXPECT_EQ(proposeParts(Variant::RC, 8, 10, 50, true).R, std::nullopt);
    EXPECT_EQ(proposeParts(Variant::RL, 0, 1000, 50, true).R, std::nullopt);
    const BandTexts t = bandTexts(1000, 50, false);
    EXPECT_EQ(t.percent, "B= 50%");
    EXPECT_EQ(t.bandwidth, "Bandbreite 500 Hz");
    EXPECT_EQ(bandTexts(1000, 50, true).bandwidth, "band width 500 Hz");
}

TEST(EqualizerSteppers, CentreFrequencyAndParts) {
    // The step grows with the decade: 1, 10, 100 and 1000 Hz. At a decade's edge it depends on the
    // direction, so 1000 goes down by 10 to 990, but 1001 goes down by 100 to 901, and 100 goes up
    // by 10. std::nullopt means the limit of 20 or 25000 Hz forbids the step. Direction 0 returns
    // the starting value of 1000.
    struct Case {
        double fm;
        int direction;
        std::optional<double> expected;
    } fm[] = {{20, -1, std::nullopt}, {21, -1, 20}, {100, -1, 99}, {1000, -1, 990}, {1001, -1, 901},
              {20000, -1, 19000}, {99, 1, 100}, {100, 1, 110}, {9999, 1, 10099}, {24000, 1, 25000},
              {25000, 1, std::nullopt}, {0, 1, 1}, {5000, 0, 1000}};
    for (const Case& c : fm) EXPECT_EQ(stepCentreFrequency(c.fm, c.direction), c.expected) << c.fm << " " << c.direction;
    // A step that would pass a limit is refused rather than shortened to it: 1.001 does not drop
    // to 1.
    EXPECT_EQ(stepPart(PartStepper::L, 1.001, -1), std::nullopt);
    EXPECT_NEAR(*stepPart(PartStepper::L, 1.1, -1), 1.0, 1e-9);
    EXPECT_EQ(stepPart(PartStepper::R, 199, 1), std::nullopt);
    EXPECT_NEAR(*stepPart(PartStepper::R, 10, 1), 11, 1e-9);
    // The step is not one fixed ratio. 1.1 falls by 0.1 to 1.0, but 0.1 falls by 0.009 to 0.091,
    // and the tolerance of 1e-9 tells the two apart.
    EXPECT_NEAR(*stepPart(PartStepper::C, 0.1, -1), 0.091, 1e-9);
    EXPECT_EQ(stepPart(PartStepper::C, 0.09, -1), std::nullopt);
    // Unlike the centre frequency, which climbs from 0 to 1, a part at 0 cannot be stepped up;
    // direction 0 gives 1 whatever the value was.
    EXPECT_EQ(stepPart(PartStepper::C, 0, 1), std::nullopt);
    EXPECT_EQ(stepPart(PartStepper::C, 55, 0), 1.0);
}

// The imports read and write program-wide records, so each test must leave them as the next one
// expects. The measurement slots are put back; names, file names and the exchange record are
// emptied.
class EqualizerImport : public ::testing::Test {
protected:
    void SetUp() override { saved_ = MeasurementSlots; }
    void TearDown() override {
        MeasurementSlots = saved_;
        SlotNames = {};
        SlotFileNames = {};
        CrossoverExchange = {};
    }
    std::array<TMeasurementSlot, 7> saved_;
};

TEST_F(EqualizerImport, ResponseLessItsOffsetAndImpedanceAsRealAndImaginary) {
    // The names are kept in another order than the slots: response slot 5 has its name and file at
    // position 3, impedance slot 2 at position 6.
    TMeasurementSlot& r = MeasurementSlots[5];
    r.Used = True32;
    r.FirstIndex = 100;
    r.LastIndex = 200;
    r.Values.fill(90);
    // The slot's maximum is taken off every level, so 90 becomes 90 - 92 = -2.
    r.MaxValue = 92;
    SlotNames[3] = "woofer";
    SlotFileNames[3] = "woofer.frd";
    Measurement m;
    ASSERT_TRUE(importResponse(m, 5));
    EXPECT_EQ(m.SplLevel[150], -2);
    EXPECT_EQ(m.SplFirstIndex, 100);
    EXPECT_FALSE(m.SplHasPhase);
    EXPECT_EQ(m.SplComment, "woofer");
    EXPECT_EQ(CrossoverExchange.CrossoverResponseFiles[4], "woofer.frd");

    TMeasurementSlot& z = MeasurementSlots[2];
    z.Used = True32;
    z.HasPhase = True32;
    z.FirstIndex = 10;
    z.LastIndex = 3690;
    z.Values.fill(8);
    // A magnitude of 8 ohm at 90° is purely reactive, so it must arrive as real 0 and imaginary 8.
    z.Phase.fill(90);
    SlotNames[6] = "imp 2";
    SlotFileNames[6] = "imp2.zma";
    ASSERT_TRUE(importImpedance(m, 2));
    EXPECT_NEAR(m.ZReal[500], 0, 1e-9);
    EXPECT_NEAR(m.ZImag[500], 8, 1e-9);
    EXPECT_EQ(m.ZComment, "imp 2");
    EXPECT_EQ(CrossoverExchange.CrossoverImpedanceFiles[4], "imp2.zma");

    // Slots 6 and 3 were not filled. A failed import also discards the earlier one, so old data
    // cannot pass for the slot just chosen.
    EXPECT_FALSE(importResponse(m, 6));
    EXPECT_FALSE(m.SplImported);
    EXPECT_EQ(m.SplLastIndex, 0);
    EXPECT_FALSE(importImpedance(m, 3));
    EXPECT_FALSE(m.ZImported);
}

TEST(EqualizerExport, TheSlotHoldsImpedanceAndParts) {
    TNetworkExport slot;
    slot.ImpedanceImag[0] = 7;
    // C has a value although RL does not use it, to show that the export writes 0 in its place.
    const Parts rl{.Re = 6, .Le = 500, .R = 12, .L = 2000, .Ri = 0.5, .C = 33};
    exportNetwork(slot, Variant::RL, rl);
    EXPECT_EQ(slot.ImpedanceReal[0], 2);
    EXPECT_EQ(slot.ImpedanceImag[0], 7) << "element 0 of the imaginary part stays";
    // The order is type, R, L, Ri, C, Re, Le and a last 0. The coils change from µH to mH, so 2000
    // becomes 2 and 500 becomes 0.5. These values are exact in binary, which allows the plain
    // comparison.
    const std::array<double, 8> parts{2, 12, 2, 0.5, 0, 6, 0.5, 0};
    EXPECT_EQ(slot.Parts, parts);
    const TComplex z = networkImpedance(Variant::RL, rl, 1000);
    const std::size_t i = std::size_t(FrequencyToIndex(1000));
    EXPECT_EQ(slot.ImpedanceReal[i], z.re);
    EXPECT_EQ(slot.ImpedanceImag[i], z.im);
    EXPECT_EQ(slot.ImpedanceReal[9], 0) << "only 2 Hz .. 100 kHz are written";
}

TEST(EqualizerChart, LabelsAndReadout) {
    const std::pair<int, const char*> labels[] = {{10, "10 Hz"}, {50, "50"}, {60, ""}, {90, ""}, {1000, "1k"},
                                                  {5000, "5k"}, {6000, ""}, {12000, "12k"}, {20000, "20k"}};
    for (const auto& [f, text] : labels) EXPECT_EQ(frequencyLabel(f), text) << f;

    // The margins leave x from 20 to 780 - 20 = 760 and y from 224 to 580 - 25 = 555. Those pixels
    // carry 10 Hz to 20 kHz and +10 to -40 dB.
    const ChartGeometry g = chartGeometry(780, 580, 224, 20, 25, 20, 3);
    EXPECT_EQ(chartX(g, 10), 20);
    EXPECT_EQ(chartX(g, 20000), 760);
    EXPECT_EQ(levelY(g, 10), 224);
    EXPECT_EQ(levelY(g, -40), 555);
    Simulation s;
    s.SimulationValid = true;
    s.FirstIndex = FrequencyToIndex(100);
    s.LastIndex = FrequencyToIndex(10000);
    const Readout r{"Maker", "Woofer", true, true, true};
    // 740 pixels span 3.3 decades, so one pixel right of 10 Hz is a factor of about 1.01, or 10.1
    // Hz. That is below the first simulated frequency of 100 Hz, hence the question marks.
    EXPECT_EQ(readoutCaption(g, s, r, 21, 300),
              "Equalizer (Maker Woofer), curve f=10.1 Hz / ? dB  / ?°") << "outside the simulated range";
    // x = 10 lies in the left margin, where no frequency can be read at all.
    EXPECT_EQ(readoutCaption(g, s, r, 10, 300), std::nullopt);
    // A window too small for a chart reads nothing.
    const ChartGeometry flat = chartGeometry(780, 240, 224, 20, 25, 20, 3);
    EXPECT_EQ(readoutCaption(flat, s, r, 100, 224), std::nullopt);
}

TEST(EqualizerFile, HeaderQuotedWholeValueRowsNever) {
    const Parts rlc{.Re = 8, .Le = 0, .R = 10.1, .L = 806.3, .Ri = 0, .C = 31.4};
    const Simulation s = SimulateEqualizer(Variant::RLC, rlc, {}, kNoMeasurement, kNoPad, kNoCorrection);
    Measurement m;
    SimulationTextStyle st{.exportVariant = true, .separator = ";", .quoteOpen = "\"", .quoteClose = "\"",
                           .numberMode = 2};
    const ExportSettings settings{.phase = true, .step = 1000, .lowerIndex = FrequencyToIndex(10),
                                  .upperIndex = FrequencyToIndex(20000)};
    const auto lines = simulationFileLines(st, settings,
                                           {.variant = Variant::RLC, .parts = rlc, .options = {}, .measurement = &m,
                                            .pad = &kNoPad, .correction = &kNoCorrection, .simulation = &s});
    // The lines are picked by index up to 11, so a short result must end the test here instead of
    // reading past the end.
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[0], "\"Korvalde simulations export file, Version 3.5.3.0\"");
    // One pair of quotes encloses name, separator and value together; the type line below has only
    // its name quoted.
    EXPECT_EQ(lines[2], "\"LS imped. (ohm);8.0\"");
    EXPECT_EQ(lines[3], "\"LS inductivity (uH);0\"");
    EXPECT_EQ(lines[4], "\"used EQ type: \"RLC");
    EXPECT_EQ(lines[9], "\"f (Hz);level (dB);phase (grad/degrees)\"");
    EXPECT_EQ(lines[10].substr(0, 5), "10.0;");
    EXPECT_EQ(lines[11].substr(0, 4), "110;") << "every 1000th index (1000: 110 Hz) between the first and the last";
    EXPECT_EQ(lines.back(), "---");
    // The upper limit gets its own row even when it does not fall on a multiple of the step.
    EXPECT_EQ(lines[lines.size() - 2].substr(0, 6), "20000;");
}

}  // namespace
