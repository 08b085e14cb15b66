// The design charts of the closed band-pass box: the cut-off factors at
// their step borders, the gain lines, and the shapes outside every band.

#include "boxes/closed_bandpass_charts.h"

#include <gtest/gtest.h>

namespace {

using namespace boxes;

TEST(BandpassCharts, FactorsAtStepBordersAndEnds) {
    struct Case {
        int shape;     // S x 10
        int qt;        // Qt x 100, as the scroll bar gives it
        double t1, t2;
    } cases[] = {
        {6, 100, 0.63, 1.58},
        // Band 0.4: a border opens its step.
        {4, 79, 0.307, 2.02},
        {4, 80, 0.323, 2.04},
        {4, 96, 0.433, 2.14},
        {4, 97, 0.454, 2.16},
        {4, 196, 1.3, 3.01},
        {4, 31, 0.307, 2.02},
        // Bands 0.5 to 0.7: a border closes its step.
        {5, 63, 0.26, 1.53},
        {5, 64, 0.28, 1.54},
        {5, 65, 0.28, 1.54},
        {5, 95, 0.51, 1.77},   // the lower factor spans the upper factor's border at 0.95
        {5, 96, 0.51, 1.785},
        {5, 200, 1.07, 2.34},
        {6, 53, 0.23, 1.18},
        {6, 54, 0.24, 1.2},
        {6, 133, 0.925, 1.88},
        {6, 134, 0.94, 1.9},
        {7, 46, 0.22, 0.94},
        {7, 47, 0.23, 0.95},
        {7, 112, 0.81, 1.53},
        {7, 200, 0.83, 1.55},
    };
    for (const Case& c : cases) {
        const double s = c.shape / 10.0;
        const double qt = c.qt / 100.0;
        EXPECT_EQ(BandpassLowerFactor(s, qt), c.t1) << "S " << s << " Qt " << qt;
        EXPECT_EQ(BandpassUpperFactor(s, qt), c.t2) << "S " << s << " Qt " << qt;
    }
}

TEST(BandpassCharts, BordersHoldBetweenTwoDecimalQtValues) {
    // Band 0.4 counts a border to the step above, the others to the step below.
    EXPECT_EQ(BandpassLowerFactor(0.4, 0.7999), 0.307);
    EXPECT_EQ(BandpassLowerFactor(0.5, 0.6301), 0.28);
    EXPECT_EQ(BandpassUpperFactor(0.7, 0.4601), 0.95);
}

TEST(BandpassCharts, FactorsRiseWithQtInEveryBand) {
    // A misplaced digit in a table breaks the rise; so would the dip the
    // chart data hold at Qt 1.07..1.09 of the lower factor in band 0.4.
    for (int shape = 4; shape <= 7; ++shape) {
        const double s = shape / 10.0;
        double lastT1 = 0;
        double lastT2 = 0;
        for (int qt = 31; qt <= 200; ++qt) {
            const double t1 = BandpassLowerFactor(s, qt / 100.0);
            const double t2 = BandpassUpperFactor(s, qt / 100.0);
            EXPECT_GE(t1, lastT1) << "S " << s << " Qt " << qt;
            EXPECT_GE(t2, lastT2) << "S " << s << " Qt " << qt;
            EXPECT_LT(t1, t2) << "S " << s << " Qt " << qt;
            lastT1 = t1;
            lastT2 = t2;
        }
    }
    EXPECT_GT(BandpassLowerFactor(0.4, 1.08), 0.499);
    EXPECT_LT(BandpassLowerFactor(0.4, 1.08), 0.548);
}

TEST(BandpassCharts, GainLinesMeetAtZeroAtTheirBreak) {
    struct Case {
        double s, qt, gain;
    } cases[] = {
        {0.5, 0.70, -6.50406}, {0.6, 1.00, 2.7361}, {0.7, 1.30, 11.214736}, {0.4, 2.00, 8.206832},
        {0.5, 1.00, 0},        // the upper line at the break
        {0.4, 1.24, 17.3423 * 1.24 - 21.6779},
        {0.7, 0.71, 30.349 * 0.71 - 21.6783},
        {0.7, 0.72, 19.14792 * 0.72 - 13.67756},
    };
    for (const Case& c : cases) EXPECT_NEAR(BandpassGain(c.s, c.qt), c.gain, 1e-9) << c.s << " " << c.qt;
    EXPECT_EQ(BandpassGain(0.5, 1.0), 0.0);
    for (const double s : {0.4, 0.5, 0.6, 0.7}) {
        const double breakQt = bandpassGainBreak(s);
        EXPECT_NEAR(breakQt, 1 / (2 * s), 0.001) << s;
        EXPECT_NEAR(BandpassGain(s, breakQt), 0, 0.01) << s;
        EXPECT_NEAR(BandpassGain(s, breakQt - 1e-9), 0, 0.01) << s;
        EXPECT_LT(BandpassGain(s, breakQt - 0.05), 0) << s;
        EXPECT_GT(BandpassGain(s, breakQt + 0.05), 0) << s;
    }
}

TEST(BandpassCharts, ShapesOutsideEveryBandGiveNoFactors) {
    for (const double s : {0.3, 0.35, 0.45, 0.55, 0.65, 0.75, 0.8, 0.0}) {
        EXPECT_EQ(bandpassShapeBand(s), 0) << s;
        EXPECT_EQ(BandpassLowerFactor(s, 1.0), 0) << s;
        EXPECT_EQ(BandpassUpperFactor(s, 1.0), 0) << s;
        EXPECT_EQ(BandpassGain(s, 1.0), 0) << s;
        EXPECT_EQ(bandpassGainBreak(s), 0) << s;
    }
    EXPECT_EQ(bandpassShapeBand(0.36), 4);
    EXPECT_EQ(bandpassShapeBand(0.74), 7);
}

}  // namespace
