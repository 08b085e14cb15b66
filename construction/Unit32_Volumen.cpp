/*
 * Builds the volume-correction window in code and keeps its texts in step with its scroll bars and
 * the language. The constructor creates the controls, captions them in German and then connects
 * the handlers; that order matters because captions and handlers both go through the control
 * pointers. Moving a scroll bar, or setting the captions in either language, ends in
 * showScrollBarTexts, which derives the count and shape labels from the bar positions. The
 * positions are thus the only state, and the labels can be rebuilt from them at any time.
 */
#include "construction/Unit32_Volumen.h"

#include "core/settings.h"

using namespace platform;

// Starts null, and the constructor does not set it, so whoever creates the window must also store
// it here before other code uses the pointer.
TBruttovolumen* Bruttovolumen = nullptr;

// Both tables are in shape order, and a shape's number is its index plus one: shape 3 reads entry
// 2, "viereckig in der Ecke" or "rectangle in corner". A new shape needs an entry in both tables,
// a higher bound in the check and a larger maximum for the shape bars.
std::string VentShapeName(int shape) {
    static const char* const german[8] = {"rundes Rohr",
                                          "dreieckfömig in der Ecke",
                                          "viereckig in der Ecke",
                                          "viereckig an der unteren Wand",
                                          "viereckig an der Seitenwand",
                                          "viereckig ohne Wand",
                                          "viereckig gesamte Breite unten",
                                          "viereckig gesamte Breite Seite"};
    static const char* const english[8] = {"round tube",
                                           "triangle cross-section in corner",
                                           "rectangle in corner",
                                           "rectangle on lower shelf",
                                           "rectangle on side shelf",
                                           "rectangle without shelf",
                                           "rectangle over total width, down",
                                           "rectangle over total width, side"};
    // Must come before the lookup: shape 0 would read index -1 and shape 9 index 8, both outside
    // the arrays.
    if (shape < 1 || shape > 8) return "?";
    return (isEnglish() ? english : german)[shape - 1];
}

TBruttovolumen::TBruttovolumen() : Form("Bruttovolumen") {
    createControls();
    SetCaptionsGerman();
    connectHandlers();
}

void TBruttovolumen::createControls() {
    setClientSize(520, 330);
    // Each bar made here starts at 1, which is why the count labels are created with the text "1".
    auto bar = [this](const char* name, int left, int top, int max) {
        return scrollBar(nullptr, name, left, top, 120, 1, 1, max);
    };

    CheckBoxnettovol = checkBox(nullptr, "CheckBoxnettovol", 8, 10, 220);
    Editnettovol = edit(nullptr, "Editnettovol", 236, 8, 60, "");
    Checkeigen = checkBox(nullptr, "Checkeigen", 8, 38, 220);
    LabelDrivers = label(nullptr, "LabelDrivers", 236, 40);   // beside ScrollBar8 from x 330
    ScrollBar8 = bar("ScrollBar8", 330, 38, 16);
    LabelDriverCount = label(nullptr, "LabelDriverCount", 456, 40, "1");

    // Each vent: its shape, its count, its dimensions and its length.
    struct Vent {
        // The table holds addresses of the member pointers, not the pointers themselves, since the
        // controls do not exist yet; the loop assigns the members through them.
        CheckBox** present;
        const char* presentName;
        ScrollBar** shape;
        const char* shapeName;
        Label** shapeLabel;
        const char* shapeLabelName;
        Label** countCaption;
        const char* countCaptionName;
        ScrollBar** count;
        const char* countName;
        Label** countEcho;
        const char* countEchoName;
        int top;
    };
    const Vent vents[2] = {
        {&CheckBoxRohr1, "CheckBoxRohr1", &ScrollBar1, "ScrollBar1", &LabelA1, "LabelA1", &Label35, "Label35",
         &ScrollBar6, "ScrollBar6", &Labelanz1, "Labelanz1", 76},
        {&CheckBoxRohr2, "CheckBoxRohr2", &ScrollBar2, "ScrollBar2", &Label7, "Label7", &Label36, "Label36",
         &ScrollBar7, "ScrollBar7", &Labelanz2, "Labelanz2", 206},
    };
    // The rows are placed relative to top: for vent 1 the check box is at 76, the bars at 102 and
    // their labels at 104; for vent 2 they are at 206, 232 and 234.
    for (const Vent& v : vents) {
        *v.present = checkBox(nullptr, v.presentName, 8, v.top, 220);
        *v.shape = bar(v.shapeName, 8, v.top + 26, 8);
        *v.shapeLabel = label(nullptr, v.shapeLabelName, 136, v.top + 28);
        *v.countCaption = label(nullptr, v.countCaptionName, 330, v.top + 28);
        *v.count = bar(v.countName, 380, v.top + 26, 8);
        (*v.count)->setWidth(90);
        *v.countEcho = label(nullptr, v.countEchoName, 476, v.top + 28, "1");
    }
    // The dimension rows are placed by hand and do not follow top. Captions sit 54 and fields 70
    // below the vent's check box (76 gives 130 and 146, 206 gives 260 and 276), so moving a vent
    // means changing these too.
    LabelRohr1a = label(nullptr, "LabelRohr1a", 8, 130);
    Editmass1a = edit(nullptr, "Editmass1a", 8, 146, 60, "");
    LabelRohr1b = label(nullptr, "LabelRohr1b", 124, 130);
    Editmass1b = edit(nullptr, "Editmass1b", 124, 146, 60, "");
    Labellaenge1 = label(nullptr, "Labellaenge1", 240, 130);
    Editlaenge1 = edit(nullptr, "Editlaenge1", 240, 146, 60, "");

    LabelRohr3 = label(nullptr, "LabelRohr3", 8, 260);
    EditMass2a = edit(nullptr, "EditMass2a", 8, 276, 60, "");
    Labellaenge2 = label(nullptr, "Labellaenge2", 240, 260);
    Editlaenge2 = edit(nullptr, "Editlaenge2", 240, 276, 60, "");
}

void TBruttovolumen::connectHandlers() {
    OnPaint = handler(this, &TBruttovolumen::FormPaint);
    // One handler serves all five bars, because it refreshes every label whichever bar moved. A
    // further bar with a derived label belongs in this list and in showScrollBarTexts.
    for (ScrollBar* b : {ScrollBar8, ScrollBar1, ScrollBar2, ScrollBar6, ScrollBar7})
        b->OnChange = handler(this, &TBruttovolumen::ScrollBarChange);
}

// Copies the current control pointers, so it may only be called after createControls. The first
// row, with the window itself, sets the title. Labels that show a bar's position or shape are left
// out, as showScrollBarTexts writes them.
std::vector<frame::WindowText> TBruttovolumen::captionTable() {
    return {
        {this, "Erweiterte Brutto-Volumenberechnung", "Volume correction", nullptr, nullptr},
        {CheckBoxnettovol, "Nettovolumen (l)", "acoustic volume (l)", nullptr, nullptr},
        {Checkeigen, "Lautsprecher-Eigenvolumen (l)", "speakers' own volume (l)", nullptr, nullptr},
        {LabelDrivers, "Anzahl Chassis", "driver number", nullptr, nullptr},
        {CheckBoxRohr1, "1. Ventilationsöffnung", "1st vented port", nullptr, nullptr},
        {CheckBoxRohr2, "2. Ventilationsöffnung", "2nd vented port", nullptr, nullptr},
        {Label35, "Anzahl", "numbers", nullptr, nullptr},
        {Label36, "Anzahl", "numbers", nullptr, nullptr},
        {LabelRohr1a, "Maß a (mm)", "dimension a (mm)", nullptr, nullptr},
        {LabelRohr1b, "Maß b (mm)", "dimension b (mm)", nullptr, nullptr},
        {LabelRohr3, "Maß a (mm)", "dimension a (mm)", nullptr, nullptr},
        {Labellaenge1, "Gesamtinnenlänge (cm)", "inner length (cm)", nullptr, nullptr},
        {Labellaenge2, "Gesamtinnenlänge (cm)", "inner length (cm)", nullptr, nullptr},
    };
}

void TBruttovolumen::SetCaptionsGerman() {
    frame::applyWindowTexts(captionTable(), false);
    // The shape names are language-dependent but not in the caption table, so they are renewed
    // here. VentShapeName asks isEnglish() itself, so these names follow the program's setting and
    // not the method called.
    showScrollBarTexts();
}

void TBruttovolumen::SetCaptionsEnglish() {
    frame::applyWindowTexts(captionTable(), true);
    showScrollBarTexts();
}

void TBruttovolumen::FormPaint(Control&) { frame::applyLanguage(*this); }

void TBruttovolumen::ScrollBarChange(Control&) { showScrollBarTexts(); }

// Reads positions and writes captions only, so repeated calls do no harm. With ScrollBar8 at 4 and
// ScrollBar1 at 1, the driver label shows "4" and LabelA1 "rundes Rohr" in German.
void TBruttovolumen::showScrollBarTexts() {
    LabelDriverCount->setCaption(std::to_string(ScrollBar8->position()));
    Labelanz1->setCaption(std::to_string(ScrollBar6->position()) + " ");
    Labelanz2->setCaption(std::to_string(ScrollBar7->position()) + " ");
    LabelA1->setCaption(VentShapeName(ScrollBar1->position()));
    Label7->setCaption(VentShapeName(ScrollBar2->position()));
}
