#pragma once
// The main window's two operations that every module calls after it has
// published a result. The shell installs them; without hooks they do nothing.

#include <functional>

/// Panels of the main window.
namespace MainPanel {
constexpr int Measurements = 1;
constexpr int Loudspeaker = 2;
constexpr int BoxSimulations = 3;
constexpr int Filters = 4;
constexpr int RcFilterChain = 5;
constexpr int ButtonGrid = 6;
}  // namespace MainPanel

/// Makes panel 1..6 the visible one and rebuilds it (outside 1..6: panel 2).
void ShowMainPanel(int panel);
/// Rebuilds the panel only when it is the one shown.
void RefreshMainPanel(int panel);
/// What a publisher calls: `ShowMainPanel` when the main window's
/// `AutoPanel` box is ticked, else `RefreshMainPanel`. Returns true when the
/// panel was shown (the crossover windows then also tick or untick `CheckBoxFilter`).
bool announceMainPanel(int panel);

/// Installed by the shell; an empty function removes a hook.
void SetMainPanelHooks(std::function<void(int)> show, std::function<void(int)> refresh,
                       std::function<bool()> autoPanel = {});
