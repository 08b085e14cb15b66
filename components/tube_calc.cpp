/*
 * Solves the tube equation for one of its quantities and works out the figures of a single stage.
 * Both calculations depend on their input struct alone and keep no state; a result whose inputs
 * are missing stays an empty optional, so callers test each one separately. The preset names and
 * their transconductances are parallel tables tied by index, so a new entry goes into both at the
 * same place.
 */
#include "components/tube_calc.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tube {

namespace {

constexpr double kZero = 1e-11;

bool given(double v) { return v > kZero; }

}  // namespace

const char* const kTubePresets[11] = {"6SN7: S=2.8",  "ECC82: S=2.2",       "ECC83/12AX7: S=1.6", "ECC86: S=2.6",
                                      "ECL86: S=1.6", "EF83: S=1.6",        "EL34: S=11",         "EL84/6BQ5: S=11.3",
                                      "PC86/4CM4: S=14", "PCL81: S=8.75",   "PCL86: S=1.6"};

std::string presetTransconductance(int index) {
    static const char* const s[] = {"2.8", "2.2", "1.6", "2.6", "1.6", "1.6", "11.0", "11.3", "14", "8.75", "1.6"};
    return index >= 0 && index < int(std::size(s)) ? s[index] : "1.6";
}

Equation CalcTubeEquation(const EquationInput& in) {
    Equation e;
    // x = 20 log10 µ, negative for µ below 1.
    const auto withGain = [&e](double mu) {
        e.mu = mu;
        e.gainDb = 20 / std::log(10.0) * std::log(mu);
    };
    if (in.solve == Solve::D) {
        if (!given(in.s) || !given(in.ri)) return e;
        e.s = in.s;
        e.ri = in.ri;
        // With S = 1.6 and Ri = 70 this gives D = 0.893 %, µ = 112 and a gain of 41.0 dB.
        e.d = 100 / (in.s * in.ri);
        withGain(100 / *e.d);
        return e;
    }
    // S or Ri as the result: D and µ from the one of them that is given.
    double d = -1;
    if (in.dIsInput) {
        if (given(in.d)) {
            d = in.d;
            if (given(100 / d)) withGain(100 / d);
        }
    } else if (given(in.mu)) {
        withGain(in.mu);
        d = 100 / in.mu;
    }
    if (given(d)) e.d = d;
    if (in.solve == Solve::S) {
        if (given(in.ri)) e.ri = in.ri;
        if (given(in.ri) && given(d)) e.s = 100 / (d * in.ri);
    } else {
        if (given(in.s)) e.s = in.s;
        if (given(in.s) && given(d)) e.ri = 100 / (d * in.s);
    }
    return e;
}

Stage CalcTubeStage(const StageInput& in) {
    Stage st;
    if (in.u0 > 10 && given(in.ia) && given(in.ra)) {
        const double ua = in.u0 - in.ia * in.ra;
        // The anode resistor takes the whole supply or more: no working point.
        if (ua > kZero) st.ua = ua;
        st.pRa = in.ia * in.ia * in.ra;
    }
    if (given(in.rk) && given(in.ia)) st.ug = -0.001 * in.rk * in.ia;
    if (given(in.rg) && given(in.c1) && given(in.rk) && given(in.ck) && given(in.c2) && given(in.r3)) {
        // kOhm · nF is 1e-6 s, so 500 kOhm with 100 nF gives 3.2 Hz. The higher cut-off wins, with
        // 1 Hz as the floor; Rk and Ck must be given but do not enter the number.
        const double f1 = 1e6 / (2 * M_PI * in.rg * in.c1);
        const double f2 = 1e6 / (2 * M_PI * in.r3 * in.c2);
        st.fg = std::max({1.0, f1, f2});
    }
    return st;
}

}  // namespace tube
