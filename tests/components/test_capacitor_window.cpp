// The capacitor window through the fake services: the four calculators as
// shown in both languages, the unit cycles, the "X" buttons, the resonance
// button, the grid and its headings, and the two circuit pictures.

#include <gtest/gtest.h>

#include <filesystem>

#include "canvas_golden.h"
#include "components/capacitor_window.h"
#include "core/shared_records.h"
#include "platform/canvas_dump.h"
#include "window_harness.h"

namespace {

using namespace platform;

std::filesystem::path kondisDataFile(const char* name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "components" / name;
}

// GoogleTest builds a new fixture object for each test, and the window exists only once the test
// calls open(), so a test picks its language before anything is created.
class CapacitorWindow : public wintest::WindowHarness {
protected:
    // The language goes into AppSettings and into the settings text, and both must name the same
    // one. They are written before create(), so the window finds them in place however early it
    // reads them. The window is then shown and FormActivate is called directly, so the tests start
    // from an activated window.
    TCapacitor& open(bool english = false) {
        AppSettings.Language = english ? "english" : "deutsch";
        settings(english ? "[Info]\r\nSprache=english\r\n" : "[Info]\r\nSprache=deutsch\r\n");
        TCapacitor& w = create(Capacitor);
        w.show();
        w.FormActivate(w);
        return w;
    }
};

TEST_F(CapacitorWindow, ShowsEveryCalculatorAtItsStartValues) {
    TCapacitor& w = open();
    // The start values are C1 = 100 nF and C2 = 200 nF in series without C3: 1/(1/100 + 1/200) =
    // 66,667 nF.
    EXPECT_EQ(w.Edit4->text(), "66,667");
    EXPECT_EQ(w.Edit10->text(), "96,851");
    // The angle and the parts below belong to the 96,851 Ohm in Edit10: 10,1 / 96,851 gives the
    // cosine 0,104, and the negative imaginary part gives the negative angle.
    EXPECT_EQ(w.Label11->caption(), "phi= -84,0°, cos(phi)= 0,104");
    EXPECT_EQ(w.Label12->caption(), "Re= 10,1 Ohm, Im= -96,3 Ohm");
    EXPECT_EQ(w.Label21->caption(), "Wert 330 pF / 500 V?");
    EXPECT_EQ(w.Label13->caption(), "Kennzeichnungsform 1");
    // The deviation is measured from the target of 112 µF: 120 / 112 - 1 = 7,14 %.
    EXPECT_EQ(w.Label17->caption(), "Normwert 120 µF (7,14%)");
    EXPECT_EQ(w.Label16->caption(), "Dekadenanzahl: 2");
    EXPECT_EQ(w.Label18->caption(), "Toleranz 5 %");
    EXPECT_TRUE(w.Button4->enabled());
    // The result buttons other than Z are greyed and say why.
    for (RadioButton* b : {w.RadioButton5, w.RadioButton6, w.RadioButton7, w.RadioButton8, w.RadioButton9}) {
        EXPECT_FALSE(b->enabled()) << b->name();
        EXPECT_EQ(b->hint(), "nicht als Ergebnis: nur die Impedanz Z wird berechnet") << b->name();
    }
    EXPECT_TRUE(w.RadioButton10->enabled());
}

TEST_F(CapacitorWindow, UnitCyclesKeepTheNumber) {
    TCapacitor& w = open();
    // A double click changes only the unit, so the number 100 now means 100000 nF. In series with
    // 200 nF that is 199,601 nF.
    w.Label1->userDblClick();   // nF -> µF: C1 is 100 µF now
    EXPECT_EQ(w.Label1->caption(), "µF");
    EXPECT_EQ(w.Edit4->text(), "199,601");
    w.Label1->userDblClick();   // µF -> pF
    // 100 pF is 0,1 nF; in series with 200 nF it gives 0,09995 nF, which three decimals show as
    // 0,100.
    EXPECT_EQ(w.Edit4->text(), "0,100");
    w.Label1->userDblClick();
    EXPECT_EQ(w.Label1->caption(), "nF");
    w.Label7->userDblClick();
    EXPECT_EQ(w.Label7->caption(), "Ohm");
    w.Label7->userDblClick();
    EXPECT_EQ(w.Label7->caption(), "mOhm");
    w.Label9->setCaption("Hertz");   // an unknown caption stays, and the calculation runs
    w.Label9->userDblClick();
    EXPECT_EQ(w.Label9->caption(), "Hertz");
    // This is the start impedance again: neither the full cycle of Label7 nor the unknown caption
    // on Label9 has changed the result.
    EXPECT_EQ(w.Edit10->text(), "96,851");
}

TEST_F(CapacitorWindow, ResultEditsAndInvalidInputs) {
    TCapacitor& w = open();
    EXPECT_EQ(w.Edit1->hint(), "gültig über 10 pF bis 1 F");   // the bound below: 9 pF red, 11 pF not
    w.Edit1->userSetText("0,009");   // 9 pF
    EXPECT_EQ(w.Edit4->text(), "?");
    EXPECT_EQ(w.Edit1->color(), colors::Red);
    w.Edit1->userSetText("0,011");
    EXPECT_NE(w.Edit4->text(), "?");
    // From here Edit1 is the output and Edit4 the input, so the 0,011 typed above no longer
    // counts. With a total of 100 nF, C1 = 1/(1/100 - 1/200) = 200 nF.
    w.RadioButton3->userClick();     // C1 from the total
    EXPECT_FALSE(w.Edit1->enabled());
    w.Edit4->userSetText("100");
    EXPECT_EQ(w.Edit1->text(), "200,000");
    w.CheckBox1->userClick();        // C3 = 330 nF cannot leave room... it can: 1/100 - 1/200 - 1/330 > 0
    // The denominator is 0,01 - 0,005 - 0,0030303 = 0,0019697, and its reciprocal is 507,692 nF.
    EXPECT_EQ(w.Edit1->text(), "507,692");
    // 1/100 - 1/200 - 1/200 leaves nothing for C1, so no finite capacitance fits and the result
    // has to be "?" instead of a division by zero.
    w.Edit3->userSetText("200");     // the denominator is exactly zero
    EXPECT_EQ(w.Edit1->text(), "?");
    // A zero here takes away the impedance and everything derived from it, and the resonance
    // button is disabled with them.
    w.Edit8->userSetText("0");
    EXPECT_EQ(w.Edit10->text(), "?");
    EXPECT_EQ(w.Label11->caption(), "phi= ?, cos(phi)= ?");
    EXPECT_EQ(w.Label12->caption(), "Re= ?, Im= ?");
    EXPECT_FALSE(w.Button4->enabled());
}

TEST_F(CapacitorWindow, ResonanceAndTheXButtons) {
    TCapacitor& w = open(true);
    w.Button4->userClick();
    EXPECT_EQ(w.Edit9->text(), "1591.549");
    // At the resonance frequency the reactances cancel, so the impedance falls from 96,851 Ohm to
    // the real part of 10,1 Ohm.
    EXPECT_EQ(w.Edit10->text(), "10.100");
    w.RadioButtonXp->userClick();
    EXPECT_FALSE(w.Image1->visible());
    EXPECT_TRUE(w.Image2->visible());
    // Label7 still stands at mOhm, so a million means 1 kOhm.
    w.Edit7->userSetText("1000000");   // 1 kOhm: (Ri/L)² above 1/(LC), no resonance
    w.Edit9->userSetText("1000");
    w.Button4->userClick();
    // Without a resonance the click must leave the typed frequency alone.
    EXPECT_EQ(w.Edit9->text(), "1000");
    w.Button5->userClick();
    EXPECT_EQ(w.Edit6->text(), "0");
    // The button sets the unit together with the number; with mOhm left in the label, 100000000
    // would mean 100 kOhm instead of 100 MOhm.
    EXPECT_EQ(w.Label7->caption(), "Ohm");
    EXPECT_EQ(w.Edit7->text(), "100000000");
    w.Button6->userClick();
    EXPECT_EQ(w.Label5->caption(), "Ohm");
    EXPECT_EQ(w.Edit5->text(), "100000000");
    w.RadioButtonXs->userClick();
    w.Button6->userClick();
    // The value Button6 writes depends on the circuit: 100000000 while RadioButtonXp is chosen, 0
    // after RadioButtonXs.
    EXPECT_EQ(w.Edit5->text(), "0");
}

TEST_F(CapacitorWindow, GridHeadingsAndOrders) {
    TCapacitor& w = open();
    const char* headings[] = {"#", "C1", "C2", "C", "ser/par", "%"};
    // cell() takes the column first and then the row; row 0 holds the headings.
    for (int col = 0; col < 6; ++col) EXPECT_EQ(w.StringGrid1->cell(col, 0), headings[col]);
    // Sorted: each row keeps its entry's own number, 56 uF ∥ 56 uF (entry 4) is exact.
    EXPECT_EQ(w.StringGrid1->cell(0, 1), "4");
    EXPECT_EQ(w.StringGrid1->cell(1, 1), "56,0µ");
    w.CheckBox2->userClick();   // found order: column 0 counts
    for (int row = 1; row < w.StringGrid1->rowCount(); ++row)
        EXPECT_EQ(w.StringGrid1->cell(0, row), std::to_string(row));
    // The first pair found is exact too: 100 + 12 = 112 µF in parallel, hence the deviation 0,00.
    const std::vector<std::string> first = {"1", "100µ", "12,0µ", "112µ", "p", "0,00"};
    for (int col = 0; col < 6; ++col) EXPECT_EQ(w.StringGrid1->cell(col, 1), first[col]);
    w.Edit11->userSetText("0,000009");   // 9 pF
    EXPECT_EQ(w.Edit11->color(), colors::Red);
    // An invalid target leaves the heading and a single row numbered 0, so rows of the previous
    // target do not stay behind.
    EXPECT_EQ(w.StringGrid1->rowCount(), 2);
    EXPECT_EQ(w.StringGrid1->cell(0, 1), "0");
    EXPECT_EQ(w.Label17->caption(), "Normwert ? F (?%)");
}

TEST_F(CapacitorWindow, EnglishTextsAndMarkings) {
    TCapacitor& w = open(true);
    EXPECT_EQ(w.caption(), "Capacitors");
    EXPECT_EQ(w.GroupBox6->caption(), "replacement values");
    EXPECT_EQ(w.Edit2->hint(), "valid above 10 pF up to 1 F");
    EXPECT_EQ(w.Edit7->hint(), "valid 0 to 1 GOhm");
    EXPECT_EQ(w.Edit9->hint(), "valid above 0 Hz up to 1 GHz");
    EXPECT_EQ(w.Label17->caption(), "standard value 120 µF (7.14%)");
    w.Edit11->userSetText("abc");
    EXPECT_EQ(w.Edit11->color(), colors::Red);
    EXPECT_EQ(w.Label17->caption(), "standard value ? F (?%)") << "a red target keeps no standard value";
    w.Edit11->userSetText("112");
    EXPECT_EQ(w.Label17->caption(), "standard value 120 µF (7.14%)");
    w.EditKZ1->userSetText("-47");
    EXPECT_EQ(w.Label21->caption(), "?");
    EXPECT_EQ(w.Label13->caption(), " ");
    EXPECT_EQ(w.EditKZ1->color(), colors::Red) << "a marking no form reads";
    // The new text typed after this click must also clear the red left by the unreadable marking.
    w.RadioButtonKZ3->userClick();
    w.EditKZ1->userSetText("C10");
    EXPECT_EQ(w.Label21->caption(), "value 100 nF / 6.3 V");
    EXPECT_EQ(w.Label13->caption(), "marking form 21");
    EXPECT_EQ(w.EditKZ1->color(), colors::Window);
    // AppSettings is shared state that outlasts the window, so the language is put back. A failed
    // EXPECT does not end the test, so this line is still reached.
    AppSettings.Language = "deutsch";
}

TEST_F(CapacitorWindow, DrawsTheSeriesAndTheParallelCircuit) {
    TCapacitor& w = open();
    // Both pictures are compared without choosing a circuit first, so each must be drawn whether
    // or not its image is the visible one.
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.Image1->picture().canvas()), kondisDataFile("capacitor_series.canvas"), 1));
    EXPECT_TRUE(
        testfiles::matchesGolden(dumpCanvas(w.Image2->picture().canvas()), kondisDataFile("capacitor_parallel.canvas"), 1));
}

}  // namespace
