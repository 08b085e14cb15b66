/*
 * Gives the box windows their common behaviour: captions and hints, button actions, the
 * finite-number check before a hand-over and the export list. A window supplies its own callbacks
 * in BoxButtons, and the frame runs them within its print, save and open flows.
 */
#include "boxes/box_frame.h"

#include <cmath>

#include "core/links_help.h"
#include "core/shared_records.h"

namespace boxes {

void applyBoxTexts(std::span<const WindowText> table, std::span<const RuleHint> hints, bool english) {
    frame::applyHelpFileName(english);
    frame::applyWindowTexts(table, english);
    applyRuleHints(hints, english);
}

// The handlers copy the callbacks out of `b`, which ends with this call, but hold `frame` by
// reference, so the frame has to outlive every click.
void wireBoxButtons(frame::WindowFrame& frame, BoxButtons b) {
    frame.wireStandardButtons({b.close, b.update, nullptr, b.help, nullptr, nullptr}, b.cancel,
                              {.draw = b.draw, .writeConfig = {}, .readConfig = {}});
    b.print->OnClick = [&frame, print = b.printSimulation](platform::Control&) { frame.runPrint(print); };
    b.save->OnClick = [&frame, write = b.writeConfig, simulation = b.writeSimulation](platform::Control&) {
        frame.runSaveDialog(write, simulation);
    };
    b.open->OnClick = [&frame, read = b.readConfig, simulation = b.readSimulation](platform::Control&) {
        frame.runOpenDialog(read, simulation);
    };
    b.driverLink->OnClick = [](platform::Control&) { openDriverLink(CurrentDriver); };
}

bool handOverable(std::initializer_list<double> values) {
    // The first infinite value or NaN ends the check, so several bad values bring up one message.
    for (double v : values) {
        if (!std::isfinite(v)) {
            tell("No valid design: check the fields marked red", "Keine gültigen Werte: rot markierte Felder prüfen");
            return false;
        }
    }
    return true;
}

platform::ComboBox* makeExportBox(platform::Form& form, int left, int top, int width) {
    auto* box = form.comboBox(nullptr, "exportbox", left, top, width, {"# 1", "# 2", "# 3", "# 4", "# 5", "# 6"}, -1,
                              platform::ComboStyle::DropDown);
    box->setText("export");
    return box;
}

}  // namespace boxes
