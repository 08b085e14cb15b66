#pragma once
// How every chart of the program looks: a light grid under a dark frame and
// a 2 px curve, so that a flat pass band on a grid line stays visible;
// marker texts on a filled box of the surface's colour, so that no line
// crosses them; and one line of text in an empty chart saying why it is empty.

#include <optional>
#include <string>
#include <vector>

#include "frame/chart_frame.h"
#include "platform/canvas.h"

namespace frame {

/// Grid lines: light grey, 1 px.
platform::Pen chartGridPen();
/// The chart's frame: dark grey, 1 px.
platform::Pen chartFramePen();
/// A curve: `color`, 2 px (times `scale` on a printed page).
platform::Pen chartCurvePen(platform::Color color = platform::colors::Black, double scale = 1);

/// Text at (x, y) on a filled box of the surface's background colour,
/// `padding` pixels larger than the text on every side; the canvas's pen,
/// brush and font colour are kept, its brush style is left clear.
void textOnBackground(platform::Canvas& canvas, int x, int y, const std::string& text, int padding = 2);
/// The box `textOnBackground` fills.
platform::Rect textBackgroundRect(const platform::Canvas& canvas, int x, int y, const std::string& text,
                                  int padding = 2);

/// The marker and readout texts of one chart, kept until every line and
/// curve is drawn and then drawn on their backgrounds, so that no line
/// drawn after a text crosses it. A text whose box a curve (a polyline of
/// 2 px or more) or an earlier text would cross moves the least distance
/// that clears it, the way its leader runs (up without one) when both ways
/// are as far; a moved text is joined to its leader's end by a line.
class ChartTexts {
public:
    /// A marker's leader line, from the marked point to the text.
    struct Leader {
        platform::Point from;
        platform::Point to;
    };
    /// A text at (x, y) in the canvas's current font, with its leader when it has one.
    void add(const platform::Canvas& canvas, int x, int y, std::string text, int padding = 2,
             std::optional<Leader> leader = std::nullopt);
    /// Draws them in the order they were added; the canvas's pen and font are kept.
    void draw(platform::Canvas& canvas);

private:
    struct Item {
        platform::Point at;
        std::string text;
        platform::Font font;
        int padding;
        std::optional<Leader> leader;
    };
    std::vector<Item> items_;
};

/// One line of a chart's legend: a short line in the curve's pen and what the curve shows.
struct LegendEntry {
    platform::Pen pen;
    std::string text;
};
/// The legend with its upper right corner at (right, top): an entry a line,
/// each a 24 px line in its pen and the text on the surface's colour; the
/// canvas's pen is left as the default pen.
void drawChartLegend(platform::Canvas& canvas, int right, int top, const std::vector<LegendEntry>& entries);

/// One line in the middle of the chart area saying why no curve is drawn.
void drawChartReason(platform::Canvas& canvas, const ChartFrame& chart, const std::string& text);
/// The reason of a design with invalid fields: "No valid design: check the
/// fields marked red" (German "Keine gültigen Werte: rot markierte Felder prüfen").
std::string invalidDesignReason(bool english);

}  // namespace frame
