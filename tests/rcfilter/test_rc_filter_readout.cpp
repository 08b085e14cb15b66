// The cursor read-out of the RC filter charts from synthetic geometry: the
// caption of each kind in cursor and curve mode, the on-chart test, and the
// time constant that types without one do not have.

#include <gtest/gtest.h>

#include "core/frequency_grid.h"
#include "core/settings.h"
#include "rcfilter/rc_filter_readout.h"

namespace {

using namespace rcf;

// Feeds readoutCaption with synthetic curves that each hold their own value, so the number in a
// caption tells which array it came from. `in` points at the other members of the fixture; a test
// changes `in` and then asks at().
class Readout : public ::testing::Test {
protected:
    void SetUp() override {
        AppSettings.Language = "english";
        // Gives a plot of 1000 x 368 pixels: x runs from 20 to 1020 and y from 207 to 575.
        in.geometry = chartGeometry(1040, 600, 207, 20, 25, 20, 3);
        in.english = true;
        in.inputPeak = 1;
        in.inputRms = 1;
        for (std::size_t i = 0; i < shown.level.size(); ++i) {
            shown.level[i] = -3;
            shown.phase[i] = -45;
            riaa[i] = -2;
        }
        // The step at index 0 tells a point before the edge (12.5) from one after it (50).
        for (int i = EdgeCurve::lo; i <= EdgeCurve::hi; ++i) edge[i] = i < 0 ? 12.5 : 50;
        for (int k = PeriodSamples::lo; k <= PeriodSamples::hi; ++k) sine.periodOutput[k] = 25;
        for (int k = TimeSamples::lo; k <= TimeSamples::hi; ++k) sine.timeOutput[k] = -25;
        in.shown = &shown;
        in.riaa = &riaa;
        in.edge = &edge;
        in.sine = &sine;
    }
    // Sets the kind and its scales together, since pixels convert wrongly if the two disagree. On
    // the frequency chart x = 620 is 10^(600/200) = 1000 Hz and y = 391 is 5 - 184/(368/45) =
    // -17.5 dB. On the others 1.84 is 368/200 pixels per percent, which puts 0 % at y = 391.
    void kind(int k) {
        in.kind = k;
        in.scales = k == FrequencyResponse ? ChartScales{200, 368 / 45.0, 368 / 360.0}
                    : k == SineOverPeriod  ? ChartScales{1000 / 405.0, 1.84, 0}
                                           : ChartScales{1000 / 11.0, 1.84, 0};
    }
    std::string at(int x, int y) { return readoutCaption(in, x, y).value_or("off"); }
    ReadoutInput in;
    Shown shown;
    GridArray riaa{};
    EdgeCurve edge;
    SineResult sine;
};

TEST_F(Readout, TheFrequencyChartInCursorAndCurveMode) {
    kind(FrequencyResponse);
    EXPECT_EQ(at(20, 207), "RC-Filter: Cursor 1.0 Hz / 5.0 dB (1.78 V RMS) ");
    EXPECT_EQ(at(20, 575), "RC-Filter: Cursor 1.0 Hz / -40.0 dB (10.0 mV RMS) ");
    in.showPhase = true;
    EXPECT_EQ(at(620, 391), "RC-Filter: Cursor 1000 Hz / -17.5 dB (133 mV RMS)  / 0°");
    in.type = RiaaStandard;
    EXPECT_EQ(at(620, 391), "RC-Filter: Cursor 1000 Hz / -17.5 dB (133 mV RMS)  / 0°, RIAA:  -2.00 dB");
    in.curveMode = true;
    // Curve mode takes the level from the array, so the pointer's height no longer counts; the
    // delta is -3 - (-2) = -1.
    EXPECT_EQ(at(620, 300), "RC-Filter: Curve 1000 Hz / -3.0 dB (708 mV RMS) / -45°, RIAA-Delta = -1.00 dB");
    in.type = RcLowPass;
    AppSettings.Language = "deutsch";
    in.english = false;
    EXPECT_EQ(at(120, 300), "RC-Filter: Kurve 3,2 Hz / -3,0 dB (708 mV RMS) / -45°");
}

TEST_F(Readout, TheTimeChartsInBothModes) {
    in.edgeTau = 0.1;
    in.timePerDivision = 0.1;
    kind(RisingOverTau);
    EXPECT_EQ(at(20, 207), "RC-Filter: Cursor -1.00 tau (-100 µs) / 100.00 % (1.00 V) ");
    in.curveMode = true;
    EXPECT_EQ(at(20, 300), "RC-Filter: Curve -1.00 tau (-100 µs) / 12.500 % (125.0 mV) ") << "before the edge";
    kind(RisingOverTime);
    // 182 pixels at 1000/11 each are 2.00 divisions; the axis starts at -1, so this is division 1,
    // or 100 µs.
    EXPECT_EQ(at(202, 300), "RC-Filter: Curve 100 µs (1.00 tau) / 50.00 % (500 mV) ");
    in.edgeTau = -1;
    EXPECT_EQ(at(202, 300), "RC-Filter: Curve 100 µs (? tau) / 50.00 % (500 mV) ") << "no time constant";
    kind(SineOverPeriod);
    EXPECT_EQ(at(20, 300), "RC-Filter: Curve -45.0° (=-0.25*pi =-0.79 rad) / 25.00 % (250 mV) ");
    kind(SineOverTime);
    in.curveMode = false;
    // 91 pixels are 1.001 divisions, which leaves 0.001 x 100 µs = 100 ns after the start at -1.
    // The 0 % is the pointer's height, not the stored -25.
    EXPECT_EQ(at(111, 391), "RC-Filter: Cursor 100 ns / 0.00 % (0V) ");
}

TEST_F(Readout, OffTheChartOrBeforeAnyChart) {
    kind(FrequencyResponse);
    EXPECT_EQ(at(19, 300), "off");
    EXPECT_EQ(at(1021, 300), "off");
    // Above the chart the read-out still answers up to 4 pixels over the top at 207; below, it
    // ends at 575.
    EXPECT_EQ(at(500, 202), "off");
    EXPECT_NE(at(500, 203), "off");
    EXPECT_EQ(at(500, 576), "off");
    in.scales.sx = 0;
    EXPECT_EQ(at(500, 300), "off") << "no chart drawn yet";
    // Brings back the scales zeroed above, so that only the geometry can cause the next "off".
    kind(FrequencyResponse);
    in.geometry = chartGeometry(30, 60, 207, 20, 25, 20, 3);
    EXPECT_EQ(at(20, 207), "off") << "a window too small for a chart";
}

}  // namespace
