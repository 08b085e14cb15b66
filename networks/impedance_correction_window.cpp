/*
 * Calculates, simulates and exports the parts of an impedance correction from a loudspeaker
 * driver's values, in a window of input fields, part fields, steppers and a chart. A change of a
 * driver value runs CalcImpedanceCorrection, which stores the inputs in in_, the proposal in
 * design_ and writes the proposed parts into their fields. A changed part field runs partChanged:
 * CalcCorrectionPower reads the fields into parts_ and rates them, then
 * SimulateImpedanceCorrection fills curves_ and asks for a repaint. Measured impedances enter
 * either as driver values or as speaker_, which the simulation puts across the network. The
 * routines hand data on through these members, so their order matters.
 */
#include "networks/impedance_correction_window.h"

#include <initializer_list>

#include "core/main_panel.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/hand_overs.h"
#include "frame/range_rules.h"
#include "frame/tool_window.h"
#include "frame/window_captions.h"
#include "core/file_names.h"
#include "core/links_help.h"
#include "frame/chart_style.h"
#include "networks/correction_drawing.h"
#include "networks/correction_exports.h"

using namespace platform;
using frame::above;
using frame::aboveUpTo;
using impcorr::kZero;

TImp* Imp = nullptr;

namespace {

/// The window's row: no settings section, section [Imp] with its save
/// date, configuration, text and export files, print the window.
const frame::WindowRow kImpRow{
    .settingsSection = "",
    .family = frame::kFilterFamily,
    .configSection = "Imp",
    .help = {"Impedance_adjustment", "Impedanz-Korrektur", "filtersimulation.pdf", 17},
    .saveName = "imp",
    .saveKinds = frame::SaveKinds::ConfigTextExport,
    .print = frame::PrintKind::WindowOnly,
    .asksAboutDriver = false,
    .writesSaveDate = true,
    .drawsOnRequest = false,
    .onPaint = frame::kLanguage | frame::kColor | frame::kCsvKeys | frame::kMargins | frame::kOnlineHelp,
    .onShow = frame::kLanguage | frame::kInitDir | frame::kAskFilterSim | frame::kCsvKeys | frame::kCsvFileExt |
              frame::kMargins | frame::kOnlineHelp,
    .onActivate = frame::kAutoDraw,
    .configDialogs = true,
};

/// The rule between Re and the peak: the one typed last is red while it does not hold.
constexpr frame::Text kPeakAboveRe{"Zmax über Re", "Zmax above Re"};

/// The value of an edit's text, 0 for a text that is no number.
double textValue(const Edit& edit) { return IsNumberText(edit.text()) ? ParseNumber(edit.text()) : 0; }

/// Fields in a column: each edit at `left`, `width` wide, its caption at `labelLeft` 3 px lower.
std::vector<frame::Field> column(int left, int width, int labelLeft, std::vector<frame::Field> fields) {
    // Overwrites the placement of the fields passed in, so a caller gives just the top: an edit at
    // top 32 gets its caption at 35, which lines up with Label8, placed at 35 by hand.
    for (frame::Field& f : fields) {
        f.left = left;
        f.width = width;
        f.labelLeft = labelLeft;
        f.labelTop = f.top + 3;
    }
    return fields;
}

// Makes a stepper as high as its edit. Its own position is never read; the arrows matter only
// through the direction that OnChangingEx reports.
UpDown* upDown(Form& form, const char* name, int left, int top) {
    auto* u = form.make<UpDown>(nullptr, name);
    u->setBounds(left, top, 17, 21);
    // The arrows always step: the handlers do the stepping.
    u->setMin(-32767);
    // With wrap on, the position runs over from one end to the other, so a long series of clicks
    // in one direction does not stop at a limit.
    u->setMax(32767);
    u->setWrap(true);
    return u;
}

}  // namespace

// The controls must exist before connectHandlers, which dereferences them and copies their
// pointers into lambdas. The language step is registered first but reads the control pointers only
// when it runs.
TImp::TImp() : Form("Imp"), Frame(*this, kImpRow) {
    // A change of language: the captions, the driver's hints, the lists and the results.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        // The filter holds both translated words and the configured export extension, so it is
        // built anew here as well as in FormShow.
        Frame.saveDialog.filter =
            frame::saveFilter(frame::SaveKinds::ConfigTextExport, CsvSettings.CSV_fileext, isEnglish());
        showDriverHints();
        showListTexts(isEnglish());
        showCaption();
        // Needed for the results too: the capacitor voltage text is worded by language and is
        // written by the calculation, not by the caption table.
        CalcImpedanceCorrection();
    }));
    createControls();
    setHelpContext(Frame.helpContext());
    frame::applyLanguage(*this);
    connectHandlers();
    FormCreate(*this);
}

// ---- controls and geometry ----------------------------------------------------------

void TImp::createControls() {
    setClientSize(950, 600);
    setCaption("Impedanzkorrektur");
    const auto change = [this] { CalcImpedanceCorrection(); };
    // The limits repeat the preconditions of proposeCorrection (Re and P above 1e-11, Le above 1,
    // fr from 10 Hz), so a valid field is one the formulas accept. The limit that joins two
    // fields, Zmax above Re, cannot be stated per field and is left to peakAboveRe.
    Inputs.add({.fields = column(190, 56, 8,
                                 {{.edit = &Edit1, .name = "Edit1", .top = 8, .label = &Label1, .labelName = "Label1",
                                   .caption = {"DC-Widerstand Re", "DC coil resistance Re"}, .unit = "Ohm",
                                   .defaultText = "6", .substitute = -1, .valid = aboveUpTo(kZero, 1000),
                                   .onChange = change},
                                  {.edit = &Edit2, .name = "Edit2", .top = 32, .label = &Label2, .labelName = "Label2",
                                   .caption = {"max. Leistung P", "output power P"}, .unit = "W",
                                   .defaultText = "100", .valid = aboveUpTo(kZero, 10000), .onChange = change},
                                  {.edit = &Edit3, .name = "Edit3", .top = 56, .label = &Label3, .labelName = "Label3",
                                   .caption = {"Schwingspulenind. Le", "voice coil inductance Le"}, .unit = "µH",
                                   .defaultText = "500", .valid = aboveUpTo(1, 100000), .onChange = change},
                                  {.edit = &Edit4, .name = "Edit4", .top = 80, .label = &Label4, .labelName = "Label4",
                                   .caption = {"Frequenz der Überhöhung", "resonance frequency fr"}, .unit = "Hz",
                                   .defaultText = "60", .valid = frame::between(10, 20000),
                                   .onChange = change},
                                  {.edit = &Edit5, .name = "Edit5", .top = 104, .label = &Label5,
                                   .labelName = "Label5",
                                   .caption = {"Überhöhung bei Resonanz", "raising impedance at fr"},
                                   .hint = {"über Re", "above Re"}, .unit = "Ohm", .defaultText = "40",
                                   .valid = aboveUpTo(0, 10000), .onChange = change}}),
                // Every colouring of the group (a paint's too) states the rule between Re and Zmax.
                .compute = [this](const frame::Values&) {
                    // Called for its colouring; the result is not needed here. The group computes
                    // no value of its own, hence the empty outcome.
                    peakAboveRe();
                    return frame::Outcome{};
                },
                .whenInvalid = [this] { peakAboveRe(); }});
    // The frequency at which a measured curve is read for Le. It serves estimateLe alone, so an
    // invalid entry does not block the proposal. The lower limit matches estimateLe, which changes
    // nothing below 0.5 kHz.
    Inputs.add({.fields = {{.edit = &Edit11, .name = "Edit11", .left = 318, .top = 56, .width = 36, .unit = "kHz",
                            .defaultText = "1", .valid = aboveUpTo(0.5, 100), .onChange = change}}});
    Label7 = label(nullptr, "Label7", 276, 11, "Ohm ");
    Label8 = label(nullptr, "Label8", 276, 35, "Watt (8 Ohm)");
    Label9 = label(nullptr, "Label9", 276, 59, "µH bei");
    Label10 = label(nullptr, "Label10", 358, 59, "kHz");
    Label11 = label(nullptr, "Label11", 250, 83, "Hz");
    Label12 = label(nullptr, "Label12", 250, 107, "Ohm");
    // The copy buttons do not follow the order of their numbers: Button8 fills Re, Button6 the
    // power and Button7 Le.
    Button8 = frame::placed<Button>(*this, nullptr, "Button8", 250, 8, 21, 21, "<");
    Button6 = frame::placed<Button>(*this, nullptr, "Button6", 250, 32, 21, 21, "< ");
    Button7 = frame::placed<Button>(*this, nullptr, "Button7", 250, 56, 21, 21, "<");
    Label19 = label(nullptr, "Label19", 8, 131, "Schwingspulenind. Le");
    Edit12 = edit(nullptr, "Edit12", 190, 128, 56, "300");
    Edit13 = edit(nullptr, "Edit13", 318, 128, 36, "18");
    // The second Le is never read: hidden, not greyed beside the first.
    for (Control* c : std::initializer_list<Control*>{Label19, Edit12, Edit13}) {
        c->setEnabled(false);
        c->setVisible(false);
    }
    createPartRows();
    createSimulationControls();
}

// These fields run partChanged, not the full calculation: a part typed by hand is rated and
// simulated but must not start a new proposal that would overwrite it. L stands at index 0 and is
// not marked as proposed, because the proposal takes it as an input.
void TImp::createPartRows() {
    const auto change = [this] { partChanged(); };
    std::vector<frame::Field> parts = column(486, 56, 400,
                                 {{.edit = &Edit6, .name = "Edit6", .top = 8, .label = &Label6, .labelName = "Label6",
                                   .caption = {"Spule L (mH)", "coil L (mH)"}, .unit = "mH", .defaultText = "6,8",
                                   .valid = aboveUpTo(kZero, 1000), .onChange = change},
                                  {.edit = &Edit7, .name = "Edit7", .top = 32, .label = &Label16,
                                   .labelName = "Label16", .caption = {"R1 (Ohm)", "R1 (Ohm)"}, .unit = "Ohm",
                                   .defaultText = "10", .valid = aboveUpTo(kZero, 1e6), .onChange = change},
                                  {.edit = &Edit8, .name = "Edit8", .top = 56, .label = &Label17,
                                   .labelName = "Label17", .caption = {"C1 (µF)", "C1 (µF)"}, .unit = "µF",
                                   .defaultText = "100", .valid = aboveUpTo(kZero, 1e6), .onChange = change},
                                  {.edit = &Edit9, .name = "Edit9", .top = 80, .label = &Label18,
                                   .labelName = "Label18", .caption = {"R2 (Ohm)", "R2 (Ohm)"}, .unit = "Ohm",
                                   .defaultText = "10", .valid = aboveUpTo(kZero, 1e6), .onChange = change},
                                  {.edit = &Edit10, .name = "Edit10", .top = 104, .label = &Label20,
                                   .labelName = "Label20", .caption = {"C2 (µF)", "C2 (µF)"}, .unit = "µF",
                                   .defaultText = "10", .valid = aboveUpTo(kZero, 1e6), .onChange = change}});
    // R1, C1, R2 and C2 are proposed from the speaker; "?" where they cannot be.
    for (std::size_t i = 1; i < parts.size(); ++i) parts[i].proposed = true;
    // The vector is moved into the group, so parts holds nothing usable after this line.
    Inputs.add({.fields = std::move(parts)});
    Label6->setCursor(Cursor::Hand);
    // 542 is the right edge of the part edits (486 + 56), so the arrows sit flush against them;
    // the tops repeat those of the edits.
    UpDown1 = upDown(*this, "UpDown1", 542, 8);
    UpDown2 = upDown(*this, "UpDown2", 542, 32);
    UpDown3 = upDown(*this, "UpDown3", 542, 56);
    UpDown4 = upDown(*this, "UpDown4", 542, 80);
    UpDown5 = upDown(*this, "UpDown5", 542, 104);
    Button5 = frame::placed<Button>(*this, nullptr, "Button5", 563, 8, 24, 21, "&?");
    Label13 = label(nullptr, "Label13", 563, 35, "/ ? W");
    Label15 = label(nullptr, "Label15", 563, 83, "/ ? W");
    Label14 = label(nullptr, "Label14", 400, 131, "Kondensatoren");
}

void TImp::createSimulationControls() {
    GroupBox1 = frame::placed<GroupBox>(*this, nullptr, "GroupBox1", 8, 152, 612, 42, "Simulation");
    RadioButton1 = frame::placed<RadioButton>(*this, GroupBox1, "RadioButton1", 8, 17, 60, 17, "alles");
    RadioButton1->setChecked(true);
    RadioButton2 = frame::placed<RadioButton>(*this, GroupBox1, "RadioButton2", 72, 17, 100, 17, "R1, C1, L");
    RadioButton3 = frame::placed<RadioButton>(*this, GroupBox1, "RadioButton3", 178, 17, 86, 17, "R2, C2");
    CheckBox1 = checkBox(GroupBox1, "CheckBox1", 270, 17, 134, "incl. LS Z");
    // Stays disabled until a measured impedance has been loaded into speaker_.
    CheckBox1->setEnabled(false);
    // Both lists start empty; showListTexts fills them in the current language.
    ComboBox1 = comboBox(GroupBox1, "ComboBox1", 410, 14, 194, {});
    CheckBox2 = checkBox(nullptr, "CheckBox2", 656, 158, 64, "Phase °");
    ComboBox2 = comboBox(nullptr, "ComboBox2", 724, 156, 130, {});

    // PaintBox1 and Image1 share one place and just one of them is visible: the picture at first,
    // the schematic of the chosen members after a click, and the picture again after the next
    // click.
    PaintBox1 = make<PaintBox>(nullptr, "PaintBox1");
    PaintBox1->setBounds(656, 8, 265, 140);
    PaintBox1->setCursor(Cursor::Hand);
    PaintBox1->setVisible(false);
    Image1 = make<Image>(nullptr, "Image1");
    Image1->setBounds(656, 8, 287, 140);
    Image1->setCursor(Cursor::Hand);
    // The picture is sized before it is drawn on and reported as changed afterwards. It is drawn
    // once, here, and does not depend on the inputs.
    Image1->picture().setSize(287, 140);
    impcorr::drawCorrectionPicture(Image1->picture().canvas());
    Image1->pictureChanged();

    const ButtonPlace row[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Update},
        {&SpeedButton3, "SpeedButton3", Glyph::Print}, {&SpeedButton4, "SpeedButton4", Glyph::Help},
        {&SpeedButton5, "SpeedButton5", Glyph::Save},  {&SpeedButton6, "SpeedButton6", Glyph::Open},
        {&SpeedButton7, "SpeedButton7", Glyph::Web},
    };
    // Below the picture and the export list; the chart starts 10 px below the row.
    buttonRow(row, 656, 184);
    Button1 = frame::placed<Button>(*this, nullptr, "Button1", 898, 188, 22, 22, "-");
    Button1->setCancel(true);
    Button1->setVisible(false);   // Esc still closes, Enter in an edit does not
}

// ---- captions -------------------------------------------------------------------------

std::vector<frame::WindowText> TImp::captionTable() {
    // Columns: control, German and English caption, German and English hint; nullptr stands for a
    // text the table does not give. The control pointers are read at each call, so the table must
    // not be built before createControls.
    return {
        {SpeedButton1, nullptr, nullptr, "Fenster schließen", "close window"},
        {SpeedButton2, nullptr, nullptr, "Daten und Simulation aktualisieren", "update data and graphics"},
        {SpeedButton3, nullptr, nullptr, "Drucken", "print"},
        {SpeedButton4, nullptr, nullptr, "Hilfe", "help"},
        {SpeedButton5, nullptr, nullptr, "Konfiguration in Datei speichern", "save configuration to file"},
        {SpeedButton6, nullptr, nullptr, "Konfiguration aus Datei laden", "load configuration from file"},
        {Label5, "Überhöhung bei Resonanz", "raising impedance at fr", nullptr, nullptr},
        {Label19, "Schwingspulenind. Le", "voice coil inductance Le", nullptr, nullptr},
        {Label9, "µH bei", "µH at", nullptr, nullptr},
        {RadioButton1, "alles", "all", "Netzwerk aus L, R1, C1 und R2, C2 simulieren",
         "simulate net of L, R1, C1 and R2, C2"},
        {RadioButton2, "nur L, R1, C1", "only L, R1, C1", "Netzwerk ohne R2 und C2 simulieren",
         "simulate net without R2 and C2"},
        {RadioButton3, "nur R2, C2", "only R2, C2", "Netzwerk ohne L, R1 und C1 simulieren",
         "simulate net without L, R1 and C1"},
        {CheckBox1, "incl. LS-Verlauf", "incl. speaker resp.", "Lautsprecher-Impedanzmessung mit simulieren",
         "simulation with speaker impedance measurement"},
        {CheckBox2, "Phase °", "phase °", "zeige Phasenverlauf in Simulation", "show phase response in simulation"},
        {Button5, nullptr, nullptr, "Spule L aus Qes, Re und fr vorschlagen", "propose coil L from Qes, Re and fr"},
    };
}

// The captions of the input fields were given with the fields and come from Inputs; the table
// covers the other controls and a few labels.
void TImp::applyCaptions(bool english) { frame::applyCaptions(captionTable(), Inputs, english); }

void TImp::SetCaptionsGerman() { applyCaptions(false); }
void TImp::SetCaptionsEnglish() { applyCaptions(true); }

// Shows on each copy button the value it would put into its field, for example "TSP: 500 µH" for
// Le = 500; a driver without a usable value leaves the bare "TSP".
void TImp::showDriverHints() {
    const TDriverParams& d = CurrentDriver;
    Button8->setHint(d.Re > kZero ? "TSP: " + localFixed(d.Re, 1) + " Ohm" : "TSP");
    Button6->setHint(d.RMSpower >= 1 ? "TSP: " + formatFixed(d.RMSpower, 0) + " W" : "TSP");
    Button7->setHint(d.Le > 1 ? "TSP: " + formatFixed(d.Le, 0) + " µH" : "TSP");
}

// The readout follows the closing bracket directly, so it has to bring its own separator;
// showCaption passes an empty one.
std::string TImp::captionText(const std::string& readout) const {
    const TDriverParams& d = CurrentDriver;
    return (isEnglish() ? "impedance correction (" : "Impedanzkorrektur (") + d.manufactor + " " + d.name + ")" +
           readout;
}

void TImp::showCaption() { setCaption(captionText("")); }

// ---- handlers ---------------------------------------------------------------------------

void TImp::connectHandlers() {
    OnShow = handler(this, &TImp::FormShow);
    OnActivate = handler(this, &TImp::FormActivate);
    OnPaint = handler(this, &TImp::FormPaint);
    OnResize = handler(this, &TImp::FormResize);
    OnMouseMove = handler(this, &TImp::FormMouseMove);
    for (Edit* e : {Edit12, Edit13}) e->OnChange = [this](Control&) { CalcImpedanceCorrection(); };
    // A click on the coil's caption starts a new proposal. Typing L does not: that runs
    // partChanged, which leaves C1 as it was, although the proposed C1 depends on L.
    Label6->OnClick = [this](Control&) { CalcImpedanceCorrection(); };
    // The choice of members leaves the part values alone, so a new simulation is enough and values
    // set by hand survive.
    for (RadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        r->OnClick = [this](Control&) { SimulateImpedanceCorrection(); };
    CheckBox1->OnClick = [this](Control&) { SimulateImpedanceCorrection(); };
    CheckBox2->OnClick = handler(this, &TImp::CheckBox2Click);
    GroupBox1->OnClick = handler(this, &TImp::GroupBox1Click);
    ComboBox1->OnChange = handler(this, &TImp::ComboBox1Change);
    ComboBox2->OnChange = handler(this, &TImp::ComboBox2Change);
    Image1->OnClick = handler(this, &TImp::Image1Click);
    PaintBox1->OnClick = handler(this, &TImp::PaintBox1Click);
    PaintBox1->OnPaint = [this](Control&) { DrawCorrectionSchematic(); };
    Button5->OnClick = [this](Control&) { ProposeCorrectionCoil(); };
    // The copy buttons write text, and the edit's change handler does the rest. The value is
    // rounded on the way: a driver Re of 5.64 is calculated with as 5.6. P and Le are copied
    // without decimals.
    Button8->OnClick = [this](Control&) {
        if (CurrentDriver.Re > kZero) Edit1->setText(localFixed(CurrentDriver.Re, 1));
    };
    Button6->OnClick = [this](Control&) {
        if (CurrentDriver.RMSpower > 1) Edit2->setText(formatFixed(CurrentDriver.RMSpower, 0));
    };
    Button7->OnClick = [this](Control&) {
        if (CurrentDriver.Le > 1) Edit3->setText(formatFixed(CurrentDriver.Le, 0));
    };
    // The steppers' limits: down only above (or from) the first, up only below the second.
    struct Stepper {
        UpDown* upDown;
        Edit* edit;
        double lower;
        bool lowerIncluded;
        double upper;
    };
    // An included limit can still be stepped from: R1 at 0.11 goes down to 0.1 and stops there, as
    // 0.1 lies below the limit. L stops at 0.02 itself, because its limit is excluded.
    const Stepper steppers[] = {{UpDown1, Edit6, 0.02, false, 100},
                                {UpDown2, Edit7, 0.11, true, 100},
                                {UpDown3, Edit8, 0.2, false, 10000},
                                {UpDown4, Edit9, 0.1, true, 100},
                                {UpDown5, Edit10, 0.2, false, 10000}};
    for (const Stepper& s : steppers) {
        // The stepper is captured by value, since the array ends with this function and a
        // reference would dangle when an arrow is clicked later.
        s.upDown->OnChangingEx = [this, s](Control&, bool&, int, UpDownDirection d) {
            stepPart(*s.edit, d, s.lower, s.lowerIncluded, s.upper);
        };
    }
    // The two nullptr entries keep saving and loading out of the standard wiring; both have
    // handlers of their own below.
    Frame.wireStandardButtons({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, nullptr, nullptr}, Button1,
                              {.draw = [this] { DrawImpedanceChart(); }, .writeConfig = {}, .readConfig = {}});
    // Assigned after the standard wiring, so that this handler is the one that stays on the
    // button.
    SpeedButton2->OnClick = handler(this, &TImp::SpeedButton2Click);
    SpeedButton5->OnClick = handler(this, &TImp::SpeedButton5Click);
    SpeedButton6->OnClick = handler(this, &TImp::SpeedButton6Click);
    SpeedButton7->OnClick = [](Control&) { openDriverLink(); };
}

void TImp::FormCreate(Control&) {
    speaker_.valid = false;
    curves_.valid = false;
}

// The settings are read again first, because the language and the export extension used below come
// from them. File names chosen earlier are kept; the defaults fill empty names only.
void TImp::FormShow(Control&) {
    Frame.beginShowing();
    Frame.reReadOnShow();
    const bool english = isEnglish();
    Frame.saveDialog.filter = frame::saveFilter(frame::SaveKinds::ConfigTextExport, CsvSettings.CSV_fileext, english);
    // No default extension: the save flow adds the filter's ("kvlcfg", "txt", the export's), never two.
    Frame.saveDialog.defaultExt = "";
    if (Frame.saveDialog.fileName.empty()) Frame.saveDialog.fileName = "imp";
    Frame.openDialog.filter = "Korvalde config|*.kvlcfg";
    Frame.openDialog.defaultExt = "kvlcfg";
    if (Frame.openDialog.fileName.empty()) Frame.openDialog.fileName = "*.kvlcfg";
    Frame.openDialog.fileMustExist = true;
    frame::applyLanguage(*this);
    showDriverHints();
    showListTexts(english);
    CalcImpedanceCorrection();
}

void TImp::showListTexts(bool english) {
    // The order is fixed by ComboBox1Change, which goes by index: entries 0 to 2 take values from
    // measurement 1 to 3, entries 3 to 5 simulate with measurement 1 to 3.
    std::vector<std::string> imports;
    for (const char* kind : {english ? "calc values from imp. " : "berechne Werte aus Imp. ",
                             english ? "simulate with imp. " : "simuliere mit Imp. "})
        for (int k = 1; k <= 3; ++k) imports.push_back(kind + std::to_string(k));
    ComboBox1->setItems(imports);
    ComboBox1->setPlaceholder(english ? "import imp. meas." : "Import Z-Messung");
    // Both languages need the same order, as ComboBox2Change turns the index into the export
    // target.
    if (english)
        ComboBox2->setItems({"Export to LP", "Export to BP", "Export to HP", "Export to EQ"});
    else
        ComboBox2->setItems({"Export zu TP", "Export zu BP", "Export zu HP", "Export zu EQ"});
    ComboBox2->setPlaceholder(english ? "export parts" : "Bauteile exportieren");
}

// The driver may have changed while another window was active, so caption and proposal are
// renewed. This also replaces part values that were set by hand.
void TImp::FormActivate(Control&) {
    Frame.reReadOnActivate();
    showCaption();
    CalcImpedanceCorrection();
    Frame.repaintWithChart([this] { DrawImpedanceChart(); });
}

void TImp::FormPaint(Control&) {
    const frame::WindowFrame::PaintScope scope(Frame);
    // Comes before the language, the colour and the chart, which all depend on the settings read
    // here.
    Frame.reReadOnPaint();
    frame::showDriverLinkOrWhyNot(*SpeedButton7);
    frame::applyLanguage(*this);
    Frame.applyWindowColor();
    // When drawing is off, the chart area says why it is empty instead of staying blank.
    if (Frame.drawsNow())
        Frame.drawChartInPaint([this] { DrawImpedanceChart(); });
    else
        drawChartOffReason();
}

void TImp::FormResize(Control&) { Frame.repaintWithChart([this] { DrawImpedanceChart(); }); }

// The simulated curves hold the phase in any case, so showing or hiding it takes a repaint and no
// new simulation.
void TImp::CheckBox2Click(Control&) { Frame.repaintWithChart([this] { DrawImpedanceChart(); }); }

void TImp::GroupBox1Click(Control&) { CheckBox1->setEnabled(speaker_.valid); }

void TImp::SpeedButton2Click(Control&) {
    CheckBox1->setEnabled(speaker_.valid);
    Frame.updateGraphics([this] { DrawImpedanceChart(); });
}

void TImp::SpeedButton5Click(Control&) {
    Frame.saveDialog.title = isEnglish() ? "save or export to file" : "Datei speichern oder exportieren";
    // The first function writes the configuration, the second the text and export files. The
    // second checks the name itself and returns with a message before anything is written.
    Frame.runSave([this](const std::string& name) { WriteCorrectionConfig(name); },
                  [this](const std::string& name, bool) {
                      if (!IsValidFileName(name)) {
                          frame::tell("file name not correct, file not saved",
                                      "Kein korrekter Dateiname, Datei nicht gespeichert");
                          return;
                      }
                      WriteCorrectionSimulationFile(name);
                  },
                  true);
}

void TImp::SpeedButton6Click(Control&) {
    Frame.runOpenDialog([this] { ReadCorrectionConfig(Frame.openDialog.fileName); }, {});
}

void TImp::Image1Click(Control&) {
    Image1->setVisible(false);
    PaintBox1->setVisible(true);
    DrawCorrectionSchematic();
}

void TImp::PaintBox1Click(Control&) {
    PaintBox1->setVisible(false);
    Image1->setVisible(true);
}

void TImp::ComboBox1Change(Control&) {
    const int i = ComboBox1->itemIndex();
    // Entry 1 takes values from measurement 2 (1 + 1), entry 4 simulates with measurement 2 (4 -
    // 2). An index of -1, no choice, matches neither range.
    if (i >= 0 && i <= 2) FitSpeakerFromImpedance(i + 1);
    if (i >= 3 && i <= 5) SimulateWithMeasuredImpedance(i - 2);
    CalcImpedanceCorrection();
}

void TImp::ComboBox2Change(Control&) {
    const int i = ComboBox2->itemIndex();
    if (i > 3) return;
    // The entries 0 to 3 become the targets 1 to 4; no choice (-1) also gives target 1.
    ExportCorrectionToFilter(i >= 1 ? i + 1 : 1);
    // The filter panel shows the correction; the total crossover would hide it.
    if (announceMainPanel(MainPanel::Filters)) frame::overallFilterOff();
}

// A text such as "?" counts as 0, which neither arrow can move: the lower limits are all above 0
// and a step up needs more than 1e-4. Three significant digits are enough for E24 values, which
// have two.
void TImp::stepPart(Edit& edit, UpDownDirection direction, double lower, bool lowerIncluded, double upper) {
    const double v = impcorr::stepPart(textValue(edit), direction, lower, lowerIncluded, upper);
    edit.setText(FormatSignificant(v, 3));
}

// ---- the window's routines ------------------------------------------------------------------

impcorr::Members TImp::members() const {
    // RadioButton1 is not asked: both members are the result whenever neither single one is
    // chosen.
    if (RadioButton2->checked()) return impcorr::Members::ResonantOnly;
    if (RadioButton3->checked()) return impcorr::Members::RcOnly;
    return impcorr::Members::Both;
}

void TImp::CalcImpedanceCorrection() {
    // All three groups are brought up to date before any value or validity is read below.
    Inputs.recompute(kDriver);
    Inputs.recompute(kLeFrequency);
    Inputs.recompute(kParts);
    // Must be stored before the part fields are written further down: those writes run
    // partChanged, whose rating and simulation already read P, Re and fr from in_.
    in_ = {Inputs.value(*Edit1), Inputs.value(*Edit2), Inputs.value(*Edit3), Inputs.value(*Edit4),
           Inputs.value(*Edit5), Inputs.value(*Edit6)};
    leFrequency_ = Inputs.value(*Edit11);
    const bool reGiven = Inputs.valid(*Edit1);
    // A red input proposes nothing: no part keeps a value of other inputs.
    const bool given = reGiven && Inputs.valid(*Edit5) && peakAboveRe() && Inputs.valid(*Edit2) &&
                       Inputs.valid(*Edit3) && Inputs.valid(*Edit4) && Inputs.valid(*Edit6);
    // design_ is kept because the chart reads the nominal impedance from it; an empty design has 0
    // there.
    design_ = given ? impcorr::proposeCorrection(in_) : impcorr::Design{};
    const impcorr::Design& d = design_;
    // Below 0.5 ohm no nominal impedance is derived, so the captions fall back to the plain texts.
    if (reGiven && in_.re >= 0.5) {
        const std::string z = formatFixed(d.nominalZ, 0);
        Label7->setCaption("Ohm (Z= " + z + " Ohm)");
        Label8->setCaption("Watt (" + z + " Ohm)");
    } else {
        Label7->setCaption("Ohm");
        Label8->setCaption("Watt (8 Ohm)");
    }
    // Each write that changes a part runs its rating and the simulation.
    const bool r2Shown = d.r2 > kZero && d.powerR2 > kZero;
    // R1 is shown only when the formula could be evaluated and gives more than 1 ohm.
    const bool r1Shown = d.r1Computable && d.r1 > 1 && d.powerR1 > kZero;
    // Three cases for the resistors: "?" without valid inputs, the value when it can be shown, and
    // otherwise the old text stays. With Re 6, Le 500, fr 60, Zmax 40 and L 6.8 the fields get R2
    // = 9.0, C2 = 500 / 81 = 6.17, R1 = 1 / (1/7.8 - 1/40) = 9.7 and C1 = 1035.
    if (r2Shown || !given) Edit9->setText(given ? localFixed(d.r2, 1) : "?");
    Edit10->setText(d.c2 > kZero ? localFixed(d.c2, 2) : "?");
    if (r1Shown || !given) Edit7->setText(given ? localFixed(d.r1, 1) : "?");
    Edit8->setText(d.c1 > kZero ? localFixed(d.c1, 0) : "?");
    // Written after the part fields on purpose: their change handlers set the same two labels from
    // the rounded texts, and the ratings of the exact design replace those here.
    Label13->setCaption(r1Shown ? "/ " + localFixed(d.powerR1, 1) + " W" : "R1 ?");
    Label15->setCaption(r2Shown ? "/ " + localFixed(d.powerR2, 1) + " W" : "R2 ?");
    // Without a design the rating shows "?": the last one belonged to other inputs.
    Label14->setCaption(impcorr::capacitorVoltageText(d.capacitorVoltage, isEnglish()));
}

// Returns whether the rule holds and colours the fields as a side effect. Equal values break it.
// Without two valid numbers it counts as kept, so a caller that needs both must check their
// validity first, as CalcImpedanceCorrection does.
bool TImp::peakAboveRe() {
    const bool given = Inputs.valid(*Edit1) && Inputs.valid(*Edit5);
    return !Inputs.applyRule({Edit1, Edit5}, !given || Inputs.value(*Edit5) > Inputs.value(*Edit1), kPeakAboveRe);
}

// Rates the parts as entered, with P and Re from the last CalcImpedanceCorrection, and refreshes
// parts_ for the simulation.
void TImp::CalcCorrectionPower() {
    Inputs.recompute(kParts);
    // Takes any number in the fields, even one out of range, and 0 for "?". The validity checks
    // here and in SimulateImpedanceCorrection therefore have to discard what comes from invalid
    // fields.
    parts_ = {textValue(*Edit6), textValue(*Edit7), textValue(*Edit8), textValue(*Edit9), textValue(*Edit10)};
    impcorr::PartRatings r = impcorr::rateParts(in_.p, in_.re, parts_);
    // A rating from a red part or speaker value is unknown.
    const bool driverGiven = Inputs.valid(*Edit1) && Inputs.valid(*Edit2);
    // R2's rating depends on its own member and the driver's Re and P; R1's also needs fr, L and
    // C1. An invalid field of one member thus leaves the other's rating standing.
    if (!(driverGiven && Inputs.valid(*Edit9) && Inputs.valid(*Edit10))) r.powerR2.reset();
    if (!(driverGiven && Inputs.valid(*Edit4) && Inputs.valid(*Edit6) && Inputs.valid(*Edit7) &&
          Inputs.valid(*Edit8)))
        r.powerR1.reset();
    Label15->setCaption(impcorr::powerText(r.powerR2, "R2"));
    // The resonance is added once it is off by 1 Hz or more: with L = 6.8 mH and fr = 60 Hz, C1 =
    // 1000 µF resonates at 61.03 Hz and shows "(61Hz)", while 1035 µF lands on 60 Hz and shows
    // none.
    Label13->setCaption(impcorr::powerR1Text(r, in_.fr));
}

// The order matters: the simulation works on parts_, which the rating has just read from the
// fields.
void TImp::partChanged() {
    CalcCorrectionPower();
    SimulateImpedanceCorrection();
}

// Needs all five parts, Re and fr to be valid even when a single member is simulated. The checked
// box counts only together with a loaded measurement, since a disabled box can still be checked.
void TImp::SimulateImpedanceCorrection() {
    const bool withSpeaker = CheckBox1->checked() && speaker_.valid;
    impcorr::simulate(members(), parts_, in_.re, in_.fr, withSpeaker ? &speaker_ : nullptr, curves_);
    // No curve from a red part or speaker value: the chart says why.
    for (Edit* e : {Edit1, Edit4, Edit6, Edit7, Edit8, Edit9, Edit10})
        if (!Inputs.valid(*e)) curves_.valid = false;
    // Repaints without a valid curve as well, so that the chart of earlier values does not stay.
    Frame.repaintWithChart([this] { DrawImpedanceChart(); });
}

// Takes Qes from the driver but Re and fr from this window: Qes 0.4, Re 6 and fr 60 give 0.4 ·
// 159.2 · 6 / 60 = 6.37 mH. C1 is not adapted to the new coil until the next proposal.
void TImp::ProposeCorrectionCoil() {
    if (const auto l = impcorr::proposeCoil(CurrentDriver.Qes, in_.re, in_.fr)) Edit6->setText(localFixed(*l, 2));
}

void TImp::ExportCorrectionToFilter(int target) {
    // The message does not end the export; the validity is handed on with the parts.
    if (!curves_.valid) frame::tellNoValidExport();
    impcorr::ExportCorrectionToFilter(target, {members(), parts_, curves_.valid, Frame.helpContext()});
    frame::networksExportedToEqualizer();
}

void TImp::FitSpeakerFromImpedance(int k) {
    const TMeasurementSlot& slot = MeasurementSlots[std::size_t(k)];
    if (slot.Used == False32) {
        frame::tell("no data found", "keine Daten gefunden");
        return;
    }
    const impcorr::SpeakerPeak peak = impcorr::findPeak(slot);
    // Without a peak the fields are emptied, which makes them invalid and so withdraws the
    // proposal rather than keeping one from older values.
    Edit4->setText(peak.fr ? localFixed(*peak.fr, 1) : "");
    Edit5->setText(peak.zmax ? localFixed(*peak.zmax, 1) : "");
    // An existing Re is never overwritten.
    if (!(in_.re > kZero)) Edit1->setText(localFixed(peak.minimum, 2));
    // Comes after Re is written, because that write recalculates and renews in_.re, on which the
    // estimate rests. With |Z| = 10 ohm at 1 kHz and Re = 6, ωLe is 8 ohm and Le 1273 µH. An
    // unchanged result leaves the field alone.
    const impcorr::LeEstimate le = impcorr::estimateLe(slot, in_.re, leFrequency_);
    if (le.kind == impcorr::LeEstimate::Empty) Edit3->setText("");
    if (le.kind == impcorr::LeEstimate::Value) Edit3->setText(formatFixed(le.le, 0));
}

void TImp::SimulateWithMeasuredImpedance(int k) {
    const TMeasurementSlot& slot = MeasurementSlots[std::size_t(k)];
    if (slot.Used == False32) {
        speaker_.valid = false;
        frame::tell("no or not enough values found", "Keine oder nicht ausreichend Messwerte");
    } else {
        // Without phase the measurement is still used, with an angle of 0: the driver then counts
        // as a pure resistance at every frequency, hence the notice.
        if (slot.HasPhase == False32)
            frame::tell("no phase values found, result is not exact", "Keine Phasenwerte, Ergebnis ungenau");
        speaker_ = impcorr::loadSpeaker(slot);
    }
    // An unused slot also ends the use of a measurement loaded before: speaker_ is invalid and the
    // box is disabled.
    CheckBox1->setEnabled(speaker_.valid);
}

// ---- drawings ---------------------------------------------------------------------------------

impcorr::ChartGeometry TImp::chartGeometry() const {
    // Worked out anew at each call from the window size, the margins and the lower edge of the
    // button row. Drawing and mouse readout both use it, so a readout matches the chart after a
    // resize.
    return impcorr::chartGeometry(clientWidth(), clientHeight(), frame::chartMarginsFromSettings(),
                                  SpeedButton1->top() + SpeedButton1->height());
}

void TImp::DrawImpedanceChart() {
    impcorr::drawImpedanceChart(canvas(), chartGeometry(), curves_,
                                {CheckBox2->checked(), design_.nominalZ, isEnglish()});
    // Keeps the schematic in step with the chosen members, since a change of them ends in a redraw
    // of the chart.
    if (PaintBox1->visible()) DrawCorrectionSchematic();
}

void TImp::drawChartOffReason() {
    frame::drawChartReason(canvas(), chartGeometry().frame(),
                           isEnglish() ? "Automatic simulation is off: press the update button"
                                       : "Automatische Simulation ist aus: Aktualisieren drücken");
}

void TImp::DrawCorrectionSchematic() {
    Canvas& c = PaintBox1->canvas();
    c.clear(color(), PaintBox1->width(), PaintBox1->height());
    // Each member is drawn unless the other one alone is chosen: "only R2, C2" drops the resonant
    // member, "only L, R1, C1" the RC member.
    impcorr::drawCorrectionSchematic(c, !RadioButton3->checked(), !RadioButton2->checked());
}

void TImp::FormMouseMove(Control&, ShiftState shift, int x, int y) {
    const impcorr::Readout r =
        impcorr::chartReadout(chartGeometry(), curves_, CheckBox2->checked(), shift, x, y, isEnglish());
    setCursor(r.onChart ? Cursor::Cross : Cursor::Default);
    // Without a readout text the caption keeps the last one.
    if (r.text) setCaption(captionText(*r.text));
}
