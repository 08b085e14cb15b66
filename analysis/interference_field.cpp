#include "analysis/interference_field.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/arithmetic.h"
#include "core/complex_math.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"

namespace analysis {

namespace {

constexpr double kTwoPi = 6.283185307179586477;

constexpr std::array<std::array<int, 24>, 3> kRainbow = {{
    {183, 250, 245, 247, 248, 251, 251, 248, 229, 192, 155, 117, 85, 56, 45, 25, 5, 2, 0, 0, 4, 0, 0, 0},
    {30, 30, 61, 92, 124, 158, 191, 226, 237, 236, 234, 228, 232, 232, 238, 240, 240, 250, 230, 160, 106, 6, 0, 0},
    {30, 1, 0, 0, 0, 1, 3, 2, 4, 4, 3, 0, 4, 0, 37, 92, 160, 222, 249, 249, 251, 210, 190, 157},
}};
constexpr std::array<std::array<int, 24>, 3> kThermo = {{
    {240, 244, 249, 246, 248, 244, 242, 248, 246, 247, 247, 249, 235, 200, 115, 32, 1, 1, 1, 2, 1, 0, 0, 20},
    {215, 136, 120, 97, 65, 22, 7, 33, 78, 125, 169, 216, 239, 254, 254, 225, 220, 192, 160, 150, 132, 100, 50,
     14},
    {220, 169, 155, 138, 121, 95, 63, 33, 5, 1, 1, 1, 1, 1, 1, 7, 22, 171, 140, 150, 176, 175, 121, 105},
}};
constexpr std::array<std::array<int, 24>, 3> kGlow = {{
    {255, 255, 255, 255, 255, 253, 251, 255, 244, 234, 235, 237, 224, 212, 202, 193, 176, 160, 136, 104, 84, 57, 26,
     0},
    {255, 242, 230, 219, 207, 197, 192, 170, 148, 126, 105, 84, 75, 65, 46, 27, 14, 0, 21, 16, 40, 33, 16, 0},
    {255, 200, 173, 131, 95, 79, 52, 15, 21, 28, 36, 44, 32, 21, 24, 27, 14, 0, 0, 2, 3, 0, 1, 0},
}};

Palette fromTable(const std::array<std::array<int, 24>, 3>& t) {
    Palette p{};
    for (int k = 1; k <= kPaletteColours; ++k)
        p[k] = {static_cast<std::uint8_t>(t[0][k - 1]), static_cast<std::uint8_t>(t[1][k - 1]),
                static_cast<std::uint8_t>(t[2][k - 1])};
    return p;
}

Palette reversed(const Palette& p) {
    Palette r{};
    for (int k = 1; k <= kPaletteColours; ++k) r[k] = p[25 - k];
    return r;
}

/// A scale palette: v_k = (25 - k) x 255 / 24 in the components the mask names (r, g, b).
Palette scale(bool r, bool g, bool b) {
    Palette p{};
    for (int k = 1; k <= kPaletteColours; ++k) {
        const auto v = static_cast<std::uint8_t>(roundHalfEven((25.0 - k) * 255.0 / 24.0));
        p[k] = {r ? v : std::uint8_t{0}, g ? v : std::uint8_t{0}, b ? v : std::uint8_t{0}};
    }
    return p;
}

std::uint8_t towards(std::uint8_t a, std::uint8_t b, double t) {
    return static_cast<std::uint8_t>(ClampInt(static_cast<int>(roundHalfEven(LinearInterpolate(0, a, 1, b, t))), 0, 255));
}

Rgb towards(const Rgb& a, const Rgb& b, double t) {
    return {towards(a.r, b.r, t), towards(a.g, b.g, t), towards(a.b, b.b, t)};
}

bool levelValid(double l) { return l > kZeroTolerance && l <= 200; }
bool phaseValid(double p) { return p >= -kTwoPi && p <= kTwoPi; }
bool delayValid(double d) { return d >= -1000 && d <= 1000; }

}  // namespace

double SplToPressure(double level) { return 2 * std::pow(10.0, level / 20 - 5); }

int ResolutionToPixelStep(int position) {
    switch (position) {
        case 0: return 10;
        case 1: return 8;
        case 2: return 6;
        case 3: return 4;
        case 4: return 3;
        case 5: return 2;
        default: return 1;
    }
}

std::string ResolutionQualityText(int position, bool english) {
    switch (position) {
        case 0: return english ? "very low" : "sehr niedrig";
        case 1: return english ? "low" : "niedrig";
        case 2: return english ? "medium" : "mittel";
        case 3: return english ? "good" : "gut";
        case 4: return english ? "higher" : "höher";
        case 6: return english ? "very high" : "sehr hoch";
        default: return english ? "high" : "hoch";
    }
}

float sourceAmplitude(float spl, float dist) {
    return static_cast<float>(std::pow(10.0, (spl - 20.0 * std::log10(dist / 1000.0)) / 20.0));
}

namespace {

/// What `TwoSourceLevelOfAmplitudes` computes from the tone and the phases,
/// worked out once for a whole grid: the same operations on the same values,
/// so that every level is the one the call gives, to the last bit.
struct PhasorSum {
    PhasorSum(float phase1, float phase2, float f, float c, double referenceLevel)
        : phase1(phase1), phase2(phase2), omega(kTwoPi * f), speedMm(c >= 1 ? 1000.0f * c : 343000.0f),
          floor(static_cast<float>(-referenceLevel)) {}
    // The phases and the speed stay 32-bit floats, as the call has them: a
    // double member set from a float has let the compiler keep the double
    // the float was rounded from.
    float phase1, phase2;
    double omega;    ///< 2 pi f
    float speedMm;   ///< mm/s
    float floor;     ///< the level of a magnitude up to 1e-7
    /// The level of the sources' amplitudes `a1`, `a2` at `dist1`, `dist2` mm.
    float level(float a1, float a2, float dist1, float dist2) const {
        const float theta1 = static_cast<float>(phase1 - omega * dist1 / speedMm);
        const float theta2 = static_cast<float>(phase2 - omega * dist2 / speedMm);
        const float re = a1 * std::cos(theta1) + a2 * std::cos(theta2);
        const float im = a1 * std::sin(theta1) + a2 * std::sin(theta2);
        const float m = std::sqrt(re * re + im * im);
        if (!(m > 1e-7f)) return floor;
        return 20.0f * std::log10(m);
    }
};

/// `colourIndex` of a level within -32..+12: the interpolation, with its
/// rounding half to even done by the addition of 2^52 (the sum's last place
/// is the unit there, and the index lies within 0..25).
int colourIndexWithin(float clampedLevel) {
    const double index = 1.0 + (double(clampedLevel) - 12.0) / (-32.0 - 12.0) * (24.0 - 1.0);
    const double rounded = (index + 0x1p52) - 0x1p52;
    return rounded < 1 ? 1 : rounded > 24 ? 24 : static_cast<int>(rounded);
}

/// The lowest level of colours 1..23 (element k - 1 for colour k). Each
/// step of the interpolation is a rounded operation that keeps the order of
/// its operands, so the index never rises as the level rises: a level within
/// -32..+12 has colour k from the lowest level of k up to that of k - 1.
/// Found float by float from `colourIndexWithin` itself, so that the map's
/// loop compares instead of dividing and gets the very indices the
/// interpolation gives.
const std::array<float, 23>& colourFloors() {
    static const std::array<float, 23> floors = [] {
        std::array<float, 23> out{};
        for (int k = 1; k <= 23; ++k) {
            float below = -32, at = 12;   // colour above k at `below`, k or less at `at`
            while (std::nextafter(below, at) != at) {
                const float middle = static_cast<float>((double(below) + double(at)) / 2);
                (colourIndexWithin(middle) > k ? below : at) = middle;
            }
            out[std::size_t(k - 1)] = at;
        }
        return out;
    }();
    return floors;
}

/// `colourIndexWithin` by the floors: a first guess from the slope, then
/// moved until the level lies from its colour's floor up to the next one's.
inline int colourIndexByFloors(float clampedLevel, const std::array<float, 23>& floors) {
    const float guess = (12.0f - clampedLevel) * (23.0f / 44.0f) + 1.5f;
    int index = guess >= 1 && guess < 25 ? static_cast<int>(guess) : 1;
    while (index < 24 && clampedLevel < floors[std::size_t(index - 1)]) ++index;
    while (index > 1 && clampedLevel >= floors[std::size_t(index - 2)]) --index;
    return index;
}

}  // namespace

float TwoSourceLevelOfAmplitudes(float a1, float a2, float phase1, float phase2, float dist1, float dist2, float f,
                                 float c, double referenceLevel) {
    return PhasorSum(phase1, phase2, f, c, referenceLevel).level(a1, a2, dist1, dist2);
}

float TwoSourceLevel(float spl1, float spl2, float phase1, float phase2, float dist1, float dist2, float f, float c,
                     double referenceLevel) {
    return TwoSourceLevelOfAmplitudes(sourceAmplitude(spl1, dist1), sourceAmplitude(spl2, dist2), phase1, phase2, dist1,
                                      dist2, f, c, referenceLevel);
}

double speedFromTemperature(double celsius) {
    if (!(celsius > -100)) return 0;
    return std::sqrt((celsius + 273.15) * 11.656929 / 0.02896);
}

double temperatureFromSpeed(double speed) { return speed * speed * 0.02896 / 11.656929 - 273.15; }

double delayedPhase(double phase, double delayMs, double f) { return phase - delayMs * f / 1000 * 2 * std::numbers::pi; }

int colourIndex(float clampedLevel) {
    if (!std::isfinite(clampedLevel))
        return ClampInt(static_cast<int>(roundHalfEven(LinearInterpolate(12, 1, -32, 24, clampedLevel))), 1, 24);
    // Beyond the range the interpolation only reaches further past 1 or 24.
    return colourIndexWithin(clampedLevel > 12 ? 12.0f : clampedLevel < -32 ? -32.0f : clampedLevel);
}

std::string legendLabelText(int m, double referenceLevel) {
    const int r = 12 - 4 * (m - 1);
    return (r > 0 ? "+" : "") + std::to_string(r) + " / " + formatFixed(referenceLevel + r, 0) + " dB";
}

PaletteTable buildFixedPalettes() {
    PaletteTable t;
    t.rows[1] = fromTable(kRainbow);
    t.rows[2] = reversed(t.rows[1]);
    t.rows[3] = fromTable(kThermo);
    t.rows[4] = fromTable(kGlow);
    t.rows[5] = scale(true, true, true);
    t.rows[6] = scale(true, false, false);
    t.rows[7] = scale(false, true, false);
    t.rows[8] = scale(false, false, true);
    t.rows[9] = scale(false, true, true);
    t.rows[10] = scale(true, false, true);
    t.rows[11] = scale(true, true, false);
    return t;
}

void setupPalettes(PaletteTable& table, const std::array<Rgb, 6>& c) {
    Palette& p = table.rows[12];
    p[1] = c[0];
    for (int k = 2; k <= 4; ++k) p[k] = towards(c[0], c[1], 0.25 * (k - 1));
    p[5] = c[1];
    for (int k = 6; k <= 9; ++k) p[k] = towards(c[1], c[2], 0.2 * (k - 5));
    p[10] = c[2];
    for (int k = 11; k <= 14; ++k) p[k] = towards(c[2], c[3], 0.2 * (k - 10));
    p[15] = c[3];
    for (int k = 16; k <= 19; ++k) p[k] = towards(c[3], c[4], 0.2 * (k - 15));
    p[20] = c[4];
    for (int k = 21; k <= 23; ++k) p[k] = towards(c[4], c[5], 0.25 * (k - 20));
    p[24] = c[5];
    table.rows[13] = reversed(p);
}

int pointUnderPixel(int pixel, int step) {
    if (step < 1 || pixel < 1 || pixel > kAreaSize) return 0;
    const int n = kAreaSize / step;
    if (n < 1) return 0;
    return ClampInt((pixel + step - 1) / step, 1, n);
}

PixelSpan cellPixels(int i, int step) { return {(i - 1) * step + 1, i * step}; }

std::array<int, 2> markerLefts(float speakerDistance, int mapLeft, int markerWidth) {
    if (speakerDistance > 24) {
        const float x1 = 240 - speakerDistance * 0.5f;
        const float x2 = speakerDistance * 0.5f + 240;
        return {static_cast<int>(roundHalfEven(x1)) + mapLeft - markerWidth / 2,
                static_cast<int>(roundHalfEven(x2)) + mapLeft - markerWidth / 2};
    }
    return {mapLeft + 214, mapLeft + 238};
}

MapScale mapScale(int gap1) {
    MapScale scale;
    const auto metres = [](int cm) { return cm == 0 ? std::string("0") : std::to_string(cm / 100) + " m"; };
    for (int cm = -200; cm <= 200; cm += 50) scale.across.push_back({240 + cm, cm % 100 == 0, cm % 100 == 0 ? metres(cm) : ""});
    for (int cm = 50; cm - gap1 <= kAreaSize; cm += 50) {
        if (cm - gap1 <= 0) continue;
        scale.down.push_back({cm - gap1, cm % 100 == 0, cm % 100 == 0 ? metres(cm) : ""});
    }
    return scale;
}

std::optional<MapPoint> pointAtDistances(double x1, double y1, double x2, double y2, double d1, double d2) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double d = std::hypot(dx, dy);
    if (!(d1 > 0 && d2 > 0 && d > 0) || d > d1 + d2 || d < std::fabs(d1 - d2)) return std::nullopt;
    const double a = (d1 * d1 - d2 * d2 + d * d) / (2 * d);
    const double h = std::sqrt(std::max(0.0, d1 * d1 - a * a));
    const double mx = x1 + a * dx / d, my = y1 + a * dy / d;
    const MapPoint p1{mx - h * dy / d, my + h * dx / d};
    const MapPoint p2{mx + h * dy / d, my - h * dx / d};
    return p1.y >= p2.y ? p1 : p2;
}

bool mapInputsValid(const FieldInputs& in) {
    return levelValid(in.spl1) && levelValid(in.spl2) && phaseValid(in.phase1) && phaseValid(in.phase2) &&
           in.frequency >= 1 && in.frequency <= 100000 && in.soundSpeed > 10 && in.soundSpeed <= kHighestSoundSpeed &&
           delayValid(in.delay1) &&
           delayValid(in.delay2);
}

namespace {

/// The smallest grid whose rows the helper threads share: waking them costs
/// about what a grid of some thousand points does.
constexpr int kPointsForHelpers = 3000;

/// Whether two calculations have the same sources' amplitudes at every point.
bool sameAmplitudes(const FieldInputs& a, const FieldInputs& b) {
    return a.spl1 == b.spl1 && a.spl2 == b.spl2 && a.speakerDistance == b.speakerDistance && a.gap1 == b.gap1 &&
           a.gap2 == b.gap2 && a.step == b.step;
}

}  // namespace

void InterferenceGrids::ensure() {
    if (!distance1.empty()) return;
    const std::size_t size = std::size_t(kGridSide) * kGridSide;
    distance1.assign(size, 0.0f);
    distance2.assign(size, 0.0f);
    level.assign(size, 0.0f);
    clamped.assign(size, 0.0f);
    colour.assign(size, Rgb{});
}

double fillInterferenceGrid(InterferenceGrids& grids, const FieldInputs& in, const Palette& palette) {
    grids.ensure();
    const double reference = MaxFloat(in.spl1, in.spl2);
    const auto spl1 = static_cast<float>(in.spl1 - reference);
    const auto spl2 = static_cast<float>(in.spl2 - reference);
    const float f = in.frequency;
    const auto psi1 = static_cast<float>(delayedPhase(in.phase1, in.delay1, f));
    const auto psi2 = static_cast<float>(delayedPhase(in.phase2, in.delay2, f));
    const auto c = static_cast<float>(in.soundSpeed);
    const float x1 = 240 - in.speakerDistance * 0.5f;
    const float x2 = in.speakerDistance * 0.5f + 240;
    const auto y1 = static_cast<float>(-in.gap1);
    const auto y2 = static_cast<float>(-in.gap2);
    const auto s = static_cast<float>(in.step);
    const int n = in.step >= 1 ? kAreaSize / in.step : 0;
    // The amplitudes and distances depend on the levels and the places only:
    // typing a frequency, phase, delay or speed keeps those of the last
    // calculation.
    const bool amplitudesKept = grids.amplitudesOf && sameAmplitudes(*grids.amplitudesOf, in);
    if (!amplitudesKept) {
        grids.amplitude1.assign(std::size_t(n) * std::size_t(n), 0.0f);
        grids.amplitude2.assign(std::size_t(n) * std::size_t(n), 0.0f);
        grids.amplitudesOf = in;
    }
    const PhasorSum sum(psi1, psi2, f, c, reference);
    const std::array<float, 23>& floors = colourFloors();
    const auto fillRow = [&](int row) {
        const int i = row + 1;
        const float x = static_cast<float>(i) * s;
        for (int j = 1; j <= n; ++j) {
            const float y = static_cast<float>(j) * s;
            const int at = InterferenceGrids::at(i, j);
            const std::size_t point = std::size_t(i - 1) * std::size_t(n) + std::size_t(j - 1);
            if (!amplitudesKept) {
                grids.distance1[at] = std::sqrt((x - x1) * (x - x1) + (y - y1) * (y - y1)) * 10.0f;
                grids.distance2[at] = std::sqrt((x - x2) * (x - x2) + (y - y2) * (y - y2)) * 10.0f;
                grids.amplitude1[point] = sourceAmplitude(spl1, grids.distance1[at]);
                grids.amplitude2[point] = sourceAmplitude(spl2, grids.distance2[at]);
            }
            const float level =
                sum.level(grids.amplitude1[point], grids.amplitude2[point], grids.distance1[at], grids.distance2[at]);
            grids.level[at] = level;
            const float clamped = level > 12 ? 12.0f : (level < -32 ? -32.0f : level);
            grids.clamped[at] = clamped;
            grids.colour[at] = palette[colourIndexByFloors(clamped, floors)];
        }
    };
    // Each row's points are its own: the helpers share the rows of a large grid.
    if (n * n >= kPointsForHelpers)
        grids.workers.forEachRow(n, fillRow);
    else
        for (int row = 0; row < n; ++row) fillRow(row);
    return reference;
}

SingleValue computeSingleValue(const FieldInputs& in, double d1, double d2) {
    SingleValue out;
    if (!(d1 >= 10 && d1 <= 100000 && d2 >= 10 && d2 <= 100000 && mapInputsValid(in))) return out;
    out.lone1 = in.spl1 - 20 * std::log10(d1 / 100);
    out.lone2 = in.spl2 - 20 * std::log10(d2 / 100);
    TLevelPhase sum;
    AddSourcesWithDistance(0, sum, out.lone1, out.lone2, delayedPhase(in.phase1, in.delay1, in.frequency),
                           delayedPhase(in.phase2, in.delay2, in.frequency), 10 * d1, 10 * d2, in.frequency,
                           in.soundSpeed);
    out.valid = true;
    out.level = sum.level;
    out.phaseDeg = sum.phase * 57.295779513082320877;
    return out;
}

std::vector<double> positionResponse(const FieldInputs& in, double d1, double d2, double referenceLevel) {
    std::vector<double> response(FrequencyGrid().size(), 0.0);
    if (!(d1 > kZeroTolerance && d2 > kZeroTolerance && in.spl1 > kZeroTolerance && in.spl2 > kZeroTolerance &&
          in.soundSpeed > 10 && in.soundSpeed <= kHighestSoundSpeed && delayValid(in.delay1) &&
          delayValid(in.delay2)))
        return response;
    // The amplitudes at the point are the same at every frequency.
    const auto dist1 = static_cast<float>(10 * d1), dist2 = static_cast<float>(10 * d2);
    const float a1 = sourceAmplitude(static_cast<float>(in.spl1), dist1);
    const float a2 = sourceAmplitude(static_cast<float>(in.spl2), dist2);
    for (int k = FrequencyToIndex(19); k <= FrequencyToIndex(25000); ++k) {
        const double fk = IndexToFrequency(k);
        response[k] = TwoSourceLevelOfAmplitudes(a1, a2, static_cast<float>(delayedPhase(in.phase1, in.delay1, fk)),
                                                 static_cast<float>(delayedPhase(in.phase2, in.delay2, fk)), dist1,
                                                 dist2, static_cast<float>(fk), static_cast<float>(in.soundSpeed),
                                                 referenceLevel);
    }
    return response;
}

double upDownValue(UpDownField field, double v, int direction) {
    if (direction == 0) return 0;
    const bool up = direction > 0;
    switch (field) {
        case UpDownField::Phase:
            if (up) return v <= 270 ? v + 45 : 0;
            return v >= -270 ? v - 45 : 0;
        case UpDownField::Level:
            if (up) return v < 200 ? v + 1 : v;
            return v >= 40 ? v - 1 : v;
        case UpDownField::Delay:
            if (up) return v <= 999 ? v + 1 : v;
            return v >= -999 ? v - 1 : v;
    }
    return v;
}

double upDownNotANumber(UpDownField field) {
    switch (field) {
        case UpDownField::Phase: return -399;
        case UpDownField::Level: return -1;
        case UpDownField::Delay: return -10000;
    }
    return 0;
}

}  // namespace analysis
