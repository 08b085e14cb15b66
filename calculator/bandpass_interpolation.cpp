/*
 * Turns the text fields of two calculator tabs into numbers and display strings, keeping no state
 * between calls. For the band-pass, a variant number selects a table row naming the two given
 * quantities; `SolveQ` parses that pair, scales it to Hz, lets the variant's case derive the band
 * and then fills in Q and d. The interpolations read their points through one parser, reject equal
 * abscissas before dividing by their difference, and format the result in one place. The means are
 * independent of both.
 */
#include "calculator/bandpass_interpolation.h"

#include <cmath>

#include "calculator/unit_conversion.h"
#include "core/arithmetic.h"
#include "core/number_text.h"

namespace calc {

// ---- band-pass ---------------------------------------------------------------------

namespace {

struct QVariant {
    int a, b;
    const char* given;
    const char* wanted;
};
// Row i describes variant i + 1, and the cases in `SolveQ` count in the same order, so a row can't
// move without its case. The trailing blanks in `given` are printed.
constexpr QVariant kQVariants[14] = {
    {kF1, kF2, "f1, f2 ", "fm, B, Q, d"}, {kF1, kFm, "f1, fm ", "f2, B, Q, d"},
    {kFm, kF2, "fm, f2 ", "f1, B, Q, d"}, {kF1, kB, "f1, B ", "fm, f2, Q, d"},
    {kF2, kB, "f2, B ", "f1, fm, Q, d"},  {kFm, kQ, "fm, Q ", "f1, f2, B, d"},
    {kFm, kD, "fm, d ", "f1, f2, B, Q"},  {kFm, kB, "fm, B ", "f1, f2, Q, d"},
    {kF1, kQ, "f1, Q ", "fm, f2, B, d"},  {kF2, kQ, "f2, Q ", "f1, fm, B, d"},
    {kF1, kD, "f1, d ", "fm, f2, B, Q"},  {kF2, kD, "f2, d ", "f1, fm, B, Q"},
    {kB, kQ, "B, Q ", "f1, fm, f2, d"},   {kB, kD, "B, d ", "f1, fm, f2, Q"},
};
// Row 13, variant 14, catches every number outside 1 to 13: both 0 and 99 land there.
int variantIndex(int variant) { return variant >= 1 && variant <= 13 ? variant - 1 : 13; }

}  // namespace

std::array<int, 2> QGiven(int variant) {
    const QVariant& v = kQVariants[variantIndex(variant)];
    return {v.a, v.b};
}

// The number printed comes from the row found, so variant 0 reads as "variant 14".
std::string QVariantLine(int variant, bool english) {
    const int i = variantIndex(variant);
    const QVariant& v = kQVariants[i];
    const std::string n = std::to_string(i + 1);
    if (english) return "variant " + n + ": given: " + v.given + "; wanted: " + v.wanted;
    return "Variante " + n + ": geg: " + v.given + "; ges: " + v.wanted;
}

// With r = f2 / fm, r - 1 / r = 1 / Q, hence ln r = arsinh(1 / (2Q)), and the band spans r² in
// frequency. Q = 1.41421356 gives arsinh(0.35355) = 0.34657, which is one octave.
double OctavesOfQ(double q) { return 2 / std::log(2.0) * std::asinh(1 / (2 * q)); }

std::optional<QSolution> SolveQ(int variant, const std::array<std::string, kQuantities>& texts,
                                const std::array<double, 4>& factors) {
    const QVariant& var = kQVariants[variantIndex(variant)];
    std::array<double, kQuantities> v{};
    // The enum puts the four frequencies first, so g < 4 selects those with a unit factor; Q and d
    // are taken as they are.
    for (int g : {var.a, var.b}) {
        if (!IsNumberText(texts[g])) return std::nullopt;
        v[g] = ParseNumber(texts[g]) * (g < 4 ? factors[g] : 1);
    }
    // References into `v`: whatever the lambdas and cases assign lands directly in the returned
    // array.
    double& f1 = v[kF1];
    double& fm = v[kFm];
    double& f2 = v[kF2];
    double& B = v[kB];
    double& Q = v[kQ];
    double& d = v[kD];
    // The larger root a + sqrt(D) of the band's quadratic; none when D is not above zero.
    const auto root = [](double a, double D) -> std::optional<double> {
        if (D <= kZero) return std::nullopt;
        return a + std::sqrt(D);
    };
    // f1 and f2 from fm and B (variants 6 to 8).
    const auto edgesFromCentre = [&]() {
        // f1 · (f1 + B) = fm² solved for f1. fm = 1000 and B = 1500 give -750 + 1250 = 500, so f2
        // = 2000. B must be set before the call.
        const auto r = root(-B / 2, B * B / 4 + fm * fm);
        if (!r || *r <= kZero) return false;
        f1 = *r;
        f2 = f1 + B;
        return true;
    };
    // fm, B and f2 from f1 and Q (variants 9 and 11).
    const auto fromLowerEdge = [&]() {
        // fm² = f1 · (f1 + fm / Q) solved for fm, which has to lie above f1. f1 = 500 and Q = 2/3
        // give 375 + 625 = 1000, then B = 1500 and f2 = 2000.
        const auto r = root(f1 / (2 * Q), f1 * f1 / (4 * Q * Q) + f1 * f1);
        if (!r || *r <= f1) return false;
        fm = *r;
        B = fm / Q;
        f2 = f1 + B;
        return true;
    };
    // fm, B and f1 from f2 and Q (variants 10 and 12).
    const auto fromUpperEdge = [&]() {
        // The mirror case, fm² = f2 · (f2 - fm / Q): f2 = 2000 and Q = 2/3 give -1500 + 2500 =
        // 1000.
        const auto r = root(-f2 / (2 * Q), f2 * f2 / (4 * Q * Q) + f2 * f2);
        if (!r || *r <= 0) return false;
        fm = *r;
        B = fm / Q;
        f1 = f2 - B;
        return true;
    };
    // fm, f2 and f1 from B and Q (variants 13 and 14).
    const auto fromBandwidth = [&]() {
        fm = Q * B;
        // f2 · (f2 - B) = fm² solved for f2, so fm has to be computed first.
        const auto r = root(B / 2, B * B / 4 + fm * fm);
        if (!r || fm <= 0) return false;
        f2 = *r;
        f1 = f2 - B;
        return true;
    };
    bool ok = false;
    // Each case tests its given pair before calculating, and a failed test leaves `ok` false. The
    // comma chains run left to right, so later terms may use values just set, as B uses f2 in case
    // 2.
    switch (variantIndex(variant) + 1) {
    case 1:
        if ((ok = f1 > kZero && f1 + kZero < f2)) fm = std::sqrt(f1 * f2), B = f2 - f1;
        break;
    case 2:
        if ((ok = f1 > kZero && f1 + kZero < fm)) f2 = fm * fm / f1, B = f2 - f1;
        break;
    case 3:
        if ((ok = fm > 1 && fm + kZero < f2)) f1 = fm * fm / f2, B = f2 - f1;
        break;
    case 4:
        if ((ok = f1 > kZero && B > kZero)) f2 = f1 + B, fm = std::sqrt(f1 * f2);
        break;
    case 5:
        // B must stay below f2, otherwise f1 = f2 - B would not be positive.
        if ((ok = B > kZero && B + kZero < f2)) f1 = f2 - B, fm = std::sqrt(f1 * f2);
        break;
    case 6:
        if (Q > kZero && fm > 1) B = fm / Q, ok = edgesFromCentre();
        break;
    case 7:
        // The test on 1 / d refuses a d so large that Q would vanish, since B = fm / Q divides by
        // it.
        if (d > kZero && fm > 1 && 1 / d > kZero) Q = 1 / d, B = fm / Q, ok = edgesFromCentre();
        break;
    case 8:
        if (B > 1 && fm > 1) Q = fm / B, ok = edgesFromCentre();
        break;
    case 9:
        ok = Q > kZero && f1 > kZero && fromLowerEdge();
        break;
    case 10:
        ok = Q > kZero && f2 >= 1 && fromUpperEdge();
        break;
    case 11:
        if (d > kZero && f1 > kZero && 1 / d > kZero) Q = 1 / d, ok = fromLowerEdge();
        break;
    case 12:
        if (d > kZero && f2 >= 1) Q = 1 / d, ok = fromUpperEdge();
        break;
    case 13:
        ok = Q > kZero && B >= 1 && fromBandwidth();
        break;
    default:
        if (d > kZero && B >= 1) Q = 1 / d, ok = fromBandwidth();
        break;
    }
    if (!ok) return std::nullopt;
    // Q and d follow from the band where they were not given.
    if (var.a != kQ && var.b != kQ && var.a != kD && var.b != kD && variantIndex(variant) + 1 != 8) Q = fm / B;
    // Runs after Q is final; a given d is kept as entered.
    if (var.a != kD && var.b != kD) d = 1 / Q;
    return QSolution{v};
}

// ---- interpolation -----------------------------------------------------------------

bool NearlyEqual(double a, double b) { return std::fabs(b - a) < 1e-11; }

namespace {

Interpolated shown(double y) {
    return {localFixed(y, 3), "= " + LocalizeDecimalMark(FormatSiPrefix(3, 2, y), 0), "= " + localFixed(y, 6)};
}
// The missing hint leaves the one already displayed.
const Interpolated kNoValue{"", "?", std::nullopt};

/// The first `count` points and Xi, when all are numbers.
bool readPoints(const InterpolationTexts& t, int count, std::array<double, 4>& x, std::array<double, 4>& y,
                double& xi) {
    // Fields beyond `count` are not looked at, so a quadratic works with the fourth point empty.
    for (int i = 0; i < count; ++i) {
        if (!IsNumberText(t.x[i]) || !IsNumberText(t.y[i])) return false;
        x[i] = ParseNumber(t.x[i]);
        y[i] = ParseNumber(t.y[i]);
    }
    if (!IsNumberText(t.xi)) return false;
    xi = ParseNumber(t.xi);
    return true;
}

/// The polynomial through the first `count` points at xi, in Lagrange form; none for two equal abscissas.
Interpolated lagrange(const InterpolationTexts& t, int count) {
    std::array<double, 4> x{}, y{};
    double xi = 0;
    if (!readPoints(t, count, x, y, xi)) return kNoValue;
    for (int k = 0; k < count; ++k)
        for (int j = k + 1; j < count; ++j)
            if (NearlyEqual(x[k], x[j])) return kNoValue;
    double sum = 0;
    // Each term equals y[k] at x[k] and zero at the other points. For (0, 0), (1, 1), (2, 4) and
    // Xi = 3 the terms are 0, -3 and 12, sum 9.
    for (int k = 0; k < count; ++k) {
        double term = y[k];
        for (int j = 0; j < count; ++j)
            if (j != k) term *= (xi - x[j]) / (x[k] - x[j]);
        sum += term;
    }
    return shown(sum);
}

}  // namespace

Interpolated InterpolateLinear(const InterpolationTexts& t) {
    std::array<double, 4> x{}, y{};
    double xi = 0;
    if (!readPoints(t, 2, x, y, xi)) return kNoValue;
    // Equal abscissas show "?" in the result field here, whereas `kNoValue` empties it.
    if (NearlyEqual(x[0], x[1])) return {"?", "-", std::nullopt};
    return shown(y[0] + (xi - x[0]) / (x[1] - x[0]) * (y[1] - y[0]));
}

Interpolated InterpolateQuadratic(const InterpolationTexts& t) { return lagrange(t, 3); }

Interpolated InterpolateCubic(const InterpolationTexts& t) { return lagrange(t, 4); }

Interpolated InterpolateLog(const InterpolationTexts& t) {
    std::array<double, 4> x{}, y{};
    double xi = 0;
    if (!readPoints(t, 2, x, y, xi)) return kNoValue;
    for (double v : {x[0], x[1], y[0], y[1], xi})
        if (v < kZero) return kNoValue;
    if (NearlyEqual(x[0], x[1])) return kNoValue;
    // Linear interpolation of ln y: (0, 1) and (2, 100) at Xi = 1 give the exponent 4.60517 / 2 =
    // 2.30259, hence y = 10.
    const double exponent = (std::log(y[1]) - std::log(y[0])) * (xi - x[0]) / (x[1] - x[0]);
    return shown(y[0] * PowerOf(2.71828182846, exponent));
}

std::array<std::string, 6> CalcMeans(const std::string& x1, const std::string& x2, bool english) {
    const char* const german[] = {"Arithmetischer Mittelwert: ", "Geometrischer Mittelwert: ",
                                  "Harmonischer Mittelwert: ",   "Logarithmischer Mittelwert: ",
                                  "Quadratischer Mittelwert: ",  "Kubischer Mittelwert: "};
    const char* const englishTexts[] = {"Arithmetic mean (AM): ", "Geometric mean (GM): ", "Harmonic Mean (HM): ",
                                        "Logarithmic Mean: ",     "Quadratic mean: ",      "Cubic Mean: "};
    const char* const* texts = english ? englishTexts : german;
    std::array<std::string, 6> out;
    if (!IsNumberText(x1) || !IsNumberText(x2)) {
        out.fill("?");
        return out;
    }
    const double a = ParseNumber(x1), b = ParseNumber(x2);
    const bool positive = a > kZero && b > kZero;
    const double m = (a * a * a + b * b * b) / 2;
    // A mean that the inputs don't allow stays empty and becomes "-" behind its caption. For 1 and
    // 4 the six are 2.5, 2, 1.6, 2.164, 2.915 and 3.191.
    std::array<std::optional<double>, 6> v;
    v[0] = (a + b) / 2;
    // Opposite signs make the product negative, which has no real root.
    if (a * b >= 0) v[1] = std::sqrt(a * b);
    if (positive) v[2] = 2 / (1 / a + 1 / b);
    // The logarithmic mean of two equal values is their common value (the formula's limit).
    if (positive) v[3] = NearlyEqual(a, b) ? a : (b - a) / (std::log(b) - std::log(a));
    v[4] = std::sqrt((a * a + b * b) / 2);
    // A sum of cubes of zero (a = -b) has the cube root 0.
    if (std::fabs(m) <= kZero) v[5] = 0.0;
    else if (m > 0) v[5] = PowerOf(m, 1.0 / 3);
    for (int i = 0; i < 6; ++i) out[i] = texts[i] + (v[i] ? localFixed(*v[i], 3) : std::string("-"));
    return out;
}

}  // namespace calc
