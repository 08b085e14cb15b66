/*
 * Turns plain numbers about a car amplifier installation into currents, voltage drops, a proposed
 * choice of cables and fuses, and warnings, and keeps no state between calls. ampSupply completes
 * one amplifier and gives its supply current. Those currents fill a Wiring, on which cableDrops,
 * autoTip and wiringWarnings work independently of each other. The tip and the warnings share the
 * same table rules. These search ascending bands for the first edge that is not exceeded, so the
 * tables must stay sorted, and entry i of kLimitCurrentEdges must belong to entry i of kBands.
 */
#include "circuits/car_audio_math.h"

#include <cmath>

#include "circuits/cable_math.h"
#include "core/arithmetic.h"
#include "core/number_text.h"

namespace circuits {

// Parallel to kCrossSectionTexts, so an index found here also selects the box entry. The
// cross-sections in kBands must occur here too, because CrossSectionIndex looks the result of
// CrossSectionForCurrent up by value.
const std::array<double, kListSize> kCableCrossSections = {2.5, 4, 6, 8, 10, 16, 20, 25, 35, 43, 50, 70, 86, 95};
const std::array<const char*, kListSize> kCrossSectionTexts = {
    "2.5 qmm", "4.0 qmm", "6.0 qmm", "8 qmm", "10 qmm", "16 qmm", "20qmm",
    "25qmm",   "35qmm",   "43qmm",   "50qmm", "70qmm",  "86qmm",  "95qmm"};
// Ascending order lets TipFuseIndex keep the last fitting entry as the largest. Two edges of
// kBands, 110 A and 175 A, are no listed fuses, so a tip there falls to the next lower entry.
const std::array<double, kListSize> kFuseRatings = {10, 16, 20, 25, 35, 40, 50, 63, 70, 80, 100, 125, 160, 200};
const std::array<const char*, kListSize> kFuseTexts = {"10 A", "16 A", "20 A", "25 A",  "35 A",  "40 A",  "50 A",
                                                        "63 A", "70 A", "80 A", "100 A", "125 A", "160 A", "200 A"};
const std::array<const char*, 7> kAmplifierClasses = {"class A", "class B", "class AB", "class D",
                                                      "class T", "class X", "class G/H"};

namespace {

/// The shared band edges of the largest fuse and the smallest cross-section.
struct Band {
    double crossSection;   ///< upper edge, mm²
    double fuse;           ///< upper edge, A
};
// Both columns rise, so one table answers in both directions: 30 mm² falls under the 35 mm² row
// and may have 100 A, and a 30 A fuse falls under the 35 A row and needs 6 mm².
constexpr Band kBands[] = {{2.5, 20}, {4, 25},   {6, 35},   {8, 40},   {10, 50},  {16, 63},  {20, 70},
                           {25, 80},  {35, 100}, {43, 110}, {50, 125}, {70, 160}, {86, 175}, {95, 200}};

/// One band of the limit-design curve: (x0, y0) to (x1, y1).
struct CurveBand {
    double x0, y0, x1, y1;
};
constexpr CurveBand kLimitCurve[] = {{10, 15, 20, 26},     {20, 26, 25, 34},     {25, 34, 35, 44},
                                     {35, 44, 40, 50},     {40, 50, 50, 61},     {50, 61, 63, 82},
                                     {63, 82, 70, 90},     {70, 90, 80, 108},    {80, 105, 100, 135},
                                     {100, 135, 125, 175}, {125, 175, 160, 207}, {160, 207, 200, 250}};

/// Upper edges of the currents per cross-section with limit design (the
/// normal design uses the fuse edges of `kBands`).
constexpr double kLimitCurrentEdges[] = {26, 34, 44, 50, 61, 82, 90, 108, 135, 150, 168, 207, 225, 250};

/// Copper resistivity, ohm·mm²/m, and the short piece before Si 1, m.
constexpr double kShortPieceMetres = 0.30;

}  // namespace

bool SameValue(double a, double b) { return std::fabs(b - a) < kZero; }

// The two ends are set after the exact search, so 1.5 gives the first entry and the 100 of
// CrossSectionForCurrent gives the last, 95 mm². 12 lies between two entries and gives kNoIndex,
// which must be tested before it is used as an index.
int CrossSectionIndex(double x) {
    int index = kNoIndex;
    for (int i = 0; i < kListSize; ++i)
        if (SameValue(x, kCableCrossSections[std::size_t(i)])) index = i;
    if (x < 2.5) index = 0;
    if (x > 95) index = kListSize - 1;
    return index;
}

int FuseIndex(double x) {
    for (int i = 0; i < kListSize; ++i)
        if (SameValue(x, kFuseRatings[std::size_t(i)])) return i;
    return kNoIndex;
}

double MaxFuseForCrossSection(double a) {
    if (a <= kZero) return 0;
    for (const Band& b : kBands)
        if (a <= b.crossSection) return b.fuse;
    return 0;
}

// The 0 for a fuse above 200 A never exceeds a real cross-section, so the "too high" check of
// wiringWarnings stays silent there; its first loop reports such a fuse instead.
double MinCrossSectionForFuse(double f) {
    if (f <= kZero) return 0;
    for (const Band& b : kBands)
        if (f <= b.fuse) return b.crossSection;
    return 0;
}

// The band is found by its upper end and then interpolated: 16 A lies between (10, 15) and (20,
// 26), which gives 15 + 6 · 1.1 = 21.6 A.
double LimitDesignCurrent(double f, bool limitDesign) {
    if (!limitDesign) return f;
    if (f < 10 || f > 200) return 0;
    for (const CurveBand& b : kLimitCurve)
        if (f <= b.x1) return LinearInterpolate(b.x0, b.y0, b.x1, b.y1, f);
    return 0;
}

// 30 A needs 4 mm² with limit design (edge 34 A) but 6 mm² without (edge 35 A). The 100 beyond the
// list is above all listed cross-sections, so wiringWarnings finds any listed cable too thin.
double CrossSectionForCurrent(double current, bool limitDesign) {
    for (int i = 0; i < kListSize; ++i) {
        const double edge = limitDesign ? kLimitCurrentEdges[i] : kBands[i].fuse;
        if (current <= edge) return kBands[i].crossSection;
    }
    return 100;
}

// 86 mm² allows 175 A, and the largest listed fuse not above that is 160 A.
int TipFuseIndex(double crossSection) {
    const int shown = CrossSectionIndex(crossSection);
    if (shown == kNoIndex) return kNoIndex;
    const double largest = MaxFuseForCrossSection(kCableCrossSections[std::size_t(shown)]);
    int index = kNoIndex;
    for (int i = 0; i < kListSize; ++i)
        if (kFuseRatings[std::size_t(i)] <= largest + kZero) index = i;
    return index;
}

// The order follows kAmplifierClasses: "class AB" is entry 2 and gives 56. A box without a chosen
// entry passes -1 and gets 50.
int ClassEfficiency(int classIndex) {
    constexpr int kEfficiency[] = {10, 65, 56, 90, 90, 90, 75};
    return classIndex >= 0 && classIndex < 7 ? kEfficiency[classIndex] : 50;
}

// Kept characters are joined across whatever stood between them, so "2 x 16" becomes "216". The
// raised two of "25 mm²" is not the character '2' and drops out, which leaves "25".
std::string DigitsAndMarks(const std::string& text) {
    std::string kept;
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == '.' || c == ',') kept += c;
    return kept;
}

double NumberInText(const std::string& text) {
    const std::string number = DigitsAndMarks(text);
    return IsNumberText(number) ? ParseNumber(number) : 0;
}

// Efficiency and channel count are divisors here and are not tested, so the caller must pass
// values of at least 1.
std::optional<AmpSupply> ampSupply(const AmpPanel& p, double supplyVolts) {
    const double eff = p.efficiency, ch = p.channels;
    AmpSupply s;
    switch (p.mode) {
        case AmpMode::Power:
            if (p.power <= kZero || supplyVolts <= 1) return std::nullopt;
            s.power = p.power;
            // Power is per channel, input power is for the whole amplifier: 80 W at 56 % with 2
            // channels takes 80 · 100 / 56 · 2 = 286 W, which is 21.2 A at 13.5 V.
            s.inputPower = p.power * 100 / eff * ch;
            s.current = s.inputPower / supplyVolts;
            break;
        case AmpMode::InputPower:
            if (p.inputPower <= kZero || supplyVolts <= 1) return std::nullopt;
            s.inputPower = p.inputPower;
            s.power = p.inputPower / 100 * eff / ch;
            s.current = p.inputPower / supplyVolts;
            break;
        case AmpMode::Current:
            if (p.current <= kZero || supplyVolts <= 1) return std::nullopt;
            s.current = p.current;
            s.inputPower = p.current * supplyVolts;
            s.power = s.inputPower / 100 * eff / ch;
            break;
    }
    return s;
}

double Wiring::totalCurrent() const { return ampCurrent[0] + ampCurrent[1] + ampCurrent[2] + ampCurrent[3]; }

// Amplifier k hangs on position k + 1. Position 1 is amplifier 0's own cable behind the
// distribution point, which exists once a second amplifier shares the battery cable.
bool Wiring::inUse(int position) const {
    if (position == 0) return true;
    if (position == 1) return ampUsed[1] || ampUsed[2] || ampUsed[3];
    return ampUsed[std::size_t(position - 1)];
}

double Wiring::current(int position) const {
    return position == 0 ? totalCurrent() : ampCurrent[std::size_t(position - 1)];
}

WiringDrops cableDrops(const Wiring& w) {
    WiringDrops d;
    // Parallel cables add their cross-sections, so 2 cables of 16 mm² count as 32. A position out
    // of use gives 0, and the tests below then skip it.
    const auto section = [&](int p) { return w.inUse(p) ? w.crossSection[std::size_t(p)] * w.count[std::size_t(p)] : 0; };
    const auto length = [&](int p) { return w.inUse(p) ? w.lengthCm[std::size_t(p)] : 0; };
    const double total = w.totalCurrent();
    const double a1 = section(0), a2 = section(1);
    double dUs = 0, dU1 = 0;
    // The battery cable carries the total current also while amplifier 1 has none.
    if (a1 > 1 && total > kZero) {
        PathDrop& c1 = d.cable1;
        // 450 cm of 25 mm² give 4.5 · 0.0175 / 25 = 0.00315 ohm, which drops about 67 mV at 21.2
        // A.
        c1.r = length(0) / 100 * kCopperRho / a1;
        dUs = kShortPieceMetres * kCopperRho / a1 * total;
        dU1 = c1.r * total;
        c1.dU = dU1;
        c1.computed = true;
        d.dUs = dUs;
    }
    if (d.cable1.computed && w.ampCurrent[0] > kZero) {
        PathDrop& c1 = d.cable1;
        PathDrop& c2 = d.cable2;
        // With one amplifier there is no cable 2, so a2 is 0; its resistance then counts as 0 and
        // amplifier 1's path still gets a result.
        c2.r = a2 > kZero ? length(1) / 100 * kCopperRho / a2 : 0;
        c2.dU = c2.r * w.ampCurrent[0];
        const double g1 = w.groundAsPlus ? c1.dU : 0, g2 = w.groundAsPlus ? c2.dU : 0;
        const double drop = dUs + c1.dU + c2.dU + g1 + g2;
        c2.u = c1.u = w.supply - drop;
        c2.loss = c1.loss = w.supply > 1 ? drop / w.supply * 100 : 0;
        c2.computed = true;
    }
    for (int k = 1; k < kAmplifiers; ++k) {
        const int p = k + 1;
        const double a = section(p), i = w.ampCurrent[std::size_t(k)];
        if (a <= 1 || i <= kZero) continue;
        PathDrop& o = d.others[std::size_t(k - 1)];
        o.r = length(p) / 100 * kCopperRho / a;
        o.dU = o.r * i;
        const double g = w.groundAsPlus ? o.dU : 0;
        const double drop = dUs + dU1 + o.dU + g;
        o.u = w.supply - drop;
        o.loss = w.supply > kZero ? drop / w.supply * 100 : 0;
        o.computed = true;
    }
    return d;
}

AutoTip autoTip(const Wiring& w) {
    AutoTip tip;
    const double imax = w.limitDesign ? 250 : 200;
    for (int p = 0; p < kPositions; ++p) {
        int& n = tip.count[std::size_t(p)];
        n = w.count[std::size_t(p)];
        // Counts are raised, never lowered: 300 A with limit design needs 2 cables, but a count of
        // 3 stays 3.
        const int need = RoundToInt(1, w.current(p) / imax);
        if (need > n) n = MinInt(need, 6);
    }
    for (int p = 0; p < kPositions; ++p) {
        if (!w.inUse(p)) continue;
        const int n = tip.count[std::size_t(p)];
        const double i = w.current(p);
        const double a = CrossSectionForCurrent(i / n, w.limitDesign);
        tip.selects[std::size_t(p)] = true;
        tip.crossIndex[std::size_t(p)] = CrossSectionIndex(a);
        tip.fuseIndex[std::size_t(p)] = TipFuseIndex(a);
        // A thicker cable where the largest fuse the cable takes would not carry the current.
        for (int c = tip.crossIndex[std::size_t(p)]; c != kNoIndex && c < kListSize; ++c) {
            const int f = TipFuseIndex(kCableCrossSections[std::size_t(c)]);
            // Example with limit design: 145 A through one cable first selects 43 mm² with 100 A,
            // but that fuse carries 135 A. The next entry, 50 mm² with 125 A, carries 175 A and is
            // taken. If no entry is enough, the first choice stays.
            if (f == kNoIndex || LimitDesignCurrent(kFuseRatings[std::size_t(f)], w.limitDesign) * n < i) continue;
            tip.crossIndex[std::size_t(p)] = c;
            tip.fuseIndex[std::size_t(p)] = f;
            break;
        }
    }
    return tip;
}

std::string wiringWarnings(const Wiring& w, bool english) {
    std::string text;
    // Each warning names what to change; they are separated by "; ".
    const auto say = [&text](const std::string& warning) { text += (text.empty() ? "" : "; ") + warning; };
    const auto n = [](int p) { return std::to_string(p + 1); };
    const auto amps = [](double i) { return formatFixed(std::floor(i), 0) + " A"; };
    // Position 1 reports amplifier 0's current even when no distribution point exists, so the
    // checks against a current must leave it out then.
    const auto counted = [&](int p) { return p != 1 || w.inUse(1); };
    for (int p = 0; p < kPositions; ++p) {
        const double f = w.fuse[std::size_t(p)];
        if (f <= kZero || f > 200)
            say(english ? "fuse " + n(p) + " without a value: choose fuse " + n(p)
                        : "Sicherung " + n(p) + " ohne Wert: Sicherung " + n(p) + " wählen");
    }
    for (int p = 0; p < kPositions; ++p)
        if (w.crossSection[std::size_t(p)] <= kZero)
            say(english ? "cable " + n(p) + " without a value: choose cable " + n(p)
                        : "Kabel " + n(p) + " ohne Wert: Kabel " + n(p) + " wählen");
    for (int p = 0; p < kPositions; ++p) {
        const double a = w.crossSection[std::size_t(p)], i = w.current(p);
        if (counted(p) && i > kZero && a > kZero &&
            CrossSectionForCurrent(i / w.count[std::size_t(p)], w.limitDesign) > a)
            say(english ? "cable " + n(p) + " too thin for " + amps(i) + ": choose a thicker cable " + n(p)
                        : "Kabel " + n(p) + " zu dünn für " + amps(i) + ": dickeres Kabel " + n(p) + " wählen");
    }
    for (int p = 0; p < kPositions; ++p) {
        const double a = w.crossSection[std::size_t(p)], f = w.fuse[std::size_t(p)], i = w.current(p);
        // A 63 A fuse needs 16 mm², so it is reported behind a 10 mm² cable. The rule is for one
        // cable; the count does not enter.
        if (a > kZero && MinCrossSectionForFuse(f) > a)
            say(english ? "fuse " + n(p) + " too high for cable " + n(p) + ": choose a smaller fuse " + n(p)
                        : "Sicherung " + n(p) + " zu groß für Kabel " + n(p) + ": kleinere Sicherung " + n(p) +
                              " wählen");
        if (counted(p) && f > kZero && LimitDesignCurrent(f, w.limitDesign) * w.count[std::size_t(p)] < i)
            say(english ? "fuse " + n(p) + " too low for " + amps(i) + ": choose a thicker cable " + n(p)
                        : "Sicherung " + n(p) + " zu klein für " + amps(i) + ": dickeres Kabel " + n(p) + " wählen");
    }
    return text;
}

}  // namespace circuits
