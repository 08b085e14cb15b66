/*
 * Builds the valve window, recomputes its results from the edits and moves the values to and from
 * a configuration. The field descriptions in createControls tie each input to its range, its
 * configuration key and the calculation it starts; validValue turns the edits into numbers for the
 * tube functions, and the results go back into edits and labels as text. The radio buttons and the
 * check box of the equation decide which edits are inputs and which are results, and the field
 * rules, the enabling, the calculation and the loading all read that choice.
 */
#include "components/valve_window.h"

#include <iterator>

#include "components/schematics.h"
#include "components/tube_calc.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "frame/start_texts.h"
#include "frame/tool_window.h"
#include "frame/window_captions.h"

using namespace platform;
using frame::localNumber;

Troehren* roehren = nullptr;

namespace {

// Serves as the settings section, the save name and the section that SaveTubeConfig and
// LoadTubeConfig use. After a change of this text, values saved under the old section are no
// longer found.
constexpr const char* kSection = "vacuumtube";

/// Section vacuumtube with its date; the window reads its keys on show.
const frame::WindowRow kRoehrenRow{.settingsSection = "",
                                   .family = frame::kNoFamily,
                                   .configSection = kSection,
                                   .help = {"#Electronics_modules", "#Elektronikmodule", "", 37},
                                   .saveName = kSection,
                                   .saveKinds = frame::SaveKinds::ConfigOnly,
                                   .print = frame::PrintKind::WindowOnly,
                                   .asksAboutDriver = false,
                                   .writesSaveDate = true,
                                   .onShow = frame::kLanguage | frame::kColor | frame::kOnlineHelp | frame::kInitDir,
                                   .configDialogs = true};

RadioButton* radio(Form& f, Control* parent, const char* name, int left, int top, int width, bool checked = false) {
    auto* r = f.make<RadioButton>(parent, name);
    r->setBounds(left, top, width, 17);
    r->setChecked(checked);
    return r;
}

}  // namespace

// The language step is registered before the controls exist, so its callback must not run until
// createControls has filled the pointers. The click and show handlers are connected last, when the
// default choices and captions are already in place.
Troehren::Troehren() : Form("roehren"), Frame(*this, kRoehrenRow) {
    // A change of language: the captions and the results.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        CalcTubeEquation();
        CalcTubeStage();
    }));
    createControls();
    setHelpContext(Frame.helpContext());
    // The declared S carries a comma; a program started in English shows it with a point.
    if (isEnglish()) Edit1->setText(CommaToPoint(Edit1->text()));
    SaveDialog1.filter = "Korvalde config (*.kvlcfg)|*.kvlcfg";
    OpenDialog1.filter = SaveDialog1.filter;
    frame::applyLanguage(*this);
    connectHandlers();
}

void Troehren::createControls() {
    using frame::aboveUpTo;
    setClientSize(660, 580);
    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(8, 44, 340, 162);
    RadioButton1 = radio(*this, GroupBox1, "RadioButton1", 10, 20, 190);
    RadioButton2 = radio(*this, GroupBox1, "RadioButton2", 10, 74, 190);
    RadioButton3 = radio(*this, GroupBox1, "RadioButton3", 10, 100, 190, true);
    CheckBox1 = checkBox(GroupBox1, "CheckBox1", 10, 130, 190);
    CheckBox1->setChecked(true);
    // Describes one edit of the equation. result is the button that makes this quantity the
    // result. dIsInput has three values: -1 for S and Ri, which are inputs whenever they are not
    // the result, 1 for D and 0 for µ, which also depend on the check box.
    const auto tubeField = [this](Edit** e, const char* name, int top, Label** unit, const char* unitName,
                                  const char* unitText, const char* key, const char* def, RadioButton** result,
                                  int dIsInput, frame::Range valid) {
        return frame::Field{.edit = e, .name = name, .left = 205, .top = top, .width = 60, .label = unit,
                            .labelName = unitName, .labelLeft = 270, .labelTop = top + 4,
                            .caption = {unitText, unitText}, .unit = unitText, .defaultText = def, .substitute = -1,
                            .valid = valid, .configKey = key, .onChange = [this, result] {
                                // An edit that holds the result starts no calculation. That does
                                // not cover the second of D and µ, which is written as a
                                // by-product while S or Ri is solved; there the calculating_ flag
                                // stops the recursion.
                                if (!(*result)->checked()) CalcTubeEquation();
                            },
                            .applies = [this, result, dIsInput] {
                                // With S as the result and the box checked, Ri and D apply while S
                                // and µ do not. With D as the result only S and Ri apply, whatever
                                // the box says.
                                if ((*result)->checked()) return false;
                                if (dIsInput < 0) return true;
                                return !RadioButton3->checked() && CheckBox1->checked() == bool(dIsInput);
                            }};
    };
    frame::Field mu = tubeField(&Edit4, "Edit4", 128, nullptr, nullptr, nullptr, "SpVerst", "", &RadioButton3, 0,
                                aboveUpTo(0, 10000));
    // µ has no unit label, so the null texts that tubeField put into the caption and the unit are
    // replaced by empty ones.
    mu.caption = {};
    mu.unit = "";
    // The equation's fields are added first and the stage's second, the same order as kEquation
    // and kStage in the Group enum that recompute is called with. Keep the two orders in step.
    Inputs.add({.fields = {tubeField(&Edit1, "Edit1", 18, &Label1, "Label1", "mA/V", "Steilheit", "1,6",
                                     &RadioButton1, -1, aboveUpTo(0, 1000)),
                           tubeField(&Edit2, "Edit2", 72, &Label2, "Label2", "kOhm", "Innenwid", "70",
                                     &RadioButton2, -1, aboveUpTo(0, 100000)),
                           tubeField(&Edit3, "Edit3", 98, &Label3, "Label3", "% ", "Durchgriff", "", &RadioButton3, 1,
                                     aboveUpTo(0, 100)),
                           mu}},
               GroupBox1);
    Label4 = label(GroupBox1, "Label4", 270, 132, "x");
    ComboBox1 = comboBox(GroupBox1, "ComboBox1", 205, 44, 125, {});
    std::vector<std::string> presets(std::begin(tube::kTubePresets), std::end(tube::kTubePresets));
    ComboBox1->setItems(presets);
    ComboBox1->setStyle(ComboStyle::DropDown);
    ComboBox1->setPlaceholder("S?");

    // The stage: labels on the left, edits beside them.
    const auto stageField = [this](Edit** e, const char* name, int row, Label** l, const char* labelName,
                                   frame::Text caption, const char* unit, const char* def, const char* key,
                                   frame::Range valid) {
        // Rows are 26 pixels apart: row 0 sits at 216 and row 8, the last input, at 424.
        const int top = 216 + 26 * row;
        return frame::Field{.edit = e, .name = name, .left = 230, .top = top, .width = 70, .label = l,
                            .labelName = labelName, .labelLeft = 8, .labelTop = top + 4, .caption = caption,
                            .unit = unit, .defaultText = def, .substitute = -1, .valid = valid, .configKey = key,
                            .onChange = [this] { CalcTubeStage(); }};
    };
    Inputs.add({.fields = {
        stageField(&Edit5, "Edit5", 0, &Label5, "Label5", {"Versorgungsspannung +Uo (V)", "supply voltage +Uo (V)"},
                   "V", "250", "U0V", aboveUpTo(10, 2000)),
        stageField(&Edit6, "Edit6", 1, &Label6, "Label6", {"Anodenstrom Ia (mA)", "anode current Ia (mA)"}, "mA",
                   "5", "Iam", aboveUpTo(0, 1000)),
        stageField(&Edit7, "Edit7", 2, &Label7, "Label7", {"Anodenwiderstand Ra (kOhm)", "anode resistor Ra (kOhm)"},
                   "kOhm", "22", "Rak", aboveUpTo(0, 100000)),
        stageField(&Edit8, "Edit8", 3, &Label8, "Label8",
                   {"Kathodenwiderstand Rk (Ohm)", "cathode resistor Rk (Ohm)"}, "Ohm", "1800", "Rkk",
                   aboveUpTo(0, 100000)),
        stageField(&Edit9, "Edit9", 4, &Label9, "Label9", {"Kathoden-Kond. Ck (µF)", "cathode capacitor Ck (µF)"},
                   "µF", "1000", "Cku", frame::anyNumber()),
        stageField(&Edit10, "Edit10", 5, &Label10, "Label10", {"Gitterwiderstand Rg (kOhm)", "grid resistor Rg (kOhm)"},
                   "kOhm", "500", "Rgk", aboveUpTo(0, 1000000)),
        stageField(&Edit11, "Edit11", 6, &Label11, "Label11",
                   {"Eingangskondensator C1 (nF)", "input capacitor C1 (nF)"}, "nF", "100", "C1n",
                   aboveUpTo(0, 10000000)),
        stageField(&EditC2, "EditC2", 7, &Label15, "Label15",
                   {"Ausgangskondensator C2 (nF)", "output capacitor C2 (nF)"}, "nF", "100", "C2n",
                   aboveUpTo(0, 10000000)),
        stageField(&EditR3, "EditR3", 8, &Label16, "Label16",
                   {"Eingangswid. Stufe 2 (kOhm)", "input resistance stage 2 (kOhm)"}, "kOhm", "500", "R3k",
                   aboveUpTo(0, 1000000)),
    }});
    // Ck cannot be edited and keeps its default of 1000 µF. The stage calculation only asks
    // whether it is present, so its size changes no result.
    Edit9->setEnabled(false);
    Label16->setShowHint(true);
    const struct { Edit** edit; const char* name; Label** label; const char* labelName; } results[] = {
        {&Edit12, "Edit12", &Label12, "Label12"}, {&Edit13, "Edit13", &Label13, "Label13"},
        {&Edit14, "Edit14", &Label14, "Label14"}};
    for (int i = 0; i < 3; ++i) {
        // The results continue the grid of the input rows at index 9, set 6 pixels lower: 456, 482
        // and 508. Another input row means moving this index, the 12 used for Label17 and the
        // window's height.
        const int top = 216 + 26 * (9 + i) + 6;
        *results[i].label = label(nullptr, results[i].labelName, 8, top + 4);
        *results[i].edit = edit(nullptr, results[i].name, 230, top, 70, "?");
        (*results[i].edit)->setReadOnly(true);
        (*results[i].edit)->setEnabled(false);
    }
    Label17 = label(nullptr, "Label17", 8, 216 + 26 * 12 + 12, "?");

    GroupBox2 = make<GroupBox>(nullptr, "GroupBox2");
    GroupBox2->setBounds(360, 44, 292, 340);
    RadioButton4 = radio(*this, GroupBox2, "RadioButton4", 10, 20, 270, true);
    RadioButton5 = radio(*this, GroupBox2, "RadioButton5", 10, 40, 270);
    RadioButton6 = radio(*this, GroupBox2, "RadioButton6", 10, 60, 270);
    // Only the common-cathode stage is calculated, so the other two circuits are shown but cannot
    // be chosen, and CalcTubeStage does not look at these buttons.
    RadioButton5->setEnabled(false);
    RadioButton6->setEnabled(false);
    Image1 = make<Image>(GroupBox2, "Image1");
    Image1->setBounds(10, 86, 270, 240);
    // The control, its picture and the drawing share the size 270 by 240. The schematic has no
    // translated text, so it is drawn here once and a change of language leaves it alone.
    Image1->picture().setSize(270, 240);
    components::drawTubeStage(Image1->picture().canvas(), 270, 240);
    Image1->pictureChanged();

    Button1 = frame::cancelButton(*this, "Button1", 182, 12);
    Button1->setVisible(false);   // Escape still closes; Enter in an edit does not
    const ButtonPlace row[] = {{&SpeedButton1, "SpeedButton1", Glyph::Close},
                               {&SpeedButton2, "SpeedButton2", Glyph::Print},
                               {&SpeedButton3, "SpeedButton3", Glyph::Help},
                               {&SpeedButton4, "SpeedButton4", Glyph::Save},
                               {&SpeedButton5, "SpeedButton5", Glyph::Open}};
    buttonRow(row, 8, 6);
    // Matches the edits to the default choice: D is the result, so S and Ri are open while D, µ
    // and the check box are greyed.
    enableEquationInputs();
}

void Troehren::SetCaptionsGerman() { applyTexts(false, "Elektronenröhren"); }
void Troehren::SetCaptionsEnglish() { applyTexts(true, "Vacuum tube"); }

// Sets the texts for one language. Label16 gets only a hint from the table because its caption
// belongs to its field description. The power label is missing here: CalcTubeStage builds its text
// together with the number, which is why a change of language also has to run the calculations.
void Troehren::applyTexts(bool english, const char* caption) {
    std::vector<frame::WindowText> table =
        frame::standardButtonTexts({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5});
    const frame::WindowText texts[] = {
        {GroupBox1, "Röhrengleichung", "tube's equation", nullptr, nullptr},
        {GroupBox2, "Röhrenschaltung", "tube circuit", nullptr, nullptr},
        {RadioButton1, "Steilheit S", "transconductance S", nullptr, nullptr},
        {RadioButton2, "Innenwiderstand Ri", "internal resistance Ri", nullptr, nullptr},
        {RadioButton3, "Durchgriff D (D')", "penetration factor D (D')", nullptr, nullptr},
        {CheckBox1, "Spannungsverstärkung µ", "voltage gain µ", "µ statt D vorgeben; gesperrt, solange D berechnet wird",
         "give µ instead of D; greyed while D is computed"},
        {RadioButton4, "Kathoden-Basis-Schaltung", "common-cathode circuit", nullptr, nullptr},
        {RadioButton5, "Anoden-Basis-Schaltung", "common-anode circuit",
         "nicht berechnet: nur die Kathoden-Basis-Schaltung", "not computed: the common-cathode circuit only"},
        {RadioButton6, "Gitter-Basis-Schaltung", "common-grid circuit",
         "nicht berechnet: nur die Kathoden-Basis-Schaltung", "not computed: the common-cathode circuit only"},
        {Label16, nullptr, nullptr, "Eingangswiderstand der nachfolgenden Stufe",
         "input resistance of the next following stage"},
        {Label12, "Anodenspannung Ua (V)", "anode voltage Ua (V)", nullptr, nullptr},
        {Label13, "Gitterspannung (V)", "grid voltage (V)", nullptr, nullptr},
        {Label14, "untere Grenzfrequenz fg (Hz)", "lower cut frequency fc (Hz)", nullptr, nullptr},
    };
    table.insert(table.end(), std::begin(texts), std::end(texts));
    frame::applyCaptions(table, Inputs, english);
    // The presets' transconductances in the language's decimal mark; the chosen one stays.
    const int chosen = ComboBox1->itemIndex();
    std::vector<std::string> presets;
    for (const char* p : tube::kTubePresets) presets.push_back(LocalizeDecimalMark(p, 0));
    ComboBox1->setItems(presets);
    if (chosen >= 0) ComboBox1->setItemIndex(chosen);
    setCaption(caption);
}

void Troehren::connectHandlers() {
    OnShow = handler(this, &Troehren::FormShow);
    RadioButton1->OnClick = handler(this, &Troehren::RadioButton1Click);
    RadioButton2->OnClick = handler(this, &Troehren::RadioButton2Click);
    RadioButton3->OnClick = handler(this, &Troehren::RadioButton3Click);
    CheckBox1->OnClick = handler(this, &Troehren::CheckBox1Click);
    ComboBox1->OnChange = handler(this, &Troehren::ComboBox1Change);
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5},
                              Button1,
                              {.draw = {},
                               .writeConfig = [this](IniText& t) { SaveTubeConfig(t); },
                               .readConfig = [this](const IniFile& ini) { LoadTubeConfig(ini); }});
}

// ---- handlers -------------------------------------------------------------------

void Troehren::FormShow(Control&) {
    // The settings are read again first, because the colour and the language applied next depend
    // on them. The calculations come last so that their numbers and the power label appear in the
    // current language.
    Frame.reReadOnShow();
    Frame.applyWindowColor();
    frame::applyLanguage(*this);
    CalcTubeEquation();
    CalcTubeStage();
}

// Does nothing unless this button is the checked one, so a click event on a button that lost the
// choice causes no second calculation. The former result becomes an input with its rounded
// display: after S = 1.6 and Ri = 70 gave D = 0.89, switching to S computes 100 / (0.89 · 70) and
// shows 1.61.
void Troehren::RadioButton1Click(Control&) {
    if (!RadioButton1->checked()) return;
    enableEquationInputs();
    CalcTubeEquation();
}

void Troehren::RadioButton2Click(Control&) {
    if (!RadioButton2->checked()) return;
    enableEquationInputs();
    CalcTubeEquation();
}

void Troehren::RadioButton3Click(Control&) {
    if (!RadioButton3->checked()) return;
    enableEquationInputs();
    CalcTubeEquation();
}

// Swaps the roles of D and µ: the one shown so far as a by-product becomes the input, starting
// from its displayed value, and the other is computed from it.
void Troehren::CheckBox1Click(Control&) {
    enableEquationInputs();
    CalcTubeEquation();
}

// Only fills in S; the calculation is left to the change callback of Edit1. An index outside the
// list, such as -1 for no choice, writes 1.6.
void Troehren::ComboBox1Change(Control&) {
    Edit1->setText(LocalizeDecimalMark(tube::presetTransconductance(ComboBox1->itemIndex()), 0));
}

// Follows the same rule as the applies callback in tubeField, and the two must be changed
// together. Example: with S as the result and the box unchecked, Ri, µ and the check box are open,
// while S, its presets and D are greyed.
void Troehren::enableEquationInputs() {
    const bool sResult = RadioButton1->checked(), dResult = RadioButton3->checked();
    Edit1->setEnabled(!sResult);
    ComboBox1->setEnabled(!sResult);
    Edit2->setEnabled(!RadioButton2->checked());
    CheckBox1->setEnabled(!dResult);
    Edit3->setEnabled(!dResult && CheckBox1->checked());
    Edit4->setEnabled(!dResult && !CheckBox1->checked());
}

// ---- calculation ------------------------------------------------------------------

void Troehren::CalcTubeEquation() {
    // Writing a result into an edit can trigger that edit's change callback, which would lead back
    // here. The flag is cleared only at the end of the method, so a return added in between would
    // block every later calculation.
    if (calculating_) return;
    calculating_ = true;
    // Comes before the values are read, because validValue depends on the validity and colour of
    // the edits.
    Inputs.recompute(kEquation);
    const tube::Solve solve = RadioButton1->checked()   ? tube::Solve::S
                              : RadioButton2->checked() ? tube::Solve::Ri
                                                        : tube::Solve::D;
    // All four values are passed, the result's old text included. The tube function picks by solve
    // and dIsInput: for D it reads S and Ri, for S it reads Ri and one of D and µ, so an outdated
    // result does not feed into the new one.
    const tube::Equation e = tube::CalcTubeEquation({.solve = solve, .dIsInput = CheckBox1->checked(),
                                                     .s = validValue(*Edit1), .ri = validValue(*Edit2),
                                                     .d = validValue(*Edit3), .mu = validValue(*Edit4)});
    const auto show = [](Edit& edit, const std::optional<double>& v, int decimals) {
        edit.setText(v ? localNumber(*v, decimals) : "?");
    };
    // Writes only to edits that are not inputs in the current mode, so a number being typed is
    // never reformatted. Solving for D fills both D and µ; otherwise the partner of the given one
    // is filled here and S or Ri below. A result that cannot be computed appears as a question
    // mark.
    if (solve == tube::Solve::D) {
        show(*Edit3, e.d, 2);
        show(*Edit4, e.mu, 2);
    } else if (CheckBox1->checked()) {
        show(*Edit4, e.mu, 2);
    } else {
        show(*Edit3, e.d, 2);
    }
    if (solve == tube::Solve::S) show(*Edit1, e.s, 2);
    if (solve == tube::Solve::Ri) show(*Edit2, e.ri, 3);
    Label4->setCaption("x = " + (e.gainDb ? localNumber(*e.gainDb, 1) : std::string("?")) + " dB");
    calculating_ = false;
}

// The -1 lies below the threshold of the tube functions, so a rejected input leaves its results
// empty instead of counting as zero.
double Troehren::validValue(const Edit& edit) const {
    // A red input drives nothing: the computation takes it as not given.
    return Inputs.valid(edit) && edit.color() != colors::Red ? Inputs.value(edit) : -1;
}

void Troehren::CalcTubeStage() {
    // Has to run before the rule below: if an edit were still red from the previous round,
    // validValue would return -1 for it and the rule would pass.
    Inputs.recompute(kStage);
    // The anode resistor takes at most the supply: Ia at most U0/Ra (mA · kOhm = V).
    const double u0 = validValue(*Edit5), ia = validValue(*Edit6), ra = validValue(*Edit7);
    // A missing value lets the rule pass, so it judges complete sets only. 5 mA · 22 kOhm = 110 V
    // passes at 250 V, while 12 mA would need 264 V and fails. Equality fails too, since no
    // voltage would be left at the anode.
    Inputs.applyRule({Edit5, Edit6, Edit7}, u0 < 0 || ia < 0 || ra < 0 || ia * ra < u0,
                     {"Ia höchstens U0/Ra", "Ia at most U0/Ra"});
    // The edits are read a second time because the rule may just have marked some of them red. The
    // defaults give Ua = 140 V, P(Ra) = 550 mW, a grid voltage of -9 V and a cut-off of 3 Hz.
    const tube::Stage st = tube::CalcTubeStage(
        {.u0 = validValue(*Edit5), .ia = validValue(*Edit6), .ra = validValue(*Edit7), .rk = validValue(*Edit8),
         .ck = Inputs.value(*Edit9), .rg = validValue(*Edit10), .c1 = validValue(*Edit11),
         .c2 = validValue(*EditC2), .r3 = validValue(*EditR3)});
    Edit12->setText(st.ua ? localNumber(*st.ua, 0) : "?");
    Label17->setCaption(std::string(isEnglish() ? "power loss P(Ra) = " : "Verlustleistung P(Ra) = ") +
                        (st.pRa ? localNumber(*st.pRa, 1) : std::string("?")) + " mW");
    Edit13->setText(st.ug ? localNumber(*st.ug, 2) : "?");
    Edit14->setText(st.fg ? localNumber(*st.fg, 0) : "?");
}

// ---- files ------------------------------------------------------------------------

Edit& Troehren::fieldEdit(const char* key) const {
    for (const frame::Field* f : Inputs.fields())
        if (std::string(f->configKey) == key) return **f->edit;
    return *Edit1;
}

// Stores the texts as displayed, results included, so the current decimal mark and any question
// mark go into the file. The calculated stage values and calcStage are written only for the
// record: LoadTubeConfig does not read them.
void Troehren::SaveTubeConfig(IniText& t) {
    const auto write = [&](std::initializer_list<const char*> keys) {
        for (const char* key : keys) t.set(kSection, key, fieldEdit(key).text());
    };
    write({"Steilheit", "Innenwid", "Durchgriff", "SpVerst"});
    t.setInt(kSection, "calcSRD", RadioButton1->checked() ? 1 : RadioButton2->checked() ? 2 : 3);
    t.setBool(kSection, "calcVerst", CheckBox1->checked());
    write({"U0V", "Iam", "Rak", "Rkk", "Cku", "Rgk", "C1n", "C2n", "R3k"});
    t.set(kSection, "UaV", Edit12->text());
    t.set(kSection, "UgV", Edit13->text());
    t.set(kSection, "fguHz", Edit14->text());
    t.setInt(kSection, "calcStage", RadioButton4->checked() ? 1 : RadioButton5->checked() ? 2 : 3);
}

void Troehren::LoadTubeConfig(const IniFile& ini) {
    const auto read = [&](const char* key) {
        fieldEdit(key).setText(frame::shownFileNumber(ini.readString(kSection, key, "")));
    };
    // Without calcSRD, or with a value other than 1 to 3, the equation part keeps its present
    // choice and values; the stage values below are read in either case.
    const int solve = ini.readInteger(kSection, "calcSRD", 0);
    const bool dIsInput = ini.readBool(kSection, "calcVerst", true);
    if (solve == 1 || solve == 2) {
        (solve == 1 ? RadioButton1 : RadioButton2)->setChecked(true);
        // The order matters. The button comes first because an edit whose quantity is still the
        // result ignores changes. The check box comes before D or µ because a calculation in the
        // old mode would overwrite the value just loaded. The result itself is not read, as it
        // follows from the others.
        read(solve == 1 ? "Innenwid" : "Steilheit");
        CheckBox1->setChecked(dIsInput);
        read(dIsInput ? "Durchgriff" : "SpVerst");
    } else if (solve == 3) {
        RadioButton3->setChecked(true);
        read("Steilheit");
        read("Innenwid");
    }
    // Cku is left out although it is saved, so the fixed Ck stays as declared. A key missing from
    // the file passes an empty text on to its edit instead of keeping the old value.
    for (const char* key : {"U0V", "Iam", "Rak", "Rkk", "Rgk", "C1n", "C2n", "R3k"}) read(key);
}
