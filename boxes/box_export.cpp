/*
 * Copies a simulated response into a comparison slot: samples the level function on the frequency
 * grid and at whole hertz, stores the result values and announces the change to the main panel.
 * Storing does not ask, so a caller that wants the overwrite question has to run mayOverwriteSlot
 * first.
 */
#include "boxes/box_export.h"

#include "boxes/box_frame.h"
#include "core/frequency_grid.h"
#include "core/main_panel.h"
#include "core/settings.h"

namespace boxes {

bool mayOverwriteSlot(int slot) {
    if (AppSettings.AskBeforeOWbsim == 0 || !BoxSimulationSlot.used(slot)) return true;
    return confirmYes(isEnglish() ? "Overwrite existing simulation?" : "Vorhandene Simulation überschreiben?", 0);
}

void storeBoxSimulation(int slot, const std::function<double(double)>& level, const resultvalues& values,
                        bool storeQl) {
    const auto k = std::size_t(slot);
    GridArrayX& grid = BoxSimulationSlot.ResultGrid[k];
    for (int i = FrequencyToIndex(1); i <= FrequencyToIndex(100000); ++i)
        grid[std::size_t(resultGridElement(i))] = level(IndexToFrequency(i));
    grid[0] = 1.0;

    auto& curve = BoxSimulationSlot.ResultCurves[k];
    for (int f = 1; f <= 1000; ++f) curve[std::size_t(f)] = level(f);
    curve[0] = 1.0L;

    resultvalues& stored = BoxSimulationSlot.ResultValues[k];
    // Saved first, because the record assignment below replaces Ql too.
    const std::int32_t ql = stored.Ql;
    stored = values;
    if (!storeQl) stored.Ql = ql;

    announceMainPanel(MainPanel::BoxSimulations);
}

}  // namespace boxes
