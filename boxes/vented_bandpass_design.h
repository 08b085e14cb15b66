#pragma once
// The vented band-pass box: the driver (or several, optionally in push-pull
// pairs) on the wall between a rear chamber 1 and a front chamber 2, each
// vented by one to eight tubes. The chamber and tube values with the
// validity colours of their edits, the tunings, the loss factor Ql, the
// count labels and the three design recipes of the "Tip" list. Plain
// routines on the window's values; the window (vented_bandpass_window) reads its
// controls, calls them and writes the returned texts and colours back.
//
// Writing a text into an edit runs that edit's change handler when the text
// really changes, so CalcVentpassChambers re-enters; the nested pass reads
// back what was written and gives the same values, so the window may apply
// the returned outputs in their order whatever the nesting.

#include <optional>
#include <string>

#include "core/shared_records.h"
#include "platform/graphics.h"

namespace boxes {

/// The window's unit-level design values.
struct VentpassState {
    int DriverCount = 1;         ///< drivers, or driver pairs in push-pull (ScrollBar1), 1..8
    int TubeCount1 = 1;          ///< tubes of chamber 1 (ScrollBar2), 1..8
    int TubeCount2 = 1;          ///< tubes of chamber 2 (ScrollBar4), 1..8
    double Volume1 = 0;          ///< net volume of chamber 1, litres
    double Volume2 = 0;          ///< net volume of chamber 2, litres
    double TubeDiameter1 = 0;    ///< inner diameter of one tube of chamber 1, cm
    double TubeDiameter2 = 0;    ///< cm
    double TubeArea1 = 0;        ///< cross-section of all tubes of chamber 1, cm²
    double TubeArea2 = 0;        ///< cm²
    double TubeLength1 = 0;      ///< cm
    double TubeLength2 = 0;      ///< cm
    double Tuning1 = 0;          ///< tuning of chamber 1, Hz; 0 when it cannot be computed
    double Tuning2 = 0;          ///< Hz; 0 when it cannot be computed
    int Ql = 0;                  ///< loss factor of the box, 1..100 once estimated or taken
    double EffectiveVas = 0;     ///< litres, as the last recipe or chart computed it
};

/// End correction per diameter of the tuning the window shows.
inline constexpr double kVentpassEndCorrection = 0.732;

/// DriverCount x Vas (litres), halved with push-pull: the Vas' of the model.
/// The chart, the recipes, the export and the files all take it from here,
/// from the current inputs.
double VentpassEffectiveVas(int driverCount, double vas, bool pushPull);

/// A number for an edit or label: one decimal, ',' as mark unless English.
std::string VentpassNumberText(double value, bool english);

/// Validity colours (the window colour is the normal one).
/// Volume: yellow for 0.1 <= V <= 1 and from 200 l on, red below 0.1 l.
platform::Color VentpassVolumeColor(double volume);
/// Tube length: yellow for 2 <= l < 5, for l <= d/2 or l >= 5 d and from
/// 50 cm on; red below 2 cm.
platform::Color VentpassLengthColor(double length, double diameter);
/// Tube diameter: yellow for 2 <= d < 3 and 11 < d <= 20, red below 2;
/// a diameter above 20 cm keeps the window colour.
platform::Color VentpassDiameterColor(double diameter);

/// The texts of the chamber edits as the window holds them.
struct VentpassInputs {
    std::string Edit1;             ///< chamber 1 volume, litres
    std::string Edit2;             ///< chamber 1 tube diameter, cm
    std::string Edit3;             ///< chamber 1 tube length, cm
    std::string Edit4;             ///< chamber 1 tube cross-section, cm²
    std::string Edit5;             ///< chamber 2 volume, litres
    std::string Edit6;             ///< chamber 2 tube diameter, cm
    std::string Edit7;             ///< chamber 2 tube length, cm
    std::string Edit8;             ///< chamber 2 tube cross-section, cm²
    bool crossSection1 = false;    ///< CheckBox3: chamber 1 given by its cross-section
    bool crossSection2 = false;    ///< CheckBox4
};

/// What the chamber computation writes into the window, in the order the
/// window applies it: the two volume colours, then per chamber the derived
/// diameter (cross-section mode) or area (diameter mode) text, the length
/// and diameter colours and the tuning text.
struct VentpassChamberOutputs {
    platform::Color Edit1Color = platform::colors::Window;
    platform::Color Edit5Color = platform::colors::Window;
    std::optional<std::string> Edit2;   ///< the diameter, in cross-section mode only
    std::optional<std::string> Edit4;   ///< the area, in diameter mode only
    platform::Color Edit3Color = platform::colors::Window;
    platform::Color Edit2Color = platform::colors::Window;
    std::string Edit9;                  ///< Tuning1
    std::optional<std::string> Edit6;
    std::optional<std::string> Edit8;
    platform::Color Edit7Color = platform::colors::Window;
    platform::Color Edit6Color = platform::colors::Window;
    std::string Edit10;                 ///< Tuning2
};

/// Reads both chambers (a text that is no number counts as 0) into
/// `state`: cross-section mode d = sqrt(4 A / (pi N)) (0 unless A > 0),
/// diameter mode A = N pi d² / 4 (0 unless d > 0); the tuning
/// PortTuningFrequency(d, N, l, V, 0.732) when V >= 0.1, l >= 2 and d >= 2,
/// else 0. The window then runs UpdateVentpassQl, repaints and draws.
VentpassChamberOutputs CalcVentpassChambers(VentpassState& state, const VentpassInputs& inputs, bool english);

/// What the loss-factor step writes into the window.
struct VentpassQlUpdate {
    std::optional<int> ScrollBar3;   ///< the position to set (Auto Ql only)
    std::string Label16;
};
/// Auto Ql: Ql = Round(sqrt(6000 / (V1 + V2) + 1)) (halves to even) when
/// both volumes are at least 0.1 l, else Ql stays; then held to 1..100 and
/// set as the scroll-bar position. Without Auto Ql, Ql is `scrollPosition`.
/// Label16 = "Verlustfaktor Ql = " / "loss factor quality Ql = " and the
/// scroll bar's position.
VentpassQlUpdate UpdateVentpassQl(VentpassState& state, bool autoQl, int scrollPosition, bool english);

/// Label7: "1 Rohr (K1),  2 Rohre (K2)" and the like; "1 tube (c1), ..." in English.
std::string UpdateVentpassTubeLabel(int tubeCount1, int tubeCount2, bool english);

/// The driver labels.
struct VentpassDriverLabels {
    std::string Label4;   ///< "Anzahl Lautsprecher" / "number of speakers"
    std::string Label6;   ///< "3 Lautsprecher", "3 Lautsprecherpaare", "3 speakers", "3 pairs of speakers"
};
VentpassDriverLabels UpdateVentpassDriverLabel(int driverCount, bool pushPull, bool english);

/// The items of the "Tip" list (ComboBox1), by item index.
enum class VentpassRecipe { None = -1, BR122 = 0, CBP1 = 1, CBP2 = 2 };
/// The recipe of a ComboBox1 item index; None for no selection or an unknown index.
VentpassRecipe ventpassRecipeOfItem(int itemIndex);

/// What a recipe writes. The window writes, in this order, Edit1, Edit3,
/// then stores `tubeDiameter2` into TubeDiameter2 and writes Edit6, then
/// Edit5 (each write recomputes the chambers when the text changes); a
/// value the recipe cannot compute (no text) leaves its edit as it is.
/// With `computesLength2` it then asks VentpassRecipeLength2 for Edit7 with
/// TubeDiameter2 as the chamber computation left it.
struct VentpassSuggestion {
    bool applied = false;                ///< false: no item selected; only EffectiveVas was set
    std::optional<std::string> Edit1;    ///< V1
    std::optional<std::string> Edit3;    ///< L1
    double tubeDiameter2 = 0;            ///< d2, cm
    std::optional<std::string> Edit6;    ///< d2
    std::optional<std::string> Edit5;    ///< V2
    bool computesLength2 = false;        ///< "BR1-2-2" only
    double volume2 = 0;                  ///< V2 unrounded, litres
    int tubeCount2 = 1;                  ///< TubeCount2 as the recipe began
    double targetTuning2 = 0;            ///< fb2 = 2 fb1, Hz; 0 when fb1 has no value
};
/// EffectiveVas := VentpassEffectiveVas, then the recipe from the current
/// TubeDiameter1, TubeCount1 and TubeCount2, with A1 = N1 pi d1² / 4:
///   L1 = 168939 A1 Qts^1.8 / (fs² V1) - 0.88 sqrt(A1),
///   d2 = f d1 sqrt(N1 / N2) with f = sqrt(3) ("BR1-2-2") or sqrt(2);
///   "BR1-2-2": V1 = |15 Vas' Qts^2.87|, V2 = V1 / 2, and the chamber-2
///     length for fb2 = 2 fb1, fb1 = sqrt(94400 r1² N1 / (V1 Le1)) with
///     Le1 = L1 + 1.463 r1 sqrt(N1) (fb1 = 0 when Le1 <= 0);
///   "cBP1": V1 = 0.8 Vas' / ((0.8/Qts)² - 1) when Qts < 0.6, else 100;
///     V2 = 2 Qts² Vas';  "cBP2": V1 as "cBP1", V2 = 0.7071 V1.
VentpassSuggestion SuggestVentpassDesign(VentpassState& state, const TDriverParams& driver, VentpassRecipe recipe,
                                         bool pushPull, bool english);
/// The "BR1-2-2" chamber-2 length for Edit7, with r2 = tubeDiameter2 / 2:
/// L2 = 94400 r2² N2 / (fb2² V2) - 1.463 r2 sqrt(N2); none (Edit7 stays)
/// when fb2 or V2 is not above 0.
std::optional<std::string> VentpassRecipeLength2(const VentpassSuggestion& suggestion, double tubeDiameter2,
                                                 bool english);

}  // namespace boxes
