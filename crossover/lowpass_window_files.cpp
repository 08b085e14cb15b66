// The low-pass window's chart and schematic, publishing, configuration
// section [lowpass] and simulation text file.

#include <filesystem>

#include "core/config_file.h"
#include "core/folders.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "core/version.h"
#include "crossover/lowpass_window.h"
#include "crossover/section_chart.h"
#include "crossover/section_files.h"
#include "crossover/section_publish.h"
#include "crossover/section_schematic.h"
#include "frame/chart_style.h"

using namespace platform;
using namespace crossover;

// ---- chart and schematic ------------------------------------------------------------

frame::ChartFrame TTP::chartFrame() const { return Section.ladderChartFrame(); }

// Three cases: a valid design with a finished simulation gets the full chart, an order below 1 or
// an impedance of practically zero gets the reason text, and a valid design whose simulation has
// not finished gets neither. The schematic step at the end runs in all three, so it does not wait
// for a simulation.
void TTP::DrawLowPassChart() {
    if (LowPassOrder >= 1 && Design.Z > 1e-11 && Response.finished()) {
        // The options rising and phaseStartOrder keep their defaults: a low pass falls through -3
        // dB, and its phase curve starts at its first simulated point.
        SectionChartOptions options;
        options.showPhase = CheckBox6->checked();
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
    // Each value is known only by its position, so inserting or moving one shifts the meaning of
    // those after it. The low pass fills nine of the twelve slots; the last three stay 0.
    const LowPassParts& p = Design.parts;
    return {double(LowPassOrder), p.L1, p.C1, p.L2, p.C2, Design.Z, Design.Le, Design.RL1, Design.RL2, 0, 0, 0};
}

void TTP::PublishLowPass() { Section.publish(partsRecord()); }

// ---- configuration section [lowpass] -------------------------------------------------------

std::array<frame::KeyRow, 9> TTP::configKeys() {
    // The four names go with the parts in ladder order, L1, C1, L2, C2, as Edit3 to Edit6 do.
    // Writing and reading both take this table, so a renamed key changes both directions at once.
    return SectionWindow::ladderConfigKeys({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9},
                                           {"coil1", "cap1", "coil2", "cap2"});
}

void TTP::WriteLowPassConfig(const std::string& fileName) {
    Section.writeLadderConfig(fileName, LowPassOrder, ComboBox1->itemIndex(), Design.Z, configKeys());
}

void TTP::ReadLowPassConfig(const std::string& fileName) {
    Section.readLadderConfig(fileName, *ComboBox1, kLowPassCharacteristicCount, configKeys());
}

// ---- simulation text file ------------------------------------------------------------------

void TTP::WriteLowPassSimulationFile(const std::string& fileName) {
    // The values come from Design, not from the text of the edits.
    const LowPassParts& p = Design.parts;
    // The parts from the input side, each coil followed by its resistance.
    const std::pair<const char*, double> parts[] = {
        {"L1 (mH)", p.L1},
        {"L1 (Ohm)", Design.RL1},
        {"C1 (uF)", p.C1},
        {"L2 (mH)", p.L2},
        {"L2 (Ohm)", Design.RL2},
        {"C2 (uF)", p.C2},
    };
    Section.writeLadderTextFile(fileName, "passiver Tiefpassfilter / passive low pass filter", LowPassOrder, Design.Z,
                                Design.Le, parts, OptionRowStyle{}, true);
}
