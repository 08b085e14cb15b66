/*
 * Designs a resistor pad that attenuates a loudspeaker, recalculates it with practical resistor
 * values, and estimates which part of a total power reaches the driver for a chosen spectrum and
 * two filters. The edits sit in three input groups, each with a callback for valid and for invalid
 * input, and the control handlers end in a recompute of the group concerned. Pad figures stay in
 * PadState, from which the practical resistors can be filled; the estimate leaves its result in
 * EstimatedPower, which a click carries into the pad's power edit. The bars draw PadSpectra, so
 * the estimate has to run before them.
 */
#include "networks/attenuator_window.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <filesystem>

#include "construction/module_windows.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "core/shared_records.h"
#include "frame/tool_window.h"
#include "frame/window_captions.h"

using namespace platform;
using frame::aboveUpTo;

TDampfform* Dampfform = nullptr;

namespace {

// A resistance or impedance at or below this counts as not given when an edit is stepped, filled
// or used to work out an attenuation.
constexpr double kPadZero = pad::kZero;

/// The first six items of the spectrum list.
constexpr frame::Text kSpectra[6] = {
    {"weißes Rauschen 20kHz", "white noise 20kHz"},   {"weißes Rauschen 100kHz", "white noise 100kHz"},
    {"Musik-ähnlich 20kHz", "music-like 20kHz"},       {"Musik-ähnlich 100kHz (Vorgabe)", "music-like 100kHz (default)"},
    {"rosa Rauschen 20kHz", "pink noise 20kHz"},       {"rosa Rauschen 100kHz", "pink noise 100kHz"},
};
// The position in this table is the scheme index that ColorSpectrumGauges passes on, so the order
// matters. The six setup colours follow behind it in the list.
constexpr frame::Text kSchemes[4] = {
    {"Regenbogen (Vorgabe)", "rainbow (default)"},
    {"6-Farben-Standard (old style)", "6 colors standard (old style)"},
    {"6-Farben (aus Setup)", "6 colors from setup"},
    {"interpoliert 6-Farben (Setup)", "6 colors interpolated (setup)"},
};
constexpr frame::Text kTargets[4] = {
    {"Export zu TP", "export to LP"}, {"Export zu BP", "export to BP"},
    {"Export zu HP", "export to HP"}, {"Export zu EQ", "export to EQ"},
};
// The index is the filter order: entry 2 is the 2nd order with 12 dB per octave. highPassOrder and
// lowPassOrder return the same numbers.
constexpr frame::Text kOrders[5] = {
    {"kein", "none"},
    {"1.O. (6dB/Okt)", "1st o. (6dB/oct)"},
    {"2.O. (12dB/Okt)", "2nd o. (12dB/oct)"},
    {"3.O. (18dB/Okt)", "3rd o. (18dB/oct)"},
    {"4.O. (24dB/Okt)", "4th o. (24dB/oct)"},
};

/// A field's edit beside its caption: the edit at `left`, `width` wide.
frame::Field field(Edit** edit, const char* name, int left, int top, int width) {
    // Sets the geometry alone, with the caption 4 pixels lower than the edit. Callers add the
    // label, the ranges, the callbacks and the configuration key.
    return {.edit = edit, .name = name, .left = left, .top = top, .width = width, .labelLeft = 8, .labelTop = top + 4};
}

/// A band's caption with the language's decimal mark ("2,0kHz", in English "2.0kHz").
std::string bandCaption(int band) {
    const std::string c = pad::BandCaption(band);
    return isEnglish() ? CommaToPoint(c) : c;
}

/// The caption under a filter's scroll bar: what the bar sets.
std::string cutCaption(int band) { return (isEnglish() ? "cut-off " : "Grenzfrequenz ") + bandCaption(band); }

Gauge* gauge(Form& f, Control* parent, const char* name, int left, int top, int width, int height) {
    auto* g = f.make<Gauge>(parent, name);
    g->setBounds(left, top, width, height);
    return g;
}

}  // namespace

TDampfform::TDampfform() : Form("Dampfform"), Frame(*this, construction::kDampfformRow) {
    // A change of language: the captions and lists; the paint computes the results in it.
    Frame.languageStep.set(frame::captionsStep(*this, [this] { setComboTexts(isEnglish()); }));
    // The controls have to exist before the steps below, since the list texts, the estimate's
    // start values and the circuit picture all write to them.
    createControls();
    setHelpContext(Frame.helpContext());
    SaveDialog1.fileName = "pad";
    SaveDialog1.defaultExt = "kvlcfg";
    OpenDialog1.fileName = "pad";
    OpenDialog1.defaultExt = "kvlcfg";
    SaveDialog2.fileName = "spectrum";
    SaveDialog2.defaultExt = "spe";
    SaveDialog2.filter = "spectrum (*.spe)|*.spe";
    // The names must be in place before setComboTexts, which lists them, and the levels are
    // derived from each text's bands, so the texts come first.
    for (int n = 1; n <= 4; ++n) UserSpectrumTexts[std::size_t(n - 1)] = pad::defaultUserSpectrum(n);
    for (std::size_t i = 0; i < 4; ++i) UserSpectrumLevels[i] = pad::userSpectrumLevels(UserSpectrumTexts[i].bands);
    // Index 3 is the entry marked as default in kSpectra. The result is dereferenced, so the index
    // has to be one of the built-in spectra, 0 to 5.
    CurrentSpectrum = *pad::builtInSpectrum(3);
    setComboTexts(isEnglish());
    InitPadEstimate();
    drawCircuits();
    frame::applyLanguage(*this);
    // Connected last, so that filling the lists and setting indexes above does not run handlers
    // such as ComboBox1Change on a half-built window.
    connectHandlers();
}

// ---- controls ----------------------------------------------------------------------------

void TDampfform::createControls() {
    setClientSize(780, 612);
    createPad();
    createPractical();
    createEstimate();
    // The tool buttons as in the box windows: one row at the top left, the
    // spectrum's save as an own tool, then the hand-over to the filter chain.
    frame::makeRoomForToolRow(*this);
    const ButtonPlace row[] = {{&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Print},
                               {&SpeedButton3, "SpeedButton3", Glyph::Help},  {&SpeedButton4, "SpeedButton4", Glyph::Save},
                               {&SpeedButton5, "SpeedButton5", Glyph::Open},  {&BitBtn3, "BitBtn3", Glyph::Save},
                               {&SpeedButton6, "SpeedButton6", Glyph::Right}};
    buttonRow(row, 8, 6);
    // Escape still closes; Enter in an edit does not.
    Button1 = frame::cancelButton(*this, "Button1", 8, 6);
    Button1->setVisible(false);
}

void TDampfform::createPad() {
    // The order of the fields is part of the contract with compute, which receives their values by
    // position.
    Inputs.add({.fields = {
                    [this] {
                        frame::Field f = field(&Edit1, "Edit1", 220, 8, 60);
                        f.label = &Label1, f.labelName = "Label1";
                        f.caption = {"Lautsprecher-Impedanz (Ohm) :", "loudspeaker impedance (Ohm) :"};
                        f.unit = "Ohm", f.defaultText = "8", f.valid = aboveUpTo(0, 10000);
                        f.onChange = [this] { Edit1Change(); };
                        f.configKey = "Z", f.configDefault = "";
                        return f;
                    }(),
                    [this] {
                        frame::Field f = field(&Edit2, "Edit2", 220, 34, 60);
                        f.label = &Label2, f.labelName = "Label2";
                        f.caption = {"abgegebene Leistung (Watt) :", "received tweeter power (W) :"};
                        f.unit = "W", f.defaultText = "10", f.valid = aboveUpTo(0, 10000);
                        f.onChange = [this] { Edit2Change(); };
                        f.configKey = "Pht", f.configDefault = "";
                        return f;
                    }(),
                    [this] {
                        // Below k Z as well: the computation's own rule.
                        frame::Field f = field(&Edit6, "Edit6", 220, 84, 60);
                        f.unit = "Ohm", f.defaultText = "8", f.valid = aboveUpTo(0, 10000);
                        f.onChange = [this] { Edit6Change(); };
                        // The edit takes part as an input only while the box is checked.
                        // Unchecked, it mirrors Edit1 and may even hold "?".
                        f.applies = [this] { return CheckBox3->checked(); };
                        return f;
                    }()},
                .compute = [this](const frame::Values& v) {
                    // v[0] is the impedance, v[1] the power and v[2] the new total resistance.
                    // With the box off, the impedance is passed a second time as the new one, so 8
                    // ohms stay 8 ohms as seen from the amplifier.
                    const pad::PadResult r = pad::CalcPad(
                        {v[0], v[1], ScrollBar1->position(), CheckBox3->checked(), CheckBox3->checked() ? v[2] : v[0]});
                    showPad(r);
                    return frame::Outcome{};
                },
                .whenInvalid = [this] { showPad({}); }});
    Button6 = frame::placed<Button>(*this, nullptr, "Button6", 284, 8, 21, 21, "<");
    Button4 = frame::placed<Button>(*this, nullptr, "Button4", 284, 34, 21, 21, "<");
    Label3 = label(nullptr, "Label3", 8, 64, "Dämpfung (3,0 dB) :");
    // The position counts tenths of a dB: 1 to 300 is 0.1 to 30.0 dB, and the start value 30
    // matches the 3.0 dB in the label. The large step of 10 is 1 dB.
    ScrollBar1 = scrollBar(nullptr, "ScrollBar1", 150, 62, 260, 30, 1, 300);
    ScrollBar1->setLargeChange(10);
    CheckBox3 = checkBox(nullptr, "CheckBox3", 8, 86, 210);
    // Same rule as in CheckBox3Click: the edit is open for typing only while its box is checked.
    Edit6->setEnabled(false);
    Label4 = label(nullptr, "Label4", 8, 114, "R1");
    Label5 = label(nullptr, "Label5", 8, 132, "R2");
    Label6 = label(nullptr, "Label6", 8, 150, "R3");
    Label30 = label(nullptr, "Label30", 8, 168);
    Label10 = label(nullptr, "Label10", 8, 190);
    Label8 = label(nullptr, "Label8", 8, 208, "Watt");
    // The hand cursor marks the two labels whose click starts CalcPadForImpedance.
    for (Label* l : {Label6, Label30}) l->setCursor(Cursor::Hand);
    Label7 = label(nullptr, "Label7", 8, 232);
    Gauge1 = gauge(*this, nullptr, "Gauge1", 8, 248, 300, 16);
    Label9 = label(nullptr, "Label9", 8, 272);
    Gauge3 = gauge(*this, nullptr, "Gauge3", 8, 288, 300, 16);
    // A light fill, so that the percentage stays readable on it.
    for (Gauge* g : {Gauge1, Gauge3}) g->setForeColor(rgb(120, 170, 255));
    Image1 = frame::placed<Image>(*this, nullptr, "Image1", 440, 44, 300, 77);
}

void TDampfform::createPractical() {
    GroupBox2 = frame::placed<GroupBox>(*this, nullptr, "GroupBox2", 440, 128, 330, 150);
    // Two spans for both resistors: anything above 0 up to 1e6 ohms is accepted, while 1 to 100
    // ohms is the usual range. The [&] lambdas below run at once, so these locals are still alive;
    // callbacks kept for later, such as applies, capture this instead.
    const frame::Range valid = frame::aboveUpTo(0, 1e6);
    const frame::Range usual = frame::between(1, 100);
    Inputs.add({.fields = {
                    [&] {
                        frame::Field f = field(&Edit4, "Edit4", 80, 18, 60);
                        f.label = &Label31, f.labelName = "Label31", f.labelLeft = 10;
                        f.caption = {"R1 (Ohm)", "R1 (Ohm)"};
                        f.unit = "Ohm", f.defaultText = "2,34", f.valid = valid, f.usual = usual;
                        f.configKey = "Res1", f.configDefault = "";
                        return f;
                    }(),
                    [&] {
                        frame::Field f = field(&Edit5, "Edit5", 80, 44, 60);
                        f.label = &Label32, f.labelName = "Label32", f.labelLeft = 10;
                        f.caption = {"R2 (Ohm)", "R2 (Ohm)"};
                        f.unit = "Ohm", f.defaultText = "19,39", f.valid = valid, f.usual = usual;
                        // R2 drops out as an input while the version with one resistor is chosen.
                        f.applies = [this] { return !CheckBox2->checked(); };
                        f.configKey = "Res2", f.configDefault = "";
                        return f;
                    }()},
                .compute = [this](const frame::Values&) { return showPractical(); },
                .whenInvalid =
                    [this] {
                        // An empty optional stands for "no result"; showPractical asks for the
                        // same texts when the impedance or the power is not valid.
                        const pad::PracticalTexts t = pad::practicalTexts(std::nullopt);
                        Label33->setCaption(t.pad);
                        Label34->setCaption(t.p1);
                        Label35->setCaption(t.p2);
                    }},
               GroupBox2);
    UpDown1 = frame::placed<UpDown>(*this, GroupBox2, "UpDown1", 141, 18, 17, 21);
    UpDown2 = frame::placed<UpDown>(*this, GroupBox2, "UpDown2", 141, 44, 17, 21);
    // The position of the arrows is not used. Their handlers look at the direction of the click
    // and step from the edit's text, so the wide symmetric range just leaves room both ways.
    for (UpDown* u : {UpDown1, UpDown2}) {
        u->setMin(-32767);
        u->setMax(32767);
    }
    CheckBox2 = checkBox(GroupBox2, "CheckBox2", 170, 20, 150);
    Button7 = frame::placed<Button>(*this, GroupBox2, "Button7", 170, 44, 50, 21, "E24");
    Button8 = frame::placed<Button>(*this, GroupBox2, "Button8", 226, 44, 50, 21, "R1, R2");
    Label33 = label(GroupBox2, "Label33", 10, 76);
    Label34 = label(GroupBox2, "Label34", 10, 96);
    Label35 = label(GroupBox2, "Label35", 10, 116);
    ComboBox3 = comboBox(nullptr, "ComboBox3", 440, 288, 160, {});
    CheckBoxRCExportappend = checkBox(nullptr, "CheckBoxRCExportappend", 680, 290, 20, "", true);
    CheckBoxRCExportappend->setVisible(false);
}

void TDampfform::createEstimate() {
    GroupBox1 = frame::placed<GroupBox>(*this, nullptr, "GroupBox1", 8, 320, 764, 284);
    Inputs.add({.fields = {[this] {
                    frame::Field f = field(&Edit3, "Edit3", 150, 20, 60);
                    f.label = &Label11, f.labelName = "Label11", f.labelLeft = 10;
                    f.caption = {"Gesamtleistung (W) ", "total input power (W)"};
                    f.unit = "W", f.defaultText = "80", f.valid = aboveUpTo(0, 10000);
                    // EstimatePadPower renews PadSpectra and has to come first; in the other order
                    // the bars would show the spectrum from before the change.
                    f.onChange = [this] {
                        EstimatePadPower();
                        ShowSpectrumBands();
                    };
                    f.configKey = "Ptotal", f.configDefault = "";
                    return f;
                }()},
                .compute = [this](const frame::Values&) {
                    showEstimate(true);
                    return frame::Outcome{};
                },
                .whenInvalid = [this] { showEstimate(false); }},
               GroupBox1);
    Button5 = frame::placed<Button>(*this, GroupBox1, "Button5", 214, 20, 21, 21, "< ");
    ComboBox1 = comboBox(GroupBox1, "ComboBox1", 250, 20, 240, {});
    ComboBox2 = comboBox(GroupBox1, "ComboBox2", 500, 20, 250, {});
    CheckBox1 = checkBox(GroupBox1, "CheckBox1", 10, 48, 300, "", true);
    // Builds one filter box and stores the controls through pointers to the window's members. The
    // argument checked is an index into kOrders, so 2 starts the high pass with 12 dB per octave
    // and 0 leaves the low pass at "none". The bar runs over positions 0 to 23, which pad::cutBand
    // turns into a band.
    const auto filterGroup = [this](const char* name, int left, std::array<RadioButton**, 5> radios,
                                    const char* radioStem, ScrollBar** bar, const char* barName, Label** cut,
                                    const char* cutName, int position, int checked) {
        auto* box = frame::placed<GroupBox>(*this, GroupBox1, name, left, 72, 180, 160);
        for (int i = 0; i < 5; ++i) {
            const std::string n = std::string(radioStem) + std::to_string(i + 1);
            *radios[std::size_t(i)] = frame::placed<RadioButton>(*this, box, n.c_str(), 8, 18 + 22 * i, 128, 17);
        }
        (*radios[std::size_t(checked)])->setChecked(true);
        *bar = scrollBar(box, barName, 150, 16, 17, position, 0, 23);
        (*bar)->setOrientation(Orientation::Vertical);
        (*bar)->setHeight(120);
        *cut = label(box, cutName, 8, 136, cutCaption(pad::cutBand(position)));
        return box;
    };
    GroupHP = filterGroup("GroupHP", 10, {&RadioHP1, &RadioHP2, &RadioHP3, &RadioHP4, &RadioHP5}, "RadioHP",
                          &ScrollBar3, "ScrollBar3", &fgu, "fgu", 11, 2);
    GroupTP = filterGroup("GroupTP", 198, {&RadioTP1, &RadioTP2, &RadioTP3, &RadioTP4, &RadioTP5}, "RadioTP",
                          &ScrollBar2, "ScrollBar2", &fgo, "fgo", 20, 0);
    // The bars: 0..40 is -40..0 dB, every 10 dB a scale label.
    constexpr int kBarsLeft = 430, kBarStep = 13, kBarsTop = 76, kBarsHeight = 140;
    static const char* const kScale[5] = {"0dB", "-10dB", "-20dB", "-30dB", "-40dB"};
    // Four steps of 140 / 4 = 35 pixels, 10 dB each. The tops are 70, 105, 140, 175 and 210, 6
    // pixels above the marks they name.
    for (int i = 0; i < 5; ++i)
        ScaleLabels[std::size_t(i)] =
            label(GroupBox1, "LabelScale" + std::to_string(i + 1), 390, kBarsTop - 6 + i * kBarsHeight / 4, kScale[i]);
    for (int b = 0; b < pad::kBands; ++b) {
        Gauge* g = gauge(*this, GroupBox1, ("spec" + std::to_string(b + 1)).c_str(), kBarsLeft + kBarStep * b,
                         kBarsTop, kBarStep - 2, kBarsHeight);
        g->setGaugeKind(GaugeKind::Vertical);
        g->setMaxValue(40);
        g->setShowText(false);
        // The old style's colours until the first scheme is applied.
        const pad::Rgb c = pad::schemeColours(1, CompareColors)[std::size_t(b)];
        g->setForeColor(rgb(c.r, c.g, c.b));
        spec[std::size_t(b)] = g;
        // Bands are numbered from 1 while b starts at 0. Every third band gets a caption, so
        // BandLabels[i] belongs to band 3 * i + 1: bands 1, 4, 7 and so on. applyTexts relies on
        // this rule when it rewrites the captions.
        if (b % 3 == 0)
            BandLabels.push_back(label(GroupBox1, "LabelBand" + std::to_string(b + 1), kBarsLeft + kBarStep * b - 4,
                                       kBarsTop + kBarsHeight + 4, bandCaption(b + 1)));
    }
    Label29 = label(GroupBox1, "Label29", 10, 252, "Prozent");
    Label29->setCursor(Cursor::Hand);
    Label29->setHint("click!");
}

// A row holds the control, its caption in German and English, then its hint in German and English;
// nullptr stands where a pair is not given. The table copies the control pointers, so it can be
// built only after createControls.
std::vector<frame::WindowText> TDampfform::captionTable() {
    std::vector<frame::WindowText> table =
        frame::standardButtonTexts({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5});
    table.insert(table.end(), {
        {SpeedButton2, nullptr, nullptr, "Fenster drucken", "print window"},
        {Label29, nullptr, nullptr, "klicken!", "click!"},
        {Button4, nullptr, nullptr, "Leistungswert aus Abschätzung übernehmen", "use value of power estimation"},
        {Label7, "relative Leistung nach den Widerständen", "relative power after both resistors", nullptr, nullptr},
        {Label9, "neue relative Gesamtleistung mit R3", "new relative total power with R3", nullptr, nullptr},
        {CheckBox1, "Spektrum mit Filter (hinter Weiche)", "spectrum with filter (crossover)", nullptr, nullptr},
        {GroupBox1, "Abschätzung der Leistung", "estimating of power", nullptr, nullptr},
        {GroupBox2, "Berechnung mit Praxiswerten", "Calculation with real values", nullptr, nullptr},
        {Label33, nullptr, nullptr, "Dämpfung / neue Gesamtimpedanz", "attenuation / new impedance"},
        {Button7, nullptr, nullptr, "mit Normwiderständen füllen", "fill with norm resistors"},
        {Button8, nullptr, nullptr, "mit berechneten Widerständen füllen", "fill with calculated resistors"},
        {GroupHP, "Hochpass", "high pass", nullptr, nullptr},
        {GroupTP, "Tiefpass", "low pass", nullptr, nullptr},
        {ScrollBar3, nullptr, nullptr, "Grenzfrequenz des Hochpasses", "cut-off frequency of the high pass"},
        {ScrollBar2, nullptr, nullptr, "Grenzfrequenz des Tiefpasses", "cut-off frequency of the low pass"},
        {CheckBox2, "ohne R2", "w/o R2", nullptr, nullptr},
        {BitBtn3, nullptr, nullptr, "resultierendes Spektrum speichern (spe-Datei)", "save spectrum result (spe file)"},
        {CheckBox3, "neuer Gesamtwiderstand (Ohm)", "new total resistance (Ohm)",
         "Ersatzwiderstand von Lautsprecher mit Dämpfungsglied zusammen",
         "replacement resistance of speaker together with attenuator circuit"},
    });
    RadioButton* const hp[5] = {RadioHP1, RadioHP2, RadioHP3, RadioHP4, RadioHP5};
    RadioButton* const tp[5] = {RadioTP1, RadioTP2, RadioTP3, RadioTP4, RadioTP5};
    for (int i = 0; i < 5; ++i) {
        table.push_back({hp[i], kOrders[i].german, kOrders[i].english, nullptr, nullptr});
        table.push_back({tp[i], kOrders[i].german, kOrders[i].english, nullptr, nullptr});
    }
    return table;
}

void TDampfform::applyTexts(bool english) {
    frame::applyCaptions(captionTable(), Inputs, english);
    // The cut-off captions depend on the bars' positions as well as on the language, so they are
    // not in the table and are rebuilt here.
    fgu->setCaption(cutCaption(pad::cutBand(ScrollBar3->position())));
    fgo->setCaption(cutCaption(pad::cutBand(ScrollBar2->position())));
    // Reverses the numbering from createEstimate: label 2 belongs to band 3 * 2 + 1 = 7.
    for (std::size_t i = 0; i < BandLabels.size(); ++i) BandLabels[i]->setCaption(bandCaption(int(3 * i) + 1));
    setCaption(english ? "attenuator (pad)" : "Dämpfungsglied");
}

void TDampfform::SetCaptionsGerman() { applyTexts(false); }
void TDampfform::SetCaptionsEnglish() { applyTexts(true); }

void TDampfform::setComboTexts(bool english) {
    std::vector<std::string> items;
    for (const frame::Text& t : kSpectra) items.push_back(t.in(english));
    // The four user spectra follow the six built-in ones as items 6 to 9. EstimatePadPower
    // subtracts 6 to find their levels, so another built-in entry would shift that offset.
    for (std::size_t i = 0; i < 4; ++i) items.push_back(std::to_string(i + 1) + ": " + UserSpectrumTexts[i].name);
    // The choice is read before the items are replaced and set again afterwards, so a change of
    // language keeps the selection. The scheme list is treated the same way; the export list
    // carries no selection over.
    const int spectrum = ComboBox1->itemIndex();
    ComboBox1->setItems(items);
    ComboBox1->setItemIndex(spectrum);
    ComboBox1->setPlaceholder(english ? "spectrum" : "Spektrum");
    items.clear();
    for (const frame::Text& t : kSchemes) items.push_back(t.in(english));
    // These become items 4 to 9 of the scheme list, behind the four named schemes.
    for (int k = 1; k <= 6; ++k) items.push_back((english ? "setup color " : "Setup-Farbe ") + std::to_string(k));
    const int scheme = ComboBox2->itemIndex();
    ComboBox2->setItems(items);
    ComboBox2->setItemIndex(scheme);
    ComboBox2->setPlaceholder(english ? "color pattern" : "Farbschema");
    items.clear();
    for (const frame::Text& t : kTargets) items.push_back(t.in(english));
    ComboBox3->setItems(items);
    ComboBox3->setPlaceholder(english ? "export" : "Export");
}

void TDampfform::connectHandlers() {
    OnShow = handler(this, &TDampfform::FormShow);
    OnPaint = handler(this, &TDampfform::FormPaint);
    ScrollBar1->OnChange = handler(this, &TDampfform::ScrollBar1Change);
    CheckBox3->OnClick = handler(this, &TDampfform::CheckBox3Click);
    CheckBox2->OnClick = handler(this, &TDampfform::CheckBox2Click);
    UpDown1->OnChangingEx = handler(this, &TDampfform::UpDown1ChangingEx);
    UpDown2->OnChangingEx = handler(this, &TDampfform::UpDown2ChangingEx);
    Button4->OnClick = handler(this, &TDampfform::Button4Click);
    Button5->OnClick = handler(this, &TDampfform::Button5Click);
    Button6->OnClick = handler(this, &TDampfform::Button6Click);
    Button7->OnClick = handler(this, &TDampfform::Button7Click);
    Button8->OnClick = handler(this, &TDampfform::Button8Click);
    Label6->OnClick = Label30->OnClick = [this](Control&) { CalcPadForImpedance(); };
    Label29->OnClick = handler(this, &TDampfform::Label29Click);
    ScrollBar2->OnChange = handler(this, &TDampfform::ScrollBar2Change);
    ScrollBar3->OnChange = handler(this, &TDampfform::ScrollBar3Change);
    ComboBox1->OnChange = handler(this, &TDampfform::ComboBox1Change);
    ComboBox2->OnChange = handler(this, &TDampfform::ComboBox2Change);
    ComboBox3->OnChange = handler(this, &TDampfform::ComboBox3Change);
    CheckBox1->OnClick = handler(this, &TDampfform::CheckBox1Click);
    // Shared by the ten filter buttons: any change of order alters the weights, so the share is
    // computed anew before the bars are drawn.
    const auto estimate = [this](Control&) {
        EstimatePadPower();
        ShowSpectrumBands();
    };
    for (RadioButton* r : {RadioHP1, RadioHP2, RadioHP3, RadioHP4, RadioHP5, RadioTP1, RadioTP2, RadioTP3, RadioTP4,
                           RadioTP5})
        r->OnClick = estimate;
    SpeedButton6->OnClick = handler(this, &TDampfform::SpeedButton6Click);
    SpeedButton6->OnMouseMove = handler(this, &TDampfform::SpeedButton6MouseMove);
    BitBtn3->OnClick = handler(this, &TDampfform::BitBtn3Click);
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5}, Button1,
                              {.draw = {},
                               .writeConfig = [this](IniText& t) { WritePadConfig(t); },
                               .readConfig = [this](const IniFile& ini) { ReadPadConfig(ini); }});
    // Assigned after wireStandardButtons, which is given the same button. The order matters,
    // because the later assignment to OnClick is the one that holds.
    SpeedButton4->OnClick = handler(this, &TDampfform::SpeedButton4Click);
}

// ---- the window's moments --------------------------------------------------------------------

void TDampfform::FormShow(Control&) {
    // Showing the window puts spectrum and scheme back to their defaults, whatever was chosen
    // before it was closed.
    InitPadEstimate();
    Frame.reReadOnShow();
    {
        const IniFile ini = SettingsStore();
        // The keys count colours from 1, the array from 0. Each channel is clamped to 0..255, so a
        // stored 300 becomes 255 before it is used as a colour.
        for (int k = 0; k < 6; ++k) {
            const auto channel = [&](int c) { return std::clamp(keys::CompareColor(k + 1, c).read(ini), 0, 255); };
            CompareColors[std::size_t(k)] = {channel(0), channel(1), channel(2)};
        }
        // The spectrum files' own folder below the dialogs' first folder.
        const std::string dir = keys::DefaultInitDir.read(ini);
        SaveDialog2.initialDir = dir.empty() ? "specs" : (std::filesystem::path(dir) / "specs").string();
    }
    setComboTexts(isEnglish());
    // setComboTexts has just rebuilt the list; SpectrumIndex, not the list, is the record of the
    // chosen spectrum.
    ComboBox1->setItemIndex(SpectrumIndex);
    Frame.applyWindowColor();
    // Has to follow the reading of CompareColors above, since the schemes from the setup take
    // their colours from there.
    ColorSpectrumGauges();
    ReadUserSpectra();
    // The hint shows the value that Button6Click would put into Edit1.
    Button6->setHint("TSP: " + pad::nominalImpedanceText(CurrentDriver.Re) + " Ohm");
}

void TDampfform::FormPaint(Control&) {
    frame::WindowFrame::PaintScope scope(Frame);
    Button5->setHint("TSP: " + formatFixed(CurrentDriver.RMSpower, 0) + " W");
    SpeedButton6MouseMove(*SpeedButton6, {}, 0, 0);   // the hand-over's hint before the mouse comes
    frame::applyLanguage(*this);
    // EstimatePadPower picks the spectrum by the list's index, so the index is put right before it
    // runs.
    ComboBox1->setItemIndex(SpectrumIndex);
    // All results are computed again on a paint, which brings their texts into the current
    // language. The bars come after the estimate because they read its PadSpectra.
    EstimatePadPower();
    ShowSpectrumBands();
    CalcPad();
    ShowPadStandardValues();
}

// ---- the pad ---------------------------------------------------------------------------------

void TDampfform::CalcPad() {
    // PadState is filled before the recompute because showPad, which runs inside it, reads the
    // attenuation from there.
    PadState.Attenuation = pad::attenuationOf(ScrollBar1->position());
    PadState.Impedance = Inputs.value(*Edit1);
    PadState.NewImpedance = CheckBox3->checked() ? Inputs.value(*Edit6) : PadState.Impedance;
    Inputs.recompute(kPad);
}

void TDampfform::showPad(const pad::PadResult& r) {
    // Whether the new impedance is possible depends on the impedance and the attenuation too, so
    // the field's own range cannot decide it. The edit is coloured here even when no pad results.
    if (CheckBox3->checked()) {
        const double zn = Inputs.value(*Edit6);
        const bool valid = pad::newImpedanceValid(zn, Inputs.value(*Edit1), PadState.Attenuation);
        Edit6->setColor(valid ? colors::Window : colors::Red);
    }
    // Two separate flags: computed decides whether the resistors are kept, shown whether the
    // labels get figures. Without a computed pad, PadState keeps its earlier resistors, and
    // FillStandardResistors goes on using those.
    if (r.computed) {
        PadState.R1 = r.f.R1;
        PadState.R2 = r.f.R2;
        PadState.R3 = r.f.R3;
    }
    // Without a pad only the attenuation, the scroll bar's, is known; every value
    // computed from a red input is "?" beside its label and unit, the gauges empty.
    constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();   // shown as "?"
    // The last two figures drive the gauges and are 0 instead of NaN, because std::lround has no
    // defined result for a NaN.
    const pad::PadFigures unknown{kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown,
                                  kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, 0,        0};
    const pad::PadFigures& f = r.shown ? r.f : unknown;
    const pad::PadTexts t = pad::padTexts(f, PadState.Attenuation, isEnglish());
    Label3->setCaption(t.attenuation);
    Label4->setCaption(t.r1);
    Label5->setCaption(t.r2);
    Label6->setCaption(t.r3);
    Label30->setCaption(t.impedance);
    Label10->setCaption(t.twoResistors);
    Label8->setCaption(t.oneResistor);
    Gauge1->setProgress(int(std::lround(f.g1)));
    Gauge3->setProgress(int(std::lround(f.g3)));
}

void TDampfform::Edit1Change() {
    CalcPad();
    // With the box checked, Edit6 holds a number of the user's own, which the mirror would
    // overwrite.
    if (!CheckBox3->checked()) mirrorImpedance();
    ShowPadStandardValues();
}

void TDampfform::mirrorImpedance() {
    // The new impedance follows the impedance; a red impedance gives none.
    Edit6->setText(Inputs.valid(*Edit1) ? Edit1->text() : std::string("?"));
}

// The practical calculation takes its power from Edit2 as well, so both results are renewed.
void TDampfform::Edit2Change() {
    CalcPad();
    ShowPadStandardValues();
}

void TDampfform::Edit6Change() {
    // Unchecked, the text comes from mirrorImpedance. Edit1Change and CheckBox3Click call CalcPad
    // themselves, so a change written by the mirror needs no further run.
    if (CheckBox3->checked()) CalcPad();
}

// The practical pad works from its own resistors and does not depend on the attenuation, so
// CalcPad is enough.
void TDampfform::ScrollBar1Change(Control&) { CalcPad(); }

void TDampfform::CheckBox3Click(Control&) {
    // The mirror runs before CalcPad, so that Edit6 already shows the plain impedance again when
    // the pad is computed without a new one.
    Edit6->setEnabled(CheckBox3->checked());
    if (!CheckBox3->checked()) mirrorImpedance();
    CalcPad();
}

void TDampfform::CheckBox2Click(Control&) { ShowPadStandardValues(); }

void TDampfform::ShowPadStandardValues() { Inputs.recompute(kPractical); }

// Runs as the compute callback of the practical group, which covers Edit4 and Edit5. Edit1 and
// Edit2 belong to the pad's group, so their validity is asked for here.
frame::Outcome TDampfform::showPractical() {
    const bool one = CheckBox2->checked();
    // Without R2 its edit and arrows are greyed, not only its text.
    Edit5->setFontColor(one ? colors::Gray : colors::WindowText);
    Edit5->setEnabled(!one);
    UpDown2->setEnabled(!one);
    Label32->setEnabled(!one);
    // The practical pad also works from the impedance and the power: none beside a red one.
    const bool padInputs = Inputs.valid(*Edit1) && Inputs.valid(*Edit2);
    const auto p = padInputs ? pad::PracticalPad({.r1 = Inputs.value(*Edit4), .r2 = Inputs.value(*Edit5),
                                                  .p = Inputs.value(*Edit2), .z = Inputs.value(*Edit1),
                                                  .oneResistor = one})
                             : std::nullopt;
    const pad::PracticalTexts t = pad::practicalTexts(p);
    Label33->setCaption(t.pad);
    Label34->setCaption(t.p1);
    Label35->setCaption(t.p2);
    return {};
}

// Moves an edit to the next value of the E24 series in the clicked direction; text that is not a
// number counts as 0. With always set, a change without direction writes 1, so an empty edit gets
// a start value.
void TDampfform::stepE24(Edit& edit, UpDownDirection direction, bool always) {
    const double v = IsNumberText(edit.text()) ? ParseNumber(edit.text()) : 0;
    double w = v;
    if (direction != UpDownDirection::None) w = pad::e24Step(v, direction == UpDownDirection::Up);
    else if (always) w = 1.0;
    // Without always, an edit at 0 stays untouched. A positive value is written back with three
    // significant digits even when there is no direction.
    if (always || v > kPadZero) edit.setText(FormatSignificant(w, 3));
}

void TDampfform::UpDown1ChangingEx(Control&, bool&, int, UpDownDirection direction) {
    stepE24(*Edit4, direction, true);
}

void TDampfform::UpDown2ChangingEx(Control&, bool&, int, UpDownDirection direction) {
    // Unlike R1, an R2 that is empty or 0 is not given a value by the arrows.
    stepE24(*Edit5, direction, false);
}

void TDampfform::FillStandardResistors(bool rounded) {
    // Before any computation the resistors are 0, which the series does not
    // hold: such a value leaves its edit as it is.
    const auto fill = [rounded](Edit& edit, double x) {
        // Both ways can end without a value: nearestE24 may return none, and the exact number is
        // taken only above kPadZero.
        const std::optional<double> v = rounded ? pad::nearestE24(x) : (x > kPadZero ? std::optional(x) : std::nullopt);
        if (v) edit.setText(localFixed(*v, 2));
    };
    // Edit4 serves two circuits. It holds R1 of the pad with two resistors, or R3, the single
    // series resistor, when the box for "without R2" is checked; Edit5 is then left alone.
    if (CheckBox2->checked()) {
        fill(*Edit4, PadState.R3);
    } else {
        fill(*Edit4, PadState.R1);
        fill(*Edit5, PadState.R2);
    }
}

void TDampfform::Button7Click(Control&) { FillStandardResistors(true); }
void TDampfform::Button8Click(Control&) { FillStandardResistors(false); }

void TDampfform::CalcPadForImpedance() {
    // Both numbers are read before the dialog and before the box is unchecked. Edit6 mirrors Edit1
    // once the box is off, so reading zn later could yield the old impedance.
    const double z = IsNumberText(Edit1->text()) ? ParseNumber(Edit1->text()) : 0;
    const double zn = IsNumberText(Edit6->text()) ? ParseNumber(Edit6->text()) : 0;
    // A resistor in series can only raise the total, so the new impedance must be greater than the
    // loudspeaker's: 12 ohms with an 8 ohm speaker passes, 6 ohms does not. The upper limit is
    // 1000 ohms.
    if (!(CheckBox3->checked() && zn > z && z > kPadZero && zn <= 1000)) return;
    const bool english = isEnglish();
    const std::string shown = formatFixed(PadState.NewImpedance, 1);
    if (!Frame.confirm(english ? "calculate attenuation with R3 at new Z= " + shown + " Ohm"
                               : "Berechne Dämpfung mit R3 bei Zneu= " + shown + " Ohm"))
        return;
    // The first test used the text of Edit1, this one uses the impedance of the last calculation.
    // Both have to be below the new value.
    if (!(zn > PadState.Impedance)) return;
    Edit6->setColor(colors::Window);
    // The wish for a new impedance is now turned into an attenuation, so the pad goes back to the
    // plain impedance and the scroll bar takes over.
    CheckBox3->setChecked(false);
    const int n = pad::positionForImpedance(zn, z);
    // The bar holds positions 1 to 300. One outside is not set but reported in dB: 345 becomes
    // 34.5 dB.
    if (n >= 1 && n <= 300) {
        ScrollBar1->setPosition(n);
        return;
    }
    const std::string db = formatFixed(n / 10.0, 1);
    frame::tell("value of " + db + " dB is too great", "Dämpfung von " + db + " dB ist zu hoch");
}

void TDampfform::Button6Click(Control&) { Edit1->setText(pad::nominalImpedanceText(CurrentDriver.Re)); }

// ---- the estimate ------------------------------------------------------------------------------

void TDampfform::InitPadEstimate() {
    // The index, the list and the levels describe the same spectrum and have to change together,
    // since the next EstimatePadPower chooses the levels by the list's index.
    SpectrumIndex = 3;
    ComboBox1->setItemIndex(3);
    ComboBox2->setItemIndex(0);
    CurrentSpectrum = *pad::builtInSpectrum(3);
}

int TDampfform::highPassOrder() const {
    const RadioButton* r[5] = {RadioHP1, RadioHP2, RadioHP3, RadioHP4, RadioHP5};
    // Tests the buttons from the 4th order downwards. The first one, "none", needs no test,
    // because falling through returns 0; RadioHP3 gives 2, the 2nd order.
    for (int i = 4; i > 0; --i)
        if (r[i]->checked()) return i;
    return 0;
}

int TDampfform::lowPassOrder() const {
    const RadioButton* r[5] = {RadioTP1, RadioTP2, RadioTP3, RadioTP4, RadioTP5};
    for (int i = 4; i > 0; --i)
        if (r[i]->checked()) return i;
    return 0;
}

void TDampfform::CalcHighPassWeights() {
    HighPassWeight = pad::filterWeights(highPassOrder(), pad::cutBand(ScrollBar3->position()), true);
}

void TDampfform::CalcLowPassWeights() {
    LowPassWeight = pad::filterWeights(lowPassOrder(), pad::cutBand(ScrollBar2->position()), false);
}

void TDampfform::EstimatePadPower() {
    const int index = ComboBox1->itemIndex();
    // Item 7, for example, is the second user spectrum, level set 7 - 6 = 1. An index of -1, with
    // nothing selected, changes neither the levels nor SpectrumIndex, so the last spectrum stays
    // in force.
    if (index >= 0 && index <= 5) CurrentSpectrum = *pad::builtInSpectrum(index);
    else if (index >= 6 && index <= 9) CurrentSpectrum = UserSpectrumLevels[std::size_t(index - 6)];
    if (index >= 0 && index <= 9) SpectrumIndex = index;
    // Ends in showEstimate, through the group's valid or invalid callback. The bars are not
    // redrawn there, which is why callers follow up with ShowSpectrumBands.
    Inputs.recompute(kEstimate);
}

void TDampfform::showEstimate(bool totalValid) {
    // Weights first, then the share, which multiplies out from them. This happens even with an
    // invalid total power, because the bars need a fresh PadSpectra and the share does not involve
    // the total.
    CalcHighPassWeights();
    CalcLowPassWeights();
    PadSpectra = pad::estimateShare(CurrentSpectrum, HighPassWeight, LowPassWeight);
    // A total power outside its range gives no estimate: its result would stand beside a red edit.
    if (!totalValid) {
        // The share does not depend on the total; the power does.
        std::string text = pad::estimateText(0, PadSpectra.share, isEnglish());
        // The text is made with a power of 0, whose four characters are then exchanged for "?".
        // This depends on estimateText writing the power with two decimals and the language's
        // mark: if the search found nothing, std::string::replace would throw. EstimatedPower
        // keeps its last value on this path.
        text.replace(text.find(isEnglish() ? "0.00" : "0,00"), 4, "?");
        Label29->setCaption(text);
        return;
    }
    // A share of 0.25 with a total of 80 W gives 20 W.
    EstimatedPower = PadSpectra.share * Inputs.value(*Edit3);
    Label29->setCaption(pad::estimateText(EstimatedPower, PadSpectra.share, isEnglish()));
}

void TDampfform::ShowSpectrumBands() {
    // The box changes just the picture. The estimated power includes the filters whether they are
    // shown in the bars or not.
    const bool filtered = CheckBox1->checked();
    for (std::size_t b = 0; b < spec.size(); ++b) {
        spec[b]->setProgress(pad::barPosition(filtered ? PadSpectra.filteredDb[b] : PadSpectra.spectrumDb[b]));
        // The hint gets both the plain and the filtered value of the band, independent of what the
        // bar shows; its band number counts from 1.
        spec[b]->setHint(pad::bandHint(int(b) + 1, CurrentSpectrum[b], PadSpectra.filtered[b]));
    }
}

void TDampfform::ColorSpectrumGauges() {
    const auto colours = pad::schemeColours(ComboBox2->itemIndex(), CompareColors);
    for (std::size_t b = 0; b < spec.size(); ++b) spec[b]->setForeColor(rgb(colours[b].r, colours[b].g, colours[b].b));
}

void TDampfform::ComboBox1Change(Control&) {
    EstimatePadPower();
    ShowSpectrumBands();
}

void TDampfform::ComboBox2Change(Control&) { ColorSpectrumGauges(); }

void TDampfform::CheckBox1Click(Control&) { ShowSpectrumBands(); }

void TDampfform::ScrollBar3Change(Control&) {
    // The caption and the weights use the same cutBand of the position, so the text names the band
    // the estimate works with.
    fgu->setCaption(cutCaption(pad::cutBand(ScrollBar3->position())));
    EstimatePadPower();
    ShowSpectrumBands();
}

void TDampfform::ScrollBar2Change(Control&) {
    fgo->setCaption(cutCaption(pad::cutBand(ScrollBar2->position())));
    EstimatePadPower();
    ShowSpectrumBands();
}

void TDampfform::Button4Click(Control&) {
    // The estimate arrives rounded to two decimals, and the pad then calculates with that rounded
    // number.
    Edit2->setText(localFixed(EstimatedPower, 2));
    ComboBox1->setItemIndex(SpectrumIndex);
}

void TDampfform::Label29Click(Control&) { Edit2->setText(localFixed(EstimatedPower, 2)); }

void TDampfform::Button5Click(Control&) { Edit3->setText(localFixed(CurrentDriver.RMSpower, 0)); }

// ---- the circuit picture -----------------------------------------------------------------------

void TDampfform::drawCircuits() {
    Canvas& c = Image1->canvas();
    // The size repeats the bounds of Image1 from createPad; a change there has to be made here
    // too. The picture holds no values and no translated text, so drawing it once in the
    // constructor is enough.
    c.clear(colors::White, 300, 77);
    c.pen = Pen{colors::Black, 1};
    c.brush = Brush{colors::White};
    c.font.size = 7;
    // The extent decides where the wires continue: a horizontal resistor covers 26 pixels to the
    // right of x, a vertical one 22 pixels down from y. R1 at 30 therefore ends at 56, where the
    // next wire starts.
    const auto resistor = [&c](int x, int y, bool vertical, const char* name) {
        if (vertical) {
            c.rectangle(x - 5, y, x + 6, y + 22);
            c.textOut(x + 9, y + 5, name);
        } else {
            c.rectangle(x, y - 5, x + 26, y + 6);
            c.textOut(x + 6, y - 19, name);
        }
    };
    const auto speaker = [&c](int x, int top, int bottom) {
        // A loudspeaker between the two wires: magnet and cone.
        const int mid = (top + bottom) / 2;
        c.moveTo(x, top);
        c.lineTo(x, mid - 8);
        c.rectangle(x - 4, mid - 8, x + 5, mid + 8);
        c.polygon({{x + 5, mid - 5}, {x + 14, mid - 13}, {x + 14, mid + 13}, {x + 5, mid + 5}});
        c.moveTo(x, mid + 8);
        c.lineTo(x, bottom);
    };
    // The circles reach 3 pixels around their centre, so the wires start at 13 for terminals at 10
    // and at 173 for those at 170.
    const auto terminals = [&c](int x, int top, int bottom) {
        c.ellipse(x - 3, top - 3, x + 4, top + 4);
        c.ellipse(x - 3, bottom - 3, x + 4, bottom + 4);
    };
    constexpr int kTop = 24, kBottom = 66;
    // The L-pad: R1 in series, R2 across the loudspeaker.
    terminals(10, kTop, kBottom);
    c.moveTo(13, kTop);
    c.lineTo(30, kTop);
    resistor(30, kTop, false, "R1");
    c.moveTo(56, kTop);
    c.lineTo(120, kTop);
    c.moveTo(85, kTop);
    c.lineTo(85, kTop + 10);
    // R2 hangs 10 pixels below the upper wire and is 22 high, so its lower lead starts at kTop +
    // 32.
    resistor(85, kTop + 10, true, "R2");
    c.moveTo(85, kTop + 32);
    c.lineTo(85, kBottom);
    speaker(120, kTop, kBottom);
    c.moveTo(13, kBottom);
    c.lineTo(121, kBottom);
    // The one-resistor version: R3 in series with the loudspeaker.
    terminals(170, kTop, kBottom);
    c.moveTo(173, kTop);
    c.lineTo(195, kTop);
    // Starts at 195 and is 26 wide, which is why the wire to the loudspeaker goes on at 221.
    resistor(195, kTop, false, "R3");
    c.moveTo(221, kTop);
    c.lineTo(260, kTop);
    speaker(260, kTop, kBottom);
    c.moveTo(173, kBottom);
    c.lineTo(261, kBottom);
    // Comes after the last stroke, so that the image is told about the finished picture.
    Image1->pictureChanged();
}
