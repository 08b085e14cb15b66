#pragma once
// The NTC numbers: the Beta model R(T) = R25 · exp(B · (1/T - 1/298.15 K))
// and its inverse, the divider of the NTC with a fixed resistor R2 on a
// supply U read by a ratiometric ADC, the working point from a resistance,
// a temperature or the divider voltage, the tables over -60..200 °C, and
// the chart's rounded axis limits. Plain functions on doubles.

#include <array>
#include <optional>

namespace ntc {

inline constexpr int kTableMin = -60;   ///< °C
inline constexpr int kTableMax = 200;   ///< °C
inline constexpr int kTableSize = kTableMax - kTableMin + 1;

/// R(T) in the unit of r25; T in °C. Not finite when it overflows.
double resistanceAt(double tCelsius, double r25, double b);
/// T(R) in °C; nullopt when the model gives no temperature above absolute zero.
std::optional<double> temperatureOf(double r, double r25, double b);
/// The divider's output: across R2 with the NTC on top, across the NTC below.
double dividerVoltage(double r, double r2, double u, bool ntcBelow);
/// The NTC resistance of a divider output (the inverse of `dividerVoltage`).
double resistanceOfVoltage(double ux, double r2, double u, bool ntcBelow);
/// The part of U at the output, the ADC's ratio.
double dividerRatio(double r, double r2, bool ntcBelow);

/// Where the working point comes from.
enum class Source { Resistance = 1, Temperature = 2, Voltage = 3 };

/// The inputs as read (-1 for a text that is no number): R kOhm, T °C, Ux V, B K, R25 kOhm, R2 kOhm, U V.
struct Input {
    Source source = Source::Temperature;
    double r = -1, t = -1, ux = -1, b = -1, r25 = -1, r2 = -1, u = -1;
    bool ntcBelow = false;
};
/// The working point: R, T and Ux; `valid` false when it cannot be computed.
struct WorkingPoint {
    bool valid = false;
    double r = 0, t = 0, ux = 0;
    /// The inputs pass, but the model gives no finite result (or no temperature above 0 K).
    bool outsideModel = false;
};
WorkingPoint NtcFromResistance(const Input& in);
WorkingPoint NtcFromTemperature(const Input& in);
WorkingPoint NtcFromVoltage(const Input& in);
/// The working point of the input's source.
WorkingPoint workingPoint(const Input& in);

/// The five tables by whole °C from -60 to 200: Rt kOhm, Ut V, At digits, Pt and Pr mW.
struct Tables {
    std::array<double, kTableSize> rt{}, ut{}, at{}, pt{}, pr{};
    bool withDivider = false;   ///< Ut, At, Pt and Pr computed (R2 and U given)
    bool finite = true;         ///< every value is a finite number
    static int index(int tCelsius) { return tCelsius - kTableMin; }
};
/// The tables of a valid model; `nmax` the ADC's full scale 2^n - 1.
Tables fillTables(double r25, double b, double r2, double u, bool ntcBelow, double nmax);
/// 2^n - 1.
double adcFullScale(int bits);

/// Colour bands of an input value, as the window shows them.
enum class Band { Invalid, Doubtful, Plausible };
/// The divider output against the supply: red unless 1e-11 < Ux < U - 1e-11.
bool voltageInRange(double ux, double u);

/// Chart limits: x = m · 10^e, m in [1, 10); Trunc(m + 1) · 10^e and
/// Trunc(m - 1) · 10^e (0 for m below 2). Values at or below 0 give 0.
double NiceUpperLimit(double x);
double NiceLowerLimit(double x);
/// The leading digit (1..10) and decimal exponent of a positive x; 0, 0 for x at or below 0.
struct MantissaExponent {
    int digit = 0;
    int exponent = 0;
};
MantissaExponent SplitMantissaExponent(double x);

}  // namespace ntc
