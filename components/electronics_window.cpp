/*
 * Provides the frame row for calculators that keep no file and a maker for their blue radio
 * buttons. The row's empty section names, empty save name and SaveKinds::None belong together: a
 * window using it has no settings to read and nothing to save.
 */
#include "components/electronics_window.h"

namespace components {

// No onPaint steps are listed, so that member keeps its default; the re-reading named here is tied
// to showing the window.
const frame::WindowRow kElectronicsCalculatorRow{.settingsSection = "",
                                                 .family = frame::kNoFamily,
                                                 .configSection = "",
                                                 .help = {"#Electronics_modules", "#Elektronikmodule", "", 37},
                                                 .saveName = "",
                                                 .saveKinds = frame::SaveKinds::None,
                                                 .print = frame::PrintKind::WindowOnly,
                                                 .asksAboutDriver = false,
                                                 .onShow = frame::kLanguage | frame::kColor | frame::kOnlineHelp};

platform::RadioButton* solvedQuantity(platform::Form& form, platform::Control* parent, const char* name, int left,
                                      int top, int width, bool checked) {
    auto* r = form.make<platform::RadioButton>(parent, name);
    r->setBounds(left, top, width, 17);
    r->setFontColor(platform::colors::Blue);
    r->setChecked(checked);
    return r;
}

}  // namespace components
