// The interference window's drawing (legend, map, speaker markers, the
// response chart at the chosen point), its read-outs and its section
// [interferenz] of configuration files.

#include <algorithm>
#include <cmath>
#include <optional>

#include "analysis/interference_window.h"
#include "analysis/section_keys.h"
#include "core/arithmetic.h"
#include "core/config_file.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "core/version.h"
#include "frame/chart_style.h"

using namespace platform;
using namespace analysis;

namespace {

Color toColor(const Rgb& c) { return rgb(c.r, c.g, c.b); }

/// The number of an edit, `otherwise` for a text that is no number.
double numberOr(const Edit& e, double otherwise) { return IsNumberText(e.text()) ? ParseNumber(e.text()) : otherwise; }

/// A loudspeaker seen from the front: a box with its cone, and its name.
void drawSpeakerPicture(Picture& picture, const std::string& name) {
    picture.setSize(28, 21, colors::BtnFace);
    Canvas& c = picture.canvas();
    c.pen = Pen{colors::Black, 1};
    c.brush = Brush{rgb(64, 64, 64)};
    c.rectangle(0, 0, 28, 21);
    c.brush = Brush{rgb(160, 160, 160)};
    c.ellipse(2, 2, 19, 19);
    c.brush = Brush{colors::Black};
    c.ellipse(8, 8, 13, 13);
    c.font = Font{};
    c.font.bold = true;
    c.font.color = colors::White;
    // The clear brush style lets the name go on without a filled box behind it; it starts at x =
    // 20, just right of the cone, which ends at 19.
    c.brush.style = BrushStyle::Clear;
    c.textOut(20, 3, name);
}

/// A warning sign: a yellow triangle with an exclamation mark.
void drawWarningPicture(Picture& picture) {
    picture.setSize(28, 21, colors::BtnFace);
    Canvas& c = picture.canvas();
    c.pen = Pen{colors::Black, 1};
    c.brush = Brush{colors::Yellow};
    c.polygon({{14, 1}, {26, 19}, {2, 19}});
    c.pen = Pen{colors::Black, 2};
    c.moveTo(14, 7);
    c.lineTo(14, 13);
    c.moveTo(14, 16);
    c.lineTo(14, 17);
}

/// The frequency label of a chart grid line: width 3, "000" written "k".
std::string frequencyLabel(int f) {
    std::string text = std::to_string(f);
    // Only the last three zeros are replaced, so 20000 becomes "20k" and 2000 becomes "2k". The
    // padding comes after the replacement and makes that " 2k".
    if (const auto at = text.rfind("000"); at != std::string::npos) text.replace(at, 3, "k");
    while (text.size() < 3) text.insert(text.begin(), ' ');
    return text;
}

}  // namespace

// The pictures are drawn straight onto their canvases, so each image is told of the change once
// its picture is complete.
void Tdezibelarea::drawMarkerPictures() {
    drawSpeakerPicture(Image1->picture(), "1");
    Image1->pictureChanged();
    drawSpeakerPicture(Image2->picture(), "2");
    Image2->pictureChanged();
    drawWarningPicture(Image3->picture());
    Image3->pictureChanged();
}

// ---- legend -----------------------------------------------------------------------

void Tdezibelarea::ApplyLegendColors() {
    // Palette, gauges and legend labels all count from 1. Back and fore colour are set alike, so a
    // gauge shows one solid colour whatever its progress value.
    for (int k = 1; k <= kPaletteColours; ++k) {
        const Color c = toColor(ActivePalette[std::size_t(k)]);
        Gauge[std::size_t(k)]->setBackColor(c);
        Gauge[std::size_t(k)]->setForeColor(c);
    }
}

// The captions are built from ReferenceLevel at the moment of the call; after a change of that
// level they stay old until this runs again.
void Tdezibelarea::SetLegendLabels() {
    for (int m = 1; m <= 12; ++m) LabelL[std::size_t(m)]->setCaption(legendLabelText(m, ReferenceLevel));
}

// ---- map and markers ------------------------------------------------------------

void Tdezibelarea::PaintInterferenceMap() { PaintBox1->repaint(); }

void Tdezibelarea::PaintBox1Paint(Control&) {
    Canvas& c = PaintBox1->canvas();
    c.pen = Pen{colors::Black, 1};
    // Without a valid map the area turns black with the reason written on it, and neither the
    // grids nor the scale are touched.
    if (!MapValid) {
        c.brush = Brush{colors::Black};
        c.fillRect({0, 0, kAreaSize, kAreaSize});
        frame::ChartFrame area;
        area.right = kAreaSize;
        area.bottom = kAreaSize;
        frame::drawChartReason(c, area, frame::invalidDesignReason(isEnglish()));
        return;
    }
    // The grids are ensured before their first use here, as both mouse handlers of the map do;
    // keep this ahead of any read of Grids.
    Grids.ensure();
    const int s = PixelStep;
    // A step below 1 gives n = 0, so nothing is divided by zero and the loops do not run. The
    // division drops a remainder, so only whole cells are painted.
    const int n = s >= 1 ? kAreaSize / s : 0;
    // The cell of point (i, j) covers the pixels (i - 1) s + 1 .. i s; cells
    // of one colour that follow each other down a column are one rectangle.
    for (int i = 1; i <= n; ++i) {
        const PixelSpan across = cellPixels(i, s);
        int j = 1;
        // With colours A A A B in one column, the first pass stretches last from 1 to 3 and paints
        // one rectangle, then j moves on to 4. Since last never falls below j, each pass advances
        // by at least one cell.
        while (j <= n) {
            const Rgb colour = Grids.colour[std::size_t(InterferenceGrids::at(i, j))];
            int last = j;
            while (last < n && Grids.colour[std::size_t(InterferenceGrids::at(i, last + 1))] == colour) ++last;
            c.brush = Brush{toColor(colour)};
            // The spans name their last pixel inclusively while fillRect takes an exclusive right
            // and bottom edge, hence the + 1 on both.
            c.fillRect({across.first, cellPixels(j, s).first, across.last + 1, cellPixels(last, s).last + 1});
            j = last + 1;
        }
    }
    // The scale and the cross come after the cells, which would otherwise paint over them.
    drawMapScale(c);
}

void Tdezibelarea::drawMapScale(Canvas& c) {
    c.font = Font{};
    c.font.size = 7;
    c.brush.style = BrushStyle::Clear;
    c.pen = Pen{colors::Black, 1};
    // The ticks depend on the position of ScrollBar3, so moving that bar makes the drawn scale out
    // of date until the next repaint.
    const MapScale scale = mapScale(ScrollBar3->position());
    // Along the top: metres left and right of the middle between the speakers.
    for (const MapTick& t : scale.across) {
        c.moveTo(t.pixel, 0);
        c.lineTo(t.pixel, t.major ? 8 : 4);
        // Only major ticks carry a text. Half the text width is taken off so that the number
        // stands centred under its tick.
        if (t.major) frame::textOnBackground(c, t.pixel - c.textWidth(t.text) / 2, 10, t.text, 1);
    }
    // Down the left edge: metres from the line of speaker 1.
    for (const MapTick& t : scale.down) {
        c.moveTo(0, t.pixel);
        c.lineTo(t.major ? 8 : 4, t.pixel);
        if (t.major) frame::textOnBackground(c, 10, t.pixel - c.textHeight(t.text) / 2, t.text, 1);
    }
    // The point of the single value, where its two distances meet.
    if (const std::optional<MapPoint> p = pointAtDistances(SourceX1, SourceY1, SourceX2, SourceY2,
                                                           numberOr(*Edit9, -1), numberOr(*Edit10, -1))) {
        // The map shows one centimetre per pixel, so the point's coordinates only need rounding.
        // Two distances can also meet outside the map, which the range check below filters out.
        const int x = int(roundHalfEven(p->x)), y = int(roundHalfEven(p->y));
        if (x >= 0 && x < kAreaSize && y >= 0 && y < kAreaSize) {
            // The same cross is drawn twice: first white and 3 px wide, then, after the pen change
            // at the end of the first pass, black and 1 px wide. The white rim keeps it visible on
            // dark and light cells alike.
            c.pen = Pen{colors::White, 3};
            for (int pass = 0; pass < 2; ++pass) {
                c.moveTo(x - 6, y);
                c.lineTo(x + 7, y);
                c.moveTo(x, y - 6);
                c.lineTo(x, y + 7);
                c.pen = Pen{colors::Black, 1};
            }
        }
    }
}

void Tdezibelarea::PlaceSpeakerMarkers() {
    // The positions are worked out from the speaker distance, the map's left edge and the picture
    // width, so the markers stay put after a change of SpeakerDistance until this is called.
    const std::array<int, 2> lefts = markerLefts(SpeakerDistance, PaintBox1->left(), Image1->width());
    Image1->setLeft(lefts[0]);
    Image2->setLeft(lefts[1]);
}

// Gives the 1-based grid indices of the point under a pixel. Both indices are written even when
// the result is false, so a caller must check the result before it uses them on the grids.
bool Tdezibelarea::pointUnder(int x, int y, int& a, int& b) const {
    a = pointUnderPixel(x, PixelStep);
    b = pointUnderPixel(y, PixelStep);
    return a > 0 && b > 0;
}

void Tdezibelarea::PaintBox1MouseMove(Control&, ShiftState, int x, int y) {
    // Stored before the check below, because PaintBox1Click gets no coordinates and works from
    // this position. A position without a grid point is stored too, and the click then does
    // nothing.
    LastMousePosition = {x, y};
    int a = 0, b = 0;
    if (!pointUnder(x, y, a, b)) return;
    Grids.ensure();
    const std::size_t at = std::size_t(InterferenceGrids::at(a, b));
    const double level = Grids.level[at];
    // The map's floor (a cancellation) and anything as deep lie below the scale.
    const bool belowScale = level < kLowestShownLevel || level <= float(-ReferenceLevel);
    // Two numbers are shown: the level relative to ReferenceLevel with its sign, and the absolute
    // one. A level of -3 with a ReferenceLevel of 90 reads -3.0 and 87.0.
    const std::string levels =
        belowScale ? belowScaleText(0) + " / " + belowScaleText(ReferenceLevel)
                   : SignedNumberText(LocalizeDecimalMark(formatFixed(level, 1), 0)) + "dB / " +
                         LocalizeDecimalMark(formatFixed(level + ReferenceLevel, 1), 0) + "dB";
    // The grids hold the distances in millimetres; a tenth of that is centimetres, shown without
    // decimals.
    const std::string l = formatFixed(Grids.distance1[at] / 10, 0);
    const std::string r = formatFixed(Grids.distance2[at] / 10, 0);
    // Pixel columns are taken directly as centimetres. Rows get 25 added, so the top row of the
    // map reads y=25cm.
    const std::string place = std::to_string(x) + "cm, y=" + std::to_string(y + 25) + "cm, ";
    setCaption(isEnglish() ? "Interference (cursor position: x=" + place + "distance L=" + l + "cm, R=" + r +
                                 "cm): " + levels
                           : "Interferenzen (Cursor-Position: x=" + place + "Abstand L=" + l + "cm, R=" + r +
                                 "cm): " + levels);
}

void Tdezibelarea::PaintBox1Click(Control&) {
    int a = 0, b = 0;
    // Steps outside 1 to 32 and positions without a grid point leave both distance fields as they
    // are.
    if (PixelStep < 1 || PixelStep > 32 || !pointUnder(LastMousePosition.x, LastMousePosition.y, a, b)) return;
    Grids.ensure();
    const std::size_t at = std::size_t(InterferenceGrids::at(a, b));
    // The distances are written as whole centimetres. The cross that drawMapScale places from
    // these two fields can therefore sit slightly beside the clicked point.
    Edit9->setText(formatFixed(Grids.distance1[at] / 10, 0));
    Edit10->setText(formatFixed(Grids.distance2[at] / 10, 0));
}

void Tdezibelarea::Image1MouseMove(Control&, ShiftState, int, int) {
    const std::string x = std::to_string(roundHalfEven(SourceX1));
    const std::string y = formatFixed(SourceY1, 0);
    setCaption(isEnglish() ? "Interferences (1st speaker position x=" + x + "cm, y= " + y + " cm)"
                           : "Interferenzen (Lautsprecher 1 Position x=" + x + "cm, y= " + y + " cm)");
}

void Tdezibelarea::Image2MouseMove(Control&, ShiftState, int, int) {
    const std::string x = std::to_string(roundHalfEven(SourceX2));
    const std::string y = formatFixed(SourceY2, 0);
    setCaption(isEnglish() ? "Interferences (2nd speaker position x=" + x + "cm, y= " + y + " cm)"
                           : "Interferenzen (Lautsprecher 2 Position x=" + x + "cm, y= " + y + " cm)");
}

// ---- the response chart at the chosen point -----------------------------------------

namespace {

/// Pixels left of the chart for its level labels.
constexpr int kLevelLabelRoom = 16;

/// The chart's geometry, as every drawing computes it.
struct ResponseChart {
    // top + height always equals bottom, as responseChart fills them; ltop is the level in dB at
    // the top edge.
    int left = 0, top = 0, width = 0, height = 0, bottom = 0;
    double ltop = 0;
    // The chart always spans 35 dB from top to bottom and the three decades from 20 Hz to 20 kHz
    // from left to right.
    double perDb() const { return height / 35.0; }
    double perDecade() const { return width / 3.0; }
    // Both products are rounded separately, so the level ltop falls exactly on top. With a height
    // of 350 and ltop = 105, one dB is 10 px and a level of 95 lies 100 px below the top.
    int y(double level) const {
        return top + int(roundHalfEven(ltop * perDb())) - int(roundHalfEven(level * perDb()));
    }
    // 20 Hz falls on the left edge; with a width of 900, 200 Hz lies 300 px further right. The
    // frequency must be above 0 because of the logarithm.
    int x(double f) const { return left + int(roundHalfEven((std::log10(f) - std::log10(20.0)) * perDecade())); }
};

// The geometry is worked out anew from the current window size on each call and stored nowhere.
// Drawing and mouse read-out both use it, which keeps the value under the cursor in step with the
// picture.
ResponseChart responseChart(const Tdezibelarea& w) {
    ResponseChart c;
    // The level labels stand right-aligned left of the chart.
    c.left = AppSettings.spaceside + kLevelLabelRoom;
    c.top = w.GroupBox3->top() + w.GroupBox3->height() + 8;
    c.height = w.clientHeight() - c.top - AppSettings.spacebottom;
    // The label room is taken off once and the side margin twice, so left + width ends exactly at
    // the right margin.
    c.width = w.clientWidth() - 2 * AppSettings.spaceside - kLevelLabelRoom;
    c.bottom = w.clientHeight() - AppSettings.spacebottom;
    // The louder speaker alone decides the scale: 92 dB rounds to 90 and gives a top of 105, so
    // the chart runs from 70 to 105. The top ends up 10 to 20 dB above that level and is always a
    // multiple of 5, so grid lines meet both edges.
    c.ltop = 10 * double(roundHalfEven(MaxFloat(w.LoneLevel1, w.LoneLevel2) / 10)) + 15;
    return c;
}

}  // namespace

bool Tdezibelarea::responseChartFits() const {
    const ResponseChart g = responseChart(*this);
    // The 1001 px count the label room as part of the chart, so it is taken off again before
    // comparing with the bare plot width of at least 985.
    return g.height >= 101 && g.width >= 1001 - kLevelLabelRoom;
}

void Tdezibelarea::drawTooSmallNote() {
    const ResponseChart g = responseChart(*this);
    Canvas& c = canvas();
    c.font = Font{};
    c.brush.style = BrushStyle::Clear;
    const std::string text =
        isEnglish() ? "window too small for the response" : "Fenster zu klein für den Frequenzgang";
    // In a very low window the chart's top can lie below the visible area; the minimum then pulls
    // the note up to 4 px above the bottom edge.
    frame::textOnBackground(c, g.left, std::min(g.top, clientHeight() - c.textHeight(text) - 4), text);
}

void Tdezibelarea::drawChartReasonIfWanted() {
    const ResponseChart g = responseChart(*this);
    // The order matters: no text at all when the chart is switched off, then the size note, and
    // the reason for a missing value only if there is room for the chart.
    if (!CheckBox3->checked()) return;
    if (!responseChartFits()) {
        drawTooSmallNote();
        return;
    }
    if (SingleValueValid) return;
    frame::ChartFrame area;
    area.left = g.left;
    area.right = g.left + g.width;
    area.top = g.top;
    area.bottom = g.bottom;
    frame::drawChartReason(canvas(), area, frame::invalidDesignReason(isEnglish()));
}

void Tdezibelarea::DrawPositionResponseChart() {
    const ResponseChart g = responseChart(*this);
    // Cleared first so that both early returns leave it false; FormMouseMove reads values off the
    // chart only while it is set.
    ChartShown = false;
    if (!CheckBox3->checked()) return;
    if (!responseChartFits()) {
        drawTooSmallNote();
        return;
    }
    ChartShown = true;
    const bool english = isEnglish();
    Canvas& c = canvas();
    const int right = clientWidth() - AppSettings.spaceside;
    c.font = Font{};
    c.brush.style = BrushStyle::Clear;
    // The light grid: levels every 5 dB, then the frequencies.
    c.pen = frame::chartGridPen();
    // ltop is a whole number, so the cast loses nothing. For ltop = 105 the lines stand at 70, 75
    // and so on up to 105.
    const int lowest = int(g.ltop) - 35;
    for (int level = lowest; level <= int(g.ltop); ++level) {
        if (level % 5 != 0) continue;
        c.moveTo(g.left, g.y(level));
        c.lineTo(right, g.y(level));
    }
    // An extra line at half the height, 17.5 dB below the top and thus midway between two of the 5
    // dB lines.
    c.moveTo(g.left, g.top + int(roundHalfEven(g.height / 2.0)));
    c.lineTo(right, g.top + int(roundHalfEven(g.height / 2.0)));
    std::vector<int> frequencies;
    // The step grows with the frequency, and each run starts above the end of the one before, so
    // no frequency is listed twice. The same list serves the grid lines and their labels, in
    // rising order, which the overlap check below relies on.
    for (int f = 20; f <= 100; f += 10) frequencies.push_back(f);
    for (int f = 200; f <= 1000; f += 100) frequencies.push_back(f);
    for (int f = 2000; f <= 10000; f += 1000) frequencies.push_back(f);
    for (int f = 12000; f <= 20000; f += 2000) frequencies.push_back(f);
    for (int f : frequencies) {
        c.moveTo(g.x(f), g.top);
        c.lineTo(g.x(f), g.bottom);
    }
    // The dark frame over it.
    c.pen = frame::chartFramePen();
    c.moveTo(g.left, g.top);
    c.lineTo(right, g.top);
    c.lineTo(right, g.bottom);
    c.lineTo(g.left, g.bottom);
    c.lineTo(g.left, g.top);
    // Level labels right-aligned left of the frame, on their background.
    for (int level = lowest; level <= int(g.ltop); ++level) {
        if (level % 5 != 0) continue;
        const std::string text = std::to_string(level);
        frame::textOnBackground(c, g.left - 3 - c.textWidth(text), g.y(level) - c.textHeight(text) / 2, text, 1);
    }
    // Frequency labels centred under their lines; one that would touch the
    // one before it or run past the window's edge is left out.
    int labelEnd = -1000;
    for (int f : frequencies) {
        const double l = std::log10(double(f));
        // The limit is about 0.707, so labels go to frequencies whose leading digits are at most
        // 5: 50 has a fraction of 0.699 and passes, 60 has 0.778 and is skipped.
        if (l - std::floor(l) > 7 / std::log(19980.0)) continue;
        std::string text = frequencyLabel(f);
        // The padding is removed before measuring, otherwise a short label such as "1k" would be
        // centred with its blank and stand too far right.
        text.erase(0, text.find_first_not_of(' '));
        const int tw = c.textWidth(text);
        const int tx = g.x(f) - tw / 2;
        if (tx < labelEnd + 6 || tx + tw > clientWidth() - 4) continue;
        frame::textOnBackground(c, tx, clientHeight() - AppSettings.spacetext, text, 1);
        labelEnd = tx + tw;
    }
    // The lone levels in red; their texts follow every line, on their background.
    frame::ChartTexts texts;
    c.pen = Pen{colors::Red, 1};
    c.font.color = colors::Red;
    const double loud = MaxFloat(LoneLevel1, LoneLevel2);
    const double quiet = LoneLevel1 < LoneLevel2 ? LoneLevel1 : LoneLevel2;
    const int yLoud = g.y(loud);
    c.moveTo(g.left + 2, yLoud);
    c.lineTo(g.x(20000) + 2, yLoud);
    texts.add(c, g.left + 3, yLoud - 15,
              english ? "loudest driver alone " + formatFixed(loud, 1) + "dB"
                      : "lautester LS allein " + PointToComma(formatFixed(loud, 1)) + " dB");
    const double difference = loud - quiet;
    const int yQuiet = g.y(quiet);
    // Below 0.5 dB apart the two lines would nearly coincide. The louder level lies 10 to 20 dB
    // under the top, so a level almost 25 dB lower can fall past the 35 dB shown; the last
    // condition catches that and keeps 15 px for the text under the line.
    if (difference > 0.5 && difference < 25 && yQuiet <= g.bottom - 15) {
        c.moveTo(g.left + 2, yQuiet);
        c.lineTo(g.x(20000) + 2, yQuiet);
        texts.add(c, g.left + 3, yQuiet + 3,
                  english ? "quieter driver alone " + formatFixed(quiet, 1) + " dB"
                          : "leiser LS allein " + PointToComma(formatFixed(quiet, 1)) + " dB");
    }
    // The tone of the map in green (none for a frequency that is no tone).
    if (Frequency > 0) {
        c.pen = Pen{colors::Green, 1};
        const int x = g.x(Frequency);
        c.moveTo(x, g.top);
        c.lineTo(x, g.bottom);
    }
    // The response in blue, 2 px, limited to the bottom line.
    if (PositionResponse.size() == FrequencyGrid().size()) {
        c.pen = frame::chartCurvePen(colors::Blue);
        const int first = FrequencyToIndex(20);
        const int last = FrequencyToIndex(20000);
        std::vector<Point> points;
        const int y0 = g.y(PositionResponse[std::size_t(first)]);
        // The first point is set on the left edge itself, because the grid frequency found for 20
        // Hz need not be exactly 20.
        points.push_back({g.left, y0 > g.bottom ? g.bottom : y0});
        for (int k = first; k <= last; ++k) {
            const int y = g.y(PositionResponse[std::size_t(k)]);
            const Point p{g.x(IndexToFrequency(k)), y > g.bottom ? g.bottom : y};
            // Neighbouring grid frequencies often fall on the same pixel; repeated points are
            // dropped to keep the polyline short.
            if (!(p == points.back())) points.push_back(p);
        }
        c.polyline(points);
    }
    c.font.color = colors::Red;
    texts.draw(c);
    c.font.color = colors::Black;
    c.textOut(clientWidth() - 32, g.top - 15, "dB");
    c.pen = Pen{colors::Black, 1};
}

void Tdezibelarea::FormMouseMove(Control&, ShiftState shift, int x, int y) {
    const ResponseChart g = responseChart(*this);
    const bool english = isEnglish();
    if (ChartShown && x >= AppSettings.spaceside && x <= clientWidth() - AppSettings.spaceside && y >= g.top &&
        y <= g.bottom) {
        setCursor(Cursor::Cross);
        // The inverse of ResponseChart::x: with a width of 900, a cursor 300 px right of the
        // chart's left edge gives 20 * 10 = 200 Hz.
        const int f = int(roundHalfEven(20 * std::pow(10.0, (x - g.left) / g.perDecade())));
        if (shift.left) {
            // With the left button held the read-out follows the curve at this frequency, and an
            // empty response reads as 0. Without the button it gives the level at the cursor's own
            // height.
            const double level = PositionResponse.empty() ? 0 : PositionResponse[std::size_t(FrequencyToIndex(f))];
            setCaption(english ? "Interference curve f=" + std::to_string(f) + "Hz: " + formatFixed(level, 1) + "dB"
                               : "Interferenzen Kurve f=" + std::to_string(f) + "Hz: " +
                                     PointToComma(formatFixed(level, 1)) + "dB");
        } else {
            // The inverse of ResponseChart::y: 100 px below the top at 10 px per dB and ltop = 105
            // reads 95 dB.
            const double level = g.ltop - (y - g.top) / g.perDb();
            setCaption((english ? "Interference cursor f=" : "Interferenzen Cursor f=") + std::to_string(f) +
                       "Hz: " + LocalizeDecimalMark(formatFixed(level, 1), 0) + "dB");
        }
        return;
    }
    setCursor(Cursor::Default);
    setCaption(english ? "Interference" : "Interferenzen");
}

// ---- the section [interferenz] ------------------------------------------------------

void Tdezibelarea::WriteInterferenceConfig() {
    // A group with neither of its first two buttons checked is written as 3.
    const int freqSelect = RadioButton1->checked() ? 1 : RadioButton2->checked() ? 2 : 3;
    const int env = Radioenv1->checked() ? 1 : Radioenv2->checked() ? 2 : 3;
    const char* s = "interferenz";
    Frame.writeConfig(SaveDialog1.fileName, [&](IniText& t) {
            // Fields are stored as the text they hold, without parsing. Temperature and air speed
            // are both written, and tempselect decides which of them is read back.
            t.set(s, "temp", Edit1->text());
            t.set(s, "tempselect", CheckBox1->checked() ? "1" : "0");
            t.set(s, "airspeed", Edit2->text());
            t.set(s, "Sfreq1", Edit3->text());
            t.set(s, "Swave1", Edit4->text());
            t.set(s, "Speriod1", Edit13->text());
            t.set(s, "SFreqselect", std::to_string(freqSelect));
            t.set(s, "Sphase1", Edit5->text());
            t.set(s, "Sphase2", Edit6->text());
            t.set(s, "Sdelay1", Edit11->text());
            t.set(s, "Sdelay2", Edit12->text());
            t.set(s, "SSPL1", Edit7->text());
            t.set(s, "SSPL2", Edit8->text());
            t.set(s, "SimColorIndex", std::to_string(ComboBox1->itemIndex()));
            t.set(s, "SimEnv", std::to_string(env));
            t.set(s, "SimLSabstand", std::to_string(ScrollBar2->position()));
            t.set(s, "SimLS1abstand", std::to_string(ScrollBar3->position()));
            t.set(s, "SimLSsamedistanz", CheckBox2->checked() ? "1" : "0");
            t.set(s, "SimLS2abstand", std::to_string(ScrollBar5->position()));
            t.set(s, "SimRes", std::to_string(ScrollBar1->position()));
            t.set(s, "SingleAbstand1", Edit9->text());
            t.set(s, "SingleAbstand2", Edit10->text());
            t.set(s, "ShowFreq", CheckBox3->checked() ? "1" : "0");
    });
}

void Tdezibelarea::ReadInterferenceConfig() {
    const IniFile ini(OpenDialog1.fileName);
    const char* s = "interferenz";
    // The section counts as present only if its entry "key" is 1. Otherwise the user is told and
    // no control has been changed yet.
    if (ini.readString(s, "key", "0") != "1") {
        frame::tell("no data found for this module", "Keine Daten für dieses Modul gefunden");
        return;
    }
    // A key the file does not hold leaves its control as it is; the user is
    // told which at the end.
    SectionKeys keys(ini, s);
    auto text = [&](const char* key, Edit* e) {
        if (keys.has(key)) e->setText(ini.readString(s, key, ""));
    };
    // Values outside the range move to the nearer limit: a SimLSabstand of 900 sets the bar to
    // 450.
    auto position = [&](const char* key, ScrollBar* bar, int fallback, int lo, int hi) {
        if (keys.has(key)) bar->setPosition(ClampInt(ini.readInteger(s, key, fallback), lo, hi));
    };
    // Stays false while the controls are filled one by one, and is set again after the single
    // computation at the end. A return added in between would have to restore it.
    CalcReady = false;
    const bool temperature = keys.has("tempselect") ? ini.readBool(s, "tempselect", true) : CheckBox1->checked();
    CheckBox1->setChecked(temperature);
    // Only the field that leads is loaded. The other text in the file is ignored, since one of the
    // two follows from the other.
    if (temperature)
        text("temp", Edit1);
    else
        text("airspeed", Edit2);
    const int freqSelect = keys.has("SFreqselect") ? ini.readInteger(s, "SFreqselect", 1) : (RadioButton2->checked() ? 2 : 1);
    if (freqSelect == 1) {
        RadioButton1->setChecked(true);
        text("Sfreq1", Edit3);
    } else if (freqSelect == 2) {
        RadioButton2->setChecked(true);
        text("Swave1", Edit4);
    }
    text("Sphase1", Edit5);
    text("Sphase2", Edit6);
    text("Sdelay1", Edit11);
    text("Sdelay2", Edit12);
    text("SSPL1", Edit7);
    text("SSPL2", Edit8);
    if (keys.has("SimColorIndex")) {
        // Clamped so that a number from the file cannot select an entry beyond the end of the
        // list.
        ComboBox1->setItemIndex(ClampInt(ini.readInteger(s, "SimColorIndex", 0), 0, kPaletteEntries - 1));
        // The entry shown is also the palette in use, as a pick in the list makes it.
        usePaletteOfList();
    }
    position("SimLSabstand", ScrollBar2, 100, 3, 450);
    const bool same = keys.has("SimLSsamedistanz") ? ini.readBool(s, "SimLSsamedistanz", true) : CheckBox2->checked();
    CheckBox2->setChecked(same);
    position("SimLS1abstand", ScrollBar3, 50, 20, 100);
    // With equal distances chosen, the second speaker's own value in the file is not put into its
    // bar.
    if (!same) position("SimLS2abstand", ScrollBar5, 50, 20, 100);
    position("SimRes", ScrollBar1, 3, 0, 6);
    if (keys.has("ShowFreq")) CheckBox3->setChecked(ini.readBool(s, "ShowFreq", false));
    text("SingleAbstand1", Edit9);
    text("SingleAbstand2", Edit10);
    // Runs once, after all controls hold their new values, so the field is never computed from a
    // mix of old and loaded settings.
    ComputeInterferenceField();
    CalcReady = true;
    keys.tellWhenIncomplete();
}
