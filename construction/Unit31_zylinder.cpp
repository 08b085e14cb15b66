/*
 * Runs the window that dimensions a cylindrical subwoofer tube. One of four modes decides which of
 * volume, diameter, length and circumference are inputs and which are results. A change of an
 * input goes through RecalcCylinder to CalcCylinderMode, which reads the inputs into V, has the
 * cylinder functions complete it and writes the results back into the remaining edits; then the
 * drawing is renewed from the same V. The change handlers ask selectedMode first, so that results
 * written into edits do not start another calculation. The inputs and the mode are written on
 * closing and restored on showing.
 */
#include "construction/Unit31_zylinder.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"

using namespace platform;
using frame::colourEdit;
using frame::editValue;

// Starts as null; the constructor does not set it.
TZylinderform* Zylinderform = nullptr;

namespace {

// For volumes, circumferences and the smallest length; outer diameters and lengths shown as
// results use whole millimetres instead.
std::string oneDecimal(double v) { return LocalizeDecimalMark(formatFixed(v, 1), 0); }

}  // namespace

// Language and captions are applied before the handlers are connected, so that building the window
// does not set off calculations.
TZylinderform::TZylinderform() : Form("Zylinderform"), Frame(*this, construction::kZylinderformRow) {
    createControls();
    setPosition(platform::FormPosition::ScreenCenter);
    setHelpContext(Frame.helpContext());
    SaveDialog1.fileName = "woofer";
    OpenDialog1.fileName = "woofer";
    frame::applyLanguage(*this);
    connectHandlers();
}

void TZylinderform::createControls() {
    setClientSize(764, 496);
    setCaption("Subwooferröhre (Zylinder)");
    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(8, 4, 190, 104);
    RadioButton1 = make<RadioButton>(GroupBox1, "RadioButton1");
    RadioButton1->setBounds(10, 18, 170, 17);
    RadioButton1->setCaption("Vin, do ==>  lo");
    // The first mode is preselected, and the edits for length and circumference are disabled below
    // to match it. Changing the starting mode means changing those two as well.
    RadioButton1->setChecked(true);
    RadioButton2 = make<RadioButton>(GroupBox1, "RadioButton2");
    RadioButton2->setBounds(10, 38, 170, 17);
    // The button captions name the inputs left of the arrow and the result right of it; enabling,
    // reading and writing of the edits all follow this division.
    RadioButton2->setCaption("Vi, lo ==>  do");
    RadioButton3 = make<RadioButton>(GroupBox1, "RadioButton3");
    RadioButton3->setBounds(10, 58, 170, 17);
    RadioButton3->setCaption("lo, do, ==> Vin");
    RadioButton4 = make<RadioButton>(GroupBox1, "RadioButton4");
    RadioButton4->setBounds(10, 78, 170, 17);
    RadioButton4->setCaption("Uo, lo ==>  Vin");

    Label3 = label(nullptr, "Label3", 210, 12);
    Edit_Vin = edit(nullptr, "Edit_Vin", 400, 8, 64, "40");
    Label4 = label(nullptr, "Label4", 210, 38);
    Edit_do = edit(nullptr, "Edit_do", 400, 34, 64, "400");
    Label5 = label(nullptr, "Label5", 210, 64);
    Edit_lo = edit(nullptr, "Edit_lo", 400, 60, 64, "400");
    Edit_lo->setEnabled(false);
    Label6 = label(nullptr, "Label6", 210, 90);
    Label6->setShowHint(true);
    Edit_Uo = edit(nullptr, "Edit_Uo", 400, 86, 64, "100");
    Edit_Uo->setEnabled(false);
    Label1 = label(nullptr, "Label1", 210, 116);
    Edit_t1 = edit(nullptr, "Edit_t1", 400, 112, 64, "19");
    Label2 = label(nullptr, "Label2", 210, 142);
    Edit_t2 = edit(nullptr, "Edit_t2", 400, 138, 64, "6");
    Button4 = make<Button>(nullptr, "Button4");
    Button4->setBounds(470, 34, 40, 23);
    Button4->setCaption("min");

    GroupBox2 = make<GroupBox>(nullptr, "GroupBox2");
    GroupBox2->setBounds(530, 4, 226, 104);
    Label7 = label(GroupBox2, "Label7", 10, 18);
    Label8 = label(GroupBox2, "Label8", 10, 38);
    Label9 = label(GroupBox2, "Label9", 10, 58);
    Label10 = label(GroupBox2, "Label10", 10, 78);
    for (Label* l : {Label7, Label8, Label9, Label10}) l->setShowHint(true);
    Label11 = label(nullptr, "Label11", 530, 116, "-");
    Label11->setShowHint(true);

    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(736, 140, 20, 20);
    Button1->setCaption("-");
    Button1->setCancel(true);
    const ButtonPlace row[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Update},
        {&SpeedButton3, "SpeedButton3", Glyph::Print}, {&SpeedButton4, "SpeedButton4", Glyph::Help},
        {&SpeedButton5, "SpeedButton5", Glyph::Save},  {&SpeedButton6, "SpeedButton6", Glyph::Open},
    };
    buttonRow(row, 530, 138);
}

std::vector<frame::WindowText> TZylinderform::captionTable() {
    std::vector<frame::WindowText> table = frame::standardButtonTexts(
        {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6}, true);
    // The labels for the inner values and the outer volume get only hints here, because
    // CalcCylinderMode writes their captions together with the numbers. Label11 is absent since
    // showWeight sets both its caption and its hint.
    table.insert(table.end(), {
        {GroupBox1, "Berechnung", "calculation", nullptr, nullptr},
        {GroupBox2, "Weitere Werte", "other values", nullptr, nullptr},
        {Label3, "Innenvolumen Vin (l)", "inner volume Vin (l)", nullptr, nullptr},
        {Label4, "Außendurchmesser do (mm)", "outer diameter do (mm)", nullptr, nullptr},
        {Label5, "Außenlänge lo (mm)", "outer length lo (mm)", nullptr, nullptr},
        {Label6, "Außenumfang Uo (cm)", "circumference Uo (cm)", "Außenumfang", "outer circumference"},
        {Label1, "Dicke t1 (Scheibe) (mm)", "thickness t1 (disc) (mm)", nullptr, nullptr},
        {Label2, "Dicke t2 (Zylinder) (mm)", "thickness t2 (cylinder) (mm)", nullptr, nullptr},
        {Label7, nullptr, nullptr, "Innendurchmesser", "inner diamter"},
        {Label8, nullptr, nullptr, "Innenumfang", "inner circumference"},
        {Label9, nullptr, nullptr, "Außenvolumen", "outer volume"},
        {Label10, nullptr, nullptr, "Innenlänge", "inner length"},
    });
    return table;
}

void TZylinderform::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
    // Names the current driver in the title. Captions are applied again on activation and on
    // painting, so the title follows a change of driver.
    setCaption("Subwooferröhre (Zylinder) (" + CurrentDriver.manufactor + " " + CurrentDriver.name + ")");
}

void TZylinderform::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    setCaption("Subwoofer tube (cylinder) (" + CurrentDriver.manufactor + " " + CurrentDriver.name + ")");
}

void TZylinderform::connectHandlers() {
    OnCreate = handler(this, &TZylinderform::FormCreate);
    OnShow = handler(this, &TZylinderform::FormShow);
    OnActivate = handler(this, &TZylinderform::FormActivate);
    OnPaint = handler(this, &TZylinderform::FormPaint);
    OnResize = handler(this, &TZylinderform::FormResize);
    OnClose = handler(this, &TZylinderform::FormClose);
    RadioButton1->OnClick = handler(this, &TZylinderform::RadioButton1Click);
    RadioButton2->OnClick = handler(this, &TZylinderform::RadioButton2Click);
    RadioButton3->OnClick = handler(this, &TZylinderform::RadioButton3Click);
    RadioButton4->OnClick = handler(this, &TZylinderform::RadioButton4Click);
    Edit_Vin->OnChange = handler(this, &TZylinderform::Edit_VinChange);
    Edit_do->OnChange = handler(this, &TZylinderform::Edit_doChange);
    Edit_lo->OnChange = handler(this, &TZylinderform::Edit_loChange);
    Edit_Uo->OnChange = handler(this, &TZylinderform::Edit_UoChange);
    Edit_t1->OnChange = handler(this, &TZylinderform::Edit_t1Change);
    Edit_t2->OnChange = handler(this, &TZylinderform::Edit_t2Change);
    Button4->OnClick = handler(this, &TZylinderform::Button4Click);
    SpeedButton1->OnClick = handler(this, &TZylinderform::SpeedButton1Click);
    SpeedButton2->OnClick = handler(this, &TZylinderform::SpeedButton2Click);
    SpeedButton3->OnClick = handler(this, &TZylinderform::SpeedButton3Click);
    SpeedButton4->OnClick = handler(this, &TZylinderform::SpeedButton4Click);
    SpeedButton5->OnClick = handler(this, &TZylinderform::SpeedButton5Click);
    SpeedButton6->OnClick = handler(this, &TZylinderform::SpeedButton6Click);
    Button1->OnClick = handler(this, &TZylinderform::Button1Click);
}

// ---- handlers -------------------------------------------------------------------

void TZylinderform::FormCreate(Control&) {}

// Restoring the texts can trigger calculations while only some fields are loaded; the final call
// computes once with everything in place.
void TZylinderform::FormShow(Control&) {
    Frame.reReadOnShow();
    Frame.restoreSettingsSection([this](const IniFile& ini) { ReadSettingsSection(ini); });
    RecalcCylinder();
}

void TZylinderform::FormActivate(Control&) {
    Frame.reReadOnActivate();
    frame::applyLanguage(*this);
}

void TZylinderform::FormPaint(Control&) {
    // Created before the other steps and asked for the drawing last, when language and window
    // colour are already up to date.
    frame::WindowFrame::PaintScope scope(Frame);
    Frame.reReadOnPaint();
    // The language as just read, so that captions never lag behind it.
    frame::applyLanguage(*this);
    Frame.applyWindowColor();
    scope.drawIfWanted([this] { DrawCylinder(); });
}

// Needs no stored geometry, because DrawCylinder reads the client size afresh each time.
void TZylinderform::FormResize(Control&) { Frame.repaintAndDraw([this] { DrawCylinder(); }); }

// Writes the section that FormShow reads back the next time the window is shown.
void TZylinderform::FormClose(Control&, CloseAction&) {
    Frame.closeWindow([this](IniText& t) { WriteSettingsSection(t); });
}

void TZylinderform::RadioButton1Click(Control&) { applyMode(1); }
void TZylinderform::RadioButton2Click(Control&) { applyMode(2); }
void TZylinderform::RadioButton3Click(Control&) { applyMode(3); }
void TZylinderform::RadioButton4Click(Control&) { applyMode(4); }

// In modes 3 and 4 the volume is a result. Reacting to it there would make CalcCylinderMode call
// itself through its own output. The next three handlers follow the same rule.
void TZylinderform::Edit_VinChange(Control&) {
    const int mode = selectedMode();
    if (mode == 1 || mode == 2) RecalcCylinder();
}

// The diameter is an input in modes 1 and 3 and a result in modes 2 and 4.
void TZylinderform::Edit_doChange(Control&) {
    const int mode = selectedMode();
    if (mode == 1 || mode == 3) RecalcCylinder();
}

void TZylinderform::Edit_loChange(Control&) {
    // The length is a result in mode 1 only.
    if (selectedMode() != 1) RecalcCylinder();
}

void TZylinderform::Edit_UoChange(Control&) {
    if (selectedMode() == 4) RecalcCylinder();
}

// Both thicknesses are inputs in all four modes, so no test of the mode is needed.
void TZylinderform::Edit_t1Change(Control&) { RecalcCylinder(); }
void TZylinderform::Edit_t2Change(Control&) { RecalcCylinder(); }

// Fills in the smallest size for the current driver, in the field that is the free dimension of
// the mode: diameter in 1 and 3, circumference in 4, length in 2. The text goes into an input, so
// its change handler then does the calculation.
void TZylinderform::Button4Click(Control&) {
    const int mode = selectedMode();
    // Works on a copy, so that asking for the limit leaves the values behind the current display
    // and drawing unchanged.
    cylinder::Values v = V;
    v.t2 = editValue(*Edit_t2, 0);
    const double size = cylinder::smallestSize(mode, CurrentDriver.dia, v);
    if (mode == 1 || mode == 3)
        Edit_do->setText(formatFixed(size, 0));
    else if (mode == 4)
        Edit_Uo->setText(oneDecimal(size));
    else
        Edit_lo->setText(oneDecimal(size));
}

void TZylinderform::SpeedButton1Click(Control&) { close(); }
void TZylinderform::Button1Click(Control&) { close(); }
void TZylinderform::SpeedButton2Click(Control&) { Frame.updateGraphics([this] { DrawCylinder(); }); }
void TZylinderform::SpeedButton3Click(Control&) { Frame.runPrint(); }
void TZylinderform::SpeedButton4Click(Control&) { Frame.help(); }

void TZylinderform::SpeedButton5Click(Control&) {
    Frame.runSaveDialog([this](IniText& t) { WriteModuleConfig(t); });
}

void TZylinderform::SpeedButton6Click(Control&) {
    Frame.runOpenDialog([this](const IniFile& ini) { ReadModuleConfig(ini); });
}

// ---- calculation ------------------------------------------------------------------

int TZylinderform::selectedMode() const {
    // With no button checked the answer is 1, so callers can rely on a number from 1 to 4.
    if (RadioButton4->checked()) return 4;
    if (RadioButton3->checked()) return 3;
    if (RadioButton2->checked()) return 2;
    return 1;
}

// Enables just the inputs of the mode: volume and diameter in 1, volume and length in 2, diameter
// and length in 3, length and circumference in 4. Texts are not cleared, so a length calculated in
// mode 1 is the starting input after switching to mode 3.
void TZylinderform::applyMode(int mode) {
    Edit_Vin->setEnabled(mode == 1 || mode == 2);
    Edit_do->setEnabled(mode == 1 || mode == 3);
    Edit_lo->setEnabled(mode != 1);
    Edit_Uo->setEnabled(mode == 4);
    CalcCylinderMode();
    Frame.repaintAndDraw([this] { DrawCylinder(); }, true);
}

// Calculates before drawing, since the drawing takes its dimensions from V and Computed.
void TZylinderform::RecalcCylinder() {
    CalcCylinderMode();
    Frame.repaintAndDraw([this] { DrawCylinder(); });
}

// Works in fixed stages: read the inputs, mark them, calculate, write the results, then the
// weight. The tests on the mode must agree with applyMode and with the change handlers; a field
// treated as input in one place and as result in another would be overwritten while being typed.
void TZylinderform::CalcCylinderMode() {
    const int mode = selectedMode();
    V.t1 = editValue(*Edit_t1, 0);
    V.t2 = editValue(*Edit_t2, 0);
    // The conditions describe usable thicknesses: the disc must exceed 2 mm and the cylinder wall
    // must be at least 1 mm, which the starting values 19 and 6 fulfil.
    colourEdit(*Edit_t1, V.t1 > 2);
    colourEdit(*Edit_t2, V.t2 >= 1);
    // Only inputs are read. Result fields may show rounded numbers or "?", and reading those back
    // would spoil the values in V.
    if (mode == 1 || mode == 2) V.Vin = editValue(*Edit_Vin, 0);
    if (mode == 1 || mode == 3) V.dout = editValue(*Edit_do, 0);
    if (mode != 1) V.lo = editValue(*Edit_lo, 0);
    if (mode == 4) V.Uo = editValue(*Edit_Uo, 0);
    // Needs the inputs in V already; only the fields that are inputs in this mode are coloured
    // from it.
    const cylinder::Checks checks = cylinder::checkMode(mode, V);
    if (mode == 1 || mode == 2) colourEdit(*Edit_Vin, checks.Vin);
    if (mode == 1 || mode == 3) colourEdit(*Edit_do, checks.dout);
    if (mode != 1) colourEdit(*Edit_lo, checks.lo);
    if (mode == 4) colourEdit(*Edit_Uo, checks.Uo);
    // The qualification is needed: the plain name would find this method itself. The result tells
    // whether V holds a complete tube and is kept for the weight and the drawing.
    Computed = cylinder::CalcCylinderMode(mode, V);
    // The outputs of the mode: the results, or "?".
    auto out = [this](Edit* e, const std::string& text) { e->setText(Computed ? text : "?"); };
    // Each case writes exactly the two fields that are not inputs of its mode. The edits get
    // rounded texts, while V keeps the full values for the drawing.
    switch (mode) {
    case 1:
        out(Edit_lo, formatFixed(V.lo, 0));
        out(Edit_Uo, oneDecimal(V.Uo));
        break;
    case 2:
        out(Edit_do, formatFixed(V.dout, 0));
        out(Edit_Uo, oneDecimal(V.Uo));
        break;
    case 3:
        out(Edit_Vin, oneDecimal(V.Vin));
        out(Edit_Uo, oneDecimal(V.Uo));
        break;
    // Mode 4: the circumference was entered, so volume and diameter are the results.
    default:
        out(Edit_Vin, oneDecimal(V.Vin));
        out(Edit_do, formatFixed(V.dout, 0));
        break;
    }
    if (Computed) {
        Label7->setCaption("di = " + formatFixed(V.di, 0) + " mm");
        Label8->setCaption("Ui = " + oneDecimal(V.Ui) + " cm");
        Label9->setCaption("Vo = " + oneDecimal(V.Vo) + " l");
        Label10->setCaption("li = " + formatFixed(V.li, 0) + " mm");
    } else {
        // Replaces the numbers of the previous calculation, which would otherwise stand beside
        // inputs they do not belong to.
        Label7->setCaption("di (mm) ? ");
        Label8->setCaption("Ui (cm) ? ");
        Label9->setCaption("Vo (l) ? ");
        Label10->setCaption("li (mm) ?");
    }
    showWeight();
}

// Has to run after the results are in V, as it takes inner and outer volume from there. A value of
// -1 stands for "no weight", and a negative weight is shown the same way, with a dash in both
// caption and hint.
void TZylinderform::showWeight() {
    const double density = AppSettings.holzdichte;
    // No weight of a tube the inputs do not describe.
    m = Computed ? cylinder::woodWeight(V.Vin, V.Vo, density) : -1;
    if (m < 0) {
        Label11->setCaption("-");
        Label11->setHint("-");
        return;
    }
    const bool english = isEnglish();
    // Formatted once with a point, which the English caption uses directly; the German one has its
    // decimal mark changed.
    const std::string mass = formatFixed(m, 1);
    Label11->setCaption(english ? "weight m = " + mass + " kg" : "Masse m = " + LocalizeDecimalMark(mass, 1) + " kg");
    Label11->setHint((english ? "density = " : "Dichte = ") + formatFixed(density, 0) + " kg/m³");
}

// Collects everything the drawing depends on into one record, so the drawing function does not
// reach into the window or the global settings itself.
void TZylinderform::DrawCylinder() {
    cylinder::DrawingInput d;
    d.v = V;
    // Tells the drawing whether the values in V come from a successful calculation.
    d.computed = Computed;
    d.driverDiaCm = CurrentDriver.dia;
    d.clientWidth = clientWidth();
    d.clientHeight = clientHeight();
    d.spaceside = AppSettings.spaceside;
    d.spacebottom = AppSettings.spacebottom;
    // Keeps the drawing below the controls: 5 under the button row, but never above 140. Buttons
    // with top 138 and height 24 would give 167.
    d.topLimit = std::max(140, SpeedButton1->top() + SpeedButton1->height() + 5);
    d.english = isEnglish();
    cylinder::DrawCylinder(canvas(), d);
}

// ---- files ------------------------------------------------------------------------

void TZylinderform::readSection(const IniFile& ini, const std::string& section) {
    // Shared by settings and configuration files, with only the section name differing. Missing
    // texts come in empty, so there are no built-in dimensions to fall back on here.
    int calc = ini.readInteger(section, "calc", 1);
    // Necessary before the lookup below: a stored 0 or 5 would index outside the four buttons.
    if (calc < 1 || calc > 4) calc = 1;
    RadioButton* const modes[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    // The mode is selected before the texts are set, because the change handlers decide by it
    // whether a field counts as input.
    modes[calc - 1]->setChecked(true);
    // Results are skipped although they are in the section; the calculation produces them again
    // from the inputs.
    if (calc == 1 || calc == 2) Edit_Vin->setText(ini.readString(section, "Volin", ""));
    if (calc == 1 || calc == 3) Edit_do->setText(ini.readString(section, "dout", ""));
    if (calc != 1) Edit_lo->setText(ini.readString(section, "lout", ""));
    if (calc == 4) Edit_Uo->setText(ini.readString(section, "Uout", ""));
    Edit_t1->setText(ini.readString(section, "th1", ""));
    Edit_t2->setText(ini.readString(section, "th2", ""));
}

// Writes all fields regardless of the mode. A result may be stored as "?", which does no harm on
// loading because readSection takes only the inputs of the stored mode.
void TZylinderform::writeSection(IniText& t, const std::string& section) {
    t.set(section, "Volin", Edit_Vin->text());
    t.set(section, "dout", Edit_do->text());
    t.set(section, "lout", Edit_lo->text());
    t.set(section, "Uout", Edit_Uo->text());
    t.set(section, "th1", Edit_t1->text());
    t.set(section, "th2", Edit_t2->text());
    // Must use the same numbering as the button list in readSection.
    t.set(section, "calc", std::to_string(selectedMode()));
}

void TZylinderform::ReadSettingsSection(const IniFile& ini) { readSection(ini, Frame.row().settingsSection); }
void TZylinderform::WriteSettingsSection(IniText& t) { writeSection(t, Frame.row().settingsSection); }
void TZylinderform::ReadModuleConfig(const IniFile& ini) { readSection(ini, Frame.row().configSection); }
void TZylinderform::WriteModuleConfig(IniText& t) { writeSection(t, Frame.row().configSection); }
