// The sections' schematics and chart as a user reads them: no line, box or
// curve runs through a text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "core/frequency_grid.h"
#include "crossover/lowpass_design.h"
#include "crossover/lowpass_response.h"
#include "crossover/section_chart.h"
#include "crossover/section_schematic.h"
#include "crossover/trimode_chart.h"
#include "frame/chart_style.h"
#include "platform/canvas.h"

namespace {

using namespace crossover;
using namespace platform;

// Draws the schematics, pictures and charts on a recording canvas and searches the display list
// for texts that something else runs through. faults() takes the box of a text and asks inks()
// about the other operations; inks() follows lines, outlines and paths point by point and compares
// arcs, ellipses and texts by their rectangles. A drawing without crossings gives an empty vector.
// The chart tests also pick the polylines out of the same list to check pens, ranges and breaks.
// The order of the operations counts, because a filled background covers what was drawn before it.
bool segmentTouches(Point a, Point b, const Rect& r) {
    // One step per pixel of the longer axis, so no pixel column or row is skipped. From (0,0) to
    // (4,2) that is 4 steps with y = 0, 0, 1, 1, 2. The 1 keeps a segment of zero length from
    // dividing by zero and still tests its single point. The pen width is not considered.
    const int steps = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
    for (int i = 0; i <= steps; ++i)
        if (r.contains({a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps})) return true;
    return false;
}

bool pathTouches(const std::vector<Point>& points, bool closed, const Rect& r) {
    // Starting at 1 makes an empty path or a single point touch nothing. The closing edge needs
    // more than two points; with two it would only run back over the same segment.
    for (std::size_t k = 1; k < points.size(); ++k)
        if (segmentTouches(points[k - 1], points[k], r)) return true;
    return closed && points.size() > 2 && segmentTouches(points.back(), points.front(), r);
}

bool rectsOverlap(const Rect& a, const Rect& b) {
    // Strict comparisons let rectangles share an edge: one ending at x = 10 and one starting at 10
    // do not overlap, as right and bottom are exclusive.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// Whether drawing `op` puts ink into `box` (arcs and ellipses by their bounding box).
bool inks(const DrawOp& op, const Rect& box) {
    if (const auto* l = std::get_if<draw::Line>(&op)) return segmentTouches(l->from, l->to, box);
    if (const auto* p = std::get_if<draw::Polyline>(&op)) return pathTouches(p->points, false, box);
    if (const auto* p = std::get_if<draw::Polygon>(&op)) return pathTouches(p->points, true, box);
    if (const auto* r = std::get_if<draw::Rectangle>(&op)) {
        // Only the outline counts, so a text may stand inside a part's box. Right and bottom are
        // exclusive, hence the -1 to reach the last pixels drawn.
        const Rect& q = r->rect;
        return pathTouches({{q.left, q.top}, {q.right - 1, q.top}, {q.right - 1, q.bottom - 1}, {q.left, q.bottom - 1}},
                           true, box);
    }
    if (const auto* a = std::get_if<draw::Arc>(&op)) return rectsOverlap(a->rect, box);
    if (const auto* e = std::get_if<draw::Ellipse>(&op)) return rectsOverlap(e->rect, box);
    if (const auto* t = std::get_if<draw::Text>(&op)) {
        // A text operation carries no size, so a fresh canvas with the same font measures it.
        Canvas measure;
        measure.font = t->font;
        // Two texts clash when their letters would: a text's box holds its line spacing too.
        return rectsOverlap({t->at.x, t->at.y + 3, t->at.x + measure.textWidth(t->text),
                             t->at.y + measure.textHeight(t->text) - 3},
                            box);
    }
    // Other operations, FillRect among them, count as no ink; a background is therefore not
    // reported as crossing the text on it.
    return false;
}

/// Every text of the drawing that another drawing operation runs through:
/// "C1 crossed". A text on a filled background is crossed only by what is
/// drawn after it.
std::vector<std::string> faults(const DisplayList& list) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < list.ops.size(); ++i) {
        const auto* text = std::get_if<draw::Text>(&list.ops[i]);
        // An empty text has nothing to cross.
        if (!text || text->text.empty()) continue;
        Canvas measure;
        measure.font = text->font;
        const Rect box{text->at.x, text->at.y, text->at.x + measure.textWidth(text->text),
                       text->at.y + measure.textHeight(text->text)};
        // Only a fill directly before the text counts as its background. Any operation between the
        // two makes the search start at 0 again.
        const bool onBackground = i > 0 && std::holds_alternative<draw::FillRect>(list.ops[i - 1]);
        for (std::size_t k = onBackground ? i + 1 : 0; k < list.ops.size(); ++k) {
            // The text itself is skipped, as it would overlap its own box. This box has the full
            // height while inks() trims other texts by 3 px at top and bottom: with a height of
            // 13, texts at y = 100 and y = 112 pass, since 112 + 3 lies below 113.
            if (k != i && inks(list.ops[k], box)) {
                found.push_back(text->text + " crossed");
                // One crossing is enough, so a text is listed once however many lines run through
                // it.
                break;
            }
        }
    }
    return found;
}

std::string describe(int order, const SectionOptions& o, double eqVariant = 0, bool padShunt = false) {
    // Names the failing case. Order 3 with eq and impCorr, variant 2 and a shunt reads "order 3
    // eq+shunt impcorr variant 2"; a variant of 0 is left out.
    return "order " + std::to_string(order) + (o.eq ? " eq" : "") + (o.pad ? " pad" : "") +
           (padShunt ? "+shunt" : "") + (o.impCorr ? " impcorr" : "") +
           (eqVariant > 0 ? " variant " + std::to_string(int(eqVariant)) : "");
}

/// Every combination of the three option networks.
std::vector<SectionOptions> optionSets() {
    std::vector<SectionOptions> sets;
    // Each bit switches one network: 0 gives none, 5 the first and third, 7 all three.
    for (int bits = 0; bits < 8; ++bits) sets.push_back({(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0});
    return sets;
}

TEST(SectionSchematics, NoTextIsCrossedWhateverTheOrderAndOptions) {
    // An option set gives 4 low-pass, 4 · 3 · 2 = 24 high-pass and 5 · 2 = 10 band-pass drawings,
    // 304 over the eight sets. Each one gets a new canvas, as operations left from another drawing
    // would be searched too.
    for (const SectionOptions& o : optionSets()) {
        for (int order = 1; order <= 4; ++order) {
            Canvas lp;
            lp.clear(colors::White, 300, 100);
            drawLowPassSchematic(lp, order, o);
            EXPECT_EQ(faults(lp.list()), std::vector<std::string>{}) << "low pass " << describe(order, o);
            for (double variant : {1.0, 2.0, 3.0}) {
                for (bool shunt : {false, true}) {
                    Canvas hp;
                    hp.clear(colors::White, 300, 100);
                    drawHighPassSchematic(hp, order, {o, variant, shunt});
                    EXPECT_EQ(faults(hp.list()), std::vector<std::string>{})
                        << "high pass " << describe(order, o, variant, shunt);
                }
            }
        }
        for (int order : {2, 41, 42, 43, 6}) {
            for (bool shunt : {false, true}) {
                Canvas bp;
                bp.clear(colors::White, 370, 90);
                drawBandPassSchematic(bp, order, {o, 3, shunt});
                EXPECT_EQ(faults(bp.list()), std::vector<std::string>{})
                    << "band pass " << describe(order, o, 3, shunt);
            }
        }
    }
}

TEST(SectionSchematics, ThePicturesShowEveryPartClearOfItsLines) {
    // The three functions share one signature, so a table of pointers with their sizes runs them
    // through the same check.
    const struct {
        const char* name;
        void (*draw)(Canvas&, int, int);
        int width, height;
    } pictures[] = {{"low pass", drawLowPassPicture, 311, 133},
                    {"high pass", drawHighPassPicture, 311, 133},
                    {"band pass", drawBandPassPicture, 376, 124}};
    for (const auto& p : pictures) {
        Canvas c;
        p.draw(c, p.width, p.height);
        EXPECT_EQ(faults(c.list()), std::vector<std::string>{}) << p.name;
    }
}

TEST(SectionChart, TheMarkerAndTheLevelLabelsStayClearOfEveryLine) {
    // A second-order low pass at 2 kHz: flat on the 0 dB grid line up to about 600 Hz.
    LowPassDesign d;
    d.parts = lowPassPartsFor(5, 8, 2000);
    SectionResponse r;
    SimulateLowPass(d, 2, {}, {}, r);
    Canvas canvas;
    canvas.clear(colors::White, 884, 640);
    const frame::ChartFrame plot = sectionChartFrame(884, 640, 175, {});
    // The chart returns the frequency of the -3 dB crossing. For a Butterworth that is the design
    // frequency, 2 kHz, here within 1 %.
    EXPECT_NEAR(drawSectionChart(canvas, plot, 640, {}, r, {}), 2000, 20);
    EXPECT_EQ(faults(canvas.list()), std::vector<std::string>{});

    // The curves in the shared style: 2 px over the light grid.
    std::vector<int> curveWidths;
    int gridLines = 0;
    for (const DrawOp& op : canvas.list().ops) {
        if (const auto* p = std::get_if<draw::Polyline>(&op)) curveWidths.push_back(p->pen.width);
        if (const auto* l = std::get_if<draw::Line>(&op); l && l->pen == frame::chartGridPen()) ++gridLines;
    }
    // Level and phase make one polyline each. A wrap in the phase would split it and add a third
    // width.
    EXPECT_EQ(curveWidths, (std::vector<int>{2, 2}));
    EXPECT_EQ(gridLines, 3 + 32);
}

TEST(SectionChart, ALevelBelowTheFloorStopsThePhaseBreaksAtAWrapAndNoCrossingHasNoMarker) {
    // A curve pinned below -3 dB that falls through the -30 dB floor at 1 kHz,
    // its phase running down through -180° (wrapped to +180°) at 300 Hz.
    SectionResponse r;
    // Index 0 is the mark of a valid curve, not a frequency; the data lies between start and end.
    r.Level[0] = 1;
    r.Phase[0] = 1;
    r.start = FrequencyToIndex(10);
    r.end = FrequencyToIndex(20000);
    for (int i = r.start; i <= r.end; ++i) {
        const double f = IndexToFrequency(i);
        // The level is -10 dB at 10 Hz and loses 10 dB per decade, so it nears -30 dB just before
        // 1 kHz and then jumps to -40. It starts below -3 dB, so there is no crossing to mark.
        r.Level[std::size_t(i)] = f < 1000 ? -10 - 20 * std::log10(f / 10) / 2 : -40;
        // Falling 20° per decade from -170°, the phase passes -180° at 10 · √10 ≈ 31.6 Hz. It ends
        // near -236° at 20 kHz, shown as 124°, so there is a single wrap and two runs.
        const double phase = -170 - 20 * std::log10(f / 10);
        r.Phase[std::size_t(i)] = phase < -180 ? phase + 360 : phase;
    }
    Canvas canvas;
    canvas.clear(colors::White, 884, 640);
    const frame::ChartFrame plot = sectionChartFrame(884, 640, 175, {});
    EXPECT_EQ(drawSectionChart(canvas, plot, 640, {}, r, {}), 0) << "no -3 dB crossing, no marker";
    std::vector<std::vector<Point>> curves;
    for (const DrawOp& op : canvas.list().ops)
        if (const auto* p = std::get_if<draw::Polyline>(&op)) curves.push_back(p->points);
    // ASSERT ends the test here on a wrong count, because the lines below index three curves.
    ASSERT_EQ(curves.size(), 3u) << "the level, and the phase in two runs";
    // The last point lies on the floor itself, not below it, so the curve does not run out of the
    // frame.
    EXPECT_EQ(curves[0].back().y, plot.bottom) << "the level reaches the frame";
    EXPECT_LT(curves[0].back().x, frame::chartX(plot, 1100)) << "and stops there";
    // Curves 1 and 2 are the phase runs. Joined across the wrap, neighbouring points would lie
    // almost 360° apart and exceed a quarter of the height.
    for (std::size_t c = 1; c < 3; ++c)
        for (std::size_t k = 1; k < curves[c].size(); ++k)
            EXPECT_LT(std::abs(curves[c][k].y - curves[c][k - 1].y), plot.height() / 4) << "no line across the chart";
    EXPECT_EQ(faults(canvas.list()), std::vector<std::string>{});
}

TEST(TrimodeDrawing, NoTextIsCrossedAndEachCurveHasItsOwnPen) {
    // The default design in both modes: the legend and the axis labels stay clear of every line.
    for (const TrimodeChartMode mode : {TrimodeChartMode::Single, TrimodeChartMode::Sum}) {
        Canvas canvas;
        canvas.clear(colors::White, 787, 522);
        const frame::ChartFrame plot = trimodeChartFrame(787, 522, 170, {});
        drawTrimodeChart(canvas, plot, 522, {}, {8, 4, 100}, {18.01, 42.2, 397.89}, mode, false);
        EXPECT_EQ(faults(canvas.list()), std::vector<std::string>{});
        // Collects each colour once, so a curve drawn in several runs does not raise the count.
        std::vector<Color> colours;
        for (const DrawOp& op : canvas.list().ops) {
            const auto* p = std::get_if<draw::Polyline>(&op);
            if (!p) continue;
            // Curves and grid must differ in their pens, or a curve could not be told from a grid
            // line.
            EXPECT_NE(p->pen, frame::chartGridPen());
            EXPECT_EQ(p->pen.width, 2);
            if (std::find(colours.begin(), colours.end(), p->pen.color) == colours.end()) colours.push_back(p->pen.color);
        }
        EXPECT_EQ(colours.size(), mode == TrimodeChartMode::Single ? 2u : 1u) << "satellites and sub in two colours";
    }
}

}  // namespace
