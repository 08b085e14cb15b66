#pragma once
// The correction networks' exports into the crossover sections: the
// impedance correction into `ImpCorrExport` and the equalizer into
// `EqExport`, with the equalizer's pass-on of its attenuator and its
// impedance correction. Both end with the main window's filter panel.

#include "networks/impedance_correction.h"

namespace impcorr {

/// What `ExportCorrectionToFilter` reads of the correction window.
struct CorrectionExport {
    Members members = Members::Both;
    Parts parts;                 ///< as last read from the window's edits
    bool simulationValid = false;
    int helpContext = 0;         ///< of the overwrite question
};
/// Publishes the correction into `ImpCorrExport` slot target - 1 (target
/// 1..4): nothing unless the simulation is valid; under `AskBeforeOWfsim`
/// a filled slot is overwritten only after Yes; elements 10..3690, the parts
/// by the members and the type code last. The panel step runs in every case.
void ExportCorrectionToFilter(int target, const CorrectionExport& correction);

/// The equalizer as `PublishEqualizer` reads it (R and Ri in ohm, L and Le in µH, C in µF).
struct EqualizerState {
    int variant = 1;             ///< 1 RC, 2 RL, 3 RLC
    double re = 0;
    double le = 0;
    double r = 0;
    double l = 0;
    double ri = 0;
    double c = 0;
    bool simulationValid = false;
    bool passPad = false;        ///< CheckBox3 "R1/R2"
    bool passCorrection = false; ///< CheckBox4 "Im.Korr."
    int helpContext = 0;
};
/// The equalizer's inputs are valid for its variant.
bool equalizerInputsValid(const EqualizerState& eq);
/// The equalizer's impedance (ohm) at f (Hz).
TComplex equalizerImpedance(const EqualizerState& eq, double f);
/// Publishes the equalizer into `EqExport` slot target - 1 (target 1..3),
/// then, with its boxes ticked and after Yes, copies the equalizer's
/// attenuator and impedance correction (slot 4) to the target. Invalid
/// inputs for the variant leave the slot as it was and ask nothing.
void PublishEqualizer(int target, const EqualizerState& eq);

/// The panel step of both writers: panel 4 shown or rebuilt.
void correctionPanelStep();

}  // namespace impcorr
