#pragma once
// The numbers of the trapezoid (car subwoofer) window: a wedge with a
// vertical front, horizontal bottom and lid and a sloping back, from its
// inner volume (mode 1), outer volume (mode 2) or width (mode 3); the
// optional corner rods, the housing resonances, the weight and the cut list
// of six ways of joining the panels. Lengths mm, volumes l, angles degrees.
// Plain functions on doubles; the window is Ttrapezbox (trapezoid_window).

#include <array>
#include <string>

namespace trapez {

/// The window's working values.
struct Working {
    double Vi = 60, to = 300, tu = 400, h = 400, s = 21, x = 35, y = 50;
    double b = 0, Va = 0, hs = 0, alpha = 0, sw = 0, br = 0, L = 0, fb = 0, fh = 0;
    double A = 0;  ///< inner side area, mm²
};

/// Slant length, tilt, horizontal slant thickness and inner side area of
/// the current h, to, tu and s, computed whether or not the box is valid.
void commonGeometry(Working& w);
/// The conditions every mode shares (all but its own input).
bool geometryValid(const Working& w);
bool rodsInRange(double x, double y);

/// The three modes; `rods` is the rod box. Modes 2 and 3 take their input
/// (Va, b) from `w`. They return whether the validity test passed.
bool CalcTrapezFromInnerVolume(Working& w, bool rods);
bool CalcTrapezFromOuterVolume(Working& w, bool rods);
bool CalcTrapezFromWidth(Working& w, bool rods);

/// The two resonances' text, or "-" when the box has none.
std::string resonanceText(Working& w, bool english);

/// "min": the smallest outer edge e for a driver of `diaCm` and panels of `t`.
double smallestEdge(double diaCm, double t);
/// The mean depth for an e × e cross-section in mode 1 or 2; -1 when it
/// cannot be computed (e too small).
double smallestDepth(int mode, const Working& w, double e);

/// The wood, kg, or -1 when there is none to show.
double panelWeight(const Working& w, double density);

/// The cut list: `Label14` .. `Label20` (glue, front, bottom, lid, slant,
/// side, cutting width) for a variant 0..6 and a glue of `glue` mm. Also
/// stores the cutting width into `w.sw`.
std::array<std::string, 7> cutList(Working& w, int variant, double glue, bool english);

}  // namespace trapez
