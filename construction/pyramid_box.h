#pragma once
// The numbers of the pyramid window: a regular pyramid or frustum of n
// corners from its inner volume, inner bottom edge and (frustum) inner top
// edge, built of panels of one thickness. Lengths mm, volumes l, angles
// degrees. Plain functions on doubles; the window is Tpyramidebox.

#include <string>

#include "platform/canvas.h"

namespace pyramid {

struct Input {
    int n = 4;            ///< corners, 3..16
    double Bi = 300;      ///< inner bottom edge, mm
    double Bt = 100;      ///< inner top edge of a frustum, mm
    double T = 21;        ///< panel thickness, mm
    double Vi = 30;       ///< inner volume, l
    bool frustum = false;
};

struct Result {
    double c = 0;                          ///< cot(pi/n)
    double Bo = 0, Bto = 0;                ///< outer bottom and top edges, mm
    double Ai = 0, Ao = 0, Ati = 0, Ato = 0;  ///< polygon areas, mm²
    double hi = 0, Ho = 0;                 ///< inner and outer height, mm
    double alpha = 0;                      ///< tilt of the side panels, degrees
    double Vo = 0;                         ///< outer volume, l
    double leg = 0;                        ///< slanted edge of a side panel, mm
    double ph = 0;                         ///< height of a side panel, mm
};

/// The thickest panel, mm: beyond it no box is computed (as in the cuboid).
constexpr double kMaxThickness = 100;
/// The inputs the window computes with: n >= 3, 2 <= T <= 100, 0.1 <= Vi <= 10000.
bool inputsValid(const Input& in);
bool volumeInRange(double Vi);
bool thicknessInRange(double T);

/// `CalcPyramidBox` steps 4 to 6. The tilt is that of the panel's centre
/// line: arctan(2 hi / ((Bi - Bt) c)), over the apothem difference; the
/// panel height runs along it and the leg is the panel's slanted edge
/// sqrt(ph² + ((Bo - Bto)/2)²), so every number of corners is exact. A
/// pyramid's side panels stand on the bottom panel, their outer faces T
/// from the inner ones: Ho = hi + T + T/cos(alpha), the outer edge and the
/// panels taken on the bottom panel's top face.
Result CalcPyramidBox(const Input& in);

/// The weight of the wood, kg, or -1 when there is none to show.
double panelWeight(double Vi, double Vo, double density);

/// The top bar's maximum for a bottom edge: Int(0.9 Bi).
int topEdgeMaximum(int Bi);

struct DrawingInput {
    Input in;
    Result r;
    bool computed = false;  ///< the current inputs gave `r`
    int clientWidth = 0, clientHeight = 0;
    int spaceside = 20, spacebottom = 25;
    int topLimit = 160;
    bool english = false;
};

/// Side view with rulers, the panel text and the top view; a reason when
/// nothing can be drawn.
void DrawPyramidBox(platform::Canvas& c, const DrawingInput& d);

}  // namespace pyramid
