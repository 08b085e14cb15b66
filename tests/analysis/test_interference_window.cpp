// The interference window through the fake services: the derived fields,
// invalid inputs and the black map, the cells of the map and the point under
// the pointer, the markers and the overlap warning, the up-downs, reset,
// the palette list, and the section [interferenz] of configuration files.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "analysis/interference_window.h"
#include "chart_checks.h"
#include "platform/canvas_dump.h"
#include "platform/canvas.h"
#include "platform/ini_file.h"
#include "window_harness.h"

namespace {

using namespace platform;

// The fixture drives the window as a user would, typing, clicking and scrolling through the fake
// controls, and then reads back captions, colours and public members. What was painted is judged
// from the list of drawing operations each canvas records, so no screen is needed.
class InterferenceWindow : public wintest::WindowHarness {
protected:
    // The pending paints run after show(), so a test that looks at a canvas right after open()
    // finds the map already drawn.
    Tdezibelarea& open() {
        Tdezibelarea& w = create(dezibelarea);
        w.show();
        services_.runPendingPaints();
        return w;
    }
    // Keeps the filled rectangles in the order they were drawn and drops every other operation, so
    // front() is the first fill on the canvas. The rectangles are copies and outlive a later
    // repaint.
    static std::vector<draw::FillRect> fills(const Canvas& canvas) {
        std::vector<draw::FillRect> out;
        for (const auto& op : canvas.list().ops)
            if (const auto* f = std::get_if<draw::FillRect>(&op)) out.push_back(*f);
        return out;
    }
    // Looks at the first fill only: a black map starts with one black rectangle reaching to 480 in
    // both directions, while a computed map starts with the small cell at pixel (1, 1). The empty
    // check has to come first, because front() on an empty vector is undefined.
    static bool mapIsBlack(Tdezibelarea& w) {
        const auto f = fills(w.PaintBox1->canvas());
        return !f.empty() && f.front().brush.color == colors::Black && f.front().rect.right == 480 &&
               f.front().rect.bottom == 480;
    }
};

// The start values give numbers that can be checked by hand: 90 dB is a pressure of 0.632 Pa,
// hence 632 mPa, and the legend ends lie at 90 + 12 = 102 dB and 90 - 32 = 58 dB. The texts use a
// decimal comma.
TEST_F(InterferenceWindow, ShowingComputesTheStartMapAndItsTexts) {
    Tdezibelarea& w = open();
    EXPECT_EQ(w.caption(), "Interferenz");
    EXPECT_EQ(w.Label3->caption(), "Auflösung gut (4x4 cm)");
    EXPECT_EQ(w.Label8->caption(), "p1 = 632 mPa");
    EXPECT_EQ(w.Label10->caption(), "phase1 = 0,000 rad");
    // Wavelength in cm: 343 m/s / 440 Hz = 0.7795 m, shown as 78,0. The period in Edit13 is 1000 /
    // 440 = 2,273 ms.
    EXPECT_EQ(w.Edit4->text(), "78,0");
    EXPECT_EQ(w.Edit13->text(), "2,273");
    EXPECT_EQ(w.LabelL[1]->caption(), "+12 / 102 dB");
    EXPECT_EQ(w.LabelL[12]->caption(), "-32 / 58 dB");
    EXPECT_TRUE(w.MapValid);
    EXPECT_DOUBLE_EQ(w.ReferenceLevel, 90);
    // The cell of point (1, 1) begins at pixel 1; column and row 0 stay unpainted.
    const auto f = fills(w.PaintBox1->canvas());
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f.front().rect.left, 1);
    EXPECT_EQ(f.front().rect.top, 1);
    // The right edge is exclusive: the last cell ends with pixel 480, so its rectangle may reach
    // 481 but no further.
    for (const auto& cell : f) EXPECT_TRUE(cell.rect.left >= 1 && cell.rect.top >= 1 && cell.rect.right <= 481);
    EXPECT_TRUE(w.ChartShown);
}

TEST_F(InterferenceWindow, TheResponseAtThePointFollowsEveryInputButTheTypedFrequency) {
    // After each change the response shown is the one its inputs give now:
    // one kept from before the change would differ.
    Tdezibelarea& w = open();
    // Works the response out anew from the texts now in the fields, bypassing whatever the window
    // has stored. In the default C locale std::stod stops at a decimal comma, so this relies on
    // whole numbers in these four fields.
    const auto expected = [&w] {
        analysis::FieldInputs in = w.fieldInputs();
        in.spl1 = std::stod(w.Edit7->text());
        in.spl2 = std::stod(w.Edit8->text());
        return analysis::positionResponse(in, std::stod(w.Edit9->text()), std::stod(w.Edit10->text()),
                                          w.ReferenceLevel);
    };
    const std::vector<double> first = w.PositionResponse;
    // The response covers a whole range of frequencies, so the single frequency typed for the map
    // must leave it exactly as it was.
    w.Edit3->userSetText("1000");
    EXPECT_EQ(w.PositionResponse, first);
    const struct {
        Edit* Tdezibelarea::*edit;
        // The table holds pointers to members, so one loop can reach each field of the same
        // window. The changes add up: the later rows run with the earlier ones still in force.
        const char* text;
    } changes[] = {{&Tdezibelarea::Edit5, "90"},  {&Tdezibelarea::Edit6, "45"},  {&Tdezibelarea::Edit11, "1"},
                   {&Tdezibelarea::Edit12, "2"},  {&Tdezibelarea::Edit7, "84"},  {&Tdezibelarea::Edit8, "87"},
                   {&Tdezibelarea::Edit2, "300"}, {&Tdezibelarea::Edit9, "250"}, {&Tdezibelarea::Edit10, "320"}};
    for (const auto& c : changes) {
        SCOPED_TRACE((w.*c.edit)->name());
        const std::vector<double> before = w.PositionResponse;
        (w.*c.edit)->userSetText(c.text);
        // Two frequency changes make the window update twice more after the real change. A stored
        // response that had missed the change would show up here, while the typed frequency itself
        // must not alter the result.
        w.Edit3->userSetText("500");
        w.Edit3->userSetText("1000");
        // Without this check a change that had no effect at all could pass unnoticed. The
        // comparison with expected() is exact, since the same routine with the same inputs gives
        // the same bits.
        EXPECT_NE(w.PositionResponse, before);
        EXPECT_EQ(w.PositionResponse, expected());
    }
}

TEST_F(InterferenceWindow, TemperatureAndSpeedFollowEachOther) {
    Tdezibelarea& w = open();
    w.Edit1->userSetText("20");
    EXPECT_EQ(w.Edit2->text(), "344");
    EXPECT_DOUBLE_EQ(w.SoundSpeed, 344);
    // The click swaps the direction: the speed is now typed and the temperature derived from it,
    // so the temperature field is locked.
    w.CheckBox1->userClick();   // speed mode
    EXPECT_FALSE(w.Edit1->enabled());
    w.Edit2->userSetText("343");
    EXPECT_EQ(w.Edit1->text(), "19");
    // A speed of 9 lies below the accepted range, so it counts as invalid and blanks the map, not
    // merely as unusual like the yellow 420 below.
    w.Edit2->userSetText("9");
    EXPECT_EQ(w.Edit2->color(), colors::Red);
    EXPECT_TRUE(mapIsBlack(w));
    w.Edit2->userSetText("420");
    EXPECT_EQ(w.Edit2->color(), colors::Yellow);
}

// Each case breaks one field of a fresh window, checks the red field, the black map and the
// unknown single value, then repairs the field and expects a valid map again. An invalid input
// must therefore leave nothing behind that blocks the next calculation.
TEST_F(InterferenceWindow, InvalidInputsTurnTheMapBlackAndTheSingleValueUnknown) {
    const struct {
        const char* what;
        const char* field;
        const char* text;
        const char* period;   ///< Edit13 afterwards, "" not checked
    } cases[] = {
        {"frequency no number", "Edit3", "abc", "-1000,000"},
        {"frequency 0", "Edit3", "0", "?"},
        {"level 0", "Edit7", "0", ""},
        {"phase 400 degrees", "Edit6", "400", ""},
        {"delay 1001 ms", "Edit12", "1001", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tdezibelarea& w = open();
        // The cast is unchecked, so every field named in the table must be an Edit.
        auto* e = static_cast<Edit*>(w.findControl(c.field));
        e->userSetText(c.text);
        EXPECT_EQ(e->color(), colors::Red);
        EXPECT_FALSE(w.MapValid);
        EXPECT_TRUE(mapIsBlack(w));
        EXPECT_EQ(w.Label16->caption(), "SPL= ? dB");
        EXPECT_EQ(w.Label17->caption(), "-");
        if (*c.period) {
            EXPECT_EQ(w.Edit13->text(), c.period);
        }
        // The std::string makes this compare the characters; two const char pointers would compare
        // addresses. Phase and delay fields go back to 0.
        e->userSetText(c.field == std::string("Edit3") ? "440" : c.field == std::string("Edit7") ? "90" : "0");
        EXPECT_TRUE(w.MapValid);
        platform::application().clear();
    }
}

TEST_F(InterferenceWindow, AWavelengthThatIsNoPositiveNumberLeavesNoFrequency) {
    Tdezibelarea& w = open();
    w.RadioButton2->userClick();
    EXPECT_TRUE(w.Edit4->enabled());
    // 68.6 cm at 343 m/s is 343 / 0.686 = 500 Hz.
    w.Edit4->userSetText("68,6");
    EXPECT_EQ(w.Edit3->text(), "500");
    EXPECT_TRUE(w.MapValid);
    for (const char* text : {"0", "-5", "x"}) {
        SCOPED_TRACE(text);
        w.Edit4->userSetText(text);
        // Zero, negative and unreadable wavelengths all end in the same marker -1, which the
        // validity check rejects, so no division by zero or negative frequency reaches the map.
        EXPECT_EQ(w.Frequency, -1.0f);
        EXPECT_EQ(w.Edit4->color(), colors::Red);
        EXPECT_TRUE(mapIsBlack(w));
        EXPECT_EQ(w.Label16->caption(), "SPL= ? dB");
    }
}

TEST_F(InterferenceWindow, TheReadOutAndTheClickTakeThePointWhoseCellIsUnderThePointer) {
    Tdezibelarea& w = open();   // step 4, D 100, gaps 50
    // Pixel 2 lies in the cell of point 1 (pixels 1..4), not on the never-computed point 0.
    w.PaintBox1->userMouseMove({}, 2, 2);
    const std::string caption = w.caption();
    // rfind with start position 0 can match only at the beginning, so this tests a prefix. The
    // text stops at "R=", which leaves the second distance open.
    EXPECT_EQ(caption.rfind("Interferenzen (Cursor-Position: x=2cm, y=27cm, Abstand L=194cm, R=", 0), 0u) << caption;
    // The click carries no position of its own; it uses the point of the last mouse move, so the
    // move has to come first.
    w.PaintBox1->userClick();
    EXPECT_EQ(w.Edit9->text(), "194");   // point (4, 4) cm from (190, -50): 193.6 cm
    EXPECT_NE(w.Edit10->text(), "0");
    // Pixel 480 lies in the cell of point 120, the last one.
    w.PaintBox1->userMouseMove({}, 480, 480);
    EXPECT_NE(w.caption().find("Abstand L="), std::string::npos);
    w.PaintBox1->userClick();
    EXPECT_EQ(w.Edit9->text(), "604");   // (480, 480) cm from (190, -50): 604.1 cm
}

TEST_F(InterferenceWindow, MarkersAndTheOverlapWarningFollowTheSpeakerDistance) {
    CurrentDriver.dia = 20;
    Tdezibelarea& w = open();
    const int mapLeft = w.PaintBox1->left();
    EXPECT_FALSE(w.Image3->visible());
    w.ScrollBar2->userScroll(25);
    // At 25 cm the centres are 240 - 12.5 = 227.5 and 240 + 12.5 = 252.5, rounded to even as 228
    // and 252. Half the marker width of 28, that is 14, leads to the left edge.
    EXPECT_EQ(w.Image1->left(), mapLeft + 228 - 14);
    EXPECT_EQ(w.Image2->left(), mapLeft + 252 - 14);
    EXPECT_FALSE(w.Image3->visible());   // 20 + 1 + 20/6 < 25
    // Now 20 + 1 + 20/6 = 24.33 is no longer below the distance of 24, so the warning appears. The
    // markers' fixed places for small distances give the same left edges, 214 and 238, as at 25
    // cm.
    w.ScrollBar2->userScroll(24);
    EXPECT_EQ(w.Image1->left(), mapLeft + 214);
    EXPECT_EQ(w.Image2->left(), mapLeft + 238);
    EXPECT_TRUE(w.Image3->visible());
    EXPECT_EQ(w.Image3->hint(), "W8 Acme 20,0cm Durchmesser!");
    w.ScrollBar2->userScroll(100);
    EXPECT_FALSE(w.Image3->visible());
}

TEST_F(InterferenceWindow, UpDownsStepTheirFields) {
    Tdezibelarea& w = open();
    w.Edit5->userSetText("300");
    w.UpDown5->userStep(UpDownButton::Up);
    // One step is 45 degrees: 300 + 45 = 345 runs past 315, the last step before a full turn, and
    // wraps to 0.
    EXPECT_EQ(w.Edit5->text(), "0");
    w.Edit7->userSetText("200");
    w.UpDown7->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit7->text(), "200");
    w.UpDown7->userStep(UpDownButton::Down);
    EXPECT_EQ(w.Edit7->text(), "199");
    w.Edit11->userSetText("x");
    w.UpDown9->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit11->text(), "-9999");   // a text that is no number counts as -10000
}

TEST_F(InterferenceWindow, ResetRestoresTheStartValuesButKeepsTheDelays) {
    Tdezibelarea& w = open();
    w.ComboBox1->userChoose(4);   // "Grauskala"
    // The list counts from 0 and the palette rows from 1, so entry 4 is row 5. The legend gauge
    // and the active palette must both show its colour 21.
    EXPECT_EQ(w.ActivePalette[21], (analysis::Rgb{42, 42, 42}));
    EXPECT_EQ(w.Gauge[21]->backColor(), rgb(42, 42, 42));
    w.Edit11->userSetText("3");
    w.Edit3->userSetText("1000");
    w.ScrollBar2->userScroll(300);
    w.SpeedButton5->userClick();
    EXPECT_EQ(w.ComboBox1->itemIndex(), 0);
    // The palette shown is the palette in use, on the legend and on the map.
    EXPECT_EQ(w.ActivePalette, w.PaletteTable.rows[1]);
    EXPECT_EQ(w.Gauge[1]->backColor(), rgb(183, 30, 30));
    EXPECT_EQ(w.Edit3->text(), "440");
    EXPECT_EQ(w.Edit9->text(), "80");
    EXPECT_EQ(w.ScrollBar2->position(), 100);
    EXPECT_FALSE(w.CheckBox3->checked());
    EXPECT_EQ(w.Edit11->text(), "3");
    EXPECT_TRUE(w.CalcReady);
}

// The colours are written to the settings before open(), so they are there when the window builds
// its palettes. Red 300 is limited to 255 and green -4 to 0. Row 13 is row 12 reversed, so the
// first colour of row 12 returns as colour 24 of row 13.
TEST_F(InterferenceWindow, SetupPalettesComeFromTheComparisonColours) {
    settings("[CompareColor]\r\nRed1=300\r\nGreen1=-4\r\nBlue1=0\r\n");
    Tdezibelarea& w = open();
    EXPECT_EQ(w.PaletteTable.rows[12][1], (analysis::Rgb{255, 0, 0}));   // clamped
    // The second comparison colour sits at place 5 of row 12. The settings above do not name it,
    // so it keeps its default blue.
    EXPECT_EQ(w.PaletteTable.rows[12][5], (analysis::Rgb{0, 0, 255}));
    EXPECT_EQ(w.PaletteTable.rows[13][24], (analysis::Rgb{255, 0, 0}));
    w.ComboBox1->userChoose(12);
    EXPECT_EQ(w.Gauge[24]->backColor(), rgb(255, 0, 0));
}

TEST_F(InterferenceWindow, TheConfigurationSectionRoundTripsItsKeysInOrder) {
    Tdezibelarea& w = open();
    w.Edit5->userSetText("90");
    w.Edit12->userSetText("2");
    w.Edit8->userSetText("84");
    w.ComboBox1->userChoose(3);
    w.CheckBox2->userClick();
    w.ScrollBar5->userScroll(70);
    w.ScrollBar1->userScroll(5);
    const std::string file = path("room");
    // The name is queued without an extension, and the window adds .kvlcfg when saving. For
    // reading, the full name is queued further down.
    services_.queueFile(file, 1);
    w.SpeedButton6->userClick();
    const IniFile ini(file + ".kvlcfg");
    const std::vector<std::string> expected = {
        "key", "temp", "tempselect", "airspeed", "Sfreq1", "Swave1", "Speriod1", "SFreqselect",
        "Sphase1", "Sphase2", "Sdelay1", "Sdelay2", "SSPL1", "SSPL2", "SimColorIndex", "SimEnv",
        "SimLSabstand", "SimLS1abstand", "SimLSsamedistanz", "SimLS2abstand", "SimRes", "SingleAbstand1",
        "SingleAbstand2", "ShowFreq"};
    EXPECT_EQ(ini.readSection("interferenz"), expected);
    EXPECT_EQ(ini.readString("Info", "version", ""), "Korvalde Version 3.5.3.0");
    EXPECT_EQ(ini.readString("interferenz", "SimLSsamedistanz", ""), "0");
    // The file stores the list position, 3, not the palette row, which is 4.
    EXPECT_EQ(ini.readString("interferenz", "SimColorIndex", ""), "3");
    EXPECT_EQ(ini.readString("interferenz", "Swave1", ""), "78,0");

    w.SpeedButton5->userClick();
    // Reset leaves the delays alone, so this one is cleared by hand. Otherwise the 2 expected
    // after reading would still be there from before, and the check would pass without the file
    // being read.
    w.Edit12->userSetText("0");
    services_.queueFile(file + ".kvlcfg", 1);
    w.SpeedButton7->userClick();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(w.Edit5->text(), "90");
    EXPECT_EQ(w.Edit12->text(), "2");
    EXPECT_EQ(w.Edit8->text(), "84");
    EXPECT_EQ(w.ComboBox1->itemIndex(), 3);
    EXPECT_EQ(w.ActivePalette, w.PaletteTable.rows[4]);
    EXPECT_FALSE(w.CheckBox2->checked());
    EXPECT_EQ(w.ScrollBar5->position(), 70);
    EXPECT_EQ(w.ScrollBar1->position(), 5);
    // Position 5 of the resolution bar stands for a step of 2 cm.
    EXPECT_EQ(w.PixelStep, 2);
    EXPECT_TRUE(w.CalcReady);
}

TEST_F(InterferenceWindow, TheMapsHelperThreadsEndWhenTheWindowCloses) {
    // On a machine with one hardware thread no helpers are expected. hardware_concurrency() may
    // also return 0 when the number is unknown, which counts the same here.
    const bool helpers = std::thread::hardware_concurrency() > 1;
    Tdezibelarea& w = open();
    w.ScrollBar1->userScroll(6);
    EXPECT_EQ(w.Grids.workers.running() > 0, helpers);
    // The button hides the window without destroying it, so w stays usable. Closing has to stop
    // the threads, or they would go on waiting behind a hidden window.
    w.SpeedButton1->userClick();
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(w.Grids.workers.running(), 0);
    // Shown again, the next map has them again.
    w.show();
    // The changed frequency forces a new map, and a job given to stopped workers starts them
    // again.
    w.Edit3->userSetText("441");
    EXPECT_EQ(w.Grids.workers.running() > 0, helpers);
}

TEST_F(InterferenceWindow, ReadingClampsPositionsAndKeepsTheModesForAThirdChoice) {
    Tdezibelarea& w = open();
    w.Edit3->userSetText("1000");
    const std::string file = path("clamps.kvlcfg");
    testfiles::writeAll(file,
                        "[interferenz]\r\nkey=1\r\nSFreqselect=3\r\nSfreq1=50\r\nSimLSabstand=1000\r\n"
                        "SimLS1abstand=5\r\nSimColorIndex=40\r\nSimRes=-3\r\n");
    services_.queueFile(file, 1);
    w.SpeedButton7->userClick();
    // Each position outside its bar is moved to the nearest end: 1000 to 450, 5 to 20, colour 40
    // to the last entry 12, and resolution -3 to 0.
    EXPECT_EQ(w.ScrollBar2->position(), 450);
    EXPECT_EQ(w.ScrollBar3->position(), 20);
    EXPECT_EQ(w.ComboBox1->itemIndex(), 12);
    EXPECT_EQ(w.ScrollBar1->position(), 0);
    // SFreqselect=3 names neither frequency nor wavelength entry, so the mode stays as it was and
    // the 50 Hz in the file does not replace the 1000.
    EXPECT_EQ(w.Edit3->text(), "1000");
    EXPECT_TRUE(w.RadioButton1->checked());
}

TEST_F(InterferenceWindow, ACancellationIsBelowTheScaleAndHasNoPhase) {
    Tdezibelarea& w = open();
    w.Edit9->userSetText("200");
    w.Edit10->userSetText("200");
    w.Edit6->userSetText("180");
    EXPECT_EQ(w.Label16->caption(), "SPL < -100 dB");
    EXPECT_EQ(w.Label17->caption(), "Phase = -");
    // On the map's centre line the two cancel to its floor.
    w.PaintBox1->userMouseMove({}, 240, 100);
    // The first figure is relative and the second is absolute, 90 dB higher: -100 + 90 = -10.
    // Pixel 240 belongs to point 60 at x = 240 cm, where both paths are equal and the 180 degrees
    // cancel. The check after it makes sure no raw floor number such as -1000 reaches the caption.
    EXPECT_NE(w.caption().find("): < -100 dB / < -10 dB"), std::string::npos) << w.caption();
    EXPECT_EQ(w.caption().find("-1000"), std::string::npos);
    w.Edit6->userSetText("0");
    EXPECT_EQ(w.Label16->caption().rfind("SPL = ", 0), 0u);
    EXPECT_NE(w.Label17->caption().find(" °"), std::string::npos);
}

TEST_F(InterferenceWindow, TheMapCarriesAMetreScaleAndACrossAtTheSingleValuesPoint) {
    Tdezibelarea& w = open();
    w.Edit9->userSetText("130");
    w.Edit10->userSetText("130");
    // The cross has moved with the two distances, so the queued paint must run before the canvas
    // is dumped.
    services_.runPendingPaints();
    const std::string dump = dumpCanvas(w.PaintBox1->canvas());
    // The quotation marks are part of the search text, so "0" matches only a label that is exactly
    // 0 and not a digit inside some coordinate.
    for (const char* label : {"\"-2 m\"", "\"0\"", "\"2 m\"", "\"1 m\"", "\"4 m\""})
        EXPECT_NE(dump.find(label), std::string::npos) << label;
    // 130 cm from both speakers (190, -50) and (290, -50): x 240, y 70.
    EXPECT_NE(dump.find("line 234 70 247 70"), std::string::npos) << "the cross's bar";
    // The point follows from half the speaker distance: sqrt(130² - 50²) = 120, and -50 + 120 =
    // 70. Both strokes run from 6 before the centre to 7 after it.
    EXPECT_NE(dump.find("line 240 64 240 77"), std::string::npos);
}

TEST_F(InterferenceWindow, ATooSmallWindowSaysWhyTheResponseIsMissing) {
    Tdezibelarea& w = open();
    // The notice concerns the response chart, so the test means something only while the chart is
    // switched on.
    ASSERT_TRUE(w.CheckBox3->checked());
    w.setClientSize(1102, 526);   // 1110 x 560 outside
    w.repaint();
    EXPECT_NE(dumpCanvas(w.canvas()).find("Fenster zu klein für den Frequenzgang"), std::string::npos);
    w.setClientSize(1110, 666);
    w.repaint();
    EXPECT_EQ(dumpCanvas(w.canvas()).find("Fenster zu klein"), std::string::npos);
}

TEST_F(InterferenceWindow, TheButtonRowFollowsTheBoxWindowsAndEveryButtonHasAHint) {
    Tdezibelarea& w = open();
    // The array lists the buttons from left to right as they should appear, which is not the order
    // of their numbers: 6 and 7 stand before 5, the reset button.
    const SpeedButton* order[] = {w.SpeedButton1, w.SpeedButton2, w.SpeedButton3, w.SpeedButton4,
                                  w.SpeedButton6, w.SpeedButton7, w.SpeedButton5};
    for (std::size_t k = 1; k < std::size(order); ++k) EXPECT_LT(order[k - 1]->left(), order[k]->left());
    for (const SpeedButton* b : order) EXPECT_FALSE(b->hint().empty()) << b->name();
    EXPECT_NE(w.SpeedButton5->glyph(), w.SpeedButton2->glyph());
    EXPECT_NE(w.SpeedButton5->glyph(), Glyph::Undo) << "reset is no circular arrow";
    EXPECT_FALSE(w.Button1->visible());
}

TEST_F(InterferenceWindow, TheResponseChartIsReadableAtEveryWidthInBothLanguages) {
    for (const char* language : {"deutsch", "english"}) {
        settings(std::string("[Info]\r\nSprache=") + language + "\r\n");
        Tdezibelarea& w = open();
        ASSERT_TRUE(w.CheckBox3->checked());
        for (int width : {1110, 1400}) {
            w.setClientSize(width, 900);
            w.repaint();
            SCOPED_TRACE(std::string(language) + " " + std::to_string(width));
            EXPECT_TRUE(chartcheck::readable(w.canvas()));
            // Frequency labels apart from each other and inside the window.
            std::vector<std::pair<int, int>> spans;
            // The frequency labels are recognised by their height alone, 20 pixels above the lower
            // edge. If the chart's layout moves that row, this number must move with it.
            for (const auto& op : w.canvas().list().ops)
                if (const auto* t = std::get_if<draw::Text>(&op); t && t->at.y == w.clientHeight() - 20)
                    spans.push_back({t->at.x, t->at.x + w.canvas().textWidth(t->text)});
            // Sorted by left edge, each label need only be compared with the one before it,
            // whatever order they were drawn in.
            std::sort(spans.begin(), spans.end());
            // Without labels the gap loop would pass without checking anything, and back() on the
            // empty vector would be undefined.
            ASSERT_FALSE(spans.empty());
            for (std::size_t k = 1; k < spans.size(); ++k) EXPECT_GE(spans[k].first - spans[k - 1].second, 4);
            EXPECT_LE(spans.back().second, w.clientWidth() - 2);
        }
        platform::application().clear();
        // The global pointer is cleared along with the application, so the next language opens a
        // new window that reads the new setting.
        dezibelarea = nullptr;
    }
}

TEST_F(InterferenceWindow, A308DigitNumberIsRedAndNothingShowsInfinity) {
    Tdezibelarea& w = open();
    // A 1 and 307 zeros is 10^307, which still fits in a double, whose largest value is about 1.8
    // * 10^308. It therefore reads as a number, but multiplying it by 100 already overflows to
    // infinity, which must not reach any text.
    const std::string huge = "1" + std::string(307, '0');
    // Edit2 is left out here because the speed is derived in the starting mode; it gets its turn
    // at the end, after the click on CheckBox1.
    for (Edit* e : {w.Edit1, w.Edit3, w.Edit5, w.Edit6, w.Edit7, w.Edit8, w.Edit9, w.Edit10, w.Edit11, w.Edit12}) {
        SCOPED_TRACE(e->name());
        const std::string before = e->text();
        e->userSetText(huge);
        EXPECT_EQ(e->color(), colors::Red);
        // All controls are searched, not just the changed field, because the huge value could
        // surface in any text derived from it.
        for (const auto& control : w.controls()) {
            std::string text = control->caption();
            if (const auto* edit = dynamic_cast<const Edit*>(control.get())) text += " " + edit->text();
            EXPECT_TRUE(chartcheck::showsNoInfinity(text)) << text;
        }
        // Putting the old text back keeps the cases apart, so the next field is tested with the
        // others valid.
        e->userSetText(before);
    }
    w.CheckBox1->userClick();
    w.Edit2->userSetText(huge);
    EXPECT_EQ(w.Edit2->color(), colors::Red);
    EXPECT_TRUE(mapIsBlack(w));
}

TEST_F(InterferenceWindow, AnIncompleteFileSaysWhichValuesStayed) {
    Tdezibelarea& w = open();
    w.Edit3->userSetText("1000");
    // The first file holds nothing but its key, the second breaks off in the middle of a key name.
    // SSPL1 is absent from both, so both messages must name it.
    for (const char* body : {"key=1\r\n", "key=1\r\nSfreq1=250\r\nSphase1=45\r\nSph"}) {
        const std::string file = path("cut.kvlcfg");
        testfiles::writeAll(file, std::string("[interferenz]\r\n") + body);
        services_.queueFile(file, 1);
        w.SpeedButton7->userClick();
        const std::vector<std::string> said = messages();
        ASSERT_EQ(said.size(), 1u) << body;
        EXPECT_NE(said[0].find("Die Datei ist unvollständig"), std::string::npos) << said[0];
        EXPECT_NE(said[0].find("SSPL1"), std::string::npos) << said[0];
    }
    // What was read is kept, the rest stays.
    EXPECT_EQ(w.Edit3->text(), "250");
    EXPECT_EQ(w.Edit5->text(), "45");
    EXPECT_EQ(w.Edit7->text(), "90");
}

}  // namespace
