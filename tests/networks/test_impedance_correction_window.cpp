// The impedance-correction window through the fake services: the proposal
// of the worked case into its edits and labels, the edges of the guard,
// the parts as entered with their ratings, the steppers and the driver
// buttons, the estimate from and the load of a measured impedance, the
// export combo, the [Imp] section and both variants of the text file
// (golden files, read back), and the chart and the schematic as canvas dumps.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "canvas_golden.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/shared_records.h"
#include "frame/hand_overs.h"
#include "golden.h"
#include "networks/impedance_correction_window.h"
#include "platform/canvas_dump.h"
#include "platform/ini_file.h"
#include "window_harness.h"

namespace {

using namespace platform;

// Golden files are found from a root fixed at build time, so the tests do not depend on the
// directory they are started in.
std::filesystem::path impedanceDataFile(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "networks" / name;
}

// The tests address the edits by number: 1 Re, 2 power, 3 Le, 4 fr, 5 Zmax, 6 L, 7 R1, 8 C1, 9 R2,
// 10 C2, 11 the frequency in kHz at which Le is estimated.
class ImpedanceWindow : public wintest::WindowHarness {
protected:
    // The settings are put in place before the window is created, so it opens with them. The
    // pending paints are run before returning, so a test finds the canvas drawn and the simulation
    // done.
    TImp& open(const std::string& settingsText = "") {
        settings(settingsText);
        TImp& w = create(Imp);
        w.show();
        w.userActivate();
        services_.runPendingPaints();
        return w;
    }
    // One string for the whole outcome, in the order R1, C1, R2, C2, then the ratings of R1 and
    // R2, so that a single comparison also catches a field that changed when it should not.
    static std::string results(const TImp& w) {
        return w.Edit7->text() + "|" + w.Edit8->text() + "|" + w.Edit9->text() + "|" + w.Edit10->text() + "|" +
               w.Label13->caption() + "|" + w.Label15->caption();
    }
    /// Impedance slot `k`: 6 ohm and a peak of 40 ohm at 50 Hz, from 5 Hz to 20 kHz unless told.
    static void fillSlot(int k, bool phase, double from = 5, double to = 20000) {
        // This is the shared measurement slot, not a copy, so the window reads what is written
        // here. Points outside the given range keep what they held before.
        TMeasurementSlot& s = MeasurementSlots[std::size_t(k)];
        s.Used = True32;
        s.HasPhase = toBool32(phase);
        s.FirstIndex = FrequencyToIndex(from);
        s.LastIndex = FrequencyToIndex(to);
        for (int i = s.FirstIndex; i <= s.LastIndex; ++i) {
            const double f = IndexToFrequency(i);
            // x is 0 at 50 Hz, where 6 + 34 gives the 40 ohm peak; the 0.5 mH in the second term
            // matches the driver's Le of 500 uH.
            const double x = f / 50 - 50 / f;
            s.Values[std::size_t(i)] = std::hypot(6 + 34 / (1 + 4 * x * x), 2 * M_PI * f * 0.5e-3);
            s.Phase[std::size_t(i)] = phase ? 10 : 0;
        }
    }
};

// The window takes its first values from the driver and its own defaults and proposes at once,
// without a click. The numbers are those of the worked case, shown with a decimal comma.
TEST_F(ImpedanceWindow, TheWorkedCaseIsProposedIntoThePartEdits) {
    TImp& w = open();
    EXPECT_EQ(results(w), "9,7|1035|9,0|6,17|/ 16,7 W|/ 3,9 W");
    EXPECT_EQ(w.Label7->caption(), "Ohm (Z= 8 Ohm)");
    EXPECT_EQ(w.Label8->caption(), "Watt (8 Ohm)");
    EXPECT_EQ(w.Label14->caption(), "min. Spannung C1, C2: 28,3 V(AC)");
    EXPECT_TRUE(w.curves().valid);
    EXPECT_EQ(w.caption(), "Impedanzkorrektur (Acme W8)");
    // The box adds a measured driver to the simulation, so it stays disabled until one has been
    // loaded from a slot.
    EXPECT_FALSE(w.CheckBox1->enabled());
    EXPECT_FALSE(w.Edit12->enabled());
    EXPECT_FALSE(w.Edit13->enabled());
    EXPECT_FALSE(w.Label19->visible()) << "the unread second Le is not shown beside the first";
    EXPECT_FALSE(w.Edit12->visible());

    // Own parts: C1 = 1000 uF resonates at 61 Hz with the coil.
    w.Edit8->userSetText("1000");
    EXPECT_EQ(w.Label13->caption(), "/ 16,4 W (61Hz)");
    w.Edit8->userSetText("1035");
    EXPECT_EQ(w.Label13->caption(), "/ 16,7 W ");
}

// A member pointer names the edit to type into, as the table is independent of the window
// instance. `red` is the edit that must be marked, which is also the sign that the whole proposal
// is gone.
TEST_F(ImpedanceWindow, InputsOutsideTheGuardClearTheProposal) {
    TImp& w = open();
    struct Case {
        const char* what;
        Edit* TImp::*edit;
        const char* text;
        Edit* TImp::*red;   ///< nullptr: none
        const char* results;
    };
    // In the first two rows only R1 cannot be computed: its edit keeps the old 9,7 while the
    // rating beside it turns to "R1 ?". In the others all four part edits become "?".
    const Case cases[] = {
        {"Zmax below 1.3 Re", &TImp::Edit5, "7", nullptr, "9,7|1035|9,0|6,17|R1 ?|/ 3,9 W"},
        {"Zmax exactly 1.3 Re", &TImp::Edit5, "7,8", nullptr, "9,7|1035|9,0|6,17|R1 ?|/ 3,9 W"},
        {"Zmax not above Re", &TImp::Edit5, "6", &TImp::Edit5, "?|?|?|?|R1 ?|R2 ?"},
        {"Re typed above Zmax", &TImp::Edit1, "50", &TImp::Edit1, "?|?|?|?|R1 ?|R2 ?"},
        {"fr 9 Hz", &TImp::Edit4, "9", &TImp::Edit4, "?|?|?|?|R1 ?|R2 ?"},
        {"Re no number", &TImp::Edit1, "x", &TImp::Edit1, "?|?|?|?|R1 ?|R2 ?"},
        {"Le 1 uH", &TImp::Edit3, "1", &TImp::Edit3, "?|?|?|?|R1 ?|R2 ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (w.*c.edit)->userSetText(c.text);
        if (c.red) {
            EXPECT_EQ((w.*c.red)->color(), colors::Red);
        }
        // Between Re and Zmax only the one typed is red.
        for (Edit* TImp::*other : {&TImp::Edit1, &TImp::Edit5}) {
            if (other != c.red) {
                EXPECT_NE((w.*other)->color(), colors::Red) << (w.*other)->name();
            }
        }
        EXPECT_EQ(results(w), c.results);
        if (c.red) {
            EXPECT_FALSE(w.curves().valid) << "no simulation without C1 and C2";
            EXPECT_EQ(w.Label14->caption(), "min. Spannung C1, C2: ?");
        }
        // All four inputs are put back, whichever one was changed. After the row with Zmax 6 the
        // proposal stays invalid until the last of these lines, since 6 is not above Re 6.
        w.Edit1->userSetText("6");
        w.Edit3->userSetText("500");
        w.Edit4->userSetText("60");
        w.Edit5->userSetText("40");
        EXPECT_EQ(results(w), "9,7|1035|9,0|6,17|/ 16,7 W|/ 3,9 W");
    }
    // Re typed above Zmax says the rule in its hint; a larger Zmax typed then mends it.
    w.Edit1->userSetText("50");
    EXPECT_NE(w.Edit1->hint().find("Zmax über Re"), std::string::npos) << w.Edit1->hint();
    w.Edit5->userSetText("60");
    EXPECT_NE(w.Edit1->color(), colors::Red);
    EXPECT_EQ(w.Edit1->hint().find("Zmax"), std::string::npos) << w.Edit1->hint();
    // 45 is again below the 50 still standing in Re, so the same rule fails, but the mark now
    // belongs to Zmax.
    w.Edit5->userSetText("45");
    EXPECT_EQ(w.Edit5->color(), colors::Red) << "now Zmax was typed last";
    EXPECT_NE(w.Edit1->color(), colors::Red);
    w.Edit1->userSetText("6");
    w.Edit5->userSetText("40");
    // 0,5 kHz itself is already refused. This input is not part of the proposal, so the parts and
    // ratings stay.
    w.Edit11->userSetText("0,5");
    EXPECT_EQ(w.Edit11->color(), colors::Red);
    EXPECT_EQ(results(w), "9,7|1035|9,0|6,17|/ 16,7 W|/ 3,9 W") << "the Le frequency is only checked";
    // For a Re of 0,4 no nominal impedance is given, so the unit label falls back to plain "Ohm",
    // while the power label keeps the 8 ohm it last showed.
    w.Edit1->userSetText("0,4");
    EXPECT_EQ(w.Label7->caption(), "Ohm");
    EXPECT_EQ(w.Label8->caption(), "Watt (8 Ohm)");
}

TEST_F(ImpedanceWindow, EnterInAnEditKeepsTheWindowOpenAndEscapeClosesIt) {
    TImp& w = open();
    EXPECT_FALSE(w.Button1->visible()) << "the cancel button is hidden, as in the box windows";
    // The edit is changed first, so Enter is pressed in the middle of an entry.
    w.Edit1->userSetText("7");
    char enter = '\r';
    // Enter is sent both ways, as a character to the edit and as a key to the window, and neither
    // may close it.
    w.Edit1->userKeyPress(enter);
    w.userEnterKey();
    EXPECT_TRUE(w.visible()) << "Enter does not close";
    w.userEscape();
    EXPECT_FALSE(w.visible());
}

TEST_F(ImpedanceWindow, TheDriversWebButtonSaysWhyItIsGreyed) {
    // Both links have to be empty for the button to be greyed; further down manulink alone is
    // enough to enable it.
    CurrentDriver.manulink = "";
    CurrentDriver.datalink = "";
    TImp& w = open();
    EXPECT_FALSE(w.SpeedButton7->enabled());
    EXPECT_EQ(w.SpeedButton7->hint(), "gesperrt: der Lautsprecher hat keine Internetadresse");
    CurrentDriver.manulink = "https://acme.example/w8";
    // The button's state and hint are brought up to date with the driver record by a paint,
    // without reopening the window.
    w.repaint();
    EXPECT_TRUE(w.SpeedButton7->enabled());
    EXPECT_EQ(w.SpeedButton7->hint(), "https://acme.example/w8");
}

TEST_F(ImpedanceWindow, SteppersAndDriverButtonsWriteTheirEdits) {
    TImp& w = open();
    w.UpDown1->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit6->text(), "7,50");
    // 1035 is not an E24 value, so the step down lands on the next one below it, 1000.
    w.UpDown3->userStep(UpDownButton::Down);
    EXPECT_EQ(w.Edit8->text(), "1000");
    // 10000 is the upper limit for C1, and a step up from it must leave the text as it is.
    w.Edit8->userSetText("10000");
    w.UpDown3->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit8->text(), "10000");
    bool allow = true;
    // The handler is called directly to pass a step without direction, for which stepPart returns
    // 1; the edit shows it with two decimals.
    w.UpDown5->OnChangingEx(*w.UpDown5, allow, 0, UpDownDirection::None);
    EXPECT_EQ(w.Edit10->text(), "1,00");

    // Re is moved away from the driver's value first, otherwise the button's effect could not be
    // seen.
    w.Edit1->userSetText("4");
    w.Button8->userClick();
    EXPECT_EQ(w.Edit1->text(), "6,0");
    EXPECT_EQ(w.Button8->hint(), "TSP: 6,0 Ohm");
    EXPECT_EQ(w.Button6->hint(), "TSP: 100 W");
    EXPECT_EQ(w.Button7->hint(), "TSP: 500 µH");
    w.Button5->userClick();
    EXPECT_EQ(w.Edit6->text(), "7,16") << "0.45 x 159.2 x 6 / 60";

    // A driver without Re: the window is hidden and shown again so that its hints are renewed, and
    // the button then has nothing to write and leaves the typed 5 alone.
    CurrentDriver.Re = 0;
    w.hide();
    w.show();
    EXPECT_EQ(w.Button8->hint(), "TSP");
    w.Edit1->userSetText("5");
    w.Button8->userClick();
    EXPECT_EQ(w.Edit1->text(), "5");
}

// Items 0 and 3 of the combo both work on slot 1: item 0 estimates fr, Zmax, Re and Le from the
// curve, item 3 loads the curve itself for the simulation.
TEST_F(ImpedanceWindow, AMeasuredSlotGivesTheDriverValuesOrJoinsTheSimulation) {
    TImp& w = open();
    w.ComboBox1->userChoose(0);
    EXPECT_EQ(messages(), std::vector<std::string>{"keine Daten gefunden"});
    fillSlot(1, false);
    // An empty Re is invalid, so the estimate has to supply it, and Le then follows from that
    // value: |Z| at 1 kHz is 6.79, sqrt(6.79² - 6.09²) is about 3.01 ohm, which is 478 uH.
    w.Edit1->userSetText("");
    w.ComboBox1->userChoose(0);
    EXPECT_EQ(w.Edit4->text(), "50,0");
    EXPECT_EQ(w.Edit5->text(), "40,0");
    EXPECT_EQ(w.Edit1->text(), "6,09") << "an invalid Re is replaced by the curve's minimum";
    EXPECT_EQ(w.Edit3->text(), "478") << "from the impedance at 1 kHz with that Re";
    // Now Re is valid and the frequency for Le is below its range, so both values must survive an
    // estimate that still runs for fr and Zmax.
    w.Edit1->userSetText("5,5");
    w.Edit11->userSetText("0,4");
    w.Edit3->userSetText("300");
    w.ComboBox1->userChoose(0);
    EXPECT_EQ(w.Edit1->text(), "5,5") << "a valid Re stays";
    EXPECT_EQ(w.Edit3->text(), "300") << "below 0.5 kHz Le stays";
    w.Edit11->userSetText("50");
    w.ComboBox1->userChoose(0);
    EXPECT_EQ(w.Edit3->text(), "") << "50 kHz lies beyond the curve";
    EXPECT_TRUE(messages().empty());

    // Only slot 1 was filled, so item 4 finds too little data, and the failed load must not enable
    // the box.
    w.ComboBox1->userChoose(4);
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine oder nicht ausreichend Messwerte"});
    EXPECT_FALSE(w.CheckBox1->enabled());
    // Missing phase is a warning and not a refusal: the curve is loaded and the box becomes
    // available.
    w.ComboBox1->userChoose(3);
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Phasenwerte, Ergebnis ungenau"});
    EXPECT_TRUE(w.CheckBox1->enabled());
    // The estimate at 50 kHz left Le empty, which would cancel the design and with it the
    // simulation, so a valid Le goes back in before the range is checked.
    w.Edit3->userSetText("500");
    w.Edit11->userSetText("1");
    w.CheckBox1->userClick();
    EXPECT_EQ(w.curves().first, FrequencyToIndex(5));
    EXPECT_EQ(w.curves().last, FrequencyToIndex(20000));
}

TEST_F(ImpedanceWindow, TheExportComboPublishesTheChosenMembersAndShowsPanelFour) {
    TImp& w = open();
    // Only the RC member is chosen, so the export must leave out the coil, R1 and C1.
    w.RadioButton3->userClick();
    // The list is emptied right before the choice, so the two refreshes counted below come from
    // this export alone.
    refreshed_.clear();
    w.ComboBox2->userChoose(2);
    const TNetworkExport& hp = CrossoverExchange.ImpCorrExport[2];
    EXPECT_EQ(hp.ImpedanceReal[0], 1);
    // R2 9 and C2 6.17 stand in their own places; the places of the resonant member's parts stay 0
    // and the others are not moved up.
    EXPECT_EQ(hp.Parts, (std::array<double, 8>{1, 0, 0, 0, 0, 9, 6.17, 0}));
    EXPECT_EQ(refreshed_, (std::vector<int>{4, 4})) << "once by the export, once more after the combo";

    // C2 at 0 makes the simulation invalid. Panel four is still refreshed twice, but nothing is
    // published.
    w.Edit10->userSetText("0");
    refreshed_.clear();
    // Called to empty the list of messages, so that the check below sees just what the export
    // says.
    messages();
    w.ComboBox2->userChoose(0);
    EXPECT_FALSE(CrossoverExchange.ImpCorrExport[0].present()) << "no valid simulation, no export";
    EXPECT_EQ(refreshed_, (std::vector<int>{4, 4}));
    EXPECT_EQ(messages(), std::vector<std::string>{"keine gültigen Werte zum Exportieren"});
}

TEST_F(ImpedanceWindow, AnExportShownInTheFilterPanelUnticksTheOverallFilter) {
    int unticked = 0;
    // The returned registration is kept for the length of the test. It is declared after the
    // counter and so destroyed before it, which matters because the handler holds the counter by
    // reference.
    const auto offRegistration = frame::overallFilterOff.provide([&] { ++unticked; });
    TImp& w = open();
    w.ComboBox2->userChoose(1);
    EXPECT_EQ(unticked, 0) << "only refreshed: the box stays";
    // With this on, panel four is shown and not merely refreshed. It is shown twice, yet the
    // overall filter may be unticked just once.
    autoPanel_ = true;
    w.ComboBox2->userChoose(2);
    EXPECT_EQ(shown_, (std::vector<int>{4, 4}));
    EXPECT_EQ(unticked, 1);
}

TEST_F(ImpedanceWindow, TheSectionIsWrittenInItsOrderAndReadBack) {
    TImp& w = open();
    const std::string file = path("imp.kvlcfg");
    // The file already holds another module's section, so the golden file also fixes what becomes
    // of it when [Imp] is saved.
    testfiles::writeAll(file, "[lowpass]\r\nkey=1\r\n");
    w.RadioButton2->userClick();
    w.Edit2->userSetText("80");
    // The answer to the file dialog must be queued before the click that opens it. The number is
    // the chosen file type: 1 is the configuration, and its extension is added to the bare name.
    services_.queueFile(path("imp"), 1);
    w.SpeedButton5->userClick();
    EXPECT_TRUE(messages().empty());
    testfiles::expectGolden(file, impedanceDataFile("imp_config.kvlcfg"));

    // The window is moved away from the saved state, so the values found after loading must come
    // from the file.
    w.RadioButton1->userClick();
    w.Edit2->userSetText("10");
    w.Edit6->userSetText("1");
    w.Edit11->userSetText("3");
    {
        // Two kinds of gap: an empty L keeps the coil now in the edit and is not reported, whereas
        // the missing Lef1 takes its default and is named in the message. The inner scope ends the
        // IniFile before the window reads the same file.
        IniFile ini(file);
        ini.writeString("Imp", "L", "");
        ini.deleteKey("Imp", "Lef1");
    }
    services_.queueFile(file, 1);
    w.SpeedButton6->userClick();
    EXPECT_EQ(w.Edit2->text(), "80");
    EXPECT_EQ(w.Edit6->text(), "1") << "an empty L keeps the coil";
    EXPECT_EQ(w.Edit11->text(), "1") << "Lef1 defaults to 1";
    EXPECT_TRUE(w.RadioButton2->checked());
    EXPECT_EQ(messages(), std::vector<std::string>{"Die Datei " + file + " enthielt fehlende oder ungültige Werte; "
                                                   "diese erhielten ihre Vorgaben oder den nächsten erlaubten Wert: "
                                                   "Lef1"});

    // A damaged section: each value out of range or no number takes its default or the nearest bound.
    testfiles::writeAll(file, "[Imp]\r\nkey=1\r\nRe=-6\r\nP=99999999\r\nLe1=500\r\nLef1=1\r\nfres=5\r\n"
                              "Rres=99999\r\nL=abc\r\nR1=10\r\n");
    services_.queueFile(file, 1);
    w.SpeedButton6->userClick();
    // Re -6 and L "abc" come back as their defaults 6 and 6,8. P, fres and Rres are pulled to the
    // nearest bound: 10000, 10 and 10000. Le1 and R1 are in range, so they are taken as they stand
    // and are not named in the message.
    const std::pair<Edit*, const char*> loaded[] = {{w.Edit1, "6"},  {w.Edit2, "10000"}, {w.Edit3, "500"},
                                                    {w.Edit4, "10"}, {w.Edit5, "10000"}, {w.Edit6, "6,8"},
                                                    {w.Edit7, "10"}};
    for (const auto& [edit, text] : loaded) EXPECT_EQ(edit->text(), text) << edit->name();
    EXPECT_EQ(messages(), std::vector<std::string>{"Die Datei " + file + " enthielt fehlende oder ungültige Werte; "
                                                   "diese erhielten ihre Vorgaben oder den nächsten erlaubten Wert: "
                                                   "Re, P, fres, Rres, L"});

    // Without key = 1 nothing is read, and the user is told so as in every window.
    testfiles::writeAll(file, "[Imp]\r\nkey=0\r\nRe=3\r\n");
    services_.queueFile(file, 1);
    w.SpeedButton6->userClick();
    EXPECT_EQ(w.Edit1->text(), "6");
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Daten für dieses Modul gefunden"});
}

TEST_F(ImpedanceWindow, AnEnglishSectionKeepsTheTextsAsShownAndTheLanguage) {
    TImp& w = open("[Info]\r\nSprache=english\r\n");
    w.Edit6->userSetText("4.7");
    w.RadioButton3->userClick();
    // No impedance has been loaded, so the box is enabled by hand to be able to save it ticked.
    w.CheckBox1->setEnabled(true);
    w.CheckBox1->userClick();
    services_.queueFile(path("imp_en"), 1);
    w.SpeedButton5->userClick();
    EXPECT_TRUE(messages().empty());
    testfiles::expectGolden(path("imp_en.kvlcfg"), impedanceDataFile("imp_config_en.kvlcfg"));
}

// File type 2 is the text variant and type 3 the export. Both are written from one window per
// language and compared with golden files.
TEST_F(ImpedanceWindow, TheSimulationFileInBothVariantsAndLanguages) {
    // The text variant across a short measured curve, the export every 30th point from 100 Hz to 10 kHz.
    const char* const options = "[Filterexport]\r\nsvpd=0\r\nsfu=5\r\nsfo=0\r\n";
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "German");
        TImp& w = open(std::string(english ? "[Info]\r\nSprache=english\r\n" : "[Info]\r\nSprache=deutsch\r\n") +
                       options);
        // A slot from 58 to 62 Hz limits the simulation to a few points and so keeps the text file
        // short. It has phase, since a curve without it would raise a warning and the list of
        // messages must be empty below.
        fillSlot(1, true, 58, 62);
        w.ComboBox1->userChoose(3);
        w.CheckBox1->userClick();
        w.Edit8->userSetText("1000");
        const std::string lang = english ? "en" : "de";
        services_.queueFile(path("imp_text_" + lang), 2);
        w.SpeedButton5->userClick();
        testfiles::expectGolden(path("imp_text_" + lang + ".txt"), impedanceDataFile("imp_text_" + lang + ".txt"));
        // Unticked again, otherwise the range would still be 58 to 62 Hz and the export from 100
        // Hz to 10 kHz would have nothing to cover.
        w.CheckBox1->userClick();
        w.RadioButton3->userClick();
        services_.queueFile(path("imp_export_" + lang), 3);
        w.SpeedButton5->userClick();
        testfiles::expectGolden(path("imp_export_" + lang + ".txt"), impedanceDataFile("imp_export_" + lang + ".txt"));
        EXPECT_TRUE(messages().empty());
        services_.queueFile(path("bad?name"), 2);
        w.SpeedButton5->userClick();
        EXPECT_EQ(messages().size(), 1u) << "a bad name for a text file is refused as for a configuration";
        // The next pass opens a window of its own in the other language, so the application is
        // cleared of this one first.
        platform::application().clear();
    }
}

// The chart and the schematic share one place: a click on the one shows the other. Both are
// compared as text dumps of their drawing calls.
TEST_F(ImpedanceWindow, TheChartAndTheSchematicAsDrawn) {
    TImp& w = open();
    w.CheckBox2->userClick();
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.canvas()), impedanceDataFile("imp_chart.canvas"), 1));
    // Each curve and the green line named in the legend, the phase's reference lines grey and dashed.
    for (const char* text : {"\"Impedanz\"", "\"|Z| des Korrekturnetzwerks\"", "\"Phase\"",
                             "\"Nennimpedanz 8 Ohm (etwa 1,25 x Re)\"", "\"1 kOhm\"", "\"1 kHz\"", "\"+90°\""})
        EXPECT_NE(dumpCanvas(w.canvas()).find(text), std::string::npos) << text;
    EXPECT_NE(dumpCanvas(w.canvas()).find("dash"), std::string::npos);
    w.Image1->userClick();
    EXPECT_TRUE(w.PaintBox1->visible());
    // The schematic follows the chosen members, so the golden file is the one for the RC member.
    w.RadioButton3->userClick();
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.PaintBox1->canvas()), impedanceDataFile("imp_schematic_rc.canvas"), 1));
    w.PaintBox1->userClick();
    EXPECT_TRUE(w.Image1->visible());

    // The read-out: the cursor, the curve with the left button, "?" beyond the simulated range.
    w.userResize(920, 600);
    // At a width of 920 the plot is taken as 880 wide from x = 20, so 0.3 of it is x = 284, which
    // reads 100,0 Hz. The position depends on the resize just before.
    w.userMouseMove({}, 20 + int(0.3 * 880), 500);
    EXPECT_EQ(w.caption().rfind("Impedanzkorrektur (Acme W8): Cursor 100,0 Hz / ", 0), 0u) << w.caption();
    ShiftState left;
    left.left = true;
    w.userMouseMove(left, 20 + int(0.3 * 880), 500);
    EXPECT_EQ(w.caption().rfind("Impedanzkorrektur (Acme W8): Kurve 100,0 Hz / ", 0), 0u) << w.caption();
    // The loaded curve ends at 20 kHz, which leaves a stretch at the right of the chart without
    // values; x = 915 further down lies there and reads "?".
    fillSlot(1, true);
    w.ComboBox1->userChoose(3);
    w.CheckBox1->userClick();
    EXPECT_NE(dumpCanvas(w.canvas()).find("\"|Z| Treiber (gemessen) mit Korrektur\""), std::string::npos);
    EXPECT_EQ(dumpCanvas(w.canvas()).find("Korrekturnetzwerks"), std::string::npos);
    w.userMouseMove(left, 915, 500);
    EXPECT_NE(w.caption().find(" / ? Ohm"), std::string::npos) << w.caption();
    // y = 50 is outside the chart, so the read-out must give way to the plain caption.
    w.userMouseMove({}, 400, 50);
    EXPECT_EQ(w.caption(), "Impedanzkorrektur (Acme W8)");

    // Too small for a chart: no read-out, the plain caption.
    w.userResize(40, 180);
    w.userMouseMove({}, 30, 150);
    EXPECT_EQ(w.caption(), "Impedanzkorrektur (Acme W8)");

    // No valid simulation: the reason instead of the curve.
    w.userResize(920, 600);
    w.Edit10->userSetText("0");
    EXPECT_NE(dumpCanvas(w.canvas()).find("Keine gültigen Werte"), std::string::npos);
}

}  // namespace

namespace {

using namespace platform;

// Tells from the dump of the canvas what the last paint put there: a polyline stands for a drawn
// curve, and the sentence about the automatic simulation for its absence.
class ImpedanceWindowDrawing : public ImpedanceWindow {
protected:
    bool chartDrawn(TImp& w) { return dumpCanvas(w.canvas()).find("polyline") != std::string::npos; }
    bool reasonShown(TImp& w) {
        return dumpCanvas(w.canvas()).find("Automatische Simulation ist aus") != std::string::npos;
    }
};

// With AutoFilterSim off the update button grants one drawing. It does not switch drawing on, so a
// later paint shows the chart empty again.
TEST_F(ImpedanceWindowDrawing, WithAutoFilterSimOffOnlyTheUpdateButtonDrawsAndTheNextPaintDoesNot) {
    TImp& w = open("[Options]\r\nAutoFilterSim=0\r\n");
    EXPECT_FALSE(chartDrawn(w));
    EXPECT_TRUE(reasonShown(w));
    // The new C1 would change the curve, so this is the kind of edit that draws at once when the
    // option is on.
    w.Edit8->userSetText("1000");
    EXPECT_FALSE(chartDrawn(w)) << "a change does not draw";
    w.SpeedButton2->userClick();
    EXPECT_TRUE(chartDrawn(w));
    w.repaint();
    // The paints that repaint may have left waiting are run too, so the check sees the final state
    // of the canvas.
    services_.runPendingPaints();
    EXPECT_FALSE(chartDrawn(w)) << "the next paint does not draw again";

    // The option is changed while the window exists, so it is hidden, shown and activated again
    // before the chart is expected without the button.
    settings("[Options]\r\nAutoFilterSim=1\r\n");
    w.hide();
    w.show();
    w.userActivate();
    services_.runPendingPaints();
    EXPECT_TRUE(chartDrawn(w));
    w.userResize(800, 560);
    services_.runPendingPaints();
    EXPECT_TRUE(chartDrawn(w)) << "a resize draws with AutoFilterSim on";
}

}  // namespace
