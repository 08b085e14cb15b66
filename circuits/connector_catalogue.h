#pragma once
// The pin assignments of audio, lighting and car-radio connectors shown by
// the connector window: 15 types with 36 uses (variants), in German or English.

#include <array>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace circuits {

struct ConnectorVariant {
    std::string name;
    std::array<std::string, 9> lines{};   ///< description, pins, notes; the rest empty
};

struct ConnectorType {
    std::string name;
    int highestVariant = 0;   ///< number of variants - 1
    int highestLine = 6;      ///< lines shown - 1
    int picture = 0;          ///< index of the picture (the TS and TRS jacks share theirs)
    std::vector<ConnectorVariant> variants;
};

struct ConnectorCatalogue {
    int highestType = 14;
    std::vector<ConnectorType> types;
};

inline constexpr int kConnectorPictures = 13;

ConnectorCatalogue BuildConnectorCatalogue(bool english);

/// The variant after a click of the arrows: down steps back while above 0, up
/// forward while below `highestVariant`, no direction goes back to 0.
int stepConnectorVariant(int variant, int highestVariant, platform::UpDownDirection direction);

/// "V: n von m: name" / "V: n of m: name".
std::string connectorTitle(const ConnectorType& type, int variant, bool english);

}  // namespace circuits
