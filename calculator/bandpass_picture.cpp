#include "calculator/bandpass_picture.h"

#include <cmath>
#include <vector>

#include "frame/chart_style.h"

namespace calc {

namespace {

constexpr int kLeft = 20, kRight = 300, kTop = 30, kAxis = 160;
constexpr double kSpan = 8;   // the axis runs from fm / 8 to 8 · fm
constexpr double kQ = 1.41421356;

/// x of the frequency f / fm on the logarithmic axis.
int xOf(double ratio) {
    return kLeft + int(std::lround((std::log(ratio) / std::log(kSpan) + 1) / 2 * (kRight - kLeft)));
}
/// y of a magnitude 0 .. 1.
int yOf(double magnitude) { return kAxis - int(std::lround(magnitude * (kAxis - kTop))); }
/// The band-pass of one octave: 1 at fm, 1/√2 at the band edges.
double magnitude(double ratio) {
    const double detune = kQ * (ratio - 1 / ratio);
    return 1 / std::sqrt(1 + detune * detune);
}

}  // namespace

void drawBandpassPicture(platform::Picture& picture) {
    using namespace platform;
    picture.setSize(320, 200, colors::White);
    Canvas& c = picture.canvas();
    const double edge = 1 / std::sqrt(2.0);   // f1 / fm, and fm / f2
    const int x1 = xOf(edge), xm = xOf(1), x2 = xOf(1 / edge), yEdge = yOf(magnitude(edge));
    // The frequency axis with its arrow, the level axis.
    c.pen = frame::chartFramePen();
    c.moveTo(kLeft, kAxis);
    c.lineTo(kRight + 10, kAxis);
    c.moveTo(kRight + 4, kAxis - 4);
    c.lineTo(kRight + 10, kAxis);
    c.lineTo(kRight + 4, kAxis + 4);
    c.moveTo(kLeft, kAxis);
    c.lineTo(kLeft, kTop - 14);
    // The marks of f1, fm and f2 up to the curve.
    c.pen = Pen{colors::Gray, 1, PenStyle::Dash};
    for (int x : {x1, x2}) {
        c.moveTo(x, kAxis);
        c.lineTo(x, yEdge);
    }
    c.moveTo(xm, kAxis);
    c.lineTo(xm, yOf(1));
    // The curve.
    std::vector<Point> curve;
    for (int x = kLeft; x <= kRight; x += 2) {
        const double ratio = std::pow(kSpan, 2.0 * (x - kLeft) / (kRight - kLeft) - 1);
        curve.push_back({x, yOf(magnitude(ratio))});
    }
    c.pen = frame::chartCurvePen(colors::Blue);
    c.polyline(curve);
    // B between the band edges, at their level.
    c.pen = Pen{colors::Black, 1};
    const int yB = yEdge + 22;
    c.moveTo(x1, yB);
    c.lineTo(x2, yB);
    for (int x : {x1, x2}) {
        const int d = x == x1 ? 5 : -5;
        c.moveTo(x + d, yB - 4);
        c.lineTo(x, yB);
        c.lineTo(x + d, yB + 4);
    }
    c.font.color = colors::Black;
    frame::textOnBackground(c, (x1 + x2) / 2 - 4, yB - 16, "B");
    frame::textOnBackground(c, x1 - 6, kAxis + 6, "f1");
    frame::textOnBackground(c, xm - 7, kAxis + 6, "fm");
    frame::textOnBackground(c, x2 - 6, kAxis + 6, "f2");
    frame::textOnBackground(c, kRight - 2, kAxis + 6, "f");
}

}  // namespace calc
