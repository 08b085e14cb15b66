#pragma once
// The equalizer's simulation text file, in its text and its export variant.

#include <string>
#include <vector>

#include "core/text_file.h"
#include "networks/equalizer.h"

namespace eq {

/// The [Filterexport] keys the export variant follows.
struct ExportSettings {
    bool phase = true;
    int step = 1;          ///< every n-th grid index
    int lowerIndex = 0;    ///< the export's first grid index
    int upperIndex = 0;
};

/// What the file describes.
struct FileContents {
    Variant variant = Variant::RLC;
    Parts parts;
    Options options;                   ///< the measured curves, pad and correction in use
    const Measurement* measurement = nullptr;
    const TPadExport* pad = nullptr;
    const TNetworkExport* correction = nullptr;
    const Simulation* simulation = nullptr;
};

/// The lines of the file (`style` chooses the variant).
std::vector<std::string> simulationFileLines(const SimulationTextStyle& style, const ExportSettings& settings,
                                             const FileContents& contents);

}  // namespace eq
