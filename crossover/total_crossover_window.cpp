/*
 * Adds up the published low, band and high pass sections, draws the total and reports levels under
 * the pointer. A change to a section box, option or bar ends in recompute, which repaints.
 * FormPaint then calls ComputeTotalCrossover, where inputs() takes a snapshot of the controls,
 * SumTotalCrossover writes the total into the shared CrossoverExchange, and the chart is drawn.
 * The range bars hold the visible range; ReadRangeBars copies them into Range before the geometry
 * is worked out. Chart keeps the geometry of the last drawing, and the mouse handlers rely on it.
 * Element 0 of a level curve is no level but a mark: above 0.5 the curve is valid.
 */
#include "crossover/total_crossover_window.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "core/arithmetic.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "core/shared_records.h"
#include "frame/chart_style.h"
#include "frame/filter_chain_steps.h"

using namespace platform;
using namespace crossover;

Tweiche* weiche = nullptr;

namespace {

/// The total crossover's row of the window frame: no settings section of
/// its own, [TotXover] in configuration files, the window printed as it is.
/// Its [TotXover] section holds no driver and is rewritten whole.
const frame::WindowRow kTotalRow{
    .settingsSection = "",
    .family = frame::kFilterFamily,
    .configSection = "TotXover",
    .help = {"Simulation_of_a_total_crossover", "Gesamtweichen-Simulation", "filtersimulation.pdf", 26},
    .saveName = "TotalCrossover",
    .saveKinds = frame::SaveKinds::ConfigTextExport,
    .print = frame::PrintKind::WindowOnly,
    .asksAboutDriver = false,
    .rewritesSection = true};

/// Left edge of the three section columns and their width.
constexpr int kColumnsLeft = 428;
// The columns start at x = 428, 618 and 808. The widest row, the two check boxes, ends 186 pixels
// into its column, which leaves 4 pixels before the next one.
constexpr int kColumnWidth = 190;

}  // namespace

// The order matters: the caption table holds pointers to controls and buttons, so both must exist
// before the language is applied. The handlers come last, so that no position or tick set during
// the build can reach recompute while members are still unset.
Tweiche::Tweiche() : Form("weiche"), Frame(*this, kTotalRow) {
    Frame.languageStep.set(frame::captionsStep(*this));
    createControls();
    setPosition(platform::FormPosition::ScreenCenter);
    createButtons();
    frame::applyLanguage(*this);
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void Tweiche::createControls() {
    // 1000 x 560 outside, the client area within the window's borders.
    setClientSize(992, 526);
    setColor(colors::White);
    setCaption("Gesamtweiche");
    setHelpContext(26);
    // The cancel button beside the row of buttons: Esc closes the window.
    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(281, 12, 14, 14);
    Button1->setCaption("-");
    Button1->setCancel(true);
    Button1->setVisible(false);   // Esc still closes, as in the box windows

    // The options of all sections beside the buttons.
    CheckBox10 = checkBox(nullptr, "CheckBox10", 300, 4, 126, "Einfluss von Abstand");
    CheckBox8 = checkBox(nullptr, "CheckBox8", 300, 22, 126, "dB(Abstand)");
    // Starts ticked, so the phase curve is drawn along with the level until the user switches it
    // off.
    CheckBox9 = checkBox(nullptr, "CheckBox9", 300, 40, 40, "°", true);
    LabelBereich = label(nullptr, "LabelBereich", 8, 42, " ");
    CheckBoxRCExport = checkBox(nullptr, "CheckBoxRCExport", 196, 40, 84, "anhängen");
    CheckBoxRCExport->setEnabled(false);

    // One column per section.
    CheckBox* include[3];
    CheckBox* reversed[3];
    ScrollBar* levels[3];
    Label* levelLabels[3];
    ScrollBar* positions[3];
    Label* distanceLabels[3];
    const char* names[3] = {"Tiefpass", "Bandpass", "Hochpass"};
    // The number in a control's name follows from the section b: b = 1 gives x = 618 with
    // CheckBox2 and CheckBox5, ScrollBar2 and ScrollBar5, Label2 and Label5. The same b indexes
    // the sections in inputs() and in CrossoverExchange.
    for (int b = 0; b < 3; ++b) {
        const int x = kColumnsLeft + b * kColumnWidth;
        const std::string n = std::to_string(b + 1);
        include[b] = checkBox(nullptr, "CheckBox" + n, x, 4, 86, names[b]);
        // Disabled until EnableBranches finds a published curve for the section, so a section
        // without data cannot be ticked.
        include[b]->setEnabled(false);
        reversed[b] = checkBox(nullptr, "CheckBox" + std::to_string(b + 4), x + 88, 4, 98, "Verpolung");
        // The last three arguments are position, minimum and maximum: the level bar starts at 0
        // within -40..40. The bar position is a raw step; levelLabelText turns it into the text
        // beside it.
        levels[b] = scrollBar(nullptr, "ScrollBar" + n, x, 22, 110, 0, -40, 40);
        levels[b]->setLargeChange(4);
        levelLabels[b] = label(nullptr, "Label" + n, x + 114, 24, "0 dB");
        positions[b] = scrollBar(nullptr, "ScrollBar" + std::to_string(b + 4), x, 40, 110, 0, -500, 1500);
        positions[b]->setLargeChange(10);
        distanceLabels[b] = label(nullptr, "Label" + std::to_string(b + 4), x + 114, 42, "0 mm");
    }
    // The local arrays end with this method. The handlers and inputs() use the numbered members,
    // so this assignment has to cover the whole set, in section order.
    CheckBox1 = include[0];
    CheckBox2 = include[1];
    CheckBox3 = include[2];
    CheckBox4 = reversed[0];
    CheckBox5 = reversed[1];
    CheckBox6 = reversed[2];
    ScrollBar1 = levels[0];
    ScrollBar2 = levels[1];
    ScrollBar3 = levels[2];
    Label1 = levelLabels[0];
    Label2 = levelLabels[1];
    Label3 = levelLabels[2];
    ScrollBar4 = positions[0];
    ScrollBar5 = positions[1];
    ScrollBar6 = positions[2];
    Label4 = distanceLabels[0];
    Label5 = distanceLabels[1];
    Label6 = distanceLabels[2];

    // The plot range, hidden.
    fminBar = scrollBar(nullptr, "fminBar", 0, 0, 60, 10, 10, 10000);
    fbreiteBar = scrollBar(nullptr, "fbreiteBar", 0, 0, 60, 19990, 100, 19990);
    dbmaxBar = scrollBar(nullptr, "dbmaxBar", 0, 0, 16, 10, -40, 20);
    dbmaxBar->setOrientation(Orientation::Vertical);
    dbbreiteBar = scrollBar(nullptr, "dbbreiteBar", 0, 0, 16, 50, 6, 50);
    dbbreiteBar->setOrientation(Orientation::Vertical);
    for (ScrollBar* bar : {fminBar, fbreiteBar, dbmaxBar, dbbreiteBar}) bar->setVisible(false);

    // Kept hidden or disabled by the design.
    ComboBox1 = comboBox(nullptr, "ComboBox1", 0, 0, 120, {}, -1, ComboStyle::DropDown);
    ComboBox1->setText("Datei-Import/-Export");
    ComboBox1->setVisible(false);
    ComboBox1->setEnabled(false);
    CheckBox7 = checkBox(nullptr, "CheckBox7", 0, 0, 50, "real");
    CheckBox7->setVisible(false);
    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(0, 0, 400, 100);
    GroupBox1->setCaption("Real");
    GroupBox1->setVisible(false);
    // Addresses of the members, so that the loop can fill them. The order is section times 5 plus
    // option and must stay equal to optionFlagBoxes(), which the captions and SyncBranchOptions
    // index in the same way.
    CheckBox** flagBoxes[15] = {&CheckBoxTPEQ, &CheckBoxTPR, &CheckBoxTPIc, &CheckBoxTPI, &CheckBoxTPLS,
                                &CheckBoxBPEQ, &CheckBoxBPR, &CheckBoxBPIc, &CheckBoxBPI, &CheckBoxBPLS,
                                &CheckBoxHPEQ, &CheckBoxHPR, &CheckBoxHPIc, &CheckBoxHPI, &CheckBoxHPLS};
    static const char* const flagNames[5] = {"EQ", "R", "Ic", "I", "LS"};
    static const char* const sectionNames[3] = {"TP", "BP", "HP"};
    for (int k = 0; k < 15; ++k) {
        // For k = 7 the section is 7 / 5 = 1 (BP) and the option 7 % 5 = 2 (Ic), which gives
        // CheckBoxBPIc at x = 138, y = 48. The boxes stay disabled because they only display the
        // flags.
        const std::string name = std::string("CheckBox") + sectionNames[k / 5] + flagNames[k % 5];
        *flagBoxes[k] = checkBox(GroupBox1, name, 8 + (k / 5) * 130, 16 + (k % 5) * 16, 126, "");
        (*flagBoxes[k])->setEnabled(false);
    }
    Button6 = make<Button>(nullptr, "Button6");
    Button6->setBounds(0, 0, 50, 20);
    Button6->setCaption("export");
    Button6->setVisible(false);
    Button6->setEnabled(false);

    OpenDialog1.fileMustExist = true;
}

void Tweiche::createButtons() {
    const ButtonPlace row[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Update},
        {&SpeedButton3, "SpeedButton3", Glyph::Print}, {&SpeedButton4, "SpeedButton4", Glyph::Help},
        {&SpeedButton5, "SpeedButton5", Glyph::Undo},  {&SpeedButton7, "SpeedButton7", Glyph::Save},
        {&SpeedButton6, "SpeedButton6", Glyph::Open},  {&SpeedButton8, "SpeedButton8", Glyph::Right},
    };
    // Save before open, as in the box and section windows.
    buttonRow(row, 8, 4);
    // The handler is connected all the same; while the button is disabled a click does not start
    // AppendAsRcFilterStep.
    SpeedButton8->setEnabled(false);
}

// ---- captions -------------------------------------------------------------------

std::array<CheckBox*, 15> Tweiche::optionFlagBoxes() const {
    // Index = section * 5 + option, with the options in the order EQ, R, Ic, I, LS. Changing this
    // order would put captions and flags on the wrong boxes.
    return {CheckBoxTPEQ, CheckBoxTPR, CheckBoxTPIc, CheckBoxTPI, CheckBoxTPLS, CheckBoxBPEQ, CheckBoxBPR, CheckBoxBPIc,
            CheckBoxBPI,  CheckBoxBPLS, CheckBoxHPEQ, CheckBoxHPR, CheckBoxHPIc, CheckBoxHPI, CheckBoxHPLS};
}

// Columns: control, German caption, English caption, German hint, English hint, with null where
// the table gives no text. The table is built anew on each call from the current control pointers,
// so it is usable only once createControls and createButtons have run.
std::vector<frame::WindowText> Tweiche::captionTable() {
    std::vector<frame::WindowText> texts = {
        {this, "Gesamtweiche", "total crossover", nullptr, nullptr},
        {SpeedButton1, nullptr, nullptr, "Fenster schließen", "close window"},
        {SpeedButton2, nullptr, nullptr, "Zeichnungsausgabe aktualisieren", "update graphics"},
        {SpeedButton3, nullptr, nullptr, "Fenster drucken", "print"},
        {SpeedButton4, nullptr, nullptr, "Hilfe", "help"},
        {SpeedButton5, nullptr, nullptr, "Zurücksetzen des Bereiches", "reset range in view"},
        {SpeedButton6, nullptr, nullptr, "Konfiguration laden oder Filter aus Datei importieren",
         "load configuration or import filter result"},
        {SpeedButton7, nullptr, nullptr, "Konfiguration speichern oder Ergebnis in Datei exportieren",
         "save configuration or export result to file"},
        {SpeedButton8, nullptr, nullptr, "Gesamtkurve als nächsten Schritt der Filterkette anhängen (nicht verfügbar)",
         "append the total as the filter chain's next step (not available)"},
        {CheckBox1, "Tiefpass", "low pass", nullptr, nullptr},
        {CheckBox2, "Bandpass", "band pass", nullptr, nullptr},
        {CheckBox3, "Hochpass", "high pass", nullptr, nullptr},
        {CheckBox4, "Verpolung", "rev.polarity", "Lautsprecher verpolt, damit Phasendrehung um 180°",
         "speaker with reversed polarity so phase = 180°"},
        {CheckBox5, "Verpolung", "rev.polarity", "Lautsprecher verpolt, damit Phasendrehung um 180°",
         "speaker with reversed polarity so phase = 180°"},
        {CheckBox6, "Verpolung", "rev.polarity", "Lautsprecher verpolt, damit Phasendrehung um 180°",
         "speaker with reversed polarity so phase = 180°"},
        {CheckBox9, nullptr, nullptr, "zeigt auch Phasenverlauf", "shows also phase response"},
        {CheckBox8, "dB(Abstand)", "dB(distance)", "Abstand fließt auch in Pegelberechnung ein",
         "level calculation depending on distance"},
        {CheckBox10, "Einfluss von Abstand", "consider distance", "berücksichtigt 1 m Abstand zum Lautsprecher",
         "calculation considers 1 m distance to speaker"},
        {ScrollBar1, nullptr, nullptr, "relativer Pegel des Tiefpasses", "relative level of low pass"},
        {ScrollBar2, nullptr, nullptr, "relativer Pegel des Bandpasses", "relative level of band pass"},
        {ScrollBar3, nullptr, nullptr, "relativer Pegel des Hochpasses", "relative level of high pass"},
        {ScrollBar4, nullptr, nullptr, "relative Position des TT-Lautsprechers", "relative position of woofer"},
        {ScrollBar5, nullptr, nullptr, "relative Position des MT-Lautsprechers", "relative position of midrange"},
        {ScrollBar6, nullptr, nullptr, "relative Position des HT-Lautsprechers", "relative position of tweeter"},
        {CheckBoxRCExport, "anhängen", "append",
         "Gesamtsimulation als nächsten Schritt des RC-Filterexports anhängen anstatt neu",
         "append the total simulation as the next step of the RC filter export (otherwise new)"},
    };
    // The hidden group's option boxes: the low pass's texts, "BP" and "HP" for the other sections.
    static const char* const flagTexts[15][2] = {
        {"TP-EQ:", "LP-EQ"}, {"TP-Dämpfung", "LP attenuation"}, {"TP-Impedanzkorr.", "LP impedance corr."},
        {"TP: Impedanzverlauf", "LP speaker impedance resp."}, {"TP-LS-Frequenzgang", "LP speaker freq. resp."},
        {"BP-EQ:", "BP-EQ"}, {"BP-Dämpfung", "BP attenuation"}, {"BP-Impedanzkorr.", "BP impedance corr."},
        {"BP: Impedanzverlauf", "BP speaker impedance resp."}, {"BP-LS-Frequenzgang", "BP speaker freq. resp."},
        {"HP-EQ:", "HP-EQ"}, {"HP-Dämpfung", "HP attenuation"}, {"HP-Impedanzkorr.", "HP impedance corr."},
        {"HP: Impedanzverlauf", "HP speaker impedance resp."}, {"HP-LS-Frequenzgang", "HP speaker freq. resp."}};
    // flagTexts has the order of optionFlagBoxes(), so the index k pairs a box with its two
    // captions; these boxes get no hints.
    const std::array<CheckBox*, 15> boxes = optionFlagBoxes();
    for (std::size_t k = 0; k < 15; ++k) texts.push_back({boxes[k], flagTexts[k][0], flagTexts[k][1], nullptr, nullptr});
    return texts;
}

void Tweiche::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
    // The prompt is set after the items, so it stands whatever replacing the list does to the
    // text.
    ComboBox1->setItems({"importiere Tiefpass", "importiere Bandpass", "importiere Hochpass", "exportiere Ergebnis"});
    ComboBox1->setText("Datei-Import/-Export");
}

void Tweiche::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    ComboBox1->setItems({"import low pass", "import band pass", "import High pass", "export result"});
    ComboBox1->setText("file import / export");
}

// ---- handlers -------------------------------------------------------------------

void Tweiche::connectHandlers() {
    OnCreate = handler(this, &Tweiche::FormCreate);
    OnShow = handler(this, &Tweiche::FormShow);
    OnPaint = handler(this, &Tweiche::FormPaint);
    OnResize = handler(this, &Tweiche::FormResize);
    OnMouseMove = handler(this, &Tweiche::FormMouseMove);
    OnMouseWheelUp = handler(this, &Tweiche::FormMouseWheelUp);
    OnMouseWheelDown = handler(this, &Tweiche::FormMouseWheelDown);
    // Close, cancel, print and help as every window has them; update, the
    // range reset, open and save are the window's own.
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton3, SpeedButton4, nullptr, nullptr}, Button1, {});
    SpeedButton2->OnClick = handler(this, &Tweiche::SpeedButton2Click);
    SpeedButton5->OnClick = handler(this, &Tweiche::SpeedButton5Click);
    SpeedButton6->OnClick = handler(this, &Tweiche::SpeedButton6Click);
    SpeedButton7->OnClick = handler(this, &Tweiche::SpeedButton7Click);
    SpeedButton8->OnClick = handler(this, &Tweiche::SpeedButton8Click);
    // CheckBox7 and Button6 are hidden by createControls, so the user does not reach these
    // handlers by mouse.
    CheckBox7->OnClick = handler(this, &Tweiche::CheckBox7Click);
    Button6->OnClick = handler(this, &Tweiche::Button6Click);
    ComboBox1->OnChange = handler(this, &Tweiche::ComboBox1Change);
    // Every section box, option and bar recomputes the sum.
    const auto recomputeOn = [this](Control&) { recompute(); };
    for (CheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox8, CheckBox9,
                          CheckBox10})
        box->OnClick = recomputeOn;
    // A double click on a level or distance label sets its bar back to 0.
    const std::pair<Label*, ScrollBar*> resets[] = {{Label1, ScrollBar1}, {Label2, ScrollBar2}, {Label3, ScrollBar3},
                                                    {Label4, ScrollBar4}, {Label5, ScrollBar5}, {Label6, ScrollBar6}};
    for (const auto& [label, bar] : resets) {
        bar->OnChange = recomputeOn;
        // The pointer is captured by value, because the resets array is gone once this method
        // returns. Setting the position is enough: the bar's OnChange recomputes.
        label->OnDblClick = [bar](Control&) { bar->setPosition(0); };
    }
    // The frequency bars limit each other and need fminBarChange; the level bars are independent
    // and take the simpler dbmaxBarChange.
    for (ScrollBar* bar : {fminBar, fbreiteBar}) bar->OnChange = handler(this, &Tweiche::fminBarChange);
    for (ScrollBar* bar : {dbmaxBar, dbbreiteBar}) bar->OnChange = handler(this, &Tweiche::dbmaxBarChange);
}

void Tweiche::FormCreate(Control&) {
    // The upper frequency limit that fminBarChange uses to bound the width.
    Range.fmaxPlot = 20000;
    // Clears the marks of the three sections, so that no section counts as published when the
    // window is created. The curves themselves are left alone.
    for (int b = 0; b < 3; ++b) CrossoverExchange.CrossoverLevel[std::size_t(b)][0] = 0;
}

void Tweiche::FormShow(Control&) {
    // Settings come first: the save filter needs the file extension and the language, applyColours
    // the colours. EnableBranches then ticks the published sections before the first sum, so a
    // section the user had unticked is included again when the window is shown anew.
    readShowSettings();
    SaveDialog1.filter = frame::saveFilter(frame::SaveKinds::ConfigTextExport, CsvSettings.CSV_fileext, isEnglish());
    applyColours();
    EnableBranches();
    frame::applyLanguage(*this);
    recompute();
}

void Tweiche::FormPaint(Control&) {
    // Read at each paint, so changed settings show with the next redraw, unlike the colours, which
    // are read when the window is shown.
    readPaintSettings();
    DescribeBranchComponents();
    if (GroupBox1->visible()) SyncBranchOptions();
    // Cleared first because ComputeTotalCrossover has early exits and sets it only after drawing.
    // If it is still false afterwards, the reason is drawn in place of the chart.
    drawn_ = false;
    ComputeTotalCrossover();
    // Tells recompute that this paint has already done the sum, so it is not done twice.
    computedInPaint_ = true;
    if (!drawn_) drawNoTotalReason();
}

void Tweiche::FormResize(Control&) { recompute(); }

void Tweiche::FormMouseMove(Control&, ShiftState shift, int x, int y) {
    // With no section ticked no total is drawn, and Chart would still describe an older picture;
    // cursor and caption are left as they are.
    if (!CheckBox1->checked() && !CheckBox2->checked() && !CheckBox3->checked()) return;
    const bool english = isEnglish();
    const char* plain = english ? "total crossover" : "Gesamtweiche";
    // The read-out measures from the chart's own top edge, as drawn.
    if (!totalReadoutArea(Chart, x, y)) {
        setCursor(Cursor::Default);
        setCaption(plain);
        return;
    }
    setCursor(Cursor::Cross);
    // The right button is tested before the left, so with both held the plain title is shown.
    if (shift.right) {
        setCaption(plain);
        return;
    }
    if (shift.left) {
        // With the left button held, the caption is made from the curves at x, limited to the
        // total's valid index range; without a button, from the pointer's own position.
        setCaption(totalCurveCaption(Chart, x, CrossoverExchange, {TotalFirstIndex, TotalLastIndex}, english));
        return;
    }
    setCaption(totalCursorCaption(Chart, x, y, english));
}

// The limits change only when the position itself lies outside lo..hi. A frequency width at 20000
// with hi = 19990 goes to 19990 along with the maximum, while a larger maximum with a position
// inside the range stays.
void Tweiche::clampBar(ScrollBar& bar, int lo, int hi) {
    // The bar keeps its position within its own range; a range that grew
    // beyond lo..hi shrinks back, moving the position with it.
    if (bar.position() > hi) bar.setParams(hi, bar.min(), hi);
    if (bar.position() < lo) bar.setParams(lo, lo, bar.max());
}

void Tweiche::fminBarChange(Control&) {
    ReadRangeBars();
    // Keeps start plus width from passing fmaxPlot. With fmin = 5000 and a width of 19000 the sum
    // is 24000, so the maximum becomes 20000 - 5000 = 15000. As fmin lies in 10..10000, the new
    // maximum lies in 10000..19990.
    if (Range.fmin + Range.fbreite >= 19980) fbreiteBar->setMax(Range.fmaxPlot - Range.fmin);
    clampBar(*fminBar, 10, 10000);
    clampBar(*fbreiteBar, 100, 19990);
    recompute();
}

void Tweiche::dbmaxBarChange(Control&) {
    // Range is brought up to date here as well, because ComputeTotalCrossover can return before it
    // reads the bars.
    ReadRangeBars();
    recompute();
}

void Tweiche::SpeedButton2Click(Control&) { refreshAndRecompute(); }

namespace {

/// The level axis after a wheel notch at the level `at` (dB): the height
/// halved (zoom in) or doubled, the top moved so that `at` stays under the
/// pointer, both within the bars' limits.
std::pair<int, int> zoomedLevelAxis(int dbmax, int dbbreite, double at, bool zoomIn) {
    // Example: top 10, height 50, pointer at -10 dB, zooming in. The height becomes 25, the
    // pointer's share is 20 / 50 = 0.4, and the top moves to -10 + 0.4 * 25 = 0. Halving is
    // integer division, so 25 goes to 12 and back out to 24, not 25.
    const int breite = std::clamp(zoomIn ? dbbreite / 2 : dbbreite * 2, 6, 50);
    // A height of 0 would divide by zero; the middle of the axis is taken instead.
    const double share = dbbreite > 0 ? (dbmax - at) / dbbreite : 0.5;
    // When this limit applies, the level under the pointer does shift: top 20, height 12, pointer
    // at 8 dB, zooming out gives 8 + 24 = 32, cut to 20, and the pointer then stands at -4 dB.
    const int top = std::clamp(int(std::lround(at + share * breite)), -40, 20);
    return {top, breite};
}

}  // namespace

void Tweiche::FormMouseWheelUp(Control&, ShiftState, int x, int y) {
    // Chart comes from the last drawing; a scale of 0 or less would make the division below
    // meaningless.
    if (!totalReadoutArea(Chart, x, y) || Chart.pixelsPerDb <= 0) return;
    // Levels fall from the top edge downwards: with the top at 10 dB and 8 pixels per dB, a
    // pointer 80 pixels below the edge is at 0 dB.
    const double at = Range.dbmax - (y - Chart.top) / Chart.pixelsPerDb;
    // Both new values are worked out before a bar moves, because the first setPosition can run
    // dbmaxBarChange, which overwrites Range and redraws Chart.
    const auto [top, breite] = zoomedLevelAxis(Range.dbmax, Range.dbbreite, at, true);
    // Through the range bars, whose handlers recompute.
    dbbreiteBar->setPosition(breite);
    dbmaxBar->setPosition(top);
}

void Tweiche::FormMouseWheelDown(Control&, ShiftState, int x, int y) {
    if (!totalReadoutArea(Chart, x, y) || Chart.pixelsPerDb <= 0) return;
    const double at = Range.dbmax - (y - Chart.top) / Chart.pixelsPerDb;
    const auto [top, breite] = zoomedLevelAxis(Range.dbmax, Range.dbbreite, at, false);
    dbbreiteBar->setPosition(breite);
    dbmaxBar->setPosition(top);
}

// Besides the visible range this also puts the six level and position bars back to 0, so the sum
// itself can change. Redrawing is left to the bars' OnChange handlers.
void Tweiche::SpeedButton5Click(Control&) {
    for (ScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6})
        bar->setPosition(0);
    dbmaxBar->setParams(10, -40, 20);
    dbbreiteBar->setParams(50, 6, 50);
    ReadRangeBars();
    fminBar->setParams(10, 10, 10000);
    ReadRangeBars();
    // Must follow the reset of fminBar. With the start still at 5000, fminBarChange would see 5000
    // + 19980 above its limit and cut the maximum width to 15000. The width of 19980 ends the
    // range at 19990 Hz.
    fbreiteBar->setParams(19980, 100, 19990);
    ReadRangeBars();
}

// ---- the window's routines ----------------------------------------------------------

void Tweiche::recompute() {
    // FormPaint sets the flag when repaint runs it at once. If it did not run, the sum is computed
    // directly, so the total in CrossoverExchange and its index range are current even without a
    // paint.
    computedInPaint_ = false;
    repaint();
    if (!computedInPaint_) ComputeTotalCrossover();
}

void Tweiche::refreshAndRecompute() {
    // Picks up sections published since the last look, and ticks the published ones again even if
    // the user had unticked them.
    EnableBranches();
    recompute();
}

void Tweiche::readShowSettings() {
    const IniFile ini = SettingsStore();
    readLanguage(ini);
    CsvSettings.CSV_fileext = ReadCsvFileExt(ini);
    AppSettings.spaceside = keys::SpaceSide.readClamped(ini);
    AppSettings.spacebottom = keys::SpaceBottom.readClamped(ini);
    AppSettings.spacetext = keys::SpaceText.readClamped(ini);
    AppSettings.spacetextside = keys::SpaceTextSide.readClamped(ini);
    Colours.xover = keys::CompareXover.read(ini);
    Colours.background = keys::CompareBackground.read(ini);
    Colours.pengrid = keys::ComparePenGrid.read(ini);
    Colours.pen1 = keys::ComparePen(1).read(ini);
    Colours.pen2 = keys::ComparePen(2).read(ini);
    // A grey level outside 0..255 forms no colour: it is held to the range like the other colours.
    Colours.grid = keys::CompareGridGrey.readClamped(ini);
    // Slot 1 is the level curve, slot 2 the phase curve; c is the component in the order rgb takes
    // them. The values are clamped before they reach rgb.
    const auto channel = [&](int slot, int c) { return keys::CompareColor(slot, c).readClamped(ini); };
    Colours.level = rgb(channel(1, 0), channel(1, 1), channel(1, 2));
    Colours.phase = rgb(channel(2, 0), channel(2, 1), channel(2, 2));
}

void Tweiche::readPaintSettings() {
    const IniFile ini = SettingsStore();
    ReadAppSettings(ini);
    ReadCsvSettings(ini);
}

void Tweiche::applyColours() {
    // The window turns black only when both settings are on; either one alone leaves it white with
    // black text.
    const bool dark = Colours.xover && Colours.background;
    setColor(dark ? colors::Black : colors::White);
    for (CheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6}) {
        box->setColor(dark ? colors::Black : colors::White);
        box->setFontColor(dark ? colors::White : colors::Black);
    }
}

TotalInputs Tweiche::inputs() const {
    // Bar positions are passed on raw, so the code that sums, labels or exports from this snapshot
    // has to convert them itself.
    TotalInputs in;
    const CheckBox* include[3] = {CheckBox1, CheckBox2, CheckBox3};
    const CheckBox* reversed[3] = {CheckBox4, CheckBox5, CheckBox6};
    const ScrollBar* levels[3] = {ScrollBar1, ScrollBar2, ScrollBar3};
    const ScrollBar* positions[3] = {ScrollBar4, ScrollBar5, ScrollBar6};
    for (int b = 0; b < 3; ++b) {
        TotalBranchControls& c = in.branch[std::size_t(b)];
        c.include = include[b]->checked();
        c.reversed = reversed[b]->checked();
        c.levelBar = levels[b]->position();
        c.positionBar = positions[b]->position();
    }
    in.distance = CheckBox10->checked();
    in.distanceLevel = CheckBox8->checked();
    return in;
}

int Tweiche::chartTop() const {
    // The chart begins 5 pixels below the lower of the two controls, but not above 50: a range
    // label at y = 42 with a height of 15 gives 62. The chart and the reason text both use this,
    // so they start at the same height.
    return std::max({50, ScrollBar3->top() + ScrollBar3->height() + 5,
                     LabelBereich->top() + LabelBereich->height() + 5});
}

void Tweiche::refreshLabels(const TotalInputs& in) {
    const bool english = isEnglish();
    // Replaces a read-out that FormMouseMove left in the title, which would no longer fit the new
    // curves.
    setCaption(english ? "total crossover" : "Gesamtweiche");
    Label* levelLabels[3] = {Label1, Label2, Label3};
    Label* distanceLabels[3] = {Label4, Label5, Label6};
    for (int b = 0; b < 3; ++b) {
        levelLabels[b]->setCaption(levelLabelText(in.branch[std::size_t(b)].levelBar, english));
        // The distance labels take the level labels' colour, so that they stay readable on a black window.
        for (Label* l : {levelLabels[b], distanceLabels[b]})
            l->setFontColor(Colours.xover ? Colours.gridColour() : colors::Black);
        const double d = branchDistanceMm(in, b);
        distanceLabels[b]->setCaption(distanceLabelText(d));
        distanceLabels[b]->setHint(distanceHint(d, english));
    }
}

void Tweiche::ComputeTotalCrossover() {
    const TotalInputs in = inputs();
    // Leaves before the sum, so labels, total and stored index range keep their last values; in a
    // paint, drawn_ stays false and the reason appears.
    if (!in.branch[0].include && !in.branch[1].include && !in.branch[2].include) return;
    refreshLabels(in);
    // Goes in with the previous indices and comes back with those of this sum. They are stored
    // before the mark is tested, so FormMouseMove and the next call see them even if nothing is
    // drawn.
    TotalRange range{TotalFirstIndex, TotalLastIndex};
    SumTotalCrossover(in, CrossoverExchange, range);
    TotalFirstIndex = range.first;
    TotalLastIndex = range.last;
    // The mark of the total: without it there is nothing valid to draw. Written as a negation, the
    // test also leaves on NaN.
    if (!(CrossoverExchange.CrossoverLevel[CrossoverBranch::Total][0] > 0.5)) return;

    canvas().font.color = colors::Black;
    // Range must be filled before ShowRange writes it and the geometry scales by it. Chart is a
    // member because the mouse handlers turn pixels back into values with it.
    ReadRangeBars();
    ShowRange();
    Chart = totalChartGeometry(clientWidth(), clientHeight(), chartTop(), frame::chartMarginsFromSettings(), Range);
    drawTotalCrossoverChart(canvas(), Chart, Colours, CrossoverExchange, range, CheckBox9->checked());
    drawn_ = true;
}

void Tweiche::drawNoTotalReason() {
    const frame::ChartMargins m = frame::chartMarginsFromSettings();
    frame::ChartFrame area;
    area.left = m.side;
    area.right = clientWidth() - m.side;
    area.top = chartTop();
    area.bottom = clientHeight() - m.bottom;
    const bool english = isEnglish();
    const TCrossoverExchange& x = CrossoverExchange;
    // Tested before the ticks: EnableBranches leaves unpublished sections unticked and disabled,
    // so asking for a tick would not help there. What remains after both tests is a ticked
    // selection whose sum got no valid mark.
    const bool published = x.CrossoverLevel[0][0] > 0.5 || x.CrossoverLevel[1][0] > 0.5 || x.CrossoverLevel[2][0] > 0.5;
    const bool ticked = CheckBox1->checked() || CheckBox2->checked() || CheckBox3->checked();
    std::string reason;
    if (!published)
        reason = english ? "No crossover section published: export the result in the low-, band- or high-pass window"
                         : "Kein Weichenzweig übernommen: im Tief-, Band- oder Hochpassfenster das Ergebnis exportieren";
    else if (!ticked)
        reason = english ? "No section ticked: tick low pass, band pass or high pass"
                         : "Kein Zweig angekreuzt: Tiefpass, Bandpass oder Hochpass ankreuzen";
    else
        reason = english ? "The ticked sections have no values in common"
                         : "Die angekreuzten Zweige haben keine gemeinsamen Werte";
    frame::drawChartReason(canvas(), area, reason);
}

void Tweiche::EnableBranches() {
    CheckBox* include[3] = {CheckBox1, CheckBox2, CheckBox3};
    for (int b = 0; b < 3; ++b) {
        const bool published = CrossoverExchange.CrossoverLevel[std::size_t(b)][0] > 0.5;
        // The tick follows the mark in both directions: a section that is no longer published
        // loses its tick as well as its access.
        include[b]->setChecked(published);
        include[b]->setEnabled(published);
    }
}

void Tweiche::SyncBranchOptions() {
    const TCrossoverOptions& o = CrossoverExchange.CrossoverOptions;
    const std::array<CheckBox*, 15> boxes = optionFlagBoxes();
    for (std::size_t b = 0; b < 3; ++b) {
        // The order must match EQ, R, Ic, I, LS of optionFlagBoxes(). For b = 2 and k = 1 the
        // index is 11, so CheckBoxHPR shows UsePad[2]. A value other than False32 counts as on.
        const Bool32 flags[5] = {o.UseEQ[b], o.UsePad[b], o.UseImpCor[b], o.UseLSZ[b], o.UseLSSPL[b]};
        for (std::size_t k = 0; k < 5; ++k) boxes[b * 5 + k]->setChecked(flags[k] != False32);
    }
}

void Tweiche::CheckBox7Click(Control&) {
    // The boxes are filled before the group appears; while it is visible, FormPaint keeps them
    // current. Visibility is toggled from the group's own state, not from the tick of CheckBox7.
    SyncBranchOptions();
    GroupBox1->setVisible(!GroupBox1->visible());
}

void Tweiche::SpeedButton8Click(Control&) { AppendAsRcFilterStep(); }

void Tweiche::AppendAsRcFilterStep() {
    const TCrossoverExchange& x = CrossoverExchange;
    const GridArrayX& totalLevel = x.CrossoverLevel[CrossoverBranch::Total];
    const GridArrayX& totalPhase = x.CrossoverPhase[CrossoverBranch::Total];
    // The arrays are made value-initialised, which keeps element 0 at zero although the loop below
    // starts at 1.
    auto level = std::make_unique<GridArray>();
    auto phase = std::make_unique<GridArray>();
    // Element 0 of the total holds its mark, not a level: the step adds nothing there.
    for (std::size_t i = 1; i < level->size(); ++i) {
        (*level)[i] = totalLevel[i];
        (*phase)[i] = totalPhase[i] * 180 / std::numbers::pi;   // the chain keeps degrees
    }
    // An empty chain has nothing to append to, so a new one is started even with the append box
    // ticked. The step is listed only after it was accepted, so a refused one leaves no entry.
    const bool newChain = FilterChain.StepCount == 0 || !CheckBoxRCExport->checked();
    if (newChain)
        startFilterChain(*level, *phase);
    else if (!appendFilterChainStep(*level, *phase))
        return;   // the 13th step: refused with the core's message
    frame::listFilterChainStep("crossover ", "dB / G=", newChain);
}

void Tweiche::DescribeBranchComponents() {
    // Runs at each paint, so the hints follow the language and the parts of the sections. The
    // present hint is handed over as an input to the new one.
    const bool english = isEnglish();
    CheckBox* include[3] = {CheckBox1, CheckBox2, CheckBox3};
    for (int b = 0; b < 3; ++b)
        include[b]->setHint(
            branchPartsHint(b, CrossoverExchange.CrossoverParts[std::size_t(b)], english, include[b]->hint()));
}

void Tweiche::ReadRangeBars() {
    // The frequency bars are clamped before they are read, because fminBarChange moves the width's
    // maximum; Range then holds 100..19990 for the width and 10..10000 for the start. The level
    // bars keep fixed limits and are read directly.
    Range.dbbreite = dbbreiteBar->position();
    clampBar(*fbreiteBar, 100, 19990);
    Range.fbreite = fbreiteBar->position();
    clampBar(*fminBar, 10, 10000);
    Range.fmin = fminBar->position();
    Range.dbmax = dbmaxBar->position();
}

void Tweiche::ShowRange() {
    // Takes its text from Range, not from the bars, so ReadRangeBars has to run first.
    LabelBereich->setCaption(rangeLabelText(Range));
    LabelBereich->setFontColor(Colours.xover ? Colours.gridColour() : colors::Black);
}
