// The cooling numbers against worked examples: the junction temperatures of
// surface-mount and through-hole parts, their colours, and the heating solvers.

#include <gtest/gtest.h>

#include <cmath>

#include "components/cooling_calc.h"

namespace {

using thermal::HeatingSolve;
using thermal::JunctionSolve;

// One row of a solver table: the quantity to solve for and the value it must give back. The text
// in what goes into the failure trace, because all rows share one EXPECT.
struct JunctionCase {
    const char* what;
    JunctionSolve solve;
    double expected;  ///< NAN: not solvable
};

TEST(CoolingSmd, SolvesEachQuantityAndItsInverse) {
    // The four values fit together: 0.35 W * 60 K/W = 21 K, and 85 + 21 = 106 °C. Each solver can
    // therefore run on the same part and must return the member it solves for. Designated
    // initialisers have to follow the order in which the members are declared.
    const thermal::Smd part{.ambientC = 85, .powerMW = 350, .rthJa = 60, .junctionC = 106};
    const JunctionCase cases[] = {{"Tj", JunctionSolve::Junction, 106},
                                  {"Ta", JunctionSolve::Ambient, 85},
                                  {"P", JunctionSolve::Power, 350},
                                  {"Rth", JunctionSolve::Rth, 60}};
    for (const JunctionCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(*thermal::solveSmd(part, c.solve), c.expected, 1e-9);
    }
    EXPECT_NEAR(thermal::smdRise(part), 21, 1e-12);
}

TEST(CoolingSmd, Requirements) {
    EXPECT_FALSE(thermal::solveSmd({.ambientC = -60}, JunctionSolve::Junction));
    // The lower bound is exclusive: -40 is refused and -39 is accepted.
    EXPECT_FALSE(thermal::solveSmd({.junctionC = -40}, JunctionSolve::Ambient));
    EXPECT_TRUE(thermal::solveSmd({.junctionC = -39}, JunctionSolve::Ambient));
    // A junction colder than the ambient would need a negative power.
    EXPECT_FALSE(thermal::solveSmd({.ambientC = 85, .junctionC = 80}, JunctionSolve::Power));
    // Solving for the resistance divides the rise by the power, so zero power has no answer.
    EXPECT_FALSE(thermal::solveSmd({.powerMW = 0, .junctionC = 100}, JunctionSolve::Rth));
}

TEST(CoolingThd, WithAndWithoutHeatSink) {
    // Members not named keep their defaults. Bare, 0.5 W * 50 K/W = 25 K puts the junction at 110
    // °C; with the heat sink the chain of 26 K/W gives 13 K and 98 °C.
    thermal::Thd bare{.junctionC = 110};
    thermal::Thd sink{.junctionC = 98, .heatSink = true};
    const JunctionCase bareCases[] = {{"Tj", JunctionSolve::Junction, 110},
                                      {"Ta", JunctionSolve::Ambient, 85},
                                      {"P", JunctionSolve::Power, 500},
                                      {"Rth(ja2)", JunctionSolve::Rth, 50}};
    for (const JunctionCase& c : bareCases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(*thermal::solveThd(bare, c.solve), c.expected, 1e-9);
    }
    // The same JunctionSolve::Rth means another resistance here. 13 K / 0.5 W = 26 K/W is the
    // whole chain, and taking off the 5 and 1 K/W before the heat sink leaves 20.
    const JunctionCase sinkCases[] = {{"Tj", JunctionSolve::Junction, 98},
                                      {"Ta", JunctionSolve::Ambient, 85},
                                      {"P", JunctionSolve::Power, 500},
                                      {"Rth(ha)", JunctionSolve::Rth, 20}};
    for (const JunctionCase& c : sinkCases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(*thermal::solveThd(sink, c.solve), c.expected, 1e-9);
    }
    EXPECT_NEAR(thermal::thdCaseRise(bare), 2.5, 1e-12);
    EXPECT_DOUBLE_EQ(thermal::thdChain(sink), 26);
}

TEST(CoolingThd, AmbientNeedsAPositiveJunctionTemperature) {
    // The through-hole solver refuses a junction of -10 °C, while the surface-mount one accepts
    // the same value.
    EXPECT_FALSE(thermal::solveThd({.junctionC = -10}, JunctionSolve::Ambient));
    EXPECT_TRUE(thermal::solveSmd({.junctionC = -10}, JunctionSolve::Ambient));
    EXPECT_FALSE(thermal::solveThd({.rthCh = 0, .heatSink = true}, JunctionSolve::Junction));
    EXPECT_FALSE(thermal::solveThd({.rthHa = -1, .heatSink = true}, JunctionSolve::Junction));
    // The -1 refused above is accepted here, because Rth(ha) is now the result and its old value
    // is not read.
    EXPECT_TRUE(thermal::solveThd({.rthHa = -1, .junctionC = 120, .heatSink = true}, JunctionSolve::Rth));
}

TEST(CoolingHeating, SolvesTimePowerAndEndTemperature) {
    const thermal::Heating aluminium;  // 1 kg, 897 J/(kg K), 10 W, 20 to 60 °C
    // 1 kg * 897 J/(kg K) * 40 K = 35880 J, which 10 W delivers in 3588 s.
    const double t = *thermal::solveHeating(aluminium, HeatingSolve::Time);
    EXPECT_NEAR(t, 3588, 1e-9);
    EXPECT_NEAR(t * 10, 35880, 1e-6);  // Q = P t
    thermal::Heating timed = aluminium;
    timed.timeS = t;
    EXPECT_NEAR(*thermal::solveHeating(timed, HeatingSolve::Power), 10, 1e-12);
    EXPECT_NEAR(*thermal::solveHeating(timed, HeatingSolve::EndTemperature), 60, 1e-12);
    // Half of the 35880 J reaches the body: 17940 J / 897 J/K = 20 K above the start of 20 °C.
    timed.efficiency = 0.5;
    EXPECT_NEAR(*thermal::solveHeating(timed, HeatingSolve::EndTemperature), 40, 1e-12);
}

TEST(CoolingHeating, MassAndVolumeInEitherUnit) {
    // The flag does not mean the same in both functions: true stands for grams in volumeOfMass but
    // for litres in massOfVolume, where false means millilitres. The results are in m³ and kg,
    // hence the factor 1000 for litres.
    EXPECT_NEAR(*thermal::volumeOfMass(1, false, 2699) * 1000, 0.3705, 5e-5);  // litres
    EXPECT_NEAR(*thermal::volumeOfMass(1000, true, 2699) * 1000, 0.3705, 5e-5);
    EXPECT_NEAR(*thermal::massOfVolume(1, true, 1.225), 1.225e-3, 1e-15);   // 1 l of air
    EXPECT_NEAR(*thermal::massOfVolume(1000, false, 1.225), 1.225e-3, 1e-15);
    EXPECT_FALSE(thermal::massOfVolume(-1, true, 1000));
    EXPECT_FALSE(thermal::volumeOfMass(1, false, -1));
}

TEST(CoolingHeating, EnergyLineInBothLanguages) {
    // The energy is given in joules; 35880 / 3600 = 9.97 Wh. The flag changes the words and the
    // decimal mark, not the numbers.
    EXPECT_EQ(thermal::energyLine(35880, false), "Energie Q= 35,9 kJ = 9,97 Wh");
    EXPECT_EQ(thermal::energyLine(35880, true), "Energy Q= 35.9 kJ = 9.97 Wh");
}

TEST(CoolingHeating, TemperatureRanges) {
    struct Case {
        double start, end;
        bool solvable;
    };
    // The start may be exactly -273 and the end exactly 300, but the end must lie above the start,
    // so 60 to 60 fails.
    const Case cases[] = {{-300, 60, false}, {-273, 60, true}, {300, 310, false},
                          {60, 60, false},   {20, 300, true},  {20, 301, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const thermal::Heating h{.startC = c.start, .endC = c.end};
        EXPECT_EQ(thermal::solveHeating(h, HeatingSolve::Time).has_value(), c.solvable);
    }
    // The end temperature solver does not look at the end temperature.
    EXPECT_TRUE(thermal::solveHeating({.endC = -301, .timeS = 10}, HeatingSolve::EndTemperature));
    // The defaults alone can be solved for the time, so the negative mass is what makes this fail.
    EXPECT_FALSE(thermal::solveHeating({.massKg = -1}, HeatingSolve::Time));
    EXPECT_FALSE(thermal::solveHeating({}, HeatingSolve::Power));  // no time
}

}  // namespace
