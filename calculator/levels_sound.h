#pragma once
// The converters of the calculator's level tab and of its frequency tab as
// plain routines: levels in dB, sone, ratios and neper with the sound
// pressure; audio voltage levels (dBu, dBV, dBm, V, mV, per cent); the AC
// voltage's RMS, peak, peak-to-peak and crest factor; frequency, wavelength
// and period at a speed of sound; run times; the line array's transition
// from near to far field. Each gives the texts its labels or edits show.

#include <array>
#include <optional>
#include <string>

#include "frame/range_rules.h"

namespace calc {

// ---- level -------------------------------------------------------------------------

/// The level group's input units in the order of `Pegel1` .. `Pegel5`.
enum class LevelUnit { DB, Sone, VoltageRatio, PowerRatio, Neper };
/// What turns `Edit9` red for the chosen unit.
const frame::RangeRule& levelRule(LevelUnit unit);
/// `Label34` .. `Label38`.
std::array<std::string, 5> ConvertLevel(LevelUnit unit, const std::string& value, bool english);

/// The dBu group's input units in the order of `dBu1` .. `dBu6`.
enum class DbuUnit { DBu, MV, V, Percent, DBV, DBm };
/// What turns `Edit14` red or yellow for the chosen unit.
const frame::RangeRule& dbuInputRule(DbuUnit unit);
/// The two dBm resistances, ohms.
extern const frame::RangeRule kTerminationRule;
/// `LabeldBu1` .. `LabeldBu6` for the value in `unit`, a dBm input referred
/// to `rIn` ohms and the dBm result to `rOut` ohms.
std::array<std::string, 6> ConvertDbu(DbuUnit unit, const std::string& value, const std::string& rIn,
                                      const std::string& rOut);

/// The AC voltage group's modes `Volt1` .. `Volt5`: which two values are given.
enum class AcMode { RmsCrest, PeakCrest, PeakPeakCrest, RmsPeak, RmsPeakPeak };
inline constexpr int kRms = 0, kPeak = 1, kPeakPeak = 2, kCrest = 3;
/// The edits' new texts (`Edit17` Urms, `Edit18` Up, `Edit19` Upp, `Edit20`
/// crest; none: left as they are) and the values that colour them.
struct AcVoltage {
    std::array<std::optional<std::string>, 4> texts;
    std::array<double, 4> values{};
};
/// `texts` are the four edits' texts; a computed voltage gets the decimals typed in its input.
AcVoltage CalcAcVoltage(AcMode mode, const std::array<std::string, 4>& texts);
/// Urms, Up and Upp: red at zero and below and above 1 MV.
extern const frame::RangeRule kVoltageRule;
/// The crest factor: red below 1 and above 100, yellow above 10.
extern const frame::RangeRule kCrestRule;
/// The characters before the first blank; "?" when there is none or the text starts with one.
std::string TextBeforeBlank(const std::string& text);

// ---- frequency and sound -------------------------------------------------------------

/// Speed of sound, m/s: usable between 10 and 10000, doubtful outside 300..500.
extern const frame::RangeRule kSoundSpeedRule;
/// A value that must be above zero (up to 10^9).
extern const frame::RangeRule kPositiveRule;
/// c in air at `celsius`, m/s: the square root of ((T + 273) · 11.656929 / 0.02896).
double AirSoundSpeed(double celsius);
/// The speed of sound in wood of `density` kg/m³ with 0 decimals; "0" up to 10 kg/m³.
std::string WoodSoundSpeed(double density);

/// The frequency group's inputs in the order of its radio buttons.
enum class FrequencyUnit { Hz, KHz, M, Cm, Mm, S, Ms, Us };
/// `Label44` (f), `Label45` (λ), `Label47` (λ/2), `Label48` (λ/4), `Label49` (2λ/3), `Label46` (T).
std::array<std::string, 6> ConvertFrequency(FrequencyUnit unit, const std::string& value, const std::string& speed);

/// The run-time group's inputs `runtime1` .. `runtime6`: a time, or a distance.
enum class RuntimeUnit { Us, Ms, S, Mm, Cm, M };
/// `Label51`: the distance that sound runs in the time, or the time it needs for the distance.
std::string ConvertRuntime(RuntimeUnit unit, const std::string& value, const std::string& speed, bool english);

/// The line array's wanted value: the distance, the height or the frequency.
enum class LineArrayWanted { Distance, Height, Frequency };
inline constexpr int kLaDistance = 0, kLaHeight = 1, kLaFrequency = 2;
/// Distance d (m), height h (m), frequency f (Hz) of the line array.
extern const std::array<frame::RangeRule, 3> kLineArrayRules;
/// The wanted edit's text: d = f · h² / (2 · c) solved for it, "?" when a
/// given value is out of range. `texts` are d, h, f; `speed` is c.
std::string CalcLineArray(LineArrayWanted wanted, const std::array<std::string, 3>& texts, const std::string& speed);

}  // namespace calc
