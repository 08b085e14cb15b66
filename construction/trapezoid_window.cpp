/*
 * Runs the window of a trapezoid box: it turns the bars and number edits into a computed box and
 * shows it as texts, cut list, weight and drawing. A changed input goes through `calculate`, where
 * the selected mode's calculation loads the inputs into `W`, solves the box and passes the result
 * to `ShowTrapezResults`; `refresh` then rebuilds the cut list and the drawing. `W` and `Computed`
 * are the shared state, so a calculation has to run before the cut list or the drawing is asked
 * for. The settings section and configuration files go through one reader and one writer, which
 * differ between the two mainly in section, defaults and reading order.
 */
#include "construction/trapezoid_window.h"

#include <algorithm>
#include <cmath>

#include "construction/section_keys.h"
#include "construction/trapezoid_drawing.h"
#include "construction/weight_label.h"
#include "frame/tool_window.h"
#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"

using namespace platform;
using frame::editValue;
using frame::localNumber;

Ttrapezbox* trapezbox = nullptr;

namespace {

/// The panel thickness of a text that is no number: out of range.
constexpr double kNoThickness = -5;
constexpr frame::Range kRod = frame::between(10, 100);

/// The bars and the rods' box; the height's default differs between showing and opening a file.
std::vector<frame::KeyRow> barKeys(const Ttrapezbox& w, const char* height) {
    // The keys `widthu` and `widthl` hold the depths at lid and bottom, not the box's width; the
    // width is stored by the field `Edit4` under the key `depth`. Renaming a key would lose the
    // values in files already written.
    return {{w.tiefeo, "widthu", "300"}, {w.tiefeu, "widthl", "400"}, {w.hoehe, "height", height},
            {w.leim, "glue", "15"},      {w.CheckBox1, "userods", "0"}};
}

}  // namespace

// `createControls` has to come first, because the caption table and `connectHandlers` both use the
// control pointers it fills. The handlers are attached last, when every control they read exists.
Ttrapezbox::Ttrapezbox() : Form("trapezbox"), Frame(*this, construction::kTrapezboxRow) {
    // A change of language: the captions, the results and the cut list.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        // The result texts and cut list lines are put together in code and not kept in the caption
        // table, so a new language needs them built again. The calculation starts from the stored
        // `W.Vi` and therefore needs no edit to change.
        CalcTrapezFromInnerVolume();
        ShowTrapezCutList();
    }));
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
    const auto recalc = [this] { recalculate(); };
    // The mode is looked up when the returned function runs, not when it is built, so one set of
    // conditions stays right after the user picks another mode.
    const auto inMode = [this](int mode) { return [this, mode] { return selectedMode() == mode; }; };
    // Modes 2 and 3 compute when their input changes, but leave the cut list and the drawing to the edits they fill.
    const auto computeIn = [this](int mode) { return [this, mode] { if (selectedMode() == mode) calculate(); }; };
    // Each mode has one input edit, tied to it by `applies`; thickness and rod sides serve all
    // modes and recalculate in any of them. The mode inputs check the mode before computing
    // because results are written back into these edits: in mode 1 a new text in `Edit3` reaches
    // `computeIn(2)`, which finds mode 1 and stops. Without that check one calculation would set
    // off another.
    Inputs.add({.fields = {
        {.edit = &Editvol, .name = "Editvol", .left = 200, .top = 8, .width = 64, .label = &Label1, .labelName = "Label1",
         .labelLeft = 8, .labelTop = 12, .caption = {"Innenvolumen in l", "inner volume (liter)"}, .unit = "l",
         .defaultText = "60", .valid = frame::from(0.1), .key = "volin", .onChange = [this] { EditvolChange(); },
         .applies = inMode(1)},
        {.edit = &Edit3, .name = "Edit3", .left = 200, .top = 34, .width = 64, .label = &Label10, .labelName = "Label10",
         .labelLeft = 8, .labelTop = 38, .caption = {"Außenvolumen Va", "outside volume Va"}, .unit = "l",
         .defaultText = "80", .valid = frame::from(0.1), .key = "volout", .configDefault = "82,1",
         .onChange = computeIn(2), .applies = inMode(2)},
        {.edit = &Edit4, .name = "Edit4", .left = 200, .top = 60, .width = 64, .label = &Label8, .labelName = "Label8",
         .labelLeft = 8, .labelTop = 64, .caption = {"Breite (mm)", "width (mm)"}, .unit = "mm", .defaultText = "100",
         .valid = frame::above(50), .key = "depth", .configDefault = "408", .onChange = computeIn(3),
         .applies = inMode(3)},
        {.edit = &Editdicke, .name = "Editdicke", .left = 200, .top = 86, .width = 64, .label = &Label2,
         .labelName = "Label2", .labelLeft = 8, .labelTop = 90, .caption = {"Plattendicke in mm", "thickness of shelves (mm)"},
         .unit = "mm", .defaultText = "21", .substitute = kNoThickness, .valid = frame::between(0, 100), .key = "thick",
         .onChange = recalc},
        {.edit = &Edit1, .name = "Edit1", .left = 200, .top = 112, .width = 28, .label = &Label3, .labelName = "Label3",
         .labelLeft = 8, .labelTop = 116, .caption = {"Leistenquerschnitt in mm", "cross-section of flat rods (mm)"},
         .unit = "mm", .defaultText = "35", .valid = kRod, .key = "rodx", .onChange = recalc},
        {.edit = &Edit2, .name = "Edit2", .left = 238, .top = 112, .width = 28, .unit = "mm", .defaultText = "50",
         .valid = kRod, .key = "rody", .onChange = recalc},
    }});
    Label4 = label(nullptr, "Label4", 230, 116, "x");
    CheckBox1 = checkBox(nullptr, "CheckBox1", 8, 140, 260);
    Label12 = label(nullptr, "Label12", 270, 38, "l ");

    Label5 = label(nullptr, "Label5", 470, 8);
    // The positions of the three size bars are whole millimetres and go into `W` without scaling,
    // unlike `leim`, whose position counts tenths.
    tiefeo = scrollBar(nullptr, "tiefeo", 470, 24, 260, 300, 50, 1000);
    Label7 = label(nullptr, "Label7", 470, 46);
    tiefeu = scrollBar(nullptr, "tiefeu", 470, 62, 260, 400, 50, 1200);
    Label6 = label(nullptr, "Label6", 470, 84);
    hoehe = scrollBar(nullptr, "hoehe", 470, 100, 260, 400, 60, 1500);
    for (ScrollBar* bar : {tiefeo, tiefeu, hoehe}) bar->setLargeChange(10);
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
    // The order of the buttons is the mode number used everywhere else: it has to match `modes()`,
    // the edits in `modeEdit` and the cases in `calculate`.
    frame::addModeButtons(*this, *GroupBox2, {&RadioButton1, &RadioButton2, &RadioButton3}, 230,
                          {"Vin, tu, to, h ==>  b, Vout", "Vout, tu, to, h ==> b, Vin", "to, tu, h, b ==> Vin, Vout"});
    // This can run only after the mode buttons are made, since the `applies` conditions of the
    // inputs read them through `selectedMode`.
    frame::enableModeInputs(Inputs);
    // Escape presses the cancel button; it is not shown (a stray "-" otherwise).
    Button1 = frame::cancelButton(*this, "Button1", 472, 278);
    Button1->setVisible(false);

    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(8, 164, 450, 150);
    Label14 = label(GroupBox1, "Label14", 8, 16);
    // Position 15 stands for 1.5 mm of glue; `ShowTrapezCutList` divides by 10.
    leim = scrollBar(GroupBox1, "leim", 8, 32, 150, 15, 0, 30);
    leim->setLargeChange(10);
    // The item's index is the variant number itself, with "-" as 0, so the order of the entries
    // must not change.
    ComboBox1 = comboBox(GroupBox1, "ComboBox1", 180, 30, 56, {"-", "1", "2", "3", "4", "5", "6"}, 0);
    zoom = checkBox(GroupBox1, "zoom", 260, 32, 80, "zoom");
    Label15 = label(GroupBox1, "Label15", 8, 56, "Front: ");
    Label16 = label(GroupBox1, "Label16", 8, 71, "Boden: ");
    Label17 = label(GroupBox1, "Label17", 8, 86, "Deckel: ");
    Label18 = label(GroupBox1, "Label18", 8, 101, "Schräge: ");
    Label19 = label(GroupBox1, "Label19", 8, 116, "Seite: ");
    Label20 = label(GroupBox1, "Label20", 8, 131, "Schnittbreite (schräg):");

    const ButtonPlace row[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Update},
        {&SpeedButton3, "SpeedButton3", Glyph::Print}, {&SpeedButton4, "SpeedButton4", Glyph::Help},
        {&SpeedButton5, "SpeedButton5", Glyph::Save},  {&SpeedButton6, "SpeedButton6", Glyph::Open},
    };
    buttonRow(row, 470, 276);
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> Ttrapezbox::captionTable() {
    // Only fixed captions belong in this table. Labels that carry numbers are written by
    // `ShowTrapezResults` and `ShowTrapezCutList`, and an entry here would overwrite them whenever
    // the captions are applied.
    std::vector<frame::WindowText> table = frame::standardButtonTexts(
        {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6}, true);
    table.insert(table.end(), {
        {GroupBox1, "Zuschnitt", "cutting", nullptr, nullptr},
        {GroupBox2, "Berechnung", "calculation", nullptr, nullptr},
        {CheckBox1, "Eckleisten innen verwenden", "use flat rods in corners", nullptr, nullptr},
    });
    return table;
}

void Ttrapezbox::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
    Inputs.applyTexts(false);
    setCaption("Gehäuse: Trapezförmig / Car-Subwoofer (" + CurrentDriver.manufactor + " " + CurrentDriver.name + ")");
}

void Ttrapezbox::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    Inputs.applyTexts(true);
    setCaption("trapezoid car woofer box (" + CurrentDriver.manufactor + " " + CurrentDriver.name + ")");
}

// ---- handlers -------------------------------------------------------------------

void Ttrapezbox::connectHandlers() {
    OnShow = handler(this, &Ttrapezbox::FormShow);
    OnActivate = handler(this, &Ttrapezbox::FormActivate);
    OnPaint = handler(this, &Ttrapezbox::FormPaint);
    OnResize = handler(this, &Ttrapezbox::FormResize);
    OnClose = handler(this, &Ttrapezbox::FormClose);
    const auto recalc = [this](Control&) { recalculate(); };
    for (ScrollBar* bar : {tiefeo, tiefeu, hoehe}) bar->OnChange = recalc;
    CheckBox1->OnClick = recalc;
    // A mode of its own computes nothing until one of its inputs changes.
    for (RadioButton* r : modes()) r->OnClick = [this](Control&) { frame::enableModeInputs(Inputs); };
    Button5->OnClick = handler(this, &Ttrapezbox::Button5Click);
    // Glue, variant and zoom change only the cut list or the picture and are no input of the
    // calculation, so `W` stays as it is and a refresh is enough.
    const auto cutList = [this](Control&) { refresh(); };
    leim->OnChange = cutList;
    ComboBox1->OnChange = cutList;
    zoom->OnClick = cutList;
    Frame.wireStandardButtons({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6},
                              Button1,
                              {.draw = [this] { DrawTrapezBox(); },
                               .writeConfig = [this](IniText& t) { WriteModuleConfig(t); },
                               .readConfig = [this](const IniFile& ini) { ReadModuleConfig(ini); }});
}

// The stored settings have to be in the controls before the calculation reads them. It starts from
// `W.Vi` whatever the mode; the selected mode's own edit keeps its text, because
// `ShowTrapezResults` writes only to the other two.
void Ttrapezbox::FormShow(Control&) {
    Frame.reReadOnShow();
    Frame.restoreSettingsSection([this](const IniFile& ini) { readSection(ini, false); });
    CalcTrapezFromInnerVolume();
    ShowTrapezCutList();
}

void Ttrapezbox::FormActivate(Control&) {
    Frame.reReadOnActivate();
    CalcTrapezFromInnerVolume();
}

void Ttrapezbox::FormPaint(Control&) {
    frame::WindowFrame::PaintScope scope(Frame);
    Frame.reReadOnPaint();
    frame::applyLanguage(*this);
    Frame.applyWindowColor();
    scope.drawIfWanted([this] { DrawTrapezBox(); });
}

void Ttrapezbox::FormResize(Control&) { Frame.repaintAndDraw([this] { DrawTrapezBox(); }); }

// Saves under the settings section that `FormShow` reads back, with the same keys as a
// configuration file.
void Ttrapezbox::FormClose(Control&, CloseAction&) {
    Frame.closeWindow([this](IniText& t) { writeSection(t, Frame.row().settingsSection); });
}

// `W.Vi` has to be stored before the calculation, which takes it from `W` and never looks at the
// edit. In modes 2 and 3 this handler is reached when a result is written into `Editvol`; it then
// skips the calculation, and its refresh brings the cut list and drawing up to date.
void Ttrapezbox::EditvolChange() {
    W.Vi = Inputs.value(modeEdit(1));
    if (selectedMode() == 1) CalcTrapezFromInnerVolume();
    refresh();
}

// Takes a smallest edge from the driver's diameter and the panel thickness and uses it as the
// height if the bar's range allows it. Mode 3 also takes it as the width and leaves the depths
// alone; the other modes look for a mean depth that fits this edge.
void Ttrapezbox::Button5Click(Control&) {
    const double e = trapez::smallestEdge(CurrentDriver.dia, thickness(0));
    const int height = RoundToInt(3, e);
    if (height >= hoehe->min() && height <= hoehe->max()) hoehe->setPosition(height);
    const int mode = selectedMode();
    if (mode == 3) {
        modeEdit(3).setText(formatFixed(e, 0));
        return;
    }
    // A mean depth only where the edge leaves room for one.
    const double d = trapez::smallestDepth(mode, W, e);
    // The fraction is cut off and the bottom made 2 mm deeper than the lid: d = 300.7 gives 301
    // below and 299 above. A d that is not a number fails both comparisons, and the bars stay
    // where they are.
    if (d > 50 && d < 1000) {
        tiefeu->setPosition(static_cast<int>(d) + 1);
        tiefeo->setPosition(static_cast<int>(d) - 1);
    }
}

// ---- calculation ------------------------------------------------------------------

Edit& Ttrapezbox::modeEdit(int mode) const {
    // `mode` must be 1, 2 or 3; it is used as an index without a check. The order matches `shown`
    // in `ShowTrapezResults`.
    Edit* const edits[] = {Editvol, Edit3, Edit4};
    return *edits[mode - 1];
}

// The caller picks the value for unreadable text: `Button5Click` takes 0 and so works without a
// panel thickness, while `readInputs` takes `kNoThickness`, which lies outside the field's range
// of 0 to 100.
double Ttrapezbox::thickness(double noNumber) const { return editValue(*Editdicke, noNumber); }

// Only computes and shows the results; callers that also need the cut list and drawing use
// `recalculate`. Mode 1 is handled by the default case.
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

// Loads what all modes share. The quantity a mode starts from (`Vi`, `Va` or `b`) is not read
// here: each calculation supplies its own, and the other two are results.
void Ttrapezbox::readInputs() {
    W.to = tiefeo->position();
    W.tu = tiefeu->position();
    W.h = hoehe->position();
    W.s = thickness(kNoThickness);
    W.x = Inputs.value(*Edit1);
    W.y = Inputs.value(*Edit2);
    Inputs.recompute(0);
}

void Ttrapezbox::CalcTrapezFromInnerVolume() {
    readInputs();
    // The box is solved while the argument is evaluated, so `finite` already sees the new values
    // in `W`.
    Computed = finite(trapez::CalcTrapezFromInnerVolume(W, CheckBox1->checked()));
    ShowTrapezResults();
}

void Ttrapezbox::CalcTrapezFromOuterVolume() {
    readInputs();
    // Read from the edit on every run, unlike `Vi` in mode 1, so a recalculation after a bar has
    // moved starts from the typed volume and not from an earlier result.
    W.Va = Inputs.value(modeEdit(2));
    Computed = finite(trapez::CalcTrapezFromOuterVolume(W, CheckBox1->checked()));
    ShowTrapezResults();
}

void Ttrapezbox::CalcTrapezFromWidth() {
    readInputs();
    W.b = Inputs.value(modeEdit(3));
    Computed = finite(trapez::CalcTrapezFromWidth(W, CheckBox1->checked()));
    ShowTrapezResults();
}

// Separates two failures. If the solver itself refuses, `HugeInput` is false; if it succeeds but
// leaves an infinite or undefined value, say in `W.b`, `HugeInput` is true. Both return false, so
// `Computed` means a box with usable numbers.
bool Ttrapezbox::finite(bool computed) {
    const bool finite = std::isfinite(W.b) && std::isfinite(W.Va) && std::isfinite(W.Vi) && std::isfinite(W.L);
    HugeInput = computed && !finite;
    return computed && finite;
}

// The depth and height captions repeat the bars and are shown even without a box; volumes, width
// and resonances depend on `Computed`.
void Ttrapezbox::ShowTrapezResults() {
    const bool english = isEnglish();
    auto mm = [](double v) { return formatFixed(v, 0) + " mm"; };
    Label5->setCaption((english ? "upper depth " : "Tiefe (oben) ") + mm(W.to));
    Label7->setCaption((english ? "depth (below) " : "Tiefe (unten) ") + mm(W.tu));
    Label6->setCaption((english ? "height " : "Höhe ") + mm(W.h));
    Label13->setCaption((english ? "height of slant " : "Höhe der Schräge ") + mm(W.hs));
    Label12->setCaption((english ? "l,  volume loss with rods  " : "l,  Verlust durch Eckleisten ") +
                        localNumber(W.L, 1) + " l");
    // The edits of the other modes show what this one computed, "?" when it gave no box.
    const std::string shown[] = {localNumber(W.Vi, 1), localNumber(W.Va, 1), formatFixed(W.b, 0)};
    // The selected mode's edit is skipped so that the user's typing is not overwritten. In mode 2,
    // `Editvol` and `Edit4` are filled and `Edit3` is left alone.
    for (int mode = 1; mode <= 3; ++mode)
        if (mode != selectedMode()) modeEdit(mode).setText(Computed ? shown[mode - 1] : "?");
    const std::string resonances = Computed ? trapez::resonanceText(W, english) : "-";
    Label11->setCaption(resonances);
    // Takes back the rod loss written above, both when there is no box and when `resonanceText`
    // itself returns "-".
    if (resonances == "-") Label12->setCaption("l ");
    // A mode's own input so large that the box is none is red like one out
    // of range (after the texts above, which recolour the edits).
    if (HugeInput) frame::colourEdit(modeEdit(selectedMode()), false);
    // Both limits are excluded, so an angle of exactly 0 or 90 shows "° ?", as does one that is
    // not a number.
    if (Computed && W.alpha > 0 && W.alpha < 90)
        Label9->setCaption((english ? "tilt angle " : "Neigungswinkel ") + localNumber(W.alpha, 1) + " °");
    else
        Label9->setCaption("° ?");
}

void Ttrapezbox::ShowTrapezCutList() {
    const bool english = isEnglish();
    // A combo box with no selection has index -1, which becomes variant 0. Glue position 15 is
    // passed as 1.5.
    auto lines = trapez::cutList(W, std::max(ComboBox1->itemIndex(), 0), leim->position() / 10.0, english);
    // No cut list and no weight of a box the current inputs do not give.
    if (!Computed) std::fill(lines.begin() + 1, lines.end(), "-");
    // The labels stand in the order of the texts from `cutList`, which may return seven at most.
    // The first is the glue thickness; it does not depend on the box and so survives the fill with
    // "-".
    Label* const labels[] = {Label14, Label15, Label16, Label17, Label18, Label19, Label20};
    for (size_t i = 0; i < lines.size(); ++i) labels[i]->setCaption(lines[i]);
    // -1 tells `showPanelWeight` that there is no box to weigh.
    m = Computed ? trapez::panelWeight(W, AppSettings.holzdichte) : -1;
    construction::showPanelWeight(*Label21, m, AppSettings.holzdichte);
}

// Copies everything the drawing needs into one structure, so the drawing code never reaches into
// the window's controls. `computed` goes along because `W` may hold values that form no box.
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
    // The limit lies 5 pixels below the button row but never less than 170 from the top: a row
    // ending at 300 gives 305, one ending at 150 gives 170.
    d.topLimit = std::max(170, SpeedButton1->top() + SpeedButton1->height() + 5);
    d.english = isEnglish();
    d.computed = Computed;
    trapez::DrawTrapezBox(canvas(), d);
}

// ---- files: the settings section [trapez] and the section trapez of configuration files ----

void Ttrapezbox::readSection(const IniFile& ini, bool config) {
    const std::string section = config ? Frame.row().configSection : Frame.row().settingsSection;
    frame::readKeys(barKeys(*this, config ? "400" : "500"), ini, section);
    // The mode has to be set before any field, because the fields' change handlers test it: a
    // stored outer volume computes in `Edit3` only if mode 2 is already selected.
    frame::readMode(modes(), ini, section, "calc");
    // On showing, the mode's input last, so that it computes with everything else in place.
    if (config) frame::readFields(Inputs, ini, section, frame::FieldSet::ModeInputs, true);
    // For a configuration the shared fields come last. They recalculate in any mode, and by then
    // the mode's own input is in place.
    frame::readFields(Inputs, ini, section, frame::FieldSet::Shared, config);
    if (!config) frame::readFields(Inputs, ini, section, frame::FieldSet::ModeInputs);
}

void Ttrapezbox::writeSection(IniText& t, const std::string& section) {
    frame::writeKeys(barKeys(*this, "400"), t, section);
    t.setInt(section, "calc", selectedMode());
    // The list fixes the order of the lines in the file, whatever the order in `Inputs`. A new
    // field has to be added here as well.
    frame::writeFieldsInOrder(Inputs, t, section, {"volin", "thick", "rodx", "rody", "volout", "depth"});
}

// `savedate` and `key` are written by the frame first.
void Ttrapezbox::WriteModuleConfig(IniText& t) { writeSection(t, Frame.row().configSection); }
// The values are read first, with defaults for absent keys, and the absent ones are reported
// afterwards. Bars and fields come from the same tables that `readSection` uses, so new ones are
// covered; `calc` is in no table and is added by hand.
void Ttrapezbox::ReadModuleConfig(const IniFile& ini) {
    readSection(ini, true);
    std::vector<std::string> keys = construction::rowKeys(barKeys(*this, "400"));
    keys.push_back("calc");
    construction::append(keys, construction::fieldKeys(Inputs, frame::FieldSet::ModeInputs, true));
    construction::append(keys, construction::fieldKeys(Inputs, frame::FieldSet::Shared, true));
    construction::tellMissingKeys(ini, Frame.row().configSection, keys);
}
