/*
 * Runs the trimode crossover window: three inputs design a coil and two capacitor values, and from
 * these come the cutoff texts and the chart. Data flows through the edits themselves, because a
 * computed part is written as text and its change handler reads it back into L, C1 or C2. The
 * arrows and the stored settings take the same route, so a typed, stepped or restored value is
 * treated alike. An input change recomputes the parts, while a part change leaves the inputs and
 * the other parts alone. The stored design is read at activation and written when the window
 * closes.
 */
#include "crossover/Unit7.h"

#include <utility>

#include "core/number_text.h"
#include "core/settings.h"
#include "crossover/part_steppers.h"
#include "crossover/trimode_chart.h"
#include "frame/chart_style.h"
#include "frame/range_rules.h"

using namespace platform;
using namespace crossover;

// Starts as null, and the constructor does not set it, so it must be assigned before use.
TTri* Tri = nullptr;

namespace {

/// The trimode window's row of the window frame: its settings section
/// behind SaveFilter, no configuration files, help without a PDF, print the window.
const frame::WindowRow kTrimodeRow{
    "Trimode", frame::kFilterFamily, "", {"Trimode_X-over", "Trimode-Weiche", "", 16},
    "", frame::SaveKinds::ConfigOnly, frame::PrintKind::WindowOnly};

/// The number of a field, 0 for a text that is none.
double fieldValue(const Edit& edit) { return IsNumberText(edit.text()) ? ParseNumber(edit.text()) : 0; }

/// The number of a field, `fallback` for a text that is none.
double fieldValueOr(const Edit& edit, double fallback) {
    // Used when saving: an unreadable field then stores a usable default, where fieldValue would
    // give 0.
    return IsNumberText(edit.text()) ? ParseNumber(edit.text()) : fallback;
}

/// The edits' ranges, for their colours and hints.
constexpr frame::RangeRule kImpedance{frame::from(1), {}, "Ohm"};
constexpr frame::RangeRule kCrossoverFrequency{frame::above(20), {}, "Hz"};
constexpr frame::RangeRule kCoil{frame::above(1), {}, "mH"};
constexpr frame::RangeRule kCapacitor{frame::from(1), {}, "µF"};

/// A part value with two decimals and the language's mark.
std::string partText(double value) { return LocalizeDecimalMark(formatFixed(value, 2), 0); }

}  // namespace

// The order matters. The captions and handlers use the control pointers, so all controls and
// buttons must exist first. Connecting the handlers last also means that the start texts set in
// createControls do not yet run a calculation.
TTri::TTri() : Form("Tri"), Frame(*this, kTrimodeRow) {
    createControls();
    setPosition(platform::FormPosition::ScreenCenter);
    createButtons();
    frame::applyLanguage(*this);
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void TTri::createControls() {
    setClientSize(787, 522);
    setCaption("Trimode-Weiche für Car-HiFi");
    setHelpContext(16);
    // The inputs and the parts, one row each: label, field, up-down.
    struct Row {
        // Each row points to the member that receives the control, so one loop can create the
        // controls and fill the members. A null upDown marks a row without arrows.
        Label** label;
        const char* labelName;
        const char* caption;
        Edit** edit;
        const char* editName;
        const char* text;
        UpDown** upDown;
        const char* upDownName;
    };
    const Row rows[6] = {
        {&Label1, "Label1", "Subwoofer-Impedanz in Ohm", &Edit1, "Edit1", "8", nullptr, nullptr},
        {&Label2, "Label2", "Satelliten-Impedanz in Ohm", &Edit2, "Edit2", "4", nullptr, nullptr},
        {&Label3, "Label3", "Trennfrequenz fg in Hertz", &Edit3, "Edit3", "100", &UpDown1, "UpDown1"},
        {&Label7, "Label7", "Tiefpass L (mH)", &Edit4, "Edit4", "", &UpDown2, "UpDown2"},
        {&Label6, "Label6", "Tiefpass C1 (µF)", &Edit5, "Edit5", "", &UpDown3, "UpDown3"},
        {&Label5, "Label5", "Hochpass C2, C3 (µF)", &Edit6, "Edit6", "", &UpDown4, "UpDown4"},
    };
    for (int k = 0; k < 6; ++k) {
        // Rows are 24 pixels apart, and the three part rows sit 4 pixels lower to set them off
        // from the inputs. Row 2 lands at 8 + 48 = 56 and row 3 at 8 + 72 + 4 = 84.
        const int y = 8 + k * 24 + (k >= 3 ? 4 : 0);
        *rows[k].label = label(nullptr, rows[k].labelName, 8, y + 3, rows[k].caption);
        *rows[k].edit = edit(nullptr, rows[k].editName, 190, y, 64, rows[k].text);
        // The two impedance rows stop here, as they have no arrows and their null upDown must not
        // be written through.
        if (!rows[k].upDown) continue;
        UpDown* u = make<UpDown>(nullptr, rows[k].upDownName);
        u->setBounds(254, y, 17, 21);
        // The arrows always step: the handlers do the stepping.
        u->setMin(-32767);
        u->setMax(32767);
        u->setWrap(true);
        *rows[k].upDown = u;
    }
    // The results under the fields; the chart starts below them.
    Label4 = label(nullptr, "Label4", 8, 164, "untere Grenzfrequenz des Hochpasses (1.O.)");
    Label8 = label(nullptr, "Label8", 8, 182, "obere Grenzfrequenz des Tiefpasses (2.O.)");
    // The hint text itself comes from showCutoffTexts, which renews it with the caption.
    Label8->setShowHint(true);

    Buttonsingle = make<RadioButton>(nullptr, "Buttonsingle");
    Buttonsingle->setBounds(290, 50, 120, 17);
    Buttonsingle->setCaption("einzeln");
    // One button must start checked so that the pair shows a mode. The chart itself asks only
    // Buttonsumme, so this state means single curves.
    Buttonsingle->setChecked(true);
    Buttonsumme = make<RadioButton>(nullptr, "Buttonsumme");
    Buttonsumme->setBounds(290, 72, 120, 17);
    Buttonsumme->setCaption("Summe");

    Image1 = make<Image>(nullptr, "Image1");
    Image1->setBounds(466, 8, 313, 158);
    // The picture has the same size as the control's bounds, 313 by 158, and is drawn once here.
    // The change is announced only after the drawing is complete.
    Image1->picture().setSize(313, 158);
    drawTrimodePicture(Image1->picture().canvas(), 313, 158);
    Image1->pictureChanged();
}

void TTri::createButtons() {
    const ButtonPlace row[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close},
        {&SpeedButton2, "SpeedButton2", Glyph::Update},
        {&SpeedButton3, "SpeedButton3", Glyph::Print},
        {&SpeedButton4, "SpeedButton4", Glyph::Help},
    };
    buttonRow(row, 290, 8);
    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(426, 12, 22, 22);
    Button1->setCaption("-");
    // Being both default and cancel button, it answers the Enter key as well as Escape.
    Button1->setDefault(true);
    Button1->setCancel(true);
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> TTri::captionTable() {
    // Each row holds the German and English caption, then the German and English hint, with null
    // where a control has no such text. Label4 and Label8 are left out because their captions
    // depend on the calculated values and come from showCutoffTexts.
    return {
        {SpeedButton1, nullptr, nullptr, "Fenster schließen", "close window"},
        {SpeedButton2, nullptr, nullptr, "Daten und Simulation aktualisieren", "update data and graphics"},
        {SpeedButton3, nullptr, nullptr, "Drucken", "print"},
        {SpeedButton4, nullptr, nullptr, "Hilfe", "help"},
        {Label1, "Subwoofer-Impedanz in Ohm", "impedance of subwoofer (ohm)", nullptr, nullptr},
        {Label2, "Satelliten-Impedanz in Ohm", "impedanz of satellites (ohm)", nullptr, nullptr},
        {Label3, "Trennfrequenz fg in Hertz", "cut frequency fg (Hz)", nullptr, nullptr},
        {Label5, "Hochpass C2, C3 (µF)", "high pass C2, C3 (µF)", nullptr, nullptr},
        {Label6, "Tiefpass C1 (µF)", "low pass C1 (µF)", nullptr, nullptr},
        {Label7, "Tiefpass L (mH)", "low pass L (mH)", nullptr, nullptr},
        {Buttonsingle, "einzeln", "single", nullptr, nullptr},
        {Buttonsumme, "Summe", "sum", nullptr, nullptr},
    };
}

void TTri::applyCaptions(bool english) {
    frame::applyHelpFileName(english);
    frame::applyWindowTexts(captionTable(), english);
    const frame::RangeHint hints[] = {{Edit1, &kImpedance}, {Edit2, &kImpedance}, {Edit3, &kCrossoverFrequency},
                                      {Edit4, &kCoil},      {Edit5, &kCapacitor}, {Edit6, &kCapacitor}};
    frame::applyRangeHints(hints, english);
    // The result lines follow the language too, not only the next change.
    showCutoffTexts();
}

void TTri::SetCaptionsGerman() { applyCaptions(false); }
void TTri::SetCaptionsEnglish() { applyCaptions(true); }

// ---- handlers -------------------------------------------------------------------

void TTri::connectHandlers() {
    OnCreate = handler(this, &TTri::FormCreate);
    OnShow = handler(this, &TTri::FormShow);
    OnActivate = handler(this, &TTri::FormActivate);
    OnPaint = handler(this, &TTri::FormPaint);
    OnResize = handler(this, &TTri::FormResize);
    OnClose = handler(this, &TTri::FormClose);
    OnMouseMove = handler(this, &TTri::FormMouseMove);
    // Only drawing is supplied. The configuration callbacks stay empty, in line with kTrimodeRow,
    // which has no configuration files.
    Frame.wireStandardButtons({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, nullptr, nullptr}, Button1,
                              {.draw = [this] { DrawTrimodeChart(); }, .writeConfig = {}, .readConfig = {}});
    // The inputs design the parts; a part's own change keeps the others.
    for (Edit* e : {Edit1, Edit2, Edit3}) e->OnChange = [this](Control&) { CalcTrimodeComponents(); };
    // Ties each part's edit to the member that holds its number. The handlers copy both pointers,
    // so they outlast this array and stay valid as long as the window does.
    const std::pair<Edit*, double*> parts[] = {{Edit4, &L}, {Edit5, &C1}, {Edit6, &C2}};
    for (const auto& [e, value] : parts) {
        e->OnChange = [this, e, value](Control&) {
            *value = fieldValue(*e);
            // This must follow the assignment above, since the colours and cutoff texts are worked
            // out from the members and not from the edit.
            ShowTrimodeCutoffs();
            redraw();
        };
    }
    for (RadioButton* mode : {Buttonsingle, Buttonsumme}) mode->OnClick = [this](Control&) { redraw(); };
    // The arrows step their field by its rule and write it back, which runs the field's change.
    struct Stepper {
        UpDown* upDown;
        Edit* edit;
        // A rule takes the current value and the direction and returns the new value, so each
        // field can have its own step sizes.
        double (*rule)(double, UpDownDirection);
        int decimals;
    };
    // The decimals fit the fields: the frequency is stepped in whole hertz, the parts keep two
    // places like partText.
    const Stepper steppers[] = {{UpDown1, Edit3, stepTrimodeFrequency, 0},
                                {UpDown2, Edit4, stepTrimodeCoil, 2},
                                {UpDown3, Edit5, stepTrimodeLowPassCapacitor, 2},
                                {UpDown4, Edit6, stepTrimodeHighPassCapacitor, 2}};
    for (const Stepper& st : steppers) {
        // The three values are copied into the handler because the steppers array is gone by the
        // time an arrow is clicked; capturing st by reference would leave it dangling.
        st.upDown->OnChangingEx = [edit = st.edit, rule = st.rule, decimals = st.decimals](Control&, bool&, int,
                                                                                           UpDownDirection d) {
            // What follows depends on the field. A new frequency in Edit3 redesigns the parts,
            // whereas a new value in Edit4, Edit5 or Edit6 changes just that part.
            edit->setText(stepperText(rule(stepperValue(edit->text()), d), decimals));
        };
    }
}

// The settings gate (SaveFilter) stays closed until the first activation reads it.
void TTri::FormCreate(Control&) {}

// The language is read before the calculation because the cutoff texts are built in the current
// language. At this point the design comes from the texts in the edits; the stored one follows at
// activation.
void TTri::FormShow(Control&) {
    Frame.beginShowing();
    {
        const IniFile ini = SettingsStore();
        Frame.readLanguageAndHelp(ini);
    }
    CalcTrimodeComponents();
}

void TTri::FormActivate(Control&) {
    {
        const IniFile ini = SettingsStore();
        Frame.readActivationOptions(ini);
    }
    // The stored design is applied once per showing: later activations keep what was typed since.
    if (Frame.takeSectionRestore()) readSettingsSection();
    // FormMouseMove replaces the caption with its readout, so activation puts the window's title
    // back.
    setCaption(trimodeCaption(isEnglish()));
    if (Frame.autoDraw()) redraw();
}

void TTri::FormPaint(Control&) {
    // The scope object must come first and stay named, so that it lives until the handler returns
    // and covers the language update and the chart.
    const frame::WindowFrame::PaintScope scope(Frame);
    Frame.paintBasics();
    frame::applyLanguage(*this);
    Frame.drawChartInPaint([this] { DrawTrimodeChart(); });
}

void TTri::FormResize(Control&) { redraw(); }

void TTri::FormClose(Control&, CloseAction&) { writeSettingsSection(); }

void TTri::FormMouseMove(Control&, ShiftState, int x, int y) {
    // The frame is worked out anew for every move, so the readout matches the current window size.
    // The caption is replaced outside the plot too, where the cursor goes back to the default.
    const TrimodeReadout r = trimodeReadout(chartFrame(), clientWidth(), clientHeight(), x, y, isEnglish());
    setCursor(r.inside ? Cursor::Cross : Cursor::Default);
    setCaption(r.caption);
}

void TTri::redraw(bool always) { Frame.repaintWithChart([this] { DrawTrimodeChart(); }, always); }

// ---- the window's routines ---------------------------------------------------------

void TTri::CalcTrimodeComponents() {
    // The three members are set before any part is written, because each write below already runs
    // a handler that computes cutoffs from them. A text that is no number counts as 0.
    Zsub = fieldValue(*Edit1);
    Zsat = fieldValue(*Edit2);
    fg = fieldValue(*Edit3);
    Edit1->setColor(kImpedance.colour(Zsub));
    Edit2->setColor(kImpedance.colour(Zsat));
    Edit3->setColor(kCrossoverFrequency.colour(fg));
    // The parts go through their two-decimal text, so the members end up with the rounded values:
    // a C1 of 198.944 is shown as 198.94 and read back as 198.94. The cutoffs and the chart
    // therefore belong to the displayed parts.
    const TrimodeDesign d = designTrimode(inputs());
    // Each write runs the part's handler; a part not computed keeps its text.
    if (d.C1) Edit5->setText(partText(*d.C1));
    if (d.L) Edit4->setText(partText(*d.L));
    if (d.C2) Edit6->setText(partText(*d.C2));
    // An impedance can change what the parts give without changing their texts.
    ShowTrimodeCutoffs();
    redraw();
}

void TTri::ShowTrimodeCutoffs() {
    Edit4->setColor(kCoil.colour(L));
    Edit5->setColor(kCapacitor.colour(C1));
    Edit6->setColor(kCapacitor.colour(C2));
    showCutoffTexts();
}

// Kept apart from the colouring so that a language change can renew the texts alone.
void TTri::showCutoffTexts() {
    const TrimodeCutoffTexts t = trimodeCutoffTexts(inputs(), parts(), isEnglish());
    Label4->setCaption(t.highPass);
    Label8->setCaption(t.lowPass);
    Label8->setHint(t.hint);
}

frame::ChartFrame TTri::chartFrame() const {
    return trimodeChartFrame(clientWidth(), clientHeight(), UpDown2->top() + UpDown2->height(),
                             frame::chartMarginsFromSettings());
}

void TTri::DrawTrimodeChart() {
    // Inputs and parts come from the members, so a redraw never parses the edits.
    drawTrimodeChart(canvas(), chartFrame(), clientHeight(), frame::chartMarginsFromSettings(), inputs(), parts(),
                     Buttonsumme->checked() ? TrimodeChartMode::Sum : TrimodeChartMode::Single, isEnglish());
}

// ---- the settings section [Trimode] ---------------------------------------------------

void TTri::readSettingsSection() {
    // All six values are read before the first edit is touched, since writing an input
    // recalculates and overwrites the parts.
    const char* section = Frame.row().settingsSection;
    const IniFile ini = SettingsStore();
    const double zsub = ini.readFloat(section, "Zsub", 0);
    const double zsat = ini.readFloat(section, "Zsat", 0);
    const double f = ini.readFloat(section, "fg", 0);
    const double lsub = ini.readFloat(section, "Lsub", 0);
    const double csub = ini.readFloat(section, "Csub", 0);
    const double csat = ini.readFloat(section, "Csat", 0);
    // In this order: the stored parts replace those just computed from the stored inputs.
    Edit1->setText(zsub >= 1 && zsub <= 100 ? frame::iniFloatText(zsub) : "8");
    Edit2->setText(zsat >= 1 && zsat <= 100 ? frame::iniFloatText(zsat) : "4");
    Edit3->setText(f > 20 && f <= 20000 ? frame::iniFloatText(f) : "100");
    // There is no default for a part. A stored 0, which is also what an unreadable field saves,
    // fails the test and leaves the value just computed from the inputs.
    if (lsub > 0 && lsub < 1000) Edit4->setText(frame::iniFloatText(lsub));
    if (csub > 0 && csub < 10000) Edit5->setText(frame::iniFloatText(csub));
    if (csat > 0 && csat < 1000) Edit6->setText(frame::iniFloatText(csat));
}

void TTri::writeSettingsSection() {
    // The values and the names below are matched by index, so both arrays must keep the same
    // order.
    const double values[6] = {fieldValueOr(*Edit1, 8), fieldValueOr(*Edit2, 4), fieldValueOr(*Edit3, 100),
                              fieldValueOr(*Edit4, 0), fieldValueOr(*Edit5, 0), fieldValueOr(*Edit6, 0)};
    const char* const names[6] = {"Zsub", "Zsat", "fg", "Lsub", "Csub", "Csat"};
    const char* section = Frame.row().settingsSection;
    Frame.writeSettingsSection([&](IniText& t) {
        for (int k = 0; k < 6; ++k) t.set(section, names[k], frame::iniFloatText(values[k]));
    });
}
