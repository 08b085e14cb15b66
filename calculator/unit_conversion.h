#pragma once
// The converters of the calculator's first and fifth tab as plain routines:
// lengths (with feet and inches and the nearest inch fraction), areas,
// volumes, masses and forces, temperatures. Each takes the edits' texts and
// the chosen unit and gives the texts of its result labels ("=" and the
// number with the language's decimal mark, then the unit); "?" where the
// input allows no result.

#include <array>
#include <string>

#include "frame/range_rules.h"
#include "platform/graphics.h"

namespace calc {

/// An area, volume or mass to convert: above 0 up to 10^9 of its unit.
extern const frame::RangeRule kQuantityRule;
/// A length to convert: 0 up to 10^9 of its unit.
extern const frame::RangeRule kLengthRule;
/// The inches added to the feet: 0 up to below 12.
extern const frame::RangeRule kAddedInchesRule;
/// The acceleration of gravity the masses and forces are converted with, m/s².
extern const frame::RangeRule kGravityRule;

/// The program's zero: a value counts as present above it.
inline constexpr double kZero = 1e-11;

/// The number of a number edit's text, or `substitute` for a text that is no number.
double numberOr(const std::string& text, double substitute);

// ---- length ---------------------------------------------------------------------

/// n/d of an inch; `inexact` when it only comes near.
struct Fraction {
    int numerator = 1;
    int denominator = 1;
    bool inexact = false;
};
/// The fraction n/d (1 <= n <= d <= maxDen; maxDen outside 2..144 counts 12)
/// nearest to the fractional part of x >= 0; among equally near ones the
/// smallest denominator, then numerator. A whole x gives 1/1 exactly; the
/// fraction never rounds up to the next whole number: 1/1 for a part below
/// 0.99999999999 becomes (maxDen - 1)/maxDen.
Fraction NearestFraction(int maxDen, double x);
/// At least 3 characters, exactly one '/', not first, a number on each side.
bool IsFractionText(const std::string& text);
/// The number before the '/' divided by the one after it; 0 for a divisor of zero.
double ParseFraction(const std::string& text);

/// The length group's input units, in the order of its radio buttons.
enum class LengthUnit { Mil, Mm, Cm, M, Inch, FootInch, InchFraction };
/// One text per unit row, in the order of `LengthUnit` (`Label40`, `Label1` ..
/// `Label4`, `Labelftin`, `Label39`); the chosen unit's row shows the input.
/// The foot row gives feet and inches as well from one foot on.
struct LengthTexts {
    std::array<std::string, 7> labels;
};
inline constexpr int kFeetInches = 5;
inline constexpr int kInchFraction = 6;
/// `value` in `unit`; `second` the additional inches (foot/inch) or the fraction (inch plus fraction).
LengthTexts ConvertLength(LengthUnit unit, const std::string& value, const std::string& second, int maxFraction);
/// The inch fraction label of `inches`: =2" +3/4", =3" ", =2" + ca.11/12".
std::string InchFractionText(double inches, int maxFraction);

// ---- area and volume ---------------------------------------------------------------

enum class AreaUnit { Mm2, Cm2, M2, SqIn, SqFt };
inline constexpr std::size_t kAreaUnits = 5;
/// One text per unit row, in the order of `AreaUnit`; the chosen unit's row shows the input.
std::array<std::string, kAreaUnits> ConvertArea(AreaUnit unit, const std::string& value);

/// The volume units: the nine inputs first, then the four that are only shown.
enum class VolumeUnit { Mm3, Cm3, L, M3, CuIn, CuFt, DryPint, LiquidPint, Gallon, DryQuart, Peck, Gill, LiquidQuart };
inline constexpr std::size_t kVolumeRows = 13;
/// One text per unit, in the order of `VolumeUnit`; the chosen unit's row shows the input.
std::array<std::string, kVolumeRows> ConvertVolume(VolumeUnit unit, const std::string& value);

// ---- mass and temperature ---------------------------------------------------------------

/// The mass group's units in the order of its radio buttons `masse1` .. `masse10`.
enum class MassUnit { G, Kg, Oz, Lb, N, DaN, KN, Grain, Dram, Stone };
inline constexpr std::size_t kMassUnits = 10;
/// One text per unit row, in the order of `MassUnit`; the chosen unit's row shows the input.
std::array<std::string, kMassUnits> ConvertMass(MassUnit unit, const std::string& value, const std::string& gravity);

/// The input scales of the temperature group.
enum class TemperatureScale { Celsius, Kelvin, Fahrenheit, Reaumur, Rankine, Delisle };
/// The plausible band of a scale: red below absolute zero, yellow below
/// -100 °C and above 1000 °C, each expressed in the scale.
const frame::RangeRule& temperatureRule(TemperatureScale scale);
/// The six scales' rows, then Newton and Rømer.
inline constexpr std::size_t kTemperatureRows = 8;
/// One text per row, the input scale's row showing the input; "?" for a text
/// that is no number or a value below absolute zero.
std::array<std::string, kTemperatureRows> ConvertTemperature(TemperatureScale scale, const std::string& value);

}  // namespace calc
