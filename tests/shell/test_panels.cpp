// The summary panels: switching, rebuilding only the panel shown, and the
// delete, undo and normalise buttons with their questions.

#include "shell_fixture.h"

#include "core/frequency_grid.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/hand_overs.h"
#include "platform/canvas_dump.h"
#include "rcfilter/rc_filter_window.h"

using namespace platform;
using shelltest::ShellTest;

namespace {

// Starts the program in SetUp, so each test finds the main window open on panel 2. A test that
// must prepare a settings file first has to use ShellTest itself, because here the start has
// already happened when its body runs.
class PanelTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        start();
    }
    // Writes just enough into the shared record for slot k to count as used. The window is not
    // told: the slot's label changes only when panel 3 is next rebuilt.
    void fillBoxSlot(int k) {
        BoxSimulationSlot.ResultCurves[std::size_t(k)][0] = 1.0;
        BoxSimulationSlot.ResultGrid[std::size_t(k)][0] = 1.0;
        BoxSimulationSlot.ResultValues[std::size_t(k)].BoxType = BoxClosed;
        BoxSimulationSlot.ResultValues[std::size_t(k)].Description = "Maker Woofer";
        BoxSimulationSlot.ResultValues[std::size_t(k)].BoxValue1 = 50;
    }
};

TEST_F(PanelTest, TabLabelsSwitchPanelsAndMarkTheCurrentOne) {
    Form1->TabLabel[3]->userClick();
    EXPECT_EQ(AppSettings.CurrentPanel, 3);
    EXPECT_TRUE(Form1->PanelBoxsim->visible());
    EXPECT_FALSE(Form1->PanelLS->visible());
    EXPECT_FALSE(Form1->PanelAdvice->visible());
    EXPECT_TRUE(Form1->TabLabel[3]->font().underline);
    EXPECT_EQ(Form1->TabLabel[3]->font().color, colors::Navy);
    EXPECT_FALSE(Form1->TabLabel[2]->font().underline);
    EXPECT_TRUE(Form1->TabLabel[2]->font().bold);
    // Drawn as tabs 130 px wide, 134 px apart: the current one higher, standing on the panel's edge at 34.
    Form1->repaint();
    const std::string drawn = dumpCanvas(Form1->canvas());
    // The left edge of tab n is 8 + 134 * (n - 1): tab 3 starts at 276 and, being 130 wide, ends
    // at 406. The current tab has its top at 4, the others at 8.
    EXPECT_NE(drawn.find("rectangle 276 4 406 35"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("rectangle 8 8 138 35"), std::string::npos) << drawn;
    // Rules out that tab 3 was also drawn at the lower height of a tab that is not current.
    EXPECT_EQ(drawn.find("rectangle 276 8 406 35"), std::string::npos) << drawn;
    // A number out of range does not leave the panel as it was (3) but falls back to panel 2.
    Form1->ShowMainPanel(9);   // outside 1..6
    EXPECT_EQ(AppSettings.CurrentPanel, 2);
}

TEST_F(PanelTest, APublishedCrossoverTicksTheOverallFilter) {
    Form1->CheckBoxFilter->setChecked(false);
    frame::overallFilterOn();
    EXPECT_TRUE(Form1->CheckBoxFilter->checked());
}

TEST_F(PanelTest, TickingTheTotalCrossoverWithNoSectionPublishedSaysSo) {
    Form1->ShowMainPanel(4);
    Form1->CheckBoxFilter->userClick();
    EXPECT_TRUE(Form1->CheckBoxFilter->checked());
    EXPECT_EQ(Form1->LabelTotal->caption(),
              "noch kein Abschnitt übernommen: erst Tiefpass, Bandpass oder Hochpass übernehmen");
    // A low pass of order 2 published: nothing to say.
    CrossoverExchange.CrossoverLevel[0][0] = 100;
    // Part count, level and phase are set by hand, as publishing a section would leave them.
    // Writing the record alone changes nothing on screen, hence the refresh that follows.
    CrossoverExchange.CrossoverParts[0][0] = 2;
    CrossoverExchange.CrossoverPhase[0][0] = 200;
    Form1->RefreshMainPanel(4);
    EXPECT_EQ(Form1->LabelTotal->caption(), "");
    // This click takes the tick away. With the level back at 0 no section is published any more,
    // yet the label stays empty: the message needs both the tick and the missing section.
    Form1->CheckBoxFilter->userClick();
    CrossoverExchange.CrossoverLevel[0][0] = 0;
    Form1->RefreshMainPanel(4);
    EXPECT_EQ(Form1->LabelTotal->caption(), "");
}

TEST_F(PanelTest, APanelIsRebuiltOnlyWhileItIsShown) {
    fillBoxSlot(2);
    // The free function asks for a rebuild of one panel and leaves the shown panel alone, so the
    // filled slot stays unseen.
    RefreshMainPanel(3);   // panel 2 is shown: nothing happens
    EXPECT_EQ(Form1->LabelBoxsim[2]->caption().find("Maker"), std::string::npos);
    announceMainPanel(3);  // AutoPanel is ticked: panel 3 is shown and rebuilt
    EXPECT_EQ(AppSettings.CurrentPanel, 3);
    EXPECT_NE(Form1->LabelBoxsim[2]->caption().find("Maker Woofer"), std::string::npos);
    // The click unticks AutoPanel, so announcements no longer switch panels. Panel 3 is still the
    // one shown, and so the next announcement rebuilds it all the same.
    Form1->AutoPanel->userClick();
    fillBoxSlot(4);
    announceMainPanel(3);
    EXPECT_NE(Form1->LabelBoxsim[4]->caption().find("Maker Woofer"), std::string::npos);
}

TEST_F(PanelTest, DeletingABoxSlotAsksAndClearsItsWholeMark) {
    fillBoxSlot(1);
    Form1->ShowMainPanel(3);
    // The answer has to be queued before the click, because the question is asked and answered
    // within it.
    fake.queueAnswer(MsgResult::No);
    Form1->SpeedButtonbox[1]->userClick();
    EXPECT_TRUE(BoxSimulationSlot.used(1));
    fake.queueAnswer(MsgResult::Yes);
    Form1->SpeedButtonbox[1]->userClick();
    EXPECT_FALSE(BoxSimulationSlot.used(1));
    EXPECT_EQ(BoxSimulationSlot.ResultGrid[1][0], 0.0);
    // Both clicks asked, the refused one too. Taking the texts also empties the record, so later
    // checks in a test see only newer questions.
    EXPECT_EQ(fake.takeMessageTexts(),
              (std::vector<std::string>{"Vorhandene Werte löschen?", "Vorhandene Werte löschen?"}));
    EXPECT_FALSE(Form1->SpeedButtonbox[1]->enabled());
}

TEST_F(PanelTest, DeletingAMeasurementAndAnExportSlotFollowsTheirOptions) {
    // Two kinds of slot are prepared here, a measurement and an export. They are deleted from
    // different panels, 1 and 4.
    MeasurementSlots[2].Used = True32;
    CrossoverExchange.ImpCorrExport[3].ImpedanceReal[0] = 1;
    CrossoverExchange.ImpCorrExport[3].Parts[0] = 2;
    Form1->ShowMainPanel(1);
    fake.queueAnswer(MsgResult::Yes);
    Form1->SpeedButtonmess[2]->userClick();
    EXPECT_EQ(MeasurementSlots[2].Used, False32);

    // No answer is queued for the export slot, as no question may come. The single text at the end
    // belongs to the measurement.
    AppSettings.AskBeforeOWfsim = False32;   // no question at all
    Form1->ShowMainPanel(4);
    // Reached by its name; this button deletes export slot 3.
    Form1->findControl("SpeedButton46")->userClick();
    EXPECT_FALSE(CrossoverExchange.ImpCorrExport[3].present());
    EXPECT_EQ(CrossoverExchange.ImpCorrExport[3].Parts[0], 0.0);
    EXPECT_EQ(fake.takeMessageTexts(), (std::vector<std::string>{"Vorhandene Werte löschen?"}));
}

// Builds a chain of equal, flat steps with phase 0. The first step comes from startFilterChain, so
// the loop appends steps - 1 more, and a count below 1 still gives one step. Levels add up:
// flatChain(3, 2) totals 6 dB at every grid point. The list box is not filled, so tests that look
// at its lines add them themselves.
void flatChain(int steps, double levelPerStep) {
    auto step = std::make_unique<GridArray>();
    auto phase = std::make_unique<GridArray>();
    step->fill(levelPerStep);
    phase->fill(0);
    startFilterChain(*step, *phase);
    for (int i = 1; i < steps; ++i) appendFilterChainStep(*step, *phase);
}

TEST_F(PanelTest, UndoAndClearAreGreyedOnAnEmptyChainAndEmptyItFromOneStep) {
    // Greyed on an empty chain, the reason in their hints.
    Form1->ShowMainPanel(5);
    EXPECT_FALSE(Form1->SpeedButtonRCFilterPanelUndo->enabled());
    EXPECT_FALSE(Form1->SpeedButtonRCFilterPanelClear->enabled());
    EXPECT_EQ(Form1->SpeedButtonRCFilterPanelUndo->hint(),
              "letzten Schritt zurücknehmen: der RC-Filterexport hat keinen Schritt");
    EXPECT_EQ(Form1->SpeedButtonRCFilterPanelClear->hint(), "RC-Filterexport löschen: er hat keinen Schritt");
    // A greyed button ignores the click: no question comes up, and none was given an answer.
    Form1->SpeedButtonRCFilterPanelClear->userClick();
    EXPECT_TRUE(fake.takeMessageTexts().empty());

    // The only step can be undone: the chain is empty again, as at the start.
    flatChain(1, 3);
    // Showing the panel again is what lets the buttons follow the new chain; flatChain changes
    // only the shared record.
    Form1->ShowMainPanel(5);
    // Each step owns two lines in the list, a numbered heading and its values. Undo relies on this
    // pairing.
    for (const char* line : {"#1", "a"}) Form1->ListBoxRCFilter->addItem(line);
    ASSERT_TRUE(Form1->SpeedButtonRCFilterPanelUndo->enabled());
    fake.queueAnswer(MsgResult::Yes);
    Form1->SpeedButtonRCFilterPanelUndo->userClick();
    EXPECT_EQ(fake.takeMessageTexts(), (std::vector<std::string>{"Letzten Schritt des RC-Filterexports zurücknehmen?"}));
    EXPECT_EQ(FilterChain.StepCount, 0);
    // The steps are flat, so one grid point stands for the whole curve.
    EXPECT_DOUBLE_EQ(FilterChain.TotalLevel[100], 0.0);
    // Together with the count and totals the flag for the maximum is reset, so no old maximum
    // outlives the last step.
    EXPECT_EQ(FilterChain.ChainMaxFlag, False32);
    EXPECT_TRUE(Form1->ListBoxRCFilter->items().empty());
    EXPECT_EQ(Form1->LabelRCFilterpanelMaxdB->caption(), "Max.: 0 dB");
    EXPECT_FALSE(Form1->SpeedButtonRCFilterPanelUndo->enabled());

    // Clearing asks, and a no keeps every step.
    flatChain(3, 2);
    Form1->ShowMainPanel(5);
    for (const char* line : {"#1", "a", "#2", "b", "#3", "c"}) Form1->ListBoxRCFilter->addItem(line);
    ASSERT_TRUE(Form1->SpeedButtonRCFilterPanelClear->enabled());
    EXPECT_EQ(Form1->SpeedButtonRCFilterPanelClear->hint(), "alle Schritte des RC-Filterexports löschen");
    // First a no, then a yes to the same question: the chain must stay whole after the first and
    // be empty after the second.
    fake.queueAnswer(MsgResult::No);
    Form1->SpeedButtonRCFilterPanelClear->userClick();
    EXPECT_EQ(FilterChain.StepCount, 3);
    fake.queueAnswer(MsgResult::Yes);
    Form1->SpeedButtonRCFilterPanelClear->userClick();
    EXPECT_EQ(fake.takeMessageTexts(), (std::vector<std::string>{"Alle Schritte des RC-Filterexports löschen?",
                                                                 "Alle Schritte des RC-Filterexports löschen?"}));
    EXPECT_EQ(FilterChain.StepCount, 0);
    EXPECT_DOUBLE_EQ(FilterChain.TotalPhase[100], 0.0);
    EXPECT_TRUE(Form1->ListBoxRCFilter->items().empty());
    EXPECT_FALSE(Form1->SpeedButtonRCFilterPanelClear->enabled());
}

TEST_F(PanelTest, UndoAsksAndRestoresThePreviousTotals) {
    flatChain(3, 2);
    Form1->ShowMainPanel(5);
    EXPECT_TRUE(Form1->SpeedButtonRCFilterPanelUndo->enabled());
    EXPECT_EQ(Form1->SpeedButtonRCFilterPanelUndo->hint(), "letzten Schritt zurücknehmen");
    for (const char* line : {"#1", "a", "#2", "b", "#3", "c"}) Form1->ListBoxRCFilter->addItem(line);
    fake.queueAnswer(MsgResult::No);
    Form1->SpeedButtonRCFilterPanelUndo->userClick();
    EXPECT_EQ(FilterChain.StepCount, 3);
    fake.queueAnswer(MsgResult::Yes);
    Form1->SpeedButtonRCFilterPanelUndo->userClick();
    EXPECT_EQ(FilterChain.StepCount, 2);
    // Three steps of 2 dB gave 6 dB; without the last one 4 dB remain, and the maximum is brought
    // down with the totals.
    EXPECT_DOUBLE_EQ(FilterChain.TotalLevel[100], 4.0);
    EXPECT_DOUBLE_EQ(FilterChain.ChainMax, 4.0);
    EXPECT_EQ(FilterChain.ChainMaxFlag, True32);
    // Exactly the two lines of step 3 are gone from the end.
    EXPECT_EQ(Form1->ListBoxRCFilter->items(), (std::vector<std::string>{"#1", "a", "#2", "b"}));
    // A maximum other than zero is shown with its sign, one decimal and a decimal comma; zero
    // appears as plain "0 dB".
    EXPECT_EQ(Form1->LabelRCFilterpanelMaxdB->caption(), "Max.: +4,0 dB");
}

TEST_F(PanelTest, AnUndoneRcStepLeavesTheListAndTheTotalsOfTheStepBefore) {
    // Here the steps come from the RC window itself and not from flatChain, so the list lines are
    // the program's own.
    RCForm->show();
    fake.runPendingPaints();
    // Each click on this button appends one RC step to the chain. Three clicks give three steps,
    // hence six lines, and bring panel 5 to the front.
    RCForm->SpeedButton9->userClick();
    RCForm->CheckBox2->userClick();
    RCForm->SpeedButton9->userClick();
    RCForm->SpeedButton9->userClick();
    // The corner frequency follows from 1 / (2 * pi * R * C): 10 kOhm and 15.915 nF give 1 kHz.
    const std::string step = "R1=10kOhm/ C2=15,915nF (fc1=1kHz)";
    EXPECT_EQ(Form1->ListBoxRCFilter->items().size(), 6u);
    EXPECT_EQ(AppSettings.CurrentPanel, 5);
    fake.queueAnswer(MsgResult::Yes);
    Form1->SpeedButtonRCFilterPanelUndo->userClick();
    EXPECT_EQ(FilterChain.StepCount, 2);
    // StepLevel[n] and StepPhase[n] hold the running totals after step n, counted from 1, and not
    // the share of that step alone. Undo can therefore return to entry 2 exactly, and the
    // comparison needs no tolerance.
    EXPECT_EQ(FilterChain.TotalLevel, FilterChain.StepLevel[2]);
    EXPECT_EQ(FilterChain.TotalPhase, FilterChain.StepPhase[2]);
    EXPECT_EQ(Form1->ListBoxRCFilter->items(),
              (std::vector<std::string>{"#1 RC Tiefpass:", step, "#2 RC Tiefpass:", step}));

    // The new step has to overwrite what the undone one left: number 3 is given again, and entry 3
    // has to match the new totals.
    RCForm->SpeedButton9->userClick();   // step 3 again, after the undone one
    EXPECT_EQ(FilterChain.StepCount, 3);
    EXPECT_EQ(FilterChain.StepLevel[3], FilterChain.TotalLevel);
    // A first-order low pass lies 3.01 dB down at its corner frequency, so three of them add up to
    // -9.03 dB at 1 kHz.
    EXPECT_NEAR(FilterChain.TotalLevel[std::size_t(FrequencyToIndex(1000))], -9.03, 0.01);
    EXPECT_EQ(Form1->ListBoxRCFilter->items().size(), 6u);
    EXPECT_EQ(Form1->ListBoxRCFilter->items()[4], "#3 RC Tiefpass:");
    EXPECT_EQ(Form1->LabelRCFilterpanelMaxdB->caption(), filterChainMaxLabel(FilterChain.ChainMax));
}

TEST_F(PanelTest, NormaliseAsksAndAppendsAStepThatBringsTheMaximumToZero) {
    // Two steps of 1.5 dB give a maximum of 3 dB, so the correction has to be -3 dB.
    flatChain(2, 1.5);
    fake.queueAnswer(MsgResult::No);
    Form1->LabelRCFilterpanelMaxdB->userDblClick();
    EXPECT_EQ(FilterChain.StepCount, 2);
    fake.queueAnswer(MsgResult::Yes);
    Form1->LabelRCFilterpanelMaxdB->userDblClick();
    // Normalising does not rewrite the existing steps. It adds one that shifts all levels, so it
    // is counted like any other step.
    EXPECT_EQ(FilterChain.StepCount, 3);
    EXPECT_NEAR(FilterChain.TotalLevel[500], 0.0, 1e-12);
    EXPECT_EQ(FilterChain.ChainMax, 0.0);
    // Only the lines of the normalising step appear, because flatChain put none into the list.
    EXPECT_EQ(Form1->ListBoxRCFilter->items(),
              (std::vector<std::string>{"#3 Hauptmenü: normalisieren: ", "-3,0dB"}));
    EXPECT_EQ(Form1->LabelRCFilterpanelMaxdB->caption(), "Max.: 0 dB");
    const auto texts = fake.takeMessageTexts();
    // The size is asserted before texts[1] is read. Entry 0 is the question that was refused.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "normalisiere alle Werte (Maxwert= 0dB) durch Änderung um -3,00dB?");
    // Already normalised.
    Form1->LabelRCFilterpanelMaxdB->userDblClick();
    // With the maximum at 0 there is nothing to shift, so a notice takes the place of the
    // question.
    EXPECT_EQ(fake.takeMessageTexts(), (std::vector<std::string>{"Werte sind schon normalisiert"}));
}

TEST_F(PanelTest, LanguageSwitchesWithTheSettingsOnTheNextPaint) {
    EXPECT_EQ(Form1->TabLabel[1]->caption(), "Messungen");
    // Written straight to the file, past the options window. The repaint has to notice the new
    // language itself, and both the tab labels and the menu follow.
    IniFile(AppSettings.SettingsFile).writeString("Info", "Sprache", "english");
    Form1->repaint();
    EXPECT_EQ(Form1->TabLabel[1]->caption(), "Measurements");
    EXPECT_EQ(Form1->Datei1->caption(), "&File");
}

}  // namespace
