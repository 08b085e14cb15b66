/*
 * Builds and runs a window with four capacitor calculators: capacitors joined in series or
 * parallel, impedance and resonance of an R, L and C circuit, reading of printed markings, and a
 * search for standard values. A change in an edit, a choice or a unit label runs a handler that
 * reads that calculator's controls, scales the numbers to farad, henry, ohm or hertz, calls the
 * plain function in the capacitor namespace and writes back text and colour. The controls
 * themselves hold the state; only the pairs found by the search are kept apart, in pairs_.
 * Controls must exist before captions and handlers are applied to them.
 */
#include "components/capacitor_window.h"

#include <cmath>
#include <iterator>

#include "core/number_text.h"
#include "core/settings.h"
#include "frame/range_rules.h"
#include "frame/tool_window.h"
#include "frame/window_captions.h"

using namespace platform;

TCapacitor* Capacitor = nullptr;

namespace {

// The checked state is set while the control has no handler yet, because connectHandlers runs
// after all controls are built; so a start choice sets off no calculation.
RadioButton* radio(Form& f, Control* parent, const char* name, int left, int top, int width, bool checked = false) {
    auto* r = f.make<RadioButton>(parent, name);
    r->setBounds(left, top, width, 17);
    r->setChecked(checked);
    return r;
}

/// A unit label that a double click moves on.
Label* unitLabel(Form& f, Control* parent, const char* name, int left, int top, const char* caption) {
    // The hand cursor is the only visible sign that the unit can be changed. connectHandlers gives
    // each label made here its OnDblClick.
    Label* l = f.label(parent, name, left, top, caption);
    l->setCursor(Cursor::Hand);
    return l;
}

/// The caption after `caption` in `cycle`; an unknown caption stays.
void stepUnit(Label& label, const std::vector<const char*>& units) {
    for (std::size_t i = 0; i < units.size(); ++i)
        if (label.caption() == units[i]) {
            // The modulo closes the cycle: from index 2 of three units, (2 + 1) % 3 = 0 leads back
            // to the first. The return is needed, because the new caption would match the next
            // pass of the loop and be stepped again, until the label ended on the caption it
            // started with.
            label.setCaption(units[(i + 1) % units.size()]);
            return;
        }
}

// A label's start caption must be one of the entries of its list, spelled the same, or a double
// click leaves it unchanged.
const std::vector<const char*> kFarad = {"pF", "nF", "µF"};
const std::vector<const char*> kOhm = {"mOhm", "Ohm", "kOhm"};
const std::vector<const char*> kHenry = {"nH", "µH", "mH"};
const std::vector<const char*> kHertz = {"Hz", "kHz", "MHz"};

double capacitance(const Edit& e, const Label& unit) {
    // A text that is no number gives -1, and the factor is positive, so the product stays negative
    // (-1e-9 for "nF"). That lies below the lower limit of 1e-11 F, so an unreadable text ends up
    // red like a value that is too small.
    return capacitor::readNumber(e.text()) * capacitor::capacitanceFactor(unit.caption());
}

std::string si(double value, int spacing) { return LocalizeDecimalMark(FormatSiPrefix(3, spacing, value), 0); }

void line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

// The three parts of the circuits, each in a box of 40 × 24 centred at (x, y), horizontal.
void resistor(Canvas& c, int x, int y, const char* name) {
    line(c, x - 20, y, x - 12, y);
    line(c, x + 12, y, x + 20, y);
    // The lead wires end at the edges of the box, 12 pixels either side of the centre, so the
    // white fill has no line to cover.
    c.brush = Brush{colors::White};
    c.rectangle(x - 12, y - 5, x + 13, y + 6);
    c.textOut(x - 6, y - 22, name);
}

void coil(Canvas& c, int x, int y, const char* name) {
    line(c, x - 20, y, x - 12, y);
    line(c, x + 12, y, x + 20, y);
    c.brush = Brush{colors::Black};
    c.rectangle(x - 12, y - 5, x + 13, y + 6);
    // The brush goes back to white before the name is written. The terminal circles are drawn
    // later without setting a brush of their own, so a black one left here would fill them too.
    c.brush = Brush{colors::White};
    c.textOut(x - 12, y - 22, name);
}

void cap(Canvas& c, int x, int y, const char* name) {
    line(c, x - 20, y, x - 3, y);
    line(c, x + 3, y, x + 20, y);
    line(c, x - 3, y - 9, x - 3, y + 9);
    line(c, x + 3, y - 9, x + 3, y + 9);
    c.textOut(x - 4, y - 24, name);
}

// Both the pictures and the Image controls take this size, but the drawing coordinates below are
// fixed numbers, so a change here does not scale the circuits.
constexpr int kCircuitWidth = 300, kCircuitHeight = 110;

// Each part spans 20 pixels either side of its centre: 50 to 90, 110 to 150 and 170 to 210. The
// line calls fill the gaps between them, so moving a part means moving the ends of its
// neighbouring wires as well.
void drawSeries(Canvas& c) {
    c.clear(colors::White, kCircuitWidth, kCircuitHeight);
    c.pen = Pen{colors::Black};
    const int y = 60;
    line(c, 20, y, 50, y);
    resistor(c, 70, y, "R");
    line(c, 90, y, 110, y);
    coil(c, 130, y, "L+Ri");
    line(c, 150, y, 170, y);
    cap(c, 190, y, "C");
    line(c, 210, y, 280, y);
    c.ellipse(16, y - 4, 25, y + 5);
    c.ellipse(276, y - 4, 285, y + 5);
}

void drawParallel(Canvas& c) {
    c.clear(colors::White, kCircuitWidth, kCircuitHeight);
    c.pen = Pen{colors::Black};
    // The middle row lies at the height of the two terminals, so the outer wires run straight into
    // it. The lowest row reaches down to 96 + 9 = 105 with the capacitor plates, just inside the
    // height of 110.
    const int rows[] = {28, 62, 96};
    line(c, 20, 62, 110, 62);
    line(c, 190, 62, 280, 62);
    line(c, 110, rows[0], 110, rows[2]);
    line(c, 190, rows[0], 190, rows[2]);
    resistor(c, 150, rows[0], "R");
    coil(c, 150, rows[1], "L+Ri");
    cap(c, 150, rows[2], "C");
    for (int y : rows) {
        // The rails stand at 110 and 190 while a part centred at 150 covers 130 to 170, so each
        // row needs a stub of 20 pixels on both sides.
        line(c, 110, y, 130, y);
        line(c, 170, y, 190, y);
    }
    c.ellipse(16, 58, 25, 67);
    c.ellipse(276, 58, 285, 67);
}

}  // namespace

TCapacitor::TCapacitor() : Form("Capacitor"), Frame(*this, frame::kElectronicsCalculatorRow) {
    // A change of language: the captions and every result in the new language.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        // The calculators also write texts that depend on the language, such as "standard value"
        // or "Normwert", and applyTexts has no entry for those. Without these calls they would
        // stay in the old language until the next input.
        CalcCapacitorConnection();
        CalcReactance();
        DecodeCapacitorMarking();
        FindStandardCapacitor();
    }));
    setPosition(FormPosition::ScreenCenter);
    setBorderStyle(FormBorder::Single);
    // The order matters: the captions need existing controls, and the handlers are connected last,
    // so that filling the edits with start values calls no calculator while other controls are
    // still null.
    createControls();
    setHelpContext(Frame.helpContext());
    frame::applyLanguage(*this);
    connectHandlers();
}

void TCapacitor::createControls() {
    setClientSize(888, 505);
    const ButtonPlace row[] = {{&SpeedButton1, "SpeedButton1", Glyph::Close},
                               {&SpeedButton2, "SpeedButton2", Glyph::Print},
                               {&SpeedButton3, "SpeedButton3", Glyph::Help}};
    buttonRow(row, 16, 8);
    Button1 = frame::cancelButton(*this, "Button1", 200, 56);
    Button1->setVisible(false);   // Escape still closes; Enter in an edit does not
    createConnection();
    createMarkings();
    createStandardValues();
    createReactance();
    // Must follow createReactance, which makes Image1 and Image2.
    drawCircuits();
}

void TCapacitor::createConnection() {
    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(8, 42, 241, 193);
    GroupBox4 = make<GroupBox>(GroupBox1, "GroupBox4");
    GroupBox4->setBounds(8, 18, 110, 60);
    // RadioButton1 and RadioButton2 sit in their own box, apart from RadioButton3 and RadioButton4
    // in GroupBox1. The two choices, circuit and result, are independent, and each has its own
    // button checked at the start.
    RadioButton1 = radio(*this, GroupBox4, "RadioButton1", 8, 16, 98, true);
    RadioButton2 = radio(*this, GroupBox4, "RadioButton2", 8, 36, 98);
    RadioButton3 = radio(*this, GroupBox1, "RadioButton3", 10, 86, 60);
    RadioButton3->setCaption("C1");
    label(GroupBox1, "LabelC2", 10, 114, "C2");
    CheckBox1 = checkBox(GroupBox1, "CheckBox1", 10, 138, 60, "C3");
    RadioButton4 = radio(*this, GroupBox1, "RadioButton4", 10, 164, 70, true);
    RadioButton4->setCaption("C total");
    // Takes the addresses of the member pointers, so one call both creates an edit with its unit
    // label and stores the two in the members.
    const auto capEdit = [this](Edit** e, const char* name, int top, const char* text, Label** unit,
                                const char* unitName) {
        *e = edit(GroupBox1, name, 90, top, 90, text);
        *unit = unitLabel(*this, GroupBox1, unitName, 186, top + 4, "nF");
    };
    capEdit(&Edit1, "Edit1", 84, "100", &Label1, "Label1");
    capEdit(&Edit2, "Edit2", 110, "200", &Label2, "Label2");
    capEdit(&Edit3, "Edit3", 136, "330", &Label3, "Label3");
    capEdit(&Edit4, "Edit4", 162, "", &Label4, "Label4");
    // The enabled states have to agree with the start choices: CheckBox1 is off, so C3 is not
    // used, and RadioButton4 is checked, so Edit4 shows a result. Later the click handlers keep
    // them in step.
    Edit3->setEnabled(false);
    Edit4->setEnabled(false);
}

void TCapacitor::createMarkings() {
    GroupBox2 = make<GroupBox>(nullptr, "GroupBox2");
    GroupBox2->setBounds(8, 234, 241, 265);
    EditKZ1 = edit(GroupBox2, "EditKZ1", 10, 22, 90, "331");
    RadioButtonKZ1 = radio(*this, GroupBox2, "RadioButtonKZ1", 10, 54, 220, true);
    RadioButtonKZ2 = radio(*this, GroupBox2, "RadioButtonKZ2", 10, 74, 220);
    RadioButtonKZ3 = radio(*this, GroupBox2, "RadioButtonKZ3", 10, 94, 220);
    Label21 = label(GroupBox2, "Label21", 10, 124, "?");
    Label13 = label(GroupBox2, "Label13", 120, 26, " ");
    Label13->setEnabled(false);
    ImageKZ1 = make<Image>(GroupBox2, "ImageKZ1");
    ImageKZ1->setBounds(10, 150, 220, 105);
}

void TCapacitor::createStandardValues() {
    GroupBox6 = make<GroupBox>(nullptr, "GroupBox6");
    GroupBox6->setBounds(256, 42, 289, 457);
    Label14 = label(GroupBox6, "Label14", 10, 26);
    Edit11 = edit(GroupBox6, "Edit11", 90, 22, 80, "112");
    Label15 = unitLabel(*this, GroupBox6, "Label15", 176, 26, "µF");
    GroupBox7 = make<GroupBox>(GroupBox6, "GroupBox7");
    GroupBox7->setBounds(10, 50, 120, 82);
    RadioButton11 = radio(*this, GroupBox7, "RadioButton11", 8, 16, 100);
    RadioButton12 = radio(*this, GroupBox7, "RadioButton12", 8, 36, 100, true);
    RadioButton13 = radio(*this, GroupBox7, "RadioButton13", 8, 56, 100);
    RadioButton11->setCaption("E6");
    RadioButton12->setCaption("E12");
    RadioButton13->setCaption("E24");
    const auto seriesHint = [](int s) {
        std::string hint;
        // Runs from 1 to the count, because element 0 of a row is the value below 1.0 and the
        // element after the last is the closing 10.0. Each value is shown times ten and rounded,
        // so 2.2 appears as 22 and E6 reads "10; 15; 22; 33; 47; 68".
        for (int i = 1; i <= capacitor::CapacitorSeriesCount[s]; ++i)
            hint += (i > 1 ? "; " : "") + std::to_string(std::lround(capacitor::CapacitorSeries[s][i] * 10));
        return hint;
    };
    for (auto [button, s] : {std::pair{RadioButton11, 1}, {RadioButton12, 2}, {RadioButton13, 3}}) {
        button->setHint(seriesHint(s));
        button->setShowHint(true);
    }
    Label18 = label(GroupBox6, "Label18", 140, 56);
    ScrollBar1 = scrollBar(GroupBox6, "ScrollBar1", 140, 74, 136, 5, 1, 10);
    Label16 = label(GroupBox6, "Label16", 140, 98);
    // The range of 1 to 3 matches the decade counts that FindStandardCapacitor accepts; a wider
    // one would make the search invalid and turn the target edit red.
    ScrollBar2 = scrollBar(GroupBox6, "ScrollBar2", 140, 116, 136, 2, 1, 3);
    Label17 = label(GroupBox6, "Label17", 10, 142, "?");
    Label17->setShowHint(true);
    CheckBox2 = checkBox(GroupBox6, "CheckBox2", 10, 164, 260);
    CheckBox2->setChecked(true);
    StringGrid1 = make<StringGrid>(GroupBox6, "StringGrid1");
    StringGrid1->setBounds(10, 188, 270, 260);
    StringGrid1->setColCount(6);
    // One heading row and one data row. FillCombinationGrid never goes below two rows either and
    // fills the data row with dashes when there is no pair.
    StringGrid1->setRowCount(2);
    StringGrid1->setFixedCols(1);
    StringGrid1->setFixedRows(1);
    StringGrid1->setDefaultColWidth(40);
    StringGrid1->setDefaultRowHeight(18);
    StringGrid1->setColWidth(0, 30);
    StringGrid1->setColWidth(4, 48);   // room for the heading "ser/par"
    StringGrid1->setColSizing(true);
}

void TCapacitor::createReactance() {
    GroupBox3 = make<GroupBox>(nullptr, "GroupBox3");
    GroupBox3->setBounds(552, 42, 321, 457);
    GroupBox5 = make<GroupBox>(GroupBox3, "GroupBox5");
    GroupBox5->setBounds(10, 18, 130, 60);
    RadioButtonXs = radio(*this, GroupBox5, "RadioButtonXs", 8, 16, 118, true);
    RadioButtonXp = radio(*this, GroupBox5, "RadioButtonXp", 8, 36, 118);
    Button4 = frame::placed<Button>(*this, GroupBox3, "Button4", 160, 30, 60, 25, "Res.");
    Button4->setShowHint(true);
    // Each row holds the addresses of member pointers, so the loop below can create the three
    // controls of a line and store them in the members.
    struct Row {
        RadioButton** button;
        const char* buttonName;
        Edit** edit;
        const char* editName;
        const char* text;
        Label** unit;
        const char* unitName;
        const char* unitText;
    };
    const Row rows[] = {
        {&RadioButton5, "RadioButton5", &Edit5, "Edit5", "10", &Label5, "Label5", "Ohm"},
        {&RadioButton6, "RadioButton6", &Edit6, "Edit6", "10", &Label6, "Label6", "mH"},
        {&RadioButton7, "RadioButton7", &Edit7, "Edit7", "100", &Label7, "Label7", "mOhm"},
        {&RadioButton8, "RadioButton8", &Edit8, "Edit8", "1", &Label8, "Label8", "µF"},
        {&RadioButton9, "RadioButton9", &Edit9, "Edit9", "1000", &Label9, "Label9", "Hz"},
        {&RadioButton10, "RadioButton10", &Edit10, "Edit10", "", &Label10, "Label10", "Ohm"},
    };
    // The six rows are 26 pixels apart, so top ends at 90 + 6 · 26 = 246. The two result labels
    // and the picture are placed from that value and move down by themselves when a row is added.
    int top = 90;
    // Only RadioButton10 is checked and enabled, since the impedance is the quantity that is
    // computed. The other five are greyed, and applyTexts gives them a hint that says why.
    for (const Row& r : rows) {
        *r.button = radio(*this, GroupBox3, r.buttonName, 10, top + 2, 150, r.button == &RadioButton10);
        (*r.button)->setEnabled(r.button == &RadioButton10);
        *r.edit = edit(GroupBox3, r.editName, 165, top, 80, r.text);
        *r.unit = unitLabel(*this, GroupBox3, r.unitName, 250, top + 4, r.unitText);
        top += 26;
    }
    Edit10->setEnabled(false);
    Button5 = frame::placed<Button>(*this, GroupBox3, "Button5", 290, 114, 22, 22, "X");
    Button6 = frame::placed<Button>(*this, GroupBox3, "Button6", 290, 88, 22, 22, "X");
    Button5->setShowHint(true);
    Button6->setShowHint(true);
    Label11 = label(GroupBox3, "Label11", 10, top + 8, "phi= ?, cos(phi)= ?");
    Label12 = label(GroupBox3, "Label12", 10, top + 28, "Re= ?, Im= ?");
    Image1 = make<Image>(GroupBox3, "Image1");
    Image1->setBounds(10, top + 56, kCircuitWidth, kCircuitHeight);
    Image2 = make<Image>(GroupBox3, "Image2");
    // Both pictures take the same place and only one is visible. Image2 starts hidden because
    // RadioButtonXs, the series circuit, starts checked.
    Image2->setBounds(10, top + 56, kCircuitWidth, kCircuitHeight);
    Image2->setVisible(false);
}

void TCapacitor::drawCircuits() {
    // The circuits depend neither on the inputs nor on the language, so they are drawn once; the
    // radio button handlers just switch which picture is visible.
    for (auto [image, draw] : {std::pair{Image1, &drawSeries}, {Image2, &drawParallel}}) {
        image->picture().setSize(kCircuitWidth, kCircuitHeight);
        draw(image->picture().canvas());
        image->pictureChanged();
    }
}

namespace {
// The hints of the edits that turn red: their ranges, whatever their unit.
const frame::RangeRule kCapacitanceHint{capacitor::kCapacitance, {}, "pF", 1e-12};
// These three state their limits in the base unit. Only the capacitance rule above carries a
// scale, since its lower limit of 1e-11 F reads better as 1e-11 / 1e-12 = 10 pF.
const frame::RangeRule kResistanceHint{capacitor::kResistance, {}, "Ohm"};
const frame::RangeRule kInductanceHint{capacitor::kInductance, {}, "H"};
const frame::RangeRule kFrequencyHint{capacitor::kFrequency, {}, "Hz"};
}  // namespace

void TCapacitor::SetCaptionsGerman() { applyTexts(false, "Kondensatoren"); }
void TCapacitor::SetCaptionsEnglish() { applyTexts(true, "Capacitors"); }

void TCapacitor::applyTexts(bool english, const char* caption) {
    std::vector<frame::WindowText> table =
        frame::standardButtonTexts({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr});
    // Greyed: the result buttons this circuit does not solve for.
    const char* const kOnlyZ[] = {"nicht als Ergebnis: nur die Impedanz Z wird berechnet",
                                  "not as the result: only the impedance Z is computed"};
    // The columns are control, German caption, English caption, German hint, English hint, with
    // nullptr where this table has no text to give.
    const frame::WindowText texts[] = {
        {SpeedButton2, nullptr, nullptr, "Drucken", "print"},
        {Button4, "Res.", "res.", "berechne Resonanzfrequenz", "calculate resonance frequency"},
        {Button5, nullptr, nullptr, "Berechnung ohne Spule", "calculation without coil"},
        {Button6, nullptr, nullptr, "Berechnung ohne Widerstand", "calculation without resistor"},
        {GroupBox1, "Zusammenschalten von Kapazitäten", "connection of capacitances", nullptr, nullptr},
        {GroupBox2, "Kennzeichnung von Kondensatoren", "marking of capacitors", nullptr, nullptr},
        {GroupBox3, "Blindwiderstände von Spulen und Kondensatoren", "capacitive and inductive reactance", nullptr,
         nullptr},
        {GroupBox4, "Schaltung", "circuit", nullptr, nullptr},
        {GroupBox5, "Schaltung", "circuit", nullptr, nullptr},
        {RadioButton1, "Serie-/Reihe", "in series", nullptr, nullptr},
        {RadioButtonXs, "Serie-/Reihe", "in series", nullptr, nullptr},
        {RadioButton2, "parallel", "parallel", nullptr, nullptr},
        {RadioButtonXp, "parallel", "parallel", nullptr, nullptr},
        {RadioButton5, "Widerstand R", "resistance R", kOnlyZ[0], kOnlyZ[1]},
        {RadioButton6, "Induktivität L", "inductance L", kOnlyZ[0], kOnlyZ[1]},
        {RadioButton7, "Ri von L", "Ri of coil L", kOnlyZ[0], kOnlyZ[1]},
        {RadioButton8, "Kapazität C", "capacitance C", kOnlyZ[0], kOnlyZ[1]},
        {RadioButton9, "Frequenz f", "frequency f", kOnlyZ[0], kOnlyZ[1]},
        {RadioButton10, "Impedanz Z", "impedance Z", nullptr, nullptr},
        {GroupBox6, "Ersatzkapazitäten", "replacement values", nullptr, nullptr},
        {GroupBox7, "Normreihe", "standard types", nullptr, nullptr},
        {Label14, "Zielwert", "target value", nullptr, nullptr},
        {CheckBox2, "sortiert nach Toleranz", "sorted for tolerance", nullptr, nullptr},
        {RadioButtonKZ1, "Folien-/Keramik", "Foil /ceramic", nullptr, nullptr},
        {RadioButtonKZ2, "Tantal", "tantalum", nullptr, nullptr},
        {RadioButtonKZ3, "SMD-Elko liegend", "SMD el. cap. axial", nullptr, nullptr},
        {Edit11, nullptr, nullptr, "gültig: 10 pF ... 100 000 µF", "valid: 10 pF ... 100,000 µF"},
    };
    table.insert(table.end(), std::begin(texts), std::end(texts));
    frame::applyCaptions(table, Inputs, english);
    // Edit11 is left out on purpose of this list: its search ends at 0.1 F (100 000 µF) and not at
    // the 1 F of kCapacitance, so its hint stands as plain text in the table above.
    const frame::RangeHint hints[] = {
        {Edit1, &kCapacitanceHint}, {Edit2, &kCapacitanceHint}, {Edit3, &kCapacitanceHint},
        {Edit4, &kCapacitanceHint}, {Edit8, &kCapacitanceHint}, {Edit5, &kResistanceHint},
        {Edit6, &kInductanceHint}, {Edit7, &kResistanceHint}, {Edit9, &kFrequencyHint},
    };
    frame::applyRangeHints(hints, english);
    setCaption(caption);
}

void TCapacitor::connectHandlers() {
    OnShow = handler(this, &TCapacitor::FormShow);
    OnActivate = handler(this, &TCapacitor::FormActivate);
    const NotifyEvent connection = [this](Control&) { CalcCapacitorConnection(); };
    const NotifyEvent reactance = [this](Control&) { CalcReactance(); };
    const NotifyEvent standard = [this](Control&) { FindStandardCapacitor(); };
    const NotifyEvent marking = [this](Control&) { DecodeCapacitorMarking(); };
    RadioButton1->OnClick = connection;
    RadioButton2->OnClick = connection;
    Edit2->OnChange = connection;
    Edit3->OnChange = connection;
    // A result edit recalculates only while it is an input.
    Edit1->OnChange = [this](Control&) {
        // While C1 is the result, CalcCapacitorConnection itself writes into this edit. Without
        // the test that write would call the calculation again from inside itself.
        if (!RadioButton3->checked()) CalcCapacitorConnection();
    };
    Edit4->OnChange = [this](Control&) {
        if (!RadioButton4->checked()) CalcCapacitorConnection();
    };
    RadioButton3->OnClick = handler(this, &TCapacitor::RadioButton3Click);
    RadioButton4->OnClick = handler(this, &TCapacitor::RadioButton4Click);
    CheckBox1->OnClick = handler(this, &TCapacitor::CheckBox1Click);
    for (Label* unit : {Label1, Label2, Label3, Label4})
        unit->OnDblClick = [this, unit](Control&) {
            // Only the unit changes, not the number typed: 100 pF becomes 100 nF and the result
            // follows. On the result's own label the value stays and the figure is rewritten,
            // 66666.667 pF as 66.667 nF.
            stepUnit(*unit, kFarad);
            CalcCapacitorConnection();
        };

    const std::pair<Edit*, RadioButton*> results[] = {{Edit5, RadioButton5}, {Edit6, RadioButton6},
                                                      {Edit7, RadioButton7}, {Edit8, RadioButton8},
                                                      {Edit9, RadioButton9}, {Edit10, RadioButton10}};
    for (auto [e, button] : results)
        e->OnChange = [this, button](Control&) {
            // The same guard as for the connection edits: with RadioButton10 checked, the text
            // that CalcReactance puts in Edit10 does not start it again, while the five input
            // edits do.
            if (!button->checked()) CalcReactance();
        };
    for (RadioButton* b : {RadioButton5, RadioButton6, RadioButton7, RadioButton8}) b->OnClick = reactance;
    RadioButton9->OnClick = [this](Control&) {
        Edit9->setEnabled(false);
        Edit10->setEnabled(true);
        CalcReactance();
    };
    RadioButton10->OnClick = [this](Control&) {
        Edit9->setEnabled(true);
        Edit10->setEnabled(false);
        CalcReactance();
    };
    RadioButtonXs->OnClick = handler(this, &TCapacitor::RadioButtonXsClick);
    RadioButtonXp->OnClick = handler(this, &TCapacitor::RadioButtonXpClick);
    const std::pair<Label*, const std::vector<const char*>*> cycles[] = {
        {Label5, &kOhm}, {Label10, &kOhm}, {Label6, &kHenry}, {Label8, &kFarad}, {Label9, &kHertz}};
    for (const auto& [unit, cycle] : cycles)
        unit->OnDblClick = [this, unit, cycle](Control&) {
            stepUnit(*unit, *cycle);
            CalcReactance();
        };
    Label7->OnDblClick = [this](Control&) {
        // Ri has just two units, so it does not use kOhm. CalcReactance and CalcResonanceFrequency
        // test for "mOhm" and take anything else as ohm; a third caption here would need both of
        // them changed.
        Label7->setCaption(Label7->caption() == "Ohm" ? "mOhm" : "Ohm");
        CalcReactance();
    };
    Button4->OnClick = handler(this, &TCapacitor::Button4Click);
    Button5->OnClick = handler(this, &TCapacitor::Button5Click);
    Button6->OnClick = handler(this, &TCapacitor::Button6Click);

    EditKZ1->OnChange = marking;
    for (RadioButton* b : {RadioButtonKZ1, RadioButtonKZ2, RadioButtonKZ3}) b->OnClick = marking;

    Edit11->OnChange = standard;
    for (RadioButton* b : {RadioButton11, RadioButton12, RadioButton13}) b->OnClick = standard;
    ScrollBar1->OnChange = standard;
    ScrollBar2->OnChange = standard;
    CheckBox2->OnClick = standard;
    Label16->OnClick = standard;
    Label16->OnDblClick = standard;
    Label15->OnDblClick = [this](Control&) {
        stepUnit(*Label15, kFarad);
        FindStandardCapacitor();
    };
    // The slots follow the same order as in the standardButtonTexts call of applyTexts, with
    // nullptr for the buttons this window does not have. Both lists must be changed together.
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr}, Button1, {});
}

// ---- handlers -------------------------------------------------------------------

void TCapacitor::FormShow(Control&) {
    Frame.reReadOnShow();
    Frame.applyWindowColor();
    frame::applyLanguage(*this);
    // The start values were put into the edits before the handlers were connected, so the results
    // are computed here and not left to the first change.
    CalcCapacitorConnection();
    CalcReactance();
    DecodeCapacitorMarking();
    FindStandardCapacitor();
}

void TCapacitor::FormActivate(Control&) {
    // Column sizing is switched on, so the user can drag the columns; each activation brings the
    // first one back to 30. The headings fill row 0, which FillCombinationGrid leaves alone as it
    // writes from row 1.
    StringGrid1->setColWidth(0, 30);
    const char* headings[] = {"#", "C1", "C2", "C", "ser/par", "%"};
    for (int col = 0; col < 6; ++col) StringGrid1->setCell(col, 0, headings[col]);
}

void TCapacitor::RadioButton3Click(Control&) {
    // The edit that shows the result is locked and the other opened, and the figure already in
    // Edit4 becomes the input. Since it is rounded to three decimals, 66.667 nF with C2 = 200 nF
    // gives back a C1 of 100.001 nF and not exactly 100.
    Edit1->setEnabled(false);
    Edit4->setEnabled(true);
    CalcCapacitorConnection();
}

void TCapacitor::RadioButton4Click(Control&) {
    Edit1->setEnabled(true);
    Edit4->setEnabled(false);
    CalcCapacitorConnection();
}

void TCapacitor::CheckBox1Click(Control&) {
    Edit3->setEnabled(CheckBox1->checked());
    CalcCapacitorConnection();
}

void TCapacitor::RadioButtonXsClick(Control&) {
    Image1->setVisible(true);
    Image2->setVisible(false);
    CalcReactance();
}

void TCapacitor::RadioButtonXpClick(Control&) {
    Image1->setVisible(false);
    Image2->setVisible(true);
    CalcReactance();
}

void TCapacitor::Button4Click(Control&) { CalcResonanceFrequency(); }

void TCapacitor::Button5Click(Control&) {
    // With L at 0 CanComputeResonance fails, so the recalculation set off by this change also
    // greys Button4.
    Edit6->setText("0");
    if (RadioButtonXs->checked()) {
        // In series a coil of 0 H and 0 ohm adds nothing to the sum, which is the same as having
        // none.
        Edit7->setText("0");
    } else {
        // An open coil branch: 100 Mohm.
        Label7->setCaption("Ohm");
        // The caption must be set before the text, because the change of text recalculates at
        // once: under "mOhm" the same digits would count as only 100 kOhm. The value stays below
        // the limit of 1 GOhm, so the edit does not turn red.
        Edit7->setText("100000000");
    }
}

void TCapacitor::Button6Click(Control&) {
    if (RadioButtonXs->checked()) {
        Edit5->setText("0");
    } else {
        // "Ohm" has to be fixed first here too: with "kOhm" the number would mean 1e11 ohm, beyond
        // the limit of 1e9, and R would turn red.
        Label5->setCaption("Ohm");
        Edit5->setText("100000000");
    }
}

// ---- calculation ------------------------------------------------------------------

void TCapacitor::CalcCapacitorConnection() {
    const bool c1IsResult = RadioButton3->checked();
    // The quantity to be found is passed as -1, the mark for not read. C3 is read in any case, and
    // withC3 tells the calculation whether it counts.
    const capacitor::ConnectionInput in{.parallel = RadioButton2->checked(),
                                        .c1IsResult = c1IsResult,
                                        .withC3 = CheckBox1->checked(),
                                        .c1 = c1IsResult ? -1 : capacitance(*Edit1, *Label1),
                                        .c2 = capacitance(*Edit2, *Label2),
                                        .c3 = capacitance(*Edit3, *Label3),
                                        .total = c1IsResult ? capacitance(*Edit4, *Label4) : -1};
    // The qualifier is needed: the member function has the same name and would be found first.
    const capacitor::Connection out = capacitor::CalcCapacitorConnection(in);
    Edit& result = c1IsResult ? *Edit1 : *Edit4;
    const Label& unit = c1IsResult ? *Label1 : *Label4;
    // Of C1 and C total only the one in use as an input is coloured here, since the other was
    // passed as -1 and has no text of the user's to judge.
    if (c1IsResult)
        frame::colourEdit(*Edit4, !out.totalRed);
    else
        frame::colourEdit(*Edit1, !out.c1Red);
    frame::colourEdit(*Edit2, !out.c2Red);
    if (CheckBox1->checked()) frame::colourEdit(*Edit3, !out.c3Red);
    // Dividing by the unit factor undoes the scaling of the inputs. With the start values in
    // series, 1 / (1/100 + 1/200) gives 66.667 nF.
    result.setText(out.result ? localFixed(*out.result / capacitor::capacitanceFactor(unit.caption()), 3) : "?");
}

void TCapacitor::CalcReactance() {
    // Stands before the early return, so that the button follows the texts of L and C whichever
    // result is chosen.
    Button4->setEnabled(capacitor::CanComputeResonance(Edit6->text(), Edit8->text()));
    if (!RadioButton10->checked()) return;
    const double riFactor = Label7->caption() == "mOhm" ? 1.0 / 1000 : 1.0;
    const capacitor::ReactanceInput in{
        .parallel = RadioButtonXp->checked(),
        .r = capacitor::readNumber(Edit5->text()) * capacitor::resistanceFactor(Label5->caption()),
        .l = capacitor::readNumber(Edit6->text()) * capacitor::inductanceFactor(Label6->caption()),
        .ri = capacitor::readNumber(Edit7->text()) * riFactor,
        .c = capacitance(*Edit8, *Label8),
        .f = capacitor::readNumber(Edit9->text()) * capacitor::frequencyFactor(Label9->caption())};
    const capacitor::Reactance out = capacitor::CalcImpedance(in);
    // The colours are set before the test for a result, because a missing impedance is just the
    // case where the user must see which input is out of range.
    frame::colourEdit(*Edit5, !out.rRed);
    frame::colourEdit(*Edit6, !out.lRed);
    frame::colourEdit(*Edit7, !out.riRed);
    frame::colourEdit(*Edit8, !out.cRed);
    frame::colourEdit(*Edit9, !out.fRed);
    // All three outputs are cleared together, so that no phase or real part of an earlier
    // calculation stays beside a red input.
    if (!out.z) {
        Edit10->setText("?");
        Label11->setCaption("phi= ?, cos(phi)= ?");
        Label12->setCaption("Re= ?, Im= ?");
        return;
    }
    const TComplex z = *out.z;
    // Example in series with R = 10 ohm, Ri = 0.1 ohm, L = 0.01 H, C = 1e-6 F and f = 1000 Hz: the
    // real part is 10.1, the imaginary part 62.832 − 159.155 = −96.323, so the magnitude is 96.851
    // ohm and phi −84.0°. A negative phi means that the capacitor outweighs the coil.
    const double magnitude = std::sqrt(z.re * z.re + z.im * z.im);
    const double phi = ComplexPhaseDeg(z);
    Edit10->setText(localFixed(magnitude / capacitor::resistanceFactor(Label10->caption()), 3));
    // phi is in degrees for display, while std::cos expects radians, hence the factor π / 180.
    Label11->setCaption("phi= " + localFixed(phi, 1) + "°, cos(phi)= " + localFixed(std::cos(phi * M_PI / 180), 3));
    Label12->setCaption("Re= " + si(z.re, 2) + "Ohm, Im= " + si(z.im, 2) + "Ohm");
}

void TCapacitor::CalcResonanceFrequency() {
    const double riFactor = Label7->caption() == "mOhm" ? 1.0 / 1000 : 1.0;
    const auto f0 = capacitor::CalcResonanceFrequency(
        capacitor::readNumber(Edit6->text()) * capacitor::inductanceFactor(Label6->caption()),
        capacitance(*Edit8, *Label8), capacitor::readNumber(Edit7->text()) * riFactor, RadioButtonXp->checked());
    // Writing the frequency changes Edit9, and its handler then shows the impedance at resonance.
    // For L = 0.01 H and C = 1e-6 F in series f0 is 1591.549 Hz, shown as 1.592 when the unit is
    // kHz. Without a resonance the old frequency stays.
    if (f0) Edit9->setText(localFixed(*f0 / capacitor::frequencyFactor(Label9->caption()), 3));
}

void TCapacitor::FindStandardCapacitor() {
    const bool english = isEnglish();
    const int decades = ScrollBar2->position();
    Label16->setCaption((english ? "number of decades: " : "Dekadenanzahl: ") + std::to_string(decades));
    Label17->setHint(english ? "range of considered capacitors: 10 pF ... 100,000 µF"
                             : "Bereich betrachteter Kondensatoren: 10 pF ... 100 000 µF");
    // Gives the series number the calculation expects: 1 for E6, 3 for E24, and otherwise 2 for
    // E12, the start choice.
    const int series = RadioButton11->checked() ? 1 : RadioButton13->checked() ? 3 : 2;
    const int tolerance = ScrollBar1->position();
    Label18->setCaption((english ? "tolerance " : "Toleranz ") + std::to_string(tolerance) + " %");
    const capacitor::StandardSearch s =
        capacitor::FindStandardCapacitor(capacitance(*Edit11, *Label15), series, tolerance, decades);
    frame::colourEdit(*Edit11, s.valid);
    // Kept in the order found. Sorting is left to FillCombinationGrid, which orders a list of
    // indices and does not move the pairs.
    pairs_ = s.combinations;
    // A red target has no standard value: never the last valid one.
    if (s.valid)
        Label17->setCaption((english ? "standard value " : "Normwert ") + si(s.nearest, 2) + "F (" +
                            localFixed(s.deviation, 2) + "%)");
    else
        Label17->setCaption(english ? "standard value ? F (?%)" : "Normwert ? F (?%)");
    FillCombinationGrid();
}

void TCapacitor::FillCombinationGrid() {
    if (pairs_.empty()) {
        StringGrid1->setRowCount(2);
        const char* none[] = {"0", "-", "-", "-", "-", "-"};
        for (int col = 0; col < 6; ++col) StringGrid1->setCell(col, 1, none[col]);
        return;
    }
    // One row more than there are pairs, for the headings. Setting the count also drops the rows
    // left over from a longer earlier list.
    StringGrid1->setRowCount(static_cast<int>(pairs_.size()) + 1);
    // Starts as 0, 1, 2 and so on, the order found, and is replaced as a whole when sorting is
    // chosen. Both cases then share the loop below.
    std::vector<int> order(pairs_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    if (CheckBox2->checked()) order = capacitor::sortedByDeviation(pairs_);
    for (std::size_t r = 0; r < order.size(); ++r) {
        const capacitor::Combination& c = pairs_[static_cast<std::size_t>(order[r])];
        const int row = static_cast<int>(r) + 1;
        // Shows the position at which the pair was found, not the row: if the third pair found has
        // the smallest deviation, the first sorted row carries the number 3.
        StringGrid1->setCell(0, row, std::to_string(order[r] + 1));
        StringGrid1->setCell(1, row, si(c.first, 0));
        StringGrid1->setCell(2, row, si(c.second, 0));
        StringGrid1->setCell(3, row, si(c.total, 0));
        StringGrid1->setCell(4, row, c.kind == 0 ? "p" : "s");
        StringGrid1->setCell(5, row, localFixed(c.deviation, 2));
    }
}

void TCapacitor::DecodeCapacitorMarking() {
    // Film and ceramic is the fallback when neither of the other two buttons is checked, so
    // RadioButtonKZ1 needs no test of its own.
    const capacitor::Family family = RadioButtonKZ2->checked()   ? capacitor::Family::Tantalum
                                     : RadioButtonKZ3->checked() ? capacitor::Family::SmdElectrolytic
                                                                 : capacitor::Family::FilmCeramic;
    const capacitor::Marking m = capacitor::DecodeCapacitorMarking(EditKZ1->text(), family);
    Label21->setCaption(m.line);
    // A marking that no known form reads is red, and the hint says so.
    const bool read = m.variant >= 1 && m.variant <= 90;
    // The variants of known forms lie between 1 and 21, and a text that fits none gives 0, 98 or
    // 99, so the span from 1 to 90 separates the two groups.
    EditKZ1->setColor(read ? colors::Window : colors::Red);
    // The hint is set here and not in applyTexts, and follows a change of language because the
    // language step calls this function again.
    EditKZ1->setHint(isEnglish() ? "a capacitor marking of the chosen kind; red when no known form reads it"
                                 : "eine Kondensator-Kennzeichnung der gewählten Art; rot, wenn keine bekannte Form passt");
    EditKZ1->setShowHint(true);
    Label13->setCaption(read ? (isEnglish() ? "marking form " : "Kennzeichnungsform ") + std::to_string(m.variant)
                             : " ");
}
