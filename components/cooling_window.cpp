/*
 * Solves three thermal problems in one window: the junction temperature of a surface-mount part,
 * that of a through-hole part with or without a heat sink, and the heating of a body. In each
 * group a radio button picks the quantity to solve. A change to an input starts the group's
 * calculation, which reads the edits, replaces refused numbers by out-of-range ones, calls a
 * solver from thermal and writes the result or "?" back. The controls hold the state: captions
 * carry the units and enabled flags separate inputs from results, so both must be up to date
 * before a calculation runs.
 */
#include "components/cooling_window.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "components/electronics_controls.h"
#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "frame/range_rules.h"
#include "frame/tool_window.h"
#include "frame/unit_switch.h"
#include "frame/window_captions.h"

using namespace platform;
using thermal::JunctionSolve;
using thermal::Tint;

Tcooling* cooling = nullptr;

namespace {

/// A unit label that a double click switches.
Label* unitToggle(Form& f, Control* parent, const char* name, int left, int top, const char* caption) {
    // The caption is more than text: the calculations compare it to learn which unit is in force.
    // The double click itself is attached in connectHandlers.
    Label* l = f.label(parent, name, left, top, caption);
    l->setCursor(Cursor::Hand);
    l->setFontStyle(false, false, true);
    return l;
}

// Every tint other than Red and Yellow gives the window colour, so painting with Tint::Window also
// clears an earlier warning.
void paint(Edit& e, Tint t) {
    e.setColor(t == Tint::Red ? colors::Red : t == Tint::Yellow ? colors::Yellow : colors::Window);
}

// The value -1, which stands for a refused power, resistance or time, fails here in the same way
// as zero does.
bool usable(double x) { return x > kZeroTolerance; }

/// An input's value inside its valid range; `outside` (a value every solver refuses) else.
double ruled(const Edit& e, const frame::Range& valid, double outside) {
    // The caller gets either a number inside the range or exactly the value it passed as outside.
    // That value must therefore lie outside the range, or a refused input could not be told from a
    // real one.
    const double v = frame::editValue(e, outside);
    return valid.contains(v) ? v : outside;
}
// Only the valid range of the rule decides here; its other parts do not keep a number out of the
// calculation.
double ruled(const Edit& e, const frame::RangeRule& rule, double outside) { return ruled(e, rule.valid, outside); }

/// An input coloured by its rule.
void paintInput(Edit& e, const frame::RangeRule& rule, double outside) {
    // The tint is taken from the number in the edit and not from the result of ruled, which would
    // have replaced a refused number already.
    paint(e, thermal::rangeTint(frame::editValue(e, outside), rule));
}

/// A solved quantity is no input: never red, "?" on the window colour, yellow outside the range
/// of `rule` (none: always the window colour).
void showSolved(Edit& e, const std::optional<double>& v, const frame::RangeRule* rule) {
    // The text is rounded to one decimal, but the tint below is judged on the unrounded value.
    // Without a value the edit shows "?" on the window colour, whatever the rule.
    e.setText(v ? localFixed(*v, 1) : "?");
    const Tint t = v && rule ? thermal::rangeTint(*v, *rule) : Tint::Window;
    paint(e, t == Tint::Red ? Tint::Yellow : t);
}

/// "x,y" with one decimal, "?" unknown.
std::string oneDecimal(const std::optional<double>& v) { return v ? localFixed(*v, 1) : "?"; }

/// A package and the thermal resistances it writes, K/W.
struct Package {
    // The resistances are kept as the texts that go into the edits. They are whole numbers, so
    // they read the same with a decimal comma or a decimal point.
    const char* name;
    const char* rthJa;
    const char* rthJc;
};

// The order of the rows is the order of the list in ComboBox1, and the list index picks the row. A
// resistance of "0" in the last column means no difference inside the package, for which
// CalcSmdTemperature shows "-".
const Package kSmdPackagePresets[] = {
    {"0603", "400", "0"},           {"0805", "250", "0"},           {"1206", "200", "0"},
    {"1210", "125", "0"},           {"2010", "80", "0"},            {"2512", "100", "0"},
    {"DPAK", "70", "2"},            {"D²PAK", "60", "1"},           {"SMA (DO-214AC)", "120", "30"},
    {"SMB (DO-214AB)", "100", "25"}, {"SMC (DO-214AA)", "90", "25"}, {"SO-8", "150", "50"},
    {"SO-14", "100", "40"},         {"SOD-123", "500", "100"},      {"SOD-323", "550", "100"},
    {"SOT23", "500", "100"},        {"SOT223", "70", "10"}};

/// The through-hole packages; the first five are mounted without a heat sink.
const Package kThdPackagePresets[] = {{"DIL- / DIP-8", "100", "70"},    {"DIL- / DIP-14", "80", "70"},
                                      {"DO-35 (SOD27)", "300", "45"},   {"DO-41", "80", "45"},
                                      {"TO-92 (SOT-54)", "200", "90"},  {"TO-126 (SOT-32)", "100", "10"},
                                      {"TO-220", "60", "5"},            {"TO-3", "39", "3"}};
// Compared with the list index: rows 0 to 4 (DIL-8 to TO-92) untick the heat sink, row 5 (TO-126)
// and later ones leave it alone. A row inserted or moved in the table above needs this number
// checked.
constexpr int kPackagesWithoutHeatSink = 5;

/// A material, its density (kg/m³) and specific heat (J/(kg K)).
struct Material {
    // The numbers are texts with a decimal point. Only the density of air, "1.225", has a
    // fraction, so ComboBox3Change converts the mark of the density and copies the specific heat
    // as it is.
    const char* german;
    const char* english;
    const char* density;
    const char* specificHeat;
};
// The row order serves both languages and is the index of ComboBox3; a chosen index therefore
// stays the same material when the language changes.
const Material kMaterialPresets[] = {
    {"Aluminium", "aluminum", "2699", "897"}, {"Kupfer", "copper", "8920", "385"}, {"Eisen", "iron", "7974", "449"},
    {"Zinn", "tin", "7265", "221"},           {"Holz", "wood", "680", "2000"},     {"PA6.6", "PA6.6", "1140", "1700"},
    {"Glas", "glass", "2500", "800"},         {"Wasser", "water", "998", "4184"},  {"Luft", "air", "1.225", "1005"}};

// Called once when the list is made and again at each change of texts, with the rows in table
// order both times.
std::vector<std::string> materialItems(bool english) {
    std::vector<std::string> items;
    for (const Material& m : kMaterialPresets) items.emplace_back(english ? m.english : m.german);
    return items;
}

/// The row a package list writes: its chosen one, or the first for no choice.
template <std::size_t N>
const Package& chosenPackage(const Package (&rows)[N], int index) {
    // An index of -1 or one past the end gives row 0, so the returned reference is valid for any
    // index. N is deduced from the array and follows the table when rows are added.
    return index >= 0 && index < int(N) ? rows[index] : rows[0];
}

// These two texts are the state of the volume unit: Label18 shows one of them, and readBody and
// applyHeatingHints compare its caption with kLitres. Creation, switching and comparison must use
// the same constants.
constexpr const char* kLitres = "l=dm³";
constexpr const char* kMillilitres = "ml=cm³";

/// Seconds per unit of the time label: "min" or "s".
double secondsPerUnit(const Label& unit) { return unit.caption() == "min" ? 60 : 1; }

// Added to the range hints of Edit5 and Edit15, because the range alone does not state that the
// junction must be warmer than the air.
const frame::Text kAboveAmbient{"über Ta", "above Ta"};
const frame::Text kAboveStart{"über der Starttemperatur", "above the start temperature"};
/// The rules between two inputs, stated in the hint of the one typed last.
const frame::Text kJunctionAboveAmbient{"Tj über Ta", "Tj above Ta"};
const frame::Text kEndAboveStart{"Endtemperatur über der Starttemperatur",
                                 "end temperature above the start temperature"};

/// The units a label switches, as the hints state them.
const char* massUnit(const Label& l) { return l.caption() == "g" ? "g" : "kg"; }
// A caption other than "min" counts as seconds, in step with secondsPerUnit.
const char* timeUnit(const Label& l) { return l.caption() == "min" ? "min" : "s"; }

}  // namespace

Tcooling::Tcooling() : Form("cooling"), Frame(*this, frame::kElectronicsCalculatorRow) {
    // A change of language: the captions and the results.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        // The inputs are updated before the calculation, because CalcThdTemperature colours each
        // edit by its enabled flag. The results are worked out again since their captions contain
        // words of the language.
        UpdateThdInputs();
        CalcSmdTemperature();
        CalcThdTemperature();
        CalcHeating();
    }));
    setPosition(FormPosition::ScreenCenter);
    setBorderStyle(FormBorder::Single);
    setCaption("cooling");
    // Must come before connectHandlers, which dereferences the pointers filled here. As the
    // handlers are attached last, the start texts and the checked buttons set here reach none of
    // them.
    createControls();
    setHelpContext(Frame.helpContext());
    connectHandlers();
}

// ---- layout ---------------------------------------------------------------------

void Tcooling::createControls() {
    setClientSize(848, 432);
    const ButtonPlace row[] = {{&SpeedButton1, "SpeedButton1", Glyph::Close},
                               {&SpeedButton2, "SpeedButton2", Glyph::Print},
                               {&SpeedButton3, "SpeedButton3", Glyph::Help}};
    buttonRow(row, 8, 4);
    Button1 = frame::cancelButton(*this, "Button1", 118, 8);
    Button1->setVisible(false);   // Escape still closes; Enter in an edit does not
    // The lists are filled in table order, which chosenPackage relies on when it turns a list
    // index into a row.
    std::vector<std::string> smd, thd;
    for (const Package& p : kSmdPackagePresets) smd.emplace_back(p.name);
    for (const Package& p : kThdPackagePresets) thd.emplace_back(p.name);
    Label7 = label(nullptr, "Label7", 152, 12, "SMD: ");
    ComboBox1 = comboBox(nullptr, "ComboBox1", 184, 8, 124, smd);
    ComboBox1->setPlaceholder("SMD package");
    // Matches the 17 rows of the table, so the open list shows them without scrolling; ComboBox2
    // with 8 and ComboBox3 with 9 follow the same pattern.
    ComboBox1->setDropDownCount(17);
    Label8 = label(nullptr, "Label8", 320, 12, "THD: ");
    ComboBox2 = comboBox(nullptr, "ComboBox2", 352, 8, 140, thd);
    ComboBox2->setPlaceholder("THD package");
    ComboBox2->setDropDownCount(8);
    createSmd();
    createThd();
    createHeating();
    Image1 = make<Image>(nullptr, "Image1");
    Image1->setBounds(8, 222, 282, 204);
    // The picture has the same size as the bounds of the control, and drawImage places its parts
    // at fixed pixel positions within 282 by 204. Changing the size means moving the parts of the
    // drawing as well.
    Image1->picture().setSize(282, 204);
}

void Tcooling::createSmd() {
    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(8, 40, 282, 176);
    GroupBox1->setShowHint(true);
    // Builds one line of the group. A null button means that the quantity is an input only; the
    // caller then puts a label where the radio button would stand.
    const auto row = [this](int top, RadioButton** button, const char* buttonName, Edit** e, const char* editName,
                            const char* text) {
        if (button) *button = components::solvedQuantity(*this, GroupBox1, buttonName, 8, top + 2, 200);
        *e = edit(GroupBox1, editName, 210, top, 62, text);
    };
    row(18, &RadioButton1, "RadioButton1", &Edit1, "Edit1", "85");
    row(42, &RadioButton2, "RadioButton2", &Edit2, "Edit2", "350");
    row(66, &RadioButton3, "RadioButton3", &Edit3, "Edit3", "60");
    // The start value is written with a decimal comma; applyTexts rewrites the mark to suit the
    // language.
    row(90, nullptr, "", &Edit4, "Edit4", "2,5");
    Label1 = label(GroupBox1, "Label1", 24, 94);
    row(114, &RadioButton5, "RadioButton5", &Edit5, "Edit5", "");
    // The junction temperature is the result at first. The edit is disabled by hand because
    // chooseSmdQuantity, which keeps button and edits in step later, runs only on a click.
    RadioButton5->setChecked(true);
    Edit5->setEnabled(false);
    Label2 = label(GroupBox1, "Label2", 8, 140);
    Label3 = label(GroupBox1, "Label3", 8, 156);
}

// Lays out the rows for both ways of mounting. Which of Rth(ja2) and Rth(ha) can be used is not
// settled here but in UpdateThdInputs, which FormShow calls before the first calculation.
void Tcooling::createThd() {
    GroupBox2 = make<GroupBox>(nullptr, "GroupBox2");
    GroupBox2->setBounds(294, 40, 322, 386);
    GroupBox2->setShowHint(true);
    const auto row = [this](int top, RadioButton** button, const char* buttonName, Edit** e, const char* editName,
                            const char* text) {
        if (button) *button = components::solvedQuantity(*this, GroupBox2, buttonName, 8, top + 2, 200);
        *e = edit(GroupBox2, editName, 210, top, 62, text);
    };
    row(18, &RadioButton11, "RadioButton11", &Edit11, "Edit11", "85");
    row(46, &RadioButton12, "RadioButton12", &Edit12, "Edit12", "500");
    row(74, &RadioButton13, "RadioButton13", &Edit13, "Edit13", "50");
    CheckBox1 = checkBox(GroupBox2, "CheckBox1", 8, 104, 260);
    row(130, &RadioButton14, "RadioButton14", &Edit14, "Edit14", "20");
    row(158, nullptr, "", &Edit6, "Edit6", "1");
    Label5 = label(GroupBox2, "Label5", 24, 162);
    row(186, nullptr, "", &Edit7, "Edit7", "5");
    Label4 = label(GroupBox2, "Label4", 24, 190);
    row(214, &RadioButton15, "RadioButton15", &Edit15, "Edit15", "");
    RadioButton15->setChecked(true);
    Edit15->setEnabled(false);
    Label6 = label(GroupBox2, "Label6", 8, 246);
    // Without a heat sink the caption names two temperature differences and is too long for one
    // line, so it wraps inside a fixed area instead of growing sideways.
    Label6->setAutoSize(false);
    Label6->setWordWrap(true);
    Label6->setBounds(8, 246, 306, 44);
}

void Tcooling::createHeating() {
    GroupBox3 = make<GroupBox>(nullptr, "GroupBox3");
    GroupBox3->setBounds(620, 40, 222, 386);
    GroupBox3->setShowHint(true);
    // Starts with the German names; applyTexts replaces them by those of the current language.
    ComboBox3 = comboBox(GroupBox3, "ComboBox3", 8, 18, 150, materialItems(false));
    ComboBox3->setPlaceholder("Material");
    ComboBox3->setDropDownCount(9);
    const auto row = [this](int top, Edit** e, const char* editName, const char* text) {
        *e = edit(GroupBox3, editName, 122, top, 50, text);
    };
    row(48, &Edit8, "Edit8", "2699");
    Label9 = label(GroupBox3, "Label9", 8, 52);
    Label15 = label(GroupBox3, "Label15", 176, 52, "kg/m³");
    row(72, &Edit9, "Edit9", "897");
    Label10 = label(GroupBox3, "Label10", 8, 76);
    Label16 = label(GroupBox3, "Label16", 176, 76, "J/kgK");
    row(96, &Edit10, "Edit10", "1");
    Label11 = label(GroupBox3, "Label11", 8, 100);
    // The caption "kg" is also the starting unit, so the "1" in Edit10 is read as one kilogram.
    Label17 = unitToggle(*this, GroupBox3, "Label17", 176, 100, "kg");
    row(120, &Edit16, "Edit16", "");
    CheckBox2 = checkBox(GroupBox3, "CheckBox2", 8, 122, 108);
    Label18 = unitToggle(*this, GroupBox3, "Label18", 176, 124, kLitres);
    // The volume starts as the derived one of the pair: it is filled from mass and density until
    // CheckBox2 makes it the input.
    Edit16->setEnabled(false);
    Label23 = label(GroupBox3, "Label23", 122, 146);
    Label13 = label(GroupBox3, "Label13", 8, 170);
    ScrollBar1 = scrollBar(GroupBox3, "ScrollBar1", 122, 168, 58, 100, 1, 100);
    ScrollBar1->setLargeChange(5);
    Label14 = label(GroupBox3, "Label14", 184, 170, "100%");
    row(196, &Edit17, "Edit17", "10");
    RadioButton4 = components::solvedQuantity(*this, GroupBox3, "RadioButton4", 8, 198, 108);
    Label19 = label(GroupBox3, "Label19", 176, 200, "W");
    row(220, &Edit18, "Edit18", "20");
    Label12 = label(GroupBox3, "Label12", 24, 224);
    Label20 = label(GroupBox3, "Label20", 176, 224, "°C");
    row(244, &Edit19, "Edit19", "60");
    RadioButton6 = components::solvedQuantity(*this, GroupBox3, "RadioButton6", 8, 246, 108);
    Label21 = label(GroupBox3, "Label21", 176, 248, "°C");
    row(268, &Edit20, "Edit20", "");
    RadioButton7 = components::solvedQuantity(*this, GroupBox3, "RadioButton7", 8, 270, 108, true);
    Label22 = unitToggle(*this, GroupBox3, "Label22", 176, 272, "s");
    // The time starts as the result, so its edit is empty and disabled, the same state that a
    // click on RadioButton7 leaves.
    Edit20->setEnabled(false);
    Label25 = label(GroupBox3, "Label25", 8, 304);
    Label24 = label(GroupBox3, "Label24", 8, 324);
}

// ---- the picture ----------------------------------------------------------------

/// A surface-mount part and a through-hole part on a board, the latter on a
/// heat sink ("KK" / "HS"), with the temperatures, powers and resistances.
void Tcooling::drawImage(bool english) {
    // Later shapes cover earlier ones, so the order of the drawing calls matters. The language
    // changes nothing but the short name next to the heat sink.
    Canvas& c = Image1->picture().canvas();
    const int w = Image1->picture().width(), h = Image1->picture().height();
    c.clear(colors::White, w, h);
    // Font and pen are set back to their defaults so that a redraw does not depend on what an
    // earlier one left in the canvas.
    c.font = Font{};
    c.pen = Pen{};
    const auto line = [&c](int x1, int y1, int x2, int y2) {
        c.moveTo(x1, y1);
        c.lineTo(x2, y2);
    };
    const auto box = [&c](int left, int top, int right, int bottom, Color fill) {
        // Leaves its fill colour in the brush, which is why the text helper below sets a white
        // brush again before each label.
        c.brush = Brush{fill};
        c.rectangle(left, top, right, bottom);
    };
    const auto text = [&c](int x, int y, const char* s) {
        c.brush = Brush{colors::White};
        c.textOut(x, y, s);
    };
    const Color board = rgb(0, 128, 64), body = rgb(48, 48, 48), metal = rgb(192, 192, 192);
    // The air around the board.
    text(132, 4, "Ta");
    // The board.
    box(8, 160, w - 8, 172, board);
    // The surface-mount part with its pads, its way to the air.
    box(34, 154, 44, 160, metal);
    box(76, 154, 86, 160, metal);
    // Drawn after the pads: the left pad spans x 34 to 44 and the body starts at 40, so only the
    // outer 6 pixels of the pad stay visible. The right pad is covered likewise from 76 to 80.
    box(40, 148, 80, 160, body);
    text(52, 130, "P1");
    line(60, 128, 60, 24);
    line(60, 24, 128, 12);
    text(10, 80, "Rth(ja1)");
    // The through-hole part standing in the board, its leads below.
    line(150, 160, 150, 190);
    line(160, 160, 160, 190);
    box(144, 84, 166, 160, body);
    text(120, 128, "P2");
    text(96, 102, "Rth(jc2)");
    line(138, 108, 150, 108);
    // Its way to the air without a heat sink.
    text(96, 60, "Rth(ja2)");
    line(140, 72, 152, 84);
    // The heat sink: a plate against the case and its fins.
    box(166, 48, 174, 160, metal);
    // Gives nine fins, at y = 52, 64 and so on to 148, each 5 high with a gap of 7. The last one
    // ends at 153, above the lower edge of the plate at 160.
    for (int y = 52; y <= 148; y += 12) box(174, y, 230, y + 5, metal);
    text(236, 96, english ? "HS" : "KK");
    text(150, 30, "Rth(ch)");
    line(170, 44, 170, 60);
    text(234, 30, "Rth(ha)");
    line(232, 52, 246, 44);
    // Called after the last shape, so that the control is told of the change once, with the
    // picture complete.
    Image1->pictureChanged();
}

// ---- texts ----------------------------------------------------------------------

void Tcooling::SetCaptionsGerman() { applyTexts(false, "Bauteilkühlung und Kühlkörper"); }
void Tcooling::SetCaptionsEnglish() { applyTexts(true, "Cooling of devices and heatsink"); }

// Sets all language-dependent texts except the results, which the calculations write. Captions
// that hold a unit are left out of the table, since replacing one would change the unit without
// converting the number.
void Tcooling::applyTexts(bool english, const char* caption) {
    std::vector<frame::WindowText> table =
        frame::standardButtonTexts({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr});
    constexpr const char* airDe = "Lufttemperatur";
    constexpr const char* airEn = "air temperature around the PCB";
    // Each row holds a control, its German and English caption, then its German and English hint;
    // nullptr stands where the row brings no text of that kind.
    const frame::WindowText texts[] = {
        {SpeedButton2, nullptr, nullptr, "Drucken", "print"},
        {GroupBox1, "SMD-Bauteile", "Surface Mount Devices", nullptr, nullptr},
        {GroupBox2, "konventionelle (Thru-Hole) Bauteile", "standard Through Hole Devices", nullptr, nullptr},
        {GroupBox3, "Energetisches Aufheizen", "Energetic heating", nullptr, nullptr},
        {RadioButton1, "Umgebungstemperatur Ta [°C]", "ambient temperature Ta [°C]", airDe, airEn},
        {RadioButton11, "Umgebungstemperatur Ta [°C]", "ambient temperature Ta [°C]", airDe, airEn},
        {RadioButton2, "Leistung P1 [mW]", "power P1 [mW]", "Verlustleistung im SMD-Gehäuse",
         "power loss inside SMD package"},
        {RadioButton3, "Therm. Widerstand Rth(ja1) [K/W]", "thermal resistance Rth(ja1) [K/W]",
         "Rth Die-zu-Umgebung (junction to ambient) des SMD-Bauteils", "Rth junction to ambient of SMD package"},
        {Label1, "Therm. Widerstand Rth(jc1) [K/W]", "thermal resistance Rth(jc1) [K/W]",
         "Rth Die-zu-Gehäuse (junction to case) des SMD-Gehäuses", "Rth junction to case of SMD package"},
        {RadioButton5, "Sperrschichttemperatur Tj1 [°C]", "junction temperature Tj1 [°C]",
         "Temperatur des Silizium-Dies im SMD-Gehäuse", "temperature of the silicon die inside the SMD package"},
        {RadioButton12, "Leistung P2 [mW]", "power P2 [mW]", "Verlustleistung im THD-Gehäuse",
         "power loss inside THD package"},
        {RadioButton13, "Therm. Widerstand Rth(ja2) [K/W]", "thermal resistance Rth(ja2) [K/W]",
         "Rth Die-zu-Umgebung (junction to ambient) des THD-Bauteils", "Rth junction to ambient of THD package"},
        {RadioButton14, "Therm. Widerstand Rth(ha) [K/W]", "thermal resistance Rth(ha) [K/W]",
         "Rth Kühlkörper-zu-Luft (heatsink to ambient) des Kühlkörpers", "Rth heat-sink to ambient of heatsink"},
        {Label5, "Therm. Widerstand Rth(ch) [K/W]", "thermal resistance Rth(ch) [K/W]",
         "Rth THD-Gehäuse zu Kühlkörper (case to heatsink)", "Rth case to heat-sink between THD and heatsink"},
        {Label4, "Therm. Widerstand Rth(jc2) [K/W]", "thermal resistance Rth(jc2) [K/W]",
         "Rth Die-zu-Gehäuse (junction to case) des THD-Gehäuses", "Rth junction to case of THD package"},
        {RadioButton15, "Sperrschichttemperatur Tj2 [°C]", "junction temperature Tj2 [°C]",
         "Temperatur des Silizium-Dies im THD-Gehäuse", "temperature of the silicon die inside the THD package"},
        {CheckBox1, "benutze Kühlkörper", "use heat-sink", nullptr, nullptr},
        {Label9, "Dichte", "density", nullptr, nullptr},
        {Label10, "spez. Wärmekap. cp", "spec. heating capacity", nullptr, nullptr},
        {Label11, "Masse (Gewicht)", "mass (weight)", nullptr, nullptr},
        {CheckBox2, "Volumen", "volume", nullptr, nullptr},
        {Label13, "Wirkungsgrad", "efficiency", nullptr, nullptr},
        {RadioButton4, "Leistung", "power", nullptr, nullptr},
        {Label12, "Starttemperatur", "start temperature", nullptr, nullptr},
        {RadioButton6, "Endtemperatur", "end temperature", nullptr, nullptr},
        {RadioButton7, "Zeit", "time", nullptr, nullptr},
    };
    table.insert(table.end(), std::begin(texts), std::end(texts));
    frame::applyCaptions(table, Inputs, english);
    // The casts are needed because a braced list in a range-based loop must have one element type,
    // and radio buttons and labels have different ones.
    for (Control* c : {static_cast<Control*>(RadioButton1), static_cast<Control*>(RadioButton2),
                       static_cast<Control*>(RadioButton3), static_cast<Control*>(RadioButton5),
                       static_cast<Control*>(Label1), static_cast<Control*>(RadioButton11),
                       static_cast<Control*>(RadioButton12), static_cast<Control*>(RadioButton13),
                       static_cast<Control*>(RadioButton14), static_cast<Control*>(RadioButton15),
                       static_cast<Control*>(Label4), static_cast<Control*>(Label5)})
        c->setShowHint(true);
    ComboBox1->setPlaceholder(english ? "SMD package" : "SMD-Gehäusetyp");
    ComboBox2->setPlaceholder(english ? "THD package" : "THD-Gehäusetyp");
    // The material items are replaced in place: the chosen one stays.
    const int material = ComboBox3->itemIndex();
    // The index has to be read before this call and set again after it, as it would otherwise
    // depend on what the new list does with the selection.
    ComboBox3->setItems(materialItems(english));
    ComboBox3->setItemIndex(material);
    ComboBox3->setPlaceholder(english ? "material" : "Material");

    // Edit10, Edit16 and Edit20 are missing on purpose: their unit depends on a label, so
    // applyHeatingHints builds their hints.
    const frame::RangeHint hints[] = {
        {Edit1, &thermal::kAmbientRule},  {Edit2, &thermal::kPowerRule},   {Edit3, &thermal::kRthRule},
        {Edit4, &thermal::kCaseRthRule},
        {Edit5, &thermal::kJunctionRule, kAboveAmbient},                    {Edit11, &thermal::kAmbientRule},
        {Edit12, &thermal::kPowerRule},   {Edit13, &thermal::kRthRule},    {Edit14, &thermal::kRthRule},
        {Edit15, &thermal::kJunctionRule, kAboveAmbient},                   {Edit6, &thermal::kRthRule},
        {Edit7, &thermal::kRthRule},      {Edit8, &thermal::kDensityRule}, {Edit9, &thermal::kHeatCapacityRule},
        {Edit17, &thermal::kHeatingPowerRule},                              {Edit18, &thermal::kStartRule},
        {Edit19, &thermal::kEndRule, kAboveStart}};
    frame::applyRangeHints(hints, english);
    // Needs the current unit captions, which the texts applied above have not touched.
    applyHeatingHints();
    hintLists();
    // A number keeps its value in the other language, written with its mark.
    for (Edit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit11, Edit12, Edit13, Edit14, Edit15, Edit6, Edit7, Edit8,
                    Edit9, Edit10, Edit16, Edit17, Edit18, Edit19, Edit20})
        if (IsNumberText(e->text())) e->setText(english ? CommaToPoint(e->text()) : PointToComma(e->text()));
    // The texts can be applied repeatedly, for instance at each showing of the window, but the
    // picture is drawn only the first time and when the language differs from the one it was drawn
    // in.
    if (!drawn_ || drawnEnglish_ != english) {
        drawImage(english);
        drawn_ = true;
        drawnEnglish_ = english;
    }
    frame::hintUnitSwitches(std::array{Label17, Label18, Label22}, english);
    setCaption(caption);
}

/// The hints of the heating edits whose unit a label switches.
void Tcooling::applyHeatingHints() {
    // Also called from readBody, so that a switched unit reaches the hints with the calculation
    // that follows the double click.
    const bool english = isEnglish();
    const char* volumeUnit = Label18->caption() == kLitres ? "l" : "ml";
    // The hints below point to these three local rules, which must therefore exist until
    // applyRangeHints has returned. They have only a valid range and a unit, no second range.
    const frame::RangeRule mass{thermal::kAmountRange, std::nullopt, massUnit(*Label17)};
    const frame::RangeRule volume{thermal::kAmountRange, std::nullopt, volumeUnit};
    const frame::RangeRule time{thermal::kTimeRange, std::nullopt, timeUnit(*Label22)};
    const frame::RangeHint hints[] = {{Edit10, &mass}, {Edit16, &volume}, {Edit20, &time}};
    frame::applyRangeHints(hints, english);
    for (Edit* e : {Edit10, Edit16, Edit20}) e->setShowHint(true);
}

// ---- wiring ---------------------------------------------------------------------

void Tcooling::connectHandlers() {
    OnShow = handler(this, &Tcooling::FormShow);
    // Surface mount: a solved quantity's edit recomputes nothing.
    const std::pair<Edit*, RadioButton*> smdEdits[] = {
        {Edit1, RadioButton1}, {Edit2, RadioButton2}, {Edit3, RadioButton3}, {Edit5, RadioButton5}};
    // The handlers capture copies of the two pointers, so they stay usable after the local array
    // is gone.
    for (auto [e, button] : smdEdits)
        e->OnChange = [this, e, button](Control&) {
            // Noted before the calculation, because the rule between Ta and Tj asks typed_ which
            // of the two edits to mark.
            typed_.typed(*e);
            // The calculation itself writes the solved edit. Without this test that write would
            // start the next calculation from inside the current one.
            if (!button->checked()) CalcSmdTemperature();
        };
    // Rth(jc1) is never the solved quantity and takes no part in the rule between the
    // temperatures, so it needs neither the test nor the note in typed_.
    Edit4->OnChange = [this](Control&) { CalcSmdTemperature(); };
    for (RadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton5})
        b->OnClick = [this, b](Control&) { chooseSmdQuantity(*b); };
    ComboBox1->OnChange = handler(this, &Tcooling::ComboBox1Change);

    // Through hole.
    const std::pair<Edit*, RadioButton*> thdEdits[] = {{Edit11, RadioButton11},
                                                       {Edit12, RadioButton12},
                                                       {Edit13, RadioButton13},
                                                       {Edit14, RadioButton14},
                                                       {Edit15, RadioButton15}};
    for (auto [e, button] : thdEdits)
        e->OnChange = [this, e, button](Control&) {
            // As with the surface-mount edits, the note must be made before the calculation uses
            // it to choose the edit to mark.
            typed_.typed(*e);
            // Keeps the result that CalcThdTemperature writes from starting it again.
            if (!button->checked()) CalcThdTemperature();
        };
    // Rth(ch) and Rth(jc2) have no radio button and are always inputs, so each change is
    // calculated.
    for (Edit* e : {Edit6, Edit7}) e->OnChange = [this](Control&) { CalcThdTemperature(); };
    const auto thdChoice = [this](Control&) {
        // UpdateThdInputs may check another radio button itself. Its click must not enter this
        // handler again while the enabled flags are only half set.
        if (movingChoice_) return;
        // Has to come first: it can move the choice from one resistance to the other and sets the
        // enabled flags that the calculation reads.
        UpdateThdInputs();
        CalcThdTemperature();
    };
    for (RadioButton* b : {RadioButton11, RadioButton12, RadioButton13, RadioButton14, RadioButton15})
        b->OnClick = thdChoice;
    CheckBox1->OnClick = thdChoice;
    ComboBox2->OnChange = handler(this, &Tcooling::ComboBox2Change);

    // Heating: a derived or solved edit recomputes nothing.
    for (Edit* e : {Edit8, Edit9, Edit18})
        e->OnChange = [this, e](Control&) {
            // Edit18 needs this for the rule that the end lies above the start; the density and
            // the specific heat take no part in that rule.
            typed_.typed(*e);
            CalcHeating();
        };
    ScrollBar1->OnChange = [this](Control&) { CalcHeating(); };
    for (Edit* e : {Edit10, Edit16, Edit17, Edit19, Edit20})
        e->OnChange = [this, e](Control&) {
            typed_.typed(*e);
            // Here the enabled flag decides, not a radio button, because mass and volume can be
            // derived as well. For example, readBody writes Edit16 while the mass is given; Edit16
            // is disabled then, so the write ends here and no endless loop arises.
            if (e->enabled()) CalcHeating();
        };
    CheckBox2->OnClick = handler(this, &Tcooling::CheckBox2Click);
    // Pairs each button with the edit it turns into the result; the other two of the three edits
    // then become inputs.
    const std::pair<RadioButton*, Edit*> heatingButtons[] = {
        {RadioButton7, Edit20}, {RadioButton6, Edit19}, {RadioButton4, Edit17}};
    for (const auto& [button, solved] : heatingButtons)
        button->OnClick = [this, solved](Control&) {
            // The flags must be set before CalcHeating writes the result, since the handler of a
            // still enabled edit would start the calculation again.
            for (Edit* e : {Edit17, Edit19, Edit20}) e->setEnabled(e != solved);
            CalcHeating();
        };
    Label17->OnDblClick = handler(this, &Tcooling::Label17DblClick);
    Label18->OnDblClick = handler(this, &Tcooling::Label18DblClick);
    Label22->OnDblClick = handler(this, &Tcooling::Label22DblClick);
    ComboBox3->OnChange = handler(this, &Tcooling::ComboBox3Change);
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr}, Button1, {});
}

void Tcooling::FormShow(Control&) {
    // The stored settings are read first and the language is applied before the calculations, so
    // that the results are written in the language now in force.
    Frame.reReadOnShow();
    Frame.applyWindowColor();
    frame::applyLanguage(*this);
    UpdateThdInputs();
    CalcSmdTemperature();
    CalcThdTemperature();
    CalcHeating();
}

void Tcooling::ComboBox1Change(Control&) {
    // No calculation is called here: the change handlers of Edit3 and Edit4 do it. The first may
    // still use the old Rth(jc1), the second then has both new values. The list is disabled while
    // Rth(ja1) is solved, so a package does not overwrite a result.
    const Package& p = chosenPackage(kSmdPackagePresets, ComboBox1->itemIndex());
    Edit3->setText(p.rthJa);
    Edit4->setText(p.rthJc);
}

void Tcooling::ComboBox2Change(Control&) {
    const int i = ComboBox2->itemIndex();
    // TO-220, index 6, writes 60 and 5 and leaves the check box as it is. Rth(ja2) is written even
    // with a heat sink in use, so it is there when the heat sink is unticked.
    const Package& p = chosenPackage(kThdPackagePresets, i);
    Edit13->setText(p.rthJa);
    Edit7->setText(p.rthJc);
    // Small packages are not mounted on a heat sink (no choice counts as the first).
    if (i < kPackagesWithoutHeatSink) CheckBox1->setChecked(false);
}

void Tcooling::ComboBox3Change(Control&) {
    const int i = ComboBox3->itemIndex();
    // Unlike the package lists, no choice writes nothing here, so density and specific heat that
    // were typed by hand are kept.
    if (i < 0 || i >= int(std::size(kMaterialPresets))) return;
    // The table has a decimal point, so the mark is adapted first: "1.225" for air has to suit the
    // language of the edit.
    Edit8->setText(LocalizeDecimalMark(kMaterialPresets[i].density, 0));
    Edit9->setText(kMaterialPresets[i].specificHeat);
}

void Tcooling::CheckBox2Click(Control&) {
    // Exactly one of mass and volume is an input. The flags are switched before CalcHeating, which
    // writes the other one and relies on its edit being disabled.
    Edit10->setEnabled(!CheckBox2->checked());
    Edit16->setEnabled(CheckBox2->checked());
    CalcHeating();
}

// A double click on a unit writes its edit's number in the other unit.
void Tcooling::Label17DblClick(Control&) {
    // The factor leads from the first unit to the second: 0.5 kg becomes 500 g, and back. The
    // calculation follows the switch because readBody learns the unit from the caption; a derived
    // mass is then written anew in that unit.
    frame::switchUnit(*Label17, Edit10, {"kg", "g", 1000});
    CalcHeating();
}

void Tcooling::Label18DblClick(Control&) {
    // One litre is 1000 ml. The same two constants that readBody compares with are passed here.
    frame::switchUnit(*Label18, Edit16, {kLitres, kMillilitres, 1000});
    CalcHeating();
}

void Tcooling::Label22DblClick(Control&) {
    // The factor is below one as the second unit is the larger: 90 s becomes 1.5 min.
    frame::switchUnit(*Label22, Edit20, {"s", "min", 1.0 / 60});
    CalcHeating();
}

// ---- surface mount --------------------------------------------------------------

void Tcooling::chooseSmdQuantity(RadioButton& button) {
    const std::pair<RadioButton*, Edit*> pairs[] = {
        {RadioButton1, Edit1}, {RadioButton2, Edit2}, {RadioButton3, Edit3}, {RadioButton5, Edit5}};
    // Disables only the edit that belongs to the clicked button, which becomes the result; the
    // others can be typed in.
    for (auto [b, e] : pairs) e->setEnabled(b != &button);
    Edit4->setEnabled(true);
    // A package writes Rth(ja1), so the list is locked while that is the result.
    ComboBox1->setEnabled(&button != RadioButton3);
    // Comes after the line above, because the hint of the list depends on its enabled flag.
    hintLists();
    CalcSmdTemperature();
}

void Tcooling::CalcSmdTemperature() {
    const bool english = isEnglish();
    // Refused temperatures become -60, not -1, because -1 °C is a possible temperature. For power
    // and resistance a negative number is enough to mark them as missing.
    thermal::Smd s{ruled(*Edit1, thermal::kAmbientRule, -60), ruled(*Edit2, thermal::kPowerRule, -1),
                   ruled(*Edit3, thermal::kRthRule, -1), ruled(*Edit5, thermal::kJunctionRule, -60)};
    // Ties a button to its edit, its rule and its place in s. The value pointer lets the result go
    // back into s without a separate case for each quantity.
    struct Quantity {
        RadioButton* button;
        JunctionSolve what;
        Edit* edit;
        double* value;
        const frame::RangeRule* rule;
        double outside;
    };
    const Quantity quantities[] = {
        {RadioButton1, JunctionSolve::Ambient, Edit1, &s.ambientC, &thermal::kAmbientRule, -60},
        {RadioButton2, JunctionSolve::Power, Edit2, &s.powerMW, &thermal::kPowerRule, -1},
        {RadioButton3, JunctionSolve::Rth, Edit3, &s.rthJa, &thermal::kRthRule, -1},
        {RadioButton5, JunctionSolve::Junction, Edit5, &s.junctionC, &thermal::kJunctionRule, -60}};
    // The junction temperature, the last row, is the fallback should no button be checked, so
    // solved always points to a row.
    const Quantity* solved = &quantities[3];
    for (const Quantity& q : quantities)
        if (q.button->checked()) solved = &q;
    // The solved edit is left out because showSolved colours it by a different scheme.
    for (const Quantity& q : quantities)
        if (&q != solved) paintInput(*q.edit, *q.rule, q.outside);
    // Tj above Ta while both are inputs: the one typed last is red.
    const bool temperaturesGiven = solved->what != JunctionSolve::Ambient && solved->what != JunctionSolve::Junction &&
                                   s.ambientC > -40 && s.junctionC > -40;
    // Passes when one of the two is solved or refused, as there is nothing to compare. With both
    // given, Ta = 85 and Tj = 60 fails, and so do equal values. It follows the range colours,
    // which would otherwise paint over the mark.
    frame::applyEditRule(typed_, {Edit1, Edit5}, !temperaturesGiven || s.junctionC > s.ambientC,
                         kJunctionAboveAmbient, english);
    const std::optional<double> v = thermal::solveSmd(s, solved->what);
    *solved->value = v.value_or(-1);
    showSolved(*solved->edit, v, solved->rule);
    // Uses s with the solved value already stored in it, so the line that writes the value back
    // must stay above this one.
    const std::optional<double> rise = v ? std::optional(thermal::smdRise(s)) : std::nullopt;
    Label2->setCaption(std::string(english ? "temperature difference " : "Temperaturdifferenz ") + "dT(ja) = " +
                       oneDecimal(rise) + " K");
    // Without Rth(jc1) (0) the package gives no difference inside it.
    const double rthJc = ruled(*Edit4, thermal::kCaseRthRule, -1);
    paintInput(*Edit4, thermal::kCaseRthRule, -1);
    // The power is in mW, hence the division by 1000: 2.5 K/W at 350 mW gives 0.875 K, shown with
    // one decimal. If the power was to be solved and has no solution it is -1 by now, and the
    // difference is unknown.
    const std::optional<double> caseRise =
        usable(s.powerMW) && usable(rthJc) ? std::optional(rthJc * s.powerMW / 1000) : std::nullopt;
    // The exact comparison works because the number comes straight from the edit. A refused input
    // is -1 and not 0, so it gives the sentence with "?" and not the dash.
    Label3->setCaption(rthJc == 0 ? "-"
                                  : std::string(english ? "temperature difference in package"
                                                        : "Temperaturdifferenz im Gehäuse") +
                                        " dT(jc)= " + oneDecimal(caseRise) + " K");
}

// ---- through hole ---------------------------------------------------------------

JunctionSolve Tcooling::thdSolved() const {
    // Both resistance buttons give the same answer; the caller tells Rth(ja2) from Rth(ha) by the
    // heat sink check box. If no button is checked, the junction temperature is solved.
    if (RadioButton11->checked()) return JunctionSolve::Ambient;
    if (RadioButton12->checked()) return JunctionSolve::Power;
    if (RadioButton13->checked() || RadioButton14->checked()) return JunctionSolve::Rth;
    return JunctionSolve::Junction;
}

void Tcooling::UpdateThdInputs() {
    const bool sink = CheckBox1->checked();
    // While this is set, the click handler shared by the radio buttons and the check box returns
    // at once, so moving the choice does not call this method again.
    movingChoice_ = true;
    // Keeps a resistance as the result when the mounting changes: with Rth(ja2) solved, ticking
    // the heat sink moves the choice to Rth(ha), and unticking it moves it back. Otherwise the
    // checked button would be one that is disabled below.
    if (sink && RadioButton13->checked()) RadioButton14->setChecked(true);
    if (!sink && RadioButton14->checked()) RadioButton13->setChecked(true);
    movingChoice_ = false;
    RadioButton13->setEnabled(!sink);
    RadioButton14->setEnabled(sink);
    Label5->setEnabled(sink);
    Edit6->setEnabled(sink);
    Edit7->setEnabled(true);
    // Both resistances are switched off first; only the one that fits the mounting can be switched
    // on again, and only if it is not the result.
    Edit13->setEnabled(false);
    Edit14->setEnabled(false);
    Edit* const rth = sink ? Edit14 : Edit13;   // the resistance that may be solved
    // Read after the choice may have moved, so that the flags below fit the button now checked.
    const JunctionSolve what = thdSolved();
    Edit11->setEnabled(what != JunctionSolve::Ambient);
    Edit12->setEnabled(what != JunctionSolve::Power);
    rth->setEnabled(what != JunctionSolve::Rth);
    Edit15->setEnabled(what != JunctionSolve::Junction);
    // Locked for either resistance, as both give JunctionSolve::Rth.
    ComboBox2->setEnabled(what != JunctionSolve::Rth);
    // Must follow the flag of ComboBox2, which selects between two hints.
    hintLists();
}

void Tcooling::hintLists() {
    // Reads the enabled flags of the lists, so whoever changes one has to call this afterwards, as
    // chooseSmdQuantity and UpdateThdInputs do.
    const bool english = isEnglish();
    // A package writes the thermal resistances, so its list is greyed while
    // one of them is the result.
    ComboBox1->setHint(ComboBox1->enabled()
                           ? (english ? "a typical package: sets Rth(ja1) and Rth(jc1)"
                                      : "ein typisches Gehäuse: setzt Rth(ja1) und Rth(jc1)")
                           : (english ? "greyed while Rth(ja1) is the result: a package would overwrite it"
                                      : "gesperrt, solange Rth(ja1) das Ergebnis ist: ein Gehäuse würde es überschreiben"));
    ComboBox2->setHint(ComboBox2->enabled()
                           ? (english ? "a typical package: sets Rth(ja2) and Rth(jc2)"
                                      : "ein typisches Gehäuse: setzt Rth(ja2) und Rth(jc2)")
                           : (english ? "greyed while a thermal resistance is the result: a package would overwrite it"
                                      : "gesperrt, solange ein Wärmewiderstand das Ergebnis ist: ein Gehäuse würde ihn "
                                        "überschreiben"));
    ComboBox3->setHint(english ? "a material: sets density and specific heating capacity"
                               : "ein Material: setzt Dichte und spez. Wärmekapazität");
    for (ComboBox* list : {ComboBox1, ComboBox2, ComboBox3}) list->setShowHint(true);
}

void Tcooling::CalcThdTemperature() {
    const bool english = isEnglish();
    const bool sink = CheckBox1->checked();
    // The two marks for a refused temperature, -60 and -100, both fail the test against -40
    // further down, so a refused temperature is not compared with the other.
    thermal::Thd t{ruled(*Edit11, thermal::kAmbientRule, -60), ruled(*Edit12, thermal::kPowerRule, -1),
                   ruled(*Edit13, thermal::kRthRule, -1),      ruled(*Edit14, thermal::kRthRule, -1),
                   ruled(*Edit15, thermal::kJunctionRule, -100), ruled(*Edit6, thermal::kRthRule, -1),
                   ruled(*Edit7, thermal::kRthRule, -1),       sink};
    const JunctionSolve what = thdSolved();
    // Edit and value start at the junction temperature, which is why that case below has nothing
    // to do. The two must be changed together, or the result would be shown in one place and
    // stored in another.
    Edit* result = Edit15;
    double* solved = &t.junctionC;
    switch (what) {
        case JunctionSolve::Ambient: result = Edit11, solved = &t.ambientC; break;
        case JunctionSolve::Power: result = Edit12, solved = &t.powerMW; break;
        // The check box decides which resistance is meant: Rth(ha) with a heat sink, Rth(ja2)
        // without.
        case JunctionSolve::Rth: result = sink ? Edit14 : Edit13, solved = sink ? &t.rthHa : &t.rthJa; break;
        case JunctionSolve::Junction: break;
    }
    // Every input is coloured by its range; an edit that is no input now keeps no colour of an earlier choice.
    const std::pair<Edit*, const frame::RangeRule*> inputs[] = {
        {Edit11, &thermal::kAmbientRule}, {Edit12, &thermal::kPowerRule}, {Edit13, &thermal::kRthRule},
        {Edit14, &thermal::kRthRule},     {Edit15, &thermal::kJunctionRule}, {Edit6, &thermal::kRthRule},
        {Edit7, &thermal::kRthRule}};
    // Depends on the flags from UpdateThdInputs. With a heat sink, for example, Edit13 is disabled
    // and gets the window colour, even if its number is out of range.
    for (const auto& [e, r] : inputs) {
        if (e == result) continue;
        if (e->enabled())
            paintInput(*e, *r, -100);
        else
            paint(*e, Tint::Window);
    }
    // Tj above Ta while both are inputs: the one typed last is red.
    const bool temperaturesGiven =
        what != JunctionSolve::Ambient && what != JunctionSolve::Junction && t.ambientC > -40 && t.junctionC > -40;
    // Also true when there is nothing to compare; the difference shown at the end therefore uses
    // it only together with temperaturesGiven.
    const bool rises = !temperaturesGiven || t.junctionC > t.ambientC;
    frame::applyEditRule(typed_, {Edit11, Edit15}, rises, kJunctionAboveAmbient, english);
    // The result is stored in t on the next line, before the differences are worked out, because
    // these read the power and the temperatures from t.
    const std::optional<double> v = thermal::solveThd(t, what);
    *solved = v.value_or(-1);
    // The through-hole part marks no solved value as doubtful.
    showSolved(*result, v, nullptr);
    // A power that could not be solved is -1 here and makes the case difference unknown instead of
    // negative.
    const bool caseKnown = usable(t.powerMW) && usable(t.rthJc);
    const std::string caseRise =
        "dT(jc)= " + oneDecimal(caseKnown ? std::optional(thermal::thdCaseRise(t)) : std::nullopt) + " K";
    const char* const difference = english ? "temp. diff. " : "Temp.diff. ";
    // With a heat sink only the difference inside the package is shown, without it also the one
    // from junction to ambient.
    if (sink) {
        Label6->setCaption(difference + caseRise);
    } else {
        // Also when Rth(ja2) is solved: the junction-to-ambient difference,
        // then the one inside the package.
        const bool riseKnown = temperaturesGiven ? rises : v.has_value();
        // With both temperatures typed the difference is known without the solver: 150 and 85 give
        // 65 K even if the power was refused. If one of them is solved, a result is needed first,
        // as t holds -1 otherwise.
        const std::optional<double> rise = riseKnown ? std::optional(t.junctionC - t.ambientC) : std::nullopt;
        Label6->setCaption(difference + std::string("dT(ja) = ") + oneDecimal(rise) + " K" +
                           (english ? ", inside package " : ", im Gehäuse ") + caseRise);
    }
}

// ---- heating --------------------------------------------------------------------

void Tcooling::readBody(thermal::Heating& h) {
    // Fills mass, specific heat and efficiency for all three solving methods. Of mass and volume
    // it reads the one that is given and writes the other as a by-product.
    const double density = ruled(*Edit8, thermal::kDensityRule, -1);
    h.specificHeat = ruled(*Edit9, thermal::kHeatCapacityRule, -1);
    paintInput(*Edit8, thermal::kDensityRule, -1);
    paintInput(*Edit9, thermal::kHeatCapacityRule, -1);
    // The units are read once from the captions and used for both the input and the derived
    // number.
    const bool litres = Label18->caption() == kLitres, grams = Label17->caption() == "g";
    if (CheckBox2->checked()) {
        const double volume = ruled(*Edit16, thermal::kAmountRange, -1);
        frame::colourEdit(*Edit16, volume > 0);
        const std::optional<double> kg = thermal::massOfVolume(volume, litres, density);
        // Without a mass the value is -1, which marks it as missing for the solver.
        h.massKg = kg.value_or(-1);
        // The edit is disabled in this branch, so writing it starts nothing. One litre at 2699
        // kg/m³ is 2.699 kg, written as 2.699 for kg or with two decimals as 2699.00 for g.
        Edit10->setText(kg ? (grams ? localFixed(*kg * 1000, 2) : localFixed(*kg, 3)) : "?");
    } else {
        const double mass = ruled(*Edit10, thermal::kAmountRange, -1);
        frame::colourEdit(*Edit10, mass > 0);
        const std::optional<double> m3 = thermal::volumeOfMass(mass, grams, density);
        // The mass counts only if its volume could be worked out too. It is always handed on in
        // kilograms, so 500 g becomes 0.5.
        h.massKg = m3 ? (grams ? mass / 1000 : mass) : -1;
        // Turns cubic metres into the unit shown: 1 kg at 2699 kg/m³ is about 0.0003705 m³, thus
        // 0.371 l or 370.5 ml.
        Edit16->setText(m3 ? (litres ? localFixed(*m3 * 1000, 3) : localFixed(*m3 * 1e6, 1)) : "?");
    }
    // Dividing kg/m³ by 1000 gives g/cm³, so 2699 is shown as 2.699. A refused density is -1 and
    // shows "?".
    Label23->setCaption("=" + (density > 0 ? localFixed(density / 1000, 3) : std::string("?")) + " g/cm³");
    // The bar counts in percent and the solver gets a fraction: position 80 becomes 0.8.
    h.efficiency = ScrollBar1->position() * 0.01;
    Label14->setCaption(std::to_string(ScrollBar1->position()) + "%");
    applyHeatingHints();
}

void Tcooling::readTemperatures(thermal::Heating& h, bool endGiven) {
    // Both marks, -300 and -301, lie below absolute zero (-273.15 °C) and so cannot be real
    // inputs. A missing end is also lower than a missing start and never looks like a rise.
    h.startC = ruled(*Edit18, thermal::kStartRule, -300);
    paintInput(*Edit18, thermal::kStartRule, -300);
    h.endC = endGiven ? ruled(*Edit19, thermal::kEndRule, -301) : -301;
    // When the end temperature is the result, its edit is not judged as an input; showHeating
    // resets its colour instead.
    if (endGiven) paintInput(*Edit19, thermal::kEndRule, -301);
    // The end above the start while both are inputs: the one typed last is red.
    const bool given = endGiven && h.startC > -300 && h.endC > -301;
    // Checked only with both temperatures present; equal ones fail as well. It comes after the
    // range colours so that its mark is not painted over.
    frame::applyEditRule(typed_, {Edit18, Edit19}, !given || h.startC < h.endC, kEndAboveStart, isEnglish());
}

double Tcooling::readTime() const {
    // The range applies to the number as typed, before the unit: 2 min passes as 2 and returns 120
    // s. A refused time is -1, or -60 in minutes, and both are negative, so usable rejects them.
    return ruled(*Edit20, thermal::kTimeRange, -1) * secondsPerUnit(*Label22);
}

// The caller must have stored the solved value in h, as the difference and the energy are worked
// out from it. A missing result is written here as "?", but a found one is left to the caller,
// which knows its unit.
void Tcooling::showHeating(const std::optional<double>& solved, Edit& result, const thermal::Heating& h) {
    // The solved edit shows no colour of an earlier choice.
    result.setColor(colors::Window);
    if (!solved) {
        result.setText("?");
        Label24->setCaption(isEnglish() ? "Energy Q= ? J = ? Wh" : "Energie Q= ? J = ? Wh");
        Label25->setCaption("dT = ? K");
        return;
    }
    Label25->setCaption("dT = " + localFixed(h.endC - h.startC, 1) + " K");
    // Watts times seconds are joules: 10 W for 60 s give 600. The efficiency is not part of this
    // product.
    Label24->setCaption(thermal::energyLine(h.powerW * h.timeS, isEnglish()));
}

// Follows the pattern shared by the three solving methods: read the body and the other inputs,
// solve, store the result in h, show the derived lines, then write the number.
void Tcooling::SolveHeatingTime() {
    thermal::Heating h;
    readBody(h);
    h.powerW = ruled(*Edit17, thermal::kHeatingPowerRule, -1);
    paintInput(*Edit17, thermal::kHeatingPowerRule, -1);
    readTemperatures(h, true);
    const std::optional<double> t = thermal::solveHeating(h, thermal::HeatingSolve::Time);
    h.timeS = t.value_or(-1);
    showHeating(t, *Edit20, h);
    // The solver works in seconds, the edit in the unit of its label: 90 s is written as 1.5 when
    // the label shows "min".
    if (t) Edit20->setText(localFixed(*t / (Label22->caption() == "s" ? 1 : 60), 1));
}

void Tcooling::SolveHeatingPower() {
    thermal::Heating h;
    readBody(h);
    h.timeS = readTime();
    // Coloured by the converted time, which has the same sign as the typed one. The time has no
    // rule with a second range, so the mark is a plain good or bad.
    frame::colourEdit(*Edit20, usable(h.timeS));
    readTemperatures(h, true);
    const std::optional<double> p = thermal::solveHeating(h, thermal::HeatingSolve::Power);
    h.powerW = p.value_or(-1);
    showHeating(p, *Edit17, h);
    // Runs only with a result; the "?" written by showHeating would be overwritten otherwise.
    if (p) Edit17->setText(localFixed(*p, 1));
}

void Tcooling::SolveHeatingEndTemp() {
    thermal::Heating h;
    readBody(h);
    h.powerW = ruled(*Edit17, thermal::kHeatingPowerRule, -1);
    h.timeS = readTime();
    frame::colourEdit(*Edit20, usable(h.timeS));
    paintInput(*Edit17, thermal::kHeatingPowerRule, -1);
    // With false the end temperature is neither read nor coloured and stays at -301 until the
    // solver supplies it.
    readTemperatures(h, false);
    const std::optional<double> end = thermal::solveHeating(h, thermal::HeatingSolve::EndTemperature);
    // Uses -301 and not -1 for a missing result, because -1 °C would be a real end temperature.
    h.endC = end.value_or(-301);
    showHeating(end, *Edit19, h);
    if (end) Edit19->setText(localFixed(*end, 1));
}

void Tcooling::CalcHeating() {
    // If none of the three buttons is checked nothing is calculated, and the fields keep their
    // last content.
    if (RadioButton7->checked())
        SolveHeatingTime();
    else if (RadioButton4->checked())
        SolveHeatingPower();
    else if (RadioButton6->checked())
        SolveHeatingEndTemp();
}
