/*
 * Builds a window with four calculators: coil winding, minimum wire, and the missing quantity of
 * an impedance or a resonance measurement. Their edits lie in groups of Inputs. A changed edit, a
 * radio button or the scroll bar leads to recalc(), which takes the group's values to a show
 * method; that calls the coil:: functions and writes labels and the result edit. In three groups
 * radio buttons choose the result field, whose edit is disabled and must not start a new
 * calculation. Controls must exist before captions and handlers are set, and groups are added in
 * the order of their Group numbers.
 */
#include "networks/coil.h"

#include <iterator>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "core/shared_records.h"
#include "frame/window_captions.h"
#include "networks/coil_winding.h"

using namespace platform;
using frame::localNumber;

Tcoils* coils = nullptr;

namespace {

/// No settings or configuration section; the window is printed as it is.
const frame::WindowRow kCoilsRow{.settingsSection = "",
                                 .family = frame::kNoFamily,
                                 .configSection = "",
                                 .help = {"#Winding_of_air_coils", "#Spulen_selber_wickeln", "", 31},
                                 .saveName = "",
                                 .saveKinds = frame::SaveKinds::None,
                                 .print = frame::PrintKind::WindowOnly,
                                 .asksAboutDriver = false,
                                 .onPaint = frame::kLanguage | frame::kColor | frame::kOnlineHelp};

// Lower bound for the edits. The calculations in networks/coil_winding.cpp refuse values up to the
// same 1e-11, so both sides agree on what counts as zero.
constexpr double kZero = 1e-11;

/// The core materials: µr and the item in German and English.
struct CoreMaterial {
    // Kept as text because ComboBox1Change writes it unchanged into Edit4, where it is read like
    // typed input.
    const char* mur;
    const char* german;
    const char* english;
};
// The position in this table is the item index of ComboBox1: writeCoreMaterials fills the list in
// this order and ComboBox1Change reads µr back by index. Item 3, for example, puts "600" into
// Edit4.
constexpr CoreMaterial kCoreMaterials[] = {
    {"1", "1: Luft, Zinn, Kupfer, Aluminium", "1: air, tin, copper, aluminium"},
    {"250", "250: Eisen (niedrig)", "250: iron (low)"},
    {"300", "300: Ferrit (niedrig)", "300: ferrite (low)"},
    {"600", "600: Trafokern (niedrig)", "600: trafo core (low)"},
    {"1000", "1000: Eisen (mittel)", "1000: iron (medium)"},
    {"1500", "1500: Ferrit (mittel)", "1500: ferrite (medium)"},
    {"2000", "2000: Trafokern (mittel)", "2000: trafo core (medium)"},
};

// The width of 155 is only a start value; createControls widens or narrows some buttons
// afterwards. The caption may stay empty where captionTable() supplies it in both languages.
RadioButton* radio(Form& f, Control* parent, const char* name, int left, int top, const char* caption = "",
                   bool checked = false) {
    auto* r = f.make<RadioButton>(parent, name);
    r->setBounds(left, top, 155, 17);
    r->setCaption(caption);
    r->setChecked(checked);
    return r;
}

Button* button(Form& f, Control* parent, const char* name, int left, int top, const char* caption) {
    auto* b = f.make<Button>(parent, name);
    b->setBounds(left, top, 21, 21);
    b->setCaption(caption);
    return b;
}

GroupBox* groupBox(Form& f, Control* parent, const char* name, int left, int top, int width, int height) {
    auto* g = f.make<GroupBox>(parent, name);
    g->setBounds(left, top, width, height);
    return g;
}

}  // namespace

// The order matters: applyLanguage reaches captionTable() and connectHandlers() sets members of
// the controls, so both need the pointers that createControls() fills.
Tcoils::Tcoils() : Form("coils"), Frame(*this, kCoilsRow) {
    createControls();
    setHelpContext(Frame.helpContext());
    // The declared defaults carry a comma; a program started in English shows them with a point.
    if (isEnglish())
        for (const frame::Field* f : Inputs.fields()) (*f->edit)->setText(CommaToPoint(f->defaultText));
    frame::applyLanguage(*this);
    connectHandlers();
}

// Creates the controls and registers the groups. Inputs gets no number with a group, yet is asked
// later by Group number, so the add calls must stay in the order Re, winding, wire, impedance,
// resonance. The radio buttons of a group are made before its addCalculator call, the edits by the
// group itself.
void Tcoils::createControls() {
    using frame::above;
    setClientSize(720, 500);
    // This group has no calculator behind it, only its own onChange: a new Re proposes a coil
    // resistance, and the winding follows from the change of Edit3.
    Inputs.add({.fields = {{.edit = &Edit2, .name = "Edit2", .left = 210, .top = 8, .width = 56, .label = &Label2,
                            .labelName = "Label2", .labelLeft = 8, .labelTop = 12,
                            .caption = {"Re vom Lautsprecher (Ohm)", "DC res. of speaker Re (ohms)"}, .unit = "Ohm",
                            .defaultText = "3,3", .valid = above(kZero), .onChange = [this] { ProposeCoilResistance(); }}}});
    Button5 = button(*this, nullptr, "Button5", 270, 8, "<");
    Button4 = button(*this, nullptr, "Button4", 295, 8, "?");
    // No radio buttons here: all three fields are inputs, and the results go to labels that
    // showWinding writes itself. The bound of 0.9 for µr is the one coil::CalcCoilWinding tests.
    addCalculator(kWinding,
                  {.fields = {{.edit = &Edit1, .name = "Edit1", .left = 210, .top = 34, .width = 56, .label = &Label1,
                               .labelName = "Label1", .labelLeft = 8, .labelTop = 38,
                               .caption = {"gewünschte Induktivität (uH)", "wanted inductance (uH)"}, .unit = "µH",
                               .defaultText = "500", .valid = above(kZero)},
                              {.edit = &Edit3, .name = "Edit3", .left = 210, .top = 60, .width = 56, .label = &Label3,
                               .labelName = "Label3", .labelLeft = 8, .labelTop = 64,
                               .caption = {"gewünschter DC-Widerstand", "wanted DC resistance (ohms)"}, .unit = "Ohm",
                               .defaultText = "0,40", .valid = above(kZero)},
                              {.edit = &Edit4, .name = "Edit4", .left = 210, .top = 86, .width = 56, .label = &Label14,
                               .labelName = "Label14", .labelLeft = 8, .labelTop = 90,
                               .caption = {"relat. Permeabilität µr", "relat. permeability µr"}, .defaultText = "1",
                               .valid = above(0.9)}}},
                  {}, &Tcoils::showWinding, nullptr);
    ComboBox1 = comboBox(nullptr, "ComboBox1", 210, 112, 180, {});
    Label7 = label(nullptr, "Label7", 8, 142);
    ScrollBar1 = scrollBar(nullptr, "ScrollBar1", 210, 140, 120, 1, 1, 6);
    Label8 = label(nullptr, "Label8", 336, 142, "n = 1");
    GroupBox1 = groupBox(*this, nullptr, "GroupBox1", 8, 164, 380, 62);
    rH = radio(*this, GroupBox1, "rH", 10, 18, "", true);
    r2H = radio(*this, GroupBox1, "r2H", 10, 38);
    rH->setWidth(300);
    r2H->setWidth(300);
    Label4 = label(nullptr, "Label4", 8, 234, "dc");
    Label15 = label(nullptr, "Label15", 8, 252, "H");
    Label5 = label(nullptr, "Label5", 8, 270, "d, A");
    Label6 = label(nullptr, "Label6", 8, 288, "N, l");

    GroupBox2 = groupBox(*this, nullptr, "GroupBox2", 400, 44, 312, 184);
    RadioPmax = radio(*this, GroupBox2, "RadioPmax", 10, 46, "Pmax (W)");
    Radiod = radio(*this, GroupBox2, "Radiod", 10, 72, "d (mm)", true);
    RadioPmax->setWidth(95);
    Radiod->setWidth(95);
    // Common layout of the four wire edits. The substitute of -1 would fail the greater-than-zero
    // tests in coil::CalcMinWireDiameter, so it can't pass as a real input.
    const auto wireEdit = [](Edit** e, const char* name, int top, const char* unit, const char* def) {
        return frame::Field{.edit = e, .name = name, .left = 110, .top = top, .width = 60, .unit = unit,
                            .defaultText = def, .substitute = -1, .valid = frame::above(kZero)};
    };
    frame::Field z = wireEdit(&EditZ, "EditZ", 18, "Ohm", "8");
    z.label = &Label9;
    z.labelName = "Label9";
    z.labelLeft = 10;
    z.labelTop = 22;
    z.caption = {"Z (Ohm)", "Z (Ohm)"};
    frame::Field l = wireEdit(&EditL, "EditL", 96, "cm", "80");
    l.label = &Label10;
    l.labelName = "Label10";
    l.labelLeft = 10;
    l.labelTop = 100;
    l.caption = {"Länge (cm)", "length (cm)"};
    // Field order Z, Pmax, d, length is the order in which showWire reads v[0] to v[3]. Only Pmax
    // and d can be the result; the null entries mark Z and length as permanent inputs. Radiod is
    // checked at the start, so the diameter is calculated from the power.
    addCalculator(kWire,
                  {.fields = {z, wireEdit(&EditPmax, "EditPmax", 44, "W", "120"),
                              wireEdit(&EditD, "EditD", 70, "mm", "1,2"), l},
                   .results = {{.label = &Label11, .name = "Label11", .left = 10, .top = 126,
                                .prefix = {"A = ", "A = "}, .decimals = 2, .unit = "mm²"}}},
                  {nullptr, &RadioPmax, &Radiod, nullptr}, &Tcoils::showWire, GroupBox2);
    Button6 = button(*this, GroupBox2, "Button6", 174, 18, "<");
    Button7 = button(*this, GroupBox2, "Button7", 174, 44, "<");
    Label12 = label(GroupBox2, "Label12", 10, 144, "Ri ?");
    Label13 = label(GroupBox2, "Label13", 10, 162, "U, I ?");

    GroupBox3 = groupBox(*this, nullptr, "GroupBox3", 8, 312, 704, 180);
    GroupBox4 = groupBox(*this, GroupBox3, "GroupBox4", 8, 18, 340, 152);
    GroupBox5 = groupBox(*this, GroupBox3, "GroupBox5", 356, 18, 340, 152);
    const auto measured = [](Edit** e, const char* name, int top, const char* unit, const char* def,
                             frame::Range valid) {
        return frame::Field{.edit = e, .name = name, .left = 170, .top = top, .width = 70, .unit = unit,
                            .defaultText = def, .valid = valid};
    };
    RadioImp1 = radio(*this, GroupBox4, "RadioImp1", 10, 22, "Rdc (mOhm)");
    RadioImp2 = radio(*this, GroupBox4, "RadioImp2", 10, 48);
    RadioImp3 = radio(*this, GroupBox4, "RadioImp3", 10, 74);
    RadioImp4 = radio(*this, GroupBox4, "RadioImp4", 10, 100, "", true);
    frame::Field rdc = measured(&EditImpRDC, "EditImpRDC", 20, "mOhm", "400", frame::from(0));
    // Zero is a valid DC resistance in this group, so the substitute has to lie below it: -1 mOhm
    // becomes -0.001 Ohm and fails the rdc >= 0 test in coil::InductanceFromImpedance.
    rdc.substitute = -1;
    // Fields and radio buttons stand in the same order as the quantities in
    // coil::InductanceFromImpedance (Rdc, f, Z, L), because the index of the checked button is
    // passed on as the number of the wanted quantity. A new or moved field must be changed in both
    // places.
    addCalculator(kImpedance,
                  {.fields = {rdc, measured(&EditImpf, "EditImpf", 46, "Hz", "3000", above(10)),
                              measured(&EditImpZ, "EditImpZ", 72, "Ohm", "23", above(0)),
                              measured(&EditImpL, "EditImpL", 98, "µH", "222", above(kZero))},
                   .results = {{.label = &Label16, .name = "Label16", .left = 250, .top = 102,
                                .prefix = {"L= ", "L= "}, .decimals = 2, .unit = "mH"}}},
                  {&RadioImp1, &RadioImp2, &RadioImp3, &RadioImp4}, &Tcoils::showImpedance, GroupBox4);
    RadioRes1 = radio(*this, GroupBox5, "RadioRes1", 10, 22);
    RadioResC = radio(*this, GroupBox5, "RadioResC", 10, 48);
    RadioResL = radio(*this, GroupBox5, "RadioResL", 10, 74, "", true);
    // As for the impedance, the order f, C, L is shared with coil::InductanceFromResonance through
    // the index of the checked button.
    addCalculator(kResonance,
                  {.fields = {measured(&EditResf, "EditResf", 20, "Hz", "6950", above(10)),
                              measured(&EditResC, "EditResC", 46, "µF", "10", above(kZero)),
                              measured(&EditResL, "EditResL", 72, "µH", "166", above(kZero))},
                   .results = {{.label = &Label17, .name = "Label17", .left = 250, .top = 76,
                                .prefix = {"L= ", "L= "}, .decimals = 2, .unit = "mH"}}},
                  {&RadioRes1, &RadioResC, &RadioResL}, &Tcoils::showResonance, GroupBox5);

    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(582, 12, 20, 20);
    Button1->setCaption("-");
    Button1->setCancel(true);
    const ButtonPlace row[] = {{&SpeedButton1, "SpeedButton1", Glyph::Close},
                               {&SpeedButton2, "SpeedButton2", Glyph::Print},
                               {&SpeedButton3, "SpeedButton3", Glyph::Help}};
    buttonRow(row, 608, 6);
    applyAwi(false);
    // Disables the edits of the results chosen at the start (d, L and L). This has to wait until
    // the groups have created their edits. The winding group has no choice and is left out.
    for (std::size_t g = kWire; g <= kResonance; ++g) applyChoice(Group(g));
}

// Pairs controls with their German and English texts; the null entries are standard buttons that
// this window doesn't have. Captions of the edits' labels come from Inputs instead, and the result
// labels get their language when a show method writes them.
std::vector<frame::WindowText> Tcoils::captionTable() {
    std::vector<frame::WindowText> table = frame::standardButtonTexts({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr});
    const frame::WindowText texts[] = {
        {GroupBox1, "Spulenform", "coil form", nullptr, nullptr},
        {rH, "normaler Kern (standard)", "typ. core (standard)", nullptr, nullptr},
        {r2H, "kleiner Kern (hohe Frequenzen)", "small core (higher frequency)", nullptr, nullptr},
        {Label7, "Anzahl Lagen/Drähte", "number of layers/wires", nullptr, nullptr},
        {GroupBox2, "Minimaler Drahtdurchmesser", "minimum wire diameter", nullptr, nullptr},
        {GroupBox3, "Messung der Induktivität", "Inductivity measurement", nullptr, nullptr},
        {RadioImp2, "Frequenz f (Hz)", "frequency f (Hz)", nullptr, nullptr},
        {RadioRes1, "Frequenz f (Hz)", "frequency f (Hz)", nullptr, nullptr},
        {RadioImp3, "Impedanz Z (Ohm)", "impedance Z (Ohm)", nullptr, nullptr},
        {RadioImp4, "Induktivität L (µH)", "inductivity L (µH)", nullptr, nullptr},
        {RadioResL, "Induktivität L (µH)", "inductivity L (µH)", nullptr, nullptr},
        {GroupBox4, "Impedanzmessung", "impedance measurement", nullptr, nullptr},
        {GroupBox5, "Resonanzmessung", "resonance  measurement", nullptr, nullptr},
        {RadioResC, "Kapazität C (µF)", "capacity C (µF)", nullptr, nullptr},
    };
    table.insert(table.end(), std::begin(texts), std::end(texts));
    return table;
}

void Tcoils::SetCaptionsGerman() {
    frame::applyCaptions(captionTable(), Inputs, false);
    setCaption("Spulen wickeln");
}

void Tcoils::SetCaptionsEnglish() {
    frame::applyCaptions(captionTable(), Inputs, true);
    setCaption("Winding of core coils");
}

// Edits are missing here because their changes are already bound by their groups. Each radio
// button of the three choosing groups gets the same handler with its group number captured by
// value.
void Tcoils::connectHandlers() {
    OnShow = handler(this, &Tcoils::FormShow);
    OnActivate = handler(this, &Tcoils::FormActivate);
    OnPaint = handler(this, &Tcoils::FormPaint);
    const auto winding = [this](Control&) { CalcCoilWinding(); };
    ScrollBar1->OnChange = winding;
    rH->OnClick = winding;
    r2H->OnClick = winding;
    Button4->OnClick = [this](Control&) { ProposeCoilResistance(); };
    Button5->OnClick = handler(this, &Tcoils::Button5Click);
    Button6->OnClick = handler(this, &Tcoils::Button6Click);
    Button7->OnClick = handler(this, &Tcoils::Button7Click);
    ComboBox1->OnChange = handler(this, &Tcoils::ComboBox1Change);
    for (std::size_t i = kWire; i <= kResonance; ++i) {
        const Group g = Group(i);
        for (RadioButton** r : calculators_[g].choice)
            if (r) (*r)->OnClick = [this, g](Control&) {
                // The states are updated before calculating, so the edit that was the result
                // becomes an input with its last calculated text. Switching from d to Pmax, for
                // example, calculates the power for the diameter found just before.
                applyChoice(g);
                recalc(g);
            };
    }
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr}, Button1, {});
}

// ---- the calculators ------------------------------------------------------------------

void Tcoils::addCalculator(Group g, frame::Group group, std::vector<RadioButton**> choice, Show show,
                           Control* parent) {
    // A shorter or empty list is filled up with null, so that choice[i] exists for each field; the
    // winding passes {} and gets three null entries.
    choice.resize(group.fields.size(), nullptr);
    for (std::size_t i = 0; i < group.fields.size(); ++i) {
        RadioButton** result = choice[i];
        // The button is asked at the time of the check, not now, so one field can change between
        // input and result while the window is open.
        if (result) group.fields[i].applies = [result] { return !(*result)->checked(); };
        // The change of a result edit, written by its own calculation, ends the chain.
        group.fields[i].onChange = [this, g, result] {
            if (!result || !(*result)->checked()) recalc(g);
        };
    }
    // Sets the flag by which recalc() sees that Inputs really reached the calculation.
    group.compute = [this, show](const frame::Values& v) {
        computed_ = true;
        return (this->*show)(v);
    };
    calculators_[g] = {std::move(choice), show};
    Inputs.add(std::move(group), parent);
}

// Calculates a group exactly as far as its input allows. If recompute() ends without calling
// compute, the show method is called here with the raw values; the coil:: functions then answer
// with "?", and no result of earlier input stays in the texts. The outcome returned on this path
// is dropped. Show methods must therefore accept values outside the valid ranges.
void Tcoils::recalc(Group g) {
    const Show show = calculators_[g].show;
    computed_ = false;
    Inputs.recompute(g);
    if (!computed_) (this->*show)(valuesOf(g));
}

// Disables the edit of the chosen result and enables the other selectable ones; fields without a
// button are left alone.
void Tcoils::applyChoice(Group g) {
    const auto& choice = calculators_[g].choice;
    for (std::size_t i = 0; i < choice.size(); ++i)
        if (choice[i]) edit(g, i).setEnabled(!(*choice[i])->checked());
    // Button7 writes the driver's power into EditPmax, which would overwrite a calculated result
    // when Pmax is the chosen quantity.
    Button7->setEnabled(!RadioPmax->checked());
}

// Reads the values in field order, which is the order the show methods index them by.
frame::Values Tcoils::valuesOf(Group g) const {
    frame::Values v;
    for (const frame::Field& f : Inputs.group(g).fields) v.v.push_back(Inputs.value(**f.edit));
    return v;
}

// A field stores the address of the form's member pointer, hence the double dereference; it may be
// used only after the group has created the edit.
Edit& Tcoils::edit(Group g, std::size_t field) const { return **Inputs.group(g).fields[field].edit; }

// Index of the field whose radio button is checked. Without a checked button it is 0, which in the
// wire group would be Z, so one of that group's buttons has to stay checked.
std::size_t Tcoils::chosen(Group g) const {
    const auto& choice = calculators_[g].choice;
    for (std::size_t i = 0; i < choice.size(); ++i)
        if (choice[i] && (*choice[i])->checked()) return i;
    return 0;
}

// Colours the result edit by the ranges of its own field. The value must be in the unit of that
// edit, not in the one used for calculating.
void Tcoils::colourResult(Group g, double value) {
    const frame::Field& f = Inputs.group(g).fields[chosen(g)];
    (*f.edit)->setColor(frame::rangeColour(value, f.valid, f.usual));
}

void Tcoils::CalcCoilWinding() { recalc(kWinding); }
void Tcoils::CalcMinWireDiameter() { recalc(kWire); }
void Tcoils::InductanceFromImpedance() { recalc(kImpedance); }
void Tcoils::InductanceFromResonance() { recalc(kResonance); }

// Writes the proposal into Edit3 with two decimals; an Re of 8 Ohm gives 0.40. The change of Edit3
// then recalculates the winding, so no call is needed here.
void Tcoils::ProposeCoilResistance() {
    Inputs.recompute(kRe);
    Edit3->setText(localNumber(coil::ProposeCoilResistance(valuesOf(kRe)[0]), 2));
}

// Takes the number of wires and the core form directly from their controls, since they aren't
// fields of the group. The empty outcome fits a group without result labels.
frame::Outcome Tcoils::showWinding(const frame::Values& v) {
    const int n = ScrollBar1->position();
    Label8->setCaption("n = " + std::to_string(n));
    const auto texts = coil::windingTexts(coil::CalcCoilWinding({v[0], v[1], v[2], n, r2H->checked()}), n, isEnglish());
    Label4->setCaption(texts.core);
    Label15->setCaption(texts.height);
    Label5->setCaption(texts.wire);
    Label6->setCaption(texts.turns);
    return {};
}

// Writes the chosen quantity, Pmax or d, back into its own edit. The area goes back as the group's
// result for Label11, and is empty if there is no wire.
frame::Outcome Tcoils::showWire(const frame::Values& v) {
    const auto r = coil::CalcMinWireDiameter({v[0], v[1], v[2], v[3], RadioPmax->checked()}, isEnglish());
    edit(kWire, chosen(kWire)).setText(r.value);
    Label12->setCaption(r.resistance);
    Label13->setCaption(r.voltageCurrent);
    return {r.area};
}

frame::Outcome Tcoils::showImpedance(const frame::Values& v) {
    // The edit holds mOhm, the calculation expects Ohm: 400 becomes 0.4. The result index equals
    // the field number.
    const auto r = coil::InductanceFromImpedance({v[0] * 0.001, v[1], v[2], v[3]}, int(chosen(kImpedance)), isEnglish());
    edit(kImpedance, chosen(kImpedance)).setText(r.text);
    // Back in the units of the edits and in field order, so that the chosen index finds the value
    // to colour.
    const double asShown[] = {r.v.rdc * 1000, r.v.f, r.v.z, r.v.l};
    colourResult(kImpedance, asShown[chosen(kImpedance)]);
    // A measured impedance must lie above the DC resistance.
    if (r.v.z <= r.v.rdc) edit(kImpedance, coil::kImpZ).setColor(colors::Red);
    // µH to mH for the label, 1220 giving 1.22. A quantity that couldn't be calculated is 0 and
    // gives no value instead of "0.00".
    return {r.v.l > kZero ? std::optional(r.v.l / 1000) : std::nullopt};
}

// Works like showImpedance, but f, C and L are already in the units of their edits, so nothing is
// converted before colouring.
frame::Outcome Tcoils::showResonance(const frame::Values& v) {
    const auto r = coil::InductanceFromResonance({v[0], v[1], v[2]}, int(chosen(kResonance)), isEnglish());
    edit(kResonance, chosen(kResonance)).setText(r.text);
    const double asShown[] = {r.v.f, r.v.c, r.v.l};
    colourResult(kResonance, asShown[chosen(kResonance)]);
    return {r.v.l > kZero ? std::optional(r.v.l / 1000) : std::nullopt};
}

// ---- handlers -------------------------------------------------------------------------

void Tcoils::applyAwi(bool awi) {
    Edit4->setEnabled(awi);
    Edit4->setReadOnly(!awi);
    ComboBox1->setVisible(awi);
    ComboBox1->setEnabled(awi);
    RadioImp1->setEnabled(awi);
}

// Fills the list in the current language. The selection is read before the items are replaced and
// set again afterwards; it stays right because both languages use the same order.
void Tcoils::writeCoreMaterials() {
    const bool english = isEnglish();
    std::vector<std::string> items;
    for (const CoreMaterial& m : kCoreMaterials) items.push_back(english ? m.english : m.german);
    const int chosenItem = ComboBox1->itemIndex();
    ComboBox1->setItems(items);
    ComboBox1->setItemIndex(chosenItem);
    ComboBox1->setPlaceholder(english ? "core material" : "Kernmaterial");
}

void Tcoils::FormShow(Control&) { writeCoreMaterials(); }

// Leaves out the wire calculator, which FormPaint runs together with the winding.
void Tcoils::FormActivate(Control&) {
    CalcCoilWinding();
    InductanceFromImpedance();
    InductanceFromResonance();
}

// Brings the window up to date with settings, language and the current driver. The two
// calculations come after applyLanguage because their labels contain text in the chosen language.
void Tcoils::FormPaint(Control&) {
    frame::WindowFrame::PaintScope scope(Frame);
    Frame.reReadOnPaint();
    applyAwi(keys::Awi.read(SettingsStore()));
    Frame.applyWindowColor();
    const TDriverParams& d = CurrentDriver;
    Button7->setHint("TSP: " + formatFixed(d.RMSpower, 0) + " W");
    // The hints show what the buttons would insert, so number formats here and in the click
    // handlers must stay equal. An impedance of 8 appears as "8"; values up to 0.1 keep one
    // decimal, since they would otherwise round to 0.
    const double z = NominalImpedance(d.Re);
    Button6->setHint("TSP: " + localNumber(z, z <= 0.1 ? 1 : 0) + " Ohm");
    Button5->setHint("TSP: " + localNumber(d.Re, 2) + " Ohm");
    frame::applyLanguage(*this);
    CalcCoilWinding();
    CalcMinWireDiameter();
}

// Setting Edit2 starts the whole chain: proposal of the coil resistance, then the winding.
void Tcoils::Button5Click(Control&) { Edit2->setText(localNumber(CurrentDriver.Re, 2)); }

void Tcoils::Button6Click(Control&) {
    const double z = NominalImpedance(CurrentDriver.Re);
    EditZ->setText(localNumber(z, z <= 0.1 ? 1 : 0));
}

void Tcoils::Button7Click(Control&) { EditPmax->setText(formatFixed(CurrentDriver.RMSpower, 0)); }

// An index outside the table, such as -1 for no selection, leaves the permeability as it is.
// Otherwise the change of Edit4 recalculates the winding.
void Tcoils::ComboBox1Change(Control&) {
    const int i = ComboBox1->itemIndex();
    if (i >= 0 && i < int(std::size(kCoreMaterials))) Edit4->setText(kCoreMaterials[i].mur);
}
