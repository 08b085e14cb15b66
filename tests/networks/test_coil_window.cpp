// The coil window through the fake services: the chain from Re to the
// proposed resistance to the winding, the result choices that enable and
// disable the edits, the awi option, the driver's "<" buttons and the
// texts in English.

#include <gtest/gtest.h>

#include "networks/coil_window.h"
#include "platform/ini_file.h"
#include "window_harness.h"

namespace {

using namespace platform;

// The fixture shows the window and drives its controls as a user would. The tests read captions,
// texts, colours and enabled states, so they cover the wiring between the controls, while the
// formulas have their own tests.
class CoilWindow : public wintest::WindowHarness {
protected:
    // The settings text has to be in place before the window is created and shown, because
    // language and options are read from it. The pending paints are run before returning, so a
    // test starts with a finished window. Without an argument the texts are German and the awi
    // option is off.
    Tcoils& open(const std::string& settingsText = "") {
        settings(settingsText);
        Tcoils& w = create(coils);
        w.show();
        services_.runPendingPaints();
        return w;
    }
    // This changes the settings under a window that is already open. The awi test relies on it, as
    // the option has to take effect with a repaint and without a new showing.
    void repaint(Tcoils& w, const std::string& settingsText) {
        settings(settingsText);
        w.repaint();
        services_.runPendingPaints();
    }
};

TEST_F(CoilWindow, EveryChangeOfReProposesTheWantedResistanceAndRewinds) {
    Tcoils& w = open();
    EXPECT_EQ(w.Label4->caption(), "Kerndurchmesser dc = 24,0 mm (0,95\")");
    w.Edit2->userSetText("10");
    // A twentieth of Re is proposed: 10 Ohm gives 0,50 and 8 Ohm gives 0,40. The new text in Edit3
    // must in turn start the winding, which the turns in Label6 prove.
    EXPECT_EQ(w.Edit3->text(), "0,50");
    EXPECT_EQ(w.Label6->caption(), "Anzahl N = 135 Windungen, Drahtlänge = 13,67 m, R = 0,51 Ohm");
    w.Edit2->userSetText("8");
    EXPECT_EQ(w.Edit3->text(), "0,40");
    EXPECT_EQ(w.Label6->caption(), "Anzahl N = 128 Windungen, Drahtlänge = 14,49 m, R = 0,41 Ohm");

    // A resistance typed by hand stands until a new proposal is made. Here the button replaces the
    // 1 by the proposal for the unchanged 8 Ohm.
    w.Edit3->userSetText("1");
    w.Button4->userClick();
    EXPECT_EQ(w.Edit3->text(), "0,40") << "the \"?\" button proposes once more";

    // A valid 10 comes first, so the "?" below cannot be a leftover: the proposal of 0,50 has to
    // be withdrawn when Re becomes unreadable.
    w.Edit2->userSetText("10");
    w.Edit2->userSetText("x");
    EXPECT_EQ(w.Edit2->color(), colors::Red);
    EXPECT_EQ(w.Edit3->text(), "?") << "without Re no proposal";
    EXPECT_EQ(w.Edit3->color(), colors::Window) << "a proposal that cannot be made is no red input";
    EXPECT_EQ(w.Label4->caption(), "Kerndurchmesser dc = ? mm (?\")");

    // The driver's Re must also repair the red state left by the "x" and run the same chain as
    // typing does: 6,00 / 20 = 0,30.
    w.Button5->userClick();
    EXPECT_EQ(w.Edit2->text(), "6,00");
    EXPECT_EQ(w.Edit3->text(), "0,30");
}

TEST_F(CoilWindow, WiresCoreShapeAndARedInputChangeTheWinding) {
    Tcoils& w = open();
    // The scroll position is the number of parallel wires. Two wires share the cross-section of
    // one, so each has 0,31 of the 0,63 mm² and the core stays as it was.
    w.ScrollBar1->userScroll(2);
    EXPECT_EQ(w.Label8->caption(), "n = 2");
    EXPECT_EQ(w.Label5->caption(), "2 Drähte mit je d = 0,63 mm (0,31 mm², AWG 22), A= 0,63 mm²");
    w.r2H->userClick();
    EXPECT_EQ(w.Label4->caption(), "Kerndurchmesser dc = 45,7 mm (1,80\")");

    // 0,9 is just outside the valid range and 0,91 just inside. The red edit and the placeholders
    // have to come and go together, and the number of wires is kept since it does not depend on
    // µr.
    w.Edit4->userSetText("0,9");
    EXPECT_EQ(w.Edit4->color(), colors::Red);
    EXPECT_EQ(w.Label4->caption() + "|" + w.Label15->caption() + "|" + w.Label5->caption() + "|" +
                  w.Label6->caption(),
              "Kerndurchmesser dc = ? mm (?\")|Kernhöhe H = ? mm (?\")|2 Drähte mit je d = ? mm (? mm², AWG  ?), "
              "A= ? mm²|Anzahl N = ? Windungen, Drahtlänge = ? m, R = ? Ohm");
    EXPECT_EQ(w.Label8->caption(), "n = 2");
    w.Edit4->userSetText("0,91");
    EXPECT_EQ(w.Edit4->color(), colors::Window);
    EXPECT_EQ(w.Label6->caption().rfind("Anzahl N = ", 0), 0u);
}

// Each group of this window solves for one chosen quantity. That edit is disabled and written by
// the window, while the others stay inputs. The test goes through the wire, impedance and
// resonance groups in one window, so later steps start from the values that earlier ones left.
TEST_F(CoilWindow, TheResultChoiceDisablesItsEditAndComputesIt) {
    Tcoils& w = open();
    EXPECT_FALSE(w.EditD->enabled());
    EXPECT_EQ(w.EditD->text(), "0,56");
    EXPECT_EQ(w.Label11->caption(), "A = 0,24 mm²");
    EXPECT_EQ(w.Label12->caption(), "l= 0,8 m, Ri = 57,6 mOhm");
    EXPECT_FALSE(w.RadioImp1->enabled());
    EXPECT_EQ(w.RadioImp1->hint(), "als Ergebnis nur mit [Options] awi=1 in der Einstellungsdatei") << "greyed, and why";

    // Making the power the result also has to disable Button7, since the driver's power would
    // otherwise overwrite a computed value.
    w.RadioPmax->userClick();
    EXPECT_TRUE(w.EditD->enabled());
    EXPECT_FALSE(w.EditPmax->enabled());
    EXPECT_FALSE(w.Button7->enabled());
    w.EditD->userSetText("1,2");
    EXPECT_EQ(w.EditPmax->text(), "1994");
    EXPECT_EQ(w.Label12->caption(), "l= 0,8 m, Ri = 12,4 mOhm, Pl = 3084,7 mW");
    EXPECT_EQ(w.Label13->caption(), "U= 126,3 V, I= 15,8 A");
    // A length of 0 is the user's mistake and turns its own edit red. The computed power and the
    // three labels only fall back to their placeholders.
    w.EditL->userSetText("0");
    EXPECT_EQ(w.EditL->color(), colors::Red);
    EXPECT_EQ(w.EditPmax->text(), "?");
    EXPECT_EQ(w.Label11->caption(), "A ?");
    EXPECT_EQ(w.Label12->caption(), "Ri ?");
    EXPECT_EQ(w.Label13->caption(), "U, I ?");
    // The valid length is restored because the diameter computed further down needs it.
    w.EditL->userSetText("80");

    w.Radiod->userClick();
    EXPECT_FALSE(w.EditD->enabled());
    EXPECT_TRUE(w.EditPmax->enabled());
    EXPECT_TRUE(w.Button7->enabled());
    w.Button7->userClick();
    EXPECT_EQ(w.EditPmax->text(), "100");
    // sqrt(1 / 8) = 0.35 A leads to 0.05 - 0.65 * 0.09, a cross-section below zero. All inputs are
    // valid here, so it is the result alone that shows "?".
    w.EditPmax->userSetText("1");
    EXPECT_EQ(w.EditD->text(), "?") << "0.35 A needs no cross-section on the extended table";
    w.Button6->userClick();
    EXPECT_EQ(w.EditZ->text(), "8");

    // Impedance: L is the result, then Z.
    EXPECT_FALSE(w.EditImpL->enabled());
    EXPECT_EQ(w.EditImpL->text(), "1220");
    EXPECT_EQ(w.Label16->caption(), "L= 1,22 mH");
    w.RadioImp3->userClick();
    EXPECT_FALSE(w.EditImpZ->enabled());
    EXPECT_TRUE(w.EditImpL->enabled());
    EXPECT_EQ(w.EditImpZ->text(), "23,0");
    w.EditImpf->userSetText("x");
    EXPECT_EQ(w.EditImpf->color(), colors::Red);
    EXPECT_EQ(w.EditImpZ->text(), "?");
    EXPECT_EQ(w.EditImpZ->color(), colors::Window) << "a result is never red in place of the input";
    w.EditImpf->userSetText("3000");
    w.RadioImp4->userClick();
    // Z is an input again since L was chosen as the result, so the 0,3 below an Rdc of 0.4 Ohm is
    // marked on Z and not on L.
    w.EditImpZ->userSetText("0,3");
    EXPECT_EQ(w.EditImpZ->color(), colors::Red) << "a measured Z not above Rdc";
    EXPECT_EQ(w.EditImpL->text(), "?");
    EXPECT_EQ(w.EditImpL->color(), colors::Window);

    // Resonance: L is the result, then C.
    EXPECT_EQ(w.EditResL->text(), "52");
    // C is now computed from the rounded 52 in the edit and not from the 52.4 µH behind it: 1 /
    // ((2 pi * 6950)² * 52 µH) = 10.08 µF. The changed last digits show that the displayed texts
    // are the inputs.
    w.RadioResC->userClick();
    EXPECT_FALSE(w.EditResC->enabled());
    EXPECT_TRUE(w.EditResL->enabled());
    EXPECT_EQ(w.EditResC->text(), "10,08");
    EXPECT_EQ(w.Label17->caption(), "L= 0,05 mH");
    w.EditResL->userSetText("0");
    EXPECT_EQ(w.EditResC->text(), "?");
    EXPECT_EQ(w.Label17->caption(), "L ?");
}

TEST_F(CoilWindow, TheAwiOptionUnlocksPermeabilityCoreMaterialsAndRdc) {
    Tcoils& w = open();
    EXPECT_FALSE(w.Edit4->enabled());
    EXPECT_TRUE(w.Edit4->readOnly());
    EXPECT_FALSE(w.ComboBox1->visible());
    EXPECT_FALSE(w.RadioImp1->enabled());

    // One repaint with awi=1 has to open the permeability edit, the core materials and Rdc as a
    // result together. The repaint with awi=0 at the end takes all three back.
    repaint(w, "[Options]\r\nawi=1\r\n");
    EXPECT_TRUE(w.Edit4->enabled());
    EXPECT_FALSE(w.Edit4->readOnly());
    EXPECT_TRUE(w.ComboBox1->visible());
    EXPECT_TRUE(w.ComboBox1->enabled());
    EXPECT_TRUE(w.RadioImp1->enabled());
    ASSERT_EQ(w.ComboBox1->items().size(), 7u);
    EXPECT_EQ(w.ComboBox1->placeholder(), "Kernmaterial");
    // Choosing a material writes its permeability into Edit4, and this must rewind the coil as
    // typing does. With 250 in place of 1 the turns drop from 128 to 32.
    w.ComboBox1->userChoose(1);
    EXPECT_EQ(w.Edit4->text(), "250");
    EXPECT_EQ(w.Label6->caption(), "Anzahl N = 32 Windungen, Drahtlänge = 0,23 m, R = 0,40 Ohm");
    w.RadioImp1->userClick();
    // The 1220 in the edit is rounded: XL = 2 pi * 3000 * 0.00122 = 22.9965 Ohm, and sqrt(23² -
    // XL²) = 0.404 Ohm. The 400 typed originally cannot come back exactly.
    EXPECT_EQ(w.EditImpRDC->text(), "404") << "from the 1220 µH measured before";
    EXPECT_FALSE(w.EditImpRDC->enabled());

    repaint(w, "[Options]\r\nawi=0\r\n");
    EXPECT_FALSE(w.Edit4->enabled());
    EXPECT_FALSE(w.ComboBox1->visible());
    EXPECT_FALSE(w.RadioImp1->enabled());
}

// The language is taken from the settings, and decimal points must follow it as well as the words.
// The figures are the same as in German, for example 1220 µH as 1.22 mH.
TEST_F(CoilWindow, EnglishTextsHintsAndTheDriversValues) {
    Tcoils& w = open("[Info]\r\nSprache=english\r\n");
    EXPECT_EQ(w.caption(), "Winding of core coils");
    EXPECT_EQ(w.Label4->caption(), "core diameter dc = 24.0 mm (0.95\")");
    EXPECT_EQ(w.Label5->caption(), "1 wire with d = 0.89 mm (0.63 mm², AWG 19), A= 0.63 mm²");
    EXPECT_EQ(w.Label16->caption(), "L= 1.22 mH");
    EXPECT_EQ(w.GroupBox5->caption(), "resonance measurement");
    EXPECT_EQ(w.Label7->caption(), "number of parallel wires");
    // The core materials follow the language on the next showing.
    w.hide();
    w.show();
    EXPECT_EQ(w.ComboBox1->items().front(), "1: air, tin, copper, aluminium");
    EXPECT_EQ(w.ComboBox1->placeholder(), "core material");
    EXPECT_EQ(w.Edit1->hint(), "valid above 0 µH up to 100 mH");
    EXPECT_EQ(w.EditImpf->hint(), "valid above 10 Hz up to 1 MHz");
    EXPECT_EQ(w.Button7->hint(), "TSP: 100 W");
    EXPECT_EQ(w.Button6->hint(), "TSP: 8 Ohm");
    EXPECT_EQ(w.Button5->hint(), "TSP: 6.00 Ohm");
    // The English "6.00" written by the button must be read back with the same decimal sign,
    // otherwise no proposal of 6 / 20 = 0.30 could follow.
    w.Button5->userClick();
    EXPECT_EQ(w.Edit2->text(), "6.00");
    EXPECT_EQ(w.Edit3->text(), "0.30");
}

}  // namespace
