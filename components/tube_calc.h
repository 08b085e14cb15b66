#pragma once
// The valve numbers: the tube equation S · Ri · D = 100 (S in mA/V, Ri in
// kOhm, D in percent) with the voltage gain µ = S · Ri = 100 / D, and one
// common-cathode stage (anode voltage, power in the anode resistor, grid
// bias and the lower cut-off of the coupling networks). Plain functions on
// doubles; a value not above 1e-11 counts as missing.

#include <optional>
#include <string>

namespace tube {

/// What the tube equation computes.
enum class Solve { S, Ri, D };

/// The equation's inputs as read (-1 for a text that is no number).
struct EquationInput {
    Solve solve = Solve::D;
    bool dIsInput = true;   ///< with S or Ri as the result: D given (else µ)
    double s = -1;          ///< mA/V
    double ri = -1;         ///< kOhm
    double d = -1;          ///< %
    double mu = -1;
};
/// Every value of the equation; nullopt where it cannot be computed.
struct Equation {
    std::optional<double> s, ri, d, mu;
    std::optional<double> gainDb;   ///< x = 20 log10 µ
};
Equation CalcTubeEquation(const EquationInput& in);

/// The stage's inputs: U0 V, Ia mA, Ra kOhm, Rk ohm, Ck µF, Rg kOhm, C1 nF, C2 nF, R3 kOhm.
struct StageInput {
    double u0 = -1, ia = -1, ra = -1, rk = -1, ck = -1, rg = -1, c1 = -1, c2 = -1, r3 = -1;
};
struct Stage {
    std::optional<double> ua;    ///< anode voltage, V; none when it would not be above 0
    std::optional<double> pRa;   ///< power in the anode resistor, mW
    std::optional<double> ug;    ///< grid bias, V
    std::optional<double> fg;    ///< lower cut-off, Hz
};
Stage CalcTubeStage(const StageInput& in);

/// The transconductance a preset writes (point as decimal mark); any other index gives "1.6".
std::string presetTransconductance(int index);
/// The presets' items.
extern const char* const kTubePresets[11];

}  // namespace tube
