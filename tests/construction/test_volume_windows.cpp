// The volume correction, the port tool and the displacement window: the
// balance as the window shows it, the hand-overs between them and into the
// shape, driver and measurement windows, and their configuration sections.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <map>
#include <string>

#include "boxes/closed_bandpass_window.h"
#include "boxes/closed_box_window.h"
#include "boxes/reflex_box_window.h"
#include "boxes/vented_bandpass_window.h"
#include "construction/pyramid_window.h"
#include "construction/cuboid_window.h"
#include "construction/port_tools_window.h"
#include "construction/trapezoid_window.h"
#include "construction/displacement_window.h"
#include "construction/cylinder_window.h"
#include "construction/volume_correction_window.h"
#include "drivers/driver_window.h"
#include "measurement/thiele_small_window.h"
#include "golden.h"
#include "platform/ini_file.h"
#include "cuboid_fixture.h"
#include "window_harness.h"

namespace {

using namespace platform;
using quadertest::dataFile;

/// Counts the runs of a control's change or click handler, keeping the handler it had.
class HandlerCounter {
public:
    // The control's name is the key, so two watched controls with equal names would share one
    // count.
    void watch(Edit& e) { chain(e.name(), e.OnChange); }
    void watch(ScrollBar& b) { chain(b.name(), b.OnChange); }
    void watchClick(Control& c) { chain(c.name(), c.OnClick); }
    const std::map<std::string, int>& runs() const { return runs_; }

private:
    // The new handler captures this, so the counter has to outlive any event of a control it
    // watches. The earlier handler is copied into the closure before the event is overwritten;
    // without it the window would stop reacting while it is being counted.
    void chain(const std::string& name, NotifyEvent& event) {
        // Indexing creates the entry with 0, so a watched control whose handler does not run still
        // appears in the result instead of being absent.
        runs_[name];
        event = [this, name, before = event](Control& sender) {
            ++runs_[name];
            // A control may have had no handler, and calling an empty one would fail.
            if (before) before(sender);
        };
    }
    std::map<std::string, int> runs_;
};

class VolumeTools : public wintest::WindowHarness {
protected:
    // This also runs in the middle of a test, after application().clear(), to get fresh windows.
    // References and control pointers taken before such a call are stale and have to be fetched
    // again through the global window pointers.
    void SetUp() override {
        WindowHarness::SetUp();
        CurrentDriver.vol = 1.5;
        create(RDurch);
        create(Bruttovolumen);
        create(quader);
        create(trapezbox);
        create(pyramide);
        create(Zylinderform);
        create(displacement);
    }
    // Showing matters here, since the language and the driver's values are taken on showing. The
    // pending paints are run so that a test sees the settled window. Calling it again returns the
    // same window.
    TBruttovolumen& volumes() {
        Bruttovolumen->show();
        services_.runPendingPaints();
        return *Bruttovolumen;
    }
    TRDurch& tool() {
        RDurch->show();
        services_.runPendingPaints();
        return *RDurch;
    }
    Tdisplacement& chassis() {
        displacement->show();
        services_.runPendingPaints();
        return *displacement;
    }
    /// The window starts from the driver's cone: a 27 cm driver gives the
    /// model's example of a 270 mm cone.
    Tdisplacement& exampleChassis() {
        // The diameter is in cm and has to be set before the window is shown, because showing is
        // what copies it into the cone field as 270 mm.
        CurrentDriver.dia = 27;
        return chassis();
    }
};

// ---- the balance ------------------------------------------------------------------

TEST_F(VolumeTools, TheFormDefaultsBalanceToTwentySevenLitres) {
    // The total is 25 + 1.50 + 0.74 = 27.24 l. The inner board is listed with its 19 x 200 x 300
    // mm = 1.14 l, yet it is not ticked and so stays out of the sum. The 0.66 l are the air inside
    // the tube: 44.18 cm² x 15 cm.
    TBruttovolumen& w = volumes();
    EXPECT_EQ(w.Editeigen->text(), "1,50") << "auto: the driver's own volume";
    EXPECT_EQ(w.EditAsingle->text(), "44,2");
    EXPECT_EQ(w.EditAtotal->text(), "44,2");
    EXPECT_EQ(w.Label1->caption(), "Luftvolumen 0,66 l");
    EXPECT_EQ(w.CheckBoxRohr1->caption(), "1. Ventilationsöffnung (0,74 l)");
    EXPECT_EQ(w.Checkeigen->caption(), "1 Lautsprecher verdrängt 1,50 l");
    EXPECT_EQ(w.CheckBoxnettovol->caption(), "Nettovolumen 25,0 l");
    EXPECT_EQ(w.CheckBox3->caption(), "Innenplatten-Volumen (1,14 l)");
    EXPECT_EQ(w.Labelgesamt->caption(), "Gesamtvolumen 27,24 l");
    // GrossVolume is a long double and the comparison takes doubles, hence the cast.
    EXPECT_NEAR(double(w.GrossVolume), 27.24, 0.005);

    // Stuffing saves a part; English texts keep the point.
    w.ScrollBar4->userScroll(100);
    EXPECT_EQ(w.CheckBoxnettovol->caption(), "Nettovolumen 20,8 l (gespart 4,2 l)");
    EXPECT_EQ(w.Label11->caption(), "Volumen Dämmung 20,8 l");
    settings("[Info]\r\nSprache=english\r\n");
    w.close();
    w.show();   // the language is read on showing
    w.ScrollBar8->userScroll(2);
    EXPECT_EQ(w.CheckBoxnettovol->caption(), "acoustic volume 20.8 l (saved 4.2 l)");
    // The count multiplies the displacement of one driver: 2 x 1.50 l.
    EXPECT_EQ(w.Checkeigen->caption(), "2 speakers displace 3.00 l");
    EXPECT_EQ(w.LabelA1->caption(), "round tube");
}

TEST_F(VolumeTools, AnUnusableInputShowsAQuestionMarkAndKeepsTheLastVolume) {
    const struct {
        const char* what;
        // A pointer to member and not an Edit*, because the windows are rebuilt after each row and
        // a plain pointer would refer to a destroyed control from the second row on.
        Edit* TBruttovolumen::*edit;
        const char* text;
        // The additional volume is counted only while it is ticked, so its bad value could not
        // invalidate the balance otherwise.
        bool tickAdditional;
        // A vent of 1 cm is a legal number and keeps its normal colour, although it is shorter
        // than the 19 mm board and makes the vent's share negative. The colour alone therefore
        // does not tell whether the balance is valid.
        Color colour;
    } cases[] = {
        {"net volume not a number", &TBruttovolumen::Editnettovol, "x", false, colors::Red},
        {"vent shorter than the wall", &TBruttovolumen::Editlaenge1, "1", false, colors::Window},
        {"additional volume below -100 l", &TBruttovolumen::Edit1, "-100,01", true, colors::Red},
        {"driver volume not a number", &TBruttovolumen::Editeigen, "?", false, colors::Red},
        {"vent dimension missing", &TBruttovolumen::Editmass1a, "", false, colors::Red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TBruttovolumen& w = volumes();
        if (c.tickAdditional) w.CheckBox1->userClick();
        const long double before = w.GrossVolume;
        (w.*c.edit)->userSetText(c.text);
        EXPECT_EQ(w.Labelgesamt->caption(), "? l");
        // The last good volume stays in GrossVolume beside a false BalanceValid. Code that passes
        // the volume on has to look at the flag, because the number itself still looks usable.
        EXPECT_EQ(w.GrossVolume, before);
        EXPECT_FALSE(w.BalanceValid);
        EXPECT_EQ((w.*c.edit)->color(), c.colour);
        // Each row starts from the defaults, so a bad value of one row cannot hide the effect of
        // the next. The reference w is dead from here and is taken anew at the top of the loop.
        application().clear();
        SetUp();
    }
}

TEST_F(VolumeTools, TheWarningBandsOfTheAdditionalVolumeAndUntickedGroups) {
    TBruttovolumen& w = volumes();
    w.CheckBox1->userClick();
    const struct {
        // Both ends of the normal band, 0 and 100, belong to it, and -100 is still accepted as
        // doubtful. The total may become negative: 27.24 - 100 = -72.76 l is shown as it is.
        const char* text;
        Color colour;
        const char* total;
    } cases[] = {
        {"-100", colors::Yellow, "Gesamtvolumen -72,76 l"}, {"-0,5", colors::Yellow, "Gesamtvolumen 26,74 l"},
        {"0", colors::Window, "Gesamtvolumen 27,24 l"},     {"100", colors::Window, "Gesamtvolumen 127,24 l"},
        {"100,5", colors::Yellow, "Gesamtvolumen 127,74 l"},
    };
    for (const auto& c : cases) {
        w.Edit1->userSetText(c.text);
        EXPECT_EQ(w.Edit1->color(), c.colour) << c.text;
        EXPECT_EQ(w.Labelgesamt->caption(), c.total) << c.text;
    }
    // A bad dimension of the unticked second group is red but blocks nothing.
    w.EditMass2a->userSetText("x");
    EXPECT_EQ(w.EditMass2a->color(), colors::Red);
    EXPECT_EQ(w.Labelgesamt->caption(), "Gesamtvolumen 127,74 l");
    // Not counting the net volume still says it is unreadable.
    w.CheckBoxnettovol->userClick();
    w.Editnettovol->userSetText("?");
    EXPECT_EQ(w.CheckBoxnettovol->caption(), "Nettovolumen ?");
    // Taking out the 25 l net volume leaves 127.74 - 25 = 102.74 l, so an unreadable net volume
    // blocks the total only while it is counted.
    EXPECT_EQ(w.Labelgesamt->caption(), "Gesamtvolumen 102,74 l");
}

TEST_F(VolumeTools, ANewShapeKeepsTheCrossSectionAndShowsItsPicture) {
    TBruttovolumen& w = volumes();
    w.ScrollBar1->userScroll(3);
    // The tube of 75 mm has 44.18 cm², and the square of the same area has a side of √44.18 =
    // 6.647 cm, shown as 66.5 mm.
    EXPECT_EQ(w.Editmass1a->text(), "66,5");
    EXPECT_EQ(w.Editmass1b->text(), "66,5");
    EXPECT_EQ(w.EditAsingle->text(), "44,2");
    EXPECT_EQ(w.LabelA1->caption(), "viereckig in der Ecke");
    // The shapes count from 1 and the pictures from 0. The loop also checks that the pictures of
    // the other seven shapes are hidden.
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(w.img1[s - 1]->visible(), s == 3) << s;
    EXPECT_FALSE(w.img1[2]->sharedPicture()->canvas().list().ops.empty()) << "the shape is drawn";
}

// ---- hand-overs ---------------------------------------------------------------------

TEST_F(VolumeTools, TheShapeButtonsSendTheVolumeAfterShowingTheTarget) {
    // The cuboid restores its section on showing: the volume must win.
    settings("[Options]\r\nSaveHousings=1\r\n[quad]\r\nvolin=60\r\ncalc=1\r\n");
    TBruttovolumen& w = volumes();
    w.SpeedButton6->userClick();
    EXPECT_TRUE(quader->visible());
    // The cuboid's stored section holds 60 l and is restored when the window shows. If the volume
    // were sent before showing, the 60 would overwrite it.
    EXPECT_EQ(quader->Edit1->text(), "27,24");
    EXPECT_EQ(quader->Edit2->text(), "19");
    w.SpeedButton7->userClick();
    EXPECT_EQ(trapezbox->Editvol->text(), "27,24");
    EXPECT_EQ(trapezbox->Editdicke->text(), "19");
    w.SpeedButton8->userClick();
    EXPECT_EQ(pyramide->Edit1->text(), "27,24");
    w.SpeedButton9->userClick();
    EXPECT_EQ(Zylinderform->Edit_Vin->text(), "27,24");
    EXPECT_EQ(Zylinderform->Edit_t1->text(), "19");

    // Without a valid balance, or without "send", the buttons only open.
    quader->hide();
    // This text differs from both the stored 60 and the computed 27.24, so the final value tells
    // which path wrote it. The window is hidden first because the section is restored on showing.
    quader->Edit1->setText("50");
    w.Editnettovol->userSetText("x");
    w.SpeedButton6->userClick();
    EXPECT_TRUE(quader->visible());
    EXPECT_EQ(quader->Edit1->text(), "60") << "its own section, not the last valid 27,24";
    w.Editnettovol->userSetText("25");
    w.CheckBox4->userClick();
    quader->Edit1->setText("50");
    w.SpeedButton6->userClick();
    // The cuboid is still visible from the previous click, so its section is not read again. With
    // sending switched off nothing writes the field and the 50 stays.
    EXPECT_EQ(quader->Edit1->text(), "50");
}

TEST_F(VolumeTools, AHandedOverPortThatDoesNotFitTheCuboidIsSaidThereAndInThePortTool) {
    TBruttovolumen& w = volumes();
    w.Editnettovol->userSetText("24,9");
    w.Editmass1a->userSetText("100");
    w.Editlaenge1->userSetText("62,9");
    // A user click toggles the box, so it is pressed only while it is off; an unconditional click
    // could untick the group.
    if (!w.CheckBoxRohr1->checked()) w.CheckBoxRohr1->userClick();
    w.SpeedButton6->userClick();
    ASSERT_TRUE(quader->Computed);
    // 400 x 500 mm of 19 mm boards: the 629 mm tube fits neither inside the depth nor the height.
    const double innerDepth = quader->D - 38, innerHeight = 500 - 38;
    // This guards the setup: if the inner height were larger, the tube would fit and the message
    // expected below would be wrong.
    ASSERT_LT(innerHeight, 629);
    EXPECT_TRUE(quader->LabelPort->visible());
    // The cut-out is the outer diameter, 100 mm plus twice the 5 mm tube wall. The length of 62.9
    // cm is shown as 629 mm, and the inner height is 500 - 2·19 = 462 mm.
    EXPECT_EQ(quader->LabelPort->caption(), "Ausschnitt Rohr: d = 110 mm; Rohr 629 mm passt nicht: innere Tiefe " +
                                                std::to_string(std::lround(innerDepth)) + " mm, innere Höhe 462 mm");
    EXPECT_EQ(quader->LabelPort->font().color, colors::Red);

    TRDurch& t = tool();
    t.VorgabeL->userSetText("62,9");
    // rfind with start position 0 returns 0 only when the caption begins with this text. The inner
    // sizes that follow are checked in the cuboid's label above.
    EXPECT_EQ(t.LabelFit->caption().rfind("Quader: Rohr 629 mm passt nicht", 0), 0u);
    t.VorgabeL->userSetText("14,5");
    EXPECT_EQ(t.LabelFit->caption(), "");

    // A short port fits: only its cut-out.
    w.Editlaenge1->userSetText("10");
    // The shorter length reaches the cuboid through another press of the button.
    w.SpeedButton6->userClick();
    EXPECT_EQ(quader->LabelPort->caption(), "Ausschnitt Rohr: d = 110 mm");
}

TEST_F(VolumeTools, AVentGroupGoesToThePortToolWithItsEndCorrection) {
    TBruttovolumen& w = volumes();
    const struct {
        int shape;
        // Shapes 1 and 6 share an entry of the list, so the way from shape to index is not
        // reversible.
        int index;
        const char* K;
    } cases[] = {{1, 4, "0,732"}, {2, 7, "1,728"}, {5, 6, "1,230"}, {6, 4, "0,732"}, {8, 8, "2,227"}};
    for (const auto& c : cases) {
        // The shape is set before the dimensions because a new shape derives its own a and b; in
        // the other order the sizes given here would be replaced.
        w.ScrollBar1->setPosition(c.shape);
        w.Editmass1a->setText("75");
        w.Editmass1b->setText("58,9");
        w.Editlaenge1->setText("17");
        w.SpeedButton10->userClick();
        EXPECT_TRUE(RDurch->visible());
        EXPECT_EQ(RDurch->ComboBoxKWert->itemIndex(), c.index) << c.shape;
        EXPECT_EQ(RDurch->Edit12->text(), c.K) << c.shape;
        EXPECT_EQ(RDurch->Edit3->text(), "17");
        // The tool remembers which vent group it was opened for, and its send button uses this to
        // find the group again. Zero stands for no group.
        EXPECT_EQ(AppSettings.PortToolTarget, 1);
    }
    // A round tube of 44.2 cm² is a 7.5 cm port.
    w.ScrollBar1->setPosition(1);
    w.Editmass1a->setText("75");
    w.SpeedButton10->userClick();
    // The section of 44.18 cm² is turned back into a diameter, and 75 mm appears as 7.5 because
    // the port tool works in cm.
    EXPECT_EQ(RDurch->Edit4->text(), "7,5");

    // The length comes back to that group, unless the user changed K.
    const std::string length = RDurch->Label42->caption();
    // A wrong value is put in first, so the next check cannot pass on a length that was already
    // there.
    w.Editlaenge1->setText("1");
    RDurch->SpeedButton4->userClick();
    EXPECT_EQ(w.Editlaenge1->text(), length);
    w.SpeedButton11->userClick();
    EXPECT_EQ(AppSettings.PortToolTarget, 2);
    RDurch->ComboBoxKWert->userChoose(0);
    EXPECT_EQ(RDurch->Edit12->text(), "0");
    // Choosing another K by hand cuts the link to the vent group. The send button then has no
    // target, and the 15 entered below stays.
    EXPECT_EQ(AppSettings.PortToolTarget, 0);
    w.Editlaenge2->setText("15");
    RDurch->SpeedButton4->userClick();
    EXPECT_EQ(w.Editlaenge2->text(), "15");
}

TEST_F(VolumeTools, TheBoxSimulationsHandOverTheirDesigns) {
    TBruttovolumen& w = volumes();
    // No box window yet: nothing changes.
    w.ComboBox2->userChoose(1);
    EXPECT_EQ(w.Editnettovol->text(), "25");

    TReflex& reflex = create(Reflex);
    reflex.Edit1->setText("10");
    reflex.Edit2->setText("40,5");
    reflex.Edit3->setText("21");
    reflex.ComboBox1->setItemIndex(2);
    reflex.Box1->setItemIndex(1);
    // The shape is moved away from the round tube so that the hand-over has to set it back to 1.
    w.ScrollBar1->setPosition(3);
    w.ComboBox2->userChoose(1);
    // The comparison uses the text the box window holds now and not the number typed above, since
    // the window may have rewritten it.
    EXPECT_EQ(w.Editnettovol->text(), reflex.Edit2->text());
    EXPECT_EQ(w.ScrollBar1->position(), 1);
    // The simulation gives the port in cm and this window wants mm, so 10 becomes 100. The driver
    // count is the list index plus one, hence index 2 gives 3 drivers.
    EXPECT_EQ(w.Editmass1a->text(), "100");
    EXPECT_EQ(w.Editlaenge1->text(), reflex.Edit3->text());
    EXPECT_EQ(w.ScrollBar8->position(), 3);
    EXPECT_EQ(w.ScrollBar6->position(), 2);
    EXPECT_TRUE(w.CheckBoxRohr1->checked());
    EXPECT_FALSE(w.CheckBoxRohr2->checked());

    // An empty closed chamber keeps the net volume; push-pull doubles the drivers.
    Tbandkiste& bandpass = create(bandkiste);
    bandpass.show();
    services_.runPendingPaints();
    // Push-pull mounts the drivers in pairs, so the 3 chosen here arrive as 6.
    bandpass.CheckBox1->setChecked(true);
    bandpass.ScrollBar5->setPosition(3);
    bandpass.ScrollBar4->setPosition(2);
    bandpass.RadioButton2->setChecked(false);
    bandpass.Edit1->setText("8");
    bandpass.Edit4->setText("30");
    // The empty chamber volume has to be skipped during the hand-over. If it were copied, the net
    // volume would become unreadable and the whole balance with it.
    bandpass.Edit5->setText("");
    bandpass.Edit6->setText("20");
    // Read after the last input is set, so that it is the length the window holds at the moment of
    // the hand-over.
    const std::string length = bandpass.Edit4->text();
    w.ComboBox2->userChoose(2);
    EXPECT_EQ(w.Editnettovol->text(), reflex.Edit2->text());
    EXPECT_EQ(w.ScrollBar8->position(), 6);
    EXPECT_EQ(w.ScrollBar6->position(), 2);
    EXPECT_EQ(w.Editmass1a->text(), "80");
    EXPECT_EQ(w.Editlaenge1->text(), length);
    // Activation names where the design came from; a closed box that is not there changes nothing.
    w.FormActivate(w);
    // The text naming the source is not an entry of the list, which is why the index is -1 while
    // the box still shows words.
    EXPECT_EQ(w.ComboBox2->itemIndex(), -1);
    EXPECT_EQ(w.ComboBox2->text(), "Daten von geschlossenem Bandpass");
    w.ComboBox2->userChoose(0);
    EXPECT_EQ(w.Editnettovol->text(), reflex.Edit2->text());
    EXPECT_EQ(w.ComboBox2->text(), "geschlossen") << "nothing taken: the choice stands, as before";
}

TEST_F(VolumeTools, ADesignHandedInNamesTheBoxWindowItCameFrom) {
    TBruttovolumen& w = volumes();
    EXPECT_EQ(w.ComboBox2->text(), "Übernimm Daten von Simulation");
    // Each box window's own hand-over button, as the user presses it.
    struct Case {
        const char* form;
        const char* button;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {"closed", "SpeedButton7", "Daten von geschlossener Box", "data from closed box"},
        {"Reflex", "SpeedButton9", "Daten von Bassreflexbox", "data from vented box"},
        {"bandkiste", "SpeedButton9", "Daten von geschlossenem Bandpass", "data from closed band-pass"},
        {"ventpass", "SpeedButton9", "Daten von ventiliertem Bandpass", "data from vented band-pass"},
    };
    create(closed);
    create(Reflex);
    create(bandkiste);
    create(ventpass);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        Form& box = *application().findForm(c.form);
        box.show();
        services_.runPendingPaints();
        // The window is hidden before the press, so its being visible afterwards shows that the
        // button opened it.
        w.hide();
        // The control is looked up by name at run time. A cast to a reference throws when the
        // control is not a speed button, so a wrong table row stops the test instead of going on
        // with a null pointer.
        dynamic_cast<SpeedButton&>(*box.findControl(c.button)).userClick();
        ASSERT_TRUE(w.visible());
        EXPECT_EQ(w.ComboBox2->text(), c.german);
        // The language changes without a new hand-over, so the window has to remember the source
        // itself and build the caption anew on showing. German is restored afterwards because the
        // next row expects it first.
        settings("[Info]\r\nSprache=english\r\n");
        w.close();
        volumes();
        EXPECT_EQ(w.ComboBox2->text(), c.english);
        settings("[Info]\r\nSprache=deutsch\r\n");
        w.close();
        volumes();
    }
    // A loaded file is no box window's design.
    const std::string file = path("volume.kvlcfg");
    services_.queueFile(file, 1);
    // Saving and loading each use up one queued file name, which is why the same path is queued
    // twice.
    w.SpeedButton3->userClick();
    services_.queueFile(file, 1);
    w.SpeedButton4->userClick();
    EXPECT_EQ(w.ComboBox2->text(), "Übernimm Daten von Simulation");
    EXPECT_TRUE(messages().empty()) << "a saved file is complete";
}

TEST_F(VolumeTools, ThePortToolSendsACombinationControlByControl) {
    TBruttovolumen& w = volumes();
    TRDurch& t = tool();
    // The second group starts unticked and with shape 4, so the tick and the shape 1 seen later
    // can come only from the hand-over.
    w.CheckBoxRohr2->setChecked(false);
    w.ScrollBar2->setPosition(4);
    t.Edit8->userSetText("700");   // no length for this diameter: "?"
    t.ScrollBar3->userScroll(3);
    ASSERT_EQ(t.Edit11->text(), "?");
    // The counter is attached after the setup, so changes made while preparing the windows are not
    // counted.
    HandlerCounter runs;
    for (Edit* e : {w.Editlaenge2, w.EditMass2a}) runs.watch(*e);
    for (ScrollBar* s : {w.ScrollBar7, w.ScrollBar2}) runs.watch(*s);
    runs.watchClick(*w.CheckBoxRohr2);
    w.hide();
    t.ComboBox1->userChoose(3);
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.Editlaenge2->text(), "?");
    EXPECT_EQ(w.ScrollBar7->position(), 3);
    EXPECT_EQ(w.ScrollBar2->position(), 1);
    // The tool's 700 cm become 7000 mm. The hand-over passes on the diameter although the length
    // is unknown, and the length arrives as the question mark itself.
    EXPECT_EQ(w.EditMass2a->text(), "7000,0");
    EXPECT_TRUE(w.CheckBoxRohr2->checked());
    // The new shape derives a first, then the diameter replaces it.
    const std::map<std::string, int> expected = {
        {"CheckBoxRohr2", 1}, {"EditMass2a", 2}, {"Editlaenge2", 1}, {"ScrollBar2", 1}, {"ScrollBar7", 1}};
    // The whole map is compared, so a handler that runs once too often fails as well as one that
    // does not run. An extra run would mean that a control is written twice.
    EXPECT_EQ(runs.runs(), expected);
}

// ---- the port tool --------------------------------------------------------------------

TEST_F(VolumeTools, ThePortToolShowsItsToolsForTheDefaults) {
    TRDurch& t = tool();
    EXPECT_EQ(t.Edit10->text(), "16,5") << "the driver's diameter";
    // The driver's 16.5 cm are replaced by 26 cm, because the expected minimum, recommended and
    // area values belong to a 26 cm driver at 30 Hz.
    t.Edit10->userSetText("26");
    EXPECT_EQ(t.Label2->caption(), "min. Rohrinnendurchmesser 6,7 cm");
    EXPECT_EQ(t.Label3->caption(), "empfohlener Rohrdurchmesser 8,9 cm");
    // The wavelength is 340/30 = 11.33 m, and the half and the quarter are taken from the
    // unrounded value: 5.67 m and 2.83 m.
    EXPECT_EQ(t.Label41->caption(), "Wellenlänge l = 11,3m, l/2= 5,67m, l/4=2,83m bei fb");
    EXPECT_EQ(t.Label34->caption(), "PA-Bässe 1/3 Sd : 177 cm², d=15,0 cm");
    EXPECT_EQ(t.Label40->hint(), "Sd =531 cm²");
    EXPECT_EQ(t.Edit12->text(), "0,732") << "K starts at the standard tube's, not at a doubtful value";
    EXPECT_EQ(t.Edit12->color(), colors::Window);
    EXPECT_EQ(t.Label42->caption(), "20,0") << "the nominal length holds for the standard tube";
    EXPECT_EQ(t.Edit11->text(), "12,4");
    t.CheckBox1->userClick();
    // The checkbox leaves out the end correction of the ports, so the length scales with the area
    // alone and grows from 12.4 to 12.7 cm.
    EXPECT_EQ(t.Edit11->text(), "12,7");
    EXPECT_EQ(t.Edit7->text(), "5,0");
    EXPECT_EQ(t.Edit9->text(), "50,3");

    // fb outside 10..400: the lines keep their words with "?", the area rows stay.
    t.Edit2->userSetText("400,1");
    EXPECT_EQ(t.Edit2->color(), colors::Red);
    EXPECT_EQ(t.Label2->caption(), "min. Rohrinnendurchmesser ? cm");
    EXPECT_EQ(t.Label37->caption(), "maximaler lin. Membranhub ? mm");
    EXPECT_EQ(t.Label34->caption(), "PA-Bässe 1/3 Sd : ? cm², d=? cm");
    EXPECT_EQ(t.Label4->caption(), "Abstimm- Tuning-Frequenz fb (Hz)");
    // This row needs just the driver's diameter, so it survives a tuning frequency outside the
    // range while the rows computed from fb turn into question marks.
    EXPECT_EQ(t.Label7->caption(), "besser 1/5 der Membranfläche: 106,2 cm², d=11,6 cm");
    t.Edit2->userSetText("10");
    EXPECT_EQ(t.Edit2->color(), colors::Yellow);
    // K beyond 10 and a diameter that is no number give "?".
    t.Edit12->userSetText("10,01");
    EXPECT_EQ(t.Label42->caption(), "?");
    // K returns to a valid value first, so that the question mark that follows can be caused by
    // the diameter alone.
    t.Edit12->userSetText("0");
    t.Edit4->userSetText("x");
    EXPECT_EQ(t.Edit4->color(), colors::Red);
    EXPECT_EQ(t.Label42->caption(), "?");
}

TEST_F(VolumeTools, TheTunnelConversionRunsForEachGivenQuantity) {
    TRDurch& t = tool();
    const struct {
        int type;
        const char* b;
    } tube[] = {{3, "5,0"}, {2, "10,1"}, {1, "8,0"}};
    for (const auto& c : tube) {
        t.ScrollBar6->userScroll(c.type);
        EXPECT_EQ(t.Edit7->text(), c.b) << c.type;
        // Type 2 is checked by both lines at once: neither the round picture nor the rectangular
        // one may be visible then.
        EXPECT_EQ(t.Image1->visible(), c.type == 1);
        EXPECT_EQ(t.Image3->visible(), c.type == 3);
    }
    EXPECT_FALSE(t.Edit6->enabled()) << "a round tunnel has no width";
    t.ScrollBar6->userScroll(3);
    t.RadioButton2->userClick();
    EXPECT_TRUE(t.Edit7->enabled());
    EXPECT_FALSE(t.Button6->enabled());
    // A tunnel 10 cm wide and 10 cm high has 100 cm², and the round tube of that section has
    // √(4·100/π) = 11.3 cm.
    t.Edit7->userSetText("10");
    EXPECT_EQ(t.Edit9->text(), "100,0");
    EXPECT_EQ(t.Edit5->text(), "11,3");
    t.RadioButton3->userClick();
    t.ScrollBar4->userScroll(2);
    t.Edit9->userSetText("50");
    // The section is shared by two tunnels of 10 cm height: 50/(2·10) = 2.5 cm each.
    EXPECT_EQ(t.Edit7->text(), "2,5");
    t.RadioButton1->userClick();
    // The button needs the width to be the computed quantity, so the first radio button is chosen
    // before it. It sets both sides equal: √(50/2) = 5 cm.
    t.Button6->userClick();
    EXPECT_EQ(t.Edit6->text(), "5,0") << "the width of two square tunnels";
}

TEST_F(VolumeTools, TheGivenPortIsJudgedAgainstTheMinimumAndRecommendedDiameter) {
    TRDurch& t = tool();
    // 26 cm, 5 mm, 30 Hz, one port: minimum 6,7 cm, recommended 8,9 cm (the defaults' test).
    t.Edit10->userSetText("26");
    const struct {
        const char* d1;
        int ports;
        // With one port the recommended 8.9 cm and the minimum 6.7 cm divide the verdicts: 7.5
        // lies between them and is tight, 6 lies below both. Dividing the limits by √2 for two
        // ports makes 7.5 sufficient and 6 merely tight.
        const char* caption;
        Color colour;
    } cases[] = {
        {"10", 1, "Rohr 10,0 cm: reicht", colors::Green},
        {"8,9", 1, "Rohr 8,9 cm: reicht", colors::Green},
        {"7,5", 1, "Rohr 7,5 cm: knapp", colors::Maroon},
        {"6", 1, "Rohr 6,0 cm: zu eng", colors::Red},
        // Two ports share the air: 8,9/sqrt(2) = 6,3 cm recommended, 4,7 cm minimum each.
        {"7,5", 2, "2 Rohre 7,5 cm: reicht", colors::Green},
        {"6", 2, "2 Rohre 6,0 cm: knapp", colors::Maroon},
        {"abc", 1, "Rohr ? cm: ?", colors::WindowText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        t.ScrollBar2->userScroll(c.ports);
        t.VorgabeD->userSetText(c.d1);
        EXPECT_EQ(t.LabelVerdict->caption(), c.caption);
        EXPECT_EQ(t.LabelVerdict->font().color, c.colour);
    }
    // Nothing to judge against while the minimum is unknown.
    t.VorgabeD->userSetText("10");
    t.ScrollBar2->userScroll(1);
    // The port's diameter stays readable, but an empty tuning frequency leaves no minimum to
    // compare it with, so the verdict after the colon becomes a question mark.
    t.Edit2->userSetText("");
    EXPECT_EQ(t.LabelVerdict->caption(), "Rohr 10,0 cm: ?");
}

TEST_F(VolumeTools, TheAbsorberTakesItsLengthFromTheOpenCuboid) {
    TRDurch& t = tool();
    // The fixture has created the cuboid window but not shown it. A window that exists and is
    // hidden does not count as open, so the user gets the message and the length stays at 1000.
    t.ButtonIHAL1->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "Kein berechneter Quader geöffnet: zuerst das Quader-Fenster mit gültigen Werten öffnen"});
    EXPECT_EQ(t.EditIHAL1->text(), "1000");

    // 400 x 500 mm of 19 mm boards for 40 l: inside 362 x 462 x 239 mm, the height is the longest.
    quader->show();
    services_.runPendingPaints();
    quader->Edit2->userSetText("19");
    quader->Edit1->userSetText("40");
    ASSERT_TRUE(quader->Computed);
    // The inner depth follows from the volume: 40e6 mm³ / (362·462) mm² = 239 mm. It is checked
    // here because the longest inner side picked below depends on it.
    ASSERT_NEAR(quader->D - 38, 40e6 / (362.0 * 462.0), 0.5);
    t.ButtonIHAL1->userClick();
    EXPECT_EQ(t.EditIHAL1->text(), "462");
    EXPECT_EQ(t.EditIHAF->text(), "371,6") << "343400 / (2 x 462)";
    // A low box is longest in its depth: 40e6 / (362 x 262) = 422 mm.
    quader->hoehe->userScroll(300);
    t.ButtonIHAL1->userClick();
    EXPECT_EQ(t.EditIHAL1->text(), "422");
    // While L1 follows f there is nothing to fill.
    t.CheckBoxIHA1->userClick();
    EXPECT_FALSE(t.ButtonIHAL1->enabled());
    // The checkbox is switched back so that the next disabled state can come from the radio button
    // alone.
    t.CheckBoxIHA1->userClick();
    t.RadioButtonIHAF->userClick();
    EXPECT_FALSE(t.ButtonIHAL1->enabled());
    t.RadioButtonIHAdr->userClick();
    EXPECT_TRUE(t.ButtonIHAL1->enabled());
    // An invalid cuboid has no inside to take.
    quader->Edit1->userSetText("-5");
    t.ButtonIHAL1->userClick();
    EXPECT_EQ(messages().size(), 1u);
    // The failed attempt leaves the earlier length in place instead of clearing it.
    EXPECT_EQ(t.EditIHAL1->text(), "422");
}

TEST_F(VolumeTools, TheAbsorberSolvesTheSelectedQuantity) {
    TRDurch& t = tool();
    EXPECT_EQ(t.EditIHAF->text(), "171,7");
    EXPECT_EQ(t.EditIHADR->text(), "121");
    // The area comes from the exact 120.6 mm and not from the rounded 121 shown in the field,
    // which would give 115 cm². The two equal sides are √114.3 = 10.7 cm.
    EXPECT_EQ(t.Label35->caption(), "Ar= 114 cm² = 10,7 cm x 10,7 cm");
    EXPECT_EQ(t.Label36->caption(), "Vr= 0,217 Liter");
    t.Label36->userDblClick();
    // The number is copied without its name and unit, so it can be pasted into another field. The
    // message repeats it with the unit.
    EXPECT_EQ(services_.clipboardText(), "0,217");
    EXPECT_EQ(messages(), std::vector<std::string>{"Volumen Vr (0,217 l) in Zwischenablage kopiert"});

    // The enabled edits follow the solved quantity.
    const struct {
        // Naming the radio button by pointer to member lets one loop press each of them. The flags
        // after it list the fields in the order L1, f, V1, Lr, Dr.
        RadioButton* TRDurch::*radio;
        bool L1, f, V1, Lr, Dr;
    } states[] = {
        {&TRDurch::RadioButtonIHAF, false, false, true, true, true},
        {&TRDurch::RadioButtonIHAV1, true, false, false, true, true},
        {&TRDurch::RadioButtonIAHLr, true, false, true, false, true},
        {&TRDurch::RadioButtonIHAdr, true, false, true, true, false},
    };
    for (const auto& s : states) {
        (t.*s.radio)->userClick();
        EXPECT_EQ(t.EditIHAL1->enabled(), s.L1);
        EXPECT_EQ(t.EditIHAF->enabled(), s.f);
        EXPECT_EQ(t.EditIHAV1->enabled(), s.V1);
        EXPECT_EQ(t.EditIHALr->enabled(), s.Lr);
        EXPECT_EQ(t.EditIHADR->enabled(), s.Dr);
    }
    t.RadioButtonIHAF->userClick();
    // The solver for f now starts from the 121 mm displayed, not the 120.6 mm behind it. This
    // moves f from 171.7 to 172.0 Hz and the length from 1000 to 343400/(2·172.03) = 998 mm.
    EXPECT_EQ(t.EditIHAF->text(), "172,0");
    EXPECT_EQ(t.EditIHAL1->text(), "998");

    // An inner length below 10 mm fails every solver that needs f.
    t.RadioButtonIHAdr->userClick();
    // The failure travels along the chain: no length gives no f, no f gives no hole diameter, and
    // without that there is no hole volume. With nothing to copy, the double click stays silent.
    t.EditIHAL1->userSetText("9");
    EXPECT_EQ(t.EditIHAF->text(), "?");
    EXPECT_EQ(t.EditIHADR->text(), "?");
    EXPECT_EQ(t.Label36->caption(), "Vr= ?");
    t.Label36->userDblClick();
    EXPECT_TRUE(messages().empty());
    // The copy label of the transformation.
    t.Label42->userClick();
    EXPECT_EQ(services_.clipboardText(), t.Label42->caption());
}

TEST_F(VolumeTools, AnImpossiblePortOrAbsorberResultIsAQuestionMark) {
    TRDurch& t = tool();
    // L' = 20 + (0.732 - 10)·8 = -54.1 cm: no port; nothing to send back.
    t.Edit3->userSetText("20");
    t.Edit4->userSetText("8");
    t.Edit12->userSetText("10");
    EXPECT_EQ(t.Label42->caption(), "?");
    // The send button is locked as long as the length is unknown, so a question mark cannot get
    // back into a vent group this way.
    EXPECT_FALSE(t.SpeedButton4->enabled());
    t.Edit12->userSetText("0,732");
    EXPECT_EQ(t.Label42->caption(), "20,0");
    EXPECT_TRUE(t.SpeedButton4->enabled());

    // A 100 l chamber at 172 Hz behind a 121 mm hole needs a board of
    // 2340·Dr²/(f²·V1) - 0.8·Dr < 0 mm (Dr in cm, V1 in cm³ ... ): none.
    t.RadioButtonIAHLr->userClick();
    t.EditIHADR->userSetText("121");
    t.EditIHAV1->userSetText("100");
    // At about 172 Hz a 100 l chamber asks for an air column of some 11.6 mm, while the end
    // correction of the hole already takes 0.8·121 = 96.8 mm. With 10 l the column is ten times
    // longer and about 19 mm remain for the board.
    EXPECT_EQ(t.EditIHALr->text(), "?");
    EXPECT_EQ(t.EditIHALr->color(), colors::Red);
    EXPECT_EQ(t.Label36->caption(), "Vr= ?");
    t.EditIHAV1->userSetText("10");
    EXPECT_NE(t.EditIHALr->text(), "?");
    EXPECT_EQ(t.EditIHALr->color(), colors::Window);
}

// ---- the displacement ----------------------------------------------------------------

TEST_F(VolumeTools, TheDisplacementOfTheDefaultsAndItsAutomaticValues) {
    Tdisplacement& w = exampleChassis();
    // The strut length is computed from the basket, cone and depth: √(60² + 117.5²) = 131.9,
    // rounded to 132.
    EXPECT_EQ(w.Edit11->text(), "132");
    EXPECT_EQ(w.LabelPic->caption(), "V = 0,81 Liter");
    EXPECT_EQ(w.Label2->caption(), "Gesamteinbautiefe dt = x + y - f = 81 mm");
    EXPECT_TRUE(w.Image2->visible());
    EXPECT_FALSE(w.Image1->visible());
    w.CheckBox1->userClick();
    EXPECT_EQ(w.LabelPic->caption(), "V = 2,61 Liter");
    EXPECT_TRUE(w.Image1->visible());
    w.CheckBox2->userClick();
    // With the magnet outside, the cone's space and the baffle hole add to the box: -(1.396 +
    // 1.088) = -2.484 l. The next step shows the third decimal place.
    EXPECT_EQ(w.LabelPic->caption(), "V = -2,48 Liter");
    EXPECT_EQ(w.Labelinout->top(), 120);
    w.ScrollBar1->userScroll(3);
    EXPECT_EQ(w.LabelPic->caption(), "V = -2,484 Liter");

    w.CheckBox5->userClick();
    EXPECT_EQ(w.Edit1->text(), "334");
    w.Edit2->userSetText("20");
    EXPECT_EQ(w.Edit1->text(), "334") << "d2 = 20 estimates nothing";
    w.Edit2->userSetText("270");
    w.CheckBoxd2->userClick();
    // The field changes its quantity together with its label: π/4·27² = 572.6 cm², rounded to 573.
    // Going back gives 270.1 mm, so the rounding does not shift the diameter shown.
    EXPECT_EQ(w.Edit2->text(), "573");
    EXPECT_EQ(w.CheckBoxd2->caption(), "Membranfläche Sd2 (cm²)");
    w.CheckBoxd2->userClick();
    EXPECT_EQ(w.Edit2->text(), "270");
    w.CheckBox3->userClick();
    // The ring takes over the magnet's diameter d4.
    EXPECT_EQ(w.Edit5->text(), "120");
    EXPECT_EQ(w.Edit9->color(), colors::Silver);
    // Typing into an automatic value switches it off.
    w.Edit11->userClick();
    EXPECT_FALSE(w.CheckBox4->checked());
    // The reset restores the switches as well as the numbers, so the strut is computed
    // automatically again.
    w.SpeedButton2->userClick();
    EXPECT_EQ(w.LabelPic->caption(), "V = 0,81 Liter");
    EXPECT_TRUE(w.CheckBox4->checked());
}

TEST_F(VolumeTools, TheDisplacementOfARedFieldIsNoneAndIsNotHandedOver) {
    Tdisplacement& w = exampleChassis();
    // An empty basket, a basket narrower than the cone, a coil wider than the magnet, a huge size.
    const std::pair<Edit*, std::string> cases[] = {
        {w.Edit1, ""}, {w.Edit1, "170"}, {w.Edit3, "130"}, {w.Edit7, std::string(308, '9')}};
    for (const auto& [edit, text] : cases) {
        SCOPED_TRACE(edit->name() + " " + text.substr(0, 12));
        // Each row starts from the defaults, so just one field is red and has to be enough to
        // block the result. The assertion below makes sure that the button was enabled before.
        w.SpeedButton2->userClick();
        ASSERT_TRUE(w.SpeedButton8->enabled());
        // The row with 308 nines is still a finite double, just below 1e308, so a test for a
        // failed conversion would let it through. The range check has to catch it before it is
        // multiplied.
        edit->userSetText(text);
        EXPECT_EQ(edit->color(), colors::Red);
        EXPECT_EQ(w.LabelPic->caption(), "V = ? Liter");
        EXPECT_FALSE(w.SpeedButton8->enabled());
    }
    w.SpeedButton2->userClick();
    EXPECT_EQ(w.LabelPic->caption(), "V = 0,81 Liter");
}

TEST_F(VolumeTools, TheDisplacementGoesToTheOpenParameterWindows) {
    TChassisform& driverWindow = create(Chassisform);
    Ttspara& measurement = create(tspara);
    driverWindow.hide();
    measurement.hide();
    Tdisplacement& w = exampleChassis();
    // Kept to show that the answer No leaves the driver window's own volume untouched.
    const std::string before = driverWindow.Edit8->text();

    // Neither open: asked; No writes nothing.
    services_.queueAnswer(MsgResult::No);
    w.SpeedButton8->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Eingabefenster öffnen und Eigenvolumen übernehmen?"});
    EXPECT_EQ(driverWindow.Edit8->text(), before);
    EXPECT_TRUE(w.visible());
    services_.queueAnswer(MsgResult::Yes);
    w.SpeedButton8->userClick();
    // Reading the messages also empties them. The question asked here is discarded so that the
    // later check for no messages sees new ones only.
    messages();
    EXPECT_TRUE(driverWindow.visible());
    EXPECT_EQ(driverWindow.Edit8->text(), "0,81");
    EXPECT_DOUBLE_EQ(driverWindow.check().driver.vol, 0.81) << "the driver window's own handler ran";
    EXPECT_FALSE(w.visible());

    // Both open: both written without a question.
    measurement.show();
    w.show();
    w.ScrollBar1->userScroll(1);
    w.SpeedButton8->userClick();
    EXPECT_TRUE(messages().empty());
    // The text is handed over with the number of decimals set in this window, so one decimal place
    // sends 0.8 instead of 0.81.
    EXPECT_EQ(driverWindow.Edit8->text(), "0,8");
    EXPECT_EQ(measurement.Edit15->text(), "0,8");

    // The diameter: the exact one while the driver window is open.
    CurrentDriver.diaExact = 26.43;
    w.show();
    w.Button4->userClick();
    // The exact 26.43 cm become 264 mm while the driver window is visible. Once it is hidden the
    // button uses the nominal 27 cm.
    EXPECT_EQ(w.Edit2->text(), "264");
    driverWindow.hide();
    w.Button4->userClick();
    EXPECT_EQ(w.Edit2->text(), "270");
}

TEST_F(VolumeTools, TheDisplacementStartsFromTheDriversCone) {
    // The harness driver's 16,5 cm; the other sizes are the model's defaults.
    Tdisplacement& w = chassis();
    EXPECT_EQ(w.Edit2->text(), "165");
    EXPECT_EQ(w.Edit1->text(), "300");
    // Front mounting, written out: cone frustum + magnet + struts - baffle hole.
    const double d1 = 300, d2 = 165, d3 = 50, d4 = 120, x = 60, y = 40, f = 19, n = 4, t = 5, b = 20;
    // The strut is rounded before it enters the volume, as in the window. With 109.2 instead of
    // 109 mm the result would miss the tolerance of 1e-9 l.
    const double strut = std::round(std::sqrt(x * x + std::pow((d1 + d2) / 4 - d3 / 2, 2)));
    EXPECT_EQ(w.Edit11->text(), "109");
    const double litres = (M_PI / 12 * (d2 * d2 + d3 * d3 + d2 * d3) * x + M_PI / 4 * d4 * d4 * y +
                           n * strut * b * t - M_PI / 4 * d2 * d2 * f) / 1e6;
    EXPECT_NEAR(double(w.V), litres, 1e-9);
    EXPECT_EQ(w.LabelPic->caption(), "V = 0,69 Liter");
    // A basket of 170 mm fits this cone.
    w.Edit1->userSetText("170");
    // The basket is judged against the current cone and not by a fixed limit: 170 mm is enough for
    // a cone of 165 mm but was red for one of 270 mm.
    EXPECT_EQ(w.Edit1->color(), colors::Window);
    EXPECT_TRUE(w.SpeedButton8->enabled());

    // Showing again keeps what the user typed; another driver is taken.
    w.Edit2->userSetText("150");
    w.close();
    chassis();
    // Showing copies the driver's cone again only when the driver has changed. Otherwise a typed
    // value would be lost each time the window is closed and opened.
    EXPECT_EQ(w.Edit2->text(), "150");
    CurrentDriver.dia = 21;
    w.close();
    chassis();
    EXPECT_EQ(w.Edit2->text(), "210");
    // The reset goes back to the start values, the driver's cone among them.
    w.Edit2->userSetText("150");
    w.Edit1->userSetText("400");
    w.SpeedButton2->userClick();
    EXPECT_EQ(w.Edit2->text(), "210");
    EXPECT_EQ(w.Edit1->text(), "300");
    // A loaded cone stays when the window shows again for the same driver.
    const std::string file = path("driver.kvlcfg");
    w.Edit2->userSetText("180");
    services_.queueFile(file, 1);
    w.SpeedButton5->userClick();
    // The field is changed between saving and loading, so the 180 checked at the end has to come
    // from the file.
    w.Edit2->userSetText("150");
    services_.queueFile(file, 1);
    w.SpeedButton6->userClick();
    w.close();
    chassis();
    EXPECT_EQ(w.Edit2->text(), "180");
    EXPECT_TRUE(messages().empty());
}

// ---- declared ranges ---------------------------------------------------------------------

TEST_F(VolumeTools, TheToolsStateTheRangesThatColourTheirFields) {
    const struct {
        // The initialisers run in order, and tool(), volumes() and chassis() show their windows on
        // the way. Rows that use a window pointer directly rely on an earlier row having opened
        // that window.
        Edit* edit;
        const char* text;
        Color colour;
        const char* hint;
    } cases[] = {
        {tool().Edit2, "20", colors::Yellow, "gültig 10 bis 400 Hz; zweifelhaft unter 30 Hz und über 100 Hz"},
        {RDurch->Edit2, "401", colors::Red, "gültig 10 bis 400 Hz; zweifelhaft unter 30 Hz und über 100 Hz"},
        {RDurch->VorgabeL, "500", colors::Red,
         "gelb auch bis zum halben und ab dem fünffachen Durchmesser; gültig ab 2 cm unter 500 cm; zweifelhaft unter "
         "5 cm und ab 50 cm"},
        {volumes().Edit1, "-50", colors::Yellow, "gültig -100 bis 10000 l; zweifelhaft unter 0 l und über 100 l"},
        {Bruttovolumen->Editmass1a, "0", colors::Red, "gültig über 0 mm bis 10000 mm"},
        {chassis().Edit9, "-1", colors::Red, "gültig 0 bis 10000 mm"},
        {displacement->Edit10, "x", colors::Red, "Anzahl der Seitenstege; gültig 0 bis 10000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit->name());
        c.edit->userSetText(c.text);
        EXPECT_EQ(c.edit->color(), c.colour);
        EXPECT_EQ(c.edit->hint(), c.hint);
    }
    RDurch->Edit2->userSetText("30");   // the captions follow the language when the diameter is computed
    settings("[Info]\r\nSprache=english\r\n");
    RDurch->close();
    tool();
    EXPECT_EQ(RDurch->Edit2->hint(), "valid 10 to 400 Hz; doubtful below 30 Hz and above 100 Hz");
}

TEST_F(VolumeTools, TheNewPortLengthIsAQuestionMarkWhileAnInputIsRed) {
    TRDurch& t = tool();
    t.Edit12->userSetText("0,732");
    // The length for a valid K is kept, so the test can show later that the same value returns
    // once the red input is corrected.
    const std::string length = t.Label42->caption();
    EXPECT_NE(length, "?");
    t.Edit12->userSetText("11");
    EXPECT_EQ(t.Label42->caption(), "?");
    // A port shorter than half its diameter is doubtful, whatever its range says.
    t.Edit12->userSetText("0,732");
    EXPECT_EQ(t.Label42->caption(), length);
    t.Edit4->userSetText("11");
    t.Edit3->userSetText("5");
    EXPECT_EQ(t.Edit3->color(), colors::Yellow);
    // The limit is half the diameter: 5 cm is short for a port of 11 cm (5.5) but not for one of 8
    // cm (4). A new diameter therefore has to recolour the length field, although its text did not
    // change.
    t.Edit4->userSetText("8");
    EXPECT_EQ(t.Edit3->color(), colors::Window);
}

// ---- configuration sections -------------------------------------------------------------

TEST_F(VolumeTools, TheVolcorrectionSectionRoundTrips) {
    TBruttovolumen& w = volumes();
    w.ScrollBar4->userScroll(30);
    // The new shape derives the dimensions of the second group, 66.5 mm. They are saved with the
    // rest, and loading has to restore them after the shape has been set.
    w.ScrollBar2->userScroll(5);
    w.CheckBoxRohr2->userClick();
    w.Editlaenge2->userSetText("22,5");
    w.Edit1->userSetText("0,8");
    w.CheckBox1->userClick();
    const std::string file = path("volume.kvlcfg");
    // The file already holds a section of another window, so the save is tested on an existing
    // file and not an empty one.
    testfiles::writeAll(file, "[quad]\r\nkey=1\r\nwidth=450\r\n");
    services_.queueFile(file, 1);
    w.SpeedButton3->userClick();
    testfiles::expectGolden(file, dataFile("volcorrection_config.kvlcfg"));
    const std::string saved = w.Labelgesamt->caption();

    // Changed, then loaded: every control back, auto switched off.
    w.ScrollBar2->userScroll(1);
    // This value would be replaced if loading the shape derived the dimension again, which is why
    // the stored text is checked below.
    w.EditMass2a->userSetText("1");
    w.Editeigen->userSetText("3");
    services_.queueFile(file, 1);
    w.SpeedButton4->userClick();
    // A loaded driver volume belongs to the file. If auto stayed on, the next showing would
    // replace it with the current driver's volume.
    EXPECT_FALSE(w.CheckBox2->checked());
    EXPECT_EQ(w.ScrollBar2->position(), 5);
    EXPECT_EQ(w.EditMass2a->text(), "66,5") << "the stored dimension, not the derived one";
    EXPECT_EQ(w.Editeigen->text(), "1,50");
    EXPECT_EQ(w.Labelgesamt->caption(), saved);
    w.close();
    w.show();
    EXPECT_EQ(w.Editeigen->text(), "1,50") << "the loaded driver volume survives the showing";

    // Out-of-range values are replaced, not clamped.
    testfiles::writeAll(file, "[volcorrection]\r\nkey=1\r\nnrLS=17\r\ntyp1=9\r\ngestopft=101\r\nVolnetto=30\r\n");
    services_.queueFile(file, 1);
    w.SpeedButton4->userClick();
    EXPECT_EQ(messages().size(), 1u) << "the file lacks most keys";
    // The 17 drivers and shape 9 fall back to 1 and not to the nearest limit. The stuffing of 101
    // behaves differently: the scroll bar keeps the 30 it had.
    EXPECT_EQ(w.ScrollBar8->position(), 1);
    EXPECT_EQ(w.ScrollBar1->position(), 1);
    EXPECT_EQ(w.ScrollBar4->position(), 30) << "a degree outside 0..100 is not taken";
    // A file without the section changes nothing, auto included.
    w.CheckBox2->userClick();
    testfiles::writeAll(file, "[quad]\r\nkey=1\r\n");
    services_.queueFile(file, 1);
    w.SpeedButton4->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Daten für dieses Modul gefunden"});
    EXPECT_TRUE(w.CheckBox2->checked());
}

TEST_F(VolumeTools, TheDisplacementSectionRoundTripsWithATypedStrut) {
    Tdisplacement& w = exampleChassis();
    w.CheckBox1->userClick();
    w.CheckBox5->userClick();
    // The click switches the automatic strut off. It comes before the typing, so the 150 is the
    // user's value and is saved as such.
    w.Edit11->userClick();
    w.Edit11->userSetText("150");
    w.ScrollBar1->userScroll(3);
    const std::string file = path("driver.kvlcfg");
    services_.queueFile(file, 1);
    w.SpeedButton5->userClick();
    testfiles::expectGolden(file, dataFile("displacement_config.kvlcfg"));
    const std::string saved = w.LabelPic->caption();

    // The reset returns the fields and switches to their defaults, so the state checked after
    // loading has to come from the file.
    w.SpeedButton2->userClick();
    services_.queueFile(file, 1);
    w.SpeedButton6->userClick();
    // The typed strut is read although d1 is automatic.
    EXPECT_EQ(w.Edit11->text(), "150");
    EXPECT_FALSE(w.CheckBox4->checked());
    EXPECT_TRUE(w.CheckBox5->checked());
    EXPECT_EQ(w.Edit1->text(), "334");
    EXPECT_EQ(w.LabelPic->caption(), saved);
}

TEST_F(VolumeTools, AnIncompleteFileIsReadAsFarAsItGoesAndSaysWhatTookItsDefault) {
    // Sections as a file cut in half, cut inside a key or holding only `key=1` leaves them.
    const struct {
        const char* form;
        const char* loadButton;
        const char* section;
        // These are the keys the user is told about, in the order the message lists them. A key
        // cut in the middle, such as "gl", counts as missing.
        const char* missing;
        // A function and not a stored text, because the value has to be read after the file has
        // been loaded.
        std::function<std::string()> kept;   ///< a value the file set; none: nothing to keep
        const char* keptText;
    } cases[] = {
        {"quader", "SpeedButton6", "[quad]\r\nkey=1\r\nwidth=450\r\nwidthback=400\r\nheight=600\r\ngl",
         "quad, glue, userods, calc, thick, rodx, rody, volin", [] { return std::to_string(quader->hoehe->position()); },
         "600"},
        {"pyramide", "SpeedButton6", "[pyramide]\r\nkey=1\r\n", "frustum, corners, lengthl, lengthu, volin, thick",
         nullptr, nullptr},
        {"trapezbox", "SpeedButton6",
         "[trapez]\r\nkey=1\r\nwidthu=250\r\nwidthl=400\r\nheight=400\r\nglue=20\r\nuserods=0\r\ncalc=1\r\n",
         "volin, thick, rodx, rody", [] { return std::to_string(trapezbox->tiefeo->position()); }, "250"},
        {"Zylinderform", "SpeedButton6", "[cylinder]\r\nkey=1\r\nVolin=57,5\r\ndout=477\r\nlou", "calc, th1, th2",
         [] { return Zylinderform->Edit_Vin->text(); }, "57,5"},
        {"Bruttovolumen", "SpeedButton4",
         "[volcorrection]\r\nkey=1\r\nVolnetto=30\r\nusevolnetto=1\r\ngestopft=0\r\nVgewinn=0\r\nvolLS=2\r\n"
         "nrLS=1\r\nusevolLS=1\r\nplattea=19\r\nplatteb=300\r\nplattec=200\r\nnrplatte=1\r\nusevolplatte=0\r\n"
         "Voladd=0\r\nusevoladd=0\r\nwandbox=19\r\n",
         "wandtunnel, wandrohr, typ1, nrt1, leng1, dima1, dimb1, uset1, typ2, nrt2, leng2, dima2, dimb2, uset2",
         [] { return Bruttovolumen->Editnettovol->text(); }, "30"},
        {"displacement", "SpeedButton6", "[displacement]\r\nkey=1\r\n",
         "montin, montbask, d5d4, stegauto, d1auto, d2Sd, komma, d1, d2, d3, d4, d5, w, x, y, z, stegnr, stega, "
         "stegb, f",
         nullptr, nullptr},
    };
    const std::string file = path("cut.kvlcfg");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Form& w = *application().findForm(c.form);
        w.show();
        services_.runPendingPaints();
        testfiles::writeAll(file, std::string("[Info]\r\nversion=Korvalde Version 3.5.3.0\r\n") + c.section);
        services_.queueFile(file, 1);
        dynamic_cast<SpeedButton&>(*w.findControl(c.loadButton)).userClick();
        // Exactly one message is expected, naming the file and the complete list, so a key left
        // out of the list fails the row too.
        EXPECT_EQ(messages(), std::vector<std::string>{"Die Datei " + file +
                                                       " ist unvollständig; diese Werte erhielten ihre Vorgaben: " +
                                                       c.missing});
        // The rows with a null pointer leave the function empty, and calling an empty one would
        // throw.
        if (c.kept) {
            EXPECT_EQ(c.kept(), c.keptText);
        }
    }
    // A cut inside the last value cannot be seen: nothing is missing.
    testfiles::writeAll(file, "[cylinder]\r\nkey=1\r\nVolin=57,5\r\ndout=477\r\nlout=376\r\nUout=150\r\nth1=19\r\n"
                              "th2=6\r\ncalc=");
    services_.queueFile(file, 1);
    Zylinderform->SpeedButton6->userClick();
    // The key calc is there with an empty value, which counts as present. A message appears for
    // absent keys, not for empty ones.
    EXPECT_TRUE(messages().empty());
}

TEST_F(VolumeTools, AReadDisplacementRingFollowsItsMagnetAndAComputedStrutIsNotRead) {
    Tdisplacement& w = exampleChassis();
    const std::string file = path("driver.kvlcfg");
    // The ring is tied to the magnet here, and d5 contradicts d4 on purpose. Reading d5 first lets
    // the magnet's 100 replace the 150. The strut of 999 is ignored because the section declares
    // it automatic.
    testfiles::writeAll(file, "[displacement]\r\nkey=1\r\nd5d4=1\r\nstegauto=1\r\nd4=100\r\nd5=150\r\nstegl=999\r\n");
    services_.queueFile(file, 1);
    w.SpeedButton6->userClick();
    EXPECT_EQ(w.Edit4->text(), "100");
    EXPECT_EQ(w.Edit5->text(), "100") << "d5 is read before d4";
    EXPECT_EQ(w.Edit11->text(), "132") << "the automatic strut keeps its text while it cannot be computed";
    EXPECT_EQ(w.Edit3->text(), "") << "a missing key empties its edit";
    EXPECT_EQ(w.Edit3->color(), colors::Red);
    ASSERT_EQ(messages().size(), 1u);
}

TEST_F(VolumeTools, ThePortToolsEditsColouredByHandStateTheirRangesInTheirHints) {
    TRDurch& t = tool();
    const std::pair<Edit*, const char*> hints[] = {
        {t.Edit6, "gültig über 0 cm; zweifelhaft unter 2 cm und über 11 cm"},
        {t.Edit5, "gültig über 0 cm; zweifelhaft unter 3 cm und über 11 cm"},
        {t.EditIHAL1, "gültig ab 10 mm; zweifelhaft bis 100 mm und ab 1720 mm"},
        {t.EditIHAV1, "gültig über 0 l; zweifelhaft unter 1 l und über 100 l"},
        {t.EditIHALr, "gültig über 1 mm; zweifelhaft unter 10 mm und über 100 mm"},
    };
    for (const auto& [edit, hint] : hints) EXPECT_EQ(edit->hint(), hint) << edit->name();
    // The hint states the colours the edit is painted with.
    t.EditIHAV1->userSetText("0");
    // The lower limit of the hint is exclusive: 0 l is already red, while 150 l lies above the
    // doubtful limit of 100 l and stays usable.
    EXPECT_EQ(t.EditIHAV1->color(), colors::Red);
    t.EditIHAV1->userSetText("150");
    EXPECT_EQ(t.EditIHAV1->color(), colors::Yellow);
}

}  // namespace
