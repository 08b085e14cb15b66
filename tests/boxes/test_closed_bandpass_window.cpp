// The closed band-pass window through the fake services: the worked design
// and its push-pull twin, invalid inputs, tunnels, the loss factor and the
// Qt range, the settings section on activation and closing, the chart and
// its readout, the hand-overs to the port tool and the volume-correction
// window, the export, printing, help, the driver link and the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "bandpass_window_fixture.h"
#include "core/arithmetic.h"
#include "core/config_file.h"
#include "core/number_text.h"
#include "platform/ini_file.h"

namespace {

using namespace platform;
using boxtest::BandpassWindowTest;
using boxtest::drawnTexts;

// Counts whole texts, not parts of texts: "0dB" does not match "max 3.1dB @ 60Hz". The count shows
// whether the chart was drawn not at all, once or twice.
int countTexts(const Canvas& canvas, const std::string& text) {
    const auto texts = drawnTexts(canvas);
    return int(std::count(texts.begin(), texts.end(), text));
}

// For texts whose end depends on the computed curve, such as the marker of the maximum.
bool anyTextStartsWith(const Canvas& canvas, const std::string& part) {
    const auto texts = drawnTexts(canvas);
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.starts_with(part); });
}

// Adds nothing to the fixture; it gives the tests of this window their suite name.
class BandpassWindow : public BandpassWindowTest {};

TEST_F(BandpassWindow, TheWorkedDesignFillsTheChambersAndTheCaptions) {
    Tbandkiste& w = open();
    EXPECT_EQ(w.caption(), "Acme W10 im geschlossenem Bandpassgehäuse");
    EXPECT_EQ(w.Edit4->text(), "10,9");
    EXPECT_EQ(w.Edit5->text(), "19,0");
    EXPECT_EQ(w.Edit6->text(), "23,0");
    // The mid frequency is Qt fs / Qts = 75 Hz, and the cut-offs follow from it with the factors
    // of this S and Qt: 47.25 / 75 = 0.63 and 118.5 / 75 = 1.58.
    EXPECT_NEAR(w.Design.MidFrequency, 75, 1e-9);
    EXPECT_NEAR(w.Design.LowerCutoff, 47.25, 1e-9);
    EXPECT_NEAR(w.Design.UpperCutoff, 118.5, 1e-9);
    EXPECT_EQ(w.Label15->caption(), "Mittelfrequenz fm = 75,0 Hz");
    EXPECT_EQ(w.Label11->caption(), "Tuning-Frequenz ftune = 75,0 Hz");
    EXPECT_EQ(w.Label5->caption(), "untere Grenzfrequenz fgunten = 47 Hz");
    EXPECT_EQ(w.Label13->caption(), "Wirkungsgrad = 2,7 dB");
    EXPECT_EQ(w.well->caption(), "Welligkeit = 0,35dB");
    EXPECT_EQ(w.Label1->caption(), "Kurvenform / S = 0,6");
    EXPECT_EQ(w.Label2->caption(), "Gesamtgüte / Qt = 1,00");
    EXPECT_EQ(w.Label21->caption(), "Anzahl Lautsprecher: 1");
    // The port check works on the rounded edit values.
    EXPECT_EQ(w.Design.SealedVolume, 19.0);
    EXPECT_EQ(w.Label17->caption(), "Qtc = 1,00");
    // The expected tuning is built from the shown length 10.9 and volume 23.0, not from the
    // design's own numbers, so it may lie slightly beside the 75 Hz of the design.
    const double ft = PortTuningFrequency(10, 1, 10.9, 23.0, 0.732);
    EXPECT_NEAR(w.Design.PortTuning, ft, 1e-9);
    EXPECT_EQ(w.Label18->caption(), "ftune = " + PointToComma(formatFixed(ft, 1)) + " Hz");
    // Auto Ql from Vr = 23 l: Round(sqrt(3000 / 23) + 1) = 12.
    EXPECT_EQ(w.ScrollBar3->position(), 12);
    EXPECT_EQ(w.Label16->caption(), "Verlustfaktor Ql = 12");
    // A plain window colour means that the entry was accepted without a remark; doubtful entries
    // turn yellow and refused ones red, as the test of the tube diameter shows.
    for (Edit* e : {w.Edit1, w.Edit4, w.Edit5, w.Edit6}) EXPECT_EQ(e->color(), colors::Window) << e->name();

    // English: the captions on the next paint, the edits with the next design.
    english();
    EXPECT_EQ(w.Label5->caption(), "lower frequency fgl = 47 Hz");
    EXPECT_EQ(w.GroupBox1->caption(), "calculation");
    EXPECT_EQ(w.SpeedButton8->hint(), "advanced tube calculation");
    // The same diameter is entered again, now with a point. This starts a new design, which writes
    // the three result edits in the English form.
    w.Edit1->userSetText("10.0");
    EXPECT_EQ(w.Edit4->text(), "10.9");
    EXPECT_EQ(w.Edit5->text(), "19.0");
    EXPECT_EQ(w.Edit6->text(), "23.0");
    EXPECT_EQ(w.Label16->caption(), "loss factor quality Ql = 12");
    // The window caption is the last to change language: it is built anew when the window is
    // activated.
    reactivate();
    EXPECT_EQ(w.caption(), "Acme W10 in sealed band pass subwoofer");
}

TEST_F(BandpassWindow, PushPullHalvesTheChambersAndCostsThreeDecibels) {
    Tbandkiste& w = open();
    const double splAlone = w.Design.BandpassSpl;
    w.CheckBox1->userClick();
    EXPECT_EQ(w.Edit6->text(), "11,5");   // 11.52 l
    EXPECT_EQ(w.Edit5->text(), "9,5");    // 9.52 l
    // The 2,7 dB of the single driver less 3 dB.
    EXPECT_EQ(w.Label13->caption(), "Wirkungsgrad = -0,3 dB");
    EXPECT_NEAR(w.Design.BandpassSpl, splAlone - 3, 1e-9);
    EXPECT_EQ(w.Label21->caption(), "Anzahl Lautsprecherpaare; 1");
    EXPECT_TRUE(w.Image2->visible());
    EXPECT_FALSE(w.Image1->visible());
    // The caption names push-pull only after the next activation; the click alone does not need to
    // change it.
    reactivate();
    EXPECT_EQ(w.caption(), "Acme W10 im geschlossenem Bandpassgehäuse mit Push-Pull");

    w.ScrollBar5->userScroll(2);   // two pairs: the chambers of one driver alone
    // Two pairs need twice 11.52 litres, which is 23.04 and shows as 23,0.
    EXPECT_EQ(w.Edit6->text(), "23,0");
    EXPECT_EQ(w.Label21->caption(), "Anzahl Lautsprecherpaare; 2");
    w.CheckBox1->userClick();
    // The two drivers stay when push-pull goes, and each now needs twice the volume: 2 * 23.04 =
    // 46.08 litres, shown as 46,1.
    EXPECT_EQ(w.Edit6->text(), "46,1");
    EXPECT_TRUE(w.Image1->visible());
    EXPECT_FALSE(w.Image2->visible());
}

TEST_F(BandpassWindow, AnInvalidTubeOrAQtBelowQtsEmptiesTheChambers) {
    Tbandkiste& w = open();
    // The refused diameter empties the whole chain behind it: length, both chambers, the labels of
    // the design and the tuning of the port. No result of the earlier diameter may stay on show.
    w.Edit1->userSetText("1,5");
    EXPECT_EQ(w.Edit1->color(), colors::Red);
    EXPECT_EQ(w.Edit4->text(), "");
    EXPECT_EQ(w.Edit5->text(), "");
    EXPECT_EQ(w.Edit6->text(), "");
    EXPECT_EQ(w.Label11->caption(), "Tuning-Frequenz ftune = 0,0 Hz");
    EXPECT_EQ(w.Label5->caption(), "untere Grenzfrequenz fgunten = 0 Hz");
    // The emptied chamber edit goes through its own check, which finds no number and colours it
    // red.
    EXPECT_EQ(w.Edit5->color(), colors::Red);
    EXPECT_EQ(w.Design.PortTuning, 0);
    EXPECT_EQ(w.Label18->caption(), "ftune = 0,0 Hz");

    w.Edit1->userSetText("12");
    // Yellow is a hint and does not stop anything: the design goes on and gives a port length.
    EXPECT_EQ(w.Edit1->color(), colors::Yellow);
    EXPECT_FALSE(w.Edit4->text().empty());

    // A Qt at or below Qts leaves no sealed chamber.
    CurrentDriver.Qts = 0.6;
    // A closed chamber raises the quality from Qts to Qt = Qts * sqrt(1 + Vas / V). A Qt of 0.55
    // below the Qts of 0.6 has no volume that fulfils this, so the volume is 0 and the edits stay
    // empty. The label still shows the chosen Qt.
    w.ScrollBar2->userScroll(55);
    EXPECT_EQ(w.Design.SealedVolume, 0);
    EXPECT_EQ(w.Edit4->text(), "");
    EXPECT_EQ(w.Edit6->text(), "");
    EXPECT_EQ(w.Label2->caption(), "Gesamtgüte / Qt = 0,55");
}

TEST_F(BandpassWindow, TunnelModeTakesTheTunnelEdits) {
    Tbandkiste& w = open();
    EXPECT_TRUE(w.Edit1->enabled());
    EXPECT_FALSE(w.Edit2->enabled());
    // The radio buttons decide which edits take part: the diameter for a round tube, width and
    // height for a tunnel. The edits of the other kind are locked but keep their text.
    w.RadioButton2->userClick();
    EXPECT_FALSE(w.Edit1->enabled());
    EXPECT_TRUE(w.Edit2->enabled());
    EXPECT_TRUE(w.Edit3->enabled());
    w.Edit3->userSetText("5");   // 10 x 5 cm
    // The design goes on with the round tube of equal area: 50 cm² is pi d² / 4, so d = sqrt(200 /
    // pi), about 7.98 cm.
    EXPECT_NEAR(w.Design.TubeDiameter, std::sqrt(200 / M_PI), 1e-12);
    EXPECT_EQ(w.Edit2->color(), colors::Window);
    EXPECT_EQ(w.Label10->caption(), "Tunnel-/Rohrfläche = 50 cm²");
    w.Edit3->userSetText("1");
    EXPECT_EQ(w.Edit3->color(), colors::Red);
    // One refused side makes the whole tunnel invalid, and the diameter of 0 empties the design
    // just as a refused tube does.
    EXPECT_EQ(w.Design.TubeDiameter, 0);
    EXPECT_EQ(w.Edit4->text(), "");

    w.RadioButton1->userClick();
    EXPECT_TRUE(w.Edit1->enabled());
    EXPECT_FALSE(w.Edit3->enabled());
    // The diameter of 10 was kept while the tunnel was in use, so the first design comes back
    // without a new entry.
    EXPECT_EQ(w.Edit4->text(), "10,9");

    w.ScrollBar4->userScroll(2);
    EXPECT_EQ(w.Label19->caption(), "x  2");
    EXPECT_EQ(w.Design.TubeCount, 2);
    // The area is the sum over all tubes: two of 10 cm have 2 * 25 * pi, about 157 cm².
    EXPECT_NEAR(w.Design.TubeArea, 2 * 25 * M_PI, 1e-9);
}

TEST_F(BandpassWindow, TheLossFactorFollowsVrOrTheScrollBar) {
    Tbandkiste& w = open();
    // With the automatic design off, an entered volume stays in its edit; otherwise the design
    // would be the one to fill it.
    w.CheckBox3->userClick();   // volumes as entered
    const struct {
        const char* vr;
        int ql;
    } cases[] = {{"30", 11}, {"0,1", 100}, {"3000", 2}};
    for (const auto& c : cases) {
        w.Edit6->userSetText(c.vr);
        EXPECT_EQ(w.ScrollBar3->position(), c.ql) << c.vr;
        EXPECT_EQ(w.Design.Ql, c.ql) << c.vr;
    }
    // The order matters: with the automatic off first, the scroll bar's 40 stays. The new volume
    // of 30 litres below would otherwise bring back 11.
    w.CheckBox2->userClick();   // Auto Ql off
    w.ScrollBar3->userScroll(40);
    EXPECT_EQ(w.Design.Ql, 40);
    EXPECT_EQ(w.Label16->caption(), "Verlustfaktor Ql = 40");
    w.Edit6->userSetText("30");
    EXPECT_EQ(w.Design.Ql, 40);
}

TEST_F(BandpassWindow, TheQtRangeFollowsTheShapeAndTheDriver) {
    Tbandkiste& w = open();
    // 0.60 is allowed for the S 0.6 of the start but lies below the band of S 0.4, so the next
    // change of shape has to move it.
    w.ScrollBar2->userScroll(60);
    // S 0.4: the band 80..200 moves Qt to 0.80; Qts 0.4 then lowers the minimum to 39.
    w.ScrollBar1->userScroll(4);
    EXPECT_EQ(w.ScrollBar2->position(), 80);
    // The minimum is Qts in hundredths less one, 40 - 1 = 39. It is lowered after the position was
    // moved into the band, which is why Qt stands at 80 although 60 would now fit.
    EXPECT_EQ(w.ScrollBar2->min(), 39);
    EXPECT_EQ(w.ScrollBar2->max(), 200);
    EXPECT_NEAR(w.Design.TotalQt, 0.8, 1e-12);
    EXPECT_EQ(w.Label1->caption(), "Kurvenform / S = 0,4");
    EXPECT_EQ(w.well->caption(), "Welligkeit = 2,60dB");
    w.ScrollBar2->userScroll(190);
    w.ScrollBar1->userScroll(7);   // 45..110
    // The Qt of 1.90 is beyond the band of S 0.7 and drops to its upper end.
    EXPECT_EQ(w.ScrollBar2->position(), 110);
    EXPECT_EQ(w.ScrollBar2->max(), 110);

    // A driver of Qts 2 or more locks S and Qt.
    CurrentDriver.Qts = 2.5;
    reactivate();
    EXPECT_FALSE(w.ScrollBar1->enabled());
    EXPECT_FALSE(w.ScrollBar2->enabled());
    // The range must reach past the driver: Qts 2.5 is 250 in hundredths, and one more makes 251.
    EXPECT_EQ(w.ScrollBar2->max(), 251);
    EXPECT_EQ(w.Edit4->text(), "");
}

// S and Qt depend on each other, and the design overwrites the chambers, so the order of restoring
// decides what survives. S comes first because it sets the band for Qt; the saved chambers come
// last because each change before them may start a design.
TEST_F(BandpassWindow, ActivationRestoresTheSettingsSectionInItsOrder) {
    const std::string section = "[geschl.Bandpass]\r\n";
    const struct {
        const char* text;
        const char* edit1;
        int shape, qt, tubes, count;
        bool autoTune;
        const char* edit4;
    } cases[] = {
        // Defaults of values out of range; S before Qt, so that 1,50 of S 0.4 stays.
        {"Durchmesser=0\r\nS=3\r\nQt=150\r\nRohre=12\r\nAnzahl=9\r\n", "8", 6, 130, 8, 1, true, nullptr},
        {"Durchmesser=7,5\r\nS=4\r\nQt=150\r\nRohre=2\r\nAnzahl=3\r\n", "7.5", 4, 150, 2, 3, true, nullptr},
        // Volume mode: the saved chambers come after S and Qt and stay.
        {"S=5\r\nQt=90\r\nAutotune=0\r\nLr=12,5\r\nVr=40\r\nVg=35\r\nAutoQl=0\r\nQl=33\r\n", "8", 5, 90, 1, 1,
         false, "12,5"},
    };
    for (const auto& c : cases) {
        // The settings must be in the file before the window opens, because they are read on
        // activation.
        settings("[Options]\r\nSaveBox=1\r\n" + section + c.text);
        Tbandkiste& w = open();
        EXPECT_EQ(w.Edit1->text(), c.edit1) << c.text;
        EXPECT_EQ(w.ScrollBar1->position(), c.shape) << c.text;
        EXPECT_EQ(w.ScrollBar2->position(), c.qt) << c.text;
        EXPECT_EQ(w.ScrollBar4->position(), c.tubes) << c.text;
        EXPECT_EQ(w.ScrollBar5->position(), c.count) << c.text;
        EXPECT_EQ(w.CheckBox3->checked(), c.autoTune) << c.text;
        // None of the rows names a tunnel, so width and height take the defaults of the section,
        // 10 and 5.
        EXPECT_EQ(w.Edit2->text(), "10");
        EXPECT_EQ(w.Edit3->text(), "5");
        // Only the row with the automatic design off expects its own chambers and losses. There
        // the sealed volume is the saved 35, and the Ql of 33 is not replaced by the value that 40
        // litres would give.
        if (c.edit4) {
            EXPECT_EQ(w.Edit4->text(), c.edit4);
            EXPECT_EQ(w.Edit6->text(), "40");
            EXPECT_EQ(w.Design.SealedVolume, 35);
            EXPECT_FALSE(w.CheckBox2->checked());
            EXPECT_EQ(w.Design.Ql, 33);
        }
        // Removes the windows of this round, so that the next row starts with a new window instead
        // of the restored state of this one.
        platform::application().clear();
    }

    // Without SaveBox nothing comes back.
    settings("[Options]\r\nSaveBox=0\r\n" + section + "Durchmesser=7\r\nS=4\r\nTunnel=1\r\n");
    Tbandkiste& w = open();
    // The 10 is the start value of the window itself. It differs from the 8 that a restored
    // section gives for a missing diameter, so it also shows that the section was not read.
    EXPECT_EQ(w.Edit1->text(), "10");
    EXPECT_EQ(w.ScrollBar1->position(), 6);
    EXPECT_TRUE(w.RadioButton1->checked());
}

TEST_F(BandpassWindow, ClosingKeepsTheSectionOnlyWithSaveBox) {
    settings("[Options]\r\nSaveBox=1\r\n");
    Tbandkiste& w = open();
    w.RadioButton2->userClick();
    // Two entries that are no numbers: on saving they are replaced by the defaults, 8 for the
    // diameter and 5 for the height of the tunnel.
    w.Edit1->userSetText("x");
    w.Edit3->userSetText("");
    w.ScrollBar1->userScroll(5);
    w.CheckBox1->userClick();
    // The automatic losses go off before the scroll bar moves, so that the saved Ql is the 20 set
    // by hand.
    w.CheckBox2->userClick();
    w.ScrollBar3->userScroll(20);
    // Closing writes the section. The window is hidden but not yet removed, so its edits can still
    // be read for the expected values below.
    w.SpeedButton1->userClick();
    EXPECT_FALSE(w.visible());
    const std::map<std::string, std::string> expected = {
        {"Durchmesser", "8"}, {"Tunnelbreite", "10"}, {"Tunnelhoehe", "5"}, {"S", "5"},
        {"Qt", "100"},        {"Isobarik", "1"},      {"Tunnel", "1"},      {"Anzahl", "1"},
        {"Rohre", "1"},       {"Ql", "20"},           {"AutoQl", "0"},      {"Autotune", "1"},
        {"Lr", w.Edit4->text()}, {"Vr", w.Edit6->text()}, {"Vg", w.Edit5->text()},
    };
    {
        const IniFile ini(AppSettings.SettingsFile);
        // The fallback "?" matches none of the expected values, so a key that was not written
        // fails the comparison instead of passing as empty.
        for (const auto& [key, value] : expected) EXPECT_EQ(ini.readString("geschl.Bandpass", key, "?"), value) << key;
    }

    // What was kept comes back on the next start.
    platform::application().clear();
    Tbandkiste& again = open();
    EXPECT_TRUE(again.RadioButton2->checked());
    EXPECT_TRUE(again.CheckBox1->checked());
    EXPECT_EQ(again.ScrollBar1->position(), 5);
    EXPECT_EQ(again.Design.Ql, 20);
    platform::application().clear();

    settings("[Options]\r\nSaveBox=0\r\n");
    // The same close with SaveBox off leaves no section behind.
    open().SpeedButton1->userClick();
    EXPECT_FALSE(IniFile(AppSettings.SettingsFile).sectionExists("geschl.Bandpass"));
}

TEST_F(BandpassWindow, TheBuiltInDriversShortPortIsNamedInTheEmptyChartInEitherLanguage) {
    CurrentDriver = DefaultDriver();
    Tbandkiste& w = open();
    // The test depends on this driver's design coming out with a port shorter than 2 cm. If the
    // driver or the design changes, it stops here with a clear message.
    ASSERT_LT(w.Design.TubeLength, 2) << "the built-in driver's design needs a longer port";
    // The reason in the chart quotes the length with one decimal, so the expected text is built
    // from the length of the design and not from a fixed number.
    const std::string length = formatFixed(w.Design.TubeLength, 1);
    EXPECT_EQ(boxtest::chartReason(w.canvas()), "Reflexrohr zu kurz (" + PointToComma(length) +
                                                    " cm < 2 cm): größeren Rohrdurchmesser oder mehr Rohre wählen");
    english();
    EXPECT_EQ(boxtest::chartReason(w.canvas()),
              "Port too short (" + length + " cm < 2 cm): choose a larger tube or more tubes");

    // A larger tube gives a port of a useful length: the chart is back.
    w.Edit1->userSetText("20");
    ASSERT_GE(w.Design.TubeLength, 2);
    EXPECT_EQ(countTexts(w.canvas(), "0dB"), 1);
}

TEST_F(BandpassWindow, TheChartNeedsAPortAndIsDrawnOnce) {
    Tbandkiste& w = open();
    // The reference is taken once and read after every action: the canvas holds what the last
    // drawing left on it.
    const Canvas& canvas = w.canvas();
    EXPECT_EQ(countTexts(canvas, "0dB"), 1);
    EXPECT_EQ(countTexts(canvas, "ftune"), 1);
    EXPECT_TRUE(anyTextStartsWith(canvas, "max "));
    EXPECT_TRUE(boxtest::chartReadable(canvas));
    // The new diameter makes the design write several edits, each with a handler of its own. A
    // chart drawn by more than one of them would leave its labels twice.
    w.Edit1->userSetText("9");   // a whole design chain with its edits
    EXPECT_EQ(countTexts(canvas, "0dB"), 1);
    EXPECT_EQ(countTexts(canvas, "-30"), 1);

    w.CheckBox5->userClick();   // "- 10 dB": the labels read 10 dB higher
    EXPECT_EQ(countTexts(canvas, "20"), 2);   // the level label and the frequency label
    EXPECT_EQ(countTexts(canvas, "-30"), 0);
    EXPECT_EQ(countTexts(canvas, "0dB"), 1);

    // Without a port tuning there is no chart, only why.
    w.Edit4->userSetText("1");
    EXPECT_EQ(w.Design.PortTuning, 0);
    EXPECT_EQ(w.Edit4->color(), colors::Red);
    EXPECT_EQ(boxtest::chartReason(canvas),
              "Reflexrohr zu kurz (1,0 cm < 2 cm): größeren Rohrdurchmesser oder mehr Rohre wählen");

    // AutoBoxSim off: only the update button and the "- 10 dB" box draw.
    w.Edit4->userSetText("12");
    settings("[Options]\r\nAutoBoxSim=0\r\n");
    reactivate();
    // Even a full repaint leaves the chart empty while the option is off.
    w.repaint();
    EXPECT_EQ(countTexts(canvas, "0dB"), 0);
    w.SpeedButton2->userClick();
    EXPECT_EQ(countTexts(canvas, "0dB"), 1);
    w.CheckBox5->userClick();
    EXPECT_EQ(countTexts(canvas, "0dB"), 1);
    // A new value empties the chart without drawing the next one, so no curve of old values stays
    // beside new entries.
    w.Edit4->userSetText("13");
    EXPECT_EQ(countTexts(canvas, "0dB"), 0);
}

TEST_F(BandpassWindow, TheCaptionReadsTheCurveOrTheCursor) {
    Tbandkiste& w = open();
    const boxes::ChartFrame frame = w.chartFrame();
    EXPECT_EQ(frame.top, 292);   // below the row of buttons
    ShiftState held;
    held.left = true;
    // With the left button held the height of the mouse does not matter; the left edge of the
    // chart is 10 Hz, so the caption shows the model's level there.
    w.userMouseMove(held, frame.left, frame.top + 50);
    EXPECT_EQ(w.caption(), "Acme W10 im geschlossenem Bandpassgehäuse (Kurve " +
                               PointToComma(formatFixed(boxes::bandpassLevelAt(w.bandpassModel(), 10), 1)) +
                               " dB bei 10,0 Hz)");
    EXPECT_EQ(w.cursor(), Cursor::Cross);
    // 0 dB lies a quarter below the top, as the chart covers +10 to -30 dB. The whole-number
    // division can miss the line by part of a pixel, so the expected level is taken back from the
    // chosen pixel.
    const int zeroY = frame.top + frame.height() / 4;
    const double zero = boxes::chartLevelAt(frame, zeroY);   // within a pixel of 0 dB
    w.userMouseMove({}, frame.left, zeroY);
    EXPECT_EQ(w.caption(), "Acme W10 im geschlossenem Bandpassgehäuse (cursor 10,0Hz / " +
                               PointToComma(formatFixed(zero, 1)) + "dB)");
    // Leaving the chart must restore both the plain caption and the normal cursor.
    w.userMouseMove({}, 5, 5);
    EXPECT_EQ(w.caption(), "Acme W10 im geschlossenem Bandpassgehäuse");
    EXPECT_EQ(w.cursor(), Cursor::Default);

    english();
    w.CheckBox5->userClick();
    // The level without the button belongs to the scale of the chart, so the "- 10 dB" box adds 10
    // to it. The English caption appears with the move itself, without a new activation.
    w.userMouseMove({}, frame.left, zeroY);
    EXPECT_EQ(w.caption(),
              "Acme W10 in sealed band pass subwoofer (cursor 10.0Hz / " + formatFixed(zero + 10, 1) + "dB)");
}

/// Counts the handler runs of the controls a hand-over writes.
class HandlerCounter {
public:
    // Binds each control by its static type: edits and scroll bars are counted on change, and
    // every other control, such as a check box or radio button, through the overload for Control
    // on click.
    template <class... C>
    void watch(C*... controls) {
        (bind(controls), ...);
    }
    // A control whose handler did not run has no entry, and reading it adds none; the answer is 0.
    int runs(const Control* c) const {
        const auto it = runs_.find(c);
        return it == runs_.end() ? 0 : it->second;
    }

private:
    // The assignment replaces the handler the window had set, so the receiving window does not
    // react to the writes while they are counted. The handlers keep a pointer to this counter,
    // which must outlive any use of the watched controls.
    void bind(Edit* e) { e->OnChange = [this](Control& c) { ++runs_[&c]; }; }
    void bind(ScrollBar* s) { s->OnChange = [this](Control& c) { ++runs_[&c]; }; }
    void bind(Control* c) { c->OnClick = [this](Control& s) { ++runs_[&s]; }; }
    std::map<const Control*, int> runs_;
};

TEST_F(BandpassWindow, ThePortToolGetsTheFullOrTheShortHandOver) {
    Tbandkiste& w = open();
    // Two drivers and three tubes are different numbers on purpose: a scroll bar that received the
    // wrong count would show it.
    w.ScrollBar5->userScroll(2);
    w.ScrollBar4->userScroll(3);
    TRDurch& tool = *RDurch;
    // Starting unticked makes the tick of the hand-over a real change, so that its handler runs
    // and can be counted.
    tool.RadioButton1->setChecked(false);   // ticked from the start
    HandlerCounter counter;
    // Watched after the preparation above, so that the counts contain nothing but the writes of
    // the hand-over.
    counter.watch(tool.Edit2, tool.ScrollBar1, tool.ScrollBar9, tool.RadioButton1, tool.ScrollBar5, tool.Edit5,
                  tool.VorgabeD, tool.VorgabeL, tool.ScrollBar2);
    w.SpeedButton8->userClick();
    EXPECT_TRUE(tool.visible());
    EXPECT_EQ(tool.Edit2->text(), PointToComma(formatFixed(w.Design.PortTuning, 1)));
    EXPECT_EQ(tool.ScrollBar1->position(), 3);
    EXPECT_EQ(tool.ScrollBar9->position(), 2);
    EXPECT_TRUE(tool.RadioButton1->checked());
    EXPECT_EQ(tool.ScrollBar5->position(), 3);
    EXPECT_EQ(tool.Edit5->text(), "10");
    EXPECT_EQ(tool.VorgabeD->text(), "10");
    EXPECT_EQ(tool.VorgabeL->text(), w.Edit4->text());
    EXPECT_EQ(tool.ScrollBar2->position(), 3);
    for (const Control* c : std::initializer_list<const Control*>{
             tool.Edit2, tool.ScrollBar1, tool.ScrollBar9, tool.RadioButton1, tool.ScrollBar5, tool.Edit5,
             tool.VorgabeD, tool.VorgabeL, tool.ScrollBar2})
        EXPECT_EQ(counter.runs(c), 1) << c->name();

    // The short forms: the port's tuning or the design tuning, counts, no tube.
    tool.hide();
    // Emptied first, so that a short form that handed over a length after all would be noticed.
    tool.VorgabeL->setText("");
    w.Label15->userClick();
    EXPECT_TRUE(tool.visible());
    EXPECT_EQ(tool.Edit2->text(), "75,0");   // fb = Qt fs / Qts
    EXPECT_EQ(tool.VorgabeL->text(), "");
    // These two labels hand over the tuning of the port with its rounded length, while the
    // mid-frequency label above hands over the design's 75 Hz. The edit is emptied each time, so
    // that the result of the previous click cannot pass for a new one.
    for (Label* l : {w.Label9, w.Label18}) {
        tool.Edit2->setText("");
        l->userClick();
        EXPECT_EQ(tool.Edit2->text(), PointToComma(formatFixed(w.Design.PortTuning, 1))) << l->name();
    }

    // No port, no hand-over.
    tool.hide();
    w.Edit4->userSetText("1");
    // A port of 1 cm has no tuning, so none of these four controls may open the tool. The label of
    // the design tuning is left out, as its value does not come from the port.
    for (Control* c : std::initializer_list<Control*>{w.SpeedButton8, w.Label10, w.Label9, w.Label18})
        c->userClick();
    EXPECT_FALSE(tool.visible());
}

TEST_F(BandpassWindow, TheVolumeCorrectionGetsBothChambersAndThePort) {
    const struct {
        bool tunnel;
        bool pushPull;
        int shape;
        const char* a;
        const char* b;
        // Push-pull counts every pair as two drivers, so two pairs arrive as 4. The sizes arrive
        // in millimetres: a tube of 10 cm as 100, a tunnel of 10 x 5 cm as 100 and 50. The empty b
        // of the tube means that the field is left alone.
        int drivers;
    } cases[] = {
        {false, false, 1, "100", "", 2},
        {true, true, 3, "100", "50", 4},
    };
    for (const auto& c : cases) {
        Tbandkiste& w = open();
        w.ScrollBar5->userScroll(2);
        if (c.pushPull) w.CheckBox1->userClick();
        if (c.tunnel) {
            w.RadioButton2->userClick();
            w.Edit3->userSetText("5");
        }
        TBruttovolumen& target = *Bruttovolumen;
        // Values that every write of the hand-over changes.
        target.CheckBoxRohr2->setChecked(true);
        for (CheckBox* b : {target.CheckBoxnettovol, target.Checkeigen, target.CheckBoxRohr1}) b->setChecked(false);
        target.ScrollBar1->setPosition(5);
        target.ScrollBar6->setPosition(5);
        const std::string bBefore = target.Editmass1b->text();   // a tube leaves b as it is
        HandlerCounter counter;
        counter.watch(target.CheckBoxnettovol, target.Editnettovol, target.ScrollBar8, target.Checkeigen,
                      target.CheckBoxRohr1, target.CheckBoxRohr2, target.ScrollBar6, target.ScrollBar1,
                      target.Editmass1a, target.Editmass1b, target.Editlaenge1);
        w.SpeedButton9->userClick();
        EXPECT_TRUE(target.visible());
        EXPECT_TRUE(target.CheckBoxnettovol->checked());
        // The correction works on the whole box, so it receives the sum of both chambers.
        EXPECT_EQ(target.Editnettovol->text(),
                  PointToComma(formatFixed(w.Design.SealedVolume + w.Design.ReflexVolume, 1)));
        EXPECT_EQ(target.ScrollBar8->position(), c.drivers);
        EXPECT_TRUE(target.Checkeigen->checked());
        EXPECT_TRUE(target.CheckBoxRohr1->checked());
        EXPECT_FALSE(target.CheckBoxRohr2->checked());
        EXPECT_EQ(target.ScrollBar6->position(), 1);
        EXPECT_EQ(target.ScrollBar1->position(), c.shape);
        EXPECT_EQ(target.Editmass1a->text(), c.a);
        EXPECT_EQ(target.Editmass1b->text(), *c.b ? std::string(c.b) : bBefore);
        EXPECT_EQ(target.Editlaenge1->text(), w.Edit4->text());
        for (const Control* t : std::initializer_list<const Control*>{
                 target.CheckBoxnettovol, target.Editnettovol, target.ScrollBar8, target.Checkeigen,
                 target.CheckBoxRohr1, target.CheckBoxRohr2, target.ScrollBar6, target.ScrollBar1,
                 target.Editmass1a, target.Editlaenge1})
            EXPECT_EQ(counter.runs(t), 1) << t->name() << " tunnel " << c.tunnel;
        // The second side is written for the tunnel alone; for a round tube its handler must not
        // run at all.
        EXPECT_EQ(counter.runs(target.Editmass1b), c.tunnel ? 1 : 0);
        // The windows go before the next case, so that neither ticks nor replaced handlers carry
        // over.
        platform::application().clear();
    }

    // A tube diameter that is no number hands over no size.
    Tbandkiste& w = open();
    w.Edit1->userSetText("?");
    // An old size is put in first, so that the empty field shows a write and not merely an
    // untouched edit.
    Bruttovolumen->Editmass1a->setText("80");
    w.SpeedButton9->userClick();
    EXPECT_EQ(Bruttovolumen->Editmass1a->text(), "");
}

TEST_F(BandpassWindow, TheExportFillsTheSlotWithoutTheChartOffset) {
    // The slots are not emptied between the rounds: the single driver fills slot 2 and push-pull
    // slot 3, and the question about overwriting below needs slot 2 to be in use.
    for (bool pushPull : {false, true}) {
        Tbandkiste& w = open();
        if (pushPull) w.CheckBox1->userClick();
        w.ScrollBar5->userScroll(2);
        w.ScrollBar4->userScroll(2);
        // The shift is on during the export, but the levels below are compared with the unshifted
        // model.
        w.CheckBox5->userClick();
        const int slot = pushPull ? 3 : 2;
        // The list counts from 0 and the slots from 1, so slot 2 is entry 1.
        w.exportbox->userChoose(slot - 1);
        const boxes::BandpassModel model = w.bandpassModel();
        const auto& curve = BoxSimulationSlot.ResultCurves[std::size_t(slot)];
        const auto& grid = BoxSimulationSlot.ResultGrid[std::size_t(slot)];
        // Element 0 is no level: a 1 in it marks the slot as filled, and a slot that received
        // nothing keeps its 0 there.
        EXPECT_EQ(curve[0], 1.0L);
        EXPECT_EQ(grid[0], 1.0);
        // The index of the coarse curve is the frequency in Hz.
        EXPECT_EQ(double(curve[50]), boxes::bandpassLevelAt(model, 50));
        // The fine grid starts at 1 Hz behind its mark and goes in steps of 0.1 Hz, so f has the
        // index 1 + (f - 1) * 10; for 100 Hz that is 1 + 990.
        EXPECT_EQ(grid[1 + 990], boxes::bandpassLevelAt(model, 100));
        const resultvalues& v = BoxSimulationSlot.ResultValues[std::size_t(slot)];
        EXPECT_EQ(v.BoxType, pushPull ? BoxClosedBandPassPushPull : BoxClosedBandPass);
        EXPECT_EQ(v.DriverCount, 2);
        EXPECT_EQ(v.Ql, w.Design.Ql);
        EXPECT_EQ(double(v.BoxValue1), w.Design.SealedVolume);
        EXPECT_EQ(double(v.BoxValue2), w.Design.ReflexVolume);
        EXPECT_EQ(double(v.BoxValue3), w.Design.TubeArea);
        EXPECT_EQ(double(v.BoxValue4), w.Design.TubeLength);
        EXPECT_EQ(double(v.BoxValue5), 0);
        EXPECT_EQ(v.Description, "Acme W10");
        // The level is that of one driver or pair although two are set; their number is stored
        // separately. The export takes off 3.01 dB for push-pull, whereas the efficiency in the
        // window drops by exactly 3.
        EXPECT_NEAR(double(v.SPL), pushPull ? 88.5 - 3.01 : 88.5, 1e-12);
        EXPECT_EQ(double(v.RMSpower), 100);
        EXPECT_TRUE(messages().empty());
        platform::application().clear();
    }
    // One refresh for each of the two exports.
    EXPECT_EQ(refreshed_, (std::vector<int>{3, 3}));

    // A used slot is asked for; a design without port exports nothing.
    Tbandkiste& w = open();
    // The answer has to wait in the queue before the click, because the question is asked and
    // answered inside it.
    services_.queueAnswer(MsgResult::No);
    w.exportbox->userChoose(1);
    EXPECT_EQ(messages(), std::vector<std::string>{"Vorhandene Simulation überschreiben?"});
    EXPECT_EQ(services_.messages().back().request.helpContext, 0);
    w.Edit4->userSetText("1");
    w.exportbox->userChoose(3);
    // The list holds just the message that came after the last look; the earlier question is not
    // in it again.
    EXPECT_EQ(messages(), std::vector<std::string>{"keine simulationsdaten / no data"});
    // Entry 3 is slot 4, which was not filled before. Its mark is still 0, so the refused export
    // wrote nothing.
    EXPECT_EQ(BoxSimulationSlot.ResultCurves[4][0], 0);
}

TEST_F(BandpassWindow, PrintHelpAndTheDriverLink) {
    settings("[Options]\r\nOnlineHelpHost=help.example.org\r\n");
    CurrentDriver.manulink = "https://acme.example/w10";
    Tbandkiste& w = open();
    // The first click is answered with No and must not print; the second shows that the same
    // button prints after a Yes. Both questions are then found in the messages.
    services_.queueAnswer(MsgResult::No);
    w.SpeedButton3->userClick();
    EXPECT_TRUE(services_.printedForms().empty());
    services_.queueAnswer(MsgResult::Yes);
    w.SpeedButton3->userClick();
    EXPECT_EQ(services_.printedForms(), std::vector<std::string>{"bandkiste"});
    EXPECT_EQ(messages(), (std::vector<std::string>{"Fenster drucken?", "Fenster drucken?"}));
    // The print question carries a help topic of its own, 6, unlike the overwrite question of the
    // export, which has 0.
    EXPECT_EQ(services_.messages().back().request.helpContext, 6);

    services_.queueAnswer(MsgResult::No);
    w.SpeedButton4->userClick();
    // The umlaut in the anchor is sent as the two UTF-8 bytes C3 A4, each with a percent sign, as
    // an address needs it.
    EXPECT_EQ(services_.openedUrls().back(),
              "https://help.example.org/kvlhlp/derorovadodav.udiz#Geschlossene_Bandp%C3%A4sse");
    settings("[Options]\r\nOnlineHelpHost=help.example.org\r\n[Info]\r\nSprache=english\r\n");
    // The repaint lets the window take over the new language, so that the next click opens the
    // English page.
    w.repaint();
    w.SpeedButton4->userClick();
    EXPECT_EQ(services_.openedUrls().back(), "https://help.example.org/kvlhlp/korvaldehelp.html#Contained_band_pass_box");
    EXPECT_EQ(AppSettings.HelpFileName, "ORVOe.HLP");

    // The button is usable because the driver had its link before the window was opened; the hint
    // shows where the click will lead.
    EXPECT_TRUE(w.SpeedButton7->enabled());
    EXPECT_EQ(w.SpeedButton7->hint(), "https://acme.example/w10");
    w.SpeedButton7->userClick();
    EXPECT_EQ(services_.openedUrls().back(), "https://acme.example/w10");
}

TEST_F(BandpassWindow, TheLabelsOfSAndQtShowTheirPictures) {
    Tbandkiste& w = open();
    w.Label1->userClick();
    EXPECT_TRUE(swerte->visible());
    EXPECT_EQ(swerte->caption(), "S-Werte und Güten bei geschlossenen Bandpässen");
    EXPECT_EQ(swerte->clientWidth(), 387);
    EXPECT_EQ(swerte->clientHeight(), 442);
    int curves = 0;
    // The picture keeps its drawing as a list of operations, so the curves can be counted by their
    // type without looking at pixels.
    for (const auto& op : swerte->Image1->picture().canvas().list().ops) curves += std::holds_alternative<draw::Polyline>(op);
    EXPECT_EQ(curves, 4 + 2 * 4);   // a response and two cut-off factors per S
    swerte->hide();
    // The language changes while the main window stays open; the picture window takes its caption
    // from the settings at the next click.
    settings("[Info]\r\nSprache=english\r\n");
    w.Label1->userClick();
    EXPECT_EQ(swerte->caption(), "S values and qualities in contained band pass boxes");

    w.Label2->userClick();
    EXPECT_TRUE(gueten->visible());
}

}  // namespace
