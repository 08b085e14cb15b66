// The attenuator window through the fake services: the pad and its
// placeholders, the practical pad, the E24 buttons and up-downs, the
// attenuation for a wanted impedance, the estimate's take-over; the
// section `padcalc`, the user spectra and the spectrum file against golden
// files; the exports into `PadExport` and the steps of the filter chain.

#include <gtest/gtest.h>

#include <cmath>

#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "crossover/lowpass_window.h"
#include "core/shared_records.h"
#include "frame/hand_overs.h"
#include "networks/attenuator_window.h"
#include "platform/canvas_dump.h"
#include "platform/ini_file.h"
#include "canvas_golden.h"
#include "golden.h"
#include "window_harness.h"

namespace {

using namespace platform;

// Operates the pad window by typing, clicking and scrolling and compares captions, shared records
// and files with worked numbers and golden files, which the function here locates. The fixture
// connects receivers to the hand-overs of the filter chain, so tests see what the window sends
// out. Showing and painting the window computes the pad from impedance, attenuation and power;
// buttons copy that pad into the practical one in Edit4 and Edit5. The practical pad goes to
// CrossoverExchange by export, while chain steps accumulate in FilterChain.
std::filesystem::path dataFile(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "networks" / name;
}

// Plays the receiving side of two hand-overs: list_ and maxLabel_ mirror the listed filter chain,
// filterOff_count_ counts the requests to drop the total crossover. The registrations are members
// so that the receivers stay connected for the whole test.
class PadWindow : public wintest::WindowHarness {
protected:
    void SetUp() override {
        wintest::WindowHarness::SetUp();
        chain_ = frame::filterChainListed.provide([this](const frame::FilterChainListing& step) {
            // The first step of a new chain replaces the old list. Each step then adds two
            // entries, its heading and its level.
            if (step.newChain) list_.clear();
            list_.push_back(step.heading);
            list_.push_back(step.level);
            maxLabel_ = step.maxLabel;
        });
        filterOff_ = frame::overallFilterOff.provide([this] { ++filterOff_count_; });
    }
    // The pad is computed when the window is shown and painted; a window that was merely created
    // has none yet. The settings have to be written first because the window takes its language
    // and user spectra from them.
    TDampfform& open(const std::string& settingsText = "") {
        settings(settingsText);
        TDampfform& w = create(Dampfform);
        w.show();
        services_.runPendingPaints();
        return w;
    }
    static const char* english() { return "[Info]\r\nSprache=english\r\n"; }

    frame::HandOver<void(const frame::FilterChainListing&)>::Registration chain_;
    frame::HandOver<void()>::Registration filterOff_;
    std::vector<std::string> list_;
    std::string maxLabel_;
    int filterOff_count_ = 0;
};

TEST_F(PadWindow, TheDefaultPadInGermanWithDecimalCommas) {
    TDampfform& w = open();
    EXPECT_EQ(w.caption(), "Dämpfungsglied");
    EXPECT_EQ(w.Label3->caption(), "Dämpfung (3,0 dB) :");
    EXPECT_EQ(w.Label4->caption(), "R1 = 2,34 Ohm, 2,92 W");
    EXPECT_EQ(w.Label5->caption(), "R2 = 19,39 Ohm, 2,07 W");
    EXPECT_EQ(w.Label6->caption(), "R3 = 3,30 Ohm, 2,07 W (2,92W)");
    // Without a shunt the source sees speaker and R3 in series, 8 + 3.30 ohm.
    EXPECT_EQ(w.Label30->caption(), "neue Impedanz Z = 11,30 Ohm");
    // 8.94 V across 8 ohm drive 1.12 A, and 1.12^2 * 2.34 ohm is the 2.92 W of R1. In the version
    // below the same voltage meets 11.30 ohm, hence 0.79 A.
    EXPECT_EQ(w.Label10->caption(), "Version mit 2 Widerständen : Ueff = 8,94 V, Ieff = 1,12 A");
    EXPECT_EQ(w.Label8->caption(), "Version mit 1 Widerstand : Ueff = 8,94 V, Ieff = 0,79 A, P = 7,08 W");
    // The share of the drawn power that reaches the speaker: k^2 = 0.501 with two resistors and k
    // = 0.708 with one.
    EXPECT_EQ(w.Gauge1->progress(), 50);
    EXPECT_EQ(w.Gauge3->progress(), 71);
    EXPECT_EQ(w.Label33->caption(), "L= 3,0 dB / Z= 8,00 Ohm");
    EXPECT_EQ(w.Label34->caption(), "P(R1)= 2,92 W");
    EXPECT_EQ(w.Label35->caption(), "P(R2)= 2,07 W");
    EXPECT_EQ(w.Label29->caption(), "abgegebene Leistung = 11,65 W, entspr. 14,56 %");
    EXPECT_EQ(w.Edit6->text(), "8");
    w.Edit1->userSetText("6");
    EXPECT_EQ(w.Edit6->text(), "6") << "Zn follows Z while unticked";

    // The driver's values: Re 6 ohm is an 8 ohm driver of 100 W.
    EXPECT_EQ(w.Button6->hint(), "TSP: 8 Ohm");
    EXPECT_EQ(w.Button5->hint(), "TSP: 100 W");
    w.Button6->userClick();
    w.Button5->userClick();
    EXPECT_EQ(w.Edit1->text(), "8");
    EXPECT_EQ(w.Edit3->text(), "100");
    EXPECT_EQ(w.Label29->caption(), "abgegebene Leistung = 14,56 W, entspr. 14,56 %");
}

// Ticking CheckBox3 frees Zn from Z. At 3 dB the highest possible input impedance is 8 / 0.708 =
// 11.30 ohm, reached without a shunt, so 6 can be built and 12 cannot.
TEST_F(PadWindow, AnImpossibleNewImpedanceShowsQuestionMarksWithTheLabelsAndUnits) {
    TDampfform& w = open();
    w.CheckBox3->userClick();
    EXPECT_TRUE(w.Edit6->enabled());
    w.Edit6->userSetText("6");
    // Speaker and R2 in parallel have to make 6 * 0.708 = 4.25 ohm, which leaves 1.75 ohm for R1.
    EXPECT_EQ(w.Label4->caption(), "R1 = 1,75 Ohm, 3,89 W");
    EXPECT_EQ(w.Label10->caption(), "Version mit 2 Widerständen : Ueff = 8,94 V, Ieff = 1,49 A");
    w.Edit6->userSetText("12");
    EXPECT_EQ(w.Edit6->color(), colors::Red);
    EXPECT_EQ(w.Label4->caption() + "|" + w.Label5->caption() + "|" + w.Label6->caption(),
              "R1 = ? Ohm, ? W|R2 = ? Ohm, ? W|R3 = ? Ohm, ? W (?W)");
    EXPECT_EQ(w.Label8->caption(), "Version mit 1 Widerstand : Ueff = ? V, Ieff = ? A, P = ? W");
    EXPECT_EQ(w.Gauge1->progress(), 0);
    EXPECT_EQ(w.Label10->caption(), "Version mit 2 Widerständen : Ueff = ? V, Ieff = ? A");
    EXPECT_EQ(w.Label30->caption(), "neue Impedanz Z = ? Ohm");
    EXPECT_EQ(w.Gauge3->progress(), 0);
    EXPECT_EQ(w.Label3->caption(), "Dämpfung (3,0 dB) :") << "the attenuation is the scroll bar's";
    // The practical resistors are still valid, but their attenuation and input impedance cannot be
    // given without Z.
    w.Edit1->userSetText("x");
    EXPECT_EQ(w.Edit1->color(), colors::Red);
    EXPECT_EQ(w.Label33->caption(), "L= ? dB / Z= ? Ohm");
}

// With a single series resistor the impedance fixes the attenuation: 20 * log10(12 / 8) = 3.52 dB.
// The scroll bar counts tenths of a dB, hence 35.
TEST_F(PadWindow, AClickOnTheNewImpedanceAsksForItsAttenuation) {
    TDampfform& w = open(english());
    w.CheckBox3->userClick();
    w.Edit6->userSetText("12");
    services_.queueAnswer(MsgResult::Yes);
    w.Label30->userClick();
    EXPECT_EQ(w.ScrollBar1->position(), 35);
    EXPECT_FALSE(w.CheckBox3->checked());
    EXPECT_EQ(w.Label3->caption(), "attenuation (3.5 dB) :");

    // Taking the attenuation over has cleared the box, so it needs a new tick before Zn can be
    // typed again.
    w.CheckBox3->userClick();
    // 20 * log10(8.01 / 8) is about 0.01 dB and rounds to 0.0. Despite the Yes the window refuses
    // it and the scroll bar keeps its 35.
    w.Edit6->userSetText("8.01");
    services_.queueAnswer(MsgResult::Yes);
    w.Label6->userClick();
    EXPECT_EQ(messages(), (std::vector<std::string>{"calculate attenuation with R3 at new Z= 12.0 Ohm",
                                                    "calculate attenuation with R3 at new Z= 8.0 Ohm",
                                                    "value of 0.0 dB is too great"}));
    EXPECT_EQ(w.ScrollBar1->position(), 35);
    w.Edit6->userSetText("6");
    w.Label6->userClick();   // Zn below Z: no question
    EXPECT_EQ(services_.pendingAnswers(), 0);
}

TEST_F(PadWindow, E24ButtonsAndUpDownsFillThePracticalPad) {
    TDampfform& w = open();
    // Steps go to the neighbours in the E24 series: from 2.34 up to 2.4, and from there down to
    // 2.2.
    w.UpDown1->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit4->text(), "2,40");
    w.UpDown1->userStep(UpDownButton::Down);
    EXPECT_EQ(w.Edit4->text(), "2,20");
    bool allow = true;
    w.UpDown1ChangingEx(*w.UpDown1, allow, 0, UpDownDirection::None);
    EXPECT_EQ(w.Edit4->text(), "1,00") << "a change without direction";
    w.Edit4->userSetText("2,40");
    // 120 ohm is the upper end for UpDown2, so a step up leaves it unchanged.
    w.Edit5->userSetText("120");
    w.UpDown2->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit5->text(), "120");
    w.Edit5->userSetText("0");
    w.UpDown2->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit5->text(), "0") << "UpDown2 writes nothing for no value";
    EXPECT_EQ(w.Edit5->color(), colors::Red);

    // Takes the computed 2.34 and 19.39 ohm to the E24 values 2.4 and 20; Button8 copies them as
    // computed.
    w.Button7->userClick();
    EXPECT_EQ(w.Edit4->text(), "2,40");
    EXPECT_EQ(w.Edit5->text(), "20,00");
    w.Button8->userClick();
    EXPECT_EQ(w.Edit4->text(), "2,34");
    EXPECT_EQ(w.Edit5->text(), "19,39");
    // Without R2 the practical pad is the single series resistor. Button7 therefore takes R3,
    // whose 3.30 ohm is an E24 value, and the impedance becomes 11.30 ohm.
    w.CheckBox2->userClick();
    EXPECT_FALSE(w.Label32->enabled());
    EXPECT_FALSE(w.Edit5->enabled()) << "no R2 to type";
    EXPECT_FALSE(w.UpDown2->enabled());
    w.Button7->userClick();
    EXPECT_EQ(w.Edit4->text(), "3,30");
    EXPECT_EQ(w.Label33->caption(), "L= 3,0 dB / Z= 11,30 Ohm");
    EXPECT_EQ(w.Label34->caption(), "P(R1)= 2,07 W");
    EXPECT_EQ(w.Label35->caption(), "P(R2)= 0,00 W");
}

// Both buttons copy from the computed pad. Before the first paint there is nothing to copy, and
// the initial texts have to survive the clicks.
TEST_F(PadWindow, TheE24ButtonBeforeAnyPadLeavesTheEditsAlone) {
    TDampfform& w = create(Dampfform);   // never shown: no pad computed yet
    w.Button7->userClick();
    w.Button8->userClick();
    EXPECT_EQ(w.Edit4->text(), "2,34");
    EXPECT_EQ(w.Edit5->text(), "19,39");
}

TEST_F(PadWindow, TheEstimateGoesIntoThePowerAndTheBarsShowBothLevels) {
    TDampfform& w = open();
    EXPECT_EQ(w.spec[0]->progress(), 0) << "band 1 lies 72 dB down behind the high-pass";
    EXPECT_EQ(w.spec[15]->progress(), 34);
    EXPECT_EQ(w.spec[0]->hint(), "32Hz: 0dB -> -72dB");
    // Switches the bars between the filtered and the unfiltered level. The hint names both in
    // either state.
    w.CheckBox1->userClick();
    EXPECT_EQ(w.spec[0]->progress(), 40);
    EXPECT_EQ(w.spec[0]->hint(), "32Hz: 0dB -> -72dB");
    w.ComboBox1->userChoose(0);
    w.RadioHP2->userClick();
    // A click on the estimate copies it into Edit2, the power the pad is designed for: the load on
    // R1 changes, its resistance does not.
    w.Label29->userClick();
    EXPECT_EQ(w.Edit2->text(), "28,53") << "white noise through the 1st-order high-pass";
    EXPECT_EQ(w.Label4->caption(), "R1 = 2,34 Ohm, 8,33 W") << "the pad follows its power";
    w.ScrollBar3->userScroll(0);
    EXPECT_EQ(w.fgu->caption(), "Grenzfrequenz 90kHz");
    // Without a usable total power the watts are unknown, but the percentage comes from spectrum
    // and filters alone.
    w.Edit3->userSetText("0");
    EXPECT_EQ(w.Label29->caption(), "abgegebene Leistung = ? W, entspr. 0,33 %") << "the share does not depend on it";
    w.Edit3->userSetText("80");
    // With nothing selected, Button4 has to rely on the remembered spectrum and not on the list.
    w.ComboBox1->setItemIndex(-1);
    w.Button4->userClick();
    EXPECT_EQ(w.ComboBox1->itemIndex(), 0) << "the spectrum last used";

    // Every showing starts again from the music-like spectrum and the rainbow.
    w.ComboBox2->userChoose(1);
    // The same form is shown again, not a new one, so the start values have to be set on showing
    // and not just on creation.
    w.hide();
    w.show();
    services_.runPendingPaints();
    EXPECT_EQ(w.ComboBox1->itemIndex(), 3);
    EXPECT_EQ(w.ComboBox2->itemIndex(), 0);
    EXPECT_EQ(w.spec[0]->foreColor(), rgb(254, 70, 70));
}

// Parts outside 0 to 255 take the nearer bound: 300 becomes 255 and -5 becomes 0. The other choice
// blends the setup colours, which leaves the third band 128 of red.
TEST_F(PadWindow, SetupColoursAreClampedAndInterpolated) {
    TDampfform& w = open("[CompareColor]\r\nRed1=300\r\nGreen1=-5\r\nBlue1=0\r\n");
    w.ComboBox2->userChoose(4);
    EXPECT_EQ(w.spec[7]->foreColor(), rgb(255, 0, 0));
    w.ComboBox2->userChoose(3);
    EXPECT_EQ(w.spec[2]->foreColor(), rgb(128, 0, 128));
}

// ---- files ---------------------------------------------------------------------------------------

TEST_F(PadWindow, TheConfigurationSectionInGermanWithABuiltInSpectrum) {
    TDampfform& w = open();
    // Moves an edit, a filter choice and a scroll bar away from their initial state, so the golden
    // file does not hold initial values alone.
    w.Edit4->userSetText("3,3");
    w.RadioTP5->userClick();
    w.ScrollBar2->userScroll(5);
    const std::string file = path("pad.kvlcfg");
    services_.queueFile(file, 1);
    w.SpeedButton4->userClick();
    testfiles::expectGolden(file, dataFile("pad_config_de.kvlcfg"));
}

TEST_F(PadWindow, TheConfigurationSectionInEnglishWithAUserSpectrum) {
    TDampfform& w = open(english());
    // Items 6 to 9 are the four user spectra, so this is the last of them.
    w.ComboBox1->userChoose(9);
    const std::string file = path("pad.kvlcfg");
    services_.queueFile(file, 1);
    w.SpeedButton4->userClick();
    testfiles::expectGolden(file, dataFile("pad_config_en_user.kvlcfg"));
}

TEST_F(PadWindow, ReadingBackSetsEveryControlAndRangesFallBack) {
    TDampfform& w = open();
    const std::string file = path("in.kvlcfg");
    // dB, hptyp, fTP and color are out of range and each falls back on its own, to 10, the third
    // high-pass, 20 and 0. The valid keys beside them are still taken, and the total power is left
    // out to show an empty edit.
    testfiles::writeAll(file, "[padcalc]\r\nkey=1\r\nZ=4\r\nPht=20\r\ndB=400\r\ntptyp=5\r\nhptyp=0\r\n"
                              "fTP=30\r\ncolor=12\r\nspectrum=4\r\nwoRes2=1\r\nRes1=3,3\r\n");
    services_.queueFile(file, 1);
    w.SpeedButton5->userClick();
    EXPECT_EQ(w.Edit1->text(), "4");
    EXPECT_EQ(w.ScrollBar1->position(), 10);
    EXPECT_TRUE(w.RadioTP5->checked());
    EXPECT_TRUE(w.RadioHP3->checked());
    EXPECT_EQ(w.ScrollBar2->position(), 20);
    EXPECT_EQ(w.ComboBox2->itemIndex(), 0);
    EXPECT_EQ(w.ComboBox1->itemIndex(), 4);
    EXPECT_TRUE(w.CheckBox2->checked());
    EXPECT_EQ(w.Edit3->text(), "");
    EXPECT_EQ(w.Label3->caption(), "Dämpfung (1,0 dB) :");
    EXPECT_EQ(w.Label33->caption().rfind("L= ", 0), 0u);
    EXPECT_EQ(w.Label29->caption().rfind("abgegebene Leistung = ? W", 0), 0u) << "no total power in the file";
}

// Only the display is converted: numbers get the decimal mark of the language, other text passes
// through, and reading does not write to the file.
TEST_F(PadWindow, AGermanFileReadInEnglishShowsItsNumbersWithAPointAndStaysAsItIs) {
    TDampfform& w = open(english());
    const std::string file = path("german.kvlcfg");
    const std::string german = "[padcalc]\r\nkey=1\r\nZ=4,5\r\nPht=20\r\nRes1=2,34\r\nRes2=19,5\r\nPtotal=abc\r\n";
    testfiles::writeAll(file, german);
    services_.queueFile(file, 1);
    w.SpeedButton5->userClick();
    EXPECT_EQ(w.Edit1->text(), "4.5");
    EXPECT_EQ(w.Edit4->text(), "2.34");
    EXPECT_EQ(w.Edit5->text(), "19.5");
    EXPECT_EQ(w.Edit3->text(), "abc") << "a text that is no number stays as it is";
    EXPECT_EQ(testfiles::readAll(file), german);
}

// Item 6 is called "1: Dance" at first, so the differing name in the file brings up two questions:
// whether to load the spectrum, and whether to keep it in the settings file.
TEST_F(PadWindow, AUserSpectrumOfAnotherNameIsLoadedOnlyWhenAskedAndKeptOnlyWhenAskedTwice) {
    const std::string config =
        "[padcalc]\r\nkey=1\r\nspectrum=6\r\ncomboboxname=1: Club\r\nspectrumname=Club\r\n"
        "f1=-3\r\nf2=x\r\nf3=-120\r\n";
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "for this showing");
        TDampfform& w = open();
        const std::string file = path("club.kvlcfg");
        testfiles::writeAll(file, config);
        services_.queueFile(file, 1);
        // Answers are used in the order they were queued, the one for loading first.
        services_.queueAnswer(MsgResult::Yes);
        services_.queueAnswer(keep ? MsgResult::Yes : MsgResult::No);
        w.SpeedButton5->userClick();
        EXPECT_EQ(w.ComboBox1->itemIndex(), 6);
        EXPECT_EQ(w.ComboBox1->items()[6], "1: Club");
        // A level that is no number or missing takes the default spectrum's, one beyond -100..0 dB its bound.
        EXPECT_EQ(w.UserSpectrumTexts[0].bands[0], "-3");
        EXPECT_EQ(w.UserSpectrumTexts[0].bands[1], "0");
        EXPECT_EQ(w.UserSpectrumTexts[0].bands[2], "-100");
        EXPECT_EQ(w.UserSpectrumTexts[0].bands[3], "-4");
        // The levels are power ratios, 10^(dB / 10), so 0 dB is stored as 1.
        EXPECT_DOUBLE_EQ(w.UserSpectrumLevels[0][1], 1.0);
        std::vector<std::string> told = messages();
        // Removes the questions, so that what remains are the messages about replaced values.
        std::erase_if(told,
                      [](const std::string& m) { return m.find("erhielten ihre Vorgaben") == std::string::npos; });
        ASSERT_EQ(told.size(), 1u) << "one message for the section";
        EXPECT_NE(told[0].find("den nächsten erlaubten Wert: f2, f3, f4, f5"), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(", f24"), std::string::npos) << told[0];
        const IniFile settings(AppSettings.SettingsFile);
        EXPECT_EQ(settings.readString("spectrum", "Name", ""), keep ? "Club" : "");
        if (keep) {
            EXPECT_EQ(settings.readString("spectrum", "45", ""), "0") << "never written back as no number";
            // Keeping the first user spectrum writes the fourth one's section as well.
            EXPECT_EQ(settings.readString("spectrum4", "90k", ""), "-90");
        }
        platform::application().clear();
    }
    // Without asking when the item has that text.
    TDampfform& w = open();
    const std::string file = path("dance.kvlcfg");
    testfiles::writeAll(file, "[padcalc]\r\nkey=1\r\nspectrum=6\r\ncomboboxname=1: Dance\r\n");
    services_.queueFile(file, 1);
    w.SpeedButton5->userClick();
    EXPECT_EQ(w.ComboBox1->itemIndex(), 6);
    EXPECT_EQ(services_.pendingAnswers(), 0);
}

TEST_F(PadWindow, UserSpectraComeFromTheSettingsFileOrTheirDefaults) {
    // "+3" is no level: the band takes the default's -25 dB; -120 dB is cut to -100 dB.
    TDampfform& w = open("[spectrum3]\r\nName=Jazz\r\n32=+3\r\n45=-120\r\n");
    EXPECT_EQ(w.ComboBox1->items()[6], "1: Dance");
    EXPECT_EQ(w.ComboBox1->items()[8], "3: Jazz");
    EXPECT_EQ(w.ComboBox1->items()[9], "4: Rock");
    // Index 2 is the third user spectrum, section "spectrum3" and list item 8. -25 dB is stored as
    // 10^(-2.5), about 0.0032.
    EXPECT_NEAR(w.UserSpectrumLevels[2][0], std::pow(10, -2.5), 1e-15);
    EXPECT_EQ(w.UserSpectrumTexts[2].bands[0], "-25");
    // -100 dB is 1e-10, so the tolerance has to be far below that, or zero would pass as well.
    EXPECT_NEAR(w.UserSpectrumLevels[2][1], 1e-10, 1e-20);
    EXPECT_EQ(w.UserSpectrumTexts[2].bands[1], "-100");
}

TEST_F(PadWindow, TheSpectrumFileInBothLanguagesKeepsOtherKeys) {
    for (const bool inEnglish : {false, true}) {
        SCOPED_TRACE(inEnglish ? "English" : "German");
        TDampfform& w = open(inEnglish ? english() : "");
        EXPECT_EQ(w.SaveDialog2.initialDir, "specs");
        const std::string file = path(inEnglish ? "result_en" : "result_de");
        // The target is created with the extension the window appends. That brings up the
        // overwrite question and lets the golden file show that the foreign section survives.
        testfiles::writeAll(file + ".spe", "[other]\r\nkept=1\r\n");
        services_.queueFile(file, 1);
        services_.queueAnswer(MsgResult::Yes);
        w.BitBtn3->userClick();
        const std::string name = file + ".spe";
        EXPECT_EQ(messages(), std::vector<std::string>{inEnglish ? "replace data in existing file " + name + " ?"
                                                                 : "Daten in vorhandener Datei " + name + " überschreiben?"});
        EXPECT_EQ(w.SaveDialog2.title, inEnglish ? "save Korvalde spectrum file" : "Korvalde-Spektrum-Datei speichern");
        testfiles::expectGolden(file + ".spe", dataFile(inEnglish ? "pad_result_en.spe" : "pad_result_de.spe"));
        platform::application().clear();
    }
}

TEST_F(PadWindow, TheSpectrumDialogStartsBelowTheFirstFolderAndRefusesABadName) {
    TDampfform& w = open("[Options]\r\ndefaultinitdir=data\r\n");
    EXPECT_EQ(w.SaveDialog2.initialDir, (std::filesystem::path("data") / "specs").string());
    services_.queueFile(path("a?b"), 1);
    w.BitBtn3->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Kein korrekter Dateiname, Datei nicht gespeichert"});
}

TEST_F(PadWindow, TheCircuitPictureShowsBothCircuits) {
    TDampfform& w = open();
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.Image1->canvas()), dataFile("pad_circuits.canvas"), 1));
}

// ---- exports ----------------------------------------------------------------------------------------

TEST_F(PadWindow, ThePracticalPadGoesIntoTheChosenTargetOrIsWithdrawn) {
    TDampfform& w = open();
    w.Edit4->userSetText("3,3");
    w.CheckBox2->userClick();
    w.ComboBox3->userChoose(0);
    // A reference into the shared record, so the checks after the withdrawal see the current state
    // of target 0.
    const TPadExport& lp = CrossoverExchange.PadExport[0];
    EXPECT_DOUBLE_EQ(lp.R1, 3.3);
    // A left-out shunt is exported as 100 megohm, which in parallel to 8 ohm makes no noticeable
    // difference. PadHasShunt tells it from a real resistor.
    EXPECT_DOUBLE_EQ(lp.R2, 1e8);
    EXPECT_EQ(lp.PadExported, True32);
    EXPECT_EQ(lp.PadHasShunt, False32);
    EXPECT_EQ(refreshed_, std::vector<int>{4});

    w.CheckBox2->userClick();
    w.Edit5->userSetText("22");
    // From here on an export also shows panel 4, and that raises the request to drop the total
    // crossover.
    autoPanel_ = true;
    int equalizerReads = 0;
    // The registration has to live through both exports below. The equalizer is told of changes to
    // other targets too: the withdrawal concerns target 0 and still counts.
    const auto equalizer = frame::networksExportedToEqualizer.provide([&] { ++equalizerReads; });
    w.ComboBox3->userChoose(3);
    EXPECT_EQ(equalizerReads, 1) << "an open equalizer reads the pad at once";
    const TPadExport& eq = CrossoverExchange.PadExport[3];
    EXPECT_DOUBLE_EQ(eq.R2, 22);
    EXPECT_EQ(eq.PadHasShunt, True32);
    EXPECT_EQ(shown_, std::vector<int>{4});
    EXPECT_EQ(filterOff_count_, 1) << "the shown filter panel drops the total crossover";

    // R2 is in use but empty, so the pad is invalid. Exporting it clears the target's flag instead
    // of leaving the old pad in force.
    w.Edit5->userSetText("");
    w.ComboBox3->userChoose(0);
    EXPECT_EQ(lp.PadExported, False32);
    EXPECT_EQ(equalizerReads, 2) << "and its withdrawal";
    EXPECT_EQ(messages(), std::vector<std::string>{"keine gültigen Werte zum Exportieren"});
    EXPECT_EQ(shown_, (std::vector<int>{4, 4}));
}

TEST_F(PadWindow, TheLowPassSectionPlacesTheExportedPadInFrontOfItsSpeaker) {
    // The low-pass section opens before any export, so its pad box is disabled. It picks up the
    // pad when it is activated again, which is why activation is repeated below.
    create(TP);
    TP->show();
    TP->userActivate();
    services_.runPendingPaints();
    EXPECT_FALSE(TP->CheckBox2->enabled());
    TDampfform& w = open();
    w.ComboBox3->userChoose(0);
    ASSERT_EQ(w.Label33->caption(), "L= 3,0 dB / Z= 8,00 Ohm");
    TP->userActivate();
    TP->repaint();
    ASSERT_TRUE(TP->CheckBox2->enabled()) << "R1/R2 follows the exported pad";
    // 20 Hz lies deep in the passband, so the difference is the pad's own: 8 parallel to 19.39 is
    // 5.66 ohm, and 5.66 / (2.34 + 5.66) is -3.0 dB.
    const int i = FrequencyToIndex(20);
    const double without = TP->Response.Level[std::size_t(i)];
    TP->CheckBox2->userClick();
    const double with = TP->Response.Level[std::size_t(i)];
    EXPECT_NEAR(with - without, -3.0, 0.05) << "the passband drops by the practical pad's attenuation";
}

// Only a target that already holds a pad brings up the question. Target 2 is free, so the queued
// No waits for target 1, which keeps its 2.34 ohm.
TEST_F(PadWindow, AnOverwriteIsAskedForUnderTheFilterOption) {
    TDampfform& w = open("[Options]\r\nAskBeforeOWfsim=1\r\n");
    w.ComboBox3->userChoose(1);
    w.Edit4->userSetText("5");
    services_.queueAnswer(MsgResult::No);
    w.ComboBox3->userChoose(2);   // another target: nothing to ask
    w.ComboBox3->userChoose(1);
    EXPECT_DOUBLE_EQ(CrossoverExchange.PadExport[1].R1, 2.34);
    EXPECT_DOUBLE_EQ(CrossoverExchange.PadExport[2].R1, 5);
    EXPECT_EQ(services_.pendingAnswers(), 0);
}

TEST_F(PadWindow, PadStepsStartAndExtendTheChainAndAThirteenthIsRefused) {
    TDampfform& w = open(english());
    // The hint is rewritten when the mouse moves over the button, so the move has to come before
    // the check.
    w.SpeedButton6->userMouseMove({}, 1, 1);
    EXPECT_EQ(w.SpeedButton6->hint(), "add -3.0 dB to RC filter export");
    w.SpeedButton6->userClick();
    EXPECT_EQ(list_, (std::vector<std::string>{"#1 attenuator: ", "-3.0 dB"}));
    EXPECT_EQ(maxLabel_, "Max.: -3.0 dB");
    w.SpeedButton6->userClick();
    EXPECT_EQ(list_, (std::vector<std::string>{"#1 attenuator: ", "-3.0 dB", "#2 attenuator: ", "-3.0dB"}));
    EXPECT_EQ(maxLabel_, "Max.: -6.0 dB");
    // A pad acts alike at every frequency, so both distant grid indices show the same sum of two
    // steps, -3 - 3 = -6 dB.
    EXPECT_DOUBLE_EQ(FilterChain.TotalLevel[0], -6);
    EXPECT_DOUBLE_EQ(FilterChain.TotalLevel[3690], -6);
    EXPECT_DOUBLE_EQ(FilterChain.StepLevel[1][100], -3);
    EXPECT_EQ(refreshed_, (std::vector<int>{5, 5}));

    // Ten more clicks fill the chain to its limit of 12 steps.
    for (int n = 3; n <= 12; ++n) w.SpeedButton6->userClick();
    const std::vector<std::string> listed = list_;
    // Clears earlier texts so that the refusal is the one message left to compare.
    services_.takeMessageTexts();
    w.SpeedButton6->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Maximum 12 iteration can be saved"});
    EXPECT_EQ(list_, listed);
    EXPECT_EQ(FilterChain.StepCount, 12);
    EXPECT_EQ(refreshed_.size(), 12u) << "a refused step refreshes nothing";
}

// Five steps of 30 dB give -150 dB. The maximum has to start from the chain's own values, because
// a search beginning at -120 dB would report -120.
TEST_F(PadWindow, AChainBelowMinus120dBReportsItsOwnMaximum) {
    TDampfform& w = open();
    w.ScrollBar1->userScroll(300);
    for (int n = 1; n <= 5; ++n) w.SpeedButton6->userClick();
    EXPECT_EQ(list_.back(), "-30,0dB");
    EXPECT_EQ(list_[0], "#1 Dämpfungsglied: ");
    EXPECT_EQ(maxLabel_, "Max.: -150,0 dB");
    EXPECT_DOUBLE_EQ(FilterChain.ChainMax, -150);
    // Seven of these eight clicks fill the chain up to 12 and the last is refused, hence exactly
    // one message.
    for (int n = 6; n <= 13; ++n) w.SpeedButton6->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Maximal 12 Schritte können gespeichert werden"});
}

}  // namespace
