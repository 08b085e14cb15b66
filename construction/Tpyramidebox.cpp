/*
 * Runs the window that sizes a pyramid or frustum box from inner volume, panel thickness, corner
 * count and edge lengths. A changed edit, bar or check box ends in CalcPyramidBox, which copies
 * the controls into In, has the pyramid functions fill Res, derives the weight m and then
 * refreshes drawing and labels. The paint and resize handlers reuse In, Res and Computed without
 * calculating again. The bottom edge limits the top edge of a frustum, so that limit is adjusted
 * before the calculation reads the bars. Stored settings and configuration files share one key
 * list and differ only in the section name.
 */
#include "construction/Tpyramidebox.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"

using namespace platform;
using frame::localNumber;

Tpyramidebox* pyramide = nullptr;

// The control pointers have no initial value in the class, so createControls must run before
// captions and handlers use them. SaveDialog1 and OpenDialog1 are references into Frame, so the
// file names set here land in the frame's own dialogs.
Tpyramidebox::Tpyramidebox() : Form("pyramide"), Frame(*this, construction::kPyramideboxRow) {
    createControls();
    setHelpContext(Frame.helpContext());
    SaveDialog1.fileName = "pyramide";
    OpenDialog1.fileName = "pyramide.kvlcfg";
    frame::applyLanguage(*this);
    connectHandlers();
}

void Tpyramidebox::createControls() {
    setClientSize(790, 600);
    // The two edits get their change handler here, together with their field description;
    // connectHandlers does not wire them.
    const auto recompute = [this] { CalcPyramidBox(); };
    Inputs.add({.fields = {
                    {.edit = &Edit1, .name = "Edit1", .left = 200, .top = 8, .width = 64, .label = &Label2,
                     .labelName = "Label2", .labelLeft = 8, .labelTop = 12,
                     .caption = {"Innenvolumen in l", "inner volume (liter)"}, .unit = "l", .defaultText = "30",
                     .valid = frame::between(0.1, 10000), .key = "volin", .onChange = recompute},
                    {.edit = &Edit2, .name = "Edit2", .left = 200, .top = 34, .width = 64, .label = &Label4,
                     .labelName = "Label4", .labelLeft = 8, .labelTop = 38,
                     .caption = {"Plattendicke in mm", "thickness of shelfs (mm)"}, .unit = "mm",
                     .defaultText = "21", .valid = frame::from(2), .key = "thick", .onChange = recompute},
                }});
    CheckBox1 = checkBox(nullptr, "CheckBox1", 8, 64, 200);
    Label1 = label(nullptr, "Label1", 290, 12, "Ecken: 4");
    ScrollBar2 = scrollBar(nullptr, "ScrollBar2", 290, 28, 150, 4, 3, 16);
    ScrollBar1 = scrollBar(nullptr, "ScrollBar1", 460, 28, 300, 300, 100, 1000);
    ScrollBar1->setLargeChange(10);
    // The maximum of 200 holds only until adaptTopEdge runs for a frustum: a bottom edge of 300
    // makes it 270.
    ScrollBar3 = scrollBar(nullptr, "ScrollBar3", 460, 68, 300, 100, 50, 200);
    ScrollBar3->setLargeChange(10);
    ScrollBar3->setEnabled(false);
    Label8 = label(nullptr, "Label8", 460, 52);
    Label8->setVisible(false);
    Label3 = label(nullptr, "Label3", 8, 92);
    Label5 = label(nullptr, "Label5", 8, 110);
    Label6 = label(nullptr, "Label6", 240, 110);
    Label7 = label(nullptr, "Label7", 8, 128);
    Label9 = label(nullptr, "Label9", 300, 128);
    Label10 = label(nullptr, "Label10", 8, 146, "Gewicht");
    Label10->setShowHint(true);
    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(756, 134, 20, 20);
    Button1->setCaption("-");
    Button1->setCancel(true);
    const ButtonPlace row[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Update},
        {&SpeedButton3, "SpeedButton3", Glyph::Print}, {&SpeedButton4, "SpeedButton4", Glyph::Help},
        {&SpeedButton5, "SpeedButton5", Glyph::Save},  {&SpeedButton6, "SpeedButton6", Glyph::Open},
    };
    buttonRow(row, 560, 100);
}

// Holds fixed texts only, German before English; labels that carry numbers are composed in
// ShowPyramidResults. The rows contain control pointers, so the table can be built only after
// createControls.
std::vector<frame::WindowText> Tpyramidebox::captionTable() {
    std::vector<frame::WindowText> table = frame::standardButtonTexts(
        {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6}, true);
    table.push_back({CheckBox1, "Pyramidenstumpf", "frustum of pyr.", nullptr, nullptr});
    return table;
}

void Tpyramidebox::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
    Inputs.applyTexts(false);
    setCaption("Gehäuse: Pyramide");
}

void Tpyramidebox::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    Inputs.applyTexts(true);
    setCaption("pyramide box");
}

void Tpyramidebox::connectHandlers() {
    OnCreate = handler(this, &Tpyramidebox::FormCreate);
    OnShow = handler(this, &Tpyramidebox::FormShow);
    OnPaint = handler(this, &Tpyramidebox::FormPaint);
    OnResize = handler(this, &Tpyramidebox::FormResize);
    OnClose = handler(this, &Tpyramidebox::FormClose);
    const auto recompute = [this](Control&) { CalcPyramidBox(); };
    // The bottom edge bar and the check box have handlers of their own, because both must adjust
    // the top bar before calculating. The other two bars can go straight to the calculation.
    ScrollBar1->OnChange = handler(this, &Tpyramidebox::ScrollBar1Change);
    ScrollBar2->OnChange = recompute;
    ScrollBar3->OnChange = recompute;
    CheckBox1->OnClick = handler(this, &Tpyramidebox::CheckBox1Click);
    Frame.wireStandardButtons({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6},
                              Button1,
                              {.draw = [this] { DrawPyramidBox(); },
                               .writeConfig = [this](IniText& t) { WriteModuleConfig(t); },
                               .readConfig = [this](const IniFile& ini) { ReadModuleConfig(ini); }});
}

// ---- handlers -------------------------------------------------------------------

void Tpyramidebox::FormCreate(Control&) {
    // Fills Res from the default inputs, so that a paint before the first calculation finds an In
    // and Res that belong together.
    In = pyramid::Input{};
    Res = pyramid::CalcPyramidBox(In);
    Computed = true;
}

void Tpyramidebox::FormShow(Control&) {
    Frame.reReadOnShow();
    Frame.restoreSettingsSection([this](const IniFile& ini) { readSection(ini, Frame.row().settingsSection); });
    // The explicit calculation brings In, Res and the labels into line with the restored controls,
    // even when restoring changed none of them.
    CalcPyramidBox();
    ShowPyramidResults();
}

// Prints the stored In and Res and calls no calculation itself. The scope object must live until
// the end of the handler, and the drawing comes last, after colour and texts are set.
void Tpyramidebox::FormPaint(Control&) {
    frame::WindowFrame::PaintScope scope(Frame);
    Frame.reReadOnPaint();
    Frame.applyWindowColor();
    ShowPyramidResults();
    frame::applyLanguage(*this);
    scope.drawIfWanted([this] { DrawPyramidBox(); });
}

void Tpyramidebox::FormResize(Control&) { Frame.repaintAndDraw([this] { DrawPyramidBox(); }); }

void Tpyramidebox::FormClose(Control&, CloseAction&) {
    Frame.closeWindow([this](IniText& t) { writeSection(t, Frame.row().settingsSection); });
}

// The limit is adjusted first, so that CalcPyramidBox reads a top edge that already fits. Moving
// the bottom edge from 300 to 200 lowers the maximum from 270 to 180, and a top edge of 250
// becomes 180.
void Tpyramidebox::ScrollBar1Change(Control&) {
    adaptTopEdge();
    CalcPyramidBox();
}

void Tpyramidebox::CheckBox1Click(Control&) {
    applyFrustum();
    CalcPyramidBox();
}

void Tpyramidebox::adaptTopEdge() {
    // The platform's bar clamps its position into a lower maximum.
    if (CheckBox1->checked()) ScrollBar3->setMax(pyramid::topEdgeMaximum(ScrollBar1->position()));
}

// Unticking disables the bar and hides its label but leaves the position alone. Ticking again
// therefore returns to the former top edge, unless the bottom edge has become too short for it in
// the meantime.
void Tpyramidebox::applyFrustum() {
    const bool frustum = CheckBox1->checked();
    ScrollBar3->setEnabled(frustum);
    Label8->setVisible(frustum);
    adaptTopEdge();
}

// ---- calculation ------------------------------------------------------------------

void Tpyramidebox::CalcPyramidBox() {
    In.n = ScrollBar2->position();
    In.Bi = ScrollBar1->position();
    // The top edge is copied even when the frustum is off; In.frustum records which shape is
    // meant.
    In.Bt = ScrollBar3->position();
    In.frustum = CheckBox1->checked();
    ScrollBar3->setEnabled(In.frustum);
    Inputs.recompute(0);
    In.Vi = Inputs.value(*Edit1);
    In.T = Inputs.value(*Edit2);
    // Res is replaced only by a valid computation and otherwise keeps the last one. Code that
    // needs a result for the current inputs, such as the weight below, must therefore look at
    // Computed first.
    Computed = pyramid::inputsValid(In);
    if (Computed) Res = pyramid::CalcPyramidBox(In);
    // The weight only of a box the current inputs describe.
    const bool english = isEnglish();
    const double density = AppSettings.holzdichte;
    // -1 marks a missing weight. The label then shows a dash, and the hint with the density stays
    // as it was.
    m = Computed ? pyramid::panelWeight(In.Vi, Res.Vo, density) : -1;
    if (m < 0) {
        Label10->setCaption("-");
    } else {
        Label10->setCaption((english ? "weight " : "Masse ") + localNumber(m, 1) + " kg");
        Label10->setHint((english ? "density = " : "Dichte = ") + formatFixed(density, 0) + " kg/m³");
    }
    Frame.repaintAndDraw([this] { DrawPyramidBox(); });
    ShowPyramidResults();
}

// Works from stored values and asks for the language on each call, so a language change needs no
// new calculation. Lengths appear without decimals, the angle and the volume with one.
void Tpyramidebox::ShowPyramidResults() {
    const bool english = isEnglish();
    auto mm = [](double v) { return formatFixed(v, 0); };
    Label1->setCaption((english ? "corners: " : "Ecken: ") + std::to_string(In.n));
    // The results of the last valid computation, with its own edges.
    const double Bt = In.Bt;
    if (english) {
        Label8->setCaption("uppper inner border length " + mm(Bt) + " mm, outside " + mm(Res.Bto) + " mm");
        Label7->setCaption((CheckBox1->checked() ? "leg length of quadrangular shelf " : "leg length of triangular shelf ") +
                           mm(Res.leg) + " mm");
        Label9->setCaption("height of shelf " + mm(Res.ph) + " mm");
        Label3->setCaption("inner shelf length " + mm(In.Bi) + " mm, ouside shelf length " + mm(Res.Bo) +
                           " mm, inner height " + mm(Res.hi) + " mm, outside height " + mm(Res.Ho) + " mm");
        Label5->setCaption("pyramid tilt angle " + localNumber(Res.alpha, 1) + "°");
        Label6->setCaption("outside volume " + localNumber(Res.Vo, 1) + " l");
    } else {
        Label8->setCaption("Kantenlänge oben innen " + mm(Bt) + " mm, außen " + mm(Res.Bto) + " mm");
        Label7->setCaption((CheckBox1->checked() ? "Schenkellänge der viereckigen Platten "
                                                 : "Schenkellänge der dreieckigen Platten ") +
                           mm(Res.leg) + " mm");
        Label9->setCaption("Plattenhöhe " + mm(Res.ph) + " mm");
        Label3->setCaption("innere Kantenlänge " + mm(In.Bi) + " mm, äußere Kantenlänge: " + mm(Res.Bo) +
                           " mm, innere Höhe " + mm(Res.hi) + " mm, äußere Höhe " + mm(Res.Ho) + " mm");
        Label5->setCaption("Pyramiden-Neigungswinkel " + localNumber(Res.alpha, 1) + "°");
        Label6->setCaption("Außenvolumen " + localNumber(Res.Vo, 1) + " l");
    }
}

void Tpyramidebox::DrawPyramidBox() {
    pyramid::DrawingInput d;
    d.in = In;
    d.r = Res;
    d.computed = Computed;
    d.clientWidth = clientWidth();
    d.clientHeight = clientHeight();
    d.spaceside = AppSettings.spaceside;
    d.spacebottom = AppSettings.spacebottom;
    // The drawing starts 5 below the buttons, but not above 160. Buttons at 100 with a height of
    // 25 give 130, so 160 holds; at 150 they would give 180.
    d.topLimit = std::max(160, SpeedButton1->top() + SpeedButton1->height() + 5);
    d.english = isEnglish();
    pyramid::DrawPyramidBox(canvas(), d);
}

// ---- files ------------------------------------------------------------------------

std::vector<frame::KeyRow> Tpyramidebox::sectionKeys() {
    // The bottom edge stands before the top edge, whose maximum depends on it: 1000 allows 900,
    // far above the bar's first maximum of 200. Keep that order when adding keys. The last column
    // repeats the start values from createControls.
    return {{CheckBox1, "frustum", "0"}, {ScrollBar2, "corners", "4"}, {ScrollBar1, "lengthl", "300"},
            {ScrollBar3, "lengthu", "100"}};
}

// The caller chooses the section, so the stored settings and a configuration file go through the
// same code. Keys of bars and check box come before those of the edits, as in writeSection.
void Tpyramidebox::readSection(const IniFile& ini, const std::string& section) {
    frame::readKeys(sectionKeys(), ini, section);
    Inputs.read(ini, section);
}

void Tpyramidebox::writeSection(IniText& t, const std::string& section) {
    frame::writeKeys(sectionKeys(), t, section);
    Inputs.write(t, section);
}

void Tpyramidebox::ReadModuleConfig(const IniFile& ini) { readSection(ini, Frame.row().configSection); }
void Tpyramidebox::WriteModuleConfig(IniText& t) { writeSection(t, Frame.row().configSection); }
