/*
 * Makes a blue radio button, 17 px high, for a quantity that can be solved for; it sets no
 * caption, which is the caller's part.
 */
#include "components/electronics_controls.h"

namespace components {

platform::RadioButton* solvedQuantity(platform::Form& form, platform::Control* parent, const char* name, int left,
                                      int top, int width, bool checked) {
    auto* r = form.make<platform::RadioButton>(parent, name);
    r->setBounds(left, top, width, 17);
    r->setFontColor(platform::colors::Blue);
    r->setChecked(checked);
    return r;
}

}  // namespace components
