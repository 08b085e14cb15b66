// The RC filter window's export into the filter chain: the current
// frequency response as a new chain or as one more step, with its title and
// value line in the main window's list.

#include "core/main_panel.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/filter_chain_steps.h"
#include "frame/window_frame.h"
#include "rcfilter/rc_filter_window.h"

using namespace platform;
using namespace rcf;

void TRCForm::SpeedButton9Click(Control&) {
    if (State.CurrentSimulationKind != FrequencyResponse)
        frame::tell("Only frequency response can be exported", "Nur der Frequenzgang kann exportiert werden");
    else if (State.SimulationValid)
        ExportRcFilterStep();
    else
        frame::tell("No valid filter to export: check the fields marked red",
                    "Kein gültiges Filter zum Export: rot markierte Felder prüfen");
    SimulateRcFilter();
}

void TRCForm::ExportRcFilterStep() {
    const std::string title = DescribeRcFilterType(), values = DescribeRcFilterValues();
    constexpr const char* kTerminator = ":";
    if (CheckBox2->checked() && CheckBox2->visible()) {
        // Phases plainly added; a 13th step is refused with the core's message.
        if (appendFilterChainStep(State.RcLevel, State.RcPhase)) {
            frame::listFilterChainStep(title, values, false, kTerminator);
            return;
        }
    } else if (FilterChain.StepCount == 0 || AppSettings.AskBeforeOWRCf == False32 ||
               Frame.confirm(isEnglish() ? "Overwrite existing simulation?" : "Vorhandene Simulation überschreiben?")) {
        startFilterChain(State.RcLevel, State.RcPhase);
        CheckBox2->setEnabled(true);
        CheckBox3->setEnabled(true);
        frame::listFilterChainStep(title, values, true, kTerminator);
        return;
    }
    // Refused or not confirmed: the chain stays, the panel is announced all the same.
    announceMainPanel(MainPanel::RcFilterChain);
}

std::string TRCForm::DescribeRcFilterType() const { return typeButtons()[std::size_t(State.FilterType - 1)]->caption(); }

std::string TRCForm::DescribeRcFilterValues() const {
    // Each value as typed, followed by its unit label's caption.
    const auto v = [this](Quantity q) {
        const ValueControls c = controlsOf(q);
        return c.edit->text() + c.unit->caption();
    };
    switch (State.FilterType) {
    case RcLowPass: return "R1=" + v(R1) + "/ C2=" + v(C2) + " (fc1=" + v(Fc1) + ")";
    case RcrLowPass: return "R1=" + v(R1) + "/ R2=" + v(R2) + "/ C2=" + v(C2) + " (fc1=" + v(Fc1) + ")";
    case RiaaStandard: return "R1=" + v(R1) + "/ C2=" + v(C2) + "/ C1=" + v(C1) + "/ R2=" + v(R2);
    case RcHighPass: return "C1=" + v(C1) + "/ R2=" + v(R2) + " (fc2=" + v(Fc2) + ")";
    case RcrHighPass: return "C1=" + v(C1) + "/ R1=" + v(R1) + "/ R2=" + v(R2) + " (fc2=" + v(Fc2) + ")";
    case RiaaReal:
        return (CheckBoxC0->checked() ? "C0=" + v(C0) + "/ " : std::string()) + "R1=" + v(R1) + "/ C2=" + v(C2) +
               "/ C1=" + v(C1) + "/ R2=" + v(R2) + "/ R3=" + v(R3);
    case CrrcBandPass: return "C1=" + v(C1) + "/ R2=" + v(R2) + "/ R1=" + v(R1) + "/ C2=" + v(C2);
    case RcRcLowPass: return "R1=" + v(R1) + "/ C2=" + v(C2) + "/ R2=" + v(R2) + "/ C1=" + v(C1);
    case CrCrHighPass: return "C1=" + v(C1) + "/ R2=" + v(R2) + "/ C2=" + v(C2) + "/ R1=" + v(R1);
    default: return "R1=" + v(R1) + "/ C2=" + v(C2) + "/ C1=" + v(C1) + "/ R2=" + v(R2);
    }
}
