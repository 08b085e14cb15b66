#include "shell/program.h"

#include "analysis/Unit18.h"
#include "analysis/Unit26.h"
#include "analysis/comparesim.h"
#include "boxes/Unit11.h"
#include "calculator/Einheiten_calc.h"
#include "boxes/Unit22.h"
#include "boxes/Unit23.h"
#include "boxes/Unit8.h"
#include "boxes/Unit9.h"
#include "boxes/ventpass_Unit28.h"
#include "circuits/boxparallel.h"
#include "circuits/carhifi.h"
#include "circuits/cable.h"
#include "circuits/ElStandards.h"
#include "circuits/stecker.h"
#include "components/NTCPTC.h"
#include "components/PCBtherm.h"
#include "components/cooler.h"
#include "components/kondis.h"
#include "components/ResistorRatio.h"
#include "components/tubes.h"
#include "construction/Tpyramidebox.h"
#include "construction/Tquaderbox.h"
#include "construction/Unit20.h"
#include "construction/Unit31_zylinder.h"
#include "construction/Unit10.h"
#include "construction/Unit28_displace.h"
#include "construction/Unit32_Volumen.h"
#include "crossover/Unit13.h"
#include "crossover/Unit14.h"
#include "crossover/Unit15.h"
#include "crossover/Unit7.h"
#include "crossover/Unit28_weiche.h"
#include "core/folders.h"
#include "core/main_panel.h"
#include "core/settings.h"
#include "drivers/Unit2.h"
#include "horn/TML_unit.h"
#include "horn/Unit24.h"
#include "horn/Unit25.h"
#include "measurement/Unit12.h"
#include "measurement/Unit16.h"
#include "measurement/Unit17.h"
#include "networks/Dampfform.h"
#include "networks/Unit6.h"
#include "networks/coil.h"
#include "networks/equaliz.h"
#include "platform/form.h"
#include "rcfilter/OPamp.h"
#include "rcfilter/RCRfilter.h"
#include "shell/about.h"
#include "shell/assistent.h"
#include "shell/main_window.h"
#include "shell/options.h"
#include "shell/settings_location.h"

namespace shell {

namespace {

/// Every module window in its fixed order, handed to `app.addForm` with its
/// global variable: `app` is the application, or a stand-in that makes copies.
template <class Forms>
void addModuleWindows(Forms& app) {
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
    app.addForm(std::make_unique<Tcooling>(), ::cooling);
    app.addForm(std::make_unique<TResistorform>(), Resistorform);
    app.addForm(std::make_unique<TElectroStandards>(), ElectroStandards);
    app.addForm(std::make_unique<TConnectors>(), Connectors);
}

/// Adds copies of the windows, without their global variables.
struct Copies {
    template <class T>
    void addForm(std::unique_ptr<T> form, T*&) {
        platform::application().addForm(std::move(form));
    }
};

}  // namespace

void CreateForms(const StartOptions& startOptions) {
    CreateMainWindow(startOptions);
    CreateOtherWindows();
}

void CreateMainWindow(const StartOptions& startOptions) {
    SetProgramFolder(startOptions.programDir);
    auto& app = platform::application();
    app.title = "Korvalde";

    // While the main window is created it finds the settings and reads the language.
    ApplySettingsLocation(LocateSettingsFile());
    readLanguage();
    SetMainPanelHooks([](int panel) { if (Form1) Form1->ShowMainPanel(panel); },
                      [](int panel) { if (Form1) Form1->RefreshMainPanel(panel); },
                      [] { return Form1 && Form1->AutoPanel->checked(); });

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
    Form1->modulesCreated();
}

void CreateModuleWindowCopies(int copies) {
    Copies forms;
    for (int i = 0; i < copies; ++i) addModuleWindows(forms);
}

}  // namespace shell
