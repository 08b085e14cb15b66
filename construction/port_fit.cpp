/*
 * Words a vent's cut-out, its fit inside the box and a driver too large for the front as German or
 * English lines, and draws a driver's size text onto a front view. Comparisons use the unrounded
 * sizes; the texts show whole millimetres.
 */
#include "construction/port_fit.h"

#include "core/number_text.h"

namespace construction {

namespace {

std::string mm(double v) { return formatFixed(v, 0) + " mm"; }

}  // namespace

std::string portCutOutText(const HandedPort& p, bool english) {
    const std::string count = p.count > 1 ? std::to_string(p.count) + " x " : "";
    // A tube's hole takes the outer diameter: a = 100 with wall = 5 gives 110 mm.
    if (p.shape == 1)
        return (english ? "cut-out tube: " : "Ausschnitt Rohr: ") + count + "d = " + mm(p.a + 2 * p.wall);
    return (english ? "cut-out tunnel: " : "Ausschnitt Tunnel: ") + count + formatFixed(p.a, 0) + " mm x " + mm(p.b);
}

std::string portFitText(double lengthMm, double innerDepth, double innerHeight, bool english) {
    // Negated so that a NaN length yields no line as well; a length equal to the depth still fits.
    if (!(lengthMm > innerDepth)) return "";
    const std::string port = (english ? "port " : "Rohr ") + mm(lengthMm);
    if (lengthMm <= innerHeight)
        return port + (english ? " longer than the inner depth " : " länger als die innere Tiefe ") + mm(innerDepth) +
               (english ? " (fits only along the height)" : " (passt nur in der Höhe)");
    return port + (english ? " does not fit: inner depth " : " passt nicht: innere Tiefe ") + mm(innerDepth) +
           (english ? ", inner height " : ", innere Höhe ") + mm(innerHeight);
}

void driverSizeText(platform::Canvas& c, const std::string& text, int cx, int cy, int r, int frontTop) {
    const int w = c.textWidth(text), h = c.textHeight(text);
    const platform::Brush brush = c.brush;
    c.brush.style = platform::BrushStyle::Clear;
    const int gap = cy - r - frontTop;
    // The gap above the circle must hold the text plus 4 px: h = 13 needs 17.
    c.textOut(cx - w / 2, gap >= h + 4 ? cy - r - 2 - h : cy + 2, text);
    c.brush = brush;
}

std::string driverNoFitText(double space, double needed, bool english) {
    return (english ? "driver does not fit the front: " : "Chassis passt nicht: Front ") + mm(space) + " < " +
           mm(needed);
}

}  // namespace construction
