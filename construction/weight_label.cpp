/*
 * Writes a weight caption and a density hint into the caller's label, picking the English or
 * German words anew at each call.
 */
#include "construction/weight_label.h"

#include "core/number_text.h"
#include "core/settings.h"
#include "frame/fields.h"

namespace construction {

void showPanelWeight(platform::Label& label, double kg, double density, const char* symbol) {
    if (kg < 0) {
        label.setCaption("-");
        return;
    }
    const bool english = isEnglish();
    // Starting from std::string makes + join text; char pointers cannot be added.
    label.setCaption(std::string(english ? "weight " : "Masse ") + symbol + frame::localNumber(kg, 1) + " kg");
    label.setHint((english ? "density = " : "Dichte = ") + formatFixed(density, 0) + " kg/m³");
}

}  // namespace construction
