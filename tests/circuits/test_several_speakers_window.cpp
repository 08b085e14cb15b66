// The several-speaker window through the fake services: the variants and
// their texts, the suggestion buttons, the driver's impedance, the picture's
// double click, the cable window's page, and the wiring diagram as drawn.

#include <gtest/gtest.h>

#include "circuits/several_speakers_window.h"
#include "circuits/cable_window.h"
#include "platform/canvas_dump.h"
#include "canvas_golden.h"
#include "window_harness.h"

namespace {

using namespace platform;

// Drives the several-speaker window through its two scroll bars, its buttons and its edit, and
// checks impedance texts, suggestions and the drawn diagram. choose() sets the speaker count
// before the variant, because the number of variants follows from the count: 2 for 2 speakers, 10
// for 48. texts() joins five labels with "|", so one comparison covers the whole description of a
// variant. Some tests also reach into shared state: the global CurrentDriver and a cable window
// opened beside this one.
class MehrboxWindow : public wintest::WindowHarness {
protected:
    Tmehrbox& open(const std::string& language = "deutsch") {
        settings("[Info]\r\nSprache=" + language + "\r\n");
        AppSettings.Language = language;
        Tmehrbox& w = create(mehrbox);
        w.show();
        services_.runPendingPaints();
        return w;
    }
    static void choose(Tmehrbox& w, int n, int variant) {
        w.ScrollBar1->userScroll(n);
        w.ScrollBar2->userScroll(variant);
    }
    static std::string texts(const Tmehrbox& w) {
        return w.Label2->caption() + "|" + w.Label3->caption() + "|" + w.Label6->caption() + "|" +
               w.Label5->caption() + "|" + w.Label4->caption();
    }
};

TEST_F(MehrboxWindow, VariantsNameTheirWiringAndTotalImpedance) {
    Tmehrbox& w = open();
    struct Case {
        int n, variant;
        const char* texts;
    };
    // The total is the single impedance x series / parallel, starting from 4 Ohm: 1 x 2 gives 4 x
    // 2 / 1 = 8, 3 x 2 gives 4 x 2 / 3 = 2,67, and 48 x 1 gives 4 / 48 = 0,08. Variants run
    // through the divisors of the count as the parallel number, so for 6 (1, 2, 3, 6) the third is
    // 3 x 2.
    const Case cases[] = {
        {2, 1, "Anzahl: 2 LS|Variante 1 von 2|1 x 2 (parallel x Reihe)|neue Gesamt-Impedanz Z= 8,00 Ohm|"
               "Reihenschaltung von 2 Lautsprechern"},
        {2, 2, "Anzahl: 2 LS|Variante 2 von 2|2 x 1 (parallel x Reihe)|neue Gesamt-Impedanz Z= 2,00 Ohm|"
               "Parallelschaltung von 2 Lautsprechern"},
        {6, 3, "Anzahl: 6 LS|Variante 3 von 4|3 x 2 (parallel x Reihe)|neue Gesamt-Impedanz Z= 2,67 Ohm|"
               "Reihenschaltung von je 2 Lautsprechern, dann diese 3 Gruppen parallel"},
        {48, 10, "Anzahl: 48 LS|Variante 10 von 10|48 x 1 (parallel x Reihe)|neue Gesamt-Impedanz Z= 0,08 Ohm|"
                 "Parallelschaltung von 48 Lautsprechern"},
    };
    for (const Case& c : cases) {
        choose(w, c.n, c.variant);
        EXPECT_EQ(texts(w), c.texts);
    }
    // The application is cleared before the English window is created, and the German reference is
    // not used after this.
    application().clear();
    Tmehrbox& en = open("english");
    choose(en, 6, 3);
    EXPECT_EQ(texts(en), "number of speakers: 6|option 3 of 4|3 x 2 (parallel x serial)|new total impedance Z= "
                         "2.67 Ohm|series connection of every 2 speakers, then these 3 groups parallel connected");
}

TEST_F(MehrboxWindow, TheSuggestionButtons) {
    Tmehrbox& w = open();
    struct Case {
        int n;
        int tipVariant;   ///< Button3
        int movedTo;      ///< Button4
        const char* label6;
    };
    // Button3 keeps the count and picks a variant, Button4 may also raise the count. For 11, whose
    // divisors are 1 and 11, Button3 takes variant 2 (11 x 1), while Button4 goes on to 12 and 3 x
    // 4. For 45 (1, 3, 5, ...) variant 3 is already 5 x 9, so the count stays.
    const Case cases[] = {{36, 5, 36, "6 x 6 (parallel x Reihe)"},
                          {11, 2, 12, "3 x 4 (parallel x Reihe)"},
                          {45, 3, 45, "5 x 9 (parallel x Reihe)"},
                          {47, 1, 48, "6 x 8 (parallel x Reihe)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        w.ScrollBar1->userScroll(c.n);
        w.Button3->userClick();
        EXPECT_EQ(w.ScrollBar2->position(), c.tipVariant);
        // Back to variant 1, or Button4 could pass without doing anything: for 36 the variant left
        // by Button3 is already 6 x 6.
        w.ScrollBar2->userScroll(1);
        w.Button4->userClick();
        EXPECT_EQ(w.ScrollBar1->position(), c.movedTo);
        EXPECT_EQ(w.Label6->caption(), c.label6);
    }
    // 11 speakers in variant 2 are all parallel: 4 / 11 = 0,36 Ohm.
    w.ScrollBar1->userScroll(11);
    w.Button3->userClick();
    EXPECT_EQ(w.Label5->caption(), "neue Gesamt-Impedanz Z= 0,36 Ohm");
}

TEST_F(MehrboxWindow, TheDriversNominalImpedanceAndAnInvalidOne) {
    Tmehrbox& w = open();
    struct Case {
        double re;
        const char* text;
    };
    // The row with 0 has to stay last, because the checks after the loop read the red edit and the
    // empty diagram that it leaves behind.
    for (const Case& c : {Case{3.3, "4"}, Case{0.3, "0,5"}, Case{40, "52"}, Case{0, "0"}}) {
        CurrentDriver.Re = c.re;
        w.Button7->userClick();
        EXPECT_EQ(w.Edit1->text(), c.text) << c.re;
        // The button's hint is read after a repaint, the edit's text directly after the click.
        w.repaint();
        EXPECT_EQ(w.Button7->hint(), "TSP: " + std::string(c.text) + " Ohm");
    }
    EXPECT_EQ(w.Edit1->color(), colors::Red);
    EXPECT_EQ(w.Label5->caption(), "neue Gesamt-Impedanz Z= ?");
    const std::string reason = dumpCanvas(w.PaintBox1->canvas());
    // Wiring is drawn with line operations, so a dump without any proves that the reason text
    // stands in place of the diagram.
    EXPECT_EQ(reason.find("line "), std::string::npos) << "no diagram for no impedance";
    EXPECT_NE(reason.find("Keine gültigen Werte"), std::string::npos) << reason;
    // A valid value brings everything back: two speakers in series make 2 x 8 = 16 Ohm, and the
    // wiring is drawn again.
    w.Edit1->userSetText("8");
    EXPECT_EQ(w.Label5->caption(), "neue Gesamt-Impedanz Z= 16,00 Ohm");
    EXPECT_NE(dumpCanvas(w.PaintBox1->canvas()).find("line "), std::string::npos);
}

TEST_F(MehrboxWindow, ThePicturesDoubleClickAndTheLossButton) {
    Tmehrbox& w = open();
    // The caption names the example the double click applies.
    EXPECT_EQ(w.LabelExample->caption(), "Beispiel 3 x 2 (Doppelklick wendet es an)");
    w.Image1->userDblClick();
    EXPECT_EQ(w.ScrollBar1->position(), 6);
    EXPECT_EQ(w.ScrollBar2->position(), 3);
    EXPECT_EQ(w.Label6->caption(), "3 x 2 (parallel x Reihe)");
    Tcables& c = create(cables);
    c.show();
    // The cable window is left closed and on another page, so that Button6 has to both show it and
    // turn it to page 0.
    c.TabbedNotebook1->userSelectPage(2);
    c.close();
    w.Button6->userClick();
    EXPECT_TRUE(c.visible());
    EXPECT_EQ(c.TabbedNotebook1->activePageIndex(), 0);
    // 6 speakers of 4 Ohm as 3 branches of 2 in series: 4 x 2 / 3 Ohm on the cable
    EXPECT_EQ(std::to_string(w.ParallelCount) + " x " + std::to_string(w.SeriesCount), "3 x 2");
    EXPECT_EQ(c.Edit3->text(), "2,67");
    w.Edit1->userSetText("4");
    // 13 speakers in variant 1 are one branch of 13 in series: 4 x 13 = 52 Ohm. This second
    // hand-over replaces the 2,67 in the cable window that is still open.
    w.ScrollBar1->setPosition(13);
    w.ScrollBar2->setPosition(1);
    w.Button6->userClick();
    EXPECT_EQ(std::to_string(w.ParallelCount) + " x " + std::to_string(w.SeriesCount), "1 x 13");
    EXPECT_EQ(c.Edit3->text(), "52");
}

TEST_F(MehrboxWindow, TheWiringDiagramOfFiftySpeakers) {
    Tmehrbox& w = open();
    const auto golden = [](const char* name) { return std::filesystem::path(KORVALDE_TEST_DATA) / "circuits" / name; };
    choose(w, 50, 1);
    const std::string series = dumpCanvas(w.PaintBox1->canvas());
    // One column of four speakers, the dotted gap below the second, the rails and the count.
    for (const char* op : {"line 10 0 90 0 pen=#000000/1/solid", "line 90 120 90 150 pen=#000000/1/dot",
                           "line 10 270 91 270 pen=#000000/1/solid", "rectangle 80 230 100 250"})
        EXPECT_NE(series.find(op), std::string::npos) << op;
    EXPECT_NE(series.find("text 55 130 \"+ 46x\""), std::string::npos);
    EXPECT_TRUE(testfiles::matchesGolden(series, golden("wiring_50_series.canvas"), 1));
    // Variant 6 is the last divisor of 50 (1, 2, 5, 10, 25, 50), all speakers in parallel. Six are
    // drawn, so the count reads 50 - 6 = 44.
    choose(w, 50, 6);
    const std::string parallel = dumpCanvas(w.PaintBox1->canvas());
    // Six columns, one row, the rails going on dotted to the right and the count between them.
    for (const char* op : {"line 10 0 390 0 pen=#000000/1/solid", "line 390 0 490 0 pen=#000000/1/dot",
                           "line 390 60 491 60 pen=#000000/1/dot", "line 490 0 490 15 pen=#000000/1/dot",
                           "line 490 60 490 45 pen=#000000/1/dot"})
        EXPECT_NE(parallel.find(op), std::string::npos) << op;
    EXPECT_NE(parallel.find("text 480 25 \"+ 44x\""), std::string::npos);
    EXPECT_TRUE(testfiles::matchesGolden(parallel, golden("wiring_50_parallel.canvas"), 1));
}

}  // namespace
