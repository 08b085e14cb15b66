/*
 * Solves the steady thermal chain (temperature rise = resistance times power) and the energy
 * balance of a heated body for whichever quantity is wanted. The three solvers take a struct with
 * all quantities and an enum naming the unknown, test only the other fields, and return nullopt
 * when one of those is unusable. The functions keep no state, so they can be called in any order.
 * The mass and volume helpers convert to kg and m³, the mass being in the unit that the heating
 * solver expects.
 */
#include "components/cooling_calc.h"

#include "core/arithmetic.h"
#include "core/number_text.h"

namespace thermal {
namespace {

// Guards the divisors as well as the plausibility of inputs; a NaN compares false and is refused
// like a zero.
bool above(double x) { return x > kZeroTolerance; }
// The limit itself is excluded. The default junction temperatures of -60 and -100 lie below it and
// so count as missing.
constexpr double kLowestTemperature = -40;  ///< °C, below which no part is specified

}  // namespace

std::optional<double> solveSmd(const Smd& s, JunctionSolve what) {
    const bool junctionOk = s.junctionC > kLowestTemperature;
    const bool ambientOk = s.ambientC > kLowestTemperature;
    switch (what) {
        case JunctionSolve::Ambient:
            if (!junctionOk || !above(s.powerMW) || !above(s.rthJa)) return std::nullopt;
            return s.junctionC - s.rthJa * s.powerMW / 1000;
        case JunctionSolve::Power:
            // The strict comparison keeps the resulting power positive. With 85 °C ambient, 125 °C
            // junction and 60 K/W, 40 * 1000 / 60 gives about 667 mW.
            if (!junctionOk || !ambientOk || !(s.junctionC > s.ambientC) || !above(s.rthJa)) return std::nullopt;
            return (s.junctionC - s.ambientC) * 1000 / s.rthJa;
        case JunctionSolve::Rth:
            if (!junctionOk || !ambientOk || !(s.junctionC > s.ambientC) || !above(s.powerMW)) return std::nullopt;
            return (s.junctionC - s.ambientC) * 1000 / s.powerMW;
        case JunctionSolve::Junction:
            if (!ambientOk || !above(s.powerMW) || !above(s.rthJa)) return std::nullopt;
            return s.ambientC + s.rthJa * s.powerMW / 1000;
    }
    return std::nullopt;
}

double smdRise(const Smd& s) { return s.rthJa * s.powerMW / 1000; }

Tint rangeTint(double value, const frame::RangeRule& rule) {
    // Validity is tested first, so red wins over yellow. Under the ambient rule 250 °C is red and
    // 150 °C yellow; a rule without a usual range never gives yellow.
    if (!rule.valid.contains(value)) return Tint::Red;
    return rule.usual && !rule.usual->contains(value) ? Tint::Yellow : Tint::Window;
}

double thdChain(const Thd& t) { return t.rthJc + t.rthCh + t.rthHa; }
double thdCaseRise(const Thd& t) { return t.rthJc * t.powerMW / 1000; }

std::optional<double> solveThd(const Thd& t, JunctionSolve what) {
    const bool ambientOk = t.ambientC > kLowestTemperature;
    // Together with ambientOk this also puts the junction above the lower limit, so that needs no
    // test of its own.
    const bool rises = t.junctionC > t.ambientC;
    if (t.heatSink) {
        // The parts are tested one by one because a sum could hide a missing or negative one. The
        // heat sink's own resistance is kept apart, since it is the unknown in the Rth case.
        const bool caseChain = above(t.rthCh) && above(t.rthJc);
        const bool chain = caseChain && above(t.rthHa);
        const double r = thdChain(t);
        switch (what) {
            case JunctionSolve::Ambient:
                if (!above(t.powerMW) || !above(t.junctionC) || !chain) return std::nullopt;
                return t.junctionC - r * t.powerMW / 1000;
            case JunctionSolve::Power:
                if (!ambientOk || !rises || !chain) return std::nullopt;
                return (t.junctionC - t.ambientC) * 1000 / r;
            case JunctionSolve::Rth:
                if (!ambientOk || !above(t.powerMW) || !rises || !caseChain) return std::nullopt;
                // The total allowed resistance less the two fixed parts: 40 K at 500 mW allows 80
                // K/W, and 5 and 1 taken off leave 74 K/W for the heat sink.
                return (t.junctionC - t.ambientC) * 1000 / t.powerMW - t.rthJc - t.rthCh;
            case JunctionSolve::Junction:
                if (!ambientOk || !above(t.powerMW) || !chain) return std::nullopt;
                return t.ambientC + r * t.powerMW / 1000;
        }
        return std::nullopt;
    }
    // Without a heat sink the single junction-to-ambient resistance replaces the chain, and the
    // three partial resistances play no role.
    switch (what) {
        case JunctionSolve::Ambient:
            if (!above(t.powerMW) || !(t.junctionC > 0) || !above(t.rthJa)) return std::nullopt;
            return t.junctionC - t.rthJa * t.powerMW / 1000;
        case JunctionSolve::Power:
            if (!ambientOk || !rises || !above(t.rthJa)) return std::nullopt;
            return (t.junctionC - t.ambientC) * 1000 / t.rthJa;
        case JunctionSolve::Rth:
            if (!ambientOk || !above(t.powerMW) || !rises) return std::nullopt;
            return (t.junctionC - t.ambientC) * 1000 / t.powerMW;
        case JunctionSolve::Junction:
            if (!ambientOk || !above(t.powerMW) || !above(t.rthJa)) return std::nullopt;
            return t.ambientC + t.rthJa * t.powerMW / 1000;
    }
    return std::nullopt;
}

std::optional<double> massOfVolume(double volume, bool litres, double density) {
    const double cubicMetres = volume / (litres ? 1000 : 1e6);
    // The tolerance applies to the converted cubic metres, not to the figure passed in.
    if (!above(cubicMetres) || !above(density)) return std::nullopt;
    return cubicMetres * density;
}

std::optional<double> volumeOfMass(double mass, bool grams, double density) {
    const double kg = grams ? mass / 1000 : mass;
    if (!above(kg) || !above(density)) return std::nullopt;
    return kg / density;
}

std::string energyLine(double joules, bool english) {
    // One Wh is 3600 J. Only the German line swaps the decimal point for a comma.
    if (english) return "Energy Q= " + FormatSiPrefix(3, 2, joules) + "J = " + FormatSiPrefix(3, 2, joules / 3600) + "Wh";
    return "Energie Q= " + PointToComma(FormatSiPrefix(3, 2, joules)) + "J = " +
           PointToComma(FormatSiPrefix(3, 2, joules / 3600)) + "Wh";
}

bool startTemperatureValid(double startC) { return kStartRule.contains(startC); }
bool endTemperatureValid(double startC, double endC) { return startC < endC && kEndRule.contains(endC); }

std::optional<double> solveHeating(const Heating& h, HeatingSolve what) {
    // Joules per kelvin: 1 kg at 897 J/(kg K) from 20 to 60 °C takes 35880 J, which 10 W at
    // efficiency 1 delivers in 3588 s. Efficiency is not tested here and must be above zero, as it
    // is a divisor.
    const double heatPerK = h.massKg * h.specificHeat;
    const bool body = above(h.massKg) && above(h.specificHeat);
    const bool start = startTemperatureValid(h.startC);
    const bool range = start && endTemperatureValid(h.startC, h.endC);
    switch (what) {
        case HeatingSolve::Time:
            if (!body || !above(h.powerW) || !range) return std::nullopt;
            return heatPerK * (h.endC - h.startC) / (h.powerW * h.efficiency);
        case HeatingSolve::Power:
            if (!body || !above(h.timeS) || !range) return std::nullopt;
            return heatPerK * (h.endC - h.startC) / (h.timeS * h.efficiency);
        case HeatingSolve::EndTemperature:
            // Only the start temperature is checked, because endC is the unknown here.
            if (!body || !above(h.timeS) || !above(h.powerW) || !start) return std::nullopt;
            return h.startC + h.powerW * h.timeS * h.efficiency / heatPerK;
    }
    return std::nullopt;
}

}  // namespace thermal
