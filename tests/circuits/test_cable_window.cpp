// The cable window through the fake services: the four pages against
// worked examples, the frame between them (reset per page, the copper
// note, the copy button, the driver's impedances on activation), the
// notebook's events and both languages' decimal marks.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>

#include "circuits/cable_window.h"
#include "platform/canvas_dump.h"
#include "canvas_golden.h"
#include "window_harness.h"

namespace {

using namespace platform;

class CableWindow : public wintest::WindowHarness {
protected:
    // Language and impedances are set before the window is created, because the tests expect the
    // fields to show them from the start. Only Re and Znom are set here; the driver's name and its
    // Qts of 0.400 come from elsewhere. The defaults are German, 5.5 ohm and 8 ohm.
    Tcables& open(const std::string& language = "deutsch") {
        settings("[Info]\r\nSprache=" + language + "\r\n");
        AppSettings.Language = language;
        CurrentDriver.Re = 5.5;
        CurrentDriver.Znom = 8;
        Tcables& w = create(cables);
        w.show();
        // Runs the paints that showing the window has queued, so that a test meets a settled
        // window.
        services_.runPendingPaints();
        return w;
    }
    // Goes the user's way, with the notebook's events; setting the page index from the program
    // raises none of them, and the copper note and copy button would go untested.
    static void page(Tcables& w, int index) { w.TabbedNotebook1->userSelectPage(index); }
};

TEST_F(CableWindow, TheDesignSpeakerCableInGermanAndEnglish) {
    for (const char* language : {"deutsch", "english"}) {
        Tcables& w = open(language);
        const bool en = std::string(language) == "english";
        SCOPED_TRACE(language);
        EXPECT_EQ(w.Edit2->text(), en ? "5.5" : "5,5");
        EXPECT_EQ(w.Edit3->text(), en ? "8.0" : "8,0");
        // The bar shows the speaker's 94.4 W as a share of the 100 W the amplifier gives without
        // cable losses.
        EXPECT_EQ(w.Gauge1->progress(), 94);
        if (en) {
            EXPECT_EQ(w.Label12->caption(), "new amp output power P = 97.2 W, voltage U = 28.3 V, current I = 3.44 A");
            // The voltage drop is I·Rc = 3.44·0.233 = 0.80 V, and the new Qts is 0.400 raised by
            // 4.2 %, thus 0.417.
            EXPECT_EQ(w.Label18->caption(), "cable loss P = 2.75 W, Rseries = 0.233 Ohm, voltage drop dU = 0.80 V");
            EXPECT_EQ(w.Label15->caption(), "quality rise dQ = 4.2 %, Qts new = 0.417 (old 0.400)");
            EXPECT_EQ(w.Label14->caption(), "min. necessary cross section 0.5 mm², better min. 1.3 mm²");
            EXPECT_EQ(w.Label1->caption(), "Q based on speaker Acme W8");
            EXPECT_EQ(w.LVRButton0->caption(), "resistivity rho");
        } else {
            EXPECT_EQ(w.Label12->caption(), "neue Verstärkerleistung P = 97,2 W, Spannung U = 28,3 V, Strom I = 3,44 A");
            EXPECT_EQ(w.Label18->caption(),
                      "Kabelverluste P = 2,75 W, Rseriell = 0,233 Ohm, Spannungsabfall dU = 0,80 V");
            EXPECT_EQ(w.Label13->caption(), "neue Leistung am Lautsprecher P = 94,4 W");
            EXPECT_EQ(w.Label16->caption(), "Pegelabfall = 0,25 dB");
            EXPECT_EQ(w.Label15->caption(), "Gütenanhebung dQ = 4,2 %, Qts neu = 0,417 (alt 0,400)");
            EXPECT_EQ(w.Label14->caption(), "minimal nötiger Querschnitt 0,5 mm², besser mind. 1,3 mm²");
            EXPECT_EQ(w.Label2->caption(), "Alle Berechnungen basieren auf dem spez. Widerstand von Kupfer 0,0175 Ohm*mm²/m");
            EXPECT_EQ(w.LVRButton0->caption(), "spez. Widerstand rho");
        }
        // A resistivity in ohms times square millimetres per metre, in both languages.
        EXPECT_EQ(w.Label35->caption(), "Ohm*mm²/m");
        EXPECT_EQ(w.Label43->caption(), "Ohm*mm²/m @20°C");
        // Clears the first language's window away before open() creates the next one in the same
        // test.
        application().clear();
    }
}

TEST_F(CableWindow, ARedInputLeavesQuestionMarksBesideTheLabelsAndUnits) {
    Tcables& w = open();
    // An empty length makes each result that depends on it unknown. The old Qts stays at 0,400,
    // since it belongs to the driver and not to the calculation.
    w.Edit5->userSetText("");
    EXPECT_EQ(w.Edit5->color(), colors::Red);
    EXPECT_EQ(w.Gauge1->progress(), 0);
    EXPECT_EQ(w.Label13->caption(), "neue Leistung am Lautsprecher P = ? W");
    EXPECT_EQ(w.Label15->caption(), "Gütenanhebung dQ = ? %, Qts neu = ? (alt 0,400)");
    EXPECT_EQ(w.Label18->caption(), "Kabelverluste P = ? W, Rseriell = ? Ohm, Spannungsabfall dU = ? V");
    EXPECT_EQ(w.Label14->caption(), "minimal nötiger Querschnitt ? mm²");
    w.Edit5->userSetText("10");
    EXPECT_NE(w.Gauge1->progress(), 0);
    // Z below Re: the one typed last is red, says why, and nothing is computed.
    w.Edit3->userSetText("4");
    EXPECT_EQ(w.Edit3->color(), colors::Red);
    EXPECT_EQ(w.Edit2->color(), colors::Window);
    EXPECT_NE(w.Edit3->hint().find("Z nicht unter Re"), std::string::npos) << w.Edit3->hint();
    EXPECT_EQ(w.Gauge1->progress(), 0);
    EXPECT_EQ(w.Label13->caption(), "neue Leistung am Lautsprecher P = ? W");
    // Lowering Re to 3 makes the untouched Z of 4 valid again: an edit in one field of the pair
    // must recheck the other one.
    w.Edit2->userSetText("3");
    EXPECT_EQ(w.Edit3->color(), colors::Window);
    EXPECT_NE(w.Gauge1->progress(), 0);
}

TEST_F(CableWindow, TheBoxItemsAndATypedSection) {
    Tcables& w = open();
    // Two conductors of 4 mm² in parallel count as 8 mm²: 2·10·0.0175/8 = 0.044 ohm.
    w.ComboBox1->userChoose(9);   // "2x 4.0"
    EXPECT_NE(w.Label18->caption().find("Rseriell = 0,044 Ohm"), std::string::npos) << w.Label18->caption();
    struct Case {
        const char* typed;
        const char* rc;   ///< nullptr: red, no result
    };
    // A typed number is a section, not the index of an item: "3" gives 0.35/3 = 0.117 ohm, while
    // item 3 of the box would be 1.5 mm² with 0.233. Zero and negative sections are refused like
    // text, as Rc divides by the section.
    const Case cases[] = {{"3", "Rseriell = 0,117 Ohm"}, {"6", "Rseriell = 0,058 Ohm"}, {"10", "Rseriell = 0,035 Ohm"},
                          {"2,5", "Rseriell = 0,140 Ohm"}, {"abc", nullptr}, {"0", nullptr}, {"-2", nullptr}, {"", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        w.ComboBox1->userSetText(c.typed);
        EXPECT_EQ(w.ComboBox1->color(), c.rc ? colors::Window : colors::Red);
        EXPECT_NE(w.Label18->caption().find(c.rc ? c.rc : "Rseriell = ? Ohm"), std::string::npos)
            << w.Label18->caption();
    }
}

TEST_F(CableWindow, ActivationRestoresTheDriversImpedancesAndNamesIt) {
    Tcables& w = open();
    // This typed Re must not survive: activation overwrites it with the current driver's 3.3.
    w.Edit2->userSetText("3");
    CurrentDriver.Re = 3.3;
    CurrentDriver.Znom = 4;
    CurrentDriver.name = "X10";
    mainWindow().show();
    w.userActivate();
    EXPECT_EQ(w.Edit2->text(), "3,3");
    EXPECT_EQ(w.Edit3->text(), "4,0");
    EXPECT_EQ(w.Label1->caption(), "Güte basiert auf Lautsprecher Acme X10");
    // Only the impedances and the name of the driver were changed, so the old Qts still reads
    // 0,400.
    EXPECT_NE(w.Label15->caption().find("(alt 0,400)"), std::string::npos);
}

TEST_F(CableWindow, ResetActsOnTheCurrentPageOnly) {
    Tcables& w = open();
    // Left on page 0 as a marker: the reset on page 1 must not touch it, and the later reset on
    // page 0 must bring back 100.
    w.Edit4->userSetText("50");
    page(w, 1);
    w.LVREdit3->userSetText("20");
    // Switches the resistance unit from mOhm to Ohm, so that the reset has a unit to restore as
    // well as a value.
    w.Label23->userDblClick();
    w.SpeedButton4->userClick();
    EXPECT_EQ(w.LVREdit3->text(), "10");
    EXPECT_EQ(w.Label23->caption(), "mOhm");
    EXPECT_EQ(w.LVREdit7->text(), "233,33");
    EXPECT_EQ(w.Edit4->text(), "50");
    page(w, 0);
    w.SpeedButton4->userClick();
    EXPECT_EQ(w.Edit4->text(), "100");
    page(w, 3);
    w.Edit6->userSetText("10");
    // Changes how the size is entered, from a gauge to a section; the reset has to restore both
    // this choice and the 16, or the diameter would not be 1,29 mm again.
    w.wire2->userClick();
    w.SpeedButton4->userClick();
    EXPECT_TRUE(w.wire3->checked());
    EXPECT_EQ(w.Edit6->text(), "16");
    EXPECT_EQ(w.Label25->caption(), "1,29 mm");
}

TEST_F(CableWindow, TheTabsShowTheCopperNoteAndEnableTheCopyButton) {
    Tcables& w = open();
    // Page 0 comes last because it is already open at the start, and selecting the open page
    // raises no event.
    const std::pair<int, bool> notes[] = {{1, false}, {2, true}, {3, false}, {0, true}};
    for (const auto& [index, shown] : notes) {
        page(w, index);
        EXPECT_EQ(w.Label2->visible(), shown) << index;
    }
    page(w, 1);
    // While the line loss page solves for the section, that field is a result and can't receive a
    // copied one, so the button is disabled. Solving for the resistance makes it an input again.
    // Page 3 is entered anew before each check.
    w.LVRButton1->userClick();
    page(w, 3);
    EXPECT_FALSE(w.Button5->enabled());
    page(w, 1);
    w.LVRButton7->userClick();
    page(w, 3);
    EXPECT_TRUE(w.Button5->enabled());
}

// Uses a bare form, without the cable window, to pin down the order its page handlers rely on. A
// handler of OnChanging still sees the old page as active and gets the new index as its argument;
// OnChange and OnClick already see the new one.
TEST(Notebook, AUsersTabRaisesChangingBeforeTheSwitchThenChangeAndClickButTheProgramsNone) {
    Form form("f");
    auto* pages = form.make<PageControl>(nullptr, "P");
    pages->addPage("A", "a");
    pages->addPage("B", "b");
    pages->addPage("C", "c");
    std::vector<std::string> events;
    pages->OnChanging = [&](Control&, int next) {
        events.push_back("changing " + std::to_string(next) + " at " + std::to_string(pages->activePageIndex()));
    };
    pages->OnChange = [&](Control&) { events.push_back("change " + std::to_string(pages->activePageIndex())); };
    pages->OnClick = [&](Control&) { events.push_back("click " + std::to_string(pages->activePageIndex())); };
    pages->userSelectPage(2);
    // Neither this switch nor the user's choice of the page already open adds an event, so the
    // list ends after the first three.
    pages->setActivePageIndex(1);
    pages->userSelectPage(1);
    EXPECT_EQ(events, (std::vector<std::string>{"changing 2 at 0", "change 2", "click 2"}));
}

TEST_F(CableWindow, LineLossOfTheDesignLineAndItsUnits) {
    Tcables& w = open();
    page(w, 1);
    // 0.0175·20 m/1.5 mm² = 233.33 mOhm. At 10 A that drops 2.33 V, which is 19.4 % of 12 V, and
    // loses 23 W of 120 W.
    EXPECT_EQ(w.LVREdit7->text(), "233,33");
    EXPECT_EQ(w.LVREdit4->text(), "2,3");
    EXPECT_EQ(w.LVREdit5->text(), "19,4");
    EXPECT_EQ(w.Label21->caption(), "Abfall : 23 W / 120,0 W ");
    EXPECT_EQ(w.Label4->caption(), "Widerstand des Kabels R= 233 mOhm");
    // A double click on a unit rescales the shown result: 233,33 mOhm becomes 0,23 Ohm, and below
    // 2,3 V becomes 2333,3 mV.
    w.Label23->userDblClick();
    EXPECT_EQ(w.LVREdit7->text(), "0,23");
    w.Label34->userDblClick();
    EXPECT_EQ(w.LVREdit4->text(), "2333,3");

    w.ComboBox2->userChoose(1);
    EXPECT_EQ(w.LVREdit0->text(), "0,0175");
    // The conductivity is the reciprocal of the rounded resistivity on show: 1/0.0175 = 57.1,
    // where 0.017548 would give 57.0.
    EXPECT_EQ(w.LabelSiemens->caption(), "k= 57,1 MS/m");
    w.ScrollBar3->userScroll(100);
    EXPECT_EQ(w.Label44->caption(), "100 °C");
    EXPECT_EQ(w.LVREdit0->text(), "0,0226") << "0.01721 · (1 + 0.00393 · 80)";
    w.ComboBox2->userChoose(8);   // bronze CuSn6
    EXPECT_EQ(w.ScrollBar3->position(), 25) << "a material resets the temperature";
    EXPECT_EQ(w.LVREdit9->text(), "0,065");

    // A red coefficient leaves no resistivity to compute with: "?", never the old one.
    struct Coefficient {
        const char* text;
        Color colour;
        bool used;
    };
    // Yellow warns but still computes; red does not compute.
    const Coefficient coefficients[] = {{"0,5", colors::Window, true}, {"2", colors::Yellow, true},
                                        {"0", colors::Yellow, true},   {"-100", colors::Yellow, true},
                                        {"200", colors::Red, false},   {"x", colors::Red, false}};
    for (const Coefficient& c : coefficients) {
        SCOPED_TRACE(c.text);
        w.ScrollBar3->userScroll(30);
        // A resistivity that no case is meant to produce. If it is still there after the
        // coefficient was typed, nothing was recomputed.
        w.LVREdit0->userSetText("0,5");
        w.LVREdit9->userSetText(c.text);
        EXPECT_EQ(w.LVREdit9->color(), c.colour);
        if (c.used)
            EXPECT_NE(w.LVREdit0->text(), "0,5");
        else
            EXPECT_EQ(w.LVREdit0->text(), "?");
        // Back to 25, so that the next pass again starts with a real move to 30.
        w.ScrollBar3->userScroll(25);
    }
}

TEST_F(CableWindow, LineLossSolvesForLengthAndSectionAndShowsWhatIsMissing) {
    Tcables& w = open();
    page(w, 1);
    // Solves for the length from the 233,33 mOhm that the previous solution left in the resistance
    // field, which now becomes an input.
    w.LVRButton2->userClick();
    EXPECT_FALSE(w.LVREdit2->enabled());
    EXPECT_TRUE(w.LVREdit7->enabled());
    EXPECT_EQ(w.LVREdit2->text(), "10,00") << "x2 halves the shown length";
    EXPECT_EQ(w.Label20->caption(), "Gesamtlänge des Leiters l= 20 m");
    w.LVRButton1->userClick();
    // The section solved back: 0.0175·20 m/0.23333 ohm = 1.500 mm².
    EXPECT_EQ(w.LVREdit1->text(), "1,500");
    // The section is found by dividing by the resistance, so zero is refused as an input. The drop
    // and the power loss depend on the same value and become unknown with it.
    w.LVREdit7->userSetText("0");
    EXPECT_EQ(w.LVREdit7->color(), colors::Red);
    EXPECT_EQ(w.LVREdit1->text(), "?");
    EXPECT_EQ(w.Label4->caption(), "Widerstand des Kabels R= ? Ohm");
    EXPECT_EQ(w.LVREdit5->text(), "?");
    EXPECT_EQ(w.Label21->caption(), "Abfall : ? W / ? W ");
}

TEST_F(CableWindow, ARedResistivityLeavesTheLineUnknownAndEachInputStatesItsRange) {
    Tcables& w = open();
    page(w, 1);
    w.LVREdit8->userSetText("abc");
    EXPECT_EQ(w.LVREdit8->color(), colors::Red);
    EXPECT_EQ(w.LVREdit0->text(), "?");
    EXPECT_EQ(w.LVREdit0->color(), colors::Window) << "a resistivity not proposed is unknown, not red";
    EXPECT_EQ(w.LabelSiemens->caption(), "k=?");
    EXPECT_EQ(w.LVREdit7->text(), "?") << "no 233,33 mOhm beside a red resistivity";
    EXPECT_EQ(w.Label21->caption(), "Abfall : ? W / ? W ");
    // A valid entry is enough to bring the whole chain back, from resistivity to resistance; no
    // reset is needed.
    w.LVREdit8->userSetText("0,01721");
    EXPECT_EQ(w.LVREdit7->text(), "233,33");
    // The hints follow the unit labels.
    struct Hint {
        Edit* edit;
        const char* range;
    };
    EXPECT_NE(w.LVREdit2->hint().find("gültig über 0 m bis 100000 m"), std::string::npos) << w.LVREdit2->hint();
    // Turns the length unit from m to mm. The limit stays the same length, so its number grows
    // from 100000 to 100000000, and the hint has to be built anew.
    w.Label37->userDblClick();
    for (const Hint& h : {Hint{w.LVREdit2, "gültig über 0 mm bis 100000000 mm"},
                          Hint{w.LVREdit3, "gültig über 0 A bis 100 kA"}, Hint{w.CEdit5, "gültig über 0 kHz bis 10 MHz"},
                          Hint{w.Edit6, "Drahtstärke in AWG, ab 1/0 auch 0, 00, 000 oder n/0 bis 10/0; gültig 0 bis 50 AWG"},
                          Hint{w.Edit8, "gültig über 0 bis 100000"}})
        EXPECT_NE(h.edit->hint().find(h.range), std::string::npos) << h.edit->hint();
    w.LVREdit2->userSetText("200000");
    EXPECT_EQ(w.LVREdit2->color(), colors::Window) << "200 m in mm";
    // The typed number is kept and only its unit changes: 200000 mm was within the limit, 200000 m
    // is beyond 100000 m. The colour must therefore be checked again without any typing.
    w.Label37->userDblClick();
    EXPECT_EQ(w.LVREdit2->color(), colors::Red) << "200 km";
    EXPECT_EQ(w.LVREdit7->text(), "?");
}

TEST_F(CableWindow, CapacitanceOfTheCableTypes) {
    Tcables& w = open();
    page(w, 2);
    EXPECT_EQ(w.CEdit5->text(), "75,788");
    // Cs = 90 + 170/2 = 175 pF/m, over 20 m 3.5 nF. The phase is -atan(20/75.788) = -14,8°.
    EXPECT_EQ(w.Label19->caption(), "Cs = 175 pF/m, C total = 3,5 nF");
    EXPECT_EQ(w.Label42->caption(), "(phi =-14,8° @ 20 kHz)");
    w.ScrollBar2->userScroll(1);
    EXPECT_EQ(w.Label6->caption(), "Koaxialkabel");
    EXPECT_EQ(w.CEdit5->text(), "78,017");
    EXPECT_FALSE(w.CEdit1->visible());
    EXPECT_TRUE(w.CapImage1->visible());
    EXPECT_FALSE(w.CapImage3->visible());

    // Back to the shielded pair, where C_LL and C_LS both exist, so that C_LL can be chosen as the
    // unknown before the type changes.
    w.ScrollBar2->userScroll(3);
    w.CRButton1->userClick();
    // Each of the two simpler types has only one of these capacitances. If the unknown is the one
    // the new type lacks, the choice has to move to the other, or the page would solve for a
    // hidden field.
    w.ScrollBar2->userScroll(1);
    EXPECT_TRUE(w.CRButton2->checked()) << "coaxial solves C_LS in place of C_LL";
    w.ScrollBar2->userScroll(2);
    EXPECT_TRUE(w.CRButton1->checked()) << "twin wire solves C_LL in place of C_LS";

    // 1 m of 5 pF/m: a cut-off but no phase.
    w.CRButton5->userClick();
    w.CEdit1->userSetText("5");
    w.CEdit3->userSetText("1");
    EXPECT_EQ(w.CEdit5->text(), "53051,648");
    EXPECT_EQ(w.Label42->caption(), "phi ?");
    w.CEdit4->userSetText("x");
    EXPECT_EQ(w.CEdit4->color(), colors::Red);
    EXPECT_EQ(w.CEdit5->text(), "?");
    EXPECT_EQ(w.Label19->caption(), "Cs = ? F/m, C total = ? F");
}

TEST_F(CableWindow, ConductorSizesFromGaugesAndSections) {
    Tcables& w = open();
    page(w, 3);
    // Joins the nine captions into one text, so that a failure shows the whole row of results at
    // once: first the single conductor, then the bundle.
    const auto labels = [&w] {
        std::string s;
        for (Label* l : {w.Label25, w.Label26, w.Label27, w.Label28, w.Label29, w.Label30, w.Label31, w.Label32,
                         w.Label33})
            s += l->caption() + "|";
        return s;
    };
    // The kcmil figure is the squared diameter in thousandths of an inch, divided by 1000: 50.8² =
    // 2580 circular mils, or 2,58.
    EXPECT_EQ(labels(), "1,29 mm|1,31 mm²|0,0508 in|2,58 kcmil|1,3 mm|1,31 mm²|16,0 AWG|0,0508 in|2,58 kcmil|");
    w.ScrollBar1->userScroll(4);
    EXPECT_EQ(w.Label24->caption(), "4 x");
    // Four conductors have four times the area but only twice the diameter: 4·1.3087 = 5,23 mm²
    // and 2·1.29 = 2,6 mm. Doubling the diameter takes about 6 off the gauge, 16 to 10.
    EXPECT_EQ(w.Label29->caption() + w.Label30->caption() + w.Label31->caption(), "2,6 mm5,23 mm²10,0 AWG");
    w.ScrollBar1->userScroll(1);
    struct Gauge {
        const char* text;
        const char* mm;
    };
    // ParseAwg answers 1 for text that is no gauge, so the window has to refuse such text itself;
    // "abc" must not show the size of gauge 1. "-1" is refused as well, although "00" stands for
    // that gauge, and n/0 ends at 10/0.
    for (const Gauge& g : {Gauge{"0", "8,25 mm"}, Gauge{"1/0", "8,25 mm"}, Gauge{"00", "9,27 mm"},
                           Gauge{"2/0", "9,27 mm"}, Gauge{"4/0", "11,68 mm"}, Gauge{"abc", "? mm"}, Gauge{"-1", "? mm"},
                           Gauge{"99999/0", "? mm"}, Gauge{"11/0", "? mm"}, Gauge{"50", "0,03 mm"}, Gauge{"51", "? mm"}}) {
        w.Edit6->userSetText(g.text);
        EXPECT_EQ(w.Label25->caption(), g.mm) << g.text;
        EXPECT_EQ(w.Edit6->color(), g.mm[0] == '?' ? colors::Red : colors::Window) << g.text;
    }
    w.Edit6->userSetText("4/0");
    EXPECT_EQ(w.Label26->caption() + "|" + w.Label28->caption(), "107,22 mm²|211,60 kcmil");
    // From here the field holds a section: 70 mm² is 9,44 mm across. Its gauge of -1.161 appears
    // rounded to 2/0 in one label and as -1,2 in the other.
    w.wire2->userClick();
    w.Edit6->userSetText("70");
    EXPECT_EQ(w.Label25->caption(), "9,44 mm");
    EXPECT_EQ(w.Label26->caption(), "2/0 AWG");
    EXPECT_EQ(w.Label31->caption(), "-1,2 AWG");
    // Now the field holds a diameter, and the first label turns to the area: π/4·1² = 0,79 mm².
    w.wire1->userClick();
    w.Edit6->userSetText("1");
    EXPECT_EQ(w.Label25->caption(), "0,79 mm²");
}

TEST_F(CableWindow, StrandsFromTheTotalAndTheCopyToTheLineLossPage) {
    Tcables& w = open();
    page(w, 3);
    EXPECT_EQ(w.Edit7->text(), "1,31") << "one strand is the whole total";
    // Swaps input and result: the strand's size is now typed and the number of strands computed,
    // 1.3087/0.5 = 2,6. The count need not be whole.
    w.CheckBoxnr->userClick();
    EXPECT_TRUE(w.Edit7->enabled());
    EXPECT_FALSE(w.Edit8->enabled());
    w.Edit7->userSetText("0,5");
    EXPECT_EQ(w.Edit8->text(), "2,6");
    w.wire16->userClick();
    w.Edit7->userSetText("1000");
    EXPECT_EQ(w.Edit8->text(), "2,6") << "1000 cmil are 0.5067 mm²";
    // Swaps back, so that the count is typed. Four strands of a 16 AWG total have half its
    // diameter each, about 6 gauges more, hence 22.0. The gauge keeps its decimal point in German
    // too.
    w.CheckBoxnr->userClick();
    w.wire13->userClick();
    w.Edit8->userSetText("4");
    EXPECT_EQ(w.Edit7->text(), "22.0");
    // No total: no strand gauge of a zero diameter, and no count.
    w.Edit6->userSetText("abc");
    EXPECT_EQ(w.Edit7->text(), "?");
    w.CheckBoxnr->userClick();
    EXPECT_EQ(w.Edit8->text(), "?");
    // The "?" stands in a result field, so it is not marked red as a wrong input.
    EXPECT_EQ(w.Edit8->color(), colors::Window);
    w.CheckBoxnr->userClick();
    // Without a total the copy hands over an empty section, not the "?", and still moves to the
    // line loss page.
    w.Button5->userClick();
    EXPECT_EQ(w.LVREdit1->text(), "");
    EXPECT_EQ(w.TabbedNotebook1->activePageIndex(), 1);
    page(w, 3);
    w.Edit6->userSetText("16");
    w.Button5->userClick();
    EXPECT_EQ(w.LVREdit1->text(), "1,31");
    // The copy passes on the rounded text: 0.35/1.31 gives 267,18 mOhm, while the unrounded 1.3087
    // mm² would give 267,44.
    EXPECT_EQ(w.LVREdit7->text(), "267,18") << "0.0175 · 20 m / 1.31 mm²";
}

TEST_F(CableWindow, TheShieldedPairsNamesStandClearOfTheShieldAndTheLines) {
    Tcables& w = open();
    Canvas& c = w.CapImage3->canvas();
    // The shield: the ring through (10, 10) and (150, 143), its pen 3 px wide; the lines at x 50 and 110.
    const auto inside = [](double x, double y) {
        const double dx = (x - 80) / (70 - 3), dy = (y - 76.5) / (66.5 - 3);
        return dx * dx + dy * dy < 1;
    };
    int names = 0;
    std::istringstream dump(dumpCanvas(c));
    for (std::string row; std::getline(dump, row);) {
        int x = 0, y = 0;
        // Skips rows of the dump that are not this name or hold no readable position.
        if (row.find("\"C L-S\"") == std::string::npos || std::sscanf(row.c_str(), "text %d %d", &x, &y) != 2)
            continue;
        ++names;
        const int right = x + c.textWidth("C L-S"), bottom = y + c.textHeight("C L-S");
        for (const auto& [px, py] : {std::pair{x, y}, {right, y}, {x, bottom}, {right, bottom}})
            EXPECT_TRUE(inside(px, py)) << row;
        for (const int line : {50, 110}) EXPECT_FALSE(x <= line && line <= right) << row << " crosses x " << line;
    }
    // Without this count the test would pass with no name drawn at all, since the checks above run
    // only for rows that were found.
    EXPECT_EQ(names, 2);
}

TEST_F(CableWindow, TheCablePicturesAreDrawn) {
    Tcables& w = open();
    // Each picture has its own stored dump, found by the name of the image, so renaming an image
    // means renaming its file.
    for (Image* image : {w.CapImage1, w.CapImage2, w.CapImage3})
        EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(image->canvas()),
                                             std::filesystem::path(KORVALDE_TEST_DATA) / "circuits" /
                                                 (image->name() + ".canvas"),
                                             1));
}

}  // namespace
