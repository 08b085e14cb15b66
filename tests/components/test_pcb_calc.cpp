// The PCB numbers against worked examples: both track models and their six
// solvers, the via fit and its solvers, and the spacing table both ways.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "components/pcb_calc.h"
#include "core/shared_records.h"

namespace {

using pcb::TrackSolve;
using pcb::ViaSolve;

// Works on its own copy, so a case can wrap a designated initializer and switch it to the energy
// model in one expression.
pcb::Track energy(pcb::Track t) {
    t.energyModel = true;
    return t;
}

// One solver call and its result. An expected NAN stands for a solver that must return no value at
// all, and a tolerance of 0 asks for the exact number.
struct TrackCase {
    const char* what;
    pcb::Track track;
    TrackSolve solve;
    double expected;
    double tolerance;
};

TEST(PcbTrack, SolvesEachQuantityOfBothModels) {
    pcb::Track inner;
    inner.innerLayer = true;
    pcb::Track hot;  // 50 A on a 1 mm track in a 10 ms pulse
    hot.widthMm = 1;
    hot.currentA = 50;
    // Failing and answering 0 are kept apart: equal temperatures give a current of exactly 0, and
    // reversed ones give the IPC width 0, but a missing width or time leaves the ambient without a
    // value. For the energy maximum, 142.857² / 199.3 = 102.4 K of rise puts the result near 187.4
    // °C.
    const TrackCase cases[] = {
        {"default width, outer layer", {}, TrackSolve::Width, 2.557, 5e-4},
        {"default width, inner layer", inner, TrackSolve::Width, 6.651, 5e-4},
        // 2.557 mm × 35 µm carry 10 A at 55 K, so each inverse gives the other input back.
        {"current of the default width", {.widthMm = 2.5567}, TrackSolve::Current, 10, 2e-3},
        {"thickness of the default width", {.widthMm = 2.5567}, TrackSolve::Thickness, 35, 0.01},
        {"maximum of the default width", {.widthMm = 2.5567}, TrackSolve::MaxTemp, 140, 0.02},
        {"ambient of the default width", {.widthMm = 2.5567}, TrackSolve::Ambient, 85, 0.02},
        {"time is not solved by IPC-2221A", {.timeMs = 7}, TrackSolve::Time, 7, 0},
        {"equal temperatures, IPC current", {.ambientC = 90, .maxC = 90}, TrackSolve::Current, 0, 0},
        {"equal temperatures, energy current", energy({.ambientC = 90, .maxC = 90}), TrackSolve::Current, 0, 0},
        {"equal temperatures, energy thickness", energy({.ambientC = 90, .maxC = 90}), TrackSolve::Thickness, 0, 0},
        {"reversed temperatures, IPC width", {.ambientC = 85, .maxC = 84}, TrackSolve::Width, 0, 0},
        // x² = 199.3 ΔT with x = I √t / A: 50 A, 10 ms, 1 mm × 35 µm give x = 142.857.
        {"energy maximum", energy(hot), TrackSolve::MaxTemp, 85 + 142.857142857 * 142.857142857 / 199.3, 1e-6},
        {"energy ambient", energy(hot), TrackSolve::Ambient, 140 - 142.857142857 * 142.857142857 / 199.3, 1e-6},
        {"energy width", energy({.currentA = 50}), TrackSolve::Width,
         std::sqrt(0.01) * 50 * 1000 / std::sqrt(55 * 199.3) / 35, 1e-9},
        {"energy time", energy({.widthMm = 1, .currentA = 50}), TrackSolve::Time,
         std::pow(35 * 1 * std::sqrt(55 * 199.3) / 50000, 2) * 1000, 1e-9},
        {"no width, IPC ambient fails", {.widthMm = -1}, TrackSolve::Ambient, NAN, 0},
        {"no time, energy ambient fails", energy({.timeMs = 0}), TrackSolve::Ambient, NAN, 0},
    };
    for (const TrackCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<double> got = pcb::solveTrack(c.track, c.solve);
        // NAN compares unequal to everything, itself included, so these rows need their own branch
        // instead of EXPECT_NEAR.
        if (std::isnan(c.expected)) {
            EXPECT_FALSE(got.has_value());
        } else {
            // An empty optional must not be dereferenced, so the test ends here if there is no
            // value.
            ASSERT_TRUE(got.has_value());
            EXPECT_NEAR(*got, c.expected, c.tolerance);
        }
    }
}

// From 85 to 84 °C the difference is -1 K, and the current is computed with 1 K. The IPC width for
// the same temperatures is 0, so the solvers do not treat reversed temperatures alike.
TEST(PcbTrack, CurrentTakesTheAbsoluteTemperatureDifference) {
    const pcb::Track reversed{.ambientC = 85, .maxC = 84};
    EXPECT_GT(*pcb::solveTrack(reversed, TrackSolve::Current), 0);
}

TEST(PcbTrack, EnergyTemperatureSolversAreInverses) {
    // 20 A for 40 ms on 0.5 mm × 35 µm give x = 4 / 0.0175 = 228.6, a rise of about 262 K. The
    // first solve replaces maxC with about 347 °C, and the second works back from that copy to the
    // 85 °C of the start.
    pcb::Track t = energy({.widthMm = 0.5, .currentA = 20, .timeMs = 40});
    const pcb::Track maxSolved = pcb::withSolved(t, TrackSolve::MaxTemp);
    const pcb::Track back = pcb::withSolved(maxSolved, TrackSolve::Ambient);
    EXPECT_NEAR(back.ambientC, t.ambientC, 1e-9);
}

TEST(PcbTrack, FailedTemperatureSolveIsMinusOneKelvin) {
    // withSolved has no way to return an empty result, so a failed temperature is stored as -1 K,
    // and -1 - 273 = -274 °C lies below absolute zero and cannot be mistaken for a real one.
    EXPECT_DOUBLE_EQ(pcb::withSolved({.currentA = -1}, TrackSolve::MaxTemp).maxC, -274);
}

TEST(PcbTrack, DetailsOfTheDefaults) {
    const pcb::Track t = pcb::withSolved({}, TrackSolve::Width);
    const pcb::TrackDetails d = pcb::trackDetails(t);
    // 2.557 mm × 0.035 mm = 0.0895 mm², and one square mil is 0.00064516 mm², which makes 138.7
    // mil².
    EXPECT_NEAR(d.areaSqMil, 138.70, 0.01);
    EXPECT_NEAR(d.areaMm2, 2.557 * 0.035, 1e-4);
    // annealed copper: 0.0175 Ohm mm²/m at 25 °C, 0.393 %/K
    const double r = 10 * 0.0175 / d.areaMm2 * (1 + (413 - 298) * 0.00393);
    EXPECT_NEAR(d.resistanceMOhm, r, 1e-12);
    EXPECT_NEAR(d.resistanceMOhm, 2.84, 0.005) << "the default track at 140 °C";
    // 10 A squared is 100; times milliohms that gives milliwatts, and the 1000 turns them into
    // watts, about 0.284 W. The drop in the next line needs no factor, since amperes times
    // milliohms are millivolts.
    EXPECT_NEAR(d.powerW, 100 * r / 1000, 1e-12);
    EXPECT_NEAR(d.dropMV, 10 * r, 1e-12);
    EXPECT_NEAR(d.copperOzPerSqFt, 35 * 0.02926363835, 1e-6);
    EXPECT_DOUBLE_EQ(d.riseK, 55);
    // A track without width has no cross-section to divide by, and the resistance is given as 0
    // instead of infinity.
    EXPECT_DOUBLE_EQ(pcb::trackDetails({.widthMm = 0}).resistanceMOhm, 0);
}

TEST(PcbTrack, LabelsOfTheDefaultsInBothLanguages) {
    AppSettings.Language = "english";
    const pcb::TrackLabels en = pcb::trackLabels(pcb::withSolved({}, TrackSolve::Width));
    EXPECT_EQ(en.ambient, "°C = 185°F");
    EXPECT_EQ(en.maximum, "°C = 284°F");
    EXPECT_EQ(en.thickness, "µm = 1.38 mil");
    EXPECT_EQ(en.width, "mm = 100.65 mil");
    EXPECT_EQ(en.length, "mm = 394 mil");
    EXPECT_EQ(en.current, "A");
    EXPECT_EQ(en.area, "A = 0.089 mm² = 138.7 mil²");
    EXPECT_EQ(en.rise, "dT = 55 K");
    EXPECT_EQ(en.copper, "Cu: 1.02 oz / sq. ft.");
    // Checks just the unit: the default track loses about 284 mW, which is below 1 W.
    EXPECT_EQ(en.power.substr(en.power.size() - 3), " mW");
    AppSettings.Language = "deutsch";
    // Below 1 A the label adds the current in milliamperes, while the 10 A above show the bare
    // unit.
    const pcb::TrackLabels de = pcb::trackLabels(pcb::withSolved({.currentA = 0.5}, TrackSolve::Width));
    EXPECT_EQ(de.current, "A = 500,0 mA");
    EXPECT_EQ(de.thickness, "µm = 1,38 mil");
}

TEST(PcbTrack, LabelsShowQuestionMarksForUnreadValues) {
    AppSettings.Language = "deutsch";
    // Unread lengths and currents are -1, but an unread temperature is -1000, because -1 °C is a
    // real temperature. The maximum is not overridden and so keeps its 284 °F beside the question
    // marks.
    const pcb::TrackLabels l =
        pcb::trackLabels({.ambientC = -1000, .thicknessUm = -1, .widthMm = -1, .lengthMm = -1, .currentA = -1});
    EXPECT_EQ(l.ambient, "°C = ?°F");
    EXPECT_EQ(l.maximum, "°C = 284°F");
    EXPECT_EQ(l.thickness, "µm =?mil");
    EXPECT_EQ(l.width, "mm =?mil");
    EXPECT_EQ(l.length, "mm =?mil");
    EXPECT_EQ(l.current, "A");
    // A maximum of 80 °C lies below the default ambient of 85 °C, and the label shows no negative
    // rise.
    EXPECT_EQ(pcb::trackLabels({.maxC = 80}).rise, "dT = ?");
    // 40 A on 5 mm × 35 µm over 10 mm lose 1.67 W: shown in W.
    const std::string watts = pcb::trackLabels({.widthMm = 5, .currentA = 40}).power;
    EXPECT_EQ(watts.substr(0, 4), "P = ");
    // The blank before the W matters: a label ending in \" mW\" has an m in that place and fails.
    EXPECT_EQ(watts.substr(watts.size() - 2), " W");
}

TEST(PcbTrack, ValidityRangesFollowTheModel) {
    // The same tracks are tested under both models: 20 mm of width, 5 K of rise and 40 A are
    // outside the range of the IPC model but inside that of the energy model. The pulse time works
    // the other way round, as 0 ms counts against the energy model alone.
    const pcb::Track wide{.widthMm = 20};
    EXPECT_FALSE(pcb::trackValidity(wide).width);
    EXPECT_TRUE(pcb::trackValidity(energy(wide)).width);
    const pcb::Track smallRise{.ambientC = 85, .maxC = 90};
    EXPECT_FALSE(pcb::trackValidity(smallRise).temperatures);
    EXPECT_TRUE(pcb::trackValidity(energy(smallRise)).temperatures);
    const pcb::Track unread{.ambientC = -1000};
    EXPECT_FALSE(pcb::trackValidity(unread).temperatures);
    EXPECT_TRUE(pcb::trackValidity({.timeMs = 0}).time);
    EXPECT_FALSE(pcb::trackValidity(energy({.timeMs = 0})).time);
    EXPECT_FALSE(pcb::trackValidity({.currentA = 40}).current);
    EXPECT_TRUE(pcb::trackValidity(energy({.currentA = 40})).current);
}

TEST(PcbVias, SolvesTheDefaults) {
    const pcb::Vias v;  // 2 mm, 500 µm, 20 µm, 8 A, 85 to 140 °C, outer
    const double n = *pcb::solveVias(v, ViaSolve::Count);
    EXPECT_NEAR(n, 2.14, 0.005);
    // The copper ring of one via is π · plating · (drill - plating) = π · 20 · 480 = 30159 µm², so
    // 2.1446 vias make up the area the current needs.
    EXPECT_NEAR(n * std::numbers::pi * 20 * 480, 64679, 1);
    // Each solver gives back what the others were given.
    pcb::Vias counted = v;
    // The inverses get the unrounded count. With the rounded 3 there would be more copper than
    // needed, and drill, plating and current would not come back to 500, 20 and 8.
    counted.count = n;
    EXPECT_NEAR(*pcb::solveVias(counted, ViaSolve::Drill), 500, 1e-6);
    EXPECT_NEAR(*pcb::solveVias(counted, ViaSolve::Plating), 20, 1e-6);
    EXPECT_NEAR(*pcb::solveVias(counted, ViaSolve::Current), 8, 1e-9);
    EXPECT_EQ(pcb::roundViaCount(n), 3);
}

TEST(PcbVias, FailsWithoutARiseOrWithAThickPlating) {
    // Without a rise no finite copper area carries the 8 A, so the three solvers that need an area
    // return nothing. The current itself has an answer, namely 0.
    const pcb::Vias equal{.count = 3, .ambientC = 100, .maxC = 100};
    EXPECT_FALSE(pcb::solveVias(equal, ViaSolve::Drill));
    EXPECT_FALSE(pcb::solveVias(equal, ViaSolve::Plating));
    EXPECT_FALSE(pcb::solveVias(equal, ViaSolve::Count));
    EXPECT_DOUBLE_EQ(*pcb::solveVias(equal, ViaSolve::Current), 0);
    // Twice 20 µm of plating does not fit into a 30 µm hole.
    EXPECT_FALSE(pcb::solveVias({.drillUm = 30, .platingUm = 20}, ViaSolve::Count));
    // Even filled completely, three 10 µm holes offer 3 · π · 25 = 236 µm² of copper, far below
    // the 64679 µm² that the default load needs, so no plating solves this.
    EXPECT_FALSE(pcb::solveVias({.drillUm = 10, .count = 3}, ViaSolve::Plating));
    // The buried fit differs from the outer one.
    EXPECT_LT(*pcb::solveVias({.count = 3, .buried = true}, ViaSolve::Current),
              *pcb::solveVias({.count = 3}, ViaSolve::Current));
}

TEST(PcbVias, CountsRoundUpAndStayInRange) {
    EXPECT_EQ(pcb::roundViaCount(2.5), 3);
    EXPECT_EQ(pcb::roundViaCount(3), 3);
    // The value is limited to a million before it becomes a count, since 1e30 does not fit into an
    // integer.
    EXPECT_EQ(pcb::roundViaCount(1e30), 1'000'000);
}

TEST(PcbVias, DetailsNeedEveryValue) {
    const pcb::ViaDetails d = pcb::viaDetails({.count = 3});
    ASSERT_TRUE(d.complete);
    const double a = std::numbers::pi * 20 * 480;
    EXPECT_NEAR(d.oneAreaUm2, a, 1e-9);
    EXPECT_NEAR(d.totalAreaUm2, 3 * a, 1e-9);
    EXPECT_DOUBLE_EQ(d.restDiameterUm, 460);
    EXPECT_DOUBLE_EQ(d.aspectRatio, 4);
    // The length is in mm and the area in µm², so the 0.0175 Ohm mm²/m carry a factor of 1e6 and
    // the result is in milliohms: 0.387 at 25 °C, times 1.452 for the 115 K up to 140 °C, gives
    // 0.562.
    const double r = 2 * 0.0175e6 / (3 * a) * (1 + 115 * 0.00393);
    EXPECT_NEAR(d.resistanceMOhm, r, 1e-12);
    EXPECT_NEAR(d.powerW, 64 * r / 1000, 1e-12);
    // One unread value makes the whole set incomplete, even when some figures, such as the copper
    // area, do not depend on it.
    EXPECT_FALSE(pcb::viaDetails({.count = 3, .currentA = -1}).complete);
    EXPECT_FALSE(pcb::viaDetails({.boardMm = -1, .count = 3}).complete);
}

TEST(PcbVias, LabelsInBothLanguagesAndTheirQuestionMarks) {
    AppSettings.Language = "deutsch";
    pcb::ViaLabels kept;
    // viaLabels takes the texts shown so far as its last argument; this pair is marked to prove
    // further down that an incomplete calculation hands them back unchanged.
    kept.plating = kept.count = "kept";
    pcb::ViaLabels l = pcb::viaLabels({.count = 3}, false, kept);
    EXPECT_EQ(l.board, "mm =2000 µm= 78,7 mil");
    EXPECT_EQ(l.drill, "µm =0,50 mm= 19,7 mil");
    EXPECT_EQ(l.ratio, "Verhältnis LP-Dicke zu Bohrdurchmesser: 4,0 : 1");
    EXPECT_EQ(l.rest, "Rest-Durchmesser 460 µm = 0,460 mm = 18,1 mil");
    EXPECT_EQ(l.count, "= 3");
    EXPECT_EQ(l.oneArea, "30159 µm² = 0,030 mm² = 46,7 mil²");
    EXPECT_NE(l.resistance.find(" mW"), std::string::npos) << "a power below 1 W is shown in mW: " << l.resistance;
    // The comparison counts bytes, not characters: the degree sign takes two bytes in UTF-8, which
    // makes 28 up to the blank after P=.
    EXPECT_EQ(l.resistance.substr(0, 28), "R= 0,562 mOhm @ 140 °C, P= ");
    // Ten times the current gives a hundred times the power: 6400 · 0.562 / 1000 is about 3.6 W,
    // so the unit changes from mW to W.
    l = pcb::viaLabels({.count = 3, .currentA = 80}, false, kept);
    EXPECT_NE(l.resistance.find(" W"), std::string::npos);
    EXPECT_EQ(l.resistance.find(" mW"), std::string::npos) << l.resistance;
    AppSettings.Language = "english";
    // Two platings of 250 µm fill the 500 µm hole completely, and a rest of 0 is shown as a
    // question mark.
    EXPECT_EQ(pcb::viaLabels({.platingUm = 250, .count = 3}, true, kept).rest, "rest diameter  ? ");
    // The missing count also blanks the drill label, although the drill diameter itself was read.
    l = pcb::viaLabels({.count = -1}, true, kept);
    EXPECT_EQ(l.drill, "?");
    EXPECT_EQ(l.totalArea, "?");
    EXPECT_EQ(l.plating, "kept");   // the plating's and the count's labels keep their texts
    EXPECT_EQ(l.count, "kept");
    // AppSettings is shared by the tests of this program, so the language is put back for those
    // that run afterwards.
    AppSettings.Language = "deutsch";
}

TEST(PcbSpacing, TableBothWays) {
    // Serves both directions: in the first table volts is the input and mil the expected result,
    // in the second it is the other way round.
    struct Case {
        double volts;
        bool inner;
        double mil;
    };
    // The rows sit on both sides of a step: 100 V still belongs to the 5 mil row, 101 V already
    // needs 15. Above 500 V the spacing grows steadily, on the outer layer by 12 mil for the next
    // 100 V and on the inner layer by 10.
    const Case forVoltage[] = {{0, false, 0},   {100, false, 5},  {101, false, 15}, {300, false, 15},
                               {500, false, 30}, {600, false, 42}, {100, true, 4},   {300, true, 8},
                               {500, true, 10},  {600, true, 20}};
    for (const Case& c : forVoltage) {
        SCOPED_TRACE(c.volts);
        EXPECT_NEAR(pcb::spacingMilForVoltage(c.volts, c.inner), c.mil, 1e-9);
    }
    const Case forSpacing[] = {{0, false, 0.5},  {100, false, 5},  {300, false, 5.1}, {500, false, 30},
                               {600, false, 42}, {500, true, 9},   {520, true, 12},   {100, true, 1},
                               {300, true, 4.5}};
    for (const Case& c : forSpacing) {
        SCOPED_TRACE(c.mil);
        EXPECT_NEAR(pcb::voltageForSpacingMil(c.mil, c.inner), c.volts, 1e-9);
    }
}

TEST(PcbSpacing, BareOuterConductorsNeedTheSpacingOfThePublishedTable) {
    // The published table's rows (V) and its column for bare external conductors up to 3050 m (mm);
    // above 500 V 0.005 mm per volt more.
    const std::pair<double, double> rows[] = {{0, 0},     {1, 0.1},    {15, 0.1},  {30, 0.1},   {31, 0.6},
                                              {50, 0.6},  {100, 0.6},  {150, 0.6}, {151, 1.25}, {250, 1.25},
                                              {300, 1.25}, {301, 2.5}, {500, 2.5}, {600, 3.0},  {1000, 5.0}};
    // The loop after this one converts mils with 0.0254 mm each to compare the two outer figures:
    // at 100 V the 5 mil are 0.127 mm against 0.6 mm for bare conductors.
    for (const auto& [volts, mm] : rows) EXPECT_NEAR(pcb::bareSpacingMm(volts), mm, 1e-9) << volts;
    // The coated outer figures stay below the bare ones from 31 V on: the builder of a bare board needs more.
    for (double volts : {50.0, 100.0, 200.0, 400.0, 800.0})
        EXPECT_LT(pcb::spacingMilForVoltage(volts, false) * 0.0254, pcb::bareSpacingMm(volts)) << volts;
}

}  // namespace
