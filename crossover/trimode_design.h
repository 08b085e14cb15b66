#pragma once
// The trimode car-audio network: one stereo amplifier drives two satellites,
// each behind a series capacitor C2 (= C3) across its own channel, and a
// subwoofer bridged between the channels behind a series coil L with C1
// across it. Part values from the impedances and the crossover frequency,
// the cut frequencies, Q and resonance they give, the levels of both
// branches, and the steps of the window's up-downs.

#include <optional>
#include <string>

#include "platform/controls.h"

namespace crossover {

/// The inputs of the design: subwoofer and satellite impedance (ohm), crossover frequency (Hz).
struct TrimodeInputs {
    double Zsub = 0;
    double Zsat = 0;
    double fg = 0;
};

/// The part values computed from the inputs; a part whose inputs fail its
/// condition is not computed (its field keeps its text).
struct TrimodeDesign {
    std::optional<double> L;    ///< low-pass coil, mH
    std::optional<double> C1;   ///< low-pass capacitor across the subwoofer, µF
    std::optional<double> C2;   ///< high-pass capacitors C2 = C3, µF
};

/// Zsub >= 1 and fg > 20: L = sqrt(2) Zsub 1000 / (2 pi fg) mH and
/// C1 = sqrt(2) 300000 / (4 pi Zsub fg) µF (300000 rather than 1e6: the
/// Windows version's value, kept so that designs match it; it gives a low
/// pass of Q 0.39 whose -3 dB point lies below fg). Zsat >= 1 and fg > 20:
/// C2 = 1e6 / (2 pi fg Zsat) µF, the first-order high pass cut at fg.
TrimodeDesign designTrimode(const TrimodeInputs& in);

/// The part values the chart and the labels work from: L (mH), C1 and C2 (µF).
struct TrimodeParts {
    double L = 0;
    double C1 = 0;
    double C2 = 0;
};

/// |H| of the low pass at f (Hz): H = Zp / (Zp + j w L) with Zp the
/// subwoofer (ohm) in parallel with C1, both quotients by
/// `ComplexDivPolar`; L in mH, C1 in µF.
double trimodeLowPassMagnitude(double f, double Zsub, double L, double C1);

/// The high pass's -3 dB frequency fu = 1e6 / (2 pi C2 Zsat) (Hz); none
/// unless C2 >= 1 and Zsat >= 1.
std::optional<double> trimodeHighPassCutoff(double C2, double Zsat);

/// The low pass's characteristics: the first whole frequency from 49 Hz to
/// 1001 Hz where |H| <= 0.70711 (0 when none), Q = Zsub sqrt(C1 / L) in the
/// design's units and the resonance 1 / (2 pi sqrt(L C1)) (Hz).
struct TrimodeLowPass {
    int fc = 0;
    double Q = 0;
    double fres = 0;
    /// fc lies above 50 Hz and at most 1 kHz: the values are shown.
    bool inRange() const { return fc > 50 && fc <= 1000; }
};
/// None unless C1 >= 1, L > 1 and Zsub >= 1.
std::optional<TrimodeLowPass> trimodeLowPass(double Zsub, double L, double C1);

/// The texts of the two result labels and the hint of the second.
struct TrimodeCutoffTexts {
    std::string highPass;   ///< Label4
    std::string lowPass;    ///< Label8
    std::string hint;       ///< Label8's hint: why nothing is shown
};
TrimodeCutoffTexts trimodeCutoffTexts(const TrimodeInputs& in, const TrimodeParts& parts, bool english);

/// Levels (dB) of the two branches at f, each limited to -30 dB from below,
/// and their power sum.
struct TrimodeLevels {
    double lowPass = 0;
    double highPass = 0;
    double sum = 0;
};
TrimodeLevels trimodeLevels(double f, const TrimodeInputs& in, const TrimodeParts& parts);
/// The chart has curves: C2 > 0, C1 > 0, Zsat >= 1, Zsub >= 1 and L > 0.
bool trimodeChartDrawable(const TrimodeInputs& in, const TrimodeParts& parts);

/// The up-down steps: fg by 1 up to 500 Hz, by 10 up to 1 kHz, by 100 above
/// (up only below 10 kHz, down only above 20 Hz); no direction gives 100.
double stepTrimodeFrequency(double fg, platform::UpDownDirection direction);
/// L (mH): down to the next E24 value below when above 0.1, up when below
/// 100 (from 0 or below: 1, the series' first value); no direction gives 1.
double stepTrimodeCoil(double L, platform::UpDownDirection direction);
/// C1 (µF): down when above 1, up when below 1000; no direction gives 1.
double stepTrimodeLowPassCapacitor(double C1, platform::UpDownDirection direction);
/// C2 (µF): down when above 10, up when above 10 and below 2200; no direction gives 1.
double stepTrimodeHighPassCapacitor(double C2, platform::UpDownDirection direction);

}  // namespace crossover
