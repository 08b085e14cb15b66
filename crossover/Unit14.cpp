/*
 * Runs the band-pass window: it turns an impedance, two cut frequencies and a characteristic into
 * six part values, recognises the order those parts give, simulates them and draws the response. A
 * change of a design input enters at CalcBandPassComponents, which rewrites the part fields; a
 * change of a part enters at PartChange, which updates Design alone. Both then go through
 * ShowBandPassSlope before simulateAndDraw, because the simulation uses the order found there.
 * BandPassPartsBusy keeps the program's own writes to the part fields from starting simulations.
 * The first activation loads the settings and calculates the first design.
 */
#include "crossover/Unit14.h"

#include <cmath>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "crossover/part_steppers.h"
#include "crossover/section_chart.h"
#include "crossover/section_schematic.h"

using namespace platform;
using namespace crossover;

// Null at program start. The constructor does not set it, so the assignment is up to whoever
// creates the window.
TBP* BP = nullptr;

namespace {

/// The band-pass window's row of the window frame.
const frame::WindowRow kBandPassRow{
    "Bandpass", frame::kFilterFamily, "bandpass",
    {"Passive_band_pass_filter", "Bandpass-Filter", "filtersimulation.pdf", 14},
    "BP", frame::SaveKinds::ConfigTextExport, frame::PrintKind::WindowOnly};

// The extension is listed in both cases for file systems that distinguish them.
const char* const kSectionOpenFilter = "Korvalde config (*.kvlcfg)|*.kvlcfg;*.KVLCFG";

std::string localized(double value, int decimals) { return LocalizeDecimalMark(formatFixed(value, decimals), 0); }

// Text that is not a number becomes -1, which is no possible impedance, frequency or part value.
// An unreadable field therefore stays distinct from a typed 0.
double editValue(const Edit& edit) { return IsNumberText(edit.text()) ? ParseNumber(edit.text()) : -1; }

}  // namespace

// The order matters. The caption table holds pointers to the controls, so these must exist before
// the language is applied; the handlers come last, so the initial texts such as "8" and "1000"
// start no calculation.
TBP::TBP() : Form("BP"), Frame(*this, kBandPassRow) {
    createControls();
    frame::applyLanguage(*this);
    connectHandlers();
}

// ---- controls -------------------------------------------------------------------

void TBP::createControls() {
    setClientSize(1040, 640);
    setCaption("Bandpass");
    setHelpContext(14);
    // First row: impedance, the two cut frequencies and the characteristic.
    Label1 = label(nullptr, "Label1", 8, 11);
    Edit1 = edit(nullptr, "Edit1", 122, 8, 44, "8");
    Button2 = make<Button>(nullptr, "Button2");
    Button2->setBounds(168, 8, 20, 21);
    Button2->setCaption("<");
    Label2 = label(nullptr, "Label2", 198, 11);
    Edit2 = edit(nullptr, "Edit2", 322, 8, 50, "1000");
    UpDown2 = make<UpDown>(nullptr, "UpDown2");
    UpDown2->setBounds(372, 8, 17, 21);
    Label3 = label(nullptr, "Label3", 398, 11);
    Edit3 = edit(nullptr, "Edit3", 522, 8, 50, "5000");
    UpDown3 = make<UpDown>(nullptr, "UpDown3");
    UpDown3->setBounds(572, 8, 17, 21);
    ComboBox1 = comboBox(nullptr, "ComboBox1", 256, 104, 170, {}, -1, ComboStyle::DropDown);
    ComboBox1->setDropDownCount(15);
    ComboBox1->setText("Steilheit und Güte");

    // Parts: L1, C1, L2, C2, L3, C3 in two rows with their steppers and units;
    // the coil resistances beside their coils.
    struct PartPlace {
        const char* name;
        const char* unit;
        Edit** edit;
        const char* editName;
        UpDown** upDown;
        const char* upDownName;
        Edit** resistance;
        const char* resistanceName;
        int x, y;
    };
    // Each row holds the addresses of the window's own pointers, so the loop creates a control and
    // stores it in its member in one step. Capacitors have no resistance field and carry null
    // there. For L2 at x = 222 the edit starts at 246, the stepper at 310, the unit at 330, the
    // resistance at 356 and its "Ohm" at 399, which ends before the next column at 436.
    const PartPlace parts[6] = {
        {"L1", "mH", &Edit4, "Edit4", &UpDown1, "UpDown1", &Edit9, "Edit9", 8, 40},
        {"C1", "µF", &Edit5, "Edit5", &UpDown4, "UpDown4", nullptr, nullptr, 8, 70},
        {"L2", "mH", &Edit6, "Edit6", &UpDown5, "UpDown5", &Edit10, "Edit10", 222, 40},
        {"C2", "µF", &Edit7, "Edit7", &UpDown6, "UpDown6", nullptr, nullptr, 222, 70},
        {"L3", "mH", &Edit11, "Edit11", &UpDown7, "UpDown7", &Edit12, "Edit12", 436, 40},
        {"C3", "µF", &Edit13, "Edit13", &UpDown8, "UpDown8", nullptr, nullptr, 436, 70},
    };
    for (const PartPlace& p : parts) {
        PartLabels.push_back(label(nullptr, std::string("Label") + p.name, p.x, p.y + 3, p.name));
        *p.edit = edit(nullptr, p.editName, p.x + 24, p.y, 64, "0");
        UpDown* u = make<UpDown>(nullptr, p.upDownName);
        u->setBounds(p.x + 88, p.y, 17, 21);
        // The stepper's own position is never read; its handler uses just the direction of the
        // click. The wide range with wrap keeps either arrow from reaching an end where it would
        // stop working.
        u->setMin(-32767);
        u->setMax(32767);
        u->setWrap(true);
        *p.upDown = u;
        PartLabels.push_back(label(nullptr, std::string("Label") + p.name + "unit", p.x + 108, p.y + 3, p.unit));
        if (p.resistance) {
            *p.resistance = edit(nullptr, p.resistanceName, p.x + 134, p.y, 40, "0");
            PartLabels.push_back(label(nullptr, std::string("Label") + p.name + "R", p.x + 177, p.y + 3, "Ohm"));
        }
    }
    for (UpDown* u : {UpDown2, UpDown3}) {
        u->setMin(-32767);
        u->setMax(32767);
        u->setWrap(true);
    }
    Label7 = label(nullptr, "Label7", 436, 107, "Le (µH) :");
    Edit8 = edit(nullptr, "Edit8", 498, 104, 56, "0");
    Button5 = make<Button>(nullptr, "Button5");
    Button5->setBounds(556, 104, 20, 21);
    Button5->setCaption("<");
    Label17 = label(nullptr, "Label17", 8, 132, "Güten");

    GroupBox2 = make<GroupBox>(nullptr, "GroupBox2");
    GroupBox2->setBounds(570, 150, 190, 42);
    RadioButton1 = make<RadioButton>(GroupBox2, "RadioButton1");
    RadioButton1->setBounds(8, 17, 48, 17);
    RadioButton2 = make<RadioButton>(GroupBox2, "RadioButton2");
    RadioButton2->setBounds(62, 17, 60, 17);
    RadioButton3 = make<RadioButton>(GroupBox2, "RadioButton3");
    RadioButton3->setBounds(126, 17, 60, 17);
    RadioButton1->setChecked(true);

    // The import list, the estimate and the options; the buttons in the row at 100.
    ComboBox3 = comboBox(nullptr, "ComboBox3", 780, 160, 160, {}, -1, ComboStyle::DropDown);
    ComboBox3->setDropDownCount(13);
    ComboBox2 = comboBox(nullptr, "ComboBox2", 430, 104, 100, {}, -1);
    ComboBox2->setVisible(false);
    Label24 = label(nullptr, "Label24", 400, 132, "-");
    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(20, 160, 75, 25);
    Button1->setCaption("-");
    // This button lies within the bounds of GroupBox1, which is created after it. It serves the
    // cancel key and shares its handler with SpeedButton1.
    Button1->setCancel(true);
    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(8, 150, 552, 41);
    CheckBox1 = checkBox(GroupBox1, "CheckBox1", 8, 17, 52, "EQ");
    CheckBox2 = checkBox(GroupBox1, "CheckBox2", 66, 17, 64, "R1/R2");
    CheckBox3 = checkBox(GroupBox1, "CheckBox3", 132, 17, 92, "Imp.Korr.");
    CheckBox4 = checkBox(GroupBox1, "CheckBox4", 226, 17, 106, "LS-Imp.gang");
    CheckBox5 = checkBox(GroupBox1, "CheckBox5", 334, 17, 120, "LS-Frequ.gang");
    CheckBox6 = checkBox(GroupBox1, "CheckBox6", 470, 17, 40, "°", true);

    const ButtonPlace row[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Update},
        {&SpeedButton3, "SpeedButton3", Glyph::Print}, {&SpeedButton4, "SpeedButton4", Glyph::Help},
        {&SpeedButton5, "SpeedButton5", Glyph::Save},  {&SpeedButton6, "SpeedButton6", Glyph::Open},
        {&SpeedButton7, "SpeedButton7", Glyph::Right},
    };
    buttonRow(row, 8, 100);

    PaintBox1 = make<PaintBox>(nullptr, "PaintBox1");
    PaintBox1->setBounds(660, 8, 370, 90);
    PaintBox1->setCursor(Cursor::Hand);
    Image1 = make<Image>(nullptr, "Image1");
    Image1->setBounds(656, 4, 376, 124);
    Image1->setCursor(Cursor::Hand);
    Image1->picture().setSize(376, 124);
    // The picture is drawn once, here, and does not depend on the design. Image1 covers the whole
    // area of PaintBox1 and starts hidden, so the schematic of the current design is what shows
    // first.
    drawBandPassPicture(Image1->picture().canvas(), 376, 124);
    Image1->pictureChanged();
    Image1->setVisible(false);
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> TBP::captionTable() {
    // The columns after the control are the German and English caption, then the German and
    // English hint. A null marks a text that the table does not supply, as for buttons that carry
    // a glyph.
    return {
        {SpeedButton1, nullptr, nullptr, "Fenster schließen", "close window"},
        {SpeedButton2, nullptr, nullptr, "Daten und Simulation aktualisieren", "update data and graphics"},
        {SpeedButton3, nullptr, nullptr, "Drucken", "print"},
        {SpeedButton4, nullptr, nullptr, "Hilfe", "help"},
        {SpeedButton5, nullptr, nullptr, "Konfiguration in Datei speichern oder exportieren",
         "save configuration or export to file"},
        {SpeedButton6, nullptr, nullptr, "Konfiguration aus Datei laden", "load configuration from file"},
        {SpeedButton7, nullptr, nullptr, "Ergebnis für andere Module (RAM) exportieren",
         "export result for other modules (RAM)"},
        {Label1, "Impedanz  Z (Ohm)", "impedance Z (Ohm)", nullptr, nullptr},
        {Label2, "untere Frequenz fgu", "lower cut freq. fl", nullptr, nullptr},
        {Label3, "obere Frequenz fgo", "upper cut freq. fu", nullptr, nullptr},
        {GroupBox1, "Simulation", "simulation", nullptr, nullptr},
        {CheckBox3, "Imp.Korr.", "imp.corr.", nullptr, nullptr},
        {CheckBox4, "LS-Imp.gang", "LS imp.resp.", nullptr, nullptr},
        {CheckBox5, "LS-Frequ.gang", "LS freq.resp.", nullptr, nullptr},
        {CheckBox6, nullptr, nullptr, "zeige Phasenverlauf in Simulation", "show phase response in simulation"},
        {GroupBox2, "BP 4.Ordnung", "BP 4th order", "Beschaltung", "circuit"},
        {RadioButton1, "SK", "SR", "Saug- und Sperrkreis L1 C1 L2 C2", "suction and rejection circuits L1 C1 L2 C2"},
        {RadioButton2, "TPHP", "LPHP", "Tiefpass mit nachfolgendem Hochpass L1 C1 C2 L2",
         "low pass with adjacent high pass L1 C1 C2 L2"},
        {RadioButton3, "HPTP", "HPLP", "Hochpass mit nachfolgendem Tiefpass C1 L1 L2 C2",
         "high pass with adjacent low pass C1 L1 L2 C2"},
        {Label24, nullptr, nullptr, "Versuch Resonanzfrequenz und Güte jedes Filterzweigs aus Simulationsergebnis zu errechnen",
         "attempt to calculate resonance frequency and quality of each filter part from simulation result"},
        {Edit1, nullptr, nullptr, "Impedanz des Lautsprechers: über 0, bis 50 Ohm üblich",
         "impedance of the speaker: above 0, up to 50 ohm usual"},
        {Edit2, nullptr, nullptr, "10 .. 20000 Hz, unter der oberen Frequenz (100 .. 15000 Hz üblich)",
         "10 .. 20000 Hz, below the upper frequency (100 .. 15000 Hz usual)"},
        {Edit3, nullptr, nullptr, "10 .. 20000 Hz, über der unteren Frequenz (100 .. 15000 Hz üblich)",
         "10 .. 20000 Hz, above the lower frequency (100 .. 15000 Hz usual)"},
        {Edit8, nullptr, nullptr, "0 .. 10000 µH", "0 .. 10000 µH"},
        {UpDown1, nullptr, nullptr, "Normwerte auf/ab", "Normwerte auf/ab"},
        {UpDown4, nullptr, nullptr, "Normwerte auf/ab", "Normwerte auf/ab"},
        {UpDown5, nullptr, nullptr, "Normwerte auf/ab", "Normwerte auf/ab"},
        {UpDown6, nullptr, nullptr, "Normwerte auf/ab", "Normwerte auf/ab"},
        {UpDown7, nullptr, nullptr, "Normwerte auf/ab", "Normwerte auf/ab"},
        {UpDown8, nullptr, nullptr, "Normwerte auf/ab", "Normwerte auf/ab"},
    };
}

void TBP::applyListTexts(bool english) {
    // Replacing the texts leaves no item selected: the first activation then
    // selects the 4th-order Butterworth.
    std::vector<std::string> characteristics;
    for (const BandPassCharacteristic& c : BandPassCharacteristics())
        characteristics.push_back(english ? c.english : c.german);
    // The selection has to be read before setItems, which drops it. It is put back afterwards, so
    // a change of language keeps the chosen characteristic; the placeholder text is set just when
    // nothing was selected, since it would otherwise replace the item shown.
    const int selected = ComboBox1->itemIndex();
    ComboBox1->setItems(characteristics);
    ComboBox1->setItemIndex(selected);
    if (selected < 0) ComboBox1->setText(english ? "filter characteristics" : "Filter-Charakteristik");
    ComboBox2->setItems(english ? std::vector<std::string>{"export to RAM", "export to file"}
                                : std::vector<std::string>{"Export in RAM", "Export in Datei"});
    ComboBox2->setItemIndex(-1);
    // The order of these entries is a contract with ComboBox3Change, which decides by position: 0
    // to 2 are impedance curves, 3 to 5 frequency responses and 6 to 11 box simulations.
    std::vector<std::string> imports;
    for (int k = 1; k <= 3; ++k) imports.push_back((english ? "imp.measmt. " : "Imp.gang ") + std::to_string(k));
    for (int k = 1; k <= 3; ++k) imports.push_back((english ? "freq.measmt. " : "Freq.gang ") + std::to_string(k));
    for (int k = 1; k <= 6; ++k)
        imports.push_back((english ? "box simulation " : "Box-Simulation ") + std::to_string(k));
    ComboBox3->setItems(imports);
    ComboBox3->setItemIndex(-1);
    ComboBox3->setText(english ? "import" : "Import");
}

void TBP::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
}

void TBP::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
}

// ---- handlers -------------------------------------------------------------------

void TBP::connectHandlers() {
    OnCreate = handler(this, &TBP::FormCreate);
    OnShow = handler(this, &TBP::FormShow);
    OnActivate = handler(this, &TBP::FormActivate);
    OnPaint = handler(this, &TBP::FormPaint);
    OnResize = handler(this, &TBP::FormResize);
    OnClose = handler(this, &TBP::FormClose);
    OnMouseMove = handler(this, &TBP::FormMouseMove);
    for (Edit* e : {Edit1, Edit2, Edit3}) e->OnChange = handler(this, &TBP::DesignChange);
    ComboBox1->OnChange = handler(this, &TBP::DesignChange);
    // Edit8, the Le field, is connected here and not to DesignChange: a new Le changes the
    // recognised order and the simulation but does not recalculate the parts.
    for (Edit* e : {Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13})
        e->OnChange = handler(this, &TBP::PartChange);
    for (CheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        c->OnClick = handler(this, &TBP::OptionClick);
    for (RadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        r->OnClick = handler(this, &TBP::RadioButtonClick);
    CheckBox6->OnClick = handler(this, &TBP::CheckBox6Click);
    GroupBox1->OnClick = handler(this, &TBP::GroupBox1Click);
    ComboBox3->OnChange = handler(this, &TBP::ComboBox3Change);
    Button2->OnClick = handler(this, &TBP::Button2Click);
    Button5->OnClick = handler(this, &TBP::Button5Click);
    const std::pair<UpDown*, Edit*> steppers[6] = {{UpDown1, Edit4}, {UpDown4, Edit5}, {UpDown5, Edit6},
                                                   {UpDown6, Edit7}, {UpDown7, Edit11}, {UpDown8, Edit13}};
    for (const auto& [u, e] : steppers) {
        // A plain copy is captured because before C++20 a lambda cannot capture a structured
        // binding by name.
        Edit* target = e;
        u->OnChangingEx = [this, target](Control&, bool&, int, UpDownDirection d) { stepPart(*target, d); };
    }
    // Both frequencies are passed to the step function, so it can take the other limit into
    // account. If either field holds no positive number, the arrow does nothing.
    UpDown2->OnChangingEx = [this](Control&, bool&, int, UpDownDirection d) {
        const double fu = stepperValue(Edit2->text());
        const double fo = stepperValue(Edit3->text());
        if (fu > 1e-11 && fo > 1e-11) Edit2->setText(stepperText(stepLowerCutFrequency(fu, fo, d), 0));
    };
    UpDown3->OnChangingEx = [this](Control&, bool&, int, UpDownDirection d) {
        const double fu = stepperValue(Edit2->text());
        const double fo = stepperValue(Edit3->text());
        if (fu > 1e-11 && fo > 1e-11) Edit3->setText(stepperText(stepUpperCutFrequency(fu, fo, d), 0));
    };
    PaintBox1->OnClick = handler(this, &TBP::PaintBox1Click);
    PaintBox1->OnPaint = handler(this, &TBP::PaintBox1Paint);
    Image1->OnClick = handler(this, &TBP::Image1Click);
    SpeedButton1->OnClick = handler(this, &TBP::SpeedButton1Click);
    Button1->OnClick = handler(this, &TBP::SpeedButton1Click);
    SpeedButton2->OnClick = handler(this, &TBP::SpeedButton2Click);
    SpeedButton3->OnClick = handler(this, &TBP::SpeedButton3Click);
    SpeedButton4->OnClick = handler(this, &TBP::SpeedButton4Click);
    SpeedButton5->OnClick = handler(this, &TBP::SpeedButton5Click);
    SpeedButton6->OnClick = handler(this, &TBP::SpeedButton6Click);
    SpeedButton7->OnClick = handler(this, &TBP::SpeedButton7Click);
}

// The new text fires the field's change handler, so a step takes the same path as typing:
// PartChange stores the value, rounded to three significant digits, and simulates if automatic
// drawing is on.
void TBP::stepPart(Edit& edit, UpDownDirection d) {
    // Coils and capacitors share the limits of the coil steppers.
    edit.setText(FormatSignificant(stepCoil(stepperValue(edit.text()), d), 3));
}

void TBP::FormCreate(Control&) {
    BandPassOrder = 0;
    BandPassFirstActivation = true;
    // Read this flag against its name: false means that changes of the part fields must not
    // simulate. CalcBandPassComponents sets it to true once the first design is complete.
    BandPassPartsBusy = false;
}

void TBP::FormShow(Control&) {
    Frame.beginShowing();
    {
        const IniFile ini = SettingsStore();
        Frame.readActivationOptions(ini);
        ReadCsvSettings(ini);
    }
    OpenDialog1.filter = kSectionOpenFilter;
    OpenDialog1.defaultExt = "kvlcfg";
    frame::applyLanguage(*this);
    applyListTexts(isEnglish());
    // The quality text is composed in the current language, so it is rebuilt after the captions
    // have been applied.
    ShowBandPassSlope();
}

void TBP::FormActivate(Control&) {
    // The rest runs once per created window. Coming back to the window later must not reload the
    // settings over what the user has entered since.
    if (!BandPassFirstActivation) return;
    {
        const IniFile ini = SettingsStore();
        Frame.readActivationOptions(ini);
    }
    if (Frame.gateOpen()) readSettingsSection();
    setCaption(isEnglish() ? "band pass" : "Bandpass ");
    // Acts when no characteristic has been selected so far, for example because the gate was
    // closed and the settings were not read.
    if (ComboBox1->itemIndex() < 0) ComboBox1->setItemIndex(kBandPassDefaultItem);
    BandPassFirstActivation = false;
    CalcBandPassComponents();
}

void TBP::FormPaint(Control&) {
    const frame::WindowFrame::PaintScope scope(Frame);
    Frame.paintBasics();
    frame::applyLanguage(*this);
    // Run at each paint, because the sources of the options can change while this window is open.
    // ComboBox3Change also relies on it and just asks for a repaint after an import.
    UpdateBandPassOptions();
    setDriverHints();
    Frame.drawChartInPaint([this] { DrawBandPassChart(); });
}

// A new size changes the chart frame but not the curve, so the existing response is drawn again
// without a simulation.
void TBP::FormResize(Control&) { Frame.repaintWithChart([this] { DrawBandPassChart(); }); }

void TBP::FormClose(Control&, CloseAction&) { writeSettingsSection(); }

void TBP::FormMouseMove(Control&, ShiftState shift, int x, int y) {
    const bool english = isEnglish();
    // Only an order above 1 counts here as a valid band pass. The readout is shown as the window's
    // caption, and the state of the left mouse button is passed along with it.
    SectionReadout r{"band pass", "Bandpass", bandPassOrderText(BandPassOrder, english), BandPassOrder > 1,
                     CheckBox6->checked(), shift.left};
    std::string caption = sectionReadoutCaption(r, chartFrame(), clientWidth(), clientHeight(), x, y, Response,
                                                english);
    // The band pass writes " dB" without the blank behind it.
    const std::string::size_type db = caption.rfind(" dB ");
    // The match starts at the blank before "dB", so the blank behind it is three characters
    // further on: "-3.0 dB 45" becomes "-3.0 dB45". The search runs from the end and so changes
    // the last match alone.
    if (db != std::string::npos) caption.erase(db + 3, 1);
    setCaption(caption);
}

void TBP::DesignChange(Control&) { CalcBandPassComponents(); }

void TBP::PartChange(Control& sender) {
    const std::pair<Edit*, double*> values[9] = {
        {Edit4, &Design.parts.L1}, {Edit5, &Design.parts.C1}, {Edit6, &Design.parts.L2},
        {Edit7, &Design.parts.C2}, {Edit11, &Design.parts.L3}, {Edit13, &Design.parts.C3},
        {Edit9, &Design.L1R},      {Edit10, &Design.L2R},     {Edit12, &Design.L3R}};
    // Just the field that changed is read back. The other parts keep the values held in Design,
    // which can be more exact than their three-digit texts. Edit8 matches no row;
    // ShowBandPassSlope reads it.
    for (const auto& [e, v] : values)
        if (&sender == e) *v = editValue(*e);
    ShowBandPassSlope();
    partChanged();
}

void TBP::OptionClick(Control&) {
    ShowBandPassSlope();
    partChanged();
}

void TBP::RadioButtonClick(Control&) {
    // The choice of circuit is no input of the part calculation, so the part values stay and just
    // the order they give in the new arrangement is determined again.
    ShowBandPassSlope();
    partChanged();
}

void TBP::partChanged() {
    // CalcBandPassComponents writes six fields, and each changed text comes back through
    // PartChange. Without the flag that would mean up to six simulations, most of them of a mix of
    // old and new parts.
    if (Frame.autoDraw() && BandPassPartsBusy) simulateAndDraw();
}

// The simulation runs whatever the argument is; `always` is only handed on to the redraw.
void TBP::simulateAndDraw(bool always) {
    SimulateBandPass();
    Frame.repaintWithChart([this] { DrawBandPassChart(); }, always);
}

// The phase tick changes what is drawn, not what is calculated, so no simulation is needed.
void TBP::CheckBox6Click(Control&) { Frame.repaintWithChart([this] { DrawBandPassChart(); }, true); }
void TBP::GroupBox1Click(Control&) { UpdateBandPassOptions(); }

void TBP::ComboBox3Change(Control&) {
    const int item = ComboBox3->itemIndex();
    if (item < 0 || item > 11) return;
    const int branch = CrossoverBranch::BandPass;
    if (item <= 2) {
        const bool imported = importListItem(branch, item, Curves);
        // A failed import unticks and disables the option, so no simulation can ask for a curve
        // that is not there. A successful one enables the box but leaves the tick to the user.
        if (!imported) CheckBox4->setChecked(false);
        CheckBox4->setEnabled(imported);
    } else if (item <= 5) {
        // A failed response import leaves the earlier range as it was.
        const int first = Curves.response.first;
        const int last = Curves.response.last;
        const bool imported = importListItem(branch, item, Curves);
        if (!imported) {
            Curves.response.first = first;
            Curves.response.last = last;
            CheckBox5->setChecked(false);
        }
        CheckBox5->setEnabled(imported);
    } else {
        // The list position is turned into a simulation number counted from 1: item 6 is box
        // simulation 1 and item 11 is number 6.
        const bool imported = importBoxSimulation(branch, item - 5, Curves.response) == ImportOutcome::Imported;
        if (!imported) frame::tell("not enough data", "keine oder zu wenig Daten");
        // A box simulation replaces the response: the box is always unticked first.
        CheckBox5->setChecked(false);
        CheckBox5->setEnabled(imported);
    }
    repaint();
}

void TBP::Button2Click(Control&) {
    const double z = NominalImpedance(CurrentDriver.Re);
    // An impedance up to 0.1 gets one decimal, because without it 0.1 would appear as "0"; larger
    // ones are shown whole. Writing the field triggers DesignChange, so the parts are recalculated
    // for the new impedance.
    Edit1->setText(localized(z, z <= 0.1 ? 1 : 0));
}

void TBP::Button5Click(Control&) { Edit8->setText(localized(CurrentDriver.Le, 0)); }

void TBP::setDriverHints() {
    // Formats the values in the same way as the two button handlers, so the hint announces exactly
    // the text that a click will enter. A change to one needs the same change to the other.
    const double z = NominalImpedance(CurrentDriver.Re);
    Button2->setHint("TSP: " + localized(z, z <= 0.1 ? 1 : 0) + " Ohm");
    Button5->setHint("TSP: " + localized(CurrentDriver.Le, 0) + " uH");
}

void TBP::PaintBox1Paint(Control&) {
    if (!Image1->visible()) DrawBandPassSchematic();
}
void TBP::PaintBox1Click(Control&) { Image1->setVisible(!Image1->visible()); }
void TBP::Image1Click(Control&) {
    Image1->setVisible(!Image1->visible());
    // Hiding the picture uncovers the paint box, so the schematic is drawn at once. PaintBox1Click
    // needs no such step, as a click there brings the picture to the front.
    if (!Image1->visible()) DrawBandPassSchematic();
}

void TBP::SpeedButton1Click(Control&) { close(); }

void TBP::SpeedButton2Click(Control&) {
    // Options whose source is gone are unticked first, so that the simulation below does not run
    // with them.
    UpdateBandPassOptions();
    // With AutoFilterSim off this is the one way to a simulation of the parts shown.
    simulateAndDraw(true);
}

void TBP::SpeedButton3Click(Control&) { Frame.runPrint({}); }
void TBP::SpeedButton4Click(Control&) { Frame.help(); }

// ---- the section's routines ---------------------------------------------------------

BandPassCircuit TBP::circuit() const {
    if (RadioButton2->checked()) return BandPassCircuit::LowThenHigh;
    if (RadioButton3->checked()) return BandPassCircuit::HighThenLow;
    // The fallback when neither of the other two is checked; it matches the button that
    // createControls checks.
    return BandPassCircuit::SuctionRejection;
}

void TBP::CalcBandPassComponents() {
    // Keeps the field writes below from starting simulations. It is set to true again at the very
    // end, also when automatic drawing is off.
    BandPassPartsBusy = false;
    const double z = editValue(*Edit1);
    double fu = editValue(*Edit2);
    // If both frequencies are unreadable, editValue gives -1 twice. Moving the lower one to -2
    // keeps it below the upper one, so the pair does not look like two equal frequencies.
    if (fu < 0) fu = -2;
    const double fo = editValue(*Edit3);
    const double le = editValue(*Edit8);
    Design.Z = z;
    Design.fu = fu;
    Design.fo = fo;
    Design.Le = le;
    const BandPassInputColours colours = bandPassInputColours(z, fu, fo, le);
    Edit8->setColor(colours.le);
    Edit1->setColor(colours.z);
    Edit2->setColor(colours.fu);
    Edit3->setColor(colours.fo);
    const BandPassParts parts = bandPassPartsFor(ComboBox1->itemIndex(), z, fu, fo, le);
    // A write that changes the text re-reads the rounded value; an unchanged
    // text keeps the value just computed.
    const std::pair<Edit*, double> writes[6] = {{Edit5, parts.C1}, {Edit7, parts.C2}, {Edit4, parts.L1},
                                                {Edit6, parts.L2}, {Edit13, parts.C3}, {Edit11, parts.L3}};
    // Must come before the field writes. Suppose C1 is 12.3456: if the field showed something
    // else, writing "12.3" fires PartChange and Design takes 12.3; if it already showed "12.3",
    // nothing fires and 12.3456 stays. Assigned afterwards, this line would undo the rounding in
    // the first case.
    Design.parts = parts;
    for (const auto& [e, v] : writes) e->setText(FormatSignificant(v, 3));
    // Called explicitly because field writes that leave the texts unchanged trigger no handler,
    // while the impedance or the frequencies may still have changed the quality text.
    ShowBandPassSlope();
    if (Frame.autoDraw()) simulateAndDraw();
    BandPassPartsBusy = true;
}

void TBP::ShowBandPassSlope() {
    // Le is read again here and not in PartChange, so each path into this routine works with the
    // value in the field.
    Design.Le = editValue(*Edit8);
    Edit8->setColor(bandPassLeColour(Design.Le));
    BandPassOrder = recognizeBandPassOrder(Design, circuit());
    // The tick for the speaker response, CheckBox5, is left out; the four that count are
    // equaliser, pad, impedance correction and speaker impedance.
    const bool ticked = CheckBox1->checked() || CheckBox2->checked() || CheckBox3->checked() || CheckBox4->checked();
    Label17->setCaption(bandPassQualityText(Design, BandPassOrder, ticked, isEnglish()));
}

SectionOptions TBP::checkedOptions() const {
    SectionOptions o;
    o.eq = CheckBox1->checked();
    o.pad = CheckBox2->checked();
    o.impCorr = CheckBox3->checked();
    o.speakerImpedance = CheckBox4->checked();
    o.speakerResponse = CheckBox5->checked();
    return o;
}

void TBP::SimulateBandPass() {
    // The order is C1, L1, L1R, then the same for the second and third pair, and it must match the
    // order of the colour record. It differs from the order of the fields in the window, where
    // each coil comes first.
    Edit* edits[9] = {Edit5, Edit4, Edit9, Edit7, Edit6, Edit10, Edit13, Edit11, Edit12};
    BandPassPartColours colours{};
    // The present colours go in as the starting state and the result is written back, so the
    // colour function can leave a field as it is.
    for (std::size_t k = 0; k < 9; ++k) colours[k] = edits[k]->color();
    colours = bandPassPartColours(Design, BandPassOrder, colours);
    for (std::size_t k = 0; k < 9; ++k) edits[k]->setColor(colours[k]);
    // The qualification is required: inside the class the plain name finds the member function of
    // the same name, which takes no arguments and hides the free one.
    Estimate = crossover::SimulateBandPass(Design, BandPassOrder, checkedOptions(), Curves, Response);
    Label24->setCaption(bandPassEstimateText(Estimate, isEnglish()));
}

void TBP::simulateDisplayed() { SimulateBandPass(); }

void TBP::UpdateBandPassOptions() {
    const SectionOptions sources = optionSources(CrossoverBranch::BandPass, Curves);
    CheckBox* boxes[5] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5};
    const bool present[5] = {sources.eq, sources.pad, sources.impCorr, sources.speakerImpedance,
                             sources.speakerResponse};
    for (int k = 0; k < 5; ++k) {
        // Unticking belongs to disabling: checkedOptions reads the tick alone, so a box that was
        // disabled but still ticked would go on requesting its source. An available source enables
        // the box without ticking it.
        if (!present[k]) boxes[k]->setChecked(false);
        boxes[k]->setEnabled(present[k]);
    }
}

// ---- the settings section [Bandpass] ---------------------------------------------------

void TBP::readSettingsSection() {
    const char* section = Frame.row().settingsSection;
    const IniFile ini = SettingsStore();
    // Missing keys read as 0, which fails the limits below, so a first start ends up with 4 ohm,
    // 1000 Hz and 5000 Hz.
    const double z = ini.readFloat(section, "Z", 0);
    const double fu = ini.readFloat(section, "fu", 0);
    const double fo = ini.readFloat(section, "fo", 0);
    const int order = ini.readInteger(section, "Ordnung", 2);
    auto text = [](double v) { return LocalizeDecimalMark(frame::iniFloatText(v), 0); };
    Edit1->setText(z <= 1e-11 || z > 1000 ? "4" : text(z));
    // The accepted range is above 10 up to 10000, so exactly 10 gives the default. The negated
    // comparison here and in the next line also catches a value that is not a number, for which
    // every ordinary comparison is false.
    Edit2->setText(!(fu > 10) || fu > 10000 ? "1000" : text(fu));
    Edit3->setText(!(fo > fu) || fo > 50000 ? "5000" : text(fo));
    ComboBox1->setItemIndex(order == 1 ? 0 : kBandPassDefaultItem);
    const struct {
        const char* key;
        Edit* edit;
        double limit;
    } parts[4] = {{"L1", Edit4, 1000}, {"C1", Edit5, 10000}, {"L2", Edit6, 1000}, {"C2", Edit7, 10000}};
    for (const auto& p : parts) {
        const double v = ini.readFloat(section, p.key, 0);
        // Both limits are exclusive: a coil of 1000 or a capacitor of 10000 is ignored, as is a
        // missing key, which reads as 0. The field then keeps its text.
        if (v > 1e-11 && v < p.limit) p.edit->setText(text(v));
    }
}

void TBP::writeSettingsSection() {
    // The fallbacks 4, 1000 and 5000 repeat the defaults of readSettingsSection, so an unreadable
    // field is stored as the value that reading would choose anyway.
    auto numberOr = [](const Edit& e, double fallback) {
        return IsNumberText(e.text()) ? ParseNumber(e.text()) : fallback;
    };
    const char* section = Frame.row().settingsSection;
    Frame.writeSettingsSection([&](IniText& t) {
        t.set(section, "Z", frame::iniFloatText(numberOr(*Edit1, 4)));
        t.set(section, "fu", frame::iniFloatText(numberOr(*Edit2, 1000)));
        t.set(section, "fo", frame::iniFloatText(numberOr(*Edit3, 5000)));
        // Just two cases are kept: the first list item is stored as 1 and any other as 2, which
        // readSettingsSection turns into the default item.
        t.set(section, "Ordnung", ComboBox1->itemIndex() == 0 ? "1" : "2");
        const std::pair<const char*, Edit*> parts[4] = {{"L1", Edit4}, {"C1", Edit5}, {"L2", Edit6}, {"C2", Edit7}};
        // The parts have no fallback: a field that holds no number writes no key here.
        for (const auto& [key, e] : parts)
            if (IsNumberText(e->text())) t.set(section, key, frame::iniFloatText(ParseNumber(e->text())));
    });
}
