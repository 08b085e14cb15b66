/*
 * Calculates cable losses, cable low-pass values, conductor gauges and speaker-count tables from
 * plain numbers, with no window and no changing state. `speakerCableLoss` fills a record from
 * which `minSectionText` builds its sentence. `solveCable` relies on `effectiveCapacitance` to
 * reduce the three cable types to one capacitance per metre, and `phaseAt20kHz` takes the total
 * capacitance in farad. The size conversions meet in the diameter in mm, so a gauge becomes an
 * area by way of `diameterFromGauge` and `areaFromDiameter`.
 */
#include "circuits/cable_math.h"

#include <cmath>

#include "core/complex_math.h"
#include "core/number_text.h"

namespace circuits {

namespace {

constexpr double kPiQuarter = 0.7853981633974483;
constexpr double kFourByPi = 1.2732395447351628;

/// Minimum cross-section by the current: first row whose bound the current stays below.
struct MinRow {
    double below, aMin;
    const char* text;
};
// Ascending bounds, and the first match wins: 5.9 A gives 0.5 mm², exactly 6 A already 0.75 mm².
constexpr MinRow kMinRows[] = {{6, 0.5, "0.5"},  {12, 0.75, "0.75"}, {15, 1.0, "1.0"}, {18, 1.5, "1.5"},
                               {26, 2.5, "2.5"}, {34, 4.0, "4.0"},   {44, 6.0, "6.0"}};

}  // namespace

// The entries follow the window's list item by item, a double cable counting as the sum: "2x 1.5"
// at index 5 is 3.0. A change to one list needs the same change in the other.
double speakerCableSection(int itemIndex) {
    constexpr double kSections[] = {0.5, 0.75, 1.0, 1.5, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0};
    return itemIndex >= 0 && itemIndex < int(std::size(kSections)) ? kSections[itemIndex] : 1.5;
}

SpeakerCableLoss speakerCableLoss(double re, double z, double p, double l, double a, double qts) {
    SpeakerCableLoss r;
    // The amplifier voltage is the one that gives p at z without a cable, and it stays fixed while
    // Rc is added. With re 5.5, z 8, p 100, l 10 and a 1.5: U = 28.28 V, Rc = 0.233 ohm, I = 3.44
    // A, 94.4 W at the speaker.
    const long double U = std::sqrt((long double)p * z);
    const long double Rc = 2.0L * l * kCopperRho / a;
    const long double I = U / (z + Rc);
    const long double Pspk = I * I * z;
    const long double dU = Rc * I;
    r.u = double(U);
    r.rc = double(Rc);
    r.i = double(I);
    r.pSpeaker = double(Pspk);
    r.dU = double(dU);
    r.pLoss = double(dU * I);
    r.pAmp = double(Pspk + dU * I);
    r.levelDrop = double(10 * std::log(p / Pspk) / std::log(10.0L));
    r.gauge = int(std::nearbyint(double(Pspk / p * 100)));
    r.dQ = double(Rc / re * 100);
    r.qtsNew = double((Rc + re) * qts / re);
    for (const MinRow& row : kMinRows)
        if (r.i < row.below) {
            r.aMin = row.aMin;
            r.aMinText = row.text;
            break;
        }
    // Solves 2·l·rho/a = 0.05·re for a, hence the factor 40: 10 m at 5.5 ohm needs 1.27 mm².
    r.aBetter = 40 * l * kCopperRho / re;
    return r;
}

std::string minSectionText(const SpeakerCableLoss& r, double a, bool english) {
    // The text stays empty when no row of `kMinRows` matched; aMin is then 0, so the warning has
    // to compare with 6.0 instead.
    const bool noRow = *r.aMinText == '\0';
    std::string minText = noRow ? "> 6.0" : r.aMinText;
    std::string better = formatFixed(r.aBetter, r.aBetter > 1 ? 1 : 2);
    if (!english) {
        minText = PointToComma(minText);
        better = PointToComma(better);
    }
    std::string text = english ? "min. necessary cross section " + minText + " mm²"
                               : "minimal nötiger Querschnitt " + minText + " mm²";
    if (r.aBetter > 1.3 * r.aMin) text += english ? ", better min. " + better + " mm²" : ", besser mind. " + better + " mm²";
    if (noRow ? a <= 6.0 : a < r.aMin) text += " !!!";
    return text;
}

// Numbers are kept as texts with a decimal point because they are written into edits. The window
// addresses the entries by list index, and its reset expects copper at index 1.
const std::array<Material, 12> kMaterials = {{
    {"Silber (0,0161)", "silver (0.0161)", "0.01587", "0.41"},
    {"Kupfer (0,0175)", "copper (0.0175)", "0.01721", "0.393"},
    {"Gold (0,023)", "gold (0.023)", "0.02214", "0.39"},
    {"Aluminium (0,028)", "aluminium (0.028)", "0.0265", "0.40"},
    {"Messing CuZn0.5 (0,02)", "brass CuZn0.5 (0.02)", "0.02", "0.32"},
    {"Messing CuZn5 (0,030)", "brass CuZn5 (0.030)", "0.030", "0.23"},
    {"Messing CuZn30 (0,07)", "brass CuZn30 (0.07)", "0.07", "0.15"},
    {"Bronze CuSn4 (0,085)", "bronze CuSn4 (0.085)", "0.085", "0.10"},
    {"Bronze CuSn6 (0,111)", "bronze CuSn6 (0.111)", "0.111", "0.065"},
    {"Bronze CuSn8 (0,133)", "bronze CuSn8 (0.133)", "0.133", "0.065"},
    {"Zinn (0,11)", "tin (0.11)", "0.109", "0.45"},
    {"Eisen (0,102)", "iron (0.102)", "0.102", "0.657"},
}};

double effectiveCapacitance(CableType type, double cll, double cls) {
    switch (type) {
    case CableType::Coaxial: return cls;
    case CableType::TwinWire: return cll;
    case CableType::Balanced: break;
    }
    return cll + cls / 2;
}

double solveCable(CableType type, CableQuantity solved, const std::array<double, 5>& v) {
    const double cll = v[kCll], cls = v[kCls], l = v[kLength], r = v[kSource], f = v[kCutoff];
    const double c = effectiveCapacitance(type, cll, cls) * l * 1e-12;
    switch (solved) {
    case kCll: {
        // 1e9 combines pF (1e-12) with kHz (1e3). For the balanced type the known part is taken
        // off afterwards: 175 needed with 170 L-S leaves 90 L-L.
        const double need = 1e9 / (kTwoPi * f * r * l);
        return type == CableType::Balanced ? need - cls / 2 : need;
    }
    case kCls: {
        const double need = 1e9 / (kTwoPi * f * r * l);
        return type == CableType::Balanced ? (need - cll) * 2 : need;
    }
    case kLength: return 1e9 / (kTwoPi * f * r * effectiveCapacitance(type, cll, cls));
    case kSource: return 1 / (kTwoPi * 1000 * f * c);
    case kCutoff: break;
    }
    return 1 / (kTwoPi * 1000 * r * c);
}

std::optional<double> phaseAt20kHz(double capacitanceFarad, double sourceOhm) {
    // The negated comparisons turn NaN away as well.
    if (!(capacitanceFarad > kZero) || !(sourceOhm > kZero)) return std::nullopt;
    const double x = -1 / (kTwoPi * 20000 * capacitanceFarad);
    return ComplexPhaseDeg(ComplexDiv({0, x}, {sourceOhm, x}));
}

double areaFromDiameter(double d) { return d * d * kPiQuarter; }
double diameterFromArea(double a) { return std::sqrt(a * kFourByPi); }
// Gauge 36 is 0.127 mm, and 39 gauge steps span a diameter ratio of 92; 16 gives 1.29 mm.
double gaugeFromDiameter(double d) { return 36 - 39 * std::log(d / 0.127) / std::log(92.0); }
double diameterFromGauge(double g) { return 0.127 * std::exp(std::log(92.0) * ((36 - g) / 39)); }

int ParseAwg(const std::string& text) {
    if (text.empty()) return 1;
    if (text.find_first_not_of('0') == std::string::npos) return 1 - int(text.size());
    const std::size_t slash = text.find("/0");
    if (text.size() < 3 || slash == std::string::npos || slash + 2 != text.size() || slash == 0) return 1;
    const std::string n = text.substr(0, slash);
    // At most nine digits, so `stoi` cannot overflow.
    if (n.size() > 9 || n.find_first_not_of("0123456789") != std::string::npos) return 1;
    const int value = std::stoi(n);
    return value > 0 ? 1 - value : 1;
}

std::string FormatAwg(double g) {
    return g > kZero ? formatFixed(g, 1) : formatFixed(1 - g, 1) + "/0";
}

std::string gaugeText(double g) {
    return g >= 0 ? formatFixed(g, 1) : formatFixed(std::round(1 - g), 0) + "/0";
}

VariantTables makeVariantTables() {
    VariantTables t;
    for (int n = 1; n <= kMaxSpeakers; ++n) {
        int k = 0;
        for (int p = 1; p <= n; ++p)
            if (n % p == 0) {
                // k counts from 1 and slot 0 stays unused; 48 with its ten divisors fills the
                // eleven slots. The tip ends on the largest divisor not above the square root: for
                // 12 that is 3, the third one.
                t.divisor[std::size_t(n)][std::size_t(++k)] = p;
                if (p * p <= n) t.tip[std::size_t(n)] = k;
            }
        t.count[std::size_t(n)] = k;
    }
    t.tip[11] = 2;   // all eleven in parallel
    return t;
}

const std::array<CountMove, 23> kCountMoves = {{{3, 4},   {5, 6},   {7, 8},   {11, 12}, {13, 15}, {14, 15},
                                                {17, 18}, {19, 20}, {22, 24}, {23, 24}, {26, 28}, {27, 28},
                                                {29, 30}, {31, 32}, {34, 35}, {37, 36}, {38, 40}, {39, 40},
                                                {41, 40}, {43, 42}, {45, 46}, {46, 45}, {47, 48}}};

}  // namespace circuits
