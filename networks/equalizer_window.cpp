/*
 * Runs the equalizer window: it reads the fields, lets the eq functions propose or simulate parts,
 * and keeps the results in State, Sim and Chart for drawing, read-out, export and files.
 * CalcEqualizerBandwidth goes from Re, fm and band width to part values, and SimulateEqualizer
 * from the part values to Sim and a redraw; the part fields carry the second as their change
 * handler, which links the two. Pad and correction arrive through the shared CrossoverExchange in
 * the equalizer's own slot, and PublishEqualizer copies from there to a filter branch.
 */
#include "networks/equalizer_window.h"

#include <algorithm>
#include <ctime>

#include "core/arithmetic.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/frequency_grid.h"
#include "core/links_help.h"
#include "core/main_panel.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "core/shared_records.h"
#include "frame/chart_style.h"
#include "frame/config_keys.h"
#include "frame/hand_overs.h"
#include "frame/start_texts.h"
#include "frame/tool_window.h"
#include "frame/window_captions.h"
#include "networks/equalizer_files.h"

using namespace platform;
using frame::localNumber;
using eq::Variant;

TEQ* EQ = nullptr;

namespace {

/// The band width bar's position at start, and for a file without one.
constexpr int kDefaultBandwidth = 50;

/// The resonance label while the parts give none.
std::string unknownResonance(bool english) {
    return english ? "resonance frequency ? Hz" : "Resonanzfrequenz  ? Hz";
}

}  // namespace

namespace {

// The constructor hands this row to Frame. The save kinds are named a second time in both
// saveFilter calls, in the constructor and in FormShow, so a change here has to be repeated there.
const frame::WindowRow kEqualizerRow{
    .settingsSection = "",
    .family = frame::kNoFamily,
    .configSection = "EQ",
    .help = {"Equalizer", "Equalizer", "filtersimulation.pdf", 35},
    .saveName = "EQ",
    .saveKinds = frame::SaveKinds::ConfigTextExport,
    .print = frame::PrintKind::WindowOnly,
    .asksAboutDriver = false,
    .writesSaveDate = true,
    .onPaint = frame::kLanguage | frame::kColor | frame::kMargins | frame::kOnlineHelp,
    .onShow = frame::kLanguage | frame::kInitDir | frame::kCsvFileExt | frame::kAskFilterSim,
    .configDialogs = true};

constexpr double kEqZero = eq::kZero;
// The index at which pads and corrections exported to the equalizer are found. PublishEqualizer
// reads from this slot and writes to those of the filter branches.
constexpr int kEqualizerSlot = CrossoverBranch::Equalizer;

frame::Field field(Edit** edit, const char* name, int left, int top, Label** label, const char* labelName,
                   frame::Text caption, const char* unit, const char* defaultText, frame::Range valid,
                   frame::Range usual, double substitute, std::function<void()> onChange, frame::Text hint = {}) {
    // The caption sits 100 px left of its edit and 4 px lower, so a caller gives only the edit's
    // place. Designated initialisers must follow the order in which frame::Field declares its
    // members.
    return {.edit = edit, .name = name, .left = left, .top = top, .width = 60, .label = label,
            .labelName = labelName, .labelLeft = left - 100, .labelTop = top + 4, .caption = caption,
            .hint = hint, .unit = unit, .defaultText = defaultText, .substitute = substitute, .valid = valid,
            .usual = usual, .onChange = std::move(onChange)};
}

UpDown* upDown(Form& f, const char* name, int left, int top, int width, int height) {
    auto* u = f.make<UpDown>(nullptr, name);
    u->setBounds(left, top, width, height);
    // The control's own position is not used: the handlers take only the direction and compute the
    // new value from the edit. The wide range leaves room for many steps either way.
    u->setMin(-32767);
    u->setMax(32767);
    return u;
}

int direction(UpDownDirection d) { return d == UpDownDirection::Up ? 1 : d == UpDownDirection::Down ? -1 : 0; }

double editNumber(const Edit& e, double substitute) {
    // Checks only that the text is a number, not that it lies in the field's range. Callers that
    // need the range ask Inputs.valid as well. A field showing "?" gives the substitute.
    return IsNumberText(e.text()) ? ParseNumber(e.text()) : substitute;
}

}  // namespace

TEQ::TEQ() : Form("EQ"), Frame(*this, kEqualizerRow) {
    // A change of language: the captions, the lists and the results; the paint draws the chart in it.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        Frame.saveDialog.filter = frame::saveFilter(frame::SaveKinds::ConfigTextExport, CsvSettings.CSV_fileext,
                                                    isEnglish());
        applyListTexts(isEnglish());
        CalcEqualizerBandwidth();
        SimulateEqualizer();
    }));
    // The controls have to exist before texts are written to them and handlers are attached.
    // Connecting the handlers last also keeps the initial ticks and positions set in
    // createControls from starting calculations through them.
    createControls();
    setHelpContext(Frame.helpContext());
    Frame.saveDialog.fileName = "EQ";
    Frame.openDialog.filter = "Korvalde config|*.kvlcfg";
    Frame.openDialog.fileMustExist = true;
    frame::applyLanguage(*this);
    connectHandlers();
    // A pad or correction exported to the equalizer is simulated and drawn at once, not at the next update.
    receiveExports_ = frame::networksExportedToEqualizer.provide([this] {
        // A hidden window needs no work here, because FormShow computes everything when the window
        // appears.
        if (!visible()) return;
        // Comes before the simulation, since it unticks the box of a pad or correction that is no
        // longer there, and SimulateEqualizer reads the boxes.
        UpdateEqualizerOptions();
        SimulateEqualizer();
        if (PaintBox1->visible()) PaintBox1->repaint();
        Frame.repaintAndDraw([this] { DrawEqualizerChart(); });
    });
}

// ---- controls and geometry ----------------------------------------------------

void TEQ::createControls() {
    setClientSize(780, 580);
    setCaption("Equalizing");
    const auto simulate = [this] { SimulateEqualizer(); };
    const auto propose = [this] { CalcEqualizerBandwidth(); };
    // The groups are addressed by the order in which they are added: 0 is the speaker's Re and Le,
    // 1 is fm, 2 is the parts. SimulateEqualizer recomputes 0 and 2, CalcEqualizerBandwidth
    // recomputes 1, so a group inserted in between would shift those numbers.
    Inputs.add({.fields = {
        field(&Edit5, "Edit5", 108, 8, &Label5, "Label5", {"LS Re (Ohm)", "LS Re (Ohm)"}, "Ohm", "8",
              frame::aboveUpTo(0, 1000), frame::upTo(50), -1, simulate),
        field(&Edit6, "Edit6", 108, 34, &Label6, "Label6", {"Le (µH):", "Le (µH):"}, "µH", "0",
              frame::between(0, 1e6), frame::upTo(1e4), -1, simulate),
    }});
    // A change of fm proposes new parts instead of simulating, because the simulation itself does
    // not use fm.
    Inputs.add({.fields = {field(&Edit7, "Edit7", 108, 60, &Label7, "Label7", {"fm (Hz)", "fm (Hz)"}, "Hz", "1000",
                                 frame::aboveUpTo(10, 100000), frame::between(100, 1e4), 0, propose)}});
    std::vector<frame::Field> parts = {
                    field(&Edit1, "Edit1", 340, 8, &Label1, "Label1", {"R (Ohm)", "R (Ohm)"}, "Ohm", "21.2",
                          frame::aboveUpTo(0, 1e6), frame::upTo(1000), -1, simulate),
                    field(&Edit2, "Edit2", 340, 34, &Label2, "Label2", {"L (µH)", "L (µH)"}, "µH", "749.9",
                          frame::aboveUpTo(0, 1e7), frame::upTo(1e5), -1, simulate),
                    field(&Edit3, "Edit3", 340, 60, &Label3, "Label3", {"Ri von L (Ohm)", "Ri of L (Ohm)"}, "Ohm",
                          "0", frame::between(0, 10000), frame::upTo(100), -1, simulate,
                          {"ohmscher Innenwiderstand der verwendeten Spule in Ohm",
                           "inner resistance of the used coil (Ohm)"}),
                    field(&Edit4, "Edit4", 340, 86, &Label4, "Label4", {"C (µF)", "C (µF)"}, "µF", "30.0",
                          frame::aboveUpTo(0, 1e6), frame::upTo(1e4), -1, simulate),
    };
    // R, L and C are proposed from Re and fm; "?" where they cannot be.
    for (frame::Field& part : parts) part.proposed = true;
    // This group computes no result of its own. It runs colourParts for valid and invalid input
    // alike, so that the greying follows the variant even while one of the parts is red.
    Inputs.add({.fields = std::move(parts),
                // The parts a variant does not use keep the window colour.
                .compute = [this](const frame::Values&) {
                    colourParts();
                    return frame::Outcome{};
                },
                .whenInvalid = [this] { colourParts(); }});
    Button2 = frame::placed<Button>(*this, nullptr, "Button2", 170, 8, 21, 21, "<");
    Button4 = frame::placed<Button>(*this, nullptr, "Button4", 193, 8, 21, 21, "<");
    UpDown3 = upDown(*this, "UpDown3", 170, 60, 34, 21);
    UpDown3->setOrientation(Orientation::Horizontal);
    // The position is the relative band width in percent, from 1 to 100; CalcEqualizerBandwidth
    // passes it on unchanged.
    ScrollBar1 = scrollBar(nullptr, "ScrollBar1", 8, 90, 150, kDefaultBandwidth, 1, 100);
    ScrollBar1->setLargeChange(10);
    Label8 = label(nullptr, "Label8", 164, 92, "B= 50%");
    Button5 = frame::placed<Button>(*this, nullptr, "Button5", 214, 88, 21, 21, ">");
    Label9 = label(nullptr, "Label9", 8, 112, "Bandbreite");
    UpDown1 = upDown(*this, "UpDown1", 402, 8, 17, 21);
    UpDown2 = upDown(*this, "UpDown2", 402, 34, 17, 21);
    UpDown4 = upDown(*this, "UpDown4", 402, 86, 17, 21);
    Label10 = label(nullptr, "Label10", 240, 112, "fres");

    GroupBox1 = frame::placed<GroupBox>(*this, nullptr, "GroupBox1", 8, 132, 230, 82, "Variante");
    RadioButton1 = frame::placed<RadioButton>(*this, GroupBox1, "RadioButton1", 10, 18, 210, 17);
    RadioButton2 = frame::placed<RadioButton>(*this, GroupBox1, "RadioButton2", 10, 38, 210, 17);
    RadioButton3 = frame::placed<RadioButton>(*this, GroupBox1, "RadioButton3", 10, 58, 210, 17);
    RadioButton3->setChecked(true);
    GroupBox2 = frame::placed<GroupBox>(*this, nullptr, "GroupBox2", 246, 132, 288, 82, "Simulation");
    CheckBox1 = checkBox(GroupBox2, "CheckBox1", 10, 18, 110);
    CheckBox2 = checkBox(GroupBox2, "CheckBox2", 120, 18, 110);
    CheckBoxphase = checkBox(GroupBox2, "CheckBoxphase", 230, 18, 50, "°", true);
    CheckBox3 = checkBox(GroupBox2, "CheckBox3", 10, 38, 110, "R1/R2");
    CheckBox4 = checkBox(GroupBox2, "CheckBox4", 120, 38, 110);
    // Nothing has been imported or exported to this window yet. ImportEqualizerMeasurement enables
    // the first two boxes, UpdateEqualizerOptions the other two.
    for (CheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) box->setEnabled(false);
    RadioButtonF = frame::placed<RadioButton>(*this, GroupBox2, "RadioButtonF", 10, 58, 135, 17);
    RadioButtonZ = frame::placed<RadioButton>(*this, GroupBox2, "RadioButtonZ", 150, 58, 130, 17);
    RadioButtonF->setChecked(true);
    RadioButtonF->setEnabled(false);
    RadioButtonZ->setEnabled(false);

    ComboBox1 = comboBox(nullptr, "ComboBox1", 428, 8, 102, {}, -1);
    ComboBox2 = comboBox(nullptr, "ComboBox2", 428, 34, 102, {}, -1);
    Button1 = frame::cancelButton(*this, "Button1", 428, 62);
    Button1->setVisible(false);   // Escape still closes; Enter in an edit does not

    // The pictures of the variants and the drawn schematic in their place.
    Image** images[] = {&Image1, &Image2, &Image3};
    const char* imageNames[] = {"Image1", "Image2", "Image3"};
    for (int k = 0; k < 3; ++k) {
        Image* image = frame::placed<Image>(*this, nullptr, imageNames[k], 540, 44, 232, 130);
        image->setCursor(Cursor::Hand);
        // The pictures are drawn once, here, and later only shown or hidden. Variant values count
        // from 1, hence k + 1: k = 2 is RLC, which matches the radio button ticked above and is
        // the one visible at first.
        eq::drawVariantPicture(image->canvas(), Variant(k + 1), 232, 130);
        image->pictureChanged();
        image->setVisible(k == 2);
        *images[k] = image;
    }
    // Lies exactly over the pictures. Its visibility decides which of the two is shown, and
    // ShowVariantPicture reads it for that.
    PaintBox1 = frame::placed<PaintBox>(*this, nullptr, "PaintBox1", 540, 44, 232, 130);
    PaintBox1->setCursor(Cursor::Hand);
    PaintBox1->setVisible(false);

    const ButtonPlace row[] = {{&SpeedButton1, "SpeedButton1", Glyph::Close},
                               {&SpeedButton2, "SpeedButton2", Glyph::Update},
                               {&SpeedButton3, "SpeedButton3", Glyph::Print},
                               {&SpeedButton4, "SpeedButton4", Glyph::Help},
                               {&SpeedButton5, "SpeedButton5", Glyph::Save},
                               {&SpeedButton6, "SpeedButton6", Glyph::Open},
                               {&SpeedButton7, "SpeedButton7", Glyph::Web}};
    buttonRow(row, 536, 6);
}

// ---- captions -------------------------------------------------------------------

void TEQ::SetCaptionsGerman() { applyTexts(false); }
void TEQ::SetCaptionsEnglish() { applyTexts(true); }

void TEQ::applyTexts(bool english) {
    const std::vector<frame::WindowText> table = {
        {SpeedButton1, nullptr, nullptr, "Fenster schließen", "close window"},
        {SpeedButton2, nullptr, nullptr, "Daten und Simulation aktualisieren", "update data and graphics"},
        {SpeedButton3, nullptr, nullptr, "Drucken", "print"},
        {SpeedButton4, nullptr, nullptr, "Hilfe", "help"},
        {SpeedButton5, nullptr, nullptr, "Konfiguration in Datei speichern oder exportieren",
         "save configuration or export to file"},
        {SpeedButton6, nullptr, nullptr, "Konfiguration aus Datei laden", "load configuration from file"},
        {GroupBox1, "Variante", "variant", nullptr, nullptr},
        {GroupBox2, "Simulation", "simulation", nullptr, nullptr},
        {RadioButton1, "Tiefton-Absenkung (RC)", "lower bass (RC)", "Bandsperre / Kerbfilter",
         "band-stop filter / notch filter"},
        {RadioButton2, "Hochton-Absenkung (RL)", "lower treble (RL)", "", ""},
        {RadioButton3, "Parallelsperrkreis (RLC)", "block reson. circuit (RLC)", "", ""},
        {RadioButtonF, "Frequenzgang", "frequency response", nullptr, nullptr},
        {RadioButtonZ, "Impedanzgang", "impedance response", nullptr, nullptr},
        {CheckBox1, "LS-Freq.gang", "LS freq. resp.",
         "aus Messdaten importierter Lautsprecher-Freqzenzgang mit simulieren",
         "simulation with (from measurement) imported speaker SPL response"},
        {CheckBox2, "LS-Imp.gang", "LS imp. resp.",
         "aus Messdaten importierter Lautsprecher-Impedanzverlauf mit simulieren",
         "simulation with (from measurement) imported speaker impedance response"},
        {CheckBox3, "Dämpfungsglied", "attenuator", "exportiertes Dämpfungsglied mit simulieren",
         "simulation with exported attenuator"},
        {CheckBox4, "Imp.Korr.", "Imp.corr.", "exportierte Impedanzkorrektur mit simulieren",
         "simulation with exported impedance correction part"},
        {CheckBoxphase, nullptr, nullptr, "zeige Phasenverlauf in Simulation", "show phase response in simulation"},
        {Label3, nullptr, nullptr, "ohmscher Innenwiderstand der verwendeten Spule in Ohm",
         "inner resistance of the used coil (Ohm)"},
        {Button5, nullptr, nullptr, "Komponentenwerte abhängig von Vorgaben links füllen",
         "Fill component values depending on left wishes"},
        {ScrollBar1, nullptr, nullptr, "relative Bandbreite des gewünschten RLC-Filters vorgeben",
         "set relative band width of the wished RLC filter"},
    };
    // Button2 and Button4 have no row in the table: their hints hold the driver's values and are
    // written in FormPaint.
    for (Control* c : std::initializer_list<Control*>{RadioButton1, CheckBox1, CheckBox2, CheckBox3, CheckBox4,
                                                      CheckBoxphase, Label3, Button5, ScrollBar1, Button2, Button4})
        c->setShowHint(true);
    frame::applyCaptions(table, Inputs, english);
    // The computed labels in the new language too.
    if (Label9->caption() != "Bandbreite") {
        // "Bandbreite" is the placeholder from createControls. As long as it stands no band width
        // has been computed, and there is nothing to translate.
        const std::string band = eq::bandTexts(editNumber(*Edit7, 0), ScrollBar1->position(), english).bandwidth;
        // No band width from a red centre frequency or Re.
        const bool given = Inputs.valid(*Edit7) && Inputs.valid(*Edit5);
        Label9->setCaption(given ? band : frame::withUnknownNumbers(band));
    }
    // Uses the State left by the last SimulateEqualizer, so a change of language needs no new
    // simulation for this label.
    Label10->setCaption(eq::resonanceText(variant(), State, english).value_or(unknownResonance(english)));
    setCaption(eq::windowCaption({.manufacturer = CurrentDriver.manufactor, .name = CurrentDriver.name,
                                  .english = english}));
}

void TEQ::applyListTexts(bool english) {
    ComboBox1->setHint(english ? "import frequency (SPL or impedance) response from measurement for simulation"
                               : "aus Messdaten Impedanz- oder Frequenzverlauf für Simulation importieren");
    // The handlers of both lists go by item index, not by text, so the two languages must keep the
    // same order: three responses and three impedances here, then lowpass, bandpass and highpass
    // in the other list.
    ComboBox1->setItems(english ? std::vector<std::string>{"frequ. resp. 1", "frequ. resp. 2", "frequ. resp. 3",
                                                           "imp. resp. 1", "imp. resp. 2", "imp. resp. 3"}
                                : std::vector<std::string>{"Frequenzgang 1", "Frequenzgang 2", "Frequenzgang 3",
                                                           "Impedanzverlauf 1", "Impedanzverlauf 2",
                                                           "Impedanzverlauf 3"});
    ComboBox1->setPlaceholder(english ? "import" : "Import");
    ComboBox2->setHint(english ? "export RC, RL or RLC data for X-over filter (lowpass, bandpass, highpass)"
                               : "RC, RL oder RLC-Daten für Weichenfilter (Tiefpass, Bandpass, Hochpass) exportieren");
    ComboBox2->setItems(english ? std::vector<std::string>{"export to LP", "export to BP", "export to HP"}
                                : std::vector<std::string>{"Export zu TP", "Export zu BP", "Export zu HP"});
    ComboBox2->setPlaceholder("Export");
    for (ComboBox* box : {ComboBox1, ComboBox2}) box->setShowHint(true);
}

// ---- handlers -------------------------------------------------------------------

void TEQ::connectHandlers() {
    OnShow = handler(this, &TEQ::FormShow);
    OnPaint = handler(this, &TEQ::FormPaint);
    OnResize = handler(this, &TEQ::FormResize);
    OnMouseMove = handler(this, &TEQ::FormMouseMove);
    const auto simulate = [this](Control&) { SimulateEqualizer(); };
    for (CheckBox* box : {CheckBoxphase, CheckBox1, CheckBox2, CheckBox3, CheckBox4}) box->OnClick = simulate;
    RadioButtonF->OnClick = RadioButtonZ->OnClick = simulate;
    // Choosing RC or RL keeps the parts in the fields and simulates them. RLC, handled separately
    // below, first proposes new parts from Re, fm and band width, which replaces the values on
    // screen.
    RadioButton1->OnClick = RadioButton2->OnClick = [this](Control&) {
        ShowVariantPicture();
        SimulateEqualizer();
    };
    RadioButton3->OnClick = [this](Control&) {
        ShowVariantPicture();
        CalcEqualizerBandwidth();
        SimulateEqualizer();
    };
    // No simulation is called here; it comes through the change handlers of the part fields that
    // CalcEqualizerBandwidth writes.
    ScrollBar1->OnChange = Button5->OnClick = [this](Control&) { CalcEqualizerBandwidth(); };
    GroupBox1->OnClick = GroupBox2->OnClick = [this](Control&) { UpdateEqualizerOptions(); };
    PaintBox1->OnClick = [this](Control&) {
        // The visibility has to change before ShowVariantPicture runs, since that method derives
        // the pictures' state from it. The click on a picture below does the reverse.
        PaintBox1->setVisible(false);
        ShowVariantPicture();
    };
    for (Image* image : {Image1, Image2, Image3})
        image->OnClick = [this](Control&) {
            PaintBox1->setVisible(true);
            ShowVariantPicture();
        };
    PaintBox1->OnPaint = [this](Control&) { DrawEqualizerSchematic(); };
    ComboBox1->OnChange = handler(this, &TEQ::ComboBox1Change);
    ComboBox2->OnChange = handler(this, &TEQ::ComboBox2Change);
    Button2->OnClick = handler(this, &TEQ::Button2Click);
    Button4->OnClick = handler(this, &TEQ::Button4Click);
    // The part steppers write with three significant digits; fm with no decimals.
    const struct {
        UpDown* upDown;
        Edit* edit;
        eq::PartStepper which;
    } parts[] = {{UpDown1, Edit1, eq::PartStepper::R}, {UpDown2, Edit2, eq::PartStepper::L},
                 {UpDown4, Edit4, eq::PartStepper::C}};
    for (const auto& p : parts)
        p.upDown->OnChangingEx = [edit = p.edit, which = p.which](Control&, bool&, int, UpDownDirection d) {
            if (const auto v = eq::stepPart(which, editNumber(*edit, 0), direction(d)))
                edit->setText(FormatSignificant(*v, 3));
        };
    UpDown3->OnChangingEx = [this](Control&, bool&, int, UpDownDirection d) {
        if (const auto v = eq::stepCentreFrequency(editNumber(*Edit7, 0), direction(d)))
            Edit7->setText(formatFixed(*v, 0));
    };
    // Save and open are passed as null because this window handles them itself. SpeedButton2 is
    // passed but gets its own handler afterwards; the later assignment is the one that holds, so
    // the order matters.
    Frame.wireStandardButtons({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, nullptr, nullptr}, Button1,
                              {.draw = [this] { DrawEqualizerChart(); }, .writeConfig = {}, .readConfig = {}});
    SpeedButton2->OnClick = handler(this, &TEQ::SpeedButton2Click);
    SpeedButton5->OnClick = handler(this, &TEQ::SpeedButton5Click);
    SpeedButton6->OnClick = handler(this, &TEQ::SpeedButton6Click);
    SpeedButton7->OnClick = [](Control&) { openDriverLink(); };
}

void TEQ::FormShow(Control&) {
    // The chart starts 10 px below the group box: placed at 132 and 82 high, it gives 224.
    // FormMouseMove and DrawEqualizerChart use the same sum, and the three must agree.
    Chart.ChartTop = GroupBox1->top() + GroupBox1->height() + 10;
    // The settings are read first, because the file filter, the lists and the computed labels
    // below depend on the language and the CSV settings.
    Frame.reReadOnShow();
    Frame.saveDialog.filter = frame::saveFilter(frame::SaveKinds::ConfigTextExport, CsvSettings.CSV_fileext,
                                                isEnglish());
    applyListTexts(isEnglish());
    // Proposes the parts before the simulation, so that the simulation runs on the values then
    // standing in the fields.
    CalcEqualizerBandwidth();
    SimulateEqualizer();
}

void TEQ::FormPaint(Control&) {
    // Lives until the end of the method and so spans all of the painting below.
    frame::WindowFrame::PaintScope scope(Frame);
    Frame.reReadOnPaint();
    Frame.applyWindowColor();
    frame::applyLanguage(*this);
    // Another window may have changed the shared exports since the last paint, so the boxes are
    // brought up to date before the chart is drawn.
    UpdateEqualizerOptions();
    frame::showDriverLinkOrWhyNot(*SpeedButton7);
    const TDriverParams& d = CurrentDriver;
    // "TSP" alone while the driver has no usable Re.
    const bool usable = d.Re > kEqZero;
    Button4->setHint(usable ? "TSP: " + localNumber(d.Re, 2) + " Ohm / " + localNumber(d.Le, 0) + " µH" : "TSP");
    Button2->setHint(usable ? "TSP: " + driverButton2Text() + " Ohm" : "TSP");
    DrawEqualizerChart();
}

void TEQ::FormResize(Control&) { Frame.repaintAndDraw([this] { DrawEqualizerChart(); }); }

void TEQ::SpeedButton2Click(Control&) {
    UpdateEqualizerOptions();
    Frame.updateGraphics([this] { DrawEqualizerChart(); });
}

void TEQ::FormMouseMove(Control&, ShiftState shift, int x, int y) {
    Chart.ChartTop = GroupBox1->top() + GroupBox1->height() + 10;
    // Filled by position, so the order must follow the members of Readout: manufacturer, name,
    // phase, left button, language. Two flags exchanged by mistake would still compile.
    const eq::Readout r{CurrentDriver.manufactor, CurrentDriver.name, CheckBoxphase->checked(), shift.left,
                        isEnglish()};
    // Apart from its top, Chart is the geometry of the last drawing, so the read-out matches the
    // picture on screen. No value means the pointer is off the chart: cursor and caption then go
    // back to normal.
    const auto caption = eq::readoutCaption(Chart, Sim, r, x, y);
    setCursor(caption ? Cursor::Cross : Cursor::Default);
    setCaption(caption ? *caption : eq::windowCaption(r));
}

std::string TEQ::driverButton2Text() const {
    const double z = NominalImpedance(CurrentDriver.Re);
    // A nominal value of 0.1 or less would be rounded to 0 without the decimal.
    return localNumber(z, z <= 0.1 ? 1 : 0);
}

void TEQ::Button2Click(Control&) { Edit5->setText(driverButton2Text()); }

void TEQ::Button4Click(Control&) {
    // Writes the driver's own Re with two decimals, where Button2 writes the nominal impedance.
    // Both go through the field's text, so they pass the same checks as typed input.
    Edit5->setText(localNumber(CurrentDriver.Re, 2));
    Edit6->setText(formatFixed(CurrentDriver.Le, 0));
}

// ---- the numbers ------------------------------------------------------------------

Variant TEQ::variant() const {
    if (RadioButton1->checked()) return Variant::RC;
    if (RadioButton2->checked()) return Variant::RL;
    // Also the answer when no button is checked; WriteEqualizerConfig stores 0 in that case.
    return Variant::RLC;
}

eq::Options TEQ::options() const {
    // A tick is taken as proof that the data exist. This holds because UpdateEqualizerOptions and
    // ImportEqualizerMeasurement untick a box whose data are missing.
    return {.useResponse = CheckBox1->checked(), .useImpedance = CheckBox2->checked(),
            .usePad = CheckBox3->checked(), .useCorrection = CheckBox4->checked()};
}

void TEQ::colourParts() {
    const Variant v = variant();
    const struct {
        Edit* edit;
        Label* caption;
        bool used;
    } parts[] = {{Edit1, Label1, true}, {Edit2, Label2, eq::usesL(v)}, {Edit3, Label3, eq::usesL(v)},
                 {Edit4, Label4, eq::usesC(v)}};
    // A part the variant does not use is greyed with its caption.
    for (const auto& p : parts) {
        p.edit->setEnabled(p.used);
        p.caption->setEnabled(p.used);
        // Takes away the red of an earlier invalid entry, which has no meaning while the part is
        // not in the circuit.
        if (!p.used) p.edit->setColor(colors::Window);
    }
}

void TEQ::SimulateEqualizer() {
    // Colours the inputs of the speaker and of the variant.
    Inputs.recompute(0);
    // Must come before State is filled, because given() asks Inputs for the validity and the value
    // of each field. The group of fm is left out: it affects only the proposals.
    Inputs.recompute(2);
    // A red input is not given: nothing is computed from it.
    const auto given = [this](const Edit& e) { return Inputs.valid(e) ? Inputs.value(e) : -1; };
    // An invalid field enters State as -1, which lies outside the range of each of these inputs. A
    // red C, for example, gives State.C = -1 instead of the last good value.
    State = {.Re = given(*Edit5), .Le = given(*Edit6), .R = given(*Edit1), .L = given(*Edit2), .Ri = given(*Edit3),
             .C = given(*Edit4)};
    const Variant v = variant();
    // No resonance stays beside inputs that have none.
    Label10->setCaption(eq::resonanceText(v, State, isEnglish()).value_or(unknownResonance(isEnglish())));
    // Sim is replaced as a whole, also by an invalid result. Drawing, read-out and export look at
    // SimulationValid, so no older curve remains after a wrong input.
    Sim = eq::SimulateEqualizer(v, State, options(), Measured, CrossoverExchange.PadExport[kEqualizerSlot],
                                CrossoverExchange.ImpCorrExport[kEqualizerSlot]);
    Frame.repaintAndDraw([this] { DrawEqualizerChart(); });
    // The schematic has its own surface and does not depend on the chart; it shows the pad and
    // correction boxes that may just have been clicked.
    if (PaintBox1->visible()) PaintBox1->repaint();
}

void TEQ::CalcEqualizerBandwidth() {
    Inputs.recompute(1);
    const double Re = editNumber(*Edit5, -1);
    const double fm = editNumber(*Edit7, 0);
    const int p = ScrollBar1->position();
    const bool english = isEnglish();
    const eq::BandTexts t = eq::bandTexts(fm, p, english);
    // Written before the validity check, so the percentage follows the bar even while fm or Re is
    // red.
    Label8->setCaption(t.percent);
    // A red centre frequency or Re proposes nothing.
    if (!Inputs.valid(*Edit7) || !Inputs.valid(*Edit5)) {
        Label9->setCaption(frame::withUnknownNumbers(t.bandwidth));
        const Variant v = variant();
        // R is blanked for each variant, L and C only where the variant uses them; a null pointer
        // stands for a part to skip. Ri is not a proposal from fm and keeps its text. "?" is not a
        // number, so old parts cannot pass for an answer to the new input.
        for (Edit* part : {Edit1, eq::usesL(v) ? Edit2 : nullptr, eq::usesC(v) ? Edit4 : nullptr})
            if (part) part->setText("?");
        return;
    }
    Label9->setCaption(t.bandwidth);
    const eq::Proposal proposal = eq::proposeParts(variant(), Re, fm, p, english);
    // The table points into proposal, which therefore has to outlive the loop. A member without a
    // value leaves its field as it is.
    const std::pair<Edit*, const std::optional<std::string>*> writes[] = {
        {Edit1, &proposal.R}, {Edit2, &proposal.L}, {Edit4, &proposal.C}, {Edit3, &proposal.Ri}};
    // Each field carries SimulateEqualizer as its change handler, so a run between two writes can
    // see new and old parts mixed. The run after the last changed field sees them all.
    for (const auto& [edit, text] : writes)
        if (*text) edit->setText(**text);
}

void TEQ::UpdateEqualizerOptions() {
    // The flag is compared with False32 and not with True32, so each value other than False32
    // counts as set.
    const bool pad = CrossoverExchange.PadExport[kEqualizerSlot].PadExported != False32;
    const bool correction = CrossoverExchange.ImpCorrExport[kEqualizerSlot].present();
    // Unticked before it is disabled: a box left ticked would still be read by options(). An
    // export that arrives only enables its box, and the user decides whether it is simulated.
    if (!pad) CheckBox3->setChecked(false);
    CheckBox3->setEnabled(pad);
    if (!correction) CheckBox4->setChecked(false);
    CheckBox4->setEnabled(correction);
}

// ---- pictures and chart ------------------------------------------------------------------

void TEQ::ShowVariantPicture() {
    // The paint box's visibility is the only record of whether the drawn schematic or a picture is
    // chosen. With the schematic on, all three pictures are hidden; otherwise the one of the
    // current variant is shown.
    const bool schematic = PaintBox1->visible();
    const Variant v = variant();
    Image1->setVisible(!schematic && v == Variant::RC);
    Image2->setVisible(!schematic && v == Variant::RL);
    Image3->setVisible(!schematic && v == Variant::RLC);
    // The schematic is drawn for the current variant in OnPaint, so a change of variant needs a
    // repaint.
    if (schematic) PaintBox1->repaint();
}

void TEQ::DrawEqualizerSchematic() {
    const TPadExport& pad = CrossoverExchange.PadExport[kEqualizerSlot];
    eq::DrawEqualizerSchematic(PaintBox1->canvas(),
                               {.variant = variant(), .pad = CheckBox3->checked(),
                                .padShunt = CheckBox3->checked() && pad.PadHasShunt != False32,
                                .correction = CheckBox4->checked()},
                               PaintBox1->width(), PaintBox1->height());
}

void TEQ::DrawEqualizerChart() {
    // Computed anew at each drawing, so a resized window or changed margins take effect at once,
    // and FormMouseMove finds the scales of what is on screen.
    Chart = eq::chartGeometry(clientWidth(), clientHeight(), GroupBox1->top() + GroupBox1->height() + 10,
                              AppSettings.spaceside, AppSettings.spacebottom, AppSettings.spacetext,
                              AppSettings.spacetextside);
    if (Sim.SimulationValid) {
        eq::DrawEqualizerChart(canvas(), Chart, Sim, CheckBoxphase->checked());
    } else {
        // Without a valid simulation the reason is written into the same area the chart would
        // take.
        frame::ChartFrame area;
        area.left = Chart.left;
        area.right = Chart.right;
        area.top = Chart.ChartTop;
        area.bottom = Chart.bottom;
        frame::drawChartReason(canvas(), area, frame::invalidDesignReason(isEnglish()));
    }
    if (PaintBox1->visible()) DrawEqualizerSchematic();
}

// ---- import and export ---------------------------------------------------------------------

void TEQ::ImportEqualizerMeasurement(bool response, int n) {
    if (response) {
        // Responses lie in slots 4 to 6 and impedances in slots 1 to 3, so the second response, n
        // = 2, is read from slot 5.
        if (!eq::importResponse(Measured, 3 + n)) frame::tell("no or not enough data", "keine oder zu wenig Daten");
        // Box and tick follow the state of Measured, not the result of this attempt, so the two
        // cannot contradict each other.
        if (!Measured.SplImported) CheckBox1->setChecked(false);
        CheckBox1->setEnabled(Measured.SplImported);
        return;
    }
    const TMeasurementSlot& slot = MeasurementSlots[std::size_t(n)];
    // Only a warning: the import goes on without phase values. An unused slot is passed over here
    // and is left to the message about missing data below.
    if (slot.Used != False32 && slot.HasPhase == False32)
        frame::tell("no phase values found, result is not exact", "Keine Phasenwerte, Ergebnis ungenau");
    if (eq::importImpedance(Measured, n)) {
        if (n == 1) showMessage(SlotFileNames[5]);
    } else {
        frame::tell("no or not enough data", "keine oder zu wenig Daten");
    }
    if (!Measured.ZImported) CheckBox2->setChecked(false);
    CheckBox2->setEnabled(Measured.ZImported);
}

void TEQ::ComboBox1Change(Control&) {
    const int item = ComboBox1->itemIndex();
    // Items 0 to 2 are responses 1 to 3 and items 3 to 5 impedances 1 to 3; item 4, for example,
    // gives impedance 2. With nothing selected, no import takes place.
    if (item >= 0 && item <= 2) ImportEqualizerMeasurement(true, item + 1);
    else if (item >= 3 && item <= 5) ImportEqualizerMeasurement(false, item - 2);
    // Both boxes are unticked after an import, so the simulation below runs without measured
    // curves until the user ticks one.
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    announceFilterPanel(false);
    SimulateEqualizer();
}

void TEQ::ComboBox2Change(Control&) {
    const int item = ComboBox2->itemIndex();
    // Items 0, 1 and 2 lead to targets 1, 2 and 3; another index, such as -1 for no selection,
    // falls back to 1.
    PublishEqualizer(item == 1 || item == 2 ? item + 1 : 1);
    announceFilterPanel(true);
}

void TEQ::announceFilterPanel(bool untickTotal) {
    // The announcement stands first in the condition, so it is made in either case; only the
    // overall filter depends on its result and on untickTotal.
    if (announceMainPanel(MainPanel::Filters) && untickTotal) frame::overallFilterOff();
}

void TEQ::PublishEqualizer(int target) {
    // target counts from 1, the exchange arrays from 0. Both refusals below, an invalid simulation
    // and a declined overwrite, come before the first write, so the target slot is then unchanged.
    const std::size_t t = std::size_t(target - 1);
    TCrossoverExchange& x = CrossoverExchange;
    const bool english = isEnglish();
    if (!Sim.SimulationValid) {
        frame::tellNoValidExport();
        return announceFilterPanel(true);
    }
    // Asks only when the setting is on and the target already holds an equalizer; an empty slot is
    // filled without a question.
    if (AppSettings.AskBeforeOWfsim != False32 && x.EqExport[t].present() &&
        !Frame.confirm(english ? "Overwrite existing values?" : "Vorhandene Werte überschreiben?"))
        return announceFilterPanel(true);
    // Exports the State of the last simulation, not the text of the fields. From here on the
    // network is published even if both questions below are declined.
    eq::exportNetwork(x.EqExport[t], variant(), State);
    // Yes, No and Help: the window's help context.
    const auto askYesNoHelp = [&](const char* en, const char* de) { return Frame.confirm(english ? en : de); };
    // The question appears only for a pad that takes part in the simulation. After a no, the
    // target keeps the pad it had.
    if (CheckBox3->checked() &&
        askYesNoHelp("also export pad (R1,R2) values?", "gewählte Dämpfung (R1,R2) ebenfalls exportieren?")) {
        const TPadExport& own = x.PadExport[kEqualizerSlot];
        x.PadExport[t].R1 = own.R1;
        x.PadExport[t].R2 = own.R2;
        x.PadExport[t].PadHasShunt = own.PadHasShunt;
        x.PadExport[t].PadExported = True32;
    }
    if (CheckBox4->checked() &&
        askYesNoHelp("also export impedance correction values?", "Auch gewählte Impedanzkorrektur exportieren?")) {
        const TNetworkExport& own = x.ImpCorrExport[kEqualizerSlot];
        TNetworkExport& to = x.ImpCorrExport[t];
        // Copies the curve on the grid from 2 Hz to 100 kHz.
        for (int i = FrequencyToIndex(2); i <= FrequencyToIndex(100000); ++i) {
            to.ImpedanceReal[std::size_t(i)] = own.ImpedanceReal[std::size_t(i)];
            to.ImpedanceImag[std::size_t(i)] = own.ImpedanceImag[std::size_t(i)];
        }
        // Element 0 holds the type of the correction and not an impedance. Without it the receiver
        // would not know which of the copied parts belong to the network.
        to.ImpedanceReal[0] = own.ImpedanceReal[0];
        for (std::size_t k = 0; k <= 6; ++k) to.Parts[k] = own.Parts[k];
    }
    announceFilterPanel(true);
}

// ---- files ------------------------------------------------------------------------

void TEQ::SpeedButton5Click(Control&) {
    // The first function writes a configuration, the second the simulation as text or, with
    // exportVariant set, in the export form.
    Frame.runSave([this](const std::string& name) { WriteEqualizerConfig(name); },
                  [this](const std::string& name, bool exportVariant) {
                      WriteEqualizerSimulationFile(name, exportVariant);
                  });
}

void TEQ::SpeedButton6Click(Control&) {
    Frame.runOpenDialog([this](const IniFile& ini) { ReadEqualizerConfig(ini); });
}

void TEQ::WriteEqualizerConfig(const std::string& fileName) {
    Frame.writeConfig(fileName, [this](IniText& t) {
        const std::string s = "EQ";
        // The fields are stored as their text, not as parsed numbers; ranges are checked when the
        // file is loaded.
        t.set(s, "Re", Edit5->text());
        t.set(s, "Le", Edit6->text());
        t.set(s, "fm", Edit7->text());
        t.setInt(s, "bandw", ScrollBar1->position());
        t.setBool(s, "phase", CheckBoxphase->checked());
        t.setBool(s, "imp", CheckBox2->checked());
        t.setBool(s, "freq", CheckBox1->checked());
        // 1, 2 and 3 stand for RC, RL and RLC, 0 for no choice. ReadEqualizerConfig leaves the
        // buttons alone on 0.
        t.setInt(s, "typ", RadioButton3->checked() ? 3 : RadioButton2->checked() ? 2 : RadioButton1->checked() ? 1 : 0);
        // A part that could not be proposed ("?") is left out; loading keeps the part on screen.
        const std::pair<const Edit*, const char*> parts[] = {{Edit1, "R"}, {Edit2, "L"}, {Edit3, "Ri"}, {Edit4, "C"}};
        for (const auto& [edit, key] : parts)
            if (edit->text() != "?") t.set(s, key, edit->text());
    });
}

void TEQ::ReadEqualizerConfig(const IniFile& ini) {
    const std::string s = "EQ";
    // A value missing or out of range takes its field's default or nearest bound, and the window says which.
    std::vector<std::string> replaced;
    // Gathers the keys of replaced values in one list, so the user gets a single message at the
    // end instead of one for each field.
    const auto number = [&](const Edit& edit, const char* key) {
        return frame::rangedConfigNumber(ini, s, key, Inputs, edit, replaced);
    };
    // Re, fm, variant and band width come before the parts. Setting them can start
    // CalcEqualizerBandwidth, which writes proposals into the part fields; the stored parts must
    // come afterwards to prevail.
    Edit5->setText(number(*Edit5, "Re"));
    Edit6->setText(number(*Edit6, "Le"));
    Edit7->setText(number(*Edit7, "fm"));
    RadioButton* variants[] = {RadioButton1, RadioButton2, RadioButton3};
    const int typ = ini.readInteger(s, "typ", 0);
    // A missing or unknown type keeps the variant on screen.
    if (typ >= 1 && typ <= 3) variants[typ - 1]->setChecked(true);
    const int bandw = ini.readInteger(s, "bandw", 0);
    if (bandw < ScrollBar1->min() || bandw > ScrollBar1->max()) replaced.emplace_back("bandw");
    // A stored value is clamped to the bar's range, so 250 becomes 100. A missing one reads as 0,
    // which lies below the minimum: it is reported as replaced, and the bar goes to 50.
    ScrollBar1->setPosition(ini.valueExists(s, "bandw") ? ClampIntRange(ScrollBar1->min(), ScrollBar1->max(), bandw)
                                                        : kDefaultBandwidth);
    // A part the file leaves out (one that could not be proposed) keeps the part on screen.
    const std::pair<Edit*, const char*> parts[] = {{Edit1, "R"}, {Edit2, "L"}, {Edit3, "Ri"}, {Edit4, "C"}};
    for (const auto& [edit, key] : parts)
        if (!ini.readString(s, key, "").empty()) edit->setText(number(*edit, key));
    CheckBoxphase->setChecked(ini.readBool(s, "phase", false));
    frame::tellReplacedConfigValues(ini.fileName(), replaced);
}

void TEQ::WriteEqualizerSimulationFile(const std::string& fileName, bool exportVariant) {
    // Name and simulation are checked before anything else, so a refusal leaves an existing file
    // as it was.
    if (!IsValidFileName(fileName)) {
        frame::tell("file name not correct, file not saved", "Kein korrekter Dateiname, Datei nicht gespeichert");
        return;
    }
    if (!Sim.SimulationValid) {
        frame::tell("no valid simulation, file not written", "keine gültige Simulation, Datei nicht geschrieben");
        return;
    }
    WarnIfProtectedFolder(fileName);
    // The settings are read again for each file, so changes made while the window was open are
    // followed.
    const IniFile ini = SettingsStore();
    ReadCsvSettings(ini);
    // The stored limits are turned into frequencies and then into grid indices. The upper one is
    // in kHz, hence the factor: 20 becomes 20000 Hz.
    eq::ExportSettings settings{
        .phase = keys::ExportPhase.read(ini),
        .step = ExportResolutionStep(keys::ExportResolution.read(ini)),
        .lowerIndex = FrequencyToIndex(ExportLowerFrequency(keys::ExportLowerFrequency.read(ini))),
        .upperIndex = FrequencyToIndex(1000.0 * ExportUpperFrequencyKhz(keys::ExportUpperFrequency.read(ini)))};
    const auto lines = eq::simulationFileLines(
        simulationTextStyle(exportVariant), settings,
        {.variant = variant(), .parts = State, .options = options(), .measurement = &Measured,
         .pad = &CrossoverExchange.PadExport[kEqualizerSlot],
         .correction = &CrossoverExchange.ImpCorrExport[kEqualizerSlot], .simulation = &Sim});
    frame::writeTextFileReported(fileName, lines);
}
