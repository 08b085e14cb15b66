/*
 * Runs the cylinder window: number edits and four mode buttons feed one set of working values,
 * from which the result edits, labels, weight and drawing are filled. A changed input or mode
 * leads to CalcCylinderMode, which reads the edits into V, has the numbers computed, and sets
 * Computed; the drawing is then made from V and Computed without reading the edits again. The four
 * mode edits serve as input or as result depending on the mode, and isInput decides which. The
 * same fields and mode number are saved to and restored from the settings and the configuration
 * files.
 */
#include "construction/cylinder_window.h"

#include <algorithm>

#include "construction/section_keys.h"
#include "construction/weight_label.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"

using namespace platform;
using frame::localNumber;

TZylinderform* Zylinderform = nullptr;

TZylinderform::TZylinderform() : Form("Zylinderform"), Frame(*this, construction::kZylinderformRow) {
    // A change of language: the captions and the results.
    Frame.languageStep.set(frame::captionsStep(*this, [this] { RecalcCylinder(); }));
    // The controls must exist before connectHandlers, which assigns handlers through their
    // pointers.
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
    frame::addModeButtons(*this, *GroupBox1, {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4}, 170,
                          {"Vin, do ==>  lo", "Vi, lo ==>  do", "lo, do, ==> Vin", "Uo, lo ==>  Vin"});
    // A mode edit computes when it is an input of the mode; a result written into it computes nothing.
    const auto recalc = [this](int i) { return [this, i] { if (i < 0 || isInput(i)) RecalcCylinder(); }; };
    const auto input = [this](int i) { return [this, i] { return isInput(i); }; };
    // Both sections read an empty text for a missing key.
    Inputs.add({.fields = {
        {.edit = &Edit_Vin, .name = "Edit_Vin", .left = 400, .top = 8, .width = 64, .label = &Label3, .labelName = "Label3",
         .labelLeft = 210, .labelTop = 12, .caption = {"Innenvolumen Vin (l)", "inner volume Vin (l)"}, .unit = "l",
         .defaultText = "40", .valid = frame::aboveUpTo(0.1, cylinder::kMaxVolume), .key = "Volin", .configDefault = "", .onChange = recalc(0),
         .applies = input(0)},
        {.edit = &Edit_do, .name = "Edit_do", .left = 400, .top = 34, .width = 64, .label = &Label4, .labelName = "Label4",
         .labelLeft = 210, .labelTop = 38, .caption = {"Außendurchmesser do (mm)", "outer diameter do (mm)"},
         .hint = {"größer als 2 × t2", "larger than 2 × t2"}, .unit = "mm", .defaultText = "400",
         .valid = frame::aboveUpTo(2, cylinder::kMaxLength), .key = "dout", .configDefault = "", .onChange = recalc(1), .applies = input(1)},
        {.edit = &Edit_lo, .name = "Edit_lo", .left = 400, .top = 60, .width = 64, .label = &Label5, .labelName = "Label5",
         .labelLeft = 210, .labelTop = 64, .caption = {"Außenlänge lo (mm)", "outer length lo (mm)"},
         .hint = {"größer als 2 × t1", "larger than 2 × t1"}, .unit = "mm", .defaultText = "400",
         .valid = frame::aboveUpTo(2, cylinder::kMaxLength), .key = "lout", .configDefault = "", .onChange = recalc(2), .applies = input(2)},
        {.edit = &Edit_Uo, .name = "Edit_Uo", .left = 400, .top = 86, .width = 64, .label = &Label6, .labelName = "Label6",
         .labelLeft = 210, .labelTop = 90, .caption = {"Außenumfang Uo (cm)", "circumference Uo (cm)"},
         .hint = {"Außendurchmesser größer als 2 × t2", "outer diameter larger than 2 × t2"}, .unit = "cm",
         .defaultText = "100", .valid = frame::aboveUpTo(0.1, cylinder::kMaxCircumference), .key = "Uout", .configDefault = "", .onChange = recalc(3), .applies = input(3)},
        {.edit = &Edit_t1, .name = "Edit_t1", .left = 400, .top = 112, .width = 64, .label = &Label1, .labelName = "Label1",
         .labelLeft = 210, .labelTop = 116, .caption = {"Dicke t1 (Scheibe) (mm)", "thickness t1 (disc) (mm)"},
         .unit = "mm", .defaultText = "19", .valid = frame::aboveUpTo(2, cylinder::kMaxThickness), .key = "th1", .configDefault = "",
         .onChange = recalc(-1)},
        {.edit = &Edit_t2, .name = "Edit_t2", .left = 400, .top = 138, .width = 64, .label = &Label2, .labelName = "Label2",
         .labelLeft = 210, .labelTop = 142, .caption = {"Dicke t2 (Zylinder) (mm)", "thickness t2 (cylinder) (mm)"},
         .unit = "mm", .defaultText = "6", .valid = frame::between(1, cylinder::kMaxThickness), .key = "th2", .configDefault = "",
         .onChange = recalc(-1)},
    }});
    frame::enableModeInputs(Inputs);
    Label6->setShowHint(true);
    Button4 = make<Button>(nullptr, "Button4");
    Button4->setBounds(470, 34, 40, 23);
    Button4->setCaption("min");

    GroupBox2 = make<GroupBox>(nullptr, "GroupBox2");
    GroupBox2->setBounds(530, 4, 226, 104);
    Label** const results[] = {&Label7, &Label8, &Label9, &Label10};
    for (int i = 0; i < 4; ++i) *results[i] = label(GroupBox2, "Label" + std::to_string(7 + i), 10, 18 + 20 * i);
    for (Label* l : {Label7, Label8, Label9, Label10}) l->setShowHint(true);
    Label11 = label(nullptr, "Label11", 530, 116, "-");
    Label11->setShowHint(true);

    // Escape presses the cancel button; it is not shown (a stray "-" otherwise).
    Button1 = frame::cancelButton(*this, "Button1", 532, 140);
    Button1->setVisible(false);
    frame::standardButtonRow(
        *this, {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4, &SpeedButton5, &SpeedButton6}, 530, 138);
}

// Label7 to Label10 get only hints here, because CalcCylinderMode writes their captions together
// with the numbers.
std::vector<frame::WindowText> TZylinderform::captionTable() {
    std::vector<frame::WindowText> table = frame::standardButtonTexts(
        {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6}, true);
    table.insert(table.end(), {
        {GroupBox1, "Berechnung", "calculation", nullptr, nullptr},
        {GroupBox2, "Weitere Werte", "other values", nullptr, nullptr},
        {Label6, nullptr, nullptr, "Außenumfang", "outer circumference"},
        {Label7, nullptr, nullptr, "Innendurchmesser", "inner diameter"},
        {Label8, nullptr, nullptr, "Innenumfang", "inner circumference"},
        {Label9, nullptr, nullptr, "Außenvolumen", "outer volume"},
        {Label10, nullptr, nullptr, "Innenlänge", "inner length"},
    });
    return table;
}

void TZylinderform::SetCaptionsGerman() { applyTexts(false, "Subwooferröhre (Zylinder) ("); }
void TZylinderform::SetCaptionsEnglish() { applyTexts(true, "Subwoofer tube (cylinder) ("); }

// showChecks follows Inputs.applyTexts so that an edit breaking a rule ends up marked. It judges V
// as last read, not the texts now in the edits. The caption passed in ends with an open bracket,
// which is closed after the driver's name.
void TZylinderform::applyTexts(bool english, const char* caption) {
    frame::applyHelpFileName(english);
    frame::applyWindowTexts(captionTable(), english);
    Inputs.applyTexts(english);
    showChecks();
    setCaption(caption + CurrentDriver.manufactor + " " + CurrentDriver.name + ")");
}

void TZylinderform::connectHandlers() {
    OnShow = handler(this, &TZylinderform::FormShow);
    OnActivate = handler(this, &TZylinderform::FormActivate);
    OnPaint = handler(this, &TZylinderform::FormPaint);
    OnResize = handler(this, &TZylinderform::FormResize);
    OnClose = handler(this, &TZylinderform::FormClose);
    for (RadioButton* r : modes()) {
        r->OnClick = [this](Control&) {
            // The edits are enabled for the new mode before they are read. What was a result may
            // now be an input, and is then read as displayed: a computed lo of 376.3 stands in its
            // edit as 376, so changing from mode 1 to mode 3 computes Vin from 376 and gets 39.96
            // l instead of 40.
            frame::enableModeInputs(Inputs);
            CalcCylinderMode();
            Frame.repaintAndDraw([this] { DrawCylinder(); }, true);
        };
    }
    Button4->OnClick = handler(this, &TZylinderform::Button4Click);
    Frame.wireStandardButtons({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6},
                              Button1,
                              {.draw = [this] { DrawCylinder(); },
                               .writeConfig = [this](IniText& t) { WriteModuleConfig(t); },
                               .readConfig = [this](const IniFile& ini) { ReadModuleConfig(ini); }});
}

// ---- handlers -------------------------------------------------------------------

void TZylinderform::FormShow(Control&) {
    Frame.reReadOnShow();
    Frame.restoreSettingsSection([this](const IniFile& ini) { readSection(ini, Frame.row().settingsSection); });
    RecalcCylinder();
}

void TZylinderform::FormActivate(Control&) {
    Frame.reReadOnActivate();
    frame::applyLanguage(*this);
}

void TZylinderform::FormPaint(Control&) { frame::paintDrawing(*this, Frame, [this] { DrawCylinder(); }); }

// A new size changes only the scale of the drawing, so nothing is recalculated.
void TZylinderform::FormResize(Control&) { Frame.repaintAndDraw([this] { DrawCylinder(); }); }

void TZylinderform::FormClose(Control&, CloseAction&) {
    Frame.closeWindow([this](IniText& t) { writeSection(t, Frame.row().settingsSection); });
}

// The target is an input of the current mode in each case, so writing it sets off the
// recalculation through the edit's change handler. The size comes from V as last calculated: with
// a 30 cm driver and t2 6, modes 1 and 3 get 377 mm and mode 4 gets 118.4 cm.
void TZylinderform::Button4Click(Control&) {
    // The outer diameter of modes 1 and 3, the circumference of mode 4, the length of mode 2.
    const int mode = selectedMode();
    const double size = cylinder::smallestSize(mode, CurrentDriver.dia, V);
    const int target = mode == 1 || mode == 3 ? 1 : mode == 4 ? 3 : 2;
    modeEdit(target).setText(target == 1 ? formatFixed(size, 0) : localNumber(size, 1));
}

// ---- calculation ------------------------------------------------------------------

Edit& TZylinderform::modeEdit(int i) const {
    // This order (Vin, do, lo, Uo) is shared by the masks in isInput, the flags in showChecks and
    // the pointers in CalcCylinderMode; change them together.
    Edit* const edits[] = {Edit_Vin, Edit_do, Edit_lo, Edit_Uo};
    return *edits[i];
}

bool TZylinderform::isInput(int i) const {
    // The modes (bits 1..4) in which each is an input: Vin 1, 2; do 1, 3; lo 2, 3, 4; Uo 4.
    static constexpr unsigned kInputIn[] = {0b00110, 0b01010, 0b11100, 0b10000};
    // For do the mask is 0b01010: shifted by mode 3 it leaves 1, an input; shifted by mode 2 it
    // leaves 0b10, whose lowest bit is 0, a result.
    return (kInputIn[i] >> selectedMode()) & 1u;
}

void TZylinderform::RecalcCylinder() {
    CalcCylinderMode();
    Frame.repaintAndDraw([this] { DrawCylinder(); });
}

// Marks what the range of a single edit cannot catch: do 30 with t2 20 passes both ranges, but 30
// is not above 2 × 20. It only sets marks and never clears one.
void TZylinderform::showChecks() {
    const cylinder::Checks checks = cylinder::checkMode(selectedMode(), V);
    const bool ok[] = {checks.Vin, checks.dout, checks.lo, checks.Uo};
    for (int i = 0; i < 4; ++i)
        if (isInput(i) && !ok[i]) frame::colourEdit(modeEdit(i), false);
}

// Only the inputs of the mode are loaded into V; the other entries keep their previous values
// until the calculation overwrites them. After a failure V can therefore hold old results, and
// Computed must be asked before any of them is shown.
void TZylinderform::CalcCylinderMode() {
    const int mode = selectedMode();
    Inputs.recompute(0);
    V.t1 = Inputs.value(*Edit_t1);
    V.t2 = Inputs.value(*Edit_t2);
    double* const values[] = {&V.Vin, &V.dout, &V.lo, &V.Uo};
    for (int i = 0; i < 4; ++i)
        if (isInput(i)) *values[i] = Inputs.value(modeEdit(i));
    showChecks();
    // The edits' own ranges count too, since the numeric rules set no lower limit for the walls: a
    // t1 of 1 mm passes there but not in its edit.
    Computed = cylinder::CalcCylinderMode(mode, V) && Inputs.valid(*Edit_t1) && Inputs.valid(*Edit_t2);
    // The results of the mode in its other edits, or "?".
    for (int i = 0; i < 4; ++i) {
        if (isInput(i)) continue;
        const bool wholeMm = i == 1 || i == 2;
        // Only the text is rounded; V keeps the exact value for the labels, the weight and the
        // drawing.
        modeEdit(i).setText(!Computed ? "?" : wholeMm ? formatFixed(*values[i], 0) : localNumber(*values[i], 1));
    }
    // di, Ui, Vo and li with their units, or their units and "?".
    const struct { Label* label; const char* name; double v; int decimals; const char* unit; } shown[] = {
        {Label7, "di", V.di, 0, "mm"}, {Label8, "Ui", V.Ui, 1, "cm"},
        {Label9, "Vo", V.Vo, 1, "l"},  {Label10, "li", V.li, 0, "mm"}};
    for (const auto& r : shown) {
        // Gives for example "di = 388 mm" when computed and "di (mm) ? " when not.
        const std::string unknown = std::string(" (") + r.unit + ") ?" + (r.label == Label10 ? "" : " ");
        r.label->setCaption(r.name + (Computed ? " = " + localNumber(r.v, r.decimals) + " " + r.unit : unknown));
    }
    // No weight of a tube the inputs do not describe; "m = " between the word and the number.
    m = Computed ? cylinder::woodWeight(V.Vin, V.Vo, AppSettings.holzdichte) : -1;
    construction::showPanelWeight(*Label11, m, AppSettings.holzdichte, "m = ");
    // Set after showPanelWeight so that this hint is the one that remains when there is no weight.
    if (m < 0) Label11->setHint("-");
}

void TZylinderform::DrawCylinder() {
    cylinder::DrawingInput d;
    d.v = V;
    // Passed along because V may be out of date after a failed calculation; the drawing then shows
    // a reason instead of a tube.
    d.computed = Computed;
    d.driverDiaCm = CurrentDriver.dia;
    d.clientWidth = clientWidth();
    d.clientHeight = clientHeight();
    d.spaceside = AppSettings.spaceside;
    d.spacebottom = AppSettings.spacebottom;
    // Keeps the drawing below the button row, wherever its lower edge lies, and never higher than
    // 140.
    d.topLimit = std::max(140, SpeedButton1->top() + SpeedButton1->height() + 5);
    d.english = isEnglish();
    cylinder::DrawCylinder(canvas(), d);
}

// ---- files ------------------------------------------------------------------------

void TZylinderform::readSection(const IniFile& ini, const std::string& section) {
    // The mode must be set first, because which mode inputs apply depends on the selected button.
    frame::readMode(modes(), ini, section, "calc");
    frame::readFields(Inputs, ini, section, frame::FieldSet::ModeInputs, true);
    frame::readFields(Inputs, ini, section, frame::FieldSet::Shared, true);
}

void TZylinderform::writeSection(IniText& t, const std::string& section) {
    Inputs.write(t, section);
    t.setInt(section, "calc", selectedMode());
}

void TZylinderform::ReadModuleConfig(const IniFile& ini) {
    const std::string section = Frame.row().configSection;
    readSection(ini, section);
    // The list is built after reading, when the file's mode is selected, so that the mode inputs
    // asked for are those of that mode. Only configuration files are checked for missing keys; the
    // settings section is restored without it.
    std::vector<std::string> keys{"calc"};
    construction::append(keys, construction::fieldKeys(Inputs, frame::FieldSet::ModeInputs, true));
    construction::append(keys, construction::fieldKeys(Inputs, frame::FieldSet::Shared, true));
    construction::tellMissingKeys(ini, section, keys);
}
void TZylinderform::WriteModuleConfig(IniText& t) { writeSection(t, Frame.row().configSection); }
