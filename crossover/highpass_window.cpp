/*
 * Runs the high-pass section's window, turning its edits into ladder parts, a recognised order, a
 * simulation and a chart. A change of Z or f recalculates the parts and writes them into their
 * edits, whose change handlers refresh the order and ask for a new simulation. HighPassPartsBusy,
 * false during that writing, holds the simulation back until the set is complete. Section does the
 * shared work and calls back through the steps set in connectHandlers. Closing the window stores
 * the design, and the first activation restores it if the frame's gate is open.
 */
#include "crossover/highpass_window.h"

#include <cmath>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "crossover/highpass_response.h"
#include "crossover/part_steppers.h"
#include "crossover/section_chart.h"
#include "crossover/section_ranges.h"
#include "crossover/section_schematic.h"

using namespace platform;
using namespace crossover;

// The constructor does not set this pointer; it stays null until the code that creates the window
// assigns it.
THP* HP = nullptr;

namespace {

/// The high-pass window's row of the window frame.
const frame::WindowRow kHighPassRow{
    .settingsSection = "Hochpass",
    .family = frame::kFilterFamily,
    .configSection = "highpass",
    .help = {"Passive_high_pass_filter", "Hochpass-Filter", "filtersimulation.pdf", 15},
    .saveName = "HP",
    .saveKinds = frame::SaveKinds::ConfigTextExport,
    .print = frame::PrintKind::WindowOnly,
    .asksAboutDriver = false,
    .rewritesSection = true};


}  // namespace

// Section is handed Frame, Curves and Response, so the class must keep declaring it after them. In
// the body createControls comes first because it fills the control pointers the later steps use.
// connectHandlers comes last, so texts written while building do not run the change handlers.
THP::THP()
    : Form("HP"),
      Frame(*this, kHighPassRow),
      Section(*this, Frame, *this, CrossoverBranch::HighPass, Curves, Response) {
    // A change of language: the captions, the caption of the window, the lists, the parts and the slope.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        setCaption(isEnglish() ? "high pass" : "Hochpass ");
        applyListTexts(isEnglish());
        CalcHighPassComponents();
        ShowHighPassSlope();
    }));
    createControls();
    setPosition(platform::FormPosition::ScreenCenter);
    Section.createButtonRow();
    frame::applyLanguage(*this);
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void THP::createControls() {
    setClientSize(884, 640);
    setCaption("Hochpass");
    setHelpContext(15);
    // First row: impedance, cut frequency and characteristic.
    Label1 = label(nullptr, "Label1", 8, 11);
    Edit1 = edit(nullptr, "Edit1", 120, 8, 44, "8");
    Button2 = make<Button>(nullptr, "Button2");
    Button2->setBounds(166, 8, 20, 21);
    Button2->setCaption("<");
    Label2 = label(nullptr, "Label2", 196, 11);
    Edit2 = edit(nullptr, "Edit2", 292, 8, 50, "2000");
    UpDown3 = make<UpDown>(nullptr, "UpDown3");
    UpDown3->setBounds(342, 8, 17, 21);
    Label12 = label(nullptr, "Label12", 362, 11, "Hz");
    ComboBox1 = comboBox(nullptr, "ComboBox1", 384, 8, 176, {}, -1, ComboStyle::DropDown);
    ComboBox1->setDropDownCount(20);
    ComboBox1->setText("Filter-Charakteristik");

    // Second row: the four parts from the input side with their steppers and units.
    struct PartPlace {
        // These are addresses of the window's own pointer members, so the loop below can store
        // each new control in its field.
        Label** label;
        const char* labelName;
        const char* caption;
        Edit** edit;
        const char* editName;
        UpDown** upDown;
        const char* upDownName;
        Label** unit;
        const char* unitName;
        const char* unitCaption;
    };
    const PartPlace parts[4] = {
        {&Label3, "Label3", "C1", &Edit3, "Edit3", &UpDown1, "UpDown1", &Label7, "Label7", "µF"},
        {&Label4, "Label4", "L1", &Edit4, "Edit4", &UpDown2, "UpDown2", &Label8, "Label8", "mH"},
        {&Label5, "Label5", "C2", &Edit5, "Edit5", &UpDown4, "UpDown4", &Label9, "Label9", "µF"},
        {&Label6, "Label6", "L2", &Edit6, "Edit6", &UpDown5, "UpDown5", &Label10, "Label10", "mH"},
    };
    for (int k = 0; k < 4; ++k) {
        // Each part takes 138 pixels. For C2, k = 2, x is 284: the edit starts at 308, is 64 wide,
        // and the stepper follows at 372.
        const int x = 8 + k * 138;
        *parts[k].label = label(nullptr, parts[k].labelName, x, 43, parts[k].caption);
        *parts[k].edit = edit(nullptr, parts[k].editName, x + 24, 40, 64, "0");
        UpDown* u = make<UpDown>(nullptr, parts[k].upDownName);
        u->setBounds(x + 88, 40, 17, 21);
        *parts[k].upDown = u;
        *parts[k].unit = label(nullptr, parts[k].unitName, x + 108, 43, parts[k].unitCaption);
    }
    // The handlers use only the direction of a click, not the stepper's position. Wrapping keeps a
    // stepper from stopping at the end of its range.
    for (UpDown* u : {UpDown1, UpDown2, UpDown3, UpDown4, UpDown5}) {
        u->setMin(-32767);
        u->setMax(32767);
        u->setWrap(true);
    }

    // Third row: Le, the coil resistances with their names, then the slope on its own.
    Label11 = label(nullptr, "Label11", 8, 75, "Le (µH)");
    Edit9 = edit(nullptr, "Edit9", 56, 72, 50, "0");
    Button3 = make<Button>(nullptr, "Button3");
    Button3->setBounds(108, 72, 20, 21);
    Button3->setCaption("<");
    Label14 = label(nullptr, "Label14", 140, 75, "RL1 (Ohm)");
    Edit7 = edit(nullptr, "Edit7", 206, 72, 48, "0");
    Label15 = label(nullptr, "Label15", 264, 75, "RL2 (Ohm)");
    Edit8 = edit(nullptr, "Edit8", 330, 72, 48, "0");
    Label13 = label(nullptr, "Label13", 390, 75, "Filterordnung");

    // The import list beside the buttons (row in createButtons), the estimate, the options below.
    Section.createLists(262, 104, 150);
    Label16 = label(nullptr, "Label16", 420, 107, "-");
    Section.createCancelButton(140, "-");
    // The options below, the schematic and the picture over it.
    Section.createLadderOptionsAndSchematic(drawHighPassPicture);
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> THP::captionTable() {
    std::vector<frame::WindowText> texts = Section.ladderTexts(Label16);
    texts.insert(texts.end(), {
        {Label1, "Impedanz Z (Ohm)", "impedance Z (Ohm)", nullptr, nullptr},
        {Label2, "Trennfrequenz f", "cut frequency f", nullptr, nullptr},
        {UpDown1, nullptr, nullptr, "Normwerte auf/ab", "E24 values up/down"},
        {UpDown2, nullptr, nullptr, "Normwerte auf/ab", "E24 values up/down"},
    });
    return texts;
}

void THP::applyListTexts(bool english) {
    // Replacing the texts leaves no item selected: a later showing keeps the
    // parts until a characteristic is chosen again.
    std::vector<std::string> characteristics;
    for (const LowPassCharacteristic& c : HighPassCharacteristics())
        characteristics.push_back(english ? c.english : c.german);
    ComboBox1->setItems(characteristics);
    ComboBox1->setItemIndex(-1);
    ComboBox1->setText(english ? "filter characteristics" : "Filter-Charakteristik");
    ComboBox2->setItems(english ? std::vector<std::string>{"export to RAM", "export to file"}
                                : std::vector<std::string>{"Export in RAM", "Export in Datei"});
    ComboBox2->setItemIndex(-1);
    ComboBox2->setText(english ? "export" : "Export");
    ComboBox3->setItems(importListItems(english));
    ComboBox3->setItemIndex(-1);
    ComboBox3->setText(english ? "import" : "Import");
}

// The hint for Edit1 quotes kImpedanceRange, which CalcHighPassComponents also checks. That method
// tests the cut frequency against its own literals 10 and 20000, so a change of that range has to
// be made there too.
void THP::applyRangeHints(bool english) {
    const frame::RangeHint hints[] = {
        {Edit1, &kImpedanceRange},         {Edit2, &kCutFrequencyRange}, {Edit9, &kLeRange},
        {Edit3, &kFirstCapacitorRange},    {Edit4, &kCoilRange},         {Edit5, &kCapacitorRange},
        {Edit6, &kCoilRange},              {Edit7, &kHighPassCoilResistanceRange},
        {Edit8, &kHighPassCoilResistanceRange},
    };
    frame::applyRangeHints(hints, english);
}

void THP::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
    applyRangeHints(false);
}

void THP::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    applyRangeHints(true);
}

// ---- handlers -------------------------------------------------------------------

void THP::connectHandlers() {
    OnCreate = handler(this, &THP::FormCreate);
    OnShow = handler(this, &THP::FormShow);
    OnActivate = handler(this, &THP::FormActivate);
    OnPaint = handler(this, &THP::FormPaint);
    OnClose = handler(this, &THP::FormClose);
    OnMouseMove = handler(this, &THP::FormMouseMove);
    // Z affects the slope text as well as the parts, since an invalid Z shows the question mark
    // even if no part value changes. The slope is therefore refreshed here explicitly, while a
    // change of f reaches it only through the part edits.
    Edit1->OnChange = [this](Control&) {
        CalcHighPassComponents();
        ShowHighPassSlope();
        partChanged();
    };
    Edit2->OnChange = [this](Control&) { CalcHighPassComponents(); };
    // Each edit is paired with the field of Design it stands for. Edit9 has none, because
    // ShowHighPassSlope reads Le itself.
    const PartEdit parts[] = {{Edit3, &Design.parts.C1}, {Edit4, &Design.parts.L1}, {Edit5, &Design.parts.C2},
                              {Edit6, &Design.parts.L2}, {Edit7, &Design.L1R},      {Edit8, &Design.L2R},
                              {Edit9, nullptr}};
    // The slope comes first: it renews HighPassOrder, which the simulation started by partChanged
    // uses.
    SectionWindow::wirePartEdits(parts, [this] {
        ShowHighPassSlope();
        partChanged();
    });
    ComboBox1->OnChange = [this](Control&) { CalcHighPassComponents(); };
    ComboBox3->OnChange = handler(this, &THP::ComboBox3Change);
    ComboBox2->OnChange = handler(this, &THP::ComboBox2Change);
    // A step reads the edit's text, moves the value and writes it back, so it takes the same path
    // as typing. The last argument is the number of decimals.
    const auto stepper = [](Edit* e, double (*step)(double, UpDownDirection), int decimals) {
        return [e, step, decimals](UpDownDirection d) { e->setText(stepperText(step(stepperValue(e->text()), d), decimals)); };
    };
    const PartStepper steppers[] = {{UpDown1, stepper(Edit3, stepHighPassCapacitor, 2)},
                                    {UpDown2, stepper(Edit4, stepHighPassPart, 3)},
                                    {UpDown3, stepper(Edit2, stepCutFrequency, 0)},
                                    {UpDown4, stepper(Edit5, stepHighPassPart, 3)},
                                    {UpDown5, stepper(Edit6, stepHighPassPart, 3)}};
    SectionWindow::wireSteppers(steppers);
    Button2->OnClick = handler(this, &THP::Button2Click);
    Button3->OnClick = handler(this, &THP::Button3Click);
    Section.wireOptionBoxes([this] { partChanged(); });
    Section.connectHandlers();
    // The steps are matched by position, so their order here must follow the one Section expects.
    // Several have the same signature, and swapping two of those would still compile.
    Section.setSteps({[this] { DrawHighPassChart(); }, [this] { DrawHighPassSchematic(); },
                      [this] { SimulateHighPass(); }, [this] { return chartFrame(); }, [this] { PublishHighPass(); },
                      [this](const std::string& name) { WriteHighPassConfig(name); },
                      [this](const std::string& name) { WriteHighPassSimulationFile(name); },
                      [this](const std::string& name) { ReadHighPassConfig(name); },
                      [this] { frame::applyLanguage(*this); }});
}

void THP::FormCreate(Control&) {
    HighPassOrder = 0;
    HighPassFirstActivation = true;
    HighPassPartsBusy = false;
}

// Refilling the lists clears the chosen characteristic, so the calculation that follows keeps the
// present parts and merely rewrites them. Before the first activation it selects the default row
// instead.
void THP::FormShow(Control&) {
    Section.beginShowing();
    setCaption(isEnglish() ? "high pass" : "Hochpass ");   // the caption in the language of this showing
    applyListTexts(isEnglish());
    CalcHighPassComponents();
    ShowHighPassSlope();
}

// The first-activation flag is cleared only at the end. While the settings are being read, a
// recalculation set off by Z or f therefore still selects the default row, and the stored row and
// parts are put in after that.
void THP::FormActivate(Control&) {
    if (HighPassFirstActivation) {
        Section.readActivationOptions();
        if (Frame.gateOpen()) readSettingsSection();
        setCaption(isEnglish() ? "high pass" : "Hochpass ");
        if (Frame.autoDraw()) SimulateHighPass();
        HighPassFirstActivation = false;
    }
    // This runs at every activation, not just the first, and redraws the chart without simulating
    // again.
    if (Frame.autoDraw()) Frame.repaintWithChart([this] { DrawHighPassChart(); });
}

void THP::FormPaint(Control&) {
    Section.paint([this] { setDriverHints(); });
}

void THP::FormClose(Control&, CloseAction&) { writeSettingsSection(); }

void THP::FormMouseMove(Control&, ShiftState shift, int x, int y) {
    const bool english = isEnglish();
    // The values read out come from Response, the last simulation, which can lag behind the edits
    // when automatic drawing is off.
    SectionReadout r{"High pass", "Hochpass", ladderOrderText(HighPassOrder, english), HighPassOrder >= 1,
                     CheckBox6->checked(), shift.left};
    std::string caption = sectionReadoutCaption(r, chartFrame(), clientWidth(), clientHeight(), x, y, Response,
                                                english);
    // Outside the chart the German caption keeps the order, the English one does not.
    if (caption == "Hochpass") caption += r.orderText;
    setCaption(caption);
}

// The -1 fails the later checks (Z above 1e-11, f from 10, Le from 0), so text that is no number
// is treated like a negative entry and needs no separate error path.
double THP::editValue(const Edit& edit) { return IsNumberText(edit.text()) ? ParseNumber(edit.text()) : -1; }

void THP::partChanged() { Section.partChanged(HighPassPartsBusy); }

void THP::Button2Click(Control&) {
    // A very small value gets one decimal, because 0.1 without decimals would read 0.
    // setDriverHints formats it the same way, so hint and result agree.
    const double z = NominalImpedance(CurrentDriver.Re);
    Edit1->setText(localFixed(z, z <= 0.1 ? 1 : 0));
}

// Both texts go through the edits, so their change handlers update the design as if the values had
// been typed.
void THP::Button3Click(Control&) {
    Edit1->setText(localFixed(CurrentDriver.Re, 2));
    Edit9->setText(localFixed(CurrentDriver.Le, 0));
}

void THP::setDriverHints() {
    const double z = NominalImpedance(CurrentDriver.Re);
    Button2->setHint("TSP: " + localFixed(z, z <= 0.1 ? 1 : 0) + " Ohm");
    // This button sets the design impedance too: the hint says so.
    Button3->setHint("TSP: Z := Re = " + localFixed(CurrentDriver.Re, 2) + " Ohm, Le := " + localFixed(CurrentDriver.Le, 0) +
                     " µH");
}

// The three import methods count from 1, 4 and 1 and turn their argument back into the list index
// for importListItem. Item 7 becomes n = 2 and then 2 + 5 = 7 again. With nothing selected the
// index is -1 and no branch applies.
void THP::ComboBox3Change(Control&) {
    const int item = ComboBox3->itemIndex();
    if (item >= 0 && item <= 2) ImportHighPassSpeakerImpedance(item + 1);
    else if (item >= 3 && item <= 5) ImportHighPassSpeakerResponse(item + 1);
    else if (item >= 6 && item <= 11) ImportHighPassBoxSimulation(item - 5);
}

// ---- the section's routines ---------------------------------------------------------

void THP::CalcHighPassComponents() {
    // From here to the end of the method partChanged must not simulate, since the edits pass
    // through mixtures of old and new parts. Despite its name the flag is false during the writing
    // and true when the parts are ready.
    HighPassPartsBusy = false;
    const double z = editValue(*Edit1);
    const double f = editValue(*Edit2);
    Design.Z = z;
    Design.f = f;
    Edit1->setColor(impedanceColour(z));
    Edit2->setColor(cutFrequencyColour(f));
    // Starting from the present parts means that without a selected row the same values are
    // written back, so parts entered by hand survive a change of Z or f.
    HighPassParts parts = Design.parts;
    // Le is taken from Design as ShowHighPassSlope last left it, not from Edit9. If any input is
    // out of range all four parts become 0, and the recognised order with them.
    if (z > 1e-11 && withinRule(kImpedanceRange, z) && f >= 10 && f <= 20000 && Design.Le >= 0 &&
        Design.Le < kLeLimit) {
        if (HighPassFirstActivation) ComboBox1->setItemIndex(kHighPassDefaultRow);
        const int row = ComboBox1->itemIndex();
        if (row >= 0) parts = highPassPartsFor(row, z, f);
    } else {
        parts = {};
    }
    // Three significant digits are kept, so a calculated 9.947 appears as 9.95. Each changed text
    // can run the slope refresh on a half-new set; the last change sees all four values and
    // settles the order.
    Edit6->setText(FormatSignificant(parts.L2, 3));
    Edit4->setText(FormatSignificant(parts.L1, 3));
    Edit5->setText(FormatSignificant(parts.C2, 3));
    Edit3->setText(FormatSignificant(parts.C1, 3));
    // One simulation for the complete set replaces those held back during the four writes.
    if (Frame.autoDraw()) Section.simulateAndDraw();
    HighPassPartsBusy = true;
}

// Le and the order are renewed before the text and colours that depend on them. The edits in the
// array below must stand in the order of highPassPartColours: C1, L1, C2, L2, L1R, L2R.
void THP::ShowHighPassSlope() {
    Design.Le = editValue(*Edit9);
    Edit9->setColor(leColour(Design.Le));
    HighPassOrder = recognizeHighPassOrder(Design);
    Label13->setCaption(highPassSlopeText(Design, HighPassOrder, isEnglish()));
    const auto colours = highPassPartColours(Design, HighPassOrder);
    Edit* edits[6] = {Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
    for (int k = 0; k < 6; ++k) edits[k]->setColor(colours[std::size_t(k)]);
}

void THP::SimulateHighPass() {
    // The qualifier is needed because the member function hides the free one of the same name.
    // HighPassOrder is used as last recognised, so ShowHighPassSlope has to run after any part
    // change and before this.
    Estimate = crossover::SimulateHighPass(Design, HighPassOrder, Section.checkedOptions(), Curves, Response);
    Label16->setCaption(resonanceEstimateText(Estimate));
}

void THP::UpdateHighPassOptions() { Section.updateOptions(); }

void THP::ImportHighPassSpeakerImpedance(int k) {
    // The last argument tells an impedance import (false) from a response import (true).
    Section.afterImport(importListItem(CrossoverBranch::HighPass, k - 1, Curves), false);
}

void THP::ImportHighPassSpeakerResponse(int k) {
    Section.afterImport(importListItem(CrossoverBranch::HighPass, k - 1, Curves), true);
}

void THP::ImportHighPassBoxSimulation(int n) {
    const bool imported = importListItem(CrossoverBranch::HighPass, n + 5, Curves, BoxImportRange{10, 20000});
    // A box simulation replaces the response: the box is always unticked first.
    CheckBox5->setChecked(false);
    Section.afterImport(imported, true);
}

// ---- the settings section [Hochpass] ---------------------------------------------------

void THP::readSettingsSection() {
    // Missing keys give 0 for Z and f, which fails the range tests below and leads to 4 ohm and
    // 2000 Hz. Z and f must be written before the parts, because their change handlers recalculate
    // the parts and would overwrite the stored values.
    const char* section = Frame.row().settingsSection;
    const IniFile ini = SettingsStore();
    const double z = ini.readFloat(section, "Z", 0);
    const int order = ini.readInteger(section, "Ordnung", 2);
    const double f = ini.readFloat(section, "f", 0);
    const int code = ini.readInteger(section, "Guete", 1);
    const double stored[4] = {ini.readFloat(section, "C1", 0), ini.readFloat(section, "L1", 0),
                              ini.readFloat(section, "C2", 0), ini.readFloat(section, "L2", 0)};
    Edit1->setText(z > 1e-11 && z <= 1000 ? LocalizeDecimalMark(frame::iniFloatText(z), 0) : "4");
    Edit2->setText(f >= 10 && f <= 21000 ? LocalizeDecimalMark(frame::iniFloatText(f), 0) : "2000");
    const int row = highPassRowForAlignment(order, code);
    if (row >= 0) ComboBox1->setItemIndex(row);
    Edit* edits[4] = {Edit3, Edit4, Edit5, Edit6};
    // A stored part that is 0, negative or at least 10000 is skipped, and its edit keeps what it
    // already shows.
    for (int k = 0; k < 4; ++k) {
        if (stored[k] > 1e-11 && stored[k] < 10000)
            edits[k]->setText(LocalizeDecimalMark(frame::iniFloatText(stored[k]), 0));
    }
}

void THP::writeSettingsSection() {
    // The edits are read directly, not through editValue, so its -1 marker never reaches the file.
    // Unreadable text is stored as 4 ohm, 1000 Hz or a part value of 0.
    auto numberOr = [](const Edit& e, double fallback) {
        return IsNumberText(e.text()) ? ParseNumber(e.text()) : fallback;
    };
    const double z = numberOr(*Edit1, 4);
    const double f = numberOr(*Edit2, 1000);
    const HighPassParts p{numberOr(*Edit3, 0), numberOr(*Edit4, 0), numberOr(*Edit5, 0), numberOr(*Edit6, 0)};
    const int order = highPassOrderFromParts(p);
    const int code = highPassAlignmentCode(order, ComboBox1->itemIndex());
    const char* section = Frame.row().settingsSection;
    // The key names must match those in readSettingsSection; a renamed key would silently fall
    // back to its default there.
    Frame.writeSettingsSection([&](IniText& t) {
        t.set(section, "Z", frame::iniFloatText(z));
        t.set(section, "f", frame::iniFloatText(f));
        t.set(section, "Guete", std::to_string(code));
        t.set(section, "Ordnung", std::to_string(order));
        t.set(section, "C1", frame::iniFloatText(p.C1));
        t.set(section, "L1", frame::iniFloatText(p.L1));
        t.set(section, "C2", frame::iniFloatText(p.C2));
        t.set(section, "L2", frame::iniFloatText(p.L2));
    });
}
