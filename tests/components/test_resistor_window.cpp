// The resistor window through the fake services: the calculators at their
// start values, the activation and the update button, the preset entry of
// other windows, the colour rings, and the divider's step into the filter
// chain.

#include <gtest/gtest.h>

#include <filesystem>

#include "canvas_golden.h"
#include "components/resistor_window.h"
#include "core/shared_records.h"
#include "frame/hand_overs.h"
#include "platform/canvas_dump.h"
#include "window_harness.h"

namespace {

using namespace platform;

// Fixture that opens the resistor window and also plays the receiver of the filter chain, so that
// the export of a divider can be followed without the window that normally lists the steps.
class ResistorWindow : public wintest::WindowHarness {
protected:
    void SetUp() override {
        wintest::WindowHarness::SetUp();
        // The registration is kept in a member for the length of the test. The handler stores two
        // entries for a step, heading and level, and empties the list when the step opens a new
        // chain, so the list mirrors the current chain.
        chain_ = frame::filterChainListed.provide([this](const frame::FilterChainListing& step) {
            if (step.newChain) list_.clear();
            list_.push_back(step.heading);
            list_.push_back(step.level);
            maxLabel_ = step.maxLabel;
        });
    }
    // The language goes into the shared record and into the settings before the window is created,
    // because both are read for its texts. FormActivate is then called directly, so that the tests
    // start from a window that has been activated once.
    TResistorform& open(bool english = false) {
        AppSettings.Language = english ? "english" : "deutsch";
        settings(english ? "[Info]\r\nSprache=english\r\n" : "[Info]\r\nSprache=deutsch\r\n");
        TResistorform& w = create(Resistorform);
        w.show();
        w.FormActivate(w);
        return w;
    }

    frame::HandOver<void(const frame::FilterChainListing&)>::Registration chain_;
    std::vector<std::string> list_;
    std::string maxLabel_;
};

TEST_F(ResistorWindow, ShowsEveryCalculatorAtItsStartValuesInGerman) {
    TResistorform& w = open();
    EXPECT_EQ(w.caption(), "Widerstände");
    EXPECT_EQ(w.Edit3->text(), "4,100");
    EXPECT_EQ(w.Label43->caption(), "Uin/Uout= 5,100 (-14,2dB)");
    EXPECT_EQ(w.Label3->caption(), "Eingangsspannung (V)");
    // One row for each of the 114 values of both series and one for the header. Cells are
    // addressed by column and then row, and row 1 is the first row of results.
    EXPECT_EQ(w.StringGrid1->rowCount(), 115);
    EXPECT_EQ(w.StringGrid1->cell(0, 1), "1");
    EXPECT_EQ(w.StringGrid1->cell(3, 1), "0,000");   // 4.1 * 2.00 k = 8.2 k exactly
    EXPECT_EQ(w.Label1->caption(), "330 Ohm");
    EXPECT_EQ(w.Label2->caption(), "3-stellig E24 (5%)");
    EXPECT_EQ(w.Edit8->text(), "110");
    EXPECT_EQ(w.Label10->caption(), "U= 0 V, I= 0 A, P= 0 W");
    // The resistance is shown in kOhm and the power in mW at the start: 0,240 is the same 240 ohm
    // that the line with the standard value names.
    EXPECT_EQ(w.Edit12->text(), "0,240");
    EXPECT_EQ(w.Edit13->text(), "600,00");
    EXPECT_EQ(w.Label16->caption(), "Normwert 240 Ohm (0,00%)");
    EXPECT_EQ(w.Label25->caption(), "Variante 1");
    EXPECT_EQ(w.Label24->caption(), "4 Ringe (nach DIN 41429)");
    EXPECT_EQ(w.Label17->caption(), "10 Ohm (2%)");
    EXPECT_EQ(w.Label18->caption(), "braun");
    // With four rings the fifth has no role: its label shows a dash and its stepper is off.
    EXPECT_EQ(w.Label22->caption(), "-");
    EXPECT_FALSE(w.UpDown5->enabled());
    // The divider starts at 8.2 over 2.0 with 5 V at its input, which gives 4.1 and 5 / 5.1 =
    // 0.980 V.
    EXPECT_EQ(w.Label39->caption(), "R2/R1= 4,100");
    EXPECT_EQ(w.Label40->caption(), "Uin/Uout= 5,100 (-14,2 dB)");
    EXPECT_EQ(w.Label38->caption(), "Uout= 0,980 V");
    EXPECT_TRUE(w.SpeedButton5->enabled());
    EXPECT_EQ(w.helpContext(), 37);
}

TEST_F(ResistorWindow, AnSmdMarkingNoFormReadsIsRed) {
    TResistorform& w = open();
    // The red colour and the question mark must go together, so the second value of a case drives
    // both checks. The empty text counts as unreadable as well, and 4K7X fails although it has no
    // more than four characters.
    const std::pair<const char*, bool> cases[] = {{"331", true}, {"4R7", true}, {"1002", true}, {"0", true},
                                                  {"4K7X", false}, {"abc", false}, {"-5", false}, {"", false}};
    for (const auto& [marking, read] : cases) {
        SCOPED_TRACE(marking);
        w.Edit4->userSetText(marking);
        EXPECT_EQ(w.Edit4->color(), read ? colors::Window : colors::Red);
        EXPECT_EQ(w.Label1->caption() == "?", !read) << w.Label1->caption();
    }
    EXPECT_NE(w.Edit4->hint().find("SMD-Markierung"), std::string::npos);
}

TEST_F(ResistorWindow, EnglishCaptionsAndDecimalPoints) {
    TResistorform& w = open(true);
    EXPECT_EQ(w.caption(), "Resistors");
    EXPECT_EQ(w.GroupBox8->caption(), "Resistor values into ratios");
    EXPECT_EQ(w.Label3->caption(), "input voltage (V)");
    EXPECT_EQ(w.Label16->caption(), "standard value 240 Ohm (0.00%)");
    EXPECT_EQ(w.Label24->caption(), "4 rings (acc. DIN 41429)");
    EXPECT_EQ(w.Label41->caption(), "input voltage Uin");
    EXPECT_EQ(w.SpeedButton4->hint(), "update data");
    EXPECT_NE(w.Edit14->hint().find("valid"), std::string::npos);
}

TEST_F(ResistorWindow, TheRangeHintsStateTheUnitTheLabelShowsAndFollowItsToggle) {
    TResistorform& w = open();
    // Pointers to members let one loop run over several pairs of an edit and its unit label.
    struct Case {
        Edit* TResistorform::*edit;
        Label* TResistorform::*unit;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {&TResistorform::Edit5, &TResistorform::Label30, "gültig über 0 kOhm bis 1 GOhm", "gültig über 0 Ohm bis 1 GOhm"},
        {&TResistorform::Edit11, &TResistorform::Label27, "gültig über 0 mA bis 1 GA", "gültig über 0 A bis 1 GA"},
        {&TResistorform::Edit13, &TResistorform::Label29, "gültig über 0 mW bis 1 GW", "gültig über 0 W bis 1 GW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // The upper end is the same quantity in either unit, and just the unit beside the lower
        // end changes. The hint must be written anew with the toggle, or it would name a unit that
        // the label no longer shows.
        EXPECT_EQ((w.*c.edit)->hint(), c.before);
        (w.*c.unit)->userDblClick();
        EXPECT_EQ((w.*c.edit)->hint(), c.after);
    }
    // 2000000 is 2 GOhm in kOhm, red, and stays 2 GOhm (red) when the unit changes; in Ohm it is 2 MOhm.
    w.Edit6->userSetText("2000000");
    EXPECT_EQ(w.Edit6->color(), colors::Red);
    w.Label31->userDblClick();
    EXPECT_EQ(w.Edit6->color(), colors::Red);
    w.Edit6->userSetText("2000000");
    EXPECT_EQ(w.Edit6->color(), colors::Window);
}

TEST_F(ResistorWindow, AnOutputVoltageNotBelowTheInputIsRedWhereTypedAndEmptiesTheList) {
    TResistorform& w = open();
    w.RadioButton1->userClick();
    // A valid pair first, 12 V to 6 V, so that the list holds solutions that the following steps
    // have to remove.
    w.Edit1->userSetText("12");
    w.Edit2->userSetText("6");
    ASSERT_FALSE(w.StringGrid1->cell(1, 1).empty());
    const std::string rule = "Ausgangsspannung unter der Eingangsspannung";
    struct Step {
        Edit* TResistorform::*typed;
        const char* text;
        Edit* TResistorform::*red;   ///< nullptr: the rule holds
    };
    // The steps build on each other. 3 V is typed as input against 6 V, so the input is red. Then
    // 9 V is typed as output: the red moves there and the input is cleared, although its text has
    // not changed. Equal voltages, 3 and 3, break the rule too. With 1 V the rule holds again and
    // both fields are cleared.
    const Step steps[] = {{&TResistorform::Edit1, "3", &TResistorform::Edit1},
                          {&TResistorform::Edit2, "9", &TResistorform::Edit2},
                          {&TResistorform::Edit2, "3", &TResistorform::Edit2},
                          {&TResistorform::Edit2, "1", nullptr}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        (w.*s.typed)->userSetText(s.text);
        for (Edit* TResistorform::*e : {&TResistorform::Edit1, &TResistorform::Edit2}) {
            const bool red = e == s.red;
            EXPECT_EQ((w.*e)->color(), red ? colors::Red : colors::Window);
            EXPECT_EQ((w.*e)->hint().find(rule) != std::string::npos, red) << (w.*e)->hint();
        }
        // The solutions disappear but the numbers in the first column stay, so an empty list keeps
        // its rows. Without the clearing, pairs of the previous ratio would stand beside a
        // question mark.
        EXPECT_EQ(w.StringGrid1->cell(1, 1).empty(), s.red != nullptr) << "no solution of the last ratio";
        EXPECT_EQ(w.StringGrid1->cell(0, 1), "1");
        if (s.red) {
            EXPECT_EQ(w.Edit3->text(), "?");
            EXPECT_EQ(w.Label43->caption(), "Uin/Uout= ? (? dB)");
        }
    }
}

TEST_F(ResistorWindow, ThePresetOfAnotherWindowRecomputesThroughTheControls) {
    TResistorform& w = open();
    w.CheckBox2->userClick();   // series order
    // The plain setters are used instead of user actions, as code outside the window would do it.
    // Their change events have to bring about the whole calculation: the ratio is typed directly,
    // R1 runs from 10 ohm, and the output voltage is disabled because it plays no part.
    w.RadioButton3->setChecked(true);
    w.Radioohm1->setChecked(true);
    w.Edit1->setText("12");
    w.Edit3->setText("1");
    EXPECT_TRUE(w.Edit3->enabled());
    EXPECT_FALSE(w.Edit2->enabled());
    EXPECT_EQ(w.Label4->caption(), "-");
    EXPECT_EQ(w.StringGrid1->cell(1, 1), "10,0");
    EXPECT_EQ(w.StringGrid1->cell(3, 1), "0,000");
    // 12 V over 20 ohm: 0.6 A, 3.6 W in each resistor.
    EXPECT_EQ(w.StringGrid1->cell(5, 1), "3,60");
    // An unreadable total voltage gives no power.
    w.Edit1->userSetText("x");
    EXPECT_EQ(w.Edit1->color(), colors::Red);
    EXPECT_EQ(w.StringGrid1->cell(5, 1), "?");
    // A typed ratio outside the search range is red and leaves no pair of the last one.
    w.Edit3->userSetText("1000");
    EXPECT_EQ(w.Edit3->color(), colors::Red);
    EXPECT_NE(w.Edit3->hint().find("gültig über 0,001 unter 1000"), std::string::npos) << w.Edit3->hint();
    EXPECT_EQ(w.StringGrid1->cell(1, 1), "");
    // The button takes the reciprocal, 1 / 1000 = 0.001. That is the other excluded limit of the
    // search, so the list stays empty.
    w.ButtonRez->userClick();
    EXPECT_EQ(w.Edit3->text(), "0,001");
    EXPECT_EQ(w.StringGrid1->cell(1, 1), "");
    // Two values whose ratio is outside the search range: no pairs, and the reason.
    w.RadioButton2->userClick();
    // 3000 / 1 is a valid ratio of two values but too large for the search. The label names the
    // reason here, since neither input is wrong by itself.
    w.Edit1->userSetText("3000");
    w.Edit2->userSetText("1");
    EXPECT_EQ(w.StringGrid1->cell(1, 1), "");
    EXPECT_EQ(w.Label43->caption(), "nicht im Suchbereich 0,001 bis 1000");
    // Two values: no voltage, so nothing below the ratio and no power.
    w.Edit1->userSetText("3");
    w.Edit2->userSetText("1");
    EXPECT_EQ(w.Edit3->text(), "3,000");
    EXPECT_EQ(w.Label43->caption(), "");
    EXPECT_EQ(w.StringGrid1->cell(5, 1), "?");
    // In this mode the button swaps the two inputs, 3 and 1, instead of inverting the ratio: 1 / 3
    // = 0.333.
    w.ButtonRez->userClick();
    EXPECT_EQ(w.Edit3->text(), "0,333");
    EXPECT_EQ(w.ButtonRez->hint(), "die beiden Werte tauschen: das umgekehrte Verhältnis");
    w.RadioButton1->userClick();
    EXPECT_FALSE(w.ButtonRez->enabled());
    EXPECT_EQ(w.ButtonRez->hint(), "gesperrt beim Spannungsteiler: seine Spannungen geben das Verhältnis");
}

TEST_F(ResistorWindow, BothSeriesUntickedTickE24AgainAndTheListFollowsTheSeries) {
    TResistorform& w = open();
    // Without E96 the list shrinks to 24 values and the header.
    w.E96->userClick();
    EXPECT_EQ(w.StringGrid1->rowCount(), 25);
    // This click would leave no series to search in. The window ticks E24 again, so the list is
    // unchanged and at least one series is selected.
    w.E24E->userClick();
    EXPECT_TRUE(w.E24E->checked());
    EXPECT_EQ(w.StringGrid1->rowCount(), 25);
    w.CheckBox2->userClick();   // series order
    // In series order the rows follow the values of R1, so the first and last row show both ends
    // of the decade.
    EXPECT_EQ(w.StringGrid1->cell(1, 1), "1,00k");
    EXPECT_EQ(w.StringGrid1->cell(1, 24), "9,10k");
}

TEST_F(ResistorWindow, TheUpdateButtonLeavesTheDividerAndActivationComputesItOnce) {
    TResistorform& w = open();
    w.Edit14->setEnabled(true);
    // Written without its change event, as a stale value would stand.
    w.CheckBox3->setChecked(true);
    EXPECT_EQ(w.Label38->caption(), "Uin= 25,500 V");
    w.Edit4->setText("4R7");
    EXPECT_EQ(w.Label1->caption(), "4,7 Ohm");
    // The update button must not turn the divider back to its starting direction. The label still
    // shows Uin, and it takes the click on the caption below to switch over.
    w.SpeedButton4->userClick();
    EXPECT_EQ(w.Label38->caption(), "Uin= 25,500 V");
    w.Label41->userClick();
    EXPECT_EQ(w.Label38->caption(), "Uout= 0,980 V");
    // Exchanging the two resistors turns 8.2 / 2.0 into 2.0 / 8.2 = 0.244.
    w.ButtonRez2->userClick();
    EXPECT_EQ(w.Label39->caption(), "R2/R1= 0,244");
}

TEST_F(ResistorWindow, NetworkAndOhmsLawFollowTheirUnitsAndVariants) {
    TResistorform& w = open();
    w.Label31->userDblClick();   // R2's 60 kOhm written in ohms: the total stays
    EXPECT_EQ(w.Label31->caption(), "Ohm");
    EXPECT_EQ(w.Edit6->text(), "60000");
    EXPECT_EQ(w.Edit8->text(), "110");
    // R1 is still in kOhm while R2 is now in ohms. The two units are independent, and the sum has
    // to bring both to ohms before adding. Switching R2 back rewrites 10 as 0,01 and must not
    // change the total.
    w.Edit5->userSetText("4,7");
    w.Edit6->userSetText("10");
    EXPECT_EQ(w.Edit8->text(), "4,71") << "4.7 kOhm + 10 Ohm with three significant digits";
    w.Label31->userDblClick();
    EXPECT_EQ(w.Edit6->text(), "0,01");
    EXPECT_EQ(w.Edit8->text(), "4,71");
    EXPECT_EQ(w.Label31->hint(), "Doppelklick: Einheit wechseln");
    // 7 and 14 ohm in parallel in kOhm: 4.67 ohm, not "0,005".
    w.RadioButton7->userClick();
    w.Edit5->userSetText("0,007");
    w.Edit6->userSetText("0,014");
    EXPECT_EQ(w.Edit8->text(), "0,00467");
    // Back in series with R1 as the result. A total of 10 kOhm equal to R2 leaves nothing for R1,
    // so the total is marked red and the result shows a question mark.
    w.RadioButton6->userClick();
    w.Edit6->userSetText("10");
    w.RadioButton4->userClick();
    w.Edit8->userSetText("10");
    EXPECT_EQ(w.Edit8->color(), colors::Red);
    EXPECT_EQ(w.Edit5->text(), "?");
    EXPECT_EQ(w.Label8->caption(), "U= ? V, I= ? A, P= ? W");

    // Variant 6 takes resistance and power, so the voltage becomes a result and its field is
    // disabled.
    w.ScrollBar1->userScroll(6);
    EXPECT_EQ(w.Label25->caption(), "Variante 6");
    EXPECT_FALSE(w.Edit10->enabled());
    // The three units are switched before typing, so that 8 and 50 are read as ohms and watts. The
    // results are sqrt(50 * 8) = 20 V and 20 / 8 = 2.5 A.
    w.Label28->userDblClick();
    w.Label29->userDblClick();
    w.Label27->userDblClick();
    w.Edit12->userSetText("8");
    w.Edit13->userSetText("50");
    EXPECT_EQ(w.Edit10->text(), "20,000");
    EXPECT_EQ(w.Edit11->text(), "2,50");
    // 8.06 comes from E96 and is 0.06 / 8 = 0.75% away; the next E24 value, 8.2, would be 2.5%
    // off.
    EXPECT_EQ(w.Label16->caption(), "Normwert 8,06 Ohm (0,75%)");
    // The double click goes on to the next variant, and after the sixth it starts again at the
    // first. Current is then an input, and a zero there leaves no resistance and no standard
    // value.
    w.Label25->userDblClick();
    EXPECT_EQ(w.Label25->caption(), "Variante 1");
    w.Edit11->userSetText("0");
    EXPECT_EQ(w.Edit12->text(), "?");
    EXPECT_EQ(w.Label16->caption(), "Normwert ? Ohm (?%)");
}

TEST_F(ResistorWindow, RingsStepWithinTheirLimitsAndKeepTheirCodes) {
    TResistorform& w = open();
    w.ScrollBar2->userScroll(5);
    EXPECT_EQ(w.Label24->caption(), "5 Ringe (nach IEC 60062)");
    // The third of five rings is a digit and ends at 9. More steps than needed are made on
    // purpose, to show that it stops there instead of wrapping round.
    for (int i = 0; i < 12; ++i) w.UpDown3->userStep(UpDownButton::Up);
    EXPECT_EQ(w.RingValues[2], 9);
    EXPECT_EQ(w.Label20->caption(), "weiß");
    w.Label24->userDblClick();
    w.Label24->userDblClick();   // 6 -> 3
    EXPECT_EQ(w.ScrollBar2->position(), 3);
    // With four rings the third is a multiplier that ends at 7, but the stored 9 is not cut back
    // when the count changes. A step up is refused, and a step down goes to 8, which is still
    // above the limit. Code that reads RingValues must therefore expect codes outside the limits
    // of the present count.
    w.ScrollBar2->userScroll(4);
    EXPECT_EQ(w.RingValues[2], 9);   // kept
    w.UpDown3->userStep(UpDownButton::Up);
    EXPECT_EQ(w.RingValues[2], 9);   // beyond the multiplier's limit
    w.UpDown3->userStep(UpDownButton::Down);
    EXPECT_EQ(w.RingValues[2], 8);
    // However often it is pressed, the code does not fall below 1, the lower limit of a fifth ring
    // that carries the tolerance.
    for (int i = 0; i < 5; ++i) w.UpDown5->userStep(UpDownButton::Down);
    EXPECT_EQ(w.RingValues[4], 1);
    EXPECT_EQ(w.Panel1->color(), rgb(165, 42, 42));
    EXPECT_EQ(w.Panel5->color(), colors::BtnFace);
    // The first ring goes from brown, 1, to black, 0, and the whole code then reads 0 ohm, as
    // colorCodeText gives it for a first ring of 0.
    w.UpDown1->userStep(UpDownButton::Down);
    EXPECT_EQ(w.Label17->caption(), "0 Ohm");
}

TEST_F(ResistorWindow, TheDividerStepStartsOrExtendsTheChainAndTheThirteenthIsRefused) {
    TResistorform& w = open();
    EXPECT_EQ(w.SpeedButton5->hint(), "-14,2 dB bei RC-Filterexport hinzufügen") << "before the mouse is over it";
    w.SpeedButton5->userMouseMove(ShiftState{}, 1, 1);
    EXPECT_EQ(w.SpeedButton5->hint(), "-14,2 dB bei RC-Filterexport hinzufügen");
    w.SpeedButton5->userClick();
    // ASSERT, because the checks of the level and the list below mean nothing unless exactly one
    // step was stored.
    ASSERT_EQ(FilterChain.StepCount, 1);
    EXPECT_NEAR(FilterChain.TotalLevel[100], -14.15, 0.01);
    EXPECT_EQ(list_, (std::vector<std::string>{"#1 Widerstandsteiler: ", "-14,2 dB"}));
    EXPECT_EQ(maxLabel_, "Max.: -14,2 dB");
    // Either is accepted: the receiving window may have been shown for the first time or just
    // refreshed.
    EXPECT_FALSE(shown_.empty() && refreshed_.empty());
    // A second click extends the chain, and the list keeps the first step. The levels add up in dB
    // before rounding: twice -14.15 gives -28.3, while doubling the rounded -14.2 would give
    // -28.4.
    w.SpeedButton5->userClick();
    EXPECT_EQ(list_.back(), "-14,2dB");
    EXPECT_EQ(list_[2], "#2 Widerstandsteiler: ");
    EXPECT_EQ(maxLabel_, "Max.: -28,3 dB");
    for (int n = 3; n <= 12; ++n) w.SpeedButton5->userClick();
    EXPECT_EQ(FilterChain.StepCount, 12);
    // Takes out the messages collected so far, so that the comparison below sees just the one from
    // the thirteenth click.
    messages();
    w.SpeedButton5->userClick();
    EXPECT_EQ(FilterChain.StepCount, 12);
    EXPECT_EQ(messages(), std::vector<std::string>{"Maximal 12 Schritte können gespeichert werden"});
    // Twelve steps with two entries each. The refused step must not reach the list either, or it
    // would no longer agree with the stored chain.
    EXPECT_EQ(list_.size(), 24u);
}

TEST_F(ResistorWindow, NoChainStepWhileADividerInputIsInvalid) {
    TResistorform& w = open();
    // A zero for R1 makes the ratio undefined. The export button is disabled with a hint that says
    // why, so no step without a valid level can enter the chain. A valid value enables it again
    // without any further action.
    w.Edit15->userSetText("0");
    EXPECT_EQ(w.Edit15->color(), colors::Red);
    EXPECT_EQ(w.Label39->caption(), "R2/R1 ?");
    EXPECT_FALSE(w.SpeedButton5->enabled());
    EXPECT_EQ(w.SpeedButton5->hint(), "kein gültiger Teiler für den RC-Filterexport");
    w.Edit15->userSetText("2");
    EXPECT_TRUE(w.SpeedButton5->enabled());
}

TEST_F(ResistorWindow, TheDividerPicture) {
    TResistorform& w = open();
    // The drawing is written out as text and compared with a stored file. It is taken from the
    // German window at its start values, so a change to those, to the labels in the picture or to
    // the order of drawing calls can make the comparison fail.
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.Image1->picture().canvas()),
                                         std::filesystem::path(KORVALDE_TEST_DATA) / "components" / "resistor_divider.canvas",
                                         1));
}

}  // namespace
