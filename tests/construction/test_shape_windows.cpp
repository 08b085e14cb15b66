// The pyramid, trapezoid and cylinder windows through their controls: the
// start texts, what a bad input keeps, the bars and modes, the drawing and
// its reason, and their settings and configuration sections (golden files,
// defaults, clamps and reading orders).

#include <gtest/gtest.h>

#include <filesystem>

#include "construction/pyramid_window.h"
#include "construction/trapezoid_window.h"
#include "construction/cylinder_window.h"
#include "core/shared_records.h"
#include "canvas_golden.h"
#include "golden.h"
#include "platform/canvas_dump.h"
#include "platform/ini_file.h"
#include "window_harness.h"

namespace {

using namespace platform;

std::filesystem::path shapeDataFile(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "construction" / name;
}

// Fixture for the three shape windows. A test opens a window through open(), works its controls as
// a user would, and reads the result from captions, edits and the recorded canvas.
class ShapeWindows : public wintest::WindowHarness {
protected:
    void SetUp() override {
        wintest::WindowHarness::SetUp();
        // With a fixed clock, a date that a window takes from services_ comes out the same on each
        // run, which the comparison with golden files needs.
        services_.setNow({2026, 3, 7, 12, 0, 0});
    }
    // Takes the window's pointer variable by reference and passes it to create(). The queued
    // paints are run before returning, so a test can read the canvas of the first showing at once.
    template <class W>
    W& open(W*& variable) {
        W& w = create(variable);
        w.show();
        services_.runPendingPaints();
        return w;
    }
    // Counts line operations and nothing else. A canvas that holds just the text with the reason
    // for a missing drawing therefore counts 0.
    static int drawnLines(const Form& w) {
        int n = 0;
        for (const auto& op : w.canvas().list().ops) n += std::holds_alternative<draw::Line>(op);
        return n;
    }
    // True if a text on the canvas begins with the prefix; rfind at position 0 matches nowhere
    // else. Tests can so leave out changing numbers at the end of a text.
    static bool drewText(const Form& w, const std::string& prefix) {
        for (const auto& op : w.canvas().list().ops)
            if (const auto* t = std::get_if<draw::Text>(&op); t && t->text.rfind(prefix, 0) == 0) return true;
        return false;
    }
    // Queues the file name before the click, since the click asks for it. It serves loading as
    // well: SpeedButton5 writes the configuration, SpeedButton6 reads it.
    void save(SpeedButton* button, const std::string& file) {
        services_.queueFile(file, 1);
        button->userClick();
    }
};

// ---- pyramid ----------------------------------------------------------------------

TEST_F(ShapeWindows, PyramidShowsTheStartBox) {
    Tpyramidebox& w = open(pyramide);
    EXPECT_EQ(w.caption(), "Gehäuse: Pyramide");
    EXPECT_EQ(w.Label1->caption(), "Ecken: 4");
    // 30 l over a base of 300 x 300 mm give an inner height of 3 * 30e6 / 90000 = 1000 mm. The
    // weight further down is the wood between the volumes: 47.1 - 30 = 17.1 l at 680 kg/m³, 11,6
    // kg.
    EXPECT_EQ(w.Label3->caption(),
              "innere Kantenlänge 300 mm, äußere Kantenlänge: 342 mm, innere Höhe 1000 mm, äußere Höhe 1163 mm");
    EXPECT_EQ(w.Label5->caption(), "Pyramiden-Neigungswinkel 81,5°");
    EXPECT_EQ(w.Label6->caption(), "Außenvolumen 47,1 l");
    EXPECT_EQ(w.Label7->caption(), "Schenkellänge der dreieckigen Platten 1167 mm");
    EXPECT_EQ(w.Label9->caption(), "Plattenhöhe 1154 mm");
    EXPECT_EQ(w.Label10->caption(), "Masse 11,6 kg");
    EXPECT_EQ(w.Label10->hint(), "Dichte = 680 kg/m³");
    EXPECT_FALSE(w.Label8->visible());
    EXPECT_GT(drawnLines(w), 10);

    // The frustum brings in the top edge: its bar is unlocked, its label appears, and the panels
    // are described as four-sided, no longer as triangles.
    w.CheckBox1->userClick();
    EXPECT_TRUE(w.ScrollBar3->enabled());
    EXPECT_TRUE(w.Label8->visible());
    EXPECT_EQ(w.Label8->caption(), "Kantenlänge oben innen 100 mm, außen 142 mm");
    EXPECT_EQ(w.Label7->caption(), "Schenkellänge der viereckigen Platten 748 mm");
    EXPECT_EQ(w.Label9->caption(), "Plattenhöhe 741 mm");
}

TEST_F(ShapeWindows, PyramidShowsNoResultOfAnInvalidInput) {
    Tpyramidebox& w = open(pyramide);
    // A 308-digit thickness is a number, but no panel.
    const std::string huge(308, '9');
    for (const auto& [edit, bad] : {std::pair{w.Edit1, std::string("x")}, {w.Edit1, std::string("0,05")}, {w.Edit2, huge}}) {
        SCOPED_TRACE(bad);
        // Both edits are made valid before one is spoiled, so the red color and the question marks
        // come from this case and not from the one before.
        w.Edit1->userSetText("30");
        w.Edit2->userSetText("21");
        edit->userSetText(bad);
        EXPECT_EQ(edit->color(), colors::Red);
        w.repaint();
        EXPECT_EQ(w.Label3->caption(),
                  "innere Kantenlänge 300 mm, äußere Kantenlänge: ? mm, innere Höhe ? mm, äußere Höhe ? mm");
        EXPECT_EQ(w.Label5->caption(), "Pyramiden-Neigungswinkel ?°");
        EXPECT_EQ(w.Label6->caption(), "Außenvolumen ? l");
        EXPECT_EQ(w.Label7->caption(), "Schenkellänge der dreieckigen Platten ? mm");
        EXPECT_EQ(w.Label9->caption(), "Plattenhöhe ? mm");
        EXPECT_EQ(w.Label10->caption(), "-");
        EXPECT_EQ(drawnLines(w), 0);
        EXPECT_TRUE(drewText(w, "keine Zeichnung"));
    }
    // Two inputs are bad at first and then one. A valid volume must not bring the results back
    // while the thickness is still red; correcting the thickness must.
    w.Edit2->userSetText("1");
    w.Edit1->userSetText("30");
    EXPECT_EQ(w.Edit2->color(), colors::Red);
    EXPECT_EQ(w.Label10->caption(), "-") << "the thickness is still out of range";
    w.Edit2->userSetText("21");
    EXPECT_EQ(w.Label10->caption(), "Masse 11,6 kg");
    EXPECT_EQ(w.Label6->caption(), "Außenvolumen 47,1 l");
}

TEST_F(ShapeWindows, PyramidTopEdgeFollowsNinetyPercentOfTheBottom) {
    Tpyramidebox& w = open(pyramide);
    w.CheckBox1->userClick();
    // 200 is allowed while the bottom edge is 300. Shrinking the bottom to 150 lowers the maximum
    // to 0.9 * 150 = 135, and both the bar and the caption have to follow.
    w.ScrollBar3->userScroll(200);
    w.ScrollBar1->userScroll(150);
    EXPECT_EQ(w.ScrollBar3->max(), 135);
    EXPECT_EQ(w.ScrollBar3->position(), 135) << "clamped to the new maximum";
    EXPECT_EQ(w.Label8->caption().rfind("Kantenlänge oben innen 135 mm", 0), 0u);
    w.ScrollBar2->userScroll(6);
    EXPECT_EQ(w.Label1->caption(), "Ecken: 6");
}

TEST_F(ShapeWindows, PyramidSettingsSectionIsWrittenInItsOrderAndReadClamped) {
    settings("[Options]\r\nSaveHousings=1\r\n");
    Tpyramidebox& w = open(pyramide);
    w.CheckBox1->userClick();
    w.ScrollBar2->userScroll(6);
    w.Edit1->userSetText("45,5");
    // Closing writes the section, so the golden file is compared after it. The settings are then
    // replaced while the window is closed, and the next showing reads them.
    w.close();
    testfiles::expectGolden(AppSettings.SettingsFile, shapeDataFile("pyramide_settings.ini"));

    settings("[Options]\r\nSaveHousings=1\r\n[pyramide]\r\nlengthl=120\r\nlengthu=190\r\ncorners=40\r\nfrustum=1\r\n"
             "thick=18\r\n");
    w.show();
    // The top edge 190 exceeds 0.9 * 120 = 108, and 40 corners exceed the 16 allowed; both are
    // clamped. The section has no volume, so Edit1 falls back to 30 and not to the 45,5 typed
    // before.
    EXPECT_EQ(w.ScrollBar1->position(), 120);
    EXPECT_EQ(w.ScrollBar3->position(), 108) << "a top edge above 90 % of the bottom is clamped";
    EXPECT_EQ(w.ScrollBar2->position(), 16);
    EXPECT_EQ(w.Edit1->text(), "30");
    EXPECT_EQ(w.Edit2->text(), "18");
}

TEST_F(ShapeWindows, PyramidConfigurationRoundTrip) {
    Tpyramidebox& w = open(pyramide);
    w.ScrollBar1->userScroll(400);
    w.CheckBox1->userClick();
    w.ScrollBar3->userScroll(150);
    const std::string file = path("pyr.kvlcfg");
    save(w.SpeedButton5, file);
    testfiles::expectGolden(file, shapeDataFile("pyramide_config.kvlcfg"));
    // The controls are moved away from the saved values before loading; otherwise the checks would
    // pass even if the file were never read.
    w.CheckBox1->userClick();
    w.ScrollBar1->userScroll(300);
    save(w.SpeedButton6, file);
    EXPECT_TRUE(w.CheckBox1->checked());
    EXPECT_EQ(w.ScrollBar1->position(), 400);
    EXPECT_EQ(w.ScrollBar3->position(), 150);
}

// ---- trapezoid --------------------------------------------------------------------

TEST_F(ShapeWindows, TrapezShowsTheDefaultsAndAModeChangeComputesNothing) {
    Ttrapezbox& w = open(trapezbox);
    EXPECT_EQ(w.caption(), "Gehäuse: Trapezförmig / Car-Subwoofer (Acme W8)");
    EXPECT_EQ(w.Edit4->text(), "587");
    EXPECT_EQ(w.Edit3->text(), "82,2");
    EXPECT_EQ(w.Label9->caption(), "Neigungswinkel 76,0 °");
    EXPECT_EQ(w.Label11->caption(), "Gehäuseresonanzen (Hz) 315  479");
    EXPECT_EQ(w.Label12->caption(), "l,  Verlust durch Eckleisten 7,8 l");
    EXPECT_EQ(w.Label13->caption(), "Höhe der Schräge 412 mm");
    EXPECT_EQ(w.Label15->caption(), "Innere Breite 545 mm");
    EXPECT_EQ(w.Label21->caption(), "Masse 15,1 kg");
    EXPECT_GT(drawnLines(w), 10);

    w.RadioButton3->userClick();
    EXPECT_TRUE(w.Edit4->enabled());
    EXPECT_FALSE(w.Editvol->enabled());
    EXPECT_EQ(w.Editvol->text(), "60") << "a mode change alone recomputes nothing";
    // Switching the rods on triggers the computation that the mode change did not. It starts from
    // the width as the edit shows it, 587 mm. Without rods that box would hold about 60 l; the
    // rods' 7,3 l leave 52,6.
    w.CheckBox1->userClick();
    EXPECT_EQ(w.Editvol->text(), "52,6");
    EXPECT_EQ(w.Edit3->text(), "82,2");
    EXPECT_EQ(w.Label12->caption(), "l,  Verlust durch Eckleisten 7,3 l");
}

TEST_F(ShapeWindows, TrapezModeTwoFeedsTheInnerVolumeBackAndMinSetsTheBars) {
    Ttrapezbox& w = open(trapezbox);
    w.RadioButton2->userClick();
    w.Edit3->userSetText("82,3");
    EXPECT_EQ(w.Editvol->text(), "60,1");
    EXPECT_EQ(w.Edit4->text(), "588");

    // Mode 2 has overwritten the inner volume with 60,1, so the test returns to mode 1 and types
    // 60 again before it asks for the smallest box.
    w.RadioButton1->userClick();
    w.Editvol->userSetText("60");
    CurrentDriver.dia = 30;
    // The edge of 402 mm leaves 402 - 42 = 360 mm inside, and 60e6 / (360 * 360) + 42 = 505 mm is
    // the mean depth. The bars take one millimetre more at the bottom and one less at the top,
    // because equal depths have no slant and cannot be computed.
    w.Button5->userClick();
    EXPECT_EQ(w.hoehe->position(), 402);
    EXPECT_EQ(w.tiefeu->position(), 506);
    EXPECT_EQ(w.tiefeo->position(), 504);
    w.Editdicke->userSetText("-30");
    CurrentDriver.dia = 0;
    w.Button5->userClick();   // e = -50: no height, no depth, no division by zero
    EXPECT_EQ(w.tiefeu->position(), 506);
    EXPECT_EQ(w.hoehe->position(), 402);
}

TEST_F(ShapeWindows, TrapezCutListAndDrawingOfAnUnbuildableBox) {
    Ttrapezbox& w = open(trapezbox);
    w.ComboBox1->userChoose(1);
    EXPECT_EQ(w.Label15->caption(), "Front: 587 mm x 400 mm");
    // The cut list was filled just before, so the dashes below show that it was cleared. Equal
    // depths are each valid on their own; it is the missing slant that leaves no box.
    w.tiefeu->userScroll(300);   // tu = to
    EXPECT_EQ(w.Label9->caption(), "° ?");
    EXPECT_EQ(w.Label11->caption(), "-");
    EXPECT_EQ(w.Label12->caption(), "l ");
    EXPECT_EQ(w.Label15->caption(), "-");
    EXPECT_EQ(w.Label20->caption(), "-");
    EXPECT_EQ(drawnLines(w), 0);
    EXPECT_TRUE(drewText(w, "keine Zeichnung"));
}

TEST_F(ShapeWindows, TrapezShowsNoResultOfAnInvalidInput) {
    Ttrapezbox& w = open(trapezbox);
    w.ComboBox1->userChoose(1);
    const std::string huge(308, '9');
    struct Case {
        int mode;
        Edit* Ttrapezbox::*edit;
        std::string text;
    };
    // The cases cover a text that is empty, a negative volume and, for modes 2 and 3, a number
    // whose products overflow a double. Mode 1 is tried twice, because the thickness can spoil it
    // as well as the volume.
    for (const Case& c : {Case{1, &Ttrapezbox::Editdicke, ""}, Case{1, &Ttrapezbox::Editvol, "-5"},
                          Case{2, &Ttrapezbox::Edit3, huge}, Case{3, &Ttrapezbox::Edit4, huge}}) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.text.substr(0, 12));
        // Mode 1 with 21 mm and 60 l is restored first. The ASSERT then confirms that a cut list
        // is on screen, without which its later absence would prove nothing.
        w.RadioButton1->userClick();
        w.Editdicke->userSetText("21");
        w.Editvol->userSetText("60");
        ASSERT_EQ(w.Label15->caption().rfind("Front: ", 0), 0u);
        RadioButton* radio[] = {w.RadioButton1, w.RadioButton2, w.RadioButton3};
        radio[c.mode - 1]->userClick();
        (w.*c.edit)->userSetText(c.text);
        services_.runPendingPaints();
        EXPECT_EQ((w.*c.edit)->color(), colors::Red);
        // Indexed by mode - 1: each entry is the input of its mode and an output in the other two,
        // where it must show "?".
        Edit* const results[] = {w.Editvol, w.Edit3, w.Edit4};
        for (int mode = 1; mode <= 3; ++mode) {
            if (mode != c.mode) {
                EXPECT_EQ(results[mode - 1]->text(), "?") << mode;
            }
        }
        EXPECT_EQ(w.Label9->caption(), "° ?");
        EXPECT_EQ(w.Label11->caption(), "-");
        EXPECT_EQ(w.Label21->caption(), "-");
        for (Label* line : {w.Label15, w.Label16, w.Label17, w.Label18, w.Label19, w.Label20})
            EXPECT_EQ(line->caption(), "-");
        EXPECT_EQ(drawnLines(w), 0);
    }
}

TEST_F(ShapeWindows, TrapezSettingsSectionIsWrittenInItsOrder) {
    settings("[Options]\r\nSaveHousings=1\r\n");
    Ttrapezbox& w = open(trapezbox);
    w.hoehe->userScroll(450);
    w.RadioButton2->userClick();
    w.Edit3->userSetText("90");
    w.close();
    testfiles::expectGolden(AppSettings.SettingsFile, shapeDataFile("trapez_settings.ini"));
    // Showing the same window again reads back what closing has just written: the mode, the height
    // and the outer volume, which is the input of mode 2.
    w.show();
    EXPECT_TRUE(w.RadioButton2->checked());
    EXPECT_EQ(w.hoehe->position(), 450);
    EXPECT_EQ(w.Edit3->text(), "90");
}

TEST_F(ShapeWindows, TrapezSettingsSectionRestoresTheModeAndItsInputOnly) {
    settings("[Options]\r\nSaveHousings=1\r\n[trapez]\r\ncalc=2\r\nvolout=100\r\nvolin=5\r\nheight=2000\r\n");
    Ttrapezbox& w = open(trapezbox);
    EXPECT_TRUE(w.RadioButton2->checked());
    EXPECT_EQ(w.hoehe->position(), 1500);
    EXPECT_EQ(w.Edit3->text(), "100");
    EXPECT_NE(w.Editvol->text(), "5") << "volin is read only in mode 1";
    // Closing writes the section into the settings, so it has to happen before the file is
    // replaced. After the replacement, the next showing would otherwise find the section again and
    // not its defaults.
    w.close();

    // With the gate open but no section, the height becomes 500. That differs from the 400 mm at
    // which the window starts without the gate.
    settings("[Options]\r\nSaveHousings=1\r\n");
    w.show();
    EXPECT_EQ(w.hoehe->position(), 500) << "the showing's default height";
    EXPECT_TRUE(w.RadioButton1->checked());
}

TEST_F(ShapeWindows, TrapezConfigurationHasItsOwnDefaults) {
    Ttrapezbox& w = open(trapezbox);
    const std::string file = path("car.kvlcfg");
    w.leim->userScroll(20);
    save(w.SpeedButton5, file);
    testfiles::expectGolden(file, shapeDataFile("trapez_config.kvlcfg"));

    // A file with few keys shows what loading puts in for the missing ones: an outer volume of
    // 82,1, where the start box shows 82,2, and a glue value of 15 in place of the 20 set above.
    // The height is clamped to 1500.
    testfiles::writeAll(file, "[trapez]\r\nkey=1\r\ncalc=2\r\nheight=2000\r\n");
    save(w.SpeedButton6, file);
    EXPECT_TRUE(w.RadioButton2->checked());
    EXPECT_EQ(w.hoehe->position(), 1500);
    EXPECT_EQ(w.Edit3->text(), "82,1");
    EXPECT_EQ(w.leim->position(), 15);
}

// ---- cylinder ---------------------------------------------------------------------

TEST_F(ShapeWindows, CylinderModeOneOfTheDesignValues) {
    // Mode 1 derives the length: the tube is 400 - 2 * 6 = 388 mm wide inside, 40 l in it are
    // 338.3 mm long, and two discs of 19 mm make 376.3. The circumference is given in centimetres.
    TZylinderform& w = open(Zylinderform);
    EXPECT_EQ(w.caption(), "Subwooferröhre (Zylinder) (Acme W8)");
    EXPECT_EQ(w.Edit_lo->text(), "376");
    EXPECT_EQ(w.Edit_Uo->text(), "125,7");
    EXPECT_EQ(w.Label7->caption(), "di = 388 mm");
    EXPECT_EQ(w.Label8->caption(), "Ui = 121,9 cm");
    EXPECT_EQ(w.Label9->caption(), "Vo = 47,3 l");
    EXPECT_EQ(w.Label10->caption(), "li = 338 mm");
    EXPECT_EQ(w.Label11->caption(), "Masse m = 5,0 kg");
    EXPECT_GT(drawnLines(w), 3);
    EXPECT_TRUE(drewText(w, "d= 165 / 202 mm"));

    // A 25 cm driver needs 250 + 15 + 250 / 6 = 306.7 mm inside; two walls of 6 mm make 318.7,
    // written as 319.
    CurrentDriver.dia = 25;
    w.Button4->userClick();
    EXPECT_EQ(w.Edit_do->text(), "319");
    EXPECT_EQ(w.Label7->caption(), "di = 307 mm");
}

TEST_F(ShapeWindows, CylinderModeThreeRefusesATubeShorterThanItsDiscs) {
    TZylinderform& w = open(Zylinderform);
    w.RadioButton3->userClick();
    EXPECT_FALSE(w.Edit_Vin->enabled());
    EXPECT_TRUE(w.Edit_lo->enabled());
    w.Edit_lo->userSetText("376");
    EXPECT_EQ(w.Edit_Vin->text(), "40,0");
    EXPECT_EQ(w.Label11->caption(), "Masse m = 5,0 kg");
    // The two discs alone take 2 * 19 = 38 mm, so 30 mm leave no tube. The results of the valid
    // 376 mm before it must all disappear, the weight included.
    w.Edit_lo->userSetText("30");
    EXPECT_EQ(w.Edit_lo->color(), colors::Red);
    EXPECT_EQ(w.Edit_Vin->text(), "?");
    EXPECT_EQ(w.Label7->caption(), "di (mm) ? ");
    EXPECT_EQ(w.Label10->caption(), "li (mm) ?");
    EXPECT_EQ(w.Label11->caption(), "-") << "no weight of the last valid tube";
    EXPECT_EQ(drawnLines(w), 0);
    w.Edit_Vin->userSetText("1");   // an output edit: nothing computed
    EXPECT_EQ(w.Label7->caption(), "di (mm) ? ");
}

TEST_F(ShapeWindows, CylinderModeFourAcceptsACircumferenceWiderThanBothWalls) {
    TZylinderform& w = open(Zylinderform);
    w.RadioButton4->userClick();
    w.Edit_Uo->userSetText("3,7");   // 11.8 mm across, the walls take 12
    EXPECT_EQ(w.Edit_Uo->color(), colors::Red);
    // 200 mm / π = 63.7 mm across, shown as 64, and less the two walls 51.7, shown as 52. The red
    // of the refused value has to go as soon as a valid one is typed.
    w.Edit_Uo->userSetText("20");
    EXPECT_EQ(w.Edit_Uo->color(), colors::Window);
    EXPECT_EQ(w.Edit_do->text(), "64");
    EXPECT_EQ(w.Label7->caption(), "di = 52 mm");
    w.Edit_Uo->userSetText("125,7");
    EXPECT_EQ(w.Edit_Uo->color(), colors::Window);
    EXPECT_EQ(w.Edit_do->text(), "400");
}

TEST_F(ShapeWindows, CylinderSettingsSectionWritesAllKeysAndReadsOnlyTheModes) {
    // The section is seeded with a full set of inputs because a missing key reads as an empty text
    // here; without it the first showing would have no valid tube to start from.
    settings("[Options]\r\nSaveHousings=1\r\n[cylinder]\r\nVolin=40\r\ndout=400\r\nlout=400\r\nUout=100\r\n"
             "th1=19\r\nth2=6\r\ncalc=1\r\n");
    TZylinderform& w = open(Zylinderform);
    w.RadioButton2->userClick();
    w.Edit_lo->userSetText("500");
    w.close();
    testfiles::expectGolden(AppSettings.SettingsFile, shapeDataFile("cylinder_settings.ini"));

    // dout and th1 are left out, and unlike the pyramid this window puts in no defaults. Mode 1
    // needs both, so the result is "?" even though the volume and th2 are read.
    settings("[Options]\r\nSaveHousings=1\r\n[cylinder]\r\ncalc=9\r\nVolin=50\r\nlout=999\r\nth2=8\r\n");
    w.show();
    EXPECT_TRUE(w.RadioButton1->checked()) << "calc outside 1..4 is mode 1";
    EXPECT_EQ(w.Edit_Vin->text(), "50");
    EXPECT_EQ(w.Edit_do->text(), "") << "a missing key gives an empty text";
    EXPECT_EQ(w.Edit_t1->text(), "");
    EXPECT_EQ(w.Edit_t2->text(), "8");
    EXPECT_EQ(w.Label7->caption(), "di (mm) ? ");
}

TEST_F(ShapeWindows, CylinderConfigurationRoundTrip) {
    TZylinderform& w = open(Zylinderform);
    w.RadioButton4->userClick();
    w.Edit_Uo->userSetText("150");
    const std::string file = path("tube.kvlcfg");
    save(w.SpeedButton5, file);
    testfiles::expectGolden(file, shapeDataFile("cylinder_config.kvlcfg"));
    // Another mode and another diameter are set before loading, so the values checked below must
    // come from the file. In mode 4 the diameter follows from the circumference: 1500 mm / π =
    // 477.
    w.RadioButton1->userClick();
    w.Edit_do->userSetText("300");
    save(w.SpeedButton6, file);
    EXPECT_TRUE(w.RadioButton4->checked());
    EXPECT_EQ(w.Edit_Uo->text(), "150");
    EXPECT_EQ(w.Edit_do->text(), "477");
}

// ---- drawings ---------------------------------------------------------------------

/// The canvas against its recording.
::testing::AssertionResult matchesRecording(const Form& w, const char* name) {
    // The result is returned, not checked here, so a mismatch is reported at the EXPECT_TRUE of
    // the calling line, which names the recording.
    return testfiles::matchesGolden(dumpCanvas(w.canvas()), shapeDataFile(name), 1);
}

TEST_F(ShapeWindows, DrawingsMatchTheirRecordings) {
    Ttrapezbox& t = open(trapezbox);
    t.ComboBox1->userChoose(3);
    EXPECT_TRUE(matchesRecording(t, "trapez_variant3.canvas"));
    t.ComboBox1->userChoose(2);
    t.zoom->userClick();
    EXPECT_TRUE(matchesRecording(t, "trapez_zoom2.canvas"));
    // The second click switches the zoom off again, so that the next drawing is back at normal
    // size.
    t.zoom->userClick();
    // The driver record is shared by the windows, and 30 cm stays set while the recordings below
    // are compared. The cylinder draws the driver, so moving this line would change its picture.
    CurrentDriver.dia = 30;
    t.ComboBox1->userChoose(0);
    EXPECT_TRUE(drewText(t, "d= 300 / 360 mm"));

    Tpyramidebox& p = open(pyramide);
    p.CheckBox1->userClick();
    p.ScrollBar2->userScroll(6);
    EXPECT_TRUE(matchesRecording(p, "pyramide_six.canvas"));

    TZylinderform& z = open(Zylinderform);
    z.RadioButton3->userClick();
    EXPECT_TRUE(matchesRecording(z, "cylinder_mode3.canvas"));
    CurrentDriver.dia = 45;   // 45 cm and its space need more than the 388 mm inside
    // Writing the record does not redraw the window, so the button is clicked before the canvas is
    // read. The tube itself is still drawn; the driver alone is left out.
    z.SpeedButton2->userClick();
    EXPECT_FALSE(drewText(z, "d= "));
    EXPECT_TRUE(drewText(z, "Seite:"));
}

}  // namespace
