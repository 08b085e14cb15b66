#pragma once
// The bass-reflex box: the window's design values, its own design rule
// ("Tip"), the recomputations that follow each input with the validity
// colours of the edits, the loss factor Ql and the texts of the result
// labels. Plain functions on values; the window (reflex_box_window) reads its edits,
// calls them, and writes the results back (where a result goes into an
// edit, the edit's own change handler then runs as the window's rules say).

#include <optional>
#include <string>

#include "core/shared_records.h"
#include "platform/graphics.h"

/// The design values of the bass-reflex window.
struct ReflexDesign {
    double PortDiameter = 0;       ///< inner diameter of one port, cm (Edit1)
    int PortCount = 1;             ///< number of ports 1..8 (Box1)
    int DriverCount = 1;           ///< number of drivers in the box 1..8 (ComboBox1)
    double PortLength = 0;         ///< cm (Edit3)
    double BoxVolume = 0;          ///< net box volume Vb, litres (Edit2)
    double SeriesResistance = 0;   ///< Rs in series with the driver, ohm (Edit4); -1 for no number
    double EffectiveQts = 0;       ///< Qts' of the driver with Rs; 0 without Re or with an invalid Rs
    double LevelLoss = 0;          ///< level lost in Rs, dB
    double PortArea = 0;           ///< total cross-section of all ports, cm²
    double TuningFrequency = 0;    ///< port tuning fr from the geometry, Hz
    double CutoffFrequency = 0;    ///< estimated lower cut-off fg, Hz
    int Ql = 0;                    ///< loss factor of the box, 1..100 once shown
};

/// End correction of the ports per diameter in the tuning formula.
inline constexpr double kReflexEndCorrection = 0.732;

/// A number in an edit or label: one decimal, ',' as mark unless the language is English.
std::string ReflexNumberText(double value);

/// Qts' and the level loss of `driver` with the design's series resistance.
ReflexDesign withEffectiveQts(ReflexDesign design, const TDriverParams& driver);
/// PortArea = d² N π / 4.
double ReflexPortArea(double diameter, int portCount);
/// fg = 0.26 fs Qts'^-1.4 (Hz); 0 for a Qts' that is not above 0.
double ReflexCutoffFrequency(double fs, double qtsEff);
/// The loss factor estimated from the volume, round(√(3000 / Vb) + 1)
/// (halves to even), held within 1..100; `Vb` above 0.
int EstimatedQl(double boxVolume);

/// Validity colours of the edits (normal is the window colour): they mark
/// the text and never block a computation.
/// Diameter: yellow for 2 <= d < 3 and 11 < d <= 20, red below 2 or above 20.
platform::Color PortDiameterColor(double diameter);
/// Length: yellow for 2 <= L < 5, for L <= d / 2 or L >= 5 d, and from
/// 50 cm on; red below 2 cm.
platform::Color PortLengthColor(double length, double diameter);
/// Series resistance: yellow from Re on, red below 0.
platform::Color SeriesResistanceColor(double rs, double re);
/// Volume: yellow for 0.1 <= Vb <= 1 and from 200 l on, red below 0.1 l.
platform::Color BoxVolumeColor(double volume);

/// The tuning and cut-off labels after a change of volume, resistance or
/// length: with fr > 10 both texts; otherwise "fr ?" and the cut-off label
/// stays (no text).
struct ReflexTuningLabels {
    std::string tuning;                   ///< Label5
    std::optional<std::string> cutoff;    ///< Label4; none: it stays
};
ReflexTuningLabels TuningLabelsOf(const ReflexDesign& design);

/// What the "Tip" rule designed.
struct ReflexTip {
    bool designed = false;     ///< false: the checks failed and only Qts' and the loss changed
    ReflexDesign design;
    std::string lengthText;    ///< for Edit3, written first
    std::string volumeText;    ///< for Edit2, written last
};
/// The window's own design rule for the diameter in `diameterText` (-1
/// when no number): with Qts' >= 0.01, Vas >= 0.01, Rs > -1e-11 and d >= 2
/// (no upper bound), Vb = |15 n Vas Qts'^2.87| held within 1..10000 l and
/// L = 168939 Qts'^1.8 A / (fs² Vb) - 0.88 √A held within 2..200 cm. The
/// design holds Vb and L as the edits will read them back (one decimal)
/// with the port area, tuning and cut-off of those values. The window
/// writes `lengthText` into Edit3, then (Auto Ql ticked) shows the results
/// with the Ql estimate, then writes `volumeText` into Edit2.
ReflexTip CalcReflexTip(ReflexDesign design, const TDriverParams& driver, const std::string& diameterText);

/// After a change of the diameter, the port count or the driver count.
struct ReflexDiameterUpdate {
    ReflexDesign design;
    platform::Color diameterColor = platform::colors::Window;   ///< Edit1
};
/// Reads d from `diameterText` (0 when no number); with fs >= 10, Qts' >=
/// 0.01, Vb >= 0.1, Vas >= 0.01, Rs >= 0, 2 <= d <= 20 and L >= 2 the port
/// area, tuning and cut-off follow. The window then shows the results.
ReflexDiameterUpdate UpdateReflexFromDiameter(ReflexDesign design, const TDriverParams& driver,
                                              const std::string& diameterText);

/// After a change of the volume or the series resistance.
struct ReflexVolumeUpdate {
    ReflexDesign design;
    bool computed = false;   ///< the checks held: with Auto Ql the window shows the results
    platform::Color resistanceColor = platform::colors::Window;   ///< Edit4
    platform::Color volumeColor = platform::colors::Window;       ///< Edit2
    ReflexTuningLabels labels;   ///< set after the results are shown
};
/// Reads Rs from `resistanceText` (-1 when no number) and Vb from
/// `volumeText` (0 when no number); with Qts' >= 0.01, Vas >= 0.01, Vb >=
/// 0.1, d >= 2, L >= 2 and Rs > -1e-11 the port area, the tuning and the
/// cut-off (which the new Rs changes through Qts') follow.
ReflexVolumeUpdate UpdateReflexFromVolume(ReflexDesign design, const TDriverParams& driver,
                                          const std::string& resistanceText, const std::string& volumeText);

/// After a change of the port length.
struct ReflexLengthUpdate {
    ReflexDesign design;
    bool computed = false;
    platform::Color lengthColor = platform::colors::Window;   ///< Edit3
    ReflexTuningLabels labels;
};
/// Reads L from `lengthText` (0 when no number); with Qts' >= 0.01, Vas >=
/// 0.01, L >= 2, d >= 2, Vb >= 0.1 and Rs > -1e-11 the port area, the
/// tuning and the cut-off follow.
ReflexLengthUpdate UpdateReflexFromLength(ReflexDesign design, const TDriverParams& driver,
                                          const std::string& lengthText);

/// The loss factor and the result labels.
struct ReflexResults {
    ReflexDesign design;       ///< with the Ql in force
    int scrollPosition = 10;   ///< for ScrollBar1
    std::string ql;            ///< Label3
    std::string cutoff;        ///< Label4
    std::string tuning;        ///< Label5
    std::string portArea;      ///< Label7
};
/// With Auto Ql the estimate from the volume (while Vb > 0; else the last
/// Ql), held within 1..100 and moved into the scroll bar; otherwise the
/// scroll bar's position. Label texts in the current language.
ReflexResults ShowReflexResults(ReflexDesign design, bool autoQl, int scrollPosition,
                                const TDriverParams& driver = CurrentDriver);
