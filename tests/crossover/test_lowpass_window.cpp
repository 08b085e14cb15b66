// The low-pass window: design on showing, order and colours from the parts
// typed, the steppers' texts, the driver buttons, the imports with their
// messages, publishing into the crossover exchange and the [Tiefpass] section.

#include <gtest/gtest.h>

#include <cmath>

#include "core/frequency_grid.h"
#include "core/shared_records.h"
#include "crossover/lowpass_response.h"
#include "frame/hand_overs.h"
#include "lowpass_fixture.h"
#include "section_window_checks.h"
#include "platform/ini_file.h"

namespace {

using namespace platform;
using lowpasstest::LowPassTest;

// Drives the low-pass window as a user would, by choosing, typing, stepping and clicking, then
// reads back texts, colours, the order and the shared records. A change in an edit or list runs
// through the design to LowPassOrder and the labels, and publishing carries the result into
// CrossoverExchange. Tests that need settings write them before the window is shown. messages()
// hands over what was shown since its last call, so a check expects just the newest text.
TEST_F(LowPassTest, TheFirstShowDesignsASecondOrderButterworth) {
    TTP& w = open();
    EXPECT_EQ(w.ComboBox1->itemIndex(), 5);
    EXPECT_EQ(w.Edit3->text(), "0,900");
    EXPECT_EQ(w.Edit4->text(), "7,03");
    EXPECT_EQ(w.Edit5->text(), "0");
    EXPECT_EQ(w.LowPassOrder, 2);
    // The Q comes from Z and the displayed parts: 8 · √(7.03 µF / 0.9 mH) ≈ 0.707.
    EXPECT_EQ(w.Label5->caption(), "12dB/Oktave, Güte = 0,707");
    // 8 ohm at 2 kHz gives 8 · √2 / (2π · 2000) ≈ 0.90032 mH, so an exact 0.9 shows that the
    // rounded text went into the design, not the computed value.
    EXPECT_EQ(w.Design.parts.L1, 0.9) << "the simulation uses the parts as displayed";
    EXPECT_TRUE(w.Response.finished());
    EXPECT_EQ(w.caption(), "Tiefpass ");
    english();
    // Switching the language rewrites the list entries but must not lose the user's choice, hence
    // the index check after it.
    EXPECT_EQ(w.ComboBox1->items()[16], "4th o. Legendre");
    EXPECT_EQ(w.ComboBox1->itemIndex(), 5);
}

TEST_F(LowPassTest, PartsTypedDecideTheOrder) {
    TTP& w = open();
    w.ComboBox1->userChoose(16);
    EXPECT_EQ(w.Edit3->text(), "0,918") << "Legendre divides by f";
    w.ComboBox1->userChoose(5);
    // L2 joins L1 and C1 while C2 is still absent, which makes the third order.
    w.Edit5->userSetText("0,3");
    EXPECT_EQ(w.LowPassOrder, 3);
    EXPECT_EQ(w.Label5->caption(), "18dB/Oktave");
    // The negative resistance belongs to L2, so it rules the design out only while L2 is in use:
    // the order drops to 0 and comes back as 2 once L2 is 0.
    w.Edit8->userSetText("-0,3");
    EXPECT_EQ(w.LowPassOrder, 0);
    EXPECT_EQ(w.Label5->caption(), "?");
    w.Edit5->userSetText("0");
    EXPECT_EQ(w.LowPassOrder, 2) << "RL2 = -0.3 still allows order 2";
    // 25 kHz lies above the 20 kHz limit, so no parts can be designed. L1 falls to 0, which is
    // outside its own range of above 0 mH, and its edit turns red as well.
    w.Edit2->userSetText("25000");
    EXPECT_EQ(w.Edit2->color(), colors::Red);
    EXPECT_EQ(w.Edit3->text(), "0");
    EXPECT_EQ(w.Label5->caption(), "?");
    EXPECT_EQ(w.Edit3->color(), colors::Red);
}

TEST_F(LowPassTest, TheEditsHintsStateTheRangesOfTheirColours) {
    TTP& w = open();
    EXPECT_EQ(w.Edit2->hint(), "gültig 10 Hz bis 20 kHz; zweifelhaft unter 100 Hz und über 10 kHz");
    EXPECT_EQ(w.Edit3->hint(), "gültig über 0 mH bis 10 H; zweifelhaft über 100 mH");
    EXPECT_EQ(w.Edit4->hint(), "gültig 0 bis 1 F; zweifelhaft über 10 mF");
    // 50 Hz is inside 10 Hz to 20 kHz but under 100 Hz: valid yet doubtful, so yellow and not red.
    w.Edit2->userSetText("50");
    EXPECT_EQ(w.Edit2->color(), colors::Yellow);
}

TEST_F(LowPassTest, SteppersWriteTheirTexts) {
    TTP& w = open();
    // 3.3 steps up to 3.6, its neighbour in the E24 series. Both edits start from the same value
    // to show that only the decimals differ: two in Edit4, three in Edit6.
    w.Edit4->userSetText("3,3");
    w.Edit6->userSetText("3,3");
    w.UpDown2->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit4->text(), "3,60");
    w.Edit4->userSetText("3,3");
    w.UpDown4->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit6->text(), "3,600");
    // 10 Hz is the lower limit, so a step down leaves the text as it is, while a step up still
    // works.
    w.Edit2->userSetText("10");
    w.UpDown5->userStep(UpDownButton::Down);
    EXPECT_EQ(w.Edit2->text(), "10");
    w.UpDown5->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit2->text(), "11");
    // The E24 value below 1 is 0.91, so this step crosses into the decade beneath.
    w.Edit3->userSetText("1");
    w.UpDown1->userStep(UpDownButton::Down);
    EXPECT_EQ(w.Edit3->text(), "0,910");
}

TEST_F(LowPassTest, TheDriverButtonsTakeZAndLe) {
    TTP& w = open();
    // Button2 turns Re into a nominal impedance. Button5 takes Re itself with two decimals and
    // also Le, which has to reach Design.Le and not just the edit.
    w.Button2->userClick();
    EXPECT_EQ(w.Edit1->text(), "8") << "Re 6 ohm is an 8 ohm driver";
    w.Button5->userClick();
    EXPECT_EQ(w.Edit1->text(), "6,00");
    EXPECT_EQ(w.Edit9->text(), "500");
    EXPECT_EQ(w.Design.Le, 500);
    EXPECT_EQ(w.Button5->hint(), "TSP: Z := Re = 6,00 Ohm, Le := 500 µH");
}

TEST_F(LowPassTest, ImportsFillTheCurvesOrSayThereIsNoData) {
    TTP& w = open();
    // An empty slot: the message names it and how to fill it, and the list goes back to "Import".
    w.ComboBox3->userChoose(8);   // box simulation 3, empty
    EXPECT_EQ(messages(), std::vector<std::string>{"Box-Simulation 3 enthält keine Simulation: zuerst eine aus einem Boxfenster exportieren (dessen Exportliste)"});
    // A failed import must leave no trace: the option stays disabled and nothing remains selected.
    EXPECT_FALSE(w.CheckBox5->enabled());
    EXPECT_EQ(w.ComboBox3->itemIndex(), -1);
    EXPECT_EQ(w.ComboBox3->text(), "Import");
    w.ComboBox3->userChoose(3);
    EXPECT_EQ(messages(), std::vector<std::string>{"Frequenzgang 1 (#4) enthält keine Messung: zuerst eine importieren "
                                                   "(Lautsprecher > Messdatenimport)"});
    EXPECT_EQ(w.ComboBox3->text(), "Import");

    // Entry 1 reads slot 2 with the name from SlotFileNames[6], entry 4 further down reads slot 5
    // with name 3. Slots and names are numbered differently, so a test has to fill the matching
    // pair.
    TMeasurementSlot& z = MeasurementSlots[2];
    z.Used = True32;
    z.FirstIndex = FrequencyToIndex(10);
    z.LastIndex = FrequencyToIndex(20000);
    z.Values.fill(7);
    SlotFileNames[6] = "woofer.zma";
    w.ComboBox3->userChoose(1);
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Phasenwerte, Ergebnis ungenau"});
    EXPECT_TRUE(w.CheckBox4->enabled());
    // Without phases the magnitude of 7 counts as purely real.
    EXPECT_EQ(w.Curves.impedance.re[500], 7);
    EXPECT_EQ(w.Curves.impedance.im[500], 0);
    EXPECT_EQ(CrossoverExchange.CrossoverImpedanceText[1], "woofer.zma");
    EXPECT_EQ(CrossoverExchange.CrossoverImpedanceFiles[1], "woofer.zma");

    TMeasurementSlot& r = MeasurementSlots[5];
    r.Used = True32;
    r.FirstIndex = FrequencyToIndex(20);
    r.LastIndex = FrequencyToIndex(20000);
    r.Values.fill(90);
    r.MaxValue = 94;
    SlotFileNames[3] = "woofer.frd";
    w.ComboBox3->userChoose(4);
    EXPECT_TRUE(messages().empty());
    // MaxValue is subtracted from the level: 90 - 94 = -4.
    EXPECT_EQ(w.Curves.response.level[500], -4) << "the maximum sits at 0 dB";
    EXPECT_EQ(CrossoverExchange.CrossoverResponseText[1], "woofer.frd");
    // Ticking the option simulates again, now from the response's 20 Hz on. The tick is also
    // needed below, where the box simulation has to remove it.
    w.CheckBox5->userClick();
    EXPECT_EQ(w.Response.start, FrequencyToIndex(20));

    // Element 0 is a mark and not a level, so it is set after fill(), which would overwrite it
    // with -2.
    BoxSimulationSlot.ResultGrid[2].fill(-2);
    BoxSimulationSlot.ResultGrid[2][0] = 1;
    w.ComboBox3->userChoose(7);
    EXPECT_FALSE(w.CheckBox5->checked()) << "a box simulation always unticks the option";
    EXPECT_TRUE(w.CheckBox5->enabled());
    EXPECT_EQ(CrossoverExchange.CrossoverResponseText[1], "Box-Simulation 2");
}

TEST_F(LowPassTest, OptionBoxesAreEnabledOnlyWhileTheirSourceExists) {
    TTP& w = open();
    for (CheckBox* b : {w.CheckBox1, w.CheckBox2, w.CheckBox3, w.CheckBox4, w.CheckBox5}) EXPECT_FALSE(b->enabled());
    CrossoverExchange.PadExport[0] = {2, 10, True32, True32};
    CrossoverExchange.EqExport[0].ImpedanceReal[0] = 1;
    CrossoverExchange.PadExport[2] = {2, 10, True32, True32};
    // The entries above were written straight into the shared record; the window takes notice of
    // them when it repaints.
    w.repaint();
    EXPECT_TRUE(w.CheckBox1->enabled());
    EXPECT_TRUE(w.CheckBox2->enabled());
    // PadExport[2] is filled, yet this box stays off, so a pad at that index does not count as its
    // source.
    EXPECT_FALSE(w.CheckBox3->enabled());
}

TEST_F(LowPassTest, PublishingWritesTheLowPassEntryAndAsksBeforeOverwriting) {
    TTP& w = open();
    w.SpeedButton7->userClick();
    const TCrossoverExchange& x = CrossoverExchange;
    // Entry 0 belongs to the low pass: element 0 holds the order, 1 and 2 hold L1 and C1 as
    // displayed, 5 holds Z.
    EXPECT_EQ(x.CrossoverParts[0][0], 2);
    EXPECT_EQ(x.CrossoverParts[0][1], 0.9);
    EXPECT_EQ(x.CrossoverParts[0][2], 7.03);
    EXPECT_EQ(x.CrossoverParts[0][5], 8);
    sectiontest::expectThePublishedCurve(*this, w, 0, 4);
    // The entry was empty before, so the first publish has nothing to ask; the second one does.
    EXPECT_TRUE(messages().empty());
    sectiontest::expectRepublishingAsksFirst(*this, w, 0, false);
}

TEST_F(LowPassTest, PublishingWithAutoSimulationOffSendsThePartsAsDisplayed) {
    settings("[Options]\r\nAutoFilterSim=0\r\nAskBeforeOWfsim=0\r\n");
    TTP& w = open();
    // The update button simulates once with the designed L1. The edit then leaves that curve
    // outdated, so publishing has to simulate anew with L1 = 2.
    w.SpeedButton2->userClick();
    w.Edit3->userSetText("2");   // not simulated: AutoFilterSim is off
    w.SpeedButton7->userClick();
    crossover::SectionResponse fresh;
    crossover::SimulateLowPass(w.Design, 2, {}, {}, fresh);
    // 3 kHz lies above the 2 kHz design frequency, where L1 weighs on the level, so a curve left
    // over from the old L1 would not match.
    const std::size_t i = std::size_t(FrequencyToIndex(3000));
    EXPECT_EQ(CrossoverExchange.CrossoverParts[0][1], 2);
    EXPECT_EQ(CrossoverExchange.CrossoverLevel[0][i], fresh.Level[i]);
}

TEST_F(LowPassTest, PublishingAnInvalidDesignClearsOnlyTheMarksAndShowsPanelFour) {
    int filterTicks = 0;   // the main window's hand-over: tick its overall filter
    // The lambda holds filterTicks by reference. Declared first, the counter is destroyed after
    // the receiver.
    const auto receiver = frame::overallFilterOn.provide([&filterTicks] { ++filterTicks; });
    autoPanel_ = true;
    TTP& w = open();
    w.SpeedButton7->userClick();
    messages();
    const double kept = CrossoverExchange.CrossoverLevel[0][500];
    w.Edit1->userSetText("0");
    // The first publish filled the entry, so this one asks before overwriting, and the answer must
    // be queued before the click.
    services_.queueAnswer(MsgResult::Yes);
    w.SpeedButton7->userClick();
    // Index 0 of both curves is the mark of a valid entry. Clearing the marks withdraws the entry,
    // while the old levels behind them stay, as index 500 shows.
    EXPECT_EQ(CrossoverExchange.CrossoverLevel[0][0], 0);
    EXPECT_EQ(CrossoverExchange.CrossoverPhase[0][0], 0);
    EXPECT_EQ(CrossoverExchange.CrossoverLevel[0][500], kept);
    EXPECT_EQ(shown_, (std::vector<int>{4, 4}));
    // Both publishes reach the hand-over, the invalid one too.
    EXPECT_EQ(filterTicks, 2);
}

TEST_F(LowPassTest, TheSettingsSectionIsRestoredOnTheFirstActivation) {
    settings("[Options]\r\nSaveFilter=1\r\n[Tiefpass]\r\nZ=6\r\nfo=25000\r\nOrdnung=4\r\nGuete=2\r\n"
             "L1=1,1\r\nC1=12\r\nL2=0,5\r\nC2=2,5\r\n");
    TTP& w = open();
    EXPECT_EQ(w.Edit1->text(), "6");
    EXPECT_EQ(w.Edit2->text(), "2000") << "25 kHz is out of range";
    // Ordnung 4 with Guete 2 selects entry 13. The parts still come from the file and are not
    // designed anew, so C2 keeps its text 2,5.
    EXPECT_EQ(w.ComboBox1->itemIndex(), 13);
    EXPECT_EQ(w.Edit6->text(), "2,5");
    EXPECT_EQ(w.LowPassOrder, 4);
}

TEST_F(LowPassTest, ClosingWritesTheSectionOnlyWithSaveFilter) {
    TTP& w = open();
    w.close();
    EXPECT_FALSE(IniFile(AppSettings.SettingsFile).sectionExists("Tiefpass"));

    settings("[Options]\r\nSaveFilter=1\r\n");
    w.show();
    w.ComboBox1->userChoose(7);   // Chebychev -3 dB has no code
    w.close();
    const IniFile ini(AppSettings.SettingsFile);
    // The default of -1 tells a missing key from a written one. The entry without a code is stored
    // as order 2 with Guete 0.
    EXPECT_EQ(ini.readInteger("Tiefpass", "Ordnung", -1), 2);
    EXPECT_EQ(ini.readInteger("Tiefpass", "Guete", -1), 0);
    EXPECT_EQ(ini.readFloat("Tiefpass", "Z", 0), 8);

    w.show();
    // Unreadable texts must not keep the section from being written: Z is stored as 4. The file
    // held 8 before, so the 4 also proves that it was rewritten.
    w.Edit5->userSetText("x");
    w.Edit1->userSetText("?");
    w.close();
    EXPECT_EQ(IniFile(AppSettings.SettingsFile).readFloat("Tiefpass", "Z", 0), 4);
}

}  // namespace
