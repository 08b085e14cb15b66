#pragma once
// The numbers of the cooling window: the junction temperature of a
// surface-mount part, of a through-hole part with or without a heat sink,
// and the energetic heating of a body by a power source. Plain functions
// on doubles; powers of parts in mW, thermal resistances in K/W.

#include <optional>
#include <string>

#include "frame/range_rules.h"

namespace thermal {

// The ranges of the inputs, declared once for their colours and their hints:
// red outside the first range, yellow outside the second.
inline constexpr frame::RangeRule kAmbientRule{frame::aboveUpTo(-40, 200), frame::upTo(125), "°C"};
inline constexpr frame::RangeRule kPowerRule{frame::aboveUpTo(0, 1e7), frame::upTo(10000), "mW"};
inline constexpr frame::RangeRule kRthRule{frame::aboveUpTo(0, 10000), frame::upTo(500), "K/W"};
/// Rth(jc1): 0 for a package that gives none.
inline constexpr frame::RangeRule kCaseRthRule{frame::between(0, 10000), frame::upTo(500), "K/W"};
/// A junction temperature; it must also lie above the ambient temperature.
inline constexpr frame::RangeRule kJunctionRule{frame::aboveUpTo(-40, 300), frame::upTo(150), "°C"};
inline constexpr frame::RangeRule kDensityRule{frame::aboveUpTo(0, 25000), std::nullopt, "kg/m³"};
inline constexpr frame::RangeRule kHeatCapacityRule{frame::aboveUpTo(0, 20000), std::nullopt, "J/kgK"};
inline constexpr frame::RangeRule kHeatingPowerRule{frame::aboveUpTo(0, 1e6), std::nullopt, "W"};
/// A start temperature: -273 <= T1 < 300 °C.
inline constexpr frame::RangeRule kStartRule{{-273, 300, true, false}, std::nullopt, "°C"};
/// An end temperature: up to 300 °C and above the start temperature.
inline constexpr frame::RangeRule kEndRule{frame::aboveUpTo(-273, 300), std::nullopt, "°C"};
/// A mass, volume or time in the unit its label shows.
inline constexpr frame::Range kAmountRange = frame::aboveUpTo(0, 1e6);
inline constexpr frame::Range kTimeRange = frame::aboveUpTo(0, 1e6);

/// An input's colour: the window colour, red for invalid, yellow for unusual.
enum class Tint { Window, Red, Yellow };

/// The solved quantity of a junction calculator. `Rth` is Rth(ja) of the
/// surface-mount part, Rth(ja2) of a through-hole part without heat sink
/// and Rth(ha) with one.
enum class JunctionSolve { Ambient, Power, Rth, Junction };

/// A surface-mount part (the readers give -60 °C or -1 for a text that is no number).
struct Smd {
    double ambientC = 85;   ///< Ta
    double powerMW = 350;   ///< P1
    double rthJa = 60;      ///< Rth(ja1)
    double junctionC = -60; ///< Tj1
};
/// The solved quantity; nullopt when the requirements are not met.
std::optional<double> solveSmd(const Smd& s, JunctionSolve what);
/// dT(ja) = Rth(ja1) P1 / 1000, K.
double smdRise(const Smd& s);

/// A through-hole part (Tj reads as -100 °C when it is no number).
struct Thd {
    double ambientC = 85;    ///< Ta
    double powerMW = 500;    ///< P2
    double rthJa = 50;       ///< Rth(ja2), without heat sink
    double rthHa = 20;       ///< Rth(ha), heat sink to ambient
    double junctionC = -100; ///< Tj2
    double rthCh = 1;        ///< Rth(ch), case to heat sink
    double rthJc = 5;        ///< Rth(jc2), junction to case
    bool heatSink = false;
};
/// The solved quantity (`Rth` is Rth(ha) with a heat sink, Rth(ja2) without); nullopt when not solvable.
std::optional<double> solveThd(const Thd& t, JunctionSolve what);
/// Rth(jc2) + Rth(ch) + Rth(ha).
double thdChain(const Thd& t);
/// dT(jc) = Rth(jc2) P2 / 1000, K.
double thdCaseRise(const Thd& t);

/// A value's colour by its rule: red outside the valid range, yellow outside the usual one.
Tint rangeTint(double value, const frame::RangeRule& rule);

/// The heating solved quantity.
enum class HeatingSolve { Time, Power, EndTemperature };

/// A body heated by a source: the values in SI units (mass kg, time s).
struct Heating {
    double massKg = 1;
    double specificHeat = 897;  ///< cp, J/(kg K)
    double powerW = 10;
    double startC = 20, endC = 60;
    double timeS = -1;
    double efficiency = 1;      ///< η, 0.01 .. 1
};
/// The mass of a given volume, kg: the volume in litres (else millilitres)
/// and the density in kg/m³; nullopt when either is not above zero.
std::optional<double> massOfVolume(double volume, bool litres, double density);
/// The volume of a given mass, m³: the mass in grams (else kilograms);
/// nullopt when mass or density is not above zero.
std::optional<double> volumeOfMass(double mass, bool grams, double density);
/// The energy line of a heating: "Energie Q= 35,9 kJ = 9,97 Wh" in German,
/// "Energy Q= 35.9kJ = 9.97 Wh" in English; `joules` = P t.
std::string energyLine(double joules, bool english);

/// A start temperature in its range: -273 <= T1 < 300 °C.
bool startTemperatureValid(double startC);
/// An end temperature in its range: T1 < T2 <= 300 °C.
bool endTemperatureValid(double startC, double endC);
/// The solved quantity (s, W, °C); nullopt when the requirements are not met.
std::optional<double> solveHeating(const Heating& h, HeatingSolve what);

}  // namespace thermal
