/*
 * Runs a window of three printed circuit board calculators: track size, plated through-holes and
 * conductor spacing. In each group a radio button marks the solved quantity, whose edit is
 * disabled and written by the program while the other edits are inputs. A change runs the group's
 * recalculation, which reads the edits, rejects unreadable or out-of-range inputs, calls the
 * solver in pcb and writes texts, labels and colours. The track group also feeds the vias, which
 * read its temperature edits, so RecalcTrack ends in RecalcVias. The members track_, unread_ and
 * vias_ carry the state from computing to showing.
 */
#include "components/pcb_window.h"

#include <string>
#include <utility>

#include "components/electronics_controls.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "frame/range_rules.h"
#include "frame/tool_window.h"
#include "frame/window_captions.h"

using namespace platform;

// The constructor does not set this pointer, so it stays null until the code that creates the
// window assigns it.
TPCBform* PCBform = nullptr;

namespace {

/// An edit's number, or `invalid` for a text that is no number.
double number(const Edit& e, double invalid) {
    return IsNumberText(e.text()) ? ParseNumber(e.text()) : invalid;
}

constexpr double kUnreadTemperature = -1000;

/// The temperatures' range in °C: both within the kelvin range, their difference by the model.
std::string temperatureHint(bool energyModel, bool english) {
    const frame::Range kelvin = pcb::kTrackKelvin;
    // The limits are stored in kelvin and shifted for display: 100 - 273 = -173 °C and 550 - 273 =
    // 277 °C. Whether each end belongs to the range is carried over unchanged.
    const frame::RangeRule celsius{{kelvin.lo - pcb::kKelvinOffset, kelvin.hi - pcb::kKelvinOffset, kelvin.loIncluded,
                                    kelvin.hiIncluded},
                                   {},
                                   "°C"};
    // A difference has the same size in K and °C, so the rise needs no offset. It is the only part
    // of the hint that depends on the model.
    const frame::RangeRule rise{pcb::trackRanges(energyModel).rise, {}, "K"};
    return std::string(english ? "each temperature " : "jede Temperatur ") + celsius.text(english) +
           (english ? "; their difference " : "; ihre Differenz ") + rise.text(english);
}

// These rules are built from the same constants that readVias and TrackSpacing test against, so a
// hint cannot disagree with the check. They do not depend on a model, unlike the track rules,
// which ShowTrackResults builds anew each time.
const frame::RangeRule kBoardHint{pcb::kBoardRange, {}, "mm"};
const frame::RangeRule kDrillHint{pcb::kDrillRange, {}, "µm"};
const frame::RangeRule kPlatingHint{pcb::kPlatingRange, {}, "µm"};
const frame::RangeRule kViaCurrentHint{pcb::kViaCurrentRange, {}, "A"};
const frame::RangeRule kVoltageHint{pcb::kSpacingVoltageRange, {}, "V"};
const frame::RangeRule kSpacingHint{pcb::kSpacingUmRange, {}, "µm"};

}  // namespace

// The controls are created before the handlers are connected, because the handlers use the control
// pointers. The start texts and checked buttons are therefore set without any recalculation; the
// first results come with FormShow or a language change.
TPCBform::TPCBform() : Form("PCBform"), Frame(*this, frame::kElectronicsCalculatorRow) {
    // A change of language: the captions, the results and their range hints.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        // The recalculations follow the captions because they write labels and hints that are
        // worded by isEnglish().
        RecalcTrack();
        TrackSpacing();
        RecalcVias();
    }));
    setPosition(FormPosition::ScreenCenter);
    setBorderStyle(FormBorder::Single);
    setCaption("PCBform");
    createControls();
    setHelpContext(Frame.helpContext());
    connectHandlers();
}

// ---- layout ---------------------------------------------------------------------

void TPCBform::createControls() {
    setClientSize(708, 528);
    const ButtonPlace row[] = {{&SpeedButton1, "SpeedButton1", Glyph::Close},
                               {&SpeedButton2, "SpeedButton2", Glyph::Print},
                               {&SpeedButton3, "SpeedButton3", Glyph::Help}};
    buttonRow(row, 16, 4);
    Button1 = frame::cancelButton(*this, "Button1", 130, 8);
    Button1->setVisible(false);   // Escape still closes; Enter in an edit does not
    createTrack();
    createVias();
    createSpacing();
}

// Builds the track rows 24 pixels apart, each with a radio button, an edit and a unit label. The
// length row has no button, since no solver yields a length; a plain label takes its place.
void TPCBform::createTrack() {
    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(8, 40, 692, 232);
    GroupBox1->setShowHint(true);
    const auto row = [this](int top, RadioButton** button, const char* buttonName, Edit** e, const char* editName,
                            const char* text, Label** unit, const char* unitName, const char* unitText) {
        // A null button marks a pure input row; its caption is then made separately as a label.
        if (button) *button = components::solvedQuantity(*this, GroupBox1, buttonName, 10, top + 2, 116);
        *e = edit(GroupBox1, editName, 130, top, 64, text);
        *unit = label(GroupBox1, unitName, 200, top + 4, unitText);
    };
    row(18, &ambtempbutton, "ambtempbutton", &Edittemp, "Edittemp", "85", &Label2, "Label2", "°C =");
    row(42, &MaxTempButton, "MaxTempButton", &Edit1, "Edit1", "140", &Label3, "Label3", "°C =");
    row(66, &CuButton, "CuButton", &Editdicke, "Editdicke", "35", &Label1, "Label1", "µm = ");
    row(90, &BreiteButton, "BreiteButton", &Edit3, "Edit3", "1.278", &Label8, "Label8", "mm =");
    row(114, nullptr, "", &Edit4, "Edit4", "10", &Label11, "Label11", "mm = ");
    LengthLabel = label(GroupBox1, "LengthLabel", 28, 118, "Länge");
    row(138, &StromButton, "StromButton", &Editstrom, "Editstrom", "10", &Label4, "Label4", "A");
    row(162, &ZeitButton, "ZeitButton", &Edit2, "Edit2", "10", &Label7, "Label7", "ms");
    BreiteButton->setChecked(true);
    ZeitButton->setEnabled(false);
    // The width starts as the solved quantity and the IPC model as the chosen one, so the width
    // and the pulse time are no inputs. No click handler is connected yet to do this, so the state
    // chooseTrackQuantity would produce is set by hand.
    for (Control* c : {static_cast<Control*>(Edit3), static_cast<Control*>(Label8), static_cast<Control*>(Edit2),
                       static_cast<Control*>(Label7)})
        c->setEnabled(false);
    ComboBox2 = comboBox(GroupBox1, "ComboBox2", 300, 42, 84, {});
    // Gives ten entries, tg=120 to tg=210, where entry i stands for 120 + 10 * i. ComboBox2Change
    // computes from the index alone, so both must change together.
    for (int tg = 120; tg <= 210; tg += 10) ComboBox2->addItem("tg=" + std::to_string(tg) + "°C");
    ComboBox2->setPlaceholder("tg");
    ComboBox2->setDropDownCount(10);
    Label14 = label(GroupBox1, "Label14", 10, 190, "Berechnungsmethode:");
    // The position matters, not the text: index 1 is read as the energy model throughout.
    // applyTexts must keep the same order in both languages.
    ComboBox1 = comboBox(GroupBox1, "ComboBox1", 130, 186, 140, {"IPC-2221A", "energetisch Limit"}, 0);
    CheckBox1 = checkBox(GroupBox1, "CheckBox1", 10, 210, 280);

    GroupBox4 = make<GroupBox>(GroupBox1, "GroupBox4");
    GroupBox4->setBounds(400, 14, 282, 206);
    const std::pair<Label**, const char*> details[] = {{&Label13, "Label13"}, {&Label6, "Label6"},
                                                       {&Label5, "Label5"},   {&Label10, "Label10"},
                                                       {&Label12, "Label12"}, {&Label15, "Label15"},
                                                       {&Label9, "Label9"}};
    int top = 22;
    // The seven labels are stacked from 22 in steps of 26, so the last one sits at 22 + 6 * 26 =
    // 178. Their order in the list is their order on the screen.
    for (auto [l, name] : details) {
        *l = label(GroupBox4, name, 10, top);
        top += 26;
    }
}

// Built like the track group, with rows 23 pixels apart. The board thickness is a pure input and
// gets a label instead of a radio button. Labels created without a text are filled by
// ShowViaResults or applyTexts.
void TPCBform::createVias() {
    GroupBox2 = make<GroupBox>(nullptr, "GroupBox2");
    GroupBox2->setBounds(8, 278, 500, 244);
    GroupBox2->setShowHint(true);
    const auto row = [this](int top, RadioButton** button, const char* buttonName, Edit** e, const char* editName,
                            const char* text, Label** unit, const char* unitName, const char* unitText) {
        if (button) *button = components::solvedQuantity(*this, GroupBox2, buttonName, 10, top + 2, 116);
        *e = edit(GroupBox2, editName, 130, top, 64, text);
        *unit = label(GroupBox2, unitName, 200, top + 4, unitText);
    };
    row(16, nullptr, "", &EditLP, "EditLP", "2", &Label26, "Label26", "");
    Label25 = label(GroupBox2, "Label25", 28, 20, "LP-Dicke");
    row(39, &bohrbutton, "bohrbutton", &Editdia, "Editdia", "500", &Label16, "Label16", "");
    row(62, &cuviabutton, "cuviabutton", &Editgalvanic, "Editgalvanic", "20", &Label17, "Label17", "");
    // The start text is no number and is never parsed: the count is the solved quantity at first,
    // and the first RecalcVias replaces the text with a result or "?".
    row(85, &Anzahlbutton, "Anzahlbutton", &AnzahlEdit, "AnzahlEdit", "Anzahl", &Label24, "Label24", "");
    row(108, &stromviabutton, "stromviabutton", &StromviaEdit, "StromviaEdit", "8", &Label18, "Label18", "A");
    Anzahlbutton->setChecked(true);
    // Set by hand to match the checked button, because the click handler that normally does this
    // is not connected yet.
    AnzahlEdit->setEnabled(false);
    Label24->setEnabled(false);
    CheckBox2 = checkBox(GroupBox2, "CheckBox2", 10, 132, 300);
    Label22 = label(GroupBox2, "Label22", 10, 152);
    Label20 = label(GroupBox2, "Label20", 262, 152);
    Label23 = label(GroupBox2, "Label23", 10, 167);
    Label19 = label(GroupBox2, "Label19", 262, 167);
    Label21 = label(GroupBox2, "Label21", 10, 182);
    Label31 = label(GroupBox2, "Label31", 10, 196);
    Label28 = label(GroupBox2, "Label28", 10, 212);
    Label29 = label(GroupBox2, "Label29", 10, 226);
    Label30 = label(GroupBox2, "Label30", 262, 226);
}

// Builds the voltage and spacing rows, of which either can be solved from the other. The mil row
// is output only, so its button and its edit stay disabled in both directions.
void TPCBform::createSpacing() {
    GroupBox3 = make<GroupBox>(nullptr, "GroupBox3");
    GroupBox3->setBounds(514, 278, 186, 244);
    GroupBox3->setShowHint(true);
    RadioButton1 = components::solvedQuantity(*this, GroupBox3, "RadioButton1", 8, 20, 96);
    RadioButton2 = components::solvedQuantity(*this, GroupBox3, "RadioButton2", 8, 46, 96, true);
    RadioButton3 = components::solvedQuantity(*this, GroupBox3, "RadioButton3", 8, 72, 96);
    RadioButton3->setEnabled(false);
    Edit5 = edit(GroupBox3, "Edit5", 106, 18, 70, "100");
    // The start texts belong together: 127 µm / 25.4 = 5 mil. Both are overwritten by the first
    // TrackSpacing.
    Edit6 = edit(GroupBox3, "Edit6", 106, 44, 70, "127");
    Edit7 = edit(GroupBox3, "Edit7", 106, 70, 70, "5");
    Edit6->setEnabled(false);
    Edit7->setEnabled(false);
    Label33 = label(GroupBox3, "Label33", 106, 98);
    Label34 = label(GroupBox3, "Label34", 106, 116);
    CheckBox8 = checkBox(GroupBox3, "CheckBox8", 8, 142, 170);
    ComboBox3 = comboBox(GroupBox3, "ComboBox3", 8, 170, 168, {"MIL 275E (US)", "IEC 60950"}, 0);
    ComboBox3->setEnabled(false);
    Label35 = label(GroupBox3, "Label35", 8, 198);
    Label36 = label(GroupBox3, "Label36", 8, 216);
}

// ---- texts ----------------------------------------------------------------------

void TPCBform::SetCaptionsGerman() { applyTexts(false, "Leiterplattenberechnungen"); }
void TPCBform::SetCaptionsEnglish() { applyTexts(true, "Printed circuit board (PCB) calculations"); }

// Sets the language-dependent texts that do not depend on input values. Captions holding computed
// numbers are left to the recalculations, which have to run after this.
void TPCBform::applyTexts(bool english, const char* caption) {
    std::vector<frame::WindowText> table =
        frame::standardButtonTexts({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr});
    constexpr const char* chooseDe = "zu berechnenden Wert anwählen";
    constexpr const char* chooseEn = "please select the value you want to calculate";
    // The columns are the control, the German and English captions, then the German and English
    // hints. A nullptr stands where this window supplies no such text.
    const frame::WindowText texts[] = {
        {SpeedButton2, nullptr, nullptr, "Drucken", "print"},
        {GroupBox1, "Minimale Leiterbahnmaße", "minimum spaces of PCB tracks", chooseDe, chooseEn},
        {GroupBox2, "Durchkontaktierungen (nach IPC D 275)", "vias (acc. IPC D 275)", chooseDe, chooseEn},
        {GroupBox3, "Minimale Leiterbahnabstände", "minimum distances on PCBs", chooseDe, chooseEn},
        {GroupBox4, "Detailinformationen", "further information", nullptr, nullptr},
        {Label14, "Berechnungsmethode:", "calculation model:", nullptr, nullptr},
        {Label22, "Kupfer-Querschnitt einer Durchkontaktierung:", "copper cross-section of one via:", nullptr, nullptr},
        {Label23, "notwendige Kupferfläche:", "necessary copper cross-section:", nullptr, nullptr},
        {Label25, "LP-Dicke", "PCB thickness", nullptr, nullptr},
        {ambtempbutton, "Umgeb.Temp.", "ambient temp.", nullptr, nullptr},
        {MaxTempButton, "max. Temperatur", "max. temp.", nullptr, nullptr},
        {CuButton, "Kupferdicke", "copper thickness", nullptr, nullptr},
        {BreiteButton, "Breite", "width", nullptr, nullptr},
        {LengthLabel, "Länge", "length", nullptr, nullptr},
        {StromButton, "Strom", "current", nullptr, nullptr},
        {ZeitButton, "Zeit", "time", nullptr, nullptr},
        {bohrbutton, "Bohrdurchmesser", "Drill diameter", nullptr, nullptr},
        {cuviabutton, "Kupferauflage", "copper thickness", nullptr, nullptr},
        {Anzahlbutton, "Anzahl Vias", "number of vias", nullptr, nullptr},
        {stromviabutton, "Strom", "current", nullptr, nullptr},
        {Label28, "Elektr. Widerstand und Leistung aller Vias:", "electr. resistance and power of vias:", nullptr,
         nullptr},
        {CheckBox1, "Innenlage (anstatt Außenschicht)", "inner layer (instead of outer ones)", nullptr, nullptr},
        {CheckBox2, "Innenliegende, vergrabene (buried) Vias", "internal vias (buried)", nullptr, nullptr},
        {CheckBox8, "Innenlagen", "inner layers", nullptr, nullptr},
        {RadioButton1, "Spannung (V)", "voltage (V)", nullptr, nullptr},
        {RadioButton2, "Abstand (µm)", "space (µm)", nullptr, nullptr},
        {RadioButton3, "Abstand (mil)", "space (mil)", "der Abstand in mil folgt aus dem in µm",
         "the space in mil follows from the one in µm"},
        {ComboBox3, nullptr, nullptr, "nur MIL 275E: IEC 60950 wird nicht berechnet",
         "MIL 275E only: IEC 60950 is not computed"},
    };
    table.insert(table.end(), std::begin(texts), std::end(texts));
    frame::applyCaptions(table, Inputs, english);
    // The model's items are replaced in place: the chosen model stays.
    const int model = ComboBox1->itemIndex();
    ComboBox1->setItems(english ? std::vector<std::string>{"acc. IPC-2221A", "energy limited"}
                                : std::vector<std::string>{"nach IPC-2221A", "energetisch Limit"});
    ComboBox1->setItemIndex(model);
    // Only edits with a fixed range are listed. The track edits get their hints in
    // ShowTrackResults, because their ranges change with the model.
    const frame::RangeHint hints[] = {{EditLP, &kBoardHint},         {Editdia, &kDrillHint},
                                      {Editgalvanic, &kPlatingHint}, {StromviaEdit, &kViaCurrentHint},
                                      {Edit5, &kVoltageHint},        {Edit6, &kSpacingHint}};
    frame::applyRangeHints(hints, english);
    setCaption(caption);
}

// ---- wiring ---------------------------------------------------------------------

void TPCBform::connectHandlers() {
    OnShow = handler(this, &TPCBform::FormShow);
    // A result edit's change is ignored while its radio button is checked.
    const std::pair<Edit*, RadioButton*> trackEdits[] = {{Edittemp, ambtempbutton}, {Edit1, MaxTempButton},
                                                         {Editdicke, CuButton},     {Edit3, BreiteButton},
                                                         {Editstrom, StromButton},  {Edit2, ZeitButton}};
    // RecalcTrack writes its result with setText, which raises OnChange again; the guard keeps
    // that from starting another recalculation. A program write to an input edit, such as the one
    // in ComboBox2Change, still passes the guard and recomputes.
    for (auto [e, button] : trackEdits)
        e->OnChange = [this, button](Control&) {
            if (!button->checked()) RecalcTrack();
        };
    // The length is never solved, so its change needs no guard.
    Edit4->OnChange = [this](Control&) { RecalcTrack(); };
    CheckBox1->OnClick = [this](Control&) { RecalcTrack(); };
    ComboBox1->OnChange = handler(this, &TPCBform::ComboBox1Change);
    ComboBox2->OnChange = handler(this, &TPCBform::ComboBox2Change);
    for (RadioButton* b : {ambtempbutton, MaxTempButton, CuButton, BreiteButton, StromButton, ZeitButton})
        b->OnClick = [this, b](Control&) { chooseTrackQuantity(*b); };

    const std::pair<Edit*, RadioButton*> viaEdits[] = {{Editdia, bohrbutton},
                                                       {Editgalvanic, cuviabutton},
                                                       {AnzahlEdit, Anzahlbutton},
                                                       {StromviaEdit, stromviabutton}};
    for (auto [e, button] : viaEdits)
        e->OnChange = [this, button](Control&) {
            if (!button->checked()) RecalcVias();
        };
    EditLP->OnChange = [this](Control&) { RecalcVias(); };
    CheckBox2->OnClick = [this](Control&) { RecalcVias(); };
    const std::pair<RadioButton*, std::pair<Edit*, Label*>> viaButtons[] = {
        {bohrbutton, {Editdia, Label16}},
        {cuviabutton, {Editgalvanic, Label17}},
        {Anzahlbutton, {AnzahlEdit, Label24}},
        {stromviabutton, {StromviaEdit, Label18}}};
    // Each handler holds its own copy of the viaButtons array, since the local one is gone once
    // connectHandlers returns. The pointers in it refer to controls of the form.
    for (const auto& [button, own] : viaButtons)
        button->OnClick = [this, button, viaButtons](Control&) {
            // Exactly the clicked row is disabled and the other three are enabled, which also
            // releases the row solved before. Its last result thereby becomes an input for
            // RecalcVias.
            for (const auto& [b, pair] : viaButtons) {
                pair.first->setEnabled(b != button);
                pair.second->setEnabled(b != button);
            }
            RecalcVias();
        };

    // The voltage edit is an input only while the spacing is solved. Under RadioButton1 it
    // receives the result, and reacting to that write would start TrackSpacing again.
    Edit5->OnChange = [this](Control&) {
        if (!RadioButton1->checked()) TrackSpacing();
    };
    Edit6->OnChange = [this](Control&) {
        if (!RadioButton2->checked()) TrackSpacing();
    };
    CheckBox8->OnClick = [this](Control&) { TrackSpacing(); };
    RadioButton1->OnClick = [this](Control&) {
        Edit5->setEnabled(false);
        Edit6->setEnabled(true);
        Edit7->setEnabled(false);
        TrackSpacing();
    };
    RadioButton2->OnClick = [this](Control&) {
        Edit5->setEnabled(true);
        Edit6->setEnabled(false);
        Edit7->setEnabled(false);
        TrackSpacing();
    };
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr}, Button1, {});
}

void TPCBform::FormShow(Control&) {
    Frame.reReadOnShow();
    Frame.applyWindowColor();
    frame::applyLanguage(*this);
    // Recomputing comes last, since the labels and hints it writes depend on the language.
    // RecalcTrack runs before the others because it may write the temperature the vias read.
    RecalcTrack();
    TrackSpacing();
    RecalcVias();
}

/// The enabling of a track radio button; every choice recomputes, and the
/// pulse time is an input whenever the energy model is on and it is not solved.
void TPCBform::chooseTrackQuantity(RadioButton& button) {
    // ZeitButton is left out because its edit depends on the model too and is handled below. When
    // the time is solved, no pair matches and all five edits become inputs.
    const std::pair<RadioButton*, std::pair<Edit*, Label*>> pairs[] = {
        {ambtempbutton, {Edittemp, Label2}}, {MaxTempButton, {Edit1, Label3}}, {CuButton, {Editdicke, Label1}},
        {BreiteButton, {Edit3, Label8}},     {StromButton, {Editstrom, Label4}}};
    for (const auto& [b, pair] : pairs) {
        pair.first->setEnabled(b != &button);
        pair.second->setEnabled(b != &button);
    }
    // Picking a tg entry writes the maximum temperature, which would overwrite the result while
    // that temperature is the solved quantity.
    ComboBox2->setEnabled(&button != MaxTempButton);
    const bool timeIsInput = ComboBox1->itemIndex() == 1 && &button != ZeitButton;
    Edit2->setEnabled(timeIsInput);
    Label7->setEnabled(timeIsInput);
    RecalcTrack();
}

// Makes the pulse time available only in the energy model and then recomputes, since the model
// changes the solver, the ranges and the hints.
void TPCBform::ComboBox1Change(Control&) {
    if (ComboBox1->itemIndex() == 1) {
        ZeitButton->setEnabled(true);
        Edit2->setEnabled(!ZeitButton->checked());
        Label7->setEnabled(!ZeitButton->checked());
    } else {
        // The time cannot stay the solved quantity outside the energy model, so the choice moves
        // to the width. This has to happen before RecalcTrack, which solves whatever button is
        // checked.
        if (ZeitButton->checked()) BreiteButton->setChecked(true);   // its click disables the width
        ZeitButton->setEnabled(false);
        Edit2->setEnabled(false);
        Label7->setEnabled(false);
    }
    RecalcTrack();
}

void TPCBform::ComboBox2Change(Control&) {
    const int i = ComboBox2->itemIndex();
    // The maximum temperature is set 10 °C below the chosen tg: entry 3 is tg=150 and gives 110 +
    // 30 = 140. The index test leaves out -1, when nothing is chosen. The recalculation follows
    // from the OnChange of Edit1.
    if (i >= 0 && i <= 9) Edit1->setText(std::to_string(110 + 10 * i));
}

// ---- track ----------------------------------------------------------------------

pcb::Track TPCBform::readTrack() const {
    pcb::Track t;
    t.ambientC = number(*Edittemp, kUnreadTemperature);
    t.maxC = number(*Edit1, kUnreadTemperature);
    t.thicknessUm = number(*Editdicke, -1);
    t.widthMm = number(*Edit3, -1);
    t.lengthMm = number(*Edit4, -1);
    t.currentA = number(*Editstrom, -1);
    t.timeMs = number(*Edit2, 0);
    t.energyModel = ComboBox1->itemIndex() == 1;
    t.innerLayer = CheckBox1->checked();
    return t;
}

// Takes the inputs from the edits, decides whether they can be used, solves for the checked
// quantity and leaves the complete track in track_ for ShowTrackResults. At most one quantity is
// solved per call.
void TPCBform::RecalcTrack() {
    using pcb::TrackSolve;
    const std::pair<RadioButton*, TrackSolve> order[] = {
        {ambtempbutton, TrackSolve::Ambient}, {MaxTempButton, TrackSolve::MaxTemp}, {CuButton, TrackSolve::Thickness},
        {BreiteButton, TrackSolve::Width},    {StromButton, TrackSolve::Current},   {ZeitButton, TrackSolve::Time}};
    track_ = readTrack();
    const std::pair<Edit*, RadioButton*> inputs[] = {{Edittemp, ambtempbutton}, {Edit1, MaxTempButton},
                                                     {Editdicke, CuButton},     {Edit3, BreiteButton},
                                                     {Editstrom, StromButton},  {Edit4, nullptr},
                                                     {Edit2, ZeitButton}};
    unread_ = false;
    // The solved edit is skipped: a "?" left there by an earlier failure would otherwise count as
    // unread and block each later solve, even after the inputs are corrected. The time counts only
    // in the energy model.
    for (auto [e, button] : inputs)
        if (!(button && button->checked()) && (e != Edit2 || track_.energyModel)) unread_ |= !IsNumberText(e->text());
    // An input outside its range drives nothing either; the solved quantity is no input.
    const pcb::TrackValidity valid = pcb::trackValidity(track_);
    // One flag covers both temperatures, and one of them is the old result when a temperature is
    // solved. An old "?" is read as -1000 °C and would keep the flag false for good, so the flag
    // is ignored in that case.
    const bool temperatureSolved = ambtempbutton->checked() || MaxTempButton->checked();
    const std::pair<bool, RadioButton*> ranges[] = {
        {valid.temperatures || temperatureSolved, nullptr}, {valid.thickness, CuButton}, {valid.width, BreiteButton},
        {valid.current, StromButton}, {valid.length, nullptr}, {valid.time, ZeitButton}};
    // The solved quantity is exempt here as well, so a result outside the model's range does not
    // stop the next calculation.
    for (auto [inRange, button] : ranges)
        if (!(button && button->checked())) unread_ |= !inRange;
    for (auto [button, what] : order) {
        if (!button->checked()) continue;
        if (unread_) {
            // An input that is no number leaves nothing to solve: no number
            // computed from the readers' stand-in values is shown.
            Edit* const solved[] = {Edittemp, Edit1, Editdicke, Edit3, Editstrom, Edit2};
            // The array is indexed by the enum value, so its order must match TrackSolve: Ambient
            // is 0, Width is 3, Time is 5.
            solved[int(what)]->setText("?");
            track_ = readTrack();
            break;
        }
        const std::optional<double> v = pcb::solveTrack(track_, what);
        // track_ keeps the unrounded result, while the edit shows a rounded one. A width of 1.2784
        // is shown as 1.278, yet the details are computed with 1.2784. The rounded text becomes
        // the input only when another quantity is chosen.
        track_ = pcb::withSolved(track_, what);
        switch (what) {
            case TrackSolve::Ambient: Edittemp->setText(v ? formatFixed(*v, 1) : ""); break;
            case TrackSolve::MaxTemp: Edit1->setText(v ? formatFixed(*v, 1) : ""); break;
            case TrackSolve::Thickness: Editdicke->setText(formatFixed(v.value_or(0), 0)); break;
            case TrackSolve::Width: Edit3->setText(localFixed(v.value_or(0), 3)); break;
            case TrackSolve::Current: Editstrom->setText(localFixed(v.value_or(0), 1)); break;
            case TrackSolve::Time: Edit2->setText(formatFixed(v.value_or(0), 0)); break;
        }
        break;
    }
    ShowTrackResults();
    // The vias carry their current at the track group's temperatures.
    RecalcVias();
}

// Works in layers whose order matters: the labels are first written from track_, then the numbers
// that rest on bad input are replaced by unknown marks, and finally the edits get colours and
// hints. Written earlier, the marks would be overwritten by the computed labels.
void TPCBform::ShowTrackResults() {
    const pcb::TrackLabels l = pcb::trackLabels(track_);
    const std::pair<Label*, const std::string*> texts[] = {
        {Label2, &l.ambient},   {Label3, &l.maximum},     {Label1, &l.thickness}, {Label8, &l.width},
        {Label11, &l.length},   {Label4, &l.current},     {Label13, &l.area},     {Label6, &l.resistance},
        {Label5, &l.power},     {Label10, &l.drop},       {Label12, &l.density},  {Label15, &l.copper},
        {Label9, &l.rise}};
    for (auto [label, text] : texts) label->setCaption(*text);
    // Details of a track whose size or current was not read would be numbers of the stand-in values.
    if (unread_)
        for (Label* detail : {Label13, Label6, Label5, Label10, Label12, Label15, Label9})
            detail->setCaption(frame::withUnknownNumbers(detail->caption()));
    // A red input's own conversions are unknown as well.
    const pcb::TrackValidity typed = pcb::trackValidity(readTrack());
    const std::pair<bool, std::vector<Label*>> conversions[] = {
        {typed.temperatures, {Label2, Label3}}, {typed.thickness, {Label1}}, {typed.width, {Label8}},
        {typed.length, {Label11}}, {typed.current, {Label4}}};
    for (const auto& [inRange, labels] : conversions)
        if (!inRange)
            for (Label* l : labels) l->setCaption(frame::withUnknownNumbers(l->caption()));

    // The inputs by their ranges. The solved quantity is never red: "?" where it
    // cannot be solved, yellow where it lies outside the model's range.
    const pcb::TrackValidity v = pcb::trackValidity(readTrack());
    const std::pair<Edit*, std::pair<bool, RadioButton*>> colours[] = {
        {Edittemp, {v.temperatures, ambtempbutton}}, {Edit1, {v.temperatures, MaxTempButton}},
        {Editstrom, {v.current, StromButton}},       {Edit4, {v.length, nullptr}},
        {Editdicke, {v.thickness, CuButton}},        {Edit3, {v.width, BreiteButton}},
        {Edit2, {v.time, ZeitButton}}};
    for (auto [edit, c] : colours) {
        if (c.second && c.second->checked())
            edit->setColor(c.first || edit->text() == "?" ? colors::Window : colors::Yellow);
        else
            frame::colourEdit(*edit, c.first);
    }

    // The hints state the ranges of the chosen model.
    const bool english = isEnglish();
    const pcb::TrackRanges& r = pcb::trackRanges(track_.energyModel);
    // The IPC ranges hold no time limits, so the hint then falls back to a rule that accepts any
    // number.
    const frame::RangeRule current{r.current, {}, "A"}, length{r.length, {}, "mm"}, thickness{r.thickness, {}, "µm"},
        width{r.width, {}, "mm"}, time{r.time.value_or(frame::anyNumber()), {}, "ms"};
    const std::string temperatures = temperatureHint(track_.energyModel, english);
    Edittemp->setHint(temperatures);
    Edit1->setHint(temperatures);
    const frame::RangeHint hints[] = {
        {Editstrom, &current}, {Edit4, &length}, {Editdicke, &thickness}, {Edit3, &width}, {Edit2, &time}};
    frame::applyRangeHints(hints, english);
    for (Edit* e : {Edittemp, Edit1, Editstrom, Edit4, Editdicke, Edit3, Edit2}) e->setShowHint(true);
}

// ---- vias -----------------------------------------------------------------------

pcb::Vias TPCBform::readVias() {
    // Collects the via inputs with rejected values turned into -1. Since no via range contains -1,
    // ShowViaResults can recognise a rejected input from vias_ alone, without reading the text
    // again.
    pcb::Vias v;
    // A value outside its range is not given: nothing is solved or shown from it.
    const auto inRange = [](double value, const frame::Range& r) { return r.contains(value) ? value : -1; };
    // For example a drill of 50 µm is a number but lies below the limit of 100, so it becomes -1
    // just like an unreadable text.
    v.boardMm = inRange(number(*EditLP, -1), pcb::kBoardRange);
    v.drillUm = inRange(number(*Editdia, -1), pcb::kDrillRange);
    v.platingUm = inRange(number(*Editgalvanic, -1), pcb::kPlatingRange);
    v.currentA = inRange(number(*StromviaEdit, -1), pcb::kViaCurrentRange);
    // The count stays -1 while it is the solved quantity, so that an old result is neither parsed
    // nor rounded. RecalcVias fills it in after solving.
    v.count = -1;
    if (!Anzahlbutton->checked() && IsNumberText(AnzahlEdit->text())) {
        // The count is whole: the edit shows the rounded number (its change
        // recomputes once more and reads the same number).
        AnzahlEdit->setText(std::to_string(pcb::roundViaCount(ParseNumber(AnzahlEdit->text()))));
        v.count = ParseNumber(AnzahlEdit->text());
    }
    // Taken from the edits and not from track_, so a solved temperature enters the vias as
    // displayed, rounded to one decimal.
    v.ambientC = number(*Edittemp, kUnreadTemperature);
    v.maxC = number(*Edit1, kUnreadTemperature);
    v.buried = CheckBox2->checked();
    return v;
}

// Solves the checked via quantity and stores the whole set in vias_ for showing. It runs after a
// change in the via group and at the end of RecalcTrack.
void TPCBform::RecalcVias() {
    using pcb::ViaSolve;
    pcb::Vias v = readVias();
    // Temperatures that are no numbers leave nothing to solve.
    const bool temperaturesRead = IsNumberText(Edittemp->text()) && IsNumberText(Edit1->text());
    // value refers to a field of the same v that the solver reads, so it is overwritten only after
    // solving. The failed values are -1 or 0, thus not above zero, which leaves the set incomplete
    // and its details unknown. The write to the edit starts no new calculation, because its button
    // is checked.
    const auto solve = [&](ViaSolve what, Edit& e, double& value, double failed, auto write) {
        const std::optional<double> r = temperaturesRead ? pcb::solveVias(v, what) : std::nullopt;
        value = r.value_or(failed);
        e.setText(r ? write(*r) : std::string("?"));
    };
    if (bohrbutton->checked())
        solve(ViaSolve::Drill, *Editdia, v.drillUm, -1, [](double d) { return formatFixed(d, 0); });
    else if (cuviabutton->checked())
        solve(ViaSolve::Plating, *Editgalvanic, v.platingUm, 0, [](double t) { return formatFixed(t, 0); });
    else if (Anzahlbutton->checked())
        solve(ViaSolve::Count, *AnzahlEdit, v.count, 0, [](double n) { return localFixed(n, 2); });
    else if (stromviabutton->checked())
        solve(ViaSolve::Current, *StromviaEdit, v.currentA, 0, [](double i) { return localFixed(i, 1); });
    vias_ = v;
    ShowViaResults();
}

void TPCBform::ShowViaResults() {
    // The present captions are handed in because viaLabels gives these two back unchanged for an
    // incomplete set. They must be read before the loop below writes the labels.
    pcb::ViaLabels kept;
    kept.plating = Label17->caption();
    kept.count = Label24->caption();
    const pcb::ViaLabels l = pcb::viaLabels(vias_, isEnglish(), kept);
    const std::pair<Label*, const std::string*> texts[] = {
        {Label26, &l.board},     {Label16, &l.drill},    {Label21, &l.ratio},      {Label31, &l.rest},
        {Label17, &l.plating},   {Label24, &l.count},    {Label19, &l.totalArea},  {Label20, &l.oneArea},
        {Label29, &l.resistance}, {Label30, &l.drop}};
    for (auto [label, text] : texts) label->setCaption(*text);
    // What a red input gives is unknown, not the last valid value.
    if (!pcb::kPlatingRange.contains(vias_.platingUm)) Label17->setCaption(" µm = ? mil");
    // A typed, valid count stays known even if another input is missing, so its label is replaced
    // only when the count is solved or was not given.
    if (!pcb::viaDetails(vias_).complete && (Anzahlbutton->checked() || !(vias_.count > 0))) Label24->setCaption("= ?");
    // The colours follow vias_, where a rejected input is -1. The solved edit goes through the
    // same test with its unrounded value, unlike in the track group, where a result has its own
    // colour rule.
    frame::colourEdit(*EditLP, pcb::kBoardRange.contains(vias_.boardMm));
    frame::colourEdit(*Editgalvanic, pcb::kPlatingRange.contains(vias_.platingUm));
    frame::colourEdit(*Editdia, pcb::kDrillRange.contains(vias_.drillUm));
    frame::colourEdit(*StromviaEdit, pcb::kViaCurrentRange.contains(vias_.currentA));
}

// ---- spacing --------------------------------------------------------------------

void TPCBform::TrackSpacing() {
    // RadioButton2 stands for the spacing as the solved quantity, so the voltage is then the
    // input; otherwise the spacing in µm is.
    const bool fromVoltage = RadioButton2->checked();
    const double volts = number(*Edit5, -1), um = number(*Edit6, -1);
    // Only the input of the chosen direction is tested, since the other edit holds a former result
    // or "?" that must not block the calculation.
    const bool valid = fromVoltage ? pcb::kSpacingVoltageRange.contains(volts) : pcb::kSpacingUmRange.contains(um);
    frame::colourEdit(fromVoltage ? *Edit5 : *Edit6, valid);
    // The outer layers' figures are those of coated boards; bare copper needs more, shown beside them.
    const bool inner = CheckBox8->checked(), english = isEnglish();
    Label35->setCaption(inner ? (english ? "inner layers (column B1)" : "Innenlagen (Spalte B1)")
                              : (english ? "outer layers, coated (column B4)" : "Außenlagen, beschichtet (Spalte B4)"));
    const std::string bare = english ? "bare copper (B2): " : "unbeschichtet (B2): ";
    // Clears every result before leaving, so that no number from an earlier valid input stays
    // beside a rejected one.
    if (!valid) {
        (fromVoltage ? Edit6 : Edit5)->setText("?");
        Edit7->setText("?");
        Label33->setCaption("? mm");
        Label34->setCaption("? inch");
        Label36->setCaption(inner ? "" : bare + "? mm");
        return;
    }
    const pcb::Spacing s = pcb::trackSpacing(volts, um, fromVoltage, inner);
    // Uses the voltage from the result, which serves both directions: it is the typed one or the
    // one just solved. The line stays empty for inner layers because column B2 applies to bare
    // external conductors.
    Label36->setCaption(inner ? "" : bare + localFixed(pcb::bareSpacingMm(s.volts), 2) + " mm");
    if (fromVoltage)
        Edit6->setText(localFixed(s.um, 0));
    else
        Edit5->setText(formatFixed(s.volts, 0));
    // The mil edit has no change handler here, so writing it triggers nothing.
    Edit7->setText(localFixed(s.mil, 1));
    Label33->setCaption(s.mm);
    Label34->setCaption(s.inch);
}
