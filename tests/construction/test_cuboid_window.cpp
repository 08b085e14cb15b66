// The cuboid window: its modes through the controls, the result texts, the
// dimension buttons, the cut variant, drawing on request, printing and the
// hand-over of a gross volume.

#include <gtest/gtest.h>

#include "canvas_golden.h"
#include "core/shared_records.h"
#include "platform/canvas_dump.h"
#include "cuboid_fixture.h"

namespace {

using namespace platform;
using quadertest::dataFile;
using quadertest::QuaderWindowTest;

using QuaderWindow = QuaderWindowTest;

// The start box measures 400 x 500 mm outside with 21 mm panels and holds 60 l. Its inner depth is
// 60e6 / (358 * 458) = 365.9 mm, or 407.9 with both panels, shown as 408. The weight is that of
// the wood between the two volumes: 81.6 - 60 = 21.6 l at 680 kg/m³ is 14,7 kg. Mode 1 is on, so
// the inner volume can be typed while the outer volume is an output.
TEST_F(QuaderWindow, ShowsTheStartBoxOnShowing) {
    Tquaderbox& w = open();
    EXPECT_EQ(w.caption(), "Gehäuse: Quader / Standbox (Acme W8)");
    EXPECT_EQ(w.Edit6->text(), "408");
    EXPECT_EQ(w.Edit5->text(), "81,6");
    EXPECT_EQ(w.Label8->caption(), "Tiefe t in mm");
    EXPECT_EQ(w.Label10->caption(), "Resonanzfrequenzen (Hz) : 479  374  469");
    EXPECT_EQ(w.Label17->caption(), "Winkel 0,0°");
    EXPECT_EQ(w.Label18->caption(), "Schräge 408 mm");
    EXPECT_EQ(w.Label15->caption(), "Masse 14,7 kg");
    EXPECT_EQ(w.Label15->hint(), "Dichte = 680 kg/m³");
    EXPECT_EQ(w.Label12->caption(), "innere Breite: 358 mm, hinten: 358 mm");
    EXPECT_EQ(w.Label11->caption(), "Leimstärke: 1,5 mm");
    EXPECT_TRUE(w.Edit1->enabled());
    EXPECT_FALSE(w.Edit5->enabled());
    EXPECT_FALSE(w.ScrollBarBreiteback->enabled());
}

// The inner volume stays the input at 60 l, so the rods' loss is made up in depth: 453 - 42 = 411
// mm inside gives 358 * 458 * 411 mm = 67.4 l, the 60 l plus the 7,4 l shown.
TEST_F(QuaderWindow, RodsDeepenTheBoxAndShowTheirLoss) {
    Tquaderbox& w = open();
    w.CheckBox->userClick();
    EXPECT_EQ(w.Edit6->text(), "453");
    EXPECT_EQ(w.Label9->caption(), "l,  Verlust durch Eckleisten 7,4 l");
    EXPECT_EQ(w.Edit5->text(), "90,6");
    EXPECT_EQ(w.Edit1->text(), "60");
}

// The bad text stays as typed and turns red. A valid thickness must bring back the color, the
// labels and the drawing by itself, without another click.
TEST_F(QuaderWindow, AThicknessThatIsNoNumberIsOutOfRange) {
    Tquaderbox& w = open();
    w.Edit2->userSetText("x");
    EXPECT_EQ(w.Edit2->color(), colors::Red);
    EXPECT_EQ(w.Edit2->text(), "x");
    EXPECT_EQ(w.Label8->caption(), "?");
    EXPECT_EQ(w.Label17->caption(), "-");
    EXPECT_EQ(w.Label9->caption(), "l ");
    EXPECT_EQ(w.Label10->caption(), "-");
    EXPECT_EQ(drawnLines(w), 0) << "no drawing while an input is out of range";
    w.Edit2->userSetText("19");
    EXPECT_EQ(w.Edit2->color(), colors::Window);
    EXPECT_EQ(w.Label8->caption(), "Tiefe t in mm");
    EXPECT_GT(drawnLines(w), 10);
}

// While the mode's inputs give no box, nothing of the last box stays on
// screen: a builder would cut boards from it.
TEST_F(QuaderWindow, AnInvalidInputLeavesNoResultOfTheLastBox) {
    // One bad input. The edit is a member pointer because the table is built before the window is
    // opened; the loop applies it to the open window.
    struct Case {
        int mode;
        Edit* Tquaderbox::*edit;
        std::string text;
        bool inputRed;
    };
    // 308 nines make a number just below 1e308, still a finite double (the maximum is about
    // 1.8e308), but products with it overflow to infinity. Parsing alone does not catch it, so its
    // size has to be refused.
    const std::string huge(308, '9');
    // In mode 3 a depth of 40 mm leaves 40 - 2 * 19 = 2 mm between the panels, and that is refused
    // too, although it exceeds both thicknesses.
    const Case cases[] = {
        {1, &Tquaderbox::Edit1, "-5", true},
        {1, &Tquaderbox::Edit1, huge, true},
        {1, &Tquaderbox::Edit2, "0", true},
        {1, &Tquaderbox::Edit2, huge, true},
        {2, &Tquaderbox::Edit5, "5", true},   // 300 x 500 and 19 mm walls: 5 l is 33 mm deep
        {2, &Tquaderbox::Edit5, huge, true},
        {3, &Tquaderbox::Edit6, "40", true},
        {3, &Tquaderbox::Edit6, huge, true},
    };
    Tquaderbox& w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.text.substr(0, 12));
        // Each pass starts again from a valid box in mode 1, because the pass before left a bad
        // text in one edit and "?" in others. The mode of the case is switched on after that.
        w.RadioButton1->userClick();
        w.Edit1->userSetText("40");
        w.Edit2->userSetText("19");
        w.breite->userScroll(300);
        w.ComboBox1->userChoose(1);
        RadioButton* radio[] = {w.RadioButton1, w.RadioButton2, w.RadioButton3};
        radio[c.mode - 1]->userClick();
        // rfind at position 0 matches at the start or not at all, so this is a prefix test. It
        // makes sure the cut list was filled before the bad text is typed; otherwise the dashes
        // below could be left over from the pass before.
        ASSERT_EQ(w.Label13->caption().rfind("Seiten: ", 0), 0u);
        (w.*c.edit)->userSetText(c.text);
        services_.runPendingPaints();
        EXPECT_EQ((w.*c.edit)->color(), c.inputRed ? colors::Red : colors::Window);
        // Ordered by mode, so results[mode - 1] is the edit that serves as input in that mode. The
        // other two are outputs and must show "?", while the input keeps what the user typed.
        Edit* const results[] = {w.Edit1, w.Edit5, w.Edit6};
        for (int mode = 1; mode <= 3; ++mode) {
            if (mode != c.mode) {
                EXPECT_EQ(results[mode - 1]->text(), "?") << mode;
            }
        }
        EXPECT_EQ(w.Label8->caption(), "?");
        EXPECT_EQ(w.Label17->caption(), "-");
        EXPECT_EQ(w.Label18->caption(), "-");
        EXPECT_EQ(w.Label10->caption(), "-");
        EXPECT_EQ(w.Label15->caption(), "-");
        for (Label* line : {w.Label12, w.Label13, w.Label14}) EXPECT_EQ(line->caption(), "-");
        EXPECT_EQ(drawnLines(w), 0);
    }
}

TEST_F(QuaderWindow, AFrontTooSmallForTheDriverSaysSo) {
    // The 16.5 cm driver asks for 202 mm of circles and 10 mm beside them.
    Tquaderbox& w = open();
    w.breite->userScroll(200);
    services_.runPendingPaints();
    bool said = false, circles = false;
    // The canvas keeps a list of operations of different types. The loop asks for the type of each
    // and gathers the answers with |=, so it does not matter where in the list the text or a
    // circle stands.
    for (const auto& op : w.canvas().list().ops) {
        if (const auto* t = std::get_if<draw::Text>(&op)) said |= t->text == "Chassis passt nicht: Front 200 mm < 212 mm";
        circles |= std::holds_alternative<draw::Ellipse>(op);
    }
    EXPECT_TRUE(said);
    EXPECT_FALSE(circles);
    w.breite->userScroll(300);
    services_.runPendingPaints();
    // The flag is still true from the narrow front and |= cannot clear it, so it is reset here.
    // Now the start of the text is enough: the message must be absent whatever widths it would
    // name.
    said = false;
    for (const auto& op : w.canvas().list().ops)
        if (const auto* t = std::get_if<draw::Text>(&op)) said |= t->text.rfind("Chassis passt nicht", 0) == 0;
    EXPECT_FALSE(said);
}

TEST_F(QuaderWindow, APanelAsWideAsTwoThicknessesIsNotComputable) {
    Tquaderbox& w = open();
    w.breite->userScroll(100);
    // 100 - 2 * 50 leaves 0 mm inside. The thickness is within its own range, so its edit is not
    // colored; the combination with the width is what gives no box.
    w.Edit2->userSetText("50");
    EXPECT_EQ(w.Edit2->color(), colors::Window);
    EXPECT_EQ(w.Label8->caption(), "?");
    EXPECT_EQ(w.Label10->caption(), "-");
    EXPECT_EQ(drawnLines(w), 0);
}

TEST_F(QuaderWindow, TheRodSizesAreCheckedEvenWhenRodsAreOff) {
    Tquaderbox& w = open();
    // The rods are never switched on in this test, yet a size of 5 takes the results away and 10
    // brings them back.
    w.Edit3->userSetText("5");
    EXPECT_EQ(w.Edit3->color(), colors::Red);
    EXPECT_EQ(w.Label8->caption(), "?");
    w.Edit3->userSetText("10");
    EXPECT_EQ(w.Edit3->color(), colors::Window);
    EXPECT_EQ(w.Label8->caption(), "Tiefe t in mm");
}

TEST_F(QuaderWindow, AWideRearSlantsTheSidesRedBelowMinus19Degrees) {
    Tquaderbox& w = open();
    w.CheckBox1->userClick();
    EXPECT_TRUE(w.ScrollBarBreiteback->enabled());
    EXPECT_FALSE(w.CheckBox->enabled());
    EXPECT_FALSE(w.ComboBox1->visible());
    w.ScrollBarBreiteback->userScroll(300);
    EXPECT_FALSE(w.Label17->font().bold);
    EXPECT_EQ(w.Label17->font().color, colors::WindowText);
    EXPECT_EQ(w.Label10->caption().find("479"), std::string::npos) << "the width is left out above 1°";
    EXPECT_EQ(w.Label12->caption().rfind("innere Breite: ", 0), 0u);

    // Mode 3 fixes the depth at 100 mm; in mode 1 it would follow from the volume. Each side then
    // runs (1200 - 400) / 2 = 400 mm outwards over 100 mm of depth: atan(-400 / 100) = -76,0°.
    w.RadioButton3->userClick();
    w.Edit6->userSetText("100");
    w.ScrollBarBreiteback->userScroll(1200);
    EXPECT_EQ(w.Label17->caption(), "Winkel -76,0°");
    EXPECT_TRUE(w.Label17->font().bold);
    EXPECT_EQ(w.Label17->font().color, colors::Red);
    EXPECT_EQ(drawnLines(w), 0) << "a slant below -19° draws nothing";
}

TEST_F(QuaderWindow, ModesTwoAndThreeWriteTheOtherEdits) {
    Tquaderbox& w = open();
    w.RadioButton2->userClick();
    EXPECT_TRUE(w.Edit5->enabled());
    EXPECT_FALSE(w.Edit1->enabled());
    // 100e6 / (400 * 500) = 500 mm of depth, and 358 * 458 * 458 mm inside are 75,1 l. The 0,5 l
    // typed next would be 2.5 mm deep, less than the 42 mm of the two panels.
    w.Edit5->userSetText("100");
    EXPECT_EQ(w.Edit6->text(), "500");
    EXPECT_EQ(w.Edit1->text(), "75,1");
    w.Edit5->userSetText("0,5");   // the depth would lie within the panels
    EXPECT_EQ(w.D, 0);
    EXPECT_EQ(w.Edit5->color(), colors::Red);
    EXPECT_EQ(w.Edit6->text(), "?") << "no depth of a failed mode 2";

    w.Edit5->userSetText("100");
    w.RadioButton3->userClick();
    // 258 mm remain inside, so the volumes are 400 * 500 * 300 mm = 60,0 l and 358 * 458 * 258 mm
    // = 42,3 l. A depth of 40 is less than the two panels; typing 300 again must restore both
    // volumes.
    w.Edit6->userSetText("300");
    EXPECT_EQ(w.Edit5->text(), "60,0");
    EXPECT_EQ(w.Edit1->text(), "42,3");
    w.Edit6->userSetText("40");
    EXPECT_EQ(w.Edit6->color(), colors::Red);
    EXPECT_EQ(w.Edit5->text(), "?") << "no volumes of a failed mode 3";
    EXPECT_EQ(w.Label8->caption(), "?");
    w.Edit6->userSetText("300");
    EXPECT_EQ(w.Edit5->text(), "60,0");
    EXPECT_EQ(w.Label8->caption(), "Tiefe t in mm");
}

TEST_F(QuaderWindow, CubeAndMinSetTheBars) {
    Tquaderbox& w = open();
    w.CheckBox->userClick();
    // The cube replaces the rods by the slanted box. Its edge is the cube root of 60e6, 391.5 mm,
    // plus 42 = 433.5; the bars hold whole millimetres and take 433. With 391 x 391 mm inside, the
    // depth makes up the difference: 392.5 + 42, shown as 434.
    w.Button6->userClick();
    EXPECT_TRUE(w.CheckBox1->checked());
    EXPECT_FALSE(w.CheckBox->checked());
    EXPECT_EQ(w.breite->position(), 433);
    EXPECT_EQ(w.hoehe->position(), 433);
    EXPECT_EQ(w.Edit6->text(), "434");

    CurrentDriver.dia = 30;
    w.Button5->userClick();
    EXPECT_EQ(w.breite->position(), 402);
    EXPECT_EQ(w.hoehe->position(), 402);
    // A size beyond the bars is refused as a whole: they are not pushed to their upper end but
    // keep the 402 of the click before.
    CurrentDriver.dia = 200;   // 2384 mm: no bar takes it
    w.Button5->userClick();
    EXPECT_EQ(w.breite->position(), 402);
    EXPECT_EQ(w.hoehe->position(), 402);
}

TEST_F(QuaderWindow, TheCubeOfModeTwoIsTheCubeRootOfTheOuterVolume) {
    struct Case {
        const char* volume;
        int edge;   // 0: the bars stay
    };
    // The edge must lie from 100 to 1200 mm before rounding: 0,99 l gives 99.7 and 1729 l gives
    // 1200.2, both refused although rounding would bring them into range. 1700 l gives 1193.5, set
    // as 1193.
    const Case cases[] = {{"125", 500}, {"1", 100}, {"0,99", 0}, {"1700", 1193}, {"1729", 0}};
    Tquaderbox& w = open();
    w.RadioButton2->userClick();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        // Both bars are set anew and to different values, so a refused cube shows 400 and 600 and
        // not the edge of the case before.
        w.breite->userScroll(400);
        w.hoehe->userScroll(600);
        w.Edit5->userSetText(c.volume);
        w.Button6->userClick();
        EXPECT_EQ(w.breite->position(), c.edge ? c.edge : 400);
        EXPECT_EQ(w.hoehe->position(), c.edge ? c.edge : 600);
    }
}

TEST_F(QuaderWindow, ThinPanelsResetTheCutVariant) {
    Tquaderbox& w = open();
    w.ComboBox1->userChoose(1);
    EXPECT_EQ(w.Label12->caption(), "Front / Rückseite: 400 mm x 500 mm");
    w.Edit2->userSetText("4");
    EXPECT_FALSE(w.ComboBox1->enabled());
    EXPECT_EQ(w.ComboBox1->itemIndex(), 0);
    EXPECT_EQ(w.Label12->caption(), "-");
    // The variant chosen before is not restored: the list can be used again, but it stands at item
    // 0 and the label shows the inner widths, not the front panel.
    w.Edit2->userSetText("21");
    EXPECT_TRUE(w.ComboBox1->enabled());
    EXPECT_EQ(w.Label12->caption(), "innere Breite: 358 mm, hinten: 358 mm");
}

TEST_F(QuaderWindow, TheGlueOnlyRebuildsTheCutList) {
    Tquaderbox& w = open();
    w.ComboBox1->userChoose(1);
    // Without glue the sides take the full inner sizes: 500 - 2 * 21 = 458 mm high and 60e6 / (358
    // * 458) = 366 mm deep.
    w.leim->userScroll(0);
    EXPECT_EQ(w.Label11->caption(), "Leimstärke: 0,0 mm");
    EXPECT_EQ(w.Label13->caption(), "Seiten: 458 mm x 366 mm");
}

TEST_F(QuaderWindow, WithoutAutomaticDrawingTheUpdateButtonDrawsUntilClosed) {
    // The option is written before the window opens, so that the first paint already finds it off.
    settings("[Options]\r\nAutohousingSim=0\r\n");
    Tquaderbox& w = open();
    EXPECT_EQ(drawnLines(w), 0);
    w.Edit1->userSetText("70");
    EXPECT_EQ(drawnLines(w), 0) << "the numbers change, the drawing waits";
    EXPECT_EQ(w.Edit6->text(), "469");
    w.SpeedButton2->userClick();
    EXPECT_GT(drawnLines(w), 10);
    w.Edit1->userSetText("80");
    EXPECT_GT(drawnLines(w), 10) << "drawn at once until the window is closed";
    // The same window object is closed and shown again. That ends the effect of the update button,
    // and the next change of the volume must leave the canvas empty.
    w.close();
    w.show();
    services_.runPendingPaints();
    w.Edit1->userSetText("60");
    EXPECT_EQ(drawnLines(w), 0);
    // The cut variant draws whatever the option says.
    w.ComboBox1->userChoose(2);
    EXPECT_GT(drawnLines(w), 10);
}

TEST_F(QuaderWindow, TheDrawingOfARectangularAndASlantedBox) {
    Tquaderbox& w = open();
    w.ComboBox1->userChoose(2);
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.canvas()), dataFile("cuboid_item2.canvas"), 1));
    settings("[Info]\r\nSprache=english\r\n");
    w.CheckBox1->userClick();
    w.ScrollBarBreiteback->userScroll(300);
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.canvas()), dataFile("cuboid_slanted.canvas"), 1));
}

TEST_F(QuaderWindow, PrintingAsksFirst) {
    Tquaderbox& w = open();
    // The answer has to be queued before the click, because the click asks the question and needs
    // the answer while it runs.
    services_.queueAnswer(MsgResult::No);
    w.SpeedButton3->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Fenster drucken?"});
    EXPECT_TRUE(services_.printedForms().empty());
    services_.queueAnswer(MsgResult::Yes);
    w.SpeedButton3->userClick();
    EXPECT_EQ(services_.printedForms().size(), 1u);
}

TEST_F(QuaderWindow, TheGrossVolumeHandOverRecomputesModeOne) {
    Tquaderbox& w = open();
    w.RadioButton3->userClick();
    // What the volume correction writes.
    w.RadioButton1->setChecked(true);
    w.Edit1->setText("45,50");
    w.Edit2->setText("19");
    EXPECT_TRUE(w.Edit1->enabled());
    EXPECT_EQ(w.Edit6->text(), "310");
    EXPECT_EQ(w.Edit5->text(), "62,0");
}

TEST_F(QuaderWindow, EnglishTexts) {
    settings("[Info]\r\nSprache=english\r\n");
    Tquaderbox& w = open();
    EXPECT_EQ(w.caption(), "rectangle standing box (Acme W8)");
    EXPECT_EQ(w.Edit5->text(), "81.6");
    EXPECT_EQ(w.Label8->caption(), "depth d in mm");
    EXPECT_EQ(w.Label15->caption(), "weight 14.7 kg");
    EXPECT_EQ(w.Label11->caption(), "glue thickness 1.5 mm");
    EXPECT_EQ(w.RadioButton2->caption(), "Vout, w, h ==> d, Vin");
    EXPECT_EQ(w.SpeedButton2->hint(), "update graphics");
}

}  // namespace
