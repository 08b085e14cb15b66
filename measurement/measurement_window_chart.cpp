// The measurement window's chart, its cursor read-out in the caption and
// the limits button.

#include "measurement/measurement_window.h"

#include "core/frequency_grid.h"
#include "core/main_panel.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/chart_style.h"
#include "frame/window_frame.h"

using namespace platform;
using namespace measurement;

void TMessenform::RedrawMeasurementChart() {
    if (CheckBox3->checked())
        DrawMeasurementChartFull();
    else
        DrawMeasurementChart();
}

// Picks the curve to show, works out Plot for it, wraps its data in accessor functions and hands
// them to drawMeasurementChart. Plot, the margins and the drawn index range stay in members
// because FormMouseMove needs them to turn a pointer position back into a frequency and a value.
void TMessenform::drawChart(bool full) {
    const frame::ChartMargins margins = frame::chartMarginsFromSettings();
    PlotMarginRight = margins.side;
    PlotMarginBottom = margins.bottom;
    Plot.frame.top = plotTop();

    // The curve shown: the imported one while valid, a slot while used.
    int choice = 0;
    const RadioButton* slotButtons[] = {RadioButton2, RadioButton3, RadioButton4,
                                        RadioButton5, RadioButton6, RadioButton7};
    if (Working.valid && RadioButton1->checked()) choice = 1;
    // The checked button of an unused slot leaves choice at 0, so the branch below draws a reason
    // instead of a curve.
    for (int e = 2; e <= 7; ++e)
        if (slotButtons[e - 2]->checked() && MeasurementSlots[std::size_t(slotOfDisplayChoice(e))].Used != 0)
            choice = e;
    if (choice == 0) {
        // No grid, no curve: only the reason.
        drawEmptyChartReason(DisplayChoice() != 1   ? EmptyChart::SlotEmpty
                             : ImportAttempted ? EmptyChart::NothingRead
                                               : EmptyChart::NothingImported,
                             margins);
        return;
    }

    const MeasurementView& view = measurementView(full);
    const bool relative = CheckBox2->checked();
    // Choices 2 to 4 are response slots and 5 to 7 impedance slots. For the import, the kind found
    // while reading decides; an unknown kind leads to an empty unit text further down.
    CurveUnit unit = choice >= 5 ? CurveUnit::Impedance : CurveUnit::Response;
    if (choice == 1)
        unit = Working.kind == KindImpedance ? CurveUnit::Impedance
               : Working.kind == KindResponse ? CurveUnit::Response
                                              : CurveUnit::Unknown;
    // When valueRangeFor gives no range, the value axis of the last drawing is kept. Plot must
    // therefore be read here, before the next statement replaces it.
    const ValueRange range = valueRangeFor(unit, full, relative).value_or(ValueRange{Plot.valueTop, Plot.valueRange});
    Plot = measurementChartGeometry(clientWidth(), clientHeight(), plotTop(), margins, view, range);
    PlotMarginLeft = Plot.frame.left;

    ChartCurve curve;
    bool hasPhase = false;
    if (choice == 1) {
        curve.first = Working.first;
        curve.last = Working.last;
        // Example for a response in a view that adds the correction: level 85, offset 90 and
        // correction 2 give 85 - 90 + 2 = -3 in relative display and 87 otherwise.
        const double shift = (relative ? -SlotOffsets[1] : 0) +
                             (view.addsCorrection && Working.kind != KindImpedance ? Working.correction : 0);
        curve.value = [this, shift](int i) { return Working.level[std::size_t(i)] + shift; };
        curve.phase = [this](int i) { return Working.phase[std::size_t(i)]; };
        hasPhase = Working.hasPhase;
    } else {
        const TMeasurementSlot& slot = MeasurementSlots[std::size_t(slotOfDisplayChoice(choice))];
        curve.first = slot.FirstIndex;
        curve.last = slot.LastIndex;
        // Relative display moves the response slots by their own offset; impedance slots are drawn
        // as stored.
        const double shift = choice <= 4 && relative ? -SlotOffsets[std::size_t(choice)] : 0;
        curve.value = [&slot, shift](int i) { return slot.Values[std::size_t(i)] + shift; };
        curve.phase = [&slot](int i) { return slot.Phase[std::size_t(i)]; };
        hasPhase = slot.HasPhase != 0;
    }
    if (!(hasPhase && CheckBoxPhase->checked())) curve.phase = nullptr;
    curve.unit = unit == CurveUnit::Impedance ? "Ohm" : unit == CurveUnit::Response ? "dB" : "";
    // The offset is marked in absolute display only, because in relative display the shift has
    // already taken it out of the curve.
    if (choice <= 4 && !relative) {
        curve.marks = choice == 1 ? ReferenceMarks::Four : ReferenceMarks::One;
        curve.reference = SlotOffsets[std::size_t(choice)];
    }
    const auto drawn = drawMeasurementChart(canvas(), Plot, view, margins, curve);
    PlotFirstIndex = drawn.first;
    PlotLastIndex = drawn.second;
    // A first index above the last means an empty range, which in the limited view would otherwise
    // leave a grid without explanation.
    if (!full && drawn.first > drawn.second) drawEmptyChartReason(EmptyChart::OutsideView, margins);
}

// Builds its own frame from the margins, since drawChart also calls it before Plot has been worked
// out for the current window size.
void TMessenform::drawEmptyChartReason(EmptyChart why, const frame::ChartMargins& margins) {
    frame::ChartFrame area;
    area.left = margins.side;
    area.right = clientWidth() - margins.side;
    area.top = plotTop();
    area.bottom = clientHeight() - margins.bottom;
    frame::drawChartReason(canvas(), area, emptyChartReason(why, isEnglish()));
}

namespace {

/// A number of the read-out: one decimal (none for frequencies from 1 kHz),
/// a comma in German.
std::string readoutText(double value, int decimals) {
    const std::string text = formatFixed(value, decimals);
    return isEnglish() ? text : LocalizeDecimalMark(text, 1);
}

}  // namespace

// The caption depends on the mouse button: the right one reads the curve's phase, the left one its
// value, and with none pressed the pointer position itself is shown. Outside the plot area, or
// without a valid import, the plain title returns.
void TMessenform::FormMouseMove(Control&, ShiftState shift, int x, int y) {
    const bool english = isEnglish();
    const int top = plotTop();
    Plot.frame.top = top;
    const double r = CheckBox2->checked() ? CurrentOffset : 0;
    const bool inside = y >= top && y <= clientHeight() - PlotMarginBottom && x >= PlotMarginLeft &&
                        x <= clientWidth() - PlotMarginRight;
    const std::string title = english ? "Import of measurement data" : "Import von Messdaten";
    if (!inside || !Working.valid) {
        setCursor(Cursor::Default);
        setCaption(title);
        return;
    }
    setCursor(Cursor::Cross);
    const int choice = DisplayChoice();
    const bool ohm = (choice == 1 && Working.kind == KindImpedance) || choice >= 5;
    const std::string unit = ohm ? " Ohm" : " dB";
    // Inverts the horizontal axis of the last drawing, so the result fits what is on screen.
    const double f = Plot.frequencyAt(x);
    const std::string fText = readoutText(f, f < 1000 ? 1 : 0);
    const TMeasurementSlot* slot = choice == 1 ? nullptr : &MeasurementSlots[std::size_t(slotOfDisplayChoice(choice))];
    const std::string curvePrefix = title + (english ? ", curve f=" : ", Kurve f=") + fText + " Hz, ";
    const int i = FrequencyToIndex(f);
    // Tests against the drawn range, not the stored one: a point cut off by the view reads as "-".
    const bool onCurve = i >= PlotFirstIndex && i <= PlotLastIndex;
    if (shift.right) {
        const double phase = slot ? slot->Phase[std::size_t(i)] : Working.phase[std::size_t(i)];
        setCaption(curvePrefix + (onCurve ? readoutText(phase, 1) : "-") + "°");
    }
    // With both buttons down this caption replaces the phase caption set just before.
    if (shift.left) {
        // The subtraction belongs to the imported curve alone, as ?: binds more loosely than
        // minus. Response slots lose r in the next line, and impedance slots keep their stored
        // ohms.
        double value = slot ? slot->Values[std::size_t(i)] : Working.level[std::size_t(i)] - r;
        if (slot && choice <= 4) value -= r;
        setCaption(curvePrefix + (onCurve ? readoutText(value, 1) : "-") + unit);
    }
    if (!shift.left && !shift.right) {
        const double v = Plot.valueAt(y);
        setCaption(title + (english ? ", cursor f=" : ", Cursor f=") + fText + " Hz, " + readoutText(v, 1) + unit);
    }
}

void TMessenform::Button4Click(Control&) {
    // A text that is no number counts as 0. With 20 in Edit4 and nothing in Edit5, fmin is 20 and
    // fmax 0, and the message below stays away because it needs two numbers.
    const auto frequencyOf = [](const Edit& edit) {
        return IsNumberText(edit.text()) ? ParseNumber(edit.text()) : 0.0;
    };
    const double fmin = frequencyOf(*Edit4);
    const double fmax = frequencyOf(*Edit5);
    if (IsNumberText(Edit4->text()) && IsNumberText(Edit5->text()) && fmin >= fmax)
        frame::tell("the lower limit must be below the upper limit: nothing changed",
                    "die untere Grenze muss unter der oberen liegen: nichts geändert");
    const int choice = DisplayChoice();
    if (choice == 1) {
        if (Working.valid) {
            // The limits cut the raw arrays and the working curve is then derived from them again;
            // cutting Working.level instead would be lost at the next recomputation.
            applyFrequencyLimits(RawLevel, RawPhase, Working.first, Working.last, fmin, fmax, false);
            RecomputeWorkingCurve();
        }
    } else {
        TMeasurementSlot& slot = MeasurementSlots[std::size_t(slotOfDisplayChoice(choice))];
        // A slot has no raw copy here: its own arrays and index range are changed in place, and
        // the main panel is told.
        applyFrequencyLimits(slot.Values, slot.Phase, slot.FirstIndex, slot.LastIndex, fmin, fmax, true);
        announcePanel(MainPanel::Measurements);
    }
    UpdateMeasurementWindow();
    repaintWithChart();
}
