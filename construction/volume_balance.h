#pragma once
// The numbers of the gross-volume balance: what stuffing gains, what the
// vents of the eight shapes, the shelves and the drivers take from a box,
// and the dimensions that keep a vent's cross-section when its shape
// changes. Lengths of vents in cm, their dimensions and the walls in mm,
// cross-sections in cm², volumes in litres.

namespace volume {

/// The program's zero tolerance.
inline constexpr double kZero = 1e-11;

/// Inner (Ai) and outer (Ao, with the vent's own walls) cross-section of
/// one vent of `shape` 1..8 with the dimensions a, b (mm), the tunnel wall
/// y and the tube wall z (mm). Ao is -1 when a or b is not above zero (for
/// every shape); both are 0 for a shape outside 1..8.
struct VentAreas {
    double Ai = 0;
    double Ao = 0;
};
VentAreas ventAreas(int shape, double a, double b, double y, double z);

/// The air a group of `count` vents takes from the box: (L - x/10)·m/1000·Ao
/// litres, over its length L (cm) less one box wall x (mm).
double ventDisplacement(double lengthCm, double boxWallMm, int count, double Ao);

/// The net volume behind the stuffing: Vn = Vac/(1 + F·Gs/10000), the saved
/// part Vs = Vac - Vn and the stuffed volume Vf = F/100·Vn; F and Gs in %.
struct Stuffing {
    double Vn = 0;
    double Vs = 0;
    double Vf = 0;
};
Stuffing stuffedNetVolume(double Vac, int F, int Gs);

/// k shelves of the edges e1, e2, e3 (mm): litres, -1 when an edge is below zero.
double shelfVolume(double e1, double e2, double e3, int k);

/// The dimensions a, b (mm) of `shape` with the single cross-section A (cm²);
/// shapes 7 and 8 run over the box's width, from the driver's diameter (cm).
struct VentDimensions {
    double a = 0;
    double b = 0;
};
VentDimensions VentDimensionsFromArea(int shape, double A, double driverDiaCm);

/// The parts of one balance, each as the window counts it (0 when unticked).
struct BalanceParts {
    double Vn = 0;   ///< net volume after the stuffing, -1 unreadable
    double Vd = 0;   ///< drivers
    double D1 = 0;   ///< vent group 1
    double D2 = 0;   ///< vent group 2
    double Va = 0;   ///< additional volume
    double Vp = 0;   ///< shelves
};
/// The gross volume, or false when a part makes it meaningless.
bool balanceValid(const BalanceParts& p);
double grossVolume(const BalanceParts& p);

}  // namespace volume
