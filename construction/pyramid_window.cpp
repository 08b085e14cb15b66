/*
 * Runs the window of the pyramid box: it collects the inputs from edits, scroll bars and a check
 * box, has them computed, and shows the result as label texts and a drawing. Changes of input lead
 * to the member CalcPyramidBox, which stores In, Computed, Res and m and then refreshes drawing
 * and labels. Painting and resizing reuse that stored state without computing again. The same key
 * table and input fields serve both the settings kept between sessions and the configuration
 * files.
 */
#include "construction/pyramid_window.h"

#include <algorithm>

#include "construction/section_keys.h"
#include "construction/weight_label.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"

using namespace platform;
using frame::localNumber;

Tpyramidebox* pyramide = nullptr;

Tpyramidebox::Tpyramidebox() : Form("pyramide"), Frame(*this, construction::kPyramideboxRow) {
    // A change of language: the captions and the results.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        CalcPyramidBox();
        ShowPyramidResults();
    }));
    // Has to come before the captions and handlers, which both go through the control pointers set
    // here.
    createControls();
    setHelpContext(Frame.helpContext());
    SaveDialog1.fileName = "pyramide";
    OpenDialog1.fileName = "pyramide.kvlcfg";
    frame::applyLanguage(*this);
    connectHandlers();
}

void Tpyramidebox::createControls() {
    setClientSize(790, 600);
    const auto recompute = [this] { CalcPyramidBox(); };
    // The two ranges match volumeInRange and thicknessInRange in the calculation. The volume's
    // limits are written out in both places, so change them together; otherwise a field could
    // accept a value for which nothing is computed.
    Inputs.add({.fields = {
        {.edit = &Edit1, .name = "Edit1", .left = 200, .top = 8, .width = 64, .label = &Label2, .labelName = "Label2",
         .labelLeft = 8, .labelTop = 12, .caption = {"Innenvolumen in l", "inner volume (liter)"}, .unit = "l",
         .defaultText = "30", .valid = frame::between(0.1, 10000), .key = "volin", .onChange = recompute},
        {.edit = &Edit2, .name = "Edit2", .left = 200, .top = 34, .width = 64, .label = &Label4, .labelName = "Label4",
         .labelLeft = 8, .labelTop = 38, .caption = {"Plattendicke in mm", "thickness of shelves (mm)"}, .unit = "mm",
         .defaultText = "21", .valid = frame::between(2, pyramid::kMaxThickness), .key = "thick",
         .onChange = recompute},
    }});
    CheckBox1 = checkBox(nullptr, "CheckBox1", 8, 64, 200);
    Label1 = label(nullptr, "Label1", 290, 12, "Ecken: 4");
    // The last three numbers are position, minimum and maximum: 4 corners, from 3 to 16. The
    // minimum keeps the polygon a real one.
    ScrollBar2 = scrollBar(nullptr, "ScrollBar2", 290, 28, 150, 4, 3, 16);
    Label11 = label(nullptr, "Label11", 460, 12);
    ScrollBar1 = scrollBar(nullptr, "ScrollBar1", 460, 28, 300, 300, 100, 1000);
    // The maximum of 200 holds until adaptTopEdge derives one from the bottom edge, 270 for 300
    // mm.
    ScrollBar3 = scrollBar(nullptr, "ScrollBar3", 460, 68, 300, 100, 50, 200);
    for (ScrollBar* bar : {ScrollBar1, ScrollBar3}) bar->setLargeChange(10);
    for (ScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3}) bar->setShowHint(true);
    // Matches the unchecked check box: a plain pyramid has no top edge to set.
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
    // Escape presses the cancel button; it is not shown (a stray "-" otherwise).
    Button1 = frame::cancelButton(*this, "Button1", 562, 102);
    Button1->setVisible(false);
    frame::standardButtonRow(
        *this, {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4, &SpeedButton5, &SpeedButton6}, 560, 100);
}

void Tpyramidebox::SetCaptionsGerman() { applyTexts(false, "Gehäuse: Pyramide"); }
void Tpyramidebox::SetCaptionsEnglish() { applyTexts(true, "pyramid box"); }

// One table serves both languages, and the flag selects the column. The buttons are dereferenced
// through the table, so the controls must exist.
void Tpyramidebox::applyTexts(bool english, const char* caption) {
    frame::applyHelpFileName(english);
    std::vector<frame::WindowText> table = frame::standardButtonTexts(
        {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6}, true);
    table.push_back({CheckBox1, "Pyramidenstumpf", "frustum of pyr.", nullptr, nullptr});
    // The bars have no caption of their own, just a hint in each language. The ranges named in the
    // hints repeat the limits from createControls and topEdgeMaximum and have to follow them.
    table.push_back({ScrollBar1, nullptr, nullptr, "innere Kantenlänge unten (100 bis 1000 mm)",
                     "inner bottom edge (100 to 1000 mm)"});
    table.push_back({ScrollBar2, nullptr, nullptr, "Anzahl der Ecken (3 bis 16)", "number of corners (3 to 16)"});
    table.push_back({ScrollBar3, nullptr, nullptr, "innere Kantenlänge oben (bis 90 % der unteren)",
                     "inner top edge (up to 90 % of the bottom edge)"});
    frame::applyWindowTexts(table, english);
    Inputs.applyTexts(english);
    setCaption(caption);
}

void Tpyramidebox::connectHandlers() {
    OnShow = handler(this, &Tpyramidebox::FormShow);
    OnPaint = handler(this, &Tpyramidebox::FormPaint);
    OnResize = handler(this, &Tpyramidebox::FormResize);
    OnClose = handler(this, &Tpyramidebox::FormClose);
    const auto recompute = [this](Control&) { CalcPyramidBox(); };
    // The bottom edge and the check box need handlers of their own because they also move the top
    // bar's limit; the other bars just recompute.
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

void Tpyramidebox::FormShow(Control&) {
    Frame.reReadOnShow();
    // Restoring comes before the calculation, which reads its inputs from the controls filled
    // here.
    Frame.restoreSettingsSection([this](const IniFile& ini) { readSection(ini, Frame.row().settingsSection); });
    CalcPyramidBox();
}

void Tpyramidebox::FormPaint(Control&) {
    frame::paintDrawing(*this, Frame, [this] { DrawPyramidBox(); });
    ShowPyramidResults();
}

// The drawing's scale depends on the client size, so a new size needs a new drawing but no new
// numbers.
void Tpyramidebox::FormResize(Control&) { Frame.repaintAndDraw([this] { DrawPyramidBox(); }); }

void Tpyramidebox::FormClose(Control&, CloseAction&) {
    // Writes the same section that FormShow restores.
    Frame.closeWindow([this](IniText& t) { writeSection(t, Frame.row().settingsSection); });
}

void Tpyramidebox::ScrollBar1Change(Control&) {
    // Before the calculation, so that it reads the top edge already limited. Going from 1000 to
    // 200 mm at the bottom lowers the limit to 180, and a top edge of 250 becomes 180.
    adaptTopEdge();
    CalcPyramidBox();
}

void Tpyramidebox::CheckBox1Click(Control&) {
    // The frustum's controls: the top bar and its label.
    ScrollBar3->setEnabled(CheckBox1->checked());
    Label8->setVisible(CheckBox1->checked());
    // The limit is not followed while the box is unchecked, so it is brought up to date when the
    // frustum is switched on.
    adaptTopEdge();
    CalcPyramidBox();
}

void Tpyramidebox::adaptTopEdge() {
    // The platform's bar clamps its position into a lower maximum.
    if (CheckBox1->checked()) ScrollBar3->setMax(pyramid::topEdgeMaximum(ScrollBar1->position()));
}

// ---- calculation ------------------------------------------------------------------

void Tpyramidebox::CalcPyramidBox() {
    Inputs.recompute(0);
    // A snapshot of all inputs, stored even when invalid, so that later paints and labels describe
    // one consistent set. Bar positions are integers, hence whole millimetres for the edges.
    In = {.n = ScrollBar2->position(), .Bi = double(ScrollBar1->position()), .Bt = double(ScrollBar3->position()),
          .T = Inputs.value(*Edit2), .Vi = Inputs.value(*Edit1), .frustum = CheckBox1->checked()};
    // Repeated here because the calculation is also reached without CheckBox1Click, for example
    // from FormShow after the settings are read.
    ScrollBar3->setEnabled(In.frustum);
    Computed = pyramid::inputsValid(In);
    // With invalid inputs Res keeps its older values; whoever reads it has to look at Computed
    // first.
    if (Computed) Res = pyramid::CalcPyramidBox(In);
    // The weight only of a box the current inputs describe.
    m = Computed ? pyramid::panelWeight(In.Vi, Res.Vo, AppSettings.holzdichte) : -1;
    construction::showPanelWeight(*Label10, m, AppSettings.holzdichte);
    Frame.repaintAndDraw([this] { DrawPyramidBox(); });
    ShowPyramidResults();
}

void Tpyramidebox::ShowPyramidResults() {
    // While an input is invalid no result is shown: "?" for every number
    // the inputs do not give (the working values stay).
    const bool known = Computed;
    // Edges and heights appear in whole millimetres, angle and volume with one decimal. The inputs
    // themselves bypass both helpers and stay visible when the results turn to "?".
    auto mm = [known](double v) { return known ? formatFixed(v, 0) : std::string("?"); };
    auto one = [known](double v) { return known ? localNumber(v, 1) : std::string("?"); };
    const bool frustum = CheckBox1->checked();
    // The results of the last computation, with its own edges; each '#' takes the next number.
    const struct { Label* label; frame::Text text; std::vector<std::string> numbers; } rows[] = {
        {Label1, {"Ecken: #", "corners: #"}, {std::to_string(In.n)}},
        {Label11, {"innere Kantenlänge unten # mm", "inner bottom edge # mm"}, {formatFixed(In.Bi, 0)}},
        {Label8, {"Kantenlänge oben innen # mm, außen # mm", "upper inner border length # mm, outside # mm"},
         {formatFixed(In.Bt, 0), mm(Res.Bto)}},
        {Label7, frustum ? frame::Text{"Schenkellänge der viereckigen Platten # mm", "leg length of quadrangular shelf # mm"}
                         : frame::Text{"Schenkellänge der dreieckigen Platten # mm", "leg length of triangular shelf # mm"},
         {mm(Res.leg)}},
        {Label9, {"Plattenhöhe # mm", "height of shelf # mm"}, {mm(Res.ph)}},
        {Label3, {"innere Kantenlänge # mm, äußere Kantenlänge: # mm, innere Höhe # mm, äußere Höhe # mm",
                  "inner shelf length # mm, outside shelf length # mm, inner height # mm, outside height # mm"},
         {formatFixed(In.Bi, 0), mm(Res.Bo), mm(Res.hi), mm(Res.Ho)}},
        {Label5, {"Pyramiden-Neigungswinkel #°", "pyramid tilt angle #°"}, {one(Res.alpha)}},
        {Label6, {"Außenvolumen # l", "outside volume # l"}, {one(Res.Vo)}},
    };
    for (const auto& row : rows) {
        std::string text = row.text.in(isEnglish());
        // Replaces the first '#' left, so the numbers must stand in the order of the marks, in
        // both languages. A row with more numbers than marks makes find return npos, and replace
        // then throws std::out_of_range.
        for (const std::string& number : row.numbers) text.replace(text.find('#'), 1, number);
        row.label->setCaption(text);
    }
}

void Tpyramidebox::DrawPyramidBox() {
    // Hands over the stored inputs and results, not the controls. topLimit keeps the drawing below
    // the labels and 5 pixels clear of the button row, whichever reaches lower, with 160 as the
    // least.
    pyramid::DrawPyramidBox(canvas(), {.in = In, .r = Res, .computed = Computed, .clientWidth = clientWidth(),
                                       .clientHeight = clientHeight(), .spaceside = AppSettings.spaceside,
                                       .spacebottom = AppSettings.spacebottom,
                                       .topLimit = std::max(160, SpeedButton1->top() + SpeedButton1->height() + 5),
                                       .english = isEnglish()});
}

// ---- files ------------------------------------------------------------------------

std::vector<frame::KeyRow> Tpyramidebox::sectionKeys() {
    // Each row is a control, its key and its default; the defaults repeat the start positions from
    // createControls. Reading, writing and the check for missing keys share this table, so a new
    // control needs one row. Keep frustum and lengthl ahead of lengthu, because adaptTopEdge
    // derives the top bar's limit from those two.
    return {{CheckBox1, "frustum", "0"}, {ScrollBar2, "corners", "4"}, {ScrollBar1, "lengthl", "300"},
            {ScrollBar3, "lengthu", "100"}};
}

void Tpyramidebox::readSection(const IniFile& ini, const std::string& section) {
    // Fills controls and fields without calculating; FormShow does that afterwards. Has to cover
    // the same keys as writeSection.
    frame::readKeys(sectionKeys(), ini, section);
    Inputs.read(ini, section);
}

void Tpyramidebox::writeSection(IniText& t, const std::string& section) {
    frame::writeKeys(sectionKeys(), t, section);
    Inputs.write(t, section);
}

void Tpyramidebox::ReadModuleConfig(const IniFile& ini) {
    const std::string section = Frame.row().configSection;
    readSection(ini, section);
    // The table's keys and those of the input fields together make up what writeSection stores, so
    // the message can name a key from either group.
    std::vector<std::string> keys = construction::rowKeys(sectionKeys());
    construction::append(keys, construction::fieldKeys(Inputs, std::nullopt, false));
    construction::tellMissingKeys(ini, section, keys);
}
// Uses the configuration section, separate from the settings section written on closing, but with
// the same content.
void Tpyramidebox::WriteModuleConfig(IniText& t) { writeSection(t, Frame.row().configSection); }
