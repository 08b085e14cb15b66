/*
 * Leads the user through the design in fixed steps, each with a title, a short text and a link
 * that opens the matching window or main-window panel. The steps come from one table, and `step_`
 * selects the entry; every change goes through setStep, which limits the number and redraws the
 * texts. While the assistant is visible, a timer watches the construction windows and jumps to the
 * last step when one of them opens. The link on that step then prefers the construction window
 * opened last.
 */
#include "shell/assistant_window.h"

#include "core/main_panel.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "core/window_color.h"

using namespace platform;

Tassistent* assistent = nullptr;

namespace {

struct Step {
    const char* window;   ///< form variable of the step's window; "" for a panel of the main window
    int panel;            ///< main-window panel shown by the step, 0 none
    const char* titleGerman;
    const char* titleEnglish;
    const char* textGerman;
    const char* textEnglish;
};

// The position in the table is the step number. The building step has to stay last, because
// Label4Click and Timer1Timer recognise it by kStepCount and not by its window name. The window
// names must match those known to findForm, otherwise the link does nothing.
const Step kSteps[] = {
    {"Chassisform", 0, "Chassisdaten", "driver data",
     "Geben Sie die Thiele-Small-Parameter des Chassis ein oder laden Sie eine Chassisdatei.",
     "Type the driver's Thiele-Small parameters or load a driver file."},
    {"Messenform", 0, "Impedanz messen", "measure the impedance",
     "Importieren Sie eine gemessene Impedanzkurve.", "Import a measured impedance curve."},
    {"tspara", 0, "Parameter bestimmen", "determine the parameters",
     "Bestimmen Sie die Thiele-Small-Parameter aus der Messung.", "Determine the parameters from the measurement."},
    {"", 2, "Gehäuseempfehlung", "box-type advice",
     "Die Empfehlung im Hauptfenster zeigt, welche Gehäuse zum Chassis passen.",
     "The advice in the main window shows which boxes suit the driver."},
    {"closed", 0, "geschlossene Box", "closed box", "Berechnen Sie eine geschlossene Box.", "Design a closed box."},
    {"Reflex", 0, "Bassreflexbox", "vented box", "Berechnen Sie eine Bassreflexbox.", "Design a vented box."},
    {"bandkiste", 0, "geschlossener Bandpass", "closed band-pass", "Berechnen Sie einen Bandpass.",
     "Design a band-pass box."},
    {"ventpass", 0, "ventilierter Bandpass", "vented band-pass", "Berechnen Sie einen ventilierten Bandpass.",
     "Design a vented band-pass box."},
    {"", 3, "Simulationen vergleichen", "compare simulations",
     "Exportieren Sie die Simulationen und vergleichen Sie sie.", "Export the simulations and compare them."},
    {"Druck", 0, "maximaler Schalldruck", "maximum sound pressure", "Schätzen Sie den maximalen Schalldruck ab.",
     "Estimate the maximum sound pressure."},
    {"TP", 0, "Frequenzweiche: Tiefpass", "crossover: low pass", "Entwerfen Sie den Tiefpass.",
     "Design the low-pass section."},
    {"HP", 0, "Frequenzweiche: Hochpass", "crossover: high pass", "Entwerfen Sie den Hochpass.",
     "Design the high-pass section."},
    {"BP", 0, "Frequenzweiche: Bandpass", "crossover: band pass", "Entwerfen Sie den Bandpass für den Mitteltöner.",
     "Design the band-pass section for the midrange."},
    {"weiche", 0, "Gesamtweiche", "total crossover", "Fassen Sie die Zweige zur Gesamtweiche zusammen.",
     "Combine the sections into the total crossover."},
    {"trapezbox", 0, "Gehäusebau", "building the box", "Bemaßen Sie das Gehäuse und erstellen Sie die Zuschnittliste.",
     "Dimension the enclosure and make the cut list."},
};

// Follows the table, so an added step is counted, displayed and reachable without further changes.
constexpr int kStepCount = int(sizeof(kSteps) / sizeof(kSteps[0]));

// The construction windows the timer watches.
const char* const kConstructionWindows[] = {"quader", "trapezbox", "pyramide"};

}  // namespace

int Tassistent::stepCount() { return kStepCount; }

Tassistent::Tassistent() : Form("assistent") {
    setClientSize(420, 250);
    setBorderStyle(platform::FormBorder::Single);
    Label1 = make<Label>(nullptr, "Label1");
    Label1->setBounds(16, 12, 380, 18);
    Label2 = make<Label>(nullptr, "Label2");
    Label2->setBounds(16, 34, 380, 20);
    Label2->setFontStyle(true, false, false);
    Memo1 = make<Memo>(nullptr, "Memo1");
    Memo1->setBounds(16, 60, 388, 100);
    Memo1->setReadOnly(true);
    Label4 = make<Label>(nullptr, "Label4");
    Label4->setBounds(16, 170, 380, 18);
    Label4->setCursor(Cursor::Hand);
    Label4->setFontStyle(false, false, true);
    Label4->setFontColor(colors::Blue);
    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(16, 206, 80, 28);
    Button1->setCaption("<");
    Button2 = make<Button>(nullptr, "Button2");
    Button2->setBounds(104, 206, 80, 28);
    Button2->setCaption(">");
    Button3 = make<Button>(nullptr, "Button3");
    Button3->setBounds(324, 206, 80, 28);
    Button3->setCancel(true);
    Timer1 = make<Timer>(nullptr, "Timer1");
    Timer1->setInterval(1000);
    // Off until FormShow starts it; hiding the window stops it again, so nothing is polled while
    // the assistant is out of sight.
    Timer1->setTimerEnabled(false);

    OnShow = handler(this, &Tassistent::FormShow);
    Label4->OnClick = handler(this, &Tassistent::Label4Click);
    Button1->OnClick = handler(this, &Tassistent::Button1Click);
    Button2->OnClick = handler(this, &Tassistent::Button2Click);
    Button3->OnClick = handler(this, &Tassistent::Button3Click);
    Timer1->OnTimer = handler(this, &Tassistent::Timer1Timer);
    OnHide = [this](Control&) { Timer1->setTimerEnabled(false); };
}

void Tassistent::FormShow(Control&) {
    readLanguage();
    setColor(WindowColor(keys::WindowColorKey.read(SettingsStore())));
    // The step from the last time is kept; only its texts are written again, in the language just
    // read.
    showStep();
    Timer1->setTimerEnabled(true);
}

void Tassistent::setStep(int step) {
    // Limits the number to the table, so callers may simply add or subtract 1: 0 becomes 1, and 16
    // becomes 15 with the present fifteen steps. showStep and Label4Click index the table with
    // step_ - 1 and rely on this.
    step_ = step < 1 ? 1 : (step > kStepCount ? kStepCount : step);
    showStep();
}

void Tassistent::showStep() {
    const bool english = isEnglish();
    const Step& s = kSteps[step_ - 1];
    setCaption(english ? "assistant" : "Assistent");
    Label1->setCaption((english ? "step " : "Schritt ") + std::to_string(step_) + (english ? " of " : " von ") +
                       std::to_string(kStepCount));
    Label2->setCaption(english ? s.titleEnglish : s.titleGerman);
    Memo1->setText(english ? s.textEnglish : s.textGerman);
    Label4->setCaption(english ? "open" : "öffnen");
    // No way back from the first step and none forward from the last.
    Button1->setEnabled(step_ > 1);
    Button2->setEnabled(step_ < kStepCount);
    Button3->setCaption(english ? "close" : "schließen");
}

void Tassistent::Label4Click(Control&) {
    const Step& s = kSteps[step_ - 1];
    // Panel steps have an empty window name, so they have to be dealt with before the search by
    // name.
    if (s.panel > 0) {
        ShowMainPanel(s.panel);
        return;
    }
    // The building step opens the construction window the user has open.
    if (step_ == kStepCount && lastConstruction_ && lastConstruction_->visible()) {
        lastConstruction_->show();
        return;
    }
    // If no form has that name, the click has no effect.
    if (Form* form = application().findForm(s.window)) form->show();
}

void Tassistent::Button1Click(Control&) { setStep(step_ - 1); }

void Tassistent::Button2Click(Control&) { setStep(step_ + 1); }

void Tassistent::Button3Click(Control&) { hide(); }

void Tassistent::Timer1Timer(Control&) {
    // A construction window that opens moves the assistant to the building
    // step once; the user may step back while it stays open.
    bool opened = false;
    // Looks for the change from hidden to shown, not for the state itself. When "quader" opens,
    // the first tick finds its flag still false and counts it as opened; on the next tick the flag
    // is true and nothing happens. If two windows open within the same second, the later one in
    // the list becomes lastConstruction_.
    for (std::size_t i = 0; i < std::size(kConstructionWindows); ++i) {
        Form* form = application().findForm(kConstructionWindows[i]);
        const bool shown = form && form->visible();
        if (shown && !constructionShown_[i]) {
            opened = true;
            lastConstruction_ = form;
        }
        // Also stored when the window is hidden or does not exist yet, so closing and reopening it
        // counts as a new opening.
        constructionShown_[i] = shown;
    }
    // Skipped when the building step is already shown, which saves rewriting the same texts.
    if (opened && step_ != kStepCount) setStep(kStepCount);
}
