// The low-pass window's chart and schematic, publishing, configuration
// section [lowpass] and simulation text file.

#include <filesystem>

#include "core/config_file.h"
#include "core/folders.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "core/version.h"
#include "crossover/Unit15.h"
#include "crossover/section_chart.h"
#include "crossover/section_files.h"
#include "crossover/section_publish.h"
#include "crossover/section_schematic.h"
#include "frame/chart_style.h"

using namespace platform;
using namespace crossover;

// ---- chart and schematic ------------------------------------------------------------

frame::ChartFrame TTP::chartFrame() const {
    // The bottom edge of GroupBox1 is read from the live control at each call, so the frame
    // follows the current layout without a cached position.
    return sectionChartFrame(clientWidth(), clientHeight(), GroupBox1->top() + GroupBox1->height(),
                             frame::chartMarginsFromSettings());
}

// There are three outcomes. A valid design with a finished response draws the curves, and an order
// below 1 or a Z of at most 1e-11 draws the reason instead. A valid design whose response is not
// finished, such as order 2 with Z = 8 before the run ends, draws neither. The schematic is
// independent of all three and depends only on Image1 being hidden.
void TTP::DrawLowPassChart() {
    if (LowPassOrder >= 1 && Design.Z > 1e-11 && Response.finished()) {
        SectionChartOptions options;
        options.showPhase = CheckBox6->checked();
        // This box works the other way round from CheckBox6: checking it turns the marker off.
        options.marker = !CheckBox5->checked();
        drawSectionChart(canvas(), chartFrame(), clientHeight(), frame::chartMarginsFromSettings(), Response,
                         options);
    } else if (LowPassOrder < 1 || Design.Z <= 1e-11) {
        frame::drawChartReason(canvas(), chartFrame(), frame::invalidDesignReason(isEnglish()));
    }
    if (!Image1->visible()) DrawLowPassSchematic();
}

void TTP::DrawLowPassSchematic() {
    drawLowPassSchematic(Section.schematicCanvas(), LowPassOrder, Section.checkedOptions());
}

// ---- publishing -----------------------------------------------------------------------

std::array<double, 12> TTP::partsRecord() const {
    // The values are identified by position alone, so their order must stay as it is. Nine slots
    // are filled and three zeros pad the record to its fixed length of twelve.
    const LowPassParts& p = Design.parts;
    return {double(LowPassOrder), p.L1, p.C1, p.L2, p.C2, Design.Z, Design.Le, Design.RL1, Design.RL2, 0, 0, 0};
}

void TTP::PublishLowPass() {
    // The parts as displayed: with AutoFilterSim off the last run may be of another design.
    SimulateLowPass();
    // The record and the response must describe the same design, so both are read only after the
    // simulation above.
    publishSection(CrossoverBranch::LowPass, partsRecord(), Section.checkedOptions(), Response);
}

// ---- configuration section [lowpass] -------------------------------------------------------

std::array<frame::KeyRow, 9> TTP::configKeys() {
    // Writing and reading both take their keys from here, which keeps each edit tied to the same
    // key in both directions.
    return SectionWindow::ladderConfigKeys({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9},
                                           {"coil1", "cap1", "coil2", "cap2"});
}

void TTP::WriteLowPassConfig(const std::string& fileName) {
    Section.writeLadderConfig(fileName, LowPassOrder, ComboBox1->itemIndex(), Design.Z, false, configKeys());
}

void TTP::ReadLowPassConfig(const std::string& fileName) {
    Section.readLadderConfig(fileName, *ComboBox1, kLowPassCharacteristicCount, configKeys());
}

// ---- simulation text file ------------------------------------------------------------------

void TTP::WriteLowPassSimulationFile(const std::string& fileName) {
    bool exportVariant = true;
    FilterFileBuilder file = Section.startTextFile(exportVariant);
    file.addTitle("passiver Tiefpassfilter / passive low pass filter");
    const LowPassParts& p = Design.parts;
    file.addWholeRow("Ordnung / order", LowPassOrder);
    file.addFixedRow("LS imped. (ohm)", Design.Z, 1);
    file.addPartRow("LS imped. (uH)", Design.Le);
    file.addPartRow("L1 (mH)", p.L1);
    file.addPartRow("L1 (Ohm)", Design.RL1);
    file.addPartRow("C1 (uF)", p.C1);
    file.addPartRow("L2 (mH)", p.L2);
    file.addPartRow("L2 (Ohm)", Design.RL2);
    file.addPartRow("C2 (uF)", p.C2);
    // The flag is true only for an order above 0 with a finished response; the part rows above are
    // added in either case.
    Section.finishTextFile(file, fileName, LowPassOrder > 0 && Response.finished(), OptionRowStyle{}, true);
}
