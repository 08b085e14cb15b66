/*
 * Runs the window in which the box is entered, calculated, listed and drawn. A change in an edit,
 * scroll bar or check box leads to the calculation of the selected mode: readInputs fills Box from
 * the controls, a cuboid function computes, and the results go to members such as D, Vi, Vo and
 * Computed. From there they are written into the edits that are not the mode's input, and the cut
 * list and the drawing read the same members. Writing an edit fires its change handler too, so
 * members are set before texts and handlers check the mode. Computed tells the displays whether
 * the members belong to the current inputs.
 */
#include "construction/cuboid_window.h"

#include <algorithm>
#include <cmath>

#include "construction/cuboid_drawing.h"
#include "construction/weight_label.h"
#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"

using namespace platform;
using frame::localNumber;

Tquaderbox* quader = nullptr;

namespace {

/// The panel thickness of a text that is no number: out of range.
constexpr double kNoThickness = -5;
// Each range once: it colours its edit, states itself in the edit's hint and gates the cube.
constexpr frame::Range kInnerVolume = frame::between(0.1, 10000);
// The same numbers as in thicknessInRange and rodsInRange of the calculation. If they drift apart,
// an edit can look valid while the box is refused.
constexpr frame::Range kThickness = frame::between(2, 100);
constexpr frame::Range kRod = frame::between(10, 100);

}  // namespace

// The controls are created before connectHandlers, which dereferences them. The language step is
// only stored at this point and works on the controls when it runs later.
Tquaderbox::Tquaderbox() : Form("quader"), Frame(*this, construction::kQuaderboxRow) {
    // A change of language: the captions, the results and the cut list.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        calculate();
        // A failed calculation has left "?" and "-" in the labels; without this test they would be
        // overwritten with numbers of an earlier box.
        if (Computed) ShowCuboidResults();
        ShowCuboidCutList();
    }));
    createControls();
    setHelpContext(Frame.helpContext());
    SaveDialog1.fileName = "box";
    OpenDialog1.fileName = "box.kvlcfg";
    frame::applyLanguage(*this);
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void Tquaderbox::createControls() {
    setClientSize(790, 680);
    createInputs();
    Label17 = label(nullptr, "Label17", 8, 166, "Winkel");
    Label18 = label(nullptr, "Label18", 140, 166, "Schräge");
    Label10 = label(nullptr, "Label10", 8, 184, "-");

    // Dimensions at the right.
    Label5 = label(nullptr, "Label5", 450, 8);
    breite = scrollBar(nullptr, "breite", 450, 24, 220, 400, 100, 1200);
    breite->setLargeChange(10);
    Label16 = label(nullptr, "Label16", 450, 46);
    ScrollBarBreiteback = scrollBar(nullptr, "ScrollBarBreiteback", 450, 62, 220, 400, 100, 1200);
    ScrollBarBreiteback->setLargeChange(10);
    // Matches CheckBox1, which starts checked: a rectangular box takes its rear width from the
    // front.
    ScrollBarBreiteback->setEnabled(false);
    CheckBox1 = checkBox(nullptr, "CheckBox1", 680, 62, 100, "Quader", true);
    Label6 = label(nullptr, "Label6", 450, 84);
    hoehe = scrollBar(nullptr, "hoehe", 450, 100, 220, 500, 100, 2000);
    hoehe->setLargeChange(10);
    Button5 = make<Button>(nullptr, "Button5");
    Button5->setBounds(450, 124, 50, 23);
    Button5->setCaption("min");
    Button6 = make<Button>(nullptr, "Button6");
    Button6->setBounds(506, 124, 50, 23);
    Button6->setCaption("cube");
    Label15 = label(nullptr, "Label15", 570, 129, "Gewicht");
    Label15->setShowHint(true);

    // The cancel button lies under the calculation group.
    Button1 = frame::cancelButton(*this, "Button1", 630, 180);
    GroupBox2 = make<GroupBox>(nullptr, "GroupBox2");
    GroupBox2->setBounds(450, 152, 330, 84);
    frame::addModeButtons(*this, *GroupBox2, {&RadioButton1, &RadioButton2, &RadioButton3}, 300);
    for (RadioButton* r : modes()) r->setShowHint(true);
    // The applies tests of the volume and depth edits ask for the selected mode, so this call
    // follows the creation of the mode buttons.
    frame::enableModeInputs(Inputs);

    // The cut list.
    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(8, 202, 404, 84);
    Label11 = label(GroupBox1, "Label11", 8, 18);
    // Counts tenths of a millimetre: position 15 is a joint of 1.5 mm, and the range goes up to 3
    // mm.
    leim = scrollBar(GroupBox1, "leim", 160, 16, 120, 15, 0, 30);
    leim->setLargeChange(10);
    ComboBox1 = comboBox(GroupBox1, "ComboBox1", 296, 14, 56, {"-", "1", "2", "3", "4", "5", "6"}, 0);
    ComboBox1->setShowHint(true);
    Label12 = label(GroupBox1, "Label12", 8, 40, "-");
    Label13 = label(GroupBox1, "Label13", 8, 54, "-");
    Label14 = label(GroupBox1, "Label14", 8, 68, "-");
    LabelPort = label(nullptr, "LabelPort", 8, 290);
    LabelPort->setVisible(false);

    frame::standardButtonRow(
        *this, {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4, &SpeedButton5, &SpeedButton6}, 450, 258);
}

void Tquaderbox::createInputs() {
    const auto recompute = [this] { recomputeAll(); };
    const auto inMode = [this](int mode) { return [this, mode] { return selectedMode() == mode; }; };
    // The volume edits of modes 2 and 3 compute in their mode only; the cut
    // list and the drawing follow when the mode writes the inner volume.
    const auto computeIn = [this](int mode) { return [this, mode] { if (selectedMode() == mode) calculate(); }; };
    // The inner volume computes in mode 1 and renews the cut list and the drawing in any mode.
    const auto innerVolumeChange = [this] {
        // In modes 2 and 3 the inner volume is a result, so its change must not start a
        // calculation, but it is the signal to show the new box.
        if (selectedMode() == 1) CalcCuboidFromInnerVolume();
        refresh();
    };
    Inputs.add({.fields = {
        {.edit = &Edit1, .name = "Edit1", .left = 200, .top = 8, .width = 64, .label = &Label1, .labelName = "Label1",
         .labelLeft = 8, .labelTop = 12, .caption = {"Innenvolumen Vi in l", "inner volume Vin (l)"}, .unit = "l",
         .defaultText = "60", .valid = kInnerVolume, .key = "volin", .onChange = innerVolumeChange,
         .applies = inMode(1)},
        {.edit = &Edit2, .name = "Edit2", .left = 200, .top = 34, .width = 64, .label = &Label2, .labelName = "Label2",
         .labelLeft = 8, .labelTop = 38, .caption = {"Plattendicke in mm", "shelf thickness (mm)"}, .unit = "mm",
         .defaultText = "21", .substitute = kNoThickness, .valid = kThickness, .key = "thick", .onChange = recompute},
        {.edit = &Edit3, .name = "Edit3", .left = 200, .top = 60, .width = 30, .label = &Label3, .labelName = "Label3",
         .labelLeft = 8, .labelTop = 64, .caption = {"Leistenquerschnitt in mm", "cross-section of flat rods (mm)"},
         .unit = "mm", .defaultText = "35", .valid = kRod, .key = "rodx", .onChange = recompute},
        {.edit = &Edit4, .name = "Edit4", .left = 234, .top = 60, .width = 30, .unit = "mm", .defaultText = "50",
         .valid = kRod, .key = "rody", .onChange = recompute},
    }});
    CheckBox = checkBox(nullptr, "CheckBox", 8, 88, 300);
    Label9 = label(nullptr, "Label9", 270, 116, "l ");
    Label8 = label(nullptr, "Label8", 8, 142, "Tiefe t in mm");
    // Both sections default to other texts than the edits start with.
    Inputs.add({.fields = {
        {.edit = &Edit5, .name = "Edit5", .left = 200, .top = 112, .width = 64, .label = &Label7, .labelName = "Label7",
         .labelLeft = 8, .labelTop = 116, .caption = {"Außenvolumen Va", "outside volume Vout"}, .unit = "l",
         .defaultText = "81", .valid = frame::from(0.1), .key = "volout", .configDefault = "81,6",
         .onChange = computeIn(2), .applies = inMode(2)},
        {.edit = &Edit6, .name = "Edit6", .left = 200, .top = 138, .width = 64, .unit = "mm", .defaultText = "408",
         .valid = frame::from(50), .key = "depth", .configDefault = "100", .onChange = computeIn(3),
         .applies = inMode(3)},
    }});
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> Tquaderbox::captionTable() {
    std::vector<frame::WindowText> table = frame::standardButtonTexts(
        {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6}, true);
    // Each row holds a control, its German and its English caption, then its German and its
    // English hint, with nullptr where the row gives none.
    table.insert(table.end(), {
        {CheckBox, "Eckleisten innen verwenden", "use flat rods in corners", nullptr, nullptr},
        {CheckBox1, "Quader", "rectangular", nullptr, nullptr},
        {Button6, "Würfel", "cube", nullptr, nullptr},
        {ComboBox1, nullptr, nullptr, "Zuschnitt der Platten nach Anordnung 1 bis 6; \"-\" zeigt die Innenmaße",
         "cut list of the panels by arrangement 1 to 6; \"-\" shows the inner dimensions"},
        {GroupBox1, "Zuschnitt", "cutting", nullptr, nullptr},
        {GroupBox2, "Berechnung", "calculation", nullptr, nullptr},
        {RadioButton1, "Vi, b, h ==>  t, Va", "Vin, w, h ==>  d, Vout",
         "anwählen um Tiefe und Außenvolumen zu errechnen", "select to calculate depth and outer volume"},
        {RadioButton2, "Va, b, h ==> t, Vi", "Vout, w, h ==> d, Vin",
         "anwählen um Tiefe und Innenvolumen zu errechnen", "select to calculate depth and inner volume"},
        {RadioButton3, "b, h, t ==> Vi, Va", "w, h, d ==> Vin, Vout",
         "anwählen um Innen- und Außenvolumen zu errechnen", "select to calculate inner and outer volume"},
    });
    return table;
}

// false stands for German in all three calls, as true does for English in the counterpart. The
// title takes the driver's data as they are at the time of the call.
void Tquaderbox::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
    Inputs.applyTexts(false);
    setCaption("Gehäuse: Quader / Standbox (" + CurrentDriver.manufactor + " " + CurrentDriver.name + ")");
}

void Tquaderbox::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    Inputs.applyTexts(true);
    setCaption("rectangle standing box (" + CurrentDriver.manufactor + " " + CurrentDriver.name + ")");
}

// ---- handlers -------------------------------------------------------------------

void Tquaderbox::connectHandlers() {
    OnShow = handler(this, &Tquaderbox::FormShow);
    OnActivate = [this](Control&) { Frame.reReadOnActivate(); };
    OnPaint = [this](Control&) { frame::paintDrawing(*this, Frame, [this] { DrawCuboidBox(); }); };
    OnResize = [this](Control&) { Frame.repaintAndDraw([this] { DrawCuboidBox(); }); };
    OnClose = [this](Control&, CloseAction&) { Frame.closeWindow([this](IniText& t) { writeSection(t, false); }); };
    const auto recompute = [this](Control&) { recomputeAll(); };
    for (ScrollBar* bar : {breite, ScrollBarBreiteback, hoehe}) bar->OnChange = recompute;
    CheckBox->OnClick = recompute;
    // The glue joint enters neither depth nor volumes, so only the cut list is renewed.
    leim->OnChange = [this](Control&) { ShowCuboidCutList(); };
    CheckBox1->OnClick = handler(this, &Tquaderbox::CheckBox1Click);
    for (RadioButton* r : modes()) {
        // The new mode starts from the text the previous one left in its edit, rounded as shown.
        // From mode 1 with 60 l, 400 x 500 and 21 mm walls, D = 407.93 stands as 408 in the depth
        // edit, and mode 3 calculates on from 408.
        r->OnClick = [this](Control&) {
            frame::enableModeInputs(Inputs);
            calculate();
        };
    }
    ComboBox1->OnChange = handler(this, &Tquaderbox::ComboBox1Change);
    Button5->OnClick = handler(this, &Tquaderbox::Button5Click);
    Button6->OnClick = handler(this, &Tquaderbox::Button6Click);
    Frame.wireStandardButtons({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6},
                              Button1,
                              {.draw = [this] { DrawCuboidBox(); },
                               .writeConfig = [this](IniText& t) { WriteModuleConfig(t); },
                               .readConfig = [this](const IniFile& ini) { ReadModuleConfig(ini); }});
}

void Tquaderbox::FormShow(Control&) {
    Frame.reReadOnShow();
    Frame.restoreSettingsSection([this](const IniFile& ini) { readSection(ini, false); });
    // The selected mode once more, with every restored value in place: a
    // pass of mode 1 in modes 2 and 3 would rewrite their restored input
    // from the inner volume's one decimal (a stored depth of 300 became 301).
    calculate();
    if (Computed) ShowCuboidResults();
    ShowCuboidCutList();
}

// Rods and the six panel arrangements exist for rectangular boxes only. Unchecking therefore
// clears both, and the cut list falls back to the inner dimensions, which can state separate front
// and rear widths. ComboBox1 may be disabled again by calculate(), as readInputs allows no
// arrangement below 5 mm thickness.
void Tquaderbox::CheckBox1Click(Control&) {
    if (CheckBox1->checked()) {
        ScrollBarBreiteback->setPosition(breite->position());
        ScrollBarBreiteback->setEnabled(false);
        CheckBox->setEnabled(true);
        ComboBox1->setEnabled(true);
        ComboBox1->setVisible(true);
    } else {
        ScrollBarBreiteback->setEnabled(true);
        CheckBox->setChecked(false);
        CheckBox->setEnabled(false);
        ComboBox1->setItemIndex(0);
        ComboBox1->setEnabled(false);
        ComboBox1->setVisible(false);
    }
    ShowCuboidCutList();
    calculate();
    // The cut list once more, so that it shows the depth the mode just computed.
    refresh();
}

void Tquaderbox::ComboBox1Change(Control&) {
    ShowCuboidCutList();
    Frame.repaintAndDraw([this] { DrawCuboidBox(); }, true);
}

void Tquaderbox::Button5Click(Control&) {
    // The driver's diameter plus a sixth, both walls and 10 mm.
    const double d = CurrentDriver.dia;
    const double T = thickness(0);
    // The diameter is in cm, hence the factor 10. A 20 cm driver and 21 mm walls give 200 + 42 +
    // 10 + 33.3, rounded to 285. A thickness that is no number counts as 0 here.
    const int w = RoundToInt(3, 10 * d + 2 * T + 10 + 10 * d / 6);
    // Each bar moves only if the size lies within its own range: 1500 mm would change the height
    // but leave the width, which ends at 1200.
    if (w >= breite->min() && w <= breite->max()) breite->setPosition(w);
    if (w >= hoehe->min() && w <= hoehe->max()) hoehe->setPosition(w);
    if (!CheckBox1->checked() && w >= ScrollBarBreiteback->min() && w <= ScrollBarBreiteback->max())
        ScrollBarBreiteback->setPosition(w);
}

// Sets width and height only; the depth follows from the mode's calculation. In mode 1 with 60 l
// and 21 mm walls the edge is 391.5 + 42, rounded to 433, and the depth then comes out at 42 +
// 60·10^6/391² = 434.5, so the cube is exact to a millimetre or two.
void Tquaderbox::Button6Click(Control&) {
    CheckBox1->setChecked(true);
    CheckBox->setChecked(false);
    // The edge of the cube the mode's volume gives, or the depth of mode 3.
    const int mode = selectedMode();
    const bool volume = mode == 2 ? Vo >= 1 && Vo < 2000 : kInnerVolume.contains(Vi);
    if (!volume || !kThickness.contains(Box.T)) return;
    const double e = mode == 1 ? std::cbrt(Vi * 1e6) + 2 * Box.T : mode == 2 ? std::cbrt(Vo * 1e6) : D;
    // The limits are those of the width bar, the narrower of the two ranges, so that both bars can
    // take the edge.
    if (e < 100 || e > 1200) return;
    // Fixed before the first bar moves: moving it starts a calculation that can rewrite the
    // members e was taken from.
    const int edge = RoundToInt(3, e);
    breite->setPosition(edge);
    hoehe->setPosition(edge);
}

// ---- calculation ------------------------------------------------------------------

Edit& Tquaderbox::modeEdit(int mode) const {
    // Mode 1 has the inner volume as its input, mode 2 the outer volume, mode 3 the depth. mode
    // has to be 1 to 3, as it indexes this array.
    Edit* const edits[] = {Edit1, Edit5, Edit6};
    return *edits[mode - 1];
}

// noNumber is what a text that is no number yields, so each caller picks its own meaning: no walls
// for the "min" button, out of range for the calculation.
double Tquaderbox::thickness(double noNumber) const { return frame::editValue(*Edit2, noNumber); }

void Tquaderbox::calculate() {
    switch (selectedMode()) {
    case 2: CalcCuboidFromOuterVolume(); break;
    case 3: CalcCuboidFromDepth(); break;
    default: CalcCuboidFromInnerVolume(); break;
    }
}

// The order matters: the cut list also sets whether the port line is visible, and the drawing
// reads that to find its upper limit.
void Tquaderbox::refresh() {
    ShowCuboidCutList();
    Frame.repaintAndDraw([this] { DrawCuboidBox(); });
}

// Brings Box up to date from the controls and returns the input of the given mode. It also adjusts
// ComboBox1, so it has to run before anything reads the chosen arrangement.
double Tquaderbox::readInputs(int mode) {
    Box.W = breite->position();
    Box.rectangular = CheckBox1->checked();
    // A rectangular box gets the front width as its rear width whatever the disabled bar says, so
    // formulas with W and Wr hold for both shapes.
    Box.Wr = Box.rectangular ? Box.W : ScrollBarBreiteback->position();
    Box.H = hoehe->position();
    Box.rods = CheckBox->checked();
    // kNoThickness lies below every limit, so a text that is no number makes the calculation fail
    // and turns the arrangements off below.
    Box.T = thickness(kNoThickness);
    Box.a = Inputs.value(*Edit3);
    Box.b = Inputs.value(*Edit4);
    const double value = Inputs.value(modeEdit(mode));
    Inputs.recompute();
    // No cut variant below 5 mm.
    if (Box.T < 5) {
        ComboBox1->setEnabled(false);
        ComboBox1->setItemIndex(0);
    } else {
        // A slanted box has no arrangements. The index stays at "-" after a thin panel has reset
        // it, even when the thickness rises again.
        ComboBox1->setEnabled(Box.rectangular);
    }
    return value;
}

// Leaves out Vi and Vo, because which of them is input and which is result depends on the mode.
void Tquaderbox::keep(const cuboid::Result& r) {
    D = r.D;
    Vr = r.Vr;
    alpha = r.alpha;
    s = r.s;
}

void Tquaderbox::CalcCuboidFromInnerVolume() {
    Vi = readInputs(1);
    const cuboid::Result r = cuboid::CalcCuboidFromInnerVolume(Box, Vi);
    // Set before showNoResults is called, as the cut list and the drawing it renews read this
    // flag.
    Computed = r.computed;
    if (!r.computed) {
        showNoResults(1);
        return;
    }
    keep(r);
    Vo = r.Vo;
    // The edit shows whole millimetres while D keeps its fraction for the cut list, the
    // frequencies and the drawing.
    modeEdit(3).setText(formatFixed(D, 0));
    ShowCuboidResults();
}

void Tquaderbox::CalcCuboidFromOuterVolume() {
    Vo = readInputs(2);
    const cuboid::Result r = cuboid::CalcCuboidFromOuterVolume(Box, Vo);
    Computed = r.computed;
    if (r.computed) {
        keep(r);
        Vi = r.Vi;
        modeEdit(3).setText(formatFixed(D, 0));
        // The last of the two texts, as its change renews the cut list and the drawing, which need
        // D, Vi and Vo of the new box.
        modeEdit(1).setText(localNumber(Vi, 1));
        ShowCuboidResults();
    } else {
        D = 0;
        showNoResults(2);
    }
}

void Tquaderbox::CalcCuboidFromDepth() {
    const double depth = readInputs(3);
    const cuboid::Result r = cuboid::CalcCuboidFromDepth(Box, depth);
    Computed = r.computed;
    if (r.computed) {
        keep(r);
        Vo = r.Vo;
        Vi = r.Vi;
        // The mode's own edit is left alone, so the depth being typed is not reformatted.
        modeEdit(2).setText(localNumber(Vo, 1));
        modeEdit(1).setText(localNumber(Vi, 1));
        ShowCuboidResults();
    } else {
        showNoResults(3);
    }
}

// Begins with the normal display, which brings the width and height captions up to date, and then
// replaces the results with "?" and "-". The other way round, numbers would return to the labels.
void Tquaderbox::showNoResults(int mode) {
    ShowCuboidResults();
    for (int other = 1; other <= 3; ++other)
        if (other != mode) modeEdit(other).setText("?");
    Label8->setCaption("?");
    Label9->setCaption("l ");
    Label17->setCaption("-");
    Label17->setFontColor(colors::WindowText);
    Label17->setFontStyle(false, false, false);
    Label18->setCaption("-");
    Label10->setCaption("-");
    // Neither the cut list nor the drawing of the last box stays.
    refresh();
    // Last, as the other edits' texts recolour their group: the outer
    // volume or the depth is red, too, when it is the cause: a
    // depth the walls alone exceed (for an outer volume: its depth over the
    // front), or a number so large that the box is none.
    if (mode > 1 && Inputs.valid(modeEdit(mode))) {
        // Catches inputs that pass their edit's own range but make no box with the other
        // dimensions. 8 l over a front of 400 x 500 give a depth of 40 mm, less than two walls of
        // 21 mm, so the outer volume turns red. The negated comparison also catches a depth that
        // is NaN.
        const double value = Inputs.value(modeEdit(mode));
        const double front = (Box.W + Box.Wr) / 2;
        const double depth = mode == 3 ? value : value * 1e6 / (front * Box.H);
        const double volume = front * Box.H * depth / 1e6;
        if (!(depth > 2 * Box.T) || !std::isfinite(depth) || !std::isfinite(volume))
            frame::colourEdit(modeEdit(mode), false);
    }
}

void Tquaderbox::ShowCuboidResults() {
    const bool english = isEnglish();
    const std::string W = formatFixed(Box.W, 0), Wr = formatFixed(Box.Wr, 0), H = formatFixed(Box.H, 0);
    Label5->setCaption((english ? "width w " : "Breite b ") + W + " mm");
    Label16->setCaption((english ? "width rear " : "Breite hinten ") + Wr + " mm");
    Label6->setCaption((english ? "height h " : "Höhe h ") + H + " mm");
    Label8->setCaption(english ? "depth d in mm" : "Tiefe t in mm");
    Label9->setCaption((english ? "l,  volume loss with rods " : "l,  Verlust durch Eckleisten ") +
                       localNumber(Vr, 1) + " l");
    // Only mode 1 writes the outer volume here. In mode 2 it is the input and would be rewritten
    // while being typed, and mode 3 writes it itself.
    if (selectedMode() == 1) modeEdit(2).setText(localNumber(Vo, 1));
    Label17->setCaption((english ? "angle " : "Winkel ") + localNumber(alpha, 1) + "°");
    // Side panels that open towards the rear by more than 19°.
    const bool steep = alpha < -19;
    // The same limit at which canDrawCuboid refuses the drawing; exactly -19° still counts as
    // drawable.
    Label17->setFontColor(steep ? colors::Red : colors::WindowText);
    Label17->setFontStyle(steep, false, false);
    Label18->setCaption((english ? "slope " : "Schräge ") + formatFixed(s, 0) + " mm");
    Label10->setCaption(cuboid::resonanceText(cuboid::standingWaves(Box, D), alpha, english));
}

void Tquaderbox::ShowCuboidCutList() {
    const bool english = isEnglish();
    const double glue = leim->position() / 10.0;
    Label11->setCaption((english ? "glue thickness " : "Leimstärke: ") + localNumber(glue, 1) + " mm");
    // No cut list and no weight of a box the current inputs do not give.
    const auto lines = Computed ? cuboid::cutListLines(Box, D, std::max(ComboBox1->itemIndex(), 0), glue, english)
                                : std::array<std::string, 3>{"-", "-", "-"};
    Label12->setCaption(lines[0]);
    Label13->setCaption(lines[1]);
    Label14->setCaption(lines[2]);
    // -1 is also what panelWeight returns when it cannot compute, so the label has one value for a
    // missing weight.
    m = Computed ? cuboid::panelWeight(Vi, Vo, AppSettings.holzdichte) : -1;
    construction::showPanelWeight(*Label15, m, AppSettings.holzdichte);
    showPortLine();
}

// Compares the port with the inner depth and height of the computed box. An empty fit text means
// there is nothing to report, and the line keeps its normal colour; without a computed box only
// the cut-out is stated.
void Tquaderbox::showPortLine() {
    LabelPort->setVisible(Port.has_value());
    if (!Port) return;
    const bool english = isEnglish();
    std::string text = construction::portCutOutText(*Port, english);
    const std::string fit =
        Computed ? construction::portFitText(Port->length, D - 2 * Box.T, Box.H - 2 * Box.T, english) : "";
    if (!fit.empty()) text += "; " + fit;
    LabelPort->setCaption(text);
    LabelPort->setFontColor(fit.empty() ? colors::WindowText : colors::Red);
}

// Copies the members and window settings into a DrawingInput, so the drawing code knows nothing of
// the controls. Computed goes along, as Box and D can hold values that do not belong together
// after a failed calculation.
void Tquaderbox::DrawCuboidBox() {
    cuboid::DrawingInput in;
    in.panels = Box;
    in.D = D;
    in.Vi = Vi;
    in.alpha = alpha;
    // An index below 0, a list without a selection, counts as "-".
    in.item = std::max(ComboBox1->itemIndex(), 0);
    in.driverDiaCm = CurrentDriver.dia;
    in.clientWidth = clientWidth();
    in.clientHeight = clientHeight();
    in.spaceside = AppSettings.spaceside;
    in.spacebottom = AppSettings.spacebottom;
    // Keeps the drawing below the button row and, when the port line is shown, below that too:
    // with the label at 290 it starts no higher than 308.
    in.topLimit = std::max(160, SpeedButton1->top() + SpeedButton1->height() + 5);
    if (LabelPort->visible()) in.topLimit = std::max(in.topLimit, LabelPort->top() + 18);
    in.english = isEnglish();
    in.computed = Computed;
    cuboid::DrawCuboidBox(canvas(), in);
}
