/*
 * Runs the low-pass window from its edits to the chart and keeps its values in the settings
 * section. Impedance, cut frequency or a list row lead to CalcLowPassComponents, which writes the
 * part edits; their change handlers store the numbers in Design and let ShowLowPassSlope find the
 * order. The simulation reads Design and that order and fills Response, which the chart and the
 * readout use. ComponentsReady marks the time while the part edits are being rewritten, and
 * FirstActivation the time before the stored settings have been read.
 */
#include "crossover/lowpass_window.h"

#include <cmath>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "crossover/lowpass_response.h"
#include "crossover/part_steppers.h"
#include "crossover/section_chart.h"
#include "crossover/section_ranges.h"
#include "crossover/section_schematic.h"

using namespace platform;
using namespace crossover;

TTP* TP = nullptr;

namespace {

/// The low-pass window's row of the window frame.
const frame::WindowRow kLowPassRow{
    .settingsSection = "Tiefpass",
    .family = frame::kFilterFamily,
    .configSection = "lowpass",
    .help = {"Passive_low_pass_filter", "Tiefpass-Filter", "filtersimulation.pdf", 13},
    .saveName = "LP",
    .saveKinds = frame::SaveKinds::ConfigTextExport,
    .print = frame::PrintKind::WindowOnly,
    .asksAboutDriver = false,
    .rewritesSection = true};


}  // namespace

TTP::TTP()
    : Form("TP"), Frame(*this, kLowPassRow), Section(*this, Frame, *this, CrossoverBranch::LowPass, Curves, Response) {
    // A change of language: the captions, the caption of the window, the parts and the slope.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        setCaption(isEnglish() ? "low pass" : "Tiefpass ");
        CalcLowPassComponents();
        ShowLowPassSlope();
    }));
    // The controls must exist before the language step, which fills captions through their
    // pointers. Handlers come last, so the texts set while building do not start any calculation.
    createControls();
    setPosition(platform::FormPosition::ScreenCenter);
    Section.createButtonRow();
    frame::applyLanguage(*this);
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void TTP::createControls() {
    setClientSize(884, 640);
    setCaption("Tiefpass");
    setHelpContext(13);
    // First row: impedance, cut frequency, characteristic and slope.
    Label1 = label(nullptr, "Label1", 8, 11);
    Edit1 = edit(nullptr, "Edit1", 100, 8, 50, "8");
    Button2 = make<Button>(nullptr, "Button2");
    Button2->setBounds(152, 8, 20, 21);
    Button2->setCaption("<");
    Label2 = label(nullptr, "Label2", 184, 11);
    Edit2 = edit(nullptr, "Edit2", 290, 8, 56, "2000");
    UpDown5 = make<UpDown>(nullptr, "UpDown5");
    UpDown5->setBounds(346, 8, 17, 21);
    ComboBox1 = comboBox(nullptr, "ComboBox1", 372, 8, 188, {}, -1, ComboStyle::DropDown);
    ComboBox1->setDropDownCount(20);
    ComboBox1->setText("Filter-Charakt.");
    Label5 = label(nullptr, "Label5", 570, 11, "?");

    // Second row: the four parts with their steppers.
    struct PartPlace {
        Label** label;
        const char* labelName;
        const char* caption;
        Edit** edit;
        const char* editName;
        UpDown** upDown;
        const char* upDownName;
    };
    // The double pointers address the window's own members, so the loop fills Label3, Edit3,
    // UpDown1 and so on directly. Label5 is left out because it shows the slope.
    const PartPlace parts[4] = {
        {&Label3, "Label3", "L1 (mH)", &Edit3, "Edit3", &UpDown1, "UpDown1"},
        {&Label4, "Label4", "C1 (µF)", &Edit4, "Edit4", &UpDown2, "UpDown2"},
        {&Label6, "Label6", "L2 (mH)", &Edit5, "Edit5", &UpDown3, "UpDown3"},
        {&Label7, "Label7", "C2 (µF)", &Edit6, "Edit6", &UpDown4, "UpDown4"},
    };
    for (int k = 0; k < 4; ++k) {
        // Columns are 138 pixels apart and 133 wide: the first runs from 8 to 141, the second
        // starts at 146.
        const int x = 8 + k * 138;
        *parts[k].label = label(nullptr, parts[k].labelName, x, 43, parts[k].caption);
        *parts[k].edit = edit(nullptr, parts[k].editName, x + 52, 40, 64, "0");
        UpDown* u = make<UpDown>(nullptr, parts[k].upDownName);
        u->setBounds(x + 116, 40, 17, 21);
        *parts[k].upDown = u;
    }
    // The steppers' own positions carry no value, since the handlers use only the direction and
    // the edit's text. Wrapping at the ends lets stepping go on however often one direction is
    // pressed.
    for (UpDown* u : {UpDown1, UpDown2, UpDown3, UpDown4, UpDown5}) {
        u->setMin(-32767);
        u->setMax(32767);
        u->setWrap(true);
    }

    // Third row: coil resistances, Le and the estimate.
    Label8 = label(nullptr, "Label8", 8, 75, "RL1 (Ohm)");
    Edit7 = edit(nullptr, "Edit7", 78, 72, 48, "0");
    Label9 = label(nullptr, "Label9", 146, 75, "RL2 (Ohm)");
    Edit8 = edit(nullptr, "Edit8", 216, 72, 48, "0");
    Label10 = label(nullptr, "Label10", 284, 75, "Le (µH)");
    Edit9 = edit(nullptr, "Edit9", 336, 72, 56, "0");
    Button5 = make<Button>(nullptr, "Button5");
    Button5->setBounds(394, 72, 20, 21);
    Button5->setCaption("<");
    // The estimate on the row of the import list, clear of the schematic even at 5-digit frequencies.
    Label16 = label(nullptr, "Label16", 420, 107, "-");

    // The import list beside the buttons (row in createButtons).
    Section.createLists(262, 104, 150);
    Section.createCancelButton(140, "Button1");
    // The options below, the schematic and the picture over it.
    Section.createLadderOptionsAndSchematic(drawLowPassPicture);
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> TTP::captionTable() {
    // The columns are German and English caption, then German and English hint. Labels fill only
    // the first pair, steppers only the second.
    std::vector<frame::WindowText> texts = Section.ladderTexts(Label16);
    texts.insert(texts.end(), {
        {Label1, "Impedanz Z", "impedance Z", nullptr, nullptr},
        {Label2, "Trennfrequenz f", "cut frequency f", nullptr, nullptr},
        {UpDown1, nullptr, nullptr, "Normwerte auf/ab", "E24 values up/down"},
        {UpDown2, nullptr, nullptr, "Normwerte auf/ab", "E24 values up/down"},
        {UpDown5, nullptr, nullptr, "Frequenz auf/ab", "frequency up/down"},
    });
    return texts;
}

void TTP::applyListTexts(bool english) {
    std::vector<std::string> characteristics;
    for (const LowPassCharacteristic& c : LowPassCharacteristics())
        characteristics.push_back(english ? c.english : c.german);
    // The list is replaced only when its texts differ, and the index is saved and put back so that
    // a change of language keeps the selected row.
    if (ComboBox1->items() != characteristics) {
        const int index = ComboBox1->itemIndex();
        ComboBox1->setItems(characteristics);
        ComboBox1->setItemIndex(index);
    }
    // Only with no row selected is the text a prompt; otherwise this would overwrite the name of
    // the chosen characteristic.
    if (ComboBox1->itemIndex() < 0) ComboBox1->setText(english ? "filter characteristics" : "Filter-Charakteristik");
    const std::vector<std::string> imports = importListItems(english);
    if (ComboBox3->items() != imports) {
        const int index = ComboBox3->itemIndex();
        ComboBox3->setItems(imports);
        ComboBox3->setItemIndex(index);
    }
    if (ComboBox3->itemIndex() < 0) ComboBox3->setText(english ? "import" : "Import");
}

void TTP::applyRangeHints(bool english) {
    // These are the range objects behind the colours of the same edits, so hint and colour agree.
    // L1 has a range of its own, apart from L2.
    const frame::RangeHint hints[] = {
        {Edit1, &kImpedanceRange}, {Edit2, &kCutFrequencyRange}, {Edit9, &kLeRange},
        {Edit3, &kFirstCoilRange}, {Edit4, &kCapacitorRange},    {Edit5, &kCoilRange},
        {Edit6, &kCapacitorRange}, {Edit7, &kCoilResistanceRange}, {Edit8, &kCoilResistanceRange},
    };
    frame::applyRangeHints(hints, english);
}

// Has to stay in step with SetCaptionsEnglish: the same four calls, with false standing for
// German.
void TTP::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
    applyRangeHints(false);
    applyListTexts(false);
}

void TTP::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    applyRangeHints(true);
    applyListTexts(true);
}

// ---- handlers -------------------------------------------------------------------

void TTP::connectHandlers() {
    OnCreate = handler(this, &TTP::FormCreate);
    OnShow = handler(this, &TTP::FormShow);
    OnActivate = handler(this, &TTP::FormActivate);
    OnPaint = handler(this, &TTP::FormPaint);
    OnClose = handler(this, &TTP::FormClose);
    OnMouseMove = handler(this, &TTP::FormMouseMove);
    // Z enters the parts, the order test and the quality in the slope text, so all of them are
    // renewed. The parts come first because the slope is read from them.
    Edit1->OnChange = [this](Control&) {
        CalcLowPassComponents();
        ShowLowPassSlope();
        partChanged();
    };
    // The frequency acts only through the parts, whose own handlers refresh the slope, so no
    // further call is needed.
    Edit2->OnChange = [this](Control&) { CalcLowPassComponents(); };
    // Each pair binds an edit to the Design field it feeds. CalcLowPassComponents writes only the
    // edits and relies on this binding to get its results into Design.
    const PartEdit parts[] = {{Edit3, &Design.parts.L1}, {Edit4, &Design.parts.C1}, {Edit5, &Design.parts.L2},
                              {Edit6, &Design.parts.C2}, {Edit7, &Design.RL1},      {Edit8, &Design.RL2}};
    SectionWindow::wirePartEdits(parts, [this] {
        ShowLowPassSlope();
        partChanged();
    });
    // Le is wired apart from the parts because lowPassPartColours covers only Edit3 to Edit8, so
    // its colour is set here.
    const PartEdit le[] = {{Edit9, &Design.Le}};
    SectionWindow::wirePartEdits(le, [this] {
        Edit9->setColor(leColour(Design.Le));
        ShowLowPassSlope();
        partChanged();
    });
    // Choosing a row overwrites parts entered by hand, as does a later change of Z or f while the
    // row stays selected.
    ComboBox1->OnChange = [this](Control&) { CalcLowPassComponents(); };
    ComboBox3->OnChange = handler(this, &TTP::ComboBox3Change);
    // The returned closure holds copies of the edit pointer, the rule and the format flag, so it
    // stays usable after this method has returned.
    const auto part = [this](Edit* e, double (*rule)(double, UpDownDirection), bool fixedThreeDecimals) {
        return [this, e, rule, fixedThreeDecimals](UpDownDirection d) { stepPart(*e, rule, d, fixedThreeDecimals); };
    };
    const PartStepper steppers[] = {
        {UpDown1, part(Edit3, stepCoil, false)},
        {UpDown2, part(Edit4, stepCapacitor, false)},
        {UpDown3, part(Edit5, stepCoil, false)},
        {UpDown4, part(Edit6, stepCapacitor, true)},
        {UpDown5, [this](UpDownDirection d) {
             // The step goes through the text of Edit2, so its change handler recalculates just as
             // it does for typed input.
             Edit2->setText(formatFixed(stepCutFrequency(stepperValue(Edit2->text()), d), 0));
         }}};
    SectionWindow::wireSteppers(steppers);
    Button2->OnClick = handler(this, &TTP::Button2Click);
    Button5->OnClick = handler(this, &TTP::Button5Click);
    Section.wireOptionBoxes([this] { partChanged(); });
    Section.connectHandlers();
    // The steps are told apart by position alone. The three that take a file name have the same
    // form, so swapping two of them would still compile and, for example, write where reading was
    // meant.
    Section.setSteps({[this] { DrawLowPassChart(); }, [this] { DrawLowPassSchematic(); }, [this] { SimulateLowPass(); },
                      [this] { return chartFrame(); }, [this] { PublishLowPass(); },
                      [this](const std::string& name) { WriteLowPassConfig(name); },
                      [this](const std::string& name) { WriteLowPassSimulationFile(name); },
                      [this](const std::string& name) { ReadLowPassConfig(name); },
                      [this] { frame::applyLanguage(*this); }});
}

void TTP::FormCreate(Control&) {
    LowPassOrder = 0;
    FirstActivation = true;
    // A tiny positive inductance passes the test for Le >= 0 and adds practically nothing to the
    // load.
    Design.Le = 1e-11;
}

void TTP::FormShow(Control&) {
    Section.beginShowing();
    setCaption(isEnglish() ? "low pass" : "Tiefpass ");   // the caption in the language of this showing
    // On the first showing FirstActivation is still true, so this selects the default row. The
    // slope comes second because it judges the parts just computed.
    CalcLowPassComponents();
    ShowLowPassSlope();
}

// Stored settings are read once, at the first activation; later ones leave the entered values
// alone. With the gate closed the default design stays, and the flag is cleared all the same.
void TTP::FormActivate(Control&) {
    if (!FirstActivation) return;
    Section.readActivationOptions();
    if (Frame.gateOpen()) readSettingsSection();
    setCaption(isEnglish() ? "low pass" : "Tiefpass ");
    FirstActivation = false;
}

void TTP::FormPaint(Control&) {
    // Handing the hint routine to the painting lets the button hints follow the current driver.
    Section.paint([this] { setDriverHints(); });
}

void TTP::FormClose(Control&, CloseAction&) { writeSettingsSection(); }

void TTP::FormMouseMove(Control&, ShiftState shift, int x, int y) {
    const bool english = isEnglish();
    SectionReadout r{"low pass", "Tiefpass", ladderOrderText(LowPassOrder, english), LowPassOrder >= 1,
                     CheckBox6->checked(), shift.left};
    setCaption(sectionReadoutCaption(r, chartFrame(), clientWidth(), clientHeight(), x, y, Response, english));
}

// Text that is no number becomes -1, which the lower limits for Z and f in CalcLowPassComponents
// reject like any other value out of range.
double TTP::editValue(const Edit& edit) { return IsNumberText(edit.text()) ? ParseNumber(edit.text()) : -1; }

// Passing ComponentsReady on lets the section tell an edit being rewritten by
// CalcLowPassComponents from a finished change.
void TTP::partChanged() { Section.partChanged(ComponentsReady); }

// Moves an edit by one step of its rule. The result is written with three significant digits, or
// through stepperText when the flag is set, as for C2.
void TTP::stepPart(Edit& edit, double (*rule)(double, UpDownDirection), UpDownDirection direction,
                   bool fixedThreeDecimals) {
    const double value = rule(stepperValue(edit.text()), direction);
    if (!fixedThreeDecimals) {
        edit.setText(FormatSignificant(value, 3));
        return;
    }
    edit.setText(stepperText(value, 3));
}

void TTP::Button2Click(Control&) {
    const double z = NominalImpedance(CurrentDriver.Re);
    // Up to 0.1 ohm a whole number would come out as 0, which the calculation refuses, so one
    // decimal is kept there.
    Edit1->setText(localFixed(z, z <= 0.1 ? 1 : 0));
}

void TTP::Button5Click(Control&) {
    // Takes the driver's Re itself, with two decimals, where the other button takes the nominal
    // impedance.
    Edit1->setText(localFixed(CurrentDriver.Re, 2));
    Edit9->setText(localFixed(CurrentDriver.Le, 0));
}

void TTP::setDriverHints() {
    // Formatted exactly as in Button2Click, so the hint shows the text a click would enter.
    const double z = NominalImpedance(CurrentDriver.Re);
    Button2->setHint("TSP: " + localFixed(z, z <= 0.1 ? 1 : 0) + " Ohm");
    // This button sets the design impedance too: the hint says so.
    Button5->setHint("TSP: Z := Re = " + localFixed(CurrentDriver.Re, 2) + " Ohm, Le := " + localFixed(CurrentDriver.Le, 0) +
                     " µH");
}

void TTP::ComboBox3Change(Control&) {
    // Items 0 to 2 are impedances, 3 to 5 responses and 6 to 11 box simulations, each group
    // numbered from 1. The import methods undo the shift: item 7 becomes box simulation 2, and 2 +
    // 5 is 7 again. Without a selection the index is -1 and nothing happens.
    const int item = ComboBox3->itemIndex();
    if (item >= 0 && item <= 2) ImportSpeakerImpedance(item + 1);
    else if (item >= 3 && item <= 5) ImportSpeakerResponse(item - 2);
    else if (item >= 6 && item <= 11) ImportBoxSimulation(item - 5);
}

// ---- the section's routines ---------------------------------------------------------

void TTP::CalcLowPassComponents() {
    // Stays false until the edits are written and the one simulation below is through, so the
    // handlers they set off can see that the set of parts is incomplete.
    ComponentsReady = false;
    const double z = editValue(*Edit1);
    const double f = editValue(*Edit2);
    Design.Z = z;
    Design.f = f;
    Edit1->setColor(impedanceColour(z));
    Edit2->setColor(cutFrequencyColour(f));
    // With no row selected these present parts are written back, rounded to three significant
    // digits.
    LowPassParts parts = Design.parts;
    // Input out of range clears the four parts, so the order becomes 0 instead of leaving parts of
    // an earlier design standing.
    if (z <= 1e-11 || !withinRule(kImpedanceRange, z) || f < 10 || f > 20000 || Design.Le < 0 ||
        Design.Le >= kLeLimit) {
        parts = {};
    } else {
        // Before the first activation has ended, each pass through here returns the list to the
        // default row.
        if (FirstActivation) ComboBox1->setItemIndex(kLowPassDefaultRow);
        const int row = ComboBox1->itemIndex();
        if (row >= 0) parts = lowPassPartsFor(row, z, f);
    }
    // Writing from the load end back to L1 keeps the states in between valid when the order drops:
    // going from order 4 to 1 passes through 3 and 2. Starting with C1 = 0 while L2 is still set
    // would give order 0.
    Edit6->setText(FormatSignificant(parts.C2, 3));
    Edit5->setText(FormatSignificant(parts.L2, 3));
    Edit4->setText(FormatSignificant(parts.C1, 3));
    Edit3->setText(FormatSignificant(parts.L1, 3));
    // One run for the whole set of parts, after the last edit has been written.
    if (Frame.autoDraw()) Section.simulateAndDraw();
    ComponentsReady = true;
}

void TTP::ShowLowPassSlope() {
    // The order is stored because the simulation and the mouse readout take it from here, so this
    // must run after a change in Design and before the next simulation.
    LowPassOrder = recognizeLowPassOrder(Design);
    Label5->setCaption(lowPassSlopeText(Design, LowPassOrder, isEnglish()));
    const auto colours = lowPassPartColours(Design, LowPassOrder);
    // The sequence must match the array from lowPassPartColours: L1, C1, L2, C2, RL1, RL2.
    Edit* edits[6] = {Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
    for (int k = 0; k < 6; ++k) edits[k]->setColor(colours[std::size_t(k)]);
}

void TTP::SimulateLowPass() {
    // The qualifier is needed: inside this class the plain name means this method, which hides the
    // free function.
    Estimate = crossover::SimulateLowPass(Design, LowPassOrder, Section.checkedOptions(), Curves, Response);
    Label16->setCaption(resonanceEstimateText(Estimate));
}

void TTP::UpdateLowPassOptions() { Section.updateOptions(); }

void TTP::ImportSpeakerImpedance(int k) {
    Section.afterImport(importListItem(CrossoverBranch::LowPass, k - 1, Curves), false);
}

void TTP::ImportSpeakerResponse(int k) {
    Section.afterImport(importListItem(CrossoverBranch::LowPass, k + 2, Curves), true);
}

void TTP::ImportBoxSimulation(int n) {
    // The result is kept so that the box can be unticked between the import and the follow-up,
    // whether or not the import succeeded.
    const bool imported = importListItem(CrossoverBranch::LowPass, n + 5, Curves);
    // A box simulation replaces the response: the box is always unticked first.
    CheckBox5->setChecked(false);
    Section.afterImport(imported, true);
}

// ---- the settings section [Tiefpass] ---------------------------------------------------

void TTP::readSettingsSection() {
    // Reads Z and f first, then the row, then the parts. Changing Z or f recalculates and, during
    // the first activation, selects the default row, so a stored row or stored parts set earlier
    // would be lost.
    const char* section = Frame.row().settingsSection;
    const IniFile ini = SettingsStore();
    const double z = ini.readFloat(section, "Z", 0);
    const double f = ini.readFloat(section, "fo", 0);
    const int order = ini.readInteger(section, "Ordnung", 2);
    const int code = ini.readInteger(section, "Guete", 1);
    const double stored[4] = {ini.readFloat(section, "L1", 0), ini.readFloat(section, "C1", 0),
                              ini.readFloat(section, "L2", 0), ini.readFloat(section, "C2", 0)};
    // A missing key reads as 0 and so falls back to 4 ohm here and to 2000 Hz below. Missing order
    // and code give the pair (2, 1), which is row 5.
    Edit1->setText(z <= 1e-11 || z > 1000 ? "4" : LocalizeDecimalMark(frame::iniFloatText(z), 0));
    Edit2->setText(f < 20 || f > 21000 ? "2000" : LocalizeDecimalMark(frame::iniFloatText(f), 0));
    const int row = lowPassRowForAlignment(order, code);
    if (row >= 0) ComboBox1->setItemIndex(row);
    Edit* edits[4] = {Edit3, Edit4, Edit5, Edit6};
    for (int k = 0; k < 4; ++k) {
        // Even positions are coils, limited to 1000 mH, and odd ones capacitors, limited to 10000
        // µF. A stored 0 or a value beyond the limit leaves the edit as it is.
        const double limit = k % 2 == 0 ? 1000 : 10000;
        if (stored[k] > 1e-11 && stored[k] < limit)
            edits[k]->setText(LocalizeDecimalMark(frame::iniFloatText(stored[k]), 0));
    }
}

void TTP::writeSettingsSection() {
    // Text that is no number must not reach the settings: Z and f then use the reader's own
    // defaults, the parts the values held in Design.
    auto numberOr = [](const Edit& e, double fallback) {
        return IsNumberText(e.text()) ? ParseNumber(e.text()) : fallback;
    };
    const double z = numberOr(*Edit1, 4);
    const double f = numberOr(*Edit2, 2000);
    const LowPassParts p{numberOr(*Edit3, Design.parts.L1), numberOr(*Edit4, Design.parts.C1),
                         numberOr(*Edit5, Design.parts.L2), numberOr(*Edit6, Design.parts.C2)};
    // The order comes from the values being saved and not from LowPassOrder, so it fits the stored
    // parts even when the design is refused for other reasons.
    const int order = lowPassOrderFromParts(p);
    // A code of 0 is stored when the row has none or does not fit the order. On reading it matches
    // no row, so the list stays as it is and the stored parts alone carry the design.
    const int code = lowPassAlignmentCode(order, ComboBox1->itemIndex());
    const char* section = Frame.row().settingsSection;
    Frame.writeSettingsSection([&](IniText& t) {
        // Numbers are stored without the local decimal mark; readSettingsSection applies it only
        // when it fills the edits.
        t.set(section, "Z", frame::iniFloatText(z));
        t.set(section, "fo", frame::iniFloatText(f));
        t.set(section, "Ordnung", std::to_string(order));
        t.set(section, "Guete", std::to_string(code));
        t.set(section, "L1", frame::iniFloatText(p.L1));
        t.set(section, "C1", frame::iniFloatText(p.C1));
        t.set(section, "L2", frame::iniFloatText(p.L2));
        t.set(section, "C2", frame::iniFloatText(p.C2));
    });
}
