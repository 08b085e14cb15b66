#include "construction/Unit32_Volumen.h"

using namespace platform;

TBruttovolumen* Bruttovolumen = nullptr;

TBruttovolumen::TBruttovolumen() : Form("Bruttovolumen") {
    createControls();
    SetCaptionsGerman();
}

void TBruttovolumen::createControls() {
    setClientSize(420, 300);
    auto scrollBar = [this](const char* name, int top, int max) {
        auto* bar = make<ScrollBar>(nullptr, name);
        bar->setBounds(220, top, 120, 17);
        bar->setParams(1, 1, max);
        return bar;
    };
    auto edit = [this](const char* name, int left, int top) {
        auto* e = make<Edit>(nullptr, name);
        e->setBounds(left, top, 60, 21);
        return e;
    };

    CheckBoxnettovol = make<CheckBox>(nullptr, "CheckBoxnettovol");
    CheckBoxnettovol->setBounds(8, 8, 200, 17);
    Editnettovol = edit("Editnettovol", 220, 6);
    Checkeigen = make<CheckBox>(nullptr, "Checkeigen");
    Checkeigen->setBounds(8, 36, 200, 17);
    ScrollBar8 = scrollBar("ScrollBar8", 36, 16);

    CheckBoxRohr1 = make<CheckBox>(nullptr, "CheckBoxRohr1");
    CheckBoxRohr1->setBounds(8, 72, 200, 17);
    ScrollBar1 = scrollBar("ScrollBar1", 96, 8);
    ScrollBar6 = scrollBar("ScrollBar6", 120, 8);
    Editmass1a = edit("Editmass1a", 8, 96);
    Editmass1b = edit("Editmass1b", 76, 96);
    Editlaenge1 = edit("Editlaenge1", 144, 96);

    CheckBoxRohr2 = make<CheckBox>(nullptr, "CheckBoxRohr2");
    CheckBoxRohr2->setBounds(8, 160, 200, 17);
    ScrollBar2 = scrollBar("ScrollBar2", 184, 8);
    ScrollBar7 = scrollBar("ScrollBar7", 208, 8);
    EditMass2a = edit("EditMass2a", 8, 184);
    Editlaenge2 = edit("Editlaenge2", 144, 184);
}

void TBruttovolumen::SetCaptionsGerman() {
    CheckBoxnettovol->setCaption("Nettovolumen (l)");
    Checkeigen->setCaption("Lautsprecher-Eigenvolumen (l)");
    CheckBoxRohr1->setCaption("1. Ventilationsöffnung");
    CheckBoxRohr2->setCaption("2. Ventilationsöffnung");
}
