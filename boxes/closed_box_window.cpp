/*
 * Designs a closed box in either of two directions, chosen by CheckBox1: a wanted Qtc gives the
 * net volume, or a given volume gives Qtc. The input handlers reread the text fields and run the
 * calculation of the current mode, which stores its results in the window's fields and writes the
 * computed quantity into the other edit field. That write fires the other field's change handler,
 * so each of the two handlers checks the mode before it calculates. The chart model reads the same
 * stored fields, so a calculation has to come before a drawing. The driver comes from the shared
 * CurrentDriver, and the last calculated fs, Qts and Vas are kept to notice a change of driver on
 * activation.
 */
#include "boxes/closed_box_window.h"

#include <cmath>

#include "boxes/closed_box_pictures_window.h"
#include "boxes/box_frame.h"
#include "construction/volume_correction_window.h"
#include "core/arithmetic.h"
#include "core/links_help.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/start_texts.h"

using namespace platform;
using namespace boxes;

Tclosed* closed = nullptr;

namespace {

/// The closed box's row of the window frame.
const frame::WindowRow kClosedRow{
    "Geschlossen", frame::kBoxFamily, "closed",
    {"Contained_loudspeaker_box", "Geschlossene_Lautsprecher", "carsubsimulation.pdf", kBoxHelpContext},
    "containedBox"};

/// Qtc: red below 0.05 (and at or below Qts', the window's own step),
/// yellow below 0.5 and above 1.
const frame::RangeRule kQtcRule{frame::from(0.05), frame::between(0.5, 1), ""};
/// The net volume, l: red below 0.01 l (and for a driver without Vas).
const frame::RangeRule kNetVolumeRule{frame::from(0.01), std::nullopt, "l"};
/// The series capacitor's impedance and capacitance: red at or below 0.
const frame::RangeRule kHighPassZRule{frame::above(0), std::nullopt, "Ohm"};
const frame::RangeRule kHighPassCRule{frame::above(0), std::nullopt, "µF"};

/// One decimal with the language's mark: a comma unless English.
std::string oneDecimal(double value) { return LocalizeDecimalMark(formatFixed(value, 1), 0); }

}  // namespace

// The order matters: the controls and buttons must exist before their captions are set, and the
// handlers are connected last, so that texts written during construction start none of them.
Tclosed::Tclosed() : Form("closed"), Frame(*this, kClosedRow) {
    // A change of language: the captions, the designed Qtc in the new mark, the results computed again.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        const frame::StartText designs[] = {{Edit1, "0.707"}};
        // Only in Qtc mode is Edit1 an input that no calculation rewrites. In volume mode
        // calculate() below writes it anew with the current decimal mark.
        if (CheckBox1->checked()) frame::localizeStartTexts(designs);
        setCaption(driverTitle() + (isEnglish() ? " in contained box" : " im geschlossenen Gehäuse"));
        calculate();
        ShowHighPassCutoff();
    }));
    createControls();
    createButtons();
    frame::applyLanguage(*this);
    // The optional handed over always holds a design; whether its volume text is a number is left
    // to the receiver.
    DesignHandOver = frame::closedBoxDesign.provide([this] { return std::optional(designForVolumeCorrection()); });
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void Tclosed::createControls() {
    setClientSize(720, 600);
    // First row: mode, Qtc, volume, series resistance, driver count.
    CheckBox1 = checkBox(nullptr, "CheckBox1", 8, 10, 112);
    Edit1 = edit(nullptr, "Edit1", 122, 8, 56, "0,707");
    Label1 = label(nullptr, "Label1", 182, 10, " ? ");
    Label1->setFontStyle(true, false, false);
    Label1->setFontColor(colors::White);
    Label1->setTransparent(false);
    Label1->setColor(colors::Navy);
    Label1->setCursor(Cursor::Help);
    Label6 = label(nullptr, "Label6", 216, 11);
    Edit2 = edit(nullptr, "Edit2", 270, 8, 64, "100");
    Label11 = label(nullptr, "Label11", 338, 11, "l");
    Label20 = label(nullptr, "Label20", 360, 11);
    Edit3 = edit(nullptr, "Edit3", 474, 8, 48, "0");
    Label2 = label(nullptr, "Label2", 526, 11);
    ComboBox1 = comboBox(nullptr, "ComboBox1", 664, 8, 48, {"1", "2", "3", "4", "5", "6", "7", "8"}, 0);

    // Second row: the alignment presets, Qtc-min and the excursion maximum.
    Label* presets[4];
    // Index i ties a label to closedAlignments()[i]. applyTexts and connectHandlers list the four
    // labels in this same order, so a reordering has to be made in all of them.
    const char* presetNames[4] = {"linkwitz", "bessel", "butterw", "Label12"};
    const int presetLeft[4] = {8, 112, 210, 344};
    for (int i = 0; i < 4; ++i) {
        presets[i] = label(nullptr, presetNames[i], presetLeft[i], 38, closedAlignments()[i].caption);
        presets[i]->setFontStyle(true, false, true);
        presets[i]->setCursor(Cursor::Hand);
    }
    linkwitz = presets[0];
    bessel = presets[1];
    butterw = presets[2];
    Label12 = presets[3];
    Label7 = label(nullptr, "Label7", 460, 38, "Qtc-min = ");
    labelfxmax = label(nullptr, "labelfxmax", 580, 38);

    // Results.
    Label5 = label(nullptr, "Label5", 8, 60, "fc");
    Label4 = label(nullptr, "Label4", 8, 78, "fg");

    // The series capacitor, with the cancel button lying under it.
    Button1 = make<Button>(nullptr, "Button1");
    // The button spans x 420 to 495 and y 62 to 87, inside the group box's x 300 to 712 and y 56
    // to 118, so moving the box can uncover it.
    Button1->setBounds(420, 62, 75, 25);
    Button1->setCaption("Button1");
    Button1->setCancel(true);
    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(300, 56, 412, 62);
    GroupBox1->setCaption("GHP");
    CheckBox4 = checkBox(GroupBox1, "CheckBox4", 8, 18, 64, "use HP");
    CheckBox4->setEnabled(false);
    Label8 = label(GroupBox1, "Label8", 78, 20, "Z (Ohm)");
    Edit4 = edit(GroupBox1, "Edit4", 130, 16, 44, "8");
    Button7 = make<Button>(GroupBox1, "Button7");
    Button7->setBounds(176, 16, 20, 21);
    Button7->setCaption("<");
    Label9 = label(GroupBox1, "Label9", 204, 20, "C (µF)");
    Edit5 = edit(GroupBox1, "Edit5", 246, 16, 50, "680");
    Button8 = make<Button>(GroupBox1, "Button8");
    Button8->setBounds(298, 16, 20, 21);
    Button8->setCaption("<");
    Label10 = label(GroupBox1, "Label10", 326, 20, "fc");

    // Third row: chart options and the export.
    log = checkBox(nullptr, "log", 8, 100, 110, "", true);
    CheckBox2 = checkBox(nullptr, "CheckBox2", 120, 100, 170);
    exportbox = makeExportBox(*this, 620, 124, 92);

    // Volume mode at start: Qtc and the presets wait for Qtc mode.
    applyQtcMode(false);
}

void Tclosed::createButtons() {
    // Each entry passes the address of a member pointer for buttonRow to fill. captionTable,
    // connectHandlers and chartFrame use these pointers and so need this call first.
    const ButtonPlace row[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Update},
        {&SpeedButton4, "SpeedButton4", Glyph::Print}, {&SpeedButton3, "SpeedButton3", Glyph::Help},
        {&SpeedButton6, "SpeedButton6", Glyph::Save},  {&SpeedButton8, "SpeedButton8", Glyph::Open},
        {&SpeedButton5, "SpeedButton5", Glyph::Tip},   {&SpeedButton7, "SpeedButton7", Glyph::Right},
        {&SpeedButton9, "SpeedButton9", Glyph::Web},
    };
    buttonRow(row, 8, 124);
}

// ---- captions -------------------------------------------------------------------

std::vector<WindowText> Tclosed::captionTable() {
    std::vector<WindowText> table =
        frame::standardButtonTexts({SpeedButton1, SpeedButton2, nullptr, SpeedButton3, SpeedButton6, SpeedButton8});
    // The texts run German caption, English caption, German hint, English hint; a null pair leaves
    // that property without a text here. Label1, for example, has hints but keeps its " ? ". The
    // entries hold the control pointers themselves, so the table can be built only once the
    // controls exist.
    table.insert(table.end(), {
        {CheckBox4, "mit HP", "use HP", nullptr, nullptr},
        {log, "logarithmisch", "logarithmic", "Simulation logarithmisch anstatt linear (empfohlen)",
         "simulation is logarithmic instead of linear (better)"},
        {CheckBox1, "Einbaugüte Qtc", "quality Qtc", "Direkte Eingabe der Güte",
         "input the wanted build-in Quality Qtc of the box"},
        {Label1, nullptr, nullptr, "Hilfe zu Güte-Kennlinien", "help to quality Qtc-characteristics"},
        {Label20, "Serienwiderstand", "serial resistance", "Ohmscher Widerstand vor dem Lautsprecher",
         "DC-resistance before speaker"},
        {Label2, "Ohm, Chassis-Anzahl", "ohm,number of speakers", nullptr, nullptr},
        {Label6, "Volumen", "volume", nullptr, nullptr},
        {CheckBox2, "-3dB-Messpunkt anpassen", "variable -3dB point", "Marker bei Pegelreduzierung verschieben",
         "mark shift at level reduction"},
        {SpeedButton4, nullptr, nullptr, "Drucken", "print"},
        {SpeedButton5, nullptr, nullptr, "Tipp", "advice"},
        {SpeedButton7, nullptr, nullptr, "berechne Gesamtvolumen", "calculate total volume"},
    });
    return table;
}

void Tclosed::SetCaptionsGerman() { applyTexts(false); }
void Tclosed::SetCaptionsEnglish() { applyTexts(true); }

void Tclosed::applyTexts(bool english) {
    // The extra words name limits that the range rules cannot hold because they depend on the
    // driver: Qts' for Edit1 and 10 x Re for Edit3. They must agree with the colouring in
    // CalcClosedFromQtc and colourSeriesResistance.
    const RuleHint hints[] = {
        {Edit1, &kQtcRule, {" und über Qts", " and above Qts"}},
        {Edit2, &kNetVolumeRule},
        {Edit3, &kSeriesResistanceRule, {" bis 10 x Re", " up to 10 x Re"}},
        {Edit4, &kHighPassZRule},
        {Edit5, &kHighPassCRule},
    };
    applyBoxTexts(captionTable(), hints, english);
    Label* const presets[] = {linkwitz, bessel, butterw, Label12};
    for (int i = 0; i < 4; ++i) presets[i]->setCaption(LocalizeDecimalMark(closedAlignments()[i].caption, 0));
}

// ---- handlers -------------------------------------------------------------------

void Tclosed::connectHandlers() {
    wireFormHandlers(*this);
    wireBoxButtons(Frame, {.close = SpeedButton1, .cancel = Button1, .update = SpeedButton2, .print = SpeedButton4,
                           .help = SpeedButton3, .save = SpeedButton6, .open = SpeedButton8,
                           .driverLink = SpeedButton9, .draw = [this] { DrawClosedResponse(); },
                           .printSimulation = [this] { printSimulation(); },
                           .writeConfig = [this] { WriteModuleConfig(); },
                           .writeSimulation = [this](const std::string& name) { WriteSimulationFile(name); },
                           .readConfig = [this] { ReadModuleConfig(); },
                           .readSimulation = [this] { ReadSimulationFile(); }});
    Edit1->OnChange = handler(this, &Tclosed::Edit1Change);
    Edit2->OnChange = handler(this, &Tclosed::Edit2Change);
    Edit3->OnChange = handler(this, &Tclosed::Edit3Change);
    ComboBox1->OnChange = handler(this, &Tclosed::ComboBox1Change);
    CheckBox1->OnClick = handler(this, &Tclosed::CheckBox1Click);
    log->OnClick = [this](Control&) { repaintWithChart(); };
    // Unlike the other chart options, this one passes true and so draws the chart even when
    // AutoBoxSim is off.
    CheckBox2->OnClick = [this](Control&) { repaintWithChart(true); };
    // The series capacitor: its cut frequency follows each of its inputs.
    const auto highPass = [this](Control&) {
        // The fields are read before the repaint, so a chart drawn by it finds HighPassZ and
        // HighPassC up to date.
        ShowHighPassCutoff();
        repaintWithChart();
    };
    CheckBox4->OnClick = highPass;
    Edit4->OnChange = highPass;
    Edit5->OnChange = highPass;
    // No calculation is called here: the new text fires Edit4's change handler, which reads Z and
    // renews the cut frequency.
    Button7->OnClick = [this](Control&) { Edit4->setText(oneDecimal(CurrentDriver.Re)); };
    Button8->OnClick = handler(this, &Tclosed::Button8Click);
    // The presets: a click applies the alignment, the pointer over one marks it.
    Label* const presets[] = {linkwitz, bessel, butterw, Label12};
    for (int i = 0; i < 4; ++i) {
        // The lambdas below capture the label and the index by value, since both locals are gone
        // by the time a click or pointer move arrives.
        Label* preset = presets[i];
        preset->OnClick = [this, i](Control&) { applyAlignment(i); };
        preset->OnMouseMove = [preset](Control&, ShiftState, int, int) { preset->setFontColor(colors::Purple); };
    }
    Label1->OnClick = [](Control&) {
        if (gueten) gueten->show();
    };
    SpeedButton5->OnClick = [this](Control&) {
        SetClosedStartValues();
        repaintWithChart();
    };
    SpeedButton7->OnClick = [this](Control&) { HandOverToVolumeCorrection(); };
    exportbox->OnChange = handler(this, &Tclosed::exportboxChange);
}

void Tclosed::FormCreate(Control&) { SeriesResistance = 0; }

void Tclosed::FormShow(Control&) {
    Frame.beginShowing();
    calculate();
}

// Restores the saved inputs when the frame asks for it, then puts in start values if the driver
// has changed since the last calculation. The saved values are read into locals first, so the ini
// object is gone before the controls change and their handlers run.
void Tclosed::FormActivate(Control&) {
    const char* section = Frame.row().settingsSection;
    int savedCount = 0;
    double savedVolume = 0;
    double savedResistance = 0;
    {
        const IniFile ini = SettingsStore();
        Frame.readActivationOptions(ini);
        savedCount = ini.readInteger(section, "Anzahl", 0);
        savedVolume = ini.readFloat(section, "Volumen", 0);
        savedResistance = ini.readFloat(section, "Serienwiderstand", 0);
    }
    // The frame's restore request comes first in the condition, so it is taken even if the saved
    // values turn out unusable. A missing volume reads as 0 and fails the test, which leaves the
    // fields as they are.
    if (Frame.takeSectionRestore() && savedVolume > kZeroTolerance && savedResistance >= 0) {
        // A saved count of 3 selects index 2; a count outside 1 to 8, such as the default 0,
        // selects the first entry.
        ComboBox1->setItemIndex(savedCount >= 1 && savedCount <= 8 ? savedCount - 1 : 0);
        Edit2->setText(LocalizeDecimalMark(iniFloatText(savedVolume), 0));
        Edit3->setText(LocalizeDecimalMark(iniFloatText(savedResistance), 0));
    }
    setCaption(driverTitle() + (isEnglish() ? " in contained box" : " im geschlossenen Gehäuse"));

    const TDriverParams& d = CurrentDriver;
    // Both calculations store these three values on every path, so a difference means that nothing
    // has been calculated for this driver yet. A calculation started by the restored texts above
    // also brings them up to date, and then the restored values are not replaced by start values.
    if (std::fabs(d.Qts - LastQts) > kZeroTolerance || std::fabs(d.fs - LastFs) > kZeroTolerance ||
        std::fabs(d.Vas - LastVas) > kZeroTolerance) {
        SetClosedStartValues();
    }
    ShowHighPassCutoff();
    repaintWithChart();
}

void Tclosed::FormPaint(Control&) {
    // The settings first, so that the chart is drawn with the margins and
    // the language of this paint.
    const frame::WindowFrame::PaintScope scope(Frame);
    Frame.paintBasics(SpeedButton9);
    frame::applyLanguage(*this);
    Frame.drawChartInPaint([this] { DrawClosedResponse(); });
}

void Tclosed::FormResize(Control&) { repaint(); }

void Tclosed::FormClose(Control&, CloseAction&) {
    // A volume text that is no number is not kept: it would come back as a
    // different volume at the next activation.
    const std::string volumeText = Edit2->text();
    const bool volumeIsNumber = IsNumberText(volumeText);
    const double volume = ParseNumber(volumeText);
    const int count = ComboBox1->itemIndex() + 1;
    // A resistance text that is no number is saved as 0, but a negative number stops the whole
    // write below, the volume and the count included.
    const double rs = IsNumberText(Edit3->text()) ? ParseNumber(Edit3->text()) : 0;
    if (!volumeIsNumber || volume <= kZeroTolerance || rs < 0) return;
    const char* section = Frame.row().settingsSection;
    Frame.writeSettingsSection([&](IniText& t) {
        t.set(section, "Anzahl", std::to_string(count));
        t.set(section, "Volumen", iniFloatText(volume));
        t.set(section, "Serienwiderstand", iniFloatText(rs));
    });
}

void Tclosed::Edit1Change(Control&) {
    // In volume mode the change comes from CalcClosedFromVolume writing its result. Calculating
    // back from that rounded Qtc would overwrite the volume the user typed.
    if (CheckBox1->checked()) CalcClosedFromQtc();
    repaintWithChart();
}

void Tclosed::Edit2Change(Control&) {
    // The mirror of Edit1Change: in Qtc mode this text is the computed volume, and a calculation
    // from it would replace the wanted Qtc.
    if (!CheckBox1->checked()) CalcClosedFromVolume();
    repaintWithChart();
}

void Tclosed::Edit3Change(Control&) {
    readSeriesResistance();
    calculate();
    repaintWithChart();
}

void Tclosed::ComboBox1Change(Control&) {
    const int index = ComboBox1->itemIndex();
    // Index 3 means 4 drivers; both the first entry and -1 for no selection give 1.
    DriverCount = index > 0 ? index + 1 : 1;
    calculate();
    repaintWithChart();
}

void Tclosed::CheckBox1Click(Control&) {
    // The field that held the result becomes the input with the text it last received, so the
    // design carries over to within its rounding: three decimals for Qtc, one for the volume.
    applyQtcMode(CheckBox1->checked());
    calculate();
}

void Tclosed::Button8Click(Control&) {
    const TDriverParams& d = CurrentDriver;
    // Written as a negated condition so that a NaN in one of the values also returns. HighPassZ is
    // -1 while Edit4 holds no number, which stops here as well.
    if (!(d.fs > 10 && HighPassZ > kZeroTolerance && d.Qts >= 0.01)) return;
    const double c = SuggestedSeriesCapacitor(d.Qts, d.fs, HighPassZ);
    // From 10 µF up the text is a whole number and needs no decimal mark: 680.4 becomes 680, while
    // 6.84 becomes 6.8 or, in German, 6,8. The new text then updates the cut frequency through
    // Edit5's change handler.
    Edit5->setText(c >= 10 ? formatFixed(c, 0) : oneDecimal(c));
}

void Tclosed::HandOverToVolumeCorrection() {
    if (!Bruttovolumen) return;
    TBruttovolumen& target = *Bruttovolumen;
    target.CheckBoxnettovol->setChecked(true);
    target.CheckBoxRohr1->setChecked(false);
    target.CheckBoxRohr2->setChecked(false);
    // The volume goes over as text, exactly as shown, so the other window works with the rounded
    // value and not with BoxVolume.
    target.Editnettovol->setText(Edit2->text());
    target.ScrollBar8->setPosition(DriverCount);
    target.Checkeigen->setChecked(true);
    target.DesignHandedFrom(TBruttovolumen::DesignSource::Closed);
    target.show();
}

frame::BoxDesign Tclosed::designForVolumeCorrection() const {
    // Reads the controls and not BoxVolume and DriverCount, so the answer does not depend on a
    // calculation having run since the last input.
    const int i = ComboBox1->itemIndex();
    frame::BoxDesign d;
    d.netVolumeText = Edit2->text();
    d.driverCount = i > 0 ? i + 1 : 1;
    return d;
}

// ---- calculations ------------------------------------------------------------------

void Tclosed::calculate() {
    if (CheckBox1->checked())
        CalcClosedFromQtc();
    else
        CalcClosedFromVolume();
}

void Tclosed::repaintWithChart(bool always) {
    Frame.repaintWithChart([this] { DrawClosedResponse(); }, always);
}

void Tclosed::readSeriesResistance() {
    const std::string& text = Edit3->text();
    SeriesResistance = IsNumberText(text) ? ParseNumber(text) : -1;
    // Qts' is derived anew with every reading, not just when Rs changes, because CurrentDriver is
    // shared and may hold another driver by now.
    EffectiveQts = EffectiveQtsOf(CurrentDriver, SeriesResistance);
}

void Tclosed::colourSeriesResistance() {
    // The limit relative to the driver goes first: with Re = 6 Ohm, an Rs of 61 is red whatever
    // the rule says. This is only a colour; the calculations still accept such an Rs.
    Edit3->setColor(SeriesResistance > 10 * CurrentDriver.Re ? colors::Red
                                                              : kSeriesResistanceRule.colour(SeriesResistance));
}

void Tclosed::setAlignmentLabelsEnabled(bool enabled) {
    for (Label* l : {linkwitz, bessel, butterw, Label12}) l->setEnabled(enabled);
}

void Tclosed::applyQtcMode(bool qtcMode) {
    // Exactly one of the two fields is open for input at a time; the other shows the result.
    Edit1->setEnabled(qtcMode);
    setAlignmentLabelsEnabled(qtcMode);
    Edit2->setEnabled(!qtcMode);
}

void Tclosed::applyAlignment(int index) {
    // The first text makes sure that the second one is a change even if the field already shows
    // this preset's Qtc. The calculation is started only by Edit1's change handler, so without a
    // change the click would do nothing.
    Edit1->setText(LocalizeDecimalMark("0.1", 0));
    Edit1->setText(LocalizeDecimalMark(alignmentQtcText(closedAlignments()[index], EffectiveQts), 0));
}

std::string Tclosed::driverTitle() const { return CurrentDriver.manufactor + " " + CurrentDriver.name; }

namespace {

/// Qtc-min, the smallest Qtc the driver allows, or "?" while Rs or Re leave Qts' undefined.
std::string qtcMinText(double qtsEff, double rs) {
    if (CurrentDriver.Re <= kZeroTolerance || rs <= -kZeroTolerance) return "Qtc-min = ?";
    // The lower limit lies one percent above Qts': 0.7 gives 0.707, shown as 0.71.
    return "Qtc-min = " + LocalizeDecimalMark(formatFixed(qtsEff * 1.01, 2), 0);
}

/// No design: each frequency keeps its words and unit beside "?".
void showPlaceholders(Label& f3, Label& fc, Label& litres, Label& xmax) {
    // This caption is the same in both languages, so it stands outside the branch.
    xmax.setCaption("Xmax @ ? Hz");
    if (isEnglish()) {
        f3.setCaption("lower cut frequency fg = ? Hz");
        fc.setCaption("resonance frequency fc = ? Hz");
    } else {
        f3.setCaption("Untere Grenzfrequenz fg = ? Hz");
        fc.setCaption("Resonanzfrequenz fc = ? Hz");
    }
    litres.setCaption("l");
}

void showFrequencies(Label& f3Label, Label& fcLabel, Label& litres, double f3, double fc) {
    if (isEnglish()) {
        f3Label.setCaption("lower cut frequency fg = " + formatFixed(f3, 1) + " Hz");
        fcLabel.setCaption("resonance frequency fc = " + formatFixed(fc, 1) + " Hz");
    } else {
        f3Label.setCaption("Untere Grenzfrequenz fg = " + PointToComma(formatFixed(f3, 1)) + " Hz");
        fcLabel.setCaption("Resonanzfrequenz fc = " + PointToComma(formatFixed(fc, 1)) + " Hz");
    }
    litres.setCaption("l");
}

}  // namespace

// Computes the box volume for the Qtc in Edit1. Rs and Qts' are read first, since the lower limit
// of Qtc, its colour and all results depend on them. Input without a solution shows placeholders
// and leaves the text of Edit2 alone; results that overflow also reset the computed fields to 0.
void Tclosed::CalcClosedFromQtc() {
    repaint();
    readSeriesResistance();
    colourSeriesResistance();
    const int index = ComboBox1->itemIndex();
    DriverCount = index > 0 ? index + 1 : 1;

    // The volume is a result in this mode, so a warning colour left over from volume mode is
    // removed.
    Edit2->setColor(colors::Window);
    Label7->setCaption(qtcMinText(EffectiveQts, SeriesResistance));

    const std::string& qtcText = Edit1->text();
    // Text that is no number counts as 0, which lies below the limit of 0.05 and so ends in red
    // and placeholders.
    Qtc = IsNumberText(qtcText) ? ParseNumber(qtcText) : 0;
    // Qts' is tested before the fixed ranges. With Qts' 0.6 a Qtc of 0.55 is red, though the rule
    // alone would give yellow; with Qts' 0.4 a Qtc of 0.45 is yellow and 0.707 is unmarked.
    Edit1->setColor(qtcAboveQts(Qtc, EffectiveQts) ? kQtcRule.colour(Qtc) : colors::Red);

    const TDriverParams& d = CurrentDriver;
    // An enclosed volume of air always raises Qtc above Qts', so at or below Qts' no box volume
    // exists and the formula must not be reached.
    if (EffectiveQts < 0.01 || SeriesResistance <= -kZeroTolerance || d.Vas < 0.01 || Qtc < 0.05 ||
        !qtcAboveQts(Qtc, EffectiveQts) || !IsNumberText(Edit3->text())) {
        showPlaceholders(*Label4, *Label5, *Label11, *labelfxmax);
    } else {
        BoxVolume = ClosedVolumeForQtc(Qtc, EffectiveQts, d.Vas, DriverCount);
        // The resonance has to come before the cut frequency and the excursion peak, which are
        // both derived from it.
        ResonanceFrequency = ClosedResonance(Qtc, d.fs, EffectiveQts);
        CutoffFrequency = LowerCutFrequency(Qtc, ResonanceFrequency);
        ExcursionPeakFrequency = ExcursionPeakFrequencyOf(Qtc, ResonanceFrequency);
        LevelLoss = LevelLossOf(d.Re, SeriesResistance);
        // Checked before anything is displayed, so that an infinite or undefined number reaches
        // neither the captions nor Edit2.
        if (!finiteDesign()) {
            clearDesign();
            showPlaceholders(*Label4, *Label5, *Label11, *labelfxmax);
            // The driver is recorded on this early return too; otherwise the next activation would
            // take it for a new one and replace the user's inputs with start values.
            LastFs = d.fs;
            LastQts = d.Qts;
            LastVas = d.Vas;
            return;
        }

        // A peak frequency of 0 means that the excursion has no maximum, so the label is emptied
        // instead of showing a question mark.
        if (ExcursionPeakFrequency > kZeroTolerance) {
            const std::string f = formatFixed(ExcursionPeakFrequency, 1);
            labelfxmax->setCaption(isEnglish() ? "Xmax at " + f + "Hz" : "Xmax bei " + PointToComma(f) + "Hz");
        } else {
            labelfxmax->setCaption("");
        }
        if (BoxVolume >= 0.01 && SeriesResistance >= 0) {
            // Written only after all results are stored and checked, because the change handler of
            // Edit2 can draw the chart from them at once.
            Edit2->setText(oneDecimal(BoxVolume));
            showFrequencies(*Label4, *Label5, *Label11, CutoffFrequency, ResonanceFrequency);
        }
    }
    LastFs = d.fs;
    LastQts = d.Qts;
    LastVas = d.Vas;
}

// The counterpart of CalcClosedFromQtc: takes the volume from Edit2, computes Qtc and writes it
// into Edit1. The steps keep the same order, with Rs and Qts' first and the frequencies after Qtc.
void Tclosed::CalcClosedFromVolume() {
    repaint();
    readSeriesResistance();
    colourSeriesResistance();
    const int index = ComboBox1->itemIndex();
    DriverCount = index > 0 ? index + 1 : 1;
    // Qtc is a result here, so the colour that judged it as an input is cleared.
    Edit1->setColor(colors::Window);
    Label7->setCaption(qtcMinText(EffectiveQts, SeriesResistance));

    const TDriverParams& d = CurrentDriver;
    const std::string& volumeText = Edit2->text();
    const bool volumeIsNumber = IsNumberText(volumeText);
    // Text that is no number becomes -1, which the volume rule colours red and the check below
    // turns away.
    BoxVolume = volumeIsNumber ? ParseNumber(volumeText) : -1;
    // Without a usable Vas no volume leads to a design, so the field is red whatever number it
    // holds.
    Edit2->setColor(d.Vas < 0.01 ? colors::Red : kNetVolumeRule.colour(BoxVolume));

    if (EffectiveQts < 0.01 || BoxVolume < 0.01 || d.Vas < 0.01 || SeriesResistance <= -kZeroTolerance ||
        !volumeIsNumber) {
        showPlaceholders(*Label4, *Label5, *Label11, *labelfxmax);
    } else {
        Qtc = ClosedQtcForVolume(BoxVolume, EffectiveQts, d.Vas, DriverCount);
        ResonanceFrequency = ClosedResonance(Qtc, d.fs, EffectiveQts);
        CutoffFrequency = LowerCutFrequency(Qtc, ResonanceFrequency);
        LevelLoss = LevelLossOf(d.Re, SeriesResistance);
        ExcursionPeakFrequency = ExcursionPeakFrequencyOf(Qtc, ResonanceFrequency);
        if (!finiteDesign()) {
            clearDesign();
            showPlaceholders(*Label4, *Label5, *Label11, *labelfxmax);
            // As in Qtc mode, the driver counts as calculated even though no design came out.
            LastFs = d.fs;
            LastQts = d.Qts;
            LastVas = d.Vas;
            return;
        }

        labelfxmax->setCaption(ExcursionPeakFrequency > kZeroTolerance
                                   ? "Xmax @ " + localFixed(ExcursionPeakFrequency, 1) + "Hz"
                                   : "");
        // Fires Edit1Change, which in volume mode does not calculate but can draw the chart, so
        // the results have to be complete by now.
        Edit1->setText(localFixed(Qtc, 3));
        showFrequencies(*Label4, *Label5, *Label11, CutoffFrequency, ResonanceFrequency);
    }
    LastFs = d.fs;
    LastQts = d.Qts;
    LastVas = d.Vas;
}

// Chooses the mode by the driver's Qts'. Up to 0.65 a Qtc of 0.707 is within reach and becomes the
// target; above that it would need a very large box or none would do, so a volume of 100 l is
// given instead. An undefined Qts' of 0 also takes the first branch and ends in placeholders.
void Tclosed::SetClosedStartValues() {
    if (EffectiveQts <= 0.65) {
        CheckBox1->setChecked(true);
        // A different text goes in first so that the next one counts as a change even if the field
        // already held it; the volume branch does the same with 99 and 100.
        Edit1->setText("0,1");
        Edit1->setText("0,707");
        setAlignmentLabelsEnabled(true);
        CalcClosedFromQtc();
    } else {
        CheckBox1->setChecked(false);
        Edit2->setText("99");
        Edit2->setText("100");
        setAlignmentLabelsEnabled(false);
        CalcClosedFromVolume();
    }
}

// Reads Z and C and shows their cut frequency; the box design is not touched. With the initial 8
// Ohm and 680 µF, the first-order relation 1 / (2 pi Z C) gives about 29.3 Hz.
void Tclosed::ShowHighPassCutoff() {
    const std::string& zText = Edit4->text();
    const std::string& cText = Edit5->text();
    HighPassZ = IsNumberText(zText) ? ParseNumber(zText) : -1;
    HighPassC = IsNumberText(cText) ? ParseNumber(cText) : -1;
    Edit4->setColor(kHighPassZRule.colour(HighPassZ));
    Edit5->setColor(kHighPassCRule.colour(HighPassC));
    // Both values must be above 0 before the cut frequency is computed, as it divides by their
    // product. The -1 for text that is no number fails here too.
    if (kHighPassZRule.contains(HighPassZ) && kHighPassCRule.contains(HighPassC))
        Label10->setCaption("fc= " + oneDecimal(SeriesCapacitorCutoff(HighPassZ, HighPassC)) + " Hz");
    else
        Label10->setCaption("fc= ? Hz");
}

void Tclosed::clearDesign() {
    // Rs, Qts' and the driver count are left out, since they come from the inputs and are read
    // again by the next calculation.
    Qtc = BoxVolume = ResonanceFrequency = CutoffFrequency = ExcursionPeakFrequency = LevelLoss = 0;
}

bool Tclosed::finiteDesign() const {
    // Qts' is tested along with the results although clearDesign does not reset it. The test
    // rejects NaN as well as both infinities.
    for (double v : {Qtc, BoxVolume, ResonanceFrequency, CutoffFrequency, ExcursionPeakFrequency, LevelLoss, EffectiveQts})
        if (!std::isfinite(v)) return false;
    return true;
}

ClosedModel Tclosed::closedModel() const {
    // The second value is the ratio of the drivers' summed Vas to the box volume: two drivers of
    // 50 l in a 100 l box give 1. It needs a BoxVolume above 0, and that field is 0 before the
    // first calculation and after clearDesign.
    return {CurrentDriver.fs, DriverCount * CurrentDriver.Vas / BoxVolume, EffectiveQts, LevelLoss};
}

ChartFrame Tclosed::chartFrame() const {
    // The chart area is measured from the bottom edge of the button row, so it follows if the
    // buttons move, and createButtons must have run before.
    return windowChartFrame(clientWidth(), clientHeight(), SpeedButton1->top() + SpeedButton1->height(),
                            chartMarginsFromSettings(),
                            log->checked() ? FrequencyScale::Logarithmic : FrequencyScale::Linear);
}
