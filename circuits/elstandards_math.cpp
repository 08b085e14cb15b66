/*
 * Calculates LED series resistors, transformer supplies with a smoothing capacitor, and adjustable
 * voltage regulators. The functions keep no state between calls; those that check their input
 * answer unusable values with an empty optional, false or a neutral margin. For a supply, the
 * plausibility check has to pass before the ripple simulation, which divides by its inputs
 * unchecked; the simulated wave then feeds the RMS calculation. For a regulator, the solved
 * resistor ratio goes on to the ratio text and the loss calculation.
 */
#include "circuits/elstandards_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/arithmetic.h"
#include "core/number_text.h"

namespace circuits {

namespace {
// Values up to this count as zero, which keeps divisors away from 0 and rejects negative input.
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

// Copies voltage, current and resistance, replaces the wanted one and derives the powers from the
// completed set. Units are V, mA, ohm and mW, hence the factors of 1000. Example: 12 V, 3 LEDs of
// 2 V at 20 mA leave 6 V, so r = 6 * 1000 / 20 = 300 and pR = 20 * 6 = 120 mW.
std::optional<LedSolution> solveLed(LedWanted wanted, const LedInputs& in) {
    LedSolution s;
    s.u = in.u;
    s.i = in.i;
    s.r = in.r;
    const double leds = in.n * in.uf;
    switch (wanted) {
    case LedWanted::SupplyVoltage:
        if (in.r <= kTiny || in.n <= kTiny || in.uf <= kTiny || in.i <= kTiny) return std::nullopt;
        s.u = in.r * in.i / 1000 + leds;
        break;
    case LedWanted::Resistor:
        if (in.u <= kTiny || in.n <= kTiny || in.uf <= kTiny || in.i <= kTiny || in.u <= leds) return std::nullopt;
        s.r = (in.u - leds) * 1000 / in.i;
        break;
    case LedWanted::Current:
        if (in.u <= kTiny || in.n <= kTiny || in.uf <= kTiny || in.r <= kTiny) return std::nullopt;
        s.i = (in.u - leds) * 1000 / in.r;
        // Catches a supply that does not exceed the LED voltage: the current then comes out as
        // zero or negative.
        if (s.i <= kTiny) return std::nullopt;
        break;
    }
    s.pR = s.i * (s.r * s.i / 1000);
    s.drop = s.u - leds;
    s.pLed = in.uf * s.i;
    s.pAllResistors = s.pR * in.rows;
    // Supply voltage times current covers LEDs and resistors together: 2 rows at 12 V and 20 mA
    // take 480 mW.
    s.pTotal = in.rows * s.u * s.i;
    return s;
}

std::optional<int> maxLedsInSeries(double u, double uf) {
    // Holds back 0.1 V for the resistor. At 12 V and 2.1 V per LED, 11.9 / 2.1 = 5.67 gives 5
    // LEDs. The negated condition also rejects NaN, and a passing input yields at least 1.
    if (!(u - 0.1 > uf && uf > kTiny)) return std::nullopt;
    return int(std::trunc((u - 0.1) / uf));
}

// ---- transformer power supply ------------------------------------------------------

std::optional<double> acFromDc(double upk, double ud, int diodes) {
    if (upk <= kTiny || ud <= kTiny) return std::nullopt;
    // The transformer peak must cover the DC peak plus the diode drops: 12 V with two 0.7 V diodes
    // needs 13.4 / 1.414 = 9.48 V AC.
    return (upk + diodes * ud) / std::numbers::sqrt2;
}

// The inverse of acFromDc. The factor 0.707107 is 1 / sqrt 2, so input whose peak does not exceed
// the diode drops is rejected.
std::optional<double> dcFromAc(double uac, double ud, int diodes) {
    // A diode voltage of 0 is accepted here although its edit turns red.
    if (uac <= kTiny || ud < 0 || uac <= diodes * ud * 0.707107) return std::nullopt;
    return std::numbers::sqrt2 * uac - diodes * ud;
}

bool supplyCanBeSimulated(const SupplyInputs& in) {
    // At least one load must be present: the switched-on resistor, a constant current or a
    // constant power. The remaining conditions keep the divisors of simulateRipple above zero.
    const bool resistor = in.rl > kTiny && in.rl < 1e8;
    const bool load = (in.resistiveLoad && resistor) || in.ic > kTiny || in.pc > kTiny;
    // The resistor's edit must hold a usable value also while it is switched off.
    return load && in.upk > kTiny && in.f >= 10 && resistor && in.ic >= 0 && in.c > kTiny && in.pc >= 0;
}

// Walks one mains period in steps of one degree, starting at the voltage peak. Each sample is the
// larger of the rectified voltage ur and the voltage uc left on the capacitor since degree m,
// where it had the voltage us.
RippleSimulation simulateRipple(const SupplyInputs& in) {
    RippleSimulation sim;
    constexpr double pi = std::numbers::pi;
    // State 0 follows ur and moves m and us along; 1 is the first discharge; 2 begins where ur
    // catches up again, which sets o; 3 is the discharge after that. Once state 0 is left, m no
    // longer moves.
    int state = 0, m = 0, o = 0;
    double us = in.upk;
    const double w = 2 * pi * in.f;
    for (int i = 0; i <= 360; ++i) {
        const double phi = i * pi / 180;
        const double dphi = phi - m * pi / 180;
        double ur;
        if (in.bridge)
            ur = std::fabs(std::cos(phi)) * in.upk;
        else
            ur = (i < 90 || i > 270) ? std::cos(phi) * in.upk : 0.0;
        const double ue = in.resistiveLoad ? us * std::exp(dphi / (-w * in.c * in.rl)) : us;
        // dphi / w is the time since degree m, 5 ms for 90 degrees at 50 Hz. A constant current
        // lowers the voltage by I * t / C: 1 A from 0.001 F over 5 ms costs 5 V.
        const double dI = (in.ic / in.c) * dphi / w;
        // A constant-power load draws more current as the voltage falls, so its drop needs a
        // voltage first. u1 is that estimate, and the floor of 0.0001 below keeps pc / u1 finite.
        double u1 = in.bridge ? std::max(ue - dI, ur)
                              : std::max(ue - dI - in.pc * dphi / (w * in.c * in.upk), ur);
        u1 = std::max(u1, 0.0001);
        const double dP = (in.pc / u1) / in.c * dphi / w;
        const double uc = std::max(ue - dI - dP, 0.0);
        double& sample = sim.wave[std::size_t(i)];
        if (ur >= uc || i == 0) {
            sample = ur;
            if (state == 0) {
                us = ur;
                m = i;
            } else if (state == 1) {
                o = i;
                us = ur;
                state = 2;
            }
        } else {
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
    // The + 1 includes the sample at the end of the period, since the end iterator is exclusive.
    sim.umin = *std::min_element(first, first + periodDegrees(in.bridge) + 1);
    return sim;
}

double rippleRms(const std::array<double, 361>& wave, bool bridge) {
    const int n = periodDegrees(bridge);
    double sum = 0;
    // Starts at 1 because sample 0 is the same phase as sample n and would count twice. The DC
    // part is included: a constant wave of 10 gives 10, not 0.
    for (int i = 1; i <= n; ++i) sum += wave[std::size_t(i)] * wave[std::size_t(i)];
    return std::sqrt(sum / n);
}

std::optional<double> diodeLoss(double upk, double ud, double rl, double ic, bool resistiveLoad) {
    if (!(ud > kTiny && rl > kTiny && ic >= 0 && upk > kTiny)) return std::nullopt;
    // The resistor current is taken at upk / sqrt 2. With 14.14 V, 10 ohm, 0.5 A extra and a 0.7 V
    // diode the loss is (1 + 0.5) * 0.7 = 1.05 W. rl must be positive even when the resistor is
    // switched off.
    const double resistorCurrent = resistiveLoad ? upk / (std::numbers::sqrt2 * rl) : 0.0;
    return (resistorCurrent + ic) * ud;
}

// ---- adjustable voltage regulator ----------------------------------------------------

const RegulatorFamilyRow& regulatorFamily(RegulatorFamily family) {
    // The numeric value of the family picks the row, so the rows must keep the order of the enum;
    // the clamp holds other values inside the table.
    static const RegulatorFamilyRow rows[] = {
        {1200, 1300, 1250, 0, 100, 50, true, 0},   {1200, 1300, 1250, 0, 100, 50, true, 0},
        {1211, 1339, 1275, 0, 100, 0, true, 0.5},  {1150, 1270, 1210, 0, 100, 0, true, 0.5},
        {1180, 1280, 1230, 0, 100, 0, false, 1.3}, {1200, 1300, 1250, 0, 100, 50, true, 0},
    };
    return rows[std::clamp(int(family), 0, int(kNoFamily))];
}

// Solves Uout = Uref * (1 + R2 / R1) + Iadj * R2 for the wanted quantity and passes the other two
// through. Example: 1.25 V, 240 and 720 ohm and 50 µA give 5 + 0.036 = 5.036 V.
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
        s.r2 = (in.uout / in.uref - 1) / (1 / in.r1 + in.iadj / in.uref);
        break;
    }
    s.ratio = s.r2 / s.r1;
    return s;
}

// Expects R2 / R1 and writes R1 : R2 with the smaller side as 1: 3 becomes 1 : 3 and 0.25 becomes
// 4 : 1, each with two decimals. The ratio must be above 0.
std::string ratioText(double ratio) {
    if (ratio >= 1) return "1 : " + localFixed(ratio, 2);
    return localFixed(1 / ratio, 2) + " : 1";
}

std::optional<RegulatorLoss> regulatorLoss(RegulatorFamily family, double uin, double uout, double uref, double iadj,
                                           double ratio, double iloadA) {
    if (!(uin > 2 && uout + 0.05 <= uin && ratio > kTiny && iloadA >= 0 && uout > uref)) return std::nullopt;
    RegulatorLoss loss;
    loss.dU = uin - uout;
    // The load current is in A and the result in mW: 7 V across the regulator at 0.5 A is about
    // 3500.
    loss.p = (iadj * uref + iloadA * loss.dU) * 1000;
    const bool linear = family == kLm317 || family == kLm337;
    loss.warning = linear ? loss.dU < 1 : loss.dU < 0.1;
    return loss;
}

// Too low an input is tested first, so Red wins over Yellow. For kLm317 at 5 V output, below 6 V
// is Red, 6 to 37 V is Fine and above that Yellow. kNoFamily gives Unchanged.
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

std::optional<double> minInputVoltage(RegulatorFamily family, double uout, double iload) {
    if (family == kNoFamily || !(uout > 1.2 && iload >= 0 && uout <= 37 && iload <= 3000)) return std::nullopt;
    // iload is in mA here, unlike the A of regulatorLoss. Loads below 20 mA are treated as 20 mA,
    // which keeps a load of 0 out of the logarithmic interpolation.
    if (family == kLm317 || family == kLm337) {
        // 1.8 V at 20 mA rising exponentially to 2.5 V at 1.5 A, 0.1 V more, up to whole 0.1 V.
        const double dropout = InterpolateLogarithmic(20, 1.8, 1500, 2.5, std::max(iload, 20.0)) + 0.1;
        return uout + RoundToInt(1, dropout * 10) / 10.0;
    }
    // The other families get a fixed margin from the table, whatever the load.
    return uout + regulatorFamily(family).minMargin;
}

}  // namespace circuits
