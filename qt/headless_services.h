#pragma once
// Services for the headless driver and the binding's tests: the dialogs
// answer from the script (ScriptedServices), while windows, repaints and
// text metrics are the Qt binding's, so that what is rendered is what the
// program shows. Timers run only when the script ticks them.

#include "platform/scripted_services.h"

namespace qtbind {

class Binding;

class HeadlessServices : public platform::ScriptedServices {
public:
    explicit HeadlessServices(Binding& binding);

    /// Queued repaints and Qt's own pending events.
    void processEvents() override;
    void formInvalidated(platform::Form& form) override;
    void formVisibilityChanged(platform::Form& form) override;
    platform::TextExtent textExtent(const platform::Font& font, const std::string& text) override;

    /// Runs what is pending (repaints, posted events) until nothing is left.
    void settle();

private:
    Binding& binding_;
};

}  // namespace qtbind
