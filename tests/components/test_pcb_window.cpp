// The PCB window through the fake services: the enabling of the track's
// inputs by the solved quantity and the model, the tg presets, the whole
// via count, the spacing both ways, and no number beside an input that is
// no number.

#include <gtest/gtest.h>

#include "components/pcb_window.h"
#include "core/shared_records.h"
#include "window_harness.h"

namespace {

using namespace platform;

class PcbWindow : public wintest::WindowHarness {
protected:
    TPCBform& open(bool english = false) {
        AppSettings.Language = english ? "english" : "deutsch";
        settings(english ? "[Info]\r\nSprache=english\r\n" : "[Info]\r\nSprache=deutsch\r\n");
        TPCBform& w = create(PCBform);
        w.show();
        return w;
    }
};

TEST_F(PcbWindow, ShowsTheStartValuesSolved) {
    TPCBform& w = open();
    EXPECT_EQ(w.caption(), "Leiterplattenberechnungen");
    EXPECT_EQ(w.Edit3->text(), "2,557");
    EXPECT_EQ(w.Label9->caption(), "dT = 55 K");
    EXPECT_EQ(w.AnzahlEdit->text(), "2,14");
    EXPECT_EQ(w.Label24->caption(), "= 3");
    EXPECT_EQ(w.Edit6->text(), "127");
    EXPECT_EQ(w.Edit7->text(), "5,0");
    EXPECT_EQ(w.Label33->caption(), "0,13 mm");
    EXPECT_EQ(w.Label35->caption(), "Außenlagen, beschichtet (Spalte B4)");
    EXPECT_EQ(w.Label36->caption(), "unbeschichtet (B2): 0,60 mm") << "100 V on bare copper";
    // Greyed controls say why.
    EXPECT_FALSE(w.RadioButton3->enabled());
    EXPECT_EQ(w.RadioButton3->hint(), "der Abstand in mil folgt aus dem in µm");
    EXPECT_FALSE(w.ComboBox3->enabled());
    EXPECT_EQ(w.ComboBox3->hint(), "nur MIL 275E: IEC 60950 wird nicht berechnet");
    EXPECT_EQ(w.ComboBox1->text(), "nach IPC-2221A");
    EXPECT_EQ(w.Edit3->hint(), "gültig über 0,01 mm unter 11 mm");
}

TEST_F(PcbWindow, TheTimeIsAnInputWheneverTheEnergyModelDoesNotSolveIt) {
    TPCBform& w = open();
    w.ComboBox1->userChoose(1);
    EXPECT_TRUE(w.ZeitButton->enabled());
    EXPECT_TRUE(w.Edit2->enabled());
    EXPECT_EQ(w.Edit3->text(), "0,273");
    w.ZeitButton->userClick();
    EXPECT_FALSE(w.Edit2->enabled());
    EXPECT_EQ(w.Edit2->text(), "10");   // the inverse of the width solved for 10 ms
    w.StromButton->userClick();         // the time is an input again, and the current is solved at once
    EXPECT_TRUE(w.Edit2->enabled());
    EXPECT_FALSE(w.Editstrom->enabled());
    EXPECT_EQ(w.Editstrom->text(), "10,0");
    w.ZeitButton->userClick();
    w.ComboBox1->userChoose(0);         // back to IPC-2221A: the width is solved, the time is off
    EXPECT_TRUE(w.BreiteButton->checked());
    EXPECT_FALSE(w.Edit3->enabled());
    EXPECT_FALSE(w.ZeitButton->enabled());
    EXPECT_FALSE(w.Edit2->enabled());
    EXPECT_EQ(w.Edit3->text(), "2,557");
}

TEST_F(PcbWindow, PresetsAndTheSolvedMaximum) {
    TPCBform& w = open();
    w.ComboBox2->userChoose(3);   // tg=150°C
    EXPECT_EQ(w.Edit1->text(), "140");
    w.ComboBox2->userChoose(0);
    EXPECT_EQ(w.Edit1->text(), "110");
    EXPECT_EQ(w.Label9->caption(), "dT = 25 K");
    w.MaxTempButton->userClick();
    EXPECT_FALSE(w.ComboBox2->enabled());
    EXPECT_FALSE(w.Edit1->enabled());
    EXPECT_TRUE(w.Edit3->enabled());
}

TEST_F(PcbWindow, ViasTakeAWholeCountAndFollowTheTrackTemperatures) {
    TPCBform& w = open();
    w.bohrbutton->userClick();
    EXPECT_FALSE(w.Editdia->enabled());
    EXPECT_TRUE(w.AnzahlEdit->enabled());
    w.AnzahlEdit->userSetText("2,5");
    EXPECT_EQ(w.AnzahlEdit->text(), "3");
    const std::string drill = w.Editdia->text();
    w.Edit1->userSetText("110");   // a smaller rise needs more copper
    EXPECT_NE(w.Editdia->text(), drill);
    w.Edit1->userSetText("85");    // no rise: nothing to solve
    EXPECT_EQ(w.Editdia->text(), "?");
    EXPECT_EQ(w.Label19->caption(), "?");
}

TEST_F(PcbWindow, SpacingBothWays) {
    TPCBform& w = open();
    struct Case {
        const char* volts;
        bool inner;
        const char* um;
        const char* mil;
    };
    for (const Case& c : {Case{"101", false, "381", "15,0"}, Case{"600", false, "1067", "42,0"},
                          Case{"100", true, "102", "4,0"}}) {
        w.CheckBox8->setChecked(c.inner);
        w.Edit5->userSetText(c.volts);
        EXPECT_EQ(w.Edit6->text(), c.um) << c.volts;
        EXPECT_EQ(w.Edit7->text(), c.mil) << c.volts;
    }
    w.RadioButton1->userClick();
    EXPECT_FALSE(w.Edit5->enabled());
    w.CheckBox8->setChecked(true);
    w.Edit6->userSetText("304,8");   // 12 mil on inner layers
    EXPECT_EQ(w.Edit5->text(), "520");
    EXPECT_EQ(w.Label35->caption(), "Innenlagen (Spalte B1)");
    EXPECT_EQ(w.Label36->caption(), "");
    w.CheckBox8->setChecked(false);
    w.Edit6->userSetText("1066,8");   // 42 mil coated: 600 V, which bare copper needs 3 mm for
    EXPECT_EQ(w.Edit5->text(), "600");
    EXPECT_EQ(w.Label36->caption(), "unbeschichtet (B2): 3,00 mm");
    w.Edit6->userSetText("x");
    EXPECT_EQ(w.Edit6->color(), colors::Red);
}

TEST_F(PcbWindow, NoNumberBesideAnInputThatIsNoNumber) {
    TPCBform& w = open(true);
    w.Edittemp->userSetText("abc");
    EXPECT_EQ(w.Edittemp->color(), colors::Red);
    EXPECT_EQ(w.Edit1->color(), colors::Red);
    EXPECT_EQ(w.Label2->caption(), "°C = ?°F");
    EXPECT_EQ(w.Edit3->text(), "?");
    EXPECT_EQ(w.Label6->caption(), "R = ? mOhm @ ? °C");
    EXPECT_EQ(w.AnzahlEdit->text(), "?");
    EXPECT_EQ(w.Label29->caption(), "?");
    w.Edittemp->userSetText("85");
    EXPECT_EQ(w.Edit3->text(), "2.557");
    EXPECT_EQ(w.Label21->caption(), "aspect ratio of thickness to drill diameter: 4.0 : 1");
}

}  // namespace
