#include "horn/transmission_line_design.h"

#include <cmath>

#include "core/arithmetic.h"

namespace horn {

namespace {

/// One row of the design table: two Qts points and each ratio at both.
struct RatioRow {
    double x0, x1;
    double kV0, kV1, kF0, kF1, kG0, kG1;
};

/// The two rows of one type and tuning; the first row's x1 is the split value.
struct RatioPair {
    RatioRow below, above;
};

// Types 0 and 1, type 2, type 3; each extended, then normal tuning.
constexpr RatioPair kStraightExtended{{0.25, 0.33, 1.5, 1.0, 0.4, 0.5, 2.0, 1.6},
                                      {0.33, 0.41, 1.0, 0.6, 0.5, 0.615, 1.6, 1.3}};
constexpr RatioPair kStraightNormal{{0.36, 0.46, 3.1, 2.0, 0.4, 0.5, 2.0, 1.6},
                                    {0.46, 0.58, 2.0, 1.2, 0.5, 0.615, 1.6, 1.3}};
constexpr RatioPair kCoupledExtended{{0.31, 0.39, 1.1, 0.68, 0.4, 0.5, 1.75, 1.4},
                                     {0.39, 0.5, 0.68, 0.42, 0.5, 0.636, 1.4, 1.1}};
constexpr RatioPair kCoupledNormal{{0.31, 0.39, 2.14, 1.35, 0.4, 0.5, 2.0, 1.6},
                                   {0.39, 0.5, 1.35, 0.84, 0.5, 0.636, 1.6, 1.3}};
constexpr RatioPair kOffsetExtended{{0.25, 0.33, 1.5, 1.0, 0.6, 0.75, 2.0, 1.6},
                                    {0.33, 0.41, 1.0, 0.6, 0.75, 0.923, 1.6, 1.3}};
constexpr RatioPair kOffsetNormal{{0.36, 0.46, 3.1, 2.0, 0.6, 0.75, 2.0, 1.6},
                                  {0.46, 0.58, 2.0, 1.2, 0.75, 0.923, 1.6, 1.3}};

const RatioPair& ratioPair(int type, bool extended) {
    switch (type) {
    case kCoupledLine: return extended ? kCoupledExtended : kCoupledNormal;
    case kOffsetLine: return extended ? kOffsetExtended : kOffsetNormal;
    default: return extended ? kStraightExtended : kStraightNormal;
    }
}

/// A broken line through (x[i], y[i]); segment i is taken for x below x[i+1]
/// (the first also below x[0]), the last from x[n-2] on.
template <int N>
double brokenLine(const double (&x)[N], const double (&y)[N], double at) {
    int i = 0;
    while (i < N - 2 && at >= x[i + 1]) ++i;
    return LinearInterpolate(x[i], y[i], x[i + 1], y[i + 1], at);
}

constexpr double kZero = 1e-11;

}  // namespace

TmlRatios tmlRatios(int type, bool extendedTuning, double qts) {
    const RatioPair& pair = ratioPair(type, extendedTuning);
    const RatioRow& r = qts < pair.below.x1 ? pair.below : pair.above;
    return {LinearInterpolate(r.x0, r.kV0, r.x1, r.kV1, qts), LinearInterpolate(r.x0, r.kF0, r.x1, r.kF1, qts),
            LinearInterpolate(r.x0, r.kG0, r.x1, r.kG1, qts)};
}

TmlLine tmlLine(int type, bool extendedTuning, bool lengthFromTable, double qts, double vasLitres, double fsHz) {
    const TmlRatios k = tmlRatios(type, extendedTuning, qts);
    TmlLine line;
    // Beyond the table's Qts range the volume ratio falls to zero and below:
    // no line, rather than an endless or negative volume.
    if (k.kV <= kZero || k.kF <= kZero) return line;
    line.valid = true;
    line.Vp = vasLitres / k.kV;
    line.fp = fsHz / k.kF;
    if (line.fp < 0.001) line.fp = 1;
    line.fgu = type == kStraightLine ? 0 : k.kG * fsHz;
    line.length = lengthFromTable ? tmlTableLength(line.fp) : 34400 / (4 * line.fp);
    line.Vk = line.Vp / 3;
    line.Vline = line.Vp * 2 / 3;
    return line;
}

double tmlTableLength(double fpHz) {
    static const double fp[] = {36, 48, 71, 94, 140};
    static const double cm[] = {244, 183, 122, 91, 61};
    return brokenLine(fp, cm, fpHz);
}

double stuffingDensity(int material, double lengthCm) {
    static const double cm[] = {61, 91, 122, 183, 244};
    static const double density[][5] = {
        {1.7, 1.3, 1.0, 0.75, 0.5},     // Acousta-Stuf
        {1.8, 1.4, 1.1, 0.85, 0.65},    // mineral wool
        {0.9, 0.7, 0.6, 0, 0},          // microfiber; not suitable from 122 cm on
        {0.65, 0.55, 0.45, 0.35, 0.27}, // polyester
    };
    if (material < 0 || material > 3) return 0;
    if (material == 2 && lengthCm >= 122) return 0;
    return brokenLine(cm, density[material], lengthCm);
}

bool densitySuitable(double lbPerCubicFoot) { return lbPerCubicFoot > 0.00001 && lbPerCubicFoot <= 6; }

bool tmlVolumeValid(double V) { return V >= 0.1; }
bool tmlLengthValid(double l) { return l >= 2; }

TmlSection tmlSection(const TmlSectionInput& in) {
    TmlSection s;
    const bool volumeOk = tmlVolumeValid(in.V);
    const bool lengthOk = tmlLengthValid(in.l);
    switch (in.type) {
    case kTaperedLine: {
        // Mean height 5/8 b along the line: V = t x 5/8 b x l.
        s.b = in.square ? (volumeOk && lengthOk ? std::sqrt(8000 * in.V / (5 * in.l)) : 0) : in.b;
        s.t = volumeOk && lengthOk && s.b > kZero ? 8000 * in.V / (5 * in.l * s.b) : 0;
        s.d = s.b / 4;
        s.Ar = s.t * s.b;
        s.Al = s.t * s.d;
        break;
    }
    case kCoupledLine: {
        // The chamber l1 x t x b holds a third of V: V = 0.003 x l1 x t x b.
        s.t = in.t;
        s.b = in.b;
        s.l1 = in.l1;
        const auto part = [&](double a, double c) { return volumeOk && a > 0 && c > 0 ? in.V / (0.003 * a * c) : 0; };
        if (in.square && in.computed != 3) {
            s.t = s.b = volumeOk && in.l1 > 0 ? std::sqrt(in.V / (0.003 * in.l1)) : 0;
        } else if (in.square) {
            s.b = s.t;
            s.l1 = part(s.t, s.t);
        } else if (in.computed == 1) {
            s.t = part(in.l1, in.b);
        } else if (in.computed == 2) {
            s.b = part(in.l1, in.t);
        } else {
            s.l1 = part(in.t, in.b);
        }
        s.l2 = s.l1 < in.l ? in.l - s.l1 : 0;
        s.d = s.t > kZero && s.l2 > kZero ? 666.667 * in.V / (s.t * s.l2) : 0;
        s.Ar = s.t * s.b;
        s.Al = s.t * s.d;
        break;
    }
    default: {
        s.b = in.square ? (volumeOk && lengthOk ? std::sqrt(1000 * in.V / in.l) : 0) : in.b;
        s.t = volumeOk && lengthOk && s.b > kZero ? 1000 * in.V / (in.l * s.b) : 0;
        s.Ar = s.Al = s.t * s.b;
        if (in.type == kOffsetLine) s.l1 = in.l / 4;
        break;
    }
    }
    return s;
}

double tmlDefaultSide(double diameterCm) { return diameterCm > 10 ? 1.25 * diameterCm : 0; }

}  // namespace horn
