// The vented band-pass window through the fake services: the chambers with
// their re-entrant edit cascades, the recipes, counts and loss factor,
// activation with the settings section, language, links and help, the chart
// and its readout, printing, the export and the hand-overs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "platform/ini_file.h"
#include "vented_bandpass_fixture.h"

namespace {

using namespace platform;
using boxes::VentpassNumberText;
using boxtest::drawnTexts;
using ventpasstest::VentpassTest;

// The comparison takes the whole text, so "20" is not found inside the frequency labels "20Hz" or
// "200Hz", and "-30" means the level label alone.
bool hasText(const Canvas& canvas, const std::string& text) {
    const auto texts = drawnTexts(canvas);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// "0dB" serves as the mark of a chart because the level scale carries it both with and without the
// "- 10 dB" shift, while "-30" and "20" appear on only one of the two scales.
bool chartDrawn(const Canvas& canvas) { return hasText(canvas, "0dB"); }

/// The colour of the first text drawn as `text` (white when there is none).
Color textColour(const Canvas& canvas, const std::string& text) {
    // The display list mixes several kinds of operations; get_if passes over those that are not
    // texts, and the first match in drawing order wins.
    for (const auto& op : canvas.list().ops)
        if (const auto* t = std::get_if<draw::Text>(&op); t && t->text == text) return t->font.color;
    // A missing text gives white, so a comparison with green or purple fails for a marker that was
    // not drawn as well as for one in the wrong colour.
    return colors::White;
}

/// Counts the runs of a control's change or click handler, keeping the handler it had.
class HandlerCounter {
public:
    // Edits and scroll bars are counted by their change handler. Watch a control before the action
    // under test; earlier runs are not counted.
    void watch(Edit& e) { chain(e.name(), e.OnChange); }
    void watch(ScrollBar& b) { chain(b.name(), b.OnChange); }
    // Check boxes and radio buttons are counted by the click handler, which is why they need a
    // method of their own.
    void watchClick(Control& c) { chain(c.name(), c.OnClick); }
    // A name that was never watched also reads 0, so a misspelt name looks like a handler that did
    // not run. Compare runs() where that matters, since it lists the watched controls.
    int operator[](const std::string& name) const {
        const auto it = runs_.find(name);
        return it == runs_.end() ? 0 : it->second;
    }
    const std::map<std::string, int>& runs() const { return runs_; }
    // Sets the counts to zero but keeps the keys, so that a later loop over runs() still visits
    // every watched control, including those whose handler did not run.
    void reset() {
        for (auto& [name, count] : runs_) count = 0;
    }

private:
    // Wraps the handler in place. The counter is captured by pointer, so it has to stay alive, at
    // the same address, for as long as the watched controls can raise events.
    void chain(const std::string& name, NotifyEvent& event) {
        // Creates the entry with 0, so a control whose handler never runs still shows up in
        // runs().
        runs_[name];
        // The old handler is copied into the closure before the assignment replaces it; capturing
        // the event by reference instead would make the wrapper call itself.
        event = [this, name, before = event](Control& sender) {
            // Counting comes before the old handler, so a run that is entered again through nested
            // writes is counted at each entry.
            ++runs_[name];
            if (before) before(sender);
        };
    }
    std::map<std::string, int> runs_;
};

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class VentpassWindow : public VentpassTest {};

TEST_F(VentpassWindow, TheDefaultChambersShowTheirTubesTuningsAndQl) {
    Tventpass& w = open();
    EXPECT_EQ(w.caption(), "Acme W8 im ventilierten Bandpass 6. Ordnung");
    // One tube of 10 cm has pi x 10² / 4 = 78.5 sqcm.
    EXPECT_EQ(w.Edit4->text(), "78,5");
    EXPECT_EQ(w.Edit8->text(), "78,5");
    EXPECT_EQ(w.Edit9->text(), "37,2");
    EXPECT_EQ(w.Edit10->text(), "43,6");
    // The automatic loss factor follows the sum of both volumes: sqrt(6000 / (150 + 100) + 1) = 5.
    EXPECT_EQ(w.Design.Ql, 5);
    EXPECT_EQ(w.ScrollBar3->position(), 5);
    EXPECT_EQ(w.Label16->caption(), "Verlustfaktor Ql = 5");
    EXPECT_EQ(w.Label7->caption(), "1 Rohr (K1), 1 Rohr (K2)");
    EXPECT_EQ(w.Label6->caption(), "1 Lautsprecher");
    EXPECT_EQ(w.Edit3->color(), colors::Yellow);   // 4 cm: short
    EXPECT_EQ(w.Edit1->color(), colors::Window);
    // Diameter mode is the initial state, so the area is an output like the tuning in Edit9, and
    // neither can be typed into.
    EXPECT_FALSE(w.Edit4->enabled());
    EXPECT_FALSE(w.Edit9->enabled());

    english();
    // Entering the same volume again runs the calculation, after which the derived numbers stand
    // with a decimal point.
    w.Edit1->userSetText("150.0");
    EXPECT_EQ(w.Edit4->text(), "78.5");
    EXPECT_EQ(w.Edit9->text(), "37.2");
    EXPECT_EQ(w.Label16->caption(), "loss factor quality Ql = 5");
    EXPECT_EQ(w.Label7->caption(), "1 tube (c1), 1 tube (c2)");
    // The caption is checked after a new activation, unlike the labels above, which already follow
    // the repaint and the edit.
    reactivate();
    EXPECT_EQ(w.caption(), "Acme W8 in vented band pass box 6th order");
}

// Writing a text runs that edit's change handler, which may write further texts. The test pins the
// number of runs, so a change that makes diameter and area answer each other in turn shows up as a
// higher count.
TEST_F(VentpassWindow, EachWrittenTextRunsItsHandlerOnceAndTheNestingSettles) {
    Tventpass& w = open();
    HandlerCounter runs;
    for (Edit* e : {w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5, w.Edit6, w.Edit7, w.Edit8}) runs.watch(*e);

    // Diameter mode: the area is written, and read by nothing.
    w.Edit2->userSetText("12");
    // pi x 12² / 4 = 113.1; the single run of Edit4 is the window's own write.
    EXPECT_EQ(w.Edit4->text(), "113,1");
    EXPECT_EQ(runs["Edit2"], 1);
    EXPECT_EQ(runs["Edit4"], 1);
    EXPECT_EQ(w.Edit9->text(), VentpassNumberText(PortTuningFrequency(12, 1, 4, 150, 0.732), false));

    // Cross-section mode: the diameter follows the area and is not read back.
    w.CheckBox3->userClick();
    // The check box swaps which of the two fields is the input. The click itself does not write
    // Edit2, whose count is still 1 before the next text is typed.
    EXPECT_FALSE(w.Edit2->enabled());
    EXPECT_TRUE(w.Edit4->enabled());
    w.Edit4->userSetText("50");
    // sqrt(4 x 50 / pi) = 7.98, shown as "8,0".
    EXPECT_EQ(w.Edit2->text(), "8,0");
    EXPECT_EQ(runs["Edit2"], 2);
    // The design keeps the unrounded 7.98 and not the displayed 8,0. The tuning below is computed
    // from it, so reading the diameter back from its text would lose precision.
    EXPECT_NEAR(w.Design.TubeDiameter1, std::sqrt(200 / std::numbers::pi), 1e-12);
    EXPECT_EQ(w.Edit9->text(), VentpassNumberText(PortTuningFrequency(w.Design.TubeDiameter1, 1, 4, 150, 0.732), false));

    // No area: no diameter, no tuning.
    w.Edit4->userSetText("0");
    // Zero passes through the derivation as zero: the diameter and the tuning show "0,0" and the
    // field turns red, with no division by the missing area.
    EXPECT_EQ(w.Edit2->text(), "0,0");
    EXPECT_EQ(w.Edit2->color(), colors::Red);
    EXPECT_EQ(w.Edit9->text(), "0,0");

    // A tube count changes the other mode's text in the same way.
    w.ScrollBar4->userScroll(2);
    // Chamber 2 is still in diameter mode, so its area is the output and doubles with the second
    // tube: 2 x 78.54 = 157.1.
    EXPECT_EQ(w.Edit8->text(), "157,1");
    // The double space is expected: the plural form begins with a space of its own, the singular
    // does not.
    EXPECT_EQ(w.Label7->caption(), "1 Rohr (K1),  2 Rohre (K2)");
    // One run per text a user typed or the window wrote, none more.
    EXPECT_EQ(runs.runs(), (std::map<std::string, int>{{"Edit1", 0}, {"Edit2", 3}, {"Edit3", 0}, {"Edit4", 3},
                                                       {"Edit5", 0}, {"Edit6", 0}, {"Edit7", 0}, {"Edit8", 1}}));
}

// The recipe's result passes through the same change handlers as typed input, so the mode of a
// chamber can replace a value while the recipe is still being written.
TEST_F(VentpassWindow, TheRecipesWriteTheirEditsInOrderAndChamberTwoFollowsTheCascade) {
    Tventpass& w = open();
    // Chamber 2 in cross-section mode: the recipe's diameter is replaced by
    // the one of Edit8, and the length of "BR1-2-2" is computed with that.
    w.CheckBox4->userClick();
    w.Edit8->userSetText("120");
    // 120 sqcm in one tube give a diameter of sqrt(152.8) = 12.36 cm.
    const double derived = std::sqrt(4 * 120 / std::numbers::pi);
    // A copy taken before the choice: the recipe changes the design, and the expected values have
    // to come from the same inputs the window started with.
    boxes::VentpassState before = w.Design;
    const boxes::VentpassSuggestion s =
        boxes::SuggestVentpassDesign(before, CurrentDriver, boxes::VentpassRecipe::BR122, false, false);
    // The suggested texts are optional, so they are asserted here before the lines below
    // dereference them.
    ASSERT_TRUE(s.Edit1 && s.Edit3 && s.Edit5);

    w.ComboBox1->userChoose(0);
    EXPECT_EQ(w.Edit1->text(), *s.Edit1);
    EXPECT_EQ(w.Edit3->text(), *s.Edit3);
    EXPECT_EQ(w.Edit5->text(), *s.Edit5);
    // Writing the recipe's diameter does not last in cross-section mode; Edit6 shows the one
    // derived from the area.
    EXPECT_EQ(w.Edit6->text(), VentpassNumberText(derived, false));
    EXPECT_NEAR(w.Design.TubeDiameter2, derived, 1e-12);
    // The length is expected for the derived 12.36 cm. Computed before the cascade has settled, it
    // would belong to a diameter the chamber does not have.
    EXPECT_EQ(w.Edit7->text(), *boxes::VentpassRecipeLength2(s, derived, false));
    EXPECT_NEAR(w.Design.EffectiveVas, 100, 1e-12);

    // "cBP1" with four pairs of drivers: Vas' = 4 x 100 / 2; chamber 2's length stays.
    w.CheckBox1->userClick();
    w.ScrollBar1->userScroll(4);
    EXPECT_EQ(w.Label6->caption(), "4 Lautsprecherpaare");
    // Noted before the second recipe, because that one has to leave the length as the first recipe
    // wrote it.
    const std::string length2 = w.Edit7->text();
    w.ComboBox1->userChoose(1);
    EXPECT_NEAR(w.Design.EffectiveVas, 200, 1e-12);
    EXPECT_EQ(w.Edit5->text(), "64,0");   // 2 x 0.4² x 200
    // 0.8 x 200 / 3 = 53.3 litres, with the halved Vas' of the four pairs.
    EXPECT_EQ(w.Edit1->text(), VentpassNumberText(0.8 * 200 / (4 - 1), false));
    EXPECT_EQ(w.Edit7->text(), length2);
}

// An empty diameter leaves chamber 1 without a tube, so the recipe has no basis for the second
// length. It keeps the typed 9 and raises no message.
TEST_F(VentpassWindow, BR122WithoutAChamberOneTubeLeavesTheLengthOfChamberTwo) {
    Tventpass& w = open();
    w.Edit2->userSetText("");
    w.Edit7->userSetText("9");
    w.ComboBox1->userChoose(0);
    EXPECT_EQ(w.Edit7->text(), "9");
    EXPECT_TRUE(messages().empty());
}

TEST_F(VentpassWindow, PushPullAndTheCountsChangeTheLabelsAndThePicture) {
    Tventpass& w = open();
    // The two pictures exclude each other, so each state is checked on both of them.
    EXPECT_TRUE(w.Image1->visible());
    EXPECT_FALSE(w.Image2->visible());
    w.CheckBox1->userClick();
    EXPECT_TRUE(w.Image2->visible());
    EXPECT_FALSE(w.Image1->visible());
    EXPECT_EQ(w.Label6->caption(), "1 Lautsprecherpaar");
    w.ScrollBar2->userScroll(3);
    EXPECT_EQ(w.Design.TubeCount1, 3);
    english();
    EXPECT_EQ(w.Label6->caption(), "1 pair of speakers");
    EXPECT_EQ(w.Label7->caption(), " 3 tubes (c1), 1 tube (c2)");
    w.ScrollBar1->userScroll(2);
    EXPECT_EQ(w.Label6->caption(), "2 pairs of speakers");
    // Leaving push-pull keeps the scroll bar's count of 2; only its meaning changes from pairs to
    // single drivers.
    w.CheckBox1->userClick();
    EXPECT_EQ(w.Label6->caption(), "2 speakers");
}

TEST_F(VentpassWindow, AutoQlFollowsTheVolumesUntilItIsCleared) {
    Tventpass& w = open();
    w.Edit1->userSetText("50");   // sqrt(6000 / 150 + 1) = 6.4
    EXPECT_EQ(w.Design.Ql, 6);
    // With 0.05 l the formula would still give a number, sqrt(6000 / 100.05 + 1) = 7.8, so the
    // unchanged 6 shows that the invalid volume is not used.
    w.Edit1->userSetText("0,05");
    EXPECT_EQ(w.Edit1->color(), colors::Red);
    EXPECT_EQ(w.Design.Ql, 6) << "a volume below 0.1 l keeps the loss factor";
    // Clearing the box hands the loss factor to the scroll bar, and later volume changes leave it
    // alone.
    w.CheckBox2->userClick();
    w.ScrollBar3->userScroll(40);
    EXPECT_EQ(w.Design.Ql, 40);
    EXPECT_EQ(w.Label16->caption(), "Verlustfaktor Ql = 40");
    w.Edit1->userSetText("150");
    EXPECT_EQ(w.Design.Ql, 40);
    // Ticking the box again recomputes at once from 150 + 100 l, without waiting for an edit, and
    // moves the scroll bar along.
    w.CheckBox2->userClick();
    EXPECT_EQ(w.Design.Ql, 5);
    EXPECT_EQ(w.ScrollBar3->position(), 5);
}

TEST_F(VentpassWindow, ActivationRestoresTheSettingsSectionOnlyWhenSaveBoxIsOn) {
    const std::string section =
        "[vbandpass]\r\npushpull=1\r\nautoql=0\r\nsrnr=3\r\nQl=30\r\ntubnr1=2\r\ncrsect1=1\r\nvolume1=120\r\n"
        "tubedia1=7\r\ntubelength1=12,5\r\ntubeA1=95\r\ntubnr2=2\r\ncrsect2=0\r\nvolume2=80\r\ntubedia2=9\r\n"
        "tubelength2=11\r\ntubeA2=70\r\n";
    // The settings are in place before the window opens, since the section is read on activation.
    settings("[Options]\r\nSaveBox=1\r\n" + section);
    Tventpass& w = open();
    EXPECT_TRUE(w.CheckBox1->checked());
    EXPECT_FALSE(w.CheckBox2->checked());
    EXPECT_EQ(w.ScrollBar3->position(), 30) << "a manual Ql survives the reading";
    EXPECT_EQ(w.Design.Ql, 30);
    EXPECT_EQ(w.Design.DriverCount, 3);
    EXPECT_EQ(w.ScrollBar2->position(), 2);
    EXPECT_EQ(w.ScrollBar4->position(), 2);
    EXPECT_TRUE(w.CheckBox3->checked());
    EXPECT_EQ(w.Edit4->text(), "95");
    // Two tubes share the 95 sqcm: sqrt(4 x 47.5 / pi) = 7.8, whereas the section holds 7 for the
    // diameter.
    EXPECT_EQ(w.Edit2->text(), "7,8") << "derived from the cross-section, not the stored diameter";
    EXPECT_EQ(w.Edit3->text(), "12,5");
    EXPECT_EQ(w.Edit1->text(), "120");
    // Chamber 2 is stored in diameter mode, so here the stored diameter is the input and is taken
    // as it stands.
    EXPECT_EQ(w.Edit6->text(), "9");
    EXPECT_EQ(w.Edit5->text(), "80");
    EXPECT_NEAR(w.Design.TubeLength1, 12.5, 1e-12);

    // Once per showing: a later activation keeps what the user typed.
    w.Edit1->userSetText("95");
    // A second activation without hiding does not read the section again; hiding and showing below
    // does, and brings back the stored 120.
    reactivate();
    EXPECT_EQ(w.Edit1->text(), "95");
    w.hide();
    w.show();
    EXPECT_EQ(w.Edit1->text(), "120");
    platform::application().clear();

    // Out of range: ignored; the defaults of missing keys; SaveBox off: nothing read.
    settings("[Options]\r\nSaveBox=1\r\n[vbandpass]\r\nsrnr=9\r\nQl=0\r\ntubnr1=0\r\ntubnr2=12\r\n");
    Tventpass& v = open();
    // Each of these numbers is outside its range and is ignored, so the controls keep their
    // initial 1.
    EXPECT_EQ(v.ScrollBar1->position(), 1);
    EXPECT_EQ(v.ScrollBar2->position(), 1);
    EXPECT_EQ(v.ScrollBar4->position(), 1);
    EXPECT_TRUE(v.CheckBox2->checked());
    // 200 and 14 are the reader's own defaults for missing keys; they differ from the 150 l that
    // an unread window shows below.
    EXPECT_EQ(v.Edit1->text(), "200");
    EXPECT_EQ(v.Edit6->text(), "14");
    platform::application().clear();

    settings("[Options]\r\nSaveBox=0\r\n" + section);
    Tventpass& u = open();
    EXPECT_FALSE(u.CheckBox1->checked());
    EXPECT_EQ(u.Edit1->text(), "150");
}

TEST_F(VentpassWindow, ClosingKeepsTheSectionOnlyWithSaveBoxAndItComesBack) {
    // The same edits are closed once without and once with saving, so the setting alone decides
    // whether a section appears.
    for (const char* saveBox : {"0", "1"}) {
        settings(std::string("[Options]\r\nSaveBox=") + saveBox + "\r\n");
        Tventpass& w = open();
        w.ScrollBar4->userScroll(2);
        w.CheckBox3->userClick();
        // Typed with a point although the window is German; the check below expects the same
        // characters in the file, with no conversion to a comma.
        w.Edit4->userSetText("66.5");
        w.Edit7->userSetText("8,5");
        w.SpeedButton1->userClick();
        EXPECT_FALSE(w.visible());
        const IniFile ini(AppSettings.SettingsFile);
        if (std::string(saveBox) == "0") {
            EXPECT_FALSE(ini.sectionExists("vbandpass"));
            platform::application().clear();
            continue;
        }
        // The list pins both the key names and their order in the section.
        EXPECT_EQ(ini.readSection("vbandpass"),
                  (std::vector<std::string>{"pushpull", "autoql", "srnr", "Ql", "tubnr1", "crsect1", "volume1",
                                            "tubedia1", "tubelength1", "tubeA1", "fr1", "tubnr2", "crsect2",
                                            "volume2", "tubedia2", "tubelength2", "tubeA2", "fr2"}));
        EXPECT_EQ(ini.readString("vbandpass", "tubnr2", ""), "2");
        EXPECT_EQ(ini.readString("vbandpass", "crsect1", ""), "1");
        EXPECT_EQ(ini.readString("vbandpass", "tubeA1", ""), "66.5") << "stored as typed";
        EXPECT_EQ(ini.readString("vbandpass", "fr2", ""), w.Edit10->text());

        // The next activation restores the cross-section and leaves Edit2 as it was.
        w.CheckBox3->userClick();
        // Moves the controls away from the stored values, so that the checks after showing prove a
        // restore and not merely unchanged fields.
        w.ScrollBar4->userScroll(1);
        w.Edit7->userSetText("5");
        w.show();
        // The restore is checked once the pending paints have run after the window is shown.
        services_.runPendingPaints();
        EXPECT_TRUE(w.CheckBox3->checked());
        EXPECT_FALSE(w.Edit2->enabled());
        EXPECT_EQ(w.Edit4->text(), "66.5");
        EXPECT_EQ(w.Edit7->text(), "8,5");
        EXPECT_EQ(w.ScrollBar4->position(), 2);
        platform::application().clear();
    }
}

TEST_F(VentpassWindow, TheCrossSectionHintTellsTheBoundsTheDiameterIsColouredBy) {
    Tventpass& w = open();
    for (const Edit* e : {w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5, w.Edit6, w.Edit7, w.Edit8})
        EXPECT_EQ(e->hint().rfind("gültig ", 0), 0u) << e->name();
    EXPECT_EQ(w.Edit4->hint(), w.Edit8->hint());
    // Each bound of the hint, just inside and just outside, with two tubes (per tube half the area).
    w.CheckBox4->userClick();
    // The area covers all tubes of the chamber, so with two of them the hint's 3.15 sqcm per tube
    // becomes 6.3 in the field.
    w.ScrollBar4->userScroll(2);
    // The pairs lie on either side of 2, 3, 11 and 20 cm: 6.2 / 2 = 3.1 sqcm is 1.99 cm and red,
    // 6.3 / 2 = 3.15 is 2.003 cm and yellow; 628 / 2 is 19.995 cm, 628.4 / 2 is 20.001 cm.
    const struct {
        const char* area;
        Color colour;
    } cases[] = {{"6,2", colors::Red},       {"6,3", colors::Yellow},  {"14,1", colors::Yellow},
                 {"14,2", colors::Window},   {"190", colors::Window},  {"190,2", colors::Yellow},
                 {"628", colors::Yellow},    {"628,4", colors::Window}};
    for (const auto& c : cases) {
        w.Edit8->userSetText(c.area);
        // The colour appears on the derived diameter, not on the area that was typed.
        EXPECT_EQ(w.Edit6->color(), c.colour) << c.area;
    }
    english();
    EXPECT_EQ(w.Edit8->hint().rfind("valid from 3.15 sqcm per tube", 0), 0u);
}

TEST_F(VentpassWindow, TheLanguageFollowsTheSettingsOnEveryPaint) {
    Tventpass& w = open();
    EXPECT_EQ(w.GroupBox1->caption(), "Kammer 1 (Rear)");
    EXPECT_EQ(w.ScrollBar1->hint(), "Anzahl der Lautsprecher");
    EXPECT_EQ(w.SpeedButton8->hint(), "Erweitere Rohberechnung");
    EXPECT_EQ(w.SaveDialog1.filter.rfind("Config (*.kvlcfg)", 0), 0u);
    EXPECT_EQ(AppSettings.HelpFileName, "ORVO.HLP");

    english("[Options]\r\ncolor=1\r\n");
    EXPECT_EQ(w.GroupBox1->caption(), "chamber 1 (rear)");
    EXPECT_EQ(w.GroupBox3->caption(), "Calculation");
    EXPECT_EQ(w.Label2->caption(), "tube diameter (cm)");
    EXPECT_EQ(w.CheckBox4->caption(), "tube cross-section (sqcm)");
    EXPECT_EQ(w.Label14->caption(), "tuning frequency (Hz)");
    EXPECT_EQ(w.SpeedButton3->hint(), "print");
    EXPECT_EQ(w.ScrollBar4->hint(), "number of tubes in chamber 2");
    EXPECT_EQ(w.Label4->caption(), "number of speakers");
    EXPECT_EQ(AppSettings.HelpFileName, "ORVOe.HLP");
    EXPECT_EQ(w.color(), colors::White);
    // The dialog filter and the caption are checked after an activation, the labels above already
    // after the paint.
    reactivate();
    EXPECT_EQ(w.SaveDialog1.filter.rfind("config (*.kvlcfg)", 0), 0u);
    EXPECT_EQ(w.caption(), "Acme W8 in vented band pass box 6th order");
    w.CheckBox1->userClick();
    // Moving over a group box rewrites the plain caption, and this picks up the push-pull wording.
    w.GroupBox2->userMouseMove({}, 3, 3);
    EXPECT_EQ(w.caption(), "Acme W8 in vented band pass box 6th order with push-pull");
}

TEST_F(VentpassWindow, TheDriverButtonAndTheHelpPages) {
    Tventpass& w = open();
    EXPECT_FALSE(w.SpeedButton7->enabled());
    EXPECT_EQ(w.SpeedButton7->hint(), "");

    CurrentDriver.manulink = "https://acme.example/w8";
    // The button takes its link from the current driver when the window is painted, so changing
    // the driver alone is not enough.
    w.repaint();
    EXPECT_TRUE(w.SpeedButton7->enabled());
    EXPECT_EQ(w.SpeedButton7->hint(), "https://acme.example/w8");
    w.SpeedButton7->userClick();
    ASSERT_EQ(services_.openedUrls().size(), 1u);
    EXPECT_EQ(services_.openedUrls().back(), "https://acme.example/w8");

    // Ok stands for the case in which no question is expected. In German, Yes opens the document
    // and No the online page.
    const struct {
        const char* language;
        MsgResult answer;
        const char* opened;
    } cases[] = {
        {"english", MsgResult::Ok, "https://help.example.org/kvlhlp/korvaldehelp.html#Vented_Band_pass"},
        {"deutsch", MsgResult::No, "https://help.example.org/kvlhlp/derorovadodav.udiz#Ventilierter_Bandp%C3%A4sse"},
        {"deutsch", MsgResult::Yes, "https://help.example.org/download/carsubsimulation.pdf"},
    };
    for (const auto& c : cases) {
        settings(std::string("[Info]\r\nSprache=") + c.language + "\r\n[Options]\r\nOnlineHelpHost=help.example.org\r\n");
        w.repaint();
        // An answer is queued only where a question will come, so that none is left over for a
        // later one.
        if (c.answer != MsgResult::Ok) services_.queueAnswer(c.answer);
        w.SpeedButton4->userClick();
        EXPECT_EQ(services_.openedUrls().back(), c.opened);
        if (c.answer != MsgResult::Ok) {
            EXPECT_EQ(services_.messages().back().request.helpContext, 23);
        }
    }
}

TEST_F(VentpassWindow, TheChartIsDrawnOnPaintAndChangesOnlyWhileAutoBoxSimIsOn) {
    Tventpass& w = open();
    EXPECT_TRUE(chartDrawn(w.canvas()));
    EXPECT_TRUE(hasText(w.canvas(), "-30"));
    EXPECT_EQ(textColour(w.canvas(), "ftune1"), colors::Green);
    EXPECT_EQ(textColour(w.canvas(), "ftune2"), colors::Purple);
    EXPECT_TRUE(boxtest::chartReadable(w.canvas()));

    // Equal tunings: no chart, only why.
    w.Edit5->userSetText("150");
    w.Edit7->userSetText("4");
    ASSERT_EQ(w.Edit9->text(), w.Edit10->text());
    EXPECT_EQ(boxtest::chartReason(w.canvas()), "Keine gültigen Werte: rot markierte Felder prüfen");

    settings("[Options]\r\nAutoBoxSim=0\r\n");
    reactivate();
    w.Edit5->userSetText("100");
    EXPECT_FALSE(chartDrawn(w.canvas()));
    // With automatic drawing off, the button draws the chart once; the next repaint leaves it out
    // again.
    w.SpeedButton2->userClick();
    EXPECT_TRUE(chartDrawn(w.canvas()));
    w.repaint();
    EXPECT_FALSE(chartDrawn(w.canvas()));
    w.CheckBox6->userClick();   // the "- 10 dB" box draws in any case
    // "20" is the top label of the lowered scale and "-30" the bottom label of the normal one, so
    // the pair tells which scale was drawn.
    EXPECT_TRUE(hasText(w.canvas(), "20"));
    EXPECT_FALSE(hasText(w.canvas(), "-30"));
}

TEST_F(VentpassWindow, TheMaximumReadoutShowsTheTrueLevel) {
    Tventpass& w = open();
    const boxes::VentpassModel model = w.ventpassModel();
    const double top = boxes::ventpassLevelOr(model, 40, -100);
    EXPECT_NEAR(top, 3.4, 0.1);
    const std::string text = "max " + VentpassNumberText(top, false) + "dB @ 40Hz";
    EXPECT_TRUE(hasText(w.canvas(), text));
    w.CheckBox6->userClick();
    EXPECT_TRUE(hasText(w.canvas(), text)) << "10 dB lower on the chart, the same text";
}

TEST_F(VentpassWindow, TheCaptionReadsTheCurveOrTheCursorUnderThePointer) {
    Tventpass& w = open();
    const boxes::ChartFrame frame = w.chartFrame();
    ASSERT_EQ(frame.top, 180);
    ShiftState held;
    held.left = true;
    // The left edge of the chart is 10 Hz. With the button held the caption reads the curve, so
    // the height of 300 has no effect on the value.
    w.userMouseMove(held, frame.left, 300);
    const double level = boxes::ventpassLevelOr(w.ventpassModel(), 10, 0);
    EXPECT_EQ(w.caption(),
              "Acme W8 im ventilierten Bandpass 6. Ordnung (Kurve " + VentpassNumberText(level, false) + " dB bei 10,0 Hz)");
    EXPECT_EQ(w.cursor(), Cursor::Cross);

    // Without the button the scale is read: the top edge is +10 dB, whatever the curve does there.
    w.userMouseMove({}, frame.left, frame.top);
    EXPECT_EQ(w.caption(), "Acme W8 im ventilierten Bandpass 6. Ordnung (Cursor 10,0 Hz / 10,0 dB)");
    // The chart gets no message when the pointer leaves it for a group box, so the group box has
    // to restore caption and cursor.
    w.GroupBox1->userMouseMove({}, 3, 3);
    EXPECT_EQ(w.caption(), "Acme W8 im ventilierten Bandpass 6. Ordnung");
    EXPECT_EQ(w.cursor(), Cursor::Default);

    // A chamber tube below 2 cm: the drag reads 0 dB.
    w.Edit7->userSetText("1,5");
    w.userMouseMove(held, frame.left, 300);
    EXPECT_TRUE(w.caption().ends_with("(Kurve 0,0 dB bei 10,0 Hz)")) << w.caption();
    w.userMouseMove({}, 5, 5);
    EXPECT_EQ(w.cursor(), Cursor::Default);
}

TEST_F(VentpassWindow, PrintingAsksFirstAndPrintsTheWindow) {
    Tventpass& w = open();
    // The answer has to be queued before the click, because the question is asked within it.
    services_.queueAnswer(MsgResult::No);
    w.SpeedButton3->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Fenster drucken?"});
    EXPECT_TRUE(services_.printedForms().empty());
    services_.queueAnswer(MsgResult::Yes);
    w.SpeedButton3->userClick();
    EXPECT_EQ(services_.printedForms(), std::vector<std::string>{"ventpass"});
    EXPECT_EQ(services_.messages().back().request.helpContext, 23);
}

TEST_F(VentpassWindow, EachChamberIsHandedToThePortTool) {
    Tventpass& w = open();
    w.ScrollBar1->userScroll(3);
    w.ScrollBar2->userScroll(2);
    w.ScrollBar4->userScroll(4);
    w.Edit3->userSetText("7,5");
    w.Edit6->userSetText("6");
    w.Edit7->userSetText("11");
    // Each tube label is clickable and hands over its own chamber: Label2 the first, Label12 the
    // second.
    const struct {
        Label* label;
        std::string tuning, diameter, length;
        int tubes;
    } cases[] = {
        {w.Label2, w.Edit9->text(), "10", "7,5", 2},
        {w.Label12, w.Edit10->text(), "6", "11", 4},
    };
    HandlerCounter runs;
    for (Edit* e : {RDurch->Edit2, RDurch->Edit5, RDurch->VorgabeD, RDurch->VorgabeL}) runs.watch(*e);
    for (ScrollBar* b : {RDurch->ScrollBar1, RDurch->ScrollBar9, RDurch->ScrollBar5, RDurch->ScrollBar2}) runs.watch(*b);
    runs.watchClick(*RDurch->RadioButton1);
    for (const auto& c : cases) {
        // Away from what comes, so that every write changes its control.
        RDurch->hide();
        // 8 differs from the counts handed over, 2, 3 and 4.
        for (ScrollBar* b : {RDurch->ScrollBar1, RDurch->ScrollBar9, RDurch->ScrollBar5, RDurch->ScrollBar2})
            b->setPosition(8);
        RDurch->RadioButton1->setChecked(false);
        for (Edit* e : {RDurch->Edit2, RDurch->Edit5, RDurch->VorgabeD, RDurch->VorgabeL}) e->setText("x");
        // The preparation above ran the watched handlers itself, so the counts start again just
        // before the click.
        runs.reset();

        c.label->userClick();
        EXPECT_TRUE(RDurch->visible());
        EXPECT_EQ(RDurch->Edit2->text(), c.tuning);
        EXPECT_EQ(RDurch->ScrollBar1->position(), c.tubes);
        // The number of drivers is the same for both chambers; the other three scroll bars take
        // the chamber's tube count.
        EXPECT_EQ(RDurch->ScrollBar9->position(), 3);
        EXPECT_TRUE(RDurch->RadioButton1->checked());
        EXPECT_EQ(RDurch->ScrollBar5->position(), c.tubes);
        EXPECT_EQ(RDurch->Edit5->text(), c.diameter);
        EXPECT_EQ(RDurch->VorgabeD->text(), c.diameter);
        EXPECT_EQ(RDurch->VorgabeL->text(), c.length);
        EXPECT_EQ(RDurch->ScrollBar2->position(), c.tubes);
        // A count of 1 shows that each control is written once and that no handler of the port
        // tool writes it again.
        for (const auto& [name, count] : runs.runs()) EXPECT_EQ(count, 1) << c.label->name() << " " << name;
    }

    // The button alone only shows the port tool.
    RDurch->hide();
    RDurch->Edit2->setText("x");
    // Unlike the labels, this button leaves the port tool's inputs alone, as the "x" shows.
    w.SpeedButton8->userClick();
    EXPECT_TRUE(RDurch->visible());
    EXPECT_EQ(RDurch->Edit2->text(), "x");
}

TEST_F(VentpassWindow, BothChambersAreHandedToTheVolumeCorrection) {
    Tventpass& w = open();
    w.CheckBox1->userClick();
    w.ScrollBar1->userScroll(3);
    w.ScrollBar2->userScroll(2);
    w.ScrollBar4->userScroll(3);
    // Ties go to the even number, so 12.5 becomes 12 and 13.5 becomes 14; rounding halves upwards
    // would give 13 here.
    w.Edit3->userSetText("12,5");   // rounds to 12
    w.Edit7->userSetText("13,5");   // rounds to 14
    w.Edit6->userSetText("8,25");

    TBruttovolumen& b = *Bruttovolumen;
    // Starts from states opposite to the expected ones, so that a write that is left out cannot
    // pass unnoticed.
    for (CheckBox* c : {b.CheckBoxnettovol, b.Checkeigen, b.CheckBoxRohr1, b.CheckBoxRohr2}) c->setChecked(false);
    for (ScrollBar* s : {b.ScrollBar1, b.ScrollBar2}) s->setPosition(3);
    HandlerCounter runs;
    for (Edit* e : {b.Editnettovol, b.Editlaenge1, b.Editlaenge2, b.Editmass1a, b.EditMass2a}) runs.watch(*e);
    for (ScrollBar* s : {b.ScrollBar8, b.ScrollBar1, b.ScrollBar2, b.ScrollBar6, b.ScrollBar7}) runs.watch(*s);
    for (CheckBox* c : {b.CheckBoxnettovol, b.Checkeigen, b.CheckBoxRohr1, b.CheckBoxRohr2}) runs.watchClick(*c);

    w.SpeedButton9->userClick();
    EXPECT_TRUE(b.visible());
    // The net volume is the sum of both chambers, 150 + 100 l.
    EXPECT_EQ(b.Editnettovol->text(), "250,0");
    EXPECT_EQ(b.ScrollBar8->position(), 6) << "three pairs";
    EXPECT_TRUE(b.CheckBoxnettovol->checked());
    EXPECT_TRUE(b.Checkeigen->checked());
    EXPECT_TRUE(b.CheckBoxRohr1->checked());
    EXPECT_TRUE(b.CheckBoxRohr2->checked());
    EXPECT_EQ(b.ScrollBar1->position(), 1);
    EXPECT_EQ(b.ScrollBar2->position(), 1);
    EXPECT_EQ(b.ScrollBar6->position(), 2);
    EXPECT_EQ(b.ScrollBar7->position(), 3);
    EXPECT_EQ(b.Editlaenge1->text(), "12");
    EXPECT_EQ(b.Editlaenge2->text(), "14");
    // The diameters arrive in millimetres: 10 cm becomes 100,0 and 8.25 cm becomes 82,5.
    EXPECT_EQ(b.Editmass1a->text(), "100,0");
    EXPECT_EQ(b.EditMass2a->text(), "82,5");
    // Five edits, five scroll bars and four check boxes; a watched control missing from the loop
    // below would show here.
    EXPECT_EQ(runs.runs().size(), 14u);
    // Each control is written once; the new shape first derives a
    // dimension a of the same cross-section, which the diameter replaces.
    for (const auto& [name, count] : runs.runs())
        EXPECT_EQ(count, name == "Editmass1a" || name == "EditMass2a" ? 2 : 1) << name;
}

TEST_F(VentpassWindow, ExportFillsTheSlotWithTheCurrentDesign) {
    // Without AutoBoxSim no chart ever computed Vas'; the export does.
    settings("[Options]\r\nAutoBoxSim=0\r\n");
    Tventpass& w = open();
    w.ScrollBar1->userScroll(2);
    w.ScrollBar2->userScroll(2);
    const struct {
        bool pushPull;
        int slot;
        std::uint8_t boxType;
        double spl;
        double vas;
    } cases[] = {{false, 4, BoxVentedBandPass, 88.5, 200}, {true, 5, BoxVentedBandPassPushPull, 88.5 - 3.01, 100}};
    for (const auto& c : cases) {
        // A click toggles the box, so it is made only when the state differs from the case.
        if (w.CheckBox1->checked() != c.pushPull) w.CheckBox1->userClick();
        // A value the design cannot produce by itself, so that the 5 checked below must come from
        // the export.
        BoxSimulationSlot.ResultValues[std::size_t(c.slot)].Ql = 77;
        // The list counts from 0 and the slots from 1, so entry 3 fills slot 4.
        w.exportbox->userChoose(c.slot - 1);
        EXPECT_TRUE(messages().empty());

        const auto& curve = BoxSimulationSlot.ResultCurves[std::size_t(c.slot)];
        const auto& grid = BoxSimulationSlot.ResultGrid[std::size_t(c.slot)];
        // Element 0 holds no level but the mark that the slot is in use; 0 there means empty.
        EXPECT_EQ(curve[0], 1.0L);
        EXPECT_EQ(grid[0], 1.0);
        const boxes::VentpassModel model = w.ventpassModel();
        EXPECT_NEAR(model.effectiveVas, c.vas, 1e-12);
        EXPECT_NEAR(w.Design.EffectiveVas, c.vas, 1e-12);
        EXPECT_EQ(double(curve[40]), *boxes::VentpassLevelAt(model, 40));
        // The curve is indexed by whole hertz, the grid more finely: 100 Hz stands at 1 + 10 x 99
        // = 991, and 1 Hz at element 1 in both.
        EXPECT_EQ(double(curve[100]), grid[991]);
        EXPECT_EQ(double(curve[1]), grid[1]);
        const resultvalues& v = BoxSimulationSlot.ResultValues[std::size_t(c.slot)];
        EXPECT_EQ(v.BoxType, c.boxType);
        EXPECT_EQ(v.DriverCount, 2);
        EXPECT_EQ(v.Ql, 5);
        EXPECT_EQ(double(v.BoxValue1), 150);
        EXPECT_EQ(double(v.BoxValue2), 100);
        // The exported area covers both tubes of chamber 1, 2 x 78.5 sqcm, and is compared at full
        // precision rather than with the rounded text.
        EXPECT_NEAR(double(v.BoxValue3), 2 * 25 * std::numbers::pi, 1e-9);
        EXPECT_EQ(double(v.BoxValue4), 4);
        EXPECT_NEAR(double(v.BoxValue5), 25 * std::numbers::pi, 1e-9);
        EXPECT_EQ(double(v.BoxValue6), 5);
        EXPECT_EQ(v.Description, "Acme W8");
        EXPECT_NEAR(double(v.SPL), c.spl, 1e-12);
        EXPECT_EQ(double(v.RMSpower), 100);
        EXPECT_EQ(refreshed_.back(), 3);
    }
    // The export computes its own data and does not put a chart on the window while automatic
    // drawing is off.
    EXPECT_FALSE(chartDrawn(w.canvas()));
}

TEST_F(VentpassWindow, AUsedSlotIsAskedAboutAndAnInvalidDesignIsRefused) {
    Tventpass& w = open();
    BoxSimulationSlot.ResultCurves[1][0] = 1.0L;
    // 99 dB is no level of this design, so its survival or loss tells whether the slot was
    // written.
    BoxSimulationSlot.ResultCurves[1][50] = 99;
    services_.queueAnswer(MsgResult::No);
    w.exportbox->userChoose(0);
    EXPECT_EQ(messages(), std::vector<std::string>{"Vorhandene Simulation überschreiben?"});
    EXPECT_EQ(BoxSimulationSlot.ResultCurves[1][50], 99);

    settings("[Options]\r\nAskBeforeOWbsim=0\r\n");
    reactivate();
    autoPanel_ = true;
    w.exportbox->userChoose(0);
    // The earlier question is not expected here any more: messages() is read anew after each step.
    EXPECT_TRUE(messages().empty());
    EXPECT_NE(BoxSimulationSlot.ResultCurves[1][50], 99);
    EXPECT_EQ(shown_, std::vector<int>{3});

    // A tube this short gives no tuning, so the model is invalid and the export refuses it.
    w.Edit7->userSetText("1");   // no tuning in chamber 2
    w.exportbox->userChoose(1);
    EXPECT_EQ(messages(), std::vector<std::string>{"keine simulationsdaten / no data"});
    // The refused export leaves the mark at 0, so slot 2 still counts as empty.
    EXPECT_EQ(BoxSimulationSlot.ResultCurves[2][0], 0);
}

}  // namespace
