#pragma once
// The numbers of the interference window: two coherent point sources with
// spherical spreading summed as phasors over a 480 x 480 cm area, the grid
// of levels and colours the map paints, the colour palettes and legend
// texts, the single value at one point and its frequency response. No
// window in here: the interference window (interference_window) reads its controls,
// calls these and writes the results back.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/row_workers.h"

namespace analysis {

/// One colour as bytes.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

/// Colours 1..24 of a palette (element 0 unused); colour 1 is the loudest level.
using Palette = std::array<Rgb, 25>;

/// The area's side, cm (one map pixel is 1 cm).
constexpr int kAreaSize = 480;
/// Grid bounds 0..481 in both directions.
constexpr int kGridSide = 482;
/// Colours of a palette.
constexpr int kPaletteColours = 24;
/// Rows of the palette list (entries 0..12).
constexpr int kPaletteEntries = 13;

/// 2 x 10^(level/20 - 5) Pa (the 20 uPa reference).
double SplToPressure(double level);
/// Grid spacing (cm) of a resolution position: 0 -> 10, 1 -> 8, 2 -> 6,
/// 3 -> 4, 4 -> 3, 5 -> 2, any other -> 1.
int ResolutionToPixelStep(int position);
/// The quality word of a resolution position in English or German.
std::string ResolutionQualityText(int position, bool english);

/// Level (dB) of two sources of `spl1`, `spl2` dB at 1 m with phases
/// `phase1`, `phase2` (rad) at distances `dist1`, `dist2` (mm) for a tone of
/// `f` Hz at `c` m/s (below 1: 343), all in 32-bit floats: each amplitude
/// falls by 20 log10 of the distance in m, each phase by 2 pi f d / c; a
/// magnitude up to 1e-7 gives -`referenceLevel`.
float TwoSourceLevel(float spl1, float spl2, float phase1, float phase2, float dist1, float dist2, float f, float c,
                     double referenceLevel);

/// The amplitude of `TwoSourceLevel`'s source of `spl` dB at 1 m at `dist`
/// mm: 10^((spl - 20 log10(dist / 1000)) / 20), as a 32-bit float.
float sourceAmplitude(float spl, float dist);
/// `TwoSourceLevel` from the two sources' amplitudes (`sourceAmplitude`).
float TwoSourceLevelOfAmplitudes(float a1, float a2, float phase1, float phase2, float dist1, float dist2, float f,
                                 float c, double referenceLevel);

/// Speed of sound (m/s) at `celsius`: sqrt((T + 273.15) x 11.656929 / 0.02896),
/// 0 for T up to -100.
double speedFromTemperature(double celsius);
/// Air temperature (deg C) of a speed of sound: c^2 x 0.02896 / 11.656929 - 273.15.
double temperatureFromSpeed(double speed);

/// Phase (rad) of a speaker with its phase shift and delay (ms) at f Hz:
/// phase - 2 pi f delay, so that a delay lags as a longer path does.
double delayedPhase(double phase, double delayMs, double f);

/// Colour index 1..24 of a level clamped to -32..+12 dB: 1 + (12 - L) x 23/44,
/// halves to even.
int colourIndex(float clampedLevel);
/// Text of legend label m (1..12): "+12 / 102 dB" .. "-32 / 58 dB" for L0 = 90.
std::string legendLabelText(int m, double referenceLevel);

/// The palette table: rows 1..13 for the list entries 0..12 (row 0 and 14
/// unused here). Rows 1..11 are fixed; rows 12 and 13 come from
/// `setupPalettes`.
struct PaletteTable {
    std::array<Palette, 15> rows{};
};
/// Rows 1..11 filled; 12 and 13 black.
PaletteTable buildFixedPalettes();
/// Fills rows 12 ("Setup (interpol.)") and 13 (its reverse) from the six
/// comparison colours (each component already clamped to 0..255).
void setupPalettes(PaletteTable& table, const std::array<Rgb, 6>& compareColours);

/// The grid point (1..480 div s) whose painted cell holds pixel `pixel` of
/// the map at step `step`; 0 when the pixel lies outside 1..480.
int pointUnderPixel(int pixel, int step);
/// First and last pixel (inclusive) of the cell of point i at step s:
/// (i - 1) s + 1 .. i s.
struct PixelSpan {
    int first = 0;
    int last = 0;
};
PixelSpan cellPixels(int i, int step);
/// Left edge of the two speaker markers (`markerWidth` wide) over a map
/// whose left edge is `mapLeft`: centred above x1 and x2 for D > 24, fixed
/// at mapLeft + 214 and + 238 otherwise.
std::array<int, 2> markerLefts(float speakerDistance, int mapLeft, int markerWidth);

/// A tick of the map's metre scale: its pixel along the edge, whether it
/// marks a whole metre, and then its text ("-1 m", "0", "2 m").
struct MapTick {
    int pixel = 0;
    bool major = false;
    std::string text;
};
struct MapScale {
    std::vector<MapTick> across;   ///< along the top, every 50 cm from the middle between the speakers
    std::vector<MapTick> down;     ///< down the left edge, every 50 cm from the line of speaker 1
};
/// The scale of a map whose speakers stand `gap1` cm above its top edge.
MapScale mapScale(int gap1);

/// A point of the map, cm (x from its left edge, y down from its top edge).
struct MapPoint {
    double x = 0;
    double y = 0;
};
/// The point on the listener's side of the speakers at (x1, y1) and (x2, y2)
/// that lies d1 and d2 cm from them; nothing where no such point exists.
std::optional<MapPoint> pointAtDistances(double x1, double y1, double x2, double y2, double d1, double d2);

/// The inputs of a map calculation, as the window read them.
struct FieldInputs {
    double spl1 = 90;          ///< dB at 1 m; -1 not a number
    double spl2 = 90;
    double phase1 = 0;         ///< rad; -10 not a number
    double phase2 = 0;
    double delay1 = 0;         ///< ms; -10000 not a number
    double delay2 = 0;
    float frequency = 440;     ///< Hz; -1 not a number
    double soundSpeed = 343;   ///< m/s; -1 not a number
    float speakerDistance = 100;   ///< D, cm
    int gap1 = 50;             ///< distance of speaker 1 from the area, cm
    int gap2 = 50;
    int step = 4;              ///< grid spacing, cm
    bool operator==(const FieldInputs&) const = default;
};
/// The largest speed of sound (m/s) a map is computed for.
constexpr double kHighestSoundSpeed = 100000;
/// Whether a map can be computed from these inputs.
bool mapInputsValid(const FieldInputs& in);

/// The grids of a map, [i, j] at i x kGridSide + j, allocated once for the
/// largest size; only the points 1..n of a calculation are overwritten.
struct InterferenceGrids {
    /// Empty until `ensure`: the window is created at start-up, its grids
    /// (some megabytes) only when it computes or reads them.
    InterferenceGrids() = default;
    /// Every grid at its full size, zero where not computed yet.
    void ensure();
    std::vector<float> distance1;   ///< mm to speaker 1
    std::vector<float> distance2;   ///< mm to speaker 2
    std::vector<float> level;       ///< dB relative to the reference level
    std::vector<float> clamped;     ///< the level within -32..+12
    std::vector<Rgb> colour;        ///< the palette colour of the point
    static int at(int i, int j) { return i * kGridSide + j; }
    /// The sources' amplitudes at the points 1..n of the last calculation,
    /// [i, j] at (i - 1) n + j - 1, and the inputs they were computed from:
    /// a new frequency, phase, delay or speed of sound keeps them.
    std::vector<float> amplitude1, amplitude2;
    std::optional<FieldInputs> amplitudesOf;
    /// The threads that share the rows of a large grid with the caller.
    RowWorkers workers;
};

/// Fills the points 1..480 div s of `grids` for valid inputs: the
/// reference level is the larger entered level and the levels are relative
/// to it. Returns the reference level.
double fillInterferenceGrid(InterferenceGrids& grids, const FieldInputs& in, const Palette& palette);

/// The single value at a point d1, d2 cm from the speakers.
struct SingleValue {
    bool valid = false;
    double level = 0;        ///< dB
    double phaseDeg = 0;     ///< degrees
    double lone1 = 0;        ///< speaker 1 alone at the point, dB
    double lone2 = 0;
};
/// Valid when 10 <= d1, d2 <= 100000 and the other inputs are valid; the sum
/// through `AddSourcesWithDistance`.
SingleValue computeSingleValue(const FieldInputs& in, double d1, double d2);

/// Levels at a point d1, d2 cm from the speakers, one per `FrequencyGrid`
/// index (0 outside 19 Hz .. 25 kHz), with the entered levels at 1 m.
std::vector<double> positionResponse(const FieldInputs& in, double d1, double d2, double referenceLevel);

/// Which field an up-down steps.
enum class UpDownField { Phase, Level, Delay };
/// The value an up-down writes: `direction` 1 up, -1 down, 0 none (0).
double upDownValue(UpDownField field, double value, int direction);
/// The value a text that is not a number counts as for the up-down of `field`.
double upDownNotANumber(UpDownField field);

}  // namespace analysis
