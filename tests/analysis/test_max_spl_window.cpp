// The maximum-sound-pressure window through the fake services: the
// calculation as the controls show it, the take-over buttons, the group
// and display controls, the graph, the [maxSPL] section and the driver
// window's hand-over.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "analysis/max_spl_window.h"
#include "chart_checks.h"
#include "core/number_text.h"
#include "drivers/driver_window.h"
#include "golden.h"
#include "platform/canvas_dump.h"
#include "platform/ini_file.h"
#include "window_harness.h"

namespace {

using namespace platform;

// The result holds pointers into the canvas's own drawing list, in drawing order. Use them before
// the window draws again.
std::vector<const draw::Polyline*> polylines(const Canvas& canvas) {
    std::vector<const draw::Polyline*> out;
    for (const auto& op : canvas.list().ops)
        if (const auto* p = std::get_if<draw::Polyline>(&op)) out.push_back(p);
    return out;
}

// Compares the whole text of a drawing operation, not a part of it: "50" does not match "50 mm".
bool drew(const Canvas& canvas, const std::string& text) {
    for (const auto& op : canvas.list().ops)
        if (const auto* t = std::get_if<draw::Text>(&op); t && t->text == text) return true;
    return false;
}

// Opens the window in a known state and drives it as a user would. The user... methods act on the
// controls, and the checks then read captions, colours and positions.
class DruckWindow : public wintest::WindowHarness {
public:
    /// The window as the first showing leaves it: started from the current driver.
    TDruck& openFromDriver() {
        // Druck is the window's global pointer. A test that opens the window twice has to clear
        // the application and reset this pointer in between.
        TDruck& w = create(Druck);
        w.show();
        w.userActivate();
        return w;
    }
    /// The window with the design's start values (90 dB, 25,5 cm, 26,0 cm),
    /// which the cases below are written against.
    TDruck& open() {
        TDruck& w = openFromDriver();
        // These texts come after the first showing, because that showing fills the edits from the
        // current driver and would overwrite them. The decimal comma fits the German default.
        w.Edit1->userSetText("90");
        w.Edit4->userSetText("25,5");
        w.EditDia->userSetText("26,0");
        return w;
    }
    /// The user comes back to the window from another one.
    static void reactivate(TDruck& w) {
        // Another window has to become active first, so that activating this one is a real change.
        // On activation it takes up a changed language setting and a changed current driver.
        platform::Form& main = *platform::application().mainForm();
        main.show();
        main.userActivate();
        w.userActivate();
    }
    /// One driver at 1 W and 1 m, free: the plain case of the level.
    static void plainCase(TDruck& w) {
        // Power 1 W, one driver, 1 m and free placement make every term but the sensitivity 0 dB,
        // so Label4 shows Edit1's value. Tests start here when one change is to be seen alone.
        w.Edit5->userSetText("1");
        w.ScrollBar1->userScroll(1);
        w.Button7->userClick();
        w.RadioButton1->userClick();
    }
    std::string dataFile(const char* name) const {
        return (std::filesystem::path(KORVALDE_TEST_DATA) / "analysis" / name).string();
    }
};

TEST_F(DruckWindow, TheDefaultsGiveTheLevelOfTwoDriversOnTheFloorAtTenMetres) {
    TDruck& w = open();
    // 90 + 20 + 3.01 - 20 + 3.01 dB.
    EXPECT_EQ(w.Label4->caption(), "96,0 dB");
    EXPECT_TRUE(w.Label4->visible());
    // 90 dB lies 22 dB under the 112 dB of full efficiency: 10^-2.2 is 0.631 %.
    EXPECT_EQ(w.Label11->caption(), "Wirkungsgrad = 0,631 %");
    EXPECT_EQ(w.Label7->caption(), "Leistung aller 2 Chassis 200 W");
    EXPECT_EQ(w.Label7->hint(), "2x 100W");
    // Scroll position 100 stands for 10 m here: the distance bars count in tenths of a metre.
    EXPECT_EQ(w.Label9->caption(), "10,00 m");
    EXPECT_EQ(w.Label40->caption(), "Re= 6,00 Ohm, Qts(c) = 0,400");
    EXPECT_EQ(w.Gauge->progress(), 96);
    EXPECT_EQ(w.caption(), "maximaler Schalldruck (z.B. Acme W8)");
}

TEST_F(DruckWindow, OneDriverAtOneWattAndOneMetreInBothLanguages) {
    TDruck& w = open();
    plainCase(w);
    EXPECT_EQ(w.Label4->caption(), "90,0 dB");
    EXPECT_EQ(w.Label10->caption(), "Druck 0,6 Pa, Lautheit 32,0 sone");
    // Writing the setting alone changes no caption. The window rewrites its texts, decimal marks
    // included, when it is activated again.
    settings("[Info]\r\nSprache=english\r\n");
    reactivate(w);
    EXPECT_EQ(w.Label4->caption(), "90.0 dB");
    EXPECT_EQ(w.Label10->caption(), "pressure 0.6 Pa, loudness 32.0 sone");
    EXPECT_EQ(w.Label7->caption(), "power of all 1 speakers 1 W");
    EXPECT_EQ(w.Label24->caption(), "number of speakers ");
    EXPECT_EQ(w.Label5->caption(), "number of speakers");
    EXPECT_EQ(w.caption(), "maximum Sonic Pressure Level (e.g. Acme W8)");
}

TEST_F(DruckWindow, ASensitivityOutsideSeventyTo120ComputesNoLevel) {
    TDruck& w = open();
    // One value above the range, one below it, a text that is no number and an empty edit take the
    // same path.
    for (const char* text : {"125", "69", "abc", ""}) {
        w.Edit1->userSetText(text);
        // "?" in the level box, the reason in the bar's place, no stale number.
        EXPECT_TRUE(w.Label4->visible()) << text;
        EXPECT_EQ(w.Label4->caption(), "?") << text;
        EXPECT_EQ(w.Gauge->progress(), 80) << text;   // 75, held at the bar's lowest value
        EXPECT_FALSE(w.Gauge->visible()) << text;
        EXPECT_TRUE(w.LabelReason->visible()) << text;
        EXPECT_EQ(w.LabelReason->caption(), "Keine gültigen Werte: rot markierte Felder prüfen");
        EXPECT_EQ(w.Label10->caption(), "-");
        EXPECT_EQ(w.Label7->caption(), "-");
        EXPECT_EQ(w.Label7->hint(), "-");
        EXPECT_EQ(w.Label11->caption(), "Wirkungsgrad = ? %");
        EXPECT_EQ(w.Label44->caption(), "?");
        EXPECT_EQ(w.Edit1->color(), rgb(255, 0, 0));
    }
    // 115 dB is more than 100 % efficiency and turns the edit yellow, but yellow is a warning and
    // the level is still computed. Red withholds it.
    w.Edit1->userSetText("115");
    EXPECT_EQ(w.Edit1->color(), rgb(255, 255, 0));
    EXPECT_TRUE(w.Label4->visible());
}

TEST_F(DruckWindow, ATinyPowerIsRedAndCountsAsOneWatt) {
    TDruck& w = open();
    plainCase(w);
    w.Edit5->userSetText("0,05");
    EXPECT_EQ(w.Edit5->color(), rgb(255, 0, 0));
    // Were 0.05 W used as it stands, the level would be 13 dB lower, at 77.0 dB.
    EXPECT_EQ(w.Label4->caption(), "90,0 dB");
}

TEST_F(DruckWindow, TheCoilHeatsAndTheEstimateMovesTheTemperatureBar) {
    TDruck& w = open();
    plainCase(w);
    // 270 °C doubles the resistance, so half the power remains: 90 - 3.01 = 86.99 dB, shown as
    // 87,0.
    w.ScrollBarTemp->userScroll(270);
    EXPECT_EQ(w.Label39->caption(), "270 °C");
    EXPECT_EQ(w.Label4->caption(), "87,0 dB");   // half the effective power
    EXPECT_EQ(w.Label40->caption(), "Re steigt von 6,00 auf 12,00 Ohm, Qts von 0,400 auf 0,720");
    w.Edit5->userSetText("100");
    // Ticking the box lets the estimate take over the temperature bar, replacing the 270 set by
    // hand: 100 W in a reflex box give 34 °C. From then on a new box type or power moves the bar
    // at once.
    w.CheckBox2->userClick();
    EXPECT_EQ(w.ScrollBarTemp->position(), 34);
    w.RadioButton15->userClick();
    EXPECT_EQ(w.ScrollBarTemp->position(), 85);
    w.Edit5->userSetText("1000");
    // The estimate for 1000 W in this box lies far higher and is held at 400.
    EXPECT_EQ(w.ScrollBarTemp->position(), 400);
}

TEST_F(DruckWindow, AGroupCountsOnlyWhenTicked) {
    TDruck& w = open();
    plainCase(w);
    w.TabbedNotebook1->userSelectPage(0);
    EXPECT_FALSE(w.Edit2->enabled());
    EXPECT_FALSE(w.Button4->enabled());
    // The group's own efficiency follows its sensitivity even while the group is not ticked; the
    // total level and the total power leave it out.
    w.Edit2->setText("92");
    EXPECT_EQ(w.Label21->caption(), "Wirkungsgrad = 1,00 %");
    EXPECT_EQ(w.Label4->caption(), "90,0 dB");
    w.CheckBox_2->userClick();
    EXPECT_TRUE(w.Edit2->enabled());
    EXPECT_TRUE(w.Button4->enabled());
    // 92 + 20 + 3.01 - 20 + 3.01 = 98.02 dB beside 90 dB.
    EXPECT_EQ(w.Label4->caption(), "98,7 dB");
    // One driver at 1 W plus two at 100 W: the sum counts drivers times watts for each ticked
    // group.
    EXPECT_EQ(w.Label7->caption(), "Leistung aller 3 Chassis 201 W");
    EXPECT_EQ(w.Label7->hint(), "1x 1W + 2x 100 W");
    w.Edit2->userSetText("75");
    EXPECT_EQ(w.Edit2->color(), rgb(255, 255, 0));
    // 75 dB was still yellow and valid. 65 dB is below the range, so the label falls back to its
    // text without a number.
    w.Edit2->userSetText("65");
    EXPECT_EQ(w.Label21->caption(), "Wirkungsgrad in %");
    w.Edit3->setText("65");
    EXPECT_EQ(w.Label29->caption(), "%");
}

TEST_F(DruckWindow, TheSameDistanceButtonCopiesToTheUsedGroupsOnly) {
    TDruck& w = open();
    w.CheckBox_2->userClick();
    w.Button9->userClick();
    // The second button replaces the 100 of the first by 20, a distance of 2 m. It differs from
    // the other groups' 100, so a copy can be told from a start value.
    w.Button11->userClick();
    EXPECT_EQ(w.ScrollBar2->position(), 20);
    w.Button4->userClick();
    EXPECT_EQ(w.ScrollBar5->position(), 20);
    // The third group is not ticked, so it keeps its 100 while the second took over the 20.
    EXPECT_EQ(w.ScrollBar8->position(), 100);
    EXPECT_FALSE(w.Edit3->enabled());
    EXPECT_FALSE(w.ScrollBar8->enabled());
}

TEST_F(DruckWindow, TheDriversTakeOverButtons) {
    // The driver's values are set before the window opens, because the button captions are made
    // from them when it is shown.
    CurrentDriver.RMSpower = 1500;
    CurrentDriver.useXparameter = true;
    CurrentDriver.Xparameter = "Xmax (mm)";
    CurrentDriver.Xvalue = "6,5";
    TDruck& w = open();
    EXPECT_EQ(w.Button6->caption(), "< 1500 W");
    w.Button6->userClick();
    // The power bar ends at 1000, but the edit beside it keeps the full 1500. Whatever reads the
    // power back from the bar would lose the difference.
    EXPECT_EQ(w.scroll->position(), 1000);
    EXPECT_EQ(w.Edit5->text(), "1500");
    EXPECT_EQ(w.ButtonXmax->caption(), "< Xmax=6,5mm");
    EXPECT_TRUE(w.ButtonXmax->enabled());
    w.ButtonXmax->userClick();
    EXPECT_EQ(w.EditXmax->text(), "6,5");
    EXPECT_EQ(w.Button3->caption(), "< 16,5 cm");
    w.Button3->userClick();
    EXPECT_EQ(w.Edit4->text(), "16,5");
    EXPECT_EQ(w.Buttondia->caption(), "< d=16,5 cm");
    // fs 30 Hz, Vas 50 l, Qes 0.45: 112 + 10 log10(pi² 27000 0.05 / (0.45 x 10088402)).
    EXPECT_EQ(w.Button10->caption(), "< 86,7 dB");
    w.Button10->userClick();
    EXPECT_EQ(w.Edit1->text(), "86,7");
    // The rated level is the sensitivity plus the power term: 86.7 + 10 log10(1500) = 86.7 + 31.8
    // dB.
    EXPECT_EQ(w.ButtonPmax->caption(), "< 118,4 dB @ 1500 W");

    CurrentDriver.useXparameter = false;
    // A resonance of 9 Hz leaves no valid sensitivity, and the rated level built on it goes to "?"
    // as well.
    CurrentDriver.fs = 9;
    reactivate(w);
    EXPECT_EQ(w.ButtonXmax->caption(), "< Xmax");
    EXPECT_FALSE(w.ButtonXmax->enabled());
    EXPECT_EQ(w.Button10->caption(), "< ? dB");
    EXPECT_EQ(w.ButtonPmax->caption(), "< ? dB @ 1500 W");
    w.Edit1->userSetText("95");
    // Without a computed value the button has nothing to hand over and leaves the typed text
    // alone.
    w.Button10->userClick();
    EXPECT_EQ(w.Edit1->text(), "95");
}

TEST_F(DruckWindow, ADriverWithoutPowerHasNoRatedLevel) {
    // The logarithm of 0 W has no finite value, so the caption shows "?" instead of a level.
    CurrentDriver.RMSpower = 0;
    TDruck& w = open();
    // Solving for Xmax turns the level edit into an input. With the level as the solved quantity
    // the page would overwrite the 100 typed below.
    w.RadioXmax->userClick();
    EXPECT_EQ(w.ButtonPmax->caption(), "< ? dB @ 0 W");
    EXPECT_FALSE(w.ButtonPmax->enabled());
    w.EditPmax->userSetText("100");
    // click() is used in place of userClick() on this disabled button, to show that its handler
    // also leaves the text unchanged.
    w.ButtonPmax->click();
    EXPECT_EQ(w.EditPmax->text(), "100");
    CurrentDriver.RMSpower = 100;
    reactivate(w);
    EXPECT_TRUE(w.ButtonPmax->enabled());
    w.ButtonPmax->userClick();
    // 86.7 dB + 10 log10(100) = 106.7 dB.
    EXPECT_EQ(w.EditPmax->text(), "106,7");
}

TEST_F(DruckWindow, TheExcursionPageSolvesTheSelectedQuantity) {
    TDruck& w = open();
    // rms levels: a closed box 105,0 dB, a reflex box 6 dB more.
    EXPECT_EQ(w.EditPmax->text(), "111,0");
    // The volume is area times excursion: 531 cm² x 0.5 cm = 265.5 cm³.
    EXPECT_EQ(w.Label41->caption(), "Sd = 531 cm², Vd = 265,5 cm³ ");
    // The box switches between closed and reflex, which is worth 20 log10(2) = 6.0 dB at the same
    // excursion. The second click below restores the reflex box.
    w.CheckTyp->userClick();
    EXPECT_EQ(w.EditPmax->text(), "105,0");
    w.CheckTyp->userClick();
    w.RadioXmax->userClick();
    // The selected quantity is the result, so its edit is locked and the former result becomes an
    // input.
    EXPECT_FALSE(w.EditXmax->enabled());
    EXPECT_TRUE(w.EditPmax->enabled());
    w.EditPmax->userSetText("125");
    EXPECT_EQ(w.EditXmax->text(), "25,1");
    w.EditXmax->userSetText("3");   // the selected quantity's edit starts nothing
    EXPECT_EQ(w.EditXmax->text(), "3");
    w.EditDia->userSetText("1,9");
    EXPECT_EQ(w.EditXmax->text(), "?");
    // 530.93 cm² x 2.513 cm = 1334.2 cm³, the values from the 125 dB solution.
    EXPECT_EQ(w.Label41->caption(), "Sd = 531 cm², Vd = 1334,2 cm³ ");
    w.ScrollBarLS->userScroll(2);
    EXPECT_EQ(w.Label42->caption(), "Anzahl Lautsprecher : 2");
}

TEST_F(DruckWindow, TheAirAbsorptionPage) {
    TDruck& w = open();
    EXPECT_EQ(w.Label55->caption(), "Dämpfung Sinuston: 2,10 dB");
    EXPECT_EQ(w.Label56->caption(), "Dämpfung Terzrauschen nach Crocker: 2,11 dB");
    // 20 m are 65.6 ft, shown as whole feet; 20 °C are 293 K and 68 °F.
    EXPECT_EQ(w.Label51->caption(), "m (= 66 ft)");
    EXPECT_EQ(w.Label52->caption(), "20 °C (= 293 K = 68 °F)");
    // Each pair breaks one limit: frequency too low, frequency too high, distance too short. The
    // first pair names its type so that the braces after it can be read as the same type.
    for (const std::pair<const char*, const char*>& bad : {std::pair{"9", "20"}, {"30001", "20"}, {"8000", "0,5"}}) {
        w.Edit6->userSetText(bad.first);
        w.Edit7->userSetText(bad.second);
        EXPECT_EQ(w.Label51->caption(), "m");
        EXPECT_EQ(w.Label55->caption(), "?");
        EXPECT_EQ(w.Label56->caption(), "?");
    }
    // Far beyond the noise formula's range: the tone value stays, the noise value is "?".
    w.Edit6->userSetText("30000");
    // Both entries are still accepted, but together they give more than the roughly 819 dB up to
    // which the noise value exists.
    w.Edit7->userSetText("2000");
    EXPECT_NE(w.Label55->caption(), "?");
    EXPECT_EQ(w.Label56->caption(), "?");
}

TEST_F(DruckWindow, TheBandGraphSpansSixtyDecibelsAboveTheLevel) {
    TDruck& w = open();
    plainCase(w);
    w.RadioButton_graph->userClick();
    EXPECT_FALSE(w.Gauge->visible());
    // The dump puts each drawn text in quotes, so searching with the quotes finds whole labels and
    // not parts of longer ones.
    const std::string dump = dumpCanvas(w.canvas());
    // 90 dB: the scale runs from 60 to 120 dB, labelled every 5 dB.
    EXPECT_NE(dump.find("\"120\""), std::string::npos);
    EXPECT_NE(dump.find("\"60\""), std::string::npos);
    EXPECT_EQ(dump.find("\" 55\""), std::string::npos);
    EXPECT_NE(dump.find("\"dB/phon\""), std::string::npos);
    EXPECT_NE(dump.find("\"12k\""), std::string::npos);
    // The 20 Hz band below the bottom is drawn on it; the weighted graph says its unit.
    const int yb = w.clientHeight() - 25;
    // At 70 dB the scale runs from 40 to 100 dB, while the A-weighted 20 Hz band is at 19.5 dB.
    w.Edit1->userSetText("70");
    w.RadioButtondBA->userClick();
    // The stored curve keeps the true value. The limit at the bottom line applies to the drawn
    // points, checked next.
    EXPECT_NEAR(w.BandCurve[1], 70 - 50.5, 1e-9);
    const auto curve = polylines(w.canvas());
    // The curve is the one polyline in this graph, so the count also tells whether a curve was
    // drawn at all.
    ASSERT_EQ(curve.size(), 1u);
    EXPECT_EQ(curve[0]->points.front().y, yb);
    EXPECT_TRUE(drew(w.canvas(), "dB(A)"));
    EXPECT_FALSE(drew(w.canvas(), "dB/phon"));
    // An invalid sensitivity leaves no curve of the last valid one, only the reason.
    w.Edit1->userSetText("abc");
    EXPECT_TRUE(polylines(w.canvas()).empty());
    EXPECT_TRUE(drew(w.canvas(), "Keine gültigen Werte: rot markierte Felder prüfen"));
}

TEST_F(DruckWindow, EveryGraphIsReadableInBothLanguagesAndSizes) {
    for (const char* language : {"deutsch", "english"}) {
        settings(std::string("[Info]\r\nSprache=") + language + "\r\n");
        TDruck& w = open();
        // The radio buttons belong to the window opened in this round, so the list has to be built
        // inside the language loop.
        for (RadioButton* mode : {w.RadioButton_graph, w.RadioButtondBA, w.RadioButtonCCIR, w.RadioButton_Xmax}) {
            for (int height : {660, 480}) {
                w.setClientSize(1180, height);
                mode->userClick();
                // The explicit repaint makes the drawing list belong to the size and mode just
                // set.
                w.repaint();
                SCOPED_TRACE(std::string(language) + " " + mode->name() + " " + std::to_string(height));
                EXPECT_TRUE(chartcheck::readable(w.canvas()));
                // Level labels never touch each other: at least a line apart.
                std::vector<int> ys;
                // Picks the level labels out of all drawn texts: near the left edge, not on the
                // row of frequency labels 20 above the bottom, and made of digits or a minus sign
                // alone. Unit texts such as "dB(A)" drop out through the last condition.
                for (const auto& op : w.canvas().list().ops)
                    if (const auto* t = std::get_if<draw::Text>(&op);
                        t && t->at.x < 60 && t->at.y != w.clientHeight() - 20 &&
                        t->text.find_first_not_of("-0123456789") == std::string::npos)
                        ys.push_back(t->at.y);
                // The drawing order of the labels is not assumed. Once sorted, checking each label
                // against the one before it covers them all.
                std::sort(ys.begin(), ys.end());
                for (std::size_t k = 1; k < ys.size(); ++k) EXPECT_GE(ys[k] - ys[k - 1], w.canvas().textHeight("0"));
            }
        }
        // The language is set up afresh for a new window, so the old one is destroyed and its
        // global pointer cleared. Without the reset the pointer would still refer to the destroyed
        // window.
        platform::application().clear();
        Druck = nullptr;
    }
}

TEST_F(DruckWindow, TheExcursionGraphScalesToTheCurveAndTheDriversXmax) {
    // An 8-inch driver: 6,5 mm Xmax; the curve of 30 Hz about as large.
    CurrentDriver.dia = 17;
    CurrentDriver.useXparameter = True32;
    CurrentDriver.Xparameter = "Xmax (mm)";
    CurrentDriver.Xvalue = "6,5";
    // open() would replace the diameter by 25,5 cm, so the window is taken as the driver leaves
    // it.
    TDruck& w = openFromDriver();
    w.RadioButton_Xmax->userClick();
    // The flag is a floating-point number in which 1.0 means that the curve holds values. Without
    // it the peak below would mean nothing, hence the ASSERT.
    ASSERT_EQ(w.ExcursionCurveValid, 1.0);
    double peak = 0;
    // The curve is indexed by the frequency in Hz itself, one entry per hertz; the graph's part
    // runs from 30 to 400.
    for (int f = 30; f <= 400; ++f) peak = std::max(peak, w.ExcursionCurve[std::size_t(f)]);
    // The expected top is computed from the same curve and Xmax as on screen, so the test checks
    // the window's use of the function and not its numbers.
    const int top = maxspl::excursionGraphTop(peak, 6.5);
    EXPECT_LT(top, 50);
    EXPECT_TRUE(drew(w.canvas(), std::to_string(top)));
    EXPECT_TRUE(drew(w.canvas(), "Xmax 6,5 mm"));
    bool dashed = false;
    for (const auto& op : w.canvas().list().ops)
        if (const auto* l = std::get_if<draw::Line>(&op)) dashed = dashed || l->pen.style == PenStyle::Dash;
    // Looks at straight lines alone; the curve is a polyline and cannot satisfy this check.
    EXPECT_TRUE(dashed) << "Xmax drawn dashed";
}

TEST_F(DruckWindow, TheExcursionGraphDrawsTheCurveOnlyWhenThereIsOne) {
    TDruck& w = open();
    w.RadioButton_Xmax->userClick();
    EXPECT_EQ(w.ExcursionCurveValid, 1.0);
    // The grid is drawn with single lines, so exactly one polyline means exactly one curve.
    EXPECT_EQ(polylines(w.canvas()).size(), 1u);
    EXPECT_TRUE(drew(w.canvas(), "Xmax (mm)"));
    EXPECT_FALSE(drew(w.canvas(), "Keine gültigen Werte: rot markierte Felder prüfen"));
    // 25.5 cm give 510.7 cm² for each driver, and the two drivers of the start values give 1021
    // cm². Doubling the rounded 511 would give 1022.
    EXPECT_EQ(w.Label44->caption(), "Sd= 511 cm², A= 1021 cm²");
    // 2 cm is itself still red, so the diameter counts as invalid and takes the curve, the area
    // and the scale with it.
    w.Edit4->userSetText("2");
    EXPECT_EQ(w.Label44->caption(), "?");
    EXPECT_EQ(w.Edit4->color(), rgb(255, 0, 0));
    EXPECT_TRUE(polylines(w.canvas()).empty());
    EXPECT_TRUE(drew(w.canvas(), "50")) << "without a curve the full 0 .. 50 mm";
    EXPECT_TRUE(drew(w.canvas(), "Keine gültigen Werte: rot markierte Felder prüfen")) << "the empty grid says why";
}

TEST_F(DruckWindow, TheBarCarriesTicksAndLabelsAtBothEndsAndTheEscapeButtonIsHidden) {
    TDruck& w = open();
    w.repaint();
    EXPECT_TRUE(w.LabelBarLow->visible());
    EXPECT_EQ(w.LabelBarLow->caption(), "80dB");
    EXPECT_EQ(w.LabelBarHigh->caption(), "170dB");
    int ticks = 0;
    // A tick is recognised as a line that starts at the bar's lower edge.
    for (const auto& op : w.canvas().list().ops)
        if (const auto* l = std::get_if<draw::Line>(&op); l && l->from.y == w.Gauge->bounds().bottom) ++ticks;
    // One tick every 10 dB from 80 to 170, both ends included.
    EXPECT_EQ(ticks, 10);
    EXPECT_FALSE(w.Button1->visible());
    // Hidden, but still the form's cancel button, which is the role that ties it to the Escape
    // key.
    EXPECT_TRUE(w.Button1->isCancel());
}

TEST_F(DruckWindow, TheFirstShowingStartsFromTheCurrentDriver) {
    // Acme W8: 86,7 dB from its parameters, 100 W, 16,5 cm.
    TDruck& w = openFromDriver();
    EXPECT_EQ(w.Edit1->text(), "86,7");
    EXPECT_EQ(w.Edit5->text(), "100");
    EXPECT_EQ(w.Edit4->text(), "16,5");
    EXPECT_EQ(w.EditDia->text(), "16,5");
    EXPECT_EQ(w.EditXmax->text(), "5,0") << "the design's 5.0 in the window's decimal mark";
    // 16.5 cm give 213.8 cm², and two drivers 427.6 cm²; both are rounded separately.
    EXPECT_EQ(w.Label44->caption(), "Sd= 214 cm², A= 428 cm²");
    // Shown again, the window keeps what the user typed.
    w.Edit1->userSetText("95");
    // Taking over the driver belongs to the first showing. Repeating it on each showing would
    // discard the 95 typed here.
    w.hide();
    w.show();
    EXPECT_EQ(w.Edit1->text(), "95");
}

TEST_F(DruckWindow, TheEnglishWindowStartsWithPoints) {
    // The language has to be set before the window is created and shown, because the start texts
    // are converted to its decimal mark then.
    settings("[Info]\r\nSprache=english\r\n");
    CurrentDriver.dia = 0;   // no diameter to take over: the design's texts stay
    TDruck& w = openFromDriver();
    EXPECT_EQ(w.Edit4->text(), "25.5");
    EXPECT_EQ(w.EditXmax->text(), "5.0");
    EXPECT_EQ(w.EditDia->text(), "26.0");
    // The sensitivity does not depend on the diameter, so it is still taken from the driver.
    EXPECT_EQ(w.Edit1->text(), "86.7");
}

TEST_F(DruckWindow, EveryEditIsMarkedAndNoResultIsInfiniteOrStale) {
    TDruck& w = open();
    // 1e307 still fits into a double, but squaring it or multiplying it by more than about 18
    // overflows to infinity. It therefore gets past the number parsing and tests the range checks
    // behind it.
    const std::string huge = "1" + std::string(307, '0');   // 308 digits
    const struct {
        Edit* edit;
        const char* text;
        bool levelShown;
    } cases[] = {
        // A power that is no number counts as 1 W, as the design has it.
        {w.Edit1, huge.c_str(), false}, {w.Edit5, huge.c_str(), false}, {w.Edit5, "1e40", true},
        // Groups 2 and 3 are used below: their invalid sensitivity leaves the total unknown.
        {w.Edit4, huge.c_str(), true},  {w.Edit2, huge.c_str(), false}, {w.Edit3, huge.c_str(), false},
        {w.EditXmax, huge.c_str(), true}, {w.EditDia, huge.c_str(), true}, {w.Editfgu, huge.c_str(), true},
        {w.Edit6, huge.c_str(), true},  {w.Edit7, huge.c_str(), true},
    };
    // Both groups must be ticked before the loop, since the sensitivity of an unticked group has
    // no influence on the total.
    w.CheckBox_2->userClick();
    w.CheckBox1->userClick();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit->name() + " " + std::string(c.text).substr(0, 6));
        // The old text is put back at the end of each round, so each case starts from valid inputs
        // and fails or passes on its own.
        const std::string before = c.edit->text();
        c.edit->userSetText(c.text);
        // The three inputs of the excursion page are left out of the colour check; the checks on
        // the level and on infinite texts cover them too.
        if (c.edit != w.EditXmax && c.edit != w.EditDia && c.edit != w.Editfgu) {
            EXPECT_EQ(c.edit->color(), rgb(255, 0, 0));
        }
        EXPECT_EQ(w.Label4->caption() != "?", c.levelShown);
        // Walks over every control of the window, not just the results near the changed edit,
        // because one input feeds several labels. An edit adds its text to its caption.
        for (const auto& control : w.controls()) {
            std::string text = control->caption();
            if (const auto* e = dynamic_cast<const Edit*>(control.get())) text += " " + e->text();
            EXPECT_TRUE(chartcheck::showsNoInfinity(text)) << text;
        }
        c.edit->userSetText(before);
    }
    // A power that is no number is marked also while the sensitivity leaves no level.
    w.Edit1->userSetText("");
    // The colour of the power edit must not depend on the level calculation, which ends early
    // without a sensitivity.
    w.Edit5->userSetText("abc");
    EXPECT_EQ(w.Edit5->color(), rgb(255, 0, 0));
}

TEST_F(DruckWindow, TheHandlersTheDesignNamesRunTheirGroupsWork) {
    TDruck& w = open();
    // The handlers are called directly with the control as sender, as the design's event links do,
    // without a simulated click.
    w.Button9Click(*w.Button9);
    EXPECT_EQ(w.ScrollBar2->position(), 100);
    w.Edit1->setText("100");
    w.Edit1Change(*w.Edit1);
    // 100 + 20 + 3.01 - 20 + 3.01 = 106.02 dB, with the start values for power, count, distance
    // and placement.
    EXPECT_EQ(w.Label4->caption(), "106,0 dB");
    w.RadioXmax->setChecked(true);
    w.RadioXmaxClick(*w.RadioXmax);
    EXPECT_FALSE(w.EditXmax->enabled());
    w.Edit6->setText("9");
    w.Edit6Change(*w.Edit6);
    EXPECT_EQ(w.Label55->caption(), "?");
}

// ---- [maxSPL] -------------------------------------------------------------------------------

class DruckFiles : public DruckWindow {
public:
    void save(TDruck& w, const std::string& name) {
        // The name has to be queued before the click, because the file dialog opens inside the
        // click and takes its answer from the queue.
        services_.queueFile(name);
        w.SpeedButton5->userClick();
    }
    void load(TDruck& w, const std::string& name) {
        services_.queueFile(name);
        w.SpeedButton6->userClick();
    }
    /// The file with its save date made constant.
    std::string dated(const std::string& file) {
        // The save date changes from day to day and would break the comparison with the stored
        // text; the key itself stays and is still compared.
        return std::regex_replace(testfiles::readAll(file), std::regex("savedate=[0-9.]+"), "savedate=DATE");
    }
};

TEST_F(DruckFiles, TheSectionOfANewFileHoldsEveryKeyInOrder) {
    TDruck& w = open();
    w.RadioButtonCCIR->userClick();
    // The name is given without an extension, and the window adds .kvlcfg, as the next line
    // expects.
    save(w, path("spl"));
    const std::string written = dated(path("spl.kvlcfg"));
    EXPECT_TRUE(testfiles::sameAsGoldenText(written, dataFile("maxspl_config.kvlcfg")));
    EXPECT_TRUE(messages().empty());
}

TEST_F(DruckFiles, SavingKeepsOtherSectionsAndAsksBeforeReplacing) {
    // The file exists but has no [maxSPL] section, so the first save adds one without a question.
    // The single message expected further down proves this.
    testfiles::writeAll(path("both.kvlcfg"), "[quad]\r\nkey=1\r\nbreite=30\r\n");
    TDruck& w = open();
    save(w, path("both.kvlcfg"));
    w.Edit1->userSetText("99");
    // The answer is queued before the save that asks. After No the file must still hold 90, not
    // the 99 now in the window.
    services_.queueAnswer(MsgResult::No);
    save(w, path("both.kvlcfg"));
    EXPECT_EQ(messages(), std::vector<std::string>{"vorhandene Daten in Datei " + path("both.kvlcfg") + " ersetzen?"});
    EXPECT_EQ(IniFile(path("both.kvlcfg")).readString("maxSPL", "SPL1", ""), "90");
    services_.queueAnswer(MsgResult::Yes);
    save(w, path("both.kvlcfg"));
    const IniFile ini(path("both.kvlcfg"));
    EXPECT_EQ(ini.readString("maxSPL", "SPL1", ""), "99");
    // Replacing the section rewrites the file, and the entries of the other module must survive
    // it.
    EXPECT_EQ(ini.readString("quad", "breite", ""), "30");
    save(w, path("bad?name"));
    EXPECT_EQ(messages().back(), "Kein korrekter Dateiname, Datei nicht gespeichert");
}

TEST_F(DruckFiles, LoadingSetsEachControlThroughItsHandler) {
    testfiles::writeAll(path("in.kvlcfg"),
                        "[maxSPL]\r\nkey=1\r\nSPL1=92\r\ndia=30\r\nWatt1=40\r\nWatts1=-1\r\nnrLS1=1\r\nmeter1=10\r\n"
                        "temp=300\r\nesttemp=1\r\nposition1=1\r\nboxtyp=3\r\ndraw=2\r\nXmaxtyp=0\r\nXmaxnrLS=2\r\n"
                        "XmaxSPL=111\r\nXmaxmm=4\r\nXmaxdia=99\r\nXmaxfgu=40\r\nXmaxcalc=3\r\nuseLS2=1\r\nSPL2=88\r\n"
                        "Watt2=10\r\nnrLS2=4\r\nmeter2=20\r\nposition2=9\r\nuseLS3=0\r\nposition3=4\r\n");
    TDruck& w = open();
    // A power different from the file's, so that the 40 seen below can only come from loading.
    w.Edit5->userSetText("7");
    load(w, path("in.kvlcfg"));
    EXPECT_EQ(w.Edit1->text(), "92");
    EXPECT_EQ(w.scroll->position(), 40);
    EXPECT_EQ(w.Edit5->text(), "40");   // the power bar writes it; Watts1 -1 keeps it
    EXPECT_TRUE(w.CheckBox2->checked());
    // esttemp=1 outranks the stored temperature: 20 + 24 x (40 / 100)² = 23.84, rounded to 24.
    EXPECT_EQ(w.ScrollBarTemp->position(), 24);   // estimated for 40 W in a closed box, not 300
    EXPECT_TRUE(w.RadioButton1->checked());
    EXPECT_TRUE(w.RadioButton13->checked());
    EXPECT_TRUE(w.RadioButton_graph->checked());
    EXPECT_FALSE(w.Gauge->visible());
    EXPECT_TRUE(w.RadioD->checked());
    // Xmaxcalc=3 selects the diameter as the solved quantity. Its edit is locked and holds a
    // result, so the file's 99 does not stay.
    EXPECT_FALSE(w.EditDia->enabled());
    EXPECT_EQ(w.EditPmax->text(), "111");
    EXPECT_EQ(w.Editfgu->text(), "40");
    EXPECT_NE(w.EditDia->text(), "99");   // computed, not loaded
    EXPECT_TRUE(w.CheckBox_2->checked());
    EXPECT_TRUE(w.Edit2->enabled());
    EXPECT_EQ(w.ScrollBar4->position(), 4);
    EXPECT_TRUE(w.RadioButton5->checked());   // 9 counts as the floor
    EXPECT_TRUE(w.RadioButton11->checked());
    // 1 x 40 W + 4 x 10 W = 80 W from five drivers; the third group is switched off in the file.
    EXPECT_EQ(w.Label7->caption(), "Leistung aller 5 Chassis 80 W");

    testfiles::writeAll(path("none.kvlcfg"), "[maxSPL]\r\nkey=1\r\nXmaxcalc=9\r\nXmaxSPL=1\r\nXmaxmm=2\r\n"
                                             "Xmaxdia=3\r\nXmaxfgu=4\r\ndraw=1\r\nSPL1=90\r\n");
    load(w, path("none.kvlcfg"));
    // A selection outside the known range leaves all four buttons unchecked. Nothing is solved
    // then, so each value from the file stays in its edit, the diameter included.
    for (RadioButton* r : {w.RadioPmax, w.RadioXmax, w.RadioD, w.Radiofgu}) EXPECT_FALSE(r->checked());
    EXPECT_EQ(w.EditDia->text(), "3");
    EXPECT_TRUE(w.Gauge->visible());
}

TEST_F(DruckFiles, ARoundTripKeepsTheInputsAndCcirComesBackAsTheBar) {
    TDruck& w = open();
    w.Edit1->userSetText("101,5");
    w.ScrollBar2->userScroll(35);
    w.RadioButton3->userClick();
    w.CheckBox1->userClick();
    w.RadioButton11->userClick();
    w.RadioButtonCCIR->userClick();
    save(w, path("trip"));
    // The level is noted before the inputs change. Comparing it after loading covers the inputs
    // that have no check of their own.
    const std::string level = w.Label4->caption();

    // Moves the inputs away from the saved state; without this a load that did nothing would pass.
    // The second click on CheckBox1 takes the third group out again.
    w.Edit1->userSetText("90");
    w.ScrollBar2->userScroll(100);
    w.RadioButton1->userClick();
    w.CheckBox1->userClick();
    load(w, path("trip.kvlcfg"));
    EXPECT_EQ(w.Edit1->text(), "101,5");
    EXPECT_EQ(w.ScrollBar2->position(), 35);
    EXPECT_TRUE(w.RadioButton3->checked());
    EXPECT_TRUE(w.CheckBox1->checked());
    EXPECT_TRUE(w.RadioButton11->checked());
    EXPECT_TRUE(w.RadioButton_bar->checked());
    EXPECT_EQ(w.Label4->caption(), level);
}

TEST_F(DruckFiles, AFileWithoutTheSectionChangesNothing) {
    testfiles::writeAll(path("other.kvlcfg"), "[quad]\r\nkey=1\r\n");
    TDruck& w = open();
    load(w, path("other.kvlcfg"));
    // Comparing the whole list also shows that no second message appeared.
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Daten für dieses Modul gefunden"});
    EXPECT_EQ(w.Edit1->text(), "90");
}

TEST_F(DruckFiles, AnIncompleteFileKeepsWhatItHoldsAndSaysWhatStayed) {
    TDruck& w = open();
    save(w, path("full"));
    // The cut files are made from a real save, so they follow the order in which the keys are
    // written.
    const std::string full = testfiles::readAll(path("full.kvlcfg"));
    const struct {
        const char* what;
        std::string text;
        const char* firstMissing;
    } cases[] = {
        {"only the key", "[maxSPL]\r\nkey=1\r\n", "SPL1"},
        {"cut in half", full.substr(0, full.find("Xmaxtyp")), "Xmaxtyp"},
        {"cut inside a key", full.substr(0, full.find("XmaxSPL") + 4), "Xmaxmm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A value other than the saved 90, so that a sensitivity read from an incomplete file can
        // be seen in the edit.
        w.Edit1->userSetText("95");
        testfiles::writeAll(path("cut.kvlcfg"), c.text);
        load(w, path("cut.kvlcfg"));
        // Each round expects exactly one message, which holds because fetching the messages also
        // empties the list.
        const std::vector<std::string> said = messages();
        ASSERT_EQ(said.size(), 1u);
        // rfind with start position 0 can match at the beginning alone, so this tests how the
        // message starts. The ASSERT above guards the access to said[0].
        EXPECT_EQ(said[0].rfind("Die Datei ist unvollständig: ", 0), 0u) << said[0];
        EXPECT_NE(said[0].find(c.firstMissing), std::string::npos) << said[0];
        EXPECT_EQ(said[0].find("Watts1"), std::string::npos) << "a file may lack Watts1";
    }
    // The half file's sensitivity was read; a whole file says nothing.
    EXPECT_EQ(w.Edit1->text(), "90");
    load(w, path("full.kvlcfg"));
    EXPECT_TRUE(messages().empty());
}

// ---- the driver window's hand-over ------------------------------------------------------------

TEST_F(DruckWindow, AcceptingADriverWritesItsSensitivityIntoEdit1) {
    // The window has to be open before the driver is accepted, because the hand-over writes into
    // its edit.
    TDruck& w = open();
    TChassisform& driver = create(Chassisform);
    driver.show();
    driver.Button1->userClick();
    const double pi = 3.14159265358979323846;
    // Read after the click, so that the expected value uses the driver as it was accepted.
    const TDriverParams& d = CurrentDriver;
    // The factor 0.001 turns Vas from litres into cubic metres.
    const double spl = 112 + 10 * std::log10(pi * pi * d.fs * d.fs * d.fs * d.Vas * 0.001 / (d.Qes * 10088402));
    // Rounded to one decimal and given the window's decimal mark, the number can be compared as
    // text with what the edit shows.
    EXPECT_EQ(w.Edit1->text(), LocalizeDecimalMark(formatFixed(spl, 1), 0));
    EXPECT_EQ(w.Label4->caption().empty(), false);
}

}  // namespace
