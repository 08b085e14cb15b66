// The valve window through the fake services: the equation and the stage
// as shown, the result buttons, the presets in either language, and the
// section vacuumtube written in its order and read back.

#include <gtest/gtest.h>

#include <filesystem>

#include "components/valve_window.h"
#include "golden.h"
#include "platform/ini_file.h"
#include "window_harness.h"

namespace {

using namespace platform;

std::filesystem::path dataFile(const char* name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "components" / name;
}

// Drives the window through user events; a file dialog takes its answer from services_, so a test
// queues the file before it clicks the button.
class TubesWindow : public wintest::WindowHarness {
protected:
    Troehren& open() {
        Troehren& w = create(roehren);
        w.show();
        return w;
    }
};

TEST_F(TubesWindow, ShowsTheDefaultEquationAndStage) {
    Troehren& w = open();
    // The unrounded value is 100 / (1.6 · 70) = 0.893; the edits show rounded text, so these
    // expectations also fix the number of decimals.
    EXPECT_EQ(w.Edit3->text(), "0,89");
    EXPECT_EQ(w.Edit4->text(), "112,00");
    EXPECT_EQ(w.Label4->caption(), "x = 41,0 dB");
    EXPECT_EQ(w.Edit12->text(), "140");
    EXPECT_EQ(w.Label17->caption(), "Verlustleistung P(Ra) = 550,0 mW");
    EXPECT_EQ(w.Edit13->text(), "-9,00");
    // 1e6 / (2π · 500 · 100) is 3.18 Hz, shown without decimals.
    EXPECT_EQ(w.Edit14->text(), "3");
    EXPECT_FALSE(w.Edit3->enabled());
    EXPECT_FALSE(w.CheckBox1->enabled());
    // Greyed controls say why.
    EXPECT_EQ(w.CheckBox1->hint(), "µ statt D vorgeben; gesperrt, solange D berechnet wird");
    EXPECT_FALSE(w.RadioButton5->enabled());
    EXPECT_EQ(w.RadioButton6->hint(), "nicht berechnet: nur die Kathoden-Basis-Schaltung");
}

TEST_F(TubesWindow, TheResultButtonsChooseWhatIsComputedAndWhatIsTyped) {
    Troehren& w = open();
    // S becomes the result, so its edit is greyed together with the preset list, whose choice
    // would write into S. µ stays greyed because D is still the given one.
    w.RadioButton1->userClick();
    EXPECT_FALSE(w.Edit1->enabled());
    EXPECT_FALSE(w.ComboBox1->enabled());
    EXPECT_TRUE(w.Edit3->enabled());
    EXPECT_FALSE(w.Edit4->enabled());
    // With Ri at 70 kOhm, D = 1 % gives µ = 100 / 1 = 100 and S = 100 / 70 = 1.43.
    w.Edit3->userSetText("1");
    EXPECT_EQ(w.Edit1->text(), "1,43");
    EXPECT_EQ(w.Edit4->text(), "100,00");
    w.CheckBox1->userClick();   // µ is the input now
    EXPECT_TRUE(w.Edit4->enabled());
    // D follows as 100 / 0.5 = 200 %, and 20 · log10(0.5) is -6.02 dB, so a µ below 1 is accepted
    // and not treated as an error.
    w.Edit4->userSetText("0,5");
    EXPECT_EQ(w.Edit3->text(), "200,00");
    EXPECT_EQ(w.Label4->caption(), "x = -6,0 dB");
    w.RadioButton2->userClick();
    w.Edit1->userSetText("1,6");
    // 0.5 / 1.6 is 0.3125, halfway between two texts of three decimals; the expected one is the
    // lower.
    EXPECT_EQ(w.Edit2->text(), "0,312") << "Ri with 3 decimals";
    // Zero has no reciprocal, so D is lost, and with it Ri and the gain. Only the typed edit turns
    // red; the results that depend on it show a question mark.
    w.Edit4->userSetText("0");
    EXPECT_EQ(w.Edit4->color(), colors::Red);
    EXPECT_EQ(w.Edit2->text(), "?");
    EXPECT_EQ(w.Edit3->text(), "?");
    EXPECT_EQ(w.Label4->caption(), "x = ? dB");
}

TEST_F(TubesWindow, AStageWithoutAWorkingPointShowsQuestionMarks) {
    Troehren& w = open();
    w.Edit5->userSetText("10");
    EXPECT_EQ(w.Edit5->color(), colors::Red);
    EXPECT_EQ(w.Edit12->text(), "?");
    EXPECT_EQ(w.Label17->caption(), "Verlustleistung P(Ra) = ? mW");
    // Restores a usable supply first, so that the next refusal can come only from the current.
    w.Edit5->userSetText("250");
    w.Edit6->userSetText("20");   // 20 mA through 22 kOhm would take 440 V
    EXPECT_EQ(w.Edit12->text(), "?");
    // Ia at most U0/Ra: the current typed last is red, says why and drives nothing.
    EXPECT_EQ(w.Edit6->color(), colors::Red);
    EXPECT_NE(w.Edit6->hint().find("Ia höchstens U0/Ra"), std::string::npos) << w.Edit6->hint();
    // The grid voltage needs only Ia and the cathode resistor, but a red Ia counts as missing, so
    // this result goes too.
    EXPECT_EQ(w.Edit13->text(), "?");
    EXPECT_EQ(w.Label17->caption(), "Verlustleistung P(Ra) = ? mW");
    // The pair is judged again when either edit changes: 250 - 20 · 10 = 50 V is left at the
    // anode, and 20 mA through 1.8 kOhm gives -36 V at the grid.
    w.Edit7->userSetText("10");   // now Ra was typed last: 200 V across it
    EXPECT_EQ(w.Edit6->color(), colors::Window);
    EXPECT_EQ(w.Edit12->text(), "50");
    EXPECT_EQ(w.Edit13->text(), "-36,00");
    // The current keeps its 20 mA and is usable again, because the blame moves to the edit typed
    // last.
    w.Edit7->userSetText("13");   // 260 V: Ra is red now
    EXPECT_EQ(w.Edit7->color(), colors::Red);
    EXPECT_EQ(w.Edit6->color(), colors::Window);
    EXPECT_EQ(w.Edit13->text(), "-36,00") << "Ug does not depend on Ra";
    // 1e6 / (2π · 500 · 100000) is about 0.003 Hz, so the display stops at the floor of 1 Hz.
    w.Edit11->userSetText("100000");
    w.EditC2->userSetText("100000");
    EXPECT_EQ(w.Edit14->text(), "1");
}

TEST_F(TubesWindow, PresetsWriteTheirTransconductanceInTheLanguagesMark) {
    for (const bool english : {false, true}) {
        settings(english ? "[Info]\r\nSprache=english\r\n" : "[Info]\r\nSprache=deutsch\r\n");
        // The language is set in the settings text and in AppSettings before the window opens, so
        // both sources agree when it picks its decimal mark.
        AppSettings.Language = english ? "english" : "deutsch";
        Troehren& w = open();
        w.ComboBox1->userChoose(6);
        EXPECT_EQ(w.Edit1->text(), english ? "11.0" : "11,0");
        // A name typed by hand matches no preset here and falls back to the default
        // transconductance, replacing the 11 of the choice before.
        w.ComboBox1->userSetText("6L6");
        EXPECT_EQ(w.Edit1->text(), english ? "1.6" : "1,6");
        // Clears the application before the next pass creates the window again in the other
        // language.
        application().clear();
    }
}

TEST_F(TubesWindow, TheSectionIsWrittenInItsOrderAndReadBackByItsResult) {
    Troehren& w = open();
    // Sets up the case that is easiest to read back wrongly: S is the result and µ, not D, is the
    // given value.
    w.RadioButton1->userClick();
    w.CheckBox1->userClick();
    w.Edit4->userSetText("50");
    w.Edit8->userSetText("1500");
    const std::string file = path("tube.kvlcfg");
    services_.queueFile(file, 1);
    w.SpeedButton4->userClick();
    testfiles::expectGolden(file, dataFile("vacuumtube.kvlcfg"));

    // Changes the result choice, Ri and the cathode resistor after saving, so that a load which
    // skipped one of them would fail below.
    w.RadioButton3->userClick();
    w.Edit2->userSetText("90");
    w.Edit8->userSetText("1");
    services_.queueFile(file, 1);
    w.SpeedButton5->userClick();
    EXPECT_TRUE(w.RadioButton1->checked());
    // Unchecked means that µ is given; the click before saving cleared the box.
    EXPECT_FALSE(w.CheckBox1->checked());
    EXPECT_EQ(w.Edit4->text(), "50");
    EXPECT_EQ(w.Edit3->text(), "2,00") << "D is computed from µ";
    EXPECT_EQ(w.Edit2->text(), "70");
    EXPECT_EQ(w.Edit8->text(), "1500");
    // S is not taken from a stored text alone but fits the inputs read back: 50 / 70 = 0.71.
    EXPECT_EQ(w.Edit1->text(), "0,71");
}

TEST_F(TubesWindow, AnEnglishFileReadInGermanShowsItsNumbersWithAComma) {
    Troehren& w = open();
    const std::string file = path("english.kvlcfg");
    // calcSRD=1 makes S the result and calcVerst=1 makes D the given one, so Ri and D are inputs
    // here and show the numbers of the file instead of computed ones.
    const std::string english = "[vacuumtube]\r\nkey=1\r\ncalcSRD=1\r\ncalcVerst=1\r\nInnenwid=2.5\r\n"
                                "Durchgriff=1.6\r\nU0V=250.5\r\n";
    testfiles::writeAll(file, english);
    services_.queueFile(file, 1);
    w.SpeedButton5->userClick();
    EXPECT_EQ(w.Edit2->text(), "2,5");
    EXPECT_EQ(w.Edit3->text(), "1,6");
    // Reading must not write the converted numbers back into the file.
    EXPECT_EQ(testfiles::readAll(file), english);
}

TEST_F(TubesWindow, AFileWithoutTheSectionChangesNothing) {
    Troehren& w = open();
    const std::string file = path("other.kvlcfg");
    testfiles::writeAll(file, "[Info]\r\nversion=x\r\n[NTCR]\r\nkey=1\r\n");
    // 90 differs from the 70 at the start, so a load that silently reset the window would be
    // noticed.
    w.Edit2->userSetText("90");
    services_.queueFile(file, 1);
    w.SpeedButton5->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Daten für dieses Modul gefunden"});
    EXPECT_EQ(w.Edit2->text(), "90");
}

TEST_F(TubesWindow, MissingKeysReadEmptyAndShowRed) {
    Troehren& w = open();
    const std::string file = path("bare.kvlcfg");
    // calcSRD=3 makes D the result. S has no key, so D cannot be computed, and without a supply
    // voltage there is no anode voltage either.
    testfiles::writeAll(file, "[vacuumtube]\r\nkey=1\r\ncalcSRD=3\r\n");
    services_.queueFile(file, 1);
    w.SpeedButton5->userClick();
    EXPECT_EQ(w.Edit1->text(), "");
    EXPECT_EQ(w.Edit1->color(), colors::Red);
    EXPECT_EQ(w.Edit5->color(), colors::Red);
    EXPECT_EQ(w.Edit3->text(), "?");
    EXPECT_EQ(w.Edit12->text(), "?");
}

}  // namespace
