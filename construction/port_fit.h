#pragma once
// A vent handed from the volume correction into a box window: its cut-out
// in the baffle and whether its length fits inside the box. Lengths mm.

#include <optional>
#include <string>

#include "platform/canvas.h"

namespace construction {

/// One vent group as the volume correction holds it.
struct HandedPort {
    int shape = 1;          ///< 1 round tube, 2..8 tunnels (the volume correction's shapes)
    double a = 0, b = 0;    ///< inner size: the tube's diameter (a), or the tunnel's a × b, mm
    double wall = 0;        ///< the tube's wall, mm (round tubes only)
    double length = 0;      ///< mm
    int count = 1;
};

/// The cut-out line of the cut list: "Ausschnitt Rohr: d = 110 mm" /
/// "cut-out tube: d = 110 mm" (the tube's outer diameter), or a tunnel's
/// "Ausschnitt Tunnel: 75 mm x 75 mm", with "2 x " before it for two vents.
std::string portCutOutText(const HandedPort& p, bool english);

/// "" when the vent runs straight inside the inner depth; else one line
/// saying what it is longer than: the inner depth only (it fits only along
/// the height), or both.
std::string portFitText(double lengthMm, double innerDepth, double innerHeight, bool english);

/// The line a front view shows when the driver's circles do not fit:
/// "Chassis passt nicht: Front 300 mm < 323 mm" / "driver does not fit the
/// front: 300 mm < 323 mm" (`space` the front's smaller side, `needed` the
/// size the circles ask for).
std::string driverNoFitText(double space, double needed, bool english);
/// The driver's size text centred above its outer circle (radius r px,
/// centre cx, cy) where the front (top edge at y = frontTop) leaves room,
/// else centred below the centre, inside the inner circle.
void driverSizeText(platform::Canvas& c, const std::string& text, int cx, int cy, int r, int frontTop);
/// The height a drawing keeps free above itself for that line, px.
inline constexpr int kNoteHeight = 18;

}  // namespace construction
