// The standard-circuits window through the fake services: opening at a
// page, the LED page's solvers and type list, the transformer page with its
// drawing, the regulator page with its families, its unit toggle and the
// hand-overs to the resistor window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "circuits/standard_circuits_window.h"
#include "frame/resistor_hand_overs.h"
#include "platform/canvas_dump.h"
#include "canvas_golden.h"
#include "window_harness.h"

namespace {

using namespace platform;

// Runs the standard-circuits window page by page with simulated input and checks texts, colours,
// hints and drawings. The fixtures write the language setting, create the window and open it with
// showPage(), whose index selects the page: 0 LED, 1 transformer, 2 regulator, 3 multivibrator, 4
// Zener diode, 5 real source. Typing or clicking recomputes the page, and results come back as
// localized text, with "?" where the inputs allow none. Drawings are compared as text dumps of the
// canvas, either by searching for single operations or against golden files.
class StandardCircuits : public wintest::WindowHarness {
protected:
    TElectroStandards& open(const std::string& language = "deutsch", int page = 0) {
        settings("[Info]\r\nSprache=" + language + "\r\n");
        AppSettings.Language = language;
        TElectroStandards& w = create(ElectroStandards);
        w.showPage(page);
        services_.runPendingPaints();
        return w;
    }
    static bool contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(StandardCircuits, OpensAtTheChosenPageWithEveryPageComputed) {
    TElectroStandards& w = open("deutsch", 3);
    EXPECT_EQ(w.TabbedNotebook1->activePageIndex(), 3);
    // These edits belong to pages 0, 1 and 2, although page 3 was opened. The default results are
    // there before their pages are looked at.
    EXPECT_EQ(w.Edit5->text(), "800");
    EXPECT_EQ(w.Edit8->text(), "8,06");
    EXPECT_EQ(w.Edit26->text(), "595,2");
    EXPECT_EQ(w.TabbedNotebook1->page(1)->caption(), "Trafo und Netzteil");
}

TEST_F(StandardCircuits, EnglishTabs) {
    TElectroStandards& w = open("english");
    // The position in this array is the page index that showPage() takes.
    const char* tabs[] = {"LED series resistor", "transformer power supply", "adjustable voltage regulator",
                          "multivibrator", "Zener diode", "real voltage source"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.TabbedNotebook1->page(i)->caption(), tabs[i]);
    EXPECT_EQ(w.caption(), "Standard electronic circuits");
    EXPECT_EQ(w.Edit8->text(), "8.06");
}

TEST_F(StandardCircuits, TheLedDefaultsInGermanAndWithFourRows) {
    TElectroStandards& w = open();
    EXPECT_EQ(w.Edit7->text(), "80");
    EXPECT_EQ(w.Label8->caption(), "Spannungsabfall am Widerstand 8,0 V");
    EXPECT_EQ(w.Label9->caption(), "Leistung einer LED 20,0 mW");
    EXPECT_EQ(w.Label79->caption(), "Leistung aller Widerstände 80 mW");
    EXPECT_EQ(w.Label11->caption(), "Leistung aller LEDs und Widerstände 120 mW");
    EXPECT_EQ(w.Label10->caption(), "1 LED-Reihe");
    // The rows are parallel, so the sums are multiplied by 4 while the series resistor keeps its
    // value. The caption also changes from singular to plural.
    w.ScrollBar1->userScroll(4);
    EXPECT_EQ(w.Label10->caption(), "4 LED-Reihen parallel");
    EXPECT_EQ(w.Label79->caption(), "Leistung aller Widerstände 320 mW");
    EXPECT_EQ(w.Label11->caption(), "Leistung aller LEDs und Widerstände 480 mW");
    w.Edit6->userSetText("100");
    EXPECT_EQ(w.Edit5->text(), "80,0");
}

TEST_F(StandardCircuits, ABadLedCountTurnsRedAndShowsQuestionMarks) {
    TElectroStandards& w = open();
    // A fraction, zero and a non-number are treated alike. The texts follow each other in one
    // window, and the valid count after the loop has to clear the mark and the question marks.
    for (const char* n : {"2.5", "0", "x"}) {
        SCOPED_TRACE(n);
        w.Edit2->userSetText(n);
        EXPECT_EQ(w.Edit2->color(), colors::Red);
        EXPECT_EQ(w.Edit5->text(), "?");
        EXPECT_EQ(w.Edit7->text(), "?");
        EXPECT_EQ(w.Label8->caption(), "Spannungsabfall am Widerstand ? V");
        EXPECT_EQ(w.Label11->caption(), "Leistung aller LEDs und Widerstände ? mW");
    }
    w.Edit2->userSetText("2");
    EXPECT_EQ(w.Edit5->text(), "800");
}

TEST_F(StandardCircuits, ASupplyNotAboveTheLedsIsRedInTheFieldTypedLast) {
    TElectroStandards& w = open();
    w.RadioButton3->userClick();   // the resistor is the result
    struct Step {
        Edit* TElectroStandards::*edit;
        const char* text;
        Edit* TElectroStandards::*red;   ///< nullptr: the rule holds
    };
    // The steps build on each other in one window that starts at 12 V, two LEDs and 2 V. Seven
    // LEDs need 14 V and mark the count. Lowering the LED voltage to 1,5 needs 10,5 V, which also
    // clears the mark on the count although that was not touched. At 1,8 V the need is 12,6 V, and
    // the mark goes to the voltage.
    const Step steps[] = {
        {&TElectroStandards::Edit3, "2", nullptr},
        {&TElectroStandards::Edit2, "2", nullptr},
        {&TElectroStandards::Edit1, "3", &TElectroStandards::Edit1},   // 3 V for two 2 V LEDs
        {&TElectroStandards::Edit1, "12", nullptr},
        {&TElectroStandards::Edit2, "7", &TElectroStandards::Edit2},   // 14 V of LEDs on 12 V
        {&TElectroStandards::Edit3, "1,5", nullptr},
        {&TElectroStandards::Edit3, "1,8", &TElectroStandards::Edit3},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(std::string((w.*st.edit)->name()) + " " + st.text);
        (w.*st.edit)->userSetText(st.text);
        // All three fields are checked after every step, so a mark or hint left behind on a field
        // typed earlier fails too.
        for (Edit* TElectroStandards::*e : {&TElectroStandards::Edit1, &TElectroStandards::Edit2, &TElectroStandards::Edit3}) {
            const bool red = e == st.red;
            EXPECT_EQ((w.*e)->color() == colors::Red, red) << (w.*e)->name();
            EXPECT_EQ((w.*e)->hint().find("U über N x Uf") != std::string::npos, red) << (w.*e)->hint();
        }
        if (st.red) {
            EXPECT_EQ(w.Edit5->text(), "?");
            EXPECT_EQ(w.Label8->caption(), "Spannungsabfall am Widerstand ? V");
        } else {
            EXPECT_NE(w.Edit5->text(), "?");
        }
    }
}

TEST_F(StandardCircuits, TheSolveChoiceAndMaxLeds) {
    TElectroStandards& w = open();
    // The wanted quantity is locked against input, and the resistor becomes an input: (12 - 4) V /
    // 400 ohm = 20 mA.
    w.RadioButton4->userClick();
    EXPECT_FALSE(w.Edit6->enabled());
    EXPECT_FALSE(w.Label6->enabled());
    EXPECT_TRUE(w.Edit5->enabled());
    w.Edit5->userSetText("400");
    EXPECT_EQ(w.Edit6->text(), "20,0");
    w.Button4->userClick();
    EXPECT_EQ(w.Edit2->text(), "5");
    EXPECT_EQ(w.Edit6->text(), "5,0") << "(12 - 10) V / 400 ohm";
    // With 2 V not even one LED fits, so the button leaves the count from before instead of
    // writing 0.
    w.Edit1->userSetText("2");
    w.Button4->userClick();
    EXPECT_EQ(w.Edit2->text(), "5") << "nothing fits";
}

TEST_F(StandardCircuits, TheLedTypeList) {
    TElectroStandards& w = open();
    // A type from the list fills in both the LED voltage and the current.
    w.ComboBox1->userChoose(10);
    EXPECT_EQ(w.Edit3->text(), "4,0");
    EXPECT_EQ(w.Edit6->text(), "20");
    // A typed text is no type: nothing changes.
    w.ComboBox1->userSetText("rot");
    EXPECT_EQ(w.Edit3->text(), "4,0");
    EXPECT_EQ(w.Edit6->text(), "20");
    // While the current is the result, a choice from the list leaves the LED voltage as it was.
    w.RadioButton4->userClick();
    w.ComboBox1->userChoose(0);
    EXPECT_EQ(w.Edit3->text(), "4,0") << "the current is wanted";
}

TEST_F(StandardCircuits, TheSupplyDefaultsAndTheTimeConstant) {
    TElectroStandards& w = open("english");
    // The time constant is 470 ohm x 220 µF = 103 ms and the current 10 V / 470 ohm = 21.3 mA,
    // which leaves out the constant current.
    EXPECT_EQ(w.Label27->caption(), "tau= R*C= 103 ms, Imax= 21.3 mA");
    EXPECT_NE(w.Edit12->text(), "?");
    EXPECT_TRUE(contains(w.Label26->caption(), "% = -")) << w.Label26->caption();
    EXPECT_TRUE(contains(w.Label4->caption(), "Urms ~ ")) << w.Label4->caption();
    EXPECT_TRUE(contains(w.Label14->caption(), "diode power loss P= ")) << w.Label14->caption();
    // With one diode one diode voltage less is lost, (10 + 0.7) / 1.4142 = 7.57 V, and the picture
    // of the circuit changes along with it.
    w.CheckBox1->userClick();
    EXPECT_EQ(w.Edit8->text(), "7.57");
    EXPECT_FALSE(w.Image2->visible());
    EXPECT_TRUE(w.Image3->visible());
    EXPECT_TRUE(contains(w.Label28->caption(), "V)")) << w.Label28->caption();
}

TEST_F(StandardCircuits, TheDcVoltageWantedFromTooSmallAnAcVoltage) {
    TElectroStandards& w = open("english", 1);
    w.RadioButton7->userClick();
    EXPECT_FALSE(w.Edit9->enabled());
    // 0.9 V have a crest of 1.27 V, less than the 1.4 V of two diodes, so no DC voltage is left.
    // 12 V give 16.97 - 1.4 = 15.57 V.
    w.Edit8->userSetText("0.9");
    EXPECT_EQ(w.Edit9->text(), "?");
    EXPECT_EQ(w.Edit8->color(), colors::Red);
    w.Edit8->userSetText("12");
    EXPECT_EQ(w.Edit9->text(), "15.57");
    EXPECT_EQ(w.Edit8->color(), colors::Window);
}

TEST_F(StandardCircuits, NoLoadClearsTheDrawingAndARepaintDrawsNoOldCurve) {
    TElectroStandards& w = open("deutsch", 1);
    const std::string drawn = dumpCanvas(w.PaintBox1->canvas());
    // The text "90°=" labels the middle of the drawn period, so the tests use it as the sign that
    // a curve is on the canvas.
    EXPECT_TRUE(contains(drawn, "90°=")) << drawn;
    // It takes both inputs to remove the load, since the constant current or the resistor alone
    // would still discharge the capacitor.
    w.Edit16->userSetText("0");
    w.CheckBox2->userClick();
    for (Edit* e : {w.Edit12, w.Edit13}) EXPECT_EQ(e->text(), "?");
    EXPECT_EQ(w.Label26->caption(), "= ? % = ? dB");
    EXPECT_EQ(w.Label4->caption(), "Urms ~ ? V");
    EXPECT_FALSE(contains(dumpCanvas(w.PaintBox1->canvas()), "90°="));
    // A later repaint draws no curve beside the question marks.
    w.PaintBox1->repaint();
    const std::string after = dumpCanvas(w.PaintBox1->canvas());
    EXPECT_FALSE(contains(after, "90°=")) << after;
    EXPECT_FALSE(contains(after, "???")) << after;
}

TEST_F(StandardCircuits, NineHertzTurnsTheFrequencyRed) {
    TElectroStandards& w = open("deutsch", 1);
    w.Edit11->userSetText("9");
    EXPECT_EQ(w.Edit11->color(), colors::Red);
    EXPECT_EQ(w.Edit12->text(), "?");
    EXPECT_TRUE(contains(w.Edit11->hint(), "gültig 10 Hz bis 1 kHz")) << w.Edit11->hint();
    EXPECT_TRUE(contains(dumpCanvas(w.PaintBox1->canvas()), "rot markierte Felder"));
    // The message has to come from painting itself, or the next repaint would wipe it out.
    w.PaintBox1->repaint();
    EXPECT_TRUE(contains(dumpCanvas(w.PaintBox1->canvas()), "rot markierte Felder"));
}

TEST_F(StandardCircuits, ARedDcVoltageLeavesNoDiodeLossAndNoCurve) {
    for (const char* bad : {"", "abc", "0", "5000"}) {
        SCOPED_TRACE(bad);
        // A new window for each text, so every case starts from the defaults and not from the red
        // state of the one before.
        TElectroStandards& w = open("deutsch", 1);
        w.Edit9->userSetText(bad);
        EXPECT_EQ(w.Edit9->color(), colors::Red);
        EXPECT_EQ(w.Label14->caption(), "Diodenverlustleistung P= ? W");
        EXPECT_EQ(w.Label27->caption(), "tau= R*C= ? s, Imax= ? A");
        EXPECT_EQ(w.Edit8->text(), "?");
        const std::string drawn = dumpCanvas(w.PaintBox1->canvas());
        EXPECT_TRUE(contains(drawn, "rot markierte Felder")) << drawn;
        EXPECT_FALSE(contains(drawn, "90°=")) << drawn;
    }
}

TEST_F(StandardCircuits, TheRippleWaveformAsDrawn) {
    TElectroStandards& w = open("english", 1);
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.PaintBox1->canvas()),
                                         std::filesystem::path(KORVALDE_TEST_DATA) / "circuits" / "ripple_bridge.canvas",
                                         1));
    // The same window is switched to one diode, so the second golden file also covers the redraw
    // after the click.
    w.CheckBox1->userClick();
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.PaintBox1->canvas()),
                                         std::filesystem::path(KORVALDE_TEST_DATA) / "circuits" / "ripple_one_diode.canvas",
                                         1));
}

TEST_F(StandardCircuits, TheRipplePeriodSpansTheChartOnAVoltageAxisWithUpkAndUmin) {
    // A line operation read back from the dump, so that positions can be calculated with instead
    // of being compared as text.
    struct Line {
        int x1, y1, x2, y2;
        std::string pen;
    };
    const auto lines = [](const std::string& dump) {
        std::vector<Line> out;
        std::istringstream in(dump);
        for (std::string row; std::getline(in, row);) {
            Line l;
            char pen[64] = {};
            // A row counts only when all four coordinates and the pen were read, which skips
            // texts, rectangles and other operations. The width 63 leaves room for the terminator
            // in the buffer of 64.
            if (std::sscanf(row.c_str(), "line %d %d %d %d pen=%63s", &l.x1, &l.y1, &l.x2, &l.y2, pen) == 5) {
                l.pen = pen;
                out.push_back(l);
            }
        }
        return out;
    };
    TElectroStandards& w = open("english", 1);
    // The bridge has to come first: the click in the second pass switches the same window over to
    // one diode.
    for (const int period : {180, 360}) {
        SCOPED_TRACE(period);
        if (period == 360) w.CheckBox1->userClick();   // one diode: the whole mains period
        const std::string dump = dumpCanvas(w.PaintBox1->canvas());
        // The window is opened in English for this: std::stod() in the default C locale stops at a
        // decimal comma.
        const double upk = std::stod(w.Edit9->text()), umin = std::stod(w.Edit12->text());
        char upkText[32];
        std::snprintf(upkText, sizeof upkText, "\"Upk %.2f V\"", upk);
        EXPECT_TRUE(contains(dump, upkText)) << dump;
        EXPECT_TRUE(contains(dump, "\"Umin " + w.Edit12->text() + " V\"")) << dump;
        EXPECT_TRUE(contains(dump, "\"0 V\""));
        // The 182 px box: 0 V at y 172, Upk at y 15; the axis is the black line down to 172.
        const std::vector<Line> all = lines(dump);
        // The start values lie outside the chart, so a missing axis or curve is noticed. Since y
        // grows downwards, the largest y of the blue curve is its lowest voltage.
        int axis = -1, low = 0, first = 1000, last = 0, steps = 0;
        for (const Line& l : all) {
            if (l.pen == "#000000/1/solid" && l.x1 == l.x2 && l.y1 == 10 && l.y2 == 172) axis = l.x1;
            if (l.pen != "#0000FF/2/solid") continue;
            ++steps;
            first = std::min(first, l.x1);
            last = std::max(last, l.x2);
            low = std::max({low, l.y1, l.y2});
        }
        ASSERT_GT(axis, 10);
        // The curve has one stroke per degree and covers the chart from the axis to the right
        // edge, 180 strokes or 360, so the scale in x differs between the two circuits.
        EXPECT_EQ(steps, period);
        EXPECT_EQ(first, axis);
        EXPECT_EQ(last, 370);   // the box's width less 10
        // 157 px lie between 0 V at 172 and the peak at 15. A minimum of 8 V at a peak of 10 V
        // would be 172 - 126 = 46. One pixel of tolerance is left because the voltage is read from
        // rounded text.
        const int uminY = 172 - int(std::lround(157 * umin / upk));
        EXPECT_NEAR(low, uminY, 1);
        bool uminLine = false, upkLine = false;
        for (const Line& l : all) {
            // Guide lines are the grey dotted horizontals that run the full width from the axis to
            // the right edge. Shorter or vertical ones are skipped.
            if (l.pen != "#808080/1/dot" || l.y1 != l.y2 || l.x1 != axis || l.x2 != 370) continue;
            uminLine = uminLine || std::abs(l.y1 - uminY) <= 1;
            upkLine = upkLine || l.y1 == 15;
        }
        EXPECT_TRUE(uminLine) << dump;
        EXPECT_TRUE(upkLine) << dump;
        // The half period's mark stands halfway across: 90° with the bridge, 180° with one diode.
        const int half = axis + int(std::lround((370 - axis) / 2.0));
        const std::string halfMark = period == 180 ? "90°=" : "180°=";
        bool halfLine = false;
        for (const Line& l : all) halfLine = halfLine || (l.x1 == half && l.x2 == half && l.y1 == 60);
        EXPECT_TRUE(halfLine) << halfMark << dump;
    }
}

TEST_F(StandardCircuits, TheRegulatorDefaultsAndTheUnitToggle) {
    TElectroStandards& w = open("deutsch", 2);
    EXPECT_EQ(w.Edit26->text(), "595,2");
    EXPECT_EQ(w.Label20->caption(), "Widerstandsverhältnis 1 : 2,98");
    EXPECT_EQ(w.Label24->caption(), "Verlustleistung im IC: P= 1750 mW (dU=7,0 V)");
    EXPECT_EQ(w.Label21->caption(), "Referenzspannung Uref= 1250 mV");
    // The result is converted with its unit, 595,2 Ohm to 0,60 kOhm. This label has two units, so
    // a second double click is back at Ohm.
    w.Label34->userDblClick();
    EXPECT_EQ(w.Label34->caption(), "kOhm");
    EXPECT_EQ(w.Edit26->text(), "0,60");
    w.Label34->userDblClick();
    EXPECT_EQ(w.Label34->caption(), "Ohm");
}

TEST_F(StandardCircuits, TheRegulatorsOtherSolvesAndMinInput) {
    TElectroStandards& w = open("english", 2);
    // With the output voltage as the result its edit is locked, and 240 and 720 ohm give 1.25 x 4
    // + 0.036 = 5.036 V.
    w.RadioButton16->userClick();
    EXPECT_FALSE(w.Edit24->enabled());
    w.Edit25->userSetText("240");
    w.Edit26->userSetText("720");
    EXPECT_EQ(w.Edit24->text(), "5.036");
    w.RadioButton18->userClick();
    // The solve before left 5.036 in this edit, so 5 V and 200 ohm are typed again before the
    // minimum input is asked for.
    w.Edit24->userSetText("5");
    w.Edit25->userSetText("200");
    w.Button5->userClick();
    EXPECT_EQ(w.Edit23->text(), "7.00");
    // 10 mA are raised to 20 mA for the calculation, which gives 5 + 1.9 V. The family of
    // RadioButton24 needs 0.5 V above the output.
    w.Edit27->userSetText("10");
    w.Button5->userClick();
    EXPECT_EQ(w.Edit23->text(), "6.90");
    w.RadioButton24->userClick();
    w.Button5->userClick();
    EXPECT_EQ(w.Edit23->text(), "5.50");
}

TEST_F(StandardCircuits, ASmallMarginWarnsByFamily) {
    TElectroStandards& w = open("english", 2);
    // 0.5 V x 250 mA = 125 mW. The loss is small, but the margin is too low for this family, so
    // the edit turns red and the caption gets its exclamation marks.
    w.Edit23->userSetText("5.5");
    EXPECT_EQ(w.Edit23->color(), colors::Red);
    EXPECT_EQ(w.Label24->caption(), " !!! power loss in IC: P= 125 mW (dU=0.5 V) !!! ");
    // The input stays at 5.5 V. The change of family alone lifts the warning and the red, because
    // 0.5 V is enough here, and sets the reference voltage to the start value of the new family.
    w.RadioButton25->userClick();
    EXPECT_EQ(w.Label21->caption(), "reference voltage Uref= 1210 mV");
    EXPECT_EQ(w.Label24->caption().substr(0, 5), "power");
    EXPECT_EQ(w.Edit23->color(), colors::Window);
    // This family shows no loss, so the label is hidden instead of being filled with "?".
    w.RadioButton26->userClick();
    EXPECT_FALSE(w.Label24->visible());
    EXPECT_EQ(w.Label21->caption(), "reference voltage Uref= 1230 mV");
    EXPECT_EQ(w.Label22->caption(), "leakage current Iadj= 0 µA");
    EXPECT_TRUE(w.ImageStabi[4]->visible());
    EXPECT_FALSE(w.ImageStabi[0]->visible());
    // The double click returns the reference voltage to the start value of the chosen family, here
    // 1230 mV.
    w.ScrollBar2->userScroll(1200);
    w.Label21->userDblClick();
    EXPECT_EQ(w.ScrollBar2->position(), 1230);
}

TEST_F(StandardCircuits, AnR1WithoutAPositiveValueShowsQuestionMarks) {
    TElectroStandards& w = open("english", 2);
    w.RadioButton17->userClick();
    // The adjust current of 50 µA makes 5 V across 100 kohm, more than the 3.75 V available, so no
    // positive R1 exists. Everything that builds on the ratio shows "?", and regulatorRatio()
    // reports -1.
    w.Edit26->userSetText("100000");
    EXPECT_EQ(w.Edit25->text(), "?");
    EXPECT_EQ(w.Label20->caption(), "resistor ratio ?");
    EXPECT_EQ(w.Label24->caption(), "power loss in IC: P= ? mW (dU=? V)");
    EXPECT_EQ(w.regulatorRatio(), -1);
}

TEST_F(StandardCircuits, TheResistorWindowTakesTheRatioAndTheDivider) {
    std::vector<frame::ResistorRatio> ratios;
    int dividers = 0;
    auto ratioSlot = frame::resistorRatioToResistorWindow.provide(
        [&](const frame::ResistorRatio& r) { ratios.push_back(r); });
    auto dividerSlot = frame::voltageDividerToResistorWindow.provide([&] { ++dividers; });
    TElectroStandards& w = open("deutsch", 2);
    w.Label20->userDblClick();
    ASSERT_EQ(ratios.size(), 1u);
    EXPECT_EQ(ratios[0].voltageText, "5");
    // The ratio is handed over with three decimals, 595,238 / 200 = 2,976, while the label rounds
    // it to 2,98.
    EXPECT_EQ(ratios[0].ratioText, "2,976");
    w.Button6->userClick();
    EXPECT_EQ(dividers, 1);
    // Without a ratio nothing is handed over.
    w.Edit25->userSetText("0");
    EXPECT_EQ(w.Label20->caption(), "Widerstandsverhältnis ?");
    w.Label20->userDblClick();
    EXPECT_EQ(ratios.size(), 1u);
}

TEST_F(StandardCircuits, ThePicturesAreDrawn) {
    // Each picture's component name is part of its golden file name, so renaming a component
    // requires renaming the file too.
    TElectroStandards& w = open();
    std::vector<Image*> images = {w.Image1, w.Image2, w.Image3, w.Image4, w.Image5, w.Image11};
    images.insert(images.end(), w.ImageStabi.begin(), w.ImageStabi.end());
    images.insert(images.end(), w.ImageMultivibrator.begin(), w.ImageMultivibrator.end());
    for (Image* image : images)
        EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(image->canvas()),
                                             std::filesystem::path(KORVALDE_TEST_DATA) / "circuits" /
                                                 ("standard_" + image->name() + ".canvas"),
                                             1));
}

}  // namespace

namespace {

using namespace platform;

// Opens the page of the real voltage source in German, with the language given through the
// settings alone.
class RealSourcePage : public wintest::WindowHarness {
protected:
    TElectroStandards& open() {
        settings("[Info]\r\nSprache=deutsch\r\n");
        TElectroStandards& w = create(ElectroStandards);
        w.showPage(5);
        return w;
    }
};

TEST_F(RealSourcePage, TheDefaultsThenTheVariantWithU0Given) {
    TElectroStandards& w = open();
    // The defaults are 10 V at 1 A and 8 V at 2 A: Ri = 2 V / 1 A = 2 ohm and U0 = 10 + 1 x 2 = 12
    // V. The results are locked against input.
    EXPECT_EQ(w.LabelRi_Var->caption(), "V1: geg. UL1, IL1, UL2, IL2");
    EXPECT_EQ(w.EditRiRL1->text(), "10,000");
    EXPECT_EQ(w.EditRiRL2->text(), "4,000");
    EXPECT_EQ(w.EditRiU0->text(), "12,000");
    EXPECT_EQ(w.EditRiIsc->text(), "6,000");
    EXPECT_EQ(w.EditRiRi->text(), "2,000");
    EXPECT_FALSE(w.EditRiU0->enabled());
    // In variant 3 U0 becomes an input and keeps the 12 calculated before, so the same source
    // comes out, while IL2 turns from input to result.
    w.ScrollBarRiVar->userScroll(3);
    EXPECT_TRUE(w.EditRiU0->enabled());
    EXPECT_FALSE(w.EditRiIL2->enabled());
    EXPECT_EQ(w.EditRiIsc->text(), "6,000");
    EXPECT_EQ(w.EditRiIL2->text(), "2,000");
    EXPECT_EQ(w.EditRiRL2->text(), "4,000");
    // At the open-circuit voltage no current flows and the load has no finite value. Ri follows
    // from U0 and the first point and stays.
    w.EditRiUL2->userSetText("12");
    EXPECT_EQ(w.EditRiIL2->text(), "?");
    EXPECT_EQ(w.EditRiRL2->text(), "?");
    EXPECT_EQ(w.EditRiRi->text(), "2,000");
}

TEST_F(RealSourcePage, UnitsAreReadAndWrittenInTheirCaption) {
    TElectroStandards& w = open();
    // A result is rewritten in the new unit: 12 V becomes 12000 mV.
    w.LabelRiU0u->userDblClick();
    EXPECT_EQ(w.LabelRiU0u->caption(), "mV");
    EXPECT_EQ(w.EditRiU0->text(), "12000,000");
    w.LabelRiIL1u->userDblClick();   // the same 1 now means 1 mA
    // The text of an input stays and its meaning changes: 10 V / 1 mA = 10000 ohm. A change of
    // unit on an input therefore recalculates the page.
    EXPECT_EQ(w.EditRiRL1->text(), "10000,000");
    w.LabelRiRL1u->userDblClick();
    EXPECT_EQ(w.LabelRiRL1u->caption(), "kOhm");
    EXPECT_EQ(w.EditRiRL1->text(), "10,000");
    // Resistances have three units, so it takes two more double clicks from kOhm to return to Ohm.
    w.LabelRiRL1u->userDblClick();
    EXPECT_EQ(w.LabelRiRL1u->caption(), "mOhm");
    w.LabelRiRL1u->userDblClick();
    EXPECT_EQ(w.LabelRiRL1u->caption(), "Ohm");
}

TEST_F(RealSourcePage, AVoltageRisingWithTheCurrentIsRedOnlyWhereItWasTyped) {
    TElectroStandards& w = open();
    // 12 V at 2 A above 10 V at 1 A is no source with a positive resistance. solveRealSource()
    // marks all four inputs of such a pair, but the window shows the mark on the field typed last.
    w.EditRiUL2->userSetText("12");
    EXPECT_EQ(w.EditRiUL2->color(), colors::Red);
    EXPECT_NE(w.EditRiUL2->hint().find("UL2 unter UL1 beim größeren Strom"), std::string::npos) << w.EditRiUL2->hint();
    // The hint names the broken rule in place of the allowed range, since 12 is within the range.
    EXPECT_EQ(w.EditRiUL2->hint().find("gültig über 0;"), std::string::npos) << w.EditRiUL2->hint();
    for (Edit* e : {w.EditRiUL1, w.EditRiIL1, w.EditRiIL2}) {
        EXPECT_NE(e->color(), colors::Red) << e->name();
        EXPECT_EQ(e->hint().find("UL2 unter"), std::string::npos) << e->name();
    }
    for (Edit* e : {w.EditRiU0, w.EditRiIsc, w.EditRiRi}) EXPECT_EQ(e->text(), "?") << e->name();
    w.EditRiUL2->userSetText("8");
    EXPECT_NE(w.EditRiUL2->color(), colors::Red);
    EXPECT_EQ(w.EditRiUL2->hint().find("UL2 unter"), std::string::npos) << w.EditRiUL2->hint();
    EXPECT_NE(w.EditRiU0->text(), "?");
}

TEST_F(RealSourcePage, ARejectedInputAndThePictureToggle) {
    TElectroStandards& w = open();
    // Equal voltages do not determine a source, and the solver marks both of them. The first stays
    // plain because the user did not just type it.
    w.EditRiUL2->userSetText("10");
    EXPECT_NE(w.EditRiUL1->color(), colors::Red) << "only the field typed last";
    EXPECT_EQ(w.EditRiUL2->color(), colors::Red);
    EXPECT_NE(w.EditRiUL2->hint().find("zwei verschiedene Lastpunkte"), std::string::npos) << w.EditRiUL2->hint();
    EXPECT_EQ(w.EditRiU0->text(), "?");
    // An empty field is red by its own range and leaves the source undetermined as well.
    w.EditRiUL2->userSetText("");
    EXPECT_EQ(w.EditRiUL2->color(), colors::Red);
    EXPECT_EQ(w.EditRiRi->text(), "?");
    EXPECT_TRUE(w.Image4->visible());
    // The two pictures take turns: a click on the visible one hides it and shows the other.
    w.Image4->userClick();
    EXPECT_FALSE(w.Image4->visible());
    EXPECT_TRUE(w.Image5->visible());
    w.Image5->userClick();
    EXPECT_TRUE(w.Image4->visible());
}

}  // namespace

namespace {

using namespace platform;

// Opens the page of the Zener diode in German. Its defaults are 15 V input, 10 V Zener voltage,
// 500 ohm, and one load each by resistance and by current.
class ZenerPage : public wintest::WindowHarness {
protected:
    static bool contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
    TElectroStandards& open() {
        settings("[Info]\r\nSprache=deutsch\r\n");
        TElectroStandards& w = create(ElectroStandards);
        w.showPage(4);
        return w;
    }
};

TEST_F(ZenerPage, TheDefaultsInGerman) {
    TElectroStandards& w = open();
    // 15 V / 500 ohm = 30 mA, and 15 V x 30 mA = 450 mW in the resistor when the output is
    // shorted.
    EXPECT_EQ(w.Label64->caption(), "Kurzschlussstrom Is= 30,0 mA");
    EXPECT_EQ(w.Label67->caption(), "Kurzschlussleistung P(R1)= 450 mW");
    EXPECT_EQ(w.Edit33->text(), "1,000");
    EXPECT_EQ(w.Label51->caption(), "Leistung Last P(R2)= 10,0 mW");
    EXPECT_EQ(w.Label54->caption(), "Ausgangsspannung U2= 10,000 V");
    EXPECT_EQ(w.Label55->caption(), "ZD-Strom Izd= 9,00 mA");
    EXPECT_EQ(w.Label65->caption(), "Strom in R1 I(R1)= 10,0 mA");
    EXPECT_EQ(w.Edit34->text(), "1,250");
    EXPECT_EQ(w.Label57->caption(), "Leistung Last P(R2)= 80,0 mW");
    EXPECT_EQ(w.Label59->caption(), "ZD-Strom Izd= 2,00 mA");
    // The larger diode power of the two loads counts: 9 mA x 10 V = 90 mW against 2 mA x 10 V = 20
    // mW. Without a load the diode takes the whole 10 mA, hence 100 mW, and the same 10 mA are the
    // most a load may draw at 10 V.
    EXPECT_EQ(w.Label50->caption(), "max. Leistung ZD bei definierten Lasten P(ZD)= 90,0 mW");
    EXPECT_EQ(w.Label49->caption(), "max. Leistung R1 bei definierten Lasten P(R1)= 50,0 mW");
    EXPECT_EQ(w.Label68->caption(), "ZD-Leistung ohne Last P(ZD)= 100 mW");
    EXPECT_EQ(w.Label69->caption(),
              "Maximaler Laststrom bei gewünschter Ausgangspannung, Imax = 10,0 mA");
    EXPECT_TRUE(w.Button7->enabled());
}

TEST_F(ZenerPage, TheDiagramByItsScales) {
    TElectroStandards& w = open();
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.PaintBox2->canvas()),
                                         std::filesystem::path(KORVALDE_TEST_DATA) / "circuits" / "zener_default.canvas",
                                         0));
    // 12 mA are more than the 10 mA that the resistor delivers at 10 V, so the output drops to 15
    // - 6 = 9 V and the diode is off. This is a valid case with results, unlike a load above the
    // short-circuit current.
    w.Edit35->userSetText("12");
    EXPECT_EQ(w.Label58->caption(), "Ausgangsspannung U2= 9,000 V");
    EXPECT_EQ(w.Edit34->text(), "0,750");
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.PaintBox2->canvas()),
                                         std::filesystem::path(KORVALDE_TEST_DATA) / "circuits" / "zener_red_load.canvas",
                                         0));
}

TEST_F(ZenerPage, ALoadAboveTheShortCircuitFailsItsCaseOnly) {
    TElectroStandards& w = open();
    // 40 mA exceed the short-circuit current of 30 mA. The maximum powers then rest on the first
    // load alone, and the proposal stays available.
    w.Edit35->userSetText("40");
    EXPECT_EQ(w.Edit35->color(), colors::Red);
    EXPECT_EQ(w.Edit34->text(), "?");
    EXPECT_EQ(w.Label57->caption(), "Leistung Last P(R2)= ? W");
    EXPECT_EQ(w.Label58->caption(), "Ausgangsspannung U2= ? V");
    EXPECT_EQ(w.Label59->caption(), "ZD-Strom Izd= ? A");
    EXPECT_EQ(w.Label66->caption(), "Strom in R1 I(R1)= ? A");
    EXPECT_EQ(w.Label50->caption(), "max. Leistung ZD bei definierten Lasten P(ZD)= 90,0 mW");
    EXPECT_TRUE(w.Button7->enabled());
    EXPECT_TRUE(contains(dumpCanvas(w.PaintBox2->canvas()), "rot markierte Felder"));
}

TEST_F(ZenerPage, TheProposedResistorAndItsUnit) {
    TElectroStandards& w = open();
    w.Button7->userClick();
    EXPECT_EQ(w.Edit31->text(), "384,615");
    EXPECT_EQ(w.Label46->caption(), "Ohm");
    // A proposal this large is written as 114,615 with the unit changed to kOhm, so label and text
    // have to be read together.
    w.Edit4->userSetText("1500");
    w.Button7->userClick();
    EXPECT_EQ(w.Label46->caption(), "kOhm");
    EXPECT_EQ(w.Edit31->text(), "114,615");
    // With the input equal to the Zener voltage nothing drops across the resistor, so there is no
    // proposal and the button is locked.
    w.Edit4->userSetText("10");
    EXPECT_FALSE(w.Button7->enabled());
    EXPECT_EQ(w.Label68->caption(), "ZD-Leistung ohne Last P(ZD)= ? W");
    EXPECT_EQ(w.Label69->caption(), "Maximaler Laststrom bei gewünschter Ausgangspannung, Imax = ? A");
}

TEST_F(ZenerPage, AnEmptyInputVoltageLeavesNoShortCircuitPower) {
    TElectroStandards& w = open();
    // Without an input voltage both loads lose their results, and the short-circuit power has to
    // show "?" too and not a number from a placeholder.
    w.Edit4->userSetText("");
    EXPECT_EQ(w.Edit4->color(), colors::Red);
    EXPECT_EQ(w.Label64->caption(), "Kurzschlussstrom Is= ? A");
    EXPECT_EQ(w.Label67->caption(), "Kurzschlussleistung P(R1)= ? W");
    EXPECT_EQ(w.Label54->caption(), "Ausgangsspannung U2= ? V");
    EXPECT_EQ(w.Label58->caption(), "Ausgangsspannung U2= ? V");
}

TEST_F(ZenerPage, AZenerVoltageNotBelowTheInputIsRedWhereItWasTyped) {
    struct Case {
        Edit* TElectroStandards::*typed;
        const char* text;
    };
    // The same rule is broken from both sides, 20 V of Zener voltage at 15 V input and 8 V input
    // below 10 V. The mark has to be on the field that was typed, in a new window for each case.
    for (const Case& c : {Case{&TElectroStandards::Edit30, "20"}, Case{&TElectroStandards::Edit4, "8"}}) {
        TElectroStandards& w = open();
        Edit* typed = w.*c.typed;
        Edit* other = typed == w.Edit4 ? w.Edit30 : w.Edit4;
        typed->userSetText(c.text);
        EXPECT_EQ(typed->color(), colors::Red);
        EXPECT_TRUE(contains(typed->hint(), "Zenerspannung unter der Eingangsspannung U1")) << typed->hint();
        EXPECT_NE(other->color(), colors::Red);
        EXPECT_FALSE(contains(other->hint(), "Zenerspannung unter")) << other->hint();
        EXPECT_EQ(w.Label54->caption(), "Ausgangsspannung U2= ? V");
        EXPECT_EQ(w.Label55->caption(), "ZD-Strom Izd= ? A");
        EXPECT_FALSE(w.Button7->enabled());
        // Mended, the hint is the range alone again.
        typed->userSetText(typed == w.Edit4 ? "15" : "10");
        EXPECT_NE(typed->color(), colors::Red);
        EXPECT_FALSE(contains(typed->hint(), "Zenerspannung unter")) << typed->hint();
        EXPECT_EQ(w.Label54->caption(), "Ausgangsspannung U2= 10,000 V");
    }
}

TEST_F(ZenerPage, AGivenCurrentOfZeroIsAnOpenLoad) {
    TElectroStandards& w = open();
    // The first load changes from a given resistance to a given current, and the two edits swap
    // their roles.
    w.CheckBoxZDMin->userClick();
    EXPECT_TRUE(w.Edit33->enabled());
    EXPECT_FALSE(w.Edit32->enabled());
    w.Edit33->userSetText("0");
    // The replacement value for an open load is 1e8 ohm, shown here in kOhm.
    EXPECT_EQ(w.Edit32->text(), "100000,000");
}

}  // namespace

namespace {

using namespace platform;

// Opens the multivibrator page in the given language. At the start R1 is the wanted quantity, for
// 440 Hz.
class MultivibratorPage : public wintest::WindowHarness {
protected:
    TElectroStandards& open(const std::string& language = "deutsch") {
        settings("[Info]\r\nSprache=" + language + "\r\n");
        AppSettings.Language = language;
        TElectroStandards& w = create(ElectroStandards);
        w.showPage(3);
        return w;
    }
};

TEST_F(MultivibratorPage, TheDefaultsInGerman) {
    TElectroStandards& w = open();
    // 440 Hz have a period of 2,27 ms, and 17,79 kohm against 15 kohm at equal capacitors give
    // 17,79 / 32,79 = 54,3 %.
    EXPECT_EQ(w.Edit19->text(), "17,79");
    EXPECT_EQ(w.Label32->caption(), "T = 2,27 ms");
    EXPECT_EQ(w.Edit29->text(), "54,3");
    EXPECT_EQ(w.Label31->caption(), "tein/taus = t1/t2 = 118,6 %");
    EXPECT_EQ(w.Edit28->color(), colors::Window);
    EXPECT_FALSE(w.Memo1->visible());
    EXPECT_EQ(w.Label16->caption(), "Widerstand R3, R4");
}

TEST_F(MultivibratorPage, VariantsShowTheirRowsPicturesAndHints) {
    TElectroStandards& w = open("english");
    w.RadioButton2->userClick();
    // R1 has to be typed again because its edit still holds the 17.79 solved at the start. The
    // frequency can be compared with the calculation's 577.08 Hz for 10 kohm after that.
    w.Edit19->userSetText("10");
    EXPECT_EQ(w.Edit18->text(), "577.08");
    // The unit of the frequency has three steps, so three double clicks in all lead back to Hz.
    w.Label40->userDblClick();
    EXPECT_EQ(w.Edit18->text(), "0.58");
    w.Label40->userDblClick();
    w.Label40->userDblClick();
    EXPECT_EQ(w.Label40->caption(), "Hz");
    // The gates need one resistor and one capacitor for the frequency, so the rows of the other
    // parts are hidden. Their values are kept: the variants chosen next calculate with them again.
    w.RadioButton12->userClick();
    EXPECT_FALSE(w.Edit20->visible());
    EXPECT_FALSE(w.Edit22->visible());
    EXPECT_FALSE(w.Edit28->visible());
    EXPECT_TRUE(w.ImageMultivibrator[1]->visible());
    EXPECT_EQ(w.Memo1->lines()[1], "NAND, NOR, NOT possible");
    EXPECT_EQ(w.Edit18->text(), "455.12");
    EXPECT_EQ(w.Label32->caption(), "T = 2.2 ms");
    w.RadioButton19->userClick();
    EXPECT_EQ(w.Label16->caption(), "resistor R3");
    EXPECT_TRUE(w.Edit28->visible());
    EXPECT_EQ(w.Edit18->text(), "9863.27");
    w.RadioButton13->userClick();
    EXPECT_EQ(w.Edit18->text(), "577.08");
    EXPECT_EQ(w.Edit29->text(), "40.0");
    EXPECT_EQ(w.Label31->caption(), "ton/toff = t1/t2 = 66.7 %");
}

TEST_F(MultivibratorPage, TheGatesWithR2WantedSolveForTheFrequency) {
    TElectroStandards& w = open("english");
    // R2 as the wanted quantity does not exist for the gates. The change of variant moves the
    // choice to the frequency, and R2 is unlocked again so that it is not left disabled for the
    // other variants.
    w.RadioButton15->userClick();
    EXPECT_FALSE(w.Edit20->enabled());
    w.RadioButton12->userClick();
    EXPECT_TRUE(w.RadioButton2->checked());
    EXPECT_FALSE(w.Edit18->enabled());
    EXPECT_TRUE(w.Edit20->enabled());
    // R1 was not retyped here: 2 x ln 3 x 17.79 kohm x 100 nF = 3.909 ms, which is 255.83 Hz.
    EXPECT_EQ(w.Edit18->text(), "255.83") << "R1 17.79 kOhm as solved at show time";
}

TEST_F(MultivibratorPage, ABadInputTurnsRedAndLeavesQuestionMarks) {
    TElectroStandards& w = open();
    // A negative capacitance leaves no result, and the period in the caption falls back to "?"
    // with the plain unit s.
    w.Edit21->userSetText("-5");
    EXPECT_EQ(w.Edit21->color(), colors::Red);
    EXPECT_EQ(w.Edit19->text(), "?");
    EXPECT_EQ(w.Edit29->text(), "?");
    EXPECT_EQ(w.Label31->caption(), "tein/taus = t1/t2 = ? %");
    EXPECT_EQ(w.Label32->caption(), "T = ? s");
    w.Edit21->userSetText("100");
    // Yellow is a warning about an unusual value, in contrast to the red of an input that cannot
    // be used.
    w.Edit28->userSetText("2000");
    EXPECT_EQ(w.Edit28->color(), colors::Yellow);
}

}  // namespace

namespace {

class LanguageSwitch : public wintest::WindowHarness {};

TEST_F(LanguageSwitch, CaptionsHintsAndRatioTextFollowAtTheNextShow) {
    settings("[Info]\r\nSprache=deutsch\r\n");
    TElectroStandards& w = create(ElectroStandards);
    w.showPage(3);
    w.RadioButton21->userClick();
    EXPECT_EQ(w.Memo1->lines()[1], "Standardschaltung");
    EXPECT_EQ(w.Edit10->text(), "0,7");
    // The window is hidden and shown again, not created anew, so its texts have to be rewritten on
    // the existing controls. The language comes from the settings text here, without setting
    // AppSettings by hand.
    w.hide();
    settings("[Info]\r\nSprache=english\r\n");
    w.showPage(3);
    EXPECT_EQ(w.TabbedNotebook1->page(3)->caption(), "multivibrator");
    EXPECT_EQ(w.Memo1->lines()[1], "standard variant");
    EXPECT_EQ(w.Label31->caption().substr(0, 8), "ton/toff");
    // The content of an input field is converted too, since a comma left over from German would
    // not match the new decimal mark.
    EXPECT_EQ(w.Edit10->text(), "0.7") << "one decimal mark";
    EXPECT_EQ(w.LabelRi_Var->caption(), "V1: given UL1, IL1, UL2, IL2");
}

}  // namespace
