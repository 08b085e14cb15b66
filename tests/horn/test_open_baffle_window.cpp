// The open-baffle window: its labels and their limits, the chart's markers
// and Q readout, the cursor readout, the comparison export, the restore of
// [Offen] once per showing, and its files with their readers, the
// comparison window's imports included.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <variant>

#include "analysis/compare_import.h"
#include "core/frequency_grid.h"
#include "core/text_file.h"
#include "golden.h"
#include "horn/open_baffle_window.h"
#include "platform/ini_file.h"
#include "window_harness.h"

namespace {

using namespace platform;

// Golden files are looked up below the folder the build names in KORVALDE_TEST_DATA, so the tests
// don't depend on the working directory.
std::filesystem::path golden(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "horn" / name;
}

// Base of every test on this window. The driver is put into the global CurrentDriver before open()
// creates the window, and the helpers read what the window painted from the operation list of its
// canvas.
class OpenWindowTest : public wintest::WindowHarness {
protected:
    // The harness is set up first, so the driver values below win over whatever it leaves in
    // CurrentDriver. They fit together: Qes x Qms / (Qes + Qms) = 0.513 x 2.04 / 2.553 = 0.41, the
    // Qts given. Re = 6.8 also fixes the upper limit of the series resistance at 68 ohms.
    void SetUp() override {
        WindowHarness::SetUp();
        TDriverParams& d = CurrentDriver;
        d.Qts = 0.41;
        d.Qes = 0.513;
        d.Qms = 2.04;
        d.fs = 29;
        d.Re = 6.8;
        d.Vas = 100;
    }
    // The pending paints are run before returning, because texts() and curveDrawn() inspect
    // recorded drawing operations and would find nothing current without them.
    Toffen& open() {
        Toffen& w = create(offen);
        w.show();
        services_.runPendingPaints();
        return w;
    }
    /// The texts drawn on the window.
    static std::vector<draw::Text> texts(const Toffen& w) {
        std::vector<draw::Text> out;
        for (const auto& op : w.canvas().list().ops)
            if (const auto* t = std::get_if<draw::Text>(&op)) out.push_back(*t);
        return out;
    }
    static const draw::Text* textStarting(const Toffen& w, const std::string& head) {
        // The list is static so that the returned pointer outlives the call. The next call refills
        // it, so a pointer from an earlier call must not be used after that.
        static std::vector<draw::Text> kept;
        kept = texts(w);
        for (const draw::Text& t : kept)
            if (t.text.starts_with(head)) return &t;
        // Null means that no text with this beginning was drawn; tests use it to prove that a
        // marker is absent.
        return nullptr;
    }
    // A changed settings file takes effect on a new showing, so tests that switch the language
    // write the settings first and then call this.
    void reopen(Toffen& w) {
        w.close();
        w.show();
        services_.runPendingPaints();
    }
    static bool curveDrawn(const Toffen& w) {
        // The response curve is told from other lines on the chart by its number of points: only a
        // polyline of more than 300 counts.
        for (const auto& op : w.canvas().list().ops)
            if (const auto* p = std::get_if<draw::Polyline>(&op); p && p->points.size() > 300) return true;
        return false;
    }
};

TEST_F(OpenWindowTest, TheExampleDriverGivesItsLabelsMarkerAndQ) {
    Toffen& w = open();
    EXPECT_EQ(w.caption(), "Acme W8 im offenen Gehäuse");
    // The path edit holds 100 cm, of which half is the baffle width d = 0.5 m. The cut-off is 340
    // / (4 x 0.5) = 170 Hz.
    EXPECT_EQ(w.Label3->caption(), "untere Grenzfrequ. der Abstimmung 170 Hz, einfache Schallwandbreite 0,500 m");
    EXPECT_EQ(w.Label4->caption(), "Schalldruckverlust bei höheren Frequ. 0,0 dB");
    EXPECT_TRUE(w.Label5->visible());
    // At 29 Hz the baffle takes 10 log10(1 + (340 / (4 x 29 x 0.5))^2) = 15.5 dB, a factor of
    // 0.168. Applied to the Qts of 0.41 this leaves 0.07, shown as 0,1.
    EXPECT_EQ(w.Label5->caption(), "Einbaugüte Qtc= 0,1 bei 29 Hz ");
    EXPECT_TRUE(curveDrawn(w));
    EXPECT_NE(textStarting(w, "-3,0 dB @ 188 Hz"), nullptr);
    EXPECT_EQ(textStarting(w, "max."), nullptr) << "a rising curve has no peak marker";
    EXPECT_EQ(w.Edit1->hint(), "gültig 2 bis 1000 cm");
    EXPECT_EQ(w.Edit2->hint(), "gültig 0 bis 1000 Ohm und bis 10 x Re");

    // One ohm in series with Re = 6.8 costs 20 log10(7.8 / 6.8) = 1.2 dB. With the box checked the
    // marker looks for -3 - 1.2 = -4.2 dB instead of -3 dB.
    w.Edit2->userSetText("1");
    w.CheckBox2->userClick();
    EXPECT_EQ(w.Label4->caption(), "Schalldruckverlust bei höheren Frequ. 1,2 dB");
    EXPECT_NE(textStarting(w, "-4,2 dB @ "), nullptr) << "the threshold moves down by the loss";

    // A 30 cm path: the level at fs lies on the chart's floor (the baffle alone takes
    // 10 log10(1 + (340 / (4 x 29 x 0.15))^2) = 25.8 dB), so no Q; the -3 dB point is noted off the chart.
    w.CheckBox2->userClick();
    w.Edit2->userSetText("0");
    w.Edit1->userSetText("30");
    // The baffle's 25.8 dB and the driver's own 20 log10(0.41) = -7.7 dB put the level at fs near
    // -33.5 dB, below the floor of -30 dB.
    EXPECT_FALSE(w.Label5->visible());
    EXPECT_EQ(textStarting(w, "-3,0 dB @ "), nullptr);
    const draw::Text* note = textStarting(w, "-3,0 dB bei ");
    // The assertion must stop the test here, since the next line dereferences the pointer.
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text.ends_with(" Hz (außerhalb)")) << note->text;
    // The path goes back to 100 cm so that the English labels below can be compared with the same
    // 170 Hz and Q.
    w.Edit1->userSetText("100");

    // In English the numbers change too: 0,500 becomes 0.500, so the decimal sign follows the
    // language of the texts.
    settings("[Info]\r\nSprache=english\r\n");
    reopen(w);
    EXPECT_EQ(w.caption(), "Acme W8 in open box");
    EXPECT_EQ(w.Label3->caption(), "lower cut tuning frequency 170 Hz, single baffle width 0.500 m");
    EXPECT_EQ(w.Label5->caption(), "Quality in box Qtc= 0.1 at 29 Hz ");
    EXPECT_EQ(w.Edit1->hint(), "valid 2 to 1000 cm");
    EXPECT_EQ(w.Edit2->hint(), "valid 0 to 1000 ohms and up to 10 x Re");
}

// Each limit is tried on the last valid value and just beyond it: 2 and 1 cm, 1000 and 1001 cm, 68
// and 68.1 ohms. The two edits are judged apart, so a wrong resistance leaves the cut-off label
// standing, which depends on the path alone: 2 cm gives d = 0.01 m and 340 / 0.04 = 8500 Hz.
TEST_F(OpenWindowTest, PathAndResistanceLimits) {
    Toffen& w = open();
    const struct {
        const char* path;
        const char* resistance;
        const char* label3;   ///< its start
        bool pathRed, resistanceRed;
    } cases[] = {
        {"2", "0", "untere Grenzfrequ. der Abstimmung 8500 Hz", false, false},
        {"1", "0", "-", true, false},
        {"1000", "0", "untere Grenzfrequ. der Abstimmung 17 Hz", false, false},
        {"1001", "0", "-", true, false},
        {"cm", "0", "-", true, false},
        {"100", "68", "untere Grenzfrequ. der Abstimmung 170 Hz", false, false},
        {"100", "68,1", "untere Grenzfrequ. der Abstimmung 170 Hz", false, true},
        {"100", "-1", "untere Grenzfrequ. der Abstimmung 170 Hz", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " / " + c.resistance);
        // Both edits are set in every round, so no value of the previous case takes part in the
        // checks.
        w.Edit2->userSetText(c.resistance);
        w.Edit1->userSetText(c.path);
        EXPECT_TRUE(w.Label3->caption().starts_with(c.label3)) << w.Label3->caption();
        EXPECT_EQ(w.Edit1->color(), c.pathRed ? colors::Red : colors::Window);
        EXPECT_EQ(w.Edit2->color(), c.resistanceRed ? colors::Red : colors::Window);
        // One red edit is enough to suppress the curve, whichever of the two it is.
        EXPECT_EQ(curveDrawn(w), !c.pathRed && !c.resistanceRed);
        // A Q only of a valid design, and only where the level at fs lies above the chart's floor.
        if (c.pathRed || c.resistanceRed) {
            EXPECT_FALSE(w.Label5->visible());
        }
        if (w.Label5->visible()) {
            // A Q that would round to zero must not appear; the label is hidden instead.
            EXPECT_EQ(w.Label5->caption().find("Qtc= 0,0 "), std::string::npos);
        }
    }
    // A red resistance, above the driver's limit, huge or no number, gives no loss.
    for (const std::string& red : {std::string("100"), std::string("x"), "1" + std::string(308, '0')}) {
        // 1 followed by 308 zeros is 1e308, still below the largest double of about 1.8e308, so
        // such a text can be a finite number and has to fail on the limit.
        w.Edit2->userSetText(red);
        EXPECT_EQ(w.Edit2->color(), colors::Red);
        EXPECT_EQ(w.Label4->caption(), "Schalldruckverlust bei höheren Frequ. ? dB");
        // The path is still the valid 100 cm of the last table row, so the missing curve is due to
        // the resistance alone.
        EXPECT_FALSE(curveDrawn(w));
    }
}

TEST_F(OpenWindowTest, APeakIsLabelledRightOfItUpTo200HzAndLeftAbove) {
    const struct {
        double fs;
        const char* path;
        const char* text;
        double peak;   ///< Hz
        bool right;
    } cases[] = {{60, "40", "max.-10dB/73,0 Hz", 73, true}, {200, "10", "max.-11dB/243,0 Hz", 243, false}};
    // With the example's Qts of 0.41 the curve only rises and has no peak; a Qts of 2 produces
    // one.
    CurrentDriver.Qts = 2;
    Toffen& w = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Writing the global doesn't redraw anything by itself. The path typed on the next line
        // makes the window compute with the new fs, so this order matters.
        CurrentDriver.fs = c.fs;
        w.Edit1->userSetText(c.path);
        const draw::Text* t = textStarting(w, "max.");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text, c.text);
        const int width = w.clientWidth() - 2 * AppSettings.spaceside;
        // The frequency axis is logarithmic and starts with 10 Hz at the left margin, where
        // log10(10) - 1 is 0. A decade takes 0.6221 of the width: 73 Hz lies at 0.8633 x 0.6221 =
        // 0.54 of it and 243 Hz at 0.86, which leaves little room on the right for a label.
        const int peakX = AppSettings.spaceside + int(std::lround(0.6221 * width * (std::log10(c.peak) - 1)));
        EXPECT_EQ(t->at.x >= peakX, c.right) << t->at.x << " against " << peakX;
    }
}

TEST_F(OpenWindowTest, TheCursorReadsTheChartOrTheCurve) {
    Toffen& w = open();
    const int ss = AppSettings.spaceside;
    ShiftState left;
    left.left = true;
    // The left button selects the curve's own value at the pointer's frequency. Of the -44.8 dB
    // the baffle takes 10 log10(1 + 17^2) = 24.6 dB at 10 Hz, and the rest is the driver's fall
    // below its resonance.
    w.userMouseMove(left, ss, 300);
    EXPECT_EQ(w.caption(), "Acme W8 im offenen Gehäuse (Kurve -44,8 dB bei 10,0 Hz)") << "the true level below -30 dB";
    // Without a button the caption gives the chart position under the pointer, whatever the curve
    // does there.
    w.userMouseMove({}, ss, 100);
    EXPECT_EQ(w.caption(), "Acme W8 im offenen Gehäuse (Cursor 10,0Hz / 10,0dB)");
    // This high up the pointer is outside the chart, so the readout disappears and the caption
    // keeps only its trailing blank.
    w.userMouseMove({}, ss, 20);
    EXPECT_EQ(w.caption(), "Acme W8 im offenen Gehäuse ");
    w.Edit1->userSetText("9");   // d = 0.045 m: drawn, but no curve readout
    w.userMouseMove(left, ss, 300);
    EXPECT_EQ(w.caption(), "Acme W8 im offenen Gehäuse (Kurve 0,0 dB bei 10,0 Hz)");
}

TEST_F(OpenWindowTest, TheExportFillsTheSlotAsTabled) {
    Toffen& w = open();
    // Ql is given a value beforehand to show that the export leaves this one field of the slot
    // alone.
    BoxSimulationSlot.ResultValues[2].Ql = 7;
    w.Edit2->userSetText("1");
    // The choice counts from 0 while the slots count from 1: entry 1 fills index 2, and the
    // refresh below is reported as 3.
    w.exportbox->userChoose(1);
    EXPECT_TRUE(messages().empty());
    const resultvalues& v = BoxSimulationSlot.ResultValues[2];
    EXPECT_EQ(v.BoxType, BoxOpenBaffle);
    EXPECT_EQ(v.DriverCount, 1);
    EXPECT_EQ(v.Ql, 7) << "Ql stays";
    // BoxValue2 receives the series resistance in ohms and BoxValue4 the baffle width d in metres;
    // the other box values are expected to be zero.
    EXPECT_EQ(double(v.BoxValue1), 0);
    EXPECT_EQ(double(v.BoxValue2), 1);
    EXPECT_EQ(double(v.BoxValue4), 0.5);
    EXPECT_EQ(double(v.BoxValue3 + v.BoxValue5 + v.BoxValue6), 0);
    EXPECT_EQ(v.Description, "Acme W8");
    EXPECT_EQ(double(v.SPL), 88.5);
    // Element 0 holds 1.0 and no level. In the curve the index then equals the frequency in Hz, so
    // [100] is the level at 100 Hz.
    EXPECT_EQ(double(BoxSimulationSlot.ResultCurves[2][0]), 1.0);
    const double at100 = horn::OpenBaffleLevel(w.model(), 100, horn::kStoredBoxFactor);
    // At 100 Hz the baffle takes 10 log10(1 + 1.7^2) = 5.9 dB and the series ohm 1.2 dB; the
    // driver's own response accounts for the rest.
    EXPECT_NEAR(at100, -7.95, 0.005);
    EXPECT_NEAR(double(BoxSimulationSlot.ResultCurves[2][100]), at100, 1e-9) << "box factor 1";
    EXPECT_LT(double(BoxSimulationSlot.ResultCurves[2][5]), -30) << "no -30 dB floor";
    EXPECT_EQ(BoxSimulationSlot.ResultGrid[2][0], 1.0);
    // The grid also keeps 1.0 in element 0, so its levels start one place later than the index
    // that FrequencyToIndex gives.
    EXPECT_NEAR(BoxSimulationSlot.ResultGrid[2][std::size_t(FrequencyToIndex(100) + 1)], at100, 1e-9);
    EXPECT_EQ(refreshed_, std::vector<int>{3});

    // A used slot is asked for; No keeps it.
    services_.queueAnswer(MsgResult::No);
    w.Edit2->userSetText("0");
    w.exportbox->userChoose(1);
    EXPECT_EQ(messages(), std::vector<std::string>{"Vorhandene Simulation überschreiben?"});
    // The edit now says 0 ohms, so the 1 still in the slot proves that nothing was overwritten.
    EXPECT_EQ(double(BoxSimulationSlot.ResultValues[2].BoxValue2), 1);
}

TEST_F(OpenWindowTest, NoExportWithoutADrawnDesignOfTenCentimetres) {
    Toffen& w = open();
    for (const char* path : {"9", "1", "x"}) {
        SCOPED_TRACE(path);
        w.Edit1->userSetText(path);
        w.exportbox->userChoose(0);
        // Exactly one message is expected in each round, which works because messages() hands over
        // what was shown and starts empty again. A path of 9 cm is refused here although its curve
        // is drawn.
        EXPECT_EQ(messages(), std::vector<std::string>{"keine simulationsdaten / no data"});
    }
    // The path is made valid again so that only the resistance can be the reason for the refusal;
    // 69 ohms is just over 10 x 6.8.
    w.Edit1->userSetText("100");
    for (const char* rs : {"x", "69"}) {
        SCOPED_TRACE(rs);
        w.Edit2->userSetText(rs);
        w.exportbox->userChoose(0);
        EXPECT_EQ(messages(), std::vector<std::string>{"keine simulationsdaten / no data"});
    }
    EXPECT_FALSE(BoxSimulationSlot.used(1));
    EXPECT_EQ(w.exportbox->style(), ComboStyle::DropDownList) << "typing cannot reach the export";
}

TEST_F(OpenWindowTest, OffenComesBackOncePerShowingAndOnlyAValidPath) {
    // The section must be in the settings file before the window is shown, since it is read during
    // the showing.
    settings("[Options]\r\nSaveBox=1\r\n[Offen]\r\nAbstand=50\r\nwiderstand=2,5\r\n");
    Toffen& w = open();
    EXPECT_EQ(w.Edit1->text(), "50");
    EXPECT_EQ(w.Edit2->text(), "2,5");
    w.Edit1->userSetText("80");
    // Activating the main window and then this one imitates a user who switches away and back
    // without closing.
    mainWindow().userActivate();
    w.userActivate();
    EXPECT_EQ(w.Edit1->text(), "80") << "typed values survive a return from another window";
    // The path is now invalid, so closing must leave the stored 50 in place.
    w.Edit1->userSetText("0");
    w.close();
    EXPECT_EQ(IniFile(AppSettings.SettingsFile).readString("Offen", "Abstand", ""), "50") << "no path, nothing written";

    for (const char* stored : {"0", "-5", "1001", "x"}) {
        SCOPED_TRACE(stored);
        settings(std::string("[Options]\r\nSaveBox=1\r\n[Offen]\r\nAbstand=") + stored + "\r\nwiderstand=3\r\n");
        // 120 differs from every stored path, so an edit still showing it proves that the bad path
        // was not taken.
        w.Edit1->setText("120");
        w.show();
        services_.runPendingPaints();
        EXPECT_EQ(w.Edit1->text(), "120");
        // The stored resistance of 3 is valid, yet it is ignored together with the bad path: the
        // section is restored as a whole or not at all.
        EXPECT_EQ(w.Edit2->text(), "2,5");
        w.close();
    }
    // Each close had a valid path of 120 in the edit, so the last one replaced the stored x and 3
    // with the window's own values.
    const IniFile ini(AppSettings.SettingsFile);
    EXPECT_EQ(ini.readString("Offen", "Abstand", ""), "120");
    EXPECT_EQ(ini.readString("Offen", "widerstand", ""), "2,5");
}

// ---- files ------------------------------------------------------------------------------

class OpenFilesTest : public OpenWindowTest {
protected:
    // The file dialog's answer is queued before the click that opens it. Filter 1 writes the
    // configuration (.kvlcfg), 2 the text and 3 the export, both as .txt; the extension is added
    // to the name.
    void save(Toffen& w, const std::string& name, int filter) {
        services_.queueFile(path(name), filter);
        w.SpeedButton5->userClick();
    }
    // Unlike save(), this takes the full path with its extension.
    void load(Toffen& w, const std::string& file) {
        services_.queueFile(file, 1);
        w.SpeedButton6->userClick();
    }
};

TEST_F(OpenFilesTest, ConfigurationTextAndExportMatchTheirGoldenFiles) {
    Toffen& w = open();
    w.Edit1->userSetText("100,6");
    w.Edit2->userSetText("1,25");
    w.CheckBox2->userClick();
    save(w, "open", 1);
    testfiles::expectGolden(path("open.kvlcfg"), golden("open.kvlcfg"));
    save(w, "open", 2);
    testfiles::expectGolden(path("open.txt"), golden("open_de.txt"));
    // Text and export share the name open.txt, so the third save asks before replacing. The text
    // therefore has to be compared before this point.
    services_.queueAnswer(MsgResult::Yes);
    save(w, "open", 3);
    testfiles::expectGolden(path("open.txt"), golden("open_export.txt"));
    EXPECT_EQ(messages(), std::vector<std::string>{"vorhandene Datei " + path("open.txt") + " ersetzen?"});

    settings("[Info]\r\nSprache=english\r\n");
    reopen(w);
    save(w, "open_en", 2);
    testfiles::expectGolden(path("open_en.txt"), golden("open_en.txt"));
}

TEST_F(OpenFilesTest, AFailedWriteIsReported) {
    Toffen& w = open();
    for (int filter : {1, 2, 3}) {
        // The folder doesn't exist, so all three writers must fail, each with a single message.
        // Only its beginning is compared, because the rest contains the path.
        SCOPED_TRACE(filter);
        save(w, "no-such-folder/open", filter);
        const auto shown = messages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].rfind("Datei nicht gespeichert.\nCannot write the file ", 0), 0u) << shown[0];
    }
}

TEST_F(OpenFilesTest, TextFilesOfEitherLanguageComeBack) {
    Toffen& w = open();
    w.Edit1->userSetText("100,6");   // d = 0.503 m
    w.Edit2->userSetText("1,5");
    save(w, "de", 2);
    settings("[Info]\r\nSprache=english\r\n");
    reopen(w);
    save(w, "en", 2);
    for (const char* file : {"de.txt", "en.txt"}) {
        SCOPED_TRACE(file);
        // Both edits are moved away from the saved values, so that a load that does nothing can't
        // pass.
        w.Edit1->userSetText("50");
        w.Edit2->userSetText("0");
        load(w, path(file));
        // The file carries d, and the path comes back as 2 x 50.3 = 100.6 cm, shown rounded to
        // whole centimetres.
        EXPECT_EQ(w.Edit1->text(), "101");
        // The window is English in both rounds, so the comma shows that the resistance is taken
        // over in the spelling of the file.
        EXPECT_EQ(w.Edit2->text(), std::string(file) == "de.txt" ? "1,5" : "1.5");
        EXPECT_TRUE(messages().empty());
    }
}

TEST_F(OpenFilesTest, AFileThatIsNotTakenIsToldWhateverItsScore) {
    Toffen& w = open();
    save(w, "good", 2);
    const auto lines = *readTextFileLines(path("good.txt"));
    // Each variant edits its own copy of the good file's lines, so exactly one thing is wrong in
    // each file.
    const auto variant = [&](const std::string& name, auto edit) {
        std::vector<std::string> l = lines;
        edit(l);
        writeTextFile(path(name), l);
        return path(name);
    };
    const std::string noHeader = variant("noheader.txt", [](auto& l) { l[0] = "some text"; });
    // Erasing ten lines from the fourth on moves everything behind them up, and the 80 empty lines
    // of the next variant push the table down. Both leave the first line intact, so a right header
    // alone must not be enough.
    const std::string earlyMount = variant("early.txt", [](auto& l) { l.erase(l.begin() + 3, l.begin() + 13); });
    const std::string lateTable = variant("late.txt", [](auto& l) { l.insert(l.begin() + 20, 80, ""); });
    for (const std::string& file : {noHeader, earlyMount, lateTable}) {
        SCOPED_TRACE(file);
        w.Edit1->userSetText("50");
        load(w, file);
        EXPECT_EQ(messages(), std::vector<std::string>{"Keine Korvalde Simulations-Datei"});
        EXPECT_EQ(w.Edit1->text(), "50");
    }
    // A file that can't be read at all gets a different message from one that is read but not
    // recognised.
    load(w, path("missing.txt"));
    EXPECT_EQ(messages(), std::vector<std::string>{"Konnte Werte aus Datei nicht lesen"});
}

TEST_F(OpenFilesTest, ConfigurationRoundTripAndTheKeptDriver) {
    Toffen& w = open();
    save(w, "c", 1);
    const std::string file = path("c.kvlcfg");
    // Saved with an invalid resistance, the curve of another module stays.
    IniFile(file).update([](IniText& t) { t.set("simulation", "savedfrom", "closed"); });
    w.Edit2->userSetText("x");
    services_.queueAnswer(MsgResult::Yes);
    save(w, "c", 1);
    // The question of this save is of no interest; fetching the messages empties the list for the
    // count below.
    messages();
    EXPECT_EQ(IniFile(file).readString("simulation", "savedfrom", ""), "closed");

    // Another driver in the file, kept: [open] is written and [simulation] goes.
    IniFile(file).update([](IniText& t) { t.set("TSP", "name", "Other"); });
    w.Edit2->userSetText("0");
    // Queued answers are used up in the order of the questions, so Yes belongs to the first and No
    // to the second.
    services_.queueAnswer(MsgResult::Yes);   // replace the data
    services_.queueAnswer(MsgResult::No);    // keep the saved TSPs
    save(w, "c", 1);
    const auto asked = messages();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[1].starts_with("überschreibe vorhandene Lautsprecherdaten (TSP) und Simulation von Acme Other"));
    EXPECT_EQ(IniFile(file).readString("TSP", "name", ""), "Other");
    EXPECT_FALSE(IniFile(file).sectionExists("simulation"));
    EXPECT_EQ(IniFile(file).readString("open", "Rseries", ""), "0.00");

    IniFile(file).update([](IniText& t) {
        t.set("open", "distance_m", "0.5");
        t.set("open", "Rseries", "2.5");
        t.set("open", "CheckBox-3dB", "1");
    });
    // 30 cm differs from the 2 x 0.5 m = 100 cm in the file, so the edit must change on loading.
    // Answering No refuses only the file's driver; the values of [open] are still taken.
    w.Edit1->userSetText("30");
    services_.queueAnswer(MsgResult::No);   // not the file's driver
    load(w, file);
    const auto loaded = messages();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_TRUE(loaded[0].starts_with("lade und benutze Daten von Acme Other")) << loaded[0];
    EXPECT_EQ(w.Edit1->text(), "100");
    EXPECT_EQ(w.Edit2->text(), "2,50");
    EXPECT_TRUE(w.CheckBox2->checked());

    // Cut inside a key: the path read before the cut is kept, the rest is named.
    testfiles::writeAll(path("cut.kvlcfg"), "[open]\r\nkey=1\r\ndistance_m=0.6\r\nRser");
    load(w, path("cut.kvlcfg"));
    EXPECT_EQ(messages(), std::vector<std::string>{"Die Datei " + path("cut.kvlcfg") +
                                                   " ist unvollständig; diese Werte erhielten ihre Vorgaben: "
                                                   "CheckBox-3dB, Rseries"});
    EXPECT_EQ(w.Edit1->text(), "120");
    EXPECT_EQ(w.Edit2->text(), "0,00");
}

TEST_F(OpenFilesTest, TheComparisonImportsReadWhatTheWindowWrites) {
    Toffen& w = open();
    w.Edit2->userSetText("1,25");
    save(w, "cmp", 1);
    save(w, "cmp", 2);
    // The model is copied from the window and gives the expected level independently of the files.
    const horn::OpenBaffleModel m = w.model();
    for (const char* file : {"cmp.kvlcfg", "cmp.txt"}) {
        SCOPED_TRACE(file);
        const analysis::ImportResult r = analysis::importConfigFile(path(file), 1, analysis::slotImage(1));
        ASSERT_TRUE(r.stored);
        EXPECT_EQ(r.slot.values.BoxType, BoxOpenBaffle);
        // The tolerance allows for a file value rounded to one decimal: 1.25 read back as 1.2 or
        // 1.3 is off by 0.05.
        EXPECT_NEAR(double(r.slot.values.BoxValue2), 1.25, 0.051);
        EXPECT_NEAR(double(r.slot.values.BoxValue4), 0.5, 1e-9);
        EXPECT_NEAR(double(r.slot.curve[100]), horn::OpenBaffleLevel(m, 100, 1), 0.051);
    }
}

}  // namespace
