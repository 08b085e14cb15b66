#pragma once
// The driver window's computation, apart from the window: the texts of one
// driver as typed or read from a file (either decimal mark), their check,
// and the values derived from a driver (the driver file's [other TSPs]).

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/shared_records.h"

/// The fields of a driver, in the order of the [Chassis] keys.
enum DriverField : int {
    FieldManufactor,
    FieldName,
    FieldComment,
    FieldSizetext,
    FieldQts,
    FieldQes,
    FieldQms,
    FieldVas,
    Fieldfs,
    FieldRe,
    FieldDia,
    FieldVol,
    FieldLe,
    FieldRMSpower,
    FieldXparameter,
    FieldXvalue,
    FieldManulink,
    FieldDatalink,
    kDriverFieldCount
};

/// The [Chassis] key of a field ("manufactor", "Qts", "RMS-power", ...).
const char* driverFieldKey(DriverField field);
/// True for the fields that hold a number text.
bool isNumberField(DriverField field);

/// One driver as texts, the way the window's edits and the file hold it.
struct DriverEntry {
    std::array<std::string, kDriverFieldCount> text;
    bool useQesQms = false;       ///< Qts follows from Qes and Qms
    bool useXparameter = false;   ///< the extra parameter is in use

    std::string& operator[](DriverField f) { return text[std::size_t(f)]; }
    const std::string& operator[](DriverField f) const { return text[std::size_t(f)]; }
};

/// How a field looks: window colour, yellow, red (in rising order).
enum class FieldState { Valid, Doubtful, Invalid };

/// The check of an entry.
struct DriverCheck {
    std::array<FieldState, kDriverFieldCount> state{};
    /// The values as parsed (0 where a text is no number), Qts from Qes and
    /// Qms with `useQesQms`, dia rounded to 0.1 cm and diaExact as typed,
    /// the extra parameter only while in use, the nominal impedance and the
    /// sensitivity derived.
    TDriverParams driver;

    FieldState operator[](DriverField f) const { return state[std::size_t(f)]; }
    /// No field is invalid: the driver can be accepted and saved.
    bool valid() const;
};

/// Qes Qms / (Qes + Qms); 0 when Qes or Qms is not above 1e-11.
double qtsFromQesQms(double qes, double qms);

/// Checks every field. Invalid (red): a number text that `IsNumberText`
/// rejects, and what `driverErrorBits` refuses in a stored driver (no
/// manufacturer or name, Qts below 0.01, Qes or Qms below 0.01 or not above
/// Qts, Vas at most 0.01 l, fs below 10 Hz, Re not above 0, dia outside
/// 2..100 cm, vol outside -1000..1000 l, Le below 1 µH, no RMS power, the
/// extra parameter in use without its name or value). Doubtful (yellow):
/// values far outside those of real drivers, a typed Qts more than 5 % away
/// from the one Qes and Qms give, and a link that is no web address.
DriverCheck checkDriverEntry(const DriverEntry& entry);

/// The cone diameter in cm: `diaExact` when it belongs to `dia` (rounds to
/// it), else `dia` (another window set a new driver and left the old one).
double driverDiameter(const TDriverParams& driver);

/// The texts of a driver's fields, numbers with '.'.
DriverEntry entryOfDriver(const TDriverParams& driver);

/// The values derived from a driver; a value that cannot be computed is empty.
struct DriverDerivedValues {
    std::optional<double> Z;      ///< nominal impedance, ohm
    std::optional<double> Sd;     ///< effective cone area, cm²
    std::optional<double> SPL;    ///< sensitivity, dB at 1 W / 1 m
    std::optional<double> eff;    ///< reference efficiency, %
    std::optional<double> EBP;    ///< efficiency bandwidth product, Hz
    std::optional<double> BL;     ///< force factor, N/A
    std::optional<double> Mms;    ///< moving mass, g
    std::optional<double> Cms;    ///< suspension compliance, mm/N
    std::optional<double> Rms;    ///< mechanical resistance, kg/s
    std::optional<double> Cmes;   ///< electrical capacitance of the moving mass, µF
};

/// The standard Thiele-Small relations on Re, fs, Qes, Qms, Vas and `driverDiameter`:
/// - Z = `NominalImpedance`(Re)
/// - Sd = pi/4 dia²
/// - SPL = 112 + 10 log10(pi² fs³ Vas/1000 / (Qes 10088402)), eff = 100 x 10^((SPL - 112)/10)
/// - EBP = fs / Qes
/// - Cms = Vas / (Sd² 0.0014118) (Vas in litres, Sd in cm², Cms in mm/N)
/// - Mms = 1 / ((2 pi fs)² Cms)
/// - BL = sqrt(2 pi fs Mms Re / Qes), Rms = 2 pi fs Mms / Qms, Cmes = Qes / (2 pi fs Re)
DriverDerivedValues deriveDriverValues(const TDriverParams& driver);
