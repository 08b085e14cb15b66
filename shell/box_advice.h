#pragma once
// Which box types suit a driver, by the efficiency-bandwidth product
// EBP = fs / Qes and the total quality Qts.

#include <string>
#include <vector>

#include "core/shared_records.h"

enum class BoxRating { Good, Possible, Poor, Unknown };

struct BoxAdvice {
    BoxTypeCode box;
    BoxRating rating;
    std::string reasonGerman;
    std::string reasonEnglish;
};

/// fs / Qes, 0 when Qes is zero.
double efficiencyBandwidthProduct(const TDriverParams& driver);
/// Ratings of the closed, the vented and the closed band-pass box:
/// below an EBP of 50 a driver suits a closed box, above 100 a vented box,
/// in between both; band-pass boxes want a Qts of about 0.3 to 0.6;
/// drivers with a high Qts suit no vented design.
std::vector<BoxAdvice> adviseBoxTypes(const TDriverParams& driver);
/// "gut geeignet" / "well suited" and so on.
std::string ratingText(BoxRating rating, bool english);
