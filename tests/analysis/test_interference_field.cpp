// The interference window's numbers: the two-source sum, the grid and its
// colours, the palettes and legend texts, the pixel mapping, the markers,
// the single value and the up-downs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <utility>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/interference_field.h"
#include "core/arithmetic.h"
#include "core/frequency_grid.h"

namespace {

using namespace analysis;

constexpr double kPi = std::numbers::pi;

TEST(InterferenceField, EqualPathsAddSixDecibelsAndAHalfWaveCancels) {
    // Both 1 m away: each alone gives 90 dB, together +6.02 dB.
    EXPECT_NEAR(TwoSourceLevel(90, 90, 0, 0, 1000, 1000, 440, 343, 90), 90 + 20 * std::log10(2.0), 1e-3);
    // A path difference of half a wavelength (343/500/2 m = 343 mm) cancels
    // up to the level difference of the two distances.
    const float d2 = 1343;
    const double a1 = 1.0, a2 = 1000.0 / d2;
    EXPECT_NEAR(TwoSourceLevel(0, 0, 0, 0, 1000, d2, 500, 343, 0), 20 * std::log10(a1 - a2), 1e-2);
    // Opposite phases at equal paths cancel far below -32 dB; a magnitude
    // up to 1e-7 falls to the floor -reference level.
    EXPECT_LT(TwoSourceLevel(0, 0, 0, static_cast<float>(kPi), 1000, 1000, 440, 343, 90), -100.0f);
    EXPECT_FLOAT_EQ(TwoSourceLevel(-160, -160, 0, 0, 1000, 1000, 440, 343, 90), -90.0f);
}

TEST(InterferenceField, OneMillisecondDelayAtFiveHundredHertzEqualsHalfAPeriod) {
    EXPECT_NEAR(delayedPhase(0, 1, 500), -kPi, 1e-12);
    FieldInputs delayed;
    delayed.frequency = 500;
    delayed.delay1 = 1;
    FieldInputs shifted;
    shifted.frequency = 500;
    shifted.phase1 = kPi;
    InterferenceGrids a, b;
    const Palette palette = buildFixedPalettes().rows[1];
    fillInterferenceGrid(a, delayed, palette);
    fillInterferenceGrid(b, shifted, palette);
    for (int i = 1; i <= 120; i += 7)
        for (int j = 1; j <= 120; j += 11) EXPECT_NEAR(a.level[a.at(i, j)], b.level[b.at(i, j)], 1e-3) << i << "," << j;
}

TEST(InterferenceField, TheGridFillsOneToNAndTheCentreLineIsSixDecibelsUp) {
    FieldInputs in;   // 90 / 90 dB, 440 Hz, 343 m/s, D 100, gaps 50, step 4
    InterferenceGrids grids;
    const Palette palette = buildFixedPalettes().rows[1];
    EXPECT_DOUBLE_EQ(fillInterferenceGrid(grids, in, palette), 90);
    // Point (60, j) is x = 240, the centre line: equal paths.
    for (int j : {1, 30, 120}) {
        const float lone = -20 * std::log10(grids.distance1[grids.at(60, j)] / 1000);
        EXPECT_NEAR(grids.level[grids.at(60, j)], lone + 6.0206, 1e-3) << j;
        EXPECT_FLOAT_EQ(grids.distance1[grids.at(60, j)], grids.distance2[grids.at(60, j)]);
    }
    // Point (1, 1) at (4, 4) cm, speaker 1 at (190, -50): distance in mm.
    EXPECT_NEAR(grids.distance1[grids.at(1, 1)], 10 * std::hypot(186.0, 54.0), 1e-2);
    // Index 0 and points beyond n stay untouched.
    EXPECT_EQ(grids.distance1[grids.at(0, 5)], 0.0f);
    EXPECT_EQ(grids.distance1[grids.at(121, 5)], 0.0f);
    // Opposite phase: the centre line cancels to the floor, colour 24.
    in.phase2 = kPi;
    fillInterferenceGrid(grids, in, palette);
    EXPECT_FLOAT_EQ(grids.clamped[grids.at(60, 10)], -32.0f);
    EXPECT_EQ(grids.colour[grids.at(60, 10)], palette[24]);
    // The finest step fills all 480 points.
    in.step = 1;
    fillInterferenceGrid(grids, in, palette);
    EXPECT_GT(grids.distance1[grids.at(480, 480)], 0.0f);
}

TEST(InterferenceField, ARefilledGridEqualsAFreshOneWhateverInputChanged) {
    // One grid refilled input after input keeps what it may from the last
    // fill; each must still equal a grid filled from scratch.
    const Palette palette = buildFixedPalettes().rows[1];
    FieldInputs in;
    InterferenceGrids kept;
    fillInterferenceGrid(kept, in, palette);
    const std::pair<const char*, void (*)(FieldInputs&)> changes[] = {
        {"frequency", [](FieldInputs& f) { f.frequency = 1250; }},
        {"phase", [](FieldInputs& f) { f.phase2 = 1; }},
        {"level 1", [](FieldInputs& f) { f.spl1 = 84; }},
        {"level 2", [](FieldInputs& f) { f.spl2 = 97; }},
        {"distance", [](FieldInputs& f) { f.speakerDistance = 160; }},
        {"gap 2", [](FieldInputs& f) { f.gap2 = 20; }},
        {"step", [](FieldInputs& f) { f.step = 6; }},
        {"frequency again", [](FieldInputs& f) { f.frequency = 300; }},
    };
    for (const auto& [what, change] : changes) {
        change(in);
        fillInterferenceGrid(kept, in, palette);
        InterferenceGrids fresh;
        fillInterferenceGrid(fresh, in, palette);
        const int n = kAreaSize / in.step;
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                ASSERT_GT(fresh.distance1[fresh.at(i, j)], 0) << "every point filled: " << what << " " << i << "," << j;
                ASSERT_EQ(std::tuple(kept.level[kept.at(i, j)], kept.distance1[kept.at(i, j)], kept.distance2[kept.at(i, j)]),
                          std::tuple(fresh.level[fresh.at(i, j)], fresh.distance1[fresh.at(i, j)],
                                     fresh.distance2[fresh.at(i, j)]))
                    << what << " " << i << "," << j;
            }
    }
}

TEST(InterferenceField, EveryPointOfTheGridIsTheLevelOfTheTwoSourcesThere) {
    // The grid works out what is the same at every point once and shares its
    // rows among threads; each point must still be what the routine of one
    // point gives, to the last bit, colour included. A long delay at a high
    // tone gives phases of some ten thousand radians, where a phase left
    // unrounded to a float moves the level.
    const Palette palette = buildFixedPalettes().rows[3];
    const struct {
        const char* what;
        void (*change)(FieldInputs&);
    } cases[] = {
        {"finest step, delays at 46 kHz",
         [](FieldInputs& in) {
             in.step = 1;
             in.spl1 = 180.2;
             in.spl2 = 43.5;
             in.phase1 = -5.78;
             in.phase2 = 4.1;
             in.delay1 = 64.1558;
             in.delay2 = 4.5631;
             in.frequency = 46193.168f;
         }},
        {"step 3, opposite phase at 440 Hz", [](FieldInputs& in) { in.step = 3; in.phase2 = kPi; }},
        {"step 6, a slow speed and a wide distance",
         [](FieldInputs& in) {
             in.step = 6;
             in.soundSpeed = 120.5;
             in.speakerDistance = 397;
             in.gap2 = 83;
         }},
    };
    for (const auto& c : cases) {
        FieldInputs in;
        c.change(in);
        InterferenceGrids grids;
        const double reference = fillInterferenceGrid(grids, in, palette);
        const auto spl1 = float(in.spl1 - reference), spl2 = float(in.spl2 - reference);
        const auto psi1 = float(delayedPhase(in.phase1, in.delay1, in.frequency));
        const auto psi2 = float(delayedPhase(in.phase2, in.delay2, in.frequency));
        const int n = kAreaSize / in.step;
        int wrong = 0;
        std::string first;
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                const int at = grids.at(i, j);
                const float level = TwoSourceLevel(spl1, spl2, psi1, psi2, grids.distance1[at], grids.distance2[at],
                                                   in.frequency, float(in.soundSpeed), reference);
                const float clamped = std::clamp(level, -32.0f, 12.0f);
                if ((grids.level[at] != level || grids.clamped[at] != clamped ||
                     !(grids.colour[at] == palette[colourIndex(clamped)])) &&
                    wrong++ == 0)
                    first = std::to_string(i) + "," + std::to_string(j) + ": " + std::to_string(grids.level[at]) +
                            " dB, not " + std::to_string(level);
            }
        EXPECT_EQ(wrong, 0) << c.what << ", the first at " << first;
        EXPECT_NEAR(grids.distance1[grids.at(n, n)], 10 * std::hypot(n * in.step - (240 - in.speakerDistance / 2.0),
                                                                     n * in.step + in.gap1),
                    0.01)
            << c.what << ": the last row is filled";
    }
}

TEST(InterferenceField, HelperThreadsRunEveryRowOnceAndEndWhenStopped) {
    for (const int helpers : {0, 1, 3}) {
        RowWorkers workers(helpers);
        for (const int rows : {0, 1, 2, 7, 480}) {
            std::vector<int> runs(std::size_t(rows), 0);
            workers.forEachRow(rows, [&](int r) { ++runs[std::size_t(r)]; });
            EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), rows) << helpers << " helpers, " << rows << " rows";
        }
        EXPECT_EQ(workers.running(), helpers);
        workers.stop();
        EXPECT_EQ(workers.running(), 0);
        // A job after the stop starts them again.
        std::vector<int> runs(50, 0);
        workers.forEachRow(50, [&](int r) { ++runs[std::size_t(r)]; });
        EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), 50);
        EXPECT_EQ(workers.running(), helpers);
    }
}

TEST(InterferenceField, InputValidityFollowsTheLimits) {
    const struct {
        const char* what;
        void (*change)(FieldInputs&);
        bool valid;
    } cases[] = {
        {"defaults", [](FieldInputs&) {}, true},
        {"level 0", [](FieldInputs& in) { in.spl1 = 0; }, false},
        {"level 200", [](FieldInputs& in) { in.spl2 = 200; }, true},
        {"level 200.1", [](FieldInputs& in) { in.spl2 = 200.1; }, false},
        {"phase not a number", [](FieldInputs& in) { in.phase1 = -10; }, false},
        {"frequency not a number", [](FieldInputs& in) { in.frequency = -1; }, false},
        {"frequency 100 kHz", [](FieldInputs& in) { in.frequency = 100000; }, true},
        {"speed 10", [](FieldInputs& in) { in.soundSpeed = 10; }, false},
        {"delay 1000", [](FieldInputs& in) { in.delay1 = 1000; }, true},
        {"delay not a number", [](FieldInputs& in) { in.delay2 = -10000; }, false},
    };
    for (const auto& c : cases) {
        FieldInputs in;
        c.change(in);
        EXPECT_EQ(mapInputsValid(in), c.valid) << c.what;
    }
}

TEST(InterferenceField, ColourIndexSpansTwelveToMinusThirtyTwo) {
    const struct { float level; int k; } cases[] = {
        {12, 1}, {-32, 24}, {0, 7}, {-10, 12}, {11.05f, 1}, {10.0f, 2}, {-31.5f, 24}, {-31.0f, 23}};
    for (const auto& c : cases) EXPECT_EQ(colourIndex(c.level), c.k) << c.level;
    // Every level is the interpolation rounded half to even: across the
    // range, at each step between two colours float by float, and for what
    // is no number.
    const auto interpolated = [](float level) {
        return ClampInt(static_cast<int>(roundHalfEven(LinearInterpolate(12, 1, -32, 24, level))), 1, 24);
    };
    std::vector<float> levels{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity()};
    for (int k = -40 * 64; k <= 20 * 64; ++k) levels.push_back(float(k) / 64);
    for (int k = 1; k <= 24; ++k) {
        float at = static_cast<float>(12 - (k - 0.5) * 44 / 23);
        for (int i = 0; i < 64; ++i) at = std::nextafter(at, -100.0f);
        for (int i = 0; i < 128; ++i, at = std::nextafter(at, 100.0f)) levels.push_back(at);
    }
    for (const float level : levels) ASSERT_EQ(colourIndex(level), interpolated(level)) << level;
}

TEST(InterferenceField, LegendLabelsRunFromPlusTwelveToMinusThirtyTwo) {
    EXPECT_EQ(legendLabelText(1, 90), "+12 / 102 dB");
    EXPECT_EQ(legendLabelText(4, 90), "0 / 90 dB");
    EXPECT_EQ(legendLabelText(5, 90), "-4 / 86 dB");
    EXPECT_EQ(legendLabelText(12, 90), "-32 / 58 dB");
}

TEST(InterferenceField, PaletteRowsAsTabulatedAndComputed) {
    PaletteTable t = buildFixedPalettes();
    EXPECT_EQ(t.rows[5][1], (Rgb{255, 255, 255}));
    EXPECT_EQ(t.rows[5][21], (Rgb{42, 42, 42}));   // 42.5 rounds to even
    EXPECT_EQ(t.rows[5][24], (Rgb{11, 11, 11}));
    EXPECT_EQ(t.rows[2][1], (Rgb{0, 0, 157}));     // "Rainbow f": row 1 reversed
    EXPECT_EQ(t.rows[1][1], (Rgb{183, 30, 30}));
    EXPECT_EQ(t.rows[3][24], (Rgb{20, 14, 105}));
    EXPECT_EQ(t.rows[4][18], (Rgb{160, 0, 0}));
    EXPECT_EQ(t.rows[6][2], (Rgb{244, 0, 0}));
    EXPECT_EQ(t.rows[9][2], (Rgb{0, 244, 244}));
    EXPECT_EQ(t.rows[11][3], (Rgb{234, 234, 0}));
    setupPalettes(t, {Rgb{0, 0, 0}, Rgb{0, 0, 255}, Rgb{255, 0, 0}, Rgb{128, 128, 128}, Rgb{0, 255, 0},
                      Rgb{0, 128, 0}});
    EXPECT_EQ(t.rows[12][2], (Rgb{0, 0, 64}));
    EXPECT_EQ(t.rows[12][7], (Rgb{102, 0, 153}));
    EXPECT_EQ(t.rows[12][24], (Rgb{0, 128, 0}));
    EXPECT_EQ(t.rows[13][1], (Rgb{0, 128, 0}));
    EXPECT_EQ(t.rows[13][23], (Rgb{0, 0, 64}));
}

TEST(InterferenceField, ThePointUnderAPixelIsTheOneWhoseCellHoldsIt) {
    // Step 4: the cell of point 1 covers pixels 1..4, point 120 pixels 477..480.
    EXPECT_EQ(cellPixels(1, 4).first, 1);
    EXPECT_EQ(cellPixels(1, 4).last, 4);
    EXPECT_EQ(cellPixels(120, 4).last, 480);
    const struct { int pixel, step, point; } cases[] = {
        {0, 4, 0}, {1, 4, 1}, {2, 4, 1}, {4, 4, 1}, {5, 4, 2}, {480, 4, 120}, {481, 4, 0},
        {1, 1, 1}, {480, 1, 480}, {10, 10, 1}, {11, 10, 2}, {479, 3, 160}};
    for (const auto& c : cases) {
        EXPECT_EQ(pointUnderPixel(c.pixel, c.step), c.point) << c.pixel << " step " << c.step;
        if (c.point > 0) {
            const PixelSpan span = cellPixels(c.point, c.step);
            EXPECT_TRUE(span.first <= c.pixel && c.pixel <= span.last) << c.pixel;
        }
    }
}

TEST(InterferenceField, MarkersSitFixedUpToTwentyFourCentimetres) {
    EXPECT_EQ(markerLefts(24, 100, 28), (std::array<int, 2>{314, 338}));
    // D 25: centred on 228 and 252 (227.5 and 252.5 rounded to even).
    EXPECT_EQ(markerLefts(25, 100, 28), (std::array<int, 2>{100 + 228 - 14, 100 + 252 - 14}));
    EXPECT_EQ(markerLefts(100, 0, 28), (std::array<int, 2>{190 - 14, 290 - 14}));
}

TEST(InterferenceField, SingleValueIsThePhasorSumAtThePoint) {
    FieldInputs in;
    SingleValue v = computeSingleValue(in, 100, 100);
    ASSERT_TRUE(v.valid);
    EXPECT_NEAR(v.lone1, 90, 1e-12);
    EXPECT_NEAR(v.level, 90 + 20 * std::log10(2.0), 1e-9);
    // Half a wavelength apart at 500 Hz (34.3 cm): nearly cancelled.
    in.frequency = 500;
    v = computeSingleValue(in, 100, 134.3);
    EXPECT_NEAR(v.lone2, 90 - 20 * std::log10(1.343), 1e-9);
    EXPECT_NEAR(v.level, 20 * std::log10(std::pow(10, 90 / 20.0) - std::pow(10, v.lone2 / 20)), 1e-3);
    // 1 ms delay at 500 Hz at equal distances cancels like 180 degrees.
    in.delay1 = 1;
    EXPECT_LT(computeSingleValue(in, 100, 100).level, 0);
    EXPECT_FALSE(computeSingleValue(in, 9, 100).valid);
    in.frequency = -1;
    EXPECT_FALSE(computeSingleValue(in, 100, 100).valid);
}

/// The level (dB) of two point sources of `spl` dB at 1 m arriving over
/// d1, d2 cm with delays t1, t2 ms at f Hz and 343 m/s: the two complex
/// paths p_k = a_k exp(-j 2 pi f (d_k / c + t_k)) added.
double twoPathLevel(double spl1, double spl2, double d1, double d2, double t1, double t2, double f) {
    const auto path = [&](double spl, double dCm, double tMs) {
        const double a = std::pow(10.0, spl / 20) / (dCm / 100);
        return std::polar(a, -2 * kPi * f * (dCm / 100 / 343.0 + tMs / 1000));
    };
    return 20 * std::log10(std::abs(path(spl1, d1, t1) + path(spl2, d2, t2)));
}

TEST(InterferenceField, ADelayDelaysTheArrivalLikeALongerPath) {
    // Speaker 1 is 34.3 cm (1 ms) closer and delayed by 1 ms: both arrive
    // together at every frequency, 90 dB and 87.44 dB adding to 94.8 dB.
    FieldInputs in;
    in.delay1 = 1;
    for (double f : {63.0, 125.0, 250.0, 440.0, 1000.0, 3150.0}) {
        in.frequency = static_cast<float>(f);
        const SingleValue v = computeSingleValue(in, 100, 134.3);
        ASSERT_TRUE(v.valid) << f;
        EXPECT_NEAR(v.level, 94.8, 0.05) << f;
        EXPECT_NEAR(v.level, twoPathLevel(90, 90, 100, 134.3, 1, 0, f), 1e-6) << f;
    }
    const std::vector<double> response = positionResponse(in, 100, 134.3, 90);
    for (double f : {50.0, 125.0, 250.0, 2000.0})
        EXPECT_NEAR(response[FrequencyToIndex(f)], twoPathLevel(90, 90, 100, 134.3, 1, 0, IndexToFrequency(FrequencyToIndex(f))), 0.01)
            << f;
    // The map with a delay on speaker 2 is the two paths at each point, and
    // so not the mirror image of the map with the delay on speaker 1.
    in.frequency = 250;
    in.delay1 = 0;
    in.delay2 = 0.7;
    InterferenceGrids grids;
    fillInterferenceGrid(grids, in, buildFixedPalettes().rows[1]);
    for (const auto& [i, j] : {std::pair{10, 20}, std::pair{60, 60}, std::pair{100, 5}}) {
        const double x = 4.0 * i, y = 4.0 * j;   // step 4 cm; speakers at (190, -50) and (290, -50)
        const double d1 = std::hypot(x - 190, y + 50), d2 = std::hypot(x - 290, y + 50);
        EXPECT_NEAR(grids.level[grids.at(i, j)], twoPathLevel(0, 0, d1, d2, 0, 0.7, 250), 0.01) << i << "," << j;
    }
}

TEST(InterferenceField, TheMapScaleCountsMetresFromTheMiddleAndFromTheSpeakers) {
    const MapScale scale = mapScale(50);
    ASSERT_EQ(scale.across.size(), 9u);
    EXPECT_EQ(scale.across[0].pixel, 40);
    EXPECT_EQ(scale.across[0].text, "-2 m");
    EXPECT_EQ(scale.across[4].pixel, 240);
    EXPECT_EQ(scale.across[4].text, "0");
    EXPECT_FALSE(scale.across[5].major);
    EXPECT_EQ(scale.across[6].text, "1 m");
    // The speakers stand 50 cm above the map: 1 m from them is pixel 50.
    EXPECT_EQ(scale.down.front().pixel, 50);
    EXPECT_EQ(scale.down.front().text, "1 m");
    EXPECT_EQ(scale.down.back().pixel, 450);
    EXPECT_EQ(mapScale(20).down.front().pixel, 30);
    EXPECT_FALSE(mapScale(20).down.front().major);
}

TEST(InterferenceField, ThePointOfTwoDistancesLiesOnTheListenersSide) {
    // Speakers at (190, -50) and (290, -50): 3-4-5 triangles written out.
    const auto p = pointAtDistances(190, -50, 290, -50, 130, 130);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 240, 1e-9);
    EXPECT_NEAR(p->y, -50 + 120, 1e-9);
    // 300 cm from speaker 1 straight below it: sqrt(300² + 100²) from speaker 2.
    const auto q = pointAtDistances(190, -50, 290, -50, 300, std::hypot(300.0, 100.0));
    ASSERT_TRUE(q);
    EXPECT_NEAR(q->x, 190, 1e-9);
    EXPECT_NEAR(q->y, 250, 1e-9);
    EXPECT_FALSE(pointAtDistances(190, -50, 290, -50, 20, 20)) << "no triangle";
    EXPECT_FALSE(pointAtDistances(190, -50, 290, -50, -1, 120));
}

TEST(InterferenceField, PositionResponseCoversNineteenHertzToTwentyFiveKilohertz) {
    FieldInputs in;
    const std::vector<double> r = positionResponse(in, 100, 100, 90);
    EXPECT_EQ(r[FrequencyToIndex(18)], 0);
    EXPECT_NEAR(r[FrequencyToIndex(19)], 96.02, 0.01);
    EXPECT_NEAR(r[FrequencyToIndex(25000)], 96.02, 0.01);
    EXPECT_EQ(r[FrequencyToIndex(26000)], 0);
}

TEST(InterferenceField, TemperatureAndSpeedConvert) {
    EXPECT_EQ(std::lround(speedFromTemperature(20)), 344);
    EXPECT_EQ(std::lround(speedFromTemperature(19)), 343);
    EXPECT_EQ(std::lround(temperatureFromSpeed(343)), 19);
    EXPECT_EQ(speedFromTemperature(-100), 0);
}

TEST(InterferenceField, UpDownsStepWithinTheirLimits) {
    using F = UpDownField;
    const struct { F field; double v; int dir; double result; } cases[] = {
        {F::Phase, 300, 1, 0},   {F::Phase, -300, -1, 0},  {F::Phase, 270, 1, 315},  {F::Phase, 0, -1, -45},
        {F::Level, 200, 1, 200}, {F::Level, 40, -1, 39},   {F::Level, 39, -1, 39},   {F::Level, 90, 1, 91},
        {F::Delay, 999, 1, 1000}, {F::Delay, 1000, 1, 1000}, {F::Delay, -999, -1, -1000}, {F::Delay, 5, 0, 0},
        {F::Phase, -399, 1, -354}};
    for (const auto& c : cases)
        EXPECT_EQ(upDownValue(c.field, c.v, c.dir), c.result) << static_cast<int>(c.field) << " " << c.v;
    EXPECT_EQ(upDownNotANumber(F::Phase), -399);
    EXPECT_EQ(upDownNotANumber(F::Delay), -10000);
}

TEST(InterferenceField, ResolutionStepsAndWords) {
    const struct { int position, step; const char* en; const char* de; } cases[] = {
        {0, 10, "very low", "sehr niedrig"}, {3, 4, "good", "gut"}, {5, 2, "high", "hoch"},
        {6, 1, "very high", "sehr hoch"},    {7, 1, "high", "hoch"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ResolutionToPixelStep(c.position), c.step);
        EXPECT_EQ(ResolutionQualityText(c.position, true), c.en);
        EXPECT_EQ(ResolutionQualityText(c.position, false), c.de);
    }
    EXPECT_NEAR(SplToPressure(90), 0.632, 1e-3);
}

}  // namespace
