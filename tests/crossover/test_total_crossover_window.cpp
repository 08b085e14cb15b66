// The total crossover window: the section boxes follow what was published,
// every change recomputes and draws the total, the labels and hints, the
// colours of [CompareColor], the range reset, the label double-clicks and
// the caption read-outs.

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "core/frequency_grid.h"
#include "core/shared_records.h"
#include "crossover/total_crossover_window.h"
#include "window_harness.h"

namespace {

using namespace platform;

/// Publishes branch b flat at `level` dB on first..last with a parts record.
void publish(int b, int first, int last, double level, std::array<double, 12> parts = {2, 0.391, 16.2, 0, 0, 8}) {
    TCrossoverExchange& x = CrossoverExchange;
    for (int i = first; i <= last; ++i) {
        x.CrossoverLevel[std::size_t(b)][std::size_t(i)] = level;
        x.CrossoverPhase[std::size_t(b)][std::size_t(i)] = 0;
    }
    // Element 0 is no sample: the level row keeps the first valid index there and the phase row
    // the last. So first must be at least 1, because these two lines run after the loop and would
    // overwrite a sample at index 0.
    x.CrossoverLevel[std::size_t(b)][0] = first;
    x.CrossoverPhase[std::size_t(b)][0] = last;
    x.CrossoverParts[std::size_t(b)] = parts;
}

// Adds the bool as 0 or 1, so n counts the curves of the last painted list. Grid and frame do not
// disturb the count: the empty chart is expected to give 0 and one drawn total gives 2.
int polylines(const Form& w) {
    int n = 0;
    for (const DrawOp& op : w.canvas().list().ops) n += std::holds_alternative<draw::Polyline>(op);
    return n;
}

// Creating and showing are separate steps, because creation marks the sections unpublished. A test
// that wants a branch ticked from the start calls make(), then publish() or settings(), and then
// show(); publishing before make() would be undone.
class TotalWindow : public wintest::WindowHarness {
protected:
    /// The window as the program creates it (which marks the sections unpublished).
    Tweiche& make() { return create(weiche); }
    // Showing leaves the painting pending, so the queued paints are run here. Without that, a test
    // would look at an operation list that does not hold the chart yet. The window must already
    // exist through make().
    Tweiche& show() {
        weiche->show();
        services_.runPendingPaints();
        return *weiche;
    }
    Tweiche& open() {
        make();
        return show();
    }
    // Row 3 of the exchange receives the computed total, next to the branches 0 to 2. The
    // frequency goes through the shared grid index, so the value is that of a grid point and not
    // an interpolated one.
    double totalAt(double f) const { return CrossoverExchange.CrossoverLevel[3][std::size_t(FrequencyToIndex(f))]; }
};

TEST_F(TotalWindow, WithNothingPublishedTheBoxesAreOffAndTheChartEmpty) {
    Tweiche& w = open();
    for (CheckBox* box : {w.CheckBox1, w.CheckBox2, w.CheckBox3}) {
        EXPECT_FALSE(box->checked());
        EXPECT_FALSE(box->enabled());
    }
    EXPECT_EQ(polylines(w), 0);
    // A first index of 0 in the header element marks a row as empty, so no total is offered to
    // other readers either.
    EXPECT_EQ(CrossoverExchange.CrossoverLevel[3][0], 0.0);
    bool reason = false;
    for (const DrawOp& op : w.canvas().list().ops)
        if (const auto* t = std::get_if<draw::Text>(&op); t && t->text.starts_with("Kein Weichenzweig übernommen"))
            reason = true;
    EXPECT_TRUE(reason) << "the empty chart says why";
    w.userMouseMove({}, 300, 300);
    EXPECT_EQ(w.caption(), "Gesamtweiche") << "no read-out without a ticked section";
}

// Publishing does not notify the window. It takes up a new branch when the update button is
// clicked or when it is shown again, and both ways are tried here.
TEST_F(TotalWindow, SectionsPublishedWhileHiddenAreTickedOnShowOrUpdate) {
    Tweiche& w = open();
    publish(0, 100, 3000, 0);
    w.SpeedButton2->userClick();
    EXPECT_TRUE(w.CheckBox1->checked());
    EXPECT_TRUE(w.CheckBox1->enabled());
    EXPECT_EQ(polylines(w), 2) << "level and phase";
    EXPECT_NEAR(totalAt(1000), 0, 1e-3);

    w.close();
    publish(2, 100, 3000, 0);
    // Zeroing the header element is enough to withdraw a branch; its samples stay in the row but
    // no longer count.
    CrossoverExchange.CrossoverLevel[0][0] = 0;   // the low pass was emptied meanwhile
    w.show();
    services_.runPendingPaints();
    EXPECT_FALSE(w.CheckBox1->checked());
    EXPECT_FALSE(w.CheckBox1->enabled());
    EXPECT_TRUE(w.CheckBox3->checked());
    // The hint is built from the default parts record: 0.391 is rounded to 0,4 with one decimal,
    // 16.2 is written 16,20 with two, and the 8 in the sixth place becomes 8,0 Ohm.
    EXPECT_EQ(w.CheckBox3->hint(), "HP 2. Ordnung: C1=0,4 µF, L1=16,20 mH an 8,0 Ohm");
}

TEST_F(TotalWindow, EveryControlRecomputesTheTotal) {
    make();
    publish(0, 10, 3690, 0);
    publish(2, 10, 3690, 0);
    Tweiche& w = show();
    // Two equal branches in phase double the amplitude: 20 * log10(2) = 6.0206 dB.
    EXPECT_NEAR(totalAt(1000), 6.0206, 1e-3);
    // With one branch inverted the two equal signals cancel. The test asks for a very low level
    // instead of an exact one, since the logarithm of a vanishing sum has no useful value. The
    // second click takes the inversion back for the steps that follow.
    w.CheckBox6->userClick();
    EXPECT_LT(totalAt(1000), -140);
    w.CheckBox6->userClick();
    // The bar counts half decibels, so -7 stands for -3.5 dB on branch 0. Its amplitude is then
    // 0.668, and with the other branch at 1 the sum 1.668 gives about 4.45 dB.
    w.ScrollBar1->userScroll(-7);
    EXPECT_EQ(w.Label1->caption(), "-3,5 dB");
    EXPECT_NEAR(totalAt(1000), 20 * std::log10(1 + std::pow(10, -3.5 / 20)), 1e-3);
    // Unticking the third section leaves branch 0 alone, so its own -3.5 dB become the total. The
    // distance steps below rely on this single branch.
    w.CheckBox3->userClick();
    EXPECT_NEAR(totalAt(1000), -3.5, 1e-3);

    EXPECT_EQ(w.Label4->caption(), "0 mm");
    EXPECT_EQ(w.Label4->hint(), "Abstand bei Phasenberechnung ignoriert");
    // The bar moves, but the label stays at 0 mm until the distance is taken into account with
    // CheckBox10. Then position 250 reads as 1250 mm, so the bar holds the deviation from 1000 mm.
    w.ScrollBar4->userScroll(250);
    EXPECT_EQ(w.Label4->caption(), "0 mm");
    w.CheckBox10->userClick();
    EXPECT_EQ(w.Label4->caption(), "1250 mm");
    EXPECT_EQ(w.Label4->hint(), "Abstand Hörer zum Lautsprecher 1250 mm");
    // For a single branch the distance changes just the phase, so the level must not move until
    // CheckBox8 is ticked as well. After that 1250 mm against 1000 mm costs 20 * log10(1.25) =
    // 1.94 dB.
    EXPECT_NEAR(totalAt(1000), -3.5, 1e-3);
    w.CheckBox8->userClick();
    EXPECT_NEAR(totalAt(1000), -3.5 - 20 * std::log10(1.25), 1e-3);
}

TEST_F(TotalWindow, DoubleClickedLabelsSetTheirBarsToZero) {
    make();
    publish(0, 10, 3690, 0);
    Tweiche& w = show();
    ScrollBar* bars[6] = {w.ScrollBar1, w.ScrollBar2, w.ScrollBar3, w.ScrollBar4, w.ScrollBar5, w.ScrollBar6};
    Label* labels[6] = {w.Label1, w.Label2, w.Label3, w.Label4, w.Label5, w.Label6};
    // The two arrays pair label and bar by index. Each bar is first moved away from 0, so that the
    // double-click has something to undo.
    for (int k = 0; k < 6; ++k) {
        bars[k]->userScroll(20);
        labels[k]->userDblClick();
        EXPECT_EQ(bars[k]->position(), 0) << k;
    }
    // The revision is taken after the loop, when the first bar already stands at 0. An unchanged
    // number shows that the second double-click drew nothing.
    const unsigned long revision = w.canvas().revision();
    w.Label1->userDblClick();
    EXPECT_EQ(w.canvas().revision(), revision) << "a bar already at 0 does not recompute";
}

TEST_F(TotalWindow, TheRangeResetLeavesTheWidthOneStepBelowItsTop) {
    make();
    publish(0, 10, 3690, 0);
    Tweiche& w = show();
    EXPECT_EQ(w.LabelBereich->caption(), "10...20000 Hz, -40...10 dB");
    w.ScrollBar2->userScroll(5);
    w.SpeedButton5->userClick();
    EXPECT_EQ(w.ScrollBar2->position(), 0);
    // The upper end of the range is the start plus the width: 10 + 19990 = 20000 Hz before the
    // reset and 10 + 19980 = 19990 Hz after it.
    EXPECT_EQ(w.fbreiteBar->position(), 19980);
    EXPECT_EQ(w.fbreiteBar->max(), 19990);
    EXPECT_EQ(w.LabelBereich->caption(), "10...19990 Hz, -40...10 dB");
}

TEST_F(TotalWindow, TheCursorReadoutMeasuresFromTheDrawnTopEdge) {
    make();
    // The branch covers 100 to 2000 Hz only, so that a later step can point at a frequency without
    // a value.
    publish(0, FrequencyToIndex(100), FrequencyToIndex(2000), -3);
    Tweiche& w = show();
    ASSERT_EQ(w.chartTop(), 60);
    // The y of 60 equals chartTop(), so the pointer lies on the upper edge and must read the axis
    // maximum of 10 dB and 180°.
    w.userMouseMove({}, 20, 60);
    EXPECT_EQ(w.caption(), "Gesamtweiche, Cursor f=10Hz, 10,0dB / 180°");
    EXPECT_EQ(w.cursor(), Cursor::Cross);
    ShiftState left;
    // A held left button switches the read-out from the pointer position to the value of the curve
    // at that column.
    left.left = true;
    w.userMouseMove(left, w.Chart.x(1000), 200);
    EXPECT_EQ(w.caption(), "Gesamtweiche, Kurve f=1002Hz, -3,0dB / 0.0°");
    // 5000 Hz lies beyond the last published index, so question marks take the place of the
    // numbers.
    w.userMouseMove(left, w.Chart.x(5000), 200);
    EXPECT_EQ(w.caption(), "Gesamtweiche, Kurve f=?Hz, ?dB / ?°");
    w.userMouseMove({}, 100, 20);
    EXPECT_EQ(w.caption(), "Gesamtweiche");
    EXPECT_EQ(w.cursor(), Cursor::Default);
}

TEST_F(TotalWindow, TheComparisonColoursAreReadOnShowAndHeldToTheirRange) {
    make();
    // The out-of-range entries are held to 0...255: RGBgrid 400 and Red1 300 become 255, Green1 -5
    // becomes 0. The level curve is therefore looked for in pure red.
    settings("[CompareColor]\r\nxover=1\r\nbackground=1\r\nRGBgrid=400\r\nRed1=300\r\nGreen1=-5\r\npen1=1\r\n");
    publish(0, 10, 3690, 0);
    Tweiche& w = show();
    EXPECT_EQ(w.color(), colors::Black);
    EXPECT_EQ(w.CheckBox4->font().color, colors::White);
    EXPECT_EQ(w.Colours.grid, 255);
    EXPECT_EQ(w.Label1->font().color, rgb(255, 255, 255));
    bool levelCurve = false;
    for (const DrawOp& op : w.canvas().list().ops)
        if (const auto* p = std::get_if<draw::Polyline>(&op); p && p->pen.color == rgb(255, 0, 0) && p->pen.width == 2)
            levelCurve = true;
    EXPECT_TRUE(levelCurve);

    // Removing the section has no effect on the open window; the default colours return with the
    // next show.
    settings("");
    w.close();
    w.show();
    services_.runPendingPaints();
    EXPECT_EQ(w.color(), colors::White);
}

TEST_F(TotalWindow, EnglishCaptionsAreAppliedOnShow) {
    make();
    // The order code 42 is expected to read as a 4th order band pass, with the next four numbers
    // as L1, C1, L2, C2 and the sixth as the impedance.
    publish(1, 10, 3690, 0, {42, 1, 2, 3, 4, 8});
    Tweiche& w = show();
    settings("[Info]\r\nSprache=english\r\n");
    w.repaint();
    EXPECT_EQ(w.CheckBox2->caption(), "Bandpass") << "not on paint";
    EXPECT_EQ(w.CheckBox2->hint(), "BP 4th order: L1=1.00 mH, C1=2.0 µF, L2=3.00 mH, C2=4.0 µF on 8.0 Ohm")
        << "the hints follow every paint";
    w.close();
    w.show();
    services_.runPendingPaints();
    EXPECT_EQ(w.CheckBox2->caption(), "band pass");
    EXPECT_EQ(w.CheckBox10->caption(), "consider distance");
    EXPECT_EQ(w.caption(), "total crossover");
    EXPECT_EQ(w.Label2->caption(), "0.0 dB");
}

TEST_F(TotalWindow, TheHiddenRealGroupHoldsItsFifteenDisabledOptionBoxes) {
    make();
    Tweiche& w = show();
    struct Box {
        const char* name;
        const char* german;
        const char* english;
    };
    // Nine of the fifteen boxes are checked by name; the count below covers the rest.
    const Box boxes[] = {
        {"CheckBoxTPEQ", "TP-EQ:", "LP-EQ"},
        {"CheckBoxTPR", "TP-Dämpfung", "LP attenuation"},
        {"CheckBoxTPIc", "TP-Impedanzkorr.", "LP impedance corr."},
        {"CheckBoxTPI", "TP: Impedanzverlauf", "LP speaker impedance resp."},
        {"CheckBoxTPLS", "TP-LS-Frequenzgang", "LP speaker freq. resp."},
        {"CheckBoxBPEQ", "BP-EQ:", "BP-EQ"},
        {"CheckBoxBPLS", "BP-LS-Frequenzgang", "BP speaker freq. resp."},
        {"CheckBoxHPR", "HP-Dämpfung", "HP attenuation"},
        {"CheckBoxHPI", "HP: Impedanzverlauf", "HP speaker impedance resp."},
    };
    EXPECT_FALSE(w.GroupBox1->visible());
    int inGroup = 0;
    for (const auto& c : w.controls()) inGroup += c->parent() == w.GroupBox1 && c->kind() == ControlKind::CheckBox;
    EXPECT_EQ(inGroup, 15);
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        auto* box = dynamic_cast<CheckBox*>(w.findControl(b.name));
        // A missing control and one of another class both end as a null pointer here. The test
        // must stop then, as the next lines dereference it and the last loop uses findControl()
        // unchecked.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parent(), w.GroupBox1);
        EXPECT_FALSE(box->enabled());
        EXPECT_EQ(box->caption(), b.german);
    }
    settings("[Info]\r\nSprache=english\r\n");
    w.close();
    w.show();
    services_.runPendingPaints();
    for (const Box& b : boxes) EXPECT_EQ(w.findControl(b.name)->caption(), b.english) << b.name;
}

TEST_F(TotalWindow, TheWheelZoomsTheLevelAxisAndTheRangeResetRestoresIt) {
    make();
    publish(0, 10, 3690, -1);
    Tweiche& w = show();
    EXPECT_EQ(w.LabelBereich->caption(), "10...20000 Hz, -40...10 dB");
    const int y0dB = w.Chart.yLevel(0);
    // One notch halves the span from 50 to 25 dB. 0 dB lies a fifth below the top, 10 of 50, and
    // stays there as 5 of 25.
    w.userMouseWheel(false, {}, 400, y0dB);   // up: zoom in about 0 dB
    EXPECT_EQ(w.LabelBereich->caption(), "10...20000 Hz, -20...5 dB") << "0 dB stays under the pointer";
    // The 0 dB line is looked up again before each notch, because the limits are whole decibels
    // and rounding can shift it: at the end it lies 1 of 6 below the top instead of 1 of 5.
    w.userMouseWheel(false, {}, 400, w.Chart.yLevel(0));
    w.userMouseWheel(false, {}, 400, w.Chart.yLevel(0));
    EXPECT_EQ(w.LabelBereich->caption(), "10...20000 Hz, -5...1 dB") << "down to 6 dB: a ripple of 1 dB reads";
    w.userMouseWheel(true, {}, 400, w.Chart.yLevel(0));
    EXPECT_EQ(w.Range.dbbreite, 12);
    w.SpeedButton5->userClick();
    EXPECT_EQ(w.Range.dbmax, 10) << "the reset restores the level axis";
    EXPECT_EQ(w.Range.dbbreite, 50);
}

}  // namespace
