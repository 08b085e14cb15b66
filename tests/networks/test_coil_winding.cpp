// The coil window's numbers: the winding of a core coil with its texts, the
// wire gauge, the current table in both directions, the minimum wire and
// the two inductance measurements.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "networks/coil_winding.h"

namespace {

using namespace coil;

// Each case runs the whole path from a WindingInput through CalcCoilWinding to the four texts of
// windingTexts. The input's fields are, in order, the inductance in µH, the wanted resistance in
// Ohm, µr, the number of parallel wires and the small-core flag. Comparing finished texts pins the
// rounding and the units along with the arithmetic.
TEST(CoilWinding, CoresAndWiresGiveTheDesignsNumbers) {
    struct Case {
        const char* name;
        WindingInput in;
        const char* core;
        const char* height;
        const char* wire;
        const char* turns;
    };
    const Case cases[] = {
        {"normal core", {500, 0.4, 1, 1, false}, "core diameter dc = 24.0 mm (0.95\")", "core height H = 12.0 mm (0.47\")",
         "1 wire with d = 0.89 mm (0.63 mm², AWG 19), A= 0.63 mm²", "N = 128 turns, wire length = 14.49 m, R = 0.41 Ohm"},
        {"small core", {500, 0.4, 1, 1, true}, "core diameter dc = 45.7 mm (1.80\")", "core height H = 11.4 mm (0.45\")",
         "1 wire with d = 0.90 mm (0.64 mm², AWG 19), A= 0.64 mm²", "N = 87 turns, wire length = 15.62 m, R = 0.43 Ohm"},
        // Two parallel wires: the same turns and total cross-section, each wire thinner by sqrt(2).
        {"two wires", {500, 0.4, 1, 2, false}, "core diameter dc = 24.0 mm (0.95\")", "core height H = 12.0 mm (0.47\")",
         "2 wires with d = 0.63 mm (0.31 mm², AWG 22), A= 0.63 mm²", "N = 128 turns, wire length = 14.49 m, R = 0.41 Ohm"},
        {"µr just above 0.9", {500, 0.4, 0.91, 1, false}, "core diameter dc = 25.2 mm (0.99\")",
         "core height H = 12.6 mm (0.50\")", "1 wire with d = 0.92 mm (0.67 mm², AWG 19), A= 0.67 mm²",
         "N = 131 turns, wire length = 15.55 m, R = 0.41 Ohm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto w = CalcCoilWinding(c.in);
        ASSERT_TRUE(w.has_value());
        // The number of wires is passed beside the winding because w may be empty, and the wire
        // text has to name the number even then. The last argument chooses English (true) or
        // German (false).
        const WindingTexts t = windingTexts(w, c.in.n, true);
        EXPECT_EQ(t.core, c.core);
        EXPECT_EQ(t.height, c.height);
        EXPECT_EQ(t.wire, c.wire);
        EXPECT_EQ(t.turns, c.turns);
    }
}

// For the small core, dc = 45.73 mm and H = 11.43 mm give a mean turn of pi * 57.16 mm = 0.1796 m.
// 87 turns then need 15.62 m, and over 0.64 mm² that is about 0.43 Ohm, above the 0.4 Ohm asked
// for. The resistance shown is therefore the one of the real length, not an echo of the input.
TEST(CoilWinding, TheWireLengthIsWhatTheTurnsNeed) {
    // The turns fill the space from the core's diameter dc out to dc + 2 H:
    // a whole turn is pi (dc + H) long on average; the resistance is copper's
    // 0.0175 Ohm mm²/m over that length. On the small core the wire that gives
    // the wanted 0.4 Ohm would end some five turns early.
    for (const bool small : {false, true}) {
        SCOPED_TRACE(small ? "small core" : "normal core");
        const auto w = CalcCoilWinding({500, 0.4, 1, 1, small});
        ASSERT_TRUE(w.has_value());
        // N is kept unrounded in the result, while the length counts whole turns. Multiplying by
        // w->N directly would miss the length by up to half a turn, far outside the tolerance of
        // 1e-9.
        const double turns = std::round(w->N);
        // dc and H are held in inches, so 0.0254 turns the mean circumference into metres. The
        // diameter in the middle of the space is the average of dc and dc + 2 H, which is dc + H.
        const double meanTurnM = std::numbers::pi * (w->dc + w->H) * 0.0254;
        EXPECT_NEAR(w->length, turns * meanTurnM, 1e-9);
        EXPECT_NEAR(w->resistance, 0.0175 * w->length / w->A, 1e-12);
    }
    // Dereferencing without another check is possible because the loop has already asserted a
    // value for this same input, and a failed ASSERT_TRUE leaves the test.
    const auto small = CalcCoilWinding({500, 0.4, 1, 1, true});
    EXPECT_NEAR(small->length, 87 * std::numbers::pi * (45.73 + 11.43) / 1000, 0.005);
    EXPECT_GT(small->resistance, 0.42);
}

// Only the words and the decimal sign may differ from the English texts: the figures are those of
// the normal core in the first test. A number formatted without regard to the language would show
// up here as a point.
TEST(CoilWinding, GermanTextsUseCommasAndTheirOwnWords) {
    const WindingTexts one = windingTexts(CalcCoilWinding({500, 0.4, 1, 1, false}), 1, false);
    EXPECT_EQ(one.core, "Kerndurchmesser dc = 24,0 mm (0,95\")");
    EXPECT_EQ(one.height, "Kernhöhe H = 12,0 mm (0,47\")");
    EXPECT_EQ(one.wire, "1 Draht mit je d = 0,89 mm (0,63 mm², AWG 19), A= 0,63 mm²");
    EXPECT_EQ(one.turns, "Anzahl N = 128 Windungen, Drahtlänge = 14,49 m, R = 0,41 Ohm");
    const WindingTexts three = windingTexts(CalcCoilWinding({500, 0.4, 1, 3, false}), 3, false);
    // rfind with start position 0 can match only at the beginning, so this is a "starts with"
    // test. It covers the plural "Drähte" without fixing the figures for three wires.
    EXPECT_EQ(three.wire.rfind("3 Drähte mit je d = ", 0), 0u) << three.wire;
}

// The three inputs fail one at a time: inductance 0, a resistance of 1e-11 that counts as none,
// and µr exactly 0.9. As 0.91 gives a winding in the first test, the limit itself is excluded. The
// third input also asks for the small core, so the limit is checked on that shape too.
TEST(CoilWinding, NoWindingWithoutInductanceResistanceOrAPermeabilityAbove09) {
    for (const WindingInput in : {WindingInput{0, 0.4, 1, 1, false}, WindingInput{500, 1e-11, 1, 1, false},
                                  WindingInput{500, 0.4, 0.9, 1, true}}) {
        const auto w = CalcCoilWinding(in);
        EXPECT_FALSE(w.has_value());
        const WindingTexts t = windingTexts(w, 1, true);
        // Joining the four texts lets one comparison cover all placeholders. The number of wires
        // stays readable because it comes from the argument, and "AWG  ?" keeps the two-character
        // width of the gauge.
        EXPECT_EQ(t.core + "|" + t.height + "|" + t.wire + "|" + t.turns,
                  "core diameter dc = ? mm (?\")|core height H = ? mm (?\")|1 wire with d = ? mm (? mm², AWG  ?), "
                  "A= ? mm²|N = ? turns, wire length = ? m, R = ? Ohm");
    }
}

TEST(CoilWinding, TheGaugeIsTheNearestOfAllNinetyThree) {
    // The table holds diameters in mm by the AWG rule d = 0.127 * 92^((36 - n) / 39). Gauge 36 is
    // the fixed point with 0.127 mm, and gauge 0 gives 0.127 * 92^(36/39) = 8.2515 mm.
    const auto& table = AwgDiameterTable();
    EXPECT_DOUBLE_EQ(table[36], 0.127);
    EXPECT_NEAR(table[0], 8.2515, 1e-4);
    EXPECT_EQ(nearestAwg(table[5]), 5);
    // Half the thinnest diameter lies beyond the end of the table, where the last gauge must still
    // be the answer and the search must not run past index 92.
    EXPECT_EQ(nearestAwg(table[92] / 2), 92);
    // Wires far above gauge 0 are gauge 0 (the search once started at gauge
    // 10 with a distance of 5 mm and kept gauge 10 above about 13.3 mm).
    EXPECT_EQ(nearestAwg(10), 0);
    EXPECT_EQ(nearestAwg(14), 0);
    EXPECT_EQ(nearestAwg(40), 0);
    // A thick one-turn winding reads "AWG  0", the gauge two characters wide.
    const auto thick = CalcCoilWinding({1000, 0.005, 1, 1, false});
    ASSERT_TRUE(thick.has_value());
    // This guards the test's own premise: the winding must have a wire thicker than 13.3 mm, or
    // the text check below would not reach the range it is meant for.
    EXPECT_GT(thick->d, 13.3);
    EXPECT_NE(windingTexts(thick, 1, true).wire.find("AWG  0)"), std::string::npos);
}

// A fifth of a quarter is Re / 20, so 8 Ohm gives 0.4 and 3.3 Ohm gives 0.165. For 0 and -1 the
// function returns 0.4, the value of an 8 Ohm driver, and not zero or a negative resistance that
// no winding could be computed from.
TEST(CoilWinding, TheProposedResistanceIsAFifthOfAQuarterOfRe) {
    EXPECT_DOUBLE_EQ(ProposeCoilResistance(8), 0.4);
    EXPECT_DOUBLE_EQ(ProposeCoilResistance(3.3), 0.165);
    EXPECT_DOUBLE_EQ(ProposeCoilResistance(0), 0.4);
    EXPECT_DOUBLE_EQ(ProposeCoilResistance(-1), 0.4);
}

// Between two table points the value is interpolated linearly. 0.5 A lies below the first point,
// so the segment from 1 A to 2 A with its slope of 0.09 mm² per A is extended: 0.05 - 0.5 * 0.09 =
// 0.005 mm². At the other end 50 A extends the segment from 26 A to 34 A.
TEST(WireCurrent, TheTableIsReadPiecewiseInBothDirectionsAndExtendedAtBothEnds) {
    struct Case {
        double current, area;
    };
    const Case cases[] = {
        {0.5, 0.005},                       // below the table: the first segment extended
        {1, 0.05},   {2, 0.14},  {3, 0.195}, {15, 1.0}, {17, 1.0 + 2 * 0.5 / 3},
        {26, 2.5},   {30, 3.25}, {34, 4.0},
        {50, 7.0},                          // 2.5 + (50 - 26) 1.5 / 8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        EXPECT_NEAR(MinCrossSectionForCurrent(c.current), c.area, 1e-9);
        // Both functions are checked with the same pairs, so they have to stay inverse to each
        // other, the extended ends included. A change to the table or to one direction alone
        // breaks this.
        EXPECT_NEAR(MaxCurrentForCrossSection(c.area), c.current, 1e-9);
    }
    // The extension is not cut off at zero: 0.4 A gives 0.05 - 0.6 * 0.09 = -0.004 mm². Callers
    // have to check the sign before they take a root or divide.
    EXPECT_LT(MinCrossSectionForCurrent(0.4), 0);
}

TEST(MinimumWire, ThePowerGivesTheWireAndTheWireThePower) {
    // The power gives the current, the current the cross-section and that the diameter. sqrt(120 /
    // 8) = 3.87 A needs 0.243 mm², which is a round wire of 0.56 mm, and 0.0175 * 0.8 / 0.243
    // gives the 57.6 mOhm. The length goes in as 80 cm and is shown in metres.
    const WireResult d = CalcMinWireDiameter({8, 120, 0, 80, false}, true);
    EXPECT_EQ(d.value, "0.56");
    ASSERT_TRUE(d.area.has_value());
    EXPECT_NEAR(*d.area, 0.243, 0.001);
    EXPECT_EQ(d.resistance, "l= 0.8 m, Ri = 57.6 mOhm");
    EXPECT_EQ(d.voltageCurrent, "U= 31.0 V, I= 3.9 A");
    EXPECT_EQ(CalcMinWireDiameter({8, 120, 0, 80, false}, false).resistance, "l= 0,8 m, Ri = 57,6 mOhm");

    // With the last field true the path runs backwards. 1.2 mm is 1.131 mm², which the table reads
    // as 15 + 0.131 * 3 / 0.5 = 15.79 A, and 15.79² * 8 is about 1994 W. Only this direction adds
    // Pl, the loss in the wire: 15.79² * 12.4 mOhm is about 3.08 W.
    const WireResult p = CalcMinWireDiameter({8, 0, 1.2, 80, true}, true);
    EXPECT_EQ(p.value, "1994");
    ASSERT_TRUE(p.area.has_value());
    EXPECT_NEAR(*p.area, 1.131, 0.001);
    EXPECT_EQ(p.resistance, "l= 0.8 m, Ri = 12.4 mOhm, Pl = 3084.7 mW");
    EXPECT_EQ(p.voltageCurrent, "U= 126.3 V, I= 15.8 A");
}

// The last case is built backwards: with 1 Ohm the current is the root of the power, so the
// squared term gives exactly the current at which the extended first segment crosses zero, 1 -
// 0.05 / 0.09 = 0.444 A. Every case must blank all fields of the result together, so that no
// half-computed line is shown.
TEST(MinimumWire, WhatCannotBeComputedShowsThePlaceholders) {
    struct Case {
        const char* name;
        WireInput in;
    };
    const Case cases[] = {
        {"no impedance", {-1, 120, 0, 80, false}},
        {"no length", {8, 120, 0, 0, false}},
        {"no power", {8, 0, 0, 80, false}},
        {"no wire", {8, 0, 1e-11, 80, true}},
        // 1 W into 8 ohm is 0.35 A, where the extended first segment gives a
        // negative cross-section: no square root of it, no Ri divided by it.
        {"current below 0.444 A", {8, 1, 0, 80, false}},
        {"current of 0.444 A, no cross-section", {1, std::pow(1 - 0.05 / 0.09, 2), 0, 80, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WireResult r = CalcMinWireDiameter(c.in, true);
        EXPECT_EQ(r.value, "?");
        EXPECT_FALSE(r.area.has_value());
        EXPECT_EQ(r.resistance, "Ri ?");
        EXPECT_EQ(r.voltageCurrent, "U, I ?");
    }
}

TEST(ImpedanceMeasurement, EachQuantityFollowsFromTheOtherThree) {
    // From Z² = Rdc² + XL² follows XL = sqrt(23² - 0.4²) = 22.9965 Ohm, and divided by 2 pi * 3000
    // Hz that is 1220 µH.
    const ImpedanceOutcome l = InductanceFromImpedance({0.4, 3000, 23, 0}, kImpL, true);
    ASSERT_TRUE(l.valid);
    EXPECT_EQ(l.text, "1220");
    // The returned record carries the unrounded inductance. Solving it again for Rdc gives 400
    // mOhm only because of that: Z and XL are so close that a rounded 1220 µH would already give
    // 404.
    const Impedance measured = l.v;
    struct Case {
        int result;
        const char* english;
        const char* german;
    };
    const Case cases[] = {{kRdc, "400", "400"}, {kImpF, "3000", "3000"}, {kImpZ, "23.0", "23,0"}, {kImpL, "1220", "1220"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        const ImpedanceOutcome r = InductanceFromImpedance(measured, c.result, true);
        EXPECT_TRUE(r.valid);
        EXPECT_EQ(r.text, c.english);
        EXPECT_EQ(InductanceFromImpedance(measured, c.result, false).text, c.german);
    }
}

TEST(ImpedanceMeasurement, AnImpedanceNotAboveRdcOrALowFrequencyGivesNoResult) {
    // Z equal to Rdc leaves no reactance, so neither a frequency nor an inductance can be derived
    // from it.
    for (const int result : {kImpF, kImpL}) {
        const ImpedanceOutcome r = InductanceFromImpedance({0.4, 3000, 0.4, 1220}, result, true);
        EXPECT_FALSE(r.valid);
        EXPECT_EQ(r.text, "?");
    }
    const ImpedanceOutcome low = InductanceFromImpedance({0.4, 10, 23, 1220}, kImpZ, true);
    EXPECT_FALSE(low.valid);
    EXPECT_EQ(low.v.z, 0) << "the result starts at 0";
    EXPECT_FALSE(InductanceFromImpedance({-0.001, 3000, 23, 0}, kImpL, true).valid) << "Rdc that is no number";
    EXPECT_FALSE(InductanceFromImpedance({0, 3000, 20, 1220}, kRdc, true).valid) << "XL above Z";
}

TEST(ResonanceMeasurement, EachQuantityFollowsFromTheOtherTwo) {
    // L = 1 / ((2 pi f)² C): 6950 Hz and 10 µF give 52.4 µH, shown as 52. The checks below feed
    // back the unrounded l.v, otherwise C would return as 10.08 and not as 10.00.
    const ResonanceOutcome l = InductanceFromResonance({6950, 10, 0}, kResL, true);
    ASSERT_TRUE(l.valid);
    EXPECT_EQ(l.text, "52");
    EXPECT_EQ(InductanceFromResonance(l.v, kResF, true).text, "6950");
    EXPECT_EQ(InductanceFromResonance(l.v, kResC, true).text, "10.00");
    EXPECT_EQ(InductanceFromResonance(l.v, kResC, false).text, "10,00");
    EXPECT_EQ(InductanceFromResonance({10, 10, 0}, kResL, true).text, "?") << "f not above 10 Hz";
    // A capacitance of 0 would put a zero under the fraction for the frequency, so it has to end
    // in the placeholder.
    EXPECT_EQ(InductanceFromResonance({6950, 0, 52}, kResF, true).text, "?");
}

}  // namespace
