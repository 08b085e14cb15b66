// The closed band-pass design: the shape design and its worked driver, push-pull,
// invalid inputs, the tunnel size, the volume mode, the port check, the
// loss-factor estimate, the Qt range and the result captions.

#include "boxes/closed_bandpass_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/arithmetic.h"
#include "core/number_text.h"

namespace {

using namespace boxes;
namespace colors = platform::colors;

// The defaults give numbers that can be followed by hand: with Qt 1.00 the mid frequency is 30 x
// 1.00 / 0.4 = 75 Hz. Tests override single values from the left, so a changed Qes needs the three
// before it spelled out.
TDriverParams driver(double qts = 0.4, double fs = 30, double vas = 100, double qes = 0.45) {
    TDriverParams d;
    d.Qts = qts;
    d.fs = fs;
    d.Vas = vas;
    d.Qes = qes;
    d.manufactor = "Acme";
    d.name = "W10";
    return d;
}

// Shape and quality are scroll bar positions, S x 10 and Qt x 100, so the defaults mean S 0.6 and
// Qt 1.00. The tunnel sides are filled in too, but they count only once a test sets tunnelMode.
BandpassInputs tubeInputs(const std::string& diameter = "10", int shape = 6, int qt = 100) {
    BandpassInputs in;
    in.shapePosition = shape;
    in.qtPosition = qt;
    in.tubeDiameter = diameter;
    in.tunnelWidth = "10";
    in.tunnelHeight = "10";
    return in;
}

/// A shape design followed by the port check on the texts it wrote, as the
/// window's edit handlers run it.
PortResults designAndCheckPort(BandpassState& s, const TDriverParams& d, BandpassInputs in, bool english = true) {
    // The design writes its results both to the state and, rounded to one decimal, to the texts.
    // The texts are fed back here, so the port check overwrites the exact values in the state with
    // the rounded ones. The inputs are a copy, so the caller's set stays as it was.
    const ShapeDesignResult r = DesignBandpassFromShape(s, d, in, english);
    in.tubeLength = r.Edit4;
    in.sealedVolume = r.Edit5;
    in.reflexVolume = r.Edit6;
    return UpdatePortResults(s, d, in, english);
}

TEST(BandpassDesign, WorkedDriverFromShapeAndQuality) {
    BandpassState s;
    const ShapeDesignResult r = DesignBandpassFromShape(s, driver(), tubeInputs(), true);
    EXPECT_DOUBLE_EQ(s.MidFrequency, 75);
    EXPECT_DOUBLE_EQ(s.DesignTuning, 75);
    // The expected volume equals (2 x 0.6 x 0.4)² x 100, that is 0.2304 x 100.
    EXPECT_NEAR(s.ReflexVolume, 23.04, 1e-9);
    EXPECT_NEAR(s.QtRatioSquared, 6.25, 1e-12);
    // The squared ratio is (1.00 / 0.4)² = 6.25, and Vas is divided by that less one: 100 / 5.25 =
    // 19.05, shown as 19.0.
    EXPECT_NEAR(s.SealedVolume, 100 / 5.25, 1e-9);
    // The first term is about 18.21 and the end correction 1.463 x 5 = 7.315, which leaves 10.895
    // cm, shown as 10.9.
    EXPECT_NEAR(s.TubeLength, 94400.0 * 25 / (5625 * 23.04) - 1.463 * 5, 1e-9);
    EXPECT_NEAR(s.TubeArea, 25 * std::numbers::pi, 1e-9);
    EXPECT_EQ(s.LowerFactor, 0.63);
    EXPECT_EQ(s.UpperFactor, 1.58);
    // The cut-offs are the chart factors times the mid frequency: 0.63 x 75 = 47.25 and 1.58 x 75
    // = 118.5.
    EXPECT_NEAR(s.LowerCutoff, 47.25, 1e-9);
    EXPECT_NEAR(s.UpperCutoff, 118.5, 1e-9);
    EXPECT_NEAR(s.BandpassEfficiency, 2.7361, 1e-9);
    EXPECT_TRUE(s.BandpassSplKnown);
    EXPECT_NEAR(s.BandpassSpl, driverSensitivity(30, 100, 0.45) + 2.7361, 1e-9);
    EXPECT_EQ(s.Ripple, 0.35);
    EXPECT_EQ(r.Edit4, "10.9");
    EXPECT_EQ(r.Edit5, "19.0");
    EXPECT_EQ(r.Edit6, "23.0");
    EXPECT_EQ(r.colors.Edit1, colors::Window);
    // In tube mode the tunnel sides are not judged, so their colour stays empty instead of being
    // set to the plain one.
    EXPECT_FALSE(r.colors.Edit2.has_value());

    // The language decides the decimal sign of the written texts. A state of its own keeps this
    // run free of values from the English one.
    BandpassState german;
    const ShapeDesignResult g = DesignBandpassFromShape(german, driver(), tubeInputs("10,0"), false);
    EXPECT_EQ(g.Edit4, "10,9");
    EXPECT_EQ(g.Edit5, "19,0");
    EXPECT_EQ(g.Edit6, "23,0");
}

TEST(BandpassDesign, TheDesignedPortTunesTheBoxNearItsDesignTuning) {
    BandpassState s;
    const PortResults p = designAndCheckPort(s, driver(), tubeInputs());
    // The port check works on the rounded edit values.
    EXPECT_DOUBLE_EQ(s.SealedVolume, 19.0);
    EXPECT_DOUBLE_EQ(s.ReflexVolume, 23.0);
    EXPECT_DOUBLE_EQ(s.TubeLength, 10.9);
    // Rounding the length and the volumes to one decimal shifts the tuning a little, so half a
    // hertz is allowed here where the design itself is compared exactly.
    EXPECT_NEAR(s.PortTuning, 75, 0.5);
    // 0.4 x sqrt(100 / 19 + 1) is about 1.001, so the rounded volume still shows the wanted
    // quality of 1.00.
    EXPECT_NEAR(s.Qtc, 0.4 * std::sqrt(100 / 19.0 + 1), 1e-12);
    EXPECT_EQ(p.Label17, "Qtc = 1.00");
    EXPECT_EQ(p.Label18, "ftune = " + formatFixed(s.PortTuning, 1) + " Hz");
    // 25 x pi x 10.9 / 1000 is about 0.86 l, added to 19 + 23 = 42 l.
    EXPECT_EQ(p.Label20, "V (total) = 42.9 l");   // 0.86 l of tube
    EXPECT_EQ(p.Edit4, colors::Window);
    EXPECT_EQ(p.Edit5, colors::Window);
    EXPECT_EQ(p.Edit6, colors::Window);
}

TEST(BandpassDesign, PushPullHalvesBothVolumesAndCostsThreeDecibels) {
    BandpassState s;
    setPushPull(s, true);
    EXPECT_EQ(s.PushPullFactor, 0.5);
    EXPECT_EQ(s.PushPullLoss, 3.0);
    const ShapeDesignResult r = DesignBandpassFromShape(s, driver(), tubeInputs(), true);
    EXPECT_NEAR(s.ReflexVolume, 11.52, 1e-9);
    EXPECT_NEAR(s.SealedVolume, 50 / 5.25, 1e-9);
    // The loss is taken off the chart gain: 2.7361 - 3 = -0.2639, which the caption rounds to -0.3
    // dB.
    EXPECT_NEAR(s.BandpassEfficiency, 2.7361 - 3, 1e-9);
    EXPECT_EQ(r.Edit5, "9.5");
    EXPECT_EQ(r.Edit6, "11.5");
    EXPECT_EQ(ShowBandpassResults(s, driver(), true).Label13, "efficiency = -0.3 dB");

    // Two pairs in push-pull need the volumes of two single drivers.
    BandpassState pairs;
    setPushPull(pairs, true);
    // The count is in pairs here, so the volume factor is 2 x 0.5 = 1 and the result equals that
    // of one single driver, 23.04 l.
    UpdateDriverCount(pairs, 2, true, true);
    DesignBandpassFromShape(pairs, driver(), tubeInputs(), true);
    EXPECT_NEAR(pairs.ReflexVolume, 23.04, 1e-9);

    // Switching back must restore the neutral values, or later designs on this state would keep
    // the halved volumes and the loss.
    setPushPull(s, false);
    EXPECT_EQ(s.PushPullFactor, 1.0);
    EXPECT_EQ(s.PushPullLoss, 0.0);
}

TEST(BandpassDesign, QualityAtOrBelowQtsLeavesNoSealedChamber) {
    // With Qts 0.4 the term (Qt / Qts)² - 1 is 0 at Qt 0.40 and negative at 0.35, so no sealed
    // volume can be divided out of it. Both positions are above 30, the one rejected as invalid
    // further down.
    for (const int qt : {40, 35}) {
        BandpassState s;
        const ShapeDesignResult r = DesignBandpassFromShape(s, driver(0.4), tubeInputs("10", 6, qt), true);
        EXPECT_EQ(s.SealedVolume, 0) << qt;
        // The length becomes 1 and not 0, which sets this case apart from an invalid design, where
        // it is zeroed. The edits are blanked in both cases.
        EXPECT_EQ(s.TubeLength, 1) << qt;
        EXPECT_GT(s.ReflexVolume, 0) << qt;
        EXPECT_EQ(r.Edit4, "") << qt;
        EXPECT_EQ(r.Edit5, "") << qt;
        EXPECT_EQ(r.Edit6, "") << qt;
    }
}

TEST(BandpassDesign, AnInvalidDesignZeroesItsResultsAndKeepsTheRest) {
    BandpassState s;
    DesignBandpassFromShape(s, driver(), tubeInputs(), true);
    // The same state is used again, so the values of the valid design are there to be either
    // cleared or kept. 1.5 cm is below the 2 cm minimum for the tube.
    const ShapeDesignResult r = DesignBandpassFromShape(s, driver(), tubeInputs("1,5"), true);
    EXPECT_EQ(r.colors.Edit1, colors::Red);
    EXPECT_EQ(s.TubeDiameter, 0);
    EXPECT_EQ(s.SealedVolume, 0);
    EXPECT_EQ(s.DesignTuning, 0);
    EXPECT_EQ(s.TubeLength, 0);
    EXPECT_EQ(s.LowerCutoff, 0);
    EXPECT_EQ(s.UpperCutoff, 0);
    EXPECT_NEAR(s.ReflexVolume, 23.04, 1e-9);         // kept
    EXPECT_NEAR(s.BandpassEfficiency, 2.7361, 1e-9);  // kept
    EXPECT_EQ(r.Edit4, "");
    EXPECT_EQ(r.Edit5, "");
    EXPECT_EQ(r.Edit6, "");
    const BandpassCaptions c = ShowBandpassResults(s, driver(), true);
    // The cleared frequencies are printed as zeros, while the cross-section caption leaves its
    // number out.
    EXPECT_EQ(c.Label11, "tuning frequency ftune = 0.0 Hz");
    EXPECT_EQ(c.Label5, "lower frequency fgl = 0 Hz");
    EXPECT_EQ(c.Label10, "tunnel/tube cross section  cm²");

    struct Case {
        TDriverParams d;
        int shape, qt;
    } invalid[] = {
        {driver(2.0), 6, 100}, {driver(0.009), 6, 100}, {driver(0.4, 9.9), 6, 100},
        {driver(0.4, 30, 0.009), 6, 100}, {driver(), 3, 100}, {driver(), 6, 30},
    };
    // Each row breaks one limit alone, with the other values at their usual settings: Qts too high
    // or too low, fs, Vas, the shape position and the Qt position.
    for (const Case& c : invalid) {
        BandpassState t;
        DesignBandpassFromShape(t, c.d, tubeInputs("10", c.shape, c.qt), true);
        EXPECT_EQ(t.DesignTuning, 0) << c.d.Qts << " " << c.d.fs << " " << c.d.Vas << " " << c.shape << " " << c.qt;
    }
}

TEST(BandpassDesign, TubeDiameterColours) {
    struct Case {
        const char* text;
        platform::Color color;
        bool designs;
    } cases[] = {
        {"1.9", colors::Red, false},  {"2", colors::Yellow, true},  {"2.9", colors::Yellow, true},
        {"3", colors::Window, true},  {"11", colors::Window, true}, {"11.1", colors::Yellow, true},
        {"20", colors::Yellow, true}, {"20.1", colors::Red, true},  {"x", colors::Red, false},
    };
    for (const Case& c : cases) {
        BandpassState s;
        const ShapeDesignResult r = DesignBandpassFromShape(s, driver(), tubeInputs(c.text), true);
        EXPECT_EQ(r.colors.Edit1, c.color) << c.text;
        // A tuning above zero marks a design that was carried out. Red does not settle this: 20.1
        // cm is red but still designs, while 1.9 cm and an unreadable text stop it.
        EXPECT_EQ(s.DesignTuning > 0, c.designs) << c.text;
    }
}

TEST(BandpassDesign, TunnelModeUsesTheRoundTubeOfEqualSection) {
    BandpassState s;
    // The tube text is unreadable on purpose, so the design can succeed only if tunnel mode leaves
    // it alone.
    BandpassInputs in = tubeInputs("x");
    in.tunnelMode = true;
    in.tunnelWidth = "10";
    in.tunnelHeight = "5";
    const ShapeDesignResult r = DesignBandpassFromShape(s, driver(), in, true);
    // A circle of area A has the diameter sqrt(4A / pi); with 10 x 5 = 50 cm² that is sqrt(200 /
    // pi), about 7.98 cm.
    EXPECT_NEAR(s.TubeDiameter, std::sqrt(200 / std::numbers::pi), 1e-12);
    EXPECT_NEAR(s.TubeDiameter, 7.98, 0.005);
    EXPECT_NEAR(s.TubeArea, 50, 1e-9);
    EXPECT_FALSE(r.colors.Edit1.has_value());
    EXPECT_EQ(r.colors.Edit2, colors::Window);
    EXPECT_EQ(r.colors.Edit3, colors::Window);
    EXPECT_GT(s.DesignTuning, 0);

    struct Case {
        const char* text;
        platform::Color color;
    } sides[] = {{"1", colors::Red},      {"1.5", colors::Yellow}, {"3", colors::Yellow},
                 {"3.1", colors::Window}, {"10", colors::Window},  {"10.1", colors::Yellow}};
    for (const Case& c : sides) {
        BandpassState t;
        const SizeEditColors colors = ReadTunnelSize(t, c.text, "5");
        EXPECT_EQ(colors.Edit2, c.color) << c.text;
        // A side must be greater than 1 to give a diameter, so 1 itself yields zero and 1.5,
        // though yellow, is used.
        EXPECT_EQ(t.TubeDiameter > 0, ParseNumber(c.text) > 1) << c.text;
    }
}

TEST(BandpassDesign, VolumeModeTakesTheEnteredVolumes) {
    BandpassState s;
    BandpassInputs in = tubeInputs();
    in.tubeLength = "12";
    in.sealedVolume = "20,5";
    // A text that is no number counts as a volume of 0. The comma in the sealed volume is accepted
    // although no language is passed in.
    in.reflexVolume = "abc";
    DesignBandpassFromVolumes(s, driver(), in);
    EXPECT_DOUBLE_EQ(s.TubeLength, 12);
    EXPECT_DOUBLE_EQ(s.SealedVolume, 20.5);
    EXPECT_EQ(s.ReflexVolume, 0);
    // Tuning, cut-offs and efficiency match the shape design for the same driver and quality, so
    // the entered volumes do not change them.
    EXPECT_DOUBLE_EQ(s.DesignTuning, 75);
    EXPECT_NEAR(s.QtRatioSquared, 6.25, 1e-12);
    EXPECT_NEAR(s.LowerCutoff, 47.25, 1e-9);
    EXPECT_NEAR(s.BandpassEfficiency, 2.7361, 1e-9);
}

TEST(BandpassDesign, PortCheckColoursAndItsLimits) {
    struct Case {
        double dr;
        const char* lr;
        platform::Color color;
    } lengths[] = {
        {10, "1.9", colors::Red},    {10, "2", colors::Yellow},    {10, "4.9", colors::Yellow},
        {10, "5", colors::Yellow},   // at most half the diameter
        {10, "6", colors::Window},   {10, "50", colors::Yellow},   {4, "10", colors::Window},
        {4, "20", colors::Yellow},   // five diameters
        {10, "", colors::Red},
    };
    for (const Case& c : lengths) {
        BandpassState s;
        // The port check takes the diameter from the state, where reading the tube or tunnel size
        // has left it, and not from the inputs. That is why it is set directly here.
        s.TubeDiameter = c.dr;
        BandpassInputs in;
        in.tubeLength = c.lr;
        in.sealedVolume = "10";
        in.reflexVolume = "10";
        // The ratio to the diameter can turn a length yellow that its own range leaves plain: 5 cm
        // is half of 10, and 20 cm is five times 4.
        EXPECT_EQ(UpdatePortResults(s, driver(), in, true).Edit4, c.color) << c.dr << " " << c.lr;
    }
    struct Volume {
        const char* v;
        platform::Color color;
    } volumes[] = {{"0.09", colors::Red}, {"0.1", colors::Yellow},   {"1", colors::Yellow},
                   {"1.1", colors::Window}, {"199", colors::Window}, {"200", colors::Yellow}};
    for (const Volume& c : volumes) {
        BandpassState s;
        BandpassInputs in;
        in.tubeLength = "10";
        in.sealedVolume = c.v;
        in.reflexVolume = c.v;
        const PortResults p = UpdatePortResults(s, driver(), in, true);
        EXPECT_EQ(p.Edit5, c.color) << c.v;
        EXPECT_EQ(p.Edit6, c.color) << c.v;
        // Yellow volumes still take part in the calculation; below 0.1 l the tuning stays at zero.
        EXPECT_EQ(s.PortTuning > 0, ParseNumber(c.v) >= 0.1) << c.v;
    }

    BandpassState s;
    BandpassInputs in;
    in.tubeLength = "1.9";
    in.sealedVolume = "10";
    in.reflexVolume = "10";
    // Values from an earlier check are put in place, so the zeros expected below prove that an
    // invalid length clears them and does not merely leave a fresh state alone.
    s.PortTuning = 50;
    s.Qtc = 1;
    const PortResults p = UpdatePortResults(s, driver(), in, false);
    EXPECT_EQ(s.PortTuning, 0);
    EXPECT_EQ(s.Qtc, 0);
    EXPECT_EQ(p.Label17, "Qtc = 0,00");
    EXPECT_EQ(p.Label18, "ftune = 0,0 Hz");
}

TEST(BandpassDesign, TotalVolumeCountsEveryTube) {
    BandpassState s;
    s.TubeDiameter = 10;
    s.TubeCount = 3;
    BandpassInputs in;
    in.tubeLength = "20";
    in.sealedVolume = "19";
    in.reflexVolume = "23";
    const PortResults p = UpdatePortResults(s, driver(), in, true);
    // The three tubes add 3 x 78.54 x 20 / 1000, about 4.71 l, to the 42 l of the chambers.
    EXPECT_NEAR(s.TotalVolume, 3 * 25 * std::numbers::pi * 20 / 1000 + 42, 1e-6);
    EXPECT_EQ(p.Label20, "V (total) = 46.7 l");
}

TEST(BandpassDesign, NoSensitivityWithoutQes) {
    // The tiny value shows that Qes is compared with a small threshold and not with zero itself.
    // The rest of the design still runs; just the sound pressure stays unknown and its caption has
    // no number.
    for (const double qes : {0.0, 1e-11, -0.3}) {
        BandpassState s;
        DesignBandpassFromShape(s, driver(0.4, 30, 100, qes), tubeInputs(), true);
        EXPECT_FALSE(s.BandpassSplKnown) << qes;
        EXPECT_EQ(s.BandpassSpl, 0) << qes;
        EXPECT_EQ(ShowBandpassResults(s, driver(0.4, 30, 100, qes), true).Label12, "SPL =  dB") << qes;
    }
    BandpassState s;
    DesignBandpassFromShape(s, driver(), tubeInputs(), true);
    EXPECT_EQ(ShowBandpassResults(s, driver(), true).Label12,
              "SPL = " + formatFixed(driverSensitivity(30, 100, 0.45) + 2.7361, 0) + " dB");
}

TEST(BandpassDesign, CaptionsInBothLanguages) {
    BandpassState s;
    DesignBandpassFromShape(s, driver(), tubeInputs(), true);
    const BandpassCaptions e = ShowBandpassResults(s, driver(), true);
    EXPECT_EQ(e.Label2, "total quality Qt = 1.00");
    EXPECT_EQ(e.Label1, "graph form S = 0.6");
    EXPECT_EQ(e.Label10, "tunnel/tube cross section 79 cm²");
    EXPECT_EQ(e.Label11, "tuning frequency ftune = 75.0 Hz");
    EXPECT_EQ(e.Label5, "lower frequency fgl = 47 Hz");
    EXPECT_EQ(e.Label13, "efficiency = 2.7 dB");
    EXPECT_EQ(e.Label15, "mid frequency fm = 75.0 Hz");
    EXPECT_EQ(e.well, "peak-valley = 0.35dB");
    EXPECT_EQ(e.Label7, "reflex tube length lt (cm) ");

    // The German captions come from the same state without a new design, so the language affects
    // wording and decimal sign but no stored value.
    const BandpassCaptions g = ShowBandpassResults(s, driver(), false);
    EXPECT_EQ(g.Label2, "Gesamtgüte / Qt = 1,00");
    EXPECT_EQ(g.Label1, "Kurvenform / S = 0,6");
    EXPECT_EQ(g.Label10, "Tunnel-/Rohrfläche = 79 cm²");
    EXPECT_EQ(g.Label11, "Tuning-Frequenz ftune = 75,0 Hz");
    EXPECT_EQ(g.Label5, "untere Grenzfrequenz fgunten = 47 Hz");
    EXPECT_EQ(g.Label13, "Wirkungsgrad = 2,7 dB");
    EXPECT_EQ(g.well, "Welligkeit = 0,35dB");
    EXPECT_EQ(g.Label3, "geschlossenes Volumen Vg (l)");

    // A driver of Qts 0.1 designs, but its numbers are not shown.
    BandpassState low;
    // The mid frequency is still shown, as 30 x 1.00 / 0.1 = 300 Hz, while tuning, cut-off and
    // efficiency lose their numbers.
    DesignBandpassFromShape(low, driver(0.1), tubeInputs(), true);
    EXPECT_GT(low.DesignTuning, 0);
    const BandpassCaptions l = ShowBandpassResults(low, driver(0.1), true);
    EXPECT_EQ(l.Label11, "tuning frequency ftune =  Hz");
    EXPECT_EQ(l.Label6, "upper frequency fgu =  Hz");
    EXPECT_EQ(l.Label13, "efficiency =  dB");
    EXPECT_EQ(l.Label15, "mid frequency fm = 300.0 Hz");
}

TEST(BandpassDesign, LossFactorEstimate) {
    struct Case {
        double vr;
        int ql;
    } cases[] = {{30, 11}, {0.1, 100}, {3000, 2}, {12000, 2}, {1e-300, 100}, {1e9, 1}, {0, 10}};
    for (const Case& c : cases) {
        BandpassState s;
        s.ReflexVolume = c.vr;
        // With the estimate switched on, the scroll position 55 is ignored and the result is
        // handed back for the bar to follow. The rows fall from 100 to 1 as the volume grows; a
        // volume of 0 gives 10 instead.
        const QlEstimate e = EstimateQl(s, true, 55, true);
        EXPECT_EQ(s.Ql, c.ql) << c.vr;
        EXPECT_EQ(e.ScrollBar3, c.ql) << c.vr;
        EXPECT_EQ(e.Label16, "loss factor quality Ql = " + std::to_string(c.ql)) << c.vr;
    }
    BandpassState s;
    s.ReflexVolume = 30;
    const QlEstimate manual = EstimateQl(s, false, 37, false);
    EXPECT_EQ(s.Ql, 37);
    // By hand the bar is the source of the value, so no new position is returned for it.
    EXPECT_FALSE(manual.ScrollBar3.has_value());
    EXPECT_EQ(manual.Label16, "Verlustfaktor Ql = 37");
}

TEST(BandpassDesign, QtRangeByShapeBandAndDriver) {
    struct Case {
        double s, qts;
        int bandMin, bandMax, min, max;
        bool enabled;
    } cases[] = {
        {0.4, 0.4, 80, 200, 39, 200, true},   // the band moves Qt 0.60 to 0.80, the driver lowers the minimum
        {0.5, 0.7, 60, 160, 60, 160, true},
        {0.6, 0.5, 50, 130, 50, 130, true},
        {0.7, 0.4, 45, 110, 39, 110, true},
        {0.5, 1.7, 60, 160, 60, 171, true},
        {0.6, 2.5, 50, 130, 50, 251, false},
        {0.65, 0.4, 55, 120, 39, 120, true},  // no band: the current bounds stay
    };
    for (const Case& c : cases) {
        // 55 and 120 stand for the bounds the window has now and come back for S 0.65 alone.
        // Otherwise the band sets them and Qts x 100 may widen them by one step more: Qts 0.4
        // gives 39 and 1.7 gives 171. Qts 0.5 equals the band minimum of 50 and leaves it there.
        const QtRange r = UpdateQtRange(c.s, c.qts, 55, 120);
        EXPECT_EQ(r.bandMinimum, c.bandMin) << c.s << " " << c.qts;
        EXPECT_EQ(r.bandMaximum, c.bandMax) << c.s << " " << c.qts;
        EXPECT_EQ(r.minimum, c.min) << c.s << " " << c.qts;
        EXPECT_EQ(r.maximum, c.max) << c.s << " " << c.qts;
        EXPECT_EQ(r.enabled, c.enabled) << c.s << " " << c.qts;
    }
    // A driver far out of range gives bounds, not an overflow.
    EXPECT_GT(UpdateQtRange(0.6, 1e30, 50, 130).maximum, 130);
}

TEST(BandpassDesign, DriverAndTubeCountCaptions) {
    BandpassState s;
    EXPECT_EQ(UpdateDriverCount(s, 3, false, true), "number of speakers: 3");
    EXPECT_EQ(s.DriverCount, 3);
    EXPECT_EQ(UpdateDriverCount(s, 2, true, true), "number of speaker pairs: 2");
    EXPECT_EQ(UpdateDriverCount(s, 4, false, false), "Anzahl Lautsprecher: 4");
    EXPECT_EQ(UpdateDriverCount(s, 1, true, false), "Anzahl Lautsprecherpaare; 1");
    // The number is padded to two places, so captions with one and two digits have the same
    // length.
    EXPECT_EQ(tubeCountCaption(1), "x  1");
    EXPECT_EQ(tubeCountCaption(8), "x  8");
    EXPECT_EQ(tubeCountCaption(12), "x 12");
    // The ripple is looked up by the scroll position, S x 10, and not by S itself.
    EXPECT_EQ(shapeRipple(7), 0);
    EXPECT_EQ(shapeRipple(4), 2.6);
}

TEST(BandpassDesign, SealedChamberQtcHasNoDivisionByZero) {
    EXPECT_NEAR(SealedChamberQtc(0.4, 1, 100, 1, 19), 0.4 * std::sqrt(100 / 19.0 + 1), 1e-12);
    // Two drivers at a factor of 0.5 need the same air as one at 1, so the quality must come out
    // equal.
    EXPECT_NEAR(SealedChamberQtc(0.4, 2, 100, 0.5, 19), 0.4 * std::sqrt(100 / 19.0 + 1), 1e-12);
    // A zero volume would be a division by zero, and -50 would put 100 / -50 + 1 = -1 under the
    // root. Both return 0, which the captions can print.
    EXPECT_EQ(SealedChamberQtc(0.4, 1, 100, 1, 0), 0);
    EXPECT_EQ(SealedChamberQtc(0.4, 1, 100, 1, -50), 0);   // no real root
}

}  // namespace
