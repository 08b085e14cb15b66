/*
 * Builds a window of three input groups for port sizes and keeps four count labels equal to their
 * scroll bars. The constructor creates the controls first, because the caption table and the
 * handler connections use the pointers set there. One table holds the texts of both languages, and
 * painting applies the language again. The edit fields start empty and are not read here.
 */
#include "construction/Unit10.h"

#include <string>

using namespace platform;

// Starts null, and the constructor does not set it; the code that creates the window has to store
// the pointer.
TRDurch* RDurch = nullptr;

TRDurch::TRDurch() : Form("RDurch") {
    createControls();
    SetCaptionsGerman();
    connectHandlers();
}

void TRDurch::createControls() {
    setClientSize(460, 330);
    // The last three parameters are references to pointers, so one call fills three members.
    // Caption and echo sit 2 pixels below the top of the bar to line up with it.
    auto countRow = [this](Control* parent, const char* labelName, const char* barName, const char* echoName, int top,
                           Label*& caption, ScrollBar*& bar, Label*& echo) {
        caption = label(parent, labelName, 12, top + 2);
        bar = scrollBar(parent, barName, 200, top, 160, 1, 1, 8);
        // The text "1" matches the bar's starting position, as no handler is connected yet that
        // could write it.
        echo = label(parent, echoName, 368, top + 2, "1");
    };

    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(8, 8, 444, 100);
    Label4 = label(GroupBox1, "Label4", 12, 27);
    Edit2 = edit(GroupBox1, "Edit2", 200, 24, 60, "");
    countRow(GroupBox1, "Label21", "ScrollBar1", "Label26", 52, Label21, ScrollBar1, Label26);
    countRow(GroupBox1, "Label38", "ScrollBar9", "Label39", 74, Label38, ScrollBar9, Label39);

    GroupBox2 = make<GroupBox>(nullptr, "GroupBox2");
    GroupBox2->setBounds(8, 116, 444, 100);
    RadioButton1 = make<RadioButton>(GroupBox2, "RadioButton1");
    RadioButton1->setBounds(12, 22, 180, 17);
    countRow(GroupBox2, "Label22", "ScrollBar5", "Label29", 46, Label22, ScrollBar5, Label29);
    Label13 = label(GroupBox2, "Label13", 12, 73);
    Edit5 = edit(GroupBox2, "Edit5", 200, 70, 60, "");

    GroupBox3 = make<GroupBox>(nullptr, "GroupBox3");
    GroupBox3->setBounds(8, 224, 444, 98);
    Label18 = label(GroupBox3, "Label18", 12, 25);
    VorgabeD = edit(GroupBox3, "VorgabeD", 200, 22, 60, "");
    Label17 = label(GroupBox3, "Label17", 12, 50);
    VorgabeL = edit(GroupBox3, "VorgabeL", 200, 47, 60, "");
    countRow(GroupBox3, "Label23", "ScrollBar2", "Label24", 72, Label23, ScrollBar2, Label24);
}

// The four bars share one handler. A further count bar must be added here and to the pairs in
// ScrollBarChange, or its label stays at "1".
void TRDurch::connectHandlers() {
    OnPaint = handler(this, &TRDurch::FormPaint);
    for (ScrollBar* bar : {ScrollBar1, ScrollBar9, ScrollBar5, ScrollBar2})
        bar->OnChange = handler(this, &TRDurch::ScrollBarChange);
}

// Built anew on each call from the current control pointers, so it must not run before
// createControls. The entry for the form itself sets the window title.
std::vector<frame::WindowText> TRDurch::captionTable() {
    return {
        {this, "erweiterte Rohrberechnungen", "advanced tube calculation", nullptr, nullptr},
        {GroupBox1, "minimaler Rohrdurchmesser", "minimum tube diameter", nullptr, nullptr},
        {Label4, "Abstimm- Tuning-Frequenz fb (Hz)", "tuning (resonance) frequency fb (Hz) ", nullptr, nullptr},
        {Label21, "Anzahl Reflexrohre", "tube number", nullptr, nullptr},
        {Label38, "Anzahl Chassis", "driver number", nullptr, nullptr},
        {GroupBox2, "Rohr-Tunnel-Umrechnung", "tube / tunnel transformation", nullptr, nullptr},
        {RadioButton1, "vorgegebenes Rohr", "given tube", nullptr, nullptr},
        {Label22, "Anzahl Reflexrohre", "tube number", nullptr, nullptr},
        {Label13, "Rohrdurchmesser (cm)", "diameter of tube (cm)", nullptr, nullptr},
        {GroupBox3, "Rohrlängen-Umrechnung", "tube length re-calculation", nullptr, nullptr},
        {Label18, "vorgegebener Durchmesser (cm)", "given diameter (cm)", nullptr, nullptr},
        {Label17, "vorgegebene Länge (cm) ", "given length (cm) ", nullptr, nullptr},
        {Label23, "Anzahl Reflexrohre", "tube number", nullptr, nullptr},
    };
}

void TRDurch::SetCaptionsGerman() { frame::applyWindowTexts(captionTable(), false); }

void TRDurch::SetCaptionsEnglish() { frame::applyWindowTexts(captionTable(), true); }

void TRDurch::FormPaint(Control&) { frame::applyLanguage(*this); }

// Finds the label by comparing the sender's address with the four bars. Moving ScrollBar9 to 3
// sets Label39 to "3" and leaves the other labels alone.
void TRDurch::ScrollBarChange(Control& sender) {
    const std::pair<ScrollBar*, Label*> echoes[] = {
        {ScrollBar1, Label26}, {ScrollBar9, Label39}, {ScrollBar5, Label29}, {ScrollBar2, Label24}};
    for (const auto& [bar, echo] : echoes)
        if (&sender == bar) echo->setCaption(std::to_string(bar->position()));
}
