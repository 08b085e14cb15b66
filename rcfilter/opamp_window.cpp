/*
 * Runs a window that computes an op-amp gain stage and its bandwidth and passes the gain on to the
 * RC filter chain. The controls hold the inputs: changes lead to CalcOpampGain or
 * CalcOpampBandwidth, which read edits and unit labels, colour the inputs and write results into
 * the disabled edits. SetOpampVariant has to run before CalcOpampGain, because the enabled state
 * it sets keeps those written results from starting a new calculation. A valid gain stays in
 * OpampGainDb and OpampGainFactor, from which AddOpampGainStep builds a chain step.
 */
#include "rcfilter/opamp_window.h"

#include <array>
#include <cmath>
#include <memory>

#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/filter_chain_steps.h"
#include "frame/resistor_hand_overs.h"
#include "frame/tool_window.h"
#include "frame/unit_switch.h"
#include "frame/window_captions.h"
#include "rcfilter/opamp_calc.h"

using namespace platform;
using frame::localNumber;

TOPV* OPV = nullptr;

namespace {

// What the shared frame needs to know about this window: printing covers the window only, nothing
// is saved, and the colour is taken anew on paint as well as on show.
const frame::WindowRow kOpampRow{
    .settingsSection = "", .family = frame::kNoFamily, .configSection = "",
    .help = {"#Electronics_modules", "#Elektronikmodule", "", 0}, .saveName = "",
    .saveKinds = frame::SaveKinds::None, .print = frame::PrintKind::WindowOnly, .asksAboutDriver = false,
    .writesSaveDate = false, .drawsOnRequest = false, .onPaint = frame::kColor,
    .onShow = frame::kLanguage | frame::kColor | frame::kOnlineHelp, .onActivate = 0};

/// The presets of the op-amp types: gain-bandwidth product (MHz) and open-loop gain (dB).
struct Preset {
    // The numbers are kept as text because they go straight into the edits. They are written with
    // a point, which ComboBox1Change adapts to the local decimal mark.
    const char* name;
    const char* gbw;
    const char* openLoop;
};
// The order matters: the combo box is filled from this table, and its item index is used to look
// the preset up again.
constexpr Preset kPresets[] = {{"LM324", "1.2", "90"},  {"LM358", "0.7", "88"},     {"LM741", "0.437", "83"},
                               {"LM4562", "10", "125"}, {"MAX4239", "6.5", "125"},  {"NE5532", "10", "80"},
                               {"OPA2134", "8", "104"}, {"OPA2340", "5.5", "100"},  {"OAP335", "2", "110"},
                               {"TL072", "2", "83"}};

bool positive(double v) { return v > 1e-11; }
// The ranges of the inputs, in V, Ohm, dB, MHz and kHz whatever unit an edit shows.
constexpr frame::Range kVoltage = frame::aboveUpTo(0, 1000);
// 1e6 mV is the same limit as the 1000 V of kVoltage.
constexpr frame::Range kMillivolts = frame::aboveUpTo(0, 1e6);   // U1's range in the unit it starts with
constexpr frame::Range kResistance = frame::aboveUpTo(0, 1e9);
constexpr frame::Range kGainDb = frame::between(-200, 200);
constexpr frame::Range kGainFactor = frame::aboveUpTo(0, 1e10);   // up to 200 dB
constexpr frame::Range kGbwMhz = frame::aboveUpTo(0, 10000);
constexpr frame::Range kPositiveDb = frame::aboveUpTo(0, 200);
constexpr frame::Range kCutoffKhz = frame::aboveUpTo(0, 100000);
/// A computed gain beyond this many dB is doubtful.
constexpr double kDoubtfulGainDb = 120;

// The substitute must lie outside the valid range of the edit so that unreadable text is rejected
// like a bad number. -1 does that for quantities above 0; the gain in dB needs another value.
double number(const Edit& e, double substitute = -1) {
    return IsNumberText(e.text()) ? ParseNumber(e.text()) : substitute;
}

/// The two schematics: an amplifier triangle, R2 from the output back to the
/// inverting input and R1 from that input to ground (non-inverting, U1 at
/// the + input) or to the input U1 (inverting, + input grounded).
void drawStage(Canvas& c, int w, int h, bool inverting) {
    // The coordinates are laid out for a picture of 170 by 92 pixels. Only the background, the
    // right end of the output wire and its label follow `w` and `h`, so another size needs new
    // numbers.
    c.brush = Brush{colors::White, BrushStyle::Solid};
    c.fillRect({0, 0, w, h});
    c.pen = Pen{colors::Black, 1, PenStyle::Solid};
    const auto line = [&](int a, int b, int cc, int d) {
        c.moveTo(a, b);
        c.lineTo(cc, d);
    };
    const auto ground = [&](int x, int y) {
        line(x, y, x, y + 6);
        line(x - 6, y + 6, x + 7, y + 6);
    };
    // `minus` and `plus` are the heights of the two inputs, `node` is the x where R1, R2 and the
    // inverting input meet. The tip lies at (24 + 74) / 2 = 49, the height used for the output
    // wire.
    const int x0 = 70, top = 24, bottom = 74, tip = 120, minus = 36, plus = 62, node = 56;
    c.polygon({{x0, top}, {x0, bottom}, {tip, (top + bottom) / 2}});
    c.font.color = colors::Black;
    c.textOut(x0 + 3, minus - 8, "-");
    c.textOut(x0 + 3, plus - 8, "+");
    // The output and R2 back to the inverting input.
    line(tip, 49, w - 6, 49);
    c.textOut(w - 20, 32, "U2");
    line(tip + 10, 49, tip + 10, 10);
    line(tip + 10, 10, node, 10);
    line(node, 10, node, minus);
    line(node, minus, x0, minus);
    // Resistors are drawn over wires that are already there: the white brush covers the piece of
    // wire inside the box. Drawn the other way round, the wire would cross the resistor.
    c.rectangle(78, 5, 100, 15);
    c.textOut(104, 12, "R2");
    // R1 from the inverting input to the left.
    line(8, minus, node, minus);
    c.brush = Brush{colors::White, BrushStyle::Solid};
    c.rectangle(20, minus - 5, 42, minus + 5);
    c.textOut(24, minus + 7, "R1");
    if (inverting) {
        c.textOut(2, minus - 16, "U1");
        line(x0 - 8, plus, x0, plus);
        ground(x0 - 8, plus);
    } else {
        ground(8, minus);
        line(4, plus, x0, plus);
        c.textOut(2, plus + 2, "U1");
    }
}

}  // namespace

TOPV::TOPV() : Form("OPV"), Frame(*this, kOpampRow) {
    // A change of language: the captions and the results.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        SetOpampVariant();
        CalcOpampGain();
        CalcOpampBandwidth();
    }));
    // The controls must exist before the language is applied to them, and connectHandlers comes
    // last because it copies the label and edit pointers into its handlers.
    createControls();
    setPosition(FormPosition::ScreenCenter);
    setBorderStyle(FormBorder::Single);
    frame::applyLanguage(*this);
    connectHandlers();
}

void TOPV::createControls() {
    setClientSize(596, 418);
    setCaption("OPV");
    GroupBox4 = frame::placed<GroupBox>(*this, nullptr, "GroupBox4", 8, 8, 180, 84);
    RadioButtonNON = frame::placed<RadioButton>(*this, GroupBox4, "RadioButtonNON", 10, 18, 160, 17);
    RadioButtonNON->setChecked(true);
    RadioButtonINV = frame::placed<RadioButton>(*this, GroupBox4, "RadioButtonINV", 10, 38, 160, 17);
    RadioButtonINS = frame::placed<RadioButton>(*this, GroupBox4, "RadioButtonINS", 10, 58, 160, 17);
    // The instrument amplifier is shown but cannot be chosen, so the circuit is either
    // non-inverting or inverting.
    RadioButtonINS->setEnabled(false);
    // Both schematics are drawn once here; later the radio buttons merely switch which one is
    // visible. Image1 is the non-inverting stage, Image2 the inverting one.
    for (int i = 0; i < 2; ++i) {
        Image* image = frame::placed<Image>(*this, nullptr, i == 0 ? "Image1" : "Image2", 196, 4, 170, 92);
        image->setPicture(std::make_shared<Picture>(170, 92));
        drawStage(image->picture().canvas(), 170, 92, i == 1);
        image->pictureChanged();
        (i == 0 ? Image1 : Image2) = image;
    }
    Image2->setVisible(false);
    ScrollBar1 = scrollBar(nullptr, "ScrollBar1", 196, 102, 170, 1, 1, 8);
    Label19 = label(nullptr, "Label19", 196, 122);
    Label19->setFontStyle(false, false, true);
    Label19->setCursor(Cursor::Hand);

    GroupBox1 = frame::placed<GroupBox>(*this, nullptr, "GroupBox1", 8, 144, 580, 146);
    // The label members are not set yet while the rows are being built. The test therefore keeps
    // the address of the member and follows it only when it is called.
    const auto enabledCaption = [](Label** l) { return [l] { return (*l)->enabled(); }; };
    struct Row { Edit** edit; const char* name; Label** caption; const char* captionName; frame::Text text;
                 const char* defaultText; frame::Range valid; const char* unit; };
    // The default texts suit variant 1, which gives U1, U2 and R1: 1000 mV, 5 V and 1000 Ohm lead
    // to a gain of 5 and an R2 of 4000 Ohm. R2 and the gain start empty because they are computed.
    const Row rows[] = {
        {&Edit1, "Edit1", &Label1, "Label1", {"Eingangsspannung U1", "input voltage U1"}, "1000", kMillivolts, "mV"},
        {&Edit2, "Edit2", &Label2, "Label2", {"Ausgangsspannung U2", "output voltage U2"}, "5", kVoltage, "V"},
        {&Edit3, "Edit3", &Label3, "Label3", {"Widerstand R1", "resistor R1"}, "1000", kResistance, "Ohm"},
        {&Edit4, "Edit4", &Label4, "Label4", {"Widerstand R2", "resistor R2"}, "", kResistance, "Ohm"},
        {&Edit5, "Edit5", &Label5, "Label5", {"Verstärkung", "gain"}, "", kGainDb, "dB"},
    };
    std::vector<frame::Field> fields;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        const int y = 18 + 24 * int(i);
        Label** caption = r.caption;
        // -10000 stands for unreadable text in the gain row, since -1 dB is a legitimate gain. The
        // test in onChange tells typing from a result: an edit with a disabled caption is being
        // written by CalcOpampGain and must not call it again.
        fields.push_back({.edit = r.edit, .name = r.name, .left = 150, .top = y, .width = 70, .label = r.caption,
                          .labelName = r.captionName, .labelLeft = 10, .labelTop = y + 4, .caption = r.text,
                          .unit = r.unit, .defaultText = r.defaultText, .substitute = i == 4 ? -10000.0 : -1.0,
                          .valid = r.valid, .onChange = [this, caption] {
                              if ((*caption)->enabled()) CalcOpampGain();
                          },
                          .applies = enabledCaption(caption)});
    }
    Inputs.add({.fields = std::move(fields)}, GroupBox1);
    // These captions are state as well as text. CalcOpampGain reads the current unit from them, so
    // each must start with the unit in which its edit's default is written.
    Label11 = label(GroupBox1, "Label11", 226, 22, "mV");
    Label12 = label(GroupBox1, "Label12", 226, 46, "V");
    Label13 = label(GroupBox1, "Label13", 226, 70, "Ohm");
    Label14 = label(GroupBox1, "Label14", 226, 94, "Ohm");
    Label15 = label(GroupBox1, "Label15", 226, 118, "dB");
    // Label6 and Label7 are created inside the list so that they get the same underlined look and
    // hand cursor. Label6 shows the gain in the other unit, Label7 the resistor ratio.
    for (Label* l : {Label11, Label12, Label13, Label14, Label15, Label6 = label(GroupBox1, "Label6", 270, 118),
                     Label7 = label(GroupBox1, "Label7", 330, 94)}) {
        l->setFontStyle(false, false, true);
        l->setCursor(Cursor::Hand);
    }
    Label20 = label(GroupBox1, "Label20", 330, 22);
    Label21 = label(GroupBox1, "Label21", 330, 46);
    Label22 = label(GroupBox1, "Label22", 330, 70);

    GroupBox3 = frame::placed<GroupBox>(*this, nullptr, "GroupBox3", 8, 298, 580, 112);
    Label8 = label(GroupBox3, "Label8", 10, 22);
    ComboBox1 = comboBox(GroupBox3, "ComboBox1", 190, 18, 100, {}, -1, ComboStyle::DropDown);
    std::vector<std::string> items;
    for (const Preset& p : kPresets) items.push_back(p.name);
    ComboBox1->setItems(items);
    ComboBox1->setText("OPA2134");
    // Edit11 and Edit12 trade places as input and result. Each ignores its own changes while its
    // radio button marks it as the computed one, which stops a written result from starting
    // another calculation.
    Inputs.add({.fields = {{.edit = &Edit6, .name = "Edit6", .left = 190, .top = 46, .width = 60, .label = &Label9,
                            .labelName = "Label9", .labelLeft = 10, .labelTop = 50,
                            .caption = {"Verst.-Bandbreiteprodukt (MHz)", "Gain Bandwidth product (MHz)"},
                            .unit = "MHz", .defaultText = "5", .substitute = -1, .valid = kGbwMhz,
                            .usual = frame::between(0.1, 800), .onChange = [this] { CalcOpampBandwidth(); }},
                           {.edit = &Edit7, .name = "Edit7", .left = 190, .top = 74, .width = 60, .label = &Label10,
                            .labelName = "Label10", .labelLeft = 10, .labelTop = 78,
                            .caption = {"Leerlaufverstärkung (dB)", "open-loop-gain (dB)"}, .unit = "dB",
                            .defaultText = "80", .substitute = -1, .valid = kPositiveDb,
                            .usual = frame::between(50, 140), .onChange = [this] { CalcOpampBandwidth(); }},
                           {.edit = &Edit11, .name = "Edit11", .left = 450, .top = 18, .width = 60, .unit = "dB",
                            .defaultText = "40", .substitute = -1, .valid = kPositiveDb,
                            .onChange = [this] { if (!RadioButton11->checked()) CalcOpampBandwidth(); },
                            .applies = [this] { return RadioButton12->checked(); }},
                           {.edit = &Edit12, .name = "Edit12", .left = 450, .top = 46, .width = 60, .unit = "kHz",
                            .defaultText = "30", .substitute = -1, .valid = kCutoffKhz,
                            .onChange = [this] { if (!RadioButton12->checked()) CalcOpampBandwidth(); },
                            .applies = [this] { return RadioButton11->checked(); }}}},
               GroupBox3);
    // The callbacks of Edit11 and Edit12 use these two buttons, so both must exist before one of
    // those callbacks runs.
    RadioButton11 = frame::placed<RadioButton>(*this, GroupBox3, "RadioButton11", 300, 20, 145, 17);
    RadioButton12 = frame::placed<RadioButton>(*this, GroupBox3, "RadioButton12", 300, 48, 145, 17);
    // A ticked button names the quantity to compute. The window starts with the cut-off computed
    // from the gain, which is why Edit12 is locked.
    RadioButton12->setChecked(true);
    Edit12->setEnabled(false);
    Label17 = label(GroupBox3, "Label17", 516, 50, "kHz");
    Label18 = label(GroupBox3, "Label18", 516, 22);
    CheckBox1 = checkBox(GroupBox3, "CheckBox1", 300, 80, 150);
    // Ticked but hidden: AddOpampGainStep still reads it, so a gain is appended to an existing
    // chain instead of replacing it.
    CheckBox1->setChecked(true);
    CheckBox1->setVisible(false);
    Edit8 = edit(GroupBox3, "Edit8", 450, 80, 60, "");
    Edit8->setVisible(false);

    const ButtonPlace row[] = {{&SpeedButton1, "SpeedButton1", Glyph::Close},
                               {&SpeedButton5, "SpeedButton5", Glyph::Update},
                               {&SpeedButton2, "SpeedButton2", Glyph::Print},
                               {&SpeedButton3, "SpeedButton3", Glyph::Help},
                               {&SpeedButton4, "SpeedButton4", Glyph::Right}};
    buttonRow(row, 400, 8);
    for (SpeedButton* b : {SpeedButton1, SpeedButton5, SpeedButton2, SpeedButton3, SpeedButton4}) b->setShowHint(true);
    Button1 = frame::cancelButton(*this, "Button1", 540, 14);
    Button1->setVisible(false);   // Escape still closes; the row holds the buttons
}

// Each row holds the German and English caption, then the German and English hint; a null pair
// leaves that part out. The captions of most input edits are not listed because they come with the
// fields in `Inputs`.
void TOPV::applyTexts(bool english) {
    const std::vector<frame::WindowText> table = {
        {SpeedButton1, nullptr, nullptr, "Fenster schließen", "close window"},
        {SpeedButton5, nullptr, nullptr, "Berechnung aktualisieren", "update calculation"},
        {SpeedButton2, nullptr, nullptr, "Drucken", "print"},
        {SpeedButton3, nullptr, nullptr, "Hilfe", "help"},
        {GroupBox1, "Verstärkung", "gain", nullptr, nullptr},
        {RadioButton11, "Verstärkung", "gain", nullptr, nullptr},
        {GroupBox4, "OPV-Beschaltung", "OP circuit", nullptr, nullptr},
        {RadioButtonNON, "nicht-invertiert", "non-inverted", nullptr, nullptr},
        {RadioButtonINV, "invertiert", "inverted", nullptr, nullptr},
        {RadioButtonINS, "Instrument-V.", "instrument amp.", "nicht berechnet: nur nicht-invertierte und invertierte Stufen",
         "not computed: only non-inverting and inverting stages"},
        {Label8, "OPV-Typ", "OP type", nullptr, nullptr},
        {Label9, nullptr, nullptr, "Verstärkungs-Bandbreite-Produkt GBW", "gain bandwidth product GBW"},
        {Label10, nullptr, nullptr, "Open-Loop-Gain", "Open-Loop-Gain"},
        {GroupBox3, "Bandbreite, obere Grenzfrequenz", "bandwidth, upper cut frequency", nullptr, nullptr},
        {RadioButton12, "obere Grenzfrequenz", "upper cut frequency", nullptr, nullptr},
        {CheckBox1, "Verstärkung hinzu", "add gain", "Verstärkung der Liste hinzufügen anstatt ersetzen",
         "add gain to list instead of replace"},
    };
    frame::applyCaptions(table, Inputs, english);
    frame::hintUnitSwitches(std::array{Label11, Label12, Label13, Label14, Label15, Label6}, english);
    // The hint of SpeedButton4 contains the current gain, so it cannot stand in the table and is
    // built separately in the new language.
    showGainStepHint();
    setCaption(english ? "Operation amps" : "Operationsverstärker");
}

void TOPV::SetCaptionsGerman() { applyTexts(false); }
void TOPV::SetCaptionsEnglish() { applyTexts(true); }

void TOPV::connectHandlers() {
    OnShow = handler(this, &TOPV::FormShow);
    OnPaint = [this](Control&) {
        frame::WindowFrame::PaintScope scope(Frame);
        Frame.reReadOnPaint();
        Frame.applyWindowColor();
    };
    ScrollBar1->OnChange = handler(this, &TOPV::ScrollBar1Change);
    // The picture is switched by hand, while the formula and phase labels follow from the
    // recalculation, which reads the radio buttons.
    RadioButtonNON->OnClick = [this](Control&) {
        Image1->setVisible(true);
        Image2->setVisible(false);
        CalcOpampGain();
    };
    RadioButtonINV->OnClick = [this](Control&) {
        Image1->setVisible(false);
        Image2->setVisible(true);
        CalcOpampGain();
    };
    // A double click on a unit writes its edit's number in the other unit; the gain's "= ... x" switches the gain's.
    const frame::UnitSwitch volts{"V", "mV", 1000}, ohms{"Ohm", "kOhm", 0.001}, gain{"dB", "x"};
    // `label` is what the user clicks, `unit` the label whose caption changes. They differ for
    // Label6, which acts on Label15. The factor leads from the first unit to the second, so 5 V
    // becomes 5000 mV; dB and x have none because their relation is logarithmic.
    struct Toggle { Label* label; Label* unit; Edit* edit; frame::UnitSwitch units; };
    const Toggle toggles[] = {{Label11, Label11, Edit1, volts}, {Label12, Label12, Edit2, volts},
                              {Label13, Label13, Edit3, ohms},  {Label14, Label14, Edit4, ohms},
                              {Label15, Label15, Edit5, gain},  {Label6, Label15, Edit5, gain}};
    // The handler takes a copy of `t`, since the array is gone when connectHandlers returns.
    for (const Toggle& t : toggles)
        t.label->OnDblClick = [this, t](Control&) { toggleUnit(*t.unit, *t.edit, t.units); };
    Label19->OnDblClick = handler(this, &TOPV::Label19DblClick);
    Label7->OnDblClick = handler(this, &TOPV::Label7DblClick);
    // The edits are switched before the calculation, so the result goes into an edit that is
    // already locked.
    RadioButton11->OnClick = [this](Control&) {
        Edit11->setEnabled(false);
        Edit12->setEnabled(true);
        CalcOpampBandwidth();
    };
    RadioButton12->OnClick = [this](Control&) {
        Edit11->setEnabled(true);
        Edit12->setEnabled(false);
        CalcOpampBandwidth();
    };
    ComboBox1->OnChange = handler(this, &TOPV::ComboBox1Change);
    SpeedButton4->OnClick = handler(this, &TOPV::SpeedButton4Click);
    SpeedButton4->OnMouseMove = [this](Control& c, ShiftState s, int x, int y) { SpeedButton4MouseMove(c, s, x, y); };
    // Redrawing this window means running both calculations again. There is no configuration to
    // write or read, so those two callbacks stay empty.
    Frame.wireStandardButtons({SpeedButton1, SpeedButton5, SpeedButton2, SpeedButton3, nullptr, nullptr}, Button1,
                              {.draw = [this] {
                                   CalcOpampGain();
                                   CalcOpampBandwidth();
                               },
                               .writeConfig = {},
                               .readConfig = {}});
}

// Colour and language are settled first because the calculations paint the edits and compose
// translated texts. The variant then locks the right edits before results are written into them.
void TOPV::FormShow(Control&) {
    Frame.reReadOnShow();
    Frame.applyWindowColor();
    frame::applyLanguage(*this);
    SetOpampVariant();
    CalcOpampGain();
    CalcOpampBandwidth();
}

void TOPV::ScrollBar1Change(Control&) {
    // Locks the edits of the new variant first; otherwise a result written into a still enabled
    // edit would count as typing.
    SetOpampVariant();
    CalcOpampGain();
}

void TOPV::Label19DblClick(Control&) {
    const int p = ScrollBar1->position();
    // Steps through the variants in a circle, from 8 back to 1.
    ScrollBar1->setPosition(p >= ScrollBar1->max() ? 1 : p + 1);
}

/// The ratio "R2/R1=4,000" into the resistor window's ratio mode.
void TOPV::Label7DblClick(Control&) {
    const std::string& text = Label7->caption();
    // "R2/R1=" is six characters long, so "R2/R1=4,000" hands over "4,000". The length test also
    // holds back "R2/R1=?", which has seven characters and no number.
    if (text.size() > 8) frame::ratioToResistorWindow(text.substr(6));
}

void TOPV::toggleUnit(Label& unit, Edit& edit, const frame::UnitSwitch& units) {
    // The unit has to change before the calculation, which takes the factor for the edit from the
    // label's caption. A computed edit is then written afresh in the new unit.
    frame::switchUnit(unit, &edit, units);
    CalcOpampGain();
}

void TOPV::ComboBox1Change(Control&) {
    // Typed text that matches no item gives an index of -1. The edits then get 1.2 MHz and 90 dB
    // rather than keeping the numbers of the previous type.
    const int i = ComboBox1->itemIndex();
    const bool known = i >= 0 && i < int(std::size(kPresets));
    Edit6->setText(LocalizeDecimalMark(known ? kPresets[i].gbw : "1.2", 0));
    Edit7->setText(known ? kPresets[i].openLoop : "90");
}

void TOPV::SpeedButton4MouseMove(Control&, ShiftState, int, int) { showGainStepHint(); }

void TOPV::showGainStepHint() {
    const bool english = isEnglish();
    // The button's enabled state doubles as the mark for a valid result. While it is off,
    // OpampGainDb may still hold an older gain and must not be shown.
    if (!SpeedButton4->enabled()) {
        SpeedButton4->setHint(english ? "no valid gain to add to the RC filter export"
                                      : "keine gültige Verstärkung für den RC-Filterexport");
        return;
    }
    const std::string db = localNumber(OpampGainDb, 1);
    const bool inverting = RadioButtonINV->checked();
    SpeedButton4->setHint(english ? "add " + db + " dB to RC filter export" + (inverting ? " (with 180°)" : "")
                                  : db + " dB bei RC-Filterexport hinzufügen" + (inverting ? " (mit 180°)" : ""));
}

void TOPV::SpeedButton4Click(Control&) { AddOpampGainStep(); }

void TOPV::AddOpampGainStep() {
    const bool inverting = RadioButtonINV->checked();
    const bool english = isEnglish();
    const std::string name = std::string("OP ") + (inverting ? (english ? "inverted" : "invertiert")
                                                             : (english ? "non-inverted" : "nichtinvertiert"));
    const std::string line = SignedNumberText(localNumber(OpampGainDb, 1)) + "dB / G=" + localNumber(OpampGainFactor, 3);
    auto level = std::make_unique<GridArray>();
    auto phase = std::make_unique<GridArray>();
    // The stage is treated as independent of frequency, so each grid point gets the same level and
    // phase. A gain of 5 adds 13.98 dB throughout, and an inverting stage 180° as well.
    level->fill(OpampGainDb);
    phase->fill(inverting ? 180.0 : 0.0);
    // An empty chain has nothing to append to, so the first step starts it whatever the check box
    // says. The final `true` tells the list to start anew too.
    if (FilterChain.StepCount == 0 || !CheckBox1->checked()) {
        startFilterChain(*level, *phase);
        frame::listFilterChainStep(name, line, true);
        return;
    }
    // A 13th step is refused with the core's message; nothing else happens.
    if (!appendFilterChainStep(*level, *phase, opamp::stagePhase)) return;
    // Listed only after the chain has taken the step, which keeps the visible list and the chain
    // at the same length.
    frame::listFilterChainStep(name, line, false);
}

// ---- the stage -----------------------------------------------------------------------

void TOPV::SetOpampVariant() {
    const int variant = opamp::variantOf(ScrollBar1->position());
    const opamp::GivenSet g = opamp::givenOf(variant);
    const std::pair<bool, std::pair<Label*, Edit*>> rows[] = {
        {g.u1, {Label1, Edit1}}, {g.u2, {Label2, Edit2}}, {g.r1, {Label3, Edit3}}, {g.r2, {Label4, Edit4}},
        {g.gain, {Label5, Edit5}}};
    // Caption and edit are switched together. The caption's state is what the change handlers and
    // the fields' `applies` tests ask for, the edit's state is what the user sees.
    for (const auto& [given, controls] : rows) {
        controls.first->setEnabled(given);
        controls.second->setEnabled(given);
    }
    // Indexed by variant - 1, in the same order as the cases of givenOf. The last four end in a
    // comma because the word for the gain follows in the window's language.
    static const char* const kTexts[] = {" U1, U2, R1", " U1, U2, R2", " U1, R1, R2", " U2, R1, R2",
                                         " U1, R1, ",   " U2, R1, ",   " U2, R2, ",   " U1, R2, "};
    const bool english = isEnglish();
    std::string text = std::string(english ? "variant " : "Variante ") + std::to_string(ScrollBar1->position()) +
                       (english ? ", given: " : ", geg.: ") + kTexts[variant - 1];
    if (variant >= 5) text += english ? "gain" : "Verstärkung";
    Label19->setCaption(text);
}

void TOPV::CalcOpampGain() {
    const bool english = isEnglish();
    // Agrees with the RadioButtonINV test used elsewhere as long as RadioButtonINS stays disabled;
    // with a third choice the two would differ.
    const bool inverting = !RadioButtonNON->checked();
    const std::string prefix = english ? "gain A=" : "Verstärkung V=";
    // Formula, phase and input resistance depend on the circuit alone, so they are set before any
    // input is checked and stay right when the numbers are invalid.
    Label20->setCaption(prefix + (inverting ? "-R2/R1" : "1+R2/R1"));
    Label21->setCaption(inverting ? "Phase 180°" : "Phase 0°");
    Label22->setCaption(inverting ? (english ? "input resistance = R1" : "Eingangswiderstand = R1")
                                  : (english ? "input resistance very high" : "Eingangswiderstand sehr hoch"));
    const int position = ScrollBar1->position();
    if (position < 1 || position > 8) return;
    const int variant = opamp::variantOf(position);
    const opamp::GivenSet given = opamp::givenOf(variant);
    // Converts to volts, so 1000 mV becomes 1. Unreadable text turns into -1 or -0.001, and both
    // fall outside the range and are rejected below.
    const auto volts = [](const Edit& e, const Label& u) {
        const double v = number(e);
        return u.caption() == "mV" ? v / 1000 : v;
    };
    const auto ohms = [](const Edit& e, const Label& u) {
        const double v = number(e);
        return u.caption() == "kOhm" ? v * 1000 : v;
    };
    const bool dbMode = Label15->caption() == "dB";
    opamp::Stage s;
    // Only given edits are read. The others hold an earlier result or "?", and their -1 marks them
    // as open.
    if (given.u1) s.u1 = volts(*Edit1, *Label11);
    if (given.u2) s.u2 = volts(*Edit2, *Label12);
    if (given.r1) s.r1 = ohms(*Edit3, *Label13);
    if (given.r2) s.r2 = ohms(*Edit4, *Label14);
    if (given.gain) {
        // -10000 fails in both modes: as dB it is beyond ±200 and becomes the factor -1, as a
        // factor it is negative.
        const double g = number(*Edit5, -10000);
        s.v = dbMode ? opamp::gainFactorOfDb(g) : g;
    }
    // The values are compared after conversion, so one set of limits serves whichever unit the
    // labels show.
    const struct { bool given; Edit* edit; double value; const frame::Range& range; } colours[] = {
        {given.u1, Edit1, s.u1, kVoltage}, {given.u2, Edit2, s.u2, kVoltage}, {given.r1, Edit3, s.r1, kResistance},
        {given.r2, Edit4, s.r2, kResistance}, {given.gain, Edit5, s.v, kGainFactor}};
    bool valid = true;
    // Does not stop at the first bad value, so each given edit gets its colour in one pass.
    for (const auto& c : colours) {
        if (!c.given) continue;
        const bool ok = c.range.contains(c.value);
        frame::colourEdit(*c.edit, ok);
        valid = valid && ok;
    }
    // A non-inverting stage amplifies: U2 above U1, a gain of at least 1 (0 dB).
    const bool bothVoltages = given.u1 && given.u2;
    // The rule is only judged when the single values are in range; before that it counts as kept,
    // so the user sees one complaint at a time. U1 = 5 V with U2 = 1 V breaks it without inversion
    // but is fine with it.
    Inputs.applyRule({Edit1, Edit2}, !valid || !bothVoltages || inverting || s.u2 > s.u1,
                     {"nicht invertiert: U2 über U1", "non-inverting: U2 above U1"});
    Inputs.applyRule({Edit5}, !valid || !given.gain || inverting || s.v >= 1,
                     {"nicht invertiert: ab 0 dB (1 x)", "non-inverting: from 0 dB (1 x)"});
    // applyRule only reports, so the same two conditions are applied to `valid` here.
    if (!inverting && ((bothVoltages && !(s.u2 > s.u1)) || (given.gain && s.v < 1))) valid = false;

    // solve is stricter in one case: in variants 7 and 8 a non-inverting gain of exactly 1 gets
    // this far, but R1 = R2 / (V - 1) does not exist, and the result is empty.
    const auto solution = valid ? opamp::solve(variant, inverting, s) : std::nullopt;
    Edit* const computed[] = {given.u1 ? nullptr : Edit1, given.u2 ? nullptr : Edit2, given.r1 ? nullptr : Edit3,
                              given.r2 ? nullptr : Edit4, given.gain ? nullptr : Edit5};
    if (!solution) {
        for (Edit* e : computed)
            if (e) e->setText("?");
        Label6->setCaption(dbMode ? "= ? x" : "= ? dB");
        Label7->setCaption("R2/R1=?");
        // Must precede showGainStepHint, which reads the enabled state. The stored gain is left as
        // it was; with the button off it cannot be added to the chain.
        SpeedButton4->setEnabled(false);
        showGainStepHint();
        return;
    }
    const opamp::Stage& r = solution->s;
    // Results are written in the unit the label shows: 0.05 V appears as 50.0 in mV with one
    // decimal, while volts get two.
    const auto voltText = [](double v, const Label& u) {
        return u.caption() == "mV" ? localFixedDigits(v * 1000, 1) : localFixedDigits(v, 2);
    };
    const auto ohmText = [](double v, const Label& u) {
        return u.caption() == "kOhm" ? formatFixedDigits(v / 1000, 1) : formatFixedDigits(v, 0);
    };
    // Only open quantities are written, so what the user typed is not reformatted. Their captions
    // are disabled, and the change handler therefore ignores these writes.
    if (!given.u1) Edit1->setText(voltText(r.u1, *Label11));
    if (!given.u2) Edit2->setText(voltText(r.u2, *Label12));
    if (!given.r1) Edit3->setText(ohmText(r.r1, *Label13));
    if (!given.r2) Edit4->setText(ohmText(r.r2, *Label14));
    const std::string factor = localNumber(r.v, 1), db = localNumber(solution->db, 1);
    if (!given.gain) {
        Edit5->setText(dbMode ? db : factor);
        // Yellow marks a factor above a million or below a millionth; the result is still shown
        // and can be used.
        Edit5->setColor(std::fabs(solution->db) > kDoubtfulGainDb ? colors::Yellow : colors::Window);
    }
    // Shows the gain in the unit that the edit does not: a gain of 5 reads 14.0 in dB and 5.0 in
    // x.
    Label6->setCaption(dbMode ? "= " + factor + " x" : "= " + db + " dB");
    Label7->setCaption("R2/R1=" + localNumber(solution->ratio, 3));
    // Stored before the hint is refreshed, since showGainStepHint and AddOpampGainStep take the
    // gain from these members and not from the rounded text in the edits.
    OpampGainFactor = r.v;
    OpampGainDb = solution->db;
    SpeedButton4->setEnabled(true);
    showGainStepHint();
}

void TOPV::CalcOpampBandwidth() {
    opamp::BandwidthInput in;
    // Unreadable text gives -1 MHz, which shade turns away below.
    in.gbwHz = number(*Edit6) * 1000000;
    // Does not enter the bandwidth formula. It is checked for its own range and serves at the end
    // as the ceiling for a plausible gain.
    in.openLoopDb = number(*Edit7);
    in.gainComputed = RadioButton11->checked();
    // Yellow outside the plausible range, red outside the valid one.
    bool valid = true;
    // Colours one edit and adds its verdict to `valid`. Red is tested first, so a product of 20000
    // MHz is red while 0.05 MHz, valid but unusual, is yellow.
    const auto shade = [&valid](Edit& e, double v, const frame::Range& range, double lo, double hi) {
        valid = valid && range.contains(v);
        e.setColor(!range.contains(v) ? colors::Red : v < lo || v > hi ? colors::Yellow : colors::Window);
    };
    shade(*Edit6, in.gbwHz / 1000000, kGbwMhz, 0.1, 800);
    shade(*Edit7, in.openLoopDb, kPositiveDb, 50, 140);
    if (in.gainComputed) {
        const double fc = number(*Edit12);
        in.cutoffHz = Label17->caption() == "kHz" ? fc * 1000 : fc;
        // With 0 and the upper limit as plausible bounds, yellow cannot occur here; the value is
        // either valid or red.
        shade(*Edit12, in.cutoffHz / 1000, kCutoffKhz, 0, kCutoffKhz.hi);
    } else {
        in.gainDb = number(*Edit11);
        shade(*Edit11, in.gainDb, kPositiveDb, 0, kPositiveDb.hi);
    }
    // Invalid input skips the calculation and leaves both results empty, which shows as "?" in the
    // computed edit.
    const opamp::Bandwidth b = valid ? opamp::CalcOpampBandwidth(in) : opamp::Bandwidth{};
    if (in.gainComputed)
        Edit11->setText(b.gainDb ? localNumber(*b.gainDb, 1) : "?");
    else
        Edit12->setText(b.cutoffKhz ? localNumber(*b.cutoffKhz, 1) : "?");
    const double g = b.gainDb.value_or(0);
    // The gain's unit beside its edit, then its factor.
    if (!positive(g)) {
        // A bare "dB" means the inputs are valid but give no gain, as with a cut-off above the
        // gain-bandwidth product. The question mark stands for invalid input.
        Label18->setCaption(valid ? "dB" : "dB = ? x");
        return;
    }
    const double v = std::pow(10.0, g / 20);
    // Factors from 100 up are shown without decimals: 40 dB reads 100, 20 dB reads 10.0.
    Label18->setCaption("dB = " + localNumber(v, v >= 100 ? 0 : 1) + " x");
    // Reached only with valid inputs, because invalid ones leave the gain empty and return above,
    // so a red edit is not painted over. A gain of 110 dB with an open-loop gain of 104 dB turns
    // yellow.
    Edit11->setColor(g > in.openLoopDb ? colors::Yellow : colors::Window);
}
