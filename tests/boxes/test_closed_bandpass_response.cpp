// The closed band-pass response: the level model, the tests that gate the
// chart, cursor, export and files, the curve walk with its markers, the
// cursor readout, and the picture data of the curve shapes.

#include "boxes/closed_bandpass_response.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "boxes/closed_bandpass_charts.h"
#include "boxes/closed_bandpass_picture.h"
#include "core/number_text.h"

namespace {

using namespace boxes;

// The defaults give fs / Qts = 30 / 0.4 = 75 Hz, which is the mid frequency of a design with Qt
// 1.00. That is why 75 Hz comes back below as tuning and as probe frequency. Manufacturer and name
// form the "Acme W10" that the caption tests expect.
TDriverParams responseDriver(double qts = 0.4, double fs = 30, double vas = 100) {
    TDriverParams d;
    d.Qts = qts;
    d.fs = fs;
    d.Vas = vas;
    d.Qes = 0.45;
    d.manufactor = "Acme";
    d.name = "W10";
    return d;
}

/// The design of shape and quality positions with a port tuned exactly to
/// its design tuning.
BandpassModel designedModel(const TDriverParams& d, int shape, int qt, int ql, bool pushPull = false) {
    BandpassState s;
    // Push-pull is set before the design runs, so that the chambers are sized for it.
    setPushPull(s, pushPull);
    BandpassInputs in;
    // Positions are whole steps of the scroll bars: shape 6 means S 0.6, Qt position 100 means Qt
    // 1.00.
    in.shapePosition = shape;
    in.qtPosition = qt;
    in.tubeDiameter = "10";
    DesignBandpassFromShape(s, d, in, true);
    // A tube with a rounded length only comes near the design tuning. Writing the design tuning
    // straight into the state keeps tube length and rounding out of the curves, which the 1e-9
    // comparisons below depend on.
    s.PortTuning = s.DesignTuning;
    // The losses are set last, so that the value of the test reaches the model whatever the design
    // left in the state.
    s.Ql = ql;
    return bandpassModelOf(s, d);
}

TEST(BandpassResponse, LevelOverFrequencyPerMidFrequencyDependsOnlyOnShapeQualityAndLosses) {
    // Two drivers of different Qts, fs and Vas in boxes designed from the same
    // S and Qt give the same curve over f / (fs / Qts); push-pull halves both
    // chambers and leaves the curve as it is.
    const TDriverParams a = responseDriver(0.4, 30, 100);
    // Here fs / Qts is 45 / 0.25 = 180 Hz, against 75 Hz for the first driver.
    const TDriverParams b = responseDriver(0.25, 45, 20);
    // Every Qt lies above the Qts of both drivers, at the closest 0.62 against 0.40; otherwise
    // there would be no sealed chamber to compare. The first pair is spelled out because it gives
    // the braced list its element type.
    for (const auto& [shape, qt] : {std::pair{6, 100}, {4, 150}, {7, 80}, {5, 62}}) {
        const BandpassModel ma = designedModel(a, shape, qt, 7);
        const BandpassModel mb = designedModel(b, shape, qt, 7);
        const BandpassModel mp = designedModel(a, shape, qt, 7, true);
        // The ratios reach from the lower slope through the pass band to the upper slope: 7.5 to
        // 300 Hz for the first driver, 18 to 720 Hz for the second.
        for (const double ratio : {0.1, 0.5, 0.9, 1.0, 1.7, 4.0}) {
            const double la = bandpassLevelAt(ma, ratio * a.fs / a.Qts);
            // Each box is asked at its own frequency for the same ratio. At ratio 1.0 that is 180
            // Hz here and 75 Hz for the reference level.
            EXPECT_NEAR(bandpassLevelAt(mb, ratio * b.fs / b.Qts), la, 1e-9) << shape << " " << qt << " " << ratio;
            EXPECT_NEAR(bandpassLevelAt(mp, ratio * a.fs / a.Qts), la, 1e-9) << shape << " " << qt << " " << ratio;
        }
    }
}

TEST(BandpassResponse, FourthOrderBandPassSlopes) {
    const BandpassModel m = designedModel(responseDriver(), 6, 100, 10);
    // On a slope of 12 dB per octave the pressure goes with the square of the frequency, so one
    // octave is a factor of four, or 12.04 dB.
    const double octave = 20 * std::log10(4.0);   // 12 dB per octave on either side
    // Both octaves lie far away from the 75 Hz mid frequency, where the slope has settled; nearer
    // to the pass band the difference would miss the 0.01 dB tolerance.
    EXPECT_NEAR(bandpassLevelAt(m, 0.02) - bandpassLevelAt(m, 0.01), octave, 0.01);
    EXPECT_NEAR(bandpassLevelAt(m, 2e5) - bandpassLevelAt(m, 1e5), -octave, 0.01);
    // Losses lower the pass band.
    const BandpassModel lossy = designedModel(responseDriver(), 6, 100, 2);
    // The same box with Ql 2 instead of 10 must be more than 1 dB quieter at its mid frequency.
    // The slopes above say nothing about this, as they compare differences of one curve.
    EXPECT_LT(bandpassLevelAt(lossy, 75), bandpassLevelAt(m, 75) - 1);
}

// The four gates get stricter from left to right in the table: no case passes a later gate after
// failing an earlier one. The design tuning is passed beside the model and counts for export and
// files, not for chart and cursor.
TEST(BandpassResponse, WhatTheChartCursorExportAndFilesNeed) {
    BandpassModel good;
    good.fs = 30;
    good.qts = 0.4;
    good.vas = 100;
    good.sealedVolume = 19;
    good.reflexVolume = 23;
    good.portTuning = 75;
    // The untouched model passes all four gates, so a refusal in the table comes from the one
    // thing its row changes. Driver count, push-pull factor and losses keep the initial values of
    // the model.
    EXPECT_TRUE(bandpassChartShown(good));
    EXPECT_TRUE(bandpassCursorHasCurve(good));
    EXPECT_TRUE(bandpassExportHasData(good, 75));
    EXPECT_TRUE(bandpassFileHasCurve(good, 75));

    struct Case {
        const char* what;
        BandpassModel m;
        double fb;
        bool chart, cursor, data, file;
    };
    // Works on a copy of the good model, so that changes do not pile up from row to row.
    auto with = [&](auto change) {
        BandpassModel m = good;
        change(m);
        return m;
    };
    // A sealed chamber that is too small still lets the chart appear but takes the curve from the
    // cursor. Driver count and push-pull factor matter for the file alone. The row without design
    // tuning keeps the good model and passes 1 Hz instead of 75.
    const Case cases[] = {
        {"no port", with([](BandpassModel& m) { m.portTuning = 0; }), 75, false, false, false, false},
        {"ft 1 Hz", with([](BandpassModel& m) { m.portTuning = 1; }), 75, false, false, false, false},
        {"Vr", with([](BandpassModel& m) { m.reflexVolume = 0.09; }), 75, false, false, false, false},
        {"Vg", with([](BandpassModel& m) { m.sealedVolume = 0.09; }), 75, true, false, false, false},
        {"Qts", with([](BandpassModel& m) { m.qts = 0.009; }), 75, false, false, false, false},
        {"fs", with([](BandpassModel& m) { m.fs = 9.9; }), 75, false, false, false, false},
        {"Vas", with([](BandpassModel& m) { m.vas = 0.009; }), 75, false, false, false, false},
        {"no design tuning", good, 1, true, true, false, false},
        {"no drivers", with([](BandpassModel& m) { m.driverCount = 0; }), 75, true, true, true, false},
        {"no push-pull factor", with([](BandpassModel& m) { m.pushPullFactor = 0; }), 75, true, true, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bandpassChartShown(c.m), c.chart) << c.what;
        EXPECT_EQ(bandpassCursorHasCurve(c.m), c.cursor) << c.what;
        EXPECT_EQ(bandpassExportHasData(c.m, c.fb), c.data) << c.what;
        EXPECT_EQ(bandpassFileHasCurve(c.m, c.fb), c.file) << c.what;
    }
}

TEST(BandpassResponse, ChartFrameAndLabels) {
    const ChartMargins margins{20, 25, 20, 3};
    const ChartFrame low = bandpassChartFrame(640, 525, 30, margins);
    // The top depends on the third argument: 30 leaves it at 180, while 200 pushes it down to 210.
    // The bottom is the window height less its margin, 525 - 25 = 500, and the right edge is 640 -
    // 20 = 620.
    EXPECT_EQ(low.top, 180);
    EXPECT_EQ(low.bottom, 500);
    EXPECT_EQ(low.left, 20);
    EXPECT_EQ(low.right, 620);
    EXPECT_EQ(low.levelLabelX, 3);
    EXPECT_EQ(low.frequencyLabelY, 505);
    EXPECT_EQ(bandpassChartFrame(640, 525, 200, margins).top, 210);
    // 10 Hz on the left edge, about 405 Hz on the right one.
    EXPECT_EQ(chartX(low, 10), 20);
    EXPECT_NEAR(chartFrequencyAt(low, 620), 405, 1);
    // The 320 pixels of height cover 40 dB from +10 down to -30, so a dB takes 8 pixels and 0 dB
    // lies 10 * 8 = 80 pixels below the top at 180.
    EXPECT_EQ(chartY(low, 0), 260);
    EXPECT_EQ(bandpassLevelLabels(false)[0], std::string("10"));
    // With the "- 10 dB" box the scale runs from 20 to -20, so the last of the five labels changes
    // from -30 to -20.
    EXPECT_EQ(bandpassLevelLabels(true)[4], std::string("-20"));
    EXPECT_EQ(bandpassFrequencyLabels().back().text, "200Hz");
}

TEST(BandpassResponse, CurveWalkAndItsMarkers) {
    const BandpassModel m = designedModel(responseDriver(), 6, 100, 10);
    const BandpassCurve c = bandpassResponseCurve(m, false, true);
    // The walk goes from 10 to 400 Hz in steps of 1 Hz, both ends included, which makes 391
    // points. Index 65 is therefore 75 Hz.
    ASSERT_EQ(c.points.size(), 391u);
    EXPECT_EQ(c.points.front().f, 10);
    EXPECT_EQ(c.points.back().f, 400);
    EXPECT_NEAR(c.points[65].level, bandpassLevelAt(m, 75), 1e-12);
    const auto top = std::max_element(c.points.begin(), c.points.end(),
                                      [](const auto& p, const auto& q) { return p.level < q.level; });
    EXPECT_EQ(c.maximumLevel, top->level);
    // The bounds are the cut-off frequencies of this design, 47.25 and 118.5 Hz, rounded.
    EXPECT_GT(c.maximumFrequency, 47);   // within the pass band
    EXPECT_LT(c.maximumFrequency, 119);
    EXPECT_TRUE(c.maximumMarked);
    EXPECT_EQ(c.maximumText,
              "max " + formatFixed(c.maximumLevel, 1) + "dB @ " + formatFixed(c.maximumFrequency, 0) + "Hz");
    EXPECT_TRUE(c.tuningMarked);
    EXPECT_FALSE(c.tuningTextLeft);

    // The "- 10 dB" box shifts the walk, not the marker text.
    const BandpassCurve shifted = bandpassResponseCurve(m, true, false);
    EXPECT_NEAR(shifted.points[65].level, c.points[65].level - 10, 1e-12);
    EXPECT_EQ(shifted.maximumFrequency, c.maximumFrequency);
    // The shifted curve was asked for in German, so its text differs by the decimal comma alone;
    // the level in it is still the one without the shift.
    EXPECT_EQ(shifted.maximumText, PointToComma(c.maximumText));
    for (const BandpassCurvePoint& p : c.points) {
        // Drawn levels are held between the chart's bottom at -30 and 11, one dB above its top, so
        // that a loud curve leaves the chart visibly but not far.
        EXPECT_GE(p.drawnLevel, -30);
        EXPECT_LE(p.drawnLevel, 11);
    }
}

TEST(BandpassResponse, LoudBoxesLoseTheirMaximumMarkerAndTheShiftBringsItBack) {
    // S 0.6 at Qt 1.6: a peak of about 11.5 dB.
    const BandpassModel m = designedModel(responseDriver(), 6, 160, 100);
    const BandpassCurve c = bandpassResponseCurve(m, false, true);
    // The test needs a peak that really is too high for the marker; if the design ever gave a
    // lower one, the checks below would mean nothing.
    ASSERT_GE(c.maximumLevel, 10.6);
    EXPECT_FALSE(c.maximumMarked);
    EXPECT_TRUE(std::any_of(c.points.begin(), c.points.end(), [](const auto& p) { return p.drawnLevel == 11; }));
    const BandpassCurve shifted = bandpassResponseCurve(m, true, true);
    // Shifted by 10 dB the peak is drawn at about 1.5 dB, well inside the chart, while the text
    // keeps the true 11.5 dB.
    EXPECT_TRUE(shifted.maximumMarked);
    EXPECT_EQ(shifted.maximumText, c.maximumText);
}

// Tiny chambers under a huge Vas and a port tuned to 5000 Hz push the whole walk below the chart.
// The maximum then reads -30 dB at 1 Hz, a frequency the walk from 10 to 400 Hz does not visit.
TEST(BandpassResponse, ACurveBelowTheChartMarksItsMaximumAtOneHertz) {
    BandpassModel m;
    m.fs = 10;
    m.qts = 0.4;
    m.vas = 10000;
    m.sealedVolume = 0.1;
    m.reflexVolume = 0.1;
    m.portTuning = 5000;
    m.ql = 10;
    const BandpassCurve c = bandpassResponseCurve(m, false, true);
    for (const BandpassCurvePoint& p : c.points) ASSERT_LT(p.level, -30) << p.f;
    EXPECT_EQ(c.maximumLevel, -30);
    EXPECT_EQ(c.maximumFrequency, 1);
    EXPECT_EQ(c.maximumText, "max -30.0dB @ 1Hz");
    // The level itself is lower than -30; the drawn level stops at the bottom of the chart.
    EXPECT_EQ(c.points.front().drawnLevel, -30);
    EXPECT_FALSE(c.tuningMarked);
}

// A tuning is marked strictly between 10 and 400 Hz: 10.1 and 399.9 count, the ends do not. Its
// text stands on the right up to at least 300 Hz and has moved to the left by 350 Hz, where the
// right edge is near.
TEST(BandpassResponse, TuningMarkerPlaces) {
    struct Case {
        double ft;
        bool marked, left;
    } cases[] = {{10, false, false}, {10.1, true, false}, {300, true, false},
                 {350, true, true},  {399.9, true, true}, {400, false, true}};
    for (const Case& c : cases) {
        BandpassModel m = designedModel(responseDriver(), 6, 100, 10);
        m.portTuning = c.ft;
        const BandpassCurve curve = bandpassResponseCurve(m, false, true);
        EXPECT_EQ(curve.tuningMarked, c.marked) << c.ft;
        // The side of the text is compared for marked tunings alone, so the side given in the rows
        // for 10 and 400 Hz has no effect.
        if (c.marked) {
            EXPECT_EQ(curve.tuningTextLeft, c.left) << c.ft;
        }
    }
}

TEST(BandpassResponse, WindowCaptions) {
    EXPECT_EQ(bandpassBaseCaption(responseDriver(), false, true), "Acme W10 in sealed band pass subwoofer");
    EXPECT_EQ(bandpassBaseCaption(responseDriver(), true, true), "Acme W10 in sealed band pass subwoofer with push-pull");
    EXPECT_EQ(bandpassBaseCaption(responseDriver(), false, false), "Acme W10 im geschlossenem Bandpassgehäuse");
    EXPECT_EQ(bandpassBaseCaption(responseDriver(), true, false), "Acme W10 im geschlossenem Bandpassgehäuse mit Push-Pull");
}

TEST(BandpassResponse, CursorReadout) {
    const ChartMargins margins{20, 25, 20, 3};
    const int width = 640;
    const int height = 525;   // chart from y 180 to 500: 0 dB at y 260, 8 pixels a dB
    const ChartFrame frame = bandpassChartFrame(width, height, 30, margins);
    const BandpassModel m = designedModel(responseDriver(), 6, 100, 10);
    const std::string base = "Acme W10 in sealed band pass subwoofer";
    const auto read = [&](int x, int y, bool left, bool minus10, bool english, const BandpassModel& model) {
        return bandpassCursorReadout(frame, width, height, margins, x, y, left, minus10, model, base, english);
    };

    const BandpassCursor atLeftEdge = read(20, 280, false, false, true, m);
    EXPECT_TRUE(atLeftEdge.overChart);
    // y 280 is 20 pixels below the 0 dB line, and 20 / 8 makes -2.5 dB.
    EXPECT_EQ(atLeftEdge.caption, base + " (cursor 10.0Hz / -2.5dB)");
    const double f = chartFrequencyAt(frame, 207);
    EXPECT_NEAR(f, 31.6, 0.2);
    const std::string fText = formatFixed(f, 1);
    EXPECT_EQ(read(207, 280, false, false, false, m).caption,
              base + " (cursor " + PointToComma(fText) + "Hz / -2,5dB)");
    // With the "- 10 dB" box the same pixel stands for a level 10 dB higher, -2.5 + 10 = 7.5 dB.
    EXPECT_EQ(read(207, 280, false, true, true, m).caption, base + " (cursor " + fText + "Hz / 7.5dB)");

    const std::string level = formatFixed(bandpassLevelAt(m, f), 1);
    // With the left button held, the level comes from the model at the cursor's frequency. Neither
    // the height of the cursor nor the "- 10 dB" box, ticked here, changes it.
    EXPECT_EQ(read(207, 280, true, true, true, m).caption, base + " (curve " + level + " dB at " + fText + " Hz)");
    EXPECT_EQ(read(207, 280, true, false, false, m).caption,
              base + " (Kurve " + PointToComma(level) + " dB bei " + PointToComma(fText) + " Hz)");
    BandpassModel noPort = m;
    noPort.portTuning = 0;
    // Without a port tuning there is no curve to read, so the level shows as 0.0 while the
    // frequency still follows the cursor.
    EXPECT_EQ(read(207, 280, true, false, true, noPort).caption, base + " (curve 0.0 dB at " + fText + " Hz)");

    // The left edge at 20 belongs to the chart, as read above, but the right edge at 620 does not.
    // The other two points lie above the top at 180 and below the bottom at 500.
    for (const auto& [x, y] : {std::pair{19, 280}, {620, 280}, {207, 175}, {207, 520}}) {
        const BandpassCursor outside = read(x, y, false, false, true, m);
        EXPECT_FALSE(outside.overChart) << x << " " << y;
        EXPECT_EQ(outside.caption, base) << x << " " << y;
    }
    // A window too low for its chart has no readout.
    const ChartFrame flat = bandpassChartFrame(width, 205, 30, margins);
    const BandpassCursor none = bandpassCursorReadout(flat, width, 205, margins, 100, 190, false, false, m, base, true);
    EXPECT_FALSE(none.overChart);
    EXPECT_EQ(none.caption, base);
}

TEST(BandpassPicture, TheFourShapesWithTheirQualityRangesAndRipple) {
    const std::vector<ShapeValueCurves> curves = shapeValueCurves();
    ASSERT_EQ(curves.size(), 4u);
    struct Expected {
        int position, qtMin, qtMax, responseQt;
        // The Qt of each response curve is 1 / (2 S) in hundredths: 50 / 0.4 = 125, 50 / 0.5 =
        // 100, 50 / 0.6 = 83 and 50 / 0.7 = 71.
        double ripple;
    } expected[] = {{4, 80, 200, 125, 2.6}, {5, 60, 160, 100, 1.25}, {6, 50, 130, 83, 0.35}, {7, 45, 110, 71, 0}};
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const ShapeValueCurves& c = curves[i];
        const Expected& e = expected[i];
        EXPECT_EQ(c.shapePosition, e.position);
        EXPECT_EQ(c.qtMinimum, e.qtMin);
        EXPECT_EQ(c.qtMaximum, e.qtMax);
        EXPECT_EQ(c.responseQt, e.responseQt);
        EXPECT_EQ(c.ripple, e.ripple);
        // One point per hundredth of Qt with both ends: S 0.4 from 80 to 200 gives 121 points.
        ASSERT_EQ(c.chart.size(), std::size_t(e.qtMax - e.qtMin + 1));
        EXPECT_EQ(c.chart.front().lowerFactor, BandpassLowerFactor(c.s, e.qtMin / 100.0));
        EXPECT_EQ(c.chart.back().gain, BandpassGain(c.s, e.qtMax / 100.0));

        // The program's own response shows the ripple its shape promises:
        // the peaks of the pass band above the dip between them.
        ASSERT_EQ(c.response.size(), 201u);
        EXPECT_NEAR(c.response.front().ratio, 0.1, 1e-12);
        EXPECT_NEAR(c.response.back().ratio, 10, 1e-9);
        const auto peak = std::max_element(c.response.begin(), c.response.end(),
                                           [](const auto& a, const auto& b) { return a.level < b.level; });
        // The dip starts at the peak, so a curve with a single hump leaves a difference of 0,
        // which is what S 0.7 promises.
        double dip = peak->level;
        for (auto p = c.response.begin() + 1; p + 1 != c.response.end(); ++p) {
            // A dip is a point below its left neighbour and not above its right one, so the start
            // of a flat bottom counts too. The loop leaves out both end points, because they lack
            // a neighbour.
            if (p->level < (p - 1)->level && p->level <= (p + 1)->level) dip = std::min(dip, p->level);
        }
        EXPECT_NEAR(peak->level - dip, e.ripple, 0.2) << c.s;
        EXPECT_NEAR(peak->level, e.ripple, 0.3) << c.s;   // a pass band as loud as a closed box
    }
}

}  // namespace
