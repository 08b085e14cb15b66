#pragma once
// The numbers of the transmission-line window: the empirical design ratios
// of the four line types, the line volume, resonance, cut-off and length, the
// stuffing density of the damping materials, and the cross-sections of the
// four types. Lengths cm, volumes litres, areas cm², frequencies Hz.

namespace horn {

/// The line types, as the window stores them (`type`).
enum TmlType : int {
    kStraightLine = 0,   ///< constant section, driver in the closed end
    kTaperedLine = 1,    ///< height b falling to b/4 at the mouth
    kCoupledLine = 2,    ///< a chamber l1 x t x b, then a narrower line l2 x t x d
    kOffsetLine = 3,     ///< constant section, driver in the side wall at l/4
};

/// kV = Vas/Vp, kF = fs/fp, kG = fgu/fs at one Qts.
struct TmlRatios {
    double kV = 0, kF = 0, kG = 0;
};
/// The ratios of the design table's row for the type, the tuning and Qts
/// (a Qts at a split value takes the second row), on the straight line
/// through the row's two points, extrapolated outside them.
TmlRatios tmlRatios(int type, bool extendedTuning, double qts);

/// The line of one driver and type.
struct TmlLine {
    bool valid = false;    ///< kV and kF above 1e-11: the ratios give a line
    double Vp = 0;         ///< line volume, l
    double fp = 0;         ///< line resonance, Hz
    double fgu = 0;        ///< lower cut-off, Hz; 0 for the straight line
    double length = 0;     ///< line length l, cm
    double Vk = 0;         ///< coupling chamber of type 2, l
    double Vline = 0;      ///< the line behind the chamber of type 2, l
};
/// Vp = Vas / kV, fp = fs / kF (an fp below 0.001 Hz counts as 1 Hz),
/// fgu = kG fs (none for type 0), the length from the table or a quarter
/// wavelength 34400 / (4 fp), and the one-third split of type 2.
TmlLine tmlLine(int type, bool extendedTuning, bool lengthFromTable, double qts, double vasLitres, double fsHz);

/// The empirical line length over fp: a broken line through (36 Hz, 244 cm),
/// (48, 183), (71, 122), (94, 91), (140, 61), extended at both ends.
double tmlTableLength(double fpHz);

/// Stuffing density in lb/ft³ of material 0..3 (Acousta-Stuf, mineral wool,
/// microfiber, polyester) at a line length; 0 for no material and for
/// microfiber from 122 cm on (not suitable).
double stuffingDensity(int material, double lengthCm);
/// A density the window recommends: above 0.00001 up to 6 lb/ft³.
bool densitySuitable(double lbPerCubicFoot);
/// lb/ft³ to kg/m³ as the window shows it.
constexpr double kKgPerCubicMetrePerLb = 16.02;

/// The box dimensions of one type. `computed` says which of t, b, l1 type 2
/// computes (1 t, 2 b, 3 l1); the others are read. A result whose guard
/// fails is 0.
struct TmlSectionInput {
    int type = kTaperedLine;
    double V = 0;          ///< box volume, l
    double l = 0;          ///< line length, cm
    double t = 0;          ///< depth, cm (read in type 2 when b or l1 is computed)
    double b = 0;          ///< height, cm (read when not square, and in type 2 unless computed)
    double l1 = 0;         ///< chamber length of type 2, cm (read unless computed)
    bool square = true;
    int computed = 3;
};
struct TmlSection {
    double t = 0, b = 0, l1 = 0, l2 = 0, d = 0;
    double Ar = 0;         ///< closed cross-section t x b, cm²
    double Al = 0;         ///< open cross-section at the mouth, cm²
};
/// V at least 0.1 l, and l at least 2 cm for the types that need it.
bool tmlVolumeValid(double V);
bool tmlLengthValid(double l);
TmlSection tmlSection(const TmlSectionInput& in);

/// The start value of t and b in type 2: 1.25 x the driver's diameter when
/// it is above 10 cm, else 0.
double tmlDefaultSide(double diameterCm);

}  // namespace horn
