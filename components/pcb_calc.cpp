/*
 * Computes heating, sizing, resistance and spacing figures for printed circuit tracks and vias. A
 * solver takes the whole record, rearranges one current-temperature-area relation for the
 * requested quantity and ignores the old value of that quantity. For tracks, withSolved writes the
 * answer back into a copy, from which trackDetails derives the electrical figures and trackLabels
 * the display text. Vias follow the same path through solveVias, viaDetails and viaLabels, but the
 * caller stores the solved value. The functions share constants and no mutable state, so details
 * and labels are only as current as the record passed in.
 */
#include "components/pcb_calc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/arithmetic.h"
#include "core/number_text.h"

namespace pcb {
namespace {

constexpr double kTiny = kZeroTolerance;
constexpr double kUmPerMil = 25.4;
constexpr double kSqUmPerSqMil = 645.16;
// These two exponents undo the 0.44 and 0.725 written as literals in ipcAreaSqMil, ipcRise and
// solveTrack; changing one side alone would make solving for current and solving for size
// disagree.
constexpr double kInvIpcRise = 2.272727272727273;   // 1 / 0.44
constexpr double kInvIpcArea = 1.3793103448275863;  // 1 / 0.725
constexpr double kEnergyFactor = 199.3;             // x² = 199.3 ΔT
constexpr double kCopperAlpha = 3.93e-3;            // copper's temperature coefficient, 1/K

// The gate before divisions and powers: zero, negative and NaN values all fail it, so they end in
// the "not solvable" branches.
bool above(double x) { return x > kTiny; }
/// A power that counts as 0 for a base of 0 or below.
double powerOrZero(double base, double exponent) { return base > 0 ? PowerOf(base, exponent) : 0.0; }

// The inner layer factor is half the outer one, so at equal size and rise an inner track is given
// half the current.
double ipcFactor(const Track& t) { return t.innerLayer ? 0.024 : 0.048; }
double thicknessMil(const Track& t) { return t.thicknessUm / kUmPerMil; }
double widthMil(const Track& t) { return t.widthMm * 1000 / kUmPerMil; }

/// x = I √t / A of the energy-limited model, from the track's own size and current.
double energyLoad(const Track& t) {
    // Width in mm times thickness in µm is a thousandth of a mm², hence the factor 1000; x is then
    // in A·√s/mm². For 1 A over 1000 ms in a track of 1 mm by 35 µm, x = 1000 / 35 = 28.6. The
    // clamp keeps a negative time from reaching the root.
    return std::sqrt(std::max(t.timeMs, 0.0) / 1000) * 1000 * t.currentA / (t.widthMm * t.thicknessUm);
}
/// x of the given temperature difference.
double energyLoadOfRise(const Track& t) { return std::sqrt(std::fabs(t.maxC - t.ambientC) * kEnergyFactor); }

/// The square mils IPC-2221A needs for the current; 0 without a rise.
double ipcAreaSqMil(const Track& t) {
    const double rise = t.maxC - t.ambientC;
    // Solves I = k · ΔT^0.44 · A^0.725 for A. An outer track with 1 A and a 10 K rise has f =
    // 0.132 and needs about 16.3 square mils.
    const double f = rise > 0 ? ipcFactor(t) * PowerOf(rise, 0.44) : 0.0;
    return above(f) && above(t.currentA) ? PowerOf(t.currentA / f, kInvIpcArea) : 0.0;
}

/// The IPC-2221A rise for the track's current and size, K; nullopt when not solvable.
std::optional<double> ipcRise(const Track& t) {
    // Size and current are divisors or power bases in the inverted formula, so each must be
    // positive before the rise is computed.
    if (!above(thicknessMil(t)) || !above(widthMil(t)) || !above(t.currentA)) return std::nullopt;
    const double area = thicknessMil(t) * widthMil(t);
    return PowerOf(t.currentA / (ipcFactor(t) * PowerOf(area, 0.725)), kInvIpcRise);
}

// Finds the rise first, then subtracts it from the maximum or adds it to the ambient temperature,
// so the two directions share one formula per model.
std::optional<double> solveTemperature(const Track& t, bool ambient) {
    std::optional<double> rise;
    if (!t.energyModel) {
        rise = ipcRise(t);
    } else {
        const bool sized = above(t.widthMm) && above(t.thicknessUm);
        // Solving for the maximum accepts a time of 0: x and the rise are then 0, and the result
        // equals the ambient temperature.
        const bool ok = ambient ? sized && above(t.timeMs) : sized && above(t.currentA) && t.timeMs >= 0;
        if (ok) {
            const double x = energyLoad(t);
            // Inverse of energyLoadOfRise, with the same factor: x = 28.6 gives 816 / 199.3, a
            // rise of about 4.1 K.
            rise = x * x / kEnergyFactor;
        }
    }
    if (!rise) return std::nullopt;
    return ambient ? t.maxC - *rise : t.ambientC + *rise;
}

}  // namespace

// Only the two temperatures can come back as nullopt, because 0 °C is a real answer. For the other
// quantities 0 means not solvable, and withSolved relies on their always holding a value.
std::optional<double> solveTrack(const Track& t, TrackSolve what) {
    switch (what) {
        case TrackSolve::Ambient: return solveTemperature(t, true);
        case TrackSolve::MaxTemp: return solveTemperature(t, false);
        case TrackSolve::Thickness:
            if (!t.energyModel) {
                const double area = ipcAreaSqMil(t);
                // Area over width gives the thickness in mils, and 25.4 turns that into µm.
                return above(area) && above(widthMil(t)) ? area * kUmPerMil / widthMil(t) : 0.0;
            } else {
                const double x = energyLoadOfRise(t);
                const bool ok = above(t.currentA) && above(t.widthMm) && above(t.timeMs) && above(x);
                return ok ? std::sqrt(t.timeMs / 1000) * t.currentA / t.widthMm * 1000 / x : 0.0;
            }
        case TrackSolve::Width:
            if (!t.energyModel) {
                const double area = ipcAreaSqMil(t);
                // Here 0.0254 turns mils into mm. The 16.3 square mils of 1 A at 10 K on 35 µm
                // copper (1.378 mil) give 11.8 mil, or about 0.30 mm.
                return above(thicknessMil(t)) && above(area) ? area * 0.0254 / thicknessMil(t) : 0.0;
            } else {
                const double x = energyLoadOfRise(t);
                const bool ok = above(x) && above(t.currentA) && above(t.thicknessUm) && above(t.timeMs);
                return ok ? std::sqrt(t.timeMs / 1000) * (t.currentA * 1000 / x) / t.thicknessUm : 0.0;
            }
        case TrackSolve::Current:
            if (!t.energyModel) {
                if (!above(thicknessMil(t)) || !above(widthMil(t))) return 0.0;
                return ipcFactor(t) * powerOrZero(std::fabs(t.maxC - t.ambientC), 0.44) *
                       PowerOf(thicknessMil(t) * widthMil(t), 0.725);
            } else {
                const double x = energyLoadOfRise(t);
                const bool ok = above(t.timeMs) && above(x) && above(t.widthMm) && above(t.thicknessUm);
                return ok ? t.widthMm / 1000 * x / std::sqrt(t.timeMs / 1000) * t.thicknessUm : 0.0;
            }
        case TrackSolve::Time:
            // Time plays no part in the IPC formula, so the entered value is handed back unchanged
            // and withSolved leaves the record as it was.
            if (!t.energyModel) return t.timeMs;
            {
                const double x = energyLoadOfRise(t);
                const bool ok = above(t.widthMm) && above(t.thicknessUm) && above(t.currentA) && above(x);
                if (!ok) return 0.0;
                // This is the square root of the time in seconds; squaring it and multiplying by
                // 1000 gives milliseconds.
                const double root = t.thicknessUm * t.widthMm * x / (t.currentA * 1000);
                return root * root * 1000;
            }
    }
    return 0.0;
}

// Works on its own copy of the track and replaces just the solved field. A temperature that could
// not be solved becomes -1 K expressed in °C, an impossible value that fahrenheit later shows as a
// question mark.
Track withSolved(Track t, TrackSolve what) {
    const std::optional<double> value = solveTrack(t, what);
    const double failedC = -1 - kKelvinOffset;  // -1 K
    switch (what) {
        case TrackSolve::Ambient: t.ambientC = value.value_or(failedC); break;
        case TrackSolve::MaxTemp: t.maxC = value.value_or(failedC); break;
        // Dereferencing without a check holds for these four cases only because solveTrack returns
        // a plain number for them; a new nullopt path there would need handling here.
        case TrackSolve::Thickness: t.thicknessUm = *value; break;
        case TrackSolve::Width: t.widthMm = *value; break;
        case TrackSolve::Current: t.currentA = *value; break;
        case TrackSolve::Time: t.timeMs = *value; break;
    }
    return t;
}

TrackDetails trackDetails(const Track& t) {
    TrackDetails d;
    d.areaMm2 = t.widthMm * t.thicknessUm / 1000;
    d.areaSqMil = t.thicknessUm * t.widthMm * 1000 / kSqUmPerSqMil;
    // Relative change of resistance against 298 K, taken at the maximum temperature, so the
    // resistance, power and drop below describe the hot track.
    const double alpha = (t.maxC + kKelvinOffset - 298) * kCopperAlpha;
    // With length in mm and area in mm² the factor 0.0175 yields mOhm: 100 mm of 1 mm by 35 µm
    // copper has 0.035 mm² and thus 50 mOhm at 298 K. A vanishing area gives 0 instead of a
    // division by zero.
    d.resistanceMOhm = d.areaMm2 > kTiny ? t.lengthMm * 0.0175 / d.areaMm2 * (1 + alpha) : 0.0;
    d.powerW = t.currentA * t.currentA * d.resistanceMOhm / 1000;
    d.dropMV = d.resistanceMOhm * t.currentA;
    d.densityAPerMm2 = d.areaMm2 > kTiny ? t.currentA / d.areaMm2 : 0.0;
    // 304.8 mm is one foot, so the squared term is a square foot in mm². A 35 µm layer comes to
    // about 1.02 oz.
    d.copperOzPerSqFt = t.thicknessUm * 304.8 * 304.8 * 3.1499118165784834e-07;
    d.riseK = t.maxC - t.ambientC;
    return d;
}

namespace {
std::string fahrenheit(double celsius) {
    // Below 100 K no Fahrenheit value is shown, which also catches the -1 K that withSolved stores
    // after a failed solve.
    return celsius + kKelvinOffset >= 100 ? "°C = " + formatFixed(1.8 * celsius + 32, 0) + "°F" : "°C = ?°F";
}
}  // namespace

// Most texts continue after an input field, so they begin with its unit and append the converted
// value, or a question mark when the input is not positive.
TrackLabels trackLabels(const Track& t) {
    const TrackDetails d = trackDetails(t);
    TrackLabels l;
    l.ambient = fahrenheit(t.ambientC);
    l.maximum = fahrenheit(t.maxC);
    l.thickness = above(t.thicknessUm) ? "µm = " + localFixed(thicknessMil(t), 2) + " mil" : "µm =?mil";
    l.width = above(t.widthMm) ? "mm = " + localFixed(widthMil(t), 2) + " mil" : "mm =?mil";
    l.length = above(t.lengthMm) ? "mm = " + formatFixed(t.lengthMm * 1000 / kUmPerMil, 0) + " mil" : "mm =?mil";
    l.current = above(t.currentA) && t.currentA < 1 ? "A = " + localFixed(t.currentA * 1000, 1) + " mA" : "A";
    l.area = "A = " + localFixed(d.areaMm2, 3) + " mm² = " + localFixed(d.areaSqMil, 1) + " mil²";
    l.resistance = "R = " + localFixed(d.resistanceMOhm, 3) + " mOhm @ " + formatFixed(t.maxC, 0) + " °C";
    // The switch to watts happens above 1 W, so exactly 1 W still reads as 1000 mW; powerText does
    // the same for vias.
    l.power = d.powerW > 1 ? "P = " + localFixed(d.powerW, 2) + " W" : "P = " + localFixed(d.powerW * 1000, 2) + " mW";
    l.drop = "dU = " + localFixed(d.dropMV, 2) + " mV";
    l.density = "I/A = " + localFixed(d.densityAPerMm2, 2) + " A/mm²";
    l.copper = "Cu: " + localFixed(d.copperOzPerSqFt, 2) + " oz / sq. ft.";
    l.rise = above(d.riseK) ? "dT = " + formatFixed(d.riseK, 0) + " K" : "dT = ?";
    return l;
}

const TrackRanges& trackRanges(bool energyModel) { return energyModel ? kEnergyRanges : kIpcRanges; }

TrackValidity trackValidity(const Track& t) {
    const TrackRanges& r = trackRanges(t.energyModel);
    TrackValidity v;
    v.temperatures = kTrackKelvin.contains(t.ambientC + kKelvinOffset) && kTrackKelvin.contains(t.maxC + kKelvinOffset) &&
                     r.rise.contains(t.maxC - t.ambientC);
    v.current = r.current.contains(t.currentA);
    v.length = r.length.contains(t.lengthMm);
    v.thickness = r.thickness.contains(t.thicknessUm);
    v.width = r.width.contains(t.widthMm);
    // A range set without a time range accepts every time value.
    v.time = !r.time || r.time->contains(t.timeMs);
    return v;
}

// Coefficients of I = k · ΔT^b · A^c with A in square mils; viaAreaForCurrent and the current
// solver must use the same set for their results to match.
ViaFit viaCurveFit(bool buried) {
    return buried ? ViaFit{0.015, 0.5453, 0.7349} : ViaFit{0.0647, 0.4281, 0.6732};
}

// The cap is applied before rounding so that a huge typed number still fits into an int. There is
// no lower limit here.
int roundViaCount(double typed) { return RoundToInt(1, std::min(typed, 1'000'000.0)); }

namespace {

/// The total copper cross-section the current needs, µm²; -1 when it cannot be found.
/// `absoluteRise` takes |ΔT| (the count solver); otherwise only a rise counts.
double viaAreaForCurrent(const Vias& v, bool absoluteRise) {
    const ViaFit fit = viaCurveFit(v.buried);
    const double rise = v.maxC - v.ambientC;
    const double base = absoluteRise ? std::fabs(rise) : rise;
    const double f = base > 0 ? fit.k * PowerOf(base, fit.b) : 0.0;
    // The -1 is no area but a failure mark; callers recognise it because it does not pass above().
    if (!above(f) || !above(v.currentA)) return -1;
    return PowerOf(v.currentA / f, 1 / fit.c) * kSqUmPerSqMil;
}

}  // namespace

// The vias share the current equally, each contributing a copper ring of area π · t · (d - t) for
// drill d and plating t. Every case rearranges that ring formula; nullopt means the inputs allow
// no solution.
std::optional<double> solveVias(const Vias& v, ViaSolve what) {
    constexpr double pi = std::numbers::pi;
    const double t = v.platingUm, d = v.drillUm, n = v.count;
    switch (what) {
        case ViaSolve::Drill: {
            const double area = viaAreaForCurrent(v, false);
            if (!above(n) || !above(area) || !above(t)) return std::nullopt;
            const double a = area / n;
            // The ring formula solved for d. With t = 25 µm and a / π = 6875 µm², d = (625 + 6875)
            // / 25 = 300 µm.
            return (pi * t * t + a) / (pi * t);
        }
        case ViaSolve::Plating: {
            const double area = viaAreaForCurrent(v, false);
            if (!above(n) || !above(area)) return std::nullopt;
            const double a = area / n;
            // Diameter of a hole filled completely with the needed copper. A drill no larger than
            // this cannot hold the area, and a smaller one would make the root below negative.
            const double solid = 2 * std::sqrt(a / pi);
            if (!(d > solid)) return std::nullopt;
            // The smaller root of t² - d·t + a/π = 0, since plating cannot exceed the hole's
            // radius. For d = 300 µm and a / π = 6875 µm² it is 150 - √15625 = 25 µm.
            return d / 2 - std::sqrt(d * d / 4 - a / pi);
        }
        case ViaSolve::Count: {
            const double area = viaAreaForCurrent(v, true);
            if (!above(area) || !(2 * t < d) || !above(t)) return std::nullopt;
            // The result is a fractional count; rounding is left to the caller.
            return area / (pi * t * (d - t));
        }
        case ViaSolve::Current: {
            if (!above(d) || !above(t) || !above(n) || !(t < d)) return std::nullopt;
            const ViaFit fit = viaCurveFit(v.buried);
            const double area = n * pi * t * (d - t);
            return fit.k * powerOrZero(std::fabs(v.maxC - v.ambientC), fit.b) *
                   PowerOf(area / kSqUmPerSqMil, fit.c);
        }
    }
    return std::nullopt;
}

ViaDetails viaDetails(const Vias& v) {
    ViaDetails r;
    const double t = v.platingUm, d = v.drillUm;
    r.oneAreaUm2 = std::numbers::pi * t * (d - t);
    r.totalAreaUm2 = v.count * r.oneAreaUm2;
    r.restDiameterUm = d - 2 * t;
    r.aspectRatio = above(d) ? v.boardMm * 1000 / d : 0.0;
    // Gates the resistance, power and drop below, and in viaLabels nearly all the texts. The
    // remaining hole diameter is not part of it, so viaLabels tests that separately.
    r.complete = above(v.boardMm) && above(d) && above(t) && above(v.count) && above(r.oneAreaUm2) &&
                 above(r.totalAreaUm2) && above(v.currentA);
    r.densityAPerMm2 = above(r.totalAreaUm2) ? v.currentA * 1e6 / r.totalAreaUm2 : 0.0;
    if (r.complete) {
        const double alpha = (v.maxC + kKelvinOffset - 298) * kCopperAlpha;
        // The area is in µm², so 1e6 brings it to mm² and the result to mOhm. A 1.6 mm board with
        // one 300 µm hole plated 25 µm thick has 21598 µm² and about 1.3 mOhm at 298 K.
        r.resistanceMOhm = v.boardMm * 0.0175 * 1e6 / r.totalAreaUm2 * (1 + alpha);
        r.powerW = v.currentA * v.currentA * r.resistanceMOhm / 1000;
        r.dropMV = r.resistanceMOhm * v.currentA;
    }
    return r;
}

namespace {

std::string areaText(double um2) {
    return formatFixed(um2, 0) + " µm² = " + localFixed(um2 / 1e6, 3) + " mm² = " + localFixed(um2 / kSqUmPerSqMil, 1) +
           " mil²";
}

std::string powerText(double w) {
    return w > 1 ? "P= " + localFixed(w, 2) + " W" : "P= " + localFixed(w * 1000, 2) + " mW";
}

}  // namespace

// Starts from the texts in `kept`: with incomplete input the listed ones become "?", while plating
// and count keep their earlier text.
ViaLabels viaLabels(const Vias& v, bool english, const ViaLabels& kept) {
    const ViaDetails d = viaDetails(v);
    ViaLabels l = kept;
    if (!d.complete) {
        for (std::string* s : {&l.drill, &l.totalArea, &l.oneArea, &l.ratio, &l.board, &l.resistance, &l.drop, &l.rest})
            *s = "?";
        return l;
    }
    l.board = "mm =" + formatFixed(v.boardMm * 1000, 0) + " µm= " + localFixed(v.boardMm * 1000 / kUmPerMil, 1) + " mil";
    l.drill = "µm =" + localFixed(v.drillUm / 1000, 2) + " mm= " + localFixed(v.drillUm / kUmPerMil, 1) + " mil";
    l.ratio = std::string(english ? "aspect ratio of thickness to drill diameter: " : "Verhältnis LP-Dicke zu Bohrdurchmesser: ") +
              localFixed(d.aspectRatio, 1) + " : 1";
    l.rest = std::string(english ? "rest diameter " : "Rest-Durchmesser ") +
             (above(d.restDiameterUm) ? formatFixed(d.restDiameterUm, 0) + " µm = " + localFixed(d.restDiameterUm / 1000, 3) +
                                            " mm = " + localFixed(d.restDiameterUm / kUmPerMil, 1) + " mil"
                                      : std::string(" ? "));
    l.plating = " µm = " + localFixed(v.platingUm / kUmPerMil, 2) + " mil";
    l.count = "= " + std::to_string(RoundToInt(1, v.count - 0.001));
    l.totalArea = areaText(d.totalAreaUm2);
    l.oneArea = areaText(d.oneAreaUm2);
    std::string maxC = formatFixed(v.maxC, 0);
    // Pads a one-digit temperature with a leading blank to two characters.
    if (maxC.size() < 2) maxC.insert(0, 2 - maxC.size(), ' ');
    l.resistance = "R= " + localFixed(d.resistanceMOhm, 3) + " mOhm @ " + maxC + " °C, " + powerText(d.powerW);
    l.drop = "dU = " + localFixed(d.dropMV, 2) + " mV, I/A = " + localFixed(d.densityAPerMm2, 2) + " A/mm²";
    return l;
}

// `fromVoltage` decides which of the two numbers is the input; the other one is ignored and
// replaced in the result. For 230 V on an outer layer the table gives 15 mil, which is 381 µm.
Spacing trackSpacing(double volts, double um, bool fromVoltage, bool inner) {
    Spacing s;
    if (fromVoltage) {
        s.volts = volts;
        s.mil = spacingMilForVoltage(volts, inner);
        s.um = s.mil * kUmPerMil;
    } else {
        s.um = um;
        s.mil = above(um) ? um / kUmPerMil : 0.0;
        s.volts = voltageForSpacingMil(s.mil, inner);
    }
    s.mm = localFixed(above(s.um) ? s.um / 1000 : 0.0, 2) + " mm";
    s.inch = localFixed(above(s.um) ? s.mil / 1000 : 0.0, 3) + " inch";
    return s;
}

double spacingMilForVoltage(double volts, bool inner) {
    if (!above(volts)) return 0;
    if (volts <= 100) return inner ? 4 : 5;
    if (volts <= 300) return inner ? 8 : 15;
    if (volts <= 500) return inner ? 10 : 30;
    // Above 500 V the spacing grows linearly and joins the last step without a jump: 600 V needs
    // 42 mil outside and 20 mil inside.
    return inner ? 10 + 0.1 * (volts - 500) : 30 + 0.12 * (volts - 500);
}

double bareSpacingMm(double volts) {
    if (!above(volts)) return 0;
    if (volts <= 30) return 0.1;
    if (volts <= 150) return 0.6;
    if (volts <= 300) return 1.25;
    if (volts <= 500) return 2.5;
    // Continues from the 2.5 mm step without a jump; 600 V gives 3 mm.
    return 2.5 + 0.005 * (volts - 500);
}

double voltageForSpacingMil(double mil, bool inner) {
    const double first = inner ? 4 : 5, second = inner ? 8 : 15, third = inner ? 10 : 30;
    if (mil < 1) return 0;
    if (mil <= first) return 100;
    if (mil <= second) return 300;
    if (mil <= third) return 500;
    // Inverts the linear part of spacingMilForVoltage, so the slopes are 1 / 0.1 and 1 / 0.12 and
    // must change with it: 42 mil on an outer layer gives 600 V again.
    return inner ? 500 + (mil - 10) * 10 : 500 + (mil - 30) * 8.333333333333334;
}

}  // namespace pcb
