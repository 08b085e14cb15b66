/*
 * Turns the window's edit texts into chamber values, and design recipes into edit texts, for a box
 * with two vented chambers. CalcVentpassChambers runs computeChamber once per chamber, stores the
 * numbers in VentpassState and returns the texts and colours. UpdateVentpassQl and
 * SuggestVentpassDesign work from that state, so it has to be current before they are called. The
 * BR122 recipe takes two steps: SuggestVentpassDesign leaves the target tuning and the unrounded
 * volume of chamber 2 in its result, and VentpassRecipeLength2 turns them into a length once the
 * diameter is settled. An optional text without a value means that the edit keeps its content.
 */
#include "boxes/vented_bandpass_design.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "boxes/box_ranges.h"
#include "core/arithmetic.h"
#include "core/number_text.h"

namespace boxes {

namespace {

using platform::Color;
namespace colors = platform::colors;

/// An edit's value: 0 when the text is no number.
double editValue(const std::string& text) { return IsNumberText(text) ? ParseNumber(text) : 0; }

/// A recipe value the edits can show: none when the formula had no finite value.
std::optional<double> finite(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

// Passes "no value" on as "no text", so a recipe step that failed ends up as an edit left alone,
// not as a written 0.
std::optional<std::string> textOf(std::optional<double> value, bool english) {
    if (!value) return std::nullopt;
    return VentpassNumberText(*value, english);
}

/// One chamber's edits and what the computation makes of them.
struct ChamberIn {
    // These four are references to the caller's strings, so a ChamberIn must not outlive the
    // VentpassInputs it was built from; here it lives for one call only.
    const std::string& volume;
    const std::string& diameter;
    const std::string& length;
    const std::string& area;
    bool crossSection;
    int tubeCount;
};
struct ChamberOut {
    double volume = 0, diameter = 0, area = 0, length = 0, tuning = 0;
    // At most one of the two is set: the size the user did not enter. The entered one is never
    // written back, so typing is not overwritten.
    std::optional<std::string> diameterText, areaText;
    Color lengthColor = colors::Window, diameterColor = colors::Window;
    std::string tuningText;
};

ChamberOut computeChamber(const ChamberIn& in, bool english) {
    ChamberOut out;
    out.volume = editValue(in.volume);
    out.length = editValue(in.length);
    const double tubes = in.tubeCount;
    if (in.crossSection) {
        out.area = editValue(in.area);
        // Solves A = N pi d² / 4 for one tube's diameter. 100 cm² over 2 tubes gives sqrt(400 /
        // 6.283) = 7.98, shown as "8.0" in English. The test on `tubes` keeps a zero count out of
        // the divisor.
        out.diameter = out.area > 0 && tubes > 0 ? std::sqrt(4 * out.area / (std::numbers::pi * tubes)) : 0;
        out.diameterText = VentpassNumberText(out.diameter, english);
    } else {
        out.diameter = editValue(in.diameter);
        // The area is that of all tubes together: 2 tubes of 10 cm give 2 * pi * 100 / 4 = 157.1
        // cm².
        out.area = out.diameter > 0 ? tubes * std::numbers::pi * out.diameter * out.diameter / 4 : 0;
        out.areaText = VentpassNumberText(out.area, english);
    }
    // Has to come before the colours and the tuning: with the diameter reset to 0 the diameter
    // turns red and the tuning stays 0, instead of infinity running through both.
    if (!std::isfinite(out.area) || !std::isfinite(out.diameter)) {
        // Beyond what a number holds: no tube, "?" where its size would show.
        out.area = 0;
        out.diameter = 0;
        if (out.areaText) out.areaText = "?";
        if (out.diameterText) out.diameterText = "?";
    }
    out.lengthColor = VentpassLengthColor(out.length, out.diameter);
    out.diameterColor = VentpassDiameterColor(out.diameter);
    // Below these limits the tuning keeps its initial 0, which later steps take as "cannot be
    // computed". The volume and diameter limits are those below which the edits turn red.
    if (out.volume >= 0.1 && out.length >= 2 && out.diameter >= 2) {
        out.tuning = PortTuningFrequency(out.diameter, tubes, out.length, out.volume, kVentpassEndCorrection);
    }
    out.tuningText = VentpassNumberText(out.tuning, english);
    return out;
}

/// "1 Rohr" / "1 tube" below two tubes, else " n Rohre" / " n tubes".
std::string tubeText(int count, bool english) {
    // A count of 0 or less also reads as one tube. The plural form starts with a space, so the
    // joined label has two spaces before a plural second entry.
    if (count < 2) return english ? "1 tube" : "1 Rohr";
    return " " + std::to_string(count) + (english ? " tubes" : " Rohre");
}

/// The recipes' end correction: that of one tube of radius r (each tube has its own).
double recipeEndCorrection(double radius) { return 1.463 * radius; }

}  // namespace

// With push-pull the count means pairs, and a pair counts as half the Vas of one driver: 4 pairs
// of 50 l give 200 / 2 = 100 l.
double VentpassEffectiveVas(int driverCount, double vas, bool pushPull) {
    const double vasEff = driverCount * vas;
    return pushPull ? vasEff / 2 : vasEff;
}

std::string VentpassNumberText(double value, bool english) {
    const std::string text = formatFixed(value, 1);
    return english ? text : PointToComma(text);
}

Color VentpassVolumeColor(double v) { return boxes::kVolumeRule.colour(v); }

Color VentpassLengthColor(double l, double d) { return boxes::portLengthColour(l, d); }

Color VentpassDiameterColor(double d) {
    Color c = colors::Window;
    if (d >= 2 && d < 3) c = colors::Yellow;
    if (d > 11 && d <= 20) c = colors::Yellow;
    if (d < 2) c = colors::Red;
    return c;
}

VentpassChamberOutputs CalcVentpassChambers(VentpassState& s, const VentpassInputs& in, bool english) {
    // ChamberIn is filled by position: volume, diameter, length, area. The tube counts come from
    // the state, not from the edits, so the caller sets them first.
    const ChamberOut one =
        computeChamber({in.Edit1, in.Edit2, in.Edit3, in.Edit4, in.crossSection1, s.TubeCount1}, english);
    const ChamberOut two =
        computeChamber({in.Edit5, in.Edit6, in.Edit7, in.Edit8, in.crossSection2, s.TubeCount2}, english);

    // Both chambers are stored completely before the outputs are built, so the state never mixes a
    // new chamber 1 with an old chamber 2 when the window starts writing.
    s.Volume1 = one.volume;
    s.TubeLength1 = one.length;
    s.TubeDiameter1 = one.diameter;
    s.TubeArea1 = one.area;
    s.Tuning1 = one.tuning;
    s.Volume2 = two.volume;
    s.TubeLength2 = two.length;
    s.TubeDiameter2 = two.diameter;
    s.TubeArea2 = two.area;
    s.Tuning2 = two.tuning;

    VentpassChamberOutputs out;
    out.Edit1Color = VentpassVolumeColor(one.volume);
    out.Edit5Color = VentpassVolumeColor(two.volume);
    out.Edit2 = one.diameterText;
    out.Edit4 = one.areaText;
    out.Edit3Color = one.lengthColor;
    out.Edit2Color = one.diameterColor;
    out.Edit9 = one.tuningText;
    out.Edit6 = two.diameterText;
    out.Edit8 = two.areaText;
    out.Edit7Color = two.lengthColor;
    out.Edit6Color = two.diameterColor;
    out.Edit10 = two.tuningText;
    return out;
}

VentpassQlUpdate UpdateVentpassQl(VentpassState& s, bool autoQl, int scrollPosition, bool english) {
    VentpassQlUpdate out;
    int position = scrollPosition;
    if (autoQl) {
        if (s.Volume1 >= 0.1 && s.Volume2 >= 0.1) {
            // The larger the box, the lower the estimate: 40 l and 20 l give sqrt(6000 / 60 + 1) =
            // 10.05, so 10.
            s.Ql = int(roundHalfEven(std::sqrt(6000 / (s.Volume1 + s.Volume2) + 1)));
        }
        // Needed at both ends: two chambers of 0.1 l would give 173 and are held to 100, and a Ql
        // still at its initial 0, with volumes too small for an estimate, becomes 1.
        s.Ql = std::clamp(s.Ql, 1, 100);
        out.ScrollBar3 = s.Ql;
        position = s.Ql;
    } else {
        s.Ql = scrollPosition;
    }
    out.Label16 = (english ? "loss factor quality Ql = " : "Verlustfaktor Ql = ") + std::to_string(position);
    return out;
}

std::string UpdateVentpassTubeLabel(int tubeCount1, int tubeCount2, bool english) {
    if (english) return tubeText(tubeCount1, true) + " (c1), " + tubeText(tubeCount2, true) + " (c2)";
    return tubeText(tubeCount1, false) + " (K1), " + tubeText(tubeCount2, false) + " (K2)";
}

VentpassDriverLabels UpdateVentpassDriverLabel(int n, bool pushPull, bool english) {
    VentpassDriverLabels out;
    out.Label4 = english ? "number of speakers" : "Anzahl Lautsprecher";
    const std::string count = std::to_string(n);
    if (english) {
        if (pushPull) out.Label6 = count + (n == 1 ? " pair of speakers" : " pairs of speakers");
        else out.Label6 = count + (n == 1 ? " speaker" : " speakers");
    } else {
        // The German noun is the same in singular and plural, so only the pair form needs the test
        // for 1.
        if (pushPull) out.Label6 = count + (n == 1 ? " Lautsprecherpaar" : " Lautsprecherpaare");
        else out.Label6 = count + " Lautsprecher";
    }
    return out;
}

VentpassRecipe ventpassRecipeOfItem(int itemIndex) {
    switch (itemIndex) {
        case 0: return VentpassRecipe::BR122;
        case 1: return VentpassRecipe::CBP1;
        case 2: return VentpassRecipe::CBP2;
        default: return VentpassRecipe::None;
    }
}

VentpassSuggestion SuggestVentpassDesign(VentpassState& s, const TDriverParams& driver, VentpassRecipe recipe,
                                         bool pushPull, bool english) {
    VentpassSuggestion out;
    // Set before the early return, so the state gets a current effective Vas even when no recipe
    // is selected.
    s.EffectiveVas = VentpassEffectiveVas(s.DriverCount, driver.Vas, pushPull);
    if (recipe == VentpassRecipe::None) return out;
    out.applied = true;

    const double vasEff = s.EffectiveVas;
    const double qts = driver.Qts;
    const double fs = driver.fs;
    const double d1 = s.TubeDiameter1;
    const double n1 = s.TubeCount1;
    const double n2 = s.TubeCount2;
    // Total tube area of chamber 1, taken from the diameter and count and not from TubeArea1.
    const double a1 = n1 * std::numbers::pi * d1 * d1 / 4;

    std::optional<double> v1;
    std::optional<double> v2;
    if (recipe == VentpassRecipe::BR122) {
        // A negative Qts makes the power NaN, and finite() then drops both volumes, since V2 is
        // derived from V1.
        v1 = finite(std::fabs(15 * vasEff * std::pow(qts, 2.87)));
        if (v1) v2 = *v1 / 2;
    } else {
        // The formula's divisor reaches 0 at Qts = 0.8; the fixed 100 l from 0.6 on keeps clear of
        // that. For Qts = 0.4 and Vas' = 60 l the divisor is 2² - 1 = 3 and V1 = 16 l.
        if (qts >= 0.6) v1 = 100.0;
        else if (IsNonZero(qts)) v1 = finite(0.8 * vasEff / ((0.8 / qts) * (0.8 / qts) - 1));
        // CBP1 derives V2 from the driver alone, so it can have a value while V1 has none; CBP2
        // needs V1. With Qts = 0.4 and Vas' = 60 l they give 19.2 l and 11.3 l.
        if (recipe == VentpassRecipe::CBP1) v2 = finite(2 * qts * qts * vasEff);
        else if (v1) v2 = 0.7071 * *v1;
    }

    std::optional<double> l1;
    if (v1 && IsNonZero(fs * fs * *v1)) {
        // The area of all tubes; the end correction of one tube each.
        l1 = finite(168939 * a1 * std::pow(qts, 1.8) / (fs * fs * *v1) - 0.88 * std::sqrt(a1 / std::max(n1, 1.0)));
    }

    // The factor is squared in the area, so all tubes of chamber 2 together get three times
    // (BR122) or twice the area of chamber 1, however the counts differ. One 10 cm tube against
    // two gives 1.732 * 10 * 0.707 = 12.2 cm with BR122.
    const double widening = recipe == VentpassRecipe::BR122 ? std::sqrt(3.0) : std::sqrt(2.0);
    std::optional<double> d2;
    if (n2 > 0) d2 = finite(widening * d1 * std::sqrt(n1 / n2));

    out.Edit1 = textOf(v1, english);
    out.Edit3 = textOf(l1, english);
    // Unrounded, unlike the text in Edit6; without a computed diameter the present one is passed
    // through, so storing it changes nothing.
    out.tubeDiameter2 = d2.value_or(s.TubeDiameter2);
    out.Edit6 = textOf(d2, english);
    out.Edit5 = textOf(v2, english);
    out.tubeCount2 = s.TubeCount2;

    if (recipe == VentpassRecipe::BR122) {
        out.computesLength2 = true;
        out.volume2 = v2.value_or(0);
        // A tube without positive effective length (no valid chamber-1
        // diameter, say) has no tuning, and chamber 2 then no target.
        const double r1 = d1 / 2;
        // Computed from the unrounded V1 and L1, not from the texts. With r1 = 5, one tube, V1 =
        // 50 l and an effective length of 20 cm it is sqrt(94400 * 25 / 1000) = 48.6 Hz, which
        // makes the target for chamber 2 97.2 Hz.
        double fb1 = 0;
        if (v1 && l1) {
            const double le1 = *l1 + recipeEndCorrection(r1);
            if (le1 > 0 && *v1 > 0) fb1 = finite(std::sqrt(94400 * r1 * r1 * n1 / (*v1 * le1))).value_or(0);
        }
        out.targetTuning2 = 2 * fb1;
    }
    return out;
}

std::optional<std::string> VentpassRecipeLength2(const VentpassSuggestion& sg, double tubeDiameter2, bool english) {
    // Written as negated comparisons so that NaN is turned away together with 0 and negative
    // values; both numbers are divisors below.
    if (!sg.computesLength2 || !(sg.targetTuning2 > 0) || !(sg.volume2 > 0)) return std::nullopt;
    const double r2 = tubeDiameter2 / 2;
    const double n2 = sg.tubeCount2;
    const double fb2 = sg.targetTuning2;
    // The tuning formula of SuggestVentpassDesign solved for the length: effective length for the
    // target tuning, less the end correction of one tube.
    return textOf(finite(94400 * r2 * r2 * n2 / (fb2 * fb2 * sg.volume2) - recipeEndCorrection(r2)), english);
}

}  // namespace boxes
