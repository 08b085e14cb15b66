/*
 * Builds the measurement import window, keeps its controls in line with the curve selected for
 * display, and copies the imported curve into shared slots. An imported curve exists twice: the
 * raw arrays stay as read, and RecomputeWorkingCurve derives the working curve from them, which
 * the exports then write out. Most handlers end in UpdateMeasurementWindow, which derives
 * captions, enabled states and limits from the radio buttons and scroll bars, followed by a
 * repaint with the chart. Two numberings meet here: display choices 1..7 (1 is the import) index
 * names, offsets and file names, while slot numbers 1..6 index the measurement slots.
 */
#include "measurement/measurement_window.h"

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "core/main_panel.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "core/shared_records.h"
#include "frame/range_rules.h"
#include "measurement/measurement_smoothing.h"

using namespace platform;
using namespace measurement;

TMessenform* Messenform = nullptr;

namespace {

/// An offset or correction edit, dB: yellow below 0 and above 120.
constexpr frame::RangeRule kLevelRange{frame::between(-200, 200), frame::between(0, 120), "dB"};
/// A limit of the limits button, Hz (the program's grid).
constexpr frame::RangeRule kLimitRange{frame::between(1, 100000), {}, "Hz"};

/// The measurement window's row of the window frame: no settings section,
/// no configuration files, "print window?" and the help of the import.
const frame::WindowRow kMeasurementRow{
    "", frame::kFilterFamily, "", {"Import_of_measurement_data", "Messdatenimport", "filtersimulation.pdf", 36}, "",
    frame::SaveKinds::ConfigOnly, frame::PrintKind::WindowOnly};

/// A frequency of an edit: one decimal below 100 Hz, none above, the language's mark.
std::string limitText(double f) { return LocalizeDecimalMark(formatFixed(f, f < 100 ? 1 : 0), 0); }

/// The export list: the six measurement slots by their names, then the box simulation slots.
std::vector<std::string> exportItems(bool english) {
    // The order is a contract with ComboBox1Change, which turns the list index straight into a
    // target: 0..5 are measurement slots 1..6 and 6..11 are comparison slots 1..6. An item added
    // or moved here has to be matched there.
    std::vector<std::string> items;
    for (int k = 1; k <= 6; ++k) items.push_back(measurementSlotName(k, english));
    for (int n = 1; n <= 6; ++n)
        items.push_back((english ? "box simulation " : "Gehäusesimulation ") + std::to_string(n));
    return items;
}

}  // namespace

// The language step dereferences controls, so the language may be applied only after
// createControls and createButtons have made them. The handlers are connected last; until then
// nothing done during the set-up can reach one of them.
TMessenform::TMessenform() : Form("Messenform"), Frame(*this, kMeasurementRow) {
    // A change of language: the captions, the caption of the window, the lists and the slot shown.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        const bool english = isEnglish();
        setCaption(english ? "Import of measurement data" : "Import von Messdaten");
        ComboBox1->setItems(exportItems(english));
        // The prompt is not an item of the list, so the selection is cleared and the text is then
        // set by hand.
        ComboBox1->setItemIndex(-1);
        ComboBox1->setText(english ? "export measurement" : "exportiere Messung");
        Label2->setHint(english ? "because max. 100,000 lines could be imported, possibility to skip some lines"
                                : "da max. 100.000 Werte importiert werden können, Möglichkeit einige Zeilen zu "
                                  "überspringen");
        // The octave captions and the divider text depend on scroll bar positions as well as on
        // the language. They are missing from captionTable and are rebuilt by this call.
        UpdateMeasurementWindow();
    }));
    createControls();
    setPosition(platform::FormPosition::ScreenCenter);
    createButtons();
    frame::applyLanguage(*this);
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void TMessenform::createControls() {
    // The captions given here are the German starting texts; captionTable and
    // UpdateMeasurementWindow replace those that depend on language or state. A control placed in
    // a group box has its position counted from that box, the others from the window.
    setClientSize(920, 600);
    setHelpContext(36);
    const auto radio = [this](Control* parent, const char* name, int left, int top, int width, const char* caption) {
        auto* r = make<RadioButton>(parent, name);
        r->setBounds(left, top, width, 17);
        r->setCaption(caption);
        return r;
    };

    // The import: status, information list, interpolation and divider.
    Label1 = label(nullptr, "Label1", 196, 16, "Status");
    Label1->setVisible(false);
    ListBox1 = make<ListBox>(nullptr, "ListBox1");
    ListBox1->setBounds(8, 44, 380, 120);

    // Name, offset, correction and limits of the curve shown.
    Edit2 = edit(nullptr, "Edit2", 8, 172, 112, "Name");
    Label3 = label(nullptr, "Label3", 126, 176, "Offset:");
    Edit1 = edit(nullptr, "Edit1", 168, 172, 52, "0");
    Label4 = label(nullptr, "Label4", 228, 176, "Korrektur:");
    Edit3 = edit(nullptr, "Edit3", 300, 172, 44, "0");
    Label5 = label(nullptr, "Label5", 8, 200, "von/bis (Hz)");
    Edit4 = edit(nullptr, "Edit4", 88, 196, 60, "fmin");
    Edit5 = edit(nullptr, "Edit5", 152, 196, 60, "fmax");
    Button4 = make<Button>(nullptr, "Button4");
    Button4->setBounds(216, 196, 24, 21);
    Button4->setCaption("!");
    CheckBoxUpdate = checkBox(nullptr, "CheckBoxUpdate", 250, 198, 60, "Update");
    CheckBoxUpdate->setVisible(false);

    // What is shown.
    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(396, 40, 256, 172);
    GroupBox1->setCaption("Anzeige Messung");
    RadioButton1 = radio(GroupBox1, "RadioButton1", 8, 18, 152, "importierter Verlauf");
    RadioButton1->setFontStyle(true, false, false);
    RadioButton2 = radio(GroupBox1, "RadioButton2", 8, 40, 152, "Frequenzgang 1");
    RadioButton3 = radio(GroupBox1, "RadioButton3", 8, 60, 152, "Frequenzgang 2");
    RadioButton4 = radio(GroupBox1, "RadioButton4", 8, 80, 152, "Frequenzgang 3");
    RadioButton5 = radio(GroupBox1, "RadioButton5", 8, 104, 152, "Impedanzgang 1");
    RadioButton6 = radio(GroupBox1, "RadioButton6", 8, 124, 152, "Impedanzgang 2");
    RadioButton7 = radio(GroupBox1, "RadioButton7", 8, 144, 152, "Impedanzgang 3");
    RadioButton1->setChecked(true);
    for (RadioButton* b : {RadioButton2, RadioButton4, RadioButton5, RadioButton6, RadioButton7}) b->setEnabled(false);
    CheckBox3 = checkBox(GroupBox1, "CheckBox3", 164, 18, 86, "full");
    CheckBoxPhase = checkBox(GroupBox1, "CheckBoxPhase", 164, 40, 86, "Phase");
    CheckBox2 = checkBox(GroupBox1, "CheckBox2", 164, 60, 86, "0dB-Ref.");

    // Export and smoothing on the right.
    ComboBox1 = comboBox(nullptr, "ComboBox1", 660, 40, 252, {}, -1, ComboStyle::DropDown);
    ComboBox1->setDropDownCount(14);   // all twelve targets without scrolling
    ComboBox1->setText("exportiere Messung");
    GroupBox3 = make<GroupBox>(nullptr, "GroupBox3");
    GroupBox3->setBounds(660, 68, 124, 100);
    GroupBox3->setCaption("Mittelung Pegel");
    avgButton1 = radio(GroupBox3, "avgButton1", 8, 20, 92, "ohne");
    avgButton2 = radio(GroupBox3, "avgButton2", 8, 44, 92, "1/6 Oktave");
    avgButton1->setChecked(true);
    // Starts at position 6 of 1..14. OctaveFraction maps 6 to itself, which agrees with the
    // caption "1/6 Oktave" set on the button above; ScrollBar2 starts the same way for the phase.
    ScrollBar1 = scrollBar(GroupBox3, "ScrollBar1", 102, 16, 16, 6, 1, 14);
    ScrollBar1->setOrientation(Orientation::Vertical);
    ScrollBar1->setHeight(76);
    GroupBox4 = make<GroupBox>(nullptr, "GroupBox4");
    GroupBox4->setBounds(788, 68, 124, 100);
    GroupBox4->setCaption("Mittelung Phase");
    avgZButton1 = radio(GroupBox4, "avgZButton1", 8, 20, 92, "ohne");
    avgZButton2 = radio(GroupBox4, "avgZButton2", 8, 44, 92, "1/6 Oktave");
    avgZButton1->setChecked(true);
    ScrollBar2 = scrollBar(GroupBox4, "ScrollBar2", 102, 16, 16, 6, 1, 14);
    ScrollBar2->setOrientation(Orientation::Vertical);
    ScrollBar2->setHeight(76);
    CheckBox1 = checkBox(nullptr, "CheckBox1", 660, 174, 110, "antialiasing", true);
    // Position 1 of 1..10 is the start, so an import reads each data line until the user chooses a
    // larger divider.
    ScrollBar3 = scrollBar(nullptr, "ScrollBar3", 660, 194, 90, 1, 1, 10);
    Label2 = label(nullptr, "Label2", 756, 196, "Messwerte");

    // The cancel button lies under the list: Esc closes.
    Button2 = make<Button>(nullptr, "Button2");
    Button2->setBounds(364, 14, 24, 24);
    Button2->setCaption("-");
    Button2->setCancel(true);
    Button2->setVisible(false);   // Esc still closes
}

// The table carries the addresses of the button members so that buttonRow can fill them in.
// captionTable and connectHandlers read these members, so both have to run later.
void TMessenform::createButtons() {
    const ButtonPlace row[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Update},
        {&SpeedButton3, "SpeedButton3", Glyph::Print}, {&SpeedButton4, "SpeedButton4", Glyph::Help},
        {&SpeedButton5, "SpeedButton5", Glyph::Open},
    };
    buttonRow(row, 8, 8);
}

// Follows the display group instead of a fixed number: with its top at 40 and its height of 172
// the chart begins at 40 + 172 + 10 = 222. Moving or resizing the group moves the chart along.
int TMessenform::plotTop() const { return GroupBox1->top() + GroupBox1->height() + 10; }

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> TMessenform::captionTable() {
    // After the control, a row holds the German caption, the English caption, the German hint and
    // the English hint, with nullptr where the row has no such text. The hints of the level and
    // limit edits come from applyRangeHints and the names of the slot buttons from applySlotNames,
    // so they do not belong in this table.
    std::vector<frame::WindowText> table =
        frame::standardButtonTexts({SpeedButton1, nullptr, SpeedButton3, SpeedButton4, nullptr, nullptr});
    table.insert(table.end(), {
        {SpeedButton2, nullptr, nullptr, "Daten und Graph aktualisieren", "update data and graphics"},
        {SpeedButton5, nullptr, nullptr, "Datei importieren", "import file"},
        {Button4, nullptr, nullptr, "Messgrenzen ändern", "change the limits of measurement"},
        {GroupBox1, "Anzeige Messung", "display measurement", nullptr, nullptr},
        {GroupBox3, "Mittelung Pegel", "average of level", nullptr, nullptr},
        {GroupBox4, "Mittelung Phase", "average of phase", nullptr, nullptr},
        {RadioButton1, "importierter Verlauf", "imported response", nullptr, nullptr},
        {Label5, "von/bis (Hz)", "from/to (Hz)", nullptr, nullptr},
        {Edit2, nullptr, nullptr, "Name der gezeigten Kurve, ein Export trägt ihn; nicht leer",
         "name of the curve shown, an export carries it; not empty"},
        {CheckBox1, nullptr, nullptr, "Import mit Interpolation", "import with interpolation"},
        {CheckBoxPhase, nullptr, nullptr, "zeige und exportiere Phasengang", "show and export phase response"},
        {CheckBox2, nullptr, nullptr, "zeige relativen Frequenzverlauf auf 0dB bezogen",
         "show relative freq. response based on 0dB"},
        {CheckBox3, "Vollbereich", "Full range", "anwählen, um Bereich 1 Hz - 100 kHz anstatt 10 Hz - 20 kHz zu zeigen",
         "select to show 1 Hz to 100 kHz instead of 10 Hz to 20 kHz"},
        {avgButton1, "ohne", "without", nullptr, nullptr},
        {avgZButton1, "ohne", "without", nullptr, nullptr},
        {Label4, "Korrektur", "adjustment", nullptr, nullptr},
    });
    return table;
}

// Edit1 and Edit3 take their hint from kLevelRange, the same rule by which applyLevelEdit colours
// and accepts a value. A changed range therefore reaches the hint and the check together.
void TMessenform::applyRangeHints(bool english) {
    const frame::RangeHint hints[] = {
        {Edit1, &kLevelRange, {"Bezugspegel", "reference level"}},
        {Edit3, &kLevelRange,
         {"dB-Korrekturwert (nur für Mikrofonmessungen)", "add dB value for correction (SPL only)"}},
        {Edit4, &kLimitRange,
         {"untere Grenze der gezeigten Kurve, unter der oberen", "lower limit of the curve shown, below the upper"}},
        {Edit5, &kLimitRange,
         {"obere Grenze der gezeigten Kurve, über der unteren", "upper limit of the curve shown, above the lower"}},
    };
    frame::applyRangeHints(hints, english);
}

void TMessenform::applySlotNames(bool english) {
    RadioButton* slotButtons[] = {RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6, RadioButton7};
    // The array starts with display choice 2, hence e - 2. The name goes by slot number: choices
    // 2..4 show slots 4..6 and choices 5..7 show slots 1..3, so the loop variable must not be used
    // as the slot.
    for (int e = 2; e <= 7; ++e) slotButtons[e - 2]->setCaption(measurementSlotName(slotOfDisplayChoice(e), english));
}

// Sets only the texts that depend on nothing but the language. It has to stay in step with its
// English twin, which differs in the flag alone.
void TMessenform::SetMeasurementCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
    applyRangeHints(false);
    applySlotNames(false);
}

void TMessenform::SetMeasurementCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    applyRangeHints(true);
    applySlotNames(true);
}

// ---- handlers -------------------------------------------------------------------

void TMessenform::connectHandlers() {
    OnCreate = handler(this, &TMessenform::FormCreate);
    OnShow = handler(this, &TMessenform::FormShow);
    OnPaint = handler(this, &TMessenform::FormPaint);
    OnResize = handler(this, &TMessenform::FormResize);
    OnMouseMove = handler(this, &TMessenform::FormMouseMove);
    // These boxes change how a curve is drawn and leave its data alone, so a redraw is enough.
    // CheckBoxPhase is read once more at the time of an export.
    for (CheckBox* box : {CheckBoxPhase, CheckBox2, CheckBox3}) box->OnClick = [this](Control&) { repaintWithChart(); };
    CheckBoxUpdate->OnClick = handler(this, &TMessenform::CheckBoxUpdateClick);
    // The slot shown, and the smoothing of level and phase.
    for (Control* c : std::initializer_list<Control*>{RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                                                      RadioButton5, RadioButton6, RadioButton7})
        c->OnClick = [this](Control&) { showChoice(); };
    for (Control* c : std::initializer_list<Control*>{avgButton1, avgButton2, avgZButton1, avgZButton2})
        c->OnClick = [this](Control&) { RecomputeWorkingCurve(); };
    // The scroll bars recompute even while "without" is selected. The curve is then just copied
    // from the raw one again, but the new fraction still has to reach the button's caption.
    for (ScrollBar* bar : {ScrollBar1, ScrollBar2}) bar->OnChange = [this](Control&) { RecomputeWorkingCurve(); };
    ScrollBar3->OnChange = handler(this, &TMessenform::ScrollBar3Change);
    Edit1->OnChange = handler(this, &TMessenform::Edit1Change);
    Edit2->OnChange = handler(this, &TMessenform::Edit2Change);
    Edit3->OnChange = handler(this, &TMessenform::Edit3Change);
    ComboBox1->OnChange = handler(this, &TMessenform::ComboBox1Change);
    // The nullptr places stand for standard buttons that are not handed to the frame; the update
    // and import buttons get handlers of this window below.
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton3, SpeedButton4, nullptr, nullptr}, Button2, {});
    SpeedButton2->OnClick = handler(this, &TMessenform::SpeedButton2Click);
    SpeedButton5->OnClick = handler(this, &TMessenform::SpeedButton5Click);
    // Edit4 and Edit5 get no change handler here, so typing a limit does nothing by itself; the
    // values are taken up through this button.
    Button4->OnClick = handler(this, &TMessenform::Button4Click);
}

// Puts the window into its empty state, and with it the shared measurement slots, which are all
// marked unused. Both loops count from 1 because slots and display choices are numbered from 1;
// entry 0 is left untouched.
void TMessenform::FormCreate(Control&) {
    Plot = MeasurementChart{};
    for (int k = 1; k <= 6; ++k) MeasurementSlots[std::size_t(k)].Used = False32;
    Working.valid = false;
    Working.hasPhase = false;
    for (int e = 1; e <= 7; ++e) {
        SlotNames[std::size_t(e)] = "Name";
        SlotOffsets[std::size_t(e)] = 0;
    }
}

void TMessenform::FormShow(Control&) {
    {
        // The settings are read at each show, so a change made while the window was hidden takes
        // effect. The language has to be read before isEnglish and applyLanguage are asked below,
        // and the inner block ends the life of the settings object before the controls are
        // touched.
        const IniFile ini = SettingsStore();
        readLanguage(ini);
        OpenDialog1.initialDir = keys::DefaultInitDir.read(ini);
        AppSettings.AskBeforeOWmess = toBool32(keys::AskBeforeOWmess.read(ini));
        AppSettings.AskBeforeOWbsim = toBool32(keys::AskBeforeOWbsim.read(ini));
    }
    frame::applyLanguage(*this);
    const bool english = isEnglish();
    setCaption(english ? "Import of measurement data" : "Import von Messdaten");
    ComboBox1->setItems(exportItems(english));
    ComboBox1->setItemIndex(-1);
    ComboBox1->setText(english ? "export measurement" : "exportiere Messung");
    Label2->setHint(english
                        ? "because max. 100,000 lines could be imported, possibility to skip some lines"
                        : "da max. 100.000 Werte importiert werden können, Möglichkeit einige Zeilen zu überspringen");
    UpdateMeasurementWindow();
}

// The scope object needs its name: an unnamed one would be destroyed at the end of its own
// statement instead of lasting for the whole paint. The chart is drawn last, over the basics of
// the frame.
void TMessenform::FormPaint(Control&) {
    const frame::WindowFrame::PaintScope scope(Frame);
    Frame.paintBasics();
    frame::applyLanguage(*this);
    Frame.drawChartInPaint([this] { RedrawMeasurementChart(); });
}

void TMessenform::FormResize(Control&) { repaintWithChart(); }
// Serves as a signal from outside, since the box itself is hidden. With the imported curve on show
// a refresh is enough; with a slot on show the display goes back to the imported curve, because
// that slot may be the one just emptied.
void TMessenform::CheckBoxUpdateClick(Control&) {
    if (RadioButton1->checked()) {
        UpdateMeasurementWindow();
        repaintWithChart();
    } else {
        RadioButton1->setChecked(true);
    }
}

void TMessenform::showChoice() {
    UpdateMeasurementWindow();
    repaintWithChart();
}

// A new divider concerns the next import only. The curve already read stays as it is, so the text
// is updated without redrawing the chart.
void TMessenform::ScrollBar3Change(Control&) { UpdateMeasurementWindow(); }

// This handler stores the offset only while the imported curve is shown. For a slot the edit is
// disabled and its text is set by ShowSlotEdits, so there is nothing typed to take over and only
// the redraw remains.
void TMessenform::Edit1Change(Control&) {
    if (RadioButton1->checked()) ApplySlotEdits();
    repaintWithChart();
}

// Needs no check of the choice, unlike the two level edits, because a filled slot can be renamed
// as well.
void TMessenform::Edit2Change(Control&) { ApplySlotEdits(); }

void TMessenform::Edit3Change(Control&) {
    if (RadioButton1->checked()) ApplySlotEdits();
    repaintWithChart();
}

void TMessenform::SpeedButton2Click(Control&) {
    UpdateMeasurementWindow();
    repaintWithChart();
}


void TMessenform::repaintWithChart() {
    Frame.repaintWithChart([this] { RedrawMeasurementChart(); }, true);
}

void TMessenform::announcePanel(int panel) { announceMainPanel(panel); }

// ---- the window in line with the choice ----------------------------------------------

int TMessenform::DisplayChoice() const {
    // The order of this array defines the choice numbers, with array index 4 (RadioButton5) giving
    // choice 5, which is impedance slot 1. If no button is checked the result is 1, the imported
    // curve, so callers can use it as an index without a test.
    const RadioButton* buttons[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                                    RadioButton5, RadioButton6, RadioButton7};
    for (int e = 0; e < 7; ++e)
        if (buttons[e]->checked()) return e + 1;
    return 1;
}

// Brings the controls into line with the selected curve and the scroll bars; it computes no curve
// data. The order matters in one place: the octave captions have to be set before AveragingCaption
// is taken from them.
void TMessenform::UpdateMeasurementWindow() {
    const bool english = isEnglish();
    const int nL = OctaveFraction(ScrollBar1->position());
    const int nP = OctaveFraction(ScrollBar2->position());
    const bool imported = RadioButton1->checked();
    Edit1->setEnabled(imported);
    Edit3->setEnabled(imported);
    // The correction belongs to the imported curve alone, so a slot shows 0. Edit3Change stores
    // nothing while a slot is shown, and Working.correction is not changed by this text.
    if (!imported) Edit3->setText("0");
    const char* octave = english ? " octave" : " Oktave";
    // The caption shows the fraction, not the position: position 12 gives "1/24".
    avgButton2->setCaption("1/" + std::to_string(nL) + octave);
    avgZButton2->setCaption("1/" + std::to_string(nP) + octave);

    const int d = ScrollBar3->position();
    std::string divider;
    // English needs its own endings for 2 and 3 only; the divider runs to 10, so 4..10 all take
    // "th". A larger range would bring in 21, 22 and 23 with endings of their own.
    if (english) {
        if (d == 1) divider = "import all values";
        else if (d == 2) divider = "read each 2nd value";
        else if (d == 3) divider = "read each 3rd value";
        else divider = "read each " + std::to_string(d) + "th value";
    } else {
        divider = d == 1 ? "alle Messwerte einlesen" : "jeden " + std::to_string(d) + ". Messwert einlesen";
    }
    Label2->setCaption(divider);
    // Kept for the description that an export to a comparison slot writes. It names the smoothing
    // of the level; the setting for the phase does not appear in it.
    AveragingCaption = avgButton1->checked() ? avgButton1->caption() : avgButton2->caption();
    ShowSlotEdits();
    // An export writes the working curve, so it is offered only while that curve is valid and is
    // the one on show.
    ComboBox1->setEnabled(imported && Working.valid);

    RadioButton1->setHint(ImportFileName);
    RadioButton* slotButtons[] = {RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6, RadioButton7};
    for (int e = 2; e <= 7; ++e) {
        RadioButton* b = slotButtons[e - 2];
        b->setHint(SlotFileNames[std::size_t(e)]);
        // An empty slot cannot be selected. The file name above is looked up by display choice and
        // the slot itself by its number, so the two indices differ on purpose.
        b->setEnabled(MeasurementSlots[std::size_t(slotOfDisplayChoice(e))].Used != 0);
    }

    Control* averaging[] = {GroupBox3,   GroupBox4,   avgButton1, avgButton2,
                            avgZButton1, avgZButton2, ScrollBar1, ScrollBar2};
    // Smoothing applies to the imported curve, which still has its raw data, and is locked for a
    // slot. If the imported curve is selected but not valid, neither branch runs, and the limits
    // and averaging controls keep their last state.
    if (imported && Working.valid) {
        for (Control* c : averaging) c->setEnabled(true);
        Edit4->setText(limitText(IndexToFrequency(Working.first)));
        Edit5->setText(limitText(IndexToFrequency(Working.last)));
    } else if (!imported) {
        for (Control* c : averaging) c->setEnabled(false);
        const TMeasurementSlot& slot = MeasurementSlots[std::size_t(slotOfDisplayChoice(DisplayChoice()))];
        Edit4->setText(limitText(IndexToFrequency(slot.FirstIndex)));
        Edit5->setText(limitText(IndexToFrequency(slot.LastIndex)));
    }
}

// ---- smoothing and curve edits ------------------------------------------------------

void TMessenform::RecomputeWorkingCurve() {
    // Each run starts from the raw arrays, so changing the fraction several times never smooths an
    // already smoothed curve. Smoothing writes only the entries from Working.first to
    // Working.last, so both limits and the raw data have to be in place before this is called;
    // entries outside keep what they held.
    if (avgButton1->checked())
        Working.level = RawLevel;
    else
        smoothCurve(RawLevel, Working.first, Working.last, OctaveFraction(ScrollBar1->position()), Working.level);
    // The phase needs its own function because of the jump at 180 degrees. The plain mean of 179
    // and -179 is 0, the opposite direction; unwrapped to 179 and 181 the mean is 180.
    if (avgZButton1->checked())
        Working.phase = RawPhase;
    else
        smoothPhaseCurve(RawPhase, Working.first, Working.last, OctaveFraction(ScrollBar2->position()), Working.phase);
    UpdateMeasurementWindow();
    repaintWithChart();
}

namespace {

/// Stored when in range, red and kept outside it, red and 0 for a text that is no number.
void applyLevelEdit(Edit& edit, double& stored) {
    const std::string& text = edit.text();
    if (!IsNumberText(text)) {
        edit.setColor(colors::Red);
        stored = 0;
        return;
    }
    const double v = ParseNumber(text);
    // Colour and storage are decided separately. With 130 dB the edit turns yellow, yet the value
    // is stored because it lies within -200..200; with 250 dB it turns red and the previous value
    // stays in force.
    edit.setColor(kLevelRange.colour(v));
    if (kLevelRange.contains(v)) stored = v;
}

}  // namespace

// Writes the edits back under the display choice, the reverse of ShowSlotEdits. An empty name is
// marked red but stored all the same.
void TMessenform::ApplySlotEdits() {
    const int e = DisplayChoice();
    Edit2->setColor(Edit2->text().empty() ? colors::Red : colors::Window);
    SlotNames[std::size_t(e)] = Edit2->text();
    applyLevelEdit(*Edit1, SlotOffsets[std::size_t(e)]);
    // The correction is taken over for the imported curve only, and not during an export, when
    // ComboBox1Change refreshes the controls and could set off the change handlers.
    if (e == 1 && !ExportInProgress) applyLevelEdit(*Edit3, Working.correction);
    // A slot is shared with the main window, so its panel is told of the change; the imported
    // curve is known to this window only.
    if (e != 1) announcePanel(MainPanel::Measurements);
}

// Loads name and offset of the curve on show. CurrentOffset keeps the full value while the edit
// shows one decimal: 85.27 stays 85.27 there and appears as 85.3.
void TMessenform::ShowSlotEdits() {
    const int e = DisplayChoice();
    Edit2->setText(SlotNames[std::size_t(e)]);
    CurrentOffset = SlotOffsets[std::size_t(e)];
    Edit1->setText(LocalizeDecimalMark(formatFixed(CurrentOffset, 1), 0));
}

// ---- export ---------------------------------------------------------------------------

void TMessenform::ComboBox1Change(Control&) {
    const int index = ComboBox1->itemIndex();
    // Leaves before the export flag is set, so an index without a target cannot leave the flag
    // standing.
    if (index < 0 || index > 11) return;
    ExportInProgress = true;
    // List index 4 goes to measurement slot 5 and index 8 to comparison slot 3. The comparison
    // slots refuse an impedance with a message, whereas a measurement slot of the other kind only
    // asks.
    if (index <= 5)
        exportToMeasurementSlot(index + 1);
    else if (Working.kind != KindImpedance)
        exportToComparisonSlot(index - 5);
    else
        frame::tell("impedance measurement found, it is not exported",
                    "Impedanzmessung erkannt, wird nicht exportiert");
    // Has to run while ExportInProgress is still set, so that refilling the edits does not
    // overwrite the correction.
    UpdateMeasurementWindow();
    ExportInProgress = false;
    // Back to the box's text, so that the same target can be chosen again.
    ComboBox1->setItemIndex(-1);
    ComboBox1->setText(isEnglish() ? "export measurement" : "exportiere Messung");
}

// Asks up to two questions before writing. A refusal to overwrite ends the export at once; a
// refusal because of the wrong kind skips the writing but still reaches the panel announcement at
// the end.
void TMessenform::exportToMeasurementSlot(int k) {
    const bool english = isEnglish();
    if (AppSettings.AskBeforeOWmess != 0 && MeasurementSlots[std::size_t(k)].Used != 0 &&
        !Frame.confirm(english ? "replace existing values?" : "Vorhandene Werte überschreiben?"))
        return;
    const int wanted = kindOfSlot(k);
    bool write = Working.kind == wanted;
    if (!write) {
        const std::string question =
            wanted == KindImpedance
                ? (english ? "no impedance measurement found, export anyway?"
                           : "Keine Impedanzmessung erkannt, trotzdem exportieren?")
                : (english ? "no frequency response found, export anyway?"
                           : "Kein Frequenzgang erkannt, trotzdem exportieren?");
        write = frame::confirmYes(question, 0);
    }
    if (write) {
        // Only a notice: the export goes on without the phase, since the same box decides below
        // whether it is written.
        if (!CheckBoxPhase->checked() && Working.hasPhase)
            frame::tell("phase values available, but not exported", "Phasenwerte vorhanden, aber nicht exportiert");
        // The target is named by kind and number within the kind: k = 2 gives "Z2", k = 5 gives
        // "S2".
        const std::string target = std::string(k <= 3 ? "Z" : "S") + std::to_string(k <= 3 ? k : k - 3);
        if (WriteMeasurementSlot(target, Working, CheckBoxPhase->checked())) {
            // Name and file name follow only after a successful write, so a failed one leaves the
            // old labels with the old data. They are stored by display choice: slot 5 is choice 3.
            const std::size_t c = std::size_t(displayChoiceOfSlot(k));
            SlotNames[c] = Edit2->text();
            SlotFileNames[c] = ImportFileName;
        }
    }
    announcePanel(MainPanel::Measurements);
}

void TMessenform::exportToComparisonSlot(int n) {
    // A curve that cannot be exported is passed over without a message, and the panel is announced
    // even so. The description joins name and level smoothing, for example "Woofer: Import 1/6
    // octave avg."; the offset is that of choice 1, the imported curve.
    if (Working.exportable()) {
        const bool ask = AppSettings.AskBeforeOWbsim != 0 && BoxSimulationSlot.used(n);
        if (!ask || Frame.confirm(isEnglish() ? "replace existing values?" : "Vorhandene Werte überschreiben?"))
            writeComparisonSlot(n, Working, SlotOffsets[1], Edit2->text() + ": Import " + AveragingCaption + " avg.");
    }
    announcePanel(MainPanel::BoxSimulations);
}
