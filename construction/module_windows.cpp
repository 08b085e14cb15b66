/*
 * Builds the constant window rows of the housing, horn, tube, volume and attenuator tools, and
 * lists them under their window class names. toolRow fills in the values that the tools have in
 * common, and each row adds its sections, key family, help and re-read bits. withConfigFilter then
 * changes the dialog filter for the rows that need another one. moduleWindows hands the finished
 * table out as a span.
 */
#include "construction/module_windows.h"

namespace construction {

using namespace frame;

namespace {

// These sets hold the usual housing bits; rows that differ spell out their own set or add a bit
// with |, as the trapez and pyramide rows do with kOnlineHelp at show.
constexpr unsigned kPaintOfHousings = kLanguage | kColor | kAutoDraw | kMargins | kWoodDensity | kOnlineHelp;
constexpr unsigned kShowOfHousings = kLanguage | kColor | kAutoDraw | kGate | kWoodDensity | kInitDir;

/// The frame values every tool row shares: no driver in its configuration
/// section, the print question "print window?", drawing on request.
WindowRow toolRow(const char* settingsSection, FamilyKeys family, const char* configSection,
                            HelpTopic help, bool writesSaveDate, unsigned onPaint, unsigned onShow,
                            unsigned onActivate, SaveKinds saveKinds = SaveKinds::ConfigOnly) {
    // An empty configSection forces SaveKinds::None whatever the caller passed, since there would
    // be no section to write to; kRDurchRow takes this path. Otherwise saveKinds applies,
    // ConfigOnly by default. The pointers are passed on as given, so the strings must live as long
    // as the row, which literals do.
    return WindowRow{.settingsSection = settingsSection,
                     .family = family,
                     .configSection = configSection,
                     .help = help,
                     .saveName = "",
                     .saveKinds = *configSection ? saveKinds : SaveKinds::None,
                     .print = PrintKind::WindowOnly,
                     .asksAboutDriver = false,
                     .writesSaveDate = writesSaveDate,
                     .drawsOnRequest = true,
                     .onPaint = onPaint,
                     .onShow = onShow,
                     .onActivate = onActivate,
                     .configDialogs = true};
}

/// `row` with configuration dialogs of the filter `filter`.
WindowRow withConfigFilter(WindowRow row, const char* filter) {
    // The row arrives by value, so only this copy gets the new filter.
    row.configFilter = filter;
    return row;
}

}  // namespace

// The cuboid's dialogs keep the filter text of its own window.
const WindowRow kQuaderboxRow = withConfigFilter(toolRow("quad", kHousingFamily, "quad",
                                                         {"#Standing_box", "#Standbox", "carsubsimulation.pdf", 10},
                                                         true, kPaintOfHousings, kShowOfHousings, 0),
                                                 "Korvald config (*.kvlcfg)|*.kvlcfg");
const WindowRow kTrapezboxRow =
    toolRow("trapez", kHousingFamily, "trapez",
            {"#Typical_car-subwoofer", "#Car-Woofer_Pult-Geh%C3%A4use", "carsubsimulation.pdf", 11}, true,
            kLanguage | kAutoDraw | kMargins | kColor | kWoodDensity, kShowOfHousings | kOnlineHelp, 0);
const WindowRow kPyramideboxRow =
    toolRow("pyramide", kHousingFamily, "pyramide",
            {"#Pyramide_form_box", "#Pyramidengeh%C3%A4use", "carsubsimulation.pdf", 12}, true, kPaintOfHousings,
            kShowOfHousings | kOnlineHelp, 0);
// Unlike the other housings, this one refreshes the automatic option and the gate on activation
// too, and leaves both the automatic option and the wood density out of its paint set.
const WindowRow kZylinderformRow =
    toolRow("cylinder", kHousingFamily, "cylinder",
            {"#Cylinder_box", "#Zylindergeh%C3%A4use", "carsubsimulation.pdf", 34}, true,
            kLanguage | kColor | kMargins | kOnlineHelp, kShowOfHousings, kLanguage | kColor | kAutoDraw | kGate);
// No paint bits here: language, colour, help and folder are refreshed once at each show.
const WindowRow kBruttovolumenRow = toolRow("", kNoFamily, "volcorrection",
                                            {"#Volume_correction", "#Volumenkorrektur", "", 33}, true, 0,
                                            kLanguage | kColor | kOnlineHelp | kInitDir, 0);
const WindowRow kRDurchRow =
    toolRow("", kNoFamily, "", {"#Advanced_tube_calculation", "#Minimaler_Rohrinnendurchmesser", "carsubsimulation.pdf", 21},
            true, kLanguage | kColor | kOnlineHelp, 0, 0);
const WindowRow kDisplacementRow = toolRow("", kNoFamily, "displacement", {"#Displacement", "#Eigenvolumen", "", 29},
                                           true, kLanguage | kColor | kOnlineHelp, kLanguage | kInitDir, 0);
// The export settings are split: the text-export keys are refreshed at paint, the file extension
// at show. ConfigTextExport has to be passed explicitly because the default covers configuration
// files only.
const WindowRow kExpoRow =
    toolRow("Expo", kBoxFamily, "Expo-Horn", {"#Exponential_horns", "#Exponential-H%C3%B6rner", "", 8}, false,
            kLanguage | kColor | kCsvKeys | kMargins | kOnlineHelp, kInitDir | kCsvFileExt, kLanguage | kAutoDraw | kGate,
            SaveKinds::ConfigTextExport);
// Nothing is re-read at show; the gate, first folder and file extension wait for activation.
const WindowRow kOffenRow =
    toolRow("Offen", kBoxFamily, "open", {"#Open_box", "#Offene_Geh%C3%A4use", "", 7}, false,
            kLanguage | kColor | kCsvKeys | kMargins | kOnlineHelp, 0,
            kLanguage | kAutoDraw | kGate | kInitDir | kCsvFileExt | kAskBoxSim, SaveKinds::ConfigTextExport);
// The gate is read at show and again at activation, so a change made in between is picked up when
// the window becomes active.
const WindowRow kTMLRow = toolRow("TML", kBoxFamily, "TML", {"#Transmissionline_TML", "#Transmissionline-Boxen", "", 28},
                                  false, 0, kLanguage | kColor | kInitDir | kGate | kOnlineHelp, kGate);
const WindowRow kDampfformRow = withConfigFilter(
    toolRow("", kNoFamily, "padcalc", {"#Attenuator", "#D%C3%A4mpfungsglied", "filtersimulation.pdf", 18}, true, 0,
            kLanguage | kColor | kOnlineHelp | kInitDir | kAskFilterSim, 0),
    kConfigFilterBothCases);

std::span<const ModuleWindow> moduleWindows() {
    // Static storage keeps the returned span valid until the program ends. The table is filled on
    // the first call, so that call belongs after the rows above are initialised, not in another
    // file's static initialiser.
    static const ModuleWindow table[] = {
        {"Tquaderbox", kQuaderboxRow},       {"Ttrapezbox", kTrapezboxRow},   {"Tpyramidebox", kPyramideboxRow},
        {"TZylinderform", kZylinderformRow}, {"TBruttovolumen", kBruttovolumenRow}, {"TRDurch", kRDurchRow},
        {"Tdisplacement", kDisplacementRow}, {"TExpo", kExpoRow},         {"Toffen", kOffenRow},
        {"TTML", kTMLRow},                   {"TDampfform", kDampfformRow},
    };
    return table;
}

}  // namespace construction
