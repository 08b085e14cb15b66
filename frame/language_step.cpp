#include "frame/language_step.h"

#include <algorithm>
#include <vector>

namespace frame {

namespace {

/// Every step alive, in the order the windows were made.
std::vector<LanguageStep*>& allSteps() {
    static std::vector<LanguageStep*> all;
    return all;
}

}  // namespace

LanguageStep::LanguageStep(platform::Form& form, std::function<void()> step) : form_(form), step_(std::move(step)) {
    allSteps().push_back(this);
}

LanguageStep::~LanguageStep() { std::erase(allSteps(), this); }

void LanguageStep::apply() {
    if (step_) step_();
    if (form_.visible() && form_.OnActivate) form_.OnActivate(form_);
    form_.invalidate();
}

void applyLanguageToEveryWindow() {
    // A step may make or free a window; the steps are run from a copy that is
    // checked against the live list.
    const std::vector<LanguageStep*> steps = allSteps();
    for (LanguageStep* step : steps)
        if (std::ranges::find(allSteps(), step) != allSteps().end()) step->apply();
}

}  // namespace frame
