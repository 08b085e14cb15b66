#include "crossover/bandpass_chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "crossover/section_chart.h"
#include "frame/chart_style.h"

namespace crossover {

using namespace platform;

namespace {
int roundInt(double x) { return int(roundHalfEven(x)); }
std::string rightAligned(int hz) {
    std::string t = std::to_string(hz);
    if (t.size() < 3) t.insert(0, 3 - t.size(), ' ');
    return t;
}
}  // namespace

std::string bandPassLowerMarkerText(int hz) { return "-3dB @ " + rightAligned(hz) + " Hz"; }
std::string bandPassUpperMarkerText(int hz) { return "-3dB @" + rightAligned(hz) + " Hz"; }

frame::ChartFrame bandPassChartFrame(int clientWidth, int clientHeight, int optionsBottom,
                                     const frame::ChartMargins& margins) {
    frame::ChartFrame f = sectionChartFrame(clientWidth, clientHeight, optionsBottom, margins);
    f.top = std::max(170, optionsBottom + 5);
    f.topLabelY = f.top + 8;
    return f;
}

BandPassMarkers drawBandPassChart(Canvas& canvas, const frame::ChartFrame& plot, int clientHeight,
                                  const frame::ChartMargins& margins, const SectionResponse& response,
                                  bool showPhase, bool markers) {
    const int t = plot.top;
    const int b = plot.bottom;
    const int h = plot.height();
    const int w = plot.width();
    const int x0 = plot.left;
    canvas.brush.style = BrushStyle::Clear;
    canvas.font.color = colors::Black;

    const char* levelLabels[5] = {"+10dB/180°", "0dB/90°", "-10dB/0°", "-20dB/-90°", "-30dB/-180°"};
    const int levelY[5] = {t + 8, t - 13 + roundInt(h * 0.25), t - 13 + roundInt(h * 0.5),
                           t - 13 + roundInt(h * 0.75), b - 13};
    for (int k = 0; k < 5; ++k) canvas.textOut(margins.textSide, levelY[k], levelLabels[k]);
    const int labelY = clientHeight - margins.text;
    canvas.textOut(x0 - 5, labelY, "10Hz");
    canvas.textOut(x0 - 5 + roundInt(0.3 * w), labelY, "100");
    canvas.textOut(x0 - 5 + roundInt(0.605 * w), labelY, "1k");
    canvas.textOut(x0 - 5 + roundInt(0.9 * w), labelY, "10k");

    canvas.pen = frame::chartGridPen();
    for (int k = 1; k <= 3; ++k) {
        const int y = t + roundInt(k * h / 4.0);
        canvas.moveTo(x0, y);
        canvas.lineTo(x0 + w, y);
    }
    for (int f : sectionGridFrequencies()) {
        const int x = frame::chartX(plot, f);
        canvas.moveTo(x, t);
        canvas.lineTo(x, b);
    }
    canvas.pen = frame::chartFramePen();
    canvas.moveTo(x0, t);
    canvas.lineTo(x0, b);
    canvas.lineTo(x0 + w, b);
    canvas.moveTo(x0, t);
    canvas.lineTo(x0 + w, t);

    const int first = std::max(response.start, FrequencyToIndex(10));
    const int last = std::min(response.end, FrequencyToIndex(20000));
    auto levelAt = [&](int i) { return std::clamp(response.Level[std::size_t(i)], -30.0, 11.0); };
    std::vector<Point> levelLine;
    std::vector<Point> phaseLine;
    auto extend = [](std::vector<Point>& line, Point p) {
        if (line.empty() || line.back().x != p.x || line.back().y != p.y) line.push_back(p);
    };
    BandPassMarkers found;
    struct Placed {
        int x;
        std::string text;
    };
    std::vector<Placed> placed;
    for (int i = first + 1; i <= last; ++i) {
        const double f = IndexToFrequency(i);
        const double fPrev = IndexToFrequency(i - 1);
        const Point prev{frame::chartX(plot, fPrev), frame::chartY(plot, levelAt(i - 1))};
        const Point cur{frame::chartX(plot, f), frame::chartY(plot, levelAt(i))};
        const double level = levelAt(i);
        if (markers && found.lower == 0 && level >= -3) {
            found.lower = roundInt(f);
            placed.push_back({prev.x, bandPassLowerMarkerText(found.lower)});
        } else if (markers && found.lower != 0 && found.upper == 0 && level <= -3) {
            found.upper = roundInt(f);
            placed.push_back({prev.x, bandPassUpperMarkerText(found.upper)});
        }
        extend(levelLine, prev);
        extend(levelLine, cur);
        if (showPhase) {
            extend(phaseLine, {prev.x, sectionPhaseY(plot, response.Phase[std::size_t(i - 1)])});
            extend(phaseLine, {cur.x, sectionPhaseY(plot, response.Phase[std::size_t(i)])});
        }
    }
    canvas.pen = Pen{colors::Green, 1, PenStyle::Solid};
    for (const Placed& m : placed) {
        canvas.moveTo(m.x, t + 2);
        canvas.lineTo(m.x, b);
    }
    if (levelLine.size() >= 2) {
        canvas.pen = frame::chartCurvePen(colors::Black);
        canvas.polyline(levelLine);
    }
    if (phaseLine.size() >= 2) {
        canvas.pen = frame::chartCurvePen(colors::Blue);
        canvas.polyline(phaseLine);
    }
    frame::ChartTexts texts;
    canvas.font.color = colors::Black;
    for (const Placed& m : placed) texts.add(canvas, m.x, t + 2, m.text);
    texts.draw(canvas);
    canvas.pen = Pen{};
    return found;
}

}  // namespace crossover
