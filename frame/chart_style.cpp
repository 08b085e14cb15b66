#include "frame/chart_style.h"

#include <algorithm>
#include <cmath>

namespace frame {

using platform::Brush;
using platform::BrushStyle;
using platform::Canvas;
using platform::Pen;
using platform::Rect;

Pen chartGridPen() { return Pen{platform::rgb(200, 200, 200), 1, platform::PenStyle::Solid}; }

Pen chartFramePen() { return Pen{platform::rgb(64, 64, 64), 1, platform::PenStyle::Solid}; }

Pen chartCurvePen(platform::Color color, double scale) {
    return Pen{color, std::max(2, int(std::lround(2 * scale))), platform::PenStyle::Solid};
}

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

void ChartTexts::add(const Canvas& canvas, int x, int y, std::string text, int padding) {
    items_.push_back({{x, y}, std::move(text), canvas.font, padding});
}

void ChartTexts::draw(Canvas& canvas) {
    const platform::Font kept = canvas.font;
    for (const Item& item : items_) {
        canvas.font = item.font;
        textOnBackground(canvas, item.at.x, item.at.y, item.text, item.padding);
    }
    items_.clear();
    canvas.font = kept;
}

void drawChartReason(Canvas& canvas, const ChartFrame& chart, const std::string& text) {
    canvas.pen = Pen{};
    canvas.brush = Brush{canvas.list().background, BrushStyle::Clear};
    canvas.font = platform::Font{};
    canvas.font.color = platform::colors::WindowText;
    const int width = canvas.textWidth(text);
    const int x = std::max(chart.left, chart.left + (chart.width() - width) / 2);
    const int y = chart.top + (chart.height() - canvas.textHeight(text)) / 2;
    textOnBackground(canvas, x, y, text, 4);
}

std::string invalidDesignReason(bool english) {
    return english ? "No valid design: check the fields marked red"
                   : "Keine gültigen Werte: rot markierte Felder prüfen";
}

}  // namespace frame
