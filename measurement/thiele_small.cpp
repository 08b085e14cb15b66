/*
 * Computes a driver's parameters from impedance readings and provides the curve searches that can
 * find such readings. The calculation runs in steps, each behind its own range check; a skipped
 * step leaves its results at their defaults, and later steps test these before using them. The
 * order therefore matters: free-air Q, then the second measurement, then the values that need
 * both. The searches clamp their loops to the grid and keep no state between calls.
 */
#include "measurement/thiele_small.h"

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"

namespace measurement {

namespace {

constexpr double kTiny = 1e-11;
constexpr double kPi = 3.1415926535897932385;

int clampIndex(int i) { return std::clamp(i, 0, kGridPoints - 1); }

}  // namespace

// A diameter of 13 cm gives 132.7 cm². The 0 for small diameters fails the later Sd > 1 tests, so
// no second measurement is evaluated.
double membraneArea(double diaCm) { return diaCm >= 2 ? diaCm * diaCm * 0.78539816339744830963 : 0; }

TspResults calcThieleSmallValues(const TspInputs& in) {
    TspResults r;
    r.Sd = membraneArea(in.dia);
    const double Sd = r.Sd;
    if (in.Re > kTiny) r.nominal = NominalImpedance(in.Re);
    if (in.Re > kTiny && in.Re < in.Zmax) r.Z12 = std::sqrt(in.Re * in.Zmax);

    // Inductance at fL (kHz): the part of ZL that is not the resistance.
    if (in.fL > 0.1 && in.fL < 100 && in.Re > kTiny && in.ZL > in.Re) {
        // Example: Re 6, ZL 10 and fL 1 leave a reactance of 8 ohm, hence 8000000 / 6283.2 = 1273
        // µH.
        r.Le = std::sqrt(in.ZL * in.ZL - in.Re * in.Re) * 1000000 / (6283.185307179586477 * in.fL);
        r.leMeasured = true;
    }

    // Free-air Q values; a driver without a usable RMS power is left out too.
    if (in.fs >= 10 && in.Re > kTiny && in.Re < in.Zmax && in.fs < in.f2 && in.f1 > 1 && in.f1 < in.fs &&
        in.rms >= 1) {
        r.qValid = true;
        // Re 6, Zmax 54, fs 40, f1 30 and f2 54 give Qms = 3 * 40 / 24 = 5, Qes = 5 / 8 = 0.625
        // and Qts = 0.556. The checks above keep both divisors positive.
        r.Qms = std::sqrt(in.Zmax / in.Re) * in.fs / (in.f2 - in.f1);
        r.Qes = r.Qms / (in.Zmax / in.Re - 1);
        r.Qts = r.Qes * r.Qms / (r.Qes + r.Qms);
        r.fsMean = std::sqrt(in.f1 * in.f2);
        r.deviation = std::fabs(r.fsMean - in.fs) / in.fs * 100;
    }
    if (r.Qes >= 0.01 && in.fs >= 10 && in.Zmax > kTiny) {
        r.ebpValid = true;
        r.EBP = in.fs / r.Qes;
        r.Cmes = r.Qes * 1000000 / (in.fs * 6.283185307179586477 * in.Re);
    }

    if (!in.closedBox) {
        if (in.fs2 > 5 && in.fs2 < in.fs && Sd > 1 && in.m > kTiny) {
            r.secondValid = true;
            // The added mass lowers the resonance, so the divisor is positive: fs 40, fs2 32 and m
            // 9 give 9 / 0.5625 = 16 g.
            r.Mms = in.m / (in.fs * in.fs / (in.fs2 * in.fs2) - 1);
            r.Cms = 1000000 / (4 * kPi * kPi * in.fs * in.fs * r.Mms);
            r.Vas = Sd * Sd * r.Cms * 0.0014118;
        }
    } else {
        // Needs no f1b or f2b, so it is available before those are entered.
        if (in.Zmax2 > kTiny && in.Zmax2 > in.Re) r.Z12b = std::sqrt(in.Re * in.Zmax2);
        if (in.Zmax2 > in.Re && in.fs2 > in.fs && in.f1b > 1 && in.f1b < in.fs2 && in.f2b > in.fs2 &&
            in.Re > kTiny && Sd > 1 && in.Vb >= 0.1 && r.Qes >= 0.01) {
            r.closedQValid = true;
            r.Qmc = std::sqrt(in.Zmax2 / in.Re) * in.fs2 / (in.f2b - in.f1b);
            r.Qec = r.Qmc / (in.Zmax2 / in.Re - 1);
            // Works the other way round from the added mass: Vas first, then Cms and Mms from it.
            // With fs 40, Qes 0.625, fs2 60, Qec 1.125 and Vb 10, Vas is 675 / 25 - 10 = 17
            // litres.
            r.Vas = in.fs2 * r.Qec * in.Vb / (in.fs * r.Qes) - in.Vb;
            r.Cms = r.Vas * 708.321646 / (Sd * Sd);
            r.Mms = 25330.29591 / (in.fs * in.fs * r.Cms);
            r.secondValid = true;
        }
    }

    if (Sd > 1 && in.fs >= 10 && r.Vas >= 0.01 && r.Qes >= 0.01) {
        r.blValid = true;
        r.Bl = std::sqrt(Sd * Sd * in.Re * 0.6936 / (kPi * in.fs * r.Qes * r.Vas));
    }
    if (in.fs >= 10 && r.Vas >= 0.01 && r.Qes >= 0.01) {
        r.splValid = true;
        const double x = 9.869604401089358619 * in.fs * in.fs * 0.001 * in.fs * r.Vas / (r.Qes * 10088402);
        r.SPL = 10 * std::log(x) / std::log(10.0) + 112;
        // An SPL of 112 dB stands for 100 %, so 92 dB gives 1 %.
        r.eff = 100 * PowerOf(10, (r.SPL - 112) / 10);
    }
    if (r.Mms > 0.1 && r.Cms > kTiny && r.Qms > kTiny) {
        r.rmsValid = true;
        // Grams over mm/N equal kg over m/N, so no conversion factor is needed.
        r.Rms = std::sqrt(r.Mms / r.Cms) / r.Qms;
    }
    return r;
}

bool LooksLikeUrl(const std::string& text) {
    int passed = 0;
    if (text.size() > 10) ++passed;
    if (text.rfind("http://", 0) == 0) ++passed;
    if (text.rfind("https://", 0) == 0) ++passed;
    // The 1-based position of the first '.' (0 when none) below the length.
    const std::size_t dot = text.find('.');
    const std::size_t position = dot == std::string::npos ? 0 : dot + 1;
    if (position < text.size()) ++passed;
    // The two prefixes exclude each other, so 3 is the most a text can reach and all three
    // conditions must hold.
    return passed >= 3;
}

PeakSearch searchPeak(const GridArray& z, int lo, int hi, int stopCount, int startIndex) {
    PeakSearch s;
    s.index = startIndex;
    for (int i = std::max(lo, 0); i <= std::min(hi, kGridPoints - 1); ++i) {
        // With stop count 2, the values 5, 9, 7, 6 leave the peak at 9 with count 2, which is
        // accepted. From then on even a higher value only raises the count.
        if (z[std::size_t(i)] >= s.value && s.count <= stopCount - 1) {
            s.value = z[std::size_t(i)];
            s.index = i;
            s.count = 0;
        } else {
            ++s.count;
        }
    }
    s.accepted = s.index >= 1 && s.count >= stopCount;
    return s;
}

int searchClosest(const GridArray& z, int lo, int hi, double target, double startDifference, int stopCount) {
    double best = startDifference;
    int index = clampIndex(lo);
    int count = 0;
    for (int i = std::max(lo, 0); i <= std::min(hi, kGridPoints - 1); ++i) {
        const double d = std::fabs(z[std::size_t(i)] - target);
        // Misses before the first hit count too, so a positive stopCount can end the search with
        // lo as the result.
        if (d <= best && (stopCount <= 0 || count <= stopCount - 1)) {
            best = d;
            index = i;
            count = 0;
        } else {
            ++count;
        }
    }
    return index;
}

double searchMinimum(const GridArray& z, int from, int to, double start) {
    double m = start;
    for (int i = std::max(from, 0); i <= std::min(to, kGridPoints - 1); ++i) {
        const double v = z[std::size_t(i)];
        // Values up to kTiny are passed over, so empty grid points do not become the minimum.
        if (v > kTiny && v < m) m = v;
    }
    return m;
}

IndexRange slotRange(int firstIndex, int lastIndex, double fromHz, double toHz) {
    // Ranges that do not overlap give lo above hi, over which the search loops run zero times.
    return {std::max(FrequencyToIndex(fromHz), clampIndex(firstIndex)),
            std::min(FrequencyToIndex(toHz), clampIndex(lastIndex))};
}

}  // namespace measurement
