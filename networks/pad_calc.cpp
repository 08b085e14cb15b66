#include "networks/pad_calc.h"

#include <cmath>

#include "core/arithmetic.h"
#include "core/number_text.h"

namespace pad {

double attenuationOf(int position) { return position * 0.1; }

double voltageRatio(double attenuationDb) { return PowerOf(10, attenuationDb / 20); }

bool newImpedanceValid(double zn, double z, double attenuationDb) {
    return zn > kZero && zn < voltageRatio(attenuationDb) * z && zn <= 10000;
}

/// R1 + R2 || Z = Zn and 1/k of the input voltage across Z:
///   R2 = Zn / (k - Zn/Z),  R1 = Zn - 1 / (1/Z + 1/R2).
/// With Zn = Z the classic L-pad: R2 = Z / (sqrt(10^(A/10)) - 1), R1 = Z - Z R2 / (Z + R2).
/// The one-resistor version: R3 = k Z - Z in series with Z.
PadResult CalcPad(const PadInput& in) {
    PadResult r;
    const double A = attenuationOf(in.position);
    const double k = voltageRatio(A);
    const double z = in.z;
    const double p = in.p;
    const double zn = in.newImpedance ? in.zn : z;
    const bool inputs = A <= 50 && A > (in.newImpedance ? 0.01 : kZero) && z > kZero && p > kZero &&
                        (!in.newImpedance || (k * z > zn && zn > kZero));
    if (!inputs) return r;
    r.computed = true;
    PadFigures& f = r.f;
    // P is what the amplifier gives into the nominal Z: its voltage
    // sqrt(P Z) drives the pad, also when the pad's total impedance is Zn.
    if (in.newImpedance) {
        f.R2 = zn / (k - zn / z);
        f.R1 = zn - 1 / (1 / z + 1 / f.R2);
        f.I = std::sqrt(p * z) / zn;
        f.PR1 = f.R1 * f.I * f.I;
    } else {
        f.R2 = z / (std::sqrt(PowerOf(10, A / 10)) - 1);
        f.R1 = z - z * f.R2 / (z + f.R2);
        f.I = std::sqrt(p / z);
        f.PR1 = p * f.R1 / z;
    }
    f.R3 = k * z - z;
    f.U = std::sqrt(p * z);
    f.I1 = f.U / (z + f.R3);
    if (in.newImpedance) {
        const double share = (zn - f.R1) / zn;
        f.PR2 = share * share * f.U * f.U / f.R2;
    } else {
        f.PR2 = p * (z - f.R1) / (f.R2 + z);
    }
    f.Pt = p * z / (f.R3 + z);
    f.PR3 = f.Pt * f.R3 / (z + f.R3);
    f.PR3max = p * f.R3 / (f.R3 + z);
    f.Znew = f.R3 + z;
    f.g1 = 100 * PowerOf(10, -A / 10);
    f.g3 = 100 * f.Pt / p;
    r.shown = f.R1 > kZero && k * z > zn && zn > kZero;
    return r;
}

PadTexts padTexts(const PadFigures& f, double attenuationDb, bool english) {
    const auto n = [english](double v, int decimals) {
        const std::string t = formatFixed(v, decimals);
        return english ? t : PointToComma(t);
    };
    PadTexts t;
    t.attenuation = std::string(english ? "attenuation (" : "Dämpfung (") + n(attenuationDb, 1) + " dB) :";
    t.r1 = "R1 = " + n(f.R1, 2) + " Ohm, " + n(f.PR1, 2) + " W";
    t.r2 = "R2 = " + n(f.R2, 2) + " Ohm, " + n(f.PR2, 2) + " W";
    t.r3 = "R3 = " + n(f.R3, 2) + " Ohm, " + n(f.PR3, 2) + " W (" + n(f.PR3max, 2) + "W)";
    t.impedance = english ? "new impedance Z = " + n(f.Znew, 2) + " Ohms" : "neue Impedanz Z = " + n(f.Znew, 2) + " Ohm";
    t.twoResistors = english ? "2 resistors version : U = " + n(f.U, 2) + " Vrms, I = " + n(f.I, 2) + " Arms"
                             : "Version mit 2 Widerständen : Ueff = " + n(f.U, 2) + " V, Ieff = " + n(f.I, 2) + " A";
    t.oneResistor = english ? "1 resistor version : U = " + n(f.U, 2) + " Vrms, I = " + n(f.I1, 2) +
                                  " Arms, P = " + n(f.Pt, 2) + " W"
                            : "Version mit 1 Widerstand : Ueff = " + n(f.U, 2) + " V, Ieff = " + n(f.I1, 2) +
                                  " A, P = " + n(f.Pt, 2) + " W";
    return t;
}

/// One resistor: L = 20 log10((Z + R1)/Z). Two: the voltage divider of R1
/// and R2 || Z, L = -20 log10(Up/U).
std::optional<Practical> PracticalPad(const PracticalInput& in) {
    if (!(in.r1 > kZero && in.p > kZero && in.z > kZero)) return std::nullopt;
    Practical r;
    if (in.oneResistor) {
        r.L = 20 * std::log10((in.z + in.r1) / in.z);
        r.Zt = in.r1 + in.z;
        r.P1 = in.p * in.z * in.r1 / ((in.r1 + in.z) * (in.r1 + in.z));
        return r;
    }
    if (!(in.r2 > kZero)) return std::nullopt;
    const double u = std::sqrt(in.p * in.z);
    const double zp = in.z * in.r2 / (in.z + in.r2);
    const double up = u * zp / (zp + in.r1);
    r.L = -20 * std::log10(up / u);
    r.Zt = in.r1 + zp;
    r.P1 = (u - up) * (u - up) / in.r1;
    r.P2 = up * up / in.r2;
    return r;
}

PracticalTexts practicalTexts(const std::optional<Practical>& p) {
    if (!p) return {"L= ? dB / Z= ? Ohm", "P(R1)= ? W", "P(R2)= ? W"};
    return {"L= " + localFixed(p->L, 1) + " dB / Z= " + localFixed(p->Zt, 2) + " Ohm",
            "P(R1)= " + localFixed(p->P1, 2) + " W", "P(R2)= " + localFixed(p->P2, 2) + " W"};
}

double e24Step(double v, bool up) {
    if (!up && v >= 0.02) return NextE24Down(v);
    if (up && v > 1e-4 && v <= 100) return NextE24Up(v);
    return v;
}

std::optional<double> nearestE24(double x) {
    if (!(x > kZero)) return std::nullopt;
    if (IsE24Value(x)) return x;
    const double down = NextE24Down(x);
    const double up = NextE24Up(x);
    // A tie goes up, also when the binary values miss the exact middle.
    return std::fabs(x - down) < std::fabs(x - up) * (1 - 1e-9) ? down : up;
}

int positionForImpedance(double zn, double z) { return int(std::lround(200 * std::log10(zn / z))); }

std::string nominalImpedanceText(double re) {
    const double z = NominalImpedance(re);
    return localFixed(z, z <= 0.1 ? 1 : 0);
}

}  // namespace pad
