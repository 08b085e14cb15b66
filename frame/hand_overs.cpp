/*
 * Defines the shared hand-over slots, which start empty, and a formatter for lengths. Called while
 * empty, a box-design slot returns no design, so callers need not ask `available` first.
 */
#include "frame/hand_overs.h"

#include <cmath>

#include "core/number_text.h"

namespace frame {

std::optional<std::string> millimetresText(double cm) {
    // The negated comparison also rejects NaN. The product is tested, not cm, because a huge
    // finite cm can overflow when multiplied by 10.
    if (!(cm > 0) || !std::isfinite(10 * cm)) return std::nullopt;
    return formatFixed(10 * cm, 0);
}

HandOver<std::optional<BoxDesign>()> closedBoxDesign;
HandOver<std::optional<BoxDesign>()> reflexBoxDesign;
HandOver<std::optional<BoxDesign>()> closedBandpassDesign;
HandOver<std::optional<BoxDesign>()> ventedBandpassDesign;
HandOver<void(const DriverOwnVolume&)> driverVolumeToDriverWindow;
HandOver<void(const DriverOwnVolume&)> driverVolumeToParameterWindow;
HandOver<void(double)> sensitivityToMaxSpl;
HandOver<void()> overallFilterOn;
HandOver<void()> overallFilterOff;
HandOver<void(const FilterChainListing&)> filterChainListed;
HandOver<void()> currentDriverToDriverWindow;
HandOver<void()> networksExportedToEqualizer;
HandOver<std::vector<std::string>()> filterChainLines;

}  // namespace frame
