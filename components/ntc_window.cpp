/*
 * Runs the thermistor window: from a resistance, a temperature or a divider voltage it computes
 * the other two, a table by whole degrees and a chart. Changes of the inputs lead to RecalcNtc,
 * which reads the controls, calls the functions of ntc_calc, keeps the tables in NtcTables and
 * writes the results back into the edits. FillNtcTable and DrawNtcChart then show what is stored,
 * with NtcModelValid deciding between values and "?". The configuration functions save and restore
 * the controls, while the table file is written from the stored tables, so it needs a valid
 * calculation before it.
 */
#include "components/ntc_window.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <iterator>

#include "components/ntc_chart.h"
#include "components/schematics.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "core/text_file.h"
#include "frame/config_keys.h"
#include "frame/mode_fields.h"
#include "frame/start_texts.h"
#include "frame/tool_window.h"
#include "frame/window_captions.h"

using namespace platform;
using frame::localNumber;

TNTCR* NTCR = nullptr;

namespace {

// The frame row and both configuration functions use this one name, so that saving and loading
// meet in the same section.
constexpr const char* kNtcSection = "NTCR";

/// Section NTCR without a date; the table file beside it as text or export.
const frame::WindowRow kNtcrRow{.settingsSection = "",
                                .family = frame::kNoFamily,
                                .configSection = kNtcSection,
                                .help = {"#Electronics_modules", "#Elektronikmodule", "", 37},
                                .saveName = "NTC",
                                .saveKinds = frame::SaveKinds::ConfigTextExport,
                                .print = frame::PrintKind::WindowOnly,
                                .asksAboutDriver = false,
                                .onPaint = frame::kLanguage | frame::kColor | frame::kCsvKeys,
                                .onShow = frame::kLanguage | frame::kColor | frame::kOnlineHelp | frame::kCsvFileExt |
                                          frame::kInitDir,
                                .configDialogs = true};

// One width per grid column, in the order of the header in FillNtcTable. They add up to 312 px,
// which leaves 24 px of the grid's 336.
constexpr int kColumnWidths[] = {44, 60, 48, 40, 64, 56};

// Buttons made without a caption get theirs from applyTexts, because it depends on the language;
// the others read the same in German and English.
RadioButton* ntcRadio(Form& f, Control* parent, const char* name, int left, int top, int width, const char* caption = "",
                   bool checked = false) {
    auto* r = f.make<RadioButton>(parent, name);
    r->setBounds(left, top, width, 17);
    r->setCaption(caption);
    r->setChecked(checked);
    return r;
}

// The null parent puts the box on the form itself; the controls inside take the box as their
// parent.
GroupBox* groupBox(Form& f, const char* name, int left, int top, int width, int height) {
    auto* g = f.make<GroupBox>(nullptr, name);
    g->setBounds(left, top, width, height);
    return g;
}

/// The table file's lines for `first`..`last` °C.
std::vector<std::string> tableLines(const SimulationTextStyle& style, const TNTCR& w, int first, int last) {
    // Writes a head with the model's inputs, then one line per degree. The head takes the edits'
    // texts as they stand while the values come from the stored tables, so both agree only after a
    // valid calculation; WriteNtcSimulationFile checks that before calling.
    TextFileBuilder b(style);
    const auto sep = style.separator;
    b.addTitleLine();
    b.addBlank();
    b.addQuoted("Thermistor");
    b.addBlank();
    b.addQuoted("Type: NTC");
    b.addQuoted("NTCmodel 1");
    b.addTextRow("R0 (kOhm)", w.Edit5->text());
    b.addTextRow("beta (K)", w.Edit4->text());
    const bool below = w.RadioButton7->checked();
    b.addLine(isEnglish() ? (below ? "sensor below" : "sensor on top") : (below ? "Sensor unten" : "Sensor oben"));
    b.addTextRow("R2 (kOhm)", w.Edit6->text());
    b.addTextRow("Uin (V)", w.Edit7->text());
    b.addTextRow("ADC (Bit)", std::to_string(w.ScrollBar3->position()));
    b.addTextRow("Tmin (°C)", std::to_string(first));
    b.addTextRow("Tmax (°C)", std::to_string(last));
    b.addBlank();
    b.addQuoted("T (°C)" + sep + "Rntc (kOhm)" + sep + "U (V)" + sep + "ADC (digit)" + sep + "Pntc (mW)" + sep +
                "PR2 (mW)");
    const ntc::Tables& t = w.NtcTables;
    // Numbers pass through the file's style and not through localNumber, so their form follows the
    // chosen kind of file and not the window's language.
    const auto n = [&](double v, int decimals) { return style.number(formatFixed(v, decimals)); };
    // Tables::index does no range check, so first and last have to stay within -60 and 200.
    for (int c = first; c <= last; ++c) {
        const int i = ntc::Tables::index(c);
        b.addLine(std::to_string(c) + sep + n(t.rt[i], 3) + sep + n(t.ut[i], 3) + sep + n(t.at[i], 0) + sep +
                  n(t.pt[i], 3) + sep + n(t.pr[i], 3));
    }
    return b.lines();
}

}  // namespace

// The order matters: the language step writes captions and results into controls, so they have to
// be created before applyLanguage. The handlers of connectHandlers come last, so they are not yet
// set while the controls receive their first values.
TNTCR::TNTCR() : Form("NTCR"), Frame(*this, kNtcrRow) {
    // A change of language: the captions and the results.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        // The results are written with the decimal mark of the language, so a change of language
        // has to write them again.
        RecalcNtc();
        SaveDialog1.filter =
            frame::saveFilter(frame::SaveKinds::ConfigTextExport, CsvSettings.CSV_fileext, isEnglish());
    }));
    createControls();
    setHelpContext(Frame.helpContext());
    OpenDialog1.filter = "config (*.kvlcfg)|*.kvlcfg";
    OpenDialog1.fileName = "*.kvlcfg";
    frame::applyLanguage(*this);
    connectHandlers();
}

// Builds the controls with their start values. The buttons that choose the source come before the
// fields, and FormResize is called at the very end because it places the grid and the paint box
// and draws the chart, which reads buttons from GroupBox4.
void TNTCR::createControls() {
    using frame::above;
    using frame::between;
    setClientSize(960, 640);
    frame::standardButtonRow(
        *this, {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4, &SpeedButton5, &SpeedButton6}, 8, 6);
    Button1 = frame::cancelButton(*this, "Button1", 220, 12);
    Button1->setVisible(false);   // Escape still closes; Enter in an edit does not

    GroupBox1 = groupBox(*this, "GroupBox1", 8, 44, 196, 120);
    RadioButton1 = ntcRadio(*this, GroupBox1, "RadioButton1", 8, 22, 92);
    RadioButton2 = ntcRadio(*this, GroupBox1, "RadioButton2", 8, 50, 92, "", true);
    RadioButton3 = ntcRadio(*this, GroupBox1, "RadioButton3", 8, 78, 92);
    GroupBox2 = groupBox(*this, "GroupBox2", 210, 44, 240, 120);
    // The thermistor type gets a panel as its parent, so that it is a choice of its own beside the
    // model choice, whose buttons sit directly in GroupBox2.
    Panel1 = make<Panel>(GroupBox2, "Panel1");
    Panel1->setBounds(8, 16, 224, 20);
    Panel1->setBevelOuter(Bevel::None);
    RadioButton8 = ntcRadio(*this, Panel1, "RadioButton8", 0, 2, 56, "NTC", true);
    RadioButton9 = ntcRadio(*this, Panel1, "RadioButton9", 62, 2, 56, "PTC");
    RadioButton10 = ntcRadio(*this, Panel1, "RadioButton10", 124, 2, 70, "PTx00");
    RadioButton4 = ntcRadio(*this, GroupBox2, "RadioButton4", 8, 40, 64, "Beta", true);
    RadioButton5 = ntcRadio(*this, GroupBox2, "RadioButton5", 80, 40, 140, "Steinhart-Hart");
    // These choices have no formula in ntc_calc; NTC and Beta stay checked as the ones that are
    // computed.
    for (RadioButton* off : {RadioButton9, RadioButton10, RadioButton5}) off->setEnabled(false);
    GroupBox3 = groupBox(*this, "GroupBox3", 456, 44, 250, 120);
    RadioButton6 = ntcRadio(*this, GroupBox3, "RadioButton6", 8, 18, 110, "", true);
    RadioButton7 = ntcRadio(*this, GroupBox3, "RadioButton7", 8, 38, 110);
    GroupBox4 = groupBox(*this, "GroupBox4", 712, 44, 240, 120);
    RadioButton11 = ntcRadio(*this, GroupBox4, "RadioButton11", 8, 18, 80, "R (kOhm)", true);
    RadioButton12 = ntcRadio(*this, GroupBox4, "RadioButton12", 8, 40, 80, "U (V)");
    RadioButton13 = ntcRadio(*this, GroupBox4, "RadioButton13", 8, 62, 80, "ADC");
    RadioButton13->setEnabled(false);
    CheckBox1 = checkBox(GroupBox4, "CheckBox1", 8, 90, 80, "log (Y)");

    // Source edits apply in their own mode; the model and the divider always.
    const auto sourceField = [this](Edit** e, const char* name, int top, RadioButton** mode, const char* unit,
                                    const char* def, const char* key, frame::Range valid,
                                    std::optional<frame::Range> usual) {
        // The substitute -1000 lies below the valid range of all three sources, the temperature
        // included, where -1 would be an ordinary value. `mode` is the address of the button's
        // member, followed each time `applies` is called, so the answer is that of the moment. A
        // field whose button is not checked holds a result and is left out of the validity check
        // in RecalcNtc.
        return frame::Field{.edit = e, .name = name, .left = 104, .top = top, .width = 56, .unit = unit,
                            .defaultText = def, .substitute = -1000, .valid = valid, .usual = usual, .configKey = key,
                            .configDefault = "", .onChange = [this] { RecalcNtc(); },
                            .applies = [mode] { return (*mode)->checked(); }};
    };
    const auto partField = [this](Edit** e, const char* name, int left, int top, Label** l, const char* labelName,
                                  const char* caption, const char* unit, const char* def, const char* key,
                                  frame::Range valid, std::optional<frame::Range> usual) {
        // The edit stands 100 px right of its label and the label's top 4 px below the edit's.
        // There is no `applies` here: B, R25, R2 and U are needed whichever source is chosen.
        return frame::Field{.edit = e, .name = name, .left = left + 100, .top = top, .width = 56, .label = l,
                            .labelName = labelName, .labelLeft = left, .labelTop = top + 4,
                            .caption = {caption, caption}, .unit = unit, .defaultText = def, .substitute = -1,
                            .valid = valid, .usual = usual, .configKey = key, .configDefault = "",
                            .onChange = [this] { RecalcNtc(); }};
    };
    // Edit2 is coloured in kelvin: red at 10 K or less, yellow outside 213 K .. below 474 K.
    Inputs.add({.fields = {sourceField(&Edit1, "Edit1", 20, &RadioButton1, "kOhm", "", "calcsrcR",
                                       frame::aboveUpTo(0, 100000), between(0.1, 1000)),
                           sourceField(&Edit2, "Edit2", 48, &RadioButton2, "°C", "60", "calcsrcT",
                                       frame::aboveUpTo(-263.15, 1000), frame::Range{-60.15, 200.85, true, false}),
                           sourceField(&Edit3, "Edit3", 76, &RadioButton3, "V", "2", "calcsrcU",
                                       frame::aboveUpTo(0, 1000), {})}},
               GroupBox1);
    // The lower bounds 1 and 0.001 equal those tested by NtcFromTemperature and NtcFromVoltage;
    // change them together, or a field that passes here could still give an empty working point.
    Inputs.add({.fields = {partField(&Edit4, "Edit4", 8, 64, &Label2, "Label2", "B = β =", "K", "3500", "NTCbeta",
                                     between(1, 100000), between(1000, 10000)),
                           partField(&Edit5, "Edit5", 8, 90, &Label3, "Label3", "Ro (@25°C) =", "kOhm", "10", "NTCR0",
                                     between(0.001, 100000), between(0.1, 100))}},
               GroupBox2);
    Inputs.add({.fields = {partField(&Edit6, "Edit6", 8, 62, &Label5, "Label5", "R2 = ", "kOhm", "10", "NTCRes",
                                     between(0.001, 100000), between(0.1, 100)),
                           partField(&Edit7, "Edit7", 8, 88, &Label6, "Label6", "U = ", "V", "5", "NTCUin",
                                     frame::aboveUpTo(0, 1000), frame::below(100))}},
               GroupBox3);
    // partField would put these two at 108 px, where they would run into the circuit picture at
    // 146; from 40 they end at 96, just before the unit labels at 100.
    for (Edit* e : {Edit6, Edit7}) e->setLeft(40);
    // Matches the start choice, the temperature: the resistance and the voltage are results then.
    // Later enableModeInputs follows the chosen source.
    for (Edit* e : {Edit1, Edit3}) e->setEnabled(false);
    // Each unit stands 4 px below the top of its edit, for example Label4 at 24 beside Edit1 at
    // 20; a moved edit needs its unit moved with it.
    const struct { Label** label; const char* name; Control* parent; int left, top; const char* text; } units[] = {
        {&Label4, "Label4", GroupBox1, 164, 24, "kOhm"}, {&Label11, "Label11", GroupBox1, 164, 52, "°C"},
        {&Label9, "Label9", GroupBox1, 164, 80, "V "},   {&Label13, "Label13", GroupBox2, 170, 68, "K"},
        {&Label8, "Label8", GroupBox2, 170, 94, "kOhm"}, {&Label10, "Label10", GroupBox3, 100, 66, "kOhm"},
        {&Label12, "Label12", GroupBox3, 100, 92, "V "}};
    for (const auto& u : units) *u.label = label(u.parent, u.name, u.left, u.top, u.text);

    // Both circuits are drawn once, at the same place; afterwards RecalcNtc merely switches which
    // of the two is visible.
    for (auto [image, name, below] : {std::tuple{&Image1, "Image1", false}, std::tuple{&Image2, "Image2", true}}) {
        *image = make<Image>(GroupBox3, name);
        (*image)->setBounds(146, 12, 96, 102);
        (*image)->picture().setSize(96, 102);
        components::drawNtcDivider((*image)->picture().canvas(), 96, 102, below);
        (*image)->pictureChanged();
    }
    // Agrees with RadioButton6, "NTC on top", being checked at the start.
    Image2->setVisible(false);

    // Each slider has its label above it.
    Label1 = label(GroupBox4, "Label1", 96, 12, "Tmin = -40 °C");
    // The last three numbers are position, minimum and maximum. Tmin ends at 0 and Tmax starts at
    // 80, so the range cannot turn round, and both bars stay inside the -60 to 200 of the tables,
    // which keeps Tables::index within its arrays.
    ScrollBar1 = scrollBar(GroupBox4, "ScrollBar1", 96, 27, 136, -40, -60, 0);
    LabelTmax = label(GroupBox4, "LabelTmax", 96, 45, "Tmax = 125 °C");
    ScrollBar2 = scrollBar(GroupBox4, "ScrollBar2", 96, 60, 136, 125, 80, 200);
    Label7 = label(GroupBox4, "Label7", 96, 78, "ADC");
    // 8 to 20 bits, 12 at the start; LoadNtcConfig uses the same 12 for a missing key.
    ScrollBar3 = scrollBar(GroupBox4, "ScrollBar3", 96, 93, 136, 12, 8, 20);
    for (ScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3}) bar->setShowHint(true);

    StringGrid1 = make<StringGrid>(nullptr, "StringGrid1");
    StringGrid1->setColCount(6);
    StringGrid1->setFixedRows(1);
    StringGrid1->setFixedCols(0);
    StringGrid1->setDefaultRowHeight(18);
    PaintBox1 = make<PaintBox>(nullptr, "PaintBox1");
    FormResize(*this);
}

void TNTCR::SetCaptionsGerman() { applyTexts(false); }
void TNTCR::SetCaptionsEnglish() { applyTexts(true); }

// Each row holds the German and English caption, then the German and English hint, with null where
// it has no text of that kind. The window's own rows are appended to those of the standard buttons
// and handed over together with the captions of the input fields.
void TNTCR::applyTexts(bool english) {
    std::vector<frame::WindowText> table = frame::standardButtonTexts(
        {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6});
    const frame::WindowText texts[] = {
        {SpeedButton2, nullptr, nullptr, "Berechnung und Graph aktualisieren", "update calculation"},
        {SpeedButton3, nullptr, nullptr, "Drucken", "print"},
        {GroupBox1, "Berechnungquelle", "calculation source", nullptr, nullptr},
        {RadioButton1, "Widerstand", "resistance", nullptr, nullptr},
        {RadioButton2, "Temperatur", "temperature", nullptr, nullptr},
        {RadioButton3, "Spannung", "voltage", nullptr, nullptr},
        {GroupBox2, "NTC Modell", "NTC model", nullptr, nullptr},
        {GroupBox3, "Beschaltung", "circuit", nullptr, nullptr},
        {RadioButton6, "NTC oben", "NTC on top", nullptr, nullptr},
        {RadioButton7, "NTC unten", "NTC below", nullptr, nullptr},
        {GroupBox4, "Darstellung", "display", nullptr, nullptr},
        {ScrollBar1, nullptr, nullptr, "untere Temperatur für Berechnung", "lowest temperature for calculation"},
        {ScrollBar2, nullptr, nullptr, "obere Temperatur vor Berechnung", "highest temperature for calculation"},
        {ScrollBar3, nullptr, nullptr, "ADC-Auflösung", "ADC resolution"},
        // Greyed: what the window does not compute.
        {RadioButton9, nullptr, nullptr, "nicht berechnet: nur NTC-Thermistoren", "not computed: NTC thermistors only"},
        {RadioButton10, nullptr, nullptr, "nicht berechnet: nur NTC-Thermistoren", "not computed: NTC thermistors only"},
        {RadioButton5, nullptr, nullptr, "nicht berechnet: nur das Beta-Modell", "not computed: the beta model only"},
        {RadioButton13, nullptr, nullptr, "nicht als Kurve: das Diagramm zeigt R oder U, die Tabelle die ADC-Werte",
         "not as a curve: the chart shows R or U, the table the ADC values"},
    };
    table.insert(table.end(), std::begin(texts), std::end(texts));
    frame::applyCaptions(table, Inputs, english);
    setCaption("Thermistor (NTC)");
}

// Buttons, sliders and the check box share one handler that recalculates everything; the edits
// reach the same RecalcNtc through the onChange of their fields.
void TNTCR::connectHandlers() {
    OnShow = handler(this, &TNTCR::FormShow);
    OnActivate = handler(this, &TNTCR::FormActivate);
    OnPaint = handler(this, &TNTCR::FormPaint);
    OnResize = handler(this, &TNTCR::FormResize);
    // A repaint draws from the stored tables and calculates nothing.
    PaintBox1->OnPaint = [this](Control&) { DrawNtcChart(); };
    const auto recalc = [this](Control&) { RecalcNtc(); };
    for (RadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6,
                           RadioButton7, RadioButton11, RadioButton12, RadioButton13})
        r->OnClick = recalc;
    for (ScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3}) bar->OnChange = recalc;
    CheckBox1->OnClick = recalc;
    // The null places are the buttons this window handles itself: 2, 5 and 6 get their handlers
    // below.
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton3, SpeedButton4, nullptr, nullptr}, Button1,
                              {.draw = {},
                               .writeConfig = [this](IniText& t) { SaveNtcConfig(t); },
                               .readConfig = [this](const IniFile& ini) { LoadNtcConfig(ini); }});
    SpeedButton2->OnClick = handler(this, &TNTCR::SpeedButton2Click);
    SpeedButton5->OnClick = handler(this, &TNTCR::SpeedButton5Click);
    SpeedButton6->OnClick = handler(this, &TNTCR::SpeedButton6Click);
}

// ---- handlers -------------------------------------------------------------------

void TNTCR::FormShow(Control&) {
    // The settings are read again before RecalcNtc and the filter, since both depend on the
    // language and the filter also on the file extension.
    Frame.reReadOnShow();
    Frame.applyWindowColor();
    RecalcNtc();
    SaveDialog1.filter = frame::saveFilter(frame::SaveKinds::ConfigTextExport, CsvSettings.CSV_fileext, isEnglish());
}

void TNTCR::FormActivate(Control&) {
    // The widths are set again on each activation; createControls leaves them alone.
    for (int c = 0; c < int(std::size(kColumnWidths)); ++c) StringGrid1->setColWidth(c, kColumnWidths[c]);
}

void TNTCR::FormPaint(Control&) {
    // The chart is the paint box's, which the form's paint repaints after this.
    Frame.reReadOnPaint();
    // Colour and language are applied after the re-reading above, so that a setting changed
    // meanwhile shows in this same paint.
    Frame.applyWindowColor();
    frame::applyLanguage(*this);
}

void TNTCR::FormResize(Control&) {
    // The grid starts at 170, so 175 leaves 5 px below it: a height of 640 gives 465. The floor of
    // 40 keeps a very small window from producing a zero or negative size.
    const int h = std::max(40, clientHeight() - 175);
    StringGrid1->setBounds(8, 170, 336, h);
    PaintBox1->setBounds(350, 170, std::max(40, clientWidth() - 357), h);
    // The chart depends on the box's size, so it is drawn anew for the new bounds.
    DrawNtcChart();
}

void TNTCR::SpeedButton2Click(Control&) {
    RecalcNtc();
    repaint();
}

void TNTCR::SpeedButton5Click(Control&) {
    SaveDialog1.title = isEnglish() ? "save or export to file" : "Datei speichern oder exportieren";
    // Two writers are handed over: the first stores the inputs as a configuration, the second
    // writes the table, as text or in its export variant.
    Frame.runSave([this](const std::string& name) { Frame.writeConfig(name, [this](IniText& t) { SaveNtcConfig(t); }); },
                  [this](const std::string& name, bool exportVariant) { WriteNtcSimulationFile(name, exportVariant); },
                  true);
}

void TNTCR::SpeedButton6Click(Control&) {
    OpenDialog1.title = isEnglish() ? "open Korvalde configuration file" : "Korvalde-Konfigurationsdatei öffnen";
    // Loading goes through LoadNtcConfig, as it does for SpeedButton4's standard wiring.
    Frame.runOpenDialog([this] { Frame.readConfig(OpenDialog1.fileName, [this](const IniFile& ini) { LoadNtcConfig(ini); }); },
                        {}, true);
}

// ---- calculation ------------------------------------------------------------------

int TNTCR::source() const { return RadioButton1->checked() ? 1 : RadioButton3->checked() ? 3 : 2; }

// The cast relies on source() returning the numbers of ntc::Source: 1 resistance, 2 temperature, 3
// voltage. The same numbers are stored under "calcsrc", so renumbering the enum would also change
// the meaning of saved files. Of r, t and ux only the source's own value is used; the other two
// may be old results.
ntc::Input TNTCR::readInput() const {
    return {.source = ntc::Source(source()), .r = Inputs.value(*Edit1), .t = Inputs.value(*Edit2),
            .ux = Inputs.value(*Edit3), .b = Inputs.value(*Edit4), .r25 = Inputs.value(*Edit5),
            .r2 = Inputs.value(*Edit6), .u = Inputs.value(*Edit7), .ntcBelow = RadioButton7->checked()};
}

// Runs in a fixed order: read the sliders, check the inputs, solve the working point, fill the
// tables, write the two computed edits, then show the table and chart. Later steps rely on the
// members set by earlier ones, above all Tmin, Tmax, Nmax and NtcModelValid.
void TNTCR::RecalcNtc() {
    // The outputs written here raise their change handlers once more; they change nothing.
    if (recalculating_) return;
    // From here the code must run through to the reset at the end; a return in between would leave
    // the flag set and block each later recalculation.
    recalculating_ = true;
    Tmin = ScrollBar1->position();
    Tmax = ScrollBar2->position();
    Label1->setCaption("Tmin = " + std::to_string(Tmin) + " °C");
    LabelTmax->setCaption("Tmax = " + std::to_string(Tmax) + " °C");
    const int bits = ScrollBar3->position();
    // 12 bits give 4095, shown in the caption as the end of the digit range.
    Nmax = ntc::adcFullScale(bits);
    Label7->setCaption("ADC: " + std::to_string(bits) + " bit (0 ... " + formatFixed(Nmax, 0) + " d)");
    Image1->setVisible(RadioButton6->checked());
    Image2->setVisible(RadioButton7->checked());
    frame::enableModeInputs(Inputs);
    Inputs.recompute();
    const ntc::Input in = readInput();
    // This edit is the input and keeps the user's text; the other two of Edit1 to Edit3 receive
    // results.
    Edit& sourceEdit = in.source == ntc::Source::Resistance ? *Edit1 : in.source == ntc::Source::Voltage ? *Edit3 : *Edit2;
    // The divider output must lie below the supply read just now.
    if (in.source == ntc::Source::Voltage && !ntc::voltageInRange(in.ux, in.u)) Edit3->setColor(colors::Red);
    // A red input gives no working point and no model: its results show "?".
    bool inputsValid = true;
    // Fields outside the chosen mode are skipped: they hold results, or a "?" from the last
    // failure that would otherwise keep the window invalid for good.
    for (const frame::Field* f : Inputs.fields())
        if ((!f->applies || f->applies()) && !Inputs.valid(**f->edit)) inputsValid = false;
    // The empty point has outsideModel false, so a failed input elsewhere does not turn the source
    // edit red as well.
    const ntc::WorkingPoint p = inputsValid ? ntc::workingPoint(in) : ntc::WorkingPoint{};
    NtcModelValid = p.valid;
    if (p.valid) {
        // The tables go into a local first, so a set with a value that is not finite never
        // replaces the stored one.
        ntc::Tables tables = ntc::fillTables(in.r25, in.b, in.r2, in.u, in.ntcBelow, Nmax);
        // A large B overflows at the table's ends: no model to show.
        if (tables.finite)
            NtcTables = tables;
        else
            NtcModelValid = false;
    }
    // Here the inputs passed their ranges but the model did not follow. For example -262 °C with B
    // 10000 needs exp(863), while a double ends near exp(709), so the temperature edit turns red.
    if (p.outsideModel || (p.valid && !NtcModelValid)) sourceEdit.setColor(colors::Red);
    if (NtcModelValid) {
        // With the start values, 60 °C, B 3500, R25 10, R2 10, U 5 and the NTC on top, Edit1 shows
        // 2.91 and Edit3 3.872. A resistance found from a voltage gets three decimals instead of
        // two.
        if (in.source != ntc::Source::Resistance)
            Edit1->setText(localNumber(p.r, in.source == ntc::Source::Voltage ? 3 : 2));
        if (in.source != ntc::Source::Temperature) Edit2->setText(localNumber(p.t, 2));
        if (in.source != ntc::Source::Voltage) Edit3->setText(localNumber(p.ux, 3));
    } else {
        // The source's text stays so that the user can correct it.
        for (Edit* computed : {Edit1, Edit2, Edit3})
            if (computed != &sourceEdit) computed->setText("?");
    }
    // Also called without a valid model: the grid then shows "?" and the chart its reason.
    FillNtcTable();
    recalculating_ = false;
}

// Tells whether the grid already shows this table, so that typing a working point does not rewrite
// all its cells. The row count is compared too: -40 to 125 needs 166 rows and the header, 167.
bool TNTCR::tableShown(const ShownTable& table) const {
    if (!shownTable_ || StringGrid1->rowCount() != table.tmax - table.tmin + 2) return false;
    const ShownTable& s = *shownTable_;
    // Bit for bit: a -0 prints otherwise than a 0.
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(a.data(), b.data(), sizeof a) == 0; };
    return s.tmin == table.tmin && s.tmax == table.tmax && s.valid == table.valid && s.english == table.english &&
           s.tables.withDivider == table.tables.withDivider && same(s.tables.rt, table.tables.rt) &&
           same(s.tables.ut, table.tables.ut) && same(s.tables.at, table.tables.at) &&
           same(s.tables.pt, table.tables.pt) && same(s.tables.pr, table.tables.pr);
}

void TNTCR::FillNtcTable() {
    // The table depends on the model, the divider, the range and the decimal
    // mark, not on the working point being typed.
    ShownTable shown{.tmin = Tmin, .tmax = Tmax, .valid = NtcModelValid, .english = isEnglish(),
                     .tables = NtcTables};
    // The chart is drawn even when the grid is left alone, because its quantity and the log scale
    // are not part of the comparison.
    if (tableShown(shown)) {
        DrawNtcChart();
        return;
    }
    // `shown` is moved from here and must not be read further down; the cells are filled from
    // NtcTables.
    shownTable_ = std::move(shown);
    const char* const header[] = {"T (°C)", "R (kOhm)", "U (V)", "ADC", "Pntc (mW)", "Pr (mW)"};
    StringGrid1->setRowCount(Tmax - Tmin + 2);
    for (int c = 0; c < 6; ++c) StringGrid1->setCell(c, 0, header[c]);
    const ntc::Tables& t = NtcTables;
    for (int row = 1; row <= Tmax - Tmin + 1; ++row) {
        // Row 0 is the header, so row 1 is Tmin: with -40 it reads index 20 of the tables.
        const int temperature = Tmin + row - 1;
        const int i = ntc::Tables::index(temperature);
        StringGrid1->setCell(0, row, std::to_string(temperature));
        // The last four columns need R2 and U as well as the model; the resistance needs just the
        // model.
        const bool divider = NtcModelValid && t.withDivider;
        StringGrid1->setCell(1, row, NtcModelValid ? localNumber(t.rt[i], 3) : "?");
        StringGrid1->setCell(2, row, divider ? localNumber(t.ut[i], 3) : "?");
        StringGrid1->setCell(3, row, divider ? localNumber(t.at[i], 0) : "?");
        StringGrid1->setCell(4, row, divider ? localNumber(t.pt[i], 2) : "?");
        StringGrid1->setCell(5, row, divider ? localNumber(t.pr[i], 2) : "?");
    }
    DrawNtcChart();
}

void TNTCR::DrawNtcChart() {
    // Draws into the paint box from the stored state. The tables are passed even when they are
    // stale, and `valid` keeps them from being drawn.
    Canvas& canvas = PaintBox1->canvas();
    canvas.clear(colors::White, PaintBox1->width(), PaintBox1->height());
    const ntc::Quantity quantity = RadioButton11->checked()   ? ntc::Quantity::Resistance
                                   : RadioButton12->checked() ? ntc::Quantity::Voltage
                                                              : ntc::Quantity::Adc;
    ntc::DrawNtcChart(canvas, {.width = PaintBox1->width(), .height = PaintBox1->height(), .tables = &NtcTables,
                               .valid = NtcModelValid, .tmin = Tmin, .tmax = Tmax, .quantity = quantity,
                               .logScale = CheckBox1->checked(), .english = isEnglish()});
}

// ---- files ------------------------------------------------------------------------

// thermtyp and NTCmodel hold the index of the checked type (1..3) and model
// (1..2), not one button's 1/0 as a key table writes, and they are never read
// back: the window computes only an NTC by the Beta model, whatever a file says.
void TNTCR::SaveNtcConfig(IniText& t) {
    // A value key always holds a number: the edit's text, or for a text that is no number
    // ("?" of a value that could not be computed, one typed by mistake) its field's default;
    // the resistance, which has none, takes R25, a resistance the thermistor has.
    const auto number = [this](const Edit& e, const std::string& fallback) {
        // A text that is a number is stored as typed, even if it lies outside the field's range;
        // the ranges are applied on loading.
        if (IsNumberText(e.text())) return e.text();
        // The field is found by the address of its edit. An empty default does not count, so the
        // three calls with a real fallback depend on their own order: Edit5 resolves to its
        // default "10" first.
        for (const frame::Field* f : Inputs.fields())
            if (*f->edit == &e && *f->defaultText) return frame::shownFileNumber(f->defaultText);
        return fallback;
    };
    // Taken before the other keys because it also serves as the fallback of calcsrcR.
    const std::string r25 = number(*Edit5, "10");
    t.setInt(kNtcSection, "thermtyp", RadioButton8->checked() ? 1 : RadioButton9->checked() ? 2 : 3);
    t.set(kNtcSection, "calcsrcR", number(*Edit1, r25));
    t.set(kNtcSection, "calcsrcT", number(*Edit2, ""));
    t.set(kNtcSection, "calcsrcU", number(*Edit3, ""));
    // Tells LoadNtcConfig which of the three calcsrc values is the input; it does not read the
    // other two back.
    t.setInt(kNtcSection, "calcsrc", source());
    t.setInt(kNtcSection, "NTCmodel", RadioButton4->checked() ? 1 : 2);
    t.set(kNtcSection, "NTCR0", r25);
    t.set(kNtcSection, "NTCbeta", number(*Edit4, ""));
    t.setInt(kNtcSection, "NTCbelow", RadioButton7->checked() ? 1 : 0);
    t.set(kNtcSection, "NTCRes", number(*Edit6, ""));
    t.set(kNtcSection, "NTCUin", number(*Edit7, ""));
    t.setInt(kNtcSection, "ADCbit", ScrollBar3->position());
    t.setInt(kNtcSection, "Graph", RadioButton11->checked() ? 1 : RadioButton12->checked() ? 2 : 3);
    t.setBool(kNtcSection, "Graphlog", CheckBox1->checked());
    t.setInt(kNtcSection, "Tmin", ScrollBar1->position());
    t.setInt(kNtcSection, "Tmax", ScrollBar2->position());
}

// The edits set here reach RecalcNtc through their change handlers, so it may run on a mixture of
// old and new values until the last one is in. The source is chosen before its value is read,
// which makes that edit an input and not a result that the next recalculation overwrites.
void TNTCR::LoadNtcConfig(const IniFile& ini) {
    // A value missing or out of range takes its field's default or nearest bound, and the window says which.
    std::vector<std::string> replaced;
    const auto read = [&](Edit* e, const char* key) {
        e->setText(frame::rangedConfigNumber(ini, kNtcSection, key, Inputs, *e, replaced));
    };
    // A position outside the bar's range leaves the bar as it is.
    const auto bar = [&](ScrollBar* s, const char* key, int def) {
        // A missing key yields `def`, which lies inside the bar's range; an ADCbit of 24 exceeds
        // 20 and is ignored.
        const int v = ini.readInteger(kNtcSection, key, def);
        if (v >= s->min() && v <= s->max()) s->setPosition(v);
    };
    // A value other than 1 or 3 selects the temperature, the same fallback as in source().
    const int src = ini.readInteger(kNtcSection, "calcsrc", 2);
    (src == 1 ? RadioButton1 : src == 3 ? RadioButton3 : RadioButton2)->setChecked(true);
    // Just the source's own value is read, since the other two follow from it and the parts of the
    // circuit.
    if (src == 1)
        read(Edit1, "calcsrcR");
    else if (src == 3)
        read(Edit3, "calcsrcU");
    else
        read(Edit2, "calcsrcT");
    RadioButton4->setChecked(true);   // Beta, not NTCmodel
    read(Edit5, "NTCR0");
    read(Edit4, "NTCbeta");
    (ini.readInteger(kNtcSection, "NTCbelow", 0) == 1 ? RadioButton7 : RadioButton6)->setChecked(true);
    read(Edit6, "NTCRes");
    read(Edit7, "NTCUin");
    bar(ScrollBar3, "ADCbit", 12);
    const int graph = ini.readInteger(kNtcSection, "Graph", 1);
    // A 3 checks the ADC button although it is greyed; the chart then shows its temperature axis
    // without a curve. Numbers outside 1 to 3 leave the choice as it is.
    if (graph >= 1 && graph <= 3) (graph == 1 ? RadioButton11 : graph == 2 ? RadioButton12 : RadioButton13)->setChecked(true);
    CheckBox1->setChecked(ini.readBool(kNtcSection, "Graphlog", false));
    bar(ScrollBar1, "Tmin", -40);
    bar(ScrollBar2, "Tmax", 125);
    // Reports the replaced values in one go, after the controls are set.
    frame::tellReplacedConfigValues(ini.fileName(), replaced);
}

void TNTCR::WriteNtcSimulationFile(const std::string& fileName, bool exportVariant) {
    // The tables belong to the last valid calculation, not to the texts shown now.
    if (!NtcModelValid) {
        frame::tell("no valid calculation, file not written", "keine gültige Berechnung, Datei nicht geschrieben");
        return;
    }
    // The file covers the range shown in the window unless the user asks for more.
    int first = Tmin, last = Tmax;
    if (!(Tmin == ntc::kTableMin && Tmax == ntc::kTableMax)) {
        const std::string range = std::to_string(Tmin) + "..." + std::to_string(Tmax) + "°C)";
        // The whole range can be offered without a new calculation, because fillTables always
        // computes -60 to 200 whatever the sliders say.
        const bool entire = Frame.confirm(
            isEnglish() ? "save entire temperature range -60...200°C (instead of " + range
                        : "speichere kompletten Temperaturbereich von -60...200°C (anstatt " + range);
        if (entire) {
            first = ntc::kTableMin;
            last = ntc::kTableMax;
        }
    }
    frame::writeTextFileReported(fileName, tableLines(simulationTextStyle(exportVariant), *this, first, last));
}
