#pragma once
// The numbers of the PCB window: a track's current against its size and
// temperature rise (the IPC-2221A curve or the energy-limited pulse model),
// the current of a set of plated through-holes (the IPC-D-275 fit) and the
// conductor spacing for a voltage. Plain functions on doubles; temperatures
// in °C with kelvin = °C + 273, as the program always took it.

#include <optional>
#include <string>

#include "frame/fields.h"

namespace pcb {

/// The solved quantity of the track group, in the order the window tests its radio buttons.
enum class TrackSolve { Ambient, MaxTemp, Thickness, Width, Current, Time };

/// The track values as read; the readers give -1000 °C, -1 or time 0 for a text that is no number.
struct Track {
    double ambientC = 85;     ///< ambient temperature, °C
    double maxC = 140;        ///< maximum track temperature, °C
    double thicknessUm = 35;  ///< copper thickness, µm
    double widthMm = 1.278;   ///< track width, mm
    double lengthMm = 10;     ///< track length, mm
    double currentA = 10;     ///< current, A
    double timeMs = 10;       ///< pulse time, ms
    bool energyModel = false; ///< the energy-limited model instead of IPC-2221A
    bool innerLayer = false;  ///< IPC-2221A factor 0.024 instead of 0.048
};

inline constexpr double kKelvinOffset = 273;  ///< the program's °C to K offset

/// The solved quantity in the unit of its edit (°C, µm, mm, A, ms). A
/// temperature that cannot be solved is nullopt (its edit is emptied); the
/// other solvers give 0 when they cannot solve. No solver fails on a zero
/// temperature difference.
std::optional<double> solveTrack(const Track& t, TrackSolve what);
/// The track with the solved quantity written in (a failed temperature as -1 K).
Track withSolved(Track t, TrackSolve what);

/// The detail values of a track.
struct TrackDetails {
    double areaMm2 = 0;        ///< width × thickness
    double areaSqMil = 0;      ///< square mils
    double resistanceMOhm = 0; ///< at the maximum temperature; 0 for no cross-section
    double powerW = 0;
    double dropMV = 0;
    double densityAPerMm2 = 0; ///< 0 for no cross-section
    double copperOzPerSqFt = 0;
    double riseK = 0;          ///< maximum minus ambient
};
TrackDetails trackDetails(const Track& t);

/// The unit and detail labels of the track group, with the language's decimal mark where it is localized.
struct TrackLabels {
    std::string ambient, maximum;   ///< `Label2`, `Label3`: the Fahrenheit forms
    std::string thickness, width, length, current;   ///< `Label1`, `Label8`, `Label11`, `Label4`
    std::string area, resistance, power, drop, density, copper, rise;   ///< `Label13`, `Label6`, `Label5`, `Label10`, `Label12`, `Label15`, `Label9`
};
TrackLabels trackLabels(const Track& t);

/// The validity ranges of one track model; an input outside its range is red.
struct TrackRanges {
    frame::Range rise;       ///< maximum minus ambient temperature, K
    frame::Range current;    ///< A
    frame::Range length;     ///< mm
    frame::Range thickness;  ///< µm
    frame::Range width;      ///< mm
    std::optional<frame::Range> time;   ///< ms; none: not checked
};
inline constexpr TrackRanges kIpcRanges{frame::between(10, 100), frame::aboveUpTo(0, 35), frame::aboveUpTo(0, 10000),
                                        frame::aboveUpTo(10, 110), {0.01, 11, false, false}, std::nullopt};
inline constexpr TrackRanges kEnergyRanges{frame::aboveUpTo(0, 450), frame::aboveUpTo(0, 100), frame::aboveUpTo(0, 10000),
                                           frame::aboveUpTo(1, 1000), {0.01, 26, false, false},
                                           frame::between(0.1, 10000)};
/// Both temperatures of a track, in kelvin, whatever the model.
inline constexpr frame::Range kTrackKelvin = frame::aboveUpTo(100, 550);
const TrackRanges& trackRanges(bool energyModel);

/// Which inputs lie inside the chosen model's validity range.
struct TrackValidity {
    bool temperatures = true;  ///< `Edittemp` and `Edit1` together
    bool current = true, length = true, thickness = true, width = true;
    bool time = true;          ///< only checked in the energy-limited model
};
TrackValidity trackValidity(const Track& t);

/// The constants of I = k ΔT^b (A / 645.16)^c of a via set.
struct ViaFit {
    double k, b, c;
};
ViaFit viaCurveFit(bool buried);

/// The solved quantity of the via group.
enum class ViaSolve { Drill, Plating, Count, Current };

/// The via values as read (-1 for a text that is no number).
struct Vias {
    double boardMm = 2;      ///< board thickness, the via length, mm
    double drillUm = 500;    ///< drill diameter, µm
    double platingUm = 20;   ///< copper on the hole wall, µm
    double count = 1;        ///< number of vias
    double currentA = 8;     ///< current through all of them, A
    double ambientC = 85, maxC = 140;  ///< from the track group, °C
    bool buried = false;
};

/// A count as typed, rounded up to a whole number; counts above 1,000,000 are taken as 1,000,000.
int roundViaCount(double typed);
/// The solved quantity (µm, µm, count, A); nullopt when it cannot be solved (the edit shows "?").
std::optional<double> solveVias(const Vias& v, ViaSolve what);

/// The detail values of a via set; `complete` false when any of board,
/// d, t, n, a, A or I is not above zero (the labels then show "?").
struct ViaDetails {
    bool complete = false;
    double oneAreaUm2 = 0;     ///< π t (d - t)
    double totalAreaUm2 = 0;   ///< n a
    double restDiameterUm = 0; ///< d - 2 t
    double aspectRatio = 0;    ///< board thickness / d
    double resistanceMOhm = -1;
    double powerW = 0;
    double dropMV = 0;
    double densityAPerMm2 = 0;
};
ViaDetails viaDetails(const Vias& v);

/// The via inputs' validity ranges (board mm, drill µm, plating µm, current A).
inline constexpr frame::Range kBoardRange = frame::aboveUpTo(0.2, 20);
inline constexpr frame::Range kDrillRange = frame::between(100, 5000);
inline constexpr frame::Range kPlatingRange = frame::between(10, 250);
inline constexpr frame::Range kViaCurrentRange = frame::aboveUpTo(0, 1000);

/// The labels of the via group, with the language's decimal mark where it is localized.
struct ViaLabels {
    std::string board, drill, ratio, rest, plating, count;   ///< `Label26`, `Label16`, `Label21`, `Label31`, `Label17`, `Label24`
    std::string totalArea, oneArea, resistance, drop;        ///< `Label19`, `Label20`, `Label29`, `Label30`
};
/// The labels of a via set; `kept` holds the labels that keep their text
/// when the set is not complete (`plating`, `count`), which then show "?" elsewhere.
ViaLabels viaLabels(const Vias& v, bool english, const ViaLabels& kept);

/// The spacing group's results: the voltage, the spacing in µm and mil and its mm and inch forms.
struct Spacing {
    double volts = 0, um = 0, mil = 0;
    std::string mm, inch;   ///< `Label33`, `Label34`
};
/// The spacing for a voltage (`fromVoltage`) or the voltage for a spacing in µm.
Spacing trackSpacing(double volts, double um, bool fromVoltage, bool innerLayers);
/// The spacing inputs' validity ranges (V, µm).
inline constexpr frame::Range kSpacingVoltageRange = frame::aboveUpTo(0, 100000);
inline constexpr frame::Range kSpacingUmRange = frame::aboveUpTo(0, 1000000);

/// The minimum spacing in mil for a voltage; 0 for no voltage.
double spacingMilForVoltage(double volts, bool innerLayers);
/// The voltage allowed on a spacing in mil; 0 below 1 mil.
double voltageForSpacingMil(double mil, bool innerLayers);
/// The spacing of bare external conductors from sea level to 3050 m for a
/// voltage (DC or AC peak), mm, by the published spacing table's column B2:
/// 0.1 up to 30 V, 0.6 up to 150 V, 1.25 up to 300 V, 2.5 up to 500 V and
/// 0.005 mm more per volt above; 0 for no voltage.
double bareSpacingMm(double volts);

}  // namespace pcb
