/*
 * Paints a fixed-size picture of curve-shape data and shows it in a small form. The form starts
 * with an empty picture; FormShow has it painted at the first showing and refreshes the language
 * at each one. Painting fetches the shapes once and hands the same vector to the response plot,
 * the legend and the cut-off plot. All three pick the colour by index in that vector, so its order
 * ties a curve to its legend line. Both plots turn values into pixels through Plot.
 */
#include "boxes/closed_bandpass_pictures_window.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "boxes/box_frame.h"
#include "frame/window_texts.h"
#include "boxes/closed_bandpass_charts.h"
#include "boxes/closed_bandpass_picture.h"
#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"

using namespace platform;

// Starts as null and is not assigned here, so a user has to test it before calling show, as the
// closed band-pass window does.
Tswerte* swerte = nullptr;

namespace {

/// A picture window: no settings section, no files, no print or help button.
const frame::WindowRow kRow{"", frame::kBoxFamily, "", {"", "", "", 6}, "", frame::SaveKinds::ConfigOnly,
                            frame::PrintKind::None};

constexpr int kPictureWidth = 387;
constexpr int kPictureHeight = 442;

int roundInt(double x) { return int(roundHalfEven(x)); }

/// One plot of the picture: a rectangle and its value ranges.
struct Plot {
    int left, right, top, bottom;
    // xFirst must differ from xLast, and both must be positive when logX is set, because x divides
    // and takes logarithms of their ratio.
    double xFirst, xLast;   ///< logarithmic when `logX`
    // yTop is the value at the upper edge and must be greater than yBottom: pixels grow downwards
    // while values grow upwards.
    double yTop, yBottom;
    bool logX;
    int x(double v) const {
        // With a range of 0.1 to 10, the value 1 has the share log10(10) / log10(100) = 0.5, which
        // between 34 and 378 is pixel 206. Values outside the range are not held back here.
        const double share = logX ? std::log10(v / xFirst) / std::log10(xLast / xFirst)
                                  : (v - xFirst) / (xLast - xFirst);
        return left + roundInt(share * (right - left));
    }
    int y(double v) const {
        // Values beyond the range end on the plot's edge. For a range of 3 to -24 between pixels
        // 44 and 184, -3 gives 6 / 27 x 140 = 31.1, so pixel 75.
        const double clamped = std::clamp(v, yBottom, yTop);
        return top + roundInt((yTop - clamped) / (yTop - yBottom) * (bottom - top));
    }
};

/// A number with a decimal comma.
std::string comma(double value, int decimals) { return PointToComma(formatFixed(value, decimals)); }

// Indexed by the position of a shape in the vector, so a fifth shape would need a fifth colour.
const Color kShapeColors[4] = {colors::Blue, colors::Green, colors::Maroon, colors::Purple};

void drawGridAndFrame(Canvas& c, const Plot& p, const std::vector<double>& xs, const std::vector<double>& ys) {
    c.pen = Pen{colors::Silver, 1, PenStyle::Dot};
    for (double v : xs) {
        c.moveTo(p.x(v), p.top);
        c.lineTo(p.x(v), p.bottom);
    }
    for (double v : ys) {
        c.moveTo(p.left, p.y(v));
        c.lineTo(p.right, p.y(v));
    }
    c.pen = Pen{colors::Black, 1};
    // The frame comes after the grid and covers the line ends. The callers leave a clear brush
    // set, since a solid one would fill the rectangle over the grid.
    c.rectangle(p.left, p.top, p.right + 1, p.bottom + 1);
}

/// The normalised responses: each relative to its own maximum.
void drawResponses(Canvas& c, const std::vector<boxes::ShapeValueCurves>& shapes) {
    const Plot p{34, 378, 44, 184, 0.1, 10, 3, -24, true};
    drawGridAndFrame(c, p, {0.2, 0.3, 0.5, 0.7, 1, 2, 3, 5, 7}, {-21, -18, -15, -12, -9, -6, -3, 0});
    // Two red guide lines: 3 dB below each curve's maximum, and f / fm = 1.
    c.pen = Pen{colors::Red, 1};
    c.moveTo(p.left, p.y(-3));
    c.lineTo(p.right, p.y(-3));
    c.moveTo(p.x(1), p.top);
    c.lineTo(p.x(1), p.bottom);
    c.font.color = colors::Black;
    for (double level : {0.0, -6.0, -12.0, -18.0, -24.0})
        c.textOut(4, p.y(level) - 6, level < 0 ? std::to_string(int(level)) : "0");
    c.textOut(4, p.top - 16, "dB");
    const std::vector<std::pair<double, const char*>> marks = {{0.1, "0,1"}, {0.3, "0,3"}, {1, "1"},
                                                               {3, "3"},     {10, "10"}};
    for (const auto& [ratio, text] : marks) c.textOut(p.x(ratio) - 6, p.bottom + 3, text);
    c.textOut(p.left, p.bottom + 17, "f / fm,  fm = fs / Qts");

    // The levels are already held to the plot, but a pen two pixels wide would still paint over
    // its edge. The axis texts lie outside this rectangle and are therefore written before.
    c.setClipRect({p.left, p.top, p.right + 1, p.bottom + 1});
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const auto& response = shapes[i].response;
        // front() needs at least one point; normalisedResponse delivers 201.
        double maximum = response.front().level;
        for (const auto& point : response) maximum = std::max(maximum, point.level);
        std::vector<Point> points;
        // Subtracting the maximum puts every peak at 0 dB, a little below the top line at 3 dB, so
        // the shapes can be compared whatever their gain.
        for (const auto& point : response) points.push_back({p.x(point.ratio), p.y(point.level - maximum)});
        c.pen = Pen{kShapeColors[i], 2};
        c.polyline(points);
    }
    c.clearClipRect();
}

/// T1 and T2 of the design charts over the Qt range of every S, and the
/// quality at which the box is as loud as a closed box.
void drawCutoffFactors(Canvas& c, const std::vector<boxes::ShapeValueCurves>& shapes) {
    const Plot p{34, 378, 292, 404, 0.4, 2.0, 3.2, 0, false};
    drawGridAndFrame(c, p, {0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8}, {0.5, 1.0, 1.5, 2.0, 2.5, 3.0});
    c.font.color = colors::Black;
    for (double v : {0.0, 1.0, 2.0, 3.0}) c.textOut(8, p.y(v) - 6, comma(v, 0));
    for (double qt : {0.4, 0.8, 1.2, 1.6, 2.0}) c.textOut(p.x(qt) - 8, p.bottom + 3, comma(qt, 1));
    c.textOut(p.left, p.bottom + 17, "Gesamtgüte Qt");
    c.textOut(p.left + 4, p.top + 3, "fgo / fm");
    c.textOut(p.right - 60, p.y(0.3) - 6, "fgu / fm");

    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const auto& s = shapes[i];
        std::vector<Point> lower;
        std::vector<Point> upper;
        for (const auto& point : s.chart) {
            lower.push_back({p.x(point.qt), p.y(point.lowerFactor)});
            upper.push_back({p.x(point.qt), p.y(point.upperFactor)});
        }
        c.pen = Pen{kShapeColors[i], 2};
        c.polyline(lower);
        c.polyline(upper);
        // The quality of 0 dB efficiency, on the upper curve.
        const double breakQt = boxes::bandpassGainBreak(s.s);
        // The dot uses the unrounded break, not responseQt, so it sits on the curve and not on the
        // nearest hundredth.
        const int bx = p.x(breakQt);
        const int by = p.y(boxes::BandpassUpperFactor(s.s, breakQt));
        c.brush = Brush{kShapeColors[i], BrushStyle::Solid};
        c.ellipse(bx - 3, by - 3, bx + 4, by + 4);
        // The clear brush has to come back, because the code that follows expects hollow shapes.
        c.brush = Brush{colors::White, BrushStyle::Clear};
    }
}

}  // namespace

void drawShapeValuesPicture(Picture& picture) {
    picture.setSize(kPictureWidth, kPictureHeight, colors::White);
    Canvas& c = picture.canvas();
    c.brush = Brush{colors::White, BrushStyle::Clear};
    c.font = Font{};
    c.font.color = colors::Black;
    c.font.bold = true;
    c.textOut(8, 4, "Kurvenform S und Gesamtgüte Qt");
    c.font.bold = false;

    const std::vector<boxes::ShapeValueCurves> shapes = boxes::shapeValueCurves();
    drawResponses(c, shapes);

    // The legend: ripple and the range of Qt of every S.
    int y = 222;
    // Four lines from 222 in steps of 14 end at 264, so the fixed text at 278 follows directly; a
    // fifth line would fall on it.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const auto& s = shapes[i];
        c.font.color = kShapeColors[i];
        c.textOut(34, y, "S = " + comma(s.s, 1) + ":  Welligkeit " + comma(s.ripple, 2) + " dB,  Qt " +
                             comma(s.qtMinimum / 100.0, 2) + " .. " + comma(s.qtMaximum / 100.0, 2));
        y += 14;
    }
    c.font.color = colors::Black;
    c.textOut(34, 278, "Grenzfrequenzen; Punkt: Wirkungsgrad 0 dB, Qt = 1 / (2 S)");

    drawCutoffFactors(c, shapes);
}

Tswerte::Tswerte() : Form("swerte"), Frame(*this, kRow) {
    Frame.languageStep.set(frame::captionsStep(*this));
    createControls();
    setBorderStyle(platform::FormBorder::Single);
    // The handlers come last, when the controls they use exist.
    connectHandlers();
}

void Tswerte::createControls() {
    setClientSize(kPictureWidth, kPictureHeight);
    setHelpContext(6);
    Image1 = make<Image>(nullptr, "Image1");
    Image1->setBounds(0, 0, kPictureWidth, kPictureHeight);
    // The picture is drawn when the window is first shown: start-up stays quick.
    Image1->setPicture(std::make_shared<Picture>());
}

void Tswerte::connectHandlers() { OnShow = handler(this, &Tswerte::FormShow); }

void Tswerte::FormShow(Control&) {
    if (!pictureDrawn_) {
        drawShapeValuesPicture(Image1->picture());
        Image1->pictureChanged();
        // Set after the drawing, so that a drawing that throws is tried again at the next showing.
        pictureDrawn_ = true;
    }
    Frame.readLanguageAndHelp(SettingsStore());
    frame::applyLanguage(*this);
}

void Tswerte::SetCaptionsGerman() { setCaption("S-Werte und Güten bei geschlossenen Bandpässen"); }

void Tswerte::SetCaptionsEnglish() { setCaption("S values and qualities in contained band pass boxes"); }
