// The calculator window through the fake services: the settings it reads
// at paint and show, the tab buttons, the copy of a result, the hand-overs
// between its controls, the band-pass slider round trip and its picture.

#include <gtest/gtest.h>

#include <filesystem>

#include "calculator/calculator_window.h"
#include "canvas_golden.h"
#include "core/number_text.h"
#include "platform/canvas_dump.h"
#include "window_harness.h"

namespace {

using namespace platform;

// Common ground of the tests below. The harness supplies the settings, the window, the fake
// services and the messages; the tests act through the user... calls and then read captions, texts
// and colours. Expected numbers mostly rest on the window's starting values, so changing a default
// breaks several tests at once.
class UnitcalcWindow : public wintest::WindowHarness {
protected:
    // Stores the settings before the window exists, then shows it and runs the paints still
    // queued, because some settings are taken in by a paint and not by the showing. Without that
    // last step a test would start with a window that has not yet read them.
    Tunitcalc& open(const std::string& settingsText = "") {
        settings(settingsText);
        Tunitcalc& w = create(unitcalc);
        w.show();
        services_.runPendingPaints();
        return w;
    }
    /// New settings, read by a paint, then closed and shown again.
    void reshow(Tunitcalc& w, const std::string& settingsText) {
        settings(settingsText);
        // The paint must come before the closing: it takes in the new values while the window is
        // open, and the showing that follows builds its lists from them.
        w.repaint();
        w.close();
        w.show();
        services_.runPendingPaints();
    }
};

// 10 cm is 3.937 inches, exactly 3 + 119/127. A limit of 144 admits the denominator 127, so the
// exact fraction appears without "ca."; a limit of 2 leaves 1/2. The values 1 and 145 lie just
// outside the accepted range and give the same 11/12 as no setting.
TEST_F(UnitcalcWindow, TheLargestInchDenominatorIsReadAtPaintAndUsedAtTheNextComputation) {
    const struct {
        const char* setting;
        const char* fraction;
    } cases[] = {{"", "=3\" + ca.11/12\""},         {"maxfraction=1\r\n", "=3\" + ca.11/12\""},
                 {"maxfraction=145\r\n", "=3\" + ca.11/12\""}, {"maxfraction=2\r\n", "=3\" + ca.1/2\""},
                 {"maxfraction=144\r\n", "=3\" +119/127\""}};
    Tunitcalc& w = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        settings(std::string("[unitcalc]\r\n") + c.setting);
        w.repaint();
        // From the second round on the edit already holds 10. Going through 1 makes the text
        // really change, so the length is computed again with the limit just painted in.
        w.Edit1->userSetText("1");
        w.Edit1->userSetText("10");
        EXPECT_EQ(w.lengthLabels[6]->caption(), c.fraction);
    }
}

// The range excludes 0 and includes 1000000000, so the list holds both borders' first wrong values
// besides text that is no number and an empty edit.
TEST_F(UnitcalcWindow, AnAreaVolumeOrMassOutOfRangeIsRedAndConvertsToNothing) {
    Tunitcalc& w = open();
    for (Edit* e : {w.Edit3, w.Edit5, w.Edit4}) {
        SCOPED_TRACE(e->name());
        for (const char* bad : {"abc", "", "0", "-2", "1000000001"}) {
            e->userSetText(bad);
            EXPECT_EQ(e->color(), colors::Red) << bad;
        }
        // The last wrong text is still in the edit here, so this reads the hint of the red state;
        // the 2 that follows must clear the colour again.
        EXPECT_NE(e->hint().find("gültig über 0 bis 1000000000"), std::string::npos) << e->hint();
        e->userSetText("2");
        EXPECT_EQ(e->color(), colors::Window);
    }
    // The captions may keep their units, so the check looks for digits: a result left over from
    // the earlier valid 2 would be caught.
    w.Edit3->userSetText("-2");
    for (Label* l : w.areaLabels) EXPECT_EQ(l->caption().find_first_of("0123456789"), std::string::npos) << l->caption();
}

TEST_F(UnitcalcWindow, TheWoodDensityReachesTheMediaListsAtTheNextShowing) {
    Tunitcalc& w = open();
    EXPECT_EQ(w.ComboBox1->items()[5], "Holz (680kg/m³)");
    settings("[Options]\r\nholzdichte=500\r\n");
    // The paint takes in the density but leaves the list texts alone. Until the next showing the
    // item still reads 680 while choosing it already computes with 500: 4472 fits the root of 1e10
    // / 500, where 680 would give about 3835.
    w.repaint();
    EXPECT_EQ(w.ComboBox2->items()[5], "Holz (680kg/m³)");
    w.ComboBox2->userChoose(5);
    EXPECT_EQ(w.Edit13->text(), "4472");   // the density of the click
    reshow(w, "[Options]\r\nholzdichte=500\r\n");
    EXPECT_EQ(w.ComboBox1->items()[5], "Holz (500kg/m³)");
    // These settings hold no density, so the 500 of the showing before must not linger: the item
    // is back at 680, now in English.
    reshow(w, "[Info]\r\nSprache=english\r\n");
    EXPECT_EQ(w.ComboBox1->items()[5], "wood (680kg/m³)");
    EXPECT_EQ(w.Button8->caption(), "cable calculation");
    reshow(w, "[Options]\r\nholzdichte=500.5\r\n");   // an integer key: no integer gives the default
    EXPECT_EQ(w.ComboBox1->items()[5], "Holz (680kg/m³)");
}

TEST_F(UnitcalcWindow, OnlyTheRmsTabEnablesSaveLoadAndRedraw) {
    Tunitcalc& w = open();
    EXPECT_FALSE(w.SpeedButton2->enabled());
    // Page index 9 is the RMS tab. Other tests select it before clicking these buttons, since they
    // are disabled elsewhere.
    w.TabbedNotebook1->userSelectPage(9);
    for (SpeedButton* b : {w.SpeedButton2, w.SpeedButton5, w.SpeedButton11}) EXPECT_TRUE(b->enabled());
    w.TabbedNotebook1->userSelectPage(10);
    for (SpeedButton* b : {w.SpeedButton2, w.SpeedButton5, w.SpeedButton11}) EXPECT_FALSE(b->enabled());
    // The tab stays across closing and showing.
    reshow(w, "");
    EXPECT_EQ(w.TabbedNotebook1->activePageIndex(), 10);
}

TEST_F(UnitcalcWindow, KeepsTheButtonFaceWhateverTheColourOption) {
    // The option is present both at creation and at the second showing, so neither path may apply
    // it to the window colour.
    Tunitcalc& w = open("[Options]\r\ncolor=1\r\n");
    reshow(w, "[Options]\r\ncolor=1\r\n");
    EXPECT_EQ(w.color(), colors::BtnFace);
}

TEST_F(UnitcalcWindow, ADoubleClickOnAResultCopiesItAndSaysSoInTheLanguage) {
    Tunitcalc& w = open();
    // The copied text is the caption as shown, with its equals sign, unit and decimal mark; the
    // mass is the starting 2 kg.
    w.massLabels[0]->userDblClick();
    EXPECT_EQ(services_.clipboardText(), "=2000,0 g");
    EXPECT_EQ(messages(), std::vector<std::string>{"\"=2000,0 g\" in Zwischenablage kopiert"});
    reshow(w, "[Info]\r\nSprache=english\r\n");
    w.massLabels[0]->userDblClick();
    // A single message is expected although the German one came earlier: messages() hands out what
    // has gathered since its last call. Tests that expect an empty list rely on this too.
    EXPECT_EQ(messages(), std::vector<std::string>{"copied \"=2000.0 g\" to clipboard"});
}

TEST_F(UnitcalcWindow, TheControlsThatFillOtherControls) {
    Tunitcalc& w = open();
    // Gravity back to its default, in the language's mark.
    w.Edit42->userSetText("1");
    w.Label68->userDblClick();
    EXPECT_EQ(w.Edit42->text(), "9,81");
    EXPECT_EQ(w.massLabels[4]->caption(), "=19,6 N");
    // The air items move the slider; the other list puts the item's number.
    w.ComboBox1->userChoose(1);
    EXPECT_EQ(w.ScrollBar2->position(), 10);
    EXPECT_EQ(w.Edit11->text(), "337,5");
    EXPECT_EQ(w.Label52->caption(), "T= 10°C");
    w.ComboBox2->userChoose(1);
    EXPECT_EQ(w.Edit13->text(), "338");
    w.Edit11->userSetText("340");
    w.ComboBox1->userChoose(1);   // the slider does not move: the typed speed stays
    EXPECT_EQ(w.Edit11->text(), "340");
    // Edit13 still holds 338 at this point, so the 340 shows that the speed comes from Edit11,
    // including a typed one.
    w.LabelLA0->userDblClick();
    EXPECT_EQ(w.Edit24->text(), "340");
    // The volts of the dBu group into Urms, with the German comma.
    w.dBu[3]->userClick();
    w.Edit14->userSetText("100");
    // The copied value also starts the computation of its group: 0,775 times the crest factor
    // 1,41421 gives the 1,096 in Edit18.
    w.Button7->userClick();
    EXPECT_EQ(w.Edit17->text(), "0,775");
    EXPECT_EQ(w.Edit18->text(), "1,096");
    // The sine's crest factor from a mode that computes it.
    w.Volt[3]->userClick();
    w.Button4->userClick();
    EXPECT_TRUE(w.Volt[0]->checked());
    EXPECT_EQ(w.Edit20->text(), "1,41421");
    w.Edit16->userSetText("x");
    EXPECT_EQ(w.Edit16->color(), colors::Red);
    w.Button6->userClick();   // no number: nothing is copied
    EXPECT_EQ(w.Edit15->text(), "600");
    // The opposite direction works while Edit16 holds no number, because the source, Edit15, is
    // valid.
    w.Button5->userClick();
    EXPECT_EQ(w.Edit16->text(), "600");
}

// The starting band runs from 1000 to 2000 Hz: its centre is the geometric mean, root of 1000 *
// 2000 = 1414,214, and the ratio 2 is one octave.
TEST_F(UnitcalcWindow, TheQSliderPassesEveryVariantAndReturnsNearTheStartingBand) {
    Tunitcalc& w = open();
    EXPECT_EQ(w.qEdits[1]->text(), "1414,214");
    EXPECT_EQ(w.LabelQ_oct->caption(), "Bandbreite in Oktaven = 1,000");
    // kHz on the bandwidth shows it in kHz; kHz on f2 reads 2000 as 2 MHz.
    w.qUnits[3]->userDblClick();
    EXPECT_EQ(w.qEdits[3]->text(), "1,000");
    w.qUnits[2]->userDblClick();
    EXPECT_EQ(w.qEdits[3]->text(), "1999,000");
    w.qUnits[2]->userDblClick();
    w.qUnits[2]->userDblClick();   // MHz, then Hz again
    w.qUnits[3]->userDblClick();
    w.qUnits[3]->userDblClick();
    EXPECT_EQ(w.qEdits[3]->text(), "1000,000");
    // Each variant starts from the texts the one before left, so a single question mark would
    // spoil those that follow.
    for (int v = 2; v <= 14; ++v) {
        w.ScrollBar5->userScroll(v);
        EXPECT_EQ(w.LabelQ_oct->caption().find('?'), std::string::npos) << v;
    }
    for (int v = 13; v >= 1; --v) w.ScrollBar5->userScroll(v);
    // The values pass through texts of three decimals at every step and drift a little, so the
    // band is compared within 0.1 % and not as text.
    EXPECT_NEAR(ParseNumber(w.qEdits[0]->text()), 1000, 1);
    EXPECT_NEAR(ParseNumber(w.qEdits[2]->text()), 2000, 2);
    EXPECT_EQ(w.LabelQ_Var->caption(), "Variante 1: geg: f1, f2 ; ges: fm, B, Q, d");
    // Variant 1 takes f1 and f2, so the edit of f1 is open to typing while that of fm shows a
    // result.
    EXPECT_TRUE(w.qEdits[0]->enabled());
    EXPECT_FALSE(w.qEdits[1]->enabled());
}

TEST_F(UnitcalcWindow, TheBandPassPictureIsDrawnByTheProgram) {
    Tunitcalc& w = open();
    // The drawing is compared as a text dump of the canvas with a stored file. It shows the
    // starting band, so new starting values need a new stored picture.
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.Image1->canvas()),
                                         std::filesystem::path(KORVALDE_TEST_DATA) / "calculator" / "bandpass.canvas", 1));
}

TEST_F(UnitcalcWindow, TheInterpolationMethodsEnableTheirPoints) {
    Tunitcalc& w = open();
    EXPECT_EQ(w.EditYi->text(), "6,500");
    // The starting method uses two points, inpol_q three and inpol_k four; an edit beyond the
    // method's points is disabled.
    EXPECT_FALSE(w.EditX[2]->enabled());
    w.inpol_k->userClick();
    EXPECT_TRUE(w.EditX[3]->enabled());
    EXPECT_EQ(w.EditYi->text(), "0,750");
    // With this x the method yields no value. The result goes empty and the label shows a question
    // mark, but the label's hint keeps the last value that could be computed.
    w.EditX[1]->userSetText("50");
    EXPECT_EQ(w.EditYi->text(), "");
    EXPECT_EQ(w.Label41->caption(), "?");
    EXPECT_EQ(w.Label41->hint(), "= 0,750000");
    w.inpol_q->userClick();
    // Changing from four points to three must disable the fourth again, and the mean values still
    // appear although the interpolation had just failed.
    EXPECT_FALSE(w.EditX[3]->enabled());
    EXPECT_EQ(w.meanLabels[0]->caption(), "Arithmetischer Mittelwert: 30,000");
    // A new showing computes the checked method.
    w.EditX[1]->userSetText("30");
    // inpol_q stays checked across the showing, so the expected 1,333 belongs to that method and
    // not to the starting one, which gave 6,500.
    reshow(w, "");
    EXPECT_EQ(w.EditYi->text(), "1,333");
}

// The starting values are 16 bits, a full scale of 5000 mV and an input near 1950 mV. The largest
// code is 2^16 - 1 = 65535, the gauge shows 1950 / 5000 = 39 %, and the signal-to-noise ratio
// follows 6,02 * 16 + 1,76 = 98,1 dB.
TEST_F(UnitcalcWindow, TheAdcTabShowsSixteenBitsAndSwitchesBetweenVoltageAndCode) {
    Tunitcalc& w = open();
    EXPECT_EQ(w.adcedit4->text(), "65535");
    EXPECT_EQ(w.adcedit6->text(), "25559");
    EXPECT_EQ(w.Label100->caption(), "= 0000 63D7 h");
    EXPECT_EQ(w.Label99->caption(), "= 76,3 µV / digit");
    EXPECT_EQ(w.Label101->caption(), "Rauschabstand 98,1 dB");
    EXPECT_EQ(w.Gauge1->progress(), 39);
    EXPECT_FALSE(w.adcedit6->enabled());

    // The two radio buttons swap input and result: the code is typed now and the voltage computed.
    // The largest code must give exactly the full scale.
    w.ADCRadioButton2->userClick();
    EXPECT_FALSE(w.adcedit5->enabled());
    EXPECT_TRUE(w.adcedit6->enabled());
    w.adcedit6->userSetText("65535");
    EXPECT_EQ(w.adcedit5->text(), "5000,000");
    EXPECT_EQ(w.Gauge1->progress(), 100);
    // 32 bits: the largest code is beyond the small integers and still converts.
    w.adcedit1->userSetText("32");
    EXPECT_EQ(w.adcedit4->text(), "4294967295");
    w.adcedit6->userSetText("4294967295");
    EXPECT_EQ(w.adcedit5->text(), "5000,000");
    EXPECT_EQ(w.Label100->caption(), "= FFFF FFFF h");
    // 33 bits: no largest code, so no conversion.
    for (const char* bits : {"64", "0", "abc"}) {
        w.adcedit1->userSetText(bits);
        EXPECT_EQ(w.adcedit1->color(), colors::Red) << bits << " bits: the hint says 1 to 32";
    }
    // One above the largest bit count. Everything derived from the bits must go to a question mark
    // and the gauge to 0, so no result of the 32 bits stays visible.
    w.adcedit1->userSetText("33");
    EXPECT_EQ(w.adcedit1->color(), colors::Red);
    EXPECT_EQ(w.adcedit4->text(), "?");
    EXPECT_EQ(w.Label101->caption(), "Rauschabstand ? dB");
    EXPECT_EQ(w.adcedit5->text(), "?");
    EXPECT_EQ(w.Label99->caption(), "= ? V / digit");
    EXPECT_EQ(w.Gauge1->progress(), 0);

    w.adcedit1->userSetText("8");
    w.ADCRadioButton1->userClick();
    EXPECT_TRUE(w.adcedit5->enabled());
    // 1950 / 5000 * 255 = 99,45, shown as code 99. A voltage just above the full scale is not
    // clamped to 255 but gives no code.
    w.adcedit5->userSetText("1950");
    EXPECT_EQ(w.adcedit6->text(), "99");
    w.adcedit5->userSetText("5001");
    EXPECT_EQ(w.adcedit6->text(), "?");
    EXPECT_EQ(w.Label100->caption(), "= ? h");
}

// 120 BPM, 2 Hz and 500 ms are the same tempo, and T4 is four beats, 2000 ms. The note grid has
// its headings in row 0 and begins with C0 in row 1, which puts A4, 57 semitones higher, in row
// 58.
TEST_F(UnitcalcWindow, TheMusicTabConvertsTheTempoAndListsTheNotes) {
    Tunitcalc& w = open();
    EXPECT_EQ(w.Edit26->text(), "2,000");
    EXPECT_EQ(w.Edit27->text(), "500,0");
    EXPECT_EQ(w.noteDurations[0]->caption(), "T4 = 2000,0 ms");
    EXPECT_EQ(w.StringGrid3->cell(3, 0), "f (Hz)");
    EXPECT_EQ(w.StringGrid3->cell(1, 58), "A4");
    EXPECT_EQ(w.StringGrid3->cell(3, 58), "440,00");

    w.RadioButtonBPM2->userClick();
    EXPECT_TRUE(w.Edit26->enabled());
    EXPECT_FALSE(w.Edit25->enabled());
    // 16,667 Hz would be 1000,02 BPM, just over the limit, and is refused. 16,6 Hz gives 996 BPM:
    // yellow marks a value that is unusual but still converted. The computed edit shows a question
    // mark without turning red, since its content was not typed.
    w.Edit26->userSetText("16,667");
    EXPECT_EQ(w.Edit26->color(), colors::Red);
    EXPECT_EQ(w.Edit25->text(), "?");
    EXPECT_EQ(w.Edit25->color(), colors::Window);
    w.Edit26->userSetText("16,6");
    EXPECT_EQ(w.Edit26->color(), colors::Yellow);
    EXPECT_EQ(w.Edit25->text(), "996,0");

    // The checkbox turns the order round: C0 to D#10 are 124 notes, so C0 moves to the last row,
    // 124.
    w.CheckBox5->userClick();
    EXPECT_EQ(w.StringGrid3->cell(1, 1), "D#10");
    EXPECT_EQ(w.StringGrid3->cell(1, 124), "C0");
    // Just above the allowed pitch. Without a valid pitch the grid lists the names from C0 upwards
    // again, whatever the checkbox, with question marks as frequencies.
    w.EditKammerton->userSetText("1000,1");
    EXPECT_EQ(w.EditKammerton->color(), colors::Red);
    EXPECT_EQ(w.StringGrid3->cell(1, 1), "C0");
    EXPECT_EQ(w.StringGrid3->cell(3, 1), "?");
}

TEST_F(UnitcalcWindow, TappedTempoIsTakenOverIntoTheCheckedMode) {
    Tunitcalc& w = open();
    w.RadioButtonBPM2->userClick();
    // Taps within the first tick measure no period.
    w.Button2->userClick();
    w.Button2->userClick();
    EXPECT_TRUE(w.Image3->visible());
    EXPECT_TRUE(w.Timer1->timerEnabled());
    for (int i = 0; i < 26; ++i) w.Timer1->tick();
    EXPECT_EQ(w.Label134->caption(), "??? BPM");
    EXPECT_FALSE(w.SpeedButtonTapok->enabled());
    EXPECT_FALSE(w.Timer1->timerEnabled());
    // Six beats of 500 ms, ended by a click on the picture.
    w.Button2->userClick();
    EXPECT_EQ(w.Label134->caption(), "Start");
    // One tick counts 100 ms. The click before the loop only starts the measurement; the six that
    // follow close six periods, 30 ticks in all, so 3000 / 6 = 500 ms.
    for (int beat = 0; beat < 6; ++beat) {
        for (int i = 0; i < 5; ++i) w.Timer1->tick();
        w.Button2->userClick();
    }
    w.Image3->userClick();
    EXPECT_EQ(w.Label134->caption(), "T = 500 ms, 6 Beats, = 120,0 BPM");
    EXPECT_FALSE(w.Image3->visible());
    ASSERT_TRUE(w.SpeedButtonTapok->enabled());
    // The Hz mode was checked, but the tapped tempo is written as BPM, so the mode changes to BPM
    // and the frequency is computed from it.
    w.SpeedButtonTapok->userClick();
    EXPECT_TRUE(w.RadioButtonBPM1->checked());
    EXPECT_EQ(w.Edit25->text(), "120,0");
    EXPECT_EQ(w.Edit26->text(), "2,000");
    // With the period mode checked the measured 500 ms go in directly, as a whole number and not
    // in the 500,0 of a computed period.
    w.RadioButtonBPM3->userClick();
    w.SpeedButtonTapok->userClick();
    EXPECT_EQ(w.Edit27->text(), "500");
}

// The start is 16 channels per bank and 12 banks. Bank b begins at (b - 1) * 16 + 1, so bank 12
// begins at 177; the grid has one row more than banks for its headings.
TEST_F(UnitcalcWindow, TheDmxTabListsTheBanksAndConvertsAddresses) {
    Tunitcalc& w = open();
    EXPECT_EQ(w.Label119->caption(), "maximale Bankanzahl 12");
    EXPECT_EQ(w.StringGrid2->rowCount(), 13);
    EXPECT_EQ(w.StringGrid2->cell(2, 0), "Start");
    EXPECT_EQ(w.StringGrid2->cell(2, 12), "177");
    EXPECT_EQ(w.StringGrid2->cell(4, 12), "16");
    // Bank 32, channel 16 is 31 * 16 + 16 = 512, the last address. The bank lies beyond the 12
    // listed, which is only worth a yellow mark; bank 33 would pass 512 and has no address.
    w.Edit37->userSetText("32");
    w.Edit38->userSetText("16");
    EXPECT_EQ(w.Edit39->text(), "512");
    EXPECT_EQ(w.Edit37->color(), colors::Yellow);
    w.Edit37->userSetText("33");
    EXPECT_EQ(w.Edit39->text(), "?");
    // The last, partial bank of 20 channels.
    w.ComboBox6->userChoose(2);
    EXPECT_EQ(w.StringGrid2->rowCount(), 27);
    EXPECT_EQ(w.StringGrid2->cell(4, 26), "12");
    w.Edit37->userSetText("26");
    w.Edit38->userSetText("1");
    EXPECT_EQ(w.Edit39->text(), "501");
    EXPECT_EQ(w.Edit37->color(), colors::Window);

    w.RadioButtonDMX2->userClick();
    EXPECT_TRUE(w.Edit39->enabled());
    EXPECT_FALSE(w.Edit37->enabled());
    w.ComboBox6->userChoose(0);
    // The way back: address 17 is the first channel after a bank of 16, so bank 2, channel 1,
    // which an error of one would miss. Address 200 falls in bank 13, beyond the listed 12, and is
    // yellow; 513 is no address.
    w.Edit39->userSetText("17");
    EXPECT_EQ(w.Edit37->text(), "2");
    EXPECT_EQ(w.Edit38->text(), "1");
    w.Edit39->userSetText("200");
    EXPECT_EQ(w.Edit39->color(), colors::Yellow);
    w.Edit39->userSetText("513");
    EXPECT_EQ(w.Edit37->text(), "?");
    EXPECT_EQ(w.Edit38->text(), "?");
}

TEST_F(UnitcalcWindow, TheRgbwMixShowsItsCodeAndColourAndCopiesTheCode) {
    Tunitcalc& w = open();
    EXPECT_EQ(w.Label110->caption(), "HTML: #000000");
    EXPECT_EQ(w.Panel2->color(), colors::Black);
    // White is set to 100 but not switched on yet, so the mix is still the plain red of 200.
    w.colourBars[0]->userScroll(200);
    w.colourBars[3]->userScroll(100);
    EXPECT_EQ(w.Label109->caption(), "resultierendes RGB: 200 / 0 / 0");
    // Clicking the label switches white on. It is added to the three colours and each sum stops at
    // 255: 200 + 100 becomes 255, the two zeros become 100, hence FF6464.
    w.colourLabels[3]->userClick();
    EXPECT_TRUE(w.CheckBox1->checked());
    EXPECT_EQ(w.colourLabels[3]->caption(), "W (weiß): 100");
    EXPECT_EQ(w.Label109->caption(), "resultierendes RGB: 255 / 100 / 100");
    EXPECT_EQ(w.Label110->caption(), "HTML: #FF6464");
    EXPECT_EQ(w.Panel2->color(), rgb(255, 100, 100));
    // The code is copied without its "HTML: " prefix, and unlike the results elsewhere this copy
    // brings no message.
    w.Label110->userDblClick();
    EXPECT_EQ(services_.clipboardText(), "#FF6464");
    EXPECT_TRUE(messages().empty());
}

}  // namespace

namespace {

// Path of a stored expectation file of the calculator, used by the picture and section comparisons
// below.
std::filesystem::path calculatorData(const char* name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "calculator" / name;
}

}  // namespace

namespace {

// The starting pulse has 10 V peak, 25 % duty and a period of 40 ms. The root of 0,25 gives 50 %
// or 5 V RMS, the mean is 25 % or 2,5 V, and their ratio is the form factor 2.
TEST_F(UnitcalcWindow, TheRmsTabOpensWithThePwmWaveformDrawn) {
    Tunitcalc& w = open();
    const char* const expected[] = {"Urms = 50,00 %", "Urms = 5,000 V",      "Uarv = 25,00 %",
                                    "Uarv = 2,500 V", "Formfaktor = 2,000",  "DC-Offset = 25,00 %"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.rmsResults[i]->caption(), expected[i]);
    EXPECT_EQ(w.LabelRMS_F->caption(), "f= 25,0 Hz");
    EXPECT_EQ(w.StringGrid1->cell(0, 0), "Punkt Nr.");
    // Grid column 3 holds the typed t in percent, column 4 the voltage in percent, and column 1
    // the time computed from t: 25 % of 40 ms is 10 ms.
    EXPECT_EQ(w.StringGrid1->cell(1, 2), "10,00");
    w.TabbedNotebook1->userSelectPage(9);
    w.SpeedButton11->userClick();
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.PaintBox1->canvas()), calculatorData("rms_pwm.canvas"), 1));
    // A t that falls back: "?" in its column, in the results, and no curve.
    w.StringGrid1->userSetCell(3, 3, "5");
    EXPECT_EQ(w.StringGrid1->cell(1, 3), "?");
    EXPECT_EQ(w.StringGrid1->cellColor(3, 3), colors::Red) << "the cell typed";
    EXPECT_EQ(w.StringGrid1->cellColor(1, 3), colors::Window) << "never the computed one";
    EXPECT_EQ(w.rmsResults[0]->caption(), "Urms = ?");
    EXPECT_FALSE(w.RmsValid);
    // A second showing keeps the grid and leaves the drawing empty until the next computation.
    w.StringGrid1->userSetCell(3, 3, "25");
    EXPECT_EQ(w.StringGrid1->cellColor(3, 3), colors::Window);
    reshow(w, "");
    EXPECT_EQ(w.rmsResults[0]->caption(), "Urms = 50,00 %");
    EXPECT_FALSE(w.RmsValid);
}

TEST_F(UnitcalcWindow, ThePresetsFollowTheirRadioButtonsAndEdits) {
    Tunitcalc& w = open();
    w.RadioButtonRMS[2]->userClick();   // triangle
    EXPECT_EQ(w.ScrollBar6->position(), 4);
    EXPECT_EQ(w.rmsResults[4]->caption(), "Formfaktor = 1,155");
    // The sine is a line through 101 points. The straight pieces lie slightly inside the curve, so
    // the result is 70,69 % and not the 70,71 % of a true sine.
    w.RadioButtonRMS[0]->userClick();   // sine
    EXPECT_EQ(w.ScrollBar6->position(), 101);
    EXPECT_EQ(w.LabelRMS_Nr->caption(), "101 Punkte");
    EXPECT_EQ(w.rmsResults[0]->caption(), "Urms = 70,69 %");
    w.Edit43->userSetText("99");
    EXPECT_EQ(w.StringGrid1->cell(3, 1), "0");
    EXPECT_TRUE(w.RmsValid);
    w.Edit43->userSetText("1");
    EXPECT_EQ(w.Edit43->color(), colors::Red);
    EXPECT_EQ(w.ScrollBar6->position(), 101);   // no points written
    w.RadioButtonRMS[4]->userClick();
    w.Edit35->userSetText("0");
    EXPECT_EQ(w.Edit35->color(), colors::Red);
    EXPECT_EQ(w.rmsResults[1]->caption(), "Urms = ?");
    // Half duty gives the root of 0,5 exactly, 70,71 %, and shows that the results recover once
    // the red value is replaced.
    w.Edit35->userSetText("50");
    EXPECT_EQ(w.rmsResults[0]->caption(), "Urms = 70,71 %");
    // A period of zero has no frequency, and the results fail with it although duty and points are
    // still valid.
    w.Edit34->userSetText("0");
    EXPECT_EQ(w.Edit34->color(), colors::Red);
    EXPECT_EQ(w.LabelRMS_F->caption(), "?");
    EXPECT_EQ(w.rmsResults[0]->caption(), "Urms = ?");
}

TEST_F(UnitcalcWindow, TheRmsSectionIsWrittenAfterOtherSectionsAndReadBack) {
    Tunitcalc& w = open();
    // The saved file is compared exactly with a stored one, so the clock is fixed before saving.
    services_.setNow({2026, 3, 4, 10, 0, 0});
    const std::string file = path("rms.kvlcfg");
    testfiles::writeAll(file, "[closed]\r\nkey=1\r\nvolume=20\r\n");
    w.TabbedNotebook1->userSelectPage(9);
    w.Edit33->userSetText("12");
    // The dialog answers with a name without extension, yet the existing rms.kvlcfg must be the
    // file written. Files and answers are queued before the click because the dialogs run inside
    // it.
    services_.queueFile(path("rms"));
    w.SpeedButton2->userClick();
    EXPECT_EQ(services_.fileDialogs().back().title, "RMS-Konfiguration in Korvalde-Datei speichern");
    EXPECT_TRUE(messages().empty());   // no section yet: no question
    EXPECT_TRUE(testfiles::matchesGolden(testfiles::readAll(file), calculatorData("rms_section.kvlcfg"), 0));
    // A file with the section asks first; No keeps it.
    w.Edit33->userSetText("15");
    services_.queueFile(file);
    services_.queueAnswer(MsgResult::No);
    w.SpeedButton2->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"vorhandene Daten in Datei " + file + " ersetzen?"});
    EXPECT_EQ(IniFile(file).readString("calcRMS", "voltpeak", ""), "12");

    // Another waveform is checked first, so the return to RadioButtonRMS[4] can only come from the
    // file. The 12 V saved there give 6 V at 50 %, and not the 15 that was refused.
    w.RadioButtonRMS[1]->userClick();
    services_.queueFile(file);
    w.SpeedButton5->userClick();
    EXPECT_EQ(services_.fileDialogs().back().title, "lade RMS-Konfiguration aus Datei");
    EXPECT_TRUE(w.RadioButtonRMS[4]->checked());
    EXPECT_EQ(w.Edit33->text(), "12");
    EXPECT_EQ(w.ScrollBar6->position(), 4);
    EXPECT_EQ(w.rmsResults[1]->caption(), "Urms = 6,000 V");
    // Saving the RMS section must leave the sections of others in the file as they were.
    EXPECT_EQ(IniFile(file).readString("closed", "volume", ""), "20");

    const std::string other = path("other.kvlcfg");
    testfiles::writeAll(other, "[closed]\r\nkey=1\r\n");
    services_.queueFile(other);
    w.SpeedButton5->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"In Datei " + other + " keine RMS-Konfiguration gefunden"});
}

TEST_F(UnitcalcWindow, TheRmsSectionHoldsOnlyNumbersAndAReadValueOutOfRangeTakesItsDefault) {
    Tunitcalc& w = open();
    w.TabbedNotebook1->userSelectPage(9);
    // One edit and one grid cell without a number. Their keys are left out of the file, while
    // valid neighbours such as t1 are written; the "-" as default tells a missing key from an
    // empty one.
    w.Edit34->userSetText("abc");
    w.StringGrid1->userSetCell(3, 2, "abc");
    const std::string file = path("bad.kvlcfg");
    services_.queueFile(file);
    w.SpeedButton2->userClick();
    const IniFile written(file);
    EXPECT_EQ(written.readString("calcRMS", "voltpeak", "-"), "10");
    EXPECT_EQ(written.readString("calcRMS", "periode", "-"), "-") << "no non-number is written";
    EXPECT_EQ(written.readString("calcRMS", "t2", "-"), "-");
    EXPECT_EQ(written.readString("calcRMS", "t1", "-"), "0");

    // Four faults of different kinds: an unknown waveform, a peak that overflows a double, a time
    // that is no number and a voltage above 100 %. An edit takes its default, a grid cell becomes
    // empty.
    testfiles::writeAll(file, "[calcRMS]\r\nkey=1\r\nsignalform=9\r\nPWMduty=25\r\nvoltpeak=1e400\r\n"
                              "periode=40\r\npoints=3\r\nt1=0\r\nU1=100\r\nt2=abc\r\nU2=50\r\nt3=100\r\n"
                              "U3=101\r\n");
    services_.queueFile(file);
    w.SpeedButton5->userClick();
    EXPECT_EQ(w.Edit33->text(), "10");
    EXPECT_EQ(w.StringGrid1->cell(3, 2), "");
    EXPECT_EQ(w.StringGrid1->cell(4, 3), "");
    EXPECT_EQ(w.StringGrid1->cell(4, 2), "50");
    // The empty cells are red where they were read, the others not.
    EXPECT_EQ(w.StringGrid1->cellColor(3, 2), colors::Red);
    EXPECT_EQ(w.StringGrid1->cellColor(4, 3), colors::Red);
    EXPECT_EQ(w.StringGrid1->cellColor(4, 2), colors::Window);
    // The four keys are named in one message, not one each. The empty cells then leave the
    // waveform without a result.
    const std::vector<std::string> told = messages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("signalform, voltpeak, t2, U3"), std::string::npos) << told[0];
    EXPECT_EQ(w.rmsResults[1]->caption(), "Urms = ?");
}

TEST_F(UnitcalcWindow, ComputedVoltagesAreNeverRedAndThePeakStaysAboveTheRmsValue) {
    Tunitcalc& w = open();
    w.Edit17->userSetText("abc");
    EXPECT_EQ(w.Edit17->color(), colors::Red);
    for (Edit* computed : {w.Edit18, w.Edit19}) {
        EXPECT_EQ(computed->text(), "?");
        EXPECT_EQ(computed->color(), colors::Window);
    }
    // Urms and Up given: the one typed last is red while Up is not above Urms.
    w.Volt[3]->userClick();
    w.Edit17->userSetText("10");
    w.Edit18->userSetText("5");
    EXPECT_EQ(w.Edit18->color(), colors::Red);
    EXPECT_NE(w.Edit18->hint().find("Us über Ueff"), std::string::npos) << w.Edit18->hint();
    EXPECT_EQ(w.Edit17->color(), colors::Window);
    EXPECT_EQ(w.Edit20->text(), "?");
    EXPECT_EQ(w.Edit20->color(), colors::Window);
    // Correcting the other edit must clear the mark and the extra hint on Up as well: 5 / 2 gives
    // the crest factor 2,5.
    w.Edit17->userSetText("2");
    EXPECT_EQ(w.Edit18->color(), colors::Window);
    EXPECT_EQ(w.Edit18->hint().find("Us über Ueff"), std::string::npos);
    EXPECT_EQ(w.Edit20->text(), "2,50000");
}

TEST_F(UnitcalcWindow, AGivenQuantityOutOfRangeIsRedWithItsRangeInTheUnitShown) {
    Tunitcalc& w = open();
    struct Case {
        // Slider position of the variant and index into qEdits. The field must be one the variant
        // takes as given, because a computed one is not checked.
        int variant, field;
        const char* text;
        const char* hint;
    };
    const Case cases[] = {
        {1, 0, "0", "gültig über 0 Hz bis 1 GHz"},        {1, 2, "abc", "gültig über 0 Hz bis 1 GHz"},
        {1, 2, "2000000000", "gültig über 0 Hz bis 1 GHz"}, {6, 4, "5000", "gültig über 0 bis 1000"},
        {7, 5, "-1", "gültig über 0 bis 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        w.ScrollBar5->userScroll(c.variant);
        Edit& e = *w.qEdits[std::size_t(c.field)];
        // The valid text is put back at the end of the round, so the next case starts from a
        // complete band.
        const std::string before = e.text();
        e.userSetText(c.text);
        EXPECT_EQ(e.color(), colors::Red);
        EXPECT_EQ(e.hint(), c.hint);
        EXPECT_EQ(w.LabelQ_oct->caption(), "Bandbreite in Oktaven = ?");
        // A wrong input turns the results into question marks, but red belongs to the typed field
        // alone.
        for (Edit* other : w.qEdits) {
            if (other == &e) continue;
            EXPECT_EQ(other->color(), colors::Window) << other->name();
        }
        e.userSetText(before);
        EXPECT_EQ(e.color(), colors::Window);
    }
    // The range follows the unit: 1 GHz in MHz.
    w.ScrollBar5->userScroll(1);
    // Two double clicks lead from Hz over kHz to MHz. The same 1001 would be fine in Hz, so the
    // limit is checked on the quantity and not on the number.
    w.qUnits[0]->userDblClick();
    w.qUnits[0]->userDblClick();
    EXPECT_EQ(w.qEdits[0]->hint(), "gültig über 0 MHz bis 1 GHz");
    w.qEdits[0]->userSetText("1001");
    EXPECT_EQ(w.qEdits[0]->color(), colors::Red);
}

TEST_F(UnitcalcWindow, ANewQVariantTakesTheLastBandWhereTheOldOneLeftQuestionMarks) {
    Tunitcalc& w = open();
    w.qEdits[2]->userSetText("1000");   // f2 = f1: no band
    EXPECT_EQ(w.qEdits[1]->text(), "?");
    EXPECT_EQ(w.qEdits[2]->color(), colors::Red);
    EXPECT_NE(w.qEdits[2]->hint().find("kein Band aus diesen Werten"), std::string::npos) << w.qEdits[2]->hint();
    EXPECT_EQ(w.qEdits[0]->color(), colors::Window);
    // In variant 2 fm becomes an input but still reads "?". It is filled from the last valid band,
    // and f2 follows as 1414,214 squared / 1000 = 2000,001, the rounding of fm showing in the last
    // place.
    w.ScrollBar5->userScroll(2);        // f1 and fm given
    EXPECT_EQ(w.qEdits[2]->color(), colors::Window) << "now computed";
    EXPECT_EQ(w.qEdits[1]->text(), "1414,214");
    EXPECT_EQ(w.qEdits[2]->text(), "2000,001") << "from the 3-decimal fm";
    EXPECT_EQ(w.LabelQ_oct->caption(), "Bandbreite in Oktaven = 1,000");
}

// The start is CD sound: 44100 * 16 * 2 = 1411,2 kbps, or 176,4 kB/s, which over 60 minutes makes
// 635,0 MB. Dividing by 1024 instead of 1000 gives the 172,3 kiB/s.
TEST_F(UnitcalcWindow, TheFileSizeTabComputesTheCheckedQuantity) {
    Tunitcalc& w = open();
    EXPECT_EQ(w.Label24->caption(), "LPCM: 1411 kbps = 176,4 kB/s = 0,18 MB/s");
    EXPECT_EQ(w.Edit7->text(), "635,0");
    EXPECT_EQ(w.Label32->caption(), "= 172,3 kiB/s");
    // The ranges in the units shown, as a user reads them.
    EXPECT_EQ(w.Edit8->hint(), "Laufzeit; gültig 0,01667 bis 16670000 min");
    w.Label27->userClick();   // 48 kHz
    EXPECT_EQ(w.Label27->caption(), "48 kHz");
    // The item takes the sample rate just clicked: 48000 * 32 = 1536 kbps, and 192 kB/s over an
    // hour are 691,2 MB. Before that click the same choice would be based on 44,1 kHz.
    w.ComboBox3->userChoose(0);
    EXPECT_EQ(w.Edit6->text(), "1536,0");
    EXPECT_EQ(w.Edit7->text(), "691,2");
    w.RadioButtonDR3->userClick();
    EXPECT_FALSE(w.Edit8->enabled());
    // The running time is now the result, so changing its unit rewrites the same hour, from min
    // over h to min:s. Its range is then given in plain seconds.
    w.Label31->userDblClick();   // h
    w.Label31->userDblClick();   // min:s
    EXPECT_EQ(w.Edit8->text(), "60:00");
    EXPECT_EQ(w.Edit8->hint(), "Laufzeit; gültig 1 bis 1000000000 s");
    w.Label29->userDblClick();
    EXPECT_EQ(w.Label29->caption(), "kB/s");
    EXPECT_EQ(w.Edit6->hint(), "Datenrate; gültig über 0,0125 kB/s bis 12,5 GB/s");
    EXPECT_EQ(w.Label29->hint(), "Kilobyte pro Sekunde");
    // 480 lines at 16:9 are 853,3 pixels wide, shown as 853.
    w.ComboBox5->userChoose(1);
    EXPECT_EQ(w.Label136->caption(), "dargestellte Bildbreite: 853 bei 480 Pixel Höhe");
    w.Edit29->userSetText("0");
    EXPECT_EQ(w.Edit29->color(), colors::Red);
    EXPECT_EQ(w.Label89->caption(), "?");
    EXPECT_EQ(w.Label136->caption(), "?");
}

TEST_F(UnitcalcWindow, TheRandomRangeEnablesTheDrawAndEveryDrawStaysInside) {
    Tunitcalc& w = open();
    application().activate(&w);
    EXPECT_EQ(w.Label130->caption(), "00000001");
    EXPECT_EQ(w.Label131->caption(), "00000031");
    // This choice reaches up to 2^32 - 1, so the drawn number is read as long long. Fifty draws
    // cannot prove the limits but would show a sign or width error.
    w.ComboBox7->userChoose(6);
    for (int i = 0; i < 50; ++i) {
        w.SpeedButtonRandom->userClick();
        const long long v = std::stoll(w.Label129->caption());
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 4294967295LL);
    }
    // This upper end leaves no usable range. Neither number is wrong alone, so both edits turn
    // red; with "x" the fault lies in one edit and the other loses its mark.
    w.Edit41->userSetText("0");
    EXPECT_FALSE(w.SpeedButtonRandom->enabled());
    EXPECT_EQ(w.Edit40->color(), colors::Red);
    EXPECT_EQ(w.Edit41->color(), colors::Red);
    w.Edit41->userSetText("x");
    EXPECT_EQ(w.Label131->caption(), "?");
    EXPECT_EQ(w.Edit40->color(), colors::Window);
    w.Label129->userDblClick();
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(UnitcalcWindow, TheDipSwitchesFollowTheAddressOrSetIt) {
    Tunitcalc& w = open();
    EXPECT_EQ(w.Label111->caption(), "= 001h");
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.ImageDIPon[0]->canvas()) + dumpCanvas(w.ImageDIPoff[0]->canvas()) +
                                             dumpCanvas(w.ImageDIPtop->canvas()) + dumpCanvas(w.ImageDIPnr12->canvas()),
                                         calculatorData("dip_block.canvas"), 1));
    // Reads switches 1 to 9 from left to right as a string of 1 and 0, and checks on the way that
    // exactly one of the two pictures of a switch is visible.
    const auto onSwitches = [&w] {
        std::string on;
        for (int k = 0; k < 9; ++k) {
            EXPECT_NE(w.ImageDIPon[k]->visible(), w.ImageDIPoff[k]->visible());
            on += w.ImageDIPon[k]->visible() ? '1' : '0';
        }
        return on;
    };
    w.ScrollBar11->setPosition(300);   // 256 + 32 + 8 + 4
    EXPECT_EQ(onSwitches(), "001101001");
    EXPECT_EQ(w.Label111->caption(), "= 12Ch");
    // The checkbox reverses the weights: switch 1 now counts 256 and switch 9 counts 1, so the
    // same address gives the mirrored string and the numbering picture changes.
    w.CheckBox2->userClick();
    EXPECT_TRUE(w.ImageDIPnr98->visible());
    EXPECT_EQ(onSwitches(), "100101100");
    w.Edit36->userSetText("513");
    EXPECT_EQ(w.Edit36->color(), colors::Red);
    EXPECT_EQ(w.Label111->caption(), "?");
    // The switches as the input.
    w.Edit36->userSetText("1");
    w.CheckBox4->userClick();
    EXPECT_FALSE(w.Edit36->enabled());
    // With that switch off no switch is on, and the sum 0 reads as address 512. Switch 1 then
    // gives 256, and CheckBox3 makes the address one higher than the sum, 257.
    w.ImageDIPon[8]->userClick();   // switch 9 off: with reversed weights, 1
    EXPECT_EQ(w.Edit36->text(), "512");
    w.ImageDIPoff[0]->userClick();
    EXPECT_EQ(w.Edit36->text(), "256");
    w.CheckBox3->userClick();
    EXPECT_EQ(w.Edit36->text(), "257");
    EXPECT_EQ(w.Label111->caption(), "= 101h");
    EXPECT_FALSE(w.Label112->visible());
    EXPECT_FALSE(w.Label115->visible());
}

TEST_F(UnitcalcWindow, TheColourDialogOfThePanelSetsTheThreeColoursWithoutWhite) {
    Tunitcalc& w = open();
    w.colourBars[0]->setPosition(10);
    // White has a position but is switched off. The dialog sets the three colours directly, so it
    // must stay off for the panel to show the chosen colour.
    w.colourBars[3]->setPosition(100);
    services_.queueColor(rgb(255, 100, 50));
    w.Panel2->userDblClick();
    EXPECT_FALSE(w.CheckBox1->checked());
    EXPECT_EQ(w.colourBars[1]->position(), 100);
    EXPECT_EQ(w.colourBars[2]->position(), 50);
    EXPECT_EQ(w.Label110->caption(), "HTML: #FF6432");
    // No colour stands for a cancelled dialog; the position from the first choice has to remain.
    services_.queueColor(std::nullopt);
    w.Panel2->userDblClick();
    EXPECT_EQ(w.colourBars[0]->position(), 255);
}

}  // namespace
