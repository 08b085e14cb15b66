/*
 * Runs the window for a trapezoid box and moves values between its controls and the working record
 * W; the geometry comes from the trapez functions. A change handler typically stores its input in
 * W, calculates in the mode chosen by the radio buttons, then renews cut list and drawing. Each
 * mode has one edit field as input and shows results in the other two. The handlers of these three
 * fields therefore calculate only in their own mode, so that a written result does not start
 * another calculation. Cut list, weight and drawing read W and must follow the calculation.
 */
#include "construction/Unit20.h"

#include <algorithm>
#include <cmath>

#include "construction/trapez_drawing.h"
#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"

using namespace platform;
using frame::colourEdit;
using frame::editValue;
using frame::localNumber;

Ttrapezbox* trapezbox = nullptr;

namespace {

/// The panel thickness of a text that is no number: out of range.
constexpr double kNoThickness = -5;

// Both limits are allowed, so 10 and 100 pass. The result just colours the field; the value goes
// into W either way.
bool rodInRange(double v) { return v >= 10 && v <= 100; }

}  // namespace

// Frame is built before the body runs, and the two dialog references are bound to its members. The
// controls must exist before the language is applied, since the caption table uses them. Handlers
// are connected last, so that filling the controls with starting values cannot run a calculation.
Ttrapezbox::Ttrapezbox() : Form("trapezbox"), Frame(*this, construction::kTrapezboxRow) {
    createControls();
    setPosition(platform::FormPosition::ScreenCenter);
    setHelpContext(Frame.helpContext());
    SaveDialog1.fileName = "carsubwoofer";
    OpenDialog1.fileName = "kvlcfg";
    frame::applyLanguage(*this);
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void Ttrapezbox::createControls() {
    setClientSize(880, 600);
    setCaption("Gehäuse: Trapezförmig / Car-Subwoofer");
    Label1 = label(nullptr, "Label1", 8, 12);
    Editvol = edit(nullptr, "Editvol", 200, 8, 64, "60");
    Label10 = label(nullptr, "Label10", 8, 38);
    Edit3 = edit(nullptr, "Edit3", 200, 34, 64, "80");
    // Edit3 and Edit4 start disabled because RadioButton1 starts checked. This is the state
    // enableModeInput(1) would set, but no click has run it yet.
    Edit3->setEnabled(false);
    Label8 = label(nullptr, "Label8", 8, 64, "Breite (mm)");
    Edit4 = edit(nullptr, "Edit4", 200, 60, 64, "100");
    Edit4->setEnabled(false);
    Label2 = label(nullptr, "Label2", 8, 90);
    Editdicke = edit(nullptr, "Editdicke", 200, 86, 64, "21");
    Label3 = label(nullptr, "Label3", 8, 116);
    Edit1 = edit(nullptr, "Edit1", 200, 112, 28, "35");
    Label4 = label(nullptr, "Label4", 230, 116, "x");
    Edit2 = edit(nullptr, "Edit2", 238, 112, 28, "50");
    CheckBox1 = checkBox(nullptr, "CheckBox1", 8, 140, 260);
    Label12 = label(nullptr, "Label12", 270, 38, "l ");

    Label5 = label(nullptr, "Label5", 470, 8);
    // The last three numbers are start position, minimum and maximum in millimetres: 300 within 50
    // to 1000.
    tiefeo = scrollBar(nullptr, "tiefeo", 470, 24, 260, 300, 50, 1000);
    tiefeo->setLargeChange(10);
    Label7 = label(nullptr, "Label7", 470, 46);
    tiefeu = scrollBar(nullptr, "tiefeu", 470, 62, 260, 400, 50, 1200);
    tiefeu->setLargeChange(10);
    Label6 = label(nullptr, "Label6", 470, 84);
    hoehe = scrollBar(nullptr, "hoehe", 470, 100, 260, 400, 60, 1500);
    hoehe->setLargeChange(10);
    Button5 = make<Button>(nullptr, "Button5");
    Button5->setBounds(740, 98, 40, 23);
    Button5->setCaption("min");
    Label9 = label(nullptr, "Label9", 470, 126);
    Label13 = label(nullptr, "Label13", 640, 126);
    Label11 = label(nullptr, "Label11", 470, 144, "-");
    Label21 = label(nullptr, "Label21", 470, 162, "-");
    Label21->setShowHint(true);

    GroupBox2 = make<GroupBox>(nullptr, "GroupBox2");
    GroupBox2->setBounds(470, 182, 250, 84);
    RadioButton1 = make<RadioButton>(GroupBox2, "RadioButton1");
    RadioButton1->setBounds(10, 18, 230, 17);
    RadioButton1->setCaption("Vin, tu, to, h ==>  b, Vout");
    RadioButton1->setChecked(true);
    RadioButton2 = make<RadioButton>(GroupBox2, "RadioButton2");
    RadioButton2->setBounds(10, 38, 230, 17);
    RadioButton2->setCaption("Vout, tu, to, h ==> b, Vin");
    RadioButton3 = make<RadioButton>(GroupBox2, "RadioButton3");
    RadioButton3->setBounds(10, 58, 230, 17);
    RadioButton3->setCaption("to, tu, h, b ==> Vin, Vout");
    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(730, 240, 20, 20);
    Button1->setCaption("-");
    Button1->setCancel(true);

    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(8, 164, 450, 150);
    Label14 = label(GroupBox1, "Label14", 8, 16);
    leim = scrollBar(GroupBox1, "leim", 8, 32, 150, 15, 0, 30);
    leim->setLargeChange(10);
    // The index equals the variant number: "-" is 0 and "3" is 3. This lets the cut list and the
    // drawing use itemIndex directly, so the order of the items must not change.
    ComboBox1 = comboBox(GroupBox1, "ComboBox1", 180, 30, 56, {"-", "1", "2", "3", "4", "5", "6"}, 0);
    zoom = checkBox(GroupBox1, "zoom", 260, 32, 80, "zoom");
    Label15 = label(GroupBox1, "Label15", 8, 56, "Front: ");
    Label16 = label(GroupBox1, "Label16", 8, 71, "Boden: ");
    Label17 = label(GroupBox1, "Label17", 8, 86, "Deckel: ");
    Label18 = label(GroupBox1, "Label18", 8, 101, "Schräge: ");
    Label19 = label(GroupBox1, "Label19", 8, 116, "Seite: ");
    Label20 = label(GroupBox1, "Label20", 8, 131, "Schnittbreite (schräg):");

    // The table holds the addresses of the member pointers, because the buttons do not exist yet
    // and buttonRow has to fill the members in.
    const ButtonPlace row[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Update},
        {&SpeedButton3, "SpeedButton3", Glyph::Print}, {&SpeedButton4, "SpeedButton4", Glyph::Help},
        {&SpeedButton5, "SpeedButton5", Glyph::Save},  {&SpeedButton6, "SpeedButton6", Glyph::Open},
    };
    buttonRow(row, 470, 276);
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> Ttrapezbox::captionTable() {
    // Holds the fixed texts only. Labels with calculated numbers, and Label8, get their language
    // in ShowTrapezResults and ShowTrapezCutList.
    std::vector<frame::WindowText> table = frame::standardButtonTexts(
        {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6}, true);
    table.insert(table.end(), {
        {GroupBox1, "Zuschnitt", "cutting", nullptr, nullptr},
        {GroupBox2, "Berechnung", "calculation", nullptr, nullptr},
        {Label1, "Innenvolumen in l", "inner volume (liter)", nullptr, nullptr},
        {Label10, "Außenvolumen Va", "outside volume Va", nullptr, nullptr},
        {Label2, "Plattendicke in mm", "thickness of shelfs (mm)", nullptr, nullptr},
        {Label3, "Leistenquerschnitt in mm", "cross-serction of flat rods (mm)", nullptr, nullptr},
        {CheckBox1, "Eckleisten innen verwenden", "use flat rods in corners", nullptr, nullptr},
    });
    return table;
}

void Ttrapezbox::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
    // The title contains the current driver, so it is put together here on each call and not kept
    // in the table.
    setCaption("Gehäuse: Trapezförmig / Car-Subwoofer (" + CurrentDriver.manufactor + " " + CurrentDriver.name + ")");
}

void Ttrapezbox::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    setCaption("trapezoid car woofer box (" + CurrentDriver.manufactor + " " + CurrentDriver.name + ")");
}

// ---- handlers -------------------------------------------------------------------

void Ttrapezbox::connectHandlers() {
    OnCreate = handler(this, &Ttrapezbox::FormCreate);
    OnShow = handler(this, &Ttrapezbox::FormShow);
    OnActivate = handler(this, &Ttrapezbox::FormActivate);
    OnPaint = handler(this, &Ttrapezbox::FormPaint);
    OnResize = handler(this, &Ttrapezbox::FormResize);
    OnClose = handler(this, &Ttrapezbox::FormClose);
    Editvol->OnChange = handler(this, &Ttrapezbox::EditvolChange);
    Edit1->OnChange = handler(this, &Ttrapezbox::Edit1Change);
    Edit2->OnChange = handler(this, &Ttrapezbox::Edit2Change);
    Edit3->OnChange = handler(this, &Ttrapezbox::Edit3Change);
    Edit4->OnChange = handler(this, &Ttrapezbox::Edit4Change);
    Editdicke->OnChange = handler(this, &Ttrapezbox::EditdickeChange);
    CheckBox1->OnClick = handler(this, &Ttrapezbox::CheckBox1Click);
    tiefeo->OnChange = handler(this, &Ttrapezbox::tiefeoChange);
    tiefeu->OnChange = handler(this, &Ttrapezbox::tiefeuChange);
    hoehe->OnChange = handler(this, &Ttrapezbox::hoeheChange);
    RadioButton1->OnClick = handler(this, &Ttrapezbox::RadioButton1Click);
    RadioButton2->OnClick = handler(this, &Ttrapezbox::RadioButton2Click);
    RadioButton3->OnClick = handler(this, &Ttrapezbox::RadioButton3Click);
    Button5->OnClick = handler(this, &Ttrapezbox::Button5Click);
    leim->OnChange = handler(this, &Ttrapezbox::leimChange);
    ComboBox1->OnChange = handler(this, &Ttrapezbox::ComboBox1Change);
    zoom->OnClick = handler(this, &Ttrapezbox::zoomClick);
    SpeedButton1->OnClick = handler(this, &Ttrapezbox::SpeedButton1Click);
    SpeedButton2->OnClick = handler(this, &Ttrapezbox::SpeedButton2Click);
    SpeedButton3->OnClick = handler(this, &Ttrapezbox::SpeedButton3Click);
    SpeedButton4->OnClick = handler(this, &Ttrapezbox::SpeedButton4Click);
    SpeedButton5->OnClick = handler(this, &Ttrapezbox::SpeedButton5Click);
    SpeedButton6->OnClick = handler(this, &Ttrapezbox::SpeedButton6Click);
    Button1->OnClick = handler(this, &Ttrapezbox::Button1Click);
}

// W starts with the defaults of Working, not with the control positions. Depths, height, inner
// volume and rod sides enter W through their change handlers, while thickness is read at each
// calculation.
void Ttrapezbox::FormCreate(Control&) { W = trapez::Working{}; }

// The settings have to be restored before the calculation, and the cut list comes last because it
// reads the W just calculated. The calculation starts from the inner volume, whichever mode is
// selected.
void Ttrapezbox::FormShow(Control&) {
    Frame.reReadOnShow();
    Frame.restoreSettingsSection([this](const IniFile& ini) { ReadSettingsSection(ini); });
    CalcTrapezFromInnerVolume();
    ShowTrapezCutList();
}

void Ttrapezbox::FormActivate(Control&) {
    Frame.reReadOnActivate();
    CalcTrapezFromInnerVolume();
}

// The scope object is created first and lives to the end of the handler, around the re-reading,
// captions and colour. The drawing comes last and runs only when the scope wants it.
void Ttrapezbox::FormPaint(Control&) {
    frame::WindowFrame::PaintScope scope(Frame);
    Frame.reReadOnPaint();
    frame::applyLanguage(*this);
    Frame.applyWindowColor();
    scope.drawIfWanted([this] { DrawTrapezBox(); });
}

void Ttrapezbox::FormResize(Control&) { Frame.repaintAndDraw([this] { DrawTrapezBox(); }); }

void Ttrapezbox::FormClose(Control&, CloseAction&) {
    // The frame gets the writer as a callback, so this window supplies the keys and the frame
    // handles the closing.
    Frame.closeWindow([this](IniText& t) { WriteSettingsSection(t); });
}

// In modes 2 and 3 this field shows a result that the calculation itself writes, so calculating
// from it there would feed the result back as input. The limit of 0.1 l affects just the colour.
void Ttrapezbox::EditvolChange(Control&) {
    W.Vi = editValue(*Editvol, 0);
    colourEdit(*Editvol, W.Vi >= 0.1);
    if (RadioButton1->checked()) CalcTrapezFromInnerVolume();
    refresh();
}

// Text that is no number counts as 0, which is outside 10 to 100 and colours the field
// accordingly. The calculation runs all the same.
void Ttrapezbox::Edit1Change(Control&) {
    W.x = editValue(*Edit1, 0);
    colourEdit(*Edit1, rodInRange(W.x));
    calculate();
    refresh();
}

void Ttrapezbox::Edit2Change(Control&) {
    W.y = editValue(*Edit2, 0);
    colourEdit(*Edit2, rodInRange(W.y));
    calculate();
    refresh();
}

// The scroll bar counts whole millimetres, so its position goes into W without scaling. W must be
// set before calculate, which does not read the depth and height bars itself.
void Ttrapezbox::tiefeoChange(Control&) {
    W.to = tiefeo->position();
    calculate();
    refresh();
}

void Ttrapezbox::tiefeuChange(Control&) {
    W.tu = tiefeu->position();
    calculate();
    refresh();
}

void Ttrapezbox::hoeheChange(Control&) {
    W.h = hoehe->position();
    calculate();
    refresh();
}

// Nothing is stored here, because each of the three calculations reads the thickness itself. The
// same holds for the check box below, whose state is passed along with each calculation.
void Ttrapezbox::EditdickeChange(Control&) {
    calculate();
    refresh();
}

void Ttrapezbox::CheckBox1Click(Control&) {
    calculate();
    refresh();
}

// Edit3 is an input in mode 2 only. In the other modes it shows a result, and its change is
// ignored.
void Ttrapezbox::Edit3Change(Control&) {
    if (RadioButton2->checked()) CalcTrapezFromOuterVolume();
}

void Ttrapezbox::Edit4Change(Control&) {
    if (RadioButton3->checked()) CalcTrapezFromWidth();
}

void Ttrapezbox::RadioButton1Click(Control&) { enableModeInput(1); }
void Ttrapezbox::RadioButton2Click(Control&) { enableModeInput(2); }
void Ttrapezbox::RadioButton3Click(Control&) { enableModeInput(3); }

// For modes 1 to 3 exactly one of the three fields is enabled. Switching the mode does not
// calculate; the next calculation asks the radio buttons for the mode.
void Ttrapezbox::enableModeInput(int mode) {
    Editvol->setEnabled(mode == 1);
    Edit3->setEnabled(mode == 2);
    Edit4->setEnabled(mode == 3);
}

void Ttrapezbox::Button5Click(Control&) {
    // Text that is no number counts as thickness 0 here, unlike readThickness, which turns it into
    // a value out of range.
    const double t = IsNumberText(Editdicke->text()) ? ParseNumber(Editdicke->text()) : 0;
    const double e = trapez::smallestEdge(CurrentDriver.dia, t);
    const int height = RoundToInt(3, e);
    // A height outside the limits of the scroll bar is dropped, and the bar keeps its position.
    if (height >= hoehe->min() && height <= hoehe->max()) hoehe->setPosition(height);
    const int mode = selectedMode();
    // In mode 3 the width is the input, so the edge goes there as whole millimetres and the depths
    // stay as the user set them. In modes 1 and 2 the width is a result, so the depths are
    // adjusted instead.
    if (mode == 3) {
        Edit4->setText(formatFixed(e, 0));
        return;
    }
    // A mean depth only where the edge leaves room for one.
    const double d = trapez::smallestDepth(mode, W, e);
    // The window of 50 to 1000 follows the range of tiefeo, the narrower of the two depth bars.
    // The cast drops the fraction, and the bottom ends up 2 mm deeper than the lid: 320.7 becomes
    // 320, which gives 321 below and 319 above.
    if (d > 50 && d < 1000) {
        tiefeu->setPosition(static_cast<int>(d) + 1);
        tiefeo->setPosition(static_cast<int>(d) - 1);
    }
}

// Glue, variant and zoom do not enter the box calculation. This handler and the next two therefore
// renew just the cut list and the drawing from the present W.
void Ttrapezbox::leimChange(Control&) {
    ShowTrapezCutList();
    Frame.repaintAndDraw([this] { DrawTrapezBox(); });
}

void Ttrapezbox::ComboBox1Change(Control&) {
    ShowTrapezCutList();
    Frame.repaintAndDraw([this] { DrawTrapezBox(); });
}

void Ttrapezbox::zoomClick(Control&) {
    ShowTrapezCutList();
    Frame.repaintAndDraw([this] { DrawTrapezBox(); });
}

void Ttrapezbox::SpeedButton1Click(Control&) { close(); }
void Ttrapezbox::Button1Click(Control&) { close(); }
void Ttrapezbox::SpeedButton2Click(Control&) { Frame.updateGraphics([this] { DrawTrapezBox(); }); }
void Ttrapezbox::SpeedButton3Click(Control&) { Frame.runPrint(); }
void Ttrapezbox::SpeedButton4Click(Control&) { Frame.help(); }

void Ttrapezbox::SpeedButton5Click(Control&) {
    Frame.runSaveDialog([this](IniText& t) { WriteModuleConfig(t); });
}

void Ttrapezbox::SpeedButton6Click(Control&) {
    Frame.runOpenDialog([this](const IniFile& ini) { ReadModuleConfig(ini); });
}

// ---- calculation ------------------------------------------------------------------

int Ttrapezbox::selectedMode() const {
    // Mode 1 is also the answer when no button is checked, which agrees with the default branch in
    // calculate.
    if (RadioButton3->checked()) return 3;
    if (RadioButton2->checked()) return 2;
    return 1;
}

void Ttrapezbox::calculate() {
    switch (selectedMode()) {
    case 2: CalcTrapezFromOuterVolume(); break;
    case 3: CalcTrapezFromWidth(); break;
    default: CalcTrapezFromInnerVolume(); break;
    }
}

void Ttrapezbox::refresh() {
    ShowTrapezCutList();
    Frame.repaintAndDraw([this] { DrawTrapezBox(); });
}

// W.s takes the value even when it is out of range; the colour is the only reaction here. Both 0
// and 100 are accepted, while the -5 for unreadable text fails the lower limit.
void Ttrapezbox::readThickness() {
    W.s = editValue(*Editdicke, kNoThickness);
    colourEdit(*Editdicke, W.s >= 0 && W.s <= 100);
}

// The inner volume is not read here but taken from W.Vi, where EditvolChange puts it. A caller
// that changes the volume has to update W.Vi first.
void Ttrapezbox::CalcTrapezFromInnerVolume() {
    readThickness();
    trapez::CalcTrapezFromInnerVolume(W, CheckBox1->checked());
    ShowTrapezResults();
}

// The outer volume is read from its field on each call, so a change of depth, height or rods in
// mode 2 starts again from the typed value and not from an earlier result.
void Ttrapezbox::CalcTrapezFromOuterVolume() {
    readThickness();
    W.Va = editValue(*Edit3, 0);
    colourEdit(*Edit3, W.Va >= 0.1);
    if (trapez::CalcTrapezFromOuterVolume(W, CheckBox1->checked())) Editvol->setText(localNumber(W.Vi, 1));
    ShowTrapezResults();
}

// The width must be greater than 50 to pass the colour check; 50 itself does not. The two volume
// fields are written here on success only, but ShowTrapezResults runs in both cases, so the labels
// follow W even after a failed calculation.
void Ttrapezbox::CalcTrapezFromWidth() {
    readThickness();
    W.b = editValue(*Edit4, 0);
    colourEdit(*Edit4, W.b > 50);
    if (trapez::CalcTrapezFromWidth(W, CheckBox1->checked())) {
        Editvol->setText(localNumber(W.Vi, 1));
        Edit3->setText(localNumber(W.Va, 1));
    }
    ShowTrapezResults();
}

// Writes W to the labels and to the two edit fields that are results in the current mode. The
// input field of the mode is left alone, so that rounding cannot change what the user is typing:
// in mode 1 Editvol stays, while Va and b are written.
void Ttrapezbox::ShowTrapezResults() {
    const bool english = isEnglish();
    auto mm = [](double v) { return formatFixed(v, 0) + " mm"; };
    Label5->setCaption((english ? "upper depth " : "Tiefe (oben) ") + mm(W.to));
    Label7->setCaption((english ? "depth (below) " : "Tiefe (unten) ") + mm(W.tu));
    Label6->setCaption((english ? "height " : "Höhe ") + mm(W.h));
    Label13->setCaption((english ? "height of slant " : "Höhe der Schräge ") + mm(W.hs));
    Label12->setCaption((english ? "l,  volume loss with shelfs  " : "l,  Verlust durch Eckleisten ") +
                        localNumber(W.L, 1) + " l");
    Label8->setCaption(english ? "width (mm)" : "Breite (mm)");
    switch (selectedMode()) {
    case 1:
        Edit3->setText(localNumber(W.Va, 1));
        Edit4->setText(formatFixed(W.b, 0));
        break;
    case 2:
        Editvol->setText(localNumber(W.Vi, 1));
        Edit4->setText(formatFixed(W.b, 0));
        break;
    default:
        Editvol->setText(localNumber(W.Vi, 1));
        Edit3->setText(localNumber(W.Va, 1));
        break;
    }
    // The text "-" serves as the sign that there is no result.
    const std::string resonances = trapez::resonanceText(W, english);
    Label11->setCaption(resonances);
    // Label12 stands to the right of the outer volume field and begins with its unit. Without a
    // result the rod loss is dropped and the bare "l" remains.
    if (resonances == "-") Label12->setCaption("l ");
    // Both limits are excluded, so an angle of 0 or 90 also shows the question mark.
    if (W.alpha > 0 && W.alpha < 90)
        Label9->setCaption((english ? "tilt angle " : "Neigungswinkel ") + localNumber(W.alpha, 1) + " °");
    else
        Label9->setCaption("° ?");
}

void Ttrapezbox::ShowTrapezCutList() {
    const bool english = isEnglish();
    // An index of -1, meaning no selection, is raised to 0, the "-" entry. The glue bar counts
    // tenths of a millimetre: position 15 gives 1.5 mm.
    const auto lines = trapez::cutList(W, std::max(ComboBox1->itemIndex(), 0), leim->position() / 10.0, english);
    // The order must match the lines from cutList, from glue down to cutting width. There are
    // seven labels and the loop runs over the lines, so cutList may return at most seven; with
    // fewer, the remaining labels keep their text.
    Label* const labels[] = {Label14, Label15, Label16, Label17, Label18, Label19, Label20};
    for (size_t i = 0; i < lines.size(); ++i) labels[i]->setCaption(lines[i]);
    const double density = AppSettings.holzdichte;
    m = trapez::panelWeight(W, density);
    // A negative weight means that none could be calculated. The member m keeps that value, so
    // other code reading it has to expect a negative number.
    if (m < 0) {
        Label21->setCaption("-");
        return;
    }
    Label21->setCaption((english ? "weight " : "Masse ") + localNumber(m, 1) + " kg");
    Label21->setHint((english ? "density = " : "Dichte = ") + formatFixed(density, 0) + " kg/m³");
}

// Collects everything the drawing needs into one structure, so the drawing function works without
// the window. W is copied as it stands and not recalculated, so a calculation must have come
// before.
void Ttrapezbox::DrawTrapezBox() {
    trapez::DrawingInput d;
    d.w = W;
    d.variant = std::max(ComboBox1->itemIndex(), 0);
    d.zoom = zoom->checked();
    d.driverDiaCm = CurrentDriver.dia;
    d.clientWidth = clientWidth();
    d.clientHeight = clientHeight();
    d.spaceside = AppSettings.spaceside;
    d.spacebottom = AppSettings.spacebottom;
    // Keeps the drawing 5 pixels below the button row, but never higher than 170. A button at 276
    // with a height of 25 gives 306.
    d.topLimit = std::max(170, SpeedButton1->top() + SpeedButton1->height() + 5);
    d.english = isEnglish();
    trapez::DrawTrapezBox(canvas(), d);
}
