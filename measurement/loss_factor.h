#pragma once
// The loss factor Ql of a built vented box from the driver's Thiele-Small
// parameters and the impedance curve in the box: two peaks fl and fh with
// the minimum Rm at fm between them (port open), one peak fc (port closed).
// Plain functions; the window (loss_factor_window) reads its edits and shows the results.

#include "core/types.h"

namespace measurement {

struct LossFactorInputs {
    double Re = 0, Qts = 0, Qms = 0, Qes = 0, fs = 0;   ///< the driver
    double fl = 0;   ///< lower impedance peak, Hz
    double fm = 0;   ///< minimum between the peaks, Hz
    double Rm = 0;   ///< impedance at fm, ohm
    double fh = 0;   ///< upper impedance peak, Hz
    double fc = 0;   ///< peak with the port closed, Hz
    double parallel = 1;   ///< drivers in parallel (0 for a text with a decimal mark)
    double series = 1;     ///< drivers in series
};

/// Every result; what cannot be computed is 0 and its flag false.
struct LossFactorResults {
    double ratio = 0;      ///< parallel / series: one driver's Rm is Rm x ratio
    bool fbValid = false;
    double fb = 0, fsb = 0;   ///< box tuning, the driver's resonance in the box, Hz
    bool boxValid = false;
    double rm = 0, Qmsb = 0, Qesb = 0, Qtsb = 0, h = 0;   ///< h = fb/fsb
    bool aValid = false;
    double a = 0;          ///< compliance ratio a'
    bool qlValid = false;
    double Ql = 0;
    bool checkValid = false;
    double expected = 0;   ///< the fb/fm the measurement should show
    double tolerance = 0;  ///< |expected - 1| x 100, %
};

/// `CalcLossFactor`'s steps 2..6:
///   fb = sqrt(fl² + fh² - fc²), fsb = fl fh / fb, a' = (fh² - fb²)(fb² - fl²) / (fh² fl²)
///   Ql = h / a' (1 / (Qesb (rm - 1)) - 1 / Qmsb), expected fb/fm = sqrt(Ql² a' h² / (Ql² a' - 1))
LossFactorResults calcLossFactorValues(const LossFactorInputs& in);

/// A minimum search from `from` to `to` (clamped to the grid) starting at
/// `start`: each point at most the running minimum lowers it until
/// `stopCount` points in all (not necessarily in a row) have failed to.
struct MinimumSearch {
    bool found = false;
    int index = 0;
    double value = 0;
};
MinimumSearch searchFreezingMinimum(const GridArray& z, int from, int to, double start, int stopCount);

}  // namespace measurement
