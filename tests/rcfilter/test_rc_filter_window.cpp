// The RC filter window through the fake services: the type and variant
// set-up, the solvers through the edits with their units and refusals, the
// input voltage, the tips and the reset with their questions, and the seven
// charts as canvas dumps (one with the chain overlay).

#include <gtest/gtest.h>

#include <filesystem>

#include "canvas_golden.h"
#include "core/frequency_grid.h"
#include "core/shared_records.h"
#include "platform/canvas_dump.h"
#include "rcfilter/rc_filter_window.h"
#include "window_harness.h"

namespace {

using namespace platform;

std::filesystem::path dataFile(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "rcfilter" / name;
}

// Drives a TRCForm as a user would, by clicks, typing and scrolling, and compares edits, captions,
// State and the canvas dump. messages() hands out the questions asked since its last call, so a
// bare call drops the ones a test does not care about. An answer has to be queued before the click
// that asks for it.
class RcWindow : public wintest::WindowHarness {
protected:
    // Puts the language into both the global record and the settings text, because showing the
    // window reads the settings again. The pending paints run last, so a test starts with a window
    // that has been drawn once.
    TRCForm& open(bool english = false) {
        AppSettings.Language = english ? "english" : "deutsch";
        settings(english ? "[Info]\r\nSprache=english\r\n" : "[Info]\r\nSprache=deutsch\r\n");
        TRCForm& w = create(RCForm);
        w.show();
        w.userActivate();
        services_.runPendingPaints();
        return w;
    }
    // Types and kinds are counted from 1 as in State, while the button arrays start at 0: type 3
    // is typeButtons()[2].
    static void type(TRCForm& w, int n) { w.typeButtons()[std::size_t(n - 1)]->userClick(); }
    static void kind(TRCForm& w, int k) { w.kindButtons()[std::size_t(k - 1)]->userClick(); }
    // Runs the waiting paints first; without that the dump would hold the drawing from before the
    // last edit.
    std::string dump(TRCForm& w) {
        services_.runPendingPaints();
        return dumpCanvas(w.canvas());
    }
};

// The start values follow from R1 = 10 kOhm and fc = 1 kHz: C2 = 1/(2 pi R1 fc) = 15.915 nF and
// tau1 = R1 C2 = 159.155 µs. The RMS voltage is 1000/sqrt(2) = 707.1.
TEST_F(RcWindow, OpensAsAnRcLowPassOfOneKilohertz) {
    TRCForm& w = open();
    EXPECT_EQ(w.State.FilterType, 1);
    EXPECT_EQ(w.LabelVariante->caption(), "1: geg. R1, fc1");
    EXPECT_EQ(w.EditC2->text(), "15,915");
    EXPECT_EQ(w.LabelC2u->caption(), "nF");
    EXPECT_EQ(w.EditTau1->text(), "159,155");
    EXPECT_FALSE(w.EditC2->enabled());
    EXPECT_TRUE(w.EditR1->enabled());
    EXPECT_FALSE(w.EditR2->visible());
    EXPECT_TRUE(w.State.SimulationValid);
    EXPECT_EQ(w.Edit2->text(), "707,1");
    EXPECT_EQ(w.Labeltimerange->caption(), "100 µs/div");
    EXPECT_EQ(w.ScrollBar1->max(), 5);
    EXPECT_EQ(FilterChain.StepCount, 0);
}

TEST_F(RcWindow, AUnitToggleWritesTheNumberInTheNewUnitAndTheFilterStays) {
    TRCForm& w = open(true);
    EXPECT_EQ(w.EditC2->text(), "15.915");
    w.LabelC2u->userDblClick();
    EXPECT_EQ(w.LabelC2u->caption(), "µF");
    // 15.915 nF are 0.015915 µF, rounded to three decimals. Toggling back below must give 15.915
    // and not 16, so the filter may not be recomputed from the rounded text.
    EXPECT_EQ(w.EditC2->text(), "0.016");
    EXPECT_EQ(w.EditR1->text(), "10");
    w.LabelR1u->userDblClick();   // 10 kOhm are 10000 Ohm, not 10 Ohm
    EXPECT_EQ(w.LabelR1u->caption(), "Ohm");
    EXPECT_EQ(w.EditR1->text(), "10000");
    w.LabelC2u->userDblClick();
    EXPECT_EQ(w.EditC2->text(), "15.915");
    w.LabelR1u->userDblClick();
    EXPECT_EQ(w.EditR1->text(), "10");
    EXPECT_EQ(w.LabelR1u->hint(), "double-click: change unit");
}

TEST_F(RcWindow, AnInvalidGivenValueTurnsRedAndEveryResultShowsAQuestionMark) {
    TRCForm& w = open();
    for (const char* bad : {"abc", "0", "-3", ""}) {
        w.EditR1->userSetText(bad);
        EXPECT_EQ(w.EditR1->color(), colors::Red) << bad;
        // Only the edit with the bad text is marked; the other given value keeps its normal
        // colour.
        EXPECT_EQ(w.EditFC1->color(), colors::Window);
        EXPECT_EQ(w.EditC2->text(), "?");
        EXPECT_EQ(w.EditTau1->text(), "?");
        // -1 stands for a value that could not be computed, shown as "?" in the edit.
        EXPECT_EQ(w.State.values[rcf::C2], -1);
        EXPECT_FALSE(w.State.SimulationValid);
        EXPECT_NE(dump(w).find("Keine gültigen Werte"), std::string::npos) << "a reason instead of the old curve";
    }
    // One valid text is enough to recover; nothing of the failed state may stick.
    w.EditR1->userSetText("10");
    EXPECT_EQ(w.EditR1->color(), colors::Window);
    EXPECT_TRUE(w.State.SimulationValid);
}

TEST_F(RcWindow, TheTypeSetUpShowsItsValuesAndVariants) {
    TRCForm& w = open(true);
    // Starts from a step response on purpose, so that choosing type 3 has to move the window back
    // to kind 1.
    kind(w, 2);
    type(w, 3);
    EXPECT_TRUE(w.RadioButton1->checked()) << "the RIAA type has no step response";
    EXPECT_EQ(w.State.CurrentSimulationKind, 1);
    for (int k = 2; k <= 5; ++k) EXPECT_FALSE(w.kindButtons()[std::size_t(k - 1)]->enabled());
    w.ImageTyp3->userClick();
    EXPECT_EQ(w.State.CurrentSimulationKind, 1) << "the picture of a disabled kind does nothing";
    EXPECT_TRUE(w.CheckBoxRIAA->visible());
    EXPECT_EQ(w.ScrollBar1->max(), 2);
    EXPECT_FALSE(w.EditR2->enabled()) << "R2 is computed in variant 1";
    EXPECT_NE(w.LabelRIAAdelta->caption().find("max. delta = "), std::string::npos);

    // Type 4 works without these four values, so their edits disappear instead of just being
    // disabled.
    type(w, 4);
    for (Edit* e : {w.EditR1, w.EditC2, w.EditFC1, w.EditTau1}) EXPECT_FALSE(e->visible()) << e->name();
    EXPECT_EQ(w.ScrollBar1->max(), 5);
    EXPECT_EQ(w.LabelFC2->hint(), "lower cut-frequency based on C1 and R2");
    type(w, 5);
    EXPECT_EQ(w.ScrollBar1->max(), 2);
    // Both resistors stay inputs in either variant of type 5, unlike type 3, where variant 1
    // computes R2.
    for (int variant : {1, 2}) {
        w.ScrollBar1->userScroll(variant);
        EXPECT_TRUE(w.EditR1->enabled() && w.EditR2->enabled()) << variant;
    }
    EXPECT_EQ(w.LabelVariante->caption(), "2nd: def. R2, C1");

    type(w, 6);
    EXPECT_TRUE(w.EditR3->enabled());
    EXPECT_TRUE(w.EditC0->enabled());
    w.ScrollBar1->userScroll(2);
    EXPECT_TRUE(w.EditR3->enabled());
    EXPECT_TRUE(w.EditC0->enabled());
    EXPECT_TRUE(w.EditTau3->visible());
    EXPECT_FALSE(w.EditTau3->enabled());
}

TEST_F(RcWindow, RiaaValuesWithTheirDecimalsAndType6Mends) {
    TRCForm& w = open(true);
    type(w, 3);   // the implausible time constants ask for the start values: No
    w.ScrollBar1->userScroll(2);
    // With kOhm and nF the products come out in µs: tau1 = R1 C2 = 100 x 7.4 = 740, tau2 = R2 C1 =
    // 14.5 x 21.9 = 317.55 and tau3 = R2 C2 = 14.5 x 7.4 = 107.3.
    w.EditR1->userSetText("100");
    w.EditR2->userSetText("14.5");
    w.EditC1->userSetText("21.9");
    w.EditC2->userSetText("7.4");
    EXPECT_EQ(w.EditTau1->text(), "740.000");
    EXPECT_EQ(w.EditTau2->text(), "317.550");
    EXPECT_EQ(w.EditTau3->text(), "107.3");
    type(w, 6);
    w.ScrollBar1->userScroll(2);
    EXPECT_EQ(w.EditTau3->text(), "107.300");
    // An empty C0 counts only while C0 is in circuit.
    w.EditC0->userSetText("");
    EXPECT_TRUE(w.State.SimulationValid);
    EXPECT_EQ(w.EditTau1->text(), "740.000");
    // Puts C0 into the circuit, so its empty text now spoils the results; the second click takes
    // it out again and the filter is valid although the text is still empty.
    w.CheckBoxC0->userClick();
    EXPECT_EQ(w.EditC0->color(), colors::Red);
    EXPECT_EQ(w.EditTau1->text(), "?");
    EXPECT_FALSE(w.State.SimulationValid);
    w.CheckBoxC0->userClick();
    EXPECT_TRUE(w.State.SimulationValid);
    // An R3 that is no number is no network.
    w.EditR3->userSetText("x");
    EXPECT_EQ(w.EditR3->color(), colors::Red);
    EXPECT_FALSE(w.State.SimulationValid);
    EXPECT_EQ(w.LabelRIAAdelta->caption(), "");
}

TEST_F(RcWindow, TheInputVoltageAsPeakOrRmsAndThePeriod) {
    TRCForm& w = open(true);
    // Swaps the roles of the two voltage edits: the RMS value becomes the input and the peak
    // follows from it, 707 x sqrt(2) = 999.8.
    w.CheckBoxURMS->userClick();
    EXPECT_FALSE(w.Edit1->enabled());
    w.Edit2->userSetText("707");
    EXPECT_EQ(w.Edit1->text(), "999.8");
    w.Edit2->userSetText("0");
    EXPECT_EQ(w.Edit2->color(), colors::Red);
    EXPECT_EQ(w.Edit1->text(), "?");
    kind(w, 6);
    EXPECT_TRUE(w.EditSimuFreq->visible());
    w.EditSimuFreq->userSetText("1000");
    // The toggle rewrites 1000 Hz as 1 kHz; the period stays 1/1000 Hz = 1 ms.
    w.Label2->userDblClick();
    EXPECT_EQ(w.EditSimuFreq->text(), "1");
    EXPECT_EQ(w.Label3->caption(), "T=1.00 ms");
    // A frequency of 0 has no period, so the caption is emptied and the simulation becomes
    // invalid.
    w.EditSimuFreq->userSetText("0");
    EXPECT_EQ(w.Label3->caption(), "");
    EXPECT_EQ(w.EditSimuFreq->color(), colors::Red);
    EXPECT_FALSE(w.State.SimulationValid);
    EXPECT_EQ(w.LabelRIAAdelta->caption(), "");
}

TEST_F(RcWindow, TheTipsAndTheirQuestions) {
    TRCForm& w = open(true);
    // The low pass set up at the start has no tip, so the button only reports that and asks
    // nothing.
    w.SpeedButton8->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"No tip possible"});
    type(w, 8);
    w.EditR1->userSetText("10");
    w.EditFC1->userSetText("1");
    services_.queueAnswer(MsgResult::Yes);
    w.SpeedButton8->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Start with optimzed values? (for fc= 1 kHz)"});
    // The tip for type 8 keeps R1 and makes R2 ten times as large, 10 x 10 = 100; both cut-off
    // frequencies become 1.66 times the typed one.
    EXPECT_EQ(w.EditR2->text(), "100.000");
    EXPECT_EQ(w.LabelR2u->caption(), "kOhm");
    EXPECT_EQ(w.EditFC1->text(), "1.660");
    EXPECT_EQ(w.EditFC2->text(), "1.660");
    EXPECT_EQ(w.State.DefinitionVariantIndex, 1);

    type(w, 9);
    w.EditR2->userSetText("4.7");
    // Toggled before the typing, so that 100 is read in the new unit.
    w.LabelFC1u->userDblClick();
    w.EditFC1->userSetText("100");
    services_.queueAnswer(MsgResult::Yes);
    w.SpeedButton8->userClick();
    messages();
    // Type 9 goes the other way round: R2 is kept, R1 becomes 10 x 4.7 = 47, and the frequencies
    // are divided, 100/1.66 = 60.241.
    EXPECT_EQ(w.EditR1->text(), "47.000");
    EXPECT_EQ(w.EditFC1->text(), "60.241");
    EXPECT_EQ(w.EditFC2->text(), "60.241");
    // Without a valid frequency the question is still asked, with "?" in place of the number.
    w.EditFC1->userSetText("");
    services_.queueAnswer(MsgResult::No);
    w.SpeedButton8->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Start with optimzed values? (for fc= ?)"});
}

TEST_F(RcWindow, TheRiaaCheckAsksForTheStartValues) {
    TRCForm& w = open(true);
    type(w, 3);
    EXPECT_EQ(messages(), std::vector<std::string>{"Start with initial values?"}) << "100 us is no RIAA tau1";
    w.EditTau1->userSetText("3180");
    // Back to the RIAA type from one that leaves tau1 as it is.
    type(w, 4);
    // No keeps the typed 3180 even though the check has objected to it.
    services_.queueAnswer(MsgResult::No);
    type(w, 3);
    EXPECT_EQ(messages(), std::vector<std::string>{"Start with initial values?"});
    EXPECT_EQ(w.EditTau1->text(), "3180");
    type(w, 4);
    services_.queueAnswer(MsgResult::Yes);
    type(w, 3);
    messages();
    EXPECT_EQ(w.EditTau1->text(), "750");
    EXPECT_EQ(w.EditTau2->text(), "318");
    EXPECT_EQ(w.EditTau3->text(), "109");
    EXPECT_EQ(w.EditC2->text(), "7.500");
    // 850 passes and 950 does not, which puts the upper limit for tau1 between them. The check
    // runs on entering type 6 as well as type 3.
    w.EditTau1->userSetText("850");
    type(w, 6);
    EXPECT_TRUE(messages().empty()) << "850 us is plausible";
    w.EditTau1->userSetText("950");
    type(w, 3);
    EXPECT_EQ(messages(), std::vector<std::string>{"Start with initial values?"});
}

TEST_F(RcWindow, TheResetAsksAndRestoresTheLowPass) {
    TRCForm& w = open(true);
    type(w, 6);
    // Drops what choosing type 6 may have asked, so that the later comparison sees the two reset
    // questions alone.
    messages();
    w.Edit1->userSetText("500");
    w.ScrollBar2->setPosition(-2);
    services_.queueAnswer(MsgResult::No);
    w.SpeedButton7->userClick();
    EXPECT_EQ(w.State.FilterType, 6);
    services_.queueAnswer(MsgResult::Yes);
    w.SpeedButton7->userClick();
    EXPECT_EQ(messages(), (std::vector<std::string>{"Reset all values to default?", "Reset all values to default?"}));
    EXPECT_EQ(w.State.FilterType, 1);
    EXPECT_EQ(w.State.DefinitionVariantIndex, 1);
    EXPECT_EQ(w.EditR1->text(), "10");
    EXPECT_EQ(w.EditFC1->text(), "1");
    EXPECT_EQ(w.ScrollBar2->position(), -4);
    EXPECT_TRUE(w.RadioButton1->checked());
    // The reset leaves the input voltage alone, and the RMS value still belongs to it: 500/sqrt(2)
    // = 353.6.
    EXPECT_EQ(w.Edit1->text(), "500") << "the peak is no reset value";
    EXPECT_EQ(w.Edit2->text(), "353.6");
}

TEST_F(RcWindow, TheSevenChartsAsDrawn) {
    TRCForm& w = open(true);
    w.CheckBox1->userClick();
    EXPECT_TRUE(testfiles::matchesGolden(dump(w), dataFile("rc_frequency.canvas"), 1));
    // Switches the option off again, so that it affects the first chart only.
    w.CheckBox1->userClick();
    // Indexed by kind - 1; the empty first entry stands for kind 1, which was compared before the
    // loop.
    const char* names[] = {"", "rc_rising_tau.canvas", "rc_rising_time.canvas", "rc_falling_tau.canvas",
                           "rc_falling_time.canvas", "rc_sine_period.canvas", "rc_sine_time.canvas"};
    for (int k = 2; k <= 7; ++k) {
        kind(w, k);
        EXPECT_TRUE(testfiles::matchesGolden(dump(w), dataFile(names[k - 1]), 1)) << k;
    }
}

TEST_F(RcWindow, ALegendNamesTheCurvesOnlyWhereTheyShareTheChart) {
    TRCForm& w = open(false);
    EXPECT_EQ(dump(w).find("Frequenzgang"), std::string::npos) << "one curve needs no legend";
    type(w, 3);
    // Adds the reference as a second curve, and with it the need for a legend.
    w.CheckBoxRIAA->userClick();
    const std::string chart = dump(w);
    EXPECT_NE(chart.find("RIAA-Referenz"), std::string::npos) << chart;
    EXPECT_NE(chart.find("Frequenzgang"), std::string::npos);
}

TEST_F(RcWindow, TheChainOverlayAndTheShownSum) {
    FilterChain.StepCount = 1;
    FilterChain.TotalLevel.fill(-50);    // below the chart: drawn along the bottom edge
    FilterChain.TotalPhase.fill(-150);
    TRCForm& w = open(true);
    EXPECT_EQ(FilterChain.StepCount, 0) << "the window's creation empties the chain";
    // Set again by hand because creating the window has just cleared it; the levels and phases
    // filled in above are still there and are used below.
    FilterChain.StepCount = 1;
    w.SpeedButton2->userClick();
    EXPECT_TRUE(w.CheckBox2->enabled());
    EXPECT_TRUE(w.CheckBox3->enabled());
    w.CheckBox3->userClick();
    EXPECT_TRUE(testfiles::matchesGolden(dump(w), dataFile("rc_frequency_chain.canvas"), 1));
    // The overlay is only drawn beside the filter's own curve; the shown values stay those of the
    // filter alone.
    EXPECT_EQ(w.State.Shown.level, w.State.RcLevel);
    w.CheckBox2->userClick();
    const std::string chart = dump(w);
    EXPECT_NE(chart.find("frequency response with RC filter export"), std::string::npos) << chart;
    EXPECT_NE(chart.find("\"RC filter export\""), std::string::npos) << "the chain's own curve is named";
    const std::size_t i = std::size_t(FrequencyToIndex(1000));
    // The sum adds decibels and degrees at the cut-off frequency: -50 - 3.01 = -53.01 dB, and -150
    // - 45 = -195°, which plus 360 gives 165°.
    EXPECT_NEAR(w.State.Shown.level[i], -53.01, 0.01);
    EXPECT_NEAR(w.State.Shown.phase[i], 165, 0.05) << "-195° wrapped";
}

}  // namespace

namespace {

TEST_F(RcWindow, TheReadOutFollowsThePointerAndLeavesWithTheArrow) {
    TRCForm& w = open(true);
    const int top = w.State.Geometry.top;
    w.userMouseMove({}, 20, top);
    // 1.26 V is 0.707 V RMS, from the peak of 1 V, raised by 5 dB (a factor of 1.778).
    EXPECT_EQ(w.caption(), "RC-Filter: Cursor 1.0 Hz / 5.0 dB (1.26 V RMS) ");
    EXPECT_EQ(w.cursor(), Cursor::Cross);
    ShiftState left;
    left.left = true;
    // Holding the left button switches to curve mode, so the level is that of the filter at 1000
    // Hz and not the one 100 pixels below the top.
    w.userMouseMove(left, 620, top + 100);
    EXPECT_EQ(w.caption(), "RC-Filter: Curve 1000 Hz / -3.0 dB (500 mV RMS) / -45°");
    w.userMouseMove({}, 5, 5);
    EXPECT_EQ(w.caption(), "RC-Filter");
    EXPECT_EQ(w.cursor(), Cursor::Default);
}

TEST_F(RcWindow, ShowingReadsTheSettingsAndBuildsTheSaveFilter) {
    settings("[Info]\r\nSprache=english\r\n[Options]\r\nCSV_fileext=csv\r\nAskBeforeOWRCf=0\r\nspaceside=30\r\n"
             "[Filterexport]\r\nnrseparation=7\r\n");
    TRCForm& w = create(RCForm);
    // Set to the opposite of the file's value between creation and show, so that the False32 below
    // can only come from show reading the settings.
    AppSettings.AskBeforeOWRCf = True32;
    w.show();
    services_.runPendingPaints();
    // The file's 7 is not taken over; the setting ends as 2.
    EXPECT_EQ(CsvSettings.nrseparation, 2);
    EXPECT_EQ(AppSettings.AskBeforeOWRCf, False32);
    EXPECT_EQ(w.Frame.saveDialog.filter, "config (*.kvlcfg)|*.kvlcfg|text (*.txt)|*.txt|export (*.csv)|*.csv");
    EXPECT_EQ(w.State.Geometry.left, 30);
    EXPECT_EQ(w.RadioButtonTyp1->caption(), "RC low pass");
    EXPECT_EQ(w.SpeedButton9->hint(), "export result (RAM)");
}

}  // namespace
