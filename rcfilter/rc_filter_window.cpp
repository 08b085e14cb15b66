/*
 * Runs the RC filter designer: it reads the edits, solves the missing component values, simulates
 * the chosen response and draws it below the controls. A change of a value goes through
 * RecalcRcFilter, which fills State from the inputs and ends in SimulateRcFilter; that stores a
 * result and asks for a repaint, and DrawRcChart draws from State alone. Type, variant and chart
 * kind are chosen by buttons and a scroll bar and kept in State too. The EditsLive flag holds back
 * recalculation while code writes several controls at once, and computed edits are disabled so
 * that writing results does not start another round. The mouse read-out uses the geometry and
 * scales saved by the last drawing.
 */
#include "rcfilter/rc_filter_window.h"

#include <cmath>

#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/tool_window.h"
#include "frame/window_captions.h"
#include "rcfilter/rc_filter_readout.h"
#include "rcfilter/rc_schematics.h"

using namespace platform;
using namespace rcf;

TRCForm* RCForm = nullptr;

namespace {

/// Captions are kept on show; the paint reads the language and the colour.
const frame::WindowRow kRcFilterRow{
    .settingsSection = "", .family = frame::kNoFamily, .configSection = "RCfilter",
    .help = {"#Electronics_modules", "#Elektronikmodule", "", 39}, .saveName = "RCFilter",
    .saveKinds = frame::SaveKinds::ConfigTextExport, .print = frame::PrintKind::WindowOnly,
    .asksAboutDriver = false, .writesSaveDate = false, .drawsOnRequest = false,
    .onPaint = frame::kLanguage | frame::kColor,
    .onShow = frame::kLanguage | frame::kColor | frame::kCsvKeys | frame::kMargins | frame::kOnlineHelp |
              frame::kInitDir | frame::kCsvFileExt | frame::kAskRcChain,
    .onActivate = 0, .configDialogs = true};

/// A unit label: the caption that scales the edit's number, and how.
struct Unit {
    const char* scaled;    ///< the caption under which the factor applies
    const char* other;
    double factor;         ///< text number x factor = internal value
};
// The factors fix the internal units: Ohm, µF, Hz, ms and V. An edit showing 10 under kOhm is
// 10000 inside, 100 under nF is 0.1, and 100 under µs is 0.1.
constexpr Unit kResistance{"kOhm", "Ohm", 1000};
constexpr Unit kCapacitance{"nF", "µF", 0.001};
constexpr Unit kFrequency{"kHz", "Hz", 1000};
constexpr Unit kTime{"µs", "ms", 0.001};
constexpr Unit kVoltage{"mV", "V", 0.001};

const Unit& unitOf(Quantity q) {
    switch (q) {
    case R1: case R2: case R3: return kResistance;
    case C0: case C1: case C2: return kCapacitance;
    case Fc1: case Fc2: return kFrequency;
    // The three time constants end here, and so would a quantity added without its own case.
    default: return kTime;
    }
}

/// The number of an edit's text, -1 when it is no number, in the unit its label shows.
double readScaled(const Edit& edit, const Label& unit, const Unit& u) {
    // The -1 for an unreadable text is scaled as well, to -1000 under kOhm for instance, but it
    // stays negative and so still fails aboveTiny.
    const double v = IsNumberText(edit.text()) ? ParseNumber(edit.text()) : -1;
    // The label's caption is the only record of the unit in use. It must match the text in the
    // Unit table exactly; with a different caption the number is taken as already internal.
    return unit.caption() == u.scaled ? v * u.factor : v;
}

// The inverse of readScaled: 10000 Ohm is written as 10 while the label says kOhm and as 10000
// while it says Ohm. Both must use the same Unit, or a value written and read back would change.
std::string shownScaled(double value, const Label& unit, const Unit& u, int decimals) {
    return localFixed(unit.caption() == u.scaled ? value / u.factor : value, decimals);
}

// The small threshold stands in for zero, so that a rounding remnant does not count as a value. A
// NaN compares false and is rejected too.
bool aboveTiny(double v) { return v > 1e-11; }
/// An input voltage above 0 up to 1 kV; a simulation frequency above 0 up to 10 MHz.
bool voltageValid(double v) { return aboveTiny(v) && v <= 1000; }
bool frequencyValid(double f) { return aboveTiny(f) && f <= 1e7; }
constexpr frame::Range kSimulationFrequency = frame::aboveUpTo(0, 1e7);
/// The valid range of a value edit in the unit its label starts with.
frame::Range shownRange(Quantity q) {
    switch (q) {
    case R1: case R2: case R3: return frame::aboveUpTo(0, 1e5);   // kOhm
    case C0: case C1: case C2: return frame::aboveUpTo(0, 1e7);   // nF
    case Fc1: case Fc2: return frame::aboveUpTo(0, 1e4);          // kHz
    default: return frame::aboveUpTo(0, 1e9);                     // µs
    }
}

// The hand cursor shows that the label reacts to the mouse; the double click itself is attached in
// connectHandlers.
Label* unitLabel(Form& f, Control* parent, const char* name, int left, int top, const char* caption) {
    Label* l = f.label(parent, name, left, top, caption);
    l->setFontStyle(false, false, true);
    l->setCursor(Cursor::Hand);
    return l;
}

RadioButton* radio(Form& f, Control* parent, const char* name, int left, int top, int width, const char* caption = "",
                   bool checked = false) {
    // Handlers are attached only after all controls exist, so checking a button here starts no
    // simulation.
    auto* r = frame::placed<RadioButton>(f, parent, name, left, top, width, 17, caption);
    r->setChecked(checked);
    return r;
}

}  // namespace

TRCForm::TRCForm() : Form("RCForm"), Frame(*this, kRcFilterRow) {
    // A change of language: the captions and the filter's texts and results; the paint draws the chart.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        Frame.saveDialog.filter =
            frame::saveFilter(frame::SaveKinds::ConfigTextExport, CsvSettings.CSV_fileext, isEnglish());
        SetupRcFilterType();
    }));
    // The order matters from here on: the caption table copies control pointers, so the controls
    // must exist before the texts are applied, and the handlers come after both, so that building
    // the window does not run them. FormCreate then sets up the state the handlers work with.
    createControls();
    setHelpContext(Frame.helpContext());
    setPosition(FormPosition::ScreenCenter);
    Frame.saveDialog.fileName = "RCFilter";
    Frame.openDialog.fileName = "RC-Filter";
    frame::applyLanguage(*this);
    connectHandlers();
    FormCreate();
}

// ---- controls ---------------------------------------------------------------------

void TRCForm::createControls() {
    setClientSize(1040, 600);
    setColor(colors::White);
    setCaption("RC-Filter");
    GroupBox2 = frame::placed<GroupBox>(*this, nullptr, "GroupBox2", 8, 8, 150, 196, "Typ");
    // Addresses of the members, so that the loop can fill them by index. Index i belongs to filter
    // type i + 1, a relation that typeButtons and SetupRcFilterType rely on.
    RadioButton** types[] = {&RadioButtonTyp1, &RadioButtonTyp2, &RadioButtonTyp3, &RadioButtonTyp4,
                             &RadioButtonTyp5, &RadioButtonTyp6, &RadioButtonTyp7, &RadioButtonTyp8,
                             &RadioButtonTyp9, &RadioButtonTyp10};
    for (int i = 0; i < 10; ++i) {
        const std::string name = "RadioButtonTyp" + std::to_string(i + 1);
        *types[i] = radio(*this, GroupBox2, name.c_str(), 8, 16 + 17 * i, 136, "", i == 0);
    }
    // The ten schematics lie on the same spot and are each drawn once. SetupRcFilterType shows the
    // one of the current type and hides the others, so a change of type needs no redrawing of
    // them.
    for (int i = 0; i < 10; ++i) {
        Image* image = frame::placed<Image>(*this, nullptr, ("Image" + std::to_string(i + 1)).c_str(), 164, 8, 160, 96);
        image->setPicture(std::make_shared<Picture>(160, 96));
        drawTypeSchematic(image->picture().canvas(), 160, 96, i + 1);
        image->pictureChanged();
        image->setVisible(i == 0);
        Images[std::size_t(i)] = image;
    }
    // The position is the number of the definition variant, which decides what is given and what
    // is computed. The maximum of 5 is provisional; SetupRcFilterType sets it to the variant count
    // of the type.
    ScrollBar1 = scrollBar(nullptr, "ScrollBar1", 164, 110, 160, 1, 1, 5);
    ScrollBar1->setShowHint(true);
    LabelVariante = label(nullptr, "LabelVariante", 164, 132);
    createValueFields();
    createSimulationControls();

    CheckBoxRIAA = checkBox(nullptr, "CheckBoxRIAA", 330, 146, 200);
    CheckBoxRIAA->setVisible(false);
    // Shared by two results: the deviation from the RIAA reference in the frequency chart and the
    // summary of a sine simulation. SimulateRcFilter empties it first, so that neither outlives a
    // change of chart.
    LabelRIAAdelta = label(nullptr, "LabelRIAAdelta", 330, 172);
    CheckBox2 = checkBox(nullptr, "CheckBox2", 540, 146, 208);
    CheckBox3 = checkBox(nullptr, "CheckBox3", 540, 168, 120, "RC-Filterexport");
    for (CheckBox* box : {CheckBoxRIAA, CheckBox2, CheckBox3}) box->setShowHint(true);
    // Both chain boxes stay disabled until EnableChainOptions finds at least one step in the
    // shared FilterChain.
    CheckBox2->setEnabled(false);
    CheckBox3->setEnabled(false);

    // One row, in the box windows' order; the reset is an own tool.
    const ButtonPlace row[] = {{&SpeedButton1, "SpeedButton1", Glyph::Close},
                               {&SpeedButton2, "SpeedButton2", Glyph::Update},
                               {&SpeedButton3, "SpeedButton3", Glyph::Print},
                               {&SpeedButton4, "SpeedButton4", Glyph::Help},
                               {&SpeedButton5, "SpeedButton5", Glyph::Save},
                               {&SpeedButton6, "SpeedButton6", Glyph::Open},
                               {&SpeedButton7, "SpeedButton7", Glyph::Clear},
                               {&SpeedButton8, "SpeedButton8", Glyph::Tip},
                               {&SpeedButton9, "SpeedButton9", Glyph::Right}};
    buttonRow(row, 734, 4);
    Button1 = frame::cancelButton(*this, "Button1", 1000, 44);
    Button1->setVisible(false);   // Escape still closes; the row holds the buttons
}

void TRCForm::createValueFields() {
    // Three columns of caption, edit and unit label.
    struct Row {
        // The address of the form's member and not its value, because the edit does not exist yet
        // when the table is built; Inputs.add creates it later and fills the member.
        Edit** edit;
        const char* name;
        Label** caption;
        const char* captionName;
        const char* text;
        Label** unit;
        const char* unitName;
        const char* unitCaption;
        const char* defaultText;
        int column, row;
        Quantity q;
    };
    // The C0 row has no caption label, since its check box takes that place. Tau3 starts at 109
    // and its field gets the hint =R2*C2 below.
    const Row rows[] = {
        {&EditR1, "EditR1", &LabelR1, "LabelR1", "R1", &LabelR1u, "LabelR1u", "kOhm", "10", 0, 0, R1},
        {&EditR2, "EditR2", &LabelR2, "LabelR2", "R2", &LabelR2u, "LabelR2u", "kOhm", "10", 0, 1, R2},
        {&EditR3, "EditR3", &LabelR3, "LabelR3", "R3", &LabelR3u, "LabelR3u", "kOhm", "100", 0, 2, R3},
        {&EditC0, "EditC0", nullptr, nullptr, nullptr, &LabelC0u, "LabelC0u", "nF", "470", 0, 3, C0},
        {&EditC1, "EditC1", &LabelC1, "LabelC1", "C1", &LabelC1u, "LabelC1u", "nF", "100", 1, 0, C1},
        {&EditC2, "EditC2", &LabelC2, "LabelC2", "C2", &LabelC2u, "LabelC2u", "nF", "10", 1, 1, C2},
        {&EditFC1, "EditFC1", &Labelfc1, "Labelfc1", "fc1", &LabelFC1u, "LabelFC1u", "kHz", "1", 1, 2, Fc1},
        {&EditFC2, "EditFC2", &LabelFC2, "LabelFC2", "fc2", &LabelFC2u, "LabelFC2u", "kHz", "1", 1, 3, Fc2},
        {&EditTau1, "EditTau1", &LabelTau1, "LabelTau1", "tau1", &LabelTau1u, "LabelTau1u", "µs", "100", 2, 0, Tau1},
        {&EditTau2, "EditTau2", &LabelTau2, "LabelTau2", "tau2", &LabelTau2u, "LabelTau2u", "µs", "100", 2, 1, Tau2},
        {&EditTau3, "EditTau3", &LabelTau3, "LabelTau3", "tau3", &LabelTau3u, "LabelTau3u", "µs", "109", 2, 2, Tau3},
    };
    std::vector<frame::Field> fields;
    for (const Row& r : rows) {
        // Columns are 140 px apart and rows 26 px. EditTau2 in column 2, row 1 has x = 330 + 280 =
        // 610 and y = 34, which puts its edit at 646 and its unit label at 708.
        const int x = 330 + 140 * r.column, y = 8 + 26 * r.row;
        Edit** edit = r.edit;
        const Quantity q = r.q;
        // The lambdas capture the member's address, which lasts as long as the form, and follow it
        // only when they run. A field applies while it is visible and enabled, that is, given by
        // the variant; C0 goes by its check box instead, because its edit stays enabled.
        fields.push_back({.edit = r.edit, .name = r.name, .left = x + 36, .top = y, .width = 58, .label = r.caption,
                          .labelName = r.captionName, .labelLeft = x, .labelTop = y + 4,
                          .caption = {r.text, r.text}, .hint = q == Tau3 ? frame::Text{"=R2*C2", "=R2*C2"} : frame::Text{},
                          .unit = r.unitCaption, .defaultText = r.defaultText, .substitute = -1,
                          .valid = shownRange(q), .onChange = [this, edit] { valueChanged(**edit); },
                          .applies = [this, edit, q] {
                              if (!(*edit)->visible()) return false;
                              if (q == C0) return CheckBoxC0->checked();
                              return (*edit)->enabled();
                          }});
        *r.unit = unitLabel(*this, nullptr, r.unitName, x + 98, y + 4, r.unitCaption);
    }
    Inputs.add({.fields = std::move(fields)});
    // Sits in the fourth row of the first column, where the other rows have their caption label.
    // controlsOf returns it as the caption of C0, so it is shown and hidden together with the
    // edit.
    CheckBoxC0 = checkBox(nullptr, "CheckBoxC0", 330, 8 + 26 * 3 + 2, 36, "C0");
    CheckBoxC0->setShowHint(true);

    // The input voltage: the peak or, with the box ticked, the RMS value.
    Inputs.add({.fields = {{.edit = &Edit1, .name = "Edit1", .left = 366, .top = 116, .width = 58, .label = &LabelUin,
                            .labelName = "LabelUin", .labelLeft = 330, .labelTop = 120, .caption = {"Uinp", "Uinp"},
                            .hint = {"Peak", "Peak"}, .unit = "mV", .defaultText = "1000", .substitute = -1,
                            .valid = frame::aboveUpTo(0, 1e6), .onChange = [this] { valueChanged(*Edit1); },
                            .applies = [this] { return Edit1->enabled(); }},
                           {.edit = &Edit2, .name = "Edit2", .left = 530, .top = 116, .width = 58,
                            .hint = {"RMS", "RMS"}, .unit = "mV", .defaultText = "707", .substitute = -1,
                            .valid = frame::aboveUpTo(0, 1e6),
                            .onChange = [this] { valueChanged(*Edit2); },
                            .applies = [this] { return Edit2->enabled(); }}}});
    LabelUinu = unitLabel(*this, nullptr, "LabelUinu", 428, 120, "mV");
    LabelUinRMSu = unitLabel(*this, nullptr, "LabelUinRMSu", 592, 120, "mV");
    // The peak value is the input at first and the RMS value follows from it. CheckBoxURMSClick
    // swaps the two roles.
    Edit2->setEnabled(false);
    CheckBoxURMS = checkBox(nullptr, "CheckBoxURMS", 470, 118, 58, "U RMS");
    CheckBoxURMS->setShowHint(true);
}

void TRCForm::createSimulationControls() {
    GroupBox1 = frame::placed<GroupBox>(*this, nullptr, "GroupBox1", 752, 74, 280, 128, "Simulation");
    // The number of a radio button in this group is the number of its chart kind: 1 is the
    // frequency response, 2 to 5 are the step responses, 6 and 7 the sine charts.
    RadioButton1 = radio(*this, GroupBox1, "RadioButton1", 10, 18, 80, "G(f)", true);
    RadioButton6 = radio(*this, GroupBox1, "RadioButton6", 10, 40, 80, "SIN(phi)");
    RadioButton7 = radio(*this, GroupBox1, "RadioButton7", 10, 62, 80, "SIN(t)");
    CheckBox1 = checkBox(GroupBox1, "CheckBox1", 10, 84, 40, "°");
    RadioButton** edges[] = {&RadioButton2, &RadioButton3, &RadioButton4, &RadioButton5};
    Image** pictures[] = {&ImageTyp2, &ImageTyp3, &ImageTyp4, &ImageTyp5};
    // Index i stands for kind i + 2, so the first round makes RadioButton2 and ImageTyp2 and draws
    // edge symbol 2.
    for (int i = 0; i < 4; ++i) {
        *edges[i] = radio(*this, GroupBox1, ("RadioButton" + std::to_string(i + 2)).c_str(), 96, 18 + 22 * i, 18);
        Image* image = frame::placed<Image>(*this, GroupBox1, ("ImageTyp" + std::to_string(i + 2)).c_str(), 116,
                                            17 + 22 * i, 50, 20);
        image->setPicture(std::make_shared<Picture>(50, 20));
        drawEdgeSymbol(image->picture().canvas(), 50, 20, i + 2);
        image->pictureChanged();
        image->setShowHint(true);
        *pictures[i] = image;
    }
    // Starts at -4 in a range from -6 to 0. The position is no time in itself; timePerDivision
    // turns it into ms per division in UpdateTimeRange.
    ScrollBar2 = scrollBar(GroupBox1, "ScrollBar2", 10, 104, 150, -4, -6, 0);
    Labeltimerange = label(GroupBox1, "Labeltimerange", 166, 106);
    // Unlike the value edits this one calls RecalcRcFilter directly, so neither EditsLive nor its
    // enabled state is asked.
    Inputs.add({.fields = {{.edit = &EditSimuFreq, .name = "EditSimuFreq", .left = 190, .top = 16, .width = 50,
                            .label = &Label1, .labelName = "Label1", .labelLeft = 172, .labelTop = 20,
                            .caption = {"f=", "f="}, .unit = "Hz", .defaultText = "1000", .substitute = -1,
                            .valid = kSimulationFrequency, .onChange = [this] { RecalcRcFilter(); }}}},
               GroupBox1);
    Label2 = unitLabel(*this, GroupBox1, "Label2", 244, 20, "Hz");
    Label3 = label(GroupBox1, "Label3", 172, 44);
    // These belong to the time and sine charts, while the window opens with the frequency
    // response. SimulateRcFilter switches their visibility by the chart kind.
    for (Control* c : std::initializer_list<Control*>{ScrollBar2, Labeltimerange, EditSimuFreq, Label1, Label2, Label3})
        c->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                                                      RadioButton5, RadioButton6, RadioButton7, CheckBox1,
                                                      ScrollBar2})
        c->setShowHint(true);
}

// Kept in type order: element i is the button of filter type i + 1. SetupRcFilterType derives the
// type from this index alone, so a changed order would select other networks.
std::array<RadioButton*, 10> TRCForm::typeButtons() const {
    return {RadioButtonTyp1, RadioButtonTyp2, RadioButtonTyp3, RadioButtonTyp4, RadioButtonTyp5,
            RadioButtonTyp6, RadioButtonTyp7, RadioButtonTyp8, RadioButtonTyp9, RadioButtonTyp10};
}

// Element k is the button of chart kind k + 1. connectHandlers takes the kind from this position,
// and SetupRcFilterType finds the four step responses at indices 1 to 4.
std::array<RadioButton*, 7> TRCForm::kindButtons() const {
    return {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6, RadioButton7};
}

TRCForm::ValueControls TRCForm::controlsOf(Quantity q) const {
    switch (q) {
    case R1: return {EditR1, LabelR1, LabelR1u};
    case R2: return {EditR2, LabelR2, LabelR2u};
    case R3: return {EditR3, LabelR3, LabelR3u};
    // The check box stands in for the caption label. Code that disables captions must spare it, or
    // C0 could no longer be switched on or off.
    case C0: return {EditC0, CheckBoxC0, LabelC0u};
    case C1: return {EditC1, LabelC1, LabelC1u};
    case C2: return {EditC2, LabelC2, LabelC2u};
    case Fc1: return {EditFC1, Labelfc1, LabelFC1u};
    case Fc2: return {EditFC2, LabelFC2, LabelFC2u};
    case Tau1: return {EditTau1, LabelTau1, LabelTau1u};
    case Tau2: return {EditTau2, LabelTau2, LabelTau2u};
    default: return {EditTau3, LabelTau3, LabelTau3u};
    }
}

// ---- captions ---------------------------------------------------------------------

std::vector<frame::WindowText> TRCForm::captionTable() {
    // A row holds the control, its German and English caption, then its German and English hint,
    // with nullptr where there is no such text. Texts that also depend on the filter type or the
    // chart kind are not in the table; SetupRcFilterType and showExportButton set them.
    return {
        {GroupBox2, "Typ", "Type", nullptr, nullptr},
        {RadioButtonTyp1, "RC Tiefpass", "RC low pass", nullptr, nullptr},
        {RadioButtonTyp2, "RCR Tiefpass", "RCR low pass", nullptr, nullptr},
        {RadioButtonTyp3, "RIAA-Standard", "RIAA standard", nullptr, nullptr},
        {RadioButtonTyp4, "RC Hochpass", "RC high pass", nullptr, nullptr},
        {RadioButtonTyp5, "RCR Hochpass", "RCR high pass", nullptr, nullptr},
        {RadioButtonTyp6, "RIAA real", "RIAA real", nullptr, nullptr},
        {RadioButtonTyp7, "CRRC Bandpass", "CRRC band pass", nullptr, nullptr},
        {RadioButtonTyp8, "RC-RC Tiefpass", "RC-RC low pass", nullptr, nullptr},
        {RadioButtonTyp9, "CR-CR Hochpass", "CR-CR high pass", nullptr, nullptr},
        {RadioButtonTyp10, "RCCR Bandpass", "RCCR band pass", nullptr, nullptr},
        {CheckBoxRIAA, "zeige RIAA-Referenz-Kurve", "show RIAA reference response", "3180 µs / 318 µs / 75 µs",
         "3180 µs / 318 µs / 75 µs"},
        {CheckBoxC0, nullptr, nullptr, "Koppel-Kapazität vor R1", "decoupling capacitance in front of R1"},
        {CheckBox2, "gespeicherten Verlauf als Eingang", "use saved response as input",
         "zuvor gespeicherten Frequenzgang als aktuelles Eingangssignal benutzen",
         "saved frequency response as current input signal"},
        {CheckBox3, "RC-Filterexport", "RC filter export", "gespeicherten RC-Filterexport zusätzlich anzeigen",
         "show the saved RC filter export as well"},
        {SpeedButton1, nullptr, nullptr, "Fenster schließen", "close window"},
        {SpeedButton2, nullptr, nullptr, "Zeichnungsausgabe aktualisieren", "update simulation"},
        {SpeedButton3, nullptr, nullptr, "Drucken", "print"},
        {SpeedButton4, nullptr, nullptr, "Hilfe", "help"},
        {SpeedButton5, nullptr, nullptr, "Konfiguration in Datei speichern", "save configuration to file"},
        {SpeedButton6, nullptr, nullptr, "Konfiguration aus Datei laden", "load configuration from file"},
        {SpeedButton7, nullptr, nullptr, "mit Standard-Vorgabewerten starten", "start with standard default values"},
        {SpeedButton8, nullptr, nullptr, "Tipp", "advice"},
        {ScrollBar1, nullptr, nullptr, "Vorgabe, welche Werte für die Berechnung vorgegeben werden sollen",
         "setting which values shall be defined for calculation"},
        {CheckBoxURMS, nullptr, nullptr, "RMS anstatt Spitzenwert (Peak) vorgeben",
         "allow input of RMS instead of peak value"},
        {RadioButton1, nullptr, nullptr, "Frequenzgang simulieren", "simulate frequency response"},
        {CheckBox1, nullptr, nullptr, "Phasenverlauf bei Frequenzgang mit simulieren",
         "show phase response at frequency simulation"},
        {RadioButton2, nullptr, nullptr, "Sprungantwort (steigende Flanke über tau) simulieren",
         "simulate step response (rising edge over tau)"},
        {ImageTyp2, nullptr, nullptr, "Sprungantwort (steigende Flanke über tau) simulieren",
         "simulate step response (rising edge over tau)"},
        {RadioButton3, nullptr, nullptr, "Sprungantwort (steigende Flanke über Zeit) simulieren",
         "simulate step response (rising edge over time)"},
        {ImageTyp3, nullptr, nullptr, "Sprungantwort (steigende Flanke über Zeit) simulieren",
         "simulate step response (rising edge over time)"},
        {RadioButton4, nullptr, nullptr, "Sprungantwort (fallende Fanke über tau) simulieren",
         "simulate step response (falling edge over tau)"},
        {ImageTyp4, nullptr, nullptr, "Sprungantwort (fallende Fanke über tau) simulieren",
         "simulate step response (falling edge over tau)"},
        {RadioButton5, nullptr, nullptr, "Sprungantwort (fallende Fanke über Zeit) simulieren",
         "simulate step response (falling edge over time)"},
        {ImageTyp5, nullptr, nullptr, "Sprungantwort (fallende Fanke über Zeit) simulieren",
         "simulate step response (falling edge over time)"},
        {RadioButton6, nullptr, nullptr, "Zeitverlauf Sinussignal (über Periodendauer) simulieren",
         "simulate sine signal in time (over a period)"},
        {RadioButton7, nullptr, nullptr, "Zeitverlauf Sinussignal (über Zeit) simulieren",
         "simulate sine signal in time (over time)"},
        {ScrollBar2, nullptr, nullptr, "Zeitbereich für die Simulation", "time range for the simulation"},
        {EditSimuFreq, nullptr, nullptr, "Eingangsfrequenz für die Simulation", "input frequency for the simulation"},
    };
}

void TRCForm::applyTexts(bool english) {
    // Has to come before the hint of EditSimuFreq is set, because that field is among Inputs and
    // gets a hint of its own here, which the next statements replace.
    frame::applyCaptions(captionTable(), Inputs, english);
    // The frame's hint of the edit keeps its range; the design's hint goes first.
    const std::string range = frame::rangeText(kSimulationFrequency, std::nullopt, "Hz", english);
    EditSimuFreq->setHint(std::string(english ? "input frequency for the simulation"
                                              : "Eingangsfrequenz für die Simulation") + "; " + range);
    // LabelTau3u is left out because it has no double-click handler: tau3 stays in µs, as
    // CheckRiaaTimeConstants expects.
    frame::hintUnitSwitches(std::array{LabelR1u, LabelR2u, LabelR3u, LabelC0u, LabelC1u, LabelC2u, LabelTau1u,
                                       LabelTau2u, LabelFC1u, LabelFC2u, LabelUinu, LabelUinRMSu, Label2},
                            english);
    // The hint of the export button depends on language and chart kind together, so it is renewed
    // here as well as in each simulation.
    showExportButton();
    setCaption("RC-Filter");
}

void TRCForm::SetCaptionsGerman() { applyTexts(false); }
void TRCForm::SetCaptionsEnglish() { applyTexts(true); }

void TRCForm::connectHandlers() {
    OnShow = handler(this, &TRCForm::FormShow);
    OnActivate = handler(this, &TRCForm::FormActivate);
    OnPaint = handler(this, &TRCForm::FormPaint);
    OnResize = handler(this, &TRCForm::FormResize);
    OnMouseMove = [this](Control& sender, ShiftState shift, int x, int y) { FormMouseMove(sender, shift, x, y); };
    // The ten buttons share one handler, which does not ask who sent the click but looks up the
    // checked button itself. It can therefore also be called from FormShow and after a change of
    // language.
    for (RadioButton* b : typeButtons()) b->OnClick = [this](Control&) { SetupRcFilterType(); };
    const auto kinds = kindButtons();
    for (int k = 0; k < 7; ++k) kinds[std::size_t(k)]->OnClick = [this, k](Control&) { selectKind(k + 1); };
    Image* pictures[] = {ImageTyp2, ImageTyp3, ImageTyp4, ImageTyp5};
    // A click on an edge symbol acts like one on the button beside it: picture 0 leads to element
    // 1, which is RadioButton2. The enabled test keeps a type without step responses from being
    // put on such a chart.
    for (int k = 0; k < 4; ++k)
        pictures[k]->OnClick = [this, k](Control&) {
            RadioButton* b = kindButtons()[std::size_t(k + 1)];
            if (b->enabled()) b->setChecked(true);
        };
    ScrollBar1->OnChange = handler(this, &TRCForm::ScrollBar1Change);
    ScrollBar2->OnChange = handler(this, &TRCForm::ScrollBar2Change);
    // A double click on a unit writes its edit's number in the other unit.
    const frame::UnitSwitch ohms{"Ohm", "kOhm", 0.001}, farads{"nF", "µF", 0.001}, seconds{"ms", "µs", 1000},
        hertz{"Hz", "kHz", 0.001}, volts{"V", "mV", 1000};
    struct Toggle { Label* label; Edit* edit; frame::UnitSwitch units; };
    // The factor leads from the first unit to the second: 10000 under Ohm becomes 10 under kOhm,
    // and 0.1 under ms becomes 100 under µs. The captions must be spelled as in the Unit table
    // above, since readScaled compares them.
    const Toggle toggles[] = {{LabelR1u, EditR1, ohms},     {LabelR2u, EditR2, ohms},      {LabelR3u, EditR3, ohms},
                              {LabelC0u, EditC0, farads},   {LabelC1u, EditC1, farads},    {LabelC2u, EditC2, farads},
                              {LabelTau1u, EditTau1, seconds}, {LabelTau2u, EditTau2, seconds},
                              {LabelFC1u, EditFC1, hertz},  {LabelFC2u, EditFC2, hertz},   {LabelUinu, Edit1, volts},
                              {LabelUinRMSu, Edit2, volts}};
    // The entry is captured by value, because the table is gone when this method returns while the
    // handlers live on.
    for (const Toggle& t : toggles)
        t.label->OnDblClick = [this, t](Control&) { toggleUnit(*t.label, *t.edit, t.units); };
    Label2->OnDblClick = handler(this, &TRCForm::Label2DblClick);
    CheckBoxC0->OnClick = handler(this, &TRCForm::CheckBoxC0Click);
    CheckBoxURMS->OnClick = handler(this, &TRCForm::CheckBoxURMSClick);
    // These three boxes change only what is drawn and not what is calculated, so a repaint is
    // enough.
    CheckBox1->OnClick = CheckBoxRIAA->OnClick = CheckBox3->OnClick = [this](Control&) { repaintChart(); };
    CheckBox2->OnClick = handler(this, &TRCForm::CheckBox2Click);
    SpeedButton2->OnClick = handler(this, &TRCForm::SpeedButton2Click);
    SpeedButton7->OnClick = handler(this, &TRCForm::SpeedButton7Click);
    SpeedButton8->OnClick = handler(this, &TRCForm::SpeedButton8Click);
    SpeedButton9->OnClick = handler(this, &TRCForm::SpeedButton9Click);
    // The entries left null are the update, save and open buttons, which have handlers of the
    // form's own. The two lambdas supply the content of the configuration for writing and reading.
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton3, SpeedButton4, nullptr, nullptr}, Button1,
                              {.draw = {}, .writeConfig = [this](IniText& t) { SaveRcConfig(t); },
                               .readConfig = [this](const IniFile& ini) { LoadRcConfig(ini); }});
    SpeedButton5->OnClick = handler(this, &TRCForm::SpeedButton5Click);
    SpeedButton6->OnClick = handler(this, &TRCForm::SpeedButton6Click);
}

// ---- life cycle -------------------------------------------------------------------

void TRCForm::FormCreate() {
    State.CurrentSimulationKind = FrequencyResponse;
    // The chain is shared data outside this form. With no steps in it the chain boxes stay
    // disabled and DrawRcChart passes both chain options as false.
    FilterChain.StepCount = 0;
    FilterChain.ChainMaxFlag = False32;
    // From here on a change in an enabled edit recalculates at once. Code that switches this off
    // for a group of changes has to switch it on again, or typing would no longer have an effect.
    State.EditsLive = true;
    // The reference does not depend on any input, so it is computed once and then used by the
    // chart, the read-out and the deviation text.
    State.RiaaReference = CalcRiaaReference();
}

void TRCForm::FormShow(Control&) {
    // Comes first, since the file filter and the texts below use the settings that it reads again.
    Frame.reReadOnShow();
    Frame.saveDialog.filter = frame::saveFilter(frame::SaveKinds::ConfigTextExport, CsvSettings.CSV_fileext,
                                                isEnglish());
    frame::applyLanguage(*this);
    // Needed after the texts, because the hints of tau and fc depend on type and language. It also
    // recalculates through ShowDefinitionVariant while the edits are live.
    SetupRcFilterType();
}

// UpdateTimeRange ends in SimulateRcFilter, so activating the window renews the result and the
// chart, whatever kind is chosen.
void TRCForm::FormActivate(Control&) { UpdateTimeRange(); }

void TRCForm::FormPaint(Control&) {
    // Captions follow the language on show; the paint keeps the colour and draws.
    frame::WindowFrame::PaintScope scope(Frame);
    Frame.reReadOnPaint();
    Frame.applyWindowColor();
    // Drawing takes the stored results from State, so a paint neither reads the edits nor
    // simulates again.
    scope.drawIfWanted([this] { DrawRcChart(); });
}

// No new simulation is needed: the results do not depend on the window size, and DrawRcChart
// derives the geometry anew on each drawing.
void TRCForm::FormResize(Control&) { repaintChart(); }

void TRCForm::FormMouseMove(Control&, ShiftState shift, int x, int y) {
    // Scales and geometry are those saved by the last drawing, so the position is inverted with
    // the numbers the chart was drawn with. Holding the left button switches from the pointer's
    // coordinates to the simulated curve.
    const ReadoutInput in{.geometry = State.Geometry, .scales = State.Scales, .kind = State.CurrentSimulationKind,
                          .type = State.FilterType, .curveMode = shift.left, .showPhase = CheckBox1->checked(),
                          .english = isEnglish(), .edgeTau = State.EdgeTau, .timePerDivision = State.TimePerDivision,
                          .inputPeak = State.InputPeak, .inputRms = State.InputRms, .shown = &State.Shown,
                          .riaa = &State.RiaaReference, .edge = &State.EdgeCurve, .sine = &State.Sine};
    const auto caption = readoutCaption(in, x, y);
    // Off the chart there is no caption text, and the title and the cursor go back to normal;
    // otherwise the last reading would stay in the title.
    setCaption(caption ? *caption : "RC-Filter");
    setCursor(caption ? Cursor::Cross : Cursor::Default);
}

void TRCForm::repaintChart() { Frame.repaintAndDraw([this] { DrawRcChart(); }, true); }

int TRCForm::controlsBottom() const {
    // The chart starts below the lower of the two blocks. GroupBox1 is created at 74 with a height
    // of 128, which gives 74 + 128 + 5 = 207.
    return std::max(EditFC1->top() + EditFC1->height() + 5, GroupBox1->top() + GroupBox1->height() + 5);
}

// ---- type and variant ---------------------------------------------------------------

void TRCForm::SetupRcFilterType() {
    const auto types = typeButtons();
    // Type 1 is the fallback should no button be checked, so that the table lookups below stay in
    // range.
    int n = 1;
    for (int i = 0; i < 10; ++i)
        if (types[std::size_t(i)]->checked()) n = i + 1;
    State.FilterType = n;
    for (int i = 0; i < 10; ++i) Images[std::size_t(i)]->setVisible(i + 1 == n);

    const bool edges = hasEdges(n);
    const auto kinds = kindButtons();
    // Remembered while the four step buttons are being disabled. If one of them was chosen and the
    // new type has no step responses, the choice moves to the frequency response, so that no
    // disabled kind stays selected.
    bool edgeWasChosen = false;
    for (int k = 2; k <= 5; ++k) {
        RadioButton* b = kinds[std::size_t(k - 1)];
        edgeWasChosen = edgeWasChosen || b->checked();
        b->setEnabled(edges);
    }
    if (!edges && edgeWasChosen) RadioButton1->setChecked(true);

    // Position 1 first, so that a lower maximum does not clamp a change through.
    const bool live = State.EditsLive;
    // Moving the scroll bar runs ShowDefinitionVariant, which would recalculate with the edits of
    // the old type. The previous state is restored instead of simply set to true, because a caller
    // such as the reset may already have switched the edits off.
    State.EditsLive = false;
    ScrollBar1->setPosition(1);
    ScrollBar1->setMax(variantCount(n));
    State.EditsLive = live;

    // The visible values.
    static const std::vector<Quantity> kVisible[] = {
        {R1, C2, Fc1, Tau1},
        {R1, R2, C2, Fc1, Tau1},
        {R1, R2, C1, C2, Fc1, Fc2, Tau1, Tau2, Tau3},
        {R2, C1, Fc2, Tau2},
        {R1, R2, C1, Fc2, Tau2},
        {R1, R2, R3, C0, C1, C2, Fc1, Fc2, Tau1, Tau2, Tau3},
        {R1, R2, C1, C2, Fc1, Fc2, Tau1, Tau2},
    };
    // Types 7 to 10 show the same eight values and share the last row: type 9 gives min(9, 7) - 1
    // = 6, and type 3 gives 2.
    const std::vector<Quantity>& visible = kVisible[std::size_t(std::min(n, 7) - 1)];
    for (int q = 0; q < kQuantities; ++q) {
        const bool shown = std::find(visible.begin(), visible.end(), Quantity(q)) != visible.end();
        const ValueControls c = controlsOf(Quantity(q));
        c.edit->setVisible(shown);
        c.caption->setVisible(shown);
        c.unit->setVisible(shown);
    }

    const bool riaa = n == RiaaStandard || n == RiaaReal;
    // A hidden box that stayed ticked would keep the reference curve in the chart of a type that
    // has nothing to do with it.
    if (!riaa) CheckBoxRIAA->setChecked(false);
    CheckBoxRIAA->setVisible(riaa);

    // The hints of the caption labels.
    const bool english = isEnglish();
    const char* upperC2R1 = english ? "upper cut-frequency based on C2 and R1" : "obere Grenzfrequenz bestimmt durch C2 und R1";
    const char* lowerC1R2 = english ? "lower cut-frequency based on C1 and R2" : "untere Grenzfrequenz bestimmt durch C1 und R2";
    const char* upperC1R2 = english ? "upper cut-frequency based on C1 and R2" : "obere Grenzfrequenz bestimmt durch C1 und R2";
    const char* lowerC2R1 = english ? "lower cut-frequency based on C2 and R1" : "untere Grenzfrequenz bestimmt durch C2 und R1";
    struct Hints { const char* tau1; const char* tau2; const char* tau3; const char* fc1; const char* fc2; };
    // A nullptr leaves the hint as it is, which is used for values this type does not show. An
    // empty text clears the hint and switches it off, so that the one of an earlier type does not
    // remain.
    Hints h{nullptr, nullptr, nullptr, nullptr, nullptr};
    switch (n) {
    case RcLowPass: h = {"=R1*C2", nullptr, nullptr, upperC2R1, nullptr}; break;
    case RcrLowPass: h = {"=(R1,R2)*C2", nullptr, nullptr, "", nullptr}; break;
    case RiaaStandard:
    case RiaaReal: h = {"=R1*C2", "=R2*C1", "=R2*C2", "", ""}; break;
    case RcHighPass: h = {nullptr, "=R2*C1", nullptr, nullptr, lowerC1R2}; break;
    case RcrHighPass: h = {nullptr, "=(R1,R2)*C1", nullptr, nullptr, ""}; break;
    case RcRcLowPass: h = {"=R1*C2", "=R2*C1", nullptr, upperC2R1, upperC1R2}; break;
    // Here C2 and R1 set a lower cut frequency and not an upper one as in the low pass, so both
    // hints speak of lower limits.
    case CrCrHighPass: h = {"=R1*C2", "=R2*C1", nullptr, lowerC2R1, lowerC1R2}; break;
    // Left for the two band passes, where C2 with R1 limits the upper end and C1 with R2 the
    // lower.
    default: h = {"=R1*C2", "=R2*C1", nullptr, upperC2R1, lowerC1R2}; break;
    }
    const std::pair<Label*, const char*> hints[] = {
        {LabelTau1, h.tau1}, {LabelTau2, h.tau2}, {LabelTau3, h.tau3}, {Labelfc1, h.fc1}, {LabelFC2, h.fc2}};
    for (const auto& [label, hint] : hints) {
        if (!hint) continue;
        label->setHint(hint);
        label->setShowHint(*hint != 0);
    }

    EnableChainOptions();
    // Comes last because it enables the edits by variant and then recalculates, which needs the
    // type, the scroll range and the visible fields to be settled.
    ShowDefinitionVariant();
}

void TRCForm::ShowDefinitionVariant() {
    State.DefinitionVariantIndex = ScrollBar1->position();
    const int type = State.FilterType;
    // The solver found for type and variant lists the given and the computed quantities. Without
    // one the caption and the enabled states stay as they were.
    if (const Solver* s = solverFor(type, State.DefinitionVariantIndex)) {
        LabelVariante->setCaption(isEnglish() ? s->english : s->german);
        const auto setGiven = [&](Quantity q, bool given) {
            const ValueControls c = controlsOf(q);
            c.edit->setEnabled(given);
            // The caption of C0 is its check box, which has to remain usable whichever variant is
            // chosen.
            if (q != C0) c.caption->setEnabled(given);
        };
        for (Quantity q : s->given) setGiven(q, true);
        // Disabling the computed edits does more than block typing: valueChanged ignores disabled
        // edits, so writing a result into them does not start a new recalculation.
        for (Quantity q : s->computed) setGiven(q, false);
        // In this network R3 stays an input in each variant, whichever list of the solver might
        // name it.
        if (type == RiaaReal) setGiven(R3, true);
        EditC0->setEnabled(true);
    }
    // Only asked while the edits are live, because the check may open a question and start values
    // may replace the edits; a reset or a tip in progress must not be interrupted by that.
    if ((type == RiaaStandard || type == RiaaReal) && State.EditsLive) CheckRiaaTimeConstants();
    if (State.EditsLive) RecalcRcFilter();
}

void TRCForm::SetTypeDefaultValues() {
    ShowDefinitionVariant();
    if (RadioButtonTyp1->checked()) {
        // The unit goes before the number, so that a recalculation set off by the text reads it in
        // the right unit. With the labels changed afterwards, 10 could be read as 10 Ohm for a
        // moment.
        LabelR1u->setCaption("kOhm");
        EditR1->setText("10");
        LabelFC1u->setCaption("kHz");
        EditFC1->setText("1");
    } else if (RadioButtonTyp4->checked()) {
        LabelR2u->setCaption("kOhm");
        EditR2->setText("10");
        LabelFC2u->setCaption("kHz");
        EditFC2->setText("1");
    }
}

void TRCForm::EnableChainOptions() {
    // This only switches the boxes on; it does not disable them again if the chain becomes empty.
    // DrawRcChart tests the step count once more for that reason.
    if (FilterChain.StepCount > 0) {
        CheckBox2->setEnabled(true);
        CheckBox3->setEnabled(true);
    }
}

// ---- handlers -----------------------------------------------------------------------

void TRCForm::valueChanged(Edit& edit) {
    // Two conditions keep the program's own writes from recursing: a group of changes clears
    // EditsLive, and results go into disabled edits. What remains is a change of a given value.
    if (State.EditsLive && edit.enabled()) RecalcRcFilter();
}

void TRCForm::toggleUnit(Label& unit, Edit& edit, const frame::UnitSwitch& units) {
    frame::switchUnit(unit, &edit, units);
    // Called whether or not the edit is enabled, since a switched label on a computed value has to
    // be followed by a freshly formatted number as well.
    if (State.EditsLive) RecalcRcFilter();
}

void TRCForm::Label2DblClick(Control&) {
    frame::switchUnit(*Label2, EditSimuFreq, {"Hz", "kHz", 0.001});
    RecalcRcFilter();
}

void TRCForm::ScrollBar1Change(Control&) { ShowDefinitionVariant(); }
void TRCForm::ScrollBar2Change(Control&) { UpdateTimeRange(); }

void TRCForm::CheckBoxC0Click(Control&) {
    if (State.EditsLive) RecalcRcFilter();
}

void TRCForm::CheckBoxURMSClick(Control&) {
    const bool rms = CheckBoxURMS->checked();
    // The roles are swapped before the recalculation, so that the computed voltage is written into
    // the edit that is now disabled and does not trigger valueChanged.
    Edit1->setEnabled(!rms);
    Edit2->setEnabled(rms);
    RecalcRcFilter();
}

// The box does not alter the network's own response; the chain total is joined to it when the
// chart is drawn, from the flag that DrawRcChart passes on.
void TRCForm::CheckBox2Click(Control&) { SimulateRcFilter(); }

void TRCForm::SpeedButton2Click(Control&) {
    // Looks at the chain again, so a filter chain stored since the last change of type can be used
    // without choosing the type anew.
    EnableChainOptions();
    RecalcRcFilter();
    SimulateRcFilter();
}

void TRCForm::showExportButton() {
    const bool frequency = State.CurrentSimulationKind == FrequencyResponse;
    const bool english = isEnglish();
    SpeedButton9->setEnabled(frequency);
    SpeedButton9->setHint(frequency ? (english ? "export result (RAM)" : "Ergebnis (RAM) exportieren")
                                    : (english ? "Only frequency response can be exported"
                                               : "Nur der Frequenzgang kann exportiert werden"));
}

void TRCForm::selectKind(int kind) {
    // Stored first, because the repaint, the simulation and the read-out take the kind from State
    // and not from the buttons.
    State.CurrentSimulationKind = kind;
    if (kind > FrequencyResponse) repaintChart();
    SimulateRcFilter();
}

void TRCForm::SpeedButton7Click(Control&) {
    if (!Frame.confirm(isEnglish() ? "Reset all values to default?" : "Alle Werte zurücksetzen?")) return;
    // Without this, valueChanged would recalculate after single steps, with some values at their
    // defaults and others still old. SetupRcFilterType keeps the flag off if the change of type
    // below runs it.
    State.EditsLive = false;
    RadioButtonTyp1->setChecked(true);
    ScrollBar1->setPosition(1);
    for (CheckBox* box : {CheckBox2, CheckBox3, CheckBoxRIAA, CheckBox1, CheckBoxURMS}) box->setChecked(false);
    Edit2->setText("707");
    LabelUinu->setCaption("mV");
    LabelUinRMSu->setCaption("mV");
    EditR1->setText("10");
    LabelR1u->setCaption("kOhm");
    EditC2->setText("10");
    LabelC2u->setCaption("nF");
    LabelTau1u->setCaption("µs");
    LabelFC1u->setCaption("kHz");
    RadioButton1->setChecked(true);
    EditSimuFreq->setText("1000");
    Label2->setCaption("Hz");
    ScrollBar2->setPosition(-4);
    EditR2->setText("10");
    LabelR2u->setCaption("kOhm");
    EditC1->setText("100");
    LabelC1u->setCaption("nF");
    LabelTau2u->setCaption("µs");
    LabelFC2u->setCaption("kHz");
    EditR3->setText("100");
    LabelR3u->setCaption("kOhm");
    CheckBoxC0->setChecked(false);
    EditC0->setText("470");
    LabelC0u->setCaption("nF");
    EditTau3->setText("109");
    // Switched on before the last two calls, because ShowDefinitionVariant, reached through
    // SetTypeDefaultValues, leaves out the recalculation while it is off.
    State.EditsLive = true;
    SetTypeDefaultValues();
    RecalcRcFilter();
}

// ---- the tips ----------------------------------------------------------------------

void TRCForm::SpeedButton8Click(Control&) {
    const bool english = isEnglish();
    // The frequency is quoted as shown, number and unit together, such as "1 kHz". A text that is
    // no number appears as "?" in the question.
    const std::string frequency =
        IsNumberText(EditFC1->text()) ? EditFC1->text() + " " + LabelFC1u->caption() : std::string("?");
    switch (State.FilterType) {
    case RiaaStandard:
    case RiaaReal:
        if (Frame.confirm(english ? "Start with initial values?" : "Mit Initialwerten starten?")) SetRiaaStartValues();
        break;
    case RcRcLowPass:
    case CrCrHighPass: {
        const std::string question = english ? "Start with optimzed values? (for fc= " + frequency + ")"
                                              : "Mit besseren Werten starten? (für fg= " + frequency + ")";
        if (!Frame.confirm(question)) break;
        if (State.FilterType == RcRcLowPass)
            ApplyRcRcTip();
        else
            ApplyCrCrTip();
        break;
    }
    default: frame::tell("No tip possible", "Kein Tipp möglich"); break;
    }
}

void TRCForm::SetRiaaStartValues() {
    State.EditsLive = false;
    // R1 = 100 kOhm and R3 = 1000 kOhm are used with either set of values below, so their units
    // are set for both.
    for (Label* l : {LabelR1u, LabelR2u, LabelR3u}) l->setCaption("kOhm");
    EditR1->setText("100");
    EditR3->setText("1000");
    // Variant 1 is started from the time constants, the other variants from the components.
    if (State.DefinitionVariantIndex == 1) {
        LabelTau1u->setCaption("µs");
        LabelTau2u->setCaption("µs");
        EditTau1->setText("750");
        EditTau2->setText("318");
        EditTau3->setText("109");
    } else {
        // Both sets describe about the same network, as kOhm times nF gives µs: R1*C2 = 100 * 7.5
        // = 750, R2*C1 = 14.5 * 21.9 = 317.6 and R2*C2 = 14.5 * 7.5 = 108.8, close to 750, 318 and
        // 109.
        EditR2->setText("14.5");
        LabelC1u->setCaption("nF");
        LabelC2u->setCaption("nF");
        EditC1->setText("21.9");
        EditC2->setText("7.5");
    }
    State.EditsLive = true;
    RecalcRcFilter();
}

void TRCForm::CheckRiaaTimeConstants() {
    // readValue returns ms, so the third constant has to be brought to ms by hand: 109 becomes
    // 0.109.
    const double tau1 = readValue(Tau1), tau2 = readValue(Tau2);
    // tau3 is read in µs whatever its label says.
    const double tau3 = IsNumberText(EditTau3->text()) ? ParseNumber(EditTau3->text()) / 1000 : -1;
    // A missing, unreadable or non-positive constant ends the check without a question; the edits
    // can show "?" after an invalid input, and there is nothing to judge then.
    if (!aboveTiny(tau1) || !aboveTiny(tau2) || !aboveTiny(tau3)) return;
    if (riaaTimeConstantsPlausible(tau1, tau2, tau3)) return;
    if (Frame.confirm(isEnglish() ? "Start with initial values?" : "Mit Initialwerten starten?")) SetRiaaStartValues();
}

namespace {

/// The number of an edit as shown, -1 when it is no number.
double shownNumber(const Edit& edit) { return IsNumberText(edit.text()) ? ParseNumber(edit.text()) : -1; }

}  // namespace

void TRCForm::ApplyRcRcTip() {
    State.EditsLive = false;
    // Moving to variant 1 runs ShowDefinitionVariant, but with the edits off nothing is
    // recalculated, so the numbers read below are still those the user saw.
    ScrollBar1->setPosition(1);
    // The tip calculates with the numbers as shown, without converting units. Giving both stages
    // the same labels first makes ten times the number ten times the value.
    LabelR2u->setCaption(LabelR1u->caption());
    LabelFC2u->setCaption(LabelFC1u->caption());
    const double r = shownNumber(*EditR1), f = shownNumber(*EditFC1);
    if (aboveTiny(r) && aboveTiny(f)) {
        // The second stage gets ten times the resistance, so that it hardly loads the first. 10
        // kOhm for R1 gives 100 kOhm for R2.
        EditR2->setText(localFixed(10 * r, 3));
        // Two equal stages in a row reach -3 dB below their own cut frequency. With the tenfold
        // resistance (1 - x²)² + (2.1x)² = 2 gives x = 0.60, so each stage is raised by 1 / 0.60 =
        // 1.66; 1 kHz becomes 1.66 kHz and the whole filter stays near 1 kHz.
        EditFC1->setText(localFixed(1.66 * f, 3));
        EditFC2->setText(localFixed(1.66 * f, 3));
    }
    State.EditsLive = true;
    RecalcRcFilter();
}

void TRCForm::ApplyCrCrTip() {
    State.EditsLive = false;
    ScrollBar1->setPosition(1);
    // Here R2 is the starting point and R1 follows, the other way round than in the low pass, so
    // the unit is copied in that direction.
    LabelR1u->setCaption(LabelR2u->caption());
    LabelFC2u->setCaption(LabelFC1u->caption());
    const double r = shownNumber(*EditR2), f = shownNumber(*EditFC1);
    if (aboveTiny(r) && aboveTiny(f)) {
        EditR1->setText(localFixed(10 * r, 3));
        // The mirror image of the low pass: two high passes in a row reach -3 dB above their own
        // cut frequency, so each is lowered by the same factor. 1 kHz becomes 0.602 kHz per stage.
        EditFC1->setText(localFixed(f / 1.66, 3));
        EditFC2->setText(localFixed(f / 1.66, 3));
    }
    State.EditsLive = true;
    RecalcRcFilter();
}

// ---- the recalculation --------------------------------------------------------------

double TRCForm::readValue(Quantity q) const {
    // Reads the edit and the unit label afresh, so the result is right after a unit switch without
    // a stored unit having to be kept in step.
    const ValueControls c = controlsOf(q);
    return readScaled(*c.edit, *c.unit, unitOf(q));
}

void TRCForm::showValue(Quantity q, double value) {
    const ValueControls c = controlsOf(q);
    // Written in the unit the label shows at this moment, with decimals that depend on filter type
    // and quantity.
    c.edit->setText(shownScaled(value, *c.unit, unitOf(q), shownDecimals(State.FilterType, q)));
}

void TRCForm::readInputVoltage() {
    if (CheckBoxURMS->checked()) {
        const double rms = readScaled(*Edit2, *LabelUinRMSu, kVoltage);
        frame::colourEdit(*Edit2, voltageValid(rms));
        // The other edit is computed, so a red mark left from its time as the input is taken away.
        frame::colourEdit(*Edit1, true);
        // On an invalid voltage the derived edit shows "?" while peak and RMS in State keep their
        // last valid values for the read-out.
        if (!voltageValid(rms)) {
            Edit1->setText("?");
            return;
        }
        State.InputRms = rms;
        // Peak = RMS * sqrt(2), which holds for a sine: 707 mV gives 999.8 mV.
        State.InputPeak = std::sqrt(2.0) * rms;
        Edit1->setText(shownScaled(State.InputPeak, *LabelUinu, kVoltage, 1));
    } else {
        const double peak = readScaled(*Edit1, *LabelUinu, kVoltage);
        frame::colourEdit(*Edit1, voltageValid(peak));
        frame::colourEdit(*Edit2, true);
        if (!voltageValid(peak)) {
            Edit2->setText("?");
            return;
        }
        State.InputPeak = peak;
        // The way back from the peak: 1000 mV gives 707.1 mV, rounded to one decimal for the edit
        // but kept in full in State.
        State.InputRms = peak / std::sqrt(2.0);
        Edit2->setText(shownScaled(State.InputRms, *LabelUinRMSu, kVoltage, 1));
    }
}

void TRCForm::readSimulationFrequency() {
    const double f = readScaled(*EditSimuFreq, *Label2, kFrequency);
    State.SimulationFrequency = frequencyValid(f) ? f : -1;   // a red frequency simulates nothing
    frame::colourEdit(*EditSimuFreq, frequencyValid(f));
    // The period is shown only for a valid frequency; otherwise the label is emptied, so that no
    // period of an earlier entry stands beside a red number.
    Label3->setCaption(frequencyValid(f) ? periodText(f) : std::string());
}

void TRCForm::solveValues() {
    const int type = State.FilterType;
    const Solver* s = solverFor(type, State.DefinitionVariantIndex);
    if (!s) return;
    Values& v = State.values;
    bool valid = true;
    // The loop goes on after a failure, so that each invalid edit turns red and not just the first
    // one found.
    for (Quantity q : s->given) {
        v[q] = readValue(q);
        const bool ok = givenValid(type, q, v[q], CheckBoxC0->checked());
        frame::colourEdit(*controlsOf(q).edit, ok);
        valid = valid && ok;
    }
    // A computed edit may still be red from a variant in which it was given, so its colour is
    // reset whether or not the solution succeeds.
    for (Quantity q : s->computed) frame::colourEdit(*controlsOf(q).edit, true);
    if (valid) {
        solve(*s, v);
        for (Quantity q : s->computed) showValue(q, v[q]);
    } else {
        for (Quantity q : s->computed) {
            // Marks the value as unknown for the simulations, so that a result of the previous
            // solution is not used together with invalid inputs.
            v[q] = -1;
            controlsOf(q).edit->setText("?");
        }
    }
    // The edges of the first-order types follow their time constant.
    if (type == RcLowPass || type == RcrLowPass) State.EdgeTau = v[Tau1];
    // The high passes take their edge from tau2 = R2*C1, the low passes above from tau1. Other
    // types leave EdgeTau unchanged.
    if (type == RcHighPass || type == RcrHighPass) State.EdgeTau = v[Tau2];
    if (type == RcLowPass || type == RcHighPass) State.PassbandGain = 1.0;
    // In the pass band R1 and R2 act as a voltage divider: 10 kOhm and 10 kOhm give 0.5. The ratio
    // is taken only from valid values, since unknown ones hold -1.
    if ((type == RcrLowPass || type == RcrHighPass) && valid) State.PassbandGain = v[R2] / (v[R1] + v[R2]);
}

void TRCForm::RecalcRcFilter() {
    // Voltage and frequency come first and the values next, because the simulation at the end
    // takes them all from State and reads no edits of its own.
    readInputVoltage();
    readSimulationFrequency();
    solveValues();
    SimulateRcFilter();
}

// ---- the simulations ----------------------------------------------------------------

Parts TRCForm::parts() {
    const bool c0Used = CheckBoxC0->checked();
    // Without its box C0 is out of circuit; 1.0 passes its test.
    if (State.FilterType == RiaaReal && !c0Used) State.values[C0] = 1.0;
    // Bound to the stored values after C0 has been replaced, so the parts carry the substitute.
    // The flag beside them tells the simulation that C0 is not in use.
    const Values& v = State.values;
    return {v[R1], v[R2], v[R3], v[C0], v[C1], v[C2], c0Used};
}

void TRCForm::SimulateRcFilter() {
    const int kind = State.CurrentSimulationKind;
    // Emptied before each run, since a failed or different simulation does not write this label
    // and old text would stay.
    LabelRIAAdelta->setCaption("");
    const bool timed = overTime(kind);
    ScrollBar2->setVisible(timed);
    Labeltimerange->setVisible(timed);
    CheckBox2->setVisible(kind == FrequencyResponse);
    CheckBox3->setVisible(kind == FrequencyResponse);
    showExportButton();
    const bool sine = kind == SineOverPeriod || kind == SineOverTime;
    // The frequency edit, its captions and the period label concern the two sine charts and are
    // hidden in the others.
    for (Control* c : std::initializer_list<Control*>{EditSimuFreq, Label1, Label2, Label3}) c->setVisible(sine);
    // A step response for a type without one leaves through the last branch, with no repaint and
    // the earlier result untouched. The other branches repaint even after a failed simulation, so
    // that the chart can give the reason in place of a curve.
    if (kind == FrequencyResponse)
        runFrequencyResponse();
    else if (sine)
        runSine();
    else if (hasEdges(State.FilterType))
        runEdge();
    else
        return;
    repaintChart();
}

void TRCForm::runFrequencyResponse() {
    const int type = State.FilterType;
    const bool riaa = type == RiaaStandard || type == RiaaReal;
    // Reset before the calculation, so that a failed run does not leave the deviation of an
    // earlier network behind.
    if (riaa) State.MaxDelta = 0;
    const auto r = CalcRcResponse(type, parts());
    State.SimulationValid = r.has_value();
    // On failure the old level and phase stay in State, but SimulationValid is false and the chart
    // draws only the reason.
    if (!r) return;
    State.RcLevel = r->level;
    State.RcPhase = r->phase;
    if (riaa) {
        State.MaxDelta = maxDelta(State.RcLevel, State.RiaaReference);
        LabelRIAAdelta->setCaption(maxDeltaText(State.MaxDelta, isEnglish()));
    }
}

void TRCForm::runEdge() {
    // The time constant and pass-band gain come from solveValues, so an edge simulated after a
    // change of value needs that step first, as RecalcRcFilter does it.
    const auto e = CalcRcEdge({.type = State.FilterType, .kind = State.CurrentSimulationKind, .parts = parts(),
                               .edgeTau = State.EdgeTau, .passbandGain = State.PassbandGain,
                               .timePerDivision = State.TimePerDivision});
    State.SimulationValid = e.has_value();
    if (e) State.EdgeCurve = *e;
}

void TRCForm::runSine() {
    // An invalid frequency arrives here as -1 from readSimulationFrequency.
    const auto s = CalcRcSine({.type = State.FilterType, .parts = parts(), .frequency = State.SimulationFrequency,
                               .timePerDivision = State.TimePerDivision});
    State.SimulationValid = s.has_value();
    if (!s) return;
    State.Sine = *s;
    // Uses the label of the RIAA deviation, which is free while a sine chart is shown.
    LabelRIAAdelta->setCaption(sineText(State.Sine));
}

void TRCForm::UpdateTimeRange() {
    const int p = ScrollBar2->position();
    // Stored before the simulation, which samples the step and sine curves over this time base;
    // the chart and the read-out use the same value, so curve and axis agree.
    State.TimePerDivision = timePerDivision(p);
    Labeltimerange->setCaption(timeRangeText(p));
    SimulateRcFilter();
}

void TRCForm::DrawRcChart() {
    // Computed anew for each drawing and kept in State, because the mouse read-out has to invert
    // the axes of the chart that is on the screen.
    State.Geometry = chartGeometry(clientWidth(), clientHeight(), controlsBottom(), AppSettings.spaceside,
                                   AppSettings.spacebottom, AppSettings.spacetext, AppSettings.spacetextside);
    // The input only points at the results in State and copies none of them. Both chain options
    // also require a stored step, so a box that is still ticked has no effect on an empty chain.
    ChartInput in{.kind = State.CurrentSimulationKind, .valid = State.SimulationValid, .geometry = State.Geometry,
                  .english = isEnglish(), .level = &State.RcLevel, .phase = &State.RcPhase,
                  .riaa = &State.RiaaReference, .chain = &FilterChain,
                  .addChain = CheckBox2->checked() && FilterChain.StepCount > 0,
                  .showChain = CheckBox3->checked() && FilterChain.StepCount > 0, .showPhase = CheckBox1->checked(),
                  .showRiaa = CheckBoxRIAA->checked(), .edge = &State.EdgeCurve, .sine = &State.Sine,
                  .timePerDivision = State.TimePerDivision, .simulationFrequency = State.SimulationFrequency};
    // The namespace is needed because this method has the same name and would hide the free
    // function. The returned scales serve the read-out, and the frequency chart also fills Shown,
    // the response as drawn, from which curve mode reads.
    State.Scales = rcf::DrawRcChart(canvas(), in, &State.Shown);
}
