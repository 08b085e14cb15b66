/*
 * Creates the program's windows in a fixed order when it starts. CreateForms runs the two stages:
 * CreateMainWindow settles the folder, the settings and the language before it creates and shows
 * the main window, and CreateOtherWindows adds the module windows and the shell's own ones and
 * then tells the main window. The second stage uses Form1 without a test, so it must not run
 * before the first. The list of module windows is a template, so the same order also serves for
 * making extra copies.
 */
#include "shell/program.h"

#include <filesystem>
#include <system_error>

#include "analysis/max_spl_window.h"
#include "analysis/interference_window.h"
#include "analysis/comparison_window.h"
#include "boxes/closed_bandpass_window.h"
#include "calculator/calculator_window.h"
#include "boxes/closed_bandpass_pictures_window.h"
#include "boxes/closed_box_pictures_window.h"
#include "boxes/closed_box_window.h"
#include "boxes/reflex_box_window.h"
#include "boxes/vented_bandpass_window.h"
#include "circuits/several_speakers_window.h"
#include "circuits/car_audio_window.h"
#include "circuits/cable_window.h"
#include "circuits/standard_circuits_window.h"
#include "circuits/connector_window.h"
#include "components/ntc_window.h"
#include "components/pcb_window.h"
#include "components/cooling_window.h"
#include "components/capacitor_window.h"
#include "components/resistor_window.h"
#include "components/valve_window.h"
#include "construction/pyramid_window.h"
#include "construction/cuboid_window.h"
#include "construction/trapezoid_window.h"
#include "construction/cylinder_window.h"
#include "construction/port_tools_window.h"
#include "construction/displacement_window.h"
#include "construction/volume_correction_window.h"
#include "crossover/highpass_window.h"
#include "crossover/bandpass_window.h"
#include "crossover/lowpass_window.h"
#include "crossover/trimode_window.h"
#include "crossover/total_crossover_window.h"
#include "core/folders.h"
#include "core/main_panel.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "drivers/driver_window.h"
#include "horn/transmission_line_window.h"
#include "horn/horn_window.h"
#include "horn/open_baffle_window.h"
#include "measurement/thiele_small_window.h"
#include "measurement/loss_factor_window.h"
#include "measurement/measurement_window.h"
#include "networks/attenuator_window.h"
#include "networks/impedance_correction_window.h"
#include "networks/coil_window.h"
#include "networks/equalizer_window.h"
#include "platform/form.h"
#include "platform/ini_file.h"
#include "rcfilter/opamp_window.h"
#include "rcfilter/rc_filter_window.h"
#include "shell/about_window.h"
#include "shell/assistant_window.h"
#include "shell/main_window.h"
#include "shell/options_window.h"
#include "shell/settings_location.h"

namespace shell {

namespace {

/// Every module window in its fixed order, handed to `app.addForm` with its
/// global variable: `app` is the application, or a stand-in that makes copies.
template <class Forms>
void addModuleWindows(Forms& app) {
    // In each line the constructor has finished before addForm gets the window and its global
    // variable. On the first run a constructor therefore cannot count on its own global, nor on
    // those further down; moving a line changes which windows already exist for the ones after it.
    app.addForm(std::make_unique<TChassisform>(), Chassisform);
    app.addForm(std::make_unique<Tclosed>(), closed);
    app.addForm(std::make_unique<Tgueten>(), gueten);
    app.addForm(std::make_unique<TReflex>(), Reflex);
    app.addForm(std::make_unique<Tbandkiste>(), bandkiste);
    app.addForm(std::make_unique<Tswerte>(), swerte);
    app.addForm(std::make_unique<Tventpass>(), ventpass);
    app.addForm(std::make_unique<TRDurch>(), RDurch);
    app.addForm(std::make_unique<TBruttovolumen>(), Bruttovolumen);
    app.addForm(std::make_unique<TTP>(), TP);
    app.addForm(std::make_unique<THP>(), HP);
    app.addForm(std::make_unique<TBP>(), BP);
    app.addForm(std::make_unique<TTri>(), Tri);
    app.addForm(std::make_unique<Tweiche>(), weiche);
    app.addForm(std::make_unique<TResultCompare>(), ResultCompare);
    app.addForm(std::make_unique<TDruck>(), Druck);
    app.addForm(std::make_unique<Tdezibelarea>(), dezibelarea);
    app.addForm(std::make_unique<Tquaderbox>(), quader);
    app.addForm(std::make_unique<TExpo>(), Expo);
    app.addForm(std::make_unique<TTML>(), TML);
    app.addForm(std::make_unique<Toffen>(), offen);
    app.addForm(std::make_unique<Ttrapezbox>(), trapezbox);
    app.addForm(std::make_unique<Tpyramidebox>(), pyramide);
    app.addForm(std::make_unique<TZylinderform>(), Zylinderform);
    app.addForm(std::make_unique<TMessenform>(), Messenform);
    app.addForm(std::make_unique<Ttspara>(), tspara);
    app.addForm(std::make_unique<TQLmess>(), QLmess);
    app.addForm(std::make_unique<Tdisplacement>(), displacement);
    app.addForm(std::make_unique<Tcoils>(), coils);
    app.addForm(std::make_unique<TEQ>(), EQ);
    app.addForm(std::make_unique<Troehren>(), roehren);
    app.addForm(std::make_unique<TNTCR>(), NTCR);
    app.addForm(std::make_unique<Tcables>(), cables);
    app.addForm(std::make_unique<Tmehrbox>(), mehrbox);
    app.addForm(std::make_unique<Tcar>(), car);
    app.addForm(std::make_unique<Tunitcalc>(), unitcalc);
    app.addForm(std::make_unique<TCapacitor>(), Capacitor);
    app.addForm(std::make_unique<TDampfform>(), Dampfform);
    app.addForm(std::make_unique<TImp>(), Imp);
    app.addForm(std::make_unique<TRCForm>(), RCForm);
    app.addForm(std::make_unique<TOPV>(), OPV);
    app.addForm(std::make_unique<TPCBform>(), PCBform);
    // The leading :: names the variable at global scope, whatever else of that name may be visible
    // inside namespace shell.
    app.addForm(std::make_unique<Tcooling>(), ::cooling);
    app.addForm(std::make_unique<TResistorform>(), Resistorform);
    app.addForm(std::make_unique<TElectroStandards>(), ElectroStandards);
    app.addForm(std::make_unique<TConnectors>(), Connectors);
}

/// Adds copies of the windows, without their global variables.
struct Copies {
    // Takes the same arguments as the application's addForm, so the template above compiles for
    // both. The reference to the global is left unnamed and untouched: the globals keep pointing
    // to the windows of the first creation.
    template <class T>
    void addForm(std::unique_ptr<T> form, T*&) {
        platform::application().addForm(std::move(form));
    }
};

}  // namespace

// The two stages can also be called one by one, but only in this order.
void CreateForms(const StartOptions& startOptions) {
    CreateMainWindow(startOptions);
    CreateOtherWindows();
}

void CreateMainWindow(const StartOptions& startOptions) {
    // Comes before the settings are located, since the program folder is one of the places where
    // they can be.
    SetProgramFolder(startOptions.programDir);
    auto& app = platform::application();
    app.title = "Korvalde";

    // While the main window is created it finds the settings and reads the language.
    ApplySettingsLocation(LocateSettingsFile());
    // A first start speaks the user's language, stored as any other choice
    // (a settings file that cannot be written keeps it for this run); an
    // existing settings file always decides.
    std::error_code ec;
    // Asked before SettingsStore is written to, because the write below can create the file and
    // hide that this is a first start. With the error code the test does not throw; if it fails it
    // yields false and the start counts as a first one.
    const bool firstStart = !std::filesystem::exists(AppSettings.SettingsFile, ec);
    if (firstStart) {
        // A settings file that cannot be written must not stop the program, so the exception ends
        // here and the language is set in memory further down.
        try {
            platform::IniFile ini = SettingsStore();
            keys::Language.write(ini, LocaleLanguage());
        } catch (const platform::IniFileError&) {
        }
    }
    // Reading comes first and the direct assignment second: after a failed write the file holds no
    // language, and reading later would replace the one chosen for this run.
    readLanguage();
    if (firstStart) AppSettings.Language = LocaleLanguage();
    // The hooks are registered before the main window exists, so they capture nothing and test
    // Form1 at each call. Until it is set, the first two do nothing and the third answers false.
    SetMainPanelHooks([](int panel) { if (Form1) Form1->ShowMainPanel(panel); },
                      [](int panel) { if (Form1) Form1->RefreshMainPanel(panel); },
                      [] { return Form1 && Form1->AutoPanel->checked(); });

    // From here on the constructor of the main window runs, so the settings, the language and the
    // hooks above must be in place.
    app.addForm(std::make_unique<TForm1>(), Form1);
    // The main window is the one window that shows itself when created.
    Form1->show();
}

void CreateOtherWindows() {
    auto& app = platform::application();
    // The module windows, created once and hidden, in a fixed order.
    addModuleWindows(app);
    // The shell's own windows; the about window may show itself now.
    app.addForm(std::make_unique<Toptions>(), ::options);
    app.addForm(std::make_unique<Tabout>(), about);
    app.addForm(std::make_unique<Tassistent>(), assistent);
    // Last, when all windows of this stage have been handed to the application.
    Form1->modulesCreated();
}

// Each round adds one full set of the module windows, but none of the shell's own; with zero or a
// negative number nothing is added. The copies belong to the application and are not reachable
// through the global variables.
void CreateModuleWindowCopies(int copies) {
    Copies forms;
    for (int i = 0; i < copies; ++i) addModuleWindows(forms);
}

}  // namespace shell
