/*
 * Works out the gross volume of a loudspeaker box from its net volume, stuffing, drivers, vents,
 * shelves and extras, and passes the result on to the box shape windows. An edit in an input
 * field, a moved scroll bar or a design taken from a simulation leads to CalcVolumeBalance, which
 * reads the fields through Inputs, lets the functions in the volume namespace do the arithmetic
 * and writes the results back into captions and read-only edits. GrossVolume and BalanceValid hold
 * the outcome for the send buttons, so a transfer relies on the last balance. The vent
 * cross-section edits are also storage: a change of shape reads its area from them before the
 * balance rewrites them.
 */
#include "construction/volume_correction_window.h"

#include <cmath>

#include "construction/pyramid_window.h"
#include "construction/cuboid_window.h"
#include "construction/port_tools_window.h"
#include "construction/trapezoid_window.h"
#include "construction/cylinder_window.h"
#include "construction/tool_pictures.h"
#include "construction/volume_balance.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"

using namespace platform;
using frame::editValue;
using frame::localNumber;

TBruttovolumen* Bruttovolumen = nullptr;

// The index is the shape number used throughout: the shape scroll bars, the pictures, ventAreas
// and the port tool presets count in the same order. Reordering one list means reordering the
// others. A number outside 1 to 8 gives "?" instead of reading past the tables.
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
    if (shape < 1 || shape > 8) return "?";
    return (isEnglish() ? english : german)[shape - 1];
}

namespace {

/// The largest size (mm, cm) or volume (l) of a field.
constexpr double kLargestVolume = 10000;

/// A number of an edit, "?" for one beyond every range (a huge input).
std::string editNumber(double v, int decimals) { return std::isfinite(v) ? localNumber(v, decimals) : "?"; }

/// A fixed-point number in a label's German or English text.
std::string labelNumber(double v, int decimals) {
    // Tested before formatting, so that an infinite or undefined result appears as "?" in the
    // caption. The German text is made from the same fixed-point string by swapping the decimal
    // mark, so both languages round alike.
    if (!std::isfinite(v)) return "?";
    const std::string t = formatFixed(v, decimals);
    return isEnglish() ? t : PointToComma(t);
}

}  // namespace

// The order matters: the controls must exist before captions are applied, since applyCaptions
// reads both shape scroll bars, and before handlers are attached to them. The two pictures come
// last and also set whether dimension b is enabled, so a new window already matches its starting
// shape 1.
TBruttovolumen::TBruttovolumen()
    : Form("Bruttovolumen"), Frame(*this, construction::kBruttovolumenRow) {
    // A change of language: the captions, the list of designs and the balance.
    Frame.languageStep.set([this] {
        // The number formats change with the language too, so more than the captions is redone:
        // the driver volume is written again with the right decimal mark, and the balance rebuilds
        // the captions that contain numbers.
        SetVolumeCorrectionCaptions();
        showDesignSource();
        if (CheckBox2->checked()) Editeigen->setText(localNumber(CurrentDriver.vol, 2));
        CalcVolumeBalance();
    });
    createControls();
    setBorderStyle(platform::FormBorder::Single);
    setPosition(platform::FormPosition::ScreenCenter);
    setHelpContext(Frame.helpContext());
    const char* filter = "Korvalde config (*.kvlcdg)|*.kvlcfg; *.KVLCFG";
    SaveDialog1.filter = filter;
    OpenDialog1.filter = filter;
    SaveDialog1.fileName = "volume";
    OpenDialog1.fileName = "volume.kvlcfg";
    SetCaptionsGerman();
    connectHandlers();
    showShapePicture(1);
    showShapePicture(2);
}

// ---- controls and geometry ----------------------------------------------------

void TBruttovolumen::createControls() {
    setClientSize(686, 668);
    GroupBox5 = make<GroupBox>(nullptr, "GroupBox5");
    GroupBox5->setBounds(4, 0, 678, 664);
    Control* g = GroupBox5;
    auto bar = [this, g](const char* name, int left, int top, int width, int position, int min, int max) {
        return scrollBar(g, name, left, top, width, position, min, max);
    };

    ComboBox2 = comboBox(g, "ComboBox2", 8, 14, 210,
                         {"geschlossen", "Bassreflex", "geschl. Bandpass", "vent. Bandpass"}, -1,
                         ComboStyle::DropDown);
    // With index -1 no entry is selected, so the text of the combo box can serve as a prompt until
    // a design has been taken.
    ComboBox2->setText("Übernimm Daten von Simulation");
    CheckBox4 = checkBox(g, "CheckBox4", 230, 16, 200, "set volume to housing", true);
    CheckBox4->setShowHint(true);
    // The window's buttons at the top right, in the order of its siblings;
    // in the group box that holds every control.
    const auto buttons = [this, g](std::initializer_list<ButtonPlace> row, int left, int top) {
        // Each button is 30 wide with a gap of 4, hence the step of 34. The five buttons of the
        // first row start at 500, 534, 568, 602 and 636, and the last ends at 666, inside the 678
        // wide group box.
        for (const ButtonPlace& b : row) {
            *b.button = make<SpeedButton>(g, b.name);
            (*b.button)->setBounds(left, top, 30, 30);
            (*b.button)->setGlyph(b.glyph);
            (*b.button)->setShowHint(true);
            left += 34;
        }
    };
    buttons({{&SpeedButton1, "SpeedButton1", Glyph::Close},
             {&SpeedButton5, "SpeedButton5", Glyph::Print},
             {&SpeedButton2, "SpeedButton2", Glyph::Help},
             {&SpeedButton3, "SpeedButton3", Glyph::Save},
             {&SpeedButton4, "SpeedButton4", Glyph::Open}},
            500, 8);

    // The number inputs, red outside their range; the check box before an
    // input is its caption. No box is 10 m or 10000 l large: beyond that a
    // number is a typing error.
    const auto number = [this](Edit** e, const char* name, int left, int top, int width, const char* text,
                               const char* unit, frame::Range valid, double substitute) {
        // The substitute is the value the balance gets for text it can't use. Each caller picks
        // one outside the valid range of its field, so that the calculation can tell bad input
        // from a real number. An edit of any of these fields runs the whole balance again.
        return frame::Field{.edit = e, .name = name, .left = left, .top = top, .width = width, .unit = unit,
                            .defaultText = text, .substitute = substitute, .valid = valid,
                            .onChange = [this] { CalcVolumeBalance(); }};
    };

    // Net volume and stuffing.
    CheckBoxnettovol = checkBox(g, "CheckBoxnettovol", 8, 50, 330, "", true);
    // Zero is a valid net volume, unlike the lengths below, which must be above zero. The
    // substitute -1 is what makes the test for Vac >= 0 in CalcVolumeBalance fail.
    Inputs.add({.fields = {number(&Editnettovol, "Editnettovol", 350, 48, 60, "25", "l", frame::between(0, kLargestVolume), -1)}}, g);
    Label10 = label(g, "Label10", 8, 76, "0% gestopft");
    ScrollBar4 = bar("ScrollBar4", 100, 74, 180, 0, 0, 100);
    ScrollBar4->setLargeChange(10);
    Label9 = label(g, "Label9", 292, 76, "V + 20%");
    ScrollBar5 = bar("ScrollBar5", 350, 74, 140, 20, 0, 30);
    Label11 = label(g, "Label11", 500, 76, "Volumen Dämmung 0,0 l");
    for (Control* c : {static_cast<Control*>(Label10), static_cast<Control*>(ScrollBar4),
                       static_cast<Control*>(Label9), static_cast<Control*>(ScrollBar5)})
        c->setShowHint(true);

    // Drivers.
    Checkeigen = checkBox(g, "Checkeigen", 8, 104, 330, "", true);
    // A negative driver volume is allowed, so -1 could not mark bad input here. The substitute is
    // -10000: even with a single driver the product stays below the -1000 at which the caption
    // turns to "?".
    Inputs.add({.fields = {number(&Editeigen, "Editeigen", 350, 102, 60, "1,5", "l", frame::aboveUpTo(-1000, 1000),
                                  -10000)}},
               g);
    CheckBox2 = checkBox(g, "CheckBox2", 418, 104, 50, "auto", true);
    CheckBox2->setShowHint(true);
    LabelDrivers = label(g, "LabelDrivers", 476, 106);
    ScrollBar8 = bar("ScrollBar8", 560, 104, 84, 1, 1, 16);
    LabelDriverCount = label(g, "LabelDriverCount", 650, 106, "1");

    // Shelves and the additional volume.
    CheckBox3 = checkBox(g, "CheckBox3", 8, 132, 330);
    Label3 = label(g, "Label3", 26, 154);
    ScrollBar3 = bar("ScrollBar3", 200, 152, 100, 1, 1, 8);
    Label4 = label(g, "Label4", 350, 134);
    // Shared by the shelves and the walls. Zero is excluded, so a valid shelf always has a volume
    // above zero, which CalcShelfVolume relies on when it chooses between a number and "?".
    const frame::Range positive = frame::aboveUpTo(0, kLargestVolume);
    Inputs.add({.fields = {number(&Edit2, "Edit2", 480, 130, 46, "19", "mm", positive, -1),
                           number(&Edit3, "Edit3", 532, 130, 46, "200", "mm", positive, -1),
                           number(&Edit4, "Edit4", 584, 130, 46, "300", "mm", positive, -1)}},
               g);
    CheckBox1 = checkBox(g, "CheckBox1", 8, 178, 330);
    // The extra volume may be negative down to -100 l, so its substitute lies well below that at
    // -1000. The usual range of 0 to 100 is narrower than the valid one and does not decide
    // whether the balance is valid.
    frame::Field additional = number(&Edit1, "Edit1", 350, 176, 60, "0", "l", frame::between(-100, kLargestVolume), -1000);
    additional.usual = frame::between(0, 100);
    Inputs.add({.fields = {additional}}, g);

    // Walls.
    const auto wall = [&](Edit** e, const char* name, int left, Label** l, const char* labelName, int labelLeft,
                          frame::Text caption, const char* text) {
        // Starts from the common number field, so range, substitute and recalculation stay the
        // same for the three walls, and adds only the label that these fields have in place of a
        // check box.
        frame::Field f = number(e, name, left, 208, 44, text, "mm", positive, -1);
        f.label = l;
        f.labelName = labelName;
        f.labelLeft = labelLeft;
        f.labelTop = 212;
        f.caption = caption;
        return f;
    };
    Inputs.add({.fields = {wall(&Editgeh, "Editgeh", 172, &Label32, "Label32", 8,
                                {"Gehäusewandstärke x (mm)", "box slab thickness x (mm)"}, "19"),
                           wall(&Edittunnelwand, "Edittunnelwand", 396, &Label33, "Label33", 232,
                                {"Tunnelwandstärke y (mm)", "tunnel board thickness y (mm)"}, "15"),
                           wall(&Editrohrwand, "Editrohrwand", 626, &Label34, "Label34", 456,
                                {"Reflexrohrwandstärke z (mm)", "tube thickness z (mm) "}, "5")}},
               g);

    // Both groups are built by the same code, 188 pixels apart. Their last row sits 150 below the
    // top, at 578 for the second group, which leaves room for the total and the buttons from 620
    // on.
    createVentGroup(1, 240);
    createVentGroup(2, 428);

    Labelgesamt = label(g, "Labelgesamt", 8, 628);
    Labelgesamt->setFont(Font{"MS Sans Serif", 10, colors::WindowText, true});
    buttons({{&SpeedButton6, "SpeedButton6", Glyph::Right},
             {&SpeedButton7, "SpeedButton7", Glyph::Right},
             {&SpeedButton8, "SpeedButton8", Glyph::Right},
             {&SpeedButton9, "SpeedButton9", Glyph::Right}},
            396, 620);
    // The four arrows named by their target shape (the same arrow means
    // "total volume" in the box windows).
    int shapeLeft = 232;
    // Replaces the square bounds set just above, because these buttons also show a word from
    // captionTable. They are 74 wide at a step of 76, starting at 232, 308, 384 and 460, so the
    // last ends at 534, just before Button1 at 540.
    for (SpeedButton* b : {SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton9}) {
        b->setBounds(shapeLeft, 620, 74, 30);
        shapeLeft += 76;
    }
    Button1 = make<Button>(g, "Button1");
    Button1->setBounds(540, 624, 124, 25);
    Button1->setCancel(true);

    // These four show results and take no typing. The loop has to follow both createVentGroup
    // calls, which create the edits; before them the pointers would not yet refer to controls.
    for (Edit* e : {EditAsingle, EditAtotal, EditAsingle2, EditAtotal2}) {
        e->setReadOnly(true);
        e->setEnabled(false);
    }
    for (Edit* e : {Editnettovol, Editeigen, Edit1, Edit2, Edit3, Edit4, Editgeh, Edittunnelwand, Editrohrwand,
                    Editmass1a, Editmass1b, EditMass2a, EditMass2b, Editlaenge1, Editlaenge2, EditAsingle,
                    EditAtotal, EditAsingle2, EditAtotal2})
        e->setFont(Font{"MS Sans Serif", 10});
}

// Builds one vent group by binding references to the member pointers of that group, so the same
// statements fill either set. The member names follow no common pattern (LabelRohr1b pairs with
// Label6, LabelRohr2 with Label5), so each pair is spelled out and must match the pairs used in
// the other methods. Only group 1 starts ticked.
void TBruttovolumen::createVentGroup(int group, int top) {
    Control* g = GroupBox5;
    const bool first = group == 1;
    CheckBox*& present = first ? CheckBoxRohr1 : CheckBoxRohr2;
    present = checkBox(g, first ? "CheckBoxRohr1" : "CheckBoxRohr2", 8, top, 300, "", first);
    SpeedButton*& send = first ? SpeedButton10 : SpeedButton11;
    send = make<SpeedButton>(g, first ? "SpeedButton10" : "SpeedButton11");
    send->setBounds(316, top - 6, 30, 30);
    send->setGlyph(Glyph::Port);
    ScrollBar*& shape = first ? ScrollBar1 : ScrollBar2;
    shape = scrollBar(g, first ? "ScrollBar1" : "ScrollBar2", 8, top + 26, 169, 1, 1, 8);
    Label*& shapeName = first ? LabelA1 : Label7;
    shapeName = label(g, first ? "LabelA1" : "Label7", 8, top + 48);
    Image** pictures = first ? img1 : img2;
    for (int s = 1; s <= 8; ++s) {
        // The eight pictures lie on the same spot, and showShapePicture makes exactly one of them
        // visible. The array counts from 0 while shapes count from 1, hence s - 1.
        pictures[s - 1] = construction::pictureImage(*this, g, (first ? "img1_" : "img2_") + std::to_string(s), 184,
                                                     top + 22, 169, 121,
                                                     [s](Picture& p) { construction::drawVentShape(p, s); });
        pictures[s - 1]->setVisible(s == 1);
    }
    Label*& air = first ? Label1 : Label8;
    air = label(g, first ? "Label1" : "Label8", 8, top + 150);

    const int x = 372, ex = 540;
    Label*& countCaption = first ? Label35 : Label36;
    countCaption = label(g, first ? "Label35" : "Label36", x, top + 2);
    ScrollBar*& count = first ? ScrollBar6 : ScrollBar7;
    count = scrollBar(g, first ? "ScrollBar6" : "ScrollBar7", 430, top, 100, 1, 1, 8);
    Label*& countEcho = first ? Labelanz1 : Labelanz2;
    countEcho = label(g, first ? "Labelanz1" : "Labelanz2", ex, top + 2, "1 ");
    // a, b and the length, red unless positive; then the cross-sections they give.
    const auto size = [&](Edit** e, const char* name, int y, Label** l, const char* labelName, frame::Text caption,
                          const char* unit, const char* text) {
        // The substitute -1 for a or b reaches ventAreas as a dimension that is not above zero,
        // and its outer cross-section then comes back as -1. The default texts are only a start: a
        // is in mm, the length in cm.
        return frame::Field{.edit = e, .name = name, .left = ex, .top = y, .width = 64, .label = l,
                            .labelName = labelName, .labelLeft = x, .labelTop = y + 3, .caption = caption,
                            .unit = unit, .defaultText = text, .substitute = -1, .valid = frame::aboveUpTo(0, kLargestVolume),
                            .onChange = [this] { CalcVolumeBalance(); }};
    };
    Inputs.add({.fields = {size(first ? &Editmass1a : &EditMass2a, first ? "Editmass1a" : "EditMass2a", top + 30,
                                first ? &LabelRohr1a : &LabelRohr3, first ? "LabelRohr1a" : "LabelRohr3",
                                {"Maß a (mm)", "dimension a (mm)"}, "mm", "75"),
                           size(first ? &Editmass1b : &EditMass2b, first ? "Editmass1b" : "EditMass2b", top + 60,
                                first ? &LabelRohr1b : &Label6, first ? "LabelRohr1b" : "Label6",
                                {"Maß b (mm)", "dimension b (mm)"}, "mm", "534"),
                           size(first ? &Editlaenge1 : &Editlaenge2, first ? "Editlaenge1" : "Editlaenge2", top + 90,
                                first ? &Labellaenge1 : &Labellaenge2, first ? "Labellaenge1" : "Labellaenge2",
                                {"Gesamtinnenlänge (cm)", "inner length (cm)"}, "cm", "15")}},
               g);
    // The result edits are created with edit() and not added to Inputs. They therefore have no
    // range check and no recalculation attached, which matters because the balance itself writes
    // to them.
    struct Row {
        Label** caption;
        const char* captionName;
        Edit** edit;
        const char* editName;
    };
    const Row rows[] = {
        {first ? &LabelRohr2 : &Label5, first ? "LabelRohr2" : "Label5", first ? &EditAsingle : &EditAsingle2,
         first ? "EditAsingle" : "EditAsingle2"},
        {first ? &Label2 : &LabelRohr4, first ? "Label2" : "LabelRohr4", first ? &EditAtotal : &EditAtotal2,
         first ? "EditAtotal" : "EditAtotal2"},
    };
    int y = top + 120;
    for (const Row& r : rows) {
        *r.caption = label(g, r.captionName, x, y + 3);
        *r.edit = edit(g, r.editName, ex, y, 64, "44,1");
        y += 30;
    }
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> TBruttovolumen::captionTable() {
    // Each row holds a control, its German and English caption and its German and English hint,
    // with nullptr where the table supplies none. Label9 and Label10 have hints only, because
    // CalcVolumeBalance builds their captions from the current percentages. The check boxes that
    // show volumes are left out for the same reason; a fixed text here would compete with the
    // computed one.
    return {
        {this, "Erweiterte Brutto-Volumenberechnung", "Volume correction", nullptr, nullptr},
        {SpeedButton1, nullptr, nullptr, "Fenster schließen", "close window"},
        {SpeedButton2, nullptr, nullptr, "Hilfe", "help"},
        {SpeedButton3, nullptr, nullptr, "Konfiguration in Datei speichern", "save configuration to file"},
        {SpeedButton4, nullptr, nullptr, "Konfiguration aus Datei laden", "load configuration from file"},
        {SpeedButton5, nullptr, nullptr, "Fenster drucken", "print window"},
        {SpeedButton6, "Quader", "cuboid", "öffne Modul für quaderförmige Gehäuse",
         "open mechanical module for rectangle boxes"},
        {SpeedButton7, "Trapez", "trapezoid", "öffne Modul für trapezförmige Car-subwoofer Gehäuse",
         "open mechanical module for trapezoid car-woofer boxes"},
        {SpeedButton8, "Pyramide", "pyramid", "öffne Modul für Pyramiden-Gehäuse",
         "open mechanical module for pyramid boxes"},
        {SpeedButton9, "Zylinder", "cylinder", "öffne Modul für Bassrollen / Zylindergehäuse",
         "open mechanical module for bass-tubes / cylinder boxes"},
        {Button1, "S&chließen", "&Close", nullptr, nullptr},
        {SpeedButton10, nullptr, nullptr, "1. Ventilationsöffnung an Rohrberechnung", "1st vented port to the port tool"},
        {SpeedButton11, nullptr, nullptr, "2. Ventilationsöffnung an Rohrberechnung", "2nd vented port to the port tool"},
        {CheckBox2, nullptr, nullptr, "TSP-Wert beim Fenster-Öffnen benutzen", "use TSP value at opening"},
        {Label35, "Anzahl", "numbers", nullptr, nullptr},
        {Label36, "Anzahl", "numbers", nullptr, nullptr},
        {CheckBox1, "Zusatzvolumen (z.B. Weichenteile) (l)", "additional volume (e.g. X-over parts) (l)", nullptr,
         nullptr},
        {Label4, "Platten-Maße (mm):", "shelf dimensions (mm)", nullptr, nullptr},
        {Label2, "Gesamtquerschnitt (cm²)", "total cross-section (cm²)", nullptr, nullptr},
        {LabelRohr4, "Gesamtquerschnitt (cm²)", "total cross-section (cm²)", nullptr, nullptr},
        {LabelRohr2, "Einzelquerschnitt (cm²)", "single cross-section (cm²)", nullptr, nullptr},
        {Label5, "Einzelquerschnitt (cm²)", "single cross-section (cm²)", nullptr, nullptr},
        {Label10, nullptr, nullptr, "gefülltes Boxenvolumen", "filled box capacity"},
        {ScrollBar4, nullptr, nullptr, "gefülltes Boxenvolumen", "filled box capacity"},
        {Label9, nullptr, nullptr, "emuliertes Mehrvolumen durch Dämmung", "emulated volume raising by insulation"},
        {ScrollBar5, nullptr, nullptr, "emuliertes Mehrvolumen durch Dämmung", "emulated volume raising by insulation"},
        {CheckBox4, "Gib Volumen an Gehäuse", "send volume to housing ", "Übernimmt Werte in Gehäuseberechnung",
         "Takes values into housing calculation"},
        {LabelDrivers, "Anzahl Chassis", "driver number", nullptr, nullptr},
    };
}

void TBruttovolumen::SetCaptionsGerman() { applyCaptions(false); }
void TBruttovolumen::SetCaptionsEnglish() { applyCaptions(true); }

// The shape names depend on the language and on the scroll bars, so they can't come from the table
// and are set after it. Any caption that contains a computed number is left to CalcVolumeBalance,
// so a change of language has to be followed by a balance.
void TBruttovolumen::applyCaptions(bool english) {
    frame::applyHelpFileName(english);
    frame::applyWindowTexts(captionTable(), english);
    Inputs.applyTexts(english);
    LabelA1->setCaption(VentShapeName(ScrollBar1->position()));
    Label7->setCaption(VentShapeName(ScrollBar2->position()));
}

void TBruttovolumen::SetVolumeCorrectionCaptions() { frame::applyLanguage(*this); }

// ---- handlers -------------------------------------------------------------------

void TBruttovolumen::connectHandlers() {
    OnShow = handler(this, &TBruttovolumen::FormShow);
    OnActivate = handler(this, &TBruttovolumen::FormActivate);
    CheckBoxnettovol->OnClick = handler(this, &TBruttovolumen::CheckBoxnettovolClick);
    Checkeigen->OnClick = handler(this, &TBruttovolumen::CheckeigenClick);
    CheckBox1->OnClick = handler(this, &TBruttovolumen::CheckBox1Click);
    CheckBox3->OnClick = handler(this, &TBruttovolumen::CheckBox3Click);
    CheckBoxRohr1->OnClick = handler(this, &TBruttovolumen::CheckBoxRohr1Click);
    CheckBoxRohr2->OnClick = handler(this, &TBruttovolumen::CheckBoxRohr2Click);
    ScrollBar3->OnChange = handler(this, &TBruttovolumen::ScrollBar3Change);
    ScrollBar4->OnChange = handler(this, &TBruttovolumen::ScrollBar4Change);
    ScrollBar5->OnChange = handler(this, &TBruttovolumen::ScrollBar5Change);
    ScrollBar8->OnChange = handler(this, &TBruttovolumen::ScrollBar8Change);
    ScrollBar1->OnChange = handler(this, &TBruttovolumen::ScrollBar1Change);
    ScrollBar2->OnChange = handler(this, &TBruttovolumen::ScrollBar2Change);
    ScrollBar6->OnChange = handler(this, &TBruttovolumen::ScrollBar6Change);
    ScrollBar7->OnChange = handler(this, &TBruttovolumen::ScrollBar7Change);
    CheckBox2->OnClick = handler(this, &TBruttovolumen::CheckBox2Click);
    ComboBox2->OnChange = handler(this, &TBruttovolumen::ComboBox2Change);
    // Its print button prints the window at once.
    Frame.wireStandardButtons({SpeedButton1, nullptr, nullptr, SpeedButton2, SpeedButton3, SpeedButton4}, Button1,
                              {.draw = {},
                               .writeConfig = [this](IniText& t) { WriteModuleConfig(t); },
                               .readConfig = [this](const IniFile& ini) { ReadModuleConfig(ini); }});
    SpeedButton5->OnClick = handler(this, &TBruttovolumen::SpeedButton5Click);
    // The shape windows and the port tool.
    SpeedButton6->OnClick = handler(this, &TBruttovolumen::SpeedButton6Click);
    SpeedButton7->OnClick = handler(this, &TBruttovolumen::SpeedButton7Click);
    SpeedButton8->OnClick = handler(this, &TBruttovolumen::SpeedButton8Click);
    SpeedButton9->OnClick = handler(this, &TBruttovolumen::SpeedButton9Click);
    SpeedButton10->OnClick = handler(this, &TBruttovolumen::SpeedButton10Click);
    SpeedButton11->OnClick = handler(this, &TBruttovolumen::SpeedButton11Click);
}

void TBruttovolumen::FormShow(Control&) {
    // The stored state comes first and the driver volume after it, so with "auto" ticked the value
    // of the current driver wins over whatever the field held before. The balance comes last
    // because it needs both.
    Frame.reReadOnShow();
    Frame.applyWindowColor();
    SetVolumeCorrectionCaptions();
    if (CheckBox2->checked()) Editeigen->setText(localNumber(CurrentDriver.vol, 2));
    CalcVolumeBalance();
}

void TBruttovolumen::FormActivate(Control&) { showDesignSource(); }

// The list is replaced before the text is set, so that the text shown is the one chosen here and
// not a leftover of the old list. The list entries name the designs on offer, while the text says
// where the present data came from.
void TBruttovolumen::showDesignSource() {
    const bool english = isEnglish();
    if (english)
        ComboBox2->setItems({"contained", "Reflex", "contained bandpass", "vented bandpass"});
    else
        ComboBox2->setItems({"geschlossen", "Bassreflex", "geschlosser Bandpass", "ventilierter Bandpass"});
    static const char* const fromGerman[] = {"Daten von geschlossener Box", "Daten von Bassreflexbox",
                                             "Daten von geschlossenem Bandpass", "Daten von ventiliertem Bandpass"};
    static const char* const fromEnglish[] = {"data from closed box", "data from vented box",
                                              "data from closed band-pass", "data from vented band-pass"};
    // TakenFrom doubles as an index into the texts, so the order of DesignSource must match them:
    // closed, reflex, closed bandpass, vented bandpass. A value outside 0 to 3 means that nothing
    // has been taken yet and brings back the prompt.
    const int i = static_cast<int>(TakenFrom);
    if (i >= 0 && i < int(std::size(fromGerman)))
        ComboBox2->setText(english ? fromEnglish[i] : fromGerman[i]);
    else
        ComboBox2->setText(english ? "Get data from simulation" : "Übernimm Daten von Simulation");
}

// Changes only the record of the source and its display. The values of the design are put into the
// fields by TakeBoxDesign.
void TBruttovolumen::DesignHandedFrom(DesignSource source) {
    TakenFrom = source;
    showDesignSource();
}

// The dimensions must be derived before the balance runs. The single cross-section still belongs
// to the old shape at that moment; a balance run first would recompute it from the old a and b
// under the new shape, and the area to be kept would be lost.
void TBruttovolumen::ScrollBar1Change(Control&) {
    showShapePicture(1);
    VentDimensionsFromArea1();
    CalcVolumeBalance();
}

void TBruttovolumen::ScrollBar2Change(Control&) {
    showShapePicture(2);
    VentDimensionsFromArea2();
    CalcVolumeBalance();
}

void TBruttovolumen::ScrollBar6Change(Control&) {
    // The count appears at once in its own label; the balance then multiplies both the
    // displacement and the total cross-section by it.
    Labelanz1->setCaption(std::to_string(ScrollBar6->position()) + " ");
    CalcVolumeBalance();
}

void TBruttovolumen::ScrollBar7Change(Control&) {
    Labelanz2->setCaption(std::to_string(ScrollBar7->position()) + " ");
    CalcVolumeBalance();
}

void TBruttovolumen::CheckBox2Click(Control&) {
    // Ticking copies the volume of the current driver into the field. Unticking leaves the text as
    // it is, so the user can go on editing from that value.
    if (CheckBox2->checked()) Editeigen->setText(localNumber(CurrentDriver.vol, 2));
}

// Disabling b has an effect beyond its look: tickedFieldsValid skips disabled edits, so b is not
// range-checked for a round tube. VentDisplacement still reads it, and ventAreas expects b above
// zero for every shape.
void TBruttovolumen::showShapePicture(int group) {
    const int shape = (group == 1 ? ScrollBar1 : ScrollBar2)->position();
    Image** pictures = group == 1 ? img1 : img2;
    for (int s = 1; s <= 8; ++s) pictures[s - 1]->setVisible(s == shape);
    // A round tube has no b.
    const bool round = shape == 1;
    (group == 1 ? Editmass1b : EditMass2b)->setEnabled(!round);
    (group == 1 ? LabelRohr1b : Label6)->setEnabled(!round);
}

void TBruttovolumen::VentDimensionsFromArea1() { ventDimensionsFromArea(1); }
void TBruttovolumen::VentDimensionsFromArea2() { ventDimensionsFromArea(2); }

// Keeps the cross-section of one vent while its shape changes. The area comes from the displayed
// text, which has one decimal, and a and b are written with one decimal as well, so stepping
// through several shapes can shift the area slightly by rounding.
void TBruttovolumen::ventDimensionsFromArea(int group) {
    const bool first = group == 1;
    const double A = editValue(first ? *EditAsingle : *EditAsingle2, 0);
    const int shape = (first ? ScrollBar1 : ScrollBar2)->position();
    // Both dimensions are worked out before either is written. Writing a can start a balance
    // through the change handler of the field, and that balance rewrites the cross-section from
    // the new a and the old b; by then A is no longer needed.
    const volume::VentDimensions d = volume::VentDimensionsFromArea(shape, A, CurrentDriver.dia);
    (first ? Editmass1a : EditMass2a)->setText(editNumber(d.a, 1));
    (first ? Editmass1b : EditMass2b)->setText(editNumber(d.b, 1));
}

// ---- the balance ------------------------------------------------------------------

long double TBruttovolumen::VentDisplacement(int group) {
    const bool first = group == 1;
    Edit& lengthEdit = first ? *Editlaenge1 : *Editlaenge2;
    Edit& aEdit = first ? *Editmass1a : *EditMass2a;
    Edit& bEdit = first ? *Editmass1b : *EditMass2b;
    const double x = Inputs.value(*Editgeh), y = Inputs.value(*Edittunnelwand), z = Inputs.value(*Editrohrwand);
    const double L = Inputs.value(lengthEdit), a = Inputs.value(aEdit), b = Inputs.value(bEdit);
    const int m = (first ? ScrollBar6 : ScrollBar7)->position();
    const int shape = (first ? ScrollBar1 : ScrollBar2)->position();
    const volume::VentAreas areas = volume::ventAreas(shape, a, b, y, z);
    // The displacement uses the outer cross-section, while the edits show the inner one. With a
    // length of 15 cm, a box wall of 19 mm, two vents and Ao = 56 cm², it is (15 - 1.9) · 2 / 1000
    // · 56 = 1.47 l.
    const double D = volume::ventDisplacement(L, x, m, areas.Ao);
    (first ? EditAsingle : EditAsingle2)->setText(editNumber(areas.Ai, 1));
    (first ? EditAtotal : EditAtotal2)->setText(editNumber(areas.Ai * m, 1));
    return D;
}

// Always updates the captions; the parameter only decides whether the volume enters the balance or
// 0 is returned. So the user sees what the shelves would take before ticking them.
long double TBruttovolumen::CalcShelfVolume(bool counted) {
    const bool english = isEnglish();
    const int k = ScrollBar3->position();
    Label3->setCaption(std::to_string(k) + (english ? " pcs. of inner shelves " : " Stk. Innenbretter "));
    const double e1 = Inputs.value(*Edit2), e2 = Inputs.value(*Edit3), e3 = Inputs.value(*Edit4);
    // One shelf of 19 x 200 x 300 mm has 1,140,000 mm³, or 1.14 l, and two have 2.28 l. An edge
    // that can't be read arrives as -1, the result is then -1 too, and the caption shows "?".
    const double Vp = volume::shelfVolume(e1, e2, e3, k);
    const std::string value = Vp < volume::kZero ? "?" : editNumber(Vp, 2);
    CheckBox3->setCaption((english ? "inner shelf volume (" : "Innenplatten-Volumen (") + value + " l)");
    return counted ? Vp : 0;
}

// Computes each part whether it is ticked or not, because its caption shows the value either way,
// and sets the parts that are not ticked to 0 afterwards. Writing the cross-section edits from
// here does not start another balance, since no change handler is attached to them.
void TBruttovolumen::CalcVolumeBalance() {
    SetVolumeCorrectionCaptions();
    const bool english = isEnglish();
    volume::BalanceParts p;

    // Net volume and stuffing.
    Inputs.recompute();   // the colours
    const double Vac = Inputs.value(*Editnettovol);
    // Fails for the substitute -1 only; an entry of 0 is a real net volume and is calculated
    // normally.
    if (Vac >= 0) {
        const int F = ScrollBar4->position(), Gs = ScrollBar5->position();
        // With 25 l, half filled (F = 50) and a gain of 20 %, the divisor is 1 + 50 · 20 / 10000 =
        // 1.1. That gives Vn = 22.73 l, a saving of 2.27 l and 11.36 l of stuffed volume. At the
        // starting F = 0 the divisor is 1 and nothing is saved.
        const volume::Stuffing s = volume::stuffedNetVolume(Vac, F, Gs);
        p.Vn = s.Vn;
        std::string caption = (english ? "acoustic volume " : "Nettovolumen ") + labelNumber(s.Vn, 1) + " l";
        // The saving is mentioned only when there is one, so an empty box, or stuffing without
        // gain, keeps the short caption.
        if (s.Vs > volume::kZero) caption += (english ? " (saved " : " (gespart ") + labelNumber(s.Vs, 1) + " l)";
        CheckBoxnettovol->setCaption(caption);
        Label10->setCaption(std::to_string(F) + (english ? "% filled" : "% gestopft"));
        Label9->setCaption("V + " + std::to_string(Gs) + "%");
        Label11->setCaption((english ? "V filled = " : "Volumen Dämmung ") + labelNumber(s.Vf, 1) + " l");
    } else {
        p.Vn = -1;
        CheckBoxnettovol->setCaption(english ? "acoustic volume ?" : "Nettovolumen ?");
    }
    // Stands after both branches on purpose: it also clears the -1 of an unreadable field, so that
    // a net volume which is not ticked can't make the balance invalid.
    if (!CheckBoxnettovol->checked()) p.Vn = 0;

    // Drivers.
    const double r = Inputs.value(*Editeigen);
    const int n = ScrollBar8->position();
    LabelDriverCount->setCaption(std::to_string(n));
    // The entered volume is that of one driver. With 1.5 l and four drivers the balance gets 6 l.
    p.Vd = Checkeigen->checked() ? r * n : 0;
    // The substitute -10000 times 1 to 16 drivers is always below this limit, so an unreadable
    // entry shows "?" in place of a huge negative volume.
    const std::string displaced = r * n <= -1000 ? (english && n >= 2 ? "?" : "? l") : labelNumber(r * n, 2) + " l";
    if (english)
        Checkeigen->setCaption(std::to_string(n) + (n >= 2 ? " speakers displace " : " speaker displaces ") + displaced);
    else
        Checkeigen->setCaption(std::to_string(n) + (n >= 2 ? " Lautsprecher verdrängen " : " Lautsprecher verdrängt ") +
                               displaced);

    // Additional volume.
    const double Va = Inputs.value(*Edit1);
    p.Va = CheckBox1->checked() ? Va : 0;

    p.Vp = double(CalcShelfVolume(CheckBox3->checked()));

    // The vent groups, both always computed.
    const auto airVolume = [&](Edit& total, Edit& length, Label& label) {
        // Takes the total cross-section from the text that VentDisplacement has just written, so
        // it works with the rounded value: 44.1 cm² over 15 cm gives 44.1 · 15 / 1000 = 0.66 l. It
        // counts the full inner length, without taking off the box wall.
        const double A = editValue(total, 0);
        const double L = Inputs.value(length);
        label.setCaption((english ? "air volume " : "Luftvolumen ") + labelNumber(A * L / 1000, 2) + " l");
    };
    // Each VentDisplacement must run before the airVolume of the same group, which would otherwise
    // use the cross-section from the previous balance.
    p.D1 = double(VentDisplacement(1));
    airVolume(*EditAtotal, *Editlaenge1, *Label1);
    p.D2 = double(VentDisplacement(2));
    airVolume(*EditAtotal2, *Editlaenge2, *Label8);
    // The caption shows the magnitude only; p.D1 and p.D2 keep their sign for balanceValid below.
    CheckBoxRohr1->setCaption((english ? "1st vented port (" : "1. Ventilationsöffnung (") +
                              labelNumber(std::fabs(p.D1), 2) + " l)");
    CheckBoxRohr2->setCaption((english ? "2nd vented port (" : "2. Ventilationsöffnung (") +
                              labelNumber(std::fabs(p.D2), 2) + " l)");
    // Only now are the groups that are not ticked removed, after their captions have used the
    // computed values.
    if (!CheckBoxRohr1->checked()) p.D1 = 0;
    if (!CheckBoxRohr2->checked()) p.D2 = 0;

    // Two separate conditions: the parts must make sense as volumes, and each field behind a
    // ticked part must be within its range. The second is needed because a substitute can turn
    // into a small, plausible-looking number once it has been multiplied.
    BalanceValid = volume::balanceValid(p) && tickedFieldsValid();
    if (BalanceValid) {
        const double Vg = volume::grossVolume(p);
        // Written only for a valid balance. After a failed one GrossVolume still holds the last
        // good result, so it may be used only together with BalanceValid.
        GrossVolume = Vg;
        Labelgesamt->setCaption((english ? "total volume " : "Gesamtvolumen ") + labelNumber(Vg, 2) + " l");
    } else {
        Labelgesamt->setCaption("? l");
    }
}

// Hands over a single group even when both are ticked: group 1 goes first, and group 2 only when
// group 1 is not ticked. The fields are not checked here and could yield substitutes, so the
// caller asks for the port only after a valid balance. The length changes from cm to mm, so 15
// becomes 150, in line with a, b and the wall.
std::optional<construction::HandedPort> TBruttovolumen::handedPort() const {
    // The first ticked vent group.
    for (int group = 1; group <= 2; ++group) {
        const bool first = group == 1;
        if (!(first ? CheckBoxRohr1 : CheckBoxRohr2)->checked()) continue;
        return construction::HandedPort{.shape = (first ? ScrollBar1 : ScrollBar2)->position(),
                                        .a = Inputs.value(first ? *Editmass1a : *EditMass2a),
                                        .b = Inputs.value(first ? *Editmass1b : *EditMass2b),
                                        .wall = Inputs.value(*Editrohrwand),
                                        .length = 10 * Inputs.value(first ? *Editlaenge1 : *Editlaenge2),
                                        .count = (first ? ScrollBar6 : ScrollBar7)->position()};
    }
    return std::nullopt;
}

// Checks just the fields that the present result depends on, so a typing error in a part that is
// not ticked does not hide the total. An edit that is disabled, such as b of a round tube, is
// passed over as well.
bool TBruttovolumen::tickedFieldsValid() const {
    // Each ticked part of the balance with the fields it reads.
    const bool vents = CheckBoxRohr1->checked() || CheckBoxRohr2->checked();
    // The three walls are needed as soon as either vent group is ticked, since both groups share
    // them. A new part of the balance needs its own row here, or its bad input would go unnoticed
    // by this check.
    const std::pair<bool, std::vector<const Edit*>> parts[] = {
        {CheckBoxnettovol->checked(), {Editnettovol}},
        {Checkeigen->checked(), {Editeigen}},
        {CheckBox3->checked(), {Edit2, Edit3, Edit4}},
        {CheckBox1->checked(), {Edit1}},
        {vents, {Editgeh, Edittunnelwand, Editrohrwand}},
        {CheckBoxRohr1->checked(), {Editmass1a, Editmass1b, Editlaenge1}},
        {CheckBoxRohr2->checked(), {EditMass2a, EditMass2b, Editlaenge2}},
    };
    for (const auto& [ticked, edits] : parts)
        for (const Edit* e : edits)
            if (ticked && e->enabled() && !Inputs.valid(*e)) return false;
    return true;
}

// ---- taking a box simulation -----------------------------------------------------------

void TBruttovolumen::ComboBox2Change(Control&) {
    // The order must match the entries of the combo box and the values of DesignSource, because
    // the chosen index is used for all three.
    const frame::HandOver<std::optional<frame::BoxDesign>()>* const boxes[] = {
        &frame::closedBoxDesign, &frame::reflexBoxDesign, &frame::closedBandpassDesign, &frame::ventedBandpassDesign};
    const int i = ComboBox2->itemIndex();
    // Text that matches no entry gives an index outside the table, and nothing is taken.
    if (i < 0 || i >= int(std::size(boxes))) return;
    // A source with no design to offer returns an empty value. The fields and the recorded source
    // then stay as they were.
    if (const std::optional<frame::BoxDesign> design = (*boxes[i])()) {
        TakeBoxDesign(*design);
        DesignHandedFrom(static_cast<DesignSource>(i));
    }
}

// Fills the window from a simulated box. Optional texts that are missing leave their fields alone,
// so a design without a net volume keeps the one already entered, although its check box is ticked
// in any case.
void TBruttovolumen::TakeBoxDesign(const frame::BoxDesign& design) {
    CheckBoxnettovol->setChecked(true);
    if (design.netVolumeText) Editnettovol->setText(*design.netVolumeText);
    ScrollBar8->setPosition(design.driverCount);
    // A vent that the design lacks is unticked, so that a vent from an earlier design no longer
    // counts. Its dimensions stay in the fields, because take returns at once for it.
    CheckBoxRohr1->setChecked(design.vent1.has_value());
    CheckBoxRohr2->setChecked(design.vent2.has_value());
    const auto take = [](const std::optional<frame::VentGroupDesign>& v, ScrollBar& shape, ScrollBar& count,
                         Edit& length, Edit& a, Edit& b) {
        if (!v) return;
        // The shape first: a new shape derives a and b, which the design's replace.
        shape.setPosition(v->shape);
        count.setPosition(v->count);
        length.setText(v->lengthText);
        // When the design gives no a or b, the values derived from the change of shape remain.
        if (v->aText) a.setText(*v->aText);
        if (v->bText) b.setText(*v->bText);
    };
    take(design.vent1, *ScrollBar1, *ScrollBar6, *Editlaenge1, *Editmass1a, *Editmass1b);
    take(design.vent2, *ScrollBar2, *ScrollBar7, *Editlaenge2, *EditMass2a, *EditMass2b);
}

// ---- sending -----------------------------------------------------------------------------

void TBruttovolumen::sendVolumeToShape(int button) {
    // The shape window is shown first, so that a settings section it
    // restores on showing cannot overwrite what arrives; without a valid
    // balance there is no volume to send.
    const bool send = CheckBox4->checked() && BalanceValid;
    // The volume travels as text with two decimals in the current number format, as if typed into
    // the other window. The wall goes along exactly as it stands in its field.
    const std::string V = localNumber(double(GrossVolume), 2);
    const std::string wall = Editgeh->text();
    // The cases are the numbers of the speed buttons: 6 cuboid, 7 trapezoid, 8 pyramid, and any
    // other value the cylinder. Each checks that its window exists, shows it, and stops there when
    // nothing is to be sent, so the button always works as a plain way to open the window.
    switch (button) {
    // Only this window receives the vent as well. With no group ticked the port handed over is
    // empty, which replaces a port left from an earlier transfer.
    case 6:
        if (!quader) return;
        quader->show();
        if (!send) return;
        // The vent goes first, so that the computation the volume starts shows whether it fits.
        quader->Port = handedPort();
        quader->RadioButton1->setChecked(true);
        quader->Edit1->setText(V);
        quader->Edit2->setText(wall);
        break;
    case 7:
        if (!trapezbox) return;
        trapezbox->show();
        if (!send) return;
        trapezbox->RadioButton1->setChecked(true);
        trapezbox->Editvol->setText(V);
        trapezbox->Editdicke->setText(wall);
        break;
    case 8:
        if (!pyramide) return;
        pyramide->show();
        if (!send) return;
        pyramide->Edit1->setText(V);
        pyramide->Edit2->setText(wall);
        break;
    default:
        if (!Zylinderform) return;
        Zylinderform->show();
        if (!send) return;
        Zylinderform->RadioButton1->setChecked(true);
        Zylinderform->Edit_Vin->setText(V);
        Zylinderform->Edit_t1->setText(wall);
        break;
    }
}

// Sends one vent group to the port tool as a round tube of equal area, together with its length
// and the preset for its shape. It uses the texts of the last balance and does not need the group
// to be ticked or the balance to be valid.
void TBruttovolumen::sendVentToPortTool(int group) {
    if (!RDurch) return;
    TRDurch& tool = *RDurch;
    tool.show();
    const bool first = group == 1;
    struct Preset {
        int index;
        const char* K;
    };
    // One entry per shape, in the order of the shape numbers. Shapes in a like position share a
    // preset: 1 and 6 stand free, 2 and 3 sit in a corner, 4 and 5 lie on one wall, 7 and 8 take
    // the full width. Index and text belong together, so change them as a pair.
    static const Preset presets[8] = {{4, "0.732"}, {7, "1.728"}, {7, "1.728"}, {6, "1.230"},
                                      {6, "1.230"}, {4, "0.732"}, {8, "2.227"}, {8, "2.227"}};
    const int shape = (first ? ScrollBar1 : ScrollBar2)->position();
    // A shape number outside the table falls back to the entry for the round tube.
    const Preset& p = presets[shape >= 1 && shape <= 8 ? shape - 1 : 0];
    tool.ComboBoxKWert->setItemIndex(p.index);
    // Written after the selection, so that the text of the preset stands whatever the change of
    // index may put into the field.
    tool.Edit12->setText(LocalizeDecimalMark(p.K, 0));
    tool.Edit3->setText((first ? Editlaenge1 : Editlaenge2)->text());
    const std::string single = (first ? EditAsingle : EditAsingle2)->text();
    // The cross-section may read "?" or be zero, and Edit4 then keeps its old value. Otherwise the
    // diameter of the circle of equal area is sent in cm: 44.1 cm² gives the root of 4 · 44.1 / π
    // = 56.15, which is 7.5.
    if (IsNumberText(single) && ParseNumber(single) > volume::kZero)
        tool.Edit4->setText(editNumber(std::sqrt(4 * ParseNumber(single) / M_PI), 1));
    // Last: writing Edit12 cleared the target.
    AppSettings.PortToolTarget = group;
}
