#pragma once
// The attenuator's numbers: the L-pad that lowers a loudspeaker by A dB and
// keeps (or sets) the impedance its crossover sees, with its one-resistor
// version; the practical pad of standard resistors; the E24 steps; and the
// attenuation whose one-resistor version gives a wanted impedance. No
// window in here: the window reads its controls and shows these results.

#include <optional>
#include <string>

namespace pad {

/// The program's zero: a value not above it counts as none.
constexpr double kZero = 1e-11;

/// The inputs of the pad.
struct PadInput {
    double z = 0;              ///< loudspeaker impedance Z, ohm
    double p = 0;              ///< power P, W
    int position = 30;         ///< attenuation in tenths of a dB
    bool newImpedance = false; ///< a new total impedance Zn instead of Z
    double zn = 0;             ///< Zn, ohm (used only with `newImpedance`)
};

/// The computed pad.
struct PadFigures {
    double R1 = 0, R2 = 0, R3 = 0;   ///< series, parallel and one-resistor series resistor, ohm
    double U = 0;                    ///< input voltage sqrt(P Z), V
    double I = 0;                    ///< current of the two-resistor pad, A
    double I1 = 0;                   ///< current of the one-resistor version, A
    double PR1 = 0, PR2 = 0;         ///< power in R1 and R2, W
    double Pt = 0;                   ///< power drawn by the one-resistor version, W
    double PR3 = 0, PR3max = 0;      ///< power in R3, and at full voltage across it, W
    double Znew = 0;                 ///< total impedance of the one-resistor version, ohm
    double g1 = 0, g3 = 0;           ///< relative power after the pad and with R3, percent
};

struct PadResult {
    bool computed = false;  ///< the inputs allowed a computation (the pad state takes R1..R3)
    bool shown = false;     ///< the results are shown
    PadFigures f;
};

/// A in dB of a scroll position.
double attenuationOf(int position);
/// 10^(A/20), the voltage ratio of A dB.
double voltageRatio(double attenuationDb);
/// Zn may be asked for: above zero, below k Z and at most 10000 ohm.
bool newImpedanceValid(double zn, double z, double attenuationDb);
/// The L-pad and its one-resistor version.
PadResult CalcPad(const PadInput& in);

/// The result labels of the pad, in the language.
struct PadTexts {
    std::string attenuation;   ///< Label3
    std::string r1, r2, r3;    ///< Label4, Label5, Label6
    std::string impedance;     ///< Label30
    std::string twoResistors;  ///< Label10
    std::string oneResistor;   ///< Label8
};
PadTexts padTexts(const PadFigures& f, double attenuationDb, bool english);

/// The practical pad: the resistors the user picked.
struct PracticalInput {
    double r1 = 0, r2 = 0;     ///< ohm
    double p = 0, z = 0;       ///< power W, impedance ohm
    bool oneResistor = false;  ///< without R2
};
struct Practical {
    double L = 0;              ///< attenuation, dB
    double Zt = 0;             ///< total impedance, ohm
    double P1 = 0, P2 = 0;     ///< power in R1 and R2, W
};
std::optional<Practical> PracticalPad(const PracticalInput& in);
/// "L= 3,0 dB / Z= 8,00 Ohm", "P(R1)= 2,92 W", "P(R2)= 2,07 W", or the "?" texts.
struct PracticalTexts {
    std::string pad, p1, p2;
};
PracticalTexts practicalTexts(const std::optional<Practical>& p);

/// The E24 step of an up-down from v: down from 0.02 on, up for
/// 1e-4 < v <= 100; else v itself.
double e24Step(double v, bool up);
/// The E24 value nearest to x (x itself when it is one; a tie goes up);
/// nullopt for x not above zero, which the series does not hold.
std::optional<double> nearestE24(double x);

/// The attenuation in tenths of a dB whose one-resistor version gives Zn on Z.
int positionForImpedance(double zn, double z);

/// The nominal impedance of a voice coil of DC resistance re as `Button6`
/// writes it: no decimals, one when it is at most 0.1 ohm.
std::string nominalImpedanceText(double re);

}  // namespace pad
