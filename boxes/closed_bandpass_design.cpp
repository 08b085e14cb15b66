/*
 * Designs the closed band-pass box on a BandpassState that the caller keeps between calls; the
 * routines hold no state of their own. Both design modes start by reading S, Qt and the tube size,
 * check them together with the driver, and then derive the tuning and the chart results. Shape
 * mode computes the volumes and the tube length, while volume mode takes them from the edits. The
 * port check, the captions and the Ql estimate work on what the last design left in the state, so
 * they belong after it.
 */
#include "boxes/closed_bandpass_design.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "boxes/closed_bandpass_charts.h"
#include "boxes/box_ranges.h"
#include "core/arithmetic.h"
#include "core/number_text.h"

namespace boxes {

using platform::Color;
namespace colors = platform::colors;

namespace {

/// An edit's value: 0 when its text is no number.
double editValue(const std::string& text) { return IsNumberText(text) ? ParseNumber(text) : 0; }

double square(double x) { return x * x; }

/// A number with a fixed count of decimals, a comma in German.
std::string numberText(double value, int decimals, bool english) {
    const std::string text = formatFixed(value, decimals);
    return english ? text : PointToComma(text);
}

// Saturates instead of wrapping: UpdateQtRange passes in bounds that grow with 100 Qts, even when
// Qts is 2 or more.
int clampToInt(std::int64_t value) { return int(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

/// The edits' colours by their rules (boxes/box_ranges.h); the tube
/// length is also doubtful at or below half or from five times the diameter.
Color tubeDiameterColor(double dr) { return boxes::kPortDiameterRule.colour(dr); }
Color tunnelSideColor(double x) { return boxes::kTunnelSideRule.colour(x); }
Color tubeLengthColor(double lr, double dr) { return boxes::portLengthColour(lr, dr); }
Color volumeColor(double v) { return boxes::kVolumeRule.colour(v); }

/// S, Qt and the tube size of a design (the first three steps of both modes).
SizeEditColors startDesign(BandpassState& s, const BandpassInputs& in) {
    s.TotalQt = in.qtPosition / 100.0;
    s.ShapeS = in.shapePosition / 10.0;
    SizeEditColors colors;
    if (in.tunnelMode) {
        colors = ReadTunnelSize(s, in.tunnelWidth, in.tunnelHeight);
    } else {
        s.TubeDiameter = editValue(in.tubeDiameter);
        colors.Edit1 = tubeDiameterColor(s.TubeDiameter);
    }
    // Equals tubes x d² x pi/4, so two tubes of 8 cm give about 100.5 cm².
    const double area = square(std::sqrt(double(s.TubeCount)) * s.TubeDiameter) * std::numbers::pi / 4;
    // A NaN diameter fails this test too. On failure TubeArea keeps its last value; the zero
    // diameter is what makes designIsValid reject the design and ShowBandpassResults leave the
    // area blank.
    if (s.TubeDiameter >= 2 && std::isfinite(area)) {
        s.TubeArea = area;
    } else {
        // Too small, or too large for any number to hold its area.
        s.TubeDiameter = 0;
    }
    return colors;
}

// Needs startDesign to have run, since it judges the S, Qt and diameter stored there. A NaN makes
// its comparison false and so rejects the design. Qes is not tested here, because only the
// sensitivity depends on it and chartResults handles that case.
bool designIsValid(const BandpassState& s, const TDriverParams& d) {
    return d.Qts < 2 && d.Qts >= 0.01 && s.ShapeS > 0.3 && s.TotalQt > 0.3 && s.TubeDiameter >= 2 &&
           d.Vas >= 0.01 && d.fs >= 10;
}

// ReflexVolume keeps its former value. The zero SealedVolume alone is enough to keep the shape
// design from returning edit texts.
void clearDesign(BandpassState& s) {
    s.SealedVolume = 0;
    s.DesignTuning = 0;
    s.TubeLength = 0;
    s.LowerCutoff = 0;
    s.UpperCutoff = 0;
}

// Divides by Qts, so it runs only after designIsValid. With fs = 30 Hz, Qts = 0.3 and Qt = 0.9 it
// gives fm = 100 Hz, fb = 90 Hz and a squared ratio of 9; the volume and length formulas build on
// these.
void designTuning(BandpassState& s, const TDriverParams& d) {
    s.MidFrequency = d.fs / d.Qts;
    s.DesignTuning = s.TotalQt * d.fs / d.Qts;
    s.QtRatioSquared = square(s.TotalQt / d.Qts);
}

/// Cut-offs, efficiency and sensitivity from the design charts.
void chartResults(BandpassState& s, const TDriverParams& d) {
    const double fm = d.fs / d.Qts;
    s.LowerFactor = BandpassLowerFactor(s.ShapeS, s.TotalQt);
    // A factor at or below the limit, such as the 0 of an S in no chart band, gives a placeholder
    // of 1 Hz.
    s.LowerCutoff = s.LowerFactor > 0.2 ? fm * s.LowerFactor : 1;
    s.UpperFactor = BandpassUpperFactor(s.ShapeS, s.TotalQt);
    s.UpperCutoff = s.UpperFactor > 0.5 ? fm * s.UpperFactor : 1;
    s.BandpassEfficiency = BandpassGain(s.ShapeS, s.TotalQt) - s.PushPullLoss;
    // The sensitivity divides by Qes; without a Qes there is none to show.
    s.BandpassSplKnown = d.Qes > kZeroTolerance;
    // Uses the efficiency set just above, so the push-pull loss is already included in the
    // sensitivity.
    s.BandpassSpl = s.BandpassSplKnown ? driverSensitivity(d.fs, d.Vas, d.Qes) + s.BandpassEfficiency : 0;
}

// A position outside 4..7 leaves the former ripple in place, where shapeRipple by itself would
// return 0.
void applyRipple(BandpassState& s, int shapePosition) {
    if (shapePosition >= 4 && shapePosition <= 7) s.Ripple = shapeRipple(shapePosition);
}

}  // namespace

double shapeRipple(int shapePosition) {
    switch (shapePosition) {
        case 6: return 0.35;
        case 5: return 1.25;
        case 4: return 2.6;
        default: return 0;
    }
}

// Works through the state in a fixed order: tuning first, then the volumes, then the tube length,
// which needs both the tuning and Vr. The ripple follows the shape position even when the design
// is invalid.
ShapeDesignResult DesignBandpassFromShape(BandpassState& s, const TDriverParams& d, const BandpassInputs& in,
                                          bool english) {
    ShapeDesignResult result;
    result.colors = startDesign(s, in);
    if (designIsValid(s, d)) {
        designTuning(s, d);
        const double drivers = s.DriverCount * d.Vas * s.PushPullFactor;   // n Vas k, litres
        // With S = 0.6, Qts = 0.3 and n Vas k = 100 l this is 0.36² x 100 = 12.96 l.
        s.ReflexVolume = square(2 * s.ShapeS * d.Qts) * drivers;
        // The inverse of SealedChamberQtc: a ratio of 9 gives 100 / 8 = 12.5 l, and 0.3 x sqrt(100
        // / 12.5 + 1) leads back to Qt = 0.9. A sealed chamber can only raise Qts, so no volume
        // fits a ratio of 1 or less.
        s.SealedVolume = s.QtRatioSquared > 1 ? drivers / (s.QtRatioSquared - 1) : 0;
        if (s.SealedVolume > kZeroTolerance) {
            // The area of all tubes; the end correction of one tube each.
            const double r = std::sqrt(double(s.TubeCount)) * s.TubeDiameter / 2;
            // One 8 cm tube at 90 Hz on 12.96 l: 94400 x 16 / (8100 x 12.96) = 14.39, less 1.463 x
            // 4 = 5.85, leaves about 8.5 cm.
            s.TubeLength = 94400 * r * r / (square(s.DesignTuning) * s.ReflexVolume) - 1.463 * s.TubeDiameter / 2;
        } else {
            s.TubeLength = 1;
        }
        chartResults(s, d);
    } else {
        clearDesign(s);
    }
    // Without a sealed volume the three texts stay empty, so the placeholder length of 1 never
    // reaches them.
    if (s.ReflexVolume > kZeroTolerance && s.SealedVolume > kZeroTolerance && d.Qts >= 0.01) {
        result.Edit4 = numberText(s.TubeLength, 1, english);
        result.Edit5 = numberText(s.SealedVolume, 1, english);
        result.Edit6 = numberText(s.ReflexVolume, 1, english);
    }
    applyRipple(s, in.shapePosition);
    return result;
}

// The entered volumes and length do not affect the tuning or the cut-offs, which still come from
// S, Qt and the driver. How the entered port really tunes is worked out in UpdatePortResults.
SizeEditColors DesignBandpassFromVolumes(BandpassState& s, const TDriverParams& d, const BandpassInputs& in) {
    const SizeEditColors colors = startDesign(s, in);
    if (designIsValid(s, d)) {
        designTuning(s, d);
        s.ReflexVolume = editValue(in.reflexVolume);
        s.SealedVolume = editValue(in.sealedVolume);
        s.TubeLength = editValue(in.tubeLength);
        chartResults(s, d);
    } else {
        clearDesign(s);
    }
    applyRipple(s, in.shapePosition);
    return colors;
}

SizeEditColors ReadTunnelSize(BandpassState& s, const std::string& widthText, const std::string& heightText) {
    s.TunnelWidth = editValue(widthText);
    s.TunnelHeight = editValue(heightText);
    SizeEditColors colors;
    colors.Edit2 = tunnelSideColor(s.TunnelWidth);
    colors.Edit3 = tunnelSideColor(s.TunnelHeight);
    // A 10 x 5 cm tunnel becomes a round tube of about 7.98 cm. Sides of 1.5 cm pass here but give
    // only 1.69 cm, which startDesign then rejects as below 2 cm.
    s.TubeDiameter =
        s.TunnelWidth > 1 && s.TunnelHeight > 1 ? std::sqrt(4 * s.TunnelWidth * s.TunnelHeight / std::numbers::pi) : 0;
    return colors;
}

double SealedChamberQtc(double qts, double driverCount, double vas, double pushPullFactor, double sealedVolume) {
    if (sealedVolume <= kZeroTolerance) return 0;
    const double radicand = driverCount * vas * pushPullFactor / sealedVolume + 1;
    // A NaN radicand also fails the comparison and gives 0.
    return radicand >= 0 ? qts * std::sqrt(radicand) : 0;
}

// Replaces the designed length and volumes with the entered ones, so after a shape design the
// state takes on the values as rounded in the edits. The tube diameter is not read again: it comes
// from the state, so the size has to be read beforehand.
PortResults UpdatePortResults(BandpassState& s, const TDriverParams& d, const BandpassInputs& in, bool english) {
    PortResults r;
    s.TubeLength = editValue(in.tubeLength);
    r.Edit4 = tubeLengthColor(s.TubeLength, s.TubeDiameter);
    s.SealedVolume = editValue(in.sealedVolume);
    s.ReflexVolume = editValue(in.reflexVolume);
    r.Edit5 = volumeColor(s.SealedVolume);
    r.Edit6 = volumeColor(s.ReflexVolume);
    if (s.SealedVolume >= 0.1 && s.ReflexVolume >= 0.1 && s.TubeLength >= 2 && d.Vas >= 0.01) {
        s.Qtc = SealedChamberQtc(d.Qts, s.DriverCount, d.Vas, s.PushPullFactor, s.SealedVolume);
        // The end correction 0.732 is half of 1.463, rounded; the shape design applies 1.463 to
        // the radius.
        s.PortTuning = PortTuningFrequency(s.TubeDiameter, s.TubeCount, s.TubeLength, s.ReflexVolume, 0.732);
    } else {
        s.Qtc = 0;
        s.PortTuning = 0;
    }
    // The tubes sit inside the box: each of them adds its own volume.
    const double oneTube = square(s.TubeDiameter) * 0.000785398163 * s.TubeLength;
    // oneTube is in litres: 8 cm by 8.5 cm gives about 0.43 l. The sum is formed even when the
    // check above fails, so a total can appear beside a Qtc of 0.
    s.TotalVolume = s.TubeCount * oneTube + s.ReflexVolume + s.SealedVolume;
    r.Label17 = "Qtc = " + numberText(s.Qtc, 2, english);
    r.Label18 = "ftune = " + numberText(s.PortTuning, 1, english) + " Hz";
    r.Label20 = "V (total) = " + numberText(s.TotalVolume, 1, english) + " l";
    return r;
}

BandpassCaptions ShowBandpassResults(const BandpassState& s, const TDriverParams& d, bool english) {
    const auto n = [english](double value, int decimals) { return numberText(value, decimals, english); };
    // Narrower than designIsValid at the low end: a Qts of 0.05 can still be designed, but its
    // tuning, cut-offs, SPL and efficiency stay blank. Qt, S, fm and the ripple are printed
    // regardless.
    const bool shown = !(d.Qts >= 2 || d.Qts <= 0.1 || s.ShapeS <= 0.3 || s.TotalQt <= 0.3);
    const std::string qt = n(s.TotalQt, 2);
    const std::string shape = n(s.ShapeS, 1);
    const std::string area = s.TubeDiameter <= kZeroTolerance ? "" : n(s.TubeArea, 0);
    const std::string tuning = shown ? n(s.DesignTuning, 1) : "";
    const std::string lower = shown ? n(s.LowerCutoff, 0) : "";
    const std::string upper = shown ? n(s.UpperCutoff, 0) : "";
    const std::string spl = shown && s.BandpassSplKnown ? n(s.BandpassSpl, 0) : "";
    const std::string efficiency = shown ? n(s.BandpassEfficiency, 1) : "";
    const std::string mid = n(s.MidFrequency, 1);
    const std::string ripple = n(s.Ripple, 2);

    BandpassCaptions c;
    if (english) {
        c.Label2 = "total quality Qt = " + qt;
        c.Label1 = "graph form S = " + shape;
        c.Label10 = "tunnel/tube cross section " + area + " cm²";
        c.Label7 = "reflex tube length lt (cm) ";
        c.Label4 = "reflex volume Vr (l) ";
        c.Label3 = "sealed volume Vg (l) ";
        c.Label11 = "tuning frequency ftune = " + tuning + " Hz";
        c.Label5 = "lower frequency fgl = " + lower + " Hz";
        c.Label6 = "upper frequency fgu = " + upper + " Hz";
        c.Label12 = "SPL = " + spl + " dB";
        c.Label13 = "efficiency = " + efficiency + " dB";
        c.Label15 = "mid frequency fm = " + mid + " Hz";
        c.well = "peak-valley = " + ripple + "dB";
        c.CheckBox3Hint = "change Vg, Vr, lr dep. on tunnel/tube dimensions";
    } else {
        c.Label2 = "Gesamtgüte / Qt = " + qt;
        c.Label1 = "Kurvenform / S = " + shape;
        c.Label10 = "Tunnel-/Rohrfläche = " + area + " cm²";
        c.Label7 = "Reflexrohrlänge lr (cm) ";
        c.Label4 = "Reflex-Volumen Vr (l)";
        c.Label3 = "geschlossenes Volumen Vg (l)";
        c.Label11 = "Tuning-Frequenz ftune = " + tuning + " Hz";
        c.Label5 = "untere Grenzfrequenz fgunten = " + lower + " Hz";
        c.Label6 = "obere Grenzfrequenz fgoben = " + upper + " Hz";
        c.Label12 = "Schalldruck = " + spl + " dB";
        c.Label13 = "Wirkungsgrad = " + efficiency + " dB";
        c.Label15 = "Mittelfrequenz fm = " + mid + " Hz";
        c.well = "Welligkeit = " + ripple + "dB";
        c.CheckBox3Hint = "Werte Vg, Vr, lr abhängig von Tunnel/Rohr ändern";
    }
    return c;
}

QlEstimate EstimateQl(BandpassState& s, bool autoQl, int qlPosition, bool english) {
    QlEstimate e;
    if (autoQl) {
        // Starting from the present Ql keeps it when there is no reflex volume to estimate from.
        std::int64_t ql = s.Ql;
        // 30 l gives sqrt(100) + 1 = 11; 0.1 l gives 174, which the clamp below cuts to 100.
        if (s.ReflexVolume > 0) ql = roundHalfEven(std::sqrt(3000 / s.ReflexVolume) + 1);
        s.Ql = int(std::clamp<std::int64_t>(ql, 1, 100));
        e.ScrollBar3 = s.Ql;
    } else {
        s.Ql = qlPosition;
    }
    e.Label16 = (english ? "loss factor quality Ql = " : "Verlustfaktor Ql = ") + std::to_string(s.Ql);
    return e;
}

// Takes the range of the shape's band and widens it so that the driver's own Qts falls inside. In
// band 0.6 (50..130) a Qts of 0.405 lowers the minimum to 39, and a Qts of 1.405 raises the
// maximum to 141.
QtRange UpdateQtRange(double shapeS, double qts, int currentMinimum, int currentMaximum) {
    QtRange r;
    r.enabled = !(qts >= 2);
    r.bandMinimum = currentMinimum;
    r.bandMaximum = currentMaximum;
    switch (bandpassShapeBand(shapeS)) {
        case 4: r.bandMinimum = 80, r.bandMaximum = 200; break;
        case 5: r.bandMinimum = 60, r.bandMaximum = 160; break;
        case 6: r.bandMinimum = 50, r.bandMaximum = 130; break;
        case 7: r.bandMinimum = 45, r.bandMaximum = 110; break;
        default: break;
    }
    r.minimum = r.bandMinimum;
    r.maximum = r.bandMaximum;
    const double q = qts * 100;
    if (q < r.minimum) r.minimum = clampToInt(truncToInt(q - 1));
    if (q > r.maximum) r.maximum = clampToInt(truncToInt(q + 1));
    return r;
}

// Push-pull changes only the wording here. The count enters the volume formulas as it stands, and
// setPushPull supplies the factor that goes with pairs.
std::string UpdateDriverCount(BandpassState& s, int position, bool pushPull, bool english) {
    s.DriverCount = position;
    const std::string count = std::to_string(position);
    if (english) return (pushPull ? "number of speaker pairs: " : "number of speakers: ") + count;
    return (pushPull ? "Anzahl Lautsprecherpaare; " : "Anzahl Lautsprecher: ") + count;
}

// Both values change together, and the results follow at the next design. Two pairs with a Vas of
// 100 l then count as 2 x 100 x 0.5 = 100 l.
void setPushPull(BandpassState& s, bool on) {
    s.PushPullFactor = on ? 0.5 : 1.0;
    s.PushPullLoss = on ? 3.0 : 0.0;
}

std::string tubeCountCaption(int tubeCount) {
    std::string count = std::to_string(tubeCount);
    // The size test also keeps the unsigned subtraction from wrapping; longer counts pass
    // unpadded.
    if (count.size() < 2) count.insert(0, 2 - count.size(), ' ');
    return "x " + count;
}

}  // namespace boxes
