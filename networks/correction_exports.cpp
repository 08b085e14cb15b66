/*
 * Writes the impedance curve and part values of a correction network or an equalizer into the
 * shared exchange records that the crossover sections use. Both writers check the target and the
 * simulation, ask before overwriting if the settings want it, clear the type code, fill in curve
 * and parts, and set the code last. The equalizer can then hand on its own attenuator and
 * correction to the same target. Whatever was written or refused, both finish by announcing the
 * filter panel.
 */
#include "networks/correction_exports.h"

#include "core/frequency_grid.h"
#include "core/main_panel.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/window_frame.h"

namespace impcorr {

namespace {

constexpr double kCorrectionTwoPi = 6.283185307179586;

/// Steps 1 and 2 of both writers: a valid simulation, and Yes when a filled slot is overwritten.
bool mayWrite(bool simulationValid, const TNetworkExport& slot, int helpContext) {
    // Validity is tested first, so an invalid simulation never raises a question. The question
    // itself needs both the setting and a filled slot.
    if (!simulationValid) return false;
    if (AppSettings.AskBeforeOWfsim && slot.present() &&
        !frame::confirmYes(isEnglish() ? "Overwrite existing values?" : "Vorhandene Werte überschreiben?",
                           helpContext)) {
        return false;
    }
    return true;
}

/// Steps 3 and 4: type code zeroed, the impedance at the grid indices of 2 Hz .. 100 kHz.
template <class Impedance>
void writeImpedance(TNetworkExport& slot, Impedance impedanceAt) {
    // Element 0 of the real parts holds the type code, not an impedance; the loop starts above it.
    // Both copies of the code stay zero until the caller has stored the parts, so a half-written
    // slot carries no type.
    slot.Parts[0] = 0;
    slot.ImpedanceReal[0] = 0;
    for (int i = FrequencyToIndex(2); i <= FrequencyToIndex(100000); ++i) {
        const TComplex z = impedanceAt(IndexToFrequency(i));
        slot.ImpedanceReal[std::size_t(i)] = z.re;
        slot.ImpedanceImag[std::size_t(i)] = z.im;
    }
}

/// A question with Yes, No and Help; true only for Yes.
bool askPassOn(const char* english, const char* german, int helpContext) {
    return frame::confirmYes(isEnglish() ? english : german, helpContext);
}

}  // namespace

void correctionPanelStep() { announceMainPanel(MainPanel::Filters); }

void ExportCorrectionToFilter(int target, const CorrectionExport& c) {
    if (target >= 1 && target <= 4) {
        // Targets count from 1, slots from 0. Another target writes nothing but still reaches the
        // panel step.
        TNetworkExport& slot = CrossoverExchange.ImpCorrExport[std::size_t(target - 1)];
        if (mayWrite(c.simulationValid, slot, c.helpContext)) {
            writeImpedance(slot, [&](double f) { return exportedImpedance(c.members, c.parts, f); });
            // Each member is present unless the choice is the other one alone, so `Both` sets both
            // flags. Parts of an absent member are stored as 0, even if the edits still hold
            // values for them.
            const bool resonant = c.members != Members::RcOnly;
            const bool rc = c.members != Members::ResonantOnly;
            slot.Parts[1] = resonant ? c.parts.r1 : 0;
            slot.Parts[2] = resonant ? c.parts.l : 0;
            slot.Parts[3] = 0;
            slot.Parts[4] = resonant ? c.parts.c1 : 0;
            slot.Parts[5] = rc ? c.parts.r2 : 0;
            slot.Parts[6] = rc ? c.parts.c2 : 0;
            const double code = double(int(c.members));
            slot.Parts[0] = code;
            slot.ImpedanceReal[0] = code;
        }
    }
    correctionPanelStep();
}

bool equalizerInputsValid(const EqualizerState& eq) {
    // Each variant is judged by its own parts: RC ignores l and ri, RL ignores c, and RLC needs
    // both sets. le and ri may be zero, the others must exceed the threshold. An unknown variant
    // is invalid.
    constexpr double z = kZero;
    const bool rc = eq.re > z && eq.le >= 0 && eq.c > z && eq.r > z;
    const bool rl = eq.re > z && eq.le >= 0 && eq.r > z && eq.ri >= 0 && eq.l > z;
    switch (eq.variant) {
    case 1: return rc;
    case 2: return rl;
    case 3: return rc && rl;
    default: return false;
    }
}

TComplex equalizerImpedance(const EqualizerState& eq, double f) {
    const double w = kCorrectionTwoPi * f;
    const TComplex one{1, 0};
    // Parallel branches add as admittances: r always, c unless RL, and the coil in series with ri
    // unless RC. For RC with r = 10 and c = 10 at 1591.55 Hz, w is 10000, y is 0.1 + 0.1j and the
    // result 5 - 5j ohms. r must not be zero.
    TComplex y = ComplexDiv(one, {eq.r, 0});
    if (eq.variant != 2) y = ComplexAdd(y, {0, w * eq.c / 1e6});
    if (eq.variant != 1) y = ComplexAdd(y, ComplexDiv(one, {eq.ri, w * eq.l / 1e6}));
    return ComplexDiv(one, y);
}

void PublishEqualizer(int target, const EqualizerState& eq) {
    // Invalid inputs leave the slot as it was: a zeroed slot with a type
    // code would look filled, and the sections would simulate a stale curve.
    if (target >= 1 && target <= 3 && equalizerInputsValid(eq)) {
        // The target stops at 3 because the `Equalizer` entry is the source of the pass-on below.
        const std::size_t t = std::size_t(target - 1);
        const std::size_t e = std::size_t(CrossoverBranch::Equalizer);
        TCrossoverExchange& x = CrossoverExchange;
        TNetworkExport& slot = x.EqExport[t];
        if (mayWrite(eq.simulationValid, slot, eq.helpContext)) {
            writeImpedance(slot, [&](double f) { return equalizerImpedance(eq, f); });
            const bool hasL = eq.variant != 1;
            const bool hasC = eq.variant != 2;
            slot.Parts[1] = eq.r;
            // µH become mH in the record: 1500 is stored as 1.5. The same holds for le.
            slot.Parts[2] = hasL ? eq.l / 1000 : 0;
            slot.Parts[3] = hasL ? eq.ri : 0;
            slot.Parts[4] = hasC ? eq.c : 0;
            slot.Parts[5] = eq.re;
            slot.Parts[6] = eq.le / 1000;
            slot.Parts[0] = eq.variant;
            slot.ImpedanceReal[0] = eq.variant;

            // Both pass-on questions come only after the equalizer itself was written; a refused
            // overwrite skips them as well.
            if (eq.passPad && askPassOn("also export pad (R1,R2) values?",
                                        "gewählte Dämpfung (R1,R2) ebenfalls exportieren?", eq.helpContext)) {
                const TPadExport& from = x.PadExport[e];
                TPadExport& to = x.PadExport[t];
                to.R1 = from.R1;
                to.R2 = from.R2;
                to.PadHasShunt = from.PadHasShunt;
                to.PadExported = True32;
            }
            if (eq.passCorrection && askPassOn("also export impedance correction values?",
                                               "Auch gewählte Impedanzkorrektur exportieren?", eq.helpContext)) {
                const TNetworkExport& from = x.ImpCorrExport[e];
                TNetworkExport& to = x.ImpCorrExport[t];
                for (int i = FrequencyToIndex(2); i <= FrequencyToIndex(100000); ++i) {
                    to.ImpedanceReal[std::size_t(i)] = from.ImpedanceReal[std::size_t(i)];
                    to.ImpedanceImag[std::size_t(i)] = from.ImpedanceImag[std::size_t(i)];
                }
                // The loop above begins at the index of 2 Hz, so the type code in element 0 has to
                // be copied separately.
                to.ImpedanceReal[0] = from.ImpedanceReal[0];
                for (std::size_t k = 0; k <= 6; ++k) to.Parts[k] = from.Parts[k];
            }
        }
    }
    correctionPanelStep();
}

}  // namespace impcorr
