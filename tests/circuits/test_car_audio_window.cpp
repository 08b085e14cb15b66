// The car-audio wiring window through the fake services: the first showing
// with its defaults, the amplifier modes and their colours, the branches
// shown, the auto tip by hand and by count, the amplifier and wiring files
// (golden files, round trips, the chooser and the readers' refusals), the
// save buttons' questions and the schematic as drawn.

#include <gtest/gtest.h>

#include <filesystem>

#include "circuits/car_audio_window.h"
#include "core/number_text.h"
#include "platform/canvas_dump.h"
#include "canvas_golden.h"
#include "golden.h"
#include "window_harness.h"

namespace {

using namespace platform;

std::filesystem::path dataFile(const char* name) { return std::filesystem::path(KORVALDE_TEST_DATA) / "circuits" / name; }

// Each test opens its own window through open() and then acts as a user would. Answers to dialogs
// are queued before the click that raises them, because the dialog is answered while the click is
// being handled.
class CarWindow : public wintest::WindowHarness {
protected:
    // The language is set in the settings text and in AppSettings before the window is created, so
    // that its first texts already use it. The pending paints run here because the window finishes
    // its texts and drawing in its paint.
    Tcar& open(const std::string& language = "deutsch") {
        settings("[Info]\r\nSprache=" + language + "\r\n");
        AppSettings.Language = language;
        Tcar& w = create(car);
        w.show();
        services_.runPendingPaints();
        return w;
    }
    // Unlike open(), this leaves AppSettings.Language alone: the paint itself has to pick up the
    // new language from the settings.
    void relanguage(Tcar& w, const std::string& language) {
        settings("[Info]\r\nSprache=" + language + "\r\n");
        w.repaint();
    }
    // Joins the total current, the source drop, resistance and drop of cable 1 and the voltage at
    // amplifier 1, so that one comparison covers the whole chain of results.
    static std::string results(const Tcar& w) {
        return w.Lab8->caption() + "|" + w.Label42->caption() + "|" + w.Cables[0].resistance->caption() + "|" +
               w.Cables[0].drop->caption() + "|" + w.Amps[0].voltageLabel->caption();
    }
};

// The window must show the numbers of the plain calculation: 160 W / 0.56 = 286 W, 286 W / 13.5 V
// = 21.2 A, and a factor of 1 / 0.56 = 1.79. With amplifier 1 alone, positions 2 to 5 stay hidden.
TEST_F(CarWindow, FirstShowingComputesTheDefaultInstallation) {
    Tcar& w = open();
    EXPECT_EQ(w.Edit2->text(), "286");
    EXPECT_EQ(w.Edit3->text(), "21,2");
    EXPECT_EQ(results(w), "I = 21,2 A|dU= 44 mV|R= 32 mOhm|dU= 667 mV|U = 12,12 V (-10,2 %)");
    for (int p = 1; p < 5; ++p) EXPECT_FALSE(w.Cables[std::size_t(p)].cableBox->visible()) << p;
    EXPECT_EQ(w.ComboBox5->text(), "2,5 mm²");
    EXPECT_EQ(w.ComboBox7->text(), "20 A");
    EXPECT_EQ(w.StatusBar1->simpleText(), "");
    EXPECT_FALSE(w.warning->visible());
    EXPECT_EQ(w.Cables[0].countLabel->caption(), "Querschnitt 1x");
    EXPECT_EQ(w.CheckBox1->caption(), "Benutze Endstufe (2-Kanal)");
    EXPECT_EQ(w.Amps[0].factorLabel->caption(), "Faktor 1,79");
    EXPECT_EQ(w.GroupBox1->caption(), "1. Endstufe: ");
    // Counts the cable without its ground path, so the 667 mV are subtracted once instead of twice
    // and 12.12 V becomes 12.79 V.
    w.RadioButton13->userClick();
    EXPECT_EQ(w.Amps[0].voltageLabel->caption(), "U = 12,79 V (-5,3 %)");
}

// The paint changes more than captions: the decimal mark of numbers already shown turns from 21,2
// to 21.2, and the help file name follows too.
TEST_F(CarWindow, EnglishCaptionsFollowTheNextPaint) {
    Tcar& w = open();
    relanguage(w, "english");
    EXPECT_EQ(w.caption(), "Dimensions of Car-HiFi components and cables");
    EXPECT_EQ(w.CheckBox2->caption(), "use amplifier (1 channel)");
    EXPECT_EQ(w.CheckBox1->caption(), "use amplifier (2 channels)");
    EXPECT_EQ(w.Amps[0].factorLabel->caption(), "factor 1.79");
    EXPECT_EQ(w.GroupBox2->caption(), "2nd amp: ");
    EXPECT_EQ(w.Edit3->text(), "21.2");
    EXPECT_EQ(AppSettings.HelpFileName, "ORVOe.HLP");
    EXPECT_NE(w.EditUb->hint().find("valid"), std::string::npos);
}

TEST_F(CarWindow, SupplyVoltageColoursAndPresets) {
    Tcar& w = open();
    // Yellow still counts as a usable supply, red does not. The lower limit is exclusive: 1 V is
    // red, just as ampSupply gives no result for it.
    const std::pair<const char*, Color> cases[] = {
        {"8", colors::Yellow}, {"17", colors::Yellow}, {"0,5", colors::Red}, {"1", colors::Red}, {"13,5", colors::Window}};
    for (const auto& [text, colour] : cases) {
        w.EditUb->userSetText(text);
        EXPECT_EQ(w.EditUb->color(), colour) << text;
    }
    // The preset acts like typed input and recomputes at once: 285.7 W / 14.4 V = 19.8 A.
    w.La3->userClick();
    EXPECT_EQ(w.EditUb->text(), "14,4");
    EXPECT_EQ(w.Edit3->text(), "19,8");
}

// When an input cannot be used, what depends on it must go too. Otherwise the 21.2 A from before
// would live on in the total current and the cable drops while the edit is red.
TEST_F(CarWindow, AnInvalidInputLeavesNoCurrentBehind) {
    Tcar& w = open();
    w.Edit1->userSetText("x");
    EXPECT_EQ(w.Edit1->color(), colors::Red);
    EXPECT_EQ(w.Edit2->text(), "?");
    EXPECT_EQ(w.Edit3->text(), "?");
    // The stored current is reset to 0 and not just hidden behind a question mark, because the
    // total is built from it.
    EXPECT_DOUBLE_EQ(w.AmpCurrent[0], 0);
    EXPECT_EQ(w.Lab8->caption(), "I = ? A");
    EXPECT_EQ(w.Amps[0].voltageLabel->caption(), "U = ? V (-? %)");
    EXPECT_EQ(w.Cables[0].resistance->caption(), "R= ? mOhm");
    EXPECT_EQ(w.Cables[0].drop->caption(), "dU= ? mV");
    // A red supply leaves every amplifier's current unknown.
    w.Edit1->userSetText("80");
    w.EditUb->userSetText("100");
    EXPECT_EQ(w.EditUb->color(), colors::Red);
    EXPECT_EQ(w.Edit3->text(), "?");
    EXPECT_EQ(w.Lab8->caption(), "I = ? A");
    // A valid power typed while the supply is red must not bring a current back.
    w.Edit1->userSetText("80");
    w.EditUb->userSetText("1");
    EXPECT_DOUBLE_EQ(w.TotalCurrent, 0);
    // The supply-current mode with an empty edit.
    w.EditUb->userSetText("13,5");
    // In this mode the current is the input, so its edit opens and the power edit is locked; power
    // and input power become computed texts.
    w.RadioButton3->userClick();
    EXPECT_TRUE(w.Edit3->enabled());
    EXPECT_FALSE(w.Edit1->enabled());
    w.Edit3->userSetText("");
    EXPECT_EQ(w.Edit3->color(), colors::Red);
    EXPECT_EQ(w.Edit1->text(), "?");
    EXPECT_EQ(w.Edit2->text(), "?");
    // Question marks go into computed edits only. The edit being typed in keeps the user's text,
    // here an empty one, and shows the problem by its colour.
    EXPECT_EQ(w.Edit3->text(), "");
    w.Edit3->userSetText("abc");
    EXPECT_EQ(w.Edit1->text(), "?");
}

// Amplifier 1 is still valid here, with 21.2 A. The total is nevertheless unknown, since a sum
// without amplifier 3 would look like a complete result and lead to a cable that is too thin.
TEST_F(CarWindow, EveryAmplifierClearsItsComputedTextsBesideAnInvalidInput) {
    Tcar& w = open();
    w.CheckBox3->userClick();
    w.Edit7->userSetText("");
    EXPECT_EQ(w.Edit7->color(), colors::Red);
    EXPECT_EQ(w.Edit8->text(), "?");
    EXPECT_EQ(w.Edit9->text(), "?");
    EXPECT_EQ(w.Amps[2].voltageLabel->caption(), "U = ? V (-? %)");
    // The total current depends on every used amplifier.
    EXPECT_EQ(w.Lab8->caption(), "I = ? A");
}

TEST_F(CarWindow, ThePaintReadsTheDialogsFolderAndTheNameBoxAsksInTheLanguage) {
    Tcar& w = open();
    // The folder is added after the window has opened, so the dialog can only know it if the
    // repaint reads the settings again.
    settings("[Info]\r\nSprache=english\r\n[Options]\r\ndefaultinitdir=" + path("amps") + "\r\n");
    w.repaint();
    services_.queueFileCancel();
    w.SpeedButton9->userClick();
    EXPECT_EQ(services_.fileDialogs().back().initialDir, path("amps"));
    EXPECT_EQ(services_.fileDialogs().back().title, "load amplifier configuration file");
    w.GroupBox3->userDblClick();   // unanswered: Cancel keeps the name
    ASSERT_EQ(services_.unansweredDialogs().size(), 1u);
    EXPECT_EQ(services_.unansweredDialogs()[0], "input: 3rd amp. name (manufact/type) Please type the name of amplifier");
    EXPECT_EQ(w.GroupBox3->caption(), "3rd amp: ");
}

// Entry 3 of the class list stands for 90 %. The bar moves, and the input power follows as 160 W /
// 0.9 = 178 W.
TEST_F(CarWindow, ClassSetsTheEfficiency) {
    Tcar& w = open();
    w.ComboBox1->userChoose(3);
    EXPECT_EQ(w.ScrollBar1->position(), 90);
    EXPECT_EQ(w.Amps[0].efficiencyLabel->caption(), "Wirkungsgrad 90%");
    EXPECT_EQ(w.Edit2->text(), "178");
}

// Amplifier 1 stays in use. Once a second amplifier joins, cable 1 becomes the shared battery
// cable and amplifier 1 gets its own cable at position 2; amplifier 3 uses position 4.
TEST_F(CarWindow, AmplifierThreeAloneShowsPositionsTwoAndFour) {
    Tcar& w = open();
    w.CheckBox3->userClick();
    const bool shown[] = {true, true, false, true, false};
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(w.Cables[std::size_t(p)].cableBox->visible(), shown[p]) << p;
        EXPECT_EQ(w.Cables[std::size_t(p)].fuseBox->visible(), shown[p]) << p;
    }
    EXPECT_TRUE(w.lab4->visible());
    EXPECT_FALSE(w.lab9->visible());
    EXPECT_TRUE(w.lab10->visible());
    // 120 W x 2 at 56 %: 31,7 A through cable 4, 52,9 A through cable 1.
    EXPECT_EQ(w.Edit9->text(), "31,7");
    // The shared cable is chosen for the sum, 21.2 + 31.7 A, and cable 4 for its own 31.7 A. That
    // is above the 26 A of 2.5 mm², so the tip takes 4 mm².
    EXPECT_EQ(w.Lab8->caption(), "I = 52,9 A");
    EXPECT_EQ(w.ComboBox5->text(), "10 mm²");
    EXPECT_EQ(w.ComboBox7->text(), "50 A");
    EXPECT_EQ(w.ComboBox11->text(), "4,0 mm²");
    EXPECT_NE(w.Amps[2].voltageLabel->caption().find("U = "), std::string::npos);
    EXPECT_EQ(w.StatusBar1->simpleText(), "");
}

// While the tip is on, it sets cable, fuse and count. A choice by hand switches it off, so that
// the later change of the count does not overwrite the 8 mm².
TEST_F(CarWindow, ACableChosenByHandEndsTheAutoTip) {
    Tcar& w = open();
    w.ComboBox5->userChoose(3);   // 8 mm²
    EXPECT_FALSE(w.CheckBoxtip->checked());
    w.ScrollBar3->userScroll(3);
    EXPECT_EQ(w.ComboBox5->text(), "8 mm²");
    EXPECT_EQ(w.ComboBox7->text(), "20 A");
    EXPECT_EQ(w.Cables[0].countLabel->caption(), "Querschnitt 3x");
    // Three cables of 8 mm² behind 20 A (3 x 26 A allowed) carry the 21 A.
    EXPECT_EQ(w.StatusBar1->simpleText(), "");
    // The fuse is judged against the cable as well as the current, so a rating far above the load
    // is still reported.
    w.ComboBox7->userChoose(13);   // 200 A needs 95 mm²
    EXPECT_EQ(w.StatusBar1->simpleText(), "Sicherung 1 zu groß für Kabel 1: kleinere Sicherung 1 wählen");
    EXPECT_TRUE(w.warning->visible());
    // The mark stands on the status bar's line, just left of its text.
    const int markMiddle = w.warning->top() + w.warning->height() / 2;
    EXPECT_GT(markMiddle, w.StatusBar1->top());
    EXPECT_LT(markMiddle, w.StatusBar1->top() + w.StatusBar1->height());
    EXPECT_LT(w.warning->left(), w.StatusBar1->left());
    // Applies the tip once more on request: the hand-chosen cable and fuse are replaced and the
    // message goes away.
    w.SpeedButton14->userClick();
    EXPECT_EQ(w.ComboBox5->text(), "2,5 mm²");
    EXPECT_EQ(w.ComboBox7->text(), "20 A");
    EXPECT_EQ(w.StatusBar1->simpleText(), "");
}

TEST_F(CarWindow, NameInputKeepsTheNameOnCancel) {
    Tcar& w = open();
    services_.queueInput("Brand X/400");
    w.GroupBox2->userDblClick();
    EXPECT_EQ(w.AmpName[1], "Brand X/400");
    EXPECT_EQ(w.GroupBox2->caption(), "2. Endstufe: Brand X/400");
    // A cancelled box hands back no text, which is different from an empty one: the name stays and
    // is not cleared.
    services_.queueInput(std::nullopt);
    w.GroupBox2->userDblClick();
    EXPECT_EQ(w.AmpName[1], "Brand X/400");
}

/// Amplifiers 1 and 3 used, amplifier 3 named, German texts.
void useOneAndThree(Tcar& w) {
    // Amplifier 3 then takes 2 * 150 W / 0.56 / 13.5 V = 39.7 A. Name and power differ from the
    // defaults, so the file tests can tell a value that was read from one left at its default.
    w.AmpName[2] = "Brand X/400";
    w.CheckBox3->userClick();
    w.Edit7->userSetText("150");
}

TEST_F(CarWindow, AmplifierAndWiringFilesAsGolden) {
    Tcar& w = open();
    useOneAndThree(w);
    const std::string amp = path("amp3.amp"), cfg = path("wiring.ampcfg");
    ASSERT_TRUE(w.WriteAmpFile(amp, 3));
    // The path is given without an extension and the file is found as wiring.ampcfg: the writer
    // adds it.
    ASSERT_TRUE(w.WriteWiringConfig(path("wiring")));
    testfiles::expectGolden(amp, dataFile("car_amp3_de.amp"));
    testfiles::expectGolden(cfg, dataFile("car_wiring_de.ampcfg"));
}

TEST_F(CarWindow, AGermanWiringReadInEnglishGivesTheSameNumbers) {
    Tcar& w = open();
    useOneAndThree(w);
    // A count of 4 is not the default, so finding it in the second window proves that it came from
    // the file.
    w.ScrollBar3->userScroll(4);
    ASSERT_TRUE(w.WriteWiringConfig(path("wiring.ampcfg")));
    // The German results are kept as plain strings, because the comparison takes place after a
    // second window has been opened.
    const std::string german = results(w) + w.Amps[2].voltageLabel->caption();
    const std::string cable4 = w.ComboBox11->text();
    application().clear();
    Tcar& e = open("english");
    e.ReadWiringConfig(path("wiring.ampcfg"));
    EXPECT_TRUE(e.CheckBox3->checked());
    EXPECT_EQ(e.AmpName[2], "Brand X/400");
    EXPECT_EQ(e.Edit7->text(), "150");
    EXPECT_EQ(e.ScrollBar3->position(), 4);
    // The file was written with the German decimal comma, while the English list shows a point.
    // The reader has to match the size by its number and not by its text.
    EXPECT_EQ(e.ComboBox11->text(), CommaToPoint(cable4)) << "the list's cross-section in the window's mark";
    EXPECT_TRUE(e.Cables[3].cableBox->visible());
    EXPECT_FALSE(e.Cables[2].cableBox->visible());
    std::string english = results(e) + e.Amps[2].voltageLabel->caption();
    // Only the decimal mark may differ between the languages. With the points turned into commas,
    // both strings must be equal down to the last digit.
    for (char& c : english)
        if (c == '.') c = ',';
    EXPECT_EQ(english, german);
}

TEST_F(CarWindow, AmplifierFileRoundTripAndTheReadersRefusals) {
    Tcar& w = open();
    useOneAndThree(w);
    w.RadioButton8->userClick();
    // Saved from amplifier 3 and read into amplifier 4: an amplifier file is not tied to its
    // number, and the mode, name and computed input power move along.
    ASSERT_TRUE(w.WriteAmpFile(path("a.amp"), 3));
    w.ReadAmpFile(path("a.amp"), 4);
    EXPECT_TRUE(w.CheckBox4->checked());
    EXPECT_TRUE(w.RadioButton11->checked());
    EXPECT_EQ(w.Edit11->text(), w.Edit8->text());
    EXPECT_EQ(w.AmpName[3], "Brand X/400");
    // Drops the messages collected so far, so that the next comparison sees the refusal alone.
    messages();
    // No [amp] section: nothing loaded.
    testfiles::writeAll(path("empty.amp"), "[other]\r\nx=1\r\n");
    w.ReadAmpFile(path("empty.amp"), 2);
    EXPECT_FALSE(w.CheckBox2->checked());
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Verstärkerdaten in Datei " + path("empty.amp")});
    // A wiring file needs cfgtype=1. With 0 it is refused before any value is taken over, so Ub
    // stays 13,5 and does not become 9.
    testfiles::writeAll(path("amp.ampcfg"), "[Info]\r\ncfgtype=0\r\n[battery]\r\nUb=9\r\n");
    w.ReadWiringConfig(path("amp.ampcfg"));
    EXPECT_EQ(w.EditUb->text(), "13,5");
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Verstärker-Konfiguration in Datei " + path("amp.ampcfg")});
    // Values beyond the bars are clamped.
    testfiles::writeAll(path("wide.amp"), "[amp]\r\nchannels=9\r\nefficiency=150\r\n");
    w.ReadAmpFile(path("wide.amp"), 2);
    EXPECT_EQ(w.ScrollBar8->position(), 6);
    EXPECT_EQ(w.ScrollBar9->position(), 99);
    // The lower ends too: 0 channels become 1. The missing [battery] section is why the message
    // also lists Ub, although no wrong value was given.
    testfiles::writeAll(path("wide.ampcfg"), "[Info]\r\ncfgtype=1\r\n[amp1]\r\nchannels=0\r\nefficiency=100\r\n"
                                             "[cable1]\r\nnumber=9\r\n");
    w.ReadWiringConfig(path("wide.ampcfg"));
    EXPECT_EQ(w.ScrollBar2->position(), 1);
    EXPECT_EQ(w.ScrollBar1->position(), 99);
    EXPECT_EQ(w.ScrollBar3->position(), 5);
    // One message names what took its default or the nearest allowed value.
    EXPECT_EQ(messages(), std::vector<std::string>{"Die Datei " + path("wide.ampcfg") +
                                                   " enthielt fehlende oder ungültige Werte; diese erhielten ihre "
                                                   "Vorgaben oder den nächsten erlaubten Wert: battery: Ub, amp1: "
                                                   "channels, amp1: efficiency, cable1: number"});
    testfiles::writeAll(path("ub.ampcfg"), "[Info]\r\ncfgtype=1\r\n[battery]\r\nUb=1e400\r\n[cable1]\r\nnumber=1\r\n");
    // Without this step the edit would already hold 13,5, and a reader that just kept the old
    // value would pass. 1e400 is beyond the range of a double.
    w.EditUb->userSetText("12");
    w.ReadWiringConfig(path("ub.ampcfg"));
    EXPECT_EQ(w.EditUb->text(), "13,5") << "a supply that is no number in range takes its default";
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(CarWindow, AWiringFileWithoutACableSectionKeepsTheCableOfAUsedPosition) {
    Tcar& w = open();
    useOneAndThree(w);
    ASSERT_TRUE(w.WriteWiringConfig(path("wiring")));
    const std::string file = path("wiring.ampcfg");
    std::string text = testfiles::readAll(file);
    const std::size_t from = text.find("[cable4]");
    ASSERT_NE(from, std::string::npos);
    const std::size_t to = text.find("[", from + 1);
    // Cuts the section from its heading up to the next heading, or to the end of the file if it is
    // the last one.
    text.erase(from, to == std::string::npos ? std::string::npos : to - from);
    testfiles::writeAll(file, text);
    application().clear();
    Tcar& again = open();
    again.ReadWiringConfig(file);
    // Visibility must follow the amplifiers in use and not the sections found in the file.
    // Otherwise amplifier 3 would be on with its cable and fuse boxes hidden.
    EXPECT_TRUE(again.Cables[3].cableBox->visible()) << "the third amplifier uses position 4";
    EXPECT_EQ(again.Cables[3].cableBox->visible(), again.Cables[3].fuseBox->visible());
    const std::vector<std::string> told = messages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("cable4"), std::string::npos) << told[0];
}

// Amplifiers 1, 2 and 4 are defined, 3 is not. A refused or cancelled answer must leave the target
// untouched, including its name and check box; a valid one copies the chosen amplifier into the
// target with the usual limits, so 9 channels become 6 and 0 % becomes 1 %.
TEST_F(CarWindow, ChoosingAnAmplifierOfAWiringFile) {
    Tcar& w = open();
    const std::string file = path("three.ampcfg");
    testfiles::writeAll(file, "[amp1]\r\nampused=1\r\nname=A\r\nchannels=2\r\nchRMSpower=50\r\n"
                              "[amp2]\r\nampused=1\r\nname=B\r\nchannels=4\r\nchRMSpower=75\r\n"
                              "[amp3]\r\nampused=0\r\n[amp4]\r\nampused=1\r\nname=D\r\nchannels=9\r\nchRMSpower=100\r\n"
                              "efficiency=0\r\n");
    services_.queueInput("3");   // not defined: nothing
    w.ChooseAmplifier(file, 2);
    EXPECT_FALSE(w.CheckBox2->checked());
    services_.queueInput(std::nullopt);   // Cancel: nothing
    w.ChooseAmplifier(file, 2);
    EXPECT_FALSE(w.CheckBox2->checked());
    EXPECT_EQ(w.AmpName[1], "");
    services_.queueInput("4");
    w.ChooseAmplifier(file, 2);
    EXPECT_TRUE(w.CheckBox2->checked());
    EXPECT_EQ(w.AmpName[1], "D");
    EXPECT_EQ(w.ScrollBar8->position(), 6);
    EXPECT_EQ(w.ScrollBar9->position(), 1);
    EXPECT_EQ(w.Edit4->text(), "100");
    // One defined: no question.
    testfiles::writeAll(file, "[amp3]\r\nampused=1\r\nname=C\r\nchRMSpower=33\r\n");
    w.ChooseAmplifier(file, 4);
    EXPECT_TRUE(w.CheckBox4->checked());
    EXPECT_EQ(w.AmpName[3], "C");
    testfiles::writeAll(file, "[amp1]\r\nampused=0\r\n");
    messages();
    w.ChooseAmplifier(file, 3);
    EXPECT_EQ(messages(), std::vector<std::string>{"Kein Verstärker definiert"});
    // No answer is left over, so each queued one was really taken by a question.
    EXPECT_EQ(services_.pendingAnswers(), 0);
}

TEST_F(CarWindow, ChooserPromptListsTheDefinedAmplifiers) {
    Tcar& w = open();
    const std::string file = path("two.ampcfg");
    testfiles::writeAll(file, "[amp1]\r\nampused=1\r\nname=A\r\nchannels=2\r\nchRMSpower=50\r\n"
                              "[amp2]\r\nampused=1\r\nname=B\r\nchannels=4\r\nchRMSpower=75\r\n");
    w.ChooseAmplifier(file, 1);   // unanswered: cancelled
    ASSERT_EQ(services_.unansweredDialogs().size(), 1u);
    // The number before each name is the amplifier's number in the file, and it is what the user
    // has to type.
    EXPECT_EQ(services_.unansweredDialogs()[0], "input: Welchen Verstärker benutzen? 1: A (2x 50 W)\n\r2: B (4x 75 W)\n\r");
    EXPECT_EQ(w.AmpName[0], "");
    services_.queueInput("2");
    w.ChooseAmplifier(file, 1);
    EXPECT_EQ(w.AmpName[0], "B");
}

// Covers the order of a save: a suggested name, the question before an existing file is replaced,
// the write, then the report.
TEST_F(CarWindow, SaveButtonsOfferNamesAskBeforeReplacingAndReport) {
    Tcar& w = open("english");
    w.AmpName[1] = "Brand X/400";
    services_.queueFileCancel();
    w.SpeedButton4->userClick();
    // A name can hold characters that a file name cannot: the space is dropped and the slash
    // becomes a hyphen.
    EXPECT_EQ(services_.fileDialogs().back().fileName, "BrandX-400.amp");
    w.AmpName[1].clear();
    services_.queueFileCancel();
    w.SpeedButton4->userClick();
    EXPECT_EQ(services_.fileDialogs().back().fileName, "amp2.amp");
    EXPECT_EQ(services_.fileDialogs().back().title, "save 2nd amplifier definition");
    // An existing file and No: unchanged.
    testfiles::writeAll(path("old.amp"), "old");
    services_.queueFile(path("old.amp"));
    services_.queueAnswer(MsgResult::No);
    w.SpeedButton4->userClick();
    EXPECT_EQ(testfiles::readAll(path("old.amp")), "old");
    EXPECT_EQ(messages(), (std::vector<std::string>{"überschreibe / overwrite " + path("old.amp") + " ?",
                                                    "Datei nicht überschrieben / file not replaced"}));
    // One amplifier written says so as the whole wiring does.
    services_.queueFile(path("one"));
    w.SpeedButton4->userClick();
    EXPECT_TRUE(std::filesystem::exists(path("one.amp")));
    EXPECT_EQ(messages(), std::vector<std::string>{"file export successful"});
    // The configuration: the success box only after a write.
    services_.queueFile(path("all"));
    w.SpeedButton10->userClick();
    EXPECT_TRUE(std::filesystem::exists(path("all.ampcfg")));
    EXPECT_EQ(messages(), std::vector<std::string>{"file export successful"});
    // A folder under the chosen name makes the write fail even after Yes. Two messages are
    // expected, the question and then the failure, and not the success box.
    std::filesystem::create_directories(path("folder.ampcfg"));
    services_.queueFile(path("folder.ampcfg"));
    services_.queueAnswer(MsgResult::Yes);
    w.SpeedButton10->userClick();
    const std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown.back(), "file export successful");
}

// The suggested name and the dialog title follow the language for an unnamed amplifier, where
// English offers amp2.amp.
TEST_F(CarWindow, GermanNamesOfUnnamedAmplifiers) {
    Tcar& w = open();
    services_.queueFileCancel();
    w.SpeedButton4->userClick();
    EXPECT_EQ(services_.fileDialogs().back().fileName, "Verstärker2.amp");
    EXPECT_EQ(services_.fileDialogs().back().title, "2. Verstärker-Definition speichern");
}

TEST_F(CarWindow, SchematicAsDrawn) {
    Tcar& w = open();
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.canvas()), dataFile("car_schematic_one.canvas"), 1));
    w.CheckBox3->userClick();
    // The click only requests a new drawing. Without running the paints, the dump would still show
    // the schematic with one amplifier.
    services_.runPendingPaints();
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.canvas()), dataFile("car_schematic_one_three.canvas"), 1));
}

}  // namespace
