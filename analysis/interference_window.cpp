/*
 * Builds the interference window in code and keeps its map, single value and frequency response in
 * step with its fields. A change of a preset or of the geometry runs ComputeInterferenceField,
 * which reads the fields into members in a fixed order, colours doubtful or invalid ones, writes
 * derived values back and refills the grid when its inputs or the palette differ. Such write-backs
 * can start the calculation again from inside itself, so a counter holds repainting back until the
 * outermost run ends. The two distances of the single point take a shorter path, through
 * ComputeSingleValue to the response. The handlers of the presets, scroll bars and palette list
 * compute only while CalcReady is true, which the first showing sets and a reset suspends.
 */
#include "analysis/interference_window.h"

#include <cmath>
#include <utility>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "core/shared_records.h"
#include "frame/range_rules.h"

using namespace platform;
using namespace analysis;

Tdezibelarea* dezibelarea = nullptr;

namespace {

/// Help context of the window and its questions.
constexpr int kInterferenceHelpContext = 38;

/// The interference window's row of the window frame: no settings section,
/// the section [interferenz] of configuration files, the window printed as it is.
/// Its [interferenz] section holds no driver.
const frame::WindowRow kInterferenceRow{.settingsSection = "",
                                        .family = frame::kBoxFamily,
                                        .configSection = "interferenz",
                                        .help = {"Interference", "Interferenz", "", kInterferenceHelpContext},
                                        .saveName = "interf.kvlcfg",
                                        .saveKinds = frame::SaveKinds::ConfigOnly,
                                        .print = frame::PrintKind::WindowOnly,
                                        .asksAboutDriver = false};

const char* const kConfigFilter = "Korvalde config (*.kvlcdg)|*.kvlcfg; *.KVLCFG";

/// The value of a number field, `otherwise` for a text that is not a number.
double fieldValue(const Edit* e, double otherwise) {
    return IsNumberText(e->text()) ? ParseNumber(e->text()) : otherwise;
}

enum class Mark { Normal, Yellow, Red };

void mark(Edit* e, Mark m) {
    e->setColor(m == Mark::Red ? colors::Red : m == Mark::Yellow ? colors::Yellow : colors::Window);
}

/// The inputs' ranges, for their colours and hints.
constexpr frame::RangeRule kTemperature{frame::aboveUpTo(-273, 1000), frame::between(-100, 100), "°C"};
// The lower bound excludes 10 itself, like the SoundSpeed > 10 tests of the calculation. The upper
// bound is the constant that also limits the map, so the two must move together.
constexpr frame::RangeRule kSoundSpeed{frame::aboveUpTo(10, kHighestSoundSpeed), frame::between(300, 400), "m/s"};
// Judges the wavelength field too, by the frequency that the wavelength gives.
constexpr frame::RangeRule kFrequency{frame::between(1, 100000), {}, "Hz"};
constexpr frame::RangeRule kPhase{frame::between(-360, 360), {}, "°"};
constexpr frame::RangeRule kLevel{frame::aboveUpTo(0, 200), {}, "dB"};
constexpr frame::RangeRule kDelay{frame::between(-1000, 1000), {}, "ms"};
/// A point's distance to a speaker; also yellow where the two distances
/// and the speakers' distance form no triangle.
constexpr frame::RangeRule kDistance{frame::between(10, 100000), frame::between(10, 1000), "cm"};

// Turns the rule's colour into a Mark so that a caller can still raise Normal to Yellow without
// hiding a Red, as the triangle test of the single value does.
Mark markOf(const frame::RangeRule& rule, double v) {
    const Color c = rule.colour(v);
    return c == colors::Red ? Mark::Red : c == colors::Yellow ? Mark::Yellow : Mark::Normal;
}

std::string localized(double value, int decimals) { return LocalizeDecimalMark(formatFixed(value, decimals), 0); }

}  // namespace

// Adds the scale's lowest level to the reference, in whole dB. Pass 0 where the level to be
// described is compared with kLowestShownLevel directly.
std::string belowScaleText(double referenceLevel) {
    return "< " + LocalizeDecimalMark(formatFixed(referenceLevel + kLowestShownLevel, 0), 0) + " dB";
}

Tdezibelarea::Tdezibelarea() : Form("dezibelarea"), Frame(*this, kInterferenceRow) {
    // A change of language: the captions and the field computed again; the paint draws it.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        // The captions of the resolution, gap and distance labels contain values, so they are
        // missing from captionTable and get their new language only from a calculation. Before the
        // first showing there is nothing to refresh.
        if (CalcReady) ComputeInterferenceField();
    }));
    // The controls must exist before the language is applied, because the caption table is built
    // from their pointers. The handlers come last, so that setting the initial texts and positions
    // calls none of them.
    createControls();
    setPosition(platform::FormPosition::ScreenCenter);
    frame::applyLanguage(*this);
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void Tdezibelarea::createControls() {
    // 1118 x 700 outside, the client area within the window's borders.
    setClientSize(1110, 666);
    setCaption("Interferenz");
    setHelpContext(kInterferenceHelpContext);

    // The box windows' order: close, update, print, help, save, open, then
    // the window's own reset (a cleared sheet, apart from the update arrow).
    const ButtonPlace buttons[7] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Update},
        {&SpeedButton3, "SpeedButton3", Glyph::Print}, {&SpeedButton4, "SpeedButton4", Glyph::Help},
        {&SpeedButton6, "SpeedButton6", Glyph::Save},  {&SpeedButton7, "SpeedButton7", Glyph::Open},
        {&SpeedButton5, "SpeedButton5", Glyph::Clear}};
    buttonRow(buttons, 8, 4);
    // The cancel button lies under the first tool button: Esc closes the window.
    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(12, 12, 20, 14);
    Button1->setCaption("-");
    Button1->setCancel(true);
    Button1->setVisible(false);

    // Presets: one row of 25 pixels per input.
    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(8, 40, 252, 310);
    // Rows lie 26 pixels apart: row 0 starts at 18 and the last, row 10, at 278, where a 21 pixel
    // high up-down ends at 299, inside the group's 310.
    auto rowTop = [](int row) { return 18 + 26 * row; };
    constexpr int kEditLeft = 168;
    constexpr int kEditWidth = 58;
    CheckBox1 = checkBox(GroupBox1, "CheckBox1", 8, rowTop(0) + 2, 16, "", true);
    Label1 = label(GroupBox1, "Label1", 26, rowTop(0) + 4);
    Edit1 = edit(GroupBox1, "Edit1", kEditLeft, rowTop(0), kEditWidth, "19");
    Label2 = label(GroupBox1, "Label2", 26, rowTop(1) + 4);
    Edit2 = edit(GroupBox1, "Edit2", kEditLeft, rowTop(1), kEditWidth, "343");
    // Matches the checked CheckBox1: the temperature leads and the speed is derived.
    // CheckBox1Click swaps the two fields.
    Edit2->setEnabled(false);
    RadioButton1 = make<RadioButton>(GroupBox1, "RadioButton1");
    RadioButton1->setBounds(8, rowTop(2) + 2, 156, 17);
    RadioButton1->setChecked(true);
    Edit3 = edit(GroupBox1, "Edit3", kEditLeft, rowTop(2), kEditWidth, "440");
    RadioButton2 = make<RadioButton>(GroupBox1, "RadioButton2");
    RadioButton2->setBounds(8, rowTop(3) + 2, 156, 17);
    Edit4 = edit(GroupBox1, "Edit4", kEditLeft, rowTop(3), kEditWidth, "68,6");
    Edit4->setEnabled(false);
    RadioButton3 = make<RadioButton>(GroupBox1, "RadioButton3");
    RadioButton3->setBounds(8, rowTop(4) + 2, 156, 17);
    // The period is output only: showPeriod writes Edit13 from the frequency, and neither this
    // button nor its field can be chosen.
    RadioButton3->setEnabled(false);
    Edit13 = edit(GroupBox1, "Edit13", kEditLeft, rowTop(4), kEditWidth, "1");
    Edit13->setEnabled(false);
    // Holds the addresses of the members, so that one loop can create the controls and store each
    // in its own member.
    struct StepRow {
        Label** label;
        const char* labelName;
        Edit** edit;
        const char* editName;
        const char* text;
        UpDown** upDown;
        const char* upDownName;
    };
    // The order here is the order on screen: phases, delays, levels. The names do not follow it:
    // the delays, Edit11 and Edit12, belong to UpDown9 and UpDown10, a pairing that
    // UpDownChangingEx repeats.
    const StepRow steps[6] = {
        {&Label4, "Label4", &Edit5, "Edit5", "0", &UpDown5, "UpDown5"},
        {&Label5, "Label5", &Edit6, "Edit6", "0", &UpDown6, "UpDown6"},
        {&Label24, "Label24", &Edit11, "Edit11", "0", &UpDown9, "UpDown9"},
        {&Label25, "Label25", &Edit12, "Edit12", "0", &UpDown10, "UpDown10"},
        {&Label6, "Label6", &Edit7, "Edit7", "90", &UpDown7, "UpDown7"},
        {&Label7, "Label7", &Edit8, "Edit8", "90", &UpDown8, "UpDown8"},
    };
    for (int k = 0; k < 6; ++k) {
        // The first five rows are taken by the temperature, speed, frequency, wavelength and
        // period, so k = 0 lands in row 5 at 148.
        const int top = rowTop(5 + k);
        *steps[k].label = label(GroupBox1, steps[k].labelName, 8, top + 4);
        *steps[k].edit = edit(GroupBox1, steps[k].editName, kEditLeft, top, kEditWidth, steps[k].text);
        UpDown* u = make<UpDown>(GroupBox1, steps[k].upDownName);
        u->setBounds(kEditLeft + kEditWidth, top, 17, 21);
        // The new value is worked out from the field's text, not from the control's own position.
        // The wide range keeps that position from soon reaching an end.
        u->setMin(-32767);
        u->setMax(32767);
        *steps[k].upDown = u;
    }

    // Environment: only stored in the configuration file.
    GroupBox2 = make<GroupBox>(nullptr, "GroupBox2");
    GroupBox2->setBounds(8, 354, 252, 76);
    Radioenv1 = make<RadioButton>(GroupBox2, "Radioenv1");
    Radioenv1->setBounds(8, 16, 236, 17);
    Radioenv1->setChecked(true);
    Radioenv2 = make<RadioButton>(GroupBox2, "Radioenv2");
    Radioenv2->setBounds(8, 35, 236, 17);
    Radioenv2->setEnabled(false);
    Radioenv3 = make<RadioButton>(GroupBox2, "Radioenv3");
    Radioenv3->setBounds(8, 54, 236, 17);
    Radioenv3->setEnabled(false);

    // Information: the phases in rad and the pressures.
    GroupBox4 = make<GroupBox>(nullptr, "GroupBox4");
    GroupBox4->setBounds(8, 434, 252, 76);
    Label10 = label(GroupBox4, "Label10", 8, 17, "phase1 = 0,000 rad");
    Label11 = label(GroupBox4, "Label11", 8, 34, "phase2 = 0,000 rad");
    Label8 = label(GroupBox4, "Label8", 132, 17, "p1 = ?");
    Label9 = label(GroupBox4, "Label9", 132, 34, "p2 = ?");

    // The map with the marker strip above it.
    Image1 = make<Image>(nullptr, "Image1");
    // The places that belong to the initial distance of 100 cm: the speakers are at 190 and 290 on
    // the map, and half the marker's width of 28 taken off gives 176 and 276.
    Image1->setBounds(268 + 176, 6, 28, 21);
    Image2 = make<Image>(nullptr, "Image2");
    Image2->setBounds(268 + 276, 6, 28, 21);
    Image3 = make<Image>(nullptr, "Image3");
    // Right-aligned with the map, whose right edge is at 268 + 480. Step 12 of the calculation
    // shows it when the chosen driver is too wide for the speakers' distance.
    Image3->setBounds(268 + 480 - 28, 6, 28, 21);
    Image3->setVisible(false);
    PaintBox1 = make<PaintBox>(nullptr, "PaintBox1");
    PaintBox1->setBounds(268, 28, kAreaSize, kAreaSize);
    PaintBox1->setCursor(Cursor::Cross);
    drawMarkerPictures();

    createLegend();

    // Geometry on the right.
    constexpr int kRight = 896;
    constexpr int kBarWidth = 206;
    Label14 = label(nullptr, "Label14", kRight, 28);
    // Whole centimetres from 3 to 450, so the distance is never 0 and both speakers stay above the
    // map: at 450 they are at 15 and 465 of 480.
    ScrollBar2 = scrollBar(nullptr, "ScrollBar2", kRight, 44, kBarWidth, 100, 3, 450);
    ScrollBar2->setLargeChange(10);
    Label13 = label(nullptr, "Label13", kRight, 70);
    ScrollBar3 = scrollBar(nullptr, "ScrollBar3", kRight, 86, kBarWidth, 50, 20, 100);
    ScrollBar3->setLargeChange(10);
    CheckBox2 = checkBox(nullptr, "CheckBox2", kRight, 108, kBarWidth, "", true);
    Label23 = label(nullptr, "Label23", kRight, 130);
    // Needs the same range as ScrollBar3, because the calculation copies that bar's position here
    // while CheckBox2 is checked. It is hidden for as long as it merely follows.
    ScrollBar5 = scrollBar(nullptr, "ScrollBar5", kRight, 146, kBarWidth, 50, 20, 100);
    ScrollBar5->setLargeChange(10);
    ScrollBar5->setVisible(false);
    Label3 = label(nullptr, "Label3", kRight, 172);
    // The positions 0 to 6 cover every step of ResolutionToPixelStep, from 10 cm down to 1 cm.
    // Position 3 is the step of 4 cm that FormCreate also sets.
    ScrollBar1 = scrollBar(nullptr, "ScrollBar1", kRight, 188, kBarWidth, 3, 0, 6);

    // Single value.
    GroupBox3 = make<GroupBox>(nullptr, "GroupBox3");
    // Ends left of the chart's "dB" at the right edge.
    GroupBox3->setBounds(kRight - 10, 300, 192, 210);
    Label12 = label(GroupBox3, "Label12", 8, 22);
    // With the second distance of 300 and speakers 100 cm apart, the pair just passes the triangle
    // test: the difference equals the speakers' distance and does not exceed it.
    Edit9 = edit(GroupBox3, "Edit9", 104, 18, 50, "200");
    Label20 = label(GroupBox3, "Label20", 158, 22, "cm");
    Label15 = label(GroupBox3, "Label15", 8, 48);
    Edit10 = edit(GroupBox3, "Edit10", 104, 44, 50, "300");
    Label21 = label(GroupBox3, "Label21", 158, 48, "cm");
    Label16 = label(GroupBox3, "Label16", 8, 76, "SPL= ? dB");
    Label16->setFontStyle(true, false, false);
    Label17 = label(GroupBox3, "Label17", 8, 96, "-");
    Label18 = label(GroupBox3, "Label18", 8, 116, "-");
    Label19 = label(GroupBox3, "Label19", 8, 136, "-");
    CheckBox3 = checkBox(GroupBox3, "CheckBox3", 4, 164, 186, "", true);
    // A size smaller, so that the English caption fits the group.
    Font small = CheckBox3->font();
    small.size = 7;
    CheckBox3->setFont(small);

    SaveDialog1.defaultExt = "kvlcfg";
    SaveDialog1.fileName = "interf.kvlcfg";
    SaveDialog1.filter = kConfigFilter;
    OpenDialog1.defaultExt = "kvlcfg";
    OpenDialog1.fileName = "interf.kvlcfg";
    OpenDialog1.filter = kConfigFilter;
    OpenDialog1.fileMustExist = true;
}

void Tdezibelarea::createLegend() {
    GroupBox5 = make<GroupBox>(nullptr, "GroupBox5");
    GroupBox5->setBounds(754, 24, 128, 400);
    ComboBox1 = comboBox(GroupBox5, "ComboBox1", 6, 16, 116, {}, -1, ComboStyle::DropDown);
    ComboBox1->setDropDownCount(15);
    // Shown while nothing is chosen (index -1). usePaletteOfList takes that state as the first
    // palette.
    ComboBox1->setText("Color-Def.");
    for (int k = 1; k <= kPaletteColours; ++k) {
        platform::Gauge* g = make<platform::Gauge>(GroupBox5, "Gauge" + std::to_string(k));
        // The fields are 15 high but 14 apart, so neighbours share a border line. The last starts
        // at 368 and ends at 383, within the group's 400.
        g->setBounds(6, 46 + 14 * (k - 1), 44, 15);
        g->setShowText(false);
        g->setProgress(0);
        // Stored under the colour's own number, so element k shows palette colour k and element 0
        // stays unused, as in a Palette.
        Gauge[std::size_t(k)] = g;
    }
    // Twelve labels serve 24 colours, so their spacing of 28 is two fields. Label m sits beside
    // fields 2m - 1 and 2m: label 1 at 53 lies by the fields at 46 and 60.
    for (int m = 1; m <= 12; ++m)
        LabelL[std::size_t(m)] = label(GroupBox5, "LabelL" + std::to_string(m), 56, 53 + 28 * (m - 1));
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> Tdezibelarea::captionTable() {
    // Built anew on each call from the control pointers, so it may be called only after
    // createControls. SpeedButton5 is left out of the standard texts because its reset hint is the
    // window's own, given further down.
    std::vector<frame::WindowText> table = frame::standardButtonTexts(
        {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton6, SpeedButton7}, true);
    // The captions without a hint.
    const std::pair<Control*, frame::Text> captions[] = {
        {this, {"Interferenz", "Interference"}},
        {GroupBox1, {"Vorgaben", "Presets"}},
        {Label1, {"Lufttemperatur (°C)", "air temperature (°C)"}},
        {Label2, {"Schallgeschw. (m/s)", "sonic speed. (m/s)"}},
        {RadioButton1, {"Frequenz (Hz)", "frequency (Hz)"}},
        {RadioButton2, {"Wellenlänge (cm)", "wave length (cm)"}},
        {RadioButton3, {"Periodendauer T (ms)", "Period time T (ms)"}},
        {Label4, {"Phasenverschiebung 1L (°)", "phase shift 1L (°)"}},
        {Label5, {"Phasenverschiebung 2R (°)", "phase shift 2R (°)"}},
        {Label6, {"Schalldruck 1L (dB SPL)", "SPL 1L (dB SPL)"}},
        {Label7, {"Schalldruck 2R (dB SPL)", "SPL 2R (dB SPL)"}},
        {Label24, {"Verzögerung 1L (ms)", "Delay 1L (ms)"}},
        {Label25, {"Verzögerung 2R (ms)", "Delay 2R (ms)"}},
        {GroupBox2, {"Simulationsumgebung", "Simulation environment"}},
        {Radioenv1, {"Freifeld", "free field"}},
        {Radioenv2, {"mit Boden", "with ground"}},
        {Radioenv3, {"mit Wand und Boden", "with wall and ground"}},
        {GroupBox3, {"Einzelwert-Berechnung", "Single value calculation"}},
        {Label12, {"Abstand zu LS 1", "distance to LS 1"}},
        {Label15, {"Abstand zu LS 2", "distance to LS 2"}},
        {GroupBox4, {"Informationen", "Information"}},
        {GroupBox5, {"Legende", "Legend"}},
        {CheckBox3, {"zeige Frequenzgang an Position", "show frequency response at position"}},
    };
    for (const auto& [control, text] : captions) table.push_back({control, text.german, text.english, nullptr, nullptr});
    // Rows with null captions carry only a hint. Label18 and Label19, for instance, show results
    // that ComputeSingleValue writes, which a caption from this table would overwrite.
    table.insert(table.end(), {
        {SpeedButton5, nullptr, nullptr, "Alle Werte auf Vorgabewerte zurücksetzen", "reset all values to default"},
        {Label18, nullptr, nullptr, "Pegel von Lautsprecher 1 allein", "SPL with 1st speaker alone"},
        {Label19, nullptr, nullptr, "Pegel von Lautsprecher 2 allein", "SPL with 2nd speaker alone"},
        {ScrollBar1, nullptr, nullptr, "Auflösung der Berechnung", "resolution of calculation"},
        {ScrollBar2, nullptr, nullptr, "Abstand der Lautsprecher zueinander", "distance between both speakers"},
        {ScrollBar3, nullptr, nullptr, "Abstand der Lautsprecher von der Oberkannte der Grafik",
         "distance from speaker to the top of graphics"},
        {CheckBox2, "LS 2 gleicher Abstand wie LS 1", "LS 2 same distance as LS 1",
         "Lautsprecher 2 (rechts) hat gleichen Abstand wie Lautsprecher 1 (links)",
         "Second speaker (right) has same distance as first speaker (left)"},
    });
    return table;
}

namespace {

// The order is that of the palette table: entry k is drawn with row k + 1. Both lists must keep
// it, since a change of language keeps the chosen index and only swaps the names. The lists are
// static, so the returned reference stays valid.
const std::vector<std::string>& paletteNames(bool english) {
    static const std::vector<std::string> kGerman = {
        "Regenbogen L", "Regenbogen f", "Thermokamera", "Glühfarben", "Grauskala", "Rot-Skala", "Grün-Skala",
        "Blau-Skala", "Zyan-Skala", "Magenta-Skala", "Gelb-Skala", "Setup (interpol.)", "Setup (interpol.) inv."};
    static const std::vector<std::string> kEnglish = {
        "Rainbow L", "Rainbow f", "Thermo-cam", "Glow colors", "Gray scale", "Red scale", "Green scale",
        "Blue scale", "Cyan scale", "Magenta scale", "Yellow scale", "Setup (interpol.)", "Setup (interpol.) inv."};
    return english ? kEnglish : kGerman;
}

/// The list's entries in a language; the choice and, without one, the design text stay.
void setPaletteEntries(ComboBox* box, bool english) {
    // Read before the items are replaced and set again afterwards, so the choice does not depend
    // on what replacing the list does to it. An index of -1 is restored as well.
    const int index = box->itemIndex();
    const std::string text = box->text();
    box->setItems(paletteNames(english));
    box->setItemIndex(index);
    if (index < 0) box->setText(english ? "Color def." : "Color-Def.");
}

}  // namespace

void Tdezibelarea::applyRangeHints(bool english) {
    const frame::Text triangle = {"mit dem LS-Abstand ein Dreieck, sonst zweifelhaft",
                                  "a triangle with the speakers' distance, else doubtful"};
    // These are the same rules that colour the fields, so a hint names the very range by which its
    // field turns yellow or red. A changed range needs no second edit here.
    const frame::RangeHint hints[] = {
        {Edit1, &kTemperature}, {Edit2, &kSoundSpeed}, {Edit3, &kFrequency},
        {Edit4, &kFrequency, {"die Frequenz daraus", "the frequency it gives"}},
        {Edit5, &kPhase}, {Edit6, &kPhase}, {Edit7, &kLevel}, {Edit8, &kLevel}, {Edit11, &kDelay},
        {Edit12, &kDelay}, {Edit9, &kDistance, triangle}, {Edit10, &kDistance, triangle},
    };
    frame::applyRangeHints(hints, english);
}

void Tdezibelarea::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
    applyRangeHints(false);
    setPaletteEntries(ComboBox1, false);
}

void Tdezibelarea::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    applyRangeHints(true);
    setPaletteEntries(ComboBox1, true);
}

// ---- handlers -------------------------------------------------------------------

void Tdezibelarea::connectHandlers() {
    OnCreate = handler(this, &Tdezibelarea::FormCreate);
    OnShow = handler(this, &Tdezibelarea::FormShow);
    OnHide = handler(this, &Tdezibelarea::FormHide);
    OnPaint = handler(this, &Tdezibelarea::FormPaint);
    OnResize = handler(this, &Tdezibelarea::FormResize);
    OnMouseMove = handler(this, &Tdezibelarea::FormMouseMove);
    // Close, cancel, print and help as every window has them; update
    // recomputes; reset, save and open are the window's own.
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton3, SpeedButton4, nullptr, nullptr}, Button1, {});
    SpeedButton2->OnClick = [this](Control&) { ComputeInterferenceField(); };
    SpeedButton5->OnClick = handler(this, &Tdezibelarea::SpeedButton5Click);
    SpeedButton6->OnClick = handler(this, &Tdezibelarea::SpeedButton6Click);
    SpeedButton7->OnClick = handler(this, &Tdezibelarea::SpeedButton7Click);
    // The presets and the geometry recompute the map; the point's distances the single value.
    Edit1->OnChange = handler(this, &Tdezibelarea::Edit1Change);
    // Edit1 is not in this list: a temperature acts through Edit2, which Edit1Change rewrites and
    // whose change then recalculates. Edit9 and Edit10 are left out because the map does not
    // depend on them.
    for (Edit* e : {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit11, Edit12})
        e->OnChange = handler(this, &Tdezibelarea::RecalculateChange);
    for (ScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3})
        bar->OnChange = handler(this, &Tdezibelarea::RecalculateChange);
    // Has a handler of its own because the calculation itself moves this bar while the gaps are
    // coupled.
    ScrollBar5->OnChange = handler(this, &Tdezibelarea::ScrollBar5Change);
    for (Edit* e : {Edit9, Edit10}) e->OnChange = handler(this, &Tdezibelarea::Edit9Change);
    for (UpDown* u : {UpDown5, UpDown6, UpDown7, UpDown8, UpDown9, UpDown10})
        u->OnChangingEx = handler(this, &Tdezibelarea::UpDownChangingEx);
    // The modes.
    CheckBox1->OnClick = handler(this, &Tdezibelarea::CheckBox1Click);
    Label1->OnClick = handler(this, &Tdezibelarea::Label1Click);
    RadioButton1->OnClick = handler(this, &Tdezibelarea::RadioButton1Click);
    RadioButton2->OnClick = handler(this, &Tdezibelarea::RadioButton2Click);
    CheckBox2->OnClick = handler(this, &Tdezibelarea::CheckBox2Click);
    CheckBox3->OnClick = handler(this, &Tdezibelarea::CheckBox3Click);
    ComboBox1->OnChange = handler(this, &Tdezibelarea::ComboBox1Change);
    // The map and the markers.
    PaintBox1->OnPaint = handler(this, &Tdezibelarea::PaintBox1Paint);
    PaintBox1->OnMouseMove = handler(this, &Tdezibelarea::PaintBox1MouseMove);
    PaintBox1->OnClick = handler(this, &Tdezibelarea::PaintBox1Click);
    Image1->OnMouseMove = handler(this, &Tdezibelarea::Image1MouseMove);
    Image2->OnMouseMove = handler(this, &Tdezibelarea::Image2MouseMove);
}

void Tdezibelarea::FormCreate(Control&) {
    // Until FormShow sets it, the handlers that test it start no calculation, because the settings
    // and the legend colours are not in place yet.
    CalcReady = false;
    PixelStep = 4;
    PaletteTable = buildFixedPalettes();
    // Row 1 is list entry 0, the palette that applies while nothing is chosen in the list.
    ActivePalette = PaletteTable.rows[1];
    ChartShown = false;
}

void Tdezibelarea::readShowSettings() {
    const IniFile ini = SettingsStore();
    readLanguage(ini);
    AppSettings.color = keys::WindowColorKey.read(ini);
    AppSettings.UseOnlineHelp = toBool32(keys::UseOnlineHelp.read(ini));
    std::array<Rgb, 6> colours{};
    for (int k = 1; k <= 6; ++k) {
        int channel[3];
        // Limited before the narrowing to a byte below, where a stored 300 would wrap to 44 and -1
        // to 255.
        for (int ch = 0; ch < 3; ++ch) channel[ch] = ClampInt(keys::CompareColor(k, ch).read(ini), 0, 255);
        colours[std::size_t(k - 1)] = {std::uint8_t(channel[0]), std::uint8_t(channel[1]), std::uint8_t(channel[2])};
    }
    // Fills only the two setup rows; the fixed rows from FormCreate stay. It runs at each showing,
    // so comparison colours changed in the meantime reach the table.
    setupPalettes(PaletteTable, colours);
}

void Tdezibelarea::FormShow(Control&) {
    readShowSettings();
    Frame.applyWindowColor();
    frame::applyLanguage(*this);
    ApplyLegendColors();
    // Set only now, with settings, captions and legend in place, so the steps above start no
    // calculation of their own. The call that follows does the first one with everything ready.
    CalcReady = true;
    ComputeInterferenceField();
}

void Tdezibelarea::FormHide(Control&) {
    // The map's helper threads end with the window's showing; the next
    // large map starts them again.
    Grids.workers.stop();
}

void Tdezibelarea::FormPaint(Control&) {
    // The shared options (window colour, chart margins) as every window reads
    // them when painted; the form's repaint then repaints the map box, which
    // paints the map.
    const frame::WindowFrame::PaintScope scope(Frame);
    Frame.paintBasics();
    // A repaint erases the window's surface, the response chart with it.
    if (SingleValueValid)
        DrawPositionResponseChart();
    else
        drawChartReasonIfWanted();
}

void Tdezibelarea::FormResize(Control&) {
    // The paint draws the chart when the single value is valid.
    redraw();
}

void Tdezibelarea::redraw() {
    // Inside a calculation the wish is only noted, and ComputeInterferenceField fulfils it once at
    // the end. However many steps ask, there is one repaint, and it never shows half-updated
    // results.
    if (calculating_ > 0) {
        repaintWanted_ = true;
        return;
    }
    // While the form is being painted, another repaint would come back into the same paint, so the
    // request is dropped.
    if (!Frame.painting()) repaint();
}

void Tdezibelarea::Edit1Change(Control&) {
    // With the speed leading, the calculation writes the temperature here itself. Going on would
    // send the rounded temperature back into Edit2 and replace a typed speed such as 350.4 by a
    // whole number.
    if (!CheckBox1->checked()) return;
    // The range excludes -273 and everything below, so -274 marks text that is not a number as
    // invalid.
    const double t = fieldValue(Edit1, -274);
    mark(Edit1, markOf(kTemperature, t));
    // 19 °C gives 342.9 m/s, written to Edit2 as 343. That write starts the calculation, so this
    // handler does not call it.
    const double c = speedFromTemperature(t);
    if (!kTemperature.contains(t))
        // No speed of sound from an invalid temperature: the map and the
        // single value show that nothing can be computed.
        Edit2->setText("?");
    else if (c > 1 && c < 10000)
        Edit2->setText(formatFixed(c, 0));
}

void Tdezibelarea::RecalculateChange(Control&) {
    if (CalcReady) ComputeInterferenceField();
}

void Tdezibelarea::ScrollBar5Change(Control&) {
    // While the gaps are coupled, the bar moves only because a calculation copied ScrollBar3 to
    // it, and that calculation already uses the new position.
    if (CalcReady && !CheckBox2->checked()) ComputeInterferenceField();
}

// The distances affect the single value and its response but not the map, so the grid is left
// alone.
void Tdezibelarea::Edit9Change(Control&) { ComputeSingleValue(); }

void Tdezibelarea::CheckBox1Click(Control&) {
    const bool temperature = CheckBox1->checked();
    Edit1->setEnabled(temperature);
    Edit2->setEnabled(!temperature);
}

// CheckBox1 has no caption of its own; the label beside it serves as one and has to pass the click
// on.
void Tdezibelarea::Label1Click(Control&) { CheckBox1->setChecked(!CheckBox1->checked()); }

void Tdezibelarea::RadioButton1Click(Control&) {
    // Acts only when this button is the selected one, so that the two handlers cannot undo each
    // other's enabling. The field locked here keeps being updated as the derived value.
    if (!RadioButton1->checked()) return;
    Edit3->setEnabled(true);
    Edit4->setEnabled(false);
}

void Tdezibelarea::RadioButton2Click(Control&) {
    if (!RadioButton2->checked()) return;
    Edit3->setEnabled(false);
    Edit4->setEnabled(true);
}

void Tdezibelarea::CheckBox2Click(Control&) {
    // On uncoupling, the bar appears at the position last copied from ScrollBar3, so the map does
    // not jump until the user moves it.
    ScrollBar5->setVisible(!CheckBox2->checked());
    ComputeInterferenceField();
}

void Tdezibelarea::CheckBox3Click(Control&) {
    redraw();
    // Without a valid point the paint draws no chart; the click still notes that none is shown.
    if (!SingleValueValid) DrawPositionResponseChart();
}

void Tdezibelarea::usePaletteOfList() {
    const int index = ComboBox1->itemIndex() < 0 ? 0 : ComboBox1->itemIndex();
    // List entries count from 0 and palette rows from 1: the third entry, index 2, uses row 3. No
    // choice counts as index 0.
    ActivePalette = PaletteTable.rows[std::size_t(index + 1)];
    ApplyLegendColors();
}

void Tdezibelarea::ComboBox1Change(Control&) {
    // The palette has to change before the calculation, because the grid stores finished colours
    // and is refilled when the palette differs from the one it was filled with.
    usePaletteOfList();
    if (CalcReady) ComputeInterferenceField();
}

void Tdezibelarea::SpeedButton5Click(Control&) {
    // Keeps the field and bar changes below from each running a calculation on a half-reset sheet.
    // One run follows when the values are in, and only then is the flag raised again.
    CalcReady = false;
    ScrollBar1->setPosition(3);
    RadioButton1->setChecked(true);
    CheckBox3->setChecked(false);
    // Checked before Edit1 is written, so that Edit1Change accepts the text as the leading
    // temperature. The 343 set below is what 19 °C gives.
    CheckBox1->setChecked(true);
    Edit1->setText("19");
    Edit2->setText("343");
    Edit3->setText("440");
    Edit5->setText("0");
    Edit6->setText("0");
    Edit7->setText("90");
    Edit8->setText("90");
    ComboBox1->setItemIndex(0);
    // The entry shown is also the palette in use, as a pick in the list makes it.
    usePaletteOfList();
    // With the speakers 100 cm apart these distances form a proper triangle: their sum is 200 and
    // their difference 40.
    Edit9->setText("80");
    Edit10->setText("120");
    ScrollBar2->setPosition(100);
    CheckBox2->setChecked(true);
    ScrollBar3->setPosition(50);
    ComputeInterferenceField();
    CalcReady = true;
}

void Tdezibelarea::SpeedButton6Click(Control&) {
    Frame.runSaveDialog([this] { WriteInterferenceConfig(); }, [](const std::string&) {});
}

void Tdezibelarea::SpeedButton7Click(Control&) {
    Frame.runOpenDialog([this] { ReadInterferenceConfig(); }, [this] { ReadInterferenceConfig(); });
}

void Tdezibelarea::UpDownChangingEx(Control& sender, bool&, int, UpDownDirection direction) {
    // One handler serves six controls. The sender selects the field and the kind of step; UpDown5
    // and UpDown6 keep the preset kind Phase. An unknown sender leaves the field null and changes
    // nothing.
    Edit* field = nullptr;
    UpDownField kind = UpDownField::Phase;
    if (&sender == UpDown5) field = Edit5;
    if (&sender == UpDown6) field = Edit6;
    if (&sender == UpDown7 || &sender == UpDown8) {
        field = &sender == UpDown7 ? Edit7 : Edit8;
        kind = UpDownField::Level;
    }
    if (&sender == UpDown9 || &sender == UpDown10) {
        field = &sender == UpDown9 ? Edit11 : Edit12;
        kind = UpDownField::Delay;
    }
    if (field == nullptr) return;
    const double v = fieldValue(field, upDownNotANumber(kind));
    const int step = direction == UpDownDirection::Up ? 1 : direction == UpDownDirection::Down ? -1 : 0;
    // Writes whole numbers only, so a typed fraction is lost at the first step. The field's change
    // event then recalculates.
    field->setText(formatFixed(upDownValue(kind, v, step), 0));
}

// ---- the calculation --------------------------------------------------------------

FieldInputs Tdezibelarea::fieldInputs() const {
    // Most values are the members that calculateField has set, so during a calculation this is
    // meaningful only after its first nine steps. The gaps come straight from the bars, and
    // ScrollBar5 must already have been coupled to ScrollBar3.
    FieldInputs in;
    in.spl1 = Spl1;
    in.spl2 = Spl2;
    in.phase1 = Phase1;
    in.phase2 = Phase2;
    in.delay1 = Delay1;
    in.delay2 = Delay2;
    in.frequency = Frequency;
    in.soundSpeed = SoundSpeed;
    in.speakerDistance = SpeakerDistance;
    in.gap1 = ScrollBar3->position();
    in.gap2 = ScrollBar5->position();
    in.step = PixelStep;
    return in;
}

void Tdezibelarea::ComputeInterferenceField() {
    // Counts depth instead of using a flag: a field written during the calculation can fire its
    // change handler and enter here again. Each level computes, but only the one that brings the
    // count back to 0 goes on to paint.
    ++calculating_;
    calculateField();
    if (--calculating_ > 0) return;
    // One repaint for the whole calculation, nested ones included: it
    // repaints the map and draws the chart.
    if (repaintWanted_) {
        // Cleared before the repaint, so that a wish that arises later counts as a new one.
        repaintWanted_ = false;
        redraw();
    } else {
        PaintInterferenceMap();
    }
}

void Tdezibelarea::calculateField() {
    // The order of the steps matters: the speed is needed to convert frequency and wavelength, and
    // the single value, the warning and the map read members that the earlier steps set.
    const bool english = isEnglish();
    // 1. Resolution.
    PixelStep = ResolutionToPixelStep(ScrollBar1->position());
    const std::string s = std::to_string(PixelStep);
    Label3->setCaption((english ? "resolution " : "Auflösung ") +
                       ResolutionQualityText(ScrollBar1->position(), english) + " (" + s + "x" + s + " cm)");
    // 2. Speed of sound.
    SoundSpeed = fieldValue(Edit2, -1);
    // With the temperature leading, Edit1Change has already written the speed and marked its own
    // field. Otherwise the temperature is derived here for display: 343 m/s gives 19.1 °C, shown
    // as 19. An invalid speed leaves the old temperature.
    if (!CheckBox1->checked()) {
        mark(Edit2, markOf(kSoundSpeed, SoundSpeed));
        if (kSoundSpeed.contains(SoundSpeed)) Edit1->setText(formatFixed(temperatureFromSpeed(SoundSpeed), 0));
    }
    // 3. and 4. Frequency or wavelength.
    auto showPeriod = [&] {
        // 440 Hz gives 2.273 ms. The test for 0 avoids the division.
        Edit13->setText(Frequency == 0 ? std::string("?") : localized(1000.0 / Frequency, 3));
    };
    auto frequencyMark = [&] { return markOf(kFrequency, Frequency); };
    // Exactly one of the two fields leads and the other is derived. A nested calculation started
    // by writing the derived field still reads the leading one, so the two do not drive each
    // other.
    if (!RadioButton2->checked()) {
        Frequency = static_cast<float>(fieldValue(Edit3, -1));
        if (SoundSpeed > 10 && Frequency > 1) {
            // The factor 100 turns metres into centimetres: 343 m/s at 440 Hz gives 77.95 cm,
            // shown with one decimal as 78.0.
            Wavelength = 100 * SoundSpeed / Frequency;
            Edit4->setText(localized(Wavelength, 1));
        }
        mark(Edit3, frequencyMark());
        showPeriod();
    } else {
        Wavelength = fieldValue(Edit4, -1);
        // Also keeps a zero or unreadable wavelength away from the division below.
        if (SoundSpeed > 10 && Wavelength > kZeroTolerance) {
            Frequency = static_cast<float>(100 * SoundSpeed / Wavelength);
            // Only the text is rounded; the calculation goes on with the exact value. A wavelength
            // of 68.6 cm gives 500 Hz, while 78 cm gives 439.7 Hz and shows 440.
            Edit3->setText(formatFixed(Frequency, 0));
            showPeriod();
        } else if (!(Wavelength > kZeroTolerance)) {
            // A wavelength that is no positive number leaves no frequency.
            Frequency = -1;
        }
        // The wavelength is judged by its frequency, so this has to follow the conversion.
        mark(Edit4, frequencyMark());
    }
    // 5. Phases.
    auto readPhase = [&](Edit* e, Label* l, const char* name, double& phase) {
        const bool number = IsNumberText(e->text());
        const double degrees = number ? ParseNumber(e->text()) : 0;
        if (number) {
            // Degrees to radians: 90 becomes 1.571. The value is stored even outside ±360 degrees;
            // then only the label and the mark show that it is not accepted.
            phase = degrees * 0.017453292519943295769;
            l->setCaption(kPhase.contains(degrees) ? std::string(name) + " = " + localized(phase, 3) + " rad"
                                                   : std::string(name) + " ?");
        } else {
            // Cannot be mistaken for an accepted phase, since -360 degrees is only about -6.28
            // rad.
            phase = -10;
            l->setCaption(std::string(name) + " ?");
        }
        mark(e, number ? markOf(kPhase, degrees) : Mark::Red);
    };
    readPhase(Edit5, Label10, "phase1", Phase1);
    readPhase(Edit6, Label11, "phase2", Phase2);
    // 6. Levels.
    auto readLevel = [&](Edit* e, Label* l, const char* name, double& spl, double& pressure) {
        spl = fieldValue(e, -1);
        // The same limits as kLevel. Outside them the pressure keeps its last value and the label
        // shows a question mark, while the level itself is still passed on so that the map's
        // validity test can see it.
        if (spl > kZeroTolerance && spl <= 200) {
            // 90 dB gives 2 x 10^-0.5, about 0.632 Pa.
            pressure = SplToPressure(spl);
            l->setCaption(std::string(name) + " = " + LocalizeDecimalMark(FormatSiPrefix(3, 2, pressure), 0) + "Pa");
        } else {
            l->setCaption(std::string(name) + " = ?");
        }
        mark(e, markOf(kLevel, spl));
    };
    readLevel(Edit7, Label8, "p1", Spl1, Pressure1);
    readLevel(Edit8, Label9, "p2", Spl2, Pressure2);
    // 7. Delays.
    Delay1 = fieldValue(Edit11, -10000);
    Delay2 = fieldValue(Edit12, -10000);
    mark(Edit11, markOf(kDelay, Delay1));
    mark(Edit12, markOf(kDelay, Delay2));
    // 8. and 9. Geometry.
    SpeakerDistance = static_cast<float>(ScrollBar2->position());
    // The map's y axis runs downwards from its top edge, and the speakers stand above it: a gap of
    // 50 cm is y = -50.
    SourceY1 = static_cast<float>(-ScrollBar3->position());
    // Must come before SourceY2, the caption and fieldInputs read the bar. Its handler ignores the
    // move while CheckBox2 is checked.
    if (CheckBox2->checked()) ScrollBar5->setPosition(ScrollBar3->position());
    SourceY2 = static_cast<float>(-ScrollBar5->position());
    Label13->setCaption((english ? "LS 1 gap: " : "LS 1 Entfernung von Grafik: ") +
                        std::to_string(ScrollBar3->position()) + " cm");
    Label23->setCaption((english ? "LS 2 gap: " : "LS 2 Entfernung von Grafik: ") +
                        std::to_string(ScrollBar5->position()) + " cm");
    Label14->setCaption((english ? "LS distance to each other: " : "LS-Abstand voneinander: ") +
                        std::to_string(ScrollBar2->position()) + " cm");
    // The speakers stand symmetrically about the map's middle at 240: a distance of 100 puts them
    // at 190 and 290.
    SourceX1 = 240 - SpeakerDistance * 0.5f;
    SourceX2 = SpeakerDistance * 0.5f + 240;
    // 10. and 11.
    ComputeSingleValue();
    PlaceSpeakerMarkers();
    // 12. Overlap warning.
    const double d = CurrentDriver.dia;
    // Demands more room than the bare diameter: a driver of 30 cm counts as 30 + 1 + 5 = 36, so
    // the warning shows at a speakers' distance of 36 cm or less.
    if (d + 1 + d / 6 >= SpeakerDistance) {
        const std::string dia = localized(d, 1);
        Image3->setHint(english ? CurrentDriver.name + " " + CurrentDriver.manufactor + " diameter " + dia + "cm!"
                                : CurrentDriver.name + " " + CurrentDriver.manufactor + " " + dia + "cm Durchmesser!");
        Image3->setVisible(true);
    } else {
        Image3->setVisible(false);
    }
    // 13. to 15. The map.
    const FieldInputs in = fieldInputs();
    // Invalid inputs leave the grid, the legend and the noted inputs as they were, so returning to
    // the last valid values needs no new filling.
    MapValid = mapInputsValid(in);
    if (MapValid) {
        ReferenceLevel = MaxFloat(Spl1, Spl2);
        SetLegendLabels();
        // A nested calculation may have filled the grids from these very inputs.
        if (!filled_ || !(filledInputs_ == in) || !(filledPalette_ == ActivePalette)) {
            // The inputs are compared exactly and include the grid step. The palette is compared
            // as well, because the grid holds colours. A change of language or a press of update
            // with unchanged fields therefore skips this, the costly part.
            fillInterferenceGrid(Grids, in, ActivePalette);
            filled_ = true;
            filledInputs_ = in;
            // Noted only after the filling, so the record describes what the grid really holds.
            filledPalette_ = ActivePalette;
        }
    }
    // 16. The map is painted when the outermost calculation ends.
}

void Tdezibelarea::ComputeSingleValue() {
    const double d1 = fieldValue(Edit9, -1);
    const double d2 = fieldValue(Edit10, -1);
    Mark m1 = markOf(kDistance, d1);
    Mark m2 = markOf(kDistance, d2);
    // Speakers 100 cm apart with distances 30 and 50 fail, since 80 cannot span the gap; 50 and
    // 200 fail by their difference of 150. Both must be at least 10 first, so that an unreadable
    // distance does not colour its partner.
    if (d1 >= 10 && d2 >= 10 && (d1 + d2 < SpeakerDistance || std::fabs(d1 - d2) > SpeakerDistance)) {
        // Raises a normal field to yellow but leaves red alone, as an invalid distance matters
        // more than a doubtful pair. The pair is still computed.
        if (m1 != Mark::Red) m1 = Mark::Yellow;
        if (m2 != Mark::Red) m2 = Mark::Yellow;
    }
    mark(Edit9, m1);
    mark(Edit10, m2);

    FieldInputs in = fieldInputs();
    // The levels come from the fields as they stand now, while the other inputs are those last
    // taken over by calculateField. This also holds when only a distance was edited.
    in.spl1 = fieldValue(Edit7, -1);
    in.spl2 = fieldValue(Edit8, -1);
    const SingleValue v = computeSingleValue(in, d1, d2);
    SingleValueValid = v.valid;
    if (v.valid) {
        // A cancellation (the sum's floor is -1000 dB) lies below the scale
        // and has no phase.
        const bool belowScale = v.level < kLowestShownLevel;
        // The single level is absolute and is compared with the scale's lowest level directly, so
        // the text is made with a reference of 0.
        Label16->setCaption(belowScale ? "SPL " + belowScaleText(0) : "SPL = " + localized(v.level, 1) + " dB");
        Label17->setCaption(belowScale ? "Phase = -" : "Phase = " + localized(v.phaseDeg, 1) + " °");
        Label18->setCaption("LS 1: SPL = " + localized(v.lone1, 1) + " dB");
        Label19->setCaption("LS 2: SPL = " + localized(v.lone2, 1) + " dB");
        LoneLevel1 = v.lone1;
        LoneLevel2 = v.lone2;
    } else {
        Label16->setCaption("SPL= ? dB");
        Label17->setCaption("-");
        Label18->setCaption("-");
        Label19->setCaption("-");
    }
    // Runs last because it relies on SingleValueValid, and runs for an invalid point too, so that
    // the chart on screen is replaced.
    ComputePositionResponse();
}

void Tdezibelarea::ComputePositionResponse() {
    if (!SingleValueValid) {
        // Nothing is computed, but the window still has to be painted again to remove the previous
        // point's chart.
        redraw();
        return;
    }
    FieldInputs in = fieldInputs();
    in.spl1 = fieldValue(Edit7, -1);
    in.spl2 = fieldValue(Edit8, -1);
    // The response runs over every frequency at the point: the frequency
    // typed and the map's geometry change none of it.
    FieldInputs responseOf = in;
    // The zeros exist only in the key for the comparison, so typing another frequency or moving a
    // speaker does not repeat the whole response. The calculation below receives the unchanged
    // inputs.
    responseOf.frequency = 0;
    responseOf.speakerDistance = 0;
    responseOf.gap1 = responseOf.gap2 = 0;
    responseOf.step = 0;
    const ResponseInputs inputs{responseOf, fieldValue(Edit9, -1), fieldValue(Edit10, -1), ReferenceLevel};
    // The size is checked too, so an empty response, or one of a different length from the
    // frequency grid, is computed even when the inputs match.
    if (!(responseInputs_ == inputs && PositionResponse.size() == FrequencyGrid().size())) {
        PositionResponse = positionResponse(in, inputs.d1, inputs.d2, ReferenceLevel);
        responseInputs_ = inputs;
    }
    // The paint draws the chart after the map.
    redraw();
}
