/*
 * Builds the bass-reflex window and keeps its controls, the shared Design record and the chart in
 * step. A change in an edit or list runs a handler that gives the input and Design to a plain
 * function, stores the Design that comes back and sets colours, labels and chart from it. Computed
 * designs travel the other way: they go into the edits as text, and the edits' handlers recompute
 * from what they read back. ProgramWrites counts such writes so that they are not taken for
 * typing. Activation restores the values that closing saved, and two hand-overs copy the design
 * into neighbouring windows.
 */
#include "boxes/reflex_box_window.h"

#include <cmath>

#include "boxes/box_frame.h"
#include "boxes/reflex_alignments.h"
#include "construction/port_tools_window.h"
#include "construction/volume_correction_window.h"
#include "core/links_help.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"

using namespace platform;
using namespace boxes;

TReflex* Reflex = nullptr;

namespace {

/// The place of the bass-reflex box in the help.
/// The settings section of the window.
constexpr const char* kSettingsSection = "Bassreflex";

/// The bass-reflex box's row of the window frame.
const frame::WindowRow kReflexRow{
    kSettingsSection, frame::kBoxFamily, "reflex",
    {"Reflex_system", "Bassreflex-Systeme", "carsubsimulation.pdf", kReflexHelpContext}, "Reflex"};

/// The value of an edit's text, `fallback` when it is no number.
double editValue(const Edit& edit, double fallback) {
    return IsNumberText(edit.text()) ? ParseNumber(edit.text()) : fallback;
}

}  // namespace

// The order matters: the control pointers have no value until createControls and createButtons
// have run, and the caption table, the hand-over and the handlers all use them. Handlers are
// connected last, so the starting texts and the first captions set off no computation.
TReflex::TReflex() : Form("Reflex"), Frame(*this, kReflexRow) {
    Frame.languageStep.set(frame::captionsStep(*this));
    createControls();
    createButtons();
    SetCaptionsGerman();
    // The lambda reads the controls when it is called, so the receiver gets the texts as they
    // stand at that moment, not as they were at construction.
    DesignHandOver = frame::reflexBoxDesign.provide([this] { return std::optional(designForVolumeCorrection()); });
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void TReflex::createControls() {
    // The right-hand column ends at 620 + 92 = 712, which leaves the same 8 pixel margin as on the
    // left.
    setClientSize(720, 600);
    setCaption("Bassreflex-Gehäuse");
    // The entries run from "1" to "8", so the list index plus 1 is the count. The handlers, the
    // settings and the hand-overs rely on this; an entry inserted in front would shift them all.
    auto countList = [this](const char* name, int left, int top) {
        return comboBox(nullptr, name, left, top, 48, {"1", "2", "3", "4", "5", "6", "7", "8"}, 0);
    };

    // First row: the ports, the series resistance and the volume, each
    // label carrying the unit of the field before it.
    Label1 = label(nullptr, "Label1", 8, 11);
    // The hand cursor shows that this label can be clicked; it opens the port tool like
    // SpeedButton8.
    Label1->setCursor(Cursor::Hand);
    Edit1 = edit(nullptr, "Edit1", 100, 8, 48, "10");
    Label6 = label(nullptr, "Label6", 154, 11);
    Edit3 = edit(nullptr, "Edit3", 236, 8, 48, "15");
    Label22 = label(nullptr, "Label22", 290, 11);
    Edit4 = edit(nullptr, "Edit4", 410, 8, 48, "0");
    Label2 = label(nullptr, "Label2", 464, 11);
    Edit2 = edit(nullptr, "Edit2", 540, 8, 64, "10");
    Label8 = label(nullptr, "Label8", 608, 11, "l ");

    // Second row: the counts and the design rules.
    label_9 = label(nullptr, "label_9", 8, 39);
    Box1 = countList("Box1", 100, 36);
    Label11 = label(nullptr, "Label11", 154, 39);
    ComboBox1 = countList("ComboBox1", 252, 36);
    abstimm = make<ComboBox>(nullptr, "abstimm");
    abstimm->setBounds(316, 36, 132, 21);
    abstimm->setItems(std::vector<std::string>(std::begin(kReflexAlignmentItems), std::end(kReflexAlignmentItems)));
    Autotip = checkBox(nullptr, "Autotip", 464, 38, 120, "Auto: lr,Vr", true);

    // Third row: the loss factor and the chart options.
    ScrollBar1 = scrollBar(nullptr, "ScrollBar1", 8, 66, 150, 10, 1, 100);
    ScrollBar1->setLargeChange(10);
    Label3 = label(nullptr, "Label3", 166, 68, "Verlustfaktor Ql ");
    CheckBox2 = checkBox(nullptr, "CheckBox2", 270, 66, 80, "&Auto Ql", true);
    log = checkBox(nullptr, "log", 360, 66, 110, "", true);
    CheckBox1 = checkBox(nullptr, "CheckBox1", 480, 66, 180, "", false);
    CheckBox3 = checkBox(nullptr, "CheckBox3", 480, 92, 200, "", false);
    CheckBox3->setVisible(false);

    // Results.
    Label5 = label(nullptr, "Label5", 8, 92, "fr ");
    Label7 = label(nullptr, "Label7", 270, 92, "Rohrfläche (cm²) ");
    Label4 = label(nullptr, "Label4", 8, 110, "fg ");

    // The export, with the cancel button lying under it.
    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(620, 136, 92, 21);
    Button1->setCaption("-");
    Button1->setCancel(true);
    exportbox = makeExportBox(*this, 620, 136, 92);

}

void TReflex::createButtons() {
    // The table holds the addresses of the member pointers because buttonRow fills them in.
    // captionTable copies the pointers, so this has to run before the first captions are set.
    const ButtonPlace row[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Update},
        {&SpeedButton3, "SpeedButton3", Glyph::Print}, {&SpeedButton4, "SpeedButton4", Glyph::Help},
        {&SpeedButton5, "SpeedButton5", Glyph::Save},  {&SpeedButton6, "SpeedButton6", Glyph::Open},
        {&SpeedButton8, "SpeedButton8", Glyph::Port},  {&SpeedButton9, "SpeedButton9", Glyph::Right},
        {&SpeedButton7, "SpeedButton7", Glyph::Web},
    };
    buttonRow(row, 8, 132);
}

// ---- captions -------------------------------------------------------------------

void TReflex::SetCaptionsGerman() {
    applyTexts(false);
    // Before a choice (and after every paint) the list shows its title, no entry.
    abstimm->setText("Abstimmung");
}

void TReflex::SetCaptionsEnglish() {
    applyTexts(true);
    abstimm->setText("setup");
}

void TReflex::applyTexts(bool english) {
    const RuleHint hints[] = {
        {Edit1, &kPortDiameterRule},
        {Edit3, &kPortLengthRule, {}, kPortLengthToDiameter},
        {Edit4, &kSeriesResistanceRule, {}, {"; zweifelhaft ab Re", "; doubtful from Re"}},
        {Edit2, &kVolumeRule},
    };
    applyBoxTexts(captionTable(), hints, english);
    // The entries contain decimal marks that depend on the language, so the list is filled anew
    // with every change of captions. The callers set the list's title only after this, so that the
    // title is what remains on display.
    std::vector<std::string> alignments;
    for (const char* item : kReflexAlignmentItems) alignments.push_back(LocalizeDecimalMark(item, 0));
    abstimm->setItems(alignments);
}

// A nullptr marks a text the table does not supply. Label3, for example, has only hints here
// because ShowReflexResults writes its caption, and Autotip keeps the one caption given at
// creation in both languages.
std::vector<WindowText> TReflex::captionTable() {
    std::vector<WindowText> table =
        frame::standardButtonTexts({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6});
    table.insert(table.end(), {
        {Label1, "Rohrdurchmesser", "tube diameter", nullptr, nullptr},
        {Label2, "Ohm, Volumen", "ohm, volume", nullptr, nullptr},
        {Label6, "cm, Rohrlänge", "cm,tube length", nullptr, nullptr},
        {label_9, "Anzahl Rohre :", "tube numbers :", "Anzahl der Rohre (pro Kammer)", "number of tubes (per chamber)"},
        {Label11, "Anzahl Chassis :", "speaker numbers :", nullptr, nullptr},
        {Label22, "cm, Serienwiderstand", "cm, serial resistance", nullptr, nullptr},
        {log, "logarithmisch", "logarithmic", "logarithmische Teilung (empfohlen)", "logarithmical dawing (better)"},
        {CheckBox1, "-3dB-Messpunkt anpassen", "variable -3dB point", "Marker bei Pegelreduzierung verschieben",
         "mark shift at level reduction"},
        {CheckBox3, "Lade TS-Parameter beim Import", "load TSPs with configuration", nullptr, nullptr},
        {CheckBox2, nullptr, nullptr, "Verlustfaktor Ql wird anhand Volumen abgeschätzt",
         "use loss factor Ql estimation dep. on volume"},
        {Label3, nullptr, nullptr, "Ql: Verlustfaktor (Güte)", "Ql: loss factor quality"},
        {ScrollBar1, nullptr, nullptr, "Verlustfaktor Ql", "loss factor Ql"},
        {Autotip, nullptr, nullptr, "Werte Vr, lr abhängig vom Treiber und Rohrdurchmesser ändern",
         "change values Vr, lr dep. on driver and tube diameter"},
        {SpeedButton8, nullptr, nullptr, "Erweitere Rohberechnung", "advanced tube calculation"},
        {SpeedButton9, nullptr, nullptr, "Modul für Gesamtvolumenberechnung öffnen",
         "open module for calculating total volume"},
    });
    return table;
}

// ---- handlers -------------------------------------------------------------------

void TReflex::connectHandlers() {
    wireFormHandlers(*this);
    wireBoxButtons(Frame, {.close = SpeedButton1, .cancel = Button1, .update = SpeedButton2, .print = SpeedButton3,
                           .help = SpeedButton4, .save = SpeedButton5, .open = SpeedButton6,
                           .driverLink = SpeedButton7, .draw = [this] { DrawReflexResponse(); },
                           .printSimulation = [this] { printSimulation(); },
                           .writeConfig = [this] { WriteModuleConfig(); },
                           .writeSimulation = [this](const std::string& name) { WriteSimulationFile(name); },
                           .readConfig = [this] { ReadModuleConfig(); },
                           .readSimulation = [this] { ReadSimulationFile(); }});
    // A diameter, volume or length typed is the user's design.
    for (auto [edit, update] : {std::pair{Edit1, &TReflex::UpdateReflexFromDiameter},
                                {Edit2, &TReflex::UpdateReflexFromVolume}, {Edit3, &TReflex::UpdateReflexFromLength}}) {
        // userDesigned comes first, so Auto "Tip" is already off when the typed value is worked
        // through. `update` is captured by value because the handler outlives the loop.
        edit->OnChange = [this, update](Control&) {
            userDesigned();
            (this->*update)();
            repaintWithChart();
        };
    }
    // The resistance shares the volume's recomputation, since it acts on the cut-off through Qts'.
    // It does not call userDesigned: Auto "Tip" stays ticked, and the next activation designs
    // volume and length for the new resistance.
    Edit4->OnChange = [this](Control&) {
        UpdateReflexFromVolume();
        repaintWithChart();
    };
    Box1->OnChange = handler(this, &TReflex::Box1Change);
    ComboBox1->OnChange = handler(this, &TReflex::ComboBox1Change);
    // Serves both the scroll bar and the Auto Ql box. While Auto Ql is ticked and there is a
    // volume, a scroll bar moved by hand goes back to the estimate, because ShowReflexResults
    // writes the position again.
    const auto results = [this](Control&) {
        ShowReflexResults();
        repaintWithChart();
    };
    ScrollBar1->OnChange = results;
    CheckBox2->OnClick = results;
    Autotip->OnClick = handler(this, &TReflex::AutotipClick);
    abstimm->OnChange = handler(this, &TReflex::abstimmChange);
    log->OnClick = [this](Control&) { repaintWithChart(); };
    // Passing true redraws the chart even when automatic drawing is off, unlike the logarithmic
    // box above.
    CheckBox1->OnClick = [this](Control&) { repaintWithChart(true); };
    // The casts give both controls the common type Control*, without which the element type of the
    // braced list could not be deduced.
    for (Control* c : {static_cast<Control*>(Label1), static_cast<Control*>(SpeedButton8)})
        c->OnClick = [this](Control&) { HandOverToPortTool(); };
    SpeedButton9->OnClick = [this](Control&) { HandOverToVolumeCorrection(); };
    exportbox->OnChange = handler(this, &TReflex::exportboxChange);
}

// These values match the controls as created: list index 0 stands for a count of 1, and Edit4
// holds "0".
void TReflex::FormCreate(Control&) {
    Design.PortCount = 1;
    Design.DriverCount = 1;
    Design.SeriesResistance = 0;
}

void TReflex::FormShow(Control&) {
    Frame.beginShowing();
    UpdateReflexFromDiameter();
}

// Restores the saved section when the frame asks for it, then lets the "Tip" rule replace volume
// and length if Auto "Tip" is ticked. Without a restore the edits keep their contents. The tip
// must come last because it reads the restored diameter and the restored counts.
void TReflex::FormActivate(Control&) {
    double diameter = 0, length = 0, volume = 0, resistance = 0;
    int ports = 0, drivers = 0, ql = 10;
    bool autoQl = true;
    {
        // All settings go into locals inside this block, so the store object is gone before the
        // writes below run handlers.
        const IniFile ini = SettingsStore();
        Frame.readActivationOptions(ini);
        diameter = ini.readFloat(kSettingsSection, "Durchmesser", 0);
        length = ini.readFloat(kSettingsSection, "Laenge", 0);
        ports = ini.readInteger(kSettingsSection, "Anzahl", 0);
        // The key "Rohre" carries the driver count and "Anzahl" the port count. FormClose writes
        // them the same way, so a key can only be changed in both places.
        drivers = ini.readInteger(kSettingsSection, "Rohre", 0);
        volume = ini.readFloat(kSettingsSection, "Volumen", 0);
        resistance = ini.readFloat(kSettingsSection, "Serienwiderstand", 0);
        ql = ini.readInteger(kSettingsSection, "Ql", 10);
        autoQl = ini.readBool(kSettingsSection, "AutoQl", true);
    }
    // Covers the restore and the tip. CalcReflexTip opens a second guard, so the count goes from 1
    // to 2 and back to 1; a plain flag would be cleared too early.
    const ProgramWrites writing(*this);
    if (Frame.takeSectionRestore()) {
        // Every change runs its handler; the two lists run none, so their
        // counts are taken here.
        const auto count = [](int n) { return n >= 1 && n <= 8 ? n : 1; };
        // A missing key reads as 0, fails the range test and gives the default. The bounds are
        // exclusive: a saved diameter of 100 also becomes "10".
        Edit1->setText(diameter > 0 && diameter < 100 ? iniFloatText(diameter) : "10");
        Edit3->setText(length > 1 && length < 200 ? iniFloatText(length) : "10");
        // The counts are set before the volume and the resistance, so the recomputation those two
        // set off already uses them.
        Design.PortCount = count(ports);
        Box1->setItemIndex(Design.PortCount - 1);
        Design.DriverCount = count(drivers);
        ComboBox1->setItemIndex(Design.DriverCount - 1);
        Edit2->setText(volume > 0 ? iniFloatText(volume) : "100");
        Edit4->setText(resistance >= 0 && resistance < 100 ? iniFloatText(resistance) : "0");
        // Auto Ql before the position: the other way round a ticked box
        // would replace the saved Ql by its estimate at once.
        CheckBox2->setChecked(autoQl);
        ScrollBar1->setPosition(ql >= 1 && ql <= 100 ? ql : 10);
    }
    if (Autotip->checked()) CalcReflexTip();
    setCaption(driverTitle() + (isEnglish() ? " in reflex vented box" : " im Bassreflex-Gehäuse"));
}

// The captions are applied before the results, so the result labels are written after any change
// of language. The scope object must live until the end, because a handler set off in between
// relies on it to leave the chart to this paint.
void TReflex::FormPaint(Control&) {
    const frame::WindowFrame::PaintScope scope(Frame);
    Frame.paintBasics(SpeedButton7);
    frame::applyLanguage(*this);
    ShowReflexResults();
    Frame.drawChartInPaint([this] { DrawReflexResponse(); });
}

void TReflex::FormResize(Control&) { repaint(); }

void TReflex::FormClose(Control&, CloseAction&) {
    // While the frame's gate is closed nothing is saved, and the earlier section stays as it was.
    if (!Frame.gateOpen()) return;
    // The fallbacks for text that is no number lie inside the ranges FormActivate accepts, so they
    // come back unchanged: an unreadable diameter is saved as 5 and restored as 5, not as the
    // default 10.
    const double diameter = editValue(*Edit1, 5);
    const double length = editValue(*Edit3, 5);
    const double volume = editValue(*Edit2, 100);
    const double resistance = editValue(*Edit4, 0);
    Frame.writeSettingsSection([&](IniText& t) {
            t.set(kSettingsSection, "Durchmesser", iniFloatText(diameter));
            t.set(kSettingsSection, "Laenge", iniFloatText(length));
            t.set(kSettingsSection, "Anzahl", std::to_string(Box1->itemIndex() + 1));
            t.set(kSettingsSection, "Rohre", std::to_string(ComboBox1->itemIndex() + 1));
            t.set(kSettingsSection, "Volumen", iniFloatText(volume));
            t.set(kSettingsSection, "Serienwiderstand", iniFloatText(resistance));
            t.set(kSettingsSection, "Ql", std::to_string(ScrollBar1->position()));
            t.set(kSettingsSection, "AutoQl", CheckBox2->checked() ? "1" : "0");
    });
}

void TReflex::userDesigned() {
    // Acts only when no ProgramWrites is alive. Otherwise the tip's own writes into the edits
    // would switch off the box that asked for them.
    if (programWrites_ == 0 && Autotip->checked()) Autotip->setChecked(false);
}

void TReflex::Box1Change(Control&) {
    // The port area depends on the count, so the diameter's recomputation is reused. Auto "Tip"
    // stays ticked, since a count is an input to that rule and not a design of its own.
    Design.PortCount = Box1->itemIndex() + 1;
    UpdateReflexFromDiameter();
    repaintWithChart();
}

void TReflex::ComboBox1Change(Control&) {
    Design.DriverCount = ComboBox1->itemIndex() + 1;
    UpdateReflexFromDiameter();
    repaintWithChart();
}

void TReflex::AutotipClick(Control&) {
    // Only ticking designs the box; unticking leaves the present volume and length in place.
    if (Autotip->checked()) CalcReflexTip();
    repaintWithChart();
}

void TReflex::abstimmChange(Control&) {
    const int index = abstimm->itemIndex();
    // The "Tip" entry runs the window's own rule and leaves Auto "Tip" as it is, whereas the other
    // alignments untick it below.
    if (index == kReflexTipAlignment) {
        CalcReflexTip();
        return;
    }
    const std::optional<ReflexAlignment> alignment = ReflexAlignmentFor(index, CurrentDriver, Design.DriverCount);
    if (!alignment) return;
    // This must stand before the guard: once ProgramWrites has raised the count, userDesigned does
    // nothing, and the next activation would overwrite the chosen alignment.
    userDesigned();
    const ProgramWrites writing(*this);
    // The volume first: its handler recomputes with the old length, the
    // length's handler then with both.
    Edit2->setText(ReflexNumberText(alignment->boxVolume));
    // PortArea is taken after the volume's handler has run. The exact length is stored first, but
    // the text has one decimal, so the length's handler puts the rounded value into Design: 12.34
    // becomes 12.3.
    Design.PortLength =
        AlignmentPortLength(Design.PortArea, alignment->tuning, alignment->boxVolume, Design.PortCount);
    Edit3->setText(ReflexNumberText(Design.PortLength));
}

// ---- hand-overs -----------------------------------------------------------------

void TReflex::HandOverToPortTool() {
    if (!RDurch) return;
    TRDurch& target = *RDurch;
    // Below 10 Hz there is no usable tuning to pass on, so the tool is shown with the values it
    // already has.
    if (Design.TuningFrequency >= 10) {
        const int ports = Box1->itemIndex() + 1;
        target.Edit2->setText(ReflexNumberText(Design.TuningFrequency));
        target.ScrollBar1->setPosition(ports);
        target.ScrollBar9->setPosition(ComboBox1->itemIndex() + 1);
        target.RadioButton1->setChecked(true);
        target.ScrollBar5->setPosition(ports);
        target.Edit5->setText(Edit1->text());
        target.VorgabeD->setText(Edit1->text());
        target.VorgabeL->setText(Edit3->text());
        target.ScrollBar2->setPosition(ports);
    }
    target.show();
}

void TReflex::HandOverToVolumeCorrection() {
    // The diameter is checked in millimetres, the unit written below: 7.5 cm is tested as 75 and
    // handed over as "75". If the check fails the other window is neither changed nor shown.
    if (!Bruttovolumen || !handOverable({Design.PortDiameter * 10})) return;
    TBruttovolumen& target = *Bruttovolumen;
    target.CheckBoxnettovol->setChecked(true);
    target.Editnettovol->setText(Edit2->text());
    target.CheckBoxRohr1->setChecked(true);
    target.CheckBoxRohr2->setChecked(false);
    target.ScrollBar1->setPosition(1);   // a round tube
    target.Editlaenge1->setText(Edit3->text());
    target.ScrollBar8->setPosition(Design.DriverCount);
    target.Checkeigen->setChecked(true);
    target.ScrollBar6->setPosition(Design.PortCount);
    target.Editmass1a->setText(formatFixed(Design.PortDiameter * 10, 0));   // mm
    target.DesignHandedFrom(TBruttovolumen::DesignSource::Reflex);
    target.show();
}

// Works from the controls and not from Design, so volume and length go over exactly as typed, even
// when a recomputation has rejected them.
frame::BoxDesign TReflex::designForVolumeCorrection() const {
    const int drivers = ComboBox1->itemIndex();
    frame::BoxDesign design;
    design.netVolumeText = Edit2->text();
    // Index 0 and an empty selection both give one driver; index 3 gives 4.
    design.driverCount = drivers > 0 ? drivers + 1 : 1;
    frame::VentGroupDesign& vent = design.vent1.emplace();   // a round tube
    vent.count = Box1->itemIndex() + 1;
    vent.lengthText = Edit3->text();
    const double d = editValue(*Edit1, 0);
    // Text that is no number, or a value that overflows when multiplied by ten, leaves aText unset
    // while count and length are still handed over. "10" gives "100".
    if (IsNumberText(Edit1->text()) && std::isfinite(10 * d)) vent.aText = formatFixed(10 * d, 0);   // mm
    return design;
}

// ---- the design ------------------------------------------------------------------

void TReflex::CalcReflexTip() {
    // Runs the rule on the diameter typed and writes its result into the edits. The guard keeps
    // Auto "Tip" ticked while their handlers run.
    const ProgramWrites writing(*this);
    const ReflexTip tip = ::CalcReflexTip(Design, CurrentDriver, Edit1->text());
    // Stored even when the checks failed, because Qts' and the level loss are renewed in either
    // case. It also precedes the writes, so the length's handler already works with the new
    // volume.
    Design = tip.design;
    if (!tip.designed) return;
    Edit3->setText(tip.lengthText);
    if (CheckBox2->checked()) ShowReflexResults();
    Edit2->setText(tip.volumeText);
}

void TReflex::UpdateReflexFromDiameter() {
    // The leading :: selects the free function. Inside the class the bare name finds the member,
    // which takes no arguments, and the call would not compile.
    const ReflexDiameterUpdate u = ::UpdateReflexFromDiameter(Design, CurrentDriver, Edit1->text());
    Design = u.design;
    Edit1->setColor(u.diameterColor);
    ShowReflexResults();
    if (Frame.autoDraw()) DrawReflexResponse();
}

void TReflex::UpdateReflexFromVolume() {
    const ReflexVolumeUpdate u = ::UpdateReflexFromVolume(Design, CurrentDriver, Edit4->text(), Edit2->text());
    Design = u.design;
    Edit4->setColor(u.resistanceColor);
    Edit2->setColor(u.volumeColor);
    // The labels below must be set after this call, since ShowReflexResults writes Label4 and
    // Label5 as well and would replace the "fr ?" shown for a tuning of 10 Hz or less.
    if (u.computed && CheckBox2->checked()) ShowReflexResults();
    Label5->setCaption(u.labels.tuning);
    // No cut-off text means that the label keeps its last value.
    if (u.labels.cutoff) Label4->setCaption(*u.labels.cutoff);
    if (Frame.autoDraw()) DrawReflexResponse();
}

void TReflex::UpdateReflexFromLength() {
    const ReflexLengthUpdate u = ::UpdateReflexFromLength(Design, CurrentDriver, Edit3->text());
    Design = u.design;
    Edit3->setColor(u.lengthColor);
    // The results are not shown again here: the Ql estimate depends on the volume alone, so a new
    // length changes only the tuning and cut-off labels.
    Label5->setCaption(u.labels.tuning);
    if (u.labels.cutoff) Label4->setCaption(*u.labels.cutoff);
    if (Frame.autoDraw()) DrawReflexResponse();
}

void TReflex::ShowReflexResults() {
    const ReflexResults r = ::ShowReflexResults(Design, CheckBox2->checked(), ScrollBar1->position());
    // Design is stored before the scroll bar moves, because a changed position runs the handler,
    // which enters this method again. That inner call finds the same volume, arrives at the same
    // Ql and so leaves the position alone. For 100 litres, √30 + 1 = 6.48 gives a Ql of 6.
    Design = r.design;
    ScrollBar1->setPosition(r.scrollPosition);
    Label3->setCaption(r.ql);
    Label4->setCaption(r.cutoff);
    Label5->setCaption(r.tuning);
    Label7->setCaption(r.portArea);
}

// ---- helpers ------------------------------------------------------------------------

void TReflex::repaintWithChart(bool always) {
    // A paint that sets off a handler draws the chart itself when it ends.
    Frame.repaintWithChart([this] { DrawReflexResponse(); }, always);
}

std::string TReflex::driverTitle() const { return CurrentDriver.manufactor + " " + CurrentDriver.name; }

// The chart area starts from the lower edge of the button row, so it follows when the row is
// moved. It is computed afresh from the current client size, which lets a resize take effect with
// the next paint.
ChartFrame TReflex::chartFrame() const {
    return windowChartFrame(clientWidth(), clientHeight(), SpeedButton1->top() + SpeedButton1->height(),
                            chartMarginsFromSettings(),
                            log->checked() ? FrequencyScale::Logarithmic : FrequencyScale::Linear);
}
