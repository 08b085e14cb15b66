/*
 * Supplies the pens, text boxes, legend and empty-chart message that charts share, and places
 * marker texts where they stay readable. Texts are first collected with their fonts, then placed
 * and drawn in one go once the curves are on the canvas. Placement looks back through the canvas's
 * recorded drawing operations to find the curves, which it recognises by their pen width. The box
 * used for testing a place is the same one that is later filled behind the text.
 */
#include "frame/chart_style.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <variant>

namespace frame {

using platform::Brush;
using platform::BrushStyle;
using platform::Canvas;
using platform::Pen;
using platform::Rect;

Pen chartGridPen() { return Pen{platform::rgb(200, 200, 200), 1, platform::PenStyle::Solid}; }

Pen chartFramePen() { return Pen{platform::rgb(64, 64, 64), 1, platform::PenStyle::Solid}; }

Pen chartCurvePen(platform::Color color, double scale) {
    // The floor of 2 matters beyond looks: ChartTexts::draw takes polylines from that width up as
    // curves to avoid. A scale of 0.5 still gives 2, and 1.5 gives 3.
    return Pen{color, std::max(2, int(std::lround(2 * scale))), platform::PenStyle::Solid};
}

// Measures in the canvas's current font, so the text's font must be set before the call.
Rect textBackgroundRect(const Canvas& canvas, int x, int y, const std::string& text, int padding) {
    return Rect{x - padding, y - padding, x + canvas.textWidth(text) + padding, y + canvas.textHeight(text) + padding};
}

void textOnBackground(Canvas& canvas, int x, int y, const std::string& text, int padding) {
    const Brush kept = canvas.brush;
    canvas.brush = Brush{canvas.list().background, BrushStyle::Solid};
    canvas.fillRect(textBackgroundRect(canvas, x, y, text, padding));
    canvas.brush = Brush{kept.color, BrushStyle::Clear};
    canvas.textOut(x, y, text);
}

void drawChartLegend(Canvas& canvas, int right, int top, const std::vector<LegendEntry>& entries) {
    int width = 0;
    for (const LegendEntry& e : entries) width = std::max(width, canvas.textWidth(e.text));
    // The 32 px hold a 24 px line, a 6 px gap and 2 px at the edge. With right = 500 and a widest
    // text of 68, lines run from 400 to 424 and texts start at 430.
    const int x = right - width - 32;
    int y = top;
    for (const LegendEntry& e : entries) {
        const int h = canvas.textHeight(e.text);
        canvas.pen = e.pen;
        canvas.moveTo(x, y + h / 2);
        canvas.lineTo(x + 24, y + h / 2);
        canvas.pen = Pen{};
        textOnBackground(canvas, x + 30, y, e.text, 1);
        y += h + 4;
    }
}

void ChartTexts::add(const Canvas& canvas, int x, int y, std::string text, int padding,
                     std::optional<Leader> leader) {
    // The font is stored with the text because the canvas may have another one by the time draw
    // runs.
    items_.push_back({{x, y}, std::move(text), canvas.font, padding, leader});
}

namespace {

bool segmentCrosses(platform::Point a, platform::Point b, const Rect& r) {
    // Every point tried lies in the segment's bounding box: a box clear of the rectangle is clear.
    if (std::max(a.x, b.x) < r.left || std::min(a.x, b.x) >= r.right || std::max(a.y, b.y) < r.top ||
        std::min(a.y, b.y) >= r.bottom)
        return false;
    // One step per pixel of the longer direction; the minimum of 1 avoids a division by zero when
    // both points coincide. From (0,0) to (10,4) there are 10 steps, and step 5 tests (5,2).
    const int steps = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
    for (int i = 0; i <= steps; ++i) {
        if (r.contains({a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps})) return true;
    }
    return false;
}

bool overlaps(const Rect& a, const Rect& b) {
    // Strict comparisons let boxes that merely touch count as separate.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

void ChartTexts::draw(Canvas& canvas) {
    // These pointers reach into the canvas's own operation list, so nothing may be drawn until
    // placement is finished; the placement loop just measures and sets fonts.
    std::vector<const std::vector<platform::Point>*> curves;
    for (const platform::DrawOp& op : canvas.list().ops) {
        if (const auto* line = std::get_if<platform::draw::Polyline>(&op); line && line->pen.width >= 2)
            curves.push_back(&line->points);
    }
    const platform::Font keptFont = canvas.font;
    const Pen keptPen = canvas.pen;
    std::vector<Rect> placed;
    std::vector<platform::Point> where;
    for (const Item& item : items_) {
        canvas.font = item.font;
        const auto clear = [&](int y) {
            const Rect r = textBackgroundRect(canvas, item.at.x, y, item.text, item.padding);
            for (const Rect& other : placed)
                if (overlaps(r, other)) return false;
            for (const auto* points : curves)
                for (std::size_t k = 1; k < points->size(); ++k)
                    if (segmentCrosses((*points)[k - 1], (*points)[k], r)) return false;
            return true;
        };
        int y = item.at.y;
        const int range = 6 * canvas.textHeight(item.text);
        const int first = item.leader && item.leader->to.y > item.leader->from.y ? 1 : -1;   // down or up
        // Tries the wanted place, then 2 px further out each round, preferred side first. A text
        // at y = 100, 12 px high and without a leader tries 100, 98, 102, 96 and so on, as far as
        // 28 and 172. If nothing is clear, it stays at 100 despite the crossing.
        for (int shift = 0; shift <= range; shift += 2) {
            if (clear(item.at.y + first * shift)) { y = item.at.y + first * shift; break; }
            if (shift > 0 && clear(item.at.y - first * shift)) { y = item.at.y - first * shift; break; }
        }
        // Recorded even when no clear place was found, so later texts still avoid this one;
        // earlier texts thus have priority.
        placed.push_back(textBackgroundRect(canvas, item.at.x, y, item.text, item.padding));
        where.push_back({item.at.x, y});
    }
    // The leaders of moved texts first, so that no line crosses a text.
    canvas.pen = Pen{};
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (!item.leader || where[i].y == item.at.y) continue;
        const Rect& r = placed[i];
        canvas.moveTo(item.leader->to.x, item.leader->to.y);
        // The line meets the box on the edge facing the old position: the last row inside it for a
        // text moved up, the top row for one moved down.
        canvas.lineTo(r.left, where[i].y < item.at.y ? r.bottom - 1 : r.top);
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        canvas.font = items_[i].font;
        textOnBackground(canvas, where[i].x, where[i].y, items_[i].text, items_[i].padding);
    }
    // Emptied so that the next draw does not repeat these texts.
    items_.clear();
    canvas.font = keptFont;
    canvas.pen = keptPen;
}

// Pen, brush and font are set here and not restored; a caller drawing on must set its own.
void drawChartReason(Canvas& canvas, const ChartFrame& chart, const std::string& text) {
    canvas.pen = Pen{};
    canvas.brush = Brush{canvas.list().background, BrushStyle::Clear};
    canvas.font = platform::Font{};
    canvas.font.color = platform::colors::WindowText;
    const int width = canvas.textWidth(text);
    // A text wider than the chart starts at its left edge and runs over on the right.
    const int x = std::max(chart.left, chart.left + (chart.width() - width) / 2);
    const int y = chart.top + (chart.height() - canvas.textHeight(text)) / 2;
    textOnBackground(canvas, x, y, text, 4);
}

std::string invalidDesignReason(bool english) {
    return english ? "No valid design: check the fields marked red"
                   : "Keine gültigen Werte: rot markierte Felder prüfen";
}

}  // namespace frame
