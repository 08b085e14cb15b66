#include "shell/program.h"

#include "boxes/Unit11.h"
#include "boxes/Unit22.h"
#include "boxes/Unit23.h"
#include "boxes/Unit8.h"
#include "boxes/Unit9.h"
#include "boxes/ventpass_Unit28.h"
#include "construction/Unit10.h"
#include "construction/Unit32_Volumen.h"
#include "core/folders.h"
#include "core/main_panel.h"
#include "core/settings.h"
#include "drivers/Unit2.h"
#include "platform/form.h"
#include "shell/about.h"
#include "shell/assistent.h"
#include "shell/main_window.h"
#include "shell/options.h"
#include "shell/settings_location.h"

namespace shell {

void CreateForms(const StartOptions& startOptions) {
    SetProgramFolder(startOptions.programDir);
    auto& app = platform::application();
    app.title = "Korvalde";

    // While the main window is created it finds the settings and reads the language.
    ApplySettingsLocation(LocateSettingsFile());
    readLanguage();
    SetMainPanelHooks([](int panel) { if (Form1) Form1->ShowMainPanel(panel); },
                      [](int panel) { if (Form1) Form1->RefreshMainPanel(panel); },
                      [] { return Form1 && Form1->AutoPanel->checked(); });

    Form1 = app.addForm(std::make_unique<TForm1>());
    // The main window is the one window that shows itself when created.
    Form1->show();

    // The module windows, created once and hidden, in a fixed order.
    Chassisform = app.addForm(std::make_unique<TChassisform>());
    closed = app.addForm(std::make_unique<Tclosed>());
    gueten = app.addForm(std::make_unique<Tgueten>());
    Reflex = app.addForm(std::make_unique<TReflex>());
    bandkiste = app.addForm(std::make_unique<Tbandkiste>());
    swerte = app.addForm(std::make_unique<Tswerte>());
    ventpass = app.addForm(std::make_unique<Tventpass>());
    RDurch = app.addForm(std::make_unique<TRDurch>());
    Bruttovolumen = app.addForm(std::make_unique<TBruttovolumen>());
    // The shell's own windows; the about window may show itself now.
    ::options = app.addForm(std::make_unique<Toptions>());
    about = app.addForm(std::make_unique<Tabout>());
    assistent = app.addForm(std::make_unique<Tassistent>());
    Form1->modulesCreated();
}

}  // namespace shell
