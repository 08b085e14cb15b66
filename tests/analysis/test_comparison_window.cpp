// The comparison window through the fake services: showing and its ticks,
// the colour set, the chart's controls and numbers, power, the filter chain,
// the mouse zoom, the wheel, the read-out, the power buttons, the imports
// through the combo box and printing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "analysis/compare_chart.h"
#include "analysis/comparison_window.h"
#include "chart_checks.h"
#include "core/frequency_grid.h"
#include "platform/canvas.h"
#include "platform/canvas_dump.h"
#include "window_harness.h"

namespace {

using namespace platform;

// Drives the comparison window as a user would and checks its controls, captions and recorded
// drawing. storeSlot fills the shared BoxSimulationSlot, open() creates, shows and paints the
// window, and the user... calls click, type, drag or import. What was drawn is then read from the
// canvas through texts, curves and drew. Slots and settings are normally prepared before open(),
// because showing ticks the used slots and takes over colours and captions; a later change needs a
// repaint, an activation or a hide and show, depending on what it touches.
std::string boxFile(const std::string& name) {
    return (std::filesystem::path(KORVALDE_TEST_DATA) / "boxes" / name).string();
}

// The numbers feed later expectations: a flat level of 0 dB with 88 dB sensitivity peaks at 88,
// and one driver of 100 W neither raises the curve nor multiplies the power.
resultvalues closedBox(const char* description = "Acme W8") {
    resultvalues v;
    v.BoxType = BoxClosed;
    v.DriverCount = 1;
    v.Description = description;
    v.SPL = 88;
    v.RMSpower = 100;
    v.BoxValue1 = 25.5;
    v.BoxValue6 = 0.707;
    return v;
}

/// Slot k used with a flat level.
void storeSlot(int k, long double level, const resultvalues& values) {
    auto& curve = BoxSimulationSlot.ResultCurves[std::size_t(k)];
    curve.fill(level);
    // Element 0 is not a frequency point and must hold 1 for a used slot. It is set after the
    // fill, which would otherwise leave `level` there, 0 in many tests.
    curve[0] = 1.0L;
    BoxSimulationSlot.ResultValues[std::size_t(k)] = values;
}

// Returns the texts in drawing order, so comparing the whole vector also proves that nothing else
// was written.
std::vector<std::string> texts(const Canvas& canvas) {
    std::vector<std::string> out;
    for (const auto& op : canvas.list().ops)
        if (const auto* t = std::get_if<draw::Text>(&op)) out.push_back(t->text);
    return out;
}

// The pointers lead into the canvas's own list, which a repaint replaces. Fetch them again after
// an action that redraws, as the filter test does after its click.
std::vector<const draw::Polyline*> curves(const Canvas& canvas) {
    std::vector<const draw::Polyline*> out;
    for (const auto& op : canvas.list().ops)
        if (const auto* p = std::get_if<draw::Polyline>(&op)) out.push_back(p);
    return out;
}

// Compares whole texts, so "12" is not found inside a longer label. For parts of a text the tests
// search the output of dumpCanvas.
bool drew(const Canvas& canvas, const std::string& text) {
    const auto all = texts(canvas);
    return std::find(all.begin(), all.end(), text) != all.end();
}

class CompareWindow : public wintest::WindowHarness {
protected:
    // Creates the window on the first call and reuses it afterwards, so settings made on its
    // controls before open() meet the show. The pending paints must run here, or the canvas would
    // have nothing to inspect.
    TResultCompare& open() {
        if (!ResultCompare) create(ResultCompare);
        ResultCompare->show();
        services_.runPendingPaints();
        return *ResultCompare;
    }
    // Replaces the settings as a whole, so colours set earlier in a test are gone too. An open
    // window shows the new language after a repaint or, for its control captions, after being
    // shown again.
    void english() { settings("[Info]\r\nSprache=english\r\n"); }
};

TEST_F(CompareWindow, ShowingTicksExactlyTheUsedSlots) {
    storeSlot(1, 0, closedBox());
    storeSlot(3, 0, closedBox());
    create(ResultCompare);
    // Ticked before the window is shown although slot 2 is empty: showing has to remove the tick,
    // not just add the missing ones.
    ResultCompare->CheckBox2->setChecked(true);
    TResultCompare& w = open();
    EXPECT_TRUE(w.CheckBox1->checked());
    EXPECT_FALSE(w.CheckBox2->checked());
    EXPECT_TRUE(w.CheckBox3->checked());
    // The number in a check box's name is not reliably its slot: CheckBox9 follows pen6 and so
    // belongs to slot 6, while CheckBox5, 6 and 7 are "abs", the legend and "Power".
    EXPECT_FALSE(w.CheckBox9->checked());
    EXPECT_TRUE(w.CheckBox1->font().underline);
    EXPECT_FALSE(w.CheckBox2->font().underline);
    EXPECT_EQ(w.caption(), "Vergleich der Simulationen");
    // (5, 5) lies left of and above the chart, so the caption gains the counts of shown and used
    // slots but no cursor values.
    w.userMouseMove({}, 5, 5);
    EXPECT_EQ(w.caption(), "Vergleich der Simulationen (2/2)");

    english();
    w.hide();
    w.show();
    services_.runPendingPaints();
    EXPECT_EQ(w.caption(), "Compare simulations");
    EXPECT_EQ(w.CheckBox6->caption(), "legend");
    w.userMouseMove({}, 5, 5);
    EXPECT_EQ(w.caption(), "Compare simulations (2/2)");
}

TEST_F(CompareWindow, TheActivationCountsTheUsedSlots) {
    storeSlot(2, 0, closedBox());
    TResultCompare& w = open();
    w.CheckBox2->setChecked(false);
    // A wrong count is planted to show that activation counts afresh. The result 0/1 also shows
    // that slot 2, already known to the window, is not ticked again after being unticked.
    w.UsedSlotCount = 5;
    mainWindow().show();
    mainWindow().userActivate();
    w.userActivate();
    w.userMouseMove({}, 5, 5);
    EXPECT_EQ(w.caption(), "Vergleich der Simulationen (0/1)");
}

TEST_F(CompareWindow, TheColourSetIsBoundedAndABlackBackgroundHasWhiteTexts) {
    // Out-of-range parts are brought into 0 to 255: red 300 becomes 255, green -5 becomes 0, grid
    // grey 400 becomes 255. Curve and swatch are therefore both expected in rgb(255, 0, 0).
    settings("[CompareColor]\r\nbackground=1\r\nRed1=300\r\nGreen1=-5\r\nBlue1=0\r\nRGBgrid=400\r\npen1=1\r\n");
    storeSlot(1, 0, closedBox());
    TResultCompare& w = open();
    EXPECT_EQ(w.color(), colors::Black);
    EXPECT_EQ(w.CheckBox5->font().color, colors::White);
    EXPECT_EQ(w.Label1->font().color, colors::White);
    // The slot's number in the text colour, its colour on the swatch beside it.
    EXPECT_EQ(w.CheckBox1->font().color, colors::White);
    EXPECT_TRUE(w.CheckBox1->font().bold);
    bool swatch = false;
    for (const auto& op : w.canvas().list().ops)
        if (const auto* r = std::get_if<draw::Rectangle>(&op))
            swatch = swatch || (r->brush.color == rgb(255, 0, 0) && r->rect.left == w.CheckBox1->left() + 28);
    EXPECT_TRUE(swatch);
    EXPECT_EQ(w.Colours.gridGrey, 255);
    const auto drawn = curves(w.canvas());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->pen.color, rgb(255, 0, 0));
    EXPECT_EQ(drawn[0]->pen.width, 3) << "pen1: wider than the 2 px of every curve";

    // Empty settings bring back the defaults, and the window has to be hidden and shown because it
    // takes its colours over when shown.
    settings("");
    w.hide();
    w.show();
    services_.runPendingPaints();
    EXPECT_EQ(w.color(), colors::White);
    EXPECT_EQ(w.CheckBox5->font().color, colors::Black);
    EXPECT_EQ(w.CheckBox2->font().color, colors::Black);
    EXPECT_TRUE(w.CheckBox9->font().bold) << "pen6 defaults to true";
}

TEST_F(CompareWindow, NothingIsDrawnWithoutAShownSlot) {
    TResultCompare& w = open();
    // The bars' range is said before any curve shows.
    EXPECT_EQ(w.Label1->caption(), "f= 20 ... 400 Hz, L= -18 ... 12 dB");
    // No frame, no grid: only the reason (and the slots' colour swatches).
    const std::vector<std::string> noneStored{
        "Keine Simulation gespeichert: eine Box aus ihrem Fenster exportieren oder mit der Liste #1 .. #6 neben den "
        "Knöpfen eine Datei importieren."};
    EXPECT_EQ(texts(w.canvas()), noneStored);
    for (const auto& op : w.canvas().list().ops)
        EXPECT_TRUE(std::holds_alternative<draw::Text>(op) || std::holds_alternative<draw::Rectangle>(op));
    storeSlot(1, 0, closedBox());
    // A plain repaint is used on purpose: showing or activating the window would tick slot 1. This
    // way the slot is stored but not ticked, which calls for the second explanation.
    w.repaint();
    const std::vector<std::string> noneShown{"Keine Simulation ausgewählt: oben einen Kanal 1 .. 6 ankreuzen."};
    EXPECT_EQ(texts(w.canvas()), noneShown);
    EXPECT_FALSE(w.CheckBoxRCFilterAll->enabled());
}

TEST_F(CompareWindow, TheChartAtTheDesignPositions) {
    storeSlot(1, -3, closedBox());
    TResultCompare& w = open();
    EXPECT_EQ(w.Label1->caption(), "f= 20 ... 400 Hz, L= -18 ... 12 dB");
    EXPECT_EQ(w.chartTop(), 63);
    EXPECT_EQ(w.ChartMarginLeft, 20);
    EXPECT_TRUE(drew(w.canvas(), "Korvalde 3.5.3.0"));
    EXPECT_TRUE(drew(w.canvas(), "-18"));
    EXPECT_TRUE(drew(w.canvas(), "12"));
    EXPECT_TRUE(drew(w.canvas(), "geschlossen"));
    EXPECT_TRUE(drew(w.canvas(), "100")) << "mode 3: 50 Hz lines from 100 Hz";
    const frame::ChartFrame chart = w.chartFrame();
    const auto drawn = curves(w.canvas());
    ASSERT_EQ(drawn.size(), 1u);
    // One point per hertz with both ends included: 20 to 400 Hz gives 381.
    EXPECT_EQ(drawn[0]->points.size(), 381u);
    EXPECT_EQ(drawn[0]->points.front(), (Point{20, frame::chartY(chart, -3)}));

    // The legend: 185 pixels wide, 85 per entry, right of the chart from its
    // top, where no curve runs.
    EXPECT_EQ(chart.right, w.clientWidth() - 20 - 185 - 10);
    bool legend = false;
    for (const auto& op : w.canvas().list().ops)
        if (const auto* r = std::get_if<draw::Rectangle>(&op))
            legend = legend || r->rect == Rect{chart.right + 10, chart.top, chart.right + 195, chart.top + 85};
    EXPECT_TRUE(legend);
    w.CheckBox6->userClick();
    // The box type is written in the legend, so its absence shows that the legend is gone.
    EXPECT_FALSE(drew(w.canvas(), "geschlossen"));
}

TEST_F(CompareWindow, AbsoluteLevelsCentreOnTheMeanPeak) {
    storeSlot(1, 2, closedBox());   // peak 2 + 88 = 90 dB
    resultvalues two = closedBox();
    two.SPL = 93;                   // peak 95 dB
    two.DriverCount = 2;            // drawn 3 dB higher, not counted in the peak
    storeSlot(2, 2, two);
    TResultCompare& w = open();
    w.CheckBox5->userClick();
    // The peaks 90 and 95 have the mean 92.5, which comes to 92, and the default top of 12 dB is
    // added: 104. Had the 3 dB of the two drivers counted, the mean would be about 94 and the top
    // 106.
    EXPECT_EQ(w.ChartDbTop, 104);
    EXPECT_EQ(w.Label1->caption(), "f= 20 ... 400 Hz, L= 74 ... 104 dB");
    const frame::ChartFrame chart = w.chartFrame();
    const auto drawn = curves(w.canvas());
    ASSERT_EQ(drawn.size(), 2u);
    // The curves are flat, so the index 5 is arbitrary.
    EXPECT_EQ(drawn[0]->points[5].y, frame::chartY(chart, 90));
    EXPECT_EQ(drawn[1]->points[5].y, frame::chartY(chart, double(95 + 10 * std::log10(2.0L))));
}

TEST_F(CompareWindow, PowerShiftsTheCurvesAndColoursItsEdits) {
    storeSlot(1, 0, closedBox());
    TResultCompare& w = open();
    // "Power" depends on "abs" and stays disabled until that is ticked, which is why CheckBox5 is
    // clicked first.
    EXPECT_FALSE(w.CheckBox7->enabled());
    w.CheckBox5->userClick();
    w.CheckBox7->userClick();
    EXPECT_TRUE(w.PowerEdit[1]->visible());
    EXPECT_TRUE(w.RMSButton->visible());
    // Power enters as 10 * log10(P): 100000 W adds 50 dB to 88. Refused texts turn the edit red
    // and count as 1 W. "0,5" follows "100000", so the return to 88 shows that the last valid
    // power is not kept.
    const struct { const char* text; Color colour; double top; } cases[] = {
        {"1", colors::Window, 88}, {"100000", colors::Window, 138}, {"0,5", colors::Red, 88},
        {"100001", colors::Red, 88}, {"", colors::Red, 88}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        w.PowerEdit[1]->userSetText(c.text);
        EXPECT_EQ(w.PowerEdit[1]->color(), c.colour);
        EXPECT_EQ(w.ChartDbTop, 12 + int(c.top));
    }
    // Unticking "abs" unticks and disables "Power" and hides its controls.
    w.CheckBox5->userClick();
    EXPECT_FALSE(w.CheckBox7->checked());
    EXPECT_FALSE(w.CheckBox7->enabled());
    EXPECT_FALSE(w.PowerEdit[1]->visible());
    EXPECT_FALSE(w.Button6->visible());
}

TEST_F(CompareWindow, TheFilterChainBoxesAndItsWarning) {
    storeSlot(1, 0, closedBox());
    FilterChain.StepCount = 1;
    FilterChain.ChainMax = 0.5;
    FilterChain.TotalLevel.fill(-6);
    TResultCompare& w = open();
    EXPECT_TRUE(w.CheckBoxRCFilter[1]->enabled());
    EXPECT_TRUE(w.LabelMaxRCWarn->visible());
    EXPECT_EQ(w.LabelMaxRCWarn->hint(), "Maximalwert im RC-Export ist größer als 0 dB (0,50 dB)!");
    const frame::ChartFrame chart = w.chartFrame();
    // Ticks the six filter boxes at once, yet a single curve appears, because filter boxes of
    // empty slots draw nothing. The chain's level is added to the curve, here 0 - 6 = -6 dB.
    w.CheckBoxRCFilterAll->userClick();
    EXPECT_TRUE(w.CheckBoxRCFilter[6]->checked());
    ASSERT_EQ(curves(w.canvas()).size(), 1u);
    EXPECT_EQ(curves(w.canvas())[0]->points[3].y, frame::chartY(chart, -6));
    // The legend says which curve carries the chain, how many steps it has and its maximum.
    std::string drawn = dumpCanvas(w.canvas());
    EXPECT_NE(drawn.find("\"+ RC-Filterexport: Kanal 1\""), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("\"1 Schritt, max. 0,50 dB\""), std::string::npos);
    EXPECT_EQ(drawn.find("Pegelbereich"), std::string::npos) << "the curve lies within the range";
    // -60 dB is far below the range's lower end of -18 dB, so the curve would lie on the bottom
    // edge and could be mistaken for a real level.
    FilterChain.TotalLevel.fill(-60);
    w.repaint();
    services_.runPendingPaints();
    drawn = dumpCanvas(w.canvas());
    EXPECT_NE(drawn.find("mit RC-Filterexport unter dem Pegelbereich: Bereich vergrößern"), std::string::npos)
        << "a curve pinned to the bottom edge is named";
    FilterChain.TotalLevel.fill(-6);

    english();
    // A tiny positive maximum, as rounding can leave behind, must not raise the warning, so
    // comparing strictly with 0 would be wrong.
    FilterChain.ChainMax = 1e-11;
    w.repaint();
    EXPECT_FALSE(w.LabelMaxRCWarn->visible());
    FilterChain.ChainMax = 2;
    w.repaint();
    EXPECT_EQ(w.LabelMaxRCWarn->hint(), "maximum value in RC export is greater than 0 dB (2.00 dB)!");

    // Without steps: unticked, disabled, and the warning goes.
    FilterChain.StepCount = 0;
    w.repaint();
    EXPECT_FALSE(w.CheckBoxRCFilter[1]->checked());
    EXPECT_FALSE(w.CheckBoxRCFilter[1]->enabled());
    EXPECT_FALSE(w.CheckBoxRCFilterAll->enabled());
    EXPECT_FALSE(w.LabelMaxRCWarn->visible());
}

TEST_F(CompareWindow, DragsAlwaysStartFromTheAnchor) {
    storeSlot(1, 0, closedBox());
    TResultCompare& w = open();
    // Read before the drag, as the expected value must rest on the scale in force when the button
    // went down.
    const long double perDb = w.PixelsPerDb;
    w.userMouseDown(MouseButton::Left, {}, 500, 300);
    ShiftState left;
    left.left = true;
    // A move is measured from the press at (500, 300), not added to the move before. The second
    // one ends 50 pixels up and 20 left, giving that shift exactly; adding both moves would count
    // 70 pixels upwards.
    w.userMouseMove(left, 500, 280);
    w.userMouseMove(left, 480, 250);
    EXPECT_EQ(w.BarDBMax->position(), 12 - int(analysis::roundHalfEven(50 / perDb)));
    EXPECT_EQ(w.BarFMin->position(), 22);

    w.userMouseDown(MouseButton::Right, {}, 500, 300);
    ShiftState right;
    right.right = true;
    // The same holds for the right button, which changes the spans: 100 pixels left widen 380 Hz
    // to 400, and 40 pixels up narrow 30 dB to 28.
    w.userMouseMove(right, 450, 300);
    w.userMouseMove(right, 400, 260);
    EXPECT_EQ(w.BarFBreite->position(), 400);
    EXPECT_EQ(w.BarDBBreite->position(), 28);
}

TEST_F(CompareWindow, TheWheelMovesTheTopLevelAndTheResetButtonTheRanges) {
    storeSlot(1, 0, closedBox());
    TResultCompare& w = open();
    w.userMouseWheel(true, {}, 400, 300);
    EXPECT_EQ(w.BarDBMax->position(), 11);
    // 30 is the upper limit of the top level, so the opposite wheel step leaves it there.
    w.BarDBMax->setPosition(30);
    w.userMouseWheel(false, {}, 400, 300);
    EXPECT_EQ(w.BarDBMax->position(), 30);
    w.BarFMin->setPosition(50);
    w.BarDBBreite->setPosition(10);
    // Reset does not restore the opening view: the span becomes 180 Hz instead of 380, giving 20
    // to 200 Hz.
    w.SpeedButton5->userClick();
    EXPECT_EQ(w.BarFMin->position(), 20);
    EXPECT_EQ(w.BarFBreite->position(), 180);
    EXPECT_EQ(w.BarDBMax->position(), 12);
    EXPECT_EQ(w.BarDBBreite->position(), 30);
    EXPECT_EQ(w.Label1->caption(), "f= 20 ... 200 Hz, L= -18 ... 12 dB");
}

TEST_F(CompareWindow, TheCursorReadOut) {
    storeSlot(1, 0, closedBox());
    TResultCompare& w = open();
    // The chart's top left corner is the point whose values are known exactly: the lowest
    // frequency and the top level.
    w.userMouseMove({}, w.ChartMarginLeft, w.chartTop());
    EXPECT_EQ(w.caption(), "Vergleich der Simulationen (1/1), Cursor f=20Hz, 12,0dB");
    EXPECT_EQ(w.cursor(), Cursor::Cross);
    english();
    w.repaint();
    w.userMouseMove({}, w.ChartMarginLeft, w.chartTop());
    EXPECT_EQ(w.caption(), "Compare simulations (1/1), cursor f=20Hz, 12.0dB");
}

TEST_F(CompareWindow, ThePowerButtons) {
    // The full power is RMS power times drivers, doubled for push-pull: 100 * 2 * 2 = 400 W for
    // slot 1. Slot 3 has the count 0, taken as 1, and gets 100 * 1 * 2 = 200 W.
    resultvalues push = closedBox();
    push.BoxType = BoxClosedBandPassPushPull;
    push.RMSpower = 100;
    push.DriverCount = 2;
    storeSlot(1, 0, push);
    resultvalues small = closedBox();
    small.RMSpower = 50;
    storeSlot(2, 0, small);
    resultvalues none = push;
    none.DriverCount = 0;   // a band-pass imported without srnr
    storeSlot(3, 0, none);
    resultvalues quiet = closedBox();
    quiet.RMSpower = 0.5;
    storeSlot(4, 0, quiet);
    TResultCompare& w = open();
    w.CheckBox5->userClick();
    w.CheckBox7->userClick();
    // A recognisable text, so that an edit left alone can be told from one that was rewritten.
    w.PowerEdit[4]->userSetText("7");
    w.RMSButton->userClick();
    EXPECT_EQ(w.PowerEdit[1]->text(), "400");
    EXPECT_EQ(w.PowerEdit[2]->text(), "50");
    EXPECT_EQ(w.PowerEdit[3]->text(), "200");
    EXPECT_EQ(w.PowerEdit[4]->text(), "7") << "below 1 W keeps its text";

    w.CheckBox2->userClick();   // unticked: its edit keeps its text
    // The ticked slots get one common power, the smaller of 400 and 200 W. The unticked 50 W of
    // slot 2 and the 0.5 W of slot 4 do not pull it down, yet slot 4 receives the result.
    w.Button6->userClick();
    EXPECT_EQ(w.PowerEdit[1]->text(), "200") << "the driver count 0 counts as 1";
    EXPECT_EQ(w.PowerEdit[2]->text(), "50");
    EXPECT_EQ(w.PowerEdit[4]->text(), "200");

    w.RMSButton1W->userClick();
    EXPECT_EQ(w.PowerEdit[1]->text(), "1");
    EXPECT_EQ(w.PowerEdit[2]->text(), "50");
}

TEST_F(CompareWindow, AnImportFillsTheChosenSlot) {
    storeSlot(2, 0, closedBox("old"));
    // Planted as the trace of a box export. An import has to clear it, or old grid data would stay
    // beside the new curve.
    BoxSimulationSlot.ResultGrid[2][0] = 1.0;
    TResultCompare& w = open();
    w.CheckBox2->setChecked(false);
    // The answer of the file dialog is queued before the choice that opens it. The list counts
    // from 0, so choosing entry 1 fills slot 2 and entry 3 would fill slot 4.
    services_.queueFile(boxFile("closed_config.kvlcfg"), 1);
    w.ComboBox1->userChoose(1);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(w.CheckBox2->checked());
    EXPECT_EQ(BoxSimulationSlot.ResultValues[2].Description, "Acme W8");
    EXPECT_EQ(BoxSimulationSlot.ResultGrid[2][0], 0) << "the earlier box export's grid row is cleared";
    EXPECT_EQ(refreshed_, std::vector<int>{3});
    EXPECT_TRUE(drew(w.canvas(), "2x Acme W8"));

    // A failed import tells why and keeps the slot's simulation.
    const std::string bad = path("bad.txt");
    // One data row and no mounting line, so the import fails while slot 2 still holds the
    // simulation just imported.
    std::string text = "Korvalde simulations file, Version 3.5.3.0\r\nX\tY\r\nf (Hz)\tlevel (dB)\r\n1\t2\r\n";
    testfiles::writeAll(bad, text);
    services_.queueFile(bad, 1);
    w.ComboBox1->userChoose(1);
    EXPECT_EQ(messages(), std::vector<std::string>{"Konnte nicht alle Werte aus Datei einlesen, Fehler:0-0"});
    EXPECT_TRUE(BoxSimulationSlot.used(2));
    EXPECT_EQ(BoxSimulationSlot.ResultValues[2].Description, "Acme W8");

    services_.queueFile(path("gone.kvlcfg"), 1);
    w.ComboBox1->userChoose(3);
    // The list holds the new message alone, since the check before has already taken the earlier
    // one.
    EXPECT_EQ(messages(), std::vector<std::string>{"keine Datei, nichts zu importieren"});
    EXPECT_FALSE(BoxSimulationSlot.used(4));
}

TEST_F(CompareWindow, PrintingAsksFirst) {
    TResultCompare& w = open();
    w.SpeedButton3->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Fenster drucken?"});
    // Without a queued answer the question does not count as confirmed, and nothing may reach the
    // printer.
    EXPECT_TRUE(services_.printedForms().empty());
    services_.queueAnswer(MsgResult::Yes);
    w.SpeedButton3->userClick();
    EXPECT_EQ(services_.printedForms().size(), 1u);
}

TEST_F(CompareWindow, AFileOfLevelsBeyondAThousandDecibelsIsRefused) {
    // A configuration file whose sensitivity is a 308-digit number: in "abs"
    // mode its offset would be no integer.
    std::string file = "[TSP]\r\nmanufactor=Acme\r\nname=W8\r\nSPL=1" + std::string(307, '0') +
                       "\r\n[closed]\r\nkey=1\r\n[simulation]\r\nsavedfrom=closed\r\n";
    for (int f = 1; f <= 1000; ++f) file += "f" + std::to_string(f) + "=0\r\n";
    testfiles::writeAll(path("huge.kvlcfg"), file);
    storeSlot(1, 0, closedBox());
    TResultCompare& w = open();
    w.CheckBox5->userClick();
    services_.queueFile(path("huge.kvlcfg"), 1);
    w.ComboBox1->userChoose(1);
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Die Datei enthält Pegel außerhalb -1000 .. 1000 dB: nichts wurde importiert."});
    EXPECT_FALSE(BoxSimulationSlot.used(2));
    // The top still follows slot 1 alone, 12 + 88 = 100, so the refused file has not touched the
    // scale.
    EXPECT_EQ(w.ChartDbTop, 12 + 88);
    // The same file with a curve point beyond is refused as well.
    file.replace(file.find("SPL=1"), 313, "SPL=88");
    file.replace(file.find("f500=0"), 6, "f500=-99999");
    testfiles::writeAll(path("deep.kvlcfg"), file);
    services_.queueFile(path("deep.kvlcfg"), 1);
    w.ComboBox1->userChoose(1);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_FALSE(BoxSimulationSlot.used(2));
}

TEST_F(CompareWindow, TheChartIsReadableWithFiveSlotsAndTheLegendBesideIt) {
    for (const char* language : {"deutsch", "english"}) {
        settings(std::string("[Info]\r\nSprache=") + language + "\r\n");
        // Rising responses as boxes give them, each flat from 100 Hz on.
        for (int k = 1; k <= 5; ++k) {
            storeSlot(k, 0, closedBox());
            auto& curve = BoxSimulationSlot.ResultCurves[std::size_t(k)];
            // Point 0 is left out to keep the used mark. The slope meets the flat part without a
            // step: at 100 Hz, -40 + 0.4 * 100 is 0. Subtracting k puts the five curves 1 dB
            // apart, close enough to make labels and lines compete for room.
            for (int f = 1; f <= 1001; ++f) curve[std::size_t(f)] = f < 100 ? -40 + 0.4L * f - k : -k;
        }
        TResultCompare& w = open();
        for (int width : {992, 1400}) {
            w.setClientSize(width, 900);
            services_.runPendingPaints();
            w.repaint();
            SCOPED_TRACE(std::string(language) + " " + std::to_string(width));
            EXPECT_TRUE(chartcheck::readable(w.canvas()));
            const frame::ChartFrame chart = w.chartFrame();
            for (const auto* c : curves(w.canvas()))
                for (const Point& p : c->points) EXPECT_LE(p.x, chart.right) << "no curve under the legend";
        }
        // Clearing destroys the window, and the pointer must be nulled as well: open() creates a
        // window when it is null and would otherwise use the dead one in the second language.
        platform::application().clear();
        ResultCompare = nullptr;
    }
}

TEST_F(CompareWindow, ABoxExportedWhileTheWindowIsOpenIsTickedWhenTheUserComesBack) {
    storeSlot(1, 0, closedBox());
    TResultCompare& w = open();
    EXPECT_TRUE(w.CheckBox1->checked());
    storeSlot(2, 0, closedBox("new"));
    // Leaving for the main window and coming back is what makes the window look for newly used
    // slots; storing alone changes no tick.
    mainWindow().show();
    mainWindow().userActivate();
    w.userActivate();
    services_.runPendingPaints();
    EXPECT_TRUE(w.CheckBox2->checked());
    EXPECT_EQ(curves(w.canvas()).size(), 2u);
    // A slot the user unticked stays unticked.
    w.CheckBox1->userClick();
    // The return now finds no new slot, so it must respect the user's choice, unlike a show, which
    // sets the ticks from the used slots.
    mainWindow().userActivate();
    w.userActivate();
    EXPECT_FALSE(w.CheckBox1->checked());
}

TEST_F(CompareWindow, TheImportListAndTheBarsSayWhatTheyAre) {
    TResultCompare& w = open();
    EXPECT_EQ(w.ComboBox1->placeholder(), "Import");
    EXPECT_EQ(w.LabelBarFMin->caption(), "f");
    EXPECT_EQ(w.LabelBarFBreite->caption(), "Bereich");
    EXPECT_FALSE(w.BarFMin->hint().empty());
    EXPECT_FALSE(w.PowerEdit[1]->hint().empty());
    // The German hint must not fall back on the English word.
    EXPECT_EQ(w.PowerEdit[1]->hint().find("Power"), std::string::npos) << "German hint: " << w.PowerEdit[1]->hint();
    english();
    // Captions and placeholder are set when the window is shown, so it has to be hidden and shown
    // for the new language.
    w.hide();
    w.show();
    EXPECT_EQ(w.ComboBox1->placeholder(), "import");
    EXPECT_EQ(w.LabelBarFBreite->caption(), "span");
    EXPECT_EQ(w.CheckBox6->caption(), "legend");
}

}  // namespace
