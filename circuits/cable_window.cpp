/*
 * Runs the cable window with four pages: speaker-cable loss, line loss, cable capacitance and
 * conductor sizes. Edits, radio buttons, scroll bars and unit labels hold the state; a change
 * handler rereads them, computes and writes the results back. The speaker page goes through
 * `Inputs` and `showSpeakerCableLoss`, the others through `CalcLineLoss`, `CalcCableCapacitance`
 * and `ConvertWireSize`. On these three pages a choice decides which quantity is solved, and its
 * edit changes from input to output. "?" marks an unknown result and is read back as unknown.
 */
#include "circuits/cable_window.h"

#include <limits>
#include <cmath>
#include <iterator>

#include "circuits/cable_math.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/range_rules.h"
#include "frame/start_texts.h"
#include "frame/tool_window.h"
#include "frame/window_captions.h"

using namespace platform;
using circuits::kZero;

Tcables* cables = nullptr;

namespace {

/// Nothing saved; the window is printed as it is.
const frame::WindowRow kCablesRow{.settingsSection = "",
                                  .family = frame::kNoFamily,
                                  .configSection = "",
                                  .help = {"#Electronics_modules", "#Elektronikmodule", "", 37},
                                  .saveName = "",
                                  .saveKinds = frame::SaveKinds::None,
                                  .print = frame::PrintKind::WindowOnly,
                                  .asksAboutDriver = false,
                                  .onShow = frame::kLanguage | frame::kColor | frame::kOnlineHelp,
                                  .onActivate = frame::kLanguage};

// The values are page indexes of `TabbedNotebook1`, so they have to follow the order in which
// `createControls` adds the pages.
enum Page { kSpeakerCable, kLineLoss, kCapacitance, kWireSize };

/// The cross-sections of the speaker-cable page's list, written with a point.
constexpr const char* kSpeakerCableAreas[] = {"0.5",    "0.75", "1.0",    "1.5",  "2.5",
                                              "2x 1.5", "4.00", "2x 2.5", "6.00", "2x 4.0"};
/// The conductance shown beside the designed resistivity.
constexpr const char* kDesignConductance = "k= 57.1 MS/m";

/// German result texts of the speaker-cable page turn every '.' into ','.
std::string speakerNumber(double value, int decimals) {
    const std::string t = formatFixed(value, decimals);
    return isEnglish() ? t : PointToComma(t);
}

RadioButton* radio(Form& f, Control* parent, const char* name, int left, int top, int width,
                   const char* caption = "", bool checked = false) {
    auto* r = f.make<RadioButton>(parent, name);
    r->setBounds(left, top, width, 17);
    r->setCaption(caption);
    r->setChecked(checked);
    return r;
}

/// A unit label that a double click moves on.
Label* unitLabel(Form& f, Control* parent, const char* name, int left, int top, const char* caption) {
    Label* l = f.label(parent, name, left, top, caption);
    l->setCursor(Cursor::Hand);
    l->setFontStyle(false, false, true);
    return l;
}

Edit* numberEdit(Form& f, Control* parent, const char* name, int left, int top, const char* text) {
    return f.edit(parent, name, left, top, 64, text);
}

// The ranges of the line-loss, capacitance and conductor-size inputs.
constexpr frame::RangeRule kResistivity{frame::aboveUpTo(0, 10), {}, "Ohm*mm²/m"};
// Negative coefficients are allowed here, so -1 %/K is a proper value and at the same time what
// `ruledValue` returns for a failure. `ApplyConductorTemperature` therefore looks at the edit's
// colour and not at the number.
constexpr frame::RangeRule kCoefficient{frame::between(-100, 100), frame::aboveUpTo(0, 1), "%/K"};
constexpr frame::RangeRule kLineSection{frame::aboveUpTo(0, 10000), {}, "mm²"};
constexpr frame::RangeRule kLineLengthM{frame::aboveUpTo(0, 100000), {}, "m"};
// The same limit as the 100000 m above, so the chosen unit does not change which lengths are
// accepted. The ohm and milliohm rules below are paired in the same way: 10^6 ohm is 10^9
// milliohm.
constexpr frame::RangeRule kLineLengthMm{frame::aboveUpTo(0, 1e8), {}, "mm"};
constexpr frame::RangeRule kLineOhm{frame::aboveUpTo(0, 1e6), {}, "Ohm"};
constexpr frame::RangeRule kLineMilliOhm{frame::aboveUpTo(0, 1e9), {}, "mOhm"};
constexpr frame::RangeRule kSupply{frame::aboveUpTo(0, 1e6), {}, "V"};
constexpr frame::RangeRule kCurrent{frame::aboveUpTo(0, 100000), {}, "A"};
constexpr frame::RangeRule kCapacitancePerMetre{frame::aboveUpTo(0, 10000), {}, "pF/m"};
constexpr frame::RangeRule kCableLength{frame::aboveUpTo(0, 10000), {}, "m"};
constexpr frame::RangeRule kSourceResistance{frame::aboveUpTo(0, 1e6), {}, "Ohm"};
constexpr frame::RangeRule kCutoffFrequency{frame::aboveUpTo(0, 10000), {}, "kHz"};
/// A conductor by the input unit: mm, mm², AWG (a number; the sizes from 1/0 up as
/// "0", "00" .. or n/0), inch, kcmil.
constexpr frame::RangeRule kConductor[] = {{frame::aboveUpTo(0, 100), {}, "mm"},
                                           {frame::aboveUpTo(0, 5000), {}, "mm²"},
                                           {frame::between(0, 50), {}, "AWG"},
                                           {frame::aboveUpTo(0, 4), {}, "inch"},
                                           {frame::aboveUpTo(0, 10000), {}, "kcmil"}};
/// The thickest gauge written n/0.
constexpr int kThickestGauge = 10;
/// A strand by the strand unit: mm, mm², AWG, inch, kcmil, cmil.
constexpr frame::RangeRule kStrand[] = {{frame::aboveUpTo(0, 10), {}, "mm"},     {frame::aboveUpTo(0, 100), {}, "mm²"},
                                        {frame::aboveUpTo(0, 50), {}, "AWG"},    {frame::aboveUpTo(0, 0.4), {}, "inch"},
                                        {frame::aboveUpTo(0, 200), {}, "kcmil"}, {frame::aboveUpTo(0, 200000), {}, "cmil"}};
constexpr frame::RangeRule kStrandCount{frame::aboveUpTo(0, 100000), {}, ""};

/// The edit's value coloured by `rule`; -1 when it is no number in the range. A
/// text of exactly "?" is a value the window could not propose: unknown, not red.
double ruledValue(Edit& edit, const frame::RangeRule& rule) {
    if (edit.text() == "?") {
        edit.setColor(colors::Window);
        return -1;
    }
    const double v = IsNumberText(edit.text()) ? ParseNumber(edit.text()) : -1;
    edit.setColor(IsNumberText(edit.text()) ? rule.colour(v) : colors::Red);
    // Callers test the result with `<= kZero`. That works for rules that begin above 0; a rule
    // that admits negative numbers needs another test.
    return rule.contains(v) ? v : -1;
}

}  // namespace

// `createControls` has to come before the language is applied, since the captions are written into
// existing controls. The handlers are connected last, so texts and positions set while the window
// is built start no calculation through OnChange or OnClick.
Tcables::Tcables() : Form("cables"), Frame(*this, kCablesRow) {
    // A change of language: the captions and the results.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        CalcSpeakerCableLoss();
        ConvertWireSize();
        CalcLineLoss();
        ShowCableType();
        CalcCableCapacitance();
    }));
    setPosition(FormPosition::ScreenCenter);
    setBorderStyle(FormBorder::Single);
    createControls();
    setHelpContext(Frame.helpContext());
    frame::applyLanguage(*this);
    connectHandlers();
}

void Tcables::createControls() {
    setClientSize(662, 290);
    Button1 = frame::cancelButton(*this, "Button1", 20, 60);
    Button1->setVisible(false);   // Escape still closes; Enter in an edit does not
    const ButtonPlace row[] = {{&SpeedButton1, "SpeedButton1", Glyph::Close},
                               {&SpeedButton2, "SpeedButton2", Glyph::Print},
                               {&SpeedButton3, "SpeedButton3", Glyph::Help},
                               {&SpeedButton4, "SpeedButton4", Glyph::Clear}};   // reset, as the displacement window's
    buttonRow(row, 8, 6);
    Label2 = label(nullptr, "Label2", 150, 16);
    TabbedNotebook1 = make<PageControl>(nullptr, "TabbedNotebook1");
    TabbedNotebook1->setBounds(8, 46, 646, 235);
    for (const char* name : {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4"}) TabbedNotebook1->addPage(name, "");
    createSpeakerCablePage(TabbedNotebook1->page(kSpeakerCable));
    createLineLossPage(TabbedNotebook1->page(kLineLoss));
    createCapacitancePage(TabbedNotebook1->page(kCapacitance));
    createWireSizePage(TabbedNotebook1->page(kWireSize));
}

// The four edits are fields of one `Inputs` group, which `CalcSpeakerCableLoss` recomputes as
// group 0. Their order fixes the indexes of the values handed on: Re 0, Z 1, P 2, length 3. The
// cross-section is not a field, because its box also accepts list texts such as "2x 1.5";
// `typedSection` reads it separately.
void Tcables::createSpeakerCablePage(Control* page) {
    const auto field = [](Edit** e, const char* name, int top, Label** l, const char* labelName, frame::Text caption,
                          const char* unit, const char* def, double largest) {
        // What the four rows share: the edit at 170, its label at 8 and four pixels lower, and a
        // range that begins above 0 and ends at `largest`.
        return frame::Field{.edit = e, .name = name, .left = 170, .top = top, .width = 60, .label = l,
                            .labelName = labelName, .labelLeft = 8, .labelTop = top + 4, .caption = caption,
                            .unit = unit, .defaultText = def, .substitute = -1,
                            .valid = frame::aboveUpTo(0, largest)};
    };
    Inputs.add({.fields = {field(&Edit2, "Edit2", 6, &Label7, "Label7",
                                 {"DC-Widerstand Re (Ohm)", "DC resistance Re (Ohm)"}, "Ohm", "5,5", 1000),
                           field(&Edit3, "Edit3", 32, &Label8, "Label8", {"Impedanz Z (Ohm)", "Impedance Z (Ohm)"},
                                 "Ohm", "8", 1000),
                           field(&Edit4, "Edit4", 58, &Label9, "Label9", {"Leistung P (Watt) an Z", "Power (Watt) on Z"},
                                 "W", "100", 100000),
                           field(&Edit5, "Edit5", 84, &Label10, "Label10",
                                 {"einfache Kabellänge (m)", "single cable length (m)"}, "m", "10", 10000)},
                .compute = [this](const frame::Values& v) {
                    // One routine shows both outcomes; a null pointer makes it write the same
                    // sentences with unknown numbers.
                    showSpeakerCableLoss(&v);
                    return frame::Outcome{};
                },
                .whenInvalid = [this] { showSpeakerCableLoss(nullptr); }},
               page);
    Label11 = label(page, "Label11", 8, 114);
    // Item 3 is 1.5 mm², the same item `SpeedButton4Click` goes back to. The DropDown style leaves
    // the text open for a typed section.
    ComboBox1 = comboBox(page, "ComboBox1", 170, 110, 60,
                         std::vector<std::string>(std::begin(kSpeakerCableAreas), std::end(kSpeakerCableAreas)), 3,
                         ComboStyle::DropDown);
    Label17 = label(page, "Label17", 250, 10);
    Gauge1 = make<Gauge>(page, "Gauge1");
    Gauge1->setBounds(420, 8, 200, 18);
    Gauge1->setForeColor(colors::Blue);
    Gauge1->setProgress(90);
    Label1 = label(page, "Label1", 250, 40, "LS: ");
    Label15 = label(page, "Label15", 250, 58, "Gütenanhebung");
    Label14 = label(page, "Label14", 8, 140, "min. Querschnitt");
    Label12 = label(page, "Label12", 8, 158, "U= I= dU= R=");
    Label18 = label(page, "Label18", 8, 176, "Kabelverluste");
    Label13 = label(page, "Label13", 250, 86, "Leistungsverlust (P), Pegelabfall (dB)");
    Label16 = label(page, "Label16", 250, 104, "Pegelabfall");
}

// Left: material and temperature lead to the resistivity in `LVREdit0`. Right: section, length and
// resistance, one of them solved from the other two. The start state solves the resistance, so
// `LVRButton7` is checked and `LVREdit7` disabled here by hand, matching what
// `applyLineSolveChoice` does later on a click.
void Tcables::createLineLossPage(Control* page) {
    Label22 = label(page, "Label22", 8, 10);
    ComboBox2 = comboBox(page, "ComboBox2", 110, 6, 180, {}, -1, ComboStyle::DropDown);
    LVREdit8 = numberEdit(*this, page, "LVREdit8", 110, 32, "0.01721");
    Label43 = label(page, "Label43", 180, 36, "Ohm*mm²/m @20°C");
    Label46 = label(page, "Label46", 8, 62);
    LVREdit9 = numberEdit(*this, page, "LVREdit9", 110, 58, "0.393");
    Label45 = label(page, "Label45", 180, 62, "%/K");
    // Starts at 25 °C in a range from -40 to 150 °C. The material values hold for 20 °C, so even
    // the start position applies a correction of five degrees.
    ScrollBar3 = scrollBar(page, "ScrollBar3", 8, 86, 230, 25, -40, 150);
    ScrollBar3->setLargeChange(10);
    Label44 = label(page, "Label44", 246, 88, "25°C");
    LVRButton0 = radio(*this, page, "LVRButton0", 8, 114, 120);
    // The resistivity cannot be chosen as the solved quantity: `CalcLineLoss` has a branch for
    // section, length and resistance, and none for this button.
    LVRButton0->setEnabled(false);
    LVREdit0 = numberEdit(*this, page, "LVREdit0", 130, 112, "0.0175");
    Label35 = label(page, "Label35", 200, 116, "Ohm*mm²/m");
    LabelSiemens = label(page, "LabelSiemens", 130, 136, kDesignConductance);
    Label4 = label(page, "Label4", 8, 158);
    Label20 = label(page, "Label20", 8, 174);
    Label21 = label(page, "Label21", 8, 190);

    LVRButton1 = radio(*this, page, "LVRButton1", 330, 8, 140);
    LVREdit1 = numberEdit(*this, page, "LVREdit1", 474, 6, "1.5");
    Label36 = label(page, "Label36", 542, 10, "mm²");
    LVRButton2 = radio(*this, page, "LVRButton2", 330, 34, 140);
    LVREdit2 = numberEdit(*this, page, "LVREdit2", 474, 32, "10");
    // The caption of a unit label is the stored unit itself. `CalcLineLoss` and `applyLineHints`
    // compare it with "mm", "mOhm" or "mV", so a changed spelling here has to be changed there
    // too.
    Label37 = unitLabel(*this, page, "Label37", 542, 36, "m");
    CheckBox1 = checkBox(page, "CheckBox1", 574, 34, 50, "x2", true);
    LVRButton7 = radio(*this, page, "LVRButton7", 330, 60, 140, "", true);
    LVREdit7 = numberEdit(*this, page, "LVREdit7", 474, 58, "1");
    LVREdit7->setEnabled(false);
    Label23 = unitLabel(*this, page, "Label23", 542, 62, "mOhm");
    Label3 = label(page, "Label3", 346, 88);
    LVREdit6 = numberEdit(*this, page, "LVREdit6", 474, 84, "12");
    Label38 = label(page, "Label38", 542, 88, "V ");
    LVRButton3 = radio(*this, page, "LVRButton3", 330, 112, 140);
    LVREdit3 = numberEdit(*this, page, "LVREdit3", 474, 110, "10");
    Label39 = label(page, "Label39", 542, 114, "A  ");
    LVRButton4 = radio(*this, page, "LVRButton4", 330, 138, 140);
    LVREdit4 = numberEdit(*this, page, "LVREdit4", 474, 136, "0,100");
    Label34 = unitLabel(*this, page, "Label34", 542, 140, "V");
    LVRButton5 = radio(*this, page, "LVRButton5", 330, 164, 140);
    LVREdit5 = numberEdit(*this, page, "LVREdit5", 474, 162, "?");
    Label40 = label(page, "Label40", 542, 166, "% ");
    // Current and supply voltage are given and the voltage drops follow from them, so the two drop
    // edits are pure outputs and these three radio buttons offer no choice.
    for (Control* c : {static_cast<Control*>(LVRButton3), static_cast<Control*>(LVRButton4),
                       static_cast<Control*>(LVRButton5), static_cast<Control*>(LVREdit4),
                       static_cast<Control*>(LVREdit5)})
        c->setEnabled(false);
}

// Starts as a balanced cable with the cutoff frequency solved, which is why `CEdit5` is created
// empty. The three pictures share one place; `ShowCableType` makes the one of the current type
// visible.
void Tcables::createCapacitancePage(Control* page) {
    Label5 = label(page, "Label5", 8, 10);
    ScrollBar2 = scrollBar(page, "ScrollBar2", 130, 8, 80, 3, 1, 3);
    Label6 = label(page, "Label6", 218, 10);
    CRButton1 = radio(*this, page, "CRButton1", 8, 38, 180, "Cs L-L (pF/m=nF/km)");
    CEdit1 = numberEdit(*this, page, "CEdit1", 200, 36, "90");
    CRButton2 = radio(*this, page, "CRButton2", 8, 64, 180, "Cs L-S (pF/m=nF/km)");
    CEdit2 = numberEdit(*this, page, "CEdit2", 200, 62, "170");
    CRButton3 = radio(*this, page, "CRButton3", 8, 90, 180);
    CEdit3 = numberEdit(*this, page, "CEdit3", 200, 88, "20");
    CRButton4 = radio(*this, page, "CRButton4", 8, 116, 180);
    CEdit4 = numberEdit(*this, page, "CEdit4", 200, 114, "600");
    CRButton5 = radio(*this, page, "CRButton5", 8, 142, 180, "", true);
    CEdit5 = numberEdit(*this, page, "CEdit5", 200, 140, "");
    Label41 = label(page, "Label41", 270, 144, "@ -3dB (phi= -45°)");
    Label19 = label(page, "Label19", 8, 170);
    Label42 = label(page, "Label42", 8, 188, "phi");
    const auto picture = [&](const char* name) {
        auto* image = make<Image>(page, name);
        image->setBounds(470, 6, 160, 153);
        return image;
    };
    CapImage1 = picture("CapImage1");
    CapImage2 = picture("CapImage2");
    CapImage3 = picture("CapImage3");
    drawCablePictures();
    Button4 = make<Button>(page, "Button4");
    Button4->setBounds(370, 36, 80, 21);
    Button4->setVisible(false);
}

// Button arrays and unit texts run in the order of `kConductor` and `kStrand`, because
// `conductorUnit` and `strandUnit` return the position of the checked button as an index into
// those rules. At the start the conductor is 16 AWG (i == 2) and the strand is given in mm² (i ==
// 1).
void Tcables::createWireSizePage(Control* page) {
    GroupBox2 = make<GroupBox>(page, "GroupBox2");
    GroupBox2->setBounds(4, 2, 632, 204);
    Control* g = GroupBox2;
    Edit6 = numberEdit(*this, g, "Edit6", 10, 20, "16");
    const char* units[] = {"mm", "mm²", "ga / AWG", "inch ", "kcmil"};
    RadioButton** inputs[] = {&wire1, &wire2, &wire3, &wire4, &wire5};
    const char* names[] = {"wire1", "wire2", "wire3", "wire4", "wire5"};
    for (int i = 0; i < 5; ++i) *inputs[i] = radio(*this, g, names[i], 84, 18 + 18 * i, 100, units[i], i == 2);
    Label25 = label(g, "Label25", 192, 20);
    Label26 = label(g, "Label26", 192, 38);
    Label27 = label(g, "Label27", 192, 56);
    Label28 = label(g, "Label28", 192, 74);
    ScrollBar1 = scrollBar(g, "ScrollBar1", 10, 120, 100, 1, 1, 10);
    Label24 = label(g, "Label24", 116, 122, "1 x");
    Label29 = label(g, "Label29", 192, 112);
    Label30 = label(g, "Label30", 192, 130);
    Label31 = label(g, "Label31", 192, 148);
    Label32 = label(g, "Label32", 192, 166);
    Label33 = label(g, "Label33", 192, 184);
    Button5 = make<Button>(g, "Button5");
    Button5->setBounds(300, 127, 21, 21);
    Button5->setCaption("<");
    Panel1 = make<Panel>(g, "Panel1");
    Panel1->setBounds(392, 14, 232, 182);
    const char* strandUnits[] = {"mm", "mm²", "AWG", "inch", "kcmil", "cmil"};
    RadioButton** strands[] = {&wire11, &wire12, &wire13, &wire14, &wire15, &wire16};
    const char* strandNames[] = {"wire11", "wire12", "wire13", "wire14", "wire15", "wire16"};
    for (int i = 0; i < 6; ++i)
        *strands[i] = radio(*this, Panel1, strandNames[i], 8, 8 + 18 * i, 70, strandUnits[i], i == 1);
    Edit7 = numberEdit(*this, Panel1, "Edit7", 100, 8, "0.50");
    // With `CheckBoxnr` unchecked the strand size is the result and the count in `Edit8` the
    // input; `CheckBoxnrClick` swaps the two.
    Edit7->setEnabled(false);
    CheckBoxnr = checkBox(Panel1, "CheckBoxnr", 100, 40, 100);
    Edit8 = numberEdit(*this, Panel1, "Edit8", 100, 64, "1");
}

/// The three cable cross-sections: conductors as circles, the capacitances between them named.
void Tcables::drawCablePictures() {
    // Sets a brush but no pen, so the outline uses whatever pen was last set. `shield` and
    // `capacitance` therefore end by putting the thin black pen back; without that a conductor
    // would get the shield's 3-pixel ring or a blue dotted outline.
    const auto conductor = [](Canvas& c, int x, int y, int r) {
        c.brush = {colors::Silver, BrushStyle::Solid};
        c.ellipse(x - r, y - r, x + r, y + r);
    };
    const auto shield = [](Canvas& c) {
        // The clear brush keeps the ring from filling its inside.
        c.brush = {colors::White, BrushStyle::Clear};
        c.pen = {colors::Black, 3, PenStyle::Solid};
        c.ellipse(10, 10, 150, 143);
        c.pen = {colors::Black, 1, PenStyle::Solid};
    };
    const auto capacitance = [](Canvas& c, int x1, int y1, int x2, int y2, const char* name, int tx, int ty) {
        c.pen = {colors::Blue, 1, PenStyle::Dot};
        c.moveTo(x1, y1);
        c.lineTo(x2, y2);
        c.pen = {colors::Black, 1, PenStyle::Solid};
        c.brush.style = BrushStyle::Clear;
        c.textOut(tx, ty, name);
    };
    // The canvases are cleared at 160 by 153, the size of the image controls, before anything is
    // drawn on them; `pictureChanged` follows once the drawing is complete.
    for (Image* image : {CapImage1, CapImage2, CapImage3}) image->canvas().clear(colors::White, 160, 153);
    Canvas& coax = CapImage1->canvas();
    shield(coax);
    conductor(coax, 80, 76, 14);
    capacitance(coax, 94, 76, 148, 76, "C L-S", 100, 60);
    Canvas& twin = CapImage2->canvas();
    conductor(twin, 45, 76, 16);
    conductor(twin, 115, 76, 16);
    capacitance(twin, 61, 76, 99, 76, "C L-L", 62, 56);
    Canvas& pair = CapImage3->canvas();
    shield(pair);
    conductor(pair, 50, 76, 13);
    conductor(pair, 110, 76, 13);
    capacitance(pair, 63, 76, 97, 76, "C L-L", 62, 58);
    // Both names between the two lines, clear of the shield's ring and of each other.
    capacitance(pair, 50, 89, 50, 139, "C L-S", 53, 96);
    capacitance(pair, 110, 89, 110, 139, "C L-S", 79, 116);
    for (Image* image : {CapImage1, CapImage2, CapImage3}) image->pictureChanged();
}

// ---- captions ------------------------------------------------------------------------

void Tcables::applyCaptions(bool english) {
    // The rows are collected first and written in one go near the end. Rows with null captions add
    // hints alone: the caption of `Label43` is the same in both languages, and that of `Label44`
    // is the temperature written by `ApplyConductorTemperature`.
    std::vector<frame::WindowText> table =
        frame::standardButtonTexts({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr});
    // Has to stay a named variable: the table below keeps the pointer from `copper.c_str()`, and
    // it is read when the captions are applied at the end of this method.
    const std::string copper = "Alle Berechnungen basieren auf dem spez. Widerstand von Kupfer " +
                               LocalizeDecimalMark("0.0175", 0) + " Ohm*mm²/m";
    const frame::WindowText texts[] = {
        {SpeedButton4, nullptr, nullptr, "Werte der aktuellen Seite auf Vorgabewerte zurücksetzen",
         "set values in current tab to default"},
        {Label2, copper.c_str(), "all calculations are based on the copper resistivity of 0.0175 Ohm*mm²/m", nullptr,
         nullptr},
        {TabbedNotebook1->page(kSpeakerCable), "Lautsprecherkabel-Verluste", "loss of speaker cables", nullptr,
         nullptr},
        {Label11, "Kabelquerschnitt (mm²)", "wire cross-section (mm²)", nullptr, nullptr},
        {Label17, "Anteil LS-Leistung:", "proportion of speaker power:", nullptr, nullptr},
        {TabbedNotebook1->page(kLineLoss), "Leitungsverluste", "wire loss", nullptr, nullptr},
        {LVRButton0, "spez. Widerstand rho", "resistivity rho", nullptr, nullptr},
        {LVRButton1, "Leiterquerschnitt", "wire cross-section", nullptr, nullptr},
        {LVRButton2, "Kabellänge", "cable length", nullptr, nullptr},
        {LVRButton7, "Widerstand", "resistance", nullptr, nullptr},
        {Label3, "Versorgungsspannung", "supply voltage", nullptr, nullptr},
        {LVRButton3, "Strom ", "current", nullptr, nullptr},
        {LVRButton4, "abs. Spannungsabfall", "abs. voltage drop", nullptr, nullptr},
        {LVRButton5, "rel. Spannungsabfall", "rel. voltage drop", nullptr, nullptr},
        {Label22, "Leitermaterial:", "cond. material:",
         "Vorauswahl des Leiter-Materials, um spez. elektr. Widerstand bei 20°C und Temperaturgradient zu "
         "definieren",
         "preselection of the conductor material (resistivity at 20°C and temperature coefficient)"},
        {Label43, nullptr, nullptr,
         "spez. elektr. Widerstand bei 20°C, um mit Temperatur und Temperaturgradienten neuen spezifischen, "
         "elektrischen Widerstand zu erhalten",
         "spec. elektr. resistance at 20°C to calculate with temperature influence new spec. elektr. resistance"},
        {Label46, "Temperaturgradient:", "temp. gradient:",
         "Änderung des spez. elektr. Widerstands in Prozent pro Kelvin",
         "change of spec. elektr. resistance in percent per Kelvin"},
        {Label44, nullptr, nullptr, "Temperatur des Leiters in °C, eingestellt an ScrollBar",
         "temperature of metal in °C, changable on scrollbar"},
        {ScrollBar3, nullptr, nullptr, "Vorgabe der Temperatur des Leiters in °C", "definition of temperature in °C"},
        {TabbedNotebook1->page(kCapacitance), "Kabelkapazität", "capacitance", nullptr, nullptr},
        {CRButton1, nullptr, nullptr, "spez. Kapazität zwischen Leitern (pF/m)",
         "spec. capacitance between the conductors (pF/m)"},
        {CRButton2, nullptr, nullptr, "spez. Kapazität zwischen L und Schirm (pF/m)",
         "spec. capacitance between conductor and shield (pF/m)"},
        {Label5, "Benutzter Kabeltyp:", "used type of cable:", nullptr, nullptr},
        {CRButton3, "einfache Länge Kabel (m)", "single cable length (m)", nullptr, nullptr},
        {CRButton4, "Ausgangswiderstand (Ohm)", "transmitter resistance (Ohm)", "Ausgangswiderstand Sender (Ohm)",
         "output resistance of the source (Ohm)"},
        {CRButton5, "obere Grenzfrequenz (kHz)", "upper cut frequency (kHz)", nullptr, nullptr},
        {Button4, "Cs Vorgabe", "Cs default", nullptr, nullptr},
        {TabbedNotebook1->page(kWireSize), "Kabelquerschnitt-Umrechnung", "convert wire cross-section", nullptr,
         nullptr},
        {GroupBox2, "Kabelquerschnitt-Umrechnung", "convert wire cross-section", nullptr, nullptr},
        {CheckBoxnr, "Anzahl", "number", nullptr, nullptr},
        {Button5, nullptr, nullptr, "kopiere Gesamt-Querschnitt zu Leitungsverlust",
         "copy total cross-section to wire loss"},
    };
    table.insert(table.end(), std::begin(texts), std::end(texts));
    // The materials keep the chosen one; the box's own text is the caption while none is chosen.
    const int material = ComboBox2->itemIndex();
    std::vector<std::string> items;
    for (const circuits::Material& m : circuits::kMaterials) items.emplace_back(english ? m.english : m.german);
    ComboBox2->setItems(items);
    if (material >= 0)
        ComboBox2->setItemIndex(material);
    else
        ComboBox2->setText(english ? "material" : "Material");
    // The cross-sections in the language's decimal mark, the chosen one kept.
    const int area = ComboBox1->itemIndex();
    items.clear();
    // "0.5" becomes "0,5" in German. `typedSection` compares the box's text with these items, so
    // list and text have to use the same decimal mark.
    for (const char* a : kSpeakerCableAreas) items.push_back(LocalizeDecimalMark(a, 0));
    ComboBox1->setItems(items);
    if (area >= 0) ComboBox1->setItemIndex(area);
    // The designed numbers the user has not changed, and the conductance shown beside them.
    const frame::StartText starts[] = {
        {LVREdit8, "0.01721"}, {LVREdit9, "0.393"}, {LVREdit0, "0.0175"}, {LVREdit1, "1.5"}, {Edit7, "0.50"}};
    frame::localizeStartTexts(starts);
    // Compared with a point so that both the German and the English form of the designed caption
    // are recognised. A conductance that `LVREdit0Change` has computed to another text is left as
    // it is.
    if (CommaToPoint(LabelSiemens->caption()) == kDesignConductance)
        LabelSiemens->setCaption(LocalizeDecimalMark(kDesignConductance, 0));
    setCaption(english ? "Cables and wires" : "Kabel und Leitungen");
    frame::applyCaptions(table, Inputs, english);
    // These hints depend on the units chosen at the moment, so `CalcLineLoss` and
    // `ConvertWireSize` refresh them as well. The capacitance page has fixed units, and its hints
    // are set here alone.
    applyLineHints(english);
    const frame::RangeHint capacitances[] = {{CEdit1, &kCapacitancePerMetre}, {CEdit2, &kCapacitancePerMetre},
                                             {CEdit3, &kCableLength},         {CEdit4, &kSourceResistance},
                                             {CEdit5, &kCutoffFrequency}};
    frame::applyRangeHints(capacitances, english);
    applyWireHints(english);
}

void Tcables::SetCaptionsGerman() { applyCaptions(false); }
void Tcables::SetCaptionsEnglish() { applyCaptions(true); }

// Connects the controls to the calculations. The calculations write into edits that have change
// handlers themselves, so for a quantity that can be solved the handler first checks that its edit
// is an input at the moment. Without that check a result would be taken for typing and start the
// calculation again.
void Tcables::connectHandlers() {
    OnShow = handler(this, &Tcables::FormShow);
    OnActivate = handler(this, &Tcables::FormActivate);
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr}, Button1, {});
    SpeedButton4->OnClick = handler(this, &Tcables::SpeedButton4Click);
    TabbedNotebook1->OnChanging = handler(this, &Tcables::TabbedNotebook1Change);
    TabbedNotebook1->OnClick = handler(this, &Tcables::TabbedNotebook1Click);
    ComboBox1->OnChange = [this](Control&) { CalcSpeakerCableLoss(); };

    ComboBox2->OnChange = handler(this, &Tcables::ComboBox2Change);
    // The start of a chain: `ApplyConductorTemperature` writes `LVREdit0`, whose own handler
    // updates the conductance and then the line loss. These three controls therefore need no
    // direct call of `CalcLineLoss`.
    const auto temperature = [this](Control&) { ApplyConductorTemperature(); };
    LVREdit8->OnChange = temperature;
    LVREdit9->OnChange = temperature;
    ScrollBar3->OnChange = temperature;
    LVREdit0->OnChange = handler(this, &Tcables::LVREdit0Change);
    for (RadioButton* r : {LVRButton0, LVRButton1, LVRButton2, LVRButton7})
        r->OnClick = [this](Control&) {
            // The choice comes first so that the newly solved edit is locked and the previous one
            // is open again when the results are written.
            applyLineSolveChoice();
            CalcLineLoss();
        };
    const auto lineLoss = [this](Control&) { CalcLineLoss(); };
    // A solved edit holds the result; its change starts nothing.
    const std::pair<Edit*, RadioButton*> solvable[] = {{LVREdit1, LVRButton1}, {LVREdit2, LVRButton2},
                                                       {LVREdit7, LVRButton7}};
    for (const auto& [edit, solve] : solvable)
        edit->OnChange = [this, solve](Control&) {
            if (!solve->checked()) CalcLineLoss();
        };
    for (Edit* e : {LVREdit3, LVREdit4, LVREdit5, LVREdit6}) e->OnChange = lineLoss;
    for (Control* c : {static_cast<Control*>(CheckBox1), static_cast<Control*>(LVRButton3),
                       static_cast<Control*>(LVRButton4), static_cast<Control*>(LVRButton5)})
        c->OnClick = lineLoss;
    Label23->OnDblClick = handler(this, &Tcables::Label23DblClick);
    Label34->OnDblClick = handler(this, &Tcables::Label34DblClick);
    Label37->OnDblClick = handler(this, &Tcables::Label37DblClick);

    // `ShowCableType` has to run first: it can move the solve choice away from a capacitance the
    // new type does not have, and `CalcCableCapacitance` reads that choice.
    const auto cableType = [this](Control&) {
        ShowCableType();
        CalcCableCapacitance();
    };
    ScrollBar2->OnChange = cableType;
    for (int q = circuits::kCll; q <= circuits::kCutoff; ++q) {
        capacitanceButton(q)->OnClick = cableType;
        // Captured by value, so that each edit's handler tests the button of its own quantity
        // after the loop has moved on.
        RadioButton* solve = capacitanceButton(q);
        capacitanceEdit(q)->OnChange = [this, solve](Control&) {
            if (!solve->checked()) CalcCableCapacitance();
        };
    }
    Button4->OnClick = handler(this, &Tcables::Button4Click);

    // `Edit7` and `Edit8` both lead here. `CheckBoxnr` decides which of them is read and which is
    // written, so a computed strand value is not used as the input of the run that wrote it.
    const auto convert = [this](Control&) { ConvertWireSize(); };
    Edit6->OnChange = convert;
    ScrollBar1->OnChange = convert;
    Edit7->OnChange = convert;
    Edit8->OnChange = convert;
    for (RadioButton* r : {wire1, wire2, wire3, wire4, wire5, wire11, wire12, wire13, wire14, wire15, wire16})
        r->OnClick = convert;
    CheckBoxnr->OnClick = handler(this, &Tcables::CheckBoxnrClick);
    Button5->OnClick = handler(this, &Tcables::Button5Click);
}

// ---- the frame ---------------------------------------------------------------------------

void Tcables::FormShow(Control&) {
    // Settings are read again before colour and language are applied, and the captions are written
    // before the calculations, whose texts and decimal marks depend on the language. The four
    // pages are then computed, not just the visible one.
    Frame.reReadOnShow();
    Frame.applyWindowColor();
    frame::applyLanguage(*this);
    CalcSpeakerCableLoss();
    ConvertWireSize();
    CalcLineLoss();
    ShowCableType();
    CalcCableCapacitance();
}

// Each activation writes the current driver's Re and Znom into the speaker page, so numbers typed
// there for Re and Z are replaced when the window is activated again.
void Tcables::FormActivate(Control&) {
    Frame.reReadOnActivate();
    takeDriverImpedances();
}

void Tcables::showSpeakerCablePage() {
    show();
    TabbedNotebook1->setActivePageIndex(kSpeakerCable);
}

void Tcables::showSpeakerCablePage(double ohm) {
    std::string text = localFixed(ohm, 2);   // 5,33; 52 without its zero decimals
    while (text.back() == '0') text.pop_back();
    // Two decimals put a mark in the text, and the loop above stops at it: "100,00" becomes "100,"
    // and here "100", keeping its own zeros, while "4,50" ends as "4,5".
    if (text.back() == ',' || text.back() == '.') text.pop_back();
    showSpeakerCablePage();   // showing takes the driver's impedances: the array's total after it
    Edit3->setText(text);
}

// One decimal is kept, and the page computes with the text: an Re of 5.53 ohm enters the loss as
// 5.5.
void Tcables::takeDriverImpedances() {
    Edit2->setText(localFixed(CurrentDriver.Re, 1));
    Edit3->setText(localFixed(CurrentDriver.Znom, 1));
}

// Resets the visible page and leaves the inputs of the others alone. Within a page the solve
// choice and the units are set before the numbers, because they decide whether a text counts as
// input and what it means.
void Tcables::SpeedButton4Click(Control&) {
    switch (TabbedNotebook1->activePageIndex()) {
    case kSpeakerCable:
        ComboBox1->setItemIndex(3);
        takeDriverImpedances();
        Edit4->setText("100");
        Edit5->setText("10");
        // The chosen item changes no text: the page is computed once more.
        CalcSpeakerCableLoss();
        break;
    case kLineLoss:
        // Index 1 is copper in `kMaterials`; the two texts below repeat its entry and have to
        // change along with it.
        ComboBox2->setItemIndex(1);
        LVREdit8->setText(LocalizeDecimalMark("0.01721", 0));
        LVREdit9->setText(LocalizeDecimalMark("0.393", 0));
        ScrollBar3->setPosition(25);
        // The resistance becomes the solved quantity first. If section or length were still
        // solved, a calculation started by one of the following texts would write its result over
        // the default.
        LVRButton7->setChecked(true);
        CheckBox1->setChecked(true);
        LVREdit1->setText(LocalizeDecimalMark("1.5", 0));
        LVREdit2->setText("10");
        // The unit captions have no change handler, so they take effect with the `CalcLineLoss` at
        // the end of this case.
        Label37->setCaption("m");
        Label23->setCaption("mOhm");
        LVREdit6->setText("12");
        LVREdit3->setText("10");
        CalcLineLoss();
        break;
    case kCapacitance:
        // Solving goes back to the cutoff frequency before the four inputs are written. The
        // handler of an edit that is still solved ignores its change, so a default written there
        // would not be computed.
        CRButton5->setChecked(true);
        // Position 3 is the balanced cable, the one type that uses both capacitances set below.
        ScrollBar2->setPosition(3);
        CEdit1->setText("90");
        CEdit2->setText("170");
        CEdit3->setText("20");
        CEdit4->setText("600");
        break;
    case kWireSize:
        // AWG is chosen before the "16" is written, so the number is read as a gauge and not as 16
        // mm.
        wire3->setChecked(true);
        ScrollBar1->setPosition(1);
        wire12->setChecked(true);
        CheckBoxnr->setChecked(false);
        Edit8->setText("1");
        Edit6->setText("16");
        break;
    default: break;
    }
}

void Tcables::TabbedNotebook1Change(Control&, int) {}

void Tcables::TabbedNotebook1Click(Control&) {
    const int page = TabbedNotebook1->activePageIndex();
    // The note names one copper resistivity for the calculations, so it is hidden on the line-loss
    // page, where the material can be chosen, and on the conductor-size page.
    Label2->setVisible(page != kLineLoss && page != kWireSize);
    // `Button5` copies a section into `LVREdit1`. While the section is the solved quantity that
    // edit is a result, so the copy is blocked. The choice sits on another page, so testing it on
    // a page change is enough.
    Button5->setEnabled(!LVRButton1->checked());
}

// ---- page 0: speaker cable -------------------------------------------------------------------

void Tcables::CalcSpeakerCableLoss() { Inputs.recompute(0); }

// Looks for the text in the list first, because "2x 1.5" is no number; it is found at index 5 and
// gives 3.0 mm². A typed "1.2" is not in the list and counts as 1.2. Zero, a negative number or
// other text gives -1, which `showSpeakerCableLoss` shows as a red box.
double Tcables::typedSection() const {
    const std::string& text = ComboBox1->text();
    const std::vector<std::string>& items = ComboBox1->items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return circuits::speakerCableSection(int(i));
    return IsNumberText(text) && ParseNumber(text) > 1e-11 ? ParseNumber(text) : -1;
}

// Writes the result labels of the speaker page. `values` is null when an input is out of range; a
// Z below Re or an unusable cross-section sets it to null here too. From then on the numbers are
// NaN and the gauge is 0, so that no result of earlier inputs stays on the screen.
void Tcables::showSpeakerCableLoss(const frame::Values* values) {
    const bool english = isEnglish();
    Label1->setCaption((english ? "Q based on speaker " : "Güte basiert auf Lautsprecher ") + CurrentDriver.manufactor +
                       " " + CurrentDriver.name);
    // Taken from the edits, since `values` may be null. The rule below counts as met in that case,
    // so an input that is already out of range does not get the Re and Z message on top. Equal
    // values pass: 8 and 8 is allowed.
    const double re = Inputs.value(*Edit2), z = Inputs.value(*Edit3);
    // Z is at least Re: the one typed last is red and says so.
    if (Inputs.applyRule({Edit2, Edit3}, !values || !(z < re), {"Z nicht unter Re", "Z not below Re"}))
        values = nullptr;
    // The cross-section: an item of the list or a typed number above 0.
    const double a = typedSection();
    ComboBox1->setColor(a > 0 ? colors::Window : colors::Red);
    if (!(a > 0)) values = nullptr;
    constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();   // shown as "?"
    // The eight entries fill `u` to `levelDrop` in the order of declaration. `gauge` comes next as
    // an int and keeps its 0, so `dQ` and `qtsNew` are set by name. A field inserted before
    // `gauge` would shift this list.
    circuits::SpeakerCableLoss r{kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown};
    r.dQ = r.qtsNew = kUnknown;
    // The old Q comes from the current driver on each run and is not an input of the page; it is
    // shown even while the results are unknown.
    const double qts = CurrentDriver.Qts;
    if (values) {
        // Indexes 2 and 3 are power and length, by the order of the fields in
        // `createSpeakerCablePage`.
        r = circuits::speakerCableLoss(re, z, (*values)[2], (*values)[3], a, qts);
        Label14->setCaption(circuits::minSectionText(r, a, english));
    } else {
        // The minimum belongs to the inputs; with one of them red it is unknown.
        Label14->setCaption(english ? "min. necessary cross section ? mm²" : "minimal nötiger Querschnitt ? mm²");
    }
    Gauge1->setProgress(values ? r.gauge : 0);
    const auto n = speakerNumber;
    if (english) {
        Label15->setCaption("quality rise dQ = " + n(r.dQ, 1) + " %, Qts new = " + n(r.qtsNew, 3) + " (old " +
                            n(qts, 3) + ")");
        Label12->setCaption("new amp output power P = " + n(r.pAmp, 1) + " W, voltage U = " + n(r.u, 1) +
                            " V, current I = " + n(r.i, 2) + " A");
        Label18->setCaption("cable loss P = " + n(r.pLoss, 2) + " W, Rseries = " + n(r.rc, 3) +
                            " Ohm, voltage drop dU = " + n(r.dU, 2) + " V");
        Label13->setCaption("new speaker output power P = " + n(r.pSpeaker, 1) + " W");
        Label16->setCaption("level drop = " + n(r.levelDrop, 2) + " dB");
    } else {
        Label15->setCaption("Gütenanhebung dQ = " + n(r.dQ, 1) + " %, Qts neu = " + n(r.qtsNew, 3) + " (alt " +
                            n(qts, 3) + ")");
        Label12->setCaption("neue Verstärkerleistung P = " + n(r.pAmp, 1) + " W, Spannung U = " + n(r.u, 1) +
                            " V, Strom I = " + n(r.i, 2) + " A");
        Label18->setCaption("Kabelverluste P = " + n(r.pLoss, 2) + " W, Rseriell = " + n(r.rc, 3) +
                            " Ohm, Spannungsabfall dU = " + n(r.dU, 2) + " V");
        Label13->setCaption("neue Leistung am Lautsprecher P = " + n(r.pSpeaker, 1) + " W");
        Label16->setCaption("Pegelabfall = " + n(r.levelDrop, 2) + " dB");
    }
}

// ---- page 1: line loss -----------------------------------------------------------------------

void Tcables::ComboBox2Change(Control&) {
    // Back to 25 °C, so that a new material is not shown at the temperature set for the previous
    // one. Copper then gives 0.01721 · (1 + 0.00393 · 5) = 0.01755, which appears as 0.0175.
    ScrollBar3->setPosition(25);
    const int i = ComboBox2->itemIndex();
    // A typed material name has index -1 and gets the values of copper.
    const bool known = i >= 0 && i < int(circuits::kMaterials.size());
    LVREdit8->setText(LocalizeDecimalMark(known ? circuits::kMaterials[std::size_t(i)].rho20 : "0.01721", 0));
    LVREdit9->setText(LocalizeDecimalMark(known ? circuits::kMaterials[std::size_t(i)].alpha : "0.393", 0));
}

// Derives the resistivity at the scroll bar's temperature and puts it into `LVREdit0`; the change
// handler of that edit carries it on to the conductance and the line loss. The following steps
// therefore compute with the text of four decimals, not with the full value.
void Tcables::ApplyConductorTemperature() {
    const double rho20 = ruledValue(*LVREdit8, kResistivity);
    const double alpha = ruledValue(*LVREdit9, kCoefficient);
    const int t = ScrollBar3->position();
    Label44->setCaption(std::to_string(t) + " °C");
    // A red resistivity or coefficient leaves no resistivity to compute with.
    const bool known = LVREdit8->color() != colors::Red && LVREdit9->color() != colors::Red;
    const double rho = known ? circuits::resistivityAt(rho20, alpha, t) : -1;
    // A steep coefficient can push the result to zero or below: 2 %/K at -40 °C gives the factor 1
    // - 1.2. Such a value is outside the rule and becomes "?".
    LVREdit0->setText(kResistivity.contains(rho) ? localFixed(rho, 4) : std::string("?"));
}

void Tcables::LVREdit0Change(Control&) {
    const double rho = ruledValue(*LVREdit0, kResistivity);
    // Ohm·mm²/m is 10^-6 ohm·m, so the conductivity is 10^6/rho S/m: 0.0175 gives 57.1 million.
    // The test comes first and keeps a zero or unknown resistivity out of the division.
    LabelSiemens->setCaption(rho <= kZero ? std::string("k=?")
                                          : "k= " + LocalizeDecimalMark(FormatSiPrefix(3, 2, 1e6 / rho), 0) + "S/m");
    if (!LVRButton0->checked()) CalcLineLoss();
}

// Locks the edit of the solved quantity and opens the others. The pairs must match the ones in
// `connectHandlers`, or an edit could be locked while it still counts as input.
void Tcables::applyLineSolveChoice() {
    const std::pair<RadioButton*, Edit*> pairs[] = {
        {LVRButton0, LVREdit0}, {LVRButton1, LVREdit1}, {LVRButton2, LVREdit2}, {LVRButton7, LVREdit7}};
    for (const auto& [button, edit] : pairs) edit->setEnabled(!button->checked());
}

// The rule shown for length and resistance follows the unit captions in the same way as
// `CalcLineLoss` picks its rules, so hint and colouring name the same limits.
void Tcables::applyLineHints(bool english) {
    const frame::RangeHint hints[] = {
        {LVREdit8, &kResistivity},
        {LVREdit9, &kCoefficient},
        {LVREdit0, &kResistivity},
        {LVREdit1, &kLineSection},
        {LVREdit2, Label37->caption() == "mm" ? &kLineLengthMm : &kLineLengthM},
        {LVREdit7, Label23->caption() == "mOhm" ? &kLineMilliOhm : &kLineOhm},
        {LVREdit6, &kSupply},
        {LVREdit3, &kCurrent},
    };
    frame::applyRangeHints(hints, english);
}

// Solves section, length or resistance from R = rho·l/A and then derives drop and loss from
// current and supply. The calculation runs in mm², metres of total conductor and ohms; units and
// the return conductor matter when edits are read and written. With 0.0175, 1.5 mm², 10 m doubled
// and 10 A: R = 0.233 ohm, the drop is 2.33 V or 19.4 % of 12 V, and 23.3 W of 120 W are lost.
void Tcables::CalcLineLoss() {
    const bool milliOhm = Label23->caption() == "mOhm";
    const bool millimetre = Label37->caption() == "mm";
    applyLineHints(isEnglish());
    const double rho = ruledValue(*LVREdit0, kResistivity);
    // -1 stands for a quantity that is not known yet; the tests below turn it away together with
    // zero, so none of the divisions meets a zero divisor.
    double a = -1, l = -1, r = -1;   // mm², total m, ohm
    bool solved = false;
    const auto readLength = [&] {
        double v = ruledValue(*LVREdit2, millimetre ? kLineLengthMm : kLineLengthM);
        if (v <= kZero) return -1.0;
        // The edit holds the one-way length; x2 adds the return conductor. 500 mm with x2
        // therefore counts as 1 m.
        if (CheckBox1->checked()) v *= 2;
        return millimetre ? v / 1000 : v;
    };
    const auto readResistance = [&] {
        const double v = ruledValue(*LVREdit7, milliOhm ? kLineMilliOhm : kLineOhm);
        return v <= kZero ? -1.0 : milliOhm ? v / 1000 : v;
    };
    const auto readSection = [&] { return ruledValue(*LVREdit1, kLineSection); };
    const bool english = isEnglish();
    const char* const resistanceText = english ? "resistance of wire R= " : "Widerstand des Kabels R= ";
    const char* const lengthText = english ? "total length of wire l= " : "Gesamtlänge des Leiters l= ";
    const char* const lossText = english ? "loss : " : "Abfall : ";
    // The "?" can be read back later, when another quantity is chosen to be solved; `ruledValue`
    // then takes it as unknown and does not colour it red.
    const auto unknown = [&](Edit* solvedEdit) {
        solvedEdit->setText("?");
        Label4->setCaption(std::string(resistanceText) + "? Ohm");
        Label20->setCaption(std::string(lengthText) + "? m");
    };
    if (LVRButton1->checked()) {
        l = readLength();
        r = readResistance();
        if (rho <= kZero || l <= kZero || r <= kZero) {
            unknown(LVREdit1);
        } else {
            a = rho * l / r;
            LVREdit1->setText(localFixed(a, 3));
            solved = true;
        }
    } else if (LVRButton2->checked()) {
        a = readSection();
        r = readResistance();
        if (rho <= kZero || a <= kZero || r <= kZero) {
            unknown(LVREdit2);
        } else {
            l = r / rho * a;
            // The reverse of `readLength`: a total of 20 m with x2 is written as 10 m, or as 10000
            // in mm.
            const double single = (CheckBox1->checked() ? l / 2 : l) * (millimetre ? 1000 : 1);
            LVREdit2->setText(localFixed(single, 2));
            solved = true;
        }
    } else if (LVRButton7->checked()) {
        a = readSection();
        l = readLength();
        if (rho <= kZero || a <= kZero || l <= kZero) {
            unknown(LVREdit7);
        } else {
            r = rho * l / a;
            LVREdit7->setText(localFixed(milliOhm ? r * 1000 : r, 2));
            solved = true;
        }
    }
    if (solved) {
        Label4->setCaption(resistanceText + FormatSiPrefix(2, 2, r) + "Ohm");
        Label20->setCaption(lengthText + FormatSiPrefix(2, 2, l) + "m");
    }
    // Both are read even when nothing was solved, because reading an edit is also what colours it.
    const double i = ruledValue(*LVREdit3, kCurrent);
    const double u = ruledValue(*LVREdit6, kSupply);
    if (!solved || rho <= kZero || a <= kZero || l <= kZero || r <= kZero || i <= kZero || u <= kZero) {
        LVREdit4->setText("?");
        LVREdit5->setText("?");
        Label21->setCaption(std::string(lossText) + "? W / ? W ");
        return;
    }
    // From here on r is the unrounded resistance if it was solved; the two decimals in the edit do
    // not affect drop and loss.
    const double dU = r * i;
    LVREdit4->setText(localFixed(Label34->caption() == "mV" ? dU * 1000 : dU, 1));
    LVREdit5->setText(localFixed(dU * 100 / u, 1));
    // The lost power I²·R beside the power I·U drawn from the supply.
    Label21->setCaption(lossText +
                        LocalizeDecimalMark(FormatSiPrefix(2, 2, i * i * r), 0) + "W / " + localFixed(i * u, 1) + " W ");
}

// Changes the unit, not the number: a typed 250 turns from milliohms into ohms. If the resistance
// is the solved quantity, the new calculation writes it in the new unit instead. The other two
// unit labels work alike, except that the voltage drop is an output in either case.
void Tcables::Label23DblClick(Control&) {
    Label23->setCaption(Label23->caption() == "Ohm" ? "mOhm" : "Ohm");
    CalcLineLoss();
}

void Tcables::Label34DblClick(Control&) {
    Label34->setCaption(Label34->caption() == "mV" ? "V" : "mV");
    CalcLineLoss();
}

void Tcables::Label37DblClick(Control&) {
    Label37->setCaption(Label37->caption() == "m" ? "mm" : "m");
    CalcLineLoss();
}

// ---- page 2: cable capacitance -----------------------------------------------------------------

Edit* Tcables::capacitanceEdit(int q) const {
    // In the order of `CableQuantity`, as are the buttons below; q is used as an index without a
    // check and has to lie between `kCll` and `kCutoff`.
    Edit* const edits[] = {CEdit1, CEdit2, CEdit3, CEdit4, CEdit5};
    return edits[q];
}

RadioButton* Tcables::capacitanceButton(int q) const {
    RadioButton* const buttons[] = {CRButton1, CRButton2, CRButton3, CRButton4, CRButton5};
    return buttons[q];
}

// Adapts the page to the cable type: a coaxial cable has no L-L capacitance and a twin wire no L-S
// capacitance. If the capacitance that disappears was the solved one, the choice moves to the
// remaining one, since the solved quantity would otherwise be hidden.
void Tcables::ShowCableType() {
    const int type = ScrollBar2->position();
    const bool english = isEnglish();
    const bool cll = type != 1, cls = type != 2;
    if (type == 1) {
        Label6->setCaption(english ? "koax cable" : "Koaxialkabel");
        if (CRButton1->checked()) CRButton2->setChecked(true);
    } else if (type == 2) {
        Label6->setCaption(english ? "twin wire" : "Doppelader");
        if (CRButton2->checked()) CRButton1->setChecked(true);
    } else {
        Label6->setCaption(english ? "balanced shielded cable" : "symmetrisches Schirmkabel");
    }
    CEdit1->setVisible(cll);
    CRButton1->setVisible(cll);
    CEdit2->setVisible(cls);
    CRButton2->setVisible(cls);
    CapImage1->setVisible(type == 1);
    CapImage2->setVisible(type == 2);
    CapImage3->setVisible(type == 3);
    // Stands last because the solve choice may have moved above; the edits are locked according to
    // the final choice.
    for (int q = circuits::kCll; q <= circuits::kCutoff; ++q)
        capacitanceEdit(q)->setEnabled(!capacitanceButton(q)->checked());
}

// Reads the quantities the cable type uses, solves the chosen one and derives total capacitance
// and phase. With the start values 90 + 170/2 = 175 pF/m, 20 m makes 3.5 nF; at 600 ohm that gives
// a cutoff of 75.788 kHz and -14.8° at 20 kHz.
void Tcables::CalcCableCapacitance() {
    using namespace circuits;
    const frame::RangeRule* const kCapacitanceRules[] = {&kCapacitancePerMetre, &kCapacitancePerMetre, &kCableLength,
                                                         &kSourceResistance, &kCutoffFrequency};
    // The positions 1 to 3 of the scroll bar are the values of `CableType`.
    const auto type = CableType(ScrollBar2->position());
    int solved = -1;
    for (int q = kCll; q <= kCutoff; ++q)
        if (capacitanceButton(q)->checked()) solved = q;
    // A capacitance the type does not use stays 0 and is neither read nor coloured, so a leftover
    // text in its hidden edit cannot make the input invalid.
    std::array<double, 5> v{};
    bool valid = true;
    for (int q = kCll; q <= kCutoff; ++q) {
        const bool used = !(q == kCll && type == CableType::Coaxial) && !(q == kCls && type == CableType::TwinWire);
        if (q == solved || !used) continue;
        v[std::size_t(q)] = ruledValue(*capacitanceEdit(q), *kCapacitanceRules[q]);
        // The loop goes on after a bad input, so that each edit in use gets its colour in the same
        // run.
        valid = valid && v[std::size_t(q)] > kZero;
    }
    double c = 0;
    if (!valid || solved < 0) {
        if (solved >= 0) capacitanceEdit(solved)->setText("?");
        Label19->setCaption("Cs = ? F/m, C total = ? F");
    } else {
        const double result = solveCable(type, CableQuantity(solved), v);
        // The result joins the inputs so that the total capacitance below comes from a complete
        // set, with the unrounded value.
        v[std::size_t(solved)] = result;
        capacitanceEdit(solved)->setText(localFixed(result, solved == kCutoff ? 3 : 1));
        c = effectiveCapacitance(type, v[kCll], v[kCls]) * v[kLength] * 1e-12;
        Label19->setCaption("Cs = " + LocalizeDecimalMark(FormatSiPrefix(2, 2, c / v[kLength]), 0) + "F/m, " +
                            "C total = " + LocalizeDecimalMark(FormatSiPrefix(2, 2, c), 0) + "F");
    }
    // With invalid input c is still 0, and `phaseAt20kHz` then returns nothing, which shows as
    // "phi ?".
    const std::optional<double> phase = phaseAt20kHz(c, v[kSource]);
    Label42->setCaption(phase ? "(phi =" + localFixed(*phase, 1) + "° @ 20 kHz)" : std::string("phi ?"));
}

void Tcables::Button4Click(Control&) {
    CEdit1->setText("90");
    CEdit2->setText("170");
}

// ---- page 3: conductor sizes ---------------------------------------------------------------------

void Tcables::ConvertWireSize() {
    using namespace circuits;
    // The input is brought to a diameter d in mm and an area a in mm²; the other units come from
    // these two. Next the n parallel conductors are summed, and their area is divided into
    // strands. 16 AWG gives d = 1.29 mm and a = 1.31 mm².
    const int n = ScrollBar1->position();
    Label24->setCaption(std::to_string(n) + " x");
    const bool english = isEnglish();
    const std::string ua = " mm²";
    const int unit = conductorUnit();
    applyWireHints(english);
    const double input = IsNumberText(Edit6->text()) ? ParseNumber(Edit6->text()) : -1;
    // Unusable input still passes through the formulas and may give NaN; `valid` decides whether a
    // number is shown.
    bool valid = kConductor[unit].contains(input);
    double d = 0, a = 0, g = 0, inch = 0, kcmil = 0;
    if (wire1->checked()) {
        d = input;
    } else if (wire2->checked()) {
        a = input;
        d = diameterFromArea(a);
    } else if (wire3->checked()) {
        // A gauge number above 0, or the sizes from 1/0 up as "0", "00" .. or n/0.
        g = input;
        if (!(input > kZero)) {
            // "00" reads as the number 0 and "3/0" as no number, so both get here and become -1
            // and -2. The lower limit is 1 - 10 = -9, so 10/0 is accepted and 11/0 is not. Text
            // that is no gauge gives 1 and fails the first test.
            g = ParseAwg(Edit6->text());
            valid = g <= 0 && g >= 1 - kThickestGauge;
        }
        d = diameterFromGauge(g);
    } else if (wire4->checked()) {
        d = input * 25.4;
    } else if (wire5->checked()) {
        // One kcmil counts as 0.5067 mm² throughout this method, so a value converted there and
        // back is unchanged.
        a = input * 0.5067;
        d = diameterFromArea(a);
    }
    // An area that was given is kept, and in the next line a given gauge; just the missing ones
    // are derived, so the input is not altered by a detour through the diameter.
    if (!wire2->checked() && !wire5->checked()) a = areaFromDiameter(d);
    if (!wire3->checked()) g = gaugeFromDiameter(d);
    inch = d / 25.4;
    kcmil = a / 0.5067;
    valid = valid && std::isfinite(d) && std::isfinite(a) && d > kZero;
    frame::colourEdit(*Edit6, valid);
    // Without a valid size each label keeps its unit with "?".
    Label* const single[] = {Label25, Label26, Label27, Label28};
    {
        const auto shown = [valid](double v, int decimals) { return valid ? localFixed(v, decimals) : "?"; };
        const std::string mm = shown(d, 2) + " mm", area = shown(a, 2) + ua,
                          gauge = (valid ? LocalizeDecimalMark(gaugeText(g), 0) : "?") + " AWG",
                          in = shown(inch, 4) + " in", kc = shown(kcmil, 2) + " kcmil";
        std::string texts[4];
        // The four labels list the units other than the input's, in the order mm, mm², AWG, inch,
        // kcmil, so what a label shows depends on the chosen unit.
        if (wire1->checked()) texts[0] = area, texts[1] = gauge, texts[2] = in, texts[3] = kc;
        if (wire2->checked()) texts[0] = mm, texts[1] = gauge, texts[2] = in, texts[3] = kc;
        if (wire3->checked()) texts[0] = mm, texts[1] = area, texts[2] = in, texts[3] = kc;
        if (wire4->checked()) texts[0] = mm, texts[1] = area, texts[2] = gauge, texts[3] = kc;
        if (wire5->checked()) texts[0] = mm, texts[1] = area, texts[2] = gauge, texts[3] = in;
        for (int i = 0; i < 4; ++i) single[i]->setCaption(texts[i]);
    }
    double totalArea = 0;
    if (!valid) {
        // The blank between "?" and the unit is needed: `Button5Click` cuts the caption of
        // `Label30` at its first blank.
        for (auto [l, unit] : {std::pair{Label29, " mm"}, {Label30, ua.c_str()}, {Label31, " AWG"}, {Label32, " in"},
                               {Label33, " kcmil"}})
            l->setCaption(std::string("?") + unit);
    } else {
        // Areas add up, so the single conductor of equal area has √n times the diameter: four of
        // 16 AWG give 2.58 mm, 5.23 mm² and about 10 AWG.
        const double root = std::sqrt(double(n));
        const double dn = root * d;
        totalArea = n * a;
        Label29->setCaption(localFixed(dn, 1) + " mm");
        Label30->setCaption(localFixed(totalArea, 2) + ua);
        Label31->setCaption(localFixed(gaugeFromDiameter(dn), 1) + " AWG");
        Label32->setCaption(localFixed(root * inch, 4) + " in");
        Label33->setCaption(localFixed(n * kcmil, 2) + " kcmil");
    }
    // The strands: the count from the size, or the size from the count; "?" while
    // the total or the given one is unknown.
    if (CheckBoxnr->checked()) {
        const double v = ruledValue(*Edit7, kStrand[strandUnit()]);
        if (!valid || v <= kZero) {
            Edit8->setText("?");
            return;
        }
        // The strand is brought to an area in mm²; for `wire12` the input already is one. The
        // count is the quotient of the areas: 1.31 mm² in strands of 0.05 mm² makes about 26.
        double strand = v;
        if (wire11->checked()) strand = areaFromDiameter(v);
        if (wire13->checked()) strand = areaFromDiameter(diameterFromGauge(v));
        if (wire14->checked()) strand = areaFromDiameter(25.4 * v);
        if (wire15->checked()) strand = 0.5067 * v;
        // A thousand cmil make one kcmil, hence the additional division.
        if (wire16->checked()) strand = v * 0.5067 / 1000;
        const double count = totalArea / strand;
        Edit8->setText(std::isfinite(count) ? FormatSignificant(count, 2) : std::string("?"));
    } else {
        const double c = ruledValue(*Edit8, kStrandCount);
        if (!valid || c <= kZero) {
            Edit7->setText("?");
            return;
        }
        // The total area is shared evenly among the strands: 1.31 mm² in 19 strands is 0.069 mm²
        // each, a diameter of 0.30 mm. Each `if` below replaces the area with the chosen unit, and
        // mm² needs no change.
        const double strand = totalArea / c;
        const double d1 = diameterFromArea(strand);
        double size = strand;
        if (wire11->checked()) size = d1;
        if (wire13->checked()) size = gaugeFromDiameter(d1);
        if (wire14->checked()) size = d1 / 25.4;
        if (wire15->checked()) size = strand / 0.5067;
        if (wire16->checked()) size = strand * 1000 / 0.5067;
        // A very small count could make the quotient overflow; such a size is shown as "?" and not
        // formatted.
        if (!std::isfinite(size))
            Edit7->setText("?");
        else
            Edit7->setText(wire13->checked() ? FormatAwg(size) : FormatSignificant(size, 3));
    }
}

// The position serves as an index into `kConductor`. Without a checked button it gives 2, AWG,
// which is also the unit the page starts with.
int Tcables::conductorUnit() const {
    RadioButton* const units[] = {wire1, wire2, wire3, wire4, wire5};
    for (int i = 0; i < 5; ++i)
        if (units[i]->checked()) return i;
    return 2;
}

// Works like `conductorUnit` for the index into `kStrand`, with mm² as the fallback.
int Tcables::strandUnit() const {
    RadioButton* const units[] = {wire11, wire12, wire13, wire14, wire15, wire16};
    for (int i = 0; i < 6; ++i)
        if (units[i]->checked()) return i;
    return 1;
}

// `ConvertWireSize` calls this on each run, so a click on a unit button brings the range of the
// new unit into the hint. AWG gets its own text, because the numeric range 0 to 50 does not tell
// that 00 or 3/0 can be typed.
void Tcables::applyWireHints(bool english) {
    const int unit = conductorUnit();
    const frame::RangeHint hints[] = {
        {Edit6, &kConductor[unit],
         unit == 2 ? frame::Text{"Drahtstärke in AWG, ab 1/0 auch 0, 00, 000 oder n/0 bis 10/0",
                                 "gauge in AWG, from 1/0 also 0, 00, 000 or n/0 up to 10/0"}
                   : frame::Text{}},
        {Edit7, &kStrand[strandUnit()]},
        {Edit8, &kStrandCount},
    };
    frame::applyRangeHints(hints, english);
}

// Checked means that the strand size is given and the count is computed, unchecked the reverse.
// The result's edit is locked before the conversion writes into it.
void Tcables::CheckBoxnrClick(Control&) {
    Edit7->setEnabled(CheckBoxnr->checked());
    Edit8->setEnabled(!CheckBoxnr->checked());
    ConvertWireSize();
}

void Tcables::Button5Click(Control&) {
    // The number before the unit; nothing while the total is unknown.
    const std::string text = Label30->caption();
    // The first blank ends the number: "5,23 mm²" gives "5,23" in the language's decimal mark, as
    // `LVREdit1` expects it. "? mm²" gives "?", which is no number, so the section on the
    // line-loss page is emptied.
    const std::size_t blank = text.find(' ');
    const std::string number = blank == std::string::npos ? std::string() : text.substr(0, blank);
    LVREdit1->setText(IsNumberText(number) ? number : std::string());
    TabbedNotebook1->setActivePageIndex(kLineLoss);
}
