/*
 * Runs the window that works out Ql from five driver values, five measured values and two driver
 * counts, typed in or searched for in an imported impedance slot. The fields live in `Inputs`;
 * `CalcLossFactor` reads them, passes them to `calcLossFactorValues`, colours the edits and
 * rewrites the result labels from the shared `Results`. It runs from the fields' change callback,
 * on show and on paint. The fill methods write edit texts and do not calculate. The constructor
 * has to create the controls before it connects handlers or draws, because those steps use the
 * pointers set there.
 */
#include "measurement/loss_factor_window.h"

#include <algorithm>
#include <cmath>

#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "measurement/measurement_window.h"
#include "measurement/measurement_slots.h"
#include "measurement/thiele_small.h"

using namespace platform;
using namespace measurement;

// Starts null, and the constructor does not assign it: whoever creates the window has to set it.
TQLmess* QLmess = nullptr;

namespace {

/// The loss-factor window's row of the window frame: no settings section,
/// no configuration files, "print window?" and the help of the loss factor.
const frame::WindowRow kQLmessRow{
    "", frame::kBoxFamily, "", {"Determine_the_loss_factor_Ql", "Ermittlung_des_Verlustfaktors_Ql", "", 38}, "",
    frame::SaveKinds::ConfigOnly, frame::PrintKind::WindowOnly};

// A Re at or below this counts as not given: `ComboBox1Change` then asks before a vented fill
// takes Re from the curve.
constexpr double kTinyInput = 1e-11;
/// The highest frequency of the program's grid, Hz.
constexpr double kHighestFrequency = 100000;

// An edit filled through this holds only d decimals, and `CalcLossFactor` reads the edit, not the
// driver record: a Qts of 0.3004 is calculated as 0.300.
std::string numText(double v, int d) { return LocalizeDecimalMark(formatFixed(v, d), 0); }

/// The fill list: impedance slots 1..3 measured with the port open, then closed.
std::vector<std::string> slotChoices(bool english) {
    // The position in this list carries the meaning: 0 to 2 are slots 1 to 3 measured vented, 3 to
    // 5 the same slots sealed. `ComboBox1Change` decodes it with item + 1 and item - 2, so item 4
    // is slot 2 sealed. A change of order or count has to be made in both places.
    std::vector<std::string> items;
    for (const char* use : {english ? " vented" : " Reflex", english ? " sealed" : " geschl."})
        for (int k = 1; k <= 3; ++k) items.push_back(measurementSlotName(k, english) + use);
    return items;
}

}  // namespace

TQLmess::TQLmess() : Form("QLmess"), Frame(*this, kQLmessRow) {
    Frame.languageStep.set(frame::captionsStep(*this));
    createControls();
    createButtons();
    connectHandlers();
    // Reads the size that `createControls` gave Image1 and draws once, so a change of the image's
    // bounds has to come before this call.
    drawSketch();
}

// ---- controls and geometry ----------------------------------------------------

void TQLmess::createControls() {
    setClientSize(640, 420);
    setBorderStyle(FormBorder::Single);   // a form without a chart: nothing would follow a larger window
    setHelpContext(38);
    setCaption("Messung des Verlustfaktors Ql");
    const auto group = [this](const char* name, int left, int top, int width, int height, const char* caption) {
        auto* g = make<GroupBox>(nullptr, name);
        g->setBounds(left, top, width, height);
        g->setCaption(caption);
        return g;
    };
    // Every field gets this callback through `row`. Rules such as Qms above Qts tie two edits
    // together, so a change to one edit has to recalculate and recolour all of them.
    const auto recompute = [this] { CalcLossFactor(); };
    // A row of a group box: caption at 10, edit at 100.
    const auto row = [&](Edit** e, const char* en, Label** l, const char* ln, int top, frame::Text caption,
                         const char* unit, const char* text, frame::Range valid, frame::Text hint = {}) {
        return frame::Field{.edit = e, .name = en, .left = 100, .top = top, .width = 64, .label = l,
                            .labelName = ln, .labelLeft = 10, .labelTop = top + 4, .caption = caption, .hint = hint,
                            .unit = unit, .defaultText = text, .valid = valid, .onChange = recompute};
    };
    // The rules between fields, named in the hints, colour in `CalcLossFactor`.
    const frame::Text aboveQts = {"über Qts", "above Qts"};
    GroupBox1 = group("GroupBox1", 8, 48, 180, 160, "TSPs");
    // `row` passes the addresses of the edit and label pointers, so Edit1 to Edit5 must not be
    // used before this call has created the controls.
    Inputs.add({.fields = {row(&Edit1, "Edit1", &Label1, "Label1", 20, {"Re (Ohm)"}, "Ohm", "3,5", frame::above(0)),
                           row(&Edit2, "Edit2", &Label2, "Label2", 46, {"Qts"}, "", "0,30", frame::above(0)),
                           row(&Edit3, "Edit3", &Label3, "Label3", 72, {"Qms"}, "", "5,0", frame::above(0), aboveQts),
                           row(&Edit4, "Edit4", &Label4, "Label4", 98, {"Qes"}, "", "0,38", frame::above(0), aboveQts),
                           row(&Edit5, "Edit5", &Label5, "Label5", 124, {"fs (Hz)"}, "Hz", "30", frame::above(0))}},
               GroupBox1);
    Button4 = make<Button>(GroupBox1, "Button4");
    Button4->setBounds(150, 0, 24, 20);
    Button4->setCaption("<");
    Button4->setHint("TSP");

    GroupBox2 = group("GroupBox2", 196, 48, 180, 212, "Messwerte");
    // The two driver counts at the end start at 1 instead of empty, so a single driver needs no
    // entry there.
    std::vector<frame::Field> measured = {
        // The measured values start empty: no result from values nobody measured.
        row(&Edit6, "Edit6", &Label6, "Label6", 20, {"fl (Hz)"}, "Hz", "", frame::between(10, kHighestFrequency)),
        row(&Edit7, "Edit7", &Label7, "Label7", 46, {"fm (Hz)"}, "Hz", "", frame::aboveUpTo(10, kHighestFrequency),
            {"über fl", "above fl"}),
        row(&Edit8, "Edit8", &Label8, "Label8", 72, {"Rm (Ohm)"}, "Ohm", "", frame::above(0),
            {"über Re · in Reihe / parallel", "above Re · series / parallel"}),
        row(&Edit9, "Edit9", &Label9, "Label9", 98, {"fh (Hz)"}, "Hz", "", frame::aboveUpTo(0, kHighestFrequency),
            {"über fm", "above fm"}),
        row(&Edit10, "Edit10", &Label10, "Label10", 124, {"fc (Hz)"}, "Hz", "",
            frame::aboveUpTo(10, kHighestFrequency),
            {"fc² unter fl² + fh²; zweifelhaft bis fs", "fc² below fl² + fh²; doubtful up to fs"}),
        row(&Edit11, "Edit11", &Label23, "Label23", 150, {"parallel"}, "", "1", frame::from(1),
            {"Anzahl Lautsprecher parallel geschaltet", "number of speakers in parallel"}),
        row(&Edit12, "Edit12", &Label24, "Label24", 176, {"in Reihe", "in series"}, "", "1", frame::from(1),
            {"Anzahl Lautsprecher in Reihe geschaltet", "number of speakers in series"})};
    // Driver counts are whole numbers: a decimal mark gives none.
    measured[5].kind = measured[6].kind = frame::NumberKind::Integer;
    // The integer kind set above addresses rows 5 and 6, counted from 0, which are Edit11 and
    // Edit12. A row inserted before them shifts these indexes. The kind has to be set before the
    // list is moved away here.
    Inputs.add({.fields = std::move(measured)}, GroupBox2);

    GroupBox3 = group("GroupBox3", 384, 48, 248, 212, "Einzelwerte");
    Label** results[] = {&Label13, &Label14, &Label15, &Label16, &Label17, &Label18, &Label19};
    const char* names[] = {"Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19"};
    // Seven rows 22 pixels apart, the first at 22. The eighth, at 22 + 7 * 22 = 176, is split into
    // a fixed "a' =" and a value label beside it, so only Label21 is rewritten after a
    // calculation.
    for (std::size_t i = 0; i < std::size(results); ++i)
        *results[i] = label(GroupBox3, names[i], 12, 22 + int(i) * 22, "");
    Label20 = label(GroupBox3, "Label20", 12, 22 + 7 * 22, "a' =");
    Label21 = label(GroupBox3, "Label21", 40, 22 + 7 * 22, "");

    Image1 = make<Image>(nullptr, "Image1");
    Image1->setBounds(8, 268, 368, 144);
    Label11 = label(nullptr, "Label11", 392, 280, "Ql ");
    Label11->setFontStyle(true, false, false);
    Label12 = label(nullptr, "Label12", 392, 308, "fb/fm ");
    Label22 = label(nullptr, "Label22", 392, 332, "tol. in %");
}

void TQLmess::createButtons() {
    const ButtonPlace buttons[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close},
        {&SpeedButton2, "SpeedButton2", Glyph::Print},
        {&SpeedButton3, "SpeedButton3", Glyph::Help},
        {&SpeedButton4, "SpeedButton4", Glyph::Right},
    };
    buttonRow(buttons, 8, 8);
    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(148, 14, 24, 24);
    Button1->setCaption("-");
    Button1->setCancel(true);
    Button1->setVisible(false);   // Esc still closes
    // Index -1 selects no entry, which leaves the box free to show a prompt as its text. The
    // caption methods and `resetSlotList` restore the same state.
    ComboBox1 = comboBox(nullptr, "ComboBox1", 196, 14, 180, slotChoices(false), -1, ComboStyle::DropDown);
    ComboBox1->setText("Import LS-Messung");
}

/// The fixed sketch of the impedance in a vented box: the Re level, two
/// peaks at fl and fh and the minimum Rm at fm between them.
void TQLmess::drawSketch() {
    Canvas& c = Image1->canvas();
    const int w = Image1->width();
    const int h = Image1->height();
    c.brush.color = colors::White;
    c.fillRect({0, 0, w, h});
    c.pen = Pen{colors::Gray, 1, PenStyle::Solid};
    c.moveTo(20, h - 20);
    c.lineTo(w - 8, h - 20);
    c.moveTo(20, h - 20);
    c.lineTo(20, 8);
    // Two resonances over the coil resistance, on a logarithmic frequency axis.
    const int reY = h - 44;
    // Peak positions and width are fractions of the drawing width, shared by the curve and the
    // marks. With w = 368 the scale is 336 pixels, so fl at 0.30 lies at x = 22 + 101 = 123 and fh
    // at 0.62 at 22 + 208 = 230.
    const double x1 = 0.30, x2 = 0.62, width = 0.045;
    std::vector<Point> curve;
    for (int x = 22; x < w - 10; ++x) {
        const double u = double(x - 22) / double(w - 32);
        const double a = (u - x1) / width, b = (u - x2) / width;
        // Each peak falls off as 1 / (1 + distance²) and never reaches zero, so the curve stays
        // over the Re level. A lift of 0 maps to reY, a lift of 1 to y = 16.
        const double lift = 1 / (1 + a * a) + 0.9 / (1 + b * b);
        curve.push_back({x, int(std::lround(reY - lift * (reY - 16)))});
    }
    c.pen = Pen{colors::Navy, 2, PenStyle::Solid};
    c.polyline(curve);
    c.pen = Pen{colors::Gray, 1, PenStyle::Dash};
    c.moveTo(20, reY);
    c.lineTo(w - 8, reY);
    const auto mark = [&](double u, const char* text) {
        const int x = 22 + int(std::lround(u * (w - 32)));
        c.moveTo(x, h - 20);
        c.lineTo(x, 14);
        c.brush.style = BrushStyle::Clear;
        c.textOut(x - 6, h - 16, text);
    };
    const double um = (x1 + x2) / 2;
    mark(x1, "fl");
    mark(um, "fm");
    mark(x2, "fh");
    c.brush.style = BrushStyle::Clear;
    c.textOut(w - 28, reY - 15, "Re");
    // The curve holds one point per pixel from x = 22, so the distance of fm from 22 is also its
    // index: 0.46 * 336 gives 155 at a width of 368. Another start or step of the curve loop would
    // break this lookup.
    const int rmY = curve[std::size_t(std::lround(um * (w - 32)))].y;
    c.textOut(22 + int(std::lround(um * (w - 32))) + 4, rmY - 16, "Rm");
    Image1->pictureChanged();
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> TQLmess::captionTable() {
    return {
        {SpeedButton1, nullptr, nullptr, "Fenster schließen", "close window"},
        {SpeedButton2, nullptr, nullptr, "Fenster drucken", "print"},
        {SpeedButton3, nullptr, nullptr, "Hilfe", "help"},
        {SpeedButton4, nullptr, nullptr, "Fenster Messdatenimport öffnen", "open the measurement import window"},
        {GroupBox2, "Messwerte", "measured values", nullptr, nullptr},
        {GroupBox3, "Einzelwerte", "single results", nullptr, nullptr},
        {Label23, nullptr, nullptr, "Anzahl Lautsprecher parallel geschaltet", "number of speakers in parallel"},
        {Label24, nullptr, nullptr, "Anzahl Lautsprecher in Reihe geschaltet", "number of speakers in series"},
    };
}

void TQLmess::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
    Inputs.applyTexts(false);
    // Names the driver that is current at this call; a later change of `CurrentDriver` shows only
    // when the captions are set again.
    setCaption("Messung des Verlustfaktors Ql (" + CurrentDriver.manufactor + " " + CurrentDriver.name + ")");
    // The entries change with the language, so the choice is dropped and the prompt is written
    // last, over whatever the new list left in the box.
    ComboBox1->setItems(slotChoices(false));
    ComboBox1->setItemIndex(-1);
    ComboBox1->setText("Import LS-Messung");
}

void TQLmess::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    Inputs.applyTexts(true);
    setCaption("measurement of loss quality Ql (" + CurrentDriver.manufactor + " " + CurrentDriver.name + ")");
    ComboBox1->setItems(slotChoices(true));
    ComboBox1->setItemIndex(-1);
    ComboBox1->setText("import speaker meas.");
}

// ---- handlers -------------------------------------------------------------------

void TQLmess::connectHandlers() {
    OnShow = handler(this, &TQLmess::FormShow);
    OnPaint = handler(this, &TQLmess::FormPaint);
    ComboBox1->OnChange = handler(this, &TQLmess::ComboBox1Change);
    Button4->OnClick = [this](Control&) { fillDriverValues(); };
    SpeedButton4->OnClick = handler(this, &TQLmess::SpeedButton4Click);
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr}, Button1, {});
}

void TQLmess::fillDriverValues() {
    // Replaces whatever was typed into the five driver fields, on every show of the window and on
    // a click on Button4. The measured fields are not touched.
    const TDriverParams& d = CurrentDriver;
    Edit1->setText(numText(d.Re, 2));
    Edit2->setText(numText(d.Qts, 3));
    Edit3->setText(numText(d.Qms, 3));
    Edit4->setText(numText(d.Qes, 3));
    Edit5->setText(numText(d.fs, 1));
}

void TQLmess::FormShow(Control&) {
    fillDriverValues();
    frame::applyLanguage(*this);
    CalcLossFactor();   // the texts' recomputation knows only the declared ranges
}

void TQLmess::FormPaint(Control&) {
    const frame::WindowFrame::PaintScope scope(Frame);
    Frame.paintBasics();
    CalcLossFactor();
}

void TQLmess::SpeedButton4Click(Control&) {
    // Without an import window the click does nothing.
    if (Messenform) Messenform->show();
}

// ---- the calculation ------------------------------------------------------------

void TQLmess::CalcLossFactor() {
    const bool en = isEnglish();
    LossFactorInputs in;
    in.Re = Inputs.value(*Edit1);
    in.Qts = Inputs.value(*Edit2);
    in.Qms = Inputs.value(*Edit3);
    in.Qes = Inputs.value(*Edit4);
    in.fs = Inputs.value(*Edit5);
    in.fl = Inputs.value(*Edit6);
    in.fm = Inputs.value(*Edit7);
    in.Rm = Inputs.value(*Edit8);
    in.fh = Inputs.value(*Edit9);
    in.fc = Inputs.value(*Edit10);
    in.parallel = Inputs.value(*Edit11);
    in.series = Inputs.value(*Edit12);
    // Calculated before any colouring, because the rule for Rm below needs `Results.ratio` to
    // scale Rm before comparing it with Re. Inputs that break a rule are dealt with afterwards, by
    // discarding the whole result.
    Results = calcLossFactorValues(in);

    // 1. The inputs' colours: their declared ranges, then the rules between them.
    Inputs.recompute();
    // Only adds red and never clears it, so `Inputs.recompute` has to run first: colours it sets
    // from the declared ranges would otherwise replace these. The comparisons are strict, so fm
    // equal to fl is red as well.
    const auto unless = [](Edit& edit, bool holds) {
        if (!holds) edit.setColor(colors::Red);
    };
    unless(*Edit3, in.Qms > in.Qts);
    unless(*Edit4, in.Qes > in.Qts);
    unless(*Edit7, in.fm > in.fl);
    unless(*Edit9, in.fh > in.fm);
    unless(*Edit8, in.Rm * Results.ratio > in.Re);
    // The rule between fc, fl and fh once fl and fh are given.
    if (in.fl > 0 && in.fh > 0 && in.fc * in.fc >= in.fl * in.fl + in.fh * in.fh)
        Edit10->setColor(colors::Red);
    else if (Edit10->color() != colors::Red && in.fc <= in.fs)
        Edit10->setColor(colors::Yellow);
    // A red input leaves no result standing.
    const Edit* edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12};
    // Judges by colour, so it has to follow all the rules above. A new edit counts only once it is
    // listed in `edits`.
    if (std::any_of(std::begin(edits), std::end(edits), [](const Edit* e) { return e->color() == colors::Red; }))
        Results = LossFactorResults{};
    // Each label below depends on the flag of its own stage: fb and fsb on fbValid, rm to fb/fsb
    // on boxValid, then aValid, qlValid and checkValid. A calculation that gets only part of the
    // way still shows that part, and the other labels fall back to a bare name or to nothing.
    const LossFactorResults& r = Results;

    // 2..6.
    Label13->setCaption(r.fbValid ? "fb = " + numText(r.fb, 1) + " Hz" : "fb");
    Label14->setCaption(r.fbValid ? "fsb = " + numText(r.fsb, 1) + " Hz" : "fsb");
    Label15->setCaption(r.boxValid ? "rm = " + numText(r.rm, 3) : "rm");
    Label16->setCaption(r.boxValid ? "Qmsb = " + numText(r.Qmsb, 3) : "Qmsb");
    Label17->setCaption(r.boxValid ? "Qesb = " + numText(r.Qesb, 3) : "Qesb");
    Label18->setCaption(r.boxValid ? "Qtsb = " + numText(r.Qtsb, 3) : "Qtsb");
    Label19->setCaption(r.boxValid ? "fb/fsb = " + numText(r.h, 3) : "fb/fsb");
    Label21->setCaption(r.aValid ? numText(r.a, 3) : "");
    Label11->setCaption(r.qlValid ? "Ql = " + numText(r.Ql, 2) : "Ql ");
    if (r.checkValid) {
        Label12->setCaption((en ? "for accuracy: fb/fm = " : "für Genauigkeit fb/fm = ") + numText(r.expected, 3));
        Label22->setCaption((en ? "tolerance = " : "Abweichung = ") + numText(r.tolerance, 1) + " %");
    } else {
        Label12->setCaption("fb/fm ");
        Label22->setCaption(en ? "tol. in %" : "Abw. in %");
    }
}

// ---- filling from an impedance slot -------------------------------------------------

void TQLmess::resetSlotList() {
    ComboBox1->setItemIndex(-1);
    ComboBox1->setText(isEnglish() ? "import speaker meas." : "Import LS-Messung");
}

void TQLmess::ComboBox1Change(Control&) {
    const int item = ComboBox1->itemIndex();
    // Index -1 means that no entry is chosen; the six entries end at 5.
    if (item < 0 || item > 5) return;
    if (item <= 2) {
        // The question appears only while Re is missing, since `||` stops at a given Re. A refusal
        // fills nothing at all, not even fl.
        if (Inputs.value(*Edit1) > kTinyInput ||
            Frame.confirm(isEnglish()
                              ? "The DC resistance Re is not typed in. Take Re from the curve's minimum and fill?"
                              : "Der Gleichstromwiderstand Re fehlt. Re aus dem Minimum der Kurve nehmen und füllen?"))
            FillFromVentedMeasurement(item + 1);
        else
            resetSlotList();
    } else {
        // No question about Re here, because the closed fill writes only fc. Items 3 to 5 become
        // slots 1 to 3.
        FillFromClosedMeasurement(item - 2);
    }
}

void TQLmess::FillFromVentedMeasurement(int k) {
    // k is the index itself: slot 1 is element 1, not element 0.
    const TMeasurementSlot& slot = MeasurementSlots[std::size_t(k)];
    // An empty slot leaves all edits as they were.
    if (slot.Used == 0) {
        showMessage(emptySlotText(k, isEnglish()));
        resetSlotList();
        return;
    }
    const GridArray& z = slot.Values;
    const int first = std::clamp(slot.FirstIndex, 0, kGridPoints - 1);
    // The upper search limits depend on the slot: 800 Hz for both peaks in slot 1, but 400 Hz for
    // fl and 2000 Hz for fh in slots 2 and 3.
    const double flTop = k == 1 ? 800 : 400;
    const double fhTop = k == 1 ? 800 : 2000;
    const int fhStop = k == 1 ? 51 : 201;
    const auto text = [](double v, int d) { return LocalizeDecimalMark(formatFixed(v, d), 0); };

    // 1. The lower peak.
    const IndexRange flRange = slotRange(slot.FirstIndex, slot.LastIndex, 10, flTop);
    const PeakSearch low = searchPeak(z, flRange.lo, flRange.hi, 201);
    // A peak that is not accepted blanks fl, but its index and value still feed the searches in
    // steps 2 and 3.
    Edit6->setText(low.accepted ? text(IndexToFrequency(low.index), 1) : "");
    // 2. Re while none is given: the curve's smallest value up to the peak.
    const double re = searchMinimum(z, first + 1, std::max(first + 1, low.index), low.value);
    // A Re filled in here counts as given from then on, so a later fill keeps it, even one from
    // another slot.
    if (Inputs.value(*Edit1) <= kTinyInput) Edit1->setText(text(re, 2));
    // 3. The minimum between the peaks.
    const IndexRange fmRange = slotRange(slot.FirstIndex, slot.LastIndex, 10, 1000);
    // Starting at the lower peak keeps the low values before fl, near Re, from being taken for the
    // dip between the peaks.
    const MinimumSearch minimum = searchFreezingMinimum(z, low.index, fmRange.hi, low.value, 201);
    // A lower peak at index 0 has no grid point before it; Rm and fm are then blanked even if a
    // minimum was found.
    const bool found = minimum.found && low.index >= 1;
    Edit8->setText(found ? text(minimum.value, 2) : "");
    Edit7->setText(found ? text(IndexToFrequency(minimum.index), 1) : "");
    // 4. The upper peak, searched only from a minimum that was found.
    if (!minimum.found) {
        // Blanked so that no fh from an earlier fill stays beside the new values.
        Edit9->setText("");
        return;
    }
    const IndexRange fhRange = slotRange(slot.FirstIndex, slot.LastIndex, 10, fhTop);
    // Starting at the minimum keeps the lower peak out of the searched interval.
    const PeakSearch high = searchPeak(z, minimum.index, fhRange.hi, fhStop, low.index);
    Edit9->setText(high.accepted ? text(IndexToFrequency(high.index), 1) : "");
}

void TQLmess::FillFromClosedMeasurement(int k) {
    const TMeasurementSlot& slot = MeasurementSlots[std::size_t(k)];
    if (slot.Used == 0) {
        showMessage(emptySlotText(k, isEnglish()));
        resetSlotList();
        return;
    }
    // The same 20 to 800 Hz for every slot, unlike the limits of the vented fill.
    const IndexRange range = slotRange(slot.FirstIndex, slot.LastIndex, 20, 800);
    const PeakSearch peak = searchPeak(slot.Values, range.lo, range.hi, 201);
    // A failed search blanks fc, so an older value cannot pass for this slot's.
    Edit10->setText(peak.accepted ? LocalizeDecimalMark(formatFixed(IndexToFrequency(peak.index), 1), 0) : "");
}
