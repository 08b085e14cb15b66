#include "boxes/reflex_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "boxes/closed_box.h"
#include "boxes/reflex_response.h"
#include "boxes/box_ranges.h"
#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"

using platform::Color;
namespace colors = platform::colors;

namespace {

/// The value of an edit's text, `fallback` when it is no number.
double editValue(const std::string& text, double fallback) {
    return IsNumberText(text) ? ParseNumber(text) : fallback;
}

/// The value an edit holds after `value` has been written into it with one decimal.
double asWritten(double value) { return ParseNumber(formatFixed(value, 1)); }

/// fg: the -3 dB point of the design's own response while it has one,
/// else the rule 0.26 fs Qts'^-1.4.
void computeCutoff(ReflexDesign& d, const TDriverParams& driver) {
    const double f3 = ReflexResponseCutoff(d, driver);
    d.CutoffFrequency = f3 > 0 ? f3 : ReflexCutoffFrequency(driver.fs, d.EffectiveQts);
}

/// Port area, tuning and cut-off of the design's geometry and Qts'.
void computeTuning(ReflexDesign& d, const TDriverParams& driver) {
    d.PortArea = ReflexPortArea(d.PortDiameter, d.PortCount);
    d.TuningFrequency =
        PortTuningFrequency(d.PortDiameter, d.PortCount, d.PortLength, d.BoxVolume, kReflexEndCorrection);
    computeCutoff(d, driver);
}

/// A design the tuning cannot be computed from (a port below 2 cm, say):
/// the tuning shows its placeholder, and no curve is drawn, read out,
/// exported or stored with a tuning that belongs to an earlier design.
void dropTuning(ReflexDesign& d, const TDriverParams& driver) {
    d.TuningFrequency = 0;
    computeCutoff(d, driver);
}

bool rsValid(double rs) { return rs > -kZeroTolerance; }

}  // namespace

std::string ReflexNumberText(double value) { return LocalizeDecimalMark(formatFixed(value, 1), 0); }

ReflexDesign withEffectiveQts(ReflexDesign design, const TDriverParams& driver) {
    design.EffectiveQts = EffectiveQtsOf(driver, design.SeriesResistance);
    design.LevelLoss = LevelLossOf(driver.Re, design.SeriesResistance);
    return design;
}

double ReflexPortArea(double diameter, int portCount) {
    return diameter * diameter * portCount * std::numbers::pi / 4;
}

double ReflexCutoffFrequency(double fs, double qtsEff) {
    if (qtsEff <= 0) return 0;
    return 0.26 * fs * PowerOf(qtsEff, -1.4);
}

int EstimatedQl(double boxVolume) {
    const std::int64_t ql = roundHalfEven(std::sqrt(3000 / boxVolume) + 1);
    return int(std::clamp<std::int64_t>(ql, 1, 100));
}

Color PortDiameterColor(double d) { return boxes::kPortDiameterRule.colour(d); }

Color PortLengthColor(double l, double d) { return boxes::portLengthColour(l, d); }

Color SeriesResistanceColor(double rs, double re) {
    const Color c = boxes::kSeriesResistanceRule.colour(rs);
    return c == colors::Window && rs >= re ? colors::Yellow : c;
}

Color BoxVolumeColor(double vb) { return boxes::kVolumeRule.colour(vb); }

ReflexTuningLabels TuningLabelsOf(const ReflexDesign& d) {
    const bool english = isEnglish();
    if (!(d.TuningFrequency > 10)) return {"fr ?", std::nullopt};
    return {(english ? "tube tuning frequency fr = " : "Rohrabstimmfrequenz fr = ") + ReflexNumberText(d.TuningFrequency) +
                " Hz",
            (english ? "lower cut frequency fc = " : "Untere Grenzfrequenz fg = ") + ReflexNumberText(d.CutoffFrequency) +
                " Hz"};
}

ReflexTip CalcReflexTip(ReflexDesign design, const TDriverParams& driver, const std::string& diameterText) {
    ReflexTip tip;
    design = withEffectiveQts(design, driver);
    const double d = editValue(diameterText, -1);
    const double q = design.EffectiveQts;
    if (!(q >= 0.01 && driver.Vas >= 0.01 && rsValid(design.SeriesResistance) && d >= 2)) {
        tip.design = design;
        return tip;
    }
    design.PortDiameter = d;
    const double area = ReflexPortArea(d, design.PortCount);
    const double vb = std::clamp(std::fabs(PowerOf(q, 2.87) * 15 * design.DriverCount * driver.Vas), 1.0, 10000.0);
    // Without fs (or with an area beyond the double range) the length runs
    // to infinity and is held at 200 cm.
    // Each port has an end correction of its own: that of one port's area.
    const double onePort = area / std::max(design.PortCount, 1);
    double l = PowerOf(q, 1.8) * 168939 * area / (driver.fs * driver.fs * vb) - 0.88 * std::sqrt(onePort);
    l = std::isnan(l) ? 200.0 : std::clamp(l, 2.0, 200.0);
    design.BoxVolume = asWritten(vb);
    design.PortLength = asWritten(l);
    computeTuning(design, driver);
    tip.designed = true;
    tip.design = design;
    tip.lengthText = ReflexNumberText(l);
    tip.volumeText = ReflexNumberText(vb);
    return tip;
}

ReflexDiameterUpdate UpdateReflexFromDiameter(ReflexDesign design, const TDriverParams& driver,
                                              const std::string& diameterText) {
    ReflexDiameterUpdate u;
    design = withEffectiveQts(design, driver);
    const double d = editValue(diameterText, 0);
    design.PortDiameter = d;
    u.diameterColor = PortDiameterColor(d);
    if (driver.fs >= 10 && design.EffectiveQts >= 0.01 && design.BoxVolume >= 0.1 && driver.Vas >= 0.01 &&
        design.SeriesResistance >= 0 && d >= 2 && d <= 20 && design.PortLength >= 2) {
        computeTuning(design, driver);
    } else {
        dropTuning(design, driver);
    }
    u.design = design;
    return u;
}

ReflexVolumeUpdate UpdateReflexFromVolume(ReflexDesign design, const TDriverParams& driver,
                                          const std::string& resistanceText, const std::string& volumeText) {
    ReflexVolumeUpdate u;
    design.SeriesResistance = editValue(resistanceText, -1);
    u.resistanceColor = SeriesResistanceColor(design.SeriesResistance, driver.Re);
    design = withEffectiveQts(design, driver);
    design.BoxVolume = editValue(volumeText, 0);
    u.volumeColor = BoxVolumeColor(design.BoxVolume);
    if (design.EffectiveQts >= 0.01 && driver.Vas >= 0.01 && design.BoxVolume >= 0.1 && design.PortDiameter >= 2 &&
        design.PortLength >= 2 && rsValid(design.SeriesResistance)) {
        // The cut-off too: a new Rs changes Qts' and with it fg.
        computeTuning(design, driver);
        u.computed = true;
    } else {
        dropTuning(design, driver);
    }
    u.design = design;
    u.labels = TuningLabelsOf(design);
    return u;
}

ReflexLengthUpdate UpdateReflexFromLength(ReflexDesign design, const TDriverParams& driver,
                                          const std::string& lengthText) {
    ReflexLengthUpdate u;
    design = withEffectiveQts(design, driver);
    design.PortLength = editValue(lengthText, 0);
    u.lengthColor = PortLengthColor(design.PortLength, design.PortDiameter);
    if (design.EffectiveQts >= 0.01 && driver.Vas >= 0.01 && design.PortLength >= 2 && design.PortDiameter >= 2 &&
        design.BoxVolume >= 0.1 && rsValid(design.SeriesResistance)) {
        // The cut-off follows the Qts' of the current driver.
        computeTuning(design, driver);
        u.computed = true;
    } else {
        dropTuning(design, driver);
    }
    u.design = design;
    u.labels = TuningLabelsOf(design);
    return u;
}

ReflexResults ShowReflexResults(ReflexDesign design, bool autoQl, int scrollPosition, const TDriverParams& driver) {
    ReflexResults r;
    if (autoQl) {
        if (design.BoxVolume > 0) design.Ql = EstimatedQl(design.BoxVolume);
        design.Ql = std::clamp(design.Ql, 1, 100);
        scrollPosition = design.Ql;
    } else {
        design.Ql = scrollPosition;
    }
    r.scrollPosition = scrollPosition;
    r.ql = "Ql = " + std::to_string(scrollPosition);
    // The loss factor shapes the response, and with it fg.
    if (design.TuningFrequency > 0) {
        if (const double f3 = ReflexResponseCutoff(design, driver); f3 > 0) design.CutoffFrequency = f3;
    }

    const bool english = isEnglish();
    if (design.CutoffFrequency > 10) {
        r.cutoff = (english ? "lower cut frequency fg = " : "Untere Grenzfrequenz fg = ") +
                   ReflexNumberText(design.CutoffFrequency) + " Hz";
        r.tuning = design.TuningFrequency > 0 ? (english ? "tube tuning frequency fr = " : "Rohrabstimmfrequenz fr = ") +
                                                     ReflexNumberText(design.TuningFrequency) + " Hz"
                                               : "fr ";
    } else {
        r.cutoff = "fg ";
        r.tuning = "fr ";
    }
    if (design.TuningFrequency >= 10 && design.PortArea > 1) {
        r.portArea = english ? "tube cross section = " + ReflexNumberText(design.PortArea) + " sqcm"
                             : "Rohrfläche = " + ReflexNumberText(design.PortArea) + " cm²";
    } else {
        r.portArea = "cm² ";
    }
    r.design = design;
    return r;
}
