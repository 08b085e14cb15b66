// The cooling window through the fake services: the start values solved in
// both languages, the solved quantities and their enabling, the heat sink
// moving the solved resistance, the package and material presets, the
// heating's unit toggles and solvers, the colours, and the picture.

#include <gtest/gtest.h>

#include <filesystem>

#include "canvas_golden.h"
#include "components/cooling_window.h"
#include "core/shared_records.h"
#include "platform/canvas_dump.h"
#include "window_harness.h"

namespace {

using namespace platform;

std::filesystem::path coolingDataFile(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "components" / name;
}

class CoolingWindow : public wintest::WindowHarness {
protected:
    Tcooling& open(bool english = false) {
        AppSettings.Language = english ? "english" : "deutsch";
        settings(english ? "[Info]\r\nSprache=english\r\n" : "[Info]\r\nSprache=deutsch\r\n");
        Tcooling& w = create(::cooling);
        w.show();
        return w;
    }
};

TEST_F(CoolingWindow, ShowsTheStartValuesSolvedInBothLanguages) {
    Tcooling& w = open();
    EXPECT_EQ(w.caption(), "Bauteilkühlung und Kühlkörper");
    EXPECT_EQ(w.Edit5->text(), "106,0");
    EXPECT_EQ(w.Label2->caption(), "Temperaturdifferenz dT(ja) = 21,0 K");
    EXPECT_EQ(w.Label3->caption(), "Temperaturdifferenz im Gehäuse dT(jc)= 0,9 K");
    EXPECT_EQ(w.Edit15->text(), "110,0");
    EXPECT_EQ(w.Label6->caption(), "Temp.diff. dT(ja) = 25,0 K, im Gehäuse dT(jc)= 2,5 K");
    EXPECT_EQ(w.Edit20->text(), "3588,0");
    EXPECT_EQ(w.Edit16->text(), "0,371");
    EXPECT_EQ(w.Label23->caption(), "=2,699 g/cm³");
    EXPECT_EQ(w.Label24->caption(), "Energie Q= 35,9 kJ = 9,97 Wh");
    EXPECT_EQ(w.Label25->caption(), "dT = 40,0 K");
    EXPECT_EQ(w.Label14->caption(), "100%");
    EXPECT_EQ(w.Edit1->hint(), "gültig über -40 °C bis 200 °C; zweifelhaft über 125 °C");
    EXPECT_FALSE(w.RadioButton14->enabled());
    EXPECT_FALSE(w.Edit14->enabled());
    EXPECT_FALSE(w.Edit6->enabled());

    Tcooling& e = open(true);
    EXPECT_EQ(e.caption(), "Cooling of devices and heatsink");
    EXPECT_EQ(e.Edit5->text(), "106.0");
    EXPECT_EQ(e.Label6->caption(), "temp. diff. dT(ja) = 25.0 K, inside package dT(jc)= 2.5 K");
    EXPECT_EQ(e.Label24->caption(), "Energy Q= 35.9 kJ = 9.97 Wh");
    EXPECT_EQ(e.ComboBox3->items()[0], "aluminum");
    EXPECT_EQ(e.Edit4->text(), "2.5");   // the start text's value, with the language's mark
}

TEST_F(CoolingWindow, SurfaceMountSolvesTheCheckedQuantity) {
    Tcooling& w = open();
    struct Case {
        RadioButton* Tcooling::*button;
        Edit* Tcooling::*solved;
        const char* expected;
    };
    // Each solve gives back the start value from the solved junction temperature.
    const Case cases[] = {{&Tcooling::RadioButton1, &Tcooling::Edit1, "85,0"},
                          {&Tcooling::RadioButton2, &Tcooling::Edit2, "350,0"},
                          {&Tcooling::RadioButton3, &Tcooling::Edit3, "60,0"},
                          {&Tcooling::RadioButton5, &Tcooling::Edit5, "106,0"}};
    for (const Case& c : cases) {
        (w.*c.button)->userClick();
        SCOPED_TRACE(c.expected);
        EXPECT_EQ((w.*c.solved)->text(), c.expected);
        EXPECT_FALSE((w.*c.solved)->enabled());
        for (Edit* e : {w.Edit1, w.Edit2, w.Edit3, w.Edit5}) EXPECT_EQ(e->enabled(), e != w.*c.solved) << e->name();
        EXPECT_EQ(w.ComboBox1->enabled(), c.button != &Tcooling::RadioButton3);
        EXPECT_EQ(w.Label2->caption(), "Temperaturdifferenz dT(ja) = 21,0 K");
    }
    // The junction typed below the ambient: no power to solve, the junction red with the rule in its
    // hint, the solved power "?" and never red.
    w.RadioButton2->userClick();
    w.Edit5->userSetText("80");
    EXPECT_EQ(w.Edit2->text(), "?");
    EXPECT_EQ(w.Label2->caption(), "Temperaturdifferenz dT(ja) = ? K");
    EXPECT_EQ(w.Label3->caption(), "Temperaturdifferenz im Gehäuse dT(jc)= ? K");
    EXPECT_EQ(w.Edit5->color(), colors::Red);
    EXPECT_NE(w.Edit5->hint().find("Tj über Ta"), std::string::npos) << w.Edit5->hint();
    EXPECT_EQ(w.Edit2->color(), colors::Window);
    // The ambient typed above the junction then: the ambient is red, the junction white again.
    w.Edit5->userSetText("106");
    w.Edit1->userSetText("110");
    EXPECT_EQ(w.Edit1->color(), colors::Red);
    EXPECT_EQ(w.Edit5->color(), colors::Window);
    EXPECT_EQ(w.Edit5->hint().find("Tj über Ta"), std::string::npos) << w.Edit5->hint();
}

TEST_F(CoolingWindow, SurfaceMountColoursUnusualAndInvalidValues) {
    Tcooling& w = open();
    w.Edit1->userSetText("130");
    EXPECT_EQ(w.Edit1->color(), colors::Yellow);
    EXPECT_EQ(w.Edit5->color(), colors::Yellow);   // 151 °C
    w.Edit3->userSetText("600");
    EXPECT_EQ(w.Edit3->color(), colors::Yellow);
    w.Edit1->userSetText("abc");
    EXPECT_EQ(w.Edit1->color(), colors::Red);
    EXPECT_EQ(w.Edit5->text(), "?");
    w.Edit1->userSetText("85");
    EXPECT_EQ(w.Edit1->color(), colors::Window);
    w.Edit2->userSetText("0");
    EXPECT_EQ(w.Edit2->color(), colors::Red);
    EXPECT_EQ(w.Edit5->color(), colors::Window) << "the solved junction is no input";
    EXPECT_EQ(w.Label3->caption(), "Temperaturdifferenz im Gehäuse dT(jc)= ? K");
}

TEST_F(CoolingWindow, TheHeatSinkMovesTheSolvedResistance) {
    Tcooling& w = open();
    w.CheckBox1->userClick();   // Rth(jc2) 5 + Rth(ch) 1 + Rth(ha) 20 at 500 mW
    EXPECT_EQ(w.Edit15->text(), "98,0");
    EXPECT_EQ(w.Label6->caption(), "Temp.diff. dT(jc)= 2,5 K");
    EXPECT_TRUE(w.Edit6->enabled());
    EXPECT_TRUE(w.Edit14->enabled());
    EXPECT_FALSE(w.Edit13->enabled());
    EXPECT_FALSE(w.RadioButton13->enabled());
    w.RadioButton14->userClick();
    EXPECT_EQ(w.Edit14->text(), "20,0");
    EXPECT_FALSE(w.Edit14->enabled());
    EXPECT_FALSE(w.ComboBox2->enabled());
    w.CheckBox1->userClick();   // without it Rth(ja2) is solved: the whole chain
    EXPECT_TRUE(w.RadioButton13->checked());
    EXPECT_FALSE(w.RadioButton14->enabled());
    EXPECT_FALSE(w.Edit13->enabled());
    EXPECT_FALSE(w.Edit14->enabled());
    EXPECT_FALSE(w.Edit6->enabled());
    EXPECT_EQ(w.Edit13->text(), "26,0");
    EXPECT_EQ(w.Label6->caption(), "Temp.diff. dT(ja) = 13,0 K, im Gehäuse dT(jc)= 2,5 K");
    w.Edit12->userSetText("abc");
    EXPECT_EQ(w.Edit13->text(), "?");
    EXPECT_EQ(w.Label6->caption(), "Temp.diff. dT(ja) = 13,0 K, im Gehäuse dT(jc)= ? K");
    EXPECT_EQ(w.Edit13->color(), colors::Window) << "the solved resistance is no input";
    w.Edit12->userSetText("500");
    w.CheckBox1->userClick();   // ticked while Rth(ja2) is solved: Rth(ha) is
    EXPECT_TRUE(w.RadioButton14->checked());
    EXPECT_FALSE(w.Edit14->enabled());
    EXPECT_EQ(w.Edit14->text(), "20,0");
}

TEST_F(CoolingWindow, ThroughHoleAmbientNeedsAPositiveJunction) {
    Tcooling& w = open();
    w.RadioButton11->userClick();
    EXPECT_EQ(w.Edit11->text(), "85,0");
    w.Edit15->userSetText("-10");
    EXPECT_EQ(w.Edit11->text(), "?");
    EXPECT_EQ(w.Label6->caption(), "Temp.diff. dT(ja) = ? K, im Gehäuse dT(jc)= 2,5 K");
    w.Edit15->userSetText("110");
    EXPECT_EQ(w.Edit11->text(), "85,0");
    // No colour of an earlier choice stays on an input that is valid now.
    w.CheckBox1->userClick();
    w.RadioButton14->userClick();
    w.Edit6->userSetText("x");
    EXPECT_EQ(w.Edit6->color(), colors::Red);
    w.RadioButton15->userClick();
    w.Edit6->userSetText("1");
    EXPECT_EQ(w.Edit6->color(), colors::Window);
}

TEST_F(CoolingWindow, PackagePresets) {
    Tcooling& w = open();
    w.CheckBox1->userClick();
    w.RadioButton14->userClick();
    w.ComboBox2->setEnabled(true);   // the list is off while a resistance is solved; the preset still applies
    w.ComboBox2->userChoose(6);      // TO-220 keeps the heat sink
    EXPECT_EQ(w.Edit13->text(), "60");
    EXPECT_EQ(w.Edit7->text(), "5");
    EXPECT_TRUE(w.CheckBox1->checked());
    w.ComboBox2->userChoose(4);      // TO-92 goes without: the solved Rth(ha) becomes Rth(ja2)
    EXPECT_EQ(w.Edit7->text(), "90");
    EXPECT_FALSE(w.CheckBox1->checked());
    EXPECT_TRUE(w.RadioButton13->checked());
    EXPECT_FALSE(w.Edit14->enabled());
    EXPECT_EQ(w.Edit13->text(), "26,0");   // solved over the preset: 98 °C at 500 mW
    w.RadioButton15->userClick();
    w.ComboBox2->userChoose(4);
    EXPECT_EQ(w.Edit13->text(), "200");
    EXPECT_EQ(w.Edit15->text(), "185,0");
    EXPECT_EQ(w.Label6->caption(), "Temp.diff. dT(ja) = 100,0 K, im Gehäuse dT(jc)= 45,0 K");

    w.ComboBox1->userChoose(6);   // DPAK
    EXPECT_EQ(w.Edit3->text(), "70");
    EXPECT_EQ(w.Edit4->text(), "2");
    EXPECT_EQ(w.Edit5->text(), "109,5");
    EXPECT_EQ(w.Label3->caption(), "Temperaturdifferenz im Gehäuse dT(jc)= 0,7 K");
    // No choice writes the first row.
    w.ComboBox1->setItemIndex(-1);
    w.ComboBox1Change(*w.ComboBox1);
    EXPECT_EQ(w.Edit3->text(), "400");
    EXPECT_EQ(w.Edit4->text(), "0");
    EXPECT_EQ(w.Label3->caption(), "-");
    w.ComboBox2->setItemIndex(-1);
    w.CheckBox1->setChecked(true);
    w.ComboBox2Change(*w.ComboBox2);
    EXPECT_EQ(w.Edit13->text(), "100");
    EXPECT_EQ(w.Edit7->text(), "70");
    EXPECT_FALSE(w.CheckBox1->checked());
}

TEST_F(CoolingWindow, MaterialPresetsInTheLanguagesMark) {
    Tcooling& w = open();
    w.ComboBox3->userChoose(8);   // Luft
    EXPECT_EQ(w.Edit8->text(), "1,225");
    EXPECT_EQ(w.Edit9->text(), "1005");
    EXPECT_EQ(w.Edit16->text(), "816,327");   // litres of 1 kg of air
    w.ComboBox3->setItemIndex(-1);
    w.ComboBox3Change(*w.ComboBox3);   // no choice writes nothing
    EXPECT_EQ(w.Edit8->text(), "1,225");
    Tcooling& e = open(true);
    e.ComboBox3->userChoose(1);
    e.ComboBox3->userChoose(8);
    EXPECT_EQ(e.Edit8->text(), "1.225");
    EXPECT_EQ(e.ComboBox3->text(), "air");
}

TEST_F(CoolingWindow, HeatingUnitTogglesAndSolvers) {
    Tcooling& w = open();
    w.Label22->userDblClick();
    EXPECT_EQ(w.Label22->caption(), "min");
    EXPECT_EQ(w.Edit20->text(), "59,8");
    w.Label17->userDblClick();   // 1 kg written in grams: the body stays what it was
    EXPECT_EQ(w.Label17->caption(), "g");
    EXPECT_EQ(w.Edit10->text(), "1000");
    EXPECT_EQ(w.Edit16->text(), "0,371");
    w.Label18->userDblClick();
    EXPECT_EQ(w.Label18->caption(), "ml=cm³");
    EXPECT_EQ(w.Edit16->text(), "370,5");
    EXPECT_EQ(w.Edit20->text(), "59,8");   // the same heating time
    EXPECT_EQ(w.Label17->hint(), "Doppelklick: Einheit wechseln");
    w.Label17->userDblClick();
    EXPECT_EQ(w.Edit10->text(), "1");
    w.Label22->userDblClick();

    w.RadioButton4->userClick();   // power from 3588 s
    EXPECT_FALSE(w.Edit17->enabled());
    EXPECT_TRUE(w.Edit20->enabled());
    EXPECT_EQ(w.Edit17->text(), "10,0");
    w.ScrollBar1->userScroll(50);
    EXPECT_EQ(w.Label14->caption(), "50%");
    EXPECT_EQ(w.Edit17->text(), "20,0");
    w.RadioButton6->userClick();   // end temperature from 20 W for 3588 s at 50 %
    EXPECT_EQ(w.Edit19->text(), "60,0");
    EXPECT_EQ(w.Label25->caption(), "dT = 40,0 K");
    EXPECT_EQ(w.Label24->caption(), "Energie Q= 71,8 kJ = 19,9 Wh");

    w.CheckBox2->userClick();   // the volume is given: 1000 ml of aluminium
    EXPECT_FALSE(w.Edit10->enabled());
    w.Edit16->userSetText("1000");
    EXPECT_EQ(w.Edit10->text(), "2,699");
    w.Edit16->userSetText("0");
    EXPECT_EQ(w.Edit16->color(), colors::Red);
    EXPECT_EQ(w.Edit10->text(), "?");
    EXPECT_EQ(w.Edit19->text(), "?");
    EXPECT_EQ(w.Label24->caption(), "Energie Q= ? J = ? Wh");
}

TEST_F(CoolingWindow, AStartTemperatureOutOfRangeLeavesNoTime) {
    Tcooling& w = open();
    for (const char* start : {"-300", "abc"}) {
        w.Edit18->userSetText(start);
        EXPECT_EQ(w.Edit18->color(), colors::Red) << start;
        EXPECT_EQ(w.Edit20->text(), "?") << start;
        EXPECT_EQ(w.Label25->caption(), "dT = ? K") << start;
    }
    w.Edit18->userSetText("20");
    w.Edit19->userSetText("10");
    EXPECT_EQ(w.Edit19->color(), colors::Red);
    EXPECT_EQ(w.Edit19->hint(),
              "über der Starttemperatur; gültig über -273 °C bis 300 °C; Endtemperatur über der Starttemperatur");
    // The start typed above the end then: the start is red, the end white with its own hint.
    w.Edit19->userSetText("60");
    w.Edit18->userSetText("70");
    EXPECT_EQ(w.Edit18->color(), colors::Red);
    EXPECT_EQ(w.Edit19->color(), colors::Window);
    EXPECT_EQ(w.Edit19->hint(), "über der Starttemperatur; gültig über -273 °C bis 300 °C");
    EXPECT_EQ(w.Edit20->text(), "?");
}

TEST_F(CoolingWindow, ThePictureIsDrawnInTheLanguage) {
    Tcooling& w = open();
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.Image1->picture().canvas()), coolingDataFile("cooling_image.canvas"), 1));
    Tcooling& e = open(true);
    const std::string dump = dumpCanvas(e.Image1->picture().canvas());
    EXPECT_NE(dump.find("\"HS\""), std::string::npos);
    EXPECT_EQ(dump.find("\"KK\""), std::string::npos);
}

}  // namespace
