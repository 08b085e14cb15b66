/*
 * Rates a closed, a vented and a closed band-pass box for one driver from two figures, the ratio
 * fs / Qes and Qts. Driver data below a minimum end the rating early with Unknown for each box;
 * otherwise one if-chain per box picks a rating and a reason. Each result holds three entries in
 * the order closed, vented, band-pass, with the reason in both languages, so the caller can switch
 * language without rating again.
 */
#include "shell/box_advice.h"


#include "core/arithmetic.h"
#include "core/number_text.h"

// With fs = 30 and Qes = 0.4 the result is 75. Zero stands for "not computable", so the division
// never meets a Qes that IsZero accepts.
double efficiencyBandwidthProduct(const TDriverParams& driver) {
    return IsZero(driver.Qes) ? 0.0 : driver.fs / driver.Qes;
}

namespace {

// German text takes a decimal comma: 0.38 with two decimals becomes "0,38", in English "0.38".
std::string number(double v, int decimals, bool english) {
    std::string t = formatFixed(v, decimals);
    return english ? t : PointToComma(t);
}

}  // namespace

std::vector<BoxAdvice> adviseBoxTypes(const TDriverParams& d) {
    std::vector<BoxAdvice> out;
    // Keeps tiny or zero values out of the rules below, where a ratio of 0 would otherwise rate a
    // closed box as Good.
    if (d.Qts < 0.01 || d.Qes < 0.01 || d.fs < 1) {
        for (BoxTypeCode box : {BoxClosed, BoxReflex, BoxClosedBandPass})
            out.push_back({box, BoxRating::Unknown, "keine gültigen Chassisdaten", "no valid driver data"});
        return out;
    }
    const double ebp = efficiencyBandwidthProduct(d);
    const std::string ebpDe = "EBP = " + number(ebp, 0, false);
    const std::string ebpEn = "EBP = " + number(ebp, 0, true);
    const std::string qtsDe = "Qts = " + number(d.Qts, 2, false);
    const std::string qtsEn = "Qts = " + number(d.Qts, 2, true);

    // Both limits belong to the middle band: exactly 50 and exactly 100 give Possible. The text
    // shows the ratio without decimals, but the comparison uses the unrounded value.
    if (ebp < 50)
        out.push_back({BoxClosed, BoxRating::Good, ebpDe + " unter 50", ebpEn + " below 50"});
    else if (ebp <= 100)
        out.push_back({BoxClosed, BoxRating::Possible, ebpDe + " zwischen 50 und 100", ebpEn + " between 50 and 100"});
    else
        out.push_back({BoxClosed, BoxRating::Poor, ebpDe + " über 100", ebpEn + " above 100"});

    // Qts is tested first and overrules the ratio: fs = 80, Qes = 0.7 and Qts = 0.65 give about
    // 114, yet the vented box is Poor.
    if (d.Qts > 0.6)
        out.push_back({BoxReflex, BoxRating::Poor, qtsDe + " zu hoch für Bassreflex",
                       qtsEn + " too high for a vented box"});
    else if (ebp > 100)
        out.push_back({BoxReflex, BoxRating::Good, ebpDe + " über 100", ebpEn + " above 100"});
    else if (ebp >= 50)
        out.push_back({BoxReflex, BoxRating::Possible, ebpDe + " zwischen 50 und 100", ebpEn + " between 50 and 100"});
    else
        out.push_back({BoxReflex, BoxRating::Poor, ebpDe + " unter 50", ebpEn + " below 50"});

    // Good needs both figures. Qts = 0.35 with a ratio of 40 fails here and drops to Possible, as
    // does Qts = 0.25 with any ratio.
    if (d.Qts >= 0.3 && d.Qts <= 0.6 && ebp >= 50)
        out.push_back({BoxClosedBandPass, BoxRating::Good, qtsDe + ", " + ebpDe, qtsEn + ", " + ebpEn});
    else if (d.Qts >= 0.2 && d.Qts <= 0.7)
        out.push_back({BoxClosedBandPass, BoxRating::Possible, qtsDe + ", " + ebpDe, qtsEn + ", " + ebpEn});
    else
        out.push_back({BoxClosedBandPass, BoxRating::Poor, qtsDe + " außerhalb 0,2 bis 0,7",
                       qtsEn + " outside 0.2 to 0.7"});
    return out;
}

std::string ratingText(BoxRating rating, bool english) {
    switch (rating) {
    case BoxRating::Good: return english ? "well suited" : "gut geeignet";
    case BoxRating::Possible: return english ? "possible" : "möglich";
    case BoxRating::Poor: return english ? "not recommended" : "nicht empfohlen";
    // Leaves the switch for the "?" below, which also catches a value outside the enumeration.
    case BoxRating::Unknown: break;
    }
    return "?";
}
