// The op-amp gain stage: every variant of both stages against worked
// values, the refusals (with the mended non-inverting gains below 1), the
// bandwidth, and the window's texts, presets and variant cycling.

#include <gtest/gtest.h>

#include <cmath>

#include "rcfilter/opamp_window.h"
#include "rcfilter/opamp_calc.h"
#include "window_harness.h"

namespace {

using namespace platform;
using opamp::Stage;

// Drives the op-amp calculation first as plain functions and then through its window. A Stage goes
// into opamp::solve with -1 in the places that are not given, and comes back filled, together with
// the resistor ratio and the gain in dB, or as an empty result when no such stage exists. The
// window tests type into the fields and read the solved values from the other fields, so they
// cover the same formulas plus units, number formats and marking. OpampWindow::open has to run
// before a window test touches a control, since it sets the language and creates the window.
TEST(OpampStage, EveryVariantOfBothStages) {
    struct Case { int variant; bool inverting; Stage given; Stage expected; double ratio; };
    // The same givens lead to different resistors in the two stages: the factor is 1 + R2/R1
    // non-inverting and R2/R1 inverting. With 1 V to 5 V and R2 = 4000, variant 2 gives R1 = 4000
    // / (5 - 1) = 1000 in the first and 4000 / 5 = 800 in the second. The second row of variant 5
    // is the lower edge: a factor of 1 is solved with R2 = 0.
    const Case cases[] = {
        {1, false, {1, 5, 1000, -1, -1}, {1, 5, 1000, 4000, 5}, 4},
        {1, true, {1, 0.5, 1000, -1, -1}, {1, 0.5, 1000, 500, 0.5}, 0.5},
        {2, false, {1, 5, -1, 4000, -1}, {1, 5, 1000, 4000, 5}, 4},
        {2, true, {1, 5, -1, 4000, -1}, {1, 5, 800, 4000, 5}, 5},
        {3, false, {5, -1, 1, 1, -1}, {5, 10, 1, 1, 2}, 1},
        {3, true, {5, -1, 1000, 2000, -1}, {5, 10, 1000, 2000, 2}, 2},
        {4, false, {-1, 10, 1000, 1000, -1}, {5, 10, 1000, 1000, 2}, 1},
        {5, false, {1, -1, 1000, -1, 10}, {1, 10, 1000, 9000, 10}, 9},
        {5, false, {1, -1, 1000, -1, 1}, {1, 1, 1000, 0, 1}, 0},
        {6, true, {-1, 10, 1000, -1, 10}, {1, 10, 1000, 10000, 10}, 10},
        {7, false, {-1, 10, -1, 9000, 10}, {1, 10, 1000, 9000, 10}, 9},
        {8, true, {2, -1, -1, 10000, 10}, {2, 20, 1000, 10000, 10}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << (c.inverting ? " inverting" : ""));
        const auto s = opamp::solve(c.variant, c.inverting, c.given);
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->s.u1, c.expected.u1, 1e-9);
        EXPECT_NEAR(s->s.u2, c.expected.u2, 1e-9);
        EXPECT_NEAR(s->s.r1, c.expected.r1, 1e-6);
        EXPECT_NEAR(s->s.r2, c.expected.r2, 1e-6);
        EXPECT_NEAR(s->s.v, c.expected.v, 1e-12);
        EXPECT_NEAR(s->ratio, c.ratio, 1e-12);
        // The dB value comes from the amount of the factor, so an inverting 0.5 is about -6.02 dB
        // and the phase reversal does not show in it.
        EXPECT_NEAR(s->db, 20 * std::log10(c.expected.v), 1e-9);
    }
}

TEST(OpampStage, Refusals) {
    // Equal voltages mean a factor of exactly 1, which variant 1 refuses, while variant 5 accepts
    // the same factor when it is given directly.
    EXPECT_FALSE(opamp::solve(1, false, {5, 5, 1000, -1, -1})) << "a non-inverting stage cannot attenuate";
    EXPECT_FALSE(opamp::solve(2, false, {5, 1, -1, 1000, -1}));
    EXPECT_FALSE(opamp::solve(3, false, {1, -1, 0, 1000, -1}));
    // R2 is one of the givens of variant 4, so the -1 left there counts as a missing input and not
    // as a value to be solved.
    EXPECT_FALSE(opamp::solve(4, true, {-1, 1, 1000, -1, -1}));
    // Below a factor of 1 the non-inverting stage would need a negative resistor; at 1 R1 would be infinite.
    EXPECT_FALSE(opamp::solve(5, false, {1, -1, 1000, -1, 0.5}));
    EXPECT_FALSE(opamp::solve(6, false, {-1, 1, 1000, -1, 0.5}));
    EXPECT_FALSE(opamp::solve(7, false, {-1, 1, -1, 1000, 1}));
    EXPECT_FALSE(opamp::solve(8, false, {1, -1, -1, 1000, 1}));
    EXPECT_TRUE(opamp::solve(7, true, {-1, 1, -1, 1000, 0.5})) << "an inverting stage may attenuate";
    // 200 dB is the last accepted gain, 10^(200/20) = 1e10; above it the function answers -1, the
    // same mark as for a value that is not known.
    EXPECT_NEAR(opamp::gainFactorOfDb(200), 1e10, 1e-3);
    EXPECT_EQ(opamp::gainFactorOfDb(201), -1);
    // A variant number outside the range ends at 8 from both sides, so 0 does not become variant
    // 1.
    EXPECT_EQ(opamp::variantOf(0), 8);
    EXPECT_EQ(opamp::variantOf(9), 8);
}

TEST(OpampBandwidth, CutOffAndGain) {
    // The cut-off is the gain-bandwidth product over the gain factor: 40 dB is 100, and 5 MHz /
    // 100 = 50 kHz.
    const auto cut = opamp::CalcOpampBandwidth({.gbwHz = 5e6, .openLoopDb = 80, .gainComputed = false, .gainDb = 40});
    EXPECT_NEAR(*cut.cutoffKhz, 50, 1e-9);
    // The other direction: 5 MHz / 30 kHz = 166.7, which is 44.437 dB.
    const auto gain = opamp::CalcOpampBandwidth({.gbwHz = 5e6, .openLoopDb = 80, .gainComputed = true, .cutoffHz = 3e4});
    EXPECT_NEAR(*gain.gainDb, 44.437, 1e-3);
    // A cut-off of 6 MHz lies above the 5 MHz product; the factor would be 0.83, and no gain is
    // returned.
    EXPECT_FALSE(opamp::CalcOpampBandwidth({.gbwHz = 5e6, .gainComputed = true, .cutoffHz = 6e6}).gainDb);
    // The plain quotient would be 10 kHz / 100 = 100 Hz, yet the result is empty, so a positive
    // quotient alone is not enough for a cut-off.
    EXPECT_FALSE(opamp::CalcOpampBandwidth({.gbwHz = 10000, .gainComputed = false, .gainDb = 40}).cutoffKhz);
}

class OpampWindow : public wintest::WindowHarness {
protected:
    TOPV& open(bool english) {
        // The language is put into the global settings and into the settings file alike, so it is
        // the same wherever it is read from. AppSettings outlives a window, which is why each open
        // sets it again.
        AppSettings.Language = english ? "english" : "deutsch";
        settings(english ? "[Info]\r\nSprache=english\r\n" : "[Info]\r\nSprache=deutsch\r\n");
        TOPV& w = create(OPV);
        w.show();
        services_.runPendingPaints();
        return w;
    }
};

TEST_F(OpampWindow, TheDesignDefaults) {
    TOPV& w = open(false);
    EXPECT_EQ(w.caption(), "Operationsverstärker");
    EXPECT_EQ(w.Label19->caption(), "Variante 1, geg.:  U1, U2, R1");
    EXPECT_EQ(w.Edit4->text(), "4000");
    EXPECT_EQ(w.Edit5->text(), "14,0");
    EXPECT_EQ(w.Label6->caption(), "= 5,0 x");
    EXPECT_EQ(w.Label7->caption(), "R2/R1=4,000");
    EXPECT_EQ(w.Label20->caption(), "Verstärkung V=1+R2/R1");
    EXPECT_TRUE(w.SpeedButton4->enabled());
    EXPECT_EQ(w.SpeedButton4->hint(), "14,0 dB bei RC-Filterexport hinzufügen") << "before the mouse is over it";
    EXPECT_DOUBLE_EQ(w.OpampGainFactor, 5);
    EXPECT_EQ(w.Edit12->text(), "50,0");
    EXPECT_EQ(w.Label18->caption(), "dB = 100 x");
    w.Label14->userDblClick();
    EXPECT_EQ(w.Edit4->text(), "4.00") << "a resistance is written with a point";
    // U1 is 1000 mV and U2 now 0.5 V, a factor of 0.5 that the non-inverting stage cannot have.
    // The computed fields turn to question marks and the export button is disabled.
    w.Edit2->userSetText("0,5");
    EXPECT_EQ(w.Edit4->text(), "?");
    EXPECT_EQ(w.Label6->caption(), "= ? x");
    EXPECT_EQ(w.Label7->caption(), "R2/R1=?");
    EXPECT_FALSE(w.SpeedButton4->enabled());
    EXPECT_DOUBLE_EQ(w.OpampGainFactor, 5) << "a failed solution keeps the last gain";
    // U2 below U1 in a non-inverting stage: the field typed last is red and says why.
    EXPECT_EQ(w.Edit2->color(), colors::Red);
    EXPECT_EQ(w.Edit1->color(), colors::Window);
    EXPECT_NE(w.Edit2->hint().find("nicht invertiert: U2 über U1"), std::string::npos) << w.Edit2->hint();
    w.Edit1->userSetText("200");
    EXPECT_EQ(w.Edit2->color(), colors::Window) << "0,5 V above 200 mV";
    EXPECT_EQ(w.Edit2->hint().find("U2 über U1"), std::string::npos);
    w.Edit1->userSetText("900");
    EXPECT_EQ(w.Edit1->color(), colors::Red) << "now U1 was typed last";
    EXPECT_EQ(w.Edit2->color(), colors::Window);
    // U1 returns to 1 V against 0.5 V, still impossible as it stands; switching to inverting makes
    // the same voltages a valid stage with a ratio of 0.5.
    w.Edit1->userSetText("1000");
    w.RadioButtonINV->userClick();
    EXPECT_EQ(w.Label7->caption(), "R2/R1=0,500");
    EXPECT_TRUE(w.Image2->visible());
}

TEST_F(OpampWindow, UpdateComputesAgainAndEscapeClosesWithTheCancelButtonHidden) {
    TOPV& w = open(false);
    EXPECT_EQ(w.SpeedButton5->hint(), "Berechnung aktualisieren");
    // The gain is overwritten behind the window's back, so the 5 can come back only if the button
    // really computes again.
    w.OpampGainFactor = 0;
    w.SpeedButton5->userClick();
    EXPECT_DOUBLE_EQ(w.OpampGainFactor, 5) << "1 + 4000/1000";
    EXPECT_FALSE(w.Button1->visible());
    w.userEscape();
    EXPECT_FALSE(w.visible());
}

TEST_F(OpampWindow, AUnitDoubleClickKeepsTheQuantityAndSmallResistorsKeepTheirDigits) {
    TOPV& w = open(false);
    w.Label11->userDblClick();   // 1000 mV are 1 V: the stage stays
    EXPECT_EQ(w.Label11->caption(), "V");
    EXPECT_EQ(w.Edit1->text(), "1");
    // The units of the two resistors are independent: R1 goes to 1 in its new unit while R2 stays
    // at 4000, and the ratio does not move.
    w.Label13->userDblClick();
    EXPECT_EQ(w.Edit3->text(), "1");
    EXPECT_EQ(w.Edit4->text(), "4000");
    EXPECT_EQ(w.Label7->caption(), "R2/R1=4,000");
    w.Label6->userDblClick();    // the computed gain in the other unit
    EXPECT_EQ(w.Label15->caption(), "x");
    EXPECT_EQ(w.Edit5->text(), "5,0");
    EXPECT_EQ(w.Label13->hint(), "Doppelklick: Einheit wechseln");
    EXPECT_FALSE(w.RadioButtonINS->enabled());
    EXPECT_EQ(w.RadioButtonINS->hint(), "nicht berechnet: nur nicht-invertierte und invertierte Stufen");
    // Inverting, 1 V to 0.5 V with R1 = 1 ohm: R2 is half an ohm, not "0" or "1".
    w.RadioButtonINV->userClick();
    w.Edit2->userSetText("0,5");
    // R1 is still shown in kOhm from the double click above, so 0.001 means 1 ohm. The next unit
    // change of R2 turns 0.500 ohm into 0.000500 kOhm, with the three significant digits kept.
    w.Edit3->userSetText("0,001");
    EXPECT_EQ(w.Edit4->text(), "0.500");
    w.Label14->userDblClick();
    EXPECT_EQ(w.Edit4->text(), "0.000500");
}

TEST_F(OpampWindow, VariantsGainsPresetsAndTheButtonHint) {
    TOPV& w = open(true);
    w.ScrollBar1->userScroll(5);
    EXPECT_EQ(w.Label19->caption(), "variant 5, given:  U1, R1, gain");
    EXPECT_TRUE(w.Edit5->enabled());
    // One step above the 200 dB limit: the field itself turns red and the output voltage that
    // depends on it becomes unknown.
    w.Edit5->userSetText("201");
    EXPECT_EQ(w.Edit5->color(), colors::Red);
    EXPECT_EQ(w.Edit2->text(), "?");
    w.Edit5->userSetText("-6");
    EXPECT_EQ(w.Edit4->text(), "?") << "no negative resistor for a gain below 1";
    // 20 dB is a factor of 10, so R2 = (10 - 1) * 1000 = 9000, and 1 V becomes 10 V.
    w.Edit5->userSetText("20");
    EXPECT_EQ(w.Edit4->text(), "9000");
    EXPECT_EQ(w.Edit2->text(), "10.00");
    w.Label6->userDblClick();
    EXPECT_EQ(w.Label15->caption(), "x");
    // The gain field now takes a factor, so this 10 is the same stage as the 20 dB before, and the
    // label shows the dB instead.
    w.Edit5->userSetText("10");
    EXPECT_EQ(w.Label6->caption(), "= 20.0 dB");
    w.SpeedButton4->userMouseMove({}, 2, 2);
    EXPECT_EQ(w.SpeedButton4->hint(), "add 20.0 dB to RC filter export");
    w.ScrollBar1->userScroll(8);
    // The double click steps to the next variant and wraps from the last, 8, to 1.
    w.Label19->userDblClick();
    EXPECT_EQ(w.ScrollBar1->position(), 1);
    w.ComboBox1->userChoose(8);
    EXPECT_EQ(w.Edit6->text(), "2");
    EXPECT_EQ(w.Edit7->text(), "110");
    w.ComboBox1->userSetText("XYZ");   // no preset: 1.2 MHz and 90 dB
    EXPECT_EQ(w.Edit6->text(), "1.2");
    EXPECT_EQ(w.Edit7->text(), "90");
    // The cut-off becomes the input and the gain the result. 6000 kHz is above the 1.2 MHz product
    // and has no gain; 30 kHz gives 1.2 MHz / 30 kHz = 40, which is 32.0 dB.
    w.RadioButton11->userClick();
    w.Edit12->userSetText("6000");
    EXPECT_EQ(w.Edit11->text(), "?");
    w.Edit12->userSetText("30");
    EXPECT_EQ(w.Edit11->text(), "32.0");
}

}  // namespace
