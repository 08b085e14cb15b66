/*
 * Passes requests to show or rebuild a main window panel to functions the shell installs, so that
 * publishers need not know the window. All calls share one set of hooks, which is replaced as a
 * whole.
 */
#include "core/main_panel.h"

namespace {

struct Hooks {
    std::function<void(int)> show;
    std::function<void(int)> refresh;
    std::function<bool()> autoPanel;
};

Hooks& hooks() {
    static Hooks h;
    return h;
}

}  // namespace

void ShowMainPanel(int panel) {
    if (hooks().show) hooks().show(panel);
}

void RefreshMainPanel(int panel) {
    if (hooks().refresh) hooks().refresh(panel);
}

bool announceMainPanel(int panel) {
    // Without an `autoPanel` hook the panel is only refreshed.
    const bool show = hooks().autoPanel && hooks().autoPanel();
    if (show) ShowMainPanel(panel);
    else RefreshMainPanel(panel);
    return show;
}

void SetMainPanelHooks(std::function<void(int)> show, std::function<void(int)> refresh,
                       std::function<bool()> autoPanel) {
    hooks() = {std::move(show), std::move(refresh), std::move(autoPanel)};
}
