// The horn window's drawings: the cross-section chart, the dimensions chart
// with the folded course, the schematic views of possible housings, and the
// readout of the values under the mouse in the window caption.

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/chart_style.h"
#include "horn/horn_window.h"

using namespace platform;
using frame::localNumber;

namespace {

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The result is narrowed to int, so
// callers pass pixel values that fit.
int rnd(double v) { return int(roundHalfEven(v)); }

/// The layout of both charts on the client area.
struct ChartLayout {
    // x0, y0 is the chart's origin at the lower left, and pixel y grows downwards, so a value v is
    // drawn at y0 - v * scale. x0 + W is the right edge and top + H equals y0; width and height
    // are the whole client area.
    int top, x0, y0, W, H, width, height;
};

}  // namespace

// With no chart choice set, control also goes to DrawHornDimensions, which then writes a reason
// instead of a chart.
void TExpo::DrawHornChart() {
    if (RadioButton7->checked())
        DrawHornViews();
    else
        DrawHornDimensions();
}

// Draws both the cross-section and the dimensions chart, despite its name; the cross-section
// branch returns before the second one starts. Each chart leaves its axis ends and scales in the
// form's members, and FormMouseMove turns pixels back into centimetres with them, so a change of
// scale here must be matched there.
void TExpo::DrawHornDimensions() {
    const HornDesign& d = Design;
    const bool english = isEnglish();
    const bool crossSection = RadioButton5->checked() && hornDrawable();
    // The dimensions chart divides the area by the linear side and scales by the mouth sides, so
    // it needs positive sides on top of a drawable horn.
    const bool dimensions = RadioButton6->checked() && hornDrawable() && d.k > 0 && d.hThroat > 0 && d.a0 > 0 &&
                            d.hMouth > 0 && d.az > 0;
    Canvas& c = canvas();
    const int side = AppSettings.spaceside, bottom = AppSettings.spacebottom;
    const int text = AppSettings.spacetext, textSide = AppSettings.spacetextside;
    const ChartLayout L{chartTop(), side + 15, clientHeight() - bottom, clientWidth() - 2 * side - 15,
                        clientHeight() - chartTop() - bottom, clientWidth(), clientHeight()};
    // This path returns before the scales are set, so they keep the values of the last chart
    // drawn.
    if (!crossSection && !dimensions) {
        frame::ChartFrame area;
        area.left = L.x0;
        area.right = L.width - side;
        area.top = L.top;
        area.bottom = L.y0;
        frame::drawChartReason(c, area, emptyChartReason());
        c.pen = Pen{};
        return;
    }
    // Where a pair of walls widens, only half the side is plotted, as the distance from the middle
    // line: a mouth of 67.8 cm appears at 33.9 cm.
    linFactor = CheckBox3->checked() ? 0.5 : 1;
    expFactor = CheckBox2->checked() ? 0.5 : 1;
    const int step = horn::chartStepMm(d.Xm);
    // The cap limits the curves to kMaxHornMm points whatever the length. The product is formed in
    // 64 bits before the smaller value is narrowed.
    const int lastMm = int(std::min<std::int64_t>(roundHalfEven(d.Xm), std::int64_t(horn::kMaxHornMm) * step));
    c.pen = Pen{};
    c.font.color = colors::Black;

    // The common frame.
    c.textOut(textSide + 2, L.y0 - 8, "0");
    c.textOut(side + 12, L.height - text, "0");
    // An axis label kept inside the window at its right edge.
    const auto xLabel = [&](int x, const std::string& t) {
        // The outer max wins in a very narrow window: the label then starts at 0 and runs out on
        // the right instead of beginning off the left edge.
        c.textOut(std::max(0, std::min(x, L.width - c.textWidth(t) - 2)), L.height - text, t);
    };
    const auto frameLine = [&](int x1, int y1, int x2, int y2) {
        c.pen = frame::chartFramePen();
        c.moveTo(x1, y1);
        c.lineTo(x2, y2);
    };
    const auto gridLine = [&](int x1, int y1, int x2, int y2) {
        c.pen = frame::chartGridPen();
        c.moveTo(x1, y1);
        c.lineTo(x2, y2);
    };

    // The readout position is in mm. It is divided by 10 for the cm axis and by 1000 in the
    // exponent, because k is per metre.
    const int p = ScrollBar1->position();
    // The tail rises 25 pixels to the left of the marked point, but leans right close to the
    // vertical axis so that it does not cross the axis labels.
    const auto pointer = [&](int px, int py, Color color) {
        c.pen = Pen{color, 1, PenStyle::Solid};
        c.moveTo(px, py);
        c.lineTo(px < side + 40 ? px + 25 : px - 25, py - 25);
        c.rectangle(px - 2, py - 2, px + 3, py + 3);
    };
    // With last = 0 the lines stop one short of the axis end, for a chart that draws its own frame
    // and end labels; last = 1 includes the end. With 10 steps that means 9 or 10 lines. Counting
    // starts at 1 because both zeros are already written.
    const auto grid = [&](const horn::NiceEnd& xe, const horn::NiceEnd& ye, double xStep, double yStep, int last) {
        for (int i = 1; i < xe.steps + last; ++i) {
            const int x = L.x0 + rnd(i * xStep);
            gridLine(x, L.top, x, L.y0 + 2);
            xLabel(side + rnd(i * xStep) + 10, formatFixed(i * xe.stepValue, 0));
        }
        for (int i = 1; i < ye.steps + last; ++i) {
            const int y = L.y0 - rnd(i * yStep);
            gridLine(side + 13, y, L.width - side, y);
            c.textOut(textSide, L.y0 - 5 - rnd(i * yStep), formatFixed(i * ye.stepValue, 0));
        }
    };
    const auto axes = [&] {
        frameLine(L.x0, L.top, L.x0, L.y0 + 2);
        frameLine(side + 13, L.y0, L.width - side, L.y0);
        c.pen = Pen{};
        c.textOut(L.width - side - 65, L.y0 - 28, english ? "horn length" : "Trichterlänge");
        c.textOut(L.width - side - 65, L.y0 - 15, "Xm in cm");
    };

    if (crossSection) {
        const horn::NiceEnd ye = horn::niceAxisEnd(d.Am);
        // The length is kept in mm and the axis is in cm, hence the division by 10.
        const horn::NiceEnd xe = horn::niceAxisEnd(d.Xm / 10);
        yTop = ye.end;
        xTop = xe.end;
        c.textOut(textSide, L.top - 5, formatFixed(yTop, 0));
        xLabel(L.width - side - 10, formatFixed(xTop, 0));
        grid(xe, ye, double(L.W) / xe.steps, double(L.H) / ye.steps, 0);
        axes();
        frameLine(side + 13, L.top, L.width - side, L.top);
        frameLine(L.width - side, L.y0 + 2, L.width - side, L.top);
        c.pen = Pen{};
        c.textOut(side + 18, L.top + 3, english ? "horn cross-section" : "Trichterfläche");
        c.textOut(side + 18, L.top + 16, "A in cm²");
        if (CheckBox5->checked()) {
            c.font.color = colors::Green;
            c.textOut(side + 18, L.top + 29, english ? "folded course" : "gefalteter Verlauf");
            c.font.color = colors::Black;
        }
        // Pixels per cm² upwards and pixels per cm along the horn. Both must be set before any
        // curve or pointer below is placed.
        yScale = L.H / yTop;
        xScale = L.W / xTop;
        std::vector<Point> curve{{L.x0, L.y0 - rnd(yScale * d.Ah)}};
        for (int i = step; i <= lastMm; i += step) {
            const double x = i / 10.0;
            // The area follows Ah * exp(k * x), with x in cm divided by 100 to suit k in 1/m. For
            // Ah = 400 cm², k = 1 and x = 100 cm this gives 400 * e, about 1087 cm².
            curve.push_back({L.x0 + rnd(xScale * x), L.y0 - rnd(d.Ah * std::exp(d.k * x / 100) * yScale)});
        }
        c.pen = frame::chartCurvePen(colors::Black);
        c.polyline(curve);
        const int px = L.x0 + rnd(p * xScale / 10);
        pointer(px, L.y0 - rnd(std::exp(p * d.k / 1000) * yScale * d.Ah), colors::Black);
        if (CheckBox5->checked()) {
            c.pen = frame::chartCurvePen(colors::Green);
            // Segments to points of more than 1 cm², joined into runs.
            const horn::FoldRow& first = Folds.rows[1];
            // The fold table is used from row 1, so the first run starts at that row's own
            // position and area.
            std::vector<Point> run{{L.x0 + rnd(xScale * first.X), L.y0 - rnd(yScale * first.A)}};
            const auto flush = [&] {
                if (run.size() > 1) c.polyline(run);
                run.clear();
            };
            for (int i = step; i <= lastMm; i += step) {
                const double x = i / 10.0;
                // The table yields a height, so the area needs the linear side at the same place.
                // With a0 = 20, az = 60 and a horn of 200 cm, the side at x = 50 is 30 cm; a
                // height of 15 cm then gives 450 cm².
                const double a = FoldedHornHeight(x) * LinearInterpolate(0, d.a0, d.Xm / 10, d.az, x);
                const Point at{L.x0 + rnd(i * xScale / 10), L.y0 - rnd(yScale * a)};
                // A small area ends the run before its point is added, yet that point opens the
                // next run. For areas 5, 0.5 and 8 the segment down to 0.5 is left out and the one
                // from 0.5 to 8 is drawn. A run of a single point is dropped.
                if (!(a > 1)) flush();
                run.push_back(at);
            }
            flush();
        }
        c.pen = Pen{};
        return;
    }

    // The dimensions chart.
    double yEnd = std::max(d.hMouth * expFactor, d.az * linFactor);
    double xEnd = d.Xm / 10;
    const bool same = CheckBox6->checked();
    // Giving both axes the same end also gives them the same number and value of steps, which the
    // common step and scale further down rely on.
    if (same) yEnd = xEnd = std::max(yEnd, xEnd);
    const horn::NiceEnd ye = horn::niceAxisEnd(yEnd);
    const horn::NiceEnd xe = horn::niceAxisEnd(xEnd);
    yTop = ye.end;
    xTop = xe.end;
    double xStep = double(L.W) / xe.steps, yStep = double(L.H) / ye.steps;
    // The smaller step serves both directions, so the grid fits the tighter one. It must go with
    // the common scale chosen below, or grid lines and curves would drift apart.
    if (same) xStep = yStep = std::min(xStep, yStep);
    c.textOut(textSide, L.top - 5, formatFixed(yTop, 0));
    grid(xe, ye, xStep, yStep, 1);
    axes();
    c.textOut(side + 18, L.top + 3, english ? "horn dimensions" : "Hornmaße");
    c.font.color = colors::Blue;
    c.textOut(side + 18, L.top + 16, english ? "linear characteristics in cm" : "linearer Verlauf in cm");
    c.font.color = colors::Red;
    c.textOut(side + 18, L.top + 29, english ? "exponential characteristics in cm" : "exponentieller Verlauf in cm");
    // The folded course has its legend line in both languages.
    if (CheckBox5->checked()) {
        c.font.color = colors::Green;
        c.textOut(side + 18, L.top + 42, english ? "folded exponential characteristics" : "gefalteter exponentieller Verlauf");
    }
    c.font.color = colors::Black;
    yScale = L.H / yTop;
    xScale = L.W / xTop;
    // With W = 600, H = 300 and both ends at 100, the scales 6 and 3 become 3 each, and the chart
    // fills only the left half of the width.
    if (same) xScale = yScale = std::min(xScale, yScale);

    c.pen = frame::chartCurvePen(colors::Blue);
    c.moveTo(L.x0, L.y0 - rnd(yScale * d.a0 * linFactor));
    c.lineTo(L.x0 + rnd(xScale * d.Xm / 10), L.y0 - rnd(yScale * d.az * linFactor));
    const bool sides = horn::linearSidesValid(d.a0, d.az);
    // Returns 0 for sides that are not valid; the loop below skips such points and so never
    // divides by a zero or negative width.
    const auto widthAt = [&](double xCm) { return sides ? LinearInterpolate(0, d.a0, d.Xm / 10, d.az, xCm) : 0; };
    c.pen = frame::chartCurvePen(colors::Red);
    if (d.Xm > 1) {
        std::vector<Point> curve{{L.x0, L.y0 - rnd(expFactor * yScale * d.hThroat)}};
        // Adding 0.4 before truncating rounds up only from a fraction of about 0.6: 1234.7 mm
        // gives 1235, while 1234.5 mm gives 1234.
        const int last = int(std::min<std::int64_t>(truncToInt(d.Xm + 0.4), std::int64_t(horn::kMaxHornMm) * step));
        for (int i = step; i <= last; i += step) {
            const double w = widthAt(i / 10.0);
            if (w <= 0) continue;
            // The exponential side is the area at this point divided by the linear side. With Ah =
            // 400, k = 1 and i = 1000 mm the area is about 1087 cm²; a linear side of 40 cm leaves
            // 27.2 cm, plotted as 13.6 when halved.
            curve.push_back({L.x0 + int(truncToInt(xScale * i / 10)),
                             L.y0 - rnd(std::exp(d.k * i / 1000) * yScale * expFactor * d.Ah / w)});
        }
        c.polyline(curve);
    }
    c.pen = Pen{};
    const int px = L.x0 + rnd(p * xScale / 10);
    const double wp = LinearInterpolate(0, d.a0, d.Xm / 10, d.az, p / 10.0);
    pointer(px, L.y0 - rnd(yScale * wp * linFactor), colors::Blue);
    // The width is interpolated here without the validity test, so the red pointer has its own
    // guard against dividing by zero.
    if (wp > 0) pointer(px, L.y0 - rnd(std::exp(p * d.k / 1000) * yScale * expFactor * d.Ah / wp), colors::Red);
    if (CheckBox5->checked()) {
        c.pen = frame::chartCurvePen(colors::Green);
        std::vector<Point> folded;
        // n folds have n + 1 points, in rows 1 to n + 1. The heights are plotted directly and
        // joined by straight lines; the cross-section chart has to sample in between, because
        // there the height is multiplied by a changing width.
        for (int i = 1; i <= Folds.count + 1; ++i)
            folded.push_back({L.x0 + rnd(xScale * Folds.rows[std::size_t(i)].X),
                              L.y0 - rnd(yScale * expFactor * Folds.rows[std::size_t(i)].Y)});
        c.polyline(folded);
    }
    c.pen = Pen{};
}

// The first failed condition decides the text, so a bad k or throat is reported before a mouth
// that is too small, and that before the length. Ah = 400 with Am = 300 gives the mouth message.
// The limits must stay in step with hornDrawable.
std::string TExpo::emptyChartReason() const {
    const HornDesign& d = Design;
    const bool english = isEnglish();
    if (!(d.k > 1e-11) || !(d.Ah > 5)) return frame::invalidDesignReason(english);
    if (!(d.Am > 6 && d.Am > d.Ah))
        return english ? "No horn: the mouth area Am must be larger than the throat area Ah"
                       : "Kein Horn: die Mundfläche Am muss größer als die Halsfläche Ah sein";
    if (!(d.Xm > 10)) {
        const std::string xm = formatFixed(d.Xm, 0);
        return english ? "Horn too short: Xm = " + xm + " mm (more than 10 mm needed)"
                       : "Horn zu kurz: Xm = " + xm + " mm (mehr als 10 mm nötig)";
    }
    // Reached when the horn itself is drawable but a side is not positive, or when no chart is
    // chosen.
    return frame::invalidDesignReason(english);
}

// Sketches the walls in two panels, the exponential ones left and the linear ones right. Apart
// from the line of measures, only the two check boxes and whether a0 equals az shape the picture.
// The chart scales are not touched, and FormMouseMove gives no readout here.
void TExpo::DrawHornViews() {
    Canvas& c = canvas();
    const bool english = isEnglish();
    const int side = AppSettings.spaceside, sb = AppSettings.spacebottom;
    const int top = chartTop(), bottom = clientHeight() - sb - 10;
    // The panels part near the middle with a gap of sb + 10 pixels. For a width of 800, side 20
    // and sb 30 they run from 30 to 360 and from 400 to 770.
    const int L1 = side + 10, R1 = rnd(clientWidth() / 2.0 - side / 2.0) - sb;
    const int L2 = rnd(clientWidth() / 2.0 - side / 2.0) + 10, R2 = clientWidth() - side - 10;
    // Percentages count from the bottom upwards: 0 is the base line and 100 the top.
    const auto yAt = [&](double percent) { return bottom - rnd((bottom - top) * percent / 100); };
    const auto xAt = [&](int l, int r, double percent) { return l + rnd((r - l) * percent / 100); };
    const bool twoLinear = CheckBox3->checked(), twoExp = CheckBox2->checked();
    // Two linear walls add 1 and two exponential walls add 2 to version 1; the titles and the view
    // names depend on this numbering.
    const int version = twoLinear ? (twoExp ? 4 : 2) : (twoExp ? 3 : 1);
    static const char* const titles[4][2] = {
        {"1. Version mit einem linearen und einem exponentiellen Teil",
         "1st version with one linear and one exponential part"},
        {"2. Version mit zwei linearen und einem exponentiellen Teil",
         "2nd version with two linear and one exponential parts"},
        {"3. Version mit einem linearen und zwei exponentiellen Teilen",
         "3rd version with one linear and two exponential parts"},
        {"4. Version mit zwei linearen und zwei exponentiellen Teilen",
         "4th version with two linear and two exponential parts"},
    };
    c.pen = Pen{};
    c.font.color = colors::Black;
    c.textOut(side + 18, top + 3, titles[version - 1][english ? 1 : 0]);
    // The views are sketches: the note says so and gives the horn's measures
    // (linear x exponential side).
    c.textOut(side + 18, top + 19, english ? "sketch, not to scale" : "Skizze, nicht maßstäblich");
    const HornDesign& d = Design;
    if (hornDrawable() && d.hThroat > 0 && d.hMouth > 0) {
        const auto n1 = [](double v) { return localNumber(v, 1); };
        c.textOut(side + 18, top + 35,
                  (english ? "horn length " : "Hornlänge ") + n1(d.Xm / 10) + " cm, " + (english ? "throat " : "Hals ") +
                      n1(d.a0) + " x " + n1(d.hThroat) + " cm, " + (english ? "mouth " : "Mund ") + n1(d.az) + " x " +
                      n1(d.hMouth) + " cm");
    }
    for (auto [l, r] : {std::pair{L1, R1}, std::pair{L2, R2}}) {
        c.moveTo(l, top);
        c.lineTo(l, bottom);
        c.moveTo(l, bottom);
        c.lineTo(r, bottom);
    }
    // Scales the curve to the panel. The exponent ends at 5, and exp(5) is about 148, so a full
    // curve rises 148 / 220, or 67 % of the height: from 10 % to about 77 %. At half share the
    // pair runs from 60 % to 94 % and from 40 % to 6 %.
    const double s = (bottom - top) / 220.0;
    const auto curve = [&](double startPercent, double sign, double share) {
        const int y = yAt(startPercent);
        std::vector<Point> pts{{L1, y}};
        for (int i = 1; i <= 250; ++i)
            pts.push_back({L1 + rnd(i * (R1 - L1) / 250.0), y - rnd(sign * std::exp(i / 50.0) * s * share)});
        c.polyline(pts);
    };
    if (twoExp) {
        curve(60, 1, 0.5);
        curve(40, -1, 0.5);
    } else {
        curve(10, 1, 1);
    }
    // Parallel walls are drawn only for two positive, equal sides; sides still at zero get the
    // widening sketch.
    const bool constant = Design.a0 > 1e-11 && Design.az > 1e-11 && std::fabs(Design.a0 - Design.az) <= 1e-11;
    const auto line = [&](double from, double to) {
        c.moveTo(L2, yAt(from));
        c.lineTo(R2, yAt(to));
    };
    if (!twoLinear) {
        if (constant)
            line(80, 80);
        else
            line(10, 90);
    } else if (constant) {
        line(90, 90);
        line(10, 10);
    } else {
        line(60, 90);
        line(40, 10);
    }
    const char* sideView = english ? "possible side view" : "mögliche Seitenansicht";
    const char* topView = english ? "possible top view" : "mögliche Draufsicht";
    // A pair of exponential walls turns the housing round, so the names of the two views change
    // places from version 3 on.
    c.textOut(xAt(L1, R1, 10), yAt(50), version <= 2 ? sideView : topView);
    c.textOut(xAt(L2, R2, 70), yAt(50), version <= 2 ? topView : sideView);
}

// Inverts the drawing: the margins and sizes computed here must equal those of ChartLayout, or the
// readout shifts against the curves. The housing views return at once and leave caption and cursor
// as they are.
void TExpo::FormMouseMove(Control&, ShiftState, int X, int Y) {
    if (RadioButton7->checked()) return;
    const HornDesign& d = Design;
    const bool english = isEnglish();
    const int side = AppSettings.spaceside, sb = AppSettings.spacebottom;
    const int top = chartTop(), y0 = clientHeight() - sb;
    const int W = clientWidth() - 2 * side - 15, H = clientHeight() - top - sb;
    const bool inArea = Y > top - 5 && X >= side + 15 && X <= clientWidth() - side && Y <= y0;
    const bool valid = d.Ah > 5 && d.Am > 6 && d.Xm > 10 && d.k > 1e-11;
    const std::string driver = CurrentDriver.manufactor + " " + CurrentDriver.name;
    const std::string head = driver + (english ? " in exponential horn system (cursor " : " im Exponential-Horn (Cursor ");
    // The axis ends are zero until a chart has been drawn, so nothing is read out before that.
    if (RadioButton5->checked() && inArea && yTop > 1e-11 && xTop > 1e-11 && valid && W > 0 && H > 0) {
        // With side = 20, W = 600 and xTop = 200, the pixel X = 335 lies 300 pixels from the axis
        // and reads 100 cm.
        const double x = (X - 15 - side) * xTop / W;
        const double A = (clientHeight() - Y - sb) * yTop / H;
        // The area is also given as a square and as a circle: 400 cm² reads as 20.0 x 20.0 cm or a
        // diameter of 22.6 cm.
        const double sideLen = std::sqrt(std::fabs(A)), D = std::sqrt(4 * std::fabs(A) / 3.14159265358979323846);
        setCaption(head + localNumber(x, 1) + "cm / " + localNumber(A, 0) + "cm² [=" + localNumber(sideLen, 1) + "x" +
                   localNumber(sideLen, 1) + "cm, D=" + localNumber(D, 1) + "cm])");
        setCursor(Cursor::Cross);
        return;
    }
    if (RadioButton6->checked() && inArea && yTop > 0 && xTop > 0 && d.k > 0 && valid && W > 0) {
        double x, a;
        // With one scale for both axes the chart may not fill its area, so the stored scales are
        // needed: at 3 pixels per cm, 300 pixels are 100 cm, whatever W is. The value a is the
        // plotted one, hence half the side where a pair of walls is halved.
        if (CheckBox6->checked()) {
            x = xScale > 0 ? (X - 15 - side) / xScale : 0;
            a = yScale > 0 ? (y0 - Y) / yScale : 0;
        } else {
            // The chart's own height, so that the readout matches the drawing.
            x = (X - 15 - side) * xTop / W;
            a = H > 0 ? (clientHeight() - Y - sb) * yTop / H : 0;
        }
        setCaption(head + "x=" + localNumber(x, 1) + "cm / a=" + localNumber(a, 1) + "cm)");
        setCursor(Cursor::Cross);
        return;
    }
    // Outside the chart, or without a valid horn, this removes a readout left by an earlier move.
    setCursor(Cursor::Default);
    setCaption(plainCaption());
}
