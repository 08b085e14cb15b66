#include "crossover/trimode_window.h"

#include <utility>

#include "core/number_text.h"
#include "core/settings.h"
#include "crossover/part_steppers.h"
#include "crossover/trimode_chart.h"
#include "frame/chart_style.h"
#include "frame/range_rules.h"

using namespace platform;
using namespace crossover;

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
    return IsNumberText(edit.text()) ? ParseNumber(edit.text()) : fallback;
}

/// The edits' ranges, for their colours, hints and the chart's reason; the
/// upper bounds are those of the settings section's restore.
constexpr frame::RangeRule kImpedance{frame::between(1, 100), {}, "Ohm"};
constexpr frame::RangeRule kCrossoverFrequency{frame::aboveUpTo(20, 20000), {}, "Hz"};
constexpr frame::RangeRule kCoil{frame::aboveUpTo(1, 1000), {}, "mH"};
constexpr frame::RangeRule kCapacitor{frame::between(1, 10000), {}, "µF"};

/// A value within its rule, 0 (which no part of the design accepts) outside it.
double ruled(const frame::RangeRule& rule, double value) { return rule.contains(value) ? value : 0; }

/// A part value with two decimals and the language's mark.
std::string partText(double value) { return LocalizeDecimalMark(formatFixed(value, 2), 0); }

}  // namespace

TTri::TTri() : Form("Tri"), Frame(*this, kTrimodeRow) {
    // A change of language: the captions, the caption of the window and the parts.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        setCaption(trimodeCaption(isEnglish()));
        CalcTrimodeComponents();
    }));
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
        const int y = 8 + k * 24 + (k >= 3 ? 4 : 0);
        *rows[k].label = label(nullptr, rows[k].labelName, 8, y + 3, rows[k].caption);
        *rows[k].edit = edit(nullptr, rows[k].editName, 190, y, 64, rows[k].text);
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
    Label8->setShowHint(true);

    Buttonsingle = make<RadioButton>(nullptr, "Buttonsingle");
    Buttonsingle->setBounds(290, 50, 120, 17);
    Buttonsingle->setCaption("einzeln");
    Buttonsingle->setChecked(true);
    Buttonsumme = make<RadioButton>(nullptr, "Buttonsumme");
    Buttonsumme->setBounds(290, 72, 120, 17);
    Buttonsumme->setCaption("Summe");

    Image1 = make<Image>(nullptr, "Image1");
    Image1->setBounds(466, 8, 313, 158);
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
    // Escape closes through the hidden cancel button; Enter recomputes (EditKeyPress).
    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(426, 12, 22, 22);
    Button1->setCaption("-");
    Button1->setCancel(true);
    Button1->setVisible(false);
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> TTri::captionTable() {
    return {
        {SpeedButton1, nullptr, nullptr, "Fenster schließen", "close window"},
        {SpeedButton2, nullptr, nullptr, "Daten und Simulation aktualisieren", "update data and graphics"},
        {SpeedButton3, nullptr, nullptr, "Drucken", "print"},
        {SpeedButton4, nullptr, nullptr, "Hilfe", "help"},
        {Label1, "Subwoofer-Impedanz in Ohm", "impedance of subwoofer (ohm)", nullptr, nullptr},
        {Label2, "Satelliten-Impedanz in Ohm", "impedance of satellites (ohm)", nullptr, nullptr},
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
    std::vector<frame::RangeHint> hints;
    for (const InputRow& row : inputRows()) hints.push_back({row.edit, row.rule, row.name});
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
    Frame.wireStandardButtons({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, nullptr, nullptr}, Button1,
                              {.draw = [this] { DrawTrimodeChart(); }, .writeConfig = {}, .readConfig = {}});
    // The inputs design the parts; a part's own change keeps the others.
    for (Edit* e : {Edit1, Edit2, Edit3}) e->OnChange = [this](Control&) { CalcTrimodeComponents(); };
    const std::pair<Edit*, double*> parts[] = {{Edit4, &L}, {Edit5, &C1}, {Edit6, &C2}};
    for (const auto& [e, value] : parts) {
        e->OnChange = [this, e, value](Control&) {
            *value = fieldValue(*e);
            ShowTrimodeCutoffs();
            redraw();
        };
    }
    for (RadioButton* mode : {Buttonsingle, Buttonsumme}) mode->OnClick = [this](Control&) { redraw(); };
    for (Edit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6}) e->OnKeyPress = handler(this, &TTri::EditKeyPress);
    // The arrows step their field by its rule and write it back, which runs the field's change.
    struct Stepper {
        UpDown* upDown;
        Edit* edit;
        double (*rule)(double, UpDownDirection);
        int decimals;
    };
    const Stepper steppers[] = {{UpDown1, Edit3, stepTrimodeFrequency, 0},
                                {UpDown2, Edit4, stepTrimodeCoil, 2},
                                {UpDown3, Edit5, stepTrimodeLowPassCapacitor, 2},
                                {UpDown4, Edit6, stepTrimodeHighPassCapacitor, 2}};
    for (const Stepper& st : steppers) {
        st.upDown->OnChangingEx = [edit = st.edit, rule = st.rule, decimals = st.decimals](Control&, bool&, int,
                                                                                           UpDownDirection d) {
            edit->setText(stepperText(rule(stepperValue(edit->text()), d), decimals));
        };
    }
}

// The settings gate (SaveFilter) stays closed until the first activation reads it.
void TTri::FormCreate(Control&) {}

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
    setCaption(trimodeCaption(isEnglish()));
    if (Frame.autoDraw()) redraw();
}

void TTri::FormPaint(Control&) {
    const frame::WindowFrame::PaintScope scope(Frame);
    Frame.paintBasics();
    frame::applyLanguage(*this);
    Frame.drawChartInPaint([this] { DrawTrimodeChart(); });
}

void TTri::FormResize(Control&) { redraw(); }

void TTri::EditKeyPress(Control&, char& key) {
    if (key != '\r') return;
    key = 0;
    redraw(true);   // as the update button
}

void TTri::FormClose(Control&, CloseAction&) { writeSettingsSection(); }

void TTri::FormMouseMove(Control&, ShiftState, int x, int y) {
    const TrimodeReadout r = trimodeReadout(chartFrame(), clientWidth(), clientHeight(), x, y, isEnglish());
    setCursor(r.inside ? Cursor::Cross : Cursor::Default);
    setCaption(r.caption);
}

void TTri::redraw(bool always) { Frame.repaintWithChart([this] { DrawTrimodeChart(); }, always); }

// ---- the window's routines ---------------------------------------------------------

void TTri::CalcTrimodeComponents() {
    Zsub = fieldValue(*Edit1);
    Zsat = fieldValue(*Edit2);
    fg = fieldValue(*Edit3);
    Edit1->setColor(kImpedance.colour(Zsub));
    Edit2->setColor(kImpedance.colour(Zsat));
    Edit3->setColor(kCrossoverFrequency.colour(fg));
    // Each write runs the part's handler. An input out of its range clears the
    // parts it designs: no part of an earlier design stays beside it.
    const TrimodeDesign d = designTrimode(validInputs());
    Edit5->setText(d.C1 ? partText(*d.C1) : "");
    Edit4->setText(d.L ? partText(*d.L) : "");
    Edit6->setText(d.C2 ? partText(*d.C2) : "");
    // An impedance can change what the parts give without changing their texts.
    ShowTrimodeCutoffs();
    redraw();
}

void TTri::ShowTrimodeCutoffs() {
    // A part its invalid input cleared is not wrong itself: it stays white.
    const TrimodeInputs in = validInputs();
    const bool lowPassDesigned = in.Zsub > 0 && in.fg > 0;
    Edit4->setColor(lowPassDesigned ? kCoil.colour(L) : colors::Window);
    Edit5->setColor(lowPassDesigned ? kCapacitor.colour(C1) : colors::Window);
    Edit6->setColor(in.Zsat > 0 && in.fg > 0 ? kCapacitor.colour(C2) : colors::Window);
    showCutoffTexts();
}

void TTri::showCutoffTexts() {
    const bool english = isEnglish();
    const TrimodeCutoffTexts t = trimodeCutoffTexts(validInputs(), validParts(), english);
    Label4->setCaption(t.highPass);
    Label8->setCaption(t.lowPass);
    // The low pass's own field out of range is the better reason.
    const std::string field = invalidFieldReason({0, 2, 3, 4}, english);
    Label8->setHint(t.lowPass == "-" && !field.empty() ? field : t.hint);
}

std::vector<TTri::InputRow> TTri::inputRows() const {
    return {
        {Edit1, Zsub, &kImpedance, {"Impedanz des Subwoofers", "impedance of the subwoofer"}},
        {Edit2, Zsat, &kImpedance, {"Impedanz der Satelliten", "impedance of the satellites"}},
        {Edit3, fg, &kCrossoverFrequency, {"Trennfrequenz fg", "cut frequency fg"}},
        {Edit4, L, &kCoil, {"Tiefpass L", "low pass L"}},
        {Edit5, C1, &kCapacitor, {"Tiefpass C1", "low pass C1"}},
        {Edit6, C2, &kCapacitor, {"Hochpass C2, C3", "high pass C2, C3"}},
    };
}

std::string TTri::invalidFieldReason(std::initializer_list<int> rows, bool english) const {
    const std::vector<InputRow> table = inputRows();
    for (int k : rows) {
        const InputRow& row = table[std::size_t(k)];
        if (!row.rule->contains(row.value))
            return std::string(english ? row.name.english : row.name.german) + ": " + row.rule->text(english);
    }
    return "";
}

TrimodeInputs TTri::validInputs() const {
    const double f = ruled(kCrossoverFrequency, fg);
    return {ruled(kImpedance, Zsub), ruled(kImpedance, Zsat), f};
}

TrimodeParts TTri::validParts() const { return {ruled(kCoil, L), ruled(kCapacitor, C1), ruled(kCapacitor, C2)}; }

frame::ChartFrame TTri::chartFrame() const {
    return trimodeChartFrame(clientWidth(), clientHeight(), UpDown2->top() + UpDown2->height(),
                             frame::chartMarginsFromSettings());
}

void TTri::DrawTrimodeChart() {
    // A field out of its range: the chart names the first one instead of drawing.
    const std::string reason = invalidFieldReason({0, 1, 2, 3, 4, 5}, isEnglish());
    if (!reason.empty()) {
        if (chartFrame().height() > 0 && chartFrame().width() > 0) frame::drawChartReason(canvas(), chartFrame(), reason);
        return;
    }
    drawTrimodeChart(canvas(), chartFrame(), clientHeight(), frame::chartMarginsFromSettings(), validInputs(),
                     validParts(), Buttonsumme->checked() ? TrimodeChartMode::Sum : TrimodeChartMode::Single,
                     isEnglish());
}

// ---- the settings section [Trimode] ---------------------------------------------------

void TTri::readSettingsSection() {
    const char* section = Frame.row().settingsSection;
    const IniFile ini = SettingsStore();
    const double zsub = ini.readFloat(section, "Zsub", 0);
    const double zsat = ini.readFloat(section, "Zsat", 0);
    const double f = ini.readFloat(section, "fg", 0);
    const double lsub = ini.readFloat(section, "Lsub", 0);
    const double csub = ini.readFloat(section, "Csub", 0);
    const double csat = ini.readFloat(section, "Csat", 0);
    // In this order: the stored parts replace those just computed from the stored inputs.
    // Shown with the window's decimal mark, whatever the file's.
    auto text = [](double v) { return LocalizeDecimalMark(frame::iniFloatText(v), 0); };
    Edit1->setText(zsub >= 1 && zsub <= 100 ? text(zsub) : "8");
    Edit2->setText(zsat >= 1 && zsat <= 100 ? text(zsat) : "4");
    Edit3->setText(f > 20 && f <= 20000 ? text(f) : "100");
    if (lsub > 0 && lsub < 1000) Edit4->setText(text(lsub));
    if (csub > 0 && csub < 10000) Edit5->setText(text(csub));
    if (csat > 0 && csat < 1000) Edit6->setText(text(csat));
}

void TTri::writeSettingsSection() {
    const double values[6] = {fieldValueOr(*Edit1, 8), fieldValueOr(*Edit2, 4), fieldValueOr(*Edit3, 100),
                              fieldValueOr(*Edit4, 0), fieldValueOr(*Edit5, 0), fieldValueOr(*Edit6, 0)};
    const char* const names[6] = {"Zsub", "Zsat", "fg", "Lsub", "Csub", "Csat"};
    const char* section = Frame.row().settingsSection;
    Frame.writeSettingsSection([&](IniText& t) {
        for (int k = 0; k < 6; ++k) t.set(section, names[k], frame::iniFloatText(values[k]));
    });
}
