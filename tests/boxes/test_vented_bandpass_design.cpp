// The vented band-pass chambers: tube data, tunings and validity colours,
// the loss factor, the count labels and the three design recipes.

#include "boxes/vented_bandpass_design.h"

#include <gtest/gtest.h>

#include "core/number_text.h"

namespace {

using namespace boxes;
namespace colors = platform::colors;

/// fs 30 Hz, Qts 0.4, Vas 100 l.
TDriverParams driver(double qts = 0.4, double fs = 30, double vas = 100) {
    TDriverParams d;
    d.Qts = qts;
    d.fs = fs;
    d.Vas = vas;
    return d;
}

/// The window's default texts: 150 l / 10 cm / 4 cm and 100 l / 10 cm / 5 cm.
VentpassInputs defaults() {
    VentpassInputs in;
    in.Edit1 = "150";
    in.Edit2 = "10";
    in.Edit3 = "4";
    // A 10 cm tube has 78.5 cm², not 70, so an area of 78.5 in a result must have been computed
    // from the diameter.
    in.Edit4 = "70";
    in.Edit5 = "100";
    in.Edit6 = "10";
    in.Edit7 = "5";
    in.Edit8 = "70";
    return in;
}

// One pass over the default texts must fill the edits, the colours and the state, and a second
// pass over its own output must change nothing. Both languages run because the decimal mark of the
// written texts follows the language.
TEST(VentpassChambers, DefaultsGiveTheWindowsTuningsAreasAndQl) {
    for (const bool english : {false, true}) {
        VentpassState s;
        VentpassInputs in = defaults();
        const VentpassChamberOutputs out = CalcVentpassChambers(s, in, english);
        EXPECT_EQ(out.Edit4, english ? "78.5" : "78,5");
        EXPECT_EQ(out.Edit8, english ? "78.5" : "78,5");
        // An unset output means that the edit is left alone. The edit the user types in is
        // therefore not rewritten by the pass it triggered.
        EXPECT_FALSE(out.Edit2);   // diameter mode writes the areas only
        EXPECT_FALSE(out.Edit6);
        EXPECT_EQ(out.Edit9, english ? "37.2" : "37,2");
        EXPECT_EQ(out.Edit10, english ? "43.6" : "43,6");
        // With an end correction of 0.732 diameters the effective lengths are 4 + 7.32 = 11.32 cm
        // and 5 + 7.32 = 12.32 cm. Tuning goes with √(area / (volume · length)), so the ratio of
        // chamber 2 to chamber 1 is √(150·11.32 / (100·12.32)) = 1.174, as in 43.638 / 37.170.
        EXPECT_NEAR(s.Tuning1, 37.170, 1e-3);
        EXPECT_NEAR(s.Tuning2, 43.638, 1e-3);
        EXPECT_EQ(out.Edit1Color, colors::Window);
        EXPECT_EQ(out.Edit3Color, colors::Yellow);   // 4 cm is short
        EXPECT_EQ(out.Edit7Color, colors::Yellow);   // 5 cm is no more than half the diameter
        EXPECT_EQ(out.Edit2Color, colors::Window);

        // The estimate reads the volumes that CalcVentpassChambers has put into the state, so that
        // call has to come first. With Auto Ql on, the scroll position 10 is ignored and the
        // estimate of 5 is returned as the new position.
        const VentpassQlUpdate ql = UpdateVentpassQl(s, true, 10, english);
        EXPECT_EQ(s.Ql, 5);
        EXPECT_EQ(ql.ScrollBar3, 5);
        EXPECT_EQ(ql.Label16, english ? "loss factor quality Ql = 5" : "Verlustfaktor Ql = 5");

        // The written texts, read back by the nested pass, change nothing:
        // the edit cascade ends.
        in.Edit4 = *out.Edit4;
        in.Edit8 = *out.Edit8;
        // The second pass works on a copy, which keeps the first result for comparison. The areas
        // must stay exactly equal: in diameter mode they come from the diameter, not from the
        // rounded text 78.5.
        VentpassState again = s;
        const VentpassChamberOutputs second = CalcVentpassChambers(again, in, english);
        EXPECT_EQ(second.Edit4, out.Edit4);
        EXPECT_EQ(second.Edit9, out.Edit9);
        EXPECT_EQ(again.Tuning1, s.Tuning1);
        EXPECT_EQ(again.TubeArea2, s.TubeArea2);
    }
}

// In this mode the roles of the edits swap: the area is read and the diameter written. The area is
// the total of all tubes, so 157.08 cm² over two tubes is 78.54 cm² each, and √(4 · 78.54 / π) =
// 10 cm.
TEST(VentpassChambers, CrossSectionModeDerivesTheDiameterOfOneTube) {
    VentpassState s;
    s.TubeCount1 = 2;
    VentpassInputs in = defaults();
    in.crossSection1 = true;
    in.Edit2 = "3";   // ignored in cross-section mode
    in.Edit4 = "157.08";
    VentpassChamberOutputs out = CalcVentpassChambers(s, in, false);
    EXPECT_EQ(out.Edit2, "10,0");
    EXPECT_FALSE(out.Edit4);
    EXPECT_NEAR(s.TubeDiameter1, 10, 1e-4);
    EXPECT_NEAR(s.TubeArea1, 157.08, 1e-9);
    // The diameter of one tube and its length are those of the default chamber, but the area is
    // doubled, which raises the tuning above the 37.2 Hz of a single tube.
    EXPECT_GT(s.Tuning1, 37.2);   // two tubes tune higher

    // No area: no diameter, no tuning.
    in.Edit4 = "0";
    out = CalcVentpassChambers(s, in, true);
    EXPECT_EQ(out.Edit2, "0.0");
    EXPECT_EQ(out.Edit2Color, colors::Red);
    // The same state still held 10 cm and a tuning from the first pass. Both must be cleared, or
    // later users of the state would go on with a tube that no longer exists.
    EXPECT_EQ(s.TubeDiameter1, 0);
    EXPECT_EQ(s.Tuning1, 0);
    EXPECT_EQ(out.Edit9, "0.0");
}

// An empty text and a word both read as 0 without an error. From there the ordinary limits apply:
// a red volume, areas of 0, and no tuning in either chamber, since chamber 2 has lost its diameter
// as well.
TEST(VentpassChambers, TextsThatAreNoNumbersCountAsZero) {
    VentpassState s;
    VentpassInputs in = defaults();
    in.Edit2 = "";
    in.Edit6 = "";
    in.Edit1 = "abc";
    const VentpassChamberOutputs out = CalcVentpassChambers(s, in, false);
    EXPECT_EQ(out.Edit4, "0,0");
    EXPECT_EQ(out.Edit8, "0,0");
    EXPECT_EQ(out.Edit1Color, colors::Red);
    EXPECT_EQ(out.Edit9, "0,0");
    EXPECT_EQ(out.Edit10, "0,0");
}

// The lower limits are inclusive: 0.1 l, 2 cm diameter and 2 cm length are just enough, and
// falling short in one of them leaves the tuning at 0. The texts carry a decimal comma, which the
// parser has to accept.
TEST(VentpassChambers, TuningNeedsVolumeLengthAndDiameter) {
    struct Case {
        const char* volume;
        const char* diameter;
        const char* length;
        bool tuned;
    } cases[] = {
        {"150", "10", "4", true},   {"0,1", "10", "4", true}, {"0,09", "10", "4", false},
        {"150", "2", "4", true},    {"150", "1,9", "4", false}, {"150", "10", "2", true},
        {"150", "10", "1,9", false},
    };
    for (const Case& c : cases) {
        VentpassState s;
        VentpassInputs in = defaults();
        in.Edit1 = c.volume;
        in.Edit2 = c.diameter;
        in.Edit3 = c.length;
        CalcVentpassChambers(s, in, false);
        EXPECT_EQ(s.Tuning1 > 0, c.tuned) << c.volume << " l, " << c.diameter << " cm, " << c.length << " cm";
    }
}

// Red marks values below the limits that a tuning needs; yellow marks values that still work but
// are unusual. The tables step across the edges of these ranges.
TEST(VentpassChambers, ValidityColours) {
    struct VolumeCase {
        double v;
        platform::Color color;
    } volumes[] = {{0.05, colors::Red}, {0.1, colors::Yellow}, {1, colors::Yellow}, {1.1, colors::Window},
                   {199.9, colors::Window}, {200, colors::Yellow}};
    // Volumes are red below 0.1 l, and yellow up to and including 1 l and again at 200 l.
    for (const auto& c : volumes) EXPECT_EQ(VentpassVolumeColor(c.v), c.color) << c.v << " l";

    struct LengthCase {
        double l, d;
        platform::Color color;
    } lengths[] = {{50, 10, colors::Yellow}, {49, 10, colors::Window}, {10, 25, colors::Yellow},
                   {6, 10, colors::Window},  {4, 10, colors::Yellow},  {1.9, 10, colors::Red},
                   {1.9, 0.5, colors::Red}};
    // The length is judged against the diameter too: 10 cm is yellow on a 25 cm tube, being less
    // than 12.5 cm. Red comes first, as 1.9 cm stays red even on a 0.5 cm tube, where it is well
    // over half the diameter.
    for (const auto& c : lengths) EXPECT_EQ(VentpassLengthColor(c.l, c.d), c.color) << c.l << " cm, d " << c.d;

    struct DiameterCase {
        double d;
        platform::Color color;
    } diameters[] = {{25, colors::Window}, {20, colors::Yellow}, {15, colors::Yellow}, {11, colors::Window},
                     {3, colors::Window},  {2.5, colors::Yellow}, {2, colors::Yellow}, {1.9, colors::Red}};
    // The colours do not run in one direction: 15 and 20 cm are yellow between the normal 11 and
    // 25 cm.
    for (const auto& c : diameters) EXPECT_EQ(VentpassDiameterColor(c.d), c.color) << c.d << " cm";
}

// An estimate needs both chambers to have a usable volume. At 0.05 l there is none, so the old Ql
// stays, but it is still brought into the range 1 to 100 before it goes to the scroll bar: 7
// stays, 0 becomes 1 and 250 becomes 100.
TEST(VentpassQl, AutoQlKeepsItsValueWithoutVolumesAndClamps) {
    VentpassState s;
    s.Volume1 = 0.05;
    s.Volume2 = 100;
    s.Ql = 7;
    EXPECT_EQ(UpdateVentpassQl(s, true, 30, false).ScrollBar3, 7);
    s.Ql = 0;   // before the first estimate
    EXPECT_EQ(UpdateVentpassQl(s, true, 30, false).ScrollBar3, 1);
    s.Ql = 250;
    EXPECT_EQ(UpdateVentpassQl(s, true, 30, false).ScrollBar3, 100);

    // Tiny chambers estimate far above the scroll bar's range.
    s.Volume1 = s.Volume2 = 0.1;
    EXPECT_EQ(UpdateVentpassQl(s, true, 30, false).ScrollBar3, 100);

    // Without Auto Ql the scroll bar sets Ql, and nothing moves it.
    const VentpassQlUpdate manual = UpdateVentpassQl(s, false, 42, true);
    EXPECT_EQ(s.Ql, 42);
    // An unset ScrollBar3 tells the window not to move the bar, which is what the user has just
    // set by hand.
    EXPECT_FALSE(manual.ScrollBar3);
    EXPECT_EQ(manual.Label16, "loss factor quality Ql = 42");
}

// The plural form brings its own leading space, the singular does not. This is why there are two
// spaces before "2 Rohre" and one at the start of " 3 tubes".
TEST(VentpassLabels, TubeAndDriverCounts) {
    EXPECT_EQ(UpdateVentpassTubeLabel(1, 2, false), "1 Rohr (K1),  2 Rohre (K2)");
    EXPECT_EQ(UpdateVentpassTubeLabel(3, 1, true), " 3 tubes (c1), 1 tube (c2)");
    EXPECT_EQ(UpdateVentpassTubeLabel(1, 1, true), "1 tube (c1), 1 tube (c2)");

    struct Case {
        int n;
        bool pushPull, english;
        const char* text;
    } cases[] = {
        {1, false, false, "1 Lautsprecher"},    {8, false, false, "8 Lautsprecher"},
        {1, true, false, "1 Lautsprecherpaar"}, {4, true, false, "4 Lautsprecherpaare"},
        {1, false, true, "1 speaker"},          {2, false, true, "2 speakers"},
        {1, true, true, "1 pair of speakers"},  {8, true, true, "8 pairs of speakers"},
    };
    for (const Case& c : cases) {
        const VentpassDriverLabels labels = UpdateVentpassDriverLabel(c.n, c.pushPull, c.english);
        EXPECT_EQ(labels.Label6, c.text);
        // This caption depends on the language only; push-pull changes the count's wording but not
        // the heading.
        EXPECT_EQ(labels.Label4, c.english ? "number of speakers" : "Anzahl Lautsprecher");
    }
}

// For cBP1 and cBP2 at Qts 0.4 and Vas 100 l, chamber 1 is 0.8·100 / ((0.8/0.4)² - 1) = 80 / 3 =
// 26.7 l; at Qts 0.65 it is a fixed 100 l. Their chamber 2 has twice the tube area of chamber 1:
// 10·√2 = 14.1 cm for one tube, 10.0 cm each for two. BR122 uses three times the area, 10·√3 =
// 17.3 cm, and 24.5 cm when chamber 1 has two tubes.
TEST(VentpassRecipes, ValuesOfTheThreeRecipes) {
    struct Case {
        VentpassRecipe recipe;
        double qts;
        int tubes1, tubes2;
        const char *v1, *l1, *d2, *v2;
        const char* l2;   // with TubeDiameter2 as the written d2 reads back; nullptr: not computed
    } cases[] = {
        {VentpassRecipe::BR122, 0.4, 1, 1, "108,1", "18,4", "17,3", "54,1", "25,8"},
        {VentpassRecipe::BR122, 0.4, 2, 1, "108,1", "44,6", "24,5", "54,1", "60,0"},   // each tube end-corrected
        {VentpassRecipe::CBP1, 0.4, 1, 1, "26,7", "98,4", "14,1", "32,0", nullptr},
        {VentpassRecipe::CBP2, 0.4, 1, 1, "26,7", "98,4", "14,1", "18,9", nullptr},
        {VentpassRecipe::CBP1, 0.65, 1, 1, "100,0", "60,1", "14,1", "84,5", nullptr},
        {VentpassRecipe::CBP2, 0.4, 1, 2, "26,7", "98,4", "10,0", "18,9", nullptr},
    };
    for (const Case& c : cases) {
        VentpassState s;
        // The recipe takes chamber 1's diameter as given and derives the other values from it, so
        // it must be set before the call.
        s.TubeDiameter1 = 10;
        s.TubeCount1 = c.tubes1;
        s.TubeCount2 = c.tubes2;
        const VentpassSuggestion sg = SuggestVentpassDesign(s, driver(c.qts), c.recipe, false, false);
        ASSERT_TRUE(sg.applied);
        EXPECT_EQ(sg.Edit1, c.v1);
        EXPECT_EQ(sg.Edit3, c.l1);
        EXPECT_EQ(sg.Edit6, c.d2);
        EXPECT_EQ(sg.Edit5, c.v2);
        EXPECT_EQ(sg.computesLength2, c.l2 != nullptr);
        // The length of chamber 2 is a second step, taken from the diameter as written and read
        // back. It therefore fits the rounded 17,3 cm that the edit shows and not the unrounded
        // 17.32 cm.
        const std::optional<std::string> l2 = VentpassRecipeLength2(sg, ParseNumber(*sg.Edit6), false);
        if (c.l2) {
            EXPECT_EQ(l2, c.l2);
        } else {
            EXPECT_FALSE(l2);
        }
    }
}

// The effective Vas is Vas times the driver count, halved in push-pull: 4 · 100 / 2 = 200 l, and 3
// · 100 = 300 l without it. It is stored in the state even when no recipe is applied.
TEST(VentpassRecipes, EffectiveVasFollowsDriversAndPushPull) {
    VentpassState s;
    s.DriverCount = 4;
    s.TubeDiameter1 = 10;
    SuggestVentpassDesign(s, driver(0.65), VentpassRecipe::CBP1, true, true);
    EXPECT_DOUBLE_EQ(s.EffectiveVas, 200);   // four drivers in push-pull: 2 Vas
    // No item selected: only the effective Vas follows.
    s.DriverCount = 3;
    const VentpassSuggestion none = SuggestVentpassDesign(s, driver(), VentpassRecipe::None, false, true);
    EXPECT_FALSE(none.applied);
    EXPECT_FALSE(none.Edit1);
    EXPECT_DOUBLE_EQ(s.EffectiveVas, 300);
    // An item index of -1 is a combo box without a selection.
    EXPECT_EQ(ventpassRecipeOfItem(-1), VentpassRecipe::None);
    EXPECT_EQ(ventpassRecipeOfItem(2), VentpassRecipe::CBP2);
}

TEST(VentpassRecipes, ChamberOneWithoutEffectiveLengthLeavesTheChamberTwoLength) {
    // A 10 cm tube on a driver of 1 kHz resonance gets a chamber-1 length
    // below the end correction, and no tuning; a tube of no diameter none at all.
    for (const double d1 : {10.0, 0.0}) {
        VentpassState s;
        s.TubeDiameter1 = d1;
        const VentpassSuggestion sg =
            SuggestVentpassDesign(s, driver(0.4, d1 > 0 ? 1000 : 30), VentpassRecipe::BR122, false, true);
        ASSERT_TRUE(sg.applied);
        EXPECT_TRUE(sg.Edit1 && sg.Edit3 && sg.Edit5 && sg.Edit6) << "the other values are still written";
        // A target of 0 carries the missing tuning over to VentpassRecipeLength2. The 17.3 cm
        // passed there is a usable diameter, so the refusal can come only from this target.
        EXPECT_EQ(sg.targetTuning2, 0);
        EXPECT_FALSE(VentpassRecipeLength2(sg, 17.3, true));
    }
}

TEST(VentpassRecipes, ValuesWithoutAFiniteResultLeaveTheirEdits) {
    // A driver without Vas gives empty chambers: no length can follow.
    VentpassState s;
    s.TubeDiameter1 = 10;
    VentpassSuggestion sg = SuggestVentpassDesign(s, driver(0.4, 30, 0), VentpassRecipe::BR122, false, true);
    EXPECT_EQ(sg.Edit1, "0.0");
    // A volume of 0 is a finite result and is written; the length for it is not, so its edit stays
    // unset.
    EXPECT_FALSE(sg.Edit3);
    EXPECT_EQ(sg.Edit5, "0.0");
    EXPECT_FALSE(VentpassRecipeLength2(sg, 17.3, true));

    // Qts 0 in the closed-band-pass recipes.
    sg = SuggestVentpassDesign(s, driver(0, 30, 100), VentpassRecipe::CBP2, false, true);
    EXPECT_FALSE(sg.Edit1);
    EXPECT_FALSE(sg.Edit3);
    EXPECT_FALSE(sg.Edit5);
    // The diameter of chamber 2 follows from chamber 1's tube alone, 10·√2 = 14.1 cm, and is
    // written even though no volume can be computed.
    EXPECT_EQ(sg.Edit6, "14.1");
}

}  // namespace
