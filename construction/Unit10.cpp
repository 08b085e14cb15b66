#include "construction/Unit10.h"

using namespace platform;

TRDurch* RDurch = nullptr;

TRDurch::TRDurch() : Form("RDurch") {
    createControls();
    SetCaptionsGerman();
}

void TRDurch::createControls() {
    setClientSize(440, 330);
    auto scrollBar = [this](Control* parent, const char* name, int top) {
        auto* bar = make<ScrollBar>(parent, name);
        bar->setBounds(200, top, 120, 17);
        bar->setParams(1, 1, 8);
        return bar;
    };
    auto edit = [this](Control* parent, const char* name, int left, int top) {
        auto* e = make<Edit>(parent, name);
        e->setBounds(left, top, 60, 21);
        return e;
    };

    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(8, 8, 424, 100);
    Edit2 = edit(GroupBox1, "Edit2", 12, 24);
    ScrollBar1 = scrollBar(GroupBox1, "ScrollBar1", 26);
    ScrollBar9 = scrollBar(GroupBox1, "ScrollBar9", 56);

    GroupBox2 = make<GroupBox>(nullptr, "GroupBox2");
    GroupBox2->setBounds(8, 116, 424, 100);
    RadioButton1 = make<RadioButton>(GroupBox2, "RadioButton1");
    RadioButton1->setBounds(12, 24, 160, 17);
    ScrollBar5 = scrollBar(GroupBox2, "ScrollBar5", 26);
    Edit5 = edit(GroupBox2, "Edit5", 12, 56);

    GroupBox3 = make<GroupBox>(nullptr, "GroupBox3");
    GroupBox3->setBounds(8, 224, 424, 100);
    VorgabeD = edit(GroupBox3, "VorgabeD", 12, 24);
    VorgabeL = edit(GroupBox3, "VorgabeL", 84, 24);
    ScrollBar2 = scrollBar(GroupBox3, "ScrollBar2", 26);
}

void TRDurch::SetCaptionsGerman() {
    GroupBox1->setCaption("minimaler Rohrinnendurchmesser pro Chassis");
    GroupBox2->setCaption("Rohr-Tunnel-Umrechnung");
    RadioButton1->setCaption("vorgegebenes Rohr");
    GroupBox3->setCaption("Rohrlängen-Umrechnung");
}
