#include "components/ntc_chart.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "frame/chart_style.h"

namespace ntc {

using namespace platform;

namespace {

constexpr int kMargin = 20;

/// The plotted value at `t` °C: ohm or mV.
double plotted(const ChartInput& in, int t) {
    const int i = Tables::index(t);
    return 1000 * (in.quantity == Quantity::Voltage ? in.tables->ut[i] : in.tables->rt[i]);
}

/// A value axis label: ohm, or the millivolts in volts.
std::string valueLabel(const ChartInput& in, double v) {
    return in.quantity == Quantity::Voltage ? FormatSiPrefix(1, 2, v / 1000) + "V" : FormatSiPrefix(1, 2, v) + "Ohm";
}

}  // namespace

ValueAxis valueAxis(const ChartInput& in) {
    double vmin = 1e8, vmax = 0;
    for (int t = in.tmin; t <= in.tmax; ++t) {
        const double v = plotted(in, t) / 1000;
        vmin = std::min(vmin, v);
        vmax = std::max(vmax, v);
    }
    ValueAxis axis;
    axis.upper = NiceUpperLimit(vmax * 1000);
    if (in.logScale) {
        axis.lower = NiceLowerLimit(vmin * 1000);
        // Values at or below zero have no exponential axis.
        axis.exponential = vmin > 0 && axis.upper > axis.lower;
    }
    return axis;
}

void DrawNtcChart(Canvas& canvas, const ChartInput& in) {
    const int w = in.width, h = in.height;
    canvas.brush = Brush{colors::White};
    canvas.pen = frame::chartFramePen();
    canvas.rectangle(1, 1, w - 1, h - 1);
    canvas.fillRect({0, 0, w, h});
    // Too small for axes, labels and a curve.
    if (w <= 2 * kMargin || h <= 2 * kMargin) return;
    frame::ChartFrame area;
    area.left = kMargin;
    area.right = w - kMargin;
    area.top = kMargin;
    area.bottom = h - kMargin;
    if (!in.valid || !in.tables) {
        frame::drawChartReason(canvas, area, frame::invalidDesignReason(in.english));
        return;
    }
    // The value axis first: its labels stand left of the plot, which
    // starts where the widest of them ends.
    const ValueAxis axis = in.quantity == Quantity::Adc ? ValueAxis{} : valueAxis(in);
    const bool values = axis.upper > 0;
    std::function<int(double)> y;
    std::vector<double> grid;
    if (values && axis.exponential) {
        const double base = double(kMargin) / (h - kMargin);
        y = [=](double v) {
            return int(std::lround((h - kMargin) * std::pow(base, (v - axis.lower) / (axis.upper - axis.lower))));
        };
        const int e = int(std::trunc(std::log10(axis.upper) - 5));
        const double s = e == 0 ? 1 : std::pow(10.0, e);
        for (int k = 1; k <= 10; ++k) grid.push_back(k * s * 1000);
        for (int k = 2; k <= 10; ++k) grid.push_back(10 * k * s * 1000);
    } else if (values) {
        const double sy = double(h - 2 * kMargin) / axis.upper;
        y = [=](double v) { return h - kMargin - int(std::lround(v * sy)); };
        if (axis.upper >= 10) {
            const MantissaExponent me = SplitMantissaExponent(axis.upper);
            for (int k = me.digit; k >= 1; --k) grid.push_back(k * std::pow(10.0, me.exponent));
        } else {
            grid.push_back(axis.upper);
        }
    }
    canvas.font.color = colors::Black;
    int left = kMargin;
    for (double v : grid)
        if (v <= axis.upper) left = std::max(left, canvas.textWidth(valueLabel(in, v)) + 6);
    // Too narrow for the labels and a curve beside them.
    if (w - kMargin - left < kMargin) left = kMargin;

    canvas.pen = frame::chartFramePen();
    canvas.moveTo(left, kMargin);
    canvas.lineTo(left, h - kMargin);
    canvas.lineTo(w - kMargin, h - kMargin);

    struct Label {
        int x, y;
        std::string text;
    };
    std::vector<Label> labels;
    // Temperature axis and its grid every 20 °C, the labels below the axis.
    const int span = std::max(1, in.tmax - in.tmin);
    const double sx = double(w - kMargin - left) / span;
    const auto x = [&](double t) { return left + int(std::lround(t * sx)) - int(std::lround(in.tmin * sx)); };
    canvas.pen = frame::chartGridPen();
    for (int k = in.tmin / 20; k <= in.tmax / 20; ++k) {
        const int gx = x(20.0 * k);
        canvas.moveTo(gx, kMargin);
        canvas.lineTo(gx, h - kMargin);
        labels.push_back({gx - 10, h - 18, std::to_string(20 * k) + "°C"});
    }
    const auto drawLabels = [&] {
        canvas.font.color = colors::Black;
        for (const Label& l : labels) frame::textOnBackground(canvas, l.x, l.y, l.text, 1);
    };
    if (!values) {
        drawLabels();
        return;
    }
    // Grid lines closer than a text's height keep only the first one's label.
    const int labelHeight = canvas.textHeight("0") + 2;
    int lastLabelY = -1;
    for (double v : grid) {
        if (v > axis.upper) continue;
        const int gy = y(v);
        canvas.moveTo(left, gy);
        canvas.lineTo(w - kMargin, gy);
        if (lastLabelY >= 0 && std::abs(gy - lastLabelY) < labelHeight) continue;
        // Right-aligned against the value axis, centred on its grid line.
        const std::string text = valueLabel(in, v);
        labels.push_back({left - canvas.textWidth(text) - 4, gy - canvas.textHeight(text) / 2, text});
        lastLabelY = gy;
    }
    std::vector<Point> curve;
    for (int t = in.tmin; t <= in.tmax; ++t) curve.push_back({x(t), y(plotted(in, t))});
    canvas.pen = frame::chartCurvePen(colors::Navy);
    canvas.polyline(curve);
    drawLabels();
}

}  // namespace ntc
