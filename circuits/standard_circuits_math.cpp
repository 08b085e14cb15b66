/*
 * Works out component values, voltages, currents and losses for a set of standard circuits, each
 * group of functions standing apart from the others. Most solvers first reject unusable inputs
 * with std::nullopt, then rearrange one circuit equation for the wanted quantity and derive the
 * remaining figures from the completed set. The real voltage source instead reports per quantity,
 * so that one bad input still leaves the other results readable. In the supply group the order
 * matters: supplyCanBeSimulated has to hold before simulateRipple divides by its inputs, and the
 * resulting wave feeds rippleRms. Apart from constant tables nothing is kept between calls.
 */
#include "circuits/standard_circuits_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/arithmetic.h"
#include "core/number_text.h"

namespace circuits {

namespace {
// Stands in for zero in the input checks, so 0 and the -1 of a missing number fail the same test.
// It is absolute and applies in whatever unit the value has: volts, ohms and farads alike.
constexpr double kTiny = 1e-11;
}

// ---- LED series resistor ---------------------------------------------------------

const std::array<LedType, 11> kLedTypes = {{
    {"Infrarot (1,5V / 50mA)", "infra-red (1.5V / 50mA)", "1.5", "50"},
    {"Standard rot (1,7V / 10mA)", "standard red (1.7V / 10mA)", "1.7", "10"},
    {"low-current rot (1,7V / 2mA)", "low-current red (1.7V / 2mA)", "1.7", "2"},
    {"Standard gelb (2,1V / 10mA)", "standard yellow (2.1V / 10mA)", "2.1", "10"},
    {"low-current gelb (2,1V / 2mA)", "low-current yellow (2.1V / 2mA)", "2.1", "2"},
    {"Standard orange (2,1V / 10mA)", "standard orange (2.1V / 10mA)", "2.1", "10"},
    {"Standard grün (2,2V / 10mA)", "standard green (2.2V / 10mA)", "2.2", "10"},
    {"low-current grün (2,2V / 4mA)", "low-current green (2.2V / 4mA)", "2.2", "4"},
    {"blau (2,9V / 10mA)", "blue (2.9V / 10mA)", "2.9", "10"},
    {"blau hell (3,6V / 20mA)", "blue bight (3.6V / 20mA)", "3.6", "20"},
    {"weiß (4,0V / 20mA)", "white (4.0V / 20mA)", "4.0", "20"},
}};

// Fills in the wanted quantity first and derives the powers from the completed set, so the lines
// after the switch serve all three cases. Currents are in mA, hence the factors of 1000. With U =
// 12 V, three LEDs of 2 V and 20 mA: R = (12 − 6)·1000/20 = 300 ohm, pR = 120 mW, pLed = 40 mW,
// and one row takes 240 mW = 120 + 3·40.
std::optional<LedSolution> solveLed(LedWanted wanted, const LedInputs& in) {
    LedSolution s;
    s.u = in.u;
    s.i = in.i;
    s.r = in.r;
    const double leds = in.n * in.uf;
    switch (wanted) {
    case LedWanted::SupplyVoltage:
        // Each case leaves its own wanted input unchecked, because that field may well be -1.
        if (in.r <= kTiny || in.n <= kTiny || in.uf <= kTiny || in.i <= kTiny) return std::nullopt;
        s.u = in.r * in.i / 1000 + leds;
        break;
    case LedWanted::Resistor:
        // The last test keeps R positive: a supply no higher than the LED string leaves nothing to
        // drop across the resistor.
        if (in.u <= kTiny || in.n <= kTiny || in.uf <= kTiny || in.i <= kTiny || in.u <= leds) return std::nullopt;
        s.r = (in.u - leds) * 1000 / in.i;
        break;
    case LedWanted::Current:
        if (in.u <= kTiny || in.n <= kTiny || in.uf <= kTiny || in.r <= kTiny) return std::nullopt;
        s.i = (in.u - leds) * 1000 / in.r;
        // Tested after the division, since this is where a supply at or below the LED string's
        // voltage shows up as a zero or negative current.
        if (s.i <= kTiny) return std::nullopt;
        break;
    }
    s.pR = s.i * (s.r * s.i / 1000);
    s.drop = s.u - leds;
    s.pLed = in.uf * s.i;
    s.pAllResistors = s.pR * in.rows;
    s.pTotal = in.rows * s.u * s.i;
    return s;
}

std::optional<int> maxLedsInSeries(double u, double uf) {
    // Written as a negated condition so that NaN is rejected too. Because one LED must fit, the
    // result is at least 1: 12 V with 2.1 V LEDs gives 11.9/2.1 = 5.67, so 5.
    if (!(u - 0.1 > uf && uf > kTiny)) return std::nullopt;
    return int(std::trunc((u - 0.1) / uf));
}

// ---- transformer power supply ------------------------------------------------------

std::optional<double> acFromDc(double upk, double ud, int diodes) {
    // The diode drops are added to the peak before dividing by √2: 12 V behind two diodes of 0.7 V
    // needs 13.4/1.414 = 9.48 V RMS. dcFromAc reverses this.
    if (upk <= kTiny || ud <= kTiny) return std::nullopt;
    return (upk + diodes * ud) / std::numbers::sqrt2;
}

std::optional<double> dcFromAc(double uac, double ud, int diodes) {
    // A diode voltage of 0 is accepted here although its edit turns red.
    if (uac <= kTiny || ud < 0 || uac <= diodes * ud * 0.707107) return std::nullopt;
    // Positive thanks to the guard above, which compares the RMS voltage with the diode drops
    // divided by √2.
    return std::numbers::sqrt2 * uac - diodes * ud;
}

// These tests are the preconditions of simulateRipple, which divides by f, c, rl and upk without
// checking them. A current or power of 0 means that load is absent, while -1 fails the >= 0 tests.
bool supplyCanBeSimulated(const SupplyInputs& in) {
    const bool resistor = in.rl > kTiny && in.rl < 1e8;
    const bool load = (in.resistiveLoad && resistor) || in.ic > kTiny || in.pc > kTiny;
    // The resistor's edit must hold a usable value also while it is switched off.
    return load && in.upk > kTiny && in.f >= 10 && resistor && in.ic >= 0 && in.c > kTiny && in.pc >= 0;
}

// Walks from the crest degree by degree, comparing the rectified voltage ur with the voltage uc
// the capacitor would have if it only discharged into the load. The higher one is stored as the
// sample.
RippleSimulation simulateRipple(const SupplyInputs& in) {
    RippleSimulation sim;
    constexpr double pi = std::numbers::pi;
    // State 0 follows the wave from the crest, 1 discharges, 2 begins when the wave catches up
    // again, and 3 is the next discharge. m is the last degree followed in state 0, o the degree
    // where recharging starts, and us the voltage from which discharging is computed.
    int state = 0, m = 0, o = 0;
    double us = in.upk;
    const double w = 2 * pi * in.f;
    for (int i = 0; i <= 360; ++i) {
        const double phi = i * pi / 180;
        // The angle since degree m. Divided by w it becomes a time: at 50 Hz, 90 degrees are 5 ms.
        // In state 0 m is the previous degree, so uc covers one degree of discharge and the diode
        // stops conducting once the cosine falls faster than that.
        const double dphi = phi - m * pi / 180;
        double ur;
        // The bridge folds the negative half-wave up, so the wave repeats after 180 degrees. A
        // single diode blocks it and passes only degrees 0 to 89 and 271 to 360.
        if (in.bridge)
            ur = std::fabs(std::cos(phi)) * in.upk;
        else
            ur = (i < 90 || i > 270) ? std::cos(phi) * in.upk : 0.0;
        // Exponential decay through the load resistor: 1000 µF and 100 ohm give a time constant of
        // 0.1 s, so 5 ms leave exp(−0.05), about 95 % of us.
        const double ue = in.resistiveLoad ? us * std::exp(dphi / (-w * in.c * in.rl)) : us;
        // A constant current lowers the voltage linearly by I·t/C: 0.1 A for 5 ms from 1000 µF
        // takes 0.5 V.
        const double dI = (in.ic / in.c) * dphi / w;
        // A constant-power load draws more current as the voltage falls, so its drop needs a
        // voltage estimate first. u1 is that estimate, and with a single diode it already includes
        // a first power drop taken at the peak voltage.
        double u1 = in.bridge ? std::max(ue - dI, ur)
                              : std::max(ue - dI - in.pc * dphi / (w * in.c * in.upk), ur);
        // The floor keeps the division by u1 in the next step finite when the capacitor is nearly
        // empty.
        u1 = std::max(u1, 0.0001);
        const double dP = (in.pc / u1) / in.c * dphi / w;
        // Clamped at 0 because the linear current and power terms would otherwise carry the
        // voltage below zero.
        const double uc = std::max(ue - dI - dP, 0.0);
        double& sample = sim.wave[std::size_t(i)];
        if (ur >= uc || i == 0) {
            sample = ur;
            // In state 0 the start of the discharge moves along with the wave. Once state is 1, m
            // stays fixed and every later dphi counts from it.
            if (state == 0) {
                us = ur;
                m = i;
            } else if (state == 1) {
                o = i;
                us = ur;
                state = 2;
            }
        } else {
            // The first sample below the capacitor's voltage ends the following phase. m and us
            // then still hold the previous degree, the last one at which the diode conducted.
            if (state == 0) state = 1;
            if (state == 2) state = 3;
            sample = uc;
        }
    }
    // A capacitor that never holds the voltage charges through the period.
    if (m >= periodDegrees(in.bridge)) m = o = 90;
    sim.dischargeStart = m;
    sim.rechargeStart = o;
    const auto first = sim.wave.begin();
    // The + 1 makes the closing degree, 180 or 360, part of the search, as the end iterator is
    // exclusive.
    sim.umin = *std::min_element(first, first + periodDegrees(in.bridge) + 1);
    return sim;
}

double rippleRms(const std::array<double, 361>& wave, bool bridge) {
    const int n = periodDegrees(bridge);
    double sum = 0;
    // Starts at 1 because degrees 0 and n are the same point of the period; counting both would
    // give n + 1 samples for a divisor of n.
    for (int i = 1; i <= n; ++i) sum += wave[std::size_t(i)] * wave[std::size_t(i)];
    return std::sqrt(sum / n);
}

std::optional<double> diodeLoss(double upk, double ud, double rl, double ic, bool resistiveLoad) {
    // rl has to be positive even with the resistor disconnected, although its current then counts
    // as 0.
    if (!(ud > kTiny && rl > kTiny && ic >= 0 && upk > kTiny)) return std::nullopt;
    const double resistorCurrent = resistiveLoad ? upk / (std::numbers::sqrt2 * rl) : 0.0;
    return (resistorCurrent + ic) * ud;
}

// ---- adjustable voltage regulator ----------------------------------------------------

const RegulatorFamilyRow& regulatorFamily(RegulatorFamily family) {
    // The rows follow the order of RegulatorFamily, which indexes them, so a new family needs its
    // row at the same position. Being static, the table outlives the returned reference.
    static const RegulatorFamilyRow rows[] = {
        {1200, 1300, 1250, 0, 100, 50, true, 0},   {1200, 1300, 1250, 0, 100, 50, true, 0},
        {1211, 1339, 1275, 0, 100, 0, true, 0.5},  {1150, 1270, 1210, 0, 100, 0, true, 0.5},
        {1180, 1280, 1230, 0, 100, 0, false, 1.3}, {1200, 1300, 1250, 0, 100, 50, true, 0},
    };
    return rows[std::clamp(int(family), 0, int(kNoFamily))];
}

// Example for all three cases: Uref = 1.25 V, Iadj = 50 µA, R1 = 240 ohm and R2 = 720 ohm give
// 1.25·(1 + 3) + 0.036 = 5.036 V, and solving that voltage for R1 or R2 leads back to 240 or 720
// ohm.
std::optional<RegulatorSolution> solveRegulator(RegulatorWanted wanted, const RegulatorInputs& in) {
    RegulatorSolution s{in.uout, in.r1, in.r2, 0};
    if (in.uref <= 1 || in.iadj < 0) return std::nullopt;
    switch (wanted) {
    case RegulatorWanted::Uout:
        if (in.r1 <= kTiny || in.r2 <= kTiny) return std::nullopt;
        s.uout = in.uref * (1 + in.r2 / in.r1) + in.iadj * in.r2;
        break;
    case RegulatorWanted::R1: {
        if (in.uout <= in.uref || in.r2 <= kTiny) return std::nullopt;
        // At R2·Iadj ≥ Uout − Uref no positive R1 gives Uout.
        const double divisor = (in.uout - in.r2 * in.iadj) / in.uref - 1;
        if (divisor <= kTiny) return std::nullopt;
        s.r1 = in.r2 / divisor;
        break;
    }
    case RegulatorWanted::R2:
        if (in.uout <= in.uref || in.r1 <= kTiny) return std::nullopt;
        // Comes from Uout/Uref − 1 = R2·(1/R1 + Iadj/Uref). The right-hand bracket is positive, so
        // any Uout above Uref has a solution and no divisor test is needed as for R1.
        s.r2 = (in.uout / in.uref - 1) / (1 / in.r1 + in.iadj / in.uref);
        break;
    }
    s.ratio = s.r2 / s.r1;
    return s;
}

std::string ratioText(double ratio) {
    if (ratio >= 1) return "1 : " + localFixed(ratio, 2);
    return localFixed(1 / ratio, 2) + " : 1";
}

std::optional<RegulatorLoss> regulatorLoss(RegulatorFamily family, double uin, double uout, double uref, double iadj,
                                           double ratio, double iloadA) {
    if (!(uin > 2 && uout + 0.05 <= uin && ratio > kTiny && iloadA >= 0 && uout > uref)) return std::nullopt;
    RegulatorLoss loss;
    loss.dU = uin - uout;
    // iloadA is in amperes and the result in mW: 0.5 A across a 7 V drop gives 3500 mW, to which
    // the adjust current adds a fraction of a milliwatt.
    loss.p = (iadj * uref + iloadA * loss.dU) * 1000;
    const bool linear = family == kLm317 || family == kLm337;
    loss.warning = linear ? loss.dU < 1 : loss.dU < 0.1;
    return loss;
}

// The lower limits are tested first, so Red wins over Yellow. For kLm2575 and 12 V out, 12.4 V is
// Red, 12.5 V Fine and 41 V Yellow.
Margin inputVoltageMargin(RegulatorFamily family, double uin, double uout) {
    switch (family) {
    case kLm317:
    case kLm337:
        if (uin < 2 || uin < uout + 1) return Margin::Red;
        return uin > 37 ? Margin::Yellow : Margin::Fine;
    case kLm2941:
    case kLm2991:
        if (uin < 3 || uin < uout + 0.2) return Margin::Red;
        return uin >= 26 ? Margin::Yellow : Margin::Fine;
    case kLm2575:
        if (uin < 4.75 || uin < uout + 0.5) return Margin::Red;
        return uin > 40 ? Margin::Yellow : Margin::Fine;
    case kNoFamily: break;
    }
    return Margin::Unchanged;
}

// The load current is in mA here but in A in regulatorLoss. For the first two families currents
// under 20 mA count as 20 mA, the lower end of the dropout curve; the others add a fixed margin,
// so kLm2575 at 12 V gives 13.3 V.
std::optional<double> minInputVoltage(RegulatorFamily family, double uout, double iload) {
    if (family == kNoFamily || !(uout > 1.2 && iload >= 0 && uout <= 37 && iload <= 3000)) return std::nullopt;
    if (family == kLm317 || family == kLm337) {
        // 1.8 V at 20 mA rising exponentially to 2.5 V at 1.5 A, 0.1 V more, up to whole 0.1 V.
        const double dropout = InterpolateLogarithmic(20, 1.8, 1500, 2.5, std::max(iload, 20.0)) + 0.1;
        return uout + RoundToInt(1, dropout * 10) / 10.0;
    }
    return uout + regulatorFamily(family).minMargin;
}

// ---- real voltage source ---------------------------------------------------------------

namespace {

// given follows the order of RealQuantity, and the row index is the variant minus 1. The cases in
// solveRealSource rely on this numbering, so rows can't be reordered alone. Quantities in brackets
// in the text may be missing without stopping the rest of the computation.
struct RealVariant {
    const char* text;
    std::array<bool, kRealQuantities> given;
};
//                                UL1    IL1    RL1    UL2    IL2    RL2    U0     Isc    Ri
const RealVariant kRealVariants[kRealSourceVariants] = {
    {"UL1, IL1, UL2, IL2", {true, true, false, true, true, false, false, false, false}},
    {"UL1, RL1, UL2, RL2", {true, false, true, true, false, true, false, false, false}},
    {"U0, UL1, IL1, (UL2)", {true, true, false, true, false, false, true, false, false}},
    {"U0, UL1, IL1, (IL2)", {true, true, false, false, true, false, true, false, false}},
    {"U0, Isc, (UL1, IL2)", {true, false, false, false, true, false, true, true, false}},
    {"U0, UL1, RL1 (UL2)", {true, false, true, true, false, false, true, false, false}},
    {"U0, Ri, (UL1, IL2)", {true, false, false, false, true, false, true, false, true}},
    {"Isc, Ri, (UL1, IL2)", {true, false, false, false, true, false, false, true, true}},
};

const RealVariant& realVariant(int variant) { return kRealVariants[std::clamp(variant, 1, kRealSourceVariants) - 1]; }

bool equalWithinTolerance(double a, double b) { return std::fabs(b - a) <= kTiny; }

/// The results a variant writes, in the order the page writes them.
class RealWriter {
public:
    explicit RealWriter(RealSourceSolution& s) : s_(s) {}
    void set(RealQuantity q, double v) {
        s_.written[q] = true;
        s_.value[q] = v;
    }
    // Marks the edits as written but without a value, which differs from leaving them untouched: a
    // result from an earlier input would otherwise stay visible.
    void unknown(std::initializer_list<RealQuantity> qs) {
        for (RealQuantity q : qs) {
            s_.written[q] = true;
            s_.value[q] = std::nullopt;
        }
    }
    // Only ever adds marks: a false condition leaves earlier ones in place, and a later true one
    // replaces the rule.
    void red(std::initializer_list<RealQuantity> qs, bool when, RealSourceRule rule) {
        if (when)
            for (RealQuantity q : qs) {
                s_.red[q] = true;
                s_.rule[q] = rule;
            }
    }

private:
    RealSourceSolution& s_;
};

}  // namespace

double unitScale(const std::string& caption) {
    if (caption == "mV" || caption == "mA" || caption == "mOhm") return 1000;
    if (caption == "kOhm") return 0.001;
    return 1;
}

// "mOhm" reaches the final return, as does any caption not listed.
std::string nextRealSourceUnit(const std::string& caption) {
    if (caption == "V") return "mV";
    if (caption == "mV") return "V";
    if (caption == "A") return "mA";
    if (caption == "mA") return "A";
    if (caption == "Ohm") return "kOhm";
    if (caption == "kOhm") return "mOhm";
    return "Ohm";
}

std::array<bool, kRealQuantities> realSourceGiven(int variant) { return realVariant(variant).given; }

const char* realSourceVariantText(int variant) { return realVariant(variant).text; }

RealSourceSolution solveRealSource(int variant, const std::array<double, kRealQuantities>& v) {
    RealSourceSolution s;
    RealWriter w(s);
    const double ul1 = v[kUL1], ul2 = v[kUL2];
    double il1 = v[kIL1], il2 = v[kIL2], rl1 = v[kRL1], rl2 = v[kRL2];
    double u0 = v[kU0], isc = v[kIsc], ri = v[kRi];
    switch (std::clamp(variant, 1, kRealSourceVariants)) {
    case 1:
    case 2: {
        const bool byCurrent = variant == 1;
        // Two equal voltages or two equal currents don't fix a sloping line with both axis
        // crossings, so the pair is marked before any computing.
        w.red({kUL1, kUL2}, equalWithinTolerance(ul1, ul2), RealSourceRule::DistinctPoints);
        if (byCurrent)
            w.red({kIL1, kIL2}, equalWithinTolerance(il1, il2), RealSourceRule::DistinctPoints);
        else
            w.red({kRL1, kRL2}, equalWithinTolerance(rl1, rl2), RealSourceRule::DistinctPoints);
        const double a = byCurrent ? il1 : rl1, b = byCurrent ? il2 : rl2;
        if (!(ul1 > kTiny && ul2 > kTiny && a > kTiny && b > kTiny && !equalWithinTolerance(ul1, ul2) &&
              !equalWithinTolerance(a, b))) {
            w.unknown({byCurrent ? kRL1 : kIL1, byCurrent ? kRL2 : kIL2, kU0, kIsc, kRi});
            break;
        }
        if (byCurrent) {
            w.set(kRL1, ul1 / il1);
            w.set(kRL2, ul2 / il2);
        } else {
            // The line is drawn through voltage and current, so resistances have to be turned into
            // currents first.
            il1 = ul1 / rl1;
            il2 = ul2 / rl2;
            w.set(kIL1, il1);
            w.set(kIL2, il2);
        }
        // Extends the line through both points to current 0 for U0 and, with the axes swapped, to
        // voltage 0 for Isc. From 10 V at 1 A and 8 V at 2 A follow 12 V and 6 A, hence Ri = 2
        // ohm.
        u0 = LinearInterpolate(il1, ul1, il2, ul2, 0);
        isc = LinearInterpolate(ul1, il1, ul2, il2, 0);
        // A voltage that rises with the current, or a line through the origin, is no source.
        if (!(u0 > kTiny && isc > kTiny)) {
            w.red({kUL1, kUL2, byCurrent ? kIL1 : kRL1, byCurrent ? kIL2 : kRL2}, true, RealSourceRule::FallingLine);
            w.unknown({kU0, kIsc, kRi});
            break;
        }
        w.set(kU0, u0);
        w.set(kIsc, isc);
        w.set(kRi, u0 / isc);
        break;
    }
    case 3:
    case 6: {
        const bool byCurrent = variant == 3;
        if (byCurrent)
            w.red({kUL1, kU0}, u0 <= ul1, RealSourceRule::BelowOpenCircuit);
        else {
            w.red({kUL1}, u0 <= ul1, RealSourceRule::BelowOpenCircuit);
            w.red({kUL2}, u0 <= ul2, RealSourceRule::BelowOpenCircuit);
        }
        const double second = byCurrent ? il1 : rl1;
        const RealQuantity pointResult = byCurrent ? kRL1 : kIL1;
        if (!(u0 > kTiny && ul1 > kTiny && second > kTiny && ul1 < u0)) {
            // Without a valid first point there is no line, so the second point's results are
            // unknown as well.
            w.unknown({pointResult, kIsc, kRi, kIL2, kRL2});
            break;
        }
        if (byCurrent) {
            w.set(kRL1, ul1 / il1);
        } else {
            il1 = ul1 / rl1;
            w.set(kIL1, il1);
        }
        // Here the open-circuit point (U0, 0 A) serves as one of the two points: 12 V open and 10
        // V at 1 A lead to 6 A at 0 V.
        isc = LinearInterpolate(u0, 0, ul1, il1, 0);
        if (!(isc > kTiny)) {
            w.unknown({kIsc, kRi, kIL2, kRL2});
            break;
        }
        w.set(kIsc, isc);
        w.set(kRi, u0 / isc);
        // UL2 is optional, and failing here clears only its own results. Staying strictly below U0
        // keeps IL2 above zero for the division: 8 V gives 2 A and 4 ohm.
        if (ul2 > kTiny && ul2 < u0) {
            il2 = LinearInterpolate(u0, 0, ul1, il1, ul2);
            w.set(kIL2, il2);
            w.set(kRL2, ul2 / il2);
        } else {
            w.unknown({kIL2, kRL2});
        }
        break;
    }
    case 4: {
        w.red({kUL1, kU0}, u0 <= ul1, RealSourceRule::BelowOpenCircuit);
        if (!(ul1 > kTiny && il1 > kTiny && u0 > kTiny && ul1 < u0)) {
            w.unknown({kUL2, kIsc, kRi, kRL1, kRL2});
            break;
        }
        w.set(kRL1, ul1 / il1);
        isc = LinearInterpolate(u0, 0, ul1, il1, 0);
        if (!(isc > kTiny)) {
            w.unknown({kIsc, kRi, kUL2, kRL2});
            break;
        }
        w.set(kIsc, isc);
        w.set(kRi, u0 / isc);
        // Beyond the short-circuit current the source gives no voltage.
        w.red({kIL2}, il2 >= isc, RealSourceRule::BelowShortCircuit);
        if (il2 > kTiny && il2 < isc) {
            // The line is read the other way round, current to voltage: 3 A on the example source
            // gives 6 V and a load of 2 ohm.
            const double u = LinearInterpolate(isc, 0, il1, ul1, il2);
            w.set(kUL2, u);
            w.set(kRL2, u / il2);
        } else {
            w.unknown({kUL2, kRL2});
        }
        break;
    }
    default: {
        const int n = variant;
        // Variants 5, 7 and 8 give two of U0, Isc and Ri, and the third follows from U0 = Isc·Ri.
        // It is the one line quantity left to write.
        const RealQuantity lineResult = n == 5 ? kRi : n == 7 ? kIsc : kU0;
        if (n == 5 && isc > kTiny && u0 > kTiny) ri = u0 / isc;
        else if (n == 7 && u0 > kTiny && ri > kTiny) isc = u0 / ri;
        else if (n == 8 && isc > kTiny && ri > kTiny) u0 = isc * ri;
        else {
            // Even without a line the given values can be compared with each other, except where
            // the limit is itself a result: U0 in variant 8 and Isc in variant 7.
            w.red({kUL1}, n != 8 && u0 <= ul1, RealSourceRule::BelowOpenCircuit);
            w.red({kIL2}, n != 7 && il2 >= isc, RealSourceRule::BelowShortCircuit);
            w.unknown({lineResult, kIL1, kRL1, kUL2, kRL2});
            break;
        }
        w.red({kUL1}, n != 8 && u0 <= ul1, RealSourceRule::BelowOpenCircuit);
        w.red({kIL2}, n != 7 && il2 >= isc, RealSourceRule::BelowShortCircuit);
        w.set(lineResult, n == 5 ? ri : n == 7 ? isc : u0);
        if (ul1 > kTiny && ul1 < u0) {
            // The line solved for current in terms of its two axis crossings: 6·(12 − 10)/12 = 1
            // A.
            il1 = isc * (u0 - ul1) / u0;
            w.set(kIL1, il1);
            w.set(kRL1, ul1 / il1);
        } else {
            // In variant 8 U0 is computed, so UL1 can be held against it only at this point.
            w.red({kUL1}, n == 8, RealSourceRule::BelowOpenCircuit);
            w.unknown({kIL1, kRL1});
        }
        if (il2 > kTiny && il2 < isc) {
            const double u = u0 * (isc - il2) / isc;
            w.set(kUL2, u);
            w.set(kRL2, u / il2);
        } else {
            w.unknown({kUL2, kRL2});
        }
        break;
    }
    }
    return s;
}

// ---- Zener diode stabiliser ---------------------------------------------------------

std::optional<ZenerCaseResult> zenerCase(double u1, double uz, double r1, double isc, const ZenerLoad& load) {
    ZenerCaseResult c;
    // The output voltage as it would be without the diode; comparing it with uz decides everything
    // below. For U1 = 12 V, R1 = 100 ohm and UZ = 5 V, a 1000 ohm load gives 10.9 V and the diode
    // conducts, while 50 ohm gives 4 V and it doesn't.
    double u0;
    if (load.resistanceGiven) {
        if (u1 <= kTiny || load.r2 <= kTiny || r1 <= kTiny || uz <= kTiny) return std::nullopt;
        c.r2 = load.r2;
        u0 = u1 * c.r2 / (c.r2 + r1);
    } else {
        // A load current of 0 is a valid open load. The limit isc keeps u0 from going negative,
        // and its -1 for a missing value rejects the case.
        if (u1 <= kTiny || load.i2 < 0 || load.i2 > isc || r1 <= kTiny || uz <= kTiny) return std::nullopt;
        c.i2 = load.i2;
        u0 = u1 - c.i2 * r1;
    }
    const bool conducts = u0 > uz;
    c.u2 = conducts ? uz : u0;
    if (load.resistanceGiven)
        c.i2 = c.u2 / c.r2;
    else
        c.r2 = c.i2 <= kTiny ? 1e8 : c.u2 / c.i2;   // no current: an open load
    // While conducting, R1 sees the fixed difference U1 − UZ and the diode takes whatever the load
    // leaves. With 1000 ohm that is 70 mA − 5 mA = 65 mA. Otherwise R1 and the load share one
    // current.
    c.ir1 = conducts ? (u1 - uz) / r1 : c.i2;
    c.iz = conducts ? c.ir1 - c.i2 : 0;
    c.pz = conducts ? uz * c.iz : 0;
    c.pl = c.u2 * c.i2;
    c.pr1 = c.ir1 * c.ir1 * r1;
    return c;
}

std::optional<double> zenerSeriesResistor(double u1, double uz, double i1, double i2) {
    // The larger current is the critical load, and taking the maximum also lets one of the two be
    // missing as -1.
    const double i = std::max(i1, i2);
    if (u1 <= uz || uz <= kTiny || i <= kTiny) return std::nullopt;
    // The extra 5 mA remain for the diode at the larger load: (12 − 5)/(0.065 + 0.005) = 100 ohm.
    return (u1 - uz) / (i + 0.005);
}

// ---- astable multivibrator ---------------------------------------------------------------

std::array<bool, 6> multivibratorInputs(MultivibratorVariant variant, MultivibratorWanted wanted) {
    //                       f     R1     R2     C1     C2     R3
    std::array<bool, 6> used{true, true, true, true, false, false};
    if (variant == kTwoTransistors) used[4] = used[5] = true;
    if (variant == kOpAmp) used[5] = true;
    if (variant == kGates) used[2] = false;
    // Wanted values index the first four entries directly, so MultivibratorWanted has to keep the
    // order f, R1, R2, C1. Clearing the entry lets the wanted input be empty.
    used[std::size_t(wanted)] = false;
    return used;
}

std::optional<MultivibratorSolution> solveMultivibrator(MultivibratorVariant variant, MultivibratorWanted wanted,
                                                        const MultivibratorInputs& in) {
    if (variant == kGates && wanted == MultivibratorWanted::R2) return std::nullopt;
    const std::array<bool, 6> used = multivibratorInputs(variant, wanted);
    // Same order as the flags from multivibratorInputs, since both arrays are read with one index.
    const double values[] = {in.f, in.r1, in.r2, in.c1, in.c2, in.r3};
    for (int k = 0; k < 6; ++k)
        if (used[std::size_t(k)] && values[k] <= kTiny) return std::nullopt;
    const double ln2 = std::log(2.0), ln3 = std::log(3.0);
    double f = in.f, r1 = in.r1, r2 = in.r2, c1 = in.c1;
    const double c2 = in.c2, r3 = in.r3;
    using W = MultivibratorWanted;
    // For a wanted frequency the 0 is a placeholder that the matching case replaces before 1 / t
    // is taken.
    double t = wanted == W::Frequency ? 0 : 1 / f;
    switch (variant) {
    case kTwoTransistors:
        // Each transistor's half lasts ln2·R·C. With both products at 0.1 s the period is 0.139 s,
        // about 7.2 Hz. The other three lines are this equation rearranged.
        if (wanted == W::Frequency) t = ln2 * (r1 * c1 + r2 * c2);
        if (wanted == W::R1) r1 = (t / ln2 - r2 * c2) / c1;
        if (wanted == W::R2) r2 = (t / ln2 - r1 * c1) / c2;
        if (wanted == W::C1) c1 = (t / ln2 - r2 * c2) / r1;
        break;
    case kGates:
        // One RC pair sets both halves, each ln3·R1·C1: 10 kOhm and 100 nF give 2.2 ms, about 455
        // Hz.
        if (wanted == W::Frequency) t = 2 * ln3 * r1 * c1;
        if (wanted == W::R1) r1 = t / (2 * ln3 * c1);
        if (wanted == W::C1) c1 = t / (2 * ln3 * r1);
        break;
    case kOpAmp: {
        // b is the share of the output that the divider R2, R3 feeds back. Equal resistors give b
        // = 0.5 and ln(1.5/0.5) = ln3. It reads r2, so it isn't called when R2 is wanted.
        const auto lnB = [&] {
            const double b = r3 / (r2 + r3);
            return std::log((1 + b) / (1 - b));
        };
        if (wanted == W::Frequency) t = 2 * r1 * c1 * lnB();
        if (wanted == W::R1) r1 = 1 / (2 * f * c1 * lnB());
        if (wanted == W::C1) c1 = 1 / (2 * f * r1 * lnB());
        if (wanted == W::R2) {
            // Undoes the logarithm: k equals (1 + b)/(1 − b), so k = 3 gives b = 0.5 and R2 = R3.
            const double k = std::exp(1 / (2 * r1 * c1 * f));
            const double b = (k - 1) / (k + 1);
            r2 = r3 * (1 - b) / b;
        }
        break;
    }
    case kTimerStandard:
        // C1 charges through R1 + R2 but discharges through R2 alone, which is why R2 counts
        // twice.
        if (wanted == W::Frequency) t = ln2 * (r1 + 2 * r2) * c1;
        if (wanted == W::R1) r1 = 1 / (ln2 * f * c1) - 2 * r2;
        if (wanted == W::R2) r2 = 1 / (2 * ln2 * f * c1) - r1 / 2;
        if (wanted == W::C1) c1 = 1 / (ln2 * f * (r1 + 2 * r2));
        break;
    case kTimer50:
        if (wanted == W::Frequency) t = ln2 * (r1 + r2) * c1;
        if (wanted == W::R1) r1 = 1 / (ln2 * f * c1) - r2;
        if (wanted == W::R2) r2 = 1 / (ln2 * f * c1) - r1;
        if (wanted == W::C1) c1 = 1 / (ln2 * f * (r1 + r2));
        break;
    }
    if (wanted == W::Frequency) f = 1 / t;
    MultivibratorSolution s;
    s.period = t;
    s.wanted = wanted == W::Frequency ? f : wanted == W::R1 ? r1 : wanted == W::R2 ? r2 : c1;
    switch (variant) {
    case kTwoTransistors:
        // Computed from the local values after solving, so a wanted R1, R2 or C1 is already
        // included. Products of 0.1 s and 0.3 s give a duty of 25 % and a ratio of 33.3 %.
        s.duty = 100 * r1 * c1 / (r1 * c1 + r2 * c2);
        s.ratio = 100 * r1 * c1 / (r2 * c2);
        break;
    case kTimerStandard:
        // Stays above 50 % for positive resistors, since charging passes both: equal ones give
        // 66.7 % and a ratio of 200 %.
        s.duty = 100 * (r1 + r2) / (r1 + 2 * r2);
        s.ratio = 100 * s.duty / (100 - s.duty);
        break;
    case kTimer50:
        // C1 charges through R1 and discharges through R2.
        s.duty = 100 * r1 / (r1 + r2);
        s.ratio = 100 * r1 / r2;
        break;
    default:
        // Gates and op-amp use the same resistor and capacitor for both halves, so these figures
        // don't depend on the inputs.
        s.duty = 50;
        s.ratio = 100;
        break;
    }
    return s;
}

}  // namespace circuits
