// The numbers of the standard-circuits window against worked examples: the
// LED solvers, the transformer voltages, one simulated mains period with
// its loads, and the regulator's three solves, "min?" and colour limits.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "circuits/standard_circuits_math.h"
#include "core/shared_records.h"

namespace {

using namespace circuits;

// Calls the calculation functions of the circuits directly, without a window, and compares them
// with values worked out by hand. Solvers return an empty optional when the inputs allow no
// answer, and -1 as an input means "not given", which is also what the wanted quantity's own slot
// mostly holds. supply() and regulator() let the tests write µF, mA, mW, mV and µA and convert
// them to the base units that the functions take. supplyCanBeSimulated() is the gate in front of
// simulateRipple(), so rows that it rejects are not simulated. Ratio texts also depend on the
// global AppSettings.Language.
struct LedCase {
    const char* what;
    LedWanted wanted;
    LedInputs in;
    std::optional<double> result;   ///< the wanted quantity
};

TEST(LedSolvers, SolveTheWantedQuantityOrNothing) {
    // The inputs stand in the order supply voltage, LEDs per row, voltage of one LED, current in
    // mA, resistor, rows. The first row gives (12 - 2 x 2) V / 10 mA = 800 ohm. Solved the other
    // way, 4 V + 800 ohm x 10 mA gives 12 V again.
    const LedCase cases[] = {
        {"defaults: R", LedWanted::Resistor, {12, 2, 2, 10, -1, 1}, 800},
        {"R at 20 mA", LedWanted::Resistor, {12, 2, 2, 20, -1, 1}, 400},
        {"R at 100 mA", LedWanted::Resistor, {12, 2, 2, 100, -1, 1}, 80},
        {"U equal to the LEDs' voltage", LedWanted::Resistor, {4, 2, 2, 10, -1, 1}, std::nullopt},
        {"N 0", LedWanted::Resistor, {12, 0, 2, 10, -1, 1}, std::nullopt},
        {"N not a number", LedWanted::Resistor, {12, -1, 2, 10, -1, 1}, std::nullopt},
        {"U from R and I", LedWanted::SupplyVoltage, {-1, 2, 2, 10, 800, 1}, 12},
        {"U without R", LedWanted::SupplyVoltage, {-1, 2, 2, 10, 0, 1}, std::nullopt},
        {"I from U and R", LedWanted::Current, {12, 2, 2, -1, 800, 1}, 10},
        {"I with U below the LEDs", LedWanted::Current, {3, 2, 2, -1, 800, 1}, std::nullopt},
    };
    for (const LedCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto s = solveLed(c.wanted, c.in);
        // Both sides have to agree on whether there is a result before either is dereferenced. As
        // an ASSERT it leaves the whole test, so rows after a mismatch do not run.
        ASSERT_EQ(s.has_value(), c.result.has_value());
        if (!s) continue;
        // The solution holds all quantities, so the one to compare is picked by what the row asked
        // for.
        const double got = c.wanted == LedWanted::Resistor ? s->r : c.wanted == LedWanted::Current ? s->i : s->u;
        EXPECT_NEAR(got, *c.result, 1e-9);
    }
}

TEST(LedSolvers, ThePowersOfOneAndOfFourRows) {
    // The resistor takes 12 - 4 = 8 V at 10 mA, which is 80 mW, and one LED takes 2 V x 10 mA = 20
    // mW. The total is 80 + 2 x 20 = 120 mW. Four rows multiply the sums to 320 and 480 mW.
    auto s = solveLed(LedWanted::Resistor, {12, 2, 2, 10, -1, 1});
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->pR, 80, 1e-9);
    EXPECT_NEAR(s->drop, 8, 1e-9);
    EXPECT_NEAR(s->pLed, 20, 1e-9);
    EXPECT_NEAR(s->pAllResistors, 80, 1e-9);
    EXPECT_NEAR(s->pTotal, 120, 1e-9);
    s = solveLed(LedWanted::Resistor, {12, 2, 2, 10, -1, 4});
    EXPECT_NEAR(s->pAllResistors, 320, 1e-9);
    EXPECT_NEAR(s->pTotal, 480, 1e-9);
}

TEST(LedSolvers, MaxLedsLeaveATenthOfAVolt) {
    // Six LEDs of 2 V would use up the whole 12 V, so five is the answer. At 12.1 V six leave
    // exactly 0.1 V, which is accepted. When not even one fits, as with 2 V for a 2 V LED, the
    // result is empty and not 0.
    EXPECT_EQ(maxLedsInSeries(12, 2), 5);
    EXPECT_EQ(maxLedsInSeries(12, 2.2), 5);
    EXPECT_EQ(maxLedsInSeries(12.1, 2), 6);
    EXPECT_EQ(maxLedsInSeries(2, 2), std::nullopt);
    EXPECT_EQ(maxLedsInSeries(12, -1), std::nullopt);
}

TEST(TransformerVoltages, AcFromDcAndBack) {
    // The AC value is (DC + diodes x diode voltage) / sqrt(2): (10 + 2 x 0.7) / 1.4142 = 8.0610,
    // and with one diode in the path 10.7 / 1.4142 = 7.5660.
    EXPECT_NEAR(*acFromDc(10, 0.7, 2), 8.0610, 1e-4);
    EXPECT_NEAR(*acFromDc(10, 0.7, 1), 7.5660, 1e-4);
    EXPECT_EQ(acFromDc(0, 0.7, 2), std::nullopt);
    EXPECT_EQ(acFromDc(10, 0, 2), std::nullopt);
    // The way back is 8.0610 x 1.4142 - 1.4 = 10. The wider tolerance allows for the input being
    // rounded to four decimals.
    EXPECT_NEAR(*dcFromAc(8.0610, 0.7, 2), 10, 1e-3);
    EXPECT_EQ(dcFromAc(0.9, 0.7, 2), std::nullopt) << "0.9 <= 2 x 0.7 x 0.707107";
    EXPECT_NEAR(*dcFromAc(5, 0, 2), 5 * std::sqrt(2.0), 1e-9) << "a diode of 0 V is accepted";
    EXPECT_EQ(dcFromAc(5, -1, 2), std::nullopt);
}

// Takes µF, mA and mW and fixes the mains at 50 Hz, so a case with another frequency has to fill
// SupplyInputs directly. By default it is a bridge with the load resistor connected.
SupplyInputs supply(double upk, double cMicro, double rl, double icMilli, double pcMilli, bool bridge = true,
                    bool resistive = true) {
    return {upk, 50, cMicro / 1e6, rl, icMilli / 1000, pcMilli / 1000, bridge, resistive};
}

TEST(RippleSimulation, TheDefaultsDischargeAfterTheCrestAndRechargeBeforeTheNext) {
    const SupplyInputs in = supply(10, 220, 470, 5, 0);
    ASSERT_TRUE(supplyCanBeSimulated(in));
    const RippleSimulation s = simulateRipple(in);
    // The samples are one degree apart and start at the crest, so index 0 holds the full peak
    // voltage. With a bridge the next crest is at 180, which is why the recharge has to start
    // before that.
    EXPECT_EQ(s.wave[0], 10);
    EXPECT_GT(s.dischargeStart, 0);
    EXPECT_LT(s.dischargeStart, 20);
    EXPECT_GT(s.rechargeStart, 120);
    EXPECT_LT(s.rechargeStart, 180);
    EXPECT_GT(s.umin, 8);
    EXPECT_LT(s.umin, 10);
    const double rms = rippleRms(s.wave, true);
    // The effective value of a ripple between minimum and peak has to lie between the two.
    EXPECT_GT(rms, s.umin);
    EXPECT_LT(rms, 10);
}

TEST(RippleSimulation, TheMinimumIsTheLowestSampleOfThePeriod) {
    // 30 V, 470 ohm, 1000 uF: the first recharge sample lies above the last discharge sample.
    const RippleSimulation s = simulateRipple(supply(30, 1000, 470, 0, 0));
    // The lowest value is searched independently over samples 0 to 180, both crests included, and
    // has to equal the reported minimum exactly, since that is one of these samples.
    double lowest = 30;
    for (int i = 0; i <= 180; ++i) lowest = std::min(lowest, s.wave[std::size_t(i)]);
    EXPECT_EQ(s.umin, lowest);
    EXPECT_GT(s.wave[std::size_t(s.rechargeStart)], s.umin);
    // Plausible by hand: 470 ohm at 30 V draw about 64 mA, which empties 1000 µF at about 64 V per
    // second. A drop of 0.59 V is then a little over 9 ms of the 10 ms half period.
    EXPECT_NEAR(30 - s.umin, 0.59, 0.005) << "not 0.55, the first sample of the recharge";
}

TEST(RippleSimulation, LoadsAndCircuits) {
    struct Case {
        const char* what;
        SupplyInputs in;
        bool simulated;
    } cases[] = {
        {"a constant current only", supply(10, 220, 470, 100, 0, true, false), true},
        {"a constant power only", supply(10, 220, 470, 0, 500, true, false), true},
        {"one diode", supply(10, 220, 470, 5, 0, false), true},
        {"no load at all", supply(10, 220, 470, 0, 0, true, false), false},
        {"9 Hz", {10, 9, 220e-6, 470, 0.005, 0, true, true}, false},
        {"the resistor's edit red while it is off", supply(10, 220, 0, 5, 0, true, false), false},
        {"a negative current", supply(10, 220, 470, -1, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(supplyCanBeSimulated(c.in), c.simulated);
        if (!c.simulated) continue;
        const RippleSimulation s = simulateRipple(c.in);
        // Limits that hold for every kind of load. A constant power draws more current the lower
        // the voltage gets (I = P / U), so the samples are also checked for staying finite.
        EXPECT_LT(s.umin, c.in.upk);
        EXPECT_GE(s.umin, 0);
        for (double v : s.wave) EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(RippleSimulation, OneDiodeRechargesInTheNextPeriodAndIsLowerThanTheBridge) {
    // With one diode the sine is positive again only from 270 degrees after the crest, so no
    // recharge can start earlier. The capacitor feeds the load for longer and the minimum falls
    // below that of the bridge.
    const RippleSimulation bridge = simulateRipple(supply(10, 220, 470, 5, 0));
    const RippleSimulation one = simulateRipple(supply(10, 220, 470, 5, 0, false));
    EXPECT_GT(one.rechargeStart, 270);
    EXPECT_LT(one.umin, bridge.umin);
}

TEST(RippleSimulation, AVerySmallCapacitorChargesThroughThePeriod) {
    // 1 nF at 470 ohm has a time constant of 0.47 µs, so the voltage follows the sine down to its
    // zero at 90 degrees. The end of one charge and the start of the next then fall on the same
    // sample.
    const RippleSimulation s = simulateRipple(supply(10, 0.001, 470, 0, 0));
    EXPECT_EQ(s.dischargeStart, 90);
    EXPECT_EQ(s.rechargeStart, 90);
}

TEST(DiodeLoss, TheResistorCurrentCountsOnlyWhileItIsConnected) {
    // The resistor counts with 10 / (1.4142 x 470) = 15.0 mA and the constant current adds 5 mA.
    // Together they make about 20 mA x 0.7 V = 14 mW. With the resistor disconnected 5 mA x 0.7 V
    // = 3.5 mW are left.
    EXPECT_NEAR(*diodeLoss(10, 0.7, 470, 0.005, true), (10 / (std::sqrt(2.0) * 470) + 0.005) * 0.7, 1e-12);
    EXPECT_NEAR(*diodeLoss(10, 0.7, 470, 0.005, false), 0.005 * 0.7, 1e-12);
    EXPECT_EQ(diodeLoss(10, 0, 470, 0.005, true), std::nullopt);
    EXPECT_EQ(diodeLoss(10, 0.7, 470, -0.001, true), std::nullopt);
}

// Takes the reference voltage in mV and the adjust current in µA. The resistor or voltage to be
// solved for is passed as -1.
RegulatorInputs regulator(double uout, double r1, double r2, double urefMilli = 1250, double iadjMicro = 50) {
    return {urefMilli / 1000, iadjMicro / 1e6, uout, r1, r2};
}

TEST(Regulator, TheThreeSolves) {
    // All three solves rearrange Uout = Uref x (1 + R2 / R1) + Iadj x R2. For R2 that is 3.75 V /
    // (1.25 V / 200 ohm + 50 µA) = 595.238 ohm. With 240 and 720 ohm it is 1.25 x 4 + 0.036 =
    // 5.036 V.
    auto s = solveRegulator(RegulatorWanted::R2, regulator(5, 200, -1));
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->r2, 595.238, 1e-3);
    EXPECT_NEAR(s->ratio, 2.976, 1e-3);
    s = solveRegulator(RegulatorWanted::Uout, regulator(-1, 240, 720));
    EXPECT_NEAR(s->uout, 5.036, 1e-9);
    s = solveRegulator(RegulatorWanted::R1, regulator(5, -1, 595.238));
    EXPECT_NEAR(s->r1, 200, 1e-3);
    // Uout not above Uref, a missing resistor, Uref of 1 V or less.
    EXPECT_FALSE(solveRegulator(RegulatorWanted::R2, regulator(1.25, 200, -1)));
    EXPECT_FALSE(solveRegulator(RegulatorWanted::Uout, regulator(-1, 0, 720)));
    EXPECT_FALSE(solveRegulator(RegulatorWanted::R2, regulator(5, 200, -1, 1000)));
}

TEST(Regulator, R1HasNoValueWhereNoPositiveResistorGivesTheVoltage) {
    // Iadj·R2 of 3.75 V or more leaves nothing for R1 at 5 V.
    EXPECT_FALSE(solveRegulator(RegulatorWanted::R1, regulator(5, -1, 75000, 1250, 50)));
    // The voltage left for the ratio is 5 - 1.25 - Iadj x R2. It is exactly 0 at 75 kohm, negative
    // at 100 kohm, and 0.25 V at 70 kohm, where a positive R1 exists again.
    EXPECT_FALSE(solveRegulator(RegulatorWanted::R1, regulator(5, -1, 100000, 1250, 50)));
    EXPECT_TRUE(solveRegulator(RegulatorWanted::R1, regulator(5, -1, 70000, 1250, 50)));
}

TEST(Regulator, TheRatioTextTurnsBelowOne) {
    AppSettings.Language = "english";
    // From 1 upwards the ratio stands on the right. Below 1 it is inverted, 1 / 0.5 = 2.00, and
    // moves to the left, so the number shown is not below 1. The decimal mark follows the global
    // language.
    EXPECT_EQ(ratioText(2.976), "1 : 2.98");
    EXPECT_EQ(ratioText(0.5), "2.00 : 1");
    AppSettings.Language = "deutsch";
    EXPECT_EQ(ratioText(2.976), "1 : 2,98");
}

TEST(Regulator, TheLossAndItsWarningByFamily) {
    // The load current is given here in A, while minInputVoltage() takes mA. The loss is (12 - 5)
    // V x 0.25 A = 1750 mW, and the extra 0.06 mW matches 1.25 V x 50 µA.
    auto loss = regulatorLoss(kLm317, 12, 5, 1.25, 50e-6, 2.98, 0.25);
    ASSERT_TRUE(loss);
    EXPECT_NEAR(loss->p, 1750.06, 0.01);
    EXPECT_NEAR(loss->dU, 7, 1e-12);
    EXPECT_FALSE(loss->warning);
    // The same 0.5 V between input and output warns for the LM317 but not for the LM2991, which
    // warns at 0.08 V.
    EXPECT_TRUE(regulatorLoss(kLm317, 5.5, 5, 1.25, 50e-6, 2.98, 0.25)->warning);
    EXPECT_FALSE(regulatorLoss(kLm2991, 5.5, 5, 1.21, 0, 2.98, 0.25)->warning);
    EXPECT_TRUE(regulatorLoss(kLm2991, 5.08, 5, 1.21, 0, 2.98, 0.25)->warning);
    EXPECT_FALSE(regulatorLoss(kLm317, 5.04, 5, 1.25, 50e-6, 2.98, 0.25)) << "within 0.05 V";
    EXPECT_FALSE(regulatorLoss(kLm317, 12, 5, 1.25, 50e-6, -1, 0.25)) << "no ratio";
}

TEST(Regulator, InputVoltageLimitsPerFamily) {
    struct Case {
        RegulatorFamily family;
        double uin, uout;
        Margin margin;
    } cases[] = {
        {kLm317, 12, 5, Margin::Fine},    {kLm317, 5.5, 5, Margin::Red},    {kLm317, 1.9, 0.5, Margin::Red},
        {kLm317, 37, 5, Margin::Fine},    {kLm317, 37.1, 5, Margin::Yellow}, {kLm337, 38, 5, Margin::Yellow},
        {kLm2941, 5.2, 5, Margin::Fine},  {kLm2941, 5.1, 5, Margin::Red},   {kLm2941, 2.9, 1, Margin::Red},
        {kLm2991, 25.9, 5, Margin::Fine}, {kLm2991, 26, 5, Margin::Yellow}, {kLm2575, 4.75, 3, Margin::Fine},
        {kLm2575, 4.7, 3, Margin::Red},   {kLm2575, 5.4, 5, Margin::Red},   {kLm2575, 40, 5, Margin::Fine},
        {kLm2575, 40.1, 5, Margin::Yellow}, {kNoFamily, 1, 5, Margin::Unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.family)) + " at " + std::to_string(c.uin));
        EXPECT_EQ(inputVoltageMargin(c.family, c.uin, c.uout), c.margin);
    }
}

TEST(Regulator, MinimumInputVoltagePerFamily) {
    // The result is the output voltage plus what the family needs at that current: 5 + 2.0 V for
    // the LM317 at 250 mA, 5 + 1.9 V at 10 mA, 5 + 2.6 V for the LM337 at 1500 mA.
    EXPECT_NEAR(*minInputVoltage(kLm317, 5, 250), 7.0, 1e-9);
    EXPECT_NEAR(*minInputVoltage(kLm317, 5, 10), 6.9, 1e-9) << "raised to 20 mA; 1.9 V stays 1.9 V";
    EXPECT_NEAR(*minInputVoltage(kLm337, 5, 1500), 7.6, 1e-9);
    EXPECT_NEAR(*minInputVoltage(kLm2941, 5, 250), 5.5, 1e-9);
    EXPECT_NEAR(*minInputVoltage(kLm2991, 5, 250), 5.5, 1e-9);
    EXPECT_NEAR(*minInputVoltage(kLm2575, 5, 250), 6.3, 1e-9);
    // Nothing is returned for an output voltage of 1.2 or 38 V, a current above 3000 mA, a
    // negative current or no family.
    EXPECT_FALSE(minInputVoltage(kLm317, 1.2, 250));
    EXPECT_FALSE(minInputVoltage(kLm317, 38, 250));
    EXPECT_FALSE(minInputVoltage(kLm317, 5, 3001));
    EXPECT_FALSE(minInputVoltage(kLm317, 5, -1));
    EXPECT_FALSE(minInputVoltage(kNoFamily, 5, 250));
}

TEST(Regulator, FamiliesKeepTheirRangesAndStarts) {
    // Start values are in mV and µA, the units of the window's captions.
    EXPECT_EQ(regulatorFamily(kLm2941).urefStart, 1275);
    EXPECT_EQ(regulatorFamily(kLm2575).urefStart, 1230);
    EXPECT_EQ(regulatorFamily(kLm2575).iadjStart, 0);
    EXPECT_FALSE(regulatorFamily(kLm2575).showsLoss);
    EXPECT_EQ(regulatorFamily(kLm317).iadjStart, 50);
}

}  // namespace

namespace {

using namespace circuits;

// One row for the real voltage source. The given values are indexed by RealQuantity. A written
// pair without a value means that the solver writes "?", and a quantity missing from the list must
// not be written at all. The red list names the inputs that are marked as contradictory.
struct SourceCase {
    const char* what;
    int variant;
    std::array<double, kRealQuantities> given;   ///< UL1 IL1 RL1 UL2 IL2 RL2 U0 Isc Ri
    std::vector<std::pair<RealQuantity, std::optional<double>>> written;
    std::vector<RealQuantity> red;
};

TEST(RealSource, EightVariantsWithTheirResultsAndMarks) {
    constexpr double x = -1;   // not given
    const std::optional<double> q;   // "?"
    // The valid rows describe one and the same source from different inputs. From two points: Ri =
    // (10 - 8) V / (2 - 1) A = 2 ohm, U0 = 10 + 1 x 2 = 12 V, Isc = 12 / 2 = 6 A. In a
    // contradiction the load resistances can survive, since 8 V / 1 A is valid on its own. IL2 of
    // 7 A would need 12 - 14 = -2 V and is marked. UL2 equal to U0 means no current and so no
    // finite load, which is "?" without a mark.
    const SourceCase cases[] = {
        {"two points", 1, {10, 1, x, 8, 2, x, x, x, x},
         {{kRL1, 10}, {kRL2, 4}, {kU0, 12}, {kIsc, 6}, {kRi, 2}}, {}},
        {"two equal voltages", 1, {10, 1, x, 10, 2, x, x, x, x},
         {{kRL1, q}, {kRL2, q}, {kU0, q}, {kIsc, q}, {kRi, q}}, {kUL1, kUL2}},
        {"a voltage rising with the current is no source", 1, {8, 1, x, 10, 2, x, x, x, x},
         {{kRL1, 8}, {kRL2, 5}, {kU0, q}, {kIsc, q}, {kRi, q}}, {kUL1, kIL1, kUL2, kIL2}},
        {"two points on one load line", 1, {10, 1, x, 20, 2, x, x, x, x},
         {{kRL1, 10}, {kRL2, 10}, {kU0, q}, {kIsc, q}, {kRi, q}}, {kUL1, kIL1, kUL2, kIL2}},
        {"two load resistances", 2, {10, x, 10, 8, x, 4, x, x, x},
         {{kIL1, 1}, {kIL2, 2}, {kU0, 12}, {kIsc, 6}, {kRi, 2}}, {}},
        {"U0 and a point", 3, {10, 1, x, 8, x, x, 12, x, x},
         {{kRL1, 10}, {kIsc, 6}, {kRi, 2}, {kIL2, 2}, {kRL2, 4}}, {}},
        {"UL2 at U0", 3, {10, 1, x, 12, x, x, 12, x, x},
         {{kRL1, 10}, {kIsc, 6}, {kRi, 2}, {kIL2, q}, {kRL2, q}}, {}},
        {"UL1 at U0", 3, {12, 1, x, 8, x, x, 12, x, x},
         {{kRL1, q}, {kIsc, q}, {kRi, q}, {kIL2, q}, {kRL2, q}}, {kUL1, kU0}},
        {"U0, a point and IL2", 4, {10, 1, x, x, 2, x, 12, x, x},
         {{kRL1, 10}, {kIsc, 6}, {kRi, 2}, {kUL2, 8}, {kRL2, 4}}, {}},
        {"IL2 beyond Isc", 4, {10, 1, x, x, 7, x, 12, x, x},
         {{kRL1, 10}, {kIsc, 6}, {kRi, 2}, {kUL2, q}, {kRL2, q}}, {kIL2}},
        {"U0 and Isc", 5, {10, x, x, x, 2, x, 12, 6, x},
         {{kRi, 2}, {kIL1, 1}, {kRL1, 10}, {kUL2, 8}, {kRL2, 4}}, {}},
        {"U0 and Isc, IL2 beyond", 5, {10, x, x, x, 7, x, 12, 6, x},
         {{kRi, 2}, {kIL1, 1}, {kRL1, 10}, {kUL2, q}, {kRL2, q}}, {kIL2}},
        {"U0 and RL1", 6, {10, x, 10, 8, x, x, 12, x, x},
         {{kIL1, 1}, {kIsc, 6}, {kRi, 2}, {kIL2, 2}, {kRL2, 4}}, {}},
        {"U0 and Ri", 7, {10, x, x, x, 2, x, 12, x, 2},
         {{kIsc, 6}, {kIL1, 1}, {kRL1, 10}, {kUL2, 8}, {kRL2, 4}}, {}},
        {"U0 without Ri", 7, {10, x, x, x, 2, x, 12, x, x},
         {{kIsc, q}, {kIL1, q}, {kRL1, q}, {kUL2, q}, {kRL2, q}}, {}},
        {"Isc and Ri", 8, {10, x, x, x, 2, x, x, 6, 2},
         {{kU0, 12}, {kIL1, 1}, {kRL1, 10}, {kUL2, 8}, {kRL2, 4}}, {}},
        {"Isc without Ri", 8, {10, x, x, x, 2, x, x, 6, x},
         {{kU0, q}, {kIL1, q}, {kRL1, q}, {kUL2, q}, {kRL2, q}}, {}},
    };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const RealSourceSolution s = solveRealSource(c.variant, c.given);
        int written = 0;
        for (bool w : s.written) written += w;
        // Comparing the count catches quantities that were written beyond the expected ones, which
        // the loop over the list below would not notice.
        EXPECT_EQ(written, int(c.written.size()));
        for (const auto& [quantity, value] : c.written) {
            SCOPED_TRACE(int(quantity));
            EXPECT_TRUE(s.written[quantity]);
            ASSERT_EQ(s.value[quantity].has_value(), value.has_value());
            if (value) {
                EXPECT_NEAR(*s.value[quantity], *value, 1e-9);
            }
        }
        // The marks are collected in index order, so the red lists in the table have to be sorted
        // the same way.
        std::vector<RealQuantity> red;
        for (int q = 0; q < kRealQuantities; ++q)
            if (s.red[std::size_t(q)]) red.push_back(RealQuantity(q));
        EXPECT_EQ(red, c.red);
    }
}

TEST(RealSource, UnitCaptions) {
    // The unit captions run in a ring: kOhm, mOhm, Ohm and back.
    EXPECT_EQ(nextRealSourceUnit("kOhm"), "mOhm");
    EXPECT_EQ(nextRealSourceUnit("mOhm"), "Ohm");
    EXPECT_EQ(nextRealSourceUnit("mV"), "V");
    EXPECT_EQ(nextRealSourceUnit("A"), "mA");
    // The scale turns a base value into the number shown, so 12 V times 1000 reads 12000 in mV.
    EXPECT_EQ(unitScale("mV"), 1000);
    EXPECT_EQ(unitScale("kOhm"), 0.001);
    EXPECT_EQ(unitScale("Ohm"), 1);
}

}  // namespace

namespace {

using namespace circuits;

TEST(ZenerStabiliser, TheDefaultLoadCases) {
    // The short-circuit current is 15 V / 500 ohm = 30 mA. The series resistor carries (15 - 10) V
    // / 500 ohm = 10 mA, the 10 kohm load takes 1 mA of it and the diode the other 9 mA, which
    // makes 90 mW at 10 V.
    const double isc = 15.0 / 500;
    const auto c1 = zenerCase(15, 10, 500, isc, {true, 10000, -1});
    ASSERT_TRUE(c1);
    EXPECT_NEAR(c1->i2, 0.001, 1e-12);
    EXPECT_NEAR(c1->pl, 0.010, 1e-12);
    EXPECT_NEAR(c1->u2, 10, 1e-12);
    EXPECT_NEAR(c1->iz, 0.009, 1e-12);
    EXPECT_NEAR(c1->ir1, 0.010, 1e-12);
    EXPECT_NEAR(c1->pz, 0.090, 1e-12);
    EXPECT_NEAR(c1->pr1, 0.050, 1e-12);
    // The flag selects what is given, resistance or current, and the unused one is -1. For 8 mA
    // the load is 10 V / 8 mA = 1250 ohm, which leaves 2 mA for the diode.
    const auto c2 = zenerCase(15, 10, 500, isc, {false, -1, 0.008});
    ASSERT_TRUE(c2);
    EXPECT_NEAR(c2->r2, 1250, 1e-9);
    EXPECT_NEAR(c2->iz, 0.002, 1e-12);
}

TEST(ZenerStabiliser, EdgesOfTheLoadCurrent) {
    const double isc = 0.03;
    // Beyond Imax the diode does not conduct.
    auto c = zenerCase(15, 10, 500, isc, {false, -1, 0.012});
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->u2, 9, 1e-12);
    EXPECT_EQ(c->iz, 0);
    EXPECT_EQ(c->pz, 0);
    EXPECT_NEAR(c->r2, 750, 1e-9);
    // No current is an open load, without dividing by it.
    c = zenerCase(15, 10, 500, isc, {false, -1, 0});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->r2, 1e8);
    EXPECT_FALSE(zenerCase(15, 10, 500, isc, {false, -1, 0.04})) << "above Isc";
    EXPECT_FALSE(zenerCase(15, 10, 500, -1, {false, -1, 0.008})) << "no short circuit";
    EXPECT_FALSE(zenerCase(-2, 10, 500, -1, {true, 10000, -1}));
}

TEST(ZenerStabiliser, TheProposedSeriesResistor) {
    // Both results put 13 mA through the resistor: (15 - 10) V / 384.615 ohm and (1500 - 10) V /
    // 114615.4 ohm. With input and Zener voltage equal no voltage is left for the resistor, and
    // there is no proposal.
    EXPECT_NEAR(*zenerSeriesResistor(15, 10, 0.001, 0.008), 384.615, 1e-3);
    EXPECT_NEAR(*zenerSeriesResistor(1500, 10, 0.001, 0.008), 114615.4, 0.1);
    EXPECT_FALSE(zenerSeriesResistor(10, 10, 0.001, 0.008));
    EXPECT_FALSE(zenerSeriesResistor(15, 10, -1, 0));
}

}  // namespace

namespace {

using namespace circuits;
using W = MultivibratorWanted;

// One row for an oscillator. The wanted value is compared to within 0.05 %, since it ranges from
// hundreds of Hz to tens of kohm. Duty cycle and on/off ratio are in percent and belong together:
// 40 / 60 = 66.7 %.
struct OscillatorCase {
    const char* what;
    MultivibratorVariant variant;
    W wanted;
    MultivibratorInputs in;
    double wantedValue, duty, ratio;
};

TEST(Multivibrator, EveryVariantSolvesForEachQuantity) {
    const MultivibratorInputs base{440, 10e3, 15e3, 100e-9, 100e-9, 390};
    // Two transistors at 10 and 15 kohm with 100 nF have a period of ln 2 x (1 ms + 1.5 ms) =
    // 1.733 ms, which is 577.08 Hz, and are on for 1 / 2.5 = 40 %. The standard 555 discharges
    // through R2 but charges through both resistors: ln 2 x (10 + 2 x 15) kohm x 100 nF gives
    // 360.67 Hz and 25 / 40 = 62.5 %.
    const OscillatorCase cases[] = {
        {"two transistors, R1", kTwoTransistors, W::R1, base, 17790.0, 54.3, 118.6},
        {"two transistors, f", kTwoTransistors, W::Frequency, base, 577.08, 40.0, 66.7},
        {"gates, f", kGates, W::Frequency, base, 455.12, 50, 100},
        {"op-amp, f", kOpAmp, W::Frequency, base, 9863.27, 50, 100},
        {"555 standard, f", kTimerStandard, W::Frequency, base, 360.67, 62.5, 166.7},
        {"555 50 %, f: charged through R1, discharged through R2", kTimer50, W::Frequency, base, 577.08, 40.0, 66.7},
    };
    for (const OscillatorCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto s = solveMultivibrator(c.variant, c.wanted, c.in);
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->wanted, c.wantedValue, c.wantedValue * 5e-4);
        EXPECT_NEAR(s->duty, c.duty, 0.05);
        EXPECT_NEAR(s->ratio, c.ratio, 0.05);
    }
}

TEST(Multivibrator, SolvingBackGivesTheInputAgain) {
    const MultivibratorInputs base{440, 10e3, 15e3, 100e-9, 100e-9, 390};
    for (MultivibratorVariant v : {kTwoTransistors, kGates, kOpAmp, kTimer50, kTimerStandard}) {
        SCOPED_TRACE(int(v));
        // The frequency that follows from the base values is fed back as the input, so solving for
        // any component has to end at the value it came from. This ties the rearranged formulas to
        // each other without separate numbers.
        const double f = solveMultivibrator(v, W::Frequency, base)->wanted;
        MultivibratorInputs back = base;
        back.f = f;
        EXPECT_NEAR(solveMultivibrator(v, W::R1, back)->wanted, 10e3, 1e-6);
        EXPECT_NEAR(solveMultivibrator(v, W::C1, back)->wanted, 100e-9, 1e-15);
        // The gates have no R2 to solve for and are left out here. The refusal is checked after
        // the loop.
        if (v != kGates) {
            EXPECT_NEAR(solveMultivibrator(v, W::R2, back)->wanted, 15e3, 1e-5);
        }
    }
    EXPECT_FALSE(solveMultivibrator(kGates, W::R2, base)) << "the gates have no R2";
}

TEST(Multivibrator, MissingInputsAndResultsBeyondTheDoubles) {
    MultivibratorInputs in{440, 10e3, 15e3, 100e-9, 100e-9, 390};
    in.c2 = -1;
    EXPECT_FALSE(solveMultivibrator(kTwoTransistors, W::R1, in));
    EXPECT_TRUE(solveMultivibrator(kTimerStandard, W::R1, in)) << "C2 is no input of the 555";
    // R2 = 0 from the 555's R2 formula leaves a duty cycle of 100 %: no finite ratio.
    const double ln2 = std::log(2.0);
    in = {1 / (ln2 * 10e3 * 100e-9), 10e3, 15e3, 100e-9, -1, -1};
    const auto s = solveMultivibrator(kTimerStandard, W::R2, in);
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->wanted, 0, 1e-6);
    EXPECT_FALSE(std::isfinite(s->ratio));
    // The op-amp's exponential beyond the doubles gives no R2.
    const auto o = solveMultivibrator(kOpAmp, W::R2, {1e-3, 1e-6, -1, 1e-10, -1, 390});
    ASSERT_TRUE(o);
    EXPECT_FALSE(std::isfinite(o->wanted));
}

}  // namespace
