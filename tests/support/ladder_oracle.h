#pragma once
// An independent computation of a crossover section's ladder, the oracle of
// the section simulations: chain matrices of std::complex from the source to
// the speaker, then the equalizer and the pad's series resistor, into the
// speaker in parallel with the pad's shunt resistor and the impedance
// correction. Parts in the units the designs keep them: mH, µF, µH, ohm.

#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

namespace ladder {

using cd = std::complex<double>;

/// The chain matrix (A B; C D) of the network built so far.
struct Chain {
    cd a{1}, b{0}, c{0}, d{1};
    void series(cd z) { *this = {a, a * z + b, c, c * z + d}; }
    void shunt(cd y) { *this = {a + b * y, b, c + d * y, d}; }
};

/// The option networks around the speaker; the defaults leave them out.
struct OptionNetworks {
    double padR1 = 0, padR2 = 1e8;   ///< the pad's series and shunt resistors
    cd eq{0};                        ///< the equalizer, in series
    cd impCorr{1e8};                 ///< the impedance correction, across the speaker
    bool measured = false;           ///< `speaker` stands for the speaker model
    cd speaker{0};                   ///< the measured speaker impedance
};

inline double omega(double f) { return 2 * std::numbers::pi * f; }
/// A coil of `mH` with its resistance `r`.
inline cd coil(double mH, double r, double f) { return {r, omega(f) * mH / 1000}; }
inline cd capacitor(double uF, double f) { return 1.0 / (cd(0, 1) * omega(f) * uF / 1e6); }
/// The speaker model: `z` in series with the voice coil's inductance `leMicroHenry`.
inline cd speakerModel(double z, double leMicroHenry, double f) { return {z, omega(f) * leMicroHenry / 1e6}; }

/// Level (dB) and phase (degrees) of the voltage across the speaker after
/// `network`, the options networks added as the circuit has them.
inline std::pair<double, double> loadVoltage(Chain network, cd model, const OptionNetworks& n) {
    const cd speaker = n.measured ? n.speaker : model;
    const cd load = 1.0 / (1.0 / speaker + 1.0 / n.padR2 + 1.0 / n.impCorr);
    network.series(n.eq + n.padR1);
    const cd h = load / (network.a * load + network.b);
    return {20 * std::log10(std::abs(h)), std::arg(h) * 180 / std::numbers::pi};
}

}  // namespace ladder
