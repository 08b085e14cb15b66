// The thermistor window through the fake services: the working point, the
// colour bands and the grid as shown, the chart and the schematics as
// canvas dumps, the section NTCR and the table file in both variants and
// languages.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "canvas_golden.h"
#include "components/ntc_window.h"
#include "core/shared_records.h"
#include "golden.h"
#include "platform/canvas_dump.h"
#include "platform/ini_file.h"
#include "window_harness.h"

namespace {

using namespace platform;

// The golden files lie in the components folder of the test data, whose root comes in as a macro
// from the build.
std::filesystem::path dataFile(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "components" / name;
}

class NtcWindow : public wintest::WindowHarness {
protected:
    // Opens the thermistor window in the wanted language and returns it painted. The language goes
    // both into AppSettings and into the settings text, so the two agree before the window is
    // created; the paints left waiting by show() then run, so that the canvases hold a drawing.
    TNTCR& open(bool english = false) {
        AppSettings.Language = english ? "english" : "deutsch";
        settings(english ? "[Info]\r\nSprache=english\r\n" : "[Info]\r\nSprache=deutsch\r\n");
        TNTCR& w = create(NTCR);
        w.show();
        services_.runPendingPaints();
        return w;
    }
    // Reads the six cells of one temperature: °C, R, Ux, ADC count, power in the NTC and power in
    // R2. Row 0 is the heading, so with Tmin = -40 the 60 °C line is row 60 + 40 + 1 = 101. Tmin
    // is read from the window at the call, so the lookup still fits after the range was scrolled.
    std::vector<std::string> row(TNTCR& w, int temperature) {
        std::vector<std::string> cells;
        for (int c = 0; c < 6; ++c) cells.push_back(w.StringGrid1->cell(c, temperature - w.Tmin + 1));
        return cells;
    }
};

TEST_F(NtcWindow, ShowsTheDefaultWorkingPointAndTable) {
    TNTCR& w = open();
    EXPECT_EQ(w.Edit1->text(), "2,91");
    EXPECT_EQ(w.Edit3->text(), "3,872");
    EXPECT_EQ(w.Label1->caption(), "Tmin = -40 °C");
    EXPECT_EQ(w.LabelTmax->caption(), "Tmax = 125 °C");
    EXPECT_EQ(w.Label7->caption(), "ADC: 12 bit (0 ... 4095 d)");
    // From -40 to 125 °C there are 166 temperatures, and the heading makes 167 rows.
    EXPECT_EQ(w.StringGrid1->rowCount(), 167);
    EXPECT_EQ(row(w, 60), (std::vector<std::string>{"60", "2,913", "3,872", "3171", "0,44", "1,50"}));
    EXPECT_EQ(row(w, 25)[3], "2047");
    EXPECT_TRUE(w.Image1->visible());
    // Puts the NTC below R2: the schematics swap, and Ux becomes the rest of the supply, 5 - 3.872
    // = 1.128 V.
    w.RadioButton7->userClick();
    EXPECT_TRUE(w.Image2->visible());
    EXPECT_FALSE(w.Image1->visible());
    EXPECT_EQ(w.Edit3->text(), "1,128");
    // Greyed controls say why.
    EXPECT_FALSE(w.RadioButton9->enabled());
    EXPECT_EQ(w.RadioButton9->hint(), "nicht berechnet: nur NTC-Thermistoren");
    EXPECT_EQ(w.RadioButton5->hint(), "nicht berechnet: nur das Beta-Modell");
    EXPECT_FALSE(w.RadioButton13->enabled());
    EXPECT_NE(w.RadioButton13->hint(), "");
}

TEST_F(NtcWindow, EachSourceComputesTheOthers) {
    TNTCR& w = open(true);
    // Makes the voltage the source, which opens its edit for typing and locks that of the
    // temperature.
    w.RadioButton3->userClick();
    EXPECT_TRUE(w.Edit3->enabled());
    EXPECT_FALSE(w.Edit2->enabled());
    w.Edit3->userSetText("2");
    // NTC on top: 10 · (5/2 - 1) = 15 kOhm. After the switch below, the same 2 V lie across the
    // NTC, so R = 10 · 2 / (5 - 2) = 6.667 kOhm.
    EXPECT_EQ(w.Edit1->text(), "15.000");
    EXPECT_EQ(w.Edit2->text(), "15.05");
    w.RadioButton7->userClick();
    EXPECT_EQ(w.Edit1->text(), "6.667");
    EXPECT_EQ(w.Edit2->text(), "35.67");
    // The NTC is still below here, but 10 kOhm against 10 kOhm gives 2.5 V in either position.
    w.RadioButton1->userClick();
    w.Edit1->userSetText("10");
    EXPECT_EQ(w.Edit2->text(), "25.00");
    EXPECT_EQ(w.Edit3->text(), "2.500");
}

TEST_F(NtcWindow, ColoursItsInputsByTheirBands) {
    TNTCR& w = open();
    // Pointers to members let one table name both the edit under test and the radio button that
    // makes its quantity the source. Yellow marks a number that is still accepted but lies outside
    // the usual band, red one that cannot be used, such as a Ux equal to the supply.
    const struct { Edit* TNTCR::*edit; RadioButton* TNTCR::*source; const char* text; Color colour; } cases[] = {
        {&TNTCR::Edit1, &TNTCR::RadioButton1, "1079,107", colors::Yellow},
        {&TNTCR::Edit1, &TNTCR::RadioButton1, "0,05", colors::Yellow},
        {&TNTCR::Edit2, &TNTCR::RadioButton2, "200,85", colors::Yellow},
        {&TNTCR::Edit2, &TNTCR::RadioButton2, "-263,15", colors::Red},
        {&TNTCR::Edit4, &TNTCR::RadioButton2, "0,5", colors::Red},
        {&TNTCR::Edit4, &TNTCR::RadioButton2, "999", colors::Yellow},
        {&TNTCR::Edit5, &TNTCR::RadioButton2, "0,05", colors::Yellow},
        {&TNTCR::Edit6, &TNTCR::RadioButton2, "101", colors::Yellow},
        {&TNTCR::Edit7, &TNTCR::RadioButton2, "100", colors::Yellow},
        {&TNTCR::Edit3, &TNTCR::RadioButton3, "5", colors::Red},
    };
    // The source is chosen before the text goes in. After the colour check the edit gets a plain
    // number again, 3500 for Edit4, 5 for Edit7 and 10 for the rest, so that one row's odd value
    // does not colour the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        (w.*c.source)->userClick();
        (w.*c.edit)->userSetText(c.text);
        EXPECT_EQ((w.*c.edit)->color(), c.colour);
        (w.*c.edit)->userSetText((w.*c.edit)->name() == "Edit4" ? "3500" : (w.*c.edit)->name() == "Edit7" ? "5" : "10");
    }
}

TEST_F(NtcWindow, TheTableFollowsEveryInputButTheTypedWorkingPoint) {
    // Each change is followed by a typed temperature, which finds the table
    // as it was filled: a table kept from before the change would show.
    TNTCR& w = open();
    const std::vector<std::string> first = row(w, 60);
    // Another working point moves R to R25, yet the 60 °C row must stay as it was, because the
    // table depends on the divider and not on the typed temperature.
    w.Edit2->userSetText("25");
    EXPECT_EQ(w.Edit1->text(), "10,00");
    EXPECT_EQ(row(w, 60), first);
    struct Change {
        const char* what;
        std::function<void()> apply;
        std::vector<std::string> row60;
    };
    // The changes pile up, so their order matters: the R25 row is 22 · 0.2443 = 5.374 kOhm because
    // B is still 4000. Lowering U leaves the count at 1910, since the count depends on the ratio
    // Ux/U alone. Moving the NTC below changes Ux and the count but not the two powers, as the
    // current stays the same.
    const std::vector<Change> changes{
        {"B", [&] { w.Edit4->userSetText("4000"); }, {"60", "2,443", "4,018", "3291", "0,39", "1,61"}},
        {"R25", [&] { w.Edit5->userSetText("22"); }, {"60", "5,374", "3,252", "2663", "0,57", "1,06"}},
        {"R2", [&] { w.Edit6->userSetText("4,7"); }, {"60", "5,374", "2,333", "1910", "1,32", "1,16"}},
        {"U", [&] { w.Edit7->userSetText("3,3"); }, {"60", "5,374", "1,540", "1910", "0,58", "0,50"}},
        {"NTC below", [&] { w.RadioButton7->userClick(); }, {"60", "5,374", "1,760", "2184", "0,58", "0,50"}},
        {"ADC bits", [&] { w.ScrollBar3->userScroll(16); }, {"60", "5,374", "1,760", "34959", "0,58", "0,50"}},
        {"language", [&] { AppSettings.Language = "english"; }, {"60", "5.374", "1.760", "34959", "0.58", "0.50"}},
        {"invalid supply", [&] { w.Edit7->userSetText("0"); }, {"60", "?", "?", "?", "?", "?"}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply();
        // Edit2 already holds 25, so 30 goes in first; that way both entries are real changes and
        // each leads to a new calculation.
        w.Edit2->userSetText("30");
        w.Edit2->userSetText("25");
        EXPECT_EQ(row(w, 60), c.row60);
    }
    // The supply is still 0 from the last change, so this shows that the number of rows and the
    // temperature column follow Tmin even without valid figures: 125 + 20 + 1 temperatures and the
    // heading make 147.
    w.ScrollBar1->userScroll(-20);
    w.Edit2->userSetText("30");
    EXPECT_EQ(w.StringGrid1->rowCount(), 147);
    EXPECT_EQ(w.StringGrid1->cell(0, 1), "-20");
}

TEST_F(NtcWindow, AnInvalidWorkingPointLeavesQuestionMarksAndNoChart) {
    TNTCR& w = open();
    w.RadioButton3->userClick();
    // Ux equal to the supply of 5 V would need an NTC of 0 Ohm. The temperature column stays
    // readable while the five computed cells turn into question marks.
    w.Edit3->userSetText("5");
    EXPECT_FALSE(w.NtcModelValid);
    EXPECT_EQ(row(w, 60), (std::vector<std::string>{"60", "?", "?", "?", "?", "?"}));
    w.RadioButton2->userClick();
    w.Edit4->userSetText("1000000");   // R(T) overflows at -40 °C
    EXPECT_FALSE(w.NtcModelValid);
    EXPECT_EQ(w.Edit2->color(), colors::Red) << "the source edit of a point outside the model";
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.PaintBox1->canvas()), dataFile("ntc_chart_invalid.canvas"), 1));
}

TEST_F(NtcWindow, ChartsAsDrawn) {
    TNTCR& w = open();
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.PaintBox1->canvas()), dataFile("ntc_chart_linear.canvas"), 1));
    w.CheckBox1->userClick();
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.PaintBox1->canvas()), dataFile("ntc_chart_log.canvas"), 1));
    // The second click switches the logarithmic scale off again, so the voltage chart is drawn on
    // a linear axis.
    w.CheckBox1->userClick();
    w.RadioButton12->userClick();
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.PaintBox1->canvas()), dataFile("ntc_chart_voltage.canvas"), 1));
    w.RadioButton11->userClick();
    // The limits -50 and 85 fall between the labelled temperatures: -40 and 80 lie inside and must
    // appear, -60 and 100 lie outside and must not. The searches include the quotes of the dump,
    // so a longer label cannot match by its tail.
    w.ScrollBar1->userScroll(-50);
    w.ScrollBar2->userScroll(85);
    const std::string dump = dumpCanvas(w.PaintBox1->canvas());
    EXPECT_NE(dump.find("\"-40°C\""), std::string::npos);
    EXPECT_NE(dump.find("\"80°C\""), std::string::npos);
    EXPECT_EQ(dump.find("\"-60°C\""), std::string::npos);
    EXPECT_EQ(dump.find("\"100°C\""), std::string::npos);
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.Image1->picture().canvas()), dataFile("ntc_on_top.canvas"), 1));
    // The NTC was never moved below in this test, so this checks the picture of the schematic that
    // is not on show.
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.Image2->picture().canvas()), dataFile("ntc_below.canvas"), 1));
}

TEST_F(NtcWindow, TheSectionIsWrittenInItsOrderAndReadInItsOwn) {
    TNTCR& w = open();
    w.RadioButton7->userClick();
    w.ScrollBar3->userScroll(16);
    w.CheckBox1->userClick();
    w.Edit5->userSetText("4,7");
    const std::string file = path("ntc.kvlcfg");
    // The file name and the filter number answer the next file dialog, so they have to be queued
    // before the click. In these tests 1 stands for the configuration file, 2 for the text table
    // and 3 for the CSV table.
    services_.queueFile(file, 1);
    w.SpeedButton5->userClick();
    testfiles::expectGolden(file, dataFile("ntcr.kvlcfg"));

    // calcsrc=3 makes the voltage the source, so the 99 and 77 stored for R and T are decoys that
    // must not reach the edits. The resistance has to come out as 10 · (5/1.5 - 1) = 23.333 kOhm.
    testfiles::writeAll(file, "[NTCR]\r\nkey=1\r\ncalcsrcR=99\r\ncalcsrcT=77\r\ncalcsrcU=1,5\r\ncalcsrc=3\r\n"
                              "NTCR0=10\r\nNTCbeta=3500\r\nNTCbelow=0\r\nNTCRes=10\r\nNTCUin=5\r\nADCbit=24\r\n"
                              "Graph=3\r\nGraphlog=0\r\nTmin=-70\r\nTmax=150\r\n");
    services_.queueFile(file, 1);
    w.SpeedButton6->userClick();
    EXPECT_TRUE(w.RadioButton3->checked());
    EXPECT_EQ(w.Edit3->text(), "1,5");
    EXPECT_EQ(w.Edit1->text(), "23,333") << "computed from the voltage, not read";
    // The position was already 16 before the load, and an out-of-range value leaves it there
    // instead of moving it to the nearest bound, 20. ScrollBar1 likewise stays at -40.
    EXPECT_EQ(w.ScrollBar3->position(), 16) << "24 bit lies outside 8..20";
    EXPECT_EQ(w.ScrollBar1->position(), -40) << "-70 °C lies outside -60..0";
    EXPECT_EQ(w.ScrollBar2->position(), 150);
    EXPECT_TRUE(w.RadioButton13->checked());
    EXPECT_TRUE(w.RadioButton6->checked());
}

TEST_F(NtcWindow, ADamagedSectionTakesDefaultsAndBoundsAndNoKeyIsWrittenWithoutANumber) {
    TNTCR& w = open();
    const std::string file = path("damaged.kvlcfg");
    // One key for each kind of damage: calcsrcT is no number and takes the default 60, NTCR0 lies
    // too low and NTCbeta too high and go to their nearest bounds, and NTCRes is missing and
    // becomes 10. NTCUin is in order and must not be named in the message.
    testfiles::writeAll(file, "[NTCR]\r\nkey=1\r\ncalcsrc=2\r\ncalcsrcT=abc\r\nNTCR0=-4\r\nNTCbeta=999999\r\n"
                              "NTCUin=5\r\n");
    services_.queueFile(file, 1);
    w.SpeedButton6->userClick();
    const std::pair<Edit*, const char*> loaded[] = {
        {w.Edit2, "60"}, {w.Edit5, "0,001"}, {w.Edit4, "100000"}, {w.Edit6, "10"}, {w.Edit7, "5"}};
    for (const auto& [edit, text] : loaded) EXPECT_EQ(edit->text(), text) << edit->name();
    EXPECT_EQ(messages(), std::vector<std::string>{"Die Datei " + file + " enthielt fehlende oder ungültige Werte; "
                                                   "diese erhielten ihre Vorgaben oder den nächsten erlaubten Wert: "
                                                   "calcsrcT, NTCR0, NTCbeta, NTCRes"});

    // Texts that are no number are written as their field's default, the resistance as R25.
    w.Edit5->userSetText("4,7");
    w.Edit4->userSetText("abc");
    // The next checks need a resistance edit that holds no number, otherwise calcsrcR would simply
    // be the displayed value.
    ASSERT_EQ(w.Edit1->text(), "?");
    const std::string written = path("written.kvlcfg");
    services_.queueFile(written, 1);
    w.SpeedButton5->userClick();
    const IniFile ini(written);
    // The empty fallback makes a missing key fail the comparison instead of passing unnoticed.
    EXPECT_EQ(ini.readString("NTCR", "NTCbeta", ""), "3500");
    EXPECT_EQ(ini.readString("NTCR", "calcsrcR", ""), "4,7");
    EXPECT_EQ(ini.readString("NTCR", "calcsrcU", ""), "2");
    EXPECT_EQ(ini.readString("NTCR", "calcsrcT", ""), "60");
}

TEST_F(NtcWindow, ReadsEveryFileAsAnNtcByTheBetaModel) {
    TNTCR& w = open();
    const std::string file = path("other.kvlcfg");
    // Two different pairs of thermistor type and model must lead to the same choice of buttons and
    // the same 10 kOhm at 25 °C, so neither key may steer the calculation.
    for (const char* keys : {"thermtyp=3\r\nNTCmodel=2\r\n", "thermtyp=0\r\nNTCmodel=0\r\n"}) {
        SCOPED_TRACE(keys);
        testfiles::writeAll(file, std::string("[NTCR]\r\nkey=1\r\n") + keys +
                                      "calcsrc=2\r\ncalcsrcT=25\r\nNTCR0=10\r\nNTCbeta=3500\r\n"
                                      "NTCRes=10\r\nNTCUin=5\r\n");
        services_.queueFile(file, 1);
        w.SpeedButton6->userClick();
        EXPECT_TRUE(w.RadioButton8->checked());
        EXPECT_TRUE(w.RadioButton4->checked());
        EXPECT_FALSE(w.RadioButton5->checked());
        EXPECT_EQ(w.Edit1->text(), "10,00");
    }
}

TEST_F(NtcWindow, WritesTheTableFileInEitherVariantAndLanguage) {
    for (const bool english : {false, true}) {
        TNTCR& w = open(english);
        const std::string lang = english ? "en" : "de";
        const std::string text = path("ntc_" + lang + ".txt");
        services_.queueFile(text, 2);
        // The export asks for the temperature range after the file dialog, so this answer has to
        // be waiting before the click as well.
        services_.queueAnswer(MsgResult::No);   // Tmin..Tmax, not -60..200
        w.SpeedButton5->userClick();
        testfiles::expectGolden(text, dataFile("ntc_text_" + lang + ".txt"));
        const std::string csv = path("ntc_" + lang + ".csv");
        CsvSettings.CSV_fileext = "csv";
        services_.queueFile(csv, 3);
        services_.queueAnswer(MsgResult::Yes);   // -60..200
        w.SpeedButton5->userClick();
        testfiles::expectGolden(csv, dataFile("ntc_export_" + lang + ".csv"));
        // Clears the application before the next language opens a new window, so w must not be
        // used past this point. The global NTCR is reset by hand, as it would otherwise keep the
        // old window's address.
        application().clear();
        NTCR = nullptr;
    }
}

TEST_F(NtcWindow, WritesNoTableFileWithoutAValidCalculation) {
    TNTCR& w = open(true);
    // A supply of 0 makes the calculation invalid. No answer is queued for the range question: the
    // refusal is the one message expected, and no file may be left behind.
    w.Edit7->userSetText("0");
    const std::string text = path("none.txt");
    services_.queueFile(text, 2);
    w.SpeedButton5->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"no valid calculation, file not written"});
    EXPECT_FALSE(std::filesystem::exists(text));
}

}  // namespace
