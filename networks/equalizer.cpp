/*
 * Computes a passive equalizer in front of a loudspeaker: network impedance, resulting level and
 * phase, suggested parts, stepper moves, and the exchange of curves with shared records. Measured
 * curves are imported into a measurement first; the simulation then combines them with the parts,
 * the attenuator and the correction over the frequency range they have in common. Simulation and
 * export use the same impedance function and the same validity test, so an exported curve matches
 * the simulated network. Imports also write file names into the shared crossover record.
 */
#include "networks/equalizer.h"

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"

namespace eq {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.14159265358979323846;

TComplex inverse(TComplex y) { return ComplexDiv({1, 0}, y); }

std::string shown(double v, int decimals, bool english) {
    const std::string s = formatFixed(v, decimals);
    return english ? s : PointToComma(s);
}

// Simulation and export both take their limits from these two functions, so they cover the same
// grid points.
int firstSimulatedIndex() { return FrequencyToIndex(2); }
int lastSimulatedIndex() { return FrequencyToIndex(100000); }

}  // namespace

bool usesR(Variant) { return true; }
bool usesL(Variant v) { return v != Variant::RC; }
bool usesC(Variant v) { return v != Variant::RL; }

bool partsValid(Variant v, const Parts& p) {
    // An edit without a number arrives as -1 and fails here. Zero is allowed for Le and Ri, an
    // ideal coil, but not for the parts that are divided by. Parts the variant doesn't use are not
    // looked at: RC passes with L = -1.
    if (p.Re <= kZero || p.Le < 0 || p.R <= kZero) return false;
    if (usesC(v) && p.C <= kZero) return false;
    if (usesL(v) && (p.Ri < 0 || p.L <= kZero)) return false;
    return true;
}

TComplex networkImpedance(Variant v, const Parts& p, double f) {
    const double w = kTwoPi * f;
    // The admittance of the parallel parts.
    TComplex y{1 / p.R, 0};
    // µF and µH are scaled to F and H. For RL with R = 10, Ri = 0 and L = 1000 at 1591.55 Hz, the
    // coil has 10 ohms, y is 0.1 - 0.1j and the result is 5 + 5j ohms. The parts must have passed
    // partsValid, since nothing here guards the divisions.
    if (usesC(v)) y = ComplexAdd(y, {0, w * p.C / 1e6});
    if (usesL(v)) y = ComplexAdd(y, inverse({p.Ri, w * p.L / 1e6}));
    return inverse(y);
}

Simulation SimulateEqualizer(Variant v, const Parts& p, const Options& o, const Measurement& m,
                             const TPadExport& pad, const TNetworkExport& correction) {
    Simulation s;
    s.FirstIndex = firstSimulatedIndex();
    s.LastIndex = lastSimulatedIndex();
    // Each curve in use narrows the range. A response that was not imported has the limits 0 and
    // 0, which leaves the range empty: the loops don't run and inRange() is false for all indices.
    if (o.useResponse) {
        s.FirstIndex = std::max(s.FirstIndex, m.SplFirstIndex);
        s.LastIndex = std::min(s.LastIndex, m.SplLastIndex);
    }
    if (o.useImpedance) {
        s.FirstIndex = std::max(s.FirstIndex, m.ZFirstIndex);
        s.LastIndex = std::min(s.LastIndex, m.ZLastIndex);
    }
    if (!partsValid(v, p)) return s;
    // Anything unused is replaced by a value that hardly acts: 0 ohms in series, 1e8 ohms in
    // parallel. The formula below then needs no special cases.
    const bool padUsed = o.usePad && pad.PadExported != False32;
    const double Rs = padUsed ? pad.R1 : 0;
    const double Rp = padUsed ? pad.R2 : 1e8;
    const bool correctionUsed = o.useCorrection && correction.present();
    for (int i = s.FirstIndex; i <= s.LastIndex; ++i) {
        const std::size_t k = std::size_t(i);
        const double f = IndexToFrequency(i);
        const TComplex Zc = correctionUsed ? TComplex{correction.ImpedanceReal[k], correction.ImpedanceImag[k]}
                                           : TComplex{1e8, 0};
        const TComplex Zs = o.useImpedance ? TComplex{m.ZReal[k], m.ZImag[k]} : TComplex{p.Re, kTwoPi * f * p.Le / 1e6};
        // Loudspeaker, correction and shunt resistor lie in parallel and form the load; network
        // and series resistor lie before it. A load of 8 ohms behind 16 ohms gives H = 1/3, about
        // -9.5 dB.
        const TComplex Zl = ComplexParallel(ComplexParallel(Zs, Zc), {Rp, 0});
        const TComplex Zn = networkImpedance(v, p, f);
        const TComplex H = ComplexDiv(Zl, ComplexAdd(ComplexAdd(Zl, Zn), {Rs, 0}));
        s.Level[k] = ComplexToDb(H);
        s.Phase[k] = ComplexPhaseDeg(H);
    }
    s.SimulationValid = true;
    if (o.useResponse && m.SplImported) {
        for (int i = s.FirstIndex; i <= s.LastIndex; ++i) {
            const std::size_t k = std::size_t(i);
            // With a measured phase, levels and phases are both cascaded. Without one, only the
            // decibels are added and the phase remains that of the network.
            if (m.SplHasPhase) {
                TLevelPhase out;
                CascadeDbPhase(out, s.Level[k], m.SplLevel[k], s.Phase[k], m.SplPhase[k]);
                s.Level[k] = out.level;
                s.Phase[k] = out.phase;
            } else {
                s.Level[k] += m.SplLevel[k];
            }
        }
    }
    return s;
}

std::optional<std::string> resonanceText(Variant v, const Parts& p, bool english) {
    if (v != Variant::RLC) return std::string();
    if (!partsValid(v, p)) return std::nullopt;
    // This is 1/(LC) - (Ri/L)² with µH and µF converted. L = 806.3, C = 31.416 and Ri = 0 give
    // about 3.948e7, whose root over 2π is 1000 Hz. From Ri = sqrt(L/C), here about 5.07 ohms, the
    // difference is no longer positive.
    const double x = 1e12 / (p.L * p.C) - std::pow(p.Ri * 1e6 / p.L, 2);
    if (x <= kZero) return std::string("Ri!");
    return std::string(english ? "resonance frequency" : "Resonanzfrequenz ") + " " +
           formatFixed(std::sqrt(x) * 0.15915494309189535, 0) + " Hz";
}

BandTexts bandTexts(double fm, int percent, bool english) {
    BandTexts t;
    // fm is a double, so the percentage isn't cut by integer division: 25% of 1000 Hz gives 250
    // Hz.
    t.b = fm * percent / 100.0;
    t.percent = "B= " + std::to_string(percent) + "%";
    t.bandwidth = (english ? "band width " : "Bandbreite ") + formatFixed(t.b, 0) + " Hz";
    return t;
}

Proposal proposeParts(Variant v, double Re, double fm, int percent, bool english) {
    Proposal p;
    if (fm <= 10) return p;
    switch (v) {
    case Variant::RC:
        if (Re <= kZero) break;
        // R = 2 Re lowers the level to a third where the capacitor hardly conducts. C is chosen so
        // that its reactance equals R at fm: Re = 8 and fm = 200 give 16 ohms and 49.7 µF.
        p.R = shown(2 * Re, 1, english);
        p.C = shown(1e6 / (4 * kPi * Re * fm), 1, english);
        break;
    case Variant::RL:
        if (Re <= kZero) break;
        p.R = formatFixed(2 * Re, 0);
        // The coil's reactance equals 2 Re at fm: for Re = 8 and fm = 1000 it is 2546.5 µH, or 16
        // ohms.
        p.L = shown(Re * 1e6 / (kPi * fm), 1, english);
        break;
    case Variant::RLC: {
        const double b = fm * percent / 100.0;
        if (b <= kZero) break;
        // C and L are paired so that they resonate at fm, and R sets the band width as 1 / (2π R
        // C). For fm = 1000 and 50%, C is 31.4 µF, L 806.3 µH and R 10.1 ohms. R is worked out
        // from the unrounded C.
        const double C = 31416 / fm;
        p.C = shown(C, 1, english);
        p.L = shown(1e8 / (4 * kPi * kPi * kPi * fm), 1, english);
        p.Ri = "0";
        p.R = shown(1e6 / (kTwoPi * C * b), 1, english);
        break;
    }
    }
    return p;
}

std::optional<double> stepPart(PartStepper which, double value, int direction) {
    if (direction == 0) return 1.0;
    struct Limits {
        double down;       ///< lowest value that steps down
        bool downOpen;     ///< down only above `down`
        double upBelow;    ///< up only below
    };
    // The rows follow the order of PartStepper (R, L, C), because the enum value is the index. The
    // -1 of an unreadable edit passes neither the lower limits nor the test for stepping up.
    static constexpr Limits limits[] = {{0.11, false, 199}, {1.001, true, 49000}, {0.1, false, 999}};
    const Limits& l = limits[int(which)];
    if (direction < 0) {
        const bool may = l.downOpen ? value > l.down : value >= l.down;
        return may ? std::optional(NextE24Down(value)) : std::nullopt;
    }
    return value > 1e-4 && value < l.upBelow ? std::optional(NextE24Up(value)) : std::nullopt;
}

std::optional<double> stepCentreFrequency(double fm, int direction) {
    if (direction == 0) return 1000.0;
    if (direction < 0) {
        if (fm <= 20) return std::nullopt;
        // Going down, a boundary belongs to the finer step below it; going up, to the coarser one
        // above. So steps can be retraced: 100 goes to 99 and back, or to 110 and back.
        if (fm <= 100) return fm - 1;
        if (fm <= 1000) return fm - 10;
        if (fm <= 10000) return fm - 100;
        return fm - 1000;
    }
    if (fm < 100) return fm + 1;
    if (fm < 1000) return fm + 10;
    if (fm < 10000) return fm + 100;
    if (fm <= 24000) return fm + 1000;
    return std::nullopt;
}

bool importResponse(Measurement& m, int slot) {
    const TMeasurementSlot& s = MeasurementSlots[std::size_t(slot)];
    if (s.Used == False32) {
        m.SplFirstIndex = m.SplLastIndex = 0;
        m.SplImported = false;
        return false;
    }
    m.SplHasPhase = s.HasPhase != False32;
    // The copy is limited to the array, while the slot's own limits are stored as they are;
    // SimulateEqualizer cuts them to its range.
    for (int i = std::max(0, s.FirstIndex); i <= std::min(kGridPoints - 1, s.LastIndex); ++i) {
        m.SplLevel[std::size_t(i)] = s.Values[std::size_t(i)] - s.MaxValue;
        m.SplPhase[std::size_t(i)] = s.Phase[std::size_t(i)];
    }
    m.SplFirstIndex = s.FirstIndex;
    m.SplLastIndex = s.LastIndex;
    m.SplImported = true;
    // The measurement window's names: 2..4 for the response slots 4..6.
    CrossoverExchange.CrossoverResponseFiles[4] = SlotFileNames[std::size_t(slot - 2)];
    m.SplComment = SlotNames[std::size_t(slot - 2)];
    return true;
}

bool importImpedance(Measurement& m, int slot) {
    // Cleared before the slot is looked at, so the early return on an empty slot leaves it false.
    m.ZImported = false;
    const TMeasurementSlot& s = MeasurementSlots[std::size_t(slot)];
    if (s.Used == False32) return false;
    m.ZHasPhase = s.HasPhase != False32;
    for (int i = std::max(0, s.FirstIndex); i <= std::min(kGridPoints - 1, s.LastIndex); ++i) {
        // The slot holds magnitude and degrees. 8 ohms at 60° become 4 + 6.93j; without a measured
        // phase the impedance counts as purely real.
        const double phi = m.ZHasPhase ? s.Phase[std::size_t(i)] * kPi / 180 : 0;
        m.ZReal[std::size_t(i)] = s.Values[std::size_t(i)] * std::cos(phi);
        m.ZImag[std::size_t(i)] = s.Values[std::size_t(i)] * std::sin(phi);
    }
    m.ZFirstIndex = s.FirstIndex;
    m.ZLastIndex = s.LastIndex;
    m.ZImported = true;
    // The measurement window's names: 5..7 for the impedance slots 1..3.
    CrossoverExchange.CrossoverImpedanceFiles[4] = SlotFileNames[std::size_t(slot + 4)];
    m.ZComment = SlotNames[std::size_t(slot + 4)];
    return true;
}

void exportNetwork(TNetworkExport& slot, Variant v, const Parts& p) {
    // The type code is cleared first and set last in both places, so the slot has no type while
    // curve and parts are changing.
    slot.Parts[0] = 0;
    slot.ImpedanceReal[0] = 0;
    if (partsValid(v, p)) {
        for (int i = firstSimulatedIndex(); i <= lastSimulatedIndex(); ++i) {
            const TComplex z = networkImpedance(v, p, IndexToFrequency(i));
            slot.ImpedanceReal[std::size_t(i)] = z.re;
            slot.ImpedanceImag[std::size_t(i)] = z.im;
        }
        slot.Parts[1] = p.R;
        // The record keeps coils in mH, hence the division; parts the variant lacks become 0.
        slot.Parts[2] = usesL(v) ? p.L / 1000 : 0;
        slot.Parts[3] = usesL(v) ? p.Ri : 0;
        slot.Parts[4] = usesC(v) ? p.C : 0;
        slot.Parts[5] = p.Re;
        slot.Parts[6] = p.Le / 1000;
    }
    slot.Parts[0] = double(int(v));
    slot.ImpedanceReal[0] = double(int(v));
}

}  // namespace eq
