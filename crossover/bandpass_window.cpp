/*
 * The band-pass window: it reads the edits, has the parts designed and the order recognised, and
 * starts the simulation and drawing through the shared Section. Design, BandPassOrder, Estimate
 * and Response are the state its routines pass on to one another. A changed input runs
 * CalcBandPassComponents, which rewrites the parts; a changed part updates one field of Design
 * through PartChange. Both lead to ShowBandPassSlope, which must set the order code before
 * SimulateBandPass uses it. The settings are read on the first activation and written when the
 * window closes.
 */
#include "crossover/bandpass_window.h"

#include <cmath>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "crossover/part_steppers.h"
#include "crossover/section_chart.h"
#include "crossover/section_ranges.h"
#include "crossover/section_schematic.h"
#include "frame/start_texts.h"

using namespace platform;
using namespace crossover;

TBP* BP = nullptr;

namespace {

/// The band-pass window's row of the window frame.
const frame::WindowRow kBandPassRow{
    .settingsSection = "Bandpass",
    .family = frame::kFilterFamily,
    .configSection = "bandpass",
    .help = {"Passive_band_pass_filter", "Bandpass-Filter", "filtersimulation.pdf", 14},
    .saveName = "BP",
    .saveKinds = frame::SaveKinds::ConfigTextExport,
    .print = frame::PrintKind::WindowOnly,
    .asksAboutDriver = false,
    .rewritesSection = true};

std::string localized(double value, int decimals) { return LocalizeDecimalMark(formatFixed(value, decimals), 0); }

// Text that is no number becomes -1. An impedance or frequency of -1 fails the design check, and a
// part of -1 is neither zero nor present, so no order is recognised.
double editValue(const Edit& edit) { return IsNumberText(edit.text()) ? ParseNumber(edit.text()) : -1; }

}  // namespace

TBP::TBP()
    : Form("BP"),
      Frame(*this, kBandPassRow),
      Section(*this, Frame, *this, CrossoverBranch::BandPass, Curves, Response) {
    // A change of language: the captions, the caption of the window, the lists, the estimate and the slope.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        applyListTexts(isEnglish());
        setCaption(isEnglish() ? "band pass" : "Bandpass ");
        Label24->setCaption(bandPassEstimateText(Estimate, isEnglish()));
        // The parts the program designed follow the mark; parts the user typed stay.
        const std::pair<Edit*, double> designed[6] = {{Edit5, Design.parts.C1}, {Edit7, Design.parts.C2},
                                                      {Edit4, Design.parts.L1}, {Edit6, Design.parts.L2},
                                                      {Edit13, Design.parts.C3}, {Edit11, Design.parts.L3}};
        // Uses the three significant digits that CalcBandPassComponents writes, so both places
        // give the same text for the same value.
        for (const auto& [e, v] : designed) frame::localizeWrittenNumber(*e, FormatSignificant(v, 3));
        ShowBandPassSlope();
    }));
    // The language step above reaches into the labels, edits and lists, so the controls must exist
    // before the language is applied.
    createControls();
    setPosition(platform::FormPosition::ScreenCenter);
    frame::applyLanguage(*this);
    // Connected last, so that the start texts and captions written so far can't set off a design
    // or a simulation.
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
    // Created without items; applyListTexts fills in the characteristics in the current language.
    ComboBox1 = comboBox(nullptr, "ComboBox1", 256, 104, 170, {}, -1, ComboStyle::DropDown);
    ComboBox1->setDropDownCount(15);
    ComboBox1->setText("Steilheit und Güte");

    // Parts: L1, C1, L2, C2, L3, C3 in two rows with their steppers and units;
    // the coil resistances beside their coils.
    struct PartPlace {
        // One row of the table describes a part with its edit, stepper, unit and, for a coil, its
        // resistance edit. The double pointers lead to the window's own members, so the loop can
        // create a control and store it in the right member.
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
    // The three columns start at 8, 222 and 436, with the coil above and the capacitor below. The
    // stepper numbers don't follow the edit numbers (UpDown4 belongs to Edit5), and
    // connectHandlers has to use the same pairs.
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
        // The position of the stepper is not used: the handler looks at the direction and steps
        // the number in the edit. The wide range with wrapping keeps the arrows from stopping at
        // an end.
        u->setMin(-32767);
        u->setMax(32767);
        u->setWrap(true);
        *p.upDown = u;
        PartLabels.push_back(label(nullptr, std::string("Label") + p.name + "unit", p.x + 108, p.y + 3, p.unit));
        // Null for the capacitors, which have no resistance edit.
        if (p.resistance) {
            *p.resistance = edit(nullptr, p.resistanceName, p.x + 134, p.y, 40, "0");
            PartLabels.push_back(label(nullptr, std::string("Label") + p.name + "R", p.x + 177, p.y + 3, "Ohm"));
        }
    }
    // The two frequency steppers also work by direction alone, so they get the same wrapping
    // range.
    for (UpDown* u : {UpDown2, UpDown3}) {
        u->setMin(-32767);
        u->setMax(32767);
        u->setWrap(true);
    }
    Label7 = label(nullptr, "Label7", 436, 107, "Le (µH)");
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
    // Agrees with circuit(), which falls back to the suction and rejection circuit when neither of
    // the other buttons is checked.
    RadioButton1->setChecked(true);

    // The import list, the estimate and the options; the buttons in the row at 100.
    Section.createLists(780, 160, 160);
    Label24 = label(nullptr, "Label24", 400, 132, "-");
    Section.createCancelButton(160, "-");
    Section.createOptionBoxes(150,
                              {{{8, 52, "EQ"},
                                {66, 64, "R1/R2"},
                                {132, 92, "Imp.Korr."},
                                {226, 106, "LS-Imp.gang"},
                                {334, 120, "LS-Frequ.gang"},
                                {470, 70, "Phase °"}}},
                              nullptr);
    Section.createButtonRow();
    Section.createSchematic(660, 8, 370, 90, 656, 4, 376, 124, drawBandPassPicture);
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> TBP::captionTable() {
    // The columns are German and English caption, then German and English hint; a null stands
    // where a control has no such text. Label24 has no caption here because its caption is the
    // computed estimate.
    std::vector<frame::WindowText> texts = Section.buttonTexts();
    texts.insert(texts.end(), {
        {Label1, "Impedanz Z (Ohm)", "impedance Z (Ohm)", nullptr, nullptr},
        {Label2, "untere Frequenz fgu", "lower cut freq. fl", nullptr, nullptr},
        {Label3, "obere Frequenz fgo", "upper cut freq. fu", nullptr, nullptr},
        {GroupBox1, "Simulation", "simulation", nullptr, nullptr},
        {CheckBox3, "Imp.Korr.", "imp.corr.", nullptr, nullptr},
        {CheckBox6, "Phase °", "phase °", nullptr, nullptr},
        {CheckBox4, "LS-Imp.gang", "spkr imp.", nullptr, nullptr},
        {CheckBox5, "LS-Frequ.gang", "spkr resp.", nullptr, nullptr},
        {GroupBox2, "BP 4.Ordnung", "BP 4th order", "Beschaltung", "circuit"},
        {RadioButton1, "SK", "SR", "Saug- und Sperrkreis L1 C1 L2 C2", "suction and rejection circuits L1 C1 L2 C2"},
        {RadioButton2, "TPHP", "LPHP", "Tiefpass mit nachfolgendem Hochpass L1 C1 C2 L2",
         "low pass with adjacent high pass L1 C1 C2 L2"},
        {RadioButton3, "HPTP", "HPLP", "Hochpass mit nachfolgendem Tiefpass C1 L1 L2 C2",
         "high pass with adjacent low pass C1 L1 L2 C2"},
        {Label24, nullptr, nullptr, "Versuch Resonanzfrequenz und Güte jedes Filterzweigs aus Simulationsergebnis zu errechnen",
         "attempt to calculate resonance frequency and quality of each filter part from simulation result"},
        {UpDown1, nullptr, nullptr, "Normwerte auf/ab", "E24 values up/down"},
        {UpDown4, nullptr, nullptr, "Normwerte auf/ab", "E24 values up/down"},
        {UpDown5, nullptr, nullptr, "Normwerte auf/ab", "E24 values up/down"},
        {UpDown6, nullptr, nullptr, "Normwerte auf/ab", "E24 values up/down"},
        {UpDown7, nullptr, nullptr, "Normwerte auf/ab", "E24 values up/down"},
        {UpDown8, nullptr, nullptr, "Normwerte auf/ab", "E24 values up/down"},
    });
    return texts;
}

void TBP::applyListTexts(bool english) {
    // Replacing the texts leaves no item selected: the first activation then
    // selects the 4th-order Butterworth.
    std::vector<std::string> characteristics;
    for (const BandPassCharacteristic& c : BandPassCharacteristics())
        characteristics.push_back(english ? c.english : c.german);
    // Remembered over the exchange of the items, so a change of language keeps the chosen
    // characteristic. Both lists have the same order, so the index remains valid.
    const int selected = ComboBox1->itemIndex();
    ComboBox1->setItems(characteristics);
    ComboBox1->setItemIndex(selected);
    // Only without a selection, since the text would otherwise cover the selected item.
    if (selected < 0) ComboBox1->setText(english ? "filter characteristics" : "Filter-Charakteristik");
    ComboBox2->setItems(english ? std::vector<std::string>{"export to RAM", "export to file"}
                                : std::vector<std::string>{"Export in RAM", "Export in Datei"});
    // The export and import lists are menus of actions: they are left without a selection, and the
    // import list shows its title instead.
    ComboBox2->setItemIndex(-1);
    ComboBox3->setItems(importListItems(english));
    ComboBox3->setItemIndex(-1);
    ComboBox3->setText(english ? "import" : "Import");
}

void TBP::applyRangeHints(bool english) {
    // These are range rules that the colours and checks also use, so a changed rule changes the
    // hint along with the check. The extra text for the two frequencies states the condition
    // between them, which a single range can't express.
    const frame::RangeHint hints[] = {
        {Edit1, &kImpedanceRange, {"Impedanz des Lautsprechers", "impedance of the speaker"}},
        {Edit2, &kLowerCutRange, {"unter der oberen Frequenz", "below the upper frequency"}},
        {Edit3, &kUpperCutRange, {"über der unteren Frequenz", "above the lower frequency"}},
        {Edit8, &kLeRange},
        {Edit5, &kFirstCapacitorRange}, {Edit4, &kFirstCoilRange},  {Edit9, &kCoilResistanceRange},
        {Edit7, &kCapacitorRange},      {Edit6, &kCoilRange},       {Edit10, &kCoilResistanceRange},
        {Edit13, &kCapacitorRange},     {Edit11, &kCoilRange},      {Edit12, &kCoilResistanceRange},
    };
    frame::applyRangeHints(hints, english);
}

void TBP::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    // Covers the captions and hints of single controls; the list items and the computed texts are
    // renewed by the language step set in the constructor.
    frame::applyWindowTexts(captionTable(), false);
    applyRangeHints(false);
}

void TBP::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    applyRangeHints(true);
}

// ---- handlers -------------------------------------------------------------------

void TBP::connectHandlers() {
    OnCreate = handler(this, &TBP::FormCreate);
    OnShow = handler(this, &TBP::FormShow);
    OnActivate = handler(this, &TBP::FormActivate);
    OnPaint = handler(this, &TBP::FormPaint);
    OnClose = handler(this, &TBP::FormClose);
    OnMouseMove = handler(this, &TBP::FormMouseMove);
    using Handler = void (TBP::*)(Control&);
    // The handlers are assigned from tables of control and member function, so a new edit needs
    // its own row here to react to typing.
    const std::pair<Edit*, Handler> changes[] = {
        {Edit1, &TBP::Edit1Change},   {Edit2, &TBP::Edit2Change},   {Edit3, &TBP::Edit3Change},
        {Edit4, &TBP::Edit4Change},   {Edit5, &TBP::Edit5Change},   {Edit6, &TBP::Edit6Change},
        {Edit7, &TBP::Edit7Change},   {Edit8, &TBP::Edit8Change},   {Edit9, &TBP::Edit9Change},
        {Edit10, &TBP::Edit10Change}, {Edit11, &TBP::Edit11Change}, {Edit12, &TBP::Edit12Change},
        {Edit13, &TBP::Edit13Change}};
    for (const auto& [e, h] : changes) e->OnChange = handler(this, h);
    ComboBox1->OnChange = handler(this, &TBP::ComboBox1Change);
    const std::pair<Control*, Handler> clicks[] = {
        {CheckBox1, &TBP::CheckBox1Click},       {CheckBox2, &TBP::CheckBox2Click},
        {CheckBox3, &TBP::CheckBox3Click},       {CheckBox4, &TBP::CheckBox4Click},
        {CheckBox5, &TBP::CheckBox5Click},       {RadioButton1, &TBP::RadioButton1Click},
        {RadioButton2, &TBP::RadioButton2Click}, {RadioButton3, &TBP::RadioButton3Click}};
    for (const auto& [control, h] : clicks) control->OnClick = handler(this, h);
    ComboBox3->OnChange = handler(this, &TBP::ComboBox3Change);
    ComboBox2->OnChange = handler(this, &TBP::ComboBox2Change);
    Button2->OnClick = handler(this, &TBP::Button2Click);
    Button5->OnClick = handler(this, &TBP::Button5Click);
    // The edit numbers jump from 7 to 11 because 8 is Le and 9 and 10 are coil resistances.
    const std::pair<UpDown*, Edit*> steppers[6] = {{UpDown1, Edit4}, {UpDown4, Edit5}, {UpDown5, Edit6},
                                                   {UpDown6, Edit7}, {UpDown7, Edit11}, {UpDown8, Edit13}};
    for (const auto& [u, e] : steppers) {
        // The lambda keeps its own copy of the pointer, as it runs long after the loop variables
        // are gone.
        Edit* target = e;
        u->OnChangingEx = [this, target](Control&, bool&, int, UpDownDirection d) { stepPart(*target, d); };
    }
    UpDown2->OnChangingEx = [this](Control&, bool&, int, UpDownDirection d) {
        const double fu = stepperValue(Edit2->text());
        const double fo = stepperValue(Edit3->text());
        // Needs both frequencies above zero, because the step function takes the pair; otherwise
        // the text stays as it is. The result is written without decimals.
        if (fu > 1e-11 && fo > 1e-11) Edit2->setText(stepperText(stepLowerCutFrequency(fu, fo, d), 0));
    };
    UpDown3->OnChangingEx = [this](Control&, bool&, int, UpDownDirection d) {
        const double fu = stepperValue(Edit2->text());
        const double fo = stepperValue(Edit3->text());
        if (fu > 1e-11 && fo > 1e-11) Edit3->setText(stepperText(stepUpperCutFrequency(fu, fo, d), 0));
    };
    Section.connectHandlers();
    // The steps are matched by position, so their order here must stay that of the section's step
    // list.
    Section.setSteps({[this] { DrawBandPassChart(); }, [this] { DrawBandPassSchematic(); },
                      [this] { SimulateBandPass(); }, [this] { return chartFrame(); }, [this] { PublishBandPass(); },
                      [this](const std::string& name) { WriteBandPassConfig(name); },
                      [this](const std::string& name) { WriteBandPassSimulationFile(name); },
                      [this](const std::string& name) { ReadBandPassConfig(name); },
                      [this] { frame::applyLanguage(*this); }});
}

// Steps from the number in the edit, not from Design, and writes the result back with three
// significant digits.
void TBP::stepPart(Edit& edit, UpDownDirection d) {
    // Coils and capacitors share the limits of the coil steppers.
    edit.setText(FormatSignificant(stepCoil(stepperValue(edit.text()), d), 3));
}

void TBP::FormCreate(Control&) {
    // Order 0 stands for no recognised design until the first calculation. The parts flag starts
    // false, the value it also has while the program itself writes the part edits.
    BandPassOrder = 0;
    BandPassFirstActivation = true;
    BandPassPartsBusy = false;
}

// The title, lists, estimate and slope line are renewed on each showing, because they are composed
// in the language of the moment.
void TBP::FormShow(Control&) {
    Section.beginShowing();
    applyListTexts(isEnglish());
    // The caption and the estimate in the language of this showing.
    setCaption(isEnglish() ? "band pass" : "Bandpass ");
    Label24->setCaption(bandPassEstimateText(Estimate, isEnglish()));
    ShowBandPassSlope();
}

void TBP::FormActivate(Control&) {
    // The restoring and the first design happen once; later activations leave the user's entries
    // alone.
    if (!BandPassFirstActivation) return;
    Section.readActivationOptions();
    const bool restore = Frame.gateOpen();
    // Runs before the default item is chosen: a restored characteristic then stays, and without
    // restoring the index is still -1 and the fourth-order Butterworth is selected.
    if (restore) readSettingsSection();
    setCaption(isEnglish() ? "band pass" : "Bandpass ");
    if (ComboBox1->itemIndex() < 0) ComboBox1->setItemIndex(kBandPassDefaultItem);
    BandPassFirstActivation = false;
    // Designs from the inputs as they now stand, whether restored or the start texts.
    CalcBandPassComponents();
    // The stored parts replace those just designed from the stored inputs, as in the low and high pass.
    if (restore) readStoredParts();
}

void TBP::FormPaint(Control&) {
    // The driver hints are handed over as a step of the section's painting.
    Section.paint([this] { setDriverHints(); });
}

void TBP::FormClose(Control&, CloseAction&) { writeSettingsSection(); }

void TBP::FormMouseMove(Control&, ShiftState shift, int x, int y) {
    const bool english = isEnglish();
    // An order code above 1 means that a design was recognised, since the codes are 0, 2, 6 and 41
    // to 43.
    SectionReadout r{"band pass", "Bandpass", bandPassOrderText(BandPassOrder, english), BandPassOrder > 1,
                     CheckBox6->checked(), shift.left};
    std::string caption = sectionReadoutCaption(r, chartFrame(), clientWidth(), clientHeight(), x, y, Response,
                                                english);
    // The band pass writes " dB" without the blank behind it.
    const std::string::size_type db = caption.rfind(" dB ");
    // Position db + 3 is the blank behind the unit, so "-3.0 dB 45" becomes "-3.0 dB45". Only the
    // last match is changed.
    if (db != std::string::npos) caption.erase(db + 3, 1);
    setCaption(caption);
}

// A new input designs all the parts again and so replaces values typed into the part edits.
void TBP::DesignChange(Control&) { CalcBandPassComponents(); }

// Finds the field of Design that belongs to the sending edit and re-reads that one alone; the
// other fields keep their unrounded values. The order must then be recognised again before the
// simulation, which works with the stored code.
void TBP::PartChange(Control& sender) {
    const std::pair<Edit*, double*> values[9] = {
        {Edit4, &Design.parts.L1}, {Edit5, &Design.parts.C1}, {Edit6, &Design.parts.L2},
        {Edit7, &Design.parts.C2}, {Edit11, &Design.parts.L3}, {Edit13, &Design.parts.C3},
        {Edit9, &Design.L1R},      {Edit10, &Design.L2R},     {Edit12, &Design.L3R}};
    for (const auto& [e, v] : values)
        if (&sender == e) *v = editValue(*e);
    ShowBandPassSlope();
    partChanged();
}

// The options don't alter the parts, but the quality line of the second order depends on them, so
// the label is renewed before the simulation.
void TBP::OptionClick(Control&) {
    ShowBandPassSlope();
    partChanged();
}

// The same four parts give code 41, 42 or 43 depending on the button, so the order is recognised
// anew.
void TBP::RadioButtonClick(Control&) {
    ShowBandPassSlope();
    partChanged();
}

// Hands over the flag that CalcBandPassComponents holds false while it writes the edits and sets
// to true at its end.
void TBP::partChanged() { Section.partChanged(BandPassPartsBusy); }

void TBP::ComboBox3Change(Control&) {
    const int item = ComboBox3->itemIndex();
    // An index of -1 means no selection, the state applyListTexts leaves behind.
    if (item < 0 || item > 11) return;
    const int branch = CrossoverBranch::BandPass;
    // Items 0 to 2 and 3 to 5 go through importListItem; 6 to 11 are the box simulations, numbered
    // 1 to 6 by item - 5.
    if (item <= 2) {
        Section.afterImport(importListItem(branch, item, Curves), false);
    } else if (item <= 5) {
        // A failed response import leaves the earlier range as it was.
        const int first = Curves.response.first;
        // Both ends are saved before the import, because it works directly on Curves.
        const int last = Curves.response.last;
        const bool imported = importListItem(branch, item, Curves);
        if (!imported) {
            Curves.response.first = first;
            Curves.response.last = last;
        }
        Section.afterImport(imported, true);
    } else {
        const bool imported = importBoxSimulation(branch, item - 5, Curves.response) == ImportOutcome::Imported;
        if (!imported) frame::tell(emptySlotMessage(item, true), emptySlotMessage(item, false));
        // A box simulation replaces the response: the box is always unticked first.
        CheckBox5->setChecked(false);
        Section.afterImport(imported, true);
    }
}

void TBP::Button2Click(Control&) {
    const double z = NominalImpedance(CurrentDriver.Re);
    // One decimal for 0.1 ohm and below, which would otherwise be written as 0; larger values are
    // shown whole.
    Edit1->setText(localized(z, z <= 0.1 ? 1 : 0));
}

void TBP::Button5Click(Control&) { Edit8->setText(localized(CurrentDriver.Le, 0)); }

// Formats the driver's values as the two buttons write them, so the hint shows the text that a
// click would enter.
void TBP::setDriverHints() {
    const double z = NominalImpedance(CurrentDriver.Re);
    Button2->setHint("TSP: " + localized(z, z <= 0.1 ? 1 : 0) + " Ohm");
    Button5->setHint("TSP: " + localized(CurrentDriver.Le, 0) + " µH");
}

// ---- the section's routines ---------------------------------------------------------

BandPassCircuit TBP::circuit() const {
    // The suction and rejection circuit is the fallback, so there is a valid circuit even if no
    // button is checked.
    if (RadioButton2->checked()) return BandPassCircuit::LowThenHigh;
    if (RadioButton3->checked()) return BandPassCircuit::HighThenLow;
    return BandPassCircuit::SuctionRejection;
}

// Takes the inputs to a finished design: read and colour the edits, compute the parts, write them,
// recognise the order and, with automatic drawing on, simulate. Invalid inputs give parts of 0,
// and with them no order.
void TBP::CalcBandPassComponents() {
    // Held false during the writes below, so the change handlers they start pass false on to the
    // section instead of reporting a user's change.
    BandPassPartsBusy = false;
    const double z = editValue(*Edit1);
    double fu = editValue(*Edit2);
    // An unreadable or negative lower frequency becomes -2, which lies below the -1 of an
    // unreadable upper one; both are outside the band and give no parts.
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
    // Stored before the writes: afterwards it would overwrite what the handlers re-read. A C1 of
    // 19.894 is written as 19.9, and 19.9 is then the value simulated.
    Design.parts = parts;
    for (const auto& [e, v] : writes) e->setText(FormatSignificant(v, 3));
    // Needed even after the writes, because with unchanged texts no handler has recognised the
    // order for the new inputs.
    ShowBandPassSlope();
    if (Frame.autoDraw()) Section.simulateAndDraw();
    BandPassPartsBusy = true;
}

void TBP::ShowBandPassSlope() {
    // Le is read again here, since this routine also runs when no new design was calculated, and
    // the order test refuses an Le outside its limits.
    Design.Le = editValue(*Edit8);
    Edit8->setColor(bandPassLeColour(Design.Le));
    BandPassOrder = recognizeBandPassOrder(Design, circuit());
    // The response and phase boxes are left out: they don't belong to the options that affect the
    // quality shown.
    const bool ticked = CheckBox1->checked() || CheckBox2->checked() || CheckBox3->checked() || CheckBox4->checked();
    // The flank slope first, as the low and high pass show theirs.
    const std::string quality = bandPassQualityText(Design, BandPassOrder, ticked, isEnglish());
    const std::string slope = bandPassSlopeText(BandPassOrder, isEnglish());
    // A "-" is dropped when there is a slope, giving "2 x 18dB/octave" for the sixth order. The
    // fourth-order Butterworth reads "2 x 12dB/octave, low pass Q= 0.707; high pass Q= 0.707", and
    // without an order the " ? " stands alone.
    Label17->setCaption(slope.empty() ? quality : quality == "-" ? slope : slope + ", " + quality);
}

void TBP::SimulateBandPass() {
    // Must follow the order of BandPassPartColours: capacitor, coil and resistance of one stage
    // after another.
    Edit* edits[9] = {Edit5, Edit4, Edit9, Edit7, Edit6, Edit10, Edit13, Edit11, Edit12};
    BandPassPartColours colours{};
    // The present colours go in first, because those of a stage the order doesn't use are handed
    // back unchanged.
    for (std::size_t k = 0; k < 9; ++k) colours[k] = edits[k]->color();
    colours = bandPassPartColours(Design, BandPassOrder, colours);
    for (std::size_t k = 0; k < 9; ++k) edits[k]->setColor(colours[k]);
    // Qualified with the namespace, since the member function of the same name would hide the free
    // one. It relies on the order code that ShowBandPassSlope set last.
    Estimate = crossover::SimulateBandPass(Design, BandPassOrder, Section.checkedOptions(), Curves, Response);
    Label24->setCaption(bandPassEstimateText(Estimate, isEnglish()));
}

void TBP::simulateDisplayed() { SimulateBandPass(); }

void TBP::UpdateBandPassOptions() { Section.updateOptions(); }

// ---- the settings section [Bandpass] ---------------------------------------------------

void TBP::readSettingsSection() {
    const char* section = Frame.row().settingsSection;
    const IniFile ini = SettingsStore();
    // A missing key reads as 0, which fails the checks below and so leads to the default text.
    const double z = ini.readFloat(section, "Z", 0);
    const double fu = ini.readFloat(section, "fu", 0);
    const double fo = ini.readFloat(section, "fo", 0);
    const int order = ini.readInteger(section, "Ordnung", 2);
    auto text = [](double v) { return LocalizeDecimalMark(frame::iniFloatText(v), 0); };
    Edit1->setText(z <= 1e-11 || z > 1000 ? "4" : text(z));
    // Written as a negated comparison so that a NaN also ends in the default.
    Edit2->setText(!(fu > 10) || fu > 10000 ? "1000" : text(fu));
    Edit3->setText(!(fo > fu) || fo > 50000 ? "5000" : text(fo));
    // The stored number separates the second-order Butterworth (1) from the rest; 2 or a missing
    // key selects the fourth-order Butterworth.
    ComboBox1->setItemIndex(order == 1 ? 0 : kBandPassDefaultItem);
}

// Runs after the design, whose results it overwrites. L3 and C3 are not among the stored keys and
// keep the designed values.
void TBP::readStoredParts() {
    const char* section = Frame.row().settingsSection;
    const IniFile ini = SettingsStore();
    auto text = [](double v) { return LocalizeDecimalMark(frame::iniFloatText(v), 0); };
    const struct {
        const char* key;
        Edit* edit;
        double limit;
    } parts[4] = {{"L1", Edit4, 1000}, {"C1", Edit5, 10000}, {"L2", Edit6, 1000}, {"C2", Edit7, 10000}};
    for (const auto& p : parts) {
        const double v = ini.readFloat(section, p.key, 0);
        // A missing or zero entry, or one at or above its limit, leaves the part just designed in
        // place.
        if (v > 1e-11 && v < p.limit) p.edit->setText(text(v));
    }
}

void TBP::writeSettingsSection() {
    // The fallbacks 4, 1000 and 5000 are the defaults that readSettingsSection uses, so an
    // unreadable input comes back as the default.
    auto numberOr = [](const Edit& e, double fallback) {
        return IsNumberText(e.text()) ? ParseNumber(e.text()) : fallback;
    };
    const char* section = Frame.row().settingsSection;
    Frame.writeSettingsSection([&](IniText& t) {
        t.set(section, "Z", frame::iniFloatText(numberOr(*Edit1, 4)));
        t.set(section, "fu", frame::iniFloatText(numberOr(*Edit2, 1000)));
        t.set(section, "fo", frame::iniFloatText(numberOr(*Edit3, 5000)));
        t.set(section, "Ordnung", ComboBox1->itemIndex() == 0 ? "1" : "2");
        const std::pair<const char*, Edit*> parts[4] = {{"L1", Edit4}, {"C1", Edit5}, {"L2", Edit6}, {"C2", Edit7}};
        // A part has no fallback: unreadable text writes no value for its key.
        for (const auto& [key, e] : parts)
            if (IsNumberText(e->text())) t.set(section, key, frame::iniFloatText(ParseNumber(e->text())));
    });
}
