#include "boxes/box_frame.h"

namespace boxes {

platform::ComboBox* makeExportBox(platform::Form& form, int left, int top, int width) {
    auto* box = form.comboBox(nullptr, "exportbox", left, top, width, {"# 1", "# 2", "# 3", "# 4", "# 5", "# 6"}, -1,
                              platform::ComboStyle::DropDown);
    box->setText("export");
    return box;
}

}  // namespace boxes
