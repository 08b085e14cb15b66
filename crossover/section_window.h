#pragma once
// What the crossover section windows share beyond the window frame: the
// simulation options with the phase box, the import and the hidden export
// list, the button row, the schematic with its picture, the handlers of
// those controls, and the steps of the configuration, publishing and
// text-file flows.
//
// A section window takes its shared controls from `SectionControls` (so
// they keep the names its tests and the driver use), holds one
// `SectionWindow` built after its `frame::WindowFrame`, and tells it in
// `SectionSteps` how it draws, simulates, publishes and writes. Whatever a
// section does differently (its design inputs, its settings section, its
// readout, its file rows) stays in its own unit.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "crossover/section_files.h"
#include "crossover/section_options.h"
#include "crossover/section_response.h"
#include "crossover/section_schematic.h"
#include "frame/chart_frame.h"
#include "frame/fields.h"
#include "frame/window_frame.h"
#include "frame/window_texts.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/ini_file.h"

namespace crossover {

/// The controls every section window has.
struct SectionControls {
    platform::GroupBox* GroupBox1 = nullptr;   ///< "Simulation": the option boxes
    platform::CheckBox* CheckBox1 = nullptr;   ///< equalizer in series
    platform::CheckBox* CheckBox2 = nullptr;   ///< attenuator R1/R2
    platform::CheckBox* CheckBox3 = nullptr;   ///< impedance correction across the speaker
    platform::CheckBox* CheckBox4 = nullptr;   ///< measured speaker impedance
    platform::CheckBox* CheckBox5 = nullptr;   ///< measured speaker response or box simulation
    platform::CheckBox* CheckBox6 = nullptr;   ///< "°": show the phase
    platform::ComboBox* ComboBox3 = nullptr;   ///< import of measured curves and box simulations
    platform::ComboBox* ComboBox2 = nullptr;   ///< hidden export list, never shown
    platform::PaintBox* PaintBox1 = nullptr;   ///< schematic of the network
    platform::Image* Image1 = nullptr;         ///< picture of the circuit, shown instead of the schematic
    platform::SpeedButton* SpeedButton1 = nullptr;   ///< close
    platform::SpeedButton* SpeedButton2 = nullptr;   ///< update data and graphics
    platform::SpeedButton* SpeedButton3 = nullptr;   ///< print the window
    platform::SpeedButton* SpeedButton4 = nullptr;   ///< help
    platform::SpeedButton* SpeedButton5 = nullptr;   ///< save configuration or export
    platform::SpeedButton* SpeedButton6 = nullptr;   ///< load configuration
    platform::SpeedButton* SpeedButton7 = nullptr;   ///< publish for the other modules
    platform::Button* Button1 = nullptr;             ///< cancel button: Esc closes
};

/// One option box of the group: left edge, width and first caption.
struct OptionBoxPlace {
    int left;
    int width;
    const char* caption;
};

/// A part edit of a section: its change stores the edit's value (its
/// number, -1 for a text that is none) in `value` (nullptr: nothing stored).
struct PartEdit {
    platform::Edit* edit;
    double* value;
};

/// An up-down and what its click does to its edit.
struct PartStepper {
    platform::UpDown* upDown;
    std::function<void(platform::UpDownDirection)> step;
};

/// What the section window's own unit does for the shared flows.
struct SectionSteps {
    std::function<void()> drawChart;        ///< DrawXChart
    std::function<void()> drawSchematic;    ///< DrawXSchematic
    std::function<void()> simulate;         ///< SimulateX: a simulation of the parts displayed
    std::function<frame::ChartFrame()> chartFrame;
    std::function<void()> publish;          ///< PublishX
    std::function<void(const std::string&)> writeConfig;       ///< WriteXConfig
    std::function<void(const std::string&)> writeTextFile;     ///< WriteXSimulationFile
    std::function<void(const std::string&)> readConfig;        ///< ReadXConfig
    std::function<void()> applyLanguage;    ///< frame::applyLanguage of the window
};

class SectionWindow {
public:
    SectionWindow(platform::Form& form, frame::WindowFrame& frame, SectionControls& controls, int branch,
                  SectionCurves& curves, SectionResponse& response);
    SectionWindow(const SectionWindow&) = delete;
    SectionWindow& operator=(const SectionWindow&) = delete;

    void setSteps(SectionSteps steps) { steps_ = std::move(steps); }
    int branch() const { return branch_; }

    // ---- controls --------------------------------------------------------------
    /// GroupBox1 at (8, `top`, 552 x 41) with CheckBox1..CheckBox6 (the last ticked);
    /// `caption` nullptr leaves the group's caption to the caption table.
    void createOptionBoxes(int top, const std::array<OptionBoxPlace, 6>& boxes, const char* caption);
    /// ComboBox3 (the import list) and the hidden ComboBox2 at (430, 104).
    void createLists(int importLeft, int importTop, int importWidth);
    /// Button1 at (20, `top`): the cancel button.
    void createCancelButton(int top, const char* caption);
    /// SpeedButton1..SpeedButton7 in the row at (8, 100).
    void createButtonRow();
    /// PaintBox1 and, hidden over it, Image1 with the picture `drawPicture` draws.
    void createSchematic(int paintLeft, int paintTop, int paintWidth, int paintHeight, int imageLeft, int imageTop,
                         int imageWidth, int imageHeight, void (*drawPicture)(platform::Canvas&, int, int));
    /// The low and high pass: the option group at (8, 134) and the schematic
    /// with `drawPicture`'s picture at the right of the first rows.
    void createLadderOptionsAndSchematic(void (*drawPicture)(platform::Canvas&, int, int));
    /// Wires the shared controls and the form's resize to the handlers below.
    void connectHandlers();
    /// Wires the part edits: a change stores the value, then runs `changed`.
    static void wirePartEdits(std::span<const PartEdit> parts, const std::function<void()>& changed);
    /// Wires the up-downs to their steps.
    static void wireSteppers(std::span<const PartStepper> steppers);
    /// Wires CheckBox1..CheckBox5: a click runs `changed`.
    void wireOptionBoxes(const std::function<void()>& changed);
    /// The hints of the button row and of the phase box, first rows of a caption table.
    std::vector<frame::WindowText> buttonTexts() const;
    /// The low and high pass: `buttonTexts`, the option boxes' captions and
    /// the hint of the resonance estimate `estimate`.
    std::vector<frame::WindowText> ladderTexts(platform::Label* estimate) const;

    // ---- the shared handlers -------------------------------------------------------
    void FormResize(platform::Control& sender);
    void CheckBox6Click(platform::Control& sender);
    void GroupBox1Click(platform::Control& sender);
    void PaintBox1Click(platform::Control& sender);
    /// The paint box erases itself on every repaint: the schematic is drawn there.
    void PaintBox1Paint(platform::Control& sender);
    void Image1Click(platform::Control& sender);
    void SpeedButton1Click(platform::Control& sender);
    void Button1Click(platform::Control& sender);
    /// Options, then a simulation of the parts shown and the chart (also with AutoFilterSim off).
    void SpeedButton2Click(platform::Control& sender);
    void SpeedButton3Click(platform::Control& sender);
    void SpeedButton4Click(platform::Control& sender);
    void SpeedButton5Click(platform::Control& sender);
    void SpeedButton6Click(platform::Control& sender);
    /// Publishes, asking first when the branch holds a section and AskBeforeOWfsim is on.
    void SpeedButton7Click(platform::Control& sender);
    /// The hidden export list: item 0 publishes without the question, item 1
    /// writes the simulation text file through the save dialog (titled
    /// "export simulation", proposing `fileName` unless it is nullptr),
    /// asking before an existing file is overwritten and telling when it was written.
    void exportListChange(const char* fileName);

    // ---- steps of the window's own handlers ------------------------------------------
    /// FormShow's start: the frame's showing, activation options and CSV
    /// settings, the open dialog's filter, the captions.
    void beginShowing();
    /// The activation options as FormActivate reads them.
    void readActivationOptions();
    /// FormPaint: the frame's basics, captions, the options, `extra`, then the
    /// chart (AutoFilterSim on) or, before the first update, why there is none.
    void paint(const std::function<void()>& extra);
    /// After a part change: simulate and draw when AutoFilterSim is on and the parts are ready.
    void partChanged(bool partsReady);
    /// Simulates, then repaints with the chart (`always`: also with AutoFilterSim off).
    void simulateAndDraw(bool always = false);
    /// Repaints with the chart (`always`: also with AutoFilterSim off).
    void redraw(bool always = false);
    /// The option boxes as ticked.
    SectionOptions checkedOptions() const;
    /// Unticks and disables the options whose network or curve is missing.
    void updateOptions();
    /// After an import: the curve's box enabled when it came, unticked when not; a repaint.
    void afterImport(bool imported, bool response);
    /// The parts as displayed, simulated first (with AutoFilterSim off the
    /// last run may be of another design), published for the other modules.
    void publish(const std::array<double, 12>& parts);
    /// The chart of the low and high pass below the option group.
    frame::ChartFrame ladderChartFrame() const;
    /// PaintBox1's canvas, cleared in the window colour.
    platform::Canvas& schematicCanvas();
    /// The ticked options with the branch's published equalizer variant and attenuator shunt.
    HighPassSchematicOptions schematicOptions() const;

    // ---- files --------------------------------------------------------------------------
    /// The configuration section written in one update of `fileName` after a
    /// simulation of the parts displayed: [Info], the section erased, "key",
    /// "order", "preset", the window's own keys, the option flags, and the
    /// curve keys of the simulated range when the design is valid.
    void writeConfig(const std::string& fileName, int order, int preset, double z,
                     const std::function<void(platform::IniText&, const char*)>& windowKeys);
    /// The configuration keys of a ladder section's edits Edit1..Edit9:
    /// "imp", "fcut", the four parts (Edit3..Edit6) under `partKeys`,
    /// "coil1R", "coil2R", "impL".
    static std::array<frame::KeyRow, 9> ladderConfigKeys(const std::array<platform::Edit*, 9>& edits,
                                                         const std::array<const char*, 4>& partKeys);
    /// `writeConfig` with the edits of a ladder section (the high and low
    /// pass) as `keys`, in table order.
    void writeLadderConfig(const std::string& fileName, int order, int preset, double z,
                           std::span<const frame::KeyRow> keys);
    /// Reads a ladder section's configuration: the first two `keys` (the
    /// impedance and the cut frequency), "preset" as `presetList`'s item when
    /// below `presetCount`, the other keys, then "ShowPhase".
    void readLadderConfig(const std::string& fileName, platform::ComboBox& presetList, int presetCount,
                          std::span<const frame::KeyRow> keys);
    /// The configuration section's "key" is "1"; else tells that nothing was found.
    bool configFound(const platform::IniFile& ini) const;
    /// A text file of the parts displayed (simulated first) in the variant the save dialog chose.
    FilterFileBuilder startTextFile(bool& exportVariant);
    /// The text file of the low and high pass: `title`, the order, Z, Le and
    /// the `parts` rows, then the rest as `finishTextFile`.
    void writeLadderTextFile(const std::string& fileName, const char* title, int order, double z, double le,
                             std::span<const std::pair<const char*, double>> parts, const OptionRowStyle& rows,
                             bool warnProtectedFolder);
    /// The option rows, the table (rows only when `valid`), and the file written.
    void finishTextFile(FilterFileBuilder& file, const std::string& fileName, bool valid,
                        const OptionRowStyle& rows = OptionRowStyle{}, bool warnProtectedFolder = false);

private:
    platform::Form& form_;
    frame::WindowFrame& frame_;
    SectionControls& c_;
    int branch_;
    SectionCurves& curves_;
    SectionResponse& response_;
    SectionSteps steps_;
    bool updated_ = false;   ///< the update button ran since the window was shown
    bool lastWriteOk_ = false;   ///< the last text file was written
};

}  // namespace crossover
