/*
 * Runs the window for a box with straight or slanted sides, which solves for the missing sizes in
 * one of three modes: from inner volume, from outer volume or from depth. Handlers lead to
 * calculate, which picks the mode's function; that reads the controls into Box, calls the cuboid
 * functions and stores D, Vi, Vo, Vr, alpha and s. The labels, the cut list with the weight, and
 * the drawing all read these members, so they must follow the calculation. Results are written
 * back into edits whose handlers check the mode, which keeps a result from being taken for an
 * input.
 */
#include "construction/Tquaderbox.h"

#include <algorithm>
#include <cmath>

#include "construction/cuboid_drawing.h"
#include "construction/weight_label.h"
#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"

using namespace platform;
using frame::colourEdit;
using frame::editValue;
using frame::localNumber;

Tquaderbox* quader = nullptr;

namespace {

/// The panel thickness of a text that is no number: out of range.
constexpr double kNoThickness = -5;

// Both ends are allowed, so 2 and 100 pass while kNoThickness fails. The calculations use the
// answer only to colour the edit; Button6Click also uses it to refuse a cube.
bool thicknessInRange(double T) { return T >= 2 && T <= 100; }
// The fallback of 0 for a rod text that is no number fails this test, so such an edit is coloured
// like one out of range.
bool rodInRange(double v) { return v >= 10 && v <= 100; }

}  // namespace

// Both create functions come first, because captions and handlers use the pointers they set. The
// handlers are connected last, so the start texts and positions do not set off a calculation in a
// half-built window.
Tquaderbox::Tquaderbox() : Form("quader"), Frame(*this, construction::kQuaderboxRow) {
    createControls();
    createButtons();
    setHelpContext(Frame.helpContext());
    SaveDialog1.fileName = "box";
    OpenDialog1.fileName = "box.kvlcfg";
    frame::applyLanguage(*this);
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void Tquaderbox::createControls() {
    setClientSize(790, 680);
    // Inputs at the left.
    Label1 = label(nullptr, "Label1", 8, 12);
    Edit1 = edit(nullptr, "Edit1", 200, 8, 64, "60");
    Label2 = label(nullptr, "Label2", 8, 38);
    Edit2 = edit(nullptr, "Edit2", 200, 34, 64, "21");
    Label3 = label(nullptr, "Label3", 8, 64);
    Edit3 = edit(nullptr, "Edit3", 200, 60, 30, "35");
    Edit4 = edit(nullptr, "Edit4", 234, 60, 30, "50");
    CheckBox = checkBox(nullptr, "CheckBox", 8, 88, 300);
    Label7 = label(nullptr, "Label7", 8, 116);
    Edit5 = edit(nullptr, "Edit5", 200, 112, 64, "81");
    // Edit5 and Edit6 start disabled because RadioButton1 starts ticked: outer volume and depth
    // are then results. applyMode keeps the same rule afterwards.
    Edit5->setEnabled(false);
    Label9 = label(nullptr, "Label9", 270, 116, "l ");
    Label8 = label(nullptr, "Label8", 8, 142, "Tiefe t in mm");
    Edit6 = edit(nullptr, "Edit6", 200, 138, 64, "408");
    Edit6->setEnabled(false);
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
    // The rear width is adjustable only when CheckBox1 is off, and it starts ticked.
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
    RadioButton1 = make<RadioButton>(GroupBox2, "RadioButton1");
    RadioButton1->setBounds(10, 18, 300, 17);
    RadioButton1->setChecked(true);
    RadioButton2 = make<RadioButton>(GroupBox2, "RadioButton2");
    RadioButton2->setBounds(10, 38, 300, 17);
    RadioButton3 = make<RadioButton>(GroupBox2, "RadioButton3");
    RadioButton3->setBounds(10, 58, 300, 17);
    for (RadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) r->setShowHint(true);

    // The cut list.
    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(8, 202, 404, 84);
    Label11 = label(GroupBox1, "Label11", 8, 18);
    // The bar counts tenths of a millimetre: the start value 15 means 1.5 mm, the range 0 to 30
    // means 0 to 3 mm.
    leim = scrollBar(GroupBox1, "leim", 160, 16, 120, 15, 0, 30);
    leim->setLargeChange(10);
    ComboBox1 = comboBox(GroupBox1, "ComboBox1", 296, 14, 56, {"-", "1", "2", "3", "4", "5", "6"}, 0);
    Label12 = label(GroupBox1, "Label12", 8, 40, "-");
    Label13 = label(GroupBox1, "Label13", 8, 54, "-");
    Label14 = label(GroupBox1, "Label14", 8, 68, "-");
}

void Tquaderbox::createButtons() {
    frame::standardButtonRow(
        *this, {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4, &SpeedButton5, &SpeedButton6}, 450, 258);
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> Tquaderbox::captionTable() {
    std::vector<frame::WindowText> table = frame::standardButtonTexts(
        {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6}, true);
    // Each row gives the control, the German and English text, then the German and English hint;
    // null stands for no hint. Labels that carry numbers are composed in the Show functions
    // instead.
    table.insert(table.end(), {
        {Label1, "Innenvolumen Vi in l", "inner volume Vin (l)", nullptr, nullptr},
        {Label2, "Plattendicke in mm", "shelf thickness (mm)", nullptr, nullptr},
        {Label3, "Leistenquerschnitt in mm", "cross-section of flat rods (mm)", nullptr, nullptr},
        {CheckBox, "Eckleisten innen verwenden", "use flat rods in corners", nullptr, nullptr},
        {GroupBox1, "Zuschnitt", "cutting", nullptr, nullptr},
        {GroupBox2, "Berechnung", "calculation", nullptr, nullptr},
        {Label7, "Außenvolumen Va", "outside volume Vout", nullptr, nullptr},
        {RadioButton1, "Vi, b, h ==>  t, Va", "Vin, w, h ==>  d, Vout",
         "anwählen um Tiefe und Außenvolumen zu errechnen", "select to calculate depth and outer volume"},
        {RadioButton2, "Va, b, h ==> t, Vi", "Vout, w, h ==> d, Vin",
         "anwählen um Tiefe und Innenvolumen zu errechnen", "select to calculate depth and inner volume"},
        {RadioButton3, "b, h, t ==> Vi, Va", "w, h, d ==> Vin, Vout",
         "anwählen um Innen- und Außenvolumen zu errechnen", "select to calculate inner and outer volume"},
    });
    return table;
}

void Tquaderbox::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
    // The title takes the driver's name at the moment of the call, so another driver appears only
    // when the captions are set again.
    setCaption("Gehäuse: Quader / Standbox (" + CurrentDriver.manufactor + " " + CurrentDriver.name + ")");
}

void Tquaderbox::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    setCaption("rectangle standing box (" + CurrentDriver.manufactor + " " + CurrentDriver.name + ")");
}

// ---- handlers -------------------------------------------------------------------

void Tquaderbox::connectHandlers() {
    OnCreate = handler(this, &Tquaderbox::FormCreate);
    OnShow = handler(this, &Tquaderbox::FormShow);
    OnActivate = [this](Control&) { Frame.reReadOnActivate(); };
    OnPaint = [this](Control&) { frame::paintDrawing(*this, Frame, [this] { DrawCuboidBox(); }); };
    OnResize = [this](Control&) { Frame.repaintAndDraw([this] { DrawCuboidBox(); }); };
    OnClose = [this](Control&, CloseAction&) { Frame.closeWindow([this](IniText& t) { WriteSettingsSection(t); }); };
    const auto recompute = [this](Control&) { recomputeAll(); };
    for (ScrollBar* bar : {breite, ScrollBarBreiteback, hoehe}) bar->OnChange = recompute;
    Edit2->OnChange = recompute;
    CheckBox->OnClick = recompute;
    // Glue changes neither depth nor volumes and is not passed to the drawing, so renewing the cut
    // list is enough.
    leim->OnChange = [this](Control&) { ShowCuboidCutList(); };
    Edit1->OnChange = handler(this, &Tquaderbox::Edit1Change);
    Edit3->OnChange = handler(this, &Tquaderbox::Edit3Change);
    Edit4->OnChange = handler(this, &Tquaderbox::Edit4Change);
    Edit5->OnChange = handler(this, &Tquaderbox::Edit5Change);
    Edit6->OnChange = handler(this, &Tquaderbox::Edit6Change);
    CheckBox1->OnClick = handler(this, &Tquaderbox::CheckBox1Click);
    RadioButton* const modes[] = {RadioButton1, RadioButton2, RadioButton3};
    // The mode is captured by value, so each button keeps its own number from 1 to 3 after the
    // loop has ended.
    for (int mode = 1; mode <= 3; ++mode) modes[mode - 1]->OnClick = [this, mode](Control&) { applyMode(mode); };
    ComboBox1->OnChange = handler(this, &Tquaderbox::ComboBox1Change);
    Button5->OnClick = handler(this, &Tquaderbox::Button5Click);
    Button6->OnClick = handler(this, &Tquaderbox::Button6Click);
    Frame.wireStandardButtons({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6},
                              Button1,
                              {.draw = [this] { DrawCuboidBox(); },
                               .writeConfig = [this](IniText& t) { WriteModuleConfig(t); },
                               .readConfig = [this](const IniFile& ini) { ReadModuleConfig(ini); }});
}

void Tquaderbox::FormCreate(Control&) {
    // Start state before any calculation: no depth and no weight, and Vi equal to the start text
    // of Edit1. FormShow replaces it with computed values.
    Box = cuboid::Panels{};
    D = 0;
    Vi = 60;
    Vo = Vr = alpha = s = m = 0;
    ScrollBarBreiteback->setEnabled(false);
}

void Tquaderbox::FormShow(Control&) {
    Frame.reReadOnShow();
    Frame.restoreSettingsSection([this](const IniFile& ini) { ReadSettingsSection(ini); });
    // Whatever mode is selected: the restored edits of modes 2 and 3 have
    // already run their own mode through their change events.
    CalcCuboidFromInnerVolume();
    ShowCuboidResults();
    ShowCuboidCutList();
}

void Tquaderbox::Edit3Change(Control&) {
    // readDimensions leaves the rod sides alone, so Box.a must be set here before recomputeAll
    // uses it. Edit4Change does the same for Box.b.
    Box.a = editValue(*Edit3, 0);
    colourEdit(*Edit3, rodInRange(Box.a));
    recomputeAll();
}

void Tquaderbox::Edit4Change(Control&) {
    Box.b = editValue(*Edit4, 0);
    colourEdit(*Edit4, rodInRange(Box.b));
    recomputeAll();
}

// In modes 2 and 3 this edit shows a result rounded to one decimal, so nothing is calculated from
// it. The cut list and drawing are still renewed, which modes 2 and 3 use when they write a new
// inner volume.
void Tquaderbox::Edit1Change(Control&) {
    if (RadioButton1->checked()) CalcCuboidFromInnerVolume();
    ShowCuboidCutList();
    Frame.repaintAndDraw([this] { DrawCuboidBox(); });
}

// In mode 1 this edit shows a result, so its text is not read and the inner volume remains the
// source. In mode 3 nothing is done, because CalcCuboidFromDepth writes the text itself.
void Tquaderbox::Edit5Change(Control&) {
    if (RadioButton1->checked())
        CalcCuboidFromInnerVolume();
    else if (RadioButton2->checked())
        CalcCuboidFromOuterVolume();
}

void Tquaderbox::Edit6Change(Control&) {
    // The other modes write the depth here rounded to whole millimetres; without this test that
    // rounded value would be used as an input.
    if (RadioButton3->checked()) CalcCuboidFromDepth();
}


void Tquaderbox::CheckBox1Click(Control&) {
    if (CheckBox1->checked()) {
        // The calculation uses the front width for both ends of a rectangular box, so this only
        // brings the disabled bar into line at the moment of ticking.
        ScrollBarBreiteback->setPosition(breite->position());
        ScrollBarBreiteback->setEnabled(false);
        CheckBox->setEnabled(true);
        // Provisional: calculate below disables the list again when the panels are thinner than 5
        // mm.
        ComboBox1->setEnabled(true);
        ComboBox1->setVisible(true);
    } else {
        ScrollBarBreiteback->setEnabled(true);
        // Rods and cut variants are offered for the rectangular box only. Both are reset before
        // the calculation and the cut list read them.
        CheckBox->setChecked(false);
        CheckBox->setEnabled(false);
        ComboBox1->setItemIndex(0);
        ComboBox1->setEnabled(false);
        ComboBox1->setVisible(false);
    }
    ShowCuboidCutList();
    calculate();
    // The cut list once more, so that it shows the depth the mode just computed.
    ShowCuboidCutList();
    Frame.repaintAndDraw([this] { DrawCuboidBox(); });
}

void Tquaderbox::ComboBox1Change(Control&) {
    // The variant affects the cutting and the drawing but not depth or volumes, so no calculation
    // is needed.
    ShowCuboidCutList();
    Frame.repaintAndDraw([this] { DrawCuboidBox(); }, true);
}

void Tquaderbox::Button5Click(Control&) {
    // The driver's diameter plus a sixth, both walls and 10 mm.
    const double d = CurrentDriver.dia;
    const double T = IsNumberText(Edit2->text()) ? ParseNumber(Edit2->text()) : 0;
    // The diameter is in cm, hence the factor 10. A 20 cm driver and 21 mm panels give 200 + 42 +
    // 10 + 33.3 = 285.3 mm before rounding. A thickness text that is no number counts as 0.
    const int w = RoundToInt(3, 10 * d + 2 * T + 10 + 10 * d / 6);
    // Each bar takes w only if it fits its own range: 1300 moves the height, which goes up to
    // 2000, but not the width, which ends at 1200. The bars' change handlers do the recalculation.
    if (w >= breite->min() && w <= breite->max()) breite->setPosition(w);
    if (w >= hoehe->min() && w <= hoehe->max()) hoehe->setPosition(w);
    if (!CheckBox1->checked() && w >= ScrollBarBreiteback->min() && w <= ScrollBarBreiteback->max())
        ScrollBarBreiteback->setPosition(w);
}

void Tquaderbox::Button6Click(Control&) {
    // Settles the shape first: equal widths front and rear, and no rods, whose volume the formulas
    // below do not include. Both settings remain even if no cube can be made afterwards.
    CheckBox1->setChecked(true);
    CheckBox->setChecked(false);
    const double T = Box.T;
    double e = -1;
    switch (selectedMode()) {
    case 1:
        // Litres times 1e6 are cubic millimetres, and the two walls turn the inner edge into the
        // outer one: 60 l gives 391.5, plus 42 for 21 mm panels, so 433.5 mm.
        if (Vi >= 0.1 && Vi <= 10000 && thicknessInRange(T)) e = std::cbrt(Vi * 1e6) + 2 * T;
        break;
    case 2:
        // The outer volume already includes the walls, so its cube root is the edge: 81 l gives
        // 432.7 mm.
        if (Vo >= 1 && Vo < 2000 && thicknessInRange(T)) e = std::cbrt(Vo * 1e6);
        break;
    default:
        // The depth is the input in this mode, so width and height are matched to it.
        if (Vi >= 0.1 && Vi <= 10000 && thicknessInRange(T)) e = D;
        break;
    }
    // An e still at -1 means the inputs were out of range, and the bars stay put. 100 to 1200 is
    // the range of the width bar, the narrower of the two. The edge is fixed before the first bar
    // moves, because each move recalculates and can change the values it came from.
    if (e < 100 || e > 1200) return;
    const int edge = RoundToInt(3, e);
    breite->setPosition(edge);
    hoehe->setPosition(edge);
}

// ---- calculation ------------------------------------------------------------------

int Tquaderbox::selectedMode() const {
    if (RadioButton2->checked()) return 2;
    if (RadioButton3->checked()) return 3;
    // Mode 1 also covers the case that no button is ticked.
    return 1;
}

void Tquaderbox::applyMode(int mode) {
    // Only the edit that feeds the chosen mode can be typed into; the other two show results.
    Edit1->setEnabled(mode == 1);
    Edit5->setEnabled(mode == 2);
    Edit6->setEnabled(mode == 3);
    calculate();
}

void Tquaderbox::calculate() {
    switch (selectedMode()) {
    case 2: CalcCuboidFromOuterVolume(); break;
    case 3: CalcCuboidFromDepth(); break;
    default: CalcCuboidFromInnerVolume(); break;
    }
}

void Tquaderbox::recomputeAll() {
    // Must come first: the cut list reads D, Vi and Vo, and the drawing also reads alpha and
    // Computed.
    calculate();
    ShowCuboidCutList();
    Frame.repaintAndDraw([this] { DrawCuboidBox(); });
}

void Tquaderbox::readDimensions() {
    Box.W = breite->position();
    Box.rectangular = CheckBox1->checked();
    // The rear bar counts only for a box that is not rectangular, so its old position cannot leak
    // into a rectangular one. Thickness is left to the callers, which also colour its edit.
    Box.Wr = Box.rectangular ? Box.W : ScrollBarBreiteback->position();
    Box.H = hoehe->position();
    Box.rods = CheckBox->checked();
}

void Tquaderbox::applyThicknessToCutVariant() {
    // Below 5 mm the variant goes back to entry 0, and that includes kNoThickness. Returning to
    // thicker panels enables the list for a rectangular box but does not bring back the former
    // choice.
    if (Box.T < 5) {
        ComboBox1->setEnabled(false);
        ComboBox1->setItemIndex(0);
    } else {
        ComboBox1->setEnabled(Box.rectangular);
    }
}

void Tquaderbox::CalcCuboidFromInnerVolume() {
    readDimensions();
    Vi = editValue(*Edit1, 0);
    Box.T = editValue(*Edit2, kNoThickness);
    colourEdit(*Edit1, Vi >= 0.1 && Vi <= 10000);
    colourEdit(*Edit2, thicknessInRange(Box.T));
    applyThicknessToCutVariant();
    const cuboid::Result r = cuboid::CalcCuboidFromInnerVolume(Box, Vi);
    Computed = r.computed;
    // Without a result the function leaves early: D, Vo, Vr, alpha and s keep their former values,
    // the labels show placeholders, and Computed tells the drawing.
    if (!r.computed) {
        Label8->setCaption("?");
        Label17->setCaption("-");
        Label9->setCaption("l ");
        Label10->setCaption("-");
        return;
    }
    D = r.D;
    Vo = r.Vo;
    Vr = r.Vr;
    alpha = r.alpha;
    s = r.s;
    // In mode 1 this starts no second calculation, because Edit6Change acts only in mode 3.
    Edit6->setText(formatFixed(D, 0));
    ShowCuboidResults();
}

void Tquaderbox::CalcCuboidFromOuterVolume() {
    readDimensions();
    Box.T = editValue(*Edit2, kNoThickness);
    Vo = editValue(*Edit5, 0);
    colourEdit(*Edit2, thicknessInRange(Box.T));
    colourEdit(*Edit5, Vo >= 0.1);
    applyThicknessToCutVariant();
    const cuboid::Result r = cuboid::CalcCuboidFromOuterVolume(Box, Vo);
    Computed = r.computed;
    if (r.computed) {
        // The members are all set before the edits are written, because a changed Edit1 text runs
        // Edit1Change, which builds the cut list and drawing from these members.
        D = r.D;
        Vi = r.Vi;
        Vr = r.Vr;
        alpha = r.alpha;
        s = r.s;
        Edit6->setText(formatFixed(D, 0));
        Edit1->setText(localNumber(Vi, 1));
    } else {
        // Only the depth is cleared on failure; inner volume, rod loss, angle and slope keep their
        // former values.
        D = 0;
    }
    ShowCuboidResults();
}

void Tquaderbox::CalcCuboidFromDepth() {
    readDimensions();
    Box.T = editValue(*Edit2, kNoThickness);
    const double depth = editValue(*Edit6, 0);
    colourEdit(*Edit2, thicknessInRange(Box.T));
    colourEdit(*Edit6, depth >= 50);
    applyThicknessToCutVariant();
    const cuboid::Result r = cuboid::CalcCuboidFromDepth(Box, depth);
    Computed = r.computed;
    // On failure all former results stay, and Computed alone marks them as not current. Edit6 is
    // not rewritten on success, since it holds the user's own input.
    if (r.computed) {
        D = r.D;
        Vo = r.Vo;
        Vi = r.Vi;
        Vr = r.Vr;
        alpha = r.alpha;
        s = r.s;
        Edit5->setText(localNumber(Vo, 1));
        Edit1->setText(localNumber(Vi, 1));
    }
    ShowCuboidResults();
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
    // Only mode 1 needs this: in mode 2 Edit5 is the input and must not be overwritten, and in
    // mode 3 CalcCuboidFromDepth has already written it.
    if (RadioButton1->checked()) Edit5->setText(localNumber(Vo, 1));
    Label17->setCaption((english ? "angle " : "Winkel ") + localNumber(alpha, 1) + "°");
    // Side panels that open towards the rear by more than 19°.
    const bool steep = alpha < -19;
    Label17->setFontColor(steep ? colors::Red : colors::WindowText);
    Label17->setFontStyle(steep, false, false);
    Label18->setCaption((english ? "slope " : "Schräge ") + formatFixed(s, 0) + "mm");
    Label10->setCaption(cuboid::resonanceText(cuboid::standingWaves(Box, D), alpha, english));
}

void Tquaderbox::ShowCuboidCutList() {
    const bool english = isEnglish();
    const double glue = leim->position() / 10.0;
    Label11->setCaption((english ? "glue thickness" : "Leimstärke:") + localNumber(glue, 1) + " mm");
    // A list without a selection reports a negative index, which is treated as entry 0.
    const auto lines = cuboid::cutListLines(Box, D, std::max(ComboBox1->itemIndex(), 0), glue, english);
    Label12->setCaption(lines[0]);
    Label13->setCaption(lines[1]);
    Label14->setCaption(lines[2]);
    // The weight is worked out here and not in the calculations, so it is renewed only together
    // with the cut list. It uses the current Vi and Vo, so they must be up to date before this
    // call.
    m = cuboid::panelWeight(Vi, Vo, AppSettings.holzdichte);
    construction::showPanelWeight(*Label15, m, AppSettings.holzdichte);
}

void Tquaderbox::DrawCuboidBox() {
    cuboid::DrawingInput in;
    in.panels = Box;
    in.D = D;
    in.Vi = Vi;
    in.alpha = alpha;
    in.item = std::max(ComboBox1->itemIndex(), 0);
    in.driverDiaCm = CurrentDriver.dia;
    in.clientWidth = clientWidth();
    in.clientHeight = clientHeight();
    in.spaceside = AppSettings.spaceside;
    in.spacebottom = AppSettings.spacebottom;
    // The button row at 258 decides here: with buttons 25 high the limit is 258 + 25 + 5 = 288,
    // well above the minimum of 160.
    in.topLimit = std::max(160, SpeedButton1->top() + SpeedButton1->height() + 5);
    in.english = isEnglish();
    // Passed along because the sizes above may still come from an earlier calculation when the
    // current inputs gave no result.
    in.computed = Computed;
    cuboid::DrawCuboidBox(canvas(), in);
}
