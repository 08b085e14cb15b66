#pragma once
// The Thiele-Small set of a driver from values read off its impedance
// curve: the free-air measurement (Re, fs, Zmax, f1, f2, the impedance at
// the inductance frequency, the membrane diameter) and a second measurement
// with an added mass or in a closed box. Plain functions on doubles; the
// window (thiele_small_window) reads its edits into `TspInputs` and shows `TspResults`.

#include <string>

#include "core/types.h"

namespace measurement {

/// What `CalcThieleSmall` reads of the window's edits (0 for a text that is no number).
struct TspInputs {
    double Re = 0;        ///< DC resistance, ohm
    double fs = 0;        ///< free-air resonance, Hz
    double Zmax = 0;      ///< impedance peak at fs, ohm
    double f1 = 0;        ///< below fs where the impedance is Z12, Hz
    double f2 = 0;        ///< above fs, Hz
    double fL = 1;        ///< measuring frequency of the inductance, kHz
    double ZL = 0;        ///< impedance at fL, ohm
    double dia = 0;       ///< effective membrane diameter, cm (0 below 2 cm)
    double fs2 = 0;       ///< resonance of the second measurement fs', Hz
    double m = 10;        ///< added mass, g
    double Vb = 10;       ///< closed box volume, litres
    double Zmax2 = 0;     ///< peak in the closed box Zmax', ohm
    double f1b = 0;       ///< f1' in the closed box, Hz
    double f2b = 0;       ///< f2' in the closed box, Hz
    double vol = 0.5;     ///< the driver's own volume, litres
    double rms = 100;     ///< RMS power, W
    bool closedBox = false;   ///< the closed-volume method instead of the added mass
};

/// Every result; a value that cannot be computed is 0 and its flag false.
struct TspResults {
    double Sd = 0;            ///< membrane area, cm²
    double nominal = 0;       ///< nominal impedance, ohm
    double Z12 = 0;           ///< sqrt(Re Zmax), ohm
    double Le = 1;            ///< µH; 1 without a valid inductance measurement
    bool leMeasured = false;
    bool qValid = false;      ///< the free-air Q values were computed
    double Qms = 0, Qes = 0, Qts = 0;
    double fsMean = 0;        ///< sqrt(f1 f2), Hz
    double deviation = 0;     ///< |fsMean - fs| / fs, %
    bool ebpValid = false;
    double EBP = 0;           ///< Hz
    double Cmes = 0;          ///< µF
    bool secondValid = false; ///< Mms, Cms and Vas of the second measurement
    double Mms = 0;           ///< g
    double Cms = 0;           ///< mm/N
    double Vas = 0;           ///< litres
    double Z12b = 0;          ///< closed box: sqrt(Re Zmax'), ohm
    bool closedQValid = false;
    double Qmc = 0, Qec = 0;  ///< mechanical and electrical Q in the closed box
    bool blValid = false;
    double Bl = 0;            ///< N/A
    bool splValid = false;
    double SPL = 0;           ///< dB at 1 W / 1 m
    double eff = 0;           ///< efficiency, %
    bool rmsValid = false;
    double Rms = 0;           ///< mechanical losses, kg/s
};

/// The membrane area dia² pi/4 in cm²; 0 for a diameter below 2 cm.
double membraneArea(double diaCm);

/// The whole calculation of the window's steps.
///   Qms = sqrt(Zmax/Re) fs / (f2 - f1), Qes = Qms / (Zmax/Re - 1)
///   Cmes = Qes / (2 pi fs Re), the motional capacitance (= Qms / (2 pi fs (Zmax - Re)))
///   added mass:  Mms = m / (fs²/fs'² - 1), Cms = 1 / ((2 pi fs)² Mms), Vas = Sd² Cms 0.0014118
///   closed box:  Vas = fs' Qec Vb / (fs Qes) - Vb, Cms = Vas 708.321646 / Sd², Mms = 25330.29591 / (fs² Cms)
TspResults calcThieleSmallValues(const TspInputs& in);

/// True when `text` is longer than 10 characters, starts with "http://" or
/// "https://", and its first '.' (if any) is not its last character.
bool LooksLikeUrl(const std::string& text);

// ---- searches on an impedance curve ---------------------------------------------

/// A peak search with stop count n: each point at least as high as the
/// running peak replaces it while fewer than n points have failed since;
/// the peak counts when it lies above index 0 and n points followed it.
struct PeakSearch {
    int index = 0;       ///< the running peak's index
    double value = 0;    ///< its value
    int count = 0;       ///< points since it that did not reach it
    bool accepted = false;
};
/// Over lo..hi (clamped to the grid); `startIndex` is the running index
/// before the first point.
PeakSearch searchPeak(const GridArray& z, int lo, int hi, int stopCount, int startIndex = 0);

/// The index of lo..hi whose value lies closest to `target`, starting from a
/// best difference of `startDifference`; of equal differences the higher
/// index wins. With `stopCount` > 0, once that many points in a row have
/// not come at least as close, no later point can win. `lo` when none does.
int searchClosest(const GridArray& z, int lo, int hi, double target, double startDifference, int stopCount = 0);

/// The smallest value above 1e-11 of from..to (clamped to the grid), starting from `start`.
double searchMinimum(const GridArray& z, int from, int to, double start);

/// The grid index range [lo, hi] of a slot's curve between two frequencies.
struct IndexRange {
    int lo = 0;
    int hi = -1;
};
IndexRange slotRange(int firstIndex, int lastIndex, double fromHz, double toHz);

}  // namespace measurement
