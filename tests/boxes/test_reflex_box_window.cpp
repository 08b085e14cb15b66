// The bass-reflex window through the fake services: the "Tip" design on
// every activation, the saved section, the alignment list, the inputs and
// the loss factor, language, help and links, the chart with its markers and
// readout, printing, the export and the two hand-overs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "boxes/reflex_alignments.h"
#include "core/config_file.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "platform/ini_file.h"
#include "reflex_fixture.h"

namespace {

using namespace platform;
using boxes::ChartFrame;
using boxtest::drawnTexts;
using reflextest::ReflexWindowTest;

// Matches a part of a text, so a caller can look for "-3,0 dB @" without knowing the frequency
// behind it.
bool anyTextContains(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// The axis label "0dB" serves as the sign of a chart: a canvas without it counts as having none.
bool chartDrawn(const Canvas& canvas) { return anyTextContains(drawnTexts(canvas), "0dB"); }

/// The texts of the printed page.
std::vector<std::string> pageTexts(const PrintDocument& doc) {
    // Looks at the first page alone and skips everything that is not text. at() throws when the
    // document has no page, which fails the test instead of reading past the end.
    std::vector<std::string> texts;
    for (const auto& op : doc.pages.at(0)->ops)
        if (const auto* t = std::get_if<draw::Text>(&op)) texts.push_back(t->text);
    return texts;
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ReflexWindow : public ReflexWindowTest {};

TEST_F(ReflexWindow, ActivationDesignsTheDefaultDriversBoxByTheTipRule) {
    CurrentDriver = DefaultDriver();   // Qts 0.41, Vas 244 l, fs 29 Hz
    TReflex& w = open();
    EXPECT_EQ(w.caption(), "Korvalde Standard 30 cm im Bassreflex-Gehäuse");
    EXPECT_EQ(w.Edit2->text(), "283,3");   // 15 x 0.41^2.87 x 244 = 283.25 l
    EXPECT_EQ(w.Edit3->text(), "3,4");
    EXPECT_EQ(w.Edit3->color(), colors::Yellow) << "below 5 cm and below half the diameter";
    // fg is where the curve crosses -3 dB, the chart's marker (30 Hz on its 1 Hz walk).
    EXPECT_EQ(w.Label4->caption(), "Untere Grenzfrequenz fg = 29,6 Hz");
    EXPECT_NEAR(w.Design.CutoffFrequency, w.MarkerFrequency, 1.0);
    EXPECT_EQ(w.Label5->caption(), "Rohrabstimmfrequenz fr = 27,8 Hz");
    EXPECT_EQ(w.Label7->caption(), "Rohrfläche = 78,5 cm²");
    EXPECT_EQ(w.ScrollBar1->position(), 4);   // round(4.25)
    EXPECT_EQ(w.Label3->caption(), "Ql = 4");
    // The design is computed from the rounded text in the fields, 283.3 l and not 283.25 l.
    EXPECT_DOUBLE_EQ(w.Design.BoxVolume, 283.3);
    EXPECT_DOUBLE_EQ(w.Design.PortLength, 3.4);

    // Every activation designs again while "Auto: lr,Vr" is ticked.
    reactivate();
    EXPECT_EQ(w.Edit2->text(), "283,3");
    EXPECT_TRUE(w.Autotip->checked());

    // A user's own design unticks it, and the next activation keeps it.
    w.Edit2->userSetText("150");
    EXPECT_FALSE(w.Autotip->checked());
    // Activation runs the tip rule only while the box is ticked, so the typed 150 must still be
    // there.
    reactivate();
    EXPECT_EQ(w.Edit2->text(), "150");
    w.Autotip->userClick();   // ticking it designs at once
    EXPECT_EQ(w.Edit2->text(), "283,3");
    // Choosing an alignment is the user's design too (C4).
    w.abstimm->userChoose(3);
    EXPECT_FALSE(w.Autotip->checked());
    // The exact volume does not matter here. It has to differ from the tip's, or the check after
    // the next activation could not tell a kept alignment from a new tip design.
    const std::string c4Volume = w.Edit2->text();
    EXPECT_NE(c4Volume, "283,3");
    reactivate();
    EXPECT_EQ(w.Edit2->text(), c4Volume);
}

TEST_F(ReflexWindow, ShowingRestoresTheSavedSectionOnlyWhenSaveBoxIsOn) {
    // The rows are a full section, an empty one, one with values out of range and a switched-off
    // SaveBox. In the keys "Anzahl" is the number of ports and "Rohre" the number of drivers:
    // Anzahl=2 and Rohre=3 give port entry 1 and driver entry 2. The last row expects the typed
    // values, with 9 as the Auto Ql estimate for 44 l.
    const struct {
        const char* options;
        const char* section;
        const char* diameter;
        const char* length;
        int portIndex;
        int driverIndex;
        const char* volume;
        const char* resistance;
        int ql;
        bool autoQl;
    } cases[] = {
        {"SaveBox=1", "Durchmesser=12,5\r\nLaenge=20\r\nAnzahl=2\r\nRohre=3\r\nVolumen=80\r\nSerienwiderstand=1.5\r\n"
                      "Ql=25\r\nAutoQl=0",
         "12.5", "20", 1, 2, "80", "1.5", 25, false},
        {"SaveBox=1", "", "10", "10", 0, 0, "100", "0", 6, true},   // missing: defaults, Ql from the estimate
        {"SaveBox=1", "Durchmesser=100\r\nLaenge=1\r\nAnzahl=9\r\nRohre=0\r\nVolumen=0\r\nSerienwiderstand=100\r\n"
                      "Ql=101\r\nAutoQl=0",
         "10", "10", 0, 0, "100", "0", 10, false},
        {"SaveBox=0", "Durchmesser=12,5\r\nVolumen=80\r\nAutoQl=0", "7", "33", 3, 4, "44", "2", 9, true},
    };
    for (const auto& c : cases) {
        // Clears the section of the case before, so the first showing does not already restore it.
        settings("");
        TReflex& w = open();
        // The user's own values, without the design rule.
        w.Autotip->userClick();
        w.Edit1->userSetText("7");
        w.Edit3->userSetText("33");
        w.Box1->userChoose(3);
        w.ComboBox1->userChoose(4);
        w.Edit2->userSetText("44");
        w.Edit4->userSetText("2");
        // Written while the window is open. Only the next showing may pick it up, which the two
        // steps below tell apart.
        settings(std::string("[Options]\r\n") + c.options + "\r\n[Bassreflex]\r\n" + c.section + "\r\n");
        // Another activation in the same showing keeps what the user typed ...
        reactivate();
        EXPECT_EQ(w.Edit1->text(), "7") << c.section;
        EXPECT_EQ(w.Edit2->text(), "44") << c.section;
        // ... the next showing applies the saved section.
        w.hide();
        w.show();
        // Showing leaves a paint waiting; it is carried out before the fields are read.
        services_.runPendingPaints();
        // The section holds "12,5" with a comma, but the field shows "12.5".
        EXPECT_EQ(w.Edit1->text(), c.diameter) << c.section;
        EXPECT_EQ(w.Edit3->text(), c.length) << c.section;
        EXPECT_EQ(w.Box1->itemIndex(), c.portIndex) << c.section;
        EXPECT_EQ(w.Design.PortCount, c.portIndex + 1) << c.section;
        EXPECT_EQ(w.ComboBox1->itemIndex(), c.driverIndex) << c.section;
        EXPECT_EQ(w.Design.DriverCount, c.driverIndex + 1) << c.section;
        EXPECT_EQ(w.Edit2->text(), c.volume) << c.section;
        EXPECT_EQ(w.Edit4->text(), c.resistance) << c.section;
        EXPECT_EQ(w.ScrollBar1->position(), c.ql) << c.section;
        EXPECT_EQ(w.CheckBox2->checked(), c.autoQl) << c.section;
        platform::application().clear();
    }
}

TEST_F(ReflexWindow, TheSavedCountsTakePartInTheFirstDesign) {
    // The settings must be in place before open(), since the section is read on showing and the
    // first design follows from it.
    settings("[Options]\r\nSaveBox=1\r\n[Bassreflex]\r\nAnzahl=2\r\nRohre=3\r\n");
    TReflex& w = open();
    EXPECT_EQ(w.Box1->text(), "2");
    EXPECT_EQ(w.ComboBox1->text(), "3");
    // One driver with Qts 0.4 and Vas 50 l needs 15 x 50 x 0.4^2.87 = 54.07 l, so three need 162.2
    // l. The tolerance of 0.05 covers the rounding of the field to one place.
    EXPECT_NEAR(w.Design.BoxVolume, 3 * 15 * 50 * std::pow(0.4, 2.87), 0.05);
    // A port of 10 cm has 25π = 78.5 cm², and the saved count makes it two.
    EXPECT_NEAR(w.Design.PortArea, 2 * 25 * std::numbers::pi, 1e-9);
    EXPECT_EQ(w.Label7->caption(), "Rohrfläche = 157,1 cm²");
}

TEST_F(ReflexWindow, ClosingKeepsTheSectionWhenSaveBoxIsOn) {
    const struct {
        const char* saveBox;
        const char* diameter;
        const char* length;
        const char* volume;
        const char* resistance;
        std::map<std::string, std::string> stored;   ///< empty: no section
    } cases[] = {
        {"1", "12,5", "20", "70", "1,5",
         {{"Durchmesser", "12.5"}, {"Laenge", "20"}, {"Anzahl", "3"}, {"Rohre", "2"}, {"Volumen", "70"},
          {"Serienwiderstand", "1.5"}, {"Ql", "27"}, {"AutoQl", "0"}}},
        // Texts that are no numbers are kept as 5 cm, 5 cm, 100 l and 0 ohm.
        {"1", "abc", "", "x", "?",
         {{"Durchmesser", "5"}, {"Laenge", "5"}, {"Volumen", "100"}, {"Serienwiderstand", "0"}}},
        {"0", "12,5", "20", "70", "1,5", {}},
    };
    for (const auto& c : cases) {
        settings(std::string("[Options]\r\nSaveBox=") + c.saveBox + "\r\n");
        TReflex& w = open();
        w.Box1->userChoose(2);
        w.ComboBox1->userChoose(1);
        // Auto Ql goes off first, or the scroll to 27 would be overruled by the estimate and 27
        // could not be stored.
        w.CheckBox2->userClick();
        w.ScrollBar1->userScroll(27);
        w.Edit1->userSetText(c.diameter);
        w.Edit3->userSetText(c.length);
        w.Edit2->userSetText(c.volume);
        w.Edit4->userSetText(c.resistance);
        // This button closes the window, and the section is written on the way out.
        w.SpeedButton1->userClick();
        EXPECT_FALSE(w.visible());
        // Opened after the closing, since the section does not exist in the file before.
        const IniFile ini(AppSettings.SettingsFile);
        EXPECT_EQ(ini.sectionExists("Bassreflex"), !c.stored.empty()) << c.diameter;
        // Looks up just the keys listed in the row, so the second row says nothing about counts or
        // loss factor. Numbers are stored with a point: "12,5" is kept as "12.5".
        for (const auto& [key, value] : c.stored) EXPECT_EQ(ini.readString("Bassreflex", key, ""), value) << key;
        platform::application().clear();
    }
}

TEST_F(ReflexWindow, AnAlignmentReplacesVolumeAndLength) {
    CurrentDriver = DefaultDriver();
    TReflex& w = open();
    // An alignment leaves the port diameter alone, so one area serves all six items.
    const double area = w.Design.PortArea;
    ASSERT_NEAR(area, 25 * std::numbers::pi, 1e-9);
    for (int item = 1; item <= 6; ++item) {
        w.abstimm->userChoose(item);
        const ReflexAlignment a = *ReflexAlignmentFor(item, CurrentDriver, 1);
        // Compared as text, because the field holds the rounded number and the alignment the full
        // one.
        EXPECT_EQ(w.Edit2->text(), ReflexNumberText(a.boxVolume)) << item;
        EXPECT_EQ(w.Edit3->text(), ReflexNumberText(AlignmentPortLength(area, a.tuning, a.boxVolume))) << item;
        // The tuning follows from the port geometry: near fb, not on it.
        EXPECT_NEAR(w.Design.TuningFrequency, a.tuning, 0.1 * a.tuning) << item;
        EXPECT_EQ(w.abstimm->text(), "Abstimmung") << "the paint shows the title again";
    }
    w.abstimm->userChoose(1);
    EXPECT_EQ(w.Edit2->text(), "242,4");   // QB3: 244 / 1.0065

    w.ComboBox1->userChoose(1);   // two drivers double the volume
    w.abstimm->userChoose(4);
    EXPECT_EQ(w.Edit2->text(), "460,4");   // 2 x 244 / 1.06

    w.abstimm->userChoose(0);   // "Tip": the window's own design
    // Twice the unrounded 283.25 l. Doubling the rounded 283.3 would give 566,6, so this also
    // shows that rounding comes last.
    EXPECT_EQ(w.Edit2->text(), "566,5");
}

TEST_F(ReflexWindow, EachInputRecomputesWhatItChanges) {
    TReflex& w = open();
    w.CheckBox2->userClick();   // Auto Ql off: the labels come from the recomputation itself
    const double tuning = w.Design.TuningFrequency;

    // Rs = Re doubles Qts' and costs 6 dB; the cut-off label follows.
    w.Edit4->userSetText("6");
    EXPECT_EQ(w.Edit4->color(), colors::Yellow);
    EXPECT_NEAR(w.Design.EffectiveQts, 0.8, 1e-12);
    EXPECT_NEAR(w.Design.LevelLoss, 6.02, 0.005);
    EXPECT_EQ(w.Label4->caption(), "Untere Grenzfrequenz fg = " + ReflexNumberText(w.Design.CutoffFrequency) + " Hz");
    // The cut-off lies 3 dB down on the response itself; the 6.02 dB of the series resistor is
    // kept apart in LevelLoss and is not part of this level.
    EXPECT_NEAR(ReflexLevelAt(ReflexModelOf(w.Design, CurrentDriver), w.Design.CutoffFrequency), -3, 1e-6);

    // No number in the resistance: red, no tuning until it is mended.
    w.Edit4->userSetText("abc");
    EXPECT_EQ(w.Edit4->color(), colors::Red);
    // Typed while the resistance is unreadable, so it brings no tuning yet. The 30 cm stay in the
    // field and take effect once the resistance is mended.
    w.Edit3->userSetText("30");
    EXPECT_DOUBLE_EQ(w.Design.TuningFrequency, 0);
    (void)tuning;
    w.Edit4->userSetText("0");
    // Differs from the first tuning because the length is now 30 cm; the resistance is back at 0.
    EXPECT_NE(w.Design.TuningFrequency, tuning);
    // The reference for the two steps below: after each bad input is mended, exactly this tuning
    // has to return.
    const double at30 = w.Design.TuningFrequency;

    // A diameter of 25 cm is red and leaves no tuning of the old port.
    w.Edit1->userSetText("25");
    EXPECT_EQ(w.Edit1->color(), colors::Red);
    EXPECT_DOUBLE_EQ(w.Design.TuningFrequency, 0);
    w.Edit1->userSetText("10");
    EXPECT_DOUBLE_EQ(w.Design.TuningFrequency, at30);
    // A port of 1.5 cm likewise: the placeholder, no curve.
    w.Edit3->userSetText("1,5");
    EXPECT_EQ(w.Edit3->color(), colors::Red);
    EXPECT_DOUBLE_EQ(w.Design.TuningFrequency, 0);
    // With no tuning the label shows its bare placeholder instead of a frequency of 0 Hz.
    EXPECT_EQ(w.Label5->caption(), "fr ");
    w.Edit3->userSetText("30");
    EXPECT_DOUBLE_EQ(w.Design.TuningFrequency, at30);

    // Two ports double the area; two drivers enter the response.
    w.Box1->userChoose(1);
    EXPECT_EQ(w.Label7->caption(), "Rohrfläche = 157,1 cm²");
    w.ComboBox1->userChoose(1);
    EXPECT_EQ(w.Design.DriverCount, 2);
    // 0.05 l is a readable number but too small for a box, so it turns red just as a text that is
    // no number does.
    w.Edit2->userSetText("0,05");
    EXPECT_EQ(w.Edit2->color(), colors::Red);
}

TEST_F(ReflexWindow, TheLossFactorFollowsTheScrollBarOrTheVolume) {
    TReflex& w = open();
    // Auto Ql is ticked at the start. Until this click the bar cannot keep a position chosen by
    // the user.
    w.CheckBox2->userClick();
    w.ScrollBar1->userScroll(20);
    EXPECT_EQ(w.Design.Ql, 20);
    EXPECT_EQ(w.Label3->caption(), "Ql = 20");
    w.Edit2->userSetText("30");
    // With Auto Ql off the volume no longer moves the loss factor; ticking it again below applies
    // the estimate for 30 l, which is 11.
    EXPECT_EQ(w.ScrollBar1->position(), 20);
    w.CheckBox2->userClick();   // Auto Ql: from the volume again
    EXPECT_EQ(w.ScrollBar1->position(), 11);
    EXPECT_EQ(w.Design.Ql, 11);
    w.ScrollBar1->userScroll(50);
    EXPECT_EQ(w.ScrollBar1->position(), 11) << "the estimate wins while Auto Ql is ticked";
}

TEST_F(ReflexWindow, TheLanguageFollowsTheSettingsOnPaintAndTheCaptionOnActivation) {
    TReflex& w = open();
    EXPECT_EQ(w.Label6->caption(), "cm, Rohrlänge");
    EXPECT_EQ(w.SpeedButton8->hint(), "Erweitere Rohberechnung");
    EXPECT_EQ(AppSettings.HelpFileName, "ORVO.HLP");
    EXPECT_FALSE(w.CheckBox3->visible());

    settings("[Info]\r\nSprache=english\r\n[Options]\r\ncolor=1\r\n");
    // The paint alone changes labels, hints, help file and colour. The caption is left in German
    // until the next activation, and the checks below keep the two apart.
    w.repaint();
    EXPECT_EQ(w.Label1->caption(), "tube diameter");
    EXPECT_EQ(w.Label6->caption(), "cm,tube length");
    EXPECT_EQ(w.Label22->caption(), "cm, serial resistance");
    EXPECT_EQ(w.abstimm->text(), "setup");
    EXPECT_EQ(w.log->hint(), "logarithmical dawing (better)");
    EXPECT_EQ(w.SpeedButton3->hint(), "print");
    EXPECT_EQ(w.SpeedButton9->hint(), "open module for calculating total volume");
    // rfind with position 0 tests for a prefix, so the frequency behind it stays open.
    EXPECT_EQ(w.Label5->caption().rfind("tube tuning frequency fr = ", 0), 0u) << w.Label5->caption();
    // " sqcm" has five characters, so finding it at size() - 5 means that the label ends with it.
    EXPECT_EQ(w.Label7->caption().find(" sqcm"), w.Label7->caption().size() - 5);
    EXPECT_EQ(AppSettings.HelpFileName, "ORVOe.HLP");
    EXPECT_EQ(w.color(), colors::White);
    EXPECT_EQ(w.caption(), "Acme W8 im Bassreflex-Gehäuse");
    reactivate();
    EXPECT_EQ(w.caption(), "Acme W8 in reflex vented box");
    EXPECT_EQ(w.Edit2->text().find(','), std::string::npos) << "English numbers have a point";
}

TEST_F(ReflexWindow, HelpAndDriverLink) {
    // `Ok` marks the case without a question: English help opens at once. German help asks first;
    // No opens the help page and Yes the PDF.
    const struct {
        const char* settings;
        MsgResult answer;
        std::string opened;
    } cases[] = {
        {"[Info]\r\nSprache=english\r\n", MsgResult::Ok,
         "https://help.example.org/kvlhlp/korvaldehelp.html#Reflex_system"},
        {"", MsgResult::No, "https://help.example.org/kvlhlp/derorovadodav.udiz#Bassreflex-Systeme"},
        {"", MsgResult::Yes, "https://help.example.org/download/carsubsimulation.pdf"},
    };
    for (const auto& c : cases) {
        settings(std::string(c.settings) + "[Options]\r\nOnlineHelpHost=help.example.org\r\n");
        TReflex& w = open();
        // Queued only when a question is due.
        if (c.answer != MsgResult::Ok) services_.queueAnswer(c.answer);
        w.SpeedButton4->userClick();
        ASSERT_FALSE(services_.openedUrls().empty());
        EXPECT_EQ(services_.openedUrls().back(), c.opened);
        if (c.answer != MsgResult::Ok) {
            EXPECT_EQ(services_.messages().back().request.helpContext, 5);
        }
        platform::application().clear();
    }

    // Set before the window opens, which then takes the link for the button's state and hint.
    CurrentDriver.manulink = "https://acme.example/w8";
    TReflex& w = open();
    EXPECT_TRUE(w.SpeedButton7->enabled());
    EXPECT_EQ(w.SpeedButton7->hint(), "https://acme.example/w8");
    w.SpeedButton7->userClick();
    EXPECT_EQ(services_.openedUrls().back(), "https://acme.example/w8");
}

TEST_F(ReflexWindow, TheChartIsDrawnOnPaintOnlyWhileAutoBoxSimIsOn) {
    TReflex& w = open();
    EXPECT_TRUE(chartDrawn(w.canvas()));

    settings("[Options]\r\nAutoBoxSim=0\r\n");
    // The activation brings in the changed option and the paint after it shows the empty canvas;
    // typing a volume must not bring the chart back either.
    reactivate();
    w.repaint();
    EXPECT_FALSE(chartDrawn(w.canvas()));
    w.Edit2->userSetText("60");
    EXPECT_FALSE(chartDrawn(w.canvas()));
    // The button draws on request, whatever the option says.
    w.SpeedButton2->userClick();
    EXPECT_TRUE(chartDrawn(w.canvas()));
    // Clears the chart drawn by the button, so the next check can owe its chart only to the box
    // clicked below.
    w.repaint();
    w.CheckBox1->userClick();   // the -3 dB box draws in any case
    EXPECT_TRUE(chartDrawn(w.canvas()));
    // Drawn once, not over a second copy.
    const auto texts = drawnTexts(w.canvas());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "0dB"), 1);
}

TEST_F(ReflexWindow, TheMarkersFollowTheDesignAndTheAxis) {
    CurrentDriver = DefaultDriver();
    TReflex& w = open();
    EXPECT_EQ(w.MarkerFrequency, 30);
    // On the logarithmic axis f3 takes three places.
    EXPECT_TRUE(anyTextContains(drawnTexts(w.canvas()), "-3,0 dB @  30 Hz"));
    EXPECT_TRUE(boxtest::chartReadable(w.canvas()));

    // "ftune" in green right of the dashed tuning line.
    const ChartFrame frame = w.chartFrame();
    // Placed with the chart's own mapping, so the test holds for whatever tuning the design has.
    const int x = boxes::chartX(frame, w.Design.TuningFrequency);
    bool tuneText = false, tuneLine = false;
    // Both flags start false, so a missing text or line fails the test. They cover colour and
    // exact position: the text 5 pixels right of the line and 14 above the lower edge, the line
    // over the full height of the frame.
    for (const auto& op : w.canvas().list().ops) {
        if (const auto* t = std::get_if<draw::Text>(&op); t && t->text == "ftune") {
            tuneText = t->font.color == colors::Green && t->at == Point{x + 5, frame.bottom - 14};
        }
        if (const auto* l = std::get_if<draw::Line>(&op); l && l->pen.style == PenStyle::Dash) {
            tuneLine = l->pen.color == colors::Green && l->from == Point{x, frame.top} && l->to == Point{x, frame.bottom};
        }
    }
    EXPECT_TRUE(tuneText);
    EXPECT_TRUE(tuneLine);

    w.log->userClick();   // linear: no padding
    EXPECT_TRUE(anyTextContains(drawnTexts(w.canvas()), "-3,0 dB @ 30 Hz"));
    // The curve still rises at 200 Hz: no maximum marker.
    EXPECT_EQ(w.PeakFrequency, 200);
    EXPECT_FALSE(anyTextContains(drawnTexts(w.canvas()), "max "));

    // With Rs = Re the marker may follow the loss of 6 dB.
    w.Edit4->userSetText("5,6");
    w.CheckBox1->userClick();
    EXPECT_NEAR(w.MarkerLevel, -9.02, 0.005);
    EXPECT_TRUE(anyTextContains(drawnTexts(w.canvas()), "-9,0 dB @ "));
}

TEST_F(ReflexWindow, TheCaptionReadsTheCurveOrTheCursorUnderThePointer) {
    TReflex& w = open();   // logarithmic
    ShiftState held;
    // The held left button chooses the source: held, the caption gives the curve's level at the
    // pointer's frequency; released, it gives the level at the pointer's own height.
    held.left = true;
    const ChartFrame frame = w.chartFrame();
    // The left edge of the frame is 10 Hz.
    w.userMouseMove(held, frame.left, 300);
    // The level comes from the design at 10 Hz, not from the pointer's height of 300.
    const double level = ReflexReadoutLevel(w.Design, CurrentDriver, 10);
    EXPECT_EQ(w.caption(),
              "Acme W8 im Bassreflex-Gehäuse (Kurve " + PointToComma(formatFixed(level, 1)) + " dB bei 10,0 Hz)");
    EXPECT_EQ(w.cursor(), Cursor::Cross);

    // A quarter of the height below the upper edge is the 0 dB line.
    w.userMouseMove({}, frame.left, frame.top + frame.height() / 4);
    EXPECT_EQ(w.caption(), "Acme W8 im Bassreflex-Gehäuse (Cursor 0,0 dB bei 10,0 Hz)");

    // (5, 5) lies outside the frame. With the button held the caption loses the driver's name;
    // released, the name returns, in German with a blank at its end and in English without one.
    w.userMouseMove(held, 5, 5);
    EXPECT_EQ(w.caption(), "Bassreflex-Gehäuse");
    w.userMouseMove({}, 5, 5);
    EXPECT_EQ(w.caption(), "Acme W8 im Bassreflex-Gehäuse ");
    EXPECT_EQ(w.cursor(), Cursor::Default);

    english();
    w.userMouseMove(held, frame.left, 300);
    EXPECT_EQ(w.caption(), "Acme W8 in reflex vented box (curve " + formatFixed(level, 1) + " dB at 10.0 Hz)");
    w.userMouseMove({}, 5, 5);
    EXPECT_EQ(w.caption(), "Acme W8 in reflex vented box");

    // Without a valid design the curve reads 0 dB.
    w.Edit2->userSetText("0,05");
    w.userMouseMove(held, frame.left, 300);
    EXPECT_EQ(w.caption(), "Acme W8 in reflex vented box (curve 0.0 dB at 10.0 Hz)");
}

TEST_F(ReflexWindow, PrintingAsksForThePageOrTheWindow) {
    CurrentDriver = DefaultDriver();
    TReflex& w = open();

    // No prints the window itself as a form, Yes the page with the chart, Cancel nothing.
    services_.queueAnswer(MsgResult::No);
    w.SpeedButton3->userClick();
    EXPECT_EQ(services_.printedForms(), std::vector<std::string>{"Reflex"});
    EXPECT_EQ(services_.messages().back().request.helpContext, 5);

    services_.queueAnswer(MsgResult::Cancel);
    w.SpeedButton3->userClick();
    EXPECT_TRUE(services_.printedDocuments().empty());

    services_.queueAnswer(MsgResult::Yes);
    // Yes leads on to the print dialog, so two answers have to wait: one for the question, one for
    // the dialog.
    services_.queuePrintDialog(true);
    w.SpeedButton3->userClick();
    ASSERT_EQ(services_.printedDocuments().size(), 1u);
    const PrintDocument& doc = services_.printedDocuments()[0];
    // The header has to be the first thing drawn on the page. get_if returns null for any other
    // kind of operation, which the assertion below turns into a clear failure.
    const auto* header = std::get_if<draw::Text>(&doc.pages.at(0)->ops.front());
    ASSERT_NE(header, nullptr);
    // The header writes its numbers with points even though the window is German, while the
    // chart's own texts further down keep the comma.
    EXPECT_EQ(header->text, "Korvalde 3.5.3.0: 1x Korvalde Standard 30 cm in Reflexbox 283.3l, R=0.00 Ohm,  1 Rohre a "
                            "10.0 cm, Länge 3.4 cm, Verl.Faktor  4");
    EXPECT_EQ(header->at, (Point{70, 30}));
    const auto texts = pageTexts(doc);
    EXPECT_TRUE(anyTextContains(texts, "-3,0 dB @  30 Hz"));
    EXPECT_FALSE(anyTextContains(texts, "ftune"));

    // A port of 1 cm leaves nothing to simulate. The refusal comes after the Yes and before the
    // print dialog, so no dialog answer is queued, and the number of printed documents stays at
    // one.
    w.Edit3->userSetText("1");
    services_.queueAnswer(MsgResult::Yes);
    w.SpeedButton3->userClick();
    EXPECT_EQ(messages().back(), "Keine Werte zum Simulieren vorhanden / No values for simulation");
    EXPECT_EQ(services_.printedDocuments().size(), 1u);
}

TEST_F(ReflexWindow, AFirstPeakBelowZeroIsMarkedOnScreenButNotOnPaper) {
    TReflex& w = open();
    w.Edit3->userSetText("30");
    w.Edit2->userSetText("100");   // the first peak lies at about -1 dB
    // The two assertions guard the premise: the test only means something while the peak lies
    // between -2 and 0 dB, and a change in the model should show up here first.
    ASSERT_LT(w.PeakLevel, 0);
    ASSERT_GT(w.PeakLevel, -2);
    // Built from the window's own peak values, so only the wording and the rounding are fixed
    // here.
    EXPECT_TRUE(anyTextContains(drawnTexts(w.canvas()),
                                "max " + PointToComma(formatFixed(w.PeakLevel, 1)) + " dB @ " +
                                    formatFixed(w.PeakFrequency, 0) + " Hz"));
    services_.queueAnswer(MsgResult::Yes);
    services_.queuePrintDialog(true);
    w.SpeedButton3->userClick();
    ASSERT_EQ(services_.printedDocuments().size(), 1u);
    EXPECT_FALSE(anyTextContains(pageTexts(services_.printedDocuments()[0]), "max "));
}

TEST_F(ReflexWindow, ExportFillsTheSlotWithTheVentedBox) {
    CurrentDriver = DefaultDriver();
    TReflex& w = open();
    // A value the window would never choose for this box, to prove that the export writes over
    // what the slot held.
    BoxSimulationSlot.ResultValues[2].Ql = 77;
    // List entry 1 fills index 2 of the slot arrays, and entry 3 further down would fill index 4:
    // the index is one above the entry.
    w.exportbox->userChoose(1);

    const auto& curve = BoxSimulationSlot.ResultCurves[2];
    const auto& grid = BoxSimulationSlot.ResultGrid[2];
    const ReflexModel model = ReflexModelOf(w.Design, CurrentDriver);
    // Element 0 of both arrays holds a 1 and no level.
    EXPECT_EQ(curve[0], 1.0L);
    EXPECT_EQ(grid[0], 1.0);
    // The curve is indexed by the frequency in whole hertz, the grid by its frequency index plus
    // one, because element 0 is taken. Both have to give the same model level at 29 Hz.
    EXPECT_DOUBLE_EQ(double(curve[29]), ReflexLevelAt(model, 29));
    EXPECT_DOUBLE_EQ(grid[std::size_t(FrequencyToIndex(29)) + 1], ReflexLevelAt(model, 29));
    EXPECT_DOUBLE_EQ(grid[std::size_t(FrequencyToIndex(20000)) + 1], ReflexLevelAt(model, 20000));
    const resultvalues& v = BoxSimulationSlot.ResultValues[2];
    EXPECT_EQ(v.BoxType, BoxReflex);
    EXPECT_EQ(v.DriverCount, 1);
    EXPECT_EQ(v.Ql, 4) << "the slot takes the window's loss factor";
    // The values are volume, port area and port length in the first, third and fourth place; the
    // vented box leaves the others at 0.
    EXPECT_DOUBLE_EQ(double(v.BoxValue1), 283.3);
    EXPECT_EQ(double(v.BoxValue2), 0);
    EXPECT_NEAR(double(v.BoxValue3), 25 * std::numbers::pi, 1e-9);
    EXPECT_DOUBLE_EQ(double(v.BoxValue4), 3.4);
    EXPECT_EQ(double(v.BoxValue5), 0);
    EXPECT_EQ(double(v.BoxValue6), 0);
    EXPECT_EQ(v.Description, "Korvalde Standard 30 cm");
    EXPECT_EQ(double(v.RMSpower), 200);
    // One refresh for the whole export, not one per array.
    EXPECT_EQ(refreshed_, std::vector<int>{3});
    EXPECT_TRUE(messages().empty());

    // A port shorter than 2 cm cannot be exported.
    w.Edit3->userSetText("1");
    w.exportbox->userChoose(3);
    EXPECT_EQ(messages(), std::vector<std::string>{"keine simulationsdaten / no data"});
    EXPECT_FALSE(BoxSimulationSlot.used(4));
}

TEST_F(ReflexWindow, ThePortsAreHandedToThePortToolControlByControl) {
    TReflex& w = open();
    // Three ports and two drivers: unequal counts, so swapping them in the hand-over would show.
    w.Box1->userChoose(2);
    w.ComboBox1->userChoose(1);
    std::map<std::string, int> fired;
    // Counts by control name how often each handler runs, so both a missing and a repeated
    // hand-over are noticed.
    const auto count = [&](Control& c) { ++fired[c.name()]; };
    TRDurch& t = *RDurch;
    // Unticked first, so that the tick and the click below can only come from the hand-over.
    t.RadioButton1->setChecked(false);   // ticked from the start
    // Assigning here replaces whatever handlers the controls had, so the values checked below are
    // those the window wrote, with no recalculation by the tool in between.
    for (Edit* e : {t.Edit2, t.Edit5, t.VorgabeD, t.VorgabeL}) e->OnChange = count;
    for (ScrollBar* s : {t.ScrollBar1, t.ScrollBar9, t.ScrollBar5, t.ScrollBar2}) s->OnChange = count;
    t.RadioButton1->OnClick = count;

    w.SpeedButton8->userClick();
    EXPECT_TRUE(t.visible());
    const std::map<std::string, int> once = {{"Edit2", 1},      {"Edit5", 1},      {"VorgabeD", 1},
                                             {"VorgabeL", 1},   {"ScrollBar1", 1}, {"ScrollBar9", 1},
                                             {"ScrollBar5", 1}, {"ScrollBar2", 1}, {"RadioButton1", 1}};
    // Comparing whole maps demands that each control fires exactly once and that no other counted
    // name turns up.
    EXPECT_EQ(fired, once);
    EXPECT_EQ(t.Edit2->text(), ReflexNumberText(w.Design.TuningFrequency));
    EXPECT_EQ(t.ScrollBar1->position(), 3);
    EXPECT_EQ(t.ScrollBar9->position(), 2);
    EXPECT_TRUE(t.RadioButton1->checked());
    EXPECT_EQ(t.ScrollBar5->position(), 3);
    EXPECT_EQ(t.Edit5->text(), "10");
    EXPECT_EQ(t.VorgabeD->text(), "10");
    EXPECT_EQ(t.VorgabeL->text(), w.Edit3->text());
    EXPECT_EQ(t.ScrollBar2->position(), 3);

    // Below 10 Hz the tool is only shown; the label does the same as the button.
    t.hide();
    // A narrow, long port in a very large box pulls the tuning below 10 Hz; the assertion makes
    // sure of it before the hand-over is tried.
    w.Edit1->userSetText("2");
    w.Edit3->userSetText("190");
    w.Edit2->userSetText("5000");
    ASSERT_LT(w.Design.TuningFrequency, 10);
    // Forgets the counts of the first hand-over, so an empty map proves that the second one
    // touched none of the counted controls.
    fired.clear();
    w.Label1->userClick();
    EXPECT_TRUE(t.visible());
    EXPECT_TRUE(fired.empty());
}

TEST_F(ReflexWindow, TheBoxIsHandedToTheVolumeCorrectionControlByControl) {
    TReflex& w = open();
    w.Box1->userChoose(2);
    w.ComboBox1->userChoose(1);
    w.Edit1->userSetText("7,5");
    TBruttovolumen& t = *Bruttovolumen;
    // Each of these controls starts in the opposite or another state than the one expected at the
    // end, so none of the checks can pass by accident.
    t.CheckBoxRohr2->setChecked(true);
    for (CheckBox* b : {t.CheckBoxnettovol, t.CheckBoxRohr1, t.Checkeigen}) b->setChecked(false);
    t.ScrollBar1->setPosition(3);
    std::map<std::string, int> fired;
    const auto count = [&](Control& c) { ++fired[c.name()]; };
    // Hooked up after the preparation above, so those changes are not counted.
    for (CheckBox* b : {t.CheckBoxnettovol, t.CheckBoxRohr1, t.CheckBoxRohr2, t.Checkeigen}) b->OnClick = count;
    for (Edit* e : {t.Editnettovol, t.Editlaenge1, t.Editmass1a}) e->OnChange = count;
    for (ScrollBar* s : {t.ScrollBar1, t.ScrollBar8, t.ScrollBar6}) s->OnChange = count;

    w.SpeedButton9->userClick();
    EXPECT_TRUE(t.visible());
    const std::map<std::string, int> once = {
        {"CheckBoxnettovol", 1}, {"CheckBoxRohr1", 1}, {"CheckBoxRohr2", 1}, {"Checkeigen", 1},  {"Editnettovol", 1},
        {"Editlaenge1", 1},      {"Editmass1a", 1},    {"ScrollBar1", 1},    {"ScrollBar8", 1}, {"ScrollBar6", 1}};
    // The second port's box counts too: it is switched off by the hand-over and must fire once,
    // like those switched on.
    EXPECT_EQ(fired, once);
    EXPECT_TRUE(t.CheckBoxnettovol->checked());
    EXPECT_EQ(t.Editnettovol->text(), w.Edit2->text());
    EXPECT_TRUE(t.CheckBoxRohr1->checked());
    EXPECT_FALSE(t.CheckBoxRohr2->checked());
    EXPECT_EQ(t.ScrollBar1->position(), 1);
    EXPECT_EQ(t.Editlaenge1->text(), w.Edit3->text());
    EXPECT_EQ(t.ScrollBar8->position(), 2);
    EXPECT_TRUE(t.Checkeigen->checked());
    EXPECT_EQ(t.ScrollBar6->position(), 3);
    // The tool takes the diameter in millimetres, so 7.5 cm arrive as 75.
    EXPECT_EQ(t.Editmass1a->text(), "75");
}

}  // namespace
