#pragma once
// What the picture window of the closed band-pass box (Tswerte) shows: for
// each curve shape S = 0.4 .. 0.7 its ripple, its range of total quality
// Qt, the design-chart curves over that range, and the normalised response
// of the box designed with that S at the quality where it is as loud as a
// closed box. Values only; the picture window draws them.

#include <vector>

namespace boxes {

/// The design charts at one Qt.
struct ShapeChartPoint {
    double qt = 0;
    double lowerFactor = 0;   ///< T1: fgl / fm
    double upperFactor = 0;   ///< T2: fgu / fm
    double gain = 0;          ///< dB over a closed box
};

/// One point of a normalised response.
struct ShapeResponsePoint {
    double ratio = 0;   ///< f / fm, fm = fs / Qts
    double level = 0;   ///< dB
};

/// Everything the picture shows of one curve shape.
struct ShapeValueCurves {
    int shapePosition = 0;   ///< ScrollBar1 position, 4..7
    double s = 0;            ///< curve shape S
    double ripple = 0;       ///< dB
    int qtMinimum = 0;       ///< Qt x 100: the Qt scroll bar's range for this S
    int qtMaximum = 0;
    int responseQt = 0;      ///< Qt x 100 of the response: the gain lines' break, rounded
    /// Every 0.01 of Qt from qtMinimum to qtMaximum.
    std::vector<ShapeChartPoint> chart;
    /// f / fm from 0.1 to 10, 100 points a decade: the box designed from
    /// this S and responseQt, tuned exactly to its design tuning, Ql 100.
    std::vector<ShapeResponsePoint> response;
};

/// The four curve shapes, S = 0.4, 0.5, 0.6 and 0.7 in this order.
std::vector<ShapeValueCurves> shapeValueCurves();

}  // namespace boxes
