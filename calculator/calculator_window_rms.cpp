// The calculator's RMS tab: the grid of points, the presets, the drawing
// and the tab's section of a configuration file.

#include <cmath>

#include "calculator/calculator_window.h"
#include "calculator/rms_waveform.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "frame/chart_style.h"
#include "frame/window_captions.h"
#include "platform/services.h"

using namespace platform;

namespace {

constexpr const char* kRmsSection = "calcRMS";

// These two bind to the limits kept in calc instead of repeating them, so the red marking, the
// hints and the file checks here follow any change made there.
const frame::RangeRule& kPeakRule = calc::kRmsPeakRule;
const frame::RangeRule& kPeriodRule = calc::kRmsPeriodRule;
const frame::RangeRule kDutyRule{frame::between(1, 99), {}, "%"};
const frame::RangeRule kShareRule{frame::between(2, 100), {}, "%"};

/// A whole number within `rule`.
bool isSmallIntegerIn(const std::string& t, const frame::RangeRule& rule) {
    // The order of the two tests matters: std::stoi throws on text without a number, so it runs
    // only once IsSmallIntegerText has accepted the text. Empty text therefore has to fail that
    // first test.
    return IsSmallIntegerText(t) && rule.contains(std::stoi(t));
}
/// A number within `rule`.
bool isNumberIn(const std::string& t, const frame::RangeRule& rule) {
    return IsNumberText(t) && rule.contains(ParseNumber(t));
}
/// A point's t (whole per cent of the period) and U (per cent of the peak).
const frame::RangeRule kPointTimeRule{frame::between(0, 100), {}, "%"};
// U may be negative, unlike t, because a point can lie below the zero line. It may also have
// decimals: it is checked with isNumberIn, while t goes through isSmallIntegerIn.
const frame::RangeRule kPointVoltageRule{frame::between(-100, 100), {}, "%"};

/// Red unless the text is a whole number within `rule`.
void colourSmallInteger(Edit& edit, const frame::RangeRule& rule) {
    const std::string& t = edit.text();
    // This is the same test as isSmallIntegerIn, so a duty cycle shown red is also one that
    // WriteRmsConfig leaves out of the file. Keep the two in step.
    edit.setColor(IsSmallIntegerText(t) && rule.contains(std::stoi(t)) ? colors::Window : colors::Red);
}

/// Red unless the text is a number within `rule`.
void colourNumber(Edit& edit, const frame::RangeRule& rule) {
    const std::string& t = edit.text();
    edit.setColor(IsNumberText(t) && rule.contains(ParseNumber(t)) ? colors::Window : colors::Red);
}

/// The typed t and U cells red where they are no point's.
void colourPointCells(StringGrid& grid, const calc::RmsResult& r) {
    // Entry i belongs to grid row i + 1, since row 0 holds the headers. uRed is read with tRed's
    // size, so both must have the same length. A cell that has become good gets the grid's own
    // colour back, which removes an earlier red.
    for (std::size_t i = 0; i < r.tRed.size(); ++i) {
        grid.setCellColor(3, int(i) + 1, r.tRed[i] ? colors::Red : grid.color());
        grid.setCellColor(4, int(i) + 1, r.uRed[i] ? colors::Red : grid.color());
    }
}

}  // namespace

// Builds the controls only; connectRmsHandlers dereferences them and so has to run afterwards. The
// texts set here are the German ones, and rmsCaptions holds both languages for most of them.
void Tunitcalc::createRmsTab(Control* page) {
    LabelRMS_U = label(page, "LabelRMS_U", 10, 12, "Uspitze Us (V)");
    Edit33 = edit(page, "Edit33", 130, 8, 60, "10");
    LabelRMS_t = label(page, "LabelRMS_t", 10, 38, "Periodendauer T");
    Edit34 = edit(page, "Edit34", 130, 34, 60, "40");
    LabelRMS_ms = label(page, "LabelRMS_ms", 194, 38, "ms");
    LabelRMS_F = label(page, "LabelRMS_F", 230, 38, "Frequenz");
    for (Edit* e : {Edit33, Edit34}) e->setShowHint(true);
    ScrollBar6 = scrollBar(page, "ScrollBar6", 10, 64, 180, 5, calc::kRmsMinPoints, calc::kRmsMaxPoints);
    ScrollBar6->setLargeChange(10);
    LabelRMS_Nr = label(page, "LabelRMS_Nr", 200, 64, "5 Punkte");
    StringGrid1 = make<StringGrid>(page, "StringGrid1");
    StringGrid1->setBounds(10, 86, 330, 200);
    StringGrid1->setColCount(5);
    // Five points plus the header row, matching the "5 Punkte" caption above.
    StringGrid1->setRowCount(6);
    // The three fixed columns are the point number and the computed t (ms) and U (V). The user
    // types only in columns 3 and 4, t and U in per cent, which are the ones rmsOfGrid reads.
    StringGrid1->setFixedCols(3);
    StringGrid1->setFixedRows(1);
    StringGrid1->setDefaultRowHeight(18);
    StringGrid1->setEditable(true);
    const int widths[] = {64, 64, 64, 56, 56};
    for (int c = 0; c < 5; ++c) StringGrid1->setColWidth(c, widths[c]);

    GroupBox16 = make<GroupBox>(page, "GroupBox16");
    GroupBox16->setBounds(350, 2, 184, 292);
    const char* const names[] = {"RadioButtonRMS1", "RadioButtonRMS7", "RadioButtonRMS2", "RadioButtonRMS3",
                                 "RadioButtonRMS4", "RadioButtonRMS5", "RadioButtonRMS6"};
    // The buttons are laid out in one order and stored in another: numbers[i] - 1 is the slot in
    // RadioButtonRMS. The second button from the top (i = 1, y = 48) has number 7 and goes to slot
    // 6, while PWM (i = 5, y = 152) goes to slot 4. All other code uses the slots, so moving a
    // button means changing names and numbers together.
    const std::size_t numbers[] = {1, 7, 2, 3, 4, 5, 6};
    for (int i = 0; i < 7; ++i) {
        auto* r = make<RadioButton>(GroupBox16, names[i]);
        r->setBounds(8, 22 + 26 * i, 138, 17);
        RadioButtonRMS[numbers[i] - 1] = r;
    }
    RadioButtonRMS[4]->setChecked(true);
    Edit43 = edit(GroupBox16, "Edit43", 146, 20, 26, "100");
    Label138 = label(GroupBox16, "Label138", 174, 24, "%");
    Edit35 = edit(GroupBox16, "Edit35", 146, 150, 26, "25");
    Label104 = label(GroupBox16, "Label104", 174, 154, "% ");
    for (Edit* e : {Edit35, Edit43}) e->setShowHint(true);
    CheckBoxRMSAuto = checkBox(GroupBox16, "CheckBoxRMSAuto", 8, 210, 60, "Auto", true);
    CheckBoxRMSAuto->setVisible(false);
    // The tab's own save and load buttons stay hidden; the toolbar's do the same.
    SpeedButton12 = make<SpeedButton>(page, "SpeedButton12");
    SpeedButton13 = make<SpeedButton>(page, "SpeedButton13");
    SpeedButton12->setVisible(false);
    SpeedButton13->setVisible(false);

    PaintBox1 = make<PaintBox>(page, "PaintBox1");
    PaintBox1->setBounds(540, 8, 196, 180);
    const char* const results[] = {"LabelRMSperc",    "LabelRMSvolt", "LabelRMSarvperc",
                                   "LabelRMSarvvolt", "LabelRMSARV",  "LabelRMSresults"};
    // The first four labels form two columns and the last two stand below them: i = 3 lands at x
    // 640, y 216, and i = 4 at x 540, y 236. The index is also the index into the labels of
    // calc::RmsResult, see showRmsResults.
    for (int i = 0; i < 6; ++i)
        rmsResults[i] = resultLabel(page, results[i], i < 4 ? 540 + 100 * (i % 2) : 540, 196 + 20 * (i < 4 ? i / 2 : i - 2));
    rmsResults[4]->setHint("= Urms/Uarv");
    rmsResults[4]->setShowHint(true);
    rmsResults[5]->setCaption("DC-Offset");
}

// Every control used here must already exist, including SpeedButton11, SpeedButton2 and
// SpeedButton5, which createRmsTab does not make.
void Tunitcalc::connectRmsHandlers() {
    Edit33->OnChange = [this](Control&) { UpdateRmsPoints(); };
    Edit34->OnChange = [this](Control&) { UpdateRmsPoints(); };
    ScrollBar6->OnChange = [this](Control&) {
        RmsValid = false;
        UpdateRmsPoints();
    };
    // A new duty cycle rewrites the points only while PWM is the chosen waveform. Otherwise the
    // field is just coloured, and the stored curve counts as stale until the next CalcRms.
    Edit35->OnChange = [this](Control&) {
        RmsValid = false;
        colourSmallInteger(*Edit35, kDutyRule);
        if (RadioButtonRMS[4]->checked()) PresetPwm();
    };
    // One field serves two waveforms, sine and half sine; with another one chosen, a change here
    // only colours the field.
    Edit43->OnChange = [this](Control&) {
        colourSmallInteger(*Edit43, kShareRule);
        if (RadioButtonRMS[0]->checked()) PresetSine();
        if (RadioButtonRMS[6]->checked()) PresetHalfSine();
    };
    // The order must match the slots of RadioButtonRMS, not the order on screen: slot 4 is PWM and
    // slot 6 the half sine.
    void (Tunitcalc::*const presets[])() = {&Tunitcalc::PresetSine,       &Tunitcalc::PresetSquare,
                                            &Tunitcalc::PresetTriangle,   &Tunitcalc::PresetSawtoothOffset,
                                            &Tunitcalc::PresetPwm,        &Tunitcalc::PresetSawtoothSymmetric,
                                            &Tunitcalc::PresetHalfSine};
    // The index and the preset are captured by value because the handlers outlive both the loop
    // and the local table.
    for (std::size_t i = 0; i < 7; ++i)
        RadioButtonRMS[i]->OnClick = [this, i, preset = presets[i]](Control&) {
            if (RadioButtonRMS[i]->checked()) (this->*preset)();
        };
    // Every grid event recomputes; a double click only marks the drawing stale.
    const auto gridEvent = [this] {
        RmsValid = false;
        // With Auto on, CalcRms sets RmsValid again and the curve appears. With Auto off, only the
        // typed cells are coloured; RmsValid stays false, so DrawWaveform leaves the chart without
        // a curve.
        if (CheckBoxRMSAuto->checked())
            CalcRms();
        else
            colourPointCells(*StringGrid1, rmsOfGrid());
        DrawWaveform();
    };
    StringGrid1->OnClick = [gridEvent](Control&) { gridEvent(); };
    StringGrid1->OnExit = [gridEvent](Control&) { gridEvent(); };
    StringGrid1->OnSelectCell = [gridEvent](Control&, int, int, bool&) { gridEvent(); };
    StringGrid1->OnSetEditText = [gridEvent](Control&, int, int, const std::string&) { gridEvent(); };
    StringGrid1->OnDblClick = [this](Control&) { RmsValid = false; };
    CheckBoxRMSAuto->OnClick = [this](Control&) { CalcRms(); };
    PaintBox1->OnPaint = [this](Control&) { DrawWaveform(); };
    SpeedButton11->OnClick = handler(this, &Tunitcalc::SpeedButton11Click);
    SpeedButton2->OnClick = handler(this, &Tunitcalc::SpeedButton2Click);
    SpeedButton5->OnClick = handler(this, &Tunitcalc::SpeedButton5Click);
    SpeedButton12->OnClick = handler(this, &Tunitcalc::SpeedButton12Click);
    SpeedButton13->OnClick = handler(this, &Tunitcalc::SpeedButton13Click);
}

// Each entry gives the German text first, then the English one. The point count and the frequency
// are not listed because their captions are built from current values; ShowRmsTexts renews those.
std::vector<frame::WindowText> Tunitcalc::rmsCaptions() {
    return {
        {TabbedNotebook1->page(9), "RMS", "RMS", nullptr, nullptr},
        {LabelRMS_U, "Uspitze Us (V)", "Upeak Up (V)", nullptr, nullptr},
        {LabelRMS_t, "Periodendauer T", "period time T", nullptr, nullptr},
        {GroupBox16, "Signalform", "waveform", nullptr, nullptr},
        {RadioButtonRMS[0], "Sinus-Approximation", "sine approximation", nullptr, nullptr},
        {RadioButtonRMS[6], "Halbsinus-Appr.", "half sine appr.", nullptr, nullptr},
        {RadioButtonRMS[1], "Rechteck", "square", nullptr, nullptr},
        {RadioButtonRMS[2], "Dreieck", "triangle", nullptr, nullptr},
        {RadioButtonRMS[3], "Sägezahn mit Offset", "sawtooth with offset", nullptr, nullptr},
        {RadioButtonRMS[4], "PWM mit Tastverhältnis:", "PWM with duty cycle", nullptr, nullptr},
        {RadioButtonRMS[5], "Sägezahn symm.", "symm. sawtooth", nullptr, nullptr},
    };
}

// The entries point at the same rules that the colouring uses, so a hint and a red field cannot
// disagree about the range. The rules have static lifetime, so the pointers stay good after the
// return.
std::vector<frame::RangeHint> Tunitcalc::rmsRangeHints() {
    using frame::Text;
    return {
        {Edit33, &kPeakRule, Text{"Spitzenspannung", "peak voltage"}},
        {Edit34, &kPeriodRule, Text{"Periodendauer", "period time"}},
        {Edit35, &kDutyRule, Text{"Tastverhältnis (ganze Zahl)", "duty cycle (whole number)"}},
        {Edit43, &kShareRule, Text{"Stromflusswinkel je Halbwelle (ganze Zahl)", "conduction share of each half wave (whole number)"}},
    };
}

void Tunitcalc::SetGridHeaders() {
    const bool english = isEnglish();
    const char* const rms[] = {english ? "point nr." : "Punkt Nr.", "t (ms)", "U (V)", "t (%)", "U (%)"};
    for (int c = 0; c < 5; ++c) StringGrid1->setCell(c, 0, rms[c]);
    // The curve counts as stale after this, so the chart shows none until CalcRms has run again.
    RmsValid = false;
    const char* const dmx[] = {"#", english ? "bank" : "Bank", english ? "start" : "Start", english ? "end" : "Ende",
                               english ? "width" : "Breite"};
    for (int c = 0; c < 5; ++c) StringGrid2->setCell(c, 0, dmx[c]);
}

// Brings everything that depends on the number of points, the peak or the period up to date. The
// row count is set before the numbers are written, and CalcRms comes last because it reads rows 1
// to n.
void Tunitcalc::UpdateRmsPoints() {
    const int n = ScrollBar6->position();
    LabelRMS_Nr->setCaption(std::to_string(n) + (isEnglish() ? " points" : " Punkte"));
    StringGrid1->setRowCount(n + 1);
    for (int i = 1; i <= n; ++i) StringGrid1->setCell(0, i, std::to_string(i));
    colourNumber(*Edit33, kPeakRule);
    colourNumber(*Edit34, kPeriodRule);
    LabelRMS_F->setCaption(calc::RmsFrequencyText(Edit34->text()));
    CalcRms();
}

// Collects the typed texts unparsed and leaves judging them to calc::CalcRms, whose result says
// which cells are wrong. The count comes from the scroll bar, not from the grid, so the grid needs
// at least that many rows below the header. Entry 0 of each vector is grid row 1. No state
// changes, so callers can use it just for colours or texts.
calc::RmsResult Tunitcalc::rmsOfGrid() const {
    const int n = ScrollBar6->position();
    std::vector<std::string> t, u;
    for (int i = 1; i <= n; ++i) {
        t.push_back(StringGrid1->cell(3, i));
        u.push_back(StringGrid1->cell(4, i));
    }
    return calc::CalcRms(Edit33->text(), Edit34->text(), t, u);
}

namespace {

/// A result label in the window's language: the German window says "Formfaktor" and "DC-Offset".
std::string rmsLabel(const std::string& label) {
    if (isEnglish()) return label;
    // Only the beginning of the label is swapped and the rest is kept, so "form factor 1.11" would
    // become "Formfaktor 1.11". A label that starts with neither text passes unchanged.
    for (const auto& [english, german] : {std::pair{"form factor", "Formfaktor"}, std::pair{"DC offset", "DC-Offset"}})
        if (label.starts_with(english)) return german + label.substr(std::string_view(english).size());
    return label;
}

}  // namespace

// Writes a result into the cells and labels but leaves RmsValid, RmsPoints and the chart alone;
// CalcRms takes care of those. volts must be as long as timeMs, and labels must hold six texts.
void Tunitcalc::showRmsResults(const calc::RmsResult& r) {
    colourPointCells(*StringGrid1, r);
    for (std::size_t i = 0; i < r.timeMs.size(); ++i) {
        StringGrid1->setCell(1, int(i) + 1, LocalizeDecimalMark(r.timeMs[i], 0));
        StringGrid1->setCell(2, int(i) + 1, LocalizeDecimalMark(r.volts[i], 0));
    }
    for (int i = 0; i < 6; ++i) rmsResults[i]->setCaption(rmsLabel(r.labels[i]));
}

// Renews the texts that depend on the language from the present inputs. It does not touch
// RmsValid, so a stale curve stays stale.
void Tunitcalc::ShowRmsTexts() {
    LabelRMS_Nr->setCaption(std::to_string(ScrollBar6->position()) + (isEnglish() ? " points" : " Punkte"));
    LabelRMS_F->setCaption(calc::RmsFrequencyText(Edit34->text()));
    showRmsResults(rmsOfGrid());
}

void Tunitcalc::CalcRms() {
    const calc::RmsResult r = rmsOfGrid();
    showRmsResults(r);
    // This is the one place in the tab where RmsValid can become true; the handlers and presets
    // only clear it. Both members have to be set before DrawWaveform, which reads nothing else of
    // the result.
    RmsValid = r.valid;
    RmsPoints = r.points;
    DrawWaveform();
}

// Draws from RmsValid and RmsPoints alone and computes nothing, so the paint handler can call it
// at any time.
void Tunitcalc::DrawWaveform() {
    const int w = PaintBox1->width(), h = PaintBox1->height(), mid = h / 2;
    Canvas& c = PaintBox1->canvas();
    c.clear(colors::White, w, h);
    c.pen = Pen{};
    c.brush = Brush{};
    c.rectangle(1, 1, w - 1, h - 1);
    c.fillRect(Rect{0, 0, w, h});
    // The old picture is already wiped here, so a stale or failed result leaves a chart without
    // axes or curve. The test for empty also protects the call to front() further down.
    if (!RmsValid || RmsPoints.empty()) return;
    c.pen = frame::chartFramePen();
    c.moveTo(10, 1);
    c.lineTo(10, h - 10);
    c.moveTo(10, mid);
    c.lineTo(w - 10, mid);
    // A margin of 10 pixels remains on each side. t runs from 0 to 100 and u from -1 to 1. With
    // the box of 196 by 180, xs is 1.76, ys is 80 and mid is 90, so a point at t = 50, u = 0.5
    // lands at x = 98, y = 50.
    const double xs = (w - 20) / 100.0, ys = (h - 20) / 2.0;
    // Subtracted because canvas y grows downwards while positive voltages belong above the middle
    // line.
    const auto y = [&](double u) { return mid - int(std::lround(u * ys)); };
    c.pen = frame::chartCurvePen();
    // The curve starts on the vertical axis at the first point's u, whatever that point's t is.
    c.moveTo(10, y(RmsPoints.front().u));
    for (std::size_t i = 1; i < RmsPoints.size(); ++i)
        c.lineTo(10 + int(std::lround(RmsPoints[i].t * xs)), y(RmsPoints[i].u));
    c.pen = frame::chartFramePen();
    // A short stroke marks the end of the period: t = 100 falls exactly on w - 10.
    c.moveTo(w - 10, mid - 5);
    c.lineTo(w - 10, mid + 5);
}

// Common path of all presets: put the points into the grid as if typed, then compute from the
// grid. If RmsPresetTexts yields no points for the parameter, the grid keeps its contents and the
// rest still runs.
void Tunitcalc::applyRmsPreset(calc::RmsPreset preset, const std::string& parameter) {
    if (const auto points = calc::RmsPresetTexts(preset, parameter)) {
        const int n = int(points->t.size());
        // The position has to follow the number of points, as rmsOfGrid takes its count from the
        // scroll bar. The rows must exist before the cells are filled.
        ScrollBar6->setPosition(n);
        StringGrid1->setRowCount(n + 1);
        for (int i = 0; i < n; ++i) {
            StringGrid1->setCell(3, i + 1, points->t[std::size_t(i)]);
            StringGrid1->setCell(4, i + 1, points->u[std::size_t(i)]);
        }
    }
    // Cleared first so that with Auto off the old curve is not drawn beside the new points; with
    // Auto on, CalcRms decides it afresh.
    RmsValid = false;
    if (CheckBoxRMSAuto->checked()) CalcRms();
    if (preset == calc::RmsPreset::Sine || preset == calc::RmsPreset::HalfSine) PaintBox1->repaint();
    DrawWaveform();
}

// Sine and half sine both pass the text of Edit43 as typed, and PWM that of Edit35.
void Tunitcalc::PresetSine() { applyRmsPreset(calc::RmsPreset::Sine, Edit43->text()); }
void Tunitcalc::PresetHalfSine() { applyRmsPreset(calc::RmsPreset::HalfSine, Edit43->text()); }
void Tunitcalc::PresetSquare() { applyRmsPreset(calc::RmsPreset::Square, ""); }
void Tunitcalc::PresetTriangle() { applyRmsPreset(calc::RmsPreset::Triangle, ""); }
void Tunitcalc::PresetSawtoothOffset() { applyRmsPreset(calc::RmsPreset::SawtoothOffset, ""); }
void Tunitcalc::PresetSawtoothSymmetric() { applyRmsPreset(calc::RmsPreset::SawtoothSymmetric, ""); }
void Tunitcalc::PresetPwm() { applyRmsPreset(calc::RmsPreset::Pwm, Edit35->text()); }

// CalcRms already draws once; the chart is drawn again at the end, after both repaints.
void Tunitcalc::SpeedButton11Click(Control&) {
    CalcRms();
    repaint();
    PaintBox1->repaint();
    DrawWaveform();
}

void Tunitcalc::SpeedButton2Click(Control&) {
    const bool english = isEnglish();
    Frame.saveDialog.title = english ? "save RMS config into Korvalde file" : "RMS-Konfiguration in Korvalde-Datei speichern";
    // The callback ignores the name it is handed, because WriteRmsConfig takes it from
    // Frame.saveDialog.
    Frame.runSave([this](const std::string&) { WriteRmsConfig(); }, {}, true);
}

void Tunitcalc::SpeedButton5Click(Control&) {
    Frame.openDialog.title = isEnglish() ? "load RMS configuration from file" : "lade RMS-Konfiguration aus Datei";
    Frame.runOpenDialog([this] { ReadRmsConfig(); }, {}, true);
    // ReadRmsConfig only fills the input controls, so the computed columns, the result labels and
    // the curve are brought up to date here.
    CalcRms();
    repaint();
    DrawWaveform();
}

void Tunitcalc::SpeedButton12Click(Control& sender) { SpeedButton2Click(sender); }

void Tunitcalc::SpeedButton13Click(Control& sender) { SpeedButton5Click(sender); }

void Tunitcalc::WriteRmsConfig() {
    // [Info] version and language and the presence mark come from the frame's writer.
    Frame.writeConfig(Frame.saveDialog.fileName, [this](IniText& t) {
        t.set("Info", "savedate", saveDateText());
        // The key is removed at the start and set to "1" as the last step. ReadRmsConfig refuses a
        // section without it.
        t.deleteKey(kRmsSection, "key");
        int form = 0;
        // The stored number is the slot plus one, so PWM in slot 4 is written as 5; ReadRmsConfig
        // takes the one off again.
        for (int i = 0; i < 6; ++i)
            if (RadioButtonRMS[std::size_t(i)]->checked()) form = i + 1;
        t.set(kRmsSection, "signalform", std::to_string(form));
        // Only numbers in their ranges are written: a value that is none leaves its key out
        // (read back, it takes its default or stays empty, and the reader says so).
        const auto put = [&t](const std::string& key, const std::string& value, bool valid) {
            // Deleting is more than skipping: if the section already holds this key from an
            // earlier save, the old value would otherwise come back on loading as if it were
            // current.
            if (valid)
                t.set(kRmsSection, key, value);
            else
                t.deleteKey(kRmsSection, key);
        };
        put("PWMduty", Edit35->text(), isSmallIntegerIn(Edit35->text(), kDutyRule));
        put("voltpeak", Edit33->text(), isNumberIn(Edit33->text(), kPeakRule));
        put("periode", Edit34->text(), isNumberIn(Edit34->text(), kPeriodRule));
        const int n = ScrollBar6->position();
        // Keys of points above n are not removed here. They do no harm on loading, because the
        // reader stops at this count.
        t.set(kRmsSection, "points", std::to_string(n));
        for (int i = 1; i <= n; ++i) {
            const std::string ti = StringGrid1->cell(3, i), ui = StringGrid1->cell(4, i);
            put("t" + std::to_string(i), ti, isSmallIntegerIn(ti, kPointTimeRule));
            put("U" + std::to_string(i), ui, isNumberIn(ui, kPointVoltageRule));
        }
        t.set(kRmsSection, "key", "1");
    });
}

// Fills the controls from the file, replacing bad values one by one instead of rejecting the whole
// section. It does not compute; the caller does that afterwards.
void Tunitcalc::ReadRmsConfig() {
    const std::string& file = Frame.openDialog.fileName;
    const IniFile ini(file);
    // Checked before any control is changed, so a file without the section leaves the present
    // inputs as they are.
    if (ini.readString(kRmsSection, "key", "") != "1") {
        frame::tell("no configuration found in " + file, "In Datei " + file + " keine RMS-Konfiguration gefunden");
        return;
    }
    // A value missing or out of range takes its default (a point stays empty); the keys are named once.
    std::vector<std::string> replaced;
    // The waveform 1 to 6, or 0 for none chosen; another keeps the one chosen now.
    const std::string formText = ini.readString(kRmsSection, "signalform", "");
    // -1 stands for text that is missing or no whole number. It lies outside 0 to 6, so the test
    // below reports it, while 0 passes without a report and without changing a button.
    const int form = IsSmallIntegerText(formText) ? std::stoi(formText) : -1;
    if (form >= 1 && form <= 6) {
        RadioButtonRMS[std::size_t(form - 1)]->setChecked(true);
    }
    if (form < 0 || form > 6) replaced.push_back("signalform");
    // Returns the stored text if `valid` accepts it, otherwise the default, and notes the key in
    // `replaced`. A missing key reads as empty text and takes the same path. A PWMduty of "0", for
    // example, lies outside 1 to 99, so the field gets "25" and the key is reported.
    const auto read = [&](const std::string& key, const char* def, bool (*valid)(const std::string&,
                                                                                  const frame::RangeRule&),
                          const frame::RangeRule& rule) {
        const std::string v = ini.readString(kRmsSection, key, "");
        if (valid(v, rule)) return v;
        replaced.push_back(key);
        // Spelled out as std::string because both returns of the lambda must have the same type.
        return std::string(def);
    };
    Edit35->setText(read("PWMduty", "25", isSmallIntegerIn, kDutyRule));
    Edit33->setText(read("voltpeak", "10", isNumberIn, kPeakRule));
    Edit34->setText(read("periode", "40", isNumberIn, kPeriodRule));
    const int n = ini.readInteger(kRmsSection, "points", 0);
    // A bad count keeps the present points and adds only "points" to the list, not each t and U.
    // With a good count, the position is set first, and a bad cell becomes empty without affecting
    // its neighbours.
    if (n >= calc::kRmsMinPoints && n <= calc::kRmsMaxPoints) {
        ScrollBar6->setPosition(n);
        for (int i = 1; i <= n; ++i) {
            StringGrid1->setCell(3, i, read("t" + std::to_string(i), "", isSmallIntegerIn, kPointTimeRule));
            StringGrid1->setCell(4, i, read("U" + std::to_string(i), "", isNumberIn, kPointVoltageRule));
        }
    } else {
        replaced.push_back("points");
    }
    if (!replaced.empty()) {
        std::string list;
        // The comma goes in front of every key but the first: "voltpeak" and "t3" give "voltpeak,
        // t3".
        for (const std::string& key : replaced) list += (list.empty() ? "" : ", ") + key;
        // One message covers all replaced keys. The English text comes first here, the other way
        // round from rmsCaptions.
        frame::tell("The file " + file + " held values missing or out of range; these took their defaults or "
                    "stayed empty: " + list,
                    "Die Datei " + file + " enthielt fehlende oder ungültige Werte; diese erhielten ihre Vorgaben "
                    "oder blieben leer: " + list);
    }
}
