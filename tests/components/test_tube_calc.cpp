// The tube equation and the common-cathode stage against worked examples.

#include <gtest/gtest.h>

#include <cmath>

#include "components/tube_calc.h"

namespace {

using tube::Solve;

struct EquationCase {
    const char* what;
    // The initialisers give the value to solve for, whether D (true) or µ (false) is the given
    // one, then S, Ri, D and µ; -1 stands for a value that is not supplied.
    tube::EquationInput in;
    double s, ri, d, mu, gainDb;   ///< NAN: not computed
};

TEST(TubeEquation, SolvesEachUnknownFromTheOtherTwo) {
    // D is in percent, so S · Ri · D = 100 and µ = S · Ri = 100 / D: 1.6 · 70 gives µ 112, D 100 /
    // 112 = 0.89 and a gain of 20 · log10(112) = 40.98 dB.
    const EquationCase cases[] = {
        {"defaults: D from S and Ri", {Solve::D, true, 1.6, 70, -1, -1}, 1.6, 70, 100 / 112.0, 112, 40.98},
        {"S from D and Ri", {Solve::S, true, -1, 70, 1, -1}, 100 / 70.0, 70, 1, 100, 40},
        {"Ri from S and D", {Solve::Ri, true, 1.6, -1, 1, -1}, 1.6, 62.5, 1, 100, 40},
        {"S from µ and Ri", {Solve::S, false, -1, 70, -1, 50}, 100 / 140.0, 70, 2, 50, 33.98},
        {"µ below 1 has a negative gain", {Solve::D, true, 0.1, 5, -1, -1}, 0.1, 5, 200, 0.5, -6.02},
        {"no Ri: no S", {Solve::S, true, -1, -1, 1, -1}, NAN, NAN, 1, 100, 40},
        {"no D: neither D, µ nor S", {Solve::S, true, -1, 70, 0, -1}, NAN, 70, NAN, NAN, NAN},
        {"no S: no D", {Solve::D, true, -1, 70, -1, -1}, NAN, NAN, NAN, NAN, NAN},
    };
    for (const EquationCase& c : cases) {
        SCOPED_TRACE(c.what);
        const tube::Equation e = tube::CalcTubeEquation(c.in);
        const auto expect = [](const std::optional<double>& got, double want, double tol) {
            if (std::isnan(want)) {
                EXPECT_FALSE(got.has_value());
            } else {
                // Stops before an empty optional is dereferenced; the return leaves only this
                // lambda, so the other values of the case are still compared.
                ASSERT_TRUE(got.has_value());
                EXPECT_NEAR(*got, want, tol);
            }
        };
        expect(e.s, c.s, 1e-9);
        expect(e.ri, c.ri, 1e-9);
        expect(e.d, c.d, 1e-9);
        expect(e.mu, c.mu, 1e-9);
        expect(e.gainDb, c.gainDb, 0.01);
    }
}

TEST(TubeStage, GivesTheWorkingPointAndTheCutOff) {
    const tube::StageInput defaults{250, 5, 22, 1800, 1000, 500, 100, 100, 500};
    const tube::Stage st = tube::CalcTubeStage(defaults);
    // 5 mA through 22 kOhm drops 110 of the 250 V; the loss is 5² · 22 = 550 mW, and 5 mA through
    // 1800 Ohm puts the grid at -9 V.
    EXPECT_DOUBLE_EQ(*st.ua, 140);
    EXPECT_DOUBLE_EQ(*st.pRa, 550);
    EXPECT_DOUBLE_EQ(*st.ug, -9);
    EXPECT_NEAR(*st.fg, 1e6 / (2 * M_PI * 500 * 100), 1e-9);

    tube::StageInput slow = defaults;
    slow.c1 = slow.c2 = 1e6;
    EXPECT_DOUBLE_EQ(*tube::CalcTubeStage(slow).fg, 1) << "corners below 1 Hz give 1 Hz";

    tube::StageInput tenVolts = defaults;
    tenVolts.u0 = 10;
    EXPECT_FALSE(tube::CalcTubeStage(tenVolts).ua);
    EXPECT_FALSE(tube::CalcTubeStage(tenVolts).pRa);

    tube::StageInput noCk = defaults;
    noCk.ck = 0;
    EXPECT_FALSE(tube::CalcTubeStage(noCk).fg) << "Ck only gates the cut-off";
}

TEST(TubeStage, AnAnodeResistorThatTakesTheWholeSupplyGivesNoAnodeVoltage) {
    // 250 / 22 mA drops exactly 250 V, so the limit itself is already refused; 20 mA would need
    // 440 V.
    for (const double ia : {250.0 / 22, 20.0}) {
        const tube::Stage st = tube::CalcTubeStage({250, ia, 22, 1800, 1000, 500, 100, 100, 500});
        EXPECT_FALSE(st.ua) << ia << " mA";
    }
}

TEST(TubePresets, WriteTheirTransconductanceAndAnyOtherIndexTheDefault) {
    // These texts carry a point whatever the language; the window replaces it with a comma in
    // German.
    EXPECT_EQ(tube::presetTransconductance(6), "11.0");
    EXPECT_EQ(tube::presetTransconductance(9), "8.75");
    EXPECT_EQ(tube::presetTransconductance(-1), "1.6");
    EXPECT_EQ(tube::presetTransconductance(11), "1.6");
}

}  // namespace
