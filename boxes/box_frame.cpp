#include "boxes/box_frame.h"

#include <cmath>

namespace boxes {

bool handOverable(std::initializer_list<double> values) {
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
