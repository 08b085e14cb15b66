// The comparison chart with its legend, the cursor read-out and the mouse
// zoom, and the imports into the slots.

#include <cmath>
#include <numbers>

#include "analysis/compare_chart.h"
#include "analysis/compare_import.h"
#include "analysis/comparison_window.h"
#include "core/file_names.h"
#include "core/frequency_grid.h"
#include "core/main_panel.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "frame/chart_style.h"

using namespace platform;
using namespace analysis;

namespace {

// Floor for the chart's top edge, in pixels. It wins while the power edits end at 27 or higher up,
// since 27 + 10 = 37; edits ending at 40 move the top to 50.
constexpr int kMinChartTop = 37;

}  // namespace

// Measured from the first power edit at each call, so the chart follows the row when the layout
// moves. Drawing, frame and mouse read-out share this result; a separate top in one of them would
// shift the cursor's level against the curves.
int TResultCompare::chartTop() const {
    Edit* first = PowerEdit[1];
    return std::max(kMinChartTop, first->top() + first->height() + 10);
}

// Mixes two sources: margins, lowest frequency and top level come from the members the last
// drawing stored, while the spans and the client size are read live. DrawComparison must therefore
// store its members before it calls this.
frame::ChartFrame TResultCompare::chartFrame() const {
    frame::ChartFrame f;
    f.left = ChartMarginLeft;
    f.right = clientWidth() - ChartMarginRight;
    f.top = chartTop();
    f.bottom = clientHeight() - ChartMarginBottom;
    f.scale = frame::FrequencyScale::Logarithmic;
    const int range = BarDBBreite->position();
    const int width = BarFBreite->position();
    f.axes.logFrom = ChartFMin;
    // Share of the chart's width taken by one decade. From 20 Hz with a span of 380 Hz the axis
    // covers 20..400, so log 10 / log 20 gives about 0.77. The start and the span must both be
    // above zero, or the quotient has no usable value.
    f.axes.decadeShare = std::log(10.0) / std::log(double(ChartFMin + width) / ChartFMin);
    f.axes.topLevel = ChartDbTop;
    f.axes.bottomLevel = ChartDbTop - range;
    return f;
}

void TResultCompare::MarkUsedSlots() {
    int used = 0;
    for (int k = 1; k <= 6; ++k) {
        const bool isUsed = BoxSimulationSlot.used(k);
        used += isUsed ? 1 : 0;
        CheckBox* box = SlotBox[std::size_t(k)];
        const Font& f = box->font();
        // Bold and italic are passed back unchanged, so that marking a slot as used alters the
        // underline alone.
        box->setFontStyle(f.bold, f.italic, isUsed);
    }
    UsedSlotCount = used;
}

// Besides painting, this stores the margins, scales and visible slots that the mouse handlers and
// chartFrame read afterwards. The order matters: margins and visible slots first, then the power
// gains, the absolute offset built on them, the scales, and last the drawing that uses those
// scales.
void TResultCompare::DrawComparison() {
    Canvas& c = canvas();
    // 1. Margins and top; the legend stands right of the chart, where no curve runs.
    ChartMarginLeft = ChartMarginRight = AppSettings.spaceside;
    // The chart gives up this width before the scales are computed, which keeps the curves out of
    // the legend's area.
    if (CheckBox6->checked()) ChartMarginRight += kLegendWidth + kLegendGap;
    ChartMarginBottom = AppSettings.spacebottom;
    const int top = chartTop();
    // 2. The frame and its numbers in the grey of [CompareColor] RGBgrid, the
    // grid lines light under them, so that a flat curve on a line stays visible.
    const Color grid = rgb(Colours.gridGrey, Colours.gridGrey, Colours.gridGrey);
    const int gridWidth = Colours.pengrid ? 2 : 1;
    Pen gridPen = frame::chartGridPen();
    gridPen.width = gridWidth;
    c.pen = Pen{grid, gridWidth};
    c.font.color = grid;
    c.font.bold = false;
    c.brush = Brush{color(), BrushStyle::Solid};
    // Drawn ahead of the early return below, so the colours beside the boxes appear even when no
    // slot is shown.
    drawSlotSwatches();
    // 3. The shown slots.
    VisibleCount = 0;
    for (int k = 1; k <= 6; ++k) {
        // A ticked box over an empty slot is skipped. The peak loop and the curve loop repeat this
        // same test; the three must agree, or the legend, the offset and the curves would cover
        // different slots.
        if (!SlotBox[std::size_t(k)]->checked() || !BoxSimulationSlot.used(k)) continue;
        ++VisibleCount;
        VisibleSlots[std::size_t(VisibleCount)] = BoxSimulationSlot.ResultValues[std::size_t(k)];
        // The entries are packed: with slots 2 and 5 shown, they land at 1 and 2. The number
        // written into the copy is how the legend finds its way back to the slot's colour, pen and
        // overlay box.
        VisibleSlots[std::size_t(VisibleCount)].SlotNumber = std::uint8_t(k);
    }
    // 4. The filter-chain controls.
    const bool english = isEnglish();
    if (FilterChain.StepCount == 0) {
        // Unticking the boxes can run their handlers; the raised counter makes redraw do nothing
        // meanwhile, so this drawing does not start another one. With the boxes cleared here, the
        // curve loop needs no test of its own for an empty chain.
        ++updating_;
        for (std::size_t k = 1; k <= 6; ++k) CheckBoxRCFilter[k]->setChecked(false);
        CheckBoxRCFilterAll->setChecked(false);
        --updating_;
        for (std::size_t k = 1; k <= 6; ++k) CheckBoxRCFilter[k]->setEnabled(false);
        CheckBoxRCFilterAll->setEnabled(false);
        // Without steps there is nothing to warn about.
        LabelMaxRCWarn->setVisible(false);
    } else {
        for (std::size_t k = 1; k <= 6; ++k) CheckBoxRCFilter[k]->setEnabled(true);
        CheckBoxRCFilterAll->setEnabled(true);
        // The small threshold keeps a chain whose peak is 0 dB apart from rounding noise from
        // raising the warning.
        if (FilterChain.ChainMax > 1e-11) {
            const std::string n = LocalizeDecimalMark(formatFixed(FilterChain.ChainMax, 2), 0);
            LabelMaxRCWarn->setHint(english ? "maximum value in RC export is greater than 0 dB (" + n + " dB)!"
                                            : "Maximalwert im RC-Export ist größer als 0 dB (" + n + " dB)!");
            LabelMaxRCWarn->setVisible(true);
        } else {
            LabelMaxRCWarn->setVisible(false);
        }
    }
    // 5. Power.
    std::array<long double, 7> powerGain{};
    // With power switched off the gains stay at 0 dB, so both the peaks and the curves below
    // ignore the edits.
    if (CheckBox7->checked()) {
        for (std::size_t k = 1; k <= 6; ++k) {
            const double watts = powerOfText(PowerEdit[k]->text());
            PowerEdit[k]->setColor(kPowerRange.colour(watts));
            powerGain[k] = powerGainDb(watts);
        }
    }
    // 6. Nothing to draw without a shown slot but the reason; the range
    // caption already tells what the bars are set to.
    if (VisibleCount < 1) {
        // Without curves there are no peaks to derive an offset from, so the caption shows the
        // bare bar position even in absolute mode. The scales keep their previous values after
        // this return; the mouse read-out is held back by its test of VisibleCount.
        Label1->setCaption(rangeCaption(BarFMin->position(), BarFBreite->position(), BarDBMax->position(),
                                        BarDBBreite->position()));
        bool anyUsed = false;
        for (int k = 1; k <= 6; ++k) anyUsed = anyUsed || BoxSimulationSlot.used(k);
        const char* reason;
        if (anyUsed)
            reason = english ? "No simulation selected: tick a channel 1 .. 6 above."
                             : "Keine Simulation ausgewählt: oben einen Kanal 1 .. 6 ankreuzen.";
        else
            reason = english ? "No simulation stored: export a box from its window, or import a file with the "
                               "list #1 .. #6 beside the buttons."
                             : "Keine Simulation gespeichert: eine Box aus ihrem Fenster exportieren oder mit der "
                               "Liste #1 .. #6 neben den Knöpfen eine Datei importieren.";
        c.textOut(AppSettings.spaceside + 10, top + 20, reason);
        return;
    }
    // 7. The absolute offset from the mean of the peaks.
    std::vector<long double> peaks;
    for (int k = 1; k <= 6; ++k) {
        if (!SlotBox[std::size_t(k)]->checked() || !BoxSimulationSlot.used(k)) continue;
        const auto& curve = BoxSimulationSlot.ResultCurves[std::size_t(k)];
        // The peak is searched over 10..1000 Hz whatever part of the axis is in view, so moving
        // the frequency bars does not shift the absolute offset.
        peaks.push_back(MaxOfRange(curve, 10, 1000) + BoxSimulationSlot.ResultValues[std::size_t(k)].SPL +
                        powerGain[std::size_t(k)]);
    }
    const bool absolute = CheckBox5->checked();
    // Relative mode uses no offset. In absolute mode the list has at least one peak here, because
    // a chart without a visible slot has already returned.
    const int offset = absolute ? absoluteOffset(peaks) : 0;
    // 8. Scales.
    const int W = clientWidth();
    const int H = clientHeight();
    const int range = BarDBBreite->position();
    const int width = BarFBreite->position();
    // The cast comes before the division so that fractions survive: 505 pixels over 30 dB give
    // about 16.8 pixels per dB, where whole numbers would give 16.
    PixelsPerDb = (long double)(H - top - ChartMarginBottom) / range;
    ChartFMin = BarFMin->position();
    ChartDbTop = BarDBMax->position() + offset;
    PixelsPerDecade = (long double)(W - ChartMarginLeft - ChartMarginRight) * std::log(10.0L) /
                      std::log((long double)(ChartFMin + width) / ChartFMin);
    // Taken after ChartFMin and ChartDbTop are stored, since the frame is built from them; an
    // earlier call would place the grid and curves by the previous drawing's axes.
    const frame::ChartFrame chart = chartFrame();
    const int R = chart.right;
    const int B = chart.bottom;
    // 9. The range caption.
    Label1->setCaption(rangeCaption(ChartFMin, width, ChartDbTop, range));
    // 11. Level grid.
    const int step = levelGridStep(range);
    for (int L = ChartDbTop - range; L <= ChartDbTop; ++L) {
        // Lines fall on multiples of the step rather than counting from the top edge. For a top of
        // 10, a range of 30 and a step of 6 they lie at 6, 0, -6, -12 and -18. The remainder test
        // holds for negative levels too.
        if (L % step != 0) continue;
        const int y = frame::chartY(chart, L);
        c.pen = gridPen;
        c.moveTo(ChartMarginLeft + 1, y);
        c.lineTo(R, y);
        c.textOut(ChartMarginLeft - 17, y - 5, std::to_string(L));
    }
    // 12. Frequency grid.
    const int mode = frequencyGridMode(width, ChartFMin);
    for (int f = ChartFMin; f <= ChartFMin + width; ++f) {
        if (!frequencyGridLineAt(f, mode)) continue;
        const int x = frame::chartX(chart, f);
        c.pen = gridPen;
        c.moveTo(x, top);
        c.lineTo(x, B - 1);
        c.textOut(x - 12, B + 5, std::to_string(f));
    }
    // The frame's two edges over the grid.
    c.pen = Pen{grid, gridWidth};
    c.moveTo(ChartMarginLeft, B);
    c.lineTo(R, B);
    c.moveTo(ChartMarginLeft, B);
    c.lineTo(ChartMarginLeft, top);
    // 13. Curves, a later slot over an earlier one; a chain can take one below the level range.
    bool chainBelowRange = false;
    for (int k = 1; k <= 6; ++k) {
        if (!SlotBox[std::size_t(k)]->checked() || !BoxSimulationSlot.used(k)) continue;
        const auto& curve = BoxSimulationSlot.ResultCurves[std::size_t(k)];
        const resultvalues& v = BoxSimulationSlot.ResultValues[std::size_t(k)];
        const bool overlay = CheckBoxRCFilter[std::size_t(k)]->checked();
        // 2 px, the slots of [CompareColor] penN 3 px.
        c.pen = frame::chartCurvePen(Colours.slot[std::size_t(k)], Colours.pen[std::size_t(k)] ? 1.5 : 1);
        // One shift for the whole curve, independent of frequency: the amplifier power, and in
        // absolute mode also the slot's SPL and its number of drivers.
        long double base = powerGain[std::size_t(k)];
        if (absolute) base += v.SPL + driverCountGainDb(v.DriverCount);
        const auto levelAt = [&](int f) {
            // The two arrays are indexed differently: the chain's level lies on the frequency grid
            // and needs FrequencyToIndex, while the stored curve is indexed by the frequency in Hz
            // itself.
            const long double r = overlay ? FilterChain.TotalLevel[std::size_t(FrequencyToIndex(f))] : 0.0L;
            const long double level = curve[std::size_t(f)] + base + r;
            // Tested before the level is pinned, because a pinned value no longer tells that it
            // left the range. With a top of 12 and a range of 30 the bottom is -18; a curve at -10
            // under a chain of -12 reaches -22 and sets the flag.
            if (overlay && level < ChartDbTop - range) chainBelowRange = true;
            return pinnedLevel(level, ChartDbTop, range);
        };
        std::vector<Point> points;
        points.reserve(std::size_t(width) + 1);
        // One point per hertz with both ends included, hence the reserve of width + 1. The limit
        // of 1001 bounds the index into the curve independently of the bars; their largest
        // settings, 100 + 900, end at 1000.
        for (int f = ChartFMin; f <= ChartFMin + width && f <= 1001; ++f)
            points.push_back({frame::chartX(chart, f), frame::chartY(chart, double(levelAt(f)))});
        c.polyline(points);
    }
    c.pen = Pen{grid, gridWidth};
    c.font.color = grid;
    // 14. Legend, and the warning of a chain curve along the bottom edge.
    if (CheckBox6->checked()) drawLegend(chart);
    if (chainBelowRange) {
        c.font.color = Colours.background ? colors::White : colors::Black;
        frame::ChartTexts warning;
        warning.add(c, ChartMarginLeft + 4, chart.top + 4,
                    english ? "with the RC filter export below the level range: widen the range"
                            : "mit RC-Filterexport unter dem Pegelbereich: Bereich vergrößern");
        warning.draw(c);
    }
    // 15. The product line: under the legend, or inside the chart moved clear of the curves.
    c.font.bold = false;
    const Color closing = Colours.background ? colors::White : colors::Black;
    c.pen.color = closing;
    c.font.color = closing;
    // With the legend shown, the widened right margin leaves free space beside the chart for this
    // line; otherwise it has to go inside the chart, among the curves.
    if (CheckBox6->checked()) {
        c.textOut(R + kLegendGap + 5, B - 15, kProductLine);
    } else {
        frame::ChartTexts product;
        product.add(c, ChartMarginLeft + 4, B - 17, kProductLine);
        product.draw(c);
    }
}

void TResultCompare::drawSlotSwatches() {
    // Beside each slot's number (written black) a swatch of its curve's colour.
    Canvas& c = canvas();
    // The caller has already set the pen and the window-coloured brush it goes on drawing with, so
    // both are put back at the end.
    const Pen kept = c.pen;
    const Brush keptBrush = c.brush;
    for (std::size_t k = 1; k <= 6; ++k) {
        const CheckBox* box = SlotBox[k];
        c.pen = Pen{rgb(64, 64, 64), 1};
        c.brush = Brush{Colours.slot[k], BrushStyle::Solid};
        c.rectangle(box->left() + 28, box->top() + 3, box->left() + 38, box->top() + 13);
    }
    c.pen = kept;
    c.brush = keptBrush;
}

// Relies on VisibleCount and VisibleSlots from the drawing in progress, so it must run after they
// are filled.
void TResultCompare::drawLegend(const frame::ChartFrame& chart) {
    Canvas& c = canvas();
    const int n = VisibleCount;
    const int R = chart.right;
    // Right of the chart, from its top: the box filled with the window's
    // colour, each entry a sample of its curve and its texts in the text colour.
    const int left = R + kLegendGap;
    const bool english = isEnglish();
    // The filter chain laid over some of the curves: two lines more, its channels, steps and maximum.
    std::string chained;
    // Collects the overlaid channels first, because the box's height depends on whether there are
    // any. Overlays on slots 1 and 3 give "1, 3" and add 32 pixels for the two closing lines.
    for (int i = 1; i <= n; ++i) {
        const std::size_t k = VisibleSlots[std::size_t(i)].SlotNumber;
        if (FilterChain.StepCount > 0 && CheckBoxRCFilter[k]->checked())
            chained += (chained.empty() ? "" : ", ") + std::to_string(k);
    }
    const int chainHeight = chained.empty() ? 0 : 32;
    c.brush = Brush{color(), BrushStyle::Solid};
    c.rectangle(left, chart.top, left + kLegendWidth, chart.top + kLegendEntryHeight * n + chainHeight);
    const Color text = Colours.background ? colors::White : colors::Black;
    for (int i = 1; i <= n; ++i) {
        const resultvalues& v = VisibleSlots[std::size_t(i)];
        const int T = chart.top + (i - 1) * kLegendEntryHeight;
        const std::size_t k = v.SlotNumber;
        const Pen kept = c.pen;
        c.pen = frame::chartCurvePen(Colours.slot[k], Colours.pen[k] ? 1.5 : 1);
        c.moveTo(left + 5, T + 8);
        c.lineTo(left + 25, T + 8);
        c.pen = kept;
        c.font.color = text;
        c.font.bold = Colours.pen[k];
        const auto lines = legendLines(v, english);
        // The first line starts at 30 to clear the curve sample, which spans 5 to 25; the others
        // start at 5. An empty line leaves its place blank, since the offsets are fixed.
        for (std::size_t line = 0; line < 6; ++line)
            if (!lines[line].empty())
                c.textOut(left + (line == 0 ? 30 : 5), T + kLegendLineOffsets[line], lines[line]);
    }
    if (!chained.empty()) {
        const int T = chart.top + kLegendEntryHeight * n;
        const std::string steps = std::to_string(FilterChain.StepCount);
        const std::string max = LocalizeDecimalMark(formatFixed(FilterChain.ChainMax, 2), 0);
        c.font.color = text;
        c.font.bold = false;
        c.textOut(left + 5, T + 1, (english ? "+ RC filter export: channel " : "+ RC-Filterexport: Kanal ") + chained);
        const bool one = FilterChain.StepCount == 1;
        const std::string unit = english ? (one ? " step" : " steps") : (one ? " Schritt" : " Schritte");
        c.textOut(left + 5, T + 15, steps + unit + ", max. " + max + " dB");
    }
}

// ---- mouse ------------------------------------------------------------------------

void TResultCompare::FormMouseDown(Control&, MouseButton, ShiftState, int x, int y) {
    // The values follow the field order of CompareDragAnchor. Drags are computed from this anchor
    // rather than from the previous move, so rounding does not add up and returning to the
    // starting point restores the bars.
    DragAnchor = {x, y, BarFMin->position(), BarFBreite->position(), BarDBMax->position(), BarDBBreite->position()};
}

void TResultCompare::FormMouseMove(Control&, ShiftState shift, int x, int y) {
    const int top = chartTop();
    const bool english = isEnglish();
    const std::string base = std::string(english ? "Compare simulations (" : "Vergleich der Simulationen (") +
                             std::to_string(VisibleCount) + "/" + std::to_string(UsedSlotCount) + ")";
    // Outside the chart's zone, or without a visible slot, neither dragging nor the read-out runs
    // and the caption falls back to the slot counts. The zone begins 5 pixels above the chart and
    // reaches the window's lower edge.
    if (!(y >= top - 5 && y < clientHeight() && x > 0 && x < clientWidth() && VisibleCount > 0)) {
        setCursor(Cursor::Default);
        setCaption(base);
        return;
    }
    setCursor(Cursor::Cross);
    const CompareDragAnchor a = DragAnchor;
    if (shift.right) {
        setCaption(base);
        // Right drag zooms: 20 pixels change the level span by 1 dB and 5 pixels the frequency
        // span by 1 Hz. Moving up 60 pixels narrows 30 dB to 27; moving left 100 pixels widens 380
        // Hz to 400.
        BarDBBreite->setPosition(a.dbRange - int(roundHalfEven((a.y - y) / 20.0L)));
        BarFBreite->setPosition(a.fWidth + int(roundHalfEven((a.x - x) / 5.0L)));
    }
    if (shift.left) {
        setCaption(base);
        // Left drag moves the view. Using the drawn scale makes the curves follow the pointer: at
        // 16.8 pixels per dB, 50 pixels up lower the top from 12 to 9 dB. Before a scale exists,
        // 20 pixels count as 1 dB.
        const long double s = PixelsPerDb > 1e-11L ? PixelsPerDb : 20.0L;
        BarDBMax->setPosition(a.dbMax - int(roundHalfEven((a.y - y) / s)));
        BarFMin->setPosition(a.fMin + int(roundHalfEven((a.x - x) / 10.0L)));
    }
    if (shift.left || shift.right) return;
    const long double ln10 = std::log(10.0L);
    long long f = 0;
    // Inverts the logarithmic axis: the start frequency times ten to the power of the decades
    // right of the margin. With a start of 20 Hz, a margin of 15 and 461 pixels per decade, x =
    // 476 reads 200 Hz. Without a scale the read-out stays at 0.
    if (PixelsPerDecade > 1e-11L && ChartFMin > 1e-11)
        f = roundHalfEven(std::exp(std::log((long double)ChartFMin) + ln10 * x / PixelsPerDecade -
                                   ln10 * ChartMarginLeft / PixelsPerDecade));
    long double level = 0;
    // Counts down from the top level by the pixels below the chart's top. ChartDbTop already holds
    // the absolute offset, so the read-out matches the grid numbers in both modes.
    if (PixelsPerDb > 1e-11L) level = ChartDbTop - y / PixelsPerDb + top / PixelsPerDb;
    std::string levelText = formatFixed(double(level), 1);
    if (!english) levelText = PointToComma(levelText);
    setCaption(base + (english ? ", cursor f=" : ", Cursor f=") + std::to_string(f) + "Hz, " + levelText + "dB");
}

void TResultCompare::FormMouseWheelDown(Control&, ShiftState, int, int) {
    // Lowering the top level by 1 dB moves the curves up; the span stays as it is.
    BarDBMax->setPosition(BarDBMax->position() - 1);
}

void TResultCompare::FormMouseWheelUp(Control&, ShiftState, int, int) {
    BarDBMax->setPosition(BarDBMax->position() + 1);
}

// ---- imports -------------------------------------------------------------------------

void TResultCompare::ImportSimulationConfig(int k) {
    const std::string& file = OpenDialog1.fileName;
    // The lower-case extension chooses the reader. A file with another extension imports nothing
    // and gives no message here, but the main panel is announced all the same.
    const std::string ext = FileExtensionLower(file);
    if (ext == "kvlcfg")
        finishImport(k, importConfigFile(file, k, slotImage(k)), false);
    else if (ext == "txt")
        ImportSimulationText(k);
    announceMainPanel(MainPanel::BoxSimulations);
}

void TResultCompare::ImportSimulationText(int k) {
    finishImport(k, importTextFile(OpenDialog1.fileName, k, slotImage(k)), true);
}

void TResultCompare::finishImport(int k, const ImportResult& result, bool textFile) {
    // Element 0 of the slot arrays is not a slot, so a number outside 1..6 writes nothing. The
    // messages below are still shown, which is how a failed import reaches the user.
    if (result.stored && k >= 1 && k <= 6) {
        const auto slot = std::size_t(k);
        BoxSimulationSlot.ResultCurves[slot] = result.slot.curve;
        BoxSimulationSlot.ResultValues[slot] = result.slot.values;
        // The grid row of an earlier box export belongs to another box now:
        // the crossover sections must not import it for this one.
        BoxSimulationSlot.ResultGrid[slot][0] = 0;
        SlotBox[slot]->setChecked(true);
    }
    if (textFile && result.stored) repaint();
    for (const ImportMessage& m : result.messages) frame::tell(m.english, m.german);
}
