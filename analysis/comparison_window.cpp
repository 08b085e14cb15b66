/*
 * Builds and runs the window that lays up to six stored simulations over one another in a single
 * chart. The constructor creates the controls, sets their texts and connects the handlers; each
 * showing then reads the colours and ticks the slots in use. Nearly every change by the user goes
 * through redraw(), which only asks for a repaint, so the chart is drawn in one place, at the end
 * of FormPaint. Two pieces of state tie the handlers together: updating_ counts the code sections
 * whose own control changes must not cause repaints, and seenUsed_ remembers which slots were in
 * use when last looked at.
 */
#include "analysis/comparison_window.h"

#include "analysis/compare_chart.h"
#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "frame/file_choice.h"

using namespace platform;

TResultCompare* ResultCompare = nullptr;

namespace {

/// Help context of the window's questions.
constexpr int kCompareHelpContext = 25;

/// The comparison window's row of the window frame: no settings section,
/// no configuration section, the window printed as it is.
const frame::WindowRow kCompareRow{
    "", frame::kBoxFamily, "",
    {"Comparision_of_the_simulations", "Vergleich_der_Simulationen", "carsubsimulation.pdf", kCompareHelpContext},
    "", frame::SaveKinds::ConfigOnly, frame::PrintKind::WindowOnly};

// Descriptions and pattern lists alternate, separated by bars, and the first pair is the one that
// covers both kinds of file. Each extension stands in lower and upper case so that a
// case-sensitive file system offers both spellings.
const char* const kImportFilter =
    "Korvalde files (kvlcfg, txt)|*.kvlcfg;*.KVLCFG;*.txt;*.TXT|Korvalde config (*.kvlcfg)|*.kvlcfg;*.KVLCFG|"
    "Korvalde text (*.txt)|*.txt;*.TXT";

}  // namespace

// The order matters: the language step needs controls to write to, because captionTable() and the
// caption setters use the control pointers that createControls() fills in. The handlers come last,
// so positions, ticks and texts set during construction cannot reach a handler of this window.
TResultCompare::TResultCompare() : Form("ResultCompare"), Frame(*this, kCompareRow) {
    Frame.languageStep.set(frame::captionsStep(*this));
    createControls();
    setPosition(platform::FormPosition::ScreenCenter);
    frame::applyLanguage(*this);
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void TResultCompare::createControls() {
    // 1000 x 660 outside, the client area within the window's borders.
    setClientSize(992, 626);
    // Holds only until the first showing, when applyColours() puts the configured background in
    // its place.
    setColor(colors::White);
    setCaption("Vergleich der Simulationen");
    setHelpContext(kCompareHelpContext);

    // The two arrays run in parallel: entry i gives the glyph and the member for the button named
    // i + 1. A glyph moved in one list without its partner would put the wrong picture on a
    // working button.
    const Glyph glyphs[5] = {Glyph::Close, Glyph::Update, Glyph::Print, Glyph::Help, Glyph::Undo};
    SpeedButton** buttons[5] = {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4, &SpeedButton5};
    for (int i = 0; i < 5; ++i) {
        SpeedButton* b = make<SpeedButton>(nullptr, "SpeedButton" + std::to_string(i + 1));
        // Steps of 40 with a width of 30 leave gaps of 10: the first button starts at 16 and the
        // fifth at 176, ending at 206, before the import list at 220.
        b->setBounds(16 + 40 * i, 4, 30, 30);
        b->setGlyph(glyphs[i]);
        *buttons[i] = b;
    }
    // The cancel button lies under the import list: Esc closes the window.
    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(240, 14, 25, 14);
    Button1->setCaption("-");
    Button1->setCancel(true);
    // The order of the entries carries meaning: ComboBox1Change takes the index plus one as the
    // slot number, so the list must stay in slot order without gaps.
    ComboBox1 = comboBox(nullptr, "ComboBox1", 220, 9, 70, {"#1", "#2", "#3", "#4", "#5", "#6"});
    ComboBox1->setPlaceholder("import");

    RMSButton1W = make<Button>(nullptr, "RMSButton1W");
    RMSButton1W->setBounds(296, 33, 21, 19);
    RMSButton1W->setCaption("1");
    // This button, Button6 and RMSButton stay hidden along with the power fields until
    // CheckBox7Click() shows them together.
    RMSButton1W->setVisible(false);
    Button6 = make<Button>(nullptr, "Button6");
    Button6->setBounds(324, 33, 21, 19);
    Button6->setCaption("^");
    Button6->setVisible(false);
    LabelMaxRCWarn = label(nullptr, "LabelMaxRCWarn", 328, 16, "!!!");
    LabelMaxRCWarn->setFontColor(colors::Red);
    LabelMaxRCWarn->setFontStyle(true, false, false);
    LabelMaxRCWarn->setVisible(false);

    // Entry 0 is a filler so that the slot number indexes directly. Slots 5 and 6 are called
    // CheckBox8 and CheckBox9 because the names CheckBox5 to CheckBox7 belong to the absolute,
    // legend and power boxes.
    const char* slotNames[7] = {"", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox8", "CheckBox9"};
    for (int k = 1; k <= 6; ++k) {
        // One column of 40 for each slot: slot 1 starts at 352 and slot 6 at 552. The last power
        // field, 33 wide, therefore ends at 585, just short of RMSButton at 586; wider fields or
        // steps would run into it.
        const int left = 352 + 40 * (k - 1);
        SlotBox[std::size_t(k)] = checkBox(nullptr, slotNames[k], left, 0, 38, std::to_string(k));
        CheckBoxRCFilter[std::size_t(k)] =
            checkBox(nullptr, "CheckBoxRCFilter" + std::to_string(k), left, 16, 38, "RC");
        CheckBoxRCFilter[std::size_t(k)]->setEnabled(false);
        Edit* e = edit(nullptr, "Edit" + std::to_string(k), left, 32, 33, "1");
        e->setVisible(false);
        PowerEdit[std::size_t(k)] = e;
    }
    // Second names for the same six controls, not copies: a tick set through SlotBox[5] is the
    // tick of CheckBox8.
    CheckBox1 = SlotBox[1];
    CheckBox2 = SlotBox[2];
    CheckBox3 = SlotBox[3];
    CheckBox4 = SlotBox[4];
    CheckBox8 = SlotBox[5];
    CheckBox9 = SlotBox[6];
    RMSButton = make<Button>(nullptr, "RMSButton");
    RMSButton->setBounds(586, 33, 21, 19);
    RMSButton->setCaption("<");
    RMSButton->setVisible(false);

    CheckBox5 = checkBox(nullptr, "CheckBox5", 610, 2, 70, "abs");
    CheckBoxRCFilterAll = checkBox(nullptr, "CheckBoxRCFilterAll", 610, 18, 76, "<RC-Filter");
    CheckBoxRCFilterAll->setEnabled(false);
    CheckBox7 = checkBox(nullptr, "CheckBox7", 610, 36, 70, "Power");
    // Power can be chosen only while absolute levels are shown; CheckBox5Click() enables and
    // disables this box accordingly.
    CheckBox7->setEnabled(false);
    CheckBox6 = checkBox(nullptr, "CheckBox6", 688, 22, 76, "Legende", true);

    LabelBarFMin = label(nullptr, "LabelBarFMin", 689, 3, "f");
    // The last three numbers are the starting position, the lowest and the highest value, here 20
    // within 10 to 100.
    BarFMin = scrollBar(nullptr, "BarFMin", 699, 2, 60, 20, 10, 100);
    BarFMin->setHeight(16);
    BarFMin->setLargeChange(10);
    LabelBarFBreite = label(nullptr, "LabelBarFBreite", 765, 3, "Bereich");
    BarFBreite = scrollBar(nullptr, "BarFBreite", 812, 2, 60, 380, 30, 900);
    BarFBreite->setHeight(16);
    BarFBreite->setLargeChange(10);
    Label1 = label(nullptr, "Label1", 770, 23, "-       ");
    // The two level bars share the left edge one above the other: this one spans 57 to 122 once
    // its height is set, the next 128 to 193.
    BarDBMax = scrollBar(nullptr, "BarDBMax", 0, 57, 16, 12, -40, 30);
    BarDBMax->setOrientation(Orientation::Vertical);
    BarDBMax->setHeight(65);
    BarDBMax->setVisible(false);
    BarDBBreite = scrollBar(nullptr, "BarDBBreite", 0, 128, 16, 30, 6, 60);
    BarDBBreite->setOrientation(Orientation::Vertical);
    BarDBBreite->setHeight(65);
    BarDBBreite->setVisible(false);

    OpenDialog1.title = "Import Simulation";
    OpenDialog1.filter = kImportFilter;
    OpenDialog1.fileMustExist = true;
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> TResultCompare::captionTable() {
    // Each row holds a control, its German and English caption, then its German and English hint,
    // with null where there is no such text to translate. The symbols on the power buttons are the
    // same in both languages, so their rows carry hints only. The table is built anew on each call
    // because it points at the controls of this window, which must exist by then.
    std::vector<frame::WindowText> table = frame::standardButtonTexts(
        {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, nullptr, nullptr}, true);
    table.insert(table.end(), {
        {this, "Vergleich der Simulationen", "Compare simulations", nullptr, nullptr},
        {CheckBox6, "Legende", "legend", "zeige Liste der benutzten Lautsprecher und Simulationen",
         "show list of used speakers and simulations"},
        {LabelBarFMin, "f", "f", nullptr, nullptr},
        {LabelBarFBreite, "Bereich", "span", nullptr, nullptr},
        {SpeedButton5, nullptr, nullptr, "Zurücksetzen des Bereiches", "reset range in view"},
        {BarDBBreite, nullptr, nullptr, "Pegel (dB) Bereich verändern (vertikal)", "change level range vertical"},
        {BarDBMax, nullptr, nullptr, "Pegel (dB) Position vertikal verschieben", "change level position vertical"},
        {BarFMin, nullptr, nullptr, "Position der Frequenz verschieben (horizontal)",
         "change frequency position horizontal"},
        {BarFBreite, nullptr, nullptr, "Frequenz-Bereich horizontal ändern", "change frequency range horizontal"},
        {CheckBox5, nullptr, nullptr, "zeige Pegel in absoluten dB", "show level in absolute dB"},
        {CheckBox7, nullptr, nullptr, "zeige Pegel (dB) abh. von der Ausgangsleistung",
         "show SPL (dB) depending on speaker power"},
        {ComboBox1, nullptr, nullptr, "importiere Simulationen aus Export-Dateien",
         "import simulations from export files"},
        {RMSButton, nullptr, nullptr, "alle ausgewählten Simulationen mit max-Leistung füllen",
         "fill all selected simulations with maximum RMS-power"},
        {RMSButton1W, nullptr, nullptr, "alle ausgewählten Simulationen mit 1W-Leistung füllen",
         "fill all selected simulations with 1W RMS-power"},
        {Button6, nullptr, nullptr, "alle ausgewählten Simulationen mit min. Leistung füllen",
         "fill all selected simulations with minimum power"},
        {CheckBoxRCFilterAll, nullptr, nullptr, "Benutzte RC-Filterexport-Verlauf für alle Simulationen",
         "Use response of RC filter export for all simulations"},
    });
    static const char* const kSlotHintsDe[7] = {"", "zeige / verberge Simulation Kanal 1",
                                                "zeige / verberge Simulation Kanal 2",
                                                "zeige / verberge Simulation Kanal 3",
                                                "zeige / verberge Simulation Kanal 4",
                                                "zeige / verberge Simulation Kanal 5",
                                                "zeige / verberge Simulation Kanal 6"};
    static const char* const kSlotHintsEn[7] = {"", "show / hide simulation channel 1",
                                                "show / hide simulation channel 2",
                                                "show / hide simulation channel 3",
                                                "show / hide simulation channel 4",
                                                "show / hide simulation channel 5",
                                                "show / hide simulation channel 6"};
    static const char* const kOverlayDe[7] = {"", "Überlagere 1. Simulation mit RC-Filterexport-Verlauf",
                                              "Überlagere 2. Simulation mit RC-Filterexport-Verlauf",
                                              "Überlagere 3. Simulation mit RC-Filterexport-Verlauf",
                                              "Überlagere 4. Simulation mit RC-Filterexport-Verlauf",
                                              "Überlagere 5. Simulation mit RC-Filterexport-Verlauf",
                                              "Überlagere 6. Simulation mit RC-Filterexport-Verlauf"};
    static const char* const kOverlayEn[7] = {"", "overlay first simulation with response of RC filter export",
                                              "overlay second simulation with response of RC filter export",
                                              "overlay third simulation with response of RC filter export",
                                              "overlay fourth simulation with response of RC filter export",
                                              "overlay fifth simulation with response of RC filter export",
                                              "overlay sixth simulation with response of RC filter export"};
    // Adds two rows for each slot, twelve in all; the filler at index 0 of the text arrays is
    // never used.
    for (std::size_t k = 1; k <= 6; ++k) {
        table.push_back({SlotBox[k], nullptr, nullptr, kSlotHintsDe[k], kSlotHintsEn[k]});
        table.push_back({CheckBoxRCFilter[k], nullptr, nullptr, kOverlayDe[k], kOverlayEn[k]});
    }
    return table;
}

// The power fields are left out of the caption table because their hints are made from kPowerRange
// together with the word for power in the chosen language.
void TResultCompare::applyPowerHints(bool english) {
    for (std::size_t k = 1; k <= 6; ++k) {
        const frame::RangeHint hint[] = {{PowerEdit[k], &analysis::kPowerRange, {"Leistung", "power"}}};
        frame::applyRangeHints(hint, english);
    }
}

// The flag passed on means English, so false selects German in all three calls; they must agree,
// or help, captions and power hints would end up in different languages.
void TResultCompare::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
    applyPowerHints(false);
    // The import list's placeholder until a slot is chosen.
    ComboBox1->setPlaceholder("Import");
}

void TResultCompare::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    applyPowerHints(true);
    // Set separately because the list's row in the caption table has only hints.
    ComboBox1->setPlaceholder("import");
}

// ---- handlers -------------------------------------------------------------------

void TResultCompare::connectHandlers() {
    OnCreate = handler(this, &TResultCompare::FormCreate);
    OnShow = handler(this, &TResultCompare::FormShow);
    OnActivate = handler(this, &TResultCompare::FormActivate);
    OnPaint = handler(this, &TResultCompare::FormPaint);
    OnResize = handler(this, &TResultCompare::FormResize);
    OnMouseDown = handler(this, &TResultCompare::FormMouseDown);
    OnMouseMove = handler(this, &TResultCompare::FormMouseMove);
    OnMouseWheelDown = handler(this, &TResultCompare::FormMouseWheelDown);
    OnMouseWheelUp = handler(this, &TResultCompare::FormMouseWheelUp);
    // Close, cancel, print and help as every window has them; update and the range reset are the window's own.
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton3, SpeedButton4, nullptr, nullptr}, Button1, {});
    SpeedButton2->OnClick = handler(this, &TResultCompare::SpeedButton2Click);
    SpeedButton5->OnClick = handler(this, &TResultCompare::SpeedButton5Click);
    // The bars, the slots, their powers and overlays and the legend box redraw.
    const auto redrawOn = [this](Control&) { redraw(); };
    // The redraw handler ignores which control called it and captures only this window, so one
    // function serves the bars, the slot rows and the legend box.
    for (ScrollBar* bar : {BarFMin, BarFBreite, BarDBMax, BarDBBreite}) bar->OnChange = redrawOn;
    for (std::size_t k = 1; k <= 6; ++k) {
        SlotBox[k]->OnClick = redrawOn;
        // The fill buttons write into these fields without asking for a redraw themselves; they
        // depend on this connection for the chart to follow.
        PowerEdit[k]->OnChange = redrawOn;
        CheckBoxRCFilter[k]->OnClick = redrawOn;
    }
    CheckBox6->OnClick = redrawOn;
    CheckBox5->OnClick = handler(this, &TResultCompare::CheckBox5Click);
    CheckBox7->OnClick = handler(this, &TResultCompare::CheckBox7Click);
    RMSButton->OnClick = handler(this, &TResultCompare::RMSButtonClick);
    RMSButton1W->OnClick = handler(this, &TResultCompare::RMSButton1WClick);
    Button6->OnClick = handler(this, &TResultCompare::Button6Click);
    CheckBoxRCFilterAll->OnClick = handler(this, &TResultCompare::CheckBoxRCFilterAllClick);
    ComboBox1->OnChange = handler(this, &TResultCompare::ComboBox1Change);
}

void TResultCompare::FormCreate(Control&) {
    ChartMarginLeft = 15;
    ChartMarginRight = 15;
    ChartMarginBottom = 45;
}

// Gathers the colours in a local record and assigns it at the end, so Colours is replaced as a
// whole. applyColours() uses the result and has to run afterwards.
void TResultCompare::readShowSettings() {
    const IniFile ini = SettingsStore();
    ReadAppSettings(ini);
    OpenDialog1.initialDir = ini.readString("Options", "defaultinitdir", "");
    CompareColours c;
    c.background = keys::CompareBackground.read(ini);
    c.pengrid = keys::ComparePenGrid.read(ini);
    // Held to the range of a colour channel, so a stored 300 counts as 255 and a stored -5 as 0.
    // The slot channels below are treated the same way.
    c.gridGrey = ClampInt(keys::CompareGridGrey.read(ini), 0, 255);
    for (int k = 1; k <= 6; ++k) {
        c.pen[std::size_t(k)] = keys::ComparePen(k).read(ini);
        int channel[3];
        for (int ch = 0; ch < 3; ++ch) channel[ch] = ClampInt(keys::CompareColor(k, ch).read(ini), 0, 255);
        c.slot[std::size_t(k)] = rgb(channel[0], channel[1], channel[2]);
    }
    Colours = c;
}

// The background flag picks one of two pairs, white text on black or black text on white, and both
// colours are always set together so that text never vanishes into its background.
void TResultCompare::applyColours() {
    const Color back = Colours.background ? colors::Black : colors::White;
    const Color text = Colours.background ? colors::White : colors::Black;
    setColor(back);
    for (Control* c : std::initializer_list<Control*>{CheckBox5, CheckBox6, CheckBox7, Label1}) {
        c->setColor(back);
        c->setFontColor(text);
    }
    // An opaque label fills its own area with the background colour just given to it.
    Label1->setTransparent(false);
    for (Control* c : std::initializer_list<Control*>{LabelBarFMin, LabelBarFBreite}) {
        c->setColor(back);
        c->setFontColor(text);
    }
    // The slot numbers in the text colour: a pale slot colour (grey, green)
    // reads badly; the swatch beside each box shows its colour.
    for (std::size_t k = 1; k <= 6; ++k) {
        SlotBox[k]->setColor(back);
        SlotBox[k]->setFontColor(text);
        // A slot whose pen flag is set has its number in bold.
        SlotBox[k]->setFontStyle(Colours.pen[k], false, false);
    }
}

// Overwrites all six ticks, so a used slot the user had hidden is shown again and an unused one is
// unticked. Both callers raise updating_ around it, which keeps six possible click events from
// each asking for a repaint.
void TResultCompare::tickUsedSlots() {
    for (int k = 1; k <= 6; ++k) SlotBox[std::size_t(k)]->setChecked(BoxSimulationSlot.used(k));
}

void TResultCompare::FormShow(Control&) {
    VisibleCount = 0;
    // A counter rather than a flag, so that sections can nest: redraw() works again only when the
    // outermost one has finished. Every increment needs its decrement, or the chart would stop
    // following the controls.
    ++updating_;
    readShowSettings();
    applyColours();
    frame::applyLanguage(*this);
    MarkUsedSlots();
    tickUsedSlots();
    // Records the state just ticked, so that the next activation does not take these slots for new
    // ones.
    for (int k = 1; k <= 6; ++k) seenUsed_[std::size_t(k)] = BoxSimulationSlot.used(k);
    --updating_;
    // Showing asks for the paint that draws the chart.
}

// Ticks only slots that went from unused to used since the last look. If slot 1 was already in use
// and the user unticked it, it stays unticked, while slot 3, filled in the meantime, gets its
// tick. This is gentler than tickUsedSlots(), which would discard the user's choice.
void TResultCompare::tickNewSlots() {
    bool ticked = false;
    ++updating_;
    for (int k = 1; k <= 6; ++k) {
        const bool used = BoxSimulationSlot.used(k);
        if (used && !seenUsed_[std::size_t(k)]) {
            SlotBox[std::size_t(k)]->setChecked(true);
            ticked = true;
        }
        // Stored for slots that became unused as well, so that a slot emptied and later filled
        // again counts as new.
        seenUsed_[std::size_t(k)] = used;
    }
    --updating_;
    // Has to follow the decrement, because redraw() returns at once while updating_ is above zero.
    // However many slots were added, one repaint is asked for.
    if (ticked) redraw();
}

void TResultCompare::FormActivate(Control&) {
    // The caption's read-out names the used slots from the first move on.
    int used = 0;
    for (int k = 1; k <= 6; ++k) used += BoxSimulationSlot.used(k) ? 1 : 0;
    UsedSlotCount = used;
    // A box exported while the window was open shows when the user comes back to it.
    tickNewSlots();
}

void TResultCompare::FormPaint(Control&) {
    // Lives until the end of the handler and so covers the drawing too. The steps below may change
    // controls; redraw() ignores such changes while Frame.painting() is true, so that a paint does
    // not ask for the next one.
    const frame::WindowFrame::PaintScope scope(Frame);
    {
        // The inner block releases the settings before the drawing starts. General settings are
        // read again at each paint, so the language set next is current, whereas the colours
        // remain those read by FormShow().
        const IniFile ini = SettingsStore();
        ReadAppSettings(ini);
    }
    frame::applyLanguage(*this);
    MarkUsedSlots();
    DrawComparison();
}

// Calls repaint() directly, so a change of size is drawn even while updating_ holds back redraw().
void TResultCompare::FormResize(Control&) { repaint(); }

void TResultCompare::redraw() {
    if (updating_ > 0 || Frame.painting()) return;
    // The paint draws the chart; drawn a second time its lines would only look heavier.
    repaint();
}

// Brings the ticks back to the slots in use, dropping what the user had hidden, and updates
// seenUsed_ to match, so that a later activation does not tick the same slots again.
void TResultCompare::SpeedButton2Click(Control&) {
    ++updating_;
    MarkUsedSlots();
    tickUsedSlots();
    for (int k = 1; k <= 6; ++k) seenUsed_[std::size_t(k)] = BoxSimulationSlot.used(k);
    --updating_;
    redraw();
}

// Contains no redraw of its own; the chart follows through the OnChange handlers of the four bars.
void TResultCompare::SpeedButton5Click(Control&) {
    BarFMin->setPosition(20);
    BarFBreite->setPosition(180);
    BarDBMax->setPosition(12);
    BarDBBreite->setPosition(30);
}

void TResultCompare::CheckBox5Click(Control&) {
    if (CheckBox5->checked()) {
        CheckBox7->setEnabled(true);
    } else {
        // Power levels make sense here only as absolute ones, so leaving absolute display also
        // clears this box. The power fields and their buttons are hidden by CheckBox7Click(), not
        // here.
        CheckBox7->setChecked(false);
        CheckBox7->setEnabled(false);
    }
    redraw();
}

void TResultCompare::CheckBox7Click(Control&) {
    const bool on = CheckBox7->checked();
    for (std::size_t k = 1; k <= 6; ++k) PowerEdit[k]->setVisible(on);
    RMSButton->setVisible(on);
    RMSButton1W->setVisible(on);
    Button6->setVisible(on);
    redraw();
}

namespace {

/// 2 for the push-pull band-passes, whose two drivers share one place.
int pushPullFactor(const resultvalues& v) {
    return v.BoxType == BoxClosedBandPassPushPull || v.BoxType == BoxVentedBandPassPushPull ? 2 : 1;
}

}  // namespace

// Writes into each ticked slot the power of all its drivers together: 50 W with a driver count of
// 2 in a push-pull band-pass gives 50 * 2 * 2 = 200. Unticked slots keep their text.
void TResultCompare::RMSButtonClick(Control&) {
    for (std::size_t k = 1; k <= 6; ++k) {
        if (!SlotBox[k]->checked()) continue;
        const resultvalues& v = BoxSimulationSlot.ResultValues[k];
        // Without a usable rating the field keeps what it shows, rather than being filled with
        // zero.
        if (v.RMSpower < 1) continue;
        // A count of zero or below is taken as one driver, since multiplying by it would wipe out
        // the power.
        const int n = v.DriverCount > 1 ? v.DriverCount : 1;
        PowerEdit[k]->setText(formatFixed(double(v.RMSpower * n * pushPullFactor(v)), 0));
    }
}

void TResultCompare::RMSButton1WClick(Control&) {
    for (std::size_t k = 1; k <= 6; ++k)
        if (SlotBox[k]->checked()) PowerEdit[k]->setText("1");
}

// Works in two passes: the first finds the smallest total power among the ticked slots, the second
// writes it to all of them, so that they are compared at a level each rated one can take. Totals
// of 100 and 40 * 2 = 80 put 80 into both fields. A ticked slot with a rating below 1 is left out
// of the search but still receives the result.
void TResultCompare::Button6Click(Control&) {
    long double least = 1000000;
    for (std::size_t k = 1; k <= 6; ++k) {
        if (!SlotBox[k]->checked()) continue;
        const resultvalues& v = BoxSimulationSlot.ResultValues[k];
        if (v.RMSpower < 1) continue;
        // A slot stored without a driver count (0) counts as one driver, as "<" counts it.
        const int n = v.DriverCount > 1 ? v.DriverCount : 1;
        least = std::min(least, v.RMSpower * n * pushPullFactor(v));
    }
    // When no ticked slot has a rating, least still holds its starting value of 1000000 and is
    // replaced by 1 W. A real minimum of 100000.5 or more is treated the same way.
    if (least >= 100000.5L) least = 1;
    for (std::size_t k = 1; k <= 6; ++k)
        if (SlotBox[k]->checked()) PowerEdit[k]->setText(formatFixed(double(least), 0));
}

void TResultCompare::CheckBoxRCFilterAllClick(Control&) {
    const bool on = CheckBoxRCFilterAll->checked();
    // The six ticks change under the counter, so the chart is redrawn once at the end rather than
    // up to six times.
    ++updating_;
    for (std::size_t k = 1; k <= 6; ++k) CheckBoxRCFilter[k]->setChecked(on);
    --updating_;
    redraw();
}

void TResultCompare::ComboBox1Change(Control&) {
    // The index counts from zero and slots from one, so choosing "#3" gives index 2 and imports
    // into slot 3. If the file choice returns false, no slot is touched.
    if (frame::chooseFileToRead(OpenDialog1, {.tellMissing = true})) ImportSimulationConfig(ComboBox1->itemIndex() + 1);
    repaint();
}
