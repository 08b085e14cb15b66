/*
 * Builds the window with its four calculators and moves numbers between the fields and the coil
 * routines. Each calculator is a group in Inputs: its compute callback passes the field values to
 * a routine in coil_winding.h and hands results back to the frame, or writes labels directly where
 * the texts are ready-made. The controls must exist before captions are applied or handlers
 * connected, since both go through the control pointers. The groups are addressed by the order in
 * which they were added. Painting reads the settings again, then refreshes captions, hints and the
 * calculators with ready-made texts, so these follow the current language and driver.
 */
#include "networks/coil_window.h"

#include <iterator>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "core/shared_records.h"
#include "frame/tool_window.h"
#include "frame/window_captions.h"

using namespace platform;
using frame::above;
using frame::aboveUpTo;
using frame::localNumber;

Tcoils* coils = nullptr;

namespace {

/// No settings or configuration section; the window is printed as it is.
const frame::WindowRow kCoilsRow{.settingsSection = "", .family = frame::kNoFamily, .configSection = "",
                                 .help = {"#Winding_of_air_coils", "#Spulen_selber_wickeln", "", 31}, .saveName = "",
                                 .saveKinds = frame::SaveKinds::None, .print = frame::PrintKind::WindowOnly,
                                 .asksAboutDriver = false,
                                 .onPaint = frame::kLanguage | frame::kColor | frame::kOnlineHelp};

// The same limit that coil_winding.h gives for its inputs, so a value a field accepts as above
// kZero is not turned down by the routine for being too small.
constexpr double kZero = 1e-11;

/// The core materials: µr and the item in German and English.
struct CoreMaterial {
    // Kept as text because it goes into Edit4 unchanged; it has to stay within that field's range,
    // above 0.9 and up to 100000.
    const char* mur;
    const char* german;
    const char* english;
};
// The row order is also the item order of ComboBox1: FormShow fills the list from this table and
// ComboBox1Change uses the item index as the row index. A new material needs nothing but a new
// row.
constexpr CoreMaterial kCoreMaterials[] = {
    {"1", "1: Luft, Zinn, Kupfer, Aluminium", "1: air, tin, copper, aluminium"},
    {"250", "250: Eisen (niedrig)", "250: iron (low)"},
    {"300", "300: Ferrit (niedrig)", "300: ferrite (low)"},
    {"600", "600: Trafokern (niedrig)", "600: trafo core (low)"},
    {"1000", "1000: Eisen (mittel)", "1000: iron (medium)"},
    {"1500", "1500: Ferrit (mittel)", "1500: ferrite (medium)"},
    {"2000", "2000: Trafokern (mittel)", "2000: trafo core (medium)"},
};

RadioButton* radio(Form& f, Control* parent, const char* name, int top, int width, const char* caption = "",
                   bool checked = false) {
    // All radio buttons share left 10 and height 17. One button of each choice is created with
    // checked = true, so every calculator starts with a defined result or core form.
    auto* r = frame::placed<RadioButton>(f, parent, name, 10, top, width, 17, caption);
    r->setChecked(checked);
    return r;
}

/// An edit that is typed into, or disabled and read-only.
void setWritable(Edit& edit, bool writable) {
    edit.setEnabled(writable);
    edit.setReadOnly(!writable);
}

/// Fields in a column: each edit at `left`, `width` wide, its caption at `labelLeft` 4 px lower.
std::vector<frame::Field> column(int left, int width, int labelLeft, std::vector<frame::Field> fields) {
    // Whatever a field declares for these four positions is overwritten, so the entries passed in
    // give only their top.
    for (frame::Field& f : fields) {
        f.left = left;
        f.width = width;
        f.labelLeft = labelLeft;
        f.labelTop = f.top + 4;
    }
    return fields;
}

/// A measurement's inductance in mH.
frame::Result inductance(Label** label, const char* name, int top) {
    // Left 250 puts the label just right of the measurement edits, which reach from 170 to 240. A
    // missing value shows as "L ?".
    return {.label = label, .name = name, .left = 250, .top = top, .prefix = {"L= ", "L= "}, .decimals = 2,
            .unit = "mH", .unknown = {"L ?", "L ?"}};
}
std::optional<double> inMillihenry(double microhenry) {
    // 222 µH becomes 0.222 mH. The 0 that a routine leaves in a result it could not compute
    // becomes nullopt, so the label shows "L ?" and not 0.
    return microhenry > kZero ? std::optional(microhenry / 1000) : std::nullopt;
}

/// The number a routine's result text shows ("?": none); the frame writes
/// it back into the result field with the field's decimals, as the text.
std::optional<double> shownValue(const std::string& text) {
    // A WireResult carries its computed P or d only as text, so the number has to be parsed back
    // from it.
    return IsNumberText(text) ? std::optional(ParseNumber(text)) : std::nullopt;
}

}  // namespace

// The order matters: applyLanguage needs the controls that createControls makes, and
// connectHandlers assigns to those same controls. Connecting last also keeps the click and scroll
// handlers set there from running while the window is still being built.
Tcoils::Tcoils() : Form("coils"), Frame(*this, kCoilsRow) {
    Frame.languageStep.set(frame::captionsStep(*this));
    createControls();
    setHelpContext(Frame.helpContext());
    frame::applyLanguage(*this);
    connectHandlers();
}

// The five Inputs.add calls must stay in the order of enum Group (kRe, kWinding, kWire,
// kImpedance, kResonance), because recompute picks a group by that number. A group inserted here
// needs its enum entry at the same place. The callbacks read the control pointers when they run,
// not when they are declared, so they may name controls created further down.
void Tcoils::createControls() {
    setClientSize(720, 500);
    // Re is a group of its own without a compute callback. It affects the winding only through the
    // proposal that its onChange writes into Edit3, a field of the next group.
    Inputs.add({.fields = column(210, 56, 8, {{.edit = &Edit2, .name = "Edit2", .top = 8, .label = &Label2,
                                              .labelName = "Label2",
                                              .caption = {"Re vom Lautsprecher (Ohm)", "DC res. of speaker Re (Ohm)"},
                                              .unit = "Ohm", .defaultText = "3,3", .valid = aboveUpTo(kZero, 1000),
                                              .onChange = [this] { ProposeCoilResistance(); }}})});
    Button5 = frame::placed<Button>(*this, nullptr, "Button5", 270, 8, 21, 21, "<");
    Button4 = frame::placed<Button>(*this, nullptr, "Button4", 295, 8, 21, 21, "?");
    // The field order fixes the meaning of v: v[0] is L, v[1] is R and v[2] is µr. The wire count
    // and the core form are not fields, so their controls call CalcCoilWinding themselves.
    Inputs.add(
        {.fields = column(210, 56, 8,
                          {{.edit = &Edit1, .name = "Edit1", .top = 34, .label = &Label1, .labelName = "Label1",
                            .caption = {"gewünschte Induktivität (µH)", "wanted inductance (µH)"}, .unit = "µH",
                            .defaultText = "500", .valid = aboveUpTo(kZero, 100000)},
                           {.edit = &Edit3, .name = "Edit3", .top = 60, .label = &Label3, .labelName = "Label3",
                            .caption = {"gewünschter DC-Widerstand", "wanted DC resistance (Ohm)"}, .unit = "Ohm",
                            .defaultText = "0,40", .valid = aboveUpTo(kZero, 1000), .proposed = true},
                           {.edit = &Edit4, .name = "Edit4", .top = 86, .label = &Label14, .labelName = "Label14",
                            .caption = {"relat. Permeabilität µr", "relat. permeability µr"}, .defaultText = "1",
                            .valid = aboveUpTo(0.9, 100000)}}),
         .compute = [this](const frame::Values& v) {
             // With the defaults L = 500, R = 0.4, µr = 1 and one wire, the formulas in
             // coil_winding.h give a = sqrt(500 / 2236) = 0.473 inch, a core diameter of 0.946
             // inch, about 128 turns and a wire of about 0.89 mm. The Outcome is empty because the
             // group declares no results; showWinding sets the labels.
             showWinding(coil::CalcCoilWinding({v[0], v[1], v[2], ScrollBar1->position(), r2H->checked()}));
             return frame::Outcome{};
         },
         .whenInvalid = [this] { showWinding(std::nullopt); }});
    // Created empty; FormShow fills in the items in the current language.
    ComboBox1 = comboBox(nullptr, "ComboBox1", 210, 112, 180, {});
    Label7 = label(nullptr, "Label7", 8, 142);
    ScrollBar1 = scrollBar(nullptr, "ScrollBar1", 210, 140, 120, 1, 1, 6);
    Label8 = label(nullptr, "Label8", 336, 142, "n = 1");
    GroupBox1 = frame::placed<GroupBox>(*this, nullptr, "GroupBox1", 8, 164, 380, 62);
    rH = radio(*this, GroupBox1, "rH", 18, 300, "", true);
    r2H = radio(*this, GroupBox1, "r2H", 38, 300);
    Label4 = label(nullptr, "Label4", 8, 234, "dc");
    Label15 = label(nullptr, "Label15", 8, 252, "H");
    Label5 = label(nullptr, "Label5", 8, 270, "d, A");
    Label6 = label(nullptr, "Label6", 8, 288, "N, l");

    GroupBox2 = frame::placed<GroupBox>(*this, nullptr, "GroupBox2", 400, 44, 312, 184);
    // The result buttons of this box get their captions here, as these read the same in both
    // languages and captionTable does not list them.
    RadioPmax = radio(*this, GroupBox2, "RadioPmax", 46, 95, "Pmax (W)");
    Radiod = radio(*this, GroupBox2, "Radiod", 72, 95, "d (mm)", true);
    Inputs.add({.fields = column(110, 60, 10,
                                 {{.edit = &EditZ, .name = "EditZ", .top = 18, .label = &Label9, .labelName = "Label9",
                                   .caption = {"Z (Ohm)", "Z (Ohm)"}, .unit = "Ohm", .defaultText = "8",
                                   .substitute = -1, .valid = aboveUpTo(kZero, 1000)},
                                  {.edit = &EditPmax, .name = "EditPmax", .top = 44, .unit = "W", .defaultText = "120",
                                   .substitute = -1, .valid = aboveUpTo(kZero, 100000), .resultWhen = &RadioPmax},
                                  {.edit = &EditD, .name = "EditD", .top = 70, .unit = "mm", .defaultText = "1,2",
                                   .substitute = -1, .valid = aboveUpTo(kZero, 100), .resultWhen = &Radiod, .decimals = 2},
                                  {.edit = &EditL, .name = "EditL", .top = 96, .label = &Label10,
                                   .labelName = "Label10", .caption = {"Länge (cm)", "length (cm)"}, .unit = "cm",
                                   .defaultText = "80", .substitute = -1, .valid = aboveUpTo(kZero, 100000)}}),
                .results = {{.label = &Label11, .name = "Label11", .left = 10, .top = 126, .prefix = {"A = ", "A = "},
                             .decimals = 2, .unit = "mm²", .unknown = {"A ?", "A ?"}}},
                .compute = [this](const frame::Values& v) {
                    // The values are passed by position, so the field order Z, P, d, l must match
                    // the first four members of WireInput.
                    return showWire(coil::CalcMinWireDiameter({v[0], v[1], v[2], v[3], RadioPmax->checked()},
                                                              isEnglish()));
                },
                .whenInvalid = [this] { showWire(coil::noWire()); }},
               GroupBox2);
    Button6 = frame::placed<Button>(*this, GroupBox2, "Button6", 174, 18, 21, 21, "<");
    Button7 = frame::placed<Button>(*this, GroupBox2, "Button7", 174, 44, 21, 21, "<");
    // This label and the next start with the texts that coil::noWire() gives.
    Label12 = label(GroupBox2, "Label12", 10, 144, "Ri ?");
    Label13 = label(GroupBox2, "Label13", 10, 162, "U, I ?");

    GroupBox3 = frame::placed<GroupBox>(*this, nullptr, "GroupBox3", 8, 312, 704, 180);
    GroupBox4 = frame::placed<GroupBox>(*this, GroupBox3, "GroupBox4", 8, 18, 340, 152);
    GroupBox5 = frame::placed<GroupBox>(*this, GroupBox3, "GroupBox5", 356, 18, 340, 152);
    // The caption is set here for both languages; captionTable adds only a hint for this button.
    RadioImp1 = radio(*this, GroupBox4, "RadioImp1", 22, 155, "Rdc (mOhm)");
    RadioImp2 = radio(*this, GroupBox4, "RadioImp2", 48, 155);
    RadioImp3 = radio(*this, GroupBox4, "RadioImp3", 74, 155);
    RadioImp4 = radio(*this, GroupBox4, "RadioImp4", 100, 155, "", true);
    // These fields have no labels; the radio buttons on their left serve as captions, each 2 px
    // lower than its edit. The order Rdc, f, Z, L must match ImpedanceQuantity, since the index of
    // the chosen field is passed on as the quantity to compute.
    Inputs.add({.fields = column(170, 70, 0,
                                 {{.edit = &EditImpRDC, .name = "EditImpRDC", .top = 20, .unit = "mOhm",
                                   .defaultText = "400", .substitute = -1, .valid = frame::between(0, 1e6),
                                   .resultWhen = &RadioImp1},
                                  {.edit = &EditImpf, .name = "EditImpf", .top = 46, .unit = "Hz",
                                   .defaultText = "3000", .valid = aboveUpTo(10, 1e6), .resultWhen = &RadioImp2},
                                  {.edit = &EditImpZ, .name = "EditImpZ", .top = 72, .unit = "Ohm", .defaultText = "23",
                                   .valid = aboveUpTo(0, 1e6), .resultWhen = &RadioImp3, .decimals = 1},
                                  {.edit = &EditImpL, .name = "EditImpL", .top = 98, .unit = "µH", .defaultText = "222",
                                   .valid = aboveUpTo(kZero, 1e7), .resultWhen = &RadioImp4}}),
                .results = {inductance(&Label16, "Label16", 102)},
                .compute = [this](const frame::Values& v) {
                    // Rdc is entered in milliohm and the routine takes ohm: 400 becomes 0.4. In
                    // r.v both Rdc and Z are therefore in ohm and can be compared directly.
                    const auto r =
                        coil::InductanceFromImpedance({v[0] * 0.001, v[1], v[2], v[3]}, int(v.chosen), isEnglish());
                    // A measured impedance must lie above the DC resistance.
                    if (r.v.z <= r.v.rdc) EditImpZ->setColor(colors::Red);
                    // First the value for the mH label, then the one for the field chosen as the
                    // result.
                    return frame::Outcome{inMillihenry(r.v.l), shownValue(r.text)};
                }},
               GroupBox4);
    RadioRes1 = radio(*this, GroupBox5, "RadioRes1", 22, 155);
    RadioResC = radio(*this, GroupBox5, "RadioResC", 48, 155);
    RadioResL = radio(*this, GroupBox5, "RadioResL", 74, 155, "", true);
    // As with the impedance, the field order f, C, L must match ResonanceQuantity.
    Inputs.add({.fields = column(170, 70, 0,
                                 {{.edit = &EditResf, .name = "EditResf", .top = 20, .unit = "Hz",
                                   .defaultText = "6950", .valid = aboveUpTo(10, 1e7), .resultWhen = &RadioRes1},
                                  {.edit = &EditResC, .name = "EditResC", .top = 46, .unit = "µF", .defaultText = "10",
                                   .valid = aboveUpTo(kZero, 1e6), .resultWhen = &RadioResC, .decimals = 2},
                                  {.edit = &EditResL, .name = "EditResL", .top = 72, .unit = "µH", .defaultText = "166",
                                   .valid = aboveUpTo(kZero, 1e7), .resultWhen = &RadioResL}}),
                .results = {inductance(&Label17, "Label17", 76)},
                .compute = [](const frame::Values& v) {
                    // For f = 6950 Hz and C = 10 µF, L = 1 / ((2 pi f)² C) is about 52.4 µH, which
                    // the label shows as 0.05 mH.
                    const auto r = coil::InductanceFromResonance({v[0], v[1], v[2]}, int(v.chosen), isEnglish());
                    return frame::Outcome{inMillihenry(r.v.l), shownValue(r.text)};
                }},
               GroupBox5);

    // The tool buttons as in the box windows: one row at the top left.
    frame::makeRoomForToolRow(*this);
    // Placed after the call that makes room, because the first input row was laid out at top 8 and
    // would collide with buttons at top 6.
    const ButtonPlace row[] = {{&SpeedButton1, "SpeedButton1", Glyph::Close},
                               {&SpeedButton2, "SpeedButton2", Glyph::Print},
                               {&SpeedButton3, "SpeedButton3", Glyph::Help}};
    buttonRow(row, 8, 6);
    // Escape still closes; Enter in an edit does not.
    Button1 = frame::cancelButton(*this, "Button1", 8, 6);
    // It has the same position as the close button and serves only the Escape key, so it stays
    // hidden.
    Button1->setVisible(false);
    // Starts locked; FormPaint applies the stored setting. This must follow the creation of Edit4,
    // ComboBox1 and RadioImp1.
    applyAwi(false);
}

// Built anew from the control pointers on each call, so it is valid only after createControls.
// Field captions are not repeated here, because they are declared with the fields and
// applyCaptions receives Inputs as well. Labels holding computed texts are left out too, since the
// calculators write those.
std::vector<frame::WindowText> Tcoils::captionTable() {
    std::vector<frame::WindowText> table =
        frame::standardButtonTexts({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr});
    // Each row gives the German and English caption, then the German and English hint; nullptr
    // stands where a row sets none.
    table.insert(table.end(), {
        {GroupBox1, "Spulenform", "coil form", nullptr, nullptr},
        {rH, "normaler Kern (standard)", "typ. core (standard)", nullptr, nullptr},
        {r2H, "kleiner Kern (hohe Frequenzen)", "small core (higher frequency)", nullptr, nullptr},
        {Label7, "Anzahl paralleler Drähte", "number of parallel wires", nullptr, nullptr},
        {GroupBox2, "Minimaler Drahtdurchmesser", "minimum wire diameter", nullptr, nullptr},
        {GroupBox3, "Messung der Induktivität", "inductance measurement", nullptr, nullptr},
        {RadioImp2, "Frequenz f (Hz)", "frequency f (Hz)", nullptr, nullptr},
        {RadioRes1, "Frequenz f (Hz)", "frequency f (Hz)", nullptr, nullptr},
        {RadioImp3, "Impedanz Z (Ohm)", "impedance Z (Ohm)", nullptr, nullptr},
        {RadioImp4, "Induktivität L (µH)", "inductance L (µH)", nullptr, nullptr},
        {RadioImp1, nullptr, nullptr, "als Ergebnis nur mit [Options] awi=1 in der Einstellungsdatei",
         "as the result only with [Options] awi=1 in the settings file"},
        {RadioResL, "Induktivität L (µH)", "inductance L (µH)", nullptr, nullptr},
        {GroupBox4, "Impedanzmessung", "impedance measurement", nullptr, nullptr},
        {GroupBox5, "Resonanzmessung", "resonance measurement", nullptr, nullptr},
        {RadioResC, "Kapazität C (µF)", "capacitance C (µF)", nullptr, nullptr},
    });
    return table;
}

// Changes captions only. Result texts depend on isEnglish() at the time of calculation and follow
// when the calculators run again, as in FormPaint.
void Tcoils::SetCaptionsGerman() {
    frame::applyCaptions(captionTable(), Inputs, false);
    setCaption("Spulen wickeln");
}

void Tcoils::SetCaptionsEnglish() {
    frame::applyCaptions(captionTable(), Inputs, true);
    setCaption("Winding of core coils");
}

void Tcoils::connectHandlers() {
    OnShow = handler(this, &Tcoils::FormShow);
    OnActivate = handler(this, &Tcoils::FormActivate);
    OnPaint = handler(this, &Tcoils::FormPaint);
    // None of these three controls is a field of Inputs, so the winding has to be recomputed
    // explicitly when one of them changes.
    ScrollBar1->OnChange = rH->OnClick = r2H->OnClick = [this](Control&) { CalcCoilWinding(); };
    // Proposes again from the current Re and so replaces a resistance typed by hand.
    Button4->OnClick = [this](Control&) { ProposeCoilResistance(); };
    // A "<" button writes the driver's value, as it is then, into its input.
    const auto values = driverValues();
    // Only the button is taken from this list. The handler captures the index and not the entry,
    // whose text would stay that of the driver present at construction; so driverValues must
    // return its rows in the same order on each call.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i].button->OnClick = [this, i](Control&) {
            const DriverValue now = driverValues()[i];
            now.edit->setText(now.text);
        };
    ComboBox1->OnChange = handler(this, &Tcoils::ComboBox1Change);
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr}, Button1, {});
}

// Each text serves both as the button's hint and as the input it writes, so the edit receives the
// rounded number: an Re of 3.276 is entered with two decimals, as 3.28.
std::vector<Tcoils::DriverValue> Tcoils::driverValues() const {
    const TDriverParams& d = CurrentDriver;
    const double z = NominalImpedance(d.Re);
    // The nominal impedance is shown without decimals, as 8, but with one decimal at 0.1 or below,
    // where a value like 0.1 would otherwise round to 0.
    return {{Button5, Edit2, localNumber(d.Re, 2), "Ohm"},
            {Button6, EditZ, localNumber(z, z <= 0.1 ? 1 : 0), "Ohm"},
            {Button7, EditPmax, formatFixed(d.RMSpower, 0), "W"}};
}

// ---- the calculators ------------------------------------------------------------------

void Tcoils::CalcCoilWinding() {
    // Set before and apart from the calculation, so the wire count is right even when an input is
    // invalid and the winding shows "?".
    Label8->setCaption("n = " + std::to_string(ScrollBar1->position()));
    Inputs.recompute(kWinding);
}

// Writes 5 % of Re into Edit3 with two decimals: 8 ohm gives 0.40. The 0.4 ohm fallback of the
// coil routine is not reached from here, because Edit2 is valid only above kZero.
void Tcoils::ProposeCoilResistance() {
    // Evaluates the Re field first, so that the validity and value read below belong to its
    // present text.
    Inputs.recompute(kRe);
    // No proposal from a red Re: "?" until one is typed.
    Edit3->setText(Inputs.valid(*Edit2) ? localNumber(coil::ProposeCoilResistance(Inputs.value(*Edit2)), 2)
                                        : std::string("?"));
}

// Valid and invalid inputs both end here; nullopt makes each value "?", so no old winding stays on
// screen beside a wrong input.
void Tcoils::showWinding(const std::optional<coil::Winding>& winding) {
    const auto texts = coil::windingTexts(winding, ScrollBar1->position(), isEnglish());
    Label4->setCaption(texts.core);
    Label15->setCaption(texts.height);
    Label5->setCaption(texts.wire);
    Label6->setCaption(texts.turns);
}

// Used by both callbacks of the wire group, with coil::noWire() for invalid inputs, so the labels
// and the button are updated either way.
frame::Outcome Tcoils::showWire(const coil::WireResult& wire) {
    Label12->setCaption(wire.resistance);
    Label13->setCaption(wire.voltageCurrent);
    // While P is the result, the driver's power must not be written over it.
    Button7->setEnabled(!RadioPmax->checked());
    // The area goes to Label11, the parsed value to whichever of P and d is the result; "?"
    // arrives as no value.
    return {wire.area, shownValue(wire.value)};
}

// ---- handlers -------------------------------------------------------------------------

void Tcoils::applyAwi(bool awi) {
    // Locking leaves the text of Edit4 in place, and the winding goes on using that µr.
    setWritable(*Edit4, awi);
    ComboBox1->setVisible(awi);
    ComboBox1->setEnabled(awi);
    RadioImp1->setEnabled(awi);
}

void Tcoils::FormShow(Control&) {
    const bool english = isEnglish();
    std::vector<std::string> items;
    for (const CoreMaterial& m : kCoreMaterials) items.push_back(english ? m.english : m.german);
    // The selection is saved and set again around the new item list, so changing the language of
    // the items keeps the chosen material, or keeps none chosen.
    const int chosenItem = ComboBox1->itemIndex();
    ComboBox1->setItems(items);
    ComboBox1->setItemIndex(chosenItem);
    ComboBox1->setPlaceholder(english ? "core material" : "Kernmaterial");
}

// The minimum wire is not recomputed here; FormPaint does that.
void Tcoils::FormActivate(Control&) {
    CalcCoilWinding();
    InductanceFromImpedance();
    InductanceFromResonance();
}

// The settings are read first because the steps below depend on them, and the calculators run last
// so that their texts come out in the language just applied. The two measurements are left out:
// they show numbers and units that are the same in both languages.
void Tcoils::FormPaint(Control&) {
    frame::WindowFrame::PaintScope scope(Frame);
    Frame.reReadOnPaint();
    // Read on each paint, so a changed awi setting takes effect without reopening the window.
    applyAwi(keys::Awi.read(SettingsStore()));
    Frame.applyWindowColor();
    // Renewed on each paint because the current driver may have changed; the hint shows what a
    // click would enter.
    for (const DriverValue& d : driverValues()) d.button->setHint("TSP: " + d.text + " " + d.unit);
    frame::applyLanguage(*this);
    CalcCoilWinding();
    CalcMinWireDiameter();
}

void Tcoils::ComboBox1Change(Control&) {
    const int i = ComboBox1->itemIndex();
    // The index is negative when no item is chosen, and then µr stays as it is. Item 5, for
    // example, writes "1500".
    if (i >= 0 && i < int(std::size(kCoreMaterials))) Edit4->setText(kCoreMaterials[i].mur);
}
