#pragma once
// The cuboid enclosure as plain numbers: a standing box of panels of one
// thickness, rectangular (optionally with square corner rods glued into the
// twelve inner edges) or with a rear narrower or wider than the front (a
// trapezoid in top view, slanted side panels, no rods). Lengths in mm,
// volumes in litres, angles in degrees.

#include <array>
#include <string>

namespace cuboid {

/// The panels of a box: front width W, rear width Wr (= W when
/// rectangular), height H, thickness T and the rods' cross-section a x b.
struct Panels {
    double W = 400;
    double Wr = 400;
    double H = 500;
    double T = 21;
    double a = 35;
    double b = 50;
    bool rods = false;          ///< corner rods used (rectangular boxes only)
    bool rectangular = true;
};

/// What a mode computes; `computed` false when an input is out of range or a
/// divisor would be zero (the mode's results then show as not computable).
struct Result {
    bool computed = false;
    double D = 0;       ///< outer depth, mm
    double Vi = 0;      ///< inner volume, l
    double Vo = 0;      ///< outer volume, l
    double Vr = 0;      ///< volume of the corner rods, l
    double alpha = 0;   ///< slant angle of the side panels, degrees
    double s = 0;       ///< slant length of a side panel (top view), mm
};

/// Vi from the inner volume: D = 2T + Vi·10^6/(Hi·Wi) without rods,
/// D = 2T + (Vi·10^6 + 4ab·Hi + 4ab·Wi - 8a²b - 8ab²)/(Hi·Wi - 4ab) with,
/// `FindSlantedDepth`(Vi·10^6/Hi) for a different rear width.
Result CalcCuboidFromInnerVolume(const Panels& p, double Vi);
/// Vo given: D = Vo·10^6/(W·H), or /((W + Wr)/2·H) for a slanted box.
Result CalcCuboidFromOuterVolume(const Panels& p, double Vo);
/// D given: both volumes by the formulas of the shape.
Result CalcCuboidFromDepth(const Panels& p, double D);

/// The outer depth whose inner top-view area A(d) = d/2·(W + Wr - 4T/cos α),
/// α = arctan((W - Wr)/(2(d + 2T))), comes closest to `A0` (mm²) over the
/// integer inner depths d from floor(A0/(max(W, Wr) - 2T)) (at least 1) to
/// ceil(A0/(min(W, Wr) - 2T)); ties go to the deeper box; the result 2T + d
/// is rounded, halves to even. A(d) rises with d wherever it is not
/// negative, so the closest depth is found by bisection. 0 when
/// min(W, Wr) - 2T is not above zero (not computable).
int FindSlantedDepth(double A0, double W, double Wr, double T);
/// The same by scanning every depth between the bounds: the reference the
/// bisection is tested against (slow for large bounds).
int FindSlantedDepthByScan(double A0, double W, double Wr, double T);

/// Standing-wave frequencies along the inner width, height and depth,
/// 343000/(2·inner) Hz, 0 where the outer size is not above 2T.
struct StandingWaves {
    double fW = 0, fH = 0, fD = 0;
};
StandingWaves standingWaves(const Panels& p, double D);
/// The longest inner length, mm, the axis of the box's lowest standing
/// wave: the inner width (left out with |α| > 1°, as `resonanceText` does),
/// height or depth; 0 when the walls leave no inside.
double longestInside(const Panels& p, double D, double alpha);
/// "Resonanzfrequenzen (Hz) : " / "resonance frequencies (Hz) : " and the
/// frequencies without decimals; with |α| > 1° the width is left out; a
/// text equal to fW's (or, with the width left out, fH's) is left out.
std::string resonanceText(const StandingWaves& f, double alpha, bool english);

/// Weight of the panels, kg: ρ/1000·(Vo - Vi) when 0.1 <= Vi <= 10000, Vi < Vo
/// and ρ > 1 kg/m³; negative when not computable.
double panelWeight(double Vi, double Vo, double density);

/// The three lines of the cut list for panel arrangement `item` (0 "-":
/// the inner dimensions; 1..6 the panels, glue joint g mm): front/back,
/// sides, lid/bottom. "-" in all three unless 5 <= T <= 100, H > 100, W > 80,
/// D >= 50 (finite) and the walls leave an inside in every direction.
std::array<std::string, 3> cutListLines(const Panels& p, double D, int item, double glue, bool english);

}  // namespace cuboid
