/*
 * Runs one window of resistor calculators, each with its own controls and its answers shown in
 * place: ratio into standard pairs, SMD marking, series and parallel network, Ohm's law, colour
 * rings and a divider. The arithmetic sits in the resistor namespace; the methods here read edits
 * in the unit their label shows, pass the numbers on and write result texts and red marks back.
 * Several edits are input in one mode and result in another, so their change handlers test the
 * mode first; otherwise a written result would start a new calculation. The ratio modes share
 * DividerRatio, DividerInputVoltage, series_ and decadeFactor_, which must be set before
 * FindResistorPair fills the grid.
 */
#include "components/resistor_window.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <tuple>

#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/filter_chain_steps.h"
#include "frame/range_rules.h"
#include "frame/start_texts.h"
#include "frame/tool_window.h"
#include "frame/unit_switch.h"
#include "frame/window_captions.h"

using namespace platform;

TResistorform* Resistorform = nullptr;

namespace {

// The caption itself is the state: whatever is not exactly "kOhm" counts as ohm. A shown number
// times this is ohm, an ohm value divided by this fits the label: 50 beside "kOhm" is 50000 ohm.
double ohmPerUnit(const Label& unit) { return unit.caption() == "kOhm" ? 1000 : 1; }

// The number as typed, with no unit applied and no range tested; readIn adds the range.
double read(const Edit& e) { return resistor::readNumber(e.text()); }

void segment(Canvas& c, int x1, int y1, int x2, int y2) {
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

constexpr int kDividerWidth = 66, kDividerHeight = 150;

/// The divider: Uin at the top, R2, the output at the junction, R1, the common line.
void drawDividerOn(Canvas& c) {
    c.clear(colors::White, kDividerWidth, kDividerHeight);
    c.pen = Pen{colors::Black};
    c.brush = Brush{colors::White};
    // x is the vertical wire, and the parts are placed relative to it. Down the wire each part
    // starts at the y where the one above ends (15, 30, 62, 86, 118, 138), so moving one part
    // means moving its neighbours too.
    const int x = 22;
    c.ellipse(x - 4, 6, x + 5, 15);
    c.textOut(x + 8, 4, "Uin");
    segment(c, x, 15, x, 30);
    c.rectangle(x - 6, 30, x + 7, 62);
    c.textOut(x + 10, 40, "R2");
    segment(c, x, 62, x, 86);
    // The tap leaves at y 74, halfway between the end of R2 at 62 and the start of R1 at 86.
    segment(c, x, 74, x + 26, 74);
    c.ellipse(x + 26, 70, x + 35, 79);
    c.textOut(x + 16, 80, "Uout");
    c.rectangle(x - 6, 86, x + 7, 118);
    c.textOut(x + 10, 96, "R1");
    segment(c, x, 118, x, 138);
    segment(c, x - 14, 138, x + 36, 138);
}

// The buttons are made before connectHandlers runs, so checking one here starts no calculation.
RadioButton* ratioRadio(Form& f, Control* parent, const char* name, int left, int top, int width, bool checked = false) {
    auto* r = frame::placed<RadioButton>(f, parent, name, left, top, width, 17);
    r->setChecked(checked);
    return r;
}

/// A unit label that a double click toggles.
Label* ratioUnit(Form& f, Control* parent, const char* name, int left, int top, const char* caption) {
    Label* l = f.label(parent, name, left, top, caption);
    l->setCursor(Cursor::Hand);
    l->setFontStyle(false, false, true);
    return l;
}

/// Plain numbers and voltages; the ratio the pairs are searched for.
const frame::RangeRule kPositive{frame::aboveUpTo(0, 1e9)};
const frame::RangeRule kVolts{frame::aboveUpTo(0, 1e5), {}, "V"};
// The limits repeat those of FindResistorPair, which gives pairs for 0.001 < ratio < 1000, and
// kOutsideSearch names the same numbers in its text. The three have to change together.
const frame::RangeRule kSearchedRatio{frame::Range{0.001, 1000, false, false}};

/// A resistance, current or power up to 1 GOhm, 1 GA or 1 GW, in the unit its label shows.
frame::RangeRule inShownUnit(const Label& unit) {
    // The limit holds in the base unit and the second value scales the typed number to it, so 1e9
    // ohm is reached by typing 1e6 beside "kOhm". Captions must match letter for letter, including
    // those that a unit switch writes.
    static constexpr std::pair<const char*, double> kUnits[] = {{"kOhm", 1000}, {"Ohm", 1}, {"mA", 0.001},
                                                                {"A", 1},       {"mW", 0.001}, {"W", 1}};
    for (const auto& [name, value] : kUnits)
        if (unit.caption() == name) return {frame::aboveUpTo(0, 1e9), {}, name, value};
    // A caption missing from the list is treated as a plain number with the same upper limit of
    // 1e9.
    return kPositive;
}

/// An edit's number (in its unit) inside its range; -1 (red) outside it or for a text that is no number.
double readIn(const Edit& e, const frame::RangeRule& rule) {
    const double v = read(e);
    // The test uses the base unit, but the number goes back in the shown unit: 50 beside "kOhm" is
    // tested as 50000 and returned as 50. Callers scale it themselves; a failed -1 times 1000
    // stays below zero, so it cannot turn into a valid value.
    return rule.contains(v * rule.unitValue) ? v : -1;
}

/// The hints of the edits whose unit a label shows, in that unit.
void applyUnitHints(TResistorform& w, bool english) {
    // These pairs must agree with the edit and label pairs the calculations read, or a hint would
    // name another range than the one tested. The voltage edits are not here, as their unit is
    // fixed; applyTexts gives them their hints.
    const std::pair<Edit*, const Label*> edits[] = {{w.Edit5, w.Label30},  {w.Edit6, w.Label31},  {w.Edit7, w.Label32},
                                                    {w.Edit8, w.Label33},  {w.Edit11, w.Label27}, {w.Edit12, w.Label28},
                                                    {w.Edit13, w.Label29}, {w.Edit14, w.Label36}, {w.Edit15, w.Label37}};
    for (const auto& [e, unit] : edits) {
        // The hint below holds the address of this rule, so the copy has to live until
        // applyRangeHints has returned.
        const frame::RangeRule rule = inShownUnit(*unit);
        // Edit8 gets an extra condition because R1 can come out impossible. In series R1 = total -
        // R2: a total of 50 with R2 = 60 would give -10. In parallel 1/R1 = 1/total - 1/R2, which
        // is positive while the total is below R2.
        const frame::RangeHint hint[] = {
            {e, &rule,
             e == w.Edit8 ? frame::Text{"als Ergebnis R1: über R2 (+ R3) in Serie, unter R2 und R3 parallel",
                                        "for R1 as the result: above R2 (+ R3) in series, below R2 and R3 in parallel"}
                          : frame::Text{}}};
        frame::applyRangeHints(hint, english);
    }
}

/// Why the table is empty while the ratio is known.
const frame::Text kOutsideSearch{"nicht im Suchbereich 0,001 bis 1000", "not in the search range 0.001 to 1000"};

/// The rule of the ratio's first and second edit: voltages in the divider,
/// the first one in the ratio value, plain numbers in the ratio of two values.
const frame::RangeRule& firstRatioRule(int mode) { return mode == 2 ? kPositive : kVolts; }
// In mode 3 the second edit is disabled and RatioFromValue does not read it, so its rule there
// matters for the hint alone.
const frame::RangeRule& secondRatioRule(int mode) { return mode == 1 ? kVolts : kPositive; }

}  // namespace

// The order counts: the controls must exist before applyLanguage writes their texts and before
// connectHandlers copies their pointers into the handlers. Connecting comes after the first texts,
// so that filling the start values runs no calculation on a half-built window.
TResistorform::TResistorform() : Form("Resistorform"), Frame(*this, frame::kElectronicsCalculatorRow) {
    // A change of language: the captions, the ratio's labels and its numbers written again.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        ShowRatioModeLabels();
        // Before the first activation there are no results to write again; FormActivate calculates
        // them then. Comparing with shownLanguage_ limits the work to a real change of language.
        if (!FirstActivation && AppSettings.Language != shownLanguage_) {
            RecalcRatioMode();
            CalcRatioFromValues();
        }
        shownLanguage_ = AppSettings.Language;
    }));
    setPosition(FormPosition::ScreenCenter);
    setBorderStyle(FormBorder::Single);
    createControls();
    setHelpContext(Frame.helpContext());
    frame::applyLanguage(*this);
    connectHandlers();
    // The other windows' hand-overs operate the controls as a user would, so that the pairs follow.
    ReceiveRatio = frame::ratioToResistorWindow.provide([this](const std::string& ratio) {
        show();
        // The mode comes before the text, because the change handler of Edit3 searches only while
        // RadioButton3 is checked.
        RadioButton3->setChecked(true);
        Edit3->setText(ratio);
    });
    ReceiveDivider = frame::voltageDividerToResistorWindow.provide([this] {
        show();
        RadioButton1->setChecked(true);
    });
    ReceiveDividerRatio = frame::resistorRatioToResistorWindow.provide([this](const frame::ResistorRatio& r) {
        show();
        RadioButton3->setChecked(true);
        // Chooses the decade 100 R to 1 kOhm for R1. Each of these settings can start a search of
        // its own; the last one, the ratio, sees the mode, decade and voltage already in place and
        // so leaves the right pairs in the grid.
        Radioohm2->setChecked(true);
        Edit1->setText(r.voltageText);
        Edit3->setText(r.ratioText);
    });
}

void TResistorform::createControls() {
    setClientSize(782, 626);
    const ButtonPlace row[] = {{&SpeedButton1, "SpeedButton1", Glyph::Close},
                               {&SpeedButton4, "SpeedButton4", Glyph::Update},
                               {&SpeedButton2, "SpeedButton2", Glyph::Print},
                               {&SpeedButton3, "SpeedButton3", Glyph::Help},
                               {&SpeedButton5, "SpeedButton5", Glyph::Right}};
    buttonRow(row, 8, 6);
    SpeedButton5->setShowHint(true);
    CheckBoxRCExportappend = checkBox(nullptr, "CheckBoxRCExportappend", 120, 12, 20, "", true);
    CheckBoxRCExportappend->setVisible(false);
    Button1 = frame::cancelButton(*this, "Button1", 200, 12);
    Button1->setVisible(false);   // Escape still closes; Enter in an edit does not
    createSmd();
    createNetwork();
    createOhmsLaw();
    createColourCode();
    createDivider();
    createRatioSearch();
    // Comes last because the image it paints is made in createRatioSearch.
    drawDivider();
}

void TResistorform::createSmd() {
    GroupBox3 = make<GroupBox>(nullptr, "GroupBox3");
    GroupBox3->setBounds(8, 42, 370, 62);
    Edit4 = edit(GroupBox3, "Edit4", 10, 24, 60, "331");
    Label1 = label(GroupBox3, "Label1", 84, 18, "?");
    Label1->setFontStyle(true, false, false);
    Label2 = label(GroupBox3, "Label2", 84, 36, "?");
}

void TResistorform::createNetwork() {
    GroupBox2 = make<GroupBox>(nullptr, "GroupBox2");
    GroupBox2->setBounds(8, 108, 370, 200);
    GroupBox5 = make<GroupBox>(GroupBox2, "GroupBox5");
    GroupBox5->setBounds(8, 18, 110, 60);
    RadioButton6 = ratioRadio(*this, GroupBox5, "RadioButton6", 8, 16, 98, true);
    RadioButton7 = ratioRadio(*this, GroupBox5, "RadioButton7", 8, 36, 98);
    RadioButton4 = ratioRadio(*this, GroupBox2, "RadioButton4", 130, 20, 60);
    RadioButton4->setCaption("  R1");
    label(GroupBox2, "LabelR2", 148, 46, "R2");
    CheckBox1 = checkBox(GroupBox2, "CheckBox1", 130, 68, 60, " R3");
    RadioButton5 = ratioRadio(*this, GroupBox2, "RadioButton5", 130, 92, 60, true);
    RadioButton5->setCaption("total");
    const auto resistorEdit = [this](Edit** e, const char* name, int top, const char* text, Label** unit,
                                     const char* unitName, const char* unitCaption) {
        *e = edit(GroupBox2, name, 196, top, 80, text);
        *unit = ratioUnit(*this, GroupBox2, unitName, 282, top + 4, unitCaption);
    };
    // The start values give a first result without typing: in series 50 kOhm + 60 kOhm = 110 kOhm,
    // which replaces the 80 in Edit8 at the first calculation. R3 is shown in ohm, so its 2000
    // stands for 2 kOhm.
    resistorEdit(&Edit5, "Edit5", 18, "50", &Label30, "Label30", "kOhm");
    resistorEdit(&Edit6, "Edit6", 42, "60", &Label31, "Label31", "kOhm");
    resistorEdit(&Edit7, "Edit7", 66, "2000", &Label32, "Label32", "Ohm");
    resistorEdit(&Edit8, "Edit8", 90, "80", &Label33, "Label33", "kOhm");
    // The enabled states must match the start of the buttons: R3 is not ticked, and the total is
    // the result. Later the click handlers keep them in step.
    Edit7->setEnabled(false);
    Edit8->setEnabled(false);
    Label6 = label(GroupBox2, "Label6", 10, 122);
    Edit9 = edit(GroupBox2, "Edit9", 76, 118, 50, "40");
    Label11 = label(GroupBox2, "Label11", 130, 122, "?");
    const char* names[] = {"R1", "R2", "R3"};
    Label** lines[] = {&Label8, &Label9, &Label10};
    const char* lineNames[] = {"Label8", "Label9", "Label10"};
    for (int k = 0; k < 3; ++k) {
        label(GroupBox2, std::string("LabelLine") + names[k], 10, 146 + 17 * k, names[k]);
        *lines[k] = label(GroupBox2, lineNames[k], 34, 146 + 17 * k, "?");
    }
}

void TResistorform::createOhmsLaw() {
    GroupBox6 = make<GroupBox>(nullptr, "GroupBox6");
    GroupBox6->setBounds(8, 312, 370, 138);
    // One row of the table below: the addresses of the members that receive the controls, beside
    // the names and start texts. The double pointers let the loop fill the members without
    // repeating itself for U, I, R and P.
    struct Quantity {
        Label** caption;
        const char* captionName;
        Edit** edit;
        const char* editName;
        const char* text;
        Label** unit;
        const char* unitName;
        const char* unitCaption;
    };
    // The rows stand in the order U, I, R, P that ShowOhmsLawVariant and CalcOhmsLaw index with 0
    // to 3. The voltage row gets a plain label, as its unit cannot be switched.
    const Quantity quantities[] = {{&Label12, "Label12", &Edit10, "Edit10", "12", &Label26, "Label26", "V "},
                                   {&Label13, "Label13", &Edit11, "Edit11", "50", &Label27, "Label27", "mA"},
                                   {&Label14, "Label14", &Edit12, "Edit12", "", &Label28, "Label28", "kOhm"},
                                   {&Label15, "Label15", &Edit13, "Edit13", "", &Label29, "Label29", "mW"}};
    for (int k = 0; k < 4; ++k) {
        const Quantity& q = quantities[k];
        const int top = 20 + 24 * k;
        *q.caption = label(GroupBox6, q.captionName, 10, top + 4);
        *q.edit = edit(GroupBox6, q.editName, 90, top, 80, q.text);
        *q.unit = k == 0 ? label(GroupBox6, q.unitName, 176, top + 4, q.unitCaption)
                         : ratioUnit(*this, GroupBox6, q.unitName, 176, top + 4, q.unitCaption);
    }
    Label25 = label(GroupBox6, "Label25", 230, 20, "Variante 1");
    Label25->setCursor(Cursor::Hand);
    // The limits 1 to 6 are what keeps variant - 1 inside the six-row tables of ShowOhmsLawVariant
    // and CalcOhmsLaw.
    ScrollBar1 = scrollBar(GroupBox6, "ScrollBar1", 230, 38, 128, 1, 1, 6);
    Label16 = label(GroupBox6, "Label16", 10, 118, "Normwert");
}

void TResistorform::createColourCode() {
    GroupBox7 = make<GroupBox>(nullptr, "GroupBox7");
    GroupBox7->setBounds(8, 454, 370, 166);
    Label24 = label(GroupBox7, "Label24", 10, 18);
    Label24->setCursor(Cursor::Hand);
    // Starts with 4 rings and moves between 3 and 6; the first three rings are therefore in use at
    // every position.
    ScrollBar2 = scrollBar(GroupBox7, "ScrollBar2", 200, 16, 150, 4, 3, 6);
    Panel** panels[] = {&Panel1, &Panel2, &Panel3, &Panel4, &Panel5, &Panel6};
    Label** names[] = {&Label18, &Label19, &Label20, &Label21, &Label22, &Label23};
    UpDown** arrows[] = {&UpDown1, &UpDown2, &UpDown3, &UpDown4, &UpDown5, &UpDown6};
    // Panel, name and arrows with the same k belong to ring k + 1, and the labels are numbered
    // from 18, so ring 1 has Label18 and ring 6 has Label23.
    for (int k = 0; k < 6; ++k) {
        const int left = 14 + 58 * k;
        const std::string n = std::to_string(k + 1);
        auto* panel = make<Panel>(GroupBox7, "Panel" + n);
        panel->setBounds(left, 40, 30, 50);
        panel->setBevelOuter(Bevel::Lowered);
        *panels[k] = panel;
        *names[k] = label(GroupBox7, "Label" + std::to_string(18 + k), left, 94, "-");
        auto* arrow = make<UpDown>(GroupBox7, "UpDown" + n);
        arrow->setBounds(left + 4, 110, 17, 24);
        // The arrows work as two buttons: their handler refuses each change and steps RingValues
        // instead. With this wide range the unused position has room in both directions.
        arrow->setMin(-32767);
        arrow->setMax(32767);
        *arrows[k] = arrow;
    }
    Label17 = label(GroupBox7, "Label17", 10, 142, "?");
    Label17->setFontStyle(true, false, false);
}

void TResistorform::createDivider() {
    GroupBox8 = make<GroupBox>(nullptr, "GroupBox8");
    GroupBox8->setBounds(386, 42, 388, 150);
    Label34 = label(GroupBox8, "Label34", 10, 24);
    Edit14 = edit(GroupBox8, "Edit14", 150, 20, 70, "8,2");
    // Both units of the divider stay at kOhm and have no switch. CalcRatioFromValues relies on
    // that: it passes the two numbers unscaled, which is right for a ratio as long as the units
    // are the same.
    Label36 = label(GroupBox8, "Label36", 226, 24, "kOhm");
    Label35 = label(GroupBox8, "Label35", 10, 48);
    Edit15 = edit(GroupBox8, "Edit15", 150, 44, 70, "2,0");
    Label37 = label(GroupBox8, "Label37", 226, 48, "kOhm");
    Label41 = label(GroupBox8, "Label41", 10, 72, "Eingangsspannung Uin");
    Label41->setCursor(Cursor::Hand);
    Label41->setFontStyle(false, false, true);
    Label41->setShowHint(true);
    Edit16 = edit(GroupBox8, "Edit16", 150, 68, 70, "5,0");
    Label42 = label(GroupBox8, "Label42", 226, 72, "V ");
    ButtonRez2 = frame::placed<Button>(*this, GroupBox8, "ButtonRez2", 290, 20, 40, 22, "1/x");
    ButtonRez2->setShowHint(true);
    // The hidden box holds a state, not a choice on screen: checked means that the voltage typed
    // in Edit16 is the output voltage. A click on Label41 or Label38 flips it.
    CheckBox3 = checkBox(GroupBox8, "CheckBox3", 290, 68, 20, "");
    CheckBox3->setVisible(false);
    Label39 = label(GroupBox8, "Label39", 10, 98);
    Label40 = label(GroupBox8, "Label40", 10, 114);
    Label38 = label(GroupBox8, "Label38", 10, 130);
    Label38->setCursor(Cursor::Hand);
    Label38->setShowHint(true);
}

void TResistorform::createRatioSearch() {
    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(386, 196, 388, 424);
    RadioButton1 = ratioRadio(*this, GroupBox1, "RadioButton1", 10, 18, 150, true);
    RadioButton2 = ratioRadio(*this, GroupBox1, "RadioButton2", 10, 37, 150);
    RadioButton3 = ratioRadio(*this, GroupBox1, "RadioButton3", 10, 56, 150);
    Label3 = label(GroupBox1, "Label3", 10, 84);
    Edit1 = edit(GroupBox1, "Edit1", 130, 80, 70, "25.5");
    Label4 = label(GroupBox1, "Label4", 10, 108);
    Edit2 = edit(GroupBox1, "Edit2", 130, 104, 70, "5");
    Label5 = label(GroupBox1, "Label5", 10, 132);
    Edit3 = edit(GroupBox1, "Edit3", 130, 128, 70, "");
    // In the divider mode, checked at the start, the ratio is a result, so its edit and the 1/x
    // button begin disabled.
    Edit3->setEnabled(false);
    Edit3->setFontStyle(true, false, false);
    ButtonRez = frame::placed<Button>(*this, GroupBox1, "ButtonRez", 206, 128, 34, 22, "1/x");
    ButtonRez->setEnabled(false);
    Label43 = label(GroupBox1, "Label43", 10, 156, "U-Ratio");
    GroupBox4 = make<GroupBox>(GroupBox1, "GroupBox4");
    GroupBox4->setBounds(248, 14, 132, 134);
    const char* decades[] = {"10 R ... 100 R",      "100 R ... 1 kOhm", "1 k ... 10 kOhm",
                             "10 k ... 100 kOhm", "100 k ... 1 MOhm",  "1 M ... 10 MOhm"};
    RadioButton** decadeButtons[] = {&Radioohm1, &Radioohm2, &Radioohm3, &Radioohm4, &Radioohm5, &Radioohm6};
    for (int k = 0; k < 6; ++k) {
        // k == 2 checks the third button, 1 k to 10 kOhm; PrepareSeriesSearch turns it into the
        // factor 1000.
        auto* b = ratioRadio(*this, GroupBox4, ("Radioohm" + std::to_string(k + 1)).c_str(), 8, 16 + 19 * k, 120, k == 2);
        b->setCaption(decades[k]);
        *decadeButtons[k] = b;
    }
    E24E = checkBox(GroupBox1, "E24E", 10, 176, 80, "E24 (1%)");
    E24E->setChecked(true);
    E96 = checkBox(GroupBox1, "E96", 96, 176, 80, "E96 (1%)");
    E96->setChecked(true);
    CheckBox2 = checkBox(GroupBox1, "CheckBox2", 184, 176, 196);
    CheckBox2->setChecked(true);
    StringGrid1 = make<StringGrid>(GroupBox1, "StringGrid1");
    StringGrid1->setBounds(10, 198, 302, 218);
    StringGrid1->setColCount(6);
    // A start size; a successful search sets the rows to the size of the series plus the heading.
    StringGrid1->setRowCount(13);
    StringGrid1->setFixedCols(1);
    StringGrid1->setFixedRows(1);
    StringGrid1->setDefaultColWidth(50);
    StringGrid1->setDefaultRowHeight(18);
    StringGrid1->setColWidth(0, 35);
    StringGrid1->setColSizing(true);
    StringGrid1->setRowSizing(true);
    // The headings from column 1 on follow the order of the texts from pairTexts; column 0 takes
    // the running number.
    const char* headings[] = {"#", "R1", "R2", "%", "R1+R2", "P (W)"};
    for (int col = 0; col < 6; ++col) StringGrid1->setCell(col, 0, headings[col]);
    Image1 = make<Image>(GroupBox1, "Image1");
    Image1->setBounds(316, 198, kDividerWidth, kDividerHeight);
}

// The picture needs its size before anything is drawn on its canvas, and the image is told of the
// change when the drawing is complete.
void TResistorform::drawDivider() {
    Image1->picture().setSize(kDividerWidth, kDividerHeight);
    drawDividerOn(Image1->picture().canvas());
    Image1->pictureChanged();
}

// ---- captions ------------------------------------------------------------------------

void TResistorform::SetCaptionsGerman() { applyTexts(false, "Widerstände"); }
void TResistorform::SetCaptionsEnglish() { applyTexts(true, "Resistors"); }

// Sets every text that depends on the language but not on a calculated value. The names of the
// first two ratio edits are missing here because they also depend on the mode; ShowRatioModeLabels
// writes them.
void TResistorform::applyTexts(bool english, const char* caption) {
    std::vector<frame::WindowText> table =
        frame::standardButtonTexts({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr});
    // Label41 and Label38 share one hint because they share one click handler.
    const char* const sourceHint[] = {"klicken um Quelle (Eingangs- oder Ausgangs-Spannung) zu ändern",
                                      "click to change source input or output voltage"};
    // Each row gives the caption in German and English, then the hint in German and English, with
    // null where the row has no such text.
    const frame::WindowText texts[] = {
        {SpeedButton2, nullptr, nullptr, "Drucken", "print"},
        {SpeedButton4, nullptr, nullptr, "Daten aktualisieren", "update data"},
        {GroupBox1, "Verhältnis zu Widerstandswerten", "Ratio into resistor values", nullptr, nullptr},
        {GroupBox2, "Zusammenschalten von Widerständen", "Connected resistors", nullptr, nullptr},
        {GroupBox3, "SMD-Markierung", "SMD marking", nullptr, nullptr},
        {GroupBox4, "Widerstandbereich R1", "Range of R1", nullptr, nullptr},
        {GroupBox5, "Schaltung", "Circuit", nullptr, nullptr},
        {GroupBox6, "Ohmsches Gesetz", "Ohm's law", nullptr, nullptr},
        {GroupBox7, "Widerstands-Farbcode", "Resistor color coding", nullptr, nullptr},
        {GroupBox8, "Widerstandswerte zu Verhältnis", "Resistor values into ratios", nullptr, nullptr},
        {Label34, "Widerstand oben R2", "top resistor R2", nullptr, nullptr},
        {Label35, "Widerstand unten R1", "bottom resistor R1", nullptr, nullptr},
        {RadioButton1, "Spannungsteiler", "voltage divider", nullptr, nullptr},
        {RadioButton2, "R-Verhältnis (2)", "R ratio (2 values)", nullptr, nullptr},
        {RadioButton3, "R-Verhältniswert", "R ratio (1 value)", nullptr, nullptr},
        {CheckBox2, "sortiert nach Toleranz", "sorted by tolerance", nullptr, nullptr},
        {RadioButton6, "Serie-/Reihe", "in series", nullptr, nullptr},
        {RadioButton7, "Parallel", "in parallel", nullptr, nullptr},
        {Label6, "Spannung U", "voltage U", nullptr, nullptr},
        {Label12, "Spannung", "voltage", nullptr, nullptr},
        {Label13, "Strom", "current", nullptr, nullptr},
        {Label14, "Widerstand", "resistance", nullptr, nullptr},
        {Label15, "Leistung", "power", nullptr, nullptr},
        {Label41, nullptr, nullptr, sourceHint[0], sourceHint[1]},
        {Label38, nullptr, nullptr, sourceHint[0], sourceHint[1]},
        {ButtonRez2, nullptr, nullptr, "klicken um Werte von R1 und R2 zu tauschen",
         "click to exchange the values of R1 and R2"},
    };
    table.insert(table.end(), std::begin(texts), std::end(texts));
    frame::applyWindowTexts(table, english);
    // The hints use the same rule objects as the calculations, so the range shown is the range
    // tested. Edit1 and Edit2 are left to ShowRatioModeLabels, since their rule changes with the
    // mode.
    const frame::RangeHint hints[] = {
        {Edit3, &kSearchedRatio}, {Edit9, &kVolts}, {Edit10, &kVolts}, {Edit16, &kVolts}};
    frame::applyRangeHints(hints, english);
    applyUnitHints(*this, english);
    const frame::StartText starts[] = {{Edit1, "25.5"}, {Edit14, "8.2"}, {Edit15, "2.0"}, {Edit16, "5.0"}};
    frame::localizeStartTexts(starts);
    frame::hintUnitSwitches(std::array{Label27, Label28, Label29, Label30, Label31, Label32, Label33}, english);
    // Takes its language from isEnglish() and not from the parameter, so both have to agree when
    // this method is called.
    hintInverse();
    AppSettings.HelpFileName = english ? "ORVOe.HLP" : "ORVO.HLP";
    setCaption(caption);
}

void TResistorform::connectHandlers() {
    OnShow = handler(this, &TResistorform::FormShow);
    OnActivate = handler(this, &TResistorform::FormActivate);

    RadioButton1->OnClick = handler(this, &TResistorform::RadioButton1Click);
    RadioButton2->OnClick = handler(this, &TResistorform::RadioButton2Click);
    RadioButton3->OnClick = handler(this, &TResistorform::RadioButton3Click);
    Edit1->OnChange = [this](Control&) {
        // Recorded before the calculation, because RatioFromVoltages uses it to decide which of
        // the two voltages turns red.
        typed_.typed(*Edit1);
        RecalcRatioMode();
    };
    Edit2->OnChange = [this](Control&) {
        typed_.typed(*Edit2);
        // The third mode is left out: there Edit2 is disabled and takes no part in the result.
        if (RadioButton1->checked()) RatioFromVoltages();
        if (RadioButton2->checked()) RatioFromTwoValues();
    };
    Edit3->OnChange = [this](Control&) {
        // In the other two modes the ratio text is written by the calculation itself. Without this
        // test each of those writes would be read back as an input.
        if (RadioButton3->checked()) RatioFromValue();
    };
    ButtonRez->OnClick = handler(this, &TResistorform::ButtonRezClick);
    // The series boxes belong to two groups: besides the pairs, the standard value below Ohm's law
    // is looked up in the series they select.
    const NotifyEvent seriesBox = [this](Control&) {
        PrepareSeriesSearch();
        CalcOhmsLaw();
    };
    E24E->OnClick = seriesBox;
    E96->OnClick = seriesBox;
    for (RadioButton* b : {Radioohm1, Radioohm2, Radioohm3, Radioohm4, Radioohm5, Radioohm6})
        b->OnClick = [this](Control&) { PrepareSeriesSearch(); };
    // Sorting changes only the order of the rows, so the stored ratio, series and decade are used
    // again without PrepareSeriesSearch.
    CheckBox2->OnClick = [this](Control&) { FindResistorPair(); };
    Image1->OnDblClick = [this](Control&) { FindResistorPair(); };

    Edit4->OnChange = [this](Control&) { DecodeSmdMarking(); };

    const NotifyEvent network = [this](Control&) { CalcResistorNetwork(); };
    // A result edit recalculates only while it is an input.
    Edit5->OnChange = [this](Control&) {
        if (!RadioButton4->checked()) CalcResistorNetwork();
    };
    Edit8->OnChange = [this](Control&) {
        if (!RadioButton5->checked()) CalcResistorNetwork();
    };
    Edit7->OnChange = [this](Control&) {
        if (CheckBox1->checked()) CalcResistorNetwork();
    };
    Edit6->OnChange = network;
    Edit9->OnChange = network;
    CheckBox1->OnClick = [this](Control&) {
        // Enabled before the calculation, which reads the same box to decide whether R3 counts.
        Edit7->setEnabled(CheckBox1->checked());
        CalcResistorNetwork();
    };
    RadioButton6->OnClick = network;
    RadioButton7->OnClick = network;
    RadioButton4->OnClick = handler(this, &TResistorform::RadioButton4Click);
    RadioButton5->OnClick = handler(this, &TResistorform::RadioButton5Click);
    const frame::UnitSwitch ohms{"kOhm", "Ohm", 1000};
    // The handler takes its label, edit and switch as copies, since the loop variables are gone
    // when a double click comes.
    for (auto [unit, edit] : {std::pair{Label30, Edit5}, {Label31, Edit6}, {Label32, Edit7}, {Label33, Edit8}})
        unit->OnDblClick = [this, unit, edit, ohms](Control&) {
            // The switch comes first: the hints and the calculation both read the unit from the
            // label's caption and would otherwise work with the old one.
            frame::switchUnit(*unit, edit, ohms);
            applyUnitHints(*this, isEnglish());
            CalcResistorNetwork();
        };

    ScrollBar1->OnChange = handler(this, &TResistorform::ScrollBar1Change);
    // Steps through the variants in a circle: 3 % 6 + 1 = 4, and 6 % 6 + 1 = 1.
    Label25->OnDblClick = [this](Control&) { ScrollBar1->setPosition(ScrollBar1->position() % 6 + 1); };
    // For each edit the variants in which it is an input; the current, for example, is typed in 1,
    // 3 and 5. This must match the tables in ShowOhmsLawVariant and CalcOhmsLaw. In the remaining
    // variants the edit is a result, and its change must not calculate.
    const std::pair<Edit*, std::array<int, 3>> ohmEdits[] = {
        {Edit10, {1, 2, 4}}, {Edit11, {1, 3, 5}}, {Edit12, {2, 3, 6}}, {Edit13, {4, 5, 6}}};
    for (const auto& [e, variants] : ohmEdits)
        e->OnChange = [this, variants](Control&) {
            for (int v : variants)
                if (ScrollBar1->position() == v) CalcOhmsLaw();
        };
    const std::tuple<Label*, Edit*, frame::UnitSwitch> ohmUnits[] = {
        {Label27, Edit11, {"A", "mA", 1000}}, {Label28, Edit12, ohms}, {Label29, Edit13, {"mW", "W", 0.001}}};
    for (const auto& [unit, edit, units] : ohmUnits)
        unit->OnDblClick = [this, unit, edit, units](Control&) {
            frame::switchUnit(*unit, edit, units);
            applyUnitHints(*this, isEnglish());
            CalcOhmsLaw();
        };

    ScrollBar2->OnChange = handler(this, &TResistorform::ScrollBar2Change);
    Label24->OnDblClick = [this](Control&) {
        // Past six rings it starts again at three: 3, 4, 5, 6, 3.
        ScrollBar2->setPosition(ScrollBar2->position() >= 6 ? 3 : ScrollBar2->position() + 1);
    };
    UpDown* arrows[] = {UpDown1, UpDown2, UpDown3, UpDown4, UpDown5, UpDown6};
    for (int k = 0; k < 6; ++k)
        arrows[k]->OnChangingEx = [this, k](Control&, bool& allow, int, UpDownDirection direction) {
            allow = false;   // the arrows' own position is not used
            stepRing(k + 1, direction);
        };

    const NotifyEvent divider = [this](Control&) { CalcRatioFromValues(); };
    Edit14->OnChange = divider;
    Edit15->OnChange = divider;
    Edit16->OnChange = divider;
    CheckBox3->OnClick = divider;
    Label41->OnClick = handler(this, &TResistorform::Label41Click);
    Label38->OnClick = handler(this, &TResistorform::Label41Click);
    ButtonRez2->OnClick = handler(this, &TResistorform::ButtonRez2Click);
    SpeedButton5->OnClick = handler(this, &TResistorform::SpeedButton5Click);
    SpeedButton5->OnMouseMove = handler(this, &TResistorform::SpeedButton5MouseMove);

    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr}, Button1, {});
    SpeedButton4->OnClick = handler(this, &TResistorform::SpeedButton4Click);
}

// ---- show, activation, update ------------------------------------------------------------

void TResistorform::FormShow(Control&) {
    Frame.reReadOnShow();
    Frame.applyWindowColor();
    frame::applyLanguage(*this);
    ShowRatioModeLabels();
    // Numbers written in the other language are written again, so that
    // the window shows one decimal mark.
    if (!FirstActivation && AppSettings.Language != shownLanguage_) {
        RecalcRatioMode();
        CalcRatioFromValues();
    }
    // This method and the language step in the constructor both compare with shownLanguage_ and
    // then update it, so whichever runs first writes the numbers and the other finds nothing to
    // do.
    shownLanguage_ = AppSettings.Language;
}

void TResistorform::FormActivate(Control&) {
    // Runs at each activation, not just the first. Here the ratio is recalculated for the divider
    // mode alone; the other modes calculate on their click or on a change of their edits.
    if (RadioButton1->checked()) RatioFromVoltages();
    CalcResistorNetwork();
    ShowOhmsLawVariant();
    CalcOhmsLaw();
    DecodeSmdMarking();
    ShowRingCount();
    ShowColorCode();
    if (FirstActivation) {
        CalcRatioFromValues();
        // From here on a change of language also rewrites the ratio and divider numbers.
        FirstActivation = false;
    }
}

void TResistorform::SpeedButton4Click(Control&) {
    if (RadioButton1->checked()) RatioFromVoltages();
    RecalcRatioMode();
    CalcResistorNetwork();
    ShowOhmsLawVariant();
    CalcOhmsLaw();
    DecodeSmdMarking();
    ShowRingCount();
    ShowColorCode();
}

// ---- ratio into standard pairs -----------------------------------------------------------

void TResistorform::RadioButton1Click(Control&) {
    ShowRatioModeLabels();
    // Both voltages are inputs and the ratio is a result. The enabled states are set on each mode
    // click, since any of the other modes may have been active before.
    Edit1->setEnabled(true);
    Edit2->setEnabled(true);
    Edit3->setEnabled(false);
    ButtonRez->setEnabled(false);
    hintInverse();
    RatioFromVoltages();
}

void TResistorform::RadioButton2Click(Control&) {
    ShowRatioModeLabels();
    Edit1->setEnabled(true);
    Edit2->setEnabled(true);
    ButtonRez->setEnabled(true);
    Edit3->setEnabled(false);
    hintInverse();
    RatioFromTwoValues();
}

void TResistorform::RadioButton3Click(Control&) {
    ShowRatioModeLabels();
    Edit1->setEnabled(true);
    // The ratio is typed here, while Edit1 stays enabled as the total voltage: it does not affect
    // the pairs but is needed for the power column.
    Edit3->setEnabled(true);
    ButtonRez->setEnabled(true);
    Edit2->setEnabled(false);
    hintInverse();
    RatioFromValue();
}

void TResistorform::hintInverse() {
    const bool english = isEnglish();
    ButtonRez->setHint(RadioButton2->checked()   ? (english ? "exchange the two values: the inverse ratio"
                                                            : "die beiden Werte tauschen: das umgekehrte Verhältnis")
                       : RadioButton3->checked() ? (english ? "the inverse of the ratio value"
                                                            : "den Kehrwert des Verhältniswerts bilden")
                                                 : (english ? "greyed for the voltage divider: its voltages give the ratio"
                                                            : "gesperrt beim Spannungsteiler: seine Spannungen geben das "
                                                              "Verhältnis"));
    ButtonRez->setShowHint(true);
}

void TResistorform::ButtonRezClick(Control&) {
    if (RadioButton2->checked()) {
        // The first text is kept aside before it is overwritten. Each setText can start a
        // calculation, so for a moment both edits hold the same value and the ratio is 1; the
        // second write brings the real result.
        const std::string numerator = Edit1->text();
        Edit1->setText(Edit2->text());
        Edit2->setText(numerator);
    } else if (RadioButton3->checked()) {
        const double x = read(*Edit3);
        // Zero, a negative number and text that is no number are left as they stand. The inverse
        // is rounded to three decimals, so using the button twice need not return the exact start:
        // 4.1 gives 0.244, and that gives 4.098.
        if (x > 1e-11) Edit3->setText(localFixed(1 / x, 3));
    }
}

void TResistorform::PrepareSeriesSearch() {
    if (!E24E->checked() && !E96->checked()) {
        // At least one series has to be selected, so clearing the last box brings E24 back.
        // Returning here avoids a second search with the same settings.
        E24E->setChecked(true);   // its click runs the search in its turn
        return;
    }
    series_ = resistor::seriesFor(E24E->checked(), E96->checked());
    const RadioButton* decades[] = {Radioohm1, Radioohm2, Radioohm3, Radioohm4, Radioohm5, Radioohm6};
    // The buttons stand for rising decades, so the factor grows tenfold from one to the next: 10
    // for the first, 1000 for the third, 1000000 for the sixth. It multiplies the series values
    // 1.0 to 9.x to give R1.
    double factor = 10;
    for (const RadioButton* b : decades) {
        if (b->checked()) decadeFactor_ = factor;
        factor *= 10;
    }
    FindResistorPair();
}

std::optional<double> TResistorform::powerVoltage() const {
    // The total voltage: no power without a usable one (a ratio of two values has none).
    if (!(DividerInputVoltage > 1e-11)) return std::nullopt;
    return DividerInputVoltage;
}

void TResistorform::FindResistorPair() {
    // Works from the stored ratio, decade and series alone, so the sort box can call it directly.
    // For a ratio of 4.1 and R1 = 1000 the wanted R2 is 4100; E96 offers 4120, a deviation of 20 /
    // 4100 = 0.49 %.
    const auto pairs = resistor::FindResistorPair(DividerRatio, decadeFactor_, series_);
    if (!pairs) {
        // No row may keep a solution of another ratio. A ratio outside the search
        // says so below the ratio.
        for (int row = 1; row < StringGrid1->rowCount(); ++row)
            for (int col = 1; col <= 5; ++col) StringGrid1->setCell(col, row, "");
        // The reason is added when a ratio exists but lies outside the search: 5000 V over 1 V
        // gives 4999. An invalid input has the ratio -1 and shows red edits instead. Looking for
        // the reason in the caption first keeps it from being appended again when another decade
        // or the sort box repeats the search.
        const std::string reason = kOutsideSearch.in(isEnglish());
        const std::string shown = Label43->caption();
        if (DividerRatio > 0 && shown.find(reason) == std::string::npos)
            Label43->setCaption(shown.empty() || shown == "?" ? reason : shown + "; " + reason);
        return;
    }
    std::vector<int> order(pairs->size());
    // The order starts as the series itself, rising R1, and stays so unless the sort box is
    // checked. Sorting exchanges indexes; the pairs are not moved.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    if (CheckBox2->checked()) order = resistor::sortedByDeviation(*pairs);
    // One row for each value of the series and one for the headings: 25 rows for E24, 97 for E96
    // and 115 for both.
    StringGrid1->setRowCount(series_.size + 1);
    for (std::size_t r = 0; r < order.size(); ++r) {
        // Row 0 holds the headings, so the first pair goes to row 1. Column 0 counts the shown
        // rows, not the place of R1 in the series.
        const int row = static_cast<int>(r) + 1;
        const auto texts = resistor::pairTexts((*pairs)[static_cast<std::size_t>(order[r])], powerVoltage());
        StringGrid1->setCell(0, row, std::to_string(row));
        for (int col = 1; col <= 5; ++col) StringGrid1->setCell(col, row, texts[static_cast<std::size_t>(col - 1)]);
    }
}

void TResistorform::RatioFromVoltages() {
    const double uin = readIn(*Edit1, kVolts), uout = readIn(*Edit2, kVolts);
    // Kept for the power column. An input outside its range is stored as -1, which powerVoltage
    // turns into no voltage.
    DividerInputVoltage = uin;
    // The two resistors share the current, so R2/R1 = (Uin - Uout)/Uout = Uin/Uout - 1: 25.5 V and
    // 5 V give 5.1 - 1 = 4.1.
    const resistor::RatioInputs r = resistor::RatioFromVoltages(uin, uout);
    frame::colourEdit(*Edit1, !r.firstRed);
    frame::colourEdit(*Edit2, uout > 1e-11);
    // Uout below Uin: the voltage typed last is red with the rule in its hint.
    const bool given = !r.firstRed && uout > 1e-11;
    // The rule counts as kept while one voltage is missing, because that edit is red already. It
    // is applied after the two edits have their own colours, so that its red is not painted over.
    frame::applyEditRule(typed_, {Edit1, Edit2}, !given || uout < uin,
                         {"Ausgangsspannung unter der Eingangsspannung", "output voltage below the input voltage"},
                         isEnglish());
    DividerRatio = r.ratio;
    // Edit3 is a display in this mode; its change handler sees that RadioButton3 is not checked
    // and does nothing.
    Edit3->setText(r.ratioText);
    Label43->setCaption(r.voltageRatio.empty() ? "Uin/Uout= ? (? dB)" : r.voltageRatio);
    PrepareSeriesSearch();
}

void TResistorform::RatioFromTwoValues() {
    // Two plain numbers carry no voltage. Clearing the value keeps the power column from using one
    // left over from another mode.
    DividerInputVoltage = 0;
    const resistor::RatioInputs r = resistor::RatioFromTwoValues(readIn(*Edit1, kPositive), readIn(*Edit2, kPositive));
    frame::colourEdit(*Edit1, !r.firstRed);
    frame::colourEdit(*Edit2, !r.secondRed);
    DividerRatio = r.ratio;
    Edit3->setText(r.ratioText);
    Label43->setCaption(r.voltageRatio);
    PrepareSeriesSearch();
}

void TResistorform::RatioFromValue() {
    // A wrong voltage turns its edit red but does not stop the search; only the power column is
    // lost.
    DividerInputVoltage = readIn(*Edit1, kVolts);
    const double x = readIn(*Edit3, kSearchedRatio);
    // The edit is not written back here, as that would disturb the number being typed.
    DividerRatio = x > 1e-11 ? x : -1;
    frame::colourEdit(*Edit1, DividerInputVoltage > 1e-11);
    frame::colourEdit(*Edit3, x > 1e-11);
    Label43->setCaption("");
    PrepareSeriesSearch();
}

// Runs the calculation of the checked mode, for callers such as Edit1 that matter in each of them.
void TResistorform::RecalcRatioMode() {
    if (RadioButton1->checked()) RatioFromVoltages();
    if (RadioButton2->checked()) RatioFromTwoValues();
    if (RadioButton3->checked()) RatioFromValue();
}

void TResistorform::ShowRatioModeLabels() {
    const bool english = isEnglish();
    // The divider is the fallback when neither of the other buttons is checked. The numbers 1 to 3
    // are also what firstRatioRule and secondRatioRule expect.
    const int mode = RadioButton2->checked() ? 2 : RadioButton3->checked() ? 3 : 1;
    const frame::Text first[] = {{"Eingangsspannung (V)", "input voltage (V)"},
                                 {"Zähler", "numerator"},
                                 {"Gesamtspannung (V)", "total voltage (V)"}};
    const frame::Text second[] = {{"Ausgangsspannung (V)", "output voltage (V)"}, {"Nenner", "denominator"}, {"-", "-"}};
    Label3->setCaption(first[mode - 1].in(english));
    Label4->setCaption(second[mode - 1].in(english));
    Label5->setCaption(english ? "Res. ratio" : "R-Verhältnis");
    const frame::RangeHint hints[] = {
        {Edit1, &firstRatioRule(mode)},
        {Edit2, &secondRatioRule(mode),
         mode == 1 ? frame::Text{"unter der Eingangsspannung", "below the input voltage"} : frame::Text{}}};
    frame::applyRangeHints(hints, english);
}

// ---- SMD marking -------------------------------------------------------------------------

void TResistorform::DecodeSmdMarking() {
    const bool english = isEnglish();
    // Reads the marking as text, not as a number, since letters can be part of the code. The start
    // value 331 means 33 and one zero, 330 Ohm.
    const resistor::SmdMarking m = resistor::DecodeSmdMarking(Edit4->text(), english);
    Label1->setCaption(m.value);
    Label2->setCaption(m.kind);
    // A marking no known form reads is red, and the hint says what is read.
    Edit4->setColor(m.value == "?" ? colors::Red : colors::Window);
    Edit4->setHint(english ? "an SMD marking of 2 to 4 characters, e.g. 331, 4R7, 1002 or 01C"
                           : "eine SMD-Markierung aus 2 bis 4 Zeichen, z. B. 331, 4R7, 1002 oder 01C");
    Edit4->setShowHint(true);
}

// ---- series and parallel -------------------------------------------------------------------

void TResistorform::RadioButton4Click(Control&) {
    // The last total becomes the input and R1 the result. After 50 + 60 = 110 in series, the
    // switch calculates 110 - 60 and R1 stays at 50. The buttons are read again in the
    // calculation, so the edits only have to be enabled to match.
    Edit8->setEnabled(true);
    Edit5->setEnabled(false);
    CalcResistorNetwork();
}

void TResistorform::RadioButton5Click(Control&) {
    Edit8->setEnabled(false);
    Edit5->setEnabled(true);
    CalcResistorNetwork();
}

void TResistorform::CalcResistorNetwork() {
    const bool r1IsResult = RadioButton4->checked();
    const bool withR3 = CheckBox1->checked();
    // All values go in as ohm, whatever their labels show, so the units can be mixed: 50 beside
    // "kOhm" and 2000 beside "Ohm" become 50000 and 2000. An edit outside its range arrives as a
    // negative value.
    const resistor::NetworkInput in{.parallel = RadioButton7->checked(),
                                    .r1IsResult = r1IsResult,
                                    .withR3 = withR3,
                                    .r1 = readIn(*Edit5, inShownUnit(*Label30)) * ohmPerUnit(*Label30),
                                    .r2 = readIn(*Edit6, inShownUnit(*Label31)) * ohmPerUnit(*Label31),
                                    .r3 = readIn(*Edit7, inShownUnit(*Label32)) * ohmPerUnit(*Label32),
                                    .total = readIn(*Edit8, inShownUnit(*Label33)) * ohmPerUnit(*Label33),
                                    .volts = readIn(*Edit9, kVolts)};
    const resistor::Network out = resistor::CalcResistorNetwork(in);
    // Of R1 and the total only the one that is typed gets a colour here; the other is about to be
    // written as the result.
    if (r1IsResult)
        frame::colourEdit(*Edit8, !out.totalRed);
    else
        frame::colourEdit(*Edit5, !out.r1Red);
    frame::colourEdit(*Edit6, !out.r2Red);
    if (withR3) frame::colourEdit(*Edit7, !out.r3Red);
    frame::colourEdit(*Edit9, !out.voltsRed);
    // Decimals as many as the resistor edits that enter the calculation have.
    int decimals = std::max(DecimalCount((r1IsResult ? Edit8 : Edit5)->text()), DecimalCount(Edit6->text()));
    if (withR3) decimals = std::max(decimals, DecimalCount(Edit7->text()));
    // Written in the unit of its own label: 110000 ohm is shown as 110 beside "kOhm". The change
    // this causes is ignored by the handlers of Edit5 and Edit8, because they test which of the
    // two is the result.
    Edit& result = r1IsResult ? *Edit5 : *Edit8;
    const Label& unit = r1IsResult ? *Label30 : *Label33;
    result.setText(out.result ? localFixedDigits(*out.result / ohmPerUnit(unit), decimals) : "?");
    Label8->setCaption(out.lines[0]);
    Label9->setCaption(out.lines[1]);
    Label10->setCaption(out.lines[2]);
    Label11->setCaption(out.lines[3]);
}

// ---- Ohm's law -----------------------------------------------------------------------------

void TResistorform::ScrollBar1Change(Control&) {
    ShowOhmsLawVariant();
    CalcOhmsLaw();
}

void TResistorform::ShowOhmsLawVariant() {
    // Starts at 1, so the table row is variant - 1.
    const int variant = ScrollBar1->position();
    Label25->setCaption((isEnglish() ? "variant " : "Variante ") + std::to_string(variant));
    // U I, U R, I R, U P, I P, R P
    static const std::array<std::array<bool, 4>, 6> inputs = {{{true, true, false, false},
                                                               {true, false, true, false},
                                                               {false, true, true, false},
                                                               {true, false, false, true},
                                                               {false, true, false, true},
                                                               {false, false, true, true}}};
    Label* captions[] = {Label12, Label13, Label14, Label15};
    Edit* edits[] = {Edit10, Edit11, Edit12, Edit13};
    for (std::size_t k = 0; k < 4; ++k) {
        // An edit is enabled exactly when the variant takes it as an input; the two others show
        // results and are greyed together with their names.
        const bool input = inputs[static_cast<std::size_t>(variant - 1)][k];
        captions[k]->setEnabled(input);
        edits[k]->setEnabled(input);
    }
}

void TResistorform::CalcOhmsLaw() {
    // The quantities are numbered 0 to 3 for U, I, R and P. The variant picks the two that are
    // read, and the remaining two are written. The factors turn the shown units into V, A, ohm and
    // W before the calculation.
    const int variant = ScrollBar1->position();
    const double ampere = Label27->caption() == "mA" ? 0.001 : 1;
    const double ohm = Label28->caption() == "kOhm" ? 1000 : 1;
    const double watt = Label29->caption() == "mW" ? 0.001 : 1;
    const std::pair<Edit*, double> quantities[] = {{Edit10, 1}, {Edit11, ampere}, {Edit12, ohm}, {Edit13, watt}};
    // The same choice as in ShowOhmsLawVariant, given as indexes instead of flags: variant 5 reads
    // 1 and 3, current and power. Both tables must be changed together.
    static const std::array<std::array<int, 2>, 6> inputIndex = {{{0, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}, {2, 3}}};
    const auto [a, b] = inputIndex[static_cast<std::size_t>(variant - 1)];
    const auto value = [&](int k) {
        const Label* units[] = {nullptr, Label27, Label28, Label29};
        const double v = readIn(*quantities[k].first, k == 0 ? kVolts : inShownUnit(*units[k]));
        // A failed -1 is passed on unscaled. The voltage has no entry among the units, which is
        // why k == 0 is handled before the label is used.
        return v > 1e-11 ? v * quantities[k].second : v;
    };
    const double first = value(a), second = value(b);
    frame::colourEdit(*quantities[a].first, first > 1e-11);
    frame::colourEdit(*quantities[b].first, second > 1e-11);
    const std::optional<resistor::OhmsLaw> o = resistor::CalcOhmsLaw(variant, first, second);
    const bool rIsInput = a == 2 || b == 2;
    // The result texts by quantity: its value in the label's unit and its decimals.
    const auto resultText = [&](int k) -> std::string {
        if (!o) return "?";
        // Each result is turned back into the unit its label shows. With the start values 12 V and
        // 50 mA, R is 240 ohm, shown as 0.24 kOhm, and P is 0.6 W, shown as 600 mW.
        switch (k) {
        case 0: return localFixedDigits(o->u, 3);
        case 1: return ampere < 1 ? localFixedDigits(o->i * 1000, 1) : localFixedDigits(o->i, 2);
        case 2: return ohm > 1 ? localFixedDigits(o->r / 1000, 3) : localFixedDigits(o->r, variant == 1 ? 2 : 3);
        default: return watt < 1 ? localFixedDigits(o->p * 1000, variant == 1 ? 2 : 1) : localFixedDigits(o->p, 3);
        }
    };
    // The typed edits are left alone. The written ones fire their change events, but their
    // handlers do not calculate in this variant.
    for (int k = 0; k < 4; ++k)
        if (k != a && k != b) quantities[k].first->setText(resultText(k));
    // If R is typed, it is read on its own and not taken from the result, so a standard value
    // appears even when the other input is red. Otherwise R exists only if the calculation
    // succeeded.
    const double r = rIsInput ? value(2) : o ? o->r : 0;
    // A red input leaves the resistance unknown, not without a standard value.
    Label16->setCaption(
        (rIsInput ? r > 1e-11 : o.has_value())
            ? resistor::standardValueText(r, resistor::seriesFor(E24E->checked(), E96->checked()), isEnglish())
            : resistor::unknownStandardValueText(isEnglish()));
}

// ---- colour code -----------------------------------------------------------------------------

void TResistorform::ScrollBar2Change(Control&) {
    ShowRingCount();
    ShowColorCode();
}

void TResistorform::stepRing(int ring, UpDownDirection direction) {
    // The limits depend on the ring and on the number of rings, so they are asked for at each
    // step.
    const auto [lo, hi] = resistor::ringLimits(ring, ScrollBar2->position());
    int& code = RingValues[static_cast<std::size_t>(ring - 1)];
    // At a limit the code simply stays where it is. Codes can go below 0, where -1 is gold and -2
    // silver, so a step down from 0 reaches gold where the limits allow it.
    if (direction == UpDownDirection::Up && code + 1 <= hi) ++code;
    if (direction == UpDownDirection::Down && code - 1 >= lo) --code;
    ShowColorCode();
}

void TResistorform::ShowRingCount() {
    const int n = ScrollBar2->position();
    UpDown* arrows[] = {UpDown4, UpDown5, UpDown6};
    Panel* panels[] = {Panel4, Panel5, Panel6};
    Label* names[] = {Label21, Label22, Label23};
    for (int k = 0; k < 3; ++k) {
        // k = 0 stands for ring 4, used from 4 rings on. The first three rings are not handled
        // here because they are in use at each count.
        const bool used = n >= k + 4;
        arrows[k]->setEnabled(used);
        names[k]->setEnabled(used);
        // An unused ring loses its colour and name but keeps its code in RingValues, so it returns
        // with the same colour when the count goes up again.
        if (!used) {
            panels[k]->setColor(colors::BtnFace);
            names[k]->setCaption("-");
        }
    }
}

void TResistorform::ShowColorCode() {
    const bool english = isEnglish();
    const int n = ScrollBar2->position();
    Label24->setCaption(resistor::ringCountText(n, english));
    Panel* panels[] = {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6};
    Label* names[] = {Label18, Label19, Label20, Label21, Label22, Label23};
    // Paints the rings in use; ShowRingCount has already greyed the rest. Together they cover all
    // six, which is why they are called as a pair.
    for (int k = 0; k < std::max(3, n); ++k) {
        const int code = RingValues[static_cast<std::size_t>(k)];
        // A code without a colour takes the background colour of the window.
        panels[k]->setColor(resistor::ringColour(code).value_or(colors::BtnFace));
        names[k]->setCaption(resistor::ColorRingName(code, english));
    }
    // All six codes are passed along with the count, which tells how many of them apply.
    Label17->setCaption(resistor::colorCodeText(RingValues, n));
}

// ---- divider from two resistors ------------------------------------------------------------

void TResistorform::Label41Click(Control&) { CheckBox3->setChecked(!CheckBox3->checked()); }

void TResistorform::ButtonRez2Click(Control&) {
    // Exchanging the texts exchanges the values because both edits are in the same unit. After the
    // first write both hold one value for a moment; the second write gives the final ratio, for
    // 8.2 and 2.0 then 2.0/8.2 = 0.244 instead of 4.1.
    const std::string upper = Edit14->text();
    Edit14->setText(Edit15->text());
    Edit15->setText(upper);
}

void TResistorform::CalcRatioFromValues() {
    // The start values 8.2 and 2.0 give 1 + 4.1 = 5.1, an attenuation of 14.15 dB. With 5 V at the
    // input the output is 0.98 V; with 5 V given as the output the input is 25.5 V.
    const resistor::Divider d =
        resistor::CalcRatioFromValues(readIn(*Edit14, inShownUnit(*Label36)), readIn(*Edit15, inShownUnit(*Label37)),
                                      readIn(*Edit16, kVolts), CheckBox3->checked(), isEnglish());
    frame::colourEdit(*Edit14, !d.r2Red);
    frame::colourEdit(*Edit15, !d.r1Red);
    frame::colourEdit(*Edit16, !d.voltsRed);
    // An invalid input keeps the last attenuation, and the button for the export is disabled just
    // below so that the old value cannot be added.
    if (d.attenuation) DividerAttenuation = *d.attenuation;
    // No step that matches nothing on screen.
    SpeedButton5->setEnabled(d.attenuation.has_value());
    showDividerStepHint();
    Label39->setCaption(d.ratio);
    Label40->setCaption(d.voltageRatio);
    Label38->setCaption(d.voltage);
    Label41->setCaption(d.source);
}

// Writes the hint again as the pointer moves over the button, so it is up to date before it
// appears.
void TResistorform::SpeedButton5MouseMove(Control&, ShiftState, int, int) { showDividerStepHint(); }

void TResistorform::showDividerStepHint() {
    const bool english = isEnglish();
    // Tested first because DividerAttenuation may still hold the value of an earlier, valid
    // divider.
    if (!SpeedButton5->enabled()) {
        SpeedButton5->setHint(english ? "no valid divider to add to the RC filter export"
                                      : "kein gültiger Teiler für den RC-Filterexport");
        return;
    }
    // The attenuation is positive, so the level is its negative: 14.15 dB is shown as -14.2 dB.
    const std::string a = localFixed(-DividerAttenuation, 1);
    SpeedButton5->setHint(english ? "add " + a + " dB to RC filter export" : a + " dB bei RC-Filterexport hinzufügen");
}

void TResistorform::SpeedButton5Click(Control&) { AddDividerStep(); }

void TResistorform::AddDividerStep() {
    const std::string name = isEnglish() ? "resistor divider" : "Widerstandsteiler";
    const std::string level = SignedNumberText(localFixed(-DividerAttenuation, 1));
    auto flat = std::make_unique<GridArray>();
    auto phase = std::make_unique<GridArray>();
    // A divider of plain resistors weakens each frequency alike and shifts none, so the level is
    // the same at every grid point and the phase is 0. The curve takes the full value; the
    // rounding to one decimal concerns the text alone.
    flat->fill(-DividerAttenuation);
    phase->fill(0.0);
    // Starts a new chain when there is none to extend or when appending is switched off; otherwise
    // the step is added to the existing chain.
    if (FilterChain.StepCount == 0 || !CheckBoxRCExportappend->checked()) {
        startFilterChain(*flat, *phase);
        frame::listFilterChainStep(name, level + " dB", true);
        return;
    }
    // A 13th step is refused with the core's message; nothing else changes.
    if (!appendFilterChainStep(*flat, *phase)) return;
    // Listed after the step was accepted, so that the list and the chain keep the same steps.
    frame::listFilterChainStep(name, level + "dB", false);
}
