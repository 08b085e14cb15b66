#pragma once
// The numbers of the exponential horn: the recommended horn constant, the
// mouth area by placement and stacks, the length, the gain, the closed and
// the pressure-chamber volumes, the walls at any point along the horn, the
// nice ends of the chart axes and the fold table. Plain functions on
// doubles; the window (horn_window) reads its controls, calls them and writes
// the texts.

#include <array>
#include <cstddef>

namespace horn {

/// The longest horn the readout, the wall table and the export follow, mm.
inline constexpr int kMaxHornMm = 100000;
/// The lowest and highest fold count, and the fold table's rows (row 0 the sentinel).
inline constexpr int kMinFolds = 1;
inline constexpr int kMaxFolds = 16;
inline constexpr int kFoldRows = 23;

/// k = 4 pi fu / 342 (1/m).
double recommendedHornConstant(double fu);
/// The recommended constant applies for fu in 20..500 Hz.
bool lowerCutInRange(double fu);
/// area / (P x N): P = 1 free, 2 floor, 4 wall, 8 corner (placement 1..4;
/// 1 for any other), N the number of stacked horns.
double ScaleHornMouthArea(double area, int placement, double stacks);
/// The lower cut frequency of k: 27.2155 k.
double cutFrequencyOfK(double k);
/// The automatic mouth area of a cut frequency, scaled.
double automaticMouthArea(double fu, int placement, double stacks);
/// The inputs of `CalcHornDesign` that make a horn: 5 < Ah < 3000, 0.0001 <= k <= 20, stacks > 0.5.
bool hornInputsValid(double Ah, double k, double stacks);
/// ln(Am / Ah) x 1000 / k (mm) when Am > 5 and Am > Ah, else -1.
double hornLength(double Am, double Ah, double k);
/// 10 log10(Am / Ah) dB; nothing sensible for a non-positive ratio (callers check).
double hornGain(double Am, double Ah);
/// The driver's sensitivity from fs (Hz), Vas (l) and Qes.
double driverSensitivity(double fs, double Vas, double Qes);
/// The closed volume behind the driver, l; `overVas` when fs Qts / fu > 1.
double closedVolume(double fs, double Qts, double Vas, double fu, bool& overVas);
/// 5.4113 Ah / fo (l).
double pressureChamberVolume(double Ah, double fo);
/// The chamber applies when 50 <= fo <= 10000, fo >= fu and 5 < Ah < 3000.
bool pressureChamberValid(double fo, double fu, double Ah);
/// The scroll bar's maximum: Xm rounded, at most `kMaxHornMm`; 10 for a horn of 10 mm or less.
int readoutMaximum(double Xm);
/// The step in mm of the charts' polylines: ceil(Xm / kMaxHornMm), at least 1.
int chartStepMm(double Xm);

/// The horn's geometry for the walls.
struct HornGeometry {
    double Ah = 0;    ///< throat area, cm²
    double k = 0;     ///< 1/m
    double Xm = 0;    ///< mm
    double a0 = 0;    ///< linear side at the throat, cm
    double az = 0;    ///< linear side at the mouth, cm
    bool twoExponential = false;   ///< both exponential sides widen
    bool twoLinear = false;        ///< both linear sides widen
};
/// a0 > 5, az > 6 and az >= a0: the linear side is usable.
bool linearSidesValid(double a0, double az);
/// The slope of one linear wall: (az - a0) x 10 / Xm, halved with two linear sides; 0 for Xm <= 10.
double linearWallSlope(const HornGeometry& g);
/// The opening angle of the exponential wall at x (cm), degrees.
double HornOpeningAngle(const HornGeometry& g, double xCm);

/// The running length of the exponential wall in cm, one entry per mm of axis.
using WallLengthTable = std::array<double, kMaxHornMm + 1>;
/// Refills `table` as a 1-mm polyline along `lengthMm` (rounded, at most
/// `kMaxHornMm` entries filled); returns the wall length of the whole horn in cm.
double BuildHornWallLengthTable(const HornGeometry& g, double lengthMm, WallLengthTable& table);

/// The end of an axis for a positive value: (Int(m) + 1) x 10^e with 1 <= m <= 10.
struct NiceEnd {
    double end = 0;
    int steps = 1;          ///< Int(m) + 1
    double stepValue = 1;   ///< 10^e
};
NiceEnd niceAxisEnd(double v);

/// One fold point of the fold table.
struct FoldRow {
    double X = 0;   ///< cm
    double Y = 0;   ///< cm
    double A = 0;   ///< cm²
    bool XValid = false;
    bool YValid = false;
};
/// The fold table: `count` folds, rows 1..count + 1, row 0 the sentinel.
struct FoldTable {
    int count = 3;
    std::array<FoldRow, kFoldRows> rows{};
};
/// The horn's values the fold table is checked against.
struct FoldBounds {
    double Xm = 0;        ///< mm
    double a0 = 0;
    double az = 0;
    double hThroat = 0;   ///< cm
    double hMouth = 0;    ///< cm
};
/// The filled fold points on the exponential course: X, Y and A of rows
/// 1..n + 1. Nothing for a horn of 10 mm or less.
bool fillFoldTable(FoldTable& table, int n, const HornGeometry& g);
/// The linear side at X (cm) of the fold table's check.
double foldLinearSide(const FoldBounds& b, double Xcm);
/// `FoldedHornHeight`: the folded exponential side at x (cm); 0 unless
/// Xm > 10 and the table is valid.
double FoldedHornHeight(const FoldTable& table, bool valid, double Xm, double xCm);

}  // namespace horn
