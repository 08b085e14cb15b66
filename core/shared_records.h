#pragma once
// The records that pass data between the windows: the current driver, the
// settings in memory, the measurement slots, the comparison store of box
// simulations, the crossover exchange and the filter chain. One instance
// each, zero (or the stated defaults) at start, touched only on the GUI thread.
//
// Arrays keep the index ranges the windows use: where slots are numbered
// from 1, element 0 exists and is unused.

#include <array>
#include <cstdint>
#include <string>

#include "core/types.h"

// ---- the current driver ---------------------------------------------------

/// A loudspeaker driver; the fields carry the key names of the [Chassis] section.
struct TDriverParams {
    double Qts = 0;
    double Qes = 0;
    double Qms = 0;
    double Vas = 0;        ///< litres
    double fs = 0;         ///< Hz
    double Re = 0;         ///< ohm
    double dia = 0;        ///< effective diameter, cm, rounded to 0.1
    double diaExact = 0;   ///< the driver window's unrounded diameter, cm
    double SPL = 0;        ///< sensitivity, dB at 1 W / 1 m (derived)
    double vol = 0;        ///< the driver's own volume, litres
    double Le = 0;         ///< µH
    double Znom = 0;       ///< nominal impedance, ohm (derived)
    double RMSpower = 0;   ///< W
    Bool32 useQesQms = False32;
    Bool32 useXparameter = False32;
    std::string name;
    std::string manufactor;
    std::string comment;
    std::string sizetext;
    std::string Xparameter;   ///< label of the extra parameter, e.g. "Xmax (mm)"
    std::string Xvalue;       ///< its value as text, e.g. "6,5"
    std::string manulink;     ///< manufacturer's web page
    std::string datalink;     ///< data sheet address
};
extern TDriverParams CurrentDriver;

// ---- settings in memory -----------------------------------------------------

/// The options every window needs, copied from the settings file by the
/// windows when they are shown, activated or painted.
struct TAppSettings {
    std::string Language = "deutsch";          ///< [Info] Sprache: "deutsch" or "english"
    std::string OptionsLanguage = "deutsch";   ///< the options window's language choice
    std::string SettingsFile;                  ///< full path of the settings file
    std::string DataFolder;                    ///< folder of the search and cache files
    std::string FolderMode;                    ///< the bootstrap file's `dir`
    std::string HelpFileName = "ORVO.HLP";     ///< "ORVO.HLP" German, "ORVOe.HLP" English
    std::string OnlineHelpHost;                ///< [Options] OnlineHelpHost: address of the online help
    int color = 0;                             ///< 1 white, 2 desktop colour, other button face
    int spaceside = 20;                        ///< chart margin left and right, pixels
    int spacebottom = 25;                      ///< chart margin below
    int spacetext = 20;                        ///< frequency labels above the bottom edge
    int spacetextside = 3;                     ///< x of the value labels
    Bool32 UseOnlineHelp = True32;
    double holzdichte = 680;                   ///< wood density, kg/m³
    Bool32 AskBeforeOWmess = True32;           ///< ask before a measurement slot is overwritten
    Bool32 AskBeforeOWbsim = True32;           ///< ... a box simulation slot
    Bool32 AskBeforeOWfsim = True32;           ///< ... a filter simulation
    Bool32 AskBeforeOWRCf = True32;            ///< ... the filter chain
    int CurrentPanel = 2;                      ///< the main window's summary panel shown, 1..6
    int PortToolTarget = 0;                    ///< vent group the port tool sends back to, 0 none
};
extern TAppSettings AppSettings;

/// The settings of curve and table exports.
struct TCsvSettings {
    int CSV_separation = 9;            ///< separator character code; 256: use CSV_sep_char
    std::string CSV_sep_char = ":";
    Bool32 CSV_OCR = False32;          ///< quote header and title lines
    std::string CSV_char = "\"";       ///< opening quote
    std::string CSV_char2;             ///< closing quote
    std::string CSV_fileext = "txt";   ///< extension of export files
    int nrseparation = 2;              ///< decimal mark: 0 by language, 1 comma, 2 point
};
extern TCsvSettings CsvSettings;

// ---- measurement slots --------------------------------------------------------

/// One imported curve: slots 1..3 impedance (ohm), 4..6 frequency response (dB).
struct TMeasurementSlot {
    GridArray Values{};
    GridArray Phase{};        ///< degrees, 0 where none was imported
    int FirstIndex = 0;       ///< used grid index range
    int LastIndex = 0;
    Bool32 Used = False32;
    Bool32 HasPhase = False32;
    double MinValue = 0;
    double MaxValue = 0;
    double MeanValue = 0;
};
/// Slots 1..6; element 0 is unused.
extern std::array<TMeasurementSlot, 7> MeasurementSlots;
/// Indexed by the measurement window's display choice 0..7 (1 the imported
/// curve, 2..4 slots 4..6, 5..7 slots 1..3, 0 unused).
extern std::array<std::string, 8> SlotNames;
extern std::array<std::string, 8> SlotFileNames;
extern std::array<double, 8> SlotOffsets;

// ---- comparison store of box simulations -----------------------------------------

/// Box-type codes of `resultvalues.BoxType`.
enum BoxTypeCode : std::uint8_t {
    BoxOpenBaffle = 0,
    BoxClosed = 1,
    BoxReflex = 2,
    BoxClosedBandPass = 3,
    BoxVentedBandPass = 4,
    BoxClosedBandPassPushPull = 5,
    BoxVentedBandPassPushPull = 6,
    BoxMeasurement = 9,
};

/// The description of one stored simulation.
struct resultvalues {
    std::uint8_t BoxType = 0;
    std::uint8_t SlotNumber = 0;   ///< written only into the comparison chart's own copies
    std::uint8_t DriverCount = 0;
    std::int32_t Ql = 0;           ///< loss factor of vented designs
    long double BoxValue1 = 0;     ///< meanings by BoxType (see the comparison window)
    long double BoxValue2 = 0;
    long double BoxValue3 = 0;
    long double BoxValue4 = 0;
    long double BoxValue5 = 0;
    long double BoxValue6 = 0;
    std::string Description;       ///< manufacturer, a blank and the driver name
    long double SPL = 0;           ///< reference sensitivity, dB at 1 W
    long double RMSpower = 0;      ///< W
};

/// Six stored box simulations k = 1..6 as three parallel arrays (element 0 unused).
struct TBoxSimulationSlots {
    /// Element 0 = 1.0 when the slot is used; 1..1000 = level in dB at 1..1000 Hz; 1001 spare.
    std::array<std::array<long double, 1002>, 7> ResultCurves{};
    std::array<resultvalues, 7> ResultValues{};
    /// Element 0 = 1.0 after an export; element i + 1 = level at grid index i.
    std::array<GridArrayX, 7> ResultGrid{};

    /// A slot counts as used when element 0 of its curve is above 0.5.
    bool used(int k) const { return k >= 1 && k <= 6 && ResultCurves[std::size_t(k)][0] > 0.5L; }
};
extern TBoxSimulationSlots BoxSimulationSlot;

// ---- crossover exchange ---------------------------------------------------------

/// Indexes of the crossover sections and of the export records.
namespace CrossoverBranch {
constexpr int LowPass = 0;
constexpr int BandPass = 1;
constexpr int HighPass = 2;
constexpr int Total = 3;       ///< in the level and phase curves
constexpr int Equalizer = 3;   ///< in the export records
}  // namespace CrossoverBranch

/// A network exported into a section: its impedance on the grid and its parts.
struct TNetworkExport {
    /// Real part (ohm), element i at grid index i (10..3690 written); element 0 the type code, 0 = none.
    GridArrayX ImpedanceReal{};
    /// Imaginary part (ohm) at the same elements; element 0 unused.
    GridArrayX ImpedanceImag{};
    /// Part values; element 0 the type code (see the correction windows).
    std::array<double, 8> Parts{};

    bool present() const { return ImpedanceReal[0] > 0.5; }
};

/// An attenuator exported into a section.
struct TPadExport {
    double R1 = 0;                    ///< series resistor, ohm
    double R2 = 0;                    ///< parallel resistor, ohm; 1e8 without one
    Bool32 PadExported = False32;
    Bool32 PadHasShunt = False32;     ///< the pad has R2
};

/// Option flags of the published sections, per branch 0..2, in this order of storage.
struct TCrossoverOptions {
    std::array<Bool32, 3> UsePad{};
    std::array<Bool32, 3> UseEQ{};
    std::array<Bool32, 3> UseImpCor{};
    std::array<Bool32, 3> UseLSZ{};     ///< measured speaker impedance
    std::array<Bool32, 3> UseLSSPL{};   ///< measured speaker response
};

struct TPadParts {
    double R1 = 0;
    double R2 = 0;
};

/// What the crossover sections publish and the correction networks export.
struct TCrossoverExchange {
    /// Level in dB per branch, element i at grid index i. Branches 0..2:
    /// element 0 = the first used grid index (0 = not published); branch 3:
    /// element 0 = 1.0 when the total holds points.
    std::array<GridArrayX, 4> CrossoverLevel{};
    /// Phase in radians; branches 0..2: element 0 = the last used grid index.
    std::array<GridArrayX, 4> CrossoverPhase{};
    /// Per branch 0..2: element 0 the order (0 or less: no valid filter), then the parts.
    std::array<std::array<double, 12>, 3> CrossoverParts{};
    TCrossoverOptions CrossoverOptions;
    std::array<std::array<double, 8>, 3> CrossoverEqParts{};
    std::array<std::array<double, 8>, 3> CrossoverImpCorrParts{};
    std::array<TPadParts, 3> CrossoverPadParts{};
    /// Element b + 1 the section's working description, 4 the equalizer's,
    /// b + 5 the copy published with branch b.
    std::array<std::string, 8> CrossoverImpedanceText;
    std::array<std::string, 8> CrossoverResponseText;
    /// Measurement file names: 1..3 the sections, 4 the equalizer.
    std::array<std::string, 5> CrossoverImpedanceFiles;
    std::array<std::string, 5> CrossoverResponseFiles;
    /// Element b the simulated range (Hz) of section b, b + 4 the copy published with it.
    std::array<double, 7> CrossoverLowerFrequency{};
    std::array<double, 7> CrossoverUpperFrequency{};

    /// Per target 0..3 (3 unused by the equalizer).
    std::array<TNetworkExport, 4> EqExport;
    std::array<TNetworkExport, 4> ImpCorrExport;
    std::array<TPadExport, 4> PadExport;
};
extern TCrossoverExchange CrossoverExchange;

// ---- filter chain ----------------------------------------------------------------

constexpr int kMaxFilterSteps = 12;

/// Up to 12 cascaded filter steps on the grid; StepLevel[n], StepPhase[n]
/// and StepMax[n] hold the running totals as they stood after step n (1..12).
struct TFilterChain {
    GridArray TotalLevel{};   ///< dB
    GridArray TotalPhase{};   ///< degrees, not wrapped
    std::array<GridArray, kMaxFilterSteps + 1> StepLevel{};
    std::array<GridArray, kMaxFilterSteps + 1> StepPhase{};
    std::array<double, kMaxFilterSteps + 1> StepMax{};
    int StepCount = 0;        ///< 0 = no chain
    double ChainMax = 0;      ///< dB, the largest TotalLevel
    Bool32 ChainMaxFlag = False32;   ///< ChainMax > 1e-11
};
extern TFilterChain FilterChain;

/// How a step's phase joins the chain's phase: plain addition unless a writer says otherwise.
using PhaseRule = double (*)(double totalPhase, double stepPhase);
double addPhases(double totalPhase, double stepPhase);

/// Starts a new chain with one step (level in dB, phase in degrees per grid index).
void startFilterChain(const GridArray& level, const GridArray& phase);
/// Appends a step: levels add, phases join by `rule`. A 13th step is refused
/// with "Maximum 12 iteration can be saved" (in German "Maximal 12 Schritte
/// können gespeichert werden") and returns false, the chain unchanged.
/// `ChainMax` is the largest point of the total, however low it lies.
bool appendFilterChainStep(const GridArray& level, const GridArray& phase, PhaseRule rule = addPhases);
/// "Max.: " + the signed maximum with one decimal (language's mark) + " dB".
std::string filterChainMaxLabel(double chainMax);

/// Every record back to its state at start (used by tests and by a new session).
void resetSharedRecords();
