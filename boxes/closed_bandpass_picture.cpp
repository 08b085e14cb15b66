/*
 * Computes, for four curve shapes, the numbers a picture needs, and draws nothing itself.
 * shapeValueCurves takes the Qt band of a shape from the chart functions, fills the chart over
 * that band and chooses one quality; normalisedResponse then designs a box at that quality for a
 * fixed driver and samples its level. This code stores no result, so a second call repeats the
 * calculation.
 */
#include "boxes/closed_bandpass_picture.h"

#include <cmath>

#include "boxes/closed_bandpass_charts.h"
#include "boxes/closed_bandpass_design.h"
#include "boxes/closed_bandpass_response.h"
#include "core/arithmetic.h"

namespace boxes {

namespace {

/// A driver the normalised responses are designed for; the response over
/// f / fm does not depend on it.
TDriverParams referenceDriver() {
    TDriverParams d;
    d.Qts = 0.2;
    d.Qes = 0.25;
    d.fs = 20;
    d.Vas = 50;
    return d;
}

std::vector<ShapeResponsePoint> normalisedResponse(int shapePosition, int qtPosition) {
    const TDriverParams driver = referenceDriver();
    BandpassState state;
    BandpassInputs inputs;
    inputs.shapePosition = shapePosition;
    inputs.qtPosition = qtPosition;
    inputs.tubeDiameter = "10";
    // The state starts out empty, so the design must run before DesignTuning and MidFrequency are
    // read from it.
    DesignBandpassFromShape(state, driver, inputs, true);
    state.PortTuning = state.DesignTuning;
    state.Ql = 100;
    const BandpassModel model = bandpassModelOf(state, driver);

    std::vector<ShapeResponsePoint> points;
    for (int step = -100; step <= 100; ++step) {
        // Step -100 gives 0.1, step 0 exactly 1 and step 100 gives 10, so the points are evenly
        // spaced on a logarithmic axis.
        const double ratio = std::pow(10.0, step / 100.0);
        points.push_back({ratio, bandpassLevelAt(model, ratio * state.MidFrequency)});
    }
    return points;
}

}  // namespace

std::vector<ShapeValueCurves> shapeValueCurves() {
    std::vector<ShapeValueCurves> all;
    for (int position = 4; position <= 7; ++position) {
        ShapeValueCurves c;
        c.shapePosition = position;
        c.s = position / 10.0;
        c.ripple = shapeRipple(position);
        // The zeros stand in for driver and scroll bar, as just the band fields are used.
        const QtRange range = UpdateQtRange(c.s, 0, 0, 0);
        c.qtMinimum = range.bandMinimum;
        c.qtMaximum = range.bandMaximum;
        for (int qt = c.qtMinimum; qt <= c.qtMaximum; ++qt) {
            const double q = qt / 100.0;
            c.chart.push_back({q, BandpassLowerFactor(c.s, q), BandpassUpperFactor(c.s, q), BandpassGain(c.s, q)});
        }
        c.responseQt = int(roundHalfEven(bandpassGainBreak(c.s) * 100));
        c.response = normalisedResponse(position, c.responseQt);
        all.push_back(std::move(c));
    }
    return all;
}

}  // namespace boxes
